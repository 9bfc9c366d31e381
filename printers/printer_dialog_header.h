#pragma once

// The header strip of the printer dialogs: a dark frame "header" with the white title label
// "label" on the left and the flat close button "buttonClose" on the right. The caller connects
// the button and adds what differs between the dialogs (icon size, title height).

class QBoxLayout;
class QFont;
class QLabel;
class QPushButton;
class QString;
class QWidget;

struct PrinterDialogHeader {
    QLabel* title = nullptr;
    QPushButton* close = nullptr;
};

// Builds the strip as a child of parent and adds it to layout.
PrinterDialogHeader addPrinterDialogHeader(QWidget* parent, QBoxLayout* layout,
                                           const QString& title, const QFont& font);
