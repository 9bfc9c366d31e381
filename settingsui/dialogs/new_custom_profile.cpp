/*
 * Runs the New Custom Profile dialog. The name and description fields are checked as they are
 * typed, and the combo lists the profile-list entries plus a last Exported Profile row that opens
 * a file chooser. OK runs saveNewProfile, which trims and checks the name, resolves the base file
 * with basePath, copies it with createProfileFile and records it with addEntryToUserList, removing
 * the copy when that last step fails, then hands the new file to a CustomProfileEditor. The
 * members name, description and fileLocation carry one OK attempt from step to step, and entries
 * keeps the combo rows in the order of the list they came from.
 */
#include "settingsui/dialogs/new_custom_profile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "profiles/app_globals.h"
#include "profiles/profile_manager.h"
#include "settingsui/dialogs/custom_profile_dialog_look.h"
#include "settingsui/dialogs/custom_profile_editor.h"
#include "widgets/common_dialog.h"
#include "widgets/file_dialogs.h"

namespace {

// Characters a file name cannot hold on every platform the profiles travel to.
bool isRefusedCharacter(QChar c) { return QStringLiteral("<>|\\/\"*?[]:").contains(c); }

// Category Other_Control covers characters such as tab and line feed; checkName refuses names
// holding one.
bool isControlCharacter(QChar c) { return c.category() == QChar::Other_Control; }

// The prefix of the program's working copies in the recent-profile folder.
const QString kOwnFilePrefix = QStringLiteral("recent_profile_setting_");

// Plain Arial at the default point size for every label and field.
QFont bodyFont() { return QFont(QStringLiteral("Arial")); }

}  // namespace

// The combo is filled before its index signal is connected: with an empty profile list the first
// row added would be the Exported Profile row at index 0, equal to entries.size(), and would open
// the file chooser at once.
NewCustomProfile::NewCustomProfile(QWidget* parent) : QDialog(parent) {
    buildForm();
    makeFrameless(this);
    // The dialog is deleted after it closes; saveNewProfile copies what it still needs before
    // calling close().
    setAttribute(Qt::WA_DeleteOnClose);
    fillBaseProfileCombo();

    connect(addPro_cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(addPro_OK, &QPushButton::clicked, this, &NewCustomProfile::saveNewProfile);
    connect(addPro_lineEdit, &QLineEdit::textChanged, this, &NewCustomProfile::setText);
    connect(addPro_plainTextEdit, &QPlainTextEdit::textChanged, this,
            &NewCustomProfile::setTextLength);
    connect(addPro_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NewCustomProfile::addPro_comboBox_currentIndexChanged);
}

void NewCustomProfile::buildForm() {
    setObjectName(QStringLiteral("NewCustomProfile"));
    resize(379, 348);
    setModal(true);
    setWindowTitle(QString());

    QFrame* frame =
        buildCustomProfileDialogFrame(this, "label_title", tr("New Custom Profile"), true);
    auto* frameLayout = new QVBoxLayout(frame);

    auto* frame1 = new QFrame(frame);
    frame1->setObjectName(QStringLiteral("frame1"));
    auto* grid = new QGridLayout(frame1);
    grid->setSpacing(6);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);

    auto* label_2 = new QLabel(tr("Name"), frame1);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFont(bodyFont());
    addPro_lineEdit = new QLineEdit(frame1);
    addPro_lineEdit->setObjectName(QStringLiteral("addPro_lineEdit"));
    addPro_lineEdit->setFont(bodyFont());
    auto* label_3 = new QLabel(tr("Description"), frame1);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setFont(bodyFont());
    label_3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    addPro_plainTextEdit = new QPlainTextEdit(frame1);
    addPro_plainTextEdit->setObjectName(QStringLiteral("addPro_plainTextEdit"));
    addPro_plainTextEdit->setFont(bodyFont());

    auto* groupBox = new QGroupBox(frame1);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* groupLayout = new QHBoxLayout(groupBox);
    groupLayout->setSpacing(9);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    auto* label_4 = new QLabel(tr("Profile"), groupBox);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setFont(bodyFont());
    addPro_comboBox = new QComboBox(groupBox);
    addPro_comboBox->setObjectName(QStringLiteral("addPro_comboBox"));
    addPro_comboBox->setFont(bodyFont());
    groupLayout->addWidget(label_4, 1);
    groupLayout->addWidget(addPro_comboBox, 2);

    grid->addWidget(label_2, 0, 0);
    grid->addWidget(addPro_lineEdit, 0, 1);
    grid->addWidget(label_3, 1, 0);
    grid->addWidget(addPro_plainTextEdit, 1, 1);
    grid->addWidget(groupBox, 2, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding));
    addPro_OK = customProfileDialogButton(frame, "addPro_OK", tr("OK"));
    addPro_OK->setDefault(true);
    addPro_cancel = customProfileDialogButton(frame, "addPro_cancel", tr("Cancel"));
    buttons->addWidget(addPro_OK);
    buttons->addWidget(addPro_cancel);

    frameLayout->addWidget(frame1);
    frameLayout->addLayout(buttons);

    setTabOrder(addPro_lineEdit, addPro_plainTextEdit);
    setTabOrder(addPro_plainTextEdit, addPro_OK);
    setTabOrder(addPro_OK, addPro_cancel);
}

// Example: Recent_Profile_Setting_3.ini matches the prefix despite the case; so does any spelling
// of profileListFileName that differs only in case.
bool NewCustomProfile::isProgramFileName(const QString& fileName) {
    return fileName.startsWith(kOwnFilePrefix, Qt::CaseInsensitive) ||
           fileName.compare(profileListFileName, Qt::CaseInsensitive) == 0;
}

// Combo row i is entries[i], and the Exported Profile row comes last at index entries.size(), e.g.
// index 3 with three entries.
void NewCustomProfile::fillBaseProfileCombo() {
    addPro_comboBox->clear();
    entries = loadProfileList(true, false);
    for (const ProfileListEntry& entry : entries) addPro_comboBox->addItem(entry.name);
    addPro_comboBox->addItem(tr("Exported Profile"));
    addPro_lineEdit->setFocus();
}

void NewCustomProfile::addPro_comboBox_currentIndexChanged(int index) {
    // Only the last row reacts; choosing a list entry just changes what basePath resolves.
    if (index == entries.size()) selectImportFile();
}

// The chosen path stays in importedFilePath, which basePath returns while the last row is
// selected.
bool NewCustomProfile::selectImportFile() {
    importedFilePath = FileDialogs::getOpenFileName(this, tr("Select profile"), QString(),
                                                    tr("Profile Information File (*.ini)"));
    if (importedFilePath.isEmpty()) {
        // Cancelling leaves importedFilePath empty and moves back to the first row.
        addPro_comboBox->setCurrentIndex(0);
        return false;
    }
    return true;
}

// The refused-character check runs before the length check, and each correction calls setText on
// the field, which emits textChanged again; the second pass sees the corrected text and returns
// true. Example: 35 typed characters are cut to 30 and the message appears once.
bool NewCustomProfile::setText(const QString& text) {
    if (std::any_of(text.begin(), text.end(), isRefusedCharacter)) {
        showMessage(tr("msgAlertSpecialChar"));
        // The refused characters themselves go, wherever they are (a paste puts the cursor
        // after the last pasted character, not after the refused one); the cursor keeps its
        // place among the characters that stay.
        const QString shown = addPro_lineEdit->text();
        const int cursor = addPro_lineEdit->cursorPosition();
        QString kept;
        int keptCursor = 0;
        // Example: ab/c with the cursor at 4 gives abc with the cursor at 3, since three kept
        // characters stood before the cursor.
        for (int i = 0; i < shown.size(); ++i) {
            if (isRefusedCharacter(shown.at(i))) continue;
            kept.append(shown.at(i));
            if (i < cursor) ++keptCursor;
        }
        addPro_lineEdit->setText(kept);
        addPro_lineEdit->setCursorPosition(keptCursor);
        return false;
    }
    if (text.size() > kMaxNameLength) {
        addPro_lineEdit->setText(text.left(kMaxNameLength));
        showMessage(tr("msgAlertLongName"));
        return false;
    }
    return true;
}

// setPlainText emits textChanged again, and that second call finds at most 300 characters and
// returns at once; the cursor is then moved to the end so typing continues after the kept text.
void NewCustomProfile::setTextLength() {
    const QString text = addPro_plainTextEdit->toPlainText();
    if (text.size() <= kMaxDescriptionLength) return;
    addPro_plainTextEdit->setPlainText(text.left(kMaxDescriptionLength));
    addPro_plainTextEdit->moveCursor(QTextCursor::End);
    showMessage(tr("msgAlertLongDesc"));
}

// All trailing whitespace is cut. Example: two spaces, then my profile, then a tab and a space,
// becomes my profile; a name that starts with a tab keeps that tab.
void NewCustomProfile::trimTrailingSpaces() {
    int end = name.size();
    while (end > 0 && name.at(end - 1).isSpace()) --end;
    name.truncate(end);
    // Only spaces go at the start; a leading tab stays (and is refused by checkName).
    name.remove(QRegularExpression(QStringLiteral("^[ ]*")));
}

bool NewCustomProfile::checkName() {
    // A name of only whitespace, such as a single tab left by trimTrailingSpaces, counts as no
    // name.
    if (name.trimmed().isEmpty()) {
        showMessage(tr("msgAlertNameRequired"));
        return false;
    }
    // The profile file is <name>.ini directly in the recent-profile folder, and every reader
    // must find it there: the readers' own rule decides. Besides: no hidden file, no control
    // character in a file name, and no trailing dot (the name also serves as a file name
    // when the profile is exported, and Windows file names cannot end in a dot).
    if (!staysInFolder(name + QStringLiteral(".ini")) || name.startsWith(QLatin1Char('.')) ||
        name.endsWith(QLatin1Char('.')) ||
        std::any_of(name.begin(), name.end(), isControlCharacter)) {
        showMessage(tr("msgAlertSpecialChar"));
        return false;
    }
    // A profile named like the program's own files would be overwritten by them.
    bool exists = isProgramFileName(name + QStringLiteral(".ini"));
    // The list is read again here rather than taken from entries, and names are compared exactly,
    // case included.
    if (!exists) {
        const QVector<ProfileListEntry> listed = loadProfileList(true, false);
        exists = std::any_of(listed.begin(), listed.end(),
                             [this](const ProfileListEntry& entry) { return entry.name == name; });
    }
    if (exists) {
        showMessage(tr("msgAlertNameExists"));
        return false;
    }
    return true;
}

QString NewCustomProfile::basePath() const {
    // Index -1 or the Exported row (index entries.size()) gives importedFilePath, which is empty
    // when no file was chosen; a list entry's fileLocation is taken relative to the recent-profile
    // folder for custom entries and to the model-profile folder otherwise.
    const int index = addPro_comboBox->currentIndex();
    if (index < 0 || index >= entries.size()) return importedFilePath;
    const ProfileListEntry& entry = entries.at(index);
    if (!staysInFolder(entry.fileLocation)) return QString();
    const QString& folder =
        entry.isCustom ? appGlobals.recentProfileFolder : appGlobals.modelProfileFolder;
    return QDir(folder).filePath(entry.fileLocation);
}

bool NewCustomProfile::createProfileFile(const QString& basePath) {
    const QFileInfo base(basePath);
    // An empty path also covers a cancelled import and an entry that basePath refused.
    if (basePath.isEmpty() || !base.isFile()) {
        showMessage(tr("msgErrorCannotFindProfile"));
        return false;
    }
    const QString location = name + QStringLiteral(".ini");
    // Example: the name My PLA gives the file My PLA.ini in the recent-profile folder.
    const QString target = QDir(appGlobals.recentProfileFolder).filePath(location);
    // QFile::copy never replaces an existing file: a leftover of that name stays as it is.
    if (appGlobals.recentProfileFolder.isEmpty() || !QFile::copy(basePath, target)) {
        showMessage(tr("msgErrorFailSaveCustomProfile"));
        return false;
    }
    // The copy takes the base file's permissions; a read-only shipped file must not give a
    // custom profile that the editor cannot save.
    QFile::setPermissions(
        target, QFile::permissions(target) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Set only once the copy exists; addEntryToUserList stores it and saveNewProfile uses it to
    // remove the copy.
    fileLocation = location;
    return true;
}

bool NewCustomProfile::addEntryToUserList() {
    // Loads the user's list into list.userListDocument, which is then edited in place through the
    // reference.
    ProfileListFile list;
    list.loadProfileList(false, false);
    QDomDocument& document = list.userListDocument;
    QDomElement root = document.documentElement();
    // No root element means the list could not be read, and nothing is written.
    if (root.isNull()) {
        showMessage(tr("msgErrorFailOpenList"));
        return false;
    }
    QDomElement custom = root.firstChildElement(QStringLiteral("custom"));
    // The new entry goes into the first custom element; one is created under the root when there
    // is none.
    if (custom.isNull())
        custom = root.appendChild(document.createElement(QStringLiteral("custom"))).toElement();
    QDomElement profile = document.createElement(QStringLiteral("profile"));
    // Each field becomes a child element holding a text node, so the value is kept as text and not
    // read as markup.
    const std::pair<const char*, QString> fields[] = {
        {"name", name}, {"description", description}, {"fileLocation", fileLocation}};
    for (const auto& field : fields) {
        QDomElement element = document.createElement(QString::fromLatin1(field.first));
        element.appendChild(document.createTextNode(field.second));
        profile.appendChild(element);
    }
    custom.appendChild(profile);
    if (!ProfileListFile::writeListDocument(list.userListPath, document)) {
        showMessage(tr("msgErrorFailSaveList"));
        return false;
    }
    return true;
}

void NewCustomProfile::saveNewProfile() {
    // The order matters: trimming comes before checking, the copy before the list entry, and the
    // list entry before the editor opens.
    name = addPro_lineEdit->text();
    description = addPro_plainTextEdit->toPlainText();
    trimTrailingSpaces();
    if (!checkName()) {
        // The field shows the trimmed name, which passes through setText's checks again.
        addPro_lineEdit->setText(name);
        return;
    }
    if (!createProfileFile(basePath())) return;
    if (!addEntryToUserList()) {
        // Without its entry the copy is nobody's profile, and it would make the next OK with
        // the same name fail.
        QFile::remove(QDir(appGlobals.recentProfileFolder).filePath(fileLocation));
        return;
    }
    // Copied out before close(), which with WA_DeleteOnClose leads to the dialog's deletion.
    const QString location = fileLocation;
    const QString profileName = name;
    close();
    // A top-level window with no parent, so it does not depend on this dialog.
    auto* editor = new CustomProfileEditor(nullptr);
    editor->loadCustomProfile(location, profileName);
    editor->show();
}

void NewCustomProfile::showMessage(const QString& message) {
    // Every check and failure message in this dialog goes through this one call.
    commonDialog(this, message, 2, true, false, false, false, false, false);
}

void NewCustomProfile::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void NewCustomProfile::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

// Centred over the parent each time the dialog is shown.
void NewCustomProfile::showEvent(QShowEvent*) { centerOnParent(this); }
