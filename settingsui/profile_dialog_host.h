#pragma once

// What the profile dialogs need of the main window, as one small interface of this library's
// own: the records the user edits (the per-cartridge profiles, the common profile and the
// engine settings built from them), the colour-by-layer switch, the cartridges a common record
// uses, and the window's reaction to changed profiles. The main window implements it; tests
// use a host widget over plain records. A dialog finds its host by casting its parent.
//
// GUI thread only. The records stay owned by the host; a dialog edits copies and writes them
// back only on OK or Apply.

#include <QString>
#include <QVector>
#include <vector>

#include "engine/config_settings.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

class ProfileDialogHost {
public:
    virtual ~ProfileDialogHost() = default;

    // The main window's per-cartridge profiles (one per machine cartridge), its common profile
    // and the engine settings built from both.
    virtual std::vector<SliceProfile>& hostProfileList() = 0;
    virtual SliceProfileForCommon& hostCommonProfile() = 0;
    virtual std::vector<ConfigSettings>& hostEngineSettings() = 0;

    // Whether the window's colour-by-layer switch (btn_coloredLayer) is on.
    virtual bool coloredLayerOn() const = 0;
    // The cartridges (indices from 0) that printing with this common record uses.
    virtual QVector<int> getUsedExtruderList(const SliceProfileForCommon& common) const = 0;
    // The window's reaction to profiles written back by a dialog; changed says whether the
    // user changed a value since the dialog opened or last saved (then a shown layer view is
    // sliced again).
    virtual void refreshAfterProfileChange(bool changed) = 0;

    // Whether the window's replication-print action (actionReplication_Print) is checked.
    virtual bool replicationPrintChecked() const = 0;
    // The easy-mode quality preset: "fast", "normal", "fine" or "silent".
    virtual QString hostEasyQuality() const = 0;
    virtual void setHostEasyQuality(const QString& quality) = 0;
    // The user settings store (the window's static readSetting and writeSetting): every key
    // reads and writes as text, a missing key reads empty.
    virtual QString hostReadSetting(const QString& key) const = 0;
    virtual void hostWriteSetting(const QString& key, const QString& value) = 0;
    // Switches to the printer model whose folder under "profile" is model; false, with nothing
    // changed, when the window refuses it. With loadMachineFile false the current machine
    // profile, already set by the caller, is kept.
    virtual bool setPrinterModel(const QString& model, bool loadMachineFile) = 0;
    // The import and export commands for the cartridge the chooser picked (from 0); for export,
    // the cartridge count means every cartridge. Each asks for the file and reports the result.
    virtual void ImportProfile(int profileSelectedIndex) = 0;
    virtual void ExportProfile(int profileSelectedIndex) = 0;
};
