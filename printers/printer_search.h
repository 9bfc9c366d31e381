#pragma once

// The searches behind the add-printer dialog. searchIPThread sweeps the IPv4 addresses around
// the computer's own over SNMP, eight workers side by side, the computer's own block of 256
// addresses first and the neighbouring blocks next, nearest first. findUSBThread opens every
// present USB printer of the maker and asks it who it is. Each reports every printer it finds
// with gotMachine at once and stopProgress when it ends; both reach the dialog as queued calls.
//
// A worker keeps its own copy of the model map and nothing of the dialog or the window, so a
// dialog closed during the search leaves nothing for it to read. Started workers are deleted
// once finished; at the application's exit the running ones are stopped and waited for
// (stopPrinterSearches).

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QThread>
#include <atomic>

#include "printers/snmp_session.h"
#include "profiles/machine_profile.h"

// Number of network workers; worker i asks the hosts i, i + 8, ..., i + 248 of every block.
constexpr int kSearchWorkers = 8;
// A search question waits this long for its answer; one left unanswered is asked once more and
// waited for the second time longer, an answer to either try counting (milliseconds).
constexpr int kSearchTimeoutMs = 500;
constexpr int kSearchRepeatTimeoutMs = 1000;
// How many addresses of its sweep a worker has its first question out to at once: the address
// it is settling and the ones after it. A silent address costs the two waits above, but that
// many of them wait together.
constexpr int kSearchAhead = 8;

// The order of the third octets that a sweep around third octet x (0..255) asks: x, x + 1,
// x - 1, x + 2, x - 2, ..., x - 127, x + 128, each taken into 0..255. Every octet once.
QList<int> searchOctetOrder(int x);
// The host numbers worker index asks in each block: index, index + 8, ..., index + 248.
QList<int> searchHosts(int index);
// Every address worker index asks around the local address, in order: its hosts of each block
// a.b.t.0/24 for the third octets t of searchOctetOrder(c) (8,192 addresses). Empty when the
// local address is not dotted IPv4 text of four pieces.
QStringList searchAddresses(const QHostAddress& local, int index);

class searchIPThread : public QThread {
    Q_OBJECT

public:
    // agentPort is where the SNMP agents are asked (the real port unless a test moves it).
    searchIPThread(int index, const PrinterModelMap& models, quint16 agentPort = kSnmpAgentPort);

    // Set by the owner: false before the start, true to stop. Looked at while a question waits,
    // so a stop takes effect within a fraction of a second.
    std::atomic<bool> stopRequested{false};
    // The centre of the sweep; set by the owner before the start.
    void setLocalAddress(const QHostAddress& address) { localAddress = address; }

    // Starts the worker and hands it to the search registry: it deletes itself when finished.
    void startSearch();

signals:
    // One supported printer: its name, IPv4 address and model folder ("No Model" when no
    // folder knows the product). Only a printer that answered every question it was asked.
    void gotMachine(const QString& name, const QString& ip, const QString& model);
    // The worker has ended, after its sweep or a stop.
    void stopProgress();

protected:
    void run() override;

private:
    const int index;
    const PrinterModelMap models;
    const quint16 agentPort;
    QHostAddress localAddress;
};

class findUSBThread : public QThread {
    Q_OBJECT

public:
    explicit findUSBThread(const PrinterModelMap& models);

    // Starts the scan and hands it to the search registry: it deletes itself when finished.
    void startSearch();

signals:
    // One supported printer that gave its name: name, serial number, model folder.
    void gotMachine(const QString& name, const QString& serial, const QString& model);
    void stopProgress();

protected:
    void run() override;

private:
    const PrinterModelMap models;
};

// Stops every running network search, waits for it (at most one address's questions) and for
// every running USB scan, and deletes them. Connected to the application's aboutToQuit when
// the first search starts; GUI thread only.
void stopPrinterSearches();
// The number of started searches not yet deleted. GUI thread only.
int runningPrinterSearches();
