/*
 * Builds and runs the cartridge chooser used by the profile import and export commands. The
 * constructor reads the cartridge count from CartridgeStatus, fills the combo and wires OK to
 * clickOk. buildForm lays out the header, the combo in a flat group box and the two buttons, and
 * wires Cancel to close. clickOk passes the combo's current index straight to the host, so when
 * exporting the host must read an index equal to the count as all cartridges. Dragging goes
 * through the FramelessDrag member, and every show centres the dialog on its parent.
 */
#include "settingsui/dialogs/select_cartridge_pop_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "profiles/cartridge_status.h"
#include "settingsui/dialogs/dialog_chrome.h"
#include "settingsui/profile_dialog_host.h"

SelectCartridgePopDialog::SelectCartridgePopDialog(QWidget* parent, int mode)
    : QDialog(parent), mainWindow(dynamic_cast<ProfileDialogHost*>(parent)), chooserMode(mode) {
    buildForm();
    makeFrameless(this);
    setWindowFlag(Qt::SubWindow);
    setAttribute(Qt::WA_DeleteOnClose);
    comboBox_cartridge_selection->setFont(QFont(QStringLiteral("Arial"), 9));

    label_title->setText(chooserMode == 0 ? tr("Import Profile") : tr("Export Profile"));
    // Item k sits at combo index k−1, so the index handed on is zero-based. With two cartridges,
    // export offers indices 0, 1 and 2, and 2 means all of them.
    const int count = CartridgeStatus::getCartridgeCount();
    for (int k = 1; k <= count; ++k)
        comboBox_cartridge_selection->addItem(tr("Cartridge") + QStringLiteral(" (%1)").arg(k));
    if (chooserMode == 1) comboBox_cartridge_selection->addItem(tr("All Cartridge"));

    connect(pushButton_ok, &QPushButton::clicked, this, &SelectCartridgePopDialog::clickOk);
}

void SelectCartridgePopDialog::buildForm() {
    setObjectName(QStringLiteral("SelectCartridgePopDialog"));
    // A fixed starting size for the frameless form; the layouts fill it.
    resize(255, 138);
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    label_title = addDialogHeader(this, frameLayout, "label_title", QString(), "pushButton");

    QFrame* body = makeDialogBody(frame, "body");
    frameLayout->addWidget(body);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(9, 4, 9, 8);
    bodyLayout->setSpacing(4);
    auto* groupBox = new QGroupBox(tr("Select Cartridge"), body);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setFlat(true);
    auto* groupLayout = new QVBoxLayout(groupBox);
    groupLayout->setContentsMargins(0, 4, 0, 4);
    comboBox_cartridge_selection = new QComboBox(groupBox);
    comboBox_cartridge_selection->setObjectName(QStringLiteral("comboBox_cartridge_selection"));
    groupLayout->addWidget(comboBox_cartridge_selection);
    bodyLayout->addWidget(groupBox);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    pushButton_ok = makeDialogButton(body, "pushButton_ok", tr("OK"));
    pushButton_cancel = makeDialogButton(body, "pushButton_cancel", tr("Cancel"));
    for (QPushButton* button : {pushButton_ok, pushButton_cancel}) {
        button->setFixedWidth(90);
        buttons->addWidget(button);
    }
    bodyLayout->addLayout(buttons);
    // Closing also deletes the dialog because of WA_DeleteOnClose, so no pointer to it may be
    // kept.
    connect(pushButton_cancel, &QPushButton::clicked, this, &QDialog::close);
}

void SelectCartridgePopDialog::clickOk() {
    // The command runs its own file dialog and messages; the chooser stays alive, hidden,
    // until it returns.
    hide();
    // Read after hide; the combo stays valid because the dialog is deleted only by the close
    // below.
    const int index = comboBox_cartridge_selection->currentIndex();
    if (mainWindow) {
        if (chooserMode == 0) {
            mainWindow->ImportProfile(index);
        } else {
            mainWindow->ExportProfile(index);
        }
    }
    close();
}

// Runs on every show, so the chooser reappears centred even after the user dragged it.
void SelectCartridgePopDialog::showEvent(QShowEvent*) { centerOnParent(this); }

void SelectCartridgePopDialog::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void SelectCartridgePopDialog::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }
