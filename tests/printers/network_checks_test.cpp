// The job-port reachability test against loopback listeners, and the local address picked from
// interface lists the test gives (the computer's own interfaces are never read).

#include "printers/network_checks.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include "tests/printers/printer_test_support.h"

namespace {

TEST(PrinterReachability, TrueForAListeningPortWithNothingSent) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    EXPECT_TRUE(isPrinterReachable(QStringLiteral("127.0.0.1"), 2000, server.serverPort()));

    // The connection reached the listener, sent nothing and was closed again.
    ASSERT_TRUE(server.hasPendingConnections() || server.waitForNewConnection(2000));
    QTcpSocket* peer = server.nextPendingConnection();
    ASSERT_NE(peer, nullptr);
    if (peer->state() == QAbstractSocket::ConnectedState) {
        QSignalSpy closed(peer, &QTcpSocket::disconnected);
        EXPECT_TRUE(closed.wait(2000));
    }
    EXPECT_EQ(peer->readAll(), QByteArray());
}

TEST(PrinterReachability, IPv6LoopbackListener) {
    QTcpServer server;
    if (!server.listen(QHostAddress(QHostAddress::LocalHostIPv6), 0)) {
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    EXPECT_TRUE(isPrinterReachable(QStringLiteral("::1"), 2000, server.serverPort()));
}

TEST(PrinterReachability, FalseForAClosedPort) {
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress(QHostAddress::LocalHost), 0));
        closedPort = probe.serverPort();
    }
    EXPECT_FALSE(isPrinterReachable(QStringLiteral("127.0.0.1"), 2000, closedPort));
}

TEST(PrinterReachability, FalseWithoutLookupForAnAddressThatIsNotALiteral) {
    // "localhost" names the listener's own address: a lookup would connect.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    for (const QString& address :
         {QStringLiteral("localhost"), QString(), QStringLiteral("printer.invalid"),
          QStringLiteral("127.0.0.1:9100")}) {
        EXPECT_FALSE(isPrinterReachable(address, 1000, server.serverPort()))
            << address.toStdString();
    }
    EXPECT_FALSE(server.hasPendingConnections());
}

QNetworkAddressEntry entry(const QString& ip, const QString& broadcast = QString()) {
    QNetworkAddressEntry made;
    made.setIp(QHostAddress(ip));
    if (!broadcast.isEmpty()) made.setBroadcast(QHostAddress(broadcast));
    return made;
}

class LocalAddress : public ::testing::Test {
protected:
    void TearDown() override { printertest::guardInterfaces(); }
};

TEST_F(LocalAddress, LastInterfaceWithABroadcastIPv4EntryWins) {
    struct Case {
        const char* name;
        InterfaceAddressList interfaces;
        QString expected;  // empty: not on a network
    };
    const Case cases[] = {
        {"no interfaces", {}, QString()},
        {"loopback only, which has no broadcast address", {{entry("127.0.0.1")}}, QString()},
        {"first such entry of an interface",
         {{entry("127.0.0.1")},
          {entry("fe80::1"), entry("192.0.2.10", "192.0.2.255"),
           entry("192.0.2.11", "192.0.2.255")}},
         QStringLiteral("192.0.2.10")},
        {"last interface wins",
         {{entry("192.0.2.10", "192.0.2.255")},
          {entry("198.51.100.7", "198.51.100.255")},
          {entry("203.0.113.5")}},
         QStringLiteral("198.51.100.7")},
        {"IPv6 entries do not count", {{entry("2001:db8::5", "2001:db8::ff")}}, QString()},
        {"interface without entries",
         {{entry("192.0.2.10", "192.0.2.255")}, {}},
         QStringLiteral("192.0.2.10")},
    };
    for (const Case& c : cases) {
        const InterfaceAddressList interfaces = c.interfaces;
        setInterfaceAddressSource([interfaces] { return interfaces; });
        EXPECT_EQ(getLocalIPv4Address().toString(), c.expected) << c.name;
        EXPECT_EQ(isOnNetwork(), !c.expected.isEmpty()) << c.name;
    }
}

}  // namespace
