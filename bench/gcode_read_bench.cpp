// Reads a G-code file into the layer view's toolpath preview as the window's "Open G-code"
// command does, and draws all its layers. Needs an X display (run under xvfb-run).
//
//   gcode-read-bench FILE [--frames N] [--layer N] [--image PNG]
//
// --layer draws the layers up to N (from 1) in the timed frames instead of all of them, and
// --image saves the last frame, to look at or to compare two builds' pictures.
//
// Every figure is one "name: value" line on standard output:
//   read_s         the reader: the file into the preview, most of it uploaded
//   first_frame_s  the first layer-view frame of all layers, which uploads the rest
//   total_s        read_s + first_frame_s: the file on the GPU and on the screen
//   frame_ms       median of N further frames of all layers (1280 x 900, read back included)
//   empty_frame_ms median of N frames of the layer view before the file was read
//   base_mb        peak resident memory before the file was read (Qt, the GL context)
//   read_peak_mb   peak resident memory after the read, before the first frame
//   peak_mb        peak resident memory of the process at the end
//   layers, vertices, gpu_mb (12 bytes a vertex) and file_mb.
// Exit status 0 on success, 1 when the file cannot be read or there is no GL context, 2 for
// a wrong command line.

#include <sys/resource.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QOpenGLContext>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/volume_container.h"
#include "platform/numeric_locale.h"
#include "platform/openmp_wait.h"
#include "profiles/app_globals.h"
#include "profiles/cartridge_status.h"
#include "profiles/machine_profile.h"
#include "scene/scene_host.h"
#include "scene/viewer.h"
#include "slicer/headless_host.h"
#include "slicer/zelk_fff_processor.h"
#include "tests/scene/fake_scene_host.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The engine's host as the window implements it for the reader: preview layers go to the
// view's toolpath preview, which uploads them through the view's context.
class PreviewHost : public HeadlessHost {
public:
    explicit PreviewHost(Viewer& view) : view_(view) {}
    void addPreviewLayer(const std::vector<PreviewPath>& paths) override {
        view_.toolpathPreview.addLayer(paths, view_);
    }
    void clearPreview() override { view_.toolpathPreview.clear(); }

private:
    Viewer& view_;
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
}

void figure(const char* name, double value) {
    platform::fprintfC(stdout, "%s: %.3f\n", name, value);
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    QApplication app(argc, argv);
    platform::forceCNumericLocale();
    QString path;
    QString imagePath;
    int frames = 15;
    int shownLayer = -1;  // all
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--frames") && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (argument == QLatin1String("--layer") && i + 1 < argc) {
            shownLayer = std::atoi(argv[++i]);
        } else if (argument == QLatin1String("--image") && i + 1 < argc) {
            imagePath = QString::fromLocal8Bit(argv[++i]);
        } else if (path.isEmpty() && !argument.startsWith(QLatin1String("--"))) {
            path = argument;
        } else {
            path.clear();
            break;
        }
    }
    if (path.isEmpty()) {
        std::fprintf(stderr, "usage: %s FILE [--frames N] [--layer N] [--image PNG]\n", argv[0]);
        return 2;
    }
    setMachineProfileDefaults(currentMachineProfile);
    CartridgeStatus::initCartridgeInfo(currentMachineProfile.extruder_count.value);
    appGlobals.applicationFolder =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../app"));

    FakeSceneHost host;
    host.button = SceneHost::ViewButton::Layer;
    Viewer view;
    PreviewHost engineHost(view);
    host.engine.mainWindow = &engineHost;
    view.mainWindow = &host;
    view.setMachineSize();
    view.createContextMenu();
    view.resize(1280, 900);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view) || !view.context() || !view.context()->isValid()) {
        std::fprintf(stderr, "no OpenGL context (run under xvfb-run)\n");
        return 1;
    }
    view.ResetCamera();
    view.setPreviewOffset();
    // The empty layer view (bed and gizmo): GL set-up out of the figures, and the frame that
    // the toolpaths add to.
    view.grabFramebuffer();
    std::vector<double> emptyTimes;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        view.grabFramebuffer();
        emptyTimes.push_back(secondsSince(start) * 1000.0);
    }
    std::sort(emptyTimes.begin(), emptyTimes.end());
    const double baseMegabytes = peakMegabytes();

    const Clock::time_point readStart = Clock::now();
    if (!host.engine.loadGcodePath(path)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const double readSeconds = secondsSince(readStart);
    const double readMegabytes = peakMegabytes();
    host.gcodePath = path;
    const int layers = view.toolpathPreview.layerCount();
    std::size_t vertices = 0;
    for (int i = 0; i < layers; ++i) {
        const ToolpathLayerBuffers& layer = *view.toolpathPreview.layer(i);
        for (std::uint8_t code : ToolpathLayerBuffers::kSegmentCodes)
            vertices += layer.segmentCount(code);
        for (const ToolpathLayerBuffers::Strip& strip : layer.strips()) vertices += strip.count;
    }
    view.SetLayer(shownLayer > 0 ? shownLayer : layers);

    const Clock::time_point firstStart = Clock::now();
    view.grabFramebuffer();
    const double firstSeconds = secondsSince(firstStart);

    std::vector<double> frameTimes;
    QImage image;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        image = view.grabFramebuffer();
        frameTimes.push_back(secondsSince(start) * 1000.0);
    }
    if (!imagePath.isEmpty() && !image.save(imagePath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(imagePath));
        return 1;
    }
    std::sort(frameTimes.begin(), frameTimes.end());

    figure("read_s", readSeconds);
    figure("first_frame_s", firstSeconds);
    figure("total_s", readSeconds + firstSeconds);
    figure("frame_ms", frameTimes[frameTimes.size() / 2]);
    figure("empty_frame_ms", emptyTimes[emptyTimes.size() / 2]);
    figure("base_mb", baseMegabytes);
    figure("read_peak_mb", readMegabytes);
    figure("peak_mb", peakMegabytes());
    figure("layers", layers);
    figure("vertices", static_cast<double>(vertices));
    figure("gpu_mb", static_cast<double>(vertices) * 12.0 / (1024.0 * 1024.0));
    figure("file_mb", static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0));
    return 0;
}
