/*
 * Holds the secrets and settings helpers shared by the printer tests, plus a global gtest
 * environment that turns on debug output for the velta.printers categories and diverts those lines
 * into an in-memory list. Before the first test it also points the interface and USB lookups at
 * guards. After the last test it restores the previous message handler and fails the run when the
 * daily log file or any captured line contains one of the four secret strings. ProgressWatch polls
 * the top-level widgets from a GUI-thread timer, looking for the printer progress box.
 */
#include "tests/printers/printer_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTimer>
#include <mutex>

#include "base/daily_log.h"
#include "printers/network_checks.h"
#include "printers/printer_peer_config.h"
#include "printers/usb_channel.h"
#include "tests/common/test_support.h"
#include "widgets/common_dialog.h"
#include "widgets/settings_store.h"

namespace printertest {

const QString kCommunity = QStringLiteral("vtestro");
const QString kFakeCommunity = QStringLiteral("fkcmty");
const QString kWrongCommunity = QStringLiteral("wrongc");
const QString kDigest = QStringLiteral("5f4dcc3b5aa765d61d8327deb882cf99");
const QString kSecurityPrintAnswer = QStringLiteral("1,") + kDigest;
const QString kEnterpriseArc = QStringLiteral("1.3.6.1.4.1.99999");

namespace {

// Guards captured, since Qt calls the message handler on whichever thread logs, the search workers
// included.
std::mutex capturedMutex;
QStringList captured;
QtMessageHandler previousHandler = nullptr;

// Printer-category lines are kept here and not passed on; every other message goes to the handler
// that was installed before, if there was one.
void capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && QByteArray(context.category).startsWith("velta.printers")) {
        std::lock_guard<std::mutex> lock(capturedMutex);
        captured.append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
        return;
    }
    if (previousHandler) previousHandler(type, context, message);
}

class PrinterLogWatch : public ::testing::Environment {
public:
    void SetUp() override {
        // Without this rule the disabled debug lines would never reach capture, and the secret
        // check would pass on nothing.
        QLoggingCategory::setFilterRules(QStringLiteral("velta.printers.*.debug=true"));
        previousHandler = qInstallMessageHandler(capture);
        // Runs once before any test, so a test reaches real interfaces or USB devices only by
        // installing its own source or roots.
        guardInterfaces();
        guardUsbDevices();
    }

    void TearDown() override {
        qInstallMessageHandler(previousHandler);
        // Read after every test has run, so anything any of them wrote is checked.
        const QByteArray log = testsupport::readAll(logFilePath(false));
        const QString messages = capturedMessages().join(QLatin1Char('\n'));
        for (const QString& secret : {kCommunity, kFakeCommunity, kWrongCommunity, kDigest}) {
            EXPECT_FALSE(log.contains(secret.toUtf8()))
                << "the daily log holds " << secret.toStdString() << ":\n"
                << log.constData();
            EXPECT_FALSE(messages.contains(secret))
                << "a debug line holds " << secret.toStdString() << ":\n"
                << messages.toStdString();
        }
    }
};

::testing::Environment* const logWatch = ::testing::AddGlobalTestEnvironment(new PrinterLogWatch);

}  // namespace

void configurePeers(const QString& community, const QString& enterpriseArc) {
    settings::write(QStringLiteral("printerPeers/snmpCommunity"), community);
    settings::write(QStringLiteral("printerPeers/enterpriseArc"), enterpriseArc);
    // The load comes after both writes so that it picks up the new pair together.
    loadPrinterPeerConfig();
}

QStringList capturedMessages() {
    std::lock_guard<std::mutex> lock(capturedMutex);
    return captured;
}

void configureUsbIds(const QString& first, const QString& second) {
    settings::write(QStringLiteral("printerPeers/usbHardwareId1"), first);
    settings::write(QStringLiteral("printerPeers/usbHardwareId2"), second);
    loadPrinterPeerConfig();
}

void guardUsbDevices() {
    // A folder that is never created: no device is listed, nothing is opened.
    const QString nowhere = QDir::tempPath() + QStringLiteral("/no-usb-devices");
    setUsbDeviceRoots({nowhere, nowhere});
}

void guardInterfaces() {
    // Any read records a failure and yields no addresses; useLocalAddress installs a source for
    // tests that need one.
    setInterfaceAddressSource([] {
        ADD_FAILURE() << "a test read the computer's network interfaces";
        return InterfaceAddressList();
    });
}

struct ProgressWatch::Timer : QTimer {};

ProgressWatch::ProgressWatch(bool cancel) : timer_(new Timer) {
    timer_->setInterval(20);
    // The click needs a tick later than the one in which the box was first seen: a box first seen
    // at tick 5 is cancelled at tick 6 at the earliest, and cancelled_ keeps it to a single click.
    QObject::connect(timer_, &QTimer::timeout, [this, cancel] {
        ++ticks_;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<commonDialog*>(widget);
            // Only a visible commonDialog whose text is the progress key counts; every other
            // window is skipped.
            if (!box || !box->isVisible() ||
                box->messageText() != QLatin1String("PrinterProgressMsg")) {
                continue;
            }
            if (ticksWithBox_ < 0) {
                ticksWithBox_ = ticks_;
                // For a person to look at: the box as it stands over the window.
                box->grab().save(QStringLiteral("printer_progress_box.png"));
            }
            auto* button = box->findChild<QPushButton*>(QStringLiteral("buttonCancel"));
            if (cancel && !cancelled_ && button && button->isVisible() && ticks_ > ticksWithBox_) {
                cancelled_ = true;
                button->click();
            }
        }
    });
    timer_->start();
}

// Deleting the timer drops its connection, so the lambda that captures this never runs after
// destruction.
ProgressWatch::~ProgressWatch() { delete timer_; }

}  // namespace printertest
