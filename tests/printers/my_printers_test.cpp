// The user's printer list: myPrinters.ini as it is read and written, and the MyPrinters dialog
// driven as a user drives it, with its own data folder per test.

#include "printers/my_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "base/committed_file.h"
#include "printers/printer_list_file.h"
#include "profiles/app_globals.h"
#include "tests/common/test_support.h"
#include "tests/common/window_settle.h"
#include "tests/printers/printer_test_support.h"
#include "widgets/common_dialog.h"

namespace {

// Five lines of one printer.
QByteArray record(const char* type, const char* name, const char* model, const char* address,
                  const char* mark, const char* end = "\n") {
    return QByteArray(type) + end + name + end + model + end + address + end + mark + end;
}

const QByteArray kTwoPrinters = record("Network", "Lab", "MK320", "127.0.0.1", "N") +
                                record("USB", "Desk", "MK310", "SN42", "Y");

class MyPrintersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        savedData = appGlobals.dataFolder;
        appGlobals.dataFolder = data.path();
    }
    void TearDown() override { appGlobals.dataFolder = savedData; }

    QString listPath() const { return data.filePath(QStringLiteral("myPrinters.ini")); }
    void writeList(const QByteArray& bytes) {
        ASSERT_TRUE(testsupport::writeAll(listPath(), bytes));
    }
    QByteArray listBytes() const { return testsupport::readAll(listPath()); }

    // Opens the dialog as the window does, for a window whose current printer has address.
    MyPrinters* open(const QString& address = QString()) {
        dialog = std::make_unique<MyPrinters>(nullptr, &modelMap);
        dialog->setCurrentAddress(address);
        chosen = std::make_unique<QSignalSpy>(dialog.get(), &MyPrinters::sigSelectPrinter);
        dialog->showMyPrinters();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog.get();
    }
    QTreeWidget* tree() const { return dialog->findChild<QTreeWidget*>("myPrinters"); }
    QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(name); }

    // Every row as "type|name|model|address|Y/N".
    QStringList rows() const {
        QStringList out;
        for (int row = 0; row < tree()->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = tree()->topLevelItem(row);
            out << QStringList{item->text(0), item->text(1), item->text(2), item->text(3),
                               item->checkState(4) == Qt::Checked ? "Y" : "N"}
                       .join('|');
        }
        return out;
    }
    int currentRow() const {
        QTreeWidgetItem* item = tree()->currentItem();
        return item && item->isSelected() ? tree()->indexOfTopLevelItem(item) : -1;
    }

    QPoint cellCentre(int row, int column) const {
        return tree()->visualRect(tree()->model()->index(row, column)).center();
    }
    // A double click as the mouse gives it: the first press and release, then the second.
    void doubleClick(int row, int column) {
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, cellCentre(row, column));
        QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, cellCentre(row, column));
    }
    // Clicks the Default box of a row where the style draws it.
    void clickDefaultBox(int row) {
        QStyleOptionViewItem option;
        option.initFrom(tree()->viewport());
        option.rect = tree()->visualRect(tree()->model()->index(row, MyPrinters::kDefault));
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            tree()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree());
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, box.center());
    }
    void clickOk() { QTest::mouseClick(button("buttonOK"), Qt::LeftButton); }

    QTemporaryDir data;
    QString savedData;
    PrinterModelMap modelMap;
    std::unique_ptr<MyPrinters> dialog;
    std::unique_ptr<QSignalSpy> chosen;
};

// Keeps the messages the dialog showed and answers each with OK.
struct Messages {
    Messages()
        : hook([this](commonDialog& box) {
              texts << box.messageText();
              box.clickOk();
          }) {}
    QStringList texts;
    commonDialog::ScopedModalHook hook;
};

// Empty or not, the list fits its columns without a scroll bar, and the two texts that open
// the add-printer dialogs are drawn as links: underlined, in a link colour.
TEST_F(MyPrintersTest, ListWithoutScrollBarsAndLinksThatLookLikeLinks) {
    for (const QByteArray& list : {QByteArray(), kTwoPrinters}) {
        writeList(list);
        open();
        ASSERT_TRUE(testsupport::settleLayout(tree()->window()));
        EXPECT_FALSE(tree()->horizontalScrollBar()->isVisible()) << list.size();
        EXPECT_FALSE(tree()->verticalScrollBar()->isVisible()) << list.size();
        EXPECT_EQ(tree()->header()->sectionSize(MyPrinters::kDefault), 80);
        EXPECT_GE(tree()->header()->sectionSize(MyPrinters::kDel), 40);
        for (const char* name : {"openAddMyPrinter", "openAddUSBPrinter"}) {
            auto* link = dialog->findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_NE(link, nullptr) << name;
            EXPECT_TRUE(link->font().underline()) << name;
            // The text's darkest pixel is blue, not black or grey.
            const QImage image = link->grab().toImage();
            QColor darkest(Qt::white);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c(image.pixel(x, y));
                    if (c.lightness() < darkest.lightness()) darkest = c;
                }
            }
            EXPECT_GT(darkest.blue(), darkest.red() + 80) << name;
        }
        dialog.reset();
    }
}

TEST_F(MyPrintersTest, ReadsCompleteGroupsWithEitherLineEnd) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int printers;
        bool hasDefault;
        const char* defaultName;
    };
    const Case cases[] = {
        {"LF", kTwoPrinters, 2, true, "Desk"},
        {"CR LF",
         record("Network", "Lab", "MK320", "127.0.0.1", "N", "\r\n") +
             record("USB", "Desk", "MK310", "SN42", "Y", "\r\n"),
         2, true, "Desk"},
        {"no line end after the last line", kTwoPrinters.chopped(1), 2, true, "Desk"},
        {"CR only",
         record("Network", "Lab", "MK320", "127.0.0.1", "N", "\r") +
             record("USB", "Desk", "MK310", "SN42", "Y", "\r"),
         2, true, "Desk"},
        {"CR, LF and CR LF mixed",
         QByteArray("Network\rLab\r\nMK320\n127.0.0.1\rN\n") +
             record("USB", "Desk", "MK310", "SN42", "Y", "\r\n"),
         2, true, "Desk"},
        {"a NUL byte in a name",
         QByteArray("Network\nL\0ab\nMK320\n127.0.0.1\nN\n", 31) +
             record("USB", "De\x01sk", "MK310", "SN42", "Y", "\r"),
         2, true, "Desk"},
        {"seven lines", record("Network", "Lab", "MK320", "127.0.0.1", "Y") + "USB\nDesk\n", 1,
         true, "Lab"},
        {"a default only in the incomplete rest",
         record("Network", "Lab", "MK320", "127.0.0.1", "N") + "USB\nDesk\nMK310\nSN42\n", 1, false,
         ""},
        {"no default", record("Network", "Lab", "MK320", "127.0.0.1", "N"), 1, false, ""},
        {"empty", QByteArray(), 0, false, ""},
    };
    for (const Case& c : cases) {
        writeList(c.bytes);
        const QList<PrinterListEntry> entries =
            printerListEntries(readPrinterListLines(listPath()));
        EXPECT_EQ(entries.size(), c.printers) << c.name;
        if (!entries.isEmpty()) {
            EXPECT_EQ(entries[0].printer.connectionType, "Network") << c.name;
            EXPECT_EQ(entries[0].printer.ip, "127.0.0.1") << c.name;
            EXPECT_EQ(entries[0].printer.model, "MK320") << c.name;
        }
        PrinterInfo printer;
        EXPECT_EQ(readDefaultPrinter(listPath(), &printer), c.hasDefault) << c.name;
        EXPECT_EQ(printer.printerName, QString::fromLatin1(c.defaultName)) << c.name;
    }
    QFile::remove(listPath());
    PrinterInfo printer;
    EXPECT_FALSE(readDefaultPrinter(listPath(), &printer));
    EXPECT_TRUE(readPrinterListLines(listPath()).isEmpty());
}

TEST_F(MyPrintersTest, TheFirstPrinterOfAListWithoutDefaultBecomesTheDefault) {
    open();
    EXPECT_TRUE(rows().isEmpty());
    dialog->addMyPrinterComp("Network", "Lab", "127.0.0.1", "MK320");
    dialog->addMyPrinterComp("USB", "Desk", "SN42", "MK310");
    EXPECT_EQ(rows(), (QStringList{"Network|Lab|MK320|127.0.0.1|Y", "USB|Desk|MK310|SN42|N"}));
    EXPECT_EQ(currentRow(), 1);
    clickOk();
    EXPECT_EQ(listBytes(), record("Network", "Lab", "MK320", "127.0.0.1", "Y") +
                               record("USB", "Desk", "MK310", "SN42", "N"));
    ASSERT_EQ(chosen->size(), 1);
    EXPECT_EQ(chosen->at(0), (QVariantList{"USB", "SN42", "Desk", "MK310"}));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(MyPrintersTest, AListedAddressIsRefusedAndItsRowBecomesCurrent) {
    writeList(kTwoPrinters);
    open();
    Messages messages;
    dialog->addMyPrinterComp("Network", "Other", "127.0.0.1", "MK320");
    EXPECT_EQ(messages.texts, QStringList{"MyPrintersMsgA"});
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(currentRow(), 0);
    // A list with a default gives a new printer the mark it came with.
    dialog->addMyPrinterComp("Network", "New", "127.0.0.2", "MK320");
    EXPECT_EQ(rows().last(), "Network|New|MK320|127.0.0.2|N");
}

TEST_F(MyPrintersTest, CheckingASecondDefaultUnchecksTheFirst) {
    writeList(kTwoPrinters);
    open();
    clickDefaultBox(0);
    EXPECT_EQ(rows(), (QStringList{"Network|Lab|MK320|127.0.0.1|Y", "USB|Desk|MK310|SN42|N"}));
    EXPECT_EQ(currentRow(), 0);
    clickOk();
    EXPECT_EQ(listBytes().count("\nY\n"), 1);
    PrinterInfo printer;
    ASSERT_TRUE(readDefaultPrinter(listPath(), &printer));
    EXPECT_EQ(printer.printerName, "Lab");
    // Unchecking the only default leaves the list without one.
    open();
    clickDefaultBox(0);
    EXPECT_EQ(rows(), (QStringList{"Network|Lab|MK320|127.0.0.1|N", "USB|Desk|MK310|SN42|N"}));
}

TEST_F(MyPrintersTest, DeletingTheDefaultAndOkLeavesNoDefault) {
    writeList(kTwoPrinters);
    open();
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, cellCentre(1, MyPrinters::kDel));
    EXPECT_EQ(rows(), QStringList{"Network|Lab|MK320|127.0.0.1|N"});
    tree()->setCurrentItem(tree()->topLevelItem(0));
    clickOk();
    EXPECT_EQ(listBytes(), record("Network", "Lab", "MK320", "127.0.0.1", "N"));
    PrinterInfo printer;
    EXPECT_FALSE(readDefaultPrinter(listPath(), &printer));
}

TEST_F(MyPrintersTest, TheRowSelectedFirstFollowsTheCurrentPrinterElseTheDefault) {
    writeList(kTwoPrinters);
    struct Case {
        QString currentAddress;
        int row;
    };
    for (const Case& c :
         {Case{QString(), 1}, Case{"127.0.0.1", 0}, Case{"SN42", 1}, Case{"127.0.0.9", 0}}) {
        open(c.currentAddress);
        EXPECT_EQ(currentRow(), c.row) << c.currentAddress.toStdString();
    }
    // Without a default and a current printer the first row is selected.
    writeList(record("Network", "Lab", "MK320", "127.0.0.1", "N") +
              record("USB", "Desk", "MK310", "SN42", "N"));
    open();
    EXPECT_EQ(currentRow(), 0);
}

// Seven lines: the first printer is shown, and the two lines of the rest would be lost by a
// write, so OK asks first; only Yes writes the list shown.
TEST_F(MyPrintersTest, SevenLinesShowTheFirstPrinterAndOkKeepsItWhenTheUserAgrees) {
    const QByteArray seven = record("Network", "Lab", "MK320", "127.0.0.1", "Y") + "USB\nDesk\n";
    writeList(seven);
    open();
    EXPECT_EQ(rows(), QStringList{"Network|Lab|MK320|127.0.0.1|Y"});
    {
        commonDialog::ScopedModalHook yes([](commonDialog& box) { box.clickYes(); });
        clickOk();
    }
    EXPECT_EQ(listBytes(), record("Network", "Lab", "MK320", "127.0.0.1", "Y"));
    ASSERT_EQ(chosen->size(), 1);
    EXPECT_EQ(chosen->at(0), (QVariantList{"Network", "127.0.0.1", "Lab", "MK320"}));
}

TEST_F(MyPrintersTest, AFileNotReadWholeIsWrittenOverOnlyAfterAsking) {
    const QByteArray cases[] = {
        record("Network", "Lab", "MK320", "127.0.0.1", "Y") + "USB\nDesk\n",
        QByteArray("USB\nDesk\nMK310\n"),  // no whole printer at all: the list shows none
    };
    for (const QByteArray& bytes : cases) {
        writeList(bytes);
        open();
        dialog->addMyPrinterComp("Network", "New", "127.0.0.2", "MK320");
        QStringList asked;
        {
            commonDialog::ScopedModalHook no([&asked](commonDialog& box) {
                asked << box.messageText();
                box.clickNo();
            });
            clickOk();
        }
        EXPECT_EQ(asked, QStringList{"MyPrintersMsgD"});
        EXPECT_EQ(listBytes(), bytes);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(chosen->isEmpty());
    }
    // A whole file is written without a question.
    writeList(kTwoPrinters);
    open();
    Messages messages;
    clickOk();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(listBytes(), kTwoPrinters);
}

TEST_F(MyPrintersTest, ACrOnlyFileAndANulByteKeepEveryPrinterThroughOk) {
    writeList(QByteArray("Network\rL\0ab\rMK320\r127.0.0.1\rN\r", 31) +
              record("USB", "Desk", "MK310", "SN42", "Y", "\r"));
    open();
    EXPECT_EQ(rows(), (QStringList{"Network|Lab|MK320|127.0.0.1|N", "USB|Desk|MK310|SN42|Y"}));
    Messages messages;
    clickOk();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(listBytes(), record("Network", "Lab", "MK320", "127.0.0.1", "N") +
                               record("USB", "Desk", "MK310", "SN42", "Y"));
}

// A damaged list marking every printer as the default: the dialog keeps the first mark only,
// and checking another box is one pass over the rows (each unchecked row used to be made
// current on the way, a tree search per row).
TEST_F(MyPrintersTest, AtMostOneDefaultAndCheckingIsOnePass) {
    constexpr int kPrinters = 100000;
    QByteArray bytes;
    for (int i = 0; i < kPrinters; ++i) {
        const QByteArray address = "SN" + QByteArray::number(i);
        bytes += record("USB", "P", "MK310", address.constData(), "Y");
    }
    writeList(bytes);
    open();
    const auto checkedRows = [this] {
        QList<int> checked;
        for (int row = 0; row < tree()->topLevelItemCount(); ++row)
            if (tree()->topLevelItem(row)->checkState(MyPrinters::kDefault) == Qt::Checked)
                checked << row;
        return checked;
    };
    ASSERT_EQ(tree()->topLevelItemCount(), kPrinters);
    EXPECT_EQ(checkedRows(), QList<int>{0});
    QSignalSpy currentChanges(tree(), &QTreeWidget::currentItemChanged);
    clickDefaultBox(3);
    EXPECT_EQ(checkedRows(), QList<int>{3});
    EXPECT_LE(currentChanges.size(), 1);
    EXPECT_EQ(currentRow(), 3);
}

TEST_F(MyPrintersTest, OkWithoutASelectedRowSaysSoAndClearsTheChoice) {
    writeList(kTwoPrinters);
    open();
    tree()->clearSelection();
    Messages messages;
    clickOk();
    EXPECT_EQ(messages.texts, QStringList{"MyPrintersMsgB"});
    ASSERT_EQ(chosen->size(), 1);
    EXPECT_EQ(chosen->at(0), (QVariantList{"", "", "", ""}));
    EXPECT_EQ(listBytes(), kTwoPrinters);
    // An empty list has no row to choose either.
    QFile::remove(listPath());
    open();
    clickOk();
    EXPECT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(chosen->at(0), (QVariantList{"", "", "", ""}));
}

TEST_F(MyPrintersTest, LineBreaksNeverReachTheFile) {
    open();
    dialog->addMyPrinterComp("Network", "Two\nlines\r", "127.0.0.1", "MK\n320");
    // A typed name: the editor of the name column takes whatever is pasted into it.
    dialog->addMyPrinterComp("USB", "Desk", "SN42", "MK310");
    tree()->editItem(tree()->topLevelItem(1), MyPrinters::kPrinterName);
    auto* editor = tree()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("Front\ndesk");
    QTest::keyClick(editor, Qt::Key_Return);
    // Return only queues the editor's commit; the click on OK commits it at once only when the
    // dialog is the active window (its focus change closes the editor), which depends on when
    // the window system activates it. The queued commit is delivered here instead.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(tree()->topLevelItem(1)->text(MyPrinters::kPrinterName), "Frontdesk");
    clickOk();
    EXPECT_EQ(listBytes(), record("Network", "Twolines", "MK320", "127.0.0.1", "Y") +
                               record("USB", "Frontdesk", "MK310", "SN42", "N"));
    EXPECT_EQ(withoutLineControls(QString::fromUtf8("a\tb\u2028c\x7f")), "abc");
}

TEST_F(MyPrintersTest, OnlyTheNameIsEditedInPlaceAndADoubleClickElsewhereChooses) {
    writeList(kTwoPrinters);
    open();
    doubleClick(0, MyPrinters::kPrinterName);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(tree()->viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_TRUE(chosen->isEmpty());
    doubleClick(0, MyPrinters::kIP);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(chosen->size(), 1);
    EXPECT_EQ(chosen->at(0), (QVariantList{"Network", "127.0.0.1", "Lab", "MK320"}));
}

TEST_F(MyPrintersTest, CancelAndCloseDiscardEveryChange) {
    writeList(kTwoPrinters);
    for (const char* name : {"buttonCancel", "buttonClose"}) {
        open();
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, cellCentre(0, MyPrinters::kDel));
        dialog->addMyPrinterComp("Network", "New", "127.0.0.2", "MK320");
        QTest::mouseClick(button(name), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible()) << name;
        EXPECT_TRUE(chosen->isEmpty()) << name;
        EXPECT_EQ(listBytes(), kTwoPrinters) << name;
    }
}

// A full disk during the write or the flush: the message, the old file whole, the dialog open.
TEST_F(MyPrintersTest, AFullDiskKeepsTheFileAndTheDialog) {
    for (const CommitFault fault : {CommitFault::Write, CommitFault::Flush}) {
        writeList(kTwoPrinters);
        open();
        dialog->addMyPrinterComp("Network", "New", "127.0.0.2", "MK320");
        Messages messages;
        setCommitFaultForTesting(fault);
        clickOk();
        setCommitFaultForTesting(CommitFault::None);
        EXPECT_EQ(messages.texts, QStringList{"MyPrintersMsgC"});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(chosen->isEmpty());
        EXPECT_EQ(listBytes(), kTwoPrinters);
        EXPECT_EQ(QDir(data.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"myPrinters.ini"});
    }
}

TEST_F(MyPrintersTest, AFailedWriteKeepsTheFileAndTheDialog) {
    writeList(kTwoPrinters);
    open();
    dialog->addMyPrinterComp("Network", "New", "127.0.0.2", "MK320");
    // The data folder is gone: nothing can be written there.
    appGlobals.dataFolder = data.filePath("gone");
    Messages messages;
    clickOk();
    EXPECT_EQ(messages.texts, QStringList{"MyPrintersMsgC"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(chosen->isEmpty());
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(listBytes(), kTwoPrinters);
}

}  // namespace
