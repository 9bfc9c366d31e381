#pragma once

// An AnalysisHost without a main window for the analysis tests: the scene, the profiles and
// the analyser are real; redraws and closings are counted, and closing deletes the panel the
// way the window does (deferred, once). The optimiser tests hand it a shown view and that
// view's scene.

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "analysis/analysis_host.h"
#include "analysis/volume_analyzer.h"
#include "engine/config_settings.h"
#include "engine/volume_container.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

class FakeAnalysisHost : public AnalysisHost {
public:
    FakeAnalysisHost() {
        common.setDefaults();
        common.layer_height.value = 0.2;
        common.layer0_thickness.value = 0.3;
    }

    QWidget* analysisParent() override { return &window; }
    VolumeContainer& analysisScene() override { return viewScene ? *viewScene : scene; }
    SliceProfile& analysisProfile() override { return profile; }
    ConfigSettings& analysisConfig() override { return config; }
    const SliceProfileForCommon& analysisCommonProfile() const override { return common; }
    VolumeAnalyzer& volumeAnalyzer() override { return analyzer; }
    void updateAnalysisView() override { ++redraws; }
    void DeleteAnalysisDialog() override {
        ++deleteCalls;
        if (!dialog) return;
        QWidget* panel = dialog.data();
        dialog = nullptr;
        ++deletions;
        panel->hide();
        panel->deleteLater();
    }
    void analysisDialogDestroyed(const QWidget* panel) override {
        Q_UNUSED(panel);
        ++destroyed;
    }
    Viewer* analysisViewer() override { return view; }
    void optimizedDialogDestroyed() override { ++optimizedDestroyed; }

    // Prepares and measures the scene's model index as the window does.
    bool analyse(int index) {
        analyzer.clear();
        analyzer.setHost(this);
        analyzer.setModel(scene.getVolume(index));
        analyzer.prepareModel();
        if (!analyzer.calculateThickness()) return false;
        analyzer.calculateFaceNormals();
        return true;
    }

    QWidget window;
    VolumeContainer scene;
    SliceProfile profile;
    ConfigSettings config;
    SliceProfileForCommon common;
    VolumeAnalyzer analyzer;
    QPointer<QWidget> dialog;
    int redraws = 0;
    int deleteCalls = 0;
    int deletions = 0;
    int destroyed = 0;
    Viewer* view = nullptr;
    VolumeContainer* viewScene = nullptr;  // the view's scene, when a view is given
    int optimizedDestroyed = 0;
};
