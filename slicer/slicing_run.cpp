#include "slicer/slicing_run.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <new>
#include <utility>

#include "base/thread_start.h"
#include "engine/volume_container.h"
#include "gcode/gcode_emitter.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
#include "profiles/machine_ranges.h"
#include "profiles/profile_converter.h"
#include "slicer/engine_host.h"
#include "slicer/final_file.h"
#include "slicer/slice_value_check.h"
#include "slicer/zelk_fff_processor.h"

namespace {

using Clock = std::chrono::steady_clock;

// Times the steps of one run on a monotonic clock.
class StepClock {
public:
    explicit StepClock(SlicingRunResult& result) : result_(result), start_(Clock::now()) {}
    void lap(const char* step) {
        const Clock::time_point now = Clock::now();
        result_.stageSeconds.emplace_back(step,
                                          std::chrono::duration<double>(now - start_).count());
        start_ = now;
    }

private:
    SlicingRunResult& result_;
    Clock::time_point start_;
};

// Runs one step of the out-of-memory cleanup; whatever it raises (memory still short) ends only
// that step.
template <typename Step>
void withoutRaising(Step step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

// Removes a temporary file while memory may still be short: by its name encoded beforehand,
// which allocates nothing, or, when the shortage came before the name could be encoded, the
// usual way if memory allows.
void removeWhileShort(const QByteArray& encoded, const QString& path) noexcept {
    if (!encoded.isEmpty()) {
        ::unlink(encoded.constData());
        return;
    }
    withoutRaising([&path] { QFile::remove(path); });
}

}  // namespace

void loadMachineLimits(GcodeEmitter& emitter) {
    const MachineProfile& m = currentMachineProfile;
    const std::array<double, MotionTimeEstimator::kLimitCount> limits{{
        m.machine_max_feedrate_X.value,
        m.machine_max_feedrate_Y.value,
        m.machine_max_feedrate_Z.value,
        m.machine_max_feedrate_E.value,
        m.machine_min_feedrate.value,
        m.machine_acceleration.value,
        m.machine_max_acceleration_X.value,
        m.machine_max_acceleration_Y.value,
        m.machine_max_acceleration_Z.value,
        m.machine_max_acceleration_E.value,
        m.machine_max_jerk_XY.value,
        m.machine_max_jerk_Z.value,
        m.machine_max_jerk_E.value,
    }};
    emitter.moveEstimator.setLimits(limits);
    emitter.dryRunEstimator.setLimits(limits);
}

std::vector<bool> getUsedCartridgeFlags(const GcodeEmitter& emitter, int cartridgeCount) {
    std::vector<bool> used;
    for (int i = 0; i < cartridgeCount; ++i) used.push_back(emitter.filamentLengthOf(i) != 0.0);
    return used;
}

FootprintExtremes footprintExtremes(const VolumeContainer& scene) {
    // The footprint hull is made of the world vertices in single precision; its extremes are
    // theirs. The starting values keep a scene without models in range on the bed's scale.
    FootprintExtremes e;
    for (const zelkVolume* stored : scene.models()) {
        const zelkVolume& model = *stored;
        if (model.placement.outOfRange) continue;
        for (const Point3d& p : model.worldVertices) {
            const auto x = static_cast<float>(p.x);
            const auto y = static_cast<float>(p.y);
            e.minX = std::min(e.minX, x);
            e.minY = std::min(e.minY, y);
            e.maxX = std::max(e.maxX, x);
            e.maxY = std::max(e.maxY, y);
        }
    }
    return e;
}

void updateModelBounds(const VolumeContainer& scene, const ConfigSettings& first, int adhesionType,
                       ModelExtents& extents) {
    const FootprintExtremes e = footprintExtremes(scene);
    extents.minX = e.minX;
    extents.minY = e.minY;
    extents.maxX = e.maxX;
    extents.maxY = e.maxY;

    const PolygonSet* outline = nullptr;
    if (adhesionType == 3) {
        outline = &scene.raftOutline;
    } else if (first.skirtLineCount > 0) {
        outline = &scene.skirt;
    }
    if (!outline) return;
    for (const Polygon& polygon : *outline) {
        for (const IntPoint& point : polygon) {
            const double x = point.X / 1000.0;
            const double y = point.Y / 1000.0;
            extents.minX = std::min(extents.minX, x);
            extents.minY = std::min(extents.minY, y);
            extents.maxX = std::max(extents.maxX, x);
            extents.maxY = std::max(extents.maxY, y);
        }
    }
}

bool placedModelsWithinReach(const VolumeContainer& scene, const MachineProfile& machine) {
    const double size[3] = {std::max(0.0, static_cast<double>(machine.machine_width.value)),
                            std::max(0.0, static_cast<double>(machine.machine_depth.value)),
                            std::max(0.0, static_cast<double>(machine.machine_height.value))};
    const double reach = std::max({size[0], size[1], size[2]});
    const auto within = [&](double value, int axis) {
        return std::isfinite(value) && std::fabs(value) <= kMaxPlacedMillimetres &&
               value >= -reach && value <= size[axis] + reach;
    };
    for (const zelkVolume* model : scene.models()) {
        const std::vector<Point3d>& world = model->worldVertices;
        const auto count = static_cast<std::int64_t>(world.size());
        bool inside = true;
#pragma omp parallel for schedule(static) reduction(&& : inside) if (count > 65536)
        for (std::int64_t i = 0; i < count; ++i) {
            const Point3d& p = world[static_cast<std::size_t>(i)];
            inside = inside && within(p.x, 0) && within(p.y, 1) && within(p.z, 2);
        }
        if (!inside) return false;
    }
    return true;
}

SlicingRun::SlicingRun(ZELKfffProcessor& processor, EngineHost& host, VolumeContainer& scene)
    : processor_(processor), host_(host), scene_(scene) {}

SlicingRunResult SlicingRun::run(const SliceProfileForCommon& common,
                                 std::vector<ConfigSettings>& configs) {
    // The temporary files' names as the file system takes them, made before any step can run
    // short: the cleanup below removes the files by them without allocating.
    QByteArray bodyFile;
    QByteArray finalFile;
    try {
        bodyFile = QFile::encodeName(processor_.bodyTempPath);
        finalFile = QFile::encodeName(processor_.finalTempPath);
        return runSteps(common, configs);
    } catch (const std::bad_alloc&) {
        // The engine's stages turn their own failures into a message; this catches the rest
        // (the body, the header, a thread the system refused) so that no step of a run ends
        // the program. Memory may still be short here: each step of the cleanup is done even
        // when another could not be, and none of them raises. The message box needs memory of
        // its own; without it the run still ends with its failure and the line above.
        std::printf("out of memory while slicing!\n");
        std::fflush(stdout);
        // The body writer may have run short as well: the file is closed all the same.
        withoutRaising([this] { processor_.emitter.closeOutput(); });
        removeWhileShort(bodyFile, processor_.bodyTempPath);
        removeWhileShort(finalFile, processor_.finalTempPath);
        withoutRaising([this] { host_.closeProgress(); });
        withoutRaising([this] { host_.setSlicingBusy(false); });
        withoutRaising([this] { host_.showMessage("MainMsg_SlicingOutOfMemory"); });
        SlicingRunResult result;
        result.failure = QStringLiteral("out of memory");
        return result;
    }
}

SlicingRunResult SlicingRun::runSteps(const SliceProfileForCommon& common,
                                      std::vector<ConfigSettings>& configs) {
    SlicingRunResult result;
    StepClock clock(result);
    processor_.mainWindow = &host_;
    processor_.models = &scene_;
    GcodeEmitter& emitter = processor_.emitter;

    // Every way out clears the busy flag and leaves no body file; a failed run leaves no
    // finished file either, so an earlier one is never taken for this scene's.
    auto fail = [&](const char* what) {
        QFile::remove(processor_.bodyTempPath);
        QFile::remove(processor_.finalTempPath);
        host_.setSlicingBusy(false);
        result.failure = QString::fromLatin1(what);
        return result;
    };

    host_.setSlicingBusy(true);
    QFile::remove(processor_.finalTempPath);
    const int cartridgeCount = currentMachineProfile.extruder_count.value;
    const std::vector<SliceProfile>& profiles = host_.sliceProfiles();
    if (scene_.count() == 0) return fail("no model");
    // A printer-folder file that could not be read whole left no machine values, or no start
    // and end code, that belong to the printer: nothing is sliced for it.
    const QString damaged = damagedPrinterFile(currentMachineProfile);
    if (!damaged.isEmpty()) {
        std::printf("printer file damaged : %s\n", damaged.toUtf8().constData());
        host_.showMessage("MainMsg_SlicingPrinterFileDamaged", {QDir::toNativeSeparators(damaged)});
        SlicingRunResult refusedRun = fail("printer file damaged");
        refusedRun.failure = QStringLiteral("printer file %1 damaged").arg(damaged);
        return refusedRun;
    }
    // The machine description was held to the printer's ranges when it was read; whatever has
    // set a number since, one the printer cannot take never reaches a line.
    const RefusedMachineValue machineRefused = refusedMachineValue(
        currentMachineProfile, shippedMachineRanges(appGlobals.modelProfileFolder));
    if (machineRefused.refused()) {
        const QString file =
            QDir::toNativeSeparators(QDir(appGlobals.modelProfileFolder)
                                         .filePath(QStringLiteral("machine_setting_value.ini")));
        std::printf("machine value refused : %s = %s\n", qPrintable(machineRefused.key),
                    qPrintable(machineRefused.value));
        host_.showMessage("MainMsg_SlicingMachineValueRefused",
                          {machineRefused.key, machineRefused.value, file});
        SlicingRunResult refusedRun = fail("machine value refused");
        refusedRun.failure = QStringLiteral("machine value of %1 refused").arg(machineRefused.key);
        return refusedRun;
    }
    if (cartridgeCount < 1 || profiles.size() < static_cast<std::size_t>(cartridgeCount))
        return fail("no profile for every cartridge");

    // Every parallel loop of the run works with these workers: a thread the system refuses
    // ends the run with its message here, where the runtime would end the program.
    ensureParallelTeam();
    loadMachineLimits(emitter);
    update_VBO_to_Volume_All(scene_);
    if (!placedModelsWithinReach(scene_, currentMachineProfile)) {
        std::printf("model out of the printable range!\n");
        host_.showMessage("MainMsg_SlicingOutOfRange");
        return fail("model coordinates out of range");
    }
    clock.lap("prepare");

    const ProfileConverter converter;
    configs.resize(profiles.size());
    // The wipe tower needs both cartridges on every layer; replication and colour bands
    // print a layer with one only.
    const bool noWipeTower = host_.replicationPrint() || host_.colourByLayer();
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        converter.buildConfigSettings(profiles[i], common, configs[i]);
        if (noWipeTower) configs[i].wipeTowerEnabled = 0;
    }
    // Whatever file a profile came from, a value that cannot be printed never reaches a line.
    RefusedSetting refused = refusedSetting(profiles, common, configs, cartridgeCount,
                                            shippedSettingRanges(appGlobals.modelProfileFolder));
    if (!refused.refused()) refused = refusedTowerSetting(configs);
    if (refused.refused()) {
        std::printf("setting refused : %s = %s (cartridge %d)\n", qPrintable(refused.name),
                    qPrintable(refused.value), refused.cartridge + 1);
        host_.showMessage("MainMsg_SlicingSettingRefused",
                          {refused.name, QString::number(refused.cartridge + 1), refused.value});
        SlicingRunResult refusedRun = fail("setting refused");
        refusedRun.failure = QStringLiteral("value of %1 refused").arg(refused.name);
        return refusedRun;
    }
    processor_.applyConfigSettings(configs);
    clock.lap("settings");

    if (!processor_.processSlice(false)) {
        if (!processor_.offThePlate.refused()) return fail("cancelled or failed in the engine");
        SlicingRunResult refusedRun = fail("setting refused");
        refusedRun.failure = QStringLiteral("value of %1 refused").arg(processor_.offThePlate.name);
        return refusedRun;
    }
    // The skirt and raft stage has built the outlines the extents take in; the raft test is
    // the engine's own.
    const ConfigSettings& first = processor_.configs[0];
    const bool raft = first.raftBaseThickness >= 1 && first.raftInterfaceThickness >= 1;
    updateModelBounds(scene_, first, raft ? 3 : 0, host_.modelExtents());
    clock.lap("engine");

    emitter.resetState();
    if (!emitter.openOutput(processor_.bodyTempPath)) {
        emitter.closeOutput();
        return fail("body file could not be opened");
    }
    // Without a raft no cartridge is selected before the body's first tool change; a raft
    // starts with its adhesion cartridge. The same raft test as the raft writer's, so the
    // body, the start block and the header agree.
    emitter.currentTool =
        hasRaftLayers(common) ? common.adhesion_cartridge_index.value : GcodeEmitter::kNoTool;
    host_.firstUseList().clear();
    if (!processor_.writeGcode(scene_)) {
        emitter.closeOutput();
        return fail(processor_.firstLayerEmpty ? "nothing printed on the first layer"
                                               : "cancelled while writing the layers");
    }
    if (!emitter.closeAndReport()) return fail("body file could not be written");
    clock.lap("body");

    host_.usedCartridges() = getUsedCartridgeFlags(emitter, cartridgeCount);
    // Layers without a single extrusion (a model thinner than a line, or than a layer) make a
    // file that moves the head and prints nothing: no result at all is the honest one.
    const std::vector<bool>& used = host_.usedCartridges();
    if (std::find(used.begin(), used.end(), true) == used.end()) {
        std::printf("nothing to print!\n");
        host_.showMessage("MainMsg_SlicingNothingToPrint");
        return fail("nothing to print");
    }
    converter.buildStartBlocks(profiles, common, configs, lastUsedCartridge, host_.usedCartridges(),
                               host_.firstUseList(), host_.thumbnailPath());
    // The processor writes the header from its own copies, which need the new blocks.
    processor_.applyConfigSettings(configs);
    if (!processor_.writeGcodeHeader(common, lastUsedCartridge))
        return fail("finished file could not be written");
    // Removing the body file frees as many blocks as the finished file holds, which on some file
    // systems takes as long as the check below: the two run side by side. Without a thread for
    // it the removal comes first. Whatever the removal throws (memory running short on the
    // thread) ends the run as it would here, once the thread is joined; it is joined however
    // the check ends (the check may run short of memory too).
    const QString bodyPath = processor_.bodyTempPath;
    JoinedThread bodyRemoval;
    try {
        bodyRemoval.start([bodyPath] { QFile::remove(bodyPath); });
    } catch (const std::bad_alloc&) {
        QFile::remove(bodyPath);
    }
    // Whatever the steps before let through, a file that would take the head off the bed or
    // above the printer's height is never reported as sliced.
    const LineOutsideThePrinter outside =
        firstLineOutsideThePrinter(processor_.finalTempPath, processor_.finishedBodyOffset,
                                   processor_.finishedBodySize, currentMachineProfile);
    bodyRemoval.join();
    if (outside.readFailed) return fail("finished file could not be read");
    if (outside.found()) {
        const QString text = QString::fromStdString(outside.text);
        std::printf("line %lld leaves the printer : %s\n", static_cast<long long>(outside.number),
                    qPrintable(text));
        host_.showMessage("MainMsg_SlicingOutsideThePrinter",
                          {QString::number(outside.number), text});
        SlicingRunResult outsideRun = fail("line leaves the printer");
        outsideRun.failure = QStringLiteral("line %1 leaves the printer").arg(outside.number);
        return outsideRun;
    }
    clock.lap("final");

    host_.setSlicingBusy(false);
    result.succeeded = true;
    return result;
}
