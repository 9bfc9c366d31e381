// Finding and opening the maker's USB printers in a fake sysfs and device folder whose nodes
// are pseudo-terminals played by fake printers: which devices match which hardware-id fragment,
// the order of the channels, exclusive opening, reads and writes, and when a node is closed.

#include "printers/usb_channel.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <memory>

#include "printers/usb_printer_query.h"
#include "tests/common/test_support.h"
#include "tests/printers/fake_usb_printer.h"
#include "tests/printers/printer_test_support.h"

namespace {

// The hardware-id fragment of the first model. Channels are matched by the fragment appearing in a
// device's path: "usb#vid_1a2b&pid_0001#lp1" contains it, but the upper-case "vid_1A2B" of lp2
// does not.
const QString kFirstModel = QStringLiteral("vid_1a2b&pid_0001");
const QString kSecondModel = QStringLiteral("vid_1a2b&pid_0002");

// Four fake printers, each installed as the lp node of its own index, each answering a distinct
// serial. A serial read through a channel therefore shows which node that channel opened.
class UsbDiscovery : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tree.isValid());
        for (auto& printer : printers) {
            printer = std::make_unique<FakeUsbPrinter>();
            QString error;
            ASSERT_TRUE(printer->start(&error)) << error.toStdString();
        }
        // The serials name the role each index plays: printers[0] is the second model, printers[1]
        // the first.
        printers[0]->setAnswer(QStringLiteral("SERIAL"), QStringLiteral("SECOND-1"));
        printers[1]->setAnswer(QStringLiteral("SERIAL"), QStringLiteral("FIRST-1"));
        printers[2]->setAnswer(QStringLiteral("SERIAL"), QStringLiteral("UPPER-1"));
        printers[3]->setAnswer(QStringLiteral("SERIAL"), QStringLiteral("OTHER-1"));
        // The second model is found first in sysfs; the upper-case ids are those of the first
        // model.
        ASSERT_TRUE(tree.addDevice(0, "1a2b", "0002", printers[0]->nodePath()));
        ASSERT_TRUE(tree.addDevice(1, "1a2b", "0001", printers[1]->nodePath()));
        ASSERT_TRUE(tree.addDevice(2, "1A2B", "0001", printers[2]->nodePath()));
        ASSERT_TRUE(tree.addDevice(3, "0bad", "0001", printers[3]->nodePath()));
        // Both fragments are set, in the order first then second, which fixes the order of the
        // channels the queries return.
        printertest::configureUsbIds(kFirstModel, kSecondModel);
        setUsbDeviceRoots(tree.roots());
    }

    // Clears the fragments so that no later test starts with this fixture's ids.
    void TearDown() override {
        printertest::guardUsbDevices();
        printertest::configureUsbIds(QString(), QString());
    }

    FakeUsbPrinter& second() { return *printers[0]; }
    FakeUsbPrinter& first() { return *printers[1]; }
    FakeUsbPrinter& upperCase() { return *printers[2]; }
    FakeUsbPrinter& other() { return *printers[3]; }

    // The sum of open descriptors over all four fake printers; zero shows every channel that was
    // opened has been closed.
    int openNodes() const {
        int count = 0;
        for (const auto& printer : printers) count += printer->openCount();
        return count;
    }

    FakeUsbTree tree;
    std::unique_ptr<FakeUsbPrinter> printers[4];
};

// The link "lpx" has no device number, and lp10's vendor id "zz" is not readable as an id. The
// listing expects four devices, so both are left out.
TEST_F(UsbDiscovery, ListsTheUsblpDevicesWithTheirIdsInNumberOrder) {
    // Entries that are no usblp device or have no readable ids are left out.
    QFile::link(tree.roots().sysfs + "/class/usbmisc/lp1",
                tree.roots().sysfs + "/class/usbmisc/lpx");
    ASSERT_TRUE(tree.addDevice(10, "zz", "0001", first().nodePath()));

    const QList<UsbPrinterDevice> devices = listUsbPrinterDevices(tree.roots());
    ASSERT_EQ(devices.size(), 4);
    const QString nodes = tree.roots().devices + QStringLiteral("/usb/");
    // The path is built as usb#vid_<vendor>&pid_<product>#lp<n>, keeping the vendor's case as it
    // appears in sysfs.
    EXPECT_EQ(devices[0].devicePath, QStringLiteral("usb#vid_1a2b&pid_0002#lp0"));
    EXPECT_EQ(devices[0].node, nodes + QStringLiteral("lp0"));
    EXPECT_EQ(devices[1].devicePath, QStringLiteral("usb#vid_1a2b&pid_0001#lp1"));
    EXPECT_EQ(devices[2].devicePath, QStringLiteral("usb#vid_1A2B&pid_0001#lp2"));
    EXPECT_EQ(devices[3].devicePath, QStringLiteral("usb#vid_0bad&pid_0001#lp3"));
    EXPECT_EQ(openNodes(), 0) << "listing opens nothing";
}

// sysfs lists the second model first (lp0), yet channel 0 is the first model's, since channels
// follow the order of the fragments.
TEST_F(UsbDiscovery, OpensThePrintersOfBothModelsInFragmentOrder) {
    const UsbPrinterQuery query;
    EXPECT_EQ(query.hardwareIds(), (QStringList{kFirstModel, kSecondModel}));
    QList<ChannelHandle> channels = query.openAllChannels(false);
    ASSERT_EQ(channels.size(), 2);
    EXPECT_EQ(first().openCount(), 1);
    EXPECT_EQ(second().openCount(), 1);
    EXPECT_EQ(upperCase().openCount(), 0) << "upper-case ids do not match";
    EXPECT_EQ(other().openCount(), 0);

    EXPECT_EQ(query.getSerial(channels[0]), QStringLiteral("FIRST-1"));
    EXPECT_EQ(query.getSerial(channels[1]), QStringLiteral("SECOND-1"));
    // The request crossed the node byte for byte.
    EXPECT_EQ(first().received(), UsbPrinterQuery::pjlRequest(QStringLiteral("SERIAL")));
    // The PJL request for SERIAL is 45 bytes, so any change to its framing shows up here.
    EXPECT_EQ(first().received().size(), 45);

    // Dropping the handles closes every node that was opened.
    channels.clear();
    EXPECT_EQ(openNodes(), 0);
    EXPECT_TRUE(upperCase().inquired().isEmpty());
    EXPECT_TRUE(other().inquired().isEmpty());
}

// Each candidate is opened and asked its serial once. Only the match stays open.
TEST_F(UsbDiscovery, FindBySerialKeepsTheMatchAndClosesTheOthers) {
    const UsbPrinterQuery query;
    ChannelHandle found = query.findBySerial(QStringLiteral("SECOND-1"), false);
    ASSERT_TRUE(found);
    EXPECT_EQ(first().openCount(), 0);
    EXPECT_EQ(second().openCount(), 1);
    EXPECT_EQ(first().inquired(), QStringList{"SERIAL"});
    EXPECT_EQ(second().inquired(), QStringList{"SERIAL"});

    // Copies share the one open node; the last release closes it.
    ChannelHandle copy = found;
    found.release();
    EXPECT_EQ(second().openCount(), 1);
    EXPECT_EQ(query.getSerial(copy), QStringLiteral("SECOND-1"));
    copy.release();
    EXPECT_EQ(second().openCount(), 0);

    // UPPER-1's printer would answer, but its ids match no fragment, so it is never asked.
    EXPECT_FALSE(query.findBySerial(QStringLiteral("UPPER-1"), false));
    EXPECT_FALSE(query.findBySerial(QStringLiteral("NOBODY"), false));
    EXPECT_EQ(openNodes(), 0);

    // An empty serial is no printer's, not even a silent one's.
    first().removeAnswer(QStringLiteral("SERIAL"));
    first().clearReceived();
    EXPECT_FALSE(query.findBySerial(QString(), false));
    EXPECT_TRUE(first().received().isEmpty());
}

// An empty fragment would be contained in every path. The test expects it to match none instead:
// one fragment left gives one channel, none left gives no channels.
TEST_F(UsbDiscovery, AnEmptyFragmentMatchesNothing) {
    printertest::configureUsbIds(kFirstModel, QString());
    EXPECT_EQ(UsbPrinterQuery().openAllChannels(false).size(), 1);
    printertest::configureUsbIds(QString(), QString());
    EXPECT_TRUE(UsbPrinterQuery().openAllChannels(false).isEmpty());
    EXPECT_TRUE(openUsbPrinterChannels(QString(), false).isEmpty());
    EXPECT_FALSE(UsbPrinterQuery().findBySerial(QStringLiteral("FIRST-1"), false));
    EXPECT_EQ(openNodes(), 0);
    EXPECT_TRUE(first().received().isEmpty());
}

// An exclusive flock on another descriptor stands in for a second program. openAllChannels skips
// that node, while constructing callUSBDriver on it directly throws USBException.
TEST_F(UsbDiscovery, ANodeInUseIsSkippedWithoutAnException) {
    // Another program holding the printer.
    const int holder =
        ::open(QFile::encodeName(first().nodePath()).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    QList<ChannelHandle> channels;
    EXPECT_NO_THROW(channels = UsbPrinterQuery().openAllChannels(false));
    ASSERT_EQ(channels.size(), 1);
    EXPECT_EQ(UsbPrinterQuery().getSerial(channels[0]), QStringLiteral("SECOND-1"));
    EXPECT_THROW(callUSBDriver(first().nodePath(), true), USBException);
    ::close(holder);

    // A channel of this program holds its printer the same way.
    EXPECT_EQ(UsbPrinterQuery().openAllChannels(false).size(), 1);
    channels.clear();
    EXPECT_EQ(UsbPrinterQuery().openAllChannels(false).size(), 2);
}

// A read with nothing pending returns empty rather than blocking, and writes of zero bytes
// succeed.
TEST_F(UsbDiscovery, ReadsWaitBrieflyAndWritesArriveWhole) {
    callUSBDriver queries(first().nodePath(), false);
    EXPECT_EQ(queries.readOverlapped(256), QByteArray()) << "nothing pending";
    EXPECT_EQ(queries.readOverlapped(0), QByteArray());
    EXPECT_TRUE(queries.writeOverlapped("abc", 3));
    EXPECT_TRUE(queries.writeOverlapped("", 0));

    const QByteArray block(5000, 'g');
    {
        callUSBDriver data(second().nodePath(), true);
        EXPECT_TRUE(data.write(block.constData(), block.size()));
    }
    // Polls for up to 200 × 10 ms, about 2 s, for the fake printer to take in all 5000 bytes.
    for (int i = 0; i < 200 && second().received().size() < block.size(); ++i) usleep(10000);
    EXPECT_EQ(second().received(), block);
    for (int i = 0; i < 200 && first().received().size() < 3; ++i) usleep(10000);
    EXPECT_EQ(first().received(), QByteArray("abc"));
}

TEST_F(UsbDiscovery, ADrainEndsWhenNothingWaitsAndAtOnceOnAHangUp) {
    callUSBDriver data(first().nodePath(), true);
    ASSERT_TRUE(data.write("G1 X1\r\n", 7));
    int asked = 0;
    // The callback is asked whether to keep waiting; it allows up to 49 more waits before it
    // returns false.
    EXPECT_TRUE(data.drain([&](int) { return ++asked < 50; }));
    // The printer goes away: the wait ends without asking whether to go on.
    printers[1].reset();
    asked = 0;
    EXPECT_FALSE(data.drain([&](int) { return ++asked < 50; }));
    EXPECT_EQ(asked, 0);
}

// An empty tree lists nothing, and a failed find gives a false handle whose channel is null.
TEST(UsbNoPrinter, NothingListedNothingOpened) {
    FakeUsbTree empty;
    ASSERT_TRUE(empty.isValid());
    setUsbDeviceRoots(empty.roots());
    printertest::configureUsbIds(kFirstModel, kSecondModel);
    EXPECT_TRUE(listUsbPrinterDevices(empty.roots()).isEmpty());
    EXPECT_TRUE(UsbPrinterQuery().openAllChannels(false).isEmpty());
    ChannelHandle none = UsbPrinterQuery().findBySerial(QStringLiteral("FIRST-1"), false);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.channel(), nullptr);

    // Nodes that are missing or not devices are skipped.
    FakeUsbTree broken;
    ASSERT_TRUE(broken.addDevice(0, "1a2b", "0001", broken.roots().devices + "/missing"));
    const QString plainFile = broken.roots().sysfs + QStringLiteral("/plain");
    ASSERT_TRUE(testsupport::writeAll(plainFile, "not a device"));
    ASSERT_TRUE(broken.addDevice(1, "1a2b", "0002", plainFile));
    setUsbDeviceRoots(broken.roots());
    EXPECT_EQ(listUsbPrinterDevices(broken.roots()).size(), 2);
    EXPECT_TRUE(UsbPrinterQuery().openAllChannels(false).isEmpty());
    EXPECT_FALSE(QFile::exists(broken.roots().devices + "/missing")) << "never created";
    try {
        callUSBDriver channel(plainFile, false);
        ADD_FAILURE() << "a plain file opened as a printer";
    } catch (const Exception& failure) {
        EXPECT_STREQ(failure.getMessage(), "Error in opening File");
    }

    // Restores the shared settings by hand, since this test has no fixture TearDown.
    printertest::guardUsbDevices();
    printertest::configureUsbIds(QString(), QString());
}

}  // namespace
