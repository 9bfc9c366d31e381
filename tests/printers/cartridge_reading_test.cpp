// The printer state reading: FindPrinterInfo with the cartridge reader against a real snmpd
// and a loopback job port (network printers), against fake USB printers, and against a silent
// agent for readings that are superseded or stopped while they wait.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QThread>
#include <memory>
#include <mutex>

#include "printers/cartridge_info_reader.h"
#include "printers/find_printer_info.h"
#include "profiles/cartridge_status.h"
#include "profiles/machine_profile.h"
#include "tests/printers/fake_snmp_agent.h"
#include "tests/printers/fake_usb_printer.h"
#include "tests/printers/job_listener.h"
#include "tests/printers/printer_test_support.h"
#include "tests/printers/snmpd_agent.h"

namespace {

using printertest::kCommunity;
using printertest::kEnterpriseArc;

// A literal address; the test with "localhost" shows that a host name is not read.
const QString kLoopback = QStringLiteral("127.0.0.1");
// The four cartridge objects under the enterprise arc; the network test expects them asked in this
// order: materials, colours, lengths, used.
const QString kMaterials = kEnterpriseArc + QStringLiteral(".3.4.0");
const QString kColors = kEnterpriseArc + QStringLiteral(".3.1.0");
const QString kLengths = kEnterpriseArc + QStringLiteral(".3.2.0");
const QString kUsed = kEnterpriseArc + QStringLiteral(".3.3.0");
// The model string for the fake device with vendor "1a2b" and product "0001", added in
// UsbReading's SetUp.
const QString kUsbModel = QStringLiteral("vid_1a2b&pid_0001");
// How long a started reading may take to reach its connect to the job port on a busy machine.
constexpr int kConnectStartBoundMs = 10000;

// One sig_addFilaInfo call: row index, filled cell count, colour text and material.
struct Row {
    int idx;
    int filaRemainCnt;
    QString rgb;
    QString material;
    bool operator==(const Row& other) const {
        return idx == other.idx && filaRemainCnt == other.filaRemainCnt && rgb == other.rgb &&
               material == other.material;
    }
};

// Lets gtest print rows in failure messages.
void PrintTo(const Row& row, std::ostream* out) {
    *out << "{" << row.idx << ", " << row.filaRemainCnt << ", " << row.rgb.toStdString() << ", "
         << row.material.toStdString() << "}";
}

// What one reading emitted, in order, recorded on the reading's own thread.
struct Emitted {
    // Mutable so that the const nothing() can lock it.
    mutable std::mutex mutex;
    int deletes = 0;
    // Set if a row arrives before any delete; read() requires it to stay false.
    bool addBeforeDelete = false;
    QVector<Row> rows;

    // The connections have no context object, so the lambdas run directly on the emitting thread,
    // the reading's own; the mutex covers reads from the test thread.
    void watch(FindPrinterInfo& reading) {
        QObject::connect(&reading, &FindPrinterInfo::sig_deleteFilaInfo, [this] {
            std::lock_guard<std::mutex> lock(mutex);
            ++deletes;
        });
        QObject::connect(&reading, &FindPrinterInfo::sig_addFilaInfo,
                         [this](int idx, int count, const QString& rgb, const QString& material) {
                             std::lock_guard<std::mutex> lock(mutex);
                             if (deletes == 0) addBeforeDelete = true;
                             rows.append({idx, count, rgb, material});
                         });
    }
    // True when neither signal arrived, as for a reading that was stopped or superseded.
    bool nothing() const {
        std::lock_guard<std::mutex> lock(mutex);
        return deletes == 0 && rows.isEmpty();
    }
};

PrinterInfo networkPrinter() {
    return {QStringLiteral("Network"), QStringLiteral("Lab"), kLoopback, QStringLiteral("MK320")};
}

// A two-cartridge machine and the cartridge state as the program starts.
class ReadingBase : public ::testing::Test {
protected:
    // The machine profile is global; its cartridge count is saved, set to two, and restored in
    // TearDown.
    void SetUp() override {
        savedCount = currentMachineProfile.extruder_count.value;
        currentMachineProfile.extruder_count.value = 2;
        CartridgeStatus::setUsingCustomColor(false);
        CartridgeStatus::setOpenMaterialDetected(false);
        CartridgeStatus::initCartridgeInfo(2);
        printertest::configurePeers(kCommunity, kEnterpriseArc);
    }

    void TearDown() override {
        currentMachineProfile.extruder_count.value = savedCount;
        CartridgeStatus::setUsingCustomColor(false);
    }

    // Runs one reading to its end.
    static void read(const CartridgeInfoReader& reader, const PrinterInfo& printer,
                     Emitted& emitted) {
        // start() runs the reading on its own thread, and wait() gives it up to 60 s, so the
        // counters are read only after it has finished.
        FindPrinterInfo reading(reader, printer);
        emitted.watch(reading);
        reading.start();
        ASSERT_TRUE(reading.wait(60000));
        EXPECT_FALSE(emitted.addBeforeDelete);
        // A finished reading emits exactly one delete, and it comes before its rows.
        EXPECT_EQ(emitted.deletes, 1);
    }

    // What a reading with no usable answer emits: ten cells each in the two default colours, with
    // "No Info.".
    static QVector<Row> defaultRows() {
        return {{0, 10, "230,240,50", "No Info."}, {1, 10, "255,148,53", "No Info."}};
    }

    int savedCount = 1;
};

class NetworkReading : public ReadingBase {
protected:
    // One snmpd serves the whole suite; a failed start leaves agent null and keeps the error, and
    // each test's SetUp then fails with it.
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

    void SetUp() override {
        ReadingBase::SetUp();
        ASSERT_NE(agent, nullptr) << startError.toStdString();
        // Drops the answers and the recorded questions that the previous test left behind.
        agent->clearValues();
        agent->takeAskedOids();
        // Port 0 takes a free loopback port, read back through serverPort() when the reader is
        // built.
        ASSERT_TRUE(jobPort.listen(QHostAddress(QHostAddress::LocalHost), 0));
    }

    CartridgeInfoReader reader() const {
        return CartridgeInfoReader({agent->port(), jobPort.serverPort()});
    }

    static SnmpdAgent* agent;
    static QString startError;
    QTcpServer jobPort;
};

SnmpdAgent* NetworkReading::agent = nullptr;
QString NetworkReading::startError;

TEST_F(NetworkReading, ReportsWhatThePrinterSaysForTheMachinesCartridges) {
    struct Case {
        const char* name;
        QString materials, colors, lengths, used;  // null: unanswered
        QVector<Row> rows;
    };
    const QString none;
    // First case: the third entry is dropped on a two-cartridge machine, and row 0 keeps 94 of
    // 100, so 9 cells; entry 1 ("None", colour "NA", length 0) shows no material, the default
    // colour and 0 cells. Second case: empty and "NA" materials both give "No Info.", "0,0,0" is
    // drawn as 30,30,30, and 100 used of 100 gives 0 cells while 50 of 100 gives 5.
    const Case cases[] = {
        {"three cartridges on a two-cartridge machine",
         "PLA:None:ABS",
         "10,20,30:NA:1,2,3",
         "100:0:50",
         "6:0:10",
         {{0, 9, "10,20,30", "PLA"}, {1, 0, "255,148,53", "No Info."}}},
        {"empty and NA materials",
         ":NA",
         "0,0,0:5,5,5",
         "100:100",
         "100:50",
         {{0, 0, "30,30,30", "No Info."}, {1, 5, "5,5,5", "No Info."}}},
        {"shorter colour, length and use lists",
         "PLA:ABS",
         "10,20,30",
         "100",
         none,
         {{0, 10, "10,20,30", "PLA"}, {1, 0, "255,148,53", "ABS"}}},
        {"reachable but silent: the first entry from the empty answers",
         none,
         none,
         none,
         none,
         {{0, 0, "230,240,50", "No Info."}, {1, 10, "255,148,53", "No Info."}}},
    };
    // Third case: row 0 has a length but no use and is drawn full, while row 1 has no colour or
    // length, so it gets the default colour and 0 cells but keeps "ABS".
    for (const Case& c : cases) {
        agent->clearValues();
        // Reset for each case so that entries from the previous case cannot show through.
        CartridgeStatus::initCartridgeInfo(2);
        if (!c.materials.isNull()) agent->setString(kMaterials, c.materials);
        if (!c.colors.isNull()) agent->setString(kColors, c.colors);
        if (!c.lengths.isNull()) agent->setString(kLengths, c.lengths);
        if (!c.used.isNull()) agent->setString(kUsed, c.used);
        Emitted emitted;
        read(reader(), networkPrinter(), emitted);
        EXPECT_EQ(emitted.rows, c.rows) << c.name;
        // All four objects are asked in every case, even when some go unanswered.
        EXPECT_EQ(agent->takeAskedOids(), (QStringList{kMaterials, kColors, kLengths, kUsed}))
            << c.name;
        // The count stays at the machine's two, whatever number of entries the printer reports.
        ASSERT_EQ(CartridgeStatus::getCartridgeCount(), 2) << c.name;
    }
    // The colours are left unanswered here; the stored middle entry shows that entry 1 takes the
    // second item of each list.
    agent->setString(kMaterials, QStringLiteral("PLA:PVA:ABS"));
    agent->setString(kLengths, QStringLiteral("100:40:1"));
    agent->setString(kUsed, QStringLiteral("6:4:0"));
    Emitted emitted;
    read(reader(), networkPrinter(), emitted);
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(1).material, QStringLiteral("PVA"));
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(1).filaLength, 40);
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(1).filaUsed, 4);
}

TEST_F(NetworkReading, CustomColoursAreReportedWhenSwitchedOn) {
    agent->setString(kMaterials, QStringLiteral("PLA:ABS"));
    agent->setString(kColors, QStringLiteral("10,20,30:40,50,60"));
    agent->setString(kLengths, QStringLiteral("100:100"));
    CartridgeStatus::setCustomColorString(0, QStringLiteral("1,2,3"));
    CartridgeStatus::setCustomColorString(1, QString());
    CartridgeStatus::setUsingCustomColor(true);
    Emitted emitted;
    read(reader(), networkPrinter(), emitted);
    // The second cartridge has no colour of the user's: the printer's shows.
    EXPECT_EQ(emitted.rows, (QVector<Row>{{0, 10, "1,2,3", "PLA"}, {1, 10, "40,50,60", "ABS"}}));
    // The stored entry keeps the printer's colour; only the emitted row shows the custom one.
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(0).color, QStringLiteral("10,20,30"));
}

// The colour "999,999,999" sets open material and is reported as the default colour; a later
// reading with "1,2,3" clears the flag, so it is decided on each reading.
TEST_F(NetworkReading, OpenMaterialIsDecidedWithTheEntries) {
    agent->setString(kMaterials, QStringLiteral("PLA"));
    agent->setString(kColors, QStringLiteral("999,999,999"));
    Emitted emitted;
    read(reader(), networkPrinter(), emitted);
    EXPECT_TRUE(CartridgeStatus::isOpenMaterialDetected());
    EXPECT_EQ(emitted.rows.value(0).rgb, QStringLiteral("230,240,50"));
    agent->setString(kColors, QStringLiteral("1,2,3"));
    Emitted again;
    read(reader(), networkPrinter(), again);
    EXPECT_FALSE(CartridgeStatus::isOpenMaterialDetected());
}

TEST_F(NetworkReading, WithoutAnAnswerTheDefaultsAreStillReported) {
    agent->setString(kMaterials, QStringLiteral("PLA:ABS"));
    // The port number is kept after closing, so the readers point at a port that takes no
    // connection.
    const quint16 closedPort = jobPort.serverPort();
    jobPort.close();
    struct Case {
        const char* name;
        PrinterInfo printer;
    };
    const Case cases[] = {
        {"unreachable printer", networkPrinter()},
        {"no printer chosen", PrinterInfo()},
        {"unknown connection type", {"Serial", "Lab", kLoopback, "MK320"}},
        {"address that is no literal", {"Network", "Lab", "localhost", "MK320"}},
    };
    for (const Case& c : cases) {
        // The entry is set to "Old" before each case, so the emitted defaults show that the
        // reading reset the entries.
        CartridgeStatus::setCartridgeInfo(0,
                                          {QStringLiteral("Old"), QStringLiteral("1,1,1"), 5, 0});
        // readFromPrinter returns false in each case, and the full reading then still emits the
        // defaults.
        EXPECT_FALSE(CartridgeInfoReader({agent->port(), closedPort}).readFromPrinter(c.printer))
            << c.name;
        Emitted emitted;
        read(CartridgeInfoReader({agent->port(), closedPort}), c.printer, emitted);
        EXPECT_EQ(emitted.rows, defaultRows()) << c.name;
    }
    // No object is asked in any of the four cases.
    EXPECT_TRUE(agent->takeAskedOids().isEmpty());
}

class UsbReading : public ReadingBase {
protected:
    void SetUp() override {
        ReadingBase::SetUp();
        QString error;
        ASSERT_TRUE(printer.start(&error)) << error.toStdString();
        // Adds the fake printer as device "1a2b"/"0001" on the fake tree, which setUsbDeviceRoots
        // then makes the lookup use.
        ASSERT_TRUE(tree.addDevice(0, "1a2b", "0001", printer.nodePath()));
        // Matches the serial that usbPrinter() passes by default.
        printer.setAnswer(QStringLiteral("SERIAL"), QStringLiteral("USB-7"));
        printertest::configureUsbIds(kUsbModel, QString());
        setUsbDeviceRoots(tree.roots());
    }

    void TearDown() override {
        printertest::guardUsbDevices();
        // Clears the USB ids that SetUp configured.
        printertest::configureUsbIds(QString(), QString());
        ReadingBase::TearDown();
    }

    void report(const QString& materials, const QString& colors, const QString& used,
                const QString& lengths) {
        printer.setAnswer(QStringLiteral("FILAMATERIAL"), materials);
        printer.setAnswer(QStringLiteral("FILACOLOR"), colors);
        printer.setAnswer(QStringLiteral("FILAUSED"), used);
        printer.setAnswer(QStringLiteral("FILALENGTH"), lengths);
    }

    // For USB the serial stands in the address field.
    static PrinterInfo usbPrinter(const QString& serial = QStringLiteral("USB-7")) {
        return {QStringLiteral("USB"), QStringLiteral("Desk"), serial, QStringLiteral("MK310")};
    }

    FakeUsbPrinter printer;
    FakeUsbTree tree;
};

TEST_F(UsbReading, ReportsTheCartridgesOfTheUsbPrinter) {
    // "NA" gives "No Info."; row 0 keeps 94 of 100, so 9 cells; row 1 has length 0, so 0 cells,
    // and "0,0,0" is drawn as 30,30,30.
    report("NA:PLA", "10,20,30:0,0,0", "6:", "100:0");
    Emitted emitted;
    read(CartridgeInfoReader(), usbPrinter(), emitted);
    EXPECT_EQ(emitted.rows,
              (QVector<Row>{{0, 9, "10,20,30", "No Info."}, {1, 0, "30,30,30", "PLA"}}));
    // The serial is asked first to find the device, then the four cartridge fields in this order.
    EXPECT_EQ(printer.inquired(),
              (QStringList{"SERIAL", "FILAMATERIAL", "FILACOLOR", "FILAUSED", "FILALENGTH"}));
    // The channel was closed after the reading.
    EXPECT_EQ(printer.openCount(), 0) << "the channel is closed after the reading";
}

TEST_F(UsbReading, ThreeCartridgesOnATwoCartridgeMachineWriteNothing) {
    report("PLA:ABS:PVA", "1,2,3:4,5,6:7,8,9", "1:2:3", "10:20:30");
    // Unlike the network reading, which drops the extra entry, three USB entries on two cartridges
    // make the read fail and emit the defaults.
    EXPECT_FALSE(CartridgeInfoReader().readFromPrinter(usbPrinter()));
    Emitted emitted;
    read(CartridgeInfoReader(), usbPrinter(), emitted);
    EXPECT_EQ(emitted.rows, defaultRows());
}

TEST_F(UsbReading, AnAbsentPrinterLeavesTheDefaults) {
    report("PLA:ABS", "1,2,3:4,5,6", "1:2", "10:20");
    // A serial of another printer and an empty serial both leave the defaults, with no cartridge
    // question sent.
    for (const QString& serial : {QStringLiteral("USB-8"), QString()}) {
        // Clears what the printer received in the previous pass.
        printer.clearReceived();
        Emitted emitted;
        read(CartridgeInfoReader(), usbPrinter(serial), emitted);
        EXPECT_EQ(emitted.rows, defaultRows());
        EXPECT_FALSE(printer.inquired().contains(QStringLiteral("FILAMATERIAL")));
    }
}

// A network printer whose job port answers but whose agent never does: every question of a
// reading waits out its 2 s time-out, so a test can act while a reading asks.
class WaitingReading : public ReadingBase {
protected:
    void SetUp() override {
        ReadingBase::SetUp();
        QString error;
        ASSERT_TRUE(silentAgent.start(&error)) << error.toStdString();
        ASSERT_TRUE(jobPort.listen(QHostAddress(QHostAddress::LocalHost), 0));
    }

    CartridgeInfoReader reader() const {
        return CartridgeInfoReader({silentAgent.port(), jobPort.serverPort()});
    }

    // Waits until the agent got the reading's first question.
    bool firstQuestionAsked() {
        QElapsedTimer timer;
        timer.start();
        while (silentAgent.requests().isEmpty()) {
            if (timer.elapsed() > 20000) return false;
            QThread::msleep(5);
        }
        return true;
    }

    fakesnmp::Agent silentAgent;
    QTcpServer jobPort;
};

TEST_F(WaitingReading, ASupersededReadingStopsAndStaysSilent) {
    Emitted old;
    FindPrinterInfo oldReading(reader(), networkPrinter());
    old.watch(oldReading);
    oldReading.start();
    ASSERT_TRUE(firstQuestionAsked());

    // The user chooses another printer (none) while the first reading waits for its answer.
    Emitted current;
    // A second reading with no printer; the test expects the waiting first reading to stop once
    // this one runs.
    FindPrinterInfo newReading(reader(), PrinterInfo());
    current.watch(newReading);
    newReading.start();
    ASSERT_TRUE(newReading.wait(60000));
    ASSERT_TRUE(oldReading.wait(60000));

    EXPECT_TRUE(old.nothing());
    // The old reading asked only the question it was waiting on.
    EXPECT_EQ(silentAgent.requests().size(), 1) << "stopped after its current question";
    EXPECT_EQ(current.rows, defaultRows());
    // The entries come from the new reading's reset, not from the old reading.
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(0).material, QStringLiteral("No Info."));
}

TEST_F(WaitingReading, AReadingSupersededBeforeItRanWritesNothing) {
    CartridgeStatus::initCartridgeInfo(1);
    CartridgeStatus::setCartridgeInfo(0, {QStringLiteral("Marker"), QStringLiteral("1,1,1"), 7, 3});
    Emitted old;
    FindPrinterInfo oldReading(reader(), PrinterInfo());
    old.watch(oldReading);
    // The newer reading is only constructed, never started, yet the older one started after it
    // writes nothing.
    FindPrinterInfo newReading(reader(), PrinterInfo());
    oldReading.start();
    ASSERT_TRUE(oldReading.wait(60000));
    EXPECT_TRUE(old.nothing());
    // One entry, as this test set it; the superseded reading did not even reset to the machine's
    // two.
    EXPECT_EQ(CartridgeStatus::getCartridgeCount(), 1) << "not even reset";
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(0).material, QStringLiteral("Marker"));
    EXPECT_TRUE(silentAgent.requests().isEmpty());
}

// Leaving the program while a reading waits for a printer that went away (its job port takes
// no connection within the 7 s of the test): the reading ends at once.
TEST_F(WaitingReading, LeavingWhileTheJobPortIsWaitedForEndsAtOnce) {
    // A port that takes no connection, so the reading stays blocked in its connect.
    StalledPort gone;
    QString error;
    ASSERT_TRUE(gone.start(&error)) << error.toStdString();
    Emitted emitted;
    auto reading = std::make_unique<FindPrinterInfo>(
        CartridgeInfoReader({silentAgent.port(), gone.port()}), networkPrinter());
    emitted.watch(*reading);
    reading->start();
    // Waits until the reading is blocked in the connect, bounded by kConnectStartBoundMs.
    ASSERT_TRUE(gone.waitForWaitingConnect(kConnectStartBoundMs)) << "the job port is asked";
    QElapsedTimer timer;
    timer.start();
    // Destroying the reading must stop its wait and return within 2 s.
    reading.reset();
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(emitted.nothing());
    // The reading never reached the agent, since it was still waiting on the job port.
    EXPECT_TRUE(silentAgent.requests().isEmpty());
}

TEST_F(WaitingReading, DestroyingARunningReadingStopsAndWaitsForIt) {
    Emitted emitted;
    auto reading = std::make_unique<FindPrinterInfo>(reader(), networkPrinter());
    emitted.watch(*reading);
    reading->start();
    ASSERT_TRUE(firstQuestionAsked());
    // Destruction stops the reading after its current question and waits for it: nothing was
    // emitted and only one question was asked.
    reading.reset();
    EXPECT_TRUE(emitted.nothing());
    EXPECT_EQ(silentAgent.requests().size(), 1);
}

}  // namespace
