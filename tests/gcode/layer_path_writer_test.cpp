#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "gcode/layer_path_buffer.h"
#include "tests/gcode/layer_buffer_fixture.h"

namespace {

using LayerWriteTest = LayerBufferTest;

// Both cartridges stand by at 180 °C without preheat; the print starts with no tool selected.
class ToolChangeTest : public LayerBufferTest {
protected:
    void SetUp() override {
        LayerBufferTest::SetUp();
        emitter.standbyEnabled = {true, true};
        emitter.currentTool = GcodeEmitter::kNoTool;
        emitter.firstMovePending = true;
        open();
    }

    // One layer of cartridge c: a travel to (x, 10 mm), then a 10 mm wall along +X.
    void writeLayerOf(int cartridge, int layer, std::int64_t x) {
        emitter.setZ(200 * (layer + 1));
        auto buffer = makeBuffer();
        buffer->extruder = cartridge;
        buffer->addTravel(IntPoint(x, 10000));
        buffer->addExtrusionMove(IntPoint(x + 10000, 10000), cartridge == 0 ? wall0 : wall1);
        buffer->writeLayer(false, 200, layer, firstUse, {}, {-1.0, -1.0}, false);
    }

    std::vector<int> firstUse;
};

TEST_F(ToolChangeTest, FirstUsesPrimeTwentyMillimetresAndLaterSwitchesRestart) {
    writeLayerOf(0, 0, 10000);
    writeLayerOf(1, 1, 30000);
    emitter.toolChangeExtraRestart[0] = 1.5;
    emitter.toolChangeExtraRestartSpeed[0] = 20;
    writeLayerOf(0, 2, 50000);

    EXPECT_EQ(body(),
              // Layer 0: selecting the first cartridge is its first use. The very first move
              // is an extrusion at the first-layer speed from wherever the head is, and no
              // restart lines follow it.
              "M104 T0 S210\t\t;Heat up the 0th nozzle - print temperature(first tool change)\r\n"
              "M104 T1 S180\t\t;Heat up the 1th nozzle - standby temperature(first tool change)\r\n"
              "\r\n"
              "\r\n"
              "G0 F3600 Z2.000\r\n"
              "T0\r\n"
              "\r\n"
              ";first toolchange setting\r\n"
              "G92 E-20.00000\r\n"
              "\r\n"
              "G1 F2400 E0.00000\r\n"
              "G1 F1200 X10.000 Y10.000 Z0.200 E1.41421\r\n"
              ";TYPE:WALL-OUTER\r\n"
              ";EXTRUDER : 0\r\n"
              "G1 F1800 X20.000 Y10.000 E2.41421\r\n"
              // Layer 1: the first change to the second cartridge. The first cartridge is
              // pulled back by its tool-change retraction, as at every switch; the second, never
              // waited for, is waited for before its prime. No G92 with the tool-change
              // retraction after its first move, only the lowering back to the layer.
              "M104 T1 S210\t\t;Heat up the 1th nozzle - print temperature(first tool change)\r\n"
              "M104 T0 S180\t\t;Heat up the 0th nozzle - standby temperature(first tool change)\r\n"
              "\r\n"
              "G92 E0\r\n"
              "G1 F3000 E-10.00000\r\n"
              "\r\n"
              "G0 F3600 Z2.200\r\n"
              "T1\r\n"
              "\r\n"
              "M109 T1 S210\t\t;Wait for the 1th nozzle - print temperature\r\n"
              ";first toolchange setting\r\n"
              "G92 E-20.00000\r\n"
              "\r\n"
              "G0 F6000 X30.000 Y10.000 Z0.400\r\n"
              "G0 F3600 Z0.400\r\n"
              ";TYPE:WALL-OUTER\r\n"
              ";EXTRUDER : 1\r\n"
              "G1 F2400 E0.00000\r\n"
              "G1 F1800 X40.000 Y10.000 E1.00000\r\n"
              // Layer 2: an ordinary switch back: heat-up and standby lines, the tool-change
              // retraction, the wait for the first cartridge (it stood by, and nothing heated it
              // back in time) and after the first move the restart lines.
              "\r\n"
              "M104 T0 S210\t\t;Heat up the 0th nozzle - print temperature\r\n"
              "M104 T1 S180\t\t;Heat up the 1th nozzle - standby temperature\r\n"
              "\r\n"
              "G92 E0\r\n"
              "G1 F3000 E-10.00000\r\n"
              "\r\n"
              "G0 F3600 Z2.400\r\n"
              "T0\r\n"
              "\r\n"
              "M109 T0 S210\t\t;Wait for the 0th nozzle - print temperature\r\n"
              "G0 F6000 X50.000 Y10.000 Z0.600\r\n"
              "G92 E-10.00000\r\n"
              "G1 F1200 E1.50000\r\n"
              "G92 E0\r\n"
              "G0 F3600 Z0.600\r\n"
              ";TYPE:WALL-OUTER\r\n"
              ";EXTRUDER : 0\r\n"
              "G1 F2400 E0.00000\r\n"
              "G1 F1800 X60.000 Y10.000 E1.00000\r\n");
    EXPECT_EQ(firstUse, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_TRUE(emitter.toolSeen[0]);
    EXPECT_TRUE(emitter.toolSeen[1]);
    EXPECT_FALSE(emitter.firstMovePending);
}

TEST_F(ToolChangeTest, StandbyLineIsLeftOutForAPreheatingCartridgeWithoutPreheatStart) {
    emitter.preheatEnabled = {true, true};
    writeLayerOf(0, 0, 10000);
    writeLayerOf(1, 1, 30000);
    const std::string text = body();
    EXPECT_EQ(text.find("standby temperature"), std::string::npos) << text;
    EXPECT_NE(text.find("M104 T1 S210\t\t;Heat up the 1th nozzle - print temperature(first tool "
                        "change)\r\n\r\n"),
              std::string::npos)
        << text;
}

// A cartridge that nothing of the print uses is never heated: no standby line at a first
// tool change (cartridge 1 is the standby partner of both 0 and 2) nor at later switches. The
// cartridges in use keep every line, and the cartridge switched to always gets its print
// temperature.
TEST_F(ToolChangeTest, UnusedCartridgeGetsNoStandbyLine) {
    emitter.cartridgeCount = 3;
    emitter.standbyEnabled = {true, true, true};
    emitter.unusedCartridges[1] = true;
    writeLayerOf(0, 0, 10000);
    writeLayerOf(2, 1, 30000);
    writeLayerOf(0, 2, 50000);
    const std::string text = body();
    EXPECT_EQ(text.find("M104 T1"), std::string::npos) << text;
    for (const char* line :
         {"M104 T0 S210\t\t;Heat up the 0th nozzle - print temperature(first tool change)\r\n"
          "\r\n",
          "M104 T2 S210\t\t;Heat up the 2th nozzle - print temperature(first tool change)\r\n"
          "\r\n",
          "M104 T0 S210\t\t;Heat up the 0th nozzle - print temperature\r\n"
          "M104 T2 S180\t\t;Heat up the 2th nozzle - standby temperature\r\n"
          "\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

// The first nozzle's return after the second one's first stint, which began with a wait for
// the second nozzle (never waited for yet: it may be as cold as the room). The first nozzle was
// lowered to its 180 C standby just before, and has cooled all the way there while the head
// waited. The preheat plan's line heats it back after the stint's first path; whether it is
// hot again at its return depends on what the rest of the stint gives it: its wall's length
// over the wall's feed rate (30 mm/s), at 2 C a second. The plan's estimate of the wall does
// not count: a printer may run it faster than estimated.
struct StandbyReturn {
    const char* name;
    int wallLength;       // mm
    double wallEstimate;  // s, the plan's estimate of the wall
    double preheatStart;  // s into the stint; beyond the stint: no preheat line
    bool waitsForFirstNozzle;
};

class StandbyReturnTest : public ToolChangeTest,
                          public ::testing::WithParamInterface<StandbyReturn> {};

TEST_P(StandbyReturnTest, ReturnWaitsOnlyForANozzleThatMayBeBelowItsTemperature) {
    const StandbyReturn& c = GetParam();
    emitter.preheatEnabled = {true, true};
    writeLayerOf(0, 0, 10000);
    // The second cartridge's stint: a travel the plan puts at 0.1 s, then the wall.
    emitter.setZ(400);
    auto buffer = makeBuffer();
    buffer->extruder = 1;
    buffer->addTravel(IntPoint(30000, 10000));
    buffer->addExtrusionMove(IntPoint(30000 + 1000 * c.wallLength, 10000), wall1);
    buffer->writeLayer(false, 200, 1, firstUse, {{0, 0.1, 1}, {1, 0.1 + c.wallEstimate, 1}},
                       {-1.0, c.preheatStart}, false);
    writeLayerOf(0, 2, 50000);

    const std::string text = body();
    const auto count = [&text](const std::string& line) {
        int n = 0;
        for (std::size_t at = text.find(line); at != std::string::npos;
             at = text.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("M104 T0 S180\t\t;Heat up the 0th nozzle - standby temperature"), 1) << text;
    EXPECT_EQ(count("M104 T0 S210\t;------------------------> preheat code\r\n"),
              c.preheatStart < 1.0 ? 1 : 0)
        << text;
    EXPECT_EQ(count("M109 T1 S210\t\t;Wait for the 1th nozzle - print temperature\r\n"), 1) << text;
    EXPECT_EQ(count("M109 T0 S210\t\t;Wait for the 0th nozzle - print temperature\r\n"),
              c.waitsForFirstNozzle ? 1 : 0)
        << text;
}

INSTANTIATE_TEST_SUITE_P(
    Stints, StandbyReturnTest,
    ::testing::Values(
        // 10 mm: a third of a second, not the 15 s it takes from 180 C to 210 C.
        StandbyReturn{"ShortStint", 10, 0.3, 0.05, true},
        // 600 mm: 20 s of heating.
        StandbyReturn{"LongStintHeatsItBack", 600, 20.0, 0.05, false},
        // The plan puts the 10 mm wall at 30 s; a printer may well take a third of a second.
        StandbyReturn{"LongEstimateOfAShortWall", 10, 30.0, 0.05, true},
        // No preheat line: the nozzle stays at standby however long the stint.
        StandbyReturn{"NoPreheatLine", 600, 20.0, 50.0, true}),
    [](const ::testing::TestParamInfo<StandbyReturn>& info) {
        return std::string(info.param.name);
    });

// A nozzle that nothing has waited for yet is waited for at its first use, however long it has
// been set to its print temperature: it may have started from cold, and a heater bringing it up
// from there may be far slower than near its own temperature. Here the second nozzle is set to
// 210 C (as the start block's heat-up line without a wait does) while the first one prints
// 6 m of wall at 30 mm/s, 200 s, enough for 2 C a second from any room.
TEST_F(ToolChangeTest, FirstUseWaitsHoweverLongTheNozzleWasHeating) {
    emitter.standbyEnabled = {false, false};
    emitter.nozzleHeat.setTarget(1, 210);
    emitter.setZ(200);
    auto buffer = makeBuffer();
    buffer->extruder = 0;
    buffer->addTravel(IntPoint(10000, 10000));
    buffer->addExtrusionMove(IntPoint(6010000, 10000), wall0);
    buffer->writeLayer(false, 200, 0, firstUse, {}, {-1.0, -1.0}, false);
    writeLayerOf(1, 1, 30000);
    EXPECT_NE(body().find("T1\r\n\r\nM109 T1 S210\t\t;Wait for the 1th nozzle - print "
                          "temperature\r\n;first toolchange setting\r\n"),
              std::string::npos)
        << body();
}

// Every cartridge's first selection in the print primes it with the first-use setting, also
// on a printer with three: the third cartridge's first use too, with no return from a
// tool-change retraction that never happened. A cartridge the head left before (the raft's,
// here cartridge 2, selected before the body starts) returns with its retraction pushed back.
struct FirstUses {
    const char* name;
    int startTool;           // the cartridge selected when the body starts
    std::vector<int> order;  // the cartridge of each layer
    int firstUses;           // switches to a cartridge never selected before
    int returns;             // switches back to a cartridge a tool change left
};

class FirstUseTest : public ToolChangeTest, public ::testing::WithParamInterface<FirstUses> {};

TEST_P(FirstUseTest, EveryCartridgesFirstUsePrimesIt) {
    const FirstUses& c = GetParam();
    emitter.cartridgeCount = 3;
    emitter.standbyEnabled = {true, true, true};
    emitter.configureRetraction(2000, 40, 0, 0, 0, 2);
    emitter.configureToolChange(10000, 50, 0, 0, 2);
    emitter.currentTool = c.startTool;
    for (std::size_t k = 0; k < c.order.size(); ++k)
        writeLayerOf(c.order[k], static_cast<int>(k), 10000 + 20000 * static_cast<int>(k));
    const std::string text = body();
    const auto count = [&text](const std::string& line) {
        int n = 0;
        for (std::size_t at = text.find(line); at != std::string::npos;
             at = text.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(";first toolchange setting\r\nG92 E-20.00000\r\n"), c.firstUses) << text;
    EXPECT_EQ(count("G92 E-10.00000\r\n"), c.returns) << text;
    // Each first selection is followed by the setting before the next selection.
    for (int tool = 0; tool < 3; ++tool) {
        if (tool == c.startTool) continue;
        const std::size_t selected = text.find("\r\nT" + std::to_string(tool) + "\r\n");
        ASSERT_NE(selected, std::string::npos) << text;
        const std::size_t setting = text.find(";first toolchange setting", selected);
        EXPECT_LT(setting, text.find("\r\nT", selected + 2)) << "T" << tool << "\n" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cartridges, FirstUseTest,
    ::testing::Values(FirstUses{"NoToolSelected", GcodeEmitter::kNoTool, {0, 1, 2, 0}, 3, 1},
                      FirstUses{"RaftCartridge", 2, {2, 0, 1, 2}, 2, 1}),
    [](const ::testing::TestParamInfo<FirstUses>& info) { return std::string(info.param.name); });

// With three cartridges the nozzle a first tool change leaves need not be the other of a pair:
// the third nozzle, done after the first layer, is switched off at the change to the first
// one, and only there.
TEST_F(ToolChangeTest, FirstToolChangeSwitchesOffAnyNozzleItLeavesForGood) {
    emitter.cartridgeCount = 3;
    emitter.standbyEnabled = {true, true, true};
    emitter.lastUseLayer = {GcodeEmitter::kUsedToTheEnd, GcodeEmitter::kUsedToTheEnd, 0};
    writeLayerOf(2, 0, 10000);
    writeLayerOf(0, 1, 30000);
    writeLayerOf(1, 2, 50000);
    writeLayerOf(0, 3, 70000);
    const std::string text = body();
    const std::string off = "M104 T2 S0\t\t;Turn off the 2th nozzle - not used any more\r\n";
    const std::size_t change = text.find(
        "M104 T0 S210\t\t;Heat up the 0th nozzle - print temperature(first tool change)\r\n");
    const std::size_t at = text.find(off);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_GT(at, change) << text;
    EXPECT_LT(at, text.find("T0\r\n", change)) << text;
    EXPECT_EQ(text.find(off, at + 1), std::string::npos) << text;
    EXPECT_EQ(text.find("M104 T2 S", at + 1), std::string::npos) << text;
}

// A nozzle whose last layer is done is switched off at the switch away from it, once, without
// a standby line; should it print after all, it is waited for.
TEST_F(ToolChangeTest, NozzleAfterItsLastUseIsSwitchedOffOnce) {
    emitter.lastUseLayer = {GcodeEmitter::kUsedToTheEnd, 1};
    writeLayerOf(0, 0, 10000);
    writeLayerOf(1, 1, 30000);
    writeLayerOf(0, 2, 50000);
    writeLayerOf(0, 3, 70000);
    writeLayerOf(1, 4, 90000);
    const std::string text = body();
    const char* const off = "M104 T1 S0\t\t;Turn off the 1th nozzle - not used any more\r\n";
    const std::size_t at = text.find(off);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.find(off, at + 1), std::string::npos) << text;
    EXPECT_EQ(text.find("M104 T1 S180", at), std::string::npos) << text;
    EXPECT_NE(text.find("M104 T0 S210\t\t;Heat up the 0th nozzle - print temperature\r\n" +
                        std::string(off)),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("T1\r\n\r\nM109 T1 S210\t\t;Wait for the 1th nozzle - print "
                        "temperature\r\n",
                        at),
              std::string::npos)
        << text;
}

TEST_F(ToolChangeTest, RestartLinesDeclareTheEAxisToTheEstimator) {
    writeLayerOf(0, 0, 10000);
    writeLayerOf(1, 1, 30000);
    emitter.setZ(600);
    auto buffer = makeBuffer();
    buffer->extruder = 0;
    buffer->addTravel(IntPoint(0, 0));
    buffer->writeLayer(false, 200, 2, firstUse, {}, {-1.0, -1.0}, false);
    // The estimator's E axis follows the G92 line, so the next extrusion is timed with the
    // 10 mm the printer pushes back.
    EXPECT_EQ(emitter.moveEstimator.position[3], -10.0);
    EXPECT_NE(body().find("T0\r\n\r\nM109 T0 S210\t\t;Wait for the 0th nozzle - print "
                          "temperature\r\nG0 F6000 X0.000 Y0.000 Z0.600\r\nG92 E-10.00000\r\n"
                          "G0 F3600 Z0.600\r\n"),
              std::string::npos);
}

TEST_F(LayerWriteTest, FirstMoveWritesTheRaftBaseFanLine) {
    open();
    emitter.raftBaseFanControl = true;
    emitter.firstMovePending = true;
    emitter.adhesionType = 3;
    emitter.setZ(300);
    auto buffer = makeBuffer();
    buffer->extruder = 0;
    buffer->addTravel(IntPoint(5000, 0));
    buffer->addExtrusionMove(IntPoint(15000, 0), wall0);
    std::vector<int> firstUse;
    buffer->writeLayer(false, 300, 0, firstUse, {}, {}, false);
    EXPECT_EQ(body(),
              "G1 F900 X5.000 Y0.000 Z0.300 E0.50000\r\n"
              "M106 T0 S31\r\n"
              ";TYPE:WALL-OUTER\r\n"
              ";EXTRUDER : 0\r\n"
              "G1 F1800 X15.000 Y0.000 E1.50000\r\n");
    EXPECT_EQ(emitter.fanPercent[0], 12);
    EXPECT_TRUE(firstUse.empty());
}

TEST_F(LayerWriteTest, RetractionTypeCommentsAndSpeedFactor) {
    open();
    emitter.setZ(200);
    auto buffer = makeBuffer();
    buffer->extruder = 0;
    buffer->retractWithoutCombing = true;
    buffer->addPolygon(Polygon{IntPoint(0, 0), IntPoint(10000, 0)}, 0, wall0);
    buffer->addPolygon(Polygon{IntPoint(10000, 5000), IntPoint(0, 5000)}, 0, wall0);
    buffer->addPolygon(Polygon{IntPoint(0, 10000), IntPoint(10000, 10000)}, 0, fill0);
    buffer->extrusionSpeedFactor = 50;
    std::vector<int> firstUse;
    buffer->writeLayer(false, 200, 3, firstUse, {}, {}, false);
    EXPECT_EQ(body(),
              "G0 F6000 Z0.200\r\n"
              ";TYPE:WALL-OUTER\r\n"
              ";EXTRUDER : 0\r\n"
              "G1 F900 X10.000 Y0.000 E1.00000\r\n"
              "G1 F2400 E-1.00000\r\n"
              "G0 F6000 X10.000 Y5.000\r\n"
              "G1 F2400 E1.00000\r\n"
              "G1 F900 X0.000 Y5.000 E2.00000\r\n"
              "G1 F2400 E0.00000\r\n"
              "G0 F6000 X0.000 Y10.000\r\n"
              ";TYPE:FILL\r\n"
              ";EXTRUDER : 0\r\n"
              "G1 F2400 E2.00000\r\n"
              "G1 F900 X10.000 Y10.000 E3.00000\r\n");
    EXPECT_EQ(emitter.pathType, kPathFill);
}

TEST_F(LayerWriteTest, WipeTowerModeFollowsTheStyleOfModelLayersOnly) {
    open();
    PathStyle tower{30, 400, "WIPE_TOWER"};
    std::vector<int> firstUse;
    auto towerLayer = makeBuffer();
    towerLayer->addExtrusionMove(IntPoint(10000, 0), fill0);
    towerLayer->addExtrusionMove(IntPoint(20000, 0), tower);
    towerLayer->writeLayer(false, 200, 1, firstUse, {}, {}, false);
    EXPECT_TRUE(emitter.wipeTowerMode);
    EXPECT_EQ(emitter.pathType, kPathWipeTower);

    auto raftLayer = makeBuffer();
    raftLayer->addExtrusionMove(IntPoint(30000, 0), fill0);
    raftLayer->writeRaftLayer(false, 200, false);
    EXPECT_TRUE(emitter.wipeTowerMode);

    auto plainLayer = makeBuffer();
    plainLayer->addExtrusionMove(IntPoint(40000, 0), fill0);
    plainLayer->writeLayer(false, 200, 2, firstUse, {}, {}, false);
    EXPECT_FALSE(emitter.wipeTowerMode);
}

// One-point paths of close points, as fine infill leaves them.
class MergingTest : public LayerBufferTest {
protected:
    void addPoints(LayerPathBuffer& buffer, const std::vector<IntPoint>& points) {
        for (const IntPoint& p : points) {
            buffer.addExtrusionMove(p, fill0);
            buffer.forceNewPathStart();
        }
    }

    struct Move {
        double x, y, e;
    };
    std::vector<Move> moves(const std::string& text) {
        std::vector<Move> result;
        size_t at = 0;
        while ((at = text.find("G1 ", at)) != std::string::npos) {
            const size_t x = text.find(" X", at);
            const size_t end = text.find('\n', at);
            Move m{};
            if (x < end && std::sscanf(text.c_str() + x, " X%lf Y%lf E%lf", &m.x, &m.y, &m.e) == 3)
                result.push_back(m);
            at = end;
        }
        return result;
    }
};

TEST_F(MergingTest, FourClosePointsBecomeTwoMidpointsAndTheLastPoint) {
    open();
    auto buffer = makeBuffer();
    addPoints(*buffer, {IntPoint(300, 0), IntPoint(600, 0), IntPoint(900, 100), IntPoint(1200, 0)});
    std::vector<int> firstUse;
    buffer->writeLayer(false, 200, 1, firstUse, {}, {}, false);
    const std::vector<Move> written = moves(body());
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].x, 0.45);
    EXPECT_EQ(written[0].y, 0.0);
    EXPECT_EQ(written[1].x, 1.05);
    EXPECT_EQ(written[1].y, 0.05);
    EXPECT_EQ(written[2].x, 1.2);
    EXPECT_EQ(written[2].y, 0.0);
    // Widths scaled by old / new length: 400 * 300 / 450 = 266, 400 * 316 / 602 = 209; the
    // last move keeps the full 400.
    const double d1 = 0.45;
    const double d2 = std::hypot(0.6, 0.05);
    const double d3 = std::hypot(0.15, 0.05);
    EXPECT_NEAR(written[0].e, d1 * 0.266 * 0.25, 1e-5);
    EXPECT_NEAR(written[1].e - written[0].e, d2 * 0.209 * 0.25, 2e-5);
    EXPECT_NEAR(written[2].e - written[1].e, d3 * 0.4 * 0.25, 2e-5);
}

TEST_F(MergingTest, RunsOfTwoAndFarPointsAreWrittenAsTheyAre) {
    open();
    auto buffer = makeBuffer();
    addPoints(*buffer, {IntPoint(300, 0), IntPoint(600, 0)});
    buffer->addTravel(IntPoint(5000, 0));
    buffer->forceNewPathStart();
    addPoints(*buffer, {IntPoint(6000, 0), IntPoint(6300, 0), IntPoint(6600, 0)});  // 1 mm away
    std::vector<int> firstUse;
    buffer->writeLayer(false, 200, 1, firstUse, {}, {}, false);
    const std::vector<Move> written = moves(body());
    ASSERT_EQ(written.size(), 5u);
    const double xs[] = {0.3, 0.6, 6.0, 6.3, 6.6};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(written[i].x, xs[i]);
}

// A spiralized wall climbs from the layer's height to the next layer's in proportion to the
// length printed, wherever the head was before; the travel before it is no part of the climb.
TEST_F(LayerWriteTest, SpiralClimbsFromTheLayersHeightToTheNext) {
    open();
    emitter.position.z = 200;  // the head is still on the layer below
    emitter.setZ(400);
    PathStyle spiral{30, 400, "WALL-OUTER", true};
    auto buffer = makeBuffer(true);
    buffer->extruder = 0;
    buffer->addTravel(IntPoint(0, 0));
    buffer->addExtrusionMove(IntPoint(10000, 0), spiral);
    buffer->addExtrusionMove(IntPoint(10000, 30000), spiral);
    std::vector<int> firstUse;
    buffer->writeLayer(false, 200, 5, firstUse, {}, {}, false);
    EXPECT_EQ(body(),
              "G0 F6000 Z0.400\r\n"
              ";TYPE:WALL-OUTER\r\n"
              ";EXTRUDER : 0\r\n"
              "G1 F1800 X10.000 Y0.000 Z0.450 E1.00000\r\n"
              "G1 X10.000 Y30.000 Z0.600 E4.00000\r\n");
}

// Every spiralized wall of a layer climbs the same layer from the layer's height, and every
// other extrusion of the layer prints at the layer's height: the head comes down where the
// next extrusion starts, never over the wall it has just laid.
TEST_F(LayerWriteTest, EverySpiralWallClimbsOneLayerAndTheRestStaysOnTheLayer) {
    open();
    emitter.setZ(400);
    PathStyle spiral{30, 400, "WALL-OUTER", true};
    PathStyle fill{30, 400, "FILL", false};
    auto buffer = makeBuffer(true);
    buffer->extruder = 0;
    buffer->addTravel(IntPoint(0, 0));
    buffer->addExtrusionMove(IntPoint(10000, 0), spiral);
    buffer->addExtrusionMove(IntPoint(10000, 30000), spiral);
    buffer->addTravel(IntPoint(20000, 30000));
    buffer->addExtrusionMove(IntPoint(20000, 0), spiral);
    buffer->addTravel(IntPoint(25000, 0));
    buffer->addExtrusionMove(IntPoint(25000, 10000), fill);
    std::vector<int> firstUse;
    buffer->writeLayer(false, 200, 5, firstUse, {}, {}, false);
    EXPECT_EQ(body(),
              "G0 F6000 Z0.400\r\n"
              ";TYPE:WALL-OUTER\r\n"
              ";EXTRUDER : 0\r\n"
              "G1 F1800 X10.000 Y0.000 Z0.450 E1.00000\r\n"
              "G1 X10.000 Y30.000 Z0.600 E4.00000\r\n"
              "G0 F6000 X20.000 Y30.000\r\n"
              "G0 F3600 Z0.400\r\n"
              "G1 F1800 X20.000 Y0.000 Z0.600 E7.00000\r\n"
              "G0 F6000 X25.000 Y0.000\r\n"
              ";TYPE:FILL\r\n"
              ";EXTRUDER : 0\r\n"
              "G0 F3600 Z0.400\r\n"
              "G1 F1800 X25.000 Y10.000 E8.00000\r\n");
}

// 60 mm of wall at 30 mm/s that must last 10 s at no less than 10 mm/s: 33 %, 4 s delay.
class SmallLayerTest : public LayerBufferTest {
protected:
    double writeSmallLayer(GcodeEmitter& e, bool liftHead) {
        e.setZ(200);
        LayerPathBuffer buffer(e, {100, 100}, {1000, 1000}, false);
        buffer.extruder = 0;
        buffer.addExtrusionMove(IntPoint(60000, 0), wall0);
        buffer.forceMinimalLayerTime({10.0, 10.0}, {10, 10});
        EXPECT_EQ(buffer.extrusionSpeedFactor, 33);
        EXPECT_EQ(buffer.extraDelay, 4.0);
        std::vector<int> firstUse;
        const double before = e.printTime;
        buffer.writeLayer(liftHead, 200, 1, firstUse, {}, {}, false);
        return e.printTime - before;
    }
};

TEST_F(SmallLayerTest, LiftsParksAndDwells) {
    open();
    const double withLift = writeSmallLayer(emitter, true);
    EXPECT_EQ(body(),
              ";TYPE:WALL-OUTER\r\n"
              ";EXTRUDER : 0\r\n"
              "G1 F540 X60.000 Y0.000 Z0.200 E6.00000\r\n"
              ";Small layer, adding delay of 4.000000\r\n"
              "G1 F2400 E4.00000\r\n"
              "G0 F6000 Z3.200\r\n"
              "G0 X80.000 Y0.000\r\n"
              "G4 P4000\r\n");

    GcodeEmitter other;
    configure(other);
    const double withoutLift = writeSmallLayer(other, false);
    EXPECT_DOUBLE_EQ(withLift - withoutLift, 4.0);
}

// The same layer, ending at x 60 and z 0.2, with the bed and the height around it: the head
// parks 20 mm to the right where that stays on the bed (its edge included), else 20 mm to the
// left, else where it is; the lift stops at the height and never lowers the head. Where the
// planning says the layer leaves the head is where the writing leaves it.
TEST_F(SmallLayerTest, TheLiftAndTheSideStepStayInsideThePrinter) {
    const struct {
        const char* name;
        HeadRoom room;
        const char* lift;  // the lines after the retraction, before the dwell
        std::int64_t parkX;
    } cases[] = {
        {"no limits", {}, "G0 F6000 Z3.200\r\nG0 X80.000 Y0.000\r\n", 80000},
        {"right edge at 80", {0, 80000, 100000}, "G0 F6000 Z3.200\r\nG0 X80.000 Y0.000\r\n", 80000},
        {"right edge short of 80",
         {0, 79999, 100000},
         "G0 F6000 Z3.200\r\nG0 X40.000 Y0.000\r\n",
         40000},
        {"left edge at 40",
         {40000, 79999, 100000},
         "G0 F6000 Z3.200\r\nG0 X40.000 Y0.000\r\n",
         40000},
        {"no room on either side", {40001, 79999, 100000}, "G0 F6000 Z3.200\r\n", 60000},
        {"height 1 mm", {0, 200000, 1000}, "G0 F6000 Z1.000\r\nG0 X80.000 Y0.000\r\n", 80000},
        {"height at the layer", {0, 200000, 200}, "G0 F6000 X80.000 Y0.000\r\n", 80000},
        {"height under the layer", {0, 200000, 100}, "G0 F6000 X80.000 Y0.000\r\n", 80000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GcodeEmitter e;
        configure(e);
        const QString file = dir.filePath(QStringLiteral("small.tempGcodeI"));
        ASSERT_TRUE(e.openOutput(file));
        e.setZ(200);
        LayerPathBuffer buffer(e, {100, 100}, {1000, 1000}, false);
        buffer.headRoom = c.room;
        buffer.extruder = 0;
        buffer.addExtrusionMove(IntPoint(60000, 0), wall0);
        buffer.forceMinimalLayerTime({10.0, 10.0}, {10, 10});
        const LayerStart planned = buffer.endAfterWriting(true);
        std::vector<int> firstUse;
        buffer.writeLayer(true, 200, 1, firstUse, {}, {}, false);
        EXPECT_EQ(e.currentXY(), planned.position);
        EXPECT_EQ(planned.position, IntPoint(c.parkX, 0));
        EXPECT_EQ(planned.lastMove, planned.position);
        ASSERT_TRUE(e.closeOutput());
        EXPECT_EQ(testsupport::readAll(file).toStdString(),
                  std::string(";TYPE:WALL-OUTER\r\n"
                              ";EXTRUDER : 0\r\n"
                              "G1 F540 X60.000 Y0.000 Z0.200 E6.00000\r\n"
                              ";Small layer, adding delay of 4.000000\r\n"
                              "G1 F2400 E4.00000\r\n") +
                      c.lift + "G4 P4000\r\n");
    }
}

TEST_F(LayerWriteTest, RaftLayerHoldsTheLoweringLineWhileTheFirstLayerOverRaftIsPending) {
    open();
    emitter.setZ(500);
    emitter.position.z = 500;
    emitter.firstLayerOverRaft = true;
    PathStyle raft{20, 400, "RAFT"};
    auto buffer = makeBuffer();
    buffer->extruder = 1;
    buffer->addTravel(IntPoint(10000, 0));
    buffer->addExtrusionMove(IntPoint(20000, 0), raft);
    buffer->writeRaftLayer(false, 300, false);
    EXPECT_EQ(body(),
              "G1 F3000 E-10.00000\r\n"
              "\r\n"
              "G0 F3600 Z2.500\r\n"
              "T1\r\n"
              "\r\n"
              "G0 F6000 X10.000 Y0.000\r\n"
              ";TYPE:RAFT\r\n"
              ";EXTRUDER : 1\r\n"
              "G1 F2400 E0.00000\r\n"
              "G1 F1200 X20.000 Y0.000 E1.00000\r\n"
              "G0 F3600 Z0.500\r\n");
    EXPECT_FALSE(emitter.firstLayerOverRaft);
    EXPECT_FALSE(emitter.toolSeen[1]);
}

TEST_F(LayerWriteTest, RaftBaseIsMeasuredWithoutTheFirstMoveOrRestart) {
    open();
    emitter.setZ(300);
    emitter.adhesionType = 3;
    PathStyle raft{20, 800, "RAFT"};
    auto buffer = makeBuffer();
    buffer->extruder = 1;
    buffer->addTravel(IntPoint(10000, 0));
    buffer->addExtrusionMove(IntPoint(20000, 0), raft);
    buffer->addExtrusionMove(IntPoint(20000, 5000), raft);
    const double length = buffer->writeRaftBaseMeasured(false, 300, true);
    EXPECT_DOUBLE_EQ(length, 15.0);
    EXPECT_EQ(body(),
              "G1 F3000 E-10.00000\r\n"
              "\r\n"
              "G0 F3600 Z2.000\r\n"
              "T1\r\n"
              "\r\n"
              // The first-layer flag writes the first point as the print's first move.
              "G1 F2400 E0.00000\r\n"
              "G1 F900 X10.000 Y0.000 Z0.300 E1.00000\r\n"
              ";TYPE:RAFT\r\n"
              "G1 F1200 X20.000 Y0.000 E3.00000\r\n"
              "G1 X20.000 Y5.000 E4.00000\r\n");
    EXPECT_FALSE(emitter.firstMovePending);
}

}  // namespace
