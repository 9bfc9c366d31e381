// The first-start chooser on its own, driven as a user drives it.

#include "app/dialogs/select_model_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "app/mainwindow/tavinp.h"
#include "tests/app/app_test_support.h"

namespace {

using apptest::AppFolders;

// Looks up the chooser's combo box and two buttons by object name. A lookup gives null when the
// form names a widget differently, so each test checks complete() before touching them; items()
// must not run before that check.
struct ChooserForm {
    explicit ChooserForm(QWidget* dialog)
        : list(dialog->findChild<QComboBox*>("comboBox_machineList")),
          ok(dialog->findChild<QPushButton*>("btn_OK")),
          cancel(dialog->findChild<QPushButton*>("btn_Cancel")) {}
    bool complete() const { return list && ok && cancel; }
    QStringList items() const {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
        return texts;
    }
    QComboBox* list;
    QPushButton* ok;
    QPushButton* cancel;
};

// The dialog runs modally inside its own constructor, so the ModalAnswer callback drives it before
// the constructor returns. Index 0 is the empty entry, so Ok follows the selection: off at -1, on
// for MK310, off for the empty entry, on for MK320. That gives false, true, false, true.
TEST(SelectModelDialogTest, ListsAnEmptyItemAndEveryModelAndEnablesOkOnlyForAModel) {
    AppFolders folders;
    ASSERT_TRUE(folders.addModel("MK310"));
    ASSERT_TRUE(folders.addModel("MK320"));
    QStringList items;
    std::vector<bool> okStates;
    apptest::ModalAnswer answer([&](QWidget* dialog) {
        ChooserForm form(dialog);
        ASSERT_TRUE(form.complete());
        EXPECT_EQ(dialog->windowTitle(), "SelectModelDialog");
        EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
        items = form.items();
        // The dialog opens with nothing selected, not even the empty entry.
        EXPECT_EQ(form.list->currentIndex(), -1);
        okStates.push_back(form.ok->isEnabled());
        form.list->setCurrentIndex(form.list->findText("MK310"));
        okStates.push_back(form.ok->isEnabled());
        form.list->setCurrentIndex(0);
        okStates.push_back(form.ok->isEnabled());
        form.list->setCurrentIndex(form.list->findText("MK320"));
        okStates.push_back(form.ok->isEnabled());
        // Ok is clicked with MK320 selected, and that stores MK320, so the last selection wins
        // over the earlier MK310.
        QTest::mouseClick(form.ok, Qt::LeftButton);
    });
    SelectModelDialog chooser(nullptr);
    ASSERT_TRUE(answer.answered());
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.front(), QString());
    // Only the presence of both models after the empty entry is checked, not their order, so the
    // rest of the list is compared as a set.
    EXPECT_EQ(QSet<QString>(items.begin() + 1, items.end()), (QSet<QString>{"MK310", "MK320"}));
    EXPECT_EQ(okStates, (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(chooser.cancelled);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(tavinP::readSetting("model"), "MK320");
}

// With exactly one model folder, the constructor stores that model and returns without opening the
// dialog. The callback, which would close it, never runs, so answered() stays false.
TEST(SelectModelDialogTest, OneModelFolderIsStoredWithoutShowingAnything) {
    AppFolders folders;
    ASSERT_TRUE(folders.addModel("MK320"));
    apptest::ModalAnswer answer([](QWidget* dialog) { dialog->close(); });
    SelectModelDialog chooser(nullptr);
    EXPECT_FALSE(answer.answered());
    EXPECT_FALSE(chooser.cancelled);
    EXPECT_EQ(tavinP::readSetting("model"), "MK320");
}

// With no folders, the list holds only the empty entry. Selecting it keeps Ok disabled, so Cancel
// is the only way out; it sets cancelled and leaves the setting empty.
TEST(SelectModelDialogTest, WithoutModelFoldersOnlyCancelLeaves) {
    AppFolders folders;
    apptest::ModalAnswer answer([](QWidget* dialog) {
        ChooserForm form(dialog);
        ASSERT_TRUE(form.complete());
        EXPECT_EQ(form.items(), QStringList{QString()});
        form.list->setCurrentIndex(0);
        EXPECT_FALSE(form.ok->isEnabled());
        QTest::mouseClick(form.cancel, Qt::LeftButton);
    });
    SelectModelDialog chooser(nullptr);
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(chooser.cancelled);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(tavinP::readSetting("model").isEmpty());
}

// Cancel marks the dialog cancelled; Escape only closes it. Neither stores a model.
TEST(SelectModelDialogTest, CancelAndEscapeStoreNothing) {
    // Each pass gets fresh folders, so nothing stored by the Cancel pass can reach the Escape
    // pass. Index 1 is a real model, which shows that a selection alone stores nothing.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        AppFolders folders;
        ASSERT_TRUE(folders.addModel("MK310"));
        ASSERT_TRUE(folders.addModel("MK320"));
        apptest::ModalAnswer answer([escape](QWidget* dialog) {
            ChooserForm form(dialog);
            ASSERT_TRUE(form.complete());
            form.list->setCurrentIndex(1);
            if (escape) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else {
                QTest::mouseClick(form.cancel, Qt::LeftButton);
            }
        });
        SelectModelDialog chooser(nullptr);
        EXPECT_TRUE(answer.answered());
        // Only the Cancel pass sets cancelled; Escape closes the dialog with cancelled still
        // false.
        EXPECT_EQ(chooser.cancelled, !escape);
        EXPECT_FALSE(chooser.isVisible());
        EXPECT_TRUE(tavinP::readSetting("model").isEmpty());
    }
}

// A folder without its machine description is no model to pick: with one usable folder left
// that one is stored without showing anything, with more the list offers only those.
TEST(SelectModelDialogTest, AFolderWithoutItsMachineFileIsNotOffered) {
    struct Case {
        const char* name;
        QStringList usable;
    };
    const Case cases[] = {{"one usable folder left", {"MK310"}},
                          {"two usable folders left", {"MK310", "MK330"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppFolders folders;
        ASSERT_TRUE(folders.addModel("MK320"));
        // MK320 keeps its folder but loses machine_setting_value.ini, and that alone makes it
        // unusable.
        ASSERT_TRUE(QFile::remove(folders.profileFolder() + "/MK320/machine_setting_value.ini"));
        for (const QString& model : c.usable)
            ASSERT_TRUE(folders.addModel(model == "MK330" ? "MK320" : model, model));
        QStringList items;
        apptest::ModalAnswer answer([&items](QWidget* dialog) {
            ChooserForm form(dialog);
            ASSERT_TRUE(form.complete());
            items = form.items();
            form.list->setCurrentIndex(form.list->findText("MK310"));
            QTest::mouseClick(form.ok, Qt::LeftButton);
        });
        SelectModelDialog chooser(nullptr);
        // The dialog opens only when more than one usable folder remains. In both cases MK310 ends
        // up stored: picked in the list or stored directly.
        EXPECT_EQ(answer.answered(), c.usable.size() > 1);
        if (c.usable.size() > 1) {
            // Three items: the empty entry and the two usable folders. The broken MK320 must not
            // be offered.
            ASSERT_EQ(items.size(), 3);
            EXPECT_EQ(QSet<QString>(items.begin(), items.end()),
                      (QSet<QString>{QString(), "MK310", "MK330"}));
        }
        EXPECT_FALSE(chooser.cancelled);
        EXPECT_EQ(tavinP::readSetting("model"), "MK310");
    }
}

}  // namespace
