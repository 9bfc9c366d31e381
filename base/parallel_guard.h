#pragma once

// Running out of memory inside a parallel loop. An exception must not leave an OpenMP region
// (the runtime ends the program), so each iteration runs through a guard that catches it,
// remembers it and lets the remaining iterations skip their work; once the loop has ended, the
// calling thread raises it again where the run can turn it into a message. A shortage is
// raised as std::bad_alloc; any other exception is raised as it was thrown.
//
// The guard writes nothing shared while iterations succeed: loops that run one guarded
// iteration per vertex or face pay only for reading the failed flag. A loop where one thread
// waits for the other iterations uses CountingParallelMemoryGuard instead.

#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <new>

class ParallelMemoryGuard {
public:
    // Runs one iteration's work unless an earlier one failed. Any thread.
    template <class Work>
    void run(Work&& work) noexcept {
        if (failed()) return;
        try {
            if (shortageStrikes()) throw std::bad_alloc();
            work();
        } catch (const std::bad_alloc&) {
            failed_.store(true, std::memory_order_release);
        } catch (...) {
            keep(std::current_exception());
        }
    }

    bool failed() const { return failed_.load(std::memory_order_acquire); }

    // Calling thread, after the loop: throws what the first failed iteration threw, or
    // std::bad_alloc when an iteration ran out of memory.
    void rethrowIfFailed() const {
        if (!failed()) return;
        if (thrown_) std::rethrow_exception(thrown_);
        throw std::bad_alloc();
    }

    // Test seam: the n-th iteration (n >= 1) that any guard takes from now on, on any thread,
    // runs out of memory at its start instead of doing its work; 0 strikes none.
    static void shortageAtForTesting(long n) { shortageCountdown().store(n); }

private:
    static std::atomic<long>& shortageCountdown() {
        static std::atomic<long> countdown{0};
        return countdown;
    }

    // Unarmed, one read of a line that nobody writes.
    static bool shortageStrikes() {
        std::atomic<long>& countdown = shortageCountdown();
        long left = countdown.load(std::memory_order_relaxed);
        if (__builtin_expect(left <= 0, 1)) return false;
        while (left > 0 && !countdown.compare_exchange_weak(left, left - 1)) {
        }
        return left == 1;
    }

    void keep(std::exception_ptr thrown) noexcept {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!thrown_ && !failed()) thrown_ = std::move(thrown);
        }
        failed_.store(true, std::memory_order_release);
    }

    std::atomic<bool> failed_{false};
    std::mutex mutex_;
    std::exception_ptr thrown_;  // the first exception other than a shortage, under mutex_
};

// A guard that also counts the iterations that have ended, for a thread that waits inside the
// loop for the others. ended() counts every iteration however it ended: its work done, out of
// memory, thrown, or skipped after another one failed; a count of the caller's own would miss
// the skipped ones and wait for ever. Every iteration adds to one shared count: meant for loops
// of a few long iterations (one per thread), not one per vertex.
class CountingParallelMemoryGuard : public ParallelMemoryGuard {
public:
    template <class Work>
    void run(Work&& work) noexcept {
        const Ended counted{ended_};
        ParallelMemoryGuard::run(work);
    }

    // Iterations that have ended, in any way. Any thread.
    std::size_t ended() const { return ended_.load(std::memory_order_acquire); }

private:
    struct Ended {
        std::atomic<std::size_t>& count;
        ~Ended() { count.fetch_add(1, std::memory_order_acq_rel); }
    };

    // On a line of its own: the adds must not take the failed flag's line from the readers.
    alignas(64) std::atomic<std::size_t> ended_{0};
};
