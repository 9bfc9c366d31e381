// The per-cartridge page's form: its tabs in their order, every setting row with its label,
// class, decimals, step and tool tip, the marking properties, the combo items, the fonts, the
// limits the form gives before a record is shown, and the state the page starts in.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <iterator>

#include "tests/settingsui/cartridge_page_fixture.h"

namespace {

// One expected setting row of the form. The test finds the field and its label by object name and
// compares the field's meta-object class name character for character. It reads decimals and step
// only when the field casts to a double or integer spin box, so for check boxes and combos those
// two values are never looked at. The integer spin box row keeps -1 decimals but a step of 5,
// which is cast to int before comparing.
struct FormRow {
    const char* widget;
    const char* className;
    const char* label;
    const char* labelText;
    const char* toolTip;
    int decimals;  // -1: not a double spin box
    double step;   // 0: not a spin box
};

// Part of the form's table, in layout order.
const FormRow kFormRows[] = {
    {"doubleSpinBox_layer_height", "CustomDoubleSpinBox", "label_layer_height", "Layer Height (mm)",
     "layer_height_tooltip", 2, 0.05},
    {"doubleSpinBox_print_temperature", "CustomDoubleSpinBox", "label_nozzle_temperature",
     "Nozzle Temperature", "print_temperature_tooltip", 0, 10},
    {"doubleSpinBox_print_bed_temperature", "CustomDoubleSpinBox", "label_bed_temperature",
     "Bed Temperature", "print_bed_temperature_tooltip", 0, 10},
    {"doubleSpinBox_fill_density", "CustomDoubleSpinBox", "label_19", "Infill Density (%)",
     "fill_density_tooltip", 0, 5},
    {"comboBox_Material", "CustomStringComboBox", "label_68", "Material", "material_tooltip", -1,
     0},
    {"doubleSpinBox_filament_diameter", "CustomDoubleSpinBox", "label_22", "Diameter (mm)",
     "filament_diameter_tooltip", 2, 0.05},
    {"doubleSpinBox_filament_flow", "CustomDoubleSpinBox", "label_21", "Flow Compensation (%)",
     "filament_flow_tooltip", 0, 5},
    {"doubleSpinBox_wall_thickness", "CustomDoubleSpinBox", "label_18", "Wall Thickness (mm)",
     "wall_thickness_tooltip", 2, 0.1},
    {"doubleSpinBox_solid_layer_thickness", "CustomDoubleSpinBox", "label_4",
     "Bottom/Top Thickness (mm)", "bottom_top_thickness_tooltip", 2, 0.1},
    {"doubleSpinBox_bottom_thickness", "CustomDoubleSpinBox", "label_bottom_thickness",
     "Bottom Layer Thickness (mm)", "bottom_thickness_tooltip", 2, 0.1},
    {"doubleSpinBox_layer0_width_factor", "CustomDoubleSpinBox", "label_layer0_width_factor",
     "Bottom Layer Line Width (%)", "bottom_layer_line_tooltip", 0, 5},
    {"comboBox_retraction_combing", "CustomComboBox", "label_retraction_combing",
     "Retraction Combing", "retraction_combing_tooltip", -1, 0},
    {"comboBox_fill_pattern", "CustomComboBox", "label_14", "Infill Pattern",
     "fill_pattern_tooltip", -1, 0},
    {"spinBox_fill_overlap", "CustomSpinBox", "label_65", "Infill Overlap (%)",
     "fill_overlap_tooltip", -1, 5},
    {"checkBox_solid_top", "CustomCheckBox", "label_31", "Solid Infill Top", "solid_top_tooltip",
     -1, 0},
    {"checkBox_solid_bottom", "CustomCheckBox", "label_66", "Solid Infill Bottom",
     "solid_bottom_tooltip", -1, 0},
    {"checkBox_infill_before_wall", "CustomCheckBox", "label_3", "Infill Before Wall",
     "infill_before_wall_tooltip", -1, 0},
    {"checkBox_skin_outline", "CustomCheckBox", "label_15", "Skin Outline", "skin_outline_tooltip",
     -1, 0},
    {"comboBox_skin_type", "CustomComboBox", "label_5", "Skin Type", "skin_type_tooltip", -1, 0},
    {"doubleSpinBox_print_speed", "CustomDoubleSpinBox", "label_print_speed", "Print Speed (mm/s)",
     "print_speed_tooltip", 0, 10},
    {"doubleSpinBox_travel_speed", "CustomDoubleSpinBox", "label_travel_speed",
     "Travel Speed (mm/s)", "travel_speed_tooltip", 0, 10},
    {"doubleSpinBox_bottom_layer_speed", "CustomDoubleSpinBox", "label_80",
     "First Layer Speed (mm/s)", "first_layer_speed_tooltip", 0, 5},
    {"doubleSpinBox_infill_speed", "CustomDoubleSpinBox", "label_76", "Infill Speed (mm/s)",
     "infill_speed_tooltip", 0, 5},
    {"doubleSpinBox_solidarea_speed", "CustomDoubleSpinBox", "label_79", "Top/Bottom Speed (mm/s)",
     "top_bottom_speed_tooltip", 0, 5},
    {"doubleSpinBox_inset0_speed", "CustomDoubleSpinBox", "label_81", "Outer Wall Speed (mm/s)",
     "outer_wall_speed_tooltip", 0, 5},
    {"doubleSpinBox_insetx_speed", "CustomDoubleSpinBox", "label_78", "Inner Wall Speed (mm/s)",
     "inner_wall_speed_tooltip", 0, 5},
    {"checkBox_retraction_enable", "CustomCheckBox", "label_24", "Enable Retraction",
     "enable_retraction_tooltip", -1, 0},
    {"doubleSpinBox_retraction_speed", "CustomDoubleSpinBox", "label_25", "Speed (mm/s)",
     "retraction_speed_tooltip", 0, 5},
    {"doubleSpinBox_retraction_amount", "CustomDoubleSpinBox", "label_28", "Amount (mm)",
     "retraction_amount_tooltip", 2, 1},
    {"doubleSpinBox_retraction_min_travel", "CustomDoubleSpinBox", "label_30",
     "Minimal Travel (mm)", "retraction_min_travel_tooltip", 2, 0.1},
    {"doubleSpinBox_retraction_minimal_extrusion", "CustomDoubleSpinBox", "label_26",
     "Minimal Extrusion Before Retraction (mm)", "retraction_minimal_extrusion_tooltip", 2, 0.01},
    {"doubleSpinBox_retraction_hop", "CustomDoubleSpinBox", "label_27",
     "Z Hop When Retracting (mm)", "retraction_z_hop_tooltip", 2, 0.1},
    {"doubleSpinBox_fan_speed_regular", "CustomDoubleSpinBox", "label_6", "Regular Fan Speed (%)",
     "cool_regular_fan_speed_tooltip", 0, 5},
    {"doubleSpinBox_fan_speed_max", "CustomDoubleSpinBox", "label_124", "Maximum Fan Speed (%)",
     "cool_max_fan_speed_tooltip", 0, 5},
    {"doubleSpinBox_fan_full_height", "CustomDoubleSpinBox", "label_165",
     "Height at Regular Fan Speed (mm)", "cool_fan_full_height_tooltip", 2, 0.1},
    {"checkBox_fan_enabled", "CustomCheckBox", "label_164", "Enable Cooling Fan (on/off)",
     "cool_enable_fan_tooltip", -1, 0},
    {"doubleSpinBox_cool_min_layer_time", "CustomDoubleSpinBox", "label_168",
     "Minimal Layer Time (sec)", "cool_min_layer_time_tooltip", 0, 1},
    {"doubleSpinBox_cool_min_feedrate", "CustomDoubleSpinBox", "label_166", "Minimum Speed (mm/s)",
     "cool_min_speed_tooltip", 0, 5},
    {"checkBox_cool_head_lift", "CustomCheckBox", "label_167", "Lowering Bed",
     "cool_lowering_bed_tooltip", -1, 0},
    {"doubleSpinBox_toolchange_retraction_amount", "CustomDoubleSpinBox",
     "label_toolchange_retraction_amount", "Retraction Amount (mm)",
     "nozzle_switch_retraction_amount_tooltip", 2, 0.5},
    {"doubleSpinBox_toolchange_retraction_speed", "CustomDoubleSpinBox",
     "label_toolchange_retraction_speed", "Retraction Speed (mm/s)",
     "nozzle_switch_retraction_speed_tooltip", 0, 5},
    {"doubleSpinBox_toolchange_lowering_bed", "CustomDoubleSpinBox",
     "label_toolchange_lowering_bed", "Lowering Bed (mm)", "nozzle_switch_lowering_bed_tooltip", 2,
     0.1},
    {"doubleSpinBox_toolchange_extra_restart_amount", "CustomDoubleSpinBox",
     "label_toolchange_extra_restart_amount", "Extra Restart Position (mm)",
     "extra_restart_position_tooltip", 2, 1},
    {"doubleSpinBox_toolchange_extra_restart_speed", "CustomDoubleSpinBox",
     "label_toolchange_extra_restart_speed", "Extra Restart Speed (mm/s)",
     "extra_restart_speed_tooltip", 0, 5},
    {"checkBox_standby_temperature_enabled", "CustomCheckBox", "label_standby_temperature_enabled",
     "Enable Standby Temperature", "enable_standby_temperature_tooltip", -1, 0},
    {"doubleSpinBox_operating_standby_temperature", "CustomDoubleSpinBox",
     "label_operating_standby_temperature", "Operating Standby Temperature",
     "operating_standby_temperature_tooltip", 0, 5},
    {"doubleSpinBox_initial_standby_temperature", "CustomDoubleSpinBox",
     "label_initial_standby_temperature", "Initial Standby Temperature",
     "initial_standby_temperature_tooltip", 0, 5},
    {"checkBox_preheat_enabled", "CustomCheckBox", "label_preheat_enabled", "Enable Preheat",
     "preheat_enabled_tooltip", -1, 0},
    {"doubleSpinBox_preheat_threshold_time", "CustomDoubleSpinBox", "label_preheat_threshold_time",
     "Preheat Threshold Time (sec)", "preheat_threshold_time_tooltip", 0, 5},
    {"checkBox_wipetower_enable", "CustomCheckBox", "label_wipetower_enabled", "Enable Wipe Tower",
     "enable_wipe_tower_tooltip", -1, 0},
    {"comboBox_wipetower_position", "CustomComboBox", "label_wipetower_position", "Tower Position",
     "wipe_tower_position_tooltip", -1, 0},
    {"doubleSpinBox_wipetower_fill_density", "CustomDoubleSpinBox",
     "label_wipetower_infill_density", "Tower Infill Density (%)",
     "wipe_tower_infill_density_tooltip", 0, 5},
    {"doubleSpinBox_wipetower_raft_margin", "CustomDoubleSpinBox", "label_wipetower_raft_margin",
     "Tower Raft Margin (mm)", "wipe_tower_raft_margin_tooltip", 2, 1},
    {"comboBox_wipetower_outer_cartridge_index", "CustomComboBox",
     "label_wipetower_outer_cartirdge_index", "Tower Outer Cartridge No.",
     "wipe_tower_outer_cartridge_index_tooltip", -1, 0},
    {"doubleSpinBox_wipetower_base_size", "CustomDoubleSpinBox", "label_wipetower_base_size",
     "Tower Base Size (mm)", "wipe_tower_base_size_tooltip", 2, 1},
    {"doubleSpinBox_wipetower_outer_size", "CustomDoubleSpinBox", "label_wipetower_outer_size",
     "Tower Outer Size (mm)", "wipe_tower_outer_size_tooltip", 2, 1},
    {"comboBox_wipetower_inner_cartridge_index", "CustomComboBox",
     "label_wipetower_inner_cartridge_index", "Tower Inner Cartridge No.",
     "wipe_tower_inner_cartridge_index_tooltip", -1, 0},
    {"doubleSpinBox_wipetower_inner_size", "CustomDoubleSpinBox", "label_wipetower_inner_size",
     "Tower Inner Size (mm)", "wipe_tower_inner_size_tooltip", 2, 1},
    {"checkBox_spiralize", "CustomCheckBox", "label_2", "Spiralize Outer Contour",
     "spiralize_outer_contour_tooltip", -1, 0},
    {"checkBox_simple_mode", "CustomCheckBox", "label_159", "Only Follow Mesh Surface",
     "only_follow_mesh_tooltip", -1, 0},
    {"checkBox_fix_horrible_union_all_type_a", "CustomCheckBox", "label_160", "Combination Mode A",
     "combination_mode_a_tooltip", -1, 0},
    {"checkBox_fix_horrible_union_all_type_b", "CustomCheckBox", "label_161", "Combination Mode B",
     "combination_mode_b_tooltip", -1, 0},
    {"checkBox_fix_horrible_use_open_bits", "CustomCheckBox", "label_162", "Close Open Face",
     "keep_open_faces_tooltip", -1, 0},
    {"checkBox_fix_horrible_extensive_stitching", "CustomCheckBox", "label_163",
     "Extensive Stitching", "extensive_stitching_tooltip", -1, 0},
};

// The labels of the shared settings; the page writes the bed's (with the temperature unit)
// when it shows a record, the others when it is built.
const char* const kLinkedLabels[] = {
    "label_layer_height",       "label_bottom_thickness",        "label_layer0_width_factor",
    "label_retraction_combing", "label_toolchange_lowering_bed", "label_bed_temperature"};

// Tells whether a label's text should already hold the link image right after construction. The
// bed label is listed among the linked labels, but the page writes its text only when a record is
// shown, so at construction it must read plainly. Example: "label_layer_height" gives true,
// "label_bed_temperature" gives false, and "label_19" gives false because it is not listed.
bool isLinkedAtConstruction(const char* label) {
    // Checked before the loop, since the loop would otherwise match the bed label as the last
    // entry of the list.
    if (QLatin1String(label) == QLatin1String("label_bed_temperature")) return false;
    for (const char* linked : kLinkedLabels)
        if (QLatin1String(linked) == QLatin1String(label)) return true;
    return false;
}

// The combos whose font must be bold; the first test compares each row field's bold flag with
// membership here, so every other field must be not bold.
const char* const kBoldCombos[] = {"comboBox_Material",
                                   "comboBox_profileNameList",
                                   "comboBox_fill_pattern",
                                   "comboBox_retraction_combing",
                                   "comboBox_skin_type",
                                   "comboBox_wipetower_position",
                                   "comboBox_wipetower_outer_cartridge_index",
                                   "comboBox_wipetower_inner_cartridge_index"};

// The only fields expected to carry the "isChangedValue" dynamic property; the first test requires
// every other row's field to lack it.
const char* const kCheckedBoxes[] = {
    "doubleSpinBox_filament_diameter",    "doubleSpinBox_print_temperature",
    "doubleSpinBox_bottom_layer_speed",   "doubleSpinBox_wipetower_base_size",
    "doubleSpinBox_wipetower_outer_size", "doubleSpinBox_wipetower_inner_size"};

// Linear search of a name table, comparing each entry to the QString as Latin-1; N is deduced from
// the array, so entries can be added without touching a count.
template <size_t N>
bool listed(const char* const (&names)[N], const QString& name) {
    for (const char* entry : names)
        if (name == QLatin1String(entry)) return true;
    return false;
}

// The resource path the page puts into the text of linked labels; tests look for it with contains,
// so the surrounding rich-text markup may change without breaking them.
const QString kLinkImage = QStringLiteral(":/tavinP/Resources/linked.png");

// Walks the whole row table against a freshly built page, before any record is shown, so the
// values seen are the ones the form itself sets.
TEST_F(CartridgePageTest, FormHasEverySettingRowWithItsLabelStepDecimalsAndToolTip) {
    loadModel("MK320");
    makePage();
    // The table must list 64 rows, the same count as the widgets carrying "originalValue" checked
    // at the end; a row added to the form needs a row here too.
    ASSERT_EQ(std::size(kFormRows), 64u);
    for (const FormRow& row : kFormRows) {
        // Tags every failure inside the loop with the field's object name.
        SCOPED_TRACE(row.widget);
        QWidget* field = w<QWidget>(row.widget);
        QLabel* label = w<QLabel>(row.label);
        // Stops the test at the first row whose field or label is not found, since the checks
        // below dereference both.
        ASSERT_TRUE(field && label);
        // Exact comparison, so a widget of a subclass of the expected class would fail.
        EXPECT_STREQ(field->metaObject()->className(), row.className);
        const QString text = QString::fromUtf8(row.labelText);
        // Linked labels are composed by the page, so only their two parts are checked; every other
        // label must equal the table's wording exactly.
        if (isLinkedAtConstruction(row.label)) {
            // The page writes these texts: the link image, then the wording.
            EXPECT_TRUE(label->text().contains(kLinkImage)) << label->text().toStdString();
            EXPECT_TRUE(label->text().contains(text)) << label->text().toStdString();
        } else {
            // This includes the bed and temperature labels, which carry no unit suffix until a
            // record is shown.
            EXPECT_EQ(label->text(), text);
        }
        // Label and field share one tool tip key, so hovering either shows the same text.
        EXPECT_EQ(label->toolTip(), QString::fromLatin1(row.toolTip));
        EXPECT_EQ(field->toolTip(), QString::fromLatin1(row.toolTip));

        // Every row's field tracks an original value, which the change marking compares against.
        EXPECT_TRUE(field->dynamicPropertyNames().contains("originalValue"));
        EXPECT_EQ(field->dynamicPropertyNames().contains("isChangedValue"),
                  listed(kCheckedBoxes, field->objectName()));
        EXPECT_EQ(field->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(field->font().pointSize(), 9);
        EXPECT_EQ(field->font().bold(), listed(kBoldCombos, field->objectName()));
        EXPECT_EQ(label->font().pointSize(), 9);
        EXPECT_FALSE(label->font().bold());
        // The casts pick the type-specific checks; a row whose field does not derive from the cast
        // type skips that block.
        if (auto* box = qobject_cast<QDoubleSpinBox*>(field)) {
            EXPECT_EQ(box->decimals(), row.decimals);
            // For the layer height row, decimals 2 and step 0.05 must both match.
            EXPECT_DOUBLE_EQ(box->singleStep(), row.step);
            // A double spin box's original must be stored as a double, not an int, so comparisons
            // with its value stay exact.
            EXPECT_EQ(box->property("originalValue").type(), QVariant::Double);
        }
        if (auto* box = qobject_cast<QSpinBox*>(field)) {
            // Only the fill overlap row reaches this: its step 5.0 becomes 5.
            EXPECT_EQ(box->singleStep(), static_cast<int>(row.step));
        }
        if (auto* box = qobject_cast<QCheckBox*>(field)) {
            // The check box has no caption of its own; the label beside it carries the wording.
            EXPECT_TRUE(box->text().isEmpty());
            // At construction every check box's original is false.
            EXPECT_EQ(box->property("originalValue"), QVariant(false));
        }
    }
    // The material carries an empty text as its first original; the profile name never has
    // one, so it is never painted as changed.
    EXPECT_EQ(w<QComboBox>("comboBox_Material")->property("originalValue"), QVariant(QString()));
    // The profile name combo is the one input widget without an original value.
    EXPECT_FALSE(
        w<QWidget>("comboBox_profileNameList")->dynamicPropertyNames().contains("originalValue"));

    // Counts every child widget of the page that has an original value; the 64 must be exactly the
    // table's fields.
    int tracked = 0;
    for (QWidget* widget : page->findChildren<QWidget*>())
        if (widget->dynamicPropertyNames().contains("originalValue")) ++tracked;
    EXPECT_EQ(tracked, 64);
    // 64 setting fields plus the profile name combo give 65 input widgets; QAbstractSpinBox counts
    // both spin box kinds, so any extra hidden input widget changes the sum.
    EXPECT_EQ(page->findChildren<QComboBox*>().size() +
                  page->findChildren<QAbstractSpinBox*>().size() +
                  page->findChildren<QCheckBox*>().size(),
              65);
}

// Checks the page's frame: object name, size, style sheet, the seven tabs in order with their
// titles, the titled groups, the separator lines and the profile row.
TEST_F(CartridgePageTest, FormHasItsFrameTabsGroupsAndProfileRow) {
    loadModel("MK320");
    makePage();
    EXPECT_EQ(page->objectName(), QStringLiteral("ProfileSettingWidget"));
    // The form's designed size, before any window is shown.
    EXPECT_EQ(page->size(), QSize(896, 257));
    EXPECT_TRUE(page->windowTitle().isEmpty());
    // Compared as exact text, the doubled space included.
    EXPECT_EQ(page->styleSheet(),
              QStringLiteral("QPushButton { padding-right: 10px;  padding-left: 10px; }"));

    QTabWidget* tabWidget = tabs();
    // tabs() returns the page's tab widget; the test stops if it is absent, as every check below
    // uses it.
    ASSERT_TRUE(tabWidget);
    EXPECT_EQ(tabWidget->minimumWidth(), 750);
    EXPECT_EQ(tabWidget->focusPolicy(), Qt::TabFocus);
    EXPECT_TRUE(tabWidget->font().bold());
    EXPECT_EQ(tabWidget->currentIndex(), 0);
    // Object names and titles are matched by index, so the sixth page, named "tab", is the one
    // titled "Wipe Tower".
    const char* const pages[] = {"tab_basic", "tab_quality", "tab_speed", "tab_retraction",
                                 "tab_multi", "tab",         "tab_error"};
    const QStringList titles = {
        "Basic",      "Quality / Infill",      "Speed", "Retraction / Cooling", "Multi Nozzle",
        "Wipe Tower", "Shape Error Correction"};
    // The count is asserted before the loop, which indexes both arrays by tab position.
    ASSERT_EQ(tabWidget->count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(tabWidget->widget(i)->objectName(), QLatin1String(pages[i]));
        EXPECT_EQ(tabWidget->tabText(i), titles[i]);
    }

    // Group object names with their expected titles; the profile group has an empty title.
    const std::pair<const char*, const char*> groups[] = {
        {"groupBox_profile", ""},
        {"groupBox_6", "Basic"},
        {"groupBox_5", "Filament"},
        {"groupBox_9", "Quality"},
        {"groupBox_3", "Infill"},
        {"groupBox_23", "Speed"},
        {"groupBox_8", "Retraction"},
        {"groupBox_cool", "Cooling"},
        {"groupBox_7", "Retraction / Restart"},
        {"groupBox", "Standby Temperature / Preheat"},
        {"groupBox_4", "Wipe Tower"},
        {"groupBox_33", "Shape Error Correction"},
    };
    for (const auto& [name, title] : groups) {
        auto* group = w<QGroupBox>(name);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->title(), QString::fromLatin1(title)) << name;
        // Each group's font is bold, unlike the plain 9 point setting labels inside it.
        EXPECT_TRUE(group->font().bold()) << name;
    }
    // Groups sit on their tabs.
    EXPECT_TRUE(tabWidget->widget(2)->isAncestorOf(w<QWidget>("groupBox_23")));
    // Index 5 is the Wipe Tower tab and index 6 the Shape Error Correction tab, in the order
    // checked above.
    EXPECT_TRUE(tabWidget->widget(5)->isAncestorOf(w<QWidget>("groupBox_4")));
    EXPECT_TRUE(tabWidget->widget(6)->isAncestorOf(w<QWidget>("groupBox_33")));
    // The separator lines only have to exist; findChild reports null for an absent one without
    // stopping the test.
    for (const char* line : {"line", "line_2", "line_3", "line_4", "line_5", "line_6"})
        EXPECT_NE(page->findChild<QFrame*>(QString::fromLatin1(line)), nullptr) << line;
    for (const char* frame : {"frame_profile_sub1", "frame_profile_sub2"}) {
        auto* sub = w<QFrame>(frame);
        ASSERT_TRUE(sub);
        // The two sub frames draw no border and only group widgets.
        EXPECT_EQ(sub->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(sub->lineWidth(), 0);
    }

    // The label named "label" is the profile row's caption; it, Edit and Reset are 10 point bold,
    // one point larger than the setting labels.
    auto* profileLabel = w<QLabel>("label");
    EXPECT_EQ(profileLabel->text(), QStringLiteral("Profile"));
    for (QWidget* widget : {static_cast<QWidget*>(profileLabel), w<QWidget>("pushButton_edit"),
                            w<QWidget>("pushButton_reset")}) {
        EXPECT_EQ(widget->font().pointSize(), 10) << widget->objectName().toStdString();
        EXPECT_TRUE(widget->font().bold()) << widget->objectName().toStdString();
    }
    EXPECT_EQ(w<QPushButton>("pushButton_edit")->text(), QStringLiteral("Edit"));
    EXPECT_EQ(w<QPushButton>("pushButton_reset")->text(), QStringLiteral("Reset"));
    // The profile name list uses the same custom combo class as the material combo.
    EXPECT_STREQ(w<QWidget>("comboBox_profileNameList")->metaObject()->className(),
                 "CustomStringComboBox");
}

// Compares each combo's item texts, in order, right after construction.
TEST_F(CartridgePageTest, CombosHoldExactlyTheirItems) {
    loadModel("MK320");
    makePage();
    // Returns an empty list when the combo is not found, so an absent combo fails as a mismatch
    // rather than a crash.
    auto items = [&](const char* name) {
        QStringList texts;
        auto* combo = w<QComboBox>(name);
        for (int i = 0; combo && i < combo->count(); ++i) texts << combo->itemText(i);
        return texts;
    };
    EXPECT_EQ(items("comboBox_retraction_combing"), QStringList({"Off", "All", "No Skin"}));
    EXPECT_EQ(
        items("comboBox_fill_pattern"),
        QStringList({"Automatic", "Grid", "Line", "Concentric", "Crystal (1)", "Crystal (2)"}));
    EXPECT_EQ(items("comboBox_skin_type"), QStringList({"Line", "Concentric"}));
    EXPECT_EQ(items("comboBox_wipetower_position"),
              QStringList({"Rear Left", "Rear Center", "Rear Right", "Middle Left", "Middle Right",
                           "Front Left", "Front Center", "Front Right"}));
    // Both tower cartridge combos offer the same two entries.
    for (const char* tower :
         {"comboBox_wipetower_outer_cartridge_index", "comboBox_wipetower_inner_cartridge_index"})
        EXPECT_EQ(items(tower), QStringList({"Cartridge(1)", "Cartridge(2)"})) << tower;
    // The machine's materials, in their order; the profile names come from the owner.
    EXPECT_EQ(items("comboBox_Material"), QStringList({"PLA", "ABS", "PVA"}));
    // Empty at construction; the owner fills it.
    EXPECT_TRUE(items("comboBox_profileNameList").isEmpty());
}

// The machine file is edited before loading, so this MK310 lists only PLA and the combo must have
// exactly one item.
TEST_F(CartridgePageTest, AMachineWithOneMaterialGivesTheMaterialComboOneItem) {
    editLine("MK310", "machine_setting_value.ini", "available_materials",
             "available_materials PLA");
    loadModel("MK310");
    makePage();
    auto* material = w<QComboBox>("comboBox_Material");
    ASSERT_EQ(material->count(), 1);
    EXPECT_EQ(material->itemText(0), QStringLiteral("PLA"));
}

// Checks the minimum and maximum the form gives double spin boxes before any record, then that
// showing a record replaces them.
TEST_F(CartridgePageTest, FormLimitsHoldUntilTheFirstRecordIsShown) {
    loadModel("MK320");
    makePage();
    struct Limit {
        const char* box;
        double minimum, maximum;
    };
    // Each box's name with its expected range at construction; the extra restart amount is the
    // only negative range, -99 to 0.
    const Limit limits[] = {
        {"doubleSpinBox_filament_flow", 0, 300},
        {"doubleSpinBox_preheat_threshold_time", 0, 3600},
        {"doubleSpinBox_wipetower_fill_density", 0, 100},
        {"doubleSpinBox_toolchange_extra_restart_amount", -99, 0},
        {"doubleSpinBox_toolchange_retraction_amount", 0, 99.99},
        // The toolkit's default maximum at no decimals.
        {"doubleSpinBox_print_speed", 0, 100},
    };
    // Stops at the first box not found, as its bounds are read next.
    for (const Limit& limit : limits) {
        auto* box = w<QDoubleSpinBox>(limit.box);
        ASSERT_TRUE(box);
        EXPECT_DOUBLE_EQ(box->minimum(), limit.minimum) << limit.box;
        EXPECT_DOUBLE_EQ(box->maximum(), limit.maximum) << limit.box;
    }
    // fill shows the records on the page.
    fill();
    // The record's range replaces the form's.
    auto* flow = w<QDoubleSpinBox>("doubleSpinBox_filament_flow");
    // The expected bounds come from the first profile record, so this holds whatever range that
    // record carries.
    EXPECT_DOUBLE_EQ(flow->minimum(), profiles[0].filament_flow.min);
    EXPECT_DOUBLE_EQ(flow->maximum(), profiles[0].filament_flow.max);
}

// Uses the one-cartridge machine to show the link image appears on labels even where the multi
// nozzle and wipe tower tabs are disabled.
TEST_F(CartridgePageTest, SharedSettingsShowTheLinkImage) {
    loadModel("MK310");
    makePage();
    fill();
    // On every machine, also where the two tabs are disabled.
    for (const char* label : kLinkedLabels)
        EXPECT_TRUE(w<QLabel>(label)->text().contains(kLinkImage)) << label;
    // The first five tabs carry no icon.
    for (int tab = 0; tab < 5; ++tab) EXPECT_TRUE(tabs()->tabIcon(tab).isNull()) << tab;
    // Without the image among the resources the two tab icons would be null, so the remaining
    // checks are skipped; the label checks above need only the path in the text.
    if (!QFile::exists(kLinkImage))
        GTEST_SKIP() << "linked.png is not among the interface images of this build";
    // The wipe tower and shape error correction tabs, indices 5 and 6, carry the link icon.
    EXPECT_FALSE(tabs()->tabIcon(5).isNull());
    EXPECT_FALSE(tabs()->tabIcon(6).isNull());
}

// ---- the state the page starts in ----

TEST_F(CartridgePageTest, ConstructionDisablesWhatDependsOnASwitchOrTheMachine) {
    loadModel("MK320");
    makePage();
    // On MK320 the bed temperature starts enabled; only a machine without a heated bed disables
    // it.
    EXPECT_TRUE(w<QWidget>("doubleSpinBox_print_bed_temperature")->isEnabled());
    EXPECT_TRUE(w<QWidget>("label_bed_temperature")->isEnabled());
    // Fields governed by the wipe tower, standby and preheat switches start disabled, and so does
    // the filament diameter.
    for (const char* name : {"label_wipetower_position",
                             "comboBox_wipetower_position",
                             "label_wipetower_infill_density",
                             "doubleSpinBox_wipetower_fill_density",
                             "label_wipetower_raft_margin",
                             "doubleSpinBox_wipetower_raft_margin",
                             "label_wipetower_outer_cartirdge_index",
                             "comboBox_wipetower_outer_cartridge_index",
                             "label_wipetower_base_size",
                             "doubleSpinBox_wipetower_base_size",
                             "label_wipetower_outer_size",
                             "doubleSpinBox_wipetower_outer_size",
                             "label_wipetower_inner_cartridge_index",
                             "comboBox_wipetower_inner_cartridge_index",
                             "label_wipetower_inner_size",
                             "doubleSpinBox_wipetower_inner_size",
                             "label_operating_standby_temperature",
                             "doubleSpinBox_operating_standby_temperature",
                             "label_initial_standby_temperature",
                             "doubleSpinBox_initial_standby_temperature",
                             "label_preheat_enabled",
                             "checkBox_preheat_enabled",
                             "doubleSpinBox_filament_diameter"})
        EXPECT_FALSE(w<QWidget>(name)->isEnabled()) << name;
    // Preheat starts unchecked as well as disabled.
    EXPECT_FALSE(w<QCheckBox>("checkBox_preheat_enabled")->isChecked());
    // The enable switch itself, its label and the page's groups stay usable.
    for (const char* name : {"checkBox_wipetower_enable", "label_wipetower_enabled",
                             "groupBox_cool", "tabWidget_commonProfile"})
        EXPECT_TRUE(w<QWidget>(name)->isEnabled()) << name;
    // Both solid infill switches start unchecked.
    EXPECT_FALSE(w<QCheckBox>("checkBox_solid_top")->isChecked());
    EXPECT_FALSE(w<QCheckBox>("checkBox_solid_bottom")->isChecked());

    // The diameter stays disabled once a record is shown.
    fill();
    // Showing a record does not enable the diameter field, yet the field shows the record's 1.75.
    EXPECT_FALSE(w<QWidget>("doubleSpinBox_filament_diameter")->isEnabled());
    EXPECT_DOUBLE_EQ(w<QDoubleSpinBox>("doubleSpinBox_filament_diameter")->value(), 1.75);
}

// A unit code and the suffix expected after the temperature labels; Kelvin gets no suffix.
struct UnitCase {
    const char* unit;
    const char* suffix;
};

// Each round sets the unit, rebuilds the page and shows the records, so the labels are written
// anew from that unit.
TEST_F(CartridgePageTest, TemperatureLabelsCarryTheUnit) {
    const UnitCase cases[] = {{"C", " (\u2103)"}, {"F", " (\u2109)"}, {"K", ""}};
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.unit);
        // Set before the page is built and filled, so every label written in this round uses it.
        appGlobals.temperatureUnit = QString::fromLatin1(c.unit);
        loadModel("MK320");
        makePage();
        fill();
        const QString suffix = QString::fromUtf8(c.suffix);
        EXPECT_EQ(w<QLabel>("label_nozzle_temperature")->text(),
                  QStringLiteral("Nozzle Temperature") + suffix);
        EXPECT_EQ(w<QLabel>("label_operating_standby_temperature")->text(),
                  QStringLiteral("Operating Standby Temperature") + suffix);
        EXPECT_EQ(w<QLabel>("label_initial_standby_temperature")->text(),
                  QStringLiteral("Initial Standby Temperature") + suffix);
        // The bed label holds the link image as well as its wording and suffix, so only
        // containment is checked.
        const QString bed = w<QLabel>("label_bed_temperature")->text();
        EXPECT_TRUE(bed.contains(kLinkImage));
        EXPECT_TRUE(bed.contains(QStringLiteral("Bed Temperature") + suffix)) << bed.toStdString();
    }
}

}  // namespace
