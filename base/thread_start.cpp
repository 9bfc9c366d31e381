#include "base/thread_start.h"

#include <omp.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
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

// The stack size the runtime gives its workers, read from the environment once (the runtime
// reads it when the program starts) and the way the runtime reads it: OMP_STACKSIZE, else
// GOMP_STACKSIZE, each a whole number with an optional unit B, K, M or G (K when none, any
// case, blanks around either) that fits in an unsigned long. 0: neither is a valid size, and
// the workers have the system's default stack, as a thread started without attributes has.
std::size_t stackSizeFrom(const char* name) {
    const char* text = std::getenv(name);
    if (!text) return 0;
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    if (*text == '\0') return 0;
    errno = 0;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (errno != 0 || end == text) return 0;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    unsigned shift = 10;
    if (*end != '\0') {
        switch (std::tolower(static_cast<unsigned char>(*end))) {
            case 'b':
                shift = 0;
                break;
            case 'k':
                break;
            case 'm':
                shift = 20;
                break;
            case 'g':
                shift = 30;
                break;
            default:
                return 0;
        }
        ++end;
        while (std::isspace(static_cast<unsigned char>(*end))) ++end;
        if (*end != '\0') return 0;
    }
    if (((value << shift) >> shift) != value) return 0;
    return static_cast<std::size_t>(value << shift);
}

std::size_t runtimeStackSizeFromEnvironment() {
    const std::size_t size = stackSizeFrom("OMP_STACKSIZE");
    return size != 0 ? size : stackSizeFrom("GOMP_STACKSIZE");
}

const std::size_t runtimeStackSize = runtimeStackSizeFromEnvironment();

// What the trial threads share: the gate that holds them until all run, and the block of memory
// each of them took.
struct Trial {
    std::mutex mutex;
    std::condition_variable released;
    bool go = false;
    std::vector<void*> blocks;
    bool blockRefused = false;
};

struct TrialSeat {
    Trial* trial;
    std::size_t index;
};

// A trial thread takes what a worker of the runtime takes beyond its stack: its first
// allocation gives it an arena of the C library's allocator (a reservation of address space of
// its own, which outlives the thread and passes to the next thread without one: a worker), then
// it waits until every trial thread runs. The arena is made as soon as the thread runs, while
// the next threads are still being started, as a worker that allocates at once would.
void* trialThreadBody(void* argument) {
    const TrialSeat seat = *static_cast<TrialSeat*>(argument);
    Trial& trial = *seat.trial;
    void* block = std::malloc(64);
    std::unique_lock<std::mutex> lock(trial.mutex);
    trial.blocks[seat.index] = block;
    if (!block) trial.blockRefused = true;
    trial.released.wait(lock, [&trial] { return trial.go; });
    return nullptr;
}

// Starts count threads of the runtime's kind (its workers' stack size, an arena each) that all
// live at the same time, then lets them end: std::bad_alloc when the system refuses one of them.
// The stacks go back to the system (or stay in the C library's cache, for threads of the same
// size) and the arenas stay, so the runtime then finds the room the trial found.
void tryThreadsAtOnce(int count) {
    Trial trial;
    trial.blocks.assign(static_cast<std::size_t>(count), nullptr);
    std::vector<TrialSeat> seats(static_cast<std::size_t>(count));
    std::vector<pthread_t> threads;
    threads.reserve(static_cast<std::size_t>(count));

    pthread_attr_t attributes;
    const bool attributesMade = ::pthread_attr_init(&attributes) == 0;
    bool refused = !attributesMade;
    // A size the system does not take leaves the default, as the runtime does then.
    if (attributesMade && runtimeStackSize != 0)
        ::pthread_attr_setstacksize(&attributes, runtimeStackSize);
    for (int i = 0; !refused && i < count; ++i) {
        seats[static_cast<std::size_t>(i)] = {&trial, static_cast<std::size_t>(i)};
        pthread_t thread;
        if (threadStartFault.load() || ::pthread_create(&thread, &attributes, trialThreadBody,
                                                        &seats[static_cast<std::size_t>(i)]) != 0) {
            refused = true;
            break;
        }
        threadStarts.fetch_add(1);
        threads.push_back(thread);
    }
    if (attributesMade) ::pthread_attr_destroy(&attributes);
    {
        std::lock_guard<std::mutex> lock(trial.mutex);
        trial.go = true;
    }
    trial.released.notify_all();
    for (const pthread_t thread : threads) ::pthread_join(thread, nullptr);
    for (void* block : trial.blocks) std::free(block);
    if (refused || trial.blockRefused) throw std::bad_alloc();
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

JoinedThread::~JoinedThread() {
    if (thread_.joinable()) thread_.join();
}

void JoinedThread::start(std::function<void()> work) {
    if (thread_.joinable()) thread_.join();
    thrown_ = nullptr;
    thread_ = startThread([this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            thrown_ = std::current_exception();
        }
    });
}

void JoinedThread::join() {
    if (!thread_.joinable()) return;
    thread_.join();
    std::exception_ptr thrown = std::move(thrown_);
    thrown_ = nullptr;
    if (thrown) std::rethrow_exception(thrown);
}

void ensureParallelTeam() {
    if (omp_in_parallel()) return;
    const int size = omp_get_max_threads();
    if (size <= 1 || teamRunning(size)) return;
    // The runtime's own start of these threads cannot fail gracefully: try the system first,
    // with threads that take what the runtime's workers take.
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
