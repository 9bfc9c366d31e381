#pragma once

// One slicing run from the placed scene to the finished G-code file, in the order the main
// window's Slice command runs it: machine limits, world coordinates, engine settings, the
// engine's pipeline, the layer body into the body file, the used cartridges, the start and end
// blocks, the header and the finished file. The window adds its own steps around it (material
// check, splitting multi-part models, the thumbnail, the preview and the print information);
// tests and benchmarks drive it with a HeadlessHost.
//
// GUI thread only: the engine runs its parallel loops inside and talks to the host (progress,
// cancel, messages, preview) on the calling thread.

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "engine/config_settings.h"
#include "profiles/slice_profile_for_common.h"

class EngineHost;
class MachineProfile;
struct ModelExtents;
class GcodeEmitter;
class VolumeContainer;
class ZELKfffProcessor;

// Copies the thirteen motion limits of the current machine profile (machine_max_feedrate_X ..
// machine_max_jerk_E, in that order) into both print-time estimators of the emitter.
void loadMachineLimits(GcodeEmitter& emitter);

// One flag per machine cartridge: true when the body extruded filament with it.
std::vector<bool> getUsedCartridgeFlags(const GcodeEmitter& emitter, int cartridgeCount);

// The XY extremes (mm) of the footprint hulls of every model whose outOfRange flag is clear,
// from the world vertices of the last world-coordinate update (the hull's corners are some of
// them). The minimum starts at (999, 999) and the maximum at (0, 0).
struct FootprintExtremes {
    float minX = 999.0f;
    float minY = 999.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
};
FootprintExtremes footprintExtremes(const VolumeContainer& scene);

// The window's print extents for the header's location lines: the XY extremes (mm) of every
// in-range model's footprint (world positions of the last world-coordinate update), widened by
// the scene's raft outline for adhesion type 3, else by its skirt when the first cartridge's
// settings have skirt lines. Sets minX, maxX, minY and maxY only.
void updateModelBounds(const VolumeContainer& scene, const ConfigSettings& first, int adhesionType,
                       ModelExtents& extents);

// Farthest a placed corner may lie from the origin, in millimetres: any two positions then
// differ by less than the 32-bit micrometres of the engine can hold.
constexpr double kMaxPlacedMillimetres = 1.0e6;

// Whether every placed corner of every model (its world vertices of the last world-coordinate
// update) is a finite number inside the machine's build volume widened on every side by the
// machine's largest size, and within kMaxPlacedMillimetres: a model beyond that can never be
// printed, and its integer geometry would overflow.
bool placedModelsWithinReach(const VolumeContainer& scene, const MachineProfile& machine);

struct SlicingRunResult {
    bool succeeded = false;
    // What stopped a failed run ("cancelled or failed in the engine", "body file", ...); the
    // engine has shown its own message to the user where it had one.
    QString failure;
    // Seconds per step of the run, in run order: "prepare" (limits and world coordinates),
    // "settings", "engine", "body" and "final" (start blocks and the finished file).
    std::vector<std::pair<std::string, double>> stageSeconds;
};

class SlicingRun {
public:
    // The processor must be the host's and the scene's: the run sets both of its pointers.
    SlicingRun(ZELKfffProcessor& processor, EngineHost& host, VolumeContainer& scene);

    // Runs once on the host's profiles (one per machine cartridge) and the window's common
    // profile, whose platform adhesion and support cartridge the host must report. configs,
    // the window's engine settings, are rebuilt from them and receive the header blocks. On
    // success the processor's finalTempPath holds the finished file; on any failure it does
    // not exist and neither does the body file. These failures show a message of their own
    // through the host: models placed out of reach ("MainMsg_SlicingOutOfRange", before the
    // engine runs), a profile value that must not be written ("MainMsg_SlicingSettingRefused"
    // with the setting's key, the cartridge counted from 1 and the value, before the engine
    // runs; see refusedSetting, and a wipe tower, skirt, brim or raft that would leave the
    // plate, the same way once the engine has built them, before the body is written), a
    // printer-folder file that could not be read whole ("MainMsg_SlicingPrinterFileDamaged" with
    // its path, before anything else; see damagedPrinterFile), a machine description number
    // outside the printer's range ("MainMsg_SlicingMachineValueRefused" with the key, the value
    // and the machine file's path, before the engine runs; see refusedMachineValue), layers without
    // any extrusion ("MainMsg_SlicingNothingToPrint") and a finished file with a line that would
    // take the head outside the printer
    // ("MainMsg_SlicingOutsideThePrinter" with the line's number in the file and the line; see
    // firstLineOutsideThePrinter); the
    // engine adds its own (see ZELKfffProcessor::processSlice). Memory running out anywhere in
    // the run ends it with "MainMsg_SlicingOutOfMemory" and the failure "out of memory" instead
    // of ending the program; with memory still short the files are removed all the same and
    // only the message may be missing.
    SlicingRunResult run(const SliceProfileForCommon& common, std::vector<ConfigSettings>& configs);

    // The highest used cartridge of the last finished file (0 before the first run); the start
    // blocks of the next run are handed it as the window hands over its own copy.
    int lastUsedCartridge = 0;

private:
    // The run's steps; may throw std::bad_alloc.
    SlicingRunResult runSteps(const SliceProfileForCommon& common,
                              std::vector<ConfigSettings>& configs);

    ZELKfffProcessor& processor_;
    EngineHost& host_;
    VolumeContainer& scene_;
};
