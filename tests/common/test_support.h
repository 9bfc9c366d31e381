#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

// Reads a whole file as bytes; an empty array when it cannot be read.
QByteArray readAll(const QString& path);

// Writes bytes to a file, replacing it; false on failure.
bool writeAll(const QString& path, const QByteArray& bytes);

// Path of a real model under ../shared/models, or an empty text when that folder is absent.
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

}  // namespace testsupport
