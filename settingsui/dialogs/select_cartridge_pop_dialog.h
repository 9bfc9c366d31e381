#pragma once

// The cartridge chooser of the profile import and export commands: one item per cartridge of
// the current printer ("Cartridge (k)", k from 1) and, when exporting, "All Cartridge" last,
// whose index equals the cartridge count. OK hides the dialog, hands the chosen index to the
// main window's import or export command (found by casting the parent to ProfileDialogHost)
// and then closes it; Cancel and the close button close it without a call. Modal, deleted
// when closed. GUI thread only.

#include <QDialog>

#include "widgets/frameless_dialog.h"

class ProfileDialogHost;
class QComboBox;
class QLabel;
class QPushButton;

class SelectCartridgePopDialog : public QDialog {
    Q_OBJECT

public:
    // mode: 0 import, 1 export.
    SelectCartridgePopDialog(QWidget* parent, int mode);

public slots:
    void clickOk();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildForm();

    ProfileDialogHost* mainWindow = nullptr;
    int chooserMode = 0;
    FramelessDrag drag;
    QLabel* label_title = nullptr;
    QComboBox* comboBox_cartridge_selection = nullptr;
    QPushButton* pushButton_ok = nullptr;
    QPushButton* pushButton_cancel = nullptr;
};
