#include "tests/printers/job_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>
#include <cerrno>
#include <cstring>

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
    const int small = 16384;
    setsockopt(listenSocket_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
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

bool JobListener::waitForSenderClose(int timeoutMs) const {
    QElapsedTimer timer;
    timer.start();
    while (!senderClosed_.load()) {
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
        const bool reading = connection >= 0 && (stopAfter < 0 || count < stopAfter);
        pollfd waiting[2] = {{listenSocket_, POLLIN, 0}, {connection, POLLIN, 0}};
        if (poll(waiting, reading ? 2 : 1, 20) <= 0) continue;
        if (waiting[0].revents & POLLIN) {
            const int accepted = ::accept4(listenSocket_, nullptr, nullptr, SOCK_CLOEXEC);
            if (accepted >= 0) {
                if (connection >= 0) ::close(connection);
                connection = accepted;
                count = 0;
                senderClosed_.store(false);
                senderReset_.store(false);
                connections_.fetch_add(1);
            }
            continue;
        }
        if (!reading || !(waiting[1].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        qint64 want = sizeof buffer;
        const int slowBytes = slowBytes_.load();
        if (slowBytes > 0) want = std::min<qint64>(want, slowBytes);
        if (stopAfter >= 0) want = std::min(want, stopAfter - count);
        const qint64 closeAfter = closeAfter_.load();
        if (closeAfter >= 0) want = std::min(want, closeAfter - count);
        const ssize_t got = want > 0 ? ::read(connection, buffer, static_cast<size_t>(want)) : 0;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno == ECONNRESET) senderReset_.store(true);
        if (got > 0) {
            std::lock_guard<std::mutex> lock(mutex_);
            received_.append(buffer, static_cast<int>(got));
            count += got;
        }
        if (got > 0 && slowBytes > 0)
            QThread::msleep(static_cast<unsigned long>(slowPauseMs_.load()));
        if (got <= 0 || (closeAfter >= 0 && count >= closeAfter)) {
            if (got <= 0 && want > 0) senderClosed_.store(true);
            ::close(connection);
            connection = -1;
        }
    }
    if (connection >= 0) ::close(connection);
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
    for (int& filler : fillers_) {
        filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (filler < 0) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    // Time for the fillers' handshakes to take the queue.
    QThread::msleep(100);
    return true;
}
