#include "tests/common/allocation_shortage.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <omp.h>
#include <pthread.h>
#include <unistd.h>

#include <QFile>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

enum State { kClear, kSet, kStruck };

// The shortage is written while state is kClear and read only after state was seen kSet, so
// operator new reads it without a lock. It holds no allocated storage: operator new reads it.
std::atomic<int> state{kClear};
allocationshortage::Where where = allocationshortage::Where::SettingThread;
std::size_t atLeast = 0;
bool lasting = false;
pthread_t settingThread;
char onceExists[4096];

bool strikes(std::size_t size) {
    const int now = state.load(std::memory_order_acquire);
    const bool again = now == kStruck && lasting;
    if (now != kSet && !again) return false;
    if (!again && size < atLeast) return false;
    const bool inRegion = omp_in_parallel() != 0;
    const bool setting = pthread_equal(pthread_self(), settingThread) != 0;
    switch (where) {
        case allocationshortage::Where::SettingThread:
            if (inRegion || !setting) return false;
            break;
        case allocationshortage::Where::OtherThread:
            if (inRegion || setting) return false;
            break;
        case allocationshortage::Where::ParallelRegion:
            if (!inRegion) return false;
            break;
    }
    if (onceExists[0] != '\0' && ::access(onceExists, F_OK) != 0) return false;
    if (again) return true;
    int expected = kSet;
    return state.compare_exchange_strong(expected, kStruck);
}

using OperatorNew = void* (*)(std::size_t);

// The library's operator new (the C++ library's, or a sanitizer's), which this one stands in
// front of; looking it up allocates with malloc only.
OperatorNew libraryOperatorNew() {
    static const OperatorNew next = reinterpret_cast<OperatorNew>(::dlsym(RTLD_NEXT, "_Znwm"));
    return next;
}

// The child's part of expectCleanEndInChild.
[[noreturn]] void runStepsAndEnd(const std::function<void()>& steps) {
    steps();
    // A child of a death test reports nothing itself: its failures go to standard error.
    const ::testing::TestResult& result =
        *::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) {
        const ::testing::TestPartResult& part = result.GetTestPartResult(i);
        if (part.failed())
            std::fprintf(stderr, "%s:%d: %s\n", part.file_name() ? part.file_name() : "",
                         part.line_number(), part.message());
    }
    std::fflush(nullptr);
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
}

}  // namespace

void* operator new(std::size_t size) {
    if (strikes(size)) throw std::bad_alloc();
    return libraryOperatorNew()(size);
}

namespace allocationshortage {

void set(const Shortage& shortage) {
    state.store(kClear);
    const QByteArray file = QFile::encodeName(shortage.onceExists);
    // Set no shortage at all for a name that does not fit: the test fails when nothing struck.
    ASSERT_LT(static_cast<std::size_t>(file.size()), sizeof onceExists);
    std::memset(onceExists, 0, sizeof onceExists);
    std::memcpy(onceExists, file.constData(), static_cast<std::size_t>(file.size()));
    where = shortage.where;
    atLeast = shortage.atLeast;
    lasting = shortage.lasting;
    settingThread = pthread_self();
    state.store(kSet, std::memory_order_release);
}

void clear() { state.store(kClear); }

bool struck() { return state.load() == kStruck; }

void expectCleanEndInChild(const std::function<void()>& steps) {
    // The child starts the test program again rather than copying this process: the parallel
    // runtime's workers do not live on in a copy.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runStepsAndEnd(steps), ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace allocationshortage
