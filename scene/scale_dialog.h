#pragma once

// The scale panel: factors and sizes per axis with a uniform lock, "Max Size" and "Reset
// Scale". Every change of a field scales the selection at once. It follows the selection: a
// new selection refreshes the fields; a multiple selection whose scale factors differ closes
// the panel, tells the user and clears the selection. GUI thread only.

#include "widgets/icon_dialog.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class VboVolume;
class Viewer;

class ScaleDialog : public IconDialog {
    Q_OBJECT

public:
    explicit ScaleDialog(Viewer* viewer);

    // The panel gave up while it was being built (a multiple selection with differing
    // factors): the window must neither keep nor show it.
    bool discarded() const { return gaveUp; }

    QPushButton* pushButton = nullptr;  // the header's close button
    QDoubleSpinBox* doubleSpinBox_scale_x = nullptr;
    QDoubleSpinBox* doubleSpinBox_scale_y = nullptr;
    QDoubleSpinBox* doubleSpinBox_scale_z = nullptr;
    QLabel* label_11 = nullptr;  // "Scale X(mm)"
    QLabel* label_10 = nullptr;  // "Scale Y(mm)"
    QLabel* label_12 = nullptr;  // "Scale Z(mm)"
    QDoubleSpinBox* doubleSpinBox_scale_x_mm = nullptr;
    QDoubleSpinBox* doubleSpinBox_scale_y_mm = nullptr;
    QDoubleSpinBox* doubleSpinBox_scale_z_mm = nullptr;
    QCheckBox* checkBox_uniform_scale = nullptr;
    QPushButton* pushButton_maxsize = nullptr;
    QPushButton* pushButton_resetscale = nullptr;

signals:
    void VolumeTransformed();

public slots:
    // The three factor fields at once; no control is connected to it.
    void OnApplyScale();
    // Applies the multiple-selection rules, then writes the selected model's factors and sizes
    // into the fields where they differ at the second decimal, and runs the push-apart pass.
    void updateScaleFromVolume();
    void ChangeScale_X(double val);
    void ChangeScale_Y(double val);
    void ChangeScale_Z(double val);
    void ChangeScale_X_mm(double val);
    void ChangeScale_Y_mm(double val);
    void ChangeScale_Z_mm(double val);
    // Drops the selection onto the bed, redraws and refreshes the fields.
    void AfterTransformed();

private:
    void changeFactor(double val, int dim);
    void changeSize(double val, int dim);
    // Each size field's range: 0.01 to 1000 times the selected model's size at factor 1 along
    // that axis.
    void setUpRanges(const VboVolume& selected);

    Viewer* view;
    bool updating = false;  // the panel is writing into its own fields
    bool constructing = true;
    bool gaveUp = false;
};
