#pragma once

// The dark title strip of the help dialogs: a white bold title on the left and a flat close
// button on the right.

#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

struct DialogHeader {
    QFrame* header = nullptr;
    QLabel* title = nullptr;
    QPushButton* closeButton = nullptr;
};

// Builds the strip (objects "header", "label_3" and "buttonClose") as a child of parent; the
// caller puts it into its layout and connects the button.
DialogHeader buildDialogHeader(QWidget* parent, const QString& title);
