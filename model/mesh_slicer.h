#pragma once

// Cutting a model by horizontal planes and joining the cut segments of each plane into
// outlines. Coordinates are whole micrometres: vertex positions are 32-bit, the segment and
// outline points 64-bit IntPoints, distances compared squared in 64 bits.

#include <cstdint>
#include <vector>

#include "model/mesh_layer.h"
#include "model/int_point3.h"
#include "base/polygon.h"

class zelkVolume;

// The cut of one triangle by one plane, running so that the solid lies on its left.
struct PlaneSegment {
    IntPoint start;
    IntPoint end;
    int faceIndex = -1;  // the triangle that produced it
    bool addedToPolygon = false;
};

// Face index -> index of that face's segment in its plane. A triangle crosses a plane at most
// once and segments are appended in increasing face order, so a sorted array searched by
// bisection behaves as an ordered map without one heap node per segment.
class FaceSegmentMap {
public:
    void append(int faceIndex) { faces_.push_back(faceIndex); }
    void reserve(std::size_t count) { faces_.reserve(count); }
    // The segment index of the face, or -1 when the face has no segment in this plane.
    int find(int faceIndex) const;
    std::size_t size() const { return faces_.size(); }
    bool empty() const { return faces_.empty(); }
    void clear();

private:
    std::vector<std::int32_t> faces_;
};

// Where a point meets the closed outlines of a plane: the point on the edge that ends at
// pointIndex of polygon polygonIndex; polygonIndex is -1 when no outline is within 100 µm.
struct ClosestPolygonPoint {
    IntPoint point;
    int polygonIndex = -1;
    int pointIndex = -1;
};

// How two open ends can be linked along one closed outline. length is -1 when they do not lie
// on the same outline. forward: the link walks the outline's points from pointIndexA up to
// pointIndexB; otherwise from pointIndexB up to pointIndexA.
struct GapCloserResult {
    int64_t length = -1;
    int polygonIndex = -1;
    int pointIndexA = -1;
    int pointIndexB = -1;
    bool forward = true;
};

// One cutting plane of a model.
struct SlicePlane {
    std::vector<PlaneSegment> segments;  // emptied once the plane is joined
    FaceSegmentMap faceToSegment;        // emptied with segments
    int z = 0;                           // cutting height, micrometres
    PolygonSet polygons;                 // closed outlines
    PolygonSet openPolylines;            // outlines that stayed open

    // The first point within 100 µm of p on an edge of the closed outlines, in outline and
    // edge order.
    ClosestPolygonPoint nearestPointOnPolygons(const IntPoint& p) const;
    // The shorter way from a to b along the one closed outline both lie on.
    GapCloserResult closeGapAlongPolygon(const IntPoint& a, const IntPoint& b) const;
};

// The planes of one model; kept inside the model record, which owns it.
class MeshSlicer {
public:
    MeshSlicer() = default;
    // Builds the planes from the model's stored bounding box (min/maxCorner must have run),
    // cuts every triangle and joins every plane. firstZ and layerHeight are micrometres; a
    // layer height below 1 builds no planes.
    MeshSlicer(zelkVolume* model, int firstZ, int layerHeight, bool keepOpen,
               bool extensiveStitching);

    // The cut of a triangle whose lone vertex lies on one side of the plane: the segment runs
    // from the edge lone -> towardStart to the edge lone -> towardEnd.
    static PlaneSegment intersectTriangle(const IntPoint3& lone, const IntPoint3& towardStart,
                                          const IntPoint3& towardEnd, int64_t z);

    // Fills the plane's polygons and openPolylines from its segments and releases the
    // segments. The model supplies each face's neighbours.
    static void joinSegments(SlicePlane& plane, const zelkVolume& model, bool keepOpen,
                             bool extensiveStitching);

    // The joining after the chaining of neighbouring segments: closes and links the open
    // polylines, stores what stays open, drops tiny outlines and simplifies the rest.
    static void closeOpenPolylines(SlicePlane& plane, std::vector<Polygon>& openPolylines,
                                   bool keepOpen, bool extensiveStitching);

    // Fills one layer from its plane: heights, open lines and one part per island. fixFlags
    // are the union bits 0x1 and 0x2 of the repair settings.
    static void splitLayerIntoParts(MeshLayer& layer, SlicePlane& plane, int fixFlags);

    std::vector<SlicePlane> planes;  // bottom up
    IntPoint3 modelSize;             // extent of the model's box, micrometres
    IntPoint modelMin;               // smallest x and y of the box, micrometres
    int modelMinZ = 0;               // micrometres
    zelkVolume* mesh = nullptr;      // the model sliced; not owned, repointed by relink()

private:
    void cutTriangles(int firstZ, int layerHeight);
};
