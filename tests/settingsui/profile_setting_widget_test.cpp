// The per-cartridge page driven as a user and its owners drive it: the round trip of every
// setting between the records and the widgets, change marks, the machine- and mode-dependent
// tabs, the warnings after an edit, the wipe-tower check, the enabling rules, the profile-name
// combo, reset, the Apply signal, the values the common page hands over, and a look at the tabs.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QSpontaneKeyEvent>

#include "settingsui/widgets/custom_check_box.h"
#include "settingsui/widgets/custom_combo_box.h"
#include "settingsui/widgets/custom_double_spin_box.h"
#include "settingsui/widgets/custom_spin_box.h"
#include "tests/settingsui/cartridge_page_fields.h"
#include "tests/settingsui/cartridge_page_fixture.h"

namespace {

constexpr int kMultiNozzleTab = 4;
constexpr int kWipeTowerTab = 5;

// ---- the round trip ----

// Distinct values for every field of a round: a range of its own per field, a value inside
// it, an item index, and a bool whose pattern over the rounds differs from every other
// bool's. A wiring that swaps two fields, or reads a field into the other record, fails.
struct Filler {
    int round;
    int boolIndex = 0;

    RangedDouble number(int field, int decimals) const {
        const double min = 10.0 * field + round;
        const double fraction = decimals > 0 ? 0.25 : 0;
        return {min, min + 900, min + 3 + round + fraction};
    }
    RangedInt index(int field, int count) const { return {0, 0, (field + round / 2) % count}; }
    bool flag() { return ((boolIndex++ + 1) >> round) & 1; }
};

constexpr int kRounds = 5;  // 16 bools need five bits to tell them apart

template <class Record>
void fillField(Record& record, const CartridgeFieldOf<Record>& field, int index, Filler& filler,
               QWidget* widget) {
    if (auto d = std::get_if<RangedDouble Record::*>(&field)) {
        record.** d = filler.number(index, qobject_cast<QDoubleSpinBox*>(widget)->decimals());
    } else if (auto i = std::get_if<RangedInt Record::*>(&field)) {
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            record.** i = filler.index(index, combo->count());
        } else {
            const RangedDouble n = filler.number(index, 0);
            record.** i = {static_cast<int>(n.min), static_cast<int>(n.max),
                           static_cast<int>(n.value)};
        }
    } else if (auto b = std::get_if<bool Record::*>(&field)) {
        record.** b = filler.flag();
    }
}

// Compares what came back with what was shown; combos give only the index back.
template <class Record>
void expectField(const Record& got, const Record& shown, const CartridgeFieldOf<Record>& field,
                 const char* widget) {
    if (auto d = std::get_if<RangedDouble Record::*>(&field)) {
        EXPECT_DOUBLE_EQ((got.**d).value, (shown.**d).value) << widget;
        EXPECT_DOUBLE_EQ((got.**d).min, (shown.**d).min) << widget;
        EXPECT_DOUBLE_EQ((got.**d).max, (shown.**d).max) << widget;
    } else if (auto i = std::get_if<RangedInt Record::*>(&field)) {
        EXPECT_EQ((got.**i).value, (shown.**i).value) << widget;
        if (QLatin1String(widget).startsWith(QLatin1String("spinBox"))) {
            EXPECT_EQ((got.**i).min, (shown.**i).min) << widget;
            EXPECT_EQ((got.**i).max, (shown.**i).max) << widget;
        }
    } else if (auto b = std::get_if<bool Record::*>(&field)) {
        EXPECT_EQ(got.**b, shown.**b) << widget;
    }
}

TEST_F(CartridgePageTest, EverySettingGoesFromTheRecordsToItsWidgetAndBack) {
    loadModel("MK320");
    makePage();
    fill();
    const QVector<ProfileListEntry> entries = loadProfileList(true, true);
    ASSERT_GE(entries.size(), 3);
    ASSERT_EQ(cartridgeFields().size(), 63u);
    bool towerRoundSeen = false;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        SliceProfile shownProfile = profiles[0];
        SliceProfileForCommon shownCommon = common;
        shownProfile.profile_name = entries[round % 3].name;
        shownProfile.filament_material = currentMachineProfile.availableMaterialList[round % 3];
        Filler filler{round};
        int index = 0;
        for (const CartridgeField& field : cartridgeFields()) {
            QWidget* widget = w<QWidget>(field.widget);
            ASSERT_TRUE(widget);
            fillField(shownProfile, field.profile, index, filler, widget);
            fillField(shownCommon, field.common, index, filler, widget);
            ++index;
        }
        // The record's own inner index is never shown: the other cartridge is.
        const int outer = shownCommon.wipetower_outer_cartridge_index.value;
        shownCommon.wipetower_inner_cartridge_index.value = outer;

        page->setUIValue(shownProfile);
        page->setCommonUIValue(shownCommon);
        SliceProfile gotProfile;
        SliceProfileForCommon gotCommon;
        page->getUIValue(&gotProfile);
        page->getCommonUIValue(&gotCommon);

        EXPECT_EQ(gotProfile.profile_name, shownProfile.profile_name);
        EXPECT_EQ(gotProfile.filament_material, shownProfile.filament_material);
        shownCommon.wipetower_inner_cartridge_index.value = 1 - outer;
        for (const CartridgeField& field : cartridgeFields()) {
            expectField(gotProfile, shownProfile, field.profile, field.widget);
            expectField(gotCommon, shownCommon, field.common, field.widget);
        }

        // The same records as originals: nothing is marked, the inner cartridge included.
        shownCommon.wipetower_inner_cartridge_index.value = outer;
        page->setOriginalValue(shownProfile);
        page->setCommonOriginalValue(shownCommon);
        EXPECT_EQ(markedWidgets(), QStringList());
        if (shownCommon.wipe_tower_enabled && outer == 0 &&
            w<QWidget>("comboBox_wipetower_inner_cartridge_index")->isEnabled())
            towerRoundSeen = true;
    }
    EXPECT_TRUE(towerRoundSeen) << "no round showed an enabled tower with Cartridge(1) outside";
}

TEST_F(CartridgePageTest, ShippedRecordsShownWithThemselvesAsOriginalsMarkNothing) {
    loadModel("MK320");
    loadMaterial(0, "PLA");
    common.wipe_tower_enabled = true;
    common.wipetower_outer_cartridge_index.value = 0;
    common.wipetower_inner_cartridge_index.value = 0;
    originalCommon = common;
    makePage();
    fill();
    EXPECT_EQ(w<QComboBox>("comboBox_wipetower_outer_cartridge_index")->currentText(),
              QStringLiteral("Cartridge(1)"));
    EXPECT_EQ(w<QComboBox>("comboBox_wipetower_inner_cartridge_index")->currentText(),
              QStringLiteral("Cartridge(2)"));
    EXPECT_TRUE(w<QWidget>("comboBox_wipetower_inner_cartridge_index")->isEnabled());
    EXPECT_EQ(markedWidgets(), QStringList());

    // Originals from another profile mark exactly the settings that differ.
    SliceProfile abs;
    ASSERT_TRUE(abs.load(appGlobals.modelProfileFolder + "profile_setting_value_ABS.ini", false));
    page->setOriginalValue(abs);
    const QStringList marked = markedWidgets();
    EXPECT_TRUE(marked.contains("doubleSpinBox_print_temperature"));
    EXPECT_TRUE(marked.contains("comboBox_Material"));
}

TEST_F(CartridgePageTest, AMaterialThePrinterDoesNotListIsKeptOnReadBack) {
    loadModel("MK320");
    profiles[0].filament_material = QStringLiteral("PETG");
    makePage();
    fill();
    SliceProfile back = profiles[0];
    back.filament_material.clear();
    page->getUIValue(&back);
    EXPECT_EQ(back.filament_material, QStringLiteral("PETG"));

    // A material the user picks is read back.
    showTab(0);
    auto* material = w<QComboBox>("comboBox_Material");
    material->setFocus();
    QTest::keyClick(material, Qt::Key_End);
    page->getUIValue(&back);
    EXPECT_EQ(back.filament_material, QStringLiteral("PVA"));
}

// ---- tabs that depend on the machine and the mode ----

struct TabCase {
    const char* name;
    const char* model;
    bool colorLayerMode;
    bool replication;
    bool enabled;
};

TEST_F(CartridgePageTest, MultiNozzleAndWipeTowerTabsNeedSeveralCartridgesPrintingTogether) {
    const TabCase cases[] = {
        {"two cartridges", "MK320", false, false, true},
        {"one cartridge", "MK310", false, false, false},
        {"colour by layer", "MK320", true, false, false},
        {"replication print", "MK320", false, true, false},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        loadModel(c.model);
        currentMachineProfile.replicationPrintMode = c.replication;
        profiles[0].toolchange_retraction_amount.value = 12.5;
        common.wipe_tower_outer_size.value = 11;
        makePage();
        fill(c.colorLayerMode);
        EXPECT_EQ(tabs()->isTabEnabled(kMultiNozzleTab), c.enabled);
        EXPECT_EQ(tabs()->isTabEnabled(kWipeTowerTab), c.enabled);
        for (int tab : {0, 1, 2, 3, 6}) EXPECT_TRUE(tabs()->isTabEnabled(tab)) << tab;

        // Shown and read back all the same.
        EXPECT_DOUBLE_EQ(w<QDoubleSpinBox>("doubleSpinBox_toolchange_retraction_amount")->value(),
                         12.5);
        EXPECT_DOUBLE_EQ(w<QDoubleSpinBox>("doubleSpinBox_wipetower_outer_size")->value(), 11);
        SliceProfile back;
        SliceProfileForCommon commonBack;
        page->getUIValue(&back);
        page->getCommonUIValue(&commonBack);
        EXPECT_DOUBLE_EQ(back.toolchange_retraction_amount.value, 12.5);
        EXPECT_DOUBLE_EQ(commonBack.wipe_tower_outer_size.value, 11);
        EXPECT_EQ(back.standby_temperature_enabled, profiles[0].standby_temperature_enabled);
    }
}

TEST_F(CartridgePageTest, CoolingGroupFollowsTheMachinesFanControl) {
    editLine("MK320", "machine_setting_value.ini", "cooling_control_enabled",
             "cooling_control_enabled 0");
    loadModel("MK320");
    makePage();
    fill();
    EXPECT_FALSE(w<QWidget>("groupBox_cool")->isEnabled());
    EXPECT_TRUE(w<QWidget>("groupBox_8")->isEnabled());
}

struct BedCase {
    const char* unit;
    double shown;
};

TEST_F(CartridgePageTest, WithoutAHeatedBedTheBedShowsZeroAndIsDisabled) {
    editLine("MK320", "machine_setting_value.ini", "has_heated_bed", "has_heated_bed 0");
    for (const BedCase& c : {BedCase{"C", 0}, BedCase{"F", 32}}) {
        SCOPED_TRACE(c.unit);
        appGlobals.temperatureUnit = QString::fromLatin1(c.unit);
        loadModel("MK320");
        common.print_bed_temperature = {0, 80, 60};
        makePage();
        fill();
        auto* bed = w<QDoubleSpinBox>("doubleSpinBox_print_bed_temperature");
        EXPECT_DOUBLE_EQ(bed->value(), c.shown);
        EXPECT_FALSE(bed->isEnabled());
        EXPECT_FALSE(w<QWidget>("label_bed_temperature")->isEnabled());
        SliceProfileForCommon back;
        page->getCommonUIValue(&back);
        EXPECT_NEAR(back.print_bed_temperature.value, 0, 1e-9);
    }
}

// ---- warnings after an edit ----

struct NozzleCase {
    const char* material;
    const char* unit;
    const char* typed;
    bool warns;
};

TEST_F(CartridgePageTest, NozzleTemperatureOutsideTheMaterialsRangeWarnsOnceWhenLeft) {
    const NozzleCase cases[] = {
        {"PLA", "C", "215", true},  {"PLA", "C", "200", false}, {"PLA", "C", "189", true},
        {"PLA", "F", "411", true},  {"PLA", "F", "374", false}, {"ABS", "C", "245", true},
        {"ABS", "C", "220", false}, {"PVA", "C", "224", true},  {"PVA", "C", "225", false},
    };
    for (const NozzleCase& c : cases) {
        SCOPED_TRACE(std::string(c.material) + " " + c.typed + " " + c.unit);
        appGlobals.temperatureUnit = QString::fromLatin1(c.unit);
        loadModel("MK320");
        loadMaterial(0, QString::fromLatin1(c.material));
        makePage();
        fill();
        showTab(0);
        auto* nozzle = w<QDoubleSpinBox>("doubleSpinBox_print_temperature");
        typeAndLeave(nozzle, QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(nozzle->value(), QString::fromLatin1(c.typed).toDouble());
        EXPECT_EQ(warningTexts(), c.warns ? QStringList({"SettingMsgB"}) : QStringList());
        // Leaving the box again without a change warns no more.
        passThrough(nozzle);
        EXPECT_EQ(warnings->size(), c.warns ? 1 : 0);
        EXPECT_FALSE(nozzle->property("isChangedValue").toBool());
        page.reset();
    }
}

TEST_F(CartridgePageTest, PlaAt210WarnsAt215OnceAndNotWhenPassedThrough) {
    loadModel("MK320");
    loadMaterial(0, "PLA");
    makePage();
    fill();
    showTab(0);
    auto* nozzle = w<QDoubleSpinBox>("doubleSpinBox_print_temperature");
    ASSERT_DOUBLE_EQ(nozzle->value(), 210);
    passThrough(nozzle);
    EXPECT_TRUE(warnings->isEmpty());
    typeAndLeave(nozzle, QStringLiteral("215"));
    EXPECT_EQ(warningTexts(), QStringList({"SettingMsgB"}));
    passThrough(nozzle);
    EXPECT_EQ(warnings->size(), 1);
}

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
    const char* box;
    const char* typed;
    bool passes;
};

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
        EXPECT_EQ(warningTexts(), c.passes ? QStringList() : QStringList({"MSG_wipeTowerWarning"}));
        EXPECT_EQ(page->wipeTowerWarning, !c.passes);
        EXPECT_EQ(page->wipeTowerWarningText,
                  c.passes ? QString() : QStringLiteral("MSG_wipeTowerWarning"));
        EXPECT_EQ(page->checkWipeTowerSize(), c.passes);
        page.reset();
    }
}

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
    EXPECT_TRUE(page->checkWipeTowerSize());
    page->getUIValue(&profiles[0]);
    EXPECT_FALSE(page->checkWipeTowerSize());
    EXPECT_TRUE(page->wipeTowerWarning);
    // A passed check clears the warning.
    profiles[0].wall_thickness.value = 0.8;
    EXPECT_TRUE(page->checkWipeTowerSize());
    EXPECT_FALSE(page->wipeTowerWarning);
    EXPECT_TRUE(page->wipeTowerWarningText.isEmpty());
}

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
    SliceProfileForCommon back;
    page->getCommonUIValue(&back);
    EXPECT_EQ(back.wipetower_outer_cartridge_index.value, 1);
    EXPECT_EQ(back.wipetower_inner_cartridge_index.value, 0);
}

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
    ASSERT_TRUE(profiles[0].standby_temperature_enabled && profiles[0].preheat_enabled);
    makePage();
    fill();
    showTab(kMultiNozzleTab);
    auto* standby = w<QCheckBox>("checkBox_standby_temperature_enabled");
    auto* preheat = w<QCheckBox>("checkBox_preheat_enabled");
    auto* threshold = w<QWidget>("doubleSpinBox_preheat_threshold_time");
    EXPECT_TRUE(preheat->isChecked() && preheat->isEnabled() && threshold->isEnabled());

    standby->setFocus();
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
    EXPECT_TRUE(preheat->isEnabled());
    EXPECT_FALSE(preheat->isChecked());
    EXPECT_FALSE(threshold->isEnabled());
    preheat->setFocus();
    QTest::keyClick(preheat, Qt::Key_Space);
    EXPECT_TRUE(threshold->isEnabled());
    EXPECT_TRUE(w<QWidget>("label_preheat_threshold_time")->isEnabled());
}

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
    loadModel("MK320");
    profiles[0].profile_name = QStringLiteral("Somebody's Profile");
    makePage();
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
    QTest::keyClick(names, Qt::Key_Home);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.at(0).at(0).toInt(), 0);
    const QString first = names->itemText(0);

    forUI.clear();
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
    names->setCurrentIndex(unknown);
    page->getUIValue(&back);
    EXPECT_EQ(back.profile_name, names->itemText(1));
}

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

    page->setProfileName(QStringLiteral("My Profile"));
    EXPECT_EQ(names->count(), 1);
    EXPECT_EQ(names->currentText(), QStringLiteral("My Profile"));
    EXPECT_EQ(picks.size(), 2);
    EXPECT_TRUE(warnings->isEmpty());
}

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

// ---- reset, edit and apply ----

TEST_F(CartridgePageTest, ResetRestoresEverySettingAndLeavesTheProfileName) {
    loadModel("MK320");
    loadMaterial(0, "PLA");
    common.wipe_tower_enabled = true;
    originalCommon = common;
    makePage();
    QSignalSpy resets(page.get(), &ProfileSettingWidget::pushButton_reset_clicked_sig);
    fill();
    showTab(0);
    // Every setting changed; check boxes last, as they disable what they govern.
    for (const CartridgeField& field : cartridgeFields()) {
        QWidget* widget = w<QWidget>(field.widget);
        if (auto* box = qobject_cast<QDoubleSpinBox*>(widget)) {
            box->setValue(box->value() < box->maximum() ? box->maximum() : box->minimum());
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            spin->setValue(spin->value() < spin->maximum() ? spin->maximum() : spin->minimum());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
        }
    }
    w<QComboBox>("comboBox_Material")->setCurrentText(QStringLiteral("ABS"));
    for (QCheckBox* check : page->findChildren<QCheckBox*>())
        check->setChecked(!check->isChecked());
    auto* names = w<QComboBox>("comboBox_profileNameList");
    names->setCurrentIndex(names->findText(QStringLiteral("PVA Standard")));
    SliceProfile changed;
    SliceProfileForCommon changedCommon;
    page->getUIValue(&changed);
    page->getCommonUIValue(&changedCommon);
    ASSERT_NE(changed.printer_speed.value, profiles[0].printer_speed.value);

    QTest::mouseClick(w<QPushButton>("pushButton_reset"), Qt::LeftButton);
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(markedWidgets(), QStringList());
    SliceProfile back;
    SliceProfileForCommon commonBack;
    page->getUIValue(&back);
    page->getCommonUIValue(&commonBack);
    SliceProfileForCommon expectedCommon = originalCommon;
    expectedCommon.wipetower_inner_cartridge_index.value =
        1 - originalCommon.wipetower_outer_cartridge_index.value;
    for (const CartridgeField& field : cartridgeFields()) {
        expectField(back, originalProfiles[0], field.profile, field.widget);
        expectField(commonBack, expectedCommon, field.common, field.widget);
    }
    EXPECT_EQ(back.filament_material, QStringLiteral("PLA"));
    EXPECT_EQ(names->currentText(), QStringLiteral("PVA Standard"));
    EXPECT_TRUE(w<QWidget>("checkBox_preheat_enabled")->isEnabled());
    EXPECT_TRUE(w<QWidget>("comboBox_wipetower_position")->isEnabled());
}

TEST_F(CartridgePageTest, ClosingThePageWithAnEditOpenChecksNothing) {
    loadModel("MK320");
    loadMaterial(0, "PLA");
    common.wipe_tower_base_size.value = 10;  // fails the tower check
    makePage();
    fill();
    showTab(kWipeTowerTab);
    auto* base = w<QDoubleSpinBox>("doubleSpinBox_wipetower_base_size");
    base->setFocus();
    base->selectAll();
    QTest::keyClicks(base, QStringLiteral("11"));
    // Going away takes the focus from the box. A check run then would work on a page that is
    // half destroyed (the sanitizer builds report that) and warn while the dialog closes.
    page.reset();
    EXPECT_TRUE(warnings->isEmpty());
}

TEST_F(CartridgePageTest, EditButtonIsPassedOnToTheOwner) {
    loadModel("MK320");
    makePage();
    QSignalSpy edits(page.get(), &ProfileSettingWidget::pushButton_edit_clicked_sig);
    fill();
    QTest::mouseClick(w<QPushButton>("pushButton_edit"), Qt::LeftButton);
    EXPECT_EQ(edits.size(), 1);
}

TEST_F(CartridgePageTest, OnlyChangesAfterTheFirstFillEnableApply) {
    loadModel("MK320");
    makePage();
    QSignalSpy apply(page.get(), &ProfileSettingWidget::enableApplyButton);
    fill();
    EXPECT_TRUE(apply.isEmpty());
    const char* const changes[] = {"doubleSpinBox_layer_height", "spinBox_fill_overlap",
                                   "checkBox_solid_top",         "comboBox_fill_pattern",
                                   "comboBox_Material",          "comboBox_profileNameList"};
    for (const char* name : changes) {
        SCOPED_TRACE(name);
        apply.clear();
        QWidget* widget = w<QWidget>(name);
        if (auto* box = qobject_cast<QDoubleSpinBox*>(widget)) box->setValue(box->value() + 0.05);
        if (auto* spin = qobject_cast<QSpinBox*>(widget)) spin->setValue(spin->value() + 5);
        if (auto* check = qobject_cast<QCheckBox*>(widget)) check->setChecked(!check->isChecked());
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->setCurrentIndex(combo->currentIndex() == 1 ? 2 : 1);
        ASSERT_FALSE(apply.isEmpty());
        EXPECT_TRUE(apply.at(0).at(0).toBool());
    }
}

// ---- values from the common page ----

TEST_F(CartridgePageTest, RaftValuesFromTheCommonPageAreShownUnmarked) {
    loadModel("MK320");
    makePage();
    fill();
    common.print_bed_temperature = {0, 100, 70};
    common.layer0_width_factor = {50, 250, 150};
    page->setRaftValue();
    auto* bed = w<CustomDoubleSpinBox>("doubleSpinBox_print_bed_temperature");
    auto* width = w<CustomDoubleSpinBox>("doubleSpinBox_layer0_width_factor");
    EXPECT_DOUBLE_EQ(bed->value(), 70);
    EXPECT_DOUBLE_EQ(bed->maximum(), 100);
    EXPECT_DOUBLE_EQ(width->value(), 150);
    EXPECT_DOUBLE_EQ(width->minimum(), 50);
    EXPECT_DOUBLE_EQ(bed->property("originalValue").toDouble(), 70);
    EXPECT_DOUBLE_EQ(width->property("originalValue").toDouble(), 150);
    EXPECT_EQ(markedWidgets(), QStringList());
}

TEST_F(CartridgePageTest, SharedValuesGatheredAgainAreShownAgainstTheOldOriginals) {
    loadModel("MK320");
    makePage();
    fill();
    const double stored = common.layer_height.value;
    common.wipe_tower_enabled = true;
    originalCommon.wipe_tower_enabled = true;
    page->setCommonValue();
    page->setCommonOriginalValue(originalCommon);
    ASSERT_EQ(markedWidgets(), QStringList());
    common.layer_height.value = stored + 0.1;
    common.wipetower_outer_cartridge_index.value = 1;
    page->setCommonValue();
    auto* layer = w<CustomDoubleSpinBox>("doubleSpinBox_layer_height");
    EXPECT_NEAR(layer->value(), stored + 0.1, 1e-9);
    EXPECT_NEAR(layer->property("originalValue").toDouble(), stored, 1e-9);
    QStringList marked = markedWidgets();
    marked.sort();
    EXPECT_EQ(marked, QStringList({"comboBox_wipetower_inner_cartridge_index",
                                   "comboBox_wipetower_outer_cartridge_index",
                                   "doubleSpinBox_layer_height"}));

    // Saving writes the page's shared values into the attached common record.
    layer->setValue(0.15);
    page->storeCommonUIValue();
    EXPECT_DOUBLE_EQ(common.layer_height.value, 0.15);
    EXPECT_EQ(common.wipetower_inner_cartridge_index.value, 0);
}

// ---- look and mouse ----

TEST_F(CartridgePageTest, TabsAreFramedInTheCartridgesColour) {
    loadModel("MK320");
    makePage();
    page->setTabBorderColor(QStringLiteral("255,148,53"));
    EXPECT_EQ(tabs()->styleSheet(),
              QStringLiteral("#tab_basic,#tab_quality,#tab_speed,#tab_retraction,#tab_multi,#tab,"
                             "#tab_error{\nbackground-color: rgb(255, 255, 255);\nborder-style: "
                             "solid;\nborder-width: 3px;\nborder-color: rgb(255,148,53);\n}"));

    // The next cartridge's colour on a page already shown.
    showTab(0);
    page->setTabBorderColor(QStringLiteral("53,158,255"));
    QTest::qWait(20);
    const QImage image = page->grab().toImage();
    QWidget* first = tabs()->widget(0);
    EXPECT_EQ(image.pixelColor(first->mapTo(page.get(), QPoint(1, first->height() / 2))),
              QColor(53, 158, 255));
}

// A frameless dialog stand-in that counts the presses and drags reaching it.
class DragCatcher : public QWidget {
public:
    int presses = 0;
    int moves = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        ++moves;
        event->accept();
    }
};

TEST_F(CartridgePageTest, PressesAndDragsGoOnToTheDialog) {
    loadModel("MK320");
    DragCatcher dialog;
    auto* inner = new ProfileSettingWidget(&dialog);
    dialog.resize(900, 300);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mousePress(inner, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // A drag as the window system delivers it to the page.
    QMouseEvent drag(QEvent::MouseMove, QPointF(40, 25), inner->mapToGlobal(QPoint(40, 25)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&drag);
    qApp->notify(inner, &drag);
    EXPECT_EQ(dialog.presses, 1);
    EXPECT_EQ(dialog.moves, 1);
    QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, QPoint(40, 25));
}

TEST_F(CartridgePageTest, TabPictures) {
    loadModel("MK320");
    loadMaterial(0, "PLA");
    makePage();
    fill();
    // Framed before the page is first shown: every page gets the frame all the same.
    page->setTabBorderColor(QStringLiteral("255,148,53"));
    page->resize(page->sizeHint().expandedTo(QSize(896, 257)));
    showTab(0);
    auto* nozzle = w<QDoubleSpinBox>("doubleSpinBox_print_temperature");
    nozzle->setValue(200);
    const QString folder = QStringLiteral(VELTA_SETTINGSUI_IMAGES);
    QDir().mkpath(folder);
    for (int tab = 0; tab < tabs()->count(); ++tab) {
        tabs()->setCurrentIndex(tab);
        QTest::qWait(50);
        const QImage image = page->grab().toImage();
        ASSERT_FALSE(image.isNull());
        ASSERT_TRUE(image.save(folder + QStringLiteral("/cartridge_page_tab%1.png").arg(tab)));
        // Every page is framed in the cartridge's colour.
        QWidget* tabPage = tabs()->widget(tab);
        const QPoint edge = tabPage->mapTo(page.get(), QPoint(1, tabPage->height() / 2));
        EXPECT_EQ(image.pixelColor(edge), QColor(255, 148, 53)) << tab;
        if (tab == 0) {
            // The changed nozzle temperature is painted yellow.
            const QPoint probe =
                nozzle->mapTo(page.get(), QPoint(nozzle->width() / 4, nozzle->height() / 2));
            EXPECT_EQ(image.pixelColor(probe), QColor(255, 255, 127));
        }
    }
}

}  // namespace
