#include "engine/travel_combing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

Polygon square(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    return Polygon{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Polygon reversed(Polygon p) {
    std::reverse(p.begin(), p.end());
    return p;
}

// A 100 mm region (counter-clockwise) with the given holes (clockwise).
PolygonSet regionWithHoles(std::vector<Polygon> holes) {
    PolygonSet set{square(0, 0, 100000, 100000)};
    for (Polygon& h : holes) set.push_back(std::move(h));
    return set;
}

// Every leg of the route, from start through the points to end, stays clear of the boundary.
void expectClearRoute(TravelCombing& combing, IntPoint start, const std::vector<IntPoint>& points,
                      IntPoint end) {
    IntPoint from = start;
    for (const IntPoint& p : points) {
        EXPECT_FALSE(combing.crossesBoundary(from, p))
            << "leg " << from.X << "," << from.Y << " -> " << p.X << "," << p.Y;
        from = p;
    }
    EXPECT_FALSE(combing.crossesBoundary(from, end)) << "last leg from " << from.X << "," << from.Y;
}

// The crossing test with nothing skipped, written out plainly: the travel frame and the strict
// crossing rule over every edge of every polygon.
bool referenceCrosses(const PolygonSet& boundary, IntPoint s, IntPoint e) {
    if (s == e) return false;
    const double dx = static_cast<double>(e.X - s.X);
    const double dy = static_cast<double>(e.Y - s.Y);
    const double len = std::sqrt(dx * dx + dy * dy);
    const double c = dx / len;
    const double sn = dy / len;
    auto map = [&](IntPoint p) {
        return IntPoint(static_cast<int64_t>(c * p.X + sn * p.Y),
                        static_cast<int64_t>(-sn * p.X + c * p.Y));
    };
    const IntPoint fs = map(s);
    const IntPoint fe = map(e);
    for (const Polygon& poly : boundary) {
        for (size_t j = 0; j < poly.size(); ++j) {
            const IntPoint p0 = map(poly[j == 0 ? poly.size() - 1 : j - 1]);
            const IntPoint p1 = map(poly[j]);
            if ((p0.Y > fs.Y && p1.Y < fs.Y) || (p0.Y < fs.Y && p1.Y > fs.Y)) {
                const int64_t x = p0.X + (fs.Y - p0.Y) * (p1.X - p0.X) / (p1.Y - p0.Y);
                if (fs.X < x && x < fe.X) return true;
            }
        }
    }
    return false;
}

// The push with every edge looked at, written out plainly.
bool referencePush(const PolygonSet& boundary, IntPoint& point, int32_t distance) {
    int64_t best = 4000000;
    IntPoint candidate = point;
    for (const Polygon& poly : boundary) {
        for (size_t j = 0; j < poly.size(); ++j) {
            const IntPoint p0 = poly[j == 0 ? poly.size() - 1 : j - 1];
            const IntPoint v(poly[j].X - p0.X, poly[j].Y - p0.Y);
            const int64_t len = static_cast<int64_t>(std::sqrt(double(v.X * v.X + v.Y * v.Y)));
            if (len == 0) continue;
            int64_t t = ((point.X - p0.X) * v.X + (point.Y - p0.Y) * v.Y) / len;
            t = std::min(std::max(t, int64_t(10)), len - 10);
            const IntPoint q(p0.X + v.X * t / len, p0.Y + v.Y * t / len);
            const int64_t d2 =
                (q.X - point.X) * (q.X - point.X) + (q.Y - point.Y) * (q.Y - point.Y);
            if (d2 < best) {
                best = d2;
                const IntPoint n = scaleToLength(v, distance);
                candidate = IntPoint(q.X - n.Y, q.Y + n.X);
            }
        }
    }
    if (best >= 4000000) return false;
    point = candidate;
    return true;
}

}  // namespace

TEST(TravelCombingPlan, TravelsUpTo1500AreNotCombed) {
    // A thin hole 20 mm tall between the two ends.
    const PolygonSet boundary = regionWithHoles({reversed(square(50500, 40000, 51000, 60000))});
    TravelCombing combing(&boundary);
    const IntPoint start(50000, 50000);

    std::vector<IntPoint> points;
    EXPECT_TRUE(combing.planTravel(start, {51500, 50000}, points));
    EXPECT_TRUE(points.empty());

    ASSERT_TRUE(combing.planTravel(start, {51501, 50000}, points));
    ASSERT_FALSE(points.empty());
    expectClearRoute(combing, start, points, {51501, 50000});
    // Round the hole's lower end (the backward side on a tie of two vertices each way).
    for (const IntPoint& p : points) EXPECT_LT(p.Y, 40000);
}

TEST(TravelCombingPlan, UnobstructedTravelGetsNoPoints) {
    const PolygonSet boundary = regionWithHoles({reversed(square(40000, 40000, 60000, 60000))});
    TravelCombing combing(&boundary);
    EXPECT_FALSE(combing.crossesBoundary({10000, 10000}, {90000, 30000}));
    std::vector<IntPoint> points;
    EXPECT_TRUE(combing.planTravel({10000, 10000}, {90000, 30000}, points));
    EXPECT_TRUE(points.empty());
}

TEST(TravelCombingPlan, GoesRoundASquareHoleAndIsShortened) {
    // The hole's vertices run clockwise from its lower left corner. Both ways round it have two
    // vertices, so the walk goes backward, along the lower side; the points before and past
    // the hole on the travel line are then dropped.
    const PolygonSet boundary = regionWithHoles({reversed(square(40000, 40000, 60000, 60000))});
    TravelCombing combing(&boundary);
    std::vector<IntPoint> points;
    ASSERT_TRUE(combing.planTravel({20000, 50000}, {80000, 50000}, points));
    EXPECT_EQ(points, (std::vector<IntPoint>{{39859, 39859}, {60141, 39859}}));
    expectClearRoute(combing, {20000, 50000}, points, {80000, 50000});

    // The other way takes the side that is backward for that direction: the upper one.
    points.clear();
    ASSERT_TRUE(combing.planTravel({80000, 50000}, {20000, 50000}, points));
    EXPECT_EQ(points, (std::vector<IntPoint>{{60141, 60141}, {39859, 60141}}));
}

TEST(TravelCombingPlan, DetourTakesTheSideWithFewerVerticesNotTheShorterOne) {
    // The lower side of the hole is short but has three extra vertices; the upper side climbs
    // to a peak 35 mm high with one vertex. The walk goes over the peak.
    const Polygon hole{{40000, 45000}, {40000, 55000}, {50000, 90000}, {60000, 55000},
                       {60000, 45000}, {55000, 45000}, {50000, 45000}, {45000, 45000}};
    ASSERT_FALSE(ClipperLib::Orientation(hole));
    const PolygonSet boundary = regionWithHoles({hole});
    TravelCombing combing(&boundary);
    std::vector<IntPoint> points;
    ASSERT_TRUE(combing.planTravel({20000, 50000}, {80000, 50000}, points));
    ASSERT_FALSE(points.empty());
    EXPECT_TRUE(
        std::any_of(points.begin(), points.end(), [](const IntPoint& p) { return p.Y > 90000; }));
    for (const IntPoint& p : points) EXPECT_GT(p.Y, 45000);
    expectClearRoute(combing, {20000, 50000}, points, {80000, 50000});
}

TEST(TravelCombingPlan, TwoHolesAreWalkedInTheOrderOfTheirCrossings) {
    // The farther hole is listed first; the walk still starts with the nearer one.
    const PolygonSet boundary = regionWithHoles({reversed(square(60000, 45000, 70000, 55000)),
                                                 reversed(square(30000, 45000, 40000, 55000))});
    TravelCombing combing(&boundary);
    ASSERT_TRUE(combing.crossesBoundary({10000, 50000}, {90000, 50000}));
    combing.findCrossings();
    EXPECT_EQ(combing.minCrossings()[1], 60000);
    EXPECT_EQ(combing.maxCrossings()[1], 70000);
    EXPECT_EQ(combing.minCrossings()[2], 30000);
    EXPECT_EQ(combing.maxCrossings()[2], 40000);
    EXPECT_EQ(combing.minCrossings()[0], INT64_MAX);  // the outer contour is not crossed
    EXPECT_EQ(combing.nextCrossedPolygon(10000), 2);
    EXPECT_EQ(combing.nextCrossedPolygon(40000), 1);
    EXPECT_EQ(combing.nextCrossedPolygon(70000), -1);

    std::vector<IntPoint> points;
    ASSERT_TRUE(combing.planTravel({10000, 50000}, {90000, 50000}, points));
    EXPECT_EQ(points, (std::vector<IntPoint>{{29859, 44859}, {40141, 44859}, {70141, 44859}}));
    expectClearRoute(combing, {10000, 50000}, points, {90000, 50000});
}

TEST(TravelCombingPlan, EndsOutsideArePushedInOrGiveNoRoute) {
    const PolygonSet boundary = regionWithHoles({});
    struct Case {
        IntPoint start, end;
        bool ok;
        std::vector<IntPoint> points;
    };
    const Case cases[] = {
        // 1 mm past the top edge: moved to 100 micrometres inside it, the last point.
        {{50000, 50000}, {50000, 101000}, true, {{50000, 99900}}},
        {{50000, 50000}, {50000, 103000}, false, {}},
        // A start 1 mm outside is moved in and listed first.
        {{50000, 101000}, {50000, 50000}, true, {{50000, 99900}}},
        // Both outside: the moved start stays in the result even though the end fails.
        {{50000, 101000}, {-3000, 50000}, false, {{50000, 99900}}},
        // An end exactly on an edge counts as outside.
        {{50000, 50000}, {100000, 50000}, true, {{99900, 50000}}},
    };
    for (const Case& c : cases) {
        TravelCombing combing(&boundary);
        std::vector<IntPoint> points;
        EXPECT_EQ(combing.planTravel(c.start, c.end, points), c.ok) << c.end.X << "," << c.end.Y;
        EXPECT_EQ(points, c.points)
            << c.start.X << "," << c.start.Y << " -> " << c.end.X << "," << c.end.Y;
    }
}

TEST(TravelCombingPlan, PointsInHolesAreOutsideAndIslandsInHolesInside) {
    const PolygonSet boundary = regionWithHoles(
        {reversed(square(40000, 40000, 60000, 60000)), square(45000, 45000, 55000, 55000)});
    TravelCombing combing(&boundary);
    std::vector<IntPoint> points;
    // Both ends on the island inside the hole: nothing to do.
    EXPECT_TRUE(combing.planTravel({50000, 50000}, {50000, 52000}, points));
    EXPECT_TRUE(points.empty());
    // A start 1 mm inside the hole is moved out of it, 100 micrometres past its edge.
    EXPECT_TRUE(combing.planTravel({41000, 50000}, {30000, 50000}, points));
    EXPECT_EQ(points, (std::vector<IntPoint>{{39900, 50000}}));
}

TEST(TravelCombingCrossing, EdgeEndsOnTheLineDoNotCount) {
    // A diamond hole whose top vertex lies on the travel line.
    const Polygon diamond{{50000, 40000}, {40000, 50000}, {50000, 60000}, {60000, 50000}};
    const PolygonSet boundary = regionWithHoles({diamond});
    TravelCombing combing(&boundary);
    EXPECT_FALSE(combing.crossesBoundary({20000, 60000}, {80000, 60000}));
    EXPECT_TRUE(combing.crossesBoundary({20000, 59000}, {80000, 59000}));
    // Crossings must lie strictly between the ends.
    EXPECT_FALSE(combing.crossesBoundary({20000, 50500}, {40500, 50500}));
    EXPECT_TRUE(combing.crossesBoundary({20000, 50500}, {40501, 50500}));
    // Through the two side vertices every edge has an end on the line: nothing is crossed.
    EXPECT_FALSE(combing.crossesBoundary({20000, 50000}, {80000, 50000}));
    EXPECT_FALSE(combing.crossesBoundary({30000, 30000}, {30000, 30000}));
    std::vector<IntPoint> points;
    EXPECT_TRUE(combing.planTravel({20000, 60000}, {80000, 60000}, points));
    EXPECT_TRUE(points.empty());
}

TEST(TravelCombingCrossing, SkippingFarPolygonsNeverChangesTheAnswers) {
    // Many small polygons and segments of every direction and length, some grazing vertices:
    // the crossing test must agree with the plain scan of every edge.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int64_t> coord(0, 60000);
    std::uniform_int_distribution<int64_t> size(200, 8000);
    PolygonSet boundary{square(0, 0, 60000, 60000)};
    for (int k = 0; k < 40; ++k) {
        const int64_t x = coord(rng), y = coord(rng), w = size(rng), h = size(rng);
        Polygon p{{x, y}, {x + w, y + h / 3}, {x + w / 2, y + h}, {x - w / 4, y + h / 2}};
        boundary.push_back(k % 2 ? reversed(p) : p);
    }
    TravelCombing combing(&boundary);
    int crossings = 0;
    for (int n = 0; n < 4000; ++n) {
        IntPoint s(coord(rng), coord(rng));
        IntPoint e(coord(rng), coord(rng));
        if (n % 4 == 1) e = IntPoint(s.X + size(rng) / 8 - 500, s.Y + size(rng) / 8 - 500);
        if (n % 4 == 2) {  // end on a vertex
            const Polygon& p = boundary[1 + n % 40];
            e = p[n % p.size()];
        }
        const bool expected = referenceCrosses(boundary, s, e);
        crossings += expected;
        ASSERT_EQ(combing.crossesBoundary(s, e), expected)
            << s.X << "," << s.Y << " -> " << e.X << "," << e.Y;
    }
    EXPECT_GT(crossings, 500);

    int pushed = 0;
    for (int n = 0; n < 4000; ++n) {
        IntPoint p(coord(rng), coord(rng));
        if (n % 2) {  // near a vertex, including tiny edges' ends
            const Polygon& poly = boundary[1 + n % 40];
            const IntPoint& v = poly[n % poly.size()];
            p = IntPoint(v.X + size(rng) / 3 - 1400, v.Y + size(rng) / 3 - 1400);
        }
        IntPoint expected = p;
        const bool ok = referencePush(boundary, expected, 100);
        pushed += ok;
        IntPoint actual = p;
        ASSERT_EQ(combing.pushInside(actual, 100), ok) << p.X << "," << p.Y;
        ASSERT_EQ(actual, expected) << p.X << "," << p.Y;
    }
    EXPECT_GT(pushed, 1000);

    int inside = 0;
    for (int n = 0; n < 4000; ++n) {
        IntPoint p(coord(rng), coord(rng));
        const Polygon& poly = boundary[n % boundary.size()];
        if (n % 3 == 1) p = poly[n % poly.size()];  // on a vertex
        if (n % 3 == 2) {                           // on an edge, or on its line
            const IntPoint& a = poly[0];
            const IntPoint& b = poly[1];
            p = IntPoint(a.X + (b.X - a.X) * (n % 5) / 4, a.Y + (b.Y - a.Y) * (n % 5) / 4);
        }
        const bool expected = boundary.containsPoint(p.X, p.Y, false);
        inside += expected;
        ASSERT_EQ(combing.isInside(p), expected) << p.X << "," << p.Y;
    }
    EXPECT_GT(inside, 500);
}

TEST(TravelCombingPushInside, FootPointStaysOffTheEdgeEnds) {
    const PolygonSet boundary{square(0, 0, 10000, 10000)};
    TravelCombing combing(&boundary);
    struct Case {
        IntPoint in;
        int32_t distance;
        bool ok;
        IntPoint out;
    };
    const Case cases[] = {
        // 5 micrometres from the corner (0,0): the foot stays 10 micrometres along the edge.
        {{3, -4}, 100, true, {10, 100}},
        {{5000, -1999}, 100, true, {5000, 100}},
        {{5000, -2000}, 100, false, {5000, -2000}},  // exactly 2 mm: out of reach
        {{5000, 10500}, 250, true, {5000, 9750}},
        {{5000, 1500}, 100, true, {5000, 100}},  // points inside move too
    };
    for (const Case& c : cases) {
        IntPoint p = c.in;
        EXPECT_EQ(combing.pushInside(p, c.distance), c.ok) << c.in.X << "," << c.in.Y;
        EXPECT_EQ(p, c.out) << c.in.X << "," << c.in.Y;
    }
}

TEST(TravelCombingOffset, VerticesMoveIntoTheRegion) {
    const PolygonSet boundary{square(0, 0, 10000, 10000), reversed(square(4000, 4000, 6000, 6000))};
    TravelCombing combing(&boundary);
    EXPECT_EQ(combing.offsetBoundaryPoint(0, 0), IntPoint(141, 141));
    EXPECT_EQ(combing.offsetBoundaryPoint(0, 2), IntPoint(9859, 9859));
    // Hole (4000,6000) first: its corners move out of the hole.
    EXPECT_EQ(combing.offsetBoundaryPoint(1, 0), IntPoint(3859, 6141));
    EXPECT_EQ(combing.offsetBoundaryPoint(1, 3), IntPoint(3859, 3859));
}
