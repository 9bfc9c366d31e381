/*
 * Keeps a check box's yellow mark in step with whether its state differs from the stored value.
 * setOriginalValue records that value and marks the box at once, and every state change, including
 * the program's setChecked, repaints the mark through checkValueChanged.
 */
#include "settingsui/widgets/custom_check_box.h"

#include <QVariant>

#include "settingsui/widgets/change_marking.h"

using namespace changemarking;

CustomCheckBox::CustomCheckBox(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QCheckBox::stateChanged, this, &CustomCheckBox::checkValueChanged);
}

void CustomCheckBox::setUIValue(bool value) { setChecked(value); }

void CustomCheckBox::getUIValue(bool* value) const { *value = isChecked(); }

void CustomCheckBox::setOriginalValue(bool value) {
    if (!hasProperty(this, kOriginalValue)) return;
    setProperty(kOriginalValue, value);
    const bool marked = isEnabled() && value != isChecked();
    setStyleSheet(marked ? checkBoxMarkedStyle(isChecked()) : QString());
}

void CustomCheckBox::restoreOriginalValue() {
    if (!hasProperty(this, kOriginalValue)) return;
    setChecked(property(kOriginalValue).toBool());
}

void CustomCheckBox::checkValueChanged(int /*value*/) {
    // A disabled box loses its mark whatever its state, even when it has no originalValue
    // property.
    if (!isEnabled()) {
        setStyleSheet(QString());
        return;
    }
    if (!hasProperty(this, kOriginalValue)) return;
    const bool marked = property(kOriginalValue).toBool() != isChecked();
    setStyleSheet(marked ? checkBoxMarkedStyle(isChecked()) : QString());
}
