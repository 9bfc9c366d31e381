// The hand-over of the body's layers between the planning thread and its helpers: every layer
// written once and timed once, in order, never more in flight than the capacity, with no, one
// or two helper threads; memory running out, or any other failure, on a helper reaches the
// caller; a stop lets every helper go. A hand-over that deadlocks fails the running test by name
// (DeadlockWatchdog).

#include "slicer/body_writing.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/slicer/deadlock_watchdog.h"

namespace {

// The helpers start before the calling thread learns their count, as the threads of a parallel
// region may: each is told its own steps.
struct Helpers {
    Helpers(BodyWriting& writing, int count) {
        if (count == 1)
            threads.emplace_back([&writing] { writing.work(BodyWriting::Step::WriteAndTime); });
        if (count >= 2) {
            threads.emplace_back([&writing] { writing.work(BodyWriting::Step::Write); });
            threads.emplace_back([&writing] { writing.work(BodyWriting::Step::Time); });
        }
        writing.setHelpers(count);
    }
    void join() {
        for (std::thread& thread : threads) thread.join();
        threads.clear();
    }
    std::vector<std::thread> threads;
};

TEST(BodyWriting, EveryLayerWrittenAndTimedOnceInOrder) {
    constexpr int kLayers = 300;
    constexpr int kCapacity = 4;
    DeadlockWatchdog watchdog;
    for (const int helpers : {0, 1, 2}) {
        SCOPED_TRACE(helpers);
        int written = 0;  // only the writing step counts these
        int timed = 0;    // only the timing step
        BodyWriting writing(
            kCapacity,
            [&](BodyLayerWork& work) {
                EXPECT_EQ(work.layer, written++);
                work.text = "layer " + std::to_string(work.layer);
            },
            [&](BodyLayerWork& work) {
                EXPECT_EQ(work.layer, timed++);
                EXPECT_EQ(work.text, "layer " + std::to_string(work.layer));
                work.lapTimes = "timed";
            });
        Helpers threads(writing, helpers);
        int next = 0;
        auto passOn = [&](bool wait) {
            BodyLayerWork work;
            if (!writing.take(work, wait)) return false;
            watchdog.progressed();
            EXPECT_EQ(work.layer, next++);
            EXPECT_EQ(work.lapTimes, "timed");
            return true;
        };
        for (int layer = 0; layer < kLayers; ++layer) {
            while (writing.inFlight() >= writing.capacity()) ASSERT_TRUE(passOn(true));
            BodyLayerWork work;
            work.layer = layer;
            writing.submit(std::move(work));
            EXPECT_LE(writing.inFlight(), kCapacity);
            while (passOn(false)) {
            }
        }
        while (writing.inFlight() > 0) ASSERT_TRUE(passOn(true));
        EXPECT_FALSE(passOn(true));
        writing.stop();
        threads.join();
        EXPECT_EQ(next, kLayers);
        EXPECT_EQ(written, kLayers);
        EXPECT_EQ(timed, kLayers);
    }
}

// A step that throws ends its helper, whatever it throws: memory running out, a standard
// exception or anything else. The caller, waiting for the layer or coming to take it, gets what
// was thrown, and every helper returns without a stop.
TEST(BodyWriting, AnyFailureOnAHelperReachesTheCaller) {
    enum class Failure { Shortage, Standard, Other };
    DeadlockWatchdog watchdog;
    for (const int helpers : {1, 2}) {
        for (const bool inWriting : {true, false}) {
            for (const Failure failure : {Failure::Shortage, Failure::Standard, Failure::Other}) {
                SCOPED_TRACE(helpers * 100 + inWriting * 10 + static_cast<int>(failure));
                auto step = [failure](bool fails) {
                    return [fails, failure](BodyLayerWork& work) {
                        if (!fails || work.layer != 2) return;
                        if (failure == Failure::Shortage) throw std::bad_alloc();
                        if (failure == Failure::Standard)
                            throw std::runtime_error("layer 2 failed");
                        throw work.layer;
                    };
                };
                BodyWriting writing(3, step(inWriting), step(!inWriting));
                Helpers threads(writing, helpers);
                std::string thrown = "nothing";
                try {
                    for (int layer = 0; layer < 10; ++layer) {
                        BodyLayerWork taken;
                        while (writing.inFlight() >= writing.capacity()) writing.take(taken, true);
                        BodyLayerWork work;
                        work.layer = layer;
                        writing.submit(std::move(work));
                    }
                    BodyLayerWork taken;
                    while (writing.inFlight() > 0) writing.take(taken, true);
                } catch (const std::bad_alloc&) {
                    thrown = "out of memory";
                } catch (const std::runtime_error& error) {
                    thrown = error.what();
                } catch (int layer) {
                    thrown = "layer " + std::to_string(layer);
                }
                const char* expected[] = {"out of memory", "layer 2 failed", "layer 2"};
                EXPECT_EQ(thrown, expected[static_cast<int>(failure)]);
                threads.join();  // no stop: the failure itself lets the helpers go
                watchdog.progressed();
            }
        }
    }
}

TEST(BodyWriting, StopLetsWaitingHelpersGo) {
    DeadlockWatchdog watchdog;
    BodyWriting writing(
        2, [](BodyLayerWork&) {}, [](BodyLayerWork&) {});
    Helpers threads(writing, 2);
    // One layer written but not gathered into a batch yet: the helpers sleep until stopped.
    BodyLayerWork work;
    writing.submit(std::move(work));
    writing.stop();
    threads.join();
}

}  // namespace
