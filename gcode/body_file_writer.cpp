#include "gcode/body_file_writer.h"

#include <atomic>
#include <new>
#include <utility>

#include "base/thread_start.h"
#include "platform/file_io.h"

namespace {

std::atomic<bool> handOverFails{false};

}  // namespace

void setBodyHandOverFaultForTesting(bool failing) { handOverFails.store(failing); }

BodyFileWriter::~BodyFileWriter() {
    if (!isOpen()) return;
    try {
        close();
    } catch (const std::bad_alloc&) {
        // Discarded with the result; the file is closed all the same.
    }
}

bool BodyFileWriter::open(const QString& path) {
    if (isOpen()) close();
    file_ = platform::openFile(path, "wb");
    if (!file_) return false;
    closing_ = false;
    failed_ = false;
    outOfMemory_ = false;
    ended_ = false;
    queue_.clear();
    try {
        thread_ = startThread([this] { run(); });
    } catch (const std::bad_alloc&) {
        // No writer: nothing may stay open. The run reports the memory it ran out of.
        std::fclose(file_);
        file_ = nullptr;
        throw;
    }
    return true;
}

void BodyFileWriter::hand(std::string& text) {
    if (handOverFails.load()) throw std::bad_alloc();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queue_.size() < kMaxQueued || ended_; });
    if (ended_) {
        // The writer failed and stopped: dropped like everything after a failed write.
        text.clear();
        return;
    }
    queue_.push_back(std::move(text));
    text.clear();
    if (!spare_.empty()) {
        text.swap(spare_.back());
        spare_.pop_back();
    }
    changed_.notify_all();
}

bool BodyFileWriter::close() {
    if (!isOpen()) return false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
    bool ok = !failed_;
    if (std::fflush(file_) != 0 || std::ferror(file_)) ok = false;
    if (std::fclose(file_) != 0) ok = false;
    file_ = nullptr;
    queue_.clear();  // what a writer that failed left unwritten
    spare_.clear();
    if (outOfMemory_) throw std::bad_alloc();
    return ok;
}

void BodyFileWriter::run() noexcept {
    bool shortOfMemory = false;
    bool failed = false;
    try {
        store();
    } catch (const std::bad_alloc&) {
        shortOfMemory = true;
    } catch (...) {
        failed = true;
    }
    // However the storing ended, the emitter's thread must not wait for room in the queue.
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
    if (shortOfMemory || failed) failed_ = true;
    if (shortOfMemory) outOfMemory_ = true;
    changed_.notify_all();
}

void BodyFileWriter::store() {
    long number = 0;     // of the buffer taken, counted from 0 in the order handed
    std::string stored;  // one buffer in CR LF form; its capacity is kept
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        if (queue_.empty()) return;  // closing, and everything is written
        std::string text = std::move(queue_.front());
        queue_.pop_front();
        const bool skip = failed_;
        lock.unlock();
        changed_.notify_all();

        bool written = true;
        bool shortOfMemory = false;
        if (!skip) {
            // A shortage is noted, everything after it dropped, and close() raises it on the
            // emitter's thread; anything else thrown here ends the storing (run()).
            try {
                if (storeHook_) storeHook_(number);
                stored.clear();
                platform::appendCrlf(stored, text.data(), text.size());
                written = std::fwrite(stored.data(), 1, stored.size(), file_) == stored.size();
            } catch (const std::bad_alloc&) {
                written = false;
                shortOfMemory = true;
                std::string().swap(stored);
            }
        }
        text.clear();
        ++number;

        lock.lock();
        if (!written) failed_ = true;
        if (shortOfMemory) outOfMemory_ = true;
        try {
            spare_.push_back(std::move(text));
        } catch (const std::bad_alloc&) {
            // The buffer is only not kept for reuse.
        }
    }
}
