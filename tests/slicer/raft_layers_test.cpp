// The start of the G-code body: the raft layers with their comments, temperatures, fans and
// incline, the measured raft base, and the priming line without a raft.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "gcode/gcode_emitter.h"
#include "tests/slicer/gcode_body_fixture.h"

namespace {

// The text from a marker to the next empty line that opens the following block ("\r\n\r\n;").
std::string blockFrom(const std::string& body, const std::string& marker) {
    const size_t start = body.find(marker);
    if (start == std::string::npos) return std::string();
    const size_t end = body.find("\r\n\r\n;", start + marker.size());
    return body.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class RaftLayers : public GcodeBodyFixture {
protected:
    // The one-cartridge printer's PLA (210 °C, at most 230 °C) with a raft of two surface
    // layers under a 20 x 20 x 1 mm box.
    void boxOnRaft(double size = 20, double height = 1) {
        loadPrinter("MK310");
        setAdhesion(3);
        addBox(105 - size / 2, 100 - size / 2, 105 + size / 2, 100 + size / 2, height);
    }
    // The header texts of the raft layers, in the order they appear.
    std::vector<std::string> raftHeaders() const {
        std::vector<std::string> headers;
        for (size_t at = body.find("\r\n;LAYER:-"); at != std::string::npos;
             at = body.find("\r\n;LAYER:-", at + 1)) {
            const size_t lineEnd = body.find("\r\n", at + 2);
            const size_t nextEnd = body.find("\r\n", lineEnd + 2);
            headers.push_back(body.substr(at + 2, nextEnd - at - 2));
        }
        return headers;
    }
    // The smallest x (mm) of the first extrusion path of a preview layer: the raft outline,
    // which every raft layer prints before its lines.
    double outlineLeft(size_t layer) const {
        for (const PreviewPath& path : host.previewLayers.at(layer)) {
            if (path.pathType == kPathTravel) continue;
            double x = std::numeric_limits<double>::max();
            for (const PreviewPoint& point : path.points) x = std::min(x, point.x);
            return x;
        }
        return -1.0;
    }
};

TEST_F(RaftLayers, BlocksInOrderWithRaisedTemperatures) {
    boxOnRaft();
    common.raft_temperature_control = true;
    ASSERT_TRUE(slice()) << printed;
    const ConfigSettings& c = configs[0];
    ASSERT_EQ(c.raftSurfaceLayers, 2);
    ASSERT_EQ(c.print_temperature, 210);

    EXPECT_EQ(raftHeaders(),
              (std::vector<std::string>{";LAYER:-3\r\n;RAFT BASE", ";LAYER:-2\r\n;RAFT INTERFACE",
                                        ";LAYER:-1_1\r\n;RAFT SURFACE_1",
                                        ";LAYER:-1_2\r\n;RAFT SURFACE_2"}));
    // Base 30 °C hotter, held at the profile's 230 °C, and waited for; then the priming line.
    EXPECT_EQ(body.rfind(";Layer count: 5\r\n\r\n;LAYER:-3\r\n;RAFT BASE\r\nM109 T0 S230\r\n"
                         "G1 F2400 E-6.000000\r\n",
                         0),
              0u)
        << body.substr(0, 120);
    EXPECT_TRUE(contains(body, ";RAFT INTERFACE\r\nM104 T0 S223\r\n"));
    EXPECT_TRUE(contains(body, ";RAFT SURFACE_1\r\nM104 T0 S215\r\n"));
    EXPECT_TRUE(contains(body, ";RAFT SURFACE_2\r\nM104 T0 S210\r\n"));
    for (const char* marker :
         {";RAFT BASE", ";RAFT INTERFACE", ";RAFT SURFACE_1", ";RAFT SURFACE_2"}) {
        SCOPED_TRACE(marker);
        EXPECT_TRUE(contains(blockFrom(body, marker), ";TYPE:RAFT\r\n;EXTRUDER : 0\r\n"));
    }
    EXPECT_FALSE(contains(body, ";TYPE:SKIRT"));

    // Raft layers first in the preview, then the model's.
    EXPECT_EQ(host.previewClears, 1);
    EXPECT_EQ(host.previewLayers.size(), 4u + 5u);
    EXPECT_FALSE(processor.raftWarning);

    // Layer 0 over the raft (0.3 + 0.27 + 2 x 0.2 mm) with its 0.25 mm air gap; the later
    // layers 0.2 mm apart from there, without that gap.
    const SplitBody split = splitLayers();
    ASSERT_EQ(split.layers.size(), 5u);
    const double raft = 0.3 + 0.27 + 0.4;
    const auto zOf = [](const std::string& text) {
        const size_t at = text.find(" Z");
        return at == std::string::npos ? -1.0 : std::stod(text.substr(at + 2));
    };
    const double initial = configs[0].initialLayerThickness / 1000.0;
    EXPECT_NEAR(zOf(split.layers[0]), raft + initial + 0.25, 1e-9);
    EXPECT_NEAR(zOf(split.layers[1]), raft + initial + 0.2, 1e-9);
    EXPECT_NEAR(zOf(split.layers[4]), raft + initial + 0.8, 1e-9);
    EXPECT_NEAR(host.extents.topZ, raft + initial + 0.8, 1e-9);
}

TEST_F(RaftLayers, WithoutTemperatureControlOnlyTheSurfaceLines) {
    boxOnRaft();
    common.raft_temperature_control = false;
    ASSERT_TRUE(slice()) << printed;
    EXPECT_EQ(countOf(body, "M109"), 0);
    EXPECT_EQ(countOf(blockFrom(body, ";RAFT BASE"), "M104"), 0);
    EXPECT_EQ(countOf(blockFrom(body, ";RAFT INTERFACE"), "M104"), 0);
    EXPECT_TRUE(contains(body, ";RAFT SURFACE_1\r\nM104 T0 S210\r\n"));
    EXPECT_TRUE(contains(body, ";RAFT SURFACE_2\r\nM104 T0 S210\r\n"));
}

// Without limits in the profile (maximum 0) the raised temperature stands: never "S0".
TEST_F(RaftLayers, NoTemperatureLimitLeavesTheRaise) {
    boxOnRaft();
    common.raft_temperature_control = true;
    for (SliceProfile& p : profiles) p.print_temperature.min = p.print_temperature.max = 0;
    ASSERT_TRUE(slice()) << printed;
    EXPECT_TRUE(contains(body, ";RAFT BASE\r\nM109 T0 S240\r\n"));
    EXPECT_TRUE(contains(body, ";RAFT INTERFACE\r\nM104 T0 S223\r\n"));
    EXPECT_TRUE(contains(body, ";RAFT SURFACE_1\r\nM104 T0 S215\r\n"));
    EXPECT_FALSE(contains(body, " S0\r\n"));
}

// Only the exact words "PLA" and "ETC" get the hotter raft; every raft base waits for its
// nozzle, since the start block leaves the raft cartridge heating without waiting.
TEST_F(RaftLayers, MaterialRaisesAndTheBaseAlwaysWaits) {
    struct Case {
        const char* material;
        int surfaceLayers;
        const char* base;
        const char* interface;
    };
    const Case cases[] = {
        {"PLA", 2, "M109 T0 S230", "M104 T0 S213"}, {"ETC", 2, "M109 T0 S230", "M104 T0 S213"},
        {"ABS", 2, "M109 T0 S220", "M104 T0 S210"}, {"PLA+", 2, "M109 T0 S220", "M104 T0 S210"},
        {"pla", 2, "M109 T0 S220", "M104 T0 S210"}, {"PLA", 1, "M109 T0 S230", "M104 T0 S210"},
        {"PLA", 0, "M109 T0 S230", "M104 T0 S200"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.material) + " " + std::to_string(k.surfaceLayers));
        scene.clear();
        boxOnRaft(20, 0.4);
        common.raft_temperature_control = true;
        common.raft_surface_layers.value = k.surfaceLayers;
        for (SliceProfile& p : profiles) {
            p.filament_material = QString::fromLatin1(k.material);
            p.print_temperature.value = 200;
            p.print_temperature.max = 230;
        }
        ASSERT_TRUE(slice()) << printed;
        EXPECT_TRUE(contains(body, std::string(";RAFT BASE\r\n") + k.base + "\r\n"));
        EXPECT_TRUE(contains(body, std::string(";RAFT INTERFACE\r\n") + k.interface + "\r\n"));
        // Without surface layers the interface is the top of the raft.
        EXPECT_EQ(countOf(body, ";LAYER:-1_"), k.surfaceLayers);
    }
}

// With the incline each raft layer reaches a third of the base line width further out than
// the one below; the top surface covers the whole outline.
TEST_F(RaftLayers, InclineStepsTheOutlineOutward) {
    boxOnRaft();
    common.raft_incline_enabled = true;
    common.raft_base_linewidth.value = 1.0;
    ASSERT_TRUE(slice()) << printed;
    ASSERT_EQ(configs[0].raftBaseLinewidth, 1000);
    ASSERT_EQ(host.previewLayers.size(), 4u + 5u);
    const double top = outlineLeft(3);
    EXPECT_NEAR(outlineLeft(2) - top, 0.333, 0.0015);
    EXPECT_NEAR(outlineLeft(1) - top, 0.666, 0.0015);
    EXPECT_NEAR(outlineLeft(0) - top, 0.999, 0.0015);
    // The outline itself is the raft's, grown by the margin around the box.
    EXPECT_NEAR(top, 95.0 - configs[0].raftMargin / 1000.0, 0.002);
}

// Printers that control the fan of the adhesion layers: 12.5 %, 25 % and 50 % on the raft,
// then the same schedule over the first model layers, up to full fan on layer 2.
TEST_F(RaftLayers, FanScheduleOfTheRaftAndTheFirstLayers) {
    boxOnRaft();
    currentMachineProfile.raft_base_fan_control_enabled = true;
    ASSERT_TRUE(slice()) << printed;
    EXPECT_TRUE(contains(blockFrom(body, ";RAFT BASE"), "M106 T0 S31\r\n"));
    EXPECT_TRUE(contains(blockFrom(body, ";RAFT INTERFACE"), "M106 T0 S63\r\n"));
    EXPECT_TRUE(contains(blockFrom(body, ";RAFT SURFACE_1"), "M106 T0 S127\r\n"));
    // 50 % again on the second surface layer: unchanged, so not written again.
    EXPECT_FALSE(contains(blockFrom(body, ";RAFT SURFACE_2"), "M106"));
    const SplitBody split = splitLayers();
    ASSERT_EQ(split.layers.size(), 5u);
    EXPECT_EQ(split.layers[0].rfind(";LAYER:0\r\nM106 T0 S31\r\n", 0), 0u);
    EXPECT_EQ(split.layers[1].rfind(";LAYER:1\r\nM106 T0 S63\r\n", 0), 0u);
    EXPECT_EQ(split.layers[2].rfind(";LAYER:2\r\nM106 T0 S255\r\n", 0), 0u);
    EXPECT_FALSE(contains(split.layers[3], "M106"));
}

// Printers that measure the raft base warn about a base shorter than 780 mm of lines.
TEST_F(RaftLayers, MeasuredBaseLength) {
    for (const double size : {10.0, 40.0}) {
        SCOPED_TRACE(size);
        scene.clear();
        boxOnRaft(size, 0.4);
        currentMachineProfile.raft_base_pathLengthLimit_enabled = true;
        ASSERT_TRUE(slice()) << printed;
        const size_t at = printed.find("raftPathLength = ");
        ASSERT_NE(at, std::string::npos) << printed;
        const double length = std::stod(printed.substr(at + 17));
        EXPECT_EQ(processor.raftWarning, length < 780.0);
        EXPECT_EQ(processor.raftWarning, size == 10.0) << length;
        EXPECT_TRUE(contains(printed, processor.raftWarning
                                          ? "raftPathLength limit (<780)\n"
                                          : "raftPathLength not limit (>=780)\n"));
        // The measured base writes its type comment without the cartridge comment.
        EXPECT_TRUE(contains(blockFrom(body, ";RAFT BASE"), ";TYPE:RAFT\r\nG"));
    }
}

// On the two-cartridge printer the adhesion cartridge prints the raft and keeps printing after
// it; the other cartridge's model follows.
TEST_F(RaftLayers, RaftOfTheSecondCartridge) {
    loadPrinter("MK320");
    setAdhesion(3);
    common.adhesion_cartridge_index.value = 1;
    common.raft_temperature_control = true;
    common.wipe_tower_enabled = false;
    addBox(95, 90, 115, 110, 0.6, 0);
    ASSERT_TRUE(slice()) << printed;
    EXPECT_TRUE(contains(body, ";RAFT BASE\r\nM109 T1 S230\r\n"));
    EXPECT_TRUE(contains(blockFrom(body, ";RAFT SURFACE_2"), ";TYPE:RAFT\r\n;EXTRUDER : 1\r\n"));
    EXPECT_TRUE(contains(body, ";TYPE:WALL-OUTER\r\n;EXTRUDER : 0\r\n"));
}

}  // namespace
