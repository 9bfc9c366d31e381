/*
 * Runs the easy-mode profile dialog: a print quality, one material per cartridge, the support and
 * raft cartridges and the wipe tower, shown over the state of the parent, which must be a
 * ProfileDialogHost. Construction builds the form, shapes it for the cartridge count and the
 * host's print mode in setUI, and fills it from the host's profiles in setUIValue. Only then does
 * it connect the slots that react, so filling triggers no preset reads. selectedQuality, set by
 * the radio buttons, picks the preset files: changing the support cartridge or its material
 * previews that preset's support and wipe-tower choices. Apply or OK replaces each cartridge's
 * profile with its preset, rebuilds the common profile and writes the controls over it.
 */
#include "settingsui/dialogs/profile_setting_easymode_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/utilities.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_manager.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"
#include "settingsui/dialogs/adjusted_settings_notice.h"
#include "settingsui/dialogs/dialog_chrome.h"
#include "settingsui/profile_dialog_host.h"
#include "settingsui/widgets/apply_button_signals.h"
#include "widgets/common_dialog.h"

namespace {

// Dynamic property on each quality radio button holding its quality word, the part presetPath puts
// into the file name.
const char kEasyProperty[] = "EasyProp";

// Flat titled group box; the object name lets findChild find it later, as setUIValue does for the
// bed-adhesion group.
QGroupBox* flatGroup(QWidget* parent, const char* name, const QString& title) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setFlat(true);
    return group;
}

// Sets the object name and hands the widget back, so creating and naming fit in one assignment.
template <class T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The quality word, e.g. fine, goes into kEasyProperty, where setUI and radioButtonChanged read it
// back.
QRadioButton* qualityButton(QWidget* parent, const char* name, const QString& text,
                            const char* quality) {
    auto* button = named(new QRadioButton(text, parent), name);
    button->setProperty(kEasyProperty, QString::fromLatin1(quality));
    return button;
}

}  // namespace

// The parent must be a ProfileDialogHost: dynamic_cast yields null otherwise, and setUI,
// setUIValue and SaveSettingValue all call through mainWindow.
ProfileSettingEasymodeDlg::ProfileSettingEasymodeDlg(QWidget* parent)
    : QDialog(parent), mainWindow(dynamic_cast<ProfileDialogHost*>(parent)) {
    Q_ASSERT(mainWindow);
    buildForm();
    makeFrameless(this);
    setWindowFlag(Qt::SubWindow);
    // The dialog deletes itself after closing.
    setAttribute(Qt::WA_DeleteOnClose);

    // setUI must come first: it fills the cartridge and material combos that setUIValue then
    // selects in.
    setUI();
    setUIValue();

    // Filling the controls went through their change signals.
    settingsChanged = false;
    buttonApply->setEnabled(false);

    // The slots that load preset files or couple combos are connected only now, after the values
    // are in, so the initial filling neither reads presets nor changes the stored choices.
    connect(buttonApply, &QPushButton::clicked, this, &ProfileSettingEasymodeDlg::SaveSettingValue);
    connect(buttonOk, &QPushButton::clicked, this, &ProfileSettingEasymodeDlg::accept);
    connect(comboBox_support_cartridge_index, QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &ProfileSettingEasymodeDlg::setSupportIndex);
    for (QComboBox* material : {comboBox_material_cartridge_1, comboBox_material_cartridge_2}) {
        connect(material, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &ProfileSettingEasymodeDlg::setMaterialIndex_cart);
    }
    // Enables the tower's cartridge choosers along with the check box; setUIValue calls this slot
    // once itself, since the connection did not exist yet.
    connect(checkBox_wipetower_enable, &QCheckBox::toggled, this,
            &ProfileSettingEasymodeDlg::checkBox_wipetower_enable_toggled);
    // The outer and inner tower combos share one slot that keeps them on different cartridges.
    for (QComboBox* tower :
         {comboBox_wipetower_outer_cartridge_index, comboBox_wipetower_inner_cartridge_index}) {
        connect(tower, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &ProfileSettingEasymodeDlg::comboBox_wipeToewer_cartridgeIndex_currentIndexChanged);
    }
}

ProfileSettingEasymodeDlg::~ProfileSettingEasymodeDlg() = default;

// modelProfileFolder is joined without a separator, so it must end in one. Example: quality fine
// and a material whose display name is D give the folder followed by
// profile_setting_easy_fine_D.ini.
QString ProfileSettingEasymodeDlg::presetPath(const QString& quality, const QString& material) {
    return appGlobals.modelProfileFolder + QStringLiteral("profile_setting_easy_") + quality +
           QLatin1Char('_') + materialDisplayName(material) + QStringLiteral(".ini");
}

void ProfileSettingEasymodeDlg::buildForm() {
    setObjectName(QStringLiteral("ProfileSettingEasymodeDlg"));
    resize(752, 413);
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    setWindowTitle(tr("Profile Setting - Easy Mode"));

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    addDialogHeader(this, outer, "label_3", tr("Easy Mode"), "buttonClose");

    QFrame* frame = makeDialogBody(this, "frame");
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    auto* body = named(new QFrame(frame), "body");
    body->setMinimumWidth(750);
    frameLayout->addWidget(body);
    auto* grid = new QGridLayout(body);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto* frame_2 = named(new QFrame(body), "frame_2");
    auto* left = new QVBoxLayout(frame_2);
    auto* frame_4 = named(new QFrame(body), "frame_4");
    auto* right = new QVBoxLayout(frame_4);
    grid->addWidget(frame_2, 0, 0);
    grid->addWidget(frame_4, 0, 1);

    // Left column: quality, materials, bed adhesion.
    groupBox_QuickPrintProfile =
        flatGroup(frame_2, "groupBox_QuickPrintProfile", tr("Quick Print Profile"));
    auto* qualityLayout = new QVBoxLayout(groupBox_QuickPrintProfile);
    radioButton_fast_mode = qualityButton(groupBox_QuickPrintProfile, "radioButton_fast_mode",
                                          tr("Fast Speed - Low Quality print"), "fast");
    radioButton_normal_mode = qualityButton(groupBox_QuickPrintProfile, "radioButton_normal_mode",
                                            tr("Normal Speed - Normal Quality print"), "normal");
    radioButton_silent_mode = qualityButton(groupBox_QuickPrintProfile, "radioButton_silent_mode",
                                            tr("Silent Speed - Normal Quality print"), "silent");
    radioButton_fine_mode = qualityButton(groupBox_QuickPrintProfile, "radioButton_fine_mode",
                                          tr("Slow Speed - High Quality print"), "fine");
    // Normal is checked as the form's default; setUI replaces the check with the host's quality.
    radioButton_normal_mode->setChecked(true);
    for (QRadioButton* button : {radioButton_fast_mode, radioButton_normal_mode,
                                 radioButton_silent_mode, radioButton_fine_mode}) {
        qualityLayout->addWidget(button);
    }
    left->addWidget(groupBox_QuickPrintProfile);

    auto* groupBoxMaterial = flatGroup(frame_2, "groupBoxMaterial", tr("Material"));
    auto* materialLayout = new QGridLayout(groupBoxMaterial);
    label_material_cartridge_1 =
        named(new QLabel(tr("Cartridge No.1"), groupBoxMaterial), "label_material_cartridge_1");
    comboBox_material_cartridge_1 =
        named(new QComboBox(groupBoxMaterial), "comboBox_material_cartridge_1");
    label_material_cartridge_2 =
        named(new QLabel(tr("Cartridge No.2"), groupBoxMaterial), "label_material_cartridge_2");
    comboBox_material_cartridge_2 =
        named(new QComboBox(groupBoxMaterial), "comboBox_material_cartridge_2");
    materialLayout->addWidget(label_material_cartridge_1, 0, 0);
    materialLayout->addWidget(comboBox_material_cartridge_1, 0, 1);
    materialLayout->addWidget(label_material_cartridge_2, 1, 0);
    materialLayout->addWidget(comboBox_material_cartridge_2, 1, 1);
    left->addWidget(groupBoxMaterial);

    auto* groupBox_bedAdhesion = flatGroup(frame_2, "groupBox_bedAdhesion", tr("Bed Adhesion"));
    auto* adhesionLayout = new QGridLayout(groupBox_bedAdhesion);
    label_raft_cartridge_index =
        named(new QLabel(tr("Cartridge No."), groupBox_bedAdhesion), "label_raft_cartridge_index");
    comboBox_raft_cartridge_index =
        named(new QComboBox(groupBox_bedAdhesion), "comboBox_raft_cartridge_index");
    adhesionLayout->addWidget(label_raft_cartridge_index, 0, 0);
    adhesionLayout->addWidget(comboBox_raft_cartridge_index, 0, 1);
    left->addWidget(groupBox_bedAdhesion);
    left->addStretch();

    // Right column: support, infill (hidden), wipe tower.
    auto* groupBoxOther = flatGroup(frame_4, "groupBoxOther", tr("Support"));
    auto* supportLayout = new QGridLayout(groupBoxOther);
    label_support_cartridge_index =
        named(new QLabel(tr("Cartridge No."), groupBoxOther), "label_support_cartridge_index");
    comboBox_support_cartridge_index =
        named(new QComboBox(groupBoxOther), "comboBox_support_cartridge_index");
    auto* label_support = named(new QLabel(tr("Placement"), groupBoxOther), "label_support");
    comboBox_support = named(new QComboBox(groupBoxOther), "comboBox_support");
    // The rows are in stored order: setUIValue uses support_placement's value directly as the row
    // index, and SaveSettingValue passes the row index back.
    comboBox_support->addItems({tr("None"), tr("Touching Buildplate"), tr("Everywhere")});
    auto* label_5 = named(new QLabel(tr("Support Pattern"), groupBoxOther), "label_5");
    comboBox_support_type = named(new QComboBox(groupBoxOther), "comboBox_support_type");
    // The same holds for support_pattern: the row index is the stored value.
    comboBox_support_type->addItems({tr("Grid"), tr("Line"), tr("Zigzag")});
    supportLayout->addWidget(label_support_cartridge_index, 0, 0);
    supportLayout->addWidget(comboBox_support_cartridge_index, 0, 1);
    supportLayout->addWidget(label_support, 1, 0);
    supportLayout->addWidget(comboBox_support, 1, 1);
    supportLayout->addWidget(label_5, 2, 0);
    supportLayout->addWidget(comboBox_support_type, 2, 1);
    right->addWidget(groupBoxOther);

    groupBox_infill = flatGroup(frame_4, "groupBox_infill", tr("Infill"));
    auto* infillLayout = new QGridLayout(groupBox_infill);
    label_infill_density =
        named(new QLabel(tr("Infill Density (%)"), groupBox_infill), "label_infill_density");
    doubleSpinBox_infill_density =
        named(new QDoubleSpinBox(groupBox_infill), "doubleSpinBox_infill_density");
    // Whole percent only; setUI hides the whole infill group.
    doubleSpinBox_infill_density->setDecimals(0);
    label_infill_pattern =
        named(new QLabel(tr("Infill Pattern"), groupBox_infill), "label_infill_pattern");
    comboBox_infill_pattern = named(new QComboBox(groupBox_infill), "comboBox_infill_pattern");
    comboBox_infill_pattern->addItems({tr("Automatic"), tr("Grid"), tr("Line"), tr("Concentric"),
                                       tr("Crystal (1)"), tr("Crystal (2)")});
    infillLayout->addWidget(label_infill_density, 0, 0);
    infillLayout->addWidget(doubleSpinBox_infill_density, 0, 1);
    infillLayout->addWidget(label_infill_pattern, 1, 0);
    infillLayout->addWidget(comboBox_infill_pattern, 1, 1);
    right->addWidget(groupBox_infill);

    auto* groupBox_wipetower = flatGroup(frame_4, "groupBox_wipetower", tr("Wipe Tower"));
    auto* towerLayout = new QGridLayout(groupBox_wipetower);
    checkBox_wipetower_enable =
        named(new QCheckBox(groupBox_wipetower), "checkBox_wipetower_enable");
    // Right-to-left puts the check box's indicator on the right side of its cell.
    checkBox_wipetower_enable->setLayoutDirection(Qt::RightToLeft);
    label_wipetower_enable =
        named(new QLabel(tr("Enable Wipe Tower"), groupBox_wipetower), "label_wipetower_enable");
    label_wipetower_outer_cartridge_index =
        named(new QLabel(tr("Outer Cartridge No."), groupBox_wipetower),
              "label_wipetower_outer_cartridge_index");
    comboBox_wipetower_outer_cartridge_index =
        named(new QComboBox(groupBox_wipetower), "comboBox_wipetower_outer_cartridge_index");
    label_wipetower_inner_cartridge_index =
        named(new QLabel(tr("Inner Cartridge No."), groupBox_wipetower),
              "label_wipetower_inner_cartridge_index");
    comboBox_wipetower_inner_cartridge_index =
        named(new QComboBox(groupBox_wipetower), "comboBox_wipetower_inner_cartridge_index");
    // Two fixed rows, index 0 for cartridge 1 and index 1 for cartridge 2, whatever the machine's
    // cartridge count.
    const QStringList towerItems = {tr("Cartridge") + QStringLiteral("(1)"),
                                    tr("Cartridge") + QStringLiteral("(2)")};
    comboBox_wipetower_outer_cartridge_index->addItems(towerItems);
    comboBox_wipetower_inner_cartridge_index->addItems(towerItems);
    towerLayout->addWidget(label_wipetower_enable, 0, 0);
    towerLayout->addWidget(checkBox_wipetower_enable, 0, 1);
    towerLayout->addWidget(label_wipetower_outer_cartridge_index, 1, 0);
    towerLayout->addWidget(comboBox_wipetower_outer_cartridge_index, 1, 1);
    towerLayout->addWidget(label_wipetower_inner_cartridge_index, 2, 0);
    towerLayout->addWidget(comboBox_wipetower_inner_cartridge_index, 2, 1);
    right->addWidget(groupBox_wipetower);
    right->addStretch();

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttonOk = makeDialogButton(body, "buttonOk", tr("OK"));
    // Return or Enter on a control confirms the choices as OK does.
    buttonOk->setDefault(true);
    buttonCancel = makeDialogButton(body, "buttonCancel", tr("Cancel"));
    buttonApply = makeDialogButton(body, "buttonApply", tr("Apply"));
    buttons->addWidget(buttonOk);
    buttons->addWidget(buttonCancel);
    buttons->addWidget(buttonApply);
    grid->addLayout(buttons, 1, 0, 1, 2);
    // Cancel only closes; values not yet applied are dropped.
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::close);

    setTabOrder(radioButton_fast_mode, radioButton_normal_mode);
    setTabOrder(radioButton_normal_mode, radioButton_fine_mode);
    setTabOrder(radioButton_fine_mode, buttonOk);
    setTabOrder(buttonOk, buttonCancel);
    setTabOrder(buttonCancel, buttonApply);
}

void ProfileSettingEasymodeDlg::setUI() {
    qDebug("void ProfileSettingEasymodeDlg::setUI()");
    // The machine profile's extruder count sizes the cartridge combos, and a count of 1 disables
    // every second-cartridge control.
    const int cartridges = currentMachineProfile.extruder_count.value;
    resetCartridgeUI(cartridges);
    resetMaterialUI(cartridges);
    // Example: on a one-cartridge machine the second material combo is emptied, the cartridge
    // choosers are disabled and the wipe tower is unchecked.
    if (cartridges == 1) disableSecondCartridge();
    // Connected before setUIValue fills the controls, which is why the constructor resets
    // settingsChanged and the Apply button afterwards.
    connectChangeSignals();

    // Colored-layer mode takes precedence over replication when both are on: the tower stays off
    // and the support cartridge is not offered. In replication mode the second material is hidden
    // and every cartridge choice is disabled.
    if (mainWindow->coloredLayerOn()) {
        checkBox_wipetower_enable->setEnabled(false);
        label_wipetower_enable->setEnabled(false);
        comboBox_support_cartridge_index->hide();
        label_support_cartridge_index->hide();
    } else if (mainWindow->replicationPrintChecked()) {
        comboBox_material_cartridge_2->hide();
        label_material_cartridge_2->hide();
        for (QWidget* control : std::initializer_list<QWidget*>{
                 comboBox_support_cartridge_index, label_support_cartridge_index,
                 comboBox_raft_cartridge_index, label_raft_cartridge_index,
                 checkBox_wipetower_enable, label_wipetower_enable}) {
            control->setEnabled(false);
        }
    }
    // The dialog takes the size its layout needs, so the rows hidden here and in setUIValue shrink
    // it instead of leaving gaps.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // An unknown stored quality falls back to the form's default: a preset of it cannot exist.
    selectedQuality = mainWindow->hostEasyQuality();
    // Only the quality group's buttons are compared, through their kEasyProperty words. Example: a
    // stored draft matches none and becomes normal.
    const QList<QRadioButton*> qualities =
        groupBox_QuickPrintProfile->findChildren<QRadioButton*>();
    const bool known = std::any_of(qualities.begin(), qualities.end(), [this](QRadioButton* b) {
        return b->property(kEasyProperty).toString() == selectedQuality;
    });
    if (!known) selectedQuality = QStringLiteral("normal");
    // radioButtonChanged is connected here and SetEnabledApplyButton in connectChangeSignals, so a
    // click both records the quality and enables Apply; setChecked below emits no clicked signal
    // and so triggers neither.
    for (QRadioButton* button : qualities) {
        connect(button, &QRadioButton::clicked, this,
                &ProfileSettingEasymodeDlg::radioButtonChanged);
        // Exclusive buttons cannot all be unchecked one by one: switch exclusivity off meanwhile.
        button->setAutoExclusive(false);
        button->setChecked(button->property(kEasyProperty).toString() == selectedQuality);
        button->setAutoExclusive(true);
    }

    // The infill controls are built but never shown in this dialog, and SaveSettingValue does not
    // read them.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             groupBox_infill, label_infill_density, doubleSpinBox_infill_density,
             label_infill_pattern, comboBox_infill_pattern}) {
        hidden->hide();
    }
}

// Example: a count of 2 gives the rows Cartridge(1) and Cartridge(2), with the word translated, in
// both the support and the raft combos.
void ProfileSettingEasymodeDlg::resetCartridgeUI(int cartridgeCount) {
    QStringList items;
    for (int k = 1; k <= cartridgeCount; ++k) {
        items << tr("Cartridge") + QStringLiteral("(%1)").arg(k);
    }
    comboBox_support_cartridge_index->clear();
    comboBox_raft_cartridge_index->clear();
    comboBox_support_cartridge_index->addItems(items);
    comboBox_raft_cartridge_index->addItems(items);
}

// Materials come from the machine profile's availableMaterialList without its ETC entry; the
// second combo is refilled only for exactly two cartridges.
void ProfileSettingEasymodeDlg::resetMaterialUI(int cartridgeCount) {
    QStringList materials = currentMachineProfile.availableMaterialList;
    materials.removeOne(QStringLiteral("ETC"));
    comboBox_material_cartridge_1->clear();
    comboBox_material_cartridge_1->addItems(materials);
    if (cartridgeCount == 2) {
        comboBox_material_cartridge_2->clear();
        comboBox_material_cartridge_2->addItems(materials);
    }
}

// Clearing the material combo leaves its text empty.
void ProfileSettingEasymodeDlg::disableSecondCartridge() {
    comboBox_material_cartridge_2->clear();
    comboBox_material_cartridge_2->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{
             label_material_cartridge_2, label_wipetower_enable, comboBox_raft_cartridge_index,
             comboBox_support_cartridge_index}) {
        control->setEnabled(false);
    }
    checkBox_wipetower_enable->setEnabled(false);
    // Unchecking here also keeps wipe_tower_enabled false on the next save, since SaveSettingValue
    // writes the check box's state.
    checkBox_wipetower_enable->setChecked(false);
}

// connectApplyButtonSignals hooks this dialog's controls to SetEnabledApplyButton, and radio
// buttons get their own clicked connection here.
void ProfileSettingEasymodeDlg::connectChangeSignals() {
    connectApplyButtonSignals(this, &ProfileSettingEasymodeDlg::SetEnabledApplyButton);
    for (QRadioButton* button : findChildren<QRadioButton*>()) {
        connect(button, &QRadioButton::clicked, this,
                &ProfileSettingEasymodeDlg::SetEnabledApplyButton);
    }
}

// Reads the host's cartridge profiles and its common profile; nothing is written back until
// SaveSettingValue.
void ProfileSettingEasymodeDlg::setUIValue() {
    const std::vector<SliceProfile>& profiles = mainWindow->hostProfileList();
    const SliceProfileForCommon& common = mainWindow->hostCommonProfile();
    // The material name must match exactly, case included; an unknown material leaves the combo on
    // its current row, the first after resetMaterialUI.
    auto selectMaterial = [](QComboBox* combo, const QString& material) {
        const int index = combo->findText(material, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) combo->setCurrentIndex(index);
    };
    if (!profiles.empty())
        selectMaterial(comboBox_material_cartridge_1, profiles[0].filament_material);
    if (profiles.size() >= 2)
        selectMaterial(comboBox_material_cartridge_2, profiles[1].filament_material);

    // Stored values become row indices directly.
    comboBox_support->setCurrentIndex(common.support_placement.value);
    comboBox_support_type->setCurrentIndex(common.support_pattern.value);

    // The modes are checked in the same order as in setUI: colored layer first, then replication.
    if (mainWindow->coloredLayerOn()) {
        comboBox_support_cartridge_index->setCurrentIndex(0);
        checkBox_wipetower_enable->setChecked(false);
    } else if (mainWindow->replicationPrintChecked()) {
        comboBox_raft_cartridge_index->setCurrentIndex(0);
        comboBox_support_cartridge_index->setCurrentIndex(0);
        checkBox_wipetower_enable->setChecked(false);
    } else {
        // In normal mode every choice comes from the common profile, and the tower is checked only
        // when the machine has at least two extruders and the profile enables it.
        comboBox_raft_cartridge_index->setCurrentIndex(common.adhesion_cartridge_index.value);
        comboBox_support_cartridge_index->setCurrentIndex(common.support_cartridge_index.value);
        checkBox_wipetower_enable->setChecked(wipeTowerPossible() && common.wipe_tower_enabled);
        // Example: outer 0 shows inner 1, and outer 1 shows inner 0.
        const int outer = common.wipetower_outer_cartridge_index.value;
        comboBox_wipetower_outer_cartridge_index->setCurrentIndex(outer);
        // The inner part always uses the other cartridge; the stored inner index is not shown.
        comboBox_wipetower_inner_cartridge_index->setCurrentIndex(std::abs(outer - 1));
    }
    // Runs the toggled slot by hand so the tower combos' enabled state matches the check box,
    // since that slot is connected only after this call.
    checkBox_wipetower_enable_toggled(checkBox_wipetower_enable->isChecked());

    // The adhesion cartridge is the raft's: skirt and brim print with the cartridge that
    // prints first. The chooser is offered for a raft only, as on the advanced page; without
    // it the bed-adhesion group holds nothing.
    const bool raft = common.platform_adhesion.value == 3;
    // Example: platform_adhesion 3 shows the raft chooser and its group; any other value hides the
    // whole bed-adhesion group.
    label_raft_cartridge_index->setVisible(raft);
    comboBox_raft_cartridge_index->setVisible(raft);
    if (auto* group = findChild<QGroupBox*>(QStringLiteral("groupBox_bedAdhesion")))
        group->setVisible(raft);
}

// True from two extruders on; the check box is set from stored or preset values only when this
// holds.
bool ProfileSettingEasymodeDlg::wipeTowerPossible() const {
    return currentMachineProfile.extruder_count.value >= 2;
}

// Any edit marks the dialog changed; SaveSettingValue hands the flag to the host and clears it.
void ProfileSettingEasymodeDlg::SetEnabledApplyButton() {
    settingsChanged = true;
    buttonApply->setEnabled(true);
}

// Keeps the previous quality when the sender carries no quality word.
void ProfileSettingEasymodeDlg::radioButtonChanged() {
    const QString quality = sender() ? sender()->property(kEasyProperty).toString() : QString();
    if (!quality.isEmpty()) selectedQuality = quality;
}

// Keeps the two tower combos on different cartridges. Example: outer set to 1 sets inner to 0;
// inner's own signal then asks for outer abs(0-1) = 1, which it already is, so no further signal
// follows and the pair settles.
void ProfileSettingEasymodeDlg::comboBox_wipeToewer_cartridgeIndex_currentIndexChanged(int index) {
    QComboBox* other = sender() == comboBox_wipetower_outer_cartridge_index
                           ? comboBox_wipetower_inner_cartridge_index
                           : comboBox_wipetower_outer_cartridge_index;
    other->setCurrentIndex(std::abs(index - 1));
}

// The tower's cartridge choosers are usable only while the tower is enabled; the check box's own
// label is left as it is.
void ProfileSettingEasymodeDlg::checkBox_wipetower_enable_toggled(bool on) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             label_wipetower_outer_cartridge_index, comboBox_wipetower_outer_cartridge_index,
             label_wipetower_inner_cartridge_index, comboBox_wipetower_inner_cartridge_index}) {
        control->setEnabled(on);
    }
}

// Loads the preset for selectedQuality and the given material and returns its common values; when
// the file cannot be loaded, the adjustments found so far are still told and a default-constructed
// record comes back.
SliceProfileForCommon ProfileSettingEasymodeDlg::presetCommonValues(const QString& material) {
    SliceProfileForCommon values;
    const QString path = presetPath(selectedQuality, material);
    // The preset is a file like any other: its choices reach the combo boxes only as values
    // the program takes. It is read whole, so that what is held and told is what the file
    // holds, not the blanks of a partly filled record.
    SliceProfile preset;
    AdjustedSettings adjusted;
    const bool loaded = ProfileManager().loadHeldFile(preset, path, false, &adjusted);
    AdjustedSettingsNotice::tell(this, adjusted);
    if (!loaded) return values;
    // The material is set from the combo text, so the record names it even if the file does not.
    preset.filament_material = material;
    values.takeFrom(preset);
    return values;
}

// -1 comes from a cleared combo and is ignored.
void ProfileSettingEasymodeDlg::setMaterialIndex_cart(int index) {
    if (index == -1) return;
    const int supportCartridge = comboBox_support_cartridge_index->currentIndex();
    // Example: with support on cartridge 2 (index 1), a change to cartridge 2's material loads its
    // preset, while a change to cartridge 1's material does nothing here.
    const bool supportMaterial =
        (sender() == comboBox_material_cartridge_1 && supportCartridge == 0) ||
        (sender() == comboBox_material_cartridge_2 && supportCartridge == 1);
    if (!supportMaterial) return;
    const SliceProfileForCommon values =
        presetCommonValues(static_cast<QComboBox*>(sender())->currentText());
    // Placement, pattern and the tower follow the preset, while the cartridge choices stay as they
    // are.
    comboBox_support->setCurrentIndex(values.support_placement.value);
    comboBox_support_type->setCurrentIndex(values.support_pattern.value);
    // On one-extruder machines the tower stays off.
    if (wipeTowerPossible()) checkBox_wipetower_enable->setChecked(values.wipe_tower_enabled);
}

// Runs when the support cartridge changes: the preset for that cartridge's current material sets
// the support pattern and the tower, but not the placement.
void ProfileSettingEasymodeDlg::setSupportIndex(int supportIndex) {
    if (supportIndex == -1) return;
    QString material;
    // Row 0 is cartridge 1 and row 1 is cartridge 2; any other row leaves the material empty.
    if (supportIndex == 0) material = comboBox_material_cartridge_1->currentText();
    if (supportIndex == 1) material = comboBox_material_cartridge_2->currentText();
    const SliceProfileForCommon values = presetCommonValues(material);
    comboBox_support_type->setCurrentIndex(values.support_pattern.value);
    if (wipeTowerPossible()) checkBox_wipetower_enable->setChecked(values.wipe_tower_enabled);
}

// Apply and OK both end here; the cartridge profiles and the common profile are the host's own,
// changed through references.
void ProfileSettingEasymodeDlg::SaveSettingValue() {
    std::vector<SliceProfile>& profiles = mainWindow->hostProfileList();
    SliceProfileForCommon& common = mainWindow->hostCommonProfile();
    const QString materials[] = {comboBox_material_cartridge_1->currentText(),
                                 comboBox_material_cartridge_2->currentText()};

    // Example: a host with three cartridge profiles but a count of 2 updates only the first two.
    const int cartridges =
        std::min(ProfileManager::cartridgeCount(), static_cast<int>(profiles.size()));
    AdjustedSettings adjusted;
    for (int i = 0; i < cartridges; ++i) {
        SliceProfile& profile = profiles[static_cast<size_t>(i)];
        // A third or later cartridge has no material combo: it keeps its own material.
        const QString material = i < 2 ? materials[i] : profile.filament_material;
        // Loaded into a spare record, so that a preset that cannot be read leaves the
        // cartridge's profile as it was.
        SliceProfile preset;
        // Every cartridge is loaded with the same selectedQuality.
        const QString path = presetPath(selectedQuality, material);
        // Adjustments from all cartridges collect in one record and are told once after the loop.
        if (ProfileManager().loadHeldFile(preset, path, false, &adjusted)) {
            profile = preset;
        } else {
            // One message for each cartridge whose preset fails, and that cartridge keeps its
            // profile.
            commonDialog(this, tr("msg_profileFailed"), 2, true, false, false, false, false, false);
        }
    }

    AdjustedSettingsNotice::tell(this, adjusted);

    const int adhesionCartridge = comboBox_raft_cartridge_index->currentIndex();
    const int placement = comboBox_support->currentIndex();
    const int supportCartridge = comboBox_support_cartridge_index->currentIndex();
    // A copy taken before rebuildCommonProfile changes common in place, so the used-extruder list
    // reflects the state before the rebuild.
    const SliceProfileForCommon before = common;
    const QVector<int> used = mainWindow->getUsedExtruderList(before);
    // Rebuilt from the new cartridge profiles, with the adhesion cartridge, support placement and
    // support cartridge as the controls show them.
    ProfileManager::rebuildCommonProfile(profiles, common, -1, adhesionCartridge, placement,
                                         supportCartridge, used);
    // Written after the rebuild, so the dialog's pattern and tower choices replace whatever the
    // rebuild set.
    common.support_pattern.value = comboBox_support_type->currentIndex();
    common.wipe_tower_enabled = checkBox_wipetower_enable->isChecked();
    common.wipetower_outer_cartridge_index.value =
        comboBox_wipetower_outer_cartridge_index->currentIndex();
    common.wipetower_inner_cartridge_index.value =
        comboBox_wipetower_inner_cartridge_index->currentIndex();

    mainWindow->setHostEasyQuality(selectedQuality);
    // Stored under EasyProp, the same word as the buttons' property name.
    mainWindow->hostWriteSetting(QStringLiteral("EasyProp"), selectedQuality);
    // Passes whether anything changed since the last Apply, before the flag is reset below.
    mainWindow->refreshAfterProfileChange(settingsChanged);

    settingsChanged = false;
    buttonApply->setEnabled(false);
}

// OK stores as Apply does, then closes, after which the dialog deletes itself.
void ProfileSettingEasymodeDlg::accept() {
    SaveSettingValue();
    close();
}

void ProfileSettingEasymodeDlg::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void ProfileSettingEasymodeDlg::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

// Centred over the parent each time it is shown.
void ProfileSettingEasymodeDlg::showEvent(QShowEvent*) { centerOnParent(this); }
