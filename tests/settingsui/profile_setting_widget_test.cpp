// The per-cartridge page as its owners use it: the round trip of every setting between the
// records and the widgets, change marks, the machine- and mode-dependent tabs, reset, the
// Apply signal, the values the common page hands over, the frame colour, presses passed on to
// the dialog, and a look at the tabs.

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
#include "tests/common/window_settle.h"
#include "tests/settingsui/cartridge_page_fields.h"
#include "tests/settingsui/cartridge_page_fixture.h"

namespace {

// ---- the round trip ----

// Distinct values for every field of a round: a range of its own per field, a value inside
// it, an item index, and a bool whose pattern over the rounds differs from every other
// bool's. A wiring that swaps two fields, or reads a field into the other record, fails.
struct Filler {
    // The round number, 0 to 4, which shifts every range and value and selects the bool bit.
    int round;
    // Counts the bools handed out in this round; the same Filler serves both records, so bools are
    // numbered across the profile and common records together.
    int boolIndex = 0;

    // Gives each field its own range 900 wide, starting at 10 × field + round, with the value
    // inside it; a fraction of 0.25 is added only when the widget shows decimals. Example: field
    // 3, round 2, two decimals gives min 32, max 932, value 37.25; with no decimals the value is
    // 37.
    RangedDouble number(int field, int decimals) const {
        const double min = 10.0 * field + round;
        const double fraction = decimals > 0 ? 0.25 : 0;
        return {min, min + 900, min + 3 + round + fraction};
    }
    // A combo index with zero bounds. Example: field 5, round 3, three items gives (5 + 1 % 3 = 0
    // after the halving, i.e. (5 + 1) % 3 = 0.
    RangedInt index(int field, int count) const { return {0, 0, (field + round / 2) % count}; }
    // The k-th bool (from 0) gets bit number round of k + 1. Since k + 1 runs from 1 to 16, each
    // bool is set in at least one round and no two bools share a pattern over the five rounds.
    bool flag() { return ((boolIndex++ + 1) >> round) & 1; }
};

// k + 1 reaches 16, whose only set bit is bit 4, so five rounds are needed.
constexpr int kRounds = 5;  // 16 bools need five bits to tell them apart

// Writes the next value into whichever member the field names, chosen by the member's type; a
// field holding any other kind is left alone.
template <class Record>
void fillField(Record& record, const CartridgeFieldOf<Record>& field, int index, Filler& filler,
               QWidget* widget) {
    // get_if yields a pointer to the stored member pointer, hence the double dereference in
    // record.**d.
    if (auto d = std::get_if<RangedDouble Record::*>(&field)) {
        // The widget's decimals decide whether the value gets a fraction, so it survives a spin
        // box showing no decimals.
        record.** d = filler.number(index, qobject_cast<QDoubleSpinBox*>(widget)->decimals());
    } else if (auto i = std::get_if<RangedInt Record::*>(&field)) {
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // Combos store an item index with zero bounds.
            record.** i = filler.index(index, combo->count());
        } else {
            // Integer spin boxes take the double range truncated; example: field 13, round 1 gives
            // {131, 1031, 135}.
            const RangedDouble n = filler.number(index, 0);
            record.** i = {static_cast<int>(n.min), static_cast<int>(n.max),
                           static_cast<int>(n.value)};
        }
    } else if (auto b = std::get_if<bool Record::*>(&field)) {
        // flag also advances the bool counter.
        record.** b = filler.flag();
    }
}

// Compares what came back with what was shown; combos give only the index back.
template <class Record>
void expectField(const Record& got, const Record& shown, const CartridgeFieldOf<Record>& field,
                 const char* widget) {
    // Doubles compare the value and both bounds, since double spin boxes give their range back.
    if (auto d = std::get_if<RangedDouble Record::*>(&field)) {
        EXPECT_DOUBLE_EQ((got.**d).value, (shown.**d).value) << widget;
        EXPECT_DOUBLE_EQ((got.**d).min, (shown.**d).min) << widget;
        EXPECT_DOUBLE_EQ((got.**d).max, (shown.**d).max) << widget;
    } else if (auto i = std::get_if<RangedInt Record::*>(&field)) {
        EXPECT_EQ((got.**i).value, (shown.**i).value) << widget;
        // Integer bounds are compared only for integer spin boxes, recognised by the object name
        // prefix.
        if (QLatin1String(widget).startsWith(QLatin1String("spinBox"))) {
            EXPECT_EQ((got.**i).min, (shown.**i).min) << widget;
            EXPECT_EQ((got.**i).max, (shown.**i).max) << widget;
        }
    } else if (auto b = std::get_if<bool Record::*>(&field)) {
        EXPECT_EQ(got.**b, shown.**b) << widget;
    }
}

// Five rounds of distinct values go through every setting, are read back and compared, then are
// reused as originals.
TEST_F(CartridgePageTest, EverySettingGoesFromTheRecordsToItsWidgetAndBack) {
    loadModel("MK320");
    makePage();
    fill();
    // At least three list entries are needed, as the shown profile name cycles through the first
    // three.
    const QVector<ProfileListEntry> entries = loadProfileList(true, true);
    ASSERT_GE(entries.size(), 3);
    // 63 field entries; the profile name and material are set separately below.
    ASSERT_EQ(cartridgeFields().size(), 63u);
    bool towerRoundSeen = false;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // Each round starts from the fixture's records, so nothing carries over between rounds.
        SliceProfile shownProfile = profiles[0];
        SliceProfileForCommon shownCommon = common;
        shownProfile.profile_name = entries[round % 3].name;
        shownProfile.filament_material = currentMachineProfile.availableMaterialList[round % 3];
        // A new Filler restarts the bool count each round.
        Filler filler{round};
        int index = 0;
        // The same index is passed for the profile and the common member, so both follow the
        // field's position in the list.
        for (const CartridgeField& field : cartridgeFields()) {
            QWidget* widget = w<QWidget>(field.widget);
            ASSERT_TRUE(widget);
            fillField(shownProfile, field.profile, index, filler, widget);
            fillField(shownCommon, field.common, index, filler, widget);
            ++index;
        }
        // The record's own inner index is never shown: the other cartridge is.
        const int outer = shownCommon.wipetower_outer_cartridge_index.value;
        // Setting the record's inner index to the outer one means any inner value read back must
        // come from the outer, not from the record.
        shownCommon.wipetower_inner_cartridge_index.value = outer;

        // Both records are shown before either is read back.
        page->setUIValue(shownProfile);
        page->setCommonUIValue(shownCommon);
        SliceProfile gotProfile;
        SliceProfileForCommon gotCommon;
        page->getUIValue(&gotProfile);
        page->getCommonUIValue(&gotCommon);

        EXPECT_EQ(gotProfile.profile_name, shownProfile.profile_name);
        EXPECT_EQ(gotProfile.filament_material, shownProfile.filament_material);
        // The page reads back the other cartridge: outer 0 gives inner 1, outer 1 gives inner 0.
        shownCommon.wipetower_inner_cartridge_index.value = 1 - outer;
        for (const CartridgeField& field : cartridgeFields()) {
            expectField(gotProfile, shownProfile, field.profile, field.widget);
            expectField(gotCommon, shownCommon, field.common, field.widget);
        }

        // The same records as originals: nothing is marked, the inner cartridge included.
        shownCommon.wipetower_inner_cartridge_index.value = outer;
        // The inner index is set back to the outer first, so the originals equal exactly what was
        // shown.
        page->setOriginalValue(shownProfile);
        page->setCommonOriginalValue(shownCommon);
        // With identical originals no widget may be marked.
        EXPECT_EQ(markedWidgets(), QStringList());
        // Records whether some round had the tower enabled, Cartridge(1) outside and the inner
        // combo enabled, so the inner mapping was checked while live.
        if (shownCommon.wipe_tower_enabled && outer == 0 &&
            w<QWidget>("comboBox_wipetower_inner_cartridge_index")->isEnabled())
            towerRoundSeen = true;
    }
    // Fails if the five rounds never produced that case, which would leave the mapping unchecked.
    EXPECT_TRUE(towerRoundSeen) << "no round showed an enabled tower with Cartridge(1) outside";
}

// Shows the shipped PLA records with themselves as originals, then swaps in ABS originals.
TEST_F(CartridgePageTest, ShippedRecordsShownWithThemselvesAsOriginalsMarkNothing) {
    loadModel("MK320");
    loadMaterial(0, "PLA");
    // Outer and inner are both 0 and the originals are copied from these values, so the inner
    // combo shows something other than its stored value.
    common.wipe_tower_enabled = true;
    common.wipetower_outer_cartridge_index.value = 0;
    common.wipetower_inner_cartridge_index.value = 0;
    originalCommon = common;
    makePage();
    fill();
    EXPECT_EQ(w<QComboBox>("comboBox_wipetower_outer_cartridge_index")->currentText(),
              QStringLiteral("Cartridge(1)"));
    // The inner combo shows the other cartridge, not the stored index 0, and that is not marked.
    EXPECT_EQ(w<QComboBox>("comboBox_wipetower_inner_cartridge_index")->currentText(),
              QStringLiteral("Cartridge(2)"));
    EXPECT_TRUE(w<QWidget>("comboBox_wipetower_inner_cartridge_index")->isEnabled());
    EXPECT_EQ(markedWidgets(), QStringList());

    // Originals from another profile mark exactly the settings that differ.
    SliceProfile abs;
    // The ABS profile file from the model's folder; the test stops if it cannot be loaded.
    ASSERT_TRUE(abs.load(appGlobals.modelProfileFolder + "profile_setting_value_ABS.ini", false));
    // Only the originals change; the shown values stay PLA's, so the settings where the two files
    // differ are marked.
    page->setOriginalValue(abs);
    const QStringList marked = markedWidgets();
    EXPECT_TRUE(marked.contains("doubleSpinBox_print_temperature"));
    EXPECT_TRUE(marked.contains("comboBox_Material"));
}

// PETG is not among this machine's materials, which are PLA, ABS and PVA.
TEST_F(CartridgePageTest, AMaterialThePrinterDoesNotListIsKeptOnReadBack) {
    loadModel("MK320");
    profiles[0].filament_material = QStringLiteral("PETG");
    makePage();
    fill();
    SliceProfile back = profiles[0];
    // Cleared so the material read back must come from the page.
    back.filament_material.clear();
    page->getUIValue(&back);
    EXPECT_EQ(back.filament_material, QStringLiteral("PETG"));

    // A material the user picks is read back.
    showTab(0);
    auto* material = w<QComboBox>("comboBox_Material");
    // Focus is set so the key press reaches the combo.
    material->setFocus();
    // End picks the last item, PVA, and that choice replaces PETG on read back.
    QTest::keyClick(material, Qt::Key_End);
    page->getUIValue(&back);
    EXPECT_EQ(back.filament_material, QStringLiteral("PVA"));
}

// ---- tabs that depend on the machine and the mode ----

struct TabCase {
    const char* name;
    const char* model;
    bool colorLayerMode;
    // Set on the machine profile before the page is built.
    bool replication;
    // Expected state of both the multi nozzle and the wipe tower tab.
    bool enabled;
};

// Only two cartridges printing without colour by layer or replication enable the two tabs; their
// values are still shown and read back while the tabs are disabled.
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
        // Values on the two tabs that must survive even while those tabs are disabled.
        profiles[0].toolchange_retraction_amount.value = 12.5;
        common.wipe_tower_outer_size.value = 11;
        makePage();
        // The colour-by-layer flag goes to fill, not to the machine profile.
        fill(c.colorLayerMode);
        EXPECT_EQ(tabs()->isTabEnabled(kMultiNozzleTab), c.enabled);
        EXPECT_EQ(tabs()->isTabEnabled(kWipeTowerTab), c.enabled);
        // The other five tabs stay enabled in every case.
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
        // The standby switch on a possibly disabled tab reads back unchanged.
        EXPECT_EQ(back.standby_temperature_enabled, profiles[0].standby_temperature_enabled);
    }
}

// A machine without fan control disables the cooling group but leaves the retraction group
// enabled.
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
    // The value the disabled bed field shows in that unit.
    double shown;
};

TEST_F(CartridgePageTest, WithoutAHeatedBedTheBedShowsZeroAndIsDisabled) {
    editLine("MK320", "machine_setting_value.ini", "has_heated_bed", "has_heated_bed 0");
    // Zero degrees Celsius shows as 0 in Celsius and as 32 in Fahrenheit.
    for (const BedCase& c : {BedCase{"C", 0}, BedCase{"F", 32}}) {
        SCOPED_TRACE(c.unit);
        appGlobals.temperatureUnit = QString::fromLatin1(c.unit);
        loadModel("MK320");
        // The record's 60 is replaced by zero on a machine without a heated bed.
        common.print_bed_temperature = {0, 80, 60};
        makePage();
        fill();
        auto* bed = w<QDoubleSpinBox>("doubleSpinBox_print_bed_temperature");
        EXPECT_DOUBLE_EQ(bed->value(), c.shown);
        EXPECT_FALSE(bed->isEnabled());
        EXPECT_FALSE(w<QWidget>("label_bed_temperature")->isEnabled());
        SliceProfileForCommon back;
        page->getCommonUIValue(&back);
        // Read back as zero whatever unit is shown; the tolerance allows for converting back from
        // 32.
        EXPECT_NEAR(back.print_bed_temperature.value, 0, 1e-9);
    }
}

// ---- reset, edit and apply ----

TEST_F(CartridgePageTest, ResetRestoresEverySettingAndLeavesTheProfileName) {
    // Changes every setting, presses Reset and expects every setting back at its original while
    // the profile name stays.
    loadModel("MK320");
    loadMaterial(0, "PLA");
    common.wipe_tower_enabled = true;
    originalCommon = common;
    makePage();
    // The spy is attached before fill, so a reset signal from showing records would also be
    // counted.
    QSignalSpy resets(page.get(), &ProfileSettingWidget::pushButton_reset_clicked_sig);
    fill();
    showTab(0);
    // Every setting changed; check boxes last, as they disable what they govern.
    for (const CartridgeField& field : cartridgeFields()) {
        QWidget* widget = w<QWidget>(field.widget);
        if (auto* box = qobject_cast<QDoubleSpinBox*>(widget)) {
            // Moves the value to the opposite bound, so it changes whenever minimum and maximum
            // differ.
            box->setValue(box->value() < box->maximum() ? box->maximum() : box->minimum());
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            spin->setValue(spin->value() < spin->maximum() ? spin->maximum() : spin->minimum());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // Toggles between the first two items.
            combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
        }
    }
    // The material is set by text, away from PLA.
    w<QComboBox>("comboBox_Material")->setCurrentText(QStringLiteral("ABS"));
    // Toggled only after the loop, since a switch turned off disables fields the loop must still
    // change.
    for (QCheckBox* check : page->findChildren<QCheckBox*>())
        check->setChecked(!check->isChecked());
    auto* names = w<QComboBox>("comboBox_profileNameList");
    // Picks a different profile name, which Reset must leave in place.
    names->setCurrentIndex(names->findText(QStringLiteral("PVA Standard")));
    SliceProfile changed;
    SliceProfileForCommon changedCommon;
    page->getUIValue(&changed);
    page->getCommonUIValue(&changedCommon);
    // Guards that the changes took effect before Reset is pressed.
    ASSERT_NE(changed.printer_speed.value, profiles[0].printer_speed.value);

    QTest::mouseClick(w<QPushButton>("pushButton_reset"), Qt::LeftButton);
    // Reset also emits one signal for the owner.
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(markedWidgets(), QStringList());
    SliceProfile back;
    SliceProfileForCommon commonBack;
    page->getUIValue(&back);
    page->getCommonUIValue(&commonBack);
    SliceProfileForCommon expectedCommon = originalCommon;
    // After Reset the inner index reads back as the other cartridge of the original outer one.
    expectedCommon.wipetower_inner_cartridge_index.value =
        1 - originalCommon.wipetower_outer_cartridge_index.value;
    for (const CartridgeField& field : cartridgeFields()) {
        expectField(back, originalProfiles[0], field.profile, field.widget);
        expectField(commonBack, expectedCommon, field.common, field.widget);
    }
    // The material returns to PLA.
    EXPECT_EQ(back.filament_material, QStringLiteral("PLA"));
    EXPECT_EQ(names->currentText(), QStringLiteral("PVA Standard"));
    // Switches restored by Reset re-enable the fields they govern.
    EXPECT_TRUE(w<QWidget>("checkBox_preheat_enabled")->isEnabled());
    EXPECT_TRUE(w<QWidget>("comboBox_wipetower_position")->isEnabled());
}

// The page only passes the Edit press on as a signal.
TEST_F(CartridgePageTest, EditButtonIsPassedOnToTheOwner) {
    loadModel("MK320");
    makePage();
    QSignalSpy edits(page.get(), &ProfileSettingWidget::pushButton_edit_clicked_sig);
    fill();
    QTest::mouseClick(w<QPushButton>("pushButton_edit"), Qt::LeftButton);
    EXPECT_EQ(edits.size(), 1);
}

// fill must not enable Apply; afterwards each kind of change emits enableApplyButton with true.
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
        // Each change is one step of its field: 0.05 for layer height, 5 for fill overlap.
        if (auto* box = qobject_cast<QDoubleSpinBox*>(widget)) box->setValue(box->value() + 0.05);
        if (auto* spin = qobject_cast<QSpinBox*>(widget)) spin->setValue(spin->value() + 5);
        if (auto* check = qobject_cast<QCheckBox*>(widget)) check->setChecked(!check->isChecked());
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->setCurrentIndex(combo->currentIndex() == 1 ? 2 : 1);
        ASSERT_FALSE(apply.isEmpty());
        // The signal's first argument must be true.
        EXPECT_TRUE(apply.at(0).at(0).toBool());
    }
}

// ---- values from the common page ----

TEST_F(CartridgePageTest, RaftValuesFromTheCommonPageAreShownUnmarked) {
    // setRaftValue shows the bed temperature and first-layer width from the attached common record
    // and makes them the originals too.
    loadModel("MK320");
    makePage();
    fill();
    // Changed in the fixture's common record after fill; the page picks them up only through
    // setRaftValue.
    common.print_bed_temperature = {0, 100, 70};
    common.layer0_width_factor = {50, 250, 150};
    page->setRaftValue();
    auto* bed = w<CustomDoubleSpinBox>("doubleSpinBox_print_bed_temperature");
    auto* width = w<CustomDoubleSpinBox>("doubleSpinBox_layer0_width_factor");
    EXPECT_DOUBLE_EQ(bed->value(), 70);
    EXPECT_DOUBLE_EQ(bed->maximum(), 100);
    EXPECT_DOUBLE_EQ(width->value(), 150);
    EXPECT_DOUBLE_EQ(width->minimum(), 50);
    // The originals follow the shown values, so nothing is marked.
    EXPECT_DOUBLE_EQ(bed->property("originalValue").toDouble(), 70);
    EXPECT_DOUBLE_EQ(width->property("originalValue").toDouble(), 150);
    EXPECT_EQ(markedWidgets(), QStringList());
}

// setCommonValue shows new shared values but keeps the originals set earlier, so the changed ones
// are marked.
TEST_F(CartridgePageTest, SharedValuesGatheredAgainAreShownAgainstTheOldOriginals) {
    loadModel("MK320");
    makePage();
    fill();
    const double stored = common.layer_height.value;
    common.wipe_tower_enabled = true;
    originalCommon.wipe_tower_enabled = true;
    page->setCommonValue();
    page->setCommonOriginalValue(originalCommon);
    // Starting point: shared values and originals agree.
    ASSERT_EQ(markedWidgets(), QStringList());
    common.layer_height.value = stored + 0.1;
    common.wipetower_outer_cartridge_index.value = 1;
    // Shows the changed layer height and outer cartridge while the originals stay.
    page->setCommonValue();
    auto* layer = w<CustomDoubleSpinBox>("doubleSpinBox_layer_height");
    EXPECT_NEAR(layer->value(), stored + 0.1, 1e-9);
    EXPECT_NEAR(layer->property("originalValue").toDouble(), stored, 1e-9);
    QStringList marked = markedWidgets();
    marked.sort();
    // The inner combo is marked along with the outer one, since its shown cartridge follows the
    // outer.
    EXPECT_EQ(marked, QStringList({"comboBox_wipetower_inner_cartridge_index",
                                   "comboBox_wipetower_outer_cartridge_index",
                                   "doubleSpinBox_layer_height"}));

    // Saving writes the page's shared values into the attached common record.
    layer->setValue(0.15);
    page->storeCommonUIValue();
    EXPECT_DOUBLE_EQ(common.layer_height.value, 0.15);
    // Outer 1 is stored with inner 0, the other cartridge.
    EXPECT_EQ(common.wipetower_inner_cartridge_index.value, 0);
}

// ---- look and mouse ----

TEST_F(CartridgePageTest, TabsAreFramedInTheCartridgesColour) {
    loadModel("MK320");
    makePage();
    // The colour is passed as "r,g,b" and placed into rgb() in one style sheet rule covering all
    // seven pages.
    page->setTabBorderColor(QStringLiteral("255,148,53"));
    EXPECT_EQ(tabs()->styleSheet(),
              QStringLiteral("#tab_basic,#tab_quality,#tab_speed,#tab_retraction,#tab_multi,#tab,"
                             "#tab_error{\nbackground-color: rgb(255, 255, 255);\nborder-style: "
                             "solid;\nborder-width: 3px;\nborder-color: rgb(255,148,53);\n}"));

    // The next cartridge's colour on a page already shown.
    showTab(0);
    // A page already shown must repaint in the new colour.
    page->setTabBorderColor(QStringLiteral("53,158,255"));
    ASSERT_TRUE(testsupport::settleLayout(page.get()));
    const QImage image = page->grab().toImage();
    QWidget* first = tabs()->widget(0);
    // One pixel in from the left edge, halfway down, lies inside the 3 pixel border.
    EXPECT_EQ(image.pixelColor(first->mapTo(page.get(), QPoint(1, first->height() / 2))),
              QColor(53, 158, 255));
}

// A frameless dialog stand-in that counts the presses and drags reaching it.
class DragCatcher : public QWidget {
public:
    // Count the presses and moves that reach the parent.
    int presses = 0;
    int moves = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        // Accepted so the event stops here.
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        ++moves;
        event->accept();
    }
};

// Presses and drags on the page are passed to its parent, so a frameless dialog can be moved
// through them.
TEST_F(CartridgePageTest, PressesAndDragsGoOnToTheDialog) {
    loadModel("MK320");
    DragCatcher dialog;
    // Parented to the dialog, which deletes it when destroyed.
    auto* inner = new ProfileSettingWidget(&dialog);
    dialog.resize(900, 300);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // A press on the page itself at (5, 5) must reach the dialog exactly once.
    QTest::mousePress(inner, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // A drag as the window system delivers it to the page.
    QMouseEvent drag(QEvent::MouseMove, QPointF(40, 25), inner->mapToGlobal(QPoint(40, 25)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // Marked spontaneous so the page treats it as coming from the window system rather than from
    // the application.
    QSpontaneKeyEvent::setSpontaneous(&drag);
    // Delivered straight to the page through the application, as the window system's move would
    // be.
    qApp->notify(inner, &drag);
    EXPECT_EQ(dialog.presses, 1);
    EXPECT_EQ(dialog.moves, 1);
    // Releases the button to end the drag.
    QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, QPoint(40, 25));
}

// Saves a picture of each tab and checks the frame colour and the changed-value colour in them.
TEST_F(CartridgePageTest, TabPictures) {
    loadModel("MK320");
    loadMaterial(0, "PLA");
    makePage();
    fill();
    // Framed before the page is first shown: every page gets the frame all the same.
    page->setTabBorderColor(QStringLiteral("255,148,53"));
    // At least the form's designed size.
    page->resize(page->sizeHint().expandedTo(QSize(896, 257)));
    showTab(0);
    auto* nozzle = w<QDoubleSpinBox>("doubleSpinBox_print_temperature");
    // A change the page must paint as changed on the first tab.
    nozzle->setValue(200);
    // Folder given at build time, created if absent.
    const QString folder = QStringLiteral(VELTA_SETTINGSUI_IMAGES);
    QDir().mkpath(folder);
    for (int tab = 0; tab < tabs()->count(); ++tab) {
        tabs()->setCurrentIndex(tab);
        ASSERT_TRUE(testsupport::settleLayout(page.get()));
        const QImage image = page->grab().toImage();
        ASSERT_FALSE(image.isNull());
        // One picture per tab, named by its index.
        ASSERT_TRUE(image.save(folder + QStringLiteral("/cartridge_page_tab%1.png").arg(tab)));
        // Every page is framed in the cartridge's colour.
        QWidget* tabPage = tabs()->widget(tab);
        const QPoint edge = tabPage->mapTo(page.get(), QPoint(1, tabPage->height() / 2));
        EXPECT_EQ(image.pixelColor(edge), QColor(255, 148, 53)) << tab;
        if (tab == 0) {
            // The changed nozzle temperature is painted yellow.
            const QPoint probe =
                nozzle->mapTo(page.get(), QPoint(nozzle->width() / 4, nozzle->height() / 2));
            // The marked field's background is this light yellow at mid-height in its left
            // quarter.
            EXPECT_EQ(image.pixelColor(probe), QColor(255, 255, 127));
        }
    }
}

}  // namespace
