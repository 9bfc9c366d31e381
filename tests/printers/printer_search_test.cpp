// The printer search workers: the order in which the network sweep asks the addresses around
// the computer's own, a sweep of a loopback block where scripted agents play the maker's
// printers, another device and a printer of an unknown model, questions asked ahead of a silent
// host with the rows still in address order, the stop during the first block,
// and the USB scan over fake printers. Nothing leaves 127.0.0.0/8.

#include "printers/printer_search.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSet>
#include <QTest>
#include <memory>
#include <mutex>

#include "tests/printers/fake_usb_printer.h"
#include "tests/printers/printer_test_support.h"
#include "tests/printers/search_agents.h"

namespace {

const PrinterModelMap kModels = {{QStringLiteral("P-310"), QStringLiteral("MK310")},
                                 {QStringLiteral("P-320"), QStringLiteral("MK320")}};

TEST(SearchOrder, ThirdOctetsRunNearestFirstAndCoverEveryBlockOnce) {
    const QList<int> order = searchOctetOrder(5);
    EXPECT_EQ(order.mid(0, 6), (QList<int>{5, 6, 4, 7, 3, 8}));
    // Every octet once, whatever the centre.
    for (const int centre : {0, 5, 127, 128, 200, 255}) {
        const QList<int> octets = searchOctetOrder(centre);
        ASSERT_EQ(octets.size(), 256) << centre;
        EXPECT_EQ(QSet<int>(octets.begin(), octets.end()).size(), 256) << centre;
        for (const int octet : octets) {
            EXPECT_GE(octet, 0) << centre;
            EXPECT_LE(octet, 255) << centre;
        }
    }
    // Going up from 200 passes 255 and goes on at 0, 1 ...
    QList<int> upward;
    const QList<int> from200 = searchOctetOrder(200);
    for (int i = 1; i < from200.size(); i += 2) upward.append(from200[i]);
    const int at255 = upward.indexOf(255);
    ASSERT_GE(at255, 0);
    EXPECT_EQ(upward.mid(at255, 3), (QList<int>{255, 0, 1}));
    // Going down from 0: 255, 254 ...
    const QList<int> from0 = searchOctetOrder(0);
    EXPECT_EQ(from0.mid(0, 6), (QList<int>{0, 1, 255, 2, 254, 3}));
}

TEST(SearchOrder, WorkerAsksEveryEighthHost) {
    const QList<int> hosts = searchHosts(3);
    ASSERT_EQ(hosts.size(), 32);
    EXPECT_EQ(hosts.first(), 3);
    EXPECT_EQ(hosts[1], 11);
    EXPECT_EQ(hosts.last(), 251);
    // The eight workers together ask each host once.
    QSet<int> all;
    for (int index = 0; index < kSearchWorkers; ++index) {
        for (const int host : searchHosts(index)) all.insert(host);
    }
    EXPECT_EQ(all.size(), 256);
}

TEST(SearchOrder, WorkerSweepsItsHostsOfTheOwnBlockThenTheNext) {
    const QStringList addresses = searchAddresses(QHostAddress("192.168.5.20"), 3);
    ASSERT_EQ(addresses.size(), 256 * 32);
    EXPECT_EQ(addresses[0], "192.168.5.3");
    EXPECT_EQ(addresses[1], "192.168.5.11");
    EXPECT_EQ(addresses[31], "192.168.5.251");
    EXPECT_EQ(addresses[32], "192.168.6.3");
    EXPECT_EQ(addresses[64], "192.168.4.3");
    EXPECT_EQ(QSet<QString>(addresses.begin(), addresses.end()).size(), addresses.size());
    EXPECT_TRUE(searchAddresses(QHostAddress(), 3).isEmpty());
    EXPECT_TRUE(searchAddresses(QHostAddress("::1"), 3).isEmpty());
}

// What the workers reported, gathered on the GUI thread.
struct Results : QObject {
    QStringList machines;  // "name|address|model"
    int stopped = 0;
};

class NetworkSearch : public ::testing::Test {
protected:
    void SetUp() override {
        startAgents({searchPrinter("127.0.5.1", "Lab", "P-310"),
                     searchPrinter("127.0.5.2", "Studio", "P-320"),
                     searchPrinter("127.0.5.3", "Prototype", "P-999"), otherDevice("127.0.5.4"),
                     // Hosts of the next blocks that the sweep reaches only after the first block.
                     searchPrinter("127.0.6.1", "Next", "P-310"),
                     searchPrinter("127.0.4.1", "Previous", "P-310")});
    }

    void startAgents(const std::vector<SearchDevice>& devices,
                     const SearchAgents::AnswerDelay& delay = SearchAgents::AnswerDelay()) {
        printertest::configurePeers(printertest::kFakeCommunity, printertest::kEnterpriseArc);
        QString error;
        ASSERT_TRUE(agents.start(devices, printertest::kFakeCommunity, &error, delay))
            << error.toStdString();
    }

    void TearDown() override {
        stopPrinterSearches();
        printertest::guardInterfaces();
    }

    void startWorkers(const QString& local) {
        for (int index = 0; index < kSearchWorkers; ++index) {
            auto* worker = new searchIPThread(index, kModels, agents.port());
            QObject::connect(worker, &searchIPThread::gotMachine, &results,
                             [this](const QString& name, const QString& ip, const QString& model) {
                                 results.machines << name + "|" + ip + "|" + model;
                             });
            QObject::connect(worker, &searchIPThread::stopProgress, &results,
                             [this] { ++results.stopped; });
            worker->setLocalAddress(QHostAddress(local));
            worker->stopRequested = false;
            worker->startSearch();
            workers.append(worker);
        }
    }

    SearchAgents agents;
    Results results;
    QList<searchIPThread*> workers;
};

TEST_F(NetworkSearch, ReportsTheMakersPrintersAndStopsWithinOneAddress) {
    startWorkers("127.0.5.20");
    // The first round asks hosts 0 to 7 of block 5: three printers and the other device.
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.machines.size() >= 3; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return agents.requestCount(3) >= 1; }, 5000));
    // Still in the first block: stop, and every worker ends within one address's questions.
    QElapsedTimer stopTime;
    stopTime.start();
    for (searchIPThread* worker : workers) worker->stopRequested = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.stopped == kSearchWorkers; }, 10000));
    EXPECT_LT(stopTime.elapsed(), 2600);

    QStringList found = results.machines;
    found.sort();
    EXPECT_EQ(found, (QStringList{"Lab|127.0.5.1|MK310", "Prototype|127.0.5.3|No Model",
                                  "Studio|127.0.5.2|MK320"}));
    // The other device answered its system description and was asked nothing more.
    EXPECT_EQ(agents.asked(3), QStringList{"1.3.6.1.2.1.1.1.0"});
    // No later block was asked.
    EXPECT_EQ(agents.requestCount(4), 0);
    EXPECT_EQ(agents.requestCount(5), 0);
    // Finished workers delete themselves.
    EXPECT_TRUE(QTest::qWaitFor([] { return runningPrinterSearches() == 0; }, 5000));
}

TEST_F(NetworkSearch, AddressWithoutFourPiecesEndsAtOnce) {
    startWorkers(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.stopped == kSearchWorkers; }, 5000));
    EXPECT_TRUE(results.machines.isEmpty());
}

TEST_F(NetworkSearch, ExitStopsAndWaitsForRunningWorkers) {
    startWorkers("127.0.5.20");
    ASSERT_TRUE(QTest::qWaitFor([&] { return agents.requestCount(0) >= 1; }, 5000));
    QElapsedTimer exitTime;
    exitTime.start();
    stopPrinterSearches();
    EXPECT_LT(exitTime.elapsed(), 2600);
    EXPECT_EQ(runningPrinterSearches(), 0);
}

// Printers whose agents answer every question, but only after 300 to 700 ms each, against a
// first wait of 500 ms: every printer is listed once, under its own name and model.
class SlowNetworkSearch : public NetworkSearch {
protected:
    void SetUp() override {
        std::vector<SearchDevice> devices;
        for (int host = 1; host <= 8; ++host) {
            devices.push_back(searchPrinter(QStringLiteral("127.0.7.%1").arg(host),
                                            QStringLiteral("Printer %1").arg(host),
                                            host % 2 ? "P-310" : "P-320"));
        }
        // Varied per agent and per request, so that each kind of question is answered late by
        // some printer and in time by another.
        startAgents(devices, [](int device, int request) {
            static const int delays[] = {650, 350, 700, 300, 550, 450, 600};
            return delays[(device + request) % 7];
        });
    }
};

TEST_F(SlowNetworkSearch, ListsEveryPrinterWithItsOwnNameAndModel) {
    startWorkers("127.0.7.20");
    QStringList expected;
    for (int host = 1; host <= 8; ++host) {
        expected << QStringLiteral("Printer %1|127.0.7.%1|%2")
                        .arg(host)
                        .arg(host % 2 ? "MK310" : "MK320");
    }
    expected.sort();
    // Hosts 1 to 8 are among the first two each worker asks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return results.machines.size() >= expected.size(); }, 60000));
    for (searchIPThread* worker : workers) worker->stopRequested = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.stopped == kSearchWorkers; }, 20000));
    QStringList found = results.machines;
    found.sort();
    EXPECT_EQ(found, expected);
    for (const QString& row : found) EXPECT_FALSE(row.endsWith("|No Model")) << row.toStdString();
}

// A worker with a silent host before two printers, the first of which answers its first
// question late: the printers are asked while the silent host is still waited for, and their
// rows come in the worker's address order, not in the order the answers came.
class OverlappingSearch : public NetworkSearch {
protected:
    void SetUp() override {
        // Worker 1 asks 127.0.8.1, then .9, then .17.
        startAgents({searchPrinter("127.0.8.9", "Late", "P-310"),
                     searchPrinter("127.0.8.17", "Quick", "P-320")},
                    [](int device, int request) { return device == 0 && request == 0 ? 650 : 0; });
        QString error;
        ASSERT_TRUE(silent.startAt("127.0.8.1", agents.port(), &error)) << error.toStdString();
        silent.setHandler([this](const fakesnmp::Request&) {
            std::lock_guard<std::mutex> lock(mutex);
            silentAskedUs.append(steadyUs());
            return QVector<fakesnmp::Datagram>();
        });
    }

    fakesnmp::Agent silent;
    // Steady-clock microseconds of each request to the silent host; written on its agent's
    // thread.
    std::mutex mutex;
    QVector<qint64> silentAskedUs;
};

TEST_F(OverlappingSearch, AsksAheadAndListsInAddressOrder) {
    startWorkers("127.0.8.20");
    EXPECT_TRUE(QTest::qWaitFor([&] { return results.machines.size() >= 2; }, 30000));
    for (searchIPThread* worker : workers) worker->stopRequested = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.stopped == kSearchWorkers; }, 20000));
    EXPECT_EQ(results.machines, (QStringList{"Late|127.0.8.9|MK310", "Quick|127.0.8.17|MK320"}));
    // Asked twice, and the printers behind it had their first question before the second.
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(silentAskedUs.size(), 2);
    ASSERT_GE(agents.firstRequestUs(0), 0);
    ASSERT_GE(agents.firstRequestUs(1), 0);
    EXPECT_LT(agents.firstRequestUs(0), silentAskedUs[1]);
    EXPECT_LT(agents.firstRequestUs(1), silentAskedUs[1]);
}

const QString kUsbFirst = QStringLiteral("vid_1a2b&pid_0001");

TEST(UsbSearch, ReportsOnlyPrintersThatGiveAName) {
    FakeUsbTree tree;
    ASSERT_TRUE(tree.isValid());
    FakeUsbPrinter named;
    FakeUsbPrinter nameless;
    QString error;
    ASSERT_TRUE(named.start(&error)) << error.toStdString();
    ASSERT_TRUE(nameless.start(&error)) << error.toStdString();
    named.setAnswer("SERIAL", "SN-1");
    named.setAnswer("MECHNAME", "Desk");
    named.setAnswer("TLI", "P-320");
    nameless.setAnswer("SERIAL", "SN-2");
    nameless.setAnswer("MECHNAME", "");
    nameless.setAnswer("TLI", "");
    ASSERT_TRUE(tree.addDevice(0, "1a2b", "0001", named.nodePath()));
    ASSERT_TRUE(tree.addDevice(1, "1a2b", "0001", nameless.nodePath()));
    printertest::configureUsbIds(kUsbFirst, QString());
    setUsbDeviceRoots(tree.roots());

    QStringList events;
    QObject receiver;
    auto* worker = new findUSBThread(kModels);
    QObject::connect(worker, &findUSBThread::gotMachine, &receiver,
                     [&](const QString& name, const QString& serial, const QString& model) {
                         events << "machine " + name + "|" + serial + "|" + model;
                     });
    QObject::connect(worker, &findUSBThread::stopProgress, &receiver, [&] { events << "stop"; });
    worker->startSearch();
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.contains("stop"); }, 15000));
    EXPECT_EQ(events, (QStringList{"machine Desk|SN-1|MK320", "stop"}));
    stopPrinterSearches();
    // The scan closed both devices.
    EXPECT_EQ(named.openCount(), 0);
    EXPECT_EQ(nameless.openCount(), 0);

    printertest::guardUsbDevices();
    printertest::configureUsbIds(QString(), QString());
}

}  // namespace
