#include "engine/wipe_tower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/config_settings.h"
#include "engine/engine_values.h"
#include "engine/volume_container.h"
#include "tests/model/mesh_builders.h"

namespace {

SceneBox boxOf(int minX, int minY, int maxX, int maxY) {
    SceneBox box;
    box.minCorner = IntPoint3{minX, minY, 0};
    box.maxCorner = IntPoint3{maxX, maxY, 10000};
    box.size = IntPoint3{maxX - minX, maxY - minY, 10000};
    return box;
}

ConfigSettings towerSettings() {
    ConfigSettings settings;
    settings.wipeTowerEnabled = 1;
    settings.wipeTowerBaseSize = 20000;
    settings.wipeTowerOuterSize = 15000;
    settings.wipeTowerInnerSize = 5000;
    settings.wipeTowerLineWidth = 1200;
    settings.wipeTowerPosition = 2;
    settings.extrusionWidth = 400;
    return settings;
}

// Half the side of a square built by wipeTowerSquare, checking its point order on the way.
std::int64_t halfSideOf(const Polygon& square, const IntPoint& centre) {
    EXPECT_EQ(square.size(), 4u);
    if (square.size() != 4) return -1;
    const std::int64_t h = square[0].X - centre.X;
    EXPECT_EQ(square, wipeTowerSquare(centre, h));
    return h;
}

TEST(WipeTower, CentreForEveryPosition) {
    // Models from 50 to 150 mm in x and 40 to 160 mm in y, a 20 mm base: the tower stands
    // 5 mm + 10 mm beyond the box.
    const SceneBox box = boxOf(50000, 40000, 150000, 160000);
    struct Case {
        int position;
        IntPoint centre;
    };
    const Case cases[] = {
        {0, {35000, 175000}},  {1, {100000, 175000}}, {2, {165000, 175000}}, {3, {35000, 100000}},
        {4, {165000, 100000}}, {5, {35000, 25000}},   {6, {100000, 25000}},  {7, {165000, 25000}},
        {8, {0, 0}},           {-1, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(wipeTowerCentre(c.position, 20000, box), c.centre);
    }
}

TEST(WipeTower, CentreTruncatesTowardZero) {
    // An odd base puts the centre on a half micrometre: 15000.5 beyond the box, truncated
    // toward zero on both sides of the origin.
    const SceneBox box = boxOf(0, -40001, 100001, 20000);
    EXPECT_EQ(wipeTowerCentre(5, 20001, box), IntPoint(-15000, -55001));
    EXPECT_EQ(wipeTowerCentre(2, 20001, box), IntPoint(115001, 35000));
    // The middle of an odd box: 0 + 100001 * 0.5.
    EXPECT_EQ(wipeTowerCentre(6, 20001, box), IntPoint(50000, -55001));
}

TEST(WipeTower, SquaresTaperFromTheBaseToTheOuterSize) {
    VolumeContainer scene;
    const ConfigSettings settings = towerSettings();
    generateWipeTower(scene, settings, 12, boxOf(50000, 40000, 150000, 160000));

    const IntPoint centre(165000, 175000);
    // Base for layers 0-4, then 7500 + (10 - i) * 400 for layers 5-9, then the outer size.
    const std::int64_t outerHalf[12] = {10000, 10000, 10000, 10000, 10000, 9500,
                                        9100,  8700,  8300,  7900,  7500,  7500};
    ASSERT_EQ(scene.wipeTowerLayers.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const WipeTowerLayer& layer = scene.wipeTowerLayers[i];
        ASSERT_EQ(layer.middleSquare.size(), 1u);
        ASSERT_EQ(layer.innerSquare.size(), 1u);
        EXPECT_EQ(halfSideOf(layer.middleSquare[0], centre), 7500 - 1200);
        EXPECT_EQ(halfSideOf(layer.innerSquare[0], centre), 2500);
        // The ring is the outer square with the middle square cut out.
        ASSERT_EQ(layer.outerRing.size(), 2u);
        const IntBoundingBox ring = layer.outerRing.boundingBox();
        EXPECT_EQ(ring.max.X - centre.X, outerHalf[i]);
        EXPECT_EQ(centre.Y - ring.min.Y, outerHalf[i]);
        double area = 0.0;
        for (const Polygon& polygon : layer.outerRing) area += ClipperLib::Area(polygon);
        const double side = 2.0 * outerHalf[i];
        EXPECT_DOUBLE_EQ(std::abs(area), side * side - 12600.0 * 12600.0);
    }

    // Footprint and corners come from layer 0.
    ASSERT_EQ(scene.wipeTowerFootprint.size(), 1u);
    EXPECT_EQ(scene.wipeTowerFootprint[0], wipeTowerSquare(centre, 10000));
    const Polygon middle = wipeTowerSquare(centre, 6300);
    EXPECT_EQ(scene.wipeTowerCorners, std::vector<IntPoint>(middle.begin(), middle.end()));
}

TEST(WipeTower, LayerSevenOfTheTaper) {
    ConfigSettings settings = towerSettings();
    settings.wipeTowerPosition = 0;
    VolumeContainer scene;
    generateWipeTower(scene, settings, 8, boxOf(50000, 40000, 150000, 160000));
    ASSERT_EQ(scene.wipeTowerLayers.size(), 8u);
    const IntBoundingBox box = scene.wipeTowerLayers[7].outerRing.boundingBox();
    EXPECT_EQ(box.max.X - box.min.X, 2 * 8700);
}

// An outer size equal to the base, a base a little and one much wider (the shipped 15/9), and
// an outer size wider than the base (refused before slicing, yet the tower must still stand),
// at line widths from fine to the wide lines of a spiralized wall: no layer of the tower
// reaches beyond the layer below, the footprint is the base, and the tower narrows to the
// outer size where the base leaves room for it. The halves at 0.4 mm lines are spelled out;
// the shipped 15/9 tower keeps its taper.
TEST(WipeTower, NoLayerReachesBeyondTheLayerBelow) {
    constexpr int kLayers = 14;
    struct Case {
        const char* name;
        int baseSize;
        int outerSize;
        std::int64_t halvesAt400[kLayers];  // outer half side per layer at 0.4 mm lines
    };
    const Case cases[] = {
        {"outer equal to base",
         11000,
         11000,
         {5500, 5500, 5500, 5500, 5500, 5500, 5500, 5500, 5500, 5500, 5500, 5500, 5500, 5500}},
        {"base a little wider",
         12000,
         11000,
         {6000, 6000, 6000, 6000, 6000, 6000, 6000, 6000, 6000, 5900, 5500, 5500, 5500, 5500}},
        {"shipped base 15, outer 9",
         15000,
         9000,
         {7500, 7500, 7500, 7500, 7500, 6500, 6100, 5700, 5300, 4900, 4500, 4500, 4500, 4500}},
        {"outer wider than base",
         10000,
         11000,
         {5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000}},
    };
    const SceneBox box = boxOf(50000, 40000, 150000, 160000);
    for (const Case& c : cases) {
        for (const int width : {300, 400, 800, 1200}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", line width " << width);
            ConfigSettings settings = towerSettings();
            settings.wipeTowerBaseSize = c.baseSize;
            settings.wipeTowerOuterSize = c.outerSize;
            settings.wipeTowerInnerSize = 6000;
            settings.extrusionWidth = width;
            settings.wipeTowerLineWidth = 3 * width;
            VolumeContainer scene;
            generateWipeTower(scene, settings, kLayers, box);
            ASSERT_EQ(scene.wipeTowerLayers.size(), std::size_t{kLayers});

            const IntPoint centre = wipeTowerCentre(2, c.baseSize, box);
            const std::int64_t halfBase = c.baseSize / 2;
            ASSERT_EQ(scene.wipeTowerFootprint.size(), 1u);
            EXPECT_EQ(scene.wipeTowerFootprint[0], wipeTowerSquare(centre, halfBase));
            for (int i = 0; i < kLayers; ++i) {
                SCOPED_TRACE(::testing::Message() << "layer " << i);
                const WipeTowerLayer& layer = scene.wipeTowerLayers[i];
                ASSERT_FALSE(layer.outerRing.empty());
                const std::int64_t half = layer.outerRing.boundingBox().max.X - centre.X;
                if (width == 400) {
                    EXPECT_EQ(half, c.halvesAt400[i]);
                }
                if (i >= 10) {
                    EXPECT_EQ(half, std::min<std::int64_t>(c.outerSize / 2, halfBase));
                }
                if (i == 0) continue;
                // The ring the outer cartridge prints stands on the ring below, and the whole
                // tower of the layer on the whole tower below.
                const WipeTowerLayer& below = scene.wipeTowerLayers[i - 1];
                EXPECT_TRUE(layer.outerRing.difference(below.outerRing).empty());
                const PolygonSet whole =
                    layer.outerRing.unionWith(layer.middleSquare).unionWith(layer.innerSquare);
                const PolygonSet wholeBelow =
                    below.outerRing.unionWith(below.middleSquare).unionWith(below.innerSquare);
                EXPECT_TRUE(whole.difference(wholeBelow).empty());
            }
        }
    }
}

TEST(WipeTower, DisabledOrWithoutLayersEmptiesTheStores) {
    VolumeContainer scene;
    ConfigSettings settings = towerSettings();
    generateWipeTower(scene, settings, 3, boxOf(0, 0, 10000, 10000));
    ASSERT_FALSE(scene.wipeTowerLayers.empty());

    settings.wipeTowerEnabled = 0;
    generateWipeTower(scene, settings, 3, boxOf(0, 0, 10000, 10000));
    EXPECT_TRUE(scene.wipeTowerLayers.empty());
    EXPECT_TRUE(scene.wipeTowerFootprint.empty());
    EXPECT_TRUE(scene.wipeTowerCorners.empty());

    settings.wipeTowerEnabled = 1;
    generateWipeTower(scene, settings, 0, boxOf(0, 0, 10000, 10000));
    EXPECT_TRUE(scene.wipeTowerLayers.empty());
    EXPECT_TRUE(scene.wipeTowerFootprint.empty());
    EXPECT_TRUE(scene.wipeTowerCorners.empty());
}

TEST(WipeTower, RemovingAModelDropsTheTower) {
    VolumeContainer scene;
    zelkVolume box;
    meshbuild::makeBox(box, 10000, 10000, 10000);
    scene.appendVolume(box);
    scene.getVolume(0)->relink();
    generateWipeTower(scene, towerSettings(), 4, boxOf(0, 0, 10000, 10000));
    ASSERT_EQ(scene.wipeTowerLayers.size(), 4u);
    ASSERT_TRUE(scene.removeVolume(0));
    EXPECT_TRUE(scene.wipeTowerLayers.empty());
    EXPECT_TRUE(scene.wipeTowerFootprint.empty());
    EXPECT_TRUE(scene.wipeTowerCorners.empty());
}

TEST(WipeTower, PositionedBoxComesFromTheModelsAsTheyLieNow) {
    VolumeContainer scene;
    zelkVolume a;
    meshbuild::addBox(a, -5000, 2000, 0, 5000, 12000, 8000);
    meshbuild::finish(a);
    zelkVolume b;
    meshbuild::addBox(b, 20000, -3000, 1000, 30000, 4000, 15000);
    meshbuild::finish(b);
    scene.appendVolume(a);
    scene.appendVolume(b);
    // The scene's own corners are stale on purpose: the box must not be taken from them.
    scene.minCorner = IntPoint3{-90000, -90000, 0};
    scene.maxCorner = IntPoint3{90000, 90000, 0};

    const SceneBox box = positionedSceneBox(scene);
    EXPECT_EQ(box.minCorner.x, -5000);
    EXPECT_EQ(box.minCorner.y, -3000);
    EXPECT_EQ(box.minCorner.z, 0);
    EXPECT_EQ(box.maxCorner.x, 30000);
    EXPECT_EQ(box.maxCorner.y, 12000);
    EXPECT_EQ(box.maxCorner.z, 15000);
    EXPECT_EQ(box.size.x, 35000);
    EXPECT_EQ(box.size.y, 15000);
    EXPECT_EQ(box.size.z, 15000);

    const SceneBox empty = positionedSceneBox(VolumeContainer());
    EXPECT_EQ(empty.size.x, 0);
    EXPECT_EQ(empty.minCorner.x, 0);
}

}  // namespace
