#pragma once

// A check box for a bool setting that turns yellow while it differs from the stored profile's
// value (held in its dynamic property "originalValue", see change_marking.h).

#include <QCheckBox>

class CustomCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit CustomCheckBox(QWidget* parent = nullptr);

    void setUIValue(bool value);
    void getUIValue(bool* value) const;
    // Records the stored value and marks the box when it differs (never while disabled).
    void setOriginalValue(bool value);
    void restoreOriginalValue();

public slots:
    // Repaints the mark after every change; the state itself is read from the box.
    void checkValueChanged(int value);
};
