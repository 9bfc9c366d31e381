/*
 * Lets the user pick a printer model from the subfolders of the application's "profile" folder,
 * shows that model's machine values read-only, and edits the bed and centre switches and an e-mail
 * recipient list with a check count. The constructor copies the current machine profile into a
 * working copy, which a model switch reloads from the chosen model's machine file. Apply
 * (UpdateData) and OK (accept) check the working copy and the recipients, write the working copy
 * into the current profile and ask the host to switch models, restoring the old profile if that
 * fails. The recipients and count live in the host's settings, read in the constructor and written
 * back in the destructor.
 */
#include "settingsui/dialogs/profile_setting_machine_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstdio>

#include "profiles/app_globals.h"
#include "settingsui/dialogs/adjusted_settings_notice.h"
#include "settingsui/dialogs/dialog_chrome.h"
#include "settingsui/profile_dialog_host.h"
#include "settingsui/widgets/apply_button_signals.h"
#include "widgets/common_dialog.h"

namespace {

const char kMachineFileName[] = "machine_setting_value.ini";
const int kMaxCheckCount = 10;

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression; validateLineEdit tells the e-mail field apart by this name.
template <class T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Builds a display-only value field: read-only and disabled, so its text only changes through
// showMachineValues.
QLineEdit* numberField(QWidget* parent, const char* name) {
    auto* field = named(new QLineEdit(parent), name);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->setMaximumWidth(100);
    field->setReadOnly(true);
    field->setEnabled(false);
    return field;
}

QString profileRoot() {
    return QDir(appGlobals.applicationFolder).filePath(QStringLiteral("profile"));
}

}  // namespace

ProfileSettingMachineDlg::ProfileSettingMachineDlg(QWidget* parent)
    : QDialog(parent), mainWindow(dynamic_cast<ProfileDialogHost*>(parent)) {
    // The constructor and the destructor both call through mainWindow, so a parent that is not a
    // ProfileDialogHost cannot host this dialog.
    Q_ASSERT(mainWindow);
    buildForm();
    makeFrameless(this);
    setWindowFlag(Qt::SubWindow);
    // Cancel, the close button and a successful OK all end in close(), which then deletes the
    // dialog and runs the destructor.
    setAttribute(Qt::WA_DeleteOnClose);

    // Every model switch and every reload goes into this copy; the current profile changes only in
    // UpdateData.
    workingMachineProfile = currentMachineProfile;
    // A damaged file of the current model left the built-in values in force, which are no
    // printer's: the file is read anew, so that OK takes it over once it has been mended and
    // never while it is damaged.
    if (!currentMachineProfile.damagedMachineFile.isEmpty()) {
        workingMachineLoaded =
            loadMachineProfile(currentMachineProfile.damagedMachineFile, workingMachineProfile);
    }
    recipientAddress = mainWindow->hostReadSetting(QStringLiteral("emailAddress"));
    bool isNumber = false;
    // Base 10 with a success flag, so an empty or non-numeric setting is caught by the check below
    // rather than read as a count.
    checkCount = mainWindow->hostReadSetting(QStringLiteral("emailCount")).toInt(&isNumber, 10);
    // The count is an item index of the combo: anything else opens at "0".
    if (!isNumber || checkCount < 0 || checkCount > kMaxCheckCount) checkCount = 0;

    // Each subfolder name is a model name, sorted case-insensitively; the list is filled before
    // the index signal is connected, so adding the first item loads nothing.
    comboBox_machineList->addItems(
        QDir(profileRoot())
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));

    // Filling the fields before the change signals are connected, and clearing the Apply state
    // afterwards, keeps the dialog opening with Apply off; connecting the model combo only after
    // setUIValue keeps its initial selection from reloading the working copy.
    setUIValue();
    connectChangeSignals();
    SetDisabledApplyButton();

    connect(pushButton_apply, &QPushButton::clicked, this, &ProfileSettingMachineDlg::UpdateData);
    connect(pushButton_ok, &QPushButton::clicked, this, &ProfileSettingMachineDlg::accept);
    connect(checkBox_machine_center_is_zero, &QCheckBox::stateChanged, this,
            &ProfileSettingMachineDlg::machineWarning);
    connect(comboBox_machineList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ProfileSettingMachineDlg::comboBox_machineList_changed);

    // The heated-bed switch stays visible but cannot be changed, so UpdateData takes over whatever
    // value the profile gave it.
    checkBox_has_heated_bed->setEnabled(false);
    label_6->setEnabled(false);
    if (!currentMachineProfile.has_web_camera) setEmailEnabled(false);
}

// Runs on every close, Cancel included; since both values change only in a successful UpdateData,
// a cancelled dialog writes back what it read.
ProfileSettingMachineDlg::~ProfileSettingMachineDlg() {
    mainWindow->hostWriteSetting(QStringLiteral("emailAddress"), recipientAddress);
    mainWindow->hostWriteSetting(QStringLiteral("emailCount"), QString::number(checkCount));
}

void ProfileSettingMachineDlg::buildForm() {
    setObjectName(QStringLiteral("ProfileSettingMachineDlg"));
    resize(584, 345);
    setModal(true);
    setWindowTitle(tr("Machine Setting"));

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    addDialogHeader(this, outer, "label_9", tr("Printer Setting"), "pushButton");

    QFrame* mainFrame = makeDialogBody(this, "mainFrame");
    outer->addWidget(mainFrame);
    auto* mainLayout = new QVBoxLayout(mainFrame);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    auto* frame = named(new QFrame(mainFrame), "frame");
    mainLayout->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto* groupBox_4 = named(new QGroupBox(frame), "groupBox_4");
    auto* modelLayout = new QHBoxLayout(groupBox_4);
    modelLayout->addWidget(named(new QLabel(tr("Printer Model"), groupBox_4), "label_11"));
    comboBox_machineList = named(new QComboBox(groupBox_4), "comboBox_machineList");
    modelLayout->addWidget(comboBox_machineList);
    grid->addWidget(groupBox_4, 0, 0);

    auto* groupBox_5 = named(new QGroupBox(frame), "groupBox_5");
    auto* nozzleLayout = new QHBoxLayout(groupBox_5);
    nozzleLayout->addWidget(named(new QLabel(tr("Number of Nozzles"), groupBox_5), "label_10"));
    lineEdit_extruder_count = numberField(groupBox_5, "lineEdit_extruder_count");
    nozzleLayout->addWidget(lineEdit_extruder_count);
    grid->addWidget(groupBox_5, 0, 1);

    auto* line = named(new QFrame(frame), "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0, 1, 2);

    auto* groupBox_3 = named(new QGroupBox(tr("Printer Control"), frame), "groupBox_3");
    auto* controlLayout = new QGridLayout(groupBox_3);
    label_6 = named(new QLabel(tr("Bed Heating Function"), groupBox_3), "label_6");
    checkBox_has_heated_bed = named(new QCheckBox(groupBox_3), "checkBox_has_heated_bed");
    auto* label_7 = named(new QLabel(tr("Machine Center is (0, 0)"), groupBox_3), "label_7");
    checkBox_machine_center_is_zero =
        named(new QCheckBox(groupBox_3), "checkBox_machine_center_is_zero");
    controlLayout->addWidget(label_6, 0, 0);
    controlLayout->addWidget(checkBox_has_heated_bed, 0, 1);
    controlLayout->addWidget(label_7, 1, 0);
    controlLayout->addWidget(checkBox_machine_center_is_zero, 1, 1);
    grid->addWidget(groupBox_3, 2, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{label_6, checkBox_has_heated_bed}) {
        w->setToolTip(tr("bed_heating_function_tooltip"));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{label_7, checkBox_machine_center_is_zero}) {
        w->setToolTip(tr("machine_center_is_zero_tooltip"));
    }

    auto* groupBox_2 = named(new QGroupBox(tr("Printing Size"), frame), "groupBox_2");
    auto* sizeLayout = new QGridLayout(groupBox_2);
    lineEdit_machine_width = numberField(groupBox_2, "lineEdit_machine_width");
    lineEdit_machine_depth = numberField(groupBox_2, "lineEdit_machine_depth");
    lineEdit_machine_height = numberField(groupBox_2, "lineEdit_machine_height");
    sizeLayout->addWidget(named(new QLabel(tr("Maximum Width (mm)"), groupBox_2), "label_2"), 0, 0);
    sizeLayout->addWidget(lineEdit_machine_width, 0, 1);
    sizeLayout->addWidget(named(new QLabel(tr("Maximum Depth (mm)"), groupBox_2), "label_3"), 1, 0);
    sizeLayout->addWidget(lineEdit_machine_depth, 1, 1);
    sizeLayout->addWidget(named(new QLabel(tr("Maximum Height (mm)"), groupBox_2), "label_4"), 2,
                          0);
    sizeLayout->addWidget(lineEdit_machine_height, 2, 1);
    grid->addWidget(groupBox_2, 2, 1);

    auto* groupBox = named(new QGroupBox(tr("E-mail Transmission"), frame), "groupBox");
    auto* emailLayout = new QGridLayout(groupBox);
    label_email_address =
        named(new QLabel(tr("Recipients Address"), groupBox), "label_email_address");
    lineEdit_email_address = named(new QLineEdit(groupBox), "lineEdit_email_address");
    lineEdit_email_address->setMaxLength(250);
    label_email_count = named(new QLabel(tr("Check Count"), groupBox), "label_email_count");
    comboBox_email_count = named(new QComboBox(groupBox), "comboBox_email_count");
    // The item index equals the count it shows, from 0 to kMaxCheckCount, which is why checkCount
    // doubles as the combo index.
    for (int count = 0; count <= kMaxCheckCount; ++count) {
        comboBox_email_count->addItem(QString::number(count));
    }
    // One more than the maximum count, so all eleven items show without scrolling.
    comboBox_email_count->setMaxVisibleItems(kMaxCheckCount + 1);
    emailLayout->addWidget(label_email_address, 0, 0);
    emailLayout->addWidget(lineEdit_email_address, 0, 1);
    emailLayout->addWidget(label_email_count, 1, 0);
    emailLayout->addWidget(comboBox_email_count, 1, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{label_email_address, lineEdit_email_address,
                                                      label_email_count, comboBox_email_count}) {
        w->setToolTip(tr("email_tooltip"));
    }
    grid->addWidget(groupBox, 3, 0, 1, 2);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 0, 10, 10);
    buttons->addStretch();
    // With the default flag, Return activates OK, which runs accept and closes only if UpdateData
    // succeeds.
    pushButton_ok = makeDialogButton(mainFrame, "pushButton_ok", tr("OK"));
    // Return or Enter in a value field confirms as OK does; OK closes only when the values
    // are taken over.
    pushButton_ok->setDefault(true);
    pushButton_cancel = makeDialogButton(mainFrame, "pushButton_cancel", tr("Cancel"));
    pushButton_apply = makeDialogButton(mainFrame, "pushButton_apply", tr("Apply"));
    buttons->addWidget(pushButton_ok);
    buttons->addWidget(pushButton_cancel);
    buttons->addWidget(pushButton_apply);
    mainLayout->addLayout(buttons);
    // Closing this way takes nothing over: the working copy and the field contents are dropped
    // with the dialog.
    connect(pushButton_cancel, &QPushButton::clicked, this, &QDialog::close);

    setTabOrder(checkBox_has_heated_bed, checkBox_machine_center_is_zero);
    setTabOrder(checkBox_machine_center_is_zero, lineEdit_machine_width);
    setTabOrder(lineEdit_machine_width, lineEdit_machine_depth);
    setTabOrder(lineEdit_machine_depth, lineEdit_machine_height);
    setTabOrder(lineEdit_machine_height, lineEdit_email_address);
    setTabOrder(lineEdit_email_address, comboBox_email_count);
    setTabOrder(comboBox_email_count, pushButton_ok);
    setTabOrder(pushButton_ok, pushButton_cancel);
    setTabOrder(pushButton_cancel, pushButton_apply);
}

// Only the value part of each ranged setting is shown; the fields are display-only.
void ProfileSettingMachineDlg::showMachineValues(const MachineProfile& machine) {
    lineEdit_machine_width->setText(QString::number(machine.machine_width.value));
    lineEdit_machine_depth->setText(QString::number(machine.machine_depth.value));
    lineEdit_machine_height->setText(QString::number(machine.machine_height.value));
    lineEdit_extruder_count->setText(QString::number(machine.extruder_count.value));
    checkBox_has_heated_bed->setChecked(machine.has_heated_bed);
    checkBox_machine_center_is_zero->setChecked(machine.machine_center_is_zero);
}

void ProfileSettingMachineDlg::setUIValue() {
    // The built-in values of a damaged file name no model: the file's folder does.
    const QString& damaged = currentMachineProfile.damagedMachineFile;
    // MatchFixedString is a case-insensitive exact match. For a damaged file
    // ".../profile/<model>/machine_setting_value.ini" the folder name "<model>" is searched; if no
    // item matches, the combo keeps the item it already shows.
    const int model =
        comboBox_machineList->findText(damaged.isEmpty() ? currentMachineProfile.machine_model
                                                         : QFileInfo(damaged).dir().dirName(),
                                       Qt::MatchFixedString);
    if (model >= 0) comboBox_machineList->setCurrentIndex(model);
    showMachineValues(currentMachineProfile);
    lineEdit_email_address->setText(recipientAddress);
    // Valid because the constructor limited checkCount to 0..kMaxCheckCount.
    comboBox_email_count->setCurrentIndex(checkCount);
}

void ProfileSettingMachineDlg::connectChangeSignals() {
    connectApplyButtonSignals(this, &ProfileSettingMachineDlg::SetEnabledApplyButton);
    // Covers every line edit, the read-only value fields included, so showing another model's
    // values also enables Apply.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::textChanged, this,
                &ProfileSettingMachineDlg::SetEnabledApplyButton);
    }
}

void ProfileSettingMachineDlg::setEmailEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{label_email_address, lineEdit_email_address,
                                                      label_email_count, comboBox_email_count}) {
        w->setEnabled(enabled);
    }
}

void ProfileSettingMachineDlg::showMessage(const QString& message) {
    commonDialog(this, message, 2, true, false, false, false, false, false);
}

void ProfileSettingMachineDlg::comboBox_machineList_changed(int index) {
    const QString model = comboBox_machineList->itemText(index);
    // Builds "<profile folder>/<model>/machine_setting_value.ini", the same layout setUIValue
    // reads a damaged file's model from.
    const QString path =
        QDir(profileRoot()).filePath(model + QLatin1Char('/') + QLatin1String(kMachineFileName));
    // The values shown, and taken over on a model switch, are held to that printer's ranges.
    AdjustedSettings adjusted;
    // A failed load leaves workingMachineLoaded false, which makes UpdateData refuse until a
    // readable model is chosen.
    workingMachineLoaded = loadMachineProfile(path, workingMachineProfile, &adjusted);
    if (!workingMachineLoaded) showMessage(tr("MainMsg_Warning_NotLoadMachineProfile"));
    AdjustedSettingsNotice::tell(this, adjusted);
    showMachineValues(workingMachineProfile);
    // The e-mail fields only apply to a printer with a web camera; for other models the address
    // and count are reset so that Apply or OK stores them as empty and 0.
    if (workingMachineProfile.has_web_camera) {
        setEmailEnabled(true);
    } else {
        lineEdit_email_address->clear();
        comboBox_email_count->setCurrentIndex(0);
        setEmailEnabled(false);
    }
}

void ProfileSettingMachineDlg::machineWarning(int state) {
    // stateChanged passes 0 for unchecked, so the warning appears whenever the box becomes
    // checked, including through a model switch.
    if (state != 0) showMessage(tr("PrinterSettingMsgA"));
}

// Returns true only when the values were taken over; accept closes the dialog on that result.
bool ProfileSettingMachineDlg::UpdateData() {
    const QString model = comboBox_machineList->currentText();
    // While a file of the current model is damaged, OK is a switch to the same model too: the
    // window reads the model's files anew, and slices once they read whole.
    const bool switchPending =
        workingMachineProfile.machine_model != currentMachineProfile.machine_model ||
        !damagedPrinterFile(currentMachineProfile).isEmpty();

    // Nothing is taken over from a model whose machine file could not be read, nor while the
    // recipient list is invalid: the dialog stays open for another choice.
    if (!workingMachineLoaded) {
        showMessage(tr("MainMsg_Warning_NotLoadMachineProfile"));
        return false;
    }
    if (!validateLineEdit(lineEdit_email_address)) return false;

    const MachineProfile previous = currentMachineProfile;
    currentMachineProfile = workingMachineProfile;
    // The two switches override what the model's file holds, so the user's choice survives a model
    // switch.
    currentMachineProfile.has_heated_bed = checkBox_has_heated_bed->isChecked();
    currentMachineProfile.machine_center_is_zero = checkBox_machine_center_is_zero->isChecked();
    // The current machine profile already holds the new model's file: the host keeps it.
    if (switchPending && !mainWindow->setPrinterModel(model, false)) {
        currentMachineProfile = previous;
        showMessage(tr("MainMsg_Warning_NotLoadMachineProfile"));
        return false;
    }
    // The count and the recipients are stored only after every check and the model switch have
    // passed.
    checkCount = comboBox_email_count->currentIndex();

    const QString text = lineEdit_email_address->text();
    // The notice appears only for a changed, non-empty recipient list; clearing the list stores it
    // silently.
    if (text != recipientAddress && !text.isEmpty()) {
        commonDialog box(this);
        box.setDialogContents(tr("PrinterSettingMsgC"), 2);
        box.exec();
    }
    recipientAddress = text;
    return true;
}

void ProfileSettingMachineDlg::accept() {
    if (UpdateData()) close();
}

void ProfileSettingMachineDlg::SetEnabledApplyButton() {
    settingsChanged = true;
    pushButton_apply->setEnabled(true);
}

void ProfileSettingMachineDlg::SetDisabledApplyButton() {
    settingsChanged = false;
    pushButton_apply->setEnabled(false);
}

// Slot form: acts only when the sender is a line edit and drops the result, so it can only show
// the warning.
void ProfileSettingMachineDlg::validateLineEdit() {
    if (auto* edit = qobject_cast<QLineEdit*>(sender())) validateLineEdit(edit);
}

bool ProfileSettingMachineDlg::validateLineEdit(QLineEdit* lineEdit) {
    if (lineEdit->objectName() == QLatin1String("lineEdit_email_address") &&
        !validateEmailString()) {
        showMessage(tr("PrinterSettingMsgB"));
        return false;
    }
    return true;
}

QStringList ProfileSettingMachineDlg::splitByDelimiter(const QByteArray& text, char delimiter) {
    auto withoutLeadingBlanks = [](const QByteArray& piece) {
        int start = 0;
        while (start < piece.size() && piece[start] == ' ') ++start;
        return QString::fromUtf8(piece.mid(start));
    };
    QStringList tokens;
    QByteArray rest = text;
    int at = rest.indexOf(delimiter);
    while (at >= 0) {
        const QByteArray piece = rest.left(at);
        if (!piece.isEmpty()) tokens << withoutLeadingBlanks(piece);
        rest = rest.mid(at + 1);
        at = rest.indexOf(delimiter);
    }
    if (rest.count(' ') != rest.size()) tokens << withoutLeadingBlanks(rest);
    return tokens;
}

bool ProfileSettingMachineDlg::isValidEmailAddress(const QString& address) {
    static const QRegularExpression pattern(QStringLiteral(
        "^[0-9a-zA-Z]+([0-9a-zA-Z]*[-._+])*[0-9a-zA-Z]+@[0-9a-zA-Z]+([-.][0-9a-zA-Z]+)*"
        "([0-9a-zA-Z]*[.])[a-zA-Z]{2,6}$"));
    const bool valid = pattern.match(address).hasMatch();
    qDebug(valid ? "single OK" : "single invalid");
    return valid;
}

bool ProfileSettingMachineDlg::validateEmailString() {
    const QByteArray text = lineEdit_email_address->text().toUtf8();
    // Counting spaces against the length accepts both an empty field and one of only spaces as no
    // recipients.
    if (text.count(' ') == text.size()) {
        qDebug("empty or space");
        return true;
    }
    bool valid = true;
    // Every token is checked and logged, even after one has failed; the result is true only if all
    // of them match.
    const QStringList tokens = splitByDelimiter(text, ';');
    for (int i = 0; i < tokens.size(); ++i) {
        // The verdict, not the address: the standard output may end up in a shared log.
        const bool tokenValid = isValidEmailAddress(tokens[i]);
        std::printf("token [%d] = %s\n", i, tokenValid ? "valid" : "invalid");
        valid = valid && tokenValid;
    }
    // printf writes to the C standard output, which is flushed so the verdicts appear right away.
    std::fflush(stdout);
    return valid;
}

// The window has no native title bar, so dragging by a mouse press and move is handled here.
void ProfileSettingMachineDlg::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void ProfileSettingMachineDlg::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

// Re-centres on the parent every time the dialog is shown.
void ProfileSettingMachineDlg::showEvent(QShowEvent*) { centerOnParent(this); }
