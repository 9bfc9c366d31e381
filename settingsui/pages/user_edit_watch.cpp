#include "settingsui/pages/user_edit_watch.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <memory>

#include "settingsui/pages/profile_setting_widget.h"
#include "settingsui/pages/profile_setting_widget_common.h"
#include "settingsui/widgets/custom_combo_box.h"
#include "settingsui/widgets/custom_double_spin_box.h"
#include "settingsui/widgets/custom_spin_box.h"

namespace {

// The setting widgets of a page that the user can change by hand. The profile-name and
// material combos are text combos, not CustomComboBox.
QList<QWidget*> settingWidgets(QWidget* page) {
    QList<QWidget*> widgets;
    for (QCheckBox* box : page->findChildren<QCheckBox*>()) widgets << box;
    for (CustomComboBox* combo : page->findChildren<CustomComboBox*>()) widgets << combo;
    for (QAbstractSpinBox* box : page->findChildren<QAbstractSpinBox*>()) widgets << box;
    return widgets;
}

// Calls edited with the widget after every change the user makes by hand in one of the page's
// setting widgets, once the widget holds what the user did: a check box clicked or toggled by
// Space, a combo item chosen by mouse, keys or wheel (all of them send activated), a number
// typed or stepped. The spin boxes of the pages ignore the wheel.
template <typename Edited>
void connectUserEdits(QWidget* page, QObject* receiver, Edited edited) {
    for (QWidget* widget : settingWidgets(page)) {
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            QObject::connect(box, &QCheckBox::clicked, receiver, [box, edited] { edited(box); });
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            QObject::connect(combo, qOverload<int>(&QComboBox::activated), receiver,
                             [combo, edited] { edited(combo); });
        } else if (auto* line = widget->findChild<QLineEdit*>()) {
            // A step (arrow buttons, keys, the context menu) is over once the box holds its
            // value and the page has followed it.
            if (auto* box = qobject_cast<CustomDoubleSpinBox*>(widget)) {
                QObject::connect(box, &CustomDoubleSpinBox::steppedByHand, receiver,
                                 [box, edited] { edited(box); });
            } else if (auto* box = qobject_cast<CustomSpinBox*>(widget)) {
                QObject::connect(box, &CustomSpinBox::steppedByHand, receiver,
                                 [box, edited] { edited(box); });
            }
            // textEdited comes before textChanged, on which the box takes the typed value (its
            // own connection, made first); the change is read after that.
            auto typed = std::make_shared<bool>(false);
            QObject::connect(line, &QLineEdit::textEdited, receiver, [typed] { *typed = true; });
            QObject::connect(line, &QLineEdit::textChanged, receiver, [typed, widget, edited] {
                if (!*typed) return;
                *typed = false;
                edited(widget);
            });
        }
    }
}

// Shows another value than the widget's, with the widget's signals blocked (no page logic, no
// change mark, no Apply button), and the value before again when it ends.
class OtherValue {
public:
    explicit OtherValue(QWidget* widget) : widget(widget), blocker(widget) {
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            box->setChecked(!box->isChecked());
            shown = true;
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            index = combo->currentIndex();
            shown = index >= 0 && combo->count() > 1;
            if (shown) combo->setCurrentIndex((index + 1) % combo->count());
        } else if (auto* box = qobject_cast<QDoubleSpinBox*>(widget)) {
            value = box->value();
            shown = box->minimum() < box->maximum();
            box->setValue(value < box->maximum() ? box->maximum() : box->minimum());
        } else if (auto* box = qobject_cast<QSpinBox*>(widget)) {
            value = box->value();
            shown = box->minimum() < box->maximum();
            box->setValue(value < box->maximum() ? box->maximum() : box->minimum());
        }
    }
    ~OtherValue() {
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            box->setChecked(!box->isChecked());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (shown) combo->setCurrentIndex(index);
        } else if (auto* box = qobject_cast<QDoubleSpinBox*>(widget)) {
            box->setValue(value);
        } else if (auto* box = qobject_cast<QSpinBox*>(widget)) {
            box->setValue(static_cast<int>(value));
        }
    }
    OtherValue(const OtherValue&) = delete;
    OtherValue& operator=(const OtherValue&) = delete;

    // Whether the widget can show another value at all.
    bool shown = false;

private:
    QWidget* widget;
    const QSignalBlocker blocker;
    int index = -1;
    double value = 0;
};

void add(QSet<QString>& set, const QStringList& keys) {
    for (const QString& key : keys) set.insert(key);
}

void remove(QSet<QString>& set, const QStringList& keys) {
    for (const QString& key : keys) set.remove(key);
}

}  // namespace

UserEditWatch::UserEditWatch(ProfileSettingWidget* page, ProfileSettingWidgetCommon* commonPage,
                             QObject* parent)
    : QObject(parent), page(page), commonPage(commonPage) {
    connectUserEdits(page, this, [this](QWidget* widget) { cartridgePageEdited(widget); });
    connectUserEdits(commonPage, this, [this](QWidget* widget) { commonPageEdited(widget); });
}

void UserEditWatch::readCartridgePage(SliceProfile& profile, SliceProfileForCommon& common) const {
    profile = shownProfile;
    common = shownShared;
    page->getUIValue(&profile);
    page->getCommonUIValue(&common);
}

void UserEditWatch::readCommonPage(SliceProfileForCommon& common) const {
    common = shownCommon;
    commonPage->getCommonUIValue(&common);
}

void UserEditWatch::findKeys() {
    // A widget shows the settings whose texts change with it alone: read with another value
    // shown, the page differs from its reading as it is in exactly those.
    for (QWidget* widget : settingWidgets(page)) {
        OtherValue other(widget);
        if (!other.shown) continue;
        SliceProfile profile;
        SliceProfileForCommon shared;
        readCartridgePage(profile, shared);
        keysOf.insert(widget, {profile.keysDifferingFrom(shownProfile),
                               shared.keysDifferingFrom(shownShared)});
    }
    for (QWidget* widget : settingWidgets(commonPage)) {
        OtherValue other(widget);
        if (!other.shown) continue;
        SliceProfileForCommon common;
        readCommonPage(common);
        keysOf.insert(widget, {QStringList(), common.keysDifferingFrom(shownCommon)});
    }
}

void UserEditWatch::pagesFilled(int shownCartridge, Fill fill) {
    SliceProfile profile;
    SliceProfileForCommon shared;
    SliceProfileForCommon common;
    readCartridgePage(profile, shared);
    readCommonPage(common);
    // A refill shows the same cartridge with values the program put there: what it changed,
    // or the whole record it replaced, is no longer what the user set.
    if (fill != Fill::Shown && shownCartridge == cartridge) {
        QSet<QString>& own = cartridgeKeys();
        if (fill == Fill::Refilled) {
            remove(own, profile.keysDifferingFrom(shownProfile));
        } else {
            own.clear();
        }
        if (fill == Fill::Reset) {
            keys.common.clear();
        } else {
            remove(keys.common, shared.keysDifferingFrom(shownShared));
            remove(keys.common, common.keysDifferingFrom(shownCommon));
        }
    }
    cartridge = shownCartridge;
    shownProfile = profile;
    shownShared = shared;
    shownCommon = common;
    if (keysOf.isEmpty()) findKeys();
}

QSet<QString>& UserEditWatch::cartridgeKeys() {
    const size_t i = static_cast<size_t>(cartridge);
    if (keys.cartridges.size() <= i) keys.cartridges.resize(i + 1);
    return keys.cartridges[i];
}

void UserEditWatch::cartridgePageEdited(QWidget* widget) {
    SliceProfile profile;
    SliceProfileForCommon shared;
    readCartridgePage(profile, shared);
    // The widget's own settings count even when no reading on the way differed (a temperature
    // typed over itself passes through texts below its range, which the box does not take).
    const WidgetKeys own = keysOf.value(widget);
    add(cartridgeKeys(), own.profile);
    add(keys.common, own.common);
    add(cartridgeKeys(), profile.keysDifferingFrom(shownProfile));
    add(keys.common, shared.keysDifferingFrom(shownShared));
    shownProfile = profile;
    shownShared = shared;
    // What the edit changed on the common page follows from it: not set there by hand.
    readCommonPage(shownCommon);
}

void UserEditWatch::commonPageEdited(QWidget* widget) {
    SliceProfileForCommon common;
    readCommonPage(common);
    add(keys.common, keysOf.value(widget).common);
    add(keys.common, common.keysDifferingFrom(shownCommon));
    shownCommon = common;
    // The common page's choices refill shared values on the cartridge page (the adhesion
    // cartridge's bed temperature, for one): shown there, not set by hand.
    readCartridgePage(shownProfile, shownShared);
}
