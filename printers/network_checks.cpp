/*
 * Answers two network questions for the printer code: whether a TCP connect to a printer's port
 * completes within a timeout, and which IPv4 address the computer has. connectToPrinter waits for
 * the connect in poll slices that also check printerwait::stopRequested, and isPrinterReachable
 * only opens and closes that connection. Interface addresses come from the source set by
 * setInterfaceAddressSource, else from the platform; that source is the only state here and is
 * guarded by sourceMutex.
 */
#include "printers/network_checks.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QNetworkInterface>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>

#include "printers/printer_wait.h"

namespace {

InterfaceAddressList computerInterfaces() {
    InterfaceAddressList interfaces;
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        interfaces.append(networkInterface.addressEntries());
    }
    return interfaces;
}

std::mutex sourceMutex;
std::function<InterfaceAddressList()> interfaceSource;

// The function is copied under the lock and called after the lock is released, so a slow source
// never holds up setInterfaceAddressSource, and a source that itself calls it cannot deadlock.
InterfaceAddressList listInterfaces() {
    std::function<InterfaceAddressList()> source;
    {
        std::lock_guard<std::mutex> lock(sourceMutex);
        source = interfaceSource;
    }
    return source ? source() : computerInterfaces();
}

}  // namespace

bool isPrinterReachable(const QString& address, int timeoutMs, quint16 port) {
    QHostAddress printer;
    if (!printer.setAddress(address)) return false;
    if (printer.protocol() != QAbstractSocket::IPv4Protocol &&
        printer.protocol() != QAbstractSocket::IPv6Protocol) {
        return false;
    }
    const int descriptor = connectToPrinter(printer, port, timeoutMs);
    if (descriptor < 0) return false;
    ::close(descriptor);
    return true;
}

int connectToPrinter(const QHostAddress& address, quint16 port, int timeoutMs) {
    sockaddr_storage peer{};
    socklen_t peerSize = 0;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&peer);
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        v4->sin_addr.s_addr = htonl(address.toIPv4Address());
        peerSize = sizeof(sockaddr_in);
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&peer);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&v6->sin6_addr, bytes.c, sizeof bytes.c);
        // A scope that is not a plain number gives 0 from toUInt, that is, no scope.
        v6->sin6_scope_id = address.scopeId().toUInt();
        peerSize = sizeof(sockaddr_in6);
    } else {
        return -1;
    }
    const int descriptor =
        ::socket(peer.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (descriptor < 0) return -1;
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), peerSize) == 0) {
        return descriptor;
    }
    if (errno != EINPROGRESS) {
        ::close(descriptor);
        return -1;
    }
    // Waited in slices, so that the owner's stop (Cancel, exit) is seen within one.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    // Each pass polls for at most one slice and then recomputes the time left, so EINTR and an
    // empty poll simply go round again.
    for (;;) {
        if (printerwait::stopRequested()) break;
        // Rounded up so that a remainder under a millisecond, say 0.3 ms, still waits 1 ms instead
        // of ending before the deadline.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd waiting{descriptor, POLLOUT, 0};
        const int ready =
            poll(&waiting, 1, static_cast<int>(std::min<qint64>(left, printerwait::kSliceMs)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        int error = 0;
        socklen_t size = sizeof error;
        // A refused connect also makes the socket writable; SO_ERROR tells the two apart, and any
        // error, or a failed read of it, ends with -1.
        if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) break;
        return descriptor;
    }
    ::close(descriptor);
    return -1;
}

QHostAddress getLocalIPv4Address() {
    QHostAddress found;
    for (const QList<QNetworkAddressEntry>& entries : listInterfaces()) {
        for (const QNetworkAddressEntry& entry : entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol &&
                !entry.broadcast().isNull()) {
                found = entry.ip();
                break;
            }
        }
    }
    return found;
}

bool isOnNetwork() { return !getLocalIPv4Address().toString().isEmpty(); }

void setInterfaceAddressSource(std::function<InterfaceAddressList()> source) {
    std::lock_guard<std::mutex> lock(sourceMutex);
    interfaceSource = std::move(source);
}
