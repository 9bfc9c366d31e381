// The per-material profiles and the profile list shipped in every printer-model folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <string>
#include <vector>

#include "base/utilities.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_converter.h"
#include "profiles/profile_list_file.h"
#include "profiles/profile_manager.h"
#include "tests/common/test_support.h"
#include "tests/profiles/profile_folders_fixture.h"

namespace {

// The seven materials whose value and easy-normal profiles every model folder must ship. Two files
// per material gives the 14 used in the file-count and list-size checks.
const char* const kMaterials[] = {"PLA", "ABS", "PVA", "FLEXIBLE", "WOOD", "PETG", "HIPS"};

class ShippedProfilesTest : public ProfileFoldersTest {
protected:
    void SetUp() override {
        ProfileFoldersTest::SetUp();
        // Saved because selectModel writes this global machine profile. TearDown puts it back so
        // later tests see the machine that was loaded before this fixture ran.
        savedMachine_ = currentMachineProfile;
        const QDir root(QStringLiteral(VELTA_SOURCE_DIR "/profile"));
        // Only subfolders holding a machine_setting_value.ini count as models. Each kept path ends
        // in '/' so file names can be appended directly.
        for (const QString& model : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (QFile::exists(root.filePath(model + QStringLiteral("/machine_setting_value.ini"))))
                models_ << root.filePath(model) + QLatin1Char('/');
        }
        // Requiring at least two models makes every loop below cover more than one folder; fewer
        // makes setup fail.
        ASSERT_GE(models_.size(), 2);
    }
    void TearDown() override {
        currentMachineProfile = savedMachine_;
        ProfileFoldersTest::TearDown();
    }

    // Selects a shipped model folder as the default folder and loads its machine file.
    void selectModel(const QString& folder) {
        // The global folder is set as well, so calls that take no folder, such as loadProfileList,
        // work on this model.
        appGlobals.modelProfileFolder = folder;
        // An ASSERT inside the lambda only returns from the lambda. A failed load is recorded, but
        // selectModel still returns normally.
        capturedStdout([&] {
            ASSERT_TRUE(loadMachineProfile(folder + QStringLiteral("machine_setting_value.ini"),
                                           currentMachineProfile));
        });
    }

    static QStringList profileFiles(const QString& folder) {
        // Returns bare file names from the folder itself, without the folder prefix, so callers
        // prepend the folder.
        return QDir(folder).entryList({QStringLiteral("profile_setting_*.ini")}, QDir::Files);
    }

    // The materials the model's machine file lists.
    static QStringList listedMaterials(const QString& folder) {
        // A local MachineProfile is used so that reading a folder's material list leaves
        // currentMachineProfile untouched.
        MachineProfile machine;
        capturedStdout([&] {
            EXPECT_TRUE(
                loadMachineProfile(folder + QStringLiteral("machine_setting_value.ini"), machine));
        });
        return machine.availableMaterialList;
    }

    // The layer height (micrometres) of a shipped file: the easy presets of the fast and fine
    // qualities print thicker and thinner layers, every other profile 0.2 mm.
    static int layerThicknessOf(const QString& file) {
        // For example, "profile_setting_easy_fast_PLA.ini" gives 300. Value, easy-normal and
        // easy-silent files fall through to 200.
        if (file.startsWith(QLatin1String("profile_setting_easy_fast_"))) return 300;
        if (file.startsWith(QLatin1String("profile_setting_easy_fine_"))) return 100;
        return 200;
    }

    MachineProfile savedMachine_;
    QStringList models_;
};

TEST_F(ShippedProfilesTest, EveryMaterialHasBothProfiles) {
    for (const QString& folder : models_) {
        // Both profiles of the seven materials, and the three other easy qualities of every
        // material the machine lists.
        EXPECT_EQ(profileFiles(folder).size(), 14 + 3 * listedMaterials(folder).size())
            << folder.toStdString();
        for (const char* material : kMaterials) {
            // File names use the display name, but the loaded profile must report the raw material
            // code.
            const QString name = materialDisplayName(QString::fromLatin1(material));
            for (const QString& prefix : {QStringLiteral("profile_setting_value_"),
                                          QStringLiteral("profile_setting_easy_normal_")}) {
                const QString path = folder + prefix + name + QStringLiteral(".ini");
                SliceProfile p;
                capturedStdout([&] { EXPECT_TRUE(p.load(path, true)) << path.toStdString(); });
                EXPECT_EQ(p.filament_material, QString::fromLatin1(material)) << path.toStdString();
            }
        }
    }
}

// Loading prints only the two lines of the opened file and the version confirmation; a file of
// the model's list loads as a standard profile (the easy presets of the other qualities have no
// list entry); the conversion gives a usable record.
TEST_F(ShippedProfilesTest, EveryProfileLoadsAndConvertsWithoutAWarning) {
    for (const QString& folder : models_) {
        selectModel(folder);
        QStringList listed;
        // Entry file names are collected bare, so they compare directly with the names
        // profileFiles returns.
        for (const ProfileListEntry& entry : loadProfileList(true, false)) {
            listed << entry.fileLocation;
        }
        for (const QString& file : profileFiles(folder)) {
            const QString path = folder + file;
            SliceProfile p;
            bool ok = false;
            // The whole captured output is compared exactly, so any extra printed line, such as a
            // warning, fails the check.
            const std::string out = capturedStdout([&] { ok = p.load(path, true); });
            EXPECT_TRUE(ok) << path.toStdString();
            EXPECT_EQ(out, "Default profile loading complete!!\n" + path.toStdString() +
                               "\n[OK] current profile version [ 1.8 ]\n");
            // Unlisted files, the easy presets of other qualities, are loaded and converted but
            // not checked for isCustom.
            if (listed.contains(file)) {
                EXPECT_FALSE(p.isCustom) << path.toStdString();
            }

            // One copy of the same profile per cartridge builds the common profile from identical
            // inputs.
            std::vector<SliceProfile> profiles(
                static_cast<size_t>(ProfileManager::cartridgeCount()), p);
            SliceProfileForCommon common;
            ProfileManager::rebuildCommonProfile(profiles, common, -1, -1, -1, -1, {});
            ConfigSettings c;
            ProfileConverter().buildConfigSettings(p, common, c);
            // The converter works in micrometres, so a 0.2 mm layer reads as 200 and the expected
            // nozzle width as 400.
            EXPECT_EQ(c.layerThickness, layerThicknessOf(file)) << path.toStdString();
            EXPECT_EQ(c.extrusionWidth, 400) << path.toStdString();
            EXPECT_GT(c.print_temperature, 150) << path.toStdString();
            EXPECT_GT(c.sparseInfillLineDistance, 0) << path.toStdString();
            EXPECT_GT(c.printSpeed, 0) << path.toStdString();
            EXPECT_GE(c.fanFullOnLayerNr, 0) << path.toStdString();
            // Standby temperature and preheat must be on exactly when there are two cartridges. In
            // that case standby must also sit below the print temperature.
            const bool twoCartridges = ProfileManager::cartridgeCount() == 2;
            EXPECT_EQ(c.standby_temperature_enabled, twoCartridges ? 1 : 0) << path.toStdString();
            EXPECT_EQ(c.preheatEnabled, twoCartridges ? 1 : 0) << path.toStdString();
            if (twoCartridges) {
                EXPECT_LT(c.operating_standby_temperature, c.print_temperature);
            }
        }
    }
}

// Every slicing profile shipped for a model, read as the program reads the printer's folder,
// reads whole: no key is missing, nothing is damaged or held, nothing is told, and no run is
// refused for any of them.
TEST_F(ShippedProfilesTest, EveryFileReadsWholeWithNothingTold) {
    for (const QString& folder : models_) {
        selectModel(folder);
        // Cleared first, so the check after the loop sees only files flagged while reading this
        // folder.
        currentMachineProfile.damagedProfileFiles.clear();
        const QStringList files = profileFiles(folder);
        // At least the 14 value and easy-normal files must be present.
        ASSERT_GE(files.size(), 14);
        for (const QString& file : files) {
            const QString path = folder + file;
            SCOPED_TRACE(path.toStdString());
            SliceProfile read;
            ProfileFileReading reading;
            // The second argument is false here, unlike the other tests. The reading record
            // collects damage and missing keys.
            capturedStdout([&] { EXPECT_TRUE(read.load(path, false, &reading)); });
            EXPECT_EQ(reading.damage, FileDamage::None);
            // Joining into a string makes a failure print the names of the missing keys.
            EXPECT_EQ(reading.missingKeys.join(QLatin1Char(' ')).toStdString(), "");

            SliceProfile held;
            AdjustedSettings told;
            bool loaded = false;
            capturedStdout(
                [&] { loaded = ProfileManager().loadHeldFile(held, path, false, &told); });
            EXPECT_TRUE(loaded);
            EXPECT_EQ(adjustedEntries(told).join(QLatin1Char('|')).toStdString(), "");
        }
        // Checked once per folder, after every file has been read.
        EXPECT_EQ(currentMachineProfile.damagedProfileFiles.join(QLatin1Char(' ')).toStdString(),
                  "");
    }
}

// Every value written with limits lies inside them, and the limits are a real range.
TEST_F(ShippedProfilesTest, EveryValueLiesInsideItsOwnLimits) {
    for (const QString& folder : models_) {
        for (const QString& file : profileFiles(folder)) {
            const QByteArray text = testsupport::readAll(folder + file);
            ASSERT_FALSE(text.isEmpty());
            // Any doubled newline fails this, including one at the end of the file.
            EXPECT_FALSE(text.contains("\n\n"));
            int ranged = 0;
            for (const QByteArray& rawLine : text.split('\n')) {
                const QByteArray line = rawLine.trimmed();
                // simplified collapses runs of whitespace, so "key value min max" splits into four
                // words however it is spaced. Lines with any other word count are skipped.
                const QList<QByteArray> words = line.simplified().split(' ');
                if (words.size() != 4) continue;
                ++ranged;
                const double value = words[1].toDouble();
                const double min = words[2].toDouble();
                const double max = words[3].toDouble();
                EXPECT_LE(min, value) << file.toStdString() << ": " << line.toStdString();
                EXPECT_LE(value, max) << file.toStdString() << ": " << line.toStdString();
                // The 1e-9 slack lets min equal max pass; only a minimum above the maximum fails.
                EXPECT_LT(min, max + 1e-9) << file.toStdString() << ": " << line.toStdString();
            }
            // Adding or removing a limited key in the shipped files means changing this count.
            EXPECT_EQ(ranged, 67) << file.toStdString();  // the lines written with limits
        }
    }
}

// Every material the machine lists has an easy preset of each quality, made from its normal
// one: fast prints thicker layers faster, fine thinner layers, silent normal layers slower.
TEST_F(ShippedProfilesTest, EveryListedMaterialHasEveryEasyQuality) {
    // The five speeds are compared by position. The index printed on failure is the position in
    // this list, starting with printer_speed at 0.
    const auto speeds = [](const SliceProfile& p) {
        return std::vector<double>{p.printer_speed.value, p.infill_speed.value,
                                   p.solidarea_speed.value, p.inset0_speed.value,
                                   p.insetx_speed.value};
    };
    for (const QString& folder : models_) {
        const QStringList materials = listedMaterials(folder);
        ASSERT_FALSE(materials.isEmpty()) << folder.toStdString();
        for (const QString& material : materials) {
            const QString name = materialDisplayName(material);
            SliceProfile normal;
            capturedStdout([&] {
                ASSERT_TRUE(normal.load(
                    folder + QStringLiteral("profile_setting_easy_normal_") + name + ".ini", true));
            });
            // quality is a const char*, so the checks below wrap it in std::string to compare text
            // rather than pointers.
            for (const char* quality : {"fast", "fine", "silent"}) {
                const QString path = folder + QStringLiteral("profile_setting_easy_") +
                                     QLatin1String(quality) + '_' + name + QStringLiteral(".ini");
                SCOPED_TRACE(path.toStdString());
                SliceProfile p;
                capturedStdout([&] { ASSERT_TRUE(p.load(path, true)); });
                EXPECT_EQ(p.filament_material, material);
                // A name such as "PLA Fast" passes; the display name must be followed by a space.
                EXPECT_TRUE(p.profile_name.startsWith(name + ' ')) << p.profile_name.toStdString();
                // Every quality keeps the normal preset's print temperature.
                EXPECT_DOUBLE_EQ(p.print_temperature.value, normal.print_temperature.value);
                const std::vector<double> normalSpeeds = speeds(normal);
                const std::vector<double> presetSpeeds = speeds(p);
                for (size_t i = 0; i < normalSpeeds.size(); ++i) {
                    if (quality == std::string("fast")) {
                        EXPECT_GT(presetSpeeds[i], normalSpeeds[i]) << i;
                    } else if (quality == std::string("silent")) {
                        EXPECT_LT(presetSpeeds[i], normalSpeeds[i]) << i;
                    } else {
                        // Fine keeps the normal speeds; only its layer height changes.
                        EXPECT_DOUBLE_EQ(presetSpeeds[i], normalSpeeds[i]) << i;
                    }
                }
                const double layer = p.layer_height.value;
                if (quality == std::string("fast")) {
                    EXPECT_GT(layer, normal.layer_height.value);
                }
                if (quality == std::string("fine")) {
                    EXPECT_LT(layer, normal.layer_height.value);
                }
                // Silent keeps the normal layer height while its speeds drop.
                if (quality == std::string("silent")) {
                    EXPECT_DOUBLE_EQ(layer, normal.layer_height.value);
                }
            }
        }
    }
}

TEST_F(ShippedProfilesTest, ListEntriesNameTheirFiles) {
    for (const QString& folder : models_) {
        appGlobals.modelProfileFolder = folder;
        const QVector<ProfileListEntry> entries = loadProfileList(true, false);
        // Each folder's list must hold exactly 14 entries, and none of them may be custom.
        EXPECT_EQ(entries.size(), 14) << folder.toStdString();
        for (const ProfileListEntry& entry : entries) {
            EXPECT_FALSE(entry.isCustom);
            SliceProfile p;
            capturedStdout([&] {
                EXPECT_TRUE(p.load(folder + entry.fileLocation, true)) << entry.name.toStdString();
            });
            // Each entry's displayed name must equal the profile_name stored in the file it points
            // to.
            EXPECT_EQ(p.profile_name, entry.name);
        }
    }
}

// Start-up in both modes with nothing saved yet, as on a first run.
TEST_F(ShippedProfilesTest, FirstStartInBothModes) {
    for (const QString& folder : models_) {
        appGlobals.modelProfileFolder = folder;
        for (const QString& mode : {QStringLiteral("easy"), QStringLiteral("advanced")}) {
            // The manager fills these three containers through pointers. They are fresh for each
            // mode, so nothing carries over between runs.
            std::vector<SliceProfile> profiles;
            SliceProfileForCommon common;
            std::vector<ConfigSettings> configs;
            ProfileManager manager(&profiles, &common, &configs);
            bool ok = false;
            const std::string out =
                capturedStdout([&] { ok = manager.loadAllProfiles(mode, true); });
            EXPECT_TRUE(ok) << folder.toStdString() << " " << mode.toStdString();
            // Only a literal "[Error]" in the output fails here; other printed lines are allowed.
            EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
            // One config is expected per extruder held in currentMachineProfile after the load.
            ASSERT_EQ(configs.size(),
                      static_cast<size_t>(currentMachineProfile.extruder_count.value));
            for (const ConfigSettings& c : configs) {
                // With nothing saved, each config comes out as PLA at 0.2 mm, which is 200
                // micrometres.
                EXPECT_EQ(c.material, "PLA");
                EXPECT_EQ(c.layerThickness, 200);
            }
        }
    }
}

}  // namespace
