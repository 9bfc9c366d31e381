#include "slicer/body_preparation.h"

#include <algorithm>
#include <new>
#include <utility>

BodyPreparation::BodyPreparation(int layerCount, int lookahead,
                                 std::function<void(int, PreparedLayer&)> prepare)
    : prepare_(std::move(prepare)),
      slots_(static_cast<std::size_t>(std::max(0, layerCount))),
      states_(slots_.size(), State::Unclaimed),
      lookahead_(std::max(1, lookahead)) {}

void BodyPreparation::work() {
    const int count = static_cast<int>(slots_.size());
    for (;;) {
        int layer = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [&] {
                return stopped_ || nextClaim_ >= count || nextClaim_ < released_ + lookahead_;
            });
            if (stopped_ || nextClaim_ >= count) return;
            layer = nextClaim_++;
            states_[layer] = State::Preparing;
        }
        try {
            prepare_(layer, slots_[layer]);
        } catch (const std::bad_alloc&) {
            // The writing thread raises it again when it next waits; nobody prepares further.
            std::lock_guard<std::mutex> lock(mutex_);
            outOfMemory_ = true;
            stopped_ = true;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            states_[layer] = State::Ready;
        }
        changed_.notify_all();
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
    } else {
        changed_.wait(lock, [&] { return states_[layer] == State::Ready || outOfMemory_; });
    }
    if (outOfMemory_) throw std::bad_alloc();
    return slots_[layer];
}

void BodyPreparation::release(int layer) {
    slots_[layer] = PreparedLayer();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        states_[layer] = State::Released;
        released_ = std::max(released_, layer + 1);
    }
    changed_.notify_all();
}

void BodyPreparation::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
}
