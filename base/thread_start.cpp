#include "base/thread_start.h"

#include <omp.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

namespace {

std::atomic<bool> threadStartFault{false};
std::atomic<long> threadStarts{0};

// The workers of the last team this thread made sure of (system thread ids), and its size.
// The runtime keeps a pool of workers per thread that starts regions, so this is per thread.
thread_local std::vector<pid_t> teamWorkers;
thread_local int teamSize = 0;

pid_t systemThreadId() { return static_cast<pid_t>(::syscall(SYS_gettid)); }

// True while every worker of the team last made sure of still runs: the runtime then starts no
// thread for a region of that size. A worker ends only when the runtime lets a smaller team go.
bool teamRunning(int size) {
    if (size != teamSize || teamWorkers.size() != static_cast<std::size_t>(size - 1)) return false;
    const pid_t process = ::getpid();
    for (const pid_t worker : teamWorkers) {
        if (worker <= 0 || ::syscall(SYS_tgkill, process, worker, 0) != 0) return false;
    }
    return true;
}

// Starts count threads of the runtime's kind (the default stack) that all live at the same
// time, then lets them end: std::bad_alloc when the system refuses one of them.
void tryThreadsAtOnce(int count) {
    std::mutex mutex;
    std::condition_variable released;
    bool go = false;
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(count));
    auto releaseAll = [&] {
        {
            std::lock_guard<std::mutex> lock(mutex);
            go = true;
        }
        released.notify_all();
        for (std::thread& thread : threads) thread.join();
    };
    try {
        for (int i = 0; i < count; ++i) {
            threads.push_back(startThread([&] {
                std::unique_lock<std::mutex> lock(mutex);
                released.wait(lock, [&] { return go; });
            }));
        }
    } catch (...) {
        releaseAll();
        throw;
    }
    releaseAll();
}

}  // namespace

std::thread startThread(std::function<void()> work) {
    try {
        if (threadStartFault.load()) {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                    "thread start refused for the test");
        }
        std::thread thread(std::move(work));
        threadStarts.fetch_add(1);
        return thread;
    } catch (const std::system_error&) {
        throw std::bad_alloc();
    }
}

void ensureParallelTeam() {
    if (omp_in_parallel()) return;
    const int size = omp_get_max_threads();
    if (size <= 1 || teamRunning(size)) return;
    // The runtime's own start of these threads cannot fail gracefully: try the system first.
    // The stacks of the trial threads stay in the C library's cache for the runtime's workers.
    tryThreadsAtOnce(size - 1);
    std::vector<pid_t> ids(static_cast<std::size_t>(size), 0);
    int started = 0;
#pragma omp parallel num_threads(size)
    {
        ids[static_cast<std::size_t>(omp_get_thread_num())] = systemThreadId();
#pragma omp single
        started = omp_get_num_threads();
    }
    teamWorkers.assign(ids.begin() + 1, ids.begin() + started);
    teamSize = started == size ? size : 0;
}

void setThreadStartFaultForTesting(bool failing) { threadStartFault = failing; }

long threadStartsForTesting() { return threadStarts.load(); }
