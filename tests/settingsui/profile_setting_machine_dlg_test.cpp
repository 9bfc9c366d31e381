// The printer settings dialog on the real form over copies of the shipped printer models: the
// recipient check, the messages, what Apply, OK and Cancel take over and store, and the model
// switch.

#include "settingsui/dialogs/profile_setting_machine_dlg.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "tests/settingsui/easy_mode_dialog_fixture.h"

namespace {

// Runs f between gtest's start and end of standard-output capture and returns what f printed; f's
// own return value is dropped, so callers hand results out through a lambda capture.
template <class F>
std::string stdoutOf(F f) {
    ::testing::internal::CaptureStdout();
    f();
    return ::testing::internal::GetCapturedStdout();
}

// Adds to SmallDialogTest the steps these tests repeat: load a model, then show the dialog on it,
// look up its line edits by object name, and close it with its deletion flushed.
class MachineDialogTest : public SmallDialogTest {
protected:
    // The model is loaded before the dialog is shown so that the dialog starts from that model's
    // profile; MK320 is the two-extruder model the later tests check against.
    ProfileSettingMachineDlg* openMachine(const QString& model = QStringLiteral("MK320")) {
        loadModel(model);
        return showDialog<ProfileSettingMachineDlg>();
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    // Closes the dialog and lets its deferred deletion run.
    void closeAndDelete(const char* button) {
        press(button);
        // The dialog's deletion is posted, so `shown` becomes null only after the deferred-delete
        // events for all receivers have been sent here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shown.isNull());
    }
};

TEST_F(MachineDialogTest, Picture) {
    openMachine();
    savePicture(QStringLiteral("printer_settings_dialog.png"));
}

// Each case sets the recipients field and checks the verdict and the printed output. Blanks after
// a ';' and empty pieces pass, but a blank before a ';' does not. The table also refuses a
// one-letter name before '@', a domain with no dot, a one-letter ending, a seven-letter ending and
// an ending with a digit.
TEST_F(MachineDialogTest, RecipientListCheck) {
    ProfileSettingMachineDlg* dlg = openMachine();
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"ab@x.com;  cd@y.org", true},
        {";;;", true},
        {"   ", true},
        {"", true},
        {"a.b-c_d+e@x-1.y.com", true},
        {"ab@x.com ;cd@y.org", false},   // the blank stays at the end of the first token
        {"ab@x.com; ;cd@y.org", false},  // a blank piece is an empty token
        {"a@x.com", false},
        {"ab@xcom", false},
        {"ab@x.c", false},
        {"ab@x.comcomc", false},
        {"ab@x.c0m", false},
    };
    for (const auto& c : cases) {
        edit("lineEdit_email_address")->setText(QString::fromLatin1(c.text));
        bool valid = false;
        // validateEmailString is called inside the capture, so its result comes out through the
        // reference to `valid`.
        const std::string out = stdoutOf([&] { valid = dlg->validateEmailString(); });
        EXPECT_EQ(valid, c.valid) << c.text;
        // The output tells each token's number and verdict, never the address.
        EXPECT_EQ(out.find('@'), std::string::npos) << out;
    }
    edit("lineEdit_email_address")->setText(QStringLiteral("ab@x.com;  cd@y.org;a@x.com"));
    const std::string out = stdoutOf([&] { dlg->validateEmailString(); });
    EXPECT_EQ(out, "token [0] = valid\ntoken [1] = valid\ntoken [2] = invalid\n");
}

TEST_F(MachineDialogTest, InvalidRecipientsTakeNothingOver) {
    openMachine();
    toggle("checkBox_machine_center_is_zero");
    // Checking centre-is-zero has already shown PrinterSettingMsgA, so the list is emptied to
    // leave only OK's message.
    messages.clear();
    edit("lineEdit_email_address")->setText(QStringLiteral("a@x.com"));
    combo("comboBox_email_count")->setCurrentIndex(3);
    press("pushButton_ok");

    EXPECT_EQ(messages, QStringList{"PrinterSettingMsgB"});
    EXPECT_FALSE(shown.isNull());
    // The refused OK takes nothing over, not even the centre flag set before it.
    EXPECT_FALSE(currentMachineProfile.machine_center_is_zero);
    closeAndDelete("pushButton_cancel");
    // Cancel stores the values the dialog opened with: an empty address and a count of "0".
    EXPECT_EQ(host->settings.value("emailAddress"), "");
    EXPECT_EQ(host->settings.value("emailCount"), "0");
}

// PrinterSettingMsgC appears only when Apply or OK meets a non-empty list that differs from the
// last one taken. A repeated list or an empty one shows nothing, and the same address typed again
// after the list was cleared counts as new.
TEST_F(MachineDialogTest, NewRecipientsAreConfirmedOnceAndStoredWhenClosed) {
    openMachine();
    edit("lineEdit_email_address")->setText(QStringLiteral("ab@x.com"));
    combo("comboBox_email_count")->setCurrentIndex(2);
    press("pushButton_apply");
    EXPECT_EQ(messages, QStringList{"PrinterSettingMsgC"});
    press("pushButton_apply");
    EXPECT_EQ(messages.size(), 1);
    edit("lineEdit_email_address")->clear();
    press("pushButton_apply");
    EXPECT_EQ(messages.size(), 1);
    edit("lineEdit_email_address")->setText(QStringLiteral("ab@x.com"));
    // Apply writes no stored setting; the address and the count are written only when the dialog
    // closes.
    EXPECT_TRUE(host->settingWrites.isEmpty());
    closeAndDelete("pushButton_ok");
    EXPECT_EQ(messages, QStringList({"PrinterSettingMsgC", "PrinterSettingMsgC"}));
    EXPECT_EQ(host->settings.value("emailAddress"), "ab@x.com");
    EXPECT_EQ(host->settings.value("emailCount"), "2");
    // The model is unchanged, so OK asks the host for no switch.
    EXPECT_TRUE(host->modelSwitches.isEmpty());
}

TEST_F(MachineDialogTest, StoredSettingsAtOpeningAndCancel) {
    // Each pair is a stored count and what the dialog shows and writes back. "abc" and "12" both
    // open as "0"; "4" stays "4".
    for (const auto& stored :
         {std::make_pair("abc", "0"), std::make_pair("12", "0"), std::make_pair("4", "4")}) {
        SCOPED_TRACE(stored.first);
        // settingWrites is emptied after the host is set up, so that only the dialog's writes are
        // counted.
        makeHost().settings = {{"emailAddress", "ab@x.com"}, {"emailCount", stored.first}};
        host->settingWrites.clear();
        openMachine();
        EXPECT_EQ(combo("comboBox_email_count")->currentText(), stored.second);
        EXPECT_EQ(edit("lineEdit_email_address")->text(), "ab@x.com");
        edit("lineEdit_email_address")->setText(QStringLiteral("cd@y.org"));
        closeAndDelete("pushButton_cancel");
        // Cancel still writes both keys with the values read at opening. An unreadable stored
        // count is therefore replaced by "0".
        EXPECT_EQ(host->settingWrites, QStringList({"emailAddress", "emailCount"}));
        EXPECT_EQ(host->settings.value("emailAddress"), "ab@x.com");
        EXPECT_EQ(host->settings.value("emailCount"), stored.second);
    }
}

// The warning comes only when the box becomes checked. On, off and on again gives two warnings,
// and the flag reaches the profile only at Apply, with no model switch.
TEST_F(MachineDialogTest, CentreIsZeroWarnsWhenCheckedAndIsTakenOver) {
    openMachine();
    EXPECT_FALSE(check("checkBox_has_heated_bed")->isEnabled());
    toggle("checkBox_machine_center_is_zero");
    EXPECT_EQ(messages, QStringList{"PrinterSettingMsgA"});
    toggle("checkBox_machine_center_is_zero");
    toggle("checkBox_machine_center_is_zero");
    EXPECT_EQ(messages, QStringList({"PrinterSettingMsgA", "PrinterSettingMsgA"}));
    EXPECT_FALSE(currentMachineProfile.machine_center_is_zero);
    press("pushButton_apply");
    EXPECT_TRUE(currentMachineProfile.machine_center_is_zero);
    EXPECT_EQ(currentMachineProfile.machine_model, "MK320");
    EXPECT_TRUE(host->modelSwitches.isEmpty());
}

TEST_F(MachineDialogTest, ModelWithoutMachineFileIsNeverTakenOver) {
    // A model folder with no machine file in it.
    ASSERT_TRUE(QDir().mkpath(modelFile("MK000", QString())));
    openMachine();
    choose("comboBox_machineList", "MK000");
    EXPECT_EQ(messages, QStringList{"MainMsg_Warning_NotLoadMachineProfile"});
    MachineProfile defaults;
    // The form falls back to the default machine values, shown here by the width.
    setMachineProfileDefaults(defaults);
    EXPECT_EQ(edit("lineEdit_machine_width")->text(),
              QString::number(defaults.machine_width.value));

    press("pushButton_apply");
    press("pushButton_ok");
    // The choice, Apply and OK each warn, three in all, and the current profile keeps MK320's
    // width of 230.
    EXPECT_EQ(messages.size(), 3);
    EXPECT_EQ(messages.count("MainMsg_Warning_NotLoadMachineProfile"), 3);
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(currentMachineProfile.machine_model, "MK320");
    EXPECT_EQ(currentMachineProfile.machine_width.value, 230);
    EXPECT_TRUE(host->modelSwitches.isEmpty());

    // Another model can still be taken.
    choose("comboBox_machineList", "MK310");
    closeAndDelete("pushButton_ok");
    // Choosing a readable model after the refused one still switches on OK, and the host records
    // one switch naming MK310.
    EXPECT_EQ(host->modelSwitches, QStringList{"MK310 keep MK310"});
}

// A model whose machine file is damaged (a line past the bound after its first line) is
// refused like one without a machine file: nothing of it is taken over.
TEST_F(MachineDialogTest, ModelWithADamagedMachineFileIsNeverTakenOver) {
    const QString path = modelFile("MK310", "machine_setting_value.ini");
    QList<QByteArray> lines = testsupport::readAll(path).split('\n');
    // 2 << 20 makes a second line of 2,097,152 bytes.
    lines.insert(1, QByteArray(2 << 20, '7'));
    ASSERT_TRUE(testsupport::writeAll(path, lines.join('\n')));
    openMachine();
    choose("comboBox_machineList", "MK310");
    // The choice may raise other messages as well, so only the warning's presence is checked
    // before the list is emptied.
    EXPECT_TRUE(messages.contains("MainMsg_Warning_NotLoadMachineProfile"))
        << messages.join('|').toStdString();
    messages.clear();
    press("pushButton_apply");
    press("pushButton_ok");
    EXPECT_EQ(messages, QStringList({"MainMsg_Warning_NotLoadMachineProfile",
                                     "MainMsg_Warning_NotLoadMachineProfile"}));
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(currentMachineProfile.machine_model, "MK320");
    // MK320's two extruders remain, so nothing of MK310 was taken.
    EXPECT_EQ(currentMachineProfile.extruder_count.value, 2);
    EXPECT_TRUE(host->modelSwitches.isEmpty());
}

// The current model's machine file damaged: the dialog shows that model, and OK takes nothing
// over until the file reads whole; then OK reads the model anew, the same model as before.
TEST_F(MachineDialogTest, TheCurrentModelWithADamagedMachineFileIsTakenOverOnceMended) {
    const QString path = modelFile("MK320", "machine_setting_value.ini");
    const QByteArray intact = testsupport::readAll(path);
    QList<QByteArray> lines = intact.split('\n');
    lines.insert(1, QByteArray(2 << 20, '7'));
    ASSERT_TRUE(testsupport::writeAll(path, lines.join('\n')));
    ::testing::internal::CaptureStdout();
    openMachine();
    ::testing::internal::GetCapturedStdout();
    // Loading records the damaged file's path in the current machine profile.
    ASSERT_EQ(currentMachineProfile.damagedMachineFile, path);
    EXPECT_EQ(combo("comboBox_machineList")->currentText(), "MK320");
    messages.clear();
    press("pushButton_ok");
    EXPECT_EQ(messages, QStringList{"MainMsg_Warning_NotLoadMachineProfile"});
    EXPECT_TRUE(host->modelSwitches.isEmpty());
    closeAndDelete("pushButton_cancel");

    // The intact bytes are written back and the dialog is reopened without a new load, so the
    // profile still names the damaged file until OK reads the model again.
    ASSERT_TRUE(testsupport::writeAll(path, intact));
    showDialog<ProfileSettingMachineDlg>();
    messages.clear();
    closeAndDelete("pushButton_ok");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    // OK switches to the same model, and that reading clears the damage record.
    EXPECT_EQ(host->modelSwitches, QStringList{"MK320 keep MK320"});
    EXPECT_TRUE(currentMachineProfile.damagedMachineFile.isEmpty());
    EXPECT_EQ(currentMachineProfile.extruder_count.value, 2);
}

TEST_F(MachineDialogTest, SwitchToAnotherModel) {
    openMachine();
    EXPECT_EQ(combo("comboBox_machineList")->currentText(), "MK320");
    EXPECT_EQ(edit("lineEdit_extruder_count")->text(), "2");
    // Choosing a model fills the form with that model's values at once: 1 extruder and a width of
    // 210.
    choose("comboBox_machineList", "MK310");
    EXPECT_EQ(edit("lineEdit_extruder_count")->text(), "1");
    EXPECT_EQ(edit("lineEdit_machine_width")->text(), "210");
    // Nothing is taken over before OK.
    EXPECT_EQ(currentMachineProfile.machine_model, "MK320");
    closeAndDelete("pushButton_ok");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(host->modelSwitches, QStringList{"MK310 keep MK310"});
    // After OK the current profile holds MK310's single extruder.
    EXPECT_EQ(currentMachineProfile.extruder_count.value, 1);
}

// Return or keypad Enter in the recipients field or on the check count confirms as OK does: an
// invalid list warns once and keeps the dialog open with nothing taken over; once corrected,
// the values are taken over, confirmed once, stored and the dialog closes.
TEST_F(MachineDialogTest, EnterInAFieldConfirmsAsOk) {
    // Two keys times two fields makes four runs. host.reset() gives each run a fresh host, so no
    // setting stored by an earlier run carries over.
    for (const auto& key : {std::make_pair(Qt::Key_Return, Qt::NoModifier),
                            std::make_pair(Qt::Key_Enter, Qt::KeypadModifier)}) {
        for (const char* field : {"lineEdit_email_address", "comboBox_email_count"}) {
            SCOPED_TRACE(std::string(field) + (key.first == Qt::Key_Enter ? " keypad" : ""));
            host.reset();
            openMachine();
            toggle("checkBox_machine_center_is_zero");
            combo("comboBox_email_count")->setCurrentIndex(3);
            QLineEdit* recipients = edit("lineEdit_email_address");
            ASSERT_TRUE(recipients->isEnabled());
            recipients->setFocus();
            QTest::keyClicks(recipients, QStringLiteral("a@x.com"));
            auto* target = find<QWidget>(field);
            target->setFocus();
            ASSERT_TRUE(target->hasFocus());
            // Checking the centre box has already raised PrinterSettingMsgA, so the list is
            // emptied.
            messages.clear();
            QTest::keyClick(target, key.first, key.second);

            EXPECT_EQ(messages, QStringList{"PrinterSettingMsgB"});
            ASSERT_FALSE(shown.isNull());
            EXPECT_TRUE(shown->isVisible());
            EXPECT_FALSE(currentMachineProfile.machine_center_is_zero);

            recipients->setFocus();
            recipients->selectAll();
            QTest::keyClicks(recipients, QStringLiteral("ab@x.com"));
            target->setFocus();
            QTest::keyClick(target, key.first, key.second);
            EXPECT_EQ(messages, QStringList({"PrinterSettingMsgB", "PrinterSettingMsgC"}));
            EXPECT_TRUE(currentMachineProfile.machine_center_is_zero);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(shown.isNull());
            EXPECT_EQ(host->settings.value("emailAddress"), "ab@x.com");
            EXPECT_EQ(host->settings.value("emailCount"), "3");
            // If a run fails with the dialog still alive, it is deleted here so that the next run
            // starts without it.
            if (shown) delete shown.data();
        }
    }
}

// A switch the window refuses leaves the current machine profile as it was and the dialog open.
TEST_F(MachineDialogTest, RefusedSwitchRestoresTheMachineProfile) {
    openMachine();
    // The host now refuses the switch. OK still asks for it once, warns, keeps the dialog open and
    // leaves MK320 with its two extruders.
    host->acceptModelSwitch = false;
    choose("comboBox_machineList", "MK310");
    press("pushButton_ok");
    EXPECT_EQ(host->modelSwitches, QStringList{"MK310 keep MK310"});
    EXPECT_EQ(messages, QStringList{"MainMsg_Warning_NotLoadMachineProfile"});
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(currentMachineProfile.machine_model, "MK320");
    EXPECT_EQ(currentMachineProfile.extruder_count.value, 2);
}

}  // namespace
