// The main window's printers: the default printer of myPrinters.ini made current at start-up
// and read from a fake network printer (a real snmpd with a loopback job port), the printer
// list opened from the menu, the cartridge panel after a model switch and the cartridge
// information dialog.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAddressEntry>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "app/mainwindow/tavinp.h"
#include "printers/add_ip_address.h"
#include "printers/add_my_printer.h"
#include "printers/cartridge_dialog.h"
#include "printers/my_printers.h"
#include "printers/network_checks.h"
#include "printers/printer_search.h"
#include "profiles/cartridge_status.h"
#include "tests/app/app_test_support.h"
#include "tests/common/test_support.h"
#include "tests/common/window_settle.h"
#include "tests/printers/fake_usb_printer.h"
#include "tests/printers/snmpd_agent.h"
#include "widgets/common_dialog.h"

namespace {

using apptest::AppFolders;

// The SNMP community the suite's agent is started with; SetUp also stores it as
// printerPeers/snmpCommunity, and the window's reads get answers only when the two match.
const QString kCommunity = QStringLiteral("vtestro");
// The enterprise OID prefix: SetUp puts the cartridge strings under kArc + ".3.x.0" and stores the
// same prefix as printerPeers/enterpriseArc, so the window asks for exactly those OIDs.
const QString kArc = QStringLiteral("1.3.6.1.4.1.99999");

// Builds one myPrinters.ini record as five newline-terminated lines: type, name, model, address
// and mark. For example, record("USB", "Desk", "MK320", "SN42", "N") gives
// "USB\nDesk\nMK320\nSN42\nN\n". Callers join records to make a list, and in these tests the one
// marked "Y" is the default the window takes.
QByteArray record(const char* type, const char* name, const char* model, const char* address,
                  const char* mark) {
    return QByteArray(type) + '\n' + name + '\n' + model + '\n' + address + '\n' + mark + '\n';
}

class MainWindowPrintersTest : public ::testing::Test {
protected:
    // One snmpd agent serves the whole suite. If it fails to start, it is deleted and left null
    // with the reason in startError, and each test then stops in SetUp with that text instead of
    // using a dead agent.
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

    // The window reads the model and its peers when it is constructed, so every setting is written
    // here before any test builds a tavinP.
    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        ASSERT_NE(agent, nullptr) << startError.toStdString();
        ASSERT_TRUE(folders.addModel("MK310"));
        ASSERT_TRUE(folders.addModel("MK320"));
        tavinP::writeSetting("model", "MK320");
        // The window reads its printer peers when it is constructed.
        tavinP::writeSetting("printerPeers/snmpCommunity", kCommunity);
        tavinP::writeSetting("printerPeers/enterpriseArc", kArc);
        // Clearing first keeps strings that one test set, such as the system OIDs of the search
        // tests, from reaching the next.
        agent->clearValues();
        // One field per cartridge, split at ':'. The panel tests expect the materials PLA and ABS
        // and the first colour 10,20,30.
        agent->setString(kArc + ".3.4.0", "PLA:ABS");
        agent->setString(kArc + ".3.1.0", "10,20,30:40,50,60");
        agent->setString(kArc + ".3.2.0", "100:100");
        agent->setString(kArc + ".3.3.0", "40:0");
        // Port 0 lets the system pick a free loopback port, read back with serverPort() and passed
        // on together with the agent's port.
        ASSERT_TRUE(jobPort.listen(QHostAddress(QHostAddress::LocalHost), 0));
        tavinP::setPrinterPorts({agent->port(), jobPort.serverPort()});
        ASSERT_TRUE(QDir().mkpath(folders.dataFolder()));
    }
    // Puts back the default ports and the real interface list, so a later test sees neither this
    // test's ports nor its loopback address.
    void TearDown() override {
        tavinP::setPrinterPorts(PrinterPorts());
        setInterfaceAddressSource({});
    }

    // The computer's address for the printer search, in place of its interfaces.
    static void useLocalAddress(const char* address) {
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(QString(address)));
        entry.setBroadcast(QHostAddress(QStringLiteral("127.255.255.255")));
        setInterfaceAddressSource([entry] { return InterfaceAddressList{{entry}}; });
    }

    void writeList(const QByteArray& bytes) {
        // An ASSERT here only leaves this helper: a failed write is recorded, but the calling test
        // goes on.
        ASSERT_TRUE(testsupport::writeAll(folders.dataFolder() + "/myPrinters.ini", bytes));
    }

    // The material texts of the window's cartridge panel, top to bottom.
    static QStringList panelTexts(tavinP& window) {
        QStringList texts;
        for (const QLabel* label : window.ui.frame_filaInfo->findChildren<QLabel*>("filaInfo"))
            texts << label->text();
        return texts;
    }
    static bool waitForPanel(tavinP& window, const QStringList& texts) {
        // The printer is read after construction, so the panel is polled for up to 60 seconds. A
        // timeout returns false, and the caller's ASSERT reports it.
        return QTest::qWaitFor([&] { return panelTexts(window) == texts; }, 60000);
    }

    // For a person to look at.
    static void saveImage(QWidget* widget, const char* name) {
        // The folder comes from the VELTA_APP_IMAGES_DIR macro and is created if it is missing. A
        // failed save is only an EXPECT, so the test carries on.
        ASSERT_TRUE(QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR)));
        EXPECT_TRUE(widget->grab().save(QStringLiteral(VELTA_APP_IMAGES_DIR "/") + name));
    }

    // Shared by all tests of the suite, and null when the agent could not start.
    static SnmpdAgent* agent;
    static QString startError;
    AppFolders folders;
    // One per test, so each test gets a fresh port; the server closes when the fixture is
    // destroyed.
    QTcpServer jobPort;
};

SnmpdAgent* MainWindowPrintersTest::agent = nullptr;
QString MainWindowPrintersTest::startError;

TEST_F(MainWindowPrintersTest, TheDefaultPrinterIsShownAndReadUnasked) {
    // The network record is the default. Its name carries markup so the check can show that the
    // name field keeps the literal "<i>" text.
    writeList(record("USB", "Desk", "MK320", "SN42", "N") +
              record("Network", "Lab <i>2</i>", "MK320", "127.0.0.1", "Y"));
    tavinP window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.m_PrinterInfo.printerName, "Lab <i>2</i>");
    EXPECT_EQ(window.m_PrinterInfo.ip, "127.0.0.1");
    EXPECT_EQ(window.ui.printerName->toPlainText(), "Lab <i>2</i>");
    ASSERT_TRUE(waitForPanel(window, {"PLA", "ABS"}));
    // fila_05 takes the first cartridge's colour from the agent's ".3.1.0" string.
    const auto* cell = window.ui.frame_filaInfo->findChild<QLabel*>("fila_05");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->styleSheet(), "background-color: rgb(10,20,30);");
    EXPECT_EQ(window.ui.frame_filaInfo->findChild<QLabel*>("fila_06")->styleSheet(),
              "background-color: rgb(36, 78, 120);");
    // The layout is settled before the grab, so the saved image shows the final arrangement.
    ASSERT_TRUE(testsupport::settleLayout(&window));
    saveImage(&window, "main_window_default_printer.png");
}

// A USB printer as the default: read at start-up as when it is chosen in the list.
TEST_F(MainWindowPrintersTest, TheDefaultUsbPrinterIsReadAtStartUp) {
    FakeUsbPrinter usb;
    QString error;
    ASSERT_TRUE(usb.start(&error)) << error.toStdString();
    FakeUsbTree tree;
    // The fake tree lists one device with vendor 1a2b and product 0001, pointing at the fake's
    // node. The usbHardwareId1 setting below names the same pair.
    ASSERT_TRUE(tree.addDevice(0, "1a2b", "0001", usb.nodePath()));
    // SERIAL SN42 is also the address field of the USB record, and the window shows it as
    // m_PrinterInfo.ip.
    usb.setAnswer("SERIAL", "SN42");
    usb.setAnswer("FILAMATERIAL", "PLA:ABS");
    usb.setAnswer("FILACOLOR", "10,20,30:40,50,60");
    usb.setAnswer("FILAUSED", "40:0");
    usb.setAnswer("FILALENGTH", "100:100");
    tavinP::writeSetting("printerPeers/usbHardwareId1", "vid_1a2b&pid_0001");
    // The real device roots are kept, so they can be put back once the window is gone.
    const UsbDeviceRoots systemRoots = usbDeviceRoots();
    setUsbDeviceRoots(tree.roots());
    writeList(record("Network", "Lab", "MK320", "127.0.0.1", "N") +
              record("USB", "Desk", "MK320", "SN42", "Y"));
    {
        tavinP window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.m_PrinterInfo.ip, "SN42");
        EXPECT_TRUE(waitForPanel(window, {"PLA", "ABS"}))
            << panelTexts(window).join(", ").toStdString();
        const auto* cell = window.ui.frame_filaInfo->findChild<QLabel*>("fila_05");
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->styleSheet(), "background-color: rgb(10,20,30);");
    }
    setUsbDeviceRoots(systemRoots);
}

TEST_F(MainWindowPrintersTest, TheDefaultOfAnotherModelSwitchesTheWindowFirst) {
    // The default is an MK310 while the setting says MK320, so the window is expected to switch to
    // MK310 before it reads the printer.
    writeList(record("USB", "Desk", "MK320", "SN42", "N") +
              record("Network", "Small", "MK310", "127.0.0.1", "Y"));
    // The window is never shown: construction alone makes the switch and starts the read.
    tavinP window;
    EXPECT_EQ(window.m_Model, "MK310");
    EXPECT_EQ(window.m_CartridgeCount, 1);
    EXPECT_EQ(window.m_PrinterInfo.printerName, "Small");
    // One cartridge on the machine: the printer's second cartridge is not shown.
    ASSERT_TRUE(waitForPanel(window, {"PLA"}));
}

TEST_F(MainWindowPrintersTest, WithoutADefaultNoPrinterIsCurrentAndTheRowsHaveNoInfo) {
    // The only record is marked "N", so there is no default.
    writeList(record("Network", "Lab", "MK320", "127.0.0.1", "N"));
    tavinP window;
    EXPECT_TRUE(window.m_PrinterInfo.connectionType.isEmpty());
    EXPECT_TRUE(window.ui.printerName->toPlainText().isEmpty());
    // The model switch of the start left one row per cartridge.
    EXPECT_EQ(panelTexts(window), (QStringList{"No Info.", "No Info."}));
    // Switching to the one-cartridge model trims the panel to a single row.
    ASSERT_TRUE(window.setPrinterModel("MK310", true));
    EXPECT_EQ(panelTexts(window), QStringList{"No Info."});
}

TEST_F(MainWindowPrintersTest, TheListFromTheMenuChoosesAndForgetsThePrinter) {
    writeList(record("Network", "Lab", "MK320", "127.0.0.1", "Y"));
    {
        tavinP window;
        ASSERT_TRUE(waitForPanel(window, {"PLA", "ABS"}));
        // The action opens MyPrinters as a child of the window, so findChild can reach it.
        window.ui.actionMy_Printers->trigger();
        auto* dialog = window.findChild<MyPrinters*>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        auto* tree = dialog->findChild<QTreeWidget*>("myPrinters");
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        saveImage(dialog, "my_printers.png");
        // The default's row starts out current.
        EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
        // Deleting the default, then OK without a row: the window has no printer left.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualRect(tree->model()->index(0, MyPrinters::kDel)).center());
        QStringList messages;
        // The hook answers each modal commonDialog with OK and keeps its text, so the OK click
        // below does not block. It has to be in place before that click.
        commonDialog::ScopedModalHook hook([&messages](commonDialog& box) {
            messages << box.messageText();
            box.clickOk();
        });
        // The QPointer turns null once the dialog is deleted, so the test can wait for that
        // without touching a freed pointer.
        QPointer<MyPrinters> guard(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>("buttonOK"), Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_FALSE(messages[0].isEmpty());
        EXPECT_NE(messages[0], "MyPrintersMsgB");
        EXPECT_TRUE(window.m_PrinterInfo.ip.isEmpty());
        EXPECT_TRUE(window.ui.printerName->toPlainText().isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&guard] { return guard.isNull(); }, 5000));
        // With its only row deleted, the list file is written back empty.
        EXPECT_EQ(testsupport::readAll(folders.dataFolder() + "/myPrinters.ini"), QByteArray());
    }
    // A new window reads the empty file and has no current printer.
    tavinP next;
    EXPECT_TRUE(next.m_PrinterInfo.connectionType.isEmpty());
}

TEST_F(MainWindowPrintersTest, CartridgeInformationConfirmedRebuildsThePanel) {
    writeList(record("Network", "Lab", "MK320", "127.0.0.1", "Y"));
    tavinP window;
    ASSERT_TRUE(waitForPanel(window, {"PLA", "ABS"}));
    // Cartridge 0's custom colour is set before the dialog opens, so turning custom colour on
    // shows 200,100,0.
    CartridgeStatus::setCustomColorString(0, "200,100,0");
    int changes = 0;
    // Counts customColorChanged: one emission when the dialog opens, and a second after OK.
    QObject::connect(&window, &tavinP::customColorChanged, [&changes] { ++changes; });
    window.ui.actionCartridge_Information->trigger();
    auto* dialog = window.findChild<CartridgeDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    saveImage(dialog, "cartridge_information.png");
    // Opening read the printer again and rebuilt the panel.
    EXPECT_EQ(changes, 1);
    // Clicking the check box and then OK is expected to turn on custom colours and repaint fila_00
    // with the custom colour.
    QTest::mouseClick(dialog->findChild<QWidget*>("checkBox_usingCustomColor"), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("buttonOK"), Qt::LeftButton);
    EXPECT_TRUE(CartridgeStatus::usingCustomColor());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(window.ui.frame_filaInfo->findChild<QLabel*>("fila_00")->styleSheet(),
              "background-color: rgb(200,100,0);");
}

}  // namespace

namespace {

TEST_F(MainWindowPrintersTest, APrinterFoundByAddressFromTheMenuJoinsTheList) {
    // The USB record stays the default, so the printer found by address joins the list marked "N".
    writeList(record("USB", "Desk", "MK320", "SN42", "Y"));
    useLocalAddress("127.0.0.20");
    // Standard MIB-II and printer OIDs. The entry takes its name Workshop from sysName and its
    // model MK310 from "VELTA MK310".
    agent->setString("1.3.6.1.2.1.1.1.0", "TALMER");
    agent->setString("1.3.6.1.2.1.25.3.2.1.3.1", "3D Machine");
    agent->setString("1.3.6.1.2.1.1.5.0", "Workshop");
    agent->setString("1.3.6.1.2.1.43.5.1.1.16.1", "VELTA MK310");
    tavinP window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    window.ui.actionAdd_IP_Address->trigger();
    auto* byAddress = window.findChild<AddIPAddress*>();
    ASSERT_NE(byAddress, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(byAddress));
    // The last field is "001", yet the list records 127.0.0.1.
    const char* fields[] = {"127", "0", "0", "001"};
    for (int i = 0; i < 4; ++i) {
        byAddress->findChild<QLineEdit*>(QString("ip%1").arg(i))->setText(fields[i]);
    }
    saveImage(byAddress, "add_ip_address.png");
    // The dialog goes away after Add, and the QPointer shows when it has been deleted.
    QPointer<AddIPAddress> guard(byAddress);
    QTest::mouseClick(byAddress->findChild<QPushButton*>("buttonAdd"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&guard] { return guard.isNull(); }, 5000));

    auto* list = window.findChild<MyPrinters*>();
    ASSERT_NE(list, nullptr);
    // getComp lists the records flat, five strings each: the existing USB record first, then the
    // new one.
    EXPECT_EQ(list->getComp(), (QStringList{"USB", "Desk", "MK320", "SN42", "Y", "Network",
                                            "Workshop", "MK310", "127.0.0.1", "N"}));
    list->close();
}

TEST_F(MainWindowPrintersTest, TheMenuSearchesTheNetworkAndUsbAndStopsOnCancel) {
    // With an empty list, the found printer becomes the default and is marked "Y".
    writeList(QByteArray());
    useLocalAddress("127.0.0.20");
    agent->setString("1.3.6.1.2.1.1.1.0", "TALMER");
    agent->setString("1.3.6.1.2.1.25.3.2.1.3.1", "3D Machine");
    agent->setString("1.3.6.1.2.1.1.5.0", "Workshop");
    agent->setString("1.3.6.1.2.1.43.5.1.1.16.1", "VELTA MK320");
    tavinP window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The sweep of 127.0.0.x meets the agent on 127.0.0.1 in its first round.
    window.ui.actionAdd_My_Printer->trigger();
    auto* search = window.findChild<AddMyPrinter*>();
    ASSERT_NE(search, nullptr);
    auto* machines = search->findChild<QTreeWidget*>("machines");
    // Waits up to 10 seconds for the sweep to list the one machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return machines->topLevelItemCount() == 1; }, 10000));
    saveImage(search, "add_network_printer.png");
    QPointer<AddMyPrinter> guard(search);
    QTest::mouseClick(search->findChild<QPushButton*>("buttonAdd"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&guard] { return guard.isNull(); }, 5000));
    auto* list = window.findChild<MyPrinters*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getComp(), (QStringList{"Network", "Workshop", "MK320", "127.0.0.1", "Y"}));
    list->close();

    window.ui.actionAdd_Local_Printer->trigger();
    search = window.findChild<AddMyPrinter*>();
    ASSERT_NE(search, nullptr);
    // The local search uses the same dialog class with connectionType "USB".
    EXPECT_EQ(search->connectionType(), "USB");
    QTest::mouseClick(search->findChild<QPushButton*>("buttonCancel"), Qt::LeftButton);
    // Cancel alone is not waited on: the searches are stopped here and counted, so none is left
    // running into the next test.
    stopPrinterSearches();
    EXPECT_EQ(runningPrinterSearches(), 0);
}

}  // namespace
