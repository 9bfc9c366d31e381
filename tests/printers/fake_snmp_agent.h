#pragma once

// A scripted SNMP agent on a free loopback UDP port, for what a real agent cannot be made to
// do: answer late, from elsewhere, with another request id, an error status, another OID, a
// value of any type, or with broken datagrams. It runs its own thread; a handler decides per
// request which datagrams go back to the asker.
//
// Its few lines of BER are the test's own, written from the SNMP message layout, so that the
// client's library is checked against an independent encoder rather than against itself.

#include <QByteArray>
#include <QString>
#include <QVector>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace fakesnmp {

// BER tags of the values an answer may carry.
enum Tag : quint8 {
    kInteger = 0x02,
    kOctetString = 0x04,
    kNull = 0x05,
    kObjectId = 0x06,
    kCounter32 = 0x41,
};

// A GetResponse message: version 0 (SNMPv1), the community and one variable binding.
QByteArray response(const QByteArray& community, qint64 requestId, const QString& oid, quint8 tag,
                    const QByteArray& value, int errorStatus = 0);
QByteArray stringResponse(const QByteArray& community, qint64 requestId, const QString& oid,
                          const QByteArray& text);
QByteArray integerContent(qint64 value);  // the content octets of an INTEGER

struct Request {
    bool parsed = false;
    QByteArray community;
    qint64 requestId = 0;
    QString oid;
    quint16 sourcePort = 0;
};

// Where a datagram goes out from: the agent's own socket, another port of the same address, or
// the agent's port number on another loopback address (127.0.0.2).
enum class From { Agent, OtherPort, OtherAddress };

struct Datagram {
    From from = From::Agent;
    QByteArray bytes;
    // Sent this many milliseconds after the request came, while the agent goes on taking
    // requests: a slow agent that still answers every request.
    int delayMs = 0;
};

class Agent {
public:
    using Handler = std::function<QVector<Datagram>(const Request&)>;

    Agent() = default;
    Agent(const Agent&) = delete;
    Agent& operator=(const Agent&) = delete;
    ~Agent();

    // Binds the sockets and starts the thread; false (with the reason) when a socket failed.
    bool start(QString* error);
    // Binds only the agent's own socket, on address (a loopback literal) and port (0: a free
    // one), and starts the thread: an agent of one host among several on one port.
    bool startAt(const char* address, quint16 port, QString* error);
    quint16 port() const { return port_; }

    // Replaces the handler; without one the agent stays silent.
    void setHandler(Handler handler);
    // Every request received so far, oldest first.
    QVector<Request> requests() const;
    void clearRequests();

private:
    void run();
    int socketFor(From from) const;

    int agentSocket_ = -1;
    int otherPortSocket_ = -1;
    int otherAddressSocket_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    Handler handler_;
    QVector<Request> requests_;
};

}  // namespace fakesnmp
