#pragma once

// Print-time estimate of a move sequence, modelled on a firmware motion planner: per-axis
// feed-rate and acceleration limits, junction speeds from the allowed instantaneous speed
// changes (jerk), backward and forward passes that make every speed change reachable, and a
// trapezoidal speed profile per move.
//
// Units: positions in mm (the E axis in mm of filament), speeds in mm/s, accelerations in
// mm/s², times in seconds.

#include <array>
#include <vector>

// One planned move.
struct MotionBlock {
    bool needsTrapezoid = false;      // the speed profile must be recomputed
    double accelDistance = 0.0;       // mm accelerated from the start of the move
    double cruiseEndDistance = 0.0;   // mm from the start where deceleration begins
    double entryRate = 0.0;           // speed at the start of the profile
    double exitRate = 0.0;            // speed at the end of the profile
    double entrySpeed = 0.0;          // junction speed at the start of the move
    double maxEntrySpeed = 0.0;       // largest junction speed the move allows
    bool fullSpeedReachable = false;  // long enough to brake from its speed to the minimum
    double nominalSpeed = 0.0;        // requested speed after the feed-rate limits
    double maxDelta = 0.0;            // largest absolute axis difference
    double length = 0.0;
    double acceleration = 0.0;  // after the per-axis limits
    std::array<double, 4> delta{};
    std::array<double, 4> absDelta{};
};

class MotionTimeEstimator {
public:
    enum Axis { X = 0, Y = 1, Z = 2, E = 3 };
    static constexpr int kLimitCount = 13;

    // The thirteen machine limits in the machine file's order: max feed rate X, Y, Z, E,
    // minimum feed rate, default acceleration, max acceleration X, Y, Z, E, max jerk XY, Z, E.
    // Every value must be positive; an acceleration of 0 divides by zero in the time sum.
    void setLimits(const std::array<double, kLimitCount>& limits);

    // Appends one block towards (x, y, z, e) at the requested speed; nothing when no axis
    // moves.
    void plan(double x, double y, double z, double e, double speed);
    // Whether plan would take a move from one position to the other as a block (some axis
    // moves).
    static bool moves(const std::array<double, 4>& from, const std::array<double, 4>& to);
    // Runs the backward and forward passes and the profile update; returns the time of every
    // block in the list. The blocks stay.
    double calculate();
    // Forgets the blocks; position and speeds carry over to the next block.
    void clearBlocks();
    // Back to the origin at rest with no blocks; the limits stay.
    void reset();

    std::array<double, 4> maxFeedrate{};
    double minimumFeedrate = 0.0;
    double defaultAcceleration = 0.0;
    std::array<double, 4> maxAcceleration{};
    double maxXYJerk = 0.0;
    double maxZJerk = 0.0;
    double maxEJerk = 0.0;
    std::array<double, 4> previousSpeed{};
    double previousNominalSpeed = 0.0;
    std::array<double, 4> position{};
    std::vector<MotionBlock> blocks;
};
