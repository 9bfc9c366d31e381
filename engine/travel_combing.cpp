#include "engine/travel_combing.h"

#include <cmath>

namespace {

// Travels up to this long (micrometres) are never combed: the detour would cost more than
// the crossing.
constexpr int32_t kShortestCombedTravel = 1500;
// Distance (micrometres) by which moved ends are pushed inside the boundary.
constexpr int32_t kEndPushDistance = 100;
// Detour points lie this far (micrometres) before and past a crossed polygon, and its walked
// vertices this far inside the region.
constexpr int64_t kDetourOffset = 200;
// pushInside only looks at edges nearer than 2 mm: squared micrometres.
constexpr int64_t kPushReachSquared = 4000000;
// The foot point on an edge stays this far (micrometres) from both edge ends.
constexpr int64_t kFootEndClearance = 10;

// A crossing found in the travel frame lies within a few micrometres of both the real edge
// and the real segment (the truncations move each rotated point by less than one micrometre),
// so an edge or polygon whose box lies farther than this from the segment's box cannot be
// crossed.
constexpr int64_t kCrossingBoxMargin = 64;
// A foot point lies on its edge or within the end clearance of its first vertex, so a polygon
// whose box lies farther than this from a point has no edge within pushInside's reach.
constexpr int64_t kPushBoxMargin = 2000 + 2 * kFootEndClearance + 8;

inline bool boxesTouch(const IntBoundingBox& a, const IntBoundingBox& b, int64_t margin) {
    return a.min.X - margin <= b.max.X && b.min.X <= a.max.X + margin &&
           a.min.Y - margin <= b.max.Y && b.min.Y <= a.max.Y + margin;
}

// Whether edge (p0, p1) of the frame crosses the horizontal line at y: one end strictly above
// and the other strictly below; an end exactly on the line never counts.
inline bool straddles(const IntPoint& p0, const IntPoint& p1, int64_t y) {
    return (p0.Y > y && p1.Y < y) || (p0.Y < y && p1.Y > y);
}

// Frame X at which edge (p0, p1) meets the line at y (64-bit product, truncating division).
inline int64_t crossingX(const IntPoint& p0, const IntPoint& p1, int64_t y) {
    return p0.X + (y - p0.Y) * (p1.X - p0.X) / (p1.Y - p0.Y);
}

}  // namespace

TravelCombing::TravelCombing(const PolygonSet* boundary)
    : boundary(boundary),
      minCrossX(boundary->size(), INT64_MAX),
      maxCrossX(boundary->size(), INT64_MIN),
      minCrossIndex(boundary->size(), -1),
      maxCrossIndex(boundary->size(), -1) {
    polygonBoxes.reserve(boundary->size());
    for (const Polygon& polygon : *boundary) {
        IntBoundingBox box;
        for (const IntPoint& p : polygon) box.include(p);
        polygonBoxes.push_back(box);
    }
}

TravelCombing::~TravelCombing() = default;

IntPoint TravelCombing::toFrame(const IntPoint& p) const {
    const double x = static_cast<double>(p.X);
    const double y = static_cast<double>(p.Y);
    return IntPoint(static_cast<int64_t>(frameCos * x + frameSin * y),
                    static_cast<int64_t>(-frameSin * x + frameCos * y));
}

IntPoint TravelCombing::fromFrame(const IntPoint& p) const {
    const double x = static_cast<double>(p.X);
    const double y = static_cast<double>(p.Y);
    return IntPoint(static_cast<int64_t>(frameCos * x - frameSin * y),
                    static_cast<int64_t>(frameSin * x + frameCos * y));
}

void TravelCombing::setFrame(const IntPoint& start, const IntPoint& end) {
    const double dx = static_cast<double>(end.X - start.X);
    const double dy = static_cast<double>(end.Y - start.Y);
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.0) {
        frameCos = dx / length;
        frameSin = dy / length;
    } else {
        // A segment without a direction: keep an identity frame rather than divide by zero.
        frameCos = 1.0;
        frameSin = 0.0;
    }
    frameStart = toFrame(start);
    frameEnd = toFrame(end);
    segmentBox = IntBoundingBox();
    segmentBox.include(start);
    segmentBox.include(end);
}

template <typename Visit>
bool TravelCombing::visitNearEdges(size_t k, Visit visit) const {
    if (!boxesTouch(polygonBoxes[k], segmentBox, kCrossingBoxMargin)) return false;
    const Polygon& polygon = (*boundary)[k];
    const int64_t minX = segmentBox.min.X - kCrossingBoxMargin;
    const int64_t maxX = segmentBox.max.X + kCrossingBoxMargin;
    const int64_t minY = segmentBox.min.Y - kCrossingBoxMargin;
    const int64_t maxY = segmentBox.max.Y + kCrossingBoxMargin;
    size_t prev = polygon.size() - 1;
    for (size_t j = 0; j < polygon.size(); prev = j, ++j) {
        const IntPoint& a = polygon[prev];
        const IntPoint& b = polygon[j];
        if ((a.X < minX && b.X < minX) || (a.X > maxX && b.X > maxX) ||
            (a.Y < minY && b.Y < minY) || (a.Y > maxY && b.Y > maxY))
            continue;
        if (visit(toFrame(a), toFrame(b), j)) return true;
    }
    return false;
}

bool TravelCombing::crossesBoundary(const IntPoint& start, const IntPoint& end) {
    setFrame(start, end);
    if (start == end) return false;
    const int64_t y = frameStart.Y;
    auto crossed = [&](const IntPoint& p0, const IntPoint& p1, size_t) {
        if (!straddles(p0, p1, y)) return false;
        const int64_t x = crossingX(p0, p1, y);
        return frameStart.X < x && x < frameEnd.X;
    };
    for (size_t k = 0; k < boundary->size(); ++k) {
        if (visitNearEdges(k, crossed)) return true;
    }
    return false;
}

void TravelCombing::findCrossings() {
    const int64_t y = frameStart.Y;
    for (size_t k = 0; k < boundary->size(); ++k) {
        minCrossX[k] = INT64_MAX;
        maxCrossX[k] = INT64_MIN;
        visitNearEdges(k, [&](const IntPoint& p0, const IntPoint& p1, size_t j) {
            if (!straddles(p0, p1, y)) return false;
            const int64_t x = crossingX(p0, p1, y);
            if (frameStart.X <= x && x <= frameEnd.X) {
                if (x < minCrossX[k]) {
                    minCrossX[k] = x;
                    minCrossIndex[k] = static_cast<int32_t>(j);
                }
                if (x > maxCrossX[k]) {
                    maxCrossX[k] = x;
                    maxCrossIndex[k] = static_cast<int32_t>(j);
                }
            }
            return false;
        });
    }
}

bool TravelCombing::isInside(const IntPoint& p) const {
    // The crossing count of the set is the sum of the polygons' counts, so its parity is the
    // parity of the polygons' results. A point off a polygon's box is neither inside it nor on
    // one of its edges: that polygon adds an even count.
    bool inside = false;
    for (size_t k = 0; k < boundary->size(); ++k) {
        const IntBoundingBox& box = polygonBoxes[k];
        if (p.X < box.min.X || p.X > box.max.X || p.Y < box.min.Y || p.Y > box.max.Y) continue;
        const Polygon& polygon = (*boundary)[k];
        if (polygon.containsPoint(p.X, p.Y, false)) {
            inside = !inside;
        } else if (polygon.containsPoint(p.X, p.Y, true)) {
            return false;  // on an edge
        }
    }
    return inside;
}

int32_t TravelCombing::nextCrossedPolygon(int64_t x) const {
    int32_t best = -1;
    int64_t bestX = INT64_MAX;
    for (size_t k = 0; k < minCrossX.size(); ++k) {
        if (minCrossX[k] > x && minCrossX[k] < bestX) {
            bestX = minCrossX[k];
            best = static_cast<int32_t>(k);
        }
    }
    return best;
}

IntPoint TravelCombing::offsetBoundaryPoint(int32_t polygon, int32_t vertex) const {
    const Polygon& poly = (*boundary)[polygon];
    const int32_t n = static_cast<int32_t>(poly.size());
    const IntPoint& p0 = poly[vertex == 0 ? n - 1 : vertex - 1];
    const IntPoint& p1 = poly[vertex];
    const IntPoint& p2 = poly[vertex == n - 1 ? 0 : vertex + 1];
    const IntPoint a = scaleToLength(IntPoint(p1.X - p0.X, p1.Y - p0.Y), 1000);
    const IntPoint b = scaleToLength(IntPoint(p2.X - p1.X, p2.Y - p1.Y), 1000);
    // Left of the running direction is inside for counter-clockwise contours and clockwise
    // holes alike.
    const IntPoint shift = scaleToLength(IntPoint(-(a.Y + b.Y), a.X + b.X), kDetourOffset);
    return IntPoint(p1.X + shift.X, p1.Y + shift.Y);
}

bool TravelCombing::pushInside(IntPoint& point, int32_t distance) const {
    int64_t best = kPushReachSquared;
    IntPoint candidate = point;
    IntBoundingBox pointBox;
    pointBox.include(point);
    for (size_t k = 0; k < boundary->size(); ++k) {
        const Polygon& polygon = (*boundary)[k];
        if (polygon.empty() || !boxesTouch(polygonBoxes[k], pointBox, kPushBoxMargin)) continue;
        IntPoint p0 = polygon.back();
        for (const IntPoint& p1 : polygon) {
            const IntPoint v(p1.X - p0.X, p1.Y - p0.Y);
            const int64_t length =
                static_cast<int64_t>(std::sqrt(static_cast<double>(v.X * v.X + v.Y * v.Y)));
            if (length != 0) {
                // Distance of the projection along the edge, kept off both edge ends.
                int64_t t = ((point.X - p0.X) * v.X + (point.Y - p0.Y) * v.Y) / length;
                if (t < kFootEndClearance) t = kFootEndClearance;
                if (t > length - kFootEndClearance) t = length - kFootEndClearance;
                const IntPoint foot(p0.X + v.X * t / length, p0.Y + v.Y * t / length);
                const int64_t dx = foot.X - point.X;
                const int64_t dy = foot.Y - point.Y;
                const int64_t d2 = dx * dx + dy * dy;
                if (d2 < best) {
                    best = d2;
                    const IntPoint n = scaleToLength(v, distance);
                    candidate = IntPoint(foot.X - n.Y, foot.Y + n.X);
                }
            }
            p0 = p1;
        }
    }
    if (best < kPushReachSquared) {
        point = candidate;
        return true;
    }
    return false;
}

bool TravelCombing::planTravel(IntPoint start, IntPoint end, std::vector<IntPoint>& result) {
    if (isShorterThan(IntPoint(end.X - start.X, end.Y - start.Y), kShortestCombedTravel))
        return true;

    // An end on an edge counts as outside: it is moved in, so the route never runs along the
    // outline itself.
    bool startMoved = false;
    if (!isInside(start)) {
        if (!pushInside(start, kEndPushDistance)) return false;
        result.push_back(start);
        startMoved = true;
    }
    bool endMoved = false;
    if (!isInside(end)) {
        if (!pushInside(end, kEndPushDistance)) return false;
        endMoved = true;
    }

    if (!crossesBoundary(start, end) && !startMoved && !endMoved) return true;
    findCrossings();

    // Walk round every crossed polygon in the order of its first crossing along the travel.
    route.clear();
    const int64_t lineY = frameStart.Y;
    int64_t x = frameStart.X;
    for (int32_t n = nextCrossedPolygon(x); n != -1; n = nextCrossedPolygon(x)) {
        route.push_back(fromFrame(IntPoint(minCrossX[n] - kDetourOffset, lineY)));
        const int32_t m = static_cast<int32_t>((*boundary)[n].size());
        int32_t a = minCrossIndex[n];
        int32_t b = maxCrossIndex[n];
        const int32_t forward = (b - a + m) % m;
        const int32_t backward = (a - b + m) % m;
        // The side with fewer vertices, not the shorter one; ties go backward.
        if (backward > forward) {
            for (int32_t i = a; i != b; i = (i == m - 1) ? 0 : i + 1)
                route.push_back(offsetBoundaryPoint(n, i));
        } else {
            a = (a == 0) ? m - 1 : a - 1;
            b = (b == 0) ? m - 1 : b - 1;
            for (int32_t i = a; i != b; i = (i == 0) ? m - 1 : i - 1)
                route.push_back(offsetBoundaryPoint(n, i));
        }
        route.push_back(fromFrame(IntPoint(maxCrossX[n] + kDetourOffset, lineY)));
        x = maxCrossX[n];
    }
    route.push_back(end);

    // Keep only the points that cannot be skipped in a straight line.
    IntPoint from = start;
    for (size_t k = 1; k < route.size(); ++k) {
        if (crossesBoundary(from, route[k])) {
            if (crossesBoundary(from, route[k - 1])) return false;
            from = route[k - 1];
            result.push_back(from);
        }
    }
    if (endMoved) result.push_back(end);
    return true;
}
