#include "slicer/body_preparation.h"

#include <algorithm>
#include <utility>

BodyPreparation::BodyPreparation(int layerCount, int lookahead,
                                 std::function<void(int, PreparedLayer&)> prepare)
    : prepare_(std::move(prepare)),
      slots_(static_cast<std::size_t>(std::max(0, layerCount))),
      states_(slots_.size(), State::Unclaimed),
      lookahead_(std::max(1, lookahead)) {}

void BodyPreparation::work() noexcept {
    try {
        prepareLayers();
    } catch (...) {
        fail(std::current_exception());
    }
}

void BodyPreparation::prepareLayers() {
    const int count = static_cast<int>(slots_.size());
    for (;;) {
        int layer = 0;
        int freeFrom = 0;
        int freeTo = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            auto claimable = [&] {
                return stopped_ || nextClaim_ >= count || nextClaim_ < released_ + lookahead_;
            };
            if (!claimable()) {
                ++workersWaiting_;
                roomReady_.wait(lock, claimable);
                --workersWaiting_;
            }
            if (stopped_ || nextClaim_ >= count) return;
            layer = nextClaim_++;
            states_[layer] = State::Preparing;
            freeFrom = freed_;
            freeTo = released_;
            freed_ = released_;
        }
        // The planned layers' fills were made on the workers: they are freed here, not on the
        // planning thread, whose frees would wait for the workers' allocator.
        for (int k = freeFrom; k < freeTo; ++k) slots_[k] = PreparedLayer();
        // Whatever this throws ends the preparation (work()): the layer stays unprepared, and
        // the planning thread raises the exception again when it next acquires a layer.
        prepare_(layer, slots_[layer]);
        bool wake = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            states_[layer] = State::Ready;
            wake = awaited_ == layer;
        }
        if (wake) layerReady_.notify_one();
    }
}

const PreparedLayer& BodyPreparation::acquire(int layer) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (states_[layer] == State::Unclaimed) {
        // Layers are claimed in order, so no later one is claimed either: the workers are all
        // busy or there are none. Preparing it here is never slower than waiting.
        nextClaim_ = std::max(nextClaim_, layer + 1);
        states_[layer] = State::Preparing;
        lock.unlock();
        prepare_(layer, slots_[layer]);
        lock.lock();
        states_[layer] = State::Ready;
    } else if (states_[layer] != State::Ready && !failure_) {
        awaited_ = layer;
        layerReady_.wait(lock, [&] { return states_[layer] == State::Ready || failure_; });
        awaited_ = -1;
    }
    if (failure_) std::rethrow_exception(failure_);
    return slots_[layer];
}

void BodyPreparation::release(int layer) {
    bool wake = false;
    int freeFrom = 0;
    int freeTo = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        states_[layer] = State::Released;
        released_ = std::max(released_, layer + 1);
        // Without workers to free them (none, or all busy for long) the planned layers' fills
        // are freed here once more than the look-ahead of them wait.
        if (released_ - freed_ > lookahead_) {
            freeFrom = freed_;
            freeTo = released_;
            freed_ = released_;
        }
        wake = workersWaiting_ > 0 &&
               (nextClaim_ + kWakeBatch <= released_ + lookahead_ || lookahead_ < kWakeBatch);
    }
    for (int k = freeFrom; k < freeTo; ++k) slots_[k] = PreparedLayer();
    // One worker for a few layers: it claims them one after the other without waiting, and
    // every wake-up may take the processor from the planning thread.
    if (wake) roomReady_.notify_one();
}

void BodyPreparation::fail(std::exception_ptr thrown) noexcept {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!failure_) failure_ = std::move(thrown);
        stopped_ = true;
    }
    roomReady_.notify_all();
    layerReady_.notify_all();
}

void BodyPreparation::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
    }
    roomReady_.notify_all();
    layerReady_.notify_all();
}
