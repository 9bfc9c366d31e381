#pragma once

// The per-layer records of a sliced model. The slicing stage creates one MeshLayer per plane
// and one MeshLayerPart per island; the wall, skin and infill stages then fill the parts in
// place. All geometry is in micrometres.

#include <cstdint>
#include <limits>
#include <vector>

#include "base/polygon.h"

namespace meshlayer_detail {
// A part's box before its outline is known: every coordinate at the smallest 64-bit value.
// The slicing stage overwrites it with the outline's box straight away.
inline IntBoundingBox unsetBox() {
    constexpr ClipperLib::cInt kLowest = std::numeric_limits<ClipperLib::cInt>::min();
    IntBoundingBox box;
    box.min = IntPoint(kLowest, kLowest);
    box.max = IntPoint(kLowest, kLowest);
    return box;
}
}  // namespace meshlayer_detail

// One island of a layer: an outer contour with its holes and everything printed inside it.
struct MeshLayerPart {
    IntBoundingBox boundaryBox = meshlayer_detail::unsetBox();
    PolygonSet outline;                 // outer contour first, then its holes
    PolygonSet combBoundary;            // travel combing stays inside this (wall stage)
    std::vector<PolygonSet> insets;     // one per wall, outermost first
    PolygonSet skinArea;                // solid top and bottom area
    std::vector<PolygonSet> skinParts;  // the skin area split into islands
    std::vector<int> bridgeAngles;      // degrees, one per skin part
    PolygonSet sparseArea;              // area left for sparse infill
};

// One island of a support layer; laid out like MeshLayerPart, but support is never combed.
struct SupportLayerPart {
    IntBoundingBox boundaryBox = meshlayer_detail::unsetBox();
    PolygonSet outline;
    std::vector<PolygonSet> insets;
    PolygonSet skinArea;
    std::vector<PolygonSet> skinParts;
    std::vector<int> bridgeAngles;
    PolygonSet sparseArea;
};

// One layer of one model.
struct MeshLayer {
    int sliceZ = 0;  // height of the cutting plane, micrometres
    int printZ = 0;  // sliceZ lifted by the raft, micrometres
    std::vector<MeshLayerPart> parts;
    // Outlines that could not be closed, kept as open polylines.
    PolygonSet openLines;
};
