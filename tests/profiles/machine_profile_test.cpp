#include "profiles/machine_profile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>

#include "profiles/machine_ranges.h"
#include "tests/common/test_support.h"

namespace {

using testsupport::writeAll;

class MachineFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Writes the text as a machine file and loads it into profile_; returns what was printed.
    std::string load(const QByteArray& text, bool* opened = nullptr) {
        const QString path = dir_.filePath(QStringLiteral("machine_setting_value.ini"));
        EXPECT_TRUE(writeAll(path, text));
        ::testing::internal::CaptureStdout();
        const bool ok = loadMachineProfile(path, profile_);
        const std::string out = ::testing::internal::GetCapturedStdout();
        if (opened) *opened = ok;
        return out;
    }

    QTemporaryDir dir_;
    MachineProfile profile_;
};

TEST_F(MachineFileTest, MissingFileLeavesDefaultsAndFails) {
    profile_.machine_width.value = 999;
    profile_.extruder_count.value = 4;
    ::testing::internal::CaptureStdout();
    const bool ok = loadMachineProfile(dir_.filePath(QStringLiteral("absent.ini")), profile_);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Default Machine profile loading failure!!\n\n");
    EXPECT_FALSE(ok);
    // A folder without the file is no printer model: nothing is named as damaged.
    EXPECT_TRUE(profile_.damagedMachineFile.isEmpty());
    EXPECT_EQ(profile_.machine_width.value, 210);
    EXPECT_EQ(profile_.machine_depth.value, 200);
    EXPECT_EQ(profile_.machine_height.value, 195);
    EXPECT_EQ(profile_.extruder_count.value, 1);
    EXPECT_EQ(profile_.machine_model, QStringLiteral("MK310"));
    EXPECT_EQ(profile_.availableMaterialList, QStringList({"PLA", "ABS"}));
    EXPECT_DOUBLE_EQ(profile_.machine_max_feedrate_E.value, 25.0);
    EXPECT_DOUBLE_EQ(profile_.startcode_Z_offsetFuction_value.value, -0.15);
}

TEST_F(MachineFileTest, ExtruderCountForms) {
    struct Case {
        const char* line;
        int value, min, max;
    };
    const Case cases[] = {
        {"extruder_count 2\n", 2, 0, 0},       {"extruder_count 2 1 4\n", 2, 1, 4},
        {"extruder_count 2 1\n", 2, 0, 0},      // three words: still the short form
        {"extruder_count 2 1 4 9\n", 2, 1, 4},  // a fifth word is not read
        {"extruder_count\t3.9\n", 3, 0, 0},     // truncated toward zero
    };
    for (const Case& c : cases) {
        bool opened = false;
        const std::string out = load(c.line, &opened);
        EXPECT_TRUE(opened);
        // The line is read without a word against it (every key the file lacks is told).
        EXPECT_EQ(out.rfind("Default Machine profile loading complete!!\n\n", 0), 0u) << c.line;
        EXPECT_EQ(out.find("line ignored"), std::string::npos) << c.line;
        EXPECT_EQ(out.find("no number"), std::string::npos) << c.line;
        EXPECT_EQ(out.find("extruder_count"), std::string::npos) << c.line;
        EXPECT_EQ(profile_.extruder_count.value, c.value) << c.line;
        EXPECT_EQ(profile_.extruder_count.min, c.min) << c.line;
        EXPECT_EQ(profile_.extruder_count.max, c.max) << c.line;
    }
    // A word that is no number takes the built-in count, one cartridge, and says so.
    const std::string out = load("extruder_count two\n");
    EXPECT_EQ(profile_.extruder_count.value, 1);
    EXPECT_NE(out.find("no number : extruder_count two, built-in 1"), std::string::npos) << out;
}

TEST_F(MachineFileTest, ValuesByKind) {
    load(
        "machine_width(mm) 210.9\n"
        "machine_depth(mm) 150.7\n"
        "default_cam_distance -150.7\n"
        "machine_height(mm) 180\n"  // prefix match: the unit in brackets is allowed
        "machine_max_feedrate_X 300 0 500\n"
        "machine_max_jerk_Z 0.3 0.1 1\n"
        "raft_base_retraction_amount -4.5 -10 0\n"
        "startcode_Z_leveling 2\n"
        "has_heated_bed 0.0\n"
        "has_web_camera 2\n"
        "machine_center_is_zero 1\n"
        "company_code 3\n"
        "gcode_flavor 1 0 5\n");
    EXPECT_EQ(profile_.machine_width.value, 210);
    EXPECT_EQ(profile_.machine_depth.value, 150);
    EXPECT_EQ(profile_.default_cam_distance.value, -150);
    EXPECT_EQ(profile_.machine_height.value, 180);
    // Motion limits take the value only.
    EXPECT_DOUBLE_EQ(profile_.machine_max_feedrate_X.value, 300);
    EXPECT_EQ(profile_.machine_max_feedrate_X.min, 0);
    EXPECT_EQ(profile_.machine_max_feedrate_X.max, 0);
    EXPECT_DOUBLE_EQ(profile_.machine_max_jerk_Z.value, 0.3);
    EXPECT_EQ(profile_.machine_max_jerk_Z.min, 0);
    EXPECT_EQ(profile_.machine_max_jerk_Z.max, 0);
    // The three ranged doubles of the start block take their limits.
    EXPECT_DOUBLE_EQ(profile_.raft_base_retraction_amount.value, -4.5);
    EXPECT_DOUBLE_EQ(profile_.raft_base_retraction_amount.min, -10);
    EXPECT_DOUBLE_EQ(profile_.raft_base_retraction_amount.max, 0);
    EXPECT_DOUBLE_EQ(profile_.startcode_Z_leveling.value, 2);
    EXPECT_FALSE(profile_.has_heated_bed);
    EXPECT_TRUE(profile_.has_web_camera);
    EXPECT_TRUE(profile_.machine_center_is_zero);
    EXPECT_EQ(profile_.company.value, 3);
    EXPECT_EQ(profile_.gcode_flavor.value, 1);
    EXPECT_EQ(profile_.gcode_flavor.max, 5);
    // Untouched keys keep their defaults.
    EXPECT_DOUBLE_EQ(profile_.machine_max_feedrate_Y.value, 600);
    EXPECT_EQ(profile_.thumbnail_image_height.value, 360);
}

TEST_F(MachineFileTest, TextKeys) {
    load(
        "machine_model MK310 Plus\n"
        "group_model MK3\n"
        "material_available_index 0_1_2\n"
        "available_materials PLA__ABS\n");
    EXPECT_EQ(profile_.machine_model, QStringLiteral("MK310 Plus"));
    EXPECT_EQ(profile_.group_model, QStringLiteral("MK3"));
    EXPECT_EQ(profile_.material_available_index, QStringLiteral("0_1_2"));
    EXPECT_EQ(profile_.available_materials, QStringLiteral("PLA__ABS"));
    EXPECT_EQ(profile_.availableMaterialList, QStringList({"PLA", "", "ABS"}));

    // Four words make a ranged line, which the text keys never take.
    const std::string out = load("machine_model MK310 Plus Max\n");
    EXPECT_EQ(profile_.machine_model, QStringLiteral("MK310"));
    EXPECT_NE(out.find("line ignored"), std::string::npos);
}

TEST_F(MachineFileTest, CrLfCommentsAndUnknownKeys) {
    const std::string out = load(
        "; printer description\r\n"
        "\r\n"
        "machine_model VX2\r\n"
        "extruder_count 2\r\n"
        "mystery_key 5\r\n"
        "available_materials PLA_PVA\r\n");
    EXPECT_EQ(profile_.machine_model, QStringLiteral("VX2"));
    EXPECT_EQ(profile_.extruder_count.value, 2);
    EXPECT_EQ(profile_.availableMaterialList, QStringList({"PLA", "PVA"}));
    const std::string read =
        "Default Machine profile loading complete!!\n\n"
        "Machine profile line ignored: mystery_key 5\n";
    EXPECT_EQ(out.substr(0, read.size()), read);
    // After it, only the keys the file lacks.
    EXPECT_EQ(out.find("line ignored", read.size()), std::string::npos) << out;
}

TEST_F(MachineFileTest, MotionLimitsAreHeldAboveZeroWhereTheEstimateDividesByThem) {
    AdjustedSettings adjusted;
    const QString path = dir_.filePath(QStringLiteral("machine_setting_value.ini"));
    ASSERT_TRUE(writeAll(path,
                         "machine_max_feedrate_Z 0\n"
                         "machine_acceleration -100\n"
                         "machine_max_acceleration_E nonsense\n"
                         "machine_max_feedrate_X 450\n"
                         "machine_min_feedrate 0\n"
                         "machine_max_jerk_Z 0\n"));
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(loadMachineProfile(path, profile_, &adjusted));
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The keys the file lacks are told as well; these are the values it has.
    adjusted.erase(std::remove_if(adjusted.begin(), adjusted.end(),
                                  [](const AdjustedSetting& record) {
                                      return record.problem == ValueProblem::Missing;
                                  }),
                   adjusted.end());
    EXPECT_DOUBLE_EQ(profile_.machine_max_feedrate_Z.value, 0.1);
    EXPECT_DOUBLE_EQ(profile_.machine_acceleration.value, 1);
    // A word that is no number takes the built-in value.
    EXPECT_DOUBLE_EQ(profile_.machine_max_acceleration_E.value, 10000);
    EXPECT_DOUBLE_EQ(profile_.machine_max_feedrate_X.value, 450);
    // Neither a minimum feed rate nor a jerk is divided by: 0 is allowed.
    EXPECT_DOUBLE_EQ(profile_.machine_min_feedrate.value, 0);
    EXPECT_DOUBLE_EQ(profile_.machine_max_jerk_Z.value, 0);
    EXPECT_EQ(adjustedEntries(adjusted),
              QStringList({"machine_max_feedrate_Z: 0 -> 0.1", "machine_acceleration: -100 -> 1",
                           "machine_max_acceleration_E: nonsense -> 10000 (no number)"}));
    for (const AdjustedSetting& record : adjusted) EXPECT_EQ(record.file, path);
    EXPECT_NE(out.find("machine_max_feedrate_Z 0 held to 0.1"), std::string::npos) << out;
}

TEST_F(MachineFileTest, LongWordsAreReadWhole) {
    const QByteArray name(5000, 'M');
    const QByteArray key = "machine_height" + QByteArray(800, 'x');
    load("machine_model " + name + "\n" + key + " 123\n");
    EXPECT_EQ(profile_.machine_model, QString::fromLatin1(name));
    EXPECT_EQ(profile_.machine_height.value, 123);
}

TEST_F(MachineFileTest, ReloadResetsValuesButKeepsOtherLimits) {
    load(
        "machine_width(mm) 300 100 400\n"
        "machine_width_offset 5\n"
        "extruder_count 2\n");
    profile_.replicationPrintMode = true;
    profile_.startCode = "G28\n";
    profile_.heatUpBeforeStartCode = "M104 S200\n";
    profile_.openMaterialDetected = true;

    load("extruder_count 1\n");
    EXPECT_EQ(profile_.machine_width.value, 210);
    EXPECT_EQ(profile_.machine_width.min, 100);
    EXPECT_EQ(profile_.machine_width.max, 400);
    EXPECT_EQ(profile_.extruder_count.value, 1);
    EXPECT_FALSE(profile_.openMaterialDetected);
    EXPECT_TRUE(profile_.replicationPrintMode);
    EXPECT_EQ(profile_.startCode, QByteArray("G28\n"));
    EXPECT_EQ(profile_.heatUpBeforeStartCode, QByteArray("M104 S200\n"));
}

TEST(MachineProfile, ConstructionAndCopy) {
    MachineProfile empty;
    EXPECT_EQ(empty.machine_width.value, 0);
    EXPECT_FALSE(empty.has_heated_bed);
    EXPECT_TRUE(empty.machine_model.isEmpty());
    EXPECT_TRUE(empty.availableMaterialList.isEmpty());
    EXPECT_FALSE(empty.openMaterialDetected);

    MachineProfile source;
    setMachineProfileDefaults(source);
    source.machine_model = QStringLiteral("VX2");
    source.openMaterialDetected = true;
    MachineProfile copy(source);
    EXPECT_EQ(copy.machine_model, QStringLiteral("VX2"));
    EXPECT_EQ(copy.machine_width.value, 210);
    EXPECT_TRUE(copy.openMaterialDetected);
    empty = source;
    EXPECT_EQ(empty.availableMaterialList, QStringList({"PLA", "ABS"}));
    EXPECT_TRUE(empty.openMaterialDetected);
}

class StartEndCodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = currentMachineProfile;
        ASSERT_TRUE(dir_.isValid());
        currentMachineProfile.startCode = "old start";
        currentMachineProfile.endCode = "old end";
    }
    void TearDown() override { currentMachineProfile = saved_; }

    std::string load(const QByteArray& text) {
        const QString path = dir_.filePath(QStringLiteral("profile_start_end_code.ini"));
        EXPECT_TRUE(writeAll(path, text));
        ::testing::internal::CaptureStdout();
        loadStartEndCode(path);
        return ::testing::internal::GetCapturedStdout();
    }

    QTemporaryDir dir_;
    MachineProfile saved_;
};

TEST_F(StartEndCodeTest, SplitsAtTheEndTag) {
    const std::string out = load(";[START CODE]\nG28\nG1 Z5\n;[END CODE]\nM104 S0\nM84");
    EXPECT_EQ(out, "Start_End file loading complete!!\n\nok\n");
    EXPECT_EQ(currentMachineProfile.startCode, QByteArray("G28\nG1 Z5\n"));
    // A last line without a line break counts as a line.
    EXPECT_EQ(currentMachineProfile.endCode, QByteArray("M104 S0\nM84\n"));
}

TEST_F(StartEndCodeTest, WindowsLineEnds) {
    load(";[START CODE]\r\nG28\r\n\r\n;[END CODE]\r\nM84\r\n");
    EXPECT_EQ(currentMachineProfile.startCode, QByteArray("G28\n\n"));
    EXPECT_EQ(currentMachineProfile.endCode, QByteArray("M84\n"));
}

// A file cut short in its start code: the end code that switches the heaters off is not there,
// and the start code may run into what was meant for the end. Neither is taken.
TEST_F(StartEndCodeTest, WithoutEndTagNothingIsTaken) {
    const std::string out = load(";[START CODE]\nG28\nM84\n");
    EXPECT_EQ(out.rfind("Start_End file loading complete!!\n\nok\nStart_End file damaged", 0), 0u)
        << out;
    EXPECT_TRUE(currentMachineProfile.startCode.isEmpty());
    EXPECT_TRUE(currentMachineProfile.endCode.isEmpty());
    EXPECT_EQ(currentMachineProfile.damagedStartEndCodeFile,
              dir_.filePath(QStringLiteral("profile_start_end_code.ini")));
}

TEST_F(StartEndCodeTest, BadFirstLineLeavesBothEmpty) {
    for (const char* text : {" ;[START CODE]\nG28\n;[END CODE]\nM84\n", ";[START CODE] \nG28\n",
                             "G28\n;[START CODE]\n", ""}) {
        currentMachineProfile.startCode = "old start";
        const std::string out = load(text);
        const std::string told =
            "Start_End file loading complete!!\n\ncheck the ;[START CODE] tag!!\n";
        EXPECT_EQ(out.substr(0, told.size()), told) << text;
        EXPECT_TRUE(currentMachineProfile.startCode.isEmpty()) << text;
        EXPECT_TRUE(currentMachineProfile.endCode.isEmpty()) << text;
        EXPECT_FALSE(currentMachineProfile.damagedStartEndCodeFile.isEmpty()) << text;
    }
}

TEST_F(StartEndCodeTest, MissingFile) {
    ::testing::internal::CaptureStdout();
    loadStartEndCode(dir_.filePath(QStringLiteral("absent.ini")));
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Start_End file loading failure!!\n\nStart_End file damaged", 0), 0u)
        << out;
    EXPECT_EQ(currentMachineProfile.damagedStartEndCodeFile,
              dir_.filePath(QStringLiteral("absent.ini")));
    EXPECT_TRUE(currentMachineProfile.startCode.isEmpty());
    EXPECT_TRUE(currentMachineProfile.endCode.isEmpty());
}

QString folderOf(const PrinterModelMap& map, const QString& name) {
    const auto it = std::find_if(map.begin(), map.end(),
                                 [&](const QPair<QString, QString>& p) { return p.first == name; });
    return it == map.end() ? QStringLiteral("No Model") : it->second;
}

TEST(ProfileListFiles, PairsPerFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir dir(root.path());
    for (const char* folder : {"beta", "Alpha", "gamma", ".hidden"}) ASSERT_TRUE(dir.mkdir(folder));
    ASSERT_TRUE(writeAll(dir.filePath("beta/list.ini"), "VELTA B1\r\nVELTA B1 Pro\r\n"));
    ASSERT_TRUE(writeAll(dir.filePath("Alpha/list.ini"), "VELTA A\n\nVELTA A2"));
    ASSERT_TRUE(writeAll(dir.filePath(".hidden/list.ini"), "VELTA H\n"));
    // gamma has no list file and adds nothing.

    PrinterModelMap map;
    map.append(qMakePair(QStringLiteral("kept"), QStringLiteral("earlier")));
    readProfileListFiles(map, root.path());
    const PrinterModelMap expected = {
        {"kept", "earlier"},   {"VELTA A", "Alpha"}, {"", "Alpha"},
        {"VELTA A2", "Alpha"}, {"VELTA B1", "beta"}, {"VELTA B1 Pro", "beta"},
    };
    EXPECT_EQ(map, expected);

    EXPECT_EQ(folderOf(map, QStringLiteral("VELTA B1 Pro")), QStringLiteral("beta"));
    EXPECT_EQ(folderOf(map, QStringLiteral("velta b1")), QStringLiteral("No Model"));
    EXPECT_EQ(folderOf(map, QStringLiteral("VELTA H")), QStringLiteral("No Model"));
}

// Every printer model shipped beside the program loads cleanly.
TEST(ShippedProfiles, EveryModelFolderLoadsWithoutWarning) {
    const QDir root(QStringLiteral(VELTA_SOURCE_DIR "/profile"));
    const QStringList models = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_GE(models.size(), 2);
    bool sawOne = false;
    bool sawTwo = false;
    for (const QString& model : models) {
        SCOPED_TRACE(model.toStdString());
        MachineProfile profile;
        ::testing::internal::CaptureStdout();
        const bool ok =
            loadMachineProfile(root.filePath(model + "/machine_setting_value.ini"), profile);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(),
                  "Default Machine profile loading complete!!\n\n");
        EXPECT_TRUE(ok);
        EXPECT_GE(profile.extruder_count.value, 1);
        EXPECT_LE(profile.extruder_count.value, 2);
        sawOne = sawOne || profile.extruder_count.value == 1;
        sawTwo = sawTwo || profile.extruder_count.value == 2;
        EXPECT_EQ(profile.machine_model, model);
        EXPECT_GT(profile.machine_width.value, 0);
        EXPECT_GT(profile.machine_depth.value, 0);
        EXPECT_GT(profile.machine_height.value, 0);
        EXPECT_FALSE(profile.availableMaterialList.contains(QString()));

        ::testing::internal::CaptureStdout();
        loadStartEndCode(root.filePath(model + "/profile_start_end_code.ini"));
        EXPECT_EQ(::testing::internal::GetCapturedStdout(),
                  "Start_End file loading complete!!\n\nok\n");
        EXPECT_FALSE(currentMachineProfile.startCode.isEmpty());
        EXPECT_FALSE(currentMachineProfile.endCode.isEmpty());
        EXPECT_FALSE(currentMachineProfile.startCode.contains('\r'));
    }
    EXPECT_TRUE(sawOne);
    EXPECT_TRUE(sawTwo);

    // Every model folder names the products that report it, without stray line ends.
    PrinterModelMap map;
    readProfileListFiles(map, root.path());
    for (const QString& model : models) {
        EXPECT_TRUE(std::any_of(map.begin(), map.end(), [&](const QPair<QString, QString>& p) {
            return p.second == model;
        })) << model.toStdString();
    }
    for (const auto& pair : map) {
        EXPECT_FALSE(pair.first.isEmpty()) << pair.second.toStdString();
        EXPECT_FALSE(pair.first.contains(QLatin1Char('\r')));
        EXPECT_EQ(pair.first, pair.first.trimmed());
    }
}

}  // namespace

namespace {

// The keys of every number of the machine file that reaches the G-code: the build volume and
// its offsets (the engine's bed and the plate checks), the motion limits (the print-time
// estimate and the preheat timing), the cartridge count, the fan floor, the priming
// retraction, the two Z values of the start block, the thumbnail size and the dialect.
const char* const kNumbersTheGcodeUses[] = {
    "machine_width(mm)",
    "machine_depth(mm)",
    "machine_height",
    "machine_width_offset",
    "machine_depth_offset",
    "machine_max_feedrate_X",
    "machine_max_feedrate_Y",
    "machine_max_feedrate_Z",
    "machine_max_feedrate_E",
    "machine_min_feedrate",
    "machine_acceleration",
    "machine_max_acceleration_X",
    "machine_max_acceleration_Y",
    "machine_max_acceleration_Z",
    "machine_max_acceleration_E",
    "machine_max_jerk_XY",
    "machine_max_jerk_Z",
    "machine_max_jerk_E",
    "extruder_count",
    "fan_speed_low_limit_value",
    "raft_base_retraction_amount",
    "startcode_Z_leveling",
    "startcode_Z_offsetFuction_value",
    "thumbnail_image_width",
    "thumbnail_image_height",
    "gcode_flavor",
};

QStringList shippedModels() {
    return QDir(QStringLiteral(VELTA_SOURCE_DIR "/profile"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QString shippedMachineFile(const QString& model) {
    return QStringLiteral(VELTA_SOURCE_DIR "/profile/") + model +
           QStringLiteral("/machine_setting_value.ini");
}

// The shipped machine file of the model, with the value of the line of key replaced, written
// to folder/model/; returns its path.
QString editedMachineFile(const QTemporaryDir& folder, const QString& model, const QByteArray& key,
                          const QByteArray& value) {
    QList<QByteArray> lines = testsupport::readAll(shippedMachineFile(model)).split('\n');
    bool found = false;
    for (QByteArray& line : lines) {
        const QByteArray word = line.left(line.indexOf(' '));
        if (!word.startsWith(key)) continue;
        line = word + ' ' + value;
        found = true;
        break;
    }
    EXPECT_TRUE(found) << key.toStdString();
    EXPECT_TRUE(QDir().mkpath(folder.filePath(model)));
    const QString path = folder.filePath(model + QStringLiteral("/machine_setting_value.ini"));
    EXPECT_TRUE(writeAll(path, lines.join('\n')));
    return path;
}

}  // namespace

// Every shipped description reads without a change, and its build volume is the top of its
// own range: the ranges take nothing away from a printer and give it nothing it has not.
TEST(MachineRanges, ShippedDescriptionsReadUnchangedAndBoundTheirOwnBuildVolume) {
    ASSERT_GE(shippedModels().size(), 2);
    for (const QString& model : shippedModels()) {
        SCOPED_TRACE(model.toStdString());
        const std::vector<SettingRange> ranges = shippedMachineRanges(model);
        for (const char* key : kNumbersTheGcodeUses)
            EXPECT_NE(findSettingRange(ranges, QLatin1String(key)), nullptr) << key;

        MachineProfile machine;
        AdjustedSettings adjusted;
        ::testing::internal::CaptureStdout();
        ASSERT_TRUE(loadMachineProfile(shippedMachineFile(model), machine, &adjusted));
        ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(adjusted.isEmpty()) << adjustedEntries(adjusted).join(", ").toStdString();
        EXPECT_EQ(firstMachineValueOutside(machine, ranges), QString());

        const std::pair<const char*, int> sizes[] = {
            {"machine_width(mm)", machine.machine_width.value},
            {"machine_depth(mm)", machine.machine_depth.value},
            {"machine_height", machine.machine_height.value},
            {"machine_width_offset", machine.machine_width_offset.value},
            {"machine_depth_offset", machine.machine_depth_offset.value},
            {"extruder_count", machine.extruder_count.value},
        };
        for (const auto& [key, value] : sizes) {
            const SettingRange* range = findSettingRange(ranges, QLatin1String(key));
            ASSERT_NE(range, nullptr) << key;
            EXPECT_EQ(range->max, value) << key;
        }
        // The move after homing stays below the top of the frame.
        EXPECT_EQ(findSettingRange(ranges, "startcode_Z_leveling")->max,
                  machine.machine_height.value);
    }
    // A folder the program does not ship gets the widest of them.
    const std::vector<SettingRange> other = shippedMachineRanges(QStringLiteral("/x/Other/"));
    EXPECT_EQ(findSettingRange(other, "machine_width(mm)")->max, 230);
    EXPECT_EQ(findSettingRange(other, "machine_height")->max, 195);
    EXPECT_EQ(findSettingRange(other, "extruder_count")->max, 8);
    EXPECT_EQ(shippedMachineRanges(QStringLiteral("/x/profile/MK310/")).size(),
              shippedMachineRanges(QStringLiteral("MK310")).size());
    EXPECT_EQ(findSettingRange(shippedMachineRanges(QStringLiteral("/x/profile/MK310/")),
                               "machine_width(mm)")
                  ->max,
              210);
}

// Each end of every range is read as written; just past it, the value is held to the end and
// the change named with the file, including a key the file leaves to the built-in value.
TEST(MachineRanges, ValuesAreKeptInsideTheRangeAndHeldJustPastIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& model : shippedModels()) {
        for (const SettingRange& range : shippedMachineRanges(model)) {
            const QByteArray key(range.name);
            const struct {
                double written;
                double held;
            } cases[] = {{range.min, range.min},     {range.max, range.max},
                         {range.min - 1, range.min}, {range.max + 1, range.max},
                         {-1e308, range.min},        {1e308, range.max}};
            for (const auto& c : cases) {
                const QByteArray text = QByteArray::number(c.written, 'g', 17);
                SCOPED_TRACE(model.toStdString() + " " + key.toStdString() + " " +
                             text.toStdString());
                const QString path = editedMachineFile(folder, model, key, text);
                MachineProfile machine;
                AdjustedSettings adjusted;
                ::testing::internal::CaptureStdout();
                ASSERT_TRUE(loadMachineProfile(path, machine, &adjusted));
                const std::string out = ::testing::internal::GetCapturedStdout();
                double value = 0;
                // Every number is in range, this one where it should be.
                EXPECT_EQ(firstMachineValueOutside(machine, shippedMachineRanges(model), &value),
                          QString());
                const std::vector<SettingRange> exactly{{range.name, c.held, c.held}};
                EXPECT_EQ(firstMachineValueOutside(machine, exactly, &value), QString()) << value;
                if (c.written == c.held) {
                    EXPECT_TRUE(adjusted.isEmpty()) << out;
                    continue;
                }
                ASSERT_EQ(adjusted.size(), 1) << out;
                EXPECT_EQ(adjusted[0].setting, QLatin1String(range.name));
                EXPECT_EQ(adjusted[0].after, QString::number(c.held, 'g', 6));
                EXPECT_EQ(adjusted[0].file, path);
                EXPECT_NE(out.find(" held to "), std::string::npos);
            }
        }
    }

    // A key the file leaves out takes the built-in value, which is held like a written one.
    const QString path = editedMachineFile(folder, QStringLiteral("MK320"), "machine_height", "");
    QByteArray text = testsupport::readAll(path);
    text.replace("machine_height(mm) \n", "");
    ASSERT_TRUE(writeAll(path, text));
    MachineProfile machine;
    AdjustedSettings adjusted;
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(loadMachineProfile(path, machine, &adjusted));
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(adjustedEntries(adjusted), QStringList{"machine_height: (missing) -> 190"});
    EXPECT_EQ(adjusted.value(0).problem, ValueProblem::Missing);
    EXPECT_EQ(machine.machine_height.value, 190);
}

// A number set in memory is judged like a read one; one that is no number at all is outside
// every range.
TEST(MachineRanges, ValuesSetInMemoryAreFoundOutside) {
    MachineProfile machine;
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(loadMachineProfile(shippedMachineFile(QStringLiteral("MK320")), machine));
    ::testing::internal::GetCapturedStdout();
    const std::vector<SettingRange> ranges = shippedMachineRanges(QStringLiteral("MK320"));
    double value = 0;
    machine.startcode_Z_leveling.value = std::nan("");
    EXPECT_EQ(firstMachineValueOutside(machine, ranges, &value), "startcode_Z_leveling");
    EXPECT_TRUE(std::isnan(value));
    // The first in the order of the file's keys.
    machine.machine_depth.value = 201;
    EXPECT_EQ(firstMachineValueOutside(machine, ranges, &value), "machine_depth(mm)");
    EXPECT_EQ(value, 201);
    // Switches have no range.
    machine = MachineProfile();
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(loadMachineProfile(shippedMachineFile(QStringLiteral("MK320")), machine));
    ::testing::internal::GetCapturedStdout();
    machine.machine_center_is_zero = true;
    machine.has_heated_bed = false;
    EXPECT_EQ(firstMachineValueOutside(machine, ranges), QString());
}

namespace {

// The value of a numeric key as the record holds it (its "key value ..." line of
// machineProfileText).
double valueOf(const MachineProfile& machine, const QByteArray& key) {
    for (const QByteArray& line : machineProfileText(machine).split('\n')) {
        if (line.startsWith(key + ' ')) return line.split(' ').value(1).toDouble();
    }
    ADD_FAILURE() << "no line for " << key.toStdString();
    return std::nan("");
}

// A line far past the bound of any line a printer folder's file has.
const QByteArray kTwoMegabyteLine(2 << 20, 'x');

// The text with the line inserted after its first `after` lines (at the end without a line end
// when the text has no more lines).
QByteArray withLineAfter(const QByteArray& text, int after, const QByteArray& line) {
    QList<QByteArray> lines = text.split('\n');
    lines.insert(std::min(after, static_cast<int>(lines.size())), line);
    return lines.join('\n');
}

}  // namespace

// A value that is no number (NaN, an infinity, nothing, a word, a number with a unit,
// hexadecimal) takes the key's built-in value, held to the printer's range like any other, and
// is named with the file and the word as written; digits past the range of a double are a
// number past the range.
TEST(MachineRanges, ValuesThatAreNoNumberTakeTheBuiltInValueAndAreTold) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        const char* key;
        QByteArray written;
        const char* told;
        double value;
    };
    const Case cases[] = {
        {"startcode_Z_leveling", "nan", "startcode_Z_leveling: nan -> 3 (no number)", 3},
        {"raft_base_retraction_amount", "NAN", "raft_base_retraction_amount: NAN -> -6 (no number)",
         -6},
        {"startcode_Z_offsetFuction_value", "inf",
         "startcode_Z_offsetFuction_value: inf -> -0.15 (no number)", -0.15},
        {"machine_max_jerk_XY", "-infinity", "machine_max_jerk_XY: -infinity -> 25 (no number)",
         25},
        {"fan_speed_low_limit_value", "", "fan_speed_low_limit_value: \"\" -> 3 (no number)", 3},
        {"thumbnail_image_width", "abc", "thumbnail_image_width: abc -> 300 (no number)", 300},
        // A unit after the digits (the file writes 10, the built-in value is 25).
        {"machine_max_jerk_XY", "10mm", "machine_max_jerk_XY: 10mm -> 25 (no number)", 25},
        {"machine_height", "180mm", "machine_height: 180mm -> 190 (no number)", 190},
        // A number is written in decimal: hexadecimal, which the C library reads as 16 or as
        // too large for a double, is none.
        {"startcode_Z_leveling", "0x10", "startcode_Z_leveling: 0x10 -> 3 (no number)", 3},
        {"startcode_Z_leveling", "0X1p4", "startcode_Z_leveling: 0X1p4 -> 3 (no number)", 3},
        {"machine_max_jerk_XY", "0x1p99999", "machine_max_jerk_XY: 0x1p99999 -> 25 (no number)",
         25},
        // The built-in height is the other model's, above this printer's: held to its own.
        {"machine_height", "nan", "machine_height: nan -> 190 (no number)", 190},
        // A key without a built-in value takes the record's zero.
        {"machine_width_offset", "-nan", "machine_width_offset: -nan -> 0 (no number)", 0},
        {"extruder_count", "two", "extruder_count: two -> 1 (no number)", 1},
        // Switches: the built-in position.
        {"has_heated_bed", "nan", "has_heated_bed: nan -> 1 (no number)", 1},
        {"machine_center_is_zero", "yes", "machine_center_is_zero: yes -> 0 (no number)", 0},
        // A word that floods no notice.
        {"gcode_flavor", QByteArray(5000, 'z'),
         "gcode_flavor: zzzzzzzzzzzzzzzzzzzzzzzz\u2026 -> 0 (no number)", 0},
        // Numbers: too large for a double is past the range, not 0 and not the built-in.
        {"startcode_Z_leveling", "1e400", "startcode_Z_leveling: 1.79769e+308 -> 190", 190},
        {"raft_base_retraction_amount", "-1e400",
         "raft_base_retraction_amount: -1.79769e+308 -> -20", -20},
        {"has_heated_bed", "0.0", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.written.left(20).toStdString());
        const QString path = editedMachineFile(folder, QStringLiteral("MK320"), c.key, c.written);
        MachineProfile machine;
        AdjustedSettings adjusted;
        ::testing::internal::CaptureStdout();
        ASSERT_TRUE(loadMachineProfile(path, machine, &adjusted));
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(adjustedEntries(adjusted),
                  c.told ? QStringList{QString::fromUtf8(c.told)} : QStringList())
            << adjustedEntries(adjusted).join('|').toStdString();
        for (const AdjustedSetting& record : adjusted) {
            EXPECT_EQ(record.file, path);
            EXPECT_EQ(record.problem, QByteArray(c.told).endsWith("(no number)")
                                          ? ValueProblem::NoNumber
                                          : ValueProblem::OutsideRange);
        }
        EXPECT_EQ(valueOf(machine, c.key), c.value);
        EXPECT_EQ(firstMachineValueOutside(machine, shippedMachineRanges(QStringLiteral("MK320"))),
                  QString());
        EXPECT_TRUE(machine.damagedMachineFile.isEmpty());
    }
}

// The shipped MK320 description with a line past the bound after its first line, in its middle
// or as its last line: the file is damaged, so no value of it is taken, not even those before
// the damage. The record holds the built-in values, the file is named as damaged, and reading
// the file whole again clears that.
TEST(DamagedPrinterFiles, AMachineDescriptionWithALinePastTheBoundIsTakenForNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray shipped = testsupport::readAll(shippedMachineFile(QStringLiteral("MK320")));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("MK320"))));
    const QString path = folder.filePath(QStringLiteral("MK320/machine_setting_value.ini"));
    MachineProfile builtIn;
    setMachineProfileDefaults(builtIn);
    builtIn.damagedMachineFile = path;
    for (const int after : {1, 24, 1000}) {
        SCOPED_TRACE(after);
        ASSERT_TRUE(writeAll(path, withLineAfter(shipped, after, kTwoMegabyteLine)));
        MachineProfile machine;
        AdjustedSettings adjusted;
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(loadMachineProfile(path, machine, &adjusted));
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(adjustedEntries(adjusted),
                  QStringList{"<replaced: built-in machine (long line)>"})
            << adjustedEntries(adjusted).join('|').toStdString();
        EXPECT_EQ(adjusted.value(0).file, path);
        EXPECT_EQ(machine.damagedMachineFile, path);
        EXPECT_EQ(damagedPrinterFile(machine), path);
        EXPECT_EQ(machineProfileText(machine), machineProfileText(builtIn));
        EXPECT_NE(out.find("Machine profile damaged"), std::string::npos) << out.substr(0, 500);

        ASSERT_TRUE(writeAll(path, shipped));
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(loadMachineProfile(path, machine));
        ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(machine.damagedMachineFile.isEmpty());
        EXPECT_EQ(machine.extruder_count.value, 2);
    }
}

// The shipped MK320 start and end code with a line past the bound as its first line, in the
// start code or in the end code: neither a cut start code nor a short or empty end code is
// taken. Both are empty, the file is named as damaged until it is read whole again.
TEST(DamagedPrinterFiles, AStartEndCodeFileWithALinePastTheBoundGivesNoCode) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray shipped = testsupport::readAll(QStringLiteral(VELTA_SOURCE_DIR) +
                                                    "/profile/MK320/profile_start_end_code.ini");
    const QString path = folder.filePath(QStringLiteral("profile_start_end_code.ini"));
    const MachineProfile saved = currentMachineProfile;
    for (const int after : {0, 3, 9}) {
        SCOPED_TRACE(after);
        ASSERT_TRUE(writeAll(path, withLineAfter(shipped, after, kTwoMegabyteLine)));
        currentMachineProfile.startCode = "old start";
        currentMachineProfile.endCode = "old end";
        AdjustedSettings adjusted;
        ::testing::internal::CaptureStdout();
        loadStartEndCode(path, &adjusted);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(currentMachineProfile.startCode.isEmpty())
            << currentMachineProfile.startCode.toStdString();
        EXPECT_TRUE(currentMachineProfile.endCode.isEmpty())
            << currentMachineProfile.endCode.toStdString();
        EXPECT_EQ(currentMachineProfile.damagedStartEndCodeFile, path);
        EXPECT_EQ(damagedPrinterFile(currentMachineProfile), path);
        EXPECT_EQ(adjustedEntries(adjusted),
                  QStringList{"<replaced: no start and end code (long line)>"})
            << adjustedEntries(adjusted).join('|').toStdString();
        EXPECT_EQ(adjusted.value(0).file, path);
        EXPECT_NE(out.find("Start_End file damaged"), std::string::npos) << out.substr(0, 500);
        EXPECT_EQ(out.find("check the ;[START CODE] tag"), std::string::npos);

        ASSERT_TRUE(writeAll(path, shipped));
        ::testing::internal::CaptureStdout();
        loadStartEndCode(path);
        ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(currentMachineProfile.damagedStartEndCodeFile.isEmpty());
        EXPECT_TRUE(currentMachineProfile.endCode.contains("M104 T0 S0"));
    }
    currentMachineProfile = saved;
}

// A model folder's list with a line past the bound gives none of its pairs, not even those
// before the damage, and is named; the other folders' lists are read as ever.
TEST(DamagedPrinterFiles, AListWithALinePastTheBoundGivesNoPairs) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir dir(root.path());
    for (const char* folder : {"Alpha", "beta"}) ASSERT_TRUE(dir.mkdir(folder));
    ASSERT_TRUE(writeAll(dir.filePath("Alpha/list.ini"),
                         "VELTA A\r\n" + kTwoMegabyteLine + "\r\nVELTA A2\r\n"));
    ASSERT_TRUE(writeAll(dir.filePath("beta/list.ini"), "VELTA B1\r\n"));

    PrinterModelMap map;
    AdjustedSettings damaged;
    ::testing::internal::CaptureStdout();
    readProfileListFiles(map, root.path(), &damaged);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(map, (PrinterModelMap{{"VELTA B1", "beta"}})) << map.size() << " pairs";
    EXPECT_EQ(adjustedEntries(damaged), QStringList{"<replaced: no printer names (long line)>"})
        << adjustedEntries(damaged).join('|').toStdString();
    EXPECT_EQ(damaged.value(0).file, dir.absoluteFilePath("Alpha/list.ini"));
    EXPECT_NE(out.find("Printer name list damaged"), std::string::npos) << out;
}
