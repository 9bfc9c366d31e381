// The main window as the 3D view's host: the view mode and switches of the form, the profile
// values the view draws with, the processor and the sliders, and the commands of the view's
// context menu, keys and mouse.

#include "app/mainwindow/tavinp.h"

SceneHost::ViewButton tavinP::checkedViewButton() const {
    if (ui.editViewer->isChecked()) return ViewButton::Edit;
    if (ui.layerViewer->isChecked()) return ViewButton::Layer;
    return ViewButton::Normal;
}

bool tavinP::coloredLayerOn() const { return ui.btn_coloredLayer->isOn(); }

bool tavinP::replicationPrintOn() const { return ui.actionReplication_Print->isChecked(); }

bool tavinP::isShownAnalysisDialog() const {
    return m_AnalysisDialog && !m_AnalysisDialog->isHidden();
}

bool tavinP::analysisOpen() const { return m_IsAnalysisShown; }

const zelkVolume* tavinP::analysedVolume() const { return m_VolumeAnalyzer.model(); }

bool tavinP::isVolumeEditable() const {
    return ui.normalViewer->isChecked() && !ui.btn_coloredLayer->isOn();
}

QString tavinP::loadedGcodePath() const { return m_LoadedGcodePath; }

double tavinP::firstCartridgeObjectSink() const {
    return m_SliceProfiles.empty() ? 0.0 : m_SliceProfiles.front().object_sink.value;
}

double tavinP::commonLayerHeight() const { return m_CommonProfile.layer_height.value; }

double tavinP::commonObjectSink() const { return m_CommonProfile.object_sink.value; }

QAbstractSlider* tavinP::layerSlider() { return ui.layerSlider; }

QAbstractSlider* tavinP::editSlider() { return ui.editSlider; }

// The model edit commands are in tavinp_model_edit.cpp, the support commands in
// tavinp_profiles.cpp, the copy dialog and reloading in tavinp_transform_dialogs.cpp and
// tavinp_auto_scaling.cpp. Lay flat and push-apart belong to the view; its menu and its drags
// reach them through the window.
void tavinP::LayFlat() {
    runModelEdit({}, [this] { ui.viewer->LayFlat(); });
}

void tavinP::pushOthersAway() {
    runModelEdit({}, [this] { ui.viewer->pushOthersAway(); });
}
