#include "engine/skirt_raft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/config_settings.h"
#include "engine/engine_budget.h"
#include "engine/engine_values.h"
#include "engine/support_grid.h"
#include "engine/volume_container.h"
#include "engine/wipe_tower.h"
#include "tests/common/test_support.h"
#include "tests/model/mesh_builders.h"

namespace {

Polygon rectangle(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    return Polygon{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A hole runs the other way round.
Polygon hole(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    return Polygon{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

// Adds a model whose first layer holds the given islands; the layers are set directly, as the
// wall and skin stages leave them.
zelkVolume& addFirstLayer(VolumeContainer& scene, const std::vector<PolygonSet>& islands) {
    scene.appendVolume(zelkVolume());
    // No mesh: the stages read only the layers.
    zelkVolume& model = *scene.getVolume(scene.count() - 1);
    model.layers.resize(2);
    for (const PolygonSet& outline : islands) {
        MeshLayerPart part;
        part.outline = outline;
        part.boundaryBox = outline.boundingBox();
        model.layers[0].parts.push_back(part);
    }
    return model;
}

PolygonSet one(const Polygon& polygon) { return PolygonSet{polygon}; }

// The most negative polygon area of a set: its largest hole.
double smallestArea(const PolygonSet& set) {
    double smallest = 0.0;
    for (const Polygon& polygon : set) smallest = std::min(smallest, ClipperLib::Area(polygon));
    return smallest;
}

bool covers(const PolygonSet& set, std::int64_t x, std::int64_t y) {
    return set.containsPoint(x, y, true);
}

TEST(Skirt, RingsOneLineWidthApartInnermostFirst) {
    VolumeContainer scene;
    addFirstLayer(scene, {one(rectangle(0, 0, 10000, 10000))});
    generateSkirt(scene, 3000, 400, 3, 0, 300);

    ASSERT_EQ(scene.skirt.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Distance plus half a line, then one line further per ring; the flat sides lie exactly
        // there (miter joins only trim the corners).
        const std::int64_t out = 3000 + 200 + 400 * k;
        const IntBoundingBox box = PolygonSet{scene.skirt[k]}.boundingBox();
        EXPECT_EQ(box.min, IntPoint(-out, -out));
        EXPECT_EQ(box.max, IntPoint(10000 + out, 10000 + out));
        EXPECT_GT(ClipperLib::Area(scene.skirt[k]), 0.0);
    }
}

TEST(Skirt, BrimTouchesTheModelsAndCoversEveryIsland) {
    VolumeContainer scene;
    // Two models, one with two islands.
    addFirstLayer(scene, {one(rectangle(0, 0, 5000, 5000)), one(rectangle(30000, 0, 35000, 5000))});
    addFirstLayer(scene, {one(rectangle(0, 30000, 5000, 35000))});
    generateSkirt(scene, 0, 400, 2, 0, 300);

    // Three separate islands, two rings each.
    ASSERT_EQ(scene.skirt.size(), 6u);
    const IntBoundingBox first =
        PolygonSet{scene.skirt[0], scene.skirt[1], scene.skirt[2]}.boundingBox();
    EXPECT_EQ(first.min, IntPoint(-200, -200));
    EXPECT_EQ(first.max, IntPoint(35200, 35200));
    const IntBoundingBox all = scene.skirt.boundingBox();
    EXPECT_EQ(all.min, IntPoint(-600, -600));
}

TEST(Skirt, NoRingsWithoutLinesOrModels) {
    VolumeContainer scene;
    addFirstLayer(scene, {one(rectangle(0, 0, 10000, 10000))});
    scene.skirt = one(rectangle(0, 0, 1, 1));
    generateSkirt(scene, 3000, 400, 0, 250000, 300);
    EXPECT_TRUE(scene.skirt.empty());

    // Nothing to go around: an empty skirt, and no endless extra rings for the minimum length.
    VolumeContainer empty;
    generateSkirt(empty, 3000, 400, 1, 250000, 300);
    EXPECT_TRUE(empty.skirt.empty());
}

TEST(Skirt, MoreRingsUntilTheMinimumLength) {
    // A model 23.6 mm square: the first ring (6.4 mm out) is about 120 mm long.
    VolumeContainer scene;
    addFirstLayer(scene, {one(rectangle(0, 0, 23600, 23600))});
    generateSkirt(scene, 3000, 400, 1, 250000, 300);

    ASSERT_EQ(scene.skirt.size(), 3u);
    const std::int64_t first = scene.skirt[0].length();
    const std::int64_t second = scene.skirt[1].length();
    // Miter joins trim the corners a little.
    EXPECT_NEAR(static_cast<double>(first), 120000.0, 5000.0);
    // Two rings are still short of 250 mm; the third passes it and no fourth follows.
    EXPECT_LT(first + second, 250000);
    EXPECT_GT(scene.skirt.totalLength(), 250000);

    // Long enough after one ring: nothing more.
    generateSkirt(scene, 3000, 400, 1, 100000, 300);
    EXPECT_EQ(scene.skirt.size(), 1u);
}

TEST(Skirt, SmallHolesBetweenModelsAreFilled) {
    // A 100 mm square with a square hole. The skirt 3.2 mm out narrows the hole by 6.4 mm; a
    // hole left smaller than 100 line widths squared (4 x 4 mm at 400) is dropped.
    struct Case {
        int lineWidth;
        int distance;
        std::int64_t holeSide;
        bool holeKept;
    };
    const Case cases[] = {
        {400, 3000, 10000, false},  // 3.6 mm left: 12.96 mm²
        {400, 3000, 11000, true},   // 4.6 mm left: 21.16 mm²
        // Wide raft lines: 100 * 5000² = 2.5e9 µm² overflows a 32-bit product.
        {5000, 0, 40000, false},  // 35 mm left: 1225 mm² of 2500
        {5000, 0, 60000, true},   // 55 mm left: 3025 mm²
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineWidth);
        SCOPED_TRACE(c.holeSide);
        VolumeContainer scene;
        const std::int64_t lo = 100000 - c.holeSide / 2;
        const std::int64_t hi = 100000 + c.holeSide / 2;
        addFirstLayer(scene, {PolygonSet{rectangle(0, 0, 200000, 200000), hole(lo, lo, hi, hi)}});
        generateSkirt(scene, c.distance, c.lineWidth, 1, 0, 300);
        ASSERT_EQ(scene.skirt.size(), c.holeKept ? 2u : 1u);
        if (c.holeKept) {
            const std::int64_t left = c.holeSide - 2 * (c.distance + c.lineWidth / 2);
            EXPECT_DOUBLE_EQ(smallestArea(scene.skirt), -double(left) * double(left));
        }
    }
}

TEST(Skirt, GoesAroundTheWipeTowerOnlyWhenItIsBuilt) {
    VolumeContainer scene;
    addFirstLayer(scene, {one(rectangle(0, 0, 10000, 10000))});
    ConfigSettings settings;
    settings.wipeTowerEnabled = 1;
    settings.wipeTowerBaseSize = 20000;
    settings.wipeTowerOuterSize = 15000;
    settings.wipeTowerInnerSize = 5000;
    settings.wipeTowerLineWidth = 1200;
    settings.wipeTowerPosition = 4;  // right of the models, 15 mm away
    SceneBox box;
    box.maxCorner = IntPoint3{10000, 10000, 10000};
    box.size = box.maxCorner;
    generateWipeTower(scene, settings, 2, box);
    // 5 mm plus half the base right of the models' box.
    const IntPoint centre(25000, 5000);
    ASSERT_EQ(scene.wipeTowerFootprint[0], wipeTowerSquare(centre, 10000));

    generateSkirt(scene, 3000, 400, 1, 0, 300);
    EXPECT_EQ(scene.skirt.boundingBox().max.X, 35000 + 3200);
    EXPECT_EQ(scene.skirt.boundingBox().min.Y, -5000 - 3200);
    EXPECT_TRUE(covers(scene.skirt, centre.X, centre.Y));

    settings.wipeTowerEnabled = 0;
    generateWipeTower(scene, settings, 2, box);
    generateSkirt(scene, 3000, 400, 1, 0, 300);
    ASSERT_EQ(scene.skirt.size(), 1u);
    EXPECT_EQ(scene.skirt.boundingBox().max.X, 10000 + 3200);
    EXPECT_FALSE(covers(scene.skirt, centre.X, centre.Y));
}

TEST(RaftOutline, ModelsGrownByTheMarginAndTheTowerByItsOwn) {
    VolumeContainer scene;
    addFirstLayer(scene, {one(rectangle(0, 0, 10000, 10000))});
    scene.raftOutline = one(rectangle(-90000, -90000, -80000, -80000));  // from an earlier run
    generateRaftOutline(scene, 4000, 400, 1000);
    ASSERT_EQ(scene.raftOutline.size(), 1u);
    EXPECT_EQ(scene.raftOutline.boundingBox().min, IntPoint(-4000, -4000));
    EXPECT_EQ(scene.raftOutline.boundingBox().max, IntPoint(14000, 14000));

    ConfigSettings settings;
    settings.wipeTowerEnabled = 1;
    settings.wipeTowerBaseSize = 20000;
    settings.wipeTowerOuterSize = 15000;
    settings.wipeTowerInnerSize = 5000;
    settings.wipeTowerLineWidth = 1200;
    settings.wipeTowerPosition = 4;
    SceneBox box;
    box.maxCorner = IntPoint3{10000, 10000, 10000};
    box.size = box.maxCorner;
    generateWipeTower(scene, settings, 2, box);
    generateRaftOutline(scene, 2000, 400, 1000);
    // The tower's outer ring (15 to 35 mm around (25, 5) mm) grown by 1 mm; the middle
    // square's hole narrows by the same 1 mm and stays open.
    const IntBoundingBox grown = scene.raftOutline.boundingBox();
    EXPECT_EQ(grown.min, IntPoint(-2000, 5000 - 11000));
    EXPECT_EQ(grown.max, IntPoint(36000, 5000 + 11000));
    EXPECT_TRUE(covers(scene.raftOutline, 15000, 5000));
    EXPECT_TRUE(covers(scene.raftOutline, 11000, 5000));
    EXPECT_FALSE(covers(scene.raftOutline, 25000, 5000));
    EXPECT_DOUBLE_EQ(smallestArea(scene.raftOutline), -10600.0 * 10600.0);
}

// A 10 x 10 mm slab from 5 to 6 mm over an empty plate, its support marked everywhere.
class SupportedSlab : public ::testing::Test {
protected:
    void SetUp() override {
        zelkVolume slab;
        meshbuild::addBox(slab, 20000, 20000, 5000, 30000, 30000, 6000);
        meshbuild::finish(slab);
        scene.appendVolume(slab);
        scene.getVolume(0)->relink();
        scene.updateBounds();
        generateSupportGrid(scene.supportGrid, scene, 45, true, 100, 150, 0, 200);
        ASSERT_EQ(scene.supportGrid.hasSupport, 1);
        // The slab prints nothing on the first layer.
        scene.getVolume(0)->layers.resize(30);
    }
    VolumeContainer scene;
};

TEST_F(SupportedSlab, SkirtAndRaftSurroundTheSupport) {
    generateSkirt(scene, 3000, 400, 1, 0, 300);
    ASSERT_EQ(scene.skirt.size(), 1u);
    const IntBoundingBox skirt = scene.skirt.boundingBox();
    // The support lies under the slab (traced on the 400 µm raster), the skirt 3.2 mm beyond.
    EXPECT_TRUE(covers(scene.skirt, 25000, 25000));
    EXPECT_NEAR(static_cast<double>(skirt.min.X), 20000 - 3200, 800);
    EXPECT_NEAR(static_cast<double>(skirt.max.X), 30000 + 3200, 800);

    generateRaftOutline(scene, 4000, 400, 1000);
    ASSERT_EQ(scene.raftOutline.size(), 1u);
    const IntBoundingBox raft = scene.raftOutline.boundingBox();
    EXPECT_NEAR(static_cast<double>(raft.min.Y), 20000 - 4000, 800);
    EXPECT_NEAR(static_cast<double>(raft.max.Y), 30000 + 4000, 800);

    // Support narrower than two line widths is left out of the skirt: lines of 6 mm open the
    // 10 mm support away.
    generateSkirt(scene, 3000, 6000, 1, 0, 300);
    EXPECT_TRUE(scene.skirt.empty());
    // And narrower than six line widths out of the raft.
    generateRaftOutline(scene, 4000, 2000, 1000);
    EXPECT_TRUE(scene.raftOutline.empty());
}

TEST_F(SupportedSlab, NoSupportFlagNoSupportFootprint) {
    scene.supportGrid.hasSupport = 0;
    generateSkirt(scene, 3000, 400, 1, 0, 300);
    EXPECT_TRUE(scene.skirt.empty());
    generateRaftOutline(scene, 4000, 400, 1000);
    EXPECT_TRUE(scene.raftOutline.empty());
}

TEST(BedCheck, RectangleAndMargins) {
    ConfigSettings first;
    first.machineWidth = 210001;
    first.machineDepth = 200000;
    BedOffsets machine;

    BedRectangle bed = bedRectangle(first, machine);
    EXPECT_EQ(bed.minX, 0);
    EXPECT_EQ(bed.maxX, 210001);
    EXPECT_EQ(bed.minY, 0);
    EXPECT_EQ(bed.maxY, 200000);

    first.machineCenterIsZero = 1;
    machine.x = 3;
    machine.y = -2;
    bed = bedRectangle(first, machine);
    // Halves truncate toward zero, then the offsets shift in whole millimetres.
    EXPECT_EQ(bed.minX, -105000 + 3000);
    EXPECT_EQ(bed.maxX, 105000 + 3000);
    EXPECT_EQ(bed.minY, -100000 - 2000);
    EXPECT_EQ(bed.maxY, 100000 - 2000);

    EXPECT_EQ(bedMargin(600), 424);
    EXPECT_EQ(bedMargin(400), 282);
    EXPECT_EQ(bedMargin(1000), 707);
    EXPECT_EQ(bedMargin(0), 0);

    const BedRectangle plain{0, 0, 1000, 2000};
    struct Case {
        IntPoint point;
        bool inside;
    };
    const Case cases[] = {
        {{100, 100}, true},  {{99, 500}, false},  {{500, 99}, false},   {{900, 500}, true},
        {{901, 500}, false}, {{500, 1900}, true}, {{500, 1901}, false}, {{-5, -5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.X);
        SCOPED_TRACE(c.point.Y);
        EXPECT_EQ(insideBed(one(Polygon{c.point}), plain, 100), c.inside);
    }
    EXPECT_TRUE(insideBed(PolygonSet(), plain, 100));
}

// The stage on a 200 x 200 mm bed without offsets.
class SkirtRaftStage : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigSettings first;
        first.machineWidth = 200000;
        first.machineDepth = 200000;
        first.layer0extrusionWidth = 600;
        first.skirtDistance = 3000;
        first.skirtLineCount = 1;
        first.skirtMinLength = 0;
        first.raftBaseThickness = 0;
        first.raftInterfaceThickness = 0;
        configs.push_back(first);
    }
    // Runs the stage and returns what it printed.
    bool run(std::string* printed = nullptr) {
        ::testing::internal::CaptureStdout();
        const bool ok = generatingSkirtRaft(scene, configs, 0, offsets,
                                            [this](int type) { boundsTypes.push_back(type); });
        const std::string out = ::testing::internal::GetCapturedStdout();
        if (printed) *printed = out;
        return ok;
    }

    // A 20 mm square model whose lower left corner is at (x, y).
    void placeModel(std::int64_t x, std::int64_t y) {
        scene.clear();
        addFirstLayer(scene, {one(rectangle(x, y, x + 20000, y + 20000))});
    }

    VolumeContainer scene;
    std::vector<ConfigSettings> configs;
    std::vector<int> boundsTypes;
    BedOffsets offsets;
};

TEST_F(SkirtRaftStage, SkirtMarginBoundary) {
    // Width 600: the skirt's centre line keeps 424 µm from the edge. The skirt lies
    // 3000 + 300 outside the model.
    struct Case {
        std::int64_t x;
        std::int64_t y;
        bool onBed;
    };
    const Case cases[] = {
        {424 + 3300, 100000, true},
        {423 + 3300, 100000, false},
        {100000, 424 + 3300, true},
        {100000, 423 + 3300, false},
        {200000 - 424 - 3300 - 20000, 100000, true},
        {200000 - 423 - 3300 - 20000, 100000, false},
        {100000, 200000 - 424 - 3300 - 20000, true},
        {100000, 200000 - 423 - 3300 - 20000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        SCOPED_TRACE(c.y);
        placeModel(c.x, c.y);
        std::string printed;
        EXPECT_EQ(run(&printed), c.onBed);
        // The skirt really reaches the point the case is about.
        const IntBoundingBox skirt = scene.skirt.boundingBox();
        EXPECT_EQ(skirt.min.X, c.x - 3300);
        EXPECT_EQ(skirt.min.Y, c.y - 3300);
        // The timing line only when the check passed.
        EXPECT_EQ(printed.rfind("generatingSkirtRaft time : ", 0) == 0, c.onBed) << printed;
    }
    EXPECT_EQ(boundsTypes, std::vector<int>(8, 0));
}

TEST_F(SkirtRaftStage, CentredBedWithOffsets) {
    configs[0].machineCenterIsZero = 1;
    offsets.x = 5;
    // The bed runs from -95 to 105 mm in x; a skirt 424 µm inside its left edge passes.
    placeModel(-95000 + 424 + 3300, 0);
    EXPECT_TRUE(run());
    placeModel(-95000 + 423 + 3300, 0);
    EXPECT_FALSE(run());
    // Without the offset the same model would sit 5 mm further in.
    offsets.x = 0;
    EXPECT_TRUE(run());
}

TEST_F(SkirtRaftStage, WithoutSkirtLinesOnlyTheModelsNeedNotFit) {
    configs[0].skirtLineCount = 0;
    placeModel(0, 0);
    EXPECT_TRUE(run());
    EXPECT_TRUE(scene.skirt.empty());
}

TEST_F(SkirtRaftStage, RaftOutlineUsesTheAdhesionCartridge) {
    ConfigSettings& first = configs[0];
    first.raftBaseThickness = 300;
    first.raftInterfaceThickness = 200;
    first.raftMargin = 4000;
    first.raftBaseLinewidth = 700;
    first.skirtLineCount = 0;
    ConfigSettings second = first;
    second.extrusionWidth = 500;
    second.raftBaseLinewidth = 1000;  // margin 707
    configs.push_back(second);

    auto runWith = [this](int adhesion) {
        ::testing::internal::CaptureStdout();
        const bool ok = generatingSkirtRaft(scene, configs, adhesion, offsets,
                                            [this](int type) { boundsTypes.push_back(type); });
        ::testing::internal::GetCapturedStdout();
        return ok;
    };

    placeModel(4000 + 707, 100000);
    EXPECT_TRUE(runWith(1));
    EXPECT_EQ(scene.raftOutline.boundingBox().min.X, 707);
    EXPECT_TRUE(scene.skirt.empty());
    placeModel(4000 + 706, 100000);
    EXPECT_FALSE(runWith(1));
    // Cartridge 0's base line (700 µm, margin 494) lets the same raft pass.
    EXPECT_TRUE(runWith(0));
    // An index without a record falls back to the first cartridge.
    EXPECT_TRUE(runWith(7));
    EXPECT_EQ(boundsTypes, (std::vector<int>{3, 3, 3, 3}));
}

TEST_F(SkirtRaftStage, SkirtAroundTheRaft) {
    ConfigSettings& first = configs[0];
    first.raftBaseThickness = 300;
    first.raftInterfaceThickness = 200;
    first.raftMargin = 4000;
    first.raftBaseLinewidth = 800;
    first.skirtLineCount = 2;
    placeModel(50000, 50000);
    EXPECT_TRUE(run());
    // Raft margin plus a base line away, then half a line: 4000 + 800 + 400 for the first ring.
    ASSERT_EQ(scene.skirt.size(), 2u);
    EXPECT_EQ(PolygonSet{scene.skirt[0]}.boundingBox().min.X, 50000 - 5200);
    EXPECT_EQ(PolygonSet{scene.skirt[1]}.boundingBox().min.X, 50000 - 6000);
    EXPECT_EQ(scene.raftOutline.boundingBox().min.X, 50000 - 4000);
}

TEST_F(SkirtRaftStage, StaleRaftOutlineIsDroppedWithoutARaft) {
    placeModel(50000, 50000);
    // A raft from an earlier run that lay partly off this bed.
    scene.raftOutline = one(rectangle(-5000, 50000, 20000, 70000));
    EXPECT_TRUE(run());
    EXPECT_TRUE(scene.raftOutline.empty());
}

TEST_F(SkirtRaftStage, WipeTowerOffTheBedIsRefused) {
    ConfigSettings& first = configs[0];
    first.wipeTowerEnabled = 1;
    first.wipeTowerBaseSize = 20000;
    first.wipeTowerOuterSize = 15000;
    first.wipeTowerInnerSize = 5000;
    first.wipeTowerLineWidth = 1200;
    first.wipeTowerPosition = 3;  // left of the models
    first.skirtLineCount = 0;

    // Models 20 mm from the left edge: the tower's base would start 15 mm further left.
    placeModel(20000, 100000);
    SceneBox box;
    box.minCorner = IntPoint3{20000, 100000, 0};
    box.maxCorner = IntPoint3{40000, 120000, 0};
    box.size = IntPoint3{20000, 20000, 0};
    generateWipeTower(scene, first, 2, box);
    ASSERT_EQ(scene.wipeTowerFootprint.boundingBox().min.X, 20000 - 25000);
    EXPECT_FALSE(run());

    // Placed on the right instead, it fits.
    first.wipeTowerPosition = 4;
    generateWipeTower(scene, first, 2, box);
    EXPECT_TRUE(run());

    // The same with a skirt: the skirt goes around the tower and is checked as well.
    first.skirtLineCount = 1;
    EXPECT_TRUE(run());
    EXPECT_GT(scene.skirt.boundingBox().max.X, 40000 + 15000 + 10000);
}

// The stage tells which part left the bed first: the tower's base on its first layers, its
// outer square on a later layer as the stores hold it, its inner square on any layer (an inner
// square wider than the base leaves where the base fits), the skirt ring, the tower's share of
// the raft, the raft. An outer size wider than the base is drawn no wider than the base.
TEST_F(SkirtRaftStage, WhatLeftTheBedIsTold) {
    // A model 10 mm wide whose box ends 30 mm before the right edge; the tower (position 4)
    // stands 5 mm plus half its base to the right: a base of 20 mm reaches 195 mm.
    SceneBox box;
    box.minCorner = IntPoint3{160000, 100000, 0};
    box.maxCorner = IntPoint3{170000, 110000, 0};
    box.size = IntPoint3{10000, 10000, 0};
    struct Case {
        const char* name;
        std::function<void(ConfigSettings&)> change;
        OffBed::Part part;
        int ring;
        std::function<void(VolumeContainer&)> changeStores = {};  // after the tower is built
    };
    const Case cases[] = {
        {"a base that fits", [](ConfigSettings&) {}, OffBed::Part::None, 0},
        {"a base of 30 mm", [](ConfigSettings& c) { c.wipeTowerBaseSize = 30000; },
         OffBed::Part::TowerBase, 0},
        {"an outer size of 30 mm on a base of 20 mm",
         [](ConfigSettings& c) { c.wipeTowerOuterSize = 30000; }, OffBed::Part::None, 0},
        {"layer 7's outer square held 30 mm wide", [](ConfigSettings&) {}, OffBed::Part::TowerOuter,
         0,
         [&box](VolumeContainer& stores) {
             WipeTowerLayer& layer = stores.wipeTowerLayers[7];
             PolygonSet outer;
             outer.push_back(wipeTowerSquare(wipeTowerCentre(4, 20000, box), 15000));
             layer.outerRing = outer.difference(layer.middleSquare);
         }},
        {"an inner square of 40 mm", [](ConfigSettings& c) { c.wipeTowerInnerSize = 40000; },
         OffBed::Part::TowerInner, 0},
        {"three skirt rings, the third off the bed",
         [](ConfigSettings& c) {
             // Rings 2 mm wide, the first 0.5 mm beyond the tower's right edge at 195 mm,
             // centred at 196.5, 198.5 and 200.5 mm; they must stay 1.414 mm inside.
             c.skirtLineCount = 3;
             c.skirtDistance = 500;
             c.layer0extrusionWidth = 2000;
         },
         OffBed::Part::Skirt, 2},
        {"the tower's raft margin",
         [](ConfigSettings& c) {
             c.raftBaseThickness = 300;
             c.raftInterfaceThickness = 200;
             c.raftBaseLinewidth = 800;
             c.raftMargin = 1000;
             c.wipeTowerRaftMargin = 6000;
         },
         OffBed::Part::RaftTower, 0},
        {"the raft margin",
         [](ConfigSettings& c) {
             c.raftBaseThickness = 300;
             c.raftInterfaceThickness = 200;
             c.raftBaseLinewidth = 800;
             c.raftMargin = 31000;
         },
         OffBed::Part::Raft, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configs.clear();
        SetUp();
        ConfigSettings& first = configs[0];
        first.skirtLineCount = 0;
        first.wipeTowerEnabled = 1;
        first.wipeTowerBaseSize = 20000;
        first.wipeTowerOuterSize = 15000;
        first.wipeTowerInnerSize = 5000;
        first.wipeTowerLineWidth = 1200;
        first.extrusionWidth = 400;
        first.wipeTowerPosition = 4;
        c.change(first);
        scene.clear();
        addFirstLayer(scene, {one(rectangle(160000, 100000, 170000, 110000))});
        generateWipeTower(scene, first, 12, box);
        if (c.changeStores) c.changeStores(scene);
        OffBed offBed;
        offBed.ring = -1;
        ::testing::internal::CaptureStdout();
        const bool onBed = generatingSkirtRaft(scene, configs, 0, offsets, {}, &offBed);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(onBed, c.part == OffBed::Part::None);
        if (onBed) {
            EXPECT_EQ(offBed.ring, -1) << "nothing told";
            continue;
        }
        EXPECT_EQ(offBed.part, c.part);
        EXPECT_EQ(offBed.ring, c.ring);
    }
}

// A skirt or brim of 200,000 lines stops at the first ring that leaves the bed, which the stage
// refuses as off the bed: further rings could only grow, and counting them all took hours.
TEST_F(SkirtRaftStage, HugeLineCountsStopAtTheBedEdge) {
    const testsupport::Watchdog watchdog("a skirt of 200,000 lines");
    struct Case {
        const char* name;
        int distance;
    };
    for (const Case& c : {Case{"skirt", 3000}, Case{"brim", 0}}) {
        SCOPED_TRACE(c.name);
        configs[0].skirtDistance = c.distance;
        configs[0].skirtLineCount = 200000;
        placeModel(90000, 90000);
        EXPECT_FALSE(run());
        // The model stands 90 mm from every edge: about 150 rings of 0.6 mm reach it.
        EXPECT_GT(scene.skirt.size(), 140u);
        EXPECT_LT(scene.skirt.size(), 160u);
        EXPECT_FALSE(insideBed(scene.skirt, bedRectangle(configs[0], offsets), 424));
    }
}

// Where the bed does not end the work, the budgets do: rings, or raft lines estimated before
// any is made, far beyond a print end the stage with EngineBudgetExceeded.
TEST_F(SkirtRaftStage, WorkBeyondTheBudgetsIsRefused) {
    const testsupport::Watchdog watchdog("the skirt and raft stage over its budget");
    const auto raft = [](ConfigSettings& first, int surfaceLayers, int spacing) {
        first.raftBaseThickness = 300;
        first.raftInterfaceThickness = 200;
        first.raftMargin = 4000;
        first.raftBaseLinewidth = 800;
        first.skirtLineCount = 0;
        first.raftSurfaceLayers = surfaceLayers;
        first.raftSurfaceLineSpacing = spacing;
    };
    struct Case {
        const char* name;
        std::function<void(ConfigSettings&)> change;
    };
    const Case cases[] = {
        {"200,000 rings a micrometre wide on a bed of two kilometres",
         [](ConfigSettings& first) {
             first.machineWidth = 2000000000;
             first.machineDepth = 2000000000;
             first.layer0extrusionWidth = 1;
             first.skirtLineCount = 200000;
         }},
        {"a raft of 200,000 surface layers",
         [&raft](ConfigSettings& first) { raft(first, 200000, 400); }},
        {"raft surface lines a micrometre apart",
         [&raft](ConfigSettings& first) { raft(first, 200, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configs.clear();
        SetUp();
        c.change(configs[0]);
        placeModel(90000, 90000);
        EXPECT_THROW(generatingSkirtRaft(scene, configs, 0, offsets, {}), EngineBudgetExceeded);
        EXPECT_TRUE(scene.skirt.empty()) << "a refused skirt is not kept";
    }
    // The raft of a print stays far inside the budget.
    configs.clear();
    SetUp();
    raft(configs[0], 2, 400);
    placeModel(90000, 90000);
    generateRaftOutline(scene, 4000, 400, 0);
    EXPECT_LT(estimatedRaftLines(scene, configs[0]), 1000.0);
    configs[0].raftSurfaceLayers = 200000;
    EXPECT_GT(estimatedRaftLines(scene, configs[0]), static_cast<double>(kRaftLineBudget));
}

}  // namespace
