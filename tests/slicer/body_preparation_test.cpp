// The hand-over of prepared layers between worker threads and the writing thread: every layer
// prepared exactly once and handed over in order, never far ahead of the writer, with or
// without workers, a stop that lets every worker go, and a worker's preparation that fails in
// any way reaching the writer. A hand-over that deadlocks fails the running test by name
// (DeadlockWatchdog).

#include "slicer/body_preparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/slicer/deadlock_watchdog.h"

namespace {

// Each prepared layer carries its own number as one point, so the writer can tell slots apart.
struct Counting {
    explicit Counting(int layers) : prepared(static_cast<std::size_t>(layers)) {
        for (auto& count : prepared) count.store(0);
    }
    void prepare(int layer, PreparedLayer& slot) {
        prepared[layer].fetch_add(1);
        const int ahead = layer - released.load();
        int seen = furthestAhead.load();
        while (ahead > seen && !furthestAhead.compare_exchange_weak(seen, ahead)) {
        }
        slot.support.resize(1);
        slot.support[0].lines.addPolygon().push_back(IntPoint(layer, layer));
    }
    std::vector<std::atomic<int>> prepared;
    std::atomic<int> released{0};
    std::atomic<int> furthestAhead{0};
};

TEST(BodyPreparation, EveryLayerOnceInOrderAndNeverFarAhead) {
    constexpr int kLayers = 200;
    constexpr int kLookahead = 6;
    DeadlockWatchdog watchdog;
    for (const int workers : {0, 1, 5}) {
        SCOPED_TRACE(workers);
        Counting counting(kLayers);
        BodyPreparation preparation(kLayers, kLookahead, [&](int layer, PreparedLayer& slot) {
            counting.prepare(layer, slot);
        });
        std::vector<std::thread> threads;
        for (int w = 0; w < workers; ++w) threads.emplace_back([&] { preparation.work(); });
        for (int layer = 0; layer < kLayers; ++layer) {
            const PreparedLayer& slot = preparation.acquire(layer);
            watchdog.progressed();
            ASSERT_EQ(slot.support.size(), 1u);
            EXPECT_EQ(slot.support[0].lines[0][0], IntPoint(layer, layer));
            counting.released.store(layer + 1);
            preparation.release(layer);
        }
        preparation.stop();
        for (std::thread& thread : threads) thread.join();
        for (int layer = 0; layer < kLayers; ++layer)
            EXPECT_EQ(counting.prepared[layer].load(), 1) << layer;
        EXPECT_LT(counting.furthestAhead.load(), kLookahead);
    }
}

TEST(BodyPreparation, StopLetsWaitingWorkersGo) {
    constexpr int kLayers = 1000;
    constexpr int kLookahead = 4;
    DeadlockWatchdog watchdog;
    Counting counting(kLayers);
    BodyPreparation preparation(kLayers, kLookahead, [&](int layer, PreparedLayer& slot) {
        counting.prepare(layer, slot);
    });
    std::vector<std::thread> threads;
    for (int w = 0; w < 3; ++w) threads.emplace_back([&] { preparation.work(); });
    // The writer gives up after three layers, as on a cancel: the workers, held back by the
    // lookahead, return without preparing the rest.
    for (int layer = 0; layer < 3; ++layer) {
        preparation.acquire(layer);
        counting.released.store(layer + 1);
        preparation.release(layer);
    }
    preparation.stop();
    for (std::thread& thread : threads) thread.join();
    int total = 0;
    for (const auto& count : counting.prepared) total += count.load();
    EXPECT_GE(total, 3);
    EXPECT_LE(total, 3 + kLookahead);
}

// Far longer than a worker takes to claim a layer on the slowest machine the tests run on:
// the test fails on a wait that ran out rather than hang.
constexpr auto kHeldBound = std::chrono::seconds(20);

// A worker's preparation of layer 2 fails, in the way the row names, just as the planning
// thread comes to acquire it; the other workers wait for room by then. The planning thread
// gets what the preparation threw, and every worker returns without a stop.
TEST(BodyPreparation, AWorkersFailureReachesThePlanningThreadHoweverItFailed) {
    constexpr int kLayers = 100;
    constexpr int kFailing = 2;
    DeadlockWatchdog watchdog;
    const struct {
        const char* thrown;
        std::function<void()> raise;
        std::function<bool()> caughtAsThrown;  // called inside the planning thread's catch
    } rows[] = {
        {"std::bad_alloc", [] { throw std::bad_alloc(); },
         [] {
             try {
                 throw;
             } catch (const std::bad_alloc&) {
                 return true;
             } catch (...) {
                 return false;
             }
         }},
        {"std::runtime_error", [] { throw std::runtime_error("layer 2 failed"); },
         [] {
             try {
                 throw;
             } catch (const std::runtime_error& thrown) {
                 return std::string(thrown.what()) == "layer 2 failed";
             } catch (...) {
                 return false;
             }
         }},
        {"no std::exception", [] { throw kFailing; },
         [] {
             try {
                 throw;
             } catch (int thrown) {
                 return thrown == kFailing;
             } catch (...) {
                 return false;
             }
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.thrown);
        std::mutex mutex;
        std::condition_variable changed;
        bool claimed = false;    // a worker prepares the failing layer
        bool acquiring = false;  // the planning thread comes to acquire it
        const std::thread::id planning = std::this_thread::get_id();
        bool failingOnWorker = true;
        BodyPreparation preparation(kLayers, 4, [&](int layer, PreparedLayer&) {
            if (layer != kFailing) return;
            std::unique_lock<std::mutex> lock(mutex);
            failingOnWorker = std::this_thread::get_id() != planning;
            claimed = true;
            changed.notify_all();
            changed.wait_for(lock, kHeldBound, [&] { return acquiring; });
            lock.unlock();
            row.raise();
        });
        std::vector<std::thread> workers;
        for (int w = 0; w < 3; ++w) workers.emplace_back([&] { preparation.work(); });
        preparation.acquire(0);
        preparation.release(0);
        preparation.acquire(1);
        preparation.release(1);
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Else the planning thread prepares the layer itself, and the row fails below.
            EXPECT_TRUE(changed.wait_for(lock, kHeldBound, [&] { return claimed; }))
                << "no worker claimed layer " << kFailing;
            acquiring = true;
        }
        changed.notify_all();
        bool caught = false;
        try {
            preparation.acquire(kFailing);
        } catch (...) {
            caught = row.caughtAsThrown();
        }
        EXPECT_TRUE(caught);
        EXPECT_TRUE(failingOnWorker);
        // No stop: the failure itself lets the workers go.
        for (std::thread& worker : workers) worker.join();
        watchdog.progressed();
        // Later layers report the same failure.
        EXPECT_ANY_THROW(preparation.acquire(kFailing + 1));
    }
}

}  // namespace
