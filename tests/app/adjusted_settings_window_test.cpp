// What the window tells the user when a profile file it reads holds values outside the
// program's limits: one notice a reading, naming each file with its settings, the value in the
// file and the value used. At start-up from the recent profile; from an easy-mode preset edited
// by hand, once for both cartridges and not again while the file stays as it is; from a custom
// profile opened in the editor, whose file keeps its bytes until the user saves; in German,
// naming the settings as the German settings dialog labels them; a notice of some two hundred
// lines read to its end on an 800 x 600 screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_manager.h"
#include "settingsui/dialogs/adjusted_settings_notice.h"
#include "settingsui/dialogs/custom_profile_editor.h"
#include "settingsui/dialogs/custom_profile_list.h"
#include "settingsui/dialogs/profile_setting_easymode_dlg.h"
#include "settingsui/dialogs/profile_setting_multi_dlg.h"
#include "settingsui/pages/profile_setting_widget.h"
#include "settingsui/pages/profile_setting_widget_common.h"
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

// The intro of a notice that names only files which could not be read at all.
QString replacedIntro() {
    return QCoreApplication::translate("AdjustedSettingsNotice", "msgProfileFilesReplaced");
}

// The intro of a notice of records of several kinds, each under a headline of its own.
QString mixedIntro() {
    return QCoreApplication::translate("AdjustedSettingsNotice",
                                       "msgProfileFilesReplacedOrAdjusted");
}

// The line under a file with a line past the bound: what is wrong with it, then what stands in
// its place.
QStringList longLineTexts(const char* instead) {
    const auto text = [](const char* key) {
        return QCoreApplication::translate("AdjustedSettingsNotice", key);
    };
    return {text("msgFileDamageLongLine") + QLatin1Char(' ') + text(instead)};
}

// The line of the notice for one setting: the label of its field in the settings dialogs, the
// file key, the value in the file and the value used.
QString noticeLine(const char* label, const char* setting, const char* before, const char* after) {
    return QString::fromUtf8(label) + QStringLiteral(" [") + QString::fromLatin1(setting) +
           QStringLiteral("]: ") + QString::fromLatin1(before) + QStringLiteral(" \u2192 ") +
           QString::fromLatin1(after);
}

// The line of a setting that no settings dialog shows, named by its file key alone.
QString keyNoticeLine(const char* setting, const char* before, const char* after) {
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

// The profile file with every number word of its values replaced by 99999, past the limits of
// every setting; the limits after each value and the words that are no numbers stay.
void putEveryNumberOutOfRange(const QString& path) {
    QList<QByteArray> lines = profilecommands::readAll(path).split('\n');
    for (QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        if (colon < 0 || line.startsWith("profile_version")) continue;
        const QList<QByteArray> words = line.mid(colon + 1).trimmed().split(' ');
        bool number = false;
        words.front().toDouble(&number);
        if (!number) continue;
        const int at = line.indexOf(words.front(), colon + 1);
        line.replace(at, words.front().size(), "99999");
    }
    ASSERT_TRUE(testsupport::writeAll(path, lines.join('\n')));
}

// The keys of the settings that no dialog shows: the notice names them by their key alone.
const QStringList kKeysWithoutField = {"nozzle_size", "object_sink", "overlap_dual", "ooze_shield"};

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

    // The notices of every kind: values held to limits, files that could not be read, or both.
    int toldAboutFiles() const {
        int count = 0;
        for (const QString& message : messages) {
            if (message.startsWith(noticeIntro()) || message.startsWith(replacedIntro()) ||
                message.startsWith(mixedIntro()))
                ++count;
        }
        return count;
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
    EXPECT_EQ(lines.mid(1),
              (QStringList{QDir::toNativeSeparators(recent),
                           noticeLine("Nozzle Temperature", "print_temperature", "99999", "230"),
                           noticeLine("Diameter (mm)", "filament_diameter", "0", "1.75")}));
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
                           noticeLine("Nozzle Temperature", "print_temperature", "99999", "230")}));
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
                           noticeLine("Nozzle Temperature", "print_temperature", "0", "180")}));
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
        (QStringList{QDir::toNativeSeparators(custom),
                     noticeLine("Diameter (mm)", "filament_diameter", "0", "1.75"),
                     noticeLine("Regular Fan Speed (%)", "fan_speed_regular", "250", "100")}));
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
                           keyNoticeLine("fan_speed_low_limit_value", "99999", "100"),
                           keyNoticeLine("startcode_Z_leveling", "1e+308", "190")}));
    EXPECT_EQ(currentMachineProfile.startcode_Z_leveling.value, 190.0);
    EXPECT_EQ(currentMachineProfile.fan_speed_low_limit_value.value, 100);
}

// The text a label shows, without the markup and the link picture of a linked setting's label.
QString shownText(const QLabel* label) {
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed();
}

// With German chosen, the notice at start-up names each setting as the German settings dialog
// labels it, whichever page shows it and whichever file holds it (the bed is a common value
// whose field stands on the cartridge page): not in English and not by its key.
TEST_F(AdjustedSettingsWindowTest, InGermanTheNoticeNamesTheSettingsAsTheSettingsDialogDoes) {
    ASSERT_TRUE(QFile::copy(apptest::buildAppFolder() + QStringLiteral("/languages/tavinp_de.qm"),
                            folders.appFolder() + QStringLiteral("/languages/tavinp_de.qm")));
    tavinP::writeSetting(QStringLiteral("lang"), QStringLiteral("de"));
    open("MK320", "advanced");
    const QDir recent(appGlobals.recentProfileFolder);
    const QString cartridgeFile = recent.filePath(recentProfileFileName(1));
    const QString commonFile = recent.filePath(recentCommonProfileFileName);
    window.reset();  // writes the recent profiles
    editValues(cartridgeFile, {{"filament_diameter(mm)", "0"}, {"fan_speed_regular(%)", "250"}});
    editValues(
        commonFile,
        {{"print_bed_temperature", "130"}, {"brim_line_count", "-3"}, {"raft_base_speed", "99"}});

    messages.clear();
    imageName = QStringLiteral("adjusted_settings_notice_german.png");
    open("MK320", "advanced");
    ASSERT_TRUE(waitForNotices(1)) << messages.join(QLatin1Char('|')).toStdString();
    runStartedZeroTimers();
    ASSERT_EQ(notices().size(), 1);
    const QStringList lines = notices()[0].split(QLatin1Char('\n')).mid(1);

    // The dialog's label of each setting, with what the dialog adds after the label's text.
    ui().settingIcon->click();
    auto* dialog = shown<ProfileSettingMultiDlg>();
    ASSERT_NE(dialog, nullptr);
    auto* cartridgePage = dialog->findChild<ProfileSettingWidget*>();
    auto* commonPage = dialog->findChild<ProfileSettingWidgetCommon*>();
    ASSERT_NE(cartridgePage, nullptr);
    ASSERT_NE(commonPage, nullptr);
    // Each file's section in reading order: the cartridge's file, then the common one. Both
    // cartridges hold the shipped PLA profile, so the bed is held to PLA's 80.
    struct Row {
        QString file;
        const char* key;
        QWidget* page;
        const char* label;
        const char* unit;
        const char* english;
        const char* before;
        const char* after;
    };
    const Row rows[] = {
        {cartridgeFile, "filament_diameter", cartridgePage, "label_22", "", "Diameter (mm)", "0",
         "1.75"},
        {cartridgeFile, "fan_speed_regular", cartridgePage, "label_6", "", "Regular Fan Speed (%)",
         "250", "100"},
        {commonFile, "print_bed_temperature", cartridgePage, "label_bed_temperature", " (\u2103)",
         "Bed Temperature", "130", "80"},
        {commonFile, "brim_line_count", commonPage, "label_brim_line_count", "", "Brim Line Count",
         "-3", "0"},
        {commonFile, "raft_base_speed", commonPage, "label_raft_base_speed", "",
         "Base Speed (mm/s)", "99", "60"},
    };
    QStringList expected;
    for (const Row& row : rows) {
        const QString section = QDir::toNativeSeparators(row.file);
        if (!expected.contains(section)) expected << section;
        auto* label = row.page->findChild<QLabel*>(QString::fromLatin1(row.label));
        ASSERT_NE(label, nullptr) << row.label;
        QString text = shownText(label);
        const QString unit = QString::fromUtf8(row.unit);
        ASSERT_TRUE(text.endsWith(unit)) << text.toStdString();
        text.chop(unit.size());
        EXPECT_NE(text, QLatin1String(row.english)) << "the dialog shows English for " << row.key;
        expected << noticeLine(text.toUtf8().constData(), row.key, row.before, row.after);
    }
    EXPECT_EQ(lines, expected);
    dialog->close();
}

// A profile text whose layer_height value runs for a few megabytes: past the bound of a line
// that any profile file has, so the file is damaged.
QByteArray withOverlongLine(QByteArray text) {
    EXPECT_TRUE(testsupport::replaceInProfileLine(text, "layer_height(mm)",
                                                  "0." + QByteArray(3 << 20, '1'),
                                                  testsupport::ProfileLinePart::Value));
    return text;
}

// The bytes a profile record saves as: two records with the same bytes hold the same settings.
QByteArray savedBytes(SliceProfile profile, const QString& path) {
    EXPECT_TRUE(profile.save(path));
    return profilecommands::readAll(path);
}

QByteArray savedBytes(const SliceProfileForCommon& common, const QString& path) {
    EXPECT_TRUE(common.save(path));
    return profilecommands::readAll(path);
}

// The second cartridge's recent file of the last run, damaged: the window starts with the
// shipped profile for that cartridge and says so, naming the file; the first cartridge keeps its
// own. The file keeps its bytes until the user has been told. A file of another profile version
// is left behind without a word, and a missing one (the first start) is no news either.
TEST_F(AdjustedSettingsWindowTest, ADamagedRecentCartridgeFileIsToldAndTheShippedProfileUsed) {
    struct Case {
        const char* name;
        std::function<QByteArray(const QByteArray&)> damage;  // from the file as saved
        bool told;
    };
    const std::vector<Case> cases = {
        {"a line past the bound", [](const QByteArray& text) { return withOverlongLine(text); },
         true},
        {"no profile (a model file)",
         [](const QByteArray&) {
             return QByteArray("solid cube\r\nfacet normal 0 0 1\r\nendfacet\r\nendsolid cube\r\n");
         },
         true},
        {"another profile version",
         [](QByteArray text) {
             text.replace("profile_version: 1.8", "profile_version: 1.7");
             return text;
         },
         false},
    };
    const QString scratch = QDir(folders.root()).filePath(QStringLiteral("saved.ini"));

    // The first start has no recent files: nothing to tell.
    open("MK320", "advanced");
    const QDir recent(appGlobals.recentProfileFolder);
    const QString first = recent.filePath(recentProfileFileName(1));
    const QString second = recent.filePath(recentProfileFileName(2));
    ASSERT_FALSE(QFile::exists(second));
    runStartedZeroTimers();
    EXPECT_EQ(toldAboutFiles(), 0) << messages.join(QLatin1Char('|')).toStdString();
    SliceProfile shipped;
    ASSERT_TRUE(shipped.load(shippedFile("MK320", "profile_setting_value_PLA.ini"), false));
    const QByteArray shippedBytes = savedBytes(shipped, scratch);
    // The user's own settings in both cartridges.
    window->m_SliceProfiles[0].print_temperature.value = 222;
    window->m_SliceProfiles[1].print_temperature.value = 223;
    window.reset();  // writes the recent profiles
    const QByteArray saved = profilecommands::readAll(second);
    ASSERT_TRUE(saved.contains("print_temperature: 223"));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray damaged = c.damage(saved);
        ASSERT_TRUE(testsupport::writeAll(second, damaged));
        messages.clear();
        QStringList shown;
        QByteArray bytesWhenTold;
        onBox = [&](commonDialog& box) {
            if (!box.messageText().startsWith(replacedIntro())) return;
            shown << profilecommands::boxText(box);
            bytesWhenTold = profilecommands::readAll(second);
            if (c.told && shown.size() == 1) {
                QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
                testsupport::shownWindow(&box).save(
                    QDir(QStringLiteral(VELTA_APP_IMAGES_DIR))
                        .filePath(QStringLiteral("adjusted_settings_notice_damaged_recent.png")));
            }
        };
        open("MK320", "advanced");
        if (c.told) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }))
                << messages.join(QLatin1Char('|')).toStdString();
        }
        runStartedZeroTimers();
        if (c.told) {
            ASSERT_EQ(shown.size(), 1) << messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(
                shown[0].split(QLatin1Char('\n')).mid(1),
                (QStringList{QDir::toNativeSeparators(second),
                             QCoreApplication::translate("AdjustedSettingsNotice",
                                                         "msgRecentProfileReplacedByShipped")}));
            EXPECT_TRUE(bytesWhenTold == damaged) << "written over before the user was told";
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_EQ(toldAboutFiles(), static_cast<int>(shown.size()))
            << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(window->m_SliceProfiles[0].print_temperature.value, 222);
        EXPECT_EQ(savedBytes(window->m_SliceProfiles[1], scratch), shippedBytes);
        window.reset();
        ASSERT_TRUE(testsupport::writeAll(second, saved));
        onBox = nullptr;
    }
    ASSERT_EQ(profilecommands::readAll(first).contains("print_temperature: 222"), true);
}

// The recent common file of the last run, damaged by a line past the bound: the window starts
// with the common values rebuilt from the cartridges, as without the file, and says so, naming
// the file; nothing is written over it before the user has been told.
TEST_F(AdjustedSettingsWindowTest, ADamagedRecentCommonFileIsToldAndRebuilt) {
    const QString scratch = QDir(folders.root()).filePath(QStringLiteral("saved.ini"));
    open("MK320", "advanced");
    const QString common =
        QDir(appGlobals.recentProfileFolder).filePath(recentCommonProfileFileName);
    window.reset();  // writes the recent profiles

    // Without the file the common values are rebuilt, untold.
    ASSERT_TRUE(QFile::remove(common));
    open("MK320", "advanced");
    runStartedZeroTimers();
    EXPECT_EQ(toldAboutFiles(), 0) << messages.join(QLatin1Char('|')).toStdString();
    const QByteArray rebuilt = savedBytes(window->m_CommonProfile, scratch);
    window->m_CommonProfile.brim_line_count.value = 7;
    window.reset();
    QByteArray text = profilecommands::readAll(common);
    // The user's brim stands before the damaged line; the file is not taken in part.
    const int brim = text.indexOf("brim_line_count: 7");
    ASSERT_GE(brim, 0);
    const int brimEnd = text.indexOf("\r\n", brim);
    ASSERT_GT(brimEnd, brim);
    text.insert(brimEnd, "\r\nlayer_height(mm): 0." + QByteArray(3 << 20, '1'));
    ASSERT_TRUE(testsupport::writeAll(common, text));

    messages.clear();
    QStringList shown;
    QByteArray bytesWhenTold;
    onBox = [&](commonDialog& box) {
        if (!box.messageText().startsWith(replacedIntro())) return;
        shown << profilecommands::boxText(box);
        bytesWhenTold = profilecommands::readAll(common);
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        testsupport::shownWindow(&box).save(
            QDir(QStringLiteral(VELTA_APP_IMAGES_DIR))
                .filePath(QStringLiteral("adjusted_settings_notice_damaged_common.png")));
    };
    open("MK320", "advanced");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }))
        << messages.join(QLatin1Char('|')).toStdString();
    runStartedZeroTimers();
    ASSERT_EQ(shown.size(), 1) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown[0].split(QLatin1Char('\n')).mid(1),
              (QStringList{QDir::toNativeSeparators(common),
                           QCoreApplication::translate("AdjustedSettingsNotice",
                                                       "msgRecentCommonProfileRebuilt")}));
    EXPECT_TRUE(bytesWhenTold == text) << "written over before the user was told";
    EXPECT_EQ(savedBytes(window->m_CommonProfile, scratch), rebuilt);
}

// The lines of the first notice that names files which could not be read whole, with its intro.
QStringList replacedNoticeLines(const QStringList& messages) {
    for (const QString& message : messages) {
        if (message.startsWith(replacedIntro()) || message.startsWith(mixedIntro()))
            return message.split(QLatin1Char('\n'));
    }
    return QStringList();
}

// A damaged file of the printer model at start (a line past the bound in its machine
// description or its start and end code): the program starts all the same and names the file
// in the notice with what is wrong with it and what stands in its place. Slicing is refused
// naming the file, so is Save G-code before it asks anything, and the profiles made for the
// built-in machine values are not saved over the user's recent ones.
TEST_F(AdjustedSettingsWindowTest, ADamagedPrinterFileAtStartIsToldAndNothingIsSliced) {
    struct Case {
        const char* file;
        int after;  // the line the damage follows
        const char* told;
        std::size_t cartridges;
    };
    const Case cases[] = {
        {"machine_setting_value.ini", 1, "msgPrinterMachineFileDamaged", 1},
        {"profile_start_end_code.ini", 3, "msgPrinterStartEndCodeDamaged", 2},
    };
    // The recent profiles of a run before, with the user's own settings in both cartridges and
    // the raft on the second, which a one-cartridge printer does not have.
    open("MK320", "advanced");
    window->m_SliceProfiles[1].print_temperature.value = 223;
    window->m_CommonProfile.adhesion_cartridge_index.value = 1;
    window.reset();
    const QString recent = appGlobals.recentProfileFolder;
    const QMap<QString, QByteArray> recentFiles = profilecommands::folderContents(recent);
    ASSERT_TRUE(recentFiles.value(recentProfileFileName(2)).contains("print_temperature: 223"));
    ASSERT_TRUE(
        recentFiles.value(recentCommonProfileFileName).contains("adhesion_cartridge_index: 1"));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = shippedFile("MK320", c.file);
        const QByteArray intact = profilecommands::readAll(path);
        QList<QByteArray> lines = intact.split('\n');
        lines.insert(c.after, QByteArray(2 << 20, '7'));
        ASSERT_TRUE(testsupport::writeAll(path, lines.join('\n')));

        messages.clear();
        onBox = [&c](commonDialog& box) {
            if (!box.messageText().startsWith(replacedIntro()) &&
                !box.messageText().startsWith(mixedIntro()))
                return;
            QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
            testsupport::shownWindow(&box).save(
                QDir(QStringLiteral(VELTA_APP_IMAGES_DIR))
                    .filePath(QStringLiteral("adjusted_settings_notice_damaged_%1.png")
                                  .arg(QFileInfo(QLatin1String(c.file)).completeBaseName())));
        };
        open("MK320", "advanced");
        ASSERT_TRUE(QTest::qWaitFor([&] { return toldAboutFiles() > 0; }))
            << messages.join(QLatin1Char('|')).toStdString();
        runStartedZeroTimers();
        onBox = nullptr;
        EXPECT_EQ(toldAboutFiles(), 1) << messages.join(QLatin1Char('|')).toStdString();
        // The common file's raft cartridge, held to the built-in count of one, follows under a
        // headline of its own.
        const QStringList shownLines = replacedNoticeLines(messages);
        const int at = shownLines.indexOf(QDir::toNativeSeparators(path));
        ASSERT_GE(at, 1) << shownLines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(longLineTexts(c.told).contains(shownLines.value(at + 1)))
            << shownLines.join(QLatin1Char('|')).toStdString();
        if (c.cartridges == 1) {
            EXPECT_EQ(shownLines.value(0), mixedIntro());
            EXPECT_EQ(shownLines.mid(1, at - 1),
                      QStringList{QCoreApplication::translate("AdjustedSettingsNotice",
                                                              "msgProfileFilesReplaced")});
            EXPECT_EQ(shownLines.value(at + 2), noticeIntro());
        } else {
            EXPECT_EQ(shownLines, (QStringList{replacedIntro(), QDir::toNativeSeparators(path),
                                               shownLines.value(at + 1)}));
        }
        EXPECT_EQ(window->m_SliceProfiles.size(), c.cartridges);

        messages.clear();
        loadCube();
        ui().layerViewer->click();
        EXPECT_FALSE(ui().layerViewer->isChecked());
        EXPECT_EQ(messages, QStringList{QCoreApplication::translate(
                                            "ZELKfffProcessor", "MainMsg_SlicingPrinterFileDamaged")
                                            .arg(QDir::toNativeSeparators(path))})
            << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_NE(messages.value(0), "MainMsg_SlicingPrinterFileDamaged");
        EXPECT_FALSE(QFile::exists(window->m_Processor.finalTempPath));

        // Save G-code refuses as the run does, without its question or a file dialog.
        const QStringList refused = messages;
        chosenFile = QDir(folders.root()).filePath(QStringLiteral("saved.gcode"));
        messages.clear();
        requests.clear();
        ASSERT_TRUE(ui().actionSave_GCode->isEnabled());
        ui().actionSave_GCode->trigger();
        EXPECT_EQ(messages, refused) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(requests.empty());
        EXPECT_FALSE(QFile::exists(chosenFile));
        chosenFile.clear();
        window.reset();
        if (c.cartridges == 1) {
            EXPECT_TRUE(profilecommands::folderContents(recent) == recentFiles)
                << "recent profiles written over";
        }
        ASSERT_TRUE(testsupport::writeAll(path, intact));
    }

    // A damaged list of the names printers report for a model: named, and none of its names
    // is taken, while the window works and slices as ever.
    const QString list = shippedFile("MK310", "list.ini");
    ASSERT_TRUE(testsupport::writeAll(list, "VELTA MK310\r\n" + QByteArray(2 << 20, '7')));
    messages.clear();
    open("MK320", "advanced");
    ASSERT_TRUE(QTest::qWaitFor([&] { return toldAboutFiles() > 0; }))
        << messages.join(QLatin1Char('|')).toStdString();
    runStartedZeroTimers();
    const QStringList listLines = replacedNoticeLines(messages);
    ASSERT_EQ(listLines.size(), 3) << listLines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(listLines.mid(0, 2), (QStringList{replacedIntro(), QDir::toNativeSeparators(list)}));
    EXPECT_TRUE(longLineTexts("msgPrinterNameListDamaged").contains(listLines[2]))
        << listLines[2].toStdString();
    for (const auto& pair : window->m_PrinterModelMap) EXPECT_NE(pair.second, "MK310");
    EXPECT_TRUE(std::any_of(window->m_PrinterModelMap.begin(), window->m_PrinterModelMap.end(),
                            [](const QPair<QString, QString>& p) { return p.second == "MK320"; }));
    loadCube();
    enterLayerView();
}

// Every number of the recent profiles of a two-cartridge printer past its limits gives some two
// hundred lines. On an 800 x 600 screen the box stays inside the screen and its list scrolls to
// the last line, of the common file, and every line names its setting as the settings dialogs
// label it, with the file key after it. The screen is the test's own: the test program runs this
// test again in a child on a display of that size.
TEST_F(AdjustedSettingsWindowTest, EveryLineOfALongNoticeCanBeReadOnA800x600Screen) {
    const QSize small(800, 600);
    if (QGuiApplication::primaryScreen()->geometry().size() != small) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELTA_XVFB_SCREEN"), QStringLiteral("800x600x24"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral(VELTA_SOURCE_DIR "/scripts/with-xvfb.sh"),
                    {QCoreApplication::applicationFilePath(),
                     QStringLiteral("--gtest_filter=AdjustedSettingsWindowTest."
                                    "EveryLineOfALongNoticeCanBeReadOnA800x600Screen"),
                     QStringLiteral("--gtest_color=no")});
        ASSERT_TRUE(child.waitForStarted());
        // Bounded only to tell a hung child from a slow one, within ctest's own time-out.
        ASSERT_TRUE(child.waitForFinished(600000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
        return;
    }

    open("MK320", "advanced");
    const QDir recent(appGlobals.recentProfileFolder);
    const QStringList files = {recent.filePath(recentProfileFileName(1)),
                               recent.filePath(recentProfileFileName(2)),
                               recent.filePath(recentCommonProfileFileName)};
    window.reset();  // writes the recent profiles
    for (const QString& file : files) putEveryNumberOutOfRange(file);

    QStringList lines;
    int shownAtFirst = -1;
    bool lastLineShown = false;
    onBox = [&](commonDialog& box) {
        if (!box.messageText().startsWith(noticeIntro())) return;
        EXPECT_TRUE(testsupport::settleLayout(&box));
        const QRect area = box.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(box.frameGeometry()))
            << box.frameGeometry().height() << " px high on " << area.height();
        auto* list = box.findChild<QTextEdit*>(QLatin1String(AdjustedSettingsNotice::kListName));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        lines = list->toPlainText().split(QLatin1Char('\n'));
        QScrollBar* bar = list->verticalScrollBar();
        shownAtFirst = bar->value();
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        const QImage top = testsupport::shownWindow(&box);
        top.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR))
                     .filePath(QStringLiteral("adjusted_settings_notice_800x600_top.png")));
        bar->setValue(bar->maximum());
        QTextCursor end(list->document());
        end.movePosition(QTextCursor::End);
        const QRect lastLine = list->cursorRect(end);
        lastLineShown = list->viewport()->rect().contains(lastLine);
        const QImage bottom = testsupport::shownWindow(&box);
        EXPECT_TRUE(
            bottom.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR))
                            .filePath(QStringLiteral("adjusted_settings_notice_800x600_end.png"))));
    };
    open("MK320", "advanced");
    ASSERT_TRUE(waitForNotices(1)) << messages.join(QLatin1Char('|')).toStdString();

    EXPECT_EQ(shownAtFirst, 0);
    EXPECT_TRUE(lastLineShown);
    // Each file's section, the common file's last.
    QStringList paths;
    for (const QString& file : files) paths << QDir::toNativeSeparators(file);
    QStringList sections;
    for (const QString& line : lines)
        if (paths.contains(line)) sections << line;
    EXPECT_EQ(sections, paths);
    const int records = lines.size() - sections.size();
    EXPECT_GE(records, 200) << lines.join(QLatin1Char('\n')).toStdString();
    static const QRegularExpression labelled(
        QStringLiteral("^(.+) \\[([a-z0-9_]+)\\]: .+ \u2192 .+$"));
    static const QRegularExpression bare(QStringLiteral("^([a-z0-9_]+): .+ \u2192 .+$"));
    for (const QString& line : lines) {
        if (paths.contains(line)) continue;
        const QRegularExpressionMatch named = labelled.match(line);
        if (named.hasMatch()) {
            EXPECT_EQ(named.captured(1), AdjustedSettingsNotice::settingLabel(named.captured(2)));
            continue;
        }
        const QRegularExpressionMatch key = bare.match(line);
        EXPECT_TRUE(key.hasMatch() && kKeysWithoutField.contains(key.captured(1)))
            << line.toStdString();
    }
}

}  // namespace
