#include "engine/support_grid.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <vector>

#include "engine/volume_container.h"
#include "tests/model/mesh_builders.h"

namespace {

constexpr int kAngle = 45;

// The heights and marks of one cell, lowest first.
struct CellHits {
    std::vector<int> z;
    std::vector<int> marks;
};

CellHits cellHits(const SupportGrid& grid, int column, int row) {
    CellHits result;
    const int cell = grid.cellIndex(column, row);
    for (std::size_t i = grid.hitBegin(cell); i < grid.hitEnd(cell); ++i) {
        result.z.push_back(grid.hits[i].z);
        result.marks.push_back(grid.needSupport[i]);
    }
    return result;
}

// A scene of the given models, with its corners refreshed as before every run.
class Scene {
public:
    zelkVolume& add(zelkVolume& model) {
        meshbuild::finish(model);
        scene.appendVolume(model);
        zelkVolume* stored = scene.getVolume(scene.count() - 1);
        stored->relink();
        scene.updateBounds();
        return *stored;
    }
    void build(int angle, bool everywhere, int zDistance = 150) {
        generateSupportGrid(scene.supportGrid, scene, angle, everywhere, 100, zDistance, 0, 200);
    }
    SupportGrid& grid() { return scene.supportGrid; }
    VolumeContainer scene;
};

// A 10 x 10 mm slab from z = 5 mm to 6 mm over an empty plate: its bottom is a downward face.
zelkVolume floatingSlab() {
    zelkVolume model;
    meshbuild::addBox(model, 0, 0, 5000, 10000, 10000, 6000);
    return model;
}

// A fan of overlapping faces from one corner, each spanning most of a 40 mm square: every face
// crosses hundreds of cell columns, so the crossings grow with faces times cells rather than
// with the surface. Past the budget the build stops and leaves no half-built grid.
TEST(SupportGrid, CrossingsBeyondTheBudgetAreRefused) {
    Scene s;
    zelkVolume fan;
    const std::int32_t hub = meshbuild::addVertex(fan, 0, 0, 1000);
    constexpr int kBlades = 80;
    for (int k = 0; k < kBlades; ++k) {
        const std::int64_t y = 40000 * k / kBlades;
        const std::int32_t a = meshbuild::addVertex(fan, 40000, y, 2000 + k);
        const std::int32_t b = meshbuild::addVertex(fan, 40000 - y, 40000, 2000 + k);
        meshbuild::addFace(fan, hub, a, b);
    }
    s.add(fan);
    generateSupportGrid(s.grid(), s.scene, kAngle, true, 100, 150, 0, 200);
    const auto crossings = static_cast<std::int64_t>(s.grid().hits.size());
    ASSERT_GT(crossings, 100 * kBlades) << "every blade crosses many columns";

    EXPECT_THROW(
        generateSupportGrid(s.grid(), s.scene, kAngle, true, 100, 150, 0, 200, crossings - 1),
        EngineBudgetExceeded);
    EXPECT_TRUE(s.grid().hits.empty());
    EXPECT_TRUE(s.grid().firstHit.empty());
    EXPECT_EQ(s.grid().hasSupport, 0);

    // Exactly the budget passes.
    generateSupportGrid(s.grid(), s.scene, kAngle, true, 100, 150, 0, 200, crossings);
    EXPECT_EQ(static_cast<std::int64_t>(s.grid().hits.size()), crossings);
}

// A fan of overlapping faces as above, from a hub at (x, 0), each blade at its own height.
zelkVolume fanAt(std::int64_t x, int blades, int height) {
    zelkVolume fan;
    const std::int32_t hub = meshbuild::addVertex(fan, x, 0, height);
    for (int k = 0; k < blades; ++k) {
        const std::int64_t y = 40000 * k / blades;
        const std::int32_t a = meshbuild::addVertex(fan, x + 40000, y, height + 1000 + k);
        const std::int32_t b = meshbuild::addVertex(fan, x + 40000 - y, 40000, height + 1000 + k);
        meshbuild::addFace(fan, hub, a, b);
    }
    return fan;
}

// The budget holds for the whole plate, not for each model: two models whose crossings each
// fit well within it are refused together once their sum passes it.
TEST(SupportGrid, CrossingBudgetCountsEveryModelOfThePlate) {
    Scene s;
    zelkVolume first = fanAt(0, 60, 1000);
    zelkVolume second = fanAt(20000, 50, 3000);
    s.add(first);
    s.add(second);
    generateSupportGrid(s.grid(), s.scene, kAngle, true, 100, 150, 0, 200);
    const auto total = static_cast<std::int64_t>(s.grid().hits.size());

    // Each model alone stays far below the total.
    std::int64_t alone[2] = {0, 0};
    for (int m = 0; m < 2; ++m) {
        Scene one;
        zelkVolume model = m == 0 ? fanAt(0, 60, 1000) : fanAt(20000, 50, 3000);
        one.add(model);
        generateSupportGrid(one.grid(), one.scene, kAngle, true, 100, 150, 0, 200);
        alone[m] = static_cast<std::int64_t>(one.grid().hits.size());
        EXPECT_LT(alone[m], total * 2 / 3) << "model " << m;
    }
    ASSERT_EQ(alone[0] + alone[1], total);

    EXPECT_THROW(generateSupportGrid(s.grid(), s.scene, kAngle, true, 100, 150, 0, 200, total - 1),
                 EngineBudgetExceeded);
    EXPECT_TRUE(s.grid().hits.empty());
    EXPECT_TRUE(s.grid().firstHit.empty());
    EXPECT_EQ(s.grid().hasSupport, 0);

    generateSupportGrid(s.grid(), s.scene, kAngle, true, 100, 150, 0, 200, total);
    EXPECT_EQ(static_cast<std::int64_t>(s.grid().hits.size()), total);
}

// Two wavy sheets of 96,800 faces each over 66 mm, one above the other: large enough that the
// crossings are collected on several threads, with two hits in most cells. Their faces turn up
// and down in patches, so the hits of a cell differ in their marks.
zelkVolume wavySheets() {
    zelkVolume sheets;
    constexpr int kSide = 220;
    constexpr std::int64_t kStep = 300;
    for (int level = 0; level < 2; ++level) {
        std::vector<std::int32_t> index;
        for (int j = 0; j <= kSide; ++j) {
            for (int i = 0; i <= kSide; ++i) {
                const double z = 6000.0 + 9000.0 * level +
                                 2500.0 * std::sin(i * 0.07 + level) * std::cos(j * 0.05) + 7.0 * i;
                index.push_back(meshbuild::addVertex(sheets, i * kStep, j * kStep,
                                                     static_cast<std::int64_t>(z)));
            }
        }
        auto at = [&](int i, int j) {
            return index[static_cast<std::size_t>(j * (kSide + 1) + i)];
        };
        for (int j = 0; j < kSide; ++j) {
            for (int i = 0; i < kSide; ++i) {
                if (((i / 17) + (j / 23) + level) % 2 == 0) {
                    meshbuild::addFace(sheets, at(i, j), at(i + 1, j), at(i + 1, j + 1));
                    meshbuild::addFace(sheets, at(i, j), at(i + 1, j + 1), at(i, j + 1));
                } else {
                    meshbuild::addFace(sheets, at(i, j), at(i + 1, j + 1), at(i + 1, j));
                    meshbuild::addFace(sheets, at(i, j), at(i, j + 1), at(i + 1, j + 1));
                }
            }
        }
    }
    return sheets;
}

// The grid of a large mesh is the same on one thread and on several: the crossings in face
// order per cell, their marks and the occupancy; and the budget holds to the crossing there too.
TEST(SupportGrid, ManyThreadsBuildTheGridOfOne) {
    Scene s;
    zelkVolume sheet = wavySheets();
    s.add(sheet);
    ASSERT_GT(s.scene.getVolume(0)->faces.size(), 65536u);
    const int threads = omp_get_max_threads();

    struct Built {
        std::vector<std::uint32_t> firstHit;
        std::vector<std::int32_t> z;
        std::vector<double> nz;
        std::vector<std::uint8_t> needSupport;
        std::vector<std::uint8_t> occupied;
    };
    auto build = [&](int threadCount, bool everywhere) {
        omp_set_num_threads(threadCount);
        generateSupportGrid(s.grid(), s.scene, kAngle, everywhere, 100, 150, 0, 200);
        Built b;
        b.firstHit = s.grid().firstHit;
        for (const SupportHit& hit : s.grid().hits) {
            b.z.push_back(hit.z);
            b.nz.push_back(hit.nz);
        }
        b.needSupport = s.grid().needSupport;
        b.occupied = s.grid().occupied;
        return b;
    };
    for (const bool everywhere : {true, false}) {
        const Built one = build(1, everywhere);
        ASSERT_GT(one.z.size(), 50000u);
        for (const int count : {2, 5, 8}) {
            const Built many = build(count, everywhere);
            EXPECT_EQ(many.firstHit, one.firstHit) << count << " threads";
            EXPECT_EQ(many.z, one.z) << count << " threads";
            EXPECT_EQ(many.nz, one.nz) << count << " threads";
            EXPECT_EQ(many.needSupport, one.needSupport) << count << " threads";
            EXPECT_EQ(many.occupied, one.occupied) << count << " threads";
        }
    }

    omp_set_num_threads(5);
    generateSupportGrid(s.grid(), s.scene, kAngle, true, 100, 150, 0, 200);
    const auto crossings = static_cast<std::int64_t>(s.grid().hits.size());
    EXPECT_THROW(
        generateSupportGrid(s.grid(), s.scene, kAngle, true, 100, 150, 0, 200, crossings - 1),
        EngineBudgetExceeded);
    EXPECT_TRUE(s.grid().hits.empty());
    generateSupportGrid(s.grid(), s.scene, kAngle, true, 100, 150, 0, 200, crossings);
    EXPECT_EQ(static_cast<std::int64_t>(s.grid().hits.size()), crossings);
    omp_set_num_threads(threads);
}

TEST(SupportGrid, FloatingSlabEverywhere) {
    Scene s;
    zelkVolume slab = floatingSlab();
    s.add(slab);
    s.build(kAngle, true);
    const SupportGrid& grid = s.grid();

    // One empty cell of margin around the scene, and the origin moved to the centre of cell 0.
    EXPECT_EQ(grid.columns, 28);
    EXPECT_EQ(grid.rows, 28);
    EXPECT_EQ(grid.originX, -200);
    EXPECT_EQ(grid.originY, -200);
    EXPECT_EQ(grid.hasSupport, 1);
    EXPECT_EQ(grid.cellSize, 400);

    // The slab's corners fall into cells 1 and 26; columns and rows are half-open, so cells 1
    // to 25 are covered. Each has exactly one hit per horizontal face although both faces are
    // split into two triangles along a diagonal.
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            SCOPED_TRACE(testing::Message() << column << ", " << row);
            const CellHits hits = cellHits(grid, column, row);
            const bool covered = column >= 1 && column <= 25 && row >= 1 && row <= 25;
            if (covered) {
                EXPECT_EQ(hits.z, (std::vector<int>{5000, 6000}));
                EXPECT_EQ(hits.marks, (std::vector<int>{1, 0}));
            } else {
                EXPECT_TRUE(hits.z.empty());
            }
        }
    }
    const int cell = grid.cellIndex(10, 10);
    EXPECT_DOUBLE_EQ(grid.hits[grid.hitBegin(cell)].nz, -1.0);
    EXPECT_DOUBLE_EQ(grid.hits[grid.hitBegin(cell) + 1].nz, 1.0);
    EXPECT_FALSE(grid.hasUnsupportedOverhang());
}

TEST(SupportGrid, FootprintCellsAreShownWithoutHits) {
    Scene s;
    zelkVolume slab = floatingSlab();
    s.add(slab);
    s.build(kAngle, true);
    const SupportGrid& grid = s.grid();
    // The footprint runs from cell 0 to cell 27 in cell units; only points strictly inside it
    // count, so the outer ring stays hidden.
    ASSERT_EQ(grid.footprint.size(), 1u);
    EXPECT_FALSE(grid.occupied[grid.cellIndex(0, 5)]);
    EXPECT_TRUE(grid.occupied[grid.cellIndex(26, 5)]);  // no hit, inside the footprint
    EXPECT_TRUE(cellHits(grid, 26, 5).z.empty());
    EXPECT_TRUE(grid.occupied[grid.cellIndex(5, 5)]);
    EXPECT_FALSE(grid.occupied[grid.cellIndex(27, 27)]);
}

// A 10 mm pillar on the plate under a 20 mm slab from z = 5 mm to 6 mm: the slab's bottom over
// the pillar lies above another part of the model, the rest overhangs the plate. The slab's
// faces come first, so the cells must sort their hits.
zelkVolume pillarWithOverhang() {
    zelkVolume model;
    meshbuild::addBox(model, 0, 0, 5000, 20000, 10000, 6000);
    meshbuild::addBox(model, 0, 0, 0, 10000, 10000, 5000);
    return model;
}

TEST(SupportGrid, PlacementDecidesWhichOverhangsAreMarked) {
    struct Case {
        const char* name;
        int angle;
        bool everywhere;
        std::vector<int> marksOverPillar;  // hits at 0, 5000 (slab), 5000 (pillar top), 6000
        std::vector<int> marksOverPlate;   // hits at 5000, 6000
        bool unsupportedOverhang;
        int hasSupport;
    };
    const Case cases[] = {
        {"everywhere", kAngle, true, {1, 1, 0, 0}, {1, 0}, false, 1},
        {"touching build plate", kAngle, false, {1, 0, 0, 0}, {1, 0}, true, 1},
        {"none", -1, false, {0, 0, 0, 0}, {0, 0}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        zelkVolume model = pillarWithOverhang();
        s.add(model);
        s.build(c.angle, c.everywhere);
        SupportGrid& grid = s.grid();
        const CellHits pillar = cellHits(grid, 10, 10);
        EXPECT_EQ(pillar.z, (std::vector<int>{0, 5000, 5000, 6000}));
        EXPECT_EQ(pillar.marks, c.marksOverPillar);
        const CellHits plate = cellHits(grid, 40, 10);
        EXPECT_EQ(plate.z, (std::vector<int>{5000, 6000}));
        EXPECT_EQ(plate.marks, c.marksOverPlate);
        EXPECT_EQ(grid.hasUnsupportedOverhang(), c.unsupportedOverhang);
        // A mark on the plate itself (z = 0) does not count as support.
        grid.updateHasSupport();
        EXPECT_EQ(grid.hasSupport, c.hasSupport);
    }
}

// One face from (0, 0) up to x = 10 mm, tilted by the given angle from the horizontal and
// looking down.
zelkVolume slope(double degrees) {
    zelkVolume model;
    const auto rise = static_cast<std::int64_t>(std::tan(degrees * M_PI / 180.0) * 10000.0);
    const std::int32_t a = meshbuild::addVertex(model, 0, 0, 20000);
    const std::int32_t b = meshbuild::addVertex(model, 0, 10000, 20000);
    const std::int32_t c = meshbuild::addVertex(model, 10000, 0, 20000 + rise);
    meshbuild::addFace(model, a, b, c);
    return model;
}

TEST(SupportGrid, OverhangAngleRule) {
    // At 45 degrees a face with nz = -0.70 is not marked and one with -0.71 is: a face tilted
    // 44 degrees from the horizontal (nz = -0.719) needs support, one tilted 46 (-0.695) not.
    for (const double tilt : {44.0, 46.0}) {
        SCOPED_TRACE(tilt);
        Scene s;
        zelkVolume model = slope(tilt);
        s.add(model);
        s.build(kAngle, true);
        const SupportGrid& grid = s.grid();
        ASSERT_FALSE(grid.hits.empty());
        for (std::size_t i = 0; i < grid.hits.size(); ++i) {
            EXPECT_NEAR(grid.hits[i].nz, -std::cos(tilt * M_PI / 180.0), 1e-3);
            EXPECT_EQ(grid.needSupport[i], tilt < 45.0 ? 1 : 0);
        }
    }
}

TEST(SupportGrid, FacesWithinOneColumnOrRowAddNothing) {
    Scene s;
    zelkVolume model;
    // Within column 1 (x from 400 to 799 after the margin): no column is crossed.
    meshbuild::addFace(model, meshbuild::addVertex(model, 0, 0, 1000),
                       meshbuild::addVertex(model, 300, 5000, 1000),
                       meshbuild::addVertex(model, 100, 9000, 2000));
    // A wide sliver within one row.
    meshbuild::addFace(model, meshbuild::addVertex(model, 0, 100, 3000),
                       meshbuild::addVertex(model, 9000, 200, 3000),
                       meshbuild::addVertex(model, 5000, 300, 3500));
    // A face of no area (three points on a line) still crosses a few cells, where its two edges
    // fall into different rows, but its normal is undefined and it is never marked.
    meshbuild::addFace(model, meshbuild::addVertex(model, 0, 0, 4000),
                       meshbuild::addVertex(model, 10000, 5000, 4000),
                       meshbuild::addVertex(model, 20000, 10000, 4000));
    s.add(model);
    s.build(kAngle, true);
    const SupportGrid& grid = s.grid();
    ASSERT_FALSE(grid.hits.empty());
    for (std::size_t i = 0; i < grid.hits.size(); ++i) {
        EXPECT_EQ(grid.hits[i].z, 4000);
        EXPECT_EQ(grid.needSupport[i], 0);
    }
    EXPECT_FALSE(grid.hasUnsupportedOverhang());
}

TEST(SupportGrid, ClearFreesTheTables) {
    Scene s;
    zelkVolume slab = floatingSlab();
    s.add(slab);
    s.build(kAngle, true);
    s.grid().clear();
    EXPECT_EQ(s.grid().hasSupport, 0);
    EXPECT_TRUE(s.grid().hits.empty());
    EXPECT_TRUE(s.grid().firstHit.empty());
    SupportEditLayer edit;
    edit.buildAtHeight(&s.grid(), 0);
    EXPECT_TRUE(edit.cellState.empty());
    edit.setBrushRadius(3);
    edit.addSupportAt(5.0, 5.0);  // no tables: nothing to change
    EXPECT_EQ(edit.stateAt(12, 12), SupportEditLayer::kNoSurface);
}

TEST(SupportEditLayer, StatesAtAHeight) {
    Scene s;
    zelkVolume model = pillarWithOverhang();
    s.add(model);
    s.build(kAngle, false);
    SupportEditLayer edit;
    SupportGrid& grid = s.grid();

    struct Case {
        int height;
        int pillar;  // cell (10, 10)
        int plate;   // cell (40, 10)
    };
    // Placement touching the plate: the slab's bottom is marked only where it overhangs.
    const Case cases[] = {
        {0, SupportEditLayer::kMarked, SupportEditLayer::kMarked},
        {1, SupportEditLayer::kUnmarked, SupportEditLayer::kMarked},
        {5000, SupportEditLayer::kUnmarked, SupportEditLayer::kMarked},
        {5001, SupportEditLayer::kUnmarked, SupportEditLayer::kUnmarked},
        {6001, SupportEditLayer::kNoSurface, SupportEditLayer::kNoSurface},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        edit.buildAtHeight(&grid, c.height);
        EXPECT_EQ(edit.editHeight, c.height);
        EXPECT_EQ(edit.stateAt(10, 10), c.pillar);
        EXPECT_EQ(edit.stateAt(40, 10), c.plate);
    }
    // The outer ring is always empty, and so is anything outside the grid.
    edit.buildAtHeight(&grid, 0);
    for (int column = 0; column < grid.columns; ++column) {
        EXPECT_EQ(edit.stateAt(column, 0), 0);
        EXPECT_EQ(edit.stateAt(column, grid.rows - 1), 0);
    }
    for (int row = 0; row < grid.rows; ++row) {
        EXPECT_EQ(edit.stateAt(0, row), 0);
        EXPECT_EQ(edit.stateAt(grid.columns - 1, row), 0);
    }
    EXPECT_EQ(edit.stateAt(-1, 5), 0);
    EXPECT_EQ(edit.stateAt(5, grid.rows), 0);
}

// A 40 x 20 mm slab from z = 5 mm to 6 mm without any mark, viewed at the plate.
class Brush : public ::testing::Test {
protected:
    void SetUp() override {
        meshbuild::addBox(model, 0, 0, 5000, 40000, 20000, 6000);
        s.add(model);
        s.build(-1, false);
        edit.buildAtHeight(&s.grid(), 0);
        EXPECT_EQ(edit.setBrushRadius(12), 12);
    }
    zelkVolume model;
    Scene s;
    SupportEditLayer edit;
};

TEST_F(Brush, AddsMarksWithinTheCircleOnTheLowestSurface) {
    const SupportGrid& grid = s.grid();
    // (3.0, 10.0) mm lies in cell (8, 25) of the moved origin; the circle reaches past the
    // slab's edge at column 1, where cells without a surface stay untouched.
    edit.addSupportAt(3.0, 10.0);
    int changed = 0;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            SCOPED_TRACE(testing::Message() << column << ", " << row);
            const int dx = column - 8;
            const int dy = row - 25;
            const bool inCircle = dx * dx + dy * dy <= 144;
            const CellHits hits = cellHits(grid, column, row);
            const bool hasSurface = !hits.z.empty();
            if (!hasSurface) {
                EXPECT_EQ(edit.stateAt(column, row), SupportEditLayer::kNoSurface);
                continue;
            }
            const bool marked = inCircle;
            EXPECT_EQ(hits.marks, (std::vector<int>{marked ? 1 : 0, 0}));
            EXPECT_EQ(edit.stateAt(column, row),
                      marked ? SupportEditLayer::kMarked : SupportEditLayer::kUnmarked);
            changed += marked;
        }
    }
    // Columns 1 to 20 of the 25 circle columns hold the slab.
    int expected = 0;
    for (int column = 1; column <= 20; ++column) {
        for (int row = 13; row <= 37; ++row) {
            const int dx = column - 8;
            const int dy = row - 25;
            expected += dx * dx + dy * dy <= 144;
        }
    }
    EXPECT_EQ(changed, expected);

    edit.removeSupportAt(3.0, 10.0);
    for (std::size_t i = 0; i < grid.needSupport.size(); ++i) EXPECT_EQ(grid.needSupport[i], 0);
    EXPECT_EQ(edit.stateAt(8, 25), SupportEditLayer::kUnmarked);
}

TEST_F(Brush, WorksOnTheSurfaceAtTheEditHeight) {
    const SupportGrid& grid = s.grid();
    edit.buildAtHeight(&s.grid(), 5500);  // above the bottom, below the top
    edit.addSupportAt(20.0, 10.0);
    EXPECT_EQ(cellHits(grid, 50, 25).marks, (std::vector<int>{0, 1}));
    edit.buildAtHeight(&s.grid(), 7000);  // above every surface: nothing to mark
    edit.clearSupportMarks();
    edit.addSupportAt(20.0, 10.0);
    for (std::size_t i = 0; i < grid.needSupport.size(); ++i) EXPECT_EQ(grid.needSupport[i], 0);
}

TEST(SupportEditLayer, MarkByAngleReplacesManualMarks) {
    Scene s;
    zelkVolume model = pillarWithOverhang();
    s.add(model);
    s.build(kAngle, true);
    SupportEditLayer edit;
    edit.buildAtHeight(&s.grid(), 6000);
    edit.setBrushRadius(4);
    edit.addSupportAt(5.0, 5.0);  // marks the slab tops at 6000
    EXPECT_EQ(cellHits(s.grid(), 12, 12).marks, (std::vector<int>{1, 1, 0, 1}));

    edit.markSupportByAngle(1);
    EXPECT_EQ(cellHits(s.grid(), 12, 12).marks, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(cellHits(s.grid(), 40, 10).marks, (std::vector<int>{1, 0}));
    // The display state is left for the caller to rebuild.
    EXPECT_EQ(edit.stateAt(12, 12), SupportEditLayer::kMarked);

    edit.markSupportByAngle(2);
    EXPECT_EQ(cellHits(s.grid(), 12, 12).marks, (std::vector<int>{1, 1, 0, 0}));
    edit.markSupportByAngle(0);
    EXPECT_EQ(cellHits(s.grid(), 12, 12).marks, (std::vector<int>{0, 0, 0, 0}));
    edit.markSupportByAngle(2);
    edit.clearSupportMarks();
    EXPECT_EQ(cellHits(s.grid(), 40, 10).marks, (std::vector<int>{0, 0}));
}

}  // namespace
