#include "tests/slicer/deadlock_watchdog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

std::string runningTest() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return "(no test)";
    return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace

DeadlockWatchdog::DeadlockWatchdog(std::chrono::milliseconds quiet)
    : quiet_(quiet), test_(runningTest()), watcher_([this] { watch(); }) {}

DeadlockWatchdog::~DeadlockWatchdog() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    changed_.notify_all();
    watcher_.join();
}

void DeadlockWatchdog::progressed() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++progress_;
    }
    changed_.notify_all();
}

void DeadlockWatchdog::watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        const long seen = progress_;
        if (changed_.wait_for(lock, quiet_, [&] { return done_ || progress_ != seen; })) {
            if (done_) return;
            continue;
        }
        // The watched threads are stuck and will never let the test end: the test fails by
        // name here, and the program ends so that ctest reports it at once. Standard output
        // may be captured by the test; standard error is not.
        std::fprintf(stderr,
                     "[  FAILED  ] %s: no progress for %lld ms: the threads wait for each other "
                     "(deadlock)\n",
                     test_.c_str(), static_cast<long long>(quiet_.count()));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}
