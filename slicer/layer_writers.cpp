// The layer writers: they turn one layer's engine geometry (support islands, one model's
// islands, the wipe-tower squares) into planned paths of the layer's LayerPathBuffer. They pick
// the cartridge, the settings record, the fill routine, the order of the pieces and the path
// style; travel, combing, retraction and the G-code text are the buffer's business.
//
// All geometry is in micrometres. Everything runs on the GUI thread, once per layer, while the
// G-code body is written.

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/infill.h"
#include "engine/polygon_orderer.h"
#include "engine/support_patterns.h"
#include "engine/wall_stage.h"
#include "slicer/zelk_fff_processor.h"
#include "gcode/layer_path_buffer.h"
#include "profiles/profile_converter.h"
#include "engine/volume_container.h"

namespace {

// The first wipe-tower layers are printed solid so the tower stands on a firm base; above
// them the fill thins out by ten percent a layer until it reaches the profile's density.
constexpr int kSolidTowerLayers = 7;
constexpr int kTowerRampEnd = 17;

// Stand-in for the orderer entry of an island without an outline, so that entry k of the
// order still names island k; the orderer never visits an empty polygon.
const Polygon kNoPolygon;

double alternatingAngle(int layerNr, double even, double odd) {
    return layerNr % 2 == 0 ? even : odd;
}

// The first polygon of a set, or the empty stand-in.
const Polygon& firstPolygon(const PolygonSet& set) { return set.empty() ? kNoPolygon : set[0]; }

// The first cartridge's profile as the user set it; without a window (tests, tools) the
// built-in values.
const SliceProfile& firstProfile(const EngineHost* host) {
    if (host && !host->sliceProfiles().empty()) return host->sliceProfiles().front();
    static const SliceProfile defaults = [] {
        SliceProfile profile;
        profile.setDefaults();
        return profile;
    }();
    return defaults;
}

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
    if (first.raftFanSpeed != 0) emitter.emitFan(first.adhesionExtruder, first.raftFanSpeed);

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

    const ConfigSettings& own = configs[recordOrFirst(cartridge, static_cast<int>(configs.size()))];
    const int width = own.extrusionWidth;
    int spacing = width;
    if (layerNr >= kSolidTowerLayers) {
        const SliceProfile& profile = firstProfile(mainWindow);
        const int density = 10 * (kTowerRampEnd - layerNr);  // percent of solid
        if (density >= profile.wipe_tower_fill_density.value) {
            // A density of 0 (reached at the ramp's end when the profile asks for an empty
            // tower) has no line spacing: such a layer gets no fill lines.
            spacing =
                density > 0 ? static_cast<int>(wallLineWidth(profile) * 100 * 1000 / density) : 0;
        } else {
            spacing = first.wipeTowerLineDistance;
        }
    }
    // A spacing of 0 or less (the "no fill" distance of an empty tower) prints only the square.
    if (spacing <= 0) return;
    PolygonSet lines;
    fillWithLines(*tower, lines, width, spacing, own.infillOverlap,
                  alternatingAngle(layerNr, 45.0, 135.0));
    buffer.addPolygonsInOrder(lines, wipeTowerStyle);
}

void ZELKfffProcessor::writeSupportLayer(LayerPathBuffer& buffer, int layerNr,
                                         WipeTowerRegionList regions) {
    if (!models || configs.empty() || !models->supportGrid.hasSupport) return;
    const ConfigSettings& first = configs[0];
    const int records = static_cast<int>(configs.size());
    const bool byLayer = mainWindow && mainWindow->colourByLayer();
    int c = byLayer ? getCartridgeOfLayer(mainWindow->cartridgeBands(), layerNr)
                    : first.supportExtruder;
    if (c < 0) return;
    // A cartridge without settings prints with the first one, as the wall and skin stages
    // already assumed for this support.
    c = recordOrFirst(c, records);

    // PVA does not stick to the bed: the first support layer goes to the other cartridge. A
    // machine without that cartridge keeps the support where it is.
    if (layerNr == 0 && configs[c].material == "PVA") {
        const int other = std::abs(c - 1);
        if (other < records) {
            supportExtruderSwapped = true;
            c = other;
        }
    }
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

    PolygonOrderer order(emitter.currentXY());
    for (const SupportLayerPart& part : parts) order.addPolygon(firstPolygon(part.outline));
    order.computeOrder();

    const int width = own.extrusionWidth;
    for (const std::int32_t k : order.polyOrder) {
        const SupportLayerPart& part = parts[k];
        PolygonSet lines;
        fillSupportPattern(part, own, layerNr, lines);

        buffer.forceRetraction = true;
        if (own.enableCombing != 0) buffer.setCombBoundary(&part.outline);
        if (own.supportType == 0) buffer.addPolygonsInOrder(part.sparseArea, supportStyle);
        buffer.addPolygonsInOrder(lines, supportStyle);

        if (own.supportInterfaceEnabled) {
            const double angle = alternatingAngle(layerNr, 45.0, 135.0);
            const int pattern = own.supportInterfacePattern;
            PolygonSet interface;
            if (layerNr < first.supportDownSkinCount) {
                // The lowest support layers are interface through and through.
                if (pattern == 0) {
                    fillWithLines(part.outline, interface, width, width, own.infillOverlap,
                                  alternatingAngle(layerNr, 90.0, 0.0));
                } else if (pattern == 1) {
                    fillConcentric(part.outline, interface, width);
                }
            } else {
                for (std::size_t i = 0; i < part.skinParts.size(); ++i) {
                    const int bridge = i < part.bridgeAngles.size() ? part.bridgeAngles[i] : -1;
                    if (pattern == 0) {
                        fillWithLines(part.skinParts[i], interface, width, width, own.infillOverlap,
                                      bridge > -1 ? bridge : angle);
                    } else if (pattern == 1) {
                        fillConcentric(part.skinParts[i], interface, width);
                    }
                }
            }
            buffer.addPolygonsInOrder(interface, supportSkinStyle);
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
    const int records = static_cast<int>(configs.size());

    // A cartridge without settings prints with the first one, as the wall and skin stages
    // already assumed for this model.
    const int q =
        mainWindow && mainWindow->colourByLayer()
            ? recordOrFirst(getCartridgeOfLayer(mainWindow->cartridgeBands(), layerNr), records)
            : modelCartridge(*model, records);
    const ConfigSettings& own = configs[q];
    const bool changed = q != buffer.extruder;
    buffer.extruder = q;

    std::vector<int> flows;
    flows.reserve(configs.size());
    for (const ConfigSettings& c : configs) flows.push_back(c.filamentFlow);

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

    emitter.configureFlow(layerNr == 0 ? first.initialLayerThickness : first.layerThickness,
                          first.filamentDiameter, flows, first.wipeTowerFlow);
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
        if (first.spiralizeMode) wallOuterStyles[q].spiralize = true;
        buffer.addPolygonsInOrder(edges, wallOuterStyles[q]);
        return;
    }

    PolygonOrderer order(emitter.startXY());
    for (const MeshLayerPart& part : layer.parts) {
        order.addPolygon(part.insets.empty() ? kNoPolygon : firstPolygon(part.insets[0]));
    }
    order.computeOrder();

    const double defaultAngle = alternatingAngle(layerNr, 45.0, 135.0);
    const int width = layerNr == 0 ? own.layer0extrusionWidth : own.extrusionWidth;
    const bool retractAroundWalls = own.retractionWithComb != 0;

    auto writeInfill = [&](const MeshLayerPart& part) {
        PolygonSet lines;
        const int distance = own.sparseInfillLineDistance;
        if (distance > 0) {
            switch (own.infillPattern) {
                case 0:
                    fillAutomatic(part.sparseArea, lines, width, distance, own.infillOverlap,
                                  defaultAngle);
                    break;
                case 1:
                    fillGrid(part.sparseArea, lines, width, distance, own.infillOverlap,
                             defaultAngle);
                    break;
                case 2:
                    fillWithLines(part.sparseArea, lines, width, distance, own.infillOverlap,
                                  defaultAngle);
                    break;
                case 3:
                    fillConcentric(part.sparseArea, lines, distance);
                    break;
                case 4:
                case 5:
                    // The body builds lattices only for some runs; a model without one gets no
                    // lattice lines.
                    if (modelIndex < static_cast<int>(infillVoxels.size())) {
                        const double heightMm =
                            (static_cast<std::int64_t>(first.layerThickness) * layerNr +
                             first.initialLayerThickness) *
                            0.001;
                        infillVoxels[modelIndex].layerLines(part.sparseArea, lines, width,
                                                            own.infillOverlap, heightMm);
                    }
                    break;
                default:
                    break;
            }
        }
        buffer.addPolygonsInOrder(lines, fillStyles[q]);
    };

    auto writeWalls = [&](const MeshLayerPart& part, bool skinOutline) {
        if (own.insetCount <= 0 || part.insets.empty()) return;
        if (first.spiralizeMode && layerNr >= own.downSkinCount) {
            wallOuterStyles[q].spiralize = true;
            // The first spiral layer keeps a plain wall under the rising one.
            if (layerNr == own.downSkinCount)
                buffer.addPolygonsInOrder(part.insets[0], wallInnerStyles[q]);
        }
        // Inner walls first, innermost first, so the outer wall is laid against them.
        for (std::size_t j = part.insets.size() - 1; j > 0; --j)
            buffer.addPolygonsInOrder(part.insets[j], wallInnerStyles[q]);
        buffer.addPolygonsInOrder(part.insets[0], wallOuterStyles[q]);
        if (skinOutline && !part.skinArea.empty()) {
            const auto inset = static_cast<std::int32_t>(-0.5 * own.extrusionWidth);
            buffer.addPolygonsInOrder(part.skinArea.offset(inset, ClipperLib::jtMiter),
                                      wallOuterStyles[q]);
        }
    };

    for (const std::int32_t k : order.polyOrder) {
        const MeshLayerPart& part = layer.parts[k];
        if (own.enableCombing == 0) {
            buffer.retractWithoutCombing = true;
        } else {
            buffer.setCombBoundary(&part.combBoundary);
            buffer.retractWithoutCombing = false;
        }

        if (own.infillBeforeWall) {
            if (retractAroundWalls) buffer.alwaysRetract = false;
            writeInfill(part);
            if (retractAroundWalls) buffer.alwaysRetract = true;
            writeWalls(part, own.skinOutline != 0);
        } else {
            if (retractAroundWalls) buffer.alwaysRetract = true;
            writeWalls(part, first.skinOutline != 0);
            if (retractAroundWalls) buffer.alwaysRetract = false;
            writeInfill(part);
        }

        PolygonSet skin;
        for (std::size_t i = 0; i < part.skinParts.size(); ++i) {
            const int bridge = i < part.bridgeAngles.size() ? part.bridgeAngles[i] : -1;
            if (own.skinType == 0) {
                fillWithLines(part.skinParts[i], skin, width, width, own.infillOverlap,
                              bridge > -1 ? bridge : defaultAngle);
            } else if (own.skinType == 1) {
                fillConcentric(part.skinParts[i], skin, width);
            }
        }
        if (first.enableCombing == 2) {
            // Combing over the skin would drag the nozzle across the top surface.
            buffer.setCombBoundary(nullptr);
            buffer.retractWithoutCombing = true;
        }
        buffer.addPolygonsInOrder(skin, skinStyles[q]);
        if (!(first.spiralizeMode && layerNr >= own.downSkinCount))
            buffer.moveInsideBoundary(2 * own.extrusionWidth);
    }
    buffer.setCombBoundary(nullptr);
}
