#include "slicer/body_writing.h"

#include <algorithm>
#include <new>
#include <utility>

BodyWriting::BodyWriting(int capacity, std::function<void(BodyLayerWork&)> write)
    : write_(std::move(write)), slots_(static_cast<std::size_t>(std::max(1, capacity))) {}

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
    BodyLayerWork& slot = slots_[static_cast<std::size_t>(index) % slots_.size()];
    slot = std::move(work);
    if (!writingThread_) {
        write_(slot);
        std::lock_guard<std::mutex> lock(mutex_);
        ++submitted_;
        ++written_;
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
        if (wait) changed_.wait(lock, [&] { return written_ > taken_ || outOfMemory_; });
        if (outOfMemory_) throw std::bad_alloc();
        if (written_ == taken_) return false;
        index = taken_;
    }
    out = std::move(slots_[static_cast<std::size_t>(index) % slots_.size()]);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++taken_;
    }
    return true;
}

void BodyWriting::work() {
    for (;;) {
        long index = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [&] { return stopped_ || written_ < submitted_; });
            if (stopped_) return;
            index = written_;
        }
        try {
            write_(slots_[static_cast<std::size_t>(index) % slots_.size()]);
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
            ++written_;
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
