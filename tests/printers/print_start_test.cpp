// The print command's checks, in order, with the messages they show (captured), against a
// scripted SNMP agent with a loopback job port and a fake USB printer; the confirmation answered
// from a timer; the job started with the digest of the typed password; Print refused while a
// job runs; answers that reach only the job that asked; Web Monitoring with a captured browser.

#include "printers/print_start.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>
#include <mutex>
#include <new>

#include "printers/network_checks.h"
#include "printers/print_confirm.h"
#include "printers/print_control.h"
#include "printers/print_start_host.h"
#include "printers/usb_channel.h"
#include "profiles/cartridge_status.h"
#include "profiles/machine_profile.h"
#include "tests/common/test_support.h"
#include "tests/printers/fake_printer_host.h"
#include "tests/printers/fake_snmp_agent.h"
#include "tests/printers/fake_usb_printer.h"
#include "tests/printers/job_listener.h"
#include "tests/printers/printer_test_support.h"
#include "widgets/browser.h"
#include "widgets/common_dialog.h"
#include "widgets/settings_store.h"

namespace {

using printertest::kEnterpriseArc;
using printertest::kFakeCommunity;

// Address of every network printer in these tests. Jobs sent to it reach the listener through the
// reader's job port.
const QString kLoopback = QStringLiteral("127.0.0.1");
// The agent answers these object ids from the answers map. SetUp gives each one a passing value,
// and tests overwrite only the ids they need.
const QString kStatusOid = QStringLiteral("1.3.6.1.2.1.25.3.5.1.1.1");
const QString kSecurityOid = kEnterpriseArc + QStringLiteral(".10.1.0");
const QString kMaterialsOid = kEnterpriseArc + QStringLiteral(".3.4.0");
const QString kColorsOid = kEnterpriseArc + QStringLiteral(".3.1.0");
const QString kLengthsOid = kEnterpriseArc + QStringLiteral(".3.2.0");
const QString kUsedOid = kEnterpriseArc + QStringLiteral(".3.3.0");
const QString kMemoryOid = kEnterpriseArc + QStringLiteral(".1.1.7.0");
// Vendor and product ids given to configureUsbIds in UsbPrintStartTest. They match the ids the USB
// device is added with.
const QString kUsbModel = QStringLiteral("vid_1a2b&pid_0001");
// Written to the security-print salt setting in SetUp and cleared again in TearDown.
const QString kSalt = QStringLiteral("TESTSALT0123456");
// MD5 of kSalt + "1234", worked out outside this program.
const QString kDigest1234 = QStringLiteral("32fd8023f5152687337d532d63cf6861");

// Gives the print command its window state through plain fields, one field per override. calls
// records, in order, each window action the command or a job asks for. Slicing, message boxes and
// questions go through the printstart functions, with this host and its window as arguments.
class FakePrintHost : public PrintStartHost {
public:
    PrinterHost& printerHost() override { return printers; }
    bool gcodeFileOpened() const override { return opened; }
    QString openedGcodePath() const override { return openedPath; }
    const GcodeInformation& openedGcodeInformation() const override { return information; }
    int previewLayerCount() const override { return layers; }
    // The scene's model count is the size of outOfRange, so an empty vector means an empty scene.
    int modelCount() const override { return outOfRange.size(); }
    bool modelOutOfRange(int index) const override { return outOfRange.at(index); }
    bool layerViewChecked() const override { return layerView; }
    bool finishedGcodeCurrent() const override { return finishedCurrent; }
    bool replicationChecked() const override { return replication; }
    QStringList profileMaterials() const override { return materials; }
    std::vector<int> usedCartridgeList() const override { return used; }
    QString finishedGcodePath() const override { return finishedPath; }
    std::vector<double> filamentEstimate() const override { return filament; }
    // Records every slice. With sliceRunsShort set it throws, so the exception leaves
    // printstart::sliceForPrint and is caught in SliceForPrint.
    bool sliceScene() override {
        calls << "slice";
        if (sliceRunsShort) throw std::bad_alloc();
        return sliceResult;
    }
    QString shownPrinterName() const override { return printers.printer.printerName; }
    void closeTransformDialog() override { calls << "closeTransform"; }
    void openPrinterList() override { calls << "printerList"; }
    QPointer<printControl>& printJob() override { return job; }
    // As the window does: a shortage out of the slice is told, and goes no further.
    void SliceForPrint(const QPointer<printControl>& asking) override {
        try {
            printstart::sliceForPrint(*this, asking);
        } catch (const std::bad_alloc&) {
            ++shortagesTold;
        }
    }
    void setDialogContents(const QString& message, int type, bool ok, bool cancel, bool yes,
                           bool no, bool delay) override {
        // Boxes go to printstart with the host's window as parent, so tests find what a job showed
        // with findChildren on that window.
        printstart::showForJob(&printers.window, message, type, ok, cancel, yes, no, delay);
    }
    void setDialogExec(const QPointer<printControl>& asking, const QString& message, int type,
                       bool ok, bool cancel, bool yes, bool no, bool delay) override {
        // Passes the asking job's QPointer through, so the answer goes to that job and not to
        // whichever job is in printJob().
        printstart::askForJob(&printers.window, asking, message, type, ok, cancel, yes, no, delay);
    }
    void setLayerViewerMode() override { calls << "layerView"; }

    FakePrinterHost printers;
    bool opened = false;
    QString openedPath;
    GcodeInformation information;
    int layers = 0;
    // One model inside the range by default, so a plain scene passes the scene checks.
    QVector<bool> outOfRange{false};
    bool layerView = true;
    bool finishedCurrent = true;
    bool replication = false;
    // Matches the "PLA:PLA" the agent reports by default, so the cartridge check passes unless a
    // test changes one side.
    QStringList materials{"PLA", "PLA"};
    std::vector<int> used{0};
    QString finishedPath;
    // Nothing needed by default. KeysAnswerTheFilamentQuestionNo raises the first entry to 5000
    // against a reported length of 1 to get the filament question.
    std::vector<double> filament{0, 0};
    bool sliceResult = true;
    bool sliceRunsShort = false;  // the slice throws std::bad_alloc
    int shortagesTold = 0;
    QPointer<printControl> job;
    QStringList calls;
};

// Gives the two messages that carry a printer's text their placeholders, as the English
// translation does.
class PlaceholderTranslator : public QTranslator {
public:
    // Returns false so the translator is not treated as empty. Only MainMsgJ and MainMsgY in
    // context tavinP get a text; every other id returns an empty string, so Qt shows the source
    // id, which the expected events compare against.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) != "tavinP") return QString();
        // Its %1 and %2 are where the printer's name and address go, so the test can see how that
        // text arrives in the box.
        if (QByteArray(source) == "MainMsgJ") return QStringLiteral("Printer %1 at %2 is silent.");
        if (QByteArray(source) == "MainMsgY") return QStringLiteral("A cartridge holds %1.");
        return QString();
    }
};

// What the command showed: every message box (answered OK) and the confirmation, in order.
struct Shown {
    QStringList events;
    // One entry per confirmation, saying whether its security-print frame was visible.
    QStringList securityFrames;  // "shown" or "hidden" per confirmation
};

class PrintStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        // The listener and the agent must run first, because their ports feed the cartridge reader
        // below.
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(listener.start(&error)) << error.toStdString();
        ASSERT_TRUE(agent.start(&error)) << error.toStdString();
        printertest::configurePeers(kFakeCommunity, kEnterpriseArc);
        settings::write(QStringLiteral("deployment/securityPrintSalt"), kSalt);
        // Defaults under which every check passes: the state that leads to the confirmation,
        // security print off, and materials, colours, lengths and memory as a ready printer
        // reports them.
        setAnswer(kStatusOid, "3");
        setAnswer(kSecurityOid, "0,0000");
        setAnswer(kMaterialsOid, "PLA:PLA");
        setAnswer(kColorsOid, "1,2,3:4,5,6");
        setAnswer(kLengthsOid, "100:100");
        setAnswer(kUsedOid, "0:0");
        setAnswer(kMemoryOid, "500");
        // The agent calls this handler, and setAnswer changes the same map, hence the shared
        // mutex. An id without an answer gets an empty datagram list, so nothing is sent back for
        // it.
        agent.setHandler([this](const fakesnmp::Request& request) {
            std::lock_guard<std::mutex> lock(answersMutex);
            if (!answers.contains(request.oid)) return QVector<fakesnmp::Datagram>();
            return QVector<fakesnmp::Datagram>{
                {fakesnmp::From::Agent,
                 fakesnmp::stringResponse(request.community, request.requestId, request.oid,
                                          answers.value(request.oid))}};
        });
        setOnNetwork(true);
        // SNMP goes to the agent and jobs go to the listener.
        host.printers.reader = CartridgeInfoReader({agent.port(), listener.port(), 0});
        host.printers.printer = {"Network", "Lab", kLoopback, "MK320"};
        // Saves the profile so TearDown can restore the three fields the tests change.
        savedMachine = currentMachineProfile;
        currentMachineProfile.group_model = QStringLiteral("MK320");
        currentMachineProfile.machine_model = QStringLiteral("VELTA MK320");
        currentMachineProfile.has_web_camera = false;
        // Two CR LF lines; tests compare the listener's received bytes against exactly this
        // content.
        host.finishedPath = folder.filePath("job.gcode");
        ASSERT_TRUE(testsupport::writeAll(host.finishedPath, "G1 X1\r\nG1 Y2\r\n"));
    }

    void TearDown() override {
        settings::write(QStringLiteral("deployment/securityPrintSalt"), QString());
        // Ends any job a test left running before the interface source and the profile are put
        // back.
        printstart::endPrintJob(host.job);
        printertest::guardInterfaces();
        currentMachineProfile.group_model = savedMachine.group_model;
        currentMachineProfile.machine_model = savedMachine.machine_model;
        currentMachineProfile.has_web_camera = savedMachine.has_web_camera;
    }

    static void setOnNetwork(bool on) {
        // A computer on a network, or on none (the address is only looked at, never used).
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(QStringLiteral("192.0.2.10")));
        entry.setBroadcast(QHostAddress(QStringLiteral("192.0.2.255")));
        // Sets the interface list the checks read for every later call. With on false the list is
        // empty, and the checks report MainMsgI.
        setInterfaceAddressSource(
            [entry, on] { return on ? InterfaceAddressList{{entry}} : InterfaceAddressList(); });
    }

    void setAnswer(const QString& oid, const QByteArray& value) {
        std::lock_guard<std::mutex> lock(answersMutex);
        answers[oid] = value;
    }

    // Runs the command with every box answered OK and the confirmation answered with Yes
    // (typing password when it asks for one) or No.
    Shown print(bool yes = false, const QString& password = QString()) {
        // Answers every commonDialog the command opens and records its text; yesToQuestions picks
        // Yes over OK.
        Shown shown;
        commonDialog::ScopedModalHook hook([&](commonDialog& box) {
            shown.events << box.messageText();
            yesToQuestions ? box.clickYes() : box.clickOk();
        });
        // The confirmation is a printConfirm, not a commonDialog, so a 10 ms timer looks for a
        // visible one among the top-level widgets. The timer fires only while startPrint processes
        // events, for example while the confirmation is open.
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* confirm = qobject_cast<printConfirm*>(widget);
                if (!confirm || !confirm->isVisible()) continue;
                shown.events << "confirm";
                auto* frame = confirm->findChild<QFrame*>("frame_securityPrint");
                // Looks up the child named frame_securityPrint and dereferences it unchecked.
                shown.securityFrames << (frame->isVisible() ? "shown" : "hidden");
                if (!password.isEmpty()) {
                    confirm->findChild<QLineEdit*>("pw")->setText(password);
                }
                // The isVisible test above skips a confirmation once it is hidden, so each one is
                // counted once.
                confirm->findChild<QPushButton*>(yes ? "buttonYes" : "buttonNo")->click();
            }
        });
        watch.start();
        // Returns after the checks and the confirmation. A confirmed job goes on in host.job, so
        // tests wait for that pointer to become null.
        printstart::startPrint(host);
        return shown;
    }

    QTemporaryDir folder;
    JobListener listener;
    fakesnmp::Agent agent;
    std::mutex answersMutex;
    QMap<QString, QByteArray> answers;
    FakePrintHost host;
    MachineProfile savedMachine;
    bool yesToQuestions = false;  // message boxes are answered Yes instead of OK
};

TEST_F(PrintStartTest, WhatThereIsToPrint) {
    struct Case {
        const char* name;
        bool opened;
        int layers;
        QString path;
        QString fileModel;
        QString group;
        QVector<bool> outOfRange;
        QStringList expected;
    };
    const QString file = QStringLiteral("/tmp/opened.gcode");
    // The command stops at its first failing check with that check's message, and "confirm" means
    // every check passed. A file without a model passes on group MK320 but gives
    // MainMsg_DifferentModel_Gcode on MK311, while a file for MK311 passes there.
    const Case cases[] = {
        {"scene", false, 0, "", "NONE", "MK320", {false}, {"confirm"}},
        {"empty scene", false, 0, "", "NONE", "MK320", {}, {"MainMsgQ"}},
        {"model out of range", false, 0, "", "NONE", "MK320", {false, true}, {"MainMsgB"}},
        {"file without model", true, 5, file, "NONE", "MK320", {}, {"confirm"}},
        {"file without model on MK311",
         true,
         5,
         file,
         "NONE",
         "MK311",
         {},
         {"MainMsg_DifferentModel_Gcode"}},
        {"file of this model", true, 5, file, "MK311", "MK311", {}, {"confirm"}},
        {"file of another model",
         true,
         5,
         file,
         "MK320",
         "MK311",
         {},
         {"MainMsg_DifferentModel_Gcode"}},
        {"file without layers", true, 0, file, "NONE", "MK320", {}, {"MainMsgQ"}},
        {"file without path", true, 5, "", "NONE", "MK320", {}, {"MainMsgQ"}},
        {"file with a model out of range", true, 5, file, "NONE", "MK320", {true}, {"MainMsgB"}},
    };
    // The host keeps its state from case to case, so each case sets every field these checks read.
    for (const Case& c : cases) {
        host.opened = c.opened;
        host.layers = c.layers;
        host.openedPath = c.path;
        host.information.printerModel = c.fileModel;
        host.information.material = QStringList{"PLA", "PLA"};
        host.information.cartridgeUsed = {true, false};
        host.outOfRange = c.outOfRange;
        currentMachineProfile.group_model = c.group;
        EXPECT_EQ(print().events, c.expected) << c.name;
    }
}

// An opened file cut short goes on to the printer checks only on the user's Yes.
TEST_F(PrintStartTest, CutShortFileIsSentOnlyOnTheUsersWord) {
    host.opened = true;
    host.layers = 5;
    host.openedPath = QStringLiteral("/tmp/opened.gcode");
    host.information.printerModel = QStringLiteral("NONE");
    host.information.material = QStringList{"PLA", "PLA"};
    host.information.cartridgeUsed = {true, false};
    struct Case {
        bool incomplete;
        bool yes;
        QStringList expected;
    };
    // With No, the incomplete-file question is the last thing shown. With Yes, the checks go on to
    // the confirmation, and a complete file goes there directly.
    const Case cases[] = {
        {true, false, {"MainMsg_Print_IncompleteGcode"}},
        {true, true, {"MainMsg_Print_IncompleteGcode", "confirm"}},
        {false, false, {"confirm"}},
    };
    for (const Case& c : cases) {
        host.information.incomplete = c.incomplete;
        // Makes the modal hook click Yes on the incomplete-file question.
        yesToQuestions = c.yes;
        EXPECT_EQ(print().events, c.expected) << c.incomplete << c.yes;
    }
}

TEST_F(PrintStartTest, TheNetworkPrinterChecks) {
    // Listens and closes again to get a local port that nobody listens on, for the job-port case.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QStringList expected;
    };
    // State 4 still reaches the confirmation, like 3. A non-numeric state and 2147483647 both give
    // PrintMsg_UnreadableState. A printer without a model skips the model comparison.
    const Case cases[] = {
        {"ready", [] {}, {"confirm"}},
        {"printing", [this] { setAnswer(kStatusOid, "4"); }, {"confirm"}},
        {"off the network", [] { setOnNetwork(false); }, {"MainMsgI"}},
        {"nothing on the job port",
         [&] {
             host.printers.reader = CartridgeInfoReader({agent.port(), closedPort, 0});
         },
         {"<p>MainMsgJ</p>"}},
        {"state 1", [this] { setAnswer(kStatusOid, "1"); }, {"MainMsgX"}},
        {"state 6", [this] { setAnswer(kStatusOid, "6"); }, {"MainMsg_bedLevelling_req"}},
        {"state 7", [this] { setAnswer(kStatusOid, "7"); }, {"MainMsg_nozzleCalib_req"}},
        {"state 5", [this] { setAnswer(kStatusOid, "5"); }, {"MainMsgL"}},
        {"state as text", [this] { setAnswer(kStatusOid, "ready"); }, {"PrintMsg_UnreadableState"}},
        {"state 2147483647",
         [this] { setAnswer(kStatusOid, "2147483647"); },
         {"PrintMsg_UnreadableState"}},
        {"another model",
         [this] { host.printers.printer.model = "MK310"; },
         {"MainMsg_DiffrentModel"}},
        {"no model", [this] { host.printers.printer.model.clear(); }, {"confirm"}},
    };
    // Each case starts from the passing arrangement (state 3, on the network, listener port,
    // MK320) and then changes one thing.
    for (const Case& c : cases) {
        setAnswer(kStatusOid, "3");
        setOnNetwork(true);
        host.printers.reader = CartridgeInfoReader({agent.port(), listener.port(), 0});
        host.printers.printer = {"Network", "Lab", kLoopback, "MK320"};
        c.arrange();
        EXPECT_EQ(print().events, c.expected) << c.name;
    }
}

TEST_F(PrintStartTest, ThePrinterNameAndAMaterialShowAsPlainText) {
    PlaceholderTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress(QHostAddress::LocalHost), 0));
    // The port is taken while the server listens and closed before the print, so the job-port
    // check finds nothing there.
    host.printers.reader = CartridgeInfoReader({agent.port(), closed.serverPort(), 0});
    closed.close();
    host.printers.printer.printerName = "<b>Lab</b>";
    const Shown unreachable = print();
    ASSERT_EQ(unreachable.events.size(), 1);
    // The printer's name arrives escaped as text, not as markup, while the address appears as it
    // is.
    EXPECT_TRUE(unreachable.events[0].contains("&lt;b&gt;Lab&lt;/b&gt;"))
        << unreachable.events[0].toStdString();
    EXPECT_TRUE(unreachable.events[0].contains("127.0.0.1"));

    host.printers.reader = CartridgeInfoReader({agent.port(), listener.port(), 0});
    host.opened = true;
    host.layers = 3;
    host.openedPath = host.finishedPath;
    host.information.material = QStringList{"PLA"};
    host.information.cartridgeUsed = {true};
    // The file needs PLA in cartridge 0, but the printer reports a material with markup there. The
    // one message must carry that material escaped.
    setAnswer(kMaterialsOid, "<i>X</i>:PLA");
    const Shown material = print();
    ASSERT_EQ(material.events.size(), 1);
    EXPECT_TRUE(material.events[0].contains("&lt;i&gt;X&lt;/i&gt;"))
        << material.events[0].toStdString();
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(PrintStartTest, SecurityPrintIsAskedForOnlyWhenTheFlagIsOne) {
    setAnswer(kSecurityOid, "0,0000");
    Shown off = print();
    EXPECT_EQ(off.events, QStringList{"confirm"});
    EXPECT_EQ(off.securityFrames, QStringList{"hidden"});

    // The flag is followed by ", " and the digest has a trailing space.
    setAnswer(kSecurityOid, "1, " + kDigest1234.toLatin1() + " ");
    Shown on = print();
    EXPECT_EQ(on.events, QStringList{"confirm"});
    EXPECT_EQ(on.securityFrames, QStringList{"shown"});
    // Answering No leaves no job behind even with security print on.
    EXPECT_EQ(host.job, nullptr);
}

TEST_F(PrintStartTest, TheConfirmedJobGetsTheTrimmedDigestsPasswordAndTheFile) {
    setAnswer(kSecurityOid, "1, " + kDigest1234.toLatin1() + " ");
    // Types "1234" in the confirmation and clicks Yes.
    const Shown shown = print(true, "1234");
    EXPECT_EQ(shown.events, QStringList{"confirm"});
    ASSERT_NE(host.job, nullptr);
    // The job carries the digest without the spaces the printer reported around it.
    EXPECT_EQ(host.job->passwordHash, kDigest1234);
    EXPECT_EQ(host.job->address, kLoopback);
    EXPECT_EQ(host.job->usedCartridges, std::vector<int>{0});
    EXPECT_TRUE(host.job->layerViewOn);
    // The job's box is the window's; it ends with the success message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.job.isNull(); }, 30000));
    // The job port gets the password line with the digest, followed directly by the file's bytes.
    EXPECT_EQ(listener.received(), ";PASSWORD:" + kDigest1234.toLatin1() + "G1 X1\r\nG1 Y2\r\n");
    // The success message is the only box left on the window once the job has ended.
    const auto boxes = host.printers.window.findChildren<commonDialog*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->messageText(), "PrintMsgG");
}

// The filament question decides whether a print that may run dry starts: no key but Yes
// itself prints.
TEST_F(PrintStartTest, KeysAnswerTheFilamentQuestionNo) {
    // Cartridge 0 reports 1 against 5000 needed, so the job asks the filament question (PrintMsgC)
    // after the command has returned.
    setAnswer(kLengthsOid, "1:100");
    host.filament = {5000, 0};
    // Escape and Return must both answer No. Return goes to the focused widget, which must be
    // buttonNo.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        QStringList asked;
        QString focused;
        bool answeredNo = false;
        // Answers the job's question, which comes after the command returned, as a user does:
        // the key goes to the widget with the focus.
        commonDialog::ScopedModalHook jobQuestion([&](commonDialog& box) {
            asked << box.messageText();
            QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
            focused = target->objectName();
            QTest::keyClick(target, key);
            // Counts as No only when No was clicked and Yes was not.
            answeredNo = box.noClicked && !box.yesClicked;
        });
        EXPECT_EQ(print(true).events, QStringList{"confirm"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return host.job.isNull(); }, 30000)) << key;
        EXPECT_EQ(asked, QStringList{"PrintMsgC"}) << key;
        EXPECT_EQ(focused, "buttonNo") << key;
        EXPECT_TRUE(answeredNo) << key;
        // Waits until the job's connection has closed before checking that no bytes arrived.
        listener.waitForSenderClose(10000);
        EXPECT_TRUE(listener.received().isEmpty()) << key;
    }
}

TEST_F(PrintStartTest, TheCartridgesMustHoldTheJobsMaterials) {
    struct Case {
        const char* name;
        QByteArray reported;
        bool opened;
        bool replication;
        QStringList profiles;
        std::vector<int> used;
        QStringList expected;
    };
    // Only cartridges in used are compared, so a differing unused cartridge passes. FLEXIBLE in a
    // profile matches FLEX from the printer. In replication, PLA:PLA against profiles PLA and ABS
    // passes, but a printer reporting PLA:ABS is refused. An empty reported material is refused,
    // with a different message for an opened file.
    const Case cases[] = {
        {"same materials", "PLA:ABS", false, false, {"PLA", "ABS"}, {0, 1}, {"confirm"}},
        {"another material", "PLA:PLA", false, false, {"PLA", "ABS"}, {0, 1}, {"MainMsgK"}},
        {"an unused cartridge differs", "PLA:PLA", false, false, {"PLA", "ABS"}, {0}, {"confirm"}},
        {"flexible shown as FLEX", "FLEX", false, false, {"FLEXIBLE", "PLA"}, {0}, {"confirm"}},
        {"replication compares cartridge 0 only",
         "PLA:PLA",
         false,
         true,
         {"PLA", "ABS"},
         {0, 1},
         {"confirm"}},
        {"replication with different materials",
         "PLA:ABS",
         false,
         true,
         {"PLA", "ABS"},
         {0, 1},
         {"msg_replicate_diff"}},
        {"not reported, sliced job",
         ":PLA",
         false,
         false,
         {"PLA", "PLA"},
         {0},
         {"MainMsg_cartridge_not_detected"}},
        {"not reported, opened file", ":PLA", true, false, {}, {}, {"<p>MainMsgY</p>"}},
        {"opened file, same material", "PLA:PLA", true, false, {}, {}, {"confirm"}},
    };
    for (const Case& c : cases) {
        setAnswer(kMaterialsOid, c.reported);
        host.opened = c.opened;
        host.layers = 4;
        host.openedPath = host.finishedPath;
        // For opened-file cases the file uses only cartridge 0, with PLA.
        host.information.material = QStringList{"PLA", "NONE"};
        host.information.cartridgeUsed = {true, false};
        host.replication = c.replication;
        host.materials = c.profiles;
        host.used = c.used;
        EXPECT_EQ(print().events, c.expected) << c.name;
    }
}

TEST_F(PrintStartTest, AnOpenedFileUsingACartridgeTheMachineLacksIsRefused) {
    host.opened = true;
    host.layers = 4;
    host.openedPath = host.finishedPath;
    host.information.material = QStringList{"PLA", "PLA", "PLA"};
    host.information.cartridgeUsed = {true, false, true};
    setAnswer(kMaterialsOid, "PLA:PLA");
    // The file uses a third cartridge while the printer reports two materials.
    EXPECT_EQ(print().events, QStringList{"MainMsg_DifferentModel_Gcode"});
    // Used flags beyond the file's material list.
    host.information.material = QStringList{"PLA"};
    // A used flag at index 1 has no entry in the file's one-item material list, and it is refused
    // the same way.
    host.information.cartridgeUsed = {false, true};
    EXPECT_EQ(print().events, QStringList{"MainMsg_DifferentModel_Gcode"});
}

TEST_F(PrintStartTest, NoPrinterOpensTheListAfterItsMessage) {
    host.printers.printer = PrinterInfo();
    EXPECT_EQ(print().events, QStringList{"MainMsgG"});
    // After the message, the transform dialog is closed and then the printer list opened.
    EXPECT_EQ(host.calls, (QStringList{"closeTransform", "printerList"}));
}

TEST_F(PrintStartTest, PrintIsRefusedWhileTheJobRuns) {
    // A job that waits for its slicing answer keeps running.
    auto* running = new printControl;
    running->layerViewOn = false;
    running->connectionType = QStringLiteral("Network");
    // Makes the running job the window's current job, which the command checks first.
    host.job = running;
    running->start();
    EXPECT_EQ(print().events, QStringList{"MainMsg_PrintRunning"});
    // The refusal comes before any window action.
    EXPECT_TRUE(host.calls.isEmpty());
    // The thread must be finished before the delete below. After that, Print reaches the
    // confirmation again.
    printstart::endPrintJob(host.job);
    EXPECT_TRUE(running->isFinished());
    delete running;
    EXPECT_EQ(print().events, QStringList{"confirm"});
}

TEST_F(PrintStartTest, AnswersReachOnlyTheJobThatAsked) {
    printControl asking;
    printControl current;
    host.job = &current;
    host.filament = {12.5, 0};
    // The slice result and host.filament go to asking, though host.job points at current.
    host.SliceForPrint(QPointer<printControl>(&asking));
    EXPECT_TRUE(asking.answerReady.load());
    EXPECT_TRUE(asking.sliceOk.load());
    EXPECT_EQ(asking.neededFilament, (std::vector<double>{12.5, 0}));
    EXPECT_FALSE(current.answerReady.load());

    commonDialog::ScopedModalHook hook([](commonDialog& box) { box.clickYes(); });
    // Cleared so the checks below see the answer to the question, not the slicing answer.
    asking.answerReady.store(false);
    host.setDialogExec(QPointer<printControl>(&asking), "PrintMsgC", 4, false, false, true, true,
                       false);
    EXPECT_TRUE(asking.answerReady.load());
    EXPECT_TRUE(asking.answerYes.load());
    EXPECT_FALSE(current.answerReady.load());

    // A job that ended while the window sliced or asked gets nothing, and nothing breaks.
    auto* ended = new printControl;
    // The QPointer turns null when the job is deleted, so both calls below receive a null job.
    QPointer<printControl> guarded(ended);
    delete ended;
    host.SliceForPrint(guarded);
    host.setDialogExec(guarded, "PrintMsgC", 4, false, false, true, true, false);
    EXPECT_FALSE(current.answerReady.load());
    // The slice still runs for the ended job, so two slices are recorded; only the answer is
    // dropped.
    EXPECT_EQ(host.calls, (QStringList{"slice", "slice"}));
}

// Memory runs short in the slice the job asked the window for, thrown out of the slice itself
// (not answered false by the Slice command's own handler): the job ends at once without its
// answer and sends nothing, and no job is left waiting; the next Print sends the file.
TEST_F(PrintStartTest, ASliceThatRunsShortEndsTheJob) {
    // With the layer view off, the job asks the window to slice before it sends.
    host.layerView = false;
    host.sliceRunsShort = true;
    EXPECT_EQ(print(true).events, QStringList{"confirm"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.job.isNull(); }, 10000))
        << "the job still waits for its slice";
    // The layer view is never switched on, because the slice ended in the exception.
    EXPECT_EQ(host.calls, (QStringList{"closeTransform", "slice"}));
    EXPECT_EQ(host.shortagesTold, 1);
    EXPECT_EQ(listener.received(), QByteArray());
    // Removes the boxes the first job left on the window before the second run.
    for (commonDialog* box : host.printers.window.findChildren<commonDialog*>()) delete box;

    host.sliceRunsShort = false;
    host.calls.clear();
    EXPECT_EQ(print(true).events, QStringList{"confirm"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.job.isNull(); }, 30000));
    // After a successful slice the window is switched to the layer view.
    EXPECT_EQ(host.calls, (QStringList{"closeTransform", "slice", "layerView"}));
    // Security print is off, so the file's bytes arrive without a password line.
    EXPECT_EQ(listener.received(), QByteArray("G1 X1\r\nG1 Y2\r\n"));
}

TEST_F(PrintStartTest, WebMonitoringOpensOnlyTheNetworkPrintersHomePage) {
    QList<QUrl> opened;
    SystemBrowser::ScopedHook browser([&](const QUrl& url) { opened << url; });
    QStringList boxes;
    commonDialog::ScopedModalHook hook([&](commonDialog& box) {
        boxes << box.messageText();
        box.clickOk();
    });
    // The default printer is a network printer at the loopback address on a connected computer, so
    // the browser opens with no box.
    printstart::viewBrowser(host);
    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), "http://127.0.0.1");

    opened.clear();
    struct Case {
        const char* name;
        PrinterInfo printer;
        bool network;
        QString expected;
    };
    // Only a printer at a numeric address reaches the browser. A host name gets MainMsgJ, a USB
    // printer MainMsgH, no network MainMsgI, and no printer MainMsgG.
    const Case cases[] = {
        {"no printer", {}, true, "MainMsgG"},
        {"USB", {"USB", "Desk", "SN42", "MK320"}, true, "MainMsgH"},
        {"off the network", {"Network", "Lab", kLoopback, "MK320"}, false, "MainMsgI"},
        {"a host name", {"Network", "Lab", "localhost", "MK320"}, true, "<p>MainMsgJ</p>"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        host.printers.printer = c.printer;
        setOnNetwork(c.network);
        printstart::viewBrowser(host);
        EXPECT_EQ(boxes, QStringList{c.expected}) << c.name;
    }
    EXPECT_TRUE(opened.isEmpty());
    // Only the no-printer case opens the printer list.
    EXPECT_EQ(host.calls, QStringList{"printerList"});
}

TEST_F(PrintStartTest, WebMonitoringSaysWhenNoBrowserCanBeOpened) {
    QList<QUrl> asked;
    // An opener that returns false, as when no browser can be started.
    SystemBrowser::ScopedOpener none([&asked](const QUrl& url) {
        asked << url;
        return false;
    });
    QStringList boxes;
    commonDialog::ScopedModalHook hook([&](commonDialog& box) {
        boxes << box.messageText();
        box.clickOk();
    });
    printstart::viewBrowser(host);
    EXPECT_EQ(asked, QList<QUrl>{QUrl("http://127.0.0.1")});
    EXPECT_EQ(boxes, QStringList{"<p>MainMsg_NoBrowser</p>"});
}

// A printer whose job port answers but whose agent stays silent: the checks wait out their SNMP
// time-outs behind the progress box while the window goes on handling its events, and Cancel in
// the box ends the command without a message.
TEST_F(PrintStartTest, ChecksOfASilentPrinterKeepTheWindowRunningAndCanBeCancelled) {
    // An empty handler, so the agent answers no request.
    agent.setHandler(fakesnmp::Agent::Handler());
    {
        const printertest::ProgressWatch watch;
        const Shown shown = print();
        // The unanswered state reads "2".
        EXPECT_EQ(shown.events, QStringList{"MainMsgL"});
        EXPECT_GE(watch.ticksWithBox(), 0) << "no progress box";
        EXPECT_GT(watch.ticks(), 10) << "the window handled no events while the checks ran";
    }
    {
        // Constructed with true, the watch cancels the progress box, as cancelled() shows after
        // the print.
        const printertest::ProgressWatch watch(true);
        const Shown shown = print();
        EXPECT_TRUE(watch.cancelled());
        EXPECT_TRUE(shown.events.isEmpty()) << shown.events.join(", ").toStdString();
    }
    // One connection to the job port for each of the two print calls.
    EXPECT_EQ(listener.connections(), 2) << "each check asked the job port once";
}

class UsbPrintStartTest : public PrintStartTest {
protected:
    void SetUp() override {
        PrintStartTest::SetUp();
        QString error;
        ASSERT_TRUE(usbPrinter.start(&error)) << error.toStdString();
        // Adds the device with vendor 1a2b and product 0001. The printer answers by command name
        // with the values below, which match the network defaults.
        ASSERT_TRUE(tree.addDevice(0, "1a2b", "0001", usbPrinter.nodePath()));
        usbPrinter.setAnswer("SERIAL", "USB-7");
        usbPrinter.setAnswer("PRINTONLINE", "Y");
        usbPrinter.setAnswer("FILAMATERIAL", "PLA:PLA");
        usbPrinter.setAnswer("FILACOLOR", "1,2,3:4,5,6");
        usbPrinter.setAnswer("FILAUSED", "0:0");
        usbPrinter.setAnswer("FILALENGTH", "100:100");
        usbPrinter.setAnswer("SECURITYPRINT", "0,0000");
        printertest::configureUsbIds(kUsbModel, QString());
        setUsbDeviceRoots(tree.roots());
        // For a USB printer the ip field holds the serial, which must match the SERIAL answer.
        host.printers.printer = {"USB", "Desk", "USB-7", "MK320"};
    }
    void TearDown() override {
        printertest::guardUsbDevices();
        printertest::configureUsbIds(QString(), QString());
        PrintStartTest::TearDown();
    }

    FakeUsbPrinter usbPrinter;
    FakeUsbTree tree;
};

TEST_F(UsbPrintStartTest, TheUsbPrinterChecks) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QStringList expected;
    };
    // When one of the four cartridge answers is missing, the command ends with no box and no
    // confirmation. A different serial gives MainMsgS.
    const Case cases[] = {
        {"online", [] {}, {"confirm"}},
        {"offline", [this] { usbPrinter.setAnswer("PRINTONLINE", "N"); }, {"MainMsgL"}},
        {"three of four answers", [this] { usbPrinter.removeAnswer("FILAUSED"); }, {}},
        {"another serial", [this] { host.printers.printer.ip = "USB-8"; }, {"MainMsgS"}},
        {"another model",
         [this] { host.printers.printer.model = "MK310"; },
         {"MainMsg_DiffrentModel"}},
    };
    for (const Case& c : cases) {
        usbPrinter.setAnswer("PRINTONLINE", "Y");
        usbPrinter.setAnswer("FILAUSED", "0:0");
        host.printers.printer = {"USB", "Desk", "USB-7", "MK320"};
        c.arrange();
        EXPECT_EQ(print().events, c.expected) << c.name;
        // After each case the device's open count must be back to 0.
        EXPECT_EQ(usbPrinter.openCount(), 0) << c.name;
    }
    host.printers.printer = {"USB", "Desk", "USB-7", "MK320"};
    // Flag and digest with no space between them also show the security frame.
    usbPrinter.setAnswer("SECURITYPRINT", "1," + kDigest1234);
    const Shown secured = print();
    EXPECT_EQ(secured.securityFrames, QStringList{"shown"});
}

}  // namespace

// The layer view's finished file is sent as it is only while it was made from the scene and
// profiles as they are; otherwise the job has the scene sliced first. An opened file is sent
// as it is.
TEST_F(PrintStartTest, TheLayerViewsFileIsSentAsItIsOnlyWhileItFitsTheScene) {
    struct Case {
        const char* name;
        bool layerView;
        bool current;
        bool opened;
        bool sentAsItIs;
    };
    // The finished file goes as it is only in the layer view while it is current; otherwise the
    // scene is sliced first. An opened file always goes as it is.
    const Case cases[] = {
        {"layer view, file current", true, true, false, true},
        {"layer view, scene or profiles changed since", true, false, false, false},
        {"normal view", false, true, false, false},
        {"opened G-code file", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.layerView = c.layerView;
        host.finishedCurrent = c.current;
        host.opened = c.opened;
        // The layer count matters only for an opened file; scene runs use 0.
        host.layers = c.opened ? 3 : 0;
        host.openedPath = c.opened ? host.finishedPath : QString();
        host.information.material = QStringList{"PLA"};
        host.information.cartridgeUsed = {true};
        host.calls.clear();
        const Shown shown = print(true);
        EXPECT_EQ(shown.events, QStringList{"confirm"});
        ASSERT_NE(host.job, nullptr);
        // layerViewOn on the job tells whether it sends the file as it is.
        EXPECT_EQ(host.job->layerViewOn, c.sentAsItIs);
        ASSERT_TRUE(QTest::qWaitFor([&] { return host.job.isNull(); }, 30000));
        // A job that does not send the file as it is asks the window for a slice.
        EXPECT_EQ(host.calls.contains("slice"), !c.sentAsItIs)
            << host.calls.join(",").toStdString();
        // Removes the success box so each case starts with a window without boxes.
        for (commonDialog* box : host.printers.window.findChildren<commonDialog*>()) delete box;
    }
}
