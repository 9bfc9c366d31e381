#include "widgets/label_control.h"

#include <QMouseEvent>

labelControl::labelControl(QWidget* parent) : QLabel(parent) {}

// The label's own release handling (link activation, text selection) is not run.
void labelControl::mouseReleaseEvent(QMouseEvent*) { emit labelClicked(); }
