/*
 * Return and Enter emit enterPressed and go no further; every other key gets the spin box's usual
 * handling.
 */
#include "widgets/spin_box_control.h"

#include <QKeyEvent>

SpinBoxControl::SpinBoxControl(QWidget* parent) : QSpinBox(parent) {}

void SpinBoxControl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    QSpinBox::keyPressEvent(event);
}
