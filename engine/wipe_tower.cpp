#include "engine/wipe_tower.h"

#include <algorithm>
#include <cmath>

#include "engine/config_settings.h"
#include "engine/engine_values.h"
#include "engine/volume_container.h"

namespace {

// Layers 0-4 print the wide base, layers 5-9 taper from it to the outer size.
constexpr int kTaperStartLayer = 5;
constexpr int kTaperEndLayer = 10;
// Gap between the models' box and the tower's base, µm.
constexpr double kTowerGap = 5000.0;
// Where each position code puts the tower in x and y: -1 before the models' box, 0 in the
// middle of it, +1 beyond it. 0-2 lie along the far y side, 3 and 4 left and right, 5-7 along
// the near y side.
constexpr int kPositionCount = 8;
constexpr int kSides[kPositionCount][2] = {{-1, 1}, {0, 1},   {1, 1},  {-1, 0},
                                           {1, 0},  {-1, -1}, {0, -1}, {1, -1}};

PolygonSet singleSquare(const IntPoint& centre, std::int64_t halfSide) {
    PolygonSet set;
    set.push_back(wipeTowerSquare(centre, halfSide));
    return set;
}

}  // namespace

Polygon wipeTowerSquare(const IntPoint& centre, std::int64_t halfSide) {
    Polygon square;
    square.reserve(4);
    square.emplace_back(centre.X + halfSide, centre.Y - halfSide);
    square.emplace_back(centre.X + halfSide, centre.Y + halfSide);
    square.emplace_back(centre.X - halfSide, centre.Y + halfSide);
    square.emplace_back(centre.X - halfSide, centre.Y - halfSide);
    return square;
}

IntPoint wipeTowerCentre(int position, int baseSize, const SceneBox& box) {
    if (position < 0 || position >= kPositionCount) return IntPoint(0, 0);
    // In floating point and truncated at the end: half a base or half the box may be odd.
    const double m = kTowerGap + baseSize * 0.5;
    const auto along = [m](int side, double low, double high, double size) {
        if (side < 0) return low - m;
        if (side > 0) return high + m;
        return low + size * 0.5;
    };
    const double x = along(kSides[position][0], box.minCorner.x, box.maxCorner.x, box.size.x);
    const double y = along(kSides[position][1], box.minCorner.y, box.maxCorner.y, box.size.y);
    return IntPoint(static_cast<ClipperLib::cInt>(std::trunc(x)),
                    static_cast<ClipperLib::cInt>(std::trunc(y)));
}

SceneBox positionedSceneBox(const VolumeContainer& models) {
    SceneBox box;
    bool first = true;
    for (const zelkVolume* stored : models.models()) {
        const zelkVolume& model = *stored;
        if (first) {
            box.minCorner = model.cornerMin;
            box.maxCorner = model.cornerMax;
            first = false;
            continue;
        }
        box.minCorner.x = std::min(box.minCorner.x, model.cornerMin.x);
        box.minCorner.y = std::min(box.minCorner.y, model.cornerMin.y);
        box.minCorner.z = std::min(box.minCorner.z, model.cornerMin.z);
        box.maxCorner.x = std::max(box.maxCorner.x, model.cornerMax.x);
        box.maxCorner.y = std::max(box.maxCorner.y, model.cornerMax.y);
        box.maxCorner.z = std::max(box.maxCorner.z, model.cornerMax.z);
    }
    box.size.x = box.maxCorner.x - box.minCorner.x;
    box.size.y = box.maxCorner.y - box.minCorner.y;
    box.size.z = box.maxCorner.z - box.minCorner.z;
    return box;
}

void generateWipeTower(VolumeContainer& models, const ConfigSettings& settings, int layerCount,
                       const SceneBox& box) {
    models.wipeTowerLayers.clear();
    models.wipeTowerFootprint.clear();
    models.wipeTowerCorners.clear();
    if (settings.wipeTowerEnabled == 0) return;

    // Half sides, truncated like every other conversion of the engine.
    const std::int64_t halfBase = static_cast<std::int64_t>(settings.wipeTowerBaseSize * 0.5);
    const std::int64_t halfOuter = static_cast<std::int64_t>(settings.wipeTowerOuterSize * 0.5);
    const std::int64_t halfInner = static_cast<std::int64_t>(settings.wipeTowerInnerSize * 0.5);
    const std::int64_t halfMiddle = halfOuter - settings.wipeTowerLineWidth;
    const IntPoint centre =
        wipeTowerCentre(settings.wipeTowerPosition, settings.wipeTowerBaseSize, box);

    models.wipeTowerLayers.reserve(static_cast<std::size_t>(std::max(layerCount, 0)));
    // The half side of the layer below: no layer reaches beyond it, or it would print in the
    // air. The taper starts ten line widths outside the outer size whatever the base is, so
    // with a base not that much wider (or narrower than the outer size) it would step outwards.
    std::int64_t halfBelow = halfBase;
    for (int layer = 0; layer < layerCount; ++layer) {
        std::int64_t halfOuterSquare = halfOuter;
        if (layer < kTaperStartLayer) {
            halfOuterSquare = halfBase;
        } else if (layer < kTaperEndLayer) {
            halfOuterSquare =
                halfOuter + std::int64_t{kTaperEndLayer - layer} * settings.extrusionWidth;
        }
        halfOuterSquare = std::min(halfOuterSquare, halfBelow);
        halfBelow = halfOuterSquare;
        const PolygonSet outer = singleSquare(centre, halfOuterSquare);
        WipeTowerLayer tower;
        tower.middleSquare = singleSquare(centre, halfMiddle);
        tower.innerSquare = singleSquare(centre, halfInner);
        tower.outerRing = outer.difference(tower.middleSquare);
        if (layer == 0) {
            models.wipeTowerFootprint = outer;
            const Polygon& middle = tower.middleSquare.front();
            models.wipeTowerCorners.assign(middle.begin(), middle.end());
        }
        models.wipeTowerLayers.push_back(std::move(tower));
    }
}
