// The custom profile editor on the real widgets: opening a file rewrites its name, Save
// Profile and Cancel, OK from the advanced dialog with its two signals and what it makes the
// user's own, and the failures of loading and saving.

#include "settingsui/dialogs/custom_profile_editor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <ostream>
#include <string>
#include <vector>

#include "tests/settingsui/profile_dialog_fixture.h"

namespace {

// Fixture for driving one CustomProfileEditor, either on its own or opened through the advanced
// dialog that ProfileDialogTest sets up. It adds the custom file's path, a way to write that file
// under a chosen stored name, and key-by-key typing into the editor's boxes.
class CustomEditorTest : public ProfileDialogTest {
protected:
    void TearDown() override {
        // editor is a QPointer, so it reads null once the editor has deleted itself or a test has
        // deleted it; only an editor still alive is deleted, and this happens before the base
        // fixture's own teardown.
        if (editor) delete editor.data();
        ProfileDialogTest::TearDown();
    }

    // The file that the list entry "My PLA" points to, inside appGlobals' recent-profile folder;
    // every test reads and writes this one path.
    QString customPath() const {
        return QDir(appGlobals.recentProfileFolder).filePath(QStringLiteral("my_pla.ini"));
    }

    // A custom "My PLA" in the user list whose file stores storedName.
    void makeCustom(const QString& storedName) {
        // Loading the model first makes profiles[0] hold that model's cartridge 1 record, which is
        // then saved under storedName. The entry's name and the stored name may differ, which the
        // first test relies on.
        loadModel(QStringLiteral("MK320"));
        addCustomEntry(QStringLiteral("My PLA"), QStringLiteral("my_pla.ini"));
        SliceProfile mine = profiles[0];
        mine.profile_name = storedName;
        ASSERT_TRUE(mine.save(customPath()));
    }

    // Reads the file from disk on each call, so checks see what was written rather than the
    // editor's memory; a failed load fails the test but still returns the default-made record.
    SliceProfile stored() const {
        SliceProfile p;
        EXPECT_TRUE(p.load(customPath(), false));
        return p;
    }

    // Types as a user does. It activates the window so focus can land, selects the whole text so
    // the typed text replaces it, and leaves with Tab so the box commits the edit. An ASSERT here
    // ends only this helper, not the calling test.
    void typeInEditor(const char* name, const QString& text) {
        auto* box = editor->findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        editor->activateWindow();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Looks the button up by object name among the editor's descendants on each call.
    QPushButton* editorButton(const char* name) {
        return editor->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Held as a QPointer so the fixture can tell when the editor has closed and deleted itself,
    // which the typing rows wait for.
    QPointer<CustomProfileEditor> editor;
};

// Loading rewrites the stored name at once, before anything is shown. Save Profile then writes the
// typed 217 and greys out again, and Cancel leaves the file at 217 rather than the unsaved 225.
TEST_F(CustomEditorTest, OpeningRewritesTheStoredNameAndCancelKeepsTheLastSave) {
    makeCustom(QStringLiteral("Someone else's"));
    editor = new CustomProfileEditor(nullptr);
    ASSERT_TRUE(editor->loadCustomProfile(QStringLiteral("my_pla.ini"), QStringLiteral("My PLA")));
    EXPECT_EQ(stored().profile_name, QStringLiteral("My PLA"));
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.data()));
    EXPECT_FALSE(editorButton("pushButton_saveProfile")->isEnabled());
    EXPECT_FALSE(
        editor->findChild<QComboBox*>(QStringLiteral("comboBox_profileNameList"))->isEnabled());
    EXPECT_FALSE(editorButton("pushButton_edit")->isVisible());

    // The spy is made before typing, so the count of 1 below comes from the single Save Profile
    // click.
    QSignalSpy finished(editor.data(), &CustomProfileEditor::edit_finished_sig);
    typeInEditor("doubleSpinBox_print_temperature", QStringLiteral("217"));
    ASSERT_TRUE(editorButton("pushButton_saveProfile")->isEnabled());
    QTest::mouseClick(editorButton("pushButton_saveProfile"), Qt::LeftButton);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_DOUBLE_EQ(stored().print_temperature.value, 217);
    EXPECT_FALSE(editorButton("pushButton_saveProfile")->isEnabled());

    // A change after the save that Cancel discards: the file keeps 217 and the rewritten name.
    typeInEditor("doubleSpinBox_print_temperature", QStringLiteral("225"));
    QTest::mouseClick(editorButton("pushButton_cancel"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(stored().print_temperature.value, 217);
    EXPECT_EQ(stored().profile_name, QStringLiteral("My PLA"));
}

// Shown in the middle of the screen and later dragged low, the editor stays inside the
// screen's available area when Everywhere makes its form grow: its buttons stay reachable.
TEST_F(CustomEditorTest, StaysInsideTheScreenWhenShownAndWhenItGrows) {
    makeCustom(QStringLiteral("My PLA"));
    editor = new CustomProfileEditor(nullptr);
    ASSERT_TRUE(editor->loadCustomProfile(QStringLiteral("my_pla.ini"), QStringLiteral("My PLA")));
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.data()));
    expectInsideScreen(editor, "shown");

    const QRect area = editor->screen()->availableGeometry();
    // Puts the frame's bottom edge on the last row of the available area (QRect::bottom() is
    // inclusive, hence + 1), leaving no room below for the form to grow into.
    editor->move(editor->x(), area.bottom() + 1 - editor->frameGeometry().height());
    growBySupportEverywhere(editor);
    expectInsideScreen(editor, "grown");
}

TEST_F(CustomEditorTest, ResetRestoresBothPagesToTheLastSave) {
    makeCustom(QStringLiteral("My PLA"));
    editor = new CustomProfileEditor(nullptr);
    ASSERT_TRUE(editor->loadCustomProfile(QStringLiteral("my_pla.ini"), QStringLiteral("My PLA")));
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.data()));
    typeInEditor("doubleSpinBox_print_temperature", QStringLiteral("217"));
    QTest::mouseClick(editorButton("pushButton_saveProfile"), Qt::LeftButton);

    auto* angle = editor->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_support_angle"));
    ASSERT_NE(angle, nullptr);
    // The angle is changed with setValue and the temperature by typing, both after the save of
    // 217; Reset must bring both back to that save, not to the values at opening.
    const double savedAngle = angle->value();
    angle->setValue(savedAngle + 5);
    typeInEditor("doubleSpinBox_print_temperature", QStringLiteral("225"));
    QTest::mouseClick(editorButton("pushButton_reset"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(shownTemperature(editor), 217);
    EXPECT_DOUBLE_EQ(angle->value(), savedAngle);
}

TEST_F(CustomEditorTest, ProfileThatCannotBeLoadedLeavesEverythingDisabled) {
    // Three locations that must all fail: a file absent from the folder, a name that climbs out of
    // the recent-profile folder to the real my_pla.ini, and an absolute path elsewhere. Each turn
    // rebuilds the custom file and then checks its bytes are unchanged.
    for (const char* location : {"missing.ini", "../my_pla.ini", "/etc/hostname"}) {
        makeCustom(QStringLiteral("My PLA"));
        const QByteArray before = testsupport::readAll(customPath());
        // Cleared each turn so the check sees only this load's message.
        messages.clear();
        editor = new CustomProfileEditor(nullptr);
        EXPECT_FALSE(editor->loadCustomProfile(QString::fromLatin1(location), "My PLA"))
            << location;
        EXPECT_EQ(messages, QStringList{CustomProfileEditor::tr("msgErrorCannotFindProfile")});
        editor->show();
        EXPECT_FALSE(editorButton("pushButton_ok")->isEnabled());
        EXPECT_FALSE(editorButton("pushButton_saveProfile")->isEnabled());
        EXPECT_EQ(testsupport::readAll(customPath()), before);
        // Deleted at once so the next turn's editor is the only one open; the QPointer then reads
        // null, so TearDown does not delete it again.
        delete editor.data();
    }
}

TEST_F(CustomEditorTest, FailedSaveIsReportedAndSignalsNothing) {
    makeCustom(QStringLiteral("My PLA"));
    editor = new CustomProfileEditor(nullptr);
    ASSERT_TRUE(editor->loadCustomProfile(QStringLiteral("my_pla.ini"), QStringLiteral("My PLA")));
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.data()));
    typeInEditor("doubleSpinBox_print_temperature", QStringLiteral("217"));
    // The file becomes a folder: it can no longer be written.
    ASSERT_TRUE(QFile::remove(customPath()));
    // A folder at the file's path makes the write fail whatever the file permissions are.
    ASSERT_TRUE(QDir().mkdir(customPath()));
    // Both spies start after typing, so any signal they count comes from the OK click alone.
    QSignalSpy finished(editor.data(), &CustomProfileEditor::edit_finished_sig);
    QSignalSpy ok(editor.data(), &CustomProfileEditor::edit_ok_sig);
    messages.clear();
    QTest::mouseClick(editorButton("pushButton_ok"), Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{CustomProfileEditor::tr("msgErrorFailSaveCustomProfile")});
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(ok.count(), 0);
    // After a failed save the editor stays open, so the typed values are still there to retry.
    EXPECT_TRUE(editor->isVisible());
}

// Opens the editor as the user does, through the advanced dialog's Edit button on the custom
// profile. The test does not create the editor, so it has to find it among the top-level windows.
TEST_F(CustomEditorTest, OkFromTheAdvancedDialogReachesTheHostAtOnce) {
    makeCustom(QStringLiteral("My PLA"));
    profiles[0].profile_name = QStringLiteral("My PLA");
    openLoaded();
    auto* names = w<QComboBox>("comboBox_profileNameList");
    ASSERT_EQ(names->currentText(), QStringLiteral("My PLA"));
    ASSERT_TRUE(w<QPushButton>("pushButton_edit")->isVisible());
    click("pushButton_edit");
    // Takes the last CustomProfileEditor found, so this expects only one to be open.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* e = qobject_cast<CustomProfileEditor*>(top)) editor = e;
    }
    ASSERT_FALSE(editor.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.data()));

    // order records which signal arrived first and carried the record each one passed; the lambdas
    // capture both by reference and are read only within this test body.
    std::vector<QString> order;
    std::vector<SliceProfile*> carried;
    QObject::connect(editor.data(), &CustomProfileEditor::edit_finished_sig,
                     [&](SliceProfile* p, SliceProfileForCommon*) {
                         order.push_back(QStringLiteral("finished"));
                         carried.push_back(p);
                     });
    QObject::connect(editor.data(), &CustomProfileEditor::edit_ok_sig,
                     [&](SliceProfile* p, SliceProfileForCommon*) {
                         order.push_back(QStringLiteral("ok"));
                         carried.push_back(p);
                     });
    typeInEditor("doubleSpinBox_print_temperature", QStringLiteral("219"));
    QTest::mouseClick(editorButton("pushButton_ok"), Qt::LeftButton);
    // edit_finished_sig comes before edit_ok_sig and both carry the same pointer, so a receiver of
    // either sees the same record.
    EXPECT_EQ(order, (std::vector<QString>{"finished", "ok"}));
    ASSERT_EQ(carried.size(), 2u);
    EXPECT_EQ(carried[0], carried[1]);
    // The dialog's own working record of cartridge 1, not a copy of the host's.
    EXPECT_NE(carried[0], &profiles[0]);
    // 219 has reached the file, the host's profiles[0] and the dialog's shown box without the
    // dialog's own OK.
    EXPECT_DOUBLE_EQ(stored().print_temperature.value, 219);
    EXPECT_DOUBLE_EQ(profiles[0].print_temperature.value, 219);
    EXPECT_DOUBLE_EQ(shownTemperature(dialog), 219);

    // Cancelling the advanced dialog afterwards keeps 219 and the custom name in the host: what
    // the editor's OK wrote is not rolled back.
    click("pushButton_cancel");
    EXPECT_DOUBLE_EQ(profiles[0].print_temperature.value, 219);
    EXPECT_EQ(profiles[0].profile_name, QStringLiteral("My PLA"));
}

// How the user types the print temperature in the editor: each inner list is one session of
// the editor, ended with OK, and holds the texts typed in turn over the box's value.
struct EditorSessions {
    const char* name;
    std::vector<std::vector<const char*>> sessions;
};

// Lets gtest print a row by its name instead of dumping the struct's bytes.
void PrintTo(const EditorSessions& row, std::ostream* out) { *out << row.name; }

class CustomEditorTyping : public CustomEditorTest,
                           public ::testing::WithParamInterface<EditorSessions> {};

// A value standing in for a printer file's (SliceProfile::standIns), typed in the editor and
// ending at it (away and back with OK each time, over the shown value in one step, or away and
// back before one OK): what the user typed is the user's own, whatever it is; a value the user
// never touched keeps its mark.
TEST_P(CustomEditorTyping, AValueTypedEqualToItsStandInStaysTheUsersOwn) {
    makeCustom(QStringLiteral("My PLA"));
    profiles[0].profile_name = QStringLiteral("My PLA");
    profiles[0].print_temperature.value = 210;
    profiles[0].markStandIns({"print_temperature", "fan_speed_regular"});
    openLoaded();
    for (const std::vector<const char*>& session : GetParam().sessions) {
        click("pushButton_edit");
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* e = qobject_cast<CustomProfileEditor*>(top)) editor = e;
        }
        ASSERT_FALSE(editor.isNull());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.data()));
        for (const char* typed : session)
            typeInEditor("doubleSpinBox_print_temperature", QString::fromLatin1(typed));
        QTest::mouseClick(editorButton("pushButton_ok"), Qt::LeftButton);
        // The editor deletes itself after OK. Waiting for the QPointer to go null stops the next
        // session from finding the old window among the top-level widgets.
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor.isNull(); }));
    }
    // The value is 210 just as at the start, yet only fan_speed_regular is still held: typing the
    // same value counts as the user's own choice.
    EXPECT_DOUBLE_EQ(profiles[0].print_temperature.value, 210);
    const QStringList held = profiles[0].standInsHeld();
    EXPECT_EQ(held.join(QLatin1Char(' ')).toStdString(), "fan_speed_regular");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// Three ways to arrive at 210: two sessions typing 200 then 210, one session typing 210 over the
// shown 210, and one session typing 200 then 210 before a single OK.
INSTANTIATE_TEST_SUITE_P(
    Rows, CustomEditorTyping,
    ::testing::Values(EditorSessions{"AwayThenBackWithOkEachTime", {{"200"}, {"210"}}},
                      EditorSessions{"OverTheShownValueInOneStep", {{"210"}}},
                      EditorSessions{"AwayAndBackBeforeOneOk", {{"200", "210"}}}),
    [](const ::testing::TestParamInfo<EditorSessions>& info) {
        // The row name becomes the test-name suffix, so it must stay a valid gtest name made only
        // of letters, digits and underscores.
        return std::string(info.param.name);
    });

}  // namespace
