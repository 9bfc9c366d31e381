// The window over a printer model whose folder holds damaged files: a machine description that
// is a folder, not a file, lets the window start with the built-in values, names the file and
// what is in its place, refuses every slicing run and Save G-code without a question, and leaves
// the other model choosable; so does an empty slicing profile, whose built-in values are not
// kept as the recent ones (nor the common one) while a cartridge on a whole file is, unlike a
// value the user types, even one equal to a built-in value; several damaged files at start
// come as one notice naming each; OK in the printer settings takes a mended file over,
// whichever of the model's files it is. A saved model whose machine
// description is gone takes the first start's way, naming the file: the one model left is taken,
// or the chooser offers the models that can be used.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>
#include <vector>

#include "app/dialogs/select_model_dialog.h"
#include "app/mainwindow/tavinp.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_manager.h"
#include "settingsui/dialogs/profile_setting_machine_dlg.h"
#include "settingsui/dialogs/profile_setting_multi_dlg.h"
#include "tests/app/app_test_support.h"
#include "tests/app/profile_commands_fixture.h"
#include "tests/common/test_support.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"

namespace {

QString noticeText(const char* key) {
    return QCoreApplication::translate("AdjustedSettingsNotice", key);
}

// The message that refuses a slicing run, and Save G-code, over a damaged printer file.
QString refusal(const QString& path) {
    return QCoreApplication::translate("ZELKfffProcessor", "MainMsg_SlicingPrinterFileDamaged")
        .arg(QDir::toNativeSeparators(path));
}

// The line under a file with a line past the bound: what is wrong with it, then what stands in
// its place.
QStringList longLineTexts(const char* instead) {
    return {noticeText("msgFileDamageLongLine") + QLatin1Char(' ') + noticeText(instead)};
}

// The file with a line of two mebibytes put in before the line of that index.
QByteArray withLongLine(const QByteArray& text, int before) {
    QList<QByteArray> lines = text.split('\n');
    lines.insert(before, QByteArray(2 << 20, '7'));
    return lines.join('\n');
}

// Runs the event loop until every zero-time timer started before this call has fired: the
// bound of a wait for a deferred notice that must not come.
void runStartedZeroTimers() {
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    ASSERT_TRUE(QTest::qWaitFor([&reached] { return reached; }));
}

class DamagedPrinterFilesTest : public profilecommands::ProfileCommandsTest {
protected:
    // Whether a message is an adjusted-settings notice, of whichever kinds of record.
    static bool isNotice(const QString& message) {
        for (const char* intro :
             {"msgProfileFilesReplaced", "msgProfileFilesReplacedOrAdjusted",
              "msgProfileValuesAdjusted", "msgProfileValuesNoNumber", "msgProfileValuesMissing"}) {
            if (message.startsWith(noticeText(intro) + QLatin1Char('\n'))) return true;
        }
        return false;
    }

    QStringList notices() const {
        QStringList found;
        for (const QString& message : messages) {
            if (isNotice(message)) found << message;
        }
        return found;
    }

    QString shippedFile(const QString& model, const QString& name) const {
        return QDir(folders.profileFolder()).filePath(model + QLatin1Char('/') + name);
    }

    // Opens the window and waits until the notice of its start has come and gone; the first
    // notice is saved as the user sees it.
    void openAndWaitForNotice(const QString& model, const QString& image) {
        onBox = [image](commonDialog& box) {
            if (!isNotice(profilecommands::boxText(box))) return;
            QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
            testsupport::shownWindow(&box).save(
                QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath(image));
        };
        open(model, QStringLiteral("advanced"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !notices().isEmpty(); }))
            << messages.join(QLatin1Char('|')).toStdString();
        runStartedZeroTimers();
        onBox = nullptr;
    }

    // Slicing refused with the message naming the file, and no finished file.
    void expectSlicingRefused(const QString& path) {
        messages.clear();
        ui().layerViewer->click();
        EXPECT_FALSE(ui().layerViewer->isChecked());
        EXPECT_EQ(messages, QStringList{refusal(path)})
            << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(QFile::exists(finalFile()));
    }

    QString recentFolder() const {
        return folders.dataFolder() + QStringLiteral("/profile/MK320/");
    }

    // The recent files as they are now; a missing one is not listed.
    QMap<QString, QByteArray> recentFiles() const {
        QMap<QString, QByteArray> files;
        for (const QString& name :
             {recentProfileFileName(1), recentProfileFileName(2), recentCommonProfileFileName}) {
            const QString path = recentFolder() + name;
            if (QFile::exists(path)) files.insert(name, testsupport::readAll(path));
        }
        return files;
    }

    // Opens the advanced settings, picks the cartridge in its list, types the value into the
    // field of its page and presses OK.
    void typeIntoCartridgePage(int cartridge, const char* field, const QString& typed) {
        typeIntoCartridgePage(cartridge, field, QStringList{typed});
    }

    // The same, typing each text in turn over the box's value before OK.
    void typeIntoCartridgePage(int cartridge, const char* field, const QStringList& typedInTurn) {
        std::vector<HandEdit> edits;
        for (const QString& typed : typedInTurn) edits.push_back({typed, {}});
        editInCartridgePage(cartridge, field, edits);
    }

    // One edit of a number box by hand: a text typed over its value, or else keys pressed in it.
    struct HandEdit {
        QString typed;
        std::vector<Qt::Key> keys;
    };

    // Opens the advanced settings, picks the cartridge in its list, makes each edit in turn in
    // the field of its page, leaving the box after each, and presses OK.
    void editInCartridgePage(int cartridge, const char* field, const std::vector<HandEdit>& edits) {
        ui().settingIcon->click();
        auto* dialog = shown<ProfileSettingMultiDlg>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("listWidget_cartridge_list"));
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->count(), cartridge);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(cartridge)).center());
        ASSERT_EQ(list->currentRow(), cartridge);
        for (const HandEdit& edit : edits) {
            if (edit.keys.empty()) {
                typeAndLeave(dialog, field, edit.typed);
            } else {
                ASSERT_NO_FATAL_FAILURE(pressAndLeave(dialog, field, edit.keys));
            }
        }
        press(dialog, "pushButton_ok");
        ASSERT_EQ(shown<ProfileSettingMultiDlg>(), nullptr)
            << messages.join(QLatin1Char('|')).toStdString();
    }

    // Opens the printer settings from the menu and presses OK.
    ProfileSettingMachineDlg* pressOkInPrinterSettings() {
        ui().actionMachine_Setting->trigger();
        auto* dialog = shown<ProfileSettingMachineDlg>();
        EXPECT_NE(dialog, nullptr);
        if (dialog) press(dialog, "pushButton_ok");
        return shown<ProfileSettingMachineDlg>();
    }
};

// MK320's machine description replaced by a folder, MK320 the saved model, MK310's folder whole:
// the window starts with the built-in machine values, names the file and what is in its place,
// and neither slices nor asks to save G-code; MK310 can be chosen in the printer settings and
// slices.
TEST_F(DamagedPrinterFilesTest, AMachineFileThatIsAFolderIsToldAndTheOtherModelStaysChoosable) {
    const QString machine = shippedFile("MK320", "machine_setting_value.ini");
    ASSERT_TRUE(QFile::remove(machine));
    ASSERT_TRUE(QDir().mkdir(machine));

    openAndWaitForNotice("MK320", QStringLiteral("damaged_machine_file_is_a_folder.png"));
    ASSERT_EQ(notices().size(), 1) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(notices()[0].split(QLatin1Char('\n')),
              (QStringList{noticeText("msgProfileFilesReplaced"), QDir::toNativeSeparators(machine),
                           noticeText("msgFileDamageNotAFile") + QLatin1Char(' ') +
                               noticeText("msgPrinterMachineFileDamaged")}));
    EXPECT_EQ(currentMachineProfile.damagedMachineFile, machine);
    EXPECT_EQ(window->m_Model, "MK320");
    // The built-in values have one cartridge.
    EXPECT_EQ(window->m_CartridgeCount, 1);
    EXPECT_EQ(window->m_SliceProfiles.size(), 1u);

    loadCube();
    expectSlicingRefused(machine);

    // Save G-code says why before it asks anything or opens a file dialog.
    chosenFile = QDir(folders.root()).filePath(QStringLiteral("saved.gcode"));
    ASSERT_TRUE(ui().actionSave_GCode->isEnabled());
    messages.clear();
    ui().actionSave_GCode->trigger();
    EXPECT_EQ(messages, QStringList{refusal(machine)})
        << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(QFile::exists(chosenFile));

    // The printer settings show MK320 and offer MK310, which OK takes over.
    ui().actionMachine_Setting->trigger();
    auto* dialog = shown<ProfileSettingMachineDlg>();
    ASSERT_NE(dialog, nullptr);
    auto* models = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_machineList"));
    ASSERT_NE(models, nullptr);
    EXPECT_EQ(models->currentText(), "MK320");
    const int mk310 = models->findText(QStringLiteral("MK310"));
    ASSERT_GE(mk310, 0);
    messages.clear();
    models->setCurrentIndex(mk310);
    press(dialog, "pushButton_ok");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown<ProfileSettingMachineDlg>(), nullptr);
    EXPECT_EQ(window->m_Model, "MK310");
    EXPECT_TRUE(damagedPrinterFile(currentMachineProfile).isEmpty());
    enterLayerView();
    EXPECT_TRUE(QFile::exists(finalFile()));
}

// Damaged machine description and start and end code of the saved model and a damaged name list
// of the other model: one notice at start names the three files, each with what is wrong with it
// and what stands in its place.
TEST_F(DamagedPrinterFilesTest, SeveralDamagedFilesAtStartComeAsOneNotice) {
    const QString machine = shippedFile("MK320", "machine_setting_value.ini");
    const QString code = shippedFile("MK320", "profile_start_end_code.ini");
    const QString list = shippedFile("MK310", "list.ini");
    ASSERT_TRUE(testsupport::writeAll(machine, withLongLine(testsupport::readAll(machine), 1)));
    ASSERT_TRUE(testsupport::writeAll(code, withLongLine(testsupport::readAll(code), 3)));
    ASSERT_TRUE(testsupport::writeAll(list, withLongLine(testsupport::readAll(list), 1)));

    openAndWaitForNotice("MK320", QStringLiteral("several_damaged_files_at_start.png"));
    ASSERT_EQ(notices().size(), 1) << messages.join(QLatin1Char('|')).toStdString();
    const QStringList lines = notices()[0].split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[0], noticeText("msgProfileFilesReplaced"));
    const struct {
        const QString& path;
        const char* instead;
    } files[] = {{machine, "msgPrinterMachineFileDamaged"},
                 {code, "msgPrinterStartEndCodeDamaged"},
                 {list, "msgPrinterNameListDamaged"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[1 + 2 * i], QDir::toNativeSeparators(files[i].path));
        EXPECT_TRUE(longLineTexts(files[i].instead).contains(lines[2 + 2 * i]))
            << lines[2 + 2 * i].toStdString();
    }
    loadCube();
    expectSlicingRefused(machine);
}

// MK320's shipped PLA values emptied or missing, no recent profile yet: the window starts with
// the built-in profile values in both cartridges, names the file with what is wrong with it, and
// neither slices nor asks to save G-code; quitting keeps none of the built-in values as the
// user's recent profiles, so that the next start reads the shipped file again.
struct SlicingProfileAtStart {
    const char* name;
    bool missing;        // removed, else emptied
    const char* damage;  // the text of what is wrong with it
};

class DamagedSlicingProfileAtStart : public DamagedPrinterFilesTest,
                                     public ::testing::WithParamInterface<SlicingProfileAtStart> {};

TEST_P(DamagedSlicingProfileAtStart, IsToldAndNothingIsSlicedOrKept) {
    const SlicingProfileAtStart& row = GetParam();
    const QString values = shippedFile("MK320", "profile_setting_value_PLA.ini");
    ASSERT_TRUE(row.missing ? QFile::remove(values) : testsupport::writeAll(values, QByteArray()));

    openAndWaitForNotice("MK320", QStringLiteral("damaged_slicing_profile_%1.png").arg(row.name));
    ASSERT_EQ(notices().size(), 1) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(notices()[0].split(QLatin1Char('\n')),
              (QStringList{noticeText("msgProfileFilesReplaced"), QDir::toNativeSeparators(values),
                           noticeText(row.damage) + QLatin1Char(' ') +
                               noticeText("msgPrinterSlicingProfileDamaged")}));
    EXPECT_EQ(window->m_CartridgeCount, 2);

    loadCube();
    expectSlicingRefused(values);
    chosenFile = QDir(folders.root()).filePath(QStringLiteral("saved.gcode"));
    messages.clear();
    ui().actionSave_GCode->trigger();
    EXPECT_EQ(messages, QStringList{refusal(values)})
        << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(QFile::exists(chosenFile));

    window->close();
    window.reset();
    EXPECT_FALSE(
        QFile::exists(folders.dataFolder() +
                      QStringLiteral("/profile/MK320/recent_profile_setting_value_1.ini")));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedSlicingProfileAtStart,
    ::testing::Values(SlicingProfileAtStart{"empty", false, "msgFileDamageEmpty"},
                      SlicingProfileAtStart{"missing", true, "msgFileDamageMissing"}),
    [](const ::testing::TestParamInfo<SlicingProfileAtStart>& info) {
        return std::string(info.param.name);
    });

// The ways the window saves the recent profiles: at quit, before the easy-mode profiles replace
// the advanced ones, and before OK in the printer settings loads another printer model's
// profiles, or this one's anew (which, while a file of it is damaged, OK always does).
enum class SavedBy { Quit, SwitchToEasyMode, OtherPrinterModel, SamePrinterModel };

// How the user changes a cartridge's print temperature: typed into the advanced settings, or by
// importing a profile that holds it.
enum class ChangedBy { SettingsDialog, Import };

// MK320 in advanced mode with PLA's shipped values emptied, and one cartridge on their built-in
// values: the one without a recent profile of its own at start (whose shipped PLA values stand in
// for it), or, when it had one, after Reset read PLA's file again for it. The other cartridge
// holds a recent ABS profile, whose print temperature the user changes. Wherever the recent
// profiles are saved, that one is saved with the user's change; the cartridge on the built-in
// values keeps its earlier recent file, or gets none, and so does the common file gathered from
// both.
struct OneCartridgeOnBuiltInValues {
    const char* name;
    int builtIn;     // the cartridge (from 0) on the built-in values
    bool hadRecent;  // it had a recent file, and Reset puts it on the built-in values
    bool hadCommon;  // a recent common file was there before
    ChangedBy changedBy;
    SavedBy savedBy;
};

void PrintTo(const OneCartridgeOnBuiltInValues& row, std::ostream* out) { *out << row.name; }

class OneCartridgeOnBuiltInValuesTest
    : public DamagedPrinterFilesTest,
      public ::testing::WithParamInterface<OneCartridgeOnBuiltInValues> {
protected:
    void changePrintTemperature(int cartridge, const QString& typed) {
        typeIntoCartridgePage(cartridge, "doubleSpinBox_print_temperature", typed);
    }

    // Imports the shipped ABS profile with that print temperature into the cartridge.
    void importPrintTemperature(int cartridge, const QByteArray& temperature) {
        QByteArray text =
            testsupport::readAll(shippedFile("MK320", "profile_setting_value_ABS.ini"));
        ASSERT_TRUE(testsupport::replaceInProfileLine(text, "print_temperature", temperature,
                                                      testsupport::ProfileLinePart::Value));
        chosenFile = QDir(folders.root()).filePath(QStringLiteral("mine.ini"));
        ASSERT_TRUE(testsupport::writeAll(chosenFile, text));
        messages.clear();
        choose(ui().actionImport_Profile, cartridge);
        ASSERT_EQ(messages, QStringList{profilecommands::tx("MainMsgN")})
            << messages.join(QLatin1Char('|')).toStdString();
    }

    void chooseInPrinterSettings(const QString& model) {
        ui().actionMachine_Setting->trigger();
        auto* dialog = shown<ProfileSettingMachineDlg>();
        ASSERT_NE(dialog, nullptr);
        auto* models = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_machineList"));
        ASSERT_NE(models, nullptr);
        const int index = models->findText(model);
        ASSERT_GE(index, 0);
        models->setCurrentIndex(index);
        press(dialog, "pushButton_ok");
        ASSERT_EQ(window->m_Model, model);
    }
};

TEST_P(OneCartridgeOnBuiltInValuesTest, TheOtherCartridgeIsSavedAndNothingOfTheBuiltInValues) {
    const OneCartridgeOnBuiltInValues& row = GetParam();
    const int builtIn = row.builtIn;
    const int other = 1 - builtIn;

    // A session before, with every file whole, saved both cartridges (PLA) and the common file;
    // then the other cartridge was given a profile of ABS.
    open("MK320", "advanced");
    window.reset();
    const QString recent = recentFolder();
    ASSERT_TRUE(testsupport::writeAll(
        recent + recentProfileFileName(other + 1),
        testsupport::readAll(shippedFile("MK320", "profile_setting_value_ABS.ini"))));
    if (!row.hadRecent) {
        ASSERT_TRUE(QFile::remove(recent + recentProfileFileName(builtIn + 1)));
    }
    if (!row.hadCommon) {
        ASSERT_TRUE(QFile::remove(recent + recentCommonProfileFileName));
    }
    const QMap<QString, QByteArray> before = recentFiles();
    ASSERT_EQ(before.size(), 1 + (row.hadRecent ? 1 : 0) + (row.hadCommon ? 1 : 0));

    const QString values = shippedFile("MK320", "profile_setting_value_PLA.ini");
    ASSERT_TRUE(testsupport::writeAll(values, QByteArray()));
    openAndWaitForNotice(
        "MK320",
        QStringLiteral("one_cartridge_on_built_in_values_%1.png").arg(QLatin1String(row.name)));
    if (row.hadRecent) {
        messages.clear();
        ui().actionReset_Profile->trigger();
        ASSERT_TRUE(messages.contains(profilecommands::tx("MainMsgC")))
            << messages.join(QLatin1Char('|')).toStdString();
    }
    ASSERT_EQ(window->m_SliceProfiles.size(), 2u);
    ASSERT_EQ(window->m_SliceProfiles[static_cast<size_t>(other)].filament_material, "ABS");
    ASSERT_EQ(window->m_SliceProfiles[static_cast<size_t>(builtIn)].builtInForDamaged, values);
    ASSERT_TRUE(window->m_SliceProfiles[static_cast<size_t>(other)].builtInForDamaged.isEmpty());

    // The user's change, within ABS's 220 to 260.
    if (row.changedBy == ChangedBy::SettingsDialog) {
        ASSERT_NO_FATAL_FAILURE(changePrintTemperature(other, QStringLiteral("247")));
    } else {
        ASSERT_NO_FATAL_FAILURE(importPrintTemperature(other, "247"));
    }
    ASSERT_DOUBLE_EQ(window->m_SliceProfiles[static_cast<size_t>(other)].print_temperature.value,
                     247);

    messages.clear();
    switch (row.savedBy) {
        case SavedBy::Quit:
            EXPECT_TRUE(window->close());
            EXPECT_EQ(messages, QStringList{profilecommands::tx("MainMsgR")});
            window.reset();
            break;
        case SavedBy::SwitchToEasyMode:
            ui().actionEasy_Mode->trigger();
            ASSERT_EQ(window->m_Mode, "easy");
            break;
        case SavedBy::OtherPrinterModel:
            ASSERT_NO_FATAL_FAILURE(chooseInPrinterSettings(QStringLiteral("MK310")));
            break;
        case SavedBy::SamePrinterModel:
            ASSERT_NO_FATAL_FAILURE(chooseInPrinterSettings(QStringLiteral("MK320")));
            // Read back from the recent file just saved, the user's change stays in force.
            EXPECT_DOUBLE_EQ(
                window->m_SliceProfiles[static_cast<size_t>(other)].print_temperature.value, 247);
            EXPECT_EQ(window->m_SliceProfiles[static_cast<size_t>(builtIn)].builtInForDamaged,
                      values);
            break;
    }

    QMap<QString, QByteArray> after = recentFiles();
    const QByteArray saved = after.take(recentProfileFileName(other + 1));
    QStringList temperatures;  // the value word of each print temperature line
    for (const QByteArray& line : saved.split('\n')) {
        if (line.startsWith("print_temperature:"))
            temperatures << QString::fromLatin1(line).section(QLatin1Char(' '), 1, 1);
    }
    EXPECT_EQ(temperatures, QStringList{QStringLiteral("247")}) << saved.toStdString();
    // The cartridge on the built-in values and the common file as they were, or still absent.
    QMap<QString, QByteArray> kept = before;
    kept.remove(recentProfileFileName(other + 1));
    EXPECT_EQ(after.keys(), kept.keys());
    for (const QString& name : kept.keys())
        EXPECT_TRUE(after.value(name) == kept.value(name)) << name.toStdString() << " written";
}

// The first row has only the second cartridge on the built-in values: a save that looked at the
// first cartridge alone would keep them.
INSTANTIATE_TEST_SUITE_P(
    Rows, OneCartridgeOnBuiltInValuesTest,
    ::testing::Values(
        OneCartridgeOnBuiltInValues{"SecondAtQuit", 1, false, true, ChangedBy::SettingsDialog,
                                    SavedBy::Quit},
        OneCartridgeOnBuiltInValues{"FirstAtQuit", 0, false, false, ChangedBy::Import,
                                    SavedBy::Quit},
        OneCartridgeOnBuiltInValues{"SecondAfterResetAtQuit", 1, true, true, ChangedBy::Import,
                                    SavedBy::Quit},
        OneCartridgeOnBuiltInValues{"FirstAfterResetAtSwitchToEasyMode", 0, true, true,
                                    ChangedBy::Import, SavedBy::SwitchToEasyMode},
        OneCartridgeOnBuiltInValues{"SecondAtSwitchToOtherPrinterModel", 1, false, false,
                                    ChangedBy::Import, SavedBy::OtherPrinterModel},
        OneCartridgeOnBuiltInValues{"FirstAtOkInThePrinterSettings", 0, false, true,
                                    ChangedBy::SettingsDialog, SavedBy::SamePrinterModel}),
    [](const ::testing::TestParamInfo<OneCartridgeOnBuiltInValues>& info) {
        return std::string(info.param.name);
    });

// The value word of each line of the key in a profile file, in file order.
QStringList valuesOf(const QByteArray& file, const char* key) {
    QStringList values;
    for (QByteArray line : file.split('\n')) {
        line = line.trimmed();
        if (!line.startsWith(QByteArray(key) + ':') && !line.startsWith(QByteArray(key) + '('))
            continue;
        const QString text = QString::fromUtf8(line.mid(line.indexOf(':') + 1)).trimmed();
        values << (QByteArray(key) == "profile_name" ? text : text.section(QLatin1Char(' '), 0, 0));
    }
    return values;
}

// MK320's shipped PLA values cut after the first half of their lines, two starts of the window
// in advanced mode. The first start tells the keys the file lacks and works on their built-in
// values (fan 50 %, brim 20, skirt 1, first layer at 10 mm/s, fill at the print speed, no
// profile name); the user types a fan speed for the second cartridge. At quit the recent files
// keep the user's own values but none of the built-in ones. The file mended, the second start
// tells nothing and takes the shipped values (fan 100 %, brim 10, skirt 2, 20 mm/s, 60 mm/s,
// "PLA Standard") where the built-in ones were, which its quit keeps; the user's fan speed
// stays.
TEST_F(DamagedPrinterFilesTest, ACutSlicingProfileLeavesNoBuiltInValueAsTheUsersOwn) {
    const QString values = shippedFile("MK320", "profile_setting_value_PLA.ini");
    const QByteArray whole = testsupport::readAll(values);
    const QList<QByteArray> lines = whole.split('\n');
    ASSERT_TRUE(testsupport::writeAll(values, lines.mid(0, lines.size() / 2).join('\n') + '\n'));

    openAndWaitForNotice("MK320", QStringLiteral("cut_slicing_profile_first_start.png"));
    ASSERT_EQ(notices().size(), 1) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(notices()[0].startsWith(noticeText("msgProfileValuesMissing")))
        << notices()[0].toStdString();
    ASSERT_EQ(window->m_SliceProfiles.size(), 2u);
    for (const SliceProfile& p : window->m_SliceProfiles) {
        EXPECT_DOUBLE_EQ(p.fan_speed_regular.value, 50);
        EXPECT_EQ(p.profile_name, unknownProfileName);
    }
    EXPECT_EQ(window->m_CommonProfile.brim_line_count.value, 20);
    ASSERT_NO_FATAL_FAILURE(
        typeIntoCartridgePage(1, "doubleSpinBox_fan_speed_regular", QStringLiteral("80")));
    ASSERT_DOUBLE_EQ(window->m_SliceProfiles[1].fan_speed_regular.value, 80);
    window->close();
    window.reset();

    const QMap<QString, QByteArray> first = recentFiles();
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(valuesOf(first.value(recentProfileFileName(1)), "fan_speed_regular"), QStringList());
    EXPECT_EQ(valuesOf(first.value(recentProfileFileName(2)), "fan_speed_regular"),
              QStringList{"80"});
    // The user's values of the first half stay.
    EXPECT_EQ(valuesOf(first.value(recentProfileFileName(1)), "print_temperature"),
              QStringList{"210"});

    ASSERT_TRUE(testsupport::writeAll(values, whole));
    messages.clear();
    open("MK320", "advanced");
    runStartedZeroTimers();
    EXPECT_TRUE(notices().isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(window->m_SliceProfiles[0].fan_speed_regular.value, 100);
    EXPECT_EQ(window->m_SliceProfiles[0].profile_name, "PLA Standard");
    window->close();
    window.reset();

    const QMap<QString, QByteArray> second = recentFiles();
    ASSERT_EQ(second.size(), 3);
    const struct {
        const char* key;
        QString first;   // in the first cartridge's recent file
        QString second;  // in the second's
        QString common;  // in the common file, "" for none of it
    } expected[] = {
        {"fan_speed_regular", "100", "80", ""},
        {"brim_line_count", "10", "10", "10"},
        {"skirt_line_count", "2", "2", "2"},
        {"bottom_layer_speed", "20", "20", ""},
        {"infill_speed", "60", "60", ""},
        {"profile_name", "PLA Standard", "PLA Standard", ""},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(valuesOf(second.value(recentProfileFileName(1)), row.key),
                  QStringList{row.first});
        EXPECT_EQ(valuesOf(second.value(recentProfileFileName(2)), row.key),
                  QStringList{row.second});
        EXPECT_EQ(valuesOf(second.value(recentCommonProfileFileName), row.key),
                  row.common.isEmpty() ? QStringList() : QStringList{row.common});
    }
    // Every line is written again.
    EXPECT_EQ(second.value(recentProfileFileName(1)).count('\n'),
              SliceProfile().fileText().count('\n'));
}

// How the user sets a built-in value by hand in the advanced settings: each inner list is one
// session of the dialog, ended with OK, and names the edits made in turn in the box: a text
// typed over its value (select all, type, Tab), away from the built-in value or the built-in
// value itself, or the value stepped away and back by keys.
enum class Hand { TypedAway, TypedBuiltIn, UpThenDown, PageDownThenPageUp };
struct HandSessions {
    const char* name;
    std::vector<std::vector<Hand>> sessions;
};

void PrintTo(const HandSessions& row, std::ostream* out) { *out << row.name; }

class BuiltInValueSetByHand : public DamagedPrinterFilesTest,
                              public ::testing::WithParamInterface<HandSessions> {};

// MK320's shipped PLA values cut as above. In the first start the user sets the first
// cartridge's fan speed and the brim's line count in the advanced settings, ending at their
// built-in values (typed away and back with OK each time, typed over the shown value in one
// step, typed away and back before one OK, stepped up and down, or a page down and up): what
// the user set is the user's own, whatever it is. The quit keeps both in the recent files; the
// file mended, the second start tells nothing and keeps them where the shipped file has others
// (fan 100 %, brim 10), while the second cartridge's fan speed, which the user never touched,
// takes the shipped value.
TEST_P(BuiltInValueSetByHand, StaysTheUsersOwn) {
    const QString values = shippedFile("MK320", "profile_setting_value_PLA.ini");
    const QByteArray whole = testsupport::readAll(values);
    const QList<QByteArray> lines = whole.split('\n');
    ASSERT_TRUE(testsupport::writeAll(values, lines.mid(0, lines.size() / 2).join('\n') + '\n'));

    openAndWaitForNotice("MK320",
                         QStringLiteral("built_in_set_by_hand_%1.png").arg(GetParam().name));
    ASSERT_EQ(notices().size(), 1) << messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(window->m_SliceProfiles.size(), 2u);
    ASSERT_DOUBLE_EQ(window->m_SliceProfiles[0].fan_speed_regular.value, 50);
    ASSERT_EQ(window->m_CommonProfile.brim_line_count.value, 20);
    const struct {
        const char* field;
        const char* away;
        const char* back;
    } typed[] = {
        {"doubleSpinBox_fan_speed_regular", "80", "50"},
        {"spinBox_brim_line_count", "15", "20"},
    };
    for (const auto& row : typed) {
        SCOPED_TRACE(row.field);
        for (const std::vector<Hand>& session : GetParam().sessions) {
            std::vector<HandEdit> edits;
            for (const Hand hand : session) {
                switch (hand) {
                    case Hand::TypedAway:
                        edits.push_back({QString::fromLatin1(row.away), {}});
                        break;
                    case Hand::TypedBuiltIn:
                        edits.push_back({QString::fromLatin1(row.back), {}});
                        break;
                    case Hand::UpThenDown:
                        edits.push_back({QString(), {Qt::Key_Up, Qt::Key_Down}});
                        break;
                    case Hand::PageDownThenPageUp:
                        edits.push_back({QString(), {Qt::Key_PageDown, Qt::Key_PageUp}});
                        break;
                }
            }
            ASSERT_NO_FATAL_FAILURE(editInCartridgePage(0, row.field, edits));
        }
    }
    ASSERT_DOUBLE_EQ(window->m_SliceProfiles[0].fan_speed_regular.value, 50);
    ASSERT_EQ(window->m_CommonProfile.brim_line_count.value, 20);
    window->close();
    window.reset();

    const QMap<QString, QByteArray> first = recentFiles();
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(valuesOf(first.value(recentProfileFileName(1)), "fan_speed_regular"),
              QStringList{"50"});
    EXPECT_EQ(valuesOf(first.value(recentProfileFileName(2)), "fan_speed_regular"), QStringList());
    EXPECT_EQ(valuesOf(first.value(recentCommonProfileFileName), "brim_line_count"),
              QStringList{"20"});

    ASSERT_TRUE(testsupport::writeAll(values, whole));
    messages.clear();
    open("MK320", "advanced");
    runStartedZeroTimers();
    EXPECT_TRUE(notices().isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(window->m_SliceProfiles[0].fan_speed_regular.value, 50);
    EXPECT_DOUBLE_EQ(window->m_SliceProfiles[1].fan_speed_regular.value, 100);
    EXPECT_EQ(window->m_CommonProfile.brim_line_count.value, 20);
    window->close();
    window.reset();

    const QMap<QString, QByteArray> second = recentFiles();
    EXPECT_EQ(valuesOf(second.value(recentProfileFileName(1)), "fan_speed_regular"),
              QStringList{"50"});
    EXPECT_EQ(valuesOf(second.value(recentCommonProfileFileName), "brim_line_count"),
              QStringList{"20"});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BuiltInValueSetByHand,
    ::testing::Values(
        HandSessions{"AwayThenBackWithOkEachTime", {{Hand::TypedAway}, {Hand::TypedBuiltIn}}},
        HandSessions{"OverTheShownValueInOneStep", {{Hand::TypedBuiltIn}}},
        HandSessions{"AwayAndBackBeforeOneOk", {{Hand::TypedAway, Hand::TypedBuiltIn}}},
        HandSessions{"UpThenDown", {{Hand::UpThenDown}}},
        HandSessions{"PageDownThenPageUp", {{Hand::PageDownThenPageUp}}}),
    [](const ::testing::TestParamInfo<HandSessions>& info) {
        return std::string(info.param.name);
    });

// A damaged file of the current model, then mended: OK in the printer settings takes nothing over
// while the file is damaged, and once it is mended reads the model anew, so that the refusal
// ends. The start and end code and the slicing profile are the model's files whose damage leaves
// the machine description, and so the model's name, as it was.
TEST_F(DamagedPrinterFilesTest, OkInThePrinterSettingsTakesAMendedFileOver) {
    struct Case {
        const char* file;
        int before;      // the line the long line is put before
        bool okRefused;  // OK while damaged is refused, and the dialog stays open
    };
    const Case cases[] = {
        {"machine_setting_value.ini", 1, true},
        {"profile_start_end_code.ini", 3, false},
        {"profile_setting_value_PLA.ini", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = shippedFile("MK320", QString::fromLatin1(c.file));
        const QByteArray intact = testsupport::readAll(path);
        ASSERT_TRUE(testsupport::writeAll(path, withLongLine(intact, c.before)));
        openAndWaitForNotice("MK320",
                             QStringLiteral("damaged_%1.png")
                                 .arg(QFileInfo(QString::fromLatin1(c.file)).completeBaseName()));
        loadCube();
        expectSlicingRefused(path);

        messages.clear();
        ProfileSettingMachineDlg* stillOpen = pressOkInPrinterSettings();
        if (c.okRefused) {
            EXPECT_EQ(messages,
                      QStringList{QCoreApplication::translate(
                          "ProfileSettingMachineDlg", "MainMsg_Warning_NotLoadMachineProfile")});
            ASSERT_NE(stillOpen, nullptr);
            press(stillOpen, "pushButton_cancel");
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(stillOpen, nullptr);
        }
        expectSlicingRefused(path);

        ASSERT_TRUE(testsupport::writeAll(path, intact));
        messages.clear();
        EXPECT_EQ(pressOkInPrinterSettings(), nullptr);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(damagedPrinterFile(currentMachineProfile).isEmpty());
        EXPECT_EQ(window->m_CartridgeCount, 2);
        EXPECT_FALSE(currentMachineProfile.startCode.isEmpty());
        enterLayerView();
        EXPECT_TRUE(QFile::exists(finalFile()));
        window.reset();
    }
}

// How a printer folder's machine description is lost.
enum class Lost { Removed, LinkToNothing, LinkLoop };

const char* lostWord(Lost how) {
    switch (how) {
        case Lost::Removed:
            return "Removed";
        case Lost::LinkToNothing:
            return "LinkToNothing";
        case Lost::LinkLoop:
            return "LinkLoop";
    }
    return "";
}

std::string lostName(const ::testing::TestParamInfo<Lost>& info) { return lostWord(info.param); }

// The file at path lost in the given way; true when done.
bool lose(const QString& path, Lost how) {
    if (!QFile::remove(path)) return false;
    const QDir folder = QFileInfo(path).dir();
    switch (how) {
        case Lost::Removed:
            return true;
        case Lost::LinkToNothing:
            return QFile::link(folder.filePath(QStringLiteral("gone.ini")), path);
        case Lost::LinkLoop: {
            const QString other = folder.filePath(QStringLiteral("loop.ini"));
            return QFile::link(path, other) && QFile::link(other, path);
        }
    }
    return false;
}

class LostMachineFileTest : public DamagedPrinterFilesTest,
                            public ::testing::WithParamInterface<Lost> {
protected:
    QString lostMachineFile() const { return shippedFile("MK320", "machine_setting_value.ini"); }

    // The notice's lines for MK320's lost machine description.
    QStringList lostNotice() const {
        return {noticeText("msgProfileFilesReplaced"), QDir::toNativeSeparators(lostMachineFile()),
                noticeText("msgFileDamageMissing") + QLatin1Char(' ') +
                    noticeText("msgPrinterModelUnusable")};
    }

    static QString installAgain() {
        return QCoreApplication::translate("tavinP", "MainMsg_NoPrinterModel");
    }
};

// MK320 the saved model, its machine description lost, MK310's folder whole: MK310, the one model
// left, is taken without asking and stored, the notice names the lost file, and MK310 slices.
TEST_P(LostMachineFileTest, TheOneModelLeftIsTakenAndTheFileNamed) {
    ASSERT_TRUE(lose(lostMachineFile(), GetParam()));

    ASSERT_NO_FATAL_FAILURE(
        openAndWaitForNotice("MK320", QStringLiteral("lost_machine_file_one_model_left_%1.png")
                                          .arg(QLatin1String(lostWord(GetParam())))));
    EXPECT_EQ(notices().size(), 1) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(notices().value(0).split(QLatin1Char('\n')), lostNotice());
    EXPECT_FALSE(messages.contains(installAgain()));
    EXPECT_EQ(window->m_Model, "MK310");
    EXPECT_EQ(tavinP::readSetting("model"), "MK310");
    EXPECT_TRUE(damagedPrinterFile(currentMachineProfile).isEmpty());
    loadCube();
    enterLayerView();
    EXPECT_TRUE(QFile::exists(finalFile()));
}

// With two models left the notice comes first, then the chooser, which offers only the models
// that can be used. A pick is stored and loaded; Cancel and Escape end the start with code 0 and
// store nothing, so that the next start asks again.
TEST_P(LostMachineFileTest, TheChooserComesAfterTheNoticeAndOffersOnlyUsableModels) {
    ASSERT_TRUE(folders.addModel("MK320", "MK330"));
    ASSERT_TRUE(lose(lostMachineFile(), GetParam()));
    enum class Answer { Pick, Cancel, Escape };
    for (const Answer how : {Answer::Pick, Answer::Cancel, Answer::Escape}) {
        SCOPED_TRACE(static_cast<int>(how));
        messages.clear();
        tavinP::writeSetting("model", "MK320");
        QStringList noticesBeforeChooser;
        QStringList items;
        apptest::ModalAnswer answer([&](QWidget* dialog) {
            noticesBeforeChooser = notices();
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_machineList"));
            ASSERT_NE(list, nullptr);
            for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
            list->setCurrentIndex(list->findText(QStringLiteral("MK330")));
            switch (how) {
                case Answer::Pick:
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btn_OK")),
                                      Qt::LeftButton);
                    break;
                case Answer::Cancel:
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btn_Cancel")),
                                      Qt::LeftButton);
                    break;
                case Answer::Escape:
                    QTest::keyClick(dialog, Qt::Key_Escape);
                    break;
            }
        });
        window = std::make_unique<tavinP>();
        ASSERT_TRUE(answer.answered());
        ASSERT_EQ(items.size(), 3);
        EXPECT_EQ(QSet<QString>(items.begin(), items.end()),
                  (QSet<QString>{QString(), "MK310", "MK330"}));
        // Told once in a run of the program: the first window's notice only.
        if (how == Answer::Pick) {
            ASSERT_EQ(noticesBeforeChooser.size(), 1)
                << messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(noticesBeforeChooser[0].split(QLatin1Char('\n')), lostNotice());
        }
        EXPECT_FALSE(messages.contains(installAgain()));
        if (how == Answer::Pick) {
            ASSERT_FALSE(window->startEnded());
            EXPECT_EQ(window->m_Model, "MK330");
            EXPECT_EQ(tavinP::readSetting("model"), "MK330");
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            runStartedZeroTimers();
            EXPECT_EQ(notices().size(), 1) << messages.join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_TRUE(window->startEnded());
            EXPECT_EQ(window->startExitCode(), 0);
            EXPECT_EQ(tavinP::readSetting("model"), "MK320");
        }
        window.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LostMachineFileTest,
                         ::testing::Values(Lost::Removed, Lost::LinkToNothing, Lost::LinkLoop),
                         lostName);

// The box that asks to install the program again comes only when no model folder can be used:
// MK320 saved, and neither folder with its machine description.
TEST_F(DamagedPrinterFilesTest, NoModelFolderLeftAsksToInstallAgain) {
    for (const char* model : {"MK310", "MK320"})
        ASSERT_TRUE(QFile::remove(shippedFile(model, "machine_setting_value.ini")));
    tavinP::writeSetting("model", "MK320");
    window = std::make_unique<tavinP>();
    EXPECT_TRUE(window->startEnded());
    EXPECT_EQ(window->startExitCode(), 1);
    EXPECT_EQ(messages,
              QStringList{QCoreApplication::translate("tavinP", "MainMsg_NoPrinterModel")});
    EXPECT_EQ(tavinP::readSetting("model"), "MK320");
}

}  // namespace
