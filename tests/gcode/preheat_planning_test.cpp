#include "gcode/preheat_planning.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "gcode/layer_path_buffer.h"
#include "tests/gcode/layer_buffer_fixture.h"

namespace {

// Cartridge 1 waits at 180 °C standby and preheats back to 210 °C while cartridge 0 prints;
// cartridge 0 neither stands by nor preheats.
class PreheatTest : public LayerBufferTest {
protected:
    void SetUp() override {
        LayerBufferTest::SetUp();
        emitter.standbyEnabled = {false, true};
        emitter.preheatEnabled = {false, true};
        emitter.preheatThresholdTime = {30.0, 30.0};
    }

    std::vector<double> preheatStartsFor(double endTime0, double endTime1) {
        emitter.toolTimesCopy = {endTime0, endTime1};
        auto buffer = makeBuffer();
        return buffer->computePreheatStarts();
    }
};

TEST_F(PreheatTest, PreheatStartsFromTheEndTimeOfTheStint) {
    struct Case {
        double endTime;
        double standbyTemperature;
        double preheatStart;
    };
    const Case cases[] = {
        {200.0, 180.0, 125.0},             // 200 - 30 / 0.4
        {78.0, 180.0, 3.0},                // exactly the cool-and-heat time
        {60.0, 180.0, 0.4 * 60.0 / 10.4},  // too short to reach standby: ramps meet
        {29.0, 180.0, -1.0},               // below the threshold time
        {30.0, 180.0, 0.4 * 30.0 / 10.4},  // at the threshold time
        {200.0, 210.0, -1.0},              // standby not below print temperature
        {200.0, 215.0, -1.0},
    };
    for (const Case& c : cases) {
        emitter.standbyTemperature[1] = c.standbyTemperature;
        const std::vector<double> starts = preheatStartsFor(c.endTime, 0.0);
        ASSERT_EQ(starts.size(), 2u);
        EXPECT_NEAR(starts[0], c.preheatStart, 1e-12) << c.endTime << " " << c.standbyTemperature;
        EXPECT_EQ(emitter.preheatStartTimes, starts);
        EXPECT_EQ(emitter.toolEndTimes[0], c.endTime);
    }
}

TEST_F(PreheatTest, CoolAndHeatTimeAndTheIdleCartridge) {
    const std::vector<double> starts = preheatStartsFor(200.0, 0.0);
    EXPECT_DOUBLE_EQ(emitter.toolCoolHeatTimes[0], 78.0);  // (1 / 10 + 1 / 0.4) * 30
    // Cartridge 1 printed nothing in this layer: its end time is 0, no preheat of cartridge 0.
    EXPECT_EQ(emitter.toolEndTimes[1], 0.0);
    EXPECT_EQ(starts[1], -1.0);
}

TEST_F(PreheatTest, ToolEndTimesAccumulateTheDryRunOfTimedPaths) {
    emitter.setZ(200);
    auto buffer = makeBuffer();
    buffer->extruder = 0;
    buffer->addTravel(IntPoint(10000, 0));
    buffer->addExtrusionMove(IntPoint(20000, 0), wall0);
    buffer->extruder = 1;
    buffer->addTravel(IntPoint(30000, 0));
    buffer->addExtrusionMove(IntPoint(40000, 0), wall1);
    buffer->computeToolEndTimes(false, 200, 4);

    // The same moves through an estimator of their own, from the dry run's start at rest.
    MotionTimeEstimator reference;
    reference.setLimits(defaultLimits());
    reference.plan(10.0, 0.0, 0.2, 0.0, 100);
    const double travel = reference.calculate();
    reference.clearBlocks();
    reference.plan(20.0, 0.0, 0.2, 1.0, 30);
    const double wall = reference.calculate();

    ASSERT_EQ(buffer->pathTimes.size(), 4u);
    EXPECT_EQ(buffer->pathTimes[0].pathIndex, 0);
    EXPECT_DOUBLE_EQ(buffer->pathTimes[0].time, travel);
    EXPECT_EQ(buffer->pathTimes[1].pathIndex, 1);
    EXPECT_DOUBLE_EQ(buffer->pathTimes[1].time, travel + wall);
    // Cartridge 1's waiting cartridge 0 does not preheat: its paths are not timed.
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(buffer->pathTimes[i].pathIndex, -1);
        EXPECT_EQ(buffer->pathTimes[i].time, -1.0);
        EXPECT_EQ(buffer->pathTimes[i].cartridge, 1);
    }
    EXPECT_EQ(emitter.toolTimes, (std::vector<double>{travel + wall, 0.0}));
    EXPECT_EQ(emitter.toolTimesCopy, emitter.toolTimes);
    EXPECT_EQ(emitter.dryRunTime, wall);
    EXPECT_EQ(emitter.dryRunPosition.x, 20000);  // the untimed paths were not dry-run
}

TEST_F(PreheatTest, TimePathSkipsTheFirstPointExceptOnASpiral) {
    const auto timeOf = [this](const PathStyle& style, bool skipFirst, bool liftHead) {
        GcodeEmitter fresh;
        configure(fresh);
        fresh.setZ(200);
        LayerPathBuffer buffer(fresh, {100, 100}, {1000, 1000}, false);
        buffer.extraDelay = 2.0;
        PlannedPath path;
        path.style = &style;
        path.points = {IntPoint(10000, 0), IntPoint(20000, 0)};
        const double seconds = buffer.timePath(path, liftHead, 200, 1, skipFirst);
        EXPECT_EQ(fresh.dryRunTime, seconds);
        EXPECT_TRUE(fresh.dryRunEstimator.blocks.empty());
        return std::make_pair(seconds, fresh.dryRunPosition.x);
    };
    const PathStyle spiral{30, 400, "WALL-OUTER", true};
    const auto all = timeOf(wall0, false, false);
    const auto skipped = timeOf(wall0, true, false);
    EXPECT_LT(skipped.first, all.first);  // one 20 mm move instead of two 10 mm moves
    EXPECT_EQ(timeOf(spiral, true, false), timeOf(spiral, false, false));
    // The small-layer lift adds its retraction and the 20 mm side step (not the dwell).
    const auto lifted = timeOf(wall0, false, true);
    EXPECT_GT(lifted.first, all.first);
    EXPECT_EQ(lifted.second, 40000);
}

TEST_F(PreheatTest, PreheatLineIsWrittenOnceAfterThePathThatPassesItsStart) {
    const std::vector<double> starts = preheatStartsFor(200.0, 0.0);
    ASSERT_EQ(starts[0], 125.0);

    open();
    emitter.setZ(200);
    auto buffer = makeBuffer();
    buffer->extruder = 0;
    for (int i = 1; i <= 4; ++i) {
        buffer->addExtrusionMove(IntPoint(10000 * i, 0), wall0);
        buffer->forceNewPathStart();
    }
    const std::vector<PathTimeRecord> times{
        {0, 100.0, 0}, {1, 130.0, 0}, {2, 160.0, 0}, {3, 190.0, 0}};
    std::vector<int> firstUse;
    buffer->writeLayer(false, 200, 7, firstUse, times, starts, false);
    EXPECT_EQ(body(),
              ";TYPE:WALL-OUTER\r\n"
              ";EXTRUDER : 0\r\n"
              "G1 F1800 X10.000 Y0.000 Z0.200 E1.00000\r\n"
              "G1 X20.000 Y0.000 E2.00000\r\n"
              "M104 T1 S210\t;------------------------> preheat code\r\n"
              "G1 X30.000 Y0.000 E3.00000\r\n"
              "G1 X40.000 Y0.000 E4.00000\r\n");
}

TEST_F(PreheatTest, NoPreheatLineWithoutAStartOrForAnotherCartridgesRecord) {
    struct Case {
        std::vector<double> starts;
        int recordCartridge;
        bool preheatOther;
        int cartridgeCount;
        bool otherUnused = false;
    };
    const Case cases[] = {
        {{-1.0, -1.0}, 0, true, 2},         // no preheat planned
        {{125.0, -1.0}, 1, true, 2},        // the records belong to the other cartridge
        {{125.0, -1.0}, 0, false, 2},       //
        {{125.0, -1.0}, 0, true, 1},        // one cartridge: no planning at all
        {{}, 0, true, 2},                   // no starts handed in
        {{125.0, -1.0}, 0, true, 2, true},  // the print never uses the other cartridge
    };
    for (const Case& c : cases) {
        GcodeEmitter e;
        configure(e);
        e.preheatEnabled = {false, c.preheatOther};
        e.cartridgeCount = c.cartridgeCount;
        e.unusedCartridges[1] = c.otherUnused;
        QTemporaryDir caseDir;
        const QString file = caseDir.filePath(QStringLiteral("body"));
        ASSERT_TRUE(e.openOutput(file));
        LayerPathBuffer buffer(e, {100, 100}, {1000, 1000}, false);
        buffer.extruder = 0;
        buffer.addExtrusionMove(IntPoint(10000, 0), wall0);
        const std::vector<PathTimeRecord> times{{0, 200.0, c.recordCartridge}};
        std::vector<int> firstUse;
        buffer.writeLayer(false, 200, 7, firstUse, times, c.starts, false);
        ASSERT_TRUE(e.closeOutput());
        EXPECT_EQ(testsupport::readAll(file).indexOf("preheat code"), -1)
            << c.recordCartridge << " " << c.preheatOther << " " << c.cartridgeCount << " "
            << c.otherUnused;
    }
}

}  // namespace

// The lower bound of a nozzle's temperature over one stretch of moves: from a nozzle waited
// for at `from`, set to `setPoint`, through moves whose feed-rate time is `feedSeconds` and
// whose estimate is `estimate` (negative: none). Heaters at 2 C a second up, 1 down.
TEST(NozzleHeatBoundsTest, StretchOfMoves) {
    struct Case {
        const char* name;
        double from;
        double setPoint;
        double feedSeconds;
        double estimate;
        double bound;
    };
    const Case cases[] = {
        {"heats for the feed-rate time, not for the longer estimate", 180, 210, 5, 20, 190},
        {"cools for the estimate and a quarter more", 210, 180, 5, 8, 200},
        {"cools for no less than the feed-rate time and a quarter", 210, 180, 8, 4, 200},
        {"cools to its set-point when the moves have no estimate", 210, 180, 1, -1, 180},
        {"heats no further than its set-point", 180, 210, 100, 100, 210},
        {"cools no further than its set-point", 210, 180, 100, 100, 180},
        {"stays at its set-point", 210, 210, 5, 5, 210},
    };
    for (const Case& c : cases) {
        NozzleHeatBounds heat;
        heat.reset(40.0);
        heat.settle(1, c.from);
        heat.setTarget(1, c.setPoint);
        heat.passMoves(40.0 + c.feedSeconds, c.estimate);
        EXPECT_DOUBLE_EQ(heat.lowerBound(1), c.bound) << c.name;
        EXPECT_EQ(heat.atLeast(1, 210), c.bound >= 210) << c.name;
    }
}

// A nozzle nothing was waited for yet may be at room temperature, and its heater may bring it
// up from cold as slowly as any: set to its print temperature, it gains nothing however long
// the moves take, so its first use waits. A wait for it may hold the head for any time: the
// nozzles that cool meanwhile reach their set-points, those that heat gain nothing. Once
// waited for, its temperature is known. A tool change's own lines count for the nozzles that
// cool, a quarter longer than their feed-rate time.
TEST(NozzleHeatBoundsTest, WaitsAndToolChanges) {
    NozzleHeatBounds heat;
    heat.reset(0.0);
    EXPECT_EQ(heat.lowerBound(0), 20.0);
    heat.passMoves(100.0, 100.0);  // a set-point not known: nothing gained
    EXPECT_EQ(heat.lowerBound(0), 20.0);
    heat.setTarget(0, 210);
    heat.passMoves(1000.0, 1000.0);
    EXPECT_EQ(heat.lowerBound(0), 20.0);
    EXPECT_FALSE(heat.atLeast(0, 200));
    EXPECT_EQ(heat.longestWait(0, 210), std::numeric_limits<double>::infinity());

    heat.settle(1, 210);
    heat.setTarget(1, 100);
    heat.settle(2, 180);
    heat.setTarget(2, 210);
    heat.pass(0.0, heat.longestWait(0, 210));
    heat.settle(0, 210);
    EXPECT_EQ(heat.lowerBound(1), 100.0);
    EXPECT_EQ(heat.lowerBound(2), 180.0);
    EXPECT_TRUE(heat.atLeast(0, 210));
    EXPECT_EQ(heat.longestWait(0, 210), 0.0);

    heat.settle(1, 210);
    heat.setTarget(1, 180);
    heat.passToolChange(1000.8);
    EXPECT_DOUBLE_EQ(heat.lowerBound(1), 209.0);
    EXPECT_DOUBLE_EQ(heat.lowerBound(2), 181.6);

    heat.switchOff(1);
    EXPECT_TRUE(heat.switchedOff(1));
    heat.settle(1, 210);
    EXPECT_FALSE(heat.switchedOff(1));
}
