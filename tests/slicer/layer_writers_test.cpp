/*
 * Tests findNearestPoint and the processor's wipe tower and support layer writers. Each writer
 * runs into a fresh layer buffer, and its printed runs are compared with what fillWithLines or
 * fillConcentric give for the same area, spacing, overlap and angle. Every test calls apply before
 * writing, because the writers read processor.configs and the machine's extruder count that apply
 * sets. All comparisons go through the fixture's order-free helpers, so only the set of lines and
 * rings counts, not print order or direction. One test opens the emitter's output file to check
 * the raw G-code line it gets.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "engine/infill.h"
#include "tests/common/test_support.h"
#include "tests/slicer/layer_writers_fixture.h"

namespace {

using namespace layerwriters;

// ---------------------------------------------------------------------------------------------
// findNearestPoint

TEST(FindNearestPoint, NearestFirstOfEqualsAndTheQueryForAnEmptyList) {
    // An empty list gives back the query itself, which callers can use as a fallback start point.
    const IntPoint origin(0, 0);
    EXPECT_EQ(findNearestPoint({}, IntPoint(7, -3)), IntPoint(7, -3));
    EXPECT_EQ(findNearestPoint({{100, 100}, {5, 5}, {50, 50}}, origin), IntPoint(5, 5));
    // Both points lie 10 from the origin; the next line swaps their order, which shows the tie
    // goes to list position, not to coordinates.
    EXPECT_EQ(findNearestPoint({{10, 0}, {0, 10}}, origin), IntPoint(10, 0));
    EXPECT_EQ(findNearestPoint({{0, 10}, {10, 0}}, origin), IntPoint(0, 10));
    // In single precision 100000001 and 100000000 are one value: the first point wins although
    // the second is one micrometre nearer.
    EXPECT_EQ(findNearestPoint({{100000001, 0}, {100000000, 0}}, origin), IntPoint(100000001, 0));
}

// ---------------------------------------------------------------------------------------------
// Wipe tower

class WipeTowerWriter : public LayerWriters {
protected:
    // The fixture's SetUp must run first, since it links the processor to the host and scene and
    // fills 20 tower layers.
    void SetUp() override {
        LayerWriters::SetUp();
        settings = baseSettings();
        settings.wipeTowerEnabled = 1;
        settings.wipeTowerOuterSize = 10000;
        settings.wipeTowerLineDistance = 1700;
        settings.wipeTowerFlow = 100;
        SliceProfile profile;
        profile.setDefaults();
        profile.wall_thickness.value = 0.8;  // two walls of 0.4 mm
        profile.nozzle_size.value = 0.4;
        profile.wipe_tower_fill_density.value = 20;
        host.profiles = {profile};
    }
    // The angle alternates 45 degrees on even layers and 135 on odd ones, as the writer does;
    // linesOf makes the result comparable with printedLines.
    std::vector<Segment> expectedLines(const PolygonSet& tower, int layer, int spacing) const {
        PolygonSet lines;
        fillWithLines(tower, lines, settings.extrusionWidth, spacing, settings.infillOverlap,
                      layer % 2 == 0 ? 45.0 : 135.0);
        return linesOf(lines);
    }
    ConfigSettings settings;
};

// The spacing is the 400 width divided by the layer's density. Layer 8 at 90 % gives 400 * 100 /
// 90 = 444, and layer 15 at 20 % gives 2000. Layer 16 falls below the profile's 20 %, so it takes
// the configured 1700.
TEST_F(WipeTowerWriter, SolidThenRampingDownToTheProfileDensity) {
    apply({settings});
    const PolygonSet& ring = scene.wipeTowerLayers[0].outerRing;
    // Layers 0-6 solid; from layer 7 a wall line width of 0.4 mm at 100 % down to 20 % in
    // steps of 10; below the profile's 20 % the configured distance.
    const std::vector<std::pair<int, int>> cases = {
        {0, 400},  {3, 400},  {6, 400},   {7, 400},   {8, 444},   {9, 500},  {10, 571},
        {11, 666}, {12, 800}, {13, 1000}, {14, 1333}, {15, 2000}, {16, 1700}};
    for (const auto& [layer, spacing] : cases) {
        SCOPED_TRACE(layer);
        auto buffer = newBuffer();
        // In this file's expectations a pair {cartridge, region} picks the square: region 0 the
        // outer ring, region 1 the inner square.
        processor.writeWipeTowerLayer(*buffer, layer, 0, {{0, 0}});
        const std::vector<Printed> paths = printed(*buffer);
        // The outer ring holds both the outer square and its reversed hole, and both must come out
        // as closed runs.
        EXPECT_EQ(printedRings(paths, "WIPE_TOWER"), ringsOf(ring));
        EXPECT_EQ(printedLines(paths, "WIPE_TOWER"), expectedLines(ring, layer, spacing));
    }
}

// With a profile density of 0 the ramp goes one step further. Layer 16 prints at 10 %, a spacing
// of 400 * 100 / 10 = 4000, and from layer 17 only the rings remain.
TEST_F(WipeTowerWriter, EmptyTowerDensityEndsTheRampWithoutFillLines) {
    host.profiles[0].wipe_tower_fill_density.value = 0;
    settings.wipeTowerLineDistance = -1;  // the conversion's "no fill" for a density of 0
    apply({settings});
    const PolygonSet& ring = scene.wipeTowerLayers[0].outerRing;
    for (int layer : {16, 17, 18, 19}) {
        SCOPED_TRACE(layer);
        auto buffer = newBuffer();
        processor.writeWipeTowerLayer(*buffer, layer, 0, {{0, 0}});
        const std::vector<Printed> paths = printed(*buffer);
        EXPECT_EQ(printedRings(paths, "WIPE_TOWER"), ringsOf(ring));
        const std::vector<Segment> expected =
            layer == 16 ? expectedLines(ring, layer, 4000) : std::vector<Segment>{};
        EXPECT_EQ(printedLines(paths, "WIPE_TOWER"), expected);
    }
}

// The second cartridge's 500 width shows which cartridge's settings sized the square's fill.
TEST_F(WipeTowerWriter, RegionOfTheCartridgeChoosesTheSquare) {
    ConfigSettings second = settings;
    second.extrusionWidth = 500;
    apply({settings, second});
    const WipeTowerRegionList regions = {{0, 1}, {1, 0}, {2, 7}};
    struct Case {
        int cartridge;
        const PolygonSet* square;
    };
    const WipeTowerLayer& layer = scene.wipeTowerLayers[2];
    // The "no tool yet" number reads entry 0; an unknown region or cartridge prints nothing.
    for (const Case& c : {Case{0, &layer.innerSquare}, Case{100, &layer.innerSquare},
                          Case{1, &layer.outerRing}, Case{2, nullptr}, Case{5, nullptr}}) {
        SCOPED_TRACE(c.cartridge);
        // The buffer starts on cartridge 1, and every case expects it and all runs to stay there,
        // whichever square is printed.
        auto buffer = newBuffer(1);
        processor.writeWipeTowerLayer(*buffer, 2, c.cartridge, regions);
        const std::vector<Printed> paths = printed(*buffer);
        if (!c.square) {
            EXPECT_TRUE(paths.empty());
            continue;
        }
        EXPECT_EQ(printedRings(paths, "WIPE_TOWER"), ringsOf(*c.square));
        // The square's cartridge sets the line width; the caller's cartridge prints.
        PolygonSet lines;
        // Layer 2 is still solid, so the spacing equals the line width, at 45 degrees because the
        // layer is even.
        fillWithLines(*c.square, lines, c.cartridge == 1 ? 500 : 400, c.cartridge == 1 ? 500 : 400,
                      settings.infillOverlap, 45.0);
        EXPECT_EQ(printedLines(paths, "WIPE_TOWER"), linesOf(lines));
        for (const Printed& p : paths) EXPECT_EQ(p.extruder, 1);
        EXPECT_EQ(buffer->extruder, 1);
    }
}

// Each variant disables the tower one way; either must leave the buffer without any path.
TEST_F(WipeTowerWriter, NothingWhileDisabledOrWithoutOuterSize) {
    for (int variant = 0; variant < 2; ++variant) {
        ConfigSettings s = settings;
        if (variant == 0) s.wipeTowerEnabled = 0;
        if (variant == 1) s.wipeTowerOuterSize = 0;
        apply({s});
        auto buffer = newBuffer();
        processor.writeWipeTowerLayer(*buffer, 3, 0, {{0, 0}});
        EXPECT_TRUE(buffer->paths.empty()) << variant;
    }
}

// The second config is copied before adhesionExtruder is set, so only the first names cartridge 1.
// The expected S127 equals 50 % of 255 with the fraction dropped.
TEST_F(WipeTowerWriter, RaftFanOfTheAdhesionCartridgeIsWrittenAtOnce) {
    settings.raftFanSpeed = 50;
    ConfigSettings second = settings;
    settings.adhesionExtruder = 1;
    apply({settings, second});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("body.tempGcodeI");
    // The emitter is reset and then opened, so the file holds only what the two writes below emit.
    processor.emitter.resetState();
    ASSERT_TRUE(processor.emitter.openOutput(path));
    auto buffer = newBuffer();
    processor.writeWipeTowerLayer(*buffer, 0, 0, {{0, 0}, {1, 1}});
    processor.writeWipeTowerLayer(*buffer, 0, 0, {{0, 0}, {1, 1}});
    ASSERT_TRUE(processor.emitter.closeOutput());
    // Written once: the emitter repeats no unchanged fan value.
    EXPECT_EQ(testsupport::readAll(path), QByteArray("M106 T1 S127\r\n"));
}

// ---------------------------------------------------------------------------------------------
// Support

class SupportWriter : public LayerWriters {
protected:
    // Support is stored for six layers, indices 0 to 5. Type 1 is the lines pattern that later
    // tests expect to trace no outline.
    void SetUp() override {
        LayerWriters::SetUp();
        settings = baseSettings();
        settings.supportType = 1;
        addSupport(6);
    }
    // Each angle adds one fill pass to the same set, so a list of two angles expects crossed
    // lines.
    std::vector<Segment> expected(const PolygonSet& area, int spacing, int overlap,
                                  std::vector<double> angles) const {
        PolygonSet lines;
        for (double angle : angles)
            fillWithLines(area, lines, settings.extrusionWidth, spacing, overlap, angle);
        return linesOf(lines);
    }
    ConfigSettings settings;
};

// The support cartridge 1 holds PVA. On layer 0 its work moves to cartridge 0, so the buffer
// switches from 1 to 0 and the swap flag is set.
TEST_F(SupportWriter, PvaSupportMovesItsFirstLayerAndTowerSquareToTheOtherCartridge) {
    settings.wipeTowerEnabled = 1;
    settings.wipeTowerOuterSize = 10000;
    settings.supportExtruder = 1;
    ConfigSettings pva = settings;
    pva.material = "PVA";
    apply({settings, pva});
    addModel(0, meshLayers(3));
    const WipeTowerRegionList regions = {{0, 0}, {1, 1}};
    const WipeTowerLayer& tower = scene.wipeTowerLayers[0];

    // Layer 0: support and its tower square (cartridge 0's outer ring, once) go to cartridge 0.
    auto layer0 = newBuffer(1);
    processor.writeSupportLayer(*layer0, 0, regions);
    EXPECT_TRUE(processor.supportExtruderSwapped);
    EXPECT_EQ(layer0->extruder, 0);
    std::vector<Printed> paths = printed(*layer0);
    EXPECT_EQ(printedRings(paths, "WIPE_TOWER"), ringsOf(tower.outerRing));
    EXPECT_GT(countStyle(paths, "SUPPORT"), 0);
    for (const Printed& p : paths) EXPECT_EQ(p.extruder, 0) << p.style;

    // The model of layer 0 then primes once on the support cartridge's (1) inner square, with
    // its own cartridge 0.
    const std::size_t supportPaths = layer0->paths.size();
    // The model writes into the same buffer after the support. Only the paths added from
    // supportPaths on are checked for cartridge 0.
    processor.writeMeshLayer(*layer0, 0, 0, regions);
    paths = printed(*layer0);
    std::vector<std::vector<IntPoint>> bothSquares = ringsOf(tower.outerRing);
    for (const auto& ring : ringsOf(tower.innerSquare)) bothSquares.push_back(ring);
    std::sort(bothSquares.begin(), bothSquares.end(), lessRing);
    EXPECT_EQ(printedRings(paths, "WIPE_TOWER"), bothSquares);
    for (std::size_t k = supportPaths; k < layer0->paths.size(); ++k)
        EXPECT_EQ(layer0->paths[k].extruder, 0);

    // From layer 1 on the support prints with cartridge 1 and its own square, once on the
    // change of cartridge.
    auto later = newBuffer(0);
    // This buffer starts on cartridge 0, so the change to 1 is what brings the one inner-square
    // print.
    processor.writeSupportLayer(*later, 1, regions);
    EXPECT_EQ(later->extruder, 1);
    paths = printed(*later);
    EXPECT_EQ(printedRings(paths, "WIPE_TOWER"), ringsOf(tower.innerSquare));
    for (const Printed& p : paths) EXPECT_EQ(p.extruder, 1);
}

// Only "PVA" swaps; "PVA-1" and lower-case "pva" do not, so the match is exact and case-sensitive.
TEST_F(SupportWriter, OnlyTheExactMaterialPvaIsSwapped) {
    settings.supportExtruder = 1;
    for (const char* material : {"PVA", "PVA-1", "pva", "PLA"}) {
        SCOPED_TRACE(material);
        ConfigSettings second = settings;
        second.material = material;
        apply({settings, second});
        // The processor lives through all loop passes, so the flag from the last pass is cleared
        // before each write.
        processor.supportExtruderSwapped = false;
        auto buffer = newBuffer(1);
        processor.writeSupportLayer(*buffer, 0, {{0, 0}, {1, 0}});
        const bool swapped = std::string(material) == "PVA";
        EXPECT_EQ(processor.supportExtruderSwapped, swapped);
        EXPECT_EQ(buffer->extruder, swapped ? 0 : 1);
    }
}

TEST_F(SupportWriter, PvaOnAOneCartridgeMachineStaysOnItsCartridge) {
    settings.material = "PVA";
    apply({settings});
    auto buffer = newBuffer(0);
    processor.writeSupportLayer(*buffer, 0, {{0, 0}});
    EXPECT_FALSE(processor.supportExtruderSwapped);
    EXPECT_EQ(buffer->extruder, 0);
    for (const Printed& p : printed(*buffer)) EXPECT_EQ(p.extruder, 0);
}

// Grid support is type 0. At exactly four widths, 1600, one pass prints per layer, at 90 degrees
// on even layers and 0 on odd. At 1601 two passes cross, at 0 and 90, each at double the spacing,
// 3202.
TEST_F(SupportWriter, GridOfFourWidthsAlternatesOnePassAboveThatCrossesTwo) {
    settings.supportType = 0;
    const PolygonSet& outline = scene.supportLayers[0].parts[0].outline;
    const PolygonSet& sparse = scene.supportLayers[0].parts[0].sparseArea;
    const int o = settings.infillOverlap;
    for (int layer : {2, 3}) {
        SCOPED_TRACE(layer);
        settings.supportLineDistance = 1600;  // exactly four line widths
        apply({settings});
        auto buffer = newBuffer();
        processor.writeSupportLayer(*buffer, layer, {{0, 0}});
        std::vector<Printed> paths = printed(*buffer);
        EXPECT_EQ(printedLines(paths, "SUPPORT"),
                  expected(outline, 1600, o, {layer % 2 == 0 ? 90.0 : 0.0}));
        // The grid also traces the sparse area.
        EXPECT_EQ(printedRings(paths, "SUPPORT"), ringsOf(sparse));

        // The setting change must be applied again before the processor sees it.
        settings.supportLineDistance = 1601;
        apply({settings});
        buffer = newBuffer();
        processor.writeSupportLayer(*buffer, layer, {{0, 0}});
        paths = printed(*buffer);
        EXPECT_EQ(printedLines(paths, "SUPPORT"), expected(outline, 3202, o, {0.0, 90.0}));
    }
}

// Layer 0 crosses two passes with the overlap raised from 10 to 160. Layer 1 prints one 0-degree
// pass with the plain overlap.
TEST_F(SupportWriter, LinesCrossWithExtraOverlapOnTheFirstLayerOnly) {
    apply({settings});
    const PolygonSet& outline = scene.supportLayers[0].parts[0].outline;
    const int o = settings.infillOverlap;
    auto first = newBuffer();
    processor.writeSupportLayer(*first, 0, {{0, 0}});
    EXPECT_EQ(printedLines(printed(*first), "SUPPORT"), expected(outline, 1200, o + 150, {0, 90}));
    auto second = newBuffer();
    processor.writeSupportLayer(*second, 1, {{0, 0}});
    std::vector<Printed> paths = printed(*second);
    EXPECT_EQ(printedLines(paths, "SUPPORT"), expected(outline, 1200, o, {0}));
    // Lines support traces no area outline and has no interface.
    EXPECT_TRUE(printedRings(paths, "SUPPORT").empty());
    EXPECT_EQ(countStyle(paths, "SUPPORT_SKIN"), 0);
}

// Layers 0 to 2, below the down-skin count of 3, fill the whole outline solid at 90 or 0 degrees.
// From layer 3 each skin part fills on its own: the first at its 30-degree bridge angle, the
// second, marked -1, at 45 or 135.
TEST_F(SupportWriter, InterfaceFillsWholePartsBelowTheDownSkinCountThenItsAreas) {
    settings.supportInterfaceEnabled = 1;
    settings.supportDownSkinCount = 3;
    apply({settings});
    const SupportLayerPart& part = scene.supportLayers[0].parts[0];
    const int w = settings.extrusionWidth;
    const int o = settings.infillOverlap;
    for (int layer = 0; layer < 5; ++layer) {
        SCOPED_TRACE(layer);
        auto buffer = newBuffer();
        processor.writeSupportLayer(*buffer, layer, {{0, 0}});
        const std::vector<Printed> paths = printed(*buffer);
        PolygonSet skin;
        if (layer < 3) {
            fillWithLines(part.outline, skin, w, w, o, layer % 2 == 0 ? 90.0 : 0.0);
        } else {
            fillWithLines(part.skinParts[0], skin, w, w, o, 30.0);
            fillWithLines(part.skinParts[1], skin, w, w, o, layer % 2 == 0 ? 45.0 : 135.0);
        }
        EXPECT_EQ(printedLines(paths, "SUPPORT_SKIN"), linesOf(skin));
        // With the interface on, the pattern fills only the sparse area.
        PolygonSet lines;
        // Layer 0 keeps its extra 150 overlap and its crossing 90-degree pass, but now inside the
        // sparse area only.
        fillWithLines(part.sparseArea, lines, w, 1200, layer == 0 ? o + 150 : o, 0.0);
        if (layer == 0) fillWithLines(part.sparseArea, lines, w, 1200, o + 150, 90.0);
        EXPECT_EQ(printedLines(paths, "SUPPORT"), linesOf(lines));
        EXPECT_FALSE(buffer->combing) << "the boundary is removed after every part";
    }

    // Interface pattern 1 turns each skin part into concentric rings one width apart.
    settings.supportInterfacePattern = 1;
    apply({settings});
    auto buffer = newBuffer();
    processor.writeSupportLayer(*buffer, 4, {{0, 0}});
    PolygonSet rings;
    fillConcentric(part.skinParts[0], rings, w);
    fillConcentric(part.skinParts[1], rings, w);
    EXPECT_EQ(printedRings(printed(*buffer), "SUPPORT_SKIN"), ringsOf(rings));
}

// Variant 0 clears the support flag, variant 1 gives a negative support cartridge, and variant 2
// asks for layer 6 past the six stored layers.
TEST_F(SupportWriter, NothingWithoutSupportOrWithANegativeCartridge) {
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        ConfigSettings s = settings;
        scene.supportGrid.hasSupport = variant == 0 ? 0 : 1;
        if (variant == 1) s.supportExtruder = -1;
        apply({s});
        auto buffer = newBuffer();
        // Variant 2: a layer past the support store.
        processor.writeSupportLayer(*buffer, variant == 2 ? 6 : 1, {{0, 0}});
        EXPECT_TRUE(buffer->paths.empty());
    }
}

// With colour by layer on, the expected cartridges follow the entry {3, 1}: 0 on layer 2, 1 on
// layer 3. Every run must match the buffer's cartridge.
TEST_F(SupportWriter, ColourByLayerTakesTheBandsCartridge) {
    apply({settings, settings});
    host.colourByLayerOn = true;
    host.bands = {{-10, 0}, {3, 1}, {10000, 0}};
    for (int layer : {2, 3}) {
        auto buffer = newBuffer();
        processor.writeSupportLayer(*buffer, layer, {{0, 0}, {1, 0}});
        EXPECT_EQ(buffer->extruder, layer < 3 ? 0 : 1);
        for (const Printed& p : printed(*buffer)) EXPECT_EQ(p.extruder, buffer->extruder);
    }
}

}  // namespace
