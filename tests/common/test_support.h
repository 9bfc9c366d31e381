#pragma once

#include <gtest/gtest.h>
#include <omp.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// Runs the parallel steps of its scope with the given number of threads and gives the test
// program its earlier count back.
class ThreadCount {
public:
    explicit ThreadCount(int threads) : saved_(omp_get_max_threads()) {
        omp_set_num_threads(threads);
    }
    ~ThreadCount() { omp_set_num_threads(saved_); }
    ThreadCount(const ThreadCount&) = delete;
    ThreadCount& operator=(const ThreadCount&) = delete;

private:
    int saved_;
};

// Reads a whole file as bytes; an empty array when it cannot be read.
QByteArray readAll(const QString& path);

// Writes bytes to a file, replacing it; false on failure.
bool writeAll(const QString& path, const QByteArray& bytes);

// What replaceInProfileLine replaces: the value word alone (the limits after it stay), or all
// that follows "key: " (value and limits).
enum class ProfileLinePart { Value, ValueAndLimits };

// In the text of a profile file (lines "key: value min max" or "key(unit): value", CR LF ends)
// replaces that part of the line of `key` (the name before its colon or its bracketed unit) with
// `by`. False when no line has that key.
bool replaceInProfileLine(QByteArray& text, const QByteArray& key, const QByteArray& by,
                          ProfileLinePart part);

// The folder of sample models (real meshes) that tests read: the build's VELTA_MODELS_DIR, by
// default ../shared/models beside the checkout.
QString sharedModelsFolder();

// Why tests that read sample models cannot run here: a text naming the folder when it is absent,
// else an empty text.
std::string sharedModelsMissing();

// Path of a sample model in that folder. A test that reads one starts with
// SKIP_WITHOUT_SHARED_MODELS(); called while the folder is absent, this fails the running test
// with a text that says so.
QString sharedModel(const QString& name);

// Path of a file under tests/data.
QString testData(const QString& name);

// Compares a whole text output with tests/golden/<caseName>/<file>; returns an empty text when
// they match, else "line N: expected ... got ...". With UPDATE_GOLDEN=1 set it rewrites the
// golden file and reports a match.
std::string compareWithGolden(const QString& caseName, const QString& file,
                              const QByteArray& actual);

// A bound on work that must end by itself, such as a cancelled run or job. When the scope in
// which it lives has not been left after the given seconds, the program reports the running
// test as failed, names the work, and ends at once with exit code 1: the stuck work cannot be
// stopped from outside, and without the bound it would hang until the ctest time-out. The bound
// is far beyond what the work needs on a loaded machine; it only tells a hang from slowness.
class Watchdog {
public:
    static constexpr int kDefaultSeconds = 30;

    explicit Watchdog(std::string what, int seconds = kDefaultSeconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

// The descriptors this process holds open on the given files, found by their identity (device
// and inode, as stat gives them), so that a file already removed still counts.
int descriptorsOpenOn(const std::vector<struct stat>& files);

// A listening socket bound to the path (a Unix domain socket file): its descriptor, which the
// caller closes, or -1 when it cannot be made.
int bindUnixSocket(const QString& path);

// A named pipe with its reader in place before any writer comes: a thread of its own collects
// every byte written to the pipe until the writer closes it. The pipe is made (owner only) at
// the path by the constructor; the thread ends with the writer, or when the reader goes.
class PipeReader {
public:
    explicit PipeReader(const QString& path);
    ~PipeReader();
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    // The pipe was made and its read end is open.
    bool isValid() const { return pipe_ >= 0; }
    // Waits until a writer has come and closed the pipe, and returns every byte it wrote.
    QByteArray bytes();

private:
    void read();

    int pipe_ = -1;
    int wake_[2] = {-1, -1};  // written to by the destructor to end a reader that waits still
    QByteArray bytes_;        // the reading thread's until it has ended
    std::thread thread_;
};

}  // namespace testsupport

// Skips the running test, naming the missing folder, when the folder of sample models is absent.
// Every test that reads a sample model starts with it: in its body, or in its fixture's SetUp.
#define SKIP_WITHOUT_SHARED_MODELS()                                                   \
    do {                                                                               \
        const std::string velta_models_missing = ::testsupport::sharedModelsMissing(); \
        if (!velta_models_missing.empty()) GTEST_SKIP() << velta_models_missing;       \
    } while (false)
