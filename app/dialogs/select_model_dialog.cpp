/*
 * Runs the printer-model choice from the constructor. The form is built and the signals connected
 * first. Then either the single usable folder is written to the "model" setting without showing
 * anything, or the combo box is filled and exec blocks until the dialog ends. machineChanged
 * drives OK's enabled state; OK writes the current text, and Cancel sets cancelled before
 * rejecting. Closing any other way leaves both "model" and cancelled unchanged.
 */
#include "app/dialogs/select_model_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "app/mainwindow/tavinp.h"
#include "app/printer_model_folders.h"

namespace {

QFont arialFont(int pointSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    // A size of 0 or less keeps the font's default point size, which is what the combo box asks
    // for.
    if (pointSize > 0) font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace

SelectModelDialog::SelectModelDialog(QWidget* parent) : QDialog(parent) {
    buildForm();
    setModal(true);
    makeFrameless(this);

    connect(btn_OK, &QPushButton::clicked, this, &SelectModelDialog::clickedOK);
    connect(btn_Cancel, &QPushButton::clicked, this, &SelectModelDialog::clickedCancel);
    // This is connected before any items are added, so the additions below already pass through
    // machineChanged.
    connect(comboBox_machineList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SelectModelDialog::machineChanged);

    // A folder without its machine description is no model to pick: taking it would end the
    // start without a model.
    const QStringList folders = listUsablePrinterModelFolders();
    if (folders.size() == 1) {
        tavinP::writeSetting(QStringLiteral("model"), folders.front());
        // On this path the dialog is never shown and cancelled stays false.
        return;
    }
    // The leading empty item is a pick with no model. With no usable folders it is the only item,
    // so OK can never be enabled.
    comboBox_machineList->addItem(QString());
    comboBox_machineList->addItems(folders);
    // Index -1 shows no selection. itemText(-1) is empty, so machineChanged keeps OK off, and the
    // explicit disable below sets the same state.
    comboBox_machineList->setCurrentIndex(-1);
    btn_OK->setEnabled(false);
    exec();
}

SelectModelDialog::~SelectModelDialog() = default;

void SelectModelDialog::buildForm() {
    setObjectName(QStringLiteral("SelectModelDialog"));
    setWindowTitle(QStringLiteral("SelectModelDialog"));
    resize(219, 131);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setStyleSheet(
        QStringLiteral("QFrame{background-color: rgb(224,224,224);\nborder-width: 1px;\n"
                       "border-color: rgb(0, 0, 0);}\n"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);

    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(6);
    layout->setContentsMargins(15, 15, 15, 15);

    auto* label = new QLabel(tr("Select your printer model."), frame);
    label->setObjectName(QStringLiteral("label"));
    label->setFont(arialFont(11, true));
    layout->addWidget(label);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    comboBox_machineList = new QComboBox(frame);
    comboBox_machineList->setObjectName(QStringLiteral("comboBox_machineList"));
    comboBox_machineList->setFont(arialFont(0, false));
    layout->addWidget(comboBox_machineList);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btn_OK = new QPushButton(tr("OK"), frame);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->setMinimumSize(70, 22);
    btn_OK->setFont(arialFont(10, true));
    btn_OK->setCursor(Qt::PointingHandCursor);
    btn_OK->setDefault(true);
    buttons->addWidget(btn_OK);
    btn_Cancel = new QPushButton(tr("Cancel"), frame);
    btn_Cancel->setObjectName(QStringLiteral("btn_Cancel"));
    btn_Cancel->setMinimumSize(70, 22);
    btn_Cancel->setFont(arialFont(10, false));
    buttons->addWidget(btn_Cancel);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(buttons);
}

void SelectModelDialog::clickedOK() {
    // OK is enabled only while the current item has text, so the stored model is one of the listed
    // folders.
    tavinP::writeSetting(QStringLiteral("model"), comboBox_machineList->currentText());
    accept();
}

void SelectModelDialog::clickedCancel() {
    cancelled = true;
    reject();
}

void SelectModelDialog::machineChanged(int index) {
    btn_OK->setEnabled(!comboBox_machineList->itemText(index).isEmpty());
}

void SelectModelDialog::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void SelectModelDialog::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }
