// The main window's Save G-code: SaveGCode() on the shown window in the layer view of one sliced
// model, from the question to the finished copy behind its progress box, with the dialogs
// answered (Yes, the chosen file, OK) and no slicing again (needs an X display: run under
// xvfb-run).
//
//   save-gcode-bench [--runs N] PRINTER_MODEL MODEL
//
// PRINTER_MODEL is a folder name under the built program's "profile" folder (MK310, MK320); the
// window starts with its shipped profiles in a temporary home of its own. The model stands in
// the middle of the bed and is sliced once, untimed. Figures, one "name: value" line each on
// standard output: save_s_min and save_s_median of the runs, gcode_bytes and identical (1 when
// every saved file equals the finished temporary file). Exit status 0 on success, 1 when
// loading, slicing or saving fails, 2 for a wrong command line.

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QVector3D>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "app/program_entry.h"
#include "bench/window_bench_support.h"
#include "model/model_io.h"
#include "widgets/common_dialog.h"
#include "widgets/file_dialogs.h"
#include "platform/openmp_wait.h"

namespace {

using namespace benchsupport;

bool sameBytes(const QString& a, const QString& b) {
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly)) return false;
    return first.readAll() == second.readAll();
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    int runs = 5;
    std::vector<const char*> names;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else {
            names.push_back(argv[i]);
        }
    }
    if (runs < 1 || names.size() != 2) {
        std::fprintf(stderr, "usage: %s [--runs N] PRINTER_MODEL MODEL\n", argv[0]);
        return 2;
    }
    const QString modelPath = QFileInfo(QString::fromLocal8Bit(names[1])).absoluteFilePath();
    char folder[] = "/tmp/save-gcode-bench-XXXXXX";
    if (!mkdtemp(folder) || !prepareHome(QString::fromLocal8Bit(folder), names[0])) return 1;
    const QString target = QString::fromLocal8Bit(folder) + QStringLiteral("/saved.gcode");

    int status = 0;
    {
        QApplication app(argc, argv);
        prepareApplication();
        tavinP::setApplicationFolderOverride(QStringLiteral(VELTA_APP_BUILD_DIR));
        QuietOutput quiet;
        tavinP window(nullptr);
        if (window.startEnded()) return 1;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return 1;

        ModelIO io;
        ModelIO::ModelList models;
        if (!io.LoadModel(modelPath, models) || models.empty()) return 1;
        for (MeshPart& part : models[0]->parts) part.name = modelPath;
        window.m_Scene.appendVolume(std::move(*models[0]));
        zelkVolume* model = window.m_Scene.getVolume(0);
        model->relink();
        QVector3D low;
        QVector3D high;
        model->placement.worldBounds(low, high);
        model->placement.translate(
            currentMachineProfile.machine_width.value / 2.0 - (low.x() + high.x()) / 2.0,
            currentMachineProfile.machine_depth.value / 2.0 - (low.y() + high.y()) / 2.0, -low.z());
        window.m_Scene.updateBounds();
        if (!window.Slice()) return 1;
        window.setLayerViewerMode();

        // Yes to the question, OK to the result; a failure message makes the run fail.
        bool failed = false;
        commonDialog::ScopedModalHook boxes([&](commonDialog& box) {
            if (box.messageText() == window.tr("MainMsgW")) {
                box.clickYes();
            } else {
                failed = failed || box.messageText() != window.tr("MainMsgA");
                box.clickOk();
            }
        });
        FileDialogs::ScopedHook dialogs(
            [&](const FileDialogRequest&) { return QStringList{target}; });
        std::vector<double> saves;
        bool identical = true;
        for (int i = 0; i < runs && status == 0; ++i) {
            QFile::remove(target);
            const Clock::time_point start = Clock::now();
            window.SaveGCode();
            saves.push_back(secondsSince(start));
            if (failed || !QFileInfo::exists(target)) status = 1;
            identical = identical && sameBytes(target, window.m_Processor.finalTempPath);
        }
        const qint64 bytes = QFileInfo(window.m_Processor.finalTempPath).size();
        quiet.restore();
        if (status == 0) {
            std::printf("save_s_min: %.3f\n", *std::min_element(saves.begin(), saves.end()));
            std::printf("save_s_median: %.3f\n", median(saves));
            std::printf("gcode_bytes: %lld\n", static_cast<long long>(bytes));
            std::printf("identical: %d\n", identical ? 1 : 0);
        } else {
            std::fprintf(stderr, "saving failed\n");
        }
    }
    QDir(QString::fromLocal8Bit(folder)).removeRecursively();
    return status;
}
