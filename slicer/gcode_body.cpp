// The body of the G-code: the raft, then every layer of the models. Per layer the path styles
// are refreshed (slower on the first layers), the layer writers plan skirt, support and models
// into one path buffer, the buffer is slowed to the minimal layer time, and the layer is
// written with its header, pause, standby-planning comments and fan commands, handed to the
// preview and followed by its lap times.
//
// Threads: the calling (GUI) thread plans the layers in order and passes the finished ones on,
// in order, to the body file and the host; only it talks to the host and emits the progress.
// Thread 1 of the parallel runtime writes the planned layers through the emitter, thread 2
// works out their print times and lap-time comments (BodyWriting; with fewer threads these
// steps move to the thread before), the threads after them prepare the fills of the layers
// ahead (BodyPreparation). Planning a layer never waits for the text of the one before: where
// that layer leaves the head follows from its plan. While the body runs the emitter belongs to
// the writing thread; the calling thread only passes captured text on to the file. The helpers
// stop when the calling thread stops them, however its planning ended; a helper that fails (in
// any way) stops the others and its exception reaches the calling thread at its next hand-over,
// so no thread of the region waits for one that has ended and no exception leaves the region.

#include <omp.h>

#include <QLoggingCategory>
#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/parallel_guard.h"
#include "base/thread_start.h"
#include "engine/path_style.h"
#include "engine/skirt_raft.h"
#include "engine/volume_container.h"
#include "engine/wall_stage.h"
#include "gcode/layer_path_buffer.h"
#include "model/zelk_volume.h"
#include "profiles/machine_profile.h"
#include "slicer/body_writing.h"
#include "slicer/engine_host.h"
#include "slicer/zelk_fff_processor.h"

// The writer's progress marks for a developer's diagnostics ("writeGcode 1" .. "writeGcode 6"),
// shown only when the category is switched on (QT_LOGGING_RULES="velta.gcode.body.debug=true").
Q_LOGGING_CATEGORY(gcodeBodyLog, "velta.gcode.body", QtInfoMsg)

bool containsIndex(std::vector<int> list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

namespace {

// Layers prepared or in preparation ahead of the one being written, per thread: enough that a
// worker never waits for the writer while layers differ in cost, few enough that the prepared
// fills of a large model stay a small share of the run's memory.
constexpr int kLookaheadPerThread = 4;

// Layers planned and not yet passed on: enough that planning and writing rarely wait for each
// other, few enough that the planned paths and written text of a large model stay small.
constexpr int kLayersInFlight = 6;

// The speed of the slow first layers: from the bottom-layer speed on layer 0 toward the full
// speed, reached at layer rampLayers. Unsigned integer arithmetic, each division truncated.
int rampedSpeed(int speed, int bottomSpeed, int layer, int rampLayers) {
    if (layer >= rampLayers) return speed;
    const auto v = static_cast<std::uint32_t>(speed);
    const auto b = static_cast<std::uint32_t>(bottomSpeed);
    const auto n = static_cast<std::uint32_t>(rampLayers);
    const auto l = static_cast<std::uint32_t>(layer);
    return static_cast<int>(std::min(v, b * (n - l) / n + v * l / n));
}

// The fan percent of a cartridge for the layer's extrusion speed factor (percent): full fan
// while the layer is slowed to half speed or less, then blending toward the regular speed.
int fanForSpeedFactor(const ConfigSettings& c, int factor) {
    if (factor <= 50) return c.fanSpeedMax;
    return c.fanSpeedMax * (100 - factor) / 50 + c.fanSpeedRegular * (factor - 50) / 50;
}

// The fan schedule of printers that control the fan of the adhesion layers: percent on a layer
// with and without a raft below; negative for no command.
double adhesionFanPercent(int layer, bool raftAdhesion) {
    switch (layer) {
        case 0:
            return raftAdhesion ? 12.5 : -1.0;
        case 1:
            return 25.0;
        case 2:
            return raftAdhesion ? 100.0 : 50.0;
        default:
            return 100.0;
    }
}

}  // namespace

// The figures of one body run that stay the same over all its layers: the per-cartridge values
// the layer buffer and the cooling need, and the host's choices, read once at the start.
struct ZELKfffProcessor::BodyRun {
    std::vector<int> flows;
    std::vector<int> travelSpeeds;
    std::vector<int> retractionDistances;
    std::vector<double> minimalLayerTimes;
    std::vector<int> minimalFeedrates;
    int cartridges = 0;  // machine cartridges that have settings
    const ConfigSettings* supportConfig = nullptr;
    int lastBottomSpeed = 0;
    int rampLayers = 0;
    bool spiralize = false;
    bool raft = false;
    bool liftHead = false;
    HeadRoom headRoom;  // where the small-layer lift may take the head
    bool raftAdhesion = false;
    bool colourByLayer = false;
    bool replication = false;
    std::vector<int> pauses;
    // Where the head stands when the body's first layer starts.
    LayerStart start;
    // The calling thread's: the model order of every layer, chosen on layer 0, and the entries
    // of the first-use list that belong to the layers passed on.
    const std::vector<ModelOrderEntry>* order = nullptr;
    std::size_t firstUsePassedOn = 0;
    std::size_t lastPathCount = 0;  // paths of the layer planned last, to reserve the next
    // Layers passed on, their paths freed: their text, time steps and preview go back to the
    // writing thread with a later layer, to be filled again or freed there. Storage made by
    // one thread and freed by another makes the threads wait for each other's allocator.
    std::vector<BodyLayerWork> spares;
    // The writing thread's: the first-use list of the layers written (the host's list copied
    // at the start, stored back at the end) and the recorder of their print-time steps.
    std::vector<int> firstUse;
    std::unique_ptr<MotionTimeRecorder> timeSteps;
    int startMisses = 0;
    // The timing thread's: the print time after the last layer timed and before it, and the
    // time estimator as that layer's steps left it.
    double printTime = 0.0;
    double previousTime = 0.0;
    MotionTimeEstimator estimator;
    int layersTimed = 0;
    std::vector<double> additions;  // kept for its storage
};

bool ZELKfffProcessor::writeGcode(VolumeContainer& scene) {
    if (!mainWindow || configs.empty()) return false;
    EngineHost& host = *mainWindow;
    // The body's helpers are the parallel runtime's workers: started here, where a thread the
    // system refuses is std::bad_alloc for the run, never inside the region below.
    ensureParallelTeam();

    resetBodyState();
    markUnusedCartridges(scene, host);
    // The start block's last line for every other cartridge the print uses sets it to its
    // initial standby temperature; a replication print's start block leaves them alone.
    if (!host.replicationPrint()) {
        const int count = std::min(emitter.cartridgeCount, GcodeEmitter::kMaxCartridges);
        for (int i = 0; i < count; ++i) {
            if (i != emitter.currentTool && !emitter.unusedCartridges[i])
                emitter.nozzleHeat.setTarget(i, emitter.initialStandbyTemperature[i]);
        }
    }
    writeRaftLayers(scene);

    openBodyProgress(host);
    qCDebug(gcodeBodyLog, "writeGcode 5");
    buildInfillLattices(scene);
    BodyRun run = prepareBodyRun(host);

    const LayerPreparationInput input = preparationInput();
    BodyPreparation preparation(
        maxLayerCount, kLookaheadPerThread * std::max(1, omp_get_max_threads()),
        [this, &input](int layer, PreparedLayer& slot) { prepareLayer(input, layer, slot); });
    BodyWriting writing(
        kLayersInFlight, [this, &run](BodyLayerWork& work) { writeBodyLayer(run, work); },
        [this, &run](BodyLayerWork& work) { timeBodyLayer(run, work); });
    // The writing thread records the moves' time steps; the timing thread works them out.
    emitter.timeRecorder = run.timeSteps.get();
    BodyOutcome outcome = BodyOutcome::Written;
    ParallelMemoryGuard memory;
#pragma omp parallel
    {
        // The team's size is known only inside the region; every thread works out the helpers
        // from it on its own, so no thread reads a count another one writes.
        const int helpers = std::min(2, omp_get_num_threads() - 1);
        const int thread = omp_get_thread_num();
        if (thread == 0) {
            writing.setHelpers(helpers);
            memory.run([&] { outcome = planBodyLayers(scene, run, preparation, writing); });
            // However the planning ended (every layer passed on, cancelled, refused, thrown), no
            // layer will be prepared or taken any more: the helpers must not wait for one.
            preparation.stop();
            writing.stop();
        } else if (thread == 1) {
            writing.work(helpers == 1 ? BodyWriting::Step::WriteAndTime : BodyWriting::Step::Write);
        } else if (thread == 2) {
            writing.work(BodyWriting::Step::Time);
        } else {
            preparation.work();
        }
    }
    plannedStartMisses = run.startMisses;
    // A writing thread that ran out of memory may have left a layer's text half captured.
    emitter.captureInto(nullptr);
    emitter.timeRecorder = nullptr;
    // What the layers written and passed on added to the host's first-use list.
    std::vector<int>& firstUse = host.firstUseList();
    firstUse.assign(run.firstUse.begin(),
                    run.firstUse.begin() + static_cast<std::ptrdiff_t>(std::min(
                                               run.firstUsePassedOn, run.firstUse.size())));
    memory.rethrowIfFailed();
    if (outcome == BodyOutcome::Refused) {
        refuseEmptyFirstLayer(host);
        return false;
    }
    if (outcome == BodyOutcome::Cancelled) {
        cancelBody(host);
        return false;
    }

    // The print time and the estimator as writing the layers in place would have left them.
    emitter.printTime = run.printTime;
    if (run.layersTimed > 0) emitter.moveEstimator = run.estimator;
    host.closeProgress();
    qCDebug(gcodeBodyLog, "writeGcode 6");
    finishBody(scene, host);
    return true;
}

void ZELKfffProcessor::resetBodyState() {
    emitter.clearTimeEstimate();
    emitter.firstMovePending = true;
    emitter.firstLayerOverRaft = false;
    raftWarning = false;
    supportExtruderSwapped = false;
    bodyWriterFlag = false;
    firstLayerEmpty = false;
    // A print that starts with a raft has its nozzle selected already, and waited for: by the
    // start block, or by the raft's base where that heats the nozzle itself.
    emitter.nozzleHeat.reset(emitter.feedSeconds);
    const int tool = emitter.currentTool;
    if (tool >= 0 && tool < GcodeEmitter::kMaxCartridges)
        emitter.nozzleHeat.settle(tool, emitter.printTemperature[tool]);
}

void ZELKfffProcessor::markUnusedCartridges(const VolumeContainer& scene, EngineHost& host) {
    const ConfigSettings& first = configs[0];
    const int records = static_cast<int>(configs.size());
    const bool byLayer = host.colourByLayer();
    const std::vector<CartridgeBand> bands = host.cartridgeBands();
    // The last layer each cartridge prints on (-1: the raft only), and whether it prints at all.
    std::array<int, GcodeEmitter::kMaxCartridges> last{};
    last.fill(INT_MIN);
    auto use = [&last](int cartridge, int layer) {
        if (cartridge >= 0 && cartridge < GcodeEmitter::kMaxCartridges)
            last[cartridge] = std::max(last[cartridge], layer);
    };

    // The cartridges the layer writers pick, and up to which layer: the band of each layer
    // while colouring by layer, else each model's own up to the model's top (its walls, fills
    // and tower square end there); the support's wherever there is support, also on the first
    // layer where PVA support moves to the other cartridge, and with the wipe tower on every
    // layer the tower rises (the support writer primes on it each layer); the raft's. The
    // skirt prints with the first model's cartridge.
    if (byLayer) {
        for (int layer = 0; layer < maxLayerCount; ++layer)
            use(recordOrFirst(getCartridgeOfLayer(bands, layer), records), layer);
    } else {
        for (const zelkVolume* model : scene.models()) {
            const int layers = static_cast<int>(model->layers.size());
            use(modelCartridge(*model, records), std::max(0, layers - 1));
        }
    }
    if (scene.supportGrid.hasSupport && first.supportExtruder >= 0) {
        const bool tower = first.wipeTowerEnabled && records > 1;
        const int towerLayers = static_cast<int>(scene.wipeTowerLayers.size());
        const int supportLayers = static_cast<int>(scene.supportLayers.size());
        for (int layer = 0; layer < std::max(1, maxLayerCount); ++layer) {
            const bool supported =
                layer < supportLayers &&
                !scene.supportLayers[static_cast<std::size_t>(layer)].parts.empty();
            if (!supported && !(tower && layer < towerLayers) && layer != 0) continue;
            bool swapped = false;
            const int support = supportRecord(layer, byLayer, bands, swapped);
            use(support, layer);
            // The models of the first layer prime on the square of the support's cartridge.
            if (swapped) use(std::abs(support - 1), layer);
        }
    }
    if (first.raftBaseThickness > 0 && first.raftInterfaceThickness > 0)
        use(recordOrFirst(first.adhesionExtruder, records), -1);

    for (int i = 0; i < GcodeEmitter::kMaxCartridges; ++i) {
        emitter.unusedCartridges[i] = last[i] == INT_MIN;
        // A cartridge that prints on the last layer prints to the end: the end code switches
        // it off.
        emitter.lastUseLayer[i] =
            last[i] >= maxLayerCount - 1 ? GcodeEmitter::kUsedToTheEnd : last[i];
    }
}

void ZELKfffProcessor::openBodyProgress(EngineHost& host) {
    ProgressStage progress;
    progress.label = "Generating GCode..";
    progress.title = "Slicing..";
    progress.cancelText = "Cancel";
    progress.minimum = 0;
    progress.maximum = maxLayerCount;
    host.openProgress(progress);
}

void ZELKfffProcessor::buildInfillLattices(VolumeContainer& scene) {
    const int configCount = static_cast<int>(configs.size());
    // A lattice for every model whose cartridge fills with a voxel pattern, built afresh for
    // this run; every other model gets an empty entry, so the writers never find a lattice of
    // an earlier run or of another model.
    infillVoxels.clear();
    infillVoxels.resize(static_cast<std::size_t>(std::max(0, scene.count())));
    for (int d = 0; d < scene.count(); ++d) {
        zelkVolume* model = scene.getVolume(d);
        const ConfigSettings& c = configs[modelCartridge(*model, configCount)];
        if (c.infillPattern <= 3) continue;
        // Variants 2 and 3 are the lattices of variants 0 and 1 built with fewer overhangs.
        int variant = c.infillPattern - 4;
        const bool reduceOverhang = variant == 2 || variant == 3;
        if (reduceOverhang) variant -= 2;
        InfillVoxel& lattice = infillVoxels[static_cast<std::size_t>(d)];
        lattice.setLatticeType(variant);
        lattice.setMesh(model);
        lattice.generate(c.sparseInfillLineDistance * 0.001, reduceOverhang);
    }
}

ZELKfffProcessor::BodyRun ZELKfffProcessor::prepareBodyRun(EngineHost& host) {
    const MachineProfile& machine = currentMachineProfile;
    const int configCount = static_cast<int>(configs.size());
    const ConfigSettings& first = configs[0];

    BodyRun run;
    for (const ConfigSettings& c : configs) {
        run.flows.push_back(c.filamentFlow);
        run.travelSpeeds.push_back(c.moveSpeed);
        run.retractionDistances.push_back(c.retractionMinimalDistance);
        run.minimalLayerTimes.push_back(c.minimalLayerTime);
        run.minimalFeedrates.push_back(c.minimalFeedrate);
    }

    // Cartridges without settings have nothing to print and no fan to drive.
    run.cartridges = std::min(machine.extruder_count.value, configCount);
    run.supportConfig = &configs[std::clamp(host.supportCartridgeIndex(), 0, configCount - 1)];
    run.lastBottomSpeed = configs.back().bottomLayerSpeed;
    run.rampLayers = first.bottomSpeedupLayers;
    run.spiralize = first.spiralizeMode != 0;
    run.raft = first.raftBaseThickness > 0 && first.raftInterfaceThickness > 0;
    run.liftHead = first.coolHeadLift > 0;
    // The emitter writes the engine's coordinates as they are: the bed the models are placed
    // on, and the machine's height, bound the lift in the same micrometres.
    const BedRectangle bed = bedRectangle(
        first, BedOffsets{machine.machine_width_offset.value, machine.machine_depth_offset.value});
    run.headRoom.minX = bed.minX;
    run.headRoom.maxX = bed.maxX;
    run.headRoom.maxZ = std::int64_t{machine.machine_height.value} * 1000;
    const std::vector<SliceProfile>& profiles = host.sliceProfiles();
    run.raftAdhesion =
        (profiles.empty() ? host.platformAdhesion() : profiles[0].platform_adhesion.value) == 3;
    run.colourByLayer = host.colourByLayer();
    run.replication = host.replicationPrint();
    run.pauses = host.pauseLayers();
    // Each layer starts with the last move's XY cleared (placeLayer).
    run.start =
        LayerStart{emitter.currentXY(), IntPoint(INT32_MIN, INT32_MIN), emitter.currentTool};
    run.order = &modelOrderA;
    run.firstUse = host.firstUseList();
    run.firstUsePassedOn = run.firstUse.size();
    run.timeSteps = std::make_unique<MotionTimeRecorder>(emitter.moveEstimator);
    run.printTime = emitter.printSeconds();
    run.previousTime = run.printTime;
    return run;
}

ZELKfffProcessor::BodyOutcome ZELKfffProcessor::planBodyLayers(VolumeContainer& scene, BodyRun& run,
                                                               BodyPreparation& preparation,
                                                               BodyWriting& writing) {
    BodyOutcome outcome = BodyOutcome::Written;
    LayerStart start = run.start;
    for (int layer = 0; layer < maxLayerCount; ++layer) {
        // The layer writers plan with the prepared fills of this layer; the plan holds its own
        // copies of the points, so the slot is freed right after.
        bodyLayer = &preparation.acquire(layer);
        bodyLayerNr = layer;
        std::unique_ptr<LayerPathBuffer> buffer = planBodyLayer(scene, run, layer, start);
        bodyLayer = nullptr;
        bodyLayerNr = -1;
        preparation.release(layer);
        if (!buffer) {
            outcome = BodyOutcome::Refused;
            break;
        }
        start = buffer->endAfterWriting(run.liftHead);
        start.lastMove = run.start.lastMove;

        // Room for the layer: pass on the oldest ones once written.
        PassedOn passed = PassedOn::Nothing;
        while (passed != PassedOn::Cancelled && writing.inFlight() >= writing.capacity())
            passed = passOnWrittenLayer(run, writing, true);
        if (passed != PassedOn::Cancelled) {
            BodyLayerWork work;
            work.layer = layer;
            work.buffer = std::move(buffer);
            if (!run.spares.empty()) {
                BodyLayerWork& spare = run.spares.back();
                work.text = std::move(spare.text);
                work.time = std::move(spare.time);
                work.spentPreview = std::move(spare.preview);
                run.spares.pop_back();
            }
            writing.submit(std::move(work));
            // Whatever is written by now goes on without waiting.
            do {
                passed = passOnWrittenLayer(run, writing, false);
            } while (passed == PassedOn::Layer);
        }
        if (passed == PassedOn::Cancelled) {
            outcome = BodyOutcome::Cancelled;
            break;
        }
    }
    while (outcome == BodyOutcome::Written && writing.inFlight() > 0) {
        if (passOnWrittenLayer(run, writing, true) == PassedOn::Cancelled)
            outcome = BodyOutcome::Cancelled;
    }
    preparation.stop();
    writing.stop();
    return outcome;
}

std::unique_ptr<LayerPathBuffer> ZELKfffProcessor::planBodyLayer(VolumeContainer& scene,
                                                                 BodyRun& run, int layer,
                                                                 const LayerStart& start) {
    const ConfigSettings& first = configs[0];
    updatePathStyles(run, layer);
    auto buffer = std::make_unique<LayerPathBuffer>(emitter, start, run.travelSpeeds,
                                                    run.retractionDistances, run.spiralize);
    // Neighbouring layers hold about as many paths: growing the list step by step would move
    // every path several times.
    buffer->paths.reserve(run.lastPathCount + run.lastPathCount / 4);
    buffer->headRoom = run.headRoom;

    WipeTowerRegionList regions(static_cast<std::size_t>(std::max(0, run.cartridges)), {0, 0});
    if (run.cartridges > 1 && first.wipeTowerEnabled) {
        for (int i = 0; i < run.cartridges; ++i) {
            regions[i] = {i, first.wipeTowerOuterExtruder == i ? 0 : 1};
        }
    }
    const bool hasSupport = scene.supportGrid.hasSupport && first.supportExtruder >= 0;
    if (layer == 0) startFirstLayer(scene, *buffer, run, hasSupport);

    if (hasSupport) writeSupportLayer(*buffer, layer, regions);
    for (const ModelOrderEntry& entry : *run.order) {
        writeMeshLayer(*buffer, entry.second, layer, regions);
    }
    if (layer == 0 && !firstLayerCarriesPrint(*buffer)) return nullptr;
    run.lastPathCount = buffer->paths.size();
    buffer->forceMinimalLayerTime(run.minimalLayerTimes, run.minimalFeedrates);
    // The next layer's planning changes the styles; the written layer keeps these.
    buffer->adoptStyles();
    return buffer;
}

void ZELKfffProcessor::writeBodyLayer(BodyRun& run, BodyLayerWork& work) {
    const ConfigSettings& first = configs[0];
    LayerPathBuffer& buffer = *work.buffer;
    const int layer = work.layer;
    const int thickness = layer == 0 ? first.initialLayerThickness : first.layerThickness;

    // The layer was planned for the head where the layers before it leave it.
    if (emitter.currentXY() != buffer.start.position || emitter.currentTool != buffer.start.tool)
        ++run.startMisses;
    // The preview of an earlier layer, back from the host's hand-over: freed where it was made.
    work.spentPreview.clear();
    emitter.previewPaths = std::move(work.spentPreview);
    emitter.captureInto(&work.text);
    run.timeSteps->begin(work.time);
    emitter.configureFlow(thickness, first.filamentDiameter, run.flows, first.wipeTowerFlow);
    placeLayer(run, layer);
    // The fan lines the tower asked for while the layer was planned come before its header.
    buffer.writePlannedFans();
    writeLayerHeader(run, layer);
    writeStandbyPlanning(buffer, run, thickness, layer);
    writeLayerFans(run, layer, buffer.extrusionSpeedFactor);

    const std::vector<PathTimeRecord> pathTimes = buffer.pathTimes;
    const std::vector<double> preheatStarts = emitter.preheatStartTimes;
    buffer.writeLayer(run.liftHead, thickness, layer, run.firstUse, pathTimes, preheatStarts,
                      false);
    emitter.firstLayerOverRaft = false;
    work.preview = std::move(emitter.previewPaths);
    emitter.previewPaths.clear();
    work.firstUseCount = run.firstUse.size();
    run.timeSteps->end();
    emitter.captureInto(nullptr);
}

void ZELKfffProcessor::timeBodyLayer(BodyRun& run, BodyLayerWork& work) {
    // The additions in the order the emitter made them, so the sum is the same to the bit.
    run.additions.clear();
    work.time.workOut(run.additions, run.estimator);
    for (const double seconds : run.additions) run.printTime += seconds;
    ++run.layersTimed;
    // The file stores each line feed as CR LF; the count keeps the size report right.
    work.textLineFeeds =
        static_cast<std::size_t>(std::count(work.text.begin(), work.text.end(), '\n'));
    work.lapTimes =
        emitter.formatComment("- print lap time : %f", run.printTime - run.previousTime);
    work.lapTimes += emitter.formatComment("- print accumulated time : %f", run.printTime);
    run.previousTime = run.printTime;
    work.lapTimeLineFeeds =
        static_cast<std::size_t>(std::count(work.lapTimes.begin(), work.lapTimes.end(), '\n'));
}

ZELKfffProcessor::PassedOn ZELKfffProcessor::passOnWrittenLayer(BodyRun& run, BodyWriting& writing,
                                                                bool wait) {
    BodyLayerWork work;
    if (!writing.take(work, wait)) return PassedOn::Nothing;
    EngineHost& host = *mainWindow;
    emitter.commitText(work.text, work.textLineFeeds);
    run.firstUsePassedOn = work.firstUseCount;
    host.addPreviewLayer(work.preview);
    // A cancel is seen once the layer is in the file and shown; its lap times are left out.
    if (host.progressCanceled()) return PassedOn::Cancelled;
    emit updateProgressValue(work.layer);
    emitter.commitText(work.lapTimes, work.lapTimeLineFeeds);
    // The planned paths are freed here, by the thread whose allocator made them.
    work.buffer.reset();
    work.text.clear();
    run.spares.push_back(std::move(work));
    return PassedOn::Layer;
}

void ZELKfffProcessor::updatePathStyles(const BodyRun& run, int layer) {
    // No style climbs by itself: in spiral mode the mesh writer marks the outer wall of the
    // layers that rise (writeMeshLayer), and every other path keeps to its layer's height.
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const ConfigSettings& c = configs[i];
        const int width = layer == 0 ? c.layer0extrusionWidth : c.extrusionWidth;
        auto style = [&](int speed, const char* name) {
            return PathStyle(rampedSpeed(speed, c.bottomLayerSpeed, layer, run.rampLayers), width,
                             name);
        };
        skirtStyles[i] = style(c.printSpeed, "SKIRT");
        wallOuterStyles[i] = style(c.inset0Speed, "WALL-OUTER");
        wallInnerStyles[i] = style(c.insetXSpeed, "WALL-INNER");
        fillStyles[i] = style(c.infillSpeed, "FILL");
        skinStyles[i] = style(c.skinSpeed, "SKIN");
    }
    const ConfigSettings& s = *run.supportConfig;
    const int width = layer == 0 ? s.layer0extrusionWidth : s.extrusionWidth;
    auto style = [&](int speed, const char* name) {
        return PathStyle(rampedSpeed(speed, run.lastBottomSpeed, layer, run.rampLayers), width,
                         name);
    };
    supportStyle = style(s.supportSpeed, "SUPPORT");
    supportSkinStyle = style(s.supportSpeed, "SUPPORT_SKIN");
    wipeTowerStyle = style(s.printSpeed, "WIPE_TOWER");
}

void ZELKfffProcessor::placeLayer(const BodyRun& run, int layer) {
    const ConfigSettings& first = configs[0];
    int z = first.raftSurfaceLayers * first.raftSurfaceThickness + first.layerThickness * layer +
            first.initialLayerThickness + first.raftBaseThickness + first.raftInterfaceThickness;
    if (run.raft) {
        z += layer == 0 ? first.raftAirGapLayer0 : first.raftAirGapAll;
        emitter.firstLayerOverRaft = layer == 0;
    }
    emitter.setZ(z);
    emitter.clearStartXY();
}

void ZELKfffProcessor::startFirstLayer(VolumeContainer& scene, LayerPathBuffer& buffer,
                                       BodyRun& run, bool hasSupport) {
    const ConfigSettings& first = configs[0];
    const int configCount = static_cast<int>(configs.size());
    modelOrder.clear();
    for (int d = 0; d < scene.count(); ++d) {
        modelOrder.emplace_back(modelCartridge(*scene.getVolume(d), configCount), d);
    }
    modelOrderA = modelOrder;
    std::stable_sort(
        modelOrderA.begin(), modelOrderA.end(),
        [](const ModelOrderEntry& x, const ModelOrderEntry& y) { return x.first < y.first; });
    modelOrderB = modelOrder;
    std::stable_sort(
        modelOrderB.begin(), modelOrderB.end(),
        [](const ModelOrderEntry& x, const ModelOrderEntry& y) { return x.first > y.first; });
    // Continue with the cartridge already in use, or let the support cartridge's models follow
    // the support. A print that starts with neither cartridge 0 nor 1 and has its support on
    // another cartridge takes the ascending order.
    const int current = buffer.extruder;
    if (current == 1 || (current != 0 && hasSupport && first.supportExtruder == 0)) {
        run.order = &modelOrderB;
    } else {
        run.order = &modelOrderA;
    }
    if (run.colourByLayer) {
        buffer.extruder = getCartridgeOfLayer(mainWindow->cartridgeBands(), 0);
    } else if (!run.order->empty()) {
        buffer.extruder = run.order->front().first;
    }

    if (!run.raft && !scene.skirt.empty() && !bodyWriterFlag) {
        const IntPoint start = findNearestPoint(scene.skirt.back(), buffer.start.position);
        buffer.addTravel(start);
        buffer.addPolygonsInOrder(scene.skirt, skirtStyles[0]);
        bodyWriterFlag = true;
    }
}

bool ZELKfffProcessor::firstLayerCarriesPrint(const LayerPathBuffer& buffer) const {
    // A line of a model or of the support on the plate carries the print. The skirt or brim
    // and the wipe tower stand beside it and carry nothing of it; a raft is laid only under
    // the first layer's islands and support, so it never carries a print that has neither.
    for (const PlannedPath& path : buffer.paths) {
        const PathStyle* style = path.style;
        if (style->lineWidth == 0 || path.points.empty() || style == &wipeTowerStyle) continue;
        if (std::any_of(skirtStyles.begin(), skirtStyles.end(),
                        [style](const PathStyle& skirt) { return style == &skirt; }))
            continue;
        return true;
    }
    return false;
}

void ZELKfffProcessor::refuseEmptyFirstLayer(EngineHost& host) {
    firstLayerEmpty = true;
    host.closeProgress();
    host.setSlicingBusy(false);
    emitter.closeOutput();
    host.showMessage("ProcessorMsg_FirstLayerEmpty");
    host.setNormalViewUI();
}

void ZELKfffProcessor::writeLayerHeader(const BodyRun& run, int layer) {
    emitter.writeNewline();
    emitter.writeNewline();
    emitter.writeComment("%s", std::string(71, '-').c_str());
    emitter.writeComment("LAYER:%d", layer);
    if (run.colourByLayer && !run.pauses.empty() && layer != 0 &&
        containsIndex(run.pauses, layer)) {
        emitter.writeNewline();
        emitter.writeText("TX\t\t;Pause");
        emitter.writeNewline();
    }
}

void ZELKfffProcessor::writeStandbyPlanning(LayerPathBuffer& buffer, const BodyRun& run,
                                            int thickness, int layer) {
    buffer.pathTimes.clear();
    emitter.clearDryRunTime();
    emitter.resetDryRunExtrusionValue();
    emitter.clearToolTimes();
    if (!emitter.multiCartridge) {
        emitter.toolEndTimes.clear();
        emitter.toolCoolHeatTimes.clear();
        emitter.preheatStartTimes.clear();
        return;
    }
    buffer.computeToolEndTimes(run.liftHead, thickness, layer);
    buffer.computePreheatStarts();
    emitter.writeNewline();
    for (int i = 0; i < emitter.cartridgeCount; ++i) {
        const auto at = [i](const std::vector<double>& values) {
            return static_cast<std::size_t>(i) < values.size() ? values[i] : 0.0;
        };
        const int other = std::abs(i - 1);
        const double threshold =
            i < GcodeEmitter::kMaxCartridges ? emitter.preheatThresholdTime[i] : 0.0;
        emitter.writeComment("T%d time_end (path print end time of T%d): %g ", i, i,
                             at(emitter.toolEndTimes));
        emitter.writeComment("T%d time_threshold (based of T%d)        : %g ", i, other, threshold);
        emitter.writeComment("T%d time_standby (based of T%d)          : %g ", i, other,
                             at(emitter.toolCoolHeatTimes));
        emitter.writeComment("T%d time_preheat (preheat code for T%d)  : %g ", i, other,
                             at(emitter.preheatStartTimes));
    }
}

void ZELKfffProcessor::writeLayerFans(const BodyRun& run, int layer, int speedFactor) {
    const MachineProfile& machine = currentMachineProfile;
    if (machine.raft_base_fan_control_enabled) {
        const double percent = adhesionFanPercent(layer, run.raftAdhesion);
        if (percent >= 0) emitter.emitFan(configs[0].adhesionExtruder, percent);
        return;
    }
    const int fanned = run.replication ? std::min(1, run.cartridges) : run.cartridges;
    for (int i = 0; i < fanned; ++i) {
        int value = fanForSpeedFactor(configs[i], speedFactor);
        const int fullOn = configs[i].fanFullOnLayerNr;
        if (layer < fullOn) {
            value = static_cast<int>(static_cast<std::uint32_t>(value) *
                                     static_cast<std::uint32_t>(layer) /
                                     static_cast<std::uint32_t>(fullOn));
        }
        value = std::max(value, machine.fan_speed_low_limit_value.value);
        emitter.emitFan(i, value);
    }
}

void ZELKfffProcessor::cancelBody(EngineHost& host) {
    host.closeProgress();
    host.setSlicingBusy(false);
    emitter.closeOutput();
    std::printf("canceled!\n");
    std::fflush(stdout);
}

void ZELKfffProcessor::finishBody(VolumeContainer& scene, EngineHost& host) {
    emitter.reportFileSize();
    modelHeight = std::max(modelHeight, scene.sceneSize.z - configs[0].objectSink);
    ModelExtents& extents = host.modelExtents();
    extents.bottomZ = 0.0;
    extents.topZ = emitter.targetZ / 1000.0;
}
