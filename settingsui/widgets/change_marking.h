#pragma once

// What the change-tracking setting widgets share: the two dynamic properties, the yellow
// style sheets of a changed value and the comparison of doubles at a box's decimals.
//
// A widget takes part in change marking only when its form gave it the property
// "originalValue"; the widgets never create it. "isChangedValue" is set by the double spin
// boxes on every change and cleared by the page check that reads it.

#include <QString>

class QObject;

namespace changemarking {

extern const char* const kOriginalValue;   // "originalValue"
extern const char* const kIsChangedValue;  // "isChangedValue"

// Spin boxes.
extern const QString kSpinBoxMarkedStyle;
// Index and text combos.
extern const QString kComboBoxMarkedStyle;
// Check boxes; the marker image line is there only while the box is checked.
QString checkBoxMarkedStyle(bool checked);

// Whether the object carries the dynamic property (set by its form, never by the widget).
bool hasProperty(const QObject* object, const char* name);

// Two values are equal at d decimals when round(s * a) == round(s * b) with s = 10^d as a whole
// number and halves rounded away from zero.
bool equalAtDecimals(double a, double b, int decimals);
// The value as stored at d decimals: round(s * value) / s.
double roundedAtDecimals(double value, int decimals);

}  // namespace changemarking
