// The printer-model switch of the main window and what hangs on it: recent profiles and the
// colour-by-layer plan.

#include <QDir>

#include "app/mainwindow/tavinp.h"
#include "app/printer_model_folders.h"
#include "base/daily_log.h"
#include "profiles/app_globals.h"
#include "profiles/cartridge_status.h"
#include "profiles/profile_manager.h"
#include "settingsui/dialogs/adjusted_settings_notice.h"

namespace {

// The machine file of the model folder must name a cartridge count the engine can serve: a
// model without cartridges leaves the window without profiles to work on. A folder without a
// machine file is no printer model. A damaged file (one that cannot be read whole: a folder or
// a fifo in its place, no permission, a read error) leaves the built-in values, which serve the
// window while nothing is sliced.
bool isUsableMachine(const QString& model, bool loadMachineFile) {
    int count = currentMachineProfile.extruder_count.value;
    if (loadMachineFile) {
        MachineProfile machine;
        if (!loadMachineProfile(machineFilePath(model), machine) &&
            machine.damagedMachineFile.isEmpty())
            return false;
        count = machine.extruder_count.value;
    }
    return count >= 1 && count <= maxCartridgeCount();
}

}  // namespace

bool tavinP::setPrinterModel(const QString& model, bool loadMachineFile) {
    if (!isPrinterModelFolder(model)) {
        writeLog(QStringLiteral("Refused printer model : ") + model);
        return false;
    }
    if (!isUsableMachine(model, loadMachineFile)) {
        writeLog(QStringLiteral("Unusable printer model : ") + model);
        return false;
    }

    if (!m_Model.isEmpty()) saveRecentProfile(m_CartridgeCount);
    // The supports were computed for the old printer's settings.
    m_Scene.dirty = true;
    appGlobals.modelProfileFolder = QDir(printerModelRoot()).filePath(model) + QLatin1Char('/');
    appGlobals.recentProfileFolder =
        QDir(appGlobals.dataFolder).filePath(QStringLiteral("profile/") + model) + QLatin1Char('/');
    writeSetting(QStringLiteral("model"), model);
    m_EasyQuality = QStringLiteral("normal");
    writeSetting(QStringLiteral("EasyProp"), m_EasyQuality);
    ProfileManager profiles(&m_SliceProfiles, &m_CommonProfile, &m_ConfigSettings);
    profiles.loadAllProfiles(m_Mode, loadMachineFile);
    // The same model read whole after its damaged file: the window takes its cartridges anew.
    const bool afterDamage = m_ProfilesForDamagedMachine;
    m_ProfilesForDamagedMachine = !currentMachineProfile.damagedMachineFile.isEmpty();
    AdjustedSettingsNotice::tell(this, profiles.adjustments());
    if (model == m_Model && !afterDamage) return true;

    m_Model = model;
    m_CartridgeCount = currentMachineProfile.extruder_count.value;

    // Replication prints with two heads; the printer page shows the printer's camera.
    ui.actionReplication_Print->setEnabled(m_CartridgeCount >= 2);
    ui.actionReplication_Print->setChecked(false);
    updateCartridgeButton();
    ui.actionWeb_Browser->setEnabled(currentMachineProfile.has_web_camera);

    // Cartridges the new printer does not have: with one cartridge every colour row becomes a
    // pause, otherwise rows and model parts on a missing cartridge go to cartridge 0.
    for (CartridgeBand& row : m_ColoredLayerList) {
        if (m_CartridgeCount == 1) {
            row.second = -1;
        } else if (row.second >= m_CartridgeCount) {
            row.second = 0;
        }
    }
    for (zelkVolume* volume : m_Scene.models()) {
        for (MeshPart& part : volume->parts) {
            if (part.cartridgeIndex >= m_CartridgeCount) part.cartridgeIndex = 0;
        }
    }

    ui.printingMode->setText(getCurrentMode());
    CartridgeStatus::initCartridgeInfoForMachine();
    // Rows without cartridge information until a printer of this model is read; like the
    // printer's own rows they all start from cartridge number 0.
    deleteFilaInfo();
    for (int i = 0; i < m_CartridgeCount; ++i) {
        addFilaInfo(0, 0, QStringLiteral("230,240,50"), QStringLiteral("No Info."));
    }
    refreshAfterProfileChange(true);
    // The cartridge panels list the old printer's cartridges.
    closeCartridgePanels();

    // The bed of the new printer, seen from the start position.
    ui.viewer->setMachineSize();
    checkVolumesInRange();
    ui.viewer->ResetCamera();
    ui.viewer->update();
    return true;
}

void tavinP::saveRecentProfile(int cartridgeCount) {
    if (m_ProfilesForDamagedMachine) return;
    ProfileManager(&m_SliceProfiles, &m_CommonProfile, &m_ConfigSettings)
        .saveRecentProfiles(m_Mode, cartridgeCount);
}

void tavinP::resetColoredLayer() { m_ColoredLayerList = {{-10, 0}, {10000, 0}}; }
