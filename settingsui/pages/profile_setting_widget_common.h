#pragma once

// The common settings page: support and bed adhesion (skirt, brim, raft), the settings that
// apply to the whole print. It shows the working common record and lets the user choose the
// cartridge whose profile supplies the support values and the one that supplies the adhesion
// values; the values are routed between those cartridges' profiles and the common record.
//
// The page never shows a message box or writes a file: it reports warnings and changes by its
// signals, and the dialog that holds it (the advanced profile dialog or the custom profile
// editor) owns every record it works on. GUI thread only.

#include <QVector>
#include <QWidget>
#include <memory>
#include <vector>

#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

namespace Ui {
class ProfileSettingWidgetCommon;
}

class ProfileSettingWidgetCommon : public QWidget {
    Q_OBJECT

public:
    explicit ProfileSettingWidgetCommon(QWidget* parent = nullptr);
    ~ProfileSettingWidgetCommon() override;

    // Attaches the dialog's working and original records and shows the working common record.
    void initUIValue(std::vector<SliceProfile>* profileList, SliceProfileForCommon* commonProfile,
                     std::vector<SliceProfile>* originalProfileList,
                     SliceProfileForCommon* originalCommonProfile, bool colorLayerMode,
                     QVector<int> usedCartridges);
    // The custom profile editor's variant: one profile (copied and owned by the page) and a
    // working common record, without original records.
    void initUIValueForEditor(SliceProfile profile, SliceProfileForCommon* commonProfile,
                              bool colorLayerMode, QVector<int> usedCartridges);

    void setUIValue(SliceProfileForCommon common);
    void setSupportUIValue(const SliceProfileForCommon& common);
    void setAdhesionUIValue(const SliceProfileForCommon& common);
    // The record's values become the original values of the 31 marked widgets.
    void setOriginalValue(SliceProfileForCommon common);
    void setSupportOriginalValue(const SliceProfileForCommon& common);
    void setAdhesionOriginalValue(const SliceProfileForCommon& common);

    // All 35 widgets into the working common record.
    void storeCommonUIValue();
    // The same into another record.
    void getCommonUIValue(SliceProfileForCommon* common) const;
    // The support widgets into the support cartridge's working profile and the adhesion
    // widgets into the adhesion cartridge's.
    void storeCartridgeUIValue();
    // The support values into the profile; the horizontal expansion goes into the working
    // common record only.
    void getSupportUIValue(SliceProfile& profile);
    // The 22 raft, skirt and brim values into the profile.
    void getAdhesionUIValue(SliceProfile& profile);

    void setSupportPlacement(int index);
    void setAdhesionType(int index);

    // After a cartridge's profile was replaced: gather and show again, working and original.
    void updateSupportValue(int cartridge);
    void updateAdhesionValue(int cartridge);
    void updateSharedValue();
    // Gather from the cartridge profiles into the working common record and show; -1 takes
    // the page's placement or type combo and its cartridge chooser.
    void updateSupportUIValue(int placement, int cartridge);
    void updateAdhesionUIValue(int adhesionType, int cartridge);
    void updateSharedUIValue();
    // The same from the original records into the original values.
    void updateSupportOriginalValue(int placement, int cartridge);
    void updateAdhesionOriginalValue(int adhesionType, int cartridge);
    void updateSharedOriginalValue();

    // The cartridges the print uses: those the caller gave, the adhesion cartridge when there
    // is adhesion and the support cartridge when there is support; ascending, no repeats.
    QVector<int> getUsedCartridgeList() const;

    void updateCartridgeComboState();

signals:
    void enableApplyButton(bool enabled);
    void warningMessage(const QString& message);
    void raftValueChanged();
    void commonValueChanged();
    void pushButton_reset_clicked_sig();

public slots:
    void setEnabledApplyButton();
    void checkMessage();
    void checkBox_raft_inset_toggled(bool check);
    void checkBox_support_interface_enabled_toggled(bool check);
    void comboBox_support_cart_index_currentIndexChanged(int index);
    void comboBox_adhesion_cart_index_currentIndexChanged(int index);
    void comboBox_platform_adhesion_currentIndexChanged(int idx = -1);
    void comboBox_support_currentIndexChanged(int idx = -1);
    void warningMessageBedAdhesionType(int index);
    void pushButton_reset_clicked();

private:
    void initCartridgeComboBox();
    void connectWidgets();
    void attachUsedCartridges(bool colorLayerMode, const QVector<int>& used);
    void showFirstValues();
    // The working profile a cartridge index routes to: an index that names no profile of the
    // list (the editor's single profile, a stray index in a record) means profile 0. Null only
    // while no profile is attached.
    SliceProfile* workingProfile(int cartridge) const;
    void setCartridgeChoosersVisible(bool support, bool adhesion);

    std::unique_ptr<Ui::ProfileSettingWidgetCommon> ui;

    std::vector<SliceProfile>* profileList = nullptr;
    SliceProfileForCommon* commonProfile = nullptr;
    std::vector<SliceProfile>* originalProfileList = nullptr;
    SliceProfileForCommon* originalCommonProfile = nullptr;
    bool colorLayerMode = false;
    QVector<int> usedCartridges;
    bool isUpdatingUI = true;
    int lastSupportCartridge = -1;
    int lastAdhesionCartridge = -1;
    // The editor variant's copy of its profile; profileList points at it.
    std::unique_ptr<std::vector<SliceProfile>> ownedProfileList;
};
