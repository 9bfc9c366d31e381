// The main window's slice command: Slice() on the shown window with one model file, from the
// placed scene to the finished G-code file, the thumbnail, the progress boxes and the layer
// slider included (needs an X display: run under xvfb-run).
//
//   slice-command-bench [--runs N] PRINTER_MODEL MODEL
//
// PRINTER_MODEL is a folder name under the built program's "profile" folder (MK310, MK320); the
// window starts with its shipped profiles in a temporary home of its own. The model stands in
// the middle of the bed, as slice-bench places it. Figures, one "name: value" line each on
// standard output: load_s (reading the file into the scene), slice_s_min and slice_s_median of
// the runs, layers and gcode_bytes. What the window prints on the way is left out. Exit status 0
// on success, 1 when loading or slicing fails, 2 for a wrong command line.

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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
#include "platform/openmp_wait.h"

namespace {

using namespace benchsupport;

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    int runs = 3;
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
    char folder[] = "/tmp/slice-command-bench-XXXXXX";
    if (!mkdtemp(folder) || !prepareHome(QString::fromLocal8Bit(folder), names[0])) return 1;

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

        const Clock::time_point loadStart = Clock::now();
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
        const double loadSeconds = secondsSince(loadStart);

        std::vector<double> slices;
        for (int i = 0; i < runs && status == 0; ++i) {
            const Clock::time_point start = Clock::now();
            if (!window.Slice()) status = 1;
            slices.push_back(secondsSince(start));
        }
        const int layers = window.ui.viewer->toolpathPreview.layerCount();
        const qint64 bytes = QFileInfo(window.m_Processor.finalTempPath).size();
        quiet.restore();
        if (status == 0) {
            std::printf("load_s: %.3f\n", loadSeconds);
            std::printf("slice_s_min: %.3f\n", *std::min_element(slices.begin(), slices.end()));
            std::printf("slice_s_median: %.3f\n", median(slices));
            std::printf("layers: %d\n", layers);
            std::printf("gcode_bytes: %lld\n", static_cast<long long>(bytes));
        } else {
            std::fprintf(stderr, "slicing failed\n");
        }
    }
    QDir(QString::fromLocal8Bit(folder)).removeRecursively();
    return status;
}
