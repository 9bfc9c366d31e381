// The printer peers' configuration in the settings store: defaults, stored values, values of
// the wrong form, and what a query object takes from it.

#include "printers/printer_peer_config.h"

#include <gtest/gtest.h>

#include "base/daily_log.h"
#include "printers/printer_query.h"
#include "tests/common/test_support.h"
#include "tests/printers/fake_snmp_agent.h"
#include "tests/printers/printer_test_support.h"
#include "widgets/settings_store.h"

namespace {

// The four settings read by loadPrinterPeerConfig; each test removes them before and after it
// runs.
const QString kCommunityKey = QStringLiteral("printerPeers/snmpCommunity");
const QString kArcKey = QStringLiteral("printerPeers/enterpriseArc");
const QString kUsb1Key = QStringLiteral("printerPeers/usbHardwareId1");
const QString kUsb2Key = QStringLiteral("printerPeers/usbHardwareId2");

class PrinterPeerSettings : public ::testing::Test {
protected:
    // Removing the keys makes every test start with nothing stored. TearDown repeats this so no
    // value reaches a later suite.
    void SetUp() override {
        for (const QString& key : {kCommunityKey, kArcKey, kUsb1Key, kUsb2Key}) {
            settings::remove(key);
        }
    }
    void TearDown() override { SetUp(); }
};

// With nothing stored, the community is "public", the arc is empty, and there are two empty USB
// fragments.
TEST_F(PrinterPeerSettings, NothingStoredGivesPublicAndEmptyArcAndFragments) {
    loadPrinterPeerConfig();
    const PrinterPeerConfig config = printerPeerConfig();
    EXPECT_EQ(config.community, QStringLiteral("public"));
    EXPECT_EQ(config.enterpriseArc, QString());
    EXPECT_EQ(config.usbHardwareIds, (QStringList{QString(), QString()}));
}

TEST_F(PrinterPeerSettings, StoredValuesAreTaken) {
    settings::write(kCommunityKey, printertest::kWrongCommunity);
    // 4294967295 is the largest unsigned 32-bit value and is accepted; 4294967296, one more, is
    // among the rejected cases below.
    settings::write(kArcKey, QStringLiteral("1.3.6.1.4.1.4294967295"));
    settings::write(kUsb1Key, QStringLiteral("vid_0a1b&pid_2c3d"));
    settings::write(kUsb2Key, QStringLiteral("vid_ffff&pid_0000"));
    loadPrinterPeerConfig();
    const PrinterPeerConfig config = printerPeerConfig();
    EXPECT_EQ(config.community, printertest::kWrongCommunity);
    EXPECT_EQ(config.enterpriseArc, QStringLiteral("1.3.6.1.4.1.4294967295"));
    EXPECT_EQ(config.usbHardwareIds, (QStringList{QStringLiteral("vid_0a1b&pid_2c3d"),
                                                  QStringLiteral("vid_ffff&pid_0000")}));
}

// As the cases show, an arc is taken only as 1.3.6.1.4.1 followed by one number within 32 bits. A
// USB id is taken only as lower-case vid_...&pid_..., in that order and with nothing appended.
TEST_F(PrinterPeerSettings, ValuesOfTheWrongFormAreDroppedWithALogLine) {
    struct Case {
        QString key;
        QString value;
    };
    const Case cases[] = {
        {kArcKey, QStringLiteral("1.3.6.1.4.1")},
        {kArcKey, QStringLiteral("1.3.6.1.4.1.")},
        {kArcKey, QStringLiteral("1.3.6.1.4.1.12.3")},
        {kArcKey, QStringLiteral("1.3.6.1.2.1.5")},
        {kArcKey, QStringLiteral("1.3.6.1.4.1.4294967296")},
        {kArcKey, QStringLiteral("1.3.6.1.4.1.x")},
        {kUsb1Key, QStringLiteral("VID_0A1B&PID_2C3D")},
        {kUsb1Key, QStringLiteral("vid_0a1b")},
        {kUsb2Key, QStringLiteral("vid_0a1b&pid_2c3d&mi_00")},
        {kUsb2Key, QStringLiteral("pid_2c3d&vid_0a1b")},
    };
    for (const Case& c : cases) {
        // SetUp is called by hand so the previous case's value is gone before the next one is
        // written.
        SetUp();
        settings::write(c.key, c.value);
        loadPrinterPeerConfig();
        const PrinterPeerConfig config = printerPeerConfig();
        // Both the arc and the USB ids are checked in every case, so a bad value leaves the whole
        // configuration at its defaults.
        EXPECT_EQ(config.enterpriseArc, QString()) << c.value.toStdString();
        EXPECT_EQ(config.usbHardwareIds, (QStringList{QString(), QString()}))
            << c.value.toStdString();
        // Each dropped value leaves a line "Setting <key> ignored" in the daily log.
        const QByteArray log = testsupport::readAll(logFilePath(false));
        EXPECT_TRUE(log.contains(("Setting " + c.key + " ignored").toUtf8())) << log.constData();
    }
}

TEST_F(PrinterPeerSettings, QueryTakesTheCommunityAndArcAtItsCreation) {
    fakesnmp::Agent agent;
    QString error;
    ASSERT_TRUE(agent.start(&error)) << error.toStdString();
    // The fake agent answers any request with the integer 4096, echoing the request's community,
    // id and OID.
    agent.setHandler([](const fakesnmp::Request& request) {
        return QVector<fakesnmp::Datagram>{
            {fakesnmp::From::Agent,
             fakesnmp::response(request.community, request.requestId, request.oid,
                                fakesnmp::kInteger, fakesnmp::integerContent(4096))}};
    });

    printertest::configurePeers(printertest::kFakeCommunity, QStringLiteral("1.3.6.1.4.1.4242"));
    PrinterQuery query;
    query.setAgentPort(agent.port());
    query.setTimeout(5000);
    // A later change of the settings does not reach a query that already exists.
    printertest::configurePeers(printertest::kWrongCommunity, QString());
    EXPECT_EQ(query.getFreeMemory(QStringLiteral("127.0.0.1")), 4096);

    const QVector<fakesnmp::Request> requests = agent.requests();
    ASSERT_EQ(requests.size(), 1);
    // The request carries the community configured before construction, and the OID is the arc
    // plus .1.1.7.0, the object getFreeMemory asks.
    EXPECT_EQ(requests[0].community, printertest::kFakeCommunity.toUtf8());
    EXPECT_EQ(requests[0].oid, QStringLiteral("1.3.6.1.4.1.4242.1.1.7.0"));
}

}  // namespace
