#pragma once

// The printer settings dialog: switches the printer model, sets whether the machine's centre is
// the origin and takes the e-mail recipients and check count that the G-code header carries.
// The build size, nozzle count and heated bed are shown read-only. A chosen model's machine
// file is read into a working copy; Apply and OK take it over into the current machine profile
// and, when the model changed, have the host switch to it. The recipients and the count are
// stored in the user settings when the dialog is destroyed, also after Cancel.
//
// The parent must implement ProfileDialogHost. Modal, frameless, deleted when it closes. GUI
// thread only.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "profiles/machine_profile.h"
#include "widgets/frameless_dialog.h"

class ProfileDialogHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class ProfileSettingMachineDlg : public QDialog {
    Q_OBJECT

public:
    explicit ProfileSettingMachineDlg(QWidget* parent);
    ~ProfileSettingMachineDlg() override;

    // The recipient list, tokens split at ';' with their leading blanks removed: a piece of only
    // blanks between two ';' gives an empty token; an empty rest, or one of only blanks, at the
    // end gives none. Trailing blanks stay.
    static QStringList splitByDelimiter(const QByteArray& text, char delimiter);
    // Whether one recipient is a plausible e-mail address.
    static bool isValidEmailAddress(const QString& address);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

public slots:
    void accept() override;
    bool UpdateData();
    void machineWarning(int state);
    void validateLineEdit();
    bool validateLineEdit(QLineEdit* lineEdit);
    bool validateEmailString();
    void comboBox_machineList_changed(int index);
    void SetEnabledApplyButton();
    void SetDisabledApplyButton();

private:
    void buildForm();
    void setUIValue();
    void connectChangeSignals();
    void showMachineValues(const MachineProfile& machine);
    void setEmailEnabled(bool enabled);
    void showMessage(const QString& message);

    ProfileDialogHost* mainWindow = nullptr;
    QString recipientAddress;
    int checkCount = 0;
    MachineProfile workingMachineProfile;
    // Whether the working copy holds a machine file that could be read; a model whose file
    // cannot be read is never taken over.
    bool workingMachineLoaded = true;
    FramelessDrag drag;
    bool settingsChanged = false;

    QComboBox* comboBox_machineList = nullptr;
    QLineEdit* lineEdit_extruder_count = nullptr;
    QLineEdit* lineEdit_machine_width = nullptr;
    QLineEdit* lineEdit_machine_depth = nullptr;
    QLineEdit* lineEdit_machine_height = nullptr;
    QLabel* label_6 = nullptr;
    QCheckBox* checkBox_has_heated_bed = nullptr;
    QCheckBox* checkBox_machine_center_is_zero = nullptr;
    QLabel* label_email_address = nullptr;
    QLineEdit* lineEdit_email_address = nullptr;
    QLabel* label_email_count = nullptr;
    QComboBox* comboBox_email_count = nullptr;
    QPushButton* pushButton_ok = nullptr;
    QPushButton* pushButton_cancel = nullptr;
    QPushButton* pushButton_apply = nullptr;
};
