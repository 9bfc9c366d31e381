// Streams a G-code file of a given size through the print job to a loopback listener standing in
// for a network printer's job port, with a scripted SNMP agent answering the printer checks.
// Nothing leaves 127.0.0.1: the job's ports point at the bench's own peers, and the job is told
// the computer is on a network without looking at its interfaces. The settings, temporary and
// log folders are redirected into a temporary folder.
//
//   print-bench [MEGABYTES]      (default 100; one megabyte is 1,000,000 bytes)
//
// Every figure is one "name: value" line on standard output:
//   bytes          the bytes the listener received (the whole file when the job succeeded)
//   seconds        from the job's start to its end: the printer checks and the transfer
//   mb_per_s       bytes / seconds in megabytes (1,000,000 bytes) per second
//   idle_mb        resident memory right before the job started
//   peak_before_mb peak resident memory before the job started (writing the file, the peers)
//   peak_mb        peak resident memory of the process at the end
//   peak_above_idle_mb   peak_mb - idle_mb: the job's own buffers
//   result         the job's last message key
// Exit status 0 when the whole file arrived, 1 when the job failed, 2 for a wrong command line.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/numeric_locale.h"
#include "printers/network_checks.h"
#include "printers/print_control.h"
#include "tests/printers/fake_snmp_agent.h"
#include "platform/openmp_wait.h"

namespace {

using Clock = std::chrono::steady_clock;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
}

// The resident memory now, from /proc/self/statm (pages).
double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    const double pages = fields.size() > 1 ? fields[1].toDouble() : 0;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void figure(const char* name, double value) {
    platform::fprintfC(stdout, "%s: %.3f\n", name, value);
}

// A job port that takes one connection and counts what it receives until the sender closes.
class CountingListener {
public:
    bool start() {
        socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (socket_ < 0 ||
            ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(socket_, 1) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            return false;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) return;
            static char buffer[1 << 18];
            for (;;) {
                const ssize_t got = ::read(connection, buffer, sizeof buffer);
                if (got <= 0) break;
                received_.fetch_add(got);
            }
            ::close(connection);
        });
        return true;
    }
    ~CountingListener() {
        if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (socket_ >= 0) ::close(socket_);
    }
    quint16 port() const { return port_; }
    qint64 received() const { return received_.load(); }

private:
    int socket_ = -1;
    quint16 port_ = 0;
    std::thread thread_;
    std::atomic<qint64> received_{0};
};

bool writeGcode(const QString& path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray block;
    for (int line = 0; block.size() < (1 << 20); ++line) {
        block += "G1 X" + QByteArray::number(line % 200) + " Y" +
                 QByteArray::number((line * 7) % 180) + " E" + QByteArray::number(line) + "\r\n";
    }
    for (qint64 left = size; left > 0;) {
        const qint64 n = std::min<qint64>(left, block.size());
        if (file.write(block.constData(), n) != n) return false;
        left -= n;
    }
    return file.flush();
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    qint64 megabytes = 100;
    if (argc > 2 || (argc == 2 && (megabytes = QByteArray(argv[1]).toLongLong()) <= 0)) {
        std::fprintf(stderr, "usage: print-bench [MEGABYTES]\n");
        return 2;
    }
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        qputenv(variable, home.path().toLocal8Bit());
    }
    QCoreApplication application(argc, argv);

    const QString path = home.filePath(QStringLiteral("bench.gcode"));
    if (!writeGcode(path, megabytes * 1000000)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }

    // The printer: idle; without the maker's objects configured it is asked nothing else.
    fakesnmp::Agent agent;
    QString error;
    if (!agent.start(&error)) {
        std::fprintf(stderr, "agent: %s\n", qPrintable(error));
        return 1;
    }
    agent.setHandler([](const fakesnmp::Request& request) {
        return QVector<fakesnmp::Datagram>{
            {fakesnmp::From::Agent,
             fakesnmp::stringResponse(request.community, request.requestId, request.oid, "3")}};
    });
    CountingListener listener;
    if (!listener.start()) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.0.2.10")));
    entry.setBroadcast(QHostAddress(QStringLiteral("192.0.2.255")));
    setInterfaceAddressSource([entry] { return InterfaceAddressList{{entry}}; });

    auto* job = new printControl;
    job->connectionType = QStringLiteral("Network");
    job->address = QStringLiteral("127.0.0.1");
    job->gcodePath = path;
    job->layerViewOn = true;
    job->ports = {agent.port(), listener.port()};
    QString result;
    QObject::connect(job, &printControl::sendDialogContents, &application,
                     [&result](const QString& message) { result = message; });
    QEventLoop loop;
    QObject::connect(job, &QThread::finished, &loop, &QEventLoop::quit);

    const double idle = residentMegabytes();
    const double peakBefore = peakMegabytes();
    const Clock::time_point start = Clock::now();
    job->start();
    loop.exec();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    job->wait();
    QCoreApplication::processEvents();
    delete job;

    const qint64 bytes = listener.received();
    const double peak = peakMegabytes();
    platform::fprintfC(stdout, "bytes: %lld\n", static_cast<long long>(bytes));
    figure("seconds", seconds);
    figure("mb_per_s", static_cast<double>(bytes) / 1e6 / seconds);
    figure("idle_mb", idle);
    figure("peak_before_mb", peakBefore);
    figure("peak_mb", peak);
    figure("peak_above_idle_mb", peak - idle);
    platform::fprintfC(stdout, "result: %s\n", qPrintable(result));
    return bytes == megabytes * 1000000 && result == QLatin1String("PrintMsgG") ? 0 : 1;
}
