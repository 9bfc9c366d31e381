// The network printer search over one block of 256 loopback addresses, 127.0.9.0 to
// 127.0.9.255, as the add-printer dialog runs it: eight workers around the computer's address,
// which the bench injects as 127.0.9.20 without looking at the computer's interfaces. Scripted
// agents on one port play three of the maker's printers and one other device; every other
// address has nothing listening and stays silent like an absent host. Nothing leaves 127.0.9.x.
//
// Each worker is stopped at its last host of the block (248 + its index): a listener there
// answers the identification questions as a printer and stops the worker when asked the
// printer's name, leaving that unanswered (so no row). A worker asks the name only once every
// address before it is settled, so the sweep covers exactly the block even while a worker has
// questions out to several addresses at once. The settings, temporary and log folders are
// redirected into a temporary folder.
//
//   search-bench
//
// Every figure is one "name: value" line on standard output:
//   printer_<address>_found_ms      from the start to the printer's row
//   printer_<address>_after_ask_ms  from its agent's first question to its row
//   printers_found   rows reported (3 when all were found)
//   block_s          from the start until every worker has ended
//   cpu_s            user + system CPU time of the process during the sweep
//   cpu_percent      cpu_s / block_s, in percent of one core
// Exit status 0 when exactly the three printers were reported, 1 otherwise.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/numeric_locale.h"
#include "printers/printer_search.h"
#include "tests/printers/search_agents.h"
#include "platform/openmp_wait.h"

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void figure(const QString& name, double value) {
    platform::fprintfC(stdout, "%s: %.3f\n", name.toLatin1().constData(), value);
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    if (argc != 1) {
        std::fprintf(stderr, "usage: search-bench\n");
        return 2;
    }
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        qputenv(variable, home.path().toLocal8Bit());
    }
    QCoreApplication application(argc, argv);

    // Without configured printer peers the queries use the community "public".
    const std::vector<SearchDevice> devices = {
        searchPrinter("127.0.9.5", "Lab", "P-310"),
        searchPrinter("127.0.9.77", "Studio", "P-310"),
        searchPrinter("127.0.9.203", "Workshop", "P-310"),
        otherDevice("127.0.9.40"),
    };
    const int printerCount = 3;
    SearchAgents agents;
    QString error;
    if (!agents.start(devices, QStringLiteral("public"), &error)) {
        std::fprintf(stderr, "agents: %s\n", qPrintable(error));
        return 1;
    }
    useLocalAddress(QStringLiteral("127.0.9.20"));

    const PrinterModelMap models = {{QStringLiteral("P-310"), QStringLiteral("MK310")}};
    std::vector<searchIPThread*> workers;
    for (int index = 0; index < kSearchWorkers; ++index) {
        workers.push_back(new searchIPThread(index, models, agents.port()));
    }

    // The last host of each worker in the block: a listener that passes for a printer until it
    // is asked its name, and then stops its worker without answering, so the worker ends after
    // this address.
    std::vector<std::unique_ptr<fakesnmp::Agent>> lastHosts;
    for (int index = 0; index < kSearchWorkers; ++index) {
        auto listener = std::make_unique<fakesnmp::Agent>();
        const QByteArray address = QByteArray("127.0.9.") + QByteArray::number(248 + index);
        if (!listener->startAt(address.constData(), agents.port(), &error)) {
            std::fprintf(stderr, "listener: %s\n", qPrintable(error));
            return 1;
        }
        searchIPThread* worker = workers[index];
        listener->setHandler([worker](const fakesnmp::Request& request) {
            QVector<fakesnmp::Datagram> out;
            QByteArray value;
            if (request.oid == QLatin1String("1.3.6.1.2.1.1.1.0")) {
                value = "TALMER";
            } else if (request.oid == QLatin1String("1.3.6.1.2.1.25.3.2.1.3.1")) {
                value = "3D Machine";
            } else {
                worker->stopRequested = true;
                return out;
            }
            out.append(
                {fakesnmp::From::Agent,
                 fakesnmp::stringResponse(request.community, request.requestId, request.oid, value),
                 0});
            return out;
        });
        lastHosts.push_back(std::move(listener));
    }

    std::mutex mutex;
    QMap<QString, qint64> foundAt;
    int ended = 0;
    QEventLoop loop;
    const qint64 start = steadyUs();
    const double cpuStart = cpuSeconds();
    for (searchIPThread* worker : workers) {
        // Noted on the worker's own thread, the moment the row is reported.
        QObject::connect(
            worker, &searchIPThread::gotMachine, worker,
            [&](const QString&, const QString& ip, const QString&) {
                std::lock_guard<std::mutex> lock(mutex);
                foundAt[ip] = steadyUs();
            },
            Qt::DirectConnection);
        QObject::connect(worker, &searchIPThread::stopProgress, &loop, [&] {
            if (++ended == kSearchWorkers) loop.quit();
        });
        worker->setLocalAddress(QHostAddress(QStringLiteral("127.0.9.20")));
        worker->stopRequested = false;
        worker->startSearch();
    }
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    const double blockSeconds = static_cast<double>(steadyUs() - start) / 1e6;
    const double cpu = cpuSeconds() - cpuStart;
    stopPrinterSearches();

    for (int i = 0; i < printerCount; ++i) {
        const QString address = devices[i].address;
        const QString key = QStringLiteral("printer_") + address;
        if (!foundAt.contains(address)) {
            std::printf("%s_found_ms: none\n", key.toLatin1().constData());
            continue;
        }
        figure(key + QStringLiteral("_found_ms"),
               static_cast<double>(foundAt[address] - start) / 1000.0);
        figure(key + QStringLiteral("_after_ask_ms"),
               static_cast<double>(foundAt[address] - agents.firstRequestUs(i)) / 1000.0);
    }
    figure(QStringLiteral("printers_found"), foundAt.size());
    figure(QStringLiteral("block_s"), blockSeconds);
    figure(QStringLiteral("cpu_s"), cpu);
    figure(QStringLiteral("cpu_percent"), blockSeconds > 0 ? 100.0 * cpu / blockSeconds : 0);
    return ended == kSearchWorkers && foundAt.size() == printerCount ? 0 : 1;
}
