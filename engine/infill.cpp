#include "engine/infill.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The area grown by the overlap, which the scan then rotates in place.
PolygonSet grownArea(const PolygonSet& area, int32_t lineWidth, int32_t overlapPercent) {
    const int64_t growth = static_cast<int64_t>(lineWidth) * overlapPercent / 100;
    return area.offset(static_cast<int32_t>(growth), ClipperLib::jtMiter);
}

// Scans an already grown area. Spacing is 64-bit so that the doubled spacing of the crossed
// passes cannot overflow.
void scanLines(PolygonSet rotated, PolygonSet& result, int32_t lineWidth, int64_t spacing,
               double angle) {
    if (spacing <= 0 || rotated.empty()) return;
    const RotationMatrix2D rotation = RotationMatrix2D::fromAngle(angle);
    rotated.applyMatrix(rotation);
    const IntBoundingBox box = rotated.boundingBox();
    if (box.isEmpty()) return;

    // startX is a multiple of the spacing below the area, so scan line i at
    // startX + i * spacing + spacing / 2 is an odd multiple of spacing / 2 whatever the area.
    const int64_t startX = (box.min.X / spacing - 1) * spacing;
    const int64_t lineCount = (box.max.X - startX + spacing - 1) / spacing;
    const int64_t half = spacing / 2;

    std::vector<std::vector<int64_t>> crossings(static_cast<size_t>(lineCount));
    for (const Polygon& poly : rotated) {
        if (poly.empty()) continue;
        const IntPoint* p0 = &poly.back();
        for (const IntPoint& p1 : poly) {
            // An edge parallel to the scan lines crosses none of them. The x range is half
            // open, so a vertex the outline passes through counts once, a local x minimum
            // twice and a local x maximum not at all.
            if (p0->X != p1.X) {
                const int64_t lo = std::min(p0->X, p1.X);
                const int64_t hi = std::max(p0->X, p1.X);
                const int64_t first = (lo - startX) / spacing;
                const int64_t last = std::min((hi - startX) / spacing, lineCount - 1);
                for (int64_t i = first; i <= last; ++i) {
                    const int64_t x = startX + i * spacing + half;
                    if (x < lo || x >= hi) continue;
                    crossings[static_cast<size_t>(i)].push_back(p1.Y + (p0->Y - p1.Y) * (x - p1.X) /
                                                                           (p0->X - p1.X));
                }
            }
            p0 = &p1;
        }
    }

    const int64_t minLength = lineWidth / 5;
    for (int64_t i = 0; i < lineCount; ++i) {
        const int64_t x = startX + i * spacing + half;
        if (x >= box.max.X) break;
        std::vector<int64_t>& ys = crossings[static_cast<size_t>(i)];
        if (ys.size() < 2) continue;
        std::sort(ys.begin(), ys.end());
        // Even-odd pairing; an odd last crossing is ignored.
        for (size_t j = 0; j + 1 < ys.size(); j += 2) {
            if (ys[j + 1] - ys[j] < minLength) continue;
            Polygon& line = result.addPolygon();
            line.reserve(2);
            line.push_back(rotation.unapply(IntPoint(x, ys[j])));
            line.push_back(rotation.unapply(IntPoint(x, ys[j + 1])));
        }
    }
}

// Both passes scan the same grown area, so it is grown only once.
void crossedPasses(const PolygonSet& area, PolygonSet& result, int32_t lineWidth,
                   int64_t lineSpacing, int32_t overlapPercent, double angle) {
    const int64_t spacing = 2 * lineSpacing;
    if (spacing <= 0) return;
    PolygonSet grown = grownArea(area, lineWidth, overlapPercent);
    scanLines(grown, result, lineWidth, spacing, angle);
    scanLines(std::move(grown), result, lineWidth, spacing, angle + 90.0);
}

}  // namespace

void fillWithLines(const PolygonSet& area, PolygonSet& result, int32_t lineWidth,
                   int32_t lineSpacing, int32_t overlapPercent, double angle) {
    if (lineSpacing <= 0) return;
    scanLines(grownArea(area, lineWidth, overlapPercent), result, lineWidth, lineSpacing, angle);
}

void fillGrid(const PolygonSet& area, PolygonSet& result, int32_t lineWidth, int32_t lineSpacing,
              int32_t overlapPercent, double angle) {
    crossedPasses(area, result, lineWidth, lineSpacing, overlapPercent, angle);
}

void fillAutomatic(const PolygonSet& area, PolygonSet& result, int32_t lineWidth,
                   int32_t lineSpacing, int32_t overlapPercent, double angle) {
    if (lineSpacing > 4 * static_cast<int64_t>(lineWidth))
        crossedPasses(area, result, lineWidth, lineSpacing, overlapPercent, angle);
    else
        fillWithLines(area, result, lineWidth, lineSpacing, overlapPercent, angle);
}

void fillConcentric(PolygonSet area, PolygonSet& result, int32_t ringSpacing) {
    // A spacing of zero or less would never shrink the area to nothing.
    if (ringSpacing <= 0) return;
    while (!area.empty()) {
        PolygonSet inner = area.offset(-ringSpacing, ClipperLib::jtMiter);
        std::move(area.begin(), area.end(), std::back_inserter(result));
        area = std::move(inner);
    }
}

void fillRaftBaseLines(const PolygonSet& area, PolygonSet& result, int32_t lineWidth,
                       int32_t lineSpacing, int32_t overlapPercent, double angle) {
    if (lineSpacing <= 0) return;
    PolygonSet edges;
    for (const Polygon& poly : area) {
        if (poly.size() < 3) continue;
        for (size_t k = 0; k < poly.size(); ++k) {
            const IntPoint& a = poly[k];
            const IntPoint& b = poly[(k + 1) % poly.size()];
            if (a.X == b.X) edges.push_back(Polygon{a, b});
        }
    }
    // Square ends: each band reaches half a line width past the ends of its edge.
    const PolygonSet bands =
        edges.offsetOpenLines(static_cast<int32_t>(lineWidth * 0.5), ClipperLib::jtMiter);
    scanLines(grownArea(area.difference(bands), lineWidth, overlapPercent), result, lineWidth,
              lineSpacing, angle);
}
