// The guard of a parallel loop: what an iteration threw reaches the calling thread after the
// loop, and the iterations after it are skipped; with the counting guard, every iteration counts
// as ended however it ended, so a thread waiting inside the loop for the others never waits for
// ever.

#include "base/parallel_guard.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <atomic>
#include <new>
#include <stdexcept>
#include <thread>

namespace {

// Iteration 0 waits inside its own work for the others, as a reporting thread does. Iteration 1
// fails in the way the row names once iteration 0 waits; iteration 2 starts only after that, so
// the guard skips it.
// The wait ends every time, and the loop ends with what iteration 1 threw.
TEST(ParallelMemoryGuardTest, AWaitForTheOtherIterationsEndsHoweverTheyEnded) {
    int team = 0;
#pragma omp parallel num_threads(3)
    {
#pragma omp single
        team = omp_get_num_threads();
    }
    if (team < 3) GTEST_SKIP() << "the runtime gave " << team << " threads";
    enum class End { Done, OutOfMemory, Thrown };
    for (const End end : {End::Done, End::OutOfMemory, End::Thrown}) {
        SCOPED_TRACE(static_cast<int>(end));
        CountingParallelMemoryGuard guard;
        std::atomic<bool> skippedOrRan{false};
        std::atomic<bool> inside{false};  // iteration 0 is in its work
        bool waited = false;
        const auto loop = [&] {
#pragma omp parallel for num_threads(3) schedule(static, 1)
            for (int k = 0; k < 3; ++k) {
                // Iteration 2 comes to the guard only once iteration 1 has ended (iteration 0
                // ends last).
                if (k == 2)
                    while (guard.ended() < 1) std::this_thread::yield();
                guard.run([&] {
                    if (k == 0) {
                        inside.store(true);
                        while (guard.ended() < 2) std::this_thread::yield();
                        waited = true;
                    } else if (k == 1) {
                        // Iteration 0 already waits in its work: had it come to the guard
                        // after this failure, it would have been skipped.
                        while (!inside.load()) std::this_thread::yield();
                        if (end == End::OutOfMemory) throw std::bad_alloc();
                        if (end == End::Thrown) throw std::runtime_error("share 1");
                    } else {
                        skippedOrRan.store(true);
                    }
                });
            }
            guard.rethrowIfFailed();
        };
        switch (end) {
            case End::Done:
                EXPECT_NO_THROW(loop());
                EXPECT_TRUE(skippedOrRan.load()) << "a healthy loop skipped an iteration";
                break;
            case End::OutOfMemory:
                EXPECT_THROW(loop(), std::bad_alloc);
                EXPECT_FALSE(skippedOrRan.load()) << "an iteration ran after another ran short";
                break;
            case End::Thrown:
                EXPECT_THROW(loop(), std::runtime_error);
                EXPECT_FALSE(skippedOrRan.load());
                break;
        }
        EXPECT_TRUE(waited);
        EXPECT_EQ(guard.ended(), 3u);
    }
}

// The plain guard, one iteration after another on one thread: what the failing iteration threw
// reaches the caller, and no later iteration does its work.
TEST(ParallelMemoryGuardTest, AFailedIterationEndsTheLoopWithWhatItThrew) {
    enum class End { Done, OutOfMemory, Thrown };
    for (const End end : {End::Done, End::OutOfMemory, End::Thrown}) {
        SCOPED_TRACE(static_cast<int>(end));
        ParallelMemoryGuard guard;
        int ran = 0;
        for (int k = 0; k < 4; ++k) {
            guard.run([&] {
                ++ran;
                if (k != 1) return;
                if (end == End::OutOfMemory) throw std::bad_alloc();
                if (end == End::Thrown) throw std::runtime_error("iteration 1");
            });
        }
        switch (end) {
            case End::Done:
                EXPECT_NO_THROW(guard.rethrowIfFailed());
                EXPECT_EQ(ran, 4);
                break;
            case End::OutOfMemory:
                EXPECT_THROW(guard.rethrowIfFailed(), std::bad_alloc);
                EXPECT_EQ(ran, 2);
                break;
            case End::Thrown:
                EXPECT_THROW(guard.rethrowIfFailed(), std::runtime_error);
                EXPECT_EQ(ran, 2);
                break;
        }
    }
}

}  // namespace
