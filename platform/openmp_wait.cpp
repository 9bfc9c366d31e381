#include "platform/openmp_wait.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

bool runsUnderValgrind() {
    // valgrind follows an exec only when asked to; the fresh image would run unmeasured.
    const char* preload = std::getenv("LD_PRELOAD");
    return preload != nullptr && std::strstr(preload, "vgpreload") != nullptr;
}

}  // namespace

void ensurePassiveOpenMpWait(char** argv) {
    if (argv == nullptr || argv[0] == nullptr) return;
    if (std::getenv("OMP_WAIT_POLICY") != nullptr || std::getenv("GOMP_SPINCOUNT") != nullptr)
        return;
    if (runsUnderValgrind()) return;
    // Set before the exec so that the new image never execs again, even if this one fails.
    if (setenv("OMP_WAIT_POLICY", "passive", 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Not reached unless the exec failed: go on with the runtime's default policy.
}

}  // namespace platform
