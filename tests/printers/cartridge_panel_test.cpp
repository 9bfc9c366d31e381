// The cartridge status panel of the main window and the cartridge information dialog, on a
// fake window, with the cartridge state of a two-cartridge printer model.

#include "printers/cartridge_panel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "printers/cartridge_dialog.h"
#include "profiles/cartridge_status.h"
#include "profiles/machine_profile.h"
#include "tests/printers/fake_printer_host.h"
#include "tests/printers/fake_snmp_agent.h"
#include "tests/printers/job_listener.h"
#include "tests/printers/printer_test_support.h"
#include "widgets/widget_resources.h"

namespace {

// Whole style-sheet strings are compared, so this text must match exactly what the panel gives the
// bar frame and each unfilled cell.
const QString kEmptyCell = QStringLiteral("background-color: rgb(36, 78, 120);");

// Builds a filled panel cell's style from an "r,g,b" text: "10,20,30" gives "background-color:
// rgb(10,20,30);".
QString filledCell(const QString& rgb) {
    return QStringLiteral("background-color: rgb(") + rgb + QStringLiteral(");");
}

// The ten cell styles of a bar, "" for a missing cell.
QStringList cellStyles(const QWidget* root, int idx) {
    // The styles come back in cell order, so the result compares directly with a list from bar().
    QStringList styles;
    for (int j = 0; j < 10; ++j) {
        // The row index and the cell position are joined with no separator, so row 1, cell 7 is
        // looked up as "fila_17".
        const auto* cell = root->findChild<QWidget*>(QStringLiteral("fila_%1%2").arg(idx).arg(j));
        styles << (cell ? cell->styleSheet() : QString());
    }
    return styles;
}

// Builds the expected styles of a ten-cell bar: a count of 7 gives seven filled entries, then
// three empty ones; 0 gives all empty.
QStringList bar(const QString& filled, int count, const QString& empty) {
    QStringList styles;
    for (int j = 0; j < 10; ++j) styles << (j < count ? filled : empty);
    return styles;
}

// Runs the pending deferred deletions, as the event loop would after a click.
void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Fixture for the main panel, built on the fake host's frame, with the cartridge state reset
// before each test.
class CartridgePanelTest : public ::testing::Test {
protected:
    // Runs once for the suite, before any test builds a widget.
    static void SetUpTestSuite() { initWidgetResources(); }

    // CartridgeStatus is static state shared by every test, so each test starts from two default
    // entries, no custom colour strings, custom colour off and no open material.
    void SetUp() override {
        CartridgeStatus::setUsingCustomColor(false);
        CartridgeStatus::setOpenMaterialDetected(false);
        CartridgeStatus::initCartridgeInfo(2);
        CartridgeStatus::setCustomColorString(0, QString());
        CartridgeStatus::setCustomColorString(1, QString());
    }
    // Only the two flags are cleared here; the next SetUp rebuilds the entries and colour strings.
    void TearDown() override {
        CartridgeStatus::setUsingCustomColor(false);
        CartridgeStatus::setOpenMaterialDetected(false);
    }

    // The rows of the panel, top to bottom.
    QList<QFrame*> panelRows() const {
        QList<QFrame*> rows;
        QLayout* layout = host.frame->layout();
        // A frame without a layout gives an empty list, and layout items that are not QFrame
        // widgets are skipped.
        for (int i = 0; layout && i < layout->count(); ++i) {
            if (auto* row = qobject_cast<QFrame*>(layout->itemAt(i)->widget())) rows << row;
        }
        return rows;
    }

    // Supplies the panel frame, the journal of host calls and the printer settings that the dialog
    // tests read.
    FakePrinterHost host;
};

// A count of 0 with an empty colour and a state text builds a row with one label and no bar.
TEST_F(CartridgePanelTest, AStateTextIsTheRowsOnlyContent) {
    host.deleteFilaInfo();
    EXPECT_EQ(host.frame->layout()->objectName(), "vertical_filaInfo");
    host.addFilaInfo(0, 0, "", "Finding..");
    const QList<QFrame*> rows = panelRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]->objectName(), "filaRemains_0");
    EXPECT_EQ(rows[0]->layout()->objectName(), "horizontal_filaRemains_0");
    const QList<QWidget*> content = rows[0]->findChildren<QWidget*>();
    ASSERT_EQ(content.size(), 1);
    auto* label = qobject_cast<QLabel*>(content[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName(), "filaInfo");
    EXPECT_EQ(label->text(), "Finding..");
    // The label has no background and white text.
    EXPECT_EQ(label->styleSheet(), "background-color: none;\n color: rgb(255, 255, 255);");
}

// Row 1 with count 7: the first seven of ten cells take rgb(10,20,30), and the last three keep the
// empty colour.
TEST_F(CartridgePanelTest, ABarFillsOneCellPerStepInTheCartridgeColour) {
    host.deleteFilaInfo();
    host.addFilaInfo(1, 7, "10,20,30", "PLA");
    const QList<QFrame*> rows = panelRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]->objectName(), "filaRemains_1");
    auto* barFrame = rows[0]->findChild<QFrame*>("filaRemainsSub_1");
    ASSERT_NE(barFrame, nullptr);
    // The bar frame itself carries the empty colour behind its cells.
    EXPECT_EQ(barFrame->styleSheet(), kEmptyCell);
    EXPECT_EQ(cellStyles(rows[0], 1), bar(filledCell("10,20,30"), 7, kEmptyCell));
    // The material follows the bar.
    auto* layout = rows[0]->layout();
    ASSERT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->itemAt(0)->widget(), barFrame);
    EXPECT_EQ(qobject_cast<QLabel*>(layout->itemAt(1)->widget())->text(), "PLA");
    // With open material off, no icon label is built.
    EXPECT_EQ(rows[0]->findChild<QLabel*>("label_openMaterialImg"), nullptr);

    // Counts outside 0..10 fill none or all cells.
    host.deleteFilaInfo();
    // A count of -3 is drawn as no filled cells, and 14 (in the next call) as all ten.
    host.addFilaInfo(0, -3, "1,2,3", "ABS");
    host.addFilaInfo(2, 14, "1,2,3", "ABS");
    EXPECT_EQ(cellStyles(host.frame, 0), bar(QString(), 0, kEmptyCell));
    EXPECT_EQ(cellStyles(host.frame, 2), bar(filledCell("1,2,3"), 10, kEmptyCell));
}

// With open material detected, the row drops the bar frame and shows a pixmap label in its place,
// followed by the material text.
TEST_F(CartridgePanelTest, OpenMaterialShowsTheIconInsteadOfTheBar) {
    CartridgeStatus::setOpenMaterialDetected(true);
    host.deleteFilaInfo();
    host.addFilaInfo(0, 5, "230,240,50", "PLA");
    host.addFilaInfo(1, 0, "230,240,50", "No Info.");
    const QList<QFrame*> rows = panelRows();
    ASSERT_EQ(rows.size(), 2);
    auto* icon = rows[0]->findChild<QLabel*>("label_openMaterialImg");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(rows[0]->findChild<QFrame*>("filaRemainsSub_0"), nullptr);
    EXPECT_EQ(rows[0]->findChild<QLabel*>("filaInfo")->text(), "PLA");
    // A state text still stands alone.
    EXPECT_EQ(rows[1]->findChildren<QWidget*>().size(), 1);
}

// Entry 0 holds 100 length and 40 used, so 60 of 100 remain and the bar fills 6 of its 10 cells.
TEST_F(CartridgePanelTest, RefreshRebuildsInTheDisplayColours) {
    CartridgeInfo first;
    first.material = "PLA";
    first.color = "10,20,30";
    first.filaLength = 100;
    first.filaUsed = 40;
    CartridgeStatus::setCartridgeInfo(0, first);
    CartridgeStatus::setCustomColorString(0, "200,100,0");
    host.deleteFilaInfo();
    host.addFilaInfo(0, 0, "", "Finding..");

    // The refresh rebuilds from CartridgeStatus, not from the existing rows: the lone "Finding.."
    // row becomes both entries, the second still "No Info." from SetUp.
    EXPECT_TRUE(cartridgepanel::refreshFilaInfo(host.frame));
    EXPECT_EQ(host.panelTexts(), (QStringList{"PLA", "No Info."}));
    EXPECT_EQ(cellStyles(host.frame, 0), bar(filledCell("10,20,30"), 6, kEmptyCell));

    // Only the displayed colour changes: the entry keeps "10,20,30", and the cells now take the
    // custom string of entry 0.
    CartridgeStatus::setUsingCustomColor(true);
    EXPECT_TRUE(cartridgepanel::refreshFilaInfo(host.frame));
    EXPECT_EQ(cellStyles(host.frame, 0), bar(filledCell("200,100,0"), 6, kEmptyCell));

    // An empty cartridge list leaves the rows alone.
    CartridgeStatus::initCartridgeInfo(0);
    // With no entries, refreshFilaInfo returns false and does not rebuild the rows.
    EXPECT_FALSE(cartridgepanel::refreshFilaInfo(host.frame));
    EXPECT_EQ(host.panelTexts(), (QStringList{"PLA", "No Info."}));
}

TEST_F(CartridgePanelTest, TextsFromThePrinterAreNeverMarkup) {
    host.deleteFilaInfo();
    // The material arrives as text that contains markup tags.
    host.addFilaInfo(0, 3, "1,2,3", "<b>PLA</b>");
    auto* label = host.frame->findChild<QLabel*>("filaInfo");
    ASSERT_NE(label, nullptr);
    // Plain text format makes the label show the tags as they are.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

// Reuses the panel fixture's state reset and fake host for the dialog.
class CartridgeDialogTest : public CartridgePanelTest {
protected:
    CartridgeDialog* open() {
        // The dialog is shown modeless so that the test can drive it; each test ends by clicking
        // buttonClose, which deletes it once the deferred deletions run.
        auto* dialog = new CartridgeDialog(host);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        return dialog;
    }

    // Material texts of the dialog's rows, top to bottom.
    static QStringList materials(const CartridgeDialog* dialog) {
        QStringList texts;
        // Only labels visible relative to the dialog are counted.
        for (const QLabel* label : dialog->findChildren<QLabel*>("filaInfo")) {
            if (label->isVisibleTo(dialog)) texts << label->text();
        }
        return texts;
    }
    static QString buttonStyle(const CartridgeDialog* dialog, int i) {
        const auto* button =
            dialog->findChild<QPushButton*>(QStringLiteral("pushButtonColorSetting_%1").arg(i));
        return button ? button->styleSheet() : QString();
    }
    // Dialog cells add a grey 1px border after the colour; its unfilled cells use
    // rgb(200,200,200).
    static QString dialogCell(const QString& rgb) {
        return QStringLiteral("background-color: rgb(") + rgb +
               QStringLiteral(
                   "); border-style: solid; border-color: rgb(70,70,70); "
                   "border-width: 1px;");
    }
};

TEST_F(CartridgeDialogTest, WithoutAPrinterEveryRowHasNoInfoAndTheDefaultColour) {
    CartridgeInfo read;
    read.material = "PLA";
    // This entry is set before opening so that the test can show the dialog discards it.
    CartridgeStatus::setCartridgeInfo(0, read);
    CartridgeDialog* dialog = open();
    // Opening resets the entries to their defaults; no printer is read.
    EXPECT_EQ(materials(dialog), (QStringList{"No Info.", "No Info."}));
    EXPECT_EQ(dialog->findChild<QFrame*>("filaRemainsSub_0"), nullptr);
    EXPECT_EQ(dialog->findChild<QFrame*>("filaRemainsSub_1"), nullptr);
    // Each button shows its cartridge's default colour when no custom string is set: 230,240,50
    // for the first and 255,148,53 for the second.
    EXPECT_EQ(buttonStyle(dialog, 0), "background-color: rgb(230,240,50); ");
    EXPECT_EQ(buttonStyle(dialog, 1), "background-color: rgb(255,148,53); ");
    EXPECT_EQ(dialog->findChild<QLabel*>("categoryNumber_1")->text(), "Cartridge2");
    // The journal records the host calls; opening with no printer triggers no refresh.
    EXPECT_FALSE(host.journal.contains("refresh"));
    QTest::mouseClick(dialog->findChild<QPushButton*>("buttonClose"), Qt::LeftButton);
}

TEST_F(CartridgeDialogTest, TheBoxRedrawsTheBarsAndOkTurnsCustomColoursOn) {
    CartridgeDialog* dialog = open();
    // A reading that reported cartridges while the dialog is open: the rows follow the state
    // at the next rebuild.
    CartridgeInfo first;
    first.material = "PLA";
    first.color = "10,20,30";
    first.filaLength = 100;
    first.filaUsed = 40;
    CartridgeStatus::setCartridgeInfo(0, first);
    CartridgeStatus::setCustomColorString(0, "200,100,0");
    // The box starts unchecked because SetUp turned custom colour off.
    auto* box = dialog->findChild<QCheckBox*>("checkBox_usingCustomColor");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());

    // Each click rebuilds the rows, and the old cells go through deferred deletion, so they are
    // flushed before cells are looked up by name.
    QTest::mouseClick(box, Qt::LeftButton);
    flushDeletions();
    EXPECT_EQ(cellStyles(dialog, 0), bar(dialogCell("200,100,0"), 6, dialogCell("200,200,200")));
    QTest::mouseClick(box, Qt::LeftButton);
    flushDeletions();
    EXPECT_EQ(cellStyles(dialog, 0), bar(dialogCell("10,20,30"), 6, dialogCell("200,200,200")));
    // The button shows the custom colour in both states.
    EXPECT_EQ(buttonStyle(dialog, 0), "background-color: rgb(200,100,0); ");

    // A third click leaves the box checked, and the spy is made after it, so it counts only OK's
    // emission.
    QTest::mouseClick(box, Qt::LeftButton);
    QSignalSpy changed(dialog, &CartridgeDialog::customColorChanged);
    // Cleared so that the journal holds only what OK triggers.
    host.journal.clear();
    QTest::mouseClick(dialog->findChild<QPushButton*>("buttonOK"), Qt::LeftButton);
    EXPECT_TRUE(CartridgeStatus::usingCustomColor());
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(host.journal, QStringList{"refresh"});
    // OK's refresh rebuilds the main panel in the custom colour, with the same six cells as the
    // dialog.
    EXPECT_EQ(cellStyles(host.frame, 0), bar(filledCell("200,100,0"), 6, kEmptyCell));
}

TEST_F(CartridgeDialogTest, AChosenColourStaysWhenTheDialogIsClosed) {
    CartridgeDialog* dialog = open();
    // The pointer turns null once the dialog is deleted, which shows that closing disposes of it.
    QPointer<CartridgeDialog> guard(dialog);
    QColor offered;
    {
        // The chooser replaces the colour picker for its scope and receives the button's current
        // colour.
        CartridgeDialog::ScopedColorChooser chooser([&offered](const QColor& current) {
            offered = current;
            return QColor(1, 2, 3);
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>("pushButtonColorSetting_1"),
                          Qt::LeftButton);
    }
    flushDeletions();
    // The second cartridge had no custom string, so its default 255,148,53 was offered.
    EXPECT_EQ(offered, QColor(255, 148, 53));
    EXPECT_EQ(CartridgeStatus::getCustomColorString(1), "1,2,3");
    EXPECT_EQ(buttonStyle(dialog, 1), "background-color: rgb(1,2,3); ");
    {
        // A cancelled chooser changes nothing.
        CartridgeDialog::ScopedColorChooser chooser([](const QColor&) { return QColor(); });
        QTest::mouseClick(dialog->findChild<QPushButton*>("pushButtonColorSetting_1"),
                          Qt::LeftButton);
    }
    flushDeletions();
    EXPECT_EQ(CartridgeStatus::getCustomColorString(1), "1,2,3");

    host.journal.clear();
    QTest::mouseClick(dialog->findChild<QPushButton*>("buttonClose"), Qt::LeftButton);
    flushDeletions();
    // Closing deletes the dialog but keeps the chosen string, leaves custom colour off and makes
    // no host call.
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(CartridgeStatus::getCustomColorString(1), "1,2,3");
    EXPECT_FALSE(CartridgeStatus::usingCustomColor());
    EXPECT_TRUE(host.journal.isEmpty());
}

// The printer's colour answer is data: the dialog's cells get the numbers read from it, as the
// main panel's do, never the answer's own text.
TEST_F(CartridgeDialogTest, ThePrinterColourReachesTheCellsAsNumbersOnly) {
    struct Case {
        const char* answer;
        const char* drawn;
    };
    // The test expects "red" to be drawn as the first cartridge's default 230,240,50 and
    // "300,20,30" as 0,0,0; in every case the cells carry only the three numbers.
    const Case cases[] = {
        {"10,20,30", "10,20,30"},
        {"1,2,3); background-image: url(/etc/passwd", "1,2,0"},
        {"red", "230,240,50"},
        {"300,20,30", "0,0,0"},
    };
    CartridgeDialog* dialog = open();
    auto* box = dialog->findChild<QCheckBox*>("checkBox_usingCustomColor");
    ASSERT_NE(box, nullptr);
    for (const Case& c : cases) {
        CartridgeInfo read;
        read.material = "PLA";
        read.color = c.answer;
        read.filaLength = 100;
        read.filaUsed = 40;
        // Each case overwrites entry 0 with 100 length and 40 used, so six cells are filled each
        // time.
        CartridgeStatus::setCartridgeInfo(0, read);
        // Two clicks rebuild the rows and leave the box as it was.
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(box, Qt::LeftButton);
        flushDeletions();
        EXPECT_EQ(cellStyles(dialog, 0), bar(dialogCell(c.drawn), 6, dialogCell("200,200,200")))
            << c.answer;
    }
    QTest::mouseClick(dialog->findChild<QPushButton*>("buttonClose"), Qt::LeftButton);
}

// A printer of the window's model whose job port answers but whose agent stays silent: the
// reading runs behind the progress box, whose Cancel leaves the defaults.
TEST_F(CartridgeDialogTest, ASilentPrinterIsReadBehindAProgressBoxThatCancels) {
    JobListener jobPort;
    // This agent takes the questions but never answers them.
    fakesnmp::Agent silent;
    QString error;
    ASSERT_TRUE(jobPort.start(&error)) << error.toStdString();
    ASSERT_TRUE(silent.start(&error)) << error.toStdString();
    // The cartridge questions are the maker's objects: without an enterprise arc none is asked.
    printertest::configurePeers(printertest::kFakeCommunity, printertest::kEnterpriseArc);
    // The reader is pointed at the silent agent and the listening job port.
    host.reader = CartridgeInfoReader({silent.port(), jobPort.port()});
    // The printer's model matches the window's model, so opening the dialog reads from it.
    host.printer = {"Network", "Lab", "127.0.0.1", "MK320"};
    host.model = "MK320";
    // The watch is created before the dialog opens, so it sees the progress box that the reading
    // shows.
    const printertest::ProgressWatch watch(true);
    CartridgeDialog* dialog = open();
    EXPECT_TRUE(watch.cancelled());
    // The cancelled reading leaves both rows at their defaults.
    EXPECT_EQ(materials(dialog), (QStringList{"No Info.", "No Info."}));
    QTest::mouseClick(dialog->findChild<QPushButton*>("buttonClose"), Qt::LeftButton);
}

}  // namespace
