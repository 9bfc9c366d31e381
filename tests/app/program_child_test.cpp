// The real program in a child process on the test's X display, driven as a user drives it:
// the first-start chooser cancelled, escaped or closed ends the start; the OpenGL warning
// shows and the program goes on; a fresh start picks a model and shows the main window, whose
// picture is saved under the build folder. Quit signals end the program through its normal
// quit from its first moment on (one ignored at the start stays ignored), a network job with a
// reset, as its death does; a start removes the temporary G-code files that ended instances
// left, never those of one that still runs.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "base/shortage_end.h"
#include "tests/app/app_test_support.h"
#include "tests/app/x11_driver.h"
#include "tests/common/test_support.h"
#include "tests/printers/job_listener.h"
#include "tests/printers/snmpd_agent.h"

namespace {

// What must come (a window, the program's end, the loaded models on the plate) is waited for
// until it comes or the program has ended; on a busy machine a start alone can take many
// seconds, so this bound only tells a hung program from a slow one, well inside ctest's own
// time-out.
constexpr int kHangBoundMs = 240000;
// How long the program's answer to a check of the window or the end is waited for at a time.
constexpr int kPollMs = 100;
// How long the face count of a model loaded without one being given would take to come: the
// bound of the wait for output that must not come.
constexpr int kNoModelOutputBoundMs = 1000;
// How long a model drawn without one being given would take to show: the bound of the wait for
// yellow that must not come.
constexpr int kNoModelYellowBoundMs = 1000;
// How long a warning box would take to follow the main window on the first start: the bound of
// the wait for a box that must not come.
constexpr int kNoWarningBoundMs = 500;

// A fresh user of the program: home, settings, data, cache, temporary and runtime folders.
class ChildProgram {
public:
    ChildProgram() {
        for (const char* sub : {"config", "data", "cache", "tmp", "runtime"})
            QDir().mkpath(home.path() + QLatin1Char('/') + QLatin1String(sub));
        QFile::setPermissions(home.path() + "/runtime", QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner);
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
        environment.insert("XDG_DATA_HOME", home.path() + "/data");
        environment.insert("XDG_CACHE_HOME", home.path() + "/cache");
        environment.insert("TMPDIR", home.path() + "/tmp");
        environment.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
        environment.insert("LANG", "en_US.UTF-8");
        environment.remove("QT_QPA_PLATFORM");
    }
    ~ChildProgram() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QString settingsFile() const { return home.path() + "/config/Talmer/VELTA Vudodad.conf"; }

    void presetSettings(const QString& text) {
        QDir().mkpath(home.path() + "/config/Talmer");
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    QString setting(const QString& key) const {
        QSettings store(settingsFile(), QSettings::IniFormat);
        return store.value(key).toString();
    }
    bool hasSetting(const QString& key) const {
        QSettings store(settingsFile(), QSettings::IniFormat);
        return store.contains(key);
    }

    // Every daily log line the program wrote.
    QString logText() const {
        QString text;
        QDir tmp(home.path() + "/tmp");
        for (const QString& folder : tmp.entryList({"VELTA Vudodad-*"}, QDir::Dirs)) {
            QDir log(tmp.filePath(folder + "/log"));
            for (const QString& name : log.entryList({"*.log"}, QDir::Files)) {
                QFile file(log.filePath(name));
                if (file.open(QIODevice::ReadOnly)) text += QString::fromUtf8(file.readAll());
            }
        }
        return text;
    }

    void start(const QStringList& arguments = QStringList(),
               const QString& program = apptest::buildAppFolder() + "/velta-vudodad") {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(channels);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    void sendSignal(int number) { ASSERT_EQ(::kill(process.processId(), number), 0); }

    // The program's private temporary folder.
    QString temporaryFolder() const {
        return home.path() + QStringLiteral("/tmp/VELTA Vudodad-%1").arg(geteuid());
    }

    // The program's shown window of this title; 0 once the program has ended without one (or
    // hangs).
    unsigned long waitForWindow(const QString& title) {
        QElapsedTimer hang;
        hang.start();
        while (hang.elapsed() < kHangBoundMs) {
            if (const unsigned long window =
                    x11driver::waitForWindow(process.processId(), title, kPollMs))
                return window;
            if (process.state() == QProcess::NotRunning || process.waitForFinished(0)) return 0;
        }
        return 0;
    }

    // The exit code, or -1 when the program did not end normally.
    int waitForExit() {
        if (!process.waitForFinished(kHangBoundMs)) return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    bool running() {
        return process.state() != QProcess::NotRunning && !process.waitForFinished(0);
    }

    // The program's first step starts its own image again with the OpenMP wait policy in its
    // environment (when the environment has none): once the new image runs, the start is at its
    // very beginning, before the application object and any window. Waits for that point, which
    // /proc shows as the image's own environment; false when the program ended first.
    bool waitForRestart() {
        const QString environ = QStringLiteral("/proc/%1/environ").arg(process.processId());
        QElapsedTimer hang;
        hang.start();
        while (hang.elapsed() < kHangBoundMs && running()) {
            QFile file(environ);
            if (file.open(QIODevice::ReadOnly) &&
                file.readAll().split('\0').contains("OMP_WAIT_POLICY=passive"))
                return true;
            QThread::msleep(1);
        }
        return false;
    }
    // An environment in which the program restarts itself.
    void withoutWaitPolicy() {
        environment.remove("OMP_WAIT_POLICY");
        environment.remove("GOMP_SPINCOUNT");
    }

    QTemporaryDir home;
    QProcessEnvironment environment;
    QProcess process;
    // What the program writes on standard error goes to the test's own unless this is set to
    // QProcess::ForwardedOutputChannel, which keeps it for readAllStandardError().
    QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel;
};

class ProgramChildTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    }
};

// Each way out of the chooser without a pick ends the program at once with exit code 0,
// before the main window exists: nothing stored as "model", nothing logged as an exit.
TEST_F(ProgramChildTest, ChooserWithoutPickEndsTheStart) {
    struct Case {
        const char* name;
        std::function<bool(unsigned long)> leave;
    };
    const Case cases[] = {
        {"Cancel",
         [](unsigned long w) {
             // From the model list, Tab passes the disabled OK and reaches Cancel.
             return x11driver::sendKey(w, "Tab") && x11driver::sendKey(w, "space");
         }},
        {"Escape", [](unsigned long w) { return x11driver::sendKey(w, "Escape"); }},
        {"close", [](unsigned long w) { return x11driver::requestClose(w); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildProgram program;
        program.start();
        const unsigned long chooser = program.waitForWindow("SelectModelDialog");
        ASSERT_NE(chooser, 0UL);
        ASSERT_TRUE(c.leave(chooser));
        EXPECT_EQ(program.waitForExit(), 0);
        EXPECT_FALSE(program.hasSetting("model"));
        const QString log = program.logText();
        EXPECT_FALSE(log.contains("Start Application")) << log.toStdString();
        EXPECT_FALSE(log.contains("Exit Application")) << log.toStdString();
    }
}

// An OpenGL that reports version 1 gets the warning box over the shown main window; once the
// box is answered the program goes on, and closing it with Yes ends it in order.
TEST_F(ProgramChildTest, OldOpenGLWarnsAndTheProgramGoesOn) {
    ChildProgram program;
    program.presetSettings("[General]\nlang=en\nmodel=MK320\n");
    program.environment.insert("MESA_GL_VERSION_OVERRIDE", "1.4");
    program.start();
    const unsigned long warning = program.waitForWindow("Warning");
    ASSERT_NE(warning, 0UL);
    const unsigned long window = program.waitForWindow("VELTA Vudodad");
    ASSERT_NE(window, 0UL);
    ASSERT_TRUE(x11driver::sendKey(warning, "Return"));
    for (int i = 0; i < 200 && x11driver::isWindowShown(warning); ++i) QThread::msleep(20);
    EXPECT_FALSE(x11driver::isWindowShown(warning));
    EXPECT_TRUE(x11driver::isWindowShown(window));
    EXPECT_EQ(program.process.state(), QProcess::Running);
    EXPECT_TRUE(program.logText().contains("Start Application"));

    ASSERT_TRUE(x11driver::requestClose(window));
    const unsigned long question = program.waitForWindow("printStatus");
    ASSERT_NE(question, 0UL);
    // Any key but Escape answers the Yes/No box with Yes.
    ASSERT_TRUE(x11driver::sendKey(question, "Return"));
    EXPECT_EQ(program.waitForExit(), 0);
    EXPECT_TRUE(program.logText().contains("Exit Application"));
}

// A first start on a fresh machine: the chooser lists the shipped models, the keyboard picks
// one, and the main window shows without an OpenGL warning. Its picture is saved under the
// build folder for a person to look at.
TEST_F(ProgramChildTest, FreshStartPicksAModelAndShowsTheWindow) {
    ChildProgram program;
    program.start();
    const unsigned long chooser = program.waitForWindow("SelectModelDialog");
    ASSERT_NE(chooser, 0UL);
    // From no selection: the empty item, then the first model; Return clicks the default OK.
    ASSERT_TRUE(x11driver::sendKey(chooser, "Down"));
    ASSERT_TRUE(x11driver::sendKey(chooser, "Down"));
    ASSERT_TRUE(x11driver::sendKey(chooser, "Return"));
    const unsigned long window = program.waitForWindow("VELTA Vudodad");
    ASSERT_NE(window, 0UL);
    EXPECT_EQ(x11driver::waitForWindow(program.process.processId(), "Warning", kNoWarningBoundMs),
              0UL);
    const QString model = program.setting("model");
    EXPECT_TRUE(model == "MK310" || model == "MK320") << model.toStdString();

    const QImage picture = x11driver::grabWindow(window);
    ASSERT_FALSE(picture.isNull());
    const QString folder = apptest::buildAppFolder() + "/../test-screenshots";
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + "/first_start_main_window.png"));

    ASSERT_TRUE(x11driver::requestClose(window));
    const unsigned long question = program.waitForWindow("printStatus");
    ASSERT_NE(question, 0UL);
    ASSERT_TRUE(x11driver::sendKey(question, "y"));
    EXPECT_EQ(program.waitForExit(), 0);
}

// Model paths on the command line are loaded, in order, once the window shows. The window with
// the loaded models and an empty one are saved under the build folder.
TEST_F(ProgramChildTest, CommandLineModelIsLoadedOnceTheWindowShows) {
    SKIP_WITHOUT_SHARED_MODELS();
    const QString bunny = testsupport::sharedModel(QStringLiteral("bunny.stl"));
    const QString pinion = testsupport::sharedModel(QStringLiteral("pinion.stl"));
    ASSERT_TRUE(QFile::exists(bunny) && QFile::exists(pinion));
    const QString folder = apptest::buildAppFolder() + "/../test-screenshots";
    QDir().mkpath(folder);
    for (int withModel = 0; withModel < 2; ++withModel) {
        SCOPED_TRACE(withModel ? "bunny.stl and pinion.stl" : "no argument");
        ChildProgram program;
        program.presetSettings("[General]\nlang=en\nmodel=MK320\n");
        program.start(withModel ? QStringList{bunny, pinion} : QStringList());
        const unsigned long window = program.waitForWindow("VELTA Vudodad");
        ASSERT_NE(window, 0UL);
        QElapsedTimer sinceWindow;
        sinceWindow.start();
        // The loader reports the model's face count on standard output when it is in the scene;
        // without an argument nothing comes.
        QByteArray output;
        QElapsedTimer sinceStart;
        sinceStart.start();
        const int outputBound = withModel ? kHangBoundMs : kNoModelOutputBoundMs;
        while (sinceStart.elapsed() < outputBound && !output.contains("n F : ") &&
               program.running()) {
            program.process.waitForReadyRead(20);
            output += program.process.readAllStandardOutput();
        }
        EXPECT_EQ(output.contains("n F : 75408"), withModel == 1) << output.toStdString();
        // The selected model is drawn yellow; nothing else of the window is. The model is placed
        // on the plate after it is reported: on a busy machine the first pictures may come
        // before it shows. Without a model, yellow is waited for as what must not come, once the
        // window has drawn (its picture is of more than one colour).
        const auto yellowIn = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() > 180 && c.green() > 180 && c.blue() < 120) ++count;
                }
            }
            return count;
        };
        const auto drawn = [](const QImage& image) {
            const QRgb first = image.pixel(0, 0);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) != first) return true;
                }
            }
            return false;
        };
        QImage picture;
        int yellow = 0;
        QElapsedTimer sinceDrawn;
        const int bound = withModel ? kHangBoundMs : kNoModelYellowBoundMs;
        while (!sinceDrawn.isValid() || sinceDrawn.elapsed() < bound) {
            picture = x11driver::grabWindow(window);
            ASSERT_FALSE(picture.isNull());
            if (!sinceDrawn.isValid()) {
                if (drawn(picture)) {
                    sinceDrawn.start();
                } else {
                    ASSERT_LT(sinceWindow.elapsed(), kHangBoundMs) << "the window never drew";
                }
            }
            yellow = yellowIn(picture);
            if (yellow > 2000) break;
            QThread::msleep(50);
        }
        EXPECT_TRUE(picture.save(
            folder + (withModel ? "/command_line_bunny.png" : "/command_line_empty.png")));
        if (withModel) {
            EXPECT_GT(yellow, 2000);
        } else {
            EXPECT_EQ(yellow, 0);
        }

        const QString log = program.logText();
        EXPECT_EQ(log.count("LoadModelFile : "), 2 * withModel) << log.toStdString();
        EXPECT_EQ(log.contains("LoadModelFile : " + bunny), withModel == 1);
        EXPECT_EQ(log.contains("LoadModelFile : " + pinion), withModel == 1);
        ASSERT_TRUE(x11driver::requestClose(window));
        const unsigned long question = program.waitForWindow("printStatus");
        ASSERT_NE(question, 0UL);
        ASSERT_TRUE(x11driver::sendKey(question, "y"));
        EXPECT_EQ(program.waitForExit(), 0);
    }
}

// The temporary G-code files in a program's private temporary folder, by name.
QStringList temporaryGcodeFiles(const QString& folder) {
    return QDir(folder).entryList({"*.tempGcodeF", "*.tempGcodeI"}, QDir::Files, QDir::Name);
}

// A quit signal ends the program as a close answered with Yes ends it, whatever is open: the
// idle window, the close question (which must not keep the program waiting), the first-start
// chooser (which ends the start). Exit code 0, the window's settings saved, its temporary files
// gone, the signal and the exit in the log.
TEST_F(ProgramChildTest, QuitSignalsEndTheProgramThroughItsNormalQuit) {
    struct Case {
        const char* signalName;
        int signal;
        bool chooser;   // a first start: the chooser is open
        bool question;  // the close question is open
    };
    const Case cases[] = {
        {"SIGTERM", SIGTERM, false, false},
        {"SIGINT", SIGINT, false, true},
        {"SIGHUP", SIGHUP, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signalName);
        ChildProgram program;
        if (!c.chooser) program.presetSettings("[General]\nlang=en\nmodel=MK320\n");
        program.start();
        if (c.chooser) {
            ASSERT_NE(program.waitForWindow("SelectModelDialog"), 0UL);
        } else {
            const unsigned long window = program.waitForWindow("VELTA Vudodad");
            ASSERT_NE(window, 0UL);
            ASSERT_EQ(temporaryGcodeFiles(program.temporaryFolder()).size(), 2);
            if (c.question) {
                ASSERT_TRUE(x11driver::requestClose(window));
                ASSERT_NE(program.waitForWindow("printStatus"), 0UL);
            }
        }
        program.sendSignal(c.signal);
        EXPECT_EQ(program.waitForExit(), 0);
        const QString log = program.logText();
        EXPECT_TRUE(log.contains(QStringLiteral("Quit on ") + c.signalName)) << log.toStdString();
        EXPECT_EQ(log.contains("Exit Application"), !c.chooser) << log.toStdString();
        EXPECT_EQ(program.hasSetting("usingCustomColor"), !c.chooser);
        EXPECT_TRUE(temporaryGcodeFiles(program.temporaryFolder()).isEmpty());
    }
}

// A network printer that takes the quit child's job slowly: its agent says it is ready and its
// job port reads about 80 kB a second, so the 9 MB job takes minutes, far more than the
// kernel's buffers hold.
class SlowNetworkPrinter {
public:
    void start() {
        QString error;
        ASSERT_TRUE(agent.start("vtestro", "1.3.6.1.4.1.99999", &error)) << error.toStdString();
        agent.setInteger("1.3.6.1.2.1.25.3.5.1.1.1", 3);
        ASSERT_TRUE(listener.start(&error)) << error.toStdString();
        listener.readSlowly(4096, 50);
    }

    // Starts the quit child with a job for this printer and waits until the printer has taken a
    // part of it.
    void startJobMidway(ChildProgram& program) {
        program.presetSettings(
            "[General]\nlang=en\nmodel=MK310\n"
            "[printerPeers]\nsnmpCommunity=vtestro\nenterpriseArc=1.3.6.1.4.1.99999\n");
        const QString gcode = program.home.path() + "/job.gcode";
        const QByteArray line =
            "G1 X100.000 Y100.000 E1.00000 ;a line of the job's body ........\r\n";
        {
            QFile file(gcode);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            QByteArray block;
            for (int i = 0; i < 1024; ++i) block += line;
            while (file.size() < 9 * 1024 * 1024) ASSERT_EQ(file.write(block), block.size());
        }
        jobSize = QFileInfo(gcode).size();
        program.start({QString::number(agent.port()), QString::number(listener.port()), gcode},
                      QStringLiteral(VELTA_QUIT_CHILD));
        ASSERT_NE(program.waitForWindow("VELTA Vudodad"), 0UL);
        QElapsedTimer hang;
        hang.start();
        while (listener.received().size() < 200 * 1024 && hang.elapsed() < kHangBoundMs &&
               program.running()) {
            QThread::msleep(kPollMs);
        }
        ASSERT_GE(listener.received().size(), 200 * 1024);
    }

    SnmpdAgent agent;
    JobListener listener;
    qint64 jobSize = 0;
};

// SIGTERM while a network job streams to a slow printer: the job is cancelled as by its Cancel,
// so the printer sees a reset and not the orderly end of a job cut short; the program ends
// normally and says in its log that the job was cut by its end.
TEST_F(ProgramChildTest, SigtermDuringANetworkJobResetsTheConnection) {
    SlowNetworkPrinter printer;
    ASSERT_NO_FATAL_FAILURE(printer.start());
    ChildProgram program;
    ASSERT_NO_FATAL_FAILURE(printer.startJobMidway(program));
    JobListener& listener = printer.listener;

    program.sendSignal(SIGTERM);
    EXPECT_EQ(program.waitForExit(), 0);
    ASSERT_TRUE(listener.waitForSenderClose(kHangBoundMs));
    EXPECT_TRUE(listener.senderReset()) << "the printer saw an orderly end of a cut job";
    EXPECT_LT(listener.received().size(), printer.jobSize);
    EXPECT_EQ(listener.connections(), 1);
    const QString log = program.logText();
    EXPECT_TRUE(log.contains("Quit on SIGTERM")) << log.toStdString();
    EXPECT_TRUE(log.contains("Network Print Cut by Program End.")) << log.toStdString();
    EXPECT_TRUE(log.contains("Exit Application")) << log.toStdString();
}

// SIGKILL while a network job streams, as a crash or the out-of-memory killer ends the program:
// none of its code runs, the kernel closes the job's socket, and the printer still sees a reset
// (never the orderly end that a job cut mid-line would pass for a whole one with).
TEST_F(ProgramChildTest, AJobCutByTheProgramsDeathIsResetHoweverItDies) {
    SlowNetworkPrinter printer;
    ASSERT_NO_FATAL_FAILURE(printer.start());
    ChildProgram program;
    ASSERT_NO_FATAL_FAILURE(printer.startJobMidway(program));
    JobListener& listener = printer.listener;

    program.process.kill();
    ASSERT_TRUE(program.process.waitForFinished(kHangBoundMs));
    EXPECT_EQ(program.process.exitStatus(), QProcess::CrashExit);
    // What the kernel still delivers for the dead program is read at full speed.
    listener.readSlowly(0, 0);
    ASSERT_TRUE(listener.waitForSenderClose(kHangBoundMs));
    EXPECT_EQ(listener.senderEnd(), JobListener::SenderEnd::Reset)
        << listener.received().size() << " of " << printer.jobSize << " bytes";
    EXPECT_LT(listener.received().size(), printer.jobSize);
    EXPECT_EQ(listener.connections(), 1);
}

// A quit signal at the very start, right after the program started its image again and before
// the application object or a window exist, waits until it can be answered: the program ends
// through its normal quit.
TEST_F(ProgramChildTest, AQuitSignalRightAfterTheStartEndsThroughTheNormalQuit) {
    ChildProgram program;
    program.presetSettings("[General]\nlang=en\nmodel=MK320\n");
    program.withoutWaitPolicy();
    program.start();
    ASSERT_TRUE(program.waitForRestart());
    program.sendSignal(SIGTERM);
    EXPECT_EQ(program.waitForExit(), 0);
    const QString log = program.logText();
    EXPECT_TRUE(log.contains("Quit on SIGTERM")) << log.toStdString();
    EXPECT_TRUE(log.contains("Exit Application")) << log.toStdString();
    EXPECT_TRUE(temporaryGcodeFiles(program.temporaryFolder()).isEmpty());
}

// SIGHUP ignored when the program is started (nohup) stays ignored, sent at the very start as
// well as to the shown window; the program goes on and quits on SIGTERM as ever.
TEST_F(ProgramChildTest, AQuitSignalIgnoredAtTheStartStaysIgnored) {
    const QString nohup = QStandardPaths::findExecutable(QStringLiteral("nohup"));
    ASSERT_FALSE(nohup.isEmpty());
    ChildProgram program;
    program.presetSettings("[General]\nlang=en\nmodel=MK320\n");
    program.withoutWaitPolicy();
    program.start({apptest::buildAppFolder() + "/velta-vudodad"}, nohup);
    ASSERT_TRUE(program.waitForRestart());
    program.sendSignal(SIGHUP);
    ASSERT_NE(program.waitForWindow("VELTA Vudodad"), 0UL) << "SIGHUP ended the start";
    program.sendSignal(SIGHUP);
    // Of two pending signals the kernel delivers SIGHUP first: a caught one would be the
    // signal the quit names.
    program.sendSignal(SIGTERM);
    EXPECT_EQ(program.waitForExit(), 0);
    const QString log = program.logText();
    EXPECT_TRUE(log.contains("Quit on SIGTERM")) << log.toStdString();
    EXPECT_FALSE(log.contains("Quit on SIGHUP")) << log.toStdString();
    EXPECT_TRUE(log.contains("Exit Application")) << log.toStdString();
}

// Each start removes the temporary G-code files of instances that ended without removing them
// (killed), and leaves those of an instance that still runs.
TEST_F(ProgramChildTest, AStartRemovesTheTemporaryFilesOfEndedInstancesOnly) {
    ChildProgram running;
    running.presetSettings("[General]\nlang=en\nmodel=MK320\n");
    const QString folder = running.temporaryFolder();
    running.start();
    ASSERT_NE(running.waitForWindow("VELTA Vudodad"), 0UL);
    const QStringList runningFiles = temporaryGcodeFiles(folder);
    ASSERT_EQ(runningFiles.size(), 2);

    ChildProgram killed;
    killed.environment = running.environment;
    killed.start();
    ASSERT_NE(killed.waitForWindow("VELTA Vudodad"), 0UL);
    killed.process.kill();
    ASSERT_TRUE(killed.process.waitForFinished(kHangBoundMs));
    QStringList killedFiles = temporaryGcodeFiles(folder);
    for (const QString& name : runningFiles) killedFiles.removeAll(name);
    ASSERT_EQ(killedFiles.size(), 2) << "a killed program leaves its files";

    ChildProgram next;
    next.environment = running.environment;
    next.start();
    ASSERT_NE(next.waitForWindow("VELTA Vudodad"), 0UL);
    const QStringList afterStart = temporaryGcodeFiles(folder);
    for (const QString& name : killedFiles)
        EXPECT_FALSE(afterStart.contains(name)) << name.toStdString();
    for (const QString& name : runningFiles)
        EXPECT_TRUE(afterStart.contains(name)) << name.toStdString();
    EXPECT_EQ(afterStart.size(), 4) << afterStart.join(' ').toStdString();

    running.sendSignal(SIGTERM);
    next.sendSignal(SIGTERM);
    EXPECT_EQ(running.waitForExit(), 0);
    EXPECT_EQ(next.waitForExit(), 0);
    EXPECT_TRUE(temporaryGcodeFiles(folder).isEmpty());
}

}  // namespace

// Memory running short in a slot that the toolkit's own code delivered (a key through the
// shortcut map and the action's signal; once more inside a message box's own event loop, where
// the last net used to open its box on the state the shortage left) ends the program at once:
// its line on standard error and in the daily log, its own exit status, by no signal, and well
// before the bound of a hang.
TEST_F(ProgramChildTest, AShortageThroughTheToolkitsOwnDeliveryEndsTheProgramAtOnce) {
    // The end is immediate; this only bounds a program that froze instead.
    constexpr int kEndBoundMs = 30000;
    for (const char* mode : {"direct", "modal"}) {
        SCOPED_TRACE(mode);
        ChildProgram program;
        program.presetSettings("[General]\nlang=en\nmodel=MK320\n");
        program.channels = QProcess::ForwardedOutputChannel;
        program.start({QString::fromLatin1(mode)}, QStringLiteral(VELTA_SHORTAGE_CHILD));
        const unsigned long window = program.waitForWindow("VELTA Vudodad");
        ASSERT_NE(window, 0UL);
        QByteArray errorBytes;
        QElapsedTimer hang;
        hang.start();
        while (!errorBytes.contains("shortage action ready\n") && hang.elapsed() < kHangBoundMs &&
               program.running()) {
            program.process.waitForReadyRead(kPollMs);
            errorBytes += program.process.readAllStandardError();
        }
        ASSERT_TRUE(errorBytes.contains("shortage action ready\n")) << errorBytes.toStdString();
        ASSERT_TRUE(x11driver::sendKey(window, "F12"));
        ASSERT_TRUE(program.process.waitForFinished(kEndBoundMs)) << "the program hangs";
        errorBytes += program.process.readAllStandardError();
        EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process.exitCode(), shortageend::kShortageExitStatus);
        const QString errors = QString::fromLocal8Bit(errorBytes);
        EXPECT_TRUE(errors.contains("out of memory inside the toolkit's code: the program ends!"))
            << errors.toStdString();
        const QString log = program.logText();
        EXPECT_TRUE(log.contains(QRegularExpression(
            "\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2} program ended : out of memory "
            "inside the toolkit's code\n")))
            << log.toStdString();
        // Nothing ran after the line: no normal quit.
        EXPECT_FALSE(log.contains("Exit Application")) << log.toStdString();
    }
}
