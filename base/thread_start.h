#pragma once

// Starting threads where the system may refuse one. Every thread needs room for its stack and a
// place in the system's thread table; when the process runs short of either, std::thread throws
// std::system_error and the OpenMP runtime prints a line and ends the program outright. The
// long operations of the program (the slicing run above all) turn std::bad_alloc into their
// out-of-memory message and remove what they wrote, so these helpers report a refused thread as
// std::bad_alloc, at a point where the operation can still stop cleanly.

#include <exception>
#include <functional>
#include <thread>

// Starts a thread that runs work. Throws std::bad_alloc, with no thread started, when the
// system refuses the thread.
std::thread startThread(std::function<void()> work);

// A thread whose work may throw, joined on every way out of the scope that holds it: whatever
// the work throws is kept and raised again by join() on the joining thread, never let out of
// the thread (which would end the program), and a scope left by an exception while the thread
// runs still joins it.
class JoinedThread {
public:
    JoinedThread() = default;
    // Joins; what the work threw is dropped (the scope is left by another exception).
    ~JoinedThread();
    JoinedThread(const JoinedThread&) = delete;
    JoinedThread& operator=(const JoinedThread&) = delete;

    // Starts the work, after joining an earlier thread (dropping what it threw). Throws
    // std::bad_alloc, with no thread started, when the system refuses the thread.
    void start(std::function<void()> work);
    // Waits for the work to end and throws what it threw. Nothing to wait for without a thread.
    void join();

private:
    std::thread thread_;
    std::exception_ptr thrown_;  // the thread's until it is joined
};

// Calling thread, outside any parallel region: makes sure that the OpenMP runtime's worker
// threads for this thread's parallel regions, at the current default team size, are running,
// so that the regions that follow with that team size (or a smaller one) start no thread. The
// runtime keeps its workers between regions, but it ends the program when it cannot start one,
// so a long operation calls this first: when the workers are not all running yet, it finds out
// whether the system gives that many threads of the runtime's kind (the stack size the runtime
// takes from OMP_STACKSIZE or GOMP_STACKSIZE, an allocator arena each; throws std::bad_alloc
// when it does not) and then lets the runtime start them. A region with a larger team, or a smaller
// team in between (which lets the runtime end its surplus workers), needs another call before the
// next region.
void ensureParallelTeam();

// Test seams. While failing is set, every thread start through these helpers fails as the
// system refuses it (std::thread's std::system_error, resource unavailable). The count is the
// threads these helpers started in this process.
void setThreadStartFaultForTesting(bool failing);
long threadStartsForTesting();
