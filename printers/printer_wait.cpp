#include "printers/printer_wait.h"

#include <utility>

namespace printerwait {

namespace {

// The innermost guard's check of this thread, or none.
thread_local const std::function<bool()>* currentCheck = nullptr;

}  // namespace

StopCheck::StopCheck(std::function<bool()> check)
    : check_(std::move(check)), previous_(currentCheck) {
    currentCheck = &check_;
}

StopCheck::~StopCheck() { currentCheck = previous_; }

bool stopRequested() { return currentCheck && *currentCheck && (*currentCheck)(); }

}  // namespace printerwait
