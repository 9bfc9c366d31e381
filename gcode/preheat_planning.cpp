/*
 * Works out, per cartridge, when the waiting cartridge starts heating, and keeps lower bounds on
 * nozzle temperatures. Each path is timed on the emitter's dry-run estimator, whose position and
 * speeds carry from path to path. computeToolEndTimes fills toolTimesCopy, which
 * computePreheatStarts reads, so it must run first. NozzleHeatBounds starts from reset, then takes
 * set-points, waits and stretches of time in the order the lines are written.
 */
#include "gcode/preheat_planning.h"

#include <algorithm>
#include <limits>

#include "gcode/gcode_emitter.h"
#include "gcode/layer_path_buffer.h"

namespace {

bool isCartridge(int index) { return index >= 0 && index < GcodeEmitter::kMaxCartridges; }

// A nozzle that cools counts the moves' estimated time a quarter longer (see NozzleHeatBounds).
constexpr double kSlowPrinterShare = 1.25;

}  // namespace

PreheatPlan planPreheat(const GcodeEmitter& emitter, int cartridge, double endTime) {
    PreheatPlan plan;
    plan.endTime = endTime;
    const int other = otherCartridge(cartridge);
    // A cartridge outside the valid range, or one whose partner is, keeps coolHeatTime 0 and
    // preheatStart -1.
    if (!isCartridge(cartridge) || !isCartridge(other)) return plan;

    const double drop = emitter.printTemperature[other] - emitter.standbyTemperature[other];
    const double cooling = emitter.coolingRate[other];
    const double heating = emitter.heatingRate[other];
    // E.g. print 210, standby 160, cooling 1, heating 2: a drop of 50 gives (1 + 0.5) * 50 = 75 s.
    plan.coolHeatTime = (1 / cooling + 1 / heating) * drop;
    // The comparisons are negated so that a NaN temperature or end time also means no preheat; the
    // cool-and-heat time is still returned.
    if (!(emitter.standbyTemperature[other] < emitter.printTemperature[other]) ||
        !(endTime >= emitter.preheatThresholdTime[other]))
        return plan;

    // E.g. with both heating rates 2, cooling 1 and endTime 60, the start is 2 * 60 / 3 = 40 s.
    if (plan.coolHeatTime > endTime) {
        // Too short a stint to reach standby: the other cartridge cools from the start and
        // heats back from the moment at which both ramps meet the end time.
        plan.preheatStart = heating * endTime / (emitter.heatingRate[cartridge] + cooling);
    } else {
        // E.g. endTime 200, drop 50, heating 2: heating starts at 175 s.
        plan.preheatStart = endTime - drop / heating;
    }
    return plan;
}

double preheatStartOf(const std::vector<double>& preheatStarts, int cartridge) {
    if (cartridge < 0 || static_cast<size_t>(cartridge) >= preheatStarts.size()) return -1.0;
    return preheatStarts[static_cast<size_t>(cartridge)];
}

double LayerPathBuffer::timePath(const PlannedPath& path, bool liftHead, int /*layerThickness*/,
                                 int /*layerNumber*/, bool skipFirstPoint) {
    GcodeEmitter& e = emitter;
    e.dryRunTime = 0.0;
    if (path.retract) e.dryRunRetraction(false);
    e.pathType = pathTypeForStyle(path.style->name, e.pathType);
    const int speed = scaledSpeed(*path.style);
    // The dry run stays at the layer's height: a spiralized path is timed flat, from its first
    // point.
    const size_t first = skipFirstPoint && !path.style->spiralize ? 1 : 0;
    for (size_t k = first; k < path.points.size(); ++k)
        e.dryRunMove(path.points[k], speed, path.style->lineWidth);
    if (liftHead && extraDelay > 0.0) {
        // The small-layer lift's retraction and side step; the dwell itself is not counted.
        e.dryRunRetraction(true);
        e.dryRunMove(IntPoint(e.dryRunPosition.x + 20000, e.dryRunPosition.y),
                     travelStyles[slotOf(extruder)].speed, 0);
    }
    // Only this path's blocks are estimated and dropped. The estimator keeps its position and last
    // speeds, so the next path's first junction depends on this one.
    e.dryRunTime = e.dryRunEstimator.calculate();
    e.dryRunEstimator.clearBlocks();
    return e.dryRunTime;
}

void LayerPathBuffer::computeToolEndTimes(bool liftHead, int layerThickness, int layerNumber) {
    GcodeEmitter& e = emitter;
    const size_t count = e.cartridgeCount > 0 ? static_cast<size_t>(e.cartridgeCount) : 0;
    e.toolTimes.assign(count, 0.0);
    e.toolTimesCopy.assign(count, 0.0);
    for (size_t i = 0; i < paths.size(); ++i) {
        const PlannedPath& path = paths[i];
        const int cartridge = path.extruder;
        const int other = otherCartridge(cartridge);
        // Only a path whose waiting cartridge stands by and preheats needs its time.
        const bool timed = cartridge >= 0 && static_cast<size_t>(cartridge) < count &&
                           isCartridge(other) && e.standbyEnabled[other] && e.preheatEnabled[other];
        if (timed) {
            // A running sum, so each timed entry holds the cartridge's time up to the end of its
            // path: paths of 10 s and 15 s record 10 and 25.
            e.toolTimes[cartridge] += timePath(path, liftHead, layerThickness, layerNumber, false);
            pathTimes.push_back({static_cast<std::int32_t>(i), e.toolTimes[cartridge], cartridge});
        } else {
            // Untimed paths still get an entry marked -1, keeping one entry per path; pathTimes is
            // appended to, not cleared, here.
            pathTimes.push_back({-1, -1.0, cartridge});
        }
    }
    e.toolTimesCopy = e.toolTimes;
}

std::vector<double> LayerPathBuffer::computePreheatStarts() {
    GcodeEmitter& e = emitter;
    const size_t count = e.cartridgeCount > 0 ? static_cast<size_t>(e.cartridgeCount) : 0;
    e.toolEndTimes.resize(count);
    e.toolCoolHeatTimes.resize(count);
    e.preheatStartTimes.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // A cartridge without a time ends at 0, which fails any positive preheat threshold.
        const double endTime = i < e.toolTimesCopy.size() ? e.toolTimesCopy[i] : 0.0;
        const PreheatPlan plan = planPreheat(e, static_cast<int>(i), endTime);
        e.toolEndTimes[i] = plan.endTime;
        e.toolCoolHeatTimes[i] = plan.coolHeatTime;
        e.preheatStartTimes[i] = plan.preheatStart;
    }
    return e.preheatStartTimes;
}

void NozzleHeatBounds::reset(double feedClock) {
    nozzles.fill(Nozzle{});
    countedFeedClock = feedClock;
}

void NozzleHeatBounds::setTarget(int n, double celsius) {
    if (isNozzle(n)) nozzles[n].setPoint = celsius;
}

void NozzleHeatBounds::switchOff(int n) {
    if (!isNozzle(n)) return;
    nozzles[n].setPoint = 0.0;
    nozzles[n].off = true;
}

bool NozzleHeatBounds::switchedOff(int n) const { return isNozzle(n) && nozzles[n].off; }

void NozzleHeatBounds::settle(int n, double celsius) {
    if (isNozzle(n)) nozzles[n] = Nozzle{celsius, celsius, false, true};
}

void NozzleHeatBounds::pass(double shortest, double longest) {
    for (Nozzle& nozzle : nozzles) {
        // E.g. bound 210, set-point 170, longest 30 s gives 180. After switchOff with an infinite
        // longest, the bound drops to 0.
        if (nozzle.bound < nozzle.setPoint) {
            if (nozzle.known)
                nozzle.bound = std::min(nozzle.setPoint, nozzle.bound + kHeatingRate * shortest);
        } else if (nozzle.bound > nozzle.setPoint) {
            nozzle.bound = std::max(nozzle.setPoint, nozzle.bound - kCoolingRate * longest);
        }
    }
}

double NozzleHeatBounds::movesSince(double feedClock) {
    // A clock that has gone back counts as no time.
    const double seconds = std::max(0.0, feedClock - countedFeedClock);
    countedFeedClock = feedClock;
    return seconds;
}

void NozzleHeatBounds::passMoves(double feedClock, double estimated) {
    const double shortest = movesSince(feedClock);
    if (estimated < 0.0) {
        pass(shortest, std::numeric_limits<double>::infinity());
        return;
    }
    // E.g. feed-rate time 40 s: heating counts 40 s; cooling counts 60 s with a 48 s estimate, and
    // 50 s with one of 30 s.
    pass(shortest, std::max(shortest, estimated) * kSlowPrinterShare);
}

void NozzleHeatBounds::passToolChange(double feedClock) {
    const double shortest = movesSince(feedClock);
    // The change's lines are already on the feed-rate clock, so one time serves both, with a
    // quarter more for cooling.
    pass(shortest, shortest * kSlowPrinterShare);
}

double NozzleHeatBounds::longestWait(int n, double celsius) const {
    if (!isNozzle(n)) return 0.0;
    if (!nozzles[n].known) return std::numeric_limits<double>::infinity();
    if (!(nozzles[n].bound < celsius)) return 0.0;
    // E.g. from a bound of 180 up to 210 takes 30 / 2 = 15 s.
    return (celsius - nozzles[n].bound) / kHeatingRate;
}

bool NozzleHeatBounds::atLeast(int n, double celsius) const {
    return isNozzle(n) && nozzles[n].known && nozzles[n].bound >= celsius;
}

double NozzleHeatBounds::lowerBound(int n) const { return isNozzle(n) ? nozzles[n].bound : 0.0; }
