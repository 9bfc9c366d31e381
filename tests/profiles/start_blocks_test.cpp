/*
 * Tests how ProfileConverter builds the G-code blocks around a print: heating lines before and
 * after the machine's start code, the homing move, the end code, a Base64 thumbnail, the e-mail
 * recipients and check count, and the Z offset line. The fixture configures the global
 * currentMachineProfile and one cartridge profile; build() then runs buildStartBlocks, which also
 * writes the heating texts back into currentMachineProfile. TearDown restores the saved global, so
 * tests cannot leak into each other. Helpers have an order: useCartridges must come before
 * useRaft, because useRaft only changes existing profiles. E-mail data is read from QSettings and
 * cleared in SetUp.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "profiles/profile_converter.h"
#include "tests/common/test_support.h"

namespace {

// One-cartridge PLA job on a machine with heated bed: 210 C in a 180 .. 260 range, bed 60 C,
// no adhesion, levelling height 3.0 mm.
class StartBlocksTest : public ::testing::Test {
protected:
    // Saves the global before changing it, and TearDown puts it back. setMachineProfileDefaults
    // runs first, so the fields set below replace defaults rather than values left by an earlier
    // test.
    void SetUp() override {
        saved_ = currentMachineProfile;
        setMachineProfileDefaults(currentMachineProfile);
        MachineProfile& m = currentMachineProfile;
        m.extruder_count.value = 1;
        m.has_heated_bed = true;
        m.replicationPrintMode = false;
        // The levelling height reappears as Z3.00 in the homing move, and the offset reappears as
        // Z-0.05 in the M206 line.
        m.startcode_Z_leveling.value = 3.0;
        m.startcode_Z_offsetFuction_value.value = -0.05;
        // These two lines are copied verbatim between the two heating parts of the start block.
        m.startCode = "G21\t\t;metric values\nG90\t\t;absolute positioning\n";
        m.endCode = "M104 T0 S0\nM2\n";

        // The range 180 .. 260 lets 210 and most raised pre-heat values pass uncapped. Adhesion 0
        // means no raft.
        profiles_.assign(1, SliceProfile());
        for (SliceProfile& p : profiles_) {
            p.setDefaults();
            p.print_temperature = RangedDouble{180, 260, 210};
            p.print_bed_temperature = RangedDouble{30, 110, 60};
            p.platform_adhesion.value = 0;
        }
        // Every cartridge is marked as used and firstUse_ starts empty. Stored e-mail settings are
        // removed so each test starts with a check count of 0.
        used_ = {true};
        firstUse_.clear();
        clearEmail();
    }
    void TearDown() override { currentMachineProfile = saved_; }

    // The new profiles are copies of cartridge 0 as it stands at this call, so they share its
    // temperatures unless a test changes them. Every cartridge is marked as used.
    void useCartridges(int count) {
        currentMachineProfile.extruder_count.value = count;
        profiles_.resize(count, profiles_[0]);
        used_.assign(count, true);
    }

    // Raft adhesion with temperature control; the raft is printed by cartridge 0.
    void useRaft() {
        for (SliceProfile& p : profiles_) {
            p.platform_adhesion.value = 3;
            p.raft_temperature_control = true;
            p.adhesion_cartridge_index.value = 0;
        }
    }

    // Common settings are taken from cartridge 0 only; every converter call below receives them
    // this way.
    SliceProfileForCommon common() const {
        SliceProfileForCommon c;
        c.takeFrom(profiles_[0]);
        return c;
    }

    // The profiles as the blocks see them: common settings applied.
    std::vector<SliceProfile> copies() const {
        // Each profile is overwritten with the common settings. Tests that call the nozzle or
        // heat-up methods directly pass these copies, while build passes profiles_ and common()
        // separately.
        std::vector<SliceProfile> result = profiles_;
        const SliceProfileForCommon c = common();
        for (SliceProfile& p : result) c.applyTo(p);
        return result;
    }

    std::vector<ConfigSettings> build(const QString& thumbnail = QString()) {
        // One ConfigSettings per cartridge, each filled by buildStartBlocks. An empty thumbnail
        // path gives an image block of two line feeds.
        std::vector<ConfigSettings> configs(profiles_.size());
        ProfileConverter().buildStartBlocks(profiles_, common(), configs, 0, used_, firstUse_,
                                            thumbnail);
        return configs;
    }

    static void clearEmail() {
        // These names select the settings store that the e-mail lines are read from. sync flushes
        // the removals to permanent storage, so values from an earlier run or test cannot reach
        // the next one.
        QSettings settings(QStringLiteral("Talmer"), QStringLiteral("VELTA Vudodad"));
        settings.remove(QStringLiteral("emailAddress"));
        settings.remove(QStringLiteral("emailCount"));
        settings.sync();
    }

    static void setEmail(const QVariant& address, const QVariant& count) {
        QSettings settings(QStringLiteral("Talmer"), QStringLiteral("VELTA Vudodad"));
        // An invalid QVariant leaves that key unset, which lets a test model a missing address or
        // count.
        if (address.isValid()) settings.setValue(QStringLiteral("emailAddress"), address);
        if (count.isValid()) settings.setValue(QStringLiteral("emailCount"), count);
        settings.sync();
    }

    MachineProfile saved_;
    std::vector<SliceProfile> profiles_;
    std::vector<bool> used_;
    std::vector<int> firstUse_;
};

// Expects the whole start block: two line feeds, the heat-up-before text, the machine start code,
// the heat-up-after text, then homing and a move to the levelling height 3.0 printed with two
// decimals.
TEST_F(StartBlocksTest, WorkedExampleByteForByte) {
    const std::vector<ConfigSettings> configs = build();
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0].startCodeBlock,
              "\n\n"
              "M140 S60\t\t;Heat up the bed without waiting\n"
              "M104 T0 S210\t\t;Heat up the 0th nozzle without waiting\n"
              "\n"
              "G21\t\t;metric values\n"
              "G90\t\t;absolute positioning\n"
              "M190 S60\t\t;Heat up the bed\n"
              "M109 T0 S210\t\t;Heat up 0th nozzle nozzle\n"
              "\n"
              "G28\t;Home\n"
              "G0 F9000 Z3.00\n");
    // The two heating parts are stored back in the global profile, and each ends in an empty line.
    EXPECT_EQ(currentMachineProfile.heatUpBeforeStartCode,
              QByteArray("M140 S60\t\t;Heat up the bed without waiting\n"
                         "M104 T0 S210\t\t;Heat up the 0th nozzle without waiting\n\n"));
    EXPECT_EQ(currentMachineProfile.heatUpAfterStartCode,
              QByteArray("M190 S60\t\t;Heat up the bed\n"
                         "M109 T0 S210\t\t;Heat up 0th nozzle nozzle\n\n"));
    EXPECT_EQ(configs[0].endCodeBlock, "\n\nM104 T0 S0\nM2\n");
    // With no thumbnail the image block holds only line feeds. With no stored e-mail there is no
    // recipients line and the count is 0.
    EXPECT_EQ(configs[0].imageBlock, "\n\n");
    EXPECT_EQ(configs[0].emailBlock, "\n;EMAIL_CHECKCOUNT: [0]\n");
}

// The blocks are built from all cartridges and handed to each record alike, so cartridge 1's 230 C
// appears in record 0's start block.
TEST_F(StartBlocksTest, EveryRecordGetsTheSameBlocks) {
    useCartridges(2);
    profiles_[1].print_temperature.value = 230;
    const std::vector<ConfigSettings> configs = build();
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(configs[1].startCodeBlock, configs[0].startCodeBlock);
    EXPECT_EQ(configs[1].endCodeBlock, configs[0].endCodeBlock);
    EXPECT_EQ(configs[1].imageBlock, configs[0].imageBlock);
    EXPECT_EQ(configs[1].emailBlock, configs[0].emailBlock);
    EXPECT_NE(configs[0].startCodeBlock.find("M104 T1 S230\t\t;Heat up the 1th nozzle"),
              std::string::npos);
}

// Without a heated bed the bed lines still appear, with S0. profiles_ keeps its 60 C, so the zero
// is not written into the caller's profiles.
TEST_F(StartBlocksTest, NoHeatedBedGivesBedLinesWithZeroAndLeavesProfilesAlone) {
    currentMachineProfile.has_heated_bed = false;
    build();
    EXPECT_TRUE(currentMachineProfile.heatUpBeforeStartCode.startsWith(
        "M140 S0\t\t;Heat up the bed without waiting\n"));
    EXPECT_TRUE(
        currentMachineProfile.heatUpAfterStartCode.startsWith("M190 S0\t\t;Heat up the bed\n"));
    EXPECT_EQ(profiles_[0].print_bed_temperature.value, 60);
}

// One pre-heat case: the material text, the print temperature with its limits, whether a raft is
// printed, and the expected S word.
struct PreheatCase {
    const char* name;
    const char* material;
    double temperature;
    double rangeMin;
    double rangeMax;
    bool raft;
    const char* expected;  // the S word of the pre-heat line
};

class PreheatTemperatureTest : public StartBlocksTest,
                               public ::testing::WithParamInterface<PreheatCase> {};

// nozzlePreheatLine receives the profiles with common settings applied, as the full build would
// use them.
TEST_P(PreheatTemperatureTest, RaiseAndCap) {
    const PreheatCase& c = GetParam();
    if (c.raft) useRaft();
    profiles_[0].filament_material = QString::fromLatin1(c.material);
    profiles_[0].print_temperature = RangedDouble{c.rangeMin, c.rangeMax, c.temperature};
    EXPECT_EQ(
        ProfileConverter().nozzlePreheatLine(copies(), 0),
        std::string("M104 T0 ") + c.expected + "\t\t;Heat up the 0th nozzle without waiting\n");
}

// Worked cases. PLA with a raft: 220 + 30 = 250, or 245 when the maximum is 245. ABS: 240 + 20 =
// 260. WOOD: 200 + 30 = 230. FLEXIBLE and lowercase "pla" stay at their set value, because the
// material is matched exactly. Without a raft there is no raise, but the maximum still caps: 260
// becomes 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreheatTemperatureTest,
    ::testing::Values(PreheatCase{"PlaRaftRaisedBy30", "PLA", 220, 150, 300, true, "S250"},
                      PreheatCase{"RaiseCappedByMaximum", "PLA", 220, 150, 245, true, "S245"},
                      // A profile file without limits holds the range 0 .. 0: no cap, never S0.
                      PreheatCase{"ZeroMaximumIsNoLimit", "PLA", 220, 0, 0, true, "S250"},
                      PreheatCase{"MaximumBelowMinimumIsNoLimit", "PLA", 220, 260, 240, true,
                                  "S250"},
                      PreheatCase{"ZeroMaximumWithoutRaft", "PLA", 210, 0, 0, false, "S210"},
                      PreheatCase{"HotWithoutRaftUncapped", "PLA", 260, 150, 300, false, "S260"},
                      PreheatCase{"HotWithoutRaftCapped", "PLA", 260, 150, 255, false, "S255"},
                      PreheatCase{"AbsRaisedBy20", "ABS", 240, 150, 300, true, "S260"},
                      PreheatCase{"WoodRaisedBy30", "WOOD", 200, 150, 300, true, "S230"},
                      PreheatCase{"FlexibleNotRaised", "FLEXIBLE", 230, 150, 300, true, "S230"},
                      PreheatCase{"MaterialTestIsExact", "pla", 220, 150, 300, true, "S220"}),
    [](const ::testing::TestParamInfo<PreheatCase>& info) { return info.param.name; });

// The waiting M109 line is capped at 250, even though the range 180 .. 260 lets the pre-heat line
// keep 260.
TEST_F(StartBlocksTest, WaitLineIsCappedAt250) {
    profiles_[0].print_temperature.value = 260;
    EXPECT_EQ(ProfileConverter().nozzleWaitLine(copies(), 0),
              "M109 T0 S250\t\t;Heat up 0th nozzle nozzle\n");
    EXPECT_EQ(ProfileConverter().nozzlePreheatLine(copies(), 0),
              "M104 T0 S260\t\t;Heat up the 0th nozzle without waiting\n");
}

// With raft temperature control the pre-heat is raised (220 + 30 = 250), and the waiting line
// becomes a comment, leaving the wait to the raft.
TEST_F(StartBlocksTest, RaftWithTemperatureControlLeavesTheWaitToTheRaft) {
    useRaft();
    profiles_[0].print_temperature.value = 220;
    build();
    EXPECT_EQ(currentMachineProfile.heatUpBeforeStartCode,
              QByteArray("M140 S60\t\t;Heat up the bed without waiting\n"
                         "M104 T0 S250\t\t;Heat up the 0th nozzle without waiting\n\n"));
    EXPECT_EQ(currentMachineProfile.heatUpAfterStartCode,
              QByteArray("M190 S60\t\t;Heat up the bed\n"
                         ";Not applied M109 code to T0 by raft-temperature-control function\n\n"));
}

TEST_F(StartBlocksTest, RaftAdhesionWithoutRaftLayersStillWaits) {
    // Raft adhesion, but a raft part too thin to print: the engine prints no raft layers, so
    // no raft base heats the nozzle and the start block must wait for it itself.
    struct Case {
        const char* name;
        double base;
        double interface;
    };
    // An interface of 0.0009 mm still counts as none. After the loop, 0.001 counts as a raft
    // layer, so the interface limit lies between the two values.
    for (const Case& c : {Case{"no interface", 0.3, 0.0}, Case{"no base", 0.0, 0.27},
                          Case{"sub-micrometre interface", 0.3, 0.0009}}) {
        SCOPED_TRACE(c.name);
        useRaft();
        profiles_[0].raft_base_thickness.value = c.base;
        profiles_[0].raft_interface_thickness.value = c.interface;
        // hasRaftLayers decides from the common settings, which come from cartridge 0.
        EXPECT_FALSE(hasRaftLayers(common()));
        build();
        EXPECT_EQ(currentMachineProfile.heatUpBeforeStartCode,
                  QByteArray("M140 S60\t\t;Heat up the bed without waiting\n"
                             "M104 T0 S210\t\t;Heat up the 0th nozzle without waiting\n\n"));
        EXPECT_EQ(currentMachineProfile.heatUpAfterStartCode,
                  QByteArray("M190 S60\t\t;Heat up the bed\n"
                             "M109 T0 S210\t\t;Heat up 0th nozzle nozzle\n\n"));
        // The model then lies on the bed and gets the Z offset of its material.
        EXPECT_EQ(ProfileConverter().zOffsetLine(profiles_[0], common()),
                  "M206 X0.0 Y0.0 Z-0.05\t\t;Offset z direction\n\n");
    }
    profiles_[0].raft_interface_thickness.value = 0.001;
    EXPECT_TRUE(hasRaftLayers(common()));
}

// The raft belongs to cartridge 0, so only T0 is raised (210 + 30 = 240), and T1 keeps its 215.
TEST_F(StartBlocksTest, SecondCartridgeOutsideTheRaftKeepsItsTemperature) {
    useCartridges(2);
    useRaft();
    profiles_[1].print_temperature.value = 215;
    const std::vector<SliceProfile> c = copies();
    EXPECT_EQ(ProfileConverter().nozzlePreheatLine(c, 0),
              "M104 T0 S240\t\t;Heat up the 0th nozzle without waiting\n");
    EXPECT_EQ(ProfileConverter().nozzlePreheatLine(c, 1),
              "M104 T1 S215\t\t;Heat up the 1th nozzle without waiting\n");
}

TEST_F(StartBlocksTest, TwoCartridgesWaitForTheFirstUsedOne) {
    useCartridges(2);
    profiles_[0].initial_standby_temperature.value = 175;
    profiles_[1].print_temperature.value = 230;
    // With firstUse_ starting at 1, the test expects T1 to be waited for and T0 to be set to its
    // initial standby temperature of 175.
    firstUse_ = {1, 0, 0, 12};
    const std::string after = ProfileConverter().heatUpAfterStartBlock(copies(), used_, firstUse_);
    EXPECT_EQ(after,
              "M190 S60\t\t;Heat up the bed\n"
              "M109 T1 S230\t\t;Heat up 1th nozzle nozzle\n"
              "M104 T0 S175\t\t;Heat up the 0th nozzle without waiting\n"
              "\n");

    // The replication print heats both nozzles alike: no standby line.
    currentMachineProfile.replicationPrintMode = true;
    // Same inputs with replication mode on: the T0 standby line is dropped.
    EXPECT_EQ(ProfileConverter().heatUpAfterStartBlock(copies(), used_, firstUse_),
              "M190 S60\t\t;Heat up the bed\n"
              "M109 T1 S230\t\t;Heat up 1th nozzle nozzle\n"
              "\n");
}

// A cartridge that the print never uses gets no standby line: it would sit hot and ooze for the
// whole print. The used ones keep theirs.
TEST_F(StartBlocksTest, UnusedCartridgeGetsNoStandbyLine) {
    // Three cartridges with a standby of 150. Cartridge 0 is the one waited for in every case, so
    // only the others can get a standby line.
    useCartridges(3);
    for (SliceProfile& p : profiles_) p.initial_standby_temperature.value = 150;
    firstUse_ = {0, 0};
    struct Case {
        std::vector<bool> used;
        const char* standby;
    };
    // Each case gives the used flags and the expected standby lines: one per used cartridge other
    // than the waited one, in cartridge order.
    const Case cases[] = {
        {{true, false, false}, ""},
        {{true, true, false}, "M104 T1 S150\t\t;Heat up the 1th nozzle without waiting\n"},
        {{true, false, true}, "M104 T2 S150\t\t;Heat up the 2th nozzle without waiting\n"},
        {{true, true, true},
         "M104 T1 S150\t\t;Heat up the 1th nozzle without waiting\n"
         "M104 T2 S150\t\t;Heat up the 2th nozzle without waiting\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standby);
        EXPECT_EQ(ProfileConverter().heatUpAfterStartBlock(copies(), c.used, firstUse_),
                  std::string("M190 S60\t\t;Heat up the bed\n"
                              "M109 T0 S210\t\t;Heat up 0th nozzle nozzle\n") +
                      c.standby + "\n");
    }
}

// The nozzle waited for is the one that extrudes first: the raft's with a raft, else the
// body's first cartridge, which prints the skirt and the brim too whatever the adhesion
// cartridge says.
TEST_F(StartBlocksTest, FirstExtrudingCartridgeIsWaitedFor) {
    // Cartridge 1 runs at 230, so the waiting line shows which cartridge was chosen. The other
    // cartridge gets standby 150.
    useCartridges(2);
    profiles_[1].print_temperature.value = 230;
    const std::string t0First =
        "M190 S60\t\t;Heat up the bed\n"
        "M109 T0 S210\t\t;Heat up 0th nozzle nozzle\n"
        "M104 T1 S150\t\t;Heat up the 1th nozzle without waiting\n"
        "\n";
    const std::string t1First =
        "M190 S60\t\t;Heat up the bed\n"
        "M109 T1 S230\t\t;Heat up 1th nozzle nozzle\n"
        "M104 T0 S150\t\t;Heat up the 0th nozzle without waiting\n"
        "\n";
    struct Case {
        int adhesion;
        int adhesionCartridge;
        std::vector<int> firstUse;
        const std::string& expected;
    };
    // Adhesion 3 is the raft, and with it the raft's adhesion cartridge is waited for (cartridge 1
    // in the fifth case). Otherwise the first entry of firstUse decides: 0 gives T0 even when the
    // adhesion cartridge is 1, and 1 gives T1. An empty firstUse with the raft on cartridge 0
    // gives T0.
    const Case cases[] = {
        {1, 1, {0, 0, 1, 0}, t0First}, {2, 1, {0, 0, 1, 0}, t0First}, {2, 0, {1, 0, 0, 0}, t1First},
        {0, 1, {0, 0, 1, 0}, t0First}, {3, 1, {0, 0, 1, 0}, t1First}, {3, 0, {}, t0First},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.adhesion) + " on " + std::to_string(c.adhesionCartridge));
        for (SliceProfile& p : profiles_) {
            p.platform_adhesion.value = c.adhesion;
            p.adhesion_cartridge_index.value = c.adhesionCartridge;
            // These thicknesses are large enough for adhesion 3 to really print raft layers.
            // Temperature control is off, so the M109 line is written instead of being replaced.
            p.raft_base_thickness.value = 0.3;
            p.raft_interface_thickness.value = 0.27;
            p.raft_temperature_control = false;
            p.initial_standby_temperature.value = 150;
        }
        EXPECT_EQ(ProfileConverter().heatUpAfterStartBlock(copies(), used_, c.firstUse),
                  c.expected);
    }
}

TEST_F(StartBlocksTest, UnusedOrManyCartridges) {
    const std::string bedOnlyBefore = "M140 S60\t\t;Heat up the bed without waiting\n\n";
    const std::string bedOnlyAfter = "M190 S60\t\t;Heat up the bed\n\n";

    // The first cartridge is not among the used ones: bed lines only after the start code.
    useCartridges(2);
    // Cartridge 0 is unused. With firstUse_ set to {0, 0}, the after block holds only the bed
    // line, while the before block pre-heats the used cartridge 1.
    used_ = {false, true};
    firstUse_ = {0, 0};
    ProfileConverter converter;
    EXPECT_EQ(converter.heatUpAfterStartBlock(copies(), used_, firstUse_), bedOnlyAfter);
    // One used cartridge that is not cartridge 0: cartridge 1 is pre-heated.
    EXPECT_EQ(converter.heatUpBeforeStartBlock(copies(), used_, firstUse_),
              "M140 S60\t\t;Heat up the bed without waiting\n"
              "M104 T1 S210\t\t;Heat up the 1th nozzle without waiting\n\n");
    // No used cartridge: no nozzle line at all.
    used_ = {false, false};
    EXPECT_EQ(converter.heatUpBeforeStartBlock(copies(), used_, firstUse_), bedOnlyBefore);
    EXPECT_EQ(converter.heatUpAfterStartBlock(copies(), used_, firstUse_), bedOnlyAfter);

    // Three used cartridges: no pre-heat line.
    useCartridges(3);
    // useCartridges(3) marks all three as used, and in that case the test expects no pre-heat
    // line.
    EXPECT_EQ(converter.heatUpBeforeStartBlock(copies(), used_, firstUse_), bedOnlyBefore);
}

// On a printer with more than two cartridges the nozzles heated while the bed warms are the
// ones the print uses, whichever they are: an unused one would sit hot through the print.
TEST_F(StartBlocksTest, PreheatLinesNameTheUsedNozzles) {
    // With three cartridges and one or two of them in use, the pre-heat lines name exactly the
    // used nozzles, in cartridge order, each at its own temperature.
    useCartridges(3);
    profiles_[1].print_temperature.value = 240;
    profiles_[2].print_temperature.value = 225;
    const std::string t0 = "M104 T0 S210\t\t;Heat up the 0th nozzle without waiting\n";
    const std::string t1 = "M104 T1 S240\t\t;Heat up the 1th nozzle without waiting\n";
    const std::string t2 = "M104 T2 S225\t\t;Heat up the 2th nozzle without waiting\n";
    struct Case {
        std::vector<bool> used;
        std::string lines;
    };
    const Case cases[] = {
        {{false, false, true}, t2},     {{false, true, false}, t1},
        {{true, false, true}, t0 + t2}, {{false, true, true}, t1 + t2},
        {{true, true, false}, t0 + t1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(ProfileConverter().heatUpBeforeStartBlock(copies(), c.used, firstUse_),
                  "M140 S60\t\t;Heat up the bed without waiting\n" + c.lines + "\n");
    }
}

TEST_F(StartBlocksTest, ThumbnailBlock) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        int bytes;
        QStringList expectedPrefixes;  // each line's number and its length
        QList<int> lengths;
    };
    // 57 bytes give 76 Base64 characters, 120 give 160 and 123 give 164.
    const QList<Case> cases = {
        {57, {";IMAGE[1/1] "}, {76}},
        {120, {";IMAGE[1/2] ", ";IMAGE[2/2] "}, {80, 80}},
        {123, {";IMAGE[1/3] ", ";IMAGE[2/3] ", ";IMAGE[3/3] "}, {80, 80, 4}},
    };
    // Base64 turns 3 bytes into 4 characters. Each line holds up to 80 characters after a
    // ";IMAGE[k/n] " prefix, with k counted from 1; for example, 123 bytes give 164 characters,
    // split 80, 80 and 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        QByteArray image;
        // A byte pattern of the given length; its content only has to survive the round trip.
        for (int i = 0; i < c.bytes; ++i) image.append(static_cast<char>(i * 37 + 11));
        const QString path = dir.filePath(QStringLiteral("thumbnail_image.png"));
        ASSERT_TRUE(testsupport::writeAll(path, image));

        // The block starts and ends with a line feed. Stripping both leaves the numbered lines,
        // whose Base64 pieces, joined and decoded, must give back the file.
        const std::string block = ProfileConverter::thumbnailImageBlock(path);
        ASSERT_EQ(block.front(), '\n');
        ASSERT_EQ(block.back(), '\n');
        const QList<QByteArray> lines =
            QByteArray::fromStdString(block.substr(1, block.size() - 2)).split('\n');
        ASSERT_EQ(lines.size(), c.expectedPrefixes.size());
        QByteArray encoded;
        for (int k = 0; k < lines.size(); ++k) {
            const QByteArray prefix = c.expectedPrefixes[k].toLatin1();
            ASSERT_TRUE(lines[k].startsWith(prefix)) << lines[k].toStdString();
            EXPECT_EQ(lines[k].size() - prefix.size(), c.lengths[k]);
            encoded += lines[k].mid(prefix.size());
        }
        EXPECT_EQ(QByteArray::fromBase64(encoded), image);

        // The whole build takes the host's file and ends the image block with a line feed.
        EXPECT_EQ(build(path)[0].imageBlock, block + "\n");
    }
}

// A missing or empty path yields a single line feed, and the full build adds one more.
TEST_F(StartBlocksTest, MissingThumbnailGivesAnEmptyImageBlock) {
    EXPECT_EQ(ProfileConverter::thumbnailImageBlock(QStringLiteral("/nonexistent/x.png")), "\n");
    EXPECT_EQ(ProfileConverter::thumbnailImageBlock(QString()), "\n");
    EXPECT_EQ(build(QStringLiteral("/nonexistent/thumbnail_image.png"))[0].imageBlock, "\n\n");
}

// The recipients line carries the address text as UTF-8 in Base64, so the semicolon and the
// non-ASCII letter reach the G-code unchanged. The stored count of 3 goes into the check count
// line.
TEST_F(StartBlocksTest, EmailRecipientsAndCount) {
    const QString address = QStringLiteral("anna@example.org;bj\u00f6rn@example.org");
    setEmail(address, 3);
    const std::string expected = "\n;EMAIL_RECIPIENTS[1/1] " +
                                 address.toUtf8().toBase64().toStdString() +
                                 "\n;EMAIL_CHECKCOUNT: [3]\n";
    EXPECT_EQ(build()[0].emailBlock, expected);
}

TEST_F(StartBlocksTest, EmailCountFallsBackToZero) {
    struct Case {
        const char* name;
        QVariant address;
        QVariant count;
        const char* expectedCountLine;
    };
    const QByteArray someone = QByteArray("someone@example.org").toBase64();
    // A whitespace-only address drops the recipients line and forces the count to 0. A count that
    // is missing or not a number also gives 0, while the text "7" is read as 7.
    for (const Case& c : {
             Case{"blank address ignores the count", QStringLiteral("   "), 5,
                  ";EMAIL_CHECKCOUNT: [0]\n"},
             Case{"missing count", QStringLiteral("someone@example.org"), QVariant(),
                  ";EMAIL_CHECKCOUNT: [0]\n"},
             Case{"count not a number", QStringLiteral("someone@example.org"),
                  QStringLiteral("many"), ";EMAIL_CHECKCOUNT: [0]\n"},
             Case{"count as text", QStringLiteral("someone@example.org"), QStringLiteral("7"),
                  ";EMAIL_CHECKCOUNT: [7]\n"},
         }) {
        SCOPED_TRACE(c.name);
        clearEmail();
        setEmail(c.address, c.count);
        const std::string block = build()[0].emailBlock;
        const std::string countLine = c.expectedCountLine;
        ASSERT_GE(block.size(), countLine.size());
        EXPECT_EQ(block.substr(block.size() - countLine.size()), countLine);
        // The stored address decides the expected form: blank after trimming gives only the count
        // line; otherwise the Base64 recipients line comes first.
        if (c.address.toString().trimmed().isEmpty())
            EXPECT_EQ(block, "\n" + countLine);
        else
            EXPECT_EQ(block,
                      "\n;EMAIL_RECIPIENTS[1/1] " + someone.toStdString() + "\n" + countLine);
    }
}

// Line breaks in the stored address stay inside the Base64 text, so the block still has only its
// two lines.
TEST_F(StartBlocksTest, LineBreaksInAddressesCannotAddGcodeLines) {
    const QString address = QStringLiteral("a@example.org\r\nG28 X0\nM104 S300\n");
    setEmail(address, 1);
    const std::string block = build()[0].emailBlock;
    const QList<QByteArray> lines = QByteArray::fromStdString(block).split('\n');
    // A leading empty line, the recipients, the count and the empty piece after the last "\n".
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].isEmpty());
    ASSERT_TRUE(lines[1].startsWith(";EMAIL_RECIPIENTS[1/1] "));
    // 23 is the length of the prefix ";EMAIL_RECIPIENTS[1/1] ".
    EXPECT_EQ(QByteArray::fromBase64(lines[1].mid(23)), address.toUtf8());
    EXPECT_EQ(lines[2], ";EMAIL_CHECKCOUNT: [1]");
    EXPECT_TRUE(lines[3].isEmpty());
}

TEST_F(StartBlocksTest, EmptyAddressTextGivesAnEmptyRecipientsLine) {
    // An empty address gives the recipients prefix with no trailing space and no data.
    EXPECT_EQ(ProfileConverter::emailRecipientsBlock(QString()), "\n;EMAIL_RECIPIENTS[1/1]\n");
    EXPECT_EQ(ProfileConverter::emailCheckCountLine(12), ";EMAIL_CHECKCOUNT: [12]\n");
}

// Expected M206 lines by material and raft. "fixed" is -0.15 whatever the machine offset is, while
// "offset" is the machine's -0.05.
TEST_F(StartBlocksTest, ZOffsetLineByMaterialAndRaft) {
    const std::string offset = "M206 X0.0 Y0.0 Z-0.05\t\t;Offset z direction\n\n";
    const std::string fixed = "M206 X0.0 Y0.0 Z-0.15\t\t;Offset z direction\n\n";
    const std::string notApplied = ";Not applied Z offset function\n\n";
    struct Case {
        const char* material;
        std::string withoutRaft;
        std::string withRaft;
    };
    // Material names are matched exactly, so "Pla" gets no offset.
    for (const Case& c :
         {Case{"PLA", offset, notApplied}, Case{"PVA", offset, notApplied},
          Case{"ABS", fixed, fixed}, Case{"PETG", fixed, fixed}, Case{"HIPS", fixed, fixed},
          Case{"WOOD", fixed, notApplied}, Case{"FLEXIBLE", notApplied, notApplied},
          Case{"Pla", notApplied, notApplied}}) {
        SCOPED_TRACE(c.material);
        // The material comes from this copy, while the raft choice comes from common(), which is
        // built from profiles_[0]. Changing profiles_[0] between the two calls therefore switches
        // only the raft.
        SliceProfile profile = profiles_[0];
        profile.filament_material = QString::fromLatin1(c.material);
        profiles_[0].platform_adhesion.value = 0;
        EXPECT_EQ(ProfileConverter().zOffsetLine(profile, common()), c.withoutRaft);
        profiles_[0].platform_adhesion.value = 3;
        EXPECT_EQ(ProfileConverter().zOffsetLine(profile, common()), c.withRaft);
    }
}

}  // namespace
