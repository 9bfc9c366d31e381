/*
 * Builds and runs the modal editor for one custom profile. The window has a dark title strip, the
 * per-cartridge page above the common page, and OK, Cancel and Save Profile buttons. A profile
 * arrives either from its file through loadCustomProfile or from the caller's records through
 * loadFromRecords. Both paths end in fillPages, which gives the pages copies of the values, sets
 * the originals that changes are marked against, sets loaded and enables OK. saveProfile stores
 * the pages into the records, folds the shared settings into the profile, writes the file, keeps
 * the user's edits as the profile's own, clears the edit watch and emits edit_finished_sig. OK
 * then emits edit_ok_sig and closes; Save Profile instead makes the saved values the new
 * originals.
 */
#include "settingsui/dialogs/custom_profile_editor.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "profiles/app_globals.h"
#include "profiles/profile_manager.h"
#include "settingsui/dialogs/adjusted_settings_notice.h"
#include "settingsui/pages/profile_setting_widget.h"
#include "settingsui/pages/profile_setting_widget_common.h"
#include "settingsui/pages/user_edit_watch.h"
#include "ui_profile_setting_widget.h"
#include "widgets/common_dialog.h"

namespace {

// Style sheet for the light body panel: a gray background for the frame named "frame", and rounded
// dark push buttons with hover, disabled and pressed looks. It applies to every button inside the
// panel, including OK, Cancel and Save Profile.
const char kFrameStyle[] =
    "#frame{background-color: rgb(224,224,224);\nborder-width: 1px;\nborder-color: rgb(0, 0, "
    "0);}\n\nQPushButton:hover \n{ \nbackground-color: grey;\n}\n\nQPushButton:disabled\n{\n"
    "background-color: rgb(160,160,160);\ncolor: rgb(200, 200, 200);\nborder-radius: 5px;\n}\n\n"
    "QPushButton\n{ \nbackground-color: rgb(100,100,100);\ncolor: rgb(255, 255, 255);\n"
    "border-radius: 5px;\npadding-right: 10px;\npadding-left: 10px;\n}\n\nQPushButton:pressed \n"
    "{\nbackground-color: rgb(85,85,85);\ncolor: rgb(200, 200, 200);\nborder-style: inset;\n"
    "border-color: rgb(70,70,70);\nborder-width: 1px\n}";

// Makes one bottom-row button, at least 90 x 28 with bold 10-point Arial, owned by parent.
QPushButton* dialogButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(90, 28);
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    button->setFont(font);
    return button;
}

// The profile file of a list entry, or an empty text when the entry's name leaves the folder.
QString profilePath(const QString& fileLocation) {
    // Both loadCustomProfile and saveProfile treat the empty result as failure, so a rejected or
    // empty name is reported instead of being read or written. For example, "a.ini" becomes that
    // name joined to the recent-profile folder.
    if (fileLocation.isEmpty() || !staysInFolder(fileLocation)) return QString();
    return QDir(appGlobals.recentProfileFolder).filePath(fileLocation);
}

}  // namespace

// The own records exist from the start, so profile and commonProfile point at valid records even
// before anything is loaded.
CustomProfileEditor::CustomProfileEditor(QWidget* parent)
    : QDialog(parent),
      ownProfile(std::make_unique<SliceProfile>()),
      ownCommonProfile(std::make_unique<SliceProfileForCommon>()) {
    buildForm();
    makeFrameless(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // These point at the own records until loadFromRecords repoints them to the caller's; the
    // owned records then stay alive, unused, until the editor is destroyed.
    profile = ownProfile.get();
    commonProfile = ownCommonProfile.get();

    connect(pushButton_ok, &QPushButton::clicked, this,
            &CustomProfileEditor::pushButton_ok_clicked);
    connect(pushButton_saveProfile, &QPushButton::clicked, this,
            &CustomProfileEditor::pushButton_apply_clicked);
    // Changes on the common page are passed to the cartridge page so that it follows the shared
    // raft and common values.
    connect(widget_common, &ProfileSettingWidgetCommon::raftValueChanged, widget,
            &ProfileSettingWidget::setRaftValue);
    connect(widget_common, &ProfileSettingWidgetCommon::commonValueChanged, widget,
            &ProfileSettingWidget::setCommonValue);
    connect(widget, &ProfileSettingWidget::warningMessage, this, &CustomProfileEditor::showMessage);
    connect(widget_common, &ProfileSettingWidgetCommon::warningMessage, this,
            &CustomProfileEditor::showMessage);
    // Save Profile follows the pages only once a profile is loaded: without records the
    // pages' store operations must not run.
    auto enableSave = [this](bool enabled) {
        // loaded is read at each signal, so an enable request that arrives before fillPages
        // finishes leaves Save Profile disabled.
        pushButton_saveProfile->setEnabled(loaded && enabled);
    };
    connect(widget, &ProfileSettingWidget::enableApplyButton, this, enableSave);
    connect(widget_common, &ProfileSettingWidgetCommon::enableApplyButton, this, enableSave);
    // Reset on the cartridge page is forwarded as the common page's own reset signal, so both
    // pages reset together.
    connect(widget, &ProfileSettingWidget::pushButton_reset_clicked_sig, widget_common,
            &ProfileSettingWidgetCommon::pushButton_reset_clicked_sig);
    // The watch is parented to the dialog and deleted with it; it has to exist before fillPages
    // calls pagesFilled.
    userEdits = new UserEditWatch(widget, widget_common, this);
    // Reset shows the stored profile's values: not the user's own settings.
    connect(widget, &ProfileSettingWidget::pushButton_reset_clicked_sig, this,
            [this] { userEdits->pagesFilled(0, UserEditWatch::Fill::Reset); });
    connect(pushButton_cancel, &QPushButton::clicked, this, &QDialog::close);

    widget->ui->pushButton_edit->hide();
    // fillPages enables OK; a failed loadCustomProfile leaves both buttons off.
    pushButton_ok->setEnabled(false);
    pushButton_saveProfile->setEnabled(false);
}

CustomProfileEditor::~CustomProfileEditor() = default;

void CustomProfileEditor::buildForm() {
    setObjectName(QStringLiteral("CustomProfileEditor"));
    resize(895, 470);
    setModal(true);
    setWindowTitle(QString());

    // Zero margins and spacing let the header strip meet the edges of the frameless window.
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("header"));
    header->setMinimumHeight(28);
    header->setStyleSheet(QStringLiteral("QFrame{background-color: rgb(60, 60, 60);}"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto* label_69 = new QLabel(tr("Edit Custom Profile"), header);
    label_69->setObjectName(QStringLiteral("label_69"));
    QFont titleFont(QStringLiteral("Arial"), 10);
    titleFont.setBold(true);
    label_69->setFont(titleFont);
    label_69->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    label_69->setIndent(4);
    // The close button is flat and takes no keyboard focus, so focus stays on the body's widgets.
    auto* closeButton = new QPushButton(header);
    closeButton->setObjectName(QStringLiteral("pushButton"));
    closeButton->setMaximumSize(30, 30);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setFlat(true);
    closeButton->setIcon(QIcon(QStringLiteral(":/tavinP/Resources/cancel_white.png")));
    closeButton->setIconSize(QSize(12, 12));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    headerLayout->addWidget(label_69);
    headerLayout->addWidget(closeButton);
    outer->addWidget(header);

    // The object name "frame" is what the #frame selector in kFrameStyle matches.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFont(QFont(QStringLiteral("Arial")));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    frame->setStyleSheet(QString::fromLatin1(kFrameStyle));
    auto* frameLayout = new QVBoxLayout(frame);

    auto* frame_body = new QFrame(frame);
    frame_body->setObjectName(QStringLiteral("frame_body"));
    // Expanding vertically, the body takes the extra height and the button row keeps its own.
    frame_body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* bodyLayout = new QVBoxLayout(frame_body);
    bodyLayout->setSpacing(6);
    widget = new ProfileSettingWidget(frame_body);
    widget->setObjectName(QStringLiteral("widget"));
    widget_common = new ProfileSettingWidgetCommon(frame_body);
    widget_common->setObjectName(QStringLiteral("widget_common"));
    bodyLayout->addWidget(widget);
    bodyLayout->addWidget(widget_common);

    auto* frame_buttons = new QFrame(frame);
    frame_buttons->setObjectName(QStringLiteral("frame_buttons"));
    auto* buttonLayout = new QHBoxLayout(frame_buttons);
    buttonLayout->setSpacing(6);
    // The spacer pushes the three buttons to the right edge.
    buttonLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding));
    pushButton_ok = dialogButton(frame_buttons, "pushButton_ok", tr("OK"));
    pushButton_ok->setDefault(true);
    pushButton_cancel = dialogButton(frame_buttons, "pushButton_cancel", tr("Cancel"));
    pushButton_saveProfile =
        dialogButton(frame_buttons, "pushButton_saveProfile", tr("Save Profile"));
    // With the Minimum horizontal policy the button may grow past its size hint for a longer
    // label, but never shrink below it.
    pushButton_saveProfile->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    buttonLayout->addWidget(pushButton_ok);
    buttonLayout->addWidget(pushButton_cancel);
    buttonLayout->addWidget(pushButton_saveProfile);

    frameLayout->addWidget(frame_body);
    frameLayout->addWidget(frame_buttons);
    outer->addWidget(frame);
}

bool CustomProfileEditor::loadCustomProfile(const QString& location, const QString& name) {
    // The location is kept even when loading fails, and saveProfile later writes to the same
    // place.
    fileLocation = location;
    const QString path = profilePath(fileLocation);
    if (path.isEmpty() || !profile->load(path, false)) {
        showMessage(tr("msgErrorCannotFindProfile"));
        return false;
    }
    // The file may have been changed by hand since it was written: the values are held to the
    // program's limits and the user is told which changed. An unchanged file takes the list
    // name at once; a file with values changed on reading is written only when the user saves
    // it (until then the list's name stands wherever the entry is picked).
    AdjustedSettings adjusted;
    // adjusted collects each value that was held to the program's limits; it stays empty when the
    // file was already within them.
    ProfileManager().keepWithinProgramLimits(*profile, &adjusted, path);
    profile->profile_name = name;
    // For example, a file within limits is written at once under the list's name, while a file
    // whose value was clamped keeps its old name on disk until Save Profile or OK.
    if (adjusted.isEmpty()) profile->save(path);
    AdjustedSettingsNotice::tell(this, adjusted);
    // commonProfile is filled from the profile's shared settings; the same pair then serves as
    // both the working records and the originals.
    commonProfile->takeFrom(*profile);
    widget->setProfileName(name);
    fillPages(profile, commonProfile, profile, commonProfile);
    return true;
}

bool CustomProfileEditor::loadFromRecords(const QString& location, const QString& name,
                                          SliceProfile* p, SliceProfileForCommon* c,
                                          SliceProfile* op, SliceProfileForCommon* oc) {
    // The caller's records are used in place and are not owned, so they must outlive this
    // self-deleting editor.
    fileLocation = location;
    profile = p;
    commonProfile = c;
    widget->setProfileName(name);
    fillPages(p, c, op, oc);
    return true;
}

void CustomProfileEditor::fillPages(SliceProfile* p, SliceProfileForCommon* c, SliceProfile* op,
                                    SliceProfileForCommon* oc) {
    // The copies hold the values as they are at the call, taken before any page receives the
    // pointers. When p and op are the same record, as in loadCustomProfile, the two copies are
    // equal.
    const SliceProfile profileCopy = *p;
    const SliceProfile originalCopy = *op;
    const SliceProfileForCommon originalCommonCopy = *oc;
    widget->initUIValue(p, c, false);
    widget_common->initUIValueForEditor(profileCopy, c, false, QVector<int>{0});
    widget->setUIValue(profileCopy);
    widget->setOriginalValue(originalCopy);
    widget->setCommonOriginalValue(originalCommonCopy);
    widget_common->setOriginalValue(originalCommonCopy);
    // loaded becomes true only after the pages are filled; Save Profile is then forced off so that
    // filling never counts as an unsaved change.
    loaded = true;
    pushButton_saveProfile->setEnabled(false);
    pushButton_ok->setEnabled(true);
    // The profile-name list is locked, because the editor works on just the one profile it was
    // given.
    widget->ui->comboBox_profileNameList->setEnabled(false);
    // Marks the pages as freshly filled, so only changes made after this count as the user's.
    userEdits->pagesFilled(0, UserEditWatch::Fill::Picked);
}

bool CustomProfileEditor::saveProfile() {
    // The order matters: the cartridge page goes into profile, both pages store their common
    // values, and only then is commonProfile folded into profile, so the written file carries the
    // shared settings.
    widget->getUIValue(profile);
    widget_common->storeCommonUIValue();
    widget->storeCommonUIValue();
    commonProfile->applyTo(*profile);
    const QString path = profilePath(fileLocation);
    // On failure the watch is not cleared and no signal is sent, so the edits stay and the user
    // can try again.
    if (path.isEmpty() || !profile->save(path)) {
        showMessage(tr("msgErrorFailSaveCustomProfile"));
        return false;
    }
    // What the user typed, chose or clicked here is the user's own, a value equal to a stand-in
    // included (the editor's one profile is the watch's cartridge 0).
    const UserSetKeys& setByUser = userEdits->setByUser();
    // With no cartridge entry, the only user-set keys kept are the common ones.
    if (!setByUser.cartridges.empty()) profile->keepAsOwn(setByUser.cartridges[0]);
    profile->keepAsOwn(setByUser.common);
    // The watch is cleared only after the keys are kept, so the next save counts only newer edits.
    userEdits->forget();
    // The pointers sent are the editor's own records or the caller's, whichever were loaded.
    emit edit_finished_sig(profile, commonProfile);
    return true;
}

void CustomProfileEditor::showMessage(const QString& pMessage) {
    // Shows the text in the program's common message dialog over this editor.
    commonDialog(this, pMessage, 2, true, false, false, false, false, false);
}

void CustomProfileEditor::pushButton_ok_clicked() {
    // Before loading nothing happens, and a failed write keeps the editor open.
    if (!loaded || !saveProfile()) return;
    emit edit_ok_sig(profile, commonProfile);
    close();
}

void CustomProfileEditor::pushButton_apply_clicked() {
    if (!loaded || !saveProfile()) return;
    // The saved values become the originals, so the pages mark changes from this point; Save
    // Profile stays off until the next change.
    widget->setOriginalValue(*profile);
    widget->setCommonOriginalValue(*commonProfile);
    widget_common->setOriginalValue(*commonProfile);
    pushButton_saveProfile->setEnabled(false);
}

// The window is frameless, so pressing and moving the mouse is how it gets dragged.
void CustomProfileEditor::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void CustomProfileEditor::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

// The editor is centred on its parent each time it is shown.
void CustomProfileEditor::showEvent(QShowEvent*) { centerOnParent(this); }
