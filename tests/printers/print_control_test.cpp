// The print job against real peers on loopback: a job-port listener that records the stream, the
// scripted SNMP agent answering the printer checks, and fake USB printers on pseudo-terminals.
// The test's thread plays the main window: it answers the job's requests through the job's
// answer functions, as queued signals deliver them.

#include "printers/print_control.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <mutex>
#include <thread>

#include "base/daily_log.h"
#include "printers/network_checks.h"
#include "tests/common/test_support.h"
#include "tests/printers/fake_snmp_agent.h"
#include "tests/printers/fake_usb_printer.h"
#include "tests/printers/fake_usblp_printer.h"
#include "tests/printers/job_listener.h"
#include "tests/printers/print_job_support.h"
#include "tests/printers/printer_test_support.h"
#include "widgets/settings_store.h"

namespace {

using printertest::kDigest;
using printertest::kEnterpriseArc;
using printertest::kFakeCommunity;

// A dotted IPv4 address on loopback; a name or an IPv6 address fails the job with PrintMsgB, as
// UnreachableUnreadableAndOffTheNetwork shows.
const QString kLoopback = QStringLiteral("127.0.0.1");
// The printer's state; 3 and 4 let the job go on, while 1, 5, 6 and 7 end it with their own
// messages in EdgeCasesOfTheFileAndTheChecks.
const QString kStatusOid = QStringLiteral("1.3.6.1.2.1.25.3.5.1.1.1");
// The filament left, one value per cartridge separated by a colon; "100" alone is a printer that
// reports one cartridge.
const QString kLengthsOid = kEnterpriseArc + QStringLiteral(".3.2.0");
const QString kUsedOid = kEnterpriseArc + QStringLiteral(".3.3.0");
// The free memory in MB; with 500 the log reads "memory size = 500MB".
const QString kMemoryOid = kEnterpriseArc + QStringLiteral(".1.1.7.0");
// Matches the vendor id "1a2b" and product id "0001" the USB fixtures give to their fake device.
const QString kUsbModel = QStringLiteral("vid_1a2b&pid_0001");
// How long a fake USB printer may take to read what a finished job left in its node: room for a
// busy machine, never reached when all is well.
constexpr int kAllReadBoundMs = 20000;

// The line the job sends before the file when passwordHash is set, with nothing between it and the
// file's first byte: ten characters plus the 32-character digest make the 42 bytes of the log's
// first send.
QByteArray passwordLine() { return ";PASSWORD:" + kDigest.toLatin1(); }

// Today's daily log, from where it stood when the mark was taken.
class LogMark {
public:
    // The mark is the log's size in bytes when it is taken; since() returns only what was appended
    // later.
    LogMark() : start_(testsupport::readAll(logFilePath(false)).size()) {}
    QByteArray since() const { return testsupport::readAll(logFilePath(false)).mid(start_); }
    // The messages of the lines since the mark (time stamps cut off), G-code lines included.
    QStringList lines() const {
        QStringList messages;
        for (const QByteArray& line : since().split('\n')) {
            // The first 20 bytes of a line are its time stamp; shorter lines are dropped and the
            // CR of each CRLF line end is removed.
            if (line.size() > 20) messages << QString::fromUtf8(line.mid(20)).remove('\r');
        }
        return messages;
    }

private:
    int start_;
};

// A network printer: the job port, and the agent with the printer's answers.
class NetworkJob : public ::testing::Test {
protected:
    // The defaults let every check pass: state 3, two cartridges with 100 each, nothing used and
    // 500 MB free.
    void SetUp() override {
        QString error;
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(listener.start(&error)) << error.toStdString();
        ASSERT_TRUE(agent.start(&error)) << error.toStdString();
        printertest::configurePeers(kFakeCommunity, kEnterpriseArc);
        setAnswer(kStatusOid, "3");
        setAnswer(kLengthsOid, "100:100");
        setAnswer(kUsedOid, "0:0");
        setAnswer(kMemoryOid, "500");
        // An OID without an answer gets no datagram at all, so the job waits for a reply that
        // never comes; setAnswer and the handler take the same mutex, so answers may change
        // between cases while the agent runs.
        agent.setHandler([this](const fakesnmp::Request& request) {
            std::lock_guard<std::mutex> lock(answersMutex);
            if (!answers.contains(request.oid)) return QVector<fakesnmp::Datagram>();
            return QVector<fakesnmp::Datagram>{
                {fakesnmp::From::Agent,
                 fakesnmp::stringResponse(request.community, request.requestId, request.oid,
                                          answers.value(request.oid))}};
        });
        // A computer on a network (the address is only looked at, never used).
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(QStringLiteral("192.0.2.10")));
        entry.setBroadcast(QHostAddress(QStringLiteral("192.0.2.255")));
        // The job sees one interface with this address; the "no network" case swaps in an empty
        // list.
        setInterfaceAddressSource([entry] { return InterfaceAddressList{{entry}}; });
    }

    void TearDown() override { printertest::guardInterfaces(); }

    void setAnswer(const QString& oid, const QByteArray& value) {
        std::lock_guard<std::mutex> lock(answersMutex);
        answers[oid] = value;
    }

    // A job for the listener with a file of size bytes, already sliced (layer view on).
    std::unique_ptr<printControl> makeJob(qint64 size, const QString& name = "job.gcode") {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(writeGcodeFile(path, size));
        auto job = std::make_unique<printControl>();
        job->connectionType = QStringLiteral("Network");
        job->address = kLoopback;
        job->gcodePath = path;
        job->layerViewOn = true;
        // No filament needed, so the filament check never asks a question unless a test sets a
        // need.
        job->neededFilament = {0, 0};
        job->usedCartridges = {0, 1};
        // The agent's port first, then the job port; tests that want their own listener replace
        // ports.job.
        job->ports = {agent.port(), listener.port()};
        // A short stall time, so a printer that stops reading fails the job within seconds; tests
        // of a cancel raise it far beyond the test.
        job->stallTimeoutMs = 1500;
        return job;
    }

    QTemporaryDir folder;
    JobListener listener;
    fakesnmp::Agent agent;
    std::mutex answersMutex;
    QMap<QString, QByteArray> answers;
};

TEST_F(NetworkJob, ThePrinterGetsThePasswordLineAndTheFileByteForByte) {
    for (const bool withPassword : {true, false}) {
        JobListener own;
        QString error;
        ASSERT_TRUE(own.start(&error));
        // Three whole chunks and a partial one: with 262,144-byte chunks, as the log test shows,
        // 262144 of the 798,777 bytes gives 32, then 65, 98 and finally 100.
        auto job = makeJob(3 * printControl::kChunkSize + 12345);
        job->ports.job = own.port();
        if (withPassword) job->passwordHash = kDigest;
        const JobRecord record = runJob(*job, JobAnswers());
        ASSERT_TRUE(record.finished);
        // The listener has all the bytes only once the job closed its end.
        ASSERT_TRUE(own.waitForSenderClose(10000));
        const QByteArray file = readFile(job->gcodePath);
        const QByteArray expected = withPassword ? passwordLine() + file : file;
        EXPECT_TRUE(own.received() == expected)
            << "received " << own.received().size() << " bytes, expected " << expected.size();
        // A whole job, and only a whole one, ends with the orderly end of the connection.
        EXPECT_EQ(own.senderEnd(), JobListener::SenderEnd::EndOfStream);
        // The two PrintMsgA messages come first in every job; that is why the other tests compare
        // messages().mid(2).
        EXPECT_EQ(record.messages(),
                  (QStringList{"PrintMsgA", "PrintMsgA", "PrintMsgD", "PrintMsgG"}));
        EXPECT_EQ(record.progress, (QVector<int>{32, 65, 98, 100}));
        // With the layer view on, the job uses the sliced file as it is and never asks the window
        // to slice.
        EXPECT_EQ(record.count("slice"), 0) << "the layer view shows the sliced job";
    }
}

TEST_F(NetworkJob, EdgeCasesOfTheFileAndTheChecks) {
    struct Case {
        const char* name;
        qint64 size;
        QString state = "3";
        QByteArray freeMemory = "500";
        std::vector<double> need = {0, 0};
        QByteArray lengths = "100:100";
        QVector<bool> questions = {};
        QStringList messages;  // after the two "PrintMsgA"
        QStringList questionsAsked = {};
        bool sent = true;  // the whole file (with the password line) arrived
        int closes = 0;
    };
    // The messages of a job that sent everything.
    const QStringList done = {"PrintMsgD", "PrintMsgG"};
    // With 1 MB free, 1,999,999 bytes still go and 2,000,000 bytes fail with PrintMsgI; a need of
    // 100,000 against a length of 100 asks nothing, while 100,001 asks PrintMsgC once; with two
    // short cartridges only one question comes, and a No ends the job with one close and nothing
    // sent.
    const Case cases[] = {
        {"empty file", 0, "3", "500", {0, 0}, "100:100", {}, done},
        {"one whole chunk", printControl::kChunkSize, "3", "500", {0, 0}, "100:100", {}, done},
        {"1,999,999 bytes with 1 MB free", 1999999, "3", "1", {0, 0}, "100:100", {}, done},
        {"2,000,000 bytes with 1 MB free",
         2000000,
         "3",
         "1",
         {0, 0},
         "100:100",
         {},
         {"PrintMsgI"},
         {},
         false},
        {"need equal to what is left", 1000, "3", "500", {100000, 5}, "100:100", {}, done},
        {"one millimetre more, Yes",
         1000,
         "3",
         "500",
         {100001, 5},
         "100:100",
         {true},
         done,
         {"PrintMsgC"}},
        {"two short cartridges, Yes on the first",
         1000,
         "4",
         "500",
         {200000, 200000},
         "100:100",
         {true},
         done,
         {"PrintMsgC"}},
        {"short cartridge, No",
         1000,
         "3",
         "500",
         {200000, 0},
         "100:100",
         {false},
         {},
         {"PrintMsgC"},
         false,
         1},
        {"printer reports one cartridge",
         1000,
         "3",
         "500",
         {0, 1},
         "100",
         {false},
         {},
         {"PrintMsgC"},
         false,
         1},
        {"state 1", 1000, "1", "500", {0, 0}, "100:100", {}, {"MainMsgX"}, {}, false},
        {"state 6",
         1000,
         "6",
         "500",
         {0, 0},
         "100:100",
         {},
         {"MainMsg_bedLevelling_req"},
         {},
         false},
        {"state 7",
         1000,
         "7",
         "500",
         {0, 0},
         "100:100",
         {},
         {"MainMsg_nozzleCalib_req"},
         {},
         false},
        {"state 5", 1000, "5", "500", {0, 0}, "100:100", {}, {"MainMsgL"}, {}, false},
    };
    for (const Case& c : cases) {
        JobListener own;
        QString error;
        ASSERT_TRUE(own.start(&error));
        // Each case sets all three answers it varies, so nothing carries over from the case
        // before.
        setAnswer(kStatusOid, c.state.toLatin1());
        setAnswer(kMemoryOid, c.freeMemory);
        setAnswer(kLengthsOid, c.lengths);
        auto job = makeJob(c.size);
        job->ports.job = own.port();
        job->passwordHash = kDigest;
        job->neededFilament = c.need;
        JobAnswers answers;
        answers.questions = c.questions;
        const JobRecord record = runJob(*job, answers);
        ASSERT_TRUE(record.finished) << c.name;
        own.waitForSenderClose(10000);
        QStringList asked;
        // An "exec 4 " event is a question put to the user; the text after it is the question's
        // message.
        for (const QString& event : record.events) {
            if (event.startsWith("exec 4 ")) asked << event.mid(7);
        }
        EXPECT_EQ(asked, c.questionsAsked) << c.name;
        // Each question also shows up among the messages, so the skipped part grows with the
        // number asked.
        EXPECT_EQ(record.messages().mid(2 + asked.size()), c.messages) << c.name;
        EXPECT_EQ(record.count("close"), c.closes) << c.name;
        const QByteArray expected = c.sent ? passwordLine() + readFile(job->gcodePath) : "";
        EXPECT_TRUE(own.received() == expected) << c.name << ": " << own.received().size();
        // A file of exactly one chunk reports only 100, with no intermediate step.
        if (c.size == printControl::kChunkSize) {
            EXPECT_EQ(record.progress, QVector<int>{100});
        }
    }
}

// An answer that cannot be the value asked for is the printer's unreadable answer, never a
// printer state, a full memory or a short cartridge; nothing is sent.
TEST_F(NetworkJob, AnAnswerThatCannotBeAValueIsReportedAsUnreadable) {
    struct Case {
        const char* name;
        QString oid;
        QByteArray value;
        QString message;
    };
    // Text, a negative number, a number too large for the reader and the largest int are all
    // unreadable, never taken as a value.
    const Case cases[] = {
        {"free memory abc", kMemoryOid, "abc", "PrintMsg_UnreadableMemory"},
        {"free memory -5", kMemoryOid, "-5", "PrintMsg_UnreadableMemory"},
        {"free memory of 20 digits", kMemoryOid, "12345678901234567890",
         "PrintMsg_UnreadableMemory"},
        {"state as text", kStatusOid, "ready", "PrintMsg_UnreadableState"},
        {"state of 3,000 digits", kStatusOid, QByteArray(3000, '3'), "PrintMsg_UnreadableState"},
        {"state 2147483647", kStatusOid, "2147483647", "PrintMsg_UnreadableState"},
        {"filament length x", kLengthsOid, "x:100", "PrintMsg_UnreadableFilament"},
        {"filament use -1", kUsedOid, "0:-1", "PrintMsg_UnreadableFilament"},
    };
    for (const Case& c : cases) {
        // All four answers are reset first, so only the case's own value is bad.
        setAnswer(kStatusOid, "3");
        setAnswer(kLengthsOid, "100:100");
        setAnswer(kUsedOid, "0:0");
        setAnswer(kMemoryOid, "500");
        setAnswer(c.oid, c.value);
        JobListener own;
        QString error;
        ASSERT_TRUE(own.start(&error));
        // 1.5 MB, well under the 500 MB free, so only the bad answer can stop the job.
        auto job = makeJob(1500000);
        job->ports.job = own.port();
        const JobRecord record = runJob(*job, JobAnswers());
        ASSERT_TRUE(record.finished) << c.name;
        own.waitForSenderClose(10000);
        EXPECT_EQ(record.messages().mid(2), QStringList{c.message}) << c.name;
        EXPECT_TRUE(own.received().isEmpty()) << c.name;
    }
}

TEST_F(NetworkJob, SlicingIsAskedForUnlessTheLayerViewShowsTheJob) {
    auto job = makeJob(5000, "temp.gcode");
    // Layer view off: the job asks the window to slice, then to show the layer view, before its
    // first message.
    job->layerViewOn = false;
    const QString sliced = job->gcodePath;
    JobAnswers answers;
    answers.filament = {10, 20};
    JobRecord record = runJob(*job, answers);
    ASSERT_TRUE(record.finished);
    EXPECT_EQ(record.events.mid(0, 3), (QStringList{"slice", "layerView", "contents 0 PrintMsgA"}));
    // The filament the slice answer reports replaces the job's needed filament.
    EXPECT_EQ(job->neededFilament, (std::vector<double>{10, 20}));
    EXPECT_EQ(record.messages().last(), "PrintMsgG");

    // A failed slice: "PrintMsgB", nothing sent and no end line.
    const LogMark mark;
    auto failed = makeJob(5000, "temp.gcode");
    failed->layerViewOn = false;
    answers.sliceOk = false;
    const int before = listener.connections();
    record = runJob(*failed, answers);
    EXPECT_EQ(record.events, (QStringList{"slice", "contents 3 PrintMsgB"}));
    // A failed slice makes no connection to the printer.
    EXPECT_EQ(listener.connections(), before);
    EXPECT_TRUE(mark.lines().contains("Network Print Start."));
    EXPECT_FALSE(mark.lines().contains("Network Print End."));

    // An opened G-code file is sent, whatever the sliced file is.
    auto opened = makeJob(3000, "opened.gcode");
    // The sliced path is still set, but with loadedFileJob on the opened file is what goes out.
    opened->gcodePath = sliced;
    opened->loadedGcodePath = folder.filePath("opened.gcode");
    opened->loadedFileJob = true;
    JobListener own;
    QString error;
    ASSERT_TRUE(own.start(&error));
    opened->ports.job = own.port();
    record = runJob(*opened, JobAnswers());
    ASSERT_TRUE(own.waitForSenderClose(10000));
    // No password hash is set, so the stream is the opened file alone.
    EXPECT_TRUE(own.received() == readFile(folder.filePath("opened.gcode")));
}

TEST_F(NetworkJob, UnreachableUnreadableAndOffTheNetwork) {
    struct Case {
        const char* name;
        std::function<void(printControl&)> change;
        QString message;
    };
    const Case cases[] = {
        {"a name instead of an address", [](printControl& job) { job.address = "localhost"; },
         "PrintMsgB"},
        {"IPv6 address", [](printControl& job) { job.address = "::1"; }, "PrintMsgB"},
        {"nothing listens", [](printControl& job) { job.ports.job = 1; }, "PrintMsgB"},
        {"a file that cannot be read",
         [this](printControl& job) { job.gcodePath = folder.filePath("missing.gcode"); },
         "PrintMsg_FileReadFail"},
        {"a folder as the file", [this](printControl& job) { job.gcodePath = folder.path(); },
         "PrintMsg_FileReadFail"},
        {"no network",
         [](printControl&) { setInterfaceAddressSource([] { return InterfaceAddressList(); }); },
         "MainMsgI"},
    };
    for (const Case& c : cases) {
        auto job = makeJob(4000);
        // Each change is applied to a job that is otherwise valid, so only that change can cause
        // the message.
        c.change(*job);
        const JobRecord record = runJob(*job, JobAnswers());
        ASSERT_TRUE(record.finished) << c.name;
        EXPECT_EQ(record.messages().mid(2), QStringList{c.message}) << c.name;
    }
    // None of the cases reached the fixture's listener.
    EXPECT_TRUE(listener.received().isEmpty());
}

TEST_F(NetworkJob, CancelBetweenChunksEndsBeforeTheNextOne) {
    auto job = makeJob(8 * printControl::kChunkSize);
    job->passwordHash = kDigest;
    JobAnswers answers;
    // The cancel comes on the first progress report, i.e. after the first chunk was written.
    answers.onProgress = [](printControl& running, int) { running.threadCancel(); };
    const JobRecord record = runJob(*job, answers, kCancelBoundMs);
    ASSERT_TRUE(record.finished);
    ASSERT_TRUE(listener.waitForSenderClose(10000)) << "the socket is closed";
    // A reset rather than an orderly end tells the printer the job was aborted.
    EXPECT_TRUE(listener.senderReset()) << "the printer sees an aborted job";
    EXPECT_EQ(record.messages().mid(2), (QStringList{"PrintMsgD", "PrintMsgF"}));
    EXPECT_TRUE(record.events.last().startsWith("new 2 PrintMsgF"));
    // What the kernel still held of the first chunk may be dropped; nothing after it is sent.
    const QByteArray stream = passwordLine() + readFile(job->gcodePath);
    const QByteArray received = listener.received();
    // At most the password line and the first chunk; the kernel may have dropped part of what it
    // still held.
    EXPECT_LE(received.size(), passwordLine().size() + printControl::kChunkSize);
    // Whatever arrived is an exact prefix of the stream, never a byte out of place.
    EXPECT_TRUE(received == stream.left(received.size())) << received.size();
}

// A printer that takes the stream slowly: the kernel holds much of the job for it when the user
// cancels. The link goes down with a reset that drops it, before the user is told.
TEST_F(NetworkJob, CancelDuringASlowTransferResetsTheLinkAndSendsNothingMore) {
    listener.readSlowly(8192, 5);
    auto job = makeJob(64 * printControl::kChunkSize);
    // Far beyond the test, so only the cancel can end this job.
    job->stallTimeoutMs = 600000;
    bool cancelled = false;
    const JobRecord record =
        runJob(*job, JobAnswers(), 60000, [&](printControl& running, const JobRecord&) {
            // The cancel is given once, after more than 1,000,000 bytes reached the printer.
            if (!cancelled && listener.received().size() > 1000000) {
                running.threadCancel();
                cancelled = true;
            }
        });
    ASSERT_TRUE(record.finished);
    ASSERT_TRUE(cancelled);
    // The job has ended: the cancel is acknowledged and the link is down.
    const int atEnd = listener.received().size();
    ASSERT_TRUE(listener.waitForSenderClose(20000));
    EXPECT_TRUE(listener.senderReset()) << "an orderly end would pass for a finished job";
    // At most what had already reached the printer's own receive buffer is read after it.
    EXPECT_LE(listener.received().size() - atEnd, 128 * 1024)
        << "bytes still arriving after the cancel";
    EXPECT_TRUE(record.events.last().startsWith("new 2 PrintMsgF"))
        << record.events.last().toStdString();
    // A cancelled job never reports PrintMsgG.
    EXPECT_FALSE(record.messages().contains("PrintMsgG"));
}

// A printer gone away: the job's connect is waited for, and a cancel (the window closing) ends
// it at once, without the connection failure's message.
TEST_F(NetworkJob, CancelWhileConnectingEndsTheWaitAtOnce) {
    StalledPort gone;
    QString error;
    ASSERT_TRUE(gone.start(&error)) << error.toStdString();
    auto job = makeJob(1000);
    job->ports.job = gone.port();
    QElapsedTimer sinceCancel;
    const JobRecord record =
        runJob(*job, JobAnswers(), 60000, [&](printControl& running, const JobRecord&) {
            // The cancel is given once, as soon as the job's connect is waiting at the stalled
            // port.
            if (sinceCancel.isValid() || !gone.hasWaitingConnect()) return;
            sinceCancel.start();
            running.threadCancel();
        });
    ASSERT_TRUE(record.finished);
    ASSERT_TRUE(sinceCancel.isValid());
    // Well under the connect's own wait of up to 5 s, so the cancel cut the wait short.
    EXPECT_LT(sinceCancel.elapsed(), 2500) << "the connect waits up to 5 s";
    // A cancelled connect does not report the connection failure.
    EXPECT_FALSE(record.messages().contains("PrintMsgB"));
    EXPECT_TRUE(listener.received().isEmpty());
}

TEST_F(NetworkJob, CancelIsNoticedWhileThePrinterOrTheWindowIsWaitedFor) {
    // A printer that stops reading, with a stall time far beyond the test.
    listener.stopReadingAfter(1000);
    auto stalled = makeJob(64 * printControl::kChunkSize);
    stalled->stallTimeoutMs = 600000;
    QElapsedTimer timer;
    timer.start();
    JobRecord record = runJob(*stalled, JobAnswers(), kCancelBoundMs,
                              [&timer](printControl& job, const JobRecord&) {
                                  if (timer.elapsed() > 1500) job.threadCancel();
                              });
    ASSERT_TRUE(record.finished);
    EXPECT_LT(timer.elapsed(), 10000);
    // The job ended in the send phase with the cancel's message.
    EXPECT_EQ(record.messages().mid(2), (QStringList{"PrintMsgD", "PrintMsgF"}));
    EXPECT_TRUE(record.events.last().startsWith("new 2 PrintMsgF"));

    // A window that never answers the slicing request.
    auto waiting = makeJob(1000);
    waiting->layerViewOn = false;
    JobAnswers silent;
    // The window never answers the slice request, so the job waits there until the cancel 300 ms
    // later.
    silent.answerSlice = false;
    timer.restart();
    record =
        runJob(*waiting, silent, kCancelBoundMs, [&timer](printControl& job, const JobRecord&) {
            if (timer.elapsed() > 300) job.threadCancel();
        });
    ASSERT_TRUE(record.finished);
    EXPECT_LT(timer.elapsed(), 10000);
    // Nothing after the slice request: no layer view, no message, no connection.
    EXPECT_EQ(record.events, QStringList{"slice"});
}

// A cancel given before the thread runs (the window closing right after Print) is kept: the job
// ends at its first check and the printer gets nothing.
TEST_F(NetworkJob, CancelBeforeTheThreadRunsSendsNothing) {
    auto job = makeJob(4 * printControl::kChunkSize);
    // The cancel flag is set on a job whose thread has not started yet.
    job->threadCancel();
    const JobRecord record = runJob(*job, JobAnswers(), kCancelBoundMs);
    ASSERT_TRUE(record.finished);
    EXPECT_TRUE(listener.received().isEmpty()) << listener.received().size();
}

TEST_F(NetworkJob, APrinterThatStopsReadingOrClosesFailsTheJob) {
    struct Case {
        const char* name;
        std::function<void(JobListener&)> behave;
    };
    const Case cases[] = {
        {"stops reading", [](JobListener& peer) { peer.stopReadingAfter(100000); }},
        {"closes mid-stream", [](JobListener& peer) { peer.closeAfter(1000000); }},
    };
    for (const Case& c : cases) {
        JobListener own;
        QString error;
        ASSERT_TRUE(own.start(&error));
        c.behave(own);
        // 128 chunks, so each failure comes long before the file's end.
        auto job = makeJob(128 * printControl::kChunkSize);
        job->ports.job = own.port();
        const LogMark mark;
        QElapsedTimer timer;
        timer.start();
        const JobRecord record = runJob(*job, JobAnswers());
        ASSERT_TRUE(record.finished) << c.name;
        // Within 20 s, with makeJob's stall time of 1.5 s.
        EXPECT_LT(timer.elapsed(), 20000) << c.name;
        EXPECT_EQ(record.messages().mid(2), (QStringList{"PrintMsgD", "PrintMsgE"})) << c.name;
        EXPECT_FALSE(record.messages().contains("PrintMsgG")) << c.name;
        // Which of the two write errors is logged depends on whether the wait or the write notices
        // the failure first.
        EXPECT_TRUE(mark.lines().contains("ERROR : Wait for write fails") ||
                    mark.lines().contains("ERROR : socket write fails"))
            << c.name;
    }
}

TEST_F(NetworkJob, TheDailyLogHasTheJobsLinesInOrderAndNeverThePassword) {
    // The admin setting is read when the job is built: it is removed right after makeJob, and the
    // job still holds "Y".
    settings::write(QStringLiteral("admin"), QStringLiteral("Y"));
    auto job = makeJob(printControl::kChunkSize + 100);
    settings::remove(QStringLiteral("admin"));
    EXPECT_EQ(job->adminSetting, "Y");
    job->passwordHash = kDigest;
    const QByteArray file = readFile(job->gcodePath);

    // Another thread logs all the while: no line of it may cut into a long G-code line.
    std::atomic<bool> stop{false};
    // Another thread logs all the time; the test checks that no line of it splits a long G-code
    // line.
    std::thread other([&stop] {
        while (!stop.load()) writeLog(QStringLiteral("other thread line"));
    });
    const LogMark mark;
    const JobRecord record = runJob(*job, JobAnswers());
    stop.store(true);
    other.join();
    ASSERT_TRUE(record.finished);

    QStringList lines;
    for (const QString& line : mark.lines()) {
        // The other thread's lines are left out; what remains must be the job's own lines in
        // order.
        if (line != "other thread line") lines << line;
    }
    const QByteArray log = mark.since();
    EXPECT_FALSE(log.contains(kDigest.toLatin1()));
    // Each block's text as one line of the log: its line ends escaped as every logged text's
    // are, so a G-code file can never forge a line of the log.
    const QByteArray first = file.left(printControl::kChunkSize);
    EXPECT_TRUE(
        log.contains("Gcode : " + escapedForLog(QString::fromLocal8Bit(first)).toUtf8() + "\r\n"));
    // A file of 262,244 bytes shows as 0 MB; the first send is the 42-byte password line; the
    // first read is one whole chunk of 262,144 bytes.
    const QStringList expectedStart = {
        "Network Print Start.",      "file size = 0MB",
        "memory size = 500MB",       "Sent Length =42 length to send = 42",
        "WriteDataToSocket Success", "WaitForSocketWrite Success",
        "Read size : 262144",        "Read total : 262144"};
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines.mid(0, 8), expectedStart);
    // The order of the write lines of each chunk, G-code text lines left out.
    QStringList order;
    for (const QString& line : lines) {
        for (const char* prefix : {"Read ", "Gcode : ", "Sent Length =", "WriteDataToSocket",
                                   "WaitForSocketWrite", "Network Print"}) {
            if (line.startsWith(QLatin1String(prefix))) order << QString::fromLatin1(prefix);
        }
    }
    // Each chunk logs two read lines, its G-code text, then the send, write and wait lines.
    const QStringList perChunk = {
        "Read ", "Read ", "Gcode : ", "Sent Length =", "WriteDataToSocket", "WaitForSocketWrite"};
    QStringList expectedOrder = {"Network Print", "Sent Length =", "WriteDataToSocket",
                                 "WaitForSocketWrite"};
    expectedOrder += perChunk;
    expectedOrder += perChunk;
    // After the second chunk's 100 bytes one more read yields the two read lines, and the end line
    // follows.
    expectedOrder += QStringList{"Read ", "Read ", "Network Print"};
    EXPECT_EQ(order, expectedOrder);
    EXPECT_TRUE(lines.contains("Sent Length =262144 length to send = 262144"));
    EXPECT_EQ(lines.last(), "Network Print End.");
}

// A USB printer on a pseudo-terminal, found by its serial number.
class UsbJob : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(printer.start(&error)) << error.toStdString();
        // The fake device carries vendor "1a2b" and product "0001" at the printer's
        // pseudo-terminal node, so kUsbModel matches it.
        ASSERT_TRUE(tree.addDevice(0, "1a2b", "0001", printer.nodePath()));
        // The answers to the PJL questions: the serial the job looks for, online, two cartridges
        // with 100 each, none used and 500 MB free.
        printer.setAnswer(QStringLiteral("SERIAL"), QStringLiteral("USB-7"));
        printer.setAnswer(QStringLiteral("PRINTONLINE"), QStringLiteral("Y"));
        printer.setAnswer(QStringLiteral("FILALENGTH"), QStringLiteral("100:100"));
        printer.setAnswer(QStringLiteral("FILAUSED"), QStringLiteral("0:0"));
        printer.setAnswer(QStringLiteral("MEMSTATUS"), QStringLiteral("500"));
        printertest::configureUsbIds(kUsbModel, QString());
        // The job looks for USB devices only under the fake tree's roots.
        setUsbDeviceRoots(tree.roots());
    }

    void TearDown() override {
        printertest::guardUsbDevices();
        printertest::configureUsbIds(QString(), QString());
    }

    std::unique_ptr<printControl> makeJob(qint64 size) {
        const QString path = folder.filePath("usb.gcode");
        EXPECT_TRUE(writeGcodeFile(path, size));
        auto job = std::make_unique<printControl>();
        job->connectionType = QStringLiteral("USB");
        // A USB job names its printer by serial number.
        job->address = QStringLiteral("USB-7");
        job->gcodePath = path;
        job->layerViewOn = true;
        job->neededFilament = {0, 0};
        job->usedCartridges = {0, 1};
        return job;
    }

    // What the printer got of the G-code once it read everything the node still held: a true
    // prefix of the file, never a byte twice.
    void expectPrefixOfFile(const printControl& job) {
        // Lets the printer read what it was holding back, so the check sees everything the node
        // still held.
        printer.resumeReading();
        ASSERT_TRUE(printer.waitUntilAllRead(kAllReadBoundMs));
        const QByteArray received = printer.received();
        // The G-code file starts with "G1 X"; everything before it is the PJL questions and the
        // password line, so start must be above 0.
        const int start = received.indexOf("G1 X");
        ASSERT_GT(start, 0);
        const QByteArray file = readFile(job.gcodePath);
        const QByteArray sent = received.mid(start);
        EXPECT_GT(sent.size(), 0);
        // Less than the whole file: the job stopped before the end.
        EXPECT_LT(sent.size(), file.size());
        EXPECT_TRUE(sent == file.left(sent.size())) << sent.size();
    }

    QTemporaryDir folder;
    FakeUsbPrinter printer;
    FakeUsbTree tree;
};

TEST_F(UsbJob, ThePrinterGetsTheSameStreamAfterThePjlChecks) {
    // With "admin" set the G-code text is logged, the password line still never.
    settings::write(QStringLiteral("admin"), QStringLiteral("Y"));
    auto job = makeJob(2 * printControl::kChunkSize + 777);
    settings::remove(QStringLiteral("admin"));
    job->passwordHash = kDigest;
    const LogMark mark;
    const JobRecord record = runJob(*job, JobAnswers());
    ASSERT_TRUE(record.finished);
    // A job that failed a check sent nothing: its message tells why.
    ASSERT_EQ(record.messages().mid(2), (QStringList{"PrintMsgD", "PrintMsgG"}));
    const QByteArray stream = passwordLine() + readFile(job->gcodePath);
    ASSERT_TRUE(printer.waitUntilAllRead(kAllReadBoundMs));
    const QByteArray received = printer.received();
    // The password line marks where the job's stream begins in what the printer received.
    const int start = received.indexOf(";PASSWORD:");
    ASSERT_GT(start, 0) << "the PJL questions come first";
    EXPECT_TRUE(received.mid(start) == stream)
        << received.size() - start << " of " << stream.size();
    EXPECT_TRUE(received.left(start).contains("@PJL INQUIRE MEMSTATUS"));
    // The job closed the data channel on the way out.
    EXPECT_EQ(printer.openCount(), 0) << "the data channel is released";
    // Three G-code log lines: two whole chunks and one of 777 bytes.
    EXPECT_EQ(mark.lines().filter(QRegularExpression("^Gcode : ")).size(), 3);
    EXPECT_FALSE(mark.since().contains(kDigest.toLatin1()));
    EXPECT_EQ(mark.lines().last(), "USB Print End.");
}

TEST_F(UsbJob, CancelBetweenChunksEndsBeforeTheNextOne) {
    auto job = makeJob(6 * printControl::kChunkSize);
    JobAnswers answers;
    // The cancel comes on the first progress report, after the first chunk.
    answers.onProgress = [](printControl& running, int) { running.threadCancel(); };
    const JobRecord record = runJob(*job, answers, kCancelBoundMs);
    ASSERT_TRUE(record.finished);
    EXPECT_EQ(record.messages().mid(2), (QStringList{"PrintMsgD", "PrintMsgF"}));
    EXPECT_EQ(printer.openCount(), 0) << "the data channel is released";
    ASSERT_TRUE(printer.waitUntilAllRead(kAllReadBoundMs));
    const QByteArray received = printer.received();
    const int start = received.indexOf("G1 X");
    ASSERT_GT(start, 0);
    // Over USB the first chunk arrives whole and nothing after it does.
    EXPECT_TRUE(received.mid(start) == readFile(job->gcodePath).left(printControl::kChunkSize))
        << received.size() - start;
}

TEST_F(UsbJob, APrinterThatStopsReadingFailsTheJobWithinTheStallTime) {
    // Far less than one chunk: the write waits inside the first chunk.
    printer.stopReadingAfter(100000);
    auto job = makeJob(8 * printControl::kChunkSize);
    // With 1.5 s of stall time the job fails well within the test's 20 s.
    job->stallTimeoutMs = 1500;
    const LogMark mark;
    QElapsedTimer timer;
    timer.start();
    const JobRecord record = runJob(*job, JobAnswers(), 60000);
    ASSERT_TRUE(record.finished);
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_EQ(record.messages().mid(2), (QStringList{"PrintMsgD", "PrintMsgE"}));
    EXPECT_TRUE(mark.lines().contains("WriteDataToPrinter failure"));
    EXPECT_EQ(printer.openCount(), 0) << "the data channel is released";
    expectPrefixOfFile(*job);
}

TEST_F(UsbJob, CancelWhileThePrinterStallsEndsTheJobQuickly) {
    const qint64 limit = 100000;
    printer.stopReadingAfter(limit);
    auto job = makeJob(8 * printControl::kChunkSize);
    // Far beyond the test, so only the cancel ends the job.
    job->stallTimeoutMs = 600000;
    QElapsedTimer sinceStalled;
    QElapsedTimer sinceCancel;
    const JobRecord record =
        runJob(*job, JobAnswers(), kCancelBoundMs, [&](printControl& running, const JobRecord&) {
            // Nothing happens until the printer has stopped at its limit, and nothing again once
            // the cancel was given.
            if (sinceCancel.isValid() || printer.received().size() < limit) return;
            // The printer stopped; a little later the job's write is surely waiting.
            if (!sinceStalled.isValid()) sinceStalled.start();
            if (sinceStalled.elapsed() < 300) return;
            sinceCancel.start();
            running.threadCancel();
        });
    ASSERT_TRUE(record.finished);
    ASSERT_TRUE(sinceCancel.isValid()) << "the printer never stalled";
    // Well under the stall time of 600 s: the cancel ended the waiting write.
    EXPECT_LT(sinceCancel.elapsed(), 5000);
    EXPECT_EQ(record.messages().mid(2), (QStringList{"PrintMsgD", "PrintMsgF"}));
    EXPECT_TRUE(record.events.last().startsWith("new 2 PrintMsgF"));
    EXPECT_EQ(printer.openCount(), 0) << "the data channel is released";
    expectPrefixOfFile(*job);
}

// A USB printer behind a channel that behaves as usblp does with a non-blocking node: the last
// write of a job returns while its transfer is still in flight, and a close kills it.
class UsblpJob : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The device node path lies in the temporary folder; the channel to it comes from the fake
        // printer's opener.
        ASSERT_TRUE(tree.addDevice(0, "1a2b", "0001", folder.filePath("lp0")));
        printertest::configureUsbIds(kUsbModel, QString());
        setUsbDeviceRoots(tree.roots());
        useNewPrinter();
    }

    // A fresh printer behind the device node.
    void useNewPrinter() {
        // A new printer for each case, so no earlier case's record or limit carries over.
        printer = std::make_shared<FakeUsblpPrinter>();
        printer->setAnswer(QStringLiteral("SERIAL"), QStringLiteral("USB-7"));
        printer->setAnswer(QStringLiteral("PRINTONLINE"), QStringLiteral("Y"));
        printer->setAnswer(QStringLiteral("FILALENGTH"), QStringLiteral("100:100"));
        printer->setAnswer(QStringLiteral("FILAUSED"), QStringLiteral("0:0"));
        printer->setAnswer(QStringLiteral("MEMSTATUS"), QStringLiteral("500"));
        setUsbChannelOpener(printer->opener());
    }

    void TearDown() override {
        // An empty opener is put back so later tests open real channels again.
        setUsbChannelOpener({});
        printertest::guardUsbDevices();
        printertest::configureUsbIds(QString(), QString());
    }

    std::unique_ptr<printControl> makeJob(qint64 size) {
        const QString path = folder.filePath("usb.gcode");
        EXPECT_TRUE(writeGcodeFile(path, size));
        auto job = std::make_unique<printControl>();
        job->connectionType = QStringLiteral("USB");
        job->address = QStringLiteral("USB-7");
        job->gcodePath = path;
        job->layerViewOn = true;
        job->neededFilament = {0, 0};
        job->usedCartridges = {0, 1};
        return job;
    }

    // What the printer took of the job and what the close dropped, for the failure messages.
    static std::string describe(const FakeUsblpPrinter::Record& seen, const QByteArray& stream) {
        QStringList dropped;
        for (const QByteArray& transfer : seen.dropped) dropped << QString::number(transfer.size());
        return QStringLiteral(
                   "printer took %1 of %2 job bytes; in flight %3; dropped on close: [%4]")
            .arg(seen.receivedData.size())
            .arg(stream.size())
            .arg(seen.inFlight)
            .arg(dropped.join(QStringLiteral(", ")))
            .toStdString();
    }

    QTemporaryDir folder;
    FakeUsbTree tree;
    std::shared_ptr<FakeUsblpPrinter> printer;
};

TEST_F(UsblpJob, TheJobIsSentOnlyOnceThePrinterTookItsLastTransfer) {
    auto job = makeJob(2 * printControl::kChunkSize + 777);
    job->passwordHash = kDigest;
    const QByteArray stream = passwordLine() + readFile(job->gcodePath);
    // The printer's state at the moment the job says it was sent.
    FakeUsblpPrinter::Record atSent;
    bool sent = false;
    // A direct connection runs the lambda on the job's thread at the moment PrintMsgG is emitted,
    // so atSent is the printer's state when the job declared the file sent.
    QObject::connect(
        job.get(), &printControl::sendDialogContents, job.get(),
        [&](const QString& message) {
            if (message != QLatin1String("PrintMsgG")) return;
            atSent = printer->record();
            sent = true;
        },
        Qt::DirectConnection);
    const JobRecord record = runJob(*job, JobAnswers());
    ASSERT_TRUE(record.finished);
    const FakeUsblpPrinter::Record after = printer->record();
    EXPECT_EQ(record.messages().mid(2), (QStringList{"PrintMsgD", "PrintMsgG"}))
        << describe(after, stream);
    EXPECT_TRUE(after.receivedData == stream) << describe(after, stream);
    EXPECT_TRUE(after.dropped.isEmpty()) << describe(after, stream);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(atSent.receivedData == stream) << describe(atSent, stream);
    // No transfer was still in flight at that moment: the job waited for the last one to be taken.
    EXPECT_EQ(atSent.inFlight, 0);
}

TEST_F(UsblpJob, APrinterThatStopsInTheLastTransferFailsTheJobAfterTheStallTime) {
    auto job = makeJob(2 * printControl::kChunkSize + 777);
    job->stallTimeoutMs = 1500;
    const QByteArray stream = readFile(job->gcodePath);
    // The last transfer carries the file's last 777 bytes; the printer takes none of them.
    printer->stopTakingDataAfter(stream.size() - 100);
    const LogMark mark;
    QElapsedTimer timer;
    timer.start();
    const JobRecord record = runJob(*job, JobAnswers());
    ASSERT_TRUE(record.finished);
    const FakeUsblpPrinter::Record after = printer->record();
    EXPECT_EQ(record.messages().mid(2), (QStringList{"PrintMsgD", "PrintMsgE"}))
        << describe(after, stream);
    // The job waited at least the whole stall time before failing.
    EXPECT_GE(timer.elapsed(), job->stallTimeoutMs);
    EXPECT_TRUE(mark.lines().contains("WriteDataToPrinter failure"));
    // The printer has everything but the last 777 bytes, and the close dropped exactly those 777
    // as one transfer.
    EXPECT_TRUE(after.receivedData == stream.left(stream.size() - 777)) << describe(after, stream);
    EXPECT_EQ(after.dropped, QList<QByteArray>{stream.right(777)}) << describe(after, stream);
}

TEST_F(UsblpJob, ACancelBetweenBlocksEndsOnAWholeBlock) {
    constexpr int kBlock = printControl::kChunkSize;
    constexpr int kTransfer = FakeUsblpPrinter::kTransferSize;
    struct Case {
        const char* name;
        // With -1 the printer takes every transfer; with kBlock - 100 it stops inside the first
        // block's last transfer.
        qint64 takesUpTo;  // negative: everything
        int received;      // job bytes the printer has in the end
        int dropped;       // bytes of the transfer the close killed; 0: none
    };
    const Case cases[] = {
        {"a printer that takes everything", -1, kBlock, 0},
        // The block's last transfer never goes: the cancel waits for it only a moment.
        {"a printer that stops in the block's last transfer", kBlock - 100, kBlock - kTransfer,
         kTransfer},
    };
    for (const Case& c : cases) {
        useNewPrinter();
        printer->stopTakingDataAfter(c.takesUpTo);
        auto job = makeJob(6 * printControl::kChunkSize);
        const QByteArray file = readFile(job->gcodePath);
        QElapsedTimer sinceCancel;
        JobAnswers answers;
        // The cancel comes on the first progress report, when the first block has been written.
        answers.onProgress = [&](printControl& running, int) {
            sinceCancel.start();
            running.threadCancel();
        };
        const JobRecord record = runJob(*job, answers, kCancelBoundMs);
        ASSERT_TRUE(record.finished) << c.name;
        // Under 5 s, even when the block's last transfer is never taken.
        EXPECT_LT(sinceCancel.elapsed(), 5000) << c.name;
        const FakeUsblpPrinter::Record after = printer->record();
        EXPECT_EQ(record.messages().mid(2), (QStringList{"PrintMsgD", "PrintMsgF"})) << c.name;
        EXPECT_TRUE(record.events.last().startsWith("new 2 PrintMsgF")) << c.name;
        // Either the whole first block or the block less its last transfer, which the close
        // dropped.
        EXPECT_TRUE(after.receivedData == file.left(c.received))
            << c.name << ": " << describe(after, file.left(kBlock));
        EXPECT_EQ(after.dropped.size(), c.dropped > 0 ? 1 : 0)
            << c.name << ": " << describe(after, file.left(kBlock));
        // Guarded, so a missing dropped transfer fails the size check above instead of crashing on
        // first().
        if (c.dropped > 0 && !after.dropped.isEmpty()) {
            EXPECT_TRUE(after.dropped.first() == file.mid(kBlock - kTransfer, kTransfer)) << c.name;
        }
    }
}

TEST_F(UsbJob, AnAnswerThatCannotBeAValueIsReportedAsUnreadable) {
    struct Case {
        const char* name;
        QString variable;
        QString value;
        QString message;
    };
    // PRINTONLINE "OFF" is unreadable, while "N" is an offline printer with MainMsgL in
    // ChecksOfTheUsbPrinter.
    const Case cases[] = {
        {"free memory abc", "MEMSTATUS", "abc", "PrintMsg_UnreadableMemory"},
        {"free memory -5", "MEMSTATUS", "-5", "PrintMsg_UnreadableMemory"},
        {"free memory of 20 digits", "MEMSTATUS", "12345678901234567890",
         "PrintMsg_UnreadableMemory"},
        {"state as text", "PRINTONLINE", "OFF", "PrintMsg_UnreadableState"},
        {"state of 3,000 digits", "PRINTONLINE", QString(3000, '3'), "PrintMsg_UnreadableState"},
        {"state 2147483647", "PRINTONLINE", "2147483647", "PrintMsg_UnreadableState"},
        {"filament length x", "FILALENGTH", "x:100", "PrintMsg_UnreadableFilament"},
    };
    for (const Case& c : cases) {
        // The three answers are reset first, so only the case's own value is bad.
        printer.setAnswer(QStringLiteral("PRINTONLINE"), QStringLiteral("Y"));
        printer.setAnswer(QStringLiteral("FILALENGTH"), QStringLiteral("100:100"));
        printer.setAnswer(QStringLiteral("MEMSTATUS"), QStringLiteral("500"));
        printer.setAnswer(c.variable, c.value);
        // Each case judges only what it made the printer receive.
        printer.clearReceived();
        auto job = makeJob(1500000);
        const JobRecord record = runJob(*job, JobAnswers());
        ASSERT_TRUE(record.finished) << c.name;
        EXPECT_EQ(record.messages().mid(2), QStringList{c.message}) << c.name;
        ASSERT_TRUE(printer.waitUntilAllRead(kAllReadBoundMs)) << c.name;
        // No G-code reached the printer, only the PJL questions.
        EXPECT_FALSE(printer.received().contains("G1 X")) << c.name;
    }
}

TEST_F(UsbJob, ChecksOfTheUsbPrinter) {
    struct Case {
        const char* name;
        QString serial;
        QString online;
        QString memory;
        QString message;
    };
    const Case cases[] = {
        {"no printer with the serial", "USB-8", "Y", "500", "PrintMsgH"},
        {"printer offline", "USB-7", "N", "500", "MainMsgL"},
        {"file larger than the memory", "USB-7", "Y", "0", "PrintMsgI"},
    };
    for (const Case& c : cases) {
        printer.setAnswer(QStringLiteral("PRINTONLINE"), c.online);
        printer.setAnswer(QStringLiteral("MEMSTATUS"), c.memory);
        printer.clearReceived();
        auto job = makeJob(1500000);
        // The job looks for its printer by this serial.
        job->address = c.serial;
        const JobRecord record = runJob(*job, JobAnswers());
        ASSERT_TRUE(record.finished) << c.name;
        EXPECT_EQ(record.messages().mid(2), QStringList{c.message}) << c.name;
        ASSERT_TRUE(printer.waitUntilAllRead(kAllReadBoundMs)) << c.name;
        EXPECT_FALSE(printer.received().contains("G1 X")) << c.name;
    }
}

}  // namespace
