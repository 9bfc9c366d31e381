#pragma once

// The first-start printer-model chooser. The whole choice happens inside the constructor:
// with exactly one usable printer-model folder (listUsablePrinterModelFolders) that folder is
// stored as "model" without showing anything; otherwise the user picks one of them in a modal,
// frameless dialog. OK stores the pick as "model"; Cancel sets `cancelled`, which the main
// window reads after construction.

#include <QDialog>

#include "widgets/frameless_dialog.h"

class QComboBox;
class QMouseEvent;
class QPushButton;

class SelectModelDialog : public QDialog {
    Q_OBJECT

public:
    explicit SelectModelDialog(QWidget* parent);
    ~SelectModelDialog() override;

    bool cancelled = false;

public slots:
    void clickedOK();
    void clickedCancel();
    // OK is enabled exactly when the item at index has a name.
    void machineChanged(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildForm();

    FramelessDrag drag;
    QComboBox* comboBox_machineList = nullptr;
    QPushButton* btn_OK = nullptr;
    QPushButton* btn_Cancel = nullptr;
};
