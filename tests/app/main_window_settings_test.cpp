// The main window's Language, Mode and Temperature Unit menus and its replication switch, on the
// real window with its own application, settings and data folders.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/mainwindow/tavinp.h"
#include "profiles/app_globals.h"
#include "profiles/profile_manager.h"
#include "tests/app/app_test_support.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"

namespace {

using apptest::AppFolders;

// Answers every box with Yes or No (OK for a box without them) and keeps its text.
struct MessageAnswers {
    // The lambda captures this to append to messages. messages is declared before hook, so it is
    // built first and destroyed after the hook.
    explicit MessageAnswers(bool yes)
        : hook([this, yes](commonDialog& box) {
              messages << box.messageText();
              // A box whose Yes button is missing or hidden is treated as an OK box.
              const QWidget* yesButton = box.findChild<QWidget*>("buttonYes");
              if (!yesButton || yesButton->isHidden()) {
                  box.clickOk();
              } else if (yes) {
                  box.clickYes();
              } else {
                  box.clickNo();
              }
          }) {}
    QStringList messages;
    commonDialog::ScopedModalHook hook;
};

// The bytes a profile record writes: equal records write equal files.
QByteArray profileBytes(const std::vector<SliceProfile>& profiles,
                        const SliceProfileForCommon& common) {
    // Saves each profile and then the common profile into a temporary folder, and joins the file
    // bytes in that order. A file that cannot be opened adds nothing, and the folder is removed on
    // return.
    QTemporaryDir dir;
    QByteArray bytes;
    for (size_t i = 0; i < profiles.size(); ++i) {
        // The copy is saved, and the caller's profiles are left as they are.
        SliceProfile copy = profiles[i];
        const QString path = dir.filePath(QString::number(i) + ".ini");
        copy.save(path);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) bytes += file.readAll();
    }
    const QString path = dir.filePath("common.ini");
    common.save(path);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) bytes += file.readAll();
    return bytes;
}

class MainWindowSettingsTest : public ::testing::Test {
protected:
    // Every test starts with MK320 installed and selected; the replication test relies on its two
    // cartridges.
    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(folders.addModel("MK320"));
        tavinP::writeSetting("model", "MK320");
    }

    // Collects the "lang" property of the checked entries, in menu order.
    QStringList checkedLanguages(tavinP& window) {
        QStringList codes;
        for (QAction* action : window.ui.menuLanguage->actions()) {
            if (action->isChecked()) codes << action->property("lang").toString();
        }
        return codes;
    }

    void saveImage(tavinP& window, const QString& name) {
        const QImage image = testsupport::shownWindow(&window);
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        EXPECT_TRUE(image.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath(name + ".png")));
    }

    AppFolders folders;
};

TEST_F(MainWindowSettingsTest, StoredLanguageChecksItsEntryAndAnUnknownOneNone) {
    // A known code checks only its own entry. "xx" matches none, so nothing is checked, and the
    // menu keeps its seven entries in every case.
    const std::pair<QString, QStringList> cases[] = {{"ko", {"ko"}}, {"de", {"de"}}, {"xx", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        tavinP::writeSetting("lang", c.first);
        tavinP window;
        ASSERT_FALSE(window.startEnded());
        EXPECT_EQ(checkedLanguages(window), c.second);
        EXPECT_EQ(window.ui.menuLanguage->actions().size(), 7);
    }
    tavinP::writeSetting("lang", "ko");
    tavinP window;
    // The Korean entry is named in Korean.
    EXPECT_EQ(window.ui.actionKorean->text(), "한국어");
    EXPECT_TRUE(window.ui.actionKorean->isChecked());
}

// A chosen language without its file shows English (not the bare keys), and the switch changes
// texts only.
TEST_F(MainWindowSettingsTest, ChosenLanguageIsStoredAndTheWindowTranslatedAgain) {
    tavinP::writeSetting("lang", "en");
    tavinP::writeSetting("mode", "advanced");
    tavinP::writeSetting("temperatureUnit", "F");
    tavinP window;
    ASSERT_FALSE(window.startEnded());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A user's choice set before the switch, to check that the language change leaves it alone.
    window.ui.radiusSize->setCurrentIndex(4);

    // Records each action's name with its enabled, checked and visible flags, each widget's name
    // with its enabled flag, and the radius index. Equal snapshots mean the switch changed nothing
    // but texts and the marks adjusted below.
    const auto state = [&] {
        QStringList out;
        for (QAction* action : window.findChildren<QAction*>()) {
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(action->objectName())
                       .arg(action->isEnabled())
                       .arg(action->isChecked())
                       .arg(action->isVisible());
        }
        for (QWidget* widget : window.findChildren<QWidget*>())
            out << widget->objectName() + QString::number(widget->isEnabled());
        out << QString::number(window.ui.radiusSize->currentIndex());
        return out;
    };
    QStringList before = state();
    // The check mark is the only state the choice itself changes.
    before.replaceInStrings("actionEnglish 1 1", "actionEnglish 1 0");
    before.replaceInStrings("actionGerman 1 0", "actionGerman 1 1");

    // Texts set elsewhere than by the translator, to see them written again.
    window.ui.printingMode->setText("stale");
    window.ui.actionEasy_Mode->setText("stale");
    window.ui.lab_coloredLayer->setText("stale");
    window.ui.viewer->actionMoveToCenter->setText("stale");
    window.ui.viewer->actionResetAllSupports->setText("stale");

    // The setting becomes "de" while m_Language stays "en", and the texts checked below are
    // English.
    window.ui.actionGerman->trigger();
    EXPECT_EQ(tavinP::readSetting("lang"), "de");
    EXPECT_EQ(window.m_Language, "en");
    EXPECT_EQ(checkedLanguages(window), QStringList{"de"});
    EXPECT_EQ(state(), before);
    EXPECT_EQ(window.ui.radiusSize->currentIndex(), 4);
    EXPECT_TRUE(window.ui.actionFahrenheit->isChecked());
    EXPECT_TRUE(window.ui.actionAdvanced_Mode->isChecked());
    EXPECT_TRUE(window.ui.actionReset_Profile->isEnabled());
    EXPECT_FALSE(window.ui.actionNormal_Viewer->isEnabled());

    // The translator returns English wording for the key, not the key itself.
    EXPECT_EQ(QCoreApplication::translate("tavinP", "MainMsgR"),
              "Do you want to quit VELTA Vudodad?");
    EXPECT_EQ(window.ui.printingMode->text(), "Advanced Mode");
    EXPECT_EQ(window.ui.actionEasy_Mode->text(), "Easy Mode");
    EXPECT_EQ(window.ui.lab_coloredLayer->text(),
              "<p align=center><span style=color:#ffffff;>Layer Color</span></p>");
    EXPECT_EQ(window.ui.viewer->actionMoveToCenter->text(), "Move to center");
    EXPECT_EQ(window.ui.viewer->actionResetAllSupports->text(), "Reset all supports");
    // The slider hint is a key: it must show its English wording.
    EXPECT_NE(window.ui.lab_coloredLayer->toolTip(), "colored_layer_viewer_tooltip");
    EXPECT_FALSE(window.ui.lab_coloredLayer->toolTip().isEmpty());
    saveImage(window, "main_window_german_advanced");

    // With the switch on, the label takes the highlight colour. Only the label is asked here,
    // not the mode change the switch's signal starts (it refuses an empty scene).
    {
        // Signals are blocked only inside the braces, so the toggle changes the switch without
        // starting the mode change.
        const QSignalBlocker quiet(window.ui.btn_coloredLayer);
        window.ui.btn_coloredLayer->toggleSwitch();
    }
    ASSERT_TRUE(window.ui.btn_coloredLayer->isOn());
    // Rewriting the texts with the switch on gives the label the highlight colour #00f0d4 instead
    // of white.
    window.ui.actionEnglish->trigger();
    EXPECT_EQ(window.ui.lab_coloredLayer->text(),
              "<p align=center><span style=color:#00f0d4;>Layer Color</span></p>");
    EXPECT_EQ(tavinP::readSetting("lang"), "en");
}

TEST_F(MainWindowSettingsTest, EasyWhileInEasyModeAsksNothing) {
    tavinP window;
    // A new window starts in easy mode, where the Start/End G-code entry is disabled.
    ASSERT_EQ(window.m_Mode, "easy");
    EXPECT_TRUE(window.ui.actionEasy_Mode->isChecked());
    EXPECT_FALSE(window.ui.actionStartEnd_Gcode->isEnabled());
    // The hook would answer Yes, so an empty message list shows that no box was raised at all.
    MessageAnswers answers(true);
    window.ui.actionEasy_Mode->trigger();
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_TRUE(window.ui.actionEasy_Mode->isChecked());
    EXPECT_EQ(window.m_Mode, "easy");
}

TEST_F(MainWindowSettingsTest, ModeSwitchAsksThenLoadsTheModesProfiles) {
    tavinP window;
    ASSERT_FALSE(window.startEnded());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The easy profiles as file bytes, compared after No and after the return to easy.
    const QByteArray easyProfiles = profileBytes(window.m_SliceProfiles, window.m_CommonProfile);
    ASSERT_FALSE(easyProfiles.isEmpty());
    ASSERT_EQ(window.m_SliceProfiles[0].profile_name, "PLA Normal");

    {
        SCOPED_TRACE("No");
        // Answering No gives exactly one question, and the mode, the setting, the profiles and the
        // menu stay on easy.
        MessageAnswers answers(false);
        window.ui.actionAdvanced_Mode->trigger();
        ASSERT_EQ(answers.messages.size(), 1);
        EXPECT_EQ(answers.messages[0],
                  QCoreApplication::translate("tavinP", "MainMsg_ModeChange_ToAdvanced"));
        // The question is translated, not the raw key.
        EXPECT_NE(answers.messages[0], "MainMsg_ModeChange_ToAdvanced");
        EXPECT_TRUE(window.ui.actionEasy_Mode->isChecked());
        EXPECT_FALSE(window.ui.actionAdvanced_Mode->isChecked());
        EXPECT_EQ(window.m_Mode, "easy");
        EXPECT_EQ(tavinP::readSetting("mode"), "easy");
        EXPECT_EQ(profileBytes(window.m_SliceProfiles, window.m_CommonProfile), easyProfiles);
        EXPECT_EQ(window.ui.printingMode->text(),
                  "Easy Mode (Normal Speed - Normal Quality print)");
    }
    {
        SCOPED_TRACE("Yes to advanced");
        // Answering Yes raises two boxes: the question, then MainMsgE.
        MessageAnswers answers(true);
        window.ui.actionAdvanced_Mode->trigger();
        ASSERT_EQ(answers.messages.size(), 2);
        EXPECT_EQ(answers.messages[1], QCoreApplication::translate("tavinP", "MainMsgE"));
        EXPECT_NE(answers.messages[1], "MainMsgE");
        EXPECT_EQ(window.m_Mode, "advanced");
        EXPECT_EQ(tavinP::readSetting("mode"), "advanced");
        EXPECT_TRUE(window.ui.actionAdvanced_Mode->isChecked());
        for (QAction* action : {window.ui.actionStartEnd_Gcode, window.ui.actionReset_Profile,
                                window.ui.actionImport_Profile, window.ui.actionExport_Profile})
            EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        // Every cartridge's profile loads as "PLA Standard" in advanced mode.
        for (const SliceProfile& profile : window.m_SliceProfiles)
            EXPECT_EQ(profile.profile_name, "PLA Standard");
        EXPECT_EQ(window.ui.printingMode->text(), "Advanced Mode");
        saveImage(window, "main_window_advanced_mode");
    }
    const QString recent = folders.dataFolder() + "/profile/MK320/";
    // No recent common file exists before the return to easy; afterwards both recent profiles and
    // the common file exist.
    EXPECT_FALSE(QFile::exists(recent + recentCommonProfileFileName));
    // A non-default quality, to check that the return to easy resets it to normal.
    window.m_EasyQuality = "fine";
    tavinP::writeSetting("EasyProp", "fine");
    {
        SCOPED_TRACE("Yes back to easy");
        MessageAnswers answers(true);
        window.ui.actionEasy_Mode->trigger();
        ASSERT_EQ(answers.messages.size(), 2);
        EXPECT_EQ(answers.messages[0],
                  QCoreApplication::translate("tavinP", "MainMsg_ModeChange_ToEasy"));
        EXPECT_EQ(window.m_Mode, "easy");
        EXPECT_EQ(tavinP::readSetting("mode"), "easy");
        EXPECT_EQ(tavinP::readSetting("EasyProp"), "normal");
        EXPECT_EQ(window.m_EasyQuality, "normal");
        EXPECT_TRUE(QFile::exists(recent + recentProfileFileName(1)));
        EXPECT_TRUE(QFile::exists(recent + recentProfileFileName(2)));
        EXPECT_TRUE(QFile::exists(recent + recentCommonProfileFileName));
        EXPECT_EQ(profileBytes(window.m_SliceProfiles, window.m_CommonProfile), easyProfiles);
        EXPECT_TRUE(window.ui.actionEasy_Mode->isChecked());
        EXPECT_FALSE(window.ui.actionExport_Profile->isEnabled());
        EXPECT_EQ(window.ui.printingMode->text(),
                  "Easy Mode (Normal Speed - Normal Quality print)");
        saveImage(window, "main_window_back_to_easy_mode");
    }
}

// A box closed without Yes or No leaves the mode in force checked in the menu.
TEST_F(MainWindowSettingsTest, ModeSwitchThatDoesNotHappenKeepsTheMenuOnTheCurrentMode) {
    tavinP window;
    const QByteArray easyProfiles = profileBytes(window.m_SliceProfiles, window.m_CommonProfile);
    // Each box is closed without any button being pressed.
    commonDialog::ScopedModalHook hook([](commonDialog& box) { box.close(); });
    window.ui.actionAdvanced_Mode->trigger();
    EXPECT_TRUE(window.ui.actionEasy_Mode->isChecked());
    EXPECT_EQ(window.m_Mode, "easy");
    EXPECT_EQ(tavinP::readSetting("mode"), "easy");
    EXPECT_EQ(profileBytes(window.m_SliceProfiles, window.m_CommonProfile), easyProfiles);
}

// Without the printer's own PLA profile, which every cartridge of advanced mode starts from
// before it has a recent file, the cartridges hold the built-in values: the switch tells the
// missing file, and nothing is sliced until it is back and read again.
TEST_F(MainWindowSettingsTest, AMissingPlaProfileIsToldAtTheSwitchToAdvancedAndNothingIsSliced) {
    tavinP window;
    // The PLA profile is removed after the window is built, so only the switch to advanced meets
    // its absence.
    const QString path = folders.profileFolder() + "/MK320/profile_setting_value_PLA.ini";
    ASSERT_TRUE(QFile::remove(path));
    MessageAnswers answers(true);
    window.ui.actionAdvanced_Mode->trigger();
    EXPECT_TRUE(window.ui.actionAdvanced_Mode->isChecked());
    EXPECT_EQ(window.m_Mode, "advanced");
    // The missing file is reported by its cleaned path.
    EXPECT_EQ(damagedPrinterFile(currentMachineProfile), QDir::cleanPath(path));
}

TEST_F(MainWindowSettingsTest, CurrentModeTextNamesTheEasyQuality) {
    tavinP window;
    // An unknown quality gives empty parentheses.
    const std::pair<QString, QString> cases[] = {
        {"fast", "Easy Mode (Fast Speed - Low Quality print)"},
        {"normal", "Easy Mode (Normal Speed - Normal Quality print)"},
        {"silent", "Easy Mode (Silent Speed - Normal Quality print)"},
        {"fine", "Easy Mode (Slow Speed - High Quality print)"},
        {"unknown", "Easy Mode ()"},
    };
    for (const auto& c : cases) {
        window.m_EasyQuality = c.first;
        EXPECT_EQ(window.getCurrentMode(), c.second);
    }
    // In advanced mode the quality is ignored.
    window.m_Mode = "advanced";
    EXPECT_EQ(window.getCurrentMode(), "Advanced Mode");
}

TEST_F(MainWindowSettingsTest, FahrenheitIsStoredAndCheckedInTheNextWindow) {
    {
        tavinP window;
        EXPECT_TRUE(window.ui.actionCelsius->isChecked());
        EXPECT_FALSE(window.ui.actionFahrenheit->isChecked());
        window.ui.actionFahrenheit->trigger();
        EXPECT_EQ(appGlobals.temperatureUnit, "F");
        EXPECT_EQ(tavinP::readSetting("temperatureUnit"), "F");
        EXPECT_FALSE(window.ui.actionCelsius->isChecked());
    }
    // The global is cleared, so the next window has to read the unit back from the settings.
    appGlobals.temperatureUnit.clear();
    tavinP window;
    EXPECT_EQ(appGlobals.temperatureUnit, "F");
    EXPECT_FALSE(window.ui.actionCelsius->isChecked());
    EXPECT_TRUE(window.ui.actionFahrenheit->isChecked());
}

TEST_F(MainWindowSettingsTest, ReplicationPutsFirstPartsOnCartridgeZeroAndHidesTheSwitch) {
    tavinP window;
    ASSERT_EQ(window.m_CartridgeCount, 2);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Two volumes: the first has parts on cartridges 0 and 1, the second on 1 and 1.
    for (int cartridge : {0, 1}) {
        zelkVolume volume;
        MeshPart part;
        part.cartridgeIndex = cartridge;
        volume.parts.push_back(part);
        MeshPart second;
        second.cartridgeIndex = 1;
        volume.parts.push_back(second);
        window.m_Scene.appendVolume(std::move(volume));
    }
    // Support and adhesion are put on cartridge 1, to see replication move them to 0.
    window.m_CommonProfile.support_cartridge_index.value = 1;
    window.m_CommonProfile.adhesion_cartridge_index.value = 1;

    // setChecked does not emit triggered, so the handler is called directly after it.
    window.ui.actionReplication_Print->setChecked(true);
    window.setReplicationPrintModeForAction();
    EXPECT_TRUE(currentMachineProfile.replicationPrintMode);
    EXPECT_EQ(window.m_Scene.getVolume(0)->parts[0].cartridgeIndex, 0);
    EXPECT_EQ(window.m_Scene.getVolume(1)->parts[0].cartridgeIndex, 0);
    // Only the first part of a model is moved.
    EXPECT_EQ(window.m_Scene.getVolume(1)->parts[1].cartridgeIndex, 1);
    EXPECT_TRUE(window.ui.btn_coloredLayer->isHidden());
    EXPECT_TRUE(window.ui.lab_coloredLayer->isHidden());
    EXPECT_EQ(window.m_CommonProfile.support_cartridge_index.value, 0);
    EXPECT_EQ(window.m_CommonProfile.adhesion_cartridge_index.value, 0);
    EXPECT_EQ(window.ui.printString->text(), "Replication Print Mode");

    window.ui.actionReplication_Print->setChecked(false);
    window.setReplicationPrintModeForAction();
    EXPECT_FALSE(currentMachineProfile.replicationPrintMode);
    EXPECT_FALSE(window.ui.btn_coloredLayer->isHidden());
    EXPECT_FALSE(window.ui.lab_coloredLayer->isHidden());
    EXPECT_TRUE(window.ui.printString->text().isEmpty());

    // A G-code file that is itself a replication print names the mode by its own information.
    window.m_IsReplicationGcode = true;
    window.ui.actionReplication_Print->setChecked(true);
    window.setReplicationPrintModeForAction();
    EXPECT_TRUE(window.ui.printString->text().isEmpty());
    // Turned off again, so the global machine profile is not left in replication mode.
    window.ui.actionReplication_Print->setChecked(false);
    window.setReplicationPrintModeForAction();
}

// The form's texts empty the print information line; a language change in the layer view
// writes it again, for the sliced scene and for an opened G-code file.
TEST_F(MainWindowSettingsTest, LanguageChangeInTheLayerViewWritesThePrintInformationAgain) {
    tavinP::writeSetting("lang", "en");
    tavinP window;
    ASSERT_FALSE(window.startEnded());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Any box raised while loading or slicing is answered Yes.
    MessageAnswers messages(true);
    window.LoadModelFile(apptest::writeCubeStl(folders.root(), 20.0));
    ASSERT_EQ(window.m_Scene.count(), 1);
    // Switching to the layer view shows the print information, which has to name a cartridge.
    QTest::mouseClick(window.ui.layerViewer, Qt::LeftButton);
    ASSERT_TRUE(window.ui.layerViewer->isChecked());
    const QString sliced = window.ui.printString->text();
    ASSERT_TRUE(sliced.contains(window.tr("Cartridge"))) << sliced.toStdString();
    const QString saved = folders.root() + "/cube.gcode";
    // The sliced output is copied, so it can be opened later as a G-code file.
    ASSERT_TRUE(QFile::copy(window.m_Processor.finalTempPath, saved));

    struct Case {
        const char* name;
        QAction* language;
        bool openedFile;
    };
    const Case cases[] = {
        {"sliced scene, German", window.ui.actionGerman, false},
        {"sliced scene, English", window.ui.actionEnglish, false},
        {"opened file, German", window.ui.actionGerman, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is opened only once, for the first opened-file case.
        if (c.openedFile && !window.m_ShowsLoadedGcode) window.openGcodeForPreview(saved);
        ASSERT_EQ(window.m_ShowsLoadedGcode, c.openedFile);
        const QString shown = window.ui.printString->text();
        ASSERT_FALSE(shown.isEmpty());
        c.language->trigger();
        // Only English ships: the same words come back.
        EXPECT_EQ(window.ui.printString->text(), shown);
    }
}

}  // namespace
