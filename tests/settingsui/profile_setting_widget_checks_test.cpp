// The per-cartridge page's checks and rules as a user meets them, typing into the boxes and
// leaving them with Tab: the warnings after an edit, the wipe-tower sizes, the tower's two
// cartridges, standby and preheat, and the profile-name combo that refuses "Unknown Profile".

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>

#include "tests/settingsui/cartridge_page_fixture.h"

namespace {

// ---- warnings after an edit ----

struct NozzleCase {
    // Each case names the material loaded into cartridge 0, the temperature unit set before the
    // page is made, the text typed into the nozzle box, and whether leaving the box must raise
    // "SettingMsgB".
    const char* material;
    const char* unit;
    const char* typed;
    bool warns;
};

// The cases sit on both sides of each material's edges: PLA stays quiet at 200 °C but warns at 189
// and 215, ABS warns at 245 but not 220, and PVA warns at 224 but not 225. The same check runs in
// Fahrenheit, where PLA warns at 411 but not at 374.
TEST_F(CartridgePageTest, NozzleTemperatureOutsideTheMaterialsRangeWarnsOnceWhenLeft) {
    const NozzleCase cases[] = {
        {"PLA", "C", "215", true},  {"PLA", "C", "200", false}, {"PLA", "C", "189", true},
        {"PLA", "F", "411", true},  {"PLA", "F", "374", false}, {"ABS", "C", "245", true},
        {"ABS", "C", "220", false}, {"PVA", "C", "224", true},  {"PVA", "C", "225", false},
    };
    // Each case rebuilds everything in the same order: unit, model, material, page, fill, tab. The
    // page is destroyed at the end of the case, so no state carries from one case to the next.
    for (const NozzleCase& c : cases) {
        SCOPED_TRACE(std::string(c.material) + " " + c.typed + " " + c.unit);
        // The unit is set before the page is filled, so the box shows values in it. Stored PLA at
        // 210 °C shows as 410 in Fahrenheit, as the Fahrenheit test below asserts.
        appGlobals.temperatureUnit = QString::fromLatin1(c.unit);
        loadModel("MK320");
        loadMaterial(0, QString::fromLatin1(c.material));
        makePage();
        fill();
        showTab(0);
        auto* nozzle = w<QDoubleSpinBox>("doubleSpinBox_print_temperature");
        typeAndLeave(nozzle, QString::fromLatin1(c.typed));
        // The typed value stays in the box whether or not it warns, so a warning never rejects the
        // edit.
        EXPECT_DOUBLE_EQ(nozzle->value(), QString::fromLatin1(c.typed).toDouble());
        EXPECT_EQ(warningTexts(), c.warns ? QStringList({"SettingMsgB"}) : QStringList());
        // Leaving the box again without a change warns no more.
        passThrough(nozzle);
        // The count stays at one rather than two: passing through an unchanged box does not finish
        // a second edit.
        EXPECT_EQ(warnings->size(), c.warns ? 1 : 0);
        // The box's "isChangedValue" property reads false once both leavings are done.
        EXPECT_FALSE(nozzle->property("isChangedValue").toBool());
        // Destroying the page here means the next case starts from a freshly made and filled page.
        page.reset();
    }
}

// Shipped PLA starts at 210. Passing through without a change is quiet, typing 215 warns once, and
// passing through again adds nothing.
TEST_F(CartridgePageTest, PlaAt210WarnsAt215OnceAndNotWhenPassedThrough) {
    loadModel("MK320");
    loadMaterial(0, "PLA");
    makePage();
    fill();
    showTab(0);
    auto* nozzle = w<QDoubleSpinBox>("doubleSpinBox_print_temperature");
    // This is an assert rather than an expectation because every later step depends on starting
    // from the shipped 210.
    ASSERT_DOUBLE_EQ(nozzle->value(), 210);
    passThrough(nozzle);
    EXPECT_TRUE(warnings->isEmpty());
    typeAndLeave(nozzle, QStringLiteral("215"));
    EXPECT_EQ(warningTexts(), QStringList({"SettingMsgB"}));
    passThrough(nozzle);
    EXPECT_EQ(warnings->size(), 1);
}

// The stored 210 °C shows as 410 °F (210 × 9/5 + 32). Typing 411 warns, and typing 410 back does
// not add a second warning, so the count stays at 1.
TEST_F(CartridgePageTest, FahrenheitBackOnTheStoredTemperatureDoesNotWarn) {
    appGlobals.temperatureUnit = QStringLiteral("F");
    loadModel("MK320");
    loadMaterial(0, "PLA");
    makePage();
    fill();
    showTab(0);
    auto* nozzle = w<QDoubleSpinBox>("doubleSpinBox_print_temperature");
    ASSERT_DOUBLE_EQ(nozzle->value(), 410);
    typeAndLeave(nozzle, QStringLiteral("411"));
    EXPECT_EQ(warningTexts(), QStringList({"SettingMsgB"}));
    typeAndLeave(nozzle, QStringLiteral("410"));
    EXPECT_EQ(warnings->size(), 1);
}

// The slot below takes the focus from the nozzle box as a message box would. That focus loss must
// not finish the edit a second time.
TEST_F(CartridgePageTest, AWarningThatTakesTheFocusIsNotRepeated) {
    loadModel("MK320");
    loadMaterial(0, "PLA");
    makePage();
    fill();
    showTab(0);
    auto* nozzle = w<QDoubleSpinBox>("doubleSpinBox_print_temperature");
    QWidget* other = w<QWidget>("doubleSpinBox_fill_density");
    // The owner's message box takes the focus from the box while it shows the warning.
    QObject::connect(page.get(), &ProfileSettingWidget::warningMessage, other,
                     [other] { other->setFocus(); });
    // Return ends the edit while the box still has the focus. The warning then fires, the slot
    // moves the focus, and only one "SettingMsgB" may follow.
    nozzle->setFocus();
    nozzle->selectAll();
    QTest::keyClicks(nozzle, QStringLiteral("215"));
    QTest::keyClick(nozzle, Qt::Key_Return);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(warningTexts(), QStringList({"SettingMsgB"}));
}

// On tab 2, a first-layer speed of 30 is quiet and 31 warns "SettingMsgC", so the limit of 30
// itself is allowed.
TEST_F(CartridgePageTest, FirstLayerSpeedAbove30Warns) {
    for (const auto& [typed, warns] : {std::pair{"30", false}, std::pair{"31", true}}) {
        SCOPED_TRACE(typed);
        loadModel("MK320");
        loadMaterial(0, "PLA");
        makePage();
        fill();
        showTab(2);
        auto* speed = w<QDoubleSpinBox>("doubleSpinBox_bottom_layer_speed");
        typeAndLeave(speed, QString::fromLatin1(typed));
        EXPECT_DOUBLE_EQ(speed->value(), QString::fromLatin1(typed).toDouble());
        EXPECT_EQ(warningTexts(), warns ? QStringList({"SettingMsgC"}) : QStringList());
        passThrough(speed);
        EXPECT_EQ(warnings->size(), warns ? 1 : 0);
        page.reset();
    }
}

// ---- the wipe tower ----

struct TowerCase {
    // Each case names the tower size box by object name, gives the text typed into it, and says
    // whether the size check still passes after leaving the box.
    const char* box;
    const char* typed;
    bool passes;
};

// Starting from base 30, outer 20 and inner 10, each edit moves one size to its limit. The base
// must exceed the outer size by 4 mm (ten 0.4 mm lines), and the outer must exceed the inner by 2
// mm (five lines). With base 30, the outer size may therefore reach 26.00 but not 26.01.
TEST_F(CartridgePageTest, WipeTowerSizesLeaveRoomForFiveLineWidths) {
    // Shipped PLA: 0.8 mm walls with a 0.4 mm nozzle, so 0.4 mm lines. With an outer size of
    // 20 mm the base needs 24 mm and the inner part may have 18 mm.
    const TowerCase cases[] = {
        {"doubleSpinBox_wipetower_base_size", "23.99", false},
        {"doubleSpinBox_wipetower_base_size", "24.00", true},
        {"doubleSpinBox_wipetower_inner_size", "18.00", true},
        {"doubleSpinBox_wipetower_inner_size", "18.01", false},
        {"doubleSpinBox_wipetower_outer_size", "26.00", true},
        {"doubleSpinBox_wipetower_outer_size", "26.01", false},
    };
    for (const TowerCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        loadModel("MK320");
        loadMaterial(0, "PLA");
        // With the tower on, the starting sizes 30/20/10 pass, as the assert after the fill
        // confirms, so any warning comes from the single edit.
        common.wipe_tower_enabled = true;
        common.wipe_tower_base_size.value = 30;
        common.wipe_tower_outer_size.value = 20;
        common.wipe_tower_inner_size.value = 10;
        makePage();
        fill();
        showTab(kWipeTowerTab);
        ASSERT_TRUE(page->checkWipeTowerSize());
        auto* box = w<QDoubleSpinBox>(c.box);
        typeAndLeave(box, QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(box->value(), QString::fromLatin1(c.typed).toDouble());
        // A failing edit emits "MSG_wipeTowerWarning" once. The page also keeps the result in
        // wipeTowerWarning and wipeTowerWarningText.
        EXPECT_EQ(warningTexts(), c.passes ? QStringList() : QStringList({"MSG_wipeTowerWarning"}));
        EXPECT_EQ(page->wipeTowerWarning, !c.passes);
        EXPECT_EQ(page->wipeTowerWarningText,
                  c.passes ? QString() : QStringLiteral("MSG_wipeTowerWarning"));
        // Calling the check directly afterwards gives the same answer the edit gave.
        EXPECT_EQ(page->checkWipeTowerSize(), c.passes);
        page.reset();
    }
}

// Sizes 24/20/18 sit exactly on the limits for 0.4 mm lines, so any wider line makes the check
// fail.
TEST_F(CartridgePageTest, WipeTowerCheckUsesTheAttachedProfileAsStored) {
    loadModel("MK320");
    loadMaterial(0, "PLA");
    common.wipe_tower_base_size.value = 24;
    common.wipe_tower_outer_size.value = 20;
    common.wipe_tower_inner_size.value = 18;
    makePage();
    fill();
    EXPECT_TRUE(page->checkWipeTowerSize());
    // Wider lines (1 mm walls: two lines of 0.5 mm) count only once they are read back into
    // the record.
    w<QDoubleSpinBox>("doubleSpinBox_wall_thickness")->setValue(1.0);
    // Changing only the widget leaves the record at 0.8 mm walls, so the check still passes.
    EXPECT_TRUE(page->checkWipeTowerSize());
    // getUIValue copies the page into profiles[0]. Lines become 0.5 mm, so the base needs 20 + 10
    // × 0.5 = 25 mm and the inner may be at most 20 − 5 × 0.5 = 17.5 mm. Both 24 and 18 now fail.
    page->getUIValue(&profiles[0]);
    EXPECT_FALSE(page->checkWipeTowerSize());
    EXPECT_TRUE(page->wipeTowerWarning);
    // A passed check clears the warning.
    profiles[0].wall_thickness.value = 0.8;
    // The record is edited directly, with no page involved, which shows that the check reads the
    // record.
    EXPECT_TRUE(page->checkWipeTowerSize());
    EXPECT_FALSE(page->wipeTowerWarning);
    EXPECT_TRUE(page->wipeTowerWarningText.isEmpty());
}

// The outer chooser starts at index 0. Moving either chooser by key forces the other onto the
// remaining cartridge, so the two never name the same one.
TEST_F(CartridgePageTest, TowerCartridgesAlwaysNameTheOtherCartridge) {
    loadModel("MK320");
    common.wipe_tower_enabled = true;
    common.wipetower_outer_cartridge_index.value = 0;
    makePage();
    fill();
    showTab(kWipeTowerTab);
    auto* outer = w<QComboBox>("comboBox_wipetower_outer_cartridge_index");
    auto* inner = w<QComboBox>("comboBox_wipetower_inner_cartridge_index");
    outer->setFocus();
    QTest::keyClick(outer, Qt::Key_Down);
    EXPECT_EQ(outer->currentText(), QStringLiteral("Cartridge(2)"));
    EXPECT_EQ(inner->currentText(), QStringLiteral("Cartridge(1)"));
    QTest::keyClick(outer, Qt::Key_Up);
    EXPECT_EQ(outer->currentText(), QStringLiteral("Cartridge(1)"));
    EXPECT_EQ(inner->currentText(), QStringLiteral("Cartridge(2)"));

    inner->setFocus();
    QTest::keyClick(inner, Qt::Key_Up);
    EXPECT_EQ(inner->currentText(), QStringLiteral("Cartridge(1)"));
    EXPECT_EQ(outer->currentText(), QStringLiteral("Cartridge(2)"));
    // A fresh record is used so that both tower indices must come from the combos. "Cartridge(2)"
    // reads back as index 1, because the indices count from zero.
    SliceProfileForCommon back;
    page->getCommonUIValue(&back);
    EXPECT_EQ(back.wipetower_outer_cartridge_index.value, 1);
    EXPECT_EQ(back.wipetower_inner_cartridge_index.value, 0);
}

// With the tower off, its controls start disabled. Space on the switch enables and disables them,
// while the switch's own label stays enabled both ways.
TEST_F(CartridgePageTest, WipeTowerSwitchEnablesItsControls) {
    loadModel("MK320");
    common.wipe_tower_enabled = false;
    makePage();
    fill();
    showTab(kWipeTowerTab);
    auto* position = w<QWidget>("comboBox_wipetower_position");
    auto* innerLabel = w<QWidget>("label_wipetower_inner_size");
    EXPECT_FALSE(position->isEnabled());
    auto* enable = w<QCheckBox>("checkBox_wipetower_enable");
    enable->setFocus();
    QTest::keyClick(enable, Qt::Key_Space);
    EXPECT_TRUE(enable->isChecked());
    EXPECT_TRUE(position->isEnabled());
    EXPECT_TRUE(innerLabel->isEnabled());
    QTest::keyClick(enable, Qt::Key_Space);
    EXPECT_FALSE(position->isEnabled());
    EXPECT_TRUE(w<QWidget>("label_wipetower_enabled")->isEnabled());
}

// ---- standby and preheat ----

TEST_F(CartridgePageTest, UncheckingStandbyUnchecksAndDisablesPreheat) {
    loadModel("MK320");
    loadMaterial(0, "PLA");
    // This precondition matters: the test needs shipped PLA with both standby and preheat on, so
    // that unchecking standby has something to turn off.
    ASSERT_TRUE(profiles[0].standby_temperature_enabled && profiles[0].preheat_enabled);
    makePage();
    fill();
    showTab(kMultiNozzleTab);
    auto* standby = w<QCheckBox>("checkBox_standby_temperature_enabled");
    auto* preheat = w<QCheckBox>("checkBox_preheat_enabled");
    auto* threshold = w<QWidget>("doubleSpinBox_preheat_threshold_time");
    EXPECT_TRUE(preheat->isChecked() && preheat->isEnabled() && threshold->isEnabled());

    standby->setFocus();
    // Unchecking standby also unchecks preheat and disables preheat, its threshold and both
    // standby temperature boxes, together with their labels.
    QTest::keyClick(standby, Qt::Key_Space);
    EXPECT_FALSE(standby->isChecked());
    EXPECT_FALSE(preheat->isChecked());
    for (const char* name : {"checkBox_preheat_enabled", "label_preheat_enabled",
                             "doubleSpinBox_preheat_threshold_time", "label_preheat_threshold_time",
                             "doubleSpinBox_operating_standby_temperature",
                             "doubleSpinBox_initial_standby_temperature"})
        EXPECT_FALSE(w<QWidget>(name)->isEnabled()) << name;

    // Standby on again lets the user choose preheat; it stays off until then.
    QTest::keyClick(standby, Qt::Key_Space);
    // Turning standby back on only re-enables the preheat box. Preheat stays unchecked, and its
    // threshold stays disabled until preheat itself is checked.
    EXPECT_TRUE(preheat->isEnabled());
    EXPECT_FALSE(preheat->isChecked());
    EXPECT_FALSE(threshold->isEnabled());
    preheat->setFocus();
    QTest::keyClick(preheat, Qt::Key_Space);
    EXPECT_TRUE(threshold->isEnabled());
    EXPECT_TRUE(w<QWidget>("label_preheat_threshold_time")->isEnabled());
}

// A record with preheat on but standby off is shown as it is: preheat is checked but disabled, and
// its threshold box is enabled. Reading it back keeps both flags unchanged.
TEST_F(CartridgePageTest, ARecordWithPreheatButNoStandbyShowsPreheatCheckedAndDisabled) {
    loadModel("MK320");
    profiles[0].standby_temperature_enabled = false;
    profiles[0].preheat_enabled = true;
    keepAsOriginals();
    makePage();
    fill();
    auto* preheat = w<QCheckBox>("checkBox_preheat_enabled");
    EXPECT_TRUE(preheat->isChecked());
    EXPECT_FALSE(preheat->isEnabled());
    EXPECT_TRUE(w<QWidget>("doubleSpinBox_preheat_threshold_time")->isEnabled());
    SliceProfile back;
    page->getUIValue(&back);
    EXPECT_TRUE(back.preheat_enabled);
    EXPECT_FALSE(back.standby_temperature_enabled);
}

// ---- the profile-name combo ----

TEST_F(CartridgePageTest, UnknownProfileCannotBePicked) {
    // A profile name that is not in the list makes the combo show "Unknown Profile" as its last
    // item.
    loadModel("MK320");
    profiles[0].profile_name = QStringLiteral("Somebody's Profile");
    makePage();
    // The spies are made before the fill so they see what the fill emits. The fill reaches only
    // the display signal, never the pick signal.
    QSignalSpy picks(page.get(), &ProfileSettingWidget::comboBox_profileNameList_change_sig);
    QSignalSpy forUI(page.get(), &ProfileSettingWidget::comboBox_profileNameList_change_forUI);
    fill();
    auto* names = w<QComboBox>("comboBox_profileNameList");
    ASSERT_EQ(names->currentText(), QStringLiteral("Unknown Profile"));
    const int unknown = names->currentIndex();
    EXPECT_EQ(unknown, names->count() - 1);
    EXPECT_TRUE(picks.isEmpty());
    EXPECT_FALSE(forUI.isEmpty());

    showTab(0);
    names->setFocus();
    // Home picks item 0, and the page passes it on as a pick with index 0.
    QTest::keyClick(names, Qt::Key_Home);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.at(0).at(0).toInt(), 0);
    const QString first = names->itemText(0);

    forUI.clear();
    // End reaches the unknown item. The page warns "msgAlertCannotUseProfile", puts back the item
    // that was shown, and passes on no pick.
    QTest::keyClick(names, Qt::Key_End);
    EXPECT_EQ(warningTexts(), QStringList({"msgAlertCannotUseProfile"}));
    EXPECT_EQ(names->currentText(), first);
    EXPECT_EQ(picks.size(), 1);
    // Both moves reached the owner's display slot, the one back last: the owner's buttons
    // follow the profile that is shown.
    ASSERT_EQ(forUI.size(), 2);
    EXPECT_EQ(forUI.at(0).at(0).toInt(), unknown);
    EXPECT_EQ(forUI.at(1).at(0).toInt(), 0);

    // The page works on: the next pick is passed on.
    QTest::keyClick(names, Qt::Key_Down);
    EXPECT_EQ(picks.size(), 2);
    EXPECT_EQ(picks.at(1).at(0).toInt(), 1);
    // The unknown name is never read back into the record.
    SliceProfile back = profiles[0];
    // Even with the unknown item selected by code, getUIValue writes the name of item 1, the last
    // accepted pick, into the record.
    names->setCurrentIndex(unknown);
    page->getUIValue(&back);
    EXPECT_EQ(back.profile_name, names->itemText(1));
}

// Filling and refilling the names emit no pick. A programmatic change after the fill does count as
// a pick.
TEST_F(CartridgePageTest, FillingTheProfileNamesNeverAsksToLoadAProfile) {
    loadModel("MK320");
    makePage();
    QSignalSpy picks(page.get(), &ProfileSettingWidget::comboBox_profileNameList_change_sig);
    fill();
    auto* names = w<QComboBox>("comboBox_profileNameList");
    names->setCurrentIndex(2);
    ASSERT_EQ(picks.size(), 1);
    // A second fill empties a filled combo first.
    page->setProfileNameList(loadProfileList(true, true));
    EXPECT_EQ(names->currentIndex(), 0);
    EXPECT_EQ(picks.size(), 1);
    // The page goes on passing the user's picks.
    names->setCurrentIndex(1);
    EXPECT_EQ(picks.size(), 2);

    // setProfileName replaces the list with that one name. It does this without a pick and without
    // a warning.
    page->setProfileName(QStringLiteral("My Profile"));
    EXPECT_EQ(names->count(), 1);
    EXPECT_EQ(names->currentText(), QStringLiteral("My Profile"));
    EXPECT_EQ(picks.size(), 2);
    EXPECT_TRUE(warnings->isEmpty());
}

// setUIValue with the shipped ABS record shows its name, "ABS Standard", in the combo but passes
// on no pick.
TEST_F(CartridgePageTest, ShowingAProfileNameOnlyRecordsIt) {
    loadModel("MK320");
    makePage();
    QSignalSpy picks(page.get(), &ProfileSettingWidget::comboBox_profileNameList_change_sig);
    fill();
    SliceProfile abs;
    ASSERT_TRUE(abs.load(appGlobals.modelProfileFolder + "profile_setting_value_ABS.ini", false));
    page->setUIValue(abs);
    EXPECT_EQ(w<QComboBox>("comboBox_profileNameList")->currentText(),
              QStringLiteral("ABS Standard"));
    EXPECT_TRUE(picks.isEmpty());
}

TEST_F(CartridgePageTest, ClosingThePageWithAnEditOpenChecksNothing) {
    loadModel("MK320");
    loadMaterial(0, "PLA");
    // A base of 10 is too small for an outer size of 20 under the 4 mm rule above, so any finished
    // edit here would warn.
    common.wipe_tower_base_size.value = 10;  // fails the tower check
    makePage();
    fill();
    showTab(kWipeTowerTab);
    auto* base = w<QDoubleSpinBox>("doubleSpinBox_wipetower_base_size");
    base->setFocus();
    base->selectAll();
    // "11" is typed but never finished with Return or Tab, so the edit is still open when the page
    // goes away.
    QTest::keyClicks(base, QStringLiteral("11"));
    // Going away takes the focus from the box. A check run then would work on a page that is
    // half destroyed (a memory checker reports it) and warn while the dialog closes.
    page.reset();
    EXPECT_TRUE(warnings->isEmpty());
}

}  // namespace
