/*
 * Stands in for the main window behind a SceneHost. Each query returns a public field that a test
 * sets, each window command appends its name to calls, and the processor, model container and
 * sliders are real members. The constructor points the engine at a HeadlessHost and at the
 * container before any slice can run. Engine settings default to a single configuration with
 * skirt, raft and support off.
 */
#pragma once

// A SceneHost without a window for the view's tests: the window's modes, flags and lists are
// plain fields, the processor and the scene are real, and every command is counted.

#include <QSlider>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "engine/config_settings.h"
#include "engine/volume_container.h"
#include "scene/scene_host.h"
#include "slicer/headless_host.h"
#include "slicer/zelk_fff_processor.h"

class FakeSceneHost : public SceneHost {
public:
    FakeSceneHost() {
        engine.mainWindow = &engineHost;
        engine.models = &models;
    }

    // Zeroes skirt lines, raft base and support placement in one default ConfigSettings and
    // returns it as a one-element list.
    static std::vector<ConfigSettings> noMarginSettings() {
        ConfigSettings settings;
        settings.skirtLineCount = 0;
        settings.raftBaseThickness = 0;
        settings.supportPlacement = 0;
        return {settings};
    }

    ViewButton checkedViewButton() const override { return button; }
    bool coloredLayerOn() const override { return coloredLayer; }
    bool replicationPrintOn() const override { return replication; }
    bool isShownAnalysisDialog() const override { return analysisShown; }
    bool analysisOpen() const override { return analysisFlag; }
    const zelkVolume* analysedVolume() const override { return analysed; }
    // Counts every call and runs analysisDrawer only when a test has set one.
    void drawAnalysis() override {
        ++analysisDraws;
        if (analysisDrawer) analysisDrawer();
    }
    // Editing is allowed only in the Normal view with colour-by-layer off, so a test locks it by
    // changing button or coloredLayer.
    bool isVolumeEditable() const override { return button == ViewButton::Normal && !coloredLayer; }
    bool slicingBusy() const override { return slicing; }
    QString loadedGcodePath() const override { return gcodePath; }
    std::vector<CartridgeBand>& coloredLayerList() override { return layers; }
    double firstCartridgeObjectSink() const override { return 0.0; }
    double commonLayerHeight() const override { return layerHeight; }
    double commonObjectSink() const override { return 0.0; }
    const std::vector<ConfigSettings>& engineSettings() const override { return configs; }
    // Counts refreshes; configs stays as the test left it.
    void refreshEngineSettings() override { ++engineSettingsRefreshes; }
    ZELKfffProcessor* processor() override { return &engine; }
    QAbstractSlider* layerSlider() override { return &layer; }
    QAbstractSlider* editSlider() override { return &edit; }

    // Each command records its name in call order, so tests can compare calls with an expected
    // list.
    void DeleteSelectedVolume() override { calls << "DeleteSelectedVolume"; }
    void ShowMultiplyDialog() override { calls << "ShowMultiplyDialog"; }
    void MergingSelectedObjectes() override { calls << "MergingSelectedObjectes"; }
    void SplitSelectedObject() override { calls << "SplitSelectedObject"; }
    void DeleteVolume_All() override { calls << "DeleteVolume_All"; }
    void ReloadVolume_All() override { calls << "ReloadVolume_All"; }
    void DeleteAllSupports() override { calls << "DeleteAllSupports"; }
    void ResetAllSupports() override { calls << "ResetAllSupports"; }
    void LayFlat() override { calls << "LayFlat"; }
    void pushOthersAway() override { calls << "pushOthersAway"; }

    ViewButton button = ViewButton::Normal;
    bool coloredLayer = false;
    bool replication = false;
    bool analysisShown = false;
    bool analysisFlag = false;
    const zelkVolume* analysed = nullptr;
    int analysisDraws = 0;
    std::function<void()> analysisDrawer;  // what the window's analyser would draw
    bool slicing = false;
    QString gcodePath;
    // Start at −10 and End at 10000, the two bands of a fresh colour-by-layer plan.
    std::vector<CartridgeBand> layers{{-10, 0}, {10000, 0}};
    double layerHeight = 0.2;
    // Engine settings without skirt, raft or support: no margins.
    std::vector<ConfigSettings> configs = noMarginSettings();
    int engineSettingsRefreshes = 0;
    HeadlessHost engineHost;
    VolumeContainer models;
    // Declared after engineHost and models, so both are built before the engine that points at
    // them and destroyed after it.
    ZELKfffProcessor engine;
    QSlider layer;
    QSlider edit;

    QStringList calls;
};
