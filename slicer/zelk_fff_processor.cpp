#include "slicer/zelk_fff_processor.h"

#include <omp.h>

#include <QDir>
#include <QFile>
#include <QTime>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <new>
#include <string>

#include "base/thread_start.h"
#include "base/utilities.h"
#include "engine/engine_budget.h"
#include "engine/skin_stage.h"
#include "engine/skirt_raft.h"
#include "engine/slicing_stage.h"
#include "engine/support_areas.h"
#include "engine/volume_container.h"
#include "engine/wall_stage.h"
#include "engine/wipe_tower.h"
#include "platform/numeric_locale.h"
#include "profiles/machine_profile.h"

namespace {

// Prints "<stage> time : <seconds>sec" when it goes out of scope. Monotonic clock: a change of
// the wall clock during a run must not show up in the timings.
class StageTimer {
public:
    explicit StageTimer(const char* stage) : stage_(stage), start_(Clock::now()) {}
    ~StageTimer() {
        const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        platform::fprintfC(stdout, "%s time : %lfsec\n", stage_, seconds);
        std::fflush(stdout);
    }
    StageTimer(const StageTimer&) = delete;
    StageTimer& operator=(const StageTimer&) = delete;

private:
    using Clock = std::chrono::steady_clock;
    const char* stage_;
    Clock::time_point start_;
};

// The support settings whose change discards the support grid and its edits.
bool supportSettingsDiffer(const ConfigSettings& a, const ConfigSettings& b) {
    return a.supportEverywhere != b.supportEverywhere || a.supportAngle != b.supportAngle ||
           a.supportExtruder != b.supportExtruder ||
           a.supportLineDistance != b.supportLineDistance || a.supportType != b.supportType ||
           a.supportXYDistance != b.supportXYDistance || a.supportZDistance != b.supportZDistance ||
           a.supportHorizontalExpansion != b.supportHorizontalExpansion;
}

constexpr const char* kFinalEnding = ".tempGcodeF";
constexpr const char* kBodyEnding = ".tempGcodeI";

// The progress display and cancel flag of one parallel stage. Only the calling thread (thread
// 0 of the parallel loop) calls poll; it alone asks the host whether the user cancelled and
// emits the progress value. The worker threads read only the flag.
class ParallelStage {
public:
    ParallelStage(ZELKfffProcessor& processor, const char* label, int minimum, int layerCount)
        : processor_(processor), host_(*processor.mainWindow) {
        ProgressStage stage;
        stage.label = label;
        stage.title = "Slicing..";
        stage.cancelText = "Cancel";
        stage.minimum = minimum;
        // Thread 0 runs the first of the equal blocks of layers, so its layer index reaches
        // about this value.
        stage.maximum = layerCount / std::max(1, omp_get_max_threads());
        maximum_ = stage.maximum;
        host_.openProgress(stage);
    }
    // A stage left by an exception (its work over budget or out of memory) still closes its
    // display.
    ~ParallelStage() {
        if (!finished_) host_.closeProgress();
    }
    ParallelStage(const ParallelStage&) = delete;
    ParallelStage& operator=(const ParallelStage&) = delete;

    // Called by thread 0 before each of its layers.
    void poll(int layer) {
        if (host_.progressCanceled()) {
            host_.setSlicingBusy(false);
            std::printf("canceled while generating polygons!\n");
            std::fflush(stdout);
            cancelled.store(true);
            return;
        }
        emit processor_.updateProgressValue(layer);
    }

    std::function<void(int)> callback() {
        return [this](int layer) { poll(layer); };
    }

    // Shows the end of the stage and closes the display; true unless cancelled.
    bool finish() {
        finished_ = true;
        emit processor_.updateProgressValue(maximum_);
        host_.closeProgress();
        return !cancelled.load();
    }

    std::atomic<bool> cancelled{false};

private:
    ZELKfffProcessor& processor_;
    EngineHost& host_;
    int maximum_ = 0;
    bool finished_ = false;
};

}  // namespace

ZELKfffProcessor::ZELKfffProcessor(QObject* parent) : QObject(parent) { makeTemporaryFiles(); }

ZELKfffProcessor::~ZELKfffProcessor() {
    if (!finalTempPath.isEmpty()) QFile::remove(finalTempPath);
    if (!bodyTempPath.isEmpty()) QFile::remove(bodyTempPath);
}

bool ZELKfffProcessor::ensureTemporaryFiles() {
    if (finalTempPath.isEmpty() || bodyTempPath.isEmpty()) makeTemporaryFiles();
    return !finalTempPath.isEmpty() && !bodyTempPath.isEmpty();
}

void ZELKfffProcessor::makeTemporaryFiles() {
    finalTempPath.clear();
    bodyTempPath.clear();
    // Without a folder only this user can enter no name is made at all, so nothing is ever
    // written into a shared folder: opening the body file then fails and so does the run.
    const QString folder = tempFolderPath();
    if (folder.isEmpty()) return;
    QString stem = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    stem.replace(QLatin1Char(':'), QLatin1Char('_'));
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The stem is held before its files exist, so that the next start's sweep never takes
        // them for files of an instance that ended.
        if (!temporaryStem.create(folder, stem + QLatin1Char('_'))) return;
        const QString finalPath = temporaryStem.path() + QLatin1String(kFinalEnding);
        const QString bodyPath = temporaryStem.path() + QLatin1String(kBodyEnding);
        QFile finalFile(finalPath);
        if (finalFile.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            finalFile.close();
            QFile bodyFile(bodyPath);
            if (bodyFile.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                bodyFile.close();
                finalTempPath = finalPath;
                bodyTempPath = bodyPath;
                return;
            }
            QFile::remove(finalPath);
        }
    }
    temporaryStem.release();
}

int ZELKfffProcessor::removeAbandonedTemporaryFiles() {
    return platform::removeAbandonedStemFiles(
        tempFolderPath(), {QLatin1String(kFinalEnding), QLatin1String(kBodyEnding)});
}

void ZELKfffProcessor::applyConfigSettings(const std::vector<ConfigSettings>& newConfigs) {
    const int supportIndex = mainWindow ? mainWindow->supportCartridgeIndex() : 0;
    const int count = static_cast<int>(newConfigs.size());

    if (static_cast<std::size_t>(count) != configs.size()) {
        configs.clear();
        configs.resize(count);
        for (std::vector<PathStyle>* styles :
             {&skirtStyles, &wallOuterStyles, &wallInnerStyles, &fillStyles, &skinStyles}) {
            styles->clear();
            styles->resize(count);
        }
    }

    // An index without a record on either side cannot be compared: count it as a change, so
    // the grid is rebuilt rather than kept for settings nobody checked.
    const bool indexValid = supportIndex >= 0 && supportIndex < count;
    supportChanged =
        !indexValid || supportSettingsDiffer(configs[supportIndex], newConfigs[supportIndex]);
    if (count == 0) return;
    // The styles read the support cartridge's record; an index past the machine's cartridges
    // falls back to the nearest existing one.
    const int support = std::clamp(supportIndex, 0, count - 1);

    const int machineCartridges = currentMachineProfile.extruder_count.value;
    // No style climbs by itself (the spiral flag stays clear): in spiral mode the mesh writer
    // marks the outer wall of the layers that rise.
    for (int i = 0; i < count; ++i) {
        configs[i] = newConfigs[i];
        const ConfigSettings& c = configs[i];
        skirtStyles[i] = PathStyle(c.printSpeed, c.extrusionWidth, "SKIRT");
        wallOuterStyles[i] = PathStyle(c.inset0Speed, c.extrusionWidth, "WALL-OUTER");
        wallInnerStyles[i] = PathStyle(c.insetXSpeed, c.extrusionWidth, "WALL-INNER");
        fillStyles[i] = PathStyle(c.infillSpeed, c.extrusionWidth, "FILL");
        skinStyles[i] = PathStyle(c.skinSpeed, c.extrusionWidth, "SKIN");

        emitter.configureToolChange(c.toolchangeRetractionAmount, c.toolchangeRetractionSpeed,
                                    c.toolchangeExtraRestartAmount, c.toolchangeExtraRestartSpeed,
                                    i);
        emitter.configureToolSwitchCodes(c.layerUpCode, c.layerDownCode, i);
        emitter.useFlavor(c.gcodeFlavor);
        emitter.configureRetraction(c.retractionAmount, c.retractionSpeed,
                                    c.minimalExtrusionBeforeRetraction, c.retractionZHop,
                                    c.retractionAmountPrime, i);

        // The emitter keeps eight cartridge slots.
        if (i < GcodeEmitter::kMaxCartridges) {
            emitter.printTemperature[i] = c.print_temperature;
            emitter.standbyEnabled[i] = c.standby_temperature_enabled != 0;
            emitter.standbyTemperature[i] = c.operating_standby_temperature;
            emitter.initialStandbyTemperature[i] = c.initial_standby_temperature;
            emitter.preheatEnabled[i] = c.preheatEnabled != 0;
            emitter.preheatThresholdTime[i] = c.preheatThresholdTime;
            emitter.coolingRate[i] = c.nozzleCoolingRate * 0.001;
            emitter.heatingRate[i] = c.nozzleHeatingRate * 0.001;
            emitter.toolSeen[i] = false;
        }

        // A changed origin moves every model in the engine's frame: position and support
        // must be redone.
        const bool centre = c.machineCenterIsZero != 0;
        if (centre != centerIsZero) {
            centerIsZero = centre;
            if (models) models->dirty = true;
        }
    }

    const ConfigSettings& s = configs[support];
    supportStyle = PathStyle(s.supportSpeed, s.extrusionWidth, "SUPPORT");
    supportSkinStyle = PathStyle(s.supportSpeed, s.extrusionWidth, "SUPPORT_SKIN");
    wipeTowerStyle = PathStyle(s.printSpeed, s.extrusionWidth, "WIPE_TOWER");

    const ConfigSettings& first = configs[0];
    emitter.layerThickness = first.layerThickness;
    emitter.moveSpeed = first.moveSpeed;
    emitter.printSpeed = first.printSpeed;
    emitter.firstLayerLineWidth = first.layer0extrusionWidth;
    emitter.bottomLayerSpeed = first.bottomLayerSpeed;
    emitter.toolChangeLoweringBed = first.toolchangeLoweringBed;
    emitter.raftBaseSpeed = first.raftBaseSpeed;
    emitter.raftBaseLinewidth = first.raftBaseLinewidth;
    emitter.cartridgeCount = machineCartridges;
    emitter.multiCartridge = machineCartridges > 1;
    emitter.colourByLayer = mainWindow && mainWindow->colourByLayer();
    emitter.raftBaseFanControl = currentMachineProfile.raft_base_fan_control_enabled;

    const int adhesion = mainWindow ? mainWindow->platformAdhesion() : 0;
    emitter.adhesionType = adhesion;
    emitter.noAdhesion = adhesion == 0;
    // Standby and preheat only mean something while another cartridge prints.
    if (machineCartridges <= 1) {
        emitter.standbyEnabled.fill(false);
        emitter.preheatEnabled.fill(false);
    }
}

bool ZELKfffProcessor::processSlice(bool supportOnly) {
    if (!mainWindow || !models || configs.empty()) return false;
    offThePlate = RefusedSetting();
    const char* refusal = nullptr;
    try {
        return runPipeline(supportOnly);
    } catch (const EngineBudgetExceeded& exceeded) {
        std::printf("%s over its budget!\n", exceeded.what());
        refusal = "MainMsg_SlicingOverBudget";
    } catch (const std::bad_alloc&) {
        std::printf("out of memory while slicing!\n");
        refusal = "MainMsg_SlicingOutOfMemory";
    }
    std::fflush(stdout);
    mainWindow->showMessage(refusal);
    mainWindow->setNormalViewUI();
    return false;
}

bool ZELKfffProcessor::runPipeline(bool supportOnly) {
    // The stages' parallel loops then start no thread: a refused one is the message above.
    ensureParallelTeam();
    positioning();
    supporting();
    if (supportOnly) return true;

    SupportGrid& grid = models->supportGrid;
    overhangWithoutSupport = grid.hasUnsupportedOverhang();
    grid.updateHasSupport();
    std::printf(overhangWithoutSupport ? "there is overhang\n" : "there isn't overhang\n");
    std::fflush(stdout);

    if (!slicing()) return false;
    generateSupportAreas();
    applyingRaftThickness();
    generatingInsetFirstLayer();
    if (!generatingInset()) return false;
    if (!generatingSkinAndSparse()) return false;
    generateWipeTower();
    if (!generatingSkirtRaft()) {
        if (offThePlate.refused()) {
            std::printf("setting refused : %s = %s (cartridge %d)\n", qPrintable(offThePlate.name),
                        qPrintable(offThePlate.value), offThePlate.cartridge + 1);
            mainWindow->showMessage(
                "MainMsg_SlicingSettingRefused",
                {offThePlate.name, QString::number(offThePlate.cartridge + 1), offThePlate.value});
        } else {
            mainWindow->showMessage("ProcessorMsgA");
        }
        mainWindow->setNormalViewUI();
        return false;
    }
    return true;
}

void ZELKfffProcessor::positioning() {
    StageTimer timer("positioning");
    if (!models || configs.empty()) return;
    const ConfigSettings& first = configs[0];
    std::int64_t offsetX = first.objectPosition.X;
    std::int64_t offsetY = first.objectPosition.Y;
    std::int64_t offsetZ = first.objectSink;
    if (first.autoCenter == 1) {
        // Integer halving truncates toward zero.
        offsetX =
            (std::int64_t{models->minCorner.x} + models->maxCorner.x) / 2 - first.objectPosition.X;
        offsetY =
            (std::int64_t{models->minCorner.y} + models->maxCorner.y) / 2 - first.objectPosition.Y;
        offsetZ = std::int64_t{models->minCorner.z} + first.objectSink;
    }
    modelOffset = {offsetX / 1000.0, offsetY / 1000.0, offsetZ / 1000.0};
    if (offsetX == 0 && offsetY == 0 && offsetZ == 0) return;

    for (int m = 0; zelkVolume* model = models->getVolume(m); ++m) {
        for (MeshVertex& vertex : model->vertices) {
            vertex.ipos.x = static_cast<std::int32_t>(vertex.ipos.x - offsetX);
            vertex.ipos.y = static_cast<std::int32_t>(vertex.ipos.y - offsetY);
            vertex.ipos.z = static_cast<std::int32_t>(vertex.ipos.z - offsetZ);
        }
        // The slicer builds its planes from the model's stored corners. When the support stage
        // keeps its grid it does not refresh them, and the planes of a second run would come
        // from corners before this shift.
        model->minCorner();
        model->maxCorner();
    }
}

void ZELKfffProcessor::supporting() {
    if (!models || configs.empty()) return;
    if (!models->dirty && !supportChanged) return;
    StageTimer timer("supporting");
    models->updateBounds();
    const ConfigSettings& first = configs[0];
    generateSupportGrid(models->supportGrid, *models, first.supportAngle,
                        first.supportEverywhere != 0, first.supportXYDistance,
                        first.supportZDistance, first.supportHorizontalExpansion,
                        first.layerThickness);
    models->dirty = false;
    supportEditLayer.buildAtHeight(&models->supportGrid, models->maxCorner.z / 3);
    if (first.supportPlacement == 0) models->supportGrid.hasSupport = 0;
}

bool ZELKfffProcessor::slicing() {
    StageTimer timer("slicing");
    const ConfigSettings& first = configs[0];
    maxLayerCount = prepareMeshLayers(*models, first);
    ParallelStage stage(*this, "Generating polygons..", 0, maxLayerCount);
    splitMeshLayers(*models, first, maxLayerCount, stage.cancelled, stage.callback());
    return stage.finish();
}

void ZELKfffProcessor::applyingRaftThickness() {
    StageTimer timer("applyingRaftThickness");
    if (!models || configs.empty()) return;
    const ConfigSettings& first = configs[0];
    // Without a raft every one of these is 0 and a layer prints at its slice height.
    const int raft = first.raftBaseThickness + first.raftInterfaceThickness +
                     first.raftSurfaceLayers * first.raftSurfaceThickness;
    for (int m = 0; zelkVolume* model = models->getVolume(m); ++m) {
        for (std::size_t i = 0; i < model->layers.size(); ++i) {
            MeshLayer& layer = model->layers[i];
            layer.printZ =
                layer.sliceZ + raft + (i == 0 ? first.raftAirGapLayer0 : first.raftAirGapAll);
        }
    }
}

void ZELKfffProcessor::generateSupportAreas() {
    if (!models || configs.empty()) return;
    const bool colourByLayer = mainWindow && mainWindow->colourByLayer();
    buildSupportAreas(*models, configs, maxLayerCount, colourByLayer,
                      colourByLayer ? mainWindow->cartridgeBands() : std::vector<CartridgeBand>{});
}

void ZELKfffProcessor::generatingInsetFirstLayer() {
    StageTimer timer("generatingInsetFirstLayer");
    if (!models || configs.empty()) return;
    generateFirstLayerInsets(*models, configs, mainWindow->supportCartridgeIndex());
}

bool ZELKfffProcessor::generatingInset() {
    StageTimer timer("generatingInset");
    ParallelStage stage(*this, "Generating Inset..", 1, maxLayerCount);
    generateLayerInsets(*models, configs, mainWindow->supportCartridgeIndex(), maxLayerCount, true,
                        stage.cancelled, stage.callback(), thinRegionFound);
    return stage.finish();
}

bool ZELKfffProcessor::generatingSkinAndSparse() {
    StageTimer timer("generatingSkinAndSparse");
    ParallelStage stage(*this, "Generating Skin..", 0, maxLayerCount);
    generateSkinsAndSparse(*models, configs, mainWindow->colourByLayer(),
                           mainWindow->cartridgeBands(), maxLayerCount, stage.cancelled,
                           stage.callback());
    return stage.finish();
}

void ZELKfffProcessor::generateWipeTower() {
    if (!models || configs.empty()) return;
    // Placed from the models as positioning left them, so that the tower moves with them
    // (auto-centring) and stands where the bed check sees it.
    ::generateWipeTower(*models, configs[0], maxLayerCount, positionedSceneBox(*models));
}

bool ZELKfffProcessor::generatingSkirtRaft() {
    if (!models || configs.empty()) return true;
    // The conversion puts the common adhesion cartridge into the first record whenever the
    // print has a skirt, brim or raft. The host offers no refresh of its model extents.
    const BedOffsets offsets{currentMachineProfile.machine_width_offset.value,
                             currentMachineProfile.machine_depth_offset.value};
    OffBed offBed;
    if (::generatingSkirtRaft(*models, configs, configs[0].adhesionExtruder, offsets, {}, &offBed))
        return true;
    // A tower size moved up to keep the tower nested is no value of the file's: the one that
    // moved it is named.
    offThePlate =
        ownTowerSetting(offThePlateSetting(offBed, configs[0], mainWindow->platformAdhesion()),
                        configs[0], mainWindow->sliceProfiles());
    return false;
}

void ZELKfffProcessor::removeModel(int index) {
    if (!models || index < 0 || index >= models->count()) return;
    models->removeVolume(index);
    modelsRemoved();
    models->updateBounds();
}

void ZELKfffProcessor::removeAllModels() {
    if (!models) return;
    models->clear();
    modelsRemoved();
}

void ZELKfffProcessor::modelsRemoved() {
    emitter.resetState();
    if (mainWindow) mainWindow->clearPreview();
}
