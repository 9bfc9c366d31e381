#pragma once

// The rotate panel: angles about the bed's X, Y and Z axes, quarter turns per axis, "Reset
// Orientation" and "Lay Flat" for the selected models. It floats beside the main window's
// rotate button; it does not follow the selection. GUI thread only.

#include "widgets/icon_dialog.h"

class QDoubleSpinBox;
class QPushButton;
class Viewer;

class RotationDialog : public IconDialog {
    Q_OBJECT

public:
    explicit RotationDialog(Viewer* viewer);

    QPushButton* cancel = nullptr;  // the header's close button
    QDoubleSpinBox* doubleSpinBox_rot_x = nullptr;
    QDoubleSpinBox* doubleSpinBox_rot_y = nullptr;
    QDoubleSpinBox* doubleSpinBox_rot_z = nullptr;
    QPushButton* pushButton_axisXplus90 = nullptr;
    QPushButton* pushButton_axisXminus90 = nullptr;
    QPushButton* pushButton_axisYplus90 = nullptr;
    QPushButton* pushButton_axisYminus90 = nullptr;
    QPushButton* pushButton_axisZplus90 = nullptr;
    QPushButton* pushButton_axisZminus90 = nullptr;
    QPushButton* pushButton_apply_rot = nullptr;
    QPushButton* pushButton_resetori = nullptr;
    QPushButton* pushButton_layFlat = nullptr;

signals:
    void VolumeTransformed();

public slots:
    // Turns about X, then Y, then Z by the typed degrees and clears the fields.
    void OnApplyRotation();
    // Drops the selection onto the bed and redraws; other models are not pushed aside.
    void AfterTransformed();
    void RotateAxisX_plus90();
    void RotateAxisX_minus90();
    void RotateAxisY_plus90();
    void RotateAxisY_minus90();
    void RotateAxisZ_plus90();
    void RotateAxisZ_minus90();

private:
    void turn(double degree, double x, double y, double z);

    Viewer* view;
};
