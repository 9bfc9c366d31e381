#pragma once

// The body file, written on a thread of its own so that planning the layers never waits for
// the disk. The emitter hands over large buffers of body text; the writer thread stores every
// "\n" as CR LF (the program's one line-end rule) and writes the buffers in the order they came.
// At most a few buffers wait at a time: a producer faster than the disk waits for room rather
// than holding the whole body in memory.
//
// The first failed write is remembered and everything after it is dropped; close() waits for
// the queue to drain, closes the file and reports whether the open, every write and the close
// succeeded. Threads: open, hand and close are called from one thread (the emitter's).
//
// The writer thread ends however it fails: anything thrown on it other than a shortage counts
// as a failed write, and once it has ended hand() drops the text rather than wait for room
// that nobody makes any more. Nothing leaves the thread (the program would end).

#include <QString>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class BodyFileWriter {
public:
    BodyFileWriter() = default;
    // Closes a file still open, discarding the result.
    ~BodyFileWriter();
    BodyFileWriter(const BodyFileWriter&) = delete;
    BodyFileWriter& operator=(const BodyFileWriter&) = delete;

    // Creates or truncates the file and starts the writer thread; false, with nothing started,
    // when the file cannot be opened. Throws std::bad_alloc, with the file closed again, when
    // the system refuses the thread. A file still open is closed first.
    bool open(const QString& path);
    bool isOpen() const { return file_ != nullptr; }
    // Queues the text for writing and leaves text empty (with the capacity of an earlier,
    // already written buffer where one is free). Waits while the queue is full. Throws
    // std::bad_alloc, with nothing queued and the text kept, when the queue cannot grow.
    void hand(std::string& text);
    // Writes what is queued, stops the thread and closes the file. True when every write and
    // the close succeeded; false also when nothing was open. Throws std::bad_alloc, with the
    // thread joined and the file closed, when the writer thread ran out of memory.
    bool close();

    // Test seam: called on the writer thread before each buffer is stored, with the buffer's
    // number (from 0, in the order handed); what it throws is thrown where the storing runs.
    // Set while no file is open.
    void setStoreHookForTesting(std::function<void(long buffer)> hook) {
        storeHook_ = std::move(hook);
    }

private:
    void run() noexcept;
    void store();

    static constexpr std::size_t kMaxQueued = 4;

    FILE* file_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;   // guarded by mutex_
    std::vector<std::string> spare_;  // written buffers kept for reuse; guarded by mutex_
    bool closing_ = false;            // guarded by mutex_
    bool failed_ = false;             // guarded by mutex_
    bool outOfMemory_ = false;        // guarded by mutex_; read by close() after the join
    bool ended_ = false;              // the writer thread stores nothing more; guarded by mutex_
    std::function<void(long)> storeHook_;
};

// Test seam: while failing is set, every hand() throws std::bad_alloc with nothing queued, as
// the queue does when it cannot grow for the text.
void setBodyHandOverFaultForTesting(bool failing);
