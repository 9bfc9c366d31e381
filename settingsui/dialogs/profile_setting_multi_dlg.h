#pragma once

// The advanced-mode profile editor: the printer's cartridges in a list, the chosen cartridge's
// settings page above the common page, stored profiles picked by name, the custom profile
// editor on a custom entry. The user edits copies of the host's records; OK and Apply write
// them back, rebuild the engine settings and let the host react; Cancel drops them. Every
// widget is marked while it differs from the stored profile its cartridge's name refers to.
//
// The parent must implement ProfileDialogHost. The dialog is modal, frameless and deleted when
// it closes; the pages and the custom profile editor point into its records and never outlive
// it. GUI thread only.

#include <QColor>
#include <QDialog>
#include <QVector>
#include <vector>

#include "profiles/profile_list_file.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"
#include "widgets/frameless_dialog.h"

class ProfileDialogHost;
class ProfileSettingWidget;
class ProfileSettingWidgetCommon;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class UserEditWatch;

class ProfileSettingMultiDlg : public QDialog {
    Q_OBJECT

public:
    explicit ProfileSettingMultiDlg(QWidget* parent);
    ~ProfileSettingMultiDlg() override;

    // The row and frame colour of a cartridge; the four colours repeat for more cartridges.
    static QColor cartridgeColor(int cartridge);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void accept() override;

private slots:
    void cancel();
    void apply();
    void comboBox_profileNameList_currentIndexChanged(int idx = -1);
    void updateCartridgeUIvalue(std::vector<SliceProfile>* profiles, int cartridge);
    void SaveSettingValue();
    void SetEnabledApplyButton(bool enabled);
    void listWidget_cartridge_list_currentRowChanged(int row);
    void comboBox_profileNameList_currentIndexChanged_forUI(int idx);
    void showMessage(const QString& pMessage);
    void showCustomProfileEditor();
    void resetOriginalValue(SliceProfile* sliceProfile, SliceProfileForCommon* sliceProfileCommon);
    void resetUIValue(SliceProfile* sliceProfile, SliceProfileForCommon* sliceProfileCommon);

private:
    void buildForm();
    void fillCartridgeList();
    // Read the files the cartridges' profile names stand for as the values changes are marked
    // against; the settings the reading held to the program's limits go to adjusted.
    void loadOriginalProfile(int cartridge, AdjustedSettings& adjusted);
    void loadOriginalProfiles(AdjustedSettings& adjusted);
    // Whether the wipe-tower check passes; shows its warning when not.
    bool wipeTowerSizeAccepted();
    QString entryFolder(const ProfileListEntry& entry) const;
    // A warning of the pages, shown unless OK or Apply is about to give the same one.
    void showPageWarning(const QString& text);

    bool enabledApplyButton = false;
    int currentCartridge = 0;
    int previousCartridge = -1;

    QFrame* frame_left = nullptr;
    QListWidget* listWidget_cartridge_list = nullptr;
    QLabel* label_cartridge_profile_setting = nullptr;
    ProfileSettingWidget* widget = nullptr;
    ProfileSettingWidgetCommon* widget_common = nullptr;
    QPushButton* pushButton_ok = nullptr;
    QPushButton* pushButton_cancel = nullptr;
    QPushButton* pushButton_apply = nullptr;

    ProfileDialogHost* mainWindow = nullptr;
    std::vector<SliceProfile>* mainProfileList = nullptr;
    std::vector<SliceProfile> profileList;
    SliceProfileForCommon* mainCommonProfile = nullptr;
    SliceProfileForCommon commonProfile;
    std::vector<SliceProfile> originalProfileList;
    SliceProfileForCommon originalCommonProfile;
    int selectedProfileIndex = -1;
    FramelessDrag drag;
    // The settings the user changed by hand on the pages since the last OK or Apply.
    UserEditWatch* userEdits = nullptr;
    QVector<ProfileListEntry> entries;
    // The first show centres the dialog and starts on cartridge 1; a later one (the window
    // restored after minimising) keeps where the user put it and the cartridge shown.
    bool shownBefore = false;
    // Why a wipe-tower size box last lost the focus.
    Qt::FocusReason wipeTowerBoxLeftBy = Qt::OtherFocusReason;
    // The wipe-tower size box in which Return or Enter was pressed last, while it keeps the
    // focus and no other key was pressed in it; null otherwise.
    const QObject* wipeTowerBoxEntered = nullptr;
};
