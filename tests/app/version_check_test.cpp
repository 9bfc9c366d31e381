// The version check against a loopback HTTP server standing in for the maker's web service:
// the request, the verdict on every kind of reply with and without messages, the offer and its
// download page, the start-up check and Help > Update of the real main window.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <memory>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "app/web/check_version.h"
#include "tests/app/app_test_support.h"
#include "widgets/browser.h"
#include "widgets/common_dialog.h"
#include "widgets/settings_store.h"

namespace {

using apptest::AppFolders;

// The maker's web service on 127.0.0.1 and a free port: answers every request with one status
// and body, or closes the connection without a word, or keeps silent.
class FakeService {
public:
    enum class Mode { Answer, Close, Silent };

    FakeService() {
        listening = server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] { accept(); });
    }

    bool isListening() const { return listening; }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    }
    void answer(int newStatus, const QByteArray& newBody) {
        mode = Mode::Answer;
        status = newStatus;
        body = newBody;
    }
    void setMode(Mode newMode) { mode = newMode; }

    QStringList requestLines;  // the first line of every request

private:
    void accept() {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            auto received = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
                *received += socket->readAll();
                const int end = received->indexOf("\r\n\r\n");
                if (end < 0) return;
                requestLines << QString::fromLatin1(received->left(received->indexOf("\r\n")));
                received->clear();
                respond(socket);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void respond(QTcpSocket* socket) {
        if (mode == Mode::Silent) return;
        if (mode == Mode::Close) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
        reply += "Content-Type: text/plain\r\nConnection: close\r\n";
        reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
        reply += body;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer server;
    bool listening = false;
    Mode mode = Mode::Answer;
    int status = 200;
    QByteArray body;
};

// What a check showed and opened. Every box is answered: Yes or No to the offer, OK otherwise.
struct Observed {
    QStringList messages;
    std::vector<QUrl> opened;
};

class Observer {
public:
    explicit Observer(bool yes)
        : boxes([this, yes](commonDialog& box) {
              seen.messages << box.messageText();
              if (yes) {
                  box.clickYes();
              } else {
                  box.clickNo();
              }
          }),
          browser([this](const QUrl& url) { seen.opened.push_back(url); }) {}

    Observed seen;

private:
    commonDialog::ScopedModalHook boxes;
    SystemBrowser::ScopedHook browser;
};

// Waits until the object is gone (a check deletes itself once it has reported).
bool waitUntilDeleted(const QPointer<QObject>& object, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (object && clock.elapsed() < timeoutMs) QTest::qWait(10);
    return object.isNull();
}

class VersionCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(service.isListening());
        settings::write("deployment/webServiceUrl", service.address());
        settings::write("deployment/printerSiteUrl", "http://127.0.0.2:8102");
        settings::write("lang", "de");
    }
    void TearDown() override {
        for (const char* key : {"deployment/webServiceUrl", "deployment/printerSiteUrl", "lang"})
            settings::remove(QString::fromLatin1(key));
    }

    // Runs one check without a window and waits for its end.
    Observed run(const QString& programVersion, bool showMessages, bool yes = false,
                 int timeoutMs = 5000) {
        Observer observer(yes);
        QPointer<QObject> check = new checkVersion(nullptr, programVersion, showMessages);
        EXPECT_TRUE(waitUntilDeleted(check, timeoutMs)) << "the check never ended";
        return observer.seen;
    }

    FakeService service;
};

// How long a request the check sent before it ended may take to reach the service on loopback,
// on a busy machine: the bound of the wait for a request that must not come.
constexpr int kRequestArrivalBoundMs = 2000;

QString msg(const char* key) { return QCoreApplication::translate("checkVersion", key); }

TEST_F(VersionCheck, AsksForTheWindowsVersionAndOffersANewerOne) {
    service.answer(200, "1.2.3.10");
    const Observed update = run("1.2.3.4", true, true);
    ASSERT_EQ(service.requestLines.size(), 1);
    EXPECT_EQ(service.requestLines[0], "GET /checkVudodadVersion?type=Window HTTP/1.1");
    // Parts compare as numbers: 10 is above 4.
    EXPECT_EQ(update.messages, QStringList{msg("CheckVersionMsgC").arg("1.2.3.10")});
    ASSERT_EQ(update.opened.size(), 1u);
    EXPECT_EQ(update.opened[0].toString(), "http://127.0.0.2:8102/Downloads?tavin_lang=de");

    // The offer is made at start-up too; No opens nothing.
    const Observed startUp = run("1.2.3.4", false, false);
    EXPECT_EQ(startUp.messages, QStringList{msg("CheckVersionMsgC").arg("1.2.3.10")});
    EXPECT_TRUE(startUp.opened.empty());
}

TEST_F(VersionCheck, VerdictOnEveryKindOfReply) {
    struct Case {
        const char* program;
        int status;
        QByteArray body;
        const char* withMessages;     // key shown by Update ("" none)
        const char* withoutMessages;  // key shown at start-up ("" none)
    };
    const QByteArray longPage = "<html><body>" + QByteArray(100000, 'x') + "</body></html>";
    const Case cases[] = {
        {"1.2.3.4", 200, "1.2.3.10", "CheckVersionMsgC", "CheckVersionMsgC"},
        {"1.2.3.4", 200, "2", "CheckVersionMsgC", "CheckVersionMsgC"},
        {"1.3.0.0", 200, "1.2.9.9", "CheckVersionMsgD", ""},
        {"1.2.3", 200, "1.2.3.1", "CheckVersionMsgD", ""},
        {"1.2.3.4", 200, "1.2.3.4", "CheckVersionMsgD", ""},
        {"1.2.3.4", 200, "01.02.03.04", "CheckVersionMsgD", ""},
        {"1.2.3.4", 200, "No Result", "CheckVersionMsgB", ""},
        {"1.2.3.4", 200, "No Type", "CheckVersionMsgB", ""},
        {"1.2.3.4", 200, "Invalid Type", "CheckVersionMsgB", ""},
        {"1.2.3.4", 200, "<html><b>9.9</b></html>", "CheckVersionMsgB", ""},
        {"1.2.3.4", 200, longPage, "CheckVersionMsgB", ""},
        {"1.2.3.4", 200, "1.2.3.4.5", "CheckVersionMsgB", ""},
        {"1.2.3.4", 200, "1.2.3.10\n", "CheckVersionMsgB", ""},
        {"1.2.3.4", 200, "1.2..10", "CheckVersionMsgB", ""},
        {"1.2.3.4", 200, "1.2.3.123456789012345678901234567", "CheckVersionMsgB", ""},
        {"1.2.3.4", 500, "1.2.3.10", "CheckVersionMsgB", ""},
        {"1.2.3.4", 301, "1.2.3.10", "CheckVersionMsgB", ""},
        {"1.2.3.4", 200, "", "CheckVersionMsgA", ""},
        // A program without a version of its own shows nothing but a failed request.
        {"", 200, "1.2.3.10", "", ""},
        {"", 200, "No Result", "", ""},
        {"", 200, "", "CheckVersionMsgA", ""},
    };
    for (const Case& c : cases) {
        service.answer(c.status, c.body);
        for (const bool messages : {true, false}) {
            const char* key = messages ? c.withMessages : c.withoutMessages;
            QStringList expected;
            if (*key) {
                expected << (QByteArray(key) == "CheckVersionMsgC"
                                 ? msg(key).arg(QString::fromLatin1(c.body))
                                 : msg(key));
            }
            const Observed seen = run(c.program, messages);
            EXPECT_EQ(seen.messages, expected)
                << c.program << " / " << c.status << " " << c.body.left(40).constData()
                << (messages ? " (Update)" : " (start-up)");
        }
    }
}

TEST_F(VersionCheck, AClosedConnectionIsReportedOnlyByUpdate) {
    service.setMode(FakeService::Mode::Close);
    EXPECT_EQ(run("1.2.3.4", true).messages, QStringList{msg("CheckVersionMsgA")});
    EXPECT_EQ(run("1.2.3.4", false).messages, QStringList());
    EXPECT_EQ(run("", true).messages, QStringList{msg("CheckVersionMsgA")});
}

TEST_F(VersionCheck, ARequestWithoutAnswerEndsAfterItsTimeOut) {
    service.setMode(FakeService::Mode::Silent);
    const Observed seen = run("1.2.3.4", true, false, checkVersion::kTimeoutMs + 5000);
    EXPECT_EQ(seen.messages, QStringList{msg("CheckVersionMsgA")});
    EXPECT_EQ(service.requestLines.size(), 1);
}

TEST_F(VersionCheck, WithoutAConfiguredServiceNothingIsSent) {
    settings::remove("deployment/webServiceUrl");
    service.answer(200, "9.9.9.9");
    // Update says that the address is missing, not that the service did not answer.
    EXPECT_EQ(run("1.2.3.4", true).messages,
              QStringList{QCoreApplication::translate("SystemBrowser", "MSG_webAddressNotSet")});
    EXPECT_EQ(run("1.2.3.4", false).messages, QStringList());
    EXPECT_FALSE(
        QTest::qWaitFor([&] { return !service.requestLines.isEmpty(); }, kRequestArrivalBoundMs))
        << service.requestLines.join('\n').toStdString();
}

TEST_F(VersionCheck, TheCheckEndsWithTheWindowThatItReportsTo) {
    service.setMode(FakeService::Mode::Silent);
    Observer observer(false);
    auto parent = std::make_unique<QWidget>();
    QPointer<QObject> check = new checkVersion(parent.get(), "1.2.3.4", true);
    QElapsedTimer clock;
    clock.start();
    while (service.requestLines.isEmpty() && clock.elapsed() < 5000) QTest::qWait(10);
    ASSERT_EQ(service.requestLines.size(), 1);
    parent.reset();
    EXPECT_TRUE(waitUntilDeleted(check, 1000));
    EXPECT_TRUE(observer.seen.messages.isEmpty());
}

TEST(VersionCompare, PartsCompareAsNumbersOverTheCommonParts) {
    EXPECT_LT(compareVersions("1.2.3.4", "1.2.3.10"), 0);
    EXPECT_GT(compareVersions("1.3.0.0", "1.2.9.9"), 0);
    EXPECT_EQ(compareVersions("1.2.3", "1.2.3.1"), 0);
    EXPECT_EQ(compareVersions("1.2.3.4", "1.2.3.4"), 0);
    EXPECT_LT(compareVersions("1.2.x.4", "1.2.1"), 0);  // a part that is no number reads as 0
    EXPECT_LT(compareVersions("1.99999999999999999999", "1.100000000000000000000"), 0);
    EXPECT_TRUE(isVersionText("1"));
    EXPECT_TRUE(isVersionText("10.20.30.40"));
    EXPECT_FALSE(isVersionText(""));
    EXPECT_FALSE(isVersionText("1.2.3.4.5"));
    EXPECT_FALSE(isVersionText(".1"));
    EXPECT_FALSE(isVersionText("1.2-beta"));
    EXPECT_FALSE(isVersionText(QByteArray(33, '1')));
}

// The real main window: its start-up check and Help > Update.
class WindowVersionCheck : public VersionCheck {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(folders.addModel("MK310"));
        tavinP::writeSetting("model", "MK310");
        VersionCheck::SetUp();
    }

    // The published version that is newer than this build's by its last part.
    static QString newerVersion() {
        QStringList parts = tavinP::getFileVersion().split('.');
        parts.last() = QString::number(parts.last().toInt() + 10);
        return parts.join('.');
    }

    // Waits until every check has reported and gone. A check ends by itself within its own
    // time-out, so the bound only tells a check that never ends.
    static bool checksEnded() {
        return QTest::qWaitFor([] { return checkVersion::running() == 0; },
                               checkVersion::kTimeoutMs + 5000);
    }

    // Builds the window, lets its start-up check end and returns what it showed.
    Observed start(bool yes) {
        Observer observer(yes);
        window = std::make_unique<tavinP>();
        EXPECT_FALSE(window->startEnded());
        EXPECT_TRUE(checksEnded()) << "the start-up check never ended";
        return observer.seen;
    }

    Observed update(bool yes) {
        Observer observer(yes);
        window->ui.actionUpdate->trigger();
        EXPECT_TRUE(checksEnded()) << "the check of Update never ended";
        return observer.seen;
    }

    AppFolders folders;
    std::unique_ptr<tavinP> window;
};

TEST_F(WindowVersionCheck, ANewerVersionIsOfferedAtStartUpAndByUpdate) {
    ASSERT_FALSE(tavinP::getFileVersion().isEmpty());
    service.answer(200, newerVersion().toLatin1());
    const Observed atStart = start(true);
    ASSERT_EQ(service.requestLines.size(), 1);
    EXPECT_EQ(service.requestLines[0], "GET /checkVudodadVersion?type=Window HTTP/1.1");
    EXPECT_EQ(atStart.messages, QStringList{msg("CheckVersionMsgC").arg(newerVersion())});
    ASSERT_EQ(atStart.opened.size(), 1u);
    EXPECT_TRUE(atStart.opened[0].toString().endsWith("/Downloads?tavin_lang=de"));

    const Observed fromUpdate = update(false);
    EXPECT_EQ(fromUpdate.messages, QStringList{msg("CheckVersionMsgC").arg(newerVersion())});
    EXPECT_TRUE(fromUpdate.opened.empty());
}

TEST_F(WindowVersionCheck, StartUpIsSilentWhereUpdateReports) {
    service.answer(200, tavinP::getFileVersion().toLatin1());
    EXPECT_TRUE(start(true).messages.isEmpty());
    EXPECT_EQ(update(true).messages, QStringList{msg("CheckVersionMsgD")});

    service.answer(200, "No Result");
    EXPECT_EQ(update(true).messages, QStringList{msg("CheckVersionMsgB")});

    service.setMode(FakeService::Mode::Close);
    EXPECT_EQ(update(true).messages, QStringList{msg("CheckVersionMsgA")});
}

TEST_F(WindowVersionCheck, AClosedConnectionAtStartUpShowsNothing) {
    service.setMode(FakeService::Mode::Close);
    EXPECT_TRUE(start(true).messages.isEmpty());
    EXPECT_GE(service.requestLines.size(), 1);
}

}  // namespace
