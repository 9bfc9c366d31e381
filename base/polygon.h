#pragma once

// Flat geometry of the slicing engine in integer micrometres (1 mm = 1000), on top of the
// Clipper library. Every operation is a pure function of its arguments or changes only the
// object it is called on, so the per-layer parallel loops call them without locks.

#include <clipper.hpp>
#include <cstdint>
#include <utility>
#include <vector>

using IntPoint = ClipperLib::IntPoint;

// A closed outline: the last point joins the first. A polygon of exactly two points is an
// open line (fills and support patterns produce them). It is a Clipper path, so it is handed
// to Clipper without copying.
class Polygon : public ClipperLib::Path {
public:
    using ClipperLib::Path::Path;
    Polygon() = default;
    Polygon(const ClipperLib::Path& path) : ClipperLib::Path(path) {}
    Polygon(ClipperLib::Path&& path) : ClipperLib::Path(std::move(path)) {}

    // Area-weighted centre; the polygon must have a non-zero area.
    IntPoint centroid() const;
    // Perimeter including the closing edge; each edge's length is truncated on its own.
    int64_t length() const;
    // Crossing-count point test; a point on an edge or vertex gives borderResult.
    bool containsPoint(int64_t x, int64_t y, bool borderResult) const;
};

struct IntBoundingBox {
    IntPoint min{INT64_MAX, INT64_MAX};
    IntPoint max{INT64_MIN, INT64_MIN};

    void include(const IntPoint& p) {
        if (p.X < min.X) min.X = p.X;
        if (p.Y < min.Y) min.Y = p.Y;
        if (p.X > max.X) max.X = p.X;
        if (p.Y > max.Y) max.Y = p.Y;
    }
    bool isEmpty() const { return min.X > max.X || min.Y > max.Y; }
};

struct RotationMatrix2D {
    double m0 = 1.0, m1 = 0.0, m2 = 0.0, m3 = 1.0;

    RotationMatrix2D() = default;
    // Counter-clockwise rotation by an angle in degrees.
    static RotationMatrix2D fromAngle(double degrees);
    // Turns the given direction onto the positive x axis.
    static RotationMatrix2D fromDirection(const IntPoint& direction);

    IntPoint apply(const IntPoint& p) const;
    // The product with the transpose: undoes apply for a rotation.
    IntPoint unapply(const IntPoint& p) const;
};

// An ordered list of polygons with value semantics; islands are an outline followed by its
// holes.
class PolygonSet : public std::vector<Polygon> {
public:
    using std::vector<Polygon>::vector;
    PolygonSet() = default;

    // Appends an empty polygon and returns it for the caller to fill.
    Polygon& addPolygon();

    PolygonSet intersection(const PolygonSet& other) const;
    PolygonSet difference(const PolygonSet& other) const;
    PolygonSet unionWith(const PolygonSet& other) const;
    // Islands in poly-tree order; an island nested in a hole comes before the island around it.
    std::vector<PolygonSet> splitIntoIslands(bool nonZeroFill) const;

    // Grows (positive) or shrinks (negative) the areas by distance micrometres.
    PolygonSet offset(int32_t distance, ClipperLib::JoinType joinType) const;
    // Turns every polygon, taken as an open polyline, into a band of half-width distance.
    PolygonSet offsetOpenLines(int32_t distance, ClipperLib::JoinType joinType) const;

    IntBoundingBox boundingBox() const;
    IntPoint minXY() const;
    std::pair<double, double> minXYAsDouble() const;
    std::pair<double, double> maxXY() const;
    int64_t totalLength() const;
    // One crossing count over every edge of every polygon: a point in a hole is outside.
    bool containsPoint(int64_t x, int64_t y, bool borderResult) const;

    // Thins every polygon in place and drops those left with fewer than 3 points.
    void simplify();
    void applyMatrix(const RotationMatrix2D& matrix);
};

// The vector rescaled to the given length; a vector shorter than 1 becomes (length, 0).
IntPoint scaleToLength(const IntPoint& vector, int64_t length);
// True when the vector is at most length long.
bool isShorterThan(const IntPoint& vector, int32_t length);
