/*
 * Loopback TCP peers for the job tests. JobListener accepts connections on a free port in its own
 * thread, which records every byte read and can be told to read slowly, stop reading after a
 * count, or close after a count. The thread also notes how the sender's side ended, which
 * waitForSenderClose polls for. StalledPort listens with a connection queue it fills with its own
 * unaccepted connections, so a further connect stays waiting for its handshake; hasWaitingConnect
 * finds that connect in the kernel's TCP table.
 */
#include "tests/printers/job_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <cstring>

// The thread checks stop_ at each poll, and the poll's 20 ms time-out bounds how long the join
// waits. The thread closes its own connection.
JobListener::~JobListener() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
    if (listenSocket_ >= 0) ::close(listenSocket_);
}

bool JobListener::start(QString* error) {
    listenSocket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenSocket_ < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // A small receive buffer, set on the listener before listen so that accepted connections start
    // with it, makes a sender's writes run out of room sooner once the listener stops reading.
    const int small = 16384;
    setsockopt(listenSocket_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    // Port 0 lets the kernel pick a free port, which getsockname then reads back.
    if (::bind(listenSocket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenSocket_, 4) != 0 ||
        ::getsockname(listenSocket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
    return true;
}

QByteArray JobListener::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

// Polls every 5 ms until the reading thread records an end other than Open. Each newly accepted
// connection sets the end back to Open.
bool JobListener::waitForSenderClose(int timeoutMs) const {
    QElapsedTimer timer;
    timer.start();
    while (senderEnd_.load() == SenderEnd::Open) {
        if (timer.elapsed() > timeoutMs) return false;
        QThread::msleep(5);
    }
    return true;
}

void JobListener::run() {
    int connection = -1;
    qint64 count = 0;
    char buffer[65536];
    while (!stop_.load()) {
        const qint64 stopAfter = stopAfter_.load();
        // Once count reaches stopAfter, the connection is left out of the poll, so its bytes stay
        // in kernel buffers and the sender's writes eventually find no room. The 20 ms time-out
        // lets a later change of stopAfter or stop_ be seen.
        const bool reading = connection >= 0 && (stopAfter < 0 || count < stopAfter);
        pollfd waiting[2] = {{listenSocket_, POLLIN, 0}, {connection, POLLIN, 0}};
        if (poll(waiting, reading ? 2 : 1, 20) <= 0) continue;
        if (waiting[0].revents & POLLIN) {
            // A new connection replaces the current one, which is closed with whatever it still
            // holds unread, and restarts the count, so every limit applies per connection.
            const int accepted = ::accept4(listenSocket_, nullptr, nullptr, SOCK_CLOEXEC);
            if (accepted >= 0) {
                if (connection >= 0) ::close(connection);
                connection = accepted;
                count = 0;
                senderEnd_.store(SenderEnd::Open);
                connections_.fetch_add(1);
            }
            continue;
        }
        if (!reading || !(waiting[1].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        // Each read is capped by the nearest limit. For example, with slowBytes 100, stopAfter
        // 1000 and 950 bytes read so far, it asks for 50.
        qint64 want = sizeof buffer;
        const int slowBytes = slowBytes_.load();
        if (slowBytes > 0) want = std::min<qint64>(want, slowBytes);
        if (stopAfter >= 0) want = std::min(want, stopAfter - count);
        const qint64 closeAfter = closeAfter_.load();
        if (closeAfter >= 0) want = std::min(want, closeAfter - count);
        // When closeAfter is at or below count, want is not positive, so the read is skipped and
        // the connection is closed below without recording an end.
        const ssize_t got = want > 0 ? ::read(connection, buffer, static_cast<size_t>(want)) : 0;
        if (got < 0 && errno == EINTR) continue;
        const int readError = got < 0 ? errno : 0;
        if (got > 0) {
            std::lock_guard<std::mutex> lock(mutex_);
            received_.append(buffer, static_cast<int>(got));
            count += got;
        }
        if (got > 0 && slowBytes > 0)
            QThread::msleep(static_cast<unsigned long>(slowPauseMs_.load()));
        // A read of zero with bytes wanted means the sender closed in order, and a failed read
        // means a reset or another error. Reaching closeAfter ends the connection from this side
        // and leaves the recorded end as it was.
        if (got <= 0 || (closeAfter >= 0 && count >= closeAfter)) {
            if (got == 0 && want > 0) senderEnd_.store(SenderEnd::EndOfStream);
            if (got < 0) {
                senderEnd_.store(readError == ECONNRESET ? SenderEnd::Reset
                                                         : SenderEnd::OtherError);
            }
            ::close(connection);
            connection = -1;
        }
    }
    if (connection >= 0) ::close(connection);
}

// Names each end for assertion output; any other value prints a question mark.
std::ostream& operator<<(std::ostream& stream, JobListener::SenderEnd end) {
    switch (end) {
        case JobListener::SenderEnd::Open:
            return stream << "Open";
        case JobListener::SenderEnd::EndOfStream:
            return stream << "EndOfStream";
        case JobListener::SenderEnd::Reset:
            return stream << "Reset";
        case JobListener::SenderEnd::OtherError:
            return stream << "OtherError";
    }
    return stream << "?";
}

StalledPort::~StalledPort() {
    for (const int fd : fillers_) {
        if (fd >= 0) ::close(fd);
    }
    if (listenSocket_ >= 0) ::close(listenSocket_);
}

bool StalledPort::start(QString* error) {
    listenSocket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // A queue of one connection, filled and never accepted.
    if (listenSocket_ < 0 ||
        ::bind(listenSocket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenSocket_, 0) != 0 ||
        ::getsockname(listenSocket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    port_ = ntohs(address.sin_port);
    // Each filler connects without blocking, so connect returns before the handshake completes.
    // Its local port is kept so that hasWaitingConnect can tell the fillers' own waiting
    // handshakes from the client's.
    for (int& filler : fillers_) {
        filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (filler < 0) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        sockaddr_in local{};
        socklen_t localSize = sizeof local;
        if (::getsockname(filler, reinterpret_cast<sockaddr*>(&local), &localSize) == 0) {
            fillerPorts_.append(ntohs(local.sin_port));
        }
    }
    // The fillers' handshakes take the queue: the kernel reports a listener's queued
    // connections and its limit in TCP_INFO, and drops SYNs once the count passes the limit.
    const auto queueFull = [this] {
        tcp_info info{};
        socklen_t infoSize = sizeof info;
        return ::getsockopt(listenSocket_, IPPROTO_TCP, TCP_INFO, &info, &infoSize) == 0 &&
               info.tcpi_unacked > info.tcpi_sacked;
    };
    QElapsedTimer timer;
    timer.start();
    // Polls every millisecond, up to kQueueFillBoundMs, for the queued count to pass the limit.
    // Only after that will a further connect's SYN be dropped.
    while (!queueFull()) {
        if (timer.elapsed() > kQueueFillBoundMs) {
            *error = QStringLiteral("the listener's queue did not fill");
            return false;
        }
        QThread::msleep(1);
    }
    return true;
}

bool StalledPort::hasWaitingConnect() const {
    // /proc/net/tcp: "sl local_address rem_address st ...", addresses as hex IP:port; state 02
    // is SYN_SENT.
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly)) return false;
    // The remote field must be the listener's address followed by its port as four upper-case hex
    // digits; port 8080, for example, gives 1F90.
    const QByteArray remote =
        QByteArray("0100007F:") + QByteArray::number(port_, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray& line : table.readAll().split('\n')) {
        // simplified trims the line and collapses runs of spaces, so the fields split by position:
        // the local address, the remote address, then the state.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 4 || fields[2] != remote || fields[3] != "02") continue;
        const int colon = fields[1].indexOf(':');
        bool ok = false;
        const quint16 localPort = static_cast<quint16>(fields[1].mid(colon + 1).toUInt(&ok, 16));
        // A waiting connect from a filler's port does not count. A port that does not parse as hex
        // leaves ok false, and the line is skipped.
        if (ok && !fillerPorts_.contains(localPort)) return true;
    }
    return false;
}

// Polls the table every millisecond until a client's waiting connect appears; false after boundMs.
bool StalledPort::waitForWaitingConnect(int boundMs) const {
    QElapsedTimer timer;
    timer.start();
    while (!hasWaitingConnect()) {
        if (timer.elapsed() > boundMs) return false;
        QThread::msleep(1);
    }
    return true;
}
