#include "model/mesh_slicer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/model/mesh_builders.h"

namespace {

using meshbuild::addBox;
using meshbuild::addFence;
using meshbuild::finish;

// True when every point lies on the border of the axis-aligned rectangle.
bool onRectangleBorder(const Polygon& polygon, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    for (const IntPoint& p : polygon) {
        const bool inside = p.X >= x0 && p.X <= x1 && p.Y >= y0 && p.Y <= y1;
        const bool onEdge = p.X == x0 || p.X == x1 || p.Y == y0 || p.Y == y1;
        if (!inside || !onEdge) return false;
    }
    return true;
}

bool near(const IntPoint& p, int64_t x, int64_t y, int64_t tolerance = 2) {
    return std::llabs(p.X - x) <= tolerance && std::llabs(p.Y - y) <= tolerance;
}

Polygon square(int64_t size) { return Polygon{{0, 0}, {size, 0}, {size, size}, {0, size}}; }

TEST(MeshSlicer, PlaneHeightsFollowFirstZAndLayerHeight) {
    zelkVolume model;
    meshbuild::makeBox(model, 10000, 10000, 10000);
    const MeshSlicer slicer(&model, 100, 200, false, false);
    // (10000 - 100) / 200 + 1 planes at 100, 300, ... 9900.
    ASSERT_EQ(slicer.planes.size(), 50u);
    for (std::size_t i = 0; i < slicer.planes.size(); ++i) {
        EXPECT_EQ(slicer.planes[i].z, 100 + 200 * static_cast<int>(i));
    }
    EXPECT_EQ(slicer.mesh, &model);
    EXPECT_EQ(slicer.modelSize, (IntPoint3{10000, 10000, 10000}));
    EXPECT_EQ(slicer.modelMinZ, 0);
}

TEST(MeshSlicer, EveryPlaneOfAClosedBoxIsOneSquare) {
    zelkVolume model;
    addBox(model, -5000, 2000, 300, 5000, 12000, 10300);
    finish(model);
    const MeshSlicer slicer(&model, 400, 200, false, false);
    ASSERT_EQ(slicer.planes.size(), 50u);
    for (const SlicePlane& plane : slicer.planes) {
        SCOPED_TRACE(plane.z);
        EXPECT_TRUE(plane.segments.empty());
        EXPECT_TRUE(plane.faceToSegment.empty());
        EXPECT_TRUE(plane.openPolylines.empty());
        ASSERT_EQ(plane.polygons.size(), 1u);
        // Counter-clockwise: the solid lies left of every segment.
        EXPECT_EQ(ClipperLib::Area(plane.polygons[0]), 100000000.0);
        EXPECT_TRUE(onRectangleBorder(plane.polygons[0], -5000, 2000, 5000, 12000));
        const IntBoundingBox box = plane.polygons.boundingBox();
        EXPECT_EQ(box.min, IntPoint(-5000, 2000));
        EXPECT_EQ(box.max, IntPoint(5000, 12000));
    }
}

TEST(MeshSlicer, PlaneThroughAHorizontalFaceTakesNothingFromIt) {
    zelkVolume model;
    meshbuild::makeBox(model, 10000, 10000, 2000);
    // Planes at 0, 1000 and 2000: the bottom and top faces lie in the first and last plane.
    const MeshSlicer slicer(&model, 0, 1000, false, false);
    ASSERT_EQ(slicer.planes.size(), 3u);
    EXPECT_TRUE(slicer.planes[0].polygons.empty());
    EXPECT_EQ(slicer.planes[1].polygons.size(), 1u);
    EXPECT_EQ(ClipperLib::Area(slicer.planes[1].polygons[0]), 100000000.0);
}

TEST(MeshSlicer, ModelLowerThanTheFirstPlaneGetsOnePlaneAtItsTop) {
    zelkVolume model;
    meshbuild::makeBox(model, 10000, 10000, 100);
    const MeshSlicer slicer(&model, 150, 300, false, false);
    ASSERT_EQ(slicer.planes.size(), 1u);
    EXPECT_EQ(slicer.planes[0].z, 100);
}

TEST(MeshSlicer, NonPositiveLayerHeightBuildsNoPlanes) {
    zelkVolume model;
    meshbuild::makeBox(model, 10000, 10000, 10000);
    EXPECT_TRUE(MeshSlicer(&model, 100, 0, false, false).planes.empty());
    EXPECT_TRUE(MeshSlicer(&model, 100, -200, false, false).planes.empty());
}

TEST(MeshSlicer, IntersectTriangleInterpolatesEachEdgeAndTruncates) {
    const IntPoint3 lone{0, 0, 0};
    const IntPoint3 toStart{1000, 10, 3000};
    const IntPoint3 toEnd{-7, 2000, 3};
    const PlaneSegment s = MeshSlicer::intersectTriangle(lone, toStart, toEnd, 1);
    // 1000 * 1 / 3000 = 0.33 -> 0; 10 / 3000 -> 0; -7 * 1 / 3 = -2.33 -> -2; 2000 / 3 -> 666.
    EXPECT_EQ(s.start, IntPoint(0, 0));
    EXPECT_EQ(s.end, IntPoint(-2, 666));
    EXPECT_FALSE(s.addedToPolygon);
}

// A square fence of 20 mm whose path stops gap micrometres short of its first point, sliced
// in its middle.
struct GapCase {
    const char* name;
    std::vector<IntPoint> path;
    bool keepOpen;
    std::size_t closed;
    std::size_t open;
};

class JoiningDistance : public ::testing::TestWithParam<GapCase> {};

TEST_P(JoiningDistance, ClosesOrKeepsTheOutlineOpen) {
    const GapCase& c = GetParam();
    zelkVolume model;
    addFence(model, c.path, false, 0, 1000);
    finish(model);
    const MeshSlicer slicer(&model, 500, 1000, c.keepOpen, false);
    ASSERT_EQ(slicer.planes.size(), 1u);
    const SlicePlane& plane = slicer.planes[0];
    EXPECT_EQ(plane.polygons.size(), c.closed);
    ASSERT_EQ(plane.openPolylines.size(), c.open);
    if (c.closed == 1) {
        // The gap closes with a straight edge, so the square is whole again.
        EXPECT_NEAR(ClipperLib::Area(plane.polygons[0]), 400000000.0, 40000.0);
    }
    if (c.open == 1) {
        // An outline left open keeps every point, from the path's first to its last.
        const Polygon& line = plane.openPolylines[0];
        ASSERT_GE(line.size(), c.path.size());
        EXPECT_TRUE(near(line.front(), c.path.front().X, c.path.front().Y));
        EXPECT_TRUE(near(line.back(), c.path.back().X, c.path.back().Y));
        for (const IntPoint& corner : c.path) {
            bool found = false;
            for (const IntPoint& p : line) found = found || near(p, corner.X, corner.Y);
            EXPECT_TRUE(found) << corner.X << ", " << corner.Y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fences, JoiningDistance,
    ::testing::Values(
        GapCase{"gap15um", {{0, 0}, {20000, 0}, {20000, 20000}, {0, 20000}, {0, 15}}, false, 1, 0},
        GapCase{"gap5mm", {{5000, 0}, {20000, 0}, {20000, 20000}, {0, 20000}, {0, 0}}, false, 1, 0},
        GapCase{
            "gap11mm", {{11000, 0}, {20000, 0}, {20000, 20000}, {0, 20000}, {0, 0}}, false, 0, 1},
        GapCase{"gap11mmKeptOpen",
                {{11000, 0}, {20000, 0}, {20000, 20000}, {0, 20000}, {0, 0}},
                true,
                1,
                1}),
    [](const ::testing::TestParamInfo<GapCase>& info) { return std::string(info.param.name); });

TEST(MeshSlicer, ExtensiveStitchingClosesAnOutlineAlongAnother) {
    // A U below a 40 mm box whose two ends, 11 mm apart, sit on the box's front face.
    const std::vector<IntPoint> u{{5000, 0}, {5000, -5000}, {16000, -5000}, {16000, 0}};
    for (const bool stitch : {false, true}) {
        SCOPED_TRACE(stitch);
        zelkVolume model;
        addBox(model, 0, 0, 0, 40000, 40000, 1000);
        addFence(model, u, false, 0, 1000);
        finish(model);
        const MeshSlicer slicer(&model, 500, 1000, false, stitch);
        ASSERT_EQ(slicer.planes.size(), 1u);
        const SlicePlane& plane = slicer.planes[0];
        EXPECT_EQ(plane.polygons.size(), stitch ? 2u : 1u);
        EXPECT_EQ(plane.openPolylines.size(), stitch ? 0u : 1u);
        if (stitch) {
            ASSERT_EQ(plane.polygons.size(), 2u);
            EXPECT_EQ(std::abs(ClipperLib::Area(plane.polygons[1])), 11000.0 * 5000.0);
        }
    }
}

TEST(MeshSlicer, SegmentsFollowNeighbouringFacesWhateverTheirListOrder) {
    // The wall faces come in an order that starts chains in the middle of the outline; the
    // pieces still join into one closed outline.
    zelkVolume model;
    addFence(model, {{0, 0}, {20000, 0}, {20000, 20000}, {0, 20000}}, true, 0, 1000);
    std::swap(model.faces[1], model.faces[5]);
    std::swap(model.faces[0], model.faces[6]);
    finish(model);
    const MeshSlicer slicer(&model, 500, 1000, false, false);
    ASSERT_EQ(slicer.planes[0].polygons.size(), 1u);
    EXPECT_EQ(ClipperLib::Area(slicer.planes[0].polygons[0]), 400000000.0);
    EXPECT_TRUE(slicer.planes[0].openPolylines.empty());
}

// Stitching with one closed 100 mm square; both ends of the open lines lie more than 10 mm
// from any other end, so only the stitching can link them. Point indices of the square: the
// bottom edge ends at 1, the right edge at 2.
struct StitchCase {
    const char* name;
    std::vector<Polygon> open;
    std::vector<Polygon> expectedClosed;  // after the square
    std::vector<Polygon> expectedOpen;
};

class Stitching : public ::testing::TestWithParam<StitchCase> {};

TEST_P(Stitching, WalksTheShorterWayAndKeepsPointOrder) {
    const StitchCase& c = GetParam();
    SlicePlane plane;
    plane.polygons.push_back(square(100000));
    std::vector<Polygon> open = c.open;
    MeshSlicer::closeOpenPolylines(plane, open, false, true);
    ASSERT_EQ(plane.polygons.size(), 1 + c.expectedClosed.size());
    for (std::size_t k = 0; k < c.expectedClosed.size(); ++k) {
        EXPECT_EQ(plane.polygons[k + 1], c.expectedClosed[k]) << k;
    }
    ASSERT_EQ(plane.openPolylines.size(), c.expectedOpen.size());
    for (std::size_t k = 0; k < c.expectedOpen.size(); ++k) {
        EXPECT_EQ(plane.openPolylines[k], c.expectedOpen[k]) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Stitching,
    ::testing::Values(
        // Two lines, the backward way (along the bottom edge to its corner, then up): the
        // second line follows in its own order, continuing where the walk ends.
        StitchCase{
            "twoLinesBackward",
            {Polygon{{100000, 30000}, {120000, 30000}}, Polygon{{70000, -20000}, {70000, 0}}},
            {},
            {Polygon{{70000, -20000}, {70000, 0}, {100000, 0}, {100000, 30000}, {120000, 30000}}}},
        StitchCase{
            "twoLinesForward",
            {Polygon{{70000, 0}, {70000, -20000}}, Polygon{{120000, 30000}, {100000, 30000}}},
            {},
            {Polygon{{120000, 30000}, {100000, 30000}, {100000, 0}, {70000, 0}, {70000, -20000}}}},
        StitchCase{
            "oneLineForward",
            {Polygon{
                {70000, 0}, {70000, -20000}, {120000, -20000}, {120000, 30000}, {100000, 30000}}},
            {Polygon{{100000, 0},
                     {100000, 30000},
                     {120000, 30000},
                     {120000, -20000},
                     {70000, -20000},
                     {70000, 0}}},
            {}},
        StitchCase{
            "oneLineBackward",
            {Polygon{
                {100000, 30000}, {120000, 30000}, {120000, -20000}, {70000, -20000}, {70000, 0}}},
            {Polygon{{100000, 30000},
                     {120000, 30000},
                     {120000, -20000},
                     {70000, -20000},
                     {70000, 0},
                     {100000, 0}}},
            {}}),
    [](const ::testing::TestParamInfo<StitchCase>& info) { return std::string(info.param.name); });

TEST(MeshSlicer, NearEndsCloseAPolylineOnItselfBeforeLinkingACloserStart) {
    // The first line's end is 15 µm from its own start and 5 µm from the second line's start:
    // the near-ends pass closes it on itself; the second, 11 mm open, stays open.
    SlicePlane plane;
    std::vector<Polygon> open{
        Polygon{{0, 15}, {0, 0}, {20000, 0}, {20000, 20000}, {0, 20000}, {0, 30}},
        Polygon{{0, 25}, {-11000, 25}}};
    MeshSlicer::closeOpenPolylines(plane, open, false, false);
    ASSERT_EQ(plane.polygons.size(), 1u);
    EXPECT_EQ(ClipperLib::Area(plane.polygons[0]), 400000000.0);
    ASSERT_EQ(plane.openPolylines.size(), 1u);
    EXPECT_EQ(plane.openPolylines[0], (Polygon{{0, 25}, {-11000, 25}}));
}

TEST(MeshSlicer, NearestEndsTurnTheShorterLineRound) {
    // End to end, 1 mm apart: the shorter line is reversed and appended to the longer.
    SlicePlane plane;
    std::vector<Polygon> open{Polygon{{0, 0}, {30000, 0}},
                              Polygon{{-30000, 40000}, {30000, 40000}, {31000, 0}}};
    MeshSlicer::closeOpenPolylines(plane, open, false, false);
    ASSERT_EQ(plane.openPolylines.size(), 1u);
    EXPECT_EQ(plane.openPolylines[0],
              (Polygon{{-30000, 40000}, {30000, 40000}, {31000, 0}, {30000, 0}, {0, 0}}));
}

TEST(MeshSlicer, SmallOutlinesAreDroppedByTheirOpenLength) {
    SlicePlane plane;
    plane.polygons = PolygonSet{
        Polygon{{0, 0}, {450, 0}, {450, 450}},                    // 900 µm: dropped
        Polygon{{5000, 0}, {5500, 0}, {5500, 500}},               // exactly 1000 µm: kept
        Polygon{{9000, 0}, {9250, 0}, {9250, 250}, {9000, 250}},  // 750 µm: dropped
        Polygon{{20000, 0}},                                      // one point: dropped
    };
    std::vector<Polygon> open;
    MeshSlicer::closeOpenPolylines(plane, open, false, false);
    ASSERT_EQ(plane.polygons.size(), 1u);
    EXPECT_EQ(plane.polygons[0], (Polygon{{5000, 0}, {5500, 0}, {5500, 500}}));
}

TEST(MeshSlicer, ChainedOutlinesCountTheirWholePerimeter) {
    // A chain ends on its own first point, so the edges counted for the 1000 µm rule run all
    // the way round: a 240 µm box (960 µm) is dropped, a 250 µm box (1000 µm) is kept.
    for (const int side : {240, 250}) {
        SCOPED_TRACE(side);
        zelkVolume model;
        meshbuild::makeBox(model, side, side, 1000);
        const MeshSlicer slicer(&model, 500, 1000, false, false);
        ASSERT_EQ(slicer.planes.size(), 1u);
        EXPECT_EQ(slicer.planes[0].polygons.size(), side == 250 ? 1u : 0u);
    }
}

TEST(MeshSlicer, NearestPointOnPolygonsReachesOnly100Micrometres) {
    SlicePlane plane;
    plane.polygons.push_back(square(10000));
    const ClosestPolygonPoint hit = plane.nearestPointOnPolygons(IntPoint(4000, -100));
    EXPECT_EQ(hit.polygonIndex, 0);
    EXPECT_EQ(hit.pointIndex, 1);
    EXPECT_EQ(hit.point, IntPoint(4000, 0));
    EXPECT_EQ(plane.nearestPointOnPolygons(IntPoint(4000, -101)).polygonIndex, -1);
    const GapCloserResult apart =
        plane.closeGapAlongPolygon(IntPoint(4000, -50), IntPoint(5000, 20000));
    EXPECT_EQ(apart.length, -1);
}

struct FixCase {
    int fixFlags;
    bool innerInverted;
    std::size_t outlinePolygons;
};

class FixBits : public ::testing::TestWithParam<FixCase> {};

TEST_P(FixBits, DecideWhetherOverlapsMergeOrBecomeHoles) {
    const FixCase& c = GetParam();
    zelkVolume model;
    addBox(model, 0, 0, 0, 20000, 20000, 1000);
    addBox(model, 5000, 5000, 0, 15000, 15000, 1000, c.innerInverted);
    finish(model);
    MeshSlicer slicer(&model, 500, 1000, false, false);
    ASSERT_EQ(slicer.planes.size(), 1u);
    MeshLayer layer;
    MeshSlicer::splitLayerIntoParts(layer, slicer.planes[0], c.fixFlags);
    EXPECT_EQ(layer.sliceZ, 500);
    EXPECT_EQ(layer.printZ, 500);
    ASSERT_EQ(layer.parts.size(), 1u);
    const MeshLayerPart& part = layer.parts[0];
    EXPECT_EQ(part.outline.size(), c.outlinePolygons);
    EXPECT_EQ(part.boundaryBox.min, IntPoint(0, 0));
    EXPECT_EQ(part.boundaryBox.max, IntPoint(20000, 20000));
    EXPECT_TRUE(part.insets.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FixBits,
                         ::testing::Values(
                             // Even-odd: the overlap of two solids becomes a hole.
                             FixCase{0, false, 2u},
                             // Non-zero: two solids merge, a true hole stays one.
                             FixCase{0x1, false, 1u}, FixCase{0x1, true, 2u},
                             // Every outline turned the same way: all merge.
                             FixCase{0x2, false, 1u}, FixCase{0x2, true, 1u},
                             // Other bits do not count as union bits.
                             FixCase{0x4 | 0x10, false, 2u}));

TEST(MeshSlicer, SplitCopiesOpenLinesAndMakesOneIslandPerOutline) {
    SlicePlane plane;
    plane.z = 700;
    plane.polygons = PolygonSet{square(1000), Polygon{{5000, 0}, {6000, 0}, {6000, 1000}}};
    plane.openPolylines = PolygonSet{Polygon{{0, 0}, {5, 5}, {9, 0}}};
    MeshLayer layer;
    MeshSlicer::splitLayerIntoParts(layer, plane, 0);
    EXPECT_EQ(layer.openLines, plane.openPolylines);
    ASSERT_EQ(layer.parts.size(), 2u);
    for (const MeshLayerPart& part : layer.parts) {
        EXPECT_EQ(part.boundaryBox.min, part.outline.boundingBox().min);
        EXPECT_EQ(part.boundaryBox.max, part.outline.boundingBox().max);
    }
}

TEST(MeshLayerRecords, NewPartsHaveTheLowestBoxAndNoContents) {
    const MeshLayerPart part;
    const SupportLayerPart support;
    const IntPoint lowest(INT64_MIN, INT64_MIN);
    EXPECT_EQ(part.boundaryBox.min, lowest);
    EXPECT_EQ(part.boundaryBox.max, lowest);
    EXPECT_EQ(support.boundaryBox.min, lowest);
    EXPECT_EQ(support.boundaryBox.max, lowest);
    EXPECT_TRUE(part.outline.empty() && part.insets.empty() && part.skinParts.empty());
    EXPECT_TRUE(support.outline.empty() && support.bridgeAngles.empty());
}

}  // namespace
