/*
 * Turns one support part into straight two-point extrusion paths appended to result.
 * fillSupportPattern picks the region and the pattern from the settings; grid and line patterns go
 * to the infill helpers, zigzag to SupportLinePattern. That class rotates the area in place, lays
 * vertical scan lines on a global grid, records every outline crossing per line sorted by y, and
 * treats consecutive pairs of records as segments. generate then runs a fixed order: setup,
 * scanCrossings, clearBandEdges, optional cutAtBands, emitLines, each step reading the scanLines
 * the one before left, and emitLines joining neighbouring lines into a zigzag and clearing
 * scanLines.
 */
#include "engine/support_patterns.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "engine/config_settings.h"
#include "engine/infill.h"
#include "model/mesh_layer.h"

namespace {

// The engine's default line width: the step of a join beside a band cut keeps this far from
// the scan line whatever width the cartridge prints.
constexpr std::int64_t kStepInset = 400;

// The support writer's band layout: a 1.2 mm gap every 20 mm of y.
constexpr int kBandHeight = 20000;
// Applied on each side of every band line, which gives the 1.2 mm total.
constexpr int kBandGap = 600;

// The first layer of the line pattern reaches far into the walls so that it holds on the bed.
constexpr int kFirstLayerExtraOverlap = 150;

// Values of settings.supportType; any other value leaves result unchanged.
enum SupportType { kGrid = 0, kLines = 1, kZigzag = 2 };

// Rounds toward negative infinity, unlike /: floorDiv(-1, 20000) is -1 where -1 / 20000 is 0. b
// must not be 0; generate rejects a non-positive band height before any band is computed.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Distances compare as float, as the nearest-crossing search has always measured them.
float floatDistance(const IntPoint& a, const IntPoint& b) {
    const std::int64_t dx = a.X - b.X;
    const std::int64_t dy = a.Y - b.Y;
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

// Used only with stable_sort, so records of equal y keep their insertion order.
bool byHeight(const SupportCrossing& a, const SupportCrossing& b) { return a.y < b.y; }

}  // namespace

void fillSupportPattern(const SupportLayerPart& part, const ConfigSettings& settings, int layerNr,
                        PolygonSet& result) {
    const int distance = settings.supportLineDistance;
    // A non-positive distance produces no support lines at all.
    if (distance <= 0) return;
    // With interface layers the lines fill only the sparse part; otherwise the whole outline.
    const PolygonSet& area = settings.supportInterfaceEnabled ? part.sparseArea : part.outline;
    const int width = settings.extrusionWidth;
    const int overlap = settings.infillOverlap;
    switch (settings.supportType) {
        case kGrid:
            // Example: width 400 µm, distance 2000 µm exceeds 1600 and takes the grid; at 1200 µm
            // single-direction lines are used instead.
            if (distance > 4 * static_cast<std::int64_t>(width)) {
                // Two crossed passes at twice the distance.
                fillGrid(area, result, width, distance, overlap, 0.0);
            } else {
                // Even layers run at 90°, odd layers at 0°, so consecutive layers cross.
                fillWithLines(area, result, width, distance, overlap,
                              layerNr % 2 == 0 ? 90.0 : 0.0);
            }
            break;
        case kLines:
            // Only layer 0 gets a second pass at 90°, making a crossed base; later layers print
            // one 0° pass.
            if (layerNr == 0) {
                fillWithLines(area, result, width, distance, overlap + kFirstLayerExtraOverlap,
                              0.0);
                fillWithLines(area, result, width, distance, overlap + kFirstLayerExtraOverlap,
                              90.0);
            } else {
                fillWithLines(area, result, width, distance, overlap, 0.0);
            }
            break;
        case kZigzag: {
            // setup rotates the area it is given in place, so the part's own outline must not be
            // passed.
            PolygonSet rotated = area;
            SupportLinePattern(rotated, result, distance, width, overlap, 0.0, layerNr)
                .generate(kBandHeight, kBandGap, true);
            break;
        }
        default:
            break;
    }
}

SupportLinePattern::SupportLinePattern(PolygonSet& area, PolygonSet& result, int lineDistance,
                                       int lineWidth, int overlapPercent, double angle, int layerNr)
    : area(area),
      result(result),
      lineDistance(lineDistance),
      lineWidth(lineWidth),
      overlapPercent(overlapPercent),
      layerNr(layerNr),
      angle(angle),
      joinLimit(3 * static_cast<std::int64_t>(lineDistance)) {}

void SupportLinePattern::generate(int bandHeightArg, int gapSize, bool cutBands) {
    // Both are divisors below.
    if (lineDistance <= 0 || bandHeightArg <= 0) return;
    // setup must run first: it sets bandHeight, the divisor of every band computation used
    // afterwards.
    setup(bandHeightArg, gapSize, cutBands);
    if (scanLines.empty()) return;
    scanCrossings();
    clearBandEdges();
    if (bandCutting) cutAtBands();
    emitLines();
}

void SupportLinePattern::setup(int bandHeightArg, int gapSize, bool cutBands) {
    rotation = RotationMatrix2D::fromAngle(angle);
    area.applyMatrix(rotation);
    bounds = area.boundingBox();
    bandReference = 0;
    bandHeight = bandHeightArg;
    gap = gapSize;
    bandCutting = cutBands;
    // Same value as the constructor's, recomputed from the current lineDistance.
    joinLimit = 3 * lineDistance;
    // An empty area leaves scanLines unfilled, and generate stops.
    if (bounds.isEmpty()) return;
    // The same global grid as the line fills: min x is a multiple of the distance below the
    // area, so scan line k at min x + k d + d / 2 is an odd multiple of d / 2.
    bounds.min.X = (bounds.min.X / lineDistance - 1) * lineDistance;
    // Example: min x 2500, d 1000 snaps to 1000; with max x 6000 the count is (5000 + 999) / 1000
    // = 5, lines at 1500 to 5500.
    const std::int64_t count = (bounds.max.X - bounds.min.X + lineDistance - 1) / lineDistance;
    scanLines.assign(static_cast<std::size_t>(count), {});
}

void SupportLinePattern::scanCrossings() {
    const std::int64_t d = lineDistance;
    const std::int64_t startX = bounds.min.X;
    const std::int64_t lineCount = static_cast<std::int64_t>(scanLines.size());
    for (std::size_t p = 0; p < area.size(); ++p) {
        const Polygon& poly = area[p];
        if (poly.empty()) continue;
        std::size_t previous = poly.size() - 1;
        for (std::size_t current = 0; current < poly.size(); previous = current++) {
            const IntPoint& p0 = poly[previous];
            const IntPoint& p1 = poly[current];
            // An edge parallel to the scan lines crosses none; the x range is half open, so a
            // vertex the outline passes through counts once.
            if (p0.X == p1.X) continue;
            const std::int64_t lo = std::min(p0.X, p1.X);
            const std::int64_t hi = std::max(p0.X, p1.X);
            // The index range is clamped to existing lines; the x test below then drops lines
            // outside the edge's half-open range.
            const std::int64_t first = std::max<std::int64_t>((lo - startX) / d, 0);
            const std::int64_t last = std::min((hi - startX) / d, lineCount - 1);
            for (std::int64_t i = first; i <= last; ++i) {
                const std::int64_t x = startX + i * d + d / 2;
                if (x < lo || x >= hi) continue;
                SupportCrossing crossing;
                crossing.polygon = static_cast<std::int32_t>(p);
                crossing.x = x;
                // Example: edge (1000, 0) to (3000, 2000) at x 1500 gives 2000 + (-2000)(-1500) /
                // (-2000) = 500; the division truncates toward zero.
                crossing.y = p1.Y + (p0.Y - p1.Y) * (x - p1.X) / (p0.X - p1.X);
                crossing.previousVertex = static_cast<std::int32_t>(previous);
                crossing.currentVertex = static_cast<std::int32_t>(current);
                crossing.band = bandOf(crossing.y);
                scanLines[static_cast<std::size_t>(i)].push_back(crossing);
            }
        }
    }
    for (std::vector<SupportCrossing>& line : scanLines) {
        // Sorted ascending, each even-odd pair of records bounds one segment inside the outline.
        std::stable_sort(line.begin(), line.end(), byHeight);
    }
}

void SupportLinePattern::clearBandEdges() {
    for (std::vector<SupportCrossing>& line : scanLines) {
        // Records pair into segments 0-1, 2-3, ...: an even index starts one, an odd one ends
        // it. The first and the last record are the outline's own ends and stay.
        std::size_t j = 1;
        while (j + 1 < line.size()) {
            const std::int64_t y = line[j].y;
            // Removing two adjacent records keeps the even-odd pairing intact, and j is re-tested
            // against the record that moved into its place.
            if (std::abs(y - line[j + 1].y) <= gap) {
                // A piece no longer than the gap, or a gap no wider than it, would not print.
                line.erase(line.begin() + static_cast<std::ptrdiff_t>(j),
                           line.begin() + static_cast<std::ptrdiff_t>(j) + 2);
                continue;
            }
            const std::int64_t r = offsetInBand(y);
            const std::int64_t bandStart = bandHeight * bandOf(y) + bandReference;
            std::int64_t moved = y;
            // An even record starts a segment, so it moves up out of the gap. Example: band 20000,
            // gap 600, y 39700 has r 19700 above 19400 and moves to 40600.
            if (j % 2 == 0) {
                if (r < gap) {
                    moved = bandStart + gap;
                } else if (r > bandHeight - gap) {
                    moved = bandStart + bandHeight + gap;
                }
            } else {
                // An odd record ends a segment and moves down. Example: y 20300 has r 300 and
                // moves to 19400.
                if (r < gap) {
                    moved = bandStart - gap;
                } else if (r > bandHeight - gap) {
                    moved = bandStart + bandHeight - gap;
                }
            }
            line[j].y = moved;
            line[j].band = bandOf(moved);
            ++j;
        }
    }
}

void SupportLinePattern::cutAtBands() {
    for (std::vector<SupportCrossing>& line : scanLines) {
        const std::size_t count = line.size();
        for (std::size_t k = 0; k + 1 < count; k += 2) {
            const std::int64_t low = line[k].y;
            const std::int64_t high = line[k + 1].y;
            const std::int64_t x = line[k].x;
            for (std::int64_t t = bandOf(low) + 1; t <= bandOf(high); ++t) {
                const std::int64_t bandLine = t * bandHeight + bandReference;
                if (bandLine - gap > low && bandLine + gap < high) {
                    for (const std::int64_t y : {bandLine - gap, bandLine + gap}) {
                        SupportCrossing cut;
                        cut.x = x;
                        cut.y = y;
                        cut.band = bandOf(y);
                        // Cut records set only x, y and band; their polygon and vertex fields stay
                        // at the struct's defaults, which the join code tests.
                        line.push_back(cut);
                    }
                }
            }
        }
        std::stable_sort(line.begin(), line.end(), byHeight);
    }
}

void SupportLinePattern::emitLines() {
    const std::int64_t d = lineDistance;
    // Example: a 400 µm line width drops pieces shorter than 80 µm.
    const std::int64_t minLength = lineWidth / 5;
    const std::size_t count = scanLines.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::int64_t x = bounds.min.X + d / 2 + static_cast<std::int64_t>(k) * d;
        // Lines at or beyond the right edge of the area carry no segment.
        if (x >= bounds.max.X) break;
        const std::vector<SupportCrossing>& line = scanLines[k];
        const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(line.size());
        // Alternate lines run in opposite directions, so that joined lines form a zigzag.
        if (k % 2 == 0) {
            for (std::ptrdiff_t low = 0; low + 1 < size; low += 2) {
                if (line[low + 1].y - line[low].y < minLength) continue;
                emitSegment(IntPoint(x, line[low].y), IntPoint(x, line[low + 1].y));
            }
        } else {
            for (std::ptrdiff_t high = size - 1; high > 0; high -= 2) {
                if (line[high].y - line[high - 1].y < minLength) continue;
                emitSegment(IntPoint(x, line[high].y), IntPoint(x, line[high - 1].y));
            }
        }
        // A join needs a segment end on both this line and the next one.
        if (k + 1 < count && line.size() > 1 && scanLines[k + 1].size() > 1) joinLines(k, x);
    }
    scanLines.clear();
}

void SupportLinePattern::joinLines(std::size_t lineIndex, std::int64_t x) {
    const std::int64_t d = lineDistance;
    const std::vector<SupportCrossing>& here = scanLines[lineIndex];
    const std::vector<SupportCrossing>& next = scanLines[lineIndex + 1];
    // On lines with an even global number the lower segment ends take part, on the others the
    // upper ends.
    const int evenLine = (x / d) % 2 == 0 ? 1 : 0;
    const std::size_t parity = evenLine == 1 ? 0 : 1;
    // A pair joins only when each is the other's nearest, searched from the sparser line.
    if (next.size() < here.size()) {
        for (std::size_t i = parity; i < next.size(); i += 2) {
            const std::ptrdiff_t j = findNearestCrossing(IntPoint(x + d, next[i].y), here, parity);
            if (j < 0) continue;
            const std::ptrdiff_t back = findNearestCrossing(IntPoint(x, here[j].y), next, parity);
            if (back == static_cast<std::ptrdiff_t>(i)) joinPair(here[j], next[i], evenLine);
        }
    } else {
        for (std::size_t j = parity; j < here.size(); j += 2) {
            const std::ptrdiff_t i = findNearestCrossing(IntPoint(x, here[j].y), next, parity);
            if (i < 0) continue;
            const std::ptrdiff_t back =
                findNearestCrossing(IntPoint(x + d, next[i].y), here, parity);
            if (back == static_cast<std::ptrdiff_t>(j)) joinPair(here[j], next[i], evenLine);
        }
    }
}

std::ptrdiff_t SupportLinePattern::findNearestCrossing(const IntPoint& point,
                                                       const std::vector<SupportCrossing>& line,
                                                       std::size_t parity) const {
    const std::int64_t band = bandOf(point.Y);
    std::ptrdiff_t best = -1;
    float bestDistance = 0.0f;
    for (std::size_t i = parity; i < line.size(); i += 2) {
        // With band cutting only crossings in the point's own band qualify; -1 when none does.
        if (bandCutting && bandOf(line[i].y) != band) continue;
        const float distance = floatDistance(point, IntPoint(line[i].x, line[i].y));
        // Only a strictly smaller distance replaces the best, so the lowest index wins ties.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<std::ptrdiff_t>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void SupportLinePattern::joinPair(const SupportCrossing& onLine, const SupportCrossing& onNext,
                                  int evenLine) {
    const IntPoint from(onLine.x, onLine.y);
    const IntPoint to(onNext.x, onNext.y);
    // Two crossings on the same outline edge are joined straight; everything else goes to
    // joinCrossings.
    if (joinOnSameEdge(onLine, onNext, from, to)) return;
    joinCrossings(onLine, onNext, from, to, evenLine);
}

bool SupportLinePattern::joinOnSameEdge(const SupportCrossing& a, const SupportCrossing& b,
                                        const IntPoint& from, const IntPoint& to) {
    if (a.polygon == -1 || b.polygon == -1 || a.polygon != b.polygon ||
        a.previousVertex != b.previousVertex || a.currentVertex != b.currentVertex) {
        return false;
    }
    // Along the outline's own edge: printed whatever its length.
    emitSegment(from, to);
    return true;
}

void SupportLinePattern::joinCrossings(const SupportCrossing& a, const SupportCrossing& b,
                                       const IntPoint& from, const IntPoint& to, int evenLine) {
    // A polygon of -1 marks a record added by cutAtBands rather than one on an outline edge.
    const bool aCut = a.polygon == -1;
    const bool bCut = b.polygon == -1;
    if (aCut && bCut) {
        joinCutEnds(from, to);
    } else if (aCut || bCut) {
        joinWithStep(from, to, evenLine);
    } else {
        joinAlongOutline(a, b, from);
    }
}

void SupportLinePattern::joinAlongOutline(const SupportCrossing& a, const SupportCrossing& b,
                                          const IntPoint& from) {
    // Ends on different outlines are left unjoined.
    if (a.polygon != b.polygon) return;
    const Polygon& poly = area[static_cast<std::size_t>(a.polygon)];
    const std::size_t n = poly.size();
    const std::int64_t x = a.x;
    const std::int64_t limit = x + lineDistance;
    const std::size_t edgeFrom = static_cast<std::size_t>(a.previousVertex);
    const std::size_t edgeTo = static_cast<std::size_t>(a.currentVertex);
    const std::int64_t fromX = poly[edgeFrom].X;
    const std::int64_t toX = poly[edgeTo].X;
    // Walk toward the next scan line: on from the edge's end when the edge runs rightward
    // across this line, else back from its start.
    const bool forward = (fromX < x && toX >= x) || (fromX >= x && toX >= x && toX > fromX);
    // n - 1 steps backward modulo n. The walk starts at the edge's end that lies on the far side
    // of this scan line.
    const std::size_t step = forward ? 1 : n - 1;
    std::size_t previous = forward ? edgeFrom : edgeTo;
    std::size_t vertex = forward ? edgeTo : edgeFrom;
    IntPoint running = from;
    // Some vertex lies beyond the next line (the other crossing's edge reaches past it); the
    // bound only keeps a malformed outline from looping.
    for (std::size_t visited = 0; visited < n; ++visited) {
        const IntPoint& v = poly[vertex];
        // Interpolates where edge previous-vertex meets the next scan line at limit, in double,
        // and ends the walk there.
        if (v.X >= limit) {
            const IntPoint& p = poly[previous];
            const double y = static_cast<double>(p.Y) + static_cast<double>(v.Y - p.Y) *
                                                            static_cast<double>(limit - p.X) /
                                                            static_cast<double>(v.X - p.X);
            IntPoint end(limit, static_cast<std::int32_t>(y));
            // A piece touching a band gap or spanning two bands is flattened to the start height.
            if (touchesBandGap(running, end)) end.Y = from.Y;
            addJoinSegment(running, end);
            return;
        }
        if (v.X >= x) {
            IntPoint piece = v;
            if (touchesBandGap(running, piece)) piece.Y = from.Y;
            // running advances even when addJoinSegment drops a piece for being too long.
            addJoinSegment(running, piece);
            running = piece;
        }
        previous = vertex;
        vertex = (vertex + step) % n;
    }
}

void SupportLinePattern::joinWithStep(const IntPoint& from, const IntPoint& to, int evenLine) {
    // No step is drawn when either end lies inside a band gap.
    if (nearBandLine(from.Y) || nearBandLine(to.Y)) return;
    if (!(floatDistance(from, to) < static_cast<float>(joinLimit))) return;
    const bool nearSide = (evenLine == 1 && to.Y > from.Y) || (evenLine == 0 && to.Y < from.Y);
    // Example: d 2000, from (1000, 5000) to (3000, 7000) on an even line steps at x 1400, giving
    // segments to (1400, 5000), (1400, 7000) and (3000, 7000).
    const std::int64_t stepX = nearSide ? from.X + kStepInset : from.X + lineDistance - kStepInset;
    emitSegment(from, IntPoint(stepX, from.Y));
    emitSegment(IntPoint(stepX, from.Y), IntPoint(stepX, to.Y));
    emitSegment(IntPoint(stepX, to.Y), to);
}

void SupportLinePattern::joinCutEnds(const IntPoint& from, const IntPoint& to) {
    addJoinSegment(from, to);
}

void SupportLinePattern::addJoinSegment(const IntPoint& from, const IntPoint& to) {
    // Example: d 2000 gives joinLimit 6000 µm; longer joins are dropped.
    if (floatDistance(from, to) < static_cast<float>(joinLimit)) emitSegment(from, to);
}

bool SupportLinePattern::touchesBandGap(const IntPoint& a, const IntPoint& b) const {
    // True when either end is in a gap or the ends lie in different bands.
    return nearBandLine(a.Y) || nearBandLine(b.Y) || bandOf(a.Y) != bandOf(b.Y);
}

std::int64_t SupportLinePattern::bandOf(std::int64_t y) const {
    // Band 0 covers y from bandReference up to, but not including, bandReference + bandHeight; y
    // just below bandReference is band -1.
    return floorDiv(y - bandReference, bandHeight);
}

std::int64_t SupportLinePattern::offsetInBand(std::int64_t y) const {
    // Always in [0, bandHeight) thanks to floorDiv.
    return y - bandReference - bandOf(y) * bandHeight;
}

bool SupportLinePattern::nearBandLine(std::int64_t y) const {
    const std::int64_t r = offsetInBand(y);
    // Inside the gap on either side of a band line: with 20000 and 600, r below 600 or above
    // 19400.
    return r < gap || r > bandHeight - gap;
}

void SupportLinePattern::emitSegment(const IntPoint& from, const IntPoint& to) {
    // Both ends pass through rotation.unapply before the two-point path is appended to result.
    result.push_back(Polygon{rotation.unapply(from), rotation.unapply(to)});
}
