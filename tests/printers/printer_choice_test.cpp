// Choosing the current printer on a fake window: the model switch, the "Finding.." row and the
// state reading against a real snmpd with a loopback job port; and the cartridge information
// dialog reading the same printer when it opens.

#include "printers/printer_choice.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTcpServer>
#include <QTest>

#include "printers/cartridge_dialog.h"
#include "profiles/cartridge_status.h"
#include "tests/printers/fake_printer_host.h"
#include "tests/printers/printer_test_support.h"
#include "tests/printers/snmpd_agent.h"

namespace {

using printertest::kCommunity;
using printertest::kEnterpriseArc;

// The four maker objects a cartridge reading asks, under the enterprise arc; SetUp fills them so
// every test sees two cartridges, PLA and ABS.
const QString kMaterials = kEnterpriseArc + QStringLiteral(".3.4.0");
const QString kColors = kEnterpriseArc + QStringLiteral(".3.1.0");
const QString kLengths = kEnterpriseArc + QStringLiteral(".3.2.0");
const QString kUsed = kEnterpriseArc + QStringLiteral(".3.3.0");

class PrinterChoiceTest : public ::testing::Test {
protected:
    // One snmpd serves every test of the suite. If it fails to start, the agent is left null and
    // the error is kept, so each SetUp fails with that message instead of crashing on a null
    // agent.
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

    // Every test begins from the same two cartridges: PLA in 10,20,30 with 40 of 100 used, and ABS
    // in 40,50,60 with all 100 used.
    void SetUp() override {
        ASSERT_NE(agent, nullptr) << startError.toStdString();
        printertest::configurePeers(kCommunity, kEnterpriseArc);
        agent->clearValues();
        agent->setString(kMaterials, "PLA:ABS");
        agent->setString(kColors, "10,20,30:40,50,60");
        agent->setString(kLengths, "100:100");
        agent->setString(kUsed, "40:100");
        // Port 0 lets the system pick a free loopback port. The reader is then aimed at both the
        // agent's port and this port.
        ASSERT_TRUE(jobPort.listen(QHostAddress(QHostAddress::LocalHost), 0));
        host.reader = CartridgeInfoReader({agent->port(), jobPort.serverPort()});
        // These flags are static and outlive a test, so a flag raised by an earlier reading would
        // otherwise leak into this one.
        CartridgeStatus::setUsingCustomColor(false);
        CartridgeStatus::setOpenMaterialDetected(false);
    }

    // Waits until the reading's rows and the redraw have arrived.
    bool readingDone() {
        // "colours" is the last journal entry of every reading in the expected journals, so its
        // arrival marks the end; 60 s only bounds a run that hangs.
        return QTest::qWaitFor([this] { return host.journal.contains("colours"); }, 60000);
    }

    // The name carries markup so the tests can check that it reaches the name field as plain text.
    static PrinterInfo printer(const QString& model) {
        return {QStringLiteral("Network"), QStringLiteral("Lab <b>1</b>"),
                QStringLiteral("127.0.0.1"), model};
    }

    static SnmpdAgent* agent;
    static QString startError;
    QTcpServer jobPort;
    FakePrinterHost host;
};

SnmpdAgent* PrinterChoiceTest::agent = nullptr;
QString PrinterChoiceTest::startError;

// The second number of an add entry matches the tenths of filament left: PLA has 100-40=60 of 100
// left, giving 6, and ABS has 100-100=0 left, giving 0.
TEST_F(PrinterChoiceTest, APrinterOfAnotherModelSwitchesBeforeTheReading) {
    host.setPrinterModel("MK310", true);
    host.journal.clear();
    choosePrinter(host, printer("MK320"));
    // Until the reading ends the panel shows the state text alone.
    EXPECT_EQ(host.panelTexts(), QStringList{"Finding.."});
    // The model switch comes first, then the old rows are deleted and the single "Finding.." row
    // is added; mid(3) below skips these three entries.
    EXPECT_EQ(host.journal, (QStringList{"model MK320", "delete", "add 0 0  Finding.."}));
    EXPECT_EQ(host.printer.ip, "127.0.0.1");
    EXPECT_EQ(host.printer.printerName, "Lab <b>1</b>");
    EXPECT_EQ(host.nameField->toPlainText(), "Lab <b>1</b>");
    // If the markup were taken as HTML, the bold tag would not survive into toHtml as literal
    // text; its absence shows the name was set as plain text.
    EXPECT_FALSE(host.nameField->toHtml().contains("<b>1</b>"));

    ASSERT_TRUE(readingDone());
    EXPECT_EQ(host.journal.mid(3),
              (QStringList{"delete", "add 0 6 10,20,30 PLA", "add 1 0 40,50,60 ABS", "colours"}));
    EXPECT_EQ(host.panelTexts(), (QStringList{"PLA", "ABS"}));
}

// An empty model, "No Model" and a relative path are none of them used as a folder. No model entry
// appears, the host keeps MK320, and the reading still fills both rows.
TEST_F(PrinterChoiceTest, AModelThatIsNoFolderSwitchesNothing) {
    for (const QString& model :
         {QString(), QStringLiteral("No Model"), QStringLiteral("../MK310")}) {
        host.journal.clear();
        choosePrinter(host, printer(model));
        EXPECT_EQ(host.journal.first(), "delete") << model.toStdString();
        EXPECT_EQ(host.model, "MK320");
        ASSERT_TRUE(readingDone());
        EXPECT_EQ(host.panelTexts(), (QStringList{"PLA", "ABS"}));
    }
}

// With no printer at all, the reading still ends with two "No Info." rows, each at 10 with its
// fallback colour, and an open assignment panel is recoloured exactly once.
TEST_F(PrinterChoiceTest, NoPrinterEndsWithTheDefaultRowsAndTheOpenPanelIsRecoloured) {
    AssignmentPanel panel;
    host.panel = &panel;
    choosePrinter(host, PrinterInfo());
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(host.journal,
              (QStringList{"delete", "add 0 0  Finding..", "delete", "add 0 10 230,240,50 No Info.",
                           "add 1 10 255,148,53 No Info.", "colours"}));
    // The recolour can arrive after the journal's "colours", so it is waited for separately.
    EXPECT_TRUE(QTest::qWaitFor([&panel] { return panel.recoloured == 1; }, 5000));
}

// Opening the dialog on a printer of the current model reads it once, which shows as a single
// "refresh" journal entry.
TEST_F(PrinterChoiceTest, TheCartridgeDialogReadsAPrinterOfTheCurrentModel) {
    host.printer = printer("MK320");
    auto* dialog = new CartridgeDialog(host);
    dialog->show();
    EXPECT_EQ(host.journal, QStringList{"refresh"});
    EXPECT_EQ(host.panelTexts(), (QStringList{"PLA", "ABS"}));
    QStringList cells;
    // The ten cells fila_00 to fila_09 show cartridge 0: with 60 of 100 left, 6 take its colour
    // and the other 4 stay grey.
    for (int j = 0; j < 10; ++j) {
        cells << dialog->findChild<QLabel*>(QStringLiteral("fila_0%1").arg(j))->styleSheet();
    }
    EXPECT_EQ(cells.filter("rgb(10,20,30)").size(), 6);
    EXPECT_EQ(cells.filter("rgb(200,200,200)").size(), 4);
    dialog->close();

    // A printer of another model is not read: the entries stay at their defaults.
    host.journal.clear();
    // MK310 differs from the current model, so the dialog leaves the journal empty and
    // CartridgeStatus keeps its defaults.
    host.printer = printer("MK310");
    dialog = new CartridgeDialog(host);
    EXPECT_TRUE(host.journal.isEmpty());
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(0).material, "No Info.");
    dialog->close();
}

}  // namespace
