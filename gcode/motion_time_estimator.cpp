#include "gcode/motion_time_estimator.h"

#include <algorithm>
#include <cmath>

namespace {

// The slowest speed the planner brakes to at the end of a sequence.
constexpr double kMinimumPlannerSpeed = 0.05;
// Its square as the planner has always used it: 0.05 * 0.05 in double arithmetic.
constexpr double kMinimumPlannerSpeedSquared = 0.0025000000000000005;

// Distance needed to go from one rate to another at the given acceleration. The squares and
// the result are kept in single precision, as the firmware model does.
float accelerationDistance(double fromRate, double toRate, double acceleration) {
    const float a = static_cast<float>(acceleration);
    if (a == 0.0f) return 0.0f;
    const float from = static_cast<float>(fromRate);
    const float to = static_cast<float>(toRate);
    const float difference = to * to - from * from;
    return static_cast<float>(difference / (2.0 * a));
}

// Where acceleration from the entry rate meets deceleration to the exit rate on a move too
// short to reach its speed.
double intersectionDistance(double entryRate, double exitRate, double acceleration, double length) {
    if (acceleration == 0.0) return 0.0;
    return (2.0 * acceleration * length - entryRate * entryRate + exitRate * exitRate) /
           (4.0 * acceleration);
}

// The trapezoid rule: entry and exit speeds are given as speeds, turned into factors of the
// nominal speed and back, as the firmware does.
void computeTrapezoid(MotionBlock& block, double entrySpeed, double exitSpeed) {
    const double v = block.nominalSpeed;
    const double entryRate = (entrySpeed / v) * v;
    const double exitRate = (exitSpeed / v) * v;
    const double a = block.acceleration;

    double accel = accelerationDistance(entryRate, v, a);
    const double decel = accelerationDistance(v, exitRate, -a);
    double plateau = block.length - accel - decel;
    if (plateau < 0.0) {
        accel = intersectionDistance(entryRate, exitRate, a, block.length);
        accel = std::max(accel, 0.0);
        accel = std::min(accel, block.length);
        plateau = 0.0;
    }
    block.accelDistance = accel;
    block.cruiseEndDistance = accel + plateau;
    block.entryRate = entryRate;
    block.exitRate = exitRate;
}

// Largest speed at the start of a move of this length from which targetSpeed is still
// reachable at the given (positive) acceleration.
double maxAllowableSpeed(double acceleration, double targetSpeedSquared, double length) {
    return std::sqrt(targetSpeedSquared + 2.0 * acceleration * length);
}

}  // namespace

void MotionTimeEstimator::setLimits(const std::array<double, kLimitCount>& limits) {
    maxFeedrate = {limits[0], limits[1], limits[2], limits[3]};
    minimumFeedrate = limits[4];
    defaultAcceleration = limits[5];
    maxAcceleration = {limits[6], limits[7], limits[8], limits[9]};
    maxXYJerk = limits[10];
    maxZJerk = limits[11];
    maxEJerk = limits[12];
}

bool MotionTimeEstimator::moves(const std::array<double, 4>& from,
                                const std::array<double, 4>& to) {
    double maxDelta = 0.0;
    for (int i = 0; i < 4; ++i) maxDelta = std::max(maxDelta, std::fabs(to[i] - from[i]));
    return maxDelta > 0.0;
}

void MotionTimeEstimator::plan(double x, double y, double z, double e, double speed) {
    const std::array<double, 4> target{x, y, z, e};
    MotionBlock block;
    block.maxDelta = 0.0;
    for (int i = 0; i < 4; ++i) {
        block.delta[i] = target[i] - position[i];
        block.absDelta[i] = std::fabs(block.delta[i]);
        block.maxDelta = std::max(block.maxDelta, block.absDelta[i]);
    }
    if (!(block.maxDelta > 0.0)) return;

    double v = speed;
    if (v < minimumFeedrate) v = minimumFeedrate;

    // The length goes through single precision twice, as in the firmware model.
    const double sumOfSquares = block.absDelta[X] * block.absDelta[X] +
                                block.absDelta[Y] * block.absDelta[Y] +
                                block.absDelta[Z] * block.absDelta[Z];
    double length =
        static_cast<float>(std::sqrt(static_cast<double>(static_cast<float>(sumOfSquares))));
    if (length == 0.0) length = block.absDelta[E];  // a pure extrusion or retraction
    block.length = length;

    std::array<double, 4> axisSpeed{};
    for (int i = 0; i < 4; ++i) axisSpeed[i] = block.delta[i] * v / length;

    double factor = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(axisSpeed[i]) > maxFeedrate[i])
            factor = std::min(factor, maxFeedrate[i] / std::fabs(axisSpeed[i]));
    }
    if (factor < 1.0) {
        v *= factor;
        for (double& s : axisSpeed) s *= factor;
    }
    block.nominalSpeed = v;

    // A limited axis sets the acceleration to its own limit, not to a scaled value.
    double acceleration = defaultAcceleration;
    for (int i = 0; i < 4; ++i) {
        if (acceleration * block.absDelta[i] / length > maxAcceleration[i])
            acceleration = maxAcceleration[i];
    }
    block.acceleration = acceleration;

    double safeSpeed = maxXYJerk * 0.5;
    if (std::fabs(axisSpeed[Z]) > maxZJerk * 0.5) safeSpeed = std::min(safeSpeed, maxZJerk * 0.5);
    if (std::fabs(axisSpeed[E]) > maxEJerk * 0.5) safeSpeed = std::min(safeSpeed, maxEJerk * 0.5);
    safeSpeed = std::min(safeSpeed, v);

    double junctionSpeed = safeSpeed;
    if (!blocks.empty() && previousNominalSpeed > 0.0001) {
        const double dx = axisSpeed[X] - previousSpeed[X];
        const double dy = axisSpeed[Y] - previousSpeed[Y];
        const double xyJerk = std::sqrt(dx * dx + dy * dy);
        double g = 1.0;
        if (xyJerk > maxXYJerk) g = maxXYJerk / xyJerk;
        const double zJerk = std::fabs(axisSpeed[Z] - previousSpeed[Z]);
        if (zJerk > maxZJerk) g = std::min(g, maxZJerk / zJerk);
        const double eJerk = std::fabs(axisSpeed[E] - previousSpeed[E]);
        if (eJerk > maxEJerk) g = std::min(g, maxEJerk / eJerk);
        junctionSpeed = std::min(previousNominalSpeed, g * v);
    }
    block.maxEntrySpeed = junctionSpeed;

    const double allowable = maxAllowableSpeed(acceleration, kMinimumPlannerSpeedSquared, length);
    block.entrySpeed = std::min(junctionSpeed, allowable);
    block.fullSpeedReachable = allowable >= v;
    block.needsTrapezoid = true;

    previousSpeed = axisSpeed;
    previousNominalSpeed = v;
    position = target;

    // The new block's exit is the safe speed: it may be the last one, and the next plan does
    // not revisit it until calculate runs.
    computeTrapezoid(block, block.entrySpeed, safeSpeed);
    blocks.push_back(block);
}

double MotionTimeEstimator::calculate() {
    const int count = static_cast<int>(blocks.size());

    // Backward pass: the first and the last block are never the current block here.
    for (int k = count - 2; k >= 1; --k) {
        MotionBlock& current = blocks[k];
        const MotionBlock& next = blocks[k + 1];
        if (current.entrySpeed != current.maxEntrySpeed) {
            if (!current.fullSpeedReachable && current.maxEntrySpeed > next.entrySpeed) {
                current.entrySpeed =
                    std::min(current.maxEntrySpeed,
                             maxAllowableSpeed(current.acceleration,
                                               next.entrySpeed * next.entrySpeed, current.length));
            } else {
                current.entrySpeed = current.maxEntrySpeed;
            }
            current.needsTrapezoid = true;
        }
    }

    // Forward pass.
    for (int k = 1; k < count; ++k) {
        const MotionBlock& previous = blocks[k - 1];
        MotionBlock& current = blocks[k];
        if (!previous.fullSpeedReachable && previous.entrySpeed < current.entrySpeed) {
            const double entry = std::min(
                current.entrySpeed,
                maxAllowableSpeed(previous.acceleration, previous.entrySpeed * previous.entrySpeed,
                                  previous.length));
            if (entry != current.entrySpeed) {
                current.entrySpeed = entry;
                current.needsTrapezoid = true;
            }
        }
    }

    // Profiles of the marked blocks; the last one brakes to the minimum planner speed.
    for (int k = 0; k + 1 < count; ++k) {
        MotionBlock& current = blocks[k];
        const MotionBlock& next = blocks[k + 1];
        if (current.needsTrapezoid || next.needsTrapezoid) {
            computeTrapezoid(current, current.entrySpeed, next.entrySpeed);
            current.needsTrapezoid = false;
        }
    }
    if (count > 0) {
        MotionBlock& last = blocks[count - 1];
        computeTrapezoid(last, last.entrySpeed, kMinimumPlannerSpeed);
        last.needsTrapezoid = false;
    }

    double total = 0.0;
    for (const MotionBlock& b : blocks) {
        const double a = b.acceleration;
        total +=
            (std::sqrt(b.entryRate * b.entryRate + 2.0 * a * b.accelDistance) - b.entryRate) / a;
        total += (b.cruiseEndDistance - b.accelDistance) / b.nominalSpeed;
        total += (std::sqrt(b.exitRate * b.exitRate + 2.0 * a * (b.length - b.cruiseEndDistance)) -
                  b.exitRate) /
                 a;
    }
    return total;
}

void MotionTimeEstimator::clearBlocks() { blocks.clear(); }

void MotionTimeEstimator::reset() {
    position = {};
    previousSpeed = {};
    previousNominalSpeed = 0.0;
    blocks.clear();
}
