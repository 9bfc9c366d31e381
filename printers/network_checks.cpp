#include "printers/network_checks.h"

#include <QNetworkInterface>
#include <QTcpSocket>
#include <algorithm>
#include <mutex>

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
    QTcpSocket socket;
    socket.connectToHost(printer, port, QIODevice::ReadWrite);
    const bool connected = socket.waitForConnected(std::max(timeoutMs, 0));
    socket.abort();
    return connected;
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
