#pragma once

// A combo for an enumerated setting or a cartridge index: the item index is the stored value.
// It turns yellow while its index differs from the stored profile's (dynamic property
// "originalValue", see change_marking.h).

#include <QComboBox>
#include <optional>

#include "profiles/slice_profile.h"

class CustomComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CustomComboBox(QWidget* parent = nullptr);

    // Selects the item of the value's index; a value that names no item leaves the combo
    // without a current item.
    void setUIValue(RangedInt value);
    // Writes the current index into the value (its limits untouched). A combo that could not
    // show the value it was given, and that nobody has changed since, gives that value back.
    void getUIValue(RangedInt* value) const;
    void setOriginalValue(int value);
    void restoreOriginalValue();

public slots:
    void checkValueChanged(int value);

private:
    // The value last given to setUIValue when no item could show it; cleared by any later
    // change of the current item.
    std::optional<int> unshownValue;
};
