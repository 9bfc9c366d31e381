/*
 * Shows and edits the print-wide support and bed adhesion settings (skirt, brim, raft) of a common
 * record, whose values ProfileManager gathers from the profile of the cartridge chosen for support
 * and for adhesion. An owner first attaches records with initUIValue, or gives
 * initUIValueForEditor one profile to copy; showFirstValues then fills the page and only
 * afterwards connects the Apply signals. When a cartridge chooser changes, its slot first writes
 * the values on show into the previously chosen cartridge's profile, then gathers the new
 * cartridge's values into the common record and shows them. Original records, when attached, are
 * gathered the same way so changes stay marked against stored values. isUpdatingUI mutes gathering
 * and warnings while the page fills itself, and warnings leave only through warningMessage.
 */
#include "settingsui/pages/profile_setting_widget_common.h"

#include <algorithm>

#include "profiles/machine_profile.h"
#include "profiles/profile_manager.h"
#include "settingsui/widgets/apply_button_signals.h"
#include "settingsui/widgets/change_marking.h"
#include "ui_profile_setting_widget_common.h"

namespace {

// Indices of the items in the platform-adhesion combo; 0 means no adhesion, and its chosen
// cartridge then does not count as used.
constexpr int kAdhesionNone = 0;
constexpr int kAdhesionSkirt = 1;
constexpr int kAdhesionBrim = 2;
constexpr int kAdhesionRaft = 3;
// Index of the support-placement item meaning no support: any other placement shows the support
// frame and adds the support cartridge to the used list.
constexpr int kPlacementNone = 0;

// Airgaps above these (mm) let the first layer come loose from the raft.
constexpr double kPlaAirgapLimit = 0.5;
constexpr double kAbsAirgapLimit = 0.2;

}  // namespace

// The choosers are filled before connectWidgets runs, so the index changes caused by clear and
// addItems reach no slot of this page.
ProfileSettingWidgetCommon::ProfileSettingWidgetCommon(QWidget* parent)
    : QWidget(parent), ui(new Ui::ProfileSettingWidgetCommon) {
    ui->setupUi(this);
    initCartridgeComboBox();
    connectWidgets();
}

// Only connections whose receiver is this page are cut; a child's connections to other receivers
// remain.
ProfileSettingWidgetCommon::~ProfileSettingWidgetCommon() {
    // Hiding the children on the way out takes the focus from a box, which finishes its edit:
    // nothing may reach a page that is half gone, and closing warns about nothing.
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

// One item per extruder of the current machine, "Cartridge(1)" to "Cartridge(n)", so item i stands
// for cartridge index i in the profile list; with a count of zero or less, both choosers stay
// empty.
void ProfileSettingWidgetCommon::initCartridgeComboBox() {
    QStringList items;
    const int count = currentMachineProfile.extruder_count.value;
    for (int i = 1; i <= count; ++i) items << tr("Cartridge") + QStringLiteral("(%1)").arg(i);
    ui->comboBox_support_cart_index->clear();
    ui->comboBox_support_cart_index->addItems(items);
    ui->comboBox_adhesion_cart_index->clear();
    ui->comboBox_adhesion_cart_index->addItems(items);

    // The check-box slots enable these once the boxes are switched on.
    ui->doubleSpinBox_raft_inset_offset->setEnabled(false);
    ui->label_raft_inset_offset->setEnabled(false);
    ui->doubleSpinBox_support_interface_count->setEnabled(false);
    ui->label_support_interface_count->setEnabled(false);
    ui->comboBox_support_interface_pattern->setEnabled(false);
    ui->label_support_interface_pattern->setEnabled(false);
}

// Qt calls the slots of one signal in the order they were connected, which is what places the
// warning ahead of the adhesion slot below.
void ProfileSettingWidgetCommon::connectWidgets() {
    connect(ui->doubleSpinBox_raft_airgap_layer0, &QDoubleSpinBox::editingFinished, this,
            &ProfileSettingWidgetCommon::checkMessage);
    connect(ui->checkBox_raft_inset_enabled, &QCheckBox::toggled, this,
            &ProfileSettingWidgetCommon::checkBox_raft_inset_toggled);
    connect(ui->checkBox_support_interface_enable, &QCheckBox::toggled, this,
            &ProfileSettingWidgetCommon::checkBox_support_interface_enabled_toggled);
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    // The warning runs before the adhesion slot.
    connect(ui->comboBox_platform_adhesion, indexChanged, this,
            &ProfileSettingWidgetCommon::warningMessageBedAdhesionType);
    connect(ui->comboBox_support, indexChanged, this,
            &ProfileSettingWidgetCommon::comboBox_support_currentIndexChanged);
    connect(ui->comboBox_platform_adhesion, indexChanged, this,
            &ProfileSettingWidgetCommon::comboBox_platform_adhesion_currentIndexChanged);
    connect(ui->comboBox_adhesion_cart_index, indexChanged, this,
            &ProfileSettingWidgetCommon::comboBox_adhesion_cart_index_currentIndexChanged);
    connect(ui->comboBox_support_cart_index, indexChanged, this,
            &ProfileSettingWidgetCommon::comboBox_support_cart_index_currentIndexChanged);
    // The owner's Reset button reaches the page only through this signal, which the page answers
    // by restoring every widget's original value.
    connect(this, &ProfileSettingWidgetCommon::pushButton_reset_clicked_sig, this,
            &ProfileSettingWidgetCommon::pushButton_reset_clicked);
}

// Returns a pointer into the attached list, never a copy. An index outside [0, size), -1 included,
// falls back to the first profile: with two profiles, 5 and -1 both give profile 0. It returns
// null only when no list is attached or the list is empty.
SliceProfile* ProfileSettingWidgetCommon::workingProfile(int cartridge) const {
    if (!profileList || profileList->empty()) return nullptr;
    const int count = static_cast<int>(profileList->size());
    return &(
        *profileList)[static_cast<size_t>(cartridge >= 0 && cartridge < count ? cartridge : 0)];
}

// ---- filling the page ----

void ProfileSettingWidgetCommon::attachUsedCartridges(bool layerMode, const QVector<int>& used) {
    // getUsedCartridgeList starts from this list and adds the support and adhesion cartridges to
    // it.
    colorLayerMode = layerMode;
    usedCartridges = used;
}

// Needs an attached common record. The Apply connections are made only after the first fill, so
// filling the page cannot reach setEnabledApplyButton through them.
void ProfileSettingWidgetCommon::showFirstValues() {
    updateCartridgeComboState();
    setUIValue(*commonProfile);
    connectApplyButtonSignals(this, &ProfileSettingWidgetCommon::setEnabledApplyButton);
}

void ProfileSettingWidgetCommon::initUIValue(std::vector<SliceProfile>* profiles,
                                             SliceProfileForCommon* common,
                                             std::vector<SliceProfile>* originalProfiles,
                                             SliceProfileForCommon* originalCommon, bool layerMode,
                                             QVector<int> used) {
    // The last chosen cartridges start from the record, so the first chooser change writes the
    // shown values into the cartridge the record names. The common record is dereferenced here and
    // must not be null.
    lastSupportCartridge = common->support_cartridge_index.value;
    lastAdhesionCartridge = common->adhesion_cartridge_index.value;
    // Drops a copy left by an earlier editor call; from here the page only points at the caller's
    // lists, which it never owns.
    ownedProfileList.reset();
    profileList = profiles;
    commonProfile = common;
    originalProfileList = originalProfiles;
    originalCommonProfile = originalCommon;
    attachUsedCartridges(layerMode, used);
    showFirstValues();
}

void ProfileSettingWidgetCommon::initUIValueForEditor(SliceProfile profile,
                                                      SliceProfileForCommon* common, bool layerMode,
                                                      QVector<int> used) {
    lastSupportCartridge = common->support_cartridge_index.value;
    lastAdhesionCartridge = common->adhesion_cartridge_index.value;
    // The editor works on a one-profile copy owned by the page, so the profile passed in stays
    // untouched and every chooser index maps to that copy. With a single profile,
    // updateCartridgeComboState hides both choosers.
    ownedProfileList = std::make_unique<std::vector<SliceProfile>>(1, profile);
    profileList = ownedProfileList.get();
    commonProfile = common;
    // Without original records, the update*OriginalValue methods return at once.
    originalProfileList = nullptr;
    originalCommonProfile = nullptr;
    attachUsedCartridges(layerMode, used);
    showFirstValues();
}

void ProfileSettingWidgetCommon::setUIValue(SliceProfileForCommon common) {
    // Held for the whole fill, so the index-change slots triggered by setting the combos neither
    // store into nor gather from cartridge profiles and never warn. The adhesion slot still
    // switches the frames. Each cartridge index is set before the values that belong to it.
    isUpdatingUI = true;
    ui->comboBox_support->setUIValue(common.support_placement);
    ui->comboBox_support_cart_index->setUIValue(common.support_cartridge_index);
    setSupportUIValue(common);
    ui->comboBox_platform_adhesion->setUIValue(common.platform_adhesion);
    ui->comboBox_adhesion_cart_index->setUIValue(common.adhesion_cartridge_index);
    setAdhesionUIValue(common);
    // Kept out of setAdhesionUIValue: gathering adhesion for one cartridge does not redisplay this
    // box, while updateSharedUIValue, which gathers over every used cartridge, does.
    ui->doubleSpinBox_raft_airgap_all->setUIValue(common.raft_airgap_all);
    // The cartridge indices shown above may contradict the choosers' state (replication
    // print uses the first cartridge only).
    updateCartridgeComboState();
    isUpdatingUI = false;
}

void ProfileSettingWidgetCommon::setSupportUIValue(const SliceProfileForCommon& common) {
    ui->comboBox_support_type->setUIValue(common.support_pattern);
    ui->doubleSpinBox_support_xy_distance->setUIValue(common.support_xy_distance);
    ui->doubleSpinBox_support_z_distance->setUIValue(common.support_z_distance);
    ui->checkBox_support_interface_enable->setUIValue(common.support_interface_enabled);
    ui->doubleSpinBox_support_interface_count->setUIValue(common.support_interface_count);
    ui->comboBox_support_interface_pattern->setUIValue(common.support_interface_pattern);
    ui->spinBox_support_fill_rate->setUIValue(common.support_fill_rate);
    ui->doubleSpinBox_support_angle->setUIValue(common.support_angle);
    ui->doubleSpinBox_support_horizontal_expansion->setUIValue(common.support_horizontal_expansion);
}

void ProfileSettingWidgetCommon::setAdhesionUIValue(const SliceProfileForCommon& common) {
    ui->doubleSpinBox_raft_margin->setUIValue(common.raft_margin);
    ui->doubleSpinBox_raft_line_spacing->setUIValue(common.raft_line_spacing);
    ui->checkBox_raft_temperature_control->setUIValue(common.raft_temperature_control);
    ui->doubleSpinBox_raft_airgap_layer0->setUIValue(common.raft_airgap_layer0);
    ui->checkBox_raft_incline_enabled->setUIValue(common.raft_incline_enabled);
    ui->checkBox_raft_inset_enabled->setUIValue(common.raft_inset_enabled);
    ui->doubleSpinBox_raft_inset_offset->setUIValue(common.raft_inset_offset);
    ui->doubleSpinBox_raft_base_thickness->setUIValue(common.raft_base_thickness);
    ui->doubleSpinBox_raft_base_line_width->setUIValue(common.raft_base_linewidth);
    ui->doubleSpinBox_raft_base_speed->setUIValue(common.raft_base_speed);
    ui->doubleSpinBox_raft_interface_thickness->setUIValue(common.raft_interface_thickness);
    ui->doubleSpinBox_raft_interface_line_width->setUIValue(common.raft_interface_linewidth);
    ui->doubleSpinBox_raft_interface_speed->setUIValue(common.raft_interface_speed);
    ui->doubleSpinBox_raft_surface_layers->setUIValue(common.raft_surface_layers);
    ui->doubleSpinBox_raft_surface_thickness->setUIValue(common.raft_surface_thickness);
    ui->doubleSpinBox_raft_surface_line_width->setUIValue(common.raft_surface_linewidth);
    ui->doubleSpinBox_raft_surface_speed->setUIValue(common.raft_surface_speed);
    ui->spinBox_skirt_line_count->setUIValue(common.skirt_line_count);
    ui->doubleSpinBox_skirt_gap->setUIValue(common.skirt_gap);
    ui->doubleSpinBox_skirt_minimal_length->setUIValue(common.skirt_minimal_length);
    ui->spinBox_brim_line_count->setUIValue(common.brim_line_count);
}

// Sets only the stored values that changes are marked against; nothing shown changes.
void ProfileSettingWidgetCommon::setOriginalValue(SliceProfileForCommon common) {
    setSupportOriginalValue(common);
    setAdhesionOriginalValue(common);
    ui->doubleSpinBox_raft_airgap_all->setOriginalValue(common.raft_airgap_all.value);
}

void ProfileSettingWidgetCommon::setSupportOriginalValue(const SliceProfileForCommon& common) {
    ui->comboBox_support_type->setOriginalValue(common.support_pattern.value);
    ui->doubleSpinBox_support_xy_distance->setOriginalValue(common.support_xy_distance.value);
    ui->doubleSpinBox_support_z_distance->setOriginalValue(common.support_z_distance.value);
    ui->checkBox_support_interface_enable->setOriginalValue(common.support_interface_enabled);
    ui->doubleSpinBox_support_interface_count->setOriginalValue(
        common.support_interface_count.value);
    ui->comboBox_support_interface_pattern->setOriginalValue(
        common.support_interface_pattern.value);
    ui->spinBox_support_fill_rate->setOriginalValue(common.support_fill_rate.value);
    ui->doubleSpinBox_support_angle->setOriginalValue(common.support_angle.value);
    ui->doubleSpinBox_support_horizontal_expansion->setOriginalValue(
        common.support_horizontal_expansion.value);
}

void ProfileSettingWidgetCommon::setAdhesionOriginalValue(const SliceProfileForCommon& common) {
    ui->doubleSpinBox_raft_margin->setOriginalValue(common.raft_margin.value);
    ui->doubleSpinBox_raft_line_spacing->setOriginalValue(common.raft_line_spacing.value);
    ui->checkBox_raft_temperature_control->setOriginalValue(common.raft_temperature_control);
    ui->doubleSpinBox_raft_airgap_all->setOriginalValue(common.raft_airgap_all.value);
    ui->doubleSpinBox_raft_airgap_layer0->setOriginalValue(common.raft_airgap_layer0.value);
    ui->checkBox_raft_incline_enabled->setOriginalValue(common.raft_incline_enabled);
    ui->checkBox_raft_inset_enabled->setOriginalValue(common.raft_inset_enabled);
    ui->doubleSpinBox_raft_inset_offset->setOriginalValue(common.raft_inset_offset.value);
    ui->doubleSpinBox_raft_base_thickness->setOriginalValue(common.raft_base_thickness.value);
    ui->doubleSpinBox_raft_base_line_width->setOriginalValue(common.raft_base_linewidth.value);
    ui->doubleSpinBox_raft_base_speed->setOriginalValue(common.raft_base_speed.value);
    ui->doubleSpinBox_raft_interface_thickness->setOriginalValue(
        common.raft_interface_thickness.value);
    ui->doubleSpinBox_raft_interface_line_width->setOriginalValue(
        common.raft_interface_linewidth.value);
    ui->doubleSpinBox_raft_interface_speed->setOriginalValue(common.raft_interface_speed.value);
    ui->doubleSpinBox_raft_surface_layers->setOriginalValue(common.raft_surface_layers.value);
    ui->doubleSpinBox_raft_surface_thickness->setOriginalValue(common.raft_surface_thickness.value);
    ui->doubleSpinBox_raft_surface_line_width->setOriginalValue(
        common.raft_surface_linewidth.value);
    ui->doubleSpinBox_raft_surface_speed->setOriginalValue(common.raft_surface_speed.value);
    ui->spinBox_skirt_line_count->setOriginalValue(common.skirt_line_count.value);
    ui->doubleSpinBox_skirt_gap->setOriginalValue(common.skirt_gap.value);
    ui->doubleSpinBox_skirt_minimal_length->setOriginalValue(common.skirt_minimal_length.value);
    ui->spinBox_brim_line_count->setOriginalValue(common.brim_line_count.value);
}

// ---- gathering from the cartridge profiles ----

void ProfileSettingWidgetCommon::updateSupportValue(int /*cartridge*/) {
    // Placement and cartridge come from the combos on show, not from the argument, and both the
    // working and the original records are gathered again.
    updateSupportUIValue(ui->comboBox_support->currentIndex(),
                         ui->comboBox_support_cart_index->currentIndex());
    updateSupportOriginalValue(ui->comboBox_support->currentIndex(),
                               ui->comboBox_support_cart_index->currentIndex());
}

// As updateSupportValue, for adhesion: type and cartridge come from the combos, not from the
// argument.
void ProfileSettingWidgetCommon::updateAdhesionValue(int /*cartridge*/) {
    updateAdhesionUIValue(ui->comboBox_platform_adhesion->currentIndex(),
                          ui->comboBox_adhesion_cart_index->currentIndex());
    updateAdhesionOriginalValue(ui->comboBox_platform_adhesion->currentIndex(),
                                ui->comboBox_adhesion_cart_index->currentIndex());
}

// Working record first, then the original, both over the same used-cartridge list.
void ProfileSettingWidgetCommon::updateSharedValue() {
    updateSharedUIValue();
    updateSharedOriginalValue();
}

// Either argument at -1 means the current combo index. ProfileManager gathers the support values
// for that placement and cartridge from the profile list into the attached common record, and the
// page then shows them. The method does nothing until both a list and a common record are
// attached.
void ProfileSettingWidgetCommon::updateSupportUIValue(int placement, int cartridge) {
    if (!profileList || !commonProfile) return;
    if (placement == -1) placement = ui->comboBox_support->currentIndex();
    if (cartridge == -1) cartridge = ui->comboBox_support_cart_index->currentIndex();
    ProfileManager::gatherSupportSettings(*profileList, *commonProfile, placement, cartridge);
    setSupportUIValue(*commonProfile);
}

// Like updateSupportUIValue, for the adhesion type and the adhesion cartridge.
void ProfileSettingWidgetCommon::updateAdhesionUIValue(int adhesionType, int cartridge) {
    if (!profileList || !commonProfile) return;
    if (adhesionType == -1) adhesionType = ui->comboBox_platform_adhesion->currentIndex();
    if (cartridge == -1) cartridge = ui->comboBox_adhesion_cart_index->currentIndex();
    ProfileManager::gatherAdhesionSettings(*profileList, *commonProfile, adhesionType, cartridge);
    setAdhesionUIValue(*commonProfile);
}

// Only the overall raft airgap is shown again here. commonValueChanged follows every gather, so
// listeners read the new shared values from the attached record.
void ProfileSettingWidgetCommon::updateSharedUIValue() {
    if (!profileList || !commonProfile) return;
    ProfileManager::gatherSharedSettings(*profileList, *commonProfile, getUsedCartridgeList());
    ui->doubleSpinBox_raft_airgap_all->setUIValue(commonProfile->raft_airgap_all);
    emit commonValueChanged();
}

// The editor variant has no original records: its original values stay as its owner set them.
void ProfileSettingWidgetCommon::updateSupportOriginalValue(int placement, int cartridge) {
    if (!originalProfileList || !originalCommonProfile) return;
    if (placement == -1) placement = ui->comboBox_support->currentIndex();
    if (cartridge == -1) cartridge = ui->comboBox_support_cart_index->currentIndex();
    ProfileManager::gatherSupportSettings(*originalProfileList, *originalCommonProfile, placement,
                                          cartridge);
    setSupportOriginalValue(*originalCommonProfile);
}

void ProfileSettingWidgetCommon::updateAdhesionOriginalValue(int adhesionType, int cartridge) {
    if (!originalProfileList || !originalCommonProfile) return;
    if (adhesionType == -1) adhesionType = ui->comboBox_platform_adhesion->currentIndex();
    if (cartridge == -1) cartridge = ui->comboBox_adhesion_cart_index->currentIndex();
    ProfileManager::gatherAdhesionSettings(*originalProfileList, *originalCommonProfile,
                                           adhesionType, cartridge);
    setAdhesionOriginalValue(*originalCommonProfile);
}

// Returns before original records are attached, as in the editor, leaving the airgap's original as
// its owner set it.
void ProfileSettingWidgetCommon::updateSharedOriginalValue() {
    if (!originalProfileList || !originalCommonProfile) return;
    ProfileManager::gatherSharedSettings(*originalProfileList, *originalCommonProfile,
                                         getUsedCartridgeList());
    ui->doubleSpinBox_raft_airgap_all->setOriginalValue(
        originalCommonProfile->raft_airgap_all.value);
}

// Example: used {1, 0}, a raft on cartridge 1 and support placed with cartridge 0 give {1, 0, 1,
// 0}, which the sort makes {0, 0, 1, 1} and unique makes {0, 1}. With adhesion set to none, the
// adhesion cartridge is left out.
QVector<int> ProfileSettingWidgetCommon::getUsedCartridgeList() const {
    QVector<int> used = usedCartridges;
    if (ui->comboBox_platform_adhesion->currentIndex() != kAdhesionNone)
        used.append(ui->comboBox_adhesion_cart_index->currentIndex());
    if (ui->comboBox_support->currentIndex() != kPlacementNone)
        used.append(ui->comboBox_support_cart_index->currentIndex());
    // std::unique drops only adjacent repeats, so the sort must come first.
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return used;
}

// ---- reading back ----

void ProfileSettingWidgetCommon::storeCommonUIValue() {
    // Does nothing until a common record is attached.
    if (commonProfile) getCommonUIValue(commonProfile);
}

// The target must not be null; every shared setting is overwritten, the two cartridge indices
// included.
void ProfileSettingWidgetCommon::getCommonUIValue(SliceProfileForCommon* into) const {
    SliceProfileForCommon& common = *into;
    ui->comboBox_support->getUIValue(&common.support_placement);
    ui->comboBox_support_cart_index->getUIValue(&common.support_cartridge_index);
    ui->comboBox_support_type->getUIValue(&common.support_pattern);
    ui->spinBox_support_fill_rate->getUIValue(&common.support_fill_rate);
    ui->doubleSpinBox_support_angle->getUIValue(&common.support_angle);
    ui->doubleSpinBox_support_horizontal_expansion->getUIValue(
        &common.support_horizontal_expansion);
    ui->doubleSpinBox_support_xy_distance->getUIValue(&common.support_xy_distance);
    ui->doubleSpinBox_support_z_distance->getUIValue(&common.support_z_distance);
    ui->checkBox_support_interface_enable->getUIValue(&common.support_interface_enabled);
    ui->doubleSpinBox_support_interface_count->getUIValue(&common.support_interface_count);
    ui->comboBox_support_interface_pattern->getUIValue(&common.support_interface_pattern);
    ui->comboBox_platform_adhesion->getUIValue(&common.platform_adhesion);
    ui->comboBox_adhesion_cart_index->getUIValue(&common.adhesion_cartridge_index);
    ui->doubleSpinBox_raft_margin->getUIValue(&common.raft_margin);
    ui->doubleSpinBox_raft_line_spacing->getUIValue(&common.raft_line_spacing);
    ui->checkBox_raft_temperature_control->getUIValue(&common.raft_temperature_control);
    ui->doubleSpinBox_raft_airgap_all->getUIValue(&common.raft_airgap_all);
    ui->doubleSpinBox_raft_airgap_layer0->getUIValue(&common.raft_airgap_layer0);
    ui->checkBox_raft_incline_enabled->getUIValue(&common.raft_incline_enabled);
    ui->checkBox_raft_inset_enabled->getUIValue(&common.raft_inset_enabled);
    ui->doubleSpinBox_raft_inset_offset->getUIValue(&common.raft_inset_offset);
    ui->doubleSpinBox_raft_base_thickness->getUIValue(&common.raft_base_thickness);
    ui->doubleSpinBox_raft_base_line_width->getUIValue(&common.raft_base_linewidth);
    ui->doubleSpinBox_raft_base_speed->getUIValue(&common.raft_base_speed);
    ui->doubleSpinBox_raft_interface_thickness->getUIValue(&common.raft_interface_thickness);
    ui->doubleSpinBox_raft_interface_line_width->getUIValue(&common.raft_interface_linewidth);
    ui->doubleSpinBox_raft_interface_speed->getUIValue(&common.raft_interface_speed);
    ui->doubleSpinBox_raft_surface_layers->getUIValue(&common.raft_surface_layers);
    ui->doubleSpinBox_raft_surface_thickness->getUIValue(&common.raft_surface_thickness);
    ui->doubleSpinBox_raft_surface_line_width->getUIValue(&common.raft_surface_linewidth);
    ui->doubleSpinBox_raft_surface_speed->getUIValue(&common.raft_surface_speed);
    ui->spinBox_skirt_line_count->getUIValue(&common.skirt_line_count);
    ui->doubleSpinBox_skirt_gap->getUIValue(&common.skirt_gap);
    ui->doubleSpinBox_skirt_minimal_length->getUIValue(&common.skirt_minimal_length);
    ui->spinBox_brim_line_count->getUIValue(&common.brim_line_count);
}

// Writes the support values on show into one cartridge's profile; the chooser slots call it with
// the cartridge chosen before.
void ProfileSettingWidgetCommon::getSupportUIValue(SliceProfile& profile) {
    ui->comboBox_support_type->getUIValue(&profile.support_pattern);
    ui->doubleSpinBox_support_xy_distance->getUIValue(&profile.support_xy_distance);
    ui->doubleSpinBox_support_z_distance->getUIValue(&profile.support_z_distance);
    ui->checkBox_support_interface_enable->getUIValue(&profile.support_interface_enabled);
    ui->doubleSpinBox_support_interface_count->getUIValue(&profile.support_interface_count);
    ui->comboBox_support_interface_pattern->getUIValue(&profile.support_interface_pattern);
    ui->spinBox_support_fill_rate->getUIValue(&profile.support_fill_rate);
    ui->doubleSpinBox_support_angle->getUIValue(&profile.support_angle);
    // The horizontal expansion is a print-wide value: kept in the common record only.
    if (commonProfile)
        ui->doubleSpinBox_support_horizontal_expansion->getUIValue(
            &commonProfile->support_horizontal_expansion);
}

// Every adhesion box goes into the cartridge's profile, the overall raft airgap included, although
// the page shows that value as a shared one.
void ProfileSettingWidgetCommon::getAdhesionUIValue(SliceProfile& profile) {
    ui->doubleSpinBox_raft_margin->getUIValue(&profile.raft_margin);
    ui->doubleSpinBox_raft_line_spacing->getUIValue(&profile.raft_line_spacing);
    ui->checkBox_raft_temperature_control->getUIValue(&profile.raft_temperature_control);
    ui->doubleSpinBox_raft_airgap_all->getUIValue(&profile.raft_airgap_all);
    ui->doubleSpinBox_raft_airgap_layer0->getUIValue(&profile.raft_airgap_layer0);
    ui->checkBox_raft_incline_enabled->getUIValue(&profile.raft_incline_enabled);
    ui->checkBox_raft_inset_enabled->getUIValue(&profile.raft_inset_enabled);
    ui->doubleSpinBox_raft_inset_offset->getUIValue(&profile.raft_inset_offset);
    ui->doubleSpinBox_raft_base_thickness->getUIValue(&profile.raft_base_thickness);
    ui->doubleSpinBox_raft_base_line_width->getUIValue(&profile.raft_base_linewidth);
    ui->doubleSpinBox_raft_base_speed->getUIValue(&profile.raft_base_speed);
    ui->doubleSpinBox_raft_interface_thickness->getUIValue(&profile.raft_interface_thickness);
    ui->doubleSpinBox_raft_interface_line_width->getUIValue(&profile.raft_interface_linewidth);
    ui->doubleSpinBox_raft_interface_speed->getUIValue(&profile.raft_interface_speed);
    ui->doubleSpinBox_raft_surface_layers->getUIValue(&profile.raft_surface_layers);
    ui->doubleSpinBox_raft_surface_thickness->getUIValue(&profile.raft_surface_thickness);
    ui->doubleSpinBox_raft_surface_line_width->getUIValue(&profile.raft_surface_linewidth);
    ui->doubleSpinBox_raft_surface_speed->getUIValue(&profile.raft_surface_speed);
    ui->spinBox_skirt_line_count->getUIValue(&profile.skirt_line_count);
    ui->doubleSpinBox_skirt_gap->getUIValue(&profile.skirt_gap);
    ui->doubleSpinBox_skirt_minimal_length->getUIValue(&profile.skirt_minimal_length);
    ui->spinBox_brim_line_count->getUIValue(&profile.brim_line_count);
}

// Each group goes into the profile of its chosen cartridge, so both may land in the same profile,
// and an invalid index lands on the first profile. Values are written even when support or
// adhesion is off.
void ProfileSettingWidgetCommon::storeCartridgeUIValue() {
    if (SliceProfile* support = workingProfile(ui->comboBox_support_cart_index->currentIndex()))
        getSupportUIValue(*support);
    if (SliceProfile* adhesion = workingProfile(ui->comboBox_adhesion_cart_index->currentIndex()))
        getAdhesionUIValue(*adhesion);
}

// QComboBox emits currentIndexChanged only for a new index; choosing the current placement runs no
// slot, while a new one shows or hides the support frame.
void ProfileSettingWidgetCommon::setSupportPlacement(int index) {
    ui->comboBox_support->setCurrentIndex(index);
}

// A new type runs the warning slot and then the adhesion slot, which gathers from the cartridge
// profiles unless the page is filling.
void ProfileSettingWidgetCommon::setAdhesionType(int index) {
    ui->comboBox_platform_adhesion->setCurrentIndex(index);
}

// ---- slots ----

void ProfileSettingWidgetCommon::setEnabledApplyButton() { emit enableApplyButton(true); }

// Connected only to the first-layer airgap box, when its edit finishes.
void ProfileSettingWidgetCommon::checkMessage() {
    auto* box = qobject_cast<CustomDoubleSpinBox*>(sender());
    // Runs once per edit: the changed flag must be set, and it is cleared at the end. During a
    // fill, nothing is checked.
    if (!box || isUpdatingUI || !box->property(changemarking::kIsChangedValue).toBool()) return;
    // Changed since the last check, but back on the stored value: nothing to warn about.
    if (changemarking::hasProperty(box, changemarking::kOriginalValue) &&
        changemarking::equalAtDecimals(
            box->value(), box->property(changemarking::kOriginalValue).toDouble(), box->decimals()))
        return;

    // The box's signals stay blocked while the warning is delivered, so anything its receivers do
    // to the box, such as taking the focus, cannot re-enter this slot.
    box->blockSignals(true);
    // The limit depends on the material of the adhesion cartridge, falling back to the first
    // profile. For example, PLA at 0.6 warns (over 0.5) and ABS at 0.3 warns (over 0.2), while PLA
    // at 0.3 does not; other materials never warn.
    if (const SliceProfile* profile =
            workingProfile(ui->comboBox_adhesion_cart_index->currentIndex())) {
        const QString& material = profile->filament_material;
        const double airgap = box->value();
        if ((material == QLatin1String("PLA") && airgap > kPlaAirgapLimit) ||
            (material == QLatin1String("ABS") && airgap > kAbsAirgapLimit))
            emit warningMessage(tr("SettingMsgC"));
    }
    box->blockSignals(false);
    // Cleared so that leaving the box again without a new edit warns nothing.
    box->setProperty(changemarking::kIsChangedValue, false);
}

void ProfileSettingWidgetCommon::checkBox_raft_inset_toggled(bool check) {
    ui->doubleSpinBox_raft_inset_offset->setEnabled(check);
    ui->label_raft_inset_offset->setEnabled(check);
}

void ProfileSettingWidgetCommon::checkBox_support_interface_enabled_toggled(bool check) {
    ui->doubleSpinBox_support_interface_count->setEnabled(check);
    ui->label_support_interface_count->setEnabled(check);
    ui->comboBox_support_interface_pattern->setEnabled(check);
    ui->label_support_interface_pattern->setEnabled(check);
}

// Example: moving from cartridge 1 to 0 first writes the support values on show into profile 1,
// then gathers cartridge 0's values into the common record and shows them. Reversing that order
// would overwrite the edits of cartridge 1 before they were saved.
void ProfileSettingWidgetCommon::comboBox_support_cart_index_currentIndexChanged(int index) {
    if (isUpdatingUI) return;
    const int chosen = ui->comboBox_support_cart_index->currentIndex();
    // With no previous cartridge, the values on show are written into the newly chosen one.
    if (lastSupportCartridge == -1) lastSupportCartridge = chosen;
    // The values on show belong to the cartridge chosen before.
    if (SliceProfile* previous = workingProfile(lastSupportCartridge)) getSupportUIValue(*previous);
    const int placement = ui->comboBox_support->currentIndex();
    updateSupportUIValue(placement, chosen);
    updateSupportOriginalValue(placement, chosen);
    // An emptied combo reports -1; it is remembered as cartridge 0.
    lastSupportCartridge = std::max(index, 0);
}

void ProfileSettingWidgetCommon::comboBox_adhesion_cart_index_currentIndexChanged(int index) {
    if (isUpdatingUI) return;
    const int chosen = ui->comboBox_adhesion_cart_index->currentIndex();
    // Same order as the support chooser: save into the previous cartridge, then gather from the
    // chosen one.
    if (lastAdhesionCartridge == -1) lastAdhesionCartridge = chosen;
    // The values on show belong to the cartridge chosen before.
    if (SliceProfile* previous = workingProfile(lastAdhesionCartridge))
        getAdhesionUIValue(*previous);
    const int type = ui->comboBox_platform_adhesion->currentIndex();
    updateAdhesionUIValue(type, chosen);
    updateAdhesionOriginalValue(type, chosen);
    lastAdhesionCartridge = std::max(index, 0);
    // Emitted after the gather, so receivers such as the cartridge pages read the new adhesion
    // cartridge's values from the record.
    emit raftValueChanged();
}

// Exactly one frame follows the type: for example, 2 shows the brim frame, 3 the raft frame and 0
// none. The adhesion chooser's visibility depends on whether a raft is chosen, hence the state
// update.
void ProfileSettingWidgetCommon::comboBox_platform_adhesion_currentIndexChanged(int idx) {
    if (idx == -1) idx = ui->comboBox_platform_adhesion->currentIndex();
    ui->frame_raft->hide();
    ui->frame_brim->hide();
    ui->frame_skirt->hide();
    if (idx == kAdhesionRaft) ui->frame_raft->show();
    if (idx == kAdhesionBrim) ui->frame_brim->show();
    if (idx == kAdhesionSkirt) ui->frame_skirt->show();
    updateCartridgeComboState();
    // During a fill or without records, only the frames and choosers change. Otherwise the common
    // record's adhesion values are gathered for the new type, and raftValueChanged follows.
    if (isUpdatingUI || !profileList || !commonProfile) return;
    ProfileManager::gatherAdhesionSettings(*profileList, *commonProfile, idx,
                                           ui->comboBox_adhesion_cart_index->currentIndex());
    emit raftValueChanged();
}

// The support frame and chooser show for every placement except none.
void ProfileSettingWidgetCommon::comboBox_support_currentIndexChanged(int idx) {
    if (idx == -1) idx = ui->comboBox_support->currentIndex();
    ui->frame_support->setVisible(idx != kPlacementNone);
    updateCartridgeComboState();
}

// Warns on each user choice of none, skirt or brim; choosing a raft warns nothing.
void ProfileSettingWidgetCommon::warningMessageBedAdhesionType(int index) {
    if (isUpdatingUI) return;
    // -1 is no type at all (the combo emptied), not a choice of the user.
    if (index >= 0 && index != kAdhesionRaft) emit warningMessage(tr("SettingMsgH"));
}

void ProfileSettingWidgetCommon::setCartridgeChoosersVisible(bool support, bool adhesion) {
    ui->comboBox_support_cart_index->setVisible(support);
    ui->label_support_cart_index->setVisible(support);
    ui->comboBox_adhesion_cart_index->setVisible(adhesion);
    ui->label_adhesion_cart_index->setVisible(adhesion);
}

// Cases in order: a single-extruder machine or fewer than two profiles hides both choosers. In
// colour-layer mode, the support chooser is always hidden and the adhesion chooser shows only for
// a raft. Otherwise the support chooser shows when support is placed and the adhesion chooser for
// a raft. For example, two cartridges, support placed and a brim show only the support chooser.
void ProfileSettingWidgetCommon::updateCartridgeComboState() {
    const bool raft = ui->comboBox_platform_adhesion->currentIndex() == kAdhesionRaft;
    bool locked = false;
    if (currentMachineProfile.extruder_count.value <= 1 || !profileList ||
        profileList->size() <= 1) {
        setCartridgeChoosersVisible(false, false);
    } else if (colorLayerMode) {
        setCartridgeChoosersVisible(false, raft);
    } else if (currentMachineProfile.replicationPrintMode) {
        // Both heads print the same objects with the first cartridge's values.
        ui->comboBox_support_cart_index->setCurrentIndex(0);
        // Outside a fill, an index that changes here runs the chooser slots, which save and then
        // gather. Visibility stays as last set.
        ui->comboBox_adhesion_cart_index->setCurrentIndex(0);
        locked = true;
    } else {
        setCartridgeChoosersVisible(ui->comboBox_support->currentIndex() != kPlacementNone, raft);
    }
    // Only the replication print locks the choosers; a page that outlives it frees them.
    for (QWidget* widget : {static_cast<QWidget*>(ui->comboBox_support_cart_index),
                            static_cast<QWidget*>(ui->label_support_cart_index),
                            static_cast<QWidget*>(ui->comboBox_adhesion_cart_index),
                            static_cast<QWidget*>(ui->label_adhesion_cart_index)})
        widget->setEnabled(!locked);

    // The raft temperature control is usable only on a machine with a heated bed.
    const bool heatedBed = currentMachineProfile.has_heated_bed;
    ui->checkBox_raft_temperature_control->setEnabled(heatedBed);
    ui->label_raft_temperature_control->setEnabled(heatedBed);
}

// Restores the original on every custom box, check box and combo of the page. The records change
// only once the page is read back.
void ProfileSettingWidgetCommon::pushButton_reset_clicked() {
    for (CustomCheckBox* box : findChildren<CustomCheckBox*>()) box->restoreOriginalValue();
    for (CustomComboBox* combo : findChildren<CustomComboBox*>()) combo->restoreOriginalValue();
    for (CustomDoubleSpinBox* box : findChildren<CustomDoubleSpinBox*>())
        box->restoreOriginalValue();
    for (CustomSpinBox* box : findChildren<CustomSpinBox*>()) box->restoreOriginalValue();
}
