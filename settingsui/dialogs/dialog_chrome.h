#pragma once

// The look the small settings dialogs share: a dark header strip with a white bold title and a
// flat close button, a light body frame whose buttons are dark and rounded, and a right-aligned
// row of OK, Cancel and Apply buttons. The dialog owns every widget made here.

class QBoxLayout;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// Adds the header to the layout: a frame "header" holding the title label (object name
// titleName) and the close button (object name closeName), which closes the dialog.
QLabel* addDialogHeader(QDialog* dialog, QBoxLayout* layout, const char* titleName,
                        const QString& title, const char* closeName);

// A frame named name with the shared body style (its own background, the button colours).
QFrame* makeDialogBody(QWidget* parent, const char* name);

// A button of the button row: Arial 10 bold, at least 90 x 28.
QPushButton* makeDialogButton(QWidget* parent, const char* name, const QString& text);
