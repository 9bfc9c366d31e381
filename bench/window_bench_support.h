#pragma once

// What the window benchmarks share: a monotonic clock, a private home for the program's
// settings and folders, quiet standard output, the median of repeated runs and the wait for a
// view's next frame.

#include <unistd.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QOpenGLWidget>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace benchsupport {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Standard output into /dev/null while it lives, so that it carries only the figures.
class QuietOutput {
public:
    QuietOutput() {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        FILE* null = std::fopen("/dev/null", "w");
        if (null) {
            dup2(fileno(null), STDOUT_FILENO);
            std::fclose(null);
        }
    }
    ~QuietOutput() { restore(); }
    void restore() {
        std::fflush(stdout);
        if (saved_ < 0) return;
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        saved_ = -1;
    }
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

private:
    int saved_ = -1;
};

// A home of its own: settings naming the printer model, data and temporary folders. Set before
// the application object reads any of them.
inline bool prepareHome(const QString& home, const QString& model) {
    for (const char* sub : {"config/Talmer", "data", "cache", "tmp", "runtime"}) {
        if (!QDir().mkpath(home + QLatin1Char('/') + QLatin1String(sub))) return false;
    }
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile settings(home + QStringLiteral("/config/Talmer/VELTA Vudodad.conf"));
    if (!settings.open(QIODevice::WriteOnly)) return false;
    settings.write(QStringLiteral("[General]\nlang=en\nmodel=%1\n").arg(model).toUtf8());
    for (const auto& [name, sub] : {std::pair<const char*, const char*>{"HOME", ""},
                                    {"XDG_CONFIG_HOME", "/config"},
                                    {"XDG_DATA_HOME", "/data"},
                                    {"XDG_CACHE_HOME", "/cache"},
                                    {"TMPDIR", "/tmp"},
                                    {"XDG_RUNTIME_DIR", "/runtime"}}) {
        setenv(name, qPrintable(home + QLatin1String(sub)), 1);
    }
    return true;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Waits for the view's next frame to reach the display; false after 60 s without one.
inline bool waitForFrame(QOpenGLWidget* view) {
    QEventLoop loop;
    bool swapped = false;
    QObject::connect(view, &QOpenGLWidget::frameSwapped, &loop, [&]() {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    view->update();
    loop.exec();
    return swapped;
}

}  // namespace benchsupport
