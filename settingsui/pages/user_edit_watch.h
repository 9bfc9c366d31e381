#pragma once

// Which settings the user changes by hand on a cartridge page and the common page of one
// settings dialog, by file key, whatever value they end at: a value typed over its own text
// (select 50, type "50") or stepped away and back counts. Only the user's own signals are
// watched (text typed into a box or a step of it, an item chosen in a combo, a click on a check
// box); the values the program shows never count. An edit counts the settings of its widget
// and every setting whose reading of the page differs from what the page showed before. No
// table of widgets and file keys is needed: the first fill finds each widget's settings by
// reading the page with the widget showing another value for a moment.
//
// The dialog calls pagesFilled whenever it fills the pages itself, saying how (Fill). The
// profile-name and material combos are not settings of their own and are not watched. GUI
// thread only.

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include "profiles/profile_manager.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

class ProfileSettingWidget;
class ProfileSettingWidgetCommon;
class QWidget;

class UserEditWatch : public QObject {
    Q_OBJECT

public:
    // Watches the pages from now on; they and the watch belong to the same dialog.
    UserEditWatch(ProfileSettingWidget* page, ProfileSettingWidgetCommon* commonPage,
                  QObject* parent);

    // How the program filled the pages.
    enum class Fill {
        // A cartridge shown (the first fill, another cartridge chosen): what the user set
        // stays the user's.
        Shown,
        // The same cartridge's values shown again after another window changed them (the
        // custom profile editor's): a setting the refill changed is no longer the user's.
        Refilled,
        // The cartridge's record replaced by a profile picked by name: none of the
        // cartridge's own settings is the user's any more, nor a common one the pick changed.
        Picked,
        // Reset: every value of both pages is the stored profile's again.
        Reset,
    };

    // The pages show the cartridge's record and the common values as the program filled them:
    // what they show now is not the user's doing.
    void pagesFilled(int cartridge, Fill fill = Fill::Shown);
    // The settings changed by hand since the last forget, per cartridge and common.
    const UserSetKeys& setByUser() const { return keys; }
    void forget() { keys = UserSetKeys(); }

private:
    // The file keys a widget shows: of the cartridge's own record and of the common values.
    struct WidgetKeys {
        QStringList profile;
        QStringList common;
    };

    void findKeys();
    QSet<QString>& cartridgeKeys();
    void cartridgePageEdited(QWidget* widget);
    void commonPageEdited(QWidget* widget);
    // Reads what the pages show into the records below.
    void readCartridgePage(SliceProfile& profile, SliceProfileForCommon& common) const;
    void readCommonPage(SliceProfileForCommon& common) const;

    ProfileSettingWidget* page;
    ProfileSettingWidgetCommon* commonPage;
    int cartridge = 0;
    // What the pages showed at the last look: the cartridge page's own settings and the shared
    // ones it shows, and the common page's.
    SliceProfile shownProfile;
    SliceProfileForCommon shownShared;
    SliceProfileForCommon shownCommon;
    UserSetKeys keys;
    QHash<const QWidget*, WidgetKeys> keysOf;
};
