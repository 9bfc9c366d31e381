/*
 * Builds a frameless copy dialog: a dark header holding a label and a close button, a spin box for
 * the count, and OK and Cancel. Only OnOK passes the count to the copy callback. It hides the
 * dialog first and closes it afterwards. Cancel and the header button close the dialog without
 * copying. Mouse presses and moves drag the dialog through FramelessDrag, and every show centres
 * it on its parent again.
 */
#include "scene/multiply_dialog.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

// copy may be empty; OnOK then closes without copying.
MultiplyDialog::MultiplyDialog(QWidget* parent, std::function<void(int)> copy)
    : QDialog(parent), copySelected(std::move(copy)) {
    setObjectName(QStringLiteral("MultiplyDialogClass"));
    setWindowTitle(QCoreApplication::translate("MultiplyDialogClass", "Multiply"));
    resize(261, 134);
    // The rules select widgets by object name, so each setObjectName below must keep its string
    // for the styling to apply.
    setStyleSheet(QStringLiteral(
        "#MultiplyDialogClass { background-color: rgb(245, 245, 245); border: 1px solid "
        "rgb(120, 120, 120); }"
        "#header { background-color: rgb(64, 64, 64); }"
        "#header QLabel { color: white; font-weight: bold; }"
        "#header QPushButton { border: none; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 8);

    // A fixed 28 px strip; the 24 px close button fits inside it.
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("header"));
    header->setFixedHeight(28);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(8, 0, 2, 0);
    label_3 = new QLabel(
        QCoreApplication::translate("MultiplyDialogClass", "Selected model will be copied."),
        header);
    label_3->setObjectName(QStringLiteral("label_3"));
    headerRow->addWidget(label_3);
    headerRow->addStretch(1);
    // The button has only an icon and no text.
    buttonClose = new QPushButton(header);
    buttonClose->setObjectName(QStringLiteral("buttonClose"));
    buttonClose->setIcon(QIcon(QStringLiteral(":/tavinP/Resources/cancel_white.png")));
    buttonClose->setFixedSize(24, 24);
    // Enter confirms the count: the close button, first in the focus chain, must never be
    // the button that Enter presses.
    buttonClose->setFocusPolicy(Qt::NoFocus);
    buttonClose->setAutoDefault(false);
    headerRow->addWidget(buttonClose);
    // No row can take the height the dialog has to spare, so the column spreads it around
    // every row, above the header too: held at the top, the header meets the top edge.
    column->addWidget(header, 0, Qt::AlignTop);

    auto* countRow = new QHBoxLayout();
    countRow->setContentsMargins(10, 4, 10, 0);
    label_2 =
        new QLabel(QCoreApplication::translate("MultiplyDialogClass", "Number of copies"), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    spinBox_num = new QSpinBox(this);
    spinBox_num->setObjectName(QStringLiteral("spinBox_num"));
    // No range is set, so QSpinBox's default range of 0 to 99 bounds the count that reaches the
    // copy command.
    spinBox_num->setValue(1);
    countRow->addWidget(label_2);
    countRow->addWidget(spinBox_num);
    column->addLayout(countRow);

    auto* buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(10, 0, 10, 0);
    pushButton_ok = new QPushButton(QCoreApplication::translate("MultiplyDialogClass", "OK"), this);
    pushButton_ok->setObjectName(QStringLiteral("pushButton_ok"));
    // As the default button, OK is what Enter presses, which the close button's settings above
    // protect.
    pushButton_ok->setDefault(true);
    pushButton_cancel =
        new QPushButton(QCoreApplication::translate("MultiplyDialogClass", "Cancel"), this);
    pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    buttonRow->addStretch(1);
    buttonRow->addWidget(pushButton_ok);
    buttonRow->addWidget(pushButton_cancel);
    column->addLayout(buttonRow);

    connect(pushButton_ok, &QPushButton::clicked, this, &MultiplyDialog::OnOK);
    // Cancel leaves through accept; no copy is made because only OnOK calls copySelected.
    connect(pushButton_cancel, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonClose, &QPushButton::clicked, this, &QDialog::close);
    makeFrameless(this);
}

void MultiplyDialog::OnOK() {
    // The dialog is off screen while the copy command makes and places the copies, and it closes
    // only after the command returns.
    hide();
    if (copySelected) copySelected(spinBox_num->value());
    close();
}

// The press gives FramelessDrag the starting point that the following moves need to shift the
// dialog.
void MultiplyDialog::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void MultiplyDialog::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

// The dialog is centred again on every show, not only the first one.
void MultiplyDialog::showEvent(QShowEvent*) { centerOnParent(this); }
