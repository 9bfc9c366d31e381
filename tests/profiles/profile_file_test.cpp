/*
 * Checks reading and writing of slice profile text files. The cases cover the golden default
 * layout, CR LF line endings, a full save-load-save round trip, and version checks. They also
 * cover parsing of ranged numbers, integers and switches, prefix key matching, what a reload
 * keeps, and the custom flag taken from profile lists. The fixture writes each text to a temporary
 * file, runs SliceProfile::load while capturing standard output, and compares both the printed
 * messages and the loaded fields. A load first restores built-in defaults, keeping limits and
 * fields with no built-in value, then applies the lines in order.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <algorithm>
#include <limits>
#include <string>

#include "profiles/slice_profile.h"
#include "tests/common/test_support.h"
#include "tests/profiles/profile_folders_fixture.h"

namespace {

using testsupport::readAll;

// profile_ lives across loads within one test, which the reload tests rely on to see what a second
// load keeps.
class ProfileFileTest : public ProfileFoldersTest {
protected:
    // Writes the text to a file and loads it into profile_; returns the standard output.
    std::string load(const QByteArray& text, bool checkVersion, bool* result = nullptr) {
        // Every load in a test reuses this file name, so opened() can predict the printed path.
        const QString path = tempFile(QStringLiteral("profile.ini"));
        EXPECT_TRUE(testsupport::writeAll(path, text));
        bool ok = false;
        // The result is stored from inside the lambda because capturedStdout returns only the
        // printed text.
        const std::string out = capturedStdout([&] { ok = profile_.load(path, checkVersion); });
        if (result) *result = ok;
        return out;
    }

    // What the load prints before the lines of a file.
    std::string opened() const {
        // A file that cannot be opened prints a failure line instead, so this prefix holds only
        // for files that exist.
        return "Default profile loading complete!!\n" +
               tempFile(QStringLiteral("profile.ini")).toStdString() + "\n";
    }

    SliceProfile profile_;
};

// A profile that differs from the defaults in every kind of line.
SliceProfile sampleProfile() {
    SliceProfile p;
    p.setDefaults();
    // A name with a non-ASCII letter checks that text survives save and load unchanged.
    p.profile_name = QStringLiteral("Brücke fein");
    p.filament_material = QStringLiteral("PETG");
    // Braces take min, max, value, while the file writes the value first: this saves as "0.15 0.05
    // 0.4".
    p.layer_height = RangedDouble{0.05, 0.4, 0.15};
    p.retraction_minimal_extrusion = RangedDouble{0, 10, 1e-05};
    p.toolchange_extra_restart_amount = RangedDouble{-5, 5, -0.5};
    // object_sink is written as its value alone, with no limits.
    p.object_sink = RangedDouble{0, 0, 0.25};
    p.support_fill_rate = RangedInt{0, 100, 35};
    p.skirt_line_count = RangedInt{0, 999, 3};
    p.support_placement.value = 2;
    p.support_cartridge_index.value = 1;
    p.infill_pattern.value = 5;
    p.raft_incline_enabled = false;
    p.raft_base_speed = RangedDouble{5, 60, 17.5};
    p.fix_horrible_extensive_stitching = true;
    p.skin_outline = true;
    return p;
}

// The first line where the two texts differ, or an empty text.
std::string firstDifference(const QByteArray& expected, const QByteArray& actual) {
    // Splitting on '\n' leaves each '\r' on its line, so a missing CR shows as a differing line.
    const QList<QByteArray> e = expected.split('\n');
    const QList<QByteArray> a = actual.split('\n');
    for (int i = 0; i < std::max(e.size(), a.size()); ++i) {
        // The shorter text is padded with a marker, so an extra or missing line is still reported.
        const QByteArray el = i < e.size() ? e[i] : QByteArray("<end of file>");
        const QByteArray al = i < a.size() ? a[i] : QByteArray("<end of file>");
        if (el != al)
            return "line " + std::to_string(i + 1) + ": expected " + el.toStdString() + " got " +
                   al.toStdString();
    }
    return std::string();
}

// The golden file is read from the source tree through VELTA_SOURCE_DIR.
TEST_F(ProfileFileTest, DefaultsFileMatchesGolden) {
    SliceProfile p;
    p.setDefaults();
    const QString path = tempFile(QStringLiteral("defaults.ini"));
    ASSERT_TRUE(p.save(path));
    const QByteArray golden =
        readAll(QStringLiteral(VELTA_SOURCE_DIR "/tests/golden/profile_file/defaults.ini"));
    // An unreadable golden file reads as empty; this stops there with a clear failure instead of a
    // misleading diff.
    ASSERT_FALSE(golden.isEmpty());
    // Comparing with "" makes a failure print the first differing line.
    EXPECT_EQ(firstDifference(golden, readAll(path)), "");
}

TEST_F(ProfileFileTest, SaveThenLoadKeepsEveryLine) {
    SliceProfile original = sampleProfile();
    const QString path = tempFile(QStringLiteral("sample.ini"));
    ASSERT_TRUE(original.save(path));

    const QByteArray bytes = readAll(path);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 103);  // 102 lines, each ended by CR LF
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 102; ++i) {
        EXPECT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1;
        EXPECT_EQ(lines[i].count('\r'), 1) << "line " << i + 1;
    }
    // The version line comes first, followed by layer_height with value, min and max.
    EXPECT_EQ(lines[0], "profile_version: 1.8\r");
    EXPECT_EQ(lines[1], "layer_height(mm): 0.15 0.05 0.4\r");
    // Small values are written in exponent form and negative values with their sign.
    EXPECT_TRUE(bytes.contains("\r\nretraction_minimal_extrusion(mm): 1e-05 0 10\r\n"));
    EXPECT_TRUE(bytes.contains("\r\ntoolchange_extra_restart_amount(mm): -0.5 -5 5\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nobject_sink(mm): 0.25\r\n"));
    EXPECT_TRUE(
        bytes.contains("\r\nsupport_placement(0=None,1=Touching_buildplate,2=Everywhere): 2\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nraft_incline_enabled(0=Disabled,1=Enabled): 0\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nfilament_material: PETG\r\nprofile_name: Brücke fein\r\n"));
    // These keys are never written, although load still accepts ooze_shield, as
    // KeysMatchByPrefixAndUnknownLinesAreReported shows.
    EXPECT_FALSE(bytes.contains("ooze_shield"));
    EXPECT_FALSE(bytes.contains("wipetower_outer_cartridge_index"));

    bool ok = false;
    const std::string out = capturedStdout([&] { ok = profile_.load(path, true); });
    EXPECT_TRUE(ok);
    // The defaults carry no limits, so the values above 0 are reported as out of range.
    EXPECT_EQ(out.rfind("Default profile loading complete!!\n" + path.toStdString() +
                            "\n[OK] current profile version [ 1.8 ]\n",
                        0),
              0u);
    // rfind from position 0 matches only at the start, so only the opening of the output is fixed;
    // later lines may report range errors, while warnings are ruled out here.
    EXPECT_EQ(out.find("[Warning]"), std::string::npos);
    EXPECT_EQ(profile_.profile_name, QStringLiteral("Brücke fein"));
    EXPECT_DOUBLE_EQ(profile_.raft_base_speed.value, 17.5);
    EXPECT_FALSE(profile_.raft_incline_enabled);  // reached through the name "raft_incline"
    EXPECT_EQ(profile_.support_fill_rate.max, 100);

    // Every setting came back: writing the loaded record gives the same bytes.
    const QString again = tempFile(QStringLiteral("again.ini"));
    ASSERT_TRUE(profile_.save(again));
    // Byte equality after a reload shows that every value and limit was read back.
    EXPECT_EQ(readAll(again), bytes);
}

TEST_F(ProfileFileTest, SavingWritesTheCurrentVersion) {
    SliceProfile p;
    p.setDefaults();
    p.profile_version = QStringLiteral("1.7");
    ASSERT_TRUE(p.save(tempFile(QStringLiteral("v.ini"))));
    // Saving also changes the in-memory version to the current one.
    EXPECT_EQ(p.profile_version, QStringLiteral("1.8"));
    EXPECT_TRUE(readAll(tempFile(QStringLiteral("v.ini"))).startsWith("profile_version: 1.8\r\n"));
}

TEST_F(ProfileFileTest, SaveFailureIsReportedAndKeepsNoPartialFile) {
    SliceProfile p;
    p.setDefaults();
    const QString path = tempFile(QStringLiteral("no-such-folder/p.ini"));
    bool ok = true;
    const std::string out = capturedStdout([&] { ok = p.save(path); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(out, "Profile saving failure!!\n" + path.toStdString() + "\n");
    // A failed save leaves no partial file at the target path.
    EXPECT_FALSE(QFile::exists(path));
}

// With the check on, reading stops at an older version line: the layer height before it is
// applied, and the wall thickness after it keeps its default.
TEST_F(ProfileFileTest, OlderVersionFailsOnlyWithTheCheck) {
    const QByteArray text =
        "layer_height(mm): 0.3\r\n"
        "profile_version: 1.7\r\n"
        "wall_thickness(mm): 2.4\r\n";
    bool ok = true;
    EXPECT_EQ(load(text, true, &ok),
              opened() +
                  "[Warning] Missmatch profile version - old profile version [ 1.7 ] : "
                  "current profile version [ 1.8 ]\n");
    EXPECT_FALSE(ok);
    EXPECT_DOUBLE_EQ(profile_.layer_height.value, 0.3);    // read before the version line
    EXPECT_DOUBLE_EQ(profile_.wall_thickness.value, 0.8);  // not read: the default stays

    // Without the check the same file loads fully, prints nothing beyond the opening lines, and
    // keeps the old version text.
    EXPECT_EQ(load(text, false, &ok), opened());
    EXPECT_TRUE(ok);
    EXPECT_EQ(profile_.profile_version, QStringLiteral("1.7"));
    EXPECT_DOUBLE_EQ(profile_.wall_thickness.value, 2.4);
}

TEST_F(ProfileFileTest, MissingVersionLineFailsAfterReadingEveryLine) {
    bool ok = true;
    EXPECT_EQ(load("layer_height(mm): 0.3\nwall_thickness(mm): 2.4\n", true, &ok),
              opened() + "[Warning] no profile version : current profile version [ 1.8 ]\n");
    EXPECT_FALSE(ok);
    EXPECT_DOUBLE_EQ(profile_.wall_thickness.value, 2.4);

    // Only the first version line is checked; a later one just replaces the text.
    EXPECT_EQ(load("profile_version: 1.8\nprofile_version: 0.9\n", true, &ok),
              opened() + "[OK] current profile version [ 1.8 ]\n");
    EXPECT_TRUE(ok);
    EXPECT_EQ(profile_.profile_version, QStringLiteral("0.9"));
}

// A missing file still resets fields that have a built-in default before the open fails.
// raft_base_speed has none, so it keeps 20.
TEST_F(ProfileFileTest, MissingFileLeavesDefaults) {
    profile_.layer_height.value = 0.1;
    profile_.raft_base_speed.value = 20;  // no built-in value: kept
    const QString path = tempFile(QStringLiteral("absent.ini"));
    bool ok = true;
    EXPECT_EQ(capturedStdout([&] { ok = profile_.load(path, false); }),
              "Default profile loading failure!!\n" + path.toStdString() + "\n");
    EXPECT_FALSE(ok);
    EXPECT_DOUBLE_EQ(profile_.layer_height.value, 0.4);
    EXPECT_DOUBLE_EQ(profile_.raft_base_speed.value, 20);
}

// Each line holds a value word followed by min and max. A value outside its limits is still stored
// and is only reported in an [Error] line that quotes the limit and the value word as written.
TEST_F(ProfileFileTest, RangedValues) {
    struct Case {
        const char* line;
        double value, min, max;
        const char* message;
        // True when the load should record the key in readWithoutValue.
        bool withoutValue = false;  // the line counts as one without a value
    };
    const double largest = std::numeric_limits<double>::max();
    // A value word that is not a finite number reads as 0 while its limits are still taken. Words
    // after the third are ignored. Values beyond double range saturate, and values too small for a
    // double become 0.
    const Case cases[] = {
        {"layer_height(mm): 0.1 0.05 0.4", 0.1, 0.05, 0.4, ""},
        {"layer_height(mm): 0.5 0.05 0.4", 0.5, 0.05, 0.4,
         "[Error] Profile min/max value error : max value - 0.4- current value - 0.5\n"},
        {"layer_height(mm): 0.01 0.05 0.4", 0.01, 0.05, 0.4,
         "[Error] Profile min/max value error : min value - 0.05- current value - 0.01\n"},
        {"layer_height(mm): 0.3 0.1", 0.3, 0, 0, ""},  // two words: the value alone
        {"layer_height(mm): 0.2 0.1 0.3 junk", 0.2, 0.1, 0.3, ""},
        {"layer_height(mm): abc 0 1", 0, 0, 1, ""},
        {"layer_height(mm): inf", 0, 0, 0, ""},
        {"layer_height(mm):", 0.4, 0, 0, "", true},  // no value: the default stays
        {"layer_height(mm):    0.25   ", 0.25, 0, 0, ""},
        // The value word deleted, its limits left: the limits, and no value.
        {"layer_height(mm):  0.05 0.4", 0.4, 0.05, 0.4, "", true},
        {"layer_height(mm):      0.05     0.4  ", 0.4, 0.05, 0.4, "", true},
        // Too large for a double: the largest of its sign, so that it is held, not taken for 0.
        {"layer_height(mm): 1e400 0 1", largest, 0, 1,
         "[Error] Profile min/max value error : max value - 1- current value - 1e400\n"},
        {"layer_height(mm): -1e400", -largest, 0, 0, ""},
        {"layer_height(mm): 1e-400", 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // A fresh profile per case, because a reload keeps limits from earlier loads and they
        // would carry into later cases.
        profile_ = SliceProfile();
        EXPECT_EQ(load(QByteArray(c.line) + "\r\n", false), opened() + c.message) << c.line;
        EXPECT_DOUBLE_EQ(profile_.layer_height.value, c.value) << c.line;
        EXPECT_DOUBLE_EQ(profile_.layer_height.min, c.min) << c.line;
        EXPECT_DOUBLE_EQ(profile_.layer_height.max, c.max) << c.line;
        // readWithoutValue collects keys whose line gave no value, so their default was kept.
        EXPECT_EQ(profile_.readWithoutValue.contains(QStringLiteral("layer_height")),
                  c.withoutValue)
            << c.line;
    }
}

// Integer fields read through the same value-min-max line as doubles.
TEST_F(ProfileFileTest, IntegerAndSwitchValues) {
    // An integer word that is not an integer stores 0; the limits are stored and checked as
    // doubles.
    EXPECT_EQ(load("skirt_line_count: 2.5 0 999\n", false), opened());
    EXPECT_EQ(profile_.skirt_line_count.value, 0);
    EXPECT_EQ(profile_.skirt_line_count.min, 0);
    EXPECT_EQ(profile_.skirt_line_count.max, 999);

    // A whole number too large for an int is the largest (or lowest) int, checked against
    // its limits; held to them later like any value past them, never read as 0.
    EXPECT_EQ(load("skirt_line_count: 99999999999 0 999\nbrim_line_count: -99999999999\n", false),
              opened() +
                  "[Error] Profile min/max value error : max value - 999- current value - "
                  "99999999999\n");
    // The error line quotes the word as written, not the stored INT_MAX.
    EXPECT_EQ(profile_.skirt_line_count.value, std::numeric_limits<int>::max());
    EXPECT_EQ(profile_.brim_line_count.value, std::numeric_limits<int>::min());
    // A sign inside the word reads as 0, while a leading + is accepted.
    load("skirt_line_count: 1-2 0 999\nbrim_line_count: +7\n", false);
    EXPECT_EQ(profile_.skirt_line_count.value, 0);
    EXPECT_EQ(profile_.brim_line_count.value, 7);

    EXPECT_EQ(
        load("support_fill_rate(%): 120 0 100\n", false),
        opened() + "[Error] Profile min/max value error : max value - 100- current value - 120\n");
    // 120 is stored although it is above the limit of 100 and reported.
    EXPECT_EQ(profile_.support_fill_rate.value, 120);

    // Switches read the first word only and check nothing; "true" is not a number.
    EXPECT_EQ(load("fan_enabled(0=False,1=True): 0\ncool_head_lift(0=False,1=True): 1 0 1\n"
                   "solid_top(0=False,1=True): true\nspiralize(0=False,1=True): 7\n",
                   false),
              opened());
    EXPECT_FALSE(profile_.fan_enabled);
    EXPECT_TRUE(profile_.cool_head_lift);
    // "true" is not a number and reads as off, while 7 counts as on.
    EXPECT_FALSE(profile_.solid_top);
    EXPECT_TRUE(profile_.spiralize);
}

TEST_F(ProfileFileTest, KeysMatchByPrefixAndUnknownLinesAreReported) {
    const QByteArray text =
        "layer_heightXYZ: 0.3\n"
        "\n"
        "bogus_key(mm): 12\n"
        "nocolon\n"
        "profile_name:   My Profile  \n"
        "filament_material:\n"
        "ooze_shield: 1\n"
        "raft_incline_enabled(0=Disabled,1=Enabled): 0\n";
    // A blank line and a line without a colon each print a warning with an empty key and value. An
    // unknown key quotes its whole line. Warnings come in file order.
    EXPECT_EQ(load(text, false), opened() +
                                     "[Warning] Missing slice profile - : \n"
                                     "[Warning] Missing slice profile - bogus_key(mm): 12\n"
                                     "[Warning] Missing slice profile - : \n");
    EXPECT_DOUBLE_EQ(profile_.layer_height.value, 0.3);
    // Values are trimmed, and an empty value gives an empty string.
    EXPECT_EQ(profile_.profile_name, QStringLiteral("My Profile"));
    EXPECT_EQ(profile_.filament_material, QString());
    // ooze_shield is read even though saving never writes it.
    EXPECT_TRUE(profile_.ooze_shield);
    EXPECT_FALSE(profile_.raft_incline_enabled);
}

TEST_F(ProfileFileTest, ReloadStartsFromTheDefaultsButKeepsLimits) {
    load("layer_height(mm): 0.1 0.05 0.3\nraft_base_speed(mm/s): 20\n", false);
    load("wall_thickness(mm): 1.2\n", false);
    // The second load puts the layer value back to its 0.4 default but keeps the max of 0.3 from
    // the first load.
    EXPECT_DOUBLE_EQ(profile_.layer_height.value, 0.4);
    EXPECT_DOUBLE_EQ(profile_.layer_height.max, 0.3);
    EXPECT_DOUBLE_EQ(profile_.raft_base_speed.value, 20);
}

// The custom flag comes from the profile list: the first entry of that name among the visible
// standard entries and the custom entries.
TEST_F(ProfileFileTest, CustomFlagFromTheProfileList) {
    // The standard list holds a visible Shipped entry and a Hidden entry marked invisible. The
    // custom list below holds Mine and a second Shipped.
    writeModelFile(QStringLiteral("profile_list.xml"),
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profiles>\n <standard>\n"
                   "  <profile><name>Shipped</name><fileLocation>a.ini</fileLocation></profile>\n"
                   "  "
                   "<profile><name>Hidden</name><fileLocation>b.ini</fileLocation><visible>N</"
                   "visible></profile>\n"
                   " </standard>\n</profiles>\n");
    writeRecentFile(
        QStringLiteral("profile_list.xml"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profiles>\n <custom>\n"
        "  <profile><name>Mine</name><fileLocation>Mine.ini</fileLocation></profile>\n"
        "  <profile><name>Shipped</name><fileLocation>Shipped.ini</fileLocation></profile>\n"
        " </custom>\n</profiles>\n");
    // Shipped matches the visible standard entry first, so it is not custom. Hidden is custom
    // because its standard entry is invisible. Lowercase "shipped" shows that names match
    // case-sensitively. An unlisted name counts as custom.
    const struct {
        const char* name;
        bool isCustom;
    } cases[] = {
        {"Shipped", false}, {"Mine", true}, {"Hidden", true}, {"shipped", true}, {"Nowhere", true}};
    for (const auto& c : cases) {
        load(QByteArray("profile_name: ") + c.name + "\n", false);
        EXPECT_EQ(profile_.isCustom, c.isCustom) << c.name;
    }
}

}  // namespace
