/*
 * Shows a text setting by selecting the item with exactly its text, case included, and marks the
 * combo while its text differs from the stored one. A text with no item is kept aside and read
 * back until the current text changes. The profile-name combo instead falls back to an
 * unknown-profile item that it never reads back.
 */
#include "settingsui/widgets/custom_string_combo_box.h"

#include <QVariant>

#include "profiles/slice_profile.h"
#include "settingsui/widgets/change_marking.h"

using namespace changemarking;

CustomStringComboBox::CustomStringComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentTextChanged, this, &CustomStringComboBox::checkValueChanged);
}

bool CustomStringComboBox::isProfileNameCombo() const {
    return objectName() == QLatin1String("comboBox_profileNameList");
}

void CustomStringComboBox::setUIValue(const QString& value) {
    unshownValue.reset();
    QString text = value;
    // For this combo every text ends up with an item: a missing name is swapped for the
    // unknown-profile item, which is added only when the list lacks it.
    if (isProfileNameCombo() && findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        text = unknownProfileName;
        if (findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) addItem(text);
    }
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        setCurrentIndex(index);
    } else {
        unshownValue = text;
    }
}

void CustomStringComboBox::getUIValue(QString* value) const {
    const QString text = currentText();
    // The unknown-profile item leaves the value as the caller set it. Otherwise a kept text wins
    // even while an item is current, since setUIValue left the previous selection in place.
    if (isProfileNameCombo() && text == unknownProfileName) return;
    *value = unshownValue ? *unshownValue : text;
}

void CustomStringComboBox::setOriginalValue(const QString& value) {
    if (!hasProperty(this, kOriginalValue)) return;
    setProperty(kOriginalValue, value);
    const bool marked = isEnabled() && value != currentText();
    setStyleSheet(marked ? kComboBoxMarkedStyle : QString());
}

void CustomStringComboBox::restoreOriginalValue() {
    if (!hasProperty(this, kOriginalValue)) return;
    const int index =
        findText(property(kOriginalValue).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) setCurrentIndex(index);
}

void CustomStringComboBox::checkValueChanged(const QString& value) {
    unshownValue.reset();
    if (!isEnabled()) {
        setStyleSheet(QString());
        return;
    }
    if (!hasProperty(this, kOriginalValue)) return;
    const bool marked = property(kOriginalValue).toString() != value;
    setStyleSheet(marked ? kComboBoxMarkedStyle : QString());
}
