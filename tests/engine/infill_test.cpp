#include "engine/infill.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A fill line as (x1, y1, x2, y2), in the order the fill stored its two points.
using Segment = std::array<int64_t, 4>;

Polygon rect(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    return Polygon{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

PolygonSet square(int64_t x0, int64_t y0, int64_t size) {
    return PolygonSet{rect(x0, y0, x0 + size, y0 + size)};
}

std::vector<Segment> segmentsOf(const PolygonSet& lines, size_t from = 0) {
    std::vector<Segment> out;
    for (size_t i = from; i < lines.size(); ++i) {
        const Polygon& line = lines[i];
        EXPECT_EQ(line.size(), 2u) << "fill line " << i << " is not an open two-point line";
        if (line.size() == 2) out.push_back({line[0].X, line[0].Y, line[1].X, line[1].Y});
    }
    return out;
}

// Lines parallel to Y at the given x positions, each from y0 up to y1.
std::vector<Segment> vertical(const std::vector<int64_t>& xs, int64_t y0, int64_t y1) {
    std::vector<Segment> out;
    for (int64_t x : xs) out.push_back({x, y0, x, y1});
    return out;
}

// Lines parallel to X at the given y positions, each from x0 to x1.
std::vector<Segment> horizontal(const std::vector<int64_t>& ys, int64_t x0, int64_t x1) {
    std::vector<Segment> out;
    for (int64_t y : ys) out.push_back({x0, y, x1, y});
    return out;
}

std::vector<int64_t> range(int64_t first, int64_t last, int64_t step) {
    std::vector<int64_t> out;
    for (int64_t v = first; step > 0 ? v <= last : v >= last; v += step) out.push_back(v);
    return out;
}

std::vector<Segment> concat(std::vector<Segment> a, const std::vector<Segment>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Lines equal to the expected ones within tolerance micrometres per coordinate: the two
// rotations of an angled pass truncate each coordinate.
void expectNear(const std::vector<Segment>& actual, const std::vector<Segment>& expected,
                int64_t tolerance, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_LE(std::abs(actual[i][k] - expected[i][k]), tolerance)
                << what << ", line " << i << ": (" << actual[i][0] << ", " << actual[i][1]
                << ") - (" << actual[i][2] << ", " << actual[i][3] << ")";
}

}  // namespace

TEST(FillWithLines, SquareAtAngleZeroLiesOnTheGlobalGrid) {
    // Wherever the square lies, lines sit at odd multiples of half the spacing and run from
    // the lower to the upper edge. A line exactly on the left edge counts: the bottom and top
    // edges include their smaller x end.
    struct Case {
        int64_t x0, y0;
        std::vector<int64_t> xs;
    };
    const Case cases[] = {
        {0, 0, range(500, 9500, 1000)},           {250, -750, range(500, 9500, 1000)},
        {-5000, -5000, range(-4500, 4500, 1000)}, {500, 0, range(500, 9500, 1000)},
        {-10001, 3, range(-9500, -500, 1000)},
    };
    for (const Case& c : cases) {
        PolygonSet lines;
        fillWithLines(square(c.x0, c.y0, 10000), lines, 400, 1000, 0, 0.0);
        EXPECT_EQ(segmentsOf(lines), vertical(c.xs, c.y0, c.y0 + 10000))
            << "square at " << c.x0 << ", " << c.y0;
    }
}

TEST(FillWithLines, AngleNinetyGivesLinesParallelToX) {
    PolygonSet lines;
    fillWithLines(square(0, 0, 10000), lines, 400, 1000, 0, 90.0);
    // Scan lines walk upward in the rotated frame, which is downward in y here.
    EXPECT_EQ(segmentsOf(lines), horizontal(range(9500, 500, -1000), 0, 10000));
}

TEST(FillWithLines, HoleSplitsTheLinesThroughIt) {
    Polygon hole = rect(3000, 3000, 7000, 7000);
    std::reverse(hole.begin(), hole.end());
    const PolygonSet area{rect(0, 0, 10000, 10000), hole};
    PolygonSet lines;
    fillWithLines(area, lines, 400, 1000, 0, 0.0);
    std::vector<Segment> expected = vertical(range(500, 2500, 1000), 0, 10000);
    for (int64_t x : range(3500, 6500, 1000)) {
        expected.push_back({x, 0, x, 3000});
        expected.push_back({x, 7000, x, 10000});
    }
    expected = concat(expected, vertical(range(7500, 9500, 1000), 0, 10000));
    EXPECT_EQ(segmentsOf(lines), expected);
}

TEST(FillWithLines, PairsShorterThanAFifthOfTheWidthAreDropped) {
    struct Case {
        int32_t width;
        int64_t height;
        size_t lines;
    };
    const Case cases[] = {{400, 79, 0}, {400, 80, 10}, {404, 80, 10}, {405, 80, 0}};
    for (const Case& c : cases) {
        PolygonSet lines;
        fillWithLines(PolygonSet{rect(0, 0, 10000, c.height)}, lines, c.width, 1000, 0, 0.0);
        EXPECT_EQ(lines.size(), c.lines) << "width " << c.width << ", height " << c.height;
    }
}

TEST(FillWithLines, OverlapGrowsOrShrinksTheAreaBeforeScanning) {
    struct Case {
        int32_t overlap;
        int64_t y0, y1;
    };
    // 15 % of 400 reaches 60 um into the walls; -50 % keeps 200 um off them.
    const Case cases[] = {{15, -60, 10060}, {-50, 200, 9800}, {0, 0, 10000}};
    for (const Case& c : cases) {
        PolygonSet lines;
        fillWithLines(square(0, 0, 10000), lines, 400, 1000, c.overlap, 0.0);
        EXPECT_EQ(segmentsOf(lines), vertical(range(500, 9500, 1000), c.y0, c.y1))
            << "overlap " << c.overlap;
    }
}

TEST(FillWithLines, VertexOnAScanLineCountsByItsPlaceInTheOutline) {
    // A diamond with its left vertex (a local x minimum) and its right vertex (a local x
    // maximum) on scan lines: the minimum gives two equal crossings, a zero-length line when
    // the width allows one; the maximum gives none.
    const PolygonSet diamond{Polygon{{500, 5000}, {5000, 500}, {9500, 5000}, {5000, 9500}}};
    PolygonSet zeroWidth;
    fillWithLines(diamond, zeroWidth, 0, 1000, 0, 0.0);
    const std::vector<Segment> zw = segmentsOf(zeroWidth);
    ASSERT_EQ(zw.size(), 9u);
    EXPECT_EQ(zw.front(), (Segment{500, 5000, 500, 5000}));
    EXPECT_EQ(zw.back()[0], 8500);

    PolygonSet normal;
    fillWithLines(diamond, normal, 400, 1000, 0, 0.0);
    const std::vector<Segment> nw = segmentsOf(normal);
    ASSERT_EQ(nw.size(), 8u);
    EXPECT_EQ(nw.front(), (Segment{1500, 4000, 1500, 6000}));

    // A vertex the outline passes through on a scan line counts once.
    const PolygonSet house{Polygon{{0, 0}, {10000, 0}, {10000, 10000}, {5500, 12000}, {0, 10000}}};
    PolygonSet lines;
    fillWithLines(house, lines, 400, 1000, 0, 0.0);
    const std::vector<Segment> segs = segmentsOf(lines);
    ASSERT_EQ(segs.size(), 10u);
    EXPECT_EQ(segs[5], (Segment{5500, 0, 5500, 12000}));
}

TEST(FillWithLines, NotchTipOnAScanLine) {
    // A 10 x 10 mm area with a V-notch whose tip lies exactly on the scan line at x = 4500 or
    // 5500. Whatever side the notch comes from, no line may cross the notch and every line
    // of the area is there once. The tip counts by its place in the outline: passed through
    // (notch from the top) it ends the line there; as a local x minimum (notch from the
    // right) it ends one line and starts the next; as a local x maximum (notch from the left)
    // the line only touches it. Along a notch wall that lies on the scan line, the line runs
    // only where the area lies to the right of the wall, as along a square's left edge.
    struct Case {
        const char* name;
        Polygon outline;
        std::vector<Segment> expected;
    };
    const Case cases[] = {
        {"from the top",
         Polygon{{0, 0},
                 {10000, 0},
                 {10000, 10000},
                 {6500, 10000},
                 {4500, 5000},
                 {2500, 10000},
                 {0, 10000}},
         concat(concat(vertical(range(500, 2500, 1000), 0, 10000),
                       {{3500, 0, 3500, 7500}, {4500, 0, 4500, 5000}, {5500, 0, 5500, 7500}}),
                vertical(range(6500, 9500, 1000), 0, 10000))},
        {"from the right",
         Polygon{{0, 0},
                 {9500, 0},
                 {9500, 2500},
                 {4500, 5000},
                 {9500, 7500},
                 {9500, 10000},
                 {0, 10000}},
         concat(vertical(range(500, 3500, 1000), 0, 10000),
                std::vector<Segment>{{4500, 0, 4500, 5000},
                                     {4500, 5000, 4500, 10000},
                                     {5500, 0, 5500, 4500},
                                     {5500, 5500, 5500, 10000},
                                     {6500, 0, 6500, 4000},
                                     {6500, 6000, 6500, 10000},
                                     {7500, 0, 7500, 3500},
                                     {7500, 6500, 7500, 10000},
                                     {8500, 0, 8500, 3000},
                                     {8500, 7000, 8500, 10000}})},
        {"from the left",
         Polygon{{500, 0},
                 {10000, 0},
                 {10000, 10000},
                 {500, 10000},
                 {500, 7500},
                 {5500, 5000},
                 {500, 2500}},
         concat(std::vector<Segment>{{500, 0, 500, 2500},
                                     {500, 7500, 500, 10000},
                                     {1500, 0, 1500, 3000},
                                     {1500, 7000, 1500, 10000},
                                     {2500, 0, 2500, 3500},
                                     {2500, 6500, 2500, 10000},
                                     {3500, 0, 3500, 4000},
                                     {3500, 6000, 3500, 10000},
                                     {4500, 0, 4500, 4500},
                                     {4500, 5500, 4500, 10000}},
                vertical(range(5500, 9500, 1000), 0, 10000))},
        {"wall on its left",
         Polygon{{0, 0},
                 {10000, 0},
                 {10000, 10000},
                 {6500, 10000},
                 {4500, 5000},
                 {4500, 10000},
                 {0, 10000}},
         concat(concat(vertical(range(500, 3500, 1000), 0, 10000),
                       {{4500, 0, 4500, 5000}, {5500, 0, 5500, 7500}}),
                vertical(range(6500, 9500, 1000), 0, 10000))},
        {"wall on its right",
         Polygon{{0, 0},
                 {10000, 0},
                 {10000, 10000},
                 {4500, 10000},
                 {4500, 5000},
                 {2500, 10000},
                 {0, 10000}},
         concat(concat(vertical(range(500, 2500, 1000), 0, 10000), {{3500, 0, 3500, 7500}}),
                vertical(range(4500, 9500, 1000), 0, 10000))},
    };
    for (const Case& c : cases) {
        PolygonSet lines;
        fillWithLines(PolygonSet{c.outline}, lines, 400, 1000, 0, 0.0);
        EXPECT_EQ(segmentsOf(lines), c.expected) << "notch " << c.name;
    }
}

TEST(FillWithLines, AnyAngleKeepsTheGridAndOneDirection) {
    const int64_t spacing = 1000;
    for (double angle : {30.0, 45.0, 137.5, -20.0, 270.0}) {
        const double r = angle / 180.0 * 3.141592653589793;
        // Two neighbouring areas filled apart must land on the same grid.
        for (const PolygonSet& area : {square(-3217, 1234, 20000), square(16783, 1234, 7000)}) {
            PolygonSet lines;
            fillWithLines(area, lines, 400, static_cast<int32_t>(spacing), 0, angle);
            ASSERT_FALSE(lines.empty()) << angle;
            const RotationMatrix2D forward = RotationMatrix2D::fromAngle(angle);
            for (const Segment& s : segmentsOf(lines)) {
                const double dx = static_cast<double>(s[2] - s[0]);
                const double dy = static_cast<double>(s[3] - s[1]);
                const double len = std::sqrt(dx * dx + dy * dy);
                ASSERT_GT(len, 80.0);
                // A line's direction is (sin r, cos r).
                EXPECT_GT((dx * std::sin(r) + dy * std::cos(r)) / len, 0.99999) << angle;
                // Its position across the lines is an odd multiple of half the spacing,
                // within the truncation of the two rotations.
                const int64_t x = forward.apply(IntPoint(s[0], s[1])).X;
                const int64_t offGrid = ((x - spacing / 2) % spacing + spacing) % spacing;
                EXPECT_LE(std::min(offGrid, spacing - offGrid), 2) << angle << " at " << x;
            }
        }
    }
}

TEST(FillWithLines, AppendsAndNeverClearsTheResult) {
    const Polygon marker{{1, 2}, {3, 4}, {5, 6}};
    PolygonSet lines{marker};
    fillWithLines(square(0, 0, 10000), lines, 400, 1000, 0, 0.0);
    fillWithLines(square(20000, 0, 10000), lines, 400, 1000, 0, 0.0);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], marker);
    EXPECT_EQ(segmentsOf(lines, 1), concat(vertical(range(500, 9500, 1000), 0, 10000),
                                           vertical(range(20500, 29500, 1000), 0, 10000)));
}

TEST(InfillFills, NothingToFillLeavesTheResultUnchanged) {
    // Spacings of zero or less make no lines (and divide by nothing); an empty area, or one
    // that a negative overlap makes vanish, makes none either.
    const Polygon marker{{1, 2}, {3, 4}, {5, 6}};
    struct Case {
        const char* name;
        PolygonSet area;
        int32_t spacing;
        int32_t overlap;
    };
    const Case cases[] = {
        {"zero spacing", square(0, 0, 10000), 0, 0},
        {"negative spacing", square(0, 0, 10000), -1000, 0},
        {"empty area", PolygonSet{}, 1000, 15},
        {"empty polygon", PolygonSet{Polygon{}}, 1000, 0},
        {"shrunk away", square(0, 0, 300), 1000, -100},
    };
    using Fill = void (*)(const PolygonSet&, PolygonSet&, int32_t, int32_t, int32_t, double);
    const Fill fills[] = {fillWithLines, fillGrid, fillAutomatic, fillRaftBaseLines};
    for (const Case& c : cases) {
        for (Fill fill : fills) {
            PolygonSet lines{marker};
            fill(c.area, lines, 400, c.spacing, c.overlap, 0.0);
            ASSERT_EQ(lines.size(), 1u) << c.name;
            EXPECT_EQ(lines[0], marker) << c.name;
        }
        if (c.overlap == 0) {
            PolygonSet rings{marker};
            fillConcentric(c.area, rings, c.spacing);
            EXPECT_EQ(rings.size(), c.spacing > 0 && !c.area.empty() ? 2u : 1u) << c.name;
            EXPECT_EQ(rings[0], marker) << c.name;
        }
    }
}

TEST(FillGrid, TwoFamiliesAtTwiceTheSpacing) {
    PolygonSet lines;
    fillGrid(square(0, 0, 10000), lines, 400, 1000, 0, 0.0);
    EXPECT_EQ(segmentsOf(lines), concat(vertical(range(1000, 9000, 2000), 0, 10000),
                                        horizontal(range(9000, 1000, -2000), 0, 10000)));
}

TEST(FillGrid, NotchTipOnTheGridOfBothPasses) {
    // The tip at (5000, 5000) lies on a line of both passes (odd multiples of 1000). Along X
    // it is a vertex the outline passes through; across the 90 degree pass it is the extreme
    // point of the notch: a notch from the top leaves that line whole (it only touches the
    // tip), a notch from the bottom splits it at the tip.
    struct Case {
        const char* name;
        Polygon outline;
        std::vector<Segment> alongY;
        std::vector<Segment> alongX;
    };
    const Case cases[] = {
        {"from the top",
         Polygon{{0, 0},
                 {10000, 0},
                 {10000, 10000},
                 {7000, 10000},
                 {5000, 5000},
                 {3000, 10000},
                 {0, 10000}},
         concat(concat(vertical({1000, 3000}, 0, 10000), {{5000, 0, 5000, 5000}}),
                vertical({7000, 9000}, 0, 10000)),
         concat(std::vector<Segment>{{0, 9000, 3400, 9000},
                                     {6600, 9000, 10000, 9000},
                                     {0, 7000, 4200, 7000},
                                     {5800, 7000, 10000, 7000}},
                horizontal({5000, 3000, 1000}, 0, 10000))},
        {"from the bottom",
         Polygon{
             {0, 0}, {3000, 0}, {5000, 5000}, {7000, 0}, {10000, 0}, {10000, 10000}, {0, 10000}},
         concat(concat(vertical({1000, 3000}, 0, 10000), {{5000, 5000, 5000, 10000}}),
                vertical({7000, 9000}, 0, 10000)),
         concat(horizontal({9000, 7000}, 0, 10000), {{0, 5000, 5000, 5000},
                                                     {5000, 5000, 10000, 5000},
                                                     {0, 3000, 4200, 3000},
                                                     {5800, 3000, 10000, 3000},
                                                     {0, 1000, 3400, 1000},
                                                     {6600, 1000, 10000, 1000}})},
    };
    for (const Case& c : cases) {
        PolygonSet lines;
        fillGrid(PolygonSet{c.outline}, lines, 400, 1000, 0, 0.0);
        const std::vector<Segment> all = segmentsOf(lines);
        ASSERT_EQ(all.size(), c.alongY.size() + c.alongX.size()) << c.name;
        const std::vector<Segment> first(all.begin(), all.begin() + c.alongY.size());
        const std::vector<Segment> second(all.begin() + c.alongY.size(), all.end());
        EXPECT_EQ(first, c.alongY) << "notch " << c.name;
        expectNear(second, c.alongX, 2, std::string("notch ") + c.name);
    }
}

TEST(FillAutomatic, CrossesOnlyAboveFourLineWidths) {
    struct Case {
        int32_t spacing;
        std::vector<Segment> expected;
    };
    const Case cases[] = {
        // 1600 is not more than 4 x 400: one pass at 1600.
        {1600, vertical(range(800, 8800, 1600), 0, 10000)},
        // 1601 is: two crossed passes at 3202.
        {1601, concat(vertical(range(1601, 8005, 3202), 0, 10000),
                      horizontal(range(8005, 1601, -3202), 0, 10000))},
    };
    for (const Case& c : cases) {
        PolygonSet lines;
        fillAutomatic(square(0, 0, 10000), lines, 400, c.spacing, 0, 0.0);
        EXPECT_EQ(segmentsOf(lines), c.expected) << "spacing " << c.spacing;
    }
}

TEST(FillConcentric, RingsShrinkBySpacingUntilNothingIsLeft) {
    const PolygonSet area = square(0, 0, 10000);
    const Polygon marker{{1, 2}, {3, 4}, {5, 6}};
    PolygonSet rings{marker};
    fillConcentric(area, rings, 2000);
    ASSERT_EQ(rings.size(), 4u);
    EXPECT_EQ(rings[0], marker);
    // The first ring is the area's own outline, not an inset of it.
    EXPECT_EQ(rings[1], area[0]);
    const int64_t expected[][2] = {{0, 10000}, {2000, 8000}, {4000, 6000}};
    for (size_t i = 0; i < 3; ++i) {
        const Polygon& ring = rings[i + 1];
        EXPECT_EQ(ring.size(), 4u);
        const IntBoundingBox box = PolygonSet{ring}.boundingBox();
        EXPECT_EQ(box.min.X, expected[i][0]) << "ring " << i;
        EXPECT_EQ(box.min.Y, expected[i][0]) << "ring " << i;
        EXPECT_EQ(box.max.X, expected[i][1]) << "ring " << i;
        EXPECT_EQ(box.max.Y, expected[i][1]) << "ring " << i;
    }
}

TEST(FillConcentric, HoleRingsMoveOutward) {
    Polygon hole = rect(4000, 4000, 6000, 6000);
    std::reverse(hole.begin(), hole.end());
    PolygonSet rings;
    fillConcentric(PolygonSet{rect(0, 0, 10000, 10000), hole}, rings, 1000);
    // Outline and hole first, then the next pair 1 mm further in: the outline shrinks and
    // the hole grows.
    ASSERT_GE(rings.size(), 4u);
    IntBoundingBox outerBox;
    IntBoundingBox holeBox;
    for (const Polygon& ring : {rings[2], rings[3]}) {
        const IntBoundingBox b = PolygonSet{ring}.boundingBox();
        (b.min.X > 1000 ? holeBox : outerBox) = b;
    }
    EXPECT_EQ(outerBox.min.X, 1000);
    EXPECT_EQ(outerBox.max.X, 9000);
    EXPECT_EQ(holeBox.min.X, 3000);
    EXPECT_EQ(holeBox.max.X, 7000);
}

TEST(FillRaftBaseLines, NoLineRunsAlongAnEdgeParallelToY) {
    // Lines at 500 and 9500 lie within half a line width of the left and right sides.
    const PolygonSet area{rect(400, 0, 9600, 5000)};
    PolygonSet plain;
    fillWithLines(area, plain, 400, 1000, 0, 0.0);
    EXPECT_EQ(segmentsOf(plain), vertical(range(500, 9500, 1000), 0, 5000));

    PolygonSet raft;
    fillRaftBaseLines(area, raft, 400, 1000, 0, 0.0);
    EXPECT_EQ(segmentsOf(raft), vertical(range(1500, 8500, 1000), 0, 5000));
}

TEST(FillRaftBaseLines, WithoutEdgesParallelToYItMatchesTheLineFill) {
    PolygonSet area{rect(0, 0, 12000, 6000)};
    area.applyMatrix(RotationMatrix2D::fromAngle(10.0));
    for (int32_t overlap : {0, 15}) {
        PolygonSet plain;
        PolygonSet raft;
        fillWithLines(area, plain, 400, 1000, overlap, 0.0);
        fillRaftBaseLines(area, raft, 400, 1000, overlap, 0.0);
        EXPECT_FALSE(plain.empty());
        EXPECT_EQ(segmentsOf(raft), segmentsOf(plain)) << "overlap " << overlap;
    }
}
