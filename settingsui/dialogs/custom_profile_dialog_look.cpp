/*
 * Builds the shared frame of the custom-profile dialogs: a dark header with a bold white title and
 * a flat close button, above a grey panel that the caller fills. customProfileDialogButton makes
 * buttons in the same font. Those buttons take the panel's dark button style only when placed
 * inside the returned panel.
 */
#include "settingsui/dialogs/custom_profile_dialog_look.h"

#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Applied to the panel. The #frame rule matches it by object name, and the QPushButton rules style
// every button inside it.
const char kPanelStyle[] =
    "#frame{background-color: rgb(224,224,224);\nborder-width: 1px;\nborder-color: rgb(0, 0, "
    "0);}\n\nQPushButton:hover \n{ \nbackground-color: grey;\n}\n\nQPushButton:disabled\n{\n"
    "background-color: rgb(160,160,160);\ncolor: rgb(200, 200, 200);\nborder-radius: 5px;\n}\n\n"
    "QPushButton\n{ \nbackground-color: rgb(100,100,100);\ncolor: rgb(255, 255, 255);\n"
    "border-radius: 5px;\npadding-right: 10px;\npadding-left: 10px;\n}\n\nQPushButton:pressed \n"
    "{\nbackground-color: rgb(85,85,85);\ncolor: rgb(200, 200, 200);\nborder-style: inset;\n"
    "border-color: rgb(70,70,70);\nborder-width: 1px\n}";

QFont boldArial() {
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    return font;
}

}  // namespace

QFrame* buildCustomProfileDialogFrame(QDialog* dialog, const char* titleName, const QString& title,
                                      bool boxedHeader) {
    // No spacing and no margins, so the header and panel meet each other and the dialog's edges.
    auto* outer = new QVBoxLayout(dialog);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* header = new QFrame(dialog);
    header->setObjectName(QStringLiteral("header"));
    header->setMinimumHeight(28);
    header->setStyleSheet(QStringLiteral("QFrame{background-color: rgb(60, 60, 60);}"));
    if (boxedHeader) {
        header->setFrameShape(QFrame::Box);
        header->setFrameShadow(QFrame::Plain);
    }
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title, header);
    // The caller chooses the title label's object name, so each dialog can find its own label.
    label->setObjectName(QString::fromLatin1(titleName));
    label->setFont(boldArial());
    label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    label->setIndent(4);
    auto* closeButton = new QPushButton(header);
    closeButton->setObjectName(QStringLiteral("pushButton"));
    closeButton->setMaximumSize(30, 30);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setFlat(true);
    closeButton->setAutoDefault(false);
    closeButton->setIcon(QIcon(QStringLiteral(":/tavinP/Resources/cancel_white.png")));
    closeButton->setIconSize(QSize(12, 12));
    // The close button ends the dialog through QDialog::close.
    QObject::connect(closeButton, &QPushButton::clicked, dialog, &QDialog::close);
    headerLayout->addWidget(label);
    headerLayout->addWidget(closeButton);
    outer->addWidget(header);

    auto* frame = new QFrame(dialog);
    // The stylesheet's #frame rule selects the panel by this name, so the two must stay in step.
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    frame->setStyleSheet(QString::fromLatin1(kPanelStyle));
    outer->addWidget(frame);
    return frame;
}

QPushButton* customProfileDialogButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Every button made here has the same least size and font, so rows of them line up.
    button->setMinimumSize(90, 28);
    button->setFont(boldArial());
    return button;
}
