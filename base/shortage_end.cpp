#include "base/shortage_end.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <mutex>

namespace shortageend {

namespace {

// The folder as bytes for open(); written once under the mutex, read only after `known`.
char logFolder[PATH_MAX];
std::atomic<bool> known{false};
std::mutex recordMutex;

const char kStandardErrorLine[] = "out of memory inside the toolkit's code: the program ends!\n";
const char kLogMessage[] = "program ended : out of memory inside the toolkit's code";

void writeAll(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            return;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Appends the log line to today's file, as the daily log names and formats it: the local
// date in the name, the local time at the start of the line.
void writeLogLine() {
    if (!known.load(std::memory_order_acquire)) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return;
    char path[PATH_MAX + 16];
    const int pathLength = std::snprintf(path, sizeof path, "%s/%04d%02d%02d.log", logFolder,
                                         local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    if (pathLength <= 0 || static_cast<std::size_t>(pathLength) >= sizeof path) return;
    char line[sizeof kLogMessage + 32];
    const int lineLength = std::snprintf(line, sizeof line, "%04d.%02d.%02d %02d:%02d:%02d %s\n",
                                         local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                         local.tm_hour, local.tm_min, local.tm_sec, kLogMessage);
    if (lineLength <= 0 || static_cast<std::size_t>(lineLength) >= sizeof line) return;
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    writeAll(fd, line, static_cast<std::size_t>(lineLength));
    ::close(fd);
}

}  // namespace

void rememberLogFolder(const QString& folder) {
    if (known.load(std::memory_order_acquire) || folder.isEmpty()) return;
    const QByteArray bytes = folder.toLocal8Bit();
    if (static_cast<std::size_t>(bytes.size()) >= sizeof logFolder) return;
    std::lock_guard<std::mutex> lock(recordMutex);
    if (known.load(std::memory_order_relaxed)) return;
    std::memcpy(logFolder, bytes.constData(), static_cast<std::size_t>(bytes.size()) + 1);
    known.store(true, std::memory_order_release);
}

void endProgram() noexcept {
    writeAll(STDERR_FILENO, kStandardErrorLine, sizeof kStandardErrorLine - 1);
    writeLogLine();
    ::_exit(kShortageExitStatus);
}

namespace {

std::terminate_handler terminateBefore = nullptr;

[[noreturn]] void endOnShortage() {
    // Rethrowing the exception in flight takes a small block, from the runtime's own reserve
    // when memory is short.
    if (const std::exception_ptr exception = std::current_exception()) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::bad_alloc&) {
            endProgram();
        } catch (...) {
        }
    }
    if (terminateBefore) terminateBefore();
    std::abort();
}

}  // namespace

void endProgramOnUncaughtShortage() {
    const std::terminate_handler before = std::set_terminate(endOnShortage);
    if (before != endOnShortage) terminateBefore = before;
}

}  // namespace shortageend
