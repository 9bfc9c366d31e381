#pragma once

// The processor, scene and host behind the layer writer tests, and helpers that read a layer's
// planned paths back as printed runs, lines and rings, independent of print order.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "slicer/headless_host.h"
#include "engine/wipe_tower.h"
#include "slicer/zelk_fff_processor.h"
#include "gcode/layer_path_buffer.h"
#include "profiles/machine_profile.h"
#include "engine/volume_container.h"
#include "tests/model/mesh_builders.h"

namespace layerwriters {

// A counter-clockwise square.
inline Polygon square(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    return Polygon{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}
inline PolygonSet squareSet(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    return PolygonSet{square(x0, y0, x1, y1)};
}
// The square grown (positive) or shrunk (negative) on every side.
inline PolygonSet inset(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                        std::int64_t by) {
    return squareSet(x0 + by, y0 + by, x1 - by, y1 - by);
}

// One printed run of an extrusion style, from where the head was before it.
struct Printed {
    std::string style;
    int extruder = 0;
    std::vector<IntPoint> points;
};

inline std::vector<Printed> printedPaths(const LayerPathBuffer& buffer, IntPoint start) {
    std::vector<Printed> result;
    IntPoint previous = start;
    for (const PlannedPath& path : buffer.paths) {
        if (path.style->lineWidth != 0) {
            Printed printed{path.style->name, path.extruder, {previous}};
            printed.points.insert(printed.points.end(), path.points.begin(), path.points.end());
            result.push_back(std::move(printed));
        }
        if (!path.points.empty()) previous = path.points.back();
    }
    return result;
}

using Segment = std::pair<IntPoint, IntPoint>;

inline bool lessPoint(const IntPoint& a, const IntPoint& b) {
    return a.X != b.X ? a.X < b.X : a.Y < b.Y;
}
inline bool lessRing(const std::vector<IntPoint>& a, const std::vector<IntPoint>& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lessPoint);
}
// Lines as unordered point pairs, sorted, so that the print order and direction do not count.
inline std::vector<Segment> normalised(const std::vector<Segment>& lines) {
    std::vector<Segment> result;
    for (Segment s : lines) {
        if (lessPoint(s.second, s.first)) std::swap(s.first, s.second);
        result.push_back(s);
    }
    std::sort(result.begin(), result.end(), [](const Segment& a, const Segment& b) {
        return lessPoint(a.first, b.first) || (a.first == b.first && lessPoint(a.second, b.second));
    });
    return result;
}
inline std::vector<Segment> linesOf(const PolygonSet& set) {
    std::vector<Segment> lines;
    for (const Polygon& p : set) {
        if (p.size() == 2) lines.emplace_back(p[0], p[1]);
    }
    return normalised(lines);
}
// The two-point runs of one style.
inline std::vector<Segment> printedLines(const std::vector<Printed>& paths,
                                         const std::string& style) {
    std::vector<Segment> lines;
    for (const Printed& p : paths) {
        if (p.style == style && p.points.size() == 2) lines.emplace_back(p.points[0], p.points[1]);
    }
    return normalised(lines);
}
// The closed runs of one style, each as its sorted corner list (a closed run ends on its start).
inline std::vector<std::vector<IntPoint>> printedRings(const std::vector<Printed>& paths,
                                                       const std::string& style) {
    std::vector<std::vector<IntPoint>> rings;
    for (const Printed& p : paths) {
        if (p.style != style || p.points.size() < 4) continue;
        std::vector<IntPoint> corners(p.points.begin(), p.points.end() - 1);
        std::sort(corners.begin(), corners.end(), lessPoint);
        rings.push_back(corners);
    }
    std::sort(rings.begin(), rings.end(), lessRing);
    return rings;
}
inline std::vector<std::vector<IntPoint>> ringsOf(const PolygonSet& set) {
    std::vector<std::vector<IntPoint>> rings;
    for (const Polygon& p : set) {
        if (p.size() < 3) continue;
        std::vector<IntPoint> corners(p.begin(), p.end());
        std::sort(corners.begin(), corners.end(), lessPoint);
        rings.push_back(corners);
    }
    std::sort(rings.begin(), rings.end(), lessRing);
    return rings;
}
// The style names in print order, repeats of one style in a row folded into one.
inline std::vector<std::string> styleSequence(const std::vector<Printed>& paths) {
    std::vector<std::string> names;
    for (const Printed& p : paths) {
        if (names.empty() || names.back() != p.style) names.push_back(p.style);
    }
    return names;
}
inline int countStyle(const std::vector<Printed>& paths, const std::string& style) {
    return static_cast<int>(std::count_if(paths.begin(), paths.end(),
                                          [&](const Printed& p) { return p.style == style; }));
}

// Settings for the writers: 0.4 mm lines, no raft, tower and support off unless a test says so.
inline ConfigSettings baseSettings() {
    ConfigSettings c;
    c.extrusionWidth = 400;
    c.layer0extrusionWidth = 600;
    c.layerThickness = 200;
    c.initialLayerThickness = 300;
    c.infillOverlap = 10;
    c.sparseInfillLineDistance = 2000;
    c.supportLineDistance = 1200;
    c.supportExtruder = 0;
    c.raftBaseThickness = 0;
    c.enableCombing = 1;
    c.insetCount = 2;
    return c;
}

// The tower's three squares around (50 mm, 50 mm), alike on every layer.
inline WipeTowerLayer towerLayer() {
    const IntPoint centre(50000, 50000);
    WipeTowerLayer layer;
    layer.outerRing.push_back(wipeTowerSquare(centre, 5000));
    Polygon hole = wipeTowerSquare(centre, 3800);
    std::reverse(hole.begin(), hole.end());
    layer.outerRing.push_back(hole);
    layer.middleSquare.push_back(wipeTowerSquare(centre, 3800));
    layer.innerSquare.push_back(wipeTowerSquare(centre, 2500));
    return layer;
}

class LayerWriters : public ::testing::Test {
protected:
    void SetUp() override {
        savedMachine = currentMachineProfile;
        processor.mainWindow = &host;
        processor.models = &scene;
        scene.wipeTowerLayers.assign(20, towerLayer());
    }
    void TearDown() override { currentMachineProfile = savedMachine; }

    void apply(const std::vector<ConfigSettings>& settings) {
        currentMachineProfile.extruder_count.value = static_cast<int>(settings.size());
        processor.applyConfigSettings(settings);
    }
    std::unique_ptr<LayerPathBuffer> newBuffer(int extruder = 0) {
        const std::size_t n = processor.configs.size();
        auto buffer = std::make_unique<LayerPathBuffer>(processor.emitter, std::vector<int>(n, 150),
                                                        std::vector<int>(n, 1500), false);
        buffer->extruder = extruder;
        return buffer;
    }
    std::vector<Printed> printed(const LayerPathBuffer& buffer) const {
        return printedPaths(buffer, processor.emitter.currentXY());
    }

    // One model on the given cartridge with hand-made layers.
    zelkVolume& addModel(int cartridge, std::vector<MeshLayer> layers) {
        zelkVolume model;
        meshbuild::makeBox(model, 20000, 20000, 20000);
        scene.appendVolume(model);
        zelkVolume* stored = scene.getVolume(scene.count() - 1);
        stored->relink();
        stored->parts[0].cartridgeIndex = cartridge;
        stored->layers = std::move(layers);
        return *stored;
    }

    // A support island over 0..10 mm with a sparse area one width inside and two interface
    // areas, the first bridging at 30 degrees.
    static SupportLayerPart supportPart() {
        SupportLayerPart part;
        part.outline = squareSet(0, 0, 10000, 10000);
        part.insets.push_back(part.outline);
        part.sparseArea = inset(0, 0, 10000, 10000, 400);
        part.skinParts = {squareSet(1000, 1000, 4000, 4000), squareSet(6000, 6000, 9000, 9000)};
        part.bridgeAngles = {30, -1};
        return part;
    }
    void addSupport(int layers) {
        scene.supportGrid.hasSupport = 1;
        scene.supportLayers.assign(layers, SupportLayer());
        for (SupportLayer& layer : scene.supportLayers) layer.parts.push_back(supportPart());
    }

    // A model island over 0..20 mm (offset by x0): two walls, combing one width inside, a
    // sparse area and one skin part.
    static MeshLayerPart meshPart(std::int64_t x0 = 0) {
        MeshLayerPart part;
        part.outline = squareSet(x0, 0, x0 + 20000, 20000);
        part.insets = {inset(x0, 0, x0 + 20000, 20000, 200), inset(x0, 0, x0 + 20000, 20000, 600)};
        part.combBoundary = inset(x0, 0, x0 + 20000, 20000, 400);
        part.sparseArea = inset(x0, 0, x0 + 20000, 20000, 6000);
        part.skinArea = squareSet(x0 + 1000, 1000, x0 + 5000, 5000);
        part.skinParts = {part.skinArea};
        part.bridgeAngles = {-1};
        return part;
    }
    static std::vector<MeshLayer> meshLayers(int count) {
        MeshLayer layer;
        layer.parts.push_back(meshPart());
        return std::vector<MeshLayer>(count, layer);
    }

    MachineProfile savedMachine;
    HeadlessHost host;
    VolumeContainer scene;
    ZELKfffProcessor processor;
};

}  // namespace layerwriters
