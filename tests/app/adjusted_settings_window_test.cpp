// What the window tells the user when a profile file it reads holds values outside the
// program's limits: one notice a reading, naming each file with its settings, the value in the
// file and the value used. At start-up from the recent profile; from an easy-mode preset edited
// by hand, once for both cartridges and not again while the file stays as it is; from a custom
// profile opened in the editor, whose file keeps its bytes until the user saves.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_manager.h"
#include "settingsui/dialogs/custom_profile_editor.h"
#include "settingsui/dialogs/custom_profile_list.h"
#include "settingsui/dialogs/profile_setting_easymode_dlg.h"
#include "tests/app/app_test_support.h"
#include "tests/app/profile_commands_fixture.h"
#include "tests/common/test_support.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"

namespace {

using Values = std::vector<std::pair<const char*, const char*>>;

QString noticeIntro() {
    return QCoreApplication::translate("AdjustedSettingsNotice", "msgProfileValuesAdjusted");
}

// The line of the notice for one setting.
QString noticeLine(const char* setting, const char* before, const char* after) {
    return QString::fromLatin1(setting) + QStringLiteral(": ") + QString::fromLatin1(before) +
           QStringLiteral(" \u2192 ") + QString::fromLatin1(after);
}

// The profile file with the value words of the keys (as the file writes them) replaced; the
// limits after each value stay.
void editValues(const QString& path, const Values& values) {
    QByteArray text = profilecommands::readAll(path);
    for (const auto& v : values) {
        ASSERT_TRUE(testsupport::replaceInProfileLine(text, v.first, v.second,
                                                      testsupport::ProfileLinePart::Value))
            << v.first;
    }
    ASSERT_TRUE(testsupport::writeAll(path, text));
}

// Runs the event loop until every zero-time timer started before this call has fired: the
// bound of a wait for a deferred notice that must not come.
void runStartedZeroTimers() {
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    ASSERT_TRUE(QTest::qWaitFor([&reached] { return reached; }));
}

class AdjustedSettingsWindowTest : public profilecommands::ProfileCommandsTest {
protected:
    void SetUp() override {
        ProfileCommandsTest::SetUp();
        // The first adjusted-settings notice of a test is saved as the user sees it.
        onBox = [this](commonDialog& box) {
            if (!box.messageText().startsWith(noticeIntro()) || imageName.isEmpty()) return;
            const QImage image = testsupport::shownWindow(&box);
            QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
            image.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath(imageName));
            imageName.clear();
        };
    }

    void TearDown() override {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<CustomProfileEditor*>(top)) delete top;
        }
        ProfileCommandsTest::TearDown();
    }

    QStringList notices() const {
        QStringList found;
        for (const QString& message : messages) {
            if (message.startsWith(noticeIntro())) found << message;
        }
        return found;
    }

    // Waits for the count-th notice of the test (the start-up one comes once the window shows).
    bool waitForNotices(int count) {
        return QTest::qWaitFor([&] { return notices().size() >= count; });
    }

    static CustomProfileEditor* openEditor() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* editor = qobject_cast<CustomProfileEditor*>(top);
            if (editor && editor->isVisible()) return editor;
        }
        return nullptr;
    }

    QString shippedFile(const QString& model, const QString& name) const {
        return QDir(folders.profileFolder()).filePath(model + QLatin1Char('/') + name);
    }

    QString imageName;
};

// The recent profile of the last run, edited by hand: the window starts with the values held to
// the program's limits and says so, once, naming the file and each setting from what to what.
TEST_F(AdjustedSettingsWindowTest, StartUpTellsWhatTheRecentProfileHadAdjusted) {
    open("MK310", "advanced");
    const QString recent = QDir(appGlobals.recentProfileFolder).filePath(recentProfileFileName(1));
    window.reset();  // writes the recent profiles
    editValues(recent, {{"filament_diameter(mm)", "0"}, {"print_temperature", "99999"}});

    messages.clear();
    imageName = QStringLiteral("adjusted_settings_notice_start_up.png");
    open("MK310", "advanced");
    ASSERT_TRUE(waitForNotices(1)) << messages.join(QLatin1Char('|')).toStdString();
    runStartedZeroTimers();
    ASSERT_EQ(notices().size(), 1);
    const QStringList lines = notices()[0].split(QLatin1Char('\n'));
    EXPECT_EQ(lines.mid(1), (QStringList{QDir::toNativeSeparators(recent),
                                         noticeLine("print_temperature", "99999", "230"),
                                         noticeLine("filament_diameter", "0", "1.75")}));
    EXPECT_EQ(window->m_SliceProfiles[0].filament_diameter.value, 1.75);
    EXPECT_EQ(window->m_SliceProfiles[0].print_temperature.value, 230);
}

// A shipped easy-mode preset edited by hand is read for both cartridges at start-up and again by
// the easy-mode dialog: the user hears of it once, and again only after the file changed.
TEST_F(AdjustedSettingsWindowTest, AnEasyModePresetIsToldOncePerFileNotPerCartridgeOrReading) {
    const QString preset = shippedFile("MK320", "profile_setting_easy_normal_PLA.ini");
    editValues(preset, {{"print_temperature", "99999"}});
    open("MK320", "easy");
    ASSERT_EQ(window->m_SliceProfiles.size(), 2u);
    ASSERT_TRUE(waitForNotices(1)) << messages.join(QLatin1Char('|')).toStdString();
    runStartedZeroTimers();
    ASSERT_EQ(notices().size(), 1);
    EXPECT_EQ(notices()[0].split(QLatin1Char('\n')).mid(1),
              (QStringList{QDir::toNativeSeparators(preset),
                           noticeLine("print_temperature", "99999", "230")}));
    for (const SliceProfile& profile : window->m_SliceProfiles)
        EXPECT_EQ(profile.print_temperature.value, 230);

    // OK in the easy-mode dialog reads the same presets again.
    const auto pressOkInEasyDialog = [this] {
        window->ViewProfileSettingEasymodeDlg();
        auto* dialog = shown<ProfileSettingEasymodeDlg>();
        ASSERT_NE(dialog, nullptr);
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("buttonOk"));
        ASSERT_NE(ok, nullptr);
        ok->click();
        runStartedZeroTimers();
    };
    pressOkInEasyDialog();
    EXPECT_EQ(notices().size(), 1) << messages.join(QLatin1Char('|')).toStdString();

    editValues(preset, {{"print_temperature", "0"}});
    pressOkInEasyDialog();
    ASSERT_TRUE(waitForNotices(2)) << messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(notices().size(), 2) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(notices()[1].split(QLatin1Char('\n')).mid(1),
              (QStringList{QDir::toNativeSeparators(preset),
                           noticeLine("print_temperature", "0", "180")}));
    EXPECT_EQ(window->m_SliceProfiles[1].print_temperature.value, 180);
}

// A custom profile edited by hand, opened from Custom Profile > Edit: the editor shows the
// values held to the limits and the user is told which; the file keeps its bytes through Cancel
// and a second opening (not told again), and takes the shown values when the user saves.
TEST_F(AdjustedSettingsWindowTest, ACustomProfileOpenedInTheEditorIsToldAndNotRewrittenSilently) {
    open("MK310", "advanced");
    const QString folder = appGlobals.recentProfileFolder;
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(testsupport::writeAll(
        QDir(folder).filePath(QStringLiteral("profile_list.xml")),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profiles>\n <custom>\n  <profile>\n"
        "   <name>My PLA</name>\n   <description>mine</description>\n"
        "   <fileLocation>my_pla.ini</fileLocation>\n  </profile>\n </custom>\n</profiles>\n"));
    const QString custom = QDir(folder).filePath(QStringLiteral("my_pla.ini"));
    ASSERT_TRUE(QFile::copy(shippedFile("MK310", "profile_setting_value_PLA.ini"), custom));
    editValues(custom, {{"filament_diameter(mm)", "0"}, {"fan_speed_regular(%)", "250"}});
    const QByteArray bytes = profilecommands::readAll(custom);

    const auto editFromList = [this] {
        ui().actionCustom_Profile->trigger();
        auto* list = shown<CustomProfileList>();
        ASSERT_NE(list, nullptr);
        auto* table = list->findChild<QTableWidget*>(QStringLiteral("profile_list"));
        ASSERT_EQ(table->rowCount(), 1);
        table->selectRow(0);
        list->findChild<QPushButton*>(QStringLiteral("listBtn_edit"))->click();
        list->close();
        ASSERT_NE(openEditor(), nullptr);
    };
    const auto press = [](const char* name) {
        CustomProfileEditor* editor = openEditor();
        ASSERT_NE(editor, nullptr);
        editor->findChild<QPushButton*>(QString::fromLatin1(name))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    messages.clear();
    imageName = QStringLiteral("adjusted_settings_notice_custom_profile.png");
    editFromList();
    ASSERT_TRUE(waitForNotices(1)) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(
        notices()[0].split(QLatin1Char('\n')).mid(1),
        (QStringList{QDir::toNativeSeparators(custom), noticeLine("filament_diameter", "0", "1.75"),
                     noticeLine("fan_speed_regular", "250", "100")}));
    EXPECT_EQ(openEditor()
                  ->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_filament_diameter"))
                  ->value(),
              1.75);
    EXPECT_EQ(profilecommands::readAll(custom), bytes);
    press("pushButton_cancel");
    EXPECT_EQ(profilecommands::readAll(custom), bytes);

    // The same unchanged file again: no second notice, and still no write.
    editFromList();
    runStartedZeroTimers();
    EXPECT_EQ(notices().size(), 1) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(profilecommands::readAll(custom), bytes);

    // OK saves what the user was shown and told.
    press("pushButton_ok");
    SliceProfile saved;
    ASSERT_TRUE(saved.load(custom, false));
    EXPECT_EQ(saved.filament_diameter.value, 1.75);
    EXPECT_EQ(saved.fan_speed_regular.value, 100);
    EXPECT_EQ(saved.profile_name, QStringLiteral("My PLA"));
}

// The printer's machine description edited by hand: the window starts with every number that
// reaches the G-code held to what the printer takes, and names the file and each number.
TEST_F(AdjustedSettingsWindowTest, AnEditedMachineDescriptionIsToldWithItsFile) {
    const QString machine = shippedFile("MK320", "machine_setting_value.ini");
    QByteArray text = profilecommands::readAll(machine);
    for (const auto& [from, to] : std::vector<std::pair<QByteArray, QByteArray>>{
             {"startcode_Z_leveling 3.0", "startcode_Z_leveling 1e308"},
             {"fan_speed_low_limit_value 3", "fan_speed_low_limit_value 99999"}}) {
        ASSERT_TRUE(text.contains(from)) << from.toStdString();
        text.replace(from, to);
    }
    ASSERT_TRUE(testsupport::writeAll(machine, text));

    messages.clear();
    imageName = QStringLiteral("adjusted_settings_notice_machine_description.png");
    open("MK320", "advanced");
    ASSERT_TRUE(waitForNotices(1)) << messages.join(QLatin1Char('|')).toStdString();
    runStartedZeroTimers();
    ASSERT_EQ(notices().size(), 1);
    EXPECT_EQ(notices()[0].split(QLatin1Char('\n')).mid(1),
              (QStringList{QDir::toNativeSeparators(machine),
                           noticeLine("fan_speed_low_limit_value", "99999", "100"),
                           noticeLine("startcode_Z_leveling", "1e+308", "190")}));
    EXPECT_EQ(currentMachineProfile.startcode_Z_leveling.value, 190.0);
    EXPECT_EQ(currentMachineProfile.fan_speed_low_limit_value.value, 100);
}

}  // namespace
