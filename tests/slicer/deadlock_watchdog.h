#pragma once

// A watch on threads that hand work to each other. When they deadlock, every one of them waits
// for another and the test program would hang until ctest's time-out, which then names only
// the suite. The watchdog instead ends the program soon after the progress stops, naming the
// running test.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// The longest that threads which still work go without progress: a layer handed on, a step of
// a hand-over test. Far longer than any single layer of the tests takes on the slowest machine
// they run on (sanitizers, two busy cores), far shorter than ctest's time-out.
inline constexpr std::chrono::seconds kLongestQuietWithoutDeadlock{20};

class DeadlockWatchdog {
public:
    // Watches from now on, on a thread of its own, for the test that is running.
    explicit DeadlockWatchdog(std::chrono::milliseconds quiet = kLongestQuietWithoutDeadlock);
    // Stops watching.
    ~DeadlockWatchdog();
    DeadlockWatchdog(const DeadlockWatchdog&) = delete;
    DeadlockWatchdog& operator=(const DeadlockWatchdog&) = delete;

    // Any thread: the watched threads got on. A quiet span longer than the bound after the
    // last call (or after the start) fails the test and ends the program with exit status 1.
    void progressed();

private:
    void watch();

    const std::chrono::milliseconds quiet_;
    const std::string test_;  // "Suite.Name"
    std::mutex mutex_;
    std::condition_variable changed_;
    long progress_ = 0;  // guarded by mutex_
    bool done_ = false;  // guarded by mutex_
    std::thread watcher_;
};
