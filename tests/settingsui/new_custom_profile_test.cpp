// The new-custom-profile dialog on its real widgets: a profile made from a listed or an
// exported profile, the name checks while typing and on OK, and the failures that leave the
// folder and the list as they were so that OK can be tried again.

#include "settingsui/dialogs/new_custom_profile.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "profiles/profile_manager.h"
#include "tests/settingsui/custom_profile_fixture.h"
#include "widgets/file_dialogs.h"

namespace {

// Adds a top-level NewCustomProfile dialog and a scratch folder to the custom-profile fixture.
// Tests use the dialog pointer to tell a successful OK, which removes the dialog, from a refused
// one, which leaves it open.
class NewCustomProfileTest : public CustomProfileTest {
protected:
    // The QPointer turns null once the dialog has been destroyed, so it is deleted here only when
    // a test left it alive. This avoids a second delete.
    void TearDown() override {
        if (newDialog) delete newDialog.data();
        CustomProfileTest::TearDown();
    }

    // The dialog has no parent, so it is its own window. A failed ASSERT here returns only from
    // this helper and does not stop the calling test.
    void openNew() {
        newDialog = new NewCustomProfile(nullptr);
        newDialog->show();
        newDialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(newDialog.data()));
    }

    // Returns null when no child has that object name. Unlike the other fixture's find, nothing
    // checks for this here.
    QLineEdit* nameField() {
        return newDialog->findChild<QLineEdit*>(QStringLiteral("addPro_lineEdit"));
    }
    QComboBox* baseCombo() {
        return newDialog->findChild<QComboBox*>(QStringLiteral("addPro_comboBox"));
    }

    // Matches the whole item text. A name that is missing fails the test and leaves the current
    // item unchanged.
    void chooseBase(const QString& text) {
        const int index = baseCombo()->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        baseCombo()->setCurrentIndex(index);
    }

    void pressOk() {
        QTest::mouseClick(newDialog->findChild<QPushButton*>(QStringLiteral("addPro_OK")),
                          Qt::LeftButton);
        settle();
    }

    // What SliceProfile writes for the file at path under the name.
    QByteArray savedAs(const QString& path, const QString& name) {
        // Loads the base, renames it and saves it again into expected.ini. Each call overwrites
        // that file, so the bytes show the base as SliceProfile would write it with only
        // profile_name changed.
        SliceProfile profile;
        EXPECT_TRUE(profile.load(path, false));
        profile.profile_name = name;
        const QString out = QDir(scratch.path()).filePath(QStringLiteral("expected.ini"));
        EXPECT_TRUE(profile.save(out));
        return testsupport::readAll(out);
    }

    QPointer<NewCustomProfile> newDialog;
    QTemporaryDir scratch;
};

// Leading and trailing spaces are removed, so "  ab  " becomes the name ab and the file ab.ini at
// the top of the recent folder, listed along with the typed description.
TEST_F(NewCustomProfileTest, StandardBaseGivesACopyNamedByTheEditorAndOneEntry) {
    // A file of the same name below "custom/", left by an older layout, is not the dialog's.
    ASSERT_TRUE(QDir().mkpath(recent(QStringLiteral("custom"))));
    ASSERT_TRUE(testsupport::writeAll(recent(QStringLiteral("custom/ab.ini")), "keep"));
    openNew();
    // Every standard entry, hidden ones too, then "Exported Profile".
    const QVector<ProfileListEntry> all = loadProfileList(true, false);
    // The exported item sits at index all.size(), just after the last standard entry.
    ASSERT_EQ(baseCombo()->count(), all.size() + 1);
    EXPECT_EQ(baseCombo()->itemText(all.size()), NewCustomProfile::tr("Exported Profile"));

    chooseBase(QStringLiteral("PLA Standard"));
    QTest::keyClicks(nameField(), QStringLiteral("  ab  "));
    QTest::keyClicks(newDialog->findChild<QPlainTextEdit*>(QStringLiteral("addPro_plainTextEdit")),
                     QStringLiteral("for tests"));
    pressOk();

    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    // The dialog removed itself after a successful OK.
    EXPECT_TRUE(newDialog.isNull());
    const QString shipped =
        modelFile(QStringLiteral("MK320"), QStringLiteral("profile_setting_value_PLA.ini"));
    EXPECT_EQ(testsupport::readAll(recent(QStringLiteral("ab.ini"))),
              savedAs(shipped, QStringLiteral("ab")));
    const QVector<ProfileListEntry> stored = storedCustomEntries();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].name, QStringLiteral("ab"));
    EXPECT_EQ(stored[0].description, QStringLiteral("for tests"));
    EXPECT_EQ(stored[0].fileLocation, QStringLiteral("ab.ini"));
    ASSERT_EQ(openEditors().size(), 1);
    EXPECT_TRUE(openEditors()[0]->isVisible());
    // The new file goes only to the top level of the folder, so a same-named file under custom/ is
    // left alone.
    EXPECT_EQ(testsupport::readAll(recent(QStringLiteral("custom/ab.ini"))), "keep");
}

TEST_F(NewCustomProfileTest, RefusedNamesLeaveNothingBehind) {
    // "PLA Normal" becomes a hidden standard entry.
    const QString shippedList = modelFile(QStringLiteral("MK320"), profileListFileName);
    QByteArray list = testsupport::readAll(shippedList);
    // Makes PLA Normal hidden in the shipped list, so the case below shows that a hidden name
    // still counts as taken.
    list.replace("<name>PLA Normal</name>", "<name>PLA Normal</name><visible>N</visible>");
    ASSERT_TRUE(testsupport::writeAll(shippedList, list));
    // The program's own working copy of cartridge 1.
    const QByteArray recentCopy = "profile_name: PLA Standard\n";
    // Lets the test show that names with the reserved prefix never overwrite the program's own
    // copy.
    ASSERT_TRUE(testsupport::writeAll(recent("recent_profile_setting_value_1.ini"), recentCopy));

    struct Case {
        QString typed;
        const char* key;
        QString fieldAfter;
    };
    // Whitespace-only input is emptied and leading or trailing spaces are trimmed, as in " ab. "
    // becoming "ab.". A leading tab or a \x01 stays in the field and is refused only on OK. The
    // mixed-case " RECENT_Profile_Setting_x" shows that the reserved prefix is matched without
    // regard to case.
    const Case cases[] = {
        {QStringLiteral("\t\t"), "msgAlertNameRequired", QStringLiteral("")},
        {QStringLiteral("   "), "msgAlertNameRequired", QStringLiteral("")},
        {QStringLiteral("PLA Normal"), "msgAlertNameExists", QStringLiteral("PLA Normal")},
        {QStringLiteral("recent_profile_setting_value_1"), "msgAlertNameExists",
         QStringLiteral("recent_profile_setting_value_1")},
        {QStringLiteral(" RECENT_Profile_Setting_x"), "msgAlertNameExists",
         QStringLiteral("RECENT_Profile_Setting_x")},
        {QStringLiteral(".hidden"), "msgAlertSpecialChar", QStringLiteral(".hidden")},
        {QStringLiteral("ab."), "msgAlertSpecialChar", QStringLiteral("ab.")},
        {QStringLiteral(" ab. "), "msgAlertSpecialChar", QStringLiteral("ab.")},
        {QStringLiteral("."), "msgAlertSpecialChar", QStringLiteral(".")},
        {QStringLiteral("\tab"), "msgAlertSpecialChar", QStringLiteral("\tab")},
        {QStringLiteral("a\x01"
                        "b"),
         "msgAlertSpecialChar",
         QStringLiteral("a\x01"
                        "b")},
    };
    for (const Case& c : cases) {
        openNew();
        messages.clear();
        nameField()->insert(c.typed);
        pressOk();
        // Each refusal gives exactly one message.
        EXPECT_EQ(messages, QStringList{NewCustomProfile::tr(c.key)}) << c.typed.toStdString();
        ASSERT_FALSE(newDialog.isNull());
        EXPECT_EQ(nameField()->text(), c.fieldAfter);
        // Removed here so the next case starts with a new, empty dialog. The QPointer then turns
        // null, so TearDown does not delete it again.
        delete newDialog.data();
    }
    EXPECT_TRUE(storedCustomEntries().isEmpty());
    // The negative lookahead keeps only .ini names that do not start with recent_profile_setting_,
    // so any file left by a refused name would show up here.
    EXPECT_EQ(QDir(appGlobals.recentProfileFolder)
                  .entryList(QStringList{QStringLiteral("*.ini")}, QDir::Files)
                  .filter(QRegularExpression(QStringLiteral("^(?!recent_profile_setting_)"))),
              QStringList());
    EXPECT_EQ(testsupport::readAll(recent("recent_profile_setting_value_1.ini")), recentCopy);
}

// Dots inside a name are no way out of the folder: the profile file is made, listed and read
// back by the editor that opens on it.
TEST_F(NewCustomProfileTest, NamesWithInnerDotsAreMadeAndReadBack) {
    for (const QString& typed : {QStringLiteral("a..b"), QStringLiteral("v1.2..3")}) {
        openNew();
        messages.clear();
        chooseBase(QStringLiteral("PLA Standard"));
        nameField()->insert(typed);
        pressOk();
        EXPECT_TRUE(messages.isEmpty())
            << typed.toStdString() << ": " << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(newDialog.isNull()) << typed.toStdString();
        const QString location = typed + QStringLiteral(".ini");
        EXPECT_TRUE(staysInFolder(location)) << typed.toStdString();
        SliceProfile stored;
        EXPECT_TRUE(stored.load(recent(location), false)) << typed.toStdString();
        EXPECT_EQ(stored.profile_name, typed);
        // Closes the editor that each successful OK opens before the next name is tried.
        for (CustomProfileEditor* editor : openEditors()) delete editor;
    }
    const QVector<ProfileListEntry> listed = storedCustomEntries();
    // Entries are listed in the order they were made.
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].fileLocation, QStringLiteral("a..b.ini"));
    EXPECT_EQ(listed[1].fileLocation, QStringLiteral("v1.2..3.ini"));
}

TEST_F(NewCustomProfileTest, RefusedCharactersAreRemovedThemselves) {
    openNew();
    QApplication::clipboard()->setText(QStringLiteral("a:b"));
    nameField()->paste();
    // The colon is removed as soon as it is pasted, and the message is shown once.
    EXPECT_EQ(nameField()->text(), QStringLiteral("ab"));
    EXPECT_EQ(messages, QStringList{NewCustomProfile::tr("msgAlertSpecialChar")});

    // Typed in the middle: the cursor stays where the character was.
    messages.clear();
    nameField()->setCursorPosition(1);
    // The '*' is dropped and the x lands at position 1, which gives "axb".
    QTest::keyClicks(nameField(), QStringLiteral("*x"));
    EXPECT_EQ(nameField()->text(), QStringLiteral("axb"));
    EXPECT_EQ(messages, QStringList{NewCustomProfile::tr("msgAlertSpecialChar")});

    // The eleven refused characters in one paste: one message, all gone.
    messages.clear();
    nameField()->clear();
    // Each of the eleven refused characters appears once; only the trailing "ok" is kept.
    nameField()->insert(QStringLiteral("<>|\\/\"*?[]:ok"));
    EXPECT_EQ(nameField()->text(), QStringLiteral("ok"));
    EXPECT_EQ(messages.size(), 1);

    messages.clear();
    nameField()->clear();
    // Input longer than 30 characters is cut to 30, so 31 becomes 30, with one LongName message.
    nameField()->insert(QString(31, QLatin1Char('n')));
    EXPECT_EQ(nameField()->text(), QString(30, QLatin1Char('n')));
    EXPECT_EQ(messages, QStringList{NewCustomProfile::tr("msgAlertLongName")});

    messages.clear();
    auto* description =
        newDialog->findChild<QPlainTextEdit*>(QStringLiteral("addPro_plainTextEdit"));
    // Description is capped at 300 characters, so 301 becomes 300.
    description->setPlainText(QString(301, QLatin1Char('d')));
    EXPECT_EQ(description->toPlainText(), QString(300, QLatin1Char('d')));
    EXPECT_EQ(messages, QStringList{NewCustomProfile::tr("msgAlertLongDesc")});
}

// A file with the new name that is already there is kept, not overwritten. Nothing is listed and
// the dialog stays open, so another name can be tried.
TEST_F(NewCustomProfileTest, LeftoverFileIsNotReplaced) {
    ASSERT_TRUE(testsupport::writeAll(recent(QStringLiteral("ab.ini")), "somebody's"));
    openNew();
    nameField()->insert(QStringLiteral("ab"));
    pressOk();
    EXPECT_EQ(messages, QStringList{NewCustomProfile::tr("msgErrorFailSaveCustomProfile")});
    EXPECT_EQ(testsupport::readAll(recent(QStringLiteral("ab.ini"))), "somebody's");
    EXPECT_TRUE(storedCustomEntries().isEmpty());
    EXPECT_TRUE(openEditors().isEmpty());
    EXPECT_FALSE(newDialog.isNull());
}

// The list is broken only after the dialog has opened. OK then removes the copy it made and leaves
// the list untouched. After the list is restored, pressing OK again with the same name works, so
// the failed attempt leaves nothing that blocks the retry.
TEST_F(NewCustomProfileTest, ListBrokenAfterOpeningRemovesTheCopyAndOkWorksOnceRepaired) {
    openNew();
    const QByteArray good = testsupport::readAll(userList());
    ASSERT_TRUE(testsupport::writeAll(userList(), "<profiles><custom>"));
    nameField()->insert(QStringLiteral("ab"));
    pressOk();
    EXPECT_EQ(messages, QStringList{NewCustomProfile::tr("msgErrorFailOpenList")});
    EXPECT_FALSE(QFile::exists(recent(QStringLiteral("ab.ini"))));
    EXPECT_EQ(testsupport::readAll(userList()), "<profiles><custom>");
    ASSERT_FALSE(newDialog.isNull());

    ASSERT_TRUE(testsupport::writeAll(userList(), good));
    messages.clear();
    pressOk();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFile::exists(recent(QStringLiteral("ab.ini"))));
    ASSERT_EQ(storedCustomEntries().size(), 1);
    EXPECT_EQ(openEditors().size(), 1);
}

TEST_F(NewCustomProfileTest, ExportedProfileIsAskedForAndCopied) {
    // An exported PETG profile with its own nozzle temperature, outside the profile folders.
    const QString exported = QDir(scratch.path()).filePath(QStringLiteral("mine.ini"));
    {
        SliceProfile petg;
        ASSERT_TRUE(petg.load(
            modelFile(QStringLiteral("MK320"), QStringLiteral("profile_setting_value_PETG.ini")),
            false));
        // 233 sets the exported file apart from the shipped PETG profile and from the ABS base
        // chosen before, so the check at the end shows which file was copied.
        petg.print_temperature.value = 233;
        ASSERT_TRUE(petg.save(exported));
    }
    QList<FileDialogRequest> requests;
    QStringList answer;
    // Records each file-dialog request and replies with answer. While answer is empty no file
    // comes back.
    FileDialogs::ScopedHook fileHook([&](const FileDialogRequest& request) {
        requests << request;
        return answer;
    });

    openNew();
    chooseBase(QStringLiteral("ABS Standard"));
    baseCombo()->setCurrentIndex(baseCombo()->count() - 1);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].kind, FileDialogRequest::Kind::OpenFile);
    EXPECT_EQ(requests[0].caption, NewCustomProfile::tr("Select profile"));
    EXPECT_EQ(requests[0].filter, NewCustomProfile::tr("Profile Information File (*.ini)"));
    // With no file chosen, the combo falls back to index 0.
    EXPECT_EQ(baseCombo()->currentIndex(), 0);

    answer = QStringList{exported};
    baseCombo()->setCurrentIndex(baseCombo()->count() - 1);
    // A chosen file keeps the exported item selected.
    EXPECT_EQ(baseCombo()->currentIndex(), baseCombo()->count() - 1);
    nameField()->insert(QStringLiteral("From file"));
    pressOk();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(testsupport::readAll(recent(QStringLiteral("From file.ini"))),
              savedAs(exported, QStringLiteral("From file")));
    SliceProfile copy;
    ASSERT_TRUE(copy.load(recent(QStringLiteral("From file.ini")), false));
    EXPECT_DOUBLE_EQ(copy.print_temperature.value, 233);
}

TEST_F(NewCustomProfileTest, CustomBaseIsReadFromTheRecentFolder) {
    makeProfileFile(QStringLiteral("mine.ini"));
    writeUserList(
        QStringLiteral(" <custom>\n") +
        entryXml(QStringLiteral("Mine"), QStringLiteral("d"), QStringLiteral("mine.ini")) +
        entryXml(QStringLiteral("Escaping"), QStringLiteral("d"),
                 QStringLiteral("../MK310/x.ini")) +
        QStringLiteral(" </custom>\n"));
    openNew();
    chooseBase(QStringLiteral("Mine"));
    nameField()->insert(QStringLiteral("Second"));
    pressOk();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFile::exists(recent(QStringLiteral("Second.ini"))));
    for (CustomProfileEditor* editor : openEditors()) delete editor;

    // An entry whose file lies outside its folder is no base.
    ASSERT_TRUE(QDir().mkpath(recent(QStringLiteral("../MK310"))));
    // The file really exists, so the refusal below comes from where it lies and not from its
    // absence.
    makeProfileFile(QStringLiteral("../MK310/x.ini"));
    openNew();
    messages.clear();
    chooseBase(QStringLiteral("Escaping"));
    nameField()->insert(QStringLiteral("Third"));
    pressOk();
    // An entry whose file lies outside the folder gives CannotFindProfile, and no copy is made.
    EXPECT_EQ(messages, QStringList{NewCustomProfile::tr("msgErrorCannotFindProfile")});
    EXPECT_FALSE(QFile::exists(recent(QStringLiteral("Third.ini"))));
}

}  // namespace
