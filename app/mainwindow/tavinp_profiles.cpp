// The profile and support commands of the main window: the profile dialogs' openers, import,
// export and reset of the profiles, the window's reaction to changed profiles, and the support
// edit view's set-up, delete-all and reset-all. GUI thread only.

#include <QDebug>
#include <QFileInfo>
#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "base/shortage_end.h"
#include "profiles/profile_manager.h"
#include "settingsui/dialogs/adjusted_settings_notice.h"
#include "settingsui/dialogs/custom_profile_list.h"
#include "settingsui/dialogs/edit_startendcode_dlg.h"
#include "settingsui/dialogs/profile_setting_easymode_dlg.h"
#include "settingsui/dialogs/profile_setting_machine_dlg.h"
#include "settingsui/dialogs/profile_setting_multi_dlg.h"
#include "settingsui/dialogs/select_cartridge_pop_dialog.h"
#include "widgets/common_dialog.h"
#include "widgets/file_dialogs.h"

namespace {

void showResult(QWidget* parent, const QString& text) {
    commonDialog box(parent, text, 1, true, false, false, false, false, false);
}

void showAlert(QWidget* parent, const QString& text) {
    commonDialog box(parent, text, 2, true, false, false, false, false, false);
}

bool askYesNo(QWidget* parent, const QString& text) {
    commonDialog box(parent, text, 4, false, false, true, true, false, false);
    return box.yesClicked;
}

}  // namespace

// The profiles as they stood before an import or a reset that may run short of memory
// half-way, with the list of damaged printer-folder files that reading profiles keeps: put back
// by moving, which asks for no memory. Taking them is a copy, made before anything changes (the
// profiles are a few hundred settings).
class tavinP::ProfilesBefore {
public:
    void take(tavinP& window) {
        profiles_ = window.m_SliceProfiles;
        common_ = window.m_CommonProfile;
        engine_ = window.m_ConfigSettings;
        damaged_ = currentMachineProfile.damagedProfileFiles;
        taken_ = true;
    }
    // The command has changed the profiles for good.
    void drop() { taken_ = false; }
    void putBack(tavinP& window) {
        if (!taken_) return;
        window.m_SliceProfiles.swap(profiles_);
        std::swap(window.m_CommonProfile, common_);
        window.m_ConfigSettings.swap(engine_);
        currentMachineProfile.damagedProfileFiles.swap(damaged_);
        taken_ = false;
    }

private:
    std::vector<SliceProfile> profiles_;
    SliceProfileForCommon common_;
    std::vector<ConfigSettings> engine_;
    QStringList damaged_;
    bool taken_ = false;
};

namespace {

// The supports at the edit slider's layer, drawn again after the marks changed.
void rebuildSupportsAtSlider(tavinP& window) {
    ZELKfffProcessor& processor = window.m_Processor;
    if (processor.configs.empty()) return;
    const int z = window.ui.editSlider->value() * processor.configs[0].layerThickness;  // µm
    SupportGrid& grid = window.m_Scene.supportGrid;
    processor.supportEditLayer.buildAtHeight(&grid, z);
    window.ui.viewer->editSupportDisplay.build(grid, processor.supportEditLayer, z / 1000.0);
    window.ui.viewer->update();
}

}  // namespace

void tavinP::ViewProfileSettingMultiDlg() { (new ProfileSettingMultiDlg(this))->show(); }

void tavinP::ViewProfileSettingEasymodeDlg() { (new ProfileSettingEasymodeDlg(this))->show(); }

void tavinP::ViewProfileSettingMachineDlg() { (new ProfileSettingMachineDlg(this))->show(); }

void tavinP::ViewProfileSettingCustomProfileDlg() { (new CustomProfileList(this))->show(); }

void tavinP::ViewStartEndGcodeDlg() { EditStartEndcodeDlg editor(this); }

void tavinP::deleteProfileDialogs() {
    // The dialogs call back through ProfileDialogHost (the printer settings dialog even from
    // its destructor): they go while the window is whole.
    const QList<QDialog*> dialogs = findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly);
    for (QDialog* dialog : dialogs) {
        if (qobject_cast<ProfileSettingMultiDlg*>(dialog) ||
            qobject_cast<ProfileSettingEasymodeDlg*>(dialog) ||
            qobject_cast<ProfileSettingMachineDlg*>(dialog) ||
            qobject_cast<SelectCartridgePopDialog*>(dialog))
            delete dialog;
    }
}

void tavinP::ExportProfile() { (new SelectCartridgePopDialog(this, 1))->show(); }

void tavinP::ImportProfile() { (new SelectCartridgePopDialog(this, 0))->show(); }

void tavinP::ExportProfile(int profileSelectedIndex) {
    try {
        exportProfileCommand(profileSelectedIndex);
    } catch (const std::bad_alloc&) {
        // The file being written has gone with its owner; the profiles are only read.
        tellCommandOutOfMemory("Export profile");
    }
}

void tavinP::exportProfileCommand(int profileSelectedIndex) {
    QString path = FileDialogs::getSaveFileName(this, tr("Export profile"), QString(),
                                                tr("Profile Information File (*.ini)"));
    if (path.isEmpty()) return;
    // A name typed without an ending gets the profile ending that the filter promises. The
    // save dialog asked about the name as typed, not about the completed one.
    const bool completed = QFileInfo(path).suffix().isEmpty();
    if (completed)
        path += path.endsWith(QLatin1Char('.')) ? QStringLiteral("ini") : QStringLiteral(".ini");
    const int count = static_cast<int>(m_SliceProfiles.size());
    // Every cartridge goes to files beside the chosen one, which the save dialog did not ask
    // about.
    if (count > 1 && profileSelectedIndex == count) {
        bool exists = false;
        for (const QString& file : ProfileManager::exportAllPaths(path, count))
            exists = exists || QFileInfo::exists(file);
        if (exists && !askYesNo(this, tr("MainMsg_Warning_ReplaceExportedProfiles"))) return;
    } else if (completed && QFileInfo::exists(path) &&
               !askYesNo(this, tr("MainMsg_Warning_ReplaceExportedProfiles"))) {
        return;
    }
    if (ProfileManager(&m_SliceProfiles, &m_CommonProfile, &m_ConfigSettings)
            .exportProfile(path, profileSelectedIndex)) {
        showResult(this, tr("MainMsgO"));
    } else {
        showAlert(this, tr("MainMsg_Warning_ExportProfileFailed"));
    }
}

void tavinP::ImportProfile(int profileSelectedIndex) {
    qDebug() << "profileSelectedIndex : " << profileSelectedIndex;
    const QString path = FileDialogs::getOpenFileName(this, tr("Import profile"), QString(),
                                                      tr("Profile Information File (*.ini)"));
    if (path.isEmpty()) return;
    ProfilesBefore before;
    AdjustedSettings adjusted;
    bool imported = false;
    try {
        before.take(*this);
        imported = ProfileManager(&m_SliceProfiles, &m_CommonProfile, &m_ConfigSettings)
                       .importProfile(path, profileSelectedIndex, &adjusted);
        // The engine settings follow the imported profiles before these are kept.
        if (imported) refreshEngineSettings();
        before.drop();
    } catch (const std::bad_alloc&) {
        before.putBack(*this);
        tellCommandOutOfMemory("Import profile");
        return;
    }
    if (!imported) {
        showAlert(this, tr("MainMsg_Warning_NotSupportedProfile"));
        return;
    }
    // Values outside the program's limits were brought within them: the user learns which,
    // from what to what, at every import (it is the user's own choice of file each time).
    shortageend::throughToolkit([&] {
        AdjustedSettingsNotice::show(this, tr("MainMsg_Warning_ProfileValuesAdjusted"), adjusted);
    });
    if (!refreshAfterChangedProfiles("Import profile")) return;
    showResult(this, tr("MainMsgN"));
}

void tavinP::ResetProfile() {
    if (!askYesNo(this, tr("MainMsgM"))) return;
    ProfilesBefore before;
    AdjustedSettings adjusted;
    bool reset = false;
    try {
        before.take(*this);
        ProfileManager profiles(&m_SliceProfiles, &m_CommonProfile, &m_ConfigSettings);
        // A reset that stopped part-way may have changed some cartridges already: they stand.
        reset = profiles.resetProfiles();
        refreshEngineSettings();
        adjusted = profiles.adjustments();
        before.drop();
    } catch (const std::bad_alloc&) {
        before.putBack(*this);
        tellCommandOutOfMemory("Reset profile");
        return;
    }
    shortageend::throughToolkit([&] { AdjustedSettingsNotice::tell(this, adjusted); });
    if (!refreshAfterChangedProfiles("Reset profile")) return;
    if (reset) {
        showResult(this, tr("MainMsgC"));
    } else {
        showAlert(this, tr("MainMsg_Warning_ResetProfileFailed"));
    }
}

bool tavinP::refreshAfterChangedProfiles(const char* command) {
    try {
        refreshAfterProfileChange(true);
        return true;
    } catch (const std::bad_alloc&) {
        // The new profiles stand, with the engine settings made from them: the next run or
        // view builds from them.
        tellCommandOutOfMemory(command);
        return false;
    }
}

void tavinP::refreshAfterProfileChange(bool reslice) {
    // The range checks below read the margins from the engine settings: they follow the
    // profiles now in force (support, raft, skirt and the tower may have been turned on).
    refreshEngineSettings();
    shortageend::throughToolkit([this] { ui.printingMode->setText(getCurrentMode()); });
    Viewer* view = ui.viewer;
    if (ui.normalViewer->isChecked() && !ui.btn_coloredLayer->isOn()) {
        if (m_Scene.count() > 0 && view->getSelectedVolume()) {
            view->checkVolumeInRange(view->getSelectedVolume());
            shortageend::throughToolkit([view] { view->update(); });
        }
        return;
    }
    if (ui.layerViewer->isChecked()) {
        bool sliced = true;
        if (reslice) {
            view->checkVolumeInRange(view->getSelectedVolume());
            sliced = Slice();
        }
        // The warnings of the last run come again; a run that failed or was cancelled has
        // none to give.
        if (sliced) {
            if (m_Processor.raftWarning) showAlert(this, tr("MainMsg_SlicingRaftPathWarning"));
            showSlicingNotices();
        }
    } else if (ui.editViewer->isChecked()) {
        EditSupport();
    }
    view->checkVolumeInRange(view->getSelectedVolume());
}

bool tavinP::EditSupport() {
    if (m_Scene.count() == 0) return false;
    if (!prepareSupportGrid()) return false;
    if (m_Processor.configs.empty()) return false;
    const int thickness = m_Processor.configs[0].layerThickness;  // µm
    // A layer height of 0 (a broken profile) gives no layers to edit.
    if (thickness <= 0) return false;
    const int layers = std::max(0, m_Scene.maxCorner.z / thickness);
    const int z = static_cast<int>(static_cast<long long>(thickness) * layers / 2);  // µm
    SupportGrid& grid = m_Scene.supportGrid;
    m_Processor.supportEditLayer.buildAtHeight(&grid, z);
    ui.viewer->editSupportDisplay.build(grid, m_Processor.supportEditLayer, z / 1000.0);
    ui.viewer->setPreviewOffset();
    shortageend::throughToolkit([this, layers] {
        ui.editSlider->setMinimum(0);
        ui.editSlider->setMaximum(layers);
        ui.editSlider->setValue(layers / 2);
        ui.viewer->update();
    });
    return true;
}

void tavinP::DeleteAllSupports() {
    m_Processor.supportEditLayer.clearSupportMarks();
    rebuildSupportsAtSlider(*this);
}

void tavinP::ResetAllSupports() {
    m_Processor.supportEditLayer.markSupportByAngle(m_CommonProfile.support_placement.value);
    rebuildSupportsAtSlider(*this);
}
