#pragma once

// Everything the slicing engine needs of the window that drives it, as one small interface of
// the engine's own: the progress display and its cancel button, messages, the main window's
// values that a slicing run reads, the lists the run fills for the G-code writers, the layer
// preview, and what the G-code reader takes from an opened file. The main window implements it;
// HeadlessHost serves tests and benchmarks.
//
// Threads: the engine calls every member on the thread that started the run (the GUI thread),
// also from inside its parallel loops, where only that thread (number 0) calls in. Worker
// threads never reach the host.

#include <QString>
#include <QStringList>
#include <vector>

#include "engine/engine_values.h"
#include "model/zelk_volume.h"
#include "profiles/slice_profile.h"
#include "slicer/gcode_information.h"

struct PreviewPath;

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // Progress of a parallel stage. progressCanceled polls the user's cancel button; the
    // engine turns a true answer into its shared cancel flag, which the worker threads read.
    virtual void openProgress(const ProgressStage& stage) = 0;
    virtual bool progressCanceled() = 0;
    virtual void closeProgress() = 0;

    // Shows an alert with the translated text of a message key and an OK button, and returns
    // once the user closed it.
    virtual void showMessage(const char* key) = 0;
    // The same with the placeholders "%1", "%2" ... of the translated text replaced by the
    // arguments in order.
    virtual void showMessage(const char* key, const QStringList& arguments) = 0;
    // Puts the window back into its normal model view.
    virtual void setNormalViewUI() = 0;
    // The flag the window sets while a slicing run is under way; the engine clears it on cancel.
    virtual void setSlicingBusy(bool busy) = 0;
    virtual bool slicingBusy() const = 0;

    // Values of the common profile: the cartridge that prints the support and the platform
    // adhesion (0 none, 1 skirt, 2 brim, 3 raft).
    virtual int supportCartridgeIndex() const = 0;
    virtual int platformAdhesion() const = 0;
    // The per-cartridge print profiles as the user edits them, one per machine cartridge.
    virtual const std::vector<SliceProfile>& sliceProfiles() const = 0;

    // The colour-by-layer switch with its cartridge bands (ascending first layers, pauses left
    // out) and the layers that pause; the replication print switch.
    virtual bool colourByLayer() const = 0;
    virtual std::vector<CartridgeBand> cartridgeBands() const = 0;
    virtual std::vector<int> pauseLayers() const = 0;
    virtual bool replicationPrint() const = 0;

    // Lists the G-code writers fill during a run: (cartridge, layer) of each first use of a
    // cartridge, and one used flag per machine cartridge.
    virtual std::vector<int>& firstUseList() = 0;
    virtual std::vector<bool>& usedCartridges() = 0;
    virtual ModelExtents& modelExtents() = 0;
    virtual SceneBox sceneBox() const = 0;

    // The layer preview: one call per finished layer with that layer's paths, and clearing.
    // The G-code writers and the G-code reader call them; neither has a GL context current.
    virtual void addPreviewLayer(const std::vector<PreviewPath>& paths) = 0;
    virtual void clearPreview() = 0;
    // The window's G-code information, which the G-code reader fills from a file's header.
    virtual GcodeInformation& gcodeInformation() = 0;
    // Checks or unchecks the window's replication print action as a user's click would: when
    // the state changes, the window's replication handler runs. The reader turns it on for a
    // file that prints in the replication mode.
    virtual void setReplicationPrint(bool on) = 0;
    // The PNG the host rendered of the scene for the G-code header; may not exist.
    virtual QString thumbnailPath() const = 0;
};
