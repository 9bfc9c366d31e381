#pragma once

// Edits one custom profile: a cartridge profile with the shared settings it carries, shown in
// the per-cartridge page above the common page. Save Profile and OK fold the shared settings
// back into the profile and write its file in the recent-profile folder; only a written file
// is reported to the receivers (edit_finished_sig, and edit_ok_sig after OK).
//
// loadCustomProfile edits the editor's own records, read from the file; loadFromRecords edits
// the caller's records in place (the advanced profile dialog's working records), which then
// also hold what the pages store while the user edits. The editor is modal, frameless, made
// without parent and deleted when it closes. GUI thread only.

#include <QDialog>
#include <QString>
#include <memory>

#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"
#include "widgets/frameless_dialog.h"

class ProfileSettingWidget;
class ProfileSettingWidgetCommon;
class QPushButton;
class UserEditWatch;

class CustomProfileEditor : public QDialog {
    Q_OBJECT

public:
    explicit CustomProfileEditor(QWidget* parent);
    ~CustomProfileEditor() override;

    // Reads the profile file (relative to the recent-profile folder), names it with the list
    // name and writes it back at once, then fills the pages. Values outside the program's
    // limits are held to them and the user is told (once the editor shows); the file is then
    // not written until the user saves. False, with a message and Save Profile and OK left
    // disabled, when the file cannot be read or its name leaves the folder.
    bool loadCustomProfile(const QString& fileLocation, const QString& name);
    // Edits the caller's records; op and oc are the values changes are marked against.
    bool loadFromRecords(const QString& fileLocation, const QString& name, SliceProfile* p,
                         SliceProfileForCommon* c, SliceProfile* op, SliceProfileForCommon* oc);

signals:
    void edit_finished_sig(SliceProfile* profile, SliceProfileForCommon* common);
    void edit_ok_sig(SliceProfile* profile, SliceProfileForCommon* common);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void showMessage(const QString& pMessage);
    void pushButton_ok_clicked();
    void pushButton_apply_clicked();

private:
    void buildForm();
    void fillPages(SliceProfile* p, SliceProfileForCommon* c, SliceProfile* op,
                   SliceProfileForCommon* oc);
    // Stores the pages into the records and writes the profile file; false (with a message)
    // when the file could not be written.
    bool saveProfile();

    QString fileLocation;
    std::unique_ptr<SliceProfile> ownProfile;
    std::unique_ptr<SliceProfileForCommon> ownCommonProfile;
    SliceProfile* profile = nullptr;
    SliceProfileForCommon* commonProfile = nullptr;
    bool loaded = false;
    FramelessDrag drag;

    ProfileSettingWidget* widget = nullptr;
    ProfileSettingWidgetCommon* widget_common = nullptr;
    QPushButton* pushButton_ok = nullptr;
    QPushButton* pushButton_cancel = nullptr;
    QPushButton* pushButton_saveProfile = nullptr;
    // The settings the user changed by hand since the pages were filled or last saved.
    UserEditWatch* userEdits = nullptr;
};
