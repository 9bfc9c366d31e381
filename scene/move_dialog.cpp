/*
 * Builds the move panel and wires it to the viewer. Apply asks the viewer how far the selection
 * may go, moves it by that much, zeroes the fields and emits VolumeTransformed, which runs the
 * push-apart pass. "Move to center" and "Reset Position" call the viewer directly and then run the
 * same pass. Every selection change re-runs checkMultiSelection, so those two buttons only work
 * while a single model is selected.
 */
#include "scene/move_dialog.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointF>
#include <QPushButton>
#include <QVBoxLayout>

#include "scene/transform_panel_form.h"
#include "scene/viewer.h"

// The slots dereference view without a null check, so the viewer has to exist for as long as the
// dialog.
MoveDialog::MoveDialog(Viewer* viewer) : IconDialog(nullptr), view(viewer) {
    setObjectName(QStringLiteral("MoveDialog"));
    QVBoxLayout* column = transformpanel::setUpPanel(this, 200, 226);
    pushButton = transformpanel::addHeader(this, column, tr("Move"), QStringLiteral("pushButton"));

    auto* grid = new QGridLayout();
    grid->setContentsMargins(10, 4, 10, 0);
    doubleSpinBox_trans_x = transformpanel::numberField(
        this, QStringLiteral("doubleSpinBox_trans_x"), 1, -200.0, 200.0, 1.0, 0.0);
    doubleSpinBox_trans_y = transformpanel::numberField(
        this, QStringLiteral("doubleSpinBox_trans_y"), 1, -200.0, 200.0, 1.0, 0.0);
    grid->addWidget(new QLabel(tr("X (mm)"), this), 0, 0);
    grid->addWidget(doubleSpinBox_trans_x, 0, 1);
    grid->addWidget(new QLabel(tr("Y (mm)"), this), 1, 0);
    grid->addWidget(doubleSpinBox_trans_y, 1, 1);
    column->addLayout(grid);

    pushButton_apply_trans = new QPushButton(tr("Apply"), this);
    pushButton_apply_trans->setObjectName(QStringLiteral("pushButton_apply_trans"));
    pushButton_apply_trans->setDefault(true);
    pushButton_bedcenter = new QPushButton(tr("Move to center"), this);
    pushButton_bedcenter->setObjectName(QStringLiteral("pushButton_bedcenter"));
    pushButton_resetpos = new QPushButton(tr("Reset Position"), this);
    pushButton_resetpos->setObjectName(QStringLiteral("pushButton_resetpos"));
    // Each button gets a row of its own, so it spans the column between 10 px side margins.
    for (QPushButton* button :
         {pushButton_apply_trans, pushButton_bedcenter, pushButton_resetpos}) {
        auto* row = new QHBoxLayout();
        row->setContentsMargins(10, 0, 10, 0);
        row->addWidget(button);
        column->addLayout(row);
    }
    column->addStretch(1);

    connect(pushButton_apply_trans, &QPushButton::clicked, this, &MoveDialog::OnApplyTranslation);
    // Qt calls slots in the order they were connected, so the viewer moves the model before
    // AfterTransformed runs the pass on the new position; the reset pair below relies on the same
    // order.
    connect(pushButton_bedcenter, &QPushButton::clicked, view, &Viewer::BedCenter);
    connect(pushButton_bedcenter, &QPushButton::clicked, this, &MoveDialog::AfterTransformed);
    connect(pushButton_resetpos, &QPushButton::clicked, view, &Viewer::ResetPosition);
    connect(pushButton_resetpos, &QPushButton::clicked, this, &MoveDialog::AfterTransformed);
    connect(view, &Viewer::VolumeSelected, this, &MoveDialog::checkMultiSelection);
    connect(view, &Viewer::NoSelectedVolume, this, &MoveDialog::checkMultiSelection);
    connect(pushButton, &QPushButton::clicked, this, &QDialog::close);
    // Apply reaches the push-apart pass through this signal; the two other buttons reach it
    // directly.
    connect(this, &MoveDialog::VolumeTransformed, this, &MoveDialog::AfterTransformed);

    // No selection signal has arrived yet, so the buttons get their starting state from the
    // current selection.
    checkMultiSelection();
}

void MoveDialog::OnApplyTranslation() {
    const double x = doubleSpinBox_trans_x->value();
    const double y = doubleSpinBox_trans_y->value();
    QPointF allowed(0.0, 0.0);
    // On false, neither the selection nor the typed values change; on true, allowed holds the
    // offsets the viewer permits.
    if (!view->checkAvailableMove(x, y, 0.0, allowed)) return;
    // The clamped offsets as they are: an axis with no room left stays where it is instead of
    // taking the full typed offset, which the translation would refuse for both axes.
    view->SelectedVolumeTranslate(allowed.x(), allowed.y(), 0.0);
    // Zeroing the fields means a second press of Apply moves nothing more.
    doubleSpinBox_trans_x->setValue(0.0);
    doubleSpinBox_trans_y->setValue(0.0);
    emit VolumeTransformed();
}

void MoveDialog::AfterTransformed() {
    // The pass works around the selected model, so it is skipped when nothing is selected.
    if (view->getSelectedVolume()) transformpanel::pushApartPass(view);
}

void MoveDialog::checkMultiSelection() {
    const bool single = !view->isMultiSelected();
    pushButton_bedcenter->setEnabled(single);
    pushButton_resetpos->setEnabled(single);
}
