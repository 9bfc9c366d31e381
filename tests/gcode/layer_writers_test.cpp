/*
 * Tests the processor's layer writers for the wipe tower, support and model layers, plus
 * findNearestPoint. Each test writes one layer into a LayerPathBuffer and compares the printed
 * runs with fills computed separately by the same fill functions. The helpers turn buffer paths
 * into printed runs that start at the head's previous position. They then reduce those runs to
 * sorted segments and sorted corner lists, so print order, start point and direction do not affect
 * the comparisons. The fixture joins a headless host, a scene with twenty identical tower layers
 * and the processor, and restores the global machine profile after each test. Tests must call
 * apply before newBuffer, because the buffer's per-cartridge vectors are sized from
 * processor.configs.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless_host.h"
#include "engine/infill.h"
#include "engine/infill_voxel.h"
#include "engine/wipe_tower.h"
#include "engine/zelk_fff_processor.h"
#include "gcode/layer_path_buffer.h"
#include "profiles/machine_profile.h"
#include "scene/volume_container.h"
#include "tests/common/test_support.h"
#include "tests/engine/mesh_builders.h"

namespace {

// A counter-clockwise square.
Polygon square(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    // Corners go in this order so that the outline is counter-clockwise when y points up.
    return Polygon{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}
PolygonSet squareSet(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    // A set holding just that one square, in the shape the writers and fill functions take.
    return PolygonSet{square(x0, y0, x1, y1)};
}
// The square grown (positive) or shrunk (negative) on every side.
PolygonSet inset(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                 std::int64_t by) {
    // A positive `by` moves every side inward, so inset(0, 0, 20000, 20000, 200) gives the square
    // 200..19800, and a negative one moves every side outward.
    return squareSet(x0 + by, y0 + by, x1 - by, y1 - by);
}

// One printed run of an extrusion style, from where the head was before it.
struct Printed {
    // Name of the path's style, for example "WALL-OUTER" or "WIPE_TOWER", as the tests compare it.
    std::string style;
    // Cartridge the buffer recorded for this path.
    int extruder = 0;
    // The head position before the run, followed by the run's own points, so a single-line run
    // holds exactly two points.
    std::vector<IntPoint> points;
};

// Walks the buffer's paths in order and keeps each path whose style has a nonzero line width,
// which the tests treat as a printed run. Every path that has points, kept or not, moves
// `previous` to its last point. As a result, each run starts where the preceding travel ended.
std::vector<Printed> printedPaths(const LayerPathBuffer& buffer, IntPoint start) {
    std::vector<Printed> result;
    IntPoint previous = start;
    for (const PlannedPath& path : buffer.paths) {
        // A line width of 0 marks a style that does not extrude, so such a path only moves the
        // head.
        if (path.style->lineWidth != 0) {
            Printed printed{path.style->name, path.extruder, {previous}};
            printed.points.insert(printed.points.end(), path.points.begin(), path.points.end());
            result.push_back(std::move(printed));
        }
        // Travel moves update the position too, so the next printed run starts at the travel's end
        // rather than at the last extrusion.
        if (!path.points.empty()) previous = path.points.back();
    }
    return result;
}

using Segment = std::pair<IntPoint, IntPoint>;

// Orders points by X, then by Y, giving the strict weak ordering that std::sort needs.
bool lessPoint(const IntPoint& a, const IntPoint& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; }
// Compares corner lists point by point so that whole rings can be sorted into a canonical order.
bool lessRing(const std::vector<IntPoint>& a, const std::vector<IntPoint>& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lessPoint);
}
// Lines as unordered point pairs, sorted, so that the print order and direction do not count.
std::vector<Segment> normalised(const std::vector<Segment>& lines) {
    std::vector<Segment> result;
    for (Segment s : lines) {
        // Orients each segment from its lower to its higher point, so (5,0)-(0,0) and (0,0)-(5,0)
        // compare equal.
        if (lessPoint(s.second, s.first)) std::swap(s.first, s.second);
        result.push_back(s);
    }
    std::sort(result.begin(), result.end(), [](const Segment& a, const Segment& b) {
        return lessPoint(a.first, b.first) || (a.first == b.first && lessPoint(a.second, b.second));
    });
    return result;
}
// Keeps only the two-point polygons, which is how the fill functions hand back straight lines.
// Rings go through ringsOf instead.
std::vector<Segment> linesOf(const PolygonSet& set) {
    std::vector<Segment> lines;
    for (const Polygon& p : set) {
        if (p.size() == 2) lines.emplace_back(p[0], p[1]);
    }
    return normalised(lines);
}
// The two-point runs of one style.
std::vector<Segment> printedLines(const std::vector<Printed>& paths, const std::string& style) {
    std::vector<Segment> lines;
    for (const Printed& p : paths) {
        // A two-point run is one straight line from where the head stood. Closed rings have at
        // least four points and are left out here.
        if (p.style == style && p.points.size() == 2) lines.emplace_back(p.points[0], p.points[1]);
    }
    return normalised(lines);
}
// The closed runs of one style, each as its sorted corner list (a closed run ends on its start).
std::vector<std::vector<IntPoint>> printedRings(const std::vector<Printed>& paths,
                                                const std::string& style) {
    std::vector<std::vector<IntPoint>> rings;
    for (const Printed& p : paths) {
        // Runs shorter than four points cannot be a closed triangle or larger, so lines drop out
        // here.
        if (p.style != style || p.points.size() < 4) continue;
        // A closed square prints as A,B,C,D,A. Dropping the repeated end leaves the four corners
        // A,B,C,D.
        std::vector<IntPoint> corners(p.points.begin(), p.points.end() - 1);
        // Sorting the corners removes both the start corner and the winding direction from the
        // comparison.
        std::sort(corners.begin(), corners.end(), lessPoint);
        rings.push_back(corners);
    }
    std::sort(rings.begin(), rings.end(), lessRing);
    return rings;
}
std::vector<std::vector<IntPoint>> ringsOf(const PolygonSet& set) {
    std::vector<std::vector<IntPoint>> rings;
    for (const Polygon& p : set) {
        // Two-point polygons are lines, not rings, so they are skipped to match printedRings.
        if (p.size() < 3) continue;
        std::vector<IntPoint> corners(p.begin(), p.end());
        std::sort(corners.begin(), corners.end(), lessPoint);
        rings.push_back(corners);
    }
    std::sort(rings.begin(), rings.end(), lessRing);
    return rings;
}
// The style names in print order, repeats of one style in a row folded into one.
std::vector<std::string> styleSequence(const std::vector<Printed>& paths) {
    std::vector<std::string> names;
    for (const Printed& p : paths) {
        // Only a change of style adds a name, so WALL-INNER, WALL-INNER, FILL becomes WALL-INNER,
        // FILL.
        if (names.empty() || names.back() != p.style) names.push_back(p.style);
    }
    return names;
}
int countStyle(const std::vector<Printed>& paths, const std::string& style) {
    // Counts runs, not points, so a closed ring counts once.
    return static_cast<int>(std::count_if(paths.begin(), paths.end(),
                                          [&](const Printed& p) { return p.style == style; }));
}

// Settings for the writers: 0.4 mm lines, no raft, tower and support off unless a test says so.
ConfigSettings baseSettings() {
    ConfigSettings c;
    // Lengths are in micrometres, so 400 is a 0.4 mm line. The first layer uses 600, as the skin
    // and sliced-cube tests show.
    c.extrusionWidth = 400;
    c.layer0extrusionWidth = 600;
    c.layerThickness = 200;
    c.initialLayerThickness = 300;
    // Passed as the overlap argument of every expected fill. Layer 0 support adds 150 to it.
    c.infillOverlap = 10;
    // Sparse infill line distance of 2 mm. The voxel test passes it to the lattice as 2.0.
    c.sparseInfillLineDistance = 2000;
    c.supportLineDistance = 1200;
    c.supportExtruder = 0;
    c.raftBaseThickness = 0;
    // Combing starts on. The support and model writers must remove the boundary again by the end
    // of each layer, and the tests check combing is false afterwards.
    c.enableCombing = 1;
    c.insetCount = 2;
    return c;
}

// The tower's three squares around (50 mm, 50 mm), alike on every layer.
WipeTowerLayer towerLayer() {
    // Every tower square is centred at 50 mm, 50 mm. Model and support outlines lie between 0 and
    // 80 mm in x and between 0 and 20 mm in y, so the tower does not overlap them.
    const IntPoint centre(50000, 50000);
    WipeTowerLayer layer;
    layer.outerRing.push_back(wipeTowerSquare(centre, 5000));
    Polygon hole = wipeTowerSquare(centre, 3800);
    // Reversing the hole's winding so it runs against the outer square makes the outer ring an
    // annulus between the two squares.
    std::reverse(hole.begin(), hole.end());
    layer.outerRing.push_back(hole);
    layer.middleSquare.push_back(wipeTowerSquare(centre, 3800));
    layer.innerSquare.push_back(wipeTowerSquare(centre, 2500));
    return layer;
}

class LayerWriters : public ::testing::Test {
protected:
    void SetUp() override {
        // apply() writes the extruder count into the global currentMachineProfile, so a copy is
        // kept here and written back in TearDown.
        savedMachine = currentMachineProfile;
        processor.mainWindow = &host;
        processor.models = &scene;
        // Twenty identical tower layers cover every layer index the tower tests ask for, which
        // reach at most 19.
        scene.wipeTowerLayers.assign(20, towerLayer());
    }
    void TearDown() override { currentMachineProfile = savedMachine; }

    void apply(const std::vector<ConfigSettings>& settings) {
        // The machine's cartridge count is set to the number of configs first, so a one-config
        // apply also describes a one-cartridge machine.
        currentMachineProfile.extruder_count.value = static_cast<int>(settings.size());
        processor.applyConfigSettings(settings);
    }
    std::unique_ptr<LayerPathBuffer> newBuffer(int extruder = 0) {
        // Each per-cartridge vector gets one entry per applied config. Calling this before apply
        // would size the buffer for a stale count.
        const std::size_t n = processor.configs.size();
        // Every cartridge starts with travel speed 150. The flow test checks that cartridge 0
        // keeps this value while cartridge 1 takes its configured speed.
        auto buffer = std::make_unique<LayerPathBuffer>(processor.emitter, std::vector<int>(n, 150),
                                                        std::vector<int>(n, 1500), false);
        // The buffer's starting cartridge. The tests read it back to see whether the writer
        // changed cartridge.
        buffer->extruder = extruder;
        return buffer;
    }
    std::vector<Printed> printed(const LayerPathBuffer& buffer) const {
        // Runs are traced from the emitter's current position, which the writers leave unchanged,
        // so each run's first point is where that run begins.
        return printedPaths(buffer, processor.emitter.currentXY());
    }

    // One model on the given cartridge with hand-made layers.
    zelkVolume& addModel(int cartridge, std::vector<MeshLayer> layers) {
        zelkVolume model;
        // The box mesh only gives the volume one part to carry the cartridge index. The layers it
        // would slice to are replaced two lines below.
        meshbuild::makeBox(model, 20000, 20000, 20000);
        scene.appendVolume(model);
        // The volume is read back from the scene, because the scene holds its own stored copy.
        zelkVolume* stored = scene.getVolume(scene.count - 1);
        // relink runs on the stored copy before its parts and layers are used.
        stored->relink();
        stored->parts[0].cartridgeIndex = cartridge;
        stored->layers = std::move(layers);
        return *stored;
    }

    // A support island over 0..10 mm with a sparse area one width inside and two interface
    // areas, the first bridging at 30 degrees.
    static SupportLayerPart supportPart() {
        // The outline spans 0..10 mm, with one inset equal to the outline itself.
        SupportLayerPart part;
        part.outline = squareSet(0, 0, 10000, 10000);
        part.insets.push_back(part.outline);
        // The sparse area lies 400 in from every side, giving 400..9600.
        part.sparseArea = inset(0, 0, 10000, 10000, 400);
        part.skinParts = {squareSet(1000, 1000, 4000, 4000), squareSet(6000, 6000, 9000, 9000)};
        // A bridge angle of -1 gives the interface no fixed angle. The interface test shows that
        // part alternating 45 and 135 degrees, while the 30-degree part keeps 30 on every layer.
        part.bridgeAngles = {30, -1};
        return part;
    }
    void addSupport(int layers) {
        // Both the grid flag and the layer list are set, because the writer prints nothing when
        // hasSupport is 0, even if layers exist.
        scene.supportGrid.hasSupport = 1;
        scene.supportLayers.assign(layers, SupportLayer());
        // Every support layer gets the same single island, so any layer index below `layers` reads
        // identical geometry.
        for (SupportLayer& layer : scene.supportLayers) layer.parts.push_back(supportPart());
    }

    // A model island over 0..20 mm (offset by x0): two walls, combing one width inside, a
    // sparse area and one skin part.
    static MeshLayerPart meshPart(std::int64_t x0 = 0) {
        MeshLayerPart part;
        // The outline runs from x0 to x0 + 20 mm, and the offsets below are measured in from it.
        part.outline = squareSet(x0, 0, x0 + 20000, 20000);
        // Walls sit 200 and 600 in from the outline, that is half a 0.4 mm line and one and a half
        // lines. The outer wall comes first in the list.
        part.insets = {inset(x0, 0, x0 + 20000, 20000, 200), inset(x0, 0, x0 + 20000, 20000, 600)};
        // Combing stays 400 inside the outline.
        part.combBoundary = inset(x0, 0, x0 + 20000, 20000, 400);
        // The sparse area is 6 mm in, so it is 14 mm less per side than it would be at zero inset.
        // The sparse and skin fills therefore never touch the walls.
        part.sparseArea = inset(x0, 0, x0 + 20000, 20000, 6000);
        // The single skin part spans 1..5 mm in both axes, and its bridge angle of -1 makes its
        // lines alternate with the layer.
        part.skinArea = squareSet(x0 + 1000, 1000, x0 + 5000, 5000);
        part.skinParts = {part.skinArea};
        part.bridgeAngles = {-1};
        return part;
    }
    static std::vector<MeshLayer> meshLayers(int count) {
        MeshLayer layer;
        layer.parts.push_back(meshPart());
        // Each layer is a copy, so changing one layer's part later does not change the others.
        return std::vector<MeshLayer>(count, layer);
    }

    MachineProfile savedMachine;
    HeadlessHost host;
    VolumeContainer scene;
    ZELKfffProcessor processor;
};

// ---------------------------------------------------------------------------------------------
// findNearestPoint

TEST(FindNearestPoint, NearestFirstOfEqualsAndTheQueryForAnEmptyList) {
    const IntPoint origin(0, 0);
    // An empty list gives back the query point itself.
    EXPECT_EQ(findNearestPoint({}, IntPoint(7, -3)), IntPoint(7, -3));
    EXPECT_EQ(findNearestPoint({{100, 100}, {5, 5}, {50, 50}}, origin), IntPoint(5, 5));
    // (10,0) and (0,10) lie equally far from the origin, so the one listed first wins. The next
    // line swaps them to show that order, not value, decides.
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
    void SetUp() override {
        LayerWriters::SetUp();
        // Each test starts from the base settings with the tower on, 10 mm across, with a 1.7 mm
        // line distance and full flow.
        settings = baseSettings();
        settings.wipeTowerEnabled = 1;
        settings.wipeTowerOuterSize = 10000;
        settings.wipeTowerLineDistance = 1700;
        settings.wipeTowerFlow = 100;
        SliceProfile profile;
        profile.setDefaults();
        // Together with the 0.4 mm nozzle, the profile gives the ramp its line width and its
        // lowest density of 20 %.
        profile.wall_thickness.value = 0.8;  // two walls of 0.4 mm
        profile.nozzle_size.value = 0.4;
        profile.wipe_tower_fill_density.value = 20;
        host.profiles = {profile};
    }
    // Builds the fill the tower should print for this ring. Even layers run at 45 degrees and odd
    // layers at 135.
    std::vector<Segment> expectedLines(const PolygonSet& tower, int layer, int spacing) const {
        PolygonSet lines;
        fillWithLines(tower, lines, settings.extrusionWidth, spacing, settings.infillOverlap,
                      layer % 2 == 0 ? 45.0 : 135.0);
        return linesOf(lines);
    }
    ConfigSettings settings;
};

TEST_F(WipeTowerWriter, SolidThenRampingDownToTheProfileDensity) {
    apply({settings});
    // The tower's outer ring is identical on every layer, so layer 0's copy serves every case.
    const PolygonSet& ring = scene.wipeTowerLayers[0].outerRing;
    // Layers 0-6 solid; from layer 7 a wall line width of 0.4 mm at 100 % down to 20 % in
    // steps of 10; below the profile's 20 % the configured distance.
    const std::vector<std::pair<int, int>> cases = {
        {0, 400},  {3, 400},  {6, 400},   {7, 400},   {8, 444},   {9, 500},  {10, 571},
        {11, 666}, {12, 800}, {13, 1000}, {14, 1333}, {15, 2000}, {16, 1700}};
    // In the ramp, each spacing equals 400 × 100 / density with the fraction dropped. Layer 10 is
    // at 70 %, which gives 571, and layer 15 is at 20 %, which gives 2000. Layer 16 falls below 20
    // % and uses the configured 1700.
    for (const auto& [layer, spacing] : cases) {
        SCOPED_TRACE(layer);
        auto buffer = newBuffer();
        // The region list {{0, 0}} sends cartridge 0 to region 0, which is the outer ring.
        processor.writeWipeTowerLayer(*buffer, layer, 0, {{0, 0}});
        const std::vector<Printed> paths = printed(*buffer);
        // The ring itself is traced on every layer, whatever the fill spacing.
        EXPECT_EQ(printedRings(paths, "WIPE_TOWER"), ringsOf(ring));
        EXPECT_EQ(printedLines(paths, "WIPE_TOWER"), expectedLines(ring, layer, spacing));
    }
}

TEST_F(WipeTowerWriter, EmptyTowerDensityEndsTheRampWithoutFillLines) {
    host.profiles[0].wipe_tower_fill_density.value = 0;
    // A line distance of -1 makes the fill stop once the ramp is done.
    settings.wipeTowerLineDistance = -1;  // the conversion's "no fill" for a density of 0
    apply({settings});
    const PolygonSet& ring = scene.wipeTowerLayers[0].outerRing;
    // Layer 16 is the 10 % step of the ramp, giving 400 × 100 / 10 = 4000. Layers 17 to 19 lie
    // past the ramp and print only the ring.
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

TEST_F(WipeTowerWriter, RegionOfTheCartridgeChoosesTheSquare) {
    ConfigSettings second = settings;
    second.extrusionWidth = 500;
    apply({settings, second});
    // Pairs of cartridge and region. Region 0 picks the outer ring and region 1 the inner square,
    // and region 7 matches no square.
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
        // The buffer starts on cartridge 1, and every case expects that cartridge to stay,
        // whichever cartridge chose the square.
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
        // Only cartridge 1's settings carry the 500 width. Cartridge 100 falls back to the first
        // config's 400 for both the width and the spacing.
        fillWithLines(*c.square, lines, c.cartridge == 1 ? 500 : 400, c.cartridge == 1 ? 500 : 400,
                      settings.infillOverlap, 45.0);
        EXPECT_EQ(printedLines(paths, "WIPE_TOWER"), linesOf(lines));
        for (const Printed& p : paths) EXPECT_EQ(p.extruder, 1);
        EXPECT_EQ(buffer->extruder, 1);
    }
}

TEST_F(WipeTowerWriter, NothingWhileDisabledOrWithoutOuterSize) {
    // Either switch alone must stop the tower. The same processor is re-applied for each variant.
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

TEST_F(WipeTowerWriter, RaftFanOfTheAdhesionCartridgeIsWrittenAtOnce) {
    // Both configs get a fan speed of 50, because `second` is copied after this line. Only the
    // first config names cartridge 1 for adhesion.
    settings.raftFanSpeed = 50;
    ConfigSettings second = settings;
    settings.adhesionExtruder = 1;
    apply({settings, second});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("body.tempGcodeI");
    // Emitter state is reset before the file opens, so the output is compared from an empty start.
    processor.emitter.resetState();
    ASSERT_TRUE(processor.emitter.openOutput(path));
    auto buffer = newBuffer();
    processor.writeWipeTowerLayer(*buffer, 0, 0, {{0, 0}, {1, 1}});
    // A second identical call sends the same fan value, and the file shows it only once.
    processor.writeWipeTowerLayer(*buffer, 0, 0, {{0, 0}, {1, 1}});
    ASSERT_TRUE(processor.emitter.closeOutput());
    // Written once: the emitter repeats no unchanged fan value.
    EXPECT_EQ(testsupport::readAll(path), QByteArray("M106 T1 S127\r\n"));
}

// ---------------------------------------------------------------------------------------------
// Support

class SupportWriter : public LayerWriters {
protected:
    void SetUp() override {
        LayerWriters::SetUp();
        settings = baseSettings();
        settings.supportType = 1;
        // Six support layers exist, at indices 0 to 5. The empty-support test writes layer 6 to go
        // past them.
        addSupport(6);
    }
    // Fills the area once per angle with the base line width. The results are combined into one
    // sorted segment list, so two angles give a crossed pattern.
    std::vector<Segment> expected(const PolygonSet& area, int spacing, int overlap,
                                  std::vector<double> angles) const {
        PolygonSet lines;
        for (double angle : angles)
            fillWithLines(area, lines, settings.extrusionWidth, spacing, overlap, angle);
        return linesOf(lines);
    }
    ConfigSettings settings;
};

TEST_F(SupportWriter, PvaSupportMovesItsFirstLayerAndTowerSquareToTheOtherCartridge) {
    settings.wipeTowerEnabled = 1;
    settings.wipeTowerOuterSize = 10000;
    settings.supportExtruder = 1;
    ConfigSettings pva = settings;
    pva.material = "PVA";
    // Only the second cartridge is PVA, and the support is assigned to it.
    apply({settings, pva});
    // The model sits on cartridge 0 and has three layers, enough for layers 0 and 1 below.
    addModel(0, meshLayers(3));
    const WipeTowerRegionList regions = {{0, 0}, {1, 1}};
    const WipeTowerLayer& tower = scene.wipeTowerLayers[0];
    // The expected rings for a square printed twice, each listed once per print in sorted order.
    auto twice = [](const PolygonSet& set) {
        std::vector<std::vector<IntPoint>> rings = ringsOf(set);
        std::vector<std::vector<IntPoint>> doubled = rings;
        doubled.insert(doubled.end(), rings.begin(), rings.end());
        std::sort(doubled.begin(), doubled.end(), lessRing);
        return doubled;
    };

    // Layer 0: support and its tower square (cartridge 0's outer ring, twice) go to cartridge 0.
    auto support = newBuffer(1);
    processor.writeSupportLayer(*support, 0, regions);
    // On layer 0, a PVA support cartridge is swapped for the other cartridge, and the processor
    // keeps a flag recording that.
    EXPECT_TRUE(processor.supportExtruderSwapped);
    EXPECT_EQ(support->extruder, 0);
    std::vector<Printed> paths = printed(*support);
    // Cartridge 0's region is 0, so its tower square is the outer ring, printed twice on the first
    // layer.
    EXPECT_EQ(printedRings(paths, "WIPE_TOWER"), twice(tower.outerRing));
    EXPECT_GT(countStyle(paths, "SUPPORT"), 0);
    for (const Printed& p : paths) EXPECT_EQ(p.extruder, 0) << p.style;

    // The model of layer 0 then primes twice on the support cartridge's (1) inner square, with
    // its own cartridge 0.
    auto mesh = newBuffer(0);
    processor.writeMeshLayer(*mesh, 0, 0, regions);
    paths = printed(*mesh);
    // The model's region 1 square is the inner square, and that tower square is printed twice on
    // layer 0 as well.
    EXPECT_EQ(printedRings(paths, "WIPE_TOWER"), twice(tower.innerSquare));
    for (const Printed& p : paths) EXPECT_EQ(p.extruder, 0) << p.style;

    // From layer 1 on the support prints with cartridge 1 and its own square, once on the
    // change of cartridge.
    auto later = newBuffer(0);
    processor.writeSupportLayer(*later, 1, regions);
    // The swap only covers layer 0. From layer 1 the support returns to its configured PVA
    // cartridge.
    EXPECT_EQ(later->extruder, 1);
    paths = printed(*later);
    // The buffer arrives on cartridge 0, so the change to 1 prints cartridge 1's inner square
    // once.
    EXPECT_EQ(printedRings(paths, "WIPE_TOWER"), ringsOf(tower.innerSquare));
    for (const Printed& p : paths) EXPECT_EQ(p.extruder, 1);
}

TEST_F(SupportWriter, OnlyTheExactMaterialPvaIsSwapped) {
    settings.supportExtruder = 1;
    for (const char* material : {"PVA", "PVA-1", "pva", "PLA"}) {
        SCOPED_TRACE(material);
        ConfigSettings second = settings;
        second.material = material;
        apply({settings, second});
        // The flag persists on the processor between calls, so it is cleared before each material
        // is tried.
        processor.supportExtruderSwapped = false;
        auto buffer = newBuffer(1);
        processor.writeSupportLayer(*buffer, 0, {{0, 0}, {1, 0}});
        // "PVA-1" and "pva" must not match, so the comparison is exact and case-sensitive.
        const bool swapped = std::string(material) == "PVA";
        EXPECT_EQ(processor.supportExtruderSwapped, swapped);
        EXPECT_EQ(buffer->extruder, swapped ? 0 : 1);
    }
}

TEST_F(SupportWriter, PvaOnAOneCartridgeMachineStaysOnItsCartridge) {
    settings.material = "PVA";
    apply({settings});
    auto buffer = newBuffer(0);
    // With a single cartridge there is nothing to swap to, so the flag stays false.
    processor.writeSupportLayer(*buffer, 0, {{0, 0}});
    EXPECT_FALSE(processor.supportExtruderSwapped);
    EXPECT_EQ(buffer->extruder, 0);
    for (const Printed& p : printed(*buffer)) EXPECT_EQ(p.extruder, 0);
}

TEST_F(SupportWriter, GridOfFourWidthsAlternatesOnePassAboveThatCrossesTwo) {
    // supportType 0 selects the grid. It is set before the loop, and each apply inside the loop
    // picks it up.
    settings.supportType = 0;
    const PolygonSet& outline = scene.supportLayers[0].parts[0].outline;
    const PolygonSet& sparse = scene.supportLayers[0].parts[0].sparseArea;
    const int o = settings.infillOverlap;
    for (int layer : {2, 3}) {
        SCOPED_TRACE(layer);
        // At 1600 the grid prints one direction per layer, 90 degrees on even layers and 0 on odd
        // ones. It spans the whole outline, not only the sparse area.
        settings.supportLineDistance = 1600;  // exactly four line widths
        apply({settings});
        auto buffer = newBuffer();
        processor.writeSupportLayer(*buffer, layer, {{0, 0}});
        std::vector<Printed> paths = printed(*buffer);
        EXPECT_EQ(printedLines(paths, "SUPPORT"),
                  expected(outline, 1600, o, {layer % 2 == 0 ? 90.0 : 0.0}));
        // The grid also traces the sparse area.
        EXPECT_EQ(printedRings(paths, "SUPPORT"), ringsOf(sparse));

        // One micrometre more than four widths switches to both directions on every layer, each at
        // twice the distance: 2 × 1601 = 3202.
        settings.supportLineDistance = 1601;
        apply({settings});
        buffer = newBuffer();
        processor.writeSupportLayer(*buffer, layer, {{0, 0}});
        paths = printed(*buffer);
        EXPECT_EQ(printedLines(paths, "SUPPORT"), expected(outline, 3202, o, {0.0, 90.0}));
    }
}

TEST_F(SupportWriter, LinesCrossWithExtraOverlapOnTheFirstLayerOnly) {
    // The fixture's supportType 1 gives lines at the configured 1.2 mm distance.
    apply({settings});
    const PolygonSet& outline = scene.supportLayers[0].parts[0].outline;
    const int o = settings.infillOverlap;
    auto first = newBuffer();
    processor.writeSupportLayer(*first, 0, {{0, 0}});
    // Layer 0 crosses 0 and 90 degrees with the overlap raised by 150, that is 10 + 150 = 160.
    EXPECT_EQ(printedLines(printed(*first), "SUPPORT"), expected(outline, 1200, o + 150, {0, 90}));
    auto second = newBuffer();
    processor.writeSupportLayer(*second, 1, {{0, 0}});
    std::vector<Printed> paths = printed(*second);
    // From layer 1 the lines run one way only, at 0 degrees, with the plain overlap.
    EXPECT_EQ(printedLines(paths, "SUPPORT"), expected(outline, 1200, o, {0}));
    // Lines support traces no area outline and has no interface.
    EXPECT_TRUE(printedRings(paths, "SUPPORT").empty());
    EXPECT_EQ(countStyle(paths, "SUPPORT_SKIN"), 0);
}

TEST_F(SupportWriter, InterfaceFillsWholePartsBelowTheDownSkinCountThenItsAreas) {
    settings.supportInterfaceEnabled = 1;
    // Layers 0 to 2 are within the down-skin count of 3 and fill the whole outline as interface.
    // From layer 3 only the island's interface areas are filled.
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
            // Whole-outline interface lines alternate 90 and 0 degrees with the layer, at a
            // spacing of one line width.
            fillWithLines(part.outline, skin, w, w, o, layer % 2 == 0 ? 90.0 : 0.0);
        } else {
            // The first area keeps its bridge angle of 30. The second, with -1, follows the layer
            // at 45 or 135 degrees.
            fillWithLines(part.skinParts[0], skin, w, w, o, 30.0);
            fillWithLines(part.skinParts[1], skin, w, w, o, layer % 2 == 0 ? 45.0 : 135.0);
        }
        EXPECT_EQ(printedLines(paths, "SUPPORT_SKIN"), linesOf(skin));
        // With the interface on, the pattern fills only the sparse area.
        PolygonSet lines;
        // The support lines still run at 1200 and follow the first-layer rules: a 0 and 90
        // crossing with overlap 160 on layer 0, and 0 degrees after that.
        fillWithLines(part.sparseArea, lines, w, 1200, layer == 0 ? o + 150 : o, 0.0);
        if (layer == 0) fillWithLines(part.sparseArea, lines, w, 1200, o + 150, 90.0);
        EXPECT_EQ(printedLines(paths, "SUPPORT"), linesOf(lines));
        EXPECT_FALSE(buffer->combing) << "the boundary is removed after every part";
    }

    // Pattern 1 turns the interface into concentric rings, one line width apart.
    settings.supportInterfacePattern = 1;
    apply({settings});
    auto buffer = newBuffer();
    processor.writeSupportLayer(*buffer, 4, {{0, 0}});
    PolygonSet rings;
    fillConcentric(part.skinParts[0], rings, w);
    fillConcentric(part.skinParts[1], rings, w);
    EXPECT_EQ(printedRings(printed(*buffer), "SUPPORT_SKIN"), ringsOf(rings));
}

TEST_F(SupportWriter, NothingWithoutSupportOrWithANegativeCartridge) {
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        ConfigSettings s = settings;
        // Variant 0 clears hasSupport, variant 1 keeps support but gives it cartridge -1, and
        // variant 2 keeps both valid.
        scene.supportGrid.hasSupport = variant == 0 ? 0 : 1;
        if (variant == 1) s.supportExtruder = -1;
        apply({s});
        auto buffer = newBuffer();
        // Variant 2: a layer past the support store.
        processor.writeSupportLayer(*buffer, variant == 2 ? 6 : 1, {{0, 0}});
        EXPECT_TRUE(buffer->paths.empty());
    }
}

TEST_F(SupportWriter, ColourByLayerTakesTheBandsCartridge) {
    // Two identical configs make a two-cartridge machine, so the bands can choose between
    // cartridges.
    apply({settings, settings});
    host.colourByLayerOn = true;
    // With these bands, layer 2 prints on cartridge 0 and layer 3 on cartridge 1.
    host.bands = {{-10, 0}, {3, 1}, {10000, 0}};
    for (int layer : {2, 3}) {
        auto buffer = newBuffer();
        processor.writeSupportLayer(*buffer, layer, {{0, 0}, {1, 0}});
        EXPECT_EQ(buffer->extruder, layer < 3 ? 0 : 1);
        // Every run follows the buffer onto the band's cartridge.
        for (const Printed& p : printed(*buffer)) EXPECT_EQ(p.extruder, buffer->extruder);
    }
}

// ---------------------------------------------------------------------------------------------
// Model layers

class MeshWriter : public LayerWriters {
protected:
    void SetUp() override {
        LayerWriters::SetUp();
        settings = baseSettings();
    }
    ConfigSettings settings;
};

TEST_F(MeshWriter, InfillPatternTable) {
    addModel(0, meshLayers(3));
    // Layer 1 of the model, whose odd index gives the 135-degree fill angle used below.
    const PolygonSet& sparse = scene.getVolume(0)->layers[1].parts[0].sparseArea;
    const int w = settings.extrusionWidth;
    const int d = settings.sparseInfillLineDistance;
    const int o = settings.infillOverlap;
    for (int pattern = 0; pattern <= 6; ++pattern) {
        SCOPED_TRACE(pattern);
        settings.infillPattern = pattern;
        // Re-applying rebuilds the processor's settings for each pattern number, while the same
        // model and layer are reused.
        apply({settings});
        auto buffer = newBuffer();
        processor.writeMeshLayer(*buffer, 0, 1, {{0, 0}});
        const std::vector<Printed> paths = printed(*buffer);
        PolygonSet fill;
        // Patterns 0 to 2 call the automatic, grid and line fills with the same width, distance,
        // overlap and angle.
        if (pattern == 0) fillAutomatic(sparse, fill, w, d, o, 135.0);
        if (pattern == 1) fillGrid(sparse, fill, w, d, o, 135.0);
        if (pattern == 2) fillWithLines(sparse, fill, w, d, o, 135.0);
        // Concentric rings lie one infill line distance apart, not one line width.
        if (pattern == 3) fillConcentric(sparse, fill, d);
        // 4 and 5 without lattices (none built for this run) and 6 print no fill.
        EXPECT_EQ(printedLines(paths, "FILL"), linesOf(fill));
        EXPECT_EQ(printedRings(paths, "FILL"), ringsOf(fill));
        if (pattern <= 3) {
            EXPECT_GT(countStyle(paths, "FILL"), 0);
        }
    }
}

TEST_F(MeshWriter, VoxelPatternCutsTheModelsLattice) {
    zelkVolume& model = addModel(0, meshLayers(60));
    settings.infillPattern = 4;
    apply({settings});
    // One lattice per model. Index 0 matches the model added first.
    processor.infillVoxels.resize(1);
    InfillVoxel& lattice = processor.infillVoxels[0];
    lattice.setLatticeType(0);
    lattice.setMesh(&model);
    // The lattice takes its spacing in millimetres, so 2000 becomes 2.0.
    lattice.generate(settings.sparseInfillLineDistance * 0.001, false);
    ASSERT_TRUE(lattice.hasLattice());

    auto buffer = newBuffer();
    // Layer 50 of 60 hand-made layers lies well inside the 20 mm box the lattice was built from.
    processor.writeMeshLayer(*buffer, 0, 50, {{0, 0}});
    // Layer 50 lies at 50 x 0.2 mm + 0.3 mm.
    PolygonSet expected;
    lattice.layerLines(model.layers[50].parts[0].sparseArea, expected, settings.extrusionWidth,
                       settings.infillOverlap, 10.3);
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
        const std::vector<std::string> expected =
            before ? std::vector<std::string>{"FILL", "WALL-INNER", "WALL-OUTER", "SKIN"}
                   : std::vector<std::string>{"WALL-INNER", "WALL-OUTER", "FILL", "SKIN"};
        EXPECT_EQ(styleSequence(paths), expected);
        // insets[1] is the inner wall and insets[0] the outer one, as meshPart lists them.
        EXPECT_EQ(printedRings(paths, "WALL-INNER"), ringsOf(part.insets[1]));
        EXPECT_EQ(printedRings(paths, "WALL-OUTER"), ringsOf(part.insets[0]));
        PolygonSet skin;
        // The skin uses the 0.4 mm width on layer 1 and the odd-layer angle of 135.
        fillWithLines(part.skinParts[0], skin, 400, 400, settings.infillOverlap, 135.0);
        EXPECT_EQ(printedLines(paths, "SKIN"), linesOf(skin));
    }
}

TEST_F(MeshWriter, InnerWallsInnermostFirst) {
    MeshLayer layer;
    layer.parts.push_back(meshPart());
    // A third wall, 1 mm in, is added inside the two from meshPart.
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
    // Exactly one run per wall is expected, so a split or repeated wall fails here.
    ASSERT_EQ(walls.size(), 3u);
    const MeshLayerPart& part = scene.getVolume(0)->layers[0].parts[0];
    for (std::size_t k = 0; k < 3; ++k) {
        std::vector<IntPoint> corners(walls[k].begin(), walls[k].end() - 1);
        std::sort(corners.begin(), corners.end(), lessPoint);
        // Run k must equal insets[2 - k], so the innermost wall prints first and the outer wall
        // last.
        EXPECT_EQ(std::vector<std::vector<IntPoint>>{corners}, ringsOf(part.insets[2 - k])) << k;
    }
}

TEST_F(MeshWriter, SkinOutlineFlagDependsOnTheWallOrder) {
    // The model is on cartridge 1, while the first config is cartridge 0. That lets the two
    // skinOutline values differ.
    addModel(1, meshLayers(2));
    const MeshLayerPart& part = scene.getVolume(0)->layers[1].parts[0];
    // The first cartridge asks for the skin outline, the model's own cartridge does not.
    ConfigSettings first = settings;
    first.skinOutline = 1;
    ConfigSettings own = settings;
    own.skinOutline = 0;
    const std::vector<std::vector<IntPoint>> outlineRing =
        ringsOf(part.skinArea.offset(-200, ClipperLib::jtMiter));
    for (int before = 0; before < 2; ++before) {
        SCOPED_TRACE(before);
        own.infillBeforeWall = before;
        apply({first, own});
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
        const int w = layer == 0 ? 600 : 400;
        PolygonSet skin;
        fillWithLines(part.skinParts[0], skin, w, w, o, layer % 2 == 0 ? 45.0 : 135.0);
        fillWithLines(part.skinParts[1], skin, w, w, o, 60.0);
        EXPECT_EQ(printedLines(printed(*buffer), "SKIN"), linesOf(skin));
    }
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
    // Fields: the enableCombing mode, retractionWithComb, infillBeforeWall, and the two buffer
    // flags expected afterwards.
    for (const Case& c :
         {Case{0, 0, 0, true, false}, Case{1, 0, 0, false, false}, Case{2, 0, 0, true, false},
          Case{1, 1, 0, false, false}, Case{1, 1, 1, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.combing << c.retractionWithComb << c.infillBeforeWall);
        settings.enableCombing = c.combing;
        settings.retractionWithComb = c.retractionWithComb;
        settings.infillBeforeWall = c.infillBeforeWall;
        apply({settings});
        auto buffer = newBuffer();
        // The flag is cleared first so that the writer must set it for the last case.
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
    // Starts at 1 so each wall path can look at the path before it, which is the travel that led
    // there.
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
    // Only cartridge 1 gets these travel values and half flow. Cartridge 0 keeps the base values.
    second.retractionMinimalDistance = 777;
    second.filamentFlow = 50;
    apply({settings, second});
    auto buffer = newBuffer(0);
    processor.writeMeshLayer(*buffer, 0, 0, {{0, 0}, {1, 0}});
    // The model is on cartridge 1, so the writer moves the buffer from 0 to 1.
    EXPECT_EQ(buffer->extruder, 1);
    EXPECT_EQ(buffer->travelStyles[1].speed, 99);
    EXPECT_EQ(buffer->retractionMinimalDistance[1], 777);
    EXPECT_EQ(buffer->travelStyles[0].speed, 150);
    // Flow of the first layer's thickness (0.3 mm) per cartridge.
    const double radius = settings.filamentDiameter / 1000.0 * 0.5;
    const double area = 3.14159265358979323846 * radius * radius;
    // Extrusion per millimetre is the layer thickness over the filament's cross-section, and layer
    // 0 uses the 0.3 mm first-layer thickness.
    EXPECT_NEAR(processor.emitter.extrusionPerMm[0], 0.3 / area, 1e-12);
    // filamentFlow 50 halves cartridge 1's value.
    EXPECT_NEAR(processor.emitter.extrusionPerMm[1], 0.3 / area * 0.5, 1e-12);
    // Layer 2 uses the 0.2 mm thickness. The same buffer is reused, because only the emitter's
    // values are checked.
    processor.writeMeshLayer(*buffer, 0, 2, {{0, 0}, {1, 0}});
    EXPECT_NEAR(processor.emitter.extrusionPerMm[0], 0.2 / area, 1e-12);

    // With colour by layer the band decides; a layer past the model adds nothing.
    host.colourByLayerOn = true;
    // Layer 3 falls in the band starting at 2, which is on cartridge 0, even though the model sits
    // on cartridge 1.
    host.bands = {{-10, 1}, {2, 0}, {10000, 0}};
    buffer = newBuffer(1);
    processor.writeMeshLayer(*buffer, 0, 3, {{0, 0}, {1, 0}});
    EXPECT_EQ(buffer->extruder, 0);
    for (const Printed& p : printed(*buffer)) EXPECT_EQ(p.extruder, 0);
    buffer = newBuffer(1);
    // The model has four layers, at indices 0 to 3, so layer 4 adds no paths and leaves the
    // buffer's cartridge unchanged.
    processor.writeMeshLayer(*buffer, 0, 4, {{0, 0}, {1, 0}});
    EXPECT_TRUE(buffer->paths.empty());
    EXPECT_EQ(buffer->extruder, 1);
}

TEST_F(MeshWriter, ModelOnACartridgeWithoutSettingsPrintsWithTheFirst) {
    // Cartridge 3 has no config when only one is applied. The writer falls back to cartridge 0 and
    // still prints walls.
    addModel(3, meshLayers(2));
    apply({settings});
    auto buffer = newBuffer(0);
    processor.writeMeshLayer(*buffer, 0, 1, {{0, 0}});
    EXPECT_EQ(buffer->extruder, 0);
    EXPECT_GT(countStyle(printed(*buffer), "WALL-OUTER"), 0);
}

TEST_F(MeshWriter, TowerSquareTwiceOnTheFirstLayerThenOnCartridgeChanges) {
    addModel(1, meshLayers(4));
    settings.wipeTowerEnabled = 1;
    settings.wipeTowerOuterSize = 10000;
    apply({settings, settings});
    // The model's cartridge 1 maps to region 1, which is the inner square.
    const WipeTowerRegionList regions = {{0, 0}, {1, 1}};
    const PolygonSet& square = scene.wipeTowerLayers[0].innerSquare;
    auto ringCount = [&](const LayerPathBuffer& buffer) {
        const auto rings = printedRings(printed(buffer), "WIPE_TOWER");
        // Counts only inner-square rings, so other tower rings printed in the buffer do not affect
        // the result.
        return std::count(rings.begin(), rings.end(), ringsOf(square)[0]);
    };
    auto buffer = newBuffer(1);
    processor.writeMeshLayer(*buffer, 0, 0, regions);
    // On layer 0 the square prints twice, even though the buffer is already on the model's
    // cartridge.
    EXPECT_EQ(ringCount(*buffer), 2);
    buffer = newBuffer(0);
    processor.writeMeshLayer(*buffer, 0, 2, regions);
    // On later layers the square prints once when the buffer has to change from cartridge 0 to 1,
    // and not at all when no change is needed.
    EXPECT_EQ(ringCount(*buffer), 1);
    buffer = newBuffer(1);
    processor.writeMeshLayer(*buffer, 0, 2, regions);
    EXPECT_EQ(ringCount(*buffer), 0);
}

TEST_F(MeshWriter, SimpleModeTracesEveryOutlineAndOpenLineEdge) {
    MeshLayer layer;
    MeshLayerPart part;
    part.outline = squareSet(0, 0, 10000, 10000);
    layer.parts.push_back(part);
    // An open three-point polyline. It adds two separate segments, with no closing edge back to
    // the start.
    layer.openLines.push_back(Polygon{{20000, 0}, {25000, 0}, {25000, 5000}});
    addModel(0, {layer});
    settings.simpleMode = 1;
    settings.spiralizeMode = 1;
    ConfigSettings plain = settings;
    plain.spiralizeMode = 0;
    // The styles are built from a config without the spiral flag. Swapping the spiral config in
    // afterwards shows the writer sets spiralize from processor.configs when it writes.
    apply({plain});  // styles built without the spiral flag
    processor.configs[0] = settings;
    auto buffer = newBuffer();
    processor.writeMeshLayer(*buffer, 0, 0, {{0, 0}});
    const std::vector<Printed> paths = printed(*buffer);
    const std::vector<Segment> expected = normalised({{{0, 0}, {10000, 0}},
                                                      {{10000, 0}, {10000, 10000}},
                                                      {{10000, 10000}, {0, 10000}},
                                                      {{0, 10000}, {0, 0}},
                                                      {{20000, 0}, {25000, 0}},
                                                      {{25000, 0}, {25000, 5000}}});
    // Each outline edge and each open-line edge is printed as its own two-point WALL-OUTER run.
    EXPECT_EQ(printedLines(paths, "WALL-OUTER"), expected);
    EXPECT_EQ(styleSequence(paths), std::vector<std::string>{"WALL-OUTER"});
    EXPECT_TRUE(processor.wallOuterStyles[0].spiralize);
}

TEST_F(MeshWriter, SpiralStartsWithAPlainWallOnItsFirstLayer) {
    std::vector<MeshLayer> layers = meshLayers(4);
    // Each layer keeps only the outer wall, to match insetCount 1.
    for (MeshLayer& layer : layers) layer.parts[0].insets.resize(1);
    addModel(0, layers);
    settings.spiralizeMode = 1;
    settings.downSkinCount = 2;
    settings.insetCount = 1;
    apply({settings});
    const std::vector<std::vector<std::string>> expected = {
        {"WALL-OUTER", "FILL", "SKIN"},
        {"WALL-INNER", "WALL-OUTER", "FILL", "SKIN"},
        {"WALL-OUTER", "FILL", "SKIN"}};
    for (int layer = 1; layer <= 3; ++layer) {
        SCOPED_TRACE(layer);
        auto buffer = newBuffer();
        processor.writeMeshLayer(*buffer, 0, layer, {{0, 0}});
        EXPECT_EQ(styleSequence(printed(*buffer)), expected[layer - 1]);
    }
}

TEST_F(MeshWriter, IslandsInTheOrderOfTheirOuterWalls) {
    MeshLayer layer;
    // The islands are listed out of order, at x offsets of 60, 0 and 30 mm.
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
            // The scan starts from points[1], the run's first own point, and then takes the
            // smallest x over all points.
            ClipperLib::cInt minX = p.points[1].X;
            for (const IntPoint& point : p.points) minX = std::min(minX, point.X);
            outerWallX.push_back(minX);
        }
    }
    // Each outer wall's lowest x is its island's offset plus 200, the half-width inset. Their
    // order shows the islands printed from left to right.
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
    // A 1 m bed centred on zero keeps the cube well inside the machine's bounds.
    settings.machineWidth = 1000000;
    settings.machineDepth = 1000000;
    settings.machineCenterIsZero = 1;
    apply({settings});
    // Bounds are refreshed after the volume is added and the settings applied, before slicing.
    scene.updateBounds();
    // The slicer's console output is captured and dropped so it does not mix with the test output.
    testing::internal::CaptureStdout();
    const bool sliced = processor.processSlice(false);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(sliced);
    const zelkVolume& model = *scene.getVolume(0);
    // A 20 mm cube at 0.2 mm per layer, with the first layer also 0.2 mm, gives 100 layers.
    ASSERT_EQ(model.layers.size(), 100u);

    for (int layer : {0, 50, 99}) {
        SCOPED_TRACE(layer);
        auto buffer = newBuffer();
        processor.writeMeshLayer(*buffer, 0, layer, {{0, 0}});
        const std::vector<Printed> paths = printed(*buffer);
        // Layers 0 and 99 lie within the three bottom and top skin layers and come out solid.
        // Layer 50 in the middle gets sparse fill.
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
            // The repeated closing point is dropped before the bounding box is taken. Only the min
            // X and max Y sides are compared.
            PolygonSet ring{Polygon(p.points.begin(), p.points.end() - 1)};
            const IntBoundingBox wall = ring.boundingBox();
            EXPECT_EQ(wall.min.X, outline.min.X + w / 2);
            EXPECT_EQ(wall.max.Y, outline.max.Y - w / 2);
        }
    }
}

}  // namespace
