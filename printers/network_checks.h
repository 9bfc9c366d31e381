#pragma once

// Small network checks of the printer code: whether a printer's job port accepts a connection,
// and the computer's own IPv4 address on a network.

#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QString>
#include <functional>

// The raw job port of the printers.
constexpr quint16 kJobPort = 9100;

// Opens a TCP connection to port of address (an IPv4 or IPv6 literal) and waits up to
// timeoutMs for it; true when it connected. Nothing is sent and the connection is closed at
// once. An address that is not a literal is not looked up: false. The wait ends early, false,
// when the thread's stop check says stop (printer_wait.h).
bool isPrinterReachable(const QString& address, int timeoutMs, quint16 port = kJobPort);

// Connects a TCP socket to port of address and waits up to timeoutMs, ending early when the
// thread's stop check says stop. The connected descriptor (non-blocking, close-on-exec; the
// caller owns it), or -1.
int connectToPrinter(const QHostAddress& address, quint16 port, int timeoutMs);

// Of every network interface in the order the platform lists them, the first IPv4 entry that
// has a broadcast address; the last interface with such an entry wins. Interfaces are not
// filtered by state. The null address when there is none.
QHostAddress getLocalIPv4Address();
// True when getLocalIPv4Address() gives an address.
bool isOnNetwork();

// The address entries of each network interface, in the platform's order.
using InterfaceAddressList = QList<QList<QNetworkAddressEntry>>;
// Replaces where getLocalIPv4Address() reads the interfaces from (tests give their own); an
// empty function restores the computer's interfaces.
void setInterfaceAddressSource(std::function<InterfaceAddressList()> source);
