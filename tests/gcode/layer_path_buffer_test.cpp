/*
 * Checks how LayerPathBuffer plans one layer: when travels retract, with or without a comb
 * boundary; how polygons and lines become a travel plus extrusion paths; how paths are shared
 * until marked done; moving back inside the boundary; and slowing a layer to its minimal time.
 * Each test builds a buffer over the fixture's emitter, with travels at 100 mm/s and a 1 mm
 * minimal retraction distance, adds moves, and inspects the planned paths, their retract flags and
 * the speed factors directly. No G-code is written.
 */
#include "gcode/layer_path_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/gcode/layer_buffer_fixture.h"

namespace {

Polygon square(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, bool ccw) {
    // When ccw is set, the corners run counter-clockwise with y pointing up. The reversed order is
    // used for a hole.
    Polygon p{IntPoint(x0, y0), IntPoint(x1, y0), IntPoint(x1, y1), IntPoint(x0, y1)};
    if (!ccw) std::reverse(p.begin(), p.end());
    return p;
}

// A 20 mm square region with a 4 mm square hole in its middle.
PolygonSet squareWithHole() {
    return PolygonSet{square(0, 0, 20000, 20000, true), square(8000, 8000, 12000, 12000, false)};
}

using PlanningTest = LayerBufferTest;

TEST_F(PlanningTest, TravelRetractsOnlyWhenLongerThanTheMinimalDistance) {
    struct Case {
        bool retractWithoutCombing;
        IntPoint target;
        bool retract;
    };
    // A travel must exceed 1000 µm to retract. (600, 800) is exactly 1000 µm long, and (600, 801)
    // is about 1000.48 µm.
    const Case cases[] = {
        {true, IntPoint(1000, 0), false},   // exactly the minimal distance
        {true, IntPoint(1001, 0), true},    // one micrometre beyond
        {true, IntPoint(600, 800), false},  // 1000 µm on a diagonal
        {true, IntPoint(600, 801), true},
        {false, IntPoint(500000, 0), false},  // no boundary, no flag: never
    };
    for (const Case& c : cases) {
        auto buffer = makeBuffer();
        buffer->retractWithoutCombing = c.retractWithoutCombing;
        buffer->addTravel(c.target);
        ASSERT_EQ(buffer->paths.size(), 1u);
        EXPECT_EQ(buffer->paths[0].retract, c.retract) << c.target.X << "," << c.target.Y;
        // Without combing, a travel is a single point at the target.
        EXPECT_EQ(buffer->paths[0].points, std::vector<IntPoint>{c.target});
        EXPECT_EQ(buffer->currentPosition, c.target);
    }
}

TEST_F(PlanningTest, ForcedRetractionAppliesOnceAndSkipsCombing) {
    const PolygonSet boundary = squareWithHole();
    auto buffer = makeBuffer();
    buffer->setCombBoundary(&boundary);
    buffer->addTravel(IntPoint(2000, 10000));
    buffer->forceNewPathStart();

    // forceRetraction skips combing: the travel crosses the hole as one straight point and
    // retracts, and the flag is cleared after one use.
    buffer->forceRetraction = true;
    buffer->addTravel(IntPoint(18000, 10000));  // straight across the hole
    EXPECT_TRUE(buffer->paths[1].retract);
    EXPECT_EQ(buffer->paths[1].points, std::vector<IntPoint>{IntPoint(18000, 10000)});
    EXPECT_FALSE(buffer->forceRetraction);

    buffer->forceNewPathStart();
    buffer->forceRetraction = true;
    // The flag is cleared here too, although this 1 mm travel is not beyond the minimal distance
    // and so does not retract.
    buffer->addTravel(IntPoint(18000, 11000));  // 1 mm: not beyond the minimal distance
    EXPECT_FALSE(buffer->paths[2].retract);
    EXPECT_FALSE(buffer->forceRetraction);
}

TEST_F(PlanningTest, CombedTravelGoesAroundTheHoleWithoutRetracting) {
    const PolygonSet boundary = squareWithHole();
    for (const bool alwaysRetract : {false, true}) {
        auto buffer = makeBuffer();
        buffer->setCombBoundary(&boundary);
        buffer->addTravel(IntPoint(2000, 10000));
        buffer->forceNewPathStart();
        buffer->alwaysRetract = alwaysRetract;
        // The combed route around the hole needs no retraction; alwaysRetract adds one anyway.
        buffer->addTravel(IntPoint(18000, 10000));

        const PlannedPath& travel = buffer->paths[1];
        EXPECT_EQ(travel.retract, alwaysRetract);
        ASSERT_GT(travel.points.size(), 1u);
        EXPECT_EQ(travel.points.back(), IntPoint(18000, 10000));
        IntPoint from(2000, 10000);
        // Every segment, from the start up to the final target, must stay inside the boundary.
        for (const IntPoint& to : travel.points) {
            EXPECT_FALSE(buffer->combing->crossesBoundary(from, to))
                << from.X << "," << from.Y << " -> " << to.X << "," << to.Y;
            from = to;
        }
    }
}

TEST_F(PlanningTest, TravelThatCannotBeCombedRetractsUnlessShort) {
    const PolygonSet boundary{square(0, 0, 20000, 20000, true)};
    struct Case {
        bool alwaysRetract;
        int minimalDistance;
        bool retract;
    };
    // The target is 3 mm outside the square, so no combed route exists and the travel is 13 mm
    // straight. It retracts with a 1 mm minimal distance, not with 50 mm, and always when
    // alwaysRetract is set.
    const Case cases[] = {{false, 1000, true}, {false, 50000, false}, {true, 50000, true}};
    for (const Case& c : cases) {
        auto buffer = makeBuffer();
        buffer->retractionMinimalDistance[0] = c.minimalDistance;
        buffer->extruder = 0;
        buffer->setCombBoundary(&boundary);
        buffer->addTravel(IntPoint(10000, 10000));
        buffer->forceNewPathStart();
        buffer->alwaysRetract = c.alwaysRetract;
        buffer->addTravel(IntPoint(10000, 23000));  // 3 mm outside: no route
        EXPECT_EQ(buffer->paths[1].retract, c.retract) << c.minimalDistance;
        EXPECT_EQ(buffer->paths[1].points, std::vector<IntPoint>{IntPoint(10000, 23000)});
    }
}

TEST_F(PlanningTest, PolygonsAndLinesBecomeATravelAndExtrusionMoves) {
    auto buffer = makeBuffer();
    buffer->extruder = 1;
    const Polygon line{IntPoint(1000, 0), IntPoint(5000, 0)};
    // The second argument picks the starting corner. The line is entered at (5000, 0) and drawn as
    // one segment to (1000, 0), with no closing segment back.
    buffer->addPolygon(line, 1, wall1);
    const Polygon triangle{IntPoint(0, 0), IntPoint(4000, 0), IntPoint(0, 3000)};
    // Starting at index 1, the triangle gets a travel to (4000, 0) and is drawn around and back to
    // its start.
    buffer->addPolygon(triangle, 1, fill0);

    ASSERT_EQ(buffer->paths.size(), 4u);
    // A travel uses the travel style of the buffer's extruder, here travelStyles[1].
    EXPECT_EQ(buffer->paths[0].style, &buffer->travelStyles[1]);
    EXPECT_EQ(buffer->paths[0].points, std::vector<IntPoint>{IntPoint(5000, 0)});
    EXPECT_EQ(buffer->paths[1].style, &wall1);
    EXPECT_EQ(buffer->paths[1].points, std::vector<IntPoint>{IntPoint(1000, 0)});
    EXPECT_EQ(buffer->paths[2].points, std::vector<IntPoint>{IntPoint(4000, 0)});
    EXPECT_EQ(buffer->paths[3].style, &fill0);
    EXPECT_EQ(buffer->paths[3].points,
              (std::vector<IntPoint>{IntPoint(0, 3000), IntPoint(0, 0), IntPoint(4000, 0)}));
    for (const PlannedPath& p : buffer->paths) EXPECT_EQ(p.extruder, 1);
    EXPECT_EQ(buffer->currentPosition, IntPoint(4000, 0));
}

TEST_F(PlanningTest, PolygonsInOrderStartAtTheChosenSeam) {
    auto buffer = makeBuffer();
    buffer->extruder = 0;
    buffer->addTravel(IntPoint(2500, -1000));
    const PolygonSet set{Polygon{IntPoint(0, 0), IntPoint(5000, 0), IntPoint(10000, 0),
                                 IntPoint(10000, 10000), IntPoint(0, 10000)}};
    buffer->addPolygonsInOrder(set, wall0);

    ASSERT_EQ(buffer->paths.size(), 2u);
    // The travel to the seam joins the travel already planned.
    EXPECT_EQ(buffer->paths[0].points,
              (std::vector<IntPoint>{IntPoint(2500, -1000), IntPoint(5000, 0)}));
    EXPECT_EQ(buffer->paths[1].points,
              (std::vector<IntPoint>{IntPoint(10000, 0), IntPoint(10000, 10000), IntPoint(0, 10000),
                                     IntPoint(0, 0), IntPoint(5000, 0)}));
}

TEST_F(PlanningTest, ExtrusionMovesShareAPathUntilItIsDone) {
    auto buffer = makeBuffer();
    buffer->addExtrusionMove(IntPoint(1000, 0), wall0);
    buffer->addExtrusionMove(IntPoint(2000, 0), wall0);
    // A move with the same style appends to the open path. forceNewPathStart marks paths[0] done,
    // so the next move opens a new path, and a change of style opens another.
    buffer->forceNewPathStart();
    buffer->addExtrusionMove(IntPoint(3000, 0), wall0);
    buffer->addExtrusionMove(IntPoint(4000, 0), fill0);
    ASSERT_EQ(buffer->paths.size(), 3u);
    EXPECT_EQ(buffer->paths[0].points.size(), 2u);
    EXPECT_TRUE(buffer->paths[0].done);
    EXPECT_EQ(buffer->paths[1].points, std::vector<IntPoint>{IntPoint(3000, 0)});
    EXPECT_EQ(buffer->paths[2].style, &fill0);
}

TEST_F(PlanningTest, MoveInsideBoundaryBringsAnOutsidePositionBack) {
    const PolygonSet boundary{square(0, 0, 10000, 10000, true)};
    struct Case {
        IntPoint position;
        bool moved;
        IntPoint expected;
    };
    // At a distance of 800, a point 0.5 mm out or on the edge moves to 9200, 0.8 mm inside. A
    // point 3 mm out is beyond reach and stays. A point that is moved ends the travel path as
    // done.
    const Case cases[] = {
        {IntPoint(10500, 5000), true, IntPoint(9200, 5000)},    // 0.5 mm outside
        {IntPoint(10000, 5000), true, IntPoint(9200, 5000)},    // on the edge counts as outside
        {IntPoint(5000, 5000), false, IntPoint(5000, 5000)},    // inside already
        {IntPoint(13000, 5000), false, IntPoint(13000, 5000)},  // 3 mm outside: out of reach
    };
    for (const Case& c : cases) {
        auto buffer = makeBuffer();
        buffer->setCombBoundary(&boundary);
        buffer->addTravel(c.position);
        buffer->moveInsideBoundary(800);
        EXPECT_EQ(buffer->currentPosition, c.expected) << c.position.X;
        EXPECT_EQ(buffer->paths.back().points.back(), c.expected);
        EXPECT_EQ(buffer->paths.back().done, c.moved);
    }

    // Without a boundary, nothing moves and the path stays open.
    auto uncombed = makeBuffer();
    uncombed->addTravel(IntPoint(10500, 5000));
    uncombed->moveInsideBoundary(800);
    EXPECT_EQ(uncombed->currentPosition, IntPoint(10500, 5000));
    EXPECT_FALSE(uncombed->paths.back().done);
}

// 60 mm of extrusion at 30 mm/s (2 s) and 100 mm of travel at 100 mm/s (1 s) from the origin.
class MinimalLayerTimeTest : public LayerBufferTest {
protected:
    std::unique_ptr<LayerPathBuffer> twoSecondsOfExtrusion(bool withTravel) {
        auto buffer = makeBuffer();
        buffer->extruder = 0;
        // 60 mm at wall0's 30 mm/s is 2 s. The optional 100 mm travel at 100 mm/s adds 1 s.
        buffer->addExtrusionMove(IntPoint(60000, 0), wall0);
        if (withTravel) buffer->addTravel(IntPoint(60000, 100000));
        return buffer;
    }
};

TEST_F(MinimalLayerTimeTest, SlowsExtrusionDownAndDelaysWhatIsLeft) {
    struct Case {
        double minimalTime;
        int minimalSpeed;
        int factor;
        double delay;
    };
    // For 10 s with a 1 s travel, extrusion must take 9 s, so the factor is 2 / 9, or 22 %. With a
    // minimal speed of 10 mm/s, the factor cannot drop below 10 / 30, or 33 %: 6 s of extrusion
    // plus 1 s of travel make 7 s, leaving 3 s of delay. Minimal times of 3.0 and 2.5 s are
    // already met by the 3 s total.
    const Case cases[] = {
        {10.0, 0, 22, 0.0},   // 2 / 9 of the speed fills the 9 s left after the travel
        {10.0, 10, 33, 3.0},  // 30 mm/s may only drop to 10: 6 s of extrusion, 3 s delay
        {3.0, 0, 100, 0.0},   // already long enough
        {2.5, 0, 100, 0.0},
    };
    for (const Case& c : cases) {
        auto buffer = twoSecondsOfExtrusion(true);
        // Both arguments are per-cartridge arrays of minimal time and minimal speed; the buffer's
        // extruder picks the entry.
        buffer->forceMinimalLayerTime({c.minimalTime, 0.0}, {c.minimalSpeed, 0});
        EXPECT_EQ(buffer->extrusionSpeedFactor, c.factor) << c.minimalTime << " " << c.minimalSpeed;
        EXPECT_NEAR(buffer->extraDelay, c.delay, 1e-9) << c.minimalTime << " " << c.minimalSpeed;
        // Travel speed is never scaled.
        EXPECT_EQ(buffer->travelSpeedFactor, 100);
    }
}

TEST_F(MinimalLayerTimeTest, UsesTheCurrentCartridgesMinimalTime) {
    auto buffer = twoSecondsOfExtrusion(true);
    buffer->extruder = 1;
    // Extruder 1 uses 10 s and 10 mm/s, not 100 s, which gives the same 33 % and 3 s as above.
    buffer->forceMinimalLayerTime({100.0, 10.0}, {0, 10});
    EXPECT_EQ(buffer->extrusionSpeedFactor, 33);
    EXPECT_NEAR(buffer->extraDelay, 3.0, 1e-9);
}

TEST_F(MinimalLayerTimeTest, LayerWithoutExtrusionIsNeverSlowed) {
    auto buffer = makeBuffer();
    buffer->addTravel(IntPoint(500000, 0));
    buffer->forceMinimalLayerTime({100.0, 100.0}, {5, 5});
    EXPECT_EQ(buffer->extrusionSpeedFactor, 100);
    EXPECT_EQ(buffer->extraDelay, 0.0);
}

TEST_F(MinimalLayerTimeTest, SpeedFactorNeverRisesAndDelayBelowATenthIsDropped) {
    auto buffer = twoSecondsOfExtrusion(false);
    buffer->extrusionSpeedFactor = 10;
    // Starting from 10 %, a request for 20 % keeps the lower factor. The delay, 10 s minus 2 s /
    // 0.1 = 20 s, is negative and becomes 0.
    buffer->forceMinimalLayerTime({10.0, 10.0}, {0, 0});  // would ask for 20 %
    EXPECT_EQ(buffer->extrusionSpeedFactor, 10);
    EXPECT_EQ(buffer->extraDelay, 0.0);  // 10 - 2 / 0.1 is negative

    auto slight = twoSecondsOfExtrusion(false);
    // The 30 mm/s minimum keeps the factor at 100 %. The 0.05 s left over is under a tenth of a
    // second, so it is dropped.
    slight->forceMinimalLayerTime({2.05, 2.05}, {30, 30});  // full speed kept: 0.05 s left over
    EXPECT_EQ(slight->extrusionSpeedFactor, 100);
    EXPECT_EQ(slight->extraDelay, 0.0);
}

}  // namespace
