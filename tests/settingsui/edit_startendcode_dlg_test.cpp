// The start/end G-code editor on the real form: it runs modally inside its constructor, so each
// test acts on it from a timer while the constructor waits.

#include "settingsui/dialogs/edit_startendcode_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "tests/settingsui/cube_slicing.h"
#include "tests/settingsui/easy_mode_dialog_fixture.h"

namespace {

class StartEndCodeDialogTest : public SmallDialogTest {
protected:
    // Opens the editor as the main window does and lets act drive it once it is shown; returns
    // when the editor has closed. act must close it.
    void runEditor(const std::function<void(EditStartEndcodeDlg&)>& act) {
        bool acted = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* editor = qobject_cast<EditStartEndcodeDlg*>(top);
                if (!editor || !editor->isVisible() || acted) continue;
                acted = true;
                shown = editor;
                act(*editor);
            }
        });
        poll.start();
        { EditStartEndcodeDlg editor(&makeHost()); }
        EXPECT_TRUE(acted);
    }

    QTextEdit* text(const char* name) { return find<QTextEdit>(name); }
};

TEST_F(StartEndCodeDialogTest, ShowsTheTextsAndCancelKeepsWhatWasApplied) {
    currentMachineProfile.startCode = "G28\n";
    currentMachineProfile.endCode = "M84\n";
    runEditor([&](EditStartEndcodeDlg&) {
        EXPECT_EQ(text("textEdit_startGcode")->toPlainText(), "G28\n");
        EXPECT_EQ(text("textEdit_endGcode")->toPlainText(), "M84\n");
        text("textEdit_startGcode")->setPlainText(QStringLiteral("G28\nG1 Z5"));
        press("pushButton_apply");
        text("textEdit_startGcode")->setPlainText(QStringLiteral("typed after apply\n"));
        text("textEdit_endGcode")->setPlainText(QStringLiteral("typed after apply\n"));
        press("pushButton_cancel");
    });
    // The stored block ends in a line break: the writer appends the next block right after it.
    EXPECT_EQ(currentMachineProfile.startCode, "G28\nG1 Z5\n");
    EXPECT_EQ(currentMachineProfile.endCode, "M84\n");
}

TEST_F(StartEndCodeDialogTest, EditThenCancelOrCloseChangesNothing) {
    for (const char* closer : {"pushButton_cancel", "pushButton"}) {
        currentMachineProfile.startCode = "G28\n";
        currentMachineProfile.endCode = "M84\n";
        runEditor([&](EditStartEndcodeDlg&) {
            text("textEdit_startGcode")->setPlainText(QStringLiteral("G0 X0\n"));
            text("textEdit_endGcode")->clear();
            press(closer);
        });
        EXPECT_EQ(currentMachineProfile.startCode, "G28\n") << closer;
        EXPECT_EQ(currentMachineProfile.endCode, "M84\n") << closer;
    }
}

TEST_F(StartEndCodeDialogTest, Picture) {
    loadModel(QStringLiteral("MK320"));
    runEditor([&](EditStartEndcodeDlg&) {
        savePicture(QStringLiteral("start_end_code_dialog.png"));
        press("pushButton_cancel");
    });
}

TEST_F(StartEndCodeDialogTest, ClearedTextsStayEmpty) {
    currentMachineProfile.startCode = "G28\n";
    currentMachineProfile.endCode = "M84\n";
    runEditor([&](EditStartEndcodeDlg&) {
        text("textEdit_startGcode")->clear();
        text("textEdit_endGcode")->clear();
        press("pushButton_ok");
    });
    EXPECT_TRUE(currentMachineProfile.startCode.isEmpty());
    EXPECT_TRUE(currentMachineProfile.endCode.isEmpty());
}

// An edited start code reaches the next slicing run; a model switch reads the file again.
TEST_F(StartEndCodeDialogTest, EditedCodeIsSlicedUntilTheNextModelSwitch) {
    loadModel(QStringLiteral("MK320"));
    const QByteArray fileStart = currentMachineProfile.startCode;
    ASSERT_FALSE(fileStart.isEmpty());
    runEditor([&](EditStartEndcodeDlg&) {
        QTextEdit* start = text("textEdit_startGcode");
        start->setPlainText(start->toPlainText() + QStringLiteral(";edited start line"));
        QTextEdit* end = text("textEdit_endGcode");
        end->setPlainText(end->toPlainText() + QStringLiteral(";edited end line\n"));
        press("pushButton_ok");
    });
    const QByteArray file = sliceCube(profiles, common, configs);
    ASSERT_FALSE(file.isEmpty());
    // The stored text got its final line break, so the next block starts on a line of its own.
    const int edited = file.indexOf(";edited start line");
    ASSERT_GE(edited, 0);
    EXPECT_LT(edited, file.indexOf(";LAYER:"));
    const QByteArray next = file.mid(edited + 18, 2);
    EXPECT_TRUE(next == "\r\n" || next.startsWith('\n')) << next.toHex().toStdString();
    EXPECT_GT(file.indexOf(";edited end line"), file.lastIndexOf(";LAYER:"));

    loadStartEndCode(modelFile("MK320", "profile_start_end_code.ini"));
    runEditor([&](EditStartEndcodeDlg&) {
        EXPECT_EQ(text("textEdit_startGcode")->toPlainText(), QString::fromUtf8(fileStart));
        press("pushButton_cancel");
    });
}

// The texts are G-code of several lines: Return and keypad Enter in them start a new line and
// never confirm the editor.
TEST_F(StartEndCodeDialogTest, EnterInTheTextIsANewLine) {
    currentMachineProfile.startCode = "G28\n";
    runEditor([&](EditStartEndcodeDlg& editor) {
        QTextEdit* start = text("textEdit_startGcode");
        editor.activateWindow();
        start->setFocus();
        start->moveCursor(QTextCursor::End);
        QTest::keyClicks(start, QStringLiteral("G1"));
        QTest::keyClick(start, Qt::Key_Return);
        QTest::keyClick(start, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(start->toPlainText(), "G28\nG1\n\n");
        press("pushButton_cancel");
    });
    EXPECT_EQ(currentMachineProfile.startCode, "G28\n");
}

}  // namespace
