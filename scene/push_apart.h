#pragma once

// The geometry of push-apart: whether a model's footprint hull comes closer than the gap to
// another's, and the shortest move along x or y that restores the gap. Hulls are closed loops
// of world millimetres (getFootprintHull). Pure functions; GUI thread.

#include <QVector2D>
#include <vector>

#include "base/polygon.h"

// The hull in integer micrometres: each coordinate times 1000 in single precision, truncated.
Polygon integerPath(const std::vector<QVector2D>& hull);

// True when hull b reaches into hull a grown by gap (mm): their outlines come closer than the
// gap. The growth is Clipper's mitred offset (miter limit 2.0, arc tolerance 0.25); the two
// are taken to crowd when the intersection is exactly one polygon.
bool crowds(const std::vector<QVector2D>& a, const std::vector<QVector2D>& b, float gap);

// The signed distance to move b along the axis n (normalised here) so that exactly gap lies
// between the projections of a and b; 0 when they are at least gap apart along n. The
// shorter way wins, toward -n on a tie.
float separationAlongAxis(QVector2D n, const std::vector<QVector2D>& a,
                          const std::vector<QVector2D>& b, float gap);

// The move of b along x or y, whichever is shorter (x on a tie), that puts gap between it
// and a.
QVector2D leastPush(const std::vector<QVector2D>& a, const std::vector<QVector2D>& b, float gap);
