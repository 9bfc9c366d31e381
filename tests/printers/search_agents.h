#pragma once

// The hosts of a printer search on loopback: scripted SNMP agents on several 127.x.y.z
// addresses, all on one UDP port, each playing one device (one of the maker's printers, or
// another device that answers with its own system description). Every other address of the
// block has nothing listening and stays silent like an absent host. Each agent keeps the log
// of what it was asked.

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "tests/printers/fake_snmp_agent.h"

struct SearchDevice {
    QString address;   // a loopback literal, 127.x.y.z
    QString sysDescr;  // "TALMER" for the maker's printers
    QString device;    // hrDeviceDescr.1: "3D Machine" for them
    QString name;      // sysName.0
    QString product;   // prtGeneralPrinterName.1: the product name the model map knows
};

// A printer of the maker, and another device on the network.
SearchDevice searchPrinter(const QString& address, const QString& name, const QString& product);
SearchDevice otherDevice(const QString& address);

class SearchAgents {
public:
    // How long the agent of device waits before it answers its request number (0, 1, ...), in
    // milliseconds; it takes further requests meanwhile.
    using AnswerDelay = std::function<int(int device, int request)>;

    // Starts one agent per device on one free port; false with the reason on failure. Every
    // agent answers only the community given, at once unless a delay is given.
    bool start(const std::vector<SearchDevice>& devices, const QString& community, QString* error,
               const AnswerDelay& delay = AnswerDelay());
    quint16 port() const { return port_; }

    // The OIDs the agent of device i was asked, oldest first; and how many requests it had.
    QStringList asked(int i) const;
    int requestCount(int i) const;
    // Steady-clock microseconds (steadyUs) at the first request of device i; -1 if none.
    qint64 firstRequestUs(int i) const;

private:
    std::vector<std::unique_ptr<fakesnmp::Agent>> agents_;
    std::vector<std::shared_ptr<std::atomic<qint64>>> firstAsked_;
    quint16 port_ = 0;
};

// Steady-clock microseconds, the clock of firstRequestUs.
qint64 steadyUs();

// Makes the computer's own address (getLocalIPv4Address) the loopback literal address, with a
// broadcast address as a network interface has; the computer's interfaces are not read.
void useLocalAddress(const QString& address);
