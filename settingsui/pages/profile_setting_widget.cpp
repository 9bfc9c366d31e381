/*
 * Shows one cartridge's slicing record and the shared common record on a tabbed page, reads edits
 * back and warns about risky values. initUIValue must come first: it stores pointers to the
 * working records, which storeCommonUIValue writes and checkWipeTowerSize reads, and then fills
 * the widgets. setOriginalValue and setCommonOriginalValue give each widget the value that its
 * changes are marked against and that reset restores. The isUpdatingUI flag marks changes the page
 * makes itself, so that the profile-name slot and checkMessage let them pass. User picks and
 * finished edits go out as signals (name change, warnings, apply enabling) for the owner to act
 * on.
 */
#include "settingsui/pages/profile_setting_widget.h"

#include <QMouseEvent>
#include <QStringList>
#include <QStyle>
#include <cmath>
#include <cstdlib>

#include "base/utilities.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_converter.h"
#include "settingsui/widgets/apply_button_signals.h"
#include "settingsui/widgets/change_marking.h"
#include "ui_profile_setting_widget.h"

namespace {

// Tab indices of the form; these two are only for printers with several cartridges.
constexpr int kMultiNozzleTab = 4;
constexpr int kWipeTowerTab = 5;

// A faster first layer (mm/s) tends to come loose from the bed.
constexpr double kFirstLayerSpeedLimit = 30;

// Nozzle temperatures (degrees Celsius, bounds inclusive) that suit a material; other
// materials are not checked.
struct MaterialTemperatures {
    // Compared exactly, case included, with the material combo's current text.
    const char* material;
    double lowest;
    double highest;
};
// Only these three materials are checked, and the first entry whose name matches decides. For
// example, PLA at 215 °C is above 210 and warns, while PLA at 190 passes because the bounds are
// inclusive.
constexpr MaterialTemperatures kMaterialTemperatures[] = {
    {"PLA", 190, 210},
    {"ABS", 220, 240},
    {"PVA", 225, 240},
};

// The tower's second cartridge: with two cartridges always the other one.
int otherCartridge(int cartridge) { return std::abs(cartridge - 1); }

// A label text that begins with the link image of the settings shared by all cartridges.
QString linkedText(const QString& text) {
    // The text is HTML-escaped so that a translation containing & or < shows as written rather
    // than being read as markup.
    return QStringLiteral(
               "<html><head/><body><p><img src=\":/tavinP/Resources/linked.png\"/> "
               "%1</p></body></html>")
        .arg(text.toHtmlEscaped());
}

}  // namespace

// connectWidgets runs last, so the states that setStartingState sets reach none of the page's
// slots. setLinkedLabels replaces the texts the form gave those labels.
ProfileSettingWidget::ProfileSettingWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::ProfileSettingWidget) {
    ui->setupUi(this);
    setStartingState();
    setLinkedLabels();
    connectWidgets();
}

ProfileSettingWidget::~ProfileSettingWidget() {
    // Hiding the children on the way out takes the focus from a box, which finishes its edit:
    // nothing may reach a page that is half gone, and closing warns about nothing.
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

// Puts the page, from the current machine profile, into the state it has before any record is
// shown.
void ProfileSettingWidget::setStartingState() {
    // The bed temperature and its label are usable only on a machine with a heated bed;
    // setCommonUIValue also shows 0 there.
    const bool heatedBed = currentMachineProfile.has_heated_bed;
    ui->doubleSpinBox_print_bed_temperature->setEnabled(heatedBed);
    ui->label_bed_temperature->setEnabled(heatedBed);

    // Clearing drops any items the form itself holds, so only the machine's materials can be
    // picked.
    ui->comboBox_Material->clear();
    ui->comboBox_Material->addItems(currentMachineProfile.availableMaterialList);

    // Called directly rather than through the check box, so the tower widgets start disabled until
    // a record's value toggles the box.
    checkBox_wipetower_enable_toggled(false);
    for (QWidget* widget : {static_cast<QWidget*>(ui->label_operating_standby_temperature),
                            static_cast<QWidget*>(ui->doubleSpinBox_operating_standby_temperature),
                            static_cast<QWidget*>(ui->label_initial_standby_temperature),
                            static_cast<QWidget*>(ui->doubleSpinBox_initial_standby_temperature)})
        widget->setEnabled(false);
    // Preheat starts unchecked and disabled to match standby being off;
    // checkBox_standby_temperature_enabled_toggled enables it again once standby is switched on.
    ui->checkBox_preheat_enabled->setChecked(false);
    ui->checkBox_preheat_enabled->setEnabled(false);
    ui->label_preheat_enabled->setEnabled(false);
    // The diameter follows the cartridge: shown and read back, never edited.
    ui->doubleSpinBox_filament_diameter->setEnabled(false);
}

// Puts the link image on the labels of settings kept in the common record. setTemperatureLabels
// does the same for the bed temperature, whose text depends on the unit.
void ProfileSettingWidget::setLinkedLabels() {
    ui->label_layer_height->setText(linkedText(tr("Layer Height (mm)")));
    ui->label_bottom_thickness->setText(linkedText(tr("Bottom Layer Thickness (mm)")));
    ui->label_layer0_width_factor->setText(linkedText(tr("Bottom Layer Line Width (%)")));
    ui->label_toolchange_lowering_bed->setText(linkedText(tr("Lowering Bed (mm)")));
    ui->label_retraction_combing->setText(linkedText(tr("Retraction Combing")));
}

void ProfileSettingWidget::connectWidgets() {
    // Only these five boxes are checked when an edit finishes: the nozzle temperature and the
    // bottom-layer speed against fixed limits, and the three tower sizes against each other.
    for (CustomDoubleSpinBox* box :
         {ui->doubleSpinBox_print_temperature, ui->doubleSpinBox_bottom_layer_speed,
          ui->doubleSpinBox_wipetower_base_size, ui->doubleSpinBox_wipetower_outer_size,
          ui->doubleSpinBox_wipetower_inner_size})
        connect(box, &QDoubleSpinBox::editingFinished, this, &ProfileSettingWidget::checkMessage);
    connect(ui->checkBox_wipetower_enable, &QCheckBox::toggled, this,
            &ProfileSettingWidget::checkBox_wipetower_enable_toggled);
    connect(ui->checkBox_standby_temperature_enabled, &QCheckBox::toggled, this,
            &ProfileSettingWidget::checkBox_standby_temperature_enabled_toggled);
    connect(ui->checkBox_preheat_enabled, &QCheckBox::toggled, this,
            &ProfileSettingWidget::checkBox_preheat_enabled_toggled);

    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    // The owner's display follows every index before the page judges it: a refused pick sets
    // the combo back from inside the slot, and that index must reach the owner last.
    connect(ui->comboBox_profileNameList, indexChanged, this,
            &ProfileSettingWidget::comboBox_profileNameList_change_forUI);
    connect(ui->comboBox_profileNameList, indexChanged, this,
            &ProfileSettingWidget::comboBox_profileNameList_currentIndexChanged);
    // The edit click is only passed on as a signal; the page does nothing else with it.
    connect(ui->pushButton_edit, &QPushButton::clicked, this,
            &ProfileSettingWidget::pushButton_edit_clicked_sig);
    connect(ui->pushButton_reset, &QPushButton::clicked, this,
            &ProfileSettingWidget::pushButton_reset_clicked_sig);
    // Both tower index combos share one slot, which tells them apart with sender().
    connect(ui->comboBox_wipetower_outer_cartridge_index, indexChanged, this,
            &ProfileSettingWidget::comboBox_wipetower_cartridgeIndex_currentIndexChanged);
    connect(ui->comboBox_wipetower_inner_cartridge_index, indexChanged, this,
            &ProfileSettingWidget::comboBox_wipetower_cartridgeIndex_currentIndexChanged);
    // Reset reaches the page through its own signal. One emit therefore tells outside listeners
    // about the click and makes the page restore its originals.
    connect(this, &ProfileSettingWidget::pushButton_reset_clicked_sig, this,
            &ProfileSettingWidget::pushButton_reset_clicked);
}

// ---- the profile-name combo ----

void ProfileSettingWidget::setProfileNameList(const QVector<ProfileListEntry>& entries) {
    // Only the names go into the combo, so the combo index the owner later receives is the
    // position of the entry in entries.
    QStringList names;
    for (const ProfileListEntry& entry : entries) names << entry.name;
    isUpdatingUI = true;
    ui->comboBox_profileNameList->clear();
    // Emptying a filled combo came back through the slot, which cleared the flag: the first
    // new item must not reach the owner as a pick either.
    isUpdatingUI = true;
    ui->comboBox_profileNameList->addItems(names);
    isUpdatingUI = false;
}

// Replaces the list with a single name. The flag is set again after clearing because clearing can
// use it up, and the one added item becomes current and reaches the slot.
void ProfileSettingWidget::setProfileName(const QString& name) {
    isUpdatingUI = true;
    ui->comboBox_profileNameList->clear();
    isUpdatingUI = true;
    ui->comboBox_profileNameList->addItem(name);
    ui->comboBox_profileNameList->setCurrentIndex(0);
    isUpdatingUI = false;
}

// Runs after the owner's display slot on every index change. The flag lets through exactly one
// change made by the page itself. A user's pick of unknownProfileName is refused; any other pick
// is remembered in currentProfileName and passed on.
void ProfileSettingWidget::comboBox_profileNameList_currentIndexChanged(int idx) {
    // For idx −1 (the combo emptied) itemText returns an empty string.
    const QString text = ui->comboBox_profileNameList->itemText(idx);
    if (isUpdatingUI) {
        // The page itself changed the item.
        isUpdatingUI = false;
        currentProfileName = text;
        return;
    }
    if (text == unknownProfileName) {
        // Not a stored profile: nothing could be loaded. Back to the name shown before; that
        // change returns here with the flag set.
        isUpdatingUI = true;
        emit warningMessage(tr("msgAlertCannotUseProfile"));
        // currentProfileName still holds the last accepted name, so this puts back what was shown
        // before the refused pick.
        ui->comboBox_profileNameList->setUIValue(currentProfileName);
        return;
    }
    currentProfileName = text;
    emit comboBox_profileNameList_change_sig(idx);
}

// ---- showing records ----

void ProfileSettingWidget::setTemperatureLabels() {
    // A unit other than C or F leaves all four labels without a unit suffix.
    QString unit;
    if (appGlobals.temperatureUnit == QLatin1String("C")) {
        unit = QStringLiteral(" (\u2103)");
    } else if (appGlobals.temperatureUnit == QLatin1String("F")) {
        unit = QStringLiteral(" (\u2109)");
    }
    ui->label_nozzle_temperature->setText(tr("Nozzle Temperature") + unit);
    ui->label_bed_temperature->setText(linkedText(tr("Bed Temperature") + unit));
    ui->label_operating_standby_temperature->setText(tr("Operating Standby Temperature") + unit);
    ui->label_initial_standby_temperature->setText(tr("Initial Standby Temperature") + unit);
}

// Binds the page to the working records it edits. Both pointers must stay valid for as long as the
// page can store or check values.
void ProfileSettingWidget::initUIValue(SliceProfile* workingProfile, SliceProfileForCommon* common,
                                       bool layerMode) {
    profile = workingProfile;
    commonProfile = common;
    colorLayerMode = layerMode;
    setTemperatureLabels();

    // The cooling group is usable only when the machine controls cooling.
    ui->groupBox_cool->setEnabled(currentMachineProfile.cooling_control_enabled);
    // One cartridge at a time prints in colour-by-layer and replication print: no tool changes
    // and no wipe tower.
    const bool multiNozzle = currentMachineProfile.extruder_count.value > 1 && !colorLayerMode &&
                             !currentMachineProfile.replicationPrintMode;
    ui->tabWidget_commonProfile->setTabEnabled(kMultiNozzleTab, multiNozzle);
    ui->tabWidget_commonProfile->setTabEnabled(kWipeTowerTab, multiNozzle);

    // The widgets are filled before connectApplyButtonSignals runs, so the fill itself cannot
    // reach setEnabledApplyButton through the connections that call makes.
    setUIValue(*profile);
    setCommonUIValue(*commonProfile);
    connectApplyButtonSignals(this, &ProfileSettingWidget::setEnabledApplyButton);
}

// Fills the cartridge's widgets from p. The flag makes any profile-name change this causes count
// as the page's own. It is cleared at the end as well, because the name combo's slot does not run
// when the name is unchanged.
void ProfileSettingWidget::setUIValue(const SliceProfile& p) {
    isUpdatingUI = true;
    ui->comboBox_profileNameList->setUIValue(p.profile_name);
    ui->doubleSpinBox_print_temperature->setUIValue(p.print_temperature);
    ui->doubleSpinBox_fill_density->setUIValue(p.fill_density);
    ui->comboBox_Material->setUIValue(p.filament_material);
    ui->doubleSpinBox_filament_diameter->setUIValue(p.filament_diameter);
    ui->doubleSpinBox_filament_flow->setUIValue(p.filament_flow);
    ui->doubleSpinBox_wall_thickness->setUIValue(p.wall_thickness);
    ui->doubleSpinBox_solid_layer_thickness->setUIValue(p.solid_layer_thickness);
    ui->comboBox_fill_pattern->setUIValue(p.infill_pattern);
    ui->spinBox_fill_overlap->setUIValue(p.infill_overlap);
    ui->checkBox_solid_top->setUIValue(p.solid_top);
    ui->checkBox_solid_bottom->setUIValue(p.solid_bottom);
    ui->checkBox_infill_before_wall->setUIValue(p.infill_before_wall);
    ui->checkBox_skin_outline->setUIValue(p.skin_outline);
    ui->comboBox_skin_type->setUIValue(p.skin_type);
    ui->doubleSpinBox_print_speed->setUIValue(p.printer_speed);
    ui->doubleSpinBox_travel_speed->setUIValue(p.travel_speed);
    ui->doubleSpinBox_bottom_layer_speed->setUIValue(p.bottom_layer_speed);
    ui->doubleSpinBox_infill_speed->setUIValue(p.infill_speed);
    ui->doubleSpinBox_solidarea_speed->setUIValue(p.solidarea_speed);
    ui->doubleSpinBox_inset0_speed->setUIValue(p.inset0_speed);
    ui->doubleSpinBox_insetx_speed->setUIValue(p.insetx_speed);
    ui->checkBox_retraction_enable->setUIValue(p.retraction_enable);
    ui->doubleSpinBox_retraction_speed->setUIValue(p.retraction_speed);
    ui->doubleSpinBox_retraction_amount->setUIValue(p.retraction_amount);
    ui->doubleSpinBox_retraction_min_travel->setUIValue(p.retraction_min_travel);
    ui->doubleSpinBox_retraction_minimal_extrusion->setUIValue(p.retraction_minimal_extrusion);
    ui->doubleSpinBox_retraction_hop->setUIValue(p.retraction_hop);
    ui->doubleSpinBox_fan_speed_regular->setUIValue(p.fan_speed_regular);
    ui->doubleSpinBox_fan_speed_max->setUIValue(p.fan_speed_max);
    ui->doubleSpinBox_cool_min_layer_time->setUIValue(p.cool_min_layer_time);
    ui->checkBox_fan_enabled->setUIValue(p.fan_enabled);
    ui->doubleSpinBox_fan_full_height->setUIValue(p.fan_full_height);
    ui->doubleSpinBox_cool_min_feedrate->setUIValue(p.cool_min_feedrate);
    ui->checkBox_cool_head_lift->setUIValue(p.cool_head_lift);
    ui->doubleSpinBox_toolchange_retraction_amount->setUIValue(p.toolchange_retraction_amount);
    ui->doubleSpinBox_toolchange_retraction_speed->setUIValue(p.toolchange_retraction_speed);
    ui->doubleSpinBox_toolchange_extra_restart_amount->setUIValue(
        p.toolchange_extra_restart_amount);
    ui->doubleSpinBox_toolchange_extra_restart_speed->setUIValue(p.toolchange_extra_restart_speed);
    // Standby before preheat: switching standby off unchecks preheat, which then shows the
    // record's own value.
    ui->checkBox_standby_temperature_enabled->setUIValue(p.standby_temperature_enabled);
    ui->doubleSpinBox_operating_standby_temperature->setUIValue(p.operating_standby_temperature);
    ui->doubleSpinBox_initial_standby_temperature->setUIValue(p.initial_standby_temperature);
    ui->checkBox_preheat_enabled->setUIValue(p.preheat_enabled);
    ui->doubleSpinBox_preheat_threshold_time->setUIValue(p.preheat_threshold_time);
    isUpdatingUI = false;
}

// Takes the record by value, so the two adjustments below change only what is shown, never the
// record.
void ProfileSettingWidget::setCommonUIValue(SliceProfileForCommon c) {
    // Without a heated bed the bed stays cold whatever the record says.
    if (!currentMachineProfile.has_heated_bed) c.print_bed_temperature.value = 0;
    // The inner index is always derived from the outer one: outer 0 shows inner 1, and outer 1
    // shows inner 0.
    c.wipetower_inner_cartridge_index.value =
        otherCartridge(c.wipetower_outer_cartridge_index.value);

    ui->doubleSpinBox_layer_height->setUIValue(c.layer_height);
    ui->doubleSpinBox_print_bed_temperature->setUIValue(c.print_bed_temperature);
    ui->doubleSpinBox_bottom_thickness->setUIValue(c.layer0_thickness);
    ui->doubleSpinBox_layer0_width_factor->setUIValue(c.layer0_width_factor);
    ui->comboBox_retraction_combing->setUIValue(c.retraction_combing);
    ui->doubleSpinBox_toolchange_lowering_bed->setUIValue(c.toolchange_lowering_bed);
    ui->checkBox_wipetower_enable->setUIValue(c.wipe_tower_enabled);
    ui->comboBox_wipetower_position->setUIValue(c.wipe_tower_position);
    ui->doubleSpinBox_wipetower_fill_density->setUIValue(c.wipe_tower_fill_density);
    ui->doubleSpinBox_wipetower_raft_margin->setUIValue(c.wipe_tower_raft_margin);
    ui->comboBox_wipetower_outer_cartridge_index->setUIValue(c.wipetower_outer_cartridge_index);
    ui->doubleSpinBox_wipetower_base_size->setUIValue(c.wipe_tower_base_size);
    ui->doubleSpinBox_wipetower_outer_size->setUIValue(c.wipe_tower_outer_size);
    ui->comboBox_wipetower_inner_cartridge_index->setUIValue(c.wipetower_inner_cartridge_index);
    ui->doubleSpinBox_wipetower_inner_size->setUIValue(c.wipe_tower_inner_size);
    ui->checkBox_spiralize->setUIValue(c.spiralize);
    ui->checkBox_simple_mode->setUIValue(c.simple_mode);
    ui->checkBox_fix_horrible_union_all_type_a->setUIValue(c.fix_horrible_union_all_type_a);
    ui->checkBox_fix_horrible_union_all_type_b->setUIValue(c.fix_horrible_union_all_type_b);
    ui->checkBox_fix_horrible_use_open_bits->setUIValue(c.fix_horrible_use_open_bits);
    ui->checkBox_fix_horrible_extensive_stitching->setUIValue(c.fix_horrible_extensive_stitching);
}

// Gives each cartridge widget the value its changes are marked against and that reset restores;
// the profile-name combo is given no original.
void ProfileSettingWidget::setOriginalValue(const SliceProfile& p) {
    ui->comboBox_Material->setOriginalValue(p.filament_material);
    ui->doubleSpinBox_print_temperature->setOriginalValue(p.print_temperature.value);
    ui->doubleSpinBox_fill_density->setOriginalValue(p.fill_density.value);
    ui->doubleSpinBox_filament_diameter->setOriginalValue(p.filament_diameter.value);
    ui->doubleSpinBox_filament_flow->setOriginalValue(p.filament_flow.value);
    ui->doubleSpinBox_wall_thickness->setOriginalValue(p.wall_thickness.value);
    ui->doubleSpinBox_solid_layer_thickness->setOriginalValue(p.solid_layer_thickness.value);
    ui->comboBox_fill_pattern->setOriginalValue(p.infill_pattern.value);
    ui->spinBox_fill_overlap->setOriginalValue(p.infill_overlap.value);
    ui->checkBox_solid_top->setOriginalValue(p.solid_top);
    ui->checkBox_solid_bottom->setOriginalValue(p.solid_bottom);
    ui->checkBox_infill_before_wall->setOriginalValue(p.infill_before_wall);
    ui->checkBox_skin_outline->setOriginalValue(p.skin_outline);
    ui->comboBox_skin_type->setOriginalValue(p.skin_type.value);
    ui->doubleSpinBox_print_speed->setOriginalValue(p.printer_speed.value);
    ui->doubleSpinBox_travel_speed->setOriginalValue(p.travel_speed.value);
    ui->doubleSpinBox_bottom_layer_speed->setOriginalValue(p.bottom_layer_speed.value);
    ui->doubleSpinBox_infill_speed->setOriginalValue(p.infill_speed.value);
    ui->doubleSpinBox_solidarea_speed->setOriginalValue(p.solidarea_speed.value);
    ui->doubleSpinBox_inset0_speed->setOriginalValue(p.inset0_speed.value);
    ui->doubleSpinBox_insetx_speed->setOriginalValue(p.insetx_speed.value);
    ui->checkBox_retraction_enable->setOriginalValue(p.retraction_enable);
    ui->doubleSpinBox_retraction_speed->setOriginalValue(p.retraction_speed.value);
    ui->doubleSpinBox_retraction_amount->setOriginalValue(p.retraction_amount.value);
    ui->doubleSpinBox_retraction_min_travel->setOriginalValue(p.retraction_min_travel.value);
    ui->doubleSpinBox_retraction_minimal_extrusion->setOriginalValue(
        p.retraction_minimal_extrusion.value);
    ui->doubleSpinBox_retraction_hop->setOriginalValue(p.retraction_hop.value);
    ui->doubleSpinBox_fan_speed_regular->setOriginalValue(p.fan_speed_regular.value);
    ui->doubleSpinBox_fan_speed_max->setOriginalValue(p.fan_speed_max.value);
    ui->doubleSpinBox_cool_min_layer_time->setOriginalValue(p.cool_min_layer_time.value);
    ui->checkBox_fan_enabled->setOriginalValue(p.fan_enabled);
    ui->doubleSpinBox_fan_full_height->setOriginalValue(p.fan_full_height.value);
    ui->doubleSpinBox_cool_min_feedrate->setOriginalValue(p.cool_min_feedrate.value);
    ui->checkBox_cool_head_lift->setOriginalValue(p.cool_head_lift);
    ui->doubleSpinBox_toolchange_retraction_amount->setOriginalValue(
        p.toolchange_retraction_amount.value);
    ui->doubleSpinBox_toolchange_retraction_speed->setOriginalValue(
        p.toolchange_retraction_speed.value);
    ui->doubleSpinBox_toolchange_extra_restart_amount->setOriginalValue(
        p.toolchange_extra_restart_amount.value);
    ui->doubleSpinBox_toolchange_extra_restart_speed->setOriginalValue(
        p.toolchange_extra_restart_speed.value);
    ui->checkBox_standby_temperature_enabled->setOriginalValue(p.standby_temperature_enabled);
    ui->doubleSpinBox_operating_standby_temperature->setOriginalValue(
        p.operating_standby_temperature.value);
    ui->doubleSpinBox_initial_standby_temperature->setOriginalValue(
        p.initial_standby_temperature.value);
    ui->checkBox_preheat_enabled->setOriginalValue(p.preheat_enabled);
    ui->doubleSpinBox_preheat_threshold_time->setOriginalValue(p.preheat_threshold_time.value);

    // The threshold time follows the preheat box as it stands now. This covers the case where
    // setting the box emitted no toggled signal because its state did not change.
    const bool preheat = ui->checkBox_preheat_enabled->isChecked();
    ui->label_preheat_threshold_time->setEnabled(preheat);
    ui->doubleSpinBox_preheat_threshold_time->setEnabled(preheat);
}

// Covers the same widgets as setCommonUIValue, so every common widget has an original to be marked
// against.
void ProfileSettingWidget::setCommonOriginalValue(const SliceProfileForCommon& c) {
    ui->doubleSpinBox_layer_height->setOriginalValue(c.layer_height.value);
    ui->doubleSpinBox_print_bed_temperature->setOriginalValue(c.print_bed_temperature.value);
    ui->doubleSpinBox_bottom_thickness->setOriginalValue(c.layer0_thickness.value);
    ui->doubleSpinBox_layer0_width_factor->setOriginalValue(c.layer0_width_factor.value);
    ui->comboBox_retraction_combing->setOriginalValue(c.retraction_combing.value);
    ui->doubleSpinBox_toolchange_lowering_bed->setOriginalValue(c.toolchange_lowering_bed.value);
    ui->checkBox_wipetower_enable->setOriginalValue(c.wipe_tower_enabled);
    ui->comboBox_wipetower_position->setOriginalValue(c.wipe_tower_position.value);
    ui->doubleSpinBox_wipetower_fill_density->setOriginalValue(c.wipe_tower_fill_density.value);
    ui->doubleSpinBox_wipetower_raft_margin->setOriginalValue(c.wipe_tower_raft_margin.value);
    ui->comboBox_wipetower_outer_cartridge_index->setOriginalValue(
        c.wipetower_outer_cartridge_index.value);
    ui->doubleSpinBox_wipetower_base_size->setOriginalValue(c.wipe_tower_base_size.value);
    ui->doubleSpinBox_wipetower_outer_size->setOriginalValue(c.wipe_tower_outer_size.value);
    // Derived as on show: the record's own inner index is not used.
    ui->comboBox_wipetower_inner_cartridge_index->setOriginalValue(
        otherCartridge(c.wipetower_outer_cartridge_index.value));
    ui->doubleSpinBox_wipetower_inner_size->setOriginalValue(c.wipe_tower_inner_size.value);
    ui->checkBox_spiralize->setOriginalValue(c.spiralize);
    ui->checkBox_simple_mode->setOriginalValue(c.simple_mode);
    ui->checkBox_fix_horrible_union_all_type_a->setOriginalValue(c.fix_horrible_union_all_type_a);
    ui->checkBox_fix_horrible_union_all_type_b->setOriginalValue(c.fix_horrible_union_all_type_b);
    ui->checkBox_fix_horrible_use_open_bits->setOriginalValue(c.fix_horrible_use_open_bits);
    ui->checkBox_fix_horrible_extensive_stitching->setOriginalValue(
        c.fix_horrible_extensive_stitching);
}

// ---- reading back ----

void ProfileSettingWidget::getUIValue(SliceProfile* p) const {
    // The name is read back too, so a pick in the combo renames the cartridge's record.
    ui->comboBox_profileNameList->getUIValue(&p->profile_name);
    ui->doubleSpinBox_print_temperature->getUIValue(&p->print_temperature);
    ui->doubleSpinBox_fill_density->getUIValue(&p->fill_density);
    ui->comboBox_Material->getUIValue(&p->filament_material);
    ui->doubleSpinBox_filament_diameter->getUIValue(&p->filament_diameter);
    ui->doubleSpinBox_filament_flow->getUIValue(&p->filament_flow);
    ui->doubleSpinBox_wall_thickness->getUIValue(&p->wall_thickness);
    ui->doubleSpinBox_solid_layer_thickness->getUIValue(&p->solid_layer_thickness);
    ui->comboBox_fill_pattern->getUIValue(&p->infill_pattern);
    ui->spinBox_fill_overlap->getUIValue(&p->infill_overlap);
    ui->checkBox_solid_top->getUIValue(&p->solid_top);
    ui->checkBox_solid_bottom->getUIValue(&p->solid_bottom);
    ui->checkBox_infill_before_wall->getUIValue(&p->infill_before_wall);
    ui->checkBox_skin_outline->getUIValue(&p->skin_outline);
    ui->comboBox_skin_type->getUIValue(&p->skin_type);
    ui->doubleSpinBox_print_speed->getUIValue(&p->printer_speed);
    ui->doubleSpinBox_travel_speed->getUIValue(&p->travel_speed);
    ui->doubleSpinBox_bottom_layer_speed->getUIValue(&p->bottom_layer_speed);
    ui->doubleSpinBox_infill_speed->getUIValue(&p->infill_speed);
    ui->doubleSpinBox_solidarea_speed->getUIValue(&p->solidarea_speed);
    ui->doubleSpinBox_inset0_speed->getUIValue(&p->inset0_speed);
    ui->doubleSpinBox_insetx_speed->getUIValue(&p->insetx_speed);
    ui->checkBox_retraction_enable->getUIValue(&p->retraction_enable);
    ui->doubleSpinBox_retraction_speed->getUIValue(&p->retraction_speed);
    ui->doubleSpinBox_retraction_amount->getUIValue(&p->retraction_amount);
    ui->doubleSpinBox_retraction_min_travel->getUIValue(&p->retraction_min_travel);
    ui->doubleSpinBox_retraction_minimal_extrusion->getUIValue(&p->retraction_minimal_extrusion);
    ui->doubleSpinBox_retraction_hop->getUIValue(&p->retraction_hop);
    ui->doubleSpinBox_fan_speed_regular->getUIValue(&p->fan_speed_regular);
    ui->doubleSpinBox_fan_speed_max->getUIValue(&p->fan_speed_max);
    ui->doubleSpinBox_cool_min_layer_time->getUIValue(&p->cool_min_layer_time);
    ui->checkBox_fan_enabled->getUIValue(&p->fan_enabled);
    ui->doubleSpinBox_fan_full_height->getUIValue(&p->fan_full_height);
    ui->doubleSpinBox_cool_min_feedrate->getUIValue(&p->cool_min_feedrate);
    ui->checkBox_cool_head_lift->getUIValue(&p->cool_head_lift);
    ui->doubleSpinBox_toolchange_retraction_amount->getUIValue(&p->toolchange_retraction_amount);
    ui->doubleSpinBox_toolchange_retraction_speed->getUIValue(&p->toolchange_retraction_speed);
    ui->doubleSpinBox_toolchange_extra_restart_amount->getUIValue(
        &p->toolchange_extra_restart_amount);
    ui->doubleSpinBox_toolchange_extra_restart_speed->getUIValue(
        &p->toolchange_extra_restart_speed);
    ui->checkBox_standby_temperature_enabled->getUIValue(&p->standby_temperature_enabled);
    ui->doubleSpinBox_operating_standby_temperature->getUIValue(&p->operating_standby_temperature);
    ui->doubleSpinBox_initial_standby_temperature->getUIValue(&p->initial_standby_temperature);
    ui->checkBox_preheat_enabled->getUIValue(&p->preheat_enabled);
    ui->doubleSpinBox_preheat_threshold_time->getUIValue(&p->preheat_threshold_time);
}

// The inner cartridge index read here is the derived one shown on the page, never the value the
// record held.
void ProfileSettingWidget::getCommonUIValue(SliceProfileForCommon* c) const {
    ui->doubleSpinBox_layer_height->getUIValue(&c->layer_height);
    ui->doubleSpinBox_print_bed_temperature->getUIValue(&c->print_bed_temperature);
    ui->doubleSpinBox_bottom_thickness->getUIValue(&c->layer0_thickness);
    ui->doubleSpinBox_layer0_width_factor->getUIValue(&c->layer0_width_factor);
    ui->comboBox_retraction_combing->getUIValue(&c->retraction_combing);
    ui->doubleSpinBox_toolchange_lowering_bed->getUIValue(&c->toolchange_lowering_bed);
    ui->checkBox_wipetower_enable->getUIValue(&c->wipe_tower_enabled);
    ui->comboBox_wipetower_position->getUIValue(&c->wipe_tower_position);
    ui->doubleSpinBox_wipetower_fill_density->getUIValue(&c->wipe_tower_fill_density);
    ui->doubleSpinBox_wipetower_raft_margin->getUIValue(&c->wipe_tower_raft_margin);
    ui->comboBox_wipetower_outer_cartridge_index->getUIValue(&c->wipetower_outer_cartridge_index);
    ui->doubleSpinBox_wipetower_base_size->getUIValue(&c->wipe_tower_base_size);
    ui->doubleSpinBox_wipetower_outer_size->getUIValue(&c->wipe_tower_outer_size);
    ui->comboBox_wipetower_inner_cartridge_index->getUIValue(&c->wipetower_inner_cartridge_index);
    ui->doubleSpinBox_wipetower_inner_size->getUIValue(&c->wipe_tower_inner_size);
    ui->checkBox_spiralize->getUIValue(&c->spiralize);
    ui->checkBox_simple_mode->getUIValue(&c->simple_mode);
    ui->checkBox_fix_horrible_union_all_type_a->getUIValue(&c->fix_horrible_union_all_type_a);
    ui->checkBox_fix_horrible_union_all_type_b->getUIValue(&c->fix_horrible_union_all_type_b);
    ui->checkBox_fix_horrible_use_open_bits->getUIValue(&c->fix_horrible_use_open_bits);
    ui->checkBox_fix_horrible_extensive_stitching->getUIValue(&c->fix_horrible_extensive_stitching);
}

// Does nothing until initUIValue has bound a common record.
void ProfileSettingWidget::storeCommonUIValue() {
    if (commonProfile) getCommonUIValue(commonProfile);
}

// ---- values the common page gathered ----

void ProfileSettingWidget::setRaftValue() {
    if (!commonProfile) return;
    ui->doubleSpinBox_print_bed_temperature->setUIValue(commonProfile->print_bed_temperature);
    ui->doubleSpinBox_layer0_width_factor->setUIValue(commonProfile->layer0_width_factor);
    ui->doubleSpinBox_print_bed_temperature->setOriginalValue(
        commonProfile->print_bed_temperature.value);
    ui->doubleSpinBox_layer0_width_factor->setOriginalValue(
        commonProfile->layer0_width_factor.value);
}

// Shows the whole shared record again, with setCommonUIValue's bed and inner-index adjustments.
// The originals stay as they were.
void ProfileSettingWidget::setCommonValue() {
    if (commonProfile) setCommonUIValue(*commonProfile);
}

// ---- enabling ----

void ProfileSettingWidget::setEnabledApplyButton() { emit enableApplyButton(true); }

// Enables or disables the eight tower settings and their labels together; the enable box itself
// stays usable.
void ProfileSettingWidget::checkBox_wipetower_enable_toggled(bool check) {
    for (QWidget* widget : {static_cast<QWidget*>(ui->label_wipetower_position),
                            static_cast<QWidget*>(ui->comboBox_wipetower_position),
                            static_cast<QWidget*>(ui->label_wipetower_infill_density),
                            static_cast<QWidget*>(ui->doubleSpinBox_wipetower_fill_density),
                            static_cast<QWidget*>(ui->label_wipetower_raft_margin),
                            static_cast<QWidget*>(ui->doubleSpinBox_wipetower_raft_margin),
                            static_cast<QWidget*>(ui->label_wipetower_outer_cartirdge_index),
                            static_cast<QWidget*>(ui->comboBox_wipetower_outer_cartridge_index),
                            static_cast<QWidget*>(ui->label_wipetower_base_size),
                            static_cast<QWidget*>(ui->doubleSpinBox_wipetower_base_size),
                            static_cast<QWidget*>(ui->label_wipetower_outer_size),
                            static_cast<QWidget*>(ui->doubleSpinBox_wipetower_outer_size),
                            static_cast<QWidget*>(ui->label_wipetower_inner_cartridge_index),
                            static_cast<QWidget*>(ui->comboBox_wipetower_inner_cartridge_index),
                            static_cast<QWidget*>(ui->label_wipetower_inner_size),
                            static_cast<QWidget*>(ui->doubleSpinBox_wipetower_inner_size)})
        widget->setEnabled(check);
}

// Enables or disables both standby temperatures together with the preheat box.
void ProfileSettingWidget::checkBox_standby_temperature_enabled_toggled(bool check) {
    ui->label_operating_standby_temperature->setEnabled(check);
    ui->doubleSpinBox_operating_standby_temperature->setEnabled(check);
    ui->label_initial_standby_temperature->setEnabled(check);
    ui->doubleSpinBox_initial_standby_temperature->setEnabled(check);
    // Preheating works from the standby temperature: no standby, no preheat.
    if (!check) ui->checkBox_preheat_enabled->setChecked(false);
    // Unchecking preheat above fires its own toggle first, and that toggle disables the threshold
    // time as well.
    ui->label_preheat_enabled->setEnabled(check);
    ui->checkBox_preheat_enabled->setEnabled(check);
}

// The threshold time can be edited only while preheat is on.
void ProfileSettingWidget::checkBox_preheat_enabled_toggled(bool check) {
    ui->label_preheat_threshold_time->setEnabled(check);
    ui->doubleSpinBox_preheat_threshold_time->setEnabled(check);
}

// Keeps the two tower cartridge combos on different cartridges. For example, when the user picks
// outer 1, inner is set to 0. That change runs this slot again and sets outer to 1, which is
// already current, so no further signal follows.
void ProfileSettingWidget::comboBox_wipetower_cartridgeIndex_currentIndexChanged(int idx) {
    // The tower's parts come from different cartridges. The change induced here comes back
    // once and finds the sender already on the right item.
    const int other = otherCartridge(idx);
    // Picking index 2 sets the other combo to 1, because otherCartridge maps 2 to 1.
    if (sender() == ui->comboBox_wipetower_outer_cartridge_index) {
        ui->comboBox_wipetower_inner_cartridge_index->setCurrentIndex(other);
    } else {
        ui->comboBox_wipetower_outer_cartridge_index->setCurrentIndex(other);
    }
}

// ---- reset ----

void ProfileSettingWidget::pushButton_reset_clicked() {
    // Check boxes first, so that the enabling they drive is in place for the values after
    // them. The profile name stays: it names the profile that the originals came from.
    for (CustomCheckBox* box : findChildren<CustomCheckBox*>()) box->restoreOriginalValue();
    // The combos come next, then the material combo is restored by name, then the number boxes,
    // after the check boxes have settled which widgets are enabled.
    for (CustomComboBox* combo : findChildren<CustomComboBox*>()) combo->restoreOriginalValue();
    ui->comboBox_Material->restoreOriginalValue();
    for (CustomDoubleSpinBox* box : findChildren<CustomDoubleSpinBox*>())
        box->restoreOriginalValue();
    // Every custom widget found on the page is restored, including those on disabled tabs.
    for (CustomSpinBox* box : findChildren<CustomSpinBox*>()) box->restoreOriginalValue();
}

// ---- checks ----

bool ProfileSettingWidget::nozzleTemperatureOutOfRange(double shown) const {
    // The shown value is converted to Celsius when the program shows Fahrenheit, because the table
    // is in Celsius. For example, 410 °F becomes 210 °C, the top of the PLA range, and passes.
    const double celsius =
        appGlobals.temperatureUnit == QLatin1String("F") ? fahrenheitToCelsius(shown) : shown;
    // The material currently shown on the page decides, not the material in the record.
    const QString material = ui->comboBox_Material->currentText();
    for (const MaterialTemperatures& range : kMaterialTemperatures) {
        if (material == QLatin1String(range.material))
            return celsius < range.lowest || celsius > range.highest;
    }
    // A material without an entry is never out of range.
    return false;
}

// Runs when one of the five wired boxes finishes editing. It acts only on a change that change
// marking has flagged since the box was last checked.
void ProfileSettingWidget::checkMessage() {
    auto* box = qobject_cast<CustomDoubleSpinBox*>(sender());
    // Returns at once unless a CustomDoubleSpinBox sent the signal, the page is not filling
    // itself, and the box is flagged as changed.
    if (!box || isUpdatingUI || !box->property(changemarking::kIsChangedValue).toBool()) return;

    // A message box shown by the owner takes the focus: the box's own editingFinished must not
    // start a second check meanwhile.
    box->blockSignals(true);
    const double original = box->property(changemarking::kOriginalValue).toDouble();
    const double value = box->value();
    // The temperature and the bottom speed warn only when the value differs from the original. For
    // example, a bottom speed of 35 against an original of 20 warns; 35 against an original of 35
    // does not.
    if (box == ui->doubleSpinBox_print_temperature) {
        if (value != original && nozzleTemperatureOutOfRange(value))
            emit warningMessage(tr("SettingMsgB"));
    } else if (box == ui->doubleSpinBox_bottom_layer_speed) {
        if (value != original && value > kFirstLayerSpeedLimit)
            emit warningMessage(tr("SettingMsgC"));
    } else if (!checkWipeTowerSize()) {
        // Any of the three tower sizes runs the whole tower check. The check leaves its result in
        // wipeTowerWarning and wipeTowerWarningText.
        emit warningMessage(wipeTowerWarningText);
    }
    box->blockSignals(false);
    // Leaving the box again without a change warns no more.
    box->setProperty(changemarking::kIsChangedValue, false);
}

bool ProfileSettingWidget::checkWipeTowerSize() {
    // Micrometres, with the wall line width as a whole number. The base reaches five line
    // widths beyond the outer part on each side; the inner part is at least five line widths
    // smaller than the outer one.
    const double base = ui->doubleSpinBox_wipetower_base_size->value() * 1000;
    const double outer = ui->doubleSpinBox_wipetower_outer_size->value() * 1000;
    const double inner = ui->doubleSpinBox_wipetower_inner_size->value() * 1000;
    // Without a bound record the line width is 0, and the check then only requires the base to be
    // about the outer size or more and the inner part to be at most the outer size.
    const double line = profile ? std::trunc(1000 * wallLineWidth(*profile)) : 0;
    const double minBase = 2 * std::trunc(5 * line + outer / 2);
    const double maxInner = std::trunc(outer - 3 * line - 2 * line);
    // Failing sets the warning flag and text, and passing clears both, so they always reflect the
    // last check.
    if (base < minBase || inner > maxInner) {
        wipeTowerWarning = true;
        wipeTowerWarningText = tr("MSG_wipeTowerWarning");
        return false;
    }
    wipeTowerWarning = false;
    wipeTowerWarningText.clear();
    return true;
}

// ---- look and mouse ----

void ProfileSettingWidget::setTabBorderColor(const QString& rgb) {
    // One selector per tab page, built from its object name and joined with commas, so a single
    // rule frames all pages. rgb must be the three components; for example "10, 20, 30" gives
    // border-color: rgb(10, 20, 30).
    QStringList pages;
    for (int i = 0; i < ui->tabWidget_commonProfile->count(); ++i)
        pages << QLatin1Char('#') + ui->tabWidget_commonProfile->widget(i)->objectName();
    // The new sheet replaces any sheet the tab widget had before.
    ui->tabWidget_commonProfile->setStyleSheet(
        pages.join(QLatin1Char(',')) +
        QStringLiteral("{\nbackground-color: rgb(255, 255, 255);\nborder-style: solid;\n"
                       "border-width: 3px;\nborder-color: rgb(") +
        rgb + QStringLiteral(");\n}"));
    // The sheet does not reach a page polished before it came (the one on show before the
    // page is first shown): polish every page again, so that each gets its frame.
    for (int i = 0; i < ui->tabWidget_commonProfile->count(); ++i) {
        QWidget* tabPage = ui->tabWidget_commonProfile->widget(i);
        tabPage->style()->unpolish(tabPage);
        tabPage->style()->polish(tabPage);
    }
}

// Ignoring the press passes it on to the parent widget, so the dialog holding the page can handle
// dragging.
void ProfileSettingWidget::mousePressEvent(QMouseEvent* event) { event->ignore(); }

// Moves are passed on in the same way, so the parent's drag can follow them.
void ProfileSettingWidget::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }
