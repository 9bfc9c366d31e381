/*
 * Gathers one layer's moves into paths, a path being a run of points that share one style pointer,
 * while currentPosition and extruder follow the planned head. Travels decide here whether to comb
 * and whether to retract. Fan commands go to the emitter at once or are held until the layer is
 * written. Borrowed styles can be copied into the buffer. forceMinimalLayerTime lowers the
 * extrusion speed factor and sets extraDelay so the layer lasts its minimal time.
 */
#include "gcode/layer_path_buffer.h"

#include <algorithm>
#include <cmath>

#include "engine/polygon_orderer.h"

namespace {

// XY distance in mm between two micrometre points.
double millimetresBetween(const IntPoint& a, const IntPoint& b) {
    const double dx = (b.X - a.X) / 1000.0;
    const double dy = (b.Y - a.Y) / 1000.0;
    return std::sqrt(dx * dx + dy * dy);
}

// Lets per-cartridge lists be shorter than the cartridge count: a missing entry reads as the
// fallback.
template <typename T>
T valueOr(const std::vector<T>& values, size_t index, T fallback) {
    return index < values.size() ? values[index] : fallback;
}

}  // namespace

LayerPathBuffer::LayerPathBuffer(GcodeEmitter& emitter, const std::vector<int>& travelSpeeds,
                                 const std::vector<int>& retractionMinimalDistances, bool spiralize)
    : LayerPathBuffer(emitter,
                      LayerStart{emitter.currentXY(), emitter.startXY(), emitter.currentTool},
                      travelSpeeds, retractionMinimalDistances, spiralize) {
    // The delegated constructor sets plannedAhead to true, so this buffer resets it afterwards.
    // Its fan commands then go straight to the emitter, because it starts from where the emitter
    // stands now.
    plannedAhead = false;
}

LayerPathBuffer::LayerPathBuffer(GcodeEmitter& emitter, const LayerStart& start,
                                 const std::vector<int>& travelSpeeds,
                                 const std::vector<int>& retractionMinimalDistances, bool spiralize)
    : emitter(emitter),
      start(start),
      currentPosition(start.position),
      extruder(start.tool),
      plannedAhead(true) {
    // Every cartridge has a travel style and a minimal distance, even when a caller passed
    // fewer values than travel speeds.
    const size_t count = std::max<size_t>(1, travelSpeeds.size());
    // The count is at least 1, so slot 0 always exists for slotOf's fallback. After this the
    // vector is never resized, because paths keep pointers into it.
    travelStyles.reserve(count);
    for (size_t i = 0; i < count; ++i)
        travelStyles.emplace_back(valueOr(travelSpeeds, i, 0), 0, "travel", spiralize);
    retractionMinimalDistance.reserve(count);
    for (size_t i = 0; i < count; ++i)
        retractionMinimalDistance.push_back(valueOr(retractionMinimalDistances, i, 0));
}

LayerPathBuffer::~LayerPathBuffer() = default;

// A tool with no entry, such as kNoTool (100) or a negative number, uses slot 0.
size_t LayerPathBuffer::slotOf(int tool) const {
    return tool >= 0 && static_cast<size_t>(tool) < travelStyles.size() ? static_cast<size_t>(tool)
                                                                        : 0;
}

// The result is truncated by integer division: speed 45 at factor 33 gives 1485 / 100 = 14 mm/s.
int LayerPathBuffer::scaledSpeed(const PathStyle& style) const {
    const int factor = style.lineWidth != 0 ? extrusionSpeedFactor : travelSpeedFactor;
    return style.speed * factor / 100;
}

PlannedPath& LayerPathBuffer::latestPath(const PathStyle& style) {
    // A move extends the last path only when it has the very same style object and is not marked
    // done; otherwise a new path starts with the current extruder.
    if (!paths.empty() && paths.back().style == &style && !paths.back().done) return paths.back();
    PlannedPath path;
    path.style = &style;
    path.extruder = extruder;
    paths.push_back(std::move(path));
    return paths.back();
}

void LayerPathBuffer::setCombBoundary(const PolygonSet* boundary) {
    combing.reset();
    if (boundary) combing = std::make_unique<TravelCombing>(boundary);
}

void LayerPathBuffer::addTravel(const IntPoint& target) {
    const size_t slot = slotOf(extruder);
    PlannedPath& path = latestPath(travelStyles[slot]);
    // Only the length of this vector matters; its direction (target to current) does not.
    const IntPoint distance(currentPosition.X - target.X, currentPosition.Y - target.Y);
    const std::int32_t minimal = retractionMinimalDistance[slot];

    // The branches are tried in order, so alwaysRetract with combing wins over forceRetraction,
    // and combing wins over retractWithoutCombing. The combed route's points come before the
    // target itself.
    if (alwaysRetract && combing) {
        route.clear();
        if (combing->planTravel(currentPosition, target, route))
            path.points.insert(path.points.end(), route.begin(), route.end());
        path.retract = true;
    } else if (forceRetraction) {
        if (!isShorterThan(distance, minimal)) path.retract = true;
        // The forced retraction is used up by this travel even when the travel is too short to
        // retract.
        forceRetraction = false;
    } else if (combing) {
        route.clear();
        if (combing->planTravel(currentPosition, target, route))
            path.points.insert(path.points.end(), route.begin(), route.end());
        else if (!isShorterThan(distance, minimal))
            path.retract = true;
    } else if (retractWithoutCombing) {
        if (!isShorterThan(distance, minimal)) path.retract = true;
    }
    path.points.push_back(target);
    currentPosition = target;
}

void LayerPathBuffer::addExtrusionMove(const IntPoint& target, const PathStyle& style) {
    latestPath(style).points.push_back(target);
    currentPosition = target;
}

void LayerPathBuffer::addPolygon(const Polygon& polygon, int startIndex, const PathStyle& style) {
    const size_t count = polygon.size();
    if (count == 0) return;
    // An out-of-range start index falls back to vertex 0. With 4 vertices and start 2, this
    // travels to 2, extrudes to 3, 0 and 1, and then back to 2.
    const size_t start = startIndex >= 0 && static_cast<size_t>(startIndex) < count
                             ? static_cast<size_t>(startIndex)
                             : 0;
    addTravel(polygon[start]);
    for (size_t i = 1; i < count; ++i) addExtrusionMove(polygon[(start + i) % count], style);
    // A line is printed from its start end to its other end only; a closed polygon is closed.
    if (count >= 3) addExtrusionMove(polygon[start], style);
}

void LayerPathBuffer::addPolygonsInOrder(const PolygonSet& set, const PathStyle& style) {
    // The order is chosen from the head's current position, so it depends on the moves planned
    // before this call.
    PolygonOrderer orderer(currentPosition);
    orderer.addPolygons(set);
    orderer.computeOrder();
    for (const std::int32_t index : orderer.polyOrder)
        addPolygon(*orderer.polygons[index], orderer.polyStart[index], style);
}

void LayerPathBuffer::forceNewPathStart() {
    if (!paths.empty()) paths.back().done = true;
}

void LayerPathBuffer::moveInsideBoundary(int distance) {
    // This does nothing without combing or when the head is already inside. A point still outside
    // after both pushes adds no travel.
    if (!combing || combing->isInside(currentPosition)) return;
    IntPoint point = currentPosition;
    if (!combing->pushInside(point, distance)) return;
    // A second push settles a point that the first one left on or beyond another edge near a
    // corner; whether it moves again does not matter.
    combing->pushInside(point, distance);
    if (combing->isInside(point)) {
        addTravel(point);
        // Marking the path done makes the next move start a fresh path instead of extending this
        // travel.
        forceNewPathStart();
    }
}

void LayerPathBuffer::emitFan(int cartridge, double percent) {
    if (plannedAhead)
        plannedFans.emplace_back(cartridge, percent);
    else
        emitter.emitFan(cartridge, percent);
}

void LayerPathBuffer::writePlannedFans() {
    for (const std::pair<int, double>& fan : plannedFans) emitter.emitFan(fan.first, fan.second);
    plannedFans.clear();
}

void LayerPathBuffer::adoptStyles() {
    // Few distinct styles per layer, and consecutive paths mostly share one: a short list of
    // (original, copy) pairs with the last match remembered is enough.
    std::vector<std::pair<const PathStyle*, const PathStyle*>> copies;
    const PathStyle* lastOriginal = nullptr;
    const PathStyle* lastCopy = nullptr;
    for (PlannedPath& path : paths) {
        const PathStyle* style = path.style;
        if (style == lastOriginal) {
            path.style = lastCopy;
            continue;
        }
        // The buffer's own travel styles already live here and are left alone. Every other style
        // is copied once into adoptedStyles, and paths sharing that original share the copy.
        const bool own = std::any_of(travelStyles.begin(), travelStyles.end(),
                                     [style](const PathStyle& travel) { return &travel == style; });
        const PathStyle* copy = style;
        if (!own) {
            const auto found =
                std::find_if(copies.begin(), copies.end(),
                             [style](const auto& entry) { return entry.first == style; });
            if (found != copies.end()) {
                copy = found->second;
            } else {
                adoptedStyles.push_back(*style);
                copy = &adoptedStyles.back();
                copies.emplace_back(style, copy);
            }
        }
        lastOriginal = style;
        lastCopy = copy;
        path.style = copy;
    }
}

void LayerPathBuffer::forceMinimalLayerTime(const std::vector<double>& minimalLayerTimes,
                                            const std::vector<int>& minimalFeedrates) {
    // Times at the unscaled style speeds. A style without a speed cannot be timed and would
    // make the whole layer endless; it is left out.
    double extrusionTime = 0.0;
    double travelTime = 0.0;
    // Timing starts at the layer's start position, so the distance to the first point counts as
    // well.
    IntPoint previous = start.position;
    for (const PlannedPath& path : paths) {
        const PathStyle& style = *path.style;
        for (const IntPoint& point : path.points) {
            if (style.speed > 0) {
                const double seconds = millimetresBetween(previous, point) / style.speed;
                (style.lineWidth != 0 ? extrusionTime : travelTime) += seconds;
            }
            previous = point;
        }
    }

    const size_t slot = slotOf(extruder);
    const double minimalTime = valueOr(minimalLayerTimes, slot, 0.0);
    const int minimalSpeed = valueOr(minimalFeedrates, slot, 0);
    // The function leaves when the layer already takes long enough or has no extrusion time.
    // Written with negations, the test also leaves on NaN.
    if (!(minimalTime > extrusionTime + travelTime) || !(extrusionTime > 0.0)) return;

    // Travels keep their speed, so only the extrusion stretches to fill the time left.
    double factor = extrusionTime / std::max(1.0, minimalTime - travelTime);
    for (const PlannedPath& path : paths) {
        const PathStyle& style = *path.style;
        if (style.lineWidth == 0 || style.speed <= 0) continue;
        // The factor only grows, so later paths use the grown factor.
        if (static_cast<int>(style.speed * factor) < minimalSpeed)
            factor = static_cast<double>(minimalSpeed) / style.speed;
    }
    // The factor is only ever lowered. With 0.875 it becomes 87, while the delay below still uses
    // 0.875. An existing lower factor is kept and is the one the delay uses.
    if (extrusionSpeedFactor > factor * 100)
        extrusionSpeedFactor = std::max(1, static_cast<int>(factor * 100));
    else
        factor = extrusionSpeedFactor / 100.0;

    // With the example: 10 - 6 / 0.875 - 2 ≈ 1.14 s. A delay of 0.1 s or less leaves extraDelay
    // unchanged.
    const double delay = minimalTime - extrusionTime / factor - travelTime;
    if (delay > 0.1) extraDelay = delay;
}
