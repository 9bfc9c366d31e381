/*
 * Tests the integer polygon types: point containment with a border flag, vector helpers, the
 * thinning done by simplify, splitting into islands, boolean operations and their fill rules,
 * offsets, measures and rotation. Where winding could matter, a case is run on the reversed
 * outline too. The last test runs a plain erase-as-you-go copy of the thinning rule against
 * simplify on pseudo-random outlines and expects identical results.
 */
#include "base/polygon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Corners run counterclockwise in a y-up frame from (x0, y0), so ClipperLib::Area is positive;
// reversed() gives the opposite winding used for holes.
Polygon square(int64_t x0, int64_t y0, int64_t size) {
    return Polygon{{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}};
}

Polygon reversed(Polygon p) {
    std::reverse(p.begin(), p.end());
    return p;
}

// Sums signed areas, so a reversed hole subtracts from its outer outline; callers take fabs where
// the sign of a result is not fixed.
double areaOf(const PolygonSet& set) {
    double a = 0;
    for (const Polygon& p : set) a += ClipperLib::Area(p);
    return a;
}

}  // namespace

TEST(PolygonContains, BorderPointsGiveBorderResult) {
    const Polygon sq = square(0, 0, 1000);
    struct Case {
        int64_t x, y;
        bool inside;  // expected when not on the border
        bool onBorder;
    };
    const Case cases[] = {
        {500, 500, true, false},  {1500, 500, false, false}, {-1, 500, false, false},
        {0, 500, false, true},    {1000, 500, false, true},  {500, 0, false, true},
        {500, 1000, false, true}, {0, 0, false, true},       {1000, 1000, false, true},
        {1000, 0, false, true},   {0, 1000, false, true},    {500, 1001, false, false},
    };
    for (const Case& c : cases) {
        for (bool border : {true, false}) {
            // A border point follows the flag; any other point follows its inside value, whatever
            // the flag.
            const bool expected = c.onBorder ? border : c.inside;
            EXPECT_EQ(sq.containsPoint(c.x, c.y, border), expected)
                << c.x << "," << c.y << " border " << border;
            // The same answers must come back for the clockwise outline.
            EXPECT_EQ(reversed(sq).containsPoint(c.x, c.y, border), expected)
                << "clockwise " << c.x << "," << c.y;
        }
    }
}

TEST(PolygonContains, HolesAndIslandsInHoles) {
    PolygonSet set;
    set.push_back(square(0, 0, 10000));
    set.push_back(reversed(square(2000, 2000, 6000)));  // hole
    set.push_back(square(4000, 4000, 2000));            // island inside the hole
    EXPECT_TRUE(set.containsPoint(1000, 1000, false));
    // (3000, 3000) lies strictly inside the hole, so the border flag does not help.
    EXPECT_FALSE(set.containsPoint(3000, 3000, true));
    EXPECT_TRUE(set.containsPoint(5000, 5000, false));
    // (2000, 5000) lies on the hole's left edge: inside only when border points count.
    EXPECT_TRUE(set.containsPoint(2000, 5000, true));
    EXPECT_FALSE(set.containsPoint(2000, 5000, false));
    // Empty sets and empty polygons contain nothing, even with the border flag set.
    EXPECT_FALSE(PolygonSet().containsPoint(0, 0, true));
    EXPECT_FALSE(Polygon().containsPoint(0, 0, true));
}

TEST(PolygonContains, SinglePointPolygon) {
    // The only point of a one-point polygon is a border point, so the flag alone decides.
    const Polygon point{{5, 5}};
    EXPECT_TRUE(point.containsPoint(5, 5, true));
    EXPECT_FALSE(point.containsPoint(5, 5, false));
    EXPECT_FALSE(point.containsPoint(6, 5, true));
    EXPECT_FALSE(point.containsPoint(4, 5, true));
    EXPECT_FALSE(point.containsPoint(5, 4, true));
}

TEST(VectorHelpers, ScaleToLengthAndShorterThan) {
    // A zero vector has no direction; it comes back pointing along +X.
    EXPECT_EQ(scaleToLength({0, 0}, 7), IntPoint(7, 0));
    // (3, 4) has length 5; scaled to 10 it becomes (6, 8).
    EXPECT_EQ(scaleToLength({3, 4}, 10), IntPoint(6, 8));
    EXPECT_EQ(scaleToLength({-3, -4}, 10), IntPoint(-6, -8));
    // Exactly equal lengths count as shorter: (3, 4) against 5 and (100000, 0) against 100000 are
    // both true.
    EXPECT_TRUE(isShorterThan({3, 4}, 5));
    EXPECT_FALSE(isShorterThan({3, 4}, 4));
    EXPECT_TRUE(isShorterThan({100000, 0}, 100000));
    EXPECT_FALSE(isShorterThan({100001, 0}, 100000));
    EXPECT_FALSE(isShorterThan({0, -100001}, 100000));
    // (8, 8) has length about 11.31, so it fails even though each coordinate is under 11.
    EXPECT_FALSE(isShorterThan({8, 8}, 11));  // inside the box, outside the circle
}

TEST(Simplify, TenAndElevenMicrometres) {
    // Points lie far from the last point, so only the 10 µm rule decides for the second one.
    PolygonSet set;
    // (10, 0) is exactly 10 from the kept (0, 0), which counts as too close, so it is dropped.
    set.push_back(Polygon{{0, 0}, {10, 0}, {5000, 3000}, {0, 5000}});
    set.simplify();
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0], (Polygon{{0, 0}, {5000, 3000}, {0, 5000}}));

    PolygonSet corner;
    // (0, 11) is within 500 of (0, 0), but the next point does not lie on a straight continuation
    // of that step, so it stays.
    corner.push_back(Polygon{{0, 0}, {0, 11}, {5000, 3000}, {3000, 5000}});
    corner.simplify();
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_EQ(corner[0].size(), 4u) << "a corner 11 µm away stays";
}

TEST(Simplify, StraightRunWithin500Micrometres) {
    for (bool vertical : {false, true}) {
        // Swapping the coordinates runs the same cases along the Y axis.
        auto pt = [vertical](int64_t a, int64_t b) {
            return vertical ? IntPoint(b, a) : IntPoint(a, b);
        };
        PolygonSet near;
        // (500, 0) is exactly 500 from the kept (0, 0) and lies on the straight line to (1000, 0),
        // so the straight-run rule drops it.
        near.push_back(Polygon{pt(0, 0), pt(500, 0), pt(1000, 0), pt(1000, 5000), pt(0, 5000)});
        near.simplify();
        ASSERT_EQ(near.size(), 1u);
        EXPECT_EQ(near[0].size(), 4u) << "middle point 500 µm from the last kept goes";
        EXPECT_EQ(std::count(near[0].begin(), near[0].end(), pt(500, 0)), 0);

        PolygonSet far;
        // At 501 the point is beyond 500, so the straight-run test is never reached.
        far.push_back(Polygon{pt(0, 0), pt(501, 0), pt(1002, 0), pt(1002, 5000), pt(0, 5000)});
        far.simplify();
        ASSERT_EQ(far.size(), 1u);
        EXPECT_EQ(far[0].size(), 5u) << "middle point 501 µm away stays";
    }
}

TEST(Simplify, TinyTriangleDisappears) {
    PolygonSet set;
    // Each point of this triangle is within 10 of the last kept point, so all are dropped; an
    // outline left with fewer than three points leaves the set.
    set.push_back(Polygon{{0, 0}, {5, 0}, {0, 5}});
    set.push_back(square(0, 0, 5000));
    set.simplify();
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0], square(0, 0, 5000));
}

TEST(Islands, SeparateSquaresAndHoles) {
    PolygonSet two;
    two.push_back(square(0, 0, 1000));
    two.push_back(square(5000, 0, 1000));
    // Two disjoint squares give two islands.
    EXPECT_EQ(two.splitIntoIslands(true).size(), 2u);

    PolygonSet holed;
    holed.push_back(square(0, 0, 10000));
    holed.push_back(reversed(square(2000, 2000, 6000)));
    // The reversed inner square is a hole of the outer one, so both form one island of two
    // polygons.
    const auto islands = holed.splitIntoIslands(false);
    ASSERT_EQ(islands.size(), 1u);
    EXPECT_EQ(islands[0].size(), 2u);
}

TEST(Islands, IslandInsideAHoleComesFirst) {
    PolygonSet set;
    set.push_back(square(0, 0, 10000));
    set.push_back(square(2000, 2000, 6000));  // even-odd: a hole
    set.push_back(square(4000, 4000, 2000));  // even-odd: an island in the hole
    const auto islands = set.splitIntoIslands(false);
    ASSERT_EQ(islands.size(), 2u);
    // The 2000-sided inner square forms an island alone: 4e6. The outer square with its 6000-sided
    // hole is the other island: 1e8 - 3.6e7.
    EXPECT_EQ(islands[0].size(), 1u);
    EXPECT_NEAR(std::fabs(areaOf(islands[0])), 4e6, 1);
    EXPECT_EQ(islands[1].size(), 2u);
    EXPECT_NEAR(std::fabs(areaOf(islands[1])), 1e8 - 3.6e7, 1);
}

TEST(BooleanOps, FillRulesAndResults) {
    PolygonSet a{square(0, 0, 2000)};
    PolygonSet b{square(1000, 0, 2000)};
    // a spans x 0..2000 and b spans x 1000..3000, both with height 2000. Overlap is 1000 × 2000 =
    // 2e6, a minus b is also 2e6, and the union is 3000 × 2000 = 6e6.
    EXPECT_NEAR(areaOf(a.intersection(b)), 2e6, 1);
    EXPECT_NEAR(areaOf(a.difference(b)), 2e6, 1);
    EXPECT_NEAR(areaOf(a.unionWith(b)), 6e6, 1);
    // Union is non-zero: two overlapping same-direction squares in one set stay filled.
    PolygonSet overlapped{square(0, 0, 2000), square(1000, 0, 2000)};
    // The overlap has winding 2, which non-zero still fills; even-odd would leave it empty and
    // give 4e6.
    EXPECT_NEAR(areaOf(overlapped.unionWith(PolygonSet())), 6e6, 1);
    // Intersection is even-odd: the overlap of a set with itself cancels there.
    PolygonSet whole{square(0, 0, 3000)};
    // Under even-odd only the two 1000-wide ends of overlapped are filled, 2 × 2e6, and all of
    // that lies inside whole.
    EXPECT_NEAR(areaOf(overlapped.intersection(whole)), 4e6, 1);
}

TEST(Offset, MiterAndOpenLines) {
    PolygonSet sq{square(0, 0, 10000)};
    // Growing each side by 1000 gives a 12000 square; shrinking gives an 8000 square.
    EXPECT_NEAR(areaOf(sq.offset(1000, ClipperLib::jtMiter)), 12000.0 * 12000.0, 1);
    EXPECT_NEAR(areaOf(sq.offset(-1000, ClipperLib::jtMiter)), 8000.0 * 8000.0, 1);
    // Shrinking by 6000 exceeds half of the 10000 side, so nothing remains.
    EXPECT_TRUE(sq.offset(-6000, ClipperLib::jtMiter).empty());
    // Miter limit 1.2: a sharp corner is squared off instead of reaching far out.
    PolygonSet sharp{Polygon{{0, 0}, {10000, 0}, {0, 1000}}};
    // The sharp tip at (10000, 0) may reach at most 1.2 × 500 further, plus 2 units of slack.
    const IntBoundingBox box = sharp.offset(500, ClipperLib::jtMiter).boundingBox();
    EXPECT_LT(box.max.X, 10000 + 500 * 1.2 + 2);
    // Round joins keep to the 10 µm arc tolerance.
    const double round = areaOf(sq.offset(1000, ClipperLib::jtRound));
    // The exact value is 1e8 + 4 × 10000 × 1000 + π × 1000²; the arcs made of chords fall short of
    // it.
    EXPECT_NEAR(round, 143102600.0,
                200.0);  // inscribed arcs: 10 µm tolerance, not the true 143141593

    PolygonSet line{Polygon{{0, 0}, {10000, 0}}};
    // Each end is squared off 200 past its endpoint, so the band measures 10400 × 400.
    const PolygonSet band = line.offsetOpenLines(200, ClipperLib::jtMiter);
    const IntBoundingBox b = band.boundingBox();
    EXPECT_EQ(b.min, IntPoint(-200, -200));
    EXPECT_EQ(b.max, IntPoint(10200, 200));
    EXPECT_NEAR(areaOf(band), 10400.0 * 400.0, 1);
}

TEST(Measures, BoundsLengthsCentroidAndEmptyValues) {
    const PolygonSet empty;
    const IntBoundingBox box = empty.boundingBox();
    // An empty bounding box is inverted: min starts at INT64_MAX and max at INT64_MIN.
    EXPECT_EQ(box.min, IntPoint(INT64_MAX, INT64_MAX));
    EXPECT_EQ(box.max, IntPoint(INT64_MIN, INT64_MIN));
    EXPECT_EQ(empty.minXY(), IntPoint(INT64_MAX, INT64_MAX));
    EXPECT_EQ(empty.minXYAsDouble().first, static_cast<double>(INT64_MAX));
    EXPECT_EQ(empty.maxXY().second, static_cast<double>(INT64_MIN));

    PolygonSet set{square(-5, 10, 100), Polygon{{0, 0}, {3, 4}}};
    EXPECT_EQ(set.boundingBox().min, IntPoint(-5, 0));
    EXPECT_EQ(set.boundingBox().max, IntPoint(95, 110));
    EXPECT_EQ(set.minXY(), IntPoint(-5, 0));
    EXPECT_EQ(set.maxXY(), std::make_pair(95.0, 110.0));
    // The two-point polygon is closed, so its 5-long edge counts twice: 400 + 10.
    EXPECT_EQ(set.totalLength(), 400 + 10);
    EXPECT_EQ(Polygon().length(), 0);
    // Each edge is truncated on its own: 3 edges of length sqrt(2) give 3, not 4.
    EXPECT_EQ((Polygon{{0, 0}, {1, 1}, {2, 0}}).length(), 1 + 1 + 2);

    EXPECT_EQ(square(0, 0, 1000).centroid(), IntPoint(500, 500));
    // The centroid does not depend on winding: the square from (100, 200) with side 1000 has
    // centroid (600, 700).
    EXPECT_EQ(reversed(square(100, 200, 1000)).centroid(), IntPoint(600, 700));
}

TEST(Rotation, ApplyUnapplyAndDirection) {
    const RotationMatrix2D quarter = RotationMatrix2D::fromAngle(90);
    // A 90-degree rotation takes +X to +Y.
    EXPECT_EQ(quarter.apply({1000, 0}), IntPoint(0, 1000));
    // fromDirection turns the given direction onto +X, so (1000, 2000) becomes (2000, -1000);
    // unapply turns it back.
    const RotationMatrix2D toXFromY = RotationMatrix2D::fromDirection({0, 1000});
    EXPECT_EQ(toXFromY.apply({1000, 2000}), IntPoint(2000, -1000));
    EXPECT_EQ(toXFromY.unapply({2000, -1000}), IntPoint(1000, 2000));
    const RotationMatrix2D toX = RotationMatrix2D::fromDirection({3000, 4000});
    // (3000, 4000) has length 5000, which ends up entirely on X.
    EXPECT_EQ(toX.apply({3000, 4000}), IntPoint(5000, 0));
    // Truncation toward zero, not rounding.
    const RotationMatrix2D m = RotationMatrix2D::fromAngle(45);
    const IntPoint p = m.apply({1000, 0});
    // 1000 × cos 45° ≈ 707.1, truncated to 707.
    EXPECT_EQ(p, IntPoint(707, 707));
    PolygonSet set{square(0, 0, 1000)};
    set.applyMatrix(quarter);
    // The corner at (1000, 0) rotates to (0, 1000).
    EXPECT_EQ(set[0][1], IntPoint(0, 1000));
}

namespace {
// The thinning rule written the plain way, erasing points from the list as it goes.
void simplifyByErasing(Polygon& poly) {
    if (poly.empty()) return;
    // Starting from the last point measures the first point against the start of the closing edge.
    IntPoint lastKept = poly.back();
    size_t i = 0;
    while (i < poly.size()) {
        const IntPoint current = poly[i];
        const IntPoint d(lastKept.X - current.X, lastKept.Y - current.Y);
        // A point within 10 of the last kept point is always dropped.
        bool remove = isShorterThan(d, 10);
        if (!remove && isShorterThan(d, 500)) {
            // The point after the last one wraps around to the first.
            const IntPoint next = i + 1 < poly.size() ? poly[i + 1] : poly[0];
            const IntPoint u =
                scaleToLength(IntPoint(current.X - lastKept.X, current.Y - lastKept.Y), 10000000);
            const IntPoint w =
                scaleToLength(IntPoint(current.X - next.X, current.Y - next.Y), 10000000);
            // Both directions are scaled to 1e7, so their dot product reaches -1e14 when they
            // point opposite ways, i.e. the point sits on a straight run.
            remove = u.X * w.X + u.Y * w.Y <= -100000000000000LL;
        }
        if (remove) {
            // After an erase, i already names the next point, and lastKept stays, so that point is
            // measured against the same kept point.
            poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            lastKept = current;
            ++i;
        }
    }
}
}  // namespace

TEST(Simplify, MatchesErasingOneByOneOnDenseRandomOutlines) {
    // A fixed seed makes all 300 rounds repeatable; next() returns a value in [0, range) taken
    // from the high bits of the state.
    uint64_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int64_t>((seed >> 33) % static_cast<uint64_t>(range));
    };
    for (int round = 0; round < 300; ++round) {
        Polygon poly;
        const int count = 1 + static_cast<int>(next(40));
        int64_t x = 0, y = 0;
        for (int k = 0; k < count; ++k) {
            // Mostly short steps, some along an axis, so every rule gets exercised.
            const int kind = static_cast<int>(next(3));
            // Kind 0 takes an x step in [-15, 14]; kind 1 keeps y, giving horizontal runs; other
            // steps span [-300, 599].
            x += kind == 0 ? next(30) - 15 : next(900) - 300;
            y += kind == 1 ? 0 : next(900) - 300;
            poly.push_back(IntPoint(x, y));
        }
        Polygon expected = poly;
        simplifyByErasing(expected);
        PolygonSet set{poly};
        set.simplify();
        // simplify removes an outline left with fewer than three points instead of keeping it.
        if (expected.size() < 3) {
            EXPECT_TRUE(set.empty()) << "round " << round;
        } else {
            ASSERT_EQ(set.size(), 1u) << "round " << round;
            EXPECT_EQ(set[0], expected) << "round " << round;
        }
    }
}
