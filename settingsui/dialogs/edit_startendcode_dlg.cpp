/*
 * Edits the current machine profile's start and end G-code texts. buildForm lays out two
 * plain-text editors and the OK/Cancel/Apply row with the shared chrome, LoadSettingValue fills
 * the editors from currentMachineProfile, and SaveSettingValue writes them back through
 * storedCode. Apply and OK both end in SaveSettingValue, while Cancel and the header's close
 * button only close. The whole modal run happens inside the constructor.
 */
#include "settingsui/dialogs/edit_startendcode_dlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "profiles/machine_profile.h"
#include "settingsui/dialogs/dialog_chrome.h"

namespace {

// Arial 9, bold for the labels and regular for the editors.
QFont arial9(bool bold) {
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(bold);
    return font;
}

}  // namespace

// Everything the dialog needs is built, connected and loaded before exec(), which blocks here
// until the dialog closes.
EditStartEndcodeDlg::EditStartEndcodeDlg(QWidget* parent) : QDialog(parent) {
    buildForm();
    makeFrameless(this);
    setWindowFlag(Qt::SubWindow);
    connect(pushButton_apply, &QPushButton::clicked, this, &EditStartEndcodeDlg::SaveSettingValue);
    connect(pushButton_ok, &QPushButton::clicked, this, &EditStartEndcodeDlg::accept);
    LoadSettingValue();
    exec();
}

EditStartEndcodeDlg::~EditStartEndcodeDlg() = default;

void EditStartEndcodeDlg::buildForm() {
    setObjectName(QStringLiteral("EditStartEndcodeDlg"));
    resize(485, 661);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Edit Start/End G-code"));
    setWindowIcon(QIcon(QStringLiteral("Resources/logo.png")));
    setStyleSheet(QStringLiteral("QPushButton { padding-right: 10px;  padding-left: 10px; }"));

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    addDialogHeader(this, outer, "label_9", tr("Start / End G-code"), "pushButton");

    QFrame* mainFrame = makeDialogBody(this, "mainFrame");
    outer->addWidget(mainFrame);
    auto* frameLayout = new QVBoxLayout(mainFrame);
    auto* texts = new QVBoxLayout();
    texts->setContentsMargins(9, 0, 9, 0);
    // Adds one label and its editor to the column and returns the editor, so the caller keeps the
    // pointer in its field.
    auto addText = [&](const char* labelName, const QString& title, const char* editName) {
        auto* label = new QLabel(title, mainFrame);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setFont(arial9(true));
        auto* edit = new QTextEdit(mainFrame);
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setFont(arial9(false));
        // Pasted text loses its formatting; only toPlainText is ever stored.
        edit->setAcceptRichText(false);
        edit->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        texts->addWidget(label);
        texts->addWidget(edit);
        return edit;
    };
    textEdit_startGcode = addText("label", tr("Start G-code"), "textEdit_startGcode");
    textEdit_endGcode = addText("label_2", tr("End G-code"), "textEdit_endGcode");
    frameLayout->addLayout(texts);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addStretch();
    pushButton_ok = makeDialogButton(mainFrame, "pushButton_ok", tr("OK"));
    pushButton_cancel = makeDialogButton(mainFrame, "pushButton_cancel", tr("Cancel"));
    pushButton_apply = makeDialogButton(mainFrame, "pushButton_apply", tr("Apply"));
    buttons->addWidget(pushButton_ok);
    buttons->addWidget(pushButton_cancel);
    buttons->addWidget(pushButton_apply);
    frameLayout->addLayout(buttons);
    // Cancel only closes, so text typed since the last Apply is not written to the profile.
    connect(pushButton_cancel, &QPushButton::clicked, this, &QDialog::close);
}

// Example: G28 becomes G28 plus a line break, a text already ending in a line break stays as it
// is, and an empty editor gives an empty block rather than a lone line break.
QByteArray EditStartEndcodeDlg::storedCode(const QString& text) {
    QByteArray code = text.toUtf8();
    if (!code.isEmpty() && !code.endsWith('\n')) code.append('\n');
    return code;
}

void EditStartEndcodeDlg::LoadSettingValue() {
    // The stored bytes are read as UTF-8, the same encoding storedCode writes.
    textEdit_startGcode->setPlainText(QString::fromUtf8(currentMachineProfile.startCode));
    textEdit_endGcode->setPlainText(QString::fromUtf8(currentMachineProfile.endCode));
}

void EditStartEndcodeDlg::SaveSettingValue() {
    currentMachineProfile.startCode = storedCode(textEdit_startGcode->toPlainText());
    currentMachineProfile.endCode = storedCode(textEdit_endGcode->toPlainText());
}

// Another name for SaveSettingValue.
void EditStartEndcodeDlg::UpdateData() { SaveSettingValue(); }

// Stores first, then closes; closing alone is what Cancel does.
void EditStartEndcodeDlg::accept() {
    SaveSettingValue();
    close();
}

// Presses and moves on the dialog's own area are handed to drag, together with this dialog for the
// move.
void EditStartEndcodeDlg::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void EditStartEndcodeDlg::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }
