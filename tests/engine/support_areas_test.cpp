#include "engine/support_areas.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <QString>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/config_settings.h"
#include "engine/slicing_stage.h"
#include "engine/support_grid.h"
#include "tests/model/mesh_builders.h"
#include "model/model_io.h"
#include "engine/volume_container.h"
#include "tests/common/test_support.h"

namespace {

Polygon rect(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1) {
    return Polygon{IntPoint(x0, y0), IntPoint(x1, y0), IntPoint(x1, y1), IntPoint(x0, y1)};
}

double areaOf(const PolygonSet& set) {
    double total = 0.0;
    for (const Polygon& polygon : set) total += ClipperLib::Area(polygon);
    return total;
}

// Same region: nothing of either lies outside the other.
void expectSameRegion(const PolygonSet& actual, const PolygonSet& expected) {
    EXPECT_EQ(areaOf(actual.difference(expected)), 0.0);
    EXPECT_EQ(areaOf(expected.difference(actual)), 0.0);
    EXPECT_EQ(areaOf(actual), areaOf(expected));
}

// One surface crossing a cell's column.
struct HandHit {
    int column;
    int row;
    int z;
    bool marked;
};

// A grid laid out by hand as a build leaves it: cell c centred at x = 400 c, y = 400 r.
SupportGrid handGrid(int columns, int rows, std::vector<HandHit> hits, int zDistance = 150,
                     int layerHeight = 200, int expansion = 0) {
    SupportGrid grid;
    grid.hasSupport = 1;
    grid.columns = columns;
    grid.rows = rows;
    grid.zDistance = zDistance;
    grid.layerHeight = layerHeight;
    grid.horizontalExpansion = expansion;
    std::stable_sort(hits.begin(), hits.end(), [&](const HandHit& a, const HandHit& b) {
        const int ca = a.column + a.row * columns;
        const int cb = b.column + b.row * columns;
        return ca != cb ? ca < cb : a.z < b.z;
    });
    grid.firstHit.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    for (const HandHit& hit : hits) {
        ++grid.firstHit[grid.cellIndex(hit.column, hit.row) + 1];
        grid.hits.push_back(SupportHit{hit.z, hit.marked ? -1.0 : 1.0});
        grid.needSupport.push_back(hit.marked ? 1 : 0);
    }
    for (int cell = 0; cell < columns * rows; ++cell)
        grid.firstHit[cell + 1] += grid.firstHit[cell];
    grid.occupied.assign(static_cast<std::size_t>(columns * rows), 0);
    return grid;
}

// Every cell of a block of columns and rows (inclusive) gets the same hits.
void addBlock(std::vector<HandHit>& hits, int c0, int r0, int c1, int r1, int z, bool marked) {
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) hits.push_back(HandHit{c, r, z, marked});
    }
}

TEST(SupportAreaBuilder, RegionsRunFromTheLeftEdgeToTheCentreOfTheLastCells) {
    // A 3 x 3 block of cells 2..4: from the left and lower edges of cells 2 (x = 600) to the
    // centre lines of cells 4 (x = 1600).
    std::vector<HandHit> hits;
    addBlock(hits, 2, 2, 4, 4, 5000, true);
    const SupportGrid square = handGrid(8, 8, hits);
    expectSameRegion(SupportAreaBuilder(square, 1000).areas, {rect(600, 600, 1600, 1600)});

    // An L: rows 2-3 over columns 2..6, rows 4-5 over columns 2..3. The polygon goes up its
    // right side, one point per row, and back down its left side, so the step is a slope.
    hits.clear();
    addBlock(hits, 2, 2, 6, 3, 5000, true);
    addBlock(hits, 2, 4, 3, 5, 5000, true);
    const SupportGrid ell = handGrid(10, 10, hits);
    const Polygon expected{IntPoint(2400, 600),  IntPoint(2400, 1200), IntPoint(1200, 1600),
                           IntPoint(1200, 2000), IntPoint(600, 2000),  IntPoint(600, 600)};
    const SupportAreaBuilder builder(ell, 1000);
    EXPECT_EQ(builder.regionCount, 1);
    expectSameRegion(builder.areas, {expected});
}

TEST(SupportAreaBuilder, OuterRingAndSingleRowsGiveNoArea) {
    std::vector<HandHit> hits;
    // A marked row of cells: one row traces to a line without area.
    addBlock(hits, 2, 2, 6, 2, 5000, true);
    // Marked cells on the grid's outer ring never need support.
    addBlock(hits, 0, 0, 9, 0, 5000, true);
    addBlock(hits, 9, 0, 9, 9, 5000, true);
    const SupportGrid grid = handGrid(10, 10, hits);
    const SupportAreaBuilder builder(grid, 1000);
    EXPECT_EQ(builder.regionCount, 1);
    EXPECT_TRUE(builder.areas.empty());
    EXPECT_FALSE(builder.needSupportAt(0, 0));
    EXPECT_FALSE(builder.needSupportAt(9, 5));
    EXPECT_FALSE(builder.needSupportAt(-1, 3));
    EXPECT_FALSE(builder.needSupportAt(3, 10));
}

TEST(SupportAreaBuilder, DiagonalRegionsMergeOnlyThroughExpansion) {
    // Two 2 x 2 blocks touching at a corner only are traced apart; 100 of expansion leaves them
    // apart, 150 makes them overlap.
    std::vector<HandHit> hits;
    addBlock(hits, 3, 3, 4, 4, 5000, true);
    addBlock(hits, 5, 5, 6, 6, 5000, true);
    for (const auto& [expansion, polygons] :
         std::vector<std::pair<int, std::size_t>>{{0, 2}, {100, 2}, {150, 1}}) {
        SCOPED_TRACE(expansion);
        const SupportGrid grid = handGrid(10, 10, hits, 150, 200, expansion);
        const SupportAreaBuilder builder(grid, 1000);
        EXPECT_EQ(builder.regionCount, 2);
        EXPECT_EQ(builder.areas.size(), polygons);
    }
}

TEST(SupportAreaBuilder, NothingWithoutTheSupportFlag) {
    std::vector<HandHit> hits;
    addBlock(hits, 2, 2, 5, 5, 5000, true);
    SupportGrid grid = handGrid(8, 8, hits);
    grid.hasSupport = 0;
    EXPECT_TRUE(SupportAreaBuilder(grid, 1000).areas.empty());
    // Nor from a grid that was never built.
    SupportGrid empty;
    empty.hasSupport = 1;
    EXPECT_TRUE(SupportAreaBuilder(empty, 1000).areas.empty());
}

// The hits of a 4 x 4 block, the height asked and whether it is supported there.
struct HeightCase {
    const char* name;
    int zDistance;
    std::vector<std::pair<int, bool>> hits;  // (z, marked), any order
    int z;
    bool supported;
};

class SupportHeights : public ::testing::TestWithParam<HeightCase> {};

TEST_P(SupportHeights, FollowTheZDistance) {
    const HeightCase& c = GetParam();
    std::vector<HandHit> hits;
    for (const auto& [z, marked] : c.hits) addBlock(hits, 2, 2, 5, 5, z, marked);
    const SupportGrid grid = handGrid(8, 8, hits, c.zDistance, 200);
    EXPECT_EQ(!SupportAreaBuilder(grid, c.z).areas.empty(), c.supported);
}

INSTANTIATE_TEST_SUITE_P(
    SupportAreaBuilder, SupportHeights,
    ::testing::Values(
        // Support stops the Z distance below a marked surface.
        HeightCase{"BelowByZDistance", 150, {{10000, true}}, 9850, true},
        HeightCase{"CloserThanZDistance", 150, {{10000, true}}, 9900, false},
        HeightCase{"Unmarked", 150, {{10000, false}}, 5000, false},
        HeightCase{"AboveEverySurface", 150, {{10000, true}}, 12000, false},
        // Over a lower surface it starts only more than the Z distance above that surface.
        HeightCase{"JustOverLowerSurface", 150, {{3000, false}, {10000, true}}, 3151, true},
        HeightCase{"OnLowerSurfaceGap", 150, {{3000, false}, {10000, true}}, 3150, false},
        // The first surface far enough above decides, even when a higher one is marked.
        HeightCase{"UnmarkedFirstSurfaceDecides", 150, {{8000, false}, {10000, true}}, 5000, false},
        // Without a Z distance a surface half a layer below the top still counts.
        HeightCase{"ZeroDistanceHalfLayer", 0, {{5000, true}}, 5100, true},
        HeightCase{"ZeroDistanceAboveHalfLayer", 0, {{5000, true}}, 5101, false},
        HeightCase{"ZeroDistanceOverLowerSurface", 0, {{3000, false}, {5000, true}}, 3101, true},
        HeightCase{"ZeroDistanceOnLowerSurface", 0, {{3000, false}, {5000, true}}, 3100, false}),
    [](const ::testing::TestParamInfo<HeightCase>& info) { return info.param.name; });

// A scene sliced and given its support grid as a run does.
class SupportScene {
public:
    void add(zelkVolume& model) {
        meshbuild::finish(model);
        scene.appendVolume(model);
        scene.getVolume(scene.count() - 1)->relink();
        scene.updateBounds();
    }
    // Slices with the first cartridge's layer heights and builds the grid (45 degrees,
    // everywhere) from its support settings. Returns the layer count.
    int prepare(const ConfigSettings& first) {
        generateSupportGrid(scene.supportGrid, scene, first.supportAngle, true,
                            first.supportXYDistance, first.supportZDistance,
                            first.supportHorizontalExpansion, first.layerThickness);
        std::atomic<bool> cancelled{false};
        int layerCount = 0;
        EXPECT_TRUE(runSlicingStage(scene, first, cancelled, {}, layerCount));
        return layerCount;
    }
    VolumeContainer scene;
};

ConfigSettings thinLayers() {
    ConfigSettings settings;
    settings.layerThickness = 50;
    settings.initialLayerThickness = 50;
    settings.supportAngle = 45;
    settings.supportZDistance = 150;
    settings.supportXYDistance = 100;
    settings.supportHorizontalExpansion = 0;
    settings.extrusionWidth = 400;
    settings.supportExtruder = 0;
    return settings;
}

TEST(SupportAreas, OverhangTenMillimetresUpStopsAtTheZDistance) {
    // A 10 x 10 mm slab from z = 10 mm to 12 mm over an empty plate; layer n's top lies at
    // 50 (n + 1).
    SupportScene s;
    zelkVolume slab;
    meshbuild::addBox(slab, 0, 0, 10000, 10000, 10000, 12000);
    s.add(slab);
    const ConfigSettings settings = thinLayers();
    const int layerCount = s.prepare(settings);
    ASSERT_GT(layerCount, 230);

    buildSupportAreas(s.scene, {settings}, layerCount, false, {});
    const std::vector<SupportLayer>& layers = s.scene.supportLayers;
    ASSERT_EQ(layers.size(), static_cast<std::size_t>(layerCount));
    for (int n = 0; n < layerCount; ++n) {
        SCOPED_TRACE(n);
        const SupportLayer& layer = layers[n];
        EXPECT_EQ(layer.sliceZ, 0);
        EXPECT_EQ(layer.printZ, 0);
        // Up to the layer whose top is 9850.
        if (n > 196) {
            EXPECT_TRUE(layer.parts.empty());
            continue;
        }
        ASSERT_EQ(layer.parts.size(), 1u);
        const SupportLayerPart& part = layer.parts[0];
        // The cells under the slab, from their left edges to the centres of the last ones;
        // the opening bevels the corners.
        EXPECT_EQ(part.boundaryBox.min, IntPoint(0, 0));
        EXPECT_EQ(part.boundaryBox.max, IntPoint(9800, 9800));
        EXPECT_GT(areaOf(part.outline), 9800.0 * 9800.0 - 4 * 300.0 * 300.0);
        EXPECT_TRUE(part.insets.empty());
        EXPECT_TRUE(part.sparseArea.empty());
    }
}

TEST(SupportAreas, KeepClearOfTheModelAndDropNarrowParts) {
    // A 20 x 20 mm table top at z = 5-6 mm on a 4 x 4 mm leg, and two floating strips at
    // z = 10 mm: 2 mm wide (1.8 mm after tracing, under six line widths) and 4 mm wide.
    SupportScene s;
    zelkVolume table;
    meshbuild::addBox(table, 8000, 8000, 0, 12000, 12000, 5000);
    meshbuild::addBox(table, 0, 0, 5000, 20000, 20000, 6000);
    meshbuild::addBox(table, 30000, 0, 10000, 32000, 10000, 11000);
    meshbuild::addBox(table, 40000, 0, 10000, 44000, 10000, 11000);
    s.add(table);
    const ConfigSettings settings = thinLayers();
    const int layerCount = s.prepare(settings);
    buildSupportAreas(s.scene, {settings}, layerCount, false, {});

    // Layer 59 has its top at 3000, under the table top.
    const zelkVolume& model = *s.scene.getVolume(0);
    const SupportLayer& layer = s.scene.supportLayers[59];
    PolygonSet support;
    for (const SupportLayerPart& part : layer.parts) {
        support.insert(support.end(), part.outline.begin(), part.outline.end());
    }
    ASSERT_EQ(layer.parts.size(), 2u);
    // The table top's support is a ring around the leg; the wide strip keeps its own.
    EXPECT_LT(layer.parts[0].boundaryBox.max.X, 21000);
    EXPECT_EQ(layer.parts[1].boundaryBox.min.X, 40000);
    EXPECT_GT(areaOf(layer.parts[0].outline), 19000.0 * 19000.0 - 4300.0 * 4300.0);
    // Nothing within the XY distance of the leg.
    ASSERT_EQ(model.layers[59].parts.size(), 1u);
    const PolygonSet clearance = model.layers[59].parts[0].outline.offset(95, ClipperLib::jtMiter);
    EXPECT_EQ(areaOf(support.intersection(clearance)), 0.0);
    const PolygonSet wider = model.layers[59].parts[0].outline.offset(300, ClipperLib::jtMiter);
    EXPECT_GT(areaOf(support.intersection(wider)), 0.0);
}

// The width of the support cartridge decides what the opening drops.
struct CartridgeCase {
    const char* name;
    bool colourByLayer;
    int supportExtruder;
    bool lowLayer;   // layer 50
    bool highLayer;  // layer 150
};

class SupportCartridge : public ::testing::TestWithParam<CartridgeCase> {};

TEST_P(SupportCartridge, GivesTheOpeningWidth) {
    const CartridgeCase& c = GetParam();
    // A 3.8 mm wide strip of support: kept with 0.4 mm lines, dropped with 1 mm lines.
    SupportScene s;
    zelkVolume strip;
    meshbuild::addBox(strip, 0, 0, 10000, 4000, 10000, 11000);
    s.add(strip);
    ConfigSettings narrow = thinLayers();
    narrow.supportExtruder = c.supportExtruder;
    ConfigSettings wide = narrow;
    wide.extrusionWidth = 1000;
    const int layerCount = s.prepare(narrow);
    // Cartridge 0 up to layer 99, cartridge 1 from layer 100.
    buildSupportAreas(s.scene, {narrow, wide}, layerCount, c.colourByLayer,
                      {{-10, 0}, {100, 1}, {10000, 0}});
    EXPECT_EQ(!s.scene.supportLayers[50].parts.empty(), c.lowLayer);
    EXPECT_EQ(!s.scene.supportLayers[150].parts.empty(), c.highLayer);
}

INSTANTIATE_TEST_SUITE_P(
    SupportAreas, SupportCartridge,
    ::testing::Values(CartridgeCase{"FirstCartridge", false, 0, true, true},
                      CartridgeCase{"SecondCartridge", false, 1, false, false},
                      // The record's unset -1 falls back to the first cartridge.
                      CartridgeCase{"UnsetCartridge", false, -1, true, true},
                      CartridgeCase{"OutOfRange", false, 7, true, true},
                      CartridgeCase{"ColourBands", true, 0, true, false}),
    [](const ::testing::TestParamInfo<CartridgeCase>& info) { return info.param.name; });

TEST(SupportAreas, StoreIsRefilledAndEmptyWithoutSupport) {
    SupportScene s;
    zelkVolume slab;
    meshbuild::addBox(slab, 0, 0, 10000, 10000, 10000, 12000);
    s.add(slab);
    const ConfigSettings settings = thinLayers();
    const int layerCount = s.prepare(settings);
    s.scene.supportLayers.resize(1000);
    buildSupportAreas(s.scene, {settings}, layerCount, false, {});
    EXPECT_EQ(s.scene.supportLayers.size(), static_cast<std::size_t>(layerCount));
    EXPECT_FALSE(s.scene.supportLayers[0].parts.empty());

    // Support placement none clears the grid's flag: every layer is there, all empty.
    s.scene.supportGrid.hasSupport = 0;
    buildSupportAreas(s.scene, {settings}, layerCount, false, {});
    ASSERT_EQ(s.scene.supportLayers.size(), static_cast<std::size_t>(layerCount));
    for (const SupportLayer& layer : s.scene.supportLayers) EXPECT_TRUE(layer.parts.empty());

    // No settings: nothing to work from.
    buildSupportAreas(s.scene, {}, layerCount, false, {});
    EXPECT_TRUE(s.scene.supportLayers.empty());
}

// A circle of 64 points around (cx, cy).
Polygon circleAt(double cx, double cy, double radius) {
    Polygon circle;
    for (int i = 0; i < 64; ++i) {
        const double angle = i * 2.0 * 3.141592653589793 / 64.0;
        circle.push_back(IntPoint(static_cast<ClipperLib::cInt>(cx + radius * std::cos(angle)),
                                  static_cast<ClipperLib::cInt>(cy + radius * std::sin(angle))));
    }
    return circle;
}

TEST(SupportAreas, OpeningKeepsTheXYDistance) {
    // Support under the whole grid around two 3 mm posts 2 mm apart. Between them the opened
    // area has a sharp corner, and the mitred growth back would reach 100 µm into the 0.7 mm
    // clearance.
    std::vector<HandHit> hits;
    addBlock(hits, 2, 2, 40, 40, 5000, true);
    VolumeContainer scene;
    scene.appendVolume(zelkVolume());
    zelkVolume& model = *scene.getVolume(0);
    model.layers.resize(1);
    MeshLayerPart posts;
    posts.outline = {circleAt(10000, 8000, 3000), circleAt(18000, 11000, 3000)};
    model.layers[0].parts.push_back(posts);
    scene.supportGrid = handGrid(43, 43, hits);
    ConfigSettings settings = thinLayers();
    settings.supportXYDistance = 700;

    buildSupportAreas(scene, {settings}, 1, false, {});
    ASSERT_EQ(scene.supportLayers.size(), 1u);
    PolygonSet support;
    for (const SupportLayerPart& part : scene.supportLayers[0].parts) {
        support.insert(support.end(), part.outline.begin(), part.outline.end());
    }
    EXPECT_GT(areaOf(support), 150e6);
    EXPECT_EQ(areaOf(support.intersection(posts.outline.offset(690, ClipperLib::jtMiter))), 0.0);
}

// The support outlines of every layer, in store order.
std::vector<std::vector<PolygonSet>> supportSnapshot(const VolumeContainer& scene) {
    std::vector<std::vector<PolygonSet>> layers;
    for (const SupportLayer& layer : scene.supportLayers) {
        std::vector<PolygonSet> parts;
        for (const SupportLayerPart& part : layer.parts) parts.push_back(part.outline);
        layers.push_back(std::move(parts));
    }
    return layers;
}

TEST(SupportAreas, RealModelSameOnOneAndEightThreads) {
    SKIP_WITHOUT_SHARED_MODELS();
    const QString path = testsupport::sharedModel(QStringLiteral("bunny.stl"));
    ModelIO io;
    ModelIO::ModelList loaded;
    ASSERT_TRUE(io.LoadModel(path, loaded));
    VolumeContainer scene;
    for (const std::unique_ptr<zelkVolume>& model : loaded) {
        scene.appendVolume(*model);
        zelkVolume* stored = scene.getVolume(scene.count() - 1);
        stored->relink();
        // Placed on the bed as positioning does: moved to (100, 100) mm.
        for (MeshVertex& vertex : stored->vertices) {
            vertex.ipos.x += 100000;
            vertex.ipos.y += 100000;
        }
        stored->minCorner();
        stored->maxCorner();
    }
    scene.updateBounds();
    ConfigSettings settings;
    settings.layerThickness = 300;
    settings.initialLayerThickness = 300;
    settings.supportAngle = 45;
    settings.supportZDistance = 150;
    settings.supportXYDistance = 700;
    settings.supportHorizontalExpansion = 200;
    settings.supportExtruder = 0;
    generateSupportGrid(scene.supportGrid, scene, settings.supportAngle, true,
                        settings.supportXYDistance, settings.supportZDistance,
                        settings.supportHorizontalExpansion, settings.layerThickness);
    std::atomic<bool> cancelled{false};
    int layerCount = 0;
    ASSERT_TRUE(runSlicingStage(scene, settings, cancelled, {}, layerCount));

    const int threads = omp_get_max_threads();
    omp_set_num_threads(1);
    buildSupportAreas(scene, {settings}, layerCount, false, {});
    const std::vector<std::vector<PolygonSet>> one = supportSnapshot(scene);
    omp_set_num_threads(8);
    buildSupportAreas(scene, {settings}, layerCount, false, {});
    const std::vector<std::vector<PolygonSet>> many = supportSnapshot(scene);
    omp_set_num_threads(threads);

    ASSERT_EQ(one.size(), static_cast<std::size_t>(layerCount));
    ASSERT_EQ(one, many);

    // The bunny's chin and ears overhang: a good share of its layers carry support, and it
    // keeps clear of the model.
    int supported = 0;
    const zelkVolume& model = *scene.getVolume(0);
    for (int n = 0; n < layerCount; ++n) {
        SCOPED_TRACE(n);
        PolygonSet support;
        for (const PolygonSet& outline : one[n])
            support.insert(support.end(), outline.begin(), outline.end());
        if (support.empty()) continue;
        ++supported;
        for (const MeshLayerPart& part : model.layers[n].parts) {
            // Nothing within the XY distance of the model, though the opening's mitred
            // corners would reach into it at the bunny's curves.
            const PolygonSet clearance = part.outline.offset(690, ClipperLib::jtMiter);
            ASSERT_EQ(areaOf(support.intersection(clearance)), 0.0);
        }
    }
    EXPECT_GT(supported, layerCount / 4);
}

}  // namespace
