// Threads the system refuses: std::thread's failure and the OpenMP runtime's (which ends the
// program) both become std::bad_alloc where the operation can still stop, and a parallel team
// that already runs is not started again. A thread whose work throws hands that to the thread
// that joins it, never ends the program.

#include "base/thread_start.h"

#include <gtest/gtest.h>
#include <omp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/common/test_support.h"

namespace {

struct ScopedThreadStartFault {
    ScopedThreadStartFault() { setThreadStartFaultForTesting(true); }
    ~ScopedThreadStartFault() { setThreadStartFaultForTesting(false); }
};

// The threads of a parallel region of the default size.
int regionThreads() {
    int threads = 0;
#pragma omp parallel
    {
#pragma omp single
        threads = omp_get_num_threads();
    }
    return threads;
}

// Bytes of address space the process holds now.
rlim_t addressSpace() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Threads of this process now.
int processThreads() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

constexpr char kChildVariable[] = "VELTA_THREAD_START_CHILD";

}  // namespace

TEST(ThreadStart, ARefusedThreadIsBadAllocAndAStartedOneRuns) {
    std::atomic<bool> ran{false};
    const long before = threadStartsForTesting();
    std::thread thread = startThread([&ran] { ran = true; });
    thread.join();
    EXPECT_TRUE(ran);
    EXPECT_EQ(threadStartsForTesting(), before + 1);

    ScopedThreadStartFault refused;
    ran = false;
    EXPECT_THROW(startThread([&ran] { ran = true; }), std::bad_alloc);
    EXPECT_FALSE(ran);
    EXPECT_EQ(threadStartsForTesting(), before + 1);
}

// The runtime's workers, once made sure of, serve every later region of that size without a
// thread start; a smaller team in between lets the runtime end workers, and the next check then
// finds out again whether the system gives them.
// Whatever the work throws is raised by the join on the joining thread; a scope left by another
// exception while the thread runs joins it and drops what it threw; a refused thread is
// std::bad_alloc with nothing to join.
TEST(JoinedThread, WhatTheWorkThrowsIsRaisedByTheJoin) {
    const struct {
        const char* thrown;
        std::function<void()> work;
        std::string caught;
    } rows[] = {
        {"nothing", [] {}, "nothing"},
        {"std::bad_alloc", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {"std::runtime_error", [] { throw std::runtime_error("removal failed"); },
         "removal failed"},
        {"no std::exception", [] { throw 3; }, "3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.thrown);
        std::string caught = "nothing";
        JoinedThread thread;
        thread.start(row.work);
        try {
            thread.join();
        } catch (const std::bad_alloc&) {
            caught = "std::bad_alloc";
        } catch (const std::runtime_error& error) {
            caught = error.what();
        } catch (int value) {
            caught = std::to_string(value);
        }
        EXPECT_EQ(caught, row.caught);
        thread.join();  // joined once: nothing more to wait for or raise

        bool left = false;
        try {
            JoinedThread running;
            running.start(row.work);
            throw std::logic_error("the scope is left");
        } catch (const std::logic_error&) {
            left = true;
        }
        EXPECT_TRUE(left);
    }

    ScopedThreadStartFault refused;
    JoinedThread thread;
    bool ran = false;
    EXPECT_THROW(thread.start([&ran] { ran = true; }), std::bad_alloc);
    thread.join();
    EXPECT_FALSE(ran);
}

TEST(ThreadStart, AParallelTeamIsStartedOnlyWhenItsWorkersAreNotAllRunning) {
    const testsupport::ThreadCount threads(4);
    ensureParallelTeam();
    EXPECT_EQ(regionThreads(), 4);
    {
        ScopedThreadStartFault refused;
        const long before = threadStartsForTesting();
        EXPECT_NO_THROW(ensureParallelTeam());
        EXPECT_EQ(regionThreads(), 4);
        EXPECT_NO_THROW(ensureParallelTeam());
        EXPECT_EQ(threadStartsForTesting(), before);

        // A larger team needs more workers.
        omp_set_num_threads(6);
        EXPECT_THROW(ensureParallelTeam(), std::bad_alloc);
        omp_set_num_threads(4);
        EXPECT_NO_THROW(ensureParallelTeam());

        // Two threads only: the runtime lets the other two workers end (on their own time).
        const testsupport::Watchdog watchdog("the runtime's surplus workers ending");
        const int threadsBefore = processThreads();
        int small = 0;
#pragma omp parallel num_threads(2)
        {
#pragma omp single
            small = omp_get_num_threads();
        }
        ASSERT_EQ(small, 2);
        while (processThreads() > threadsBefore - 2) std::this_thread::yield();
        EXPECT_THROW(ensureParallelTeam(), std::bad_alloc);
    }
    const long before = threadStartsForTesting();
    ensureParallelTeam();
    EXPECT_EQ(threadStartsForTesting(), before + 3);
    EXPECT_EQ(regionThreads(), 4);
    {
        ScopedThreadStartFault refused;
        EXPECT_NO_THROW(ensureParallelTeam());
    }
}

// The real refusal, in a child run of this program whose address space is too small for the
// workers' stacks: the runtime itself would print a line and end the child; the check throws
// and the child goes on, and once the room is back the team starts.
TEST(ThreadStart, TheSystemRefusingTheWorkersIsBadAllocNotTheEndOfTheProgram) {
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        omp_set_num_threads(8);
        rlimit limit{};
        ASSERT_EQ(::getrlimit(RLIMIT_AS, &limit), 0);
        const rlimit room = limit;
        // Room for 16 MB more: not for seven stacks of the default size.
        limit.rlim_cur = addressSpace() + (rlim_t(16) << 20);
        ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
        bool refused = false;
        try {
            ensureParallelTeam();
        } catch (const std::bad_alloc&) {
            refused = true;
        }
        ASSERT_EQ(::setrlimit(RLIMIT_AS, &room), 0);
        EXPECT_TRUE(refused);
        ensureParallelTeam();
        EXPECT_EQ(regionThreads(), 8);
        std::printf("child: refused %d, then %d threads\n", refused ? 1 : 0, regionThreads());
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildVariable, QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ThreadStart."
                                "TheSystemRefusingTheWorkersIsBadAllocNotTheEndOfTheProgram")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("child: refused 1, then 8 threads")) << output.toStdString();
}
