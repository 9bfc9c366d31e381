/*
 * Builds the rotate panel in code and forwards its buttons to the viewer. Each quarter-turn button
 * and Apply rotate the viewer's selection through SelectedVolumeRotate and then emit
 * VolumeTransformed. That signal is connected to AfterTransformed, which drops the selection onto
 * the platform inside a placement edit and repaints. Reset Orientation goes to the viewer directly
 * and reaches AfterTransformed through its own connection, because it emits no signal. Lay Flat
 * goes to the main window through the viewer's mainWindow.
 */
#include "scene/rotation_dialog.h"

#include <QDebug>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "scene/scene_host.h"
#include "scene/transform_panel_form.h"
#include "scene/viewer.h"

RotationDialog::RotationDialog(Viewer* viewer) : IconDialog(nullptr), view(viewer) {
    setObjectName(QStringLiteral("RotationDialog"));
    QVBoxLayout* column = transformpanel::setUpPanel(this, 258, 255);
    cancel = transformpanel::addHeader(this, column, tr("Rotate"), QStringLiteral("cancel"));

    auto* grid = new QGridLayout();
    grid->setContentsMargins(10, 4, 10, 0);
    // There is one row per axis. The table holds the addresses of the member pointers, so the loop
    // can create the widgets and store them in the public fields.
    const struct {
        const char* axis;
        QString label;
        QDoubleSpinBox** field;
        QPushButton** plus;
        QPushButton** minus;
    } rows[] = {
        {"X", tr("Axis X (deg)"), &doubleSpinBox_rot_x, &pushButton_axisXplus90,
         &pushButton_axisXminus90},
        {"Y", tr("Axis Y (deg)"), &doubleSpinBox_rot_y, &pushButton_axisYplus90,
         &pushButton_axisYminus90},
        {"Z", tr("Axis Z (deg)"), &doubleSpinBox_rot_z, &pushButton_axisZplus90,
         &pushButton_axisZminus90},
    };
    int line = 0;
    for (const auto& row : rows) {
        const QString axis = QString::fromLatin1(row.axis);
        *row.field =
            transformpanel::numberField(this, QStringLiteral("doubleSpinBox_rot_") + axis.toLower(),
                                        0, -360.0, 360.0, 10.0, 0.0);
        (*row.field)->setWrapping(false);
        *row.plus = new QPushButton(tr("+ 90"), this);
        (*row.plus)->setObjectName(QStringLiteral("pushButton_axis%1plus90").arg(axis));
        *row.minus = new QPushButton(tr("- 90"), this);
        (*row.minus)->setObjectName(QStringLiteral("pushButton_axis%1minus90").arg(axis));
        // Each axis takes two grid rows: the label across three columns, then the field, +90 and
        // -90 below it.
        grid->addWidget(new QLabel(row.label, this), line, 0, 1, 3);
        grid->addWidget(*row.field, line + 1, 0);
        grid->addWidget(*row.plus, line + 1, 1);
        grid->addWidget(*row.minus, line + 1, 2);
        line += 2;
    }
    column->addLayout(grid);

    pushButton_apply_rot = new QPushButton(tr("Apply"), this);
    pushButton_apply_rot->setObjectName(QStringLiteral("pushButton_apply_rot"));
    // Enter in the dialog presses Apply.
    pushButton_apply_rot->setDefault(true);
    pushButton_resetori = new QPushButton(tr("Reset Orientation"), this);
    pushButton_resetori->setObjectName(QStringLiteral("pushButton_resetori"));
    pushButton_layFlat = new QPushButton(tr("Lay Flat"), this);
    pushButton_layFlat->setObjectName(QStringLiteral("pushButton_layFlat"));
    auto* buttons = new QGridLayout();
    buttons->setContentsMargins(10, 0, 10, 0);
    buttons->addWidget(pushButton_apply_rot, 0, 0, 1, 2);
    buttons->addWidget(pushButton_resetori, 1, 0);
    buttons->addWidget(pushButton_layFlat, 1, 1);
    column->addLayout(buttons);
    column->addStretch(1);

    connect(pushButton_apply_rot, &QPushButton::clicked, this, &RotationDialog::OnApplyRotation);
    // Qt calls slots in the order they were connected, so the orientation is reset before
    // AfterTransformed drops the model onto the platform.
    connect(pushButton_resetori, &QPushButton::clicked, view, &Viewer::ResetOrientation);
    connect(pushButton_resetori, &QPushButton::clicked, this, &RotationDialog::AfterTransformed);
    // Laying flat is the window's placement command, as in the view's context menu.
    connect(pushButton_layFlat, &QPushButton::clicked, this, [this] {
        // Without a main window, the button does nothing.
        if (view->mainWindow) view->mainWindow->LayFlat();
    });
    connect(pushButton_axisXplus90, &QPushButton::clicked, this,
            &RotationDialog::RotateAxisX_plus90);
    connect(pushButton_axisXminus90, &QPushButton::clicked, this,
            &RotationDialog::RotateAxisX_minus90);
    connect(pushButton_axisYplus90, &QPushButton::clicked, this,
            &RotationDialog::RotateAxisY_plus90);
    connect(pushButton_axisYminus90, &QPushButton::clicked, this,
            &RotationDialog::RotateAxisY_minus90);
    connect(pushButton_axisZplus90, &QPushButton::clicked, this,
            &RotationDialog::RotateAxisZ_plus90);
    connect(pushButton_axisZminus90, &QPushButton::clicked, this,
            &RotationDialog::RotateAxisZ_minus90);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    // Apply and every quarter turn reach AfterTransformed only through this connection.
    connect(this, &RotationDialog::VolumeTransformed, this, &RotationDialog::AfterTransformed);
}

void RotationDialog::OnApplyRotation() {
    qDebug() << "OnApplyRotation";
    // Turns compose, so the order X, then Y, then Z decides the result when more than one angle is
    // set. An angle of 0 still makes its call.
    view->SelectedVolumeRotate(doubleSpinBox_rot_x->value(), 1, 0, 0);
    view->SelectedVolumeRotate(doubleSpinBox_rot_y->value(), 0, 1, 0);
    view->SelectedVolumeRotate(doubleSpinBox_rot_z->value(), 0, 0, 1);
    // Clearing the fields makes the typed angles a one-time change: a second Apply without typing
    // turns by 0 on each axis.
    doubleSpinBox_rot_x->setValue(0.0);
    doubleSpinBox_rot_y->setValue(0.0);
    doubleSpinBox_rot_z->setValue(0.0);
    emit VolumeTransformed();
}

void RotationDialog::AfterTransformed() {
    // The drop runs inside the viewer's placementEdit, like every placement change these panels
    // make.
    view->placementEdit([this] { view->OnPlatform(); });
    view->update();
}

void RotationDialog::turn(double degree, double x, double y, double z) {
    view->SelectedVolumeRotate(degree, x, y, z);
    emit VolumeTransformed();
}

// Quarter turns take effect at once, without Apply, and leave the angle fields as they are.
void RotationDialog::RotateAxisX_plus90() { turn(90.0, 1, 0, 0); }

void RotationDialog::RotateAxisX_minus90() { turn(-90.0, 1, 0, 0); }

void RotationDialog::RotateAxisY_plus90() { turn(90.0, 0, 1, 0); }

void RotationDialog::RotateAxisY_minus90() { turn(-90.0, 0, 1, 0); }

void RotationDialog::RotateAxisZ_plus90() { turn(90.0, 0, 0, 1); }

void RotationDialog::RotateAxisZ_minus90() { turn(-90.0, 0, 0, 1); }
