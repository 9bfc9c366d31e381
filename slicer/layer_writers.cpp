// The layer writers: they turn one layer's engine geometry (support islands, one model's
// islands, the wipe-tower squares) into planned paths of the layer's LayerPathBuffer. They pick
// the cartridge, the settings record, the fill routine, the order of the pieces and the path
// style; travel, combing, retraction and the G-code text are the buffer's business.
//
// The fill lines inside each island come prepared (layer_preparation.cpp): by the body's worker
// threads for the layer being written, or here on the spot when a writer is called alone.
//
// All geometry is in micrometres. Everything runs on the GUI thread, once per layer, while the
// G-code body is planned. For a buffer planned ahead of its writing the writers touch only the
// buffer, never the emitter, which may be writing an earlier layer on another thread then.

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/polygon_orderer.h"
#include "engine/volume_container.h"
#include "engine/wall_stage.h"
#include "gcode/layer_path_buffer.h"
#include "slicer/zelk_fff_processor.h"

namespace {

// Stand-in for the orderer entry of an island without an outline, so that entry k of the
// order still names island k; the orderer never visits an empty polygon.
const Polygon kNoPolygon;

// The first polygon of a set, or the empty stand-in.
const Polygon& firstPolygon(const PolygonSet& set) { return set.empty() ? kNoPolygon : set[0]; }

}  // namespace

IntPoint findNearestPoint(const std::vector<IntPoint>& points, const IntPoint& point) {
    // Single precision on purpose: the start of the skirt must resolve near-equal candidates
    // the same way on every machine, and the first of equally near points wins.
    IntPoint best = point;
    float bestDistance = FLT_MAX;
    for (const IntPoint& candidate : points) {
        const float dx = static_cast<float>(candidate.X - point.X);
        const float dy = static_cast<float>(candidate.Y - point.Y);
        const float distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

void ZELKfffProcessor::writeWipeTowerLayer(LayerPathBuffer& buffer, int layerNr, int cartridge,
                                           WipeTowerRegionList regions) {
    if (configs.empty() || !models) return;
    const ConfigSettings& first = configs[0];
    if (!first.wipeTowerEnabled || first.wipeTowerOuterSize <= 0) return;
    if (first.raftFanSpeed != 0) buffer.emitFan(first.adhesionExtruder, first.raftFanSpeed);

    // The cartridge only chooses the square, line width and overlap: the paths belong to the
    // cartridge the caller set on the buffer.
    if (cartridge == GcodeEmitter::kNoTool) cartridge = 0;
    if (cartridge < 0 || static_cast<std::size_t>(cartridge) >= regions.size()) return;
    if (layerNr < 0 || static_cast<std::size_t>(layerNr) >= models->wipeTowerLayers.size()) return;
    const WipeTowerLayer& layer = models->wipeTowerLayers[layerNr];
    const int region = regions[cartridge].second;
    const PolygonSet* tower = region == 0   ? &layer.outerRing
                              : region == 1 ? &layer.innerSquare
                                            : nullptr;
    if (!tower) return;
    std::vector<int>& planned = buffer.plannedTowerRegions;
    if (std::find(planned.begin(), planned.end(), region) != planned.end()) return;
    planned.push_back(region);
    buffer.addPolygonsInOrder(*tower, wipeTowerStyle);

    // The fill of the square with the line width of the cartridge's own settings; none where
    // the tower's fill ramp leaves the square empty.
    const std::size_t record =
        static_cast<std::size_t>(recordOrFirst(cartridge, static_cast<int>(configs.size())));
    const PreparedLayer* prepared = preparedLayerFor(layerNr);
    if (prepared) {
        if (record < prepared->tower.size())
            buffer.addPolygonsInOrder(prepared->tower[record][region], wipeTowerStyle);
        return;
    }
    const std::vector<std::array<PolygonSet, 2>> fills =
        prepareTowerFills(preparationInput(), layerNr);
    if (record < fills.size()) buffer.addPolygonsInOrder(fills[record][region], wipeTowerStyle);
}

void ZELKfffProcessor::writeSupportLayer(LayerPathBuffer& buffer, int layerNr,
                                         WipeTowerRegionList regions) {
    if (!models || configs.empty() || !models->supportGrid.hasSupport) return;
    const ConfigSettings& first = configs[0];
    const bool byLayer = mainWindow && mainWindow->colourByLayer();
    bool swapped = false;
    const int c = supportRecord(
        layerNr, byLayer, byLayer ? mainWindow->cartridgeBands() : std::vector<CartridgeBand>(),
        swapped);
    if (c < 0) return;
    if (swapped) supportExtruderSwapped = true;
    const ConfigSettings& own = configs[c];

    const bool changed = c != buffer.extruder;
    buffer.extruder = c;
    // The first layer primes on the square of every cartridge that prints on it; later layers
    // on the square of the cartridge switched to. The tower prints each square once a layer.
    if (first.wipeTowerEnabled && (layerNr == 0 || changed))
        writeWipeTowerLayer(buffer, layerNr, c, regions);

    if (layerNr < 0 || static_cast<std::size_t>(layerNr) >= models->supportLayers.size()) return;
    // The store stays unchanged until the body is written, so the parts (and the combing
    // boundaries pointing into them) are used in place.
    const std::vector<SupportLayerPart>& parts = models->supportLayers[layerNr].parts;
    const PreparedLayer* preparedLayer = preparedLayerFor(layerNr);
    const std::vector<PreparedSupportPart> computed =
        preparedLayer ? std::vector<PreparedSupportPart>()
                      : prepareSupportParts(preparationInput(), layerNr);
    const std::vector<PreparedSupportPart>& prepared =
        preparedLayer ? preparedLayer->support : computed;

    PolygonOrderer order(buffer.start.position);
    for (const SupportLayerPart& part : parts) order.addPolygon(firstPolygon(part.outline));
    order.computeOrder();

    for (const std::int32_t k : order.polyOrder) {
        const SupportLayerPart& part = parts[k];
        const PreparedSupportPart& fills = prepared[k];

        buffer.forceRetraction = true;
        if (own.enableCombing != 0) buffer.setCombBoundary(&part.outline);
        if (own.supportType == 0) buffer.addPolygonsInOrder(part.sparseArea, supportStyle);
        buffer.addPolygonsInOrder(fills.lines, supportStyle);

        if (own.supportInterfaceEnabled) {
            buffer.addPolygonsInOrder(fills.interface, supportSkinStyle);
            if (!(first.spiralizeMode && layerNr >= own.supportDownSkinCount))
                buffer.moveInsideBoundary(2 * own.extrusionWidth);
        }
        buffer.setCombBoundary(nullptr);
    }
}

void ZELKfffProcessor::writeMeshLayer(LayerPathBuffer& buffer, int modelIndex, int layerNr,
                                      WipeTowerRegionList regions) {
    if (!models || configs.empty()) return;
    zelkVolume* model = models->getVolume(modelIndex);
    if (!model || layerNr < 0 || static_cast<std::size_t>(layerNr) >= model->layers.size()) return;
    const MeshLayer& layer = model->layers[layerNr];
    const ConfigSettings& first = configs[0];

    // A cartridge without settings prints with the first one, as the wall and skin stages
    // already assumed for this model.
    const bool byLayer = mainWindow && mainWindow->colourByLayer();
    const int q = meshRecord(*model, layerNr, byLayer,
                             byLayer ? mainWindow->cartridgeBands() : std::vector<CartridgeBand>());
    const ConfigSettings& own = configs[q];
    const bool changed = q != buffer.extruder;
    buffer.extruder = q;

    if (first.wipeTowerEnabled) {
        if (layerNr == 0) {
            // On the first layer the support took the other cartridge's square when it left
            // its PVA cartridge; the models then prime on the support cartridge's square.
            // Every model of the layer asks for it; the tower prints it once.
            const int tower = supportExtruderSwapped ? first.supportExtruder : q;
            writeWipeTowerLayer(buffer, 0, tower, regions);
        } else if (changed) {
            writeWipeTowerLayer(buffer, layerNr, q, regions);
        }
    }

    // A layer planned ahead gets its flow set when it is written (the emitter may be writing
    // an earlier layer meanwhile).
    if (!buffer.plannedAheadOfWriting()) {
        std::vector<int> flows;
        flows.reserve(configs.size());
        for (const ConfigSettings& c : configs) flows.push_back(c.filamentFlow);
        emitter.configureFlow(layerNr == 0 ? first.initialLayerThickness : first.layerThickness,
                              first.filamentDiameter, flows, first.wipeTowerFlow);
    }
    if (static_cast<std::size_t>(q) < buffer.travelStyles.size()) {
        buffer.travelStyles[q].speed = own.moveSpeed;
        buffer.retractionMinimalDistance[q] = own.retractionMinimalDistance;
    }

    if (first.simpleMode) {
        // Every outline edge (closed) and every open polyline edge as its own two-point path.
        PolygonSet edges;
        auto addEdge = [&edges](const IntPoint& a, const IntPoint& b) {
            Polygon& edge = edges.addPolygon();
            edge.push_back(a);
            edge.push_back(b);
        };
        for (const MeshLayerPart& part : layer.parts) {
            for (const Polygon& polygon : part.outline) {
                for (std::size_t k = 1; k < polygon.size(); ++k)
                    addEdge(polygon[k - 1], polygon[k]);
                if (!polygon.empty()) addEdge(polygon.back(), polygon.front());
            }
        }
        for (const Polygon& line : layer.openLines) {
            for (std::size_t k = 1; k < line.size(); ++k) addEdge(line[k - 1], line[k]);
        }
        // The edges are single lines in no turn around the part: there is nothing to climb
        // along, so they keep to the layer's height even in spiral mode.
        buffer.addPolygonsInOrder(edges, wallOuterStyles[q]);
        return;
    }

    const PreparedLayer* preparedLayer = preparedLayerFor(layerNr);
    const bool usePrepared =
        preparedLayer && static_cast<std::size_t>(modelIndex) < preparedLayer->models.size();
    const std::vector<PreparedMeshPart> computed =
        usePrepared ? std::vector<PreparedMeshPart>()
                    : prepareMeshParts(preparationInput(), modelIndex, layerNr);
    const std::vector<PreparedMeshPart>& prepared =
        usePrepared ? preparedLayer->models[modelIndex] : computed;

    PolygonOrderer order(buffer.start.lastMove);
    for (const MeshLayerPart& part : layer.parts) {
        order.addPolygon(part.insets.empty() ? kNoPolygon : firstPolygon(part.insets[0]));
    }
    order.computeOrder();

    const bool retractAroundWalls = own.retractionWithComb != 0;

    // In spiral mode the outer wall of every layer above the bottom layers climbs over one
    // turn from the layer's height to the next layer's. The model's last layer has no next
    // one: the turn below it already ends at the model's height, so its outer wall is left
    // out (a plain one there would be pressed into the end of that turn).
    const bool spiralLayer = first.spiralizeMode && layerNr >= own.downSkinCount;
    const bool lastLayer = static_cast<std::size_t>(layerNr) + 1 == model->layers.size();
    auto writeWalls = [&](const MeshLayerPart& part, const PreparedMeshPart& fills) {
        if (own.insetCount <= 0 || part.insets.empty()) return;
        if (spiralLayer) {
            wallOuterStyles[q].spiralize = true;
            // The first spiral layer keeps a plain wall under the rising one.
            if (layerNr == own.downSkinCount)
                buffer.addPolygonsInOrder(part.insets[0], wallInnerStyles[q]);
        }
        // Inner walls first, innermost first, so the outer wall is laid against them.
        for (std::size_t j = part.insets.size() - 1; j > 0; --j)
            buffer.addPolygonsInOrder(part.insets[j], wallInnerStyles[q]);
        if (spiralLayer && lastLayer) return;
        buffer.addPolygonsInOrder(part.insets[0], wallOuterStyles[q]);
        // Empty unless the skin outline is on and the part has skin.
        buffer.addPolygonsInOrder(fills.skinOutline, wallOuterStyles[q]);
    };

    for (const std::int32_t k : order.polyOrder) {
        const MeshLayerPart& part = layer.parts[k];
        const PreparedMeshPart& fills = prepared[k];
        if (own.enableCombing == 0) {
            buffer.retractWithoutCombing = true;
        } else {
            buffer.setCombBoundary(&part.combBoundary);
            buffer.retractWithoutCombing = false;
        }

        if (own.infillBeforeWall) {
            if (retractAroundWalls) buffer.alwaysRetract = false;
            buffer.addPolygonsInOrder(fills.infill, fillStyles[q]);
            if (retractAroundWalls) buffer.alwaysRetract = true;
            writeWalls(part, fills);
        } else {
            if (retractAroundWalls) buffer.alwaysRetract = true;
            writeWalls(part, fills);
            if (retractAroundWalls) buffer.alwaysRetract = false;
            buffer.addPolygonsInOrder(fills.infill, fillStyles[q]);
        }

        if (first.enableCombing == 2) {
            // Combing over the skin would drag the nozzle across the top surface.
            buffer.setCombBoundary(nullptr);
            buffer.retractWithoutCombing = true;
        }
        buffer.addPolygonsInOrder(fills.skin, skinStyles[q]);
        if (!(first.spiralizeMode && layerNr >= own.downSkinCount))
            buffer.moveInsideBoundary(2 * own.extrusionWidth);
    }
    buffer.setCombBoundary(nullptr);
}
