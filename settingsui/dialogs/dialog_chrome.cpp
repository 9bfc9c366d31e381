/*
 * Builds the pieces the small settings dialogs share: a dark title strip with a close button, a
 * light body frame whose style sheet also styles every push button inside it, and bold Arial
 * buttons for the bottom row. The header is added to the given layout at once, while the body and
 * buttons are only created and parented, and the caller places them in its own layouts. Every
 * widget made here hangs under the dialog or the given parent and is destroyed with it.
 */
#include "settingsui/dialogs/dialog_chrome.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// %1 is the body frame's object name. A button's text keeps three pixels from each rounded
// end: the button grows with its text, whatever font stands in for Arial.
const char kBodyStyle[] =
    "#%1{background-color: rgb(224,224,224);}\n\nQPushButton:hover \n{ \nbackground-color: "
    "grey;\n}\n\nQPushButton:disabled\n{\nbackground-color: rgb(160,160,160);\ncolor: rgb(200, "
    "200, 200);\nborder-radius: 5px;\n}\n\nQPushButton\n{ \nbackground-color: rgb(100,100,100);\n"
    "color: rgb(255, 255, 255);\nborder-radius: 5px;\npadding-left: 3px;\npadding-right: "
    "3px;\n}\n\n"
    "QPushButton:pressed \n{\n"
    "background-color: rgb(85,85,85);\ncolor: rgb(200, 200, 200);\nborder-style: inset;\n"
    "border-color: rgb(70,70,70);\nborder-width: 1px\n}";

}  // namespace

// Returns the title label so the caller can change the title later; the label and close button are
// children of the header frame, which is a child of the dialog.
QLabel* addDialogHeader(QDialog* dialog, QBoxLayout* layout, const char* titleName,
                        const QString& title, const char* closeName) {
    auto* header = new QFrame(dialog);
    header->setObjectName(QStringLiteral("header"));
    header->setMinimumHeight(28);
    header->setStyleSheet(QStringLiteral("QFrame{background-color: rgb(60, 60, 60);}"));
    header->setFrameShape(QFrame::Box);
    header->setFrameShadow(QFrame::Plain);
    header->setLineWidth(0);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);

    auto* label = new QLabel(title, header);
    label->setObjectName(QString::fromLatin1(titleName));
    QFont titleFont(QStringLiteral("Arial"), 10);
    titleFont.setBold(true);
    label->setFont(titleFont);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    label->setIndent(4);

    auto* closeButton = new QPushButton(header);
    closeButton->setObjectName(QString::fromLatin1(closeName));
    closeButton->setMaximumSize(30, 30);
    closeButton->setCursor(Qt::PointingHandCursor);
    // With no focus and no auto-default, the close button never takes keyboard focus and Return
    // never triggers it, so Return keeps going to the dialog's own default button.
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setFlat(true);
    closeButton->setAutoDefault(false);
    closeButton->setIcon(QIcon(QStringLiteral(":/tavinP/Resources/cancel_white.png")));
    closeButton->setIconSize(QSize(12, 12));
    // Only QDialog::close runs, not accept, so a dialog whose accept stores its values closes from
    // here without storing.
    QObject::connect(closeButton, &QPushButton::clicked, dialog, &QDialog::close);

    headerLayout->addWidget(label);
    headerLayout->addWidget(closeButton);
    layout->addWidget(header);
    return label;
}

QFrame* makeDialogBody(QWidget* parent, const char* name) {
    auto* body = new QFrame(parent);
    body->setObjectName(QString::fromLatin1(name));
    body->setFrameShape(QFrame::StyledPanel);
    body->setFrameShadow(QFrame::Plain);
    // The rules start with an id selector on the frame's own object name, so its grey background
    // does not spread to child frames; the QPushButton rules have no such limit and reach every
    // button below the frame.
    body->setStyleSheet(QString::fromLatin1(kBodyStyle).arg(QString::fromLatin1(name)));
    return body;
}

QPushButton* makeDialogButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(90, 28);
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    button->setFont(font);
    // A focused button does not become the Return target; a dialog that wants one calls setDefault
    // itself.
    button->setAutoDefault(false);
    return button;
}
