// The message box as callers and users meet it: the modal runs are answered through the box's
// modal hook (clicks, keys, the check box), and what the box showed, which flags and signals
// resulted and which lines reached the daily log are compared with a table of cases.

#include "widgets/common_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "tests/widgets/widget_test_support.h"
#include "widgets/progress_indicator.h"
#include "widgets/widget_resources.h"

using widgettest::LogWatch;
using widgettest::saveImage;

namespace {

// The parts of the form whose visibility the cases check.
const QStringList kParts = {
    QStringLiteral("img_error"),    QStringLiteral("img_alert"),      QStringLiteral("img_confirm"),
    QStringLiteral("img_info"),     QStringLiteral("delay"),          QStringLiteral("progressBar"),
    QStringLiteral("checkBox"),     QStringLiteral("buttonContinue"), QStringLiteral("buttonOK"),
    QStringLiteral("buttonCancel"), QStringLiteral("buttonYes"),      QStringLiteral("buttonNo"),
};

// Walks kParts in its fixed order and keeps each name whose child widget is visible relative to
// the box, so the result always follows kParts order and the table's shown strings must list parts
// in that same order. A name with no matching child is simply skipped. isVisibleTo judges only the
// chain up to the box, so the answer does not depend on whether the box itself is on screen.
QStringList shownParts(commonDialog& box) {
    QStringList shown;
    for (const QString& name : kParts) {
        QWidget* part = box.findChild<QWidget*>(name);
        if (part && part->isVisibleTo(&box)) shown << name;
    }
    return shown;
}

// Reads the box's public result flags in the fixed order cancel, ok, yes, no, continue, checked.
// The table's flags strings use this order so the lists compare equal.
QStringList setFlags(const commonDialog& box) {
    QStringList flags;
    if (box.cancelClicked) flags << QStringLiteral("cancel");
    if (box.okClicked) flags << QStringLiteral("ok");
    if (box.yesClicked) flags << QStringLiteral("yes");
    if (box.noClicked) flags << QStringLiteral("no");
    if (box.continueClicked) flags << QStringLiteral("continue");
    if (box.checkboxChecked) flags << QStringLiteral("checked");
    return flags;
}

// Finds a push button by its object name, the same names that kParts and the table use.
QPushButton* button(commonDialog& box, const char* name) {
    return box.findChild<QPushButton*>(QLatin1String(name));
}

// QTest::mouseClick with no position presses and releases the left button at the widget's centre.
void clickButton(commonDialog& box, const char* name) {
    QTest::mouseClick(button(box, name), Qt::LeftButton);
}

// Sends the key to the box itself rather than to the focused child, so only the box's own key
// handling sees it; focusKeys below is the variant that follows the focus.
void key(commonDialog& box, Qt::Key k) { QTest::keyClick(&box, k); }

// Each value is one way a caller can create and run the box. Only Running, AllArgs and NoDefault
// pass the case's asked values; TwoArgs and WithCheckbox pass just the message and type, so their
// asked field is left empty.
enum class Build {
    Running,       // the nine-argument constructor, which runs the box itself
    TwoArgs,       // first constructor, setDialogContents(message, type), exec()
    AllArgs,       // first constructor, setDialogContents with all eight values, exec()
    WithCheckbox,  // first constructor, setCheckbox(true, text, true), setDialogContents(m, type),
                   // exec()
    NoDefault      // first constructor, setDialogContents with all eight values, setNoDefault(),
                   // exec()
};

using Answer = std::function<void(commonDialog&)>;

// One row of the table: how to build and run the box, what the user does during the modal run, and
// the outcomes expected. The const char* fields hold space-separated words that words() turns into
// lists before comparing.
struct BoxCase {
    const char* name;
    Build build;
    QString message;
    int type;
    const char* asked;   // what the caller asks for: "ok cancel yes no delay continue" (the
                         // builds that pass every value)
    Answer answer;       // what the user does while the box runs
    const char* shown;   // parts visible while the box runs
    bool staysOpen;      // the answer left the box open
    const char* flags;   // result flags set afterwards, "checked" for checkboxChecked
    const char* clicks;  // click signals emitted
    QStringList log;     // new daily-log lines
};

// Splitting with SkipEmptyParts turns an empty string into an empty list, which is how a case
// expects no parts, no flags or no clicks.
QStringList words(const char* text) {
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The name is a string literal from the table, so the captured pointer stays valid when the lambda
// runs later inside the hook.
Answer click(const char* name) {
    return [name](commonDialog& box) { clickButton(box, name); };
}

// The keys are copied into a vector because an initializer_list's backing array does not outlive
// this call, while the returned lambda runs later during the modal run.
Answer keys(std::initializer_list<Qt::Key> list) {
    const std::vector<Qt::Key> all(list);
    return [all](commonDialog& box) {
        for (Qt::Key k : all) key(box, k);
    };
}

// Keys as a user presses them: each goes to the widget that has the focus.
Answer focusKeys(std::initializer_list<Qt::Key> list) {
    // Copied for the same reason as in keys.
    const std::vector<Qt::Key> all(list);
    return [all](commonDialog& box) {
        for (Qt::Key k : all) {
            // focusWidget can be null when nothing in the box holds the focus; the key then goes
            // to the box itself.
            QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
            QTest::keyClick(target, k);
        }
    };
}

// Clicks the first check box in the box `times` times, checking after each click that the box
// stayed open, then runs the final answer. For example, times 2 on a box that starts checked gives
// unchecked and then checked, and the table expects both check-box log lines, in that order,
// before the OK line.
Answer clickCheckBoxThen(int times, Answer then) {
    return [times, then](commonDialog& box) {
        for (int i = 0; i < times; ++i) {
            QTest::mouseClick(box.findChild<QCheckBox*>(), Qt::LeftButton);
            EXPECT_TRUE(box.isVisible()) << "a check-box click leaves the box open";
        }
        then(box);
    };
}

// The expected log line for a shown box is kShown followed by the message; the other constants are
// the log lines the table expects for each answer.
const QString kNotice = QStringLiteral("Saved.");
const QString kQuestion = QStringLiteral("Close the application?");
const QString kSending = QStringLiteral("Sending");
const QString kWaiting = QStringLiteral("Preparing");
// The message holds a newline, a carriage return, a tab, a control character and a line separator,
// all of which the last table case expects to be logged in escaped form.
const QString kBroken = QStringLiteral("First line\nsecond\r\tend\x01 \u2028x");
const QString kShown = QStringLiteral("Message Box : ");
const QString kOk = QStringLiteral("Message Box : OK Clicked");
const QString kYes = QStringLiteral("Message Box : Yes Clicked");
const QString kNo = QStringLiteral("Message Box : No Clicked");
const QString kCancel = QStringLiteral("Message Box : Cancel Clicked");
const QString kContinue = QStringLiteral("Message Box : Continue Clicked");
const QString kChecked = QStringLiteral("Message Box : CheckBox Clicked : true");
const QString kUnchecked = QStringLiteral("Message Box : CheckBox Clicked : false");

// Return, a letter, Space and Escape, all sent to the box; the cancel-only case expects none of
// them to answer it.
const Answer kEveryKey = keys({Qt::Key_Return, Qt::Key_A, Qt::Key_Space, Qt::Key_Escape});

// Moves the focus to No and sends Space straight to that button, so the focused button answers for
// itself even though the box would otherwise take keys as Yes.
const Answer kFocusNoAndPressSpace = [](commonDialog& box) {
    button(box, "buttonNo")->setFocus();
    QTest::keyClick(button(box, "buttonNo"), Qt::Key_Space);
};

// Tries Return, Escape and a click on the box body. The waiting box must ignore all three and keep
// its progress indicator animating.
const Answer kTryToLeave = [](commonDialog& box) {
    key(box, Qt::Key_Return);
    key(box, Qt::Key_Escape);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_TRUE(box.findChild<ProgressIndicator*>()->isAnimated());
};

// The cases imply this type mapping: 1 shows img_info, 2 img_alert, 3 img_error, 4 img_confirm, 5
// the progress bar, and 0 no icon. Key handling is expected to depend on which buttons are shown
// and whether setNoDefault was called.
std::vector<BoxCase> boxCases() {
    // Every part except the check box is listed here. The case with an empty message expects the
    // form exactly as built, with nothing hidden and no shown line logged.
    const char* allParts =
        "img_error img_alert img_confirm img_info delay progressBar buttonContinue buttonOK "
        "buttonCancel buttonYes buttonNo";
    // clang-format off
    return {
        // name, build, message, type, asked;
        //     answer, parts shown, open afterwards;
        //     flags, clicks, log lines.
        {"MessageAndTypeOnlyShowOkAlone", Build::TwoArgs, kNotice, 1, "",
            click("buttonOK"), "img_info buttonOK", false,
            "ok", "ok", {kShown + kNotice, kOk}},
        {"AlertWithOk", Build::Running, kNotice, 2, "ok",
            click("buttonOK"), "img_alert buttonOK", false,
            "ok", "ok", {kShown + kNotice, kOk}},
        {"ErrorAnsweredByAnyKey", Build::Running, kNotice, 3, "ok",
            keys({Qt::Key_A}), "img_error buttonOK", false,
            "ok", "ok", {kShown + kNotice, kOk}},
        {"EscapeNeverClosesABox", Build::Running, kNotice, 2, "ok",
            keys({Qt::Key_Escape}), "img_alert buttonOK", true,
            "", "", {kShown + kNotice}},
        {"EscapeAnswersAQuestionNo", Build::Running, kQuestion, 4, "yes no",
            keys({Qt::Key_Escape}), "img_confirm buttonYes buttonNo", false,
            "no", "no", {kShown + kQuestion, kNo}},
        {"EscapeOnTheFocusedButtonAnswersNoToo", Build::Running, kQuestion, 4, "yes no",
            focusKeys({Qt::Key_Escape}), "img_confirm buttonYes buttonNo", false,
            "no", "no", {kShown + kQuestion, kNo}},
        {"YesAndNoAnswerYesToOtherKeys", Build::Running, kQuestion, 4, "yes no",
            keys({Qt::Key_X}), "img_confirm buttonYes buttonNo", false,
            "yes", "yes", {kShown + kQuestion, kYes}},
        {"ReturnAnswersYesToo", Build::Running, kQuestion, 4, "yes no",
            keys({Qt::Key_Return}), "img_confirm buttonYes buttonNo", false,
            "yes", "yes", {kShown + kQuestion, kYes}},
        {"ReturnOnTheFocusedDefaultAnswersYes", Build::Running, kQuestion, 4, "yes no",
            focusKeys({Qt::Key_Return}), "img_confirm buttonYes buttonNo", false,
            "yes", "yes", {kShown + kQuestion, kYes}},
        {"ARiskyQuestionTakesReturnAsNo", Build::NoDefault, kQuestion, 4, "yes no",
            focusKeys({Qt::Key_Return}), "img_confirm buttonYes buttonNo", false,
            "no", "no", {kShown + kQuestion, kNo}},
        {"ARiskyQuestionTakesOtherKeysAsNo", Build::NoDefault, kQuestion, 4, "yes no",
            keys({Qt::Key_X}), "img_confirm buttonYes buttonNo", false,
            "no", "no", {kShown + kQuestion, kNo}},
        {"ARiskyQuestionTakesEscapeAsNo", Build::NoDefault, kQuestion, 4, "yes no",
            focusKeys({Qt::Key_Escape}), "img_confirm buttonYes buttonNo", false,
            "no", "no", {kShown + kQuestion, kNo}},
        {"ARiskyQuestionIsAnsweredYesOnlyByYes", Build::NoDefault, kQuestion, 4, "yes no",
            click("buttonYes"), "img_confirm buttonYes buttonNo", false,
            "yes", "yes", {kShown + kQuestion, kYes}},
        {"AFocusedButtonTakesItsOwnKey", Build::Running, kQuestion, 4, "yes no",
            kFocusNoAndPressSpace, "img_confirm buttonYes buttonNo", false,
            "no", "no", {kShown + kQuestion, kNo}},
        {"NoClicked", Build::Running, kQuestion, 4, "yes no",
            click("buttonNo"), "img_confirm buttonYes buttonNo", false,
            "no", "no", {kShown + kQuestion, kNo}},
        {"OnlyCancelIgnoresKeys", Build::Running, kSending, 5, "cancel",
            kEveryKey, "progressBar buttonCancel", true,
            "", "", {kShown + kSending}},
        {"CancelClicked", Build::Running, kSending, 5, "cancel",
            click("buttonCancel"), "progressBar buttonCancel", false,
            "cancel", "cancel", {kShown + kSending, kCancel}},
        {"OnlyNoIgnoresKeysButEscape", Build::Running, kQuestion, 0, "no",
            keys({Qt::Key_Return, Qt::Key_A, Qt::Key_Space}), "buttonNo", true,
            "", "", {kShown + kQuestion}},
        {"OnlyNoAnswersEscape", Build::Running, kQuestion, 0, "no",
            keys({Qt::Key_Escape}), "buttonNo", false,
            "no", "no", {kShown + kQuestion, kNo}},
        {"WaitingBoxHasNoWayOut", Build::AllArgs, kWaiting, 0, "delay",
            kTryToLeave, "delay", true,
            "", "", {kShown + kWaiting}},
        {"ContinueWorksLikeTheOthers", Build::AllArgs, kNotice, 1, "continue",
            click("buttonContinue"), "img_info buttonContinue", false,
            "continue", "continue", {kShown + kNotice, kContinue}},
        {"CheckedBoxUntouchedStaysChecked", Build::WithCheckbox, kNotice, 2, "",
            click("buttonOK"), "img_alert checkBox buttonOK", false,
            "ok checked", "ok", {kShown + kNotice, kOk}},
        {"OneClickUnchecksTheBox", Build::WithCheckbox, kNotice, 2, "",
            clickCheckBoxThen(1, click("buttonOK")), "img_alert checkBox buttonOK", false,
            "ok", "ok", {kShown + kNotice, kUnchecked, kOk}},
        {"TwoClicksCheckItAgain", Build::WithCheckbox, kNotice, 2, "",
            clickCheckBoxThen(2, keys({Qt::Key_Return})), "img_alert checkBox buttonOK", false,
            "ok checked", "ok", {kShown + kNotice, kUnchecked, kChecked, kOk}},
        {"UnfilledBoxShowsTheFormAsBuilt", Build::Running, QString(), 1, "ok",
            click("buttonYes"), allParts, false,
            "yes", "yes", {kYes}},
        {"LineBreaksAndControlsAreLoggedEscaped", Build::Running, kBroken, 2, "ok",
            click("buttonOK"), "img_alert buttonOK", false,
            "ok", "ok", {kShown + "First line\\nsecond\\r\\tend\\u0001 \\u2028x", kOk}},
    };
    // clang-format on
}

// Before each test, the widget resources are loaded and a 900 by 700 parent is shown at (100, 80)
// and waited on until exposed, so boxes have a visible parent to centre on.
class CommonDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        initWidgetResources();
        parent.setGeometry(100, 80, 900, 700);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }
    // The parent's fixed size is what the centring test relies on: 450 and 350 are half of 900 and
    // 700.
    QWidget parent;
};

// For each case, a hook is installed, the box is built and run in the way the case names, and
// everything observed during and after the run is compared with the row.
TEST_F(CommonDialogTest, EdgeCasesOfTheMessageBox) {
    for (const BoxCase& c : boxCases()) {
        SCOPED_TRACE(c.name);
        // Created afresh for each case so that lines() holds only the lines written during this
        // case's run.
        LogWatch log;
        QStringList shown;
        bool openAfterAnswer = false;
        QStringList emitted;
        bool hookRan = false;

        // The lambda captures the locals by reference and receives the box while it runs modally.
        // It checks the box is showing the right message, records the visible parts, runs the
        // answer, and then records the signals the answer caused. The hook object lives until the
        // end of this loop iteration.
        commonDialog::ScopedModalHook hook([&](commonDialog& box) {
            hookRan = true;
            EXPECT_TRUE(box.isVisible());
            EXPECT_EQ(box.messageText(), c.message);
            shown = shownParts(box);
            // The spies are created after the parts are recorded and before the answer runs, so
            // they count only the clicks the answer causes.
            QSignalSpy cancel(&box, &commonDialog::clickCancelSig);
            QSignalSpy ok(&box, &commonDialog::clickOkSig);
            QSignalSpy yes(&box, &commonDialog::clickYesSig);
            QSignalSpy no(&box, &commonDialog::clickNoSig);
            QSignalSpy cont(&box, &commonDialog::clickContinueSig);
            c.answer(box);
            // Visibility is read straight after the answer, while the modal run is still in
            // progress; staysOpen rows expect true here.
            openAfterAnswer = box.isVisible();
            // The signals are appended in the fixed order cancel, ok, yes, no, continue, which is
            // the order the clicks column must use.
            for (int i = 0; i < cancel.count(); ++i) emitted << QStringLiteral("cancel");
            for (int i = 0; i < ok.count(); ++i) emitted << QStringLiteral("ok");
            for (int i = 0; i < yes.count(); ++i) emitted << QStringLiteral("yes");
            for (int i = 0; i < no.count(); ++i) emitted << QStringLiteral("no");
            for (int i = 0; i < cont.count(); ++i) emitted << QStringLiteral("continue");
        });

        // The asked words become the six button and delay values passed to the constructor or to
        // setDialogContents.
        const QStringList asked = words(c.asked);
        const bool ok = asked.contains(QStringLiteral("ok"));
        const bool cancel = asked.contains(QStringLiteral("cancel"));
        const bool yes = asked.contains(QStringLiteral("yes"));
        const bool no = asked.contains(QStringLiteral("no"));
        const bool delay = asked.contains(QStringLiteral("delay"));
        const bool cont = asked.contains(QStringLiteral("continue"));
        // Held outside the switch so the flags can still be read after the run ends.
        std::unique_ptr<commonDialog> box;
        switch (c.build) {
            // This constructor runs the box itself, so the hook has already run by the time
            // make_unique returns.
            case Build::Running:
                box = std::make_unique<commonDialog>(&parent, c.message, c.type, ok, cancel, yes,
                                                     no, delay, cont);
                break;
            case Build::TwoArgs:
                box = std::make_unique<commonDialog>(&parent);
                box->setDialogContents(c.message, c.type);
                box->exec();
                break;
            case Build::AllArgs:
                box = std::make_unique<commonDialog>(&parent);
                box->setDialogContents(c.message, c.type, ok, cancel, yes, no, delay, cont);
                box->exec();
                break;
            case Build::NoDefault:
                box = std::make_unique<commonDialog>(&parent);
                box->setDialogContents(c.message, c.type, ok, cancel, yes, no, delay, cont);
                // setNoDefault is called after the contents are set and before exec, so the
                // contents call cannot undo it.
                box->setNoDefault();
                box->exec();
                break;
            case Build::WithCheckbox:
                box = std::make_unique<commonDialog>(&parent);
                // The check box is set up before the contents and starts out checked, which is why
                // an untouched box ends with the checked flag.
                box->setCheckbox(true, QStringLiteral("Do not show this again"), true);
                box->setDialogContents(c.message, c.type);
                box->exec();
                break;
        }

        // If the box never entered the hooked run, the later checks would only compare empty
        // values, so this guards them.
        EXPECT_TRUE(hookRan);
        EXPECT_EQ(shown, words(c.shown));
        EXPECT_EQ(openAfterAnswer, c.staysOpen);
        // This applies to every case, including the ones whose answer left the box open.
        EXPECT_FALSE(box->isVisible()) << "a modal run ends with the box closed";
        EXPECT_EQ(setFlags(*box), words(c.flags));
        EXPECT_EQ(emitted, words(c.clicks));
        EXPECT_EQ(log.lines(), c.log);
    }
}

// A message of many lines, or with a long path that wraps only where it can, is shown whole: the
// box, at most 500 px wide, is tall enough for every line at the width it has, first run or
// refilled in place, and the buttons stay below the text.
TEST_F(CommonDialogTest, ALongMessageIsShownWhole) {
    // A long path with few break points, used both inside a message and appended on the refill.
    const QString path = QStringLiteral(
        "/tmp/qt_temp-CmbQHL/tmp/VELTA Vudodad-tBFRIB/data/Talmer/VELTA Vudodad/profile/MK310/"
        "recent_profile_setting_value_1.ini");
    // Twelve short lines, to test height rather than wrapping.
    QStringList settingLines;
    for (int i = 1; i <= 12; ++i) settingLines << QStringLiteral("setting_%1: 99999 -> 230").arg(i);
    // One short line, a wrapped paragraph that contains the path, and the twelve lines.
    const QString messages[] = {
        QStringLiteral("One short line."),
        QStringLiteral("Some values in these profile files lie outside what this printer allows "
                       "and are used at allowed values (setting: value in the file -> value "
                       "used):\n") +
            path + QStringLiteral("\nprint_temperature: 99999 -> 230\nfilament_diameter: 0 -> 1.5"),
        settingLines.join(QLatin1Char('\n')),
    };
    // Checks in box coordinates that the box is at most 500 px wide, that the label is at least as
    // tall as it needs at its current width, and that the label's bottom edge is not below the top
    // of the OK button.
    const auto expectWhole = [](commonDialog& box, const QString& message) {
        auto* label = box.findChild<QLabel*>(QStringLiteral("Message"));
        EXPECT_LE(box.width(), 500);
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << message.toStdString();
        EXPECT_LE(label->mapTo(&box, QPoint(0, label->height())).y(),
                  button(box, "buttonOK")->mapTo(&box, QPoint(0, 0)).y())
            << message.toStdString();
    };
    // Each message gets its own hook, which checks the first run, refills the same box with the
    // message plus the path, checks again, and then ends the run with clickOk.
    for (const QString& message : messages) {
        commonDialog::ScopedModalHook hook([&](commonDialog& box) {
            expectWhole(box, message);
            // The same box refilled while it is shown.
            box.setDialogContents(message + QLatin1Char('\n') + path, 2);
            // The message passed here is used only for the failure text; the box now holds the
            // longer refill.
            expectWhole(box, message);
            box.clickOk();
        });
        // Only OK is asked for, and the constructor runs the box, so the hook fires during
        // construction.
        commonDialog box(&parent, message, 2, true, false, false, false, false, false);
    }
}

TEST_F(CommonDialogTest, ARefillClearsTheAnswersAndResetsTheProgressBar) {
    // The live print-job box: shown without waiting, refilled in place, answered by a click.
    commonDialog box(&parent);
    // Connected before any contents are set, so the count covers only the final cancel click.
    QSignalSpy cancelled(&box, &commonDialog::clickCancelSig);
    box.setCheckbox(true, QStringLiteral("Keep"), true);
    // Type 5 with cancel shows the box without calling exec, which the ASSERT below relies on.
    box.setDialogContents(QStringLiteral("Sending"), 5, false, true);
    ASSERT_TRUE(box.isVisible());
    auto* bar = box.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    EXPECT_EQ(bar->value(), 0);
    box.setProgressValue(40);
    EXPECT_EQ(bar->value(), 40);
    const QPoint placed = box.pos();

    // Every answer flag is set so that the next refill shows which ones it clears: all of them
    // except continue, which the test expects to survive together with checked.
    box.okClicked = box.yesClicked = box.noClicked = box.cancelClicked = true;
    box.continueClicked = true;
    box.setDialogContents(QStringLiteral("Sending"), 5, false, true);
    EXPECT_EQ(bar->value(), 0) << "type 5 starts the bar from 0 on every call";
    EXPECT_EQ(setFlags(box), QStringList({"continue", "checked"}));
    // A refill leaves the box where it was placed.
    EXPECT_EQ(box.pos(), placed);
    box.setProgressValue(75);
    EXPECT_EQ(bar->value(), 75);

    // Type 1 hides the bar; the check box set up earlier stays in the visible parts.
    box.setDialogContents(QStringLiteral("Finished"), 1);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(shownParts(box), QStringList({"img_info", "checkBox", "buttonOK"}));

    box.setDialogContents(QStringLiteral("Sending"), 5, false, true);
    // Clicking Cancel on the box shown outside a modal run emits one signal, sets the flag and
    // hides the box.
    QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("buttonCancel")), Qt::LeftButton);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_TRUE(box.cancelClicked);
    EXPECT_FALSE(box.isVisible());
}

// The check box starts hidden, and setCheckbox sets its visibility, text and checked state,
// together with the box's checked flag.
TEST_F(CommonDialogTest, TheCheckBoxIsHiddenUntilAskedFor) {
    commonDialog box(&parent);
    auto* check = box.findChild<QCheckBox*>(QStringLiteral("checkBox"));
    EXPECT_TRUE(check->isHidden());
    box.setCheckbox(true, QStringLiteral("Do not show this again"), true);
    EXPECT_FALSE(check->isHidden());
    EXPECT_EQ(check->text(), QStringLiteral("Do not show this again"));
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(box.checkboxChecked);
    // Hiding it sets the box's state but leaves the result flag alone.
    box.setCheckbox(false, QString(), false);
    EXPECT_TRUE(check->isHidden());
    EXPECT_FALSE(check->isChecked());
    EXPECT_TRUE(box.checkboxChecked);
}

TEST_F(CommonDialogTest, CentresOnItsParentAndDragsLikeEveryFramelessDialog) {
    commonDialog box(&parent);
    // The box is frameless and modal from construction onward.
    EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(box.isModal());
    box.setDialogContents(QStringLiteral("A message long enough to wrap onto a second line of the "
                                         "box, so that the box grows before it is shown."),
                          2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Centred on the parent at half its 900 by 700 size; for example, a 400 by 200 box lands at
    // parent.pos() plus (250, 250).
    EXPECT_EQ(box.pos(), parent.pos() + QPoint(450 - box.width() / 2, 350 - box.height() / 2));
    EXPECT_GE(box.width(), 370);
    EXPECT_LE(box.width(), 500);

    const QPoint start = box.pos();
    // The press is at local point (20, 20), and the moves below are measured from it.
    QMouseEvent pressAt(QEvent::MouseButtonPress, QPointF(20, 20), box.mapToGlobal(QPoint(20, 20)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &pressAt);
    // The move is 600 px to the right of the press point, and the box is expected not to follow
    // it.
    QMouseEvent far(QEvent::MouseMove, QPointF(620, 20), QPointF(start + QPoint(620, 20)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &far);
    EXPECT_EQ(box.pos(), start) << "a 600 px jump from the press point is ignored";
    // An offset of (30, 20) from the press point is expected to move the box by exactly that
    // amount.
    QMouseEvent near(QEvent::MouseMove, QPointF(50, 40), QPointF(start + QPoint(50, 40)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &near);
    EXPECT_EQ(box.pos(), start + QPoint(30, 20));
    // Closes the box before it is destroyed.
    box.clickOk();
}

TEST_F(CommonDialogTest, DrawsTheDarkTitleStripTheGreyBodyAndTheButtons) {
    // One appearance to draw: the delay flag shows the waiting box, and continue is not passed.
    struct Look {
        const char* name;
        QString message;
        int type;
        bool ok, cancel, yes, no, delay;
    };
    const Look looks[] = {
        {"box_alert_ok", QStringLiteral("The model is outside the build volume."), 2, 1, 0, 0, 0,
         0},
        {"box_confirm_yes_no", QStringLiteral("Do you want to close the application?"), 4, 0, 0, 1,
         1, 0},
        {"box_info_ok", QStringLiteral("Saved."), 1, 1, 0, 0, 0, 0},
        {"box_error_ok", QStringLiteral("The printer did not answer."), 3, 1, 0, 0, 0, 0},
        {"box_progress_cancel", QStringLiteral("Sending the job to the printer"), 5, 0, 1, 0, 0, 0},
        {"box_waiting", QStringLiteral("Preparing the print job"), 0, 0, 0, 0, 0, 1},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        commonDialog box(&parent);
        box.setDialogContents(look.message, look.type, look.ok, look.cancel, look.yes, look.no,
                              look.delay);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        // The grabbed image is saved under the look's name and then sampled.
        const QImage image = box.grab().toImage();
        saveImage(image, QString::fromLatin1(look.name));

        auto* title = box.findChild<QLabel*>(QStringLiteral("label"));
        EXPECT_EQ(title->text(), QStringLiteral("VELTA Vudodad"));
        // The pixel 3 px in from the right edge and 5 px down is expected to be the dark
        // title-strip colour; the bottom-right corner is expected to be the body grey.
        EXPECT_EQ(image.pixelColor(image.width() - 3, 5), QColor(60, 60, 60));
        EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), QColor(224, 224, 224));
        // Each visible button is sampled 4 px in from its left edge at half its height and is
        // expected to be the button grey.
        for (const char* name : {"buttonOK", "buttonYes", "buttonNo", "buttonCancel"}) {
            QPushButton* b = box.findChild<QPushButton*>(QLatin1String(name));
            if (b->isHidden()) continue;
            const QPoint inside = b->mapTo(&box, QPoint(4, b->height() / 2));
            EXPECT_EQ(image.pixelColor(inside), QColor(100, 100, 100)) << name;
        }
        // Types 1 to 4 index the icons as type minus one; for example, type 3 picks icons[2],
        // img_error.
        if (look.type >= 1 && look.type <= 4) {
            // The icon picture is drawn: something other than the body grey at its centre.
            const char* icons[] = {"img_info", "img_alert", "img_error", "img_confirm"};
            QPushButton* icon = box.findChild<QPushButton*>(QLatin1String(icons[look.type - 1]));
            // The icon is sampled at local point (20, 20), where a drawn picture should differ
            // from the body grey.
            const QPoint centre = icon->mapTo(&box, QPoint(20, 20));
            EXPECT_NE(image.pixelColor(centre), QColor(224, 224, 224));
        }
        box.hide();
    }
}

}  // namespace
