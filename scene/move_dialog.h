#pragma once

// The move panel: offsets in X and Y for the selected model, "Move to center" and "Reset
// Position". It floats beside the main window's move button; the window creates it, places it
// and deletes it when another panel replaces it; closing it deletes it. GUI thread only.

#include "widgets/icon_dialog.h"

class QDoubleSpinBox;
class QPushButton;
class Viewer;

class MoveDialog : public IconDialog {
    Q_OBJECT

public:
    explicit MoveDialog(Viewer* viewer);

    QPushButton* pushButton = nullptr;  // the header's close button
    QDoubleSpinBox* doubleSpinBox_trans_x = nullptr;
    QDoubleSpinBox* doubleSpinBox_trans_y = nullptr;
    QPushButton* pushButton_apply_trans = nullptr;
    QPushButton* pushButton_bedcenter = nullptr;
    QPushButton* pushButton_resetpos = nullptr;

signals:
    void VolumeTransformed();

public slots:
    // Moves the selection by the typed offsets, each clamped to 100 mm beyond the bed edge; an
    // axis the clamp leaves no room on does not move. Clears the fields after a move.
    void OnApplyTranslation();
    // The push-apart pass around the selected model, which ends on the bed.
    void AfterTransformed();
    // "Move to center" and "Reset Position" act on one model only.
    void checkMultiSelection();

private:
    Viewer* view;
};
