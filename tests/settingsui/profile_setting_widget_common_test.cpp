// The common settings page driven as a user drives it: the form, the cartridge choosers and
// frames, the routing of values between the cartridge profiles and the common record, the two
// warnings, reset and the signals to the dialog and the per-cartridge page.

#include "settingsui/pages/profile_setting_widget_common.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <iterator>
#include <memory>

#include "settingsui/widgets/custom_check_box.h"
#include "settingsui/widgets/custom_combo_box.h"
#include "settingsui/widgets/custom_double_spin_box.h"
#include "settingsui/widgets/custom_spin_box.h"
#include "tests/common/window_settle.h"
#include "tests/settingsui/page_fields.h"
#include "tests/settingsui/profile_tree_fixture.h"

namespace {

// Formats a QString for gtest messages as its UTF-8 text inside double quotes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// This is the exact style sheet a marked spin box carries, compared verbatim with styleSheet().
// Its colour matches the yellow pixel probed in the picture test.
const QString kSpinMarked = QStringLiteral("background-color: rgb(255, 255, 127);");

// The test drives a ProfileSettingWidgetCommon over the fixture's loaded model and its profiles,
// originalProfiles, common and originalCommon records, spying on warnings and raft changes.
class CommonPageTest : public ProfileTreeTest {
protected:
    void TearDown() override {
        // The page is destroyed before the base fixture's teardown runs. The spy pointers remain
        // until the fixture itself is destroyed.
        page.reset();
        ProfileTreeTest::TearDown();
    }

    // The page is made after the model is loaded: its choosers list the machine's cartridges.
    void makePage() {
        page = std::make_unique<ProfileSettingWidgetCommon>();
        // Both spies are made right after the page, so they record everything from the first fill
        // on, including anything the fill emits.
        warnings =
            std::make_unique<QSignalSpy>(page.get(), &ProfileSettingWidgetCommon::warningMessage);
        raftChanges =
            std::make_unique<QSignalSpy>(page.get(), &ProfileSettingWidgetCommon::raftValueChanged);
    }

    // Fills the page as the advanced dialog does: working and original records, then the
    // original common record as the basis of the marks.
    void fill(bool colorLayerMode = false, QVector<int> used = {0}) {
        // The page receives pointers to the fixture's records. The store calls below write back
        // into profiles and common, so tests inspect those members directly.
        page->initUIValue(&profiles, &common, &originalProfiles, &originalCommon, colorLayerMode,
                          used);
        // The marks are computed against originalCommon. A widget whose shown value differs from
        // it gets a style sheet.
        page->setOriginalValue(originalCommon);
    }

    void showPage() {
        page->show();
        page->activateWindow();
        // Key and focus tests need an active window; an assert stops the test if the window never
        // activates.
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    }

    template <class T>
    T* w(const char* name) {
        // A missing widget records a failure naming it and returns null. Callers that dereference
        // the result must therefore check it or assert first.
        T* widget = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Types a value into a box and presses Return, as a user finishes an edit.
    void typeInto(QAbstractSpinBox* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        // Return finishes the edit while the box keeps the focus, unlike the Tab used in the
        // checks tests.
        QTest::keyClick(box, Qt::Key_Return);
    }

    QStringList warningTexts() const {
        QStringList texts;
        // This collects the first argument of each warningMessage emission, in the order they were
        // emitted.
        for (const QList<QVariant>& args : *warnings) texts << args.at(0).toString();
        return texts;
    }

    QStringList markedWidgets() {
        QStringList marked;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            // Any non-empty style sheet counts as marked, not only kSpinMarked.
            if (!widget->styleSheet().isEmpty()) marked << widget->objectName();
        }
        return marked;
    }

    std::unique_ptr<ProfileSettingWidgetCommon> page;
    std::unique_ptr<QSignalSpy> warnings;
    std::unique_ptr<QSignalSpy> raftChanges;
};

// ---- the form ----

struct FormRow {
    // Each row holds the field's object name, its expected class, its label's name and text, the
    // shared tooltip, its step and decimals, and whether it carries an "originalValue" for
    // marking.
    const char* widget;
    const char* className;
    const char* label;
    const char* labelText;
    const char* toolTip;
    double step;   // 0: not a spin box
    int decimals;  // -1: not a double spin box
    bool marked;
};

// There are 35 rows. All but four are marked; the unmarked four are the placement and
// adhesion-type combos and their two cartridge choosers.
const FormRow kFormRows[] = {
    {"comboBox_support", "CustomComboBox", "label_33", "Placement", "support_tooltip", 0, -1,
     false},
    {"comboBox_support_cart_index", "CustomComboBox", "label_support_cart_index", "Cartridge No.",
     "", 0, -1, false},
    {"comboBox_support_type", "CustomComboBox", "label_74", "Support Pattern",
     "support_type_tooltip", 0, -1, true},
    {"spinBox_support_fill_rate", "CustomSpinBox", "label_67", "Fill Amount (%)",
     "support_fill_amount_tooltip", 5, -1, true},
    {"doubleSpinBox_support_angle", "CustomDoubleSpinBox", "label_72", "Overhang Angle (deg)",
     "support_overhang_angle_tooltip", 10, 0, true},
    {"doubleSpinBox_support_horizontal_expansion", "CustomDoubleSpinBox", "label",
     "Horizontal Expansion (mm)", "support_horizontal_expansion_tooltip", 0.1, 2, true},
    {"doubleSpinBox_support_xy_distance", "CustomDoubleSpinBox", "label_73", "Distance X/Y (mm)",
     "support_xy_distance_tooltip", 0.1, 2, true},
    {"doubleSpinBox_support_z_distance", "CustomDoubleSpinBox", "label_75", "Distance Z (mm)",
     "support_z_distance_tooltip", 0.1, 2, true},
    {"checkBox_support_interface_enable", "CustomCheckBox", "label_support_interface_enable",
     "Support Interface", "support_interface_enable_tooltip", 0, -1, true},
    {"doubleSpinBox_support_interface_count", "CustomDoubleSpinBox",
     "label_support_interface_count", "Interface Layers Count",
     "support_interface_layers_count_tooltip", 1, 0, true},
    {"comboBox_support_interface_pattern", "CustomComboBox", "label_support_interface_pattern",
     "Interface Pattern", "support_interface_pattern_tooltip", 0, -1, true},
    {"comboBox_platform_adhesion", "CustomComboBox", "label_34", "Bed Adhesion Type",
     "bed_adhesion_tooltip", 0, -1, false},
    {"comboBox_adhesion_cart_index", "CustomComboBox", "label_adhesion_cart_index", "Cartridge No.",
     "", 0, -1, false},
    {"doubleSpinBox_raft_margin", "CustomDoubleSpinBox", "label_raft_margin", "Extra Margin (mm)",
     "raft_margin_tooltip", 0.1, 2, true},
    {"doubleSpinBox_raft_line_spacing", "CustomDoubleSpinBox", "label_raft_line_spacing",
     "Line Spacing (mm)", "raft_line_spacing_tooltip", 0.1, 2, true},
    {"checkBox_raft_temperature_control", "CustomCheckBox", "label_raft_temperature_control",
     "Enable Temperature Control", "Temp_Control_tooltip", 0, -1, true},
    {"doubleSpinBox_raft_airgap_all", "CustomDoubleSpinBox", "label_raft_airgap_all", "Airgap (mm)",
     "raft_airgap_all_tooltip", 0.1, 2, true},
    {"doubleSpinBox_raft_airgap_layer0", "CustomDoubleSpinBox", "label_raft_airgap",
     "First Layer Airgap (mm)", "raft_airgap_tooltip", 0.1, 2, true},
    {"checkBox_raft_incline_enabled", "CustomCheckBox", "label_raft_incline", "Enable Incline",
     "raft_incline_tooltip", 0, -1, true},
    {"checkBox_raft_inset_enabled", "CustomCheckBox", "label_raft_inset", "Enable Outline Inset",
     "enable_raft_outline_inset_tooltip", 0, -1, true},
    {"doubleSpinBox_raft_inset_offset", "CustomDoubleSpinBox", "label_raft_inset_offset",
     "Outline Inset Amount (0mm~1mm)", "offset_amount_tooltip", 0.1, 2, true},
    {"doubleSpinBox_raft_base_thickness", "CustomDoubleSpinBox", "label_raft_base_thickness",
     "Base Thickness (mm)", "raft_base_thickness_tooltip", 0.1, 2, true},
    {"doubleSpinBox_raft_base_line_width", "CustomDoubleSpinBox", "label_raft_base_line_width",
     "Base Line Width (mm)", "raft_base_linewidth_tooltip", 0.1, 2, true},
    {"doubleSpinBox_raft_base_speed", "CustomDoubleSpinBox", "label_raft_base_speed",
     "Base Speed (mm/s)", "raft_base_speed_tooltip", 5, 2, true},
    {"doubleSpinBox_raft_interface_thickness", "CustomDoubleSpinBox",
     "label_raft_interface_thickness", "Interface Thickness (mm)",
     "raft_interface_thickness_tooltip", 0.1, 2, true},
    {"doubleSpinBox_raft_interface_line_width", "CustomDoubleSpinBox",
     "label_raft_interface_line_width", "Interface Line Width (mm)",
     "raft_interface_linewidth_tooltip", 0.1, 2, true},
    {"doubleSpinBox_raft_interface_speed", "CustomDoubleSpinBox", "label_raft_interface_line_speed",
     "Interface Speed (mm/s)", "raft_interface_speed_tooltip", 5, 2, true},
    {"doubleSpinBox_raft_surface_layers", "CustomDoubleSpinBox", "label_raft_surface_layers",
     "Surface Layers Amount", "raft_surface_layers_tooltip", 1, 0, true},
    {"doubleSpinBox_raft_surface_thickness", "CustomDoubleSpinBox", "label_raft_surface_thickness",
     "Surface Thickness (mm)", "raft_surface_thickness_tooltip", 0.1, 2, true},
    {"doubleSpinBox_raft_surface_line_width", "CustomDoubleSpinBox",
     "label_raft_surface_line_width", "Surface Line Width (mm)", "raft_surface_linewidth_tooltip",
     0.1, 2, true},
    {"doubleSpinBox_raft_surface_speed", "CustomDoubleSpinBox", "label_raft_surface_line_speed",
     "Surface Speed (mm/s)", "raft_surface_speed_tooltip", 5, 2, true},
    {"spinBox_skirt_line_count", "CustomSpinBox", "label_skirt_line_count", "Skirt Line Count",
     "skirt_line_count_tooltip", 1, -1, true},
    {"doubleSpinBox_skirt_gap", "CustomDoubleSpinBox", "label_skirt_gap", "Skirt Line Gap (mm)",
     "skirt_gap_tooltip", 1, 0, true},
    {"doubleSpinBox_skirt_minimal_length", "CustomDoubleSpinBox", "label_skirt_minimal_length",
     "Skirt Minimal Length (mm)", "skirt_minimal_length_tooltip", 10, 0, true},
    {"spinBox_brim_line_count", "CustomSpinBox", "label_brim_line_count", "Brim Line Count",
     "brim_line_amount_tooltip", 1, -1, true},
};

TEST_F(CommonPageTest, FormHasEveryWidgetWithItsLabelStepDecimalsAndToolTip) {
    loadModel("MK320");
    makePage();
    EXPECT_EQ(page->objectName(), QStringLiteral("ProfileSettingWidgetCommon"));
    // The page has a fixed designer size of 896×527 and no window title.
    EXPECT_EQ(page->size(), QSize(896, 527));
    EXPECT_TRUE(page->windowTitle().isEmpty());
    // The row count is asserted first, so an edited table cannot silently skip fields.
    ASSERT_EQ(std::size(kFormRows), 35u);

    int marked = 0;
    for (const FormRow& row : kFormRows) {
        SCOPED_TRACE(row.widget);
        QWidget* field = w<QWidget>(row.widget);
        QLabel* label = w<QLabel>(row.label);
        ASSERT_TRUE(field && label);
        EXPECT_STREQ(field->metaObject()->className(), row.className);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.labelText));
        EXPECT_EQ(label->toolTip(), QString::fromLatin1(row.toolTip));
        // The skirt gap box alone has no tooltip of its own, although its label has one.
        const bool gapField = QLatin1String(row.widget) == "doubleSpinBox_skirt_gap";
        EXPECT_EQ(field->toolTip(), gapField ? QString() : QString::fromLatin1(row.toolTip));
        // Only marked rows own an "originalValue" property. The count is checked against 31 after
        // the loop.
        EXPECT_EQ(field->dynamicPropertyNames().contains("originalValue"), row.marked);
        if (row.marked) ++marked;
        // "isChangedValue" exists only on the first-layer airgap box, which is the one field this
        // page checks after an edit.
        EXPECT_EQ(field->dynamicPropertyNames().contains("isChangedValue"),
                  QLatin1String(row.widget) == "doubleSpinBox_raft_airgap_layer0");
        EXPECT_EQ(field->font().family(), QStringLiteral("Arial"));
        // Only combo boxes use a bold font; every label is plain.
        EXPECT_EQ(field->font().bold(), qobject_cast<QComboBox*>(field) != nullptr);
        EXPECT_FALSE(label->font().bold());
        if (auto* box = qobject_cast<QDoubleSpinBox*>(field)) {
            EXPECT_DOUBLE_EQ(box->singleStep(), row.step);
            EXPECT_EQ(box->decimals(), row.decimals);
        }
        if (auto* box = qobject_cast<QSpinBox*>(field)) {
            // A QSpinBox compares its integer step with the row's step truncated, for example 5.0
            // becomes 5.
            EXPECT_EQ(box->singleStep(), static_cast<int>(row.step));
        }
        if (auto* box = qobject_cast<QAbstractSpinBox*>(field)) {
            EXPECT_EQ(box->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        }
        if (auto* box = qobject_cast<QCheckBox*>(field)) {
            EXPECT_TRUE(box->text().isEmpty());
            EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft);
        }
    }
    EXPECT_EQ(marked, 31);
    // Every combo, spin box and check box found on the page adds up to 35, so no field exists
    // outside the table.
    EXPECT_EQ(page->findChildren<QComboBox*>().size() +
                  page->findChildren<QAbstractSpinBox*>().size() +
                  page->findChildren<QCheckBox*>().size(),
              35);
}

TEST_F(CommonPageTest, FormHasItsTabsItemsAndEmptyPlacementAndAdhesionType) {
    loadModel("MK320");
    makePage();
    auto* tabs = w<QTabWidget>("tabWidget");
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Support"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Bed Adhesion"));
    EXPECT_TRUE(tabs->font().bold());
    EXPECT_EQ(w<QGroupBox>("groupBox_support")->title(), QStringLiteral("Support"));
    EXPECT_EQ(w<QGroupBox>("groupBox_bed_adhesion")->title(), QStringLiteral("Bed Adhesion"));

    // The lambda returns the combo's item texts in order, or an empty list if the combo is
    // missing.
    auto items = [&](const char* name) {
        QStringList texts;
        auto* combo = w<QComboBox>(name);
        for (int i = 0; combo && i < combo->count(); ++i) texts << combo->itemText(i);
        return texts;
    };
    EXPECT_EQ(items("comboBox_support"),
              QStringList({"None", "Touching Buildplate", "Everywhere"}));
    EXPECT_EQ(items("comboBox_support_type"), QStringList({"Grid", "Line", "Zigzag"}));
    EXPECT_EQ(items("comboBox_support_interface_pattern"), QStringList({"Line", "Concentric"}));
    EXPECT_EQ(items("comboBox_platform_adhesion"), QStringList({"None", "Skirt", "Brim", "Raft"}));
    EXPECT_EQ(items("comboBox_support_cart_index"), QStringList({"Cartridge(1)", "Cartridge(2)"}));
    EXPECT_EQ(items("comboBox_adhesion_cart_index"), QStringList({"Cartridge(1)", "Cartridge(2)"}));
    // Before a fill, placement and adhesion type select nothing and sit at index -1.
    EXPECT_EQ(w<QComboBox>("comboBox_support")->currentIndex(), -1);
    EXPECT_EQ(w<QComboBox>("comboBox_platform_adhesion")->currentIndex(), -1);
    EXPECT_EQ(w<QComboBox>("comboBox_support_type")->minimumHeight(), 27);

    // Until a check box switches them on.
    for (const char* name :
         {"doubleSpinBox_raft_inset_offset", "label_raft_inset_offset",
          "doubleSpinBox_support_interface_count", "label_support_interface_count",
          "comboBox_support_interface_pattern", "label_support_interface_pattern"})
        EXPECT_FALSE(w<QWidget>(name)->isEnabled()) << name;
}

// MK310 has one cartridge, so its chooser lists only "Cartridge(1)".
TEST_F(CommonPageTest, ChoosersListOneCartridgeOnMK310) {
    loadModel("MK310");
    makePage();
    EXPECT_EQ(w<QComboBox>("comboBox_adhesion_cart_index")->count(), 1);
    EXPECT_EQ(w<QComboBox>("comboBox_adhesion_cart_index")->itemText(0),
              QStringLiteral("Cartridge(1)"));
}

// ---- what is shown ----

struct ChooserCase {
    // Each case gives a machine, a placement index, an adhesion index and the colour-by-layer
    // flag. It then lists which choosers and frames must be visible; adhesionFrame is null when no
    // frame may show.
    const char* name;
    const char* model;
    int placement;
    int adhesion;
    bool colorLayerMode;
    bool supportChooser;
    bool adhesionChooser;
    bool supportFrame;
    const char* adhesionFrame;  // nullptr: none
};

// The cases follow these rules. The support chooser shows only for placement ≠ 0 on a
// two-cartridge machine outside colour by layer. The adhesion chooser shows only for raft (3) on a
// two-cartridge machine, even in colour by layer. The support frame follows placement ≠ 0, and
// adhesion 1/2/3 shows the skirt, brim or raft frame.
TEST_F(CommonPageTest, ChoosersAndFramesFollowPlacementTypeAndMachine) {
    const ChooserCase cases[] = {
        {"none with skirt", "MK320", 0, 1, false, false, false, false, "frame_skirt"},
        {"everywhere", "MK320", 2, 1, false, true, false, true, "frame_skirt"},
        {"touching with raft", "MK320", 1, 3, false, true, true, true, "frame_raft"},
        {"brim", "MK320", 0, 2, false, false, false, false, "frame_brim"},
        {"no adhesion", "MK320", 0, 0, false, false, false, false, nullptr},
        {"one cartridge", "MK310", 2, 3, false, false, false, true, "frame_raft"},
        {"colour by layer", "MK320", 2, 1, true, false, false, true, "frame_skirt"},
        {"colour by layer, raft", "MK320", 2, 3, true, false, true, true, "frame_raft"},
    };
    for (const ChooserCase& c : cases) {
        SCOPED_TRACE(c.name);
        loadModel(c.model);
        makePage();
        // The record is set after the page is made but before the fill, which is where the page
        // reads it.
        common.support_placement.value = c.placement;
        common.platform_adhesion.value = c.adhesion;
        fill(c.colorLayerMode);
        EXPECT_EQ(!w<QWidget>("comboBox_support_cart_index")->isHidden(), c.supportChooser);
        EXPECT_EQ(!w<QWidget>("label_support_cart_index")->isHidden(), c.supportChooser);
        EXPECT_EQ(!w<QWidget>("comboBox_adhesion_cart_index")->isHidden(), c.adhesionChooser);
        EXPECT_EQ(!w<QWidget>("label_adhesion_cart_index")->isHidden(), c.adhesionChooser);
        EXPECT_EQ(!w<QWidget>("frame_support")->isHidden(), c.supportFrame);
        for (const char* frame : {"frame_raft", "frame_skirt", "frame_brim"}) {
            EXPECT_EQ(!w<QWidget>(frame)->isHidden(),
                      c.adhesionFrame && QLatin1String(frame) == c.adhesionFrame)
                << frame;
        }
        EXPECT_TRUE(warnings->isEmpty());
    }
}

// In replication print, both choosers show Cartridge(1) even though the record holds 1 for each.
// They stay visible but disabled, together with their labels.
TEST_F(CommonPageTest, ReplicationPrintLocksBothChoosersOnTheFirstCartridge) {
    loadModel("MK320");
    currentMachineProfile.replicationPrintMode = true;
    makePage();
    common.support_placement.value = 2;
    common.support_cartridge_index.value = 1;
    common.platform_adhesion.value = 3;
    common.adhesion_cartridge_index.value = 1;
    fill();
    for (const char* name : {"comboBox_support_cart_index", "comboBox_adhesion_cart_index"}) {
        auto* chooser = w<QComboBox>(name);
        EXPECT_EQ(chooser->currentText(), QStringLiteral("Cartridge(1)")) << name;
        EXPECT_FALSE(chooser->isEnabled()) << name;
        EXPECT_FALSE(chooser->isHidden()) << name;
    }
    EXPECT_FALSE(w<QWidget>("label_support_cart_index")->isEnabled());
    EXPECT_FALSE(w<QWidget>("label_adhesion_cart_index")->isEnabled());

    // Leaving the replication print frees them at the next state update.
    currentMachineProfile.replicationPrintMode = false;
    // updateCartridgeComboState reads the machine mode again, so no refill is needed to free the
    // choosers.
    page->updateCartridgeComboState();
    EXPECT_TRUE(w<QWidget>("comboBox_support_cart_index")->isEnabled());
    EXPECT_TRUE(w<QWidget>("label_adhesion_cart_index")->isEnabled());
}

TEST_F(CommonPageTest, RaftTemperatureControlNeedsAHeatedBed) {
    for (const bool heated : {true, false}) {
        SCOPED_TRACE(heated);
        // Only the unheated case edits the machine file, and it does so before the model is loaded
        // so the page sees "has_heated_bed 0".
        if (!heated)
            editLine("MK320", "machine_setting_value.ini", "has_heated_bed", "has_heated_bed 0");
        loadModel("MK320");
        makePage();
        fill();
        EXPECT_EQ(w<QWidget>("checkBox_raft_temperature_control")->isEnabled(), heated);
        EXPECT_EQ(w<QWidget>("label_raft_temperature_control")->isEnabled(), heated);
    }
}

// The fill sets enabled states from the record's flags. Each later click toggles the fields that
// depend on it.
TEST_F(CommonPageTest, InterfaceAndInsetBoxesEnableTheirFields) {
    loadModel("MK320");
    common.support_interface_enabled = false;
    common.raft_inset_enabled = true;
    makePage();
    fill();
    EXPECT_FALSE(w<QWidget>("doubleSpinBox_support_interface_count")->isEnabled());
    EXPECT_FALSE(w<QWidget>("label_support_interface_pattern")->isEnabled());
    EXPECT_TRUE(w<QWidget>("doubleSpinBox_raft_inset_offset")->isEnabled());
    EXPECT_TRUE(w<QWidget>("label_raft_inset_offset")->isEnabled());

    w<QCheckBox>("checkBox_support_interface_enable")->click();
    for (const char* name :
         {"doubleSpinBox_support_interface_count", "label_support_interface_count",
          "comboBox_support_interface_pattern", "label_support_interface_pattern"})
        EXPECT_TRUE(w<QWidget>(name)->isEnabled()) << name;
    w<QCheckBox>("checkBox_raft_inset_enabled")->click();
    EXPECT_FALSE(w<QWidget>("doubleSpinBox_raft_inset_offset")->isEnabled());
}

// Distinct values in every one of the 35 fields are shown and read back into the same
// fields; shown with the same record as original, nothing is marked.
TEST_F(CommonPageTest, EveryWidgetShowsAndStoresItsOwnField) {
    loadModel("MK320");
    SliceProfileForCommon record = common;
    // Each field gets a value triple built from its position n, so no two fields share values and
    // a field routed to the wrong member would show up. Booleans alternate by parity.
    int n = 0;
    for (const PageField& field : pageFields()) {
        ++n;
        if (auto d = std::get_if<RangedDouble SliceProfileForCommon::*>(&field.common)) {
            record.** d = RangedDouble{double(n), double(100 + n), double(n + 3)};
        } else if (auto i = std::get_if<RangedInt SliceProfileForCommon::*>(&field.common)) {
            record.** i = RangedInt{n, 100 + n, n + 3};
        } else if (auto b = std::get_if<bool SliceProfileForCommon::*>(&field.common)) {
            record.** b = n % 2 == 0;
        }
    }
    // Combos hold indices of their items.
    record.support_placement.value = 2;
    record.support_cartridge_index.value = 1;
    record.support_pattern.value = 2;
    record.support_interface_pattern.value = 1;
    record.platform_adhesion.value = 3;
    record.adhesion_cartridge_index.value = 1;
    common = record;
    // With the working and original records equal, nothing may be marked after the fill.
    originalCommon = record;
    makePage();
    fill();
    EXPECT_EQ(markedWidgets(), QStringList());

    // Resetting common to a default record forces every value read back below to come from the
    // widgets.
    common = SliceProfileForCommon();
    page->storeCommonUIValue();
    for (const PageField& field : pageFields()) {
        SCOPED_TRACE(field.widget);
        EXPECT_DOUBLE_EQ(fieldValue(common, field.common), fieldValue(record, field.common));
        if (auto d = std::get_if<RangedDouble SliceProfileForCommon::*>(&field.common)) {
            EXPECT_DOUBLE_EQ((common.**d).min, (record.**d).min);
            EXPECT_DOUBLE_EQ((common.**d).max, (record.**d).max);
        }
    }
}

// Boxes with zero decimals round on display, and the shown value is what gets stored: 59.6 shows
// as "60" and stores as 60, while 3.4 stores as 3.
TEST_F(CommonPageTest, FractionsInWholeNumberFieldsAreStoredAsShown) {
    loadModel("MK320");
    common.support_angle.value = 59.6;
    common.skirt_gap.value = 3.4;
    makePage();
    fill();
    EXPECT_EQ(w<QDoubleSpinBox>("doubleSpinBox_support_angle")->text(), QStringLiteral("60"));
    page->storeCommonUIValue();
    EXPECT_DOUBLE_EQ(common.support_angle.value, 60);
    EXPECT_DOUBLE_EQ(common.skirt_gap.value, 3);
}

// Out-of-range indices leave the combos at -1. Storing then keeps the record's 5, -3 and 4 instead
// of writing -1.
TEST_F(CommonPageTest, StoredValuesTheCombosCannotShowAreReadBackUnchanged) {
    loadModel("MK320");
    common.support_pattern.value = 5;
    common.support_interface_pattern.value = -3;
    common.adhesion_cartridge_index.value = 4;
    common.platform_adhesion.value = 3;
    makePage();
    fill();
    EXPECT_EQ(w<QComboBox>("comboBox_support_type")->currentIndex(), -1);
    EXPECT_EQ(w<QComboBox>("comboBox_adhesion_cart_index")->currentIndex(), -1);

    page->storeCommonUIValue();
    EXPECT_EQ(common.support_pattern.value, 5);
    EXPECT_EQ(common.support_interface_pattern.value, -3);
    EXPECT_EQ(common.adhesion_cartridge_index.value, 4);

    // A chooser naming no profile routes to the first cartridge.
    w<QDoubleSpinBox>("doubleSpinBox_raft_margin")->setValue(6);
    page->storeCartridgeUIValue();
    EXPECT_EQ(profiles[0].support_pattern.value, 5);
    EXPECT_DOUBLE_EQ(profiles[0].raft_margin.value, 6);
    EXPECT_DOUBLE_EQ(profiles[1].raft_margin.value, originalProfiles[1].raft_margin.value);
}

// ---- warnings ----

TEST_F(CommonPageTest, ChoosingAnAdhesionTypeOtherThanRaftWarns) {
    // With no adhesion type, no frame shows. Down selects Skirt and warns "SettingMsgH", End
    // selects Raft without a warning, and a programmatic setAdhesionType(2) warns as well.
    loadModel("MK320");
    common.platform_adhesion.value = 0;
    makePage();
    fill();
    showPage();
    EXPECT_TRUE(warnings->isEmpty());
    for (const char* frame : {"frame_raft", "frame_skirt", "frame_brim"})
        EXPECT_TRUE(w<QWidget>(frame)->isHidden()) << frame;

    auto* type = w<QComboBox>("comboBox_platform_adhesion");
    // The combo is on the Bed Adhesion tab, so that tab must be current for the combo to take
    // focus and keys.
    w<QTabWidget>("tabWidget")->setCurrentIndex(1);
    type->setFocus();
    QTest::keyClick(type, Qt::Key_Down);
    EXPECT_EQ(type->currentIndex(), 1);
    EXPECT_EQ(warningTexts(), QStringList({"SettingMsgH"}));
    EXPECT_FALSE(w<QWidget>("frame_skirt")->isHidden());

    warnings->clear();
    QTest::keyClick(type, Qt::Key_End);
    EXPECT_EQ(type->currentIndex(), 3);
    EXPECT_TRUE(warnings->isEmpty());
    EXPECT_FALSE(w<QWidget>("frame_raft")->isHidden());
    EXPECT_TRUE(w<QWidget>("frame_skirt")->isHidden());

    // A programmatic change outside a fill warns as well.
    page->setAdhesionType(2);
    EXPECT_EQ(warningTexts(), QStringList({"SettingMsgH"}));
}

TEST_F(CommonPageTest, ChangingTheAdhesionTypeGathersAndTellsThePerCartridgePage) {
    loadModel("MK320");
    common.platform_adhesion.value = 0;
    makePage();
    fill();
    EXPECT_EQ(raftChanges->count(), 0);
    // setAdhesionType writes the common record at once and emits raftValueChanged exactly once.
    page->setAdhesionType(3);
    EXPECT_EQ(common.platform_adhesion.value, 3);
    EXPECT_EQ(raftChanges->count(), 1);
}

struct AirgapCase {
    // Each case names a material, the text typed into the first-layer airgap box, and whether
    // finishing the edit must raise "SettingMsgC".
    const char* material;
    const char* typed;
    bool warns;
};

TEST_F(CommonPageTest, FirstLayerAirgapWarnsAboveTheMaterialsLimit) {
    // The limits seen through these cases are: ABS is quiet at 0.2 and warns at 0.3, PLA is quiet
    // at 0.5 and warns at 0.6, and PVA is quiet at 0.9.
    const AirgapCase cases[] = {
        {"ABS", "0.2", false}, {"ABS", "0.3", true},  {"PLA", "0.5", false},
        {"PLA", "0.6", true},  {"PVA", "0.9", false},
    };
    // The shipped range ends at 0.4 mm: the copies reach 1 mm.
    for (const char* material : {"PLA", "ABS", "PVA"}) {
        // The range of every material file is rewritten once, before any case loads the model.
        editLine("MK320", QStringLiteral("profile_setting_value_%1.ini").arg(material),
                 "raft_airgap_layer0(mm):", "raft_airgap_layer0(mm): 0.25 0 1");
    }
    for (const AirgapCase& c : cases) {
        SCOPED_TRACE(std::string(c.material) + " " + c.typed);
        loadModel("MK320");
        loadMaterial(0, c.material);
        common.platform_adhesion.value = 3;
        makePage();
        fill();
        showPage();
        w<QTabWidget>("tabWidget")->setCurrentIndex(1);
        auto* airgap = w<CustomDoubleSpinBox>("doubleSpinBox_raft_airgap_layer0");
        typeInto(airgap, QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(airgap->value(), QString::fromLatin1(c.typed).toDouble());
        // Leaving the box after Return finishes the edit once more: no second warning.
        QTest::keyClick(airgap, Qt::Key_Tab);
        EXPECT_EQ(warningTexts(), c.warns ? QStringList({"SettingMsgC"}) : QStringList());
        // After Return and Tab, the box's "isChangedValue" property reads false.
        EXPECT_FALSE(airgap->property("isChangedValue").toBool());
        page.reset();
    }
}

TEST_F(CommonPageTest, ClosingThePageWithAnAirgapEditOpenChecksNothing) {
    editLine("MK320", "profile_setting_value_ABS.ini",
             "raft_airgap_layer0(mm):", "raft_airgap_layer0(mm): 0.25 0 1");
    loadModel("MK320");
    loadMaterial(0, "ABS");
    common.platform_adhesion.value = 3;
    makePage();
    fill();
    showPage();
    w<QTabWidget>("tabWidget")->setCurrentIndex(1);
    auto* airgap = w<CustomDoubleSpinBox>("doubleSpinBox_raft_airgap_layer0");
    airgap->setFocus();
    airgap->selectAll();
    // The text is typed but not finished, so only the focus loss during destruction could end the
    // edit.
    QTest::keyClicks(airgap, QStringLiteral("0.3"));  // would warn in ABS once finished
    // Going away takes the focus from the box. A check run then would work on a page that is
    // half destroyed and warn while the dialog closes.
    QSignalSpy* spy = warnings.release();
    page.reset();
    EXPECT_TRUE(spy->isEmpty());
    delete spy;
}

// The original 0.3 is above ABS's limit. The edit goes through 0.25, returns to 0.3 and ends on it
// without a warning, while a real change to 0.35 warns.
TEST_F(CommonPageTest, AnAirgapEditEndingOnTheOriginalDoesNotWarn) {
    // An original above the material's limit, within the program's range (0 to 0.4 mm).
    editLine("MK320", "profile_setting_value_ABS.ini",
             "raft_airgap_layer0(mm):", "raft_airgap_layer0(mm): 0.3 0 0.4");
    loadModel("MK320");
    loadMaterial(0, "ABS");
    common.platform_adhesion.value = 3;
    makePage();
    fill();
    showPage();
    w<QTabWidget>("tabWidget")->setCurrentIndex(1);
    auto* airgap = w<CustomDoubleSpinBox>("doubleSpinBox_raft_airgap_layer0");
    airgap->setFocus();
    airgap->selectAll();
    QTest::keyClicks(airgap, QStringLiteral("0.25"));
    airgap->selectAll();
    QTest::keyClicks(airgap, QStringLiteral("0.3"));
    QTest::keyClick(airgap, Qt::Key_Return);
    EXPECT_TRUE(warnings->isEmpty());

    typeInto(airgap, QStringLiteral("0.35"));
    EXPECT_EQ(warningTexts(), QStringList({"SettingMsgC"}));
}

// ---- routing between cartridges ----

TEST_F(CommonPageTest, AdhesionChooserMovesTheShownValuesToTheirCartridge) {
    loadModel("MK320");
    // Cartridge 2 has raft values of its own, working and original.
    profiles[1].raft_margin.value = 3.5;
    profiles[1].raft_base_speed.value = 20;
    originalProfiles[1].raft_margin.value = 4;
    originalProfiles[1].raft_base_speed.value = 20;
    common.platform_adhesion.value = 3;
    common.adhesion_cartridge_index.value = 0;
    makePage();
    fill();
    showPage();
    w<QTabWidget>("tabWidget")->setCurrentIndex(1);

    // The user edits every adhesion value shown for cartridge 1.
    std::vector<std::pair<const PageField*, double>> shown;
    for (const PageField& field : pageFields()) {
        if (field.group != FieldGroup::Adhesion) continue;
        QWidget* widget = w<QWidget>(field.widget);
        if (auto* box = qobject_cast<QDoubleSpinBox*>(widget)) {
            // Each double box is set 30 % of the way through its own range, which keeps the value
            // legal and different for every field.
            box->setValue(box->minimum() + (box->maximum() - box->minimum()) * 0.3);
            shown.emplace_back(&field, box->value());
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            spin->setValue(spin->value() + 1);
            shown.emplace_back(&field, spin->value());
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            check->setChecked(!check->isChecked());
            shown.emplace_back(&field, check->isChecked() ? 1 : 0);
        }
    }
    // The adhesion group holds 22 fields of these three kinds.
    ASSERT_EQ(shown.size(), 22u);
    // The airgap-all value is remembered because it must survive the switch unchanged.
    const double airgapAll = w<QDoubleSpinBox>("doubleSpinBox_raft_airgap_all")->value();

    auto* chooser = w<QComboBox>("comboBox_adhesion_cart_index");
    ASSERT_FALSE(chooser->isHidden());
    chooser->setFocus();
    // Moving the chooser to cartridge 2 saves the shown values into profiles[0], then shows
    // profiles[1] marked against originalProfiles[1]. It also updates the common index to 1 and
    // emits raftValueChanged once.
    QTest::keyClick(chooser, Qt::Key_Down);
    EXPECT_EQ(chooser->currentText(), QStringLiteral("Cartridge(2)"));

    for (const auto& [field, value] : shown) {
        EXPECT_NEAR(fieldValue(profiles[0], field->profile), value, 1e-9) << field->widget;
    }
    auto* margin = w<CustomDoubleSpinBox>("doubleSpinBox_raft_margin");
    EXPECT_DOUBLE_EQ(margin->value(), 3.5);
    EXPECT_DOUBLE_EQ(margin->property("originalValue").toDouble(), 4);
    EXPECT_EQ(margin->styleSheet(), kSpinMarked);
    auto* baseSpeed = w<CustomDoubleSpinBox>("doubleSpinBox_raft_base_speed");
    EXPECT_DOUBLE_EQ(baseSpeed->value(), 20);
    EXPECT_TRUE(baseSpeed->styleSheet().isEmpty());
    EXPECT_DOUBLE_EQ(w<QDoubleSpinBox>("doubleSpinBox_raft_airgap_all")->value(), airgapAll);
    EXPECT_EQ(common.adhesion_cartridge_index.value, 1);
    EXPECT_EQ(raftChanges->count(), 1);

    // Saving routes the shown values into cartridge 2.
    margin->setValue(1.5);
    page->storeCartridgeUIValue();
    EXPECT_DOUBLE_EQ(profiles[1].raft_margin.value, 1.5);
    EXPECT_NEAR(profiles[0].raft_margin.value, shown.front().second, 1e-9);
}

TEST_F(CommonPageTest, SupportChooserMovesTheShownValuesToTheirCartridge) {
    loadModel("MK320");
    profiles[1].support_angle.value = 45;
    profiles[1].support_horizontal_expansion.value = 1.2;
    common.support_placement.value = 2;
    makePage();
    fill();
    QSignalSpy commonChanges(page.get(), &ProfileSettingWidgetCommon::commonValueChanged);
    w<QDoubleSpinBox>("doubleSpinBox_support_angle")->setValue(70);
    w<QDoubleSpinBox>("doubleSpinBox_support_horizontal_expansion")->setValue(0.8);
    // Switching the support chooser saves the angle of 70 into profiles[0] and shows cartridge 2's
    // 45. It emits neither raftValueChanged nor commonValueChanged.
    w<QComboBox>("comboBox_support_cart_index")->setCurrentIndex(1);

    EXPECT_DOUBLE_EQ(profiles[0].support_angle.value, 70);
    // The expansion is kept in the common record, never in a cartridge's profile.
    EXPECT_DOUBLE_EQ(profiles[0].support_horizontal_expansion.value, 0.5);
    EXPECT_DOUBLE_EQ(w<QDoubleSpinBox>("doubleSpinBox_support_angle")->value(), 45);
    EXPECT_DOUBLE_EQ(w<QDoubleSpinBox>("doubleSpinBox_support_horizontal_expansion")->value(), 1.2);
    EXPECT_EQ(common.support_cartridge_index.value, 1);
    EXPECT_EQ(raftChanges->count(), 0);
    EXPECT_EQ(commonChanges.count(), 0);
}

TEST_F(CommonPageTest, EditorVariantRoutesEveryCartridgeToItsOneProfile) {
    loadModel("MK320");
    SliceProfile abs;
    ASSERT_TRUE(abs.load(appGlobals.modelProfileFolder + "profile_setting_value_ABS.ini", false));
    SliceProfileForCommon editorCommon;
    // The common record is built from the ABS profile and then set to name cartridge 2 for both
    // raft and support.
    editorCommon.takeFrom(abs);
    editorCommon.platform_adhesion.value = 3;
    editorCommon.adhesion_cartridge_index.value = 1;
    editorCommon.support_placement.value = 2;
    editorCommon.support_cartridge_index.value = 1;
    makePage();
    // In the editor variant the page has one profile, so both choosers stay hidden even though the
    // adhesion chooser's index is set to Cartridge(2).
    page->initUIValueForEditor(abs, &editorCommon, false, {0});
    page->setOriginalValue(editorCommon);
    showPage();
    w<QTabWidget>("tabWidget")->setCurrentIndex(1);

    auto* chooser = w<QComboBox>("comboBox_adhesion_cart_index");
    EXPECT_EQ(chooser->currentText(), QStringLiteral("Cartridge(2)"));
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_TRUE(w<QWidget>("comboBox_support_cart_index")->isHidden());

    // The material of the check comes from the one profile.
    typeInto(w<QDoubleSpinBox>("doubleSpinBox_raft_airgap_layer0"), QStringLiteral("0.3"));
    EXPECT_EQ(warningTexts(), QStringList({"SettingMsgC"}));

    // Cartridge(2)'s shown values go into the one profile and come back from it.
    auto* margin = w<QDoubleSpinBox>("doubleSpinBox_raft_margin");
    margin->setValue(7.5);
    w<QDoubleSpinBox>("doubleSpinBox_support_angle")->setValue(35);
    // Both chooser indices route to the one profile, so switching to Cartridge(1) keeps the 7.5
    // and the 35 that were just entered.
    chooser->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(margin->value(), 7.5);
    w<QComboBox>("comboBox_support_cart_index")->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(w<QDoubleSpinBox>("doubleSpinBox_support_angle")->value(), 35);
    page->storeCartridgeUIValue();
    page->storeCommonUIValue();
    // Storing both groups puts the edited margin into the editor's common record.
    EXPECT_DOUBLE_EQ(editorCommon.raft_margin.value, 7.5);
}

// The used list is the given list plus the support cartridge when placement ≠ 0 and the adhesion
// cartridge when the type ≠ 0, sorted and without duplicates. For example, {1, 0} plus cartridge 1
// twice gives {0, 1}, and an empty list with a skirt on cartridge 1 gives {1}.
TEST_F(CommonPageTest, UsedCartridgesAddTheChosenCartridgesOfWhatIsPrinted) {
    struct Case {
        int placement, supportCartridge, adhesion, adhesionCartridge;
        QVector<int> given, used;
    };
    const Case cases[] = {
        {0, 1, 0, 1, {0}, {0}},
        {2, 1, 0, 1, {0}, {0, 1}},
        {0, 1, 1, 1, {}, {1}},
        {1, 1, 3, 1, {1, 0}, {0, 1}},
    };
    loadModel("MK320");
    for (const Case& c : cases) {
        common.support_placement.value = c.placement;
        common.support_cartridge_index.value = c.supportCartridge;
        common.platform_adhesion.value = c.adhesion;
        common.adhesion_cartridge_index.value = c.adhesionCartridge;
        makePage();
        fill(false, c.given);
        EXPECT_EQ(page->getUsedCartridgeList(), c.used);
    }
}

TEST_F(CommonPageTest, SharedGroupIsGatheredAgainForThePerCartridgePage) {
    loadModel("MK320");
    makePage();
    fill();
    QSignalSpy commonChanges(page.get(), &ProfileSettingWidgetCommon::commonValueChanged);
    profiles[0].raft_airgap_all.value = 0.3;
    originalProfiles[0].raft_airgap_all.value = 0.2;
    // updateSharedValue takes airgap-all from profiles[0] as the shown value and from
    // originalProfiles[0] as its original. It emits commonValueChanged once.
    page->updateSharedValue();
    auto* airgapAll = w<CustomDoubleSpinBox>("doubleSpinBox_raft_airgap_all");
    EXPECT_DOUBLE_EQ(airgapAll->value(), 0.3);
    EXPECT_DOUBLE_EQ(airgapAll->property("originalValue").toDouble(), 0.2);
    EXPECT_EQ(commonChanges.count(), 1);
}

// ---- reset and the apply button ----

TEST_F(CommonPageTest, ResetRestoresTheMarkedWidgetsAndKeepsTheChoices) {
    loadModel("MK320");
    common.support_placement.value = 2;
    common.platform_adhesion.value = 3;
    // Switching the chooser gathers the support values again: every cartridge keeps the
    // interface on, so that its fields stay enabled.
    for (auto* list : {&profiles, &originalProfiles})
        for (SliceProfile& profile : *list) profile.support_interface_enabled = true;
    // With the interface on everywhere, switching the support chooser back and forth never
    // disables the interface fields before they are changed.
    common.support_interface_enabled = true;
    originalCommon = common;
    makePage();
    fill();
    // Every widget changed; the check boxes last, as they disable the fields they govern.
    for (const FormRow& row : kFormRows) {
        QWidget* widget = w<QWidget>(row.widget);
        if (auto* box = qobject_cast<QDoubleSpinBox*>(widget)) {
            box->setValue(box->value() + box->singleStep());
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            spin->setValue(spin->value() + 1);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
        }
    }
    for (QCheckBox* check : page->findChildren<QCheckBox*>())
        check->setChecked(!check->isChecked());
    // All 31 marked fields now show as changed, and the joined names appear in the failure message
    // if the count differs.
    EXPECT_EQ(markedWidgets().size(), 31) << markedWidgets().join(' ').toStdString();
    const int placement = w<QComboBox>("comboBox_support")->currentIndex();
    const int type = w<QComboBox>("comboBox_platform_adhesion")->currentIndex();
    const int supportCartridge = w<QComboBox>("comboBox_support_cart_index")->currentIndex();
    const int adhesionCartridge = w<QComboBox>("comboBox_adhesion_cart_index")->currentIndex();
    // The temperature control box is on the page only with a heated bed; keep it enabled.
    ASSERT_TRUE(w<QWidget>("checkBox_raft_temperature_control")->isEnabled());

    // Emitting the reset signal on the page runs the reset exactly as the dialog's button would.
    emit page->pushButton_reset_clicked_sig();
    EXPECT_EQ(markedWidgets(), QStringList());
    // Reset clears every mark but leaves the four choice combos where the user put them.
    EXPECT_EQ(w<QComboBox>("comboBox_support")->currentIndex(), placement);
    EXPECT_EQ(w<QComboBox>("comboBox_platform_adhesion")->currentIndex(), type);
    EXPECT_EQ(w<QComboBox>("comboBox_support_cart_index")->currentIndex(), supportCartridge);
    EXPECT_EQ(w<QComboBox>("comboBox_adhesion_cart_index")->currentIndex(), adhesionCartridge);
    // After reset, the stored values equal the original common record.
    page->storeCommonUIValue();
    EXPECT_DOUBLE_EQ(common.raft_margin.value, originalCommon.raft_margin.value);
    EXPECT_EQ(common.support_pattern.value, originalCommon.support_pattern.value);
}

TEST_F(CommonPageTest, OnlyChangesAfterTheFirstFillEnableApply) {
    loadModel("MK320");
    makePage();
    QSignalSpy apply(page.get(), &ProfileSettingWidgetCommon::enableApplyButton);
    fill();
    // The first fill does not emit enableApplyButton; only a later edit does, and it sends true.
    EXPECT_EQ(apply.count(), 0);
    w<QDoubleSpinBox>("doubleSpinBox_raft_margin")->setValue(3);
    ASSERT_EQ(apply.count(), 1);
    EXPECT_TRUE(apply.at(0).at(0).toBool());

    // A second fill connects nothing twice.
    fill();
    apply.clear();
    w<QDoubleSpinBox>("doubleSpinBox_raft_margin")->setValue(4);
    EXPECT_EQ(apply.count(), 1);
}

// ---- a look at the page ----

TEST_F(CommonPageTest, PagePictures) {
    loadModel("MK320");
    common.support_placement.value = 2;
    common.platform_adhesion.value = 3;
    makePage();
    fill();
    w<QDoubleSpinBox>("doubleSpinBox_raft_margin")->setValue(3);
    showPage();
    // VELTA_SETTINGSUI_IMAGES is a compile-time folder path for the two tab pictures, and it is
    // created if it is missing.
    const QString folder = QStringLiteral(VELTA_SETTINGSUI_IMAGES);
    QDir().mkpath(folder);
    auto* tabs = w<QTabWidget>("tabWidget");
    for (int tab : {0, 1}) {
        tabs->setCurrentIndex(tab);
        // The layout is settled before each grab, so the picture and the probed position reflect
        // the final geometry.
        ASSERT_TRUE(testsupport::settleLayout(page.get()));
        const QImage image = page->grab().toImage();
        ASSERT_FALSE(image.isNull());
        ASSERT_TRUE(image.save(folder + QStringLiteral("/common_page_tab%1.png").arg(tab)));
        if (tab == 1) {
            // The changed raft margin is painted yellow.
            auto* margin = w<QWidget>("doubleSpinBox_raft_margin");
            // The probe sits a quarter of the way across the margin box at mid-height, mapped into
            // page coordinates because the grabbed image covers the whole page.
            const QPoint probe =
                margin->mapTo(page.get(), QPoint(margin->width() / 4, margin->height() / 2));
            EXPECT_EQ(image.pixelColor(probe), QColor(255, 255, 127));
        }
    }
}

}  // namespace
