#pragma once

// Wall thickness along the outline of one layer part, in plain geometry: no GL, no widgets.
// Outline points are whole micrometres; thicknesses are millimetres.

#include <QVector2D>
#include <vector>

#include "base/polygon.h"

// The thickness of a point whose inward ray leaves the part without meeting an edge (mm).
constexpr double kNoHitThickness = 100000.0;

// The measurement of one part: per outline polygon (outer boundary and holes, in the outline's
// order), per point.
struct PartThickness {
    // Millimetres: the distance along the inward bisector to the nearest edge of the part.
    std::vector<std::vector<double>> thickness;
    // The outward unit bisector of the two edges at the point (counter-clockwise outlines);
    // zero where the two edges cancel or have no length.
    std::vector<std::vector<QVector2D>> normals;
};

// Measures every point of every polygon of the part. Each point casts a ray inward along the
// bisector of its two edges and keeps the nearest crossing with any edge of the part that does
// not start or end at the point itself. Rays parallel to an edge and edges without length are
// skipped, so every thickness is finite.
PartThickness measurePartThickness(const PolygonSet& outline);
