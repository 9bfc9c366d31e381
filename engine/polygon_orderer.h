#pragma once

// The visiting order of a set of polygons and the vertex each one starts at, chosen to keep
// the travel between them short. Closed polygons (three points or more, and single points) are
// entered at a vertex and printed back to it; lines (exactly two points) are entered at one end
// and left at the other.
//
// Distances are squared and taken in single precision on purpose: the order (and so the
// G-code) depends on the exact float rounding, and near-equal candidates must resolve the
// same way on every machine. Only a strictly smaller value replaces the best, so the first
// candidate met wins a tie.

#include <cstdint>
#include <vector>

#include "base/polygon.h"

class PolygonOrderer {
public:
    explicit PolygonOrderer(IntPoint startPosition);
    ~PolygonOrderer();

    PolygonOrderer(const PolygonOrderer&) = delete;
    PolygonOrderer& operator=(const PolygonOrderer&) = delete;

    // Appends a pointer to every polygon of the set, in set order. The polygons are not
    // copied: they must outlive the orderer.
    void addPolygons(const PolygonSet& set);
    // Appends one polygon, as addPolygons does for each polygon of a set.
    void addPolygon(const Polygon& polygon);

    // Fills polyStart and polyOrder; called once, after every polygon was added.
    void computeOrder();

    // The nozzle position before the first polygon.
    IntPoint startPosition;
    // The polygons to order, in the order they were added (not owned).
    std::vector<const Polygon*> polygons;
    // Per polygon: the vertex it starts at (0 or 1 for a line: the end it starts at); -1 for
    // an empty polygon.
    std::vector<int32_t> polyStart;
    // Indexes into polygons in print order; every non-empty polygon once, empty ones never.
    std::vector<int32_t> polyOrder;
};
