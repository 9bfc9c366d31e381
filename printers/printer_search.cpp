#include "printers/printer_search.h"

#include <QCoreApplication>
#include <QPointer>

#include "printers/printer_query.h"
#include "printers/printer_wait.h"
#include "printers/usb_printer_query.h"

namespace {

// The started workers not yet deleted. Only the GUI thread touches it; a worker leaves it when
// its object is deleted (QPointer), after its finished signal has reached the GUI thread.
QList<QPointer<QThread>>& registry() {
    static QList<QPointer<QThread>> threads;
    return threads;
}

void enrol(QThread* thread) {
    static bool hooked = false;
    if (!hooked && QCoreApplication::instance()) {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         &stopPrinterSearches);
        hooked = true;
    }
    QList<QPointer<QThread>>& threads = registry();
    threads.removeAll(QPointer<QThread>());
    threads.append(thread);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
}

}  // namespace

QList<int> searchOctetOrder(int x) {
    const auto wrap = [](int value) { return ((value % 256) + 256) % 256; };
    QList<int> order;
    order.reserve(256);
    for (int k = 0; k < 128; ++k) {
        order.append(wrap(x - k));
        order.append(wrap(x + 1 + k));
    }
    return order;
}

QList<int> searchHosts(int index) {
    QList<int> hosts;
    for (int host = index; host < 256; host += kSearchWorkers) hosts.append(host);
    return hosts;
}

QStringList searchAddresses(const QHostAddress& local, int index) {
    const QStringList pieces = local.toString().split(QLatin1Char('.'));
    if (pieces.size() != 4) return {};
    const QString prefix = pieces[0] + QLatin1Char('.') + pieces[1] + QLatin1Char('.');
    const QList<int> hosts = searchHosts(index);
    QStringList addresses;
    addresses.reserve(256 * hosts.size());
    for (const int octet : searchOctetOrder(pieces[2].toInt())) {
        const QString block = prefix + QString::number(octet) + QLatin1Char('.');
        for (const int host : hosts) addresses.append(block + QString::number(host));
    }
    return addresses;
}

searchIPThread::searchIPThread(int index, const PrinterModelMap& models, quint16 agentPort)
    : index(index), models(models), agentPort(agentPort) {}

void searchIPThread::startSearch() {
    enrol(this);
    start(QThread::InheritPriority);
}

void searchIPThread::run() {
    const QStringList addresses = searchAddresses(localAddress, index);
    if (!addresses.isEmpty()) {
        // A stop also ends the question being waited for.
        const printerwait::StopCheck stop([this] { return stopRequested.load(); });
        PrinterQuery query;
        query.setTimeout(kSearchTimeoutMs);
        query.setRepeatTimeout(kSearchRepeatTimeoutMs);
        query.setAgentPort(agentPort);
        int sent = 0;
        for (int next = 0; next < addresses.size(); ++next) {
            // The identification question is out for this address and the ones after it, up
            // to kSearchAhead in all, so that silent addresses wait side by side; rows still
            // follow the order of the addresses.
            for (; sent < addresses.size() && sent < next + kSearchAhead; ++sent) {
                query.sendSysDescr(addresses[sent]);
            }
            const QString& address = addresses[next];
            query.clearMissedAnswers();
            if (query.isSupportedPrinter(address)) {
                const QString name = query.getPrinterName(address);
                const QString model = query.getPrinterModel(address, models);
                // A row rests only on answers: a name or model that fell back on a question
                // left unanswered (even when asked again) would be a wrong row.
                if (!query.missedAnswer()) emit gotMachine(name, address, model);
            }
            if (stopRequested.load()) break;
        }
    }
    emit stopProgress();
}

findUSBThread::findUSBThread(const PrinterModelMap& models) : models(models) {}

void findUSBThread::startSearch() {
    enrol(this);
    start(QThread::InheritPriority);
}

void findUSBThread::run() {
    UsbPrinterQuery query;
    QList<ChannelHandle> channels = query.openAllChannels(false);
    for (const ChannelHandle& channel : channels) {
        const PrinterInfo printer = query.getPrinterInfo(channel, models);
        if (!printer.printerName.isEmpty()) {
            emit gotMachine(printer.printerName, printer.ip, printer.model);
        }
    }
    emit stopProgress();
    // Releasing the channels closes the devices.
    channels.clear();
}

void stopPrinterSearches() {
    QList<QPointer<QThread>> threads = registry();
    registry().clear();
    for (const QPointer<QThread>& thread : threads) {
        if (auto* network = qobject_cast<searchIPThread*>(thread.data())) {
            network->stopRequested = true;
        }
    }
    for (const QPointer<QThread>& thread : threads) {
        if (!thread) continue;
        thread->wait();
        delete thread.data();
    }
}

int runningPrinterSearches() {
    registry().removeAll(QPointer<QThread>());
    return registry().size();
}
