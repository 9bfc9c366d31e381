// The profile and support commands on the real window over copies of the shipped printer
// models: the settings button by mode with the re-slice after OK, the values kept past a
// restart, import, export and reset with their messages, the cartridge chooser, the printer
// settings, start/end G-code and custom-profile menus, and the support edit view's slider and
// its delete-all and reset-all.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/mainwindow/tavinp.h"
#include "base/committed_file.h"
#include "engine/config_settings.h"
#include "model/vbo_volume.h"
#include "profiles/cartridge_status.h"
#include "profiles/profile_converter.h"
#include "scene/viewer.h"
#include "settingsui/dialogs/custom_profile_list.h"
#include "settingsui/dialogs/edit_startendcode_dlg.h"
#include "settingsui/dialogs/profile_setting_easymode_dlg.h"
#include "settingsui/dialogs/profile_setting_machine_dlg.h"
#include "settingsui/dialogs/profile_setting_multi_dlg.h"
#include "settingsui/dialogs/select_cartridge_pop_dialog.h"
#include "tests/app/app_test_support.h"
#include "tests/app/profile_commands_fixture.h"
#include "tests/common/test_support.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"
#include "widgets/file_dialogs.h"

using namespace profilecommands;

namespace {

TEST_F(ProfileCommandsTest, AdvancedSettingsButtonReslicesAndTheValueOutlivesTheWindow) {
    open("MK310", "advanced");
    loadCube();
    enterLayerView();

    ui().settingIcon->click();
    EXPECT_EQ(shown<ProfileSettingEasymodeDlg>(), nullptr);
    QPointer<ProfileSettingMultiDlg> dialog = shown<ProfileSettingMultiDlg>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    typeAndLeave(dialog, "doubleSpinBox_print_temperature", QStringLiteral("215"));
    ASSERT_TRUE(QFile::remove(finalFile()));
    press(dialog, "pushButton_ok");

    // OK sliced the layer view again with the new temperature.
    EXPECT_TRUE(ui().layerViewer->isChecked());
    EXPECT_DOUBLE_EQ(window->m_SliceProfiles[0].print_temperature.value, 215);
    const QByteArray gcode = readAll(finalFile());
    ASSERT_FALSE(gcode.isEmpty());
    EXPECT_TRUE(gcode.contains("M109 T0 S215")) << gcode.left(3000).toStdString();

    // Quitting with Yes keeps the profile as the recent one.
    window->close();
    EXPECT_TRUE(messages.contains(tx("MainMsgR")));
    window.reset();
    const QByteArray recent = readAll(
        folders.dataFolder() + QStringLiteral("/profile/MK310/recent_profile_setting_value_1.ini"));
    bool stored = false;
    for (const QByteArray& line : recent.split('\n')) {
        if (line.startsWith("print_temperature")) stored = line.contains(" 215");
    }
    EXPECT_TRUE(stored) << recent.toStdString();

    open("MK310", "advanced");
    EXPECT_DOUBLE_EQ(window->m_SliceProfiles[0].print_temperature.value, 215);
    ui().settingIcon->click();
    dialog = shown<ProfileSettingMultiDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_DOUBLE_EQ(
        dialog->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_print_temperature"))
            ->value(),
        215);
}

TEST_F(ProfileCommandsTest, EasySettingsButtonFineReslicesWithMoreLayers) {
    open("MK310", "easy");
    loadCube();
    enterLayerView();
    const int normalLayers = ui().layerSlider->maximum();

    ui().settingIcon->click();
    EXPECT_EQ(shown<ProfileSettingMultiDlg>(), nullptr);
    auto* dialog = shown<ProfileSettingEasymodeDlg>();
    ASSERT_NE(dialog, nullptr);
    press(dialog, "radioButton_fine_mode");
    press(dialog, "buttonOk");

    EXPECT_TRUE(ui().layerViewer->isChecked());
    EXPECT_GT(ui().layerSlider->maximum(), normalLayers * 3 / 2);
    EXPECT_EQ(window->m_EasyQuality, "fine");
    EXPECT_TRUE(ui().printingMode->text().contains(tx("Slow Speed - High Quality print")));
}

// A name typed without an ending gets ".ini", as the save dialog's filter promises; a name
// with an ending keeps it. The completed name was never asked about by the save dialog, so an
// existing file of that name is replaced only after a Yes.
TEST_F(ProfileCommandsTest, ExportCompletesANameWithoutEnding) {
    open("MK320", "advanced");
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"/plain", "/plain.ini"},   {"/dotted.", "/dotted.ini"},        {"/mine.txt", "/mine.txt"},
        {"/kept.ini", "/kept.ini"}, {"/v1.2/inner", "/v1.2/inner.ini"},
    };
    ASSERT_TRUE(QDir().mkpath(folders.root() + QStringLiteral("/v1.2")));
    for (const auto& c : cases) {
        chosenFile = folders.root() + QString::fromLatin1(c.typed);
        messages.clear();
        choose(ui().actionExport_Profile, 0);
        EXPECT_EQ(messages, QStringList{tx("MainMsgO")}) << c.typed;
        const QString written = folders.root() + QString::fromLatin1(c.written);
        EXPECT_TRUE(readAll(written).startsWith("profile_version:")) << c.typed;
        if (written != chosenFile) {
            EXPECT_FALSE(QFileInfo::exists(chosenFile)) << c.typed;
        }
    }

    const QString completed = folders.root() + QStringLiteral("/plain.ini");
    QFile mine(completed);
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    chosenFile = folders.root() + QStringLiteral("/plain");
    messages.clear();
    answerYes = false;
    choose(ui().actionExport_Profile, 0);
    EXPECT_EQ(messages, QStringList{tx("MainMsg_Warning_ReplaceExportedProfiles")});
    EXPECT_EQ(readAll(completed), QByteArray("mine"));
    messages.clear();
    answerYes = true;
    choose(ui().actionExport_Profile, 0);
    EXPECT_EQ(messages,
              QStringList({tx("MainMsg_Warning_ReplaceExportedProfiles"), tx("MainMsgO")}));
    EXPECT_TRUE(readAll(completed).startsWith("profile_version:"));
}

TEST_F(ProfileCommandsTest, EasyApplyRechecksTheModelWithTheNewMargins) {
    open("MK310", "easy");
    loadCube();
    Viewer* view = ui().viewer;
    VboVolume& cube = window->m_Scene.getVolume(0)->placement;
    // Applies a support placement in the easy dialog and returns the margin it brings.
    const auto applySupport = [&](int placement) {
        ui().settingIcon->click();
        auto* dialog = shown<ProfileSettingEasymodeDlg>();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return 0.0;
        dialog->findChild<QComboBox*>(QStringLiteral("comboBox_support"))
            ->setCurrentIndex(placement);
        press(dialog, "buttonApply");
        const bool flagged = cube.outOfRange;
        press(dialog, "buttonOk");
        EXPECT_EQ(cube.outOfRange, flagged);
        std::vector<ConfigSettings> fresh;
        const ProfileConverter converter;
        fresh.resize(window->m_SliceProfiles.size());
        for (std::size_t i = 0; i < fresh.size(); ++i)
            converter.buildConfigSettings(window->m_SliceProfiles[i], window->m_CommonProfile,
                                          fresh[i]);
        return view->calculateXmargin(fresh);
    };
    const double withSupport = applySupport(2);
    const double without = applySupport(0);
    ASSERT_GT(withSupport, without + 0.2);

    // Standing between the two margins from the left edge: fine until support is turned on.
    QVector3D min;
    QVector3D max;
    cube.worldBounds(min, max);
    cube.translate(view->bedOffset[0] + (without + withSupport) * 0.5 - min.x(), 0.0, 0.0);
    view->checkVolumeInRange(&cube);
    ASSERT_FALSE(cube.outOfRange);
    applySupport(2);
    EXPECT_TRUE(cube.outOfRange);
    messages.clear();
    EXPECT_FALSE(window->Slice());
    EXPECT_EQ(messages.value(0), tx("MainMsgB"));
}

TEST_F(ProfileCommandsTest, TheWipeTowerMustFitBesideTheModels) {
    open("MK320", "easy");
    loadCube();
    Viewer* view = ui().viewer;
    VboVolume& cube = window->m_Scene.getVolume(0)->placement;
    const struct {
        const char* what;
        bool tower;
        double back;  // mm moved toward the rear from the centre
        bool refused;
    } cases[] = {
        {"tower, centred", true, 0, false},
        {"tower, 55 mm back", true, 55, false},
        {"no tower, 68 mm back", false, 68, false},
        {"tower, 68 mm back", true, 68, true},
    };
    const qglviewer::Vec centre = cube.frame.position();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->m_CommonProfile.wipe_tower_enabled = c.tower;
        window->refreshEngineSettings();
        ASSERT_EQ(window->m_ConfigSettings.front().wipeTowerEnabled, c.tower ? 1 : 0);
        cube.frame.setPosition(centre + qglviewer::Vec(0, c.back, 0));
        view->checkVolumeInRange(&cube);
        // The model itself stays well inside the bed either way; the tower stands 5 mm behind
        // it, 15 mm wide.
        QVector3D min;
        QVector3D max;
        cube.worldBounds(min, max);
        ASSERT_LT(max.y(), view->platformSize.y() - 20.0f);
        EXPECT_FALSE(cube.outOfRange);
        EXPECT_EQ(view->wipeTowerOffBed(), c.refused);
        // Greyed on the screen while the tower does not fit, in its colours otherwise.
        EXPECT_EQ(view->wipeTowerOutside(), c.refused);
        view->camera()->computeProjectionMatrix();
        view->camera()->computeModelViewMatrix();
        const qglviewer::Vec middle = view->camera()->projectedCoordinatesOf(cube.frame.position());
        const QImage frame = view->grabFramebuffer();
        frame.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR))
                       .filePath(QStringLiteral("wipe_tower_%1.png").arg(c.back)));
        const QColor pixel = frame.pixelColor(qRound(middle.x), qRound(middle.y));
        const bool greyPixel = std::abs(pixel.red() - pixel.green()) < 12 &&
                               std::abs(pixel.green() - pixel.blue()) < 12;
        EXPECT_EQ(greyPixel, c.refused) << pixel.name().toStdString();
        if (!c.refused) continue;
        messages.clear();
        EXPECT_FALSE(window->Slice());
        EXPECT_EQ(messages.value(0), tx("MainMsg_SlicingWipeTowerOffPlate"));
    }
}

TEST_F(ProfileCommandsTest, ExportImportAndTheirRefusals) {
    open("MK320", "advanced");
    const QString shippedFolder = folders.profileFolder() + QStringLiteral("/MK320");
    const QMap<QString, QByteArray> shippedFiles = folderContents(shippedFolder);
    const double original = window->m_SliceProfiles[0].print_temperature.value;
    const QString exported = folders.root() + QStringLiteral("/cartridge1.ini");

    chosenFile = exported;
    choose(ui().actionExport_Profile, 0);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, FileDialogRequest::Kind::SaveFile);
    EXPECT_EQ(requests[0].caption, tx("Export profile"));
    EXPECT_EQ(requests[0].filter, QStringLiteral("Profile Information File (*.ini)"));
    EXPECT_EQ(messages, QStringList{tx("MainMsgO")});
    ASSERT_TRUE(QFile::exists(exported));

    window->m_SliceProfiles[0].print_temperature.value = original + 13;
    messages.clear();
    choose(ui().actionImport_Profile, 0);
    EXPECT_EQ(requests.back().kind, FileDialogRequest::Kind::OpenFile);
    EXPECT_EQ(requests.back().caption, tx("Import profile"));
    EXPECT_DOUBLE_EQ(window->m_SliceProfiles[0].print_temperature.value, original);
    EXPECT_EQ(window->m_ConfigSettings[0].print_temperature, static_cast<int>(original));
    EXPECT_EQ(messages, QStringList{tx("MainMsgN")});

    // A model file is no profile: refused, nothing changed.
    chosenFile = writeBoxes(folders.root(), QStringLiteral("cube.stl"), {{0, 0, 0, 20, 20, 20}});
    window->m_SliceProfiles[0].print_temperature.value = original + 13;
    const std::vector<SliceProfile> before = window->m_SliceProfiles;
    messages.clear();
    choose(ui().actionImport_Profile, 0);
    EXPECT_EQ(messages, QStringList{tx("MainMsg_Warning_NotSupportedProfile")});
    EXPECT_DOUBLE_EQ(window->m_SliceProfiles[0].print_temperature.value, original + 13);
    EXPECT_EQ(window->m_SliceProfiles[0].profile_name, before[0].profile_name);

    // Every cartridge: files beside the chosen name, a question before they are replaced.
    const QString base = folders.root() + QStringLiteral("/all/base.ini");
    ASSERT_TRUE(QDir().mkpath(folders.root() + QStringLiteral("/all")));
    chosenFile = base;
    messages.clear();
    choose(ui().actionExport_Profile, 2);
    EXPECT_EQ(messages, QStringList{tx("MainMsgO")});
    EXPECT_FALSE(QFile::exists(base));
    const QString first = folders.root() + QStringLiteral("/all/base_1.ini");
    const QString second = folders.root() + QStringLiteral("/all/base_2.ini");
    EXPECT_TRUE(readAll(first).startsWith("profile_version:"));
    EXPECT_TRUE(readAll(second).startsWith("profile_version:"));

    QFile marked(first);
    ASSERT_TRUE(marked.open(QIODevice::WriteOnly));
    marked.write("mine");
    marked.close();
    messages.clear();
    answerYes = false;
    choose(ui().actionExport_Profile, 2);
    EXPECT_EQ(messages, QStringList{tx("MainMsg_Warning_ReplaceExportedProfiles")});
    EXPECT_EQ(readAll(first), QByteArray("mine"));
    messages.clear();
    answerYes = true;
    choose(ui().actionExport_Profile, 2);
    EXPECT_EQ(messages,
              QStringList({tx("MainMsg_Warning_ReplaceExportedProfiles"), tx("MainMsgO")}));
    EXPECT_TRUE(readAll(first).startsWith("profile_version:"));

    // A folder in the place of a file: the failure is reported, not success.
    ASSERT_TRUE(QDir().mkpath(folders.root() + QStringLiteral("/blocked/base_1.ini")));
    chosenFile = folders.root() + QStringLiteral("/blocked/base.ini");
    messages.clear();
    choose(ui().actionExport_Profile, 2);
    EXPECT_EQ(messages, QStringList({tx("MainMsg_Warning_ReplaceExportedProfiles"),
                                     tx("MainMsg_Warning_ExportProfileFailed")}));

    // Nothing was written into or deleted from the printer model's own folder.
    EXPECT_EQ(folderContents(shippedFolder), shippedFiles);
}

TEST_F(ProfileCommandsTest, ChooserOnOneCartridge) {
    open("MK310", "advanced");
    ui().actionExport_Profile->trigger();
    screenshot(QStringLiteral("export_chooser"));
    shown<SelectCartridgePopDialog>()->close();
    EXPECT_EQ(choose(ui().actionImport_Profile, -1), QStringList{"Cartridge (1)"});
    const QStringList exportItems = choose(ui().actionExport_Profile, -1);
    EXPECT_EQ(exportItems,
              QStringList({"Cartridge (1)", QCoreApplication::translate("SelectCartridgePopDialog",
                                                                        "All Cartridge")}));
    EXPECT_TRUE(requests.empty()) << "Cancel calls neither command";
    EXPECT_TRUE(messages.isEmpty());

    // "All Cartridge" on one cartridge writes the chosen file itself.
    chosenFile = folders.root() + QStringLiteral("/single.ini");
    choose(ui().actionExport_Profile, 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, FileDialogRequest::Kind::SaveFile);
    EXPECT_TRUE(readAll(chosenFile).startsWith("profile_version:"));
    EXPECT_EQ(messages, QStringList{tx("MainMsgO")});

    // A cancelled file dialog does nothing.
    chosenFile.clear();
    messages.clear();
    choose(ui().actionImport_Profile, 0);
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_TRUE(messages.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->findChildren<SelectCartridgePopDialog*>().isEmpty());
}

TEST_F(ProfileCommandsTest, ResetAsksAndReslicesTheLayerView) {
    open("MK310", "advanced");
    const double shipped = window->m_SliceProfiles[0].print_temperature.value;
    loadCube();
    enterLayerView();
    window->m_SliceProfiles[0].print_temperature.value = shipped + 7;

    answerYes = false;
    ui().actionReset_Profile->trigger();
    EXPECT_EQ(messages, QStringList{tx("MainMsgM")});
    EXPECT_DOUBLE_EQ(window->m_SliceProfiles[0].print_temperature.value, shipped + 7);

    const int starts = folders.logText().count("slicing start");
    answerYes = true;
    messages.clear();
    ui().actionReset_Profile->trigger();
    EXPECT_EQ(messages, QStringList({tx("MainMsgM"), tx("MainMsgC")}));
    EXPECT_DOUBLE_EQ(window->m_SliceProfiles[0].print_temperature.value, shipped);
    EXPECT_EQ(folders.logText().count("slicing start"), starts + 1);
    EXPECT_TRUE(ui().layerViewer->isChecked());
}

// A mode switch answered Yes in the layer view slices again with the new mode's profiles; No
// slices nothing.
TEST_F(ProfileCommandsTest, ModeSwitchReslicesTheLayerView) {
    open("MK310", "advanced");
    loadCube();
    enterLayerView();
    const int starts = folders.logText().count("slicing start");

    answerYes = false;
    ui().actionEasy_Mode->trigger();
    EXPECT_EQ(window->m_Mode, "advanced");
    EXPECT_EQ(folders.logText().count("slicing start"), starts);

    answerYes = true;
    messages.clear();
    ui().actionEasy_Mode->trigger();
    EXPECT_EQ(window->m_Mode, "easy");
    EXPECT_EQ(messages.mid(0, 2), QStringList({tx("MainMsg_ModeChange_ToEasy"), tx("MainMsgE")}));
    EXPECT_EQ(folders.logText().count("slicing start"), starts + 1);
    EXPECT_TRUE(ui().layerViewer->isChecked());
}

TEST_F(ProfileCommandsTest, RefreshWithoutResliceShowsTheLastRunsNoticeAgain) {
    open("MK310", "advanced");
    loadCube();
    enterLayerView();
    const int starts = folders.logText().count("slicing start");
    window->m_Processor.thinRegionFound = true;
    window->m_HideSlicingNotice = false;
    messages.clear();
    window->refreshAfterProfileChange(false);
    EXPECT_EQ(messages, QStringList{tx("MainMsgT")});
    EXPECT_EQ(folders.logText().count("slicing start"), starts);
    // The notice's check box started ticked: later notices are suppressed.
    messages.clear();
    window->refreshAfterProfileChange(false);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ProfileCommandsTest, PrinterSettingsStartEndCodeAndCustomProfileMenus) {
    open("MK310", "advanced");
    ASSERT_EQ(window->m_CartridgeCount, 1);

    ui().actionMachine_Setting->trigger();
    auto* machine = shown<ProfileSettingMachineDlg>();
    ASSERT_NE(machine, nullptr);
    QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
    machine->grab().save(
        QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath("printer_settings_dialog.png"));
    auto* models = machine->findChild<QComboBox*>(QStringLiteral("comboBox_machineList"));
    ASSERT_NE(models, nullptr);
    models->setCurrentIndex(models->findText(QStringLiteral("MK320")));
    press(machine, "pushButton_ok");
    EXPECT_EQ(window->m_Model, "MK320");
    EXPECT_EQ(window->m_CartridgeCount, 2);
    EXPECT_EQ(window->m_SliceProfiles.size(), 2u);
    EXPECT_EQ(CartridgeStatus::getCartridgeCount(), 2);

    // The editor runs modally inside the menu command.
    bool modal = false;
    apptest::ModalAnswer answer([&modal](QWidget* widget) {
        auto* editor = qobject_cast<EditStartEndcodeDlg*>(widget);
        if (!editor) return;
        modal = true;
        auto* start = editor->findChild<QTextEdit*>(QStringLiteral("textEdit_startGcode"));
        start->setPlainText(start->toPlainText() + QStringLiteral("\n;EDITED START MARK"));
        editor->findChild<QPushButton*>(QStringLiteral("pushButton_ok"))->click();
    });
    ui().actionStartEnd_Gcode->trigger();
    EXPECT_TRUE(modal);
    EXPECT_TRUE(window->findChildren<EditStartEndcodeDlg*>().isEmpty());
    loadCube();
    ASSERT_TRUE(window->Slice());
    const QByteArray gcode = readAll(finalFile());
    const int mark = gcode.indexOf(";EDITED START MARK");
    EXPECT_GE(mark, 0);
    EXPECT_LT(mark, gcode.indexOf(";LAYER:0"));

    ui().actionCustom_Profile->trigger();
    auto* list = shown<CustomProfileList>();
    ASSERT_NE(list, nullptr);
    list->close();
}

TEST_F(ProfileCommandsTest, EditSupportViewSliderDeleteAllAndResetAll) {
    open("MK310", "advanced");
    // A 10 mm high T: a column under a wide slab whose arms overhang.
    load({{10, 0, 0, 20, 10, 5}, {0, 0, 5, 30, 10, 10}});
    window->m_CommonProfile.layer_height.value = 0.2;
    window->m_CommonProfile.support_placement.value = 2;
    for (SliceProfile& profile : window->m_SliceProfiles) {
        profile.layer_height.value = 0.2;
        profile.support_placement.value = 2;
    }

    ui().editViewer->click();
    ASSERT_TRUE(ui().editViewer->isChecked());
    EXPECT_EQ(ui().editSlider->minimum(), 0);
    EXPECT_EQ(ui().editSlider->maximum(), 50);
    EXPECT_EQ(ui().editSlider->value(), 25);
    EXPECT_EQ(window->m_Processor.supportEditLayer.editHeight, 5000);
    Viewer* view = ui().viewer;
    EXPECT_DOUBLE_EQ(view->editSupportDisplay.z, 5.0);
    EXPECT_FALSE(view->editSupportDisplay.supportLines.empty());

    screenshot(QStringLiteral("edit_support_view"));

    view->actionDeleteAllSupports->trigger();
    EXPECT_EQ(ui().editSlider->value(), 25);
    EXPECT_EQ(window->m_Processor.supportEditLayer.editHeight, 5000);
    EXPECT_TRUE(view->editSupportDisplay.built());
    EXPECT_TRUE(view->editSupportDisplay.supportLines.empty());

    // The cleared marks survive leaving and entering the view again.
    ui().normalViewer->click();
    ui().editViewer->click();
    EXPECT_TRUE(view->editSupportDisplay.supportLines.empty());

    ui().editSlider->setValue(10);
    view->actionResetAllSupports->trigger();
    EXPECT_EQ(ui().editSlider->value(), 10);
    EXPECT_EQ(window->m_Processor.supportEditLayer.editHeight, 2000);
    EXPECT_FALSE(view->editSupportDisplay.supportLines.empty());
    EXPECT_EQ(messages, QStringList());
}

}  // namespace

// Profile > Export on a full disk says that it failed and keeps the file that was there; an
// imported profile with values past the program's limits is taken with those values at the
// limits, and the user is told which settings changed.
TEST_F(ProfileCommandsTest, ExportOnAFullDiskAndAnImportPastTheLimits) {
    open("MK320", "advanced");
    const QString exported = folders.root() + QStringLiteral("/cartridge1.ini");
    for (const CommitFault fault : {CommitFault::Write, CommitFault::Flush}) {
        ASSERT_TRUE(testsupport::writeAll(exported, "earlier"));
        chosenFile = exported;
        messages.clear();
        setCommitFaultForTesting(fault);
        choose(ui().actionExport_Profile, 0);
        setCommitFaultForTesting(CommitFault::None);
        EXPECT_EQ(messages, QStringList{tx("MainMsg_Warning_ExportProfileFailed")});
        EXPECT_EQ(readAll(exported), QByteArray("earlier"));
    }

    messages.clear();
    choose(ui().actionExport_Profile, 0);
    ASSERT_EQ(messages, QStringList{tx("MainMsgO")});
    QByteArray text = readAll(exported);
    const int at = text.indexOf("\nprint_temperature: ") + 1;
    ASSERT_GT(at, 0);
    text.replace(at, text.indexOf('\r', at) - at, "print_temperature: 99999 0 100000");
    ASSERT_TRUE(testsupport::writeAll(exported, text));
    messages.clear();
    choose(ui().actionImport_Profile, 0);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(tx("MainMsg_Warning_ProfileValuesAdjusted")));
    EXPECT_EQ(messages[1], tx("MainMsgN"));
    const RangedDouble& temperature = window->m_SliceProfiles[0].print_temperature;
    // The message names the file, and the setting with the value in the file and the one used.
    EXPECT_TRUE(messages[0].endsWith(
        QLatin1Char('\n') + QDir::toNativeSeparators(exported) +
        QStringLiteral("\nNozzle Temperature [print_temperature]: 99999 \u2192 ") +
        QString::number(temperature.max)))
        << messages[0].toStdString();
    EXPECT_LE(temperature.max, 300);
    EXPECT_EQ(temperature.value, temperature.max);
    EXPECT_EQ(window->m_ConfigSettings[0].print_temperature, static_cast<int>(temperature.max));
}

// A shared profile whose values lie far outside what the printer allows is held to the
// program's own limits on import, and the G-code sliced with it carries no number a firmware
// could not run: nothing infinite or undefined, no zero feed rate, no temperature beyond the
// limits.
TEST_F(ProfileCommandsTest, AProfileImportedPastTheLimitsSlicesToRunnableGcode) {
    open("MK320", "advanced");
    const QString exported = folders.root() + QStringLiteral("/shared.ini");
    chosenFile = exported;
    choose(ui().actionExport_Profile, 0);
    QByteArray text = readAll(exported);
    const struct {
        const char* key;
        const char* value;
    } hostile[] = {
        {"filament_diameter(mm)", "0 0 0"},      {"printer_speed(mm/s)", "0 0 0"},
        {"print_temperature", "99999 0 100000"}, {"print_bed_temperature(C)", "nan 0 inf"},
        {"travel_speed(mm/s)", "-5 -10 0"},      {"filament_flow(%)", "inf 0 inf"},
    };
    for (const auto& h : hostile) {
        ASSERT_TRUE(testsupport::replaceInProfileLine(text, h.key, h.value,
                                                      testsupport::ProfileLinePart::ValueAndLimits))
            << h.key;
    }
    ASSERT_TRUE(testsupport::writeAll(exported, text));
    messages.clear();
    choose(ui().actionImport_Profile, 0);
    ASSERT_EQ(messages.size(), 2) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(messages[0].startsWith(tx("MainMsg_Warning_ProfileValuesAdjusted")));

    loadCube();
    ASSERT_TRUE(window->Slice());
    const QByteArray gcode = readAll(finalFile());
    ASSERT_FALSE(gcode.isEmpty());
    double nozzleMax = 0;
    for (const SliceProfile& profile : window->m_SliceProfiles)
        nozzleMax = std::max(nozzleMax, profile.print_temperature.max);
    const double bedMax = window->m_SliceProfiles[0].print_bed_temperature.max;
    const QRegularExpression temperature(QStringLiteral("^M(104|109|140|190)\\b.*\\bS(\\S+)"));
    const QRegularExpression zeroFeed(QStringLiteral("\\bF0*(\\.0*)?(\\s|$)"));
    const QRegularExpression notFinite(QStringLiteral("inf|nan"),
                                       QRegularExpression::CaseInsensitiveOption);
    int lineNumber = 0;
    for (const QByteArray& raw : gcode.split('\n')) {
        ++lineNumber;
        QString line = QString::fromLatin1(raw).trimmed();
        const int comment = line.indexOf(QLatin1Char(';'));
        if (comment >= 0) line.truncate(comment);
        if (line.isEmpty()) continue;
        EXPECT_FALSE(notFinite.match(line).hasMatch()) << lineNumber << ": " << line.toStdString();
        EXPECT_FALSE(zeroFeed.match(line).hasMatch()) << lineNumber << ": " << line.toStdString();
        const QRegularExpressionMatch m = temperature.match(line);
        if (!m.hasMatch()) continue;
        bool number = false;
        const double value = m.captured(2).toDouble(&number);
        EXPECT_TRUE(number) << lineNumber << ": " << line.toStdString();
        const bool bed =
            m.captured(1) == QLatin1String("140") || m.captured(1) == QLatin1String("190");
        EXPECT_LE(value, bed ? bedMax : nozzleMax) << lineNumber << ": " << line.toStdString();
    }
}

// A shared profile whose choices name no listed value and whose sink and overlap are ±1e308 is
// imported with those settings adjusted, and the message names them; the cube sliced with it
// has its infill and its top and bottom skins.
TEST_F(ProfileCommandsTest, AnImportWithChoicesOutsideTheirListsIsAdjustedAndNamed) {
    open("MK320", "advanced");
    const QString exported = folders.root() + QStringLiteral("/choices.ini");
    chosenFile = exported;
    choose(ui().actionExport_Profile, 0);
    QByteArray text = readAll(exported);
    const char* const keys[] = {"infill_pattern", "skin_type", "support_pattern", "object_sink",
                                "overlap_dual"};
    const char* const values[] = {"99999", "99999", "99999", "1e308", "-1e308"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(testsupport::replaceInProfileLine(text, keys[i], values[i],
                                                      testsupport::ProfileLinePart::ValueAndLimits))
            << keys[i];
    }
    ASSERT_TRUE(testsupport::writeAll(exported, text));
    messages.clear();
    choose(ui().actionImport_Profile, 0);
    ASSERT_EQ(messages.size(), 2) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(messages[0].startsWith(tx("MainMsg_Warning_ProfileValuesAdjusted")));
    for (const char* key : keys) EXPECT_TRUE(messages[0].contains(key)) << key;
    EXPECT_EQ(messages[1], tx("MainMsgN"));
    const SliceProfile& p = window->m_SliceProfiles[0];
    EXPECT_EQ(p.infill_pattern.value, 0);
    EXPECT_EQ(p.skin_type.value, 0);
    EXPECT_EQ(p.support_pattern.value, 0);
    // No dialog shows the sink or the overlap: outside their ranges they take the shipped values.
    EXPECT_EQ(p.object_sink.value, 0);
    EXPECT_EQ(p.overlap_dual.value, 0.15);

    loadCube();
    ASSERT_TRUE(window->Slice());
    const QByteArray gcode = readAll(finalFile());
    EXPECT_TRUE(gcode.contains(";TYPE:FILL"));
    EXPECT_TRUE(gcode.contains(";TYPE:SKIN"));
}

// A value that cannot be printed reaches the window's slice only from a file edited by hand (a
// shipped profile with its limits changed); the slice stops before the engine with a message
// that names the setting, the cartridge and the value, and leaves no file to save or print.
TEST_F(ProfileCommandsTest, AValueThatCannotBePrintedStopsTheSliceWithTheSettingNamed) {
    open("MK310", "advanced");
    loadCube();
    window->m_SliceProfiles[0].filament_diameter = RangedDouble{0, 3, 0};
    QImage box;
    // The fixture's hook goes first: a hook restores the one before it when it ends.
    hook.reset();
    hook = std::make_unique<commonDialog::ScopedModalHook>([&](commonDialog& dialog) {
        messages << dialog.messageText();
        dialog.resize(dialog.sizeHint());
        box = dialog.grab().toImage();
        dialog.clickOk();
    });
    messages.clear();
    EXPECT_FALSE(window->Slice());
    const QString expected =
        QCoreApplication::translate("ZELKfffProcessor", "MainMsg_SlicingSettingRefused")
            .arg(QStringLiteral("filament_diameter"), QStringLiteral("1"), QStringLiteral("0"));
    EXPECT_TRUE(messages.contains(expected)) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(expected.contains(QStringLiteral("filament_diameter")));
    EXPECT_FALSE(QFile::exists(finalFile()));
    QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
    EXPECT_TRUE(box.save(QStringLiteral(VELTA_APP_IMAGES_DIR "/slice_setting_refused.png")));
}

// A brim that cannot fit on the plate stops the slice once the engine has laid it out, before
// any G-code is written, with the message that names the setting, the cartridge and the value
// the user can correct.
TEST_F(ProfileCommandsTest, ABrimOffThePlateStopsTheSliceWithTheSettingNamed) {
    open("MK310", "advanced");
    loadCube();
    for (SliceProfile& p : window->m_SliceProfiles) {
        p.platform_adhesion.value = 2;
        p.brim_line_count.value = 999;
    }
    window->m_CommonProfile.platform_adhesion.value = 2;
    window->m_CommonProfile.brim_line_count.value = 999;
    QImage box;
    hook.reset();
    hook = std::make_unique<commonDialog::ScopedModalHook>([&](commonDialog& dialog) {
        messages << dialog.messageText();
        dialog.resize(dialog.sizeHint());
        box = dialog.grab().toImage();
        dialog.clickOk();
    });
    messages.clear();
    EXPECT_FALSE(window->Slice());
    const QString expected =
        QCoreApplication::translate("ZELKfffProcessor", "MainMsg_SlicingSettingRefused")
            .arg(QStringLiteral("brim_line_count"), QStringLiteral("1"), QStringLiteral("999"));
    EXPECT_EQ(messages, QStringList{expected});
    EXPECT_FALSE(QFile::exists(finalFile()));
    QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
    EXPECT_TRUE(box.save(QStringLiteral(VELTA_APP_IMAGES_DIR "/slice_brim_refused.png")));
}
