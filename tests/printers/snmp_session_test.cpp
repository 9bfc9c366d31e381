// SNMP GETs against scripted fake agents: which datagram counts as the answer, how values
// become text, that nothing is sent where it must not be, and several GETs waited for at once.

#include "printers/snmp_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <QThread>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "base/daily_log.h"
#include "printers/printer_wait.h"
#include "tests/common/test_support.h"
#include "tests/printers/fake_snmp_agent.h"
#include "tests/printers/printer_test_support.h"

namespace {

using fakesnmp::Datagram;
using fakesnmp::From;
using printertest::kFakeCommunity;

const QString kLoopback = QStringLiteral("127.0.0.1");
const QString kOid = QStringLiteral("1.3.6.1.2.1.1.5.0");
// Long enough for any answer on a loaded machine; a GET returns as soon as its answer came.
constexpr int kAnswerTimeout = 5000;
// For GETs that must end without an answer.
constexpr int kSilentTimeout = 300;

QByteArray community() { return kFakeCommunity.toUtf8(); }

class SnmpSessionFakeAgent : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(agent.start(&error)) << error.toStdString();
    }

    QString get(int timeout, const QString& oid = kOid,
                const QString& communityText = kFakeCommunity) {
        return session.request(kLoopback, oid, communityText, timeout, agent.port());
    }

    fakesnmp::Agent agent;
    SnmpSession session;
};

TEST_F(SnmpSessionFakeAgent, TurnsTheAnswersValueIntoText) {
    struct Case {
        const char* name;
        quint8 tag;
        QByteArray content;
        QString expected;
    };
    const QByteArray bytes("A\0\xE9\xFF", 4);
    const QString perByte = QStringLiteral("A") + QChar(0) + QChar(0xE9) + QChar(0xFF);
    const Case cases[] = {
        {"octet string", fakesnmp::kOctetString, "TALMER", QStringLiteral("TALMER")},
        {"octet string of any bytes", fakesnmp::kOctetString, bytes, perByte},
        {"empty octet string", fakesnmp::kOctetString, QByteArray(), QString()},
        {"integer", fakesnmp::kInteger, fakesnmp::integerContent(3), QStringLiteral("3")},
        {"negative integer", fakesnmp::kInteger, fakesnmp::integerContent(-7),
         QStringLiteral("-7")},
        {"largest integer", fakesnmp::kInteger, fakesnmp::integerContent(2147483647),
         QStringLiteral("2147483647")},
        {"smallest integer", fakesnmp::kInteger, fakesnmp::integerContent(-2147483648LL),
         QStringLiteral("-2147483648")},
        {"null", fakesnmp::kNull, QByteArray(), QString()},
        {"counter", fakesnmp::kCounter32, fakesnmp::integerContent(5), QString()},
        {"object identifier", fakesnmp::kObjectId, QByteArray("\x2b\x06\x01", 3), QString()},
    };
    for (const Case& c : cases) {
        agent.setHandler([&c](const fakesnmp::Request& request) {
            return QVector<Datagram>{
                {From::Agent, fakesnmp::response(community(), request.requestId, request.oid, c.tag,
                                                 c.content)}};
        });
        EXPECT_EQ(get(kAnswerTimeout), c.expected) << c.name;
    }
}

// Builds the datagrams one request is answered with.
using Reply = std::function<QVector<Datagram>(const fakesnmp::Request&)>;

Datagram right(const fakesnmp::Request& request) {
    return {From::Agent,
            fakesnmp::stringResponse(community(), request.requestId, request.oid, "right")};
}

QVector<Datagram> wrongOnes(const fakesnmp::Request& request) {
    const QByteArray good = right(request).bytes;
    QByteArray longerThanSent = good;
    longerThanSent[1] = char(0x7F);  // the message claims more bytes than the datagram holds
    QByteArray otherVersion = good;
    otherVersion[4] = char(1);  // SNMPv2c
    return {
        {From::Agent, QByteArray("\x30\x82\xff\xff garbage", 12)},
        {From::Agent, good.left(good.size() / 2)},
        {From::Agent, good.left(good.size() - 1)},
        {From::Agent, longerThanSent},
        {From::Agent, otherVersion},
        {From::OtherPort, good},
        {From::OtherAddress, good},
        {From::Agent,
         fakesnmp::stringResponse(community(), request.requestId + 1, request.oid, "other id")},
        {From::Agent, fakesnmp::stringResponse(community(), request.requestId,
                                               QStringLiteral("1.3.6.1.2.1.1.1.0"), "other oid")},
    };
}

TEST_F(SnmpSessionFakeAgent, DropsEveryDatagramThatIsNotThisGetsAnswer) {
    // Each of these alone leaves the GET without an answer.
    fakesnmp::Request sample;
    sample.oid = kOid;
    for (int i = 0; i < wrongOnes(sample).size(); ++i) {
        agent.setHandler([i](const fakesnmp::Request& request) {
            return QVector<Datagram>{wrongOnes(request)[i]};
        });
        EXPECT_EQ(get(kSilentTimeout), QString()) << "wrong datagram " << i;
    }
    // An error status is the agent's own answer that it has no value.
    agent.setHandler([](const fakesnmp::Request& request) {
        return QVector<Datagram>{
            {From::Agent, fakesnmp::response(community(), request.requestId, request.oid,
                                             fakesnmp::kOctetString, "value", 2)}};
    });
    EXPECT_EQ(get(kSilentTimeout), QString()) << "error status";

    // Dropped datagrams do not end the wait: the real answer behind them still counts.
    agent.setHandler(
        [](const fakesnmp::Request& request) { return wrongOnes(request) << right(request); });
    EXPECT_EQ(get(kAnswerTimeout), QStringLiteral("right"));
}

TEST_F(SnmpSessionFakeAgent, AnswerArrivingAfterItsGetTimedOutIsNotTheNextGetsAnswer) {
    // The agent holds back its answers and sends every held one, oldest first, to the asker of
    // the next request; the third request is answered as well.
    std::mutex mutex;
    QVector<fakesnmp::Request> held;
    agent.setHandler([&](const fakesnmp::Request& request) {
        std::lock_guard<std::mutex> lock(mutex);
        QVector<Datagram> late;
        for (const fakesnmp::Request& earlier : held) {
            late.append({From::Agent, fakesnmp::stringResponse(community(), earlier.requestId,
                                                               earlier.oid, "late")});
        }
        held.append(request);
        if (held.size() == 3) late.append(right(request));
        return late;
    });
    EXPECT_EQ(get(kSilentTimeout), QString());
    EXPECT_EQ(get(kSilentTimeout), QString());  // only the first GET's late answer came
    EXPECT_EQ(get(kAnswerTimeout), QStringLiteral("right"));
}

// A program with many files open: the GET's socket is numbered past 1024, where a select()
// descriptor set ends.
TEST_F(SnmpSessionFakeAgent, AnswersOnASocketNumberedPastTheSelectLimit) {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < 1200) {
        GTEST_SKIP() << "the process may not open 1200 files";
    }
    rlimit raised = limit;
    if (raised.rlim_cur != RLIM_INFINITY && raised.rlim_cur < 1200) raised.rlim_cur = 1200;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &raised), 0);
    std::vector<int> held;
    for (int fd = -1; fd < 1100;) {
        fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        held.push_back(fd);
    }
    agent.setHandler(
        [](const fakesnmp::Request& request) { return QVector<Datagram>{right(request)}; });
    const QString answer = get(kAnswerTimeout);
    for (const int fd : held) ::close(fd);
    setrlimit(RLIMIT_NOFILE, &limit);
    EXPECT_EQ(answer, QStringLiteral("right"));
}

// A GET's owner stops it (Cancel, the window closing): the wait ends within a slice.
TEST_F(SnmpSessionFakeAgent, AGetEndsWhenItsThreadIsToldToStop) {
    std::atomic<bool> stop{false};
    const printerwait::StopCheck check([&stop] { return stop.load(); });
    QElapsedTimer timer;
    timer.start();
    // The GET is waited for once the agent, which answers nothing here, has its request.
    std::thread stopper([&] {
        QElapsedTimer sinceStart;
        sinceStart.start();
        while (agent.requests().isEmpty() && sinceStart.elapsed() < kAnswerTimeout) {
            QThread::msleep(1);
        }
        stop = true;
    });
    EXPECT_EQ(get(20000), QString());
    stopper.join();
    EXPECT_EQ(agent.requests().size(), 1) << "stopped while its answer was waited for";
    EXPECT_LT(timer.elapsed(), 5000);
}

// An answer later than the first wait still counts while the GET, sent once more, is waited for.
TEST_F(SnmpSessionFakeAgent, ALateAnswerCountsWhileTheRepeatIsWaitedFor) {
    agent.setHandler([](const fakesnmp::Request& request) {
        QVector<Datagram> answer{right(request)};
        answer[0].delayMs = 700;
        return answer;
    });
    const SnmpAnswer late = session.ask(kLoopback, kOid, kFakeCommunity, 500, 2000, agent.port());
    EXPECT_TRUE(late.answered);
    EXPECT_EQ(late.value, QStringLiteral("right"));
    EXPECT_EQ(agent.requests().size(), 2) << "asked once more";
    // Without a repeat it is no answer, and told apart from an empty one.
    const SnmpAnswer none = session.ask(kLoopback, kOid, kFakeCommunity, 300, 0, agent.port());
    EXPECT_FALSE(none.answered);
    agent.setHandler([](const fakesnmp::Request& request) {
        return QVector<Datagram>{
            {From::Agent,
             fakesnmp::stringResponse(community(), request.requestId, request.oid, "")}};
    });
    const SnmpAnswer empty =
        session.ask(kLoopback, kOid, kFakeCommunity, kAnswerTimeout, 0, agent.port());
    EXPECT_TRUE(empty.answered);
    EXPECT_EQ(empty.value, QString());
}

TEST_F(SnmpSessionFakeAgent, SendsOneGetWithAFreshRequestIdTheOidAndTheCommunity) {
    agent.setHandler(
        [](const fakesnmp::Request& request) { return QVector<Datagram>{right(request)}; });
    const QString oids[] = {kOid, QStringLiteral("1.3.6.1.4.1.99999.3.1.0"),
                            QStringLiteral("1.3.6.1.4.1.4294967295.1")};
    for (const QString& oid : oids) EXPECT_EQ(get(kAnswerTimeout, oid), QStringLiteral("right"));
    EXPECT_EQ(get(kAnswerTimeout, kOid, QString()), QStringLiteral("right"));
    EXPECT_EQ(get(kAnswerTimeout, kOid, QStringLiteral("x")), QStringLiteral("right"));

    const QVector<fakesnmp::Request> requests = agent.requests();
    ASSERT_EQ(requests.size(), 5);
    QSet<qint64> ids;
    for (int i = 0; i < requests.size(); ++i) {
        EXPECT_TRUE(requests[i].parsed);
        EXPECT_NE(requests[i].requestId, 0);
        ids.insert(requests[i].requestId);
        EXPECT_EQ(requests[i].oid, i < 3 ? oids[i] : kOid);
    }
    EXPECT_EQ(ids.size(), 5) << "a request id was used twice";
    EXPECT_EQ(requests[0].community, community());
    // An empty community goes out empty, not replaced by the library's default.
    EXPECT_EQ(requests[3].community, QByteArray());
    EXPECT_EQ(requests[4].community, QByteArray("x"));
}

TEST_F(SnmpSessionFakeAgent, SendsNothingForAnAddressThatIsNotAnIpv4Literal) {
    agent.setHandler(
        [](const fakesnmp::Request& request) { return QVector<Datagram>{right(request)}; });
    // "localhost" names the agent's own address: a lookup would reach it.
    const QString addresses[] = {QStringLiteral("localhost"),
                                 QString(),
                                 QStringLiteral("printer.invalid"),
                                 QStringLiteral("127.0.0.1:161"),
                                 QStringLiteral("::1"),
                                 QStringLiteral("udp:127.0.0.1")};
    for (const QString& address : addresses) {
        EXPECT_EQ(session.request(address, kOid, kFakeCommunity, kSilentTimeout, agent.port()),
                  QString())
            << address.toStdString();
    }
    EXPECT_TRUE(agent.requests().isEmpty());
    EXPECT_EQ(get(kAnswerTimeout), QStringLiteral("right"));
}

TEST_F(SnmpSessionFakeAgent, AnOidThatIsNotDottedDecimalIsLoggedAndNotSent) {
    const QString oids[] = {QStringLiteral("1.3.six.1"),
                            QStringLiteral("1"),
                            QString(),
                            QStringLiteral(".1.3.6.1"),
                            QStringLiteral("1..3"),
                            QStringLiteral("1.3.6.1.4.1.4294967296")};
    for (const QString& oid : oids) {
        EXPECT_EQ(get(kSilentTimeout, oid), QString()) << oid.toStdString();
    }
    EXPECT_TRUE(agent.requests().isEmpty());
    EXPECT_TRUE(testsupport::readAll(logFilePath(false)).contains("SnmpStrToOid failure"));
}

TEST_F(SnmpSessionFakeAgent, AGetThatCannotBeSentIsLoggedAndUnanswered) {
    // The loopback broadcast address: the system refuses to send there without the broadcast
    // option, and even a datagram that went out would stay on the loopback interface.
    EXPECT_EQ(session.request(QStringLiteral("127.255.255.255"), kOid, kFakeCommunity,
                              kSilentTimeout, agent.port()),
              QString());
    const QList<QByteArray> lines = testsupport::readAll(logFilePath(false)).split('\n');
    int failure = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().endsWith(" SnmpSendMsg failure")) failure = i;
    }
    ASSERT_GE(failure, 0);
    ASSERT_LT(failure + 1, lines.size());
    // The next line is the error number.
    bool number = false;
    lines[failure + 1].trimmed().split(' ').last().toInt(&number);
    EXPECT_TRUE(number) << lines[failure + 1].constData();
}

// Several GETs in flight at once: each agent gets its own GET and repeat, and while one GET is
// waited for, the others' answers are read and their repeats sent.
TEST(SnmpGetBatch, WaitsForEveryGetSideBySide) {
    constexpr int kFirstWait = 300;
    constexpr int kRepeatWait = 1500;
    fakesnmp::Agent quick;
    fakesnmp::Agent secondTry;
    fakesnmp::Agent silent;
    QString error;
    ASSERT_TRUE(quick.startAt("127.0.3.1", 0, &error)) << error.toStdString();
    ASSERT_TRUE(secondTry.startAt("127.0.3.2", quick.port(), &error)) << error.toStdString();
    ASSERT_TRUE(silent.startAt("127.0.3.3", quick.port(), &error)) << error.toStdString();
    const auto answer = [](const fakesnmp::Request& request, const QByteArray& text) {
        return QVector<Datagram>{
            {From::Agent,
             fakesnmp::stringResponse(community(), request.requestId, request.oid, text)}};
    };
    quick.setHandler([&](const fakesnmp::Request& request) { return answer(request, "quick"); });
    // Drops the first send; answers the repeat, and notes when it came.
    std::atomic<int> secondTryAsked{0};
    std::atomic<qint64> repeatCameMs{-1};
    secondTry.setHandler([&](const fakesnmp::Request& request) {
        if (secondTryAsked.fetch_add(1) == 0) return QVector<Datagram>();
        repeatCameMs = QDateTime::currentMSecsSinceEpoch();
        return answer(request, "second");
    });

    SnmpGetBatch batch(kOid, kFakeCommunity, kFirstWait, kRepeatWait, quick.port());
    const int toQuick = batch.send("127.0.3.1");
    const int toSecondTry = batch.send("127.0.3.2");
    const int toSilent = batch.send("127.0.3.3");
    const int toName = batch.send("printer.local");

    // The silent agent's GET first: its waits end only after the other repeat was due.
    const SnmpAnswer none = batch.take(toSilent);
    const qint64 silentEndedMs = QDateTime::currentMSecsSinceEpoch();
    EXPECT_FALSE(none.answered);
    EXPECT_EQ(silent.requests().size(), 2) << "asked once more";
    // That repeat went out while the silent GET was waited for, not when its own was taken.
    ASSERT_GE(repeatCameMs.load(), 0);
    EXPECT_LE(repeatCameMs.load(), silentEndedMs);

    const SnmpAnswer second = batch.take(toSecondTry);
    EXPECT_TRUE(second.answered);
    EXPECT_EQ(second.value, QStringLiteral("second"));
    const SnmpAnswer first = batch.take(toQuick);
    EXPECT_TRUE(first.answered);
    EXPECT_EQ(first.value, QStringLiteral("quick"));
    EXPECT_EQ(quick.requests().size(), 1);
    // Each GET had its own request id.
    QSet<qint64> ids;
    for (const fakesnmp::Agent* agent : {&quick, &secondTry, &silent}) {
        for (const fakesnmp::Request& request : agent->requests()) ids.insert(request.requestId);
    }
    EXPECT_EQ(ids.size(), 5);
    // Not an address literal: settled unanswered, nothing sent; a number taken twice: no answer.
    EXPECT_FALSE(batch.take(toName).answered);
    EXPECT_FALSE(batch.take(toQuick).answered);
}

}  // namespace
