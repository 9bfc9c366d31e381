// The floating move, rotate and scale panels of the main window and the copy dialog. At most
// one transform panel is open; it is docked in the central area with its right edge 20 pixels
// left of the tool buttons' column and its top level with the button that opened it.

#include "app/mainwindow/tavinp.h"
#include "model/vbo_volume.h"
#include "scene/move_dialog.h"
#include "scene/multiply_dialog.h"
#include "scene/rotation_dialog.h"
#include "scene/scale_dialog.h"
#include "scene/viewer.h"

MoveDialog* tavinP::createMoveDialog() {
    auto* dialog = new MoveDialog(ui.viewer);
    connect(dialog, &QDialog::finished, this, &tavinP::finishedDialog);
    return dialog;
}

RotationDialog* tavinP::createRotationDialog() {
    auto* dialog = new RotationDialog(ui.viewer);
    connect(dialog, &QDialog::finished, this, &tavinP::finishedDialog);
    return dialog;
}

ScaleDialog* tavinP::createScaleDialog() {
    auto* dialog = new ScaleDialog(ui.viewer);
    connect(dialog, &QDialog::finished, this, &tavinP::finishedDialog);
    return dialog;
}

void tavinP::dockTransformDialog(IconDialog* dialog, QPushButton* button) {
    IconDialog* previous = m_IconDialog.data();
    m_IconDialog = dialog;
    delete previous;
    dialog->setParent(ui.centralWidget, Qt::SubWindow | Qt::FramelessWindowHint);
    const QWidget* column = button->parentWidget();
    const QPoint columnAt = column->mapTo(ui.centralWidget, QPoint(0, 0));
    dialog->move(columnAt.x() - (dialog->width() - 1) - 21, columnAt.y() + button->y());
    dialog->show();
}

void tavinP::showMoveDialog() {
    closeCartridgePanels();
    if (qobject_cast<MoveDialog*>(m_IconDialog.data())) {
        deleteTransformDialog();
        return;
    }
    dockTransformDialog(createMoveDialog(), ui.move);
}

void tavinP::showRotateDialog() {
    closeCartridgePanels();
    if (qobject_cast<RotationDialog*>(m_IconDialog.data())) {
        deleteTransformDialog();
        return;
    }
    dockTransformDialog(createRotationDialog(), ui.rotate);
}

void tavinP::showScaleDialog() {
    closeCartridgePanels();
    if (qobject_cast<ScaleDialog*>(m_IconDialog.data())) {
        deleteTransformDialog();
        return;
    }
    // The panel starts from one scale state: the selected model's pending scale is folded in.
    if (m_Scene.count() > 0) {
        if (VboVolume* selected = ui.viewer->getSelectedVolume()) selected->bakeScale();
    }
    ScaleDialog* dialog = createScaleDialog();
    if (dialog->discarded()) {
        // It met a multiple selection with differing factors while being built.
        delete dialog;
        deleteTransformDialog();
        return;
    }
    dockTransformDialog(dialog, ui.scale);
}

void tavinP::finishedDialog(int) {
    m_IconDialog = nullptr;
    ui.viewer->setFocus(Qt::OtherFocusReason);
}

void tavinP::ShowMultiplyDialog() {
    MultiplyDialog dialog(this, [this](int num) { MultiplySelectedObject(num); });
    dialog.exec();
}
