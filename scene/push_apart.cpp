/*
 * Tests whether two footprint hulls come within a gap of each other, and finds the shortest
 * axis-aligned move that separates them. crowds grows hull a by the gap with a Clipper offset in
 * integer micrometres (integerPath), then intersects the result with b. leastPush projects both
 * hulls onto x and y through separationAlongAxis and keeps the shorter move.
 */
#include "scene/push_apart.h"

#include <clipper.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kMiterLimit = 2.0;
constexpr double kArcTolerance = 0.25;

}  // namespace

Polygon integerPath(const std::vector<QVector2D>& hull) {
    Polygon path;
    path.reserve(hull.size());
    for (const QVector2D& p : hull) {
        path.emplace_back(static_cast<std::int64_t>(p.x() * 1000.0f),
                          static_cast<std::int64_t>(p.y() * 1000.0f));
    }
    return path;
}

bool crowds(const std::vector<QVector2D>& a, const std::vector<QVector2D>& b, float gap) {
    ClipperLib::ClipperOffset offsetter(kMiterLimit, kArcTolerance);
    offsetter.AddPath(integerPath(a), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths grown;
    // The gap is scaled by 1000 to match the micrometre coordinates of integerPath.
    offsetter.Execute(grown, static_cast<double>(gap) * 1000.0);
    PolygonSet subject;
    for (ClipperLib::Path& path : grown) subject.emplace_back(std::move(path));
    const PolygonSet clip{integerPath(b)};
    return subject.intersection(clip).size() == 1;
}

float separationAlongAxis(QVector2D n, const std::vector<QVector2D>& a,
                          const std::vector<QVector2D>& b, float gap) {
    n.normalize();
    float minA = std::numeric_limits<float>::max();
    float maxA = std::numeric_limits<float>::lowest();
    float minB = minA;
    float maxB = maxA;
    for (const QVector2D& p : a) {
        const float t = QVector2D::dotProduct(p, n);
        minA = std::min(minA, t);
        maxA = std::max(maxA, t);
    }
    for (const QVector2D& p : b) {
        const float t = QVector2D::dotProduct(p, n);
        minB = std::min(minB, t);
        maxB = std::max(maxB, t);
    }
    // Projections that are already at least gap apart need no move.
    if (minA - gap > maxB || minB > maxA + gap) return 0.0f;
    const float toMinus = minA - gap - maxB;  // b ends gap below a
    const float toPlus = maxA + gap - minB;   // b starts gap beyond a
    // Take a on [0, 10], b on [8, 20] and gap 2: toMinus = 0 - 2 - 20 = -22 and toPlus = 10 + 2 -
    // 8 = 4. The shorter one, +4, moves b to start at 12.
    return std::fabs(toMinus) > std::fabs(toPlus) ? toPlus : toMinus;
}

QVector2D leastPush(const std::vector<QVector2D>& a, const std::vector<QVector2D>& b, float gap) {
    const QVector2D x(1.0f, 0.0f);
    const QVector2D y(0.0f, 1.0f);
    const float alongX = separationAlongAxis(x, a, b, gap);
    const float alongY = separationAlongAxis(y, a, b, gap);
    // Only a strictly shorter y move wins, so a tie keeps x.
    if (std::fabs(alongY) < std::fabs(alongX)) return y * alongY;
    return x * alongX;
}
