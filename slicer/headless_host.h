#pragma once

// An EngineHost without a window, for tests and benchmarks: the values a run reads are plain
// fields, and what the engine shows or hands over is recorded for inspection.

#include <string>
#include <vector>

#include "gcode/gcode_emitter.h"
#include "slicer/engine_host.h"

class HeadlessHost : public EngineHost {
public:
    HeadlessHost();

    void openProgress(const ProgressStage& stage) override;
    // Answers true from poll number cancelAtPoll on (counting from 1); never when it is 0.
    // Poll number outOfMemoryAtPoll throws std::bad_alloc instead, as memory running out in
    // the stage or the body that polls would.
    bool progressCanceled() override;
    void closeProgress() override;
    void showMessage(const char* key) override;
    void showMessage(const char* key, const QStringList& arguments) override;
    void setNormalViewUI() override;
    void setSlicingBusy(bool busy) override { slicing = busy; }
    bool slicingBusy() const override { return slicing; }
    int supportCartridgeIndex() const override { return supportCartridge; }
    int platformAdhesion() const override { return adhesion; }
    const std::vector<SliceProfile>& sliceProfiles() const override { return profiles; }
    bool colourByLayer() const override { return colourByLayerOn; }
    std::vector<CartridgeBand> cartridgeBands() const override { return bands; }
    std::vector<int> pauseLayers() const override { return pauses; }
    bool replicationPrint() const override { return replicationOn; }
    std::vector<int>& firstUseList() override { return firstUse; }
    std::vector<bool>& usedCartridges() override { return used; }
    ModelExtents& modelExtents() override { return extents; }
    SceneBox sceneBox() const override { return box; }
    void addPreviewLayer(const std::vector<PreviewPath>& paths) override;
    void clearPreview() override;
    GcodeInformation& gcodeInformation() override { return gcodeInfo; }
    void setReplicationPrint(bool on) override;
    QString thumbnailPath() const override { return thumbnail; }

    // Values the run reads.
    int supportCartridge = 0;
    int adhesion = 0;
    std::vector<SliceProfile> profiles;  // one per cartridge; empty unless a test sets them
    bool colourByLayerOn = false;
    bool replicationOn = false;
    std::vector<CartridgeBand> bands{{-10, 0}, {10000, 0}};
    std::vector<int> pauses;
    SceneBox box;
    QString thumbnail;  // "thumbnail_image.png" in the program's temporary folder
    int cancelAtPoll = 0;
    int outOfMemoryAtPoll = 0;

    // State the run changes and what it showed.
    bool slicing = false;
    std::vector<int> firstUse;
    std::vector<bool> used;
    ModelExtents extents;
    int polls = 0;
    std::vector<ProgressStage> openedStages;
    int closedStages = 0;
    bool progressOpen = false;
    std::vector<std::string> messages;
    std::vector<QStringList> messageArguments;  // one entry per message, empty without any
    int normalViewCalls = 0;
    std::vector<std::vector<PreviewPath>> previewLayers;
    int previewClears = 0;
    GcodeInformation gcodeInfo;
    int replicationSwitches = 0;  // calls of setReplicationPrint that changed replicationOn
};
