/*
 * Shows a whole-number setting in a spin box and marks it while its value differs from the stored
 * one. The wheel is filtered away, so only typing and stepping change the value, and stepBy alone
 * reports a change as the user's.
 */
#include "settingsui/widgets/custom_spin_box.h"

#include <QEvent>
#include <QFont>
#include <QVariant>

#include "settingsui/widgets/change_marking.h"

using namespace changemarking;

CustomSpinBox::CustomSpinBox(QWidget* parent) : QSpinBox(parent) {
    connect(this, qOverload<int>(&QSpinBox::valueChanged), this, &CustomSpinBox::checkValueChanged);
    installEventFilter(this);
}

void CustomSpinBox::setUIValue(RangedInt value) {
    if (value.min != value.max) setRange(value.min, value.max);
    setValue(value.value);
}

// The box's own range is written back, so a record shown with equal limits, such as {0, 0, 5},
// reads back with the form's limits around 5.
void CustomSpinBox::getUIValue(RangedInt* value) const {
    *value = RangedInt{minimum(), maximum(), this->value()};
}

void CustomSpinBox::setOriginalValue(int value) {
    if (!hasProperty(this, kOriginalValue)) return;
    setProperty(kOriginalValue, value);
    const bool marked = isEnabled() && value != this->value();
    setStyleSheet(marked ? kSpinBoxMarkedStyle : QString());
    setFont(QFont(QStringLiteral("arial"), 9, QFont::Normal));
}

void CustomSpinBox::restoreOriginalValue() {
    if (!hasProperty(this, kOriginalValue)) return;
    setValue(property(kOriginalValue).toInt());
}

void CustomSpinBox::checkValueChanged(int value) {
    // This is checked before the property, so a disabled box without one also loses any sheet.
    if (!isEnabled()) {
        setStyleSheet(QString());
        return;
    }
    if (!hasProperty(this, kOriginalValue)) return;
    const bool marked = property(kOriginalValue).toInt() != value;
    setStyleSheet(marked ? kSpinBoxMarkedStyle : QString());
}

bool CustomSpinBox::eventFilter(QObject* watched, QEvent* event) {
    // The wheel goes on to the enclosing widgets (the page scrolls) instead of the value.
    if (event->type() == QEvent::Wheel && qobject_cast<QAbstractSpinBox*>(watched)) {
        event->ignore();
        return true;
    }
    return QSpinBox::eventFilter(watched, event);
}

void CustomSpinBox::stepBy(int steps) {
    const auto before = value();
    QSpinBox::stepBy(steps);
    if (value() != before) emit steppedByHand();
}
