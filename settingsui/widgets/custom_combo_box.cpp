/*
 * Shows an enumerated setting as an item index and marks the combo while that index differs from
 * the stored one. An index with no item is kept aside, so that reading the combo back returns it
 * unchanged.
 */
#include "settingsui/widgets/custom_combo_box.h"

#include <QVariant>

#include "settingsui/widgets/change_marking.h"

using namespace changemarking;

CustomComboBox::CustomComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CustomComboBox::checkValueChanged);
}

void CustomComboBox::setUIValue(RangedInt value) {
    unshownValue.reset();
    // With 3 items, setUIValue of 5 leaves the current index at -1, so getUIValue gives 5 back
    // until an item is chosen.
    setCurrentIndex(value.value);
    // Set after the change above, whose signal clears it.
    if (value.value < 0 || value.value >= count()) unshownValue = value.value;
}

void CustomComboBox::getUIValue(RangedInt* value) const {
    if (unshownValue && currentIndex() < 0) {
        value->value = *unshownValue;
        return;
    }
    value->value = currentIndex();
}

void CustomComboBox::setOriginalValue(int value) {
    if (!hasProperty(this, kOriginalValue)) return;
    setProperty(kOriginalValue, value);
    // The comparison is with the current index, so a combo holding an unshown value is marked
    // whenever the stored value is not -1.
    const bool marked = isEnabled() && value != currentIndex();
    setStyleSheet(marked ? kComboBoxMarkedStyle : QString());
}

void CustomComboBox::restoreOriginalValue() {
    if (!hasProperty(this, kOriginalValue)) return;
    setCurrentIndex(property(kOriginalValue).toInt());
}

void CustomComboBox::checkValueChanged(int value) {
    unshownValue.reset();
    if (!isEnabled()) {
        setStyleSheet(QString());
        return;
    }
    if (!hasProperty(this, kOriginalValue)) return;
    const bool marked = property(kOriginalValue).toInt() != value;
    setStyleSheet(marked ? kComboBoxMarkedStyle : QString());
}
