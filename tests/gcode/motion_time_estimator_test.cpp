/*
 * Tests for MotionTimeEstimator, which turns each plan() call into a block from the position
 * change, capped by limits set with setLimits(), and returns the summed seconds from calculate().
 * Most tests inspect the public block fields right after plan() and again after calculate(),
 * because calculate() rewrites entry speeds and profile distances in place. clearBlocks() and
 * reset() are checked for what they keep.
 */
#include "gcode/motion_time_estimator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The machine file's defaults: feed rates X Y Z E, minimum feed rate, acceleration, max
// accelerations X Y Z E, jerks XY Z E.
std::array<double, MotionTimeEstimator::kLimitCount> defaultLimits() {
    // Limit indices as the comment above lists them: 4 is the minimum feed rate, 9 the E
    // acceleration, 10 the XY jerk (25) and 12 the E jerk (5). The tests below override 4 and 9.
    return {600, 600, 40, 25, 0.01, 2500, 2500, 2500, 100, 10000, 25, 0.4, 5};
}

MotionTimeEstimator withDefaults() {
    MotionTimeEstimator estimator;
    estimator.setLimits(defaultLimits());
    return estimator;
}

TEST(MotionTimeEstimator, PlanToCurrentPositionAddsNothing) {
    MotionTimeEstimator estimator = withDefaults();
    estimator.plan(10, 5, 0.3, 1.5, 50);
    const auto speedsBefore = estimator.previousSpeed;
    // A plan to the present position adds no block, so previousNominalSpeed keeps the first
    // request's 50 and not this one's 80.
    estimator.plan(10, 5, 0.3, 1.5, 80);
    EXPECT_EQ(estimator.blocks.size(), 1u);
    EXPECT_EQ(estimator.previousSpeed, speedsBefore);
    EXPECT_EQ(estimator.previousNominalSpeed, 50.0);
}

TEST(MotionTimeEstimator, PureRetractionUsesExtrusionLengthAndLimits) {
    auto limits = defaultLimits();
    // Index 9 is the E acceleration. An E-only move takes it instead of the 2500 default.
    limits[9] = 1000;  // E acceleration below the default acceleration
    MotionTimeEstimator estimator;
    estimator.setLimits(limits);
    estimator.plan(0, 0, 0, 5, 45);
    ASSERT_EQ(estimator.blocks.size(), 1u);
    const MotionBlock& block = estimator.blocks[0];
    EXPECT_EQ(block.length, 5.0);
    EXPECT_EQ(block.nominalSpeed, 25.0);  // E feed rate limit
    EXPECT_EQ(block.acceleration, 1000.0);
    EXPECT_EQ(block.entrySpeed, 2.5);  // half the E jerk

    const double time = estimator.calculate();
    // Accelerating 2.5 -> 25 mm/s in single precision, as the firmware model stores it.
    EXPECT_DOUBLE_EQ(estimator.blocks[0].accelDistance, static_cast<double>(0.309375f));
    // Accel (25-2.5)/1000 = 0.0225 s over (625-6.25)/2000 = 0.309375 mm. Decel 25->0.05 takes
    // 0.02495 s over (625-0.0025)/2000 = 0.31249875 mm. The remaining 4.37812625 mm are cruised at
    // 25 mm/s.
    EXPECT_NEAR(time, 0.0225 + 4.37812625 / 25 + 0.02495, 1e-6);
}

TEST(MotionTimeEstimator, LengthIsKeptInSinglePrecision) {
    MotionTimeEstimator estimator = withDefaults();
    // With X and Y moving, the length is sqrt(1+1) = sqrt(2), and the 0.1 mm of E does not count.
    estimator.plan(1, 1, 0, 0.1, 50);
    ASSERT_EQ(estimator.blocks.size(), 1u);
    EXPECT_EQ(estimator.blocks[0].length, static_cast<double>(static_cast<float>(std::sqrt(2.0))));
    EXPECT_NE(estimator.blocks[0].length, std::sqrt(2.0));
}

TEST(MotionTimeEstimator, SlowRequestIsRaisedToMinimumFeedrate) {
    auto limits = defaultLimits();
    limits[4] = 5;
    MotionTimeEstimator estimator;
    estimator.setLimits(limits);
    // Minimum feed rate 5 (index 4) lifts the requested 1 mm/s, and previousNominalSpeed stores
    // the lifted value.
    estimator.plan(10, 0, 0, 0, 1);
    ASSERT_EQ(estimator.blocks.size(), 1u);
    EXPECT_EQ(estimator.blocks[0].nominalSpeed, 5.0);
    EXPECT_EQ(estimator.previousNominalSpeed, 5.0);
}

TEST(MotionTimeEstimator, SingleBlockStartsAtSafeSpeedAndEndsAtMinimumPlannerSpeed) {
    MotionTimeEstimator estimator = withDefaults();
    estimator.plan(10, 0, 0, 0, 50);
    const double time = estimator.calculate();
    const MotionBlock& block = estimator.blocks[0];
    // 12.5 is half the XY jerk of 25, the safe speed used when no previous block exists.
    EXPECT_EQ(block.maxEntrySpeed, 12.5);
    EXPECT_DOUBLE_EQ(block.entryRate, 12.5);
    EXPECT_DOUBLE_EQ(block.exitRate, 0.05);
    EXPECT_TRUE(block.fullSpeedReachable);
    EXPECT_FALSE(block.needsTrapezoid);
    // 12.5 -> 50 over 0.46875 mm, cruise, 50 -> 0.05 over 0.4999995 mm.
    EXPECT_NEAR(time, 0.015 + (10 - 0.46875 - 0.4999995) / 50 + 0.01998, 1e-6);
}

TEST(MotionTimeEstimator, CollinearMovesJoinAtFullSpeed) {
    MotionTimeEstimator estimator = withDefaults();
    estimator.plan(10, 0, 0, 0, 50);
    estimator.plan(20, 0, 0, 0, 50);
    // A straight continuation changes no axis speed, so the junction is not capped below the
    // nominal 50.
    EXPECT_EQ(estimator.blocks[1].maxEntrySpeed, 50.0);
    EXPECT_NEAR(estimator.calculate(), 0.41560501, 1e-6);
    EXPECT_DOUBLE_EQ(estimator.blocks[0].exitRate, 50.0);
}

TEST(MotionTimeEstimator, CornerJunctionIsLimitedByJerk) {
    MotionTimeEstimator estimator = withDefaults();
    estimator.plan(10, 0, 0, 0, 50);
    estimator.plan(10, 10, 0, 0, 50);
    // Speed change sqrt(50² + 50²) against a jerk of 25.
    EXPECT_NEAR(estimator.blocks[1].maxEntrySpeed, 50 * 25 / std::sqrt(5000.0), 1e-12);
}

TEST(MotionTimeEstimator, FirstBlockAfterClearUsesSafeSpeed) {
    MotionTimeEstimator estimator = withDefaults();
    estimator.plan(10, 0, 0, 0, 50);
    estimator.clearBlocks();
    estimator.plan(20, 0, 0, 0, 50);
    ASSERT_EQ(estimator.blocks.size(), 1u);
    EXPECT_EQ(estimator.blocks[0].maxEntrySpeed, 12.5);
    // clearBlocks drops the blocks but keeps the position, so the new block's delta is 20 - 10 =
    // 10.
    EXPECT_EQ(estimator.blocks[0].delta[0], 10.0);  // the position carried over
}

TEST(MotionTimeEstimator, BackwardPassRaisesShortMiddleBlock) {
    // The 1 mm block alone could only be entered at sqrt(2 * 2500 * 1) ~ 70.7 mm/s, but the
    // block after it goes on at 100 mm/s, so it is entered at full speed.
    MotionTimeEstimator estimator = withDefaults();
    estimator.plan(10, 0, 0, 0, 100);
    estimator.plan(11, 0, 0, 0, 100);
    estimator.plan(21, 0, 0, 0, 100);
    EXPECT_FALSE(estimator.blocks[1].fullSpeedReachable);
    EXPECT_NEAR(estimator.blocks[1].entrySpeed, 70.7107, 1e-4);
    // calculate() rewrites entrySpeed in place, which is why it reads 70.7 before this call and
    // 100 after it.
    EXPECT_NEAR(estimator.calculate(), 0.245292505, 1e-6);
    EXPECT_EQ(estimator.blocks[1].entrySpeed, 100.0);
}

TEST(MotionTimeEstimator, ShortMoveGetsTriangularProfile) {
    MotionTimeEstimator estimator = withDefaults();
    estimator.plan(1, 0, 0, 0, 600);
    const double time = estimator.calculate();
    const MotionBlock& block = estimator.blocks[0];
    EXPECT_FALSE(block.fullSpeedReachable);
    // The triangle's accel distance is (2aL - v0² + v1²)/(4a) with a = 2500, L = 1, v0 = 12.5 and
    // v1 = 0.05, giving (5000 - 156.25 + 0.0025)/10000.
    EXPECT_DOUBLE_EQ(block.accelDistance, (5000 - 156.25 + 0.0025) / 10000);
    EXPECT_EQ(block.cruiseEndDistance, block.accelDistance);
    EXPECT_NEAR(time, 0.03560020187049789, 1e-9);
}

TEST(MotionTimeEstimator, EmptyListTakesNoTimeAndResetKeepsLimits) {
    MotionTimeEstimator estimator = withDefaults();
    EXPECT_EQ(estimator.calculate(), 0.0);
    estimator.plan(10, 10, 1, 2, 50);
    // reset empties blocks, position and previous speeds but keeps the limits from setLimits, as
    // the checks on maxFeedrate and maxEJerk show.
    estimator.reset();
    EXPECT_TRUE(estimator.blocks.empty());
    EXPECT_EQ(estimator.position, (std::array<double, 4>{}));
    EXPECT_EQ(estimator.previousNominalSpeed, 0.0);
    EXPECT_EQ(estimator.maxFeedrate[0], 600.0);
    EXPECT_EQ(estimator.maxEJerk, 5.0);
}

}  // namespace
