#include "engine/skin_stage.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/parallel_guard.h"
#include "engine/config_settings.h"
#include "engine/engine_values.h"
#include "engine/volume_container.h"
#include "engine/wall_stage.h"

namespace {

constexpr double kPi = 3.141592653589793;
// Solid regions smaller than this do not cut the sparse area: sparse infill runs under small
// skin islands, which then rest on it.
constexpr double kMinSolidAreaMm2 = 3.0;
// More polygons than this under a skin part: too broken up to bridge in one direction.
constexpr std::size_t kMaxBridgeIslands = 5;

// Touching boxes overlap.
bool boxesOverlap(const IntBoundingBox& a, const IntBoundingBox& b) {
    return a.max.X >= b.min.X && a.min.X <= b.max.X && a.max.Y >= b.min.Y && a.min.Y <= b.max.Y;
}

double areaMm2(const Polygon& polygon) {
    return std::fabs(ClipperLib::Area(polygon)) / 1000.0 / 1000.0;
}

// Removes every polygon (outer contour or hole alike) of less than minAreaMm2; the others keep
// their order. Dropping a small hole fills it.
void dropSmallPolygons(PolygonSet& set, double minAreaMm2) {
    set.erase(std::remove_if(set.begin(), set.end(),
                             [minAreaMm2](const Polygon& p) { return areaMm2(p) < minAreaMm2; }),
              set.end());
}

// A skin polygon narrower than about a line width cannot be printed as skin: the smallest kept
// area is 0.3 of a circle of radius lineWidth (0.30159 mm² for 400 µm).
double minSkinAreaMm2(int lineWidth) {
    return (lineWidth / 1000.0) * 6.283185307179586 * (lineWidth / 1000.0) * 0.3;
}

// The layer `offset` layers from layer n (negative: below), or null when the job has no such
// layer. The look-down and look-up counts come from profile files, which may hold any value,
// so the index is checked on both sides.
template <class Layer>
const Layer* layerAt(const std::vector<Layer>& layers, int n, std::int64_t offset) {
    const std::int64_t index = std::int64_t{n} + offset;
    if (index < 0 || index >= static_cast<std::int64_t>(layers.size())) return nullptr;
    return &layers[static_cast<std::size_t>(index)];
}

// Subtracts from area the given wall of every part of the other layer whose box overlaps box.
// Parts without walls cover nothing.
template <class Part, class Cover>
void subtractCovers(PolygonSet& area, const IntBoundingBox& box, const std::vector<Part>& others,
                    Cover cover) {
    for (const Part& other : others) {
        if (area.empty()) return;
        if (other.insets.empty() || !boxesOverlap(box, other.boundaryBox)) continue;
        area = area.difference(cover(other));
    }
}

template <class Part>
const PolygonSet& innermostWall(const Part& part) {
    return part.insets.back();
}

// The sparse area's cover reaches one wall further out than the skin's.
template <class Part>
const PolygonSet& sparseCover(const Part& part) {
    return part.insets.size() >= 2 ? part.insets[part.insets.size() - 2] : part.insets.front();
}

template <class Layer>
int bridgeAngleOver(const PolygonSet& skinPart, const Layer& previous) {
    const IntBoundingBox box = skinPart.boundingBox();
    PolygonSet islands;
    for (const auto& part : previous.parts) {
        if (!boxesOverlap(part.boundaryBox, box)) continue;
        const PolygonSet under = skinPart.intersection(part.outline);
        islands.insert(islands.end(), under.begin(), under.end());
        // Past the limit the answer is -1 whatever else is found.
        if (islands.size() > kMaxBridgeIslands) return -1;
    }
    if (islands.empty()) return -1;

    // The two largest outer contours; strict comparisons, so zero areas never count and the
    // earlier of two equal areas stays first.
    double area1 = 0.0;
    double area2 = 0.0;
    int idx1 = -1;
    int idx2 = -1;
    for (std::size_t i = 0; i < islands.size(); ++i) {
        if (!ClipperLib::Orientation(islands[i])) continue;
        const double a = std::fabs(ClipperLib::Area(islands[i]));
        if (a > area1) {
            if (area1 > area2) {
                area2 = area1;
                idx2 = idx1;
            }
            area1 = a;
            idx1 = static_cast<int>(i);
        } else if (a > area2) {
            area2 = a;
            idx2 = static_cast<int>(i);
        }
    }
    if (idx1 < 0 || idx2 < 0) return -1;

    const IntPoint c1 = islands[idx1].centroid();
    const IntPoint c2 = islands[idx2].centroid();
    const double dx = static_cast<double>(static_cast<std::int64_t>(c2.X - c1.X));
    const double dy = static_cast<double>(static_cast<std::int64_t>(c2.Y - c1.Y));
    // Measured from +y toward +x: x difference first.
    double angle = std::atan2(dx, dy) / kPi * 180.0;
    if (angle < 0.0) angle += 360.0;
    return static_cast<int>(angle);
}

// The area inside the innermost wall, half a line in: what skin and sparse infill share.
template <class Part>
PolygonSet innerArea(const Part& part, int lineWidth) {
    return innermostWall(part).offset(-(lineWidth / 2), ClipperLib::jtMiter);
}

// Skin members of part n of layers; inner is innerArea of the part.
template <class Layer, class Part>
void skinsOfPart(Part& part, const PolygonSet& inner, const std::vector<Layer>& layers, int n,
                 int lineWidth, int downCount, int upCount, int overlapPercent) {
    const int half = lineWidth / 2;
    PolygonSet top = inner;
    PolygonSet bottom = inner;
    if (part.insets.size() >= 2) {
        // Thin gaps between the first two walls, which neither wall fills.
        const PolygonSet gap =
            part.insets[0]
                .offset(-half - (lineWidth * overlapPercent) / 100, ClipperLib::jtMiter)
                .difference(part.insets[1].offset((6 * lineWidth) / 10, ClipperLib::jtMiter));
        top.insert(top.end(), gap.begin(), gap.end());
        bottom.insert(bottom.end(), gap.begin(), gap.end());
    }
    if (const Layer* below = layerAt(layers, n, -std::int64_t{downCount})) {
        subtractCovers(bottom, part.boundaryBox, below->parts,
                       [](const auto& q) -> const PolygonSet& { return innermostWall(q); });
    }
    if (const Layer* above = layerAt(layers, n, upCount)) {
        subtractCovers(top, part.boundaryBox, above->parts,
                       [](const auto& q) -> const PolygonSet& { return innermostWall(q); });
    }
    if (top.empty() && bottom.empty()) return;
    part.skinArea = top.unionWith(bottom);
    dropSmallPolygons(part.skinArea, minSkinAreaMm2(lineWidth));
    part.skinParts = part.skinArea.splitIntoIslands(false);
    part.bridgeAngles.assign(part.skinParts.size(), -1);
    if (n > 0) {
        for (std::size_t i = 0; i < part.skinParts.size(); ++i) {
            part.bridgeAngles[i] = bridgeAngleOver(part.skinParts[i], layers[n - 1]);
        }
    }
}

// Sparse area of part n of layers; inner is innerArea of the part.
template <class Layer, class Part>
void sparseOfPart(Part& part, const PolygonSet& inner, const std::vector<Layer>& layers, int n,
                  int downCount, int upCount) {
    PolygonSet up = inner;
    PolygonSet down = inner;
    if (const Layer* below = layerAt(layers, n, -std::int64_t{downCount})) {
        subtractCovers(down, part.boundaryBox, below->parts,
                       [](const auto& q) -> const PolygonSet& { return sparseCover(q); });
    }
    if (const Layer* above = layerAt(layers, n, upCount)) {
        subtractCovers(up, part.boundaryBox, above->parts,
                       [](const auto& q) -> const PolygonSet& { return sparseCover(q); });
    }
    PolygonSet solid = up.unionWith(down);
    dropSmallPolygons(solid, kMinSolidAreaMm2);
    part.sparseArea = inner.difference(solid);
}

// Skins and / or sparse areas of every part of layer n. A part without walls has no inner
// area: its members stay empty and, on the other layers, it covers nothing.
template <class Layer>
void fillLayer(std::vector<Layer>& layers, int n, int lineWidth, int downCount, int upCount,
               int overlapPercent, bool skins, bool sparse) {
    if (n < 0 || n >= static_cast<int>(layers.size())) return;
    for (auto& part : layers[n].parts) {
        if (skins) {
            part.skinArea.clear();
            part.skinParts.clear();
            part.bridgeAngles.clear();
        }
        if (sparse) part.sparseArea.clear();
        if (part.insets.empty()) continue;
        const PolygonSet inner = innerArea(part, lineWidth);
        if (skins) {
            skinsOfPart(part, inner, layers, n, lineWidth, downCount, upCount, overlapPercent);
        }
        if (sparse) sparseOfPart(part, inner, layers, n, downCount, upCount);
    }
}

}  // namespace

void generateSkins(int n, zelkVolume& model, int lineWidth, int downCount, int upCount,
                   int overlapPercent) {
    fillLayer(model.layers, n, lineWidth, downCount, upCount, overlapPercent, true, false);
}

void generateSparse(int n, zelkVolume& model, int lineWidth, int downCount, int upCount) {
    fillLayer(model.layers, n, lineWidth, downCount, upCount, 0, false, true);
}

void generateSupportSkins(int n, VolumeContainer& models, int lineWidth, int downCount, int upCount,
                          int overlapPercent) {
    fillLayer(models.supportLayers, n, lineWidth, downCount, upCount, overlapPercent, true, false);
}

void generateSupportSparse(int n, VolumeContainer& models, int lineWidth, int downCount,
                           int upCount) {
    fillLayer(models.supportLayers, n, lineWidth, downCount, upCount, 0, false, true);
}

int bridgeAngle(const PolygonSet& skinPart, const MeshLayer& previous) {
    return bridgeAngleOver(skinPart, previous);
}

int supportBridgeAngle(const PolygonSet& skinPart, const SupportLayer& previous) {
    return bridgeAngleOver(skinPart, previous);
}

bool generateSkinsAndSparse(VolumeContainer& models, const std::vector<ConfigSettings>& configs,
                            bool colourByLayer,
                            const std::vector<std::pair<int, int>>& cartridgeBands, int layerCount,
                            std::atomic<bool>& cancelled,
                            const std::function<void(int)>& progress) {
    if (configs.empty() || layerCount <= 0) return !cancelled.load();
    const int records = static_cast<int>(configs.size());
    const ConfigSettings& first = configs[0];
    const bool spiralize = first.spiralizeMode != 0;
    const std::vector<zelkVolume*> list = models.models();
    std::vector<const ConfigSettings*> own;
    for (zelkVolume* model : list) own.push_back(&configs[modelCartridge(*model, records)]);
    std::vector<const ConfigSettings*> support(static_cast<std::size_t>(layerCount));
    for (int n = 0; n < layerCount; ++n) {
        const int cartridge =
            colourByLayer ? getCartridgeOfLayer(cartridgeBands, n) : first.supportExtruder;
        support[n] = &configs[recordOrFirst(cartridge, records)];
    }

    // Static schedule: each thread takes one contiguous block of layers; the calling thread
    // (number 0) takes the first block and alone reports progress.
    ParallelMemoryGuard memory;
#pragma omp parallel for schedule(static)
    for (int n = 0; n < layerCount; ++n) {
        memory.run([&] {
            if (cancelled.load()) return;
            if (omp_get_thread_num() == 0 && progress) {
                progress(n);
                if (cancelled.load()) return;
            }
            for (std::size_t m = 0; m < list.size(); ++m) {
                zelkVolume& model = *list[m];
                if (static_cast<std::size_t>(n) >= model.layers.size()) continue;
                const ConfigSettings& s = *own[m];
                // A spiral print has solid bottom layers only; above them its single wall spirals
                // up with nothing inside.
                if (spiralize && n >= s.downSkinCount) continue;
                const int lineWidth = n == 0 ? s.layer0extrusionWidth : s.extrusionWidth;
                // Skins and sparse area of each part together: they share the inner area.
                fillLayer(model.layers, n, lineWidth, s.downSkinCount, s.upSkinCount,
                          s.infillOverlap, true, true);
            }
            const ConfigSettings& s = *support[n];
            const int lineWidth = n == 0 ? s.layer0extrusionWidth : s.extrusionWidth;
            fillLayer(models.supportLayers, n, lineWidth, s.supportDownSkinCount,
                      s.supportUpSkinCount, s.supportInfillOverlap, true, true);
        });
    }
    memory.rethrowIfFailed();
    return !cancelled.load();
}
