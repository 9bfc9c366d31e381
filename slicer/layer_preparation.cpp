// The head-independent half of the layer writers: the fill lines of every island of a layer,
// computed from the layer's geometry and settings alone, so that the body can prepare later
// layers on other threads while it writes earlier ones. The writers print exactly these sets;
// called outside a body (tests, tools), they prepare the one layer they need themselves.
//
// Everything here only reads the processor, the scene and the lattices, never the host: the
// host's values come in a LayerPreparationInput taken on the writing thread.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/infill.h"
#include "engine/support_patterns.h"
#include "engine/volume_container.h"
#include "engine/wall_stage.h"
#include "profiles/profile_converter.h"
#include "slicer/zelk_fff_processor.h"

namespace {

// The first wipe-tower layers are printed solid so the tower stands on a firm base; above
// them the fill thins out by ten percent a layer until it reaches the profile's density.
constexpr int kSolidTowerLayers = 7;
constexpr int kTowerRampEnd = 17;

double alternatingAngle(int layerNr, double even, double odd) {
    return layerNr % 2 == 0 ? even : odd;
}

// The first cartridge's profile as the user set it; without one the built-in values.
const SliceProfile& profileOrDefaults(const SliceProfile* profile) {
    if (profile) return *profile;
    static const SliceProfile defaults = [] {
        SliceProfile built;
        built.setDefaults();
        return built;
    }();
    return defaults;
}

}  // namespace

LayerPreparationInput ZELKfffProcessor::preparationInput() const {
    LayerPreparationInput input;
    if (!mainWindow) return input;
    input.colourByLayer = mainWindow->colourByLayer();
    input.bands = mainWindow->cartridgeBands();
    if (!mainWindow->sliceProfiles().empty())
        input.firstProfile = &mainWindow->sliceProfiles().front();
    return input;
}

int ZELKfffProcessor::meshRecord(const zelkVolume& model, int layerNr, bool colourByLayer,
                                 const std::vector<CartridgeBand>& bands) const {
    const int records = static_cast<int>(configs.size());
    return colourByLayer ? recordOrFirst(getCartridgeOfLayer(bands, layerNr), records)
                         : modelCartridge(model, records);
}

int ZELKfffProcessor::supportRecord(int layerNr, bool colourByLayer,
                                    const std::vector<CartridgeBand>& bands, bool& swapped) const {
    swapped = false;
    const ConfigSettings& first = configs[0];
    const int records = static_cast<int>(configs.size());
    int c = colourByLayer ? getCartridgeOfLayer(bands, layerNr) : first.supportExtruder;
    if (c < 0) return -1;
    // A cartridge without settings prints with the first one, as the wall and skin stages
    // already assumed for this support.
    c = recordOrFirst(c, records);
    // PVA does not stick to the bed: the first support layer goes to the other cartridge. A
    // machine without that cartridge keeps the support where it is.
    if (layerNr == 0 && configs[c].material == "PVA") {
        const int other = std::abs(c - 1);
        if (other < records) {
            swapped = true;
            c = other;
        }
    }
    return c;
}

void ZELKfffProcessor::prepareLayer(const LayerPreparationInput& input, int layerNr,
                                    PreparedLayer& out) const {
    if (!models || configs.empty()) return;
    out.models.resize(static_cast<std::size_t>(std::max(0, models->count())));
    for (int m = 0; m < models->count(); ++m) out.models[m] = prepareMeshParts(input, m, layerNr);
    out.support = prepareSupportParts(input, layerNr);
    out.tower = prepareTowerFills(input, layerNr);
}

std::vector<PreparedMeshPart> ZELKfffProcessor::prepareMeshParts(const LayerPreparationInput& input,
                                                                 int modelIndex,
                                                                 int layerNr) const {
    std::vector<PreparedMeshPart> prepared;
    if (!models || configs.empty()) return prepared;
    const zelkVolume* model = models->getVolume(modelIndex);
    if (!model || layerNr < 0 || static_cast<std::size_t>(layerNr) >= model->layers.size())
        return prepared;
    const ConfigSettings& first = configs[0];
    // Simple mode prints the outline edges only.
    if (first.simpleMode) return prepared;
    const MeshLayer& layer = model->layers[layerNr];
    const ConfigSettings& own =
        configs[meshRecord(*model, layerNr, input.colourByLayer, input.bands)];
    const double defaultAngle = alternatingAngle(layerNr, 45.0, 135.0);
    const int width = layerNr == 0 ? own.layer0extrusionWidth : own.extrusionWidth;
    const int distance = own.sparseInfillLineDistance;
    // The walls print the skin outline with the setting of the order they follow.
    const bool skinOutline = own.infillBeforeWall ? own.skinOutline != 0 : first.skinOutline != 0;

    // Every part of a layer cuts the lattice at the same height: cut once.
    const bool lattice = distance > 0 && (own.infillPattern == 4 || own.infillPattern == 5) &&
                         modelIndex < static_cast<int>(infillVoxels.size());
    std::vector<IntPoint> cut;
    if (lattice && !layer.parts.empty()) {
        const double heightMm = (static_cast<std::int64_t>(first.layerThickness) * layerNr +
                                 first.initialLayerThickness) *
                                0.001;
        cut = infillVoxels[modelIndex].cutAt(heightMm);
    }

    prepared.resize(layer.parts.size());
    for (std::size_t k = 0; k < layer.parts.size(); ++k) {
        const MeshLayerPart& part = layer.parts[k];
        PreparedMeshPart& out = prepared[k];
        if (distance > 0) {
            switch (own.infillPattern) {
                case 0:
                    fillAutomatic(part.sparseArea, out.infill, width, distance, own.infillOverlap,
                                  defaultAngle);
                    break;
                case 1:
                    fillGrid(part.sparseArea, out.infill, width, distance, own.infillOverlap,
                             defaultAngle);
                    break;
                case 2:
                    fillWithLines(part.sparseArea, out.infill, width, distance, own.infillOverlap,
                                  defaultAngle);
                    break;
                case 3:
                    fillConcentric(part.sparseArea, out.infill, distance);
                    break;
                case 4:
                case 5:
                    // The body builds lattices only for some runs; a model without one gets no
                    // lattice lines.
                    if (lattice) {
                        infillVoxels[modelIndex].clipCut(cut, part.sparseArea, out.infill, width,
                                                         own.infillOverlap);
                    }
                    break;
                default:
                    break;
            }
        }
        for (std::size_t i = 0; i < part.skinParts.size(); ++i) {
            const int bridge = i < part.bridgeAngles.size() ? part.bridgeAngles[i] : -1;
            if (own.skinType == 0) {
                fillWithLines(part.skinParts[i], out.skin, width, width, own.infillOverlap,
                              bridge > -1 ? bridge : defaultAngle);
            } else if (own.skinType == 1) {
                fillConcentric(part.skinParts[i], out.skin, width);
            }
        }
        if (skinOutline && own.insetCount > 0 && !part.insets.empty() && !part.skinArea.empty()) {
            const auto inset = static_cast<std::int32_t>(-0.5 * own.extrusionWidth);
            out.skinOutline = part.skinArea.offset(inset, ClipperLib::jtMiter);
        }
    }
    return prepared;
}

std::vector<PreparedSupportPart> ZELKfffProcessor::prepareSupportParts(
    const LayerPreparationInput& input, int layerNr) const {
    std::vector<PreparedSupportPart> prepared;
    if (!models || configs.empty() || !models->supportGrid.hasSupport) return prepared;
    if (layerNr < 0 || static_cast<std::size_t>(layerNr) >= models->supportLayers.size())
        return prepared;
    bool swapped = false;
    const int c = supportRecord(layerNr, input.colourByLayer, input.bands, swapped);
    if (c < 0) return prepared;
    const ConfigSettings& first = configs[0];
    const ConfigSettings& own = configs[c];
    const int width = own.extrusionWidth;
    const std::vector<SupportLayerPart>& parts = models->supportLayers[layerNr].parts;

    prepared.resize(parts.size());
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const SupportLayerPart& part = parts[k];
        PreparedSupportPart& out = prepared[k];
        fillSupportPattern(part, own, layerNr, out.lines);
        if (!own.supportInterfaceEnabled) continue;
        const double angle = alternatingAngle(layerNr, 45.0, 135.0);
        const int pattern = own.supportInterfacePattern;
        if (layerNr < first.supportDownSkinCount) {
            // The lowest support layers are interface through and through.
            if (pattern == 0) {
                fillWithLines(part.outline, out.interface, width, width, own.infillOverlap,
                              alternatingAngle(layerNr, 90.0, 0.0));
            } else if (pattern == 1) {
                fillConcentric(part.outline, out.interface, width);
            }
        } else {
            for (std::size_t i = 0; i < part.skinParts.size(); ++i) {
                const int bridge = i < part.bridgeAngles.size() ? part.bridgeAngles[i] : -1;
                if (pattern == 0) {
                    fillWithLines(part.skinParts[i], out.interface, width, width, own.infillOverlap,
                                  bridge > -1 ? bridge : angle);
                } else if (pattern == 1) {
                    fillConcentric(part.skinParts[i], out.interface, width);
                }
            }
        }
    }
    return prepared;
}

std::vector<std::array<PolygonSet, 2>> ZELKfffProcessor::prepareTowerFills(
    const LayerPreparationInput& input, int layerNr) const {
    std::vector<std::array<PolygonSet, 2>> prepared;
    if (configs.empty() || !models) return prepared;
    const ConfigSettings& first = configs[0];
    if (!first.wipeTowerEnabled || first.wipeTowerOuterSize <= 0) return prepared;
    if (layerNr < 0 || static_cast<std::size_t>(layerNr) >= models->wipeTowerLayers.size())
        return prepared;
    const WipeTowerLayer& layer = models->wipeTowerLayers[layerNr];

    prepared.resize(configs.size());
    for (std::size_t record = 0; record < configs.size(); ++record) {
        const ConfigSettings& own = configs[record];
        const int width = own.extrusionWidth;
        int spacing = width;
        if (layerNr >= kSolidTowerLayers) {
            const SliceProfile& profile = profileOrDefaults(input.firstProfile);
            const int density = 10 * (kTowerRampEnd - layerNr);  // percent of solid
            if (density >= profile.wipe_tower_fill_density.value) {
                // A density of 0 (reached at the ramp's end when the profile asks for an
                // empty tower) has no line spacing: such a layer gets no fill lines.
                spacing = density > 0
                              ? static_cast<int>(wallLineWidth(profile) * 100 * 1000 / density)
                              : 0;
            } else {
                spacing = first.wipeTowerLineDistance;
            }
        }
        // A spacing of 0 or less (the "no fill" distance of an empty tower) prints only the
        // square.
        if (spacing <= 0) continue;
        const double angle = alternatingAngle(layerNr, 45.0, 135.0);
        fillWithLines(layer.outerRing, prepared[record][0], width, spacing, own.infillOverlap,
                      angle);
        fillWithLines(layer.innerSquare, prepared[record][1], width, spacing, own.infillOverlap,
                      angle);
    }
    return prepared;
}
