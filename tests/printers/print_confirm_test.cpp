// The print confirmation: Yes without and with the security-print password (the salted digest,
// the refusals, the field's limit and Enter), the size with and without the printer's page, the
// page asked from a loopback HTTP stub and nothing asked of any other origin, the notes, and no
// secret in the daily log.

#include "printers/print_confirm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>
#include <memory>

#include "base/daily_log.h"
#include "tests/common/test_support.h"
#include "widgets/common_dialog.h"
#include "widgets/settings_store.h"

namespace {

// The salt the fixture stores before each test; WithoutAValidSaltNoPasswordIsAccepted swaps it for
// a lower-case copy, a copy one character short and one with a trailing newline, and the dialog
// refuses every password with each of them.
const QString kSalt = QStringLiteral("TESTSALT0123456");
// MD5 of kSalt + "1234" and of kSalt alone, worked out outside this program.
const QString kDigest1234 = QStringLiteral("32fd8023f5152687337d532d63cf6861");
// As the printer digest of the empty-password case, it makes that refusal come from the empty
// field and not from a mismatch; the log test uses it so that both typed passwords are wrong.
const QString kDigestEmpty = QStringLiteral("9ec08e1346032b44def18bb5d92a2010");
// The settings key the tests write the salt under; TearDown writes an empty string there so that
// no salt is left for the next test.
const QString kSaltKey = QStringLiteral("deployment/securityPrintSalt");
// How long a request or page the view must not make would take to show on loopback on a busy
// machine: the bound of the waits for what must not come.
constexpr int kMustNotComeBoundMs = 2000;

// A loopback HTTP server that records the request line of every connection and answers each
// with the page it was given.
class HttpStub : public QObject {
public:
    // The page defaults to an empty body, which still gets a well-formed reply with Content-Length
    // 0.
    explicit HttpStub(QByteArray page = QByteArray()) : page_(std::move(page)) {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several queued connections, so the loop takes
            // every pending one.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // Data may come in pieces, so each socket's bytes are gathered in buffer_
                    // until the blank line that ends the headers has arrived.
                    buffer_[socket] += socket->readAll();
                    const QByteArray& request = buffer_[socket];
                    if (!request.contains("\r\n\r\n")) return;
                    // Only the text before the first CRLF is kept, e.g. "GET /index_slicer.html
                    // HTTP/1.1".
                    requests << QString::fromLatin1(request.left(request.indexOf("\r\n")));
                    // HTTP/1.0 with a close after the reply allows one request per connection, so
                    // each navigation the view makes shows up as a new entry in requests.
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                  QByteArray::number(page_.size()) + "\r\n\r\n" + page_);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    // Port 0 lets the system pick a free port; port() is meaningful only after listen() succeeded.
    bool listen() { return server.listen(QHostAddress(QHostAddress::LocalHost), 0); }
    quint16 port() const { return server.serverPort(); }

    QTcpServer server;
    // The request lines in the order they came, read by the tests from the test thread's event
    // loop.
    QStringList requests;

private:
    QByteArray page_;
    QMap<QTcpSocket*, QByteArray> buffer_;
};

class PrintConfirmTest : public ::testing::Test {
protected:
    // Each test starts with the valid salt; tests that need another salt overwrite it and TearDown
    // clears it.
    void SetUp() override { settings::write(kSaltKey, kSalt); }
    void TearDown() override { settings::write(kSaltKey, QString()); }

    // Looks a widget up by its object name; findChild returns nullptr when no child has that name.
    template <typename T>
    static T* child(printConfirm& dialog, const char* name) {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }
    // Clearing first makes a retry replace the earlier text instead of appending to it; keyClicks
    // sends real key events, so the field's length limit applies.
    static void typePassword(printConfirm& dialog, const QString& text) {
        QLineEdit* field = child<QLineEdit>(dialog, "pw");
        field->clear();
        QTest::keyClicks(field, text);
    }
    static void clickYes(printConfirm& dialog) {
        // A real mouse click goes through the button's clicked signal, as the user's would.
        QTest::mouseClick(child<QPushButton>(dialog, "buttonYes"), Qt::LeftButton);
    }
};

TEST_F(PrintConfirmTest, WithoutSecurityPrintYesAcceptsAtOnce) {
    QWidget parent;
    printConfirm dialog(&parent);
    // Before setInformation the dialog has its wide size; showing it without the camera page
    // narrows it to 450.
    EXPECT_EQ(dialog.size(), QSize(545, 310));
    // The arguments are the notes, the connection type, the security-print switch, the printer's
    // digest and the camera switch, as the other tests show by varying them.
    dialog.setInformation({"Check the plate."}, "USB", false, QString(), true);
    dialog.show();
    EXPECT_FALSE(child<QFrame>(dialog, "frame_securityPrint")->isVisible());
    EXPECT_FALSE(child<QWebView>(dialog, "webView")->isVisible());
    EXPECT_EQ(dialog.width(), 450);
    EXPECT_EQ(dialog.height(), 310);
    // Each note becomes a line that starts with the character U+221A and a space, framed by line
    // breaks.
    EXPECT_EQ(child<QLabel>(dialog, "Message")->text(),
              QString::fromUtf8("\n\u221A Check the plate.\n"));
    EXPECT_EQ(child<QLabel>(dialog, "msgHeader")->text(), "PrintConfirmMsgA");
    EXPECT_EQ(child<QLabel>(dialog, "label")->text(), "VELTA Vudodad");
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);

    // With security print off, Yes needs no password and leaves the hash empty.
    clickYes(dialog);
    EXPECT_TRUE(dialog.accepted());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.getPasswordHash().isEmpty());
}

TEST_F(PrintConfirmTest, NoAndAnEmptyNoteList) {
    printConfirm dialog(nullptr);
    dialog.setInformation({}, "Network", false, QString(), false);
    dialog.show();
    // No notes give an empty label, not a lone pair of line breaks.
    EXPECT_TRUE(child<QLabel>(dialog, "Message")->text().isEmpty());
    EXPECT_EQ(child<QLabel>(dialog, "msgHeader")->text(), "PrintConfirmMsgA");
    QTest::mouseClick(child<QPushButton>(dialog, "buttonNo"), Qt::LeftButton);
    EXPECT_TRUE(dialog.declined());
    EXPECT_FALSE(dialog.accepted());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PrintConfirmTest, ThePasswordIsCheckedAgainstTheSaltedDigest) {
    QStringList boxes;
    // Every message box the dialog opens is recorded by its text and closed with OK, so a refusal
    // never blocks the test in a modal loop.
    commonDialog::ScopedModalHook hook([&](commonDialog& box) {
        boxes << box.messageText();
        box.clickOk();
    });
    struct Case {
        const char* name;
        QString printerDigest;
        QString typed;
        bool accepted;
        QString message;
    };
    // The upper-case digest and the 31-character digest are refused, so the printer's digest must
    // match the lower-case hex of the salted digest exactly; the empty password gets its own
    // message before any digest is compared.
    const Case cases[] = {
        {"right password", kDigest1234, "1234", true, QString()},
        {"wrong password", kDigest1234, "1235", false, "PrintConfirmMsg_checkAgain"},
        {"upper-case printer digest", kDigest1234.toUpper(), "1234", false,
         "PrintConfirmMsg_checkAgain"},
        {"empty password", kDigestEmpty, "", false, "PrintConfirmMsg_enterPassword"},
        {"digest of another length", kDigest1234.left(31), "1234", false,
         "PrintConfirmMsg_checkAgain"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        printConfirm dialog(nullptr);
        dialog.setInformation({"note"}, "Network", true, c.printerDigest, false);
        dialog.show();
        EXPECT_TRUE(child<QFrame>(dialog, "frame_securityPrint")->isVisible()) << c.name;
        typePassword(dialog, c.typed);
        clickYes(dialog);
        EXPECT_EQ(dialog.accepted(), c.accepted) << c.name;
        // A refused password leaves the dialog shown for another try.
        EXPECT_EQ(dialog.isVisible(), !c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_EQ(dialog.getPasswordHash(), kDigest1234) << c.name;
            EXPECT_TRUE(boxes.isEmpty()) << c.name;
        } else {
            // Exactly one box per refusal, carrying the message key.
            EXPECT_EQ(boxes, QStringList{c.message}) << c.name;
            // After a refusal the field is emptied and no hash is handed out.
            EXPECT_TRUE(child<QLineEdit>(dialog, "pw")->text().isEmpty()) << c.name;
            EXPECT_TRUE(dialog.getPasswordHash().isEmpty()) << c.name;
        }
    }
    // A wrong try leaves the dialog open for the next one.
    printConfirm dialog(nullptr);
    dialog.setInformation({}, "USB", true, kDigest1234, false);
    dialog.show();
    typePassword(dialog, "0000");
    clickYes(dialog);
    typePassword(dialog, "1234");
    clickYes(dialog);
    EXPECT_TRUE(dialog.accepted());
    EXPECT_EQ(dialog.getPasswordHash(), kDigest1234);
}

TEST_F(PrintConfirmTest, WithoutAValidSaltNoPasswordIsAccepted) {
    commonDialog::ScopedModalHook hook([](commonDialog& box) { box.clickOk(); });
    // An empty salt, the salt in lower case, the salt one character short and the salt with a
    // trailing newline all count as not valid.
    for (const QString& salt :
         {QString(), QStringLiteral("testsalt0123456"), QStringLiteral("TESTSALT012345"),
          QStringLiteral("TESTSALT0123456\n")}) {
        // This overrides the salt SetUp wrote; TearDown clears it after the test.
        settings::write(kSaltKey, salt);
        printConfirm dialog(nullptr);
        // The digest of the password alone, as a printer without salt would hold it.
        dialog.setInformation({}, "USB", true, QStringLiteral("81dc9bdb52d04dc20036dbd8313ed055"),
                              false);
        dialog.show();
        typePassword(dialog, "1234");
        clickYes(dialog);
        EXPECT_FALSE(dialog.accepted()) << salt.toStdString();
    }
}

TEST_F(PrintConfirmTest, TheFieldTakesTwentyCharactersAndEnterPressesYes) {
    printConfirm dialog(nullptr);
    dialog.setInformation({}, "USB", true, kDigest1234, false);
    dialog.show();
    // Key events reach the field only when the dialog is the active window, so the test waits for
    // that.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* field = child<QLineEdit>(dialog, "pw");
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    // Of the 25 characters typed, only the first 20 are kept.
    QTest::keyClicks(field, "1234567890123456789012345");
    EXPECT_EQ(field->text(), "12345678901234567890");
    typePassword(dialog, "1234");
    field->setFocus();
    // Return in the field accepts the dialog the same way a click on Yes does.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(dialog.accepted());
    EXPECT_EQ(dialog.getPasswordHash(), kDigest1234);
}

TEST_F(PrintConfirmTest, OnlyAnIPv4AddressBecomesThePage) {
    const struct {
        const char* address;
        const char* page;
    } cases[] = {
        {"127.0.0.1", "http://127.0.0.1:8080/index_slicer.html"},
        {"192.168.1.20", "http://192.168.1.20:8080/index_slicer.html"},
        {"127.1", ""},
        {"1.2.3.256", ""},
        {"01.2.3.4", ""},
        {"printer.local", ""},
        {"SN-42", ""},
        {"127.0.0.1/evil", ""},
        {"127.0.0.1:81", ""},
        {"::1", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        printConfirm dialog(nullptr);
        dialog.loadPrinterPage(QString::fromLatin1(c.address), 8080);
        EXPECT_EQ(dialog.printerPage().toString(), QString::fromLatin1(c.page)) << c.address;
    }
    printConfirm dialog(nullptr);
    // Called without a port, the page URL carries none.
    dialog.loadPrinterPage("10.0.0.7");
    EXPECT_EQ(dialog.printerPage().toString(), "http://10.0.0.7/index_slicer.html");
}

TEST_F(PrintConfirmTest, ANetworkPrinterWithACameraShowsItsPageAndNothingElse) {
    HttpStub other;
    ASSERT_TRUE(other.listen());
    // A second loopback server on another port is another origin for the web view.
    const QByteArray elsewhere = "http://127.0.0.1:" + QByteArray::number(other.port());
    // The printer's page tries to reach another origin in every way a page can.
    HttpStub printer("<html><body><p>camera</p><img src=\"" + elsewhere +
                     "/a.png\"><iframe src=\"" + elsewhere +
                     "/frame\"></iframe>"
                     "<embed type=\"application/x-shockwave-flash\" src=\"" +
                     elsewhere +
                     "/p.swf\"><script>setTimeout(function(){document.title='moving';"
                     "window.location='" +
                     elsewhere + "/next';}, 10);</script></body></html>");
    ASSERT_TRUE(printer.listen());

    printConfirm dialog(nullptr);
    auto* view = child<QWebView>(dialog, "webView");
    // Nothing is loaded at construction; the view starts on about:blank.
    EXPECT_EQ(view->url().toString(), "about:blank");
    EXPECT_FALSE(view->settings()->testAttribute(QWebSettings::PluginsEnabled));
    EXPECT_FALSE(view->settings()->testAttribute(QWebSettings::JavaEnabled));
    QSignalSpy loaded(view, &QWebView::loadFinished);
    // The request itself comes only with a network connection and the camera switch on, as
    // WithoutACameraOrForUsbThePageIsNeitherShownNorAsked shows for the other two combinations.
    dialog.loadPrinterPage("127.0.0.1", printer.port());
    dialog.setInformation({"note"}, "Network", false, QString(), true);
    dialog.show();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->size(), QSize(200, 260));
    // With the page, the dialog widens from 450 to 528 to make room for the 200 by 260 view.
    EXPECT_EQ(dialog.width(), 528);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !printer.requests.isEmpty(); }, 10000));
    // The first and only request the printer stub may get is the page itself.
    EXPECT_EQ(printer.requests.first(), "GET /index_slicer.html HTTP/1.1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, 10000));
    EXPECT_TRUE(view->page()->mainFrame()->toPlainText().contains("camera"));
    // The script's navigation is asked for right after the title it sets; then a direct one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->title() == "moving"; }, 10000));
    view->load(QUrl(QString::fromLatin1(elsewhere + "/direct")));
    // qWaitFor returning false means that within the bound no request reached the other server and
    // the printer got no second one.
    EXPECT_FALSE(
        QTest::qWaitFor([&] { return !other.requests.isEmpty() || printer.requests.size() > 1; },
                        kMustNotComeBoundMs));
    EXPECT_TRUE(other.requests.isEmpty()) << other.requests.join('\n').toStdString();
    EXPECT_EQ(printer.requests.size(), 1) << printer.requests.join('\n').toStdString();
}

TEST_F(PrintConfirmTest, APageThatCannotBeLoadedLeavesTheViewEmpty) {
    QTcpServer closed;
    // Listening and then closing gives a loopback port on which nothing answers.
    ASSERT_TRUE(closed.listen(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 port = closed.serverPort();
    closed.close();
    printConfirm dialog(nullptr);
    auto* view = child<QWebView>(dialog, "webView");
    QSignalSpy loaded(view, &QWebView::loadFinished);
    dialog.loadPrinterPage("127.0.0.1", port);
    dialog.setInformation({}, "Network", false, QString(), true);
    dialog.show();
    // True once any loadFinished carried false, i.e. the load failed.
    const auto failed = [&] {
        for (const QList<QVariant>& load : loaded) {
            if (!load.first().toBool()) return true;
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(failed, 10000));
    // After the failure no error page or other text shows up in the view within the bound.
    EXPECT_FALSE(QTest::qWaitFor(
        [&] { return !view->page()->mainFrame()->toPlainText().trimmed().isEmpty(); },
        kMustNotComeBoundMs));
    EXPECT_TRUE(view->page()->mainFrame()->toPlainText().trimmed().isEmpty())
        << view->page()->mainFrame()->toPlainText().toStdString();
}

TEST_F(PrintConfirmTest, WithoutACameraOrForUsbThePageIsNeitherShownNorAsked) {
    HttpStub printer("<html></html>");
    ASSERT_TRUE(printer.listen());
    const struct {
        const char* type;
        bool camera;
    } cases[] = {{"Network", false}, {"USB", true}};
    for (const auto& c : cases) {
        printConfirm dialog(nullptr);
        dialog.loadPrinterPage("127.0.0.1", printer.port());
        dialog.setInformation({}, QString::fromLatin1(c.type), false, QString(), c.camera);
        dialog.show();
        EXPECT_FALSE(child<QWebView>(dialog, "webView")->isVisible()) << c.type;
        // Without the page the dialog keeps its narrow width of 450.
        EXPECT_EQ(dialog.width(), 450) << c.type;
        EXPECT_FALSE(
            QTest::qWaitFor([&] { return !printer.requests.isEmpty(); }, kMustNotComeBoundMs))
            << c.type;
    }
    EXPECT_TRUE(printer.requests.isEmpty());
}

TEST_F(PrintConfirmTest, NoSecretReachesTheDailyLog) {
    commonDialog::ScopedModalHook hook([](commonDialog& box) { box.clickOk(); });
    // Only the bytes after this offset belong to this test, since the daily log is shared by all
    // tests of the day.
    const qint64 start = testsupport::readAll(logFilePath(false)).size();
    printConfirm dialog(nullptr);
    // Both passwords typed are wrong against this digest, so each try logs a refusal.
    dialog.setInformation({}, "USB", true, kDigestEmpty, false);
    dialog.show();
    typePassword(dialog, "Xq9-secret");
    clickYes(dialog);
    typePassword(dialog, "1234");
    clickYes(dialog);
    const QByteArray log = testsupport::readAll(logFilePath(false)).mid(start);
    EXPECT_TRUE(log.contains("PrintConfirmMsg_checkAgain"));
    // Neither the salt, the two digests nor the typed text may appear in the log.
    for (const QString& secret : {kSalt, kDigest1234, kDigestEmpty, QStringLiteral("Xq9-secret")}) {
        EXPECT_FALSE(log.contains(secret.toLatin1())) << secret.toStdString();
    }
}

}  // namespace
