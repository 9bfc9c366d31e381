#pragma once

// A combo for a text setting (the material, the profile name): the item text is the stored
// value. It turns yellow while its text differs from the stored profile's (dynamic property
// "originalValue", see change_marking.h).
//
// The profile-name combo (object name "comboBox_profileNameList") shows a name that is not in
// the profile list as "Unknown Profile", adding that item once, and never reads it back.

#include <QComboBox>
#include <optional>

class CustomStringComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CustomStringComboBox(QWidget* parent = nullptr);

    // Selects the item with exactly this text; a text of no item leaves the selection as it
    // was (the profile-name combo selects "Unknown Profile" instead).
    void setUIValue(const QString& value);
    // Writes the current text into the value. The profile-name combo showing "Unknown
    // Profile" leaves the value alone; a combo that could not show the text it was given, and
    // that nobody has changed since, gives that text back.
    void getUIValue(QString* value) const;
    void setOriginalValue(const QString& value);
    void restoreOriginalValue();

public slots:
    void checkValueChanged(const QString& value);

private:
    bool isProfileNameCombo() const;

    // The text last given to setUIValue when no item could show it; cleared by any later
    // change of the current text.
    std::optional<QString> unshownValue;
};
