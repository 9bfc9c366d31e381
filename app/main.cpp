#include "app/program_entry.h"
#include "platform/openmp_wait.h"

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    return programEntry(argc, argv);
}
