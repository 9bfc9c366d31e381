#include "engine/skin_stage.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/config_settings.h"
#include "engine/slicing_stage.h"
#include "engine/volume_container.h"
#include "engine/wall_stage.h"
#include "model/model_io.h"
#include "tests/common/test_support.h"
#include "tests/model/mesh_builders.h"

namespace {

Polygon rect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    return Polygon{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A square of the given side centred on (cx, cy).
Polygon squareAt(std::int64_t cx, std::int64_t cy, std::int64_t side) {
    return rect(cx - side / 2, cy - side / 2, cx - side / 2 + side, cy - side / 2 + side);
}

// Clockwise: a hole.
Polygon reversed(Polygon p) {
    std::reverse(p.begin(), p.end());
    return p;
}

double areaMm2(const PolygonSet& set) {
    double sum = 0.0;
    for (const Polygon& p : set) sum += ClipperLib::Area(p);
    return sum / 1e6;
}

// An island with the given outline and walls (innermost last).
MeshLayerPart partWithInsets(const PolygonSet& outline, const std::vector<PolygonSet>& insets) {
    MeshLayerPart part;
    part.outline = outline;
    part.boundaryBox = outline.boundingBox();
    part.insets = insets;
    return part;
}

MeshLayer layerOf(std::vector<MeshLayerPart> parts) {
    MeshLayer layer;
    layer.parts = std::move(parts);
    return layer;
}

// A 20 mm square island with walls from the wall stage (w = 400).
MeshLayerPart walledSquare(int walls) {
    MeshLayerPart part = partWithInsets({rect(0, 0, 20000, 20000)}, {});
    generatePartInsets(part, 400, walls);
    return part;
}

zelkVolume& addLayeredModel(VolumeContainer& scene, const std::vector<MeshLayer>& layers,
                            int cartridge = 0) {
    scene.appendVolume(zelkVolume());
    zelkVolume& model = *scene.getVolume(scene.count() - 1);
    model.layers = layers;
    MeshPart part;
    part.cartridgeIndex = cartridge;
    model.parts.push_back(part);
    return model;
}

bool runSkins(VolumeContainer& scene, const std::vector<ConfigSettings>& configs, int layerCount,
              const std::vector<std::pair<int, int>>& bands = {}) {
    std::atomic<bool> cancelled{false};
    return generateSkinsAndSparse(scene, configs, !bands.empty(), bands, layerCount, cancelled, {});
}

// The cube of the issue: 20 mm at 0.2 mm layers, 0.4 mm lines, 2 walls, 3 + 3 skin layers.
class CubeSkins : public ::testing::TestWithParam<int> {};

TEST_P(CubeSkins, BottomAndTopThreeLayersAreSkinTheRestSparse) {
    const int firstWidth = GetParam();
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
    settings.layer0extrusionWidth = firstWidth;
    settings.insetCount = 2;
    settings.downSkinCount = 3;
    settings.upSkinCount = 3;
    std::atomic<bool> cancelled{false};
    int layerCount = 0;
    ASSERT_TRUE(runSlicingStage(scene, settings, cancelled, {}, layerCount));
    ASSERT_EQ(layerCount, 100);
    bool thin = false;
    generateFirstLayerInsets(scene, {settings}, 0);
    ASSERT_TRUE(generateLayerInsets(scene, {settings}, 0, layerCount, true, cancelled, {}, thin));
    ASSERT_TRUE(runSkins(scene, {settings}, layerCount));

    for (int i = 0; i < layerCount; ++i) {
        SCOPED_TRACE(i);
        const MeshLayerPart& part = model.layers[i].parts.at(0);
        // Half a line inside the innermost wall: two line widths in from each side.
        const double inner = std::pow((20000 - 4 * (i == 0 ? firstWidth : 400)) / 1000.0, 2);
        if (i < 3 || i >= 97) {
            EXPECT_DOUBLE_EQ(areaMm2(part.skinArea), inner);
            ASSERT_EQ(part.skinParts.size(), 1u);
            // Resting on the single island below, or on nothing: no bridge direction.
            EXPECT_EQ(part.bridgeAngles, std::vector<int>{-1});
            EXPECT_TRUE(part.sparseArea.empty());
        } else if (i == 3 && firstWidth > 400) {
            // The wider first layer's innermost wall leaves a ring of the inner area uncovered.
            ASSERT_EQ(part.skinArea.size(), 2u);
            EXPECT_NEAR(areaMm2(part.skinArea), inner - std::pow(20 - 3 * 0.6, 2), 1e-9);
            EXPECT_DOUBLE_EQ(areaMm2(part.sparseArea), inner);
        } else {
            EXPECT_TRUE(part.skinArea.empty());
            EXPECT_TRUE(part.skinParts.empty());
            EXPECT_TRUE(part.bridgeAngles.empty());
            EXPECT_DOUBLE_EQ(areaMm2(part.sparseArea), inner);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FirstLayerWidth, CubeSkins, ::testing::Values(400, 600));

TEST(SkinStage, BridgeAngleFromTheLargerToTheSmallerIsland) {
    struct Case {
        std::int64_t x;
        std::int64_t y;
        int angle;
    };
    const Case cases[] = {{10000, 0, 90}, {0, 10000, 0}, {0, -10000, 180}, {-10000, 0, 270}};
    const PolygonSet skin{rect(-20000, -20000, 20000, 20000)};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const MeshLayer below = layerOf({partWithInsets({squareAt(c.x, c.y, 3000)}, {}),
                                         partWithInsets({squareAt(0, 0, 4000)}, {})});
        EXPECT_EQ(bridgeAngle(skin, below), c.angle);
        SupportLayer support;
        for (const MeshLayerPart& part : below.parts) {
            SupportLayerPart s;
            s.outline = part.outline;
            s.boundaryBox = part.boundaryBox;
            support.parts.push_back(s);
        }
        EXPECT_EQ(supportBridgeAngle(skin, support), c.angle);
    }

    // Resting on one island, on none, or on too many polygons: no direction.
    EXPECT_EQ(bridgeAngle(skin, layerOf({partWithInsets({squareAt(0, 0, 4000)}, {})})), -1);
    EXPECT_EQ(bridgeAngle(skin, MeshLayer()), -1);
    EXPECT_EQ(bridgeAngle(skin, layerOf({partWithInsets({squareAt(50000, 0, 4000)}, {})})), -1);
    // Two islands, but one with four holes: six polygons under the skin.
    PolygonSet holed{squareAt(0, 0, 10000)};
    for (std::int64_t dx : {-2500, 2500}) {
        for (std::int64_t dy : {-2500, 2500}) holed.push_back(reversed(squareAt(dx, dy, 1000)));
    }
    const MeshLayer six =
        layerOf({partWithInsets(holed, {}), partWithInsets({squareAt(12000, 0, 2000)}, {})});
    EXPECT_EQ(bridgeAngle(skin, six), -1);
    holed.pop_back();  // five polygons: the direction is found again
    const MeshLayer five =
        layerOf({partWithInsets(holed, {}), partWithInsets({squareAt(12000, 0, 2000)}, {})});
    EXPECT_EQ(bridgeAngle(skin, five), 90);
}

// Layer 1 of three: a 20 mm square with one wall; the layer below is the same square whose
// wall leaves uncovered what belowHole cuts out of it; the layer above covers everything.
// Returns the middle part after skins and sparse with one layer down and up.
MeshLayerPart middleOfThree(const Polygon& belowHole) {
    const MeshLayerPart full = walledSquare(1);
    MeshLayerPart below = full;
    below.insets.back().push_back(reversed(belowHole));
    VolumeContainer scene;
    zelkVolume& model =
        addLayeredModel(scene, {layerOf({below}), layerOf({full}), layerOf({full})});
    generateSkins(1, model, 400, 1, 1, 15);
    generateSparse(1, model, 400, 1, 1);
    return model.layers[1].parts[0];
}

TEST(SkinStage, SmallSkinPolygonsAreDroppedAndSmallSolidsDoNotCutTheSparseArea) {
    // One wall 200 µm in, the inner area 200 µm further: a 19.2 mm square.
    const double inner = 19.2 * 19.2;
    struct Case {
        std::int64_t side;
        bool skinKept;
        bool cutsSparse;
    };
    const Case cases[] = {
        {548, false, false},  // 0.3003 mm²: under 0.30159 mm²
        {557, true, false},   // 0.3102 mm²
        {1703, true, false},  // 2.9002 mm²
        {1733, true, true},   // 3.0033 mm²
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const MeshLayerPart part = middleOfThree(squareAt(10000, 10000, c.side));
        const double hole = static_cast<double>(c.side) * c.side / 1e6;
        if (c.skinKept) {
            EXPECT_NEAR(areaMm2(part.skinArea), hole, 1e-9);
            EXPECT_EQ(part.skinParts.size(), 1u);
            EXPECT_EQ(part.bridgeAngles, std::vector<int>{-1});
        } else {
            EXPECT_TRUE(part.skinArea.empty());
            EXPECT_TRUE(part.skinParts.empty());
        }
        EXPECT_NEAR(areaMm2(part.sparseArea), c.cutsSparse ? inner - hole : inner, 1e-9);
    }

    // A hole in the skin below the limit is dropped too: the skin covers it.
    const MeshLayerPart full = walledSquare(1);
    MeshLayerPart below = full;
    below.insets.back() = PolygonSet{squareAt(10000, 10000, 548)};
    VolumeContainer scene;
    zelkVolume& model =
        addLayeredModel(scene, {layerOf({below}), layerOf({full}), layerOf({full})});
    generateSkins(1, model, 400, 1, 1, 15);
    ASSERT_EQ(model.layers[1].parts[0].skinArea.size(), 1u);
    EXPECT_NEAR(areaMm2(model.layers[1].parts[0].skinArea), inner, 1e-9);
}

TEST(SkinStage, SkinCountsZeroAndFullySolid) {
    // A square with a tab 1.1 mm wide: the second wall does not reach into the tab, so the
    // first wall leaves a gap there that only the gap fill covers.
    const PolygonSet outline =
        PolygonSet{rect(0, 0, 20000, 20000), rect(19000, 9000, 30000, 10100)}.unionWith({});
    MeshLayerPart part = partWithInsets(outline, {});
    generatePartInsets(part, 400, 2);
    ASSERT_EQ(part.insets.size(), 2u);
    const std::vector<MeshLayer> layers(5, layerOf({part}));

    VolumeContainer scene;
    zelkVolume& model = addLayeredModel(scene, layers);
    generateSkins(2, model, 400, 0, 0, 15);
    generateSparse(2, model, 400, 0, 0);
    const MeshLayerPart gapOnly = model.layers[2].parts[0];
    const double inner = areaMm2(part.insets[1].offset(-200, ClipperLib::jtMiter));
    ASSERT_FALSE(gapOnly.skinArea.empty());
    EXPECT_GT(gapOnly.skinArea.boundingBox().min.X, 19000);
    EXPECT_GT(gapOnly.skinArea.boundingBox().min.Y, 9000);
    EXPECT_NEAR(areaMm2(gapOnly.sparseArea), inner, 1e-9);
    const double gapArea = areaMm2(gapOnly.skinArea);

    // One wall: no gap fill, so no skin at all.
    VolumeContainer single;
    zelkVolume& oneWall =
        addLayeredModel(single, std::vector<MeshLayer>(5, layerOf({walledSquare(1)})));
    generateSkins(2, oneWall, 400, 0, 0, 15);
    EXPECT_TRUE(oneWall.layers[2].parts[0].skinArea.empty());

    // Counts of 10000 reach past every layer: all skin, no sparse area.
    generateSkins(2, model, 400, 10000, 10000, 15);
    generateSparse(2, model, 400, 10000, 10000);
    EXPECT_NEAR(areaMm2(model.layers[2].parts[0].skinArea), inner + gapArea, 1e-6);
    EXPECT_TRUE(model.layers[2].parts[0].sparseArea.empty());

    // Negative counts from a damaged profile point outside the job on both sides: nothing is
    // read there, and the whole inner area is skin.
    generateSkins(4, model, 400, -3, -7, 15);
    generateSparse(4, model, 400, -3, -7);
    EXPECT_NEAR(areaMm2(model.layers[4].parts[0].skinArea), inner + gapArea, 1e-6);
    EXPECT_TRUE(model.layers[4].parts[0].sparseArea.empty());
}

TEST(SkinStage, SpiralModeSkipsModelsAboveTheirBottomLayers) {
    ConfigSettings settings;
    settings.spiralizeMode = 1;
    settings.downSkinCount = 3;
    settings.upSkinCount = 3;
    settings.layer0extrusionWidth = 400;
    VolumeContainer scene;
    zelkVolume& model =
        addLayeredModel(scene, std::vector<MeshLayer>(10, layerOf({walledSquare(2)})));
    ASSERT_TRUE(runSkins(scene, {settings}, 10));
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const MeshLayerPart& part = model.layers[i].parts[0];
        EXPECT_EQ(part.skinArea.empty(), i >= 3);
        EXPECT_TRUE(part.sparseArea.empty());
    }
}

TEST(SkinStage, SupportUsesTheCartridgeOfEachLayer) {
    std::vector<ConfigSettings> configs(2);
    configs[0].supportDownSkinCount = 0;  // a support wall only: no interface at all
    configs[0].supportUpSkinCount = 0;
    configs[1].supportDownSkinCount = 10000;  // all interface
    configs[1].supportUpSkinCount = 10000;
    for (ConfigSettings& c : configs) c.layer0extrusionWidth = c.extrusionWidth;

    auto supportStore = [](VolumeContainer& scene) {
        scene.supportLayers.resize(6);
        for (SupportLayer& layer : scene.supportLayers) {
            SupportLayerPart part;
            part.outline = PolygonSet{rect(0, 0, 10000, 10000)};
            part.boundaryBox = part.outline.boundingBox();
            part.insets = {part.outline};
            layer.parts.push_back(part);
        }
    };
    {
        VolumeContainer scene;
        supportStore(scene);
        // Colour by layer: cartridge 1 prints from layer 2 on.
        ASSERT_TRUE(runSkins(scene, configs, 6, {{-10, 0}, {2, 1}, {10000, 0}}));
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const SupportLayerPart& part = scene.supportLayers[i].parts[0];
            EXPECT_EQ(part.skinArea.empty(), i < 2);
            EXPECT_EQ(part.sparseArea.empty(), i >= 2);
        }
    }
    {
        // Without colour bands the first record's supportExtruder chooses; a cartridge without
        // a record falls back to the first record.
        VolumeContainer scene;
        supportStore(scene);
        configs[0].supportExtruder = 1;
        ASSERT_TRUE(runSkins(scene, configs, 6));
        EXPECT_FALSE(scene.supportLayers[3].parts[0].skinArea.empty());
        configs[0].supportExtruder = -1;
        ASSERT_TRUE(runSkins(scene, configs, 6));
        EXPECT_TRUE(scene.supportLayers[3].parts[0].skinArea.empty());
        ASSERT_TRUE(runSkins(scene, configs, 6, {{-10, 7}, {10000, 0}}));
        EXPECT_TRUE(scene.supportLayers[3].parts[0].skinArea.empty());
    }
}

TEST(SkinStage, CancelStopsTheLoopAndProgressStaysOnTheCallingThread) {
    ConfigSettings settings;
    VolumeContainer scene;
    zelkVolume& model =
        addLayeredModel(scene, std::vector<MeshLayer>(50, layerOf({walledSquare(2)})));
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> reported;
    bool otherThread = false;
    std::atomic<bool> cancelled{false};
    auto progress = [&](int layer) {
        otherThread = otherThread || std::this_thread::get_id() != caller;
        reported.push_back(layer);
        if (layer == 2) cancelled = true;
    };
    EXPECT_FALSE(generateSkinsAndSparse(scene, {settings}, false, {}, 50, cancelled, progress));
    EXPECT_FALSE(otherThread);
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(model.layers[1].parts[0].skinArea.empty());
    EXPECT_TRUE(model.layers[2].parts[0].skinArea.empty());
}

// Every wall, skin and sparse member of every layer of the scene, models then support.
struct Snapshot {
    std::vector<PolygonSet> sets;
    std::vector<int> angles;
    bool thin = false;
};

template <class Part>
void record(Snapshot& s, const Part& part) {
    s.sets.insert(s.sets.end(), part.insets.begin(), part.insets.end());
    s.sets.push_back(part.skinArea);
    s.sets.insert(s.sets.end(), part.skinParts.begin(), part.skinParts.end());
    s.sets.push_back(part.sparseArea);
    s.angles.insert(s.angles.end(), part.bridgeAngles.begin(), part.bridgeAngles.end());
    s.angles.push_back(-1000);  // separates the parts
}

Snapshot runStages(VolumeContainer& scene, const ConfigSettings& settings, int threads) {
    const int saved = omp_get_max_threads();
    omp_set_num_threads(threads);
    std::atomic<bool> cancelled{false};
    int layerCount = 0;
    Snapshot s;
    EXPECT_TRUE(runSlicingStage(scene, settings, cancelled, {}, layerCount));
    // A support store shaped like the first model, so that the support paths run too.
    scene.supportLayers.assign(static_cast<std::size_t>(layerCount), SupportLayer());
    const zelkVolume& first = *scene.getVolume(0);
    for (std::size_t i = 0; i < first.layers.size(); ++i) {
        for (const MeshLayerPart& part : first.layers[i].parts) {
            SupportLayerPart support;
            support.outline = part.outline.offset(-1000, ClipperLib::jtMiter);
            support.boundaryBox = support.outline.boundingBox();
            if (!support.outline.empty()) scene.supportLayers[i].parts.push_back(support);
        }
    }
    generateFirstLayerInsets(scene, {settings}, 0);
    EXPECT_TRUE(generateLayerInsets(scene, {settings}, 0, layerCount, true, cancelled, {}, s.thin));
    EXPECT_TRUE(runSkins(scene, {settings}, layerCount));
    omp_set_num_threads(saved);

    for (int m = 0; const zelkVolume* model = scene.getVolume(m); ++m) {
        for (const MeshLayer& layer : model->layers) {
            for (const MeshLayerPart& part : layer.parts) {
                record(s, part);
                s.sets.push_back(part.combBoundary);
            }
        }
    }
    for (const SupportLayer& layer : scene.supportLayers) {
        for (const SupportLayerPart& part : layer.parts) record(s, part);
    }
    return s;
}

class RealModelStages : public ::testing::TestWithParam<const char*> {};

TEST_P(RealModelStages, SameWallsAndSkinsOnOneAndOnEightThreads) {
    SKIP_WITHOUT_SHARED_MODELS();
    const QString path = testsupport::sharedModel(QString::fromLatin1(GetParam()));
    ModelIO io;
    ModelIO::ModelList loaded;
    ASSERT_TRUE(io.LoadModel(path, loaded));
    VolumeContainer scene;
    for (const std::unique_ptr<zelkVolume>& model : loaded) {
        scene.appendVolume(*model);
        zelkVolume& stored = *scene.getVolume(scene.count() - 1);
        stored.relink();
        stored.minCorner();
        stored.maxCorner();
    }
    ConfigSettings settings;
    // Thick layers keep this quick under the sanitizers; the first layer prints wider lines.
    settings.initialLayerThickness = 300;
    settings.layerThickness = 300;
    settings.downSkinCount = 4;
    settings.upSkinCount = 4;
    settings.supportDownSkinCount = 2;
    settings.supportUpSkinCount = 2;
    settings.supportExtruder = 0;

    const Snapshot one = runStages(scene, settings, 1);
    const Snapshot eight = runStages(scene, settings, 8);
    ASSERT_FALSE(one.sets.empty());
    ASSERT_EQ(one.sets.size(), eight.sets.size());
    for (std::size_t i = 0; i < one.sets.size(); ++i) {
        ASSERT_EQ(one.sets[i], eight.sets[i]) << "set " << i;
    }
    EXPECT_EQ(one.angles, eight.angles);
    EXPECT_EQ(one.thin, eight.thin);
}

INSTANTIATE_TEST_SUITE_P(Shared, RealModelStages,
                         ::testing::Values("pinion.stl", "cube-cut.stl", "multi-volume.ascii.stl",
                                           "shark-holes.stl", "bunny.stl"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

}  // namespace
