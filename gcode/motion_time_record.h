#pragma once

// The print-time estimate of the G-code body, recorded while the body is written and worked out
// afterwards, on another thread. The emitter hands its estimator every move and adds the
// estimate at the end of each layer; the sum depends on the exact order of those steps, not on
// when they are worked out. A recorder notes the steps per layer; each layer's record starts
// from the estimator's state right after the last estimate was added (no blocks pending, so
// only the position carries over), and the steps planned since then come along. A record is
// therefore complete on its own, and working it out gives exactly the additions the estimator
// would have made in place, in their order.
//
// Units as in MotionTimeEstimator: mm, mm/s, seconds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gcode/motion_time_estimator.h"

struct MotionTimeStep {
    enum class Kind : std::uint8_t { Plan, SetE, Calculate, AddSeconds };
    Kind kind = Kind::Plan;
    double x = 0.0;  // Plan: the target; SetE: the E position; AddSeconds: the seconds
    double y = 0.0;
    double z = 0.0;
    double e = 0.0;
    double speed = 0.0;
};

// One layer's steps with the estimator state they start from.
struct MotionTimeRecord {
    MotionTimeEstimator start;
    std::vector<MotionTimeStep> steps;

    // Runs the steps on a copy of start: every addition to the print time (the estimates and
    // the seconds added directly) in order, and the estimator as the steps leave it.
    void workOut(std::vector<double>& additions, MotionTimeEstimator& end) const;
};

class MotionTimeRecorder {
public:
    // Records from the estimator's present state on (limits, position, pending blocks).
    explicit MotionTimeRecorder(const MotionTimeEstimator& estimator);

    // Starts the record of the next layer (with the steps carried over from the last one);
    // the steps go there until end, which notes what the next record carries over. The record
    // is not touched after end.
    void begin(MotionTimeRecord& record);
    void end();
    void plan(double x, double y, double z, double e, double speed);
    void setE(double e);
    // The estimate of the blocks planned so far is added to the print time; they are dropped.
    void calculate();
    void addSeconds(double seconds);

private:
    void add(const MotionTimeStep& step);

    MotionTimeRecord* record_ = nullptr;
    // The state after the last estimate was added and the steps planned since (no seconds
    // added directly: those count in the record that made them).
    MotionTimeEstimator carried_;
    std::vector<MotionTimeStep> carriedSteps_;
    // The estimator's position after the steps so far, and after the record's last estimate.
    std::array<double, 4> position_{};
    std::array<double, 4> positionAtEstimate_{};
    // Steps of the record up to and including its last estimate; 0 while it has none.
    std::size_t estimated_ = 0;
    std::size_t lastSize_ = 0;  // steps of the last record, to reserve the next
};
