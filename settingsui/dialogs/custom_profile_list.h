#pragma once

// The user's custom profiles in a table of names and descriptions. Descriptions are edited in
// place and rows deleted on the in-memory user list; Apply and OK write the list (whole, or
// not at all) and only then delete the deleted profiles' files. Edit opens the custom profile
// editor, New the new-custom-profile dialog, after which the list is read again.
//
// Each row keeps the list element it was read from, so a row acts on its own entry however
// the user's file groups or annotates them. A list that cannot be read is reported on opening
// and never written over. The dialog is modal, frameless and deleted when it closes. GUI
// thread only.

#include <QDialog>
#include <QDomElement>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include "profiles/profile_list_file.h"
#include "widgets/frameless_dialog.h"

class NewCustomProfile;
class QPushButton;
class QTableWidget;

class CustomProfileList : public QDialog {
    Q_OBJECT

public:
    explicit CustomProfileList(QWidget* parent);
    ~CustomProfileList() override;

    // The description column; names are never editable.
    static constexpr int kDescriptionColumn = 1;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void ViewAddProfileList();
    // Writes the list, then deletes the queued files; false (with a message, nothing deleted)
    // when the list could not be written.
    bool saveProfileList();
    void listBtn_delete_clicked();
    void listBtn_edit_clicked();
    void listBtn_OK_clicked();
    void SetEnabledApplyButton(bool enabledApplyButton);
    bool onDataChanged(int row, int column);
    void resetProfileList();

private:
    void buildForm();
    // Reads the user list from disk; reports a list that cannot be read.
    void loadList();
    // The rows from the in-memory document: entries and the elements they were read from.
    void readRows();
    void fillTable();
    void deleteRows(const QList<int>& rows);
    void markFileForDeletion(int row);
    QList<int> selectedRows() const;
    void showMessage(const QString& message);

    ProfileListFile listFile;
    // Whether listFile's document holds the user list as read; only then is it written.
    bool listReadable = false;
    QVector<ProfileListEntry> entries;
    QVector<QDomElement> rowElements;
    QStringList pendingDeletions;
    bool fillingTable = false;
    QPointer<NewCustomProfile> newProfileDialog;
    FramelessDrag drag;

    QTableWidget* profile_list = nullptr;
    QPushButton* listBtn_new = nullptr;
    QPushButton* listBtn_edit = nullptr;
    QPushButton* listBtn_delete = nullptr;
    QPushButton* listBtn_OK = nullptr;
    QPushButton* listBtn_cancel = nullptr;
    QPushButton* listBtn_apply = nullptr;
};
