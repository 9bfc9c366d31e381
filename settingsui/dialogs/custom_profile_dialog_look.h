#pragma once

// The frame that the new-custom-profile and custom-profile list dialogs share: a dark title
// strip with the white bold title and a flat close button, above a light panel that styles
// every push button inside it. GUI thread only.

#include <QString>

class QDialog;
class QFrame;
class QPushButton;
class QWidget;

// Builds the strip and the panel into the dialog (whose layout it sets) and returns the panel,
// for the caller to lay out. The close button closes the dialog.
QFrame* buildCustomProfileDialogFrame(QDialog* dialog, const char* titleName, const QString& title,
                                      bool boxedHeader);

// A dialog button: at least 90 x 28, Arial 10 bold.
QPushButton* customProfileDialogButton(QWidget* parent, const char* name, const QString& text);
