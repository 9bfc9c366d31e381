/*
 * Tests of the voxel lattice infill. InfillVoxelTestAccess opens the lattice's build steps and
 * work arrays, so a test can run rotateMesh, buildGrid, markSurfaceCells, markOutside and
 * collectCorners one at a time and read the cell states, corners and walls in between. The helpers
 * build meshes (a box, a steep bipyramid) or load shared sample models. Simple re-implementations
 * of the region grouping, remaining-work and cover-cost measures are checked against the lattice's
 * own. The remaining tests follow the public order: setMesh, then generate, then layerLines at a
 * height, which appends clipped wall cuts to a result.
 */
#include "engine/infill_voxel.h"

#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/model_io.h"
#include "tests/common/test_support.h"
#include "tests/model/mesh_builders.h"

// Reaches the lattice's build steps and work arrays, so the tests can run them one by one.
struct InfillVoxelTestAccess {
    using Corner = InfillVoxel::Corner;

    // Steps 1 to 5 of the build: model in the lattice frame, grid, surface, outside, corners.
    static void buildUpToCorners(InfillVoxel& voxel, double lineDistance) {
        // Each step works on what the one before left: the grid is sized from the rotated
        // vertices, the outside flood needs the surface shell, and corners come from the decided
        // cells. The clear comes first so no earlier lattice's arrays remain.
        voxel.clear();
        voxel.rotateMesh();
        // The cube edge is 2.5 line distances, the same rule generate applies: 2.0 gives 5.0 and
        // 1.0 gives 2.5.
        voxel.buildGrid(static_cast<float>(lineDistance * 3.0 / 1.2));
        voxel.markSurfaceCells();
        voxel.markOutside();
        voxel.collectCorners();
    }
    static void setLatticeVertices(InfillVoxel& voxel,
                                   const std::vector<std::array<double, 3>>& p) {
        // Replaces the rotated vertices outright, so buildGrid sizes the grid from these points
        // alone and rotateMesh is not needed.
        voxel.latticeVertices_.clear();
        for (const auto& v : p)
            voxel.latticeVertices_.push_back(InfillVoxel::Vec3{v[0], v[1], v[2]});
    }
    static void buildGrid(InfillVoxel& voxel, float s) { voxel.buildGrid(s); }
    static void markSurfaceCells(InfillVoxel& voxel) { voxel.markSurfaceCells(); }
    // The caller must keep x, y and z inside the cell range, 0 to gridPoints - 2 on each axis.
    static std::int8_t cellState(const InfillVoxel& voxel, int x, int y, int z) {
        return voxel.cellStates_[voxel.cellIndex(x, y, z)];
    }
    static const std::vector<Corner>& corners(const InfillVoxel& voxel) { return voxel.corners_; }
    // Returns the chosen direction and writes that direction's region size into size.
    static int cheapestDirection(InfillVoxel& voxel, const Corner& c, int& size) {
        return voxel.cheapestDirection(c, size);
    }
    static int regionSize(InfillVoxel& voxel, const Corner& c, int direction) {
        // The count of one flood from the corner in the given direction, the single-corner
        // reference the shared measures are compared with.
        return voxel.floodFrom(c, direction, false).count;
    }
    // Every corner's three region sizes as the passes see them, measured class by class.
    static std::vector<int> allRegionSizes(InfillVoxel& voxel) {
        // updateClasses fills each corner's three region sizes; flattening them gives entry 3k + r
        // for corner k and direction r, the layout the tests index.
        voxel.updateClasses();
        std::vector<int> sizes;
        for (const Corner& c : voxel.corners_) sizes.insert(sizes.end(), c.region, c.region + 3);
        return sizes;
    }
    static bool supportNextCorner(InfillVoxel& voxel) { return voxel.supportNextCorner(); }
    static void refreshCorners(InfillVoxel& voxel) { voxel.refreshCorners(); }
    // With this flag set, generate measures everything anew at each step;
    // KeptMeasuresMatchFreshOnes uses such a lattice as the reference.
    static void measureAfresh(InfillVoxel& voxel) { voxel.alwaysMeasureAfresh_ = true; }
    static double remainingWork(InfillVoxel& voxel) { return voxel.remainingWork(); }
    static std::int64_t coverCost(InfillVoxel& voxel) { return voxel.coverCost(); }
    static bool neighbourFaceVisited(const InfillVoxel& voxel, const Corner& c, int direction) {
        return voxel.neighbourFaceVisited(c, direction);
    }
    // The walls of a finished lattice.
    static std::vector<std::uint64_t> walls(const InfillVoxel& voxel) {
        std::vector<std::uint64_t> all;
        // Joins the bit words of every orientation in turn, so one comparison covers all walls.
        for (const auto& bits : voxel.wallBits_) all.insert(all.end(), bits.begin(), bits.end());
        return all;
    }
    static std::vector<IntPoint> cut(const InfillVoxel& voxel, double height) {
        std::vector<IntPoint> points;
        // The points come in pairs, each pair one segment; the cut test checks the count is even.
        voxel.cutWalls(height, points);
        return points;
    }
    // Every wall face the plane at height crosses, as its own segment between the two edges
    // it crosses.
    static std::vector<std::pair<IntPoint, IntPoint>> crossedWallFaces(const InfillVoxel& voxel,
                                                                       double height) {
        std::vector<std::pair<IntPoint, IntPoint>> out;
        // Low corners stop at n - 2 on each axis, so a step of one along any in-plane axis stays
        // on the grid.
        const auto n = voxel.gridPoints();
        // Orientation of the x-, y- and z-faces.
        const int orientations[3] = {1, 2, 0};
        for (int family = 0; family < 3; ++family) {
            for (int x = 0; x <= n[0] - 2; ++x) {
                for (int y = 0; y <= n[1] - 2; ++y) {
                    for (int z = 0; z <= n[2] - 2; ++z) {
                        if (!voxel.isWall(orientations[family], x, y, z)) continue;
                        // The face's four corners: the low one and the steps along its two
                        // in-plane axes.
                        const int planeAxis = family;
                        int s1[3] = {0, 0, 0};
                        int s2[3] = {0, 0, 0};
                        // The two in-plane axes are the two other than the family's: family 0
                        // steps along y and z, family 1 along z and x, family 2 along x and y.
                        s1[(planeAxis + 1) % 3] = 1;
                        s2[(planeAxis + 2) % 3] = 1;
                        const std::array<int, 3> c00{x, y, z};
                        const std::array<int, 3> c10{x + s1[0], y + s1[1], z + s1[2]};
                        const std::array<int, 3> c01{x + s2[0], y + s2[1], z + s2[2]};
                        const std::array<int, 3> c11{x + s1[0] + s2[0], y + s1[1] + s2[1],
                                                     z + s1[2] + s2[2]};
                        auto h = [&](const std::array<int, 3>& g) {
                            return voxel.gridPointHeight(g[0], g[1], g[2]);
                        };
                        std::vector<IntPoint> points;
                        const std::array<int, 3>* edges[4][2] = {
                            {&c00, &c10}, {&c00, &c01}, {&c10, &c11}, {&c01, &c11}};
                        for (const auto& e : edges) {
                            const double h0 = h(*e[0]);
                            const double h1 = h(*e[1]);
                            // Only an edge whose first point is at or below the height and whose
                            // second is above it counts. A grid point exactly at the height is
                            // therefore counted on one edge only: with h(c10) equal to the height,
                            // edge c00-c10 fails and edge c10-c11 passes.
                            if (h0 <= height && height < h1)
                                points.push_back(voxel.edgePoint(*e[0], *e[1], height));
                        }
                        // A face with other than two crossed edges gives no segment.
                        if (points.size() == 2) out.emplace_back(points[0], points[1]);
                    }
                }
            }
        }
        return out;
    }
    static int pickDirection(int a, int b, int c) { return InfillVoxel::pickDirection(a, b, c); }
    static int pickLargest(const std::vector<int>& v) { return InfillVoxel::pickLargest(v); }
    static void clipSegment(const InfillVoxel& voxel, IntPoint p0, IntPoint p1,
                            const PolygonSet& grown, PolygonSet& result) {
        voxel.clipSegment(p0, p1, grown, result);
    }
};

namespace {

using Access = InfillVoxelTestAccess;

// A counter-clockwise square as a one-polygon area, in micrometres.
PolygonSet squareArea(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    return PolygonSet{Polygon{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

// An axis-aligned box of equal sides; 20000 is the 20 mm cube the tests use.
std::unique_ptr<zelkVolume> cube(int64_t size) {
    auto model = std::make_unique<zelkVolume>();
    meshbuild::makeBox(*model, size, size, size);
    return model;
}

// Two square pyramids base to base (an octahedron stretched upward): every face is steeper
// than 45 degrees, so nothing faces upward.
std::unique_ptr<zelkVolume> steepBipyramid() {
    auto model = std::make_unique<zelkVolume>();
    // The ring sits 30 mm up at 10 mm from the axis, so each face rises 30 over a run of 10, well
    // above 45 degrees.
    const int64_t h = 10000;
    const int64_t z = 30000;
    const int32_t top = meshbuild::addVertex(*model, 0, 0, 2 * z);
    const int32_t bottom = meshbuild::addVertex(*model, 0, 0, 0);
    const int32_t ring[4] = {
        meshbuild::addVertex(*model, h, -h, z), meshbuild::addVertex(*model, h, h, z),
        meshbuild::addVertex(*model, -h, h, z), meshbuild::addVertex(*model, -h, -h, z)};
    // The ring runs counter-clockwise seen from above; upper faces take it in that order and lower
    // faces in reverse, so both sets face away from the body.
    for (int k = 0; k < 4; ++k) {
        meshbuild::addFace(*model, ring[k], ring[(k + 1) % 4], top);
        meshbuild::addFace(*model, ring[(k + 1) % 4], ring[k], bottom);
    }
    meshbuild::finish(*model);
    return model;
}

// A sample model that holds one model, or none when it does not load so.
std::unique_ptr<zelkVolume> loadShared(const char* name) {
    // Returns nullptr when loading fails or the file holds more or fewer than one model; callers
    // assert on the result.
    const QString path = testsupport::sharedModel(QString::fromLatin1(name));
    ModelIO loader;
    ModelIO::ModelList models;
    if (!loader.LoadModel(path, models) || models.size() != 1) return nullptr;
    return std::move(models.front());
}

// Inclusive box test, widened by slack on every side.
bool within(const IntPoint& p, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t slack) {
    return p.X >= x0 - slack && p.X <= x1 + slack && p.Y >= y0 - slack && p.Y <= y1 + slack;
}

// Uses only the first two points; callers pass two-point lines.
double lengthOf(const Polygon& line) {
    return std::hypot(static_cast<double>(line[1].X - line[0].X),
                      static_cast<double>(line[1].Y - line[0].Y));
}

TEST(InfillVoxel, CubeEdgeIsTwoAndAHalfLineDistances) {
    const struct {
        double lineDistance;
        float cube;
    } cases[] = {{2.0, 5.0f}, {1.0, 2.5f}, {2.666, static_cast<float>(2.666 * 3.0 / 1.2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lineDistance);
        auto model = cube(20000);
        InfillVoxel voxel;
        voxel.setMesh(model.get());
        voxel.generate(c.lineDistance, false);
        EXPECT_TRUE(voxel.hasLattice());
        EXPECT_EQ(voxel.voxelSize(), c.cube);
        EXPECT_FALSE(voxel.wasCoarsened());
    }
}

TEST(InfillVoxel, GridLeavesThreeEmptyCellsOnEverySide) {
    // Grid points along an axis: ceil((extent + 6 s) / s); 20 mm at s = 5 gives 10.
    const struct {
        double extent;
        int points;
    } cases[] = {{20.0, 10}, {19.99, 10}, {20.01, 11}, {0.0, 6}, {7.5, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extent);
        zelkVolume unused;
        InfillVoxel voxel;
        voxel.setMesh(&unused);
        Access::setLatticeVertices(voxel,
                                   {{-4.0, 1.0, 2.0}, {-4.0 + c.extent, 1.0, 2.0 + c.extent}});
        Access::buildGrid(voxel, 5.0f);
        EXPECT_EQ(voxel.gridPoints()[0], c.points);
        EXPECT_EQ(voxel.gridPoints()[1], 6);
        EXPECT_EQ(voxel.gridPoints()[2], c.points);
    }
}

TEST(InfillVoxel, NoLatticeWithoutPositiveLineDistance) {
    auto model = cube(20000);
    // Zero, negative and NaN line distances each leave no lattice and a voxel size of zero.
    for (double d : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        InfillVoxel voxel;
        voxel.setMesh(model.get());
        voxel.generate(d, false);
        EXPECT_FALSE(voxel.hasLattice()) << d;
        EXPECT_EQ(voxel.voxelSize(), 0.0f);
    }
    InfillVoxel withoutModel;
    withoutModel.generate(2.0, false);
    EXPECT_FALSE(withoutModel.hasLattice());
    InfillVoxel otherType;
    // Lattice type 2 builds nothing, although types 0 and 1 do in the other tests.
    otherType.setLatticeType(2);
    otherType.setMesh(model.get());
    otherType.generate(2.0, false);
    EXPECT_FALSE(otherType.hasLattice());
}

TEST(InfillVoxel, EarlierLatticeIsNeverUsedAgain) {
    auto model = cube(20000);
    const PolygonSet area = squareArea(800, 800, 19200, 19200);
    InfillVoxel voxel;
    voxel.setMesh(model.get());
    voxel.generate(2.666, false);
    PolygonSet lines;
    voxel.layerLines(area, lines, 400, 15, 10.0);
    ASSERT_FALSE(lines.empty());

    // A run without voxel infill for this model leaves no lattice behind.
    voxel.generate(0.0, false);
    EXPECT_FALSE(voxel.hasLattice());
    PolygonSet none;
    voxel.layerLines(area, none, 400, 15, 10.0);
    EXPECT_TRUE(none.empty());

    // Another model drops the lattice of the first until it is generated for the new one.
    voxel.generate(2.666, false);
    ASSERT_TRUE(voxel.hasLattice());
    auto other = cube(10000);
    voxel.setMesh(other.get());
    EXPECT_FALSE(voxel.hasLattice());
    voxel.layerLines(area, none, 400, 15, 10.0);
    EXPECT_TRUE(none.empty());

    // clear() drops it too; copies (the processor's list grows by copying) cut the same.
    voxel.setMesh(model.get());
    voxel.generate(2.666, false);
    std::vector<InfillVoxel> list;
    list.push_back(voxel);
    list.push_back(voxel);
    PolygonSet copied;
    list[1].layerLines(area, copied, 400, 15, 10.0);
    // A copy cuts exactly what the original cut earlier with the same area, width, overlap and
    // height.
    EXPECT_EQ(copied, lines);
    voxel.clear();
    voxel.layerLines(area, none, 400, 15, 10.0);
    EXPECT_TRUE(none.empty());
}

// Worked cases: {5, 5, 7} has its smallest at 0 and 1 and the tie goes to 1; {7, 7, 7} gives 2;
// {9, 2, 2} gives 2.
TEST(InfillVoxel, DirectionChoiceGoesToTheSmallestRegionAndTiesToTheLaterDirection) {
    const struct {
        int r0, r1, r2, direction;
    } cases[] = {{5, 5, 7, 1}, {4, 9, 4, 2}, {3, 5, 6, 0}, {6, 3, 5, 1},
                 {6, 5, 3, 2}, {7, 7, 7, 2}, {2, 9, 2, 2}, {9, 2, 2, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(Access::pickDirection(c.r0, c.r1, c.r2), c.direction)
            << c.r0 << " " << c.r1 << " " << c.r2;
    }
    // The corner closed next is the one whose cheapest region is largest, the first of equals.
    EXPECT_EQ(Access::pickLargest({3, 8, 8}), 1);
    // 9 is largest at indices 2 and 3 and the first, 2, wins; an empty list gives -1.
    EXPECT_EQ(Access::pickLargest({8, 3, 9, 9}), 2);
    EXPECT_EQ(Access::pickLargest({}), -1);
}

TEST(InfillVoxel, SharedRegionSizesMatchOneFloodPerCorner) {
    SKIP_WITHOUT_SHARED_MODELS();
    auto model = loadShared("bunny.stl");
    ASSERT_TRUE(model);
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        InfillVoxel voxel;
        voxel.setLatticeType(type);
        voxel.setMesh(model.get());
        // Line distance 1.0 gives 2.5 mm cubes.
        Access::buildUpToCorners(voxel, 1.0);
        // Compare on the first lattice and again after some walls were added.
        for (int step = 0; step < 3; ++step) {
            const auto& corners = Access::corners(voxel);
            ASSERT_FALSE(corners.empty());
            const std::vector<int> shared = Access::allRegionSizes(voxel);
            for (std::size_t k = 0; k < corners.size(); ++k) {
                for (int r = 0; r < 3; ++r) {
                    ASSERT_EQ(shared[3 * k + r], Access::regionSize(voxel, corners[k], r))
                        << "corner " << k << " direction " << r;
                }
                int size = 0;
                const int direction = Access::cheapestDirection(voxel, corners[k], size);
                // The size cheapestDirection reports must be the shared size of the very direction
                // it chose.
                EXPECT_EQ(size, shared[3 * k + direction]);
            }
            // Five corners are supported between comparisons, so later rounds measure a lattice
            // that already has walls.
            for (int i = 0; i < 5; ++i) Access::supportNextCorner(voxel);
        }
    }
}

// The two measures exactly as the grouping rule reads: entries e = 3k + r in order, each
// head flooding from its corner and taking every later entry of its direction and plane with
// a neighbouring face in the flood.
struct NaiveGroups {
    // Index of each entry's head entry; a head points to itself.
    std::vector<int> group;
    // Region size, filled only for head entries; the others stay zero.
    std::vector<int> size;
    std::vector<std::vector<int>> listed;  // corners listed in each head's group
};

NaiveGroups naiveGroups(InfillVoxel& voxel) {
    Access::refreshCorners(voxel);
    const auto& corners = Access::corners(voxel);
    const std::size_t entries = corners.size() * 3;
    NaiveGroups g;
    g.group.resize(entries);
    g.size.assign(entries, 0);
    g.listed.resize(entries);
    for (std::size_t e = 0; e < entries; ++e) g.group[e] = static_cast<int>(e);
    auto plane = [&](std::size_t k, int r) {
        // Direction 0 groups by z, direction 1 by x, direction 2 by y; entries in different planes
        // never share a group.
        return r == 0 ? corners[k].z : r == 1 ? corners[k].x : corners[k].y;
    };
    for (std::size_t e = 0; e < entries; ++e) {
        // An entry already taken by an earlier head is skipped, so each entry has one head and is
        // flooded at most once.
        if (g.group[e] != static_cast<int>(e)) continue;
        const std::size_t k = e / 3;
        const int r = static_cast<int>(e % 3);
        g.size[e] = Access::regionSize(voxel, corners[k], r);
        g.listed[e].push_back(static_cast<int>(k));
        // Stepping by three keeps the direction r and starts at the next corner, so only later
        // entries can join.
        for (std::size_t later = e + 3; later < entries; later += 3) {
            const std::size_t k2 = later / 3;
            if (plane(k2, r) != plane(k, r)) continue;
            if (!Access::neighbourFaceVisited(voxel, corners[k2], r)) continue;
            g.group[later] = static_cast<int>(e);
            g.listed[e].push_back(static_cast<int>(k2));
        }
    }
    return g;
}

// Each group's region size is shared equally among its entries, and every corner adds its smallest
// share over the three directions: a head of size 12 with three entries gives each of them 4.
double naiveRemainingWork(InfillVoxel& voxel) {
    const NaiveGroups g = naiveGroups(voxel);
    std::vector<int> count(g.group.size(), 0);
    for (int head : g.group) ++count[head];
    double total = 0.0;
    for (std::size_t k = 0; k * 3 < g.group.size(); ++k) {
        double best = 0.0;
        for (int r = 0; r < 3; ++r) {
            const int head = g.group[3 * k + r];
            const double ratio = static_cast<double>(g.size[head]) / count[head];
            // Direction 0 seeds best, so a share of zero is still kept.
            if (r == 0 || ratio < best) best = ratio;
        }
        total += best;
    }
    return total;
}

// Each corner picks a direction by pickDirection over its three group sizes and keeps that group's
// head. A greedy loop then takes the uncovered corner whose chosen group is largest, the first of
// equals through the strict comparison, adds that size to the cost and covers every corner listed
// in the group.
std::int64_t naiveCoverCost(InfillVoxel& voxel) {
    const NaiveGroups g = naiveGroups(voxel);
    const std::size_t n = g.group.size() / 3;
    std::vector<int> chosen(n);
    for (std::size_t k = 0; k < n; ++k) {
        const int r = Access::pickDirection(g.size[g.group[3 * k]], g.size[g.group[3 * k + 1]],
                                            g.size[g.group[3 * k + 2]]);
        chosen[k] = g.group[3 * k + r];
    }
    std::vector<bool> covered(n, false);
    std::int64_t cost = 0;
    for (;;) {
        int pick = -1;
        for (std::size_t k = 0; k < n; ++k) {
            if (!covered[k] && (pick < 0 || g.size[chosen[k]] > g.size[chosen[pick]]))
                pick = static_cast<int>(k);
        }
        // The loop always ends: the picked corner is itself listed in its chosen head's group, so
        // each round covers at least one more corner.
        if (pick < 0) return cost;
        cost += g.size[chosen[pick]];
        for (int k : g.listed[chosen[pick]]) covered[k] = true;
    }
}

TEST(InfillVoxel, MeasuresMatchTheEntryOrderGrouping) {
    SKIP_WITHOUT_SHARED_MODELS();
    auto model = loadShared("bunny.stl");
    ASSERT_TRUE(model);
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        InfillVoxel voxel;
        voxel.setLatticeType(type);
        voxel.setMesh(model.get());
        Access::buildUpToCorners(voxel, 1.0);
        // Ten corners are supported between the up to four comparisons, which stop early once no
        // corners are left.
        for (int step = 0; step < 4 && !Access::corners(voxel).empty(); ++step) {
            EXPECT_DOUBLE_EQ(Access::remainingWork(voxel), naiveRemainingWork(voxel));
            EXPECT_EQ(Access::coverCost(voxel), naiveCoverCost(voxel));
            for (int i = 0; i < 10; ++i) Access::supportNextCorner(voxel);
        }
    }
}

TEST(InfillVoxel, KeptMeasuresMatchFreshOnes) {
    // Measures kept from earlier steps (and trials) must give the very walls that measuring
    // everything afresh at every step gives.
    SKIP_WITHOUT_SHARED_MODELS();
    auto model = loadShared("bunny.stl");
    ASSERT_TRUE(model);
    const struct {
        int type;
        bool reduceOverhang;
        double lineDistance;
    } cases[] = {{0, false, 0.8}, {1, false, 0.8}, {0, true, 1.5}, {1, true, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.reduceOverhang);
        InfillVoxel kept;
        kept.setLatticeType(c.type);
        kept.setMesh(model.get());
        kept.generate(c.lineDistance, c.reduceOverhang);
        InfillVoxel fresh;
        fresh.setLatticeType(c.type);
        fresh.setMesh(model.get());
        Access::measureAfresh(fresh);
        fresh.generate(c.lineDistance, c.reduceOverhang);
        ASSERT_TRUE(kept.hasLattice());
        // The wall bits must match bit for bit, not just in count.
        EXPECT_EQ(Access::walls(kept), Access::walls(fresh));
    }
}

TEST(InfillVoxel, CutRunsFollowTheCrossedWallFaces) {
    SKIP_WITHOUT_SHARED_MODELS();
    auto model = loadShared("bunny.stl");
    ASSERT_TRUE(model);
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        InfillVoxel voxel;
        voxel.setLatticeType(type);
        voxel.setMesh(model.get());
        voxel.generate(1.0, false);
        std::size_t allFaces = 0;
        for (double h : {3.1, 20.0, 33.33, 55.0}) {
            SCOPED_TRACE(h);
            const std::vector<IntPoint> cut = Access::cut(voxel, h);
            const auto faces = Access::crossedWallFaces(voxel, h);
            allFaces += faces.size();
            ASSERT_EQ(cut.size() % 2, 0u);
            // Runs of faces merge into straight segments: the same total length in fewer
            // pieces, each ending where one of the faces ends.
            double cutLength = 0.0;
            for (std::size_t i = 0; i < cut.size(); i += 2)
                cutLength += lengthOf(Polygon{cut[i], cut[i + 1]});
            double faceLength = 0.0;
            for (const auto& f : faces) faceLength += lengthOf(Polygon{f.first, f.second});
            // Three micrometres of tolerance per face allows for truncated end points.
            EXPECT_NEAR(cutLength, faceLength, 3.0 * static_cast<double>(faces.size()));
            // Merging runs may only lower the number of pieces, never raise it.
            EXPECT_LE(cut.size() / 2, faces.size());
            for (const IntPoint& p : cut) {
                bool found = false;
                for (const auto& f : faces) {
                    // Every cut end must lie within 2 um of an end of some crossed face.
                    if (std::llabs(p.X - f.first.X) <= 2 && std::llabs(p.Y - f.first.Y) <= 2)
                        found = true;
                    if (std::llabs(p.X - f.second.X) <= 2 && std::llabs(p.Y - f.second.Y) <= 2)
                        found = true;
                    if (found) break;
                }
                EXPECT_TRUE(found) << p.X << " " << p.Y;
            }
        }
        // Summed over the four heights, so the checks above rest on more than a handful of faces.
        EXPECT_GT(allFaces, 100u);
    }
}

using NamedModels = std::vector<std::pair<const char*, std::unique_ptr<zelkVolume>>>;

// Outside cells must never touch undecided (inside) cells: a gap in the shell would let the
// outside flood run through the model and leave it without walls.
void expectShellKeepsTheOutsideFloodOut(const NamedModels& models) {
    for (const auto& entry : models) {
        // 2.0 gives 5 mm cubes and 0.7 gives 1.75 mm cubes.
        for (double d : {2.0, 0.7}) {
            SCOPED_TRACE(std::string(entry.first) + " " + std::to_string(d));
            InfillVoxel voxel;
            voxel.setMesh(entry.second.get());
            Access::buildUpToCorners(voxel, d);
            const auto n = voxel.gridPoints();
            int inside = 0;
            int leaks = 0;
            // Cells run from 0 to n - 2; scanning 1 to n - 3 keeps every neighbour index on the
            // grid.
            for (int x = 1; x <= n[0] - 3; ++x) {
                for (int y = 1; y <= n[1] - 3; ++y) {
                    for (int z = 1; z <= n[2] - 3; ++z) {
                        const std::int8_t state = Access::cellState(voxel, x, y, z);
                        if (state == InfillVoxel::kInterior) ++inside;
                        if (state != InfillVoxel::kOutside) continue;
                        const int next[6][3] = {{x - 1, y, z}, {x + 1, y, z}, {x, y - 1, z},
                                                {x, y + 1, z}, {x, y, z - 1}, {x, y, z + 1}};
                        for (const auto& c : next) {
                            // A neighbour counts as a leak only when it is interior and lies
                            // inside the scanned range as well.
                            if (Access::cellState(voxel, c[0], c[1], c[2]) ==
                                    InfillVoxel::kInterior &&
                                c[0] >= 1 && c[1] >= 1 && c[2] >= 1 && c[0] <= n[0] - 3 &&
                                c[1] <= n[1] - 3 && c[2] <= n[2] - 3)
                                ++leaks;
                        }
                    }
                }
            }
            EXPECT_EQ(leaks, 0);
            // At 5 mm cubes the pinion's shell takes every cell; finer cubes leave an inside.
            if (d < 1.0) {
                EXPECT_GT(inside, 0);
            }
        }
    }
}

TEST(InfillVoxel, SurfaceShellKeepsTheOutsideFloodOut) {
    NamedModels models;
    models.emplace_back("cube", cube(20000));
    models.emplace_back("bipyramid", steepBipyramid());
    expectShellKeepsTheOutsideFloodOut(models);
}

TEST(InfillVoxel, SurfaceShellKeepsTheOutsideFloodOutOfTheSampleModels) {
    SKIP_WITHOUT_SHARED_MODELS();
    NamedModels models;
    for (const char* name : {"bunny.stl", "pinion.stl", "cube-cut.stl"}) {
        models.emplace_back(name, loadShared(name));
        ASSERT_TRUE(models.back().second) << name;
    }
    expectShellKeepsTheOutsideFloodOut(models);
}

TEST(InfillVoxel, TriangleOnAGridPlaneMarksTheCellsItCovers) {
    // One triangle lying in the lattice plane z = 3 (grid units, s = 1): legs of 10 along x
    // and y from grid point (3, 3, 3).
    zelkVolume model;
    // Face indices 0, 1 and 2 refer to the three lattice vertices set below; rotateMesh is not
    // run, so those are given directly in grid units.
    meshbuild::addVertex(model, 0, 0, 0);
    meshbuild::addVertex(model, 1000, 0, 0);
    meshbuild::addVertex(model, 0, 1000, 0);
    meshbuild::addFace(model, 0, 1, 2);
    InfillVoxel voxel;
    voxel.setMesh(&model);
    Access::setLatticeVertices(voxel, {{0.0, 0.0, 0.0}, {10.0, 0.0, 0.0}, {0.0, 10.0, 0.0}});
    // With a cube edge of 1 and three empty cells on each side, the triangle's right angle lands
    // on grid point (3, 3, 3).
    Access::buildGrid(voxel, 1.0f);
    Access::markSurfaceCells(voxel);
    const auto n = voxel.gridPoints();
    for (int x = 0; x <= n[0] - 2; ++x) {
        for (int y = 0; y <= n[1] - 2; ++y) {
            for (int z = 0; z <= n[2] - 2; ++z) {
                const bool marked = Access::cellState(voxel, x, y, z) == InfillVoxel::kSurface;
                // Cells whose square lies wholly inside the triangle must be marked; nothing
                // may be marked off the triangle's plane or beyond its box.
                if (z == 3 && x >= 3 && y >= 3 && (x - 3) + (y - 3) <= 9) {
                    EXPECT_TRUE(marked) << x << " " << y;
                }
                if (marked) {
                    // The triangle lies on the boundary between cell layers 2 and 3, so either may
                    // be marked.
                    EXPECT_TRUE(z == 2 || z == 3) << x << " " << y << " " << z;
                    // The triangle covers cells 3 to 12 on x and y; one cell of slack is allowed
                    // on each side.
                    EXPECT_TRUE(x >= 2 && x <= 13 && y >= 2 && y <= 13) << x << " " << y;
                }
            }
        }
    }
}

// The 20 mm cube with its sparse area 0.8 mm inside the walls, cut at mid height.
struct CubeCase {
    int latticeType;
    bool reduceOverhang;
};

class MiddleLayerOfACube : public ::testing::TestWithParam<CubeCase> {};

TEST_P(MiddleLayerOfACube, LinesLieInsideTheGrownSparseArea) {
    auto model = cube(20000);
    InfillVoxel voxel;
    voxel.setLatticeType(GetParam().latticeType);
    voxel.setMesh(model.get());
    voxel.generate(2.666, GetParam().reduceOverhang);
    ASSERT_TRUE(voxel.hasLattice());

    const PolygonSet area = squareArea(800, 800, 19200, 19200);
    PolygonSet lines;
    voxel.layerLines(area, lines, 400, 15, 10.0);
    ASSERT_FALSE(lines.empty());
    // Grown by 400 * 15 / 100 = 60 um; 2 um of slack for the truncated end points.
    int longLines = 0;
    for (const Polygon& line : lines) {
        ASSERT_EQ(line.size(), 2u);
        EXPECT_TRUE(within(line[0], 740, 740, 19260, 19260, 2)) << line[0].X << " " << line[0].Y;
        EXPECT_TRUE(within(line[1], 740, 740, 19260, 19260, 2)) << line[1].X << " " << line[1].Y;
        // Lines under 1 mm take no part in the angle check, only in the bounds check above.
        if (lengthOf(line) < 1000.0) continue;
        ++longLines;
        // Every wall is a lattice plane; a horizontal cut of one runs at 30, 90 or 150
        // degrees.
        double angle = std::atan2(static_cast<double>(line[1].Y - line[0].Y),
                                  static_cast<double>(line[1].X - line[0].X)) *
                       180.0 / M_PI;
        // Folds the direction into 0 to 180 degrees, since a line's two ends may come in either
        // order.
        if (angle < 0) angle += 180.0;
        const double off =
            std::min({std::fabs(angle - 30.0), std::fabs(angle - 90.0), std::fabs(angle - 150.0),
                      std::fabs(angle - 210.0), std::fabs(angle + 30.0)});
        EXPECT_LT(off, 0.2) << angle;
    }
    EXPECT_GT(longLines, 0);

    // The lines appended to a result that already holds paths follow them.
    PolygonSet appended{Polygon{{1, 1}, {2, 2}}};
    voxel.layerLines(area, appended, 400, 15, 10.0);
    // The earlier path stays first, and the lines after it equal those of the fresh result.
    ASSERT_EQ(appended.size(), lines.size() + 1);
    EXPECT_EQ(PolygonSet(appended.begin() + 1, appended.end()), lines);
}

INSTANTIATE_TEST_SUITE_P(InfillVoxel, MiddleLayerOfACube,
                         ::testing::Values(CubeCase{0, false}, CubeCase{1, false},
                                           CubeCase{0, true}, CubeCase{1, true}));

TEST(InfillVoxel, UpwardOnlyLatticeGivesNoLinesOnABodyWithoutUpwardFaces) {
    auto model = steepBipyramid();
    InfillVoxel upward;
    // Type 1 yields no walls on this body, whose faces are all steeper than 45 degrees, while type
    // 0 below does.
    upward.setLatticeType(1);
    upward.setMesh(model.get());
    upward.generate(1.0, false);
    ASSERT_TRUE(upward.hasLattice());
    const PolygonSet area = squareArea(-10000, -10000, 10000, 10000);
    // Heights from 1 to 58.5 mm in steps of 2.5 cover the 60 mm tall body.
    for (double h = 1.0; h < 60.0; h += 2.5) {
        PolygonSet lines;
        upward.layerLines(area, lines, 400, 15, h);
        EXPECT_TRUE(lines.empty()) << h;
    }
    // The same body with every surface as wall has lines.
    InfillVoxel all;
    all.setMesh(model.get());
    all.generate(1.0, false);
    PolygonSet lines;
    all.layerLines(area, lines, 400, 15, 30.0);
    EXPECT_FALSE(lines.empty());
}

TEST(InfillVoxel, NothingOutsideTheLatticeOrOutline) {
    auto model = cube(20000);
    InfillVoxel voxel;
    voxel.setMesh(model.get());
    voxel.generate(2.0, false);
    const PolygonSet area = squareArea(800, 800, 19200, 19200);
    // Both heights lie outside the 20 mm cube's lattice, below it and far above it.
    for (double h : {-100.0, 500.0}) {
        PolygonSet lines;
        voxel.layerLines(area, lines, 400, 15, h);
        EXPECT_TRUE(lines.empty()) << h;
    }
    PolygonSet lines;
    // An empty outline gives nothing even at a height inside the lattice.
    voxel.layerLines(PolygonSet(), lines, 400, 15, 10.0);
    EXPECT_TRUE(lines.empty());
}

TEST(InfillVoxel, CutOfOneHeightServesEveryPartOfTheLayer) {
    auto model = cube(20000);
    InfillVoxel voxel;
    voxel.setMesh(model.get());
    voxel.generate(2.0, false);
    const PolygonSet left = squareArea(800, 800, 10000, 19200);
    const PolygonSet right = squareArea(10000, 800, 19200, 19200);

    // The copy cuts the right half before any other cut, giving the reference for a first cut at
    // 7.3.
    InfillVoxel fresh = voxel;
    PolygonSet rightAlone;
    fresh.layerLines(right, rightAlone, 400, 0, 7.3);

    PolygonSet first;
    voxel.layerLines(left, first, 400, 0, 7.3);
    PolygonSet second;
    voxel.layerLines(right, second, 400, 0, 7.3);
    // The cut made for the left half at 7.3 serves the right half without changing its lines.
    EXPECT_EQ(second, rightAlone);
    PolygonSet other;
    voxel.layerLines(left, other, 400, 0, 12.1);
    // A new height must give a new cut, and going back to 7.3 must give the first lines again.
    EXPECT_NE(other, first);
    PolygonSet again;
    voxel.layerLines(left, again, 400, 0, 7.3);
    EXPECT_EQ(again, first);
}

TEST(InfillVoxel, ClippingKeepsThePiecesInsideTheOutline) {
    InfillVoxel voxel;
    PolygonSet withHole = squareArea(0, 0, 10000, 10000);
    // The hole is wound clockwise, against the outline.
    withHole.push_back(Polygon{{4000, 4000}, {4000, 6000}, {6000, 6000}, {6000, 4000}});

    PolygonSet inside;
    // A segment wholly inside stays one piece with its own end points.
    Access::clipSegment(voxel, {1000, 1000}, {9000, 2000}, withHole, inside);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0], (Polygon{{1000, 1000}, {9000, 2000}}));

    PolygonSet acrossHole;
    // A segment crossing the outline and the hole is cut at both borders into two pieces, in order
    // along it.
    Access::clipSegment(voxel, {-1000, 5000}, {11000, 5000}, withHole, acrossHole);
    ASSERT_EQ(acrossHole.size(), 2u);
    EXPECT_EQ(acrossHole[0], (Polygon{{0, 5000}, {4000, 5000}}));
    EXPECT_EQ(acrossHole[1], (Polygon{{6000, 5000}, {10000, 5000}}));

    // Along an edge of the outline the midpoint is on the border, which counts as outside.
    PolygonSet alongEdge;
    Access::clipSegment(voxel, {2000, 0}, {8000, 0}, withHole, alongEdge);
    EXPECT_TRUE(alongEdge.empty());

    PolygonSet empty;
    // With no outline, nothing is inside.
    Access::clipSegment(voxel, {1000, 1000}, {9000, 2000}, PolygonSet(), empty);
    EXPECT_TRUE(empty.empty());
}

TEST(InfillVoxel, LargeModelAtFineDistanceBuildsWithoutDeepRecursion) {
    // 200 mm at a 1 mm line distance: plane regions of some 10 000 faces and an outside of
    // millions of cells, all flooded on work lists.
    auto model = cube(200000);
    InfillVoxel voxel;
    voxel.setMesh(model.get());
    voxel.generate(1.0, false);
    ASSERT_TRUE(voxel.hasLattice());
    // At the default cell limit this size is built without coarsening.
    EXPECT_FALSE(voxel.wasCoarsened());
    PolygonSet lines;
    voxel.layerLines(squareArea(800, 800, 199200, 199200), lines, 400, 15, 100.0);
    EXPECT_FALSE(lines.empty());
}

TEST(InfillVoxel, OversizedLatticeIsCoarsenedToTheCellLimit) {
    auto model = cube(20000);
    InfillVoxel voxel;
    // At 0.1 mm the cubes would be 0.25 mm: ceil((20 + 1.5) / 0.25) = 86 points, 85 cells per
    // axis, some 614 000 cells, far above 20 000.
    voxel.setCellLimit(20000);
    voxel.setMesh(model.get());
    voxel.generate(0.1, false);
    ASSERT_TRUE(voxel.hasLattice());
    EXPECT_TRUE(voxel.wasCoarsened());
    EXPECT_GT(voxel.voxelSize(), 0.25f);
    const auto n = voxel.gridPoints();
    // The product is taken in 64 bits so that large grids cannot overflow it.
    EXPECT_LE(static_cast<int64_t>(n[0] - 1) * (n[1] - 1) * (n[2] - 1), 20000);
    PolygonSet lines;
    voxel.layerLines(squareArea(800, 800, 19200, 19200), lines, 400, 15, 10.0);
    EXPECT_FALSE(lines.empty());

    // A line distance far below a micrometre must not run away either.
    InfillVoxel tiny;
    tiny.setCellLimit(50000);
    tiny.setMesh(model.get());
    // A line distance this small gives cubes of 2.5e-30 mm, so the cell limit alone must bound the
    // grid.
    tiny.generate(1e-30, false);
    ASSERT_TRUE(tiny.hasLattice());
    EXPECT_TRUE(tiny.wasCoarsened());
    const auto m = tiny.gridPoints();
    EXPECT_LE(static_cast<int64_t>(m[0] - 1) * (m[1] - 1) * (m[2] - 1), 50000);
}

}  // namespace
