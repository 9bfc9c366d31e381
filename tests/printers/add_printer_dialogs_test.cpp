// The add-printer dialogs driven as a user drives them: the search list with its Add, double
// click, Escape and Cancel, the offer of the download page for a printer of an unknown model,
// the check of one typed address against loopback agents and job ports, and the printer list's
// links that open them. The computer's address is injected; nothing leaves 127.0.0.0/8.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>
#include <memory>

#include "printers/add_ip_address.h"
#include "printers/add_my_printer.h"
#include "printers/my_printers.h"
#include "printers/printer_list_file.h"
#include "printers/printer_search.h"
#include "profiles/app_globals.h"
#include "tests/common/test_support.h"
#include "tests/printers/fake_usb_printer.h"
#include "tests/printers/job_listener.h"
#include "tests/printers/printer_test_support.h"
#include "tests/printers/search_agents.h"
#include "widgets/browser.h"
#include "widgets/common_dialog.h"
#include "widgets/label_control.h"
#include "widgets/progress_indicator.h"
#include "widgets/settings_store.h"
#include "widgets/web_addresses.h"

namespace {

// Maps reported model codes to the names shown in rows. A code outside the map, such as P-999
// below, leads to the no-model message.
const PrinterModelMap kModels = {{QStringLiteral("P-310"), QStringLiteral("MK310")},
                                 {QStringLiteral("P-320"), QStringLiteral("MK320")}};

// The message with the placeholder, as the translation files give it.
class ModelMessage : public QTranslator {
public:
    // Only the NoPrinterModelMsg key gets a text, and its %1 shows which name the dialog fills in.
    // An empty result makes Qt fall back to the source text, which is why other messages appear
    // below as their keys.
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return qstrcmp(sourceText, "NoPrinterModelMsg") == 0 ? QStringLiteral("No model: %1")
                                                             : QString();
    }
    // This translator loads no file, so it reports itself as holding messages.
    bool isEmpty() const override { return false; }
};

// Keeps every message box's text and answers it: Yes when yes is set and the box has Yes,
// otherwise No or OK.
struct Boxes {
    Boxes()
        : hook([this](commonDialog& box) {
              // Every box's text is recorded before it is answered, so tests can compare the exact
              // order of messages.
              texts << box.messageText();
              if (answerYes) {
                  box.clickYes();
              } else if (box.findChild<QPushButton*>("buttonNo") &&
                         box.findChild<QPushButton*>("buttonNo")->isVisible()) {
                  box.clickNo();
              } else {
                  box.clickOk();
              }
          }) {}
    QStringList texts;
    bool answerYes = false;
    // Declared last, so the hook is built after the members its lambda uses and destroyed before
    // them.
    commonDialog::ScopedModalHook hook;
};

// Another test's port that nothing listens on: bound, read and closed again.
quint16 closedPort() {
    // The zeroed address leaves the port at 0, so bind lets the system choose a free loopback
    // port. getsockname reads it back; once closed, connections to it are refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    socklen_t length = sizeof local;
    getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    ::close(fd);
    return ntohs(local.sin_port);
}

class AddPrinterDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        QCoreApplication::installTranslator(&translator);
        printertest::configurePeers(printertest::kFakeCommunity, printertest::kEnterpriseArc);
        settings::write("deployment/printerSiteUrl", "http://127.0.0.2:8102/");
        // The computer's address is set inside the 127.0.7.x block, the block the network workers
        // sweep and where the fake agents answer.
        useLocalAddress("127.0.7.20");
    }
    void TearDown() override {
        // Stops any search a test left running, so workers cannot add rows or still count as
        // running in the next test.
        stopPrinterSearches();
        settings::remove("deployment/printerSiteUrl");
        printertest::guardInterfaces();
        QCoreApplication::removeTranslator(&translator);
    }

    // A search dialog over a USB search that finds nothing (no USB devices), so that the rows
    // are the test's own.
    AddMyPrinter* openIdleSearch() {
        auto* dialog = new AddMyPrinter(nullptr, &kModels);
        // WA_DeleteOnClose makes the dialog delete itself when closed, which tests observe through
        // QPointer.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->showAddMyPrinter("USB");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        // Waits until the USB search has ended, so every row afterwards comes from addComp.
        EXPECT_TRUE(QTest::qWaitFor([] { return runningPrinterSearches() == 0; }, 5000));
        // The spy is made anew for each dialog, so added->size() counts only the current dialog's
        // adds.
        added = std::make_unique<QSignalSpy>(dialog, &AddMyPrinter::sigAddMyPrinter);
        return dialog;
    }
    static QTreeWidget* machines(QWidget* dialog) {
        return dialog->findChild<QTreeWidget*>("machines");
    }
    static void click(QWidget* dialog, const char* button) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    QStringList addedRow(int i) const {
        QStringList texts;
        // The arguments of one emitted sigAddMyPrinter, as text: connection type, name, serial or
        // address, model.
        for (const QVariant& value : added->at(i)) texts << value.toString();
        return texts;
    }

    ModelMessage translator;
    std::unique_ptr<QSignalSpy> added;
};

TEST_F(AddPrinterDialogs, AddTakesTheOnlyRowOrAsksForOne) {
    Boxes boxes;
    QPointer<AddMyPrinter> dialog = openIdleSearch();
    dialog->addComp("Lab", "SN-1", "MK310");
    // With a single row, Add emits it without asking, shows no box and closes the dialog.
    click(dialog, "buttonAdd");
    ASSERT_EQ(added->size(), 1);
    EXPECT_EQ(addedRow(0), (QStringList{"USB", "Lab", "SN-1", "MK310"}));
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 2000));

    dialog = openIdleSearch();
    dialog->addComp("Lab", "SN-1", "MK310");
    dialog->addComp("Desk", "SN-2", "MK320");
    // With two rows and no current one, Add asks the user to choose (AddMyPrinterMsgA) and leaves
    // the dialog open.
    machines(dialog)->setCurrentItem(nullptr);
    click(dialog, "buttonAdd");
    EXPECT_EQ(boxes.texts, QStringList{"AddMyPrinterMsgA"});
    EXPECT_EQ(added->size(), 0);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());

    // A double click on a row acts as Add for that row.
    QTreeWidget* list = machines(dialog);
    const QPoint second = list->visualItemRect(list->topLevelItem(1)).center();
    // The single click makes the second row current; the double click then adds it. The spy
    // belongs to this dialog, so it is signal 0.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
    ASSERT_EQ(added->size(), 1);
    EXPECT_EQ(addedRow(0), (QStringList{"USB", "Desk", "SN-2", "MK320"}));
}

TEST_F(AddPrinterDialogs, UnknownModelOffersTheDownloadPageAndAddsNothing) {
    QStringList opened;
    SystemBrowser::ScopedHook browser([&](const QUrl& url) { opened << url.toString(); });
    Boxes boxes;
    QPointer<AddMyPrinter> dialog = openIdleSearch();
    dialog->addComp("Prototype", "SN-9", "No Model");
    click(dialog, "buttonAdd");
    boxes.answerYes = true;
    // The first Add is answered No and the second Yes. Both show the no-model message with the
    // product name, and only the Yes opens a page.
    click(dialog, "buttonAdd");
    EXPECT_EQ(boxes.texts, (QStringList{"No model: VELTA Vudodad", "No model: VELTA Vudodad"}));
    EXPECT_EQ(opened, QStringList{getDownloadUrl()});
    // The page is the printer-site setting followed by Downloads and a language parameter, which
    // is empty in this test.
    EXPECT_EQ(opened.value(0), "http://127.0.0.2:8102/Downloads?tavin_lang=");
    EXPECT_EQ(added->size(), 0);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    // The unknown row stays in the list, so the user can try again.
    EXPECT_EQ(machines(dialog)->topLevelItemCount(), 1);

    // Without a printer site, Yes opens nothing and says that the address is missing.
    settings::remove("deployment/printerSiteUrl");
    boxes.texts.clear();
    // answerYes is still set, so this Yes finds no site address and shows the browser's not-set
    // message instead of opening a page.
    click(dialog, "buttonAdd");
    EXPECT_EQ(boxes.texts,
              (QStringList{"No model: VELTA Vudodad",
                           QCoreApplication::translate("SystemBrowser", "MSG_webAddressNotSet")}));
    EXPECT_EQ(opened.size(), 1);
    dialog->close();
}

TEST_F(AddPrinterDialogs, EscapeCancelAndCloseStopEveryNetworkWorker) {
    // Nothing answers on block 7: the workers sweep silent addresses until told to stop.
    const std::vector<std::function<void(AddMyPrinter*)>> ways = {
        [](AddMyPrinter* d) { QTest::keyClick(d, Qt::Key_Escape); },
        [](AddMyPrinter* d) { click(d, "buttonCancel"); },
        [](AddMyPrinter* d) { click(d, "buttonClose"); },
    };
    for (size_t way = 0; way < ways.size(); ++way) {
        QPointer<AddMyPrinter> dialog = new AddMyPrinter(nullptr, &kModels);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->showAddMyPrinter("Network");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog)) << way;
        // In network mode the third column is headed IP; the USB test below sees Serial there.
        EXPECT_EQ(machines(dialog)->headerItem()->text(2), "IP");
        const QList<searchIPThread*> workers = dialog->searchThreads();
        ASSERT_EQ(workers.size(), kSearchWorkers);
        auto* spinner = dialog->findChild<ProgressIndicator*>();
        EXPECT_TRUE(spinner->isAnimated());
        EXPECT_TRUE(dialog->threadIsRunning());
        ways[way](dialog);
        // The stop flag is checked right after the close action, before the dialog is deleted, so
        // the close path itself must set it on every worker.
        for (searchIPThread* worker : workers) EXPECT_TRUE(worker->stopRequested.load()) << way;
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 2000)) << way;
        // The workers end within one silent address and delete themselves.
        EXPECT_TRUE(QTest::qWaitFor([] { return runningPrinterSearches() == 0; }, 3000)) << way;
    }
}

TEST_F(AddPrinterDialogs, ADialogDeletedWithItsParentStopsItsWorkers) {
    auto parent = std::make_unique<QWidget>();
    auto* dialog = new AddMyPrinter(parent.get(), &kModels);
    dialog->showAddMyPrinter("Network");
    const QList<searchIPThread*> workers = dialog->searchThreads();
    ASSERT_EQ(workers.size(), kSearchWorkers);
    // Deleting the parent deletes the dialog as its Qt child, with no close event; the workers
    // must still get their stop flag.
    parent.reset();
    for (searchIPThread* worker : workers) EXPECT_TRUE(worker->stopRequested.load());
    EXPECT_TRUE(QTest::qWaitFor([] { return runningPrinterSearches() == 0; }, 3000));
}

TEST_F(AddPrinterDialogs, SearchRowsArriveAndOnlyWhileTheDialogIsOpen) {
    SearchAgents agents;
    QString error;
    ASSERT_TRUE(agents.start({searchPrinter("127.0.7.1", "Lab", "P-310")},
                             printertest::kFakeCommunity, &error))
        << error.toStdString();
    PrinterPorts ports;
    // Only the agent port is set, so rows come from the fake agents' answers about 127.0.7.1.
    ports.agent = agents.port();
    // On the stack and without WA_DeleteOnClose, the dialog can still be used after close.
    AddMyPrinter dialog(nullptr, &kModels, ports);
    dialog.showAddMyPrinter("Network");
    ASSERT_TRUE(QTest::qWaitFor([&] { return machines(&dialog)->topLevelItemCount() == 1; }, 5000));
    const QTreeWidgetItem* row = machines(&dialog)->topLevelItem(0);
    EXPECT_EQ(row->text(0), "Lab");
    EXPECT_EQ(row->text(1), "MK310");
    EXPECT_EQ(row->text(2), "127.0.7.1");
    dialog.close();
    // A row arriving after close is dropped: the count stays at one.
    dialog.addComp("Late", "127.0.7.9", "MK320");
    EXPECT_EQ(machines(&dialog)->topLevelItemCount(), 1);
    stopPrinterSearches();
}

TEST_F(AddPrinterDialogs, OffTheNetworkTheSearchSaysSoAndStaysHidden) {
    // An empty interface list stands for a computer with no network.
    setInterfaceAddressSource([] { return InterfaceAddressList(); });
    Boxes boxes;
    QPointer<AddMyPrinter> dialog = new AddMyPrinter(nullptr, &kModels);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->showAddMyPrinter("Network");
    EXPECT_EQ(boxes.texts, QStringList{"AddMyPrinterMsgB"});
    EXPECT_EQ(runningPrinterSearches(), 0);
    ASSERT_FALSE(dialog.isNull());
    // The dialog shows AddMyPrinterMsgB, starts no search, is never shown, and still deletes
    // itself.
    EXPECT_FALSE(dialog->isVisible());
    // Never shown, it does not stay behind.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 2000));
}

TEST_F(AddPrinterDialogs, UsbSearchShowsSerialsAndRunsOnAfterEscape) {
    FakeUsbTree tree;
    FakeUsbPrinter printer;
    QString error;
    ASSERT_TRUE(printer.start(&error)) << error.toStdString();
    printer.setAnswer("SERIAL", "SN-5");
    printer.setAnswer("MECHNAME", "Desk");
    printer.setAnswer("TLI", "P-320");
    // One fake device, vendor 1a2b and product 0001, whose node is the fake printer.
    // configureUsbIds makes that pair the one the search accepts.
    ASSERT_TRUE(tree.addDevice(0, "1a2b", "0001", printer.nodePath()));
    printertest::configureUsbIds("vid_1a2b&pid_0001", QString());
    setUsbDeviceRoots(tree.roots());

    auto* dialog = new AddMyPrinter(nullptr, &kModels);
    dialog->showAddMyPrinter("USB");
    EXPECT_EQ(machines(dialog)->headerItem()->text(2), "Serial");
    ASSERT_TRUE(QTest::qWaitFor([&] { return machines(dialog)->topLevelItemCount() == 1; }, 10000));
    EXPECT_EQ(machines(dialog)->topLevelItem(0)->text(2), "SN-5");
    // The serial fills the third column, and the reported P-320 is shown through kModels as MK320.
    EXPECT_EQ(machines(dialog)->topLevelItem(0)->text(1), "MK320");
    delete dialog;

    // Escape during a scan closes the dialog; the scan runs to its end by itself.
    printer.removeAnswer("MECHNAME");
    printer.removeAnswer("TLI");  // the unanswered questions keep the scan busy a while
    QPointer<AddMyPrinter> second = new AddMyPrinter(nullptr, &kModels);
    second->setAttribute(Qt::WA_DeleteOnClose);
    second->showAddMyPrinter("USB");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_TRUE(second.isNull() || !second->isVisible());
    // Exactly one search outlives the closed dialog and must end by itself.
    EXPECT_EQ(runningPrinterSearches(), 1);
    EXPECT_TRUE(QTest::qWaitFor([] { return runningPrinterSearches() == 0; }, 30000));

    // Puts the real USB sources back for later tests.
    printertest::guardUsbDevices();
    printertest::configureUsbIds(QString(), QString());
}

TEST(AddIPAddressFields, WholeNumbersOnlyAndTheAddressWithoutLeadingZeros) {
    EXPECT_EQ(buildIPAddress({192, 168, 1, 10}), "192.168.1.10");
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // parseIPField reads decimal whole numbers only: leading zeros are dropped (010 is 10), and -1
    // parses because the range is checked elsewhere. Letters, empty text, a fraction or a leading
    // space are refused.
    const Case cases[] = {{"001", true, 1}, {"010", true, 10}, {"255", true, 255},
                          {"-1", true, -1}, {"abc", false, 0}, {"1a", false, 0},
                          {"", false, 0},   {"1.5", false, 0}, {" 1", false, 0}};
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(parseIPField(c.text, &value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

class AddByAddress : public AddPrinterDialogs {
protected:
    // The dialog with its fields filled, checking printers on ports.
    AddIPAddress* open(const PrinterPorts& ports, const QStringList& texts) {
        // Each open replaces the previous dialog, which the unique_ptr deletes.
        dialog = std::make_unique<AddIPAddress>(nullptr, &kModels, ports);
        dialog->initForm();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        for (int i = 0; i < 4; ++i) {
            // Fields are named ip0 to ip3; a missing entry in texts leaves a field empty.
            dialog->findChild<QLineEdit*>(QString("ip%1").arg(i))->setText(texts.value(i));
        }
        added = std::make_unique<QSignalSpy>(dialog.get(), &AddIPAddress::sigAddMyPrinter);
        return dialog.get();
    }
    QStringList fieldTexts() const {
        QStringList texts;
        for (int i = 0; i < 4; ++i) {
            texts << dialog->findChild<QLineEdit*>(QString("ip%1").arg(i))->text();
        }
        return texts;
    }

    std::unique_ptr<AddIPAddress> dialog;
};

TEST_F(AddByAddress, FieldsAreCheckedInOrderBeforeAnythingIsAsked) {
    JobListener listener;
    QString error;
    ASSERT_TRUE(listener.start(&error)) << error.toStdString();
    PrinterPorts ports;
    ports.job = listener.port();
    const struct {
        QStringList fields;
        const char* message;
    } cases[] = {
        {{"127", "0", "0", "256"}, "AddIPAddressMsgB"},
        {{"127", "0", "0", "-1"}, "AddIPAddressMsgB"},
        {{"127", "0", "0", "abc"}, "AddIPAddressMsgB"},
        {{"127", "0", "", "999"}, "AddIPAddressMsgA"},
        {{"", "x", "0", "1"}, "AddIPAddressMsgA"},
    };
    for (const auto& c : cases) {
        Boxes boxes;
        open(ports, c.fields);
        click(dialog.get(), "buttonAdd");
        EXPECT_EQ(boxes.texts, QStringList{c.message}) << c.fields.join('.').toStdString();
        // The fields keep what the user typed; a refusal clears or rewrites none of them.
        EXPECT_EQ(fieldTexts(), c.fields);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(added->size(), 0);
    }
    // No case reached the job port, so fields are refused before any connection is made.
    EXPECT_EQ(listener.connections(), 0);
}

// Enter in an address field checks the address as Add does; it never closes the dialog.
TEST_F(AddByAddress, EnterInAFieldChecksTheAddressAsAddDoes) {
    JobListener listener;
    QString error;
    ASSERT_TRUE(listener.start(&error)) << error.toStdString();
    PrinterPorts ports;
    ports.job = listener.port();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& k : keys) {
        Boxes boxes;
        const QStringList fields{"127", "0", "0", "256"};
        open(ports, fields);
        QTest::keyClick(dialog->findChild<QLineEdit*>("ip3"), k.key, k.modifiers);
        EXPECT_EQ(boxes.texts, QStringList{"AddIPAddressMsgB"});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(fieldTexts(), fields);
        EXPECT_EQ(added->size(), 0);
    }
    EXPECT_EQ(listener.connections(), 0);
}

TEST_F(AddByAddress, PrinterIsCheckedOnTheJobPortAndOverSnmp) {
    JobListener listener;
    QString error;
    ASSERT_TRUE(listener.start(&error)) << error.toStdString();
    const QStringList loopback{"127", "000", "0", "001"};

    {  // Nothing on the job port.
        Boxes boxes;
        PrinterPorts ports;
        // With nothing listening on the job port, the check stops at MsgC before any agent is
        // asked.
        ports.job = closedPort();
        open(ports, loopback);
        click(dialog.get(), "buttonAdd");
        EXPECT_EQ(boxes.texts, QStringList{"AddIPAddressMsgC"});
    }
    const struct {
        SearchDevice device;
        QStringList messages;
    } cases[] = {
        {otherDevice("127.0.0.1"), {"AddIPAddressMsgD"}},
        {searchPrinter("127.0.0.1", "Prototype", "P-999"), {"No model: VELTA Vudodad"}},
        {searchPrinter("127.0.0.1", "Lab", "P-320"), {}},
    };
    for (const auto& c : cases) {
        SearchAgents agents;
        ASSERT_TRUE(agents.start({c.device}, printertest::kFakeCommunity, &error))
            << error.toStdString();
        PrinterPorts ports;
        ports.job = listener.port();
        ports.agent = agents.port();
        Boxes boxes;
        open(ports, loopback);
        click(dialog.get(), "buttonAdd");
        EXPECT_EQ(boxes.texts, c.messages) << c.device.name.toStdString();
        if (c.messages.isEmpty()) {
            ASSERT_EQ(added->size(), 1);
            // The signal carries the address as typed without its zeros, and the model as mapped.
            EXPECT_EQ(addedRow(0), (QStringList{"Network", "Lab", "127.0.0.1", "MK320"}));
            EXPECT_FALSE(dialog->isVisible());
        } else {
            EXPECT_EQ(added->size(), 0);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(fieldTexts(), loopback);
        }
    }
}

// A device whose job port answers but whose agent stays silent: the questions wait out their
// time-outs behind the progress box while the window goes on handling its events.
TEST_F(AddByAddress, ASilentPrinterIsAskedWhileTheWindowKeepsRunning) {
    JobListener listener;
    fakesnmp::Agent silent;
    QString error;
    ASSERT_TRUE(listener.start(&error)) << error.toStdString();
    ASSERT_TRUE(silent.start(&error)) << error.toStdString();
    PrinterPorts ports;
    ports.job = listener.port();
    ports.agent = silent.port();
    Boxes boxes;
    open(ports, {"127", "0", "0", "1"});
    {
        const printertest::ProgressWatch watch;
        click(dialog.get(), "buttonAdd");
        EXPECT_EQ(boxes.texts, QStringList{"AddIPAddressMsgD"});
        EXPECT_GE(watch.ticksWithBox(), 0) << "no progress box";
        // More than ten ticks during the ask show the event loop kept running while the questions
        // waited.
        EXPECT_GT(watch.ticks(), 10) << "the window handled no events while the printer was asked";
    }
    {
        boxes.texts.clear();
        // This watch cancels the progress box; a cancelled check shows no message and adds
        // nothing.
        const printertest::ProgressWatch watch(true);
        click(dialog.get(), "buttonAdd");
        EXPECT_TRUE(watch.cancelled());
        EXPECT_TRUE(boxes.texts.isEmpty());
    }
    EXPECT_EQ(added->size(), 0);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(AddByAddress, OffTheNetworkTheDialogSaysSoAndHides) {
    setInterfaceAddressSource([] { return InterfaceAddressList(); });
    Boxes boxes;
    // Default ports suffice: with no interfaces the dialog gives MsgE and hides before asking
    // anything.
    open(PrinterPorts(), {"127", "0", "0", "1"});
    click(dialog.get(), "buttonAdd");
    EXPECT_EQ(boxes.texts, QStringList{"AddIPAddressMsgE"});
    EXPECT_FALSE(dialog->isVisible());
}

// The printer list's links open the search over the list, and what the user picks there lands
// in the list as a printer that is not the default, unless the list had none.
class ListLinks : public AddPrinterDialogs {
protected:
    void SetUp() override {
        AddPrinterDialogs::SetUp();
        ASSERT_TRUE(data.isValid());
        savedData = appGlobals.dataFolder;
        // The data folder points at the temporary folder, so myPrinters.ini is the test's own;
        // TearDown restores it.
        appGlobals.dataFolder = data.path();
    }
    void TearDown() override {
        appGlobals.dataFolder = savedData;
        AddPrinterDialogs::TearDown();
    }

    // Opens the list, clicks its local-printer link and adds a row found there.
    QStringList addThroughLink() {
        MyPrinters list(nullptr, &kModels);
        list.showMyPrinters();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
        // The link opens the search as a child of the list, which findChild then finds.
        QTest::mouseClick(list.findChild<labelControl*>("openAddUSBPrinter"), Qt::LeftButton);
        auto* search = list.findChild<AddMyPrinter*>();
        EXPECT_TRUE(search);
        if (!search) return {};
        EXPECT_EQ(search->connectionType(), "USB");
        EXPECT_TRUE(QTest::qWaitFor([] { return runningPrinterSearches() == 0; }, 5000));
        search->addComp("Desk", "SN-2", "MK320");
        click(search, "buttonAdd");
        QStringList rows;
        // getComp is a flat list of five strings per printer: type, name, model, serial or
        // address, and default flag. Note that the model comes before the serial, unlike the
        // signal.
        for (int i = 0; i < list.getComp().size(); i += 5) {
            rows << list.getComp().mid(i, 5).join('|');
        }
        return rows;
    }

    QTemporaryDir data;
    QString savedData;
};

TEST_F(ListLinks, ChosenPrinterArrivesNotDefaultUnlessTheListIsEmpty) {
    // In an empty list the added printer becomes the default (Y).
    EXPECT_EQ(addThroughLink(), QStringList{"USB|Desk|MK320|SN-2|Y"});
    ASSERT_TRUE(testsupport::writeAll(data.filePath("myPrinters.ini"),
                                      "Network\nLab\nMK310\n127.0.0.1\nY\n"));
    // The list already has a default, so the new USB printer arrives as N after it.
    EXPECT_EQ(addThroughLink(),
              (QStringList{"Network|Lab|MK310|127.0.0.1|Y", "USB|Desk|MK320|SN-2|N"}));
}

TEST_F(ListLinks, NetworkLinkAndTheAddressRequestOpenTheirDialogs) {
    MyPrinters list(nullptr, &kModels);
    list.showMyPrinters();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QTest::mouseClick(list.findChild<labelControl*>("openAddMyPrinter"), Qt::LeftButton);
    QPointer<AddMyPrinter> search = list.findChild<AddMyPrinter*>();
    ASSERT_TRUE(search);
    EXPECT_EQ(search->connectionType(), "Network");
    EXPECT_EQ(search->searchThreads().size(), kSearchWorkers);
    // "Find printer by IP address" stops the search and opens the address dialog.
    QTest::mouseClick(search->findChild<labelControl*>("openAddIPAddress"), Qt::LeftButton);
    // Entries may already be null once the link has stopped the search, so each one is checked
    // before use.
    for (searchIPThread* worker : search->searchThreads()) {
        if (worker) {
            EXPECT_TRUE(worker->stopRequested.load());
        }
    }
    auto* byAddress = list.findChild<AddIPAddress*>();
    ASSERT_TRUE(byAddress);
    EXPECT_TRUE(byAddress->isVisible());
    // Once the address dialog is open, the search dialog goes away by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return search.isNull(); }, 2000));
}

}  // namespace
