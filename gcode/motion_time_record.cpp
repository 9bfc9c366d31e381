/*
 * Replays a layer's recorded steps on a copy of the estimator, and on the recording side decides
 * what the next record starts from. The recorder follows the estimator's position as steps arrive.
 * Its calculate notes how far the last estimate reaches and the position there. At end, a record
 * with an estimate gives the next record a reset estimator at that position plus the planning
 * steps after it. A record without one passes its own start on, with all its planning steps. Steps
 * are kept only between begin and end.
 */
#include "gcode/motion_time_record.h"

void MotionTimeRecord::workOut(std::vector<double>& additions, MotionTimeEstimator& end) const {
    // The copy brings the limits, position and pending blocks, so the replay matches planning in
    // place.
    end = start;
    for (const MotionTimeStep& step : steps) {
        switch (step.kind) {
            case MotionTimeStep::Kind::Plan:
                end.plan(step.x, step.y, step.z, step.e, step.speed);
                break;
            case MotionTimeStep::Kind::SetE:
                end.position[MotionTimeEstimator::E] = step.x;
                break;
            case MotionTimeStep::Kind::Calculate:
                additions.push_back(end.calculate());
                end.clearBlocks();
                break;
            case MotionTimeStep::Kind::AddSeconds:
                additions.push_back(step.x);
                break;
        }
    }
}

MotionTimeRecorder::MotionTimeRecorder(const MotionTimeEstimator& estimator)
    : carried_(estimator), position_(estimator.position) {}

void MotionTimeRecorder::begin(MotionTimeRecord& record) {
    record_ = &record;
    record.start = carried_;
    record.steps.reserve(carriedSteps_.size() + lastSize_ + lastSize_ / 8);
    record.steps = carriedSteps_;
    estimated_ = 0;
}

void MotionTimeRecorder::end() {
    if (!record_) return;
    const std::vector<MotionTimeStep>& steps = record_->steps;
    lastSize_ = steps.size();
    if (estimated_ > 0) {
        // No block is pending after an estimate: the next steps start from the position alone
        // (the speeds of the last block matter only while a block is pending).
        carried_.reset();
        carried_.position = positionAtEstimate_;
    }
    // Without an estimate in this record everything since the carried state still counts.
    carriedSteps_.clear();
    // Takes only steps after the last estimate. AddSeconds are left out because this record
    // already counts them, and no Calculate lies past estimated_.
    for (std::size_t k = estimated_; k < steps.size(); ++k) {
        if (steps[k].kind == MotionTimeStep::Kind::Plan ||
            steps[k].kind == MotionTimeStep::Kind::SetE)
            carriedSteps_.push_back(steps[k]);
    }
    record_ = nullptr;
}

void MotionTimeRecorder::add(const MotionTimeStep& step) {
    // Steps outside a begin/end pair are not kept, but position_ still follows them.
    if (record_) record_->steps.push_back(step);
}

void MotionTimeRecorder::plan(double x, double y, double z, double e, double speed) {
    MotionTimeStep step;
    step.kind = MotionTimeStep::Kind::Plan;
    step.x = x;
    step.y = y;
    step.z = z;
    step.e = e;
    step.speed = speed;
    add(step);
    const std::array<double, 4> target{x, y, z, e};
    // Moves only when the estimator would plan a block, because its plan returns without changing
    // position when no axis moves.
    if (MotionTimeEstimator::moves(position_, target)) position_ = target;
}

void MotionTimeRecorder::setE(double e) {
    MotionTimeStep step;
    step.kind = MotionTimeStep::Kind::SetE;
    step.x = e;
    add(step);
    position_[MotionTimeEstimator::E] = e;
}

void MotionTimeRecorder::calculate() {
    MotionTimeStep step;
    step.kind = MotionTimeStep::Kind::Calculate;
    add(step);
    // The count includes the Calculate step itself, so the carried steps begin right after it.
    if (record_) estimated_ = record_->steps.size();
    positionAtEstimate_ = position_;
}

void MotionTimeRecorder::addSeconds(double seconds) {
    MotionTimeStep step;
    step.kind = MotionTimeStep::Kind::AddSeconds;
    step.x = seconds;
    add(step);
}
