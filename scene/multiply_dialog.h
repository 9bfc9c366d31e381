#pragma once

// The copy dialog: asks for the number of copies of the selected model and hands that number
// to the window's copy command, which makes and places the copies. The window runs it modally
// once per request. GUI thread only.

#include <QDialog>
#include <functional>

#include "widgets/frameless_dialog.h"

class QLabel;
class QMouseEvent;
class QPushButton;
class QShowEvent;
class QSpinBox;

class MultiplyDialog : public QDialog {
    Q_OBJECT

public:
    // copy receives the count; it is the window's copy command.
    MultiplyDialog(QWidget* parent, std::function<void(int)> copy);

    QLabel* label_3 = nullptr;
    QPushButton* buttonClose = nullptr;
    QLabel* label_2 = nullptr;
    QSpinBox* spinBox_num = nullptr;
    QPushButton* pushButton_ok = nullptr;
    QPushButton* pushButton_cancel = nullptr;

public slots:
    // Hides the dialog, hands the count to the copy command, then closes the dialog.
    void OnOK();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::function<void(int)> copySelected;
    FramelessDrag drag;
};
