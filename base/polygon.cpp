/*
 * Integer polygon geometry on ClipperLib paths: a Polygon is one closed path and a PolygonSet a
 * list of them. Boolean operations, offsets and island splitting all load the set into a Clipper
 * object and turn the resulting paths back into Polygons. Point tests count crossings of a ray
 * toward positive x with every edge, using exact 64-bit cross products. Rotations, lengths and
 * simplification use doubles or truncating integer arithmetic, so their results can be off by one
 * unit.
 */
#include "base/polygon.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMiterLimit = 1.2;
constexpr double kArcTolerance = 10.0;  // micrometres

// Result of testing one edge against the ray from P toward positive x.
enum class EdgeHit { None, Crossing, OnEdge };

// d is the cross product of the edge, taken upward, with the vector to P: zero puts P on the
// edge's line, and positive puts the edge to the right of P, so the ray crosses it.
EdgeHit classify(int64_t d) {
    if (d == 0) return EdgeHit::OnEdge;
    return d > 0 ? EdgeHit::Crossing : EdgeHit::None;
}

// Each edge covers its lower end and not its upper one, so a ray through a shared vertex counts it
// once. A horizontal edge never counts as a crossing and can only report OnEdge.
EdgeHit classifyEdge(const IntPoint& a, const IntPoint& b, int64_t px, int64_t py) {
    if (px > std::max(a.X, b.X)) return EdgeHit::None;
    if (b.Y < a.Y) {
        if (!(b.Y <= py && py < a.Y)) return EdgeHit::None;
        return classify((b.X - a.X) * (b.Y - py) - (b.X - px) * (b.Y - a.Y));
    }
    // Upward or horizontal edge; it can only matter when py lies in [a.Y, b.Y].
    if (py < a.Y || py > b.Y) return EdgeHit::None;
    if (py < b.Y) return classify((b.X - a.X) * (py - a.Y) - (px - a.X) * (b.Y - a.Y));
    // py == b.Y
    if (px == b.X) return EdgeHit::OnEdge;
    // At the top of a sloped edge the only point on it is b itself, which was tested just above.
    if (a.Y != b.Y) return EdgeHit::None;
    return std::min(a.X, b.X) <= px ? EdgeHit::OnEdge : EdgeHit::None;
}

// Adds the crossings of one polygon to count; returns true when P lies on one of its edges.
bool countCrossings(const Polygon& poly, int64_t px, int64_t py, int& count) {
    // Starting from back() also tests the closing edge. Once P lies on an edge, the partial count
    // is of no use because the caller returns borderResult.
    if (poly.empty()) return false;
    IntPoint a = poly.back();
    for (const IntPoint& b : poly) {
        switch (classifyEdge(a, b, px, py)) {
            case EdgeHit::OnEdge:
                return true;
            case EdgeHit::Crossing:
                ++count;
                break;
            case EdgeHit::None:
                break;
        }
        a = b;
    }
    return false;
}

// Truncated toward zero: (3,4) gives 5, and (1,1) gives 1.
int64_t truncatedLength(int64_t dx, int64_t dy) {
    return static_cast<int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

PolygonSet fromPaths(ClipperLib::Paths&& paths) {
    PolygonSet result;
    result.reserve(paths.size());
    for (ClipperLib::Path& path : paths) result.emplace_back(std::move(path));
    return result;
}

void addAll(ClipperLib::Clipper& clipper, const PolygonSet& set, ClipperLib::PolyType type) {
    for (const Polygon& poly : set) clipper.AddPath(poly, type, true);
}

// Subject and clip use the same fill rule. For a union the second set joins as a subject, so all
// paths merge together.
PolygonSet runClipper(const PolygonSet& subject, const PolygonSet* clip, ClipperLib::ClipType type,
                      ClipperLib::PolyFillType fill, const PolygonSet* secondSubject = nullptr) {
    ClipperLib::Clipper clipper;
    addAll(clipper, subject, ClipperLib::ptSubject);
    if (secondSubject) addAll(clipper, *secondSubject, ClipperLib::ptSubject);
    if (clip) addAll(clipper, *clip, ClipperLib::ptClip);
    ClipperLib::Paths out;
    clipper.Execute(type, out, fill, fill);
    return fromPaths(std::move(out));
}

PolygonSet runOffset(const PolygonSet& set, int32_t distance, ClipperLib::JoinType joinType,
                     ClipperLib::EndType endType) {
    ClipperLib::ClipperOffset offsetter(kMiterLimit, kArcTolerance);
    for (const Polygon& poly : set) offsetter.AddPath(poly, joinType, endType);
    offsetter.MiterLimit = kMiterLimit;
    ClipperLib::Paths out;
    offsetter.Execute(out, static_cast<double>(distance));
    return fromPaths(std::move(out));
}

// Each outer contour becomes one island along with its direct holes. Outers lying inside those
// holes recurse first, so nested islands come before the one that encloses them.
void collectIslands(const ClipperLib::PolyNode& outer, std::vector<PolygonSet>& islands) {
    PolygonSet island;
    island.emplace_back(outer.Contour);
    for (const ClipperLib::PolyNode* hole : outer.Childs) {
        island.emplace_back(hole->Contour);
        for (const ClipperLib::PolyNode* inner : hole->Childs) collectIslands(*inner, islands);
    }
    islands.push_back(std::move(island));
}

}  // namespace

// Shoelace centroid over every edge, the closing one included, divided by 6 times the signed area
// so that orientation cancels. Square (0,0),(2,0),(2,2),(0,2): sx = sy = 24 and area = 4, which
// gives (1,1).
IntPoint Polygon::centroid() const {
    double sx = 0.0;
    double sy = 0.0;
    if (!empty()) {
        IntPoint p = back();
        for (const IntPoint& c : *this) {
            const double cross = static_cast<double>(p.X * c.Y - c.X * p.Y);
            sx += static_cast<double>(p.X + c.X) * cross;
            sy += static_cast<double>(p.Y + c.Y) * cross;
            p = c;
        }
    }
    const double area = ClipperLib::Area(*this);
    return IntPoint(static_cast<ClipperLib::cInt>(sx / 6 / area),
                    static_cast<ClipperLib::cInt>(sy / 6 / area));
}

// Perimeter with the closing edge, each edge truncated on its own. (0,0),(1,1),(1,0) gives 1+1+1 =
// 3, not about 3.41.
int64_t Polygon::length() const {
    if (empty()) return 0;
    int64_t total = 0;
    IntPoint p = back();
    for (const IntPoint& c : *this) {
        total += truncatedLength(c.X - p.X, c.Y - p.Y);
        p = c;
    }
    return total;
}

// Even-odd rule. Square (0,0),(10,0),(10,10),(0,10) and P = (5,5): only the edge from (10,0) to
// (10,10) crosses, with d = 50, so the count is 1 and P is inside.
bool Polygon::containsPoint(int64_t x, int64_t y, bool borderResult) const {
    int count = 0;
    if (countCrossings(*this, x, y, count)) return borderResult;
    return (count % 2) == 1;
}

// Counterclockwise rotation through apply: x' = cos·x − sin·y and y' = sin·x + cos·y.
RotationMatrix2D RotationMatrix2D::fromAngle(double degrees) {
    const double a = degrees * 3.141592653589793 / 180.0;
    RotationMatrix2D m;
    m.m0 = std::cos(a);
    m.m1 = -std::sin(a);
    m.m2 = std::sin(a);
    m.m3 = std::cos(a);
    return m;
}

// Rows (dx,dy)/L and (−dy,dx)/L rotate the direction onto +x. For example, (0,5) maps to (5,0).
RotationMatrix2D RotationMatrix2D::fromDirection(const IntPoint& direction) {
    const double dx = static_cast<double>(direction.X);
    const double dy = static_cast<double>(direction.Y);
    const double length = std::sqrt(dx * dx + dy * dy);
    RotationMatrix2D m;
    m.m0 = dx / length;
    m.m1 = dy / length;
    m.m2 = -dy / length;
    m.m3 = dx / length;
    return m;
}

IntPoint RotationMatrix2D::apply(const IntPoint& p) const {
    const double x = static_cast<double>(p.X);
    const double y = static_cast<double>(p.Y);
    return IntPoint(static_cast<ClipperLib::cInt>(m0 * x + m1 * y),
                    static_cast<ClipperLib::cInt>(m2 * x + m3 * y));
}

// Uses the transpose, which is the inverse of a rotation. Both directions truncate, so a round
// trip may move a point by one unit.
IntPoint RotationMatrix2D::unapply(const IntPoint& p) const {
    const double x = static_cast<double>(p.X);
    const double y = static_cast<double>(p.Y);
    return IntPoint(static_cast<ClipperLib::cInt>(m0 * x + m2 * y),
                    static_cast<ClipperLib::cInt>(m1 * x + m3 * y));
}

Polygon& PolygonSet::addPolygon() {
    emplace_back();
    return back();
}

PolygonSet PolygonSet::intersection(const PolygonSet& other) const {
    return runClipper(*this, &other, ClipperLib::ctIntersection, ClipperLib::pftEvenOdd);
}

PolygonSet PolygonSet::difference(const PolygonSet& other) const {
    return runClipper(*this, &other, ClipperLib::ctDifference, ClipperLib::pftEvenOdd);
}

PolygonSet PolygonSet::unionWith(const PolygonSet& other) const {
    return runClipper(*this, nullptr, ClipperLib::ctUnion, ClipperLib::pftNonZero, &other);
}

std::vector<PolygonSet> PolygonSet::splitIntoIslands(bool nonZeroFill) const {
    ClipperLib::Clipper clipper;
    addAll(clipper, *this, ClipperLib::ptSubject);
    ClipperLib::PolyTree tree;
    const ClipperLib::PolyFillType fill =
        nonZeroFill ? ClipperLib::pftNonZero : ClipperLib::pftEvenOdd;
    clipper.Execute(ClipperLib::ctUnion, tree, fill, fill);
    std::vector<PolygonSet> islands;
    for (const ClipperLib::PolyNode* outer : tree.Childs) collectIslands(*outer, islands);
    return islands;
}

// With etClosedPolygon each path is treated as closed; etOpenSquare gives open paths squared ends.
PolygonSet PolygonSet::offset(int32_t distance, ClipperLib::JoinType joinType) const {
    return runOffset(*this, distance, joinType, ClipperLib::etClosedPolygon);
}

PolygonSet PolygonSet::offsetOpenLines(int32_t distance, ClipperLib::JoinType joinType) const {
    return runOffset(*this, distance, joinType, ClipperLib::etOpenSquare);
}

IntBoundingBox PolygonSet::boundingBox() const {
    IntBoundingBox box;
    for (const Polygon& poly : *this)
        for (const IntPoint& p : poly) box.include(p);
    return box;
}

// An empty set yields INT64_MAX for both coordinates. maxXY likewise yields INT64_MIN as a double.
IntPoint PolygonSet::minXY() const {
    IntPoint result(INT64_MAX, INT64_MAX);
    for (const Polygon& poly : *this) {
        for (const IntPoint& p : poly) {
            if (p.X < result.X) result.X = p.X;
            if (p.Y < result.Y) result.Y = p.Y;
        }
    }
    return result;
}

std::pair<double, double> PolygonSet::minXYAsDouble() const {
    double x = static_cast<double>(INT64_MAX);
    double y = static_cast<double>(INT64_MAX);
    for (const Polygon& poly : *this) {
        for (const IntPoint& p : poly) {
            if (static_cast<double>(p.X) < x) x = static_cast<double>(p.X);
            if (static_cast<double>(p.Y) < y) y = static_cast<double>(p.Y);
        }
    }
    return {x, y};
}

std::pair<double, double> PolygonSet::maxXY() const {
    double x = static_cast<double>(INT64_MIN);
    double y = static_cast<double>(INT64_MIN);
    for (const Polygon& poly : *this) {
        for (const IntPoint& p : poly) {
            if (static_cast<double>(p.X) > x) x = static_cast<double>(p.X);
            if (static_cast<double>(p.Y) > y) y = static_cast<double>(p.Y);
        }
    }
    return {x, y};
}

int64_t PolygonSet::totalLength() const {
    int64_t total = 0;
    for (const Polygon& poly : *this) total += poly.length();
    return total;
}

// One count is shared over all polygons, so a point inside a hole sees an even total and counts as
// outside. A point on any edge returns borderResult at once.
bool PolygonSet::containsPoint(int64_t x, int64_t y, bool borderResult) const {
    int count = 0;
    for (const Polygon& poly : *this) {
        if (countCrossings(poly, x, y, count)) return borderResult;
    }
    return (count % 2) == 1;
}

void PolygonSet::simplify() {
    for (Polygon& poly : *this) {
        if (poly.empty()) continue;
        // Kept points are compacted to the front in place: the list being thinned is always
        // poly[0, kept) followed by poly[i, n), exactly as if removed points were erased.
        const size_t n = poly.size();
        size_t kept = 0;
        IntPoint lastKept = poly.back();
        for (size_t i = 0; i < n; ++i) {
            const IntPoint current = poly[i];
            const IntPoint d(lastKept.X - current.X, lastKept.Y - current.Y);
            bool remove = false;
            // A point within 10 units of the last kept one is dropped. Between 10 and 500 units it
            // is dropped only if it lies on a straight run.
            if (isShorterThan(d, 10)) {
                remove = true;
            } else if (isShorterThan(d, 500)) {
                // After the last point the run wraps to poly[0], which by then holds the first
                // kept point.
                const IntPoint& next = (i + 1 < n) ? poly[i + 1] : (kept > 0 ? poly[0] : current);
                const IntPoint u = scaleToLength(
                    IntPoint(current.X - lastKept.X, current.Y - lastKept.Y), 10000000);
                const IntPoint w =
                    scaleToLength(IntPoint(current.X - next.X, current.Y - next.Y), 10000000);
                // Opposite directions within integer rounding: the point lies on a straight run.
                remove = u.X * w.X + u.Y * w.Y <= -100000000000000LL;
            }
            if (!remove) {
                poly[kept++] = current;
                lastKept = current;
            }
        }
        poly.resize(kept);
    }
    // Polygons thinned below three points no longer enclose an area and are dropped.
    erase(std::remove_if(begin(), end(), [](const Polygon& p) { return p.size() < 3; }), end());
}

void PolygonSet::applyMatrix(const RotationMatrix2D& matrix) {
    for (Polygon& poly : *this)
        for (IntPoint& p : poly) p = matrix.apply(p);
}

// A vector shorter than one unit yields (length, 0). Otherwise each part is truncated: (3,4)
// scaled to 10 gives (6,8).
IntPoint scaleToLength(const IntPoint& vector, int64_t length) {
    const int64_t n = truncatedLength(vector.X, vector.Y);
    if (n < 1) return IntPoint(length, 0);
    return IntPoint(vector.X * length / n, vector.Y * length / n);
}

// The box test rejects far vectors before any squaring. The bound is inclusive: (6,8) against 10
// gives 100 ≤ 100, which is true.
bool isShorterThan(const IntPoint& vector, int32_t length) {
    const int64_t l = length;
    if (vector.X > l || vector.X < -l || vector.Y > l || vector.Y < -l) return false;
    return vector.X * vector.X + vector.Y * vector.Y <= l * l;
}
