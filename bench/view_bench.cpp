// Times the 3D view on real models: the normal-view frame at 1280 x 900 with the model
// selected (models, outline, bed, gizmo and names), once with the camera still (a repaint after a
// mouse move) and once with the camera turning, the hover pick under the mouse (which draws the
// pick buffer when the scene or camera changed since it was last drawn) and the plate
// thumbnail. Needs an X display (run under xvfb-run).
//
//   view-bench FILE... [--frames N]
//
// A frame is timed as a grab of the view's framebuffer: render plus read-back.
//
// Then the placement: four copies of the model at half size (an 80 mm bunny becomes 40 mm, so
// that four fit) placed on the plate as loaded models are (the first centred, the others on the
// nearest free spots), one build-volume check of a model with
// both restricted zones on (two offscreen images) and one free-place search of a fifth copy.
//
// Each model file is loaded alone, centred on the default 210 x 200 mm plate and selected. The
// first frame (which uploads the display buffers) is reported apart; the medians follow.

#include <QGLViewer/manipulatedCameraFrame.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/volume_container.h"
#include "model/model_io.h"
#include "platform/numeric_locale.h"
#include "profiles/app_globals.h"
#include "profiles/cartridge_status.h"
#include "profiles/machine_profile.h"
#include "scene/scene_host.h"
#include "scene/viewer.h"
#include "slicer/headless_host.h"
#include "slicer/zelk_fff_processor.h"
#include "tests/scene/fake_scene_host.h"
#include "platform/openmp_wait.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Renders one frame of the view into its framebuffer and reads it back (1280 x 900 RGBA, a
// few milliseconds of the figure): the one way to run a whole frame synchronously.
void renderFrame(Viewer& view) { view.grabFramebuffer(); }

bool benchModel(const QString& path, int frames) {
    FakeSceneHost host;
    host.button = SceneHost::ViewButton::Normal;
    {
        ModelIO loader;
        ModelIO::ModelList loaded;
        if (!loader.LoadModel(path, loaded) || loaded.empty()) {
            std::printf("%s: cannot be loaded\n", qPrintable(path));
            return false;
        }
        host.models.appendVolume(std::move(*loaded.front()));
    }
    zelkVolume& model = *host.models.getVolume(0);
    model.relink();
    // Centred on the plate, standing on it.
    model.placement.translate(105.0, 100.0, 0.0);
    QVector3D low;
    QVector3D high;
    model.placement.worldBounds(low, high);
    model.placement.translate(0.0, 0.0, -low.z());
    const QVector3D size = model.placement.refreshSize();

    Viewer view;
    view.mainWindow = &host;
    view.setMachineSize();
    view.createContextMenu();
    view.resize(1280, 900);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view) || !view.context() || !view.context()->isValid()) {
        std::printf("no OpenGL context (run under xvfb-run)\n");
        return false;
    }
    view.ResetCamera();
    view.selectVolume(0);

    const auto first = Clock::now();
    renderFrame(view);
    const double firstFrame = millisecondsSince(first);

    // The camera still: what a mouse move over the plate repaints.
    std::vector<double> frameTimes;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        renderFrame(view);
        frameTimes.push_back(millisecondsSince(start));
    }
    // The camera turning about the pivot by a degree a frame.
    qglviewer::Camera& camera = *view.camera();
    const qglviewer::Vec position = camera.position();
    const qglviewer::Quaternion orientation = camera.orientation();
    const qglviewer::Quaternion turn(qglviewer::Vec(0.0, 0.0, 1.0), M_PI / 180.0);
    std::vector<double> turningTimes;
    for (int i = 0; i < frames; ++i) {
        camera.frame()->rotateAroundPoint(turn, camera.pivotPoint());
        const auto start = Clock::now();
        renderFrame(view);
        turningTimes.push_back(millisecondsSince(start));
    }
    camera.setPosition(position);
    camera.setOrientation(orientation);
    renderFrame(view);

    // The hover pick under the model's centre: one pixel of the last frame's pick buffer.
    view.camera()->computeProjectionMatrix();
    view.camera()->computeModelViewMatrix();
    const qglviewer::Vec centre =
        view.camera()->projectedCoordinatesOf(model.placement.frame.position());
    const QPoint point(static_cast<int>(centre.x), static_cast<int>(centre.y));
    std::vector<double> pickTimes;
    int hits = 0;
    for (int i = 0; i < 200; ++i) {
        const auto start = Clock::now();
        view.pickAt(point);
        pickTimes.push_back(millisecondsSince(start));
        hits += view.hoverHit ? 1 : 0;
    }

    std::vector<double> thumbnailTimes;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        view.makeThumbnailImage(currentMachineProfile.thumbnail_image_width.value,
                                currentMachineProfile.thumbnail_image_height.value);
        thumbnailTimes.push_back(millisecondsSince(start));
    }

    std::printf("%s: %zu triangles, %.1f x %.1f x %.1f mm\n", qPrintable(QDir(path).dirName()),
                model.faces.size(), static_cast<double>(size.x()), static_cast<double>(size.y()),
                static_cast<double>(size.z()));
    std::printf("  first frame (with upload) %.1f ms\n", firstFrame);
    const auto report = [frames](const char* what, const std::vector<double>& times) {
        std::printf(
            "  normal-view frame 1280 x 900, selected, %s: median %.1f ms (min %.1f, max "
            "%.1f, %d frames)\n",
            what, median(times), *std::min_element(times.begin(), times.end()),
            *std::max_element(times.begin(), times.end()), frames);
    };
    report("camera still", frameTimes);
    report("camera turning", turningTimes);
    std::printf("  hover pick: median %.3f ms (%d of 200 on the model)\n", median(pickTimes), hits);
    std::printf("  thumbnail %d x %d: median %.1f ms\n",
                currentMachineProfile.thumbnail_image_width.value,
                currentMachineProfile.thumbnail_image_height.value, median(thumbnailTimes));
    std::fflush(stdout);
    return true;
}

bool benchPlacement(const QString& path) {
    FakeSceneHost host;
    ModelIO loader;
    ModelIO::ModelList loaded;
    if (!loader.LoadModel(path, loaded) || loaded.empty()) return false;
    const zelkVolume source = *loaded.front();

    Viewer view;
    view.mainWindow = &host;
    view.setMachineSize();
    view.createContextMenu();
    view.resize(640, 480);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view) || !view.context() || !view.context()->isValid()) {
        std::printf("no OpenGL context (run under xvfb-run)\n");
        return false;
    }
    const auto append = [&] {
        host.models.appendVolume(source);
        zelkVolume& stored = *host.models.getVolume(host.models.count() - 1);
        stored.relink();
        stored.placement.scale(0.5, 0.5, 0.5);
        return host.models.count() - 1;
    };
    std::fflush(stdout);
    for (int i = 0; i < 4; ++i) view.placeNewVolume(append());

    currentMachineProfile.restrict_rearQuadRegion_enabled = true;
    currentMachineProfile.restrict_frontUpperRegion_enabled = true;
    std::vector<double> checkTimes;
    int code = 0;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        code = view.checkVolumeInRange(&host.models.getVolume(0)->placement);
        checkTimes.push_back(millisecondsSince(start));
    }
    currentMachineProfile.restrict_rearQuadRegion_enabled = false;
    currentMachineProfile.restrict_frontUpperRegion_enabled = false;

    const int fifth = append();
    std::vector<double> searchTimes;
    for (int i = 0; i < 5; ++i) {
        view.selectVolume(fifth);
        host.models.getVolume(fifth)->placement.frame.setPosition(
            qglviewer::Vec(-1000.0, -1000.0, 0.0));
        view.OnPlatform();
        const auto start = Clock::now();
        view.findEmptySpace();
        searchTimes.push_back(millisecondsSince(start));
    }
    const QVector3D size = host.models.getVolume(0)->placement.size;
    std::printf("%s placement on the %d x %d mm plate, models %.1f x %.1f mm\n",
                qPrintable(QDir(path).dirName()), currentMachineProfile.machine_width.value,
                currentMachineProfile.machine_depth.value, static_cast<double>(size.x()),
                static_cast<double>(size.y()));
    std::printf("  range check, both zones on: median %.1f ms (code %d)\n", median(checkTimes),
                code);
    std::printf("  free-place search with four on the plate: median %.1f ms%s\n",
                median(searchTimes),
                host.models.getVolume(fifth)->placement.outOfRange ? " (out of range)" : "");
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    QApplication app(argc, argv);
    platform::forceCNumericLocale();
    QStringList files;
    int frames = 15;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--frames") && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else {
            files << argument;
        }
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: %s FILE... [--frames N]\n", argv[0]);
        return 2;
    }
    setMachineProfileDefaults(currentMachineProfile);
    CartridgeStatus::initCartridgeInfo(currentMachineProfile.extruder_count.value);
    // The outline shaders lie beside the program in the build tree's app folder.
    appGlobals.applicationFolder =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../app"));

    bool ok = true;
    for (const QString& file : files) ok = benchModel(file, frames) && ok;
    for (const QString& file : files) ok = benchPlacement(file) && ok;
    return ok ? 0 : 1;
}
