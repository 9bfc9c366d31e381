#pragma once

// Running out of memory inside a parallel loop. An exception must not leave an OpenMP region
// (the runtime ends the program), so each iteration runs through a guard that catches
// std::bad_alloc, remembers it and lets the remaining iterations skip their work; once the
// loop has ended, the calling thread raises it again where the run can turn it into a message.

#include <atomic>
#include <new>

class ParallelMemoryGuard {
public:
    // Runs one iteration's work unless an earlier one ran out of memory. Any thread.
    template <class Work>
    void run(Work&& work) noexcept {
        if (failed_.load(std::memory_order_relaxed)) return;
        try {
            work();
        } catch (const std::bad_alloc&) {
            failed_.store(true, std::memory_order_relaxed);
        }
    }

    bool failed() const { return failed_.load(std::memory_order_relaxed); }

    // Calling thread, after the loop: throws std::bad_alloc when an iteration ran out.
    void rethrowIfFailed() const {
        if (failed()) throw std::bad_alloc();
    }

private:
    std::atomic<bool> failed_{false};
};
