#include "analysis/thickness_measure.h"

#include <cmath>
#include <cstdint>

namespace {

// Where no edge was hit: 100,000 mm in micrometres.
constexpr double kNoHitDistance = 100000000.0;

struct Vec2 {
    double x = 0.0;
    double y = 0.0;
};

Vec2 normalised(double x, double y) {
    const double length = std::sqrt(x * x + y * y);
    if (!(length > 0.0) || !std::isfinite(length)) return Vec2{};
    return Vec2{x / length, y / length};
}

// One edge of the part: its ends in micrometres and its unit normal pointing out of the solid
// (zero for an edge without length).
struct Edge {
    IntPoint start;
    IntPoint end;
    Vec2 normal;
};

// The left normal of the edge from a to b, unit length (zero without length). For a
// counter-clockwise outline it points into the solid.
Vec2 leftNormal(const IntPoint& a, const IntPoint& b) {
    return normalised(-static_cast<double>(b.Y - a.Y), static_cast<double>(b.X - a.X));
}

bool samePoint(const IntPoint& a, const IntPoint& b) { return a.X == b.X && a.Y == b.Y; }

// The ray's distance in micrometres to the edge, or a negative value when it misses it.
double rayHit(const IntPoint& p, const Vec2& d, const Edge& e) {
    const Vec2& m = e.normal;
    const double denominator = d.x * m.x + d.y * m.y;
    if (denominator == 0.0) return -1.0;  // parallel to the edge, or the edge has no length
    const double px = static_cast<double>(p.X);
    const double py = static_cast<double>(p.Y);
    const double ax = static_cast<double>(e.start.X);
    const double ay = static_cast<double>(e.start.Y);
    const double bx = static_cast<double>(e.end.X);
    const double by = static_cast<double>(e.end.Y);
    const double t = ((ax - px) * m.x + (ay - py) * m.y) / denominator;
    if (!(t >= 0.0) || !std::isfinite(t)) return -1.0;
    const double hx = px + t * d.x;
    const double hy = py + t * d.y;
    const IntPoint truncated(static_cast<ClipperLib::cInt>(std::trunc(hx)),
                             static_cast<ClipperLib::cInt>(std::trunc(hy)));
    if (samePoint(truncated, e.start) || samePoint(truncated, e.end)) return t;
    // Between the ends: seen from each end, the hit lies toward the other end.
    const double fromStart = (bx - ax) * (hx - ax) + (by - ay) * (hy - ay);
    const double fromEnd = (ax - bx) * (hx - bx) + (ay - by) * (hy - by);
    if ((fromStart < 0.0 && fromEnd > 0.0) || (fromStart > 0.0 && fromEnd < 0.0)) return -1.0;
    return t;
}

}  // namespace

PartThickness measurePartThickness(const PolygonSet& outline) {
    PartThickness result;
    result.thickness.resize(outline.size());
    result.normals.resize(outline.size());

    // Every edge of the part with its outward normal, and each point's inward ray direction.
    std::vector<Edge> edges;
    std::vector<std::vector<Vec2>> rays(outline.size());
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Polygon& polygon = outline[k];
        const std::size_t n = polygon.size();
        rays[k].resize(n);
        result.normals[k].resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const IntPoint& a = polygon[(i + n - 1) % n];
            const IntPoint& p = polygon[i];
            const IntPoint& b = polygon[(i + 1) % n];
            const Vec2 in = leftNormal(a, p);
            const Vec2 out = leftNormal(p, b);
            const Vec2 inward = normalised(in.x + out.x, in.y + out.y);
            rays[k][i] = inward;
            result.normals[k][i] =
                QVector2D(static_cast<float>(-inward.x), static_cast<float>(-inward.y));
            edges.push_back(Edge{p, b, Vec2{-out.x, -out.y}});
        }
    }

    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Polygon& polygon = outline[k];
        std::vector<double>& thickness = result.thickness[k];
        thickness.resize(polygon.size());
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const IntPoint& p = polygon[i];
            const Vec2& d = rays[k][i];
            double best = kNoHitDistance;
            for (const Edge& e : edges) {
                if (samePoint(p, e.start) || samePoint(p, e.end)) continue;
                const double t = rayHit(p, d, e);
                if (t >= 0.0 && t < best) best = t;
            }
            thickness[i] = best * 0.001;
        }
    }
    return result;
}
