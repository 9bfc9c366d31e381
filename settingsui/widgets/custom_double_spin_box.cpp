/*
 * Shows a number setting in a spin box and marks the box while its value differs, at its decimals,
 * from the stored one. The four named temperature boxes convert between the Celsius of the records
 * and the Fahrenheit shown when the unit is "F". The stored value is held in the shown unit, so
 * marking and restoring need no conversion. The wheel is filtered away, and only stepBy reports a
 * change as the user's.
 */
#include "settingsui/widgets/custom_double_spin_box.h"

#include <QEvent>
#include <QFont>
#include <QVariant>

#include "base/utilities.h"
#include "profiles/app_globals.h"
#include "settingsui/widgets/change_marking.h"

using namespace changemarking;

namespace {

bool isTemperatureBox(const QString& name) {
    return name == QLatin1String("doubleSpinBox_print_temperature") ||
           name == QLatin1String("doubleSpinBox_print_bed_temperature") ||
           name == QLatin1String("doubleSpinBox_operating_standby_temperature") ||
           name == QLatin1String("doubleSpinBox_initial_standby_temperature");
}

}  // namespace

CustomDoubleSpinBox::CustomDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
    connect(this, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &CustomDoubleSpinBox::checkValueChanged);
    installEventFilter(this);
}

bool CustomDoubleSpinBox::showsFahrenheit() const {
    return isTemperatureBox(objectName()) && appGlobals.temperatureUnit == QLatin1String("F");
}

void CustomDoubleSpinBox::setUIValue(RangedDouble value) {
    if (showsFahrenheit()) {
        value.min = celsiusToFahrenheit(value.min);
        value.max = celsiusToFahrenheit(value.max);
        value.value = celsiusToFahrenheit(value.value);
    }
    // Equal limits leave the form's range as it is; setValue then keeps the value within whichever
    // range holds.
    if (value.min != value.max) setRange(value.min, value.max);
    setValue(value.value);
}

void CustomDoubleSpinBox::getUIValue(RangedDouble* value) const {
    RangedDouble shown{minimum(), maximum(), this->value()};
    if (showsFahrenheit()) {
        shown.min = fahrenheitToCelsius(shown.min);
        shown.max = fahrenheitToCelsius(shown.max);
        shown.value = fahrenheitToCelsius(shown.value);
    }
    // Converting back from Fahrenheit can give more decimals than the box shows; rounding keeps
    // the record at what is displayed.
    shown.value = roundedAtDecimals(shown.value, decimals());
    *value = shown;
}

void CustomDoubleSpinBox::setOriginalValue(double value) {
    if (!hasProperty(this, kOriginalValue)) return;
    if (showsFahrenheit()) value = celsiusToFahrenheit(value);
    setProperty(kOriginalValue, value);
    const bool marked = isEnabled() && !equalAtDecimals(this->value(), value, decimals());
    setStyleSheet(marked ? kSpinBoxMarkedStyle : QString());
    setFont(QFont(QStringLiteral("arial"), 9, QFont::Normal));
}

void CustomDoubleSpinBox::restoreOriginalValue() {
    if (!hasProperty(this, kOriginalValue)) return;
    setValue(property(kOriginalValue).toDouble());
}

void CustomDoubleSpinBox::checkValueChanged(double value) {
    // This is set before the enabled check, so a change made while the box is disabled still
    // counts for the page check.
    if (hasProperty(this, kIsChangedValue)) setProperty(kIsChangedValue, true);
    if (!isEnabled()) {
        setStyleSheet(QString());
        return;
    }
    if (!hasProperty(this, kOriginalValue)) return;
    const bool marked = !equalAtDecimals(property(kOriginalValue).toDouble(), value, decimals());
    setStyleSheet(marked ? kSpinBoxMarkedStyle : QString());
}

bool CustomDoubleSpinBox::eventFilter(QObject* watched, QEvent* event) {
    // The wheel goes on to the enclosing widgets (the page scrolls) instead of the value.
    if (event->type() == QEvent::Wheel && qobject_cast<QAbstractSpinBox*>(watched)) {
        event->ignore();
        return true;
    }
    return QDoubleSpinBox::eventFilter(watched, event);
}

void CustomDoubleSpinBox::stepBy(int steps) {
    const auto before = value();
    QDoubleSpinBox::stepBy(steps);
    // A step clamped at a limit leaves the value as it was and sends nothing: at the maximum,
    // stepping up emits no signal.
    if (value() != before) emit steppedByHand();
}
