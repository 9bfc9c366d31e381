// The printer queries against a real snmpd playing the printer: the values, OID order,
// fall-backs and defaults of every query, the community, and eight query threads at once.

#include "printers/printer_query.h"

#include <gtest/gtest.h>

#include <QDir>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "base/daily_log.h"
#include "profiles/cartridge_status.h"
#include "tests/common/test_support.h"
#include "tests/printers/printer_test_support.h"
#include "tests/printers/snmpd_agent.h"

namespace {

using printertest::kCommunity;
using printertest::kEnterpriseArc;

const QString kLoopback = QStringLiteral("127.0.0.1");
// Standard MIB objects: sysDescr, sysName, hrDeviceDescr, hrPrinterStatus and
// prtGeneralPrinterName, all on the first instance.
const QString kSysDescr = QStringLiteral("1.3.6.1.2.1.1.1.0");
const QString kSysName = QStringLiteral("1.3.6.1.2.1.1.5.0");
const QString kHrDeviceDescr = QStringLiteral("1.3.6.1.2.1.25.3.2.1.3.1");
const QString kHrPrinterStatus = QStringLiteral("1.3.6.1.2.1.25.3.5.1.1.1");
const QString kPrinterName = QStringLiteral("1.3.6.1.2.1.43.5.1.1.16.1");

// maker(".3.1.0") appends the suffix to the enterprise arc, the same form the queries ask under.
QString maker(const char* suffix) { return kEnterpriseArc + QLatin1String(suffix); }

// The agent answers at once; the time-out only bounds a broken run.
constexpr int kAnswerTimeout = 10000;

// One snmpd per test suite, started before its first test.
class AgentSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        agent = new SnmpdAgent;
        startError.clear();
        if (!agent->start(kCommunity, kEnterpriseArc, &startError)) {
            delete agent;
            agent = nullptr;
        }
    }

    static void TearDownTestSuite() {
        delete agent;
        agent = nullptr;
    }

    // Values and the asked-OID record are cleared so each test sees only its own. The peers are
    // reconfigured because some tests change the community or the arc.
    void SetUp() override {
        ASSERT_NE(agent, nullptr) << startError.toStdString();
        agent->clearValues();
        agent->takeAskedOids();
        printertest::configurePeers(kCommunity, kEnterpriseArc);
    }

    // A fresh query per call picks up the current peer settings, since a query takes them only at
    // its creation.
    std::unique_ptr<PrinterQuery> makeQuery(int timeout = kAnswerTimeout) const {
        auto query = std::make_unique<PrinterQuery>();
        query->setTimeout(timeout);
        query->setAgentPort(agent->port());
        return query;
    }

    static SnmpdAgent* agent;
    static QString startError;
};

SnmpdAgent* AgentSuite::agent = nullptr;
QString AgentSuite::startError;

class PrinterQueryAgent : public AgentSuite {};

// A value the agent holds, or none: null text stands for "no such object".
struct Held {
    QString oid;
    QString text;  // set as a string
};

// A null text leaves the OID unanswered, while an empty but non-null text is held as an empty
// string, so cases can tell "absent" from "empty".
void hold(SnmpdAgent& agent, const QVector<Held>& values) {
    for (const Held& value : values) {
        if (!value.text.isNull()) agent.setString(value.oid, value.text);
    }
}

// The device description is asked only after sysDescr equals "TALMER" exactly, case included. The
// maker's description at .1.1.8.0 is asked only when the standard one is empty or absent, and
// either one must read "3D Machine".
TEST_F(PrinterQueryAgent, SupportedPrinterAsksTheDeviceOnlyAfterTalmer) {
    struct Case {
        const char* name;
        QVector<Held> values;
        bool supported;
        QStringList asked;
    };
    const QString none;
    const QString empty = QStringLiteral("");
    const QString talmer = QStringLiteral("TALMER");
    const QString machine = QStringLiteral("3D Machine");
    const Case cases[] = {
        {"standard device description",
         {{kSysDescr, talmer}, {kHrDeviceDescr, machine}},
         true,
         {kSysDescr, kHrDeviceDescr}},
        {"lower-case system description",
         {{kSysDescr, QStringLiteral("talmer")}, {kHrDeviceDescr, machine}},
         false,
         {kSysDescr}},
        {"no system description", {{kHrDeviceDescr, machine}}, false, {kSysDescr}},
        {"empty device description, maker's one counts",
         {{kSysDescr, talmer}, {kHrDeviceDescr, empty}, {maker(".1.1.8.0"), machine}},
         true,
         {kSysDescr, kHrDeviceDescr, maker(".1.1.8.0")}},
        {"no device description, maker's one counts",
         {{kSysDescr, talmer}, {maker(".1.1.8.0"), machine}},
         true,
         {kSysDescr, kHrDeviceDescr, maker(".1.1.8.0")}},
        {"other device description, maker's one not asked",
         {{kSysDescr, talmer},
          {kHrDeviceDescr, QStringLiteral("2D Machine")},
          {maker(".1.1.8.0"), machine}},
         false,
         {kSysDescr, kHrDeviceDescr}},
        {"maker's device description differs",
         {{kSysDescr, talmer}, {kHrDeviceDescr, empty}, {maker(".1.1.8.0"), QStringLiteral("3D")}},
         false,
         {kSysDescr, kHrDeviceDescr, maker(".1.1.8.0")}},
    };
    // Each case checks both the answer and the exact order of OIDs asked, so an extra or early
    // request fails.
    for (const Case& c : cases) {
        agent->clearValues();
        hold(*agent, c.values);
        EXPECT_EQ(makeQuery()->isSupportedPrinter(kLoopback), c.supported) << c.name;
        EXPECT_EQ(agent->takeAskedOids(), c.asked) << c.name;
    }
}

// sysName is used unless it is empty, absent or "DEFAULT_PRODUCT_STRING"; then the general printer
// name is asked. When both are missing, a null string results.
TEST_F(PrinterQueryAgent, PrinterNameFallsBackToTheGeneralPrinterName) {
    struct Case {
        QString sysName;
        QString printerName;
        QString expected;
        QStringList asked;
    };
    const QString none;
    const QString office = QStringLiteral("Office printer");
    const Case cases[] = {
        {QStringLiteral("Lab 3"), office, QStringLiteral("Lab 3"), {kSysName}},
        {QStringLiteral("DEFAULT_PRODUCT_STRING"), office, office, {kSysName, kPrinterName}},
        {QStringLiteral(""), office, office, {kSysName, kPrinterName}},
        {none, office, office, {kSysName, kPrinterName}},
        {QStringLiteral("DEFAULT_PRODUCT_STRING"), none, QString(), {kSysName, kPrinterName}},
    };
    for (const Case& c : cases) {
        agent->clearValues();
        hold(*agent, {{kSysName, c.sysName}, {kPrinterName, c.printerName}});
        EXPECT_EQ(makeQuery()->getPrinterName(kLoopback), c.expected) << c.sysName.toStdString();
        EXPECT_EQ(agent->takeAskedOids(), c.asked) << c.sysName.toStdString();
    }
}

// The product name is matched case-sensitively, and the first matching pair wins. No match, or no
// name, gives "No Model".
TEST_F(PrinterQueryAgent, PrinterModelIsTheFolderOfTheFirstPairWithTheProductName) {
    const PrinterModelMap pairs = {{QStringLiteral("VELTA 310"), QStringLiteral("A310")},
                                   {QStringLiteral("VELTA 320"), QStringLiteral("First320")},
                                   {QStringLiteral("VELTA 320"), QStringLiteral("Second320")}};
    PrinterModelMap shipped;
    // The pairs shipped with the sources are read too, so the first and last shipped entries are
    // checked against a real list.
    readProfileListFiles(shipped, QStringLiteral(VELTA_SOURCE_DIR "/profile"));
    ASSERT_FALSE(shipped.isEmpty());

    struct Case {
        QString productName;
        const PrinterModelMap* models;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("VELTA 310"), &pairs, QStringLiteral("A310")},
        {QStringLiteral("VELTA 320"), &pairs, QStringLiteral("First320")},
        {QStringLiteral("VELTA 330"), &pairs, QStringLiteral("No Model")},
        {QStringLiteral("velta 310"), &pairs, QStringLiteral("No Model")},
        {QString(), &pairs, QStringLiteral("No Model")},
        {shipped.first().first, &shipped, shipped.first().second},
        {shipped.last().first, &shipped, shipped.last().second},
    };
    for (const Case& c : cases) {
        agent->clearValues();
        hold(*agent, {{kPrinterName, c.productName}});
        EXPECT_EQ(makeQuery()->getPrinterModel(kLoopback, *c.models), c.expected)
            << c.productName.toStdString();
        EXPECT_EQ(agent->takeAskedOids(), QStringList{kPrinterName});
    }
    EXPECT_EQ(findModelFolder(QStringLiteral("VELTA 320"), pairs), QStringLiteral("First320"));
    EXPECT_EQ(findModelFolder(QStringLiteral("VELTA 320"), PrinterModelMap()),
              QStringLiteral("No Model"));
}

// hrPrinterStatus wins when answered, and the maker's object is not asked. Without it, the maker's
// .1.1.9.0 value is used. Without both, "2" is returned after asking both.
TEST_F(PrinterQueryAgent, PrinterStatusFallsBackToTheMakersStatusThenUnknown) {
    agent->setInteger(kHrPrinterStatus, 3);
    agent->setInteger(maker(".1.1.9.0"), 4);
    EXPECT_EQ(makeQuery()->getPrinterStatus(kLoopback), QStringLiteral("3"));
    EXPECT_EQ(agent->takeAskedOids(), QStringList{kHrPrinterStatus});

    agent->removeValue(kHrPrinterStatus);
    EXPECT_EQ(makeQuery()->getPrinterStatus(kLoopback), QStringLiteral("4"));
    agent->setInteger(maker(".1.1.9.0"), 17);
    EXPECT_EQ(makeQuery()->getPrinterStatus(kLoopback), QStringLiteral("17"));
    agent->takeAskedOids();

    agent->removeValue(maker(".1.1.9.0"));
    EXPECT_EQ(makeQuery()->getPrinterStatus(kLoopback), QStringLiteral("2"));
    EXPECT_EQ(agent->takeAskedOids(), (QStringList{kHrPrinterStatus, maker(".1.1.9.0")}));
}

// Free memory comes from .1.1.7.0 and security print from .10.1.0. When unanswered, they give
// 99999999 and "0,0000".
TEST_F(PrinterQueryAgent, FreeMemoryAndSecurityPrintWithTheirDefaults) {
    agent->setInteger(maker(".1.1.7.0"), 123456);
    agent->setString(maker(".10.1.0"), printertest::kSecurityPrintAnswer);
    const auto query = makeQuery();
    EXPECT_EQ(query->getFreeMemory(kLoopback), 123456);
    EXPECT_EQ(query->getSecurityPrint(kLoopback), printertest::kSecurityPrintAnswer);
    EXPECT_EQ(agent->takeAskedOids(), (QStringList{maker(".1.1.7.0"), maker(".10.1.0")}));

    // An answer that is no count is no memory size: 0, and said to be unreadable.
    bool readable = true;
    // -5 gives 0 and readable false. A string "2048" counts as 2048. "lots", a 20-digit number,
    // "+5" and " 5" each give 0 and unreadable.
    agent->setInteger(maker(".1.1.7.0"), -5);
    EXPECT_EQ(query->getFreeMemory(kLoopback, &readable), 0);
    EXPECT_FALSE(readable);
    // readable is preset to the opposite of the expected outcome, so the check proves the call
    // wrote it.
    readable = false;
    agent->setString(maker(".1.1.7.0"), QStringLiteral("2048"));
    EXPECT_EQ(query->getFreeMemory(kLoopback, &readable), 2048);
    EXPECT_TRUE(readable);
    for (const char* answer : {"lots", "12345678901234567890", "+5", " 5"}) {
        readable = true;
        agent->setString(maker(".1.1.7.0"), QString::fromLatin1(answer));
        EXPECT_EQ(query->getFreeMemory(kLoopback, &readable), 0) << answer;
        EXPECT_FALSE(readable) << answer;
    }

    agent->clearValues();
    EXPECT_EQ(query->getFreeMemory(kLoopback), 99999999);
    EXPECT_EQ(query->getSecurityPrint(kLoopback), QStringLiteral("0,0000"));
}

// A placeholder (NA, empty or 999,999,999) becomes 230,240,50 in the first slot and 255,148,53 in
// later slots. 0,0,0 becomes 30,30,30.
TEST_F(PrinterQueryAgent, CartridgeColoursReplacePlaceholdersAndDecideTheOpenMaterialFlag) {
    const auto query = makeQuery();
    agent->setString(maker(".3.1.0"), QStringLiteral("NA:0,0,0:999,999,999:10,20,30"));
    EXPECT_EQ(query->getCartridgeColors(kLoopback),
              (QStringList{"230,240,50", "30,30,30", "255,148,53", "10,20,30"}));
    // The first and third reports set the open-material flag; the second and the unanswered one
    // clear it, so each reading rewrites the flag.
    EXPECT_TRUE(CartridgeStatus::isOpenMaterialDetected());
    EXPECT_EQ(agent->takeAskedOids(), QStringList{maker(".3.1.0")});

    // The next report without open material clears the flag.
    agent->setString(maker(".3.1.0"), QStringLiteral("10,20,30:0,0,0"));
    EXPECT_EQ(query->getCartridgeColors(kLoopback), (QStringList{"10,20,30", "30,30,30"}));
    EXPECT_FALSE(CartridgeStatus::isOpenMaterialDetected());

    agent->setString(maker(".3.1.0"), QStringLiteral("999,999,999::NA"));
    EXPECT_EQ(query->getCartridgeColors(kLoopback),
              (QStringList{"230,240,50", "255,148,53", "255,148,53"}));
    EXPECT_TRUE(CartridgeStatus::isOpenMaterialDetected());

    agent->clearValues();
    // An unanswered colour report still yields one slot, the first-slot placeholder colour.
    EXPECT_EQ(query->getCartridgeColors(kLoopback), QStringList{"230,240,50"});
    EXPECT_FALSE(CartridgeStatus::isOpenMaterialDetected());
}

// Lists are split on ':' and NA materials become empty strings. Remaining is length minus used per
// slot (100-30=70, 200-50=150), asking lengths and used again, as the five OIDs show.
TEST_F(PrinterQueryAgent, CartridgeListsAndRemainingFilament) {
    const auto query = makeQuery();
    agent->setString(maker(".3.2.0"), QStringLiteral("100:200"));
    agent->setString(maker(".3.3.0"), QStringLiteral("30:50"));
    agent->setString(maker(".3.4.0"), QStringLiteral("PLA:NA:ABS"));
    EXPECT_EQ(query->getCartridgeLengths(kLoopback), (QList<int>{100, 200}));
    EXPECT_EQ(query->getCartridgeUsed(kLoopback), (QList<int>{30, 50}));
    EXPECT_EQ(query->getCartridgeMaterials(kLoopback), (QStringList{"PLA", "", "ABS"}));
    EXPECT_EQ(query->getRemainingFilament(kLoopback), (QList<int>{70, 150}));
    EXPECT_EQ(agent->takeAskedOids(),
              (QStringList{maker(".3.2.0"), maker(".3.3.0"), maker(".3.4.0"), maker(".3.2.0"),
                           maker(".3.3.0")}));

    struct Case {
        QString lengths;  // null: unanswered
        QString used;
        QList<int> remaining;
        bool readable;  // every piece is a count, empty or "NA"
    };
    // Missing used entries count 0, so 200 stays 200. The length count sets the slot count, so
    // "100" against "1:2:3" gives only 100-1=99. NA or empty counts 0, and "x" gives 0-5=-5 but
    // unreadable.
    const Case cases[] = {
        {QStringLiteral("100:200"), QStringLiteral("30"), {70, 200}, true},  // fewer uses
        {QStringLiteral("100:200"), QString(), {100, 200}, true},
        {QStringLiteral("100"), QStringLiteral("1:2:3"), {99}, true},  // the lengths decide
        {QStringLiteral("100:NA"), QStringLiteral("10:"), {90, 0}, true},
        {QStringLiteral("100::x"), QStringLiteral("10:5:5"), {90, -5, -5}, false},
        {QString(), QStringLiteral("30"), {-30}, true},
        {QStringLiteral("2147483647:-2147483648"),
         QStringLiteral("-1:1"),
         {2147483647, -2147483647 - 1},
         false},
    };
    for (const Case& c : cases) {
        agent->clearValues();
        hold(*agent, {{maker(".3.2.0"), c.lengths}, {maker(".3.3.0"), c.used}});
        // Preset to the opposite of the expected value, so the assertion proves the call set
        // readable.
        bool readable = !c.readable;
        EXPECT_EQ(query->getRemainingFilament(kLoopback, &readable), c.remaining)
            << c.lengths.toStdString() << " / " << c.used.toStdString();
        EXPECT_EQ(readable, c.readable) << c.lengths.toStdString() << " / " << c.used.toStdString();
    }

    agent->clearValues();
    // Unanswered lists give a single entry, 0 or a null string, rather than an empty list.
    EXPECT_EQ(query->getCartridgeLengths(kLoopback), QList<int>{0});
    EXPECT_EQ(query->getCartridgeUsed(kLoopback), QList<int>{0});
    EXPECT_EQ(query->getCartridgeMaterials(kLoopback), QStringList{QString()});
}

// snmpd drops requests with a wrong or empty community, so no OID is recorded. 300 ms keeps the
// expected time-out short.
TEST_F(PrinterQueryAgent, WrongOrEmptyCommunityGetsNoAnswer) {
    agent->setString(kSysDescr, QStringLiteral("TALMER"));
    for (const QString& community : {printertest::kWrongCommunity, QString()}) {
        printertest::configurePeers(community, kEnterpriseArc);
        EXPECT_EQ(makeQuery(300)->getSysDescr(kLoopback), QString());
    }
    EXPECT_TRUE(agent->takeAskedOids().isEmpty());
    printertest::configurePeers(kCommunity, kEnterpriseArc);
    EXPECT_EQ(makeQuery()->getSysDescr(kLoopback), QStringLiteral("TALMER"));
}

// Without an arc, only the three standard objects are asked. Every maker-based value falls back to
// its default, and support fails because the empty device description cannot be completed from the
// maker's object.
TEST_F(PrinterQueryAgent, WithoutAnEnterpriseArcNoMakerObjectIsAsked) {
    hold(*agent, {{kSysDescr, QStringLiteral("TALMER")},
                  {kHrDeviceDescr, QStringLiteral("")},
                  {maker(".1.1.8.0"), QStringLiteral("3D Machine")},
                  {maker(".1.1.7.0"), QStringLiteral("5")},
                  {maker(".3.1.0"), QStringLiteral("10,20,30")},
                  {maker(".3.2.0"), QStringLiteral("100")}});
    printertest::configurePeers(kCommunity, QString());
    const auto query = makeQuery();
    EXPECT_FALSE(query->isSupportedPrinter(kLoopback));
    EXPECT_EQ(query->getPrinterStatus(kLoopback), QStringLiteral("2"));
    EXPECT_EQ(query->getFreeMemory(kLoopback), 99999999);
    EXPECT_EQ(query->getSecurityPrint(kLoopback), QStringLiteral("0,0000"));
    EXPECT_EQ(query->getCartridgeColors(kLoopback), QStringList{"230,240,50"});
    EXPECT_EQ(query->getRemainingFilament(kLoopback), QList<int>{0});
    EXPECT_EQ(agent->takeAskedOids(), (QStringList{kSysDescr, kHrDeviceDescr, kHrPrinterStatus}));
}

// Debug lines must carry answers and OIDs but neither the community nor kDigest. The malformed OID
// "1.3.x" makes snmpGet return an empty string and log "SnmpStrToOid failure" to the daily log.
TEST_F(PrinterQueryAgent, DebugLinesShowAnswersButNeitherCommunityNorDigest) {
    agent->setString(kSysName, QStringLiteral("Lab printer 7"));
    agent->setString(maker(".10.1.0"), printertest::kSecurityPrintAnswer);
    const auto query = makeQuery();
    EXPECT_EQ(query->getPrinterName(kLoopback), QStringLiteral("Lab printer 7"));
    EXPECT_EQ(query->getSecurityPrint(kLoopback), printertest::kSecurityPrintAnswer);
    EXPECT_EQ(query->snmpGet(kLoopback, kCommunity, QStringLiteral("1.3.x"), 100), QString());

    const QString lines = printertest::capturedMessages().join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Lab printer 7"))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(maker(".10.1.0"))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(printertest::kDigest)) << lines.toStdString();
    EXPECT_FALSE(lines.contains(kCommunity)) << lines.toStdString();
    const QByteArray log = testsupport::readAll(logFilePath(false));
    EXPECT_TRUE(log.contains("SnmpStrToOid failure")) << log.constData();
    // The environment checks the daily log once more after the last test.
}

class PrinterQueryThreads : public AgentSuite {};

// Each round asks 9 OIDs: 2 for support, then 1 each for name, status, memory, colours and
// materials, and 2 for remaining. 8 threads × 5 rounds × 9 gives 360.
TEST_F(PrinterQueryThreads, EightQueriesAtOnceEachGetTheirOwnAnswers) {
    hold(*agent, {{kSysDescr, QStringLiteral("TALMER")},
                  {kHrDeviceDescr, QStringLiteral("3D Machine")},
                  {kSysName, QStringLiteral("Threaded")},
                  {maker(".3.1.0"), QStringLiteral("1,2,3:4,5,6")},
                  {maker(".3.2.0"), QStringLiteral("100:200")},
                  {maker(".3.3.0"), QStringLiteral("30:50")},
                  {maker(".3.4.0"), QStringLiteral("PLA:ABS")}});
    agent->setInteger(kHrPrinterStatus, 4);
    agent->setInteger(maker(".1.1.7.0"), 777);

    constexpr int kThreads = 8;
    constexpr int kRounds = 5;
    std::atomic<int> wrong{0};
    std::atomic<int> asked{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            // Each thread owns its query, as every search thread does.
            PrinterQuery query;
            query.setTimeout(kAnswerTimeout);
            query.setAgentPort(agent->port());
            for (int round = 0; round < kRounds; ++round) {
                // && stops at the first wrong answer, so a failure also skips later queries and
                // shortens the asked-OID count.
                const bool right =
                    query.isSupportedPrinter(kLoopback) &&
                    query.getPrinterName(kLoopback) == QLatin1String("Threaded") &&
                    query.getPrinterStatus(kLoopback) == QLatin1String("4") &&
                    query.getFreeMemory(kLoopback) == 777 &&
                    query.getCartridgeColors(kLoopback) == QStringList{"1,2,3", "4,5,6"} &&
                    query.getCartridgeMaterials(kLoopback) == QStringList{"PLA", "ABS"} &&
                    query.getRemainingFilament(kLoopback) == QList<int>{70, 150};
                if (!right) ++wrong;
                ++asked;
            }
        });
    }
    // All threads are joined before the counters and the agent's record are read, so no query is
    // still running.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(asked.load(), kThreads * kRounds);
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(agent->takeAskedOids().size(), kThreads * kRounds * 9);
}

}  // namespace
