// The custom-profile list dialog on its real widgets: deletions that reach the disk only with
// Apply or OK and then remove exactly the chosen entries and files, read-only names, edited
// descriptions that survive New, Edit, and the failures of reading, writing and deleting.

#include "settingsui/dialogs/custom_profile_list.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>

#include "settingsui/dialogs/new_custom_profile.h"
#include "tests/common/window_settle.h"
#include "tests/settingsui/custom_profile_fixture.h"

namespace {

class CustomProfileListTest : public CustomProfileTest {
protected:
    // Deletes the dialog only while the QPointer still tracks it, because a dialog closed by
    // Cancel or OK has already been deleted by settle() and deleting it again would free it twice.
    // It runs before the base TearDown, which then deletes any editor windows that are still open.
    void TearDown() override {
        if (list) delete list.data();
        CustomProfileTest::TearDown();
    }

    // Profiles "P1" .. "Pn" with files p1.ini .. pn.ini in one custom section.
    void makeProfiles(int count) {
        // Builds one custom section. For count 3 it writes the entries P1/"about 1"/p1.ini,
        // P2/"about 2"/p2.ini and P3/"about 3"/p3.ini, and copies each profile file first, so
        // every entry names a file that exists.
        QString body = QStringLiteral(" <custom>\n");
        for (int i = 1; i <= count; ++i) {
            makeProfileFile(fileOf(i));
            body += entryXml(nameOf(i), QStringLiteral("about %1").arg(i), fileOf(i));
        }
        writeUserList(body + QStringLiteral(" </custom>\n"));
    }
    static QString nameOf(int i) { return QStringLiteral("P%1").arg(i); }
    static QString fileOf(int i) { return QStringLiteral("p%1.ini").arg(i); }

    void openList() {
        // The dialog has no parent, so it is a top-level window. The QPointer goes null when the
        // dialog deletes itself, and the tests use that to see whether Cancel or OK closed it.
        list = new CustomProfileList(nullptr);
        list->show();
        list->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.data()));
    }

    // The table and the buttons are found by object name. A renamed widget makes these lookups
    // return null.
    QTableWidget* table() { return list->findChild<QTableWidget*>(QStringLiteral("profile_list")); }
    QPushButton* button(const char* name) {
        return list->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Settles after every click, so a dialog closed by that click is deleted before the next check
    // of list.isNull().
    void press(const char* name) {
        QTest::mouseClick(button(name), Qt::LeftButton);
        settle();
    }

    // Select, unlike ClearAndSelect, adds to the selection. {0, 2} therefore selects the first and
    // third rows together, and the earlier clearSelection keeps rows left over from a previous
    // call out of it.
    void selectRows(std::initializer_list<int> rows) {
        table()->clearSelection();
        for (int row : rows) {
            table()->selectionModel()->select(
                table()->model()->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // The line edit the table opened on a cell, if any.
    QLineEdit* cellEditor() {
        // Only a visible line edit counts. A null result means the double click opened no cell
        // editor.
        for (QLineEdit* editor : table()->viewport()->findChildren<QLineEdit*>()) {
            if (editor->isVisible()) return editor;
        }
        return nullptr;
    }

    // A double click as the window system delivers it (press, release, press, double click,
    // release) at a point of the table's viewport.
    void doubleClick(const QPoint& inViewport) {
        // mouseDClick on the QWindow takes window coordinates. The viewport point is therefore
        // mapped into the dialog, and the click then travels the same route as real platform
        // input.
        const QPoint inWindow = table()->viewport()->mapTo(list.data(), inViewport);
        QTest::mouseDClick(list->windowHandle(), Qt::LeftButton, {}, inWindow);
    }

    QStringList shownNames() {
        QStringList names;
        for (int row = 0; row < table()->rowCount(); ++row) names << table()->item(row, 0)->text();
        return names;
    }
    // Reads the names from the list file on disk, not from the table, so it shows what Apply or OK
    // actually wrote.
    static QStringList storedNames() {
        QStringList names;
        for (const ProfileListEntry& entry : storedCustomEntries()) names << entry.name;
        return names;
    }

    // Null once the dialog is deleted, whether by Cancel, by OK or by TearDown.
    QPointer<CustomProfileList> list;
};

TEST_F(CustomProfileListTest, DeletionReachesTheDiskOnlyWithApply) {
    makeProfiles(3);
    // The raw bytes are taken before the dialog opens, so the later comparison catches any
    // rewrite, even one that stores the same entries.
    const QByteArray before = testsupport::readAll(userList());
    openList();
    EXPECT_EQ(shownNames(), (QStringList{"P1", "P2", "P3"}));
    EXPECT_FALSE(button("listBtn_apply")->isEnabled());

    selectRows({1});
    press("listBtn_delete");
    EXPECT_EQ(shownNames(), (QStringList{"P1", "P3"}));
    EXPECT_TRUE(button("listBtn_apply")->isEnabled());
    // Cancel drops the pending deletion: the list bytes stay identical and p2.ini stays on disk.
    press("listBtn_cancel");
    EXPECT_TRUE(list.isNull());
    EXPECT_EQ(testsupport::readAll(userList()), before);
    EXPECT_TRUE(QFile::exists(recent(fileOf(2))));

    // The reopened dialog reads the unchanged list, so row 1 is P2 again.
    openList();
    selectRows({1});
    press("listBtn_delete");
    // Apply keeps the dialog open, writes the list and removes only p2.ini, then disables itself
    // until the next change.
    press("listBtn_apply");
    EXPECT_FALSE(list.isNull());
    EXPECT_FALSE(button("listBtn_apply")->isEnabled());
    EXPECT_EQ(storedNames(), (QStringList{"P1", "P3"}));
    EXPECT_FALSE(QFile::exists(recent(fileOf(2))));
    EXPECT_TRUE(QFile::exists(recent(fileOf(1))));
    EXPECT_TRUE(QFile::exists(recent(fileOf(3))));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(CustomProfileListTest, DeletingFirstAndThirdRemovesExactlyThoseInAnyLayout) {
    auto entry = [](int i) {
        return entryXml(nameOf(i), QStringLiteral("about %1").arg(i), fileOf(i));
    };
    // The second layout puts P1 in the first custom section and P3 in the second. Rows 0 and 2
    // must therefore be matched to entries in different sections, across a comment and a standard
    // section.
    const QString layouts[] = {
        QStringLiteral(" <custom>\n") + entry(1) + entry(2) + entry(3) + entry(4) + entry(5) +
            QStringLiteral(" </custom>\n"),
        // A comment before the entries, a standard section between two custom sections.
        QStringLiteral(" <custom>\n  <!-- mine -->\n") + entry(1) + entry(2) +
            QStringLiteral(" </custom>\n <standard/>\n <custom>\n  <!-- more -->\n") + entry(3) +
            entry(4) + entry(5) + QStringLiteral(" </custom>\n"),
    };
    for (const QString& layout : layouts) {
        // Every pass recreates all five files, because the previous pass deleted p1.ini and
        // p3.ini.
        for (int i = 1; i <= 5; ++i) makeProfileFile(fileOf(i));
        writeUserList(layout);
        openList();
        ASSERT_EQ(shownNames(), (QStringList{"P1", "P2", "P3", "P4", "P5"}));
        selectRows({0, 2});
        press("listBtn_delete");
        EXPECT_EQ(shownNames(), (QStringList{"P2", "P4", "P5"}));
        press("listBtn_OK");
        EXPECT_TRUE(list.isNull());
        EXPECT_EQ(storedNames(), (QStringList{"P2", "P4", "P5"}));
        for (int i = 1; i <= 5; ++i) {
            // A file stays only when its index is neither 1 nor 3. The streamed i names the file
            // in a failure.
            EXPECT_EQ(QFile::exists(recent(fileOf(i))), i != 1 && i != 3) << i;
        }
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(CustomProfileListTest, OnlyDescriptionsAreEditable) {
    makeProfiles(2);
    openList();
    // Keys and the cell editor need the keyboard focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(list.data()));
    QTableWidget* t = table();
    const QPoint nameCell = t->visualItemRect(t->item(0, 0)).center();
    // A double click on the name column opens no editor, and the typed "zz" changes neither the
    // name nor the Apply state.
    doubleClick(nameCell);
    EXPECT_EQ(cellEditor(), nullptr);
    QTest::keyClicks(t, QStringLiteral("zz"));
    EXPECT_EQ(cellEditor(), nullptr);
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("P1"));
    EXPECT_FALSE(button("listBtn_apply")->isEnabled());

    const QPoint descriptionCell = t->visualItemRect(t->item(1, 1)).center();
    doubleClick(descriptionCell);
    QLineEdit* editor = cellEditor();
    ASSERT_NE(editor, nullptr);
    // Ctrl+A selects the old "about 2", so the typed text replaces it instead of being appended.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("typed"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();  // the delegate commits through a queued call
    EXPECT_EQ(t->item(1, 1)->text(), QStringLiteral("typed"));
    EXPECT_TRUE(button("listBtn_apply")->isEnabled());
    press("listBtn_apply");
    // Only row 1's description changes on disk; the names stay as they were.
    EXPECT_EQ(storedCustomEntries().at(1).description, QStringLiteral("typed"));
    EXPECT_EQ(storedNames(), (QStringList{"P1", "P2"}));
}

TEST_F(CustomProfileListTest, DescriptionEditsSurviveNewAndApply) {
    makeProfiles(2);
    // P2 has no description element: an edit gives it one.
    QByteArray xml = testsupport::readAll(userList());
    // Strips P2's description element from the raw XML, so the later "second" has to create one.
    xml.replace("<description>about 2</description>", "");
    ASSERT_TRUE(testsupport::writeAll(userList(), xml));
    openList();

    // Emptied and applied, then typed anew.
    table()->item(0, 1)->setText(QString());
    // Applying an emptied cell stores an empty description rather than keeping "about 1".
    press("listBtn_apply");
    EXPECT_EQ(storedCustomEntries().at(0).description, QString());
    table()->item(0, 1)->setText(QStringLiteral("fresh"));
    table()->item(1, 1)->setText(QStringLiteral("second"));

    // New saves the pending description edits before it opens the new-profile dialog as a child.
    // Afterwards "fresh" and "second" are on disk and Apply is disabled again.
    press("listBtn_new");
    auto* created = list->findChild<NewCustomProfile*>();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(storedCustomEntries().at(0).description, QStringLiteral("fresh"));
    EXPECT_EQ(storedCustomEntries().at(1).description, QStringLiteral("second"));
    EXPECT_FALSE(button("listBtn_apply")->isEnabled());

    // A profile made there shows up when the new-profile dialog is gone.
    created->findChild<QLineEdit*>(QStringLiteral("addPro_lineEdit"))
        ->insert(QStringLiteral("Third"));
    // OK in the child dialog, followed by settle(), deletes it. The list then shows the new entry
    // last, and "fresh" survives the reload.
    QTest::mouseClick(created->findChild<QPushButton*>(QStringLiteral("addPro_OK")),
                      Qt::LeftButton);
    settle();
    EXPECT_EQ(list->findChild<NewCustomProfile*>(), nullptr);
    EXPECT_EQ(shownNames(), (QStringList{"P1", "P2", "Third"}));
    EXPECT_EQ(table()->item(0, 1)->text(), QStringLiteral("fresh"));

    table()->item(2, 1)->setText(QStringLiteral("later"));
    press("listBtn_apply");
    const QVector<ProfileListEntry> stored = storedCustomEntries();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[2].description, QStringLiteral("later"));
    // The new entry's file is named after the profile: "Third" gives "Third.ini".
    EXPECT_EQ(stored[2].fileLocation, QStringLiteral("Third.ini"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(CustomProfileListTest, FileAlreadyGoneIsReportedAndTheListSaved) {
    makeProfiles(2);
    openList();
    selectRows({0});
    press("listBtn_delete");
    // p1.ini vanishes between Delete and Apply, so the deletion on Apply fails.
    ASSERT_TRUE(QFile::remove(recent(fileOf(1))));
    press("listBtn_apply");
    // The message is the translated text, a newline and the full path of the missing file. The
    // list is saved anyway.
    EXPECT_EQ(messages, QStringList{CustomProfileList::tr("msgErrorDeleteFile") +
                                    QLatin1Char('\n') + recent(fileOf(1))});
    EXPECT_EQ(storedNames(), QStringList{"P2"});
    EXPECT_FALSE(button("listBtn_apply")->isEnabled());
}

TEST_F(CustomProfileListTest, FailedListWriteDeletesNothingAndKeepsTheDialog) {
    makeProfiles(2);
    openList();
    selectRows({0});
    press("listBtn_delete");
    // A directory in place of the list file makes every write of the list fail.
    ASSERT_TRUE(QFile::remove(userList()));
    ASSERT_TRUE(QDir().mkdir(userList()));
    // Neither Apply nor OK closes the dialog on this failure. Apply stays enabled and p1.ini is
    // kept, so file deletions happen only after the list has been written.
    for (const char* name : {"listBtn_apply", "listBtn_OK"}) {
        messages.clear();
        press(name);
        EXPECT_EQ(messages, QStringList{CustomProfileList::tr("msgErrorFailSaveList")}) << name;
        ASSERT_FALSE(list.isNull()) << name;
        EXPECT_TRUE(button("listBtn_apply")->isEnabled());
        EXPECT_TRUE(QFile::exists(recent(fileOf(1))));
    }

    // Once the list can be written again, the queued file goes.
    ASSERT_TRUE(QDir().rmdir(userList()));
    messages.clear();
    press("listBtn_OK");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(list.isNull());
    EXPECT_EQ(storedNames(), QStringList{"P2"});
    EXPECT_FALSE(QFile::exists(recent(fileOf(1))));
}

TEST_F(CustomProfileListTest, EditNeedsExactlyOneRow) {
    makeProfiles(2);
    openList();
    table()->clearSelection();
    press("listBtn_edit");
    selectRows({0, 1});
    press("listBtn_edit");
    // The order matters: an empty selection gives msgAlertNoSelection, then two rows give
    // msgAlertManyRows. Neither opens an editor.
    EXPECT_EQ(messages, (QStringList{CustomProfileList::tr("msgAlertNoSelection"),
                                     CustomProfileList::tr("msgAlertManyRows")}));
    EXPECT_TRUE(openEditors().isEmpty());

    // Delete with nothing selected does nothing at all.
    messages.clear();
    table()->clearSelection();
    press("listBtn_delete");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(button("listBtn_apply")->isEnabled());

    selectRows({1});
    // A single selected row opens exactly one top-level CustomProfileEditor while the list dialog
    // stays open.
    press("listBtn_edit");
    ASSERT_EQ(openEditors().size(), 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    SliceProfile edited;
    // p2.ini began as a copy of the shipped PLA file. After Edit it reads back with the entry's
    // name, P2.
    ASSERT_TRUE(edited.load(recent(fileOf(2)), false));
    EXPECT_EQ(edited.profile_name, QStringLiteral("P2"));
    EXPECT_FALSE(list.isNull());
}

TEST_F(CustomProfileListTest, EntriesNamingOtherFilesDeleteNothing) {
    // A location one level above the recent folder.
    const QString outside =
        QDir(appGlobals.recentProfileFolder).filePath(QStringLiteral("../x.ini"));
    ASSERT_TRUE(testsupport::writeAll(outside, "not a custom profile"));
    const QString working = recent(QStringLiteral("recent_profile_setting_value_1.ini"));
    ASSERT_TRUE(testsupport::writeAll(working, "the working copy"));
    makeProfileFile(fileOf(1));
    // Rows 0 to 2 are entries whose locations are the outside file, a name differing only in
    // letter case from the working file, and the list file itself. Deleting them must drop the
    // entries but leave those files untouched.
    writeUserList(QStringLiteral(" <custom>\n") +
                  entryXml(QStringLiteral("Away"), QString(), QStringLiteral("../x.ini")) +
                  entryXml(QStringLiteral("Working"), QString(),
                           QStringLiteral("Recent_Profile_Setting_value_1.ini")) +
                  entryXml(QStringLiteral("List"), QString(), QStringLiteral("profile_list.xml")) +
                  entryXml(nameOf(1), QString(), fileOf(1)) + QStringLiteral(" </custom>\n"));
    openList();
    selectRows({0, 1, 2});
    press("listBtn_delete");
    press("listBtn_apply");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    // The list is still written, and only P1 remains in it.
    EXPECT_EQ(storedNames(), QStringList{"P1"});
    EXPECT_EQ(testsupport::readAll(outside), "not a custom profile");
    EXPECT_EQ(testsupport::readAll(working), "the working copy");
}

TEST_F(CustomProfileListTest, UnreadableListIsReportedAndNeverWritten) {
    // An unclosed profile and custom section, which the dialog cannot parse.
    writeUserList(QStringLiteral(" <custom>\n  <profile>\n"));
    const QByteArray broken = testsupport::readAll(userList());
    openList();
    // Reading fails with msgErrorFailOpenList and the table stays empty. OK then closes the dialog
    // without rewriting the broken bytes.
    EXPECT_EQ(messages, QStringList{CustomProfileList::tr("msgErrorFailOpenList")});
    EXPECT_EQ(table()->rowCount(), 0);
    press("listBtn_OK");
    EXPECT_TRUE(list.isNull());
    EXPECT_EQ(testsupport::readAll(userList()), broken);
}

}  // namespace

// Saves PNG pictures into the folder given by the VELTA_SETTINGSUI_IMAGES macro, creating it if
// needed, and checks two pixel colours of the list picture.
TEST_F(CustomProfileListTest, PictureOfBothDialogs) {
    makeProfiles(3);
    openList();
    selectRows({1});
    ASSERT_TRUE(testsupport::settleLayout(list));
    const QString folder = QStringLiteral(VELTA_SETTINGSUI_IMAGES);
    QDir().mkpath(folder);
    const QImage image = list->grab().toImage();
    ASSERT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("custom_profile_list.png"))));
    // The dark title strip, and the selected row white on grey.
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, 5)), QColor(60, 60, 60));
    const QRect row = table()->visualItemRect(table()->item(1, 1));
    // The grabbed image is in dialog coordinates, so the viewport point is mapped into the dialog.
    // The point 3 pixels in from the top right of row 1's description cell lies inside the
    // selected row.
    const QPoint inRow = table()->viewport()->mapTo(list.data(), row.topRight() + QPoint(-3, 3));
    EXPECT_EQ(QColor(image.pixel(inRow)), QColor(110, 110, 110));

    press("listBtn_new");
    auto* created = list->findChild<NewCustomProfile*>();
    ASSERT_NE(created, nullptr);
    // The child dialog must be exposed and laid out before it is grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(created));
    ASSERT_TRUE(testsupport::settleLayout(created));
    ASSERT_TRUE(created->grab().toImage().save(
        QDir(folder).filePath(QStringLiteral("new_custom_profile.png"))));
}
