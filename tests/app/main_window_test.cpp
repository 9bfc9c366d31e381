// The main window's start, printer-model switch and shut-down, in this process, with its own
// application, settings, data and temporary folders.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <memory>

#include "app/mainwindow/tavinp.h"
#include "profiles/app_globals.h"
#include "profiles/cartridge_status.h"
#include "profiles/profile_manager.h"
#include "settingsui/dialogs/adjusted_settings_notice.h"
#include "tests/app/app_test_support.h"
#include "widgets/common_dialog.h"

namespace {

using apptest::AppFolders;

// Picks the named model in the chooser once it runs and clicks OK.
std::function<void(QWidget*)> pickModel(const QString& model) {
    // The lambda copies the model name, so it stays valid when the chooser opens after pickModel
    // has returned. ASSERT_TRUE inside this void lambda only leaves the lambda, so a missing
    // widget fails the test without anything being clicked.
    return [model](QWidget* dialog) {
        auto* list = dialog->findChild<QComboBox*>("comboBox_machineList");
        auto* ok = dialog->findChild<QPushButton*>("btn_OK");
        ASSERT_TRUE(list && ok);
        // findText gives -1 when the model is not in the list, which leaves the combo box with no
        // current item when OK is clicked.
        list->setCurrentIndex(list->findText(model));
        QTest::mouseClick(ok, Qt::LeftButton);
    };
}

// Answers the window's questions with Yes or No and keeps every message it showed.
struct MessageAnswers {
    // The hook captures this and writes to messages. Messages is declared first, so it is built
    // before the hook and destroyed after it.
    explicit MessageAnswers(bool yes)
        : hook([this, yes](commonDialog& box) {
              // The adjusted-settings notice lists its lines in a box of their own.
              QString text = box.messageText();
              // Only a dialog that holds a text box with the notice's list name adds more lines.
              // For any other box, findChild finds nothing and the record is the message text
              // alone.
              if (auto* list =
                      box.findChild<QTextEdit*>(QLatin1String(AdjustedSettingsNotice::kListName)))
                  text += QLatin1Char('\n') + list->toPlainText();
              messages << text;
              // The one flag chosen at construction answers every box the hook sees while this
              // object lives, so a test cannot answer Yes to one box and No to the next.
              if (yes) {
                  box.clickYes();
              } else {
                  box.clickNo();
              }
          }) {}
    // One entry per box shown, in the order the boxes came. Tests check the count to prove that
    // exactly one question was asked.
    QStringList messages;
    commonDialog::ScopedModalHook hook;
};

class MainWindowTest : public ::testing::Test {
protected:
    // A test stops at once if its own folders could not be set up, so no test body runs without
    // them.
    void SetUp() override { ASSERT_TRUE(folders.isValid()); }

    // One model part per cartridge index given.
    void addModelWithParts(tavinP& window, const std::vector<int>& cartridges) {
        // Builds one volume whose parts carry the given indices. For example, {0, 1, 1} gives
        // three parts on cartridges 0, 1 and 1.
        zelkVolume volume;
        for (int cartridge : cartridges) {
            MeshPart part;
            part.cartridgeIndex = cartridge;
            volume.parts.push_back(part);
        }
        // The volume is appended, and partCartridges reads volume 0, so the pair assumes that the
        // scene held no volume before.
        window.m_Scene.appendVolume(std::move(volume));
    }

    std::vector<int> partCartridges(tavinP& window) {
        std::vector<int> cartridges;
        // getVolume(0) is dereferenced without a check, so call this only after addModelWithParts
        // has put a volume in.
        for (const MeshPart& part : window.m_Scene.getVolume(0)->parts)
            cartridges.push_back(part.cartridgeIndex);
        return cartridges;
    }

    AppFolders folders;
};

// Two model folders mean a choice is needed. The answer is installed before the window is built,
// and answered() is checked right after construction, so the chooser appears during construction.
TEST_F(MainWindowTest, FirstStartAsksForTheModelAndLoadsItsEasyProfiles) {
    ASSERT_TRUE(folders.addModel("MK310"));
    ASSERT_TRUE(folders.addModel("MK320"));
    apptest::ModalAnswer answer(pickModel("MK320"));
    tavinP window;
    EXPECT_TRUE(answer.answered());
    ASSERT_FALSE(window.startEnded());
    EXPECT_EQ(tavinP::readSetting("model"), "MK320");
    EXPECT_EQ(window.m_Model, "MK320");
    // MK320 has two cartridges, while MK310 has one (see the vanished-folder test).
    EXPECT_EQ(window.m_CartridgeCount, 2);
    EXPECT_EQ(tavinP::readSetting("EasyProp"), "normal");
    EXPECT_EQ(window.m_EasyQuality, "normal");

    // Both cartridges hold the shipped easy-mode profile of their material.
    SliceProfile shipped;
    ASSERT_TRUE(shipped.load(folders.profileFolder() + "/MK320/profile_setting_easy_normal_PLA.ini",
                             false));
    // Each list holds one entry per cartridge, so both sizes follow the cartridge count.
    ASSERT_EQ(window.m_SliceProfiles.size(), 2u);
    ASSERT_EQ(window.m_ConfigSettings.size(), 2u);
    for (const SliceProfile& profile : window.m_SliceProfiles) {
        EXPECT_EQ(profile.profile_name, shipped.profile_name);
        EXPECT_EQ(profile.layer_height.value, shipped.layer_height.value);
    }
    EXPECT_EQ(appGlobals.modelProfileFolder, folders.profileFolder() + "/MK320/");
    EXPECT_EQ(appGlobals.recentProfileFolder, folders.dataFolder() + "/profile/MK320/");
    EXPECT_EQ(CartridgeStatus::getCartridgeCount(), 2);
    // A fresh colour-by-layer plan holds only its two bounding bands, at -10 and at 10000, both on
    // cartridge 0.
    EXPECT_EQ(window.m_ColoredLayerList, (std::vector<CartridgeBand>{{-10, 0}, {10000, 0}}));
    EXPECT_EQ(window.m_Processor.mainWindow, &window);
    EXPECT_EQ(window.m_Processor.models, &window.m_Scene);
    EXPECT_FALSE(window.m_PrinterModelMap.isEmpty());
    EXPECT_EQ(window.windowTitle(), "VELTA Vudodad");
    EXPECT_TRUE(folders.logText().contains("Start Application"));
}

// A single folder needs no choice, and a stored name whose folder exists is taken. The answer
// closes any chooser, so a chooser shown by mistake cannot hang the test, and answered() must stay
// false.
TEST_F(MainWindowTest, StoredOrSingleModelStartsWithoutTheChooser) {
    struct Case {
        const char* name;
        QStringList folders;
        QString stored;
        QString expected;
    };
    const Case cases[] = {
        {"one model folder, nothing stored", {"MK310"}, "", "MK310"},
        {"stored model folder", {"MK310", "MK320"}, "MK320", "MK320"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folders, so a model stored by one case cannot be read by the
        // next.
        AppFolders own;
        for (const QString& model : c.folders) ASSERT_TRUE(own.addModel(model));
        if (!c.stored.isEmpty()) tavinP::writeSetting("model", c.stored);
        apptest::ModalAnswer answer([](QWidget* dialog) { dialog->close(); });
        {
            // The window lives in an inner block so that the setting below is read after the
            // window has been destroyed.
            tavinP window;
            EXPECT_FALSE(window.startEnded());
            EXPECT_EQ(window.m_Model, c.expected);
        }
        EXPECT_FALSE(answer.answered());
        EXPECT_EQ(tavinP::readSetting("model"), c.expected);
    }
}

// The stored name MK999 has no folder, so the chooser is shown. Picking MK310 gives one cartridge
// and replaces the stored name.
TEST_F(MainWindowTest, VanishedModelFolderSendsTheUserToTheChooser) {
    ASSERT_TRUE(folders.addModel("MK310"));
    ASSERT_TRUE(folders.addModel("MK320"));
    tavinP::writeSetting("model", "MK999");
    apptest::ModalAnswer answer(pickModel("MK310"));
    tavinP window;
    EXPECT_TRUE(answer.answered());
    EXPECT_FALSE(window.startEnded());
    EXPECT_EQ(window.m_Model, "MK310");
    EXPECT_EQ(window.m_CartridgeCount, 1);
    EXPECT_EQ(tavinP::readSetting("model"), "MK310");
}

// Every way of leaving the chooser without a pick ends the start with code 0; the window saves
// and logs nothing when it goes.
TEST_F(MainWindowTest, ChooserLeftWithoutPickEndsTheStart) {
    // The three ways out are the Cancel button, the Escape key and closing the dialog window.
    const std::pair<const char*, std::function<void(QWidget*)>> cases[] = {
        {"Cancel",
         [](QWidget* dialog) {
             QTest::mouseClick(dialog->findChild<QPushButton*>("btn_Cancel"), Qt::LeftButton);
         }},
        {"Escape", [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
        {"close", [](QWidget* dialog) { dialog->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        AppFolders own;
        ASSERT_TRUE(own.addModel("MK310"));
        ASSERT_TRUE(own.addModel("MK320"));
        apptest::ModalAnswer answer(c.second);
        {
            tavinP window;
            EXPECT_TRUE(window.startEnded());
            EXPECT_EQ(window.startExitCode(), 0);
        }
        // Ending the start leaves no trace: no stored model, no profile folder under data, no
        // start or exit log line and no custom-colour flag.
        EXPECT_TRUE(tavinP::readSetting("model").isEmpty());
        EXPECT_FALSE(QFile::exists(own.dataFolder() + "/profile"));
        EXPECT_FALSE(own.logText().contains("Start Application"));
        EXPECT_FALSE(own.logText().contains("Exit Application"));
        EXPECT_TRUE(tavinP::readSetting("usingCustomColor").isEmpty());
    }
}

// Without any usable printer model the start says so and ends with a failure code instead of
// running with a model that has no cartridges.
TEST_F(MainWindowTest, NoUsableModelFolderEndsTheStartWithAMessage) {
    // In the second case a folder exists but its machine_setting_value.ini is removed, so a folder
    // alone does not make a model usable.
    const char* cases[] = {"no model folder", "a model folder without machine file"};
    for (const char* name : cases) {
        SCOPED_TRACE(name);
        AppFolders own;
        const QString text = name;
        if (text.contains("without machine file")) {
            ASSERT_TRUE(own.addModel("MK320"));
            ASSERT_TRUE(QFile::remove(own.profileFolder() + "/MK320/machine_setting_value.ini"));
        }
        // Answers No to the single box and keeps its text for the comparison below.
        MessageAnswers answers(false);
        {
            tavinP window;
            EXPECT_TRUE(window.startEnded());
            // The exit code is 1 here, against 0 for leaving the chooser, which tells a failed
            // start apart from a start the user ended.
            EXPECT_EQ(window.startExitCode(), 1);
        }
        ASSERT_EQ(answers.messages.size(), 1);
        EXPECT_EQ(answers.messages.front(),
                  "No usable printer model was found in the program's folder. Please install "
                  "VELTA Vudodad again.");
        EXPECT_FALSE(own.logText().contains("Exit Application"));
    }
}

// A machine file that names no cartridges is held to what the printer takes, one at least:
// the window starts with one cartridge and says what it held, naming the file.
TEST_F(MainWindowTest, AMachineFileWithoutCartridgesStartsWithOneAndSaysSo) {
    AppFolders own;
    ASSERT_TRUE(own.addModel("MK320"));
    const QString path = own.profileFolder() + "/MK320/machine_setting_value.ini";
    QFile machine(path);
    // The extruder_count line is appended after the shipped entries. The expected "0 → 1" line
    // shows that this appended value is the one read.
    ASSERT_TRUE(machine.open(QIODevice::Append));
    machine.write("extruder_count 0\r\n");
    machine.close();
    MessageAnswers answers(false);
    tavinP window;
    EXPECT_FALSE(window.startEnded());
    EXPECT_EQ(window.m_CartridgeCount, 1);
    // The notice arrives only after the constructor has returned, so the test processes events
    // with qWaitFor until a message has been recorded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages.isEmpty(); }));
    ASSERT_EQ(answers.messages.size(), 1);
    const QStringList lines = answers.messages.front().split(QLatin1Char('\n'));
    // The notice must name the machine file. Paths are compared through QFileInfo's absolute form,
    // so a relative or differently written path still matches.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return QFileInfo(line).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
    })) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("extruder_count: 0 \u2192 1")))
        << lines.join('|').toStdString();
}

TEST_F(MainWindowTest, CloseAnsweredNoChangesNothing) {
    ASSERT_TRUE(folders.addModel("MK320"));
    tavinP::writeSetting("mode", "advanced");
    tavinP window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The settings file is read before the close so the No answer can be shown to write nothing. A
    // file that cannot be opened counts as an empty array.
    const QByteArray settingsBefore = [&] {
        QFile file(folders.settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The hook is installed after the window is shown, so only the quit question is answered by
    // it.
    MessageAnswers answers(false);
    // close() returns false because the window refused to close after the No answer.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_EQ(answers.messages.front(), "Do you want to quit VELTA Vudodad?");
    QFile file(folders.settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), settingsBefore);
    EXPECT_FALSE(
        QFile::exists(folders.dataFolder() + "/profile/MK320/" + recentCommonProfileFileName));
    // The processor's finished temporary G-code is still in place after the refusal.
    EXPECT_TRUE(QFile::exists(window.m_Processor.finalTempPath));
    EXPECT_FALSE(folders.logText().contains("Exit Application"));
}

// Yes closes the window; its end stores the custom colours of every cartridge, keeps the
// profiles as the recent ones in advanced mode only, removes the finished temporary G-code
// and logs the exit.
TEST_F(MainWindowTest, CloseAnsweredYesSavesTheUserState) {
    // Both modes go through the same steps, and each uses its own folders, so recent files from
    // the advanced run cannot show up in the easy run.
    for (const char* mode : {"easy", "advanced"}) {
        SCOPED_TRACE(mode);
        AppFolders own;
        ASSERT_TRUE(own.addModel("MK320"));
        tavinP::writeSetting("mode", mode);
        tavinP::writeSetting("usingCustomColor", "Y");
        tavinP::writeSetting("CustomColor_1", "1,2,3");
        // The window is held by unique_ptr so it can be destroyed inside the loop and the effects
        // of its end read afterwards.
        auto window = std::make_unique<tavinP>();
        ASSERT_FALSE(window->startEnded());
        EXPECT_TRUE(CartridgeStatus::usingCustomColor());
        EXPECT_EQ(CartridgeStatus::getCustomColorString(1), "1,2,3");
        // Cartridge 0's colour and the flag are changed only in memory. The end must store them,
        // and must keep cartridge 1's colour read from the settings.
        CartridgeStatus::setCustomColorString(0, "10,20,30");
        CartridgeStatus::setUsingCustomColor(false);
        const QString finished = window->m_Processor.finalTempPath;
        ASSERT_TRUE(QFile::exists(finished));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        {
            // The answers live in a block, so the hook is gone before the window is destroyed.
            MessageAnswers answers(true);
            EXPECT_TRUE(window->close());
            EXPECT_EQ(answers.messages.size(), 1);
        }
        EXPECT_FALSE(window->isVisible());
        // Destroying the window runs its end, and every check below reads what that end left.
        window.reset();

        EXPECT_EQ(tavinP::readSetting("usingCustomColor"), "N");
        EXPECT_EQ(tavinP::readSetting("CustomColor_0"), "10,20,30");
        EXPECT_EQ(tavinP::readSetting("CustomColor_1"), "1,2,3");
        const QString recent = own.dataFolder() + "/profile/MK320/";
        // Recent profile files are expected only in advanced mode, while the colours, the removal
        // of the temporary file and the exit log line are expected in both modes.
        const bool advanced = QString(mode) == "advanced";
        EXPECT_EQ(QFile::exists(recent + recentProfileFileName(1)), advanced);
        EXPECT_EQ(QFile::exists(recent + recentProfileFileName(2)), advanced);
        EXPECT_EQ(QFile::exists(recent + recentCommonProfileFileName), advanced);
        EXPECT_FALSE(QFile::exists(finished));
        EXPECT_TRUE(own.logText().contains("Exit Application"));
    }
}

// Clearing dirty first means that only the switch itself can make the scene dirty again.
TEST_F(MainWindowTest, SwitchToOneCartridgeTurnsRowsIntoPausesAndPartsToCartridgeZero) {
    ASSERT_TRUE(folders.addModel("MK310"));
    ASSERT_TRUE(folders.addModel("MK320"));
    tavinP::writeSetting("model", "MK320");
    tavinP window;
    ASSERT_EQ(window.m_CartridgeCount, 2);
    // After the switch to one cartridge, every band's cartridge becomes -1, so {5, 1} becomes {5,
    // -1} and even bands on cartridge 0 become -1, while every part goes to cartridge 0.
    window.m_ColoredLayerList = {{-10, 0}, {5, 1}, {10000, 0}};
    addModelWithParts(window, {0, 1, 1});
    window.m_Scene.dirty = false;

    ASSERT_TRUE(window.setPrinterModel("MK310", true));
    EXPECT_EQ(window.m_Model, "MK310");
    EXPECT_EQ(window.m_CartridgeCount, 1);
    EXPECT_EQ(window.m_SliceProfiles.size(), 1u);
    EXPECT_EQ(window.m_ColoredLayerList,
              (std::vector<CartridgeBand>{{-10, -1}, {5, -1}, {10000, -1}}));
    EXPECT_EQ(partCartridges(window), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(window.m_Scene.dirty);
    EXPECT_EQ(CartridgeStatus::getCartridgeCount(), 1);
    EXPECT_EQ(tavinP::readSetting("model"), "MK310");
}

TEST_F(MainWindowTest, SwitchFromThreeToTwoCartridgesMovesOnlyTheThirdCartridge) {
    ASSERT_TRUE(folders.addModel("MK320"));
    // MK330 is a copy of MK320, and the extruder_count line appended below gives it three
    // cartridges.
    ASSERT_TRUE(folders.addModel("MK320", "MK330"));
    QFile machine(folders.profileFolder() + "/MK330/machine_setting_value.ini");
    ASSERT_TRUE(machine.open(QIODevice::Append));
    machine.write("extruder_count 3\r\n");
    machine.close();
    tavinP::writeSetting("model", "MK330");
    tavinP window;
    ASSERT_EQ(window.m_CartridgeCount, 3);
    // After the drop to two cartridges, only index 2 moves, to 0. So {5, 2} becomes {5, 0}, {8, 1}
    // stays, and the parts {0, 1, 2} become {0, 1, 0}.
    window.m_ColoredLayerList = {{-10, 0}, {5, 2}, {8, 1}, {10000, 0}};
    addModelWithParts(window, {0, 1, 2});

    ASSERT_TRUE(window.setPrinterModel("MK320", true));
    EXPECT_EQ(window.m_CartridgeCount, 2);
    EXPECT_EQ(window.m_ColoredLayerList,
              (std::vector<CartridgeBand>{{-10, 0}, {5, 0}, {8, 1}, {10000, 0}}));
    EXPECT_EQ(partCartridges(window), (std::vector<int>{0, 1, 0}));
}

// Choosing the model again reloads the profiles, so the edited 0.5 layer height is gone and the
// easy quality returns to normal. Bands and parts keep their cartridges because the count is
// unchanged.
TEST_F(MainWindowTest, SameModelAgainReloadsProfilesAndKeepsTheCartridges) {
    ASSERT_TRUE(folders.addModel("MK320"));
    tavinP window;
    ASSERT_EQ(window.m_Model, "MK320");
    window.m_ColoredLayerList = {{-10, 0}, {5, 1}, {10000, 0}};
    addModelWithParts(window, {0, 1});
    window.m_EasyQuality = "fine";
    tavinP::writeSetting("EasyProp", "fine");
    window.m_SliceProfiles[1].layer_height.value = 0.5;

    ASSERT_TRUE(window.setPrinterModel("MK320", true));
    EXPECT_EQ(window.m_CartridgeCount, 2);
    EXPECT_EQ(window.m_EasyQuality, "normal");
    EXPECT_EQ(tavinP::readSetting("EasyProp"), "normal");
    EXPECT_NE(window.m_SliceProfiles[1].layer_height.value, 0.5);
    EXPECT_EQ(window.m_ColoredLayerList,
              (std::vector<CartridgeBand>{{-10, 0}, {5, 1}, {10000, 0}}));
    EXPECT_EQ(partCartridges(window), (std::vector<int>{0, 1}));
}

// The model name becomes part of every profile path: only a folder under "profile" is taken,
// from every caller.
TEST_F(MainWindowTest, SetPrinterModelRefusesWhatIsNoModelFolder) {
    ASSERT_TRUE(folders.addModel("MK310"));
    ASSERT_TRUE(folders.addModel("MK320"));
    // A copy of list.ini is placed directly under the profile folder, so a name that exists there
    // as a file, not as a folder, is among those refused.
    ASSERT_TRUE(QFile::copy(folders.profileFolder() + "/MK320/list.ini",
                            folders.profileFolder() + "/list_copy.ini"));
    tavinP::writeSetting("model", "MK320");
    tavinP window;
    // The refused names are: empty, dot names, paths that climb out, trailing separators, a
    // subfolder reached through another folder, an unknown name, a file, and an absolute path.
    const QString refused[] = {"",
                               ".",
                               "..",
                               "../profile/MK310",
                               "MK310/",
                               "MK320/../MK310",
                               "./MK310",
                               "MK999",
                               "list_copy.ini",
                               folders.profileFolder() + "/MK310",
                               "MK310\\"};
    // Each refusal must leave the model, the cartridge count, the stored setting and the profile
    // folder as they were.
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(window.setPrinterModel(name, true));
        EXPECT_EQ(window.m_Model, "MK320");
        EXPECT_EQ(window.m_CartridgeCount, 2);
        EXPECT_EQ(tavinP::readSetting("model"), "MK320");
        EXPECT_EQ(appGlobals.modelProfileFolder, folders.profileFolder() + "/MK320/");
    }
    // The refusal is logged with the name exactly as it was given.
    EXPECT_TRUE(folders.logText().contains("Refused printer model : ../profile/MK310"));
}

TEST_F(MainWindowTest, FirstStartStoresDefaultsAndInstallsTheLocalesLanguageElseEnglish) {
    ASSERT_TRUE(folders.addModel("MK320"));
    // QLocale::setDefault is process-wide and stays in force after this test, so the language
    // tests set it themselves before each window.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    tavinP window;
    EXPECT_EQ(window.m_Language, "de");
    EXPECT_EQ(tavinP::readSetting("lang"), "de");
    EXPECT_EQ(tavinP::readSetting("mode"), "easy");
    EXPECT_EQ(tavinP::readSetting("temperatureUnit"), "C");
    EXPECT_EQ(appGlobals.temperatureUnit, "C");
    EXPECT_EQ(window.m_Mode, "easy");
    // There is no German file: the English one is installed.
    EXPECT_EQ(QCoreApplication::translate("tavinP", "MainMsgR"),
              "Do you want to quit VELTA Vudodad?");
    EXPECT_EQ(window.getCurrentMode(), "Easy Mode (Normal Speed - Normal Quality print)");
}

// A stored language is used only when it is a short code of letters; anything else counts as
// missing and the locale's language takes its place.
TEST_F(MainWindowTest, StoredLanguageOtherThanALetterCodeCountsAsMissing) {
    struct Case {
        QString stored;
        QString expected;
    };
    // Only lowercase two-letter codes are kept. Uppercase, single letters, region suffixes, paths,
    // a trailing newline and empty all fall back to the locale's "de", which is then stored.
    const Case cases[] = {{"fr", "fr"},    {"ko", "ko"},      {"../../etc/passwd", "de"},
                          {"de_DE", "de"}, {"English", "de"}, {"EN", "de"},
                          {"e", "de"},     {"", "de"},        {"en/../x", "de"},
                          {"fr\n", "de"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        AppFolders own;
        ASSERT_TRUE(own.addModel("MK320"));
        // The locale is set in each case because "de" is the expected fallback in every case that
        // is not kept.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        tavinP::writeSetting("lang", c.stored);
        tavinP window;
        EXPECT_EQ(window.m_Language, c.expected);
        EXPECT_EQ(tavinP::readSetting("lang"), c.expected);
    }
}

// A translation file that loads but holds no translation cannot be installed: that is logged,
// and the mode, the easy quality and the unit are still set.
TEST_F(MainWindowTest, TranslationThatCannotBeInstalledIsLoggedAndTheStartGoesOn) {
    ASSERT_TRUE(folders.addModel("MK320"));
    // A translation file with its magic number and no messages.
    const unsigned char magic[] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                   0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
    // The file is named for "fr" under the application's languages folder, so storing "fr" below
    // makes the start load this file.
    QFile empty(folders.appFolder() + "/languages/tavinp_fr.qm");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write(reinterpret_cast<const char*>(magic), sizeof(magic));
    empty.close();
    tavinP::writeSetting("lang", "fr");
    tavinP window;
    // The log line is expected even though the file exists, since the file could not be installed.
    EXPECT_TRUE(folders.logText().contains("Cannot find translate file"));
    EXPECT_EQ(window.m_Mode, "easy");
    EXPECT_EQ(window.m_EasyQuality, "normal");
    EXPECT_EQ(appGlobals.temperatureUnit, "C");
    EXPECT_EQ(tavinP::readSetting("mode"), "easy");
    EXPECT_EQ(window.m_Model, "MK320");
}

TEST_F(MainWindowTest, ProgramVersionHasFourNumbers) {
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$")
                    .match(tavinP::getFileVersion())
                    .hasMatch());
}

}  // namespace
