#pragma once

// Straight fill lines and concentric rings: sparse infill, solid skins, support patterns and
// raft layers. The layer writers choose the function, spacing and angle; these functions only
// make geometry and keep no state between calls.
//
// Every function appends to a result set owned by the caller and never clears it, so several
// calls may accumulate into one result. A fill line is a Polygon of exactly two points (an open
// line); all lines of one call point the same way, from the lower to the higher end in the
// rotated frame, and come in order of scan line, then of position along the line.
//
// Lines lie on one global grid: the area is rotated counter-clockwise by the angle and scanned
// at x = k * spacing + spacing / 2 for integer k, so the lines of neighbouring areas and of
// successive layers with the same angle and spacing fall on the same positions.
//
// Units: line width and spacing in micrometres, overlap in percent of the line width (the
// area grows by width * overlap / 100 before the scan, so lines reach into the walls; a
// negative overlap shrinks it), angles in degrees. A spacing of zero or less makes nothing.

#include <cstdint>

#include "base/polygon.h"

// Parallel lines spacing apart at the angle; with angle 0 they run parallel to the Y axis.
// Pairs of crossings closer than a fifth of the line width are dropped.
void fillWithLines(const PolygonSet& area, PolygonSet& result, int32_t lineWidth,
                   int32_t lineSpacing, int32_t overlapPercent, double angle);

// Two line passes at twice the spacing: at the angle, then at the angle plus 90 degrees.
void fillGrid(const PolygonSet& area, PolygonSet& result, int32_t lineWidth, int32_t lineSpacing,
              int32_t overlapPercent, double angle);

// The two crossed passes of fillGrid when the spacing is more than four line widths, else one
// fillWithLines pass at the given spacing.
void fillAutomatic(const PolygonSet& area, PolygonSet& result, int32_t lineWidth,
                   int32_t lineSpacing, int32_t overlapPercent, double angle);

// Closed rings: the area's own polygons first, then the area shrunk by the ring spacing again
// and again until nothing is left.
void fillConcentric(PolygonSet area, PolygonSet& result, int32_t ringSpacing);

// fillWithLines on the area less a band one line width wide around each outline edge that runs
// parallel to the Y axis, so that no raft base line (angle 0) runs along such an edge.
void fillRaftBaseLines(const PolygonSet& area, PolygonSet& result, int32_t lineWidth,
                       int32_t lineSpacing, int32_t overlapPercent, double angle);
