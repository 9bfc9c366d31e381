#pragma once

// The analysis panel: a small frameless, non-modal panel over the main window that sets the
// minimum wall thickness (0 to 5 mm, in hundredths on the slider), switches the 3D view
// between the thickness outlines and the overhang colouring and sets the overhang angle (0 to
// 90 degrees). Every change recolours the analysis and redraws the view at once. Its close
// button, "Done" and its rejection (Escape) all end the analysis through the main window, which
// deletes the panel. GUI thread only.

#include <QDialog>
#include <QPoint>

class AnalysisHost;
class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QPushButton;
class QShowEvent;
class QSlider;
class QSpinBox;

class VolumeAnalysisDialog : public QDialog {
    Q_OBJECT

public:
    // parent is the main window; host is the same window seen through the analysis's interface.
    VolumeAnalysisDialog(QWidget* parent, AnalysisHost* host);
    ~VolumeAnalysisDialog() override;

    // The view shows the overhang colouring (else the thickness outlines).
    bool isOverhangShown() const;

    // The form's widgets, named as in the form "VolumAnalysisDialogClass".
    struct Form {
        QFrame* main = nullptr;
        QFrame* header = nullptr;
        QLabel* label_3 = nullptr;
        QPushButton* buttonClose = nullptr;
        QFrame* body = nullptr;
        QGroupBox* groupBox = nullptr;
        QLabel* label = nullptr;
        QDoubleSpinBox* doubleSpinBox_minthick = nullptr;
        QSlider* horizontalSlider_minthick = nullptr;
        QGroupBox* groupBox_2 = nullptr;
        QCheckBox* checkBox_overhang = nullptr;
        QLabel* label_2 = nullptr;
        QSpinBox* spinBox_overhang = nullptr;
        QSlider* horizontalSlider_overhang = nullptr;
        QPushButton* pushButton_done = nullptr;
    };
    Form ui;

public slots:
    void SpinboxValueChanged_thickness(double value);
    void SliderValueChanged_thickness(int value);
    void SliderValueChanged_overhang(int value);
    void ToggleCheckbox(bool state);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setupForm();
    void retranslateForm();

    AnalysisHost* mainWindow;
    QPoint pressPoint;
};
