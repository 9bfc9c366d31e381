#include "slicer/body_writing.h"

#include <algorithm>
#include <new>
#include <utility>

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
    if (helpers_ == 0) {
        write_(next);
        time_(next);
        std::lock_guard<std::mutex> lock(mutex_);
        ++submitted_;
        ++written_;
        ++timed_;
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++submitted_;
    }
    changed_.notify_all();
}

bool BodyWriting::take(BodyLayerWork& out, bool wait) {
    long index = 0;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (taken_ == submitted_) return false;
        if (wait) changed_.wait(lock, [&] { return timed_ > taken_ || outOfMemory_; });
        if (outOfMemory_) throw std::bad_alloc();
        if (timed_ == taken_) return false;
        index = taken_;
    }
    out = std::move(slot(index));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++taken_;
    }
    return true;
}

void BodyWriting::work(Step step) {
    // A writing thread without a timing thread beside it times each layer it wrote.
    const bool alsoTime = step == Step::Write && helpers_ < 2;
    for (;;) {
        long index = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (step == Step::Write)
                changed_.wait(lock, [&] { return stopped_ || written_ < submitted_; });
            else
                changed_.wait(lock, [&] { return stopped_ || timed_ < written_; });
            if (stopped_) return;
            index = step == Step::Write ? written_ : timed_;
        }
        try {
            if (step == Step::Write) {
                write_(slot(index));
                if (alsoTime) time_(slot(index));
            } else {
                time_(slot(index));
            }
        } catch (const std::bad_alloc&) {
            // The calling thread raises it again when it next takes a layer.
            {
                std::lock_guard<std::mutex> lock(mutex_);
                outOfMemory_ = true;
                stopped_ = true;
            }
            changed_.notify_all();
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (step == Step::Write) {
                ++written_;
                if (alsoTime) ++timed_;
            } else {
                ++timed_;
            }
        }
        changed_.notify_all();
    }
}

void BodyWriting::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
}
