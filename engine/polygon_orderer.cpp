#include "engine/polygon_orderer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Every best value starts at 2^64 as a float, above any squared distance on a build plate.
constexpr float kNoBest = 18446744073709551616.0f;
// Lines are indexed by 20 mm square cells of the plate.
constexpr int64_t kCellSize = 20000;
// Weight of the perpendicular term: it is at most about 100 square micrometres, enough to
// break near-ties in favour of a line parallel to the one just printed and no more.
constexpr float kPerpendicularWeight = 0.0001f;

// Squared distance in single precision: the differences are exact 64-bit integers, each is
// rounded to float, and the sum of squares is taken in float.
inline float squaredDistance(const IntPoint& a, const IntPoint& b) {
    const float dx = static_cast<float>(a.X - b.X);
    const float dy = static_cast<float>(a.Y - b.Y);
    return dx * dx + dy * dy;
}

// The cell key keeps only 32 bits, so distant cells may share a key; that only adds
// candidates to a cell search.
inline uint32_t cellKey(const IntPoint& p) {
    return (static_cast<uint32_t>(p.Y / kCellSize) << 8) ^ static_cast<uint32_t>(p.X / kCellSize);
}

inline bool isLine(const Polygon& polygon) { return polygon.size() == 2; }

// Cost of entering a line at end e from position p with the incoming perpendicular q.
inline float lineScore(const Polygon& line, int end, const IntPoint& p, const IntPoint& q,
                       float best) {
    const IntPoint& from = line[end];
    const float distance = squaredDistance(p, from);
    // The perpendicular term is never negative, so a distance that does not beat the best
    // cannot win with it either; skipping it saves a square root per candidate.
    if (!(distance < best) || (q.X == 0 && q.Y == 0)) return distance;
    const IntPoint& to = line[1 - end];
    const IntPoint u = scaleToLength(IntPoint(to.X - from.X, to.Y - from.Y), 1000);
    const int64_t dot = std::llabs(q.X * u.X + q.Y * u.Y);
    return distance + static_cast<float>(dot) * kPerpendicularWeight;
}

// Corner term of the seam cost at vertex i: about -4,000,000 (2 mm squared) where a seam
// hides well and +4,000,000 where it shows, so that a seam is drawn to inner corners and
// straight runs unless a vertex is much nearer.
inline float cornerTerm(const Polygon& polygon, size_t i, bool counterClockwise) {
    const size_t n = polygon.size();
    const IntPoint& prev = polygon[(i + n - 1) % n];
    const IntPoint& cur = polygon[i];
    const IntPoint& next = polygon[(i + 1) % n];
    const IntPoint a = scaleToLength(IntPoint(prev.X - cur.X, prev.Y - cur.Y), 2000);
    const IntPoint b = scaleToLength(IntPoint(cur.X - next.X, cur.Y - next.Y), 2000);
    const int64_t s = a.X * b.X + a.Y * b.Y + a.Y * b.X - a.X * b.Y;
    const float term = static_cast<float>(s);
    return counterClockwise ? -term : term;
}

}  // namespace

PolygonOrderer::PolygonOrderer(IntPoint startPosition) : startPosition(startPosition) {}

PolygonOrderer::~PolygonOrderer() = default;

void PolygonOrderer::addPolygons(const PolygonSet& set) {
    polygons.reserve(polygons.size() + set.size());
    for (const Polygon& polygon : set) polygons.push_back(&polygon);
}

void PolygonOrderer::addPolygon(const Polygon& polygon) { polygons.push_back(&polygon); }

void PolygonOrderer::computeOrder() {
    const int32_t count = static_cast<int32_t>(polygons.size());
    polyStart.assign(polygons.size(), -1);
    polyOrder.clear();
    polyOrder.reserve(polygons.size());

    // Start vertices nearest to the start position, and the cell index of the lines: one
    // (key, line) entry per line end, in the order the ends were listed. The stable sort keeps
    // that order within a key, so a cell's lines are met in the order they were added.
    std::vector<char> picked(polygons.size(), 0);
    std::vector<std::pair<uint32_t, int32_t>> cells;
    for (int32_t k = 0; k < count; ++k) {
        const Polygon& polygon = *polygons[k];
        float best = kNoBest;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const float d = squaredDistance(polygon[i], startPosition);
            if (d < best) {
                best = d;
                polyStart[k] = static_cast<int32_t>(i);
            }
        }
        if (isLine(polygon)) {
            cells.emplace_back(cellKey(polygon[0]), k);
            cells.emplace_back(cellKey(polygon[1]), k);
        }
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    // The polygons not yet picked, as a linked list in added order, so that the full scans
    // late in a long set do not walk over everything already printed. Slot count is the head.
    std::vector<int32_t> nextFree(polygons.size() + 1);
    std::vector<int32_t> prevFree(polygons.size() + 1);
    int32_t tail = count;
    for (int32_t k = 0; k < count; ++k) {
        if (polygons[k]->empty()) continue;
        nextFree[tail] = k;
        prevFree[k] = tail;
        tail = k;
    }
    nextFree[tail] = count;
    prevFree[count] = tail;

    IntPoint position = startPosition;
    IntPoint perpendicular(0, 0);
    for (int32_t step = 0; step < count; ++step) {
        int32_t best = -1;
        float bestScore = kNoBest;
        auto scoreLine = [&](int32_t k) {
            const Polygon& line = *polygons[k];
            for (int end = 0; end < 2; ++end) {
                const float score = lineScore(line, end, position, perpendicular, bestScore);
                if (score < bestScore) {
                    bestScore = score;
                    best = k;
                    polyStart[k] = end;
                }
            }
        };

        // A free line with an end in the current cell is taken before anything else.
        const uint32_t key = cellKey(position);
        auto range =
            std::equal_range(cells.begin(), cells.end(), std::make_pair(key, int32_t(0)),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto it = range.first; it != range.second; ++it) {
            if (!picked[it->second]) scoreLine(it->second);
        }

        if (best < 0) {
            for (int32_t k = nextFree[count]; k != count; k = nextFree[k]) {
                const Polygon& polygon = *polygons[k];
                if (isLine(polygon)) {
                    scoreLine(k);
                } else {
                    const float score = squaredDistance(position, polygon[polyStart[k]]);
                    if (score < bestScore) {
                        bestScore = score;
                        best = k;
                    }
                }
            }
        }
        if (best < 0) break;  // only empty polygons are left

        picked[best] = 1;
        nextFree[prevFree[best]] = nextFree[best];
        prevFree[nextFree[best]] = prevFree[best];
        polyOrder.push_back(best);

        const Polygon& chosen = *polygons[best];
        if (isLine(chosen)) {
            const IntPoint& from = chosen[polyStart[best]];
            const IntPoint& to = chosen[1 - polyStart[best]];
            const IntPoint u = scaleToLength(IntPoint(to.X - from.X, to.Y - from.Y), 1000);
            position = to;
            perpendicular = IntPoint(-u.Y, u.X);
        } else {
            position = chosen[polyStart[best]];
            perpendicular = IntPoint(0, 0);
        }
    }

    // Seams: re-choose the start vertex of every closed polygon from where the previous one
    // ends, weighing the distance against how well the corner hides the seam.
    IntPoint p = startPosition;
    for (const int32_t k : polyOrder) {
        const Polygon& polygon = *polygons[k];
        if (polygon.size() > 2) {
            const bool counterClockwise = ClipperLib::Orientation(polygon);
            float bestCost = kNoBest;
            for (size_t i = 0; i < polygon.size(); ++i) {
                const float cost =
                    squaredDistance(p, polygon[i]) + cornerTerm(polygon, i, counterClockwise);
                if (cost < bestCost) {
                    bestCost = cost;
                    polyStart[k] = static_cast<int32_t>(i);
                }
            }
            p = polygon[polyStart[k]];
        } else if (isLine(polygon)) {
            p = polygon[(polyStart[k] + 1) % 2];
        } else {
            p = polygon[0];
        }
    }
}
