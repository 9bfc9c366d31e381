#include "app/program_entry.h"
#include "app/quit_signals.h"
#include "platform/openmp_wait.h"

int main(int argc, char** argv) {
    // Held from the first line: the restart below keeps the block, so a quit signal sent while
    // the new image loads ends the program through its normal quit as well.
    QuitSignals::holdSignals();
    platform::ensurePassiveOpenMpWait(argv);
    return programEntry(argc, argv);
}
