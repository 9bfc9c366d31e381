/*
 * Builds the dark header strip of a printer dialog as a child of parent: a frame whose horizontal
 * layout holds the title label, a stretch and the flat close button, in that order, after which
 * the frame is appended to the caller's layout. The returned pointers let the caller connect the
 * close button and restyle the title; every widget has a Qt parent, so the caller deletes none of
 * them.
 */
#include "printers/printer_dialog_header.h"

#include <QBoxLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

PrinterDialogHeader addPrinterDialogHeader(QWidget* parent, QBoxLayout* layout,
                                           const QString& title, const QFont& font) {
    auto* header = new QFrame(parent);
    header->setObjectName(QStringLiteral("header"));
    header->setStyleSheet(QStringLiteral("background-color: rgb(60, 60, 60);"));
    auto* headerLayout = new QHBoxLayout(header);
    // Only a left margin: the close button sits flush against the right, top and bottom edges.
    headerLayout->setContentsMargins(9, 0, 0, 0);
    PrinterDialogHeader parts;
    parts.title = new QLabel(title, header);
    parts.title->setObjectName(QStringLiteral("label"));
    parts.title->setFont(font);
    parts.title->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    parts.close = new QPushButton(header);
    parts.close->setObjectName(QStringLiteral("buttonClose"));
    parts.close->setMaximumSize(30, 30);
    parts.close->setFlat(true);
    parts.close->setCursor(Qt::PointingHandCursor);
    parts.close->setIcon(QIcon(QStringLiteral(":/tavinP/Resources/cancel_white.png")));
    // Enter belongs to the dialog's own button: the close button, first in the focus chain,
    // would otherwise become the default button and close the dialog on Enter.
    parts.close->setFocusPolicy(Qt::NoFocus);
    parts.close->setAutoDefault(false);
    headerLayout->addWidget(parts.title);
    headerLayout->addStretch();
    headerLayout->addWidget(parts.close);
    layout->addWidget(header);
    return parts;
}
