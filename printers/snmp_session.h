#pragma once

// SNMP version-1 GETs to printers' agents, over net-snmp's single-session interface: one at a
// time (SnmpSession) or several in flight at once (SnmpGetBatch). The library itself stays
// inside snmp_session.cpp: its headers define FREE, TRUE, READ ... as macros.

#include <QString>
#include <QtGlobal>
#include <map>
#include <memory>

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

// GETs of one OID to several agents, each sent at once and waited for side by side, so that
// silent agents cost one wait together instead of one each. Every GET follows the rules of
// SnmpSession::ask (its own session and request ids, the same answer matching, time-out counted
// from its own send, one repeat with the longer wait); only the waiting is shared. A batch
// belongs to one thread.
class SnmpGetBatch {
public:
    SnmpGetBatch(const QString& oid, const QString& community, int timeoutMs, int repeatTimeoutMs,
                 quint16 port = kSnmpAgentPort);
    // Closes the sessions of the GETs not taken: their answers are dropped.
    ~SnmpGetBatch();
    SnmpGetBatch(const SnmpGetBatch&) = delete;
    SnmpGetBatch& operator=(const SnmpGetBatch&) = delete;

    // Sends the GET to address and returns at once with its number for take(). An address that
    // is not an IPv4 literal, and a GET that could not be sent, are settled unanswered at once.
    int send(const QString& address);
    // Waits until GET number is answered or its waits are over, meanwhile reading the answers
    // of every other GET in flight and sending their repeats when due, and returns its answer;
    // the GET is then forgotten (a number taken twice gives no answer). The wait ends early,
    // unanswered, when the thread's stop check says stop (printer_wait.h).
    SnmpAnswer take(int number);

private:
    struct Get;
    // Polls the sockets of the GETs in flight for up to waitMs and hands what came to the
    // library; false when polling failed (every GET in flight is then settled unanswered).
    bool readAnswers(int waitMs);
    // Sends the repeat of every GET whose first wait is over and settles those whose last wait
    // is over.
    void passDeadlines();

    const QString oid_;
    const QString community_;
    const int timeoutMs_;
    const int repeatTimeoutMs_;
    const quint16 port_;
    int nextNumber_ = 0;
    std::map<int, std::unique_ptr<Get>> gets_;
};
