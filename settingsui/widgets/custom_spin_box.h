#pragma once

// A box for a whole-number setting with its limits. It turns yellow while its value differs
// from the stored profile's (dynamic property "originalValue", see change_marking.h), and
// ignores the mouse wheel so that scrolling a page never changes a setting.

#include <QSpinBox>

#include "profiles/slice_profile.h"

class CustomSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit CustomSpinBox(QWidget* parent = nullptr);

    // Shows the value; its limits become the box's range unless they are equal.
    void setUIValue(RangedInt value);
    void getUIValue(RangedInt* value) const;
    void setOriginalValue(int value);
    void restoreOriginalValue();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The steps the user takes: the arrow buttons, Up/Down, PageUp/PageDown and the context
    // menu's Step Up/Down all come here.
    void stepBy(int steps) override;

signals:
    // The user stepped the value to another one (never sent for a value the program sets).
    void steppedByHand();

public slots:
    void checkValueChanged(int value);
};
