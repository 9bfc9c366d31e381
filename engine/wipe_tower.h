#pragma once

// The wipe tower: a square column beside the models on which a cartridge wipes and primes
// after every change of cartridge. The engine builds its squares for every layer once the
// models are sliced; the layer writers print them and the skirt, raft and bed check take its
// footprint into account. All geometry is in micrometres.

#include <cstdint>
#include <vector>

#include "base/polygon.h"

class ConfigSettings;
class VolumeContainer;
struct SceneBox;

// The tower on one layer: three concentric squares around the tower centre.
struct WipeTowerLayer {
    PolygonSet outerRing;     // the outer square minus the middle square: a square frame
    PolygonSet middleSquare;  // half side wipeTowerOuterSize / 2 - wipeTowerLineWidth
    PolygonSet innerSquare;   // half side wipeTowerInnerSize / 2
};

// The square of the given half side around a centre, as the points (+h, -h), (+h, +h),
// (-h, +h), (-h, -h) from the centre, in that order.
Polygon wipeTowerSquare(const IntPoint& centre, std::int64_t halfSide);

// The tower centre for a position code (0-2 along the far y side from left to right, 3 and 4
// beside the middle of the left and right sides, 5-7 along the near y side; any other code
// gives (0, 0)): 5 mm plus half the base beyond the box of the models.
IntPoint wipeTowerCentre(int position, int baseSize, const SceneBox& box);

// The box of the models as they lie now, from their stored corners. Called after positioning,
// it is the box in the engine's frame, so a tower placed from it moves with auto-centring.
SceneBox positionedSceneBox(const VolumeContainer& models);

// Rebuilds the tower stores of the scene for layers 0 .. layerCount - 1 from the first
// cartridge's settings: one WipeTowerLayer per layer, the footprint (layer 0's outer square)
// and the four corners of layer 0's middle square. With the tower disabled every store is
// emptied. The outer square is the base for layers 0-4, tapers by one extrusionWidth per layer
// on layers 5-9 from ten line widths outside the outer size, and has the outer size from layer
// 10 on; no layer's outer square is larger than the one below it, so where the taper or the
// outer size would step beyond the base the square keeps the size of the layer below.
void generateWipeTower(VolumeContainer& models, const ConfigSettings& settings, int layerCount,
                       const SceneBox& box);
