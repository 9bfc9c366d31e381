#pragma once

// Small meshes built in code for the slicing tests. Coordinates are whole micrometres; the
// millimetre fields are filled to match.

#include <array>
#include <cstdint>
#include <vector>

#include "base/polygon.h"
#include "model/zelk_volume.h"

namespace meshbuild {

inline std::int32_t addVertex(zelkVolume& model, std::int64_t x, std::int64_t y, std::int64_t z) {
    MeshVertex v;
    v.x = static_cast<double>(x) / 1000.0;
    v.y = static_cast<double>(y) / 1000.0;
    v.z = static_cast<double>(z) / 1000.0;
    v.ipos = IntPoint3{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                       static_cast<std::int32_t>(z)};
    model.vertices.push_back(v);
    return static_cast<std::int32_t>(model.vertices.size() - 1);
}

inline void addFace(zelkVolume& model, std::int32_t a, std::int32_t b, std::int32_t c) {
    MeshFace face;
    face.corners = {{a, b, c}};
    model.faces.push_back(face);
}

// A closed axis-aligned box with outward faces; inward (a hole in a solid) when inverted.
inline void addBox(zelkVolume& model, std::int64_t x0, std::int64_t y0, std::int64_t z0,
                   std::int64_t x1, std::int64_t y1, std::int64_t z1, bool inverted = false) {
    // Vertex k has x1 when bit 0 is set, y1 for bit 1, z1 for bit 2.
    std::array<std::int32_t, 8> v{};
    for (int k = 0; k < 8; ++k) {
        v[k] = addVertex(model, (k & 1) ? x1 : x0, (k & 2) ? y1 : y0, (k & 4) ? z1 : z0);
    }
    const int faces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                              {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    for (const auto& f : faces) {
        if (inverted) {
            addFace(model, v[f[0]], v[f[2]], v[f[1]]);
        } else {
            addFace(model, v[f[0]], v[f[1]], v[f[2]]);
        }
    }
}

// Vertical walls from z0 to z1 along a path of (x, y) points; closed adds the wall from the
// last point back to the first. Walls along a counter-clockwise path face outward. Neighbouring
// walls share their vertices, so only the top and bottom edges (and the ends of an open path)
// are open.
inline void addFence(zelkVolume& model, const std::vector<IntPoint>& path, bool closed,
                     std::int64_t z0, std::int64_t z1) {
    std::vector<std::int32_t> low;
    std::vector<std::int32_t> high;
    for (const IntPoint& p : path) {
        low.push_back(addVertex(model, p.X, p.Y, z0));
        high.push_back(addVertex(model, p.X, p.Y, z1));
    }
    const std::size_t walls = closed ? path.size() : path.size() - 1;
    for (std::size_t k = 0; k < walls; ++k) {
        const std::size_t n = (k + 1) % path.size();
        addFace(model, low[k], low[n], high[n]);
        addFace(model, low[k], high[n], high[k]);
    }
}

// Neighbours, corners and one part over all faces, as a loaded model has them.
inline void finish(zelkVolume& model) {
    model.rebuildTopology();
    model.minCorner();
    model.maxCorner();
    MeshPart part;
    part.faceEnd = static_cast<std::int32_t>(model.faces.size());
    model.parts.push_back(part);
}

inline void makeBox(zelkVolume& model, std::int64_t sizeX, std::int64_t sizeY, std::int64_t sizeZ) {
    addBox(model, 0, 0, 0, sizeX, sizeY, sizeZ);
    finish(model);
}

}  // namespace meshbuild
