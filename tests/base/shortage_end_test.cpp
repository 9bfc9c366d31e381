// The end of the program for a shortage that no handler takes: it ends as one that passed
// through the toolkit's code does, with its line and status; any other reason to terminate
// still aborts.

#include "base/shortage_end.h"

#include <gtest/gtest.h>

#include <csignal>
#include <new>
#include <stdexcept>

namespace {

// Throws out of a function that promises not to: the exception reaches std::terminate as one
// that the unwinder cannot carry on does.
void throwThroughNoexcept(void (*thrower)()) noexcept { thrower(); }

TEST(ShortageEndDeathTest, AnUncaughtShortageEndsWithTheLineAndStatus) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            shortageend::endProgramOnUncaughtShortage();
            throwThroughNoexcept([] { throw std::bad_alloc(); });
        },
        ::testing::ExitedWithCode(shortageend::kShortageExitStatus),
        "out of memory inside the toolkit's code: the program ends!");
    EXPECT_EXIT(
        {
            shortageend::endProgramOnUncaughtShortage();
            throwThroughNoexcept([] { throw std::runtime_error("not a shortage"); });
        },
        ::testing::KilledBySignal(SIGABRT), "not a shortage");
}

}  // namespace
