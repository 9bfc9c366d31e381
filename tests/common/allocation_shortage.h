#pragma once

// Memory that runs short on purpose, at one chosen allocation. This test program replaces
// operator new: while a shortage is set, the first allocation that matches it throws
// std::bad_alloc, as the library's allocator does when the address space is used up, and every
// other allocation is the library's own. A shortage strikes once and stays set, so that a test
// can ask whether it struck, until it is cleared; a lasting one strikes again after that.
//
// What a slicing run allocates depends on the thread count and the timing of its threads, so a
// shortage is chosen by where it strikes (which thread, inside a parallel region or not, from
// which size on, once which file exists), never by counting allocations.

#include <QString>
#include <cstddef>
#include <functional>

namespace allocationshortage {

enum class Where {
    SettingThread,   // the thread that set the shortage, outside any parallel region
    OtherThread,     // any other thread outside a parallel region (a std::thread of the run)
    ParallelRegion,  // any thread of an active parallel region
};

struct Shortage {
    Where where = Where::SettingThread;
    std::size_t atLeast = 0;  // bytes: smaller allocations never fail
    QString onceExists;       // a file; while it does not exist nothing fails ("": no file)
    // Once struck, every later allocation where it struck, of any size, fails as well for as
    // long as the file onceExists names still exists: memory that stays short until the file
    // is removed.
    bool lasting = false;
};

void set(const Shortage& shortage);
void clear();
bool struck();

// Runs steps in a child process, as a death test that must end with status 0: a shortage that
// ends the program ends only the child, and the test fails with what the child wrote. The steps
// use the usual expectations; the child writes the failed ones to standard error, which the
// test's failure shows, and then ends with status 1.
void expectCleanEndInChild(const std::function<void()>& steps);

}  // namespace allocationshortage
