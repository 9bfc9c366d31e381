/*
 * Builds the dark title strip the help dialogs share and returns pointers to its frame, title
 * label and close button. All three are children of parent, so Qt's object tree owns them and the
 * caller deletes nothing. The frame's row has zero margins and spacing, so the title sits flush
 * left and the button flush right.
 */
#include "app/dialogs/dialog_header.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

DialogHeader buildDialogHeader(QWidget* parent, const QString& title) {
    DialogHeader strip;
    strip.header = new QFrame(parent);
    strip.header->setObjectName(QStringLiteral("header"));
    strip.header->setStyleSheet(QStringLiteral("background-color: rgb(60, 60, 60);"));
    strip.header->setFrameShape(QFrame::Box);
    strip.header->setFrameShadow(QFrame::Plain);
    strip.header->setLineWidth(0);
    // The strip keeps the title's height; the dialog's body takes the rest.
    strip.header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(strip.header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    strip.title = new QLabel(title, strip.header);
    strip.title->setObjectName(QStringLiteral("label_3"));
    // The 30-pixel minimum matches the close button's 30 by 30 maximum, so the fixed-height strip
    // is at least 30 pixels tall.
    strip.title->setMinimumHeight(30);
    strip.title->setFont(QFont(QStringLiteral("굴림"), 10, QFont::Bold));
    strip.title->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    strip.title->setIndent(4);
    layout->addWidget(strip.title);

    strip.closeButton = new QPushButton(strip.header);
    strip.closeButton->setObjectName(QStringLiteral("buttonClose"));
    strip.closeButton->setMaximumSize(30, 30);
    strip.closeButton->setIcon(QIcon(QStringLiteral(":/tavinP/Resources/cancel_white.png")));
    strip.closeButton->setIconSize(QSize(12, 12));
    strip.closeButton->setFlat(true);
    // The button never takes keyboard focus and, with auto-default off, never becomes the dialog's
    // default, so pressing Enter in the dialog does not close it through this button.
    strip.closeButton->setFocusPolicy(Qt::NoFocus);
    strip.closeButton->setAutoDefault(false);
    strip.closeButton->setCursor(Qt::PointingHandCursor);
    layout->addWidget(strip.closeButton);
    return strip;
}
