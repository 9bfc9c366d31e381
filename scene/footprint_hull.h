#pragma once

// The footprint hull of a model: the 2D convex hull of its placed vertices seen from above, in
// world millimetres. Push-apart compares models by it. No state; GUI thread.

#include <QVector2D>
#include <utility>
#include <vector>

class zelkVolume;

// The convex hull of the points (x, y in mm): its corners in counter-clockwise order (points
// on an edge are no corners), then the first corner again, so k corners give k + 1 entries.
// No points give an empty list; equal points give one corner, points on one line two.
std::vector<QVector2D> convexHullLoop(const std::vector<std::pair<double, double>>& points);

// The footprint hull of the model at its current placement (scaled vertices through its
// frame); a model without vertices gives an empty list. The model is not changed.
std::vector<QVector2D> getFootprintHull(const zelkVolume& model);
