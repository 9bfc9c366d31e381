// Times the thickness and overhang analysis on real models: preparing the model (world
// positions on the plate and slicing into layers), measuring the thickness at every outline
// point, and colouring (face normals, the thickness colours at 0.40 mm and the overhang at 60
// degrees), each as the median of a few runs. Then the print-direction optimiser on a shown 3D
// view: a whole run of the six candidates, and its steps summed over the six candidates (turn
// and drop with the build-volume check, whole-micrometre positions, support estimate, slicing,
// thin-region cost, thumbnail at the dialog's 200 x 200), and the costs of every candidate. The
// model is drawn in the view once before the runs, as it is on screen when the user starts the
// optimiser. The progress box and the view are widgets, so this needs an X display (run under
// xvfb-run).
//
//   analysis-bench [--runs N] FILE...
//
// A file ending in .gz is unpacked into a temporary folder first. The layer heights are the
// common profile's defaults; OMP_NUM_THREADS sets the thread count.

#include <omp.h>
#include <zlib.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "analysis/analysis_host.h"
#include "analysis/print_direction_optimizer.h"
#include "analysis/support_estimate.h"
#include "analysis/volume_analyzer.h"
#include "engine/config_settings.h"
#include "engine/volume_container.h"
#include "model/model_io.h"
#include "platform/numeric_locale.h"
#include "profiles/app_globals.h"
#include "profiles/cartridge_status.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_converter.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"
#include "scene/viewer.h"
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

class BenchHost : public AnalysisHost {
public:
    BenchHost() { common.setDefaults(); }
    QWidget* analysisParent() override { return &window; }
    VolumeContainer& analysisScene() override { return viewHost ? viewHost->models : scene; }
    SliceProfile& analysisProfile() override { return profile; }
    ConfigSettings& analysisConfig() override { return config; }
    const SliceProfileForCommon& analysisCommonProfile() const override { return common; }
    VolumeAnalyzer& volumeAnalyzer() override { return analyzer; }
    void updateAnalysisView() override {}
    void DeleteAnalysisDialog() override {}
    void analysisDialogDestroyed(const QWidget*) override {}
    Viewer* analysisViewer() override { return view; }
    void optimizedDialogDestroyed() override {}

    QWidget window;
    VolumeContainer scene;
    SliceProfile profile;
    ConfigSettings config;
    SliceProfileForCommon common;
    VolumeAnalyzer analyzer;
    // The optimiser's view and its scene.
    Viewer* view = nullptr;
    FakeSceneHost* viewHost = nullptr;
};

// The file itself, or its unpacked copy in folder for a .gz file; empty on failure.
QString readablePath(const QString& path, const QTemporaryDir& folder) {
    if (!path.endsWith(QStringLiteral(".gz"))) return path;
    const QString target = folder.filePath(QStringLiteral("unpacked.stl"));
    gzFile in = gzopen(QFile::encodeName(path).constData(), "rb");
    QFile out(target);
    if (!in || !out.open(QIODevice::WriteOnly)) {
        if (in) gzclose(in);
        return QString();
    }
    std::vector<char> buffer(1 << 20);
    int read = 0;
    bool ok = true;
    while ((read = gzread(in, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
        ok = ok && out.write(buffer.data(), read) == read;
    }
    ok = ok && read == 0;
    gzclose(in);
    return ok ? target : QString();
}

bool benchModel(const QString& path, int runs) {
    QTemporaryDir folder;
    const QString readable = readablePath(path, folder);
    BenchHost host;
    {
        ModelIO loader;
        ModelIO::ModelList list;
        if (readable.isEmpty() || !loader.LoadModel(readable, list) || list.empty()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return false;
        }
        host.scene.appendVolume(std::move(*list.front()));
    }
    zelkVolume* model = host.scene.getVolume(0);
    model->relink();
    QVector3D low;
    QVector3D high;
    model->placement.worldBounds(low, high);
    model->placement.translate(105.0 - (low.x() + high.x()) / 2.0,
                               100.0 - (low.y() + high.y()) / 2.0, -low.z());

    std::vector<double> prepare;
    std::vector<double> measure;
    std::vector<double> colour;
    std::size_t points = 0;
    for (int run = 0; run < runs; ++run) {
        VolumeAnalyzer& analyzer = host.analyzer;
        analyzer.clear();
        analyzer.setHost(&host);
        analyzer.setModel(model);
        Clock::time_point start = Clock::now();
        analyzer.prepareModel();
        prepare.push_back(millisecondsSince(start));
        start = Clock::now();
        if (!analyzer.calculateThickness()) return false;
        measure.push_back(millisecondsSince(start));
        start = Clock::now();
        analyzer.calculateFaceNormals();
        analyzer.updateThicknessColours(0.40);
        analyzer.updateOverhang(60.0);
        colour.push_back(millisecondsSince(start));
        points = analyzer.outlineVertexData().size() / 3;
    }
    std::printf("%s: %zu faces, %zu layers, %zu outline points, %d threads\n", qPrintable(path),
                model->faces.size(), model->layers.size(), points, omp_get_max_threads());
    std::printf("  prepare_ms: %.1f\n  measure_ms: %.1f\n  colour_ms: %.1f\n", median(prepare),
                median(measure), median(colour));
    std::fflush(stdout);
    return true;
}

bool benchOptimizer(const QString& path, int runs) {
    QTemporaryDir folder;
    const QString readable = readablePath(path, folder);
    FakeSceneHost sceneHost;
    {
        ModelIO loader;
        ModelIO::ModelList list;
        if (readable.isEmpty() || !loader.LoadModel(readable, list) || list.empty()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return false;
        }
        sceneHost.models.appendVolume(std::move(*list.front()));
    }
    Viewer view;
    view.mainWindow = &sceneHost;
    view.setMachineSize();
    view.createContextMenu();
    view.resize(640, 480);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view) || !view.context() || !view.context()->isValid()) {
        std::printf("no OpenGL context (run under xvfb-run)\n");
        return false;
    }
    BenchHost host;
    host.view = &view;
    host.viewHost = &sceneHost;
    zelkVolume* model = sceneHost.models.getVolume(0);
    model->relink();
    QVector3D low;
    QVector3D high;
    model->placement.worldBounds(low, high);
    model->placement.translate(105.0 - (low.x() + high.x()) / 2.0,
                               100.0 - (low.y() + high.y()) / 2.0, -low.z());
    view.selectVolume(0);
    // The user starts the optimiser on a model the view already shows: its display buffers are
    // on the GPU. Their upload is the view's first frame, timed apart.
    const Clock::time_point drawn = Clock::now();
    view.grabFramebuffer();
    const double firstFrame = millisecondsSince(drawn);

    PrintDirectionOptimizer optimizer;
    optimizer.setThumbnailSize(QSize(200, 200));
    std::vector<double> whole;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        std::fflush(stdout);
        if (!optimizer.run(&host, 0, 60.0)) return false;
        whole.push_back(millisecondsSince(start));
    }

    // The steps of one run, each summed over the six candidates.
    ConfigSettings& settings = host.config;
    ProfileConverter().buildConfigSettings(host.profile, host.common, settings);
    VboVolume& placement = model->placement;
    const qglviewer::Quaternion start = placement.frame.orientation();
    SupportGrid grid;
    double turn = 0.0;
    double world = 0.0;
    double support = 0.0;
    double slice = 0.0;
    double thin = 0.0;
    double thumbnail = 0.0;
    for (int i = 0; i < PrintDirectionOptimizer::kCandidates; ++i) {
        Clock::time_point t = Clock::now();
        placement.rememberedOrientation = start;
        placement.restoreOrientation();
        const QVector3D axis = PrintDirectionOptimizer::candidateAxis(i);
        if (placement.rotateWorld(PrintDirectionOptimizer::candidateAngle(i), axis.x(), axis.y(),
                                  axis.z())) {
            view.checkVolumeInRange(&placement);
        }
        view.OnPlatform();
        turn += millisecondsSince(t);
        t = Clock::now();
        PrintDirectionOptimizer::updateWorldCoordinates(*model);
        world += millisecondsSince(t);
        t = Clock::now();
        double overhang = 0.0;
        estimateSupportAndOverhang(grid, *model, 60, true, settings.supportXYDistance,
                                   settings.supportZDistance, settings.supportHorizontalExpansion,
                                   overhang);
        support += millisecondsSince(t);
        t = Clock::now();
        PrintDirectionOptimizer::sliceModel(*model, settings);
        slice += millisecondsSince(t);
        t = Clock::now();
        PrintDirectionOptimizer::thinRegionCost(*model);
        thin += millisecondsSince(t);
        t = Clock::now();
        view.renderSelectedVolumeImage(QSize(200, 200));
        thumbnail += millisecondsSince(t);
    }
    placement.rememberedOrientation = start;
    placement.restoreOrientation();
    std::printf("%s: optimiser, %zu faces, %d threads\n", qPrintable(path), model->faces.size(),
                omp_get_max_threads());
    std::printf("  first_frame_ms: %.1f (the view's upload, before the runs)\n", firstFrame);
    std::printf("  whole_run_ms: %.1f\n", median(whole));
    std::printf(
        "  per step over 6 candidates: turn_drop_ms %.1f, world_ms %.1f, support_ms %.1f, "
        "slice_ms %.1f, thin_ms %.1f, thumbnail_ms %.1f\n",
        turn, world, support, slice, thin, thumbnail);
    // The results in full, to compare builds: they must not change with the speed.
    for (int i = 0; i < PrintDirectionOptimizer::kCandidates; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        std::printf("  candidate %d: support %.17g overhang %.17g thin %.17g\n", i,
                    optimizer.supportCosts()[k], optimizer.overhangCosts()[k],
                    optimizer.thinRegionCosts()[k]);
    }
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    QApplication app(argc, argv);
    platform::forceCNumericLocale();
    setMachineProfileDefaults(currentMachineProfile);
    CartridgeStatus::initCartridgeInfo(currentMachineProfile.extruder_count.value);
    // The view's outline shaders lie beside the program in the build tree's app folder.
    appGlobals.applicationFolder =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../app"));
    int runs = 3;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QStringLiteral("--runs") && i + 1 < argc) {
            runs = std::max(1, QString::fromLocal8Bit(argv[++i]).toInt());
        } else {
            files << arg;
        }
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: %s [--runs N] FILE...\n", argv[0]);
        return 2;
    }
    // The analysis prints its own lines ("auto On Platform"); the figures follow them.
    bool ok = true;
    for (const QString& file : files) ok = benchModel(file, runs) && ok;
    for (const QString& file : files) ok = benchOptimizer(file, runs) && ok;
    return ok ? 0 : 1;
}
