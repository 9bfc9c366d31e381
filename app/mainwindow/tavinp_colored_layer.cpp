// The cartridge button's two floating panels (the cartridge assignment panel and the
// colour-by-layer table), what they need of the window, and the colour-by-layer plan's lists
// for a slicing run. GUI thread only.

#include <cstdio>
#include <memory>
#include <new>

#include "app/mainwindow/tavinp.h"
#include "base/shortage_end.h"
#include "base/shortage_point.h"
#include "engine/volume_container.h"
#include "profiles/profile_converter.h"
#include "scene/colored_layer_dialog.h"
#include "scene/select_cartridge_dialog.h"
#include "slicer/slicing_run.h"
#include "widgets/common_dialog.h"
#include "widgets/icon_dialog.h"

std::vector<int> tavinP::getPauseLayerList(std::vector<CartridgeBand> list) const {
    return ::getPauseLayerList(list);
}

std::vector<CartridgeBand> tavinP::getCartridgeLayerList(std::vector<CartridgeBand> list,
                                                         std::vector<int> pauses) const {
    return ::getCartridgeLayerList(list, pauses);
}

QPushButton* tavinP::selectCartridgeButton() { return ui.Button_SelectCartridge; }

Viewer* tavinP::panelView() { return ui.viewer; }

bool tavinP::prepareSupportGrid() {
    if (m_Scene.count() == 0 || m_SliceProfiles.empty()) return false;
    update_VBO_to_Volume_All(m_Scene);
    // The engine's integer geometry would overflow for a model placed far away.
    if (!placedModelsWithinReach(m_Scene, currentMachineProfile)) {
        showMessage("MainMsg_SlicingOutOfRange");
        return false;
    }
    const ProfileConverter converter;
    m_ConfigSettings.resize(m_SliceProfiles.size());
    for (std::size_t i = 0; i < m_SliceProfiles.size(); ++i) {
        converter.buildConfigSettings(m_SliceProfiles[i], m_CommonProfile, m_ConfigSettings[i]);
    }
    m_Processor.applyConfigSettings(m_ConfigSettings);
    if (!m_Processor.processSlice(true)) return false;
    m_Processor.applyConfigSettings(m_ConfigSettings);
    m_Processor.positioning();
    return true;
}

void tavinP::deleteTransformDialog() {
    delete m_IconDialog.data();
    m_IconDialog = nullptr;
}

void tavinP::closeCartridgePanels() {
    if (m_SelectCartridgeDlg) m_SelectCartridgeDlg->close();
    if (m_ColoredLayerDlg) m_ColoredLayerDlg->close();
}

void tavinP::openColoredLayerDialog() {
    // Kept only once it is filled and shown: memory running short in the support grid's run
    // (the world coordinates, the engine's slicing) or in the rows of the plan leaves no
    // panel, and the command ends with its message. The panel's widgets are the toolkit's.
    std::unique_ptr<ColoredLayerDialog> dialog = shortageend::throughToolkit(
        [this] { return std::make_unique<ColoredLayerDialog>(this, this); });
    try {
        shortagepoint::reached("colour table");
        if (!dialog->prepareLayers()) return;
    } catch (const std::bad_alloc&) {
        shortageend::throughToolkit([&] {
            dialog.reset();
            ui.viewer->update();
        });
        tellCommandOutOfMemory("the colour-by-layer table");
        return;
    }
    m_ColoredLayerDlg = dialog.get();
    shortageend::throughToolkit([&] {
        dialog->showLayers();
        dialog->show();
    });
    dialog.release();
}

void tavinP::showSelectCartridgeDlg() {
    if (!ui.btn_coloredLayer->isOn()) {
        if (m_SelectCartridgeDlg) {
            closeCartridgePanels();
            return;
        }
        deleteTransformDialog();
        auto* panel = new SelectCartridgeDialog(this, this);
        m_SelectCartridgeDlg = panel;
        panel->showPopup();
        return;
    }
    if (m_ColoredLayerDlg) {
        closeCartridgePanels();
        return;
    }
    deleteTransformDialog();
    openColoredLayerDialog();
}
