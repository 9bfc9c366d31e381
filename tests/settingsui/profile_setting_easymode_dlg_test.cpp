// The easy-mode dialog on the real form over copies of the shipped printer models: what it
// shows at opening, the support and wipe-tower reactions, and what Apply, OK and Cancel leave
// in the host's profiles.

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>

#include "tests/settingsui/cube_slicing.h"
#include "tests/settingsui/easy_mode_dialog_fixture.h"

namespace {

using EasyModeDialogTest = SmallDialogTest;

// The easy preset of a quality and material in the copied model folder.
SliceProfile preset(const QString& quality, const QString& material) {
    SliceProfile p;
    EXPECT_TRUE(p.load(ProfileSettingEasymodeDlg::presetPath(quality, material), false));
    return p;
}

TEST_F(EasyModeDialogTest, FineFlexibleReadsTheFlexPreset) {
    editLine("MK320", "machine_setting_value.ini", "available_materials",
             "available_materials PLA_ABS_PVA_FLEXIBLE");
    // A distinct copy, so that only the fine FLEX file can have given the profile.
    ASSERT_TRUE(QFile::copy(modelFile("MK320", "profile_setting_easy_normal_FLEX.ini"),
                            modelFile("MK320", "profile_setting_easy_fine_FLEX.ini")));
    QFile::setPermissions(modelFile("MK320", "profile_setting_easy_fine_FLEX.ini"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    editLine("MK320", "profile_setting_easy_fine_FLEX.ini", "profile_name",
             "profile_name: FLEX Fine Copy");
    openEasy();

    QTest::mouseClick(find<QRadioButton>("radioButton_fine_mode"), Qt::LeftButton);
    choose("comboBox_material_cartridge_1", "FLEXIBLE");
    press("buttonOk");

    EXPECT_EQ(profiles[0].profile_name, "FLEX Fine Copy");
    EXPECT_EQ(profiles[0].filament_material, "FLEXIBLE");
    EXPECT_EQ(host->easyQuality, "fine");
    EXPECT_EQ(host->settings.value("EasyProp"), "fine");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    QTest::qWait(0);
    EXPECT_TRUE(shown.isNull());
}

TEST_F(EasyModeDialogTest, Picture) {
    openEasy();
    savePicture(QStringLiteral("easy_mode_dialog.png"));
    EXPECT_EQ(find<QLabel>("label_3")->text(), "Easy Mode");
}

TEST_F(EasyModeDialogTest, OneCartridgePrinter) {
    loadModel("MK310");
    // A second record beyond the machine's cartridges must stay as it is.
    SliceProfile extra = profiles[0];
    extra.profile_name = QStringLiteral("untouched");
    profiles.push_back(extra);
    showDialog<ProfileSettingEasymodeDlg>();

    EXPECT_EQ(combo("comboBox_material_cartridge_2")->count(), 0);
    EXPECT_FALSE(combo("comboBox_material_cartridge_2")->isEnabled());
    EXPECT_EQ(combo("comboBox_material_cartridge_1")->count(), 2);  // PLA, ABS
    for (const char* name : {"comboBox_raft_cartridge_index", "comboBox_support_cartridge_index"}) {
        EXPECT_FALSE(combo(name)->isEnabled()) << name;
        EXPECT_EQ(combo(name)->currentText(), "Cartridge(1)") << name;
    }
    EXPECT_FALSE(check("checkBox_wipetower_enable")->isChecked());
    EXPECT_FALSE(check("checkBox_wipetower_enable")->isEnabled());
    EXPECT_FALSE(combo("comboBox_wipetower_outer_cartridge_index")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("buttonApply")->isEnabled());

    QTest::mouseClick(find<QRadioButton>("radioButton_fast_mode"), Qt::LeftButton);
    ASSERT_TRUE(find<QPushButton>("buttonApply")->isEnabled());
    press("buttonApply");

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(profiles[0].profile_name, "PLA Fast");
    EXPECT_EQ(profiles[1].profile_name, "untouched");
    EXPECT_FALSE(common.wipe_tower_enabled);
    EXPECT_DOUBLE_EQ(common.layer_height.value, preset("fast", "PLA").layer_height.value);
    EXPECT_EQ(host->refreshes, std::vector<bool>{true});
    EXPECT_FALSE(find<QPushButton>("buttonApply")->isEnabled());
}

// A preset that cannot be read leaves its cartridge's profile as it was; the rest goes on.
TEST_F(EasyModeDialogTest, MissingPresetKeepsThatProfileAndAppliesTheRest) {
    loadModel("MK320");
    profiles[1].print_temperature.value = 199;
    profiles[1].profile_name = QStringLiteral("before");
    common.layer_height.value = 0.33;
    showDialog<ProfileSettingEasymodeDlg>();
    ASSERT_TRUE(QFile::remove(modelFile("MK320", "profile_setting_easy_normal_ABS.ini")));

    choose("comboBox_material_cartridge_2", "ABS");
    press("buttonApply");

    EXPECT_EQ(messages, QStringList{"msg_profileFailed"});
    EXPECT_EQ(profiles[1].profile_name, "before");
    EXPECT_DOUBLE_EQ(profiles[1].print_temperature.value, 199);
    EXPECT_EQ(profiles[0].profile_name, "PLA Normal");
    EXPECT_DOUBLE_EQ(common.layer_height.value, 0.2);
    EXPECT_EQ(host->settings.value("EasyProp"), "normal");
    EXPECT_EQ(host->refreshes, std::vector<bool>{true});
    EXPECT_FALSE(shown.isNull());
}

TEST_F(EasyModeDialogTest, WipeTowerCartridgesAlwaysDiffer) {
    loadModel("MK320");
    common.wipe_tower_enabled = true;
    common.wipetower_outer_cartridge_index.value = 1;
    common.wipetower_inner_cartridge_index.value = 1;  // not shown
    showDialog<ProfileSettingEasymodeDlg>();
    QComboBox* outer = combo("comboBox_wipetower_outer_cartridge_index");
    QComboBox* inner = combo("comboBox_wipetower_inner_cartridge_index");
    EXPECT_TRUE(check("checkBox_wipetower_enable")->isChecked());
    EXPECT_TRUE(outer->isEnabled());
    EXPECT_EQ(outer->currentText(), "Cartridge(2)");
    EXPECT_EQ(inner->currentText(), "Cartridge(1)");

    inner->setCurrentIndex(1);
    EXPECT_EQ(outer->currentText(), "Cartridge(1)");
    outer->setCurrentIndex(1);
    EXPECT_EQ(inner->currentText(), "Cartridge(1)");

    toggle("checkBox_wipetower_enable");
    EXPECT_FALSE(outer->isEnabled());
    EXPECT_FALSE(inner->isEnabled());
    press("buttonOk");
    EXPECT_FALSE(common.wipe_tower_enabled);
    EXPECT_EQ(common.wipetower_outer_cartridge_index.value, 1);
    EXPECT_EQ(common.wipetower_inner_cartridge_index.value, 0);
}

// Cartridge 1's material sets placement, pattern and tower from its preset only while
// cartridge 1 prints the support; a change of the support cartridge takes the pattern and
// tower of that cartridge's material.
TEST_F(EasyModeDialogTest, MaterialOfTheSupportCartridgeSetsTheSupportDefaults) {
    editLine("MK320", "profile_setting_easy_normal_ABS.ini", "support_placement",
             "support_placement(0=None,1=Touching_buildplate,2=Everywhere): 1");
    editLine("MK320", "profile_setting_easy_normal_ABS.ini", "support_pattern",
             "support_pattern(0=Grid,1=Line,2=Zigzag): 1");
    for (int supportCartridge : {0, 1}) {
        SCOPED_TRACE(supportCartridge);
        loadModel("MK320");
        common.support_placement.value = 2;
        common.support_pattern.value = 2;
        common.support_cartridge_index.value = supportCartridge;
        common.wipe_tower_enabled = false;
        showDialog<ProfileSettingEasymodeDlg>();
        ASSERT_EQ(combo("comboBox_support")->currentIndex(), 2);

        choose("comboBox_material_cartridge_1", "ABS");
        const bool moves = supportCartridge == 0;
        EXPECT_EQ(combo("comboBox_support")->currentIndex(), moves ? 1 : 2);
        EXPECT_EQ(combo("comboBox_support_type")->currentIndex(), moves ? 1 : 2);
        EXPECT_EQ(check("checkBox_wipetower_enable")->isChecked(), moves);

        // Choosing cartridge 1 for the support takes its pattern and tower, not its placement.
        if (!moves) {
            combo("comboBox_support_cartridge_index")->setCurrentIndex(0);
            EXPECT_EQ(combo("comboBox_support")->currentIndex(), 2);
            EXPECT_EQ(combo("comboBox_support_type")->currentIndex(), 1);
            EXPECT_TRUE(check("checkBox_wipetower_enable")->isChecked());
        }
        delete shown.data();
    }
}

// A preset read for the support cartridge is told at once when it is damaged, before any
// Apply: cartridge 2 on ABS, whose normal preset is emptied, and the support moved to cartridge
// 2 name the file with what is wrong with it, and no run slices past it.
TEST_F(EasyModeDialogTest, ADamagedPresetOfTheSupportCartridgeIsToldAtOnce) {
    loadModel("MK320");
    const QString abs = modelFile("MK320", "profile_setting_easy_normal_ABS.ini");
    ASSERT_TRUE(testsupport::writeAll(abs, QByteArray()));
    common.support_cartridge_index.value = 0;
    showDialog<ProfileSettingEasymodeDlg>();
    choose("comboBox_material_cartridge_2", "ABS");
    ASSERT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    combo("comboBox_support_cartridge_index")->setCurrentIndex(1);
    EXPECT_EQ(messages, QStringList{AdjustedSettingsNotice::tr("msgProfileFilesReplaced")});
    EXPECT_EQ(noticeLists, QStringList{AdjustedSettingsNotice::listText({replacedFile(
                               abs, FileReplacement::BuiltInProfile, FileDamage::Empty)})});
    EXPECT_EQ(damagedPrinterFile(currentMachineProfile), QDir::cleanPath(abs));
}

TEST_F(EasyModeDialogTest, CancelLeavesProfilesAndQuality) {
    loadModel("MK320");
    const std::vector<SliceProfile> before = profiles;
    const SliceProfileForCommon commonBefore = common;
    showDialog<ProfileSettingEasymodeDlg>();
    QTest::mouseClick(find<QRadioButton>("radioButton_fine_mode"), Qt::LeftButton);
    choose("comboBox_material_cartridge_1", "ABS");
    press("buttonCancel");
    QTest::qWait(0);

    EXPECT_TRUE(shown.isNull());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(profiles[i].profile_name, before[i].profile_name);
        EXPECT_EQ(profiles[i].filament_material, before[i].filament_material);
    }
    EXPECT_DOUBLE_EQ(common.layer_height.value, commonBefore.layer_height.value);
    EXPECT_EQ(common.support_placement.value, commonBefore.support_placement.value);
    EXPECT_EQ(host->easyQuality, "normal");
    EXPECT_FALSE(host->settings.contains("EasyProp"));
    EXPECT_TRUE(host->refreshes.empty());
}

// The stored quality is checked at opening; OK without a change still reloads every preset
// and refreshes without slicing again.
TEST_F(EasyModeDialogTest, OpensAtTheStoredQualityAndOkWithoutChange) {
    loadModel("MK320");
    makeHost().easyQuality = QStringLiteral("silent");
    showDialog<ProfileSettingEasymodeDlg>();
    EXPECT_TRUE(find<QRadioButton>("radioButton_silent_mode")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("radioButton_normal_mode")->isChecked());
    EXPECT_FALSE(find<QWidget>("groupBox_infill")->isVisible());
    press("buttonOk");
    EXPECT_EQ(profiles[0].profile_name, "PLA Silent");
    EXPECT_EQ(profiles[1].profile_name, "PLA Silent");
    EXPECT_EQ(host->refreshes, std::vector<bool>{false});
    EXPECT_EQ(host->settings.value("EasyProp"), "silent");
}

// Return or keypad Enter on a control confirms as OK does: the presets of the chosen quality
// and materials are loaded and the dialog closes. A preset that cannot be read warns once,
// as OK does, and the other cartridge still takes its preset.
TEST_F(EasyModeDialogTest, EnterConfirmsAsOk) {
    ASSERT_TRUE(QFile::remove(modelFile("MK320", "profile_setting_easy_fine_PVA.ini")));
    const struct {
        const char* material;
        QStringList messages;
        const char* secondName;
    } cases[] = {
        {"ABS", {}, "ABS Fine"},
        {"PVA", {"msg_profileFailed"}, "before"},
    };
    for (const auto& c : cases) {
        for (const auto& key : {std::make_pair(Qt::Key_Return, Qt::NoModifier),
                                std::make_pair(Qt::Key_Enter, Qt::KeypadModifier)}) {
            for (const char* field : {"comboBox_material_cartridge_2", "radioButton_fine_mode"}) {
                SCOPED_TRACE(std::string(c.material) + " " + field +
                             (key.first == Qt::Key_Enter ? " keypad" : ""));
                host.reset();
                loadModel("MK320");
                profiles[1].profile_name = QStringLiteral("before");
                showDialog<ProfileSettingEasymodeDlg>();
                QTest::mouseClick(find<QRadioButton>("radioButton_fine_mode"), Qt::LeftButton);
                choose("comboBox_material_cartridge_2", QString::fromLatin1(c.material));
                auto* target = find<QWidget>(field);
                target->setFocus();
                ASSERT_TRUE(target->hasFocus());
                messages.clear();
                QTest::keyClick(target, key.first, key.second);

                EXPECT_EQ(messages, c.messages);
                EXPECT_EQ(profiles[0].profile_name, "PLA Fine");
                EXPECT_EQ(profiles[1].profile_name, c.secondName);
                EXPECT_EQ(host->settings.value("EasyProp"), "fine");
                EXPECT_EQ(host->refreshes, std::vector<bool>{true});
                QTest::qWait(0);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_TRUE(shown.isNull());
                if (shown) delete shown.data();
            }
        }
    }
}

TEST_F(EasyModeDialogTest, ReplicationAndColourByLayerRestrictTheCartridges) {
    loadModel("MK320");
    makeHost().replicationPrint = true;
    common.adhesion_cartridge_index.value = 1;
    common.support_cartridge_index.value = 1;
    showDialog<ProfileSettingEasymodeDlg>();
    EXPECT_FALSE(combo("comboBox_material_cartridge_2")->isVisible());
    EXPECT_EQ(combo("comboBox_raft_cartridge_index")->currentIndex(), 0);
    EXPECT_EQ(combo("comboBox_support_cartridge_index")->currentIndex(), 0);
    EXPECT_FALSE(combo("comboBox_support_cartridge_index")->isEnabled());
    EXPECT_FALSE(check("checkBox_wipetower_enable")->isChecked());
    EXPECT_FALSE(check("checkBox_wipetower_enable")->isEnabled());
    // The hidden second material is still applied.
    choose("comboBox_material_cartridge_2", "ABS");
    press("buttonOk");
    EXPECT_EQ(profiles[1].profile_name, "ABS Normal");
    EXPECT_EQ(common.support_cartridge_index.value, 0);

    host->replicationPrint = false;
    host->coloredLayer = true;
    showDialog<ProfileSettingEasymodeDlg>();
    EXPECT_FALSE(combo("comboBox_support_cartridge_index")->isVisible());
    EXPECT_TRUE(combo("comboBox_raft_cartridge_index")->isEnabled());
    EXPECT_FALSE(check("checkBox_wipetower_enable")->isChecked());
    EXPECT_FALSE(check("checkBox_wipetower_enable")->isEnabled());
}

// The adhesion cartridge is the raft's: the chooser under bed adhesion is offered for a raft
// only, as on the advanced page. Hidden, it keeps the stored choice through OK.
TEST_F(EasyModeDialogTest, AdhesionCartridgeIsOfferedForARaftOnly) {
    for (const int adhesion : {0, 1, 2, 3}) {
        SCOPED_TRACE(adhesion);
        loadModel("MK320");
        common.platform_adhesion.value = adhesion;
        common.adhesion_cartridge_index.value = 1;
        showDialog<ProfileSettingEasymodeDlg>();
        const bool raft = adhesion == 3;
        EXPECT_EQ(combo("comboBox_raft_cartridge_index")->isVisible(), raft);
        EXPECT_EQ(find<QLabel>("label_raft_cartridge_index")->isVisible(), raft);
        EXPECT_EQ(find<QGroupBox>("groupBox_bedAdhesion")->isVisible(), raft);
        EXPECT_EQ(combo("comboBox_raft_cartridge_index")->currentIndex(), 1);
        if (adhesion >= 2)
            savePicture(QStringLiteral("easy_mode_dialog_adhesion_%1.png").arg(adhesion));
        press("buttonOk");
        EXPECT_EQ(common.adhesion_cartridge_index.value, 1);
        QTest::qWait(0);
    }
}

// From the dialog to the printer: the fine preset slices the cube into more layers.
TEST_F(EasyModeDialogTest, FineSlicesMoreLayersThanNormal) {
    loadModel("MK320");
    int layers[2] = {0, 0};
    const char* qualities[] = {"radioButton_normal_mode", "radioButton_fine_mode"};
    for (int i = 0; i < 2; ++i) {
        showDialog<ProfileSettingEasymodeDlg>();
        QTest::mouseClick(find<QRadioButton>(qualities[i]), Qt::LeftButton);
        press("buttonOk");
        const QByteArray file = sliceCube(profiles, common, configs);
        ASSERT_FALSE(file.isEmpty());
        layers[i] = file.count(";LAYER:");
        QTest::qWait(0);
    }
    EXPECT_GT(layers[0], 50);
    EXPECT_GT(layers[1], layers[0] * 3 / 2);
}

}  // namespace
