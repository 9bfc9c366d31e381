#pragma once

// One SNMP version-1 GET to a printer's agent, over net-snmp's single-session interface. The
// library itself stays inside snmp_session.cpp: its headers define FREE, TRUE, READ ... as
// macros.

#include <QString>
#include <QtGlobal>

// The UDP port of a printer's SNMP agent.
constexpr quint16 kSnmpAgentPort = 161;

// What one GET gave: whether the agent answered at all (an error status is an answer), and the
// value as text.
struct SnmpAnswer {
    bool answered = false;
    QString value;
};

class SnmpSession {
public:
    // Sets the SNMP library up for the process on first use. It is never torn down: sessions of
    // other threads may be using it at any time.
    SnmpSession();

    // Sends one GetRequest for the OID (dotted decimal text, "1.3.6.1.2.1.1.1.0") with the
    // community to the agent at address:port and waits up to timeoutMs (at least 10 ms) for its
    // answer. Only a response from that address and port, carrying this GET's own request id
    // (fresh and non-zero for every GET) and the asked OID, is the answer; any other datagram,
    // including a late answer to an earlier GET and anything the library cannot parse, is
    // dropped and the wait goes on. The value becomes text: INTEGER its signed decimal,
    // OCTET STRING one character per byte (byte value = character code), anything else the
    // empty text. The empty text also when no answer came, when the answer carries a non-zero
    // error status, when the request could not be sent, and when the address is not an IPv4
    // literal (then nothing is sent and no name is looked up). Blocks the calling thread; one
    // session serves one thread at a time, and sessions of different threads wait in parallel.
    // The wait ends early, with the empty text, when the thread's stop check says stop
    // (printer_wait.h).
    QString request(const QString& address, const QString& oid, const QString& community,
                    int timeoutMs, quint16 port = kSnmpAgentPort);
    // The same GET, telling an answer from none. With repeatTimeoutMs above 0 a GET that got
    // no answer within timeoutMs is sent once more and waited for repeatTimeoutMs longer; an
    // answer to either send counts.
    SnmpAnswer ask(const QString& address, const QString& oid, const QString& community,
                   int timeoutMs, int repeatTimeoutMs, quint16 port = kSnmpAgentPort);
};
