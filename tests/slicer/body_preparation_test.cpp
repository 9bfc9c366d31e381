// The hand-over of prepared layers between worker threads and the writing thread: every layer
// prepared exactly once and handed over in order, never far ahead of the writer, with or
// without workers, and a stop that lets every worker go. A hand-over that deadlocks fails the
// running test by name (DeadlockWatchdog).

#include "slicer/body_preparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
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

}  // namespace
