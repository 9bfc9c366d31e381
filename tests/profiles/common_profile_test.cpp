/*
 * Checks the settings shared by every cartridge, held in SliceProfileForCommon: its built-in
 * defaults, the exact bytes it saves, what load changes and prints, and how takeFrom and applyTo
 * carry the shared settings between per-cartridge profiles. Each load runs inside capturedStdout
 * so the printed messages can be compared whole, and every file lives at a path from the inherited
 * tempFile.
 */
#include <gtest/gtest.h>

#include <QList>
#include <string>

#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"
#include "tests/common/test_support.h"
#include "tests/profiles/profile_folders_fixture.h"

namespace {

using testsupport::readAll;

class CommonProfileTest : public ProfileFoldersTest {
protected:
    // Writes text to common.ini, loads it into common_ with stdout captured, and returns what was
    // printed; the load's result is stored only when a pointer is given, so tests that check only
    // the messages can omit it.
    std::string load(const QByteArray& text, bool* result = nullptr) {
        const QString path = tempFile(QStringLiteral("common.ini"));
        EXPECT_TRUE(testsupport::writeAll(path, text));
        bool ok = false;
        const std::string out = capturedStdout([&] { ok = common_.load(path); });
        if (result) *result = ok;
        return out;
    }
    // The first message of a successful load of load()'s file; tests append any range messages
    // they expect after it.
    std::string opened() const {
        return "Common profile loading complete!!\n" +
               tempFile(QStringLiteral("common.ini")).toStdString() + "\n";
    }

    // Built afresh for each test, so every test starts from the defaults checked in
    // ConstructionGivesTheDefaults.
    SliceProfileForCommon common_;
};

TEST_F(CommonProfileTest, ConstructionGivesTheDefaults) {
    EXPECT_EQ(common_.platform_adhesion.value, 3);
    EXPECT_EQ(common_.support_pattern.value, 2);
    EXPECT_DOUBLE_EQ(common_.layer_height.value, 0.2);
    EXPECT_DOUBLE_EQ(common_.layer_height.min, 0.05);
    EXPECT_DOUBLE_EQ(common_.layer_height.max, 0.4);
    EXPECT_DOUBLE_EQ(common_.layer0_thickness.value, 0);
    EXPECT_DOUBLE_EQ(common_.layer0_thickness.max, 0.4);
    // 999 is the value here, not the maximum.
    EXPECT_DOUBLE_EQ(common_.support_interface_count.value, 999);
    EXPECT_DOUBLE_EQ(common_.support_interface_count.max, 0);
    EXPECT_TRUE(common_.fix_horrible_union_all_type_a);
    EXPECT_FALSE(common_.raft_incline_enabled);
    EXPECT_TRUE(common_.raft_inset_enabled);
    EXPECT_DOUBLE_EQ(common_.print_bed_temperature.min, 30);
    EXPECT_DOUBLE_EQ(common_.print_bed_temperature.max, 110);
}

TEST_F(CommonProfileTest, SaveThenLoadRoundTrips) {
    SliceProfileForCommon original;
    original.layer_height = RangedDouble{0.05, 0.4, 0.1};
    original.support_placement.value = 2;
    original.support_fill_rate = RangedInt{0, 100, 35};
    original.wipe_tower_enabled = true;
    original.object_sink.value = 0.5;
    original.raft_incline_enabled = true;
    original.fix_horrible_use_open_bits = true;
    const QString path = tempFile(QStringLiteral("saved.ini"));
    ASSERT_TRUE(original.save(path));

    const QByteArray bytes = readAll(path);
    // Splitting at LF leaves an empty piece after the last line end, which is why 57 lines give 58
    // pieces.
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 58);  // 57 lines ended by CR LF
    for (int i = 0; i < 57; ++i) EXPECT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1;
    EXPECT_EQ(lines[0], "layer_height(mm): 0.1 0.05 0.4\r");
    EXPECT_EQ(lines[26], "object_sink(mm): 0.5\r");
    EXPECT_EQ(lines[56], "fix_horrible_extensive_stitching(0=False,1=True): 0\r");
    // The common file carries no profile_version line, unlike a per-cartridge file read in
    // PerCartridgeFileReadAsCommon.
    EXPECT_FALSE(bytes.contains("profile_version"));

    bool ok = false;
    // The built-in interface count of 999 lies above its own maximum of 0.
    EXPECT_EQ(capturedStdout([&] { ok = common_.load(path); }),
              "Common profile loading complete!!\n" + path.toStdString() +
                  "\nProfile Error : max value - 0- current value - 999\n");
    // A range message is only printed and does not make the load fail.
    EXPECT_TRUE(ok);
    const QString again = tempFile(QStringLiteral("again.ini"));
    ASSERT_TRUE(common_.save(again));
    // Saving what was loaded gives the first file byte for byte, so every value, the out-of-range
    // 999 included, survives the round trip.
    EXPECT_EQ(readAll(again), bytes);
}

TEST_F(CommonProfileTest, LoadChangesOnlyTheLinesPresent) {
    common_.brim_line_count.value = 42;
    EXPECT_EQ(load("layer_height(mm): 0.3\n"), opened());
    EXPECT_DOUBLE_EQ(common_.layer_height.value, 0.3);
    // A line with only a value keeps the existing min and max, so max stays 0.4.
    EXPECT_DOUBLE_EQ(common_.layer_height.max, 0.4);
    EXPECT_EQ(common_.brim_line_count.value, 42);
    EXPECT_EQ(common_.platform_adhesion.value, 3);
}

TEST_F(CommonProfileTest, RangeMessagesOfTheCommonFile) {
    EXPECT_EQ(load("layer_height(mm): 0.5 0.05 0.4\n"),
              opened() + "Profile Error : max value - 0.4- current value - 0.5\n");
    // A value outside its range is kept as read; only the printed message reports it.
    EXPECT_DOUBLE_EQ(common_.layer_height.value, 0.5);
    EXPECT_EQ(load("support_angle(deg): -5 0 90\n"),
              opened() + "Profile Error : min value - 0- current value - -5\n");
    EXPECT_DOUBLE_EQ(common_.support_angle.value, -5);
}

TEST_F(CommonProfileTest, PerCartridgeFileReadAsCommon) {
    SliceProfile profile;
    profile.setDefaults();
    profile.layer_height = RangedDouble{0.1, 0.3, 0.25};
    profile.print_temperature.value = 230;
    const QString path = tempFile(QStringLiteral("cartridge.ini"));
    ASSERT_TRUE(profile.save(path));

    const std::string out = capturedStdout([&] { EXPECT_TRUE(common_.load(path)); });
    // Keys of a per-cartridge file that the common set lacks are printed with the rest of their
    // line and skipped, and the load still succeeds.
    EXPECT_NE(out.find("\nmissing common profile - profile_version: 1.8\n"), std::string::npos);
    EXPECT_NE(out.find("\nmissing common profile - print_temperature: 230 0 0\n"),
              std::string::npos);
    EXPECT_EQ(out.find("missing common profile - layer_height"), std::string::npos);
    // Shared keys are read whole: "0.1 0.3 0.25" from the saved profile gives value 0.25 and min
    // 0.1.
    EXPECT_DOUBLE_EQ(common_.layer_height.value, 0.25);
    EXPECT_DOUBLE_EQ(common_.layer_height.min, 0.1);
}

TEST_F(CommonProfileTest, MissingFileChangesNothing) {
    common_.layer_height.value = 0.33;
    const QString path = tempFile(QStringLiteral("absent.ini"));
    bool ok = true;
    EXPECT_EQ(capturedStdout([&] { ok = common_.load(path); }),
              "Common profile loading failure!!\n" + path.toStdString() + "\n");
    EXPECT_FALSE(ok);
    // A file that cannot be opened changes nothing, so 0.33 remains.
    EXPECT_DOUBLE_EQ(common_.layer_height.value, 0.33);
}

TEST_F(CommonProfileTest, TakeFromThenApplyToCopiesTheSharedSettingsWhole) {
    SliceProfile source;
    source.setDefaults();
    source.layer_height = RangedDouble{0.05, 0.35, 0.15};
    source.platform_adhesion = RangedInt{0, 3, 1};
    source.support_horizontal_expansion = RangedDouble{0, 4, 1.5};
    source.wipetower_outer_cartridge_index.value = 1;
    source.raft_incline_enabled = false;
    source.print_temperature.value = 250;  // not shared

    common_.takeFrom(source);
    SliceProfile target;
    target.setDefaults();
    target.print_temperature.value = 190;
    target.profile_name = QStringLiteral("Target");
    common_.applyTo(target);

    // Value, min and max travel together: 0.15 and max 0.35 come from the source, not the target's
    // defaults.
    EXPECT_DOUBLE_EQ(target.layer_height.value, 0.15);
    EXPECT_DOUBLE_EQ(target.layer_height.max, 0.35);
    EXPECT_EQ(target.platform_adhesion.max, 3);
    EXPECT_EQ(target.platform_adhesion.value, 1);
    EXPECT_DOUBLE_EQ(target.support_horizontal_expansion.max, 4);
    EXPECT_EQ(target.wipetower_outer_cartridge_index.value, 1);
    EXPECT_FALSE(target.raft_incline_enabled);
    // Settings outside the shared set keep the target's own values, here 190 and the name
    // "Target".
    EXPECT_DOUBLE_EQ(target.print_temperature.value, 190);
    EXPECT_EQ(target.profile_name, QStringLiteral("Target"));
}

}  // namespace
