/*
 * Holds what the change-tracking boxes share: the property names they look up, the yellow sheets
 * they apply while a value differs from its stored one, and the rounding that decides whether two
 * doubles differ at a box's decimals.
 */
#include "settingsui/widgets/change_marking.h"

#include <QObject>
#include <QVariant>
#include <cmath>

namespace changemarking {

const char* const kOriginalValue = "originalValue";
const char* const kIsChangedValue = "isChangedValue";

const QString kSpinBoxMarkedStyle = QStringLiteral("background-color: rgb(255, 255, 127);");
const QString kComboBoxMarkedStyle = QStringLiteral(
    "background-color: rgb(255, 255, 127);\nborder-width: 1px;\nborder-style: solid;\n"
    "border-color: rgb(152, 152, 152); ");

// The indicator is restyled as a whole, and the marker image line is added only for a checked box.
QString checkBoxMarkedStyle(bool checked) {
    QString style = QStringLiteral("QCheckBox::indicator\n{\n\t");
    if (checked) style += QStringLiteral("image: url(:/tavinP/Resources/checkMarker.png);\n\t");
    style += QStringLiteral(
        "background-color: rgb(255, 255, 127);\n\twidth: 12px; height: 12px;\n\tborder-color: "
        "rgb(0, 0, 0);\n\tborder-width: 1px;\n\tborder-style: solid;\n};");
    return style;
}

bool hasProperty(const QObject* object, const char* name) {
    return object->dynamicPropertyNames().contains(QByteArray(name));
}

namespace {

// 10^decimals as a whole number (1, 10, 100, ...).
double scaleOf(int decimals) { return std::trunc(std::pow(10.0, decimals < 0 ? 0 : decimals)); }

}  // namespace

// Negative decimals count as 0, giving a scale of 1. At 2 decimals, 0.125 and 0.13 are equal,
// because 12.5 and 13 both round to 13.
bool equalAtDecimals(double a, double b, int decimals) {
    const double s = scaleOf(decimals);
    // std::round takes halves away from zero.
    return std::round(s * a) == std::round(s * b);
}

// At 2 decimals, 2.346 becomes 235 / 100 = 2.35.
double roundedAtDecimals(double value, int decimals) {
    const double s = scaleOf(decimals);
    return std::round(s * value) / s;
}

}  // namespace changemarking
