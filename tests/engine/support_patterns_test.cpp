#include "engine/support_patterns.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/config_settings.h"
#include "engine/infill.h"
#include "model/mesh_layer.h"

namespace {

Polygon rect(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1) {
    return Polygon{IntPoint(x0, y0), IntPoint(x1, y0), IntPoint(x1, y1), IntPoint(x0, y1)};
}

Polygon line(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1) {
    return Polygon{IntPoint(x0, y0), IntPoint(x1, y1)};
}

// The zigzag as the support writer runs it: 2 mm line distance, 0.4 mm lines, bands of 20 mm
// with 0.6 mm gaps. Scan lines fall at x = -1000, 1000, 3000, ...
PolygonSet zigzag(PolygonSet area, int lineDistance = 2000) {
    PolygonSet result;
    SupportLinePattern(area, result, lineDistance, 400, 15, 0.0, 3).generate(20000, 600, true);
    return result;
}

struct ZigzagCase {
    const char* name;
    PolygonSet area;
    PolygonSet expected;
};

class ZigzagLines : public ::testing::TestWithParam<ZigzagCase> {};

TEST_P(ZigzagLines, GivesTheLinesAndJoins) {
    const ZigzagCase& c = GetParam();
    EXPECT_EQ(zigzag(c.area), c.expected);
}

// Every area here is crossed by the scan lines at x = 1000 (an odd line: its segments run
// downward) and at most x = 3000 (an even line, upward). Line 1000 joins line 3000 at the lower
// ends of its segments.
INSTANTIATE_TEST_SUITE_P(
    SupportLinePattern, ZigzagLines,
    ::testing::Values(
        // A segment across the band line at 20000 is cut from 19400 to 20600.
        ZigzagCase{"CutAtBandLine",
                   {rect(0, 5000, 3000, 35000)},
                   {line(1000, 35000, 1000, 20600), line(1000, 19400, 1000, 5000)}},
        // The outline's own ends are never moved, and a gap that would not fit below the end
        // is not cut.
        ZigzagCase{"LastRecordNearBandLineStays",
                   {rect(0, 5000, 3000, 20500)},
                   {line(1000, 20500, 1000, 5000)}},
        // An inner start 300 above the band line moves up to the gap's edge.
        ZigzagCase{"InnerStartMovesUp",
                   {rect(0, 5000, 3000, 10000), rect(0, 20300, 3000, 30000)},
                   {line(1000, 30000, 1000, 20600), line(1000, 10000, 1000, 5000)}},
        // An inner end 300 above the band line moves down below the gap.
        ZigzagCase{"InnerEndMovesDown",
                   {rect(0, 5000, 3000, 20300), rect(0, 25000, 3000, 30000)},
                   {line(1000, 30000, 1000, 25000), line(1000, 19400, 1000, 5000)}},
        // Two inner records 500 apart vanish together: the segments merge over the small gap.
        ZigzagCase{"CloseInnerRecordsVanish",
                   {rect(0, 5000, 3000, 10000), rect(0, 10500, 3000, 15000)},
                   {line(1000, 15000, 1000, 5000)}},
        // Crossings of neighbouring lines on the same outline edge join straight, here longer
        // than three line distances (6325 > 6000).
        ZigzagCase{"SameEdgeJoinHasNoLimit",
                   {Polygon{IntPoint(0, 1000), IntPoint(4000, 13000), IntPoint(4000, 19000),
                            IntPoint(0, 19000)}},
                   {line(1000, 19000, 1000, 4000), line(1000, 4000, 3000, 10000),
                    line(3000, 10000, 3000, 19000)}},
        // A join along the outline over a vertex between the lines: two pieces of 3640.
        ZigzagCase{"JoinAlongOutline",
                   {Polygon{IntPoint(0, 1000), IntPoint(2000, 8000), IntPoint(4000, 1000),
                            IntPoint(4000, 19000), IntPoint(0, 19000)}},
                   {line(1000, 19000, 1000, 4500), line(1000, 4500, 2000, 8000),
                    line(2000, 8000, 3000, 4500), line(3000, 4500, 3000, 19000)}},
        // The same with a higher vertex: both pieces are 7071 long, above three line distances,
        // and are left out.
        ZigzagCase{"LongJoinAlongOutlineDropped",
                   {Polygon{IntPoint(0, 1000), IntPoint(2000, 15000), IntPoint(4000, 1000),
                            IntPoint(4000, 19000), IntPoint(0, 19000)}},
                   {line(1000, 19000, 1000, 8000), line(3000, 8000, 3000, 19000)}},
        // Both lines cut at the band: the bottoms join along their edge, the cut starts above
        // the gap join straight.
        ZigzagCase{"CutEndsJoin",
                   {rect(0, 5000, 4000, 35000)},
                   {line(1000, 35000, 1000, 20600), line(1000, 19400, 1000, 5000),
                    line(1000, 5000, 3000, 5000), line(1000, 20600, 3000, 20600),
                    line(3000, 5000, 3000, 19400), line(3000, 20600, 3000, 35000)}},
        // A cut start joins a real start with a step 400 beside the cut line.
        ZigzagCase{"CutEndJoinsWithStep",
                   {Polygon{IntPoint(0, 5000), IntPoint(2000, 5000), IntPoint(2000, 25000),
                            IntPoint(4000, 25000), IntPoint(4000, 35000), IntPoint(0, 35000)}},
                   {line(1000, 35000, 1000, 20600), line(1000, 19400, 1000, 5000),
                    line(1000, 20600, 1400, 20600), line(1400, 20600, 1400, 25000),
                    line(1400, 25000, 3000, 25000), line(3000, 25000, 3000, 35000)}},
        // Bands and gaps keep their places below y = 0.
        ZigzagCase{"NegativeCoordinates",
                   {rect(0, -35000, 3000, -5000)},
                   {line(1000, -5000, 1000, -19400), line(1000, -20600, 1000, -35000)}}),
    [](const ::testing::TestParamInfo<ZigzagCase>& info) { return info.param.name; });

TEST(SupportLinePattern, EmptyAreaAndBadSpacingGiveNothing) {
    EXPECT_TRUE(zigzag(PolygonSet{}).empty());
    EXPECT_TRUE(zigzag({rect(0, 0, 10000, 10000)}, 0).empty());
    EXPECT_TRUE(zigzag({rect(0, 0, 10000, 10000)}, -2000).empty());
    // Appends to what the result already holds.
    PolygonSet area{rect(0, 5000, 3000, 10000)};
    PolygonSet result{line(0, 0, 1, 1)};
    SupportLinePattern(area, result, 2000, 400, 0, 0.0, 0).generate(20000, 600, true);
    EXPECT_EQ(result, (PolygonSet{line(0, 0, 1, 1), line(1000, 10000, 1000, 5000)}));
    // A band height of zero would divide by zero.
    result.clear();
    SupportLinePattern(area, result, 2000, 400, 0, 0.0, 0).generate(0, 600, true);
    EXPECT_TRUE(result.empty());
}

TEST(SupportLinePattern, WithoutBandCuttingSegmentsRunThrough) {
    PolygonSet area{rect(0, 5000, 3000, 35000)};
    PolygonSet result;
    SupportLinePattern(area, result, 2000, 400, 0, 0.0, 1).generate(20000, 600, false);
    EXPECT_EQ(result, (PolygonSet{line(1000, 35000, 1000, 5000)}));
}

TEST(SupportLinePattern, ZigzagOverASquareChainsEveryLine) {
    // A 10 mm square inside one band: lines at x = 1000 .. 9000, joined alternately at the
    // bottom and the top along the square's edges, so every line end but the first and last is
    // shared by a join.
    const PolygonSet result = zigzag({rect(0, 1000, 10000, 11000)});
    PolygonSet expected;
    for (int k = 0; k < 5; ++k) {
        const int x = 1000 + 2000 * k;
        // x = 1000 is scan line 1 of the square (x = -1000 is line 0): odd lines run down.
        if (k % 2 == 0) {
            expected.push_back(line(x, 11000, x, 1000));
        } else {
            expected.push_back(line(x, 1000, x, 11000));
        }
        if (k == 4) break;
        const int y = (x / 2000) % 2 == 0 ? 1000 : 11000;
        expected.push_back(line(x, y, x + 2000, y));
    }
    EXPECT_EQ(result, expected);
}

// The pattern a support island gets from the cartridge's settings.
struct PatternCase {
    const char* name;
    int supportType;
    int lineDistance;
    int layer;
    bool useInterface;
    // The fills the pattern must equal, run on the island's area.
    void (*expected)(const PolygonSet& area, PolygonSet& result);
};

class SupportPatterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(SupportPatterns, FollowTheSupportType) {
    const PatternCase& c = GetParam();
    ConfigSettings settings;
    settings.supportType = c.supportType;
    settings.supportLineDistance = c.lineDistance;
    settings.supportInterfaceEnabled = c.useInterface ? 1 : 0;
    settings.extrusionWidth = 400;
    settings.infillOverlap = 15;
    SupportLayerPart part;
    part.outline = {rect(0, 0, 12000, 8000)};
    part.sparseArea = {rect(2000, 2000, 10000, 6000)};

    PolygonSet result;
    fillSupportPattern(part, settings, c.layer, result);
    PolygonSet expected;
    c.expected(c.useInterface ? part.sparseArea : part.outline, expected);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(result, expected);
}

INSTANTIATE_TEST_SUITE_P(
    SupportLinePattern, SupportPatterns,
    ::testing::Values(
        // Grid above four widths: two crossed passes at twice the distance.
        PatternCase{"GridWide", 0, 2000, 4, false,
                    [](const PolygonSet& a, PolygonSet& r) {
                        fillWithLines(a, r, 400, 4000, 15, 0.0);
                        fillWithLines(a, r, 400, 4000, 15, 90.0);
                    }},
        // Grid at four widths or less: one pass, across on even layers, along y on odd ones.
        PatternCase{
            "GridNarrowEvenLayer", 0, 1600, 4, false,
            [](const PolygonSet& a, PolygonSet& r) { fillWithLines(a, r, 400, 1600, 15, 90.0); }},
        PatternCase{
            "GridNarrowOddLayer", 0, 1600, 5, false,
            [](const PolygonSet& a, PolygonSet& r) { fillWithLines(a, r, 400, 1600, 15, 0.0); }},
        // Lines: the first layer crossed with 150 % more overlap, then one pass along y.
        PatternCase{"LinesFirstLayer", 1, 2000, 0, false,
                    [](const PolygonSet& a, PolygonSet& r) {
                        fillWithLines(a, r, 400, 2000, 165, 0.0);
                        fillWithLines(a, r, 400, 2000, 165, 90.0);
                    }},
        PatternCase{
            "LinesAbove", 1, 2000, 1, false,
            [](const PolygonSet& a, PolygonSet& r) { fillWithLines(a, r, 400, 2000, 15, 0.0); }},
        PatternCase{
            "ZigzagOnSparseAreaWithInterface", 2, 2000, 7, true,
            [](const PolygonSet& a, PolygonSet& r) {
                PolygonSet copy = a;
                SupportLinePattern(copy, r, 2000, 400, 15, 0.0, 7).generate(20000, 600, true);
            }}),
    [](const ::testing::TestParamInfo<PatternCase>& info) { return info.param.name; });

TEST(SupportLinePattern, NoPatternWithoutLineDistanceOrType) {
    SupportLayerPart part;
    part.outline = {rect(0, 0, 12000, 8000)};
    ConfigSettings settings;
    PolygonSet result;
    for (const int type : {0, 1, 2}) {
        settings.supportType = type;
        settings.supportLineDistance = 0;
        fillSupportPattern(part, settings, 0, result);
        settings.supportLineDistance = -1;
        fillSupportPattern(part, settings, 0, result);
    }
    settings.supportType = 3;
    settings.supportLineDistance = 2000;
    fillSupportPattern(part, settings, 0, result);
    EXPECT_TRUE(result.empty());
    // The island itself is left as it was.
    EXPECT_EQ(part.outline, PolygonSet{rect(0, 0, 12000, 8000)});
}

}  // namespace
