#pragma once

// Small meshes built by hand for the model and scene tests.

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/zelk_volume.h"

namespace meshfixtures {

using Corners = std::array<std::int32_t, 3>;

inline MeshVertex vertexAt(double x, double y, double z) {
    MeshVertex v;
    v.x = x;
    v.y = y;
    v.z = z;
    v.ipos = IntPoint3{static_cast<std::int32_t>(std::trunc(x * 1000.0)),
                       static_cast<std::int32_t>(std::trunc(y * 1000.0)),
                       static_cast<std::int32_t>(std::trunc(z * 1000.0))};
    return v;
}

// A model with the given vertices and faces, topology rebuilt, one part named name that owns
// every face. Not relinked.
inline void fill(zelkVolume& model, const std::vector<std::array<double, 3>>& points,
                 const std::vector<Corners>& corners, const QString& name = QString()) {
    for (const auto& p : points) model.vertices.push_back(vertexAt(p[0], p[1], p[2]));
    for (const Corners& c : corners) {
        MeshFace face;
        face.corners = c;
        model.faces.push_back(face);
    }
    model.rebuildTopology();
    MeshPart part;
    part.faceEnd = static_cast<std::int32_t>(model.faces.size());
    part.name = name;
    model.parts.push_back(part);
}

// Outward tetrahedron on four vertices starting at index base.
inline std::vector<Corners> tetraFaces(std::int32_t base = 0) {
    return {Corners{base + 0, base + 2, base + 1}, Corners{base + 0, base + 1, base + 3},
            Corners{base + 1, base + 2, base + 3}, Corners{base + 2, base + 0, base + 3}};
}

inline std::vector<std::array<double, 3>> tetraPoints(double x0 = 0.0) {
    return {
        {x0 + 0.0, 0.0, 0.0}, {x0 + 10.0, 0.0, 0.0}, {x0 + 0.0, 20.0, 0.0}, {x0 + 0.0, 0.0, 5.0}};
}

// Closed box from (x0, y0, z0) with sides sx, sy, sz; twelve outward triangles.
inline void fillBox(zelkVolume& model, double x0, double y0, double z0, double sx, double sy,
                    double sz, const QString& name = QString()) {
    std::vector<std::array<double, 3>> points;
    for (int i = 0; i < 8; ++i)
        points.push_back(
            {x0 + ((i & 1) ? sx : 0.0), y0 + ((i & 2) ? sy : 0.0), z0 + ((i & 4) ? sz : 0.0)});
    fill(model, points,
         {{0, 2, 1},
          {1, 2, 3},
          {4, 5, 6},
          {5, 7, 6},
          {0, 1, 4},
          {1, 5, 4},
          {2, 6, 3},
          {3, 6, 7},
          {0, 4, 2},
          {2, 4, 6},
          {1, 3, 5},
          {3, 7, 5}},
         name);
}

}  // namespace meshfixtures
