#pragma once

// Figures the kernel keeps of this process, for tests and probes that measure memory without a
// test framework around them.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace testsupport {

// A figure of /proc/self/status in kB ("VmSize", "VmRSS", "VmHWM"); -1 when missing.
inline long long statusKb(const char* name) {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long long value = -1;
    const std::size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            value = std::atoll(line + length + 1);
            break;
        }
    }
    std::fclose(status);
    return value;
}

}  // namespace testsupport
