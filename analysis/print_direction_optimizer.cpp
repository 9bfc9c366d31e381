#include "analysis/print_direction_optimizer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QProgressDialog>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

#include "analysis/analysis_host.h"
#include "analysis/support_estimate.h"
#include "base/parallel_guard.h"
#include "base/shortage_end.h"
#include "base/shortage_point.h"
#include "engine/config_settings.h"
#include "engine/volume_container.h"
#include "model/vertex_merge_table.h"
#include "model/zelk_volume.h"
#include "platform/version.h"
#include "profiles/profile_converter.h"
#include "scene/viewer.h"

namespace {

// Repair bits of the engine settings' fixHorrible.
constexpr int kFixUnionBits = 0x1 | 0x2 | 0x8;
constexpr int kFixExtensiveStitching = 0x4;
constexpr int kFixKeepOpen = 0x10;
// Vertices from which placing them is spread over the threads.
constexpr int kParallelVertices = 100000;

// Candidate i: a turn by kAngles[i] degrees about world axis kAxes[i].
constexpr double kAngles[PrintDirectionOptimizer::kCandidates] = {0, 180, 90, -90, 90, -90};
constexpr float kAxes[PrintDirectionOptimizer::kCandidates][3] = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0},
                                                                  {1, 0, 0}, {0, 1, 0}, {0, 1, 0}};

QString tr(const char* text) {
    return QCoreApplication::translate("PrintDirectionOptimizer", text);
}

void printLine(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

}  // namespace

// What a run changes on the model and puts back: the placement (position, orientation and
// change flags), the range flag, the whole-micrometre positions and corners, and the engine's
// layers and planes (moved out and back, not copied).
struct PrintDirectionOptimizer::SavedModel {
    qglviewer::Quaternion orientation;  // also where every applied candidate starts from
    qglviewer::Vec position;
    bool moved = false;
    bool rotated = false;
    bool scaled = false;
    bool changed = false;
    std::vector<IntPoint3> micrometres;
    IntPoint3 cornerMin;
    IntPoint3 cornerMax;
    std::vector<MeshLayer> layers;
    MeshSlicer slicer;
    bool holdsModel = false;  // the fields above are still to be put back
};

PrintDirectionOptimizer::PrintDirectionOptimizer()
    : supportCost(kCandidates, 0.0),
      overhangCost(kCandidates, 0.0),
      thinCost(kCandidates, 0.0),
      images(kCandidates) {}

PrintDirectionOptimizer::~PrintDirectionOptimizer() = default;

double PrintDirectionOptimizer::candidateAngle(int candidate) {
    return candidate >= 0 && candidate < kCandidates ? kAngles[candidate] : 0.0;
}

QVector3D PrintDirectionOptimizer::candidateAxis(int candidate) {
    if (candidate < 0 || candidate >= kCandidates) return QVector3D();
    return QVector3D(kAxes[candidate][0], kAxes[candidate][1], kAxes[candidate][2]);
}

double PrintDirectionOptimizer::effectiveSupportAngle(double degrees) {
    return degrees == 0.0 ? 1.0 : degrees;
}

void PrintDirectionOptimizer::updateWorldCoordinates(zelkVolume& model) {
    const std::vector<QVector3D> scaled = model.placement.getScaledVertices();
    const int count = static_cast<int>(std::min(scaled.size(), model.vertices.size()));
    // The search starts at 999: a model standing higher is lowered by 999 µm only. Each vertex
    // writes only its own entry, and the smallest z does not depend on the order. Small meshes
    // stay on one thread: waking the team costs more than their placing on a loaded machine.
    std::int32_t zmin = 999;
    const bool parallel = count >= kParallelVertices;
#pragma omp parallel for schedule(static) reduction(min : zmin) if (parallel)
    for (int k = 0; k < count; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const qglviewer::Vec p = model.placement.placed(scaled[i]);
        IntPoint3& micrometres = model.vertices[i].ipos;
        micrometres.x = VertexMergeTable::toMicrometres(p.x);
        micrometres.y = VertexMergeTable::toMicrometres(p.y);
        micrometres.z = VertexMergeTable::toMicrometres(p.z);
        zmin = std::min(zmin, micrometres.z);
    }
    if (zmin != 0) {
        printLine("auto On Platform");
#pragma omp parallel for schedule(static) if (parallel)
        for (int k = 0; k < count; ++k) model.vertices[static_cast<std::size_t>(k)].ipos.z -= zmin;
    }
    model.minCorner();
    model.maxCorner();
}

void PrintDirectionOptimizer::sliceModel(zelkVolume& model, const ConfigSettings& settings) {
    const int firstZ = settings.initialLayerThickness - settings.layerThickness / 2;
    const bool keepOpen = (settings.fixHorrible & kFixKeepOpen) != 0;
    const bool stitching = (settings.fixHorrible & kFixExtensiveStitching) != 0;
    const int repair = (settings.fixHorrible & kFixUnionBits) != 0 ? 1 : 0;
    model.slicer = MeshSlicer(&model, firstZ, settings.layerThickness, keepOpen, stitching);
    std::vector<SlicePlane>& planes = model.slicer.planes;
    model.layers.clear();
    model.layers.resize(planes.size());
    const int layerCount = static_cast<int>(planes.size());
    // Each layer is written only from its own plane.
    ParallelMemoryGuard memory;
#pragma omp parallel for schedule(static)
    for (int i = 0; i < layerCount; ++i) {
        memory.run([&] {
            MeshSlicer::splitLayerIntoParts(model.layers[static_cast<std::size_t>(i)],
                                            planes[static_cast<std::size_t>(i)], repair);
        });
    }
    memory.rethrowIfFailed();
}

double PrintDirectionOptimizer::thinRegionCost(const zelkVolume& model) {
    const int layerCount = static_cast<int>(model.layers.size());
    std::vector<double> perLayer(model.layers.size(), 0.0);
    // Each layer adds only into its own total; the totals are summed in layer order, so the
    // result does not depend on the thread count.
    ParallelMemoryGuard memory;
#pragma omp parallel for schedule(static)
    for (int i = 0; i < layerCount; ++i) {
        memory.run([&] {
            double& total = perLayer[static_cast<std::size_t>(i)];
            for (const MeshLayerPart& part : model.layers[static_cast<std::size_t>(i)].parts) {
                const PolygonSet opened =
                    part.outline.offset(-200, ClipperLib::jtMiter).offset(250, ClipperLib::jtMiter);
                for (const Polygon& thin : part.outline.difference(opened)) {
                    total += ClipperLib::Area(thin);
                }
            }
        });
    }
    memory.rethrowIfFailed();
    double cost = 0.0;
    for (double layer : perLayer) cost += layer;
    return cost;
}

bool PrintDirectionOptimizer::modelInScene() const {
    if (!mainWindow || !model) return false;
    const std::vector<zelkVolume*> models = mainWindow->analysisScene().models();
    return std::find(models.begin(), models.end(), model) != models.end();
}

void PrintDirectionOptimizer::restoreModel() {
    if (!saved || !saved->holdsModel || !modelInScene()) return;
    restorePlacement();
    for (std::size_t k = 0; k < model->vertices.size() && k < saved->micrometres.size(); ++k) {
        model->vertices[k].ipos = saved->micrometres[k];
    }
    model->cornerMin = saved->cornerMin;
    model->cornerMax = saved->cornerMax;
    model->layers = std::move(saved->layers);
    model->slicer = std::move(saved->slicer);
    saved->holdsModel = false;
    view->update();
}

bool PrintDirectionOptimizer::run(AnalysisHost* host, int index, double supportAngle) {
    mainWindow = host;
    model = host ? host->analysisScene().getVolume(index) : nullptr;
    view = host ? host->analysisViewer() : nullptr;
    if (!mainWindow || !model || !view) return false;
    const double angle = effectiveSupportAngle(supportAngle);

    // Of these settings only the layer heights, the repair switches and the support distances
    // are used; all come from the common profile folded into the all-zero analysis profile.
    ConfigSettings& settings = host->analysisConfig();
    ProfileConverter().buildConfigSettings(host->analysisProfile(), host->analysisCommonProfile(),
                                           settings);

    VboVolume& placement = model->placement;
    placement.storeOrientation();
    saved = std::make_unique<SavedModel>();
    saved->orientation = placement.rememberedOrientation;
    saved->position = placement.frame.position();
    saved->moved = placement.moved;
    saved->rotated = placement.rotated;
    saved->scaled = placement.scaled;
    saved->changed = model->changed;
    saved->micrometres.reserve(model->vertices.size());
    for (const MeshVertex& vertex : model->vertices) saved->micrometres.push_back(vertex.ipos);
    saved->cornerMin = model->cornerMin;
    saved->cornerMax = model->cornerMax;
    saved->layers = std::move(model->layers);
    saved->slicer = std::move(model->slicer);
    saved->holdsModel = true;

    QElapsedTimer timer;
    timer.start();
    // The box, the thumbnails and the view are the toolkit's; the measurements are ours.
    const std::unique_ptr<QProgressDialog> box = shortageend::throughToolkit([host] {
        auto made = std::make_unique<QProgressDialog>(tr("Optimized Print Direction Calculating.."),
                                                      tr("Cancel"), 0, kCandidates + 1,
                                                      host->analysisParent());
        made->setWindowModality(Qt::ApplicationModal);
        made->setMinimumDuration(1);
        made->setWindowTitle(platform::getProductName());
        made->setFont(QFont(QStringLiteral("arial"), 10));
        made->setWindowFlags(made->windowFlags() & ~Qt::WindowContextHelpButtonHint);
        made->setValue(0);
        return made;
    });
    QProgressDialog& progress = *box;
    const auto closeBox = [&progress] { shortageend::throughToolkit([&] { progress.close(); }); };

    // The box's Cancel is read between the steps; the events are taken first so that a click
    // during a step is seen.
    const auto cancelled = [&progress] {
        QCoreApplication::processEvents();
        return progress.wasCanceled();
    };
    const auto stop = [&] {
        printLine("canceled!");
        restoreModel();
        closeBox();
        return false;
    };

    // Memory running out in a candidate puts the model back like a cancel; the caller tells it.
    try {
        for (int i = 0; i < kCandidates; ++i) {
            placement.rememberedOrientation = saved->orientation;
            placement.restoreOrientation();
            if (placement.rotateWorld(kAngles[i], kAxes[i][0], kAxes[i][1], kAxes[i][2])) {
                view->checkVolumeInRange(&placement);
            }
            view->OnPlatform();
            updateWorldCoordinates(*model);
            // A candidate's entries change only once all of it is measured.
            double overhang = 0.0;
            const double support = estimateSupportAndOverhang(
                grid, *model, static_cast<int>(angle), true, settings.supportXYDistance,
                settings.supportZDistance, settings.supportHorizontalExpansion, overhang);
            if (cancelled()) return stop();
            sliceModel(*model, settings);
            const double thin = thinRegionCost(*model);
            if (cancelled()) return stop();
            const std::size_t slot = static_cast<std::size_t>(i);
            supportCost[slot] = support;
            overhangCost[slot] = overhang;
            thinCost[slot] = thin;
            images[slot] = shortageend::throughToolkit(
                [&] { return view->renderSelectedVolumeImage(thumbnailSize); });
            shortageend::throughToolkit([&] { progress.setValue(i + 1); });
        }
    } catch (const std::bad_alloc&) {
        restoreModel();
        closeBox();
        throw;
    }
    std::printf("PRINT OPTIMUM DURATION: %lf\n", static_cast<double>(timer.elapsed()) / 1000.0);
    std::fflush(stdout);
    restoreModel();
    closeBox();
    return true;
}

void PrintDirectionOptimizer::applyDirection(int candidate) {
    if (!saved || candidate < 0 || candidate >= kCandidates || !modelInScene() || !view) return;
    VboVolume& placement = model->placement;
    try {
        shortagepoint::reached("optimizer turn");
        placement.rememberedOrientation = saved->orientation;
        placement.restoreOrientation();
        view->checkVolumeInRange(&placement);
        if (placement.rotateWorld(kAngles[candidate], kAxes[candidate][0], kAxes[candidate][1],
                                  kAxes[candidate][2])) {
            view->checkVolumeInRange(&placement);
        }
        view->OnPlatform();
    } catch (const std::bad_alloc&) {
        restorePlacement();
        throw;
    }
    view->update();
}

void PrintDirectionOptimizer::restorePlacement() {
    VboVolume& placement = model->placement;
    placement.frame.setPosition(saved->position);
    placement.rememberedOrientation = saved->orientation;
    placement.restoreOrientation();
    placement.refreshSize();
    // The flag of the last measured candidate must not stay and block slicing.
    view->checkVolumeInRange(&placement);
    placement.moved = saved->moved;
    placement.rotated = saved->rotated;
    placement.scaled = saved->scaled;
    model->changed = saved->changed;
}
