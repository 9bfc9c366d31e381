#include "profiles/profile_manager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/committed_file.h"
#include "platform/numeric_locale.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_list_file.h"
#include "profiles/setting_ranges.h"
#include "tests/common/test_support.h"
#include "tests/profiles/profile_folders_fixture.h"

namespace {

using testsupport::readAll;

class ProfileManagerTest : public ProfileFoldersTest {
protected:
    void SetUp() override {
        ProfileFoldersTest::SetUp();
        savedMachine_ = currentMachineProfile;
        setMachineProfileDefaults(currentMachineProfile);
    }
    void TearDown() override {
        currentMachineProfile = savedMachine_;
        ProfileFoldersTest::TearDown();
    }

    // Copies a shipped printer-model folder into the test's model folder.
    void useShippedFolder(const QString& model) {
        const QDir shipped(QStringLiteral(VELTA_SOURCE_DIR "/profile/") + model);
        const QStringList files = shipped.entryList(QDir::Files);
        ASSERT_FALSE(files.isEmpty());
        for (const QString& name : files)
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), modelFile(name)));
    }

    // A profile with the given material and name, its other settings at the defaults.
    static SliceProfile named(const QString& material, const QString& name) {
        SliceProfile p;
        p.setDefaults();
        p.filament_material = material;
        p.profile_name = name;
        return p;
    }

    void useCartridges(int count) {
        currentMachineProfile.extruder_count.value = count;
        profiles_.resize(static_cast<size_t>(count));
        configs_.resize(static_cast<size_t>(count));
    }

    ProfileManager manager() { return ProfileManager(&profiles_, &common_, &configs_); }

    MachineProfile savedMachine_;
    std::vector<SliceProfile> profiles_;
    SliceProfileForCommon common_;
    std::vector<ConfigSettings> configs_;
};

TEST_F(ProfileManagerTest, OlderRecentProfileIsReplacedByTheShippedPla) {
    useShippedFolder(QStringLiteral("MK320"));
    SliceProfile old = named(QStringLiteral("ABS"), QStringLiteral("Old one"));
    ASSERT_TRUE(old.save(tempFile(QStringLiteral("old.ini"))));
    QByteArray text = readAll(tempFile(QStringLiteral("old.ini")));
    text.replace("profile_version: 1.8", "profile_version: 1.7");
    writeRecentFile(recentProfileFileName(1), text);
    SliceProfile mine = named(QStringLiteral("PVA"), QStringLiteral("Mine"));
    ASSERT_TRUE(mine.save(recentFile(recentProfileFileName(2))));

    bool ok = false;
    const std::string out =
        capturedStdout([&] { ok = manager().loadAllProfiles(QStringLiteral("advanced"), true); });
    EXPECT_TRUE(ok);
    EXPECT_NE(out.find("[Warning] Missmatch profile version - old profile version [ 1.7 ]"),
              std::string::npos);
    ASSERT_EQ(profiles_.size(), 2u);
    ASSERT_EQ(configs_.size(), 2u);
    EXPECT_EQ(profiles_[0].profile_name, QStringLiteral("PLA Standard"));
    EXPECT_EQ(profiles_[1].profile_name, QStringLiteral("Mine"));
    EXPECT_TRUE(profiles_[1].isCustom);
    EXPECT_EQ(configs_[1].material, "PVA");
    // No recent common file: rebuilt from cartridge 0's adhesion and support choices.
    EXPECT_EQ(common_.platform_adhesion.value, profiles_[0].platform_adhesion.value);
    EXPECT_EQ(configs_[0].print_temperature, 210);

    // A recent common file is read instead of rebuilding.
    SliceProfileForCommon saved;
    saved.platform_adhesion.value = 0;
    ASSERT_TRUE(saved.save(recentFile(recentCommonProfileFileName)));
    capturedStdout([&] { EXPECT_TRUE(manager().loadAdvancedProfiles()); });
    EXPECT_EQ(common_.platform_adhesion.value, 0);
    EXPECT_EQ(configs_[0].skirtLineCount, 0);

    // Without the shipped PLA profile, which every other material falls back to, the cartridge
    // without a recent file holds the built-in values: the file is told missing, and no run
    // slices until it is back.
    const QString pla = modelFile(QStringLiteral("profile_setting_value_PLA.ini"));
    QFile::remove(recentFile(recentProfileFileName(1)));
    QFile::remove(pla);
    ProfileManager withoutPla = manager();
    capturedStdout([&] { EXPECT_TRUE(withoutPla.loadAdvancedProfiles()); });
    EXPECT_TRUE(withoutPla.adjustments().contains(
        replacedFile(pla, FileReplacement::BuiltInProfile, FileDamage::Missing)))
        << adjustedEntries(withoutPla.adjustments()).join('|').toStdString();
    EXPECT_EQ(damagedPrinterFile(currentMachineProfile), QDir::cleanPath(pla));
}

TEST_F(ProfileManagerTest, MachineFileAndCartridgeCount) {
    capturedStdout([&] {
        EXPECT_FALSE(
            manager().loadAllProfiles(QStringLiteral("advanced"), true));  // no machine file
    });
    EXPECT_TRUE(profiles_.empty());
    EXPECT_FALSE(ProfileManager().loadAdvancedProfiles());  // no records to work on

    // A count no printer has is held to the printers' range on reading, and named with the
    // file among the adjustments the window tells.
    writeModelFile(QStringLiteral("machine_setting_value.ini"), "extruder_count -2\n");
    ProfileManager loader = manager();
    capturedStdout([&] { loader.loadAllProfiles(QStringLiteral("advanced"), true); });
    EXPECT_EQ(currentMachineProfile.extruder_count.value, 1);
    EXPECT_EQ(profiles_.size(), 1u);
    // Among them, every other key, which the file lacks.
    const int count = adjustedNames(loader.adjustments()).indexOf("extruder_count");
    ASSERT_GE(count, 0);
    EXPECT_EQ(adjustedEntries(loader.adjustments()).value(count),
              QStringLiteral("extruder_count: -2 -> 1"));
    EXPECT_EQ(QFileInfo(loader.adjustments()[count].file).absoluteFilePath(),
              QFileInfo(modelFile(QStringLiteral("machine_setting_value.ini"))).absoluteFilePath());
}

TEST_F(ProfileManagerTest, WipeTowerGroupFollowsTheHighestRankedMaterial) {
    useCartridges(2);
    profiles_[0] = named(QStringLiteral("PLA"), QStringLiteral("a"));
    profiles_[1] = named(QStringLiteral("PVA"), QStringLiteral("b"));
    profiles_[1].wipe_tower_outer_size = RangedDouble{6, 50, 12};
    profiles_[1].wipetower_inner_cartridge_index.value = 1;
    profiles_[1].layer0_thickness.value = 0.35;
    profiles_[1].raft_airgap_all.value = 0.1;
    profiles_[1].layer_height.value = 0.3;  // profile 0's layer height wins
    ProfileManager::rebuildCommonProfile(profiles_, common_, -1, -1, -1, -1, {});
    EXPECT_DOUBLE_EQ(common_.wipe_tower_outer_size.value, 12);
    EXPECT_DOUBLE_EQ(common_.wipe_tower_outer_size.max, 50);
    EXPECT_EQ(common_.wipetower_inner_cartridge_index.value, 1);
    EXPECT_DOUBLE_EQ(common_.layer0_thickness.value, 0.35);
    EXPECT_DOUBLE_EQ(common_.raft_airgap_all.value, 0.1);
    EXPECT_DOUBLE_EQ(common_.layer_height.value, 0.4);

    const struct {
        const char* a;
        const char* b;
        QVector<int> used;
        int tower;
    } cases[] = {
        {"PLA", "PVA", {}, 1},  {"ABS", "PETG", {}, 0}, {"ETC", "NYLON", {}, 0},
        {"PVA", "PLA", {1}, 1}, {"PVA", "ETC", {1}, 0},  // cartridge 0 even when not in the list
        {"PLA", "PVA", {0}, 0},
    };
    for (const auto& c : cases) {
        profiles_[0].filament_material = QString::fromLatin1(c.a);
        profiles_[1].filament_material = QString::fromLatin1(c.b);
        EXPECT_EQ(ProfileManager::wipeTowerCartridge(
                      profiles_, c.used.isEmpty() ? QVector<int>{0, 1} : c.used),
                  c.tower)
            << c.a << " " << c.b;
    }
}

TEST_F(ProfileManagerTest, AdhesionRules) {
    useCartridges(2);
    profiles_[0] = named(QStringLiteral("PLA"), QStringLiteral("a"));
    profiles_[1] = named(QStringLiteral("ABS"), QStringLiteral("b"));
    profiles_[0].print_bed_temperature = RangedDouble{0, 80, 60};
    profiles_[1].print_bed_temperature = RangedDouble{0, 110, 90};
    profiles_[1].layer0_width_factor.value = 140;
    profiles_[1].raft_margin.value = 7;
    profiles_[0].brim_line_count.value = 12;
    profiles_[1].brim_line_count.value = 30;

    struct Case {
        bool heatedBed;
        int type;
        bool custom;
        double bed, width;
        bool tempControl;
    };
    const Case cases[] = {
        {true, 2, false, 90, 100, true},   // the hottest bed of all cartridges
        {true, 3, false, 90, 100, true},   // raft: the adhesion cartridge's own bed
        {false, 2, false, 0, 120, false},  // no heated bed: 0 and no temperature control
        {true, 1, false, 90, 200, true},  {true, 0, true, 90, 140, true},  // custom: kept
    };
    for (const Case& c : cases) {
        currentMachineProfile.has_heated_bed = c.heatedBed;
        profiles_[0].isCustom = c.custom;
        ProfileManager::rebuildCommonProfile(profiles_, common_, c.type, 1, -1, -1, {});
        EXPECT_EQ(common_.platform_adhesion.value, c.type);
        EXPECT_EQ(common_.adhesion_cartridge_index.value, 1);
        EXPECT_DOUBLE_EQ(common_.print_bed_temperature.value, c.bed) << c.type;
        EXPECT_DOUBLE_EQ(common_.layer0_width_factor.value, c.width) << c.type;
        EXPECT_EQ(common_.raft_temperature_control, c.tempControl) << c.type;
        EXPECT_DOUBLE_EQ(common_.raft_margin.value, 7);
        EXPECT_EQ(common_.brim_line_count.value, 12);  // always from cartridge 0
    }
    currentMachineProfile.has_heated_bed = true;
    profiles_[0].print_bed_temperature = RangedDouble{0, 80, 0};
    profiles_[1].print_bed_temperature = RangedDouble{0, 110, -5};
    ProfileManager::gatherAdhesionSettings(profiles_, common_, 2, 0);
    EXPECT_DOUBLE_EQ(common_.print_bed_temperature.value, 0);
    EXPECT_DOUBLE_EQ(common_.print_bed_temperature.max, 0);
}

TEST_F(ProfileManagerTest, CartridgeIndicesFromFilesStayInsideTheList) {
    useCartridges(2);
    profiles_[0] = named(QStringLiteral("PLA"), QStringLiteral("a"));
    profiles_[1] = named(QStringLiteral("PLA"), QStringLiteral("b"));
    profiles_[0].support_xy_distance.value = 0.9;
    profiles_[0].raft_margin.value = 6;
    ProfileManager::rebuildCommonProfile(profiles_, common_, -1, 5, 1, 9, {});
    EXPECT_EQ(common_.adhesion_cartridge_index.value, 0);
    EXPECT_EQ(common_.support_cartridge_index.value, 0);
    EXPECT_EQ(common_.support_placement.value, 1);
    EXPECT_DOUBLE_EQ(common_.support_xy_distance.value, 0.9);
    EXPECT_DOUBLE_EQ(common_.raft_margin.value, 6);
}

TEST_F(ProfileManagerTest, ExportWritesStraightToTheChosenFiles) {
    useCartridges(3);
    for (int i = 0; i < 3; ++i) {
        profiles_[static_cast<size_t>(i)] =
            named(QStringLiteral("PLA"), QStringLiteral("Cartridge %1").arg(i + 1));
        profiles_[static_cast<size_t>(i)].layer_height.value = 0.1 * (i + 1);
    }
    common_.layer_height.value = 0.25;
    const QString chosen = tempFile(QStringLiteral("out/my.set.ini"));
    QDir().mkpath(tempFile(QStringLiteral("out")));

    EXPECT_TRUE(manager().exportProfile(chosen, 3));
    for (int i = 1; i <= 3; ++i) {
        SliceProfile back;
        const QString file = tempFile(QStringLiteral("out/my.set_%1.ini").arg(i));
        capturedStdout([&] { EXPECT_TRUE(back.load(file, true)) << file.toStdString(); });
        EXPECT_EQ(back.profile_name, QStringLiteral("Cartridge %1").arg(i));
        EXPECT_DOUBLE_EQ(back.layer_height.value, 0.1 * i);  // without the common values
    }
    EXPECT_FALSE(QFile::exists(chosen));
    EXPECT_TRUE(QDir(appGlobals.modelProfileFolder)
                    .entryList(QDir::Files)
                    .isEmpty());  // no temporary files

    EXPECT_TRUE(manager().exportProfile(chosen, 1));
    SliceProfile back;
    capturedStdout([&] { back.load(chosen, false); });
    EXPECT_EQ(back.profile_name, QStringLiteral("Cartridge 2"));
    EXPECT_DOUBLE_EQ(back.layer_height.value, 0.2);

    // The only cartridge of a one-cartridge printer takes the common values with it.
    useCartridges(1);
    EXPECT_TRUE(manager().exportProfile(chosen, 0));
    capturedStdout([&] { back.load(chosen, false); });
    EXPECT_DOUBLE_EQ(back.layer_height.value, 0.25);
    EXPECT_DOUBLE_EQ(profiles_[0].layer_height.value, 0.1);
}

TEST_F(ProfileManagerTest, FailedExportReturnsFalse) {
    useCartridges(3);
    for (SliceProfile& p : profiles_) p = named(QStringLiteral("PLA"), QStringLiteral("x"));
    const QString nowhere = tempFile(QStringLiteral("missing/p.ini"));
    capturedStdout([&] {
        EXPECT_FALSE(manager().exportProfile(nowhere, 3));
        EXPECT_FALSE(manager().exportProfile(nowhere, 0));
        EXPECT_FALSE(manager().exportProfile(tempFile(QStringLiteral("p.ini")), 4));
        useCartridges(1);
        EXPECT_FALSE(manager().exportProfile(nowhere, 0));
    });
    EXPECT_FALSE(ProfileManager().exportProfile(tempFile(QStringLiteral("p.ini")), 0));
}

TEST_F(ProfileManagerTest, Import) {
    useShippedFolder(QStringLiteral("MK320"));  // the limits every import is held to
    useCartridges(2);
    profiles_[0] = named(QStringLiteral("PLA"), QStringLiteral("a"));
    profiles_[1] = named(QStringLiteral("ABS"), QStringLiteral("b"));
    common_.support_cartridge_index.value = 1;
    common_.adhesion_cartridge_index.value = 1;
    SliceProfile incoming = named(QStringLiteral("PETG"), QStringLiteral("Incoming"));
    incoming.print_temperature.value = 238;
    incoming.adhesion_cartridge_index.value = 0;
    const QString path = tempFile(QStringLiteral("incoming.ini"));
    ASSERT_TRUE(incoming.save(path));

    currentMachineProfile.material_selection_enabled = false;
    capturedStdout([&] { EXPECT_FALSE(manager().importProfile(path, 1)); });
    EXPECT_EQ(profiles_[1].profile_name, QStringLiteral("b"));

    currentMachineProfile.material_selection_enabled = true;
    capturedStdout([&] {
        EXPECT_FALSE(manager().importProfile(tempFile(QStringLiteral("absent.ini")), 1));
        EXPECT_TRUE(manager().importProfile(path, 1));
    });
    EXPECT_EQ(profiles_[1].profile_name, QStringLiteral("Incoming"));
    EXPECT_EQ(configs_[1].print_temperature, 238);
    EXPECT_EQ(common_.support_cartridge_index.value, 1);  // put back after the rebuild
    EXPECT_EQ(common_.adhesion_cartridge_index.value, 1);
    EXPECT_FALSE(manager().importProfile(path, 2));

    // A readable file without the version line is no profile: a model file, or a profile's
    // lines with the version line removed, change nothing.
    const QString stl = tempFile(QStringLiteral("cube.stl"));
    QFile stlFile(stl);
    ASSERT_TRUE(stlFile.open(QIODevice::WriteOnly));
    stlFile.write("solid cube\nendsolid cube\n");
    stlFile.close();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QByteArray lines = saved.readAll();
    saved.close();
    lines.remove(0, lines.indexOf('\n') + 1);
    ASSERT_FALSE(lines.contains("profile_version"));
    const QString versionless = tempFile(QStringLiteral("versionless.ini"));
    QFile versionlessFile(versionless);
    ASSERT_TRUE(versionlessFile.open(QIODevice::WriteOnly));
    versionlessFile.write(lines);
    versionlessFile.close();
    const ConfigSettings before = configs_[0];
    capturedStdout([&] {
        EXPECT_FALSE(manager().importProfile(stl, 0));
        EXPECT_FALSE(manager().importProfile(versionless, 0));
    });
    EXPECT_EQ(profiles_[0].profile_name, QStringLiteral("a"));
    EXPECT_EQ(configs_[0].print_temperature, before.print_temperature);
}

TEST_F(ProfileManagerTest, EasyModeLoadsThePresetOfEachMaterial) {
    useShippedFolder(QStringLiteral("MK320"));
    useCartridges(2);
    profiles_[0].filament_material = QStringLiteral("ETC");
    profiles_[1].filament_material = QStringLiteral("FLEXIBLE");
    capturedStdout([&] { EXPECT_TRUE(manager().loadEasyProfiles()); });
    EXPECT_EQ(profiles_[0].profile_name, QStringLiteral("PLA Normal"));
    EXPECT_EQ(profiles_[1].profile_name, QStringLiteral("FLEX Normal"));
    EXPECT_EQ(profiles_[1].filament_material, QStringLiteral("FLEXIBLE"));
    EXPECT_EQ(configs_[1].material, "FLEXIBLE");

    // A material that would lead out of the folder is refused like a missing file.
    profiles_[0].filament_material = QStringLiteral("../../secret");
    profiles_[1].filament_material = QStringLiteral("PVA");
    std::string out = capturedStdout([&] { EXPECT_FALSE(manager().loadEasyProfiles()); });
    EXPECT_NE(out.find("[Warning] Refused profile file name - "), std::string::npos);
    EXPECT_EQ(profiles_[0].profile_name, QStringLiteral("PLA Normal"));
    EXPECT_EQ(profiles_[1].profile_name, QStringLiteral("FLEX Normal"));  // not loaded

    profiles_[0].filament_material = QStringLiteral("NYLON");
    capturedStdout([&] { EXPECT_FALSE(manager().loadEasyProfiles()); });
    EXPECT_EQ(profiles_[0].profile_name, QStringLiteral("PLA Normal"));
}

TEST_F(ProfileManagerTest, ResetFollowsTheProfileList) {
    useShippedFolder(QStringLiteral("MK310"));
    useCartridges(1);
    writeRecentFile(
        QStringLiteral("profile_list.xml"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profiles>\n <custom>\n"
        "  <profile><name>Mine</name><fileLocation>Mine.ini</fileLocation></profile>\n"
        "  <profile><name>Sneaky</name><fileLocation>../outside.ini</fileLocation></profile>\n"
        "  <profile><name>Copied</name><fileLocation>Copied.ini</fileLocation></profile>\n"
        " </custom>\n</profiles>\n");
    SliceProfile mine = named(QStringLiteral("ABS"), QStringLiteral("Mine"));
    mine.print_temperature.value = 245;
    ASSERT_TRUE(mine.save(recentFile(QStringLiteral("Mine.ini"))));
    // A new custom profile's file, still with the name of the profile it was copied from.
    ASSERT_TRUE(mine.save(recentFile(QStringLiteral("Copied.ini"))));
    SliceProfile outside = named(QStringLiteral("ABS"), QStringLiteral("Sneaky"));
    ASSERT_TRUE(outside.save(tempFile(QStringLiteral("outside.ini"))));

    const struct {
        const char* name;
        const char* material;
        const char* loadedName;
    } cases[] = {
        {"Mine", "PLA", "Mine"},
        {"Copied", "PLA", "Copied"},
        {"Sneaky", "WOOD", "WOOD Standard"},  // refused file location: the material's profile
        {"Unknown Profile", "ABS", "ABS Standard"},
        {"", "PETG", "PETG Standard"},
        {"Nobody", "HIPS", "HIPS Standard"},
        {"PVA Standard", "PLA", "PVA Standard"},  // a standard entry: the default folder's file
    };
    for (const auto& c : cases) {
        profiles_[0] = named(QString::fromLatin1(c.material), QString::fromUtf8(c.name));
        capturedStdout([&] { EXPECT_TRUE(manager().resetProfiles()) << c.name; });
        EXPECT_EQ(profiles_[0].profile_name, QString::fromLatin1(c.loadedName)) << c.name;
    }
    EXPECT_EQ(configs_[0].material, "PVA");

    profiles_[0] = named(QStringLiteral("ETC"), QStringLiteral("Nobody"));
    capturedStdout([&] { EXPECT_FALSE(manager().resetProfiles()); });
}

// A slicing profile of the printer's folder that a dialog found damaged refuses runs only until
// the profiles are loaded anew: every full load (advanced, easy, Reset) reads each file in
// force again, and one it does not read refuses nothing, though it is still damaged. Here the
// shipped ABS values, emptied and read as the profile dialog reads an entry, while every
// cartridge is on PLA.
TEST_F(ProfileManagerTest, EveryFullLoadForgetsADamagedProfileItDoesNotRead) {
    useShippedFolder(QStringLiteral("MK320"));
    const QString abs = modelFile(QStringLiteral("profile_setting_value_ABS.ini"));
    writeModelFile(QStringLiteral("profile_setting_value_ABS.ini"), QByteArray());
    const struct {
        const char* name;
        std::function<bool()> load;
    } loads[] = {
        {"advanced", [&] { return manager().loadAllProfiles(QStringLiteral("advanced"), true); }},
        {"easy", [&] { return manager().loadAllProfiles(QStringLiteral("easy"), true); }},
        {"reset", [&] { return manager().resetProfiles(); }},
    };
    for (const auto& row : loads) {
        SCOPED_TRACE(row.name);
        capturedStdout(
            [&] { ASSERT_TRUE(manager().loadAllProfiles(QStringLiteral("advanced"), true)); });
        SliceProfile picked;
        AdjustedSettings told;
        capturedStdout(
            [&] { EXPECT_FALSE(ProfileManager().loadHeldFile(picked, abs, false, &told)); });
        ASSERT_EQ(damagedPrinterFile(currentMachineProfile), QDir::cleanPath(abs));

        capturedStdout([&] { EXPECT_TRUE(row.load()); });
        for (const SliceProfile& profile : profiles_)
            EXPECT_EQ(profile.filament_material, QStringLiteral("PLA"));
        EXPECT_EQ(damagedPrinterFile(currentMachineProfile).toStdString(), "");
        EXPECT_TRUE(readAll(abs).isEmpty());
    }
}

// A dialog's records whose values the program put there (a profile picked by name: other values,
// each standing in for its own file's) are taken over with every mark, however they differ from
// the window's before, and a common value that differs drops no mark either: only what the user
// set by hand is the user's. A dialog's list of another length takes over the common record alone.
TEST(TakeOverSettings, ValuesThePickPutThereKeepTheirMarks) {
    std::vector<SliceProfile> window(2);
    for (SliceProfile& profile : window) {
        profile.setDefaults();
        profile.fan_speed_regular.value = 100;
        profile.brim_line_count.value = 10;
        profile.markStandIns({"infill_speed"});
    }
    SliceProfileForCommon common;
    common.takeFrom(window[0]);
    std::vector<SliceProfile> edited = window;
    edited[0].fan_speed_regular.value = 50;
    edited[0].brim_line_count.value = 20;
    edited[0].markStandIns({"fan_speed_regular", "brim_line_count", "print_temperature"});
    SliceProfileForCommon editedCommon;
    editedCommon.takeFrom(edited[0]);
    ProfileManager::takeOverSettings(edited, editedCommon, window, common);
    // The keys still held, in alphabetical order.
    const auto held = [](const SliceProfile& profile) {
        QStringList keys = profile.standInsHeld();
        keys.sort();
        return keys.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(window[0].fan_speed_regular.value, 50);
    EXPECT_EQ(common.brim_line_count.value, 20);
    EXPECT_EQ(held(window[0]), "brim_line_count fan_speed_regular infill_speed print_temperature");
    EXPECT_EQ(held(window[1]), "infill_speed");
    EXPECT_EQ(held(edited[0]), held(window[0]));
    EXPECT_EQ(held(edited[1]), held(window[1]));

    std::vector<SliceProfile> one{window[0]};
    one[0].fan_speed_regular.value = 70;
    editedCommon.brim_line_count.value = 12;
    ProfileManager::takeOverSettings(one, editedCommon, window, common);
    EXPECT_EQ(window.size(), 2u);
    EXPECT_EQ(window[0].fan_speed_regular.value, 50);
    EXPECT_EQ(common.brim_line_count.value, 12);
}

// Keys the user set by hand in a dialog drop their marks at take-over though their values are
// the window's: a cartridge's own in that cartridge only, a common one in every cartridge; a
// key the user did not set keeps its mark, and a cartridge index past the list is no fault.
TEST(TakeOverSettings, KeysSetByHandAreTheUsersOwnAtEqualValues) {
    std::vector<SliceProfile> window(2);
    for (SliceProfile& profile : window) {
        profile.setDefaults();
        profile.markStandIns({"fan_speed_regular", "infill_speed", "brim_line_count"});
    }
    SliceProfileForCommon common;
    common.takeFrom(window[0]);
    std::vector<SliceProfile> edited = window;
    UserSetKeys setByUser;
    setByUser.cartridges = {{"fan_speed_regular"}, {}, {"infill_speed"}};
    setByUser.common = {"brim_line_count"};
    ProfileManager::takeOverSettings(edited, common, window, common, setByUser);
    const auto held = [](const SliceProfile& profile) {
        QStringList keys = profile.standInsHeld();
        keys.sort();
        return keys.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(held(window[0]), "infill_speed");
    EXPECT_EQ(held(window[1]), "fan_speed_regular infill_speed");
    EXPECT_EQ(held(edited[0]), held(window[0]));
    EXPECT_EQ(held(edited[1]), held(window[1]));
}

TEST(StaysInFolder, JudgesPathPartsNotDots) {
    const std::pair<const char*, bool> cases[] = {
        {"PLA.ini", true},      {"a..b.ini", true},    {"ab..ini", true},    {"..ini", true},
        {"...", true},          {".hidden.ini", true}, {"", false},          {".", false},
        {"..", false},          {"../x.ini", false},   {"..\\x.ini", false}, {"a/b.ini", false},
        {"/etc/passwd", false}, {"sub\\x.ini", false}, {"x.ini/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(staysInFolder(QString::fromLatin1(c.first)), c.second) << c.first;
}

TEST_F(ProfileManagerTest, RecentProfilesAreWrittenInAdvancedModeOnly) {
    useShippedFolder(QStringLiteral("MK320"));
    useCartridges(2);
    profiles_[0] = named(QStringLiteral("PLA"), QStringLiteral("One"));
    profiles_[1] = named(QStringLiteral("PVA"), QStringLiteral("Two"));
    common_.layer_height.value = 0.15;

    EXPECT_TRUE(manager().saveRecentProfiles(QStringLiteral("easy"), 2));
    EXPECT_FALSE(QDir(appGlobals.recentProfileFolder).exists());

    EXPECT_TRUE(manager().saveRecentProfiles(QStringLiteral("advanced"), 2));
    EXPECT_TRUE(
        readAll(recentFile(recentProfileFileName(2))).startsWith("profile_version: 1.8\r\n"));

    profiles_.assign(2, SliceProfile());
    common_ = SliceProfileForCommon();
    capturedStdout([&] { EXPECT_TRUE(manager().loadAdvancedProfiles()); });
    EXPECT_EQ(profiles_[0].profile_name, QStringLiteral("One"));
    EXPECT_EQ(profiles_[1].profile_name, QStringLiteral("Two"));
    EXPECT_DOUBLE_EQ(common_.layer_height.value, 0.15);

    // A recent folder that cannot hold files: the failure is returned.
    appGlobals.recentProfileFolder = tempFile(QStringLiteral("blocked")) + QLatin1Char('/');
    ASSERT_TRUE(testsupport::writeAll(tempFile(QStringLiteral("blocked")), "a file, not a folder"));
    capturedStdout(
        [&] { EXPECT_FALSE(manager().saveRecentProfiles(QStringLiteral("advanced"), 2)); });
}

}  // namespace

// A shared profile carries its own minimum and maximum beside each value; the program holds the
// values to the limits of its own shipped profile instead (PLA on MK320: diameter 1.5..3,
// nozzle 180..230 C, bed 0..80 C, speed 10..150 mm/s, travel 50..300 mm/s, skirt 0..999 lines,
// first-layer width 50..300 %).
TEST_F(ProfileManagerTest, ImportedValuesAreHeldToTheProgramsLimitsNotTheFiles) {
    useShippedFolder(QStringLiteral("MK320"));
    useCartridges(1);
    profiles_[0] = named(QStringLiteral("PLA"), QStringLiteral("a"));
    SliceProfile shipped;
    capturedStdout([&] {
        ASSERT_TRUE(
            shipped.load(modelFile(QStringLiteral("profile_setting_value_PLA.ini")), false));
    });
    struct Line {
        const char* key;  // as the file names it
        bool whole;       // a count, read as an integer
        double low;       // the program's limits
        double high;
    };
    const Line lines[] = {
        {"filament_diameter(mm)", false, 1.5, 3},   {"print_temperature", false, 180, 230},
        {"print_bed_temperature(C)", false, 0, 80}, {"printer_speed(mm/s)", false, 10, 150},
        {"travel_speed(mm/s)", false, 50, 300},     {"skirt_line_count", true, 0, 999},
        {"layer0_width_factor(%)", false, 50, 300}, {"brim_line_count", true, 0, 999},
    };
    const char* const values[] = {"0", "-5", "99999", "200000", "nan", "inf", "1e308"};
    // What the reader makes of a word: a finite number, else 0 (an integer for the counts).
    const auto read = [](const char* word, bool whole) {
        bool ok = false;
        const double number = whole ? QString(word).toInt(&ok) : QString(word).toDouble(&ok);
        return ok && std::isfinite(number) ? number : 0.0;
    };
    const QString path = tempFile(QStringLiteral("shared.ini"));
    for (const char* value : values) {
        ASSERT_TRUE(shipped.save(path));
        QByteArray text = readAll(path);
        for (const Line& line : lines) {
            const QByteArray key = QByteArray(line.key) + ": ";
            const int at = text.indexOf("\n" + key) + 1;
            ASSERT_GT(at, 0) << line.key;
            const int end = text.indexOf('\r', at);
            // The file's own limits would allow anything.
            text.replace(at, end - at, key + value + " -1e9 1e9");
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();

        AdjustedSettings adjusted;
        capturedStdout([&] { ASSERT_TRUE(manager().importProfile(path, 0, &adjusted)); });
        const SliceProfile& p = profiles_[0];
        const double got[] = {p.filament_diameter.value,     p.print_temperature.value,
                              p.print_bed_temperature.value, p.printer_speed.value,
                              p.travel_speed.value,          double(p.skirt_line_count.value),
                              p.layer0_width_factor.value,   double(p.brim_line_count.value)};
        const double lows[] = {p.filament_diameter.min,     p.print_temperature.min,
                               p.print_bed_temperature.min, p.printer_speed.min,
                               p.travel_speed.min,          double(p.skirt_line_count.min),
                               p.layer0_width_factor.min,   double(p.brim_line_count.min)};
        for (std::size_t i = 0; i < std::size(lines); ++i) {
            const Line& line = lines[i];
            const double asRead = read(value, line.whole);
            double expected = std::min(std::max(asRead, line.low), line.high);
            // No dialog can mend the diameter: outside its range it takes the shipped value.
            if (i == 0 && expected != asRead) expected = shipped.filament_diameter.value;
            EXPECT_EQ(got[i], expected) << line.key << " " << value;
            EXPECT_EQ(lows[i], line.low) << line.key << " " << value;
            // Named with the value as read and the value it became.
            const QString name = QString::fromLatin1(line.key).section('(', 0, 0);
            const char* format = line.whole ? "%.0f" : "%g";
            const QString entry = name + QStringLiteral(": ") +
                                  QString::fromStdString(platform::formatC(format, asRead)) +
                                  QStringLiteral(" -> ") +
                                  QString::fromStdString(platform::formatC(format, expected));
            EXPECT_EQ(adjustedEntries(adjusted).contains(entry), asRead != expected)
                << line.key << " " << value << " "
                << adjustedEntries(adjusted).join(',').toStdString();
        }
        // What the engine is handed is within the limits too.
        EXPECT_EQ(configs_[0].print_temperature, int(got[1])) << value;
        EXPECT_GE(got[1], 180);
        EXPECT_LE(got[1], 230);
    }
}

// The settings a file stores without limits: every choice outside its list takes the shipped
// profile's value and is named, the object sink and the volume overlap go to the nearer end of
// their ranges; values inside stay. This holds on import and on every other read of a profile
// file: the recent profile, the recent common profile and a shipped file edited by hand.
TEST_F(ProfileManagerTest, ChoicesAndNumbersWithoutLimitsAreHeldToWhatTheProgramTakes) {
    useShippedFolder(QStringLiteral("MK320"));
    useCartridges(2);
    SliceProfile shipped;
    capturedStdout([&] {
        ASSERT_TRUE(
            shipped.load(modelFile(QStringLiteral("profile_setting_value_PLA.ini")), false));
    });
    struct Line {
        const char* key;  // as the file names it
        const char* outside;
        double expected;  // after the adjustment
        const char* inside;
    };
    const Line lines[] = {
        {"infill_pattern", "99999", double(shipped.infill_pattern.value), "4"},
        {"skin_type", "99999", double(shipped.skin_type.value), "1"},
        {"support_pattern", "99999", double(shipped.support_pattern.value), "2"},
        {"support_placement", "-1", double(shipped.support_placement.value), "2"},
        {"support_interface_pattern", "2", double(shipped.support_interface_pattern.value), "1"},
        {"platform_adhesion", "4", double(shipped.platform_adhesion.value), "0"},
        {"wipe_tower_position", "8", double(shipped.wipe_tower_position.value), "7"},
        {"retraction_combing", "-2147483648", double(shipped.retraction_combing.value), "2"},
        {"support_cartridge_index", "2", 0, "1"},
        {"adhesion_cartridge_index", "-1", 0, "1"},
        // No dialog shows these two: outside their ranges they take the shipped values.
        {"object_sink", "1e308", shipped.object_sink.value, "2.5"},
        {"overlap_dual", "-1e308", shipped.overlap_dual.value, "0.3"},
    };
    const auto valueOf = [](const SliceProfile& p, const char* key) {
        const QString k = QString::fromLatin1(key);
        if (k == "infill_pattern") return double(p.infill_pattern.value);
        if (k == "skin_type") return double(p.skin_type.value);
        if (k == "support_pattern") return double(p.support_pattern.value);
        if (k == "support_placement") return double(p.support_placement.value);
        if (k == "support_interface_pattern") return double(p.support_interface_pattern.value);
        if (k == "platform_adhesion") return double(p.platform_adhesion.value);
        if (k == "wipe_tower_position") return double(p.wipe_tower_position.value);
        if (k == "retraction_combing") return double(p.retraction_combing.value);
        if (k == "support_cartridge_index") return double(p.support_cartridge_index.value);
        if (k == "adhesion_cartridge_index") return double(p.adhesion_cartridge_index.value);
        if (k == "object_sink") return p.object_sink.value;
        return p.overlap_dual.value;
    };
    // The shipped PLA profile with every line's value replaced.
    const auto edited = [&](bool outside) {
        SliceProfile copy = shipped;
        const QString path = tempFile(QStringLiteral("edited.ini"));
        EXPECT_TRUE(copy.save(path));
        QByteArray text = readAll(path);
        for (const Line& line : lines) {
            EXPECT_TRUE(testsupport::replaceInProfileLine(
                text, line.key, outside ? line.outside : line.inside,
                testsupport::ProfileLinePart::ValueAndLimits))
                << line.key;
        }
        return text;
    };
    const auto expectAdjusted = [&](const SliceProfile& p, const char* where) {
        for (const Line& line : lines)
            EXPECT_EQ(valueOf(p, line.key), line.expected) << where << " " << line.key;
    };

    // Import: the message lists every adjusted setting, and only those.
    const QString path = tempFile(QStringLiteral("shared.ini"));
    ASSERT_TRUE(testsupport::writeAll(path, edited(true)));
    AdjustedSettings adjusted;
    capturedStdout([&] { ASSERT_TRUE(manager().importProfile(path, 0, &adjusted)); });
    expectAdjusted(profiles_[0], "import");
    // Each with the value as read and the value it became.
    QStringList entries;
    for (const Line& line : lines) {
        const SliceProfile& p = profiles_[0];
        const bool whole =
            QByteArray(line.key) != "object_sink" && QByteArray(line.key) != "overlap_dual";
        const double asRead =
            whole ? QString(line.outside).toInt() : QString(line.outside).toDouble();
        const char* format = whole ? "%.0f" : "%g";
        entries << QString::fromLatin1(line.key) + QStringLiteral(": ") +
                       QString::fromStdString(platform::formatC(format, asRead)) +
                       QStringLiteral(" -> ") +
                       QString::fromStdString(platform::formatC(format, valueOf(p, line.key)));
    }
    entries.sort();
    QStringList got = adjustedEntries(adjusted);
    got.sort();
    EXPECT_EQ(got, entries);
    EXPECT_EQ(configs_[0].infillPattern, shipped.infill_pattern.value);
    EXPECT_EQ(configs_[0].objectSink, int(shipped.object_sink.value * 1000));

    ASSERT_TRUE(testsupport::writeAll(path, edited(false)));
    capturedStdout([&] { ASSERT_TRUE(manager().importProfile(path, 0, &adjusted)); });
    EXPECT_TRUE(adjusted.isEmpty()) << adjustedNames(adjusted).join(',').toStdString();
    for (const Line& line : lines)
        EXPECT_EQ(valueOf(profiles_[0], line.key), QString(line.inside).toDouble()) << line.key;

    // The recent profile and the recent common profile of advanced mode.
    writeRecentFile(recentProfileFileName(1), edited(true));
    writeRecentFile(recentProfileFileName(2), edited(false));
    writeRecentFile(recentCommonProfileFileName, edited(true));
    capturedStdout([&] { ASSERT_TRUE(manager().loadAdvancedProfiles()); });
    expectAdjusted(profiles_[0], "recent");
    EXPECT_EQ(common_.object_sink.value, shipped.object_sink.value);
    EXPECT_EQ(common_.overlap_dual.value, shipped.overlap_dual.value);
    EXPECT_EQ(common_.support_pattern.value, shipped.support_pattern.value);
    EXPECT_EQ(common_.platform_adhesion.value, shipped.platform_adhesion.value);

    // A shipped file edited by hand, read in easy mode.
    writeModelFile(QStringLiteral("profile_setting_easy_normal_PLA.ini"), edited(true));
    profiles_[0].filament_material = QStringLiteral("PLA");
    profiles_[1].filament_material = QStringLiteral("PLA");
    capturedStdout([&] { ASSERT_TRUE(manager().loadEasyProfiles()); });
    expectAdjusted(profiles_[0], "easy");
    expectAdjusted(profiles_[1], "easy");
}

// A full disk during the write or the flush of any profile file: the writer reports false and
// the file that was there stays byte for byte.
TEST_F(ProfileManagerTest, AFullDiskKeepsEveryProfileFileAsItWas) {
    useCartridges(1);
    profiles_[0] = named(QStringLiteral("PLA"), QStringLiteral("a"));
    const QString path = tempFile(QStringLiteral("kept.ini"));
    const std::pair<const char*, std::function<bool()>> writers[] = {
        {"export", [&] { return manager().exportProfile(path, 0); }},
        {"profile", [&] { return profiles_[0].save(path); }},
        {"common profile", [&] { return common_.save(path); }},
        {"profile list",
         [&] {
             QDomDocument document;
             document.setContent(QByteArray("<profiles><custom/></profiles>"));
             return ProfileListFile::writeListDocument(path, document);
         }},
    };
    for (const CommitFault fault : {CommitFault::Write, CommitFault::Flush}) {
        for (const auto& writer : writers) {
            ASSERT_TRUE(testsupport::writeAll(path, "old\r\n"));
            setCommitFaultForTesting(fault);
            bool written = true;
            capturedStdout([&] { written = writer.second(); });
            setCommitFaultForTesting(CommitFault::None);
            EXPECT_FALSE(written) << writer.first;
            EXPECT_EQ(readAll(path), QByteArray("old\r\n")) << writer.first;
            capturedStdout([&] { EXPECT_TRUE(writer.second()) << writer.first; });
            EXPECT_NE(readAll(path), QByteArray("old\r\n")) << writer.first;
        }
    }
}

namespace {

// The shipped PLA profile of the test's model folder with the value words of the given keys
// replaced (each key as the file writes it, its limits kept).
QByteArray editedShippedPla(const QString& modelFolderFile,
                            const std::vector<std::pair<const char*, const char*>>& values) {
    QByteArray text = readAll(modelFolderFile);
    for (const auto& v : values) {
        EXPECT_TRUE(testsupport::replaceInProfileLine(text, v.first, v.second,
                                                      testsupport::ProfileLinePart::Value))
            << v.first;
    }
    return text;
}

}  // namespace

// Readable records in failure messages (found by argument lookup in the record's namespace).
inline void PrintTo(const AdjustedSetting& a, std::ostream* out) {
    *out << a.setting.toStdString() << ": " << a.before.toStdString() << " -> "
         << a.after.toStdString() << " in " << a.file.toStdString();
}

// Every loader of the manager keeps what it had to change, each setting with the value in the
// file, the value now used and the file: the recent profiles and the recent common profile of
// advanced mode, an easy-mode preset edited by hand and read for both cartridges, a custom
// profile read on reset, and an import. Files read without a change give nothing.
TEST_F(ProfileManagerTest, EveryLoaderKeepsTheFileTheSettingAndBothValuesItAdjusted) {
    useShippedFolder(QStringLiteral("MK320"));
    useCartridges(2);
    const QString pla = modelFile(QStringLiteral("profile_setting_value_PLA.ini"));
    const auto record = [](const char* setting, const char* before, const char* after,
                           const QString& file) {
        return AdjustedSetting{QString::fromLatin1(setting), QString::fromLatin1(before),
                               QString::fromLatin1(after), file};
    };

    // Advanced mode: the first recent profile edited by hand, the second as shipped, and a
    // common profile whose layer height is past the program's limit.
    writeRecentFile(
        recentProfileFileName(1),
        editedShippedPla(pla, {{"filament_diameter(mm)", "0"}, {"print_temperature", "99999"}}));
    writeRecentFile(recentProfileFileName(2), readAll(pla));
    SliceProfile shipped;
    capturedStdout([&] { ASSERT_TRUE(shipped.load(pla, false)); });
    SliceProfileForCommon common;
    common.takeFrom(shipped);
    common.layer_height.value = 99;
    ASSERT_TRUE(common.save(recentFile(recentCommonProfileFileName)));
    {
        ProfileManager advanced = manager();
        capturedStdout([&] { ASSERT_TRUE(advanced.loadAdvancedProfiles()); });
        const QString first = recentFile(recentProfileFileName(1));
        EXPECT_EQ(advanced.adjustments(),
                  (AdjustedSettings{record("print_temperature", "99999", "230", first),
                                    record("filament_diameter", "0", "1.75", first),
                                    record("layer_height", "99", "0.4",
                                           recentFile(recentCommonProfileFileName))}));
        EXPECT_EQ(profiles_[0].filament_diameter.value, 1.75);
        EXPECT_EQ(common_.layer_height.value, 0.4);
    }

    // Without the shipped file the program's ranges stand in, for the common values too: the
    // value the user is told of is the value used.
    {
        const QByteArray shippedText = readAll(pla);
        ASSERT_TRUE(QFile::remove(pla));
        common_.layer_height.value = 0;
        ProfileManager advanced = manager();
        capturedStdout([&] { advanced.loadAdvancedProfiles(); });
        const AdjustedSettings& told = advanced.adjustments();
        const auto layer = std::find_if(told.begin(), told.end(), [](const AdjustedSetting& a) {
            return a.setting == QLatin1String("layer_height");
        });
        ASSERT_NE(layer, told.end());
        EXPECT_EQ(layer->before, QStringLiteral("99"));
        EXPECT_EQ(common_.layer_height.value, layer->after.toDouble());
        writeModelFile(QStringLiteral("profile_setting_value_PLA.ini"), shippedText);
    }

    // Easy mode reads the edited preset once for each cartridge: the same records twice, which
    // the telling gives once.
    const QString preset = modelFile(QStringLiteral("profile_setting_easy_normal_PLA.ini"));
    writeModelFile(QStringLiteral("profile_setting_easy_normal_PLA.ini"),
                   editedShippedPla(preset, {{"print_temperature", "-5"}}));
    profiles_[0].filament_material = profiles_[1].filament_material = QStringLiteral("PLA");
    {
        ProfileManager easy = manager();
        capturedStdout([&] { ASSERT_TRUE(easy.loadEasyProfiles()); });
        const AdjustedSetting cold = record("print_temperature", "-5", "180", preset);
        EXPECT_EQ(easy.adjustments(), (AdjustedSettings{cold, cold}));
        EXPECT_EQ(untoldAdjustments(easy.adjustments()), AdjustedSettings{cold});
    }

    // Reset reads the custom profile the list names for the cartridge's profile name.
    writeRecentFile(QStringLiteral("profile_list.xml"),
                    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profiles>\n <custom>\n"
                    "  <profile><name>Mine</name><fileLocation>Mine.ini</fileLocation></profile>\n"
                    " </custom>\n</profiles>\n");
    writeRecentFile(QStringLiteral("Mine.ini"),
                    editedShippedPla(pla, {{"fan_speed_regular(%)", "250"}})
                        .replace("profile_name: PLA Standard", "profile_name: Mine"));
    profiles_[0] = named(QStringLiteral("PLA"), QStringLiteral("Mine"));
    profiles_[1] = named(QStringLiteral("PLA"), QStringLiteral("PLA Standard"));
    {
        ProfileManager reset = manager();
        capturedStdout([&] { ASSERT_TRUE(reset.resetProfiles()); });
        EXPECT_EQ(reset.adjustments(), AdjustedSettings{record("fan_speed_regular", "250", "100",
                                                               recentFile("Mine.ini"))});
    }

    // Import names its file too; an unchanged file gives nothing.
    const QString shared = tempFile(QStringLiteral("shared.ini"));
    ASSERT_TRUE(testsupport::writeAll(shared, editedShippedPla(pla, {{"brim_line_count", "-3"}})));
    {
        ProfileManager import = manager();
        AdjustedSettings adjusted;
        capturedStdout([&] { ASSERT_TRUE(import.importProfile(shared, 1, &adjusted)); });
        const AdjustedSettings expected{record("brim_line_count", "-3", "0", shared)};
        EXPECT_EQ(adjusted, expected);
        EXPECT_EQ(import.adjustments(), expected);
        ASSERT_TRUE(testsupport::writeAll(shared, readAll(pla)));
        capturedStdout([&] { ASSERT_TRUE(import.importProfile(shared, 1, &adjusted)); });
        EXPECT_TRUE(adjusted.isEmpty());
    }
}

// The user hears of a file's adjustments once: a file read again unchanged with the same
// adjustments is not told again in the same run, while a file changed since, or giving other
// adjustments, is; records repeated within one reading are told once, files in reading order.
TEST_F(ProfileManagerTest, AdjustmentsAreToldOncePerUnchangedFile) {
    const QString a = tempFile(QStringLiteral("a.ini"));
    const QString b = tempFile(QStringLiteral("b.ini"));
    ASSERT_TRUE(testsupport::writeAll(a, "first"));
    ASSERT_TRUE(testsupport::writeAll(b, "other"));
    const AdjustedSetting a1{"filament_diameter", "0", "1.5", a};
    const AdjustedSetting a2{"print_temperature", "99999", "230", a};
    const AdjustedSetting b1{"filament_diameter", "0", "1.5", b};

    EXPECT_EQ(untoldAdjustments({a1, b1, a1, a2}), (AdjustedSettings{a1, a2, b1}));
    EXPECT_EQ(untoldAdjustments({a1, a2}), AdjustedSettings{});
    EXPECT_EQ(untoldAdjustments({b1, a1, a2}), AdjustedSettings{});
    // Other adjustments of the same file.
    EXPECT_EQ(untoldAdjustments({a1}), AdjustedSettings{a1});
    // The file changed (its size) with the same adjustments.
    ASSERT_TRUE(testsupport::writeAll(b, "changed since"));
    EXPECT_EQ(untoldAdjustments({b1}), AdjustedSettings{b1});
    EXPECT_EQ(untoldAdjustments({b1}), AdjustedSettings{});
}

// What is wrong with a file, or with one of its values, is part of what was told: the same
// unchanged file read once as setting no key and then as unreadable is told the second time,
// and so is a value told as held to its range and then, the same text, as no number.
TEST_F(ProfileManagerTest, AnUnchangedFileIsToldAgainWithAnotherDamageOrProblem) {
    const QString machine = tempFile(QStringLiteral("machine_setting_value.ini"));
    ASSERT_TRUE(testsupport::writeAll(machine, "\xFF\xFEm\0"));
    const AdjustedSetting noKeys =
        replacedFile(machine, FileReplacement::BuiltInMachine, FileDamage::NoKeys);
    const AdjustedSetting unreadable =
        replacedFile(machine, FileReplacement::BuiltInMachine, FileDamage::Unreadable);
    EXPECT_EQ(untoldAdjustments({noKeys}), AdjustedSettings{noKeys});
    EXPECT_EQ(untoldAdjustments({noKeys}), AdjustedSettings{});
    EXPECT_EQ(untoldAdjustments({unreadable}), AdjustedSettings{unreadable});
    EXPECT_EQ(untoldAdjustments({unreadable}), AdjustedSettings{});

    const QString profile = tempFile(QStringLiteral("profile.ini"));
    ASSERT_TRUE(testsupport::writeAll(profile, "layer_height(mm): x"));
    AdjustedSetting held{"layer_height", "x", "0.2", profile};
    AdjustedSetting noNumber = held;
    noNumber.problem = ValueProblem::NoNumber;
    EXPECT_EQ(untoldAdjustments({held}), AdjustedSettings{held});
    EXPECT_EQ(untoldAdjustments({noNumber}), AdjustedSettings{noNumber});
    EXPECT_EQ(untoldAdjustments({noNumber}), AdjustedSettings{});
}

// A line of the shipped PLA values left without a value (nor limits), no recent profile yet:
// the file has no value to give, so the built-in one (50 %) stands in for it and is not saved
// as the user's own; the line's other cartridge value, typed since, is. Once the line has its
// value again, the next start takes it.
TEST_F(ProfileManagerTest, ABuiltInValueForALineWithoutValueIsNotSavedAsTheUsersOwn) {
    useShippedFolder(QStringLiteral("MK320"));
    const QString plaFile = QStringLiteral("profile_setting_value_PLA.ini");
    const QByteArray whole = readAll(modelFile(plaFile));
    QByteArray text = whole;
    ASSERT_TRUE(testsupport::replaceInProfileLine(text, "fan_speed_regular", "",
                                                  testsupport::ProfileLinePart::ValueAndLimits));
    writeModelFile(plaFile, text);
    const auto fanLines = [&](int cartridge) {
        QStringList lines;
        for (const QByteArray& line :
             readAll(recentFile(recentProfileFileName(cartridge))).split('\n')) {
            if (line.startsWith("fan_speed_regular")) lines << QString::fromLatin1(line.trimmed());
        }
        return lines.join(QLatin1Char('|')).toStdString();
    };
    {
        ProfileManager first = manager();
        capturedStdout(
            [&] { ASSERT_TRUE(first.loadAllProfiles(QStringLiteral("advanced"), true)); });
        ASSERT_EQ(profiles_.size(), 2u);
        EXPECT_DOUBLE_EQ(profiles_[0].fan_speed_regular.value, 50);
        profiles_[1].fan_speed_regular.value = 70;
        capturedStdout(
            [&] { ASSERT_TRUE(first.saveRecentProfiles(QStringLiteral("advanced"), 2)); });
    }
    EXPECT_EQ(fanLines(1), "");
    EXPECT_EQ(fanLines(2), "fan_speed_regular(%): 70 0 100");

    writeModelFile(plaFile, whole);
    ProfileManager next = manager();
    capturedStdout([&] { ASSERT_TRUE(next.loadAllProfiles(QStringLiteral("advanced"), true)); });
    EXPECT_TRUE(next.adjustments().isEmpty())
        << adjustedEntries(next.adjustments()).join(',').toStdString();
    EXPECT_DOUBLE_EQ(profiles_[0].fan_speed_regular.value, 100);
    EXPECT_DOUBLE_EQ(profiles_[1].fan_speed_regular.value, 70);
    capturedStdout([&] { ASSERT_TRUE(next.saveRecentProfiles(QStringLiteral("advanced"), 2)); });
    EXPECT_EQ(fanLines(1), "fan_speed_regular(%): 100 0 100");
}

// The common values the program built itself come back as they were saved: with PLA in
// cartridge 1 and ABS in cartridge 2 and a brim, the bed is the ABS one (90 of its 0 to 110),
// which the PLA limits (up to 80) must not lower at the next start.
TEST_F(ProfileManagerTest, CommonValuesTheProgramSavedAreReadBackUntold) {
    useShippedFolder(QStringLiteral("MK320"));
    writeRecentFile(recentProfileFileName(1),
                    readAll(modelFile(QStringLiteral("profile_setting_value_PLA.ini"))));
    writeRecentFile(recentProfileFileName(2),
                    readAll(modelFile(QStringLiteral("profile_setting_value_ABS.ini"))));
    {
        ProfileManager first = manager();
        capturedStdout(
            [&] { ASSERT_TRUE(first.loadAllProfiles(QStringLiteral("advanced"), true)); });
        ASSERT_EQ(profiles_.size(), 2u);
        ASSERT_EQ(profiles_[1].filament_material, QStringLiteral("ABS"));
        ASSERT_EQ(common_.platform_adhesion.value, 2);
        ASSERT_EQ(common_.print_bed_temperature.value, 90);
        EXPECT_TRUE(first.adjustments().isEmpty())
            << adjustedEntries(first.adjustments()).join(',').toStdString();
        ASSERT_TRUE(first.saveRecentProfiles(QStringLiteral("advanced"), 2));
    }
    const QByteArray saved = readAll(recentFile(recentCommonProfileFileName));
    common_ = SliceProfileForCommon();
    ProfileManager next = manager();
    capturedStdout([&] { ASSERT_TRUE(next.loadAllProfiles(QStringLiteral("advanced"), true)); });
    EXPECT_TRUE(next.adjustments().isEmpty())
        << adjustedEntries(next.adjustments()).join(',').toStdString();
    EXPECT_EQ(common_.print_bed_temperature.value, 90);
    EXPECT_EQ(common_.print_bed_temperature.max, 110);
    // Read back, the common record writes the same file again.
    ASSERT_TRUE(next.saveRecentProfiles(QStringLiteral("advanced"), 2));
    EXPECT_EQ(readAll(recentFile(recentCommonProfileFileName)), saved);

    // Beyond the widest limits of the cartridges it is held and told all the same.
    QByteArray text = saved;
    ASSERT_TRUE(testsupport::replaceInProfileLine(text, "print_bed_temperature", "130",
                                                  testsupport::ProfileLinePart::Value));
    writeRecentFile(recentCommonProfileFileName, text);
    ProfileManager hot = manager();
    capturedStdout([&] { ASSERT_TRUE(hot.loadAdvancedProfiles()); });
    EXPECT_EQ(adjustedEntries(hot.adjustments()),
              QStringList{QStringLiteral("print_bed_temperature: 130 -> 110")});
}

// With a raft the bed is no longer the hottest of the cartridges but the raft cartridge's own,
// and the raft values come from that cartridge too. Whichever cartridge holds PLA and which ABS,
// and whichever prints the raft, the common values come back as they were saved, the bed of 100
// (past the PLA limits of 0 to 80, inside the ABS ones of 0 to 110) included; only a value past
// the widest limits of both is held and told. The first cartridge's profile carries the raft as
// a profile saved with the common values does, so that the common values rebuilt from the
// cartridges have it too (and, with the raft on PLA, the PLA bed).
TEST_F(ProfileManagerTest, CommonValuesWithARaftOnEitherCartridgeAreReadBackUntold) {
    useShippedFolder(QStringLiteral("MK320"));
    const QString commonFile = recentFile(recentCommonProfileFileName);
    struct Case {
        const char* first;
        const char* second;
        int raftCartridge;
    };
    const Case cases[] = {
        {"PLA", "ABS", 0}, {"PLA", "ABS", 1}, {"ABS", "PLA", 0}, {"ABS", "PLA", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "+" + c.second + ", raft on cartridge " +
                     std::to_string(c.raftCartridge + 1));
        const auto shipped = [this](const char* material) {
            return readAll(modelFile(QStringLiteral("profile_setting_value_%1.ini").arg(material)));
        };
        writeRecentFile(recentProfileFileName(1), shipped(c.first));
        writeRecentFile(recentProfileFileName(2), shipped(c.second));
        ASSERT_FALSE(QFile::exists(commonFile));
        const int abs = QLatin1String(c.first) == QLatin1String("ABS") ? 0 : 1;
        {
            ProfileManager first = manager();
            capturedStdout(
                [&] { ASSERT_TRUE(first.loadAllProfiles(QStringLiteral("advanced"), true)); });
            ASSERT_EQ(profiles_[abs].filament_material, QStringLiteral("ABS"));
            profiles_[0].platform_adhesion.value = 3;
            profiles_[0].adhesion_cartridge_index.value = c.raftCartridge;
            // The raft as the common settings page sets it, then the user's own values: the
            // ABS bed, and raft values other than both cartridges' (within their limits).
            ProfileManager::gatherAdhesionSettings(profiles_, common_, 3, c.raftCartridge);
            common_.print_bed_temperature = profiles_[abs].print_bed_temperature;
            common_.print_bed_temperature.value = 100;
            common_.raft_margin.value = 7;
            common_.raft_base_speed.value = 40;
            common_.raft_surface_layers.value = 4;
            common_.raft_airgap_layer0.value = 0.3;
            common_.raft_temperature_control = false;
            common_.raft_inset_enabled = false;
            ASSERT_TRUE(first.saveRecentProfiles(QStringLiteral("advanced"), 2));
        }
        const QByteArray saved = readAll(commonFile);
        ASSERT_TRUE(saved.contains("print_bed_temperature(C): 100 0 110")) << saved.toStdString();

        common_ = SliceProfileForCommon();
        ProfileManager next = manager();
        capturedStdout(
            [&] { ASSERT_TRUE(next.loadAllProfiles(QStringLiteral("advanced"), true)); });
        EXPECT_TRUE(next.adjustments().isEmpty())
            << adjustedEntries(next.adjustments()).join(',').toStdString();
        EXPECT_EQ(common_.platform_adhesion.value, 3);
        EXPECT_EQ(common_.adhesion_cartridge_index.value, c.raftCartridge);
        EXPECT_EQ(common_.print_bed_temperature.value, 100);
        EXPECT_EQ(common_.print_bed_temperature.max, 110);
        EXPECT_EQ(common_.raft_margin.value, 7);
        EXPECT_EQ(common_.raft_base_speed.value, 40);
        EXPECT_EQ(common_.raft_surface_layers.value, 4);
        EXPECT_EQ(common_.raft_airgap_layer0.value, 0.3);
        EXPECT_FALSE(common_.raft_temperature_control);
        EXPECT_FALSE(common_.raft_inset_enabled);
        // What the engine prints with: every cartridge's settings carry the common ones.
        for (const ConfigSettings& config : configs_) {
            EXPECT_EQ(config.raftMargin, 7000);
            EXPECT_EQ(config.raftBaseSpeed, 40);
            EXPECT_EQ(config.raftTemperatureControl, 0);
        }
        ASSERT_TRUE(next.saveRecentProfiles(QStringLiteral("advanced"), 2));
        EXPECT_EQ(readAll(commonFile).toStdString(), saved.toStdString());

        // Past the widest limits a raft value and the bed are held and told, and only they.
        QByteArray text = saved;
        ASSERT_TRUE(testsupport::replaceInProfileLine(text, "print_bed_temperature", "130",
                                                      testsupport::ProfileLinePart::Value));
        ASSERT_TRUE(testsupport::replaceInProfileLine(text, "raft_base_speed", "99",
                                                      testsupport::ProfileLinePart::Value));
        writeRecentFile(recentCommonProfileFileName, text);
        ProfileManager hot = manager();
        capturedStdout([&] { ASSERT_TRUE(hot.loadAdvancedProfiles()); });
        EXPECT_EQ(adjustedEntries(hot.adjustments()).join(QLatin1Char(',')).toStdString(),
                  "print_bed_temperature: 130 -> 110,raft_base_speed: 99 -> 60");
        EXPECT_EQ(common_.raft_margin.value, 7);
        ASSERT_TRUE(QFile::remove(commonFile));
    }
}

// A number line whose value is missing (nothing after the colon, or the limits alone after the
// value word was deleted) takes the value the program would use and is told; a line the common
// file lacks takes the rebuilt value untold; a count too large for its type is held to its
// limits and told, not read as 0.
TEST_F(ProfileManagerTest, MissingValuesAndOverlongCountsAreTold) {
    useShippedFolder(QStringLiteral("MK320"));
    useCartridges(2);
    const QString pla = modelFile(QStringLiteral("profile_setting_value_PLA.ini"));
    QByteArray cartridge = readAll(pla);
    for (const char* key : {"print_temperature", "layer_height", "fill_density"}) {
        ASSERT_TRUE(testsupport::replaceInProfileLine(cartridge, key, "",
                                                      testsupport::ProfileLinePart::Value))
            << key;
    }
    ASSERT_TRUE(cartridge.contains("\nprint_temperature:  180 230\r\n"));
    ASSERT_TRUE(testsupport::replaceInProfileLine(cartridge, "wall_thickness", "",
                                                  testsupport::ProfileLinePart::ValueAndLimits));
    ASSERT_TRUE(testsupport::replaceInProfileLine(cartridge, "brim_line_count", "99999999999",
                                                  testsupport::ProfileLinePart::Value));
    writeRecentFile(recentProfileFileName(1), cartridge);
    writeRecentFile(recentProfileFileName(2), readAll(pla));

    // The common file as the program writes it for these cartridges, then damaged: two lines
    // gone, a value deleted, a count too large.
    std::vector<SliceProfile> shipped(2);
    capturedStdout([&] {
        ASSERT_TRUE(shipped[0].load(pla, false));
        ASSERT_TRUE(shipped[1].load(pla, false));
    });
    SliceProfileForCommon rebuilt;
    ProfileManager::rebuildCommonProfile(shipped, rebuilt, 2, 0, 0, 0, {});
    ASSERT_TRUE(rebuilt.save(tempFile(QStringLiteral("common.ini"))));
    QByteArray common = readAll(tempFile(QStringLiteral("common.ini")));
    for (const char* gone : {"support_interface_count", "raft_base_speed"}) {
        const int at = common.indexOf("\n" + QByteArray(gone)) + 1;
        ASSERT_GT(at, 0) << gone;
        common.remove(at, common.indexOf('\n', at) + 1 - at);
    }
    ASSERT_TRUE(testsupport::replaceInProfileLine(common, "support_angle", "",
                                                  testsupport::ProfileLinePart::Value));
    ASSERT_TRUE(testsupport::replaceInProfileLine(common, "skirt_line_count", "99999999999",
                                                  testsupport::ProfileLinePart::Value));
    writeRecentFile(recentCommonProfileFileName, common);

    ProfileManager advanced = manager();
    capturedStdout([&] { ASSERT_TRUE(advanced.loadAdvancedProfiles()); });
    const QString first = recentFile(recentProfileFileName(1));
    const QString shared = recentFile(recentCommonProfileFileName);
    const auto record = [](const char* setting, const char* before, const char* after,
                           const QString& file) {
        return AdjustedSetting{QString::fromLatin1(setting), QString::fromLatin1(before),
                               QString::fromLatin1(after), file};
    };
    EXPECT_EQ(advanced.adjustments(),
              (AdjustedSettings{record("layer_height", "\"\"", "0.2", first),
                                record("wall_thickness", "\"\"", "0.8", first),
                                record("fill_density", "\"\"", "20", first),
                                record("print_temperature", "\"\"", "210", first),
                                record("brim_line_count", "2147483647", "999", first),
                                record("support_angle", "\"\"", "60", shared),
                                record("skirt_line_count", "2147483647", "999", shared)}));
    const SliceProfile& p = profiles_[0];
    EXPECT_EQ(p.print_temperature.value, 210);
    EXPECT_EQ(p.print_temperature.min, 180);
    EXPECT_EQ(p.fill_density.value, 20);
    EXPECT_EQ(common_.support_angle.value, 60);
    EXPECT_EQ(common_.support_angle.min, 0);
    EXPECT_EQ(common_.support_interface_count.value, rebuilt.support_interface_count.value);
    EXPECT_EQ(common_.raft_base_speed.value, rebuilt.raft_base_speed.value);
    EXPECT_EQ(common_.skirt_line_count.value, 999);
}

// The filament diameter and the nozzle size are shown locked, the object sink and the volume
// overlap not at all: no dialog can mend them, so a value of theirs out of range takes the
// shipped one rather than the nearer limit (a diameter of 0 held to 1.5 mm over-extrudes
// 1.75 mm filament by a third).
TEST_F(ProfileManagerTest, LockedNumbersOutOfRangeTakeTheShippedValue) {
    useShippedFolder(QStringLiteral("MK320"));
    useCartridges(1);
    const QString pla = modelFile(QStringLiteral("profile_setting_value_PLA.ini"));
    struct Case {
        const char* key;
        const char* word;
        const char* after;  // as told; empty when nothing is told
    };
    const Case cases[] = {
        {"filament_diameter", "0", "1.75"},   {"filament_diameter", "9", "1.75"},
        {"filament_diameter", "nan", "1.75"}, {"filament_diameter", "2.85", ""},
        {"nozzle_size", "0.2", "0.4"},        {"object_sink", "-3", "0"},
        {"object_sink", "1e308", "0"},        {"object_sink", "2.5", ""},
        {"overlap_dual", "-1", "0.15"},       {"overlap_dual", "0.3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.word);
        QByteArray text = readAll(pla);
        ASSERT_TRUE(testsupport::replaceInProfileLine(text, c.key, c.word,
                                                      testsupport::ProfileLinePart::Value));
        const QString path = tempFile(QStringLiteral("locked.ini"));
        ASSERT_TRUE(testsupport::writeAll(path, text));
        AdjustedSettings adjusted;
        capturedStdout([&] { ASSERT_TRUE(manager().importProfile(path, 0, &adjusted)); });
        const QString value = profiles_[0].valueText(QString::fromLatin1(c.key));
        if (*c.after) {
            ASSERT_EQ(adjusted.size(), 1);
            EXPECT_EQ(adjusted[0].setting, QString::fromLatin1(c.key));
            EXPECT_EQ(adjusted[0].after, QString::fromLatin1(c.after));
            EXPECT_EQ(value, QString::fromLatin1(c.after));
        } else {
            EXPECT_TRUE(adjusted.isEmpty());
            EXPECT_EQ(value, QString::fromLatin1(c.word));
        }
    }
    // What the engine is handed: the shipped 1.75 mm.
    QByteArray text = readAll(pla);
    ASSERT_TRUE(testsupport::replaceInProfileLine(text, "filament_diameter", "0",
                                                  testsupport::ProfileLinePart::Value));
    writeRecentFile(recentProfileFileName(1), text);
    capturedStdout([&] { ASSERT_TRUE(manager().loadAdvancedProfiles()); });
    EXPECT_EQ(configs_[0].filamentDiameter, 1750);
}

// A fill, skin or wall speed of 0 follows the print speed; between 0 and 1 mm/s there is no
// speed the printer is driven at (the engine runs whole mm/s), so such a value is held to
// 1 mm/s and told, and the engine gets 1.
TEST_F(ProfileManagerTest, SpeedsBetweenZeroAndOneAreHeldToOne) {
    useShippedFolder(QStringLiteral("MK320"));
    useCartridges(1);
    const QString pla = modelFile(QStringLiteral("profile_setting_value_PLA.ini"));
    QByteArray text = readAll(pla);
    const std::pair<const char*, const char*> speeds[] = {{"infill_speed", "0.5"},
                                                          {"solidarea_speed", "0.001"},
                                                          {"inset0_speed", "0.999"},
                                                          {"insetx_speed", "0"}};
    for (const auto& s : speeds)
        ASSERT_TRUE(testsupport::replaceInProfileLine(text, s.first, s.second,
                                                      testsupport::ProfileLinePart::Value));
    const QString path = tempFile(QStringLiteral("slow.ini"));
    ASSERT_TRUE(testsupport::writeAll(path, text));
    AdjustedSettings adjusted;
    capturedStdout([&] { ASSERT_TRUE(manager().importProfile(path, 0, &adjusted)); });
    EXPECT_EQ(adjustedEntries(adjusted), (QStringList{QStringLiteral("infill_speed: 0.5 -> 1"),
                                                      QStringLiteral("solidarea_speed: 0.001 -> 1"),
                                                      QStringLiteral("inset0_speed: 0.999 -> 1")}));
    EXPECT_EQ(configs_[0].infillSpeed, 1);
    EXPECT_EQ(configs_[0].skinSpeed, 1);
    EXPECT_EQ(configs_[0].inset0Speed, 1);
    EXPECT_EQ(configs_[0].insetXSpeed, configs_[0].printSpeed);

    // The program's ranges say so too, so that a run refuses such a value set in memory.
    const std::vector<SettingRange> ranges = shippedSettingRanges(appGlobals.modelProfileFolder);
    SliceProfile slow = profiles_[0];
    EXPECT_TRUE(slow.firstSettingOutside(ranges).isEmpty());
    slow.inset0_speed.value = 0.5;
    EXPECT_EQ(slow.firstSettingOutside(ranges), QStringLiteral("inset0_speed"));
}

namespace {

// The wipe tower's three sizes in a user's file held to MK320's PLA limits (inner 6 of 3..100,
// outer 9 of 6..200, base 15 of 9..200): nullptr for a line the file lacks (the built-in value
// stands in: inner 6, outer 22, base 11), "" for a line without a value (the shipped value
// stands in).
struct TowerSizesRow {
    const char* name;
    const char* inner;
    const char* outer;
    const char* base;
    double innerAfter, outerAfter, baseAfter;
    std::vector<const char*> told;  // the tower's entries among the adjustments
};

void PrintTo(const TowerSizesRow& row, std::ostream* out) { *out << row.name; }

class TowerSizesStandingIn : public ProfileManagerTest,
                             public ::testing::WithParamInterface<TowerSizesRow> {};

}  // namespace

// A value that stands in for a file's gives way to the rule a slicing run holds across the
// tower's sizes (inner at most outer, outer at most base), moving the least that keeps it
// against the values the file gave, and is told like any value held; the file's own values
// are left for the run to name.
TEST_P(TowerSizesStandingIn, MoveTheLeastThatKeepsTheTowerNested) {
    const TowerSizesRow& row = GetParam();
    useShippedFolder(QStringLiteral("MK320"));
    useCartridges(1);
    profiles_[0] = named(QStringLiteral("PLA"), QStringLiteral("Before"));
    const QString path = tempFile(QStringLiteral("tower.ini"));
    ASSERT_TRUE(named(QStringLiteral("PLA"), QStringLiteral("Mine")).save(path));
    QByteArray text = readAll(path);
    const std::pair<const char*, const char*> lines[] = {{"wipe_tower_inner_size", row.inner},
                                                         {"wipe_tower_outer_size", row.outer},
                                                         {"wipe_tower_base_size", row.base}};
    for (const auto& [key, value] : lines) {
        const int at = text.indexOf(QByteArray("\n") + key) + 1;
        ASSERT_GT(at, 0) << key;
        const int end = text.indexOf('\n', at) + 1;
        if (value) {
            text.replace(at, end - at,
                         QByteArray(key) + "(mm): " + value + (*value ? " 0 999" : "") + "\r\n");
        } else {
            text.remove(at, end - at);
        }
    }
    ASSERT_TRUE(testsupport::writeAll(path, text));
    AdjustedSettings adjusted;
    bool imported = false;
    capturedStdout([&] { imported = manager().importProfile(path, 0, &adjusted); });
    ASSERT_TRUE(imported);

    QStringList tower;
    for (const QString& entry : adjustedEntries(adjusted)) {
        if (entry.startsWith(QLatin1String("wipe_tower_"))) tower << entry;
    }
    QStringList told;
    for (const char* entry : row.told) told << QString::fromLatin1(entry);
    EXPECT_EQ(tower.join('|').toStdString(), told.join('|').toStdString());
    for (const AdjustedSetting& record : adjusted) EXPECT_EQ(record.file, path);
    const SliceProfile& p = profiles_[0];
    EXPECT_DOUBLE_EQ(p.wipe_tower_inner_size.value, row.innerAfter);
    EXPECT_DOUBLE_EQ(p.wipe_tower_outer_size.value, row.outerAfter);
    EXPECT_DOUBLE_EQ(p.wipe_tower_base_size.value, row.baseAfter);
    EXPECT_TRUE(p.builtInValues.isEmpty());
    // Held once, nothing is left to move.
    SliceProfile again = p;
    bool held = false;
    capturedStdout([&] { held = manager().keepWithinProgramLimits(again); });
    EXPECT_TRUE(held);
    EXPECT_DOUBLE_EQ(again.wipe_tower_outer_size.value, row.outerAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TowerSizesStandingIn,
    ::testing::Values(
        // The built-in outer size stands on no built-in base: the smaller setting moves.
        TowerSizesRow{"AllBuiltIn",
                      nullptr,
                      nullptr,
                      nullptr,
                      6,
                      11,
                      11,
                      {"wipe_tower_outer_size: 22 -> 11"}},
        TowerSizesRow{
            "BaseGiven", nullptr, nullptr, "9", 6, 9, 9, {"wipe_tower_outer_size: 22 -> 9"}},
        TowerSizesRow{"BaseGivenBelowItsLimit",
                      nullptr,
                      nullptr,
                      "5",
                      6,
                      9,
                      9,
                      {"wipe_tower_base_size: 5 -> 9", "wipe_tower_outer_size: 22 -> 9"}},
        TowerSizesRow{
            "OuterGiven", nullptr, "30", nullptr, 6, 30, 30, {"wipe_tower_base_size: 11 -> 30"}},
        TowerSizesRow{"InnerGiven",
                      "15",
                      nullptr,
                      nullptr,
                      15,
                      15,
                      15,
                      {"wipe_tower_outer_size: 22 -> 15", "wipe_tower_base_size: 11 -> 15"}},
        TowerSizesRow{
            "BaseWithoutValue", nullptr, "30", "", 6, 30, 30, {"wipe_tower_base_size: \"\" -> 30"}},
        // The file's own sizes that do not nest stay, for the run to refuse by name.
        TowerSizesRow{"AllGivenNotNested", "6", "30", "11", 6, 30, 11, {}},
        TowerSizesRow{"GivenInnerAboveGivenBase",
                      "12",
                      nullptr,
                      "9",
                      12,
                      9,
                      9,
                      {"wipe_tower_outer_size: 22 -> 9"}}),
    [](const ::testing::TestParamInfo<TowerSizesRow>& info) {
        return std::string(info.param.name);
    });

namespace {

// MK320's shipped PLA values missing, each cartridge read in the given mode: from a recent file
// of the given material in advanced mode, from the PLA preset in easy mode.
struct MissingPlaRow {
    const char* name;
    const char* mode;
    const char* material;  // of the recent files
    bool ownFileEmptied;   // the material's own value file emptied
    bool plaRead;          // PLA's file is read for the limits
};

void PrintTo(const MissingPlaRow& row, std::ostream* out) { *out << row.name; }

class MissingPlaForLimits : public ProfileManagerTest,
                            public ::testing::WithParamInterface<MissingPlaRow> {};

}  // namespace

// PLA's file is the last one a material's limits fall back to: missing where it is read for
// them, it is damaged like one that cannot be read there too, told once and listed, so that no
// run slices until it is back. A material whose own file is whole never reads it.
TEST_P(MissingPlaForLimits, IsToldAndListedWhereItIsRead) {
    const MissingPlaRow& row = GetParam();
    useShippedFolder(QStringLiteral("MK320"));
    const QString pla = modelFile(QStringLiteral("profile_setting_value_PLA.ini"));
    const QString own =
        modelFile(QStringLiteral("profile_setting_value_%1.ini").arg(QLatin1String(row.material)));
    ASSERT_TRUE(QFile::remove(pla));
    if (row.ownFileEmptied) writeModelFile(QFileInfo(own).fileName(), QByteArray());
    for (int n = 1; n <= 2; ++n) {
        SliceProfile recent = named(QLatin1String(row.material), QStringLiteral("Mine"));
        ASSERT_TRUE(recent.save(tempFile(QStringLiteral("recent.ini"))));
        writeRecentFile(recentProfileFileName(n), readAll(tempFile(QStringLiteral("recent.ini"))));
    }

    ProfileManager loader = manager();
    bool loaded = false;
    capturedStdout([&] { loaded = loader.loadAllProfiles(QLatin1String(row.mode), true); });
    ASSERT_TRUE(loaded);
    const AdjustedSetting missing =
        replacedFile(pla, FileReplacement::BuiltInProfile, FileDamage::Missing);
    EXPECT_EQ(loader.adjustments().count(missing), row.plaRead ? 1 : 0)
        << adjustedEntries(loader.adjustments()).join('|').toStdString();
    EXPECT_EQ(currentMachineProfile.damagedProfileFiles.contains(QDir::cleanPath(pla)),
              row.plaRead);
    if (row.ownFileEmptied) {
        EXPECT_TRUE(loader.adjustments().contains(
            replacedFile(own, FileReplacement::BuiltInProfile, FileDamage::Empty)));
    }
    if (!row.plaRead) {
        EXPECT_EQ(damagedPrinterFile(currentMachineProfile), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MissingPlaForLimits,
    ::testing::Values(MissingPlaRow{"OwnFileWhole", "advanced", "ABS", false, false},
                      MissingPlaRow{"NoOwnFile", "advanced", "NYLON", false, true},
                      MissingPlaRow{"OwnFileEmpty", "advanced", "ABS", true, true},
                      MissingPlaRow{"EasyPreset", "easy", "PLA", false, true}),
    [](const ::testing::TestParamInfo<MissingPlaRow>& info) {
        return std::string(info.param.name);
    });
