#pragma once

// Travel combing: keeps a travel move inside one layer's combing boundary, so the nozzle does
// not cross (and ooze on or scar) the outlines of printed areas. The boundary's inside, by the
// even-odd rule, is where the nozzle may move freely: outer contours counter-clockwise, holes
// clockwise. A travel that would cross a boundary polygon is routed around it along the side
// with fewer vertices, through vertices moved 200 micrometres into the region, and the route
// is then shortened by dropping every point that can be skipped in a straight line.
//
// All coordinates are integer micrometres. The crossing tests work in a "travel frame": the
// plane rotated so that the travel runs along +X, every rotated coordinate truncated toward
// zero. The results depend on that truncation, which is part of the behaviour.

#include <cstdint>
#include <vector>

#include "base/polygon.h"

class TravelCombing {
public:
    // The boundary (not null) is not copied: it must outlive this object and stay unchanged
    // while it lives (the per-polygon arrays and boxes are built from it here).
    explicit TravelCombing(const PolygonSet* boundary);
    ~TravelCombing();

    TravelCombing(const TravelCombing&) = delete;
    TravelCombing& operator=(const TravelCombing&) = delete;

    // Plans the travel from start to end. True: travel along the points appended to result,
    // then to end. False: no combed route exists (points appended so far stay in result).
    // Travels of at most 1.5 mm are never combed.
    bool planTravel(IntPoint start, IntPoint end, std::vector<IntPoint>& result);

    // Whether p lies inside the boundary, a point on an edge counting as outside: the answer
    // of PolygonSet::containsPoint(x, y, false) on the boundary, skipping the polygons whose
    // box does not hold p.
    bool isInside(const IntPoint& p) const;

    // Moves point to distance micrometres inside the nearest boundary edge when an edge lies
    // within 2 mm of it; false and the point unchanged otherwise.
    bool pushInside(IntPoint& point, int32_t distance) const;

    // Sets the travel frame for the segment; true when the segment properly crosses a boundary
    // edge. An edge end lying exactly on the segment's line never counts.
    bool crossesBoundary(const IntPoint& start, const IntPoint& end);

    // For the current frame: the first and last crossing of the travel line with every
    // boundary polygon, with the end vertex of the crossing edge.
    void findCrossings();

    // The crossed polygon whose first crossing is the nearest one beyond frame position x;
    // -1 when there is none.
    int32_t nextCrossedPolygon(int64_t x) const;

    // Vertex vertex of polygon polygon moved 200 micrometres to the left of the polygon's
    // running direction (into the region), along the bisector of its two edges.
    IntPoint offsetBoundaryPoint(int32_t polygon, int32_t vertex) const;

    // The per-polygon crossing results of the last findCrossings.
    const std::vector<int64_t>& minCrossings() const { return minCrossX; }
    const std::vector<int64_t>& maxCrossings() const { return maxCrossX; }
    const std::vector<int32_t>& minCrossingVertices() const { return minCrossIndex; }
    const std::vector<int32_t>& maxCrossingVertices() const { return maxCrossIndex; }

private:
    // The travel frame: X along the travel, Y across it; every result truncated toward zero.
    IntPoint toFrame(const IntPoint& p) const;
    IntPoint fromFrame(const IntPoint& p) const;
    void setFrame(const IntPoint& start, const IntPoint& end);
    // Calls visit(p0, p1, j) with the frame coordinates of every edge of polygon k (from the
    // vertex before j to vertex j) that may touch the current segment; stops when visit returns
    // true. Edges far from the segment are skipped unrotated: the frame test could never find
    // them crossed.
    template <typename Visit>
    bool visitNearEdges(size_t k, Visit visit) const;

    const PolygonSet* boundary;
    std::vector<int64_t> minCrossX;
    std::vector<int64_t> maxCrossX;
    std::vector<int32_t> minCrossIndex;
    std::vector<int32_t> maxCrossIndex;

    // Bounding box of every boundary polygon, and of the current segment.
    std::vector<IntBoundingBox> polygonBoxes;
    IntBoundingBox segmentBox;

    double frameCos = 1.0;
    double frameSin = 0.0;
    IntPoint frameStart{0, 0};
    IntPoint frameEnd{0, 0};
    // The detour list of planTravel, kept to reuse its storage between travels.
    std::vector<IntPoint> route;
};
