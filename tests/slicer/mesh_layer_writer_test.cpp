/*
 * Checks that the processor's writeMeshLayer turns one layer of one model into buffer paths, and
 * that these match geometry built directly from the layer's parts. Each test adds models to the
 * scene, passes per-cartridge settings to apply, makes a new buffer, and calls writeMeshLayer with
 * a model index, a layer index and a tower region list. It then reads the buffer back as printed
 * paths tagged by style. The processor's configs and styles come from apply, so a test that
 * changes a setting inside a loop applies again before writing. Paths are compared through
 * printedLines/printedRings against linesOf/ringsOf, so both sides are compared in the same form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/infill.h"
#include "engine/infill_voxel.h"
#include "tests/slicer/layer_writers_fixture.h"

namespace {

using namespace layerwriters;

// Reloads settings from baseSettings after the base setup, so every test starts from the same
// values and changes only what it checks.
class MeshWriter : public LayerWriters {
protected:
    void SetUp() override {
        LayerWriters::SetUp();
        settings = baseSettings();
    }
    // Working copy of one cartridge's settings; edits take effect only once passed to apply.
    ConfigSettings settings;
};

TEST_F(MeshWriter, InfillPatternTable) {
    addModel(0, meshLayers(3));
    // Sparse area of model 0, layer 1, read back from the scene after addModel; every expected
    // fill below is cut from it.
    const PolygonSet& sparse = scene.getVolume(0)->layers[1].parts[0].sparseArea;
    const int w = settings.extrusionWidth;
    const int d = settings.sparseInfillLineDistance;
    const int o = settings.infillOverlap;
    for (int pattern = 0; pattern <= 6; ++pattern) {
        SCOPED_TRACE(pattern);
        settings.infillPattern = pattern;
        apply({settings});
        auto buffer = newBuffer();
        processor.writeMeshLayer(*buffer, 0, 1, {{0, 0}});
        const std::vector<Printed> paths = printed(*buffer);
        PolygonSet fill;
        // Expected fills use the same width, line distance and overlap as the writer, and the 135
        // degree angle that odd layers use.
        if (pattern == 0) fillAutomatic(sparse, fill, w, d, o, 135.0);
        if (pattern == 1) fillGrid(sparse, fill, w, d, o, 135.0);
        if (pattern == 2) fillWithLines(sparse, fill, w, d, o, 135.0);
        // Concentric rings lie one infill line distance apart, not one line width.
        if (pattern == 3) fillConcentric(sparse, fill, d);
        // 4 and 5 without lattices (none built for this run) and 6 print no fill.
        EXPECT_EQ(printedLines(paths, "FILL"), linesOf(fill));
        // Both lines and rings are compared, so a pattern that prints rings where lines are due,
        // or nothing at all, still fails; for 4 to 6 both sides must be empty.
        EXPECT_EQ(printedRings(paths, "FILL"), ringsOf(fill));
        // Patterns 0 to 3 must actually print fill, so an empty expected set cannot make them pass
        // by accident.
        if (pattern <= 3) {
            EXPECT_GT(countStyle(paths, "FILL"), 0);
        }
    }
}

TEST_F(MeshWriter, VoxelPatternCutsTheModelsLattice) {
    zelkVolume& model = addModel(0, meshLayers(60));
    settings.infillPattern = 4;
    apply({settings});
    // A single lattice at index 0 is built from the model by hand before writing, so pattern 4 has
    // a lattice to cut.
    processor.infillVoxels.resize(1);
    InfillVoxel& lattice = processor.infillVoxels[0];
    lattice.setLatticeType(0);
    lattice.setMesh(&model);
    // The line distance is scaled by 0.001 into the unit the lattice takes, the same unit as the
    // 10.3 layer height below.
    lattice.generate(settings.sparseInfillLineDistance * 0.001, false);
    // Without a lattice, pattern 4 prints no fill, so the test stops here rather than passing on
    // two empty sets.
    ASSERT_TRUE(lattice.hasLattice());

    auto buffer = newBuffer();
    processor.writeMeshLayer(*buffer, 0, 50, {{0, 0}});
    // Layer 50 lies at 50 x 0.2 mm + 0.3 mm.
    PolygonSet expected;
    lattice.layerLines(model.layers[50].parts[0].sparseArea, expected, settings.extrusionWidth,
                       settings.infillOverlap, 10.3);
    // A non-empty expected set keeps the final comparison from being trivially equal.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(printedLines(printed(*buffer), "FILL"), linesOf(expected));
}

TEST_F(MeshWriter, WallsInfillAndSkinOrderFollowsInfillBeforeWall) {
    addModel(0, meshLayers(3));
    const MeshLayerPart& part = scene.getVolume(0)->layers[1].parts[0];
    for (int before = 0; before < 2; ++before) {
        SCOPED_TRACE(before);
        settings.infillBeforeWall = before;
        apply({settings});
        auto buffer = newBuffer();
        processor.writeMeshLayer(*buffer, 0, 1, {{0, 0}});
        const std::vector<Printed> paths = printed(*buffer);
        // Skin comes last in both orders and the inner wall always precedes the outer; only the
        // fill moves.
        const std::vector<std::string> expected =
            before ? std::vector<std::string>{"FILL", "WALL-INNER", "WALL-OUTER", "SKIN"}
                   : std::vector<std::string>{"WALL-INNER", "WALL-OUTER", "FILL", "SKIN"};
        EXPECT_EQ(styleSequence(paths), expected);
        // insets[0] is printed as the outer wall and insets[1] as the inner one.
        EXPECT_EQ(printedRings(paths, "WALL-INNER"), ringsOf(part.insets[1]));
        EXPECT_EQ(printedRings(paths, "WALL-OUTER"), ringsOf(part.insets[0]));
        PolygonSet skin;
        // Solid skin lines are one line width apart, and that width is 400 past the first layer.
        fillWithLines(part.skinParts[0], skin, 400, 400, settings.infillOverlap, 135.0);
        EXPECT_EQ(printedLines(paths, "SKIN"), linesOf(skin));
    }
}

TEST_F(MeshWriter, InnerWallsInnermostFirst) {
    MeshLayer layer;
    layer.parts.push_back(meshPart());
    layer.parts[0].insets.push_back(inset(0, 0, 20000, 20000, 1000));
    addModel(0, {layer});
    settings.insetCount = 3;
    apply({settings});
    auto buffer = newBuffer();
    processor.writeMeshLayer(*buffer, 0, 0, {{0, 0}});
    std::vector<std::vector<IntPoint>> walls;
    for (const Printed& p : printed(*buffer)) {
        if (p.style == "WALL-INNER" || p.style == "WALL-OUTER") {
            walls.push_back(p.points);
        }
    }
    // Three walls with insetCount 3: one outer and two inner.
    ASSERT_EQ(walls.size(), 3u);
    const MeshLayerPart& part = scene.getVolume(0)->layers[0].parts[0];
    for (std::size_t k = 0; k < 3; ++k) {
        // The printed ring repeats its first point at the end, so that point is dropped, and the
        // corners are sorted so start point and direction do not matter.
        std::vector<IntPoint> corners(walls[k].begin(), walls[k].end() - 1);
        std::sort(corners.begin(), corners.end(), lessPoint);
        // The k-th wall printed must equal inset 2-k: innermost first, outer wall last.
        EXPECT_EQ(std::vector<std::vector<IntPoint>>{corners}, ringsOf(part.insets[2 - k])) << k;
    }
}

TEST_F(MeshWriter, SkinOutlineFlagDependsOnTheWallOrder) {
    // The model sits on cartridge 1, so its own settings are the second entry passed to apply.
    addModel(1, meshLayers(2));
    const MeshLayerPart& part = scene.getVolume(0)->layers[1].parts[0];
    // The first cartridge asks for the skin outline, the model's own cartridge does not.
    ConfigSettings first = settings;
    first.skinOutline = 1;
    ConfigSettings own = settings;
    own.skinOutline = 0;
    // The skin outline is skinArea shrunk by 200 with mitred corners; its first ring is looked for
    // among the outer walls.
    const std::vector<std::vector<IntPoint>> outlineRing =
        ringsOf(part.skinArea.offset(-200, ClipperLib::jtMiter));
    for (int before = 0; before < 2; ++before) {
        SCOPED_TRACE(before);
        own.infillBeforeWall = before;
        apply({first, own});
        // The buffer starts on the model's cartridge.
        auto buffer = newBuffer(1);
        processor.writeMeshLayer(*buffer, 0, 1, {{0, 0}, {1, 0}});
        std::vector<std::vector<IntPoint>> outer = printedRings(printed(*buffer), "WALL-OUTER");
        const bool hasOutline =
            std::find(outer.begin(), outer.end(), outlineRing[0]) != outer.end();
        // Walls after the infill read the model's cartridge, walls first read the first one.
        EXPECT_EQ(hasOutline, before == 0);
    }
}

TEST_F(MeshWriter, SkinsByTypeWithBridgeAnglesAndTheFirstLayerWidth) {
    std::vector<MeshLayer> layers = meshLayers(3);
    for (MeshLayer& layer : layers) {
        MeshLayerPart& part = layer.parts[0];
        // A second skin part is added. bridgeAngles holds one entry per skin part: -1 keeps the
        // layer's alternating angle, and 60 fixes the second part's direction on every layer.
        part.skinParts.push_back(squareSet(10000, 10000, 15000, 15000));
        part.bridgeAngles = {-1, 60};
    }
    addModel(0, layers);
    const MeshLayerPart& part = scene.getVolume(0)->layers[0].parts[0];
    const int o = settings.infillOverlap;
    for (int layer : {0, 1, 2}) {
        SCOPED_TRACE(layer);
        apply({settings});
        auto buffer = newBuffer();
        processor.writeMeshLayer(*buffer, 0, layer, {{0, 0}});
        // The first layer uses 600 for both skin line width and spacing, later layers 400.
        const int w = layer == 0 ? 600 : 400;
        PolygonSet skin;
        // Even layers lay skin at 45 degrees and odd ones at 135; for example, layer 2 gives 45.
        fillWithLines(part.skinParts[0], skin, w, w, o, layer % 2 == 0 ? 45.0 : 135.0);
        fillWithLines(part.skinParts[1], skin, w, w, o, 60.0);
        EXPECT_EQ(printedLines(printed(*buffer), "SKIN"), linesOf(skin));
    }
    // skinType 1 turns skin into concentric rings 400 apart, and skinType 2 prints no skin at all.
    settings.skinType = 1;
    apply({settings});
    auto buffer = newBuffer();
    processor.writeMeshLayer(*buffer, 0, 1, {{0, 0}});
    PolygonSet rings;
    fillConcentric(part.skinParts[0], rings, 400);
    fillConcentric(part.skinParts[1], rings, 400);
    EXPECT_EQ(printedRings(printed(*buffer), "SKIN"), ringsOf(rings));
    settings.skinType = 2;
    apply({settings});
    buffer = newBuffer();
    processor.writeMeshLayer(*buffer, 0, 1, {{0, 0}});
    EXPECT_EQ(countStyle(printed(*buffer), "SKIN"), 0);
}

TEST_F(MeshWriter, CombingAndRetractionFlags) {
    addModel(0, meshLayers(2));
    struct Case {
        int combing;
        int retractionWithComb;
        int infillBeforeWall;
        bool retractWithoutCombing;
        bool alwaysRetract;
    };
    // Combing 0 and 2 make travels retract without combing, combing 1 does not. alwaysRetract
    // comes on only when retractionWithComb and infillBeforeWall are both set.
    for (const Case& c :
         {Case{0, 0, 0, true, false}, Case{1, 0, 0, false, false}, Case{2, 0, 0, true, false},
          Case{1, 1, 0, false, false}, Case{1, 1, 1, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.combing << c.retractionWithComb << c.infillBeforeWall);
        settings.enableCombing = c.combing;
        settings.retractionWithComb = c.retractionWithComb;
        settings.infillBeforeWall = c.infillBeforeWall;
        apply({settings});
        auto buffer = newBuffer();
        // The flag is cleared first, so a true value after writing can only come from
        // writeMeshLayer.
        buffer->alwaysRetract = false;
        processor.writeMeshLayer(*buffer, 0, 1, {{0, 0}});
        EXPECT_EQ(buffer->retractWithoutCombing, c.retractWithoutCombing);
        EXPECT_EQ(buffer->alwaysRetract, c.alwaysRetract);
        EXPECT_FALSE(buffer->combing) << "the boundary is removed at the end";
    }

    // With retraction around the walls, every travel to a wall retracts, combed or not.
    settings.enableCombing = 1;
    settings.retractionWithComb = 1;
    settings.infillBeforeWall = 0;
    apply({settings});
    auto buffer = newBuffer();
    processor.writeMeshLayer(*buffer, 0, 1, {{0, 0}});
    // Starts at 1 because a wall's travel retraction is the flag on the path before it.
    for (std::size_t n = 1; n < buffer->paths.size(); ++n) {
        const std::string style = buffer->paths[n].style->name;
        if (style == "WALL-INNER" || style == "WALL-OUTER") {
            EXPECT_TRUE(buffer->paths[n - 1].retract) << n;
        }
    }
}

TEST_F(MeshWriter, CartridgeFlowAndTravelSettingsOfTheLayer) {
    addModel(1, meshLayers(4));
    ConfigSettings second = settings;
    second.moveSpeed = 99;
    second.retractionMinimalDistance = 777;
    second.filamentFlow = 50;
    apply({settings, second});
    // The buffer starts on cartridge 0 while the model is on 1, so writing must switch it to 1.
    auto buffer = newBuffer(0);
    processor.writeMeshLayer(*buffer, 0, 0, {{0, 0}, {1, 0}});
    EXPECT_EQ(buffer->extruder, 1);
    // Travel speed and minimal retraction distance are kept per cartridge; cartridge 0 keeps the
    // base speed of 150.
    EXPECT_EQ(buffer->travelStyles[1].speed, 99);
    EXPECT_EQ(buffer->retractionMinimalDistance[1], 777);
    EXPECT_EQ(buffer->travelStyles[0].speed, 150);
    // Flow of the first layer's thickness (0.3 mm) per cartridge.
    const double radius = settings.filamentDiameter / 1000.0 * 0.5;
    const double area = 3.14159265358979323846 * radius * radius;
    EXPECT_NEAR(processor.emitter.extrusionPerMm[0], 0.3 / area, 1e-12);
    EXPECT_NEAR(processor.emitter.extrusionPerMm[1], 0.3 / area * 0.5, 1e-12);
    // From layer 2 the regular 0.2 mm thickness replaces the first layer's 0.3 mm.
    processor.writeMeshLayer(*buffer, 0, 2, {{0, 0}, {1, 0}});
    EXPECT_NEAR(processor.emitter.extrusionPerMm[0], 0.2 / area, 1e-12);

    // With colour by layer the band decides; a layer past the model adds nothing.
    host.colourByLayerOn = true;
    // Each band pairs a layer bound with a cartridge; layer 3 falls where the bands give cartridge
    // 0, so every path goes there although the model is on 1.
    host.bands = {{-10, 1}, {2, 0}, {10000, 0}};
    buffer = newBuffer(1);
    processor.writeMeshLayer(*buffer, 0, 3, {{0, 0}, {1, 0}});
    EXPECT_EQ(buffer->extruder, 0);
    for (const Printed& p : printed(*buffer)) EXPECT_EQ(p.extruder, 0);
    buffer = newBuffer(1);
    // meshLayers(4) has layers 0 to 3, so layer 4 adds no paths and leaves the buffer on cartridge
    // 1.
    processor.writeMeshLayer(*buffer, 0, 4, {{0, 0}, {1, 0}});
    EXPECT_TRUE(buffer->paths.empty());
    EXPECT_EQ(buffer->extruder, 1);
}

TEST_F(MeshWriter, ModelOnACartridgeWithoutSettingsPrintsWithTheFirst) {
    // Only one cartridge gets settings, so cartridge 3 has none; the model still prints, on
    // cartridge 0, with walls.
    addModel(3, meshLayers(2));
    apply({settings});
    auto buffer = newBuffer(0);
    processor.writeMeshLayer(*buffer, 0, 1, {{0, 0}});
    EXPECT_EQ(buffer->extruder, 0);
    EXPECT_GT(countStyle(printed(*buffer), "WALL-OUTER"), 0);
}

// The tower prints each of its squares at most once a layer, however many models and support
// call on it: on the first layer every cartridge that prints primes once on its square; on a
// later layer a change of cartridge primes on the new cartridge's square, unless that square
// is already in the layer.
TEST_F(MeshWriter, TowerSquaresAtMostOnceALayer) {
    settings.wipeTowerEnabled = 1;
    settings.wipeTowerOuterSize = 10000;
    settings.supportExtruder = 1;
    // Both cartridges share the same settings, and support goes to cartridge 1.
    apply({settings, settings});
    const WipeTowerRegionList regions = {{0, 0}, {1, 1}};
    // Cartridge 0 primes on the outer ring and cartridge 1 on the inner square. For example, layer
    // 0 with models on 0, 1, 0 counts one of each, even though cartridge 0 comes back.
    const std::vector<IntPoint> outer = ringsOf(towerLayer().outerRing)[0];
    const std::vector<IntPoint> inner = ringsOf(towerLayer().innerSquare)[0];
    struct Case {
        int layer;
        // 100 matches no configured cartridge, so the first writer always changes cartridge.
        int startCartridge;  // the buffer's cartridge before the layer's first writer
        bool support;        // support on cartridge 1 before the models
        std::vector<int> models;
        int outerRings;
        int innerSquares;
    };
    const Case cases[] = {
        {0, 100, false, {1}, 0, 1},       {0, 100, false, {0, 0, 0}, 1, 0},
        {0, 100, false, {0, 1, 0}, 1, 1}, {0, 100, true, {0, 0, 0}, 1, 1},
        {2, 0, false, {1}, 0, 1},         {2, 1, false, {1, 1}, 0, 0},
        {2, 0, false, {1, 0, 1}, 1, 1},   {2, 0, true, {0, 1, 0}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << ", " << c.models.size()
                                        << " models, support " << c.support);
        // Scene and tower layers are rebuilt per case so no printed square carries over between
        // cases.
        scene.clear();
        scene.wipeTowerLayers.assign(20, towerLayer());
        for (int cartridge : c.models) addModel(cartridge, meshLayers(4));
        if (c.support) addSupport(4);
        auto buffer = newBuffer(c.startCartridge);
        if (c.support) processor.writeSupportLayer(*buffer, c.layer, regions);
        for (int m = 0; m < scene.count(); ++m)
            processor.writeMeshLayer(*buffer, m, c.layer, regions);
        const auto rings = printedRings(printed(*buffer), "WIPE_TOWER");
        EXPECT_EQ(std::count(rings.begin(), rings.end(), outer), c.outerRings);
        EXPECT_EQ(std::count(rings.begin(), rings.end(), inner), c.innerSquares);
    }
}

TEST_F(MeshWriter, SimpleModeTracesEveryOutlineAndOpenLineEdge) {
    MeshLayer layer;
    MeshLayerPart part;
    part.outline = squareSet(0, 0, 10000, 10000);
    layer.parts.push_back(part);
    layer.openLines.push_back(Polygon{{20000, 0}, {25000, 0}, {25000, 5000}});
    addModel(0, {layer});
    settings.simpleMode = 1;
    settings.spiralizeMode = 1;
    ConfigSettings plain = settings;
    plain.spiralizeMode = 0;
    // Styles come from plain; configs[0] is then swapped to the spiral settings without applying
    // again, so the writer reads spiralizeMode 1 while the style flag stays false unless the
    // writer sets it.
    apply({plain});  // styles built without the spiral flag
    processor.configs[0] = settings;
    auto buffer = newBuffer();
    processor.writeMeshLayer(*buffer, 0, 0, {{0, 0}});
    const std::vector<Printed> paths = printed(*buffer);
    // Every outline side and every open line edge is its own segment: the square's four sides plus
    // the two edges of the three-point open line.
    const std::vector<Segment> expected = normalised({{{0, 0}, {10000, 0}},
                                                      {{10000, 0}, {10000, 10000}},
                                                      {{10000, 10000}, {0, 10000}},
                                                      {{0, 10000}, {0, 0}},
                                                      {{20000, 0}, {25000, 0}},
                                                      {{25000, 0}, {25000, 5000}}});
    EXPECT_EQ(printedLines(paths, "WALL-OUTER"), expected);
    // Simple mode prints only outer wall paths: no inner walls, fill or skin.
    EXPECT_EQ(styleSequence(paths), std::vector<std::string>{"WALL-OUTER"});
    // Single edges make no turn to climb along: they stay on the layer even in spiral mode.
    EXPECT_FALSE(processor.wallOuterStyles[0].spiralize);
}

// The first spiral layer lays a plain wall under its climbing one; the model's last layer
// has no outer wall, as the turn below it already ends at the model's height.
TEST_F(MeshWriter, SpiralStartsWithAPlainWallOnItsFirstLayerAndEndsBelowTheLast) {
    std::vector<MeshLayer> layers = meshLayers(5);
    // Each layer keeps one inset, matching insetCount 1.
    for (MeshLayer& layer : layers) layer.parts[0].insets.resize(1);
    addModel(0, layers);
    settings.spiralizeMode = 1;
    settings.downSkinCount = 2;
    settings.insetCount = 1;
    apply({settings});
    // Layer 1 has a flat outer wall. Layer 2 is the first to climb and adds the plain wall in the
    // inner style. Layer 4, the model's last, has no outer wall although its style still climbs.
    const std::vector<std::vector<std::string>> expected = {
        {"WALL-OUTER", "FILL", "SKIN"},
        {"WALL-INNER", "WALL-OUTER", "FILL", "SKIN"},
        {"WALL-OUTER", "FILL", "SKIN"},
        {"FILL", "SKIN"}};
    const bool climbs[] = {false, true, true, true};
    for (int layer = 1; layer <= 4; ++layer) {
        SCOPED_TRACE(layer);
        apply({settings});  // the body refreshes the styles at every layer
        auto buffer = newBuffer();
        processor.writeMeshLayer(*buffer, 0, layer, {{0, 0}});
        EXPECT_EQ(styleSequence(printed(*buffer)), expected[layer - 1]);
        EXPECT_EQ(processor.wallOuterStyles[0].spiralize, climbs[layer - 1]);
    }
}

TEST_F(MeshWriter, IslandsInTheOrderOfTheirOuterWalls) {
    MeshLayer layer;
    // Parts at x offsets 60000, 0 and 30000 are listed out of order, so the print order must come
    // from their walls, not their list position.
    layer.parts = {meshPart(60000), meshPart(0), meshPart(30000)};
    addModel(0, {layer});
    apply({settings});
    // Every layer starts from a cleared start position: the lowest corner comes first.
    processor.emitter.clearStartXY();
    auto buffer = newBuffer();
    processor.writeMeshLayer(*buffer, 0, 0, {{0, 0}});
    std::vector<ClipperLib::cInt> outerWallX;
    for (const Printed& p : printed(*buffer)) {
        if (p.style == "WALL-OUTER") {
            // Any starting point works because the loop takes the minimum over all points.
            ClipperLib::cInt minX = p.points[1].X;
            for (const IntPoint& point : p.points) minX = std::min(minX, point.X);
            outerWallX.push_back(minX);
        }
    }
    // Outer walls must come out ordered by x, lowest first.
    EXPECT_EQ(outerWallX, (std::vector<ClipperLib::cInt>{200, 30200, 60200}));
}

// A sliced 20 mm cube: solid first layer, walls and sparse fill in the middle.
TEST_F(MeshWriter, SlicedCubeLayers) {
    zelkVolume cube;
    meshbuild::makeBox(cube, 20000, 20000, 20000);
    scene.appendVolume(cube);
    scene.getVolume(0)->relink();
    settings.layerThickness = 200;
    settings.initialLayerThickness = 200;
    settings.downSkinCount = 3;
    settings.upSkinCount = 3;
    settings.machineWidth = 1000000;
    settings.machineDepth = 1000000;
    settings.machineCenterIsZero = 1;
    apply({settings});
    scene.updateBounds();
    // Stdout is captured so text printed while slicing stays out of the test output.
    testing::internal::CaptureStdout();
    const bool sliced = processor.processSlice(false);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(sliced);
    const zelkVolume& model = *scene.getVolume(0);
    // 20 mm at 0.2 mm per layer gives 100 layers.
    ASSERT_EQ(model.layers.size(), 100u);

    for (int layer : {0, 50, 99}) {
        SCOPED_TRACE(layer);
        auto buffer = newBuffer();
        processor.writeMeshLayer(*buffer, 0, layer, {{0, 0}});
        const std::vector<Printed> paths = printed(*buffer);
        // Layers 0 and 99 lie within the three down- and up-skin layers, so they are solid; layer
        // 50 gets sparse fill.
        const bool solid = layer != 50;
        EXPECT_EQ(countStyle(paths, "SKIN") > 0, solid);
        EXPECT_EQ(countStyle(paths, "FILL") > 0, !solid);
        EXPECT_EQ(countStyle(paths, "WALL-INNER"), 1);
        EXPECT_EQ(countStyle(paths, "WALL-OUTER"), 1);
        // The outer wall runs half a line width inside the outline.
        const int w = layer == 0 ? settings.layer0extrusionWidth : settings.extrusionWidth;
        const IntBoundingBox outline = model.layers[layer].parts[0].outline.boundingBox();
        for (const Printed& p : paths) {
            if (p.style != "WALL-OUTER") continue;
            // The repeated closing point is dropped before the bounding box is taken.
            PolygonSet ring{Polygon(p.points.begin(), p.points.end() - 1)};
            const IntBoundingBox wall = ring.boundingBox();
            EXPECT_EQ(wall.min.X, outline.min.X + w / 2);
            EXPECT_EQ(wall.max.Y, outline.max.Y - w / 2);
        }
    }
}

}  // namespace
