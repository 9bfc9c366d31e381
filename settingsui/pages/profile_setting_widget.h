#pragma once

// The per-cartridge settings page: one cartridge's print settings in seven tabs, shown together
// with the few settings that every cartridge shares (layer height, bed temperature, first layer,
// combing, bed lowering at tool changes, the wipe tower and the mesh repair switches, marked
// with the link image). It shows a cartridge profile and the common record, reads the edits
// back into records the caller names, keeps dependent controls enabled or disabled and warns
// about doubtful values when the user leaves a box.
//
// The page never shows a message box or writes a file: warnings leave it already translated
// through warningMessage, and the dialog that holds it (the advanced profile dialog or the
// custom profile editor) owns every record it works on. Records hold degrees Celsius; the
// temperature boxes convert for display. GUI thread only.

#include <QString>
#include <QVector>
#include <QWidget>
#include <memory>

#include "profiles/profile_list_file.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

namespace Ui {
class ProfileSettingWidget;
}

class ProfileSettingWidget : public QWidget {
    Q_OBJECT

public:
    explicit ProfileSettingWidget(QWidget* parent = nullptr);
    ~ProfileSettingWidget() override;

    // Refills the profile-name combo with the names of the entries, in order. Filling it
    // only records the name shown; it never asks the owner to load a profile.
    void setProfileNameList(const QVector<ProfileListEntry>& entries);
    // The profile-name combo holds exactly this name, selected.
    void setProfileName(const QString& name);

    // Attaches the working records (owned by the caller, used by the wipe-tower check and the
    // common slots), shows them and from then on reports every change to the Apply button.
    // Call once per page.
    void initUIValue(SliceProfile* profile, SliceProfileForCommon* common, bool colorLayerMode);

    // The profile name, the material and the 42 settings of the cartridge, with their ranges.
    void setUIValue(const SliceProfile& profile);
    // The 21 shared settings. Without a heated bed the bed shows 0 °C; the inner wipe-tower
    // cartridge is always the other one of the outer.
    void setCommonUIValue(SliceProfileForCommon common);
    // The stored values that changes are marked against.
    void setOriginalValue(const SliceProfile& profile);
    void setCommonOriginalValue(const SliceProfileForCommon& common);

    // Reads the page back into records. A profile-name combo on "Unknown Profile" and a
    // material the printer does not list leave their texts as they were.
    void getUIValue(SliceProfile* profile) const;
    void getCommonUIValue(SliceProfileForCommon* common) const;
    // getCommonUIValue into the attached common record.
    void storeCommonUIValue();

    // Whether the wipe tower's base and inner sizes leave room for its walls around the outer
    // size, with the wall line width of the attached profile as stored. Sets wipeTowerWarning
    // and wipeTowerWarningText.
    bool checkWipeTowerSize();

    // Frames every tab page in a cartridge's colour, given as "red,green,blue".
    void setTabBorderColor(const QString& rgb);

    // The last wipe-tower check failed, with its translated message; false and empty after a
    // passed check.
    bool wipeTowerWarning = false;
    QString wipeTowerWarningText;

    // The form. Owners read its widgets (they disable the material or the profile-name combo
    // and show or hide Edit and Reset).
    const std::unique_ptr<Ui::ProfileSettingWidget> ui;

signals:
    void enableApplyButton(bool enabled);
    void warningMessage(const QString& message);
    // The user picked another stored profile by name; the owner loads it.
    void comboBox_profileNameList_change_sig(int idx);
    // Every index change of the profile-name combo, programmatic ones included.
    void comboBox_profileNameList_change_forUI(int idx);
    void pushButton_edit_clicked_sig();
    void pushButton_reset_clicked_sig();

public slots:
    // Shows the attached common record's bed temperature and first-layer line width, which the
    // common page gathers from the adhesion cartridge, as their own originals.
    void setRaftValue();
    // Shows the attached common record's shared settings again; originals stay.
    void setCommonValue();

protected:
    // A press or drag on the page goes on to the frameless dialog around it, which moves.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void setEnabledApplyButton();
    void checkMessage();
    void comboBox_profileNameList_currentIndexChanged(int idx);
    void checkBox_wipetower_enable_toggled(bool check);
    void comboBox_wipetower_cartridgeIndex_currentIndexChanged(int idx);
    void checkBox_standby_temperature_enabled_toggled(bool check);
    void checkBox_preheat_enabled_toggled(bool check);
    void pushButton_reset_clicked();

private:
    void setStartingState();
    void setLinkedLabels();
    void connectWidgets();
    void setTemperatureLabels();
    bool nozzleTemperatureOutOfRange(double shown) const;

    bool colorLayerMode = false;
    SliceProfile* profile = nullptr;
    SliceProfileForCommon* commonProfile = nullptr;
    // Set while the page fills its own widgets: no warnings, and a change of the profile-name
    // combo only records the name.
    bool isUpdatingUI = true;
    // The text of the last accepted item of the profile-name combo.
    QString currentProfileName;
};
