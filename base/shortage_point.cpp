#include "base/shortage_point.h"

#include <atomic>
#include <cstring>
#include <new>

namespace shortagepoint {

namespace {

// Armed points are rare and set by tests only: the name is kept as given (a literal) and read
// only while armed is set.
std::atomic<bool> armed{false};
const char* armedName = nullptr;
int passesLeft = 0;
bool struck = false;

}  // namespace

void reached(const char* name) {
    if (!armed.load(std::memory_order_relaxed)) return;
    if (std::strcmp(name, armedName) != 0 || --passesLeft > 0) return;
    armed.store(false);
    struck = true;
    throw std::bad_alloc();
}

void armForTesting(const char* name, int pass) {
    armed.store(false);
    armedName = name;
    passesLeft = pass;
    struck = false;
    armed.store(pass >= 1);
}

void disarmForTesting() { armed.store(false); }

bool struckForTesting() { return struck; }

}  // namespace shortagepoint
