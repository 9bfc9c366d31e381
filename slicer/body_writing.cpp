/*
 * Layers pass through a ring of slots while four counters under mutex_ (submitted_, written_,
 * timed_, taken_) say which step owns each index. The slot data itself is touched outside the lock
 * by whichever step its counter points at. The writer works on index written_ while written_ <
 * submitted_, the timer on timed_ while timed_ < written_, and take moves out index taken_ once
 * timed_ > taken_. A helper's exception is stored by fail and raised again by take.
 */
#include "slicer/body_writing.h"

#include <algorithm>
#include <utility>

// A capacity below 1 still gives one slot, so slot()'s modulo never divides by zero; with capacity
// 4, layer 5 lives in slot 1.
BodyWriting::BodyWriting(int capacity, std::function<void(BodyLayerWork&)> write,
                         std::function<void(BodyLayerWork&)> time)
    : write_(std::move(write)),
      time_(std::move(time)),
      slots_(static_cast<std::size_t>(std::max(1, capacity))) {}

int BodyWriting::inFlight() {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(submitted_ - taken_);
}

void BodyWriting::submit(BodyLayerWork work) {
    long index = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        index = submitted_;
    }
    // The slot was taken back (room was checked), so nobody else touches it now.
    BodyLayerWork& next = slot(index);
    next = std::move(work);
    // Without helpers all counters advance together, so the next take finds this layer timed at
    // once.
    if (helpers_ == 0) {
        write_(next);
        time_(next);
        std::lock_guard<std::mutex> lock(mutex_);
        ++submitted_;
        ++written_;
        ++timed_;
        return;
    }
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++submitted_;
        // With kWakeBatch 3, a sleeping writer at written_ 4 is notified only when submitted_
        // reaches 7.
        wake = writerWaiting_ && submitted_ - written_ >= kWakeBatch;
    }
    if (wake) writerReady_.notify_one();
}

bool BodyWriting::take(BodyLayerWork& out, bool wait) {
    long index = 0;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // With nothing in flight this returns before a stored failure is looked at.
        if (taken_ == submitted_) return false;
        if (wait && timed_ == taken_ && !failure_) {
            // Helpers left asleep until a batch gathered must go on now.
            if (writerWaiting_) writerReady_.notify_one();
            if (timerWaiting_) timerReady_.notify_one();
            takerWaiting_ = true;
            takerReady_.wait(lock, [&] { return timed_ > taken_ || failure_; });
            takerWaiting_ = false;
        }
        if (failure_) std::rethrow_exception(failure_);
        // Reached with wait false when the oldest layer is not timed yet.
        if (timed_ == taken_) return false;
        index = taken_;
    }
    // The slot stays the caller's until taken_ advances; only then may submit reuse it.
    out = std::move(slot(index));
    std::lock_guard<std::mutex> lock(mutex_);
    ++taken_;
    return true;
}

void BodyWriting::work(Step step) noexcept {
    try {
        doStep(step);
    } catch (...) {
        fail(std::current_exception());
    }
}

void BodyWriting::doStep(Step step) {
    const bool writing = step != Step::Time;
    // A writing thread without a timing thread beside it times each layer it wrote.
    const bool alsoTime = step == Step::WriteAndTime;
    std::condition_variable& ready = writing ? writerReady_ : timerReady_;
    bool& waiting = writing ? writerWaiting_ : timerWaiting_;
    for (;;) {
        long index = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            auto hasWork = [&] {
                return stopped_ || (writing ? written_ < submitted_ : timed_ < written_);
            };
            if (!hasWork()) {
                waiting = true;
                ready.wait(lock, hasWork);
                waiting = false;
            }
            // Stop wins over pending work: layers not yet written or timed stay in their slots.
            if (stopped_) return;
            index = writing ? written_ : timed_;
        }
        // Whatever this throws ends the helper (work()): the calling thread raises it again
        // when it next takes a layer.
        if (writing) {
            write_(slot(index));
            if (alsoTime) time_(slot(index));
        } else {
            time_(slot(index));
        }
        bool wakeTimer = false;
        bool wakeTaker = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (writing) {
                ++written_;
                if (alsoTime) ++timed_;
            } else {
                ++timed_;
            }
            // For example, written_ 5 and timed_ 2 wake a sleeping timer, as does a waiting taker.
            wakeTimer = writing && !alsoTime && timerWaiting_ &&
                        (written_ - timed_ >= kWakeBatch || takerWaiting_);
            wakeTaker = (!writing || alsoTime) && takerWaiting_;
        }
        if (wakeTimer) timerReady_.notify_one();
        if (wakeTaker) takerReady_.notify_one();
    }
}

void BodyWriting::fail(std::exception_ptr thrown) noexcept {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Only the first failure is kept; later ones are dropped.
        if (!failure_) failure_ = std::move(thrown);
        stopped_ = true;
    }
    wakeAll();
}

void BodyWriting::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
    }
    wakeAll();
}

// stopped_ or failure_ is already set under the lock, so every woken waiter's predicate holds.
void BodyWriting::wakeAll() {
    writerReady_.notify_all();
    timerReady_.notify_all();
    takerReady_.notify_all();
}
