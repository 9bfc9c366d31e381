/*
 * Runs the advanced profile dialog: a row per cartridge on the left, one page for the chosen
 * cartridge's profile and a page of shared settings below. The constructor copies the host's
 * profile list and common profile into working copies and reads each cartridge's stored
 * ("original") profile, which the pages compare against. Moving between rows saves the page into
 * the row it leaves before showing the new one. OK and Apply check the wipe-tower sizes, then hand
 * the working copies, with the marks of what the user set, to the host. Cancel or the close button
 * only close, which deletes the dialog and its working copies.
 */
#include "settingsui/dialogs/profile_setting_multi_dlg.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <cstdio>

#include "base/utilities.h"
#include "profiles/app_globals.h"
#include "profiles/cartridge_status.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_manager.h"
#include "settingsui/dialogs/adjusted_settings_notice.h"
#include "settingsui/dialogs/custom_profile_editor.h"
#include "settingsui/pages/profile_setting_widget.h"
#include "settingsui/pages/profile_setting_widget_common.h"
#include "settingsui/pages/user_edit_watch.h"
#include "settingsui/profile_dialog_host.h"
#include "ui_profile_setting_widget.h"
#include "widgets/common_dialog.h"

namespace {

// Row highlight colours, also used for the page's tab border; cartridgeColor wraps any index onto
// them.
const QColor kCartridgeColors[] = {QColor(255, 148, 53), QColor(53, 158, 255), QColor(255, 0, 126),
                                   QColor(3, 156, 140)};

// The "#frame" selector only matches because the body frame is given the object name "frame" in
// buildForm.
const char kFrameStyle[] =
    "#frame{background-color: rgb(224,224,224);\nborder-width: 1px;\nborder-color: rgb(0, 0, "
    "0);}\n\nQPushButton:hover \n{ \nbackground-color: grey;\n}\n\nQPushButton:disabled\n{\n"
    "background-color: rgb(160,160,160);\ncolor: rgb(200, 200, 200);\nborder-radius: 5px;\n}\n\n"
    "QPushButton\n{ \nbackground-color: rgb(100,100,100);\ncolor: rgb(255, 255, 255);\n"
    "border-radius: 5px;\n}\n\nQPushButton:pressed \n{\nbackground-color: rgb(85,85,85);\n"
    "color: rgb(200, 200, 200);\nborder-style: inset;\nborder-color: rgb(70,70,70);\n"
    "border-width: 1px\n}";

// A point size of 0 or less keeps the font's default size.
QFont arialFont(int points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    if (points > 0) font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QPushButton* dialogButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(90, 28);
    button->setFont(arialFont(10, true));
    return button;
}

}  // namespace

// The parent must implement ProfileDialogHost; otherwise the cast gives null, which only the
// debug-build assert catches.
ProfileSettingMultiDlg::ProfileSettingMultiDlg(QWidget* parent)
    : QDialog(parent), mainWindow(dynamic_cast<ProfileDialogHost*>(parent)) {
    Q_ASSERT(mainWindow);
    buildForm();
    // Needs the two pages, so it must come after buildForm.
    userEdits = new UserEditWatch(widget, widget_common, this);
    makeFrameless(this);
    setWindowFlag(Qt::SubWindow);
    setAttribute(Qt::WA_DeleteOnClose);

    fillCartridgeList();

    connect(listWidget_cartridge_list, &QListWidget::currentRowChanged, this,
            &ProfileSettingMultiDlg::listWidget_cartridge_list_currentRowChanged);
    connect(pushButton_ok, &QPushButton::clicked, this, &ProfileSettingMultiDlg::accept);
    connect(pushButton_cancel, &QPushButton::clicked, this, &ProfileSettingMultiDlg::cancel);
    connect(pushButton_apply, &QPushButton::clicked, this, &ProfileSettingMultiDlg::apply);
    connect(widget_common, &ProfileSettingWidgetCommon::raftValueChanged, widget,
            &ProfileSettingWidget::setRaftValue);
    connect(widget_common, &ProfileSettingWidgetCommon::commonValueChanged, widget,
            &ProfileSettingWidget::setCommonValue);
    connect(widget, &ProfileSettingWidget::warningMessage, this,
            &ProfileSettingMultiDlg::showPageWarning);
    connect(widget_common, &ProfileSettingWidgetCommon::warningMessage, this,
            &ProfileSettingMultiDlg::showMessage);
    connect(widget, &ProfileSettingWidget::comboBox_profileNameList_change_sig, this,
            &ProfileSettingMultiDlg::comboBox_profileNameList_currentIndexChanged);
    connect(widget, &ProfileSettingWidget::comboBox_profileNameList_change_forUI, this,
            &ProfileSettingMultiDlg::comboBox_profileNameList_currentIndexChanged_forUI);
    connect(widget, &ProfileSettingWidget::pushButton_edit_clicked_sig, this,
            &ProfileSettingMultiDlg::showCustomProfileEditor);
    connect(widget, &ProfileSettingWidget::pushButton_reset_clicked_sig, widget_common,
            &ProfileSettingWidgetCommon::pushButton_reset_clicked_sig);
    // Reset shows the stored profile's values: not the user's own settings.
    connect(widget, &ProfileSettingWidget::pushButton_reset_clicked_sig, this,
            [this] { userEdits->pagesFilled(currentCartridge, UserEditWatch::Fill::Reset); });

    entries = ProfileListFile().loadProfileList(true, true);
    widget->setProfileNameList(entries);

    // These point into lists the host owns; they are read here and written back on save, so the
    // host must outlive the dialog.
    mainProfileList = &mainWindow->hostProfileList();
    mainCommonProfile = &mainWindow->hostCommonProfile();
    // Working copies the pages edit; the originals get the same size so both can be indexed by
    // cartridge, and are then filled by loadOriginalProfiles.
    profileList = std::vector<SliceProfile>(mainProfileList->size());
    originalProfileList = std::vector<SliceProfile>(mainProfileList->size());
    for (size_t i = 0; i < profileList.size(); ++i) profileList[i] = (*mainProfileList)[i];
    commonProfile = *mainCommonProfile;
    AdjustedSettings adjusted;
    loadOriginalProfiles(adjusted);
    AdjustedSettingsNotice::tell(this, adjusted);
    // The originals' common values are rebuilt from the original profiles under the working copy's
    // adhesion and support choices, so the common page compares like with like.
    ProfileManager::rebuildCommonProfile(
        originalProfileList, originalCommonProfile, commonProfile.platform_adhesion.value,
        commonProfile.adhesion_cartridge_index.value, commonProfile.support_placement.value,
        commonProfile.support_cartridge_index.value, {});

    const bool colorLayer = mainWindow->coloredLayerOn();
    if (!profileList.empty()) {
        widget->initUIValue(&profileList[static_cast<size_t>(currentCartridge)], &commonProfile,
                            colorLayer);
        widget_common->initUIValue(&profileList, &commonProfile, &originalProfileList,
                                   &originalCommonProfile, colorLayer,
                                   mainWindow->getUsedExtruderList(SliceProfileForCommon()));
        widget->setOriginalValue(originalProfileList[0]);
        widget->setCommonOriginalValue(originalCommonProfile);
        widget_common->setOriginalValue(originalCommonProfile);
    }

    // In replication mode every row after the first is disabled, so only cartridge 1 can be
    // picked.
    if (currentMachineProfile.extruder_count.value > 1 &&
        currentMachineProfile.replicationPrintMode) {
        for (int row = 1; row < listWidget_cartridge_list->count(); ++row) {
            QListWidgetItem* item = listWidget_cartridge_list->item(row);
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
    }

    // Connected only after the pages are filled, so filling them does not switch Apply on.
    connect(widget, &ProfileSettingWidget::enableApplyButton, this,
            &ProfileSettingMultiDlg::SetEnabledApplyButton);
    connect(widget_common, &ProfileSettingWidgetCommon::enableApplyButton, this,
            &ProfileSettingMultiDlg::SetEnabledApplyButton);
    widget->ui->comboBox_Material->setEnabled(false);
    // Lets eventFilter see how an edit in each wipe-tower box ends, which showPageWarning needs.
    for (QWidget* box : {static_cast<QWidget*>(widget->ui->doubleSpinBox_wipetower_base_size),
                         static_cast<QWidget*>(widget->ui->doubleSpinBox_wipetower_outer_size),
                         static_cast<QWidget*>(widget->ui->doubleSpinBox_wipetower_inner_size)})
        box->installEventFilter(this);
    enabledApplyButton = false;
    pushButton_apply->setEnabled(false);
    // Marks what the pages now show as put there by the program, not by the user.
    userEdits->pagesFilled(currentCartridge);
}

ProfileSettingMultiDlg::~ProfileSettingMultiDlg() = default;

// Works for negative indexes too: with 4 colours, cartridge -1 gives ((-1 % 4) + 4) % 4 = 3, the
// last colour, and cartridge 5 gives 1.
QColor ProfileSettingMultiDlg::cartridgeColor(int cartridge) {
    const int count = static_cast<int>(sizeof(kCartridgeColors) / sizeof(kCartridgeColors[0]));
    return kCartridgeColors[((cartridge % count) + count) % count];
}

void ProfileSettingMultiDlg::buildForm() {
    setObjectName(QStringLiteral("ProfileSettingMultiDlg"));
    // Only a starting size: the fixed-size constraint set in fillCartridgeList then sizes the
    // dialog from its layout.
    resize(896, 569);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setModal(true);
    setStyleSheet(QStringLiteral("QPushButton { padding-right: 10px;  padding-left: 10px; }"));
    setWindowTitle(tr("Advanced Mode"));

    auto* verticalLayout_3 = new QVBoxLayout(this);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);

    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("header"));
    header->setMinimumHeight(28);
    header->setFont(arialFont(9, false));
    header->setStyleSheet(QStringLiteral("QFrame{background-color: rgb(60, 60, 60);}"));
    header->setFrameShape(QFrame::Box);
    header->setFrameShadow(QFrame::Plain);
    header->setLineWidth(0);
    auto* horizontalLayout_4 = new QHBoxLayout(header);
    horizontalLayout_4->setSpacing(0);
    horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
    auto* label_69 = new QLabel(tr("Advance Mode"), header);
    label_69->setObjectName(QStringLiteral("label_69"));
    label_69->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label_69->setMinimumHeight(30);
    QFont titleFont(QStringLiteral("굴림"), 10);
    titleFont.setBold(true);
    label_69->setFont(titleFont);
    label_69->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    label_69->setIndent(4);
    label_69->setWordWrap(false);
    auto* closeButton = new QPushButton(header);
    closeButton->setObjectName(QStringLiteral("pushButton"));
    closeButton->setMaximumSize(30, 30);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setFlat(true);
    closeButton->setAutoDefault(false);
    closeButton->setIcon(QIcon(QStringLiteral(":/tavinP/Resources/cancel_white.png")));
    closeButton->setIconSize(QSize(12, 12));
    horizontalLayout_4->addWidget(label_69);
    horizontalLayout_4->addWidget(closeButton);
    // With WA_DeleteOnClose this discards the working copies, just as Cancel does.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    verticalLayout_3->addWidget(header);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    frame->setStyleSheet(QString::fromLatin1(kFrameStyle));
    auto* verticalLayout_2 = new QVBoxLayout(frame);

    auto* frame_upper = new QFrame(frame);
    frame_upper->setObjectName(QStringLiteral("frame_upper"));
    frame_upper->setFont(arialFont(0, true));
    auto* horizontalLayout_15 = new QHBoxLayout(frame_upper);
    horizontalLayout_15->setContentsMargins(0, 0, 0, 0);

    frame_left = new QFrame(frame_upper);
    frame_left->setObjectName(QStringLiteral("frame_left"));
    // Fixed at 120 here; fillCartridgeList raises the maximum when the row labels need more room.
    frame_left->setMinimumWidth(120);
    frame_left->setMaximumWidth(120);
    frame_left->setFrameShape(QFrame::Box);
    frame_left->setFrameShadow(QFrame::Sunken);
    auto* verticalLayout_4 = new QVBoxLayout(frame_left);
    auto* label_6 = new QLabel(tr("Cartridge List"), frame_left);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_6->setFont(arialFont(0, true));
    listWidget_cartridge_list = new QListWidget(frame_left);
    listWidget_cartridge_list->setObjectName(QStringLiteral("listWidget_cartridge_list"));
    listWidget_cartridge_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    listWidget_cartridge_list->setBatchSize(100);
    listWidget_cartridge_list->setWordWrap(true);
    verticalLayout_4->addWidget(label_6);
    verticalLayout_4->addWidget(listWidget_cartridge_list);

    auto* frame_upper_right = new QFrame(frame_upper);
    frame_upper_right->setObjectName(QStringLiteral("frame_upper_right"));
    frame_upper_right->setFrameShape(QFrame::NoFrame);
    frame_upper_right->setLineWidth(0);
    auto* verticalLayout_5 = new QVBoxLayout(frame_upper_right);
    verticalLayout_5->setContentsMargins(0, 0, 0, 0);
    // Placeholder text; each row change sets the real title.
    label_cartridge_profile_setting = new QLabel(tr("TextLabel"), frame_upper_right);
    label_cartridge_profile_setting->setObjectName(
        QStringLiteral("label_cartridge_profile_setting"));
    QFont labelFont = arialFont(12, true);
    labelFont.setItalic(true);
    labelFont.setUnderline(true);
    label_cartridge_profile_setting->setFont(labelFont);
    widget = new ProfileSettingWidget(frame_upper_right);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout_5->addWidget(label_cartridge_profile_setting);
    verticalLayout_5->addWidget(widget);
    horizontalLayout_15->addWidget(frame_left);
    horizontalLayout_15->addWidget(frame_upper_right);

    widget_common = new ProfileSettingWidgetCommon(frame);
    widget_common->setObjectName(QStringLiteral("widget_common"));
    widget_common->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding));
    pushButton_ok = dialogButton(frame, "pushButton_ok");
    pushButton_ok->setText(tr("OK"));
    // Enter in a value field of either page confirms as OK does, whichever button the focus
    // chain would offer first.
    pushButton_ok->setDefault(true);
    pushButton_cancel = dialogButton(frame, "pushButton_cancel");
    pushButton_cancel->setText(tr("Cancel"));
    pushButton_apply = dialogButton(frame, "pushButton_apply");
    pushButton_apply->setText(tr("Apply"));
    horizontalLayout->addWidget(pushButton_ok);
    horizontalLayout->addWidget(pushButton_cancel);
    horizontalLayout->addWidget(pushButton_apply);

    verticalLayout_2->addWidget(frame_upper);
    verticalLayout_2->addWidget(widget_common);
    verticalLayout_2->addLayout(horizontalLayout);
    verticalLayout_3->addWidget(frame);

    setTabOrder(listWidget_cartridge_list, pushButton_ok);
    setTabOrder(pushButton_ok, pushButton_cancel);
    setTabOrder(pushButton_cancel, pushButton_apply);
}

// One row per cartridge, labelled from 1. The column is widened to the list's widest label plus
// 50: a hint of 80 gives 130, over the 120 maximum, so the maximum becomes 130. The fixed-size
// constraint then stops the user resizing the dialog.
void ProfileSettingMultiDlg::fillCartridgeList() {
    listWidget_cartridge_list->clear();
    const int count = CartridgeStatus::getCartridgeCount();
    for (int i = 0; i < count; ++i) {
        listWidget_cartridge_list->addItem(tr("Cartridge") + QStringLiteral("(%1)").arg(i + 1));
    }
    const int needed = listWidget_cartridge_list->sizeHintForColumn(0) + 50;
    if (needed > frame_left->maximumWidth()) frame_left->setMaximumWidth(needed);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Custom entries are read from the recent-profile folder, shipped ones from the model folder.
QString ProfileSettingMultiDlg::entryFolder(const ProfileListEntry& entry) const {
    return entry.isCustom ? appGlobals.recentProfileFolder : appGlobals.modelProfileFolder;
}

// A list entry whose file location leaves its folder counts as a missing file.
static bool loadEntryFile(SliceProfile& profile, const QString& folder, const QString& name,
                          AdjustedSettings& adjusted) {
    if (!staysInFolder(name)) {
        profile.setDefaults();
        return false;
    }
    // A custom profile is a file the user may have changed by hand: its values are held to the
    // program's limits, whatever limits it carries. A shipped one must read whole.
    return ProfileManager().loadHeldFile(profile, QDir(folder).filePath(name), false, &adjusted);
}

// The first list entry named like the working profile gives the original, and later duplicates are
// never looked at. Without such an entry the shipped file named after the material is tried, e.g.
// "profile_setting_value_" + "<material>" + ".ini". If it reads, the working profile takes that
// file's name; if not, the host's profile for the cartridge stands in as the original.
void ProfileSettingMultiDlg::loadOriginalProfile(int cartridge, AdjustedSettings& adjusted) {
    const size_t i = static_cast<size_t>(cartridge);
    SliceProfile& working = profileList[i];
    SliceProfile& original = originalProfileList[i];
    for (const ProfileListEntry& entry : entries) {
        if (entry.name != working.profile_name) continue;
        loadEntryFile(original, entryFolder(entry), entry.fileLocation, adjusted);
        return;
    }
    const QString material = materialDisplayName(working.filament_material);
    if (loadEntryFile(original, appGlobals.modelProfileFolder,
                      QStringLiteral("profile_setting_value_") + material + QStringLiteral(".ini"),
                      adjusted)) {
        working.profile_name = original.profile_name;
    } else {
        // The host's list and the working list have the same size, so index i is valid in both.
        original = (*mainProfileList)[i];
    }
}

void ProfileSettingMultiDlg::loadOriginalProfiles(AdjustedSettings& adjusted) {
    for (int i = 0; i < static_cast<int>(profileList.size()); ++i) loadOriginalProfile(i, adjusted);
}

void ProfileSettingMultiDlg::listWidget_cartridge_list_currentRowChanged(int row) {
    // Returns for -1, which the list reports when it has no current row, and for rows beyond the
    // profile list, since the cartridge count may exceed the number of profiles.
    if (row < 0 || row >= static_cast<int>(profileList.size())) return;
    std::printf("index2: %d\n", row);
    std::fflush(stdout);

    currentCartridge = row;
    QFont chosen(QStringLiteral("arial"), 9);
    chosen.setBold(true);
    chosen.setUnderline(true);
    QListWidgetItem* item = listWidget_cartridge_list->item(row);
    const QColor color = cartridgeColor(row);
    item->setBackground(color);
    item->setFont(chosen);
    label_cartridge_profile_setting->setText(tr("Cartridge") + QStringLiteral(" ") +
                                             QString::number(row + 1) + QStringLiteral(" : ") +
                                             tr("Profile Settings"));
    widget->setTabBorderColor(
        QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue()));
    // Clicking the row already shown only refreshes its highlight; the page keeps its values.
    if (previousCartridge == row) return;

    // A negative previousCartridge means no row has been shown yet. Otherwise the page is read
    // into the row it leaves before the new row's values overwrite the page, or those edits would
    // be lost.
    if (previousCartridge >= 0) {
        QListWidgetItem* previous = listWidget_cartridge_list->item(previousCartridge);
        previous->setBackground(QColor(255, 255, 255));
        previous->setFont(QFont(QStringLiteral("arial"), 9));
        widget->getUIValue(&profileList[static_cast<size_t>(previousCartridge)]);
    }
    widget->setOriginalValue(originalProfileList[static_cast<size_t>(row)]);
    widget->setCommonOriginalValue(originalCommonProfile);
    updateCartridgeUIvalue(&profileList, row);
    previousCartridge = row;
    // The page now holds values the program put there.
    userEdits->pagesFilled(row);
}

void ProfileSettingMultiDlg::updateCartridgeUIvalue(std::vector<SliceProfile>* profiles,
                                                    int cartridge) {
    widget->setUIValue(profiles->at(static_cast<size_t>(cartridge)));
}

void ProfileSettingMultiDlg::comboBox_profileNameList_currentIndexChanged(int idx) {
    // -1 comes when the combo loses its selection; the last index seen by the forUI slot is used
    // then.
    if (idx == -1) idx = selectedProfileIndex;
    if (idx < 0 || idx >= entries.size()) return;
    const ProfileListEntry& entry = entries[idx];
    SliceProfile& working = profileList[static_cast<size_t>(currentCartridge)];

    // A profile that cannot be read must not replace the user's values with built-in defaults:
    // the working profile stays, the user is told and the combo shows its name again.
    SliceProfile loaded;
    AdjustedSettings adjusted;
    if (!loadEntryFile(loaded, entryFolder(entry), entry.fileLocation, adjusted)) {
        showMessage(tr("msgErrorCannotFindProfile"));
        // A damaged shipped file is named with what is wrong with it.
        AdjustedSettingsNotice::tell(this, adjusted);
        // Keep the edits shown on the page; only the name goes back.
        const QString name = working.profile_name;
        widget->getUIValue(&working);
        working.profile_name = name;
        widget->setUIValue(working);
        return;
    }
    working = loaded;
    // The list names the profile, whatever name its file carries (a copy keeps the name of
    // the profile it was copied from until it is saved).
    working.profile_name = entry.name;
    // The working profile's name changed, so every cartridge's original is read again, and the
    // pages compare against the picked profile.
    loadOriginalProfiles(adjusted);
    AdjustedSettingsNotice::tell(this, adjusted);

    // The common page follows the picked profile's adhesion and support choices before its values
    // are refreshed from them.
    widget_common->setAdhesionType(working.platform_adhesion.value);
    widget_common->setSupportPlacement(working.support_placement.value);
    widget_common->updateAdhesionValue(currentCartridge);
    widget_common->updateSupportValue(currentCartridge);
    widget_common->updateSharedValue();

    widget->setUIValue(working);
    widget->setCommonUIValue(commonProfile);
    widget->setOriginalValue(originalProfileList[static_cast<size_t>(currentCartridge)]);
    widget->setCommonOriginalValue(originalCommonProfile);
    userEdits->pagesFilled(currentCartridge, UserEditWatch::Fill::Picked);
}

// Remembers the selection for the slot that loads it. Edit shows only for custom entries and Reset
// for any valid entry; both are hidden when nothing valid is selected.
void ProfileSettingMultiDlg::comboBox_profileNameList_currentIndexChanged_forUI(int idx) {
    selectedProfileIndex = idx;
    if (idx >= 0 && idx < entries.size()) {
        widget->ui->pushButton_edit->setVisible(entries[idx].isCustom);
        widget->ui->pushButton_reset->setVisible(true);
    } else {
        widget->ui->pushButton_edit->setVisible(false);
        widget->ui->pushButton_reset->setVisible(false);
    }
}

// The order counts: both pages are read into the working copies first, and only then taken over
// into the host's records.
void ProfileSettingMultiDlg::SaveSettingValue() {
    widget->getUIValue(&profileList[static_cast<size_t>(currentCartridge)]);
    widget_common->storeCommonUIValue();
    widget->storeCommonUIValue();
    widget_common->storeCartridgeUIValue();

    // What the user typed, stepped, chose or clicked on the pages is the user's own, a value
    // equal to a stand-in included; what the program put there (a profile picked by name,
    // Reset) keeps its marks, whatever the window's records held before.
    ProfileManager::takeOverSettings(profileList, commonProfile, *mainProfileList,
                                     *mainCommonProfile, userEdits->setByUser());
    // Cleared after the takeover so the next save starts with no user marks.
    userEdits->forget();
    ProfileManager(mainProfileList, mainCommonProfile, &mainWindow->hostEngineSettings())
        .applyToConfigs();
    // Gets the Apply state as it was before it is cleared below.
    mainWindow->refreshAfterProfileChange(enabledApplyButton);

    enabledApplyButton = false;
    pushButton_apply->setEnabled(false);
}

// When the check fails without a page warning, OK and Apply do nothing and show no message.
bool ProfileSettingMultiDlg::wipeTowerSizeAccepted() {
    if (widget->checkWipeTowerSize()) return true;
    // The page has translated its warning already.
    if (widget->wipeTowerWarning) showMessage(widget->wipeTowerWarningText);
    return false;
}

// A refused size leaves the dialog open with the working copies unchanged; otherwise
// QDialog::accept then close, which deletes the dialog.
void ProfileSettingMultiDlg::accept() {
    if (!wipeTowerSizeAccepted()) return;
    SaveSettingValue();
    QDialog::accept();
    close();
}

void ProfileSettingMultiDlg::apply() {
    if (!wipeTowerSizeAccepted()) return;
    SaveSettingValue();
}

void ProfileSettingMultiDlg::cancel() { close(); }

// The flag is what SaveSettingValue passes on to the host.
void ProfileSettingMultiDlg::SetEnabledApplyButton(bool enabled) {
    enabledApplyButton = enabled;
    pushButton_apply->setEnabled(enabled);
}

void ProfileSettingMultiDlg::showMessage(const QString& pMessage) {
    commonDialog(this, pMessage, 2, true, false, false, false, false, false);
}

void ProfileSettingMultiDlg::showPageWarning(const QString& text) {
    // A wipe-tower size box checks its sizes when its edit ends, and OK and Apply check the
    // same sizes again. When the edit ends because one of them is being pressed, the button's
    // warning is the one that counts: one edit gives one message. Pressing OK or Apply with the
    // mouse takes the focus from the box; Return or Enter in the box ends the edit while the
    // box keeps the focus, and then goes on to OK, the default button.
    const bool wipeTowerWarning = widget->wipeTowerWarning && text == widget->wipeTowerWarningText;
    const QWidget* focus = focusWidget();
    // The box last lost focus to a mouse click, and the focus now sits on OK or Apply.
    const bool pressedAway = wipeTowerBoxLeftBy == Qt::MouseFocusReason &&
                             (focus == pushButton_ok || focus == pushButton_apply);
    // wipeTowerBoxEntered is the box in which Return or Enter was last pressed; it must still have
    // the focus, and OK must be able to take the key.
    const bool enterGoesToOk = wipeTowerBoxEntered && focus == wipeTowerBoxEntered &&
                               pushButton_ok->isDefault() && pushButton_ok->isEnabled() &&
                               pushButton_ok->isVisible();
    if (wipeTowerWarning && (pressedAway || enterGoesToOk)) return;
    showMessage(text);
}

// Installed only on the three wipe-tower boxes. A focus loss records its reason and clears the
// Return mark; any key other than Return or Enter clears it too. Events are always passed on, so
// the boxes still handle them.
bool ProfileSettingMultiDlg::eventFilter(QObject* watched, QEvent* event) {
    // Runs before the box's own handling, which emits editingFinished on leaving the box and
    // on Return or Enter.
    if (event->type() == QEvent::FocusOut) {
        wipeTowerBoxLeftBy = static_cast<QFocusEvent*>(event)->reason();
        wipeTowerBoxEntered = nullptr;
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        wipeTowerBoxEntered = key == Qt::Key_Return || key == Qt::Key_Enter ? watched : nullptr;
    }
    return QDialog::eventFilter(watched, event);
}

// Needs a valid selection. The page is read into the working profile first, so the editor starts
// from the user's current values. The editor has no parent and is not modal; it works on pointers
// into this dialog's records and reports back through the two connected slots.
void ProfileSettingMultiDlg::showCustomProfileEditor() {
    if (selectedProfileIndex < 0 || selectedProfileIndex >= entries.size()) return;
    SliceProfile& working = profileList[static_cast<size_t>(currentCartridge)];
    widget->getUIValue(&working);
    widget_common->storeCommonUIValue();
    widget->storeCommonUIValue();

    const ProfileListEntry& entry = entries[selectedProfileIndex];
    auto* editor = new CustomProfileEditor(nullptr);
    editor->loadFromRecords(entry.fileLocation, entry.name, &working, &commonProfile,
                            &originalProfileList[static_cast<size_t>(currentCartridge)],
                            &originalCommonProfile);
    connect(editor, &CustomProfileEditor::edit_finished_sig, this,
            &ProfileSettingMultiDlg::resetOriginalValue);
    connect(editor, &CustomProfileEditor::edit_ok_sig, this, &ProfileSettingMultiDlg::resetUIValue);
    editor->show();
}

// The editor's profile becomes the current cartridge's original; the common argument is not used.
// The common originals are then rebuilt from the working adhesion and support choices and handed
// to both pages.
void ProfileSettingMultiDlg::resetOriginalValue(SliceProfile* sliceProfile,
                                                SliceProfileForCommon*) {
    SliceProfile& original = originalProfileList[static_cast<size_t>(currentCartridge)];
    original = *sliceProfile;
    widget_common->updateAdhesionOriginalValue(commonProfile.platform_adhesion.value,
                                               commonProfile.adhesion_cartridge_index.value);
    widget_common->updateSupportOriginalValue(commonProfile.support_placement.value,
                                              commonProfile.support_cartridge_index.value);
    widget_common->updateSharedOriginalValue();
    widget->setOriginalValue(original);
    widget->setCommonOriginalValue(originalCommonProfile);
    widget_common->setOriginalValue(originalCommonProfile);
}

void ProfileSettingMultiDlg::resetUIValue(SliceProfile* sliceProfile,
                                          SliceProfileForCommon* sliceProfileCommon) {
    const size_t i = static_cast<size_t>(currentCartridge);
    // The editor wrote its values into the working record and took what the user set there as
    // the user's own.
    if (i < mainProfileList->size()) (*mainProfileList)[i] = *sliceProfile;
    const SliceProfile& working = profileList[i];
    widget_common->setAdhesionType(working.platform_adhesion.value);
    widget_common->setSupportPlacement(working.support_placement.value);
    widget_common->updateAdhesionUIValue(commonProfile.platform_adhesion.value,
                                         commonProfile.adhesion_cartridge_index.value);
    widget_common->updateSupportUIValue(commonProfile.support_placement.value,
                                        commonProfile.support_cartridge_index.value);
    widget_common->updateSharedUIValue();
    widget->setUIValue(*sliceProfile);
    widget->setCommonUIValue(*sliceProfileCommon);
    // Tells the watch the pages were refilled from the editor.
    userEdits->pagesFilled(currentCartridge, UserEditWatch::Fill::Refilled);
}

// The frameless window is moved by dragging anywhere on it.
void ProfileSettingMultiDlg::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void ProfileSettingMultiDlg::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

// Only the first show centres the dialog and picks row 0, so showing it again keeps its place and
// the chosen cartridge. Setting row 0 goes through currentRowChanged when the row changes, which
// highlights cartridge 1 and fills its page.
void ProfileSettingMultiDlg::showEvent(QShowEvent*) {
    if (shownBefore) return;
    shownBefore = true;
    centerOnParent(this);
    listWidget_cartridge_list->setFocus();
    listWidget_cartridge_list->setCurrentRow(0);
}
