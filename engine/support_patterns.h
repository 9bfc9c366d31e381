#pragma once

// The lines that print a support island: grid and line patterns from the plain line fills, and
// the zigzag pattern, whose neighbouring scan lines are joined into zigzags and which is cut
// into bands so that the printed support breaks away in pieces.
//
// Units: micrometres (64-bit), angles in degrees. Every line and join is appended to the
// caller's result as a two-point polygon (an open line); the path order later chains lines and
// joins that share ends.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/polygon.h"

class ConfigSettings;
struct SupportLayerPart;

// Fills one support island with the pattern of the cartridge that prints the support:
// supportType 0 grid, 1 lines, 2 zigzag, at supportLineDistance (nothing when it is 0 or less)
// with that cartridge's extrusionWidth and infillOverlap. The island's sparse area is filled
// when the support interface is on (the interface is printed apart), else its whole outline.
void fillSupportPattern(const SupportLayerPart& part, const ConfigSettings& settings, int layerNr,
                        PolygonSet& result);

// One crossing of a scan line with the area's outline, or an end made by a band cut.
struct SupportCrossing {
    std::int32_t polygon = -1;  // index in the area; -1 for a band cut
    std::int64_t x = 0;         // the scan line's position
    std::int64_t y = 0;
    std::int32_t previousVertex = -1;  // the crossed edge's first vertex; -1 for a band cut
    std::int32_t currentVertex = -1;   // the crossed edge's second vertex; -1 for a band cut
    std::int64_t band = 0;             // which band of the pattern the crossing lies in
};

// The zigzag support of one island and layer: built, generated once, destroyed.
//
// Scan lines lie on the global grid of the line fills (x = k * d + d / 2 in the rotated
// frame). Their segments end on the area's outline (the area is not grown by the overlap).
// Every band height of y (from y = 0) the segments are interrupted by a gap of twice the gap
// value; segment ends that fall near a band line are moved to the edge of that gap, and pieces
// no longer than the gap vanish. Neighbouring scan lines are joined at alternate ends: along the
// crossed outline edge, along the outline, or with a step where a band cut ends a segment;
// joins longer than three line distances, and joins across a band line, are left out.
class SupportLinePattern {
public:
    // The area is owned by the caller and is rotated in place by the angle.
    SupportLinePattern(PolygonSet& area, PolygonSet& result, int lineDistance, int lineWidth,
                       int overlapPercent, double angle, int layerNr);

    // Appends the lines and joins. The support writer passes 20000, 600 and true on every
    // layer. Nothing for a line distance or band height of 0 or less.
    void generate(int bandHeight, int gapSize, bool cutBands);

private:
    void setup(int bandHeight, int gapSize, bool cutBands);
    void scanCrossings();
    void clearBandEdges();
    void cutAtBands();
    void emitLines();
    void joinLines(std::size_t line, std::int64_t x);
    // The record of the given index parity nearest to the point, or -1; with band cutting only
    // records in the point's band count.
    std::ptrdiff_t findNearestCrossing(const IntPoint& point,
                                       const std::vector<SupportCrossing>& line,
                                       std::size_t parity) const;
    void joinPair(const SupportCrossing& onLine, const SupportCrossing& onNext, int evenLine);
    bool joinOnSameEdge(const SupportCrossing& a, const SupportCrossing& b, const IntPoint& from,
                        const IntPoint& to);
    void joinCrossings(const SupportCrossing& a, const SupportCrossing& b, const IntPoint& from,
                       const IntPoint& to, int evenLine);
    void joinAlongOutline(const SupportCrossing& a, const SupportCrossing& b, const IntPoint& from);
    void joinWithStep(const IntPoint& from, const IntPoint& to, int evenLine);
    void joinCutEnds(const IntPoint& from, const IntPoint& to);
    void addJoinSegment(const IntPoint& from, const IntPoint& to);
    bool touchesBandGap(const IntPoint& a, const IntPoint& b) const;

    // Band arithmetic floors, so bands stay one band height apart below y = 0 as well.
    std::int64_t bandOf(std::int64_t y) const;
    std::int64_t offsetInBand(std::int64_t y) const;
    bool nearBandLine(std::int64_t y) const;
    void emitSegment(const IntPoint& from, const IntPoint& to);

    PolygonSet& area;
    PolygonSet& result;
    IntBoundingBox bounds;  // of the rotated area; min x snapped to the grid below it
    std::int64_t lineDistance;
    int lineWidth;
    int overlapPercent;  // kept with the pattern; the zigzag ends on the outline itself
    int layerNr;
    double angle;
    RotationMatrix2D rotation;  // identity until set up
    std::vector<std::vector<SupportCrossing>> scanLines;
    std::int64_t bandReference = 0;
    std::int64_t bandHeight = 20000;
    std::int64_t gap = 600;
    std::int64_t joinLimit;  // three line distances
    bool bandCutting = false;
};
