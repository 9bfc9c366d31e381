// Model loading in the main window, as a user sees it: each model file goes through
// tavinP::LoadModelFile (progress box, part rebuild, scene, selection) and the time runs until
// the 3D view has drawn the model and handed its frame to the display. Needs a display (run it
// under xvfb-run).
//
//   window-load-bench [--repeats N] FILE...
//
// Files ending in ".gz" are unpacked to a temporary folder first (not timed). Every run starts
// from an empty scene in a window of printer model MK320 with settings in a temporary home.
// One line per run: the file, the time of LoadModelFile, the time until the model is drawn and
// the time of the next frame of the same scene (drawing alone).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/mainwindow/tavinp.h"
#include "app/program_entry.h"
#include "bench/window_bench_support.h"
#include "platform/openmp_wait.h"

namespace {

// Unpacks a gzipped file into folder; the unpacked path, or empty on failure.
QString unpacked(const QString& path, const QString& folder) {
    const QString target = QDir(folder).filePath(QFileInfo(path).completeBaseName());
    QProcess gzip;
    gzip.setStandardOutputFile(target);
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
    if (!gzip.waitForFinished(300000) || gzip.exitCode() != 0) return QString();
    return target;
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    int repeats = 3;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeats") == 0 && i + 1 < argc) {
            repeats = std::atoi(argv[++i]);
        } else {
            files << QString::fromLocal8Bit(argv[i]);
        }
    }
    if (files.isEmpty() || repeats < 1) {
        std::fprintf(stderr, "usage: window-load-bench [--repeats N] FILE...\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "window-load-bench needs a display: run it under xvfb-run\n");
        return 1;
    }

    QTemporaryDir home;
    if (!home.isValid()) return 1;
    for (const char* sub : {"config/Talmer", "data", "tmp", "unpacked"})
        QDir().mkpath(home.filePath(QString::fromLatin1(sub)));
    QFile settings(home.filePath("config/Talmer/VELTA Vudodad.conf"));
    if (!settings.open(QIODevice::WriteOnly)) return 1;
    settings.write("[General]\nlang=en\nmodel=MK320\n");
    settings.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    qputenv("TMPDIR", QFile::encodeName(home.filePath("tmp")));

    QApplication app(argc, argv);
    prepareApplication();
    tavinP::setApplicationFolderOverride(QStringLiteral(VELTA_APP_BUILD_DIR));
    tavinP window(nullptr);
    if (window.startEnded()) return 1;
    window.show();
    Viewer* view = window.ui.viewer;
    if (!QTest::qWaitForWindowExposed(&window) || !benchsupport::waitForFrame(view)) return 1;

    for (const QString& file : files) {
        const QString path =
            file.endsWith(QLatin1String(".gz")) ? unpacked(file, home.filePath("unpacked")) : file;
        if (path.isEmpty()) {
            std::fprintf(stderr, "cannot unpack %s\n", qPrintable(file));
            return 1;
        }
        for (int run = 0; run < repeats; ++run) {
            window.m_Scene.clear();
            view->selectVolume(-1);
            if (!benchsupport::waitForFrame(view)) return 1;
            QElapsedTimer clock;
            clock.start();
            window.LoadModelFile(path);
            const double loaded = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            if (window.m_Scene.count() != 1 || !benchsupport::waitForFrame(view)) {
                std::fprintf(stderr, "%s was not loaded and drawn\n", qPrintable(file));
                return 1;
            }
            const double drawn = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            // A frame of the same scene again: the drawing alone, without loading or upload.
            clock.restart();
            if (!benchsupport::waitForFrame(view)) return 1;
            const double redrawn = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            std::printf("%s: LoadModelFile %.3f s, drawn %.3f s (next frame %.3f s)\n",
                        qPrintable(QFileInfo(file).fileName()), loaded, drawn, redrawn);
            std::fflush(stdout);
        }
    }
    return 0;
}
