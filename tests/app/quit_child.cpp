// The real program, started through its own entry, that sends a G-code file to a network
// printer once its main window shows: the program a quit signal is sent to while a job
// streams. Arguments: the printer's SNMP agent port, its job port and the G-code file; the ones
// after them are the program's own. The printer is 127.0.0.1. The job is wired to a progress
// box of the window as the Print command wires it, so the box stands open when the signal comes.

#include <QApplication>
#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "app/program_entry.h"
#include "printers/network_checks.h"
#include "printers/print_control.h"
#include "widgets/common_dialog.h"

namespace {

PrinterPorts printerPorts;
QString jobFile;

void startJobOnceShown() {
    tavinP* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<tavinP*>(widget); found && found->isVisible())
            window = found;
    }
    if (!window) {
        QTimer::singleShot(20, startJobOnceShown);
        return;
    }
    auto* box = new commonDialog(window);
    auto* job = new printControl;
    job->setParent(window);
    window->printJob() = QPointer<printControl>(job);
    QObject::connect(
        job, &printControl::sendDialogContents, box,
        [box](const QString& message, int type, bool ok, bool cancel, bool yes, bool no,
              bool delay) { box->setDialogContents(message, type, ok, cancel, yes, no, delay); });
    QObject::connect(job, &printControl::sendProgressValue, box, &commonDialog::setProgressValue);
    QObject::connect(box, &commonDialog::clickCancelSig, job, &printControl::threadCancel);
    QObject::connect(job, &QThread::finished, job, &QObject::deleteLater);
    job->connectionType = QStringLiteral("Network");
    job->address = QStringLiteral("127.0.0.1");
    job->ports = printerPorts;
    job->loadedGcodePath = jobFile;
    job->loadedFileJob = true;
    job->layerViewOn = true;
    job->start();
}

void scheduleJob() { QTimer::singleShot(0, startJobOnceShown); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleJob)

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    printerPorts.agent = static_cast<quint16>(std::atoi(argv[1]));
    printerPorts.job = static_cast<quint16>(std::atoi(argv[2]));
    printerPorts.page = 0;
    jobFile = QString::fromLocal8Bit(argv[3]);
    tavinP::setPrinterPorts(printerPorts);
    // The printer models beside the real program.
    tavinP::setApplicationFolderOverride(QStringLiteral(VELTA_APP_BUILD_DIR));
    // A computer on a network (the address is only looked at, never used).
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.0.2.10")));
    entry.setBroadcast(QHostAddress(QStringLiteral("192.0.2.255")));
    setInterfaceAddressSource([entry] { return InterfaceAddressList{{entry}}; });

    std::vector<char*> arguments{argv[0]};
    for (int i = 4; i < argc; ++i) arguments.push_back(argv[i]);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    return programEntry(count, arguments.data());
}
