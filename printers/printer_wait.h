#pragma once

// Lets the owner of a printer exchange end its waits early. A thread that asks a printer (a
// state reading, a print job, a search worker, the window's checks) installs a stop check for
// as long as it talks to printers; every wait of the printer code on that thread (a connect,
// an SNMP answer, a PJL reply) looks at the check between short slices and ends as though the
// printer had not answered once it says stop. So a Cancel, a superseded reading or the
// program's exit is honoured within one slice instead of after a whole time-out.

#include <functional>

namespace printerwait {

// The longest a wait runs between two looks at the stop check, in milliseconds.
constexpr int kSliceMs = 50;

// Installs check as the calling thread's stop check for the guard's lifetime and puts back
// the one before it at its end. check is called on this thread only.
class StopCheck {
public:
    explicit StopCheck(std::function<bool()> check);
    ~StopCheck();
    StopCheck(const StopCheck&) = delete;
    StopCheck& operator=(const StopCheck&) = delete;

private:
    std::function<bool()> check_;
    const std::function<bool()>* previous_;
};

// True when the calling thread's stop check says stop; false without one.
bool stopRequested();

}  // namespace printerwait
