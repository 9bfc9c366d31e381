/*
 * Checks the wall stage: the walls and combing boundary of a single part, which islands are kept
 * when walls do not fit, walls on every layer of a sliced cube, the thin-island flag, extra walls
 * in spiral mode, per-cartridge widths and wall counts, and cancellation with progress reports.
 * Helpers build axis-aligned rectangles, parts and layers directly, so most tests give layers to a
 * model with no mesh and skip slicing. runWalls runs the first-layer step for layer 0 before
 * generateLayerInsets handles the layers above it.
 */
#include "engine/wall_stage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/config_settings.h"
#include "engine/slicing_stage.h"
#include "tests/model/mesh_builders.h"
#include "engine/volume_container.h"

namespace {

// Corners run counter-clockwise when x0 < x1 and y0 < y1, so ClipperLib::Area is positive.
Polygon rect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    return Polygon{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

template <class Part>
Part partOf(const PolygonSet& outline) {
    // Only outline and boundaryBox are set; insets and combBoundary stay default-constructed for
    // the stage to fill.
    Part part;
    part.outline = outline;
    part.boundaryBox = outline.boundingBox();
    return part;
}

MeshLayer layerOf(const std::vector<PolygonSet>& islands) {
    MeshLayer layer;
    // One part per island, in the order given, so tests can index the survivors.
    for (const PolygonSet& island : islands) layer.parts.push_back(partOf<MeshLayerPart>(island));
    return layer;
}

// Two 5 mm squares joined by a neck 300 µm wide and 5 mm long, as one island.
PolygonSet dumbbell() {
    // The neck reaches 100 µm into each square, so the union with an empty set merges the three
    // rectangles into a single polygon; the neck is 2650 - 2350 = 300 µm wide.
    return PolygonSet{rect(0, 0, 5000, 5000), rect(4900, 2350, 10100, 2650),
                      rect(10000, 0, 15000, 5000)}
        .unionWith({});
}

// A model with no mesh whose layers are given; it prints with the given cartridge.
zelkVolume& addLayeredModel(VolumeContainer& scene, const std::vector<MeshLayer>& layers,
                            int cartridge = 0) {
    scene.appendVolume(zelkVolume());
    // The reference is taken from the container after appending, so later edits reach the stored
    // model rather than the temporary.
    zelkVolume& model = *scene.getVolume(scene.count() - 1);
    model.layers = layers;
    // A single MeshPart carries the cartridge index the stage uses to choose a settings record.
    MeshPart part;
    part.cartridgeIndex = cartridge;
    model.parts.push_back(part);
    return model;
}

bool runWalls(VolumeContainer& scene, const std::vector<ConfigSettings>& configs, int layerCount,
              bool& thin, int supportCartridge = 0) {
    std::atomic<bool> cancelled{false};
    // Layer 0 is handled only here; generateLayerInsets starts at layer 1.
    generateFirstLayerInsets(scene, configs, supportCartridge);
    return generateLayerInsets(scene, configs, supportCartridge, layerCount, true, cancelled, {},
                               thin);
}

double area(const PolygonSet& set) {
    double sum = 0.0;
    // Signed areas are summed, so a hole would subtract from the total.
    for (const Polygon& p : set) sum += ClipperLib::Area(p);
    return sum;
}

// The square [lo, hi]² exactly, as one polygon.
void expectSquare(const PolygonSet& set, std::int64_t lo, std::int64_t hi) {
    // A single polygon whose area equals its bounding box's area is that box, e.g. lo 200, hi 9800
    // needs area 9600².
    ASSERT_EQ(set.size(), 1u);
    const IntBoundingBox box = set.boundingBox();
    EXPECT_EQ(box.min, IntPoint(lo, lo));
    EXPECT_EQ(box.max, IntPoint(hi, hi));
    EXPECT_EQ(area(set), static_cast<double>(hi - lo) * static_cast<double>(hi - lo));
}

TEST(WallStage, SquareWallsCombingBoundaryAndHalfWidthTruncation) {
    struct Case {
        int width;
        int walls;
        std::vector<std::int64_t> insetsAt;  // distance of each wall from the outline
        std::int64_t combAt;
    };
    // The first wall lies half a width in, truncated, and each later wall one width further: width
    // 401 gives 200 and 200 + 401 = 601. The combing boundary lies one width in, whatever the wall
    // count.
    const Case cases[] = {
        {400, 2, {200, 600}, 400},
        {401, 2, {200, 601}, 401},
        {400, 3, {200, 600, 1000}, 400},
        {600, 1, {300}, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " walls " << c.walls);
        MeshLayerPart part = partOf<MeshLayerPart>({rect(0, 0, 10000, 10000)});
        generatePartInsets(part, c.width, c.walls);
        ASSERT_EQ(part.insets.size(), c.insetsAt.size());
        for (std::size_t k = 0; k < c.insetsAt.size(); ++k) {
            expectSquare(part.insets[k], c.insetsAt[k], 10000 - c.insetsAt[k]);
        }
        expectSquare(part.combBoundary, c.combAt, 10000 - c.combAt);
    }
}

TEST(WallStage, NarrowIslandsLoseWallsAndWallLessIslandsAreDropped) {
    // 1 mm wide: the second wall, 600 µm in from each side, is empty; one wall is left.
    MeshLayerPart strip = partOf<MeshLayerPart>({rect(0, 0, 1000, 10000)});
    // Only non-empty walls are kept: 1000 - 2 × 600 is negative, so the second wall vanishes.
    generatePartInsets(strip, 400, 2);
    ASSERT_EQ(strip.insets.size(), 1u);
    EXPECT_EQ(strip.insets[0].boundingBox().min, IntPoint(200, 200));

    const PolygonSet wide{rect(0, 0, 10000, 10000)};
    const PolygonSet thin{rect(20000, 0, 20300, 5000)};  // 300 µm: no room for a wall
    const PolygonSet other{rect(30000, 0, 35000, 5000)};

    MeshLayer layer = layerOf({wide, thin, other});
    // false selects the normal mode, which drops an island left with no wall and keeps the others
    // in order.
    generateInsets(layer, 400, 2, false);
    ASSERT_EQ(layer.parts.size(), 2u);
    EXPECT_EQ(layer.parts[0].outline, wide);
    EXPECT_EQ(layer.parts[1].outline, other);

    // Simple mode keeps it, without walls.
    layer = layerOf({wide, thin, other});
    generateInsets(layer, 400, 2, true);
    ASSERT_EQ(layer.parts.size(), 3u);
    EXPECT_TRUE(layer.parts[1].insets.empty());

    // No walls asked for: every island keeps its outline as its one entry.
    layer = layerOf({wide, thin, other});
    generateInsets(layer, 400, 0, false);
    ASSERT_EQ(layer.parts.size(), 3u);
    for (const MeshLayerPart& part : layer.parts) {
        ASSERT_EQ(part.insets.size(), 1u);
        EXPECT_EQ(part.insets[0], part.outline);
    }

    // Support islands are always dropped without walls, and have no combing boundary.
    SupportLayer support;
    for (const PolygonSet& island : {wide, thin}) {
        support.parts.push_back(partOf<SupportLayerPart>(island));
    }
    // One support wall 200 µm in fits the wide square; the 300 µm island has none and is dropped.
    generateSupportInsets(support, 400, 1);
    ASSERT_EQ(support.parts.size(), 1u);
    ASSERT_EQ(support.parts[0].insets.size(), 1u);
    expectSquare(support.parts[0].insets[0], 200, 9800);
}

TEST(WallStage, TwentyMillimetreCubeWallsOnEveryLayer) {
    zelkVolume cube;
    meshbuild::makeBox(cube, 20000, 20000, 20000);
    VolumeContainer scene;
    scene.appendVolume(cube);
    zelkVolume& model = *scene.getVolume(0);
    model.relink();

    ConfigSettings settings;
    settings.initialLayerThickness = 200;
    settings.layerThickness = 200;
    settings.extrusionWidth = 400;
    settings.layer0extrusionWidth = 600;
    settings.insetCount = 2;
    std::atomic<bool> cancelled{false};
    int layerCount = 0;
    ASSERT_TRUE(runSlicingStage(scene, settings, cancelled, {}, layerCount));
    // 20 mm at 200 µm per layer gives 100 layers.
    ASSERT_EQ(layerCount, 100);

    // Starting at true shows that the stage clears the flag when no island is thin.
    bool thin = true;
    ASSERT_TRUE(runWalls(scene, {settings}, layerCount, thin));
    EXPECT_FALSE(thin);
    for (int i = 0; i < layerCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(model.layers[i].parts.size(), 1u);
        const MeshLayerPart& part = model.layers[i].parts[0];
        ASSERT_EQ(part.insets.size(), 2u);
        // The first layer is printed with its own, wider lines.
        const std::int64_t w = i == 0 ? 600 : 400;
        // On layer 0, w = 600: walls at 300 and 900 in, combing boundary at 600.
        expectSquare(part.insets[0], w / 2, 20000 - w / 2);
        expectSquare(part.insets[1], w / 2 + w, 20000 - w / 2 - w);
        expectSquare(part.combBoundary, w, 20000 - w);
    }
}

TEST(WallStage, ThinNeckIsFoundAndANarrowStripIsNot) {
    ConfigSettings settings;
    settings.extrusionWidth = 400;
    settings.insetCount = 2;
    struct Case {
        const char* name;
        PolygonSet island;
        bool checkThin;
        bool expected;
    };
    const Case cases[] = {
        {"neck", dumbbell(), true, true},
        {"neck, test off", dumbbell(), false, false},
        {"1 x 10 mm strip", {rect(0, 0, 1000, 10000)}, true, false},
        {"square", {rect(0, 0, 10000, 10000)}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VolumeContainer scene;
        // Only layers above the first are tested.
        zelkVolume& model =
            addLayeredModel(scene, {layerOf({c.island}), layerOf({c.island}), MeshLayer()});
        std::atomic<bool> cancelled{false};
        // Starting opposite to the expected value proves the call writes the flag.
        bool thin = !c.expected;
        ASSERT_TRUE(generateLayerInsets(scene, {settings}, 0, 3, c.checkThin, cancelled, {}, thin));
        EXPECT_EQ(thin, c.expected);
        ASSERT_EQ(model.layers[1].parts.size(), 1u);
        // The neck island still gets walls, even when it is flagged.
        EXPECT_FALSE(model.layers[1].parts[0].insets.empty());
    }

    // The flag is the same wherever the thin island lies in the job.
    VolumeContainer scene;
    std::vector<MeshLayer> layers(40, layerOf({{rect(0, 0, 10000, 10000)}}));
    // A single thin island on layer 37 of 40 is enough to set the flag for the whole job.
    layers[37] = layerOf({dumbbell()});
    addLayeredModel(scene, layers);
    std::atomic<bool> cancelled{false};
    bool thin = false;
    ASSERT_TRUE(generateLayerInsets(scene, {settings}, 0, 40, true, cancelled, {}, thin));
    EXPECT_TRUE(thin);
}

TEST(WallStage, SpiralModeAddsWallsOnOddBottomLayers) {
    ConfigSettings settings;
    settings.extrusionWidth = 400;
    settings.layer0extrusionWidth = 400;
    settings.insetCount = 1;
    settings.downSkinCount = 6;
    settings.spiralizeMode = 1;
    VolumeContainer scene;
    zelkVolume& model =
        addLayeredModel(scene, std::vector<MeshLayer>(9, layerOf({{rect(0, 0, 20000, 20000)}})));
    bool thin = false;
    ASSERT_TRUE(runWalls(scene, {settings}, 9, thin));
    // Layers 1, 3 and 5 get six walls, layers 0, 2 and 4 keep the single wall, and layers 6 to 8
    // have one wall each.
    const std::size_t expected[] = {1, 6, 1, 6, 1, 6, 1, 1, 1};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(model.layers[i].parts.size(), 1u);
        EXPECT_EQ(model.layers[i].parts[0].insets.size(), expected[i]);
    }
}

TEST(WallStage, SettingsComeFromTheModelAndSupportCartridges) {
    // configs is indexed by cartridge: the model on cartridge 1 uses the second record, and
    // cartridge 5, which has no record, uses the first.
    std::vector<ConfigSettings> configs(2);
    configs[0].extrusionWidth = 400;
    configs[0].layer0extrusionWidth = 400;
    configs[0].insetCount = 1;
    configs[1].extrusionWidth = 500;
    configs[1].layer0extrusionWidth = 700;
    configs[1].insetCount = 3;

    const std::vector<MeshLayer> layers(3, layerOf({{rect(0, 0, 20000, 20000)}}));
    VolumeContainer scene;
    zelkVolume& second = addLayeredModel(scene, layers, 1);
    zelkVolume& noRecord = addLayeredModel(scene, layers, 5);  // falls back to the first record
    // The support store: a wide island and one too thin for the support cartridge's wall.
    scene.supportLayers.resize(3);
    for (SupportLayer& support : scene.supportLayers) {
        support.parts.push_back(partOf<SupportLayerPart>({rect(30000, 0, 40000, 10000)}));
        support.parts.push_back(partOf<SupportLayerPart>({rect(50000, 0, 50400, 10000)}));
    }

    bool thin = false;
    ASSERT_TRUE(runWalls(scene, configs, 3, thin, 1));
    const MeshLayerPart& first = second.layers[0].parts[0];
    ASSERT_EQ(first.insets.size(), 3u);
    // Layer 0 uses the layer-0 width of 700, so the first wall lies 350 in; above it, the width of
    // 500 puts it 250 in.
    EXPECT_EQ(first.insets[0].boundingBox().min, IntPoint(350, 350));
    ASSERT_EQ(second.layers[1].parts[0].insets.size(), 3u);
    EXPECT_EQ(second.layers[1].parts[0].insets[0].boundingBox().min, IntPoint(250, 250));
    ASSERT_EQ(noRecord.layers[1].parts[0].insets.size(), 1u);
    EXPECT_EQ(noRecord.layers[1].parts[0].insets[0].boundingBox().min, IntPoint(200, 200));

    // Layer 0: the support cartridge's width and wall count; the 400 µm island has no room.
    ASSERT_EQ(scene.supportLayers[0].parts.size(), 1u);
    // Support on layer 0 uses width 500 and three walls, not the layer-0 width of 700: its first
    // wall lies 250 in, and the 400 µm island has no room for a wall 250 in from each side, so it
    // is dropped.
    ASSERT_EQ(scene.supportLayers[0].parts[0].insets.size(), 3u);
    EXPECT_EQ(scene.supportLayers[0].parts[0].insets[0].boundingBox().min, IntPoint(30250, 250));
    // Above: the outline is every support island's one entry.
    for (int i = 1; i < 3; ++i) {
        // Above layer 0 no support island is walled, so the 400 µm island is kept.
        ASSERT_EQ(scene.supportLayers[i].parts.size(), 2u);
        for (const SupportLayerPart& part : scene.supportLayers[i].parts) {
            ASSERT_EQ(part.insets.size(), 1u);
            EXPECT_EQ(part.insets[0], part.outline);
        }
    }
}

TEST(WallStage, CancelStopsTheLoopAndProgressStaysOnTheCallingThread) {
    ConfigSettings settings;
    VolumeContainer scene;
    zelkVolume& model =
        addLayeredModel(scene, std::vector<MeshLayer>(50, layerOf({{rect(0, 0, 9000, 9000)}})));

    {
        std::atomic<bool> cancelled{true};
        bool thin = true;
        // When cancelled before the loop starts, the call returns false, clears the thin flag and
        // stores no insets on any layer.
        EXPECT_FALSE(generateLayerInsets(scene, {settings}, 0, 50, true, cancelled, {}, thin));
        EXPECT_FALSE(thin);
        for (const MeshLayer& layer : model.layers) EXPECT_TRUE(layer.parts[0].insets.empty());
    }

    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> reported;
    bool otherThread = false;
    std::atomic<bool> cancelled{false};
    auto progress = [&](int layer) {
        // Records whether any report came from a thread other than the caller's.
        otherThread = otherThread || std::this_thread::get_id() != caller;
        reported.push_back(layer);
        // Cancelling from inside the report for layer 3 must stop the loop before it reaches layer
        // 4.
        if (layer == 3) cancelled = true;
    };
    bool thin = false;
    EXPECT_FALSE(generateLayerInsets(scene, {settings}, 0, 50, true, cancelled, progress, thin));
    EXPECT_FALSE(otherThread);
    // Layer 0 belongs to the first-layer step.
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3}));
    // Layer 0 stays empty because the first-layer step was not run here.
    EXPECT_TRUE(model.layers[0].parts[0].insets.empty());
    EXPECT_FALSE(model.layers[2].parts[0].insets.empty());
    // Layer 3, whose report set the cancel, ends with no insets, while layer 2 keeps its own.
    EXPECT_TRUE(model.layers[3].parts[0].insets.empty());
}

}  // namespace
