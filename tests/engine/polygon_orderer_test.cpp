#include "engine/polygon_orderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

Polygon line(int64_t x0, int64_t y0, int64_t x1, int64_t y1) { return Polygon{{x0, y0}, {x1, y1}}; }

Polygon reversed(Polygon p) {
    std::reverse(p.begin(), p.end());
    return p;
}

struct Ordered {
    std::vector<int32_t> order;
    std::vector<int32_t> start;
};

Ordered orderFrom(IntPoint start, const PolygonSet& set) {
    PolygonOrderer orderer(start);
    orderer.addPolygons(set);
    orderer.computeOrder();
    return {orderer.polyOrder, orderer.polyStart};
}

// The counter-clockwise square with a vertex in the middle of its bottom edge.
const Polygon kSquareWithMidpoint{{0, 0}, {5000, 0}, {10000, 0}, {10000, 10000}, {0, 10000}};

}  // namespace

TEST(PolygonOrdererSeam, CornerCostAgainstDistance) {
    // A straight-run vertex (-4,000,000) beats a convex corner (+4,000,000) unless the corner
    // is nearer by more than the difference.
    struct Case {
        IntPoint from;
        int32_t expectedStart;
    };
    const Case cases[] = {
        {{2500, -1000}, 1},  // 3,250,000 at (5000,0) against 11,250,000 at (0,0)
        {{0, -1000}, 0},     // 5,000,000 at (0,0) against 22,000,000 at (5000,0)
    };
    for (const Case& c : cases) {
        const Ordered r = orderFrom(c.from, PolygonSet{kSquareWithMidpoint});
        ASSERT_EQ(r.order, std::vector<int32_t>{0});
        EXPECT_EQ(r.start[0], c.expectedStart) << c.from.X << "," << c.from.Y;
    }
}

TEST(PolygonOrdererSeam, ConcaveCornerWinsInBothOrientations) {
    // An L shape with its inner corner at (10000, 10000). From (15200, 15000) the convex corner
    // (20000, 10000) is 4,000,000 nearer, less than the 8,000,000 the corner terms differ by.
    const Polygon ccw{{0, 0},         {20000, 0},     {20000, 10000},
                      {10000, 10000}, {10000, 20000}, {0, 20000}};
    ASSERT_TRUE(ClipperLib::Orientation(ccw));
    for (const Polygon& shape : {ccw, reversed(ccw)}) {
        const Ordered r = orderFrom({15200, 15000}, PolygonSet{shape});
        ASSERT_EQ(r.order.size(), 1u);
        EXPECT_EQ(shape[r.start[0]], IntPoint(10000, 10000));
    }
    // On a clockwise outline a straight-run vertex costs as much as a convex corner, so the
    // nearer one wins where the counter-clockwise outline would take the straight run.
    const Polygon clockwise = reversed(kSquareWithMidpoint);  // midpoint 3, (0,0) is 4
    EXPECT_EQ(orderFrom({5000, -1000}, PolygonSet{clockwise}).start[0], 3);
    EXPECT_EQ(orderFrom({2000, -1000}, PolygonSet{clockwise}).start[0], 4);
    EXPECT_EQ(orderFrom({2000, -1000}, PolygonSet{kSquareWithMidpoint}).start[0], 1);
}

TEST(PolygonOrdererSeam, EqualCostsKeepTheLowerIndex) {
    // (0,0) and (10000,0) cost the same from (5000,-1000): the lower index wins.
    const Polygon square{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}};
    EXPECT_EQ(orderFrom({5000, -1000}, PolygonSet{square}).start[0], 0);
    const Polygon rotated{{10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}};
    EXPECT_EQ(orderFrom({5000, -1000}, PolygonSet{rotated}).start[0], 0);
}

TEST(PolygonOrdererOrder, EqualDistancesKeepTheOrderAdded) {
    const Polygon left{{-3000, 0}, {-4000, 1000}, {-4000, -1000}};
    const Polygon right{{3000, 0}, {4000, -1000}, {4000, 1000}};
    EXPECT_EQ(orderFrom({0, 0}, PolygonSet{left, right}).order, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(orderFrom({0, 0}, PolygonSet{right, left}).order, (std::vector<int32_t>{0, 1}));
}

TEST(PolygonOrdererOrder, FreeLineInTheCurrentCellComesFirst) {
    // From (19000, 5000) the square's corner (20000, 5000) is 1 mm away in the next 20 mm cell;
    // the line's nearest end is 14 mm away but in the current cell.
    const Polygon square{{20000, 5000}, {25000, 5000}, {25000, 10000}, {20000, 10000}};
    const Polygon freeLine = line(5000, 5000, 5000, 15000);
    const Ordered r = orderFrom({19000, 5000}, PolygonSet{square, freeLine});
    EXPECT_EQ(r.order, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(r.start[1], 0);
    // Without the line in that cell the square is simply the nearest.
    const Ordered far =
        orderFrom({19000, 5000}, PolygonSet{square, line(5000, 45000, 5000, 55000)});
    EXPECT_EQ(far.order, (std::vector<int32_t>{0, 1}));
}

TEST(PolygonOrdererOrder, ParallelLinesComeOutAsAZigzagAcrossCells) {
    // Thirty lines 1 mm apart, over the 20 mm cell border at x = 20000, added shuffled.
    PolygonSet lines;
    std::vector<int64_t> xs;
    for (int k = 0; k < 30; ++k) xs.push_back(((k * 7) % 30) * 1000);
    for (int64_t x : xs) lines.push_back(line(x, 0, x, 10000));
    const Ordered r = orderFrom({0, -1000}, lines);
    ASSERT_EQ(r.order.size(), 30u);
    for (size_t n = 0; n < r.order.size(); ++n) {
        const int32_t k = r.order[n];
        EXPECT_EQ(xs[k], static_cast<int64_t>(n) * 1000) << "position " << n;
        EXPECT_EQ(r.start[k], static_cast<int32_t>(n % 2)) << "line at x " << xs[k];
    }
}

TEST(PolygonOrdererOrder, NearTieGoesToTheParallelLine) {
    // After the horizontal line ends at (10000, 0), a vertical and a horizontal line both have
    // an end 1 mm away; the vertical one, added first, loses by the perpendicular term.
    const PolygonSet lines{line(0, 0, 10000, 0), line(10000, 1000, 10000, 5000),
                           line(10000, -1000, 0, -1000)};
    const Ordered r = orderFrom({-1000, 0}, lines);
    EXPECT_EQ(r.order, (std::vector<int32_t>{0, 2, 1}));
    EXPECT_EQ(r.start[0], 0);
    EXPECT_EQ(r.start[2], 0);
    // Line 2 is left at (0, -1000); the vertical line is entered at its end nearest to that.
    EXPECT_EQ(r.start[1], 0);
}

TEST(PolygonOrdererOrder, ClosedPolygonsAreScoredAtTheirFirstStartVertex) {
    // After the point (1000, 0), triangle 1 has a vertex 2.5 mm away but is scored at its vertex
    // nearest to the start position, 3 mm away; point 2 at 2.8 mm comes first.
    const PolygonSet set{Polygon{{1000, 0}}, Polygon{{-2000, 0}, {1000, 2500}, {-2000, 3000}},
                         Polygon{{1000, -2800}}};
    const Ordered r = orderFrom({0, 0}, set);
    EXPECT_EQ(r.order, (std::vector<int32_t>{0, 2, 1}));
}

TEST(PolygonOrdererOrder, EmptyAndOnePointPolygons) {
    // The single point leaves the position at itself: from there (4000, 0) is nearer than
    // (0, 3000), which would be nearer from the start.
    const PolygonSet set{Polygon{{1000, 0}}, Polygon{}, Polygon{{0, 3000}}, Polygon{{4000, 0}}};
    const Ordered r = orderFrom({0, 0}, set);
    EXPECT_EQ(r.order, (std::vector<int32_t>{0, 3, 2}));
    EXPECT_EQ(r.start, (std::vector<int32_t>{0, -1, 0, 0}));

    const Ordered none = orderFrom({0, 0}, PolygonSet{Polygon{}, Polygon{}});
    EXPECT_TRUE(none.order.empty());
    EXPECT_EQ(none.start, (std::vector<int32_t>{-1, -1}));
    EXPECT_TRUE(orderFrom({0, 0}, PolygonSet{}).order.empty());
}

TEST(PolygonOrdererOrder, PolygonsAddedOneByOneMatchAddedAsASet) {
    PolygonSet set;
    for (int k = 0; k < 12; ++k) {
        const int64_t x = (k * 5 % 12) * 3000;
        if (k % 3 == 0)
            set.push_back(Polygon{{x, 0}, {x + 2000, 0}, {x + 2000, 2000}, {x, 2000}});
        else
            set.push_back(line(x, 500, x + 1500, 1500));
    }
    PolygonOrderer one({-500, 100});
    for (const Polygon& p : set) one.addPolygon(p);
    one.computeOrder();
    const Ordered all = orderFrom({-500, 100}, set);
    EXPECT_EQ(one.polyOrder, all.order);
    EXPECT_EQ(one.polyStart, all.start);
    std::vector<int32_t> sorted = all.order;
    std::sort(sorted.begin(), sorted.end());
    for (int32_t k = 0; k < 12; ++k) EXPECT_EQ(sorted[k], k);
}
