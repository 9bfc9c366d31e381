// The G-code body: every model layer with its header, fans, pause, planning comments, moves and
// lap times, the model order, progress and cancel, and the same bytes on every run.

#include <gtest/gtest.h>
#include <omp.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/model_io.h"
#include "model/vbo_volume.h"
#include "tests/slicer/gcode_body_fixture.h"

namespace {

// The value of the first " <letter><number>" word in the text, or -1 when there is none.
double firstWord(const std::string& text, char letter) {
    const std::regex word(std::string(" ") + letter + "(-?[0-9]+\\.?[0-9]*)");
    std::smatch match;
    if (!std::regex_search(text, match, word)) return -1.0;
    return std::stod(match[1].str());
}

// The text from the first "TYPE:<name>" comment to the next type comment.
std::string typeBlock(const std::string& layer, const std::string& name) {
    const size_t start = layer.find(";TYPE:" + name + "\r\n");
    if (start == std::string::npos) return std::string();
    const size_t end = layer.find(";TYPE:", start + 1);
    return layer.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class GcodeBody : public GcodeBodyFixture {
protected:
    // The 20 mm cube in the middle of the one-cartridge printer's bed, 0.2 mm layers, skirt.
    void cubeWithSkirt() {
        loadPrinter("MK310");
        setAdhesion(1);
        common.layer0_thickness.value = 0.2;
        addBox(95, 90, 115, 110, 20);
    }
};

TEST(ContainsIndex, FindsOnlyListedValues) {
    EXPECT_TRUE(containsIndex({3, 5, 9}, 5));
    EXPECT_FALSE(containsIndex({3, 5, 9}, 4));
    EXPECT_FALSE(containsIndex({}, 0));
}

TEST_F(GcodeBody, CubeWithSkirtOnTheOneCartridgePrinter) {
    cubeWithSkirt();
    ASSERT_TRUE(slice()) << printed;
    EXPECT_EQ(processor.maxLayerCount, 100);

    // The count line and the priming extrusion (40 mm/s retraction, the machine's -6 mm), then
    // the first layer.
    const SplitBody split = splitLayers();
    EXPECT_EQ(split.front,
              ";Layer count: 100\r\nG1 F2400 E-6.000000\r\n\r\n\r\n;" + std::string(71, '-'));
    ASSERT_EQ(split.layers.size(), 100u);
    EXPECT_EQ(countOf(body, ";LAYER:"), 100);

    const ConfigSettings& c = configs[0];
    ASSERT_GT(c.downSkinCount, 0);
    ASSERT_GT(c.upSkinCount, 0);
    for (int layer = 0; layer < 100; ++layer) {
        SCOPED_TRACE(layer);
        const std::string& text = split.layers[static_cast<size_t>(layer)];
        // Heights 0.2 mm apart from 0.2 mm; the layer's first move goes there.
        EXPECT_NEAR(firstWord(text, 'Z'), 0.2 * (layer + 1), 1e-9);
        EXPECT_EQ(contains(text, ";TYPE:SKIRT\r\n"), layer == 0);
        const bool solid = layer < c.downSkinCount || layer >= 100 - c.upSkinCount;
        EXPECT_EQ(contains(text, ";TYPE:SKIN\r\n"), solid);
        EXPECT_EQ(contains(text, ";TYPE:FILL\r\n"), !solid);
        EXPECT_TRUE(contains(text, ";TYPE:WALL-OUTER\r\n"));
        EXPECT_TRUE(contains(text, ";TYPE:WALL-INNER\r\n"));
        EXPECT_EQ(countOf(text, ";- print lap time : "), 1);
        EXPECT_EQ(countOf(text, ";- print accumulated time : "), 1);
        // One cartridge: no planning comments and no pause.
        EXPECT_FALSE(contains(text, "time_end"));
        EXPECT_FALSE(contains(text, "Pause"));
    }
    // Every line ends in CR LF.
    EXPECT_EQ(countOf(body, "\n"), countOf(body, "\r\n"));
    EXPECT_EQ(body.find("\r\r"), std::string::npos);

    // Fan: the profile reaches full fan at 0.5 mm, so on layer 2; layer 0 gets the machine's
    // lowest 3 %, layer 1 half the fan, then nothing changes.
    ASSERT_EQ(c.fanFullOnLayerNr, 2);
    EXPECT_EQ(split.layers[0].rfind(";LAYER:0\r\nM106 T0 S7\r\n", 0), 0u);
    EXPECT_EQ(split.layers[1].rfind(";LAYER:1\r\nM106 T0 S127\r\n", 0), 0u);
    EXPECT_EQ(split.layers[2].rfind(";LAYER:2\r\nM106 T0 S255\r\n", 0), 0u);
    EXPECT_EQ(countOf(body, "M106"), 3);
    EXPECT_EQ(countOf(body, "M107"), 0);

    // The accumulated time of the last layer is the print time of the whole body.
    const size_t last = body.rfind(";- print accumulated time : ");
    ASSERT_NE(last, std::string::npos);
    EXPECT_NEAR(std::stod(body.substr(last + 28)), processor.emitter.printSeconds(), 1e-5);

    // The preview got every layer, after being emptied once; the window's job height is the
    // last layer's.
    EXPECT_EQ(host.previewClears, 1);
    EXPECT_EQ(host.previewLayers.size(), 100u);
    EXPECT_DOUBLE_EQ(host.extents.bottomZ, 0.0);
    EXPECT_DOUBLE_EQ(host.extents.topZ, 20.0);
    EXPECT_EQ(processor.modelHeight, 20000);
    // The progress display ran from 0 to the layer count and was closed.
    ASSERT_FALSE(host.openedStages.empty());
    EXPECT_STREQ(host.openedStages.back().label, "Generating GCode..");
    EXPECT_STREQ(host.openedStages.back().title, "Slicing..");
    EXPECT_STREQ(host.openedStages.back().cancelText, "Cancel");
    EXPECT_EQ(host.openedStages.back().maximum, 100);
    EXPECT_FALSE(host.progressOpen);
    // The first cartridge printed first, on layer 0.
    EXPECT_EQ(host.firstUse, (std::vector<int>{0, 0}));
    EXPECT_TRUE(processor.bodyWriterFlag);
    EXPECT_FALSE(processor.raftWarning);
}

// The first layers print slower, from the bottom-layer speed (20 mm/s) toward the full speed
// over four layers: 20, 27, 35, 42 and then 50 mm/s.
TEST_F(GcodeBody, FirstLayersRampUpToTheFullSpeed) {
    loadPrinter("MK310");
    setAdhesion(1);
    for (SliceProfile& p : profiles) {
        p.bottom_layer_speed.value = 20;
        p.inset0_speed.value = 50;
        p.cool_min_layer_time.value = 0;
    }
    addBox(95, 90, 115, 110, 2);
    ASSERT_TRUE(slice()) << printed;
    ASSERT_EQ(configs[0].bottomSpeedupLayers, 4);
    ASSERT_EQ(configs[0].inset0Speed, 50);
    const SplitBody split = splitLayers();
    ASSERT_GE(split.layers.size(), 6u);
    const int expected[] = {20, 27, 35, 42, 50, 50};
    for (int layer = 0; layer < 6; ++layer) {
        SCOPED_TRACE(layer);
        const std::string wall = typeBlock(split.layers[static_cast<size_t>(layer)], "WALL-OUTER");
        ASSERT_FALSE(wall.empty());
        // The first extrusion after the travel to the wall carries the wall's feed rate.
        const size_t move = wall.find("\r\nG1 F");
        ASSERT_NE(move, std::string::npos) << wall.substr(0, 200);
        EXPECT_EQ(firstWord(wall.substr(move + 2), 'F'), expected[layer] * 60.0);
    }
}

// The fan runs at its regular speed on layers printed at full speed and at its maximum on
// layers slowed to half their speed or less; every cartridge gets a command, and only the
// first in replication mode.
TEST_F(GcodeBody, FanFollowsTheLayerSpeed) {
    struct Case {
        const char* printer;
        double minimalLayerTime;  // s
        bool replication;
        const char* fanLines;
    };
    const Case cases[] = {
        {"MK310", 0, false, "M106 T0 S127\r\n"},
        {"MK310", 600, false, "M106 T0 S255\r\n"},
        {"MK320", 0, false, "M106 T0 S127\r\nM106 T1 S127\r\n"},
        {"MK320", 0, true, "M106 T0 S127\r\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.printer) + " " + std::to_string(k.minimalLayerTime) + " " +
                     std::to_string(k.replication));
        scene.clear();
        loadPrinter(k.printer);
        setAdhesion(1);
        common.wipe_tower_enabled = false;
        for (SliceProfile& p : profiles) {
            p.fan_enabled = true;
            p.fan_speed_regular.value = 50;
            p.fan_speed_max.value = 100;
            p.fan_full_height.value = 0;
            p.cool_min_layer_time.value = k.minimalLayerTime;
            p.cool_min_feedrate.value = 1;
        }
        host.replicationOn = k.replication;
        addBox(95, 90, 115, 110, 1);
        ASSERT_TRUE(slice()) << printed;
        ASSERT_EQ(configs[0].fanFullOnLayerNr, 0);
        const SplitBody split = splitLayers();
        ASSERT_FALSE(split.layers.empty());
        EXPECT_TRUE(contains(split.layers[0], k.fanLines)) << split.layers[0].substr(0, 200);
        // The same value on every later layer: nothing more is written.
        EXPECT_EQ(countOf(body, "M106"), countOf(k.fanLines, "M106"));
    }
}

// Printers that control the fan of the adhesion layers, without a raft: no command on layer 0,
// then 25 %, 50 % and full fan.
TEST_F(GcodeBody, AdhesionFanScheduleWithoutRaft) {
    loadPrinter("MK310");
    setAdhesion(1);
    currentMachineProfile.raft_base_fan_control_enabled = true;
    addBox(95, 90, 115, 110, 1.5);
    ASSERT_TRUE(slice()) << printed;
    const SplitBody split = splitLayers();
    ASSERT_GE(split.layers.size(), 5u);
    EXPECT_EQ(split.layers[1].rfind(";LAYER:1\r\nM106 T0 S63\r\n", 0), 0u);
    EXPECT_EQ(split.layers[2].rfind(";LAYER:2\r\nM106 T0 S127\r\n", 0), 0u);
    EXPECT_EQ(split.layers[3].rfind(";LAYER:3\r\nM106 T0 S255\r\n", 0), 0u);
    // Layer 0 has only the 12 % these printers give the very first move of the print.
    EXPECT_EQ(countOf(split.layers[0], "M106"), 1);
    EXPECT_TRUE(contains(split.layers[0], "M106 T0 S31\r\n"));
    EXPECT_EQ(countOf(body, "M106"), 4);
}

// A pause is written right after the layer's header, only with colour by layer, never on
// layer 0.
TEST_F(GcodeBody, PauseOnlyWithColourByLayer) {
    loadPrinter("MK310");
    setAdhesion(1);
    addBox(95, 90, 115, 110, 2);
    host.pauses = {0, 5};
    for (const bool colourByLayer : {false, true}) {
        SCOPED_TRACE(colourByLayer);
        host.colourByLayerOn = colourByLayer;
        ASSERT_TRUE(slice()) << printed;
        EXPECT_EQ(countOf(body, "TX\t\t;Pause"), colourByLayer ? 1 : 0);
        EXPECT_EQ(contains(body, ";LAYER:5\r\n\r\nTX\t\t;Pause\r\n"), colourByLayer);
    }
}

// Cancel is seen after a layer was written and shown: layers 0 to 3 stay in the closed file
// and the run reports false.
TEST_F(GcodeBody, CancelAfterLayerThree) {
    // A cancel that leaves a preparing thread waiting would hang the body for good.
    const testsupport::Watchdog watchdog("the cancelled body");
    loadPrinter("MK310");
    setAdhesion(1);
    addBox(95, 90, 115, 110, 3);
    cancelAfterBodyPolls = 4;
    EXPECT_FALSE(slice());
    EXPECT_TRUE(contains(printed, "canceled!\n"));
    EXPECT_EQ(countOf(body, ";LAYER:"), 4);
    EXPECT_TRUE(contains(body, ";LAYER:3\r\n"));
    EXPECT_FALSE(contains(body, ";LAYER:4\r\n"));
    // Layer 3 was written and handed over, but its lap times were not.
    EXPECT_EQ(countOf(body, "print lap time"), 3);
    EXPECT_EQ(host.previewLayers.size(), 4u);
    EXPECT_FALSE(host.slicing);
    EXPECT_FALSE(host.progressOpen);
    // The emitter let go of the file: whatever it writes now does not reach it.
    processor.emitter.writeComment("after cancel");
    EXPECT_EQ(testsupport::readAll(dir.filePath(QStringLiteral("body.tempGcodeI"))).toStdString(),
              body);
}

// Two cartridges, standby and preheat on, support in PVA on cartridge 1 with the wipe tower:
// on layer 0 the support and every tower square go to cartridge 0; from layer 1 the support
// prints with cartridge 1, and the switches carry the standby and preheat lines.
TEST_F(GcodeBody, PvaSupportOnTwoCartridges) {
    loadPrinter("MK320");
    setAdhesion(1);
    SliceProfile pva;
    ::testing::internal::CaptureStdout();
    const bool loaded = pva.load(
        appGlobals.modelProfileFolder + QStringLiteral("profile_setting_value_PVA.ini"), true);
    ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(loaded);
    profiles[1] = pva;
    profiles[1].platform_adhesion.value = 1;
    // Every stint of a cartridge, however short, lets the other one stand by and preheat.
    for (SliceProfile& p : profiles) p.preheat_threshold_time.value = 0;
    common.support_placement.value = 2;
    common.support_cartridge_index.value = 1;
    common.wipe_tower_enabled = true;
    // A pillar under a wide slab: the slab needs support from the plate up.
    zelkVolume model;
    meshbuild::addBox(model, mm(100), mm(95), 0, mm(110), mm(105), mm(5));
    meshbuild::addBox(model, mm(100), mm(95), mm(5), mm(120), mm(105), mm(6));
    meshbuild::finish(model);
    addModel(model, 0);
    ASSERT_TRUE(slice()) << printed;
    ASSERT_EQ(configs[1].material, "PVA");
    ASSERT_EQ(configs[0].supportExtruder, 1);
    ASSERT_TRUE(configs[0].wipeTowerEnabled);
    EXPECT_TRUE(processor.supportExtruderSwapped);

    const SplitBody split = splitLayers();
    ASSERT_EQ(split.layers.size(), 30u);
    const std::string& first = split.layers[0];
    ASSERT_TRUE(contains(first, ";TYPE:SUPPORT\r\n"));
    ASSERT_TRUE(contains(first, ";TYPE:WIPE_TOWER\r\n"));
    EXPECT_FALSE(contains(first, ";EXTRUDER : 1"));
    EXPECT_FALSE(contains(first, "T1\r\n"));
    EXPECT_EQ(countOf(first, ";TYPE:SUPPORT\r\n;EXTRUDER : 0\r\n"),
              countOf(first, ";TYPE:SUPPORT\r\n"));
    EXPECT_EQ(countOf(first, ";TYPE:WIPE_TOWER\r\n;EXTRUDER : 0\r\n"),
              countOf(first, ";TYPE:WIPE_TOWER\r\n"));
    // From layer 1 the support is cartridge 1's.
    const std::string& second = split.layers[1];
    EXPECT_TRUE(contains(second, ";TYPE:SUPPORT\r\n;EXTRUDER : 1\r\n"));
    EXPECT_TRUE(contains(second, ";TYPE:WALL-OUTER\r\n;EXTRUDER : 0\r\n"));

    // Eight planning comments per layer, after one empty line.
    for (const std::string& text : split.layers) {
        EXPECT_EQ(countOf(text, " time_end (path print end time of T"), 2);
        EXPECT_EQ(countOf(text, " time_threshold (based of T"), 2);
        EXPECT_EQ(countOf(text, " time_standby (based of T"), 2);
        EXPECT_EQ(countOf(text, " time_preheat (preheat code for T"), 2);
    }
    EXPECT_TRUE(contains(first, ";LAYER:0\r\n\r\n;T0 time_end (path print end time of T0): "));
    EXPECT_TRUE(contains(first, ";T0 time_threshold (based of T1)        : 0 \r\n"));
    // The standby lines at the switches, and the preheat of the waiting cartridge.
    EXPECT_TRUE(contains(body, ";Heat up the 1th nozzle - print temperature(first tool change)"));
    EXPECT_TRUE(contains(body, ";Heat up the 0th nozzle - standby temperature"));
    EXPECT_TRUE(contains(body, ";------------------------> preheat code"));
    EXPECT_EQ(host.firstUse, (std::vector<int>{0, 0, 1, 1}));
}

// The extruding moves of one path type in a layer's text: for each, the undirected segment
// from the head's previous XY to the move's XY, with the cartridge that printed it.
struct TypeSegments {
    std::map<std::pair<std::pair<double, double>, std::pair<double, double>>, int> counts;
    std::set<int> cartridges;
};
TypeSegments segmentsOfType(const std::string& layer, const std::string& type) {
    TypeSegments result;
    std::pair<double, double> at{-1.0, -1.0};
    double e = 0.0;
    bool inType = false;
    int cartridge = -1;
    size_t start = 0;
    while (start < layer.size()) {
        size_t end = layer.find("\r\n", start);
        if (end == std::string::npos) end = layer.size();
        const std::string line = layer.substr(start, end - start);
        start = end + 2;
        if (line.rfind(";TYPE:", 0) == 0) inType = line == ";TYPE:" + type;
        if (line.rfind(";EXTRUDER : ", 0) == 0) cartridge = std::stoi(line.substr(12));
        if (line.rfind("G92 E", 0) == 0) e = std::stod(line.substr(5));
        if (line.rfind("G0 ", 0) != 0 && line.rfind("G1 ", 0) != 0) continue;
        std::pair<double, double> to = at;
        if (firstWord(line, 'X') >= 0) to.first = firstWord(line, 'X');
        if (firstWord(line, 'Y') >= 0) to.second = firstWord(line, 'Y');
        const size_t word = line.find(" E");
        if (word != std::string::npos) {
            const double value = std::stod(line.substr(word + 2));
            if (inType && value > e && to != at) {
                ++result.counts[{std::min(at, to), std::max(at, to)}];
                result.cartridges.insert(cartridge);
            }
            e = value;
        }
        at = to;
    }
    return result;
}

// With the wipe tower on, the first layer primes every cartridge once on its own square, however
// many models the layer holds: each tower line is laid once. Here the model prints with
// cartridge 0 and its support with cartridge 1.
TEST_F(GcodeBody, FirstLayerLaysEachTowerLineOnce) {
    for (const int models : {1, 3}) {
        SCOPED_TRACE(models);
        scene.clear();
        loadPrinter("MK320");
        setAdhesion(2);
        common.wipe_tower_enabled = true;
        common.support_placement.value = 2;
        common.support_cartridge_index.value = 1;
        for (int m = 0; m < models; ++m) {
            // A pillar under a wide slab: the slab needs support from the plate.
            const double x = 80.0 + 25.0 * m;
            zelkVolume model;
            meshbuild::addBox(model, mm(x), mm(95), 0, mm(x + 10), mm(105), mm(5));
            meshbuild::addBox(model, mm(x), mm(95), mm(5), mm(x + 20), mm(105), mm(6));
            meshbuild::finish(model);
            addModel(model, 0);
        }
        ASSERT_TRUE(slice()) << printed;
        ASSERT_TRUE(configs[0].wipeTowerEnabled);
        const SplitBody split = splitLayers();
        ASSERT_FALSE(split.layers.empty());
        const TypeSegments tower = segmentsOfType(split.layers[0], "WIPE_TOWER");
        EXPECT_EQ(tower.cartridges, (std::set<int>{0, 1}));
        ASSERT_GT(tower.counts.size(), 40u);
        for (const auto& [segment, count] : tower.counts) {
            EXPECT_EQ(count, 1) << segment.first.first << "," << segment.first.second << " - "
                                << segment.second.first << "," << segment.second.second;
        }
    }
}

// Before the first layer the body marks the cartridges that nothing of the print uses, so that
// no heating line reaches them. The marks agree with what the body then extrudes: the model's
// cartridge, the support's (also the other cartridge that takes over the first layer of PVA
// support), the raft's, and the bands of colour by layer.
TEST_F(GcodeBody, UnusedCartridgesAreThoseNothingPrintsWith) {
    struct Case {
        const char* name;
        int support;  // support cartridge, -1 for no support
        int raft;     // raft cartridge, -1 for a skirt
        bool pva;     // cartridge 0 holds PVA
        std::vector<CartridgeBand> bands;
        bool secondUsed;
    };
    const Case cases[] = {
        {"model only", -1, -1, false, {}, false},
        {"support on 1", 1, -1, false, {}, true},
        {"raft on 1", -1, 1, false, {}, true},
        {"PVA support on 0", 0, -1, true, {}, true},
        {"bands of cartridge 0", -1, -1, false, {{-10, 0}, {10000, 0}}, false},
        {"band of cartridge 1 from layer 3", -1, -1, false, {{-10, 0}, {3, 1}, {10000, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.clear();
        loadPrinter("MK320");
        setAdhesion(c.raft >= 0 ? 3 : 1);
        common.adhesion_cartridge_index.value = std::max(0, c.raft);
        if (c.pva) profiles[0].filament_material = QStringLiteral("PVA");
        common.support_placement.value = c.support >= 0 ? 2 : 0;
        common.support_cartridge_index.value = std::max(0, c.support);
        host.colourByLayerOn = !c.bands.empty();
        if (!c.bands.empty()) host.bands = c.bands;
        // A pillar under a wide slab, on cartridge 0: the slab needs support from the plate.
        zelkVolume model;
        meshbuild::addBox(model, mm(100), mm(95), 0, mm(110), mm(105), mm(5));
        meshbuild::addBox(model, mm(100), mm(95), mm(5), mm(120), mm(105), mm(6));
        meshbuild::finish(model);
        addModel(model, 0);
        ASSERT_TRUE(slice()) << printed;
        const GcodeEmitter& e = processor.emitter;
        EXPECT_FALSE(e.unusedCartridges[0]);
        EXPECT_EQ(e.unusedCartridges[1], !c.secondUsed);
        EXPECT_EQ(getUsedCartridgeFlags(e, 2), (std::vector<bool>{true, c.secondUsed}));
        EXPECT_EQ(contains(body, "M104 T1 "), c.secondUsed);
    }
}

// The wipe tower at a fill density of 0 prints its squares without fill lines from the layer
// where the density ramp reaches 0, instead of dividing by zero.
TEST_F(GcodeBody, WipeTowerWithoutFillDensity) {
    loadPrinter("MK320");
    setAdhesion(1);
    for (SliceProfile& p : profiles) p.wipe_tower_fill_density.value = 0;
    common.wipe_tower_fill_density.value = 0;
    common.wipe_tower_enabled = true;
    addBox(95, 90, 105, 100, 4, 0);
    addBox(110, 90, 120, 100, 4, 1);
    ASSERT_TRUE(slice()) << printed;
    const SplitBody split = splitLayers();
    ASSERT_EQ(split.layers.size(), 20u);
    for (const std::string& text : split.layers) {
        EXPECT_TRUE(contains(text, ";TYPE:WIPE_TOWER\r\n"));
    }
}

// Each cartridge retracts with its own Z hop, also on the wipe tower: a retraction lifts the
// head by the hop of the cartridge that retracts, the next extrusion of that cartridge first
// lowers it back to the layer, and with any hop set the tower's own lift by a layer is not
// used. Read from the body line by line, whichever cartridge prints when.
class WipeTowerHops : public GcodeBody,
                      public ::testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(WipeTowerHops, RetractionsHopByTheirOwnCartridge) {
    const double hop0 = GetParam().first;  // mm
    const double hop1 = GetParam().second;
    loadPrinter("MK320");
    setAdhesion(1);
    common.wipe_tower_enabled = true;
    profiles[0].retraction_hop.value = hop0;
    profiles[1].retraction_hop.value = hop1;
    addBox(95, 90, 105, 100, 3, 0);
    addBox(110, 90, 120, 100, 3, 1);
    ASSERT_TRUE(slice()) << printed;

    const auto micrometres = [](double mm) { return static_cast<int>(std::lround(mm * 1000)); };
    const int hops[2] = {micrometres(hop0), micrometres(hop1)};
    ASSERT_EQ(configs[0].retractionZHop, hops[0]);
    ASSERT_EQ(configs[1].retractionZHop, hops[1]);
    const std::regex retraction("G1 F[0-9]+ E-?[0-9.]+");
    const std::regex zOnly("(G[01])( F[0-9]+)? Z(-?[0-9.]+)");
    const std::regex toolLine("T([01])");
    int tool = 0;
    int layerZ = -1;  // the height of the layer: the last move with X, Y and Z went there
    int headZ = -1;   // where the head is now
    std::string type;
    std::string previous;
    int secondCartridgeTowerHops = 0;
    int lowerings = 0;
    const SplitBody split = splitLayers();
    ASSERT_EQ(split.layers.size(), 15u);
    std::string all;
    for (const std::string& layer : split.layers) all += layer;
    std::size_t start = 0;
    for (std::size_t end = all.find("\r\n"); end != std::string::npos;
         start = end + 2, end = all.find("\r\n", start)) {
        const std::string line = all.substr(start, end - start);
        std::smatch m;
        if (std::regex_match(line, m, toolLine)) {
            tool = std::stoi(m[1].str());
        } else if (line.rfind(";TYPE:", 0) == 0) {
            type = line.substr(6);
        } else if (std::regex_match(line, m, zOnly)) {
            const int z = micrometres(std::stod(m[3].str()));
            if (std::regex_match(previous, retraction)) {
                // Straight after a retraction only the hop of the retracting cartridge.
                EXPECT_EQ(m[1].str(), "G1") << "a lift by a layer after: " << previous;
                EXPECT_EQ(z, layerZ + hops[tool]) << "T" << tool << " " << line;
                secondCartridgeTowerHops += type == "WIPE_TOWER" && tool == 1 ? 1 : 0;
            } else if (m[1].str() == "G1") {
                EXPECT_EQ(z, layerZ) << "T" << tool << " lowers to " << line;
                ++lowerings;
            }
            headZ = z;
        } else if (line.rfind("G0", 0) == 0 || line.rfind("G1", 0) == 0) {
            const double zWord = firstWord(line, 'Z');
            const bool moves = line.find(" X") != std::string::npos;
            if (zWord >= 0.0) headZ = micrometres(zWord);
            if (zWord >= 0.0 && moves) layerZ = headZ;
            if (moves && line.find(" E") != std::string::npos) {
                EXPECT_EQ(headZ, layerZ) << "T" << tool << " extrudes lifted: " << line;
            }
        }
        previous = line;
    }
    // The case under test happened: cartridge 1 retracted on the tower and was lowered again.
    EXPECT_GT(secondCartridgeTowerHops, 0);
    EXPECT_GT(lowerings, 0);
}

INSTANTIATE_TEST_SUITE_P(SecondCartridgeHopsHigher, WipeTowerHops,
                         ::testing::Values(std::make_pair(0.0, 0.6), std::make_pair(0.3, 0.6)));

// One model per cartridge: the model order follows the cartridge in use, and the run starts
// with the cartridge of the first model in that order.
TEST_F(GcodeBody, ModelOrderFollowsTheCartridgeInUse) {
    loadPrinter("MK320");
    setAdhesion(1);
    common.wipe_tower_enabled = false;
    addBox(110, 90, 120, 100, 1, 1);
    addBox(95, 90, 105, 100, 1, 0);
    addBox(95, 105, 105, 115, 1, 1);
    ASSERT_TRUE(slice()) << printed;
    using Order = std::vector<ZELKfffProcessor::ModelOrderEntry>;
    EXPECT_EQ(processor.modelOrder, (Order{{1, 0}, {0, 1}, {1, 2}}));
    EXPECT_EQ(processor.modelOrderA, (Order{{0, 1}, {1, 0}, {1, 2}}));
    EXPECT_EQ(processor.modelOrderB, (Order{{1, 0}, {1, 2}, {0, 1}}));
    // No tool yet and no support: ascending, starting with cartridge 0.
    ASSERT_GE(host.firstUse.size(), 2u);
    EXPECT_EQ(host.firstUse[0], 0);
}

// A lattice is built for every model whose own cartridge fills with a voxel pattern, whatever
// the first cartridge uses, and none survives into a run that asks for none.
TEST_F(GcodeBody, VoxelLatticesOfTheRunOnly) {
    loadPrinter("MK320");
    setAdhesion(1);
    common.wipe_tower_enabled = false;
    profiles[0].infill_pattern.value = 0;
    profiles[1].infill_pattern.value = 5;
    addBox(95, 90, 105, 100, 4, 0);
    addBox(110, 90, 120, 100, 4, 1);
    ASSERT_TRUE(slice()) << printed;
    ASSERT_EQ(processor.infillVoxels.size(), 2u);
    EXPECT_FALSE(processor.infillVoxels[0].hasLattice());
    ASSERT_TRUE(processor.infillVoxels[1].hasLattice());
    EXPECT_EQ(processor.infillVoxels[1].latticeType(), 1);
    // The lattice's lines fill the middle layers of the second box.
    const SplitBody split = splitLayers();
    ASSERT_EQ(split.layers.size(), 20u);
    EXPECT_TRUE(contains(split.layers[10], ";TYPE:FILL\r\n;EXTRUDER : 1\r\n"));

    profiles[1].infill_pattern.value = 2;
    ASSERT_TRUE(slice()) << printed;
    ASSERT_EQ(processor.infillVoxels.size(), 2u);
    EXPECT_FALSE(processor.infillVoxels[0].hasLattice());
    EXPECT_FALSE(processor.infillVoxels[1].hasLattice());
}

// The first line where two bodies differ, or an empty text when they are equal.
std::string firstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    if (at == a.size() && at == b.size()) return std::string();
    const size_t start = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
    const auto lineAt = [start](const std::string& text) {
        return text.substr(start, text.find('\r', start) - start);
    };
    return "line " + std::to_string(std::count(a.begin(), a.begin() + start, '\n') + 1) + ": " +
           lineAt(a) + " / " + lineAt(b);
}

// The same input gives the same body on one and on eight threads and on a later run in the
// same process. A first run on eight threads and a second on one match only when neither the
// thread count nor the earlier run changes a byte. The open shark mesh leaves its first layer
// without an island: its body is refused on every run, before the first layer is written.
TEST_F(GcodeBody, RealModelsGiveTheSameBodyOnEveryRun) {
    SKIP_WITHOUT_SHARED_MODELS();
    const std::pair<const char*, bool> files[] = {{"cube-cut.stl", true},
                                                  {"pinion.stl", true},
                                                  {"multi-volume.amf", true},
                                                  {"shark-holes.stl", false}};
    const int threadsBefore = omp_get_max_threads();
    for (const auto& [file, printable] : files) {
        SCOPED_TRACE(file);
        const QString path = testsupport::sharedModel(QString::fromLatin1(file));
        ModelIO::ModelList loaded;
        {
            ModelIO loader;
            ::testing::internal::CaptureStdout();
            const bool ok = loader.LoadModel(path, loaded);
            ::testing::internal::GetCapturedStdout();
            ASSERT_TRUE(ok);
        }
        std::vector<std::string> bodies;
        for (const int threads : {8, 1}) {
            scene.clear();
            loadPrinter("MK310");
            setAdhesion(1);
            // The files stand centred on the origin; the printer's origin is a bed corner, so
            // every model moves to the bed's middle, keeping the file's arrangement.
            for (const std::unique_ptr<zelkVolume>& model : loaded) {
                addModel(*model);
                VboVolume& placement = scene.getVolume(scene.count() - 1)->placement;
                const QVector3D centre = placement.localCentre;
                placement.frame.setPosition(centre.x() + 105.0, centre.y() + 100.0, centre.z());
            }
            ::testing::internal::CaptureStdout();
            update_VBO_to_Volume_All(scene);
            ::testing::internal::GetCapturedStdout();
            omp_set_num_threads(threads);
            host.messages.clear();
            const bool ok = slice();
            omp_set_num_threads(threadsBefore);
            if (!printable) {
                EXPECT_FALSE(ok);
                EXPECT_TRUE(processor.firstLayerEmpty);
                EXPECT_EQ(host.messages, std::vector<std::string>{"ProcessorMsg_FirstLayerEmpty"});
                EXPECT_EQ(countOf(body, ";LAYER:"), 0);
                continue;
            }
            ASSERT_TRUE(ok) << printed;
            EXPECT_EQ(processor.plannedStartMisses, 0);
            EXPECT_GT(processor.maxLayerCount, 40);
            EXPECT_EQ(countOf(body, ";LAYER:"), processor.maxLayerCount);
            bodies.push_back(body);
        }
        if (printable) {
            EXPECT_EQ(firstDifference(bodies[0], bodies[1]), "");
        }
    }
}

// The lines of what the closing step printed that report the run's totals.
std::string totalsOf(const std::string& printed) {
    std::string totals;
    for (const char* key : {"Print time:", "Filament:", "support Filament:"}) {
        const size_t at = printed.find(key);
        if (at != std::string::npos) totals += printed.substr(at, printed.find('\n', at) - at + 1);
    }
    return totals;
}

// Layers are planned, written and timed on different threads once there are several: two
// cartridges that take turns on every layer, support from the plate, the wipe tower, islands
// that merge, standby and preheat lines, and small top layers where the head lifts aside. The
// body, the totals, the first-use list and the preview are the same on one thread and on
// several, and every layer was planned for the head where the layer before left it.
TEST_F(GcodeBody, TwoCartridgesWithSupportGiveTheSameBodyOnAnyThreadCount) {
    struct Run {
        std::string body;
        std::string totals;
        std::vector<int> firstUse;
        std::vector<size_t> previewPoints;
    };
    std::vector<Run> runs;
    const int threadsBefore = omp_get_max_threads();
    for (const int threads : {1, 2, 3, 8}) {
        SCOPED_TRACE(threads);
        scene.clear();
        loadPrinter("MK320");
        setAdhesion(1);
        for (SliceProfile& p : profiles) {
            p.preheat_threshold_time.value = 0;
            p.cool_head_lift = true;
        }
        common.support_placement.value = 2;
        common.support_cartridge_index.value = 1;
        common.wipe_tower_enabled = true;
        // Two pillars under one slab that reaches out past them: two islands below, one above,
        // support under the slab. Beside it a thin tower on the other cartridge, whose layers
        // are too small for the minimal layer time.
        zelkVolume bridge;
        meshbuild::addBox(bridge, mm(90), mm(95), 0, mm(96), mm(105), mm(4));
        meshbuild::addBox(bridge, mm(104), mm(95), 0, mm(110), mm(105), mm(4));
        meshbuild::addBox(bridge, mm(90), mm(95), mm(4), mm(118), mm(105), mm(5));
        meshbuild::finish(bridge);
        addModel(bridge, 0);
        addBox(122, 96, 125, 99, 8, 1);
        omp_set_num_threads(threads);
        const bool ok = slice();
        omp_set_num_threads(threadsBefore);
        ASSERT_TRUE(ok) << printed;
        EXPECT_EQ(processor.plannedStartMisses, 0);
        Run run{body, totalsOf(printed), host.firstUse, {}};
        for (const std::vector<PreviewPath>& layer : host.previewLayers) {
            size_t points = 0;
            for (const PreviewPath& path : layer) points += path.points.size();
            run.previewPoints.push_back(points);
        }
        runs.push_back(run);
    }

    const std::string& body = runs[0].body;
    EXPECT_TRUE(contains(body, ";TYPE:SUPPORT\r\n;EXTRUDER : 1\r\n"));
    EXPECT_TRUE(contains(body, ";TYPE:WIPE_TOWER\r\n"));
    EXPECT_GT(countOf(body, "T1\r\n"), 5);
    EXPECT_GT(countOf(body, "T0\r\n"), 5);
    EXPECT_TRUE(contains(body, ";Small layer, adding delay of "));
    EXPECT_TRUE(contains(body, ";------------------------> preheat code"));
    EXPECT_FALSE(runs[0].totals.empty());
    for (size_t k = 1; k < runs.size(); ++k) {
        EXPECT_EQ(firstDifference(body, runs[k].body), "");
        EXPECT_EQ(runs[k].totals, runs[0].totals);
        EXPECT_EQ(runs[k].firstUse, runs[0].firstUse);
        EXPECT_EQ(runs[k].previewPoints, runs[0].previewPoints);
    }
}

}  // namespace
