// Print and Web Monitoring in the real main window: a 20 mm cube printed to a fake network
// printer (a real snmpd and a loopback job port) that asks for the security-print password;
// the job slices, shows the layer view and streams the password line and the finished file;
// a second Print while the job asks its question is refused and the answer reaches the job.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <new>

#include "app/mainwindow/tavinp.h"
#include "base/shortage_point.h"
#include "base/utilities.h"
#include "printers/network_checks.h"
#include "printers/print_confirm.h"
#include "printers/print_control.h"
#include "tests/app/app_test_support.h"
#include "tests/common/test_support.h"
#include "tests/printers/job_listener.h"
#include "tests/printers/snmpd_agent.h"
#include "widgets/browser.h"
#include "widgets/common_dialog.h"

namespace {

const QString kCommunity = QStringLiteral("vtestro");
const QString kArc = QStringLiteral("1.3.6.1.4.1.99999");
const QString kStatusOid = QStringLiteral("1.3.6.1.2.1.25.3.5.1.1.1");
const QString kSalt = QStringLiteral("TESTSALT0123456");
// MD5 of kSalt + "1234", worked out outside this program.
const QByteArray kDigest1234 = "32fd8023f5152687337d532d63cf6861";

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString jobText(const char* key) { return QCoreApplication::translate("printControl", key); }
QString mainText(const char* key) { return QCoreApplication::translate("tavinP", key); }

class PrintCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        agent = new SnmpdAgent;
        startError.clear();
        if (!agent->start(kCommunity, kArc, &startError)) {
            delete agent;
            agent = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete agent;
        agent = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        ASSERT_NE(agent, nullptr) << startError.toStdString();
        QString error;
        ASSERT_TRUE(listener.start(&error)) << error.toStdString();
        ASSERT_TRUE(folders.addModel("MK310"));
        tavinP::writeSetting("model", "MK310");
        tavinP::writeSetting("printerPeers/snmpCommunity", kCommunity);
        tavinP::writeSetting("printerPeers/enterpriseArc", kArc);
        tavinP::writeSetting("deployment/securityPrintSalt", kSalt);
        agent->clearValues();
        agent->setInteger(kStatusOid, 3);
        agent->setString(kArc + ".10.1.0", "1," + kDigest1234);
        agent->setString(kArc + ".3.1.0", "10,20,30");
        agent->setString(kArc + ".3.2.0", "100");
        agent->setString(kArc + ".3.3.0", "0");
        tavinP::setPrinterPorts({agent->port(), listener.port(), 0});
        // A computer on a network (the address is only looked at, never used).
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(QStringLiteral("192.0.2.10")));
        entry.setBroadcast(QHostAddress(QStringLiteral("192.0.2.255")));
        setInterfaceAddressSource([entry] { return InterfaceAddressList{{entry}}; });

        window = std::make_unique<tavinP>();
        ASSERT_FALSE(window->startEnded());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        agent->setString(kArc + ".3.4.0",
                         materialDisplayName(window->m_SliceProfiles[0].filament_material));
        window->m_PrinterInfo = {"Network", "Lab", "127.0.0.1", "MK310"};
        window->showPrinterName("Lab");
        cube = apptest::writeCubeStl(folders.root(), 20.0);
        ASSERT_FALSE(cube.isEmpty());
    }

    void TearDown() override {
        window.reset();
        tavinP::setPrinterPorts(PrinterPorts());
        setInterfaceAddressSource({});
    }

    // Until watch stops, the print confirmation is answered Yes with the password 1234.
    static void confirmWithPassword(QTimer& watch) {
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [] {
            auto* confirm = qobject_cast<printConfirm*>(QApplication::activeModalWidget());
            if (!confirm) return;
            confirm->findChild<QLineEdit*>("pw")->setText("1234");
            confirm->findChild<QPushButton*>("buttonYes")->click();
        });
        watch.start();
    }

    static SnmpdAgent* agent;
    static QString startError;
    apptest::AppFolders folders;
    JobListener listener;
    std::unique_ptr<tavinP> window;
    QString cube;
};

SnmpdAgent* PrintCommandTest::agent = nullptr;
QString PrintCommandTest::startError;

TEST_F(PrintCommandTest, ACubeIsSlicedAndSentWithThePasswordLine) {
    window->LoadModelFile(cube);
    ASSERT_EQ(window->m_Scene.count(), 1);
    ASSERT_TRUE(window->ui.normalViewer->isChecked());
    // Little filament left: the job asks before it sends; meanwhile Print is refused.
    agent->setString(kArc + ".3.3.0", "100");

    QStringList boxes;
    commonDialog::ScopedModalHook hook([&](commonDialog& box) {
        boxes << box.messageText();
        if (box.messageText() == jobText("PrintMsgC")) {
            window->ui.print->click();
            box.clickYes();
            return;
        }
        box.clickOk();
    });
    QStringList confirmations;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* confirm = qobject_cast<printConfirm*>(QApplication::activeModalWidget());
        if (!confirm) return;
        auto* field = confirm->findChild<QLineEdit*>("pw");
        confirmations << (field->isVisible() ? "password" : "no password");
        field->setText("1234");
        // For a person to look at.
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        confirm->grab().save(QStringLiteral(VELTA_APP_IMAGES_DIR "/print_confirm_password.png"));
        confirm->findChild<QPushButton*>("buttonYes")->click();
    });
    watch.start();

    QTest::mouseClick(window->ui.print, Qt::LeftButton);
    EXPECT_EQ(confirmations, QStringList{"password"});
    ASSERT_FALSE(window->m_PrintJob.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->m_PrintJob.isNull(); }, 120000));
    ASSERT_TRUE(listener.waitForSenderClose(10000));

    EXPECT_TRUE(window->ui.layerViewer->isChecked());
    EXPECT_GT(window->ui.viewer->toolpathPreview.layerCount(), 50);
    const QByteArray file = readAll(window->m_Processor.finalTempPath);
    ASSERT_GT(file.size(), 1000);
    EXPECT_TRUE(listener.received() == ";PASSWORD:" + kDigest1234 + file)
        << listener.received().left(60).toStdString();
    EXPECT_EQ(boxes, (QStringList{jobText("PrintMsgC"), mainText("MainMsg_PrintRunning")}));
    commonDialog* jobBox = nullptr;
    for (commonDialog* box : window->findChildren<commonDialog*>()) {
        if (box->isVisible()) jobBox = box;
    }
    ASSERT_NE(jobBox, nullptr);
    EXPECT_EQ(jobBox->messageText(), jobText("PrintMsgG"));
    const QString log = folders.logText();
    EXPECT_TRUE(log.contains("Start Print"));
    EXPECT_TRUE(log.contains("securityPrint on"));
    EXPECT_FALSE(log.contains(kDigest1234));
    EXPECT_FALSE(log.contains(kSalt));
    jobBox->clickOk();
}

// Memory running short while the job is being made (its box, its wiring) leaves no job: the
// command ends with its message, and the next Print is not refused as running but sends the
// file.
TEST_F(PrintCommandTest, AShortageWhileTheJobIsMadeLeavesNoJobRunning) {
    window->LoadModelFile(cube);
    ASSERT_EQ(window->m_Scene.count(), 1);
    QStringList boxes;
    commonDialog::ScopedModalHook hook([&](commonDialog& box) {
        boxes << box.messageText();
        box.clickOk();
    });
    QTimer watch;
    confirmWithPassword(watch);
    const int boxesBefore = window->findChildren<commonDialog*>().size();

    shortagepoint::armForTesting("print job");
    bool left = false;
    try {
        window->startPrint();
    } catch (const std::bad_alloc&) {
        left = true;
    }
    shortagepoint::disarmForTesting();
    EXPECT_TRUE(shortagepoint::struckForTesting());
    EXPECT_FALSE(left) << "the shortage left the command";
    EXPECT_EQ(boxes.count(mainText("MainMsg_CommandOutOfMemory")), 1) << boxes.join('|').toStdString();
    EXPECT_TRUE(window->m_PrintJob.isNull());
    EXPECT_TRUE(window->findChildren<printControl*>().isEmpty());
    EXPECT_EQ(window->findChildren<commonDialog*>().size(), boxesBefore);

    window->startPrint();
    EXPECT_FALSE(boxes.contains(mainText("MainMsg_PrintRunning")));
    ASSERT_FALSE(window->m_PrintJob.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->m_PrintJob.isNull(); }, 120000));
    ASSERT_TRUE(listener.waitForSenderClose(10000));
    const QByteArray file = readAll(window->m_Processor.finalTempPath);
    ASSERT_GT(file.size(), 1000);
    EXPECT_TRUE(listener.received() == ";PASSWORD:" + kDigest1234 + file);
    for (commonDialog* box : window->findChildren<commonDialog*>()) {
        if (box->isVisible()) box->clickOk();
    }
}

// Memory running short in the slice that a job waits for (the models' world coordinates) ends
// the slice with its message and the job with its own: no job is left waiting, nothing is sent,
// and the next Print slices and sends the file.
TEST_F(PrintCommandTest, AShortageInTheSliceAJobWaitsForEndsTheJob) {
    window->LoadModelFile(cube);
    ASSERT_EQ(window->m_Scene.count(), 1);
    QStringList boxes;
    commonDialog::ScopedModalHook hook([&](commonDialog& box) {
        boxes << box.messageText();
        box.clickOk();
    });
    QTimer watch;
    confirmWithPassword(watch);

    shortagepoint::armForTesting("world coordinates");
    window->startPrint();
    ASSERT_FALSE(window->m_PrintJob.isNull());
    // The job asks for the slice as it starts; its slice runs short and answers.
    const bool ended = QTest::qWaitFor([&] { return window->m_PrintJob.isNull(); }, 120000);
    shortagepoint::disarmForTesting();
    ASSERT_TRUE(ended) << "the job still waits for its slice";
    EXPECT_TRUE(shortagepoint::struckForTesting());
    EXPECT_EQ(boxes, QStringList{QCoreApplication::translate("ZELKfffProcessor",
                                                             "MainMsg_SlicingOutOfMemory")});
    QStringList shown;
    for (commonDialog* box : window->findChildren<commonDialog*>()) {
        if (box->isVisible()) shown << box->messageText();
    }
    EXPECT_EQ(shown, QStringList{jobText("PrintMsgB")});
    EXPECT_TRUE(listener.received().isEmpty());
    EXPECT_FALSE(window->slicingBusy());
    for (commonDialog* box : window->findChildren<commonDialog*>()) {
        if (box->isVisible()) box->clickOk();
    }

    boxes.clear();
    window->startPrint();
    EXPECT_FALSE(boxes.contains(mainText("MainMsg_PrintRunning")));
    ASSERT_FALSE(window->m_PrintJob.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->m_PrintJob.isNull(); }, 120000));
    ASSERT_TRUE(listener.waitForSenderClose(10000));
    const QByteArray file = readAll(window->m_Processor.finalTempPath);
    ASSERT_GT(file.size(), 1000);
    EXPECT_TRUE(listener.received() == ";PASSWORD:" + kDigest1234 + file);
    for (commonDialog* box : window->findChildren<commonDialog*>()) {
        if (box->isVisible()) box->clickOk();
    }
}

TEST_F(PrintCommandTest, AtExitTheWindowCancelsTheRunningJobAndWaitsForIt) {
    // A job waiting for an answer the window never gives: its slicing request is not
    // delivered before the window goes.
    auto* job = new printControl;
    job->setParent(window.get());
    job->layerViewOn = false;
    job->connectionType = QStringLiteral("Network");
    QPointer<printControl> guarded(job);
    window->m_PrintJob = guarded;
    job->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return job->isRunning(); }, 5000));
    {
        // The window waits for the job it cancelled: a job that ignores the cancel would keep
        // it waiting for good.
        const testsupport::Watchdog watchdog("the window waiting for its cancelled job");
        window.reset();
    }
    EXPECT_TRUE(guarded.isNull());
}

TEST_F(PrintCommandTest, WebMonitoringOpensTheHomePageOfANetworkPrinterOnly) {
    QList<QUrl> opened;
    SystemBrowser::ScopedHook browser([&](const QUrl& url) { opened << url; });
    QStringList boxes;
    commonDialog::ScopedModalHook hook([&](commonDialog& box) {
        boxes << box.messageText();
        box.clickOk();
    });
    window->ui.actionWeb_Browser->trigger();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(opened, QList<QUrl>{QUrl("http://127.0.0.1")});

    window->m_PrinterInfo = {"USB", "Desk", "SN42", "MK310"};
    window->ui.actionWeb_Browser->trigger();
    EXPECT_EQ(boxes, QStringList{mainText("MainMsgH")});
    EXPECT_EQ(opened.size(), 1);

    // Print from the menu with nothing to print.
    boxes.clear();
    window->ui.actionPrint_2->trigger();
    EXPECT_EQ(boxes, QStringList{mainText("MainMsgQ")});
}

}  // namespace
