/*
 * File and golden-file helpers, profile-line editing, and three process-level probes: a watchdog
 * thread that ends a stuck test, a count of descriptors open on given files, and a named pipe
 * drained by its own thread. Watchdog and PipeReader each start a thread in the constructor and
 * join it in the destructor. PipeReader's destructor first wakes a reader that is still waiting,
 * through a second pipe.
 */
#include "tests/common/test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

namespace testsupport {

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write counts as failure; close then flushes, and an error raised there is caught by
    // the check after it.
    if (file.write(bytes) != bytes.size()) return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

bool replaceInProfileLine(QByteArray& text, const QByteArray& key, const QByteArray& by,
                          ProfileLinePart part) {
    // The newline anchors the key at a line start, so the key never matches inside a value; a key
    // on the very first line, with no newline before it, is not found.
    const QByteArray lineStart = '\n' + key;
    for (int at = text.indexOf(lineStart); at >= 0; at = text.indexOf(lineStart, at + 1)) {
        const int after = at + lineStart.size();
        // A longer key that begins with this one is another line.
        if (after >= text.size() || (text[after] != ':' && text[after] != '(')) continue;
        const int colon = text.indexOf(": ", after);
        const int lineEnd = text.indexOf('\r', after);
        // The first ": " after the key must come before this line's CR. Otherwise the search ends
        // with false rather than trying a later line.
        if (colon < 0 || lineEnd < colon) return false;
        const int start = colon + 2;
        int end = lineEnd;
        // Example: in "\r\nlayerThickness: 150 100 300\r\n", Value replaces only "150", while
        // ValueAndLimits replaces "150 100 300".
        if (part == ProfileLinePart::Value) {
            const int space = text.indexOf(' ', start);
            if (space >= 0 && space < lineEnd) end = space;
        }
        text.replace(start, end - start, by);
        // Only the first matching line is changed.
        return true;
    }
    return false;
}

QString sharedModelsFolder() {
#ifdef VELTA_MODELS_DIR
    return QDir::cleanPath(QStringLiteral(VELTA_MODELS_DIR));
#else
    return QDir::cleanPath(QStringLiteral("../shared/models"));
#endif
}

std::string sharedModelsMissing() {
    const QString folder = sharedModelsFolder();
    // An empty text means the folder is there; callers test emptiness, not content.
    if (QFileInfo(folder).isDir()) return std::string();
    return "no sample models: the folder " + folder.toStdString() +
           " is missing (VELTA_MODELS_DIR of the build)";
}

QString sharedModel(const QString& name) {
    const std::string missing = sharedModelsMissing();
    if (!missing.empty()) {
        // ADD_FAILURE does not leave the function, so the path is still returned.
        ADD_FAILURE() << "reads the sample model " << name.toStdString()
                      << " without SKIP_WITHOUT_SHARED_MODELS(): " << missing;
    }
    return QDir(sharedModelsFolder()).absoluteFilePath(name);
}

QString testData(const QString& name) {
#ifdef VELTA_SOURCE_DIR
    return QDir(QStringLiteral(VELTA_SOURCE_DIR "/tests/data")).absoluteFilePath(name);
#else
    return name;
#endif
}

std::string compareWithGolden(const QString& caseName, const QString& file,
                              const QByteArray& actual) {
#ifdef VELTA_SOURCE_DIR
    const QString dir = QStringLiteral(VELTA_SOURCE_DIR "/tests/golden/") + caseName;
#else
    const QString dir = QStringLiteral("tests/golden/") + caseName;
#endif
    const QString path = dir + QLatin1Char('/') + file;
    // Only the exact value 1 rewrites. The folder is made first, since a new case has none yet.
    if (qEnvironmentVariable("UPDATE_GOLDEN") == QLatin1String("1")) {
        QDir().mkpath(dir);
        return writeAll(path, actual) ? std::string() : "cannot write " + path.toStdString();
    }
    QFile golden(path);
    if (!golden.open(QIODevice::ReadOnly)) return "missing golden file " + path.toStdString();
    const QByteArray expected = golden.readAll();
    if (expected == actual) return std::string();
    const QList<QByteArray> e = expected.split('\n');
    const QList<QByteArray> a = actual.split('\n');
    for (int i = 0; i < qMax(e.size(), a.size()); ++i) {
        const QByteArray el = i < e.size() ? e[i] : QByteArray("<end of file>");
        const QByteArray al = i < a.size() ? a[i] : QByteArray("<end of file>");
        if (el != al) {
            return "line " + std::to_string(i + 1) + ": expected \"" + el.toStdString() +
                   "\" got \"" + al.toStdString() + "\"";
        }
    }
    return "files differ";
}

Watchdog::Watchdog(std::string what, int seconds) : what_(std::move(what)) {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // The test's name is read here, when the watchdog starts.
    const std::string test =
        info ? std::string(info->test_suite_name()) + "." + info->name() : std::string("?");
    thread_ = std::thread([this, seconds, test] {
        std::unique_lock<std::mutex> lock(mutex_);
        // With a predicate, wait_for returns true once done_ is set, even if it was set before the
        // wait began. An early destructor therefore never leaves this thread waiting out the full
        // time.
        if (ended_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) return;
        std::fprintf(stderr,
                     "Failure\n%s did not end within %d s: the work does not stop\n"
                     "[  FAILED  ] %s\n",
                     what_.c_str(), seconds, test.c_str());
        std::fflush(stderr);
        std::fflush(stdout);
        // _Exit runs no destructors or exit handlers, so the stuck work gets no chance to block
        // the ending. The explicit flushes above are needed because _Exit does not flush stdio.
        std::_Exit(1);
    });
}

Watchdog::~Watchdog() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // done_ is set under the lock, so the waiting thread cannot miss it between its check and
        // its sleep.
        done_ = true;
    }
    ended_.notify_all();
    thread_.join();
}

int descriptorsOpenOn(const std::vector<struct stat>& files) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        struct stat held {};
        // Each entry's name is a descriptor number. An entry that fstat cannot read is skipped,
        // and a file held by two descriptors counts twice.
        if (::fstat(std::stoi(entry.path().filename().string()), &held) != 0) continue;
        for (const struct stat& file : files)
            count += held.st_dev == file.st_dev && held.st_ino == file.st_ino ? 1 : 0;
    }
    return count;
}

int bindUnixSocket(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    // sun_path needs room for a terminating zero, which the zeroed address supplies; a longer path
    // gives -1.
    if (native.size() >= static_cast<int>(sizeof address.sun_path)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 1) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

PipeReader::PipeReader(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // The wake pipe exists before the reader thread starts, so the destructor can always end that
    // thread.
    if (::mkfifo(native.constData(), 0600) != 0 || ::pipe(wake_) != 0) return;
    // Opened without waiting for a writer (there is none yet); a writer may then open the pipe
    // at once, also without waiting.
    pipe_ = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Without an open read end no thread runs; isValid reports this case.
    if (pipe_ >= 0) thread_ = std::thread([this] { read(); });
}

PipeReader::~PipeReader() {
    if (thread_.joinable()) {
        const char wake = 'x';
        // Without this byte, a reader whose writer never came would poll forever and the join
        // would hang. A failed write aborts instead of hanging.
        if (::write(wake_[1], &wake, 1) != 1) std::abort();
        thread_.join();
    }
    if (pipe_ >= 0) ::close(pipe_);
    for (int end : wake_)
        if (end >= 0) ::close(end);
}

QByteArray PipeReader::bytes() {
    // The join returns once the writer has closed the pipe. After it, bytes_ is no longer touched
    // by the thread.
    if (thread_.joinable()) thread_.join();
    return bytes_;
}

void PipeReader::read() {
    char chunk[65536];
    for (;;) {
        // Until a writer has come the pipe shows nothing: neither data nor its end.
        pollfd waits[2] = {{pipe_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        // A failed or interrupted poll is simply repeated.
        if (::poll(waits, 2, -1) < 0) continue;
        // The wake end is checked first, so ending takes precedence over unread data.
        if (waits[1].revents != 0) return;
        // The read end is non-blocking: a negative result, meaning no data at the moment, loops
        // back to poll.
        const ssize_t got = ::read(pipe_, chunk, sizeof chunk);
        if (got > 0) {
            bytes_.append(chunk, static_cast<int>(got));
        } else if (got == 0) {
            return;  // the writer has closed the pipe
        }
    }
}

}  // namespace testsupport
