// Start-up of the program to its first frame, as a user sees it: each run is a fresh process
// that builds the application, the main window with its printer model and profiles, shows the
// window and waits until the window's first frame has been painted and handed to the display.
// Needs a display (run it under xvfb-run).
//
//   startup-bench [--runs N] [--model MODEL]
//
// Every run starts with the same user settings (printer model MODEL, default MK320, so no
// chooser shows) in a temporary home, with the printer models and translations of the build's
// program folder. Figures, one "name: value" line each: first_frame_ms_min, _median and _max
// (process start to the first frame) and the median split of a run: process start to main
// (process_ms), main to the constructed window (window_ms) and the constructed window to the
// first frame (show_ms). Exit status 0 on success, 1 when a run fails, 2 for a wrong command
// line.

#include <time.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "app/program_entry.h"
#include "platform/openmp_wait.h"

namespace {

const char* const kSpawnVariable = "VELTA_STARTUP_BENCH_SPAWN_NS";

// The monotonic clock, shared by every process of the machine.
qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double msBetween(qint64 from, qint64 to) { return static_cast<double>(to - from) / 1e6; }

// Notes the end of the window's first paint; the frame reaches the display when the event
// that painted it has been handled, so the time is taken by the next turn of the event loop.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, [this]() {
                at = monotonicNs();
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }
    bool seen = false;
    qint64 at = 0;
};

int runChild(int argc, char** argv) {
    const qint64 mainAt = monotonicNs();
    const qint64 spawnAt = qEnvironmentVariable(kSpawnVariable).toLongLong();
    QApplication app(argc, argv);
    prepareApplication();
    tavinP::setApplicationFolderOverride(QStringLiteral(VELTA_APP_BUILD_DIR));
    tavinP window(nullptr);
    if (window.startEnded()) return 1;
    const qint64 windowAt = monotonicNs();
    FirstFrame frame;
    showMainWindow(window);
    // Installed after the window's own filters, so it sees the first paint before them and its
    // time is taken before the work they put after that frame. Showing paints nothing until
    // the event loop runs.
    window.installEventFilter(&frame);
    QTimer::singleShot(30000, &app, &QApplication::quit);
    app.exec();
    if (!frame.at) return 1;
    std::printf("%.1f %.1f %.1f %.1f\n", msBetween(spawnAt, frame.at), msBetween(spawnAt, mainAt),
                msBetween(mainAt, windowAt), msBetween(windowAt, frame.at));
    return 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int runParent(int runs, const QString& model) {
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    for (const char* sub : {"config/Talmer", "data", "cache", "tmp", "runtime"})
        QDir().mkpath(home.filePath(QString::fromLatin1(sub)));
    QFile::setPermissions(home.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile settings(home.filePath("config/Talmer/VELTA Vudodad.conf"));
    if (!settings.open(QIODevice::WriteOnly)) return 1;
    settings.write(QStringLiteral("[General]\nlang=en\nmodel=%1\n").arg(model).toUtf8());
    settings.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    environment.insert("TMPDIR", home.filePath("tmp"));
    environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));

    std::vector<double> total, process, window, show;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        environment.insert(kSpawnVariable, QString::number(monotonicNs()));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"--child"});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed\n%s", i + 1, child.readAllStandardError().data());
            return 1;
        }
        // The child's own output comes before its figures: the figures are the last line.
        const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
        const QList<QByteArray> figures = lines.last().split(' ');
        if (figures.size() != 4) return 1;
        total.push_back(figures[0].toDouble());
        process.push_back(figures[1].toDouble());
        window.push_back(figures[2].toDouble());
        show.push_back(figures[3].toDouble());
    }
    std::printf("runs: %d\n", runs);
    std::printf("first_frame_ms_min: %.1f\n", *std::min_element(total.begin(), total.end()));
    std::printf("first_frame_ms_median: %.1f\n", median(total));
    std::printf("first_frame_ms_max: %.1f\n", *std::max_element(total.begin(), total.end()));
    std::printf("process_ms: %.1f\n", median(process));
    std::printf("window_ms: %.1f\n", median(window));
    std::printf("show_ms: %.1f\n", median(show));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    if (argc == 2 && std::strcmp(argv[1], "--child") == 0) return runChild(argc, argv);
    int runs = 10;
    QString model = QStringLiteral("MK320");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--model") == 0 && i + 1 < argc) {
            model = QString::fromLocal8Bit(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: startup-bench [--runs N] [--model MODEL]\n");
            return 2;
        }
    }
    if (runs < 1) return 2;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "startup-bench needs a display: run it under xvfb-run\n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    return runParent(runs, model);
}
