#pragma once

// Creates a custom profile: the user names and describes it and picks its base, a profile of
// the profile list or a profile file chosen on disk ("Exported Profile"). OK copies the base
// file into the recent-profile folder as <name>.ini (never over an existing file), adds the
// entry to the user's profile list, closes and opens the custom profile editor on the copy.
// A copy whose entry cannot be added is removed again, so OK can be retried.
//
// The dialog is modal, frameless and deleted when it closes; the custom-profile list dialog
// opens it and reloads its list when it is destroyed. GUI thread only.

#include <QDialog>
#include <QString>
#include <QVector>

#include "profiles/profile_list_file.h"
#include "widgets/frameless_dialog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class NewCustomProfile : public QDialog {
    Q_OBJECT

public:
    explicit NewCustomProfile(QWidget* parent);

    // Longest name and description, in characters.
    static constexpr int kMaxNameLength = 30;
    static constexpr int kMaxDescriptionLength = 300;

    // Whether a file name in the recent-profile folder is one of the program's own files there
    // (the profile list and the working copies "recent_profile_setting_..."), in any case: no
    // custom profile may be stored or deleted under such a name.
    static bool isProgramFileName(const QString& fileName);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void saveNewProfile();
    // Checks the name field after every change; false when it had to change the text.
    bool setText(const QString& text);
    void setTextLength();
    void addPro_comboBox_currentIndexChanged(int index);

private:
    void buildForm();
    void fillBaseProfileCombo();
    // Asks for a profile file; false (and the combo back on its first item) when cancelled.
    bool selectImportFile();
    void trimTrailingSpaces();
    bool checkName();
    bool createProfileFile(const QString& basePath);
    bool addEntryToUserList();
    // The base profile's file for the combo's current item; empty when an entry names a
    // file outside its folder.
    QString basePath() const;
    void showMessage(const QString& message);

    QString name;
    QString description;
    QString fileLocation;
    QVector<ProfileListEntry> entries;
    QString importedFilePath;
    FramelessDrag drag;

    QLineEdit* addPro_lineEdit = nullptr;
    QPlainTextEdit* addPro_plainTextEdit = nullptr;
    QComboBox* addPro_comboBox = nullptr;
    QPushButton* addPro_OK = nullptr;
    QPushButton* addPro_cancel = nullptr;
};
