#pragma once

// A box for a number setting held as a double with its limits. It turns yellow while its
// value differs, at its own decimals, from the stored profile's (dynamic property
// "originalValue", see change_marking.h), and ignores the mouse wheel so that scrolling a
// page never changes a setting.
//
// The four temperature boxes (nozzle, bed, operating and initial standby) show degrees
// Fahrenheit when the application's temperature unit is "F"; records always hold Celsius.

#include <QDoubleSpinBox>

#include "profiles/slice_profile.h"

class CustomDoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit CustomDoubleSpinBox(QWidget* parent = nullptr);

    // Shows the value; its limits become the box's range unless they are equal.
    void setUIValue(RangedDouble value);
    // Writes the range and the value (rounded to the box's decimals) into the record, in
    // Celsius for a temperature box.
    void getUIValue(RangedDouble* value) const;
    // value in Celsius for a temperature box; held in the unit shown.
    void setOriginalValue(double value);
    void restoreOriginalValue();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The steps the user takes: the arrow buttons, Up/Down, PageUp/PageDown and the context
    // menu's Step Up/Down all come here.
    void stepBy(int steps) override;

signals:
    // The user stepped the value to another one (never sent for a value the program sets).
    void steppedByHand();

public slots:
    void checkValueChanged(double value);

private:
    // A temperature box while the application shows Fahrenheit.
    bool showsFahrenheit() const;
};
