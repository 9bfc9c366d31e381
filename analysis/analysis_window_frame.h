#pragma once

// The frame the analysis windows share: an outer panel with a black border and dark grey
// buttons, and in it a dark header strip with the white bold title and a flat close button.

#include <QFont>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

struct AnalysisWindowFrame {
    QFrame* frame = nullptr;        // the outer panel, object name as given
    QVBoxLayout* layout = nullptr;  // the panel's layout: the header, then the caller's body
    QFrame* header = nullptr;       // "header"
    QLabel* title = nullptr;        // object name as given; the caller sets its text
    QPushButton* close = nullptr;   // "buttonClose"; the caller connects it
};

// Builds the frame into window, which gets a margin-less layout holding it.
AnalysisWindowFrame buildAnalysisWindowFrame(QWidget* window, const char* frameName,
                                             const char* titleName);

// A font of the forms: family (UTF-8), point size and weight.
QFont formFont(const char* family, int points, bool bold);
