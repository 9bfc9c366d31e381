/*
 * A loopback UDP SNMP agent for tests, plus BER helpers to build responses. A worker thread
 * started by start or startAt polls the agent socket, parses each datagram's community, request id
 * and first OID, records the request, and passes it to the handler. The handler's datagrams go
 * back to the asker either at once or after a delay, from the agent socket or from sockets on
 * another port or address. requests_ and handler_ are shared with the test thread under mutex_.
 */
#include "tests/printers/fake_snmp_agent.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace fakesnmp {

namespace {

// BER length uses the short form below 128; otherwise it is 0x80 plus the count of big-endian
// octets. Example: 300 gives 0x82 0x01 0x2C.
QByteArray lengthOctets(int length) {
    if (length < 0x80) return QByteArray(1, char(length));
    QByteArray octets;
    for (int rest = length; rest > 0; rest >>= 8) octets.prepend(char(rest & 0xFF));
    return char(0x80 | octets.size()) + octets;
}

QByteArray tlv(quint8 tag, const QByteArray& content) {
    return char(tag) + lengthOctets(content.size()) + content;
}

// The first two arcs share one octet as 40*first+second. Each later arc is base-128 with the high
// bit set on all but its last octet; e.g. arc 200 gives 0x81 0x48. Fewer than two arcs gives empty
// content.
QByteArray oidContent(const QString& oid) {
    const QStringList arcs = oid.split(QLatin1Char('.'));
    if (arcs.size() < 2) return QByteArray();
    QByteArray content(1, char(arcs[0].toUInt() * 40 + arcs[1].toUInt()));
    for (int i = 2; i < arcs.size(); ++i) {
        quint32 arc = arcs[i].toUInt();
        QByteArray base128(1, char(arc & 0x7F));
        for (arc >>= 7; arc > 0; arc >>= 7) base128.prepend(char(0x80 | (arc & 0x7F)));
        content += base128;
    }
    return content;
}

// Reads one TLV at data[pos]; false when it does not fit the datagram.
bool readTlv(const QByteArray& data, int& pos, quint8& tag, QByteArray& content) {
    if (pos + 2 > data.size()) return false;
    tag = quint8(data[pos++]);
    int length = quint8(data[pos++]);
    if (length & 0x80) {
        const int count = length & 0x7F;
        // Long-form lengths of one to three octets are accepted; a count of 0 or more than 3
        // fails.
        if (count == 0 || count > 3 || pos + count > data.size()) return false;
        length = 0;
        for (int i = 0; i < count; ++i) length = (length << 8) | quint8(data[pos++]);
    }
    if (pos + length > data.size()) return false;
    content = data.mid(pos, length);
    pos += length;
    return true;
}

qint64 readInteger(const QByteArray& content) {
    // Starts from all ones when the sign bit of the first octet is set, so shifting the octets in
    // yields the negative value. Example: 0xFF 0x38 gives -200, and empty content gives 0.
    qint64 value = content.isEmpty() || !(quint8(content[0]) & 0x80) ? 0 : -1;
    for (const char octet : content) value = (value << 8) | quint8(octet);
    return value;
}

QString readOid(const QByteArray& content) {
    if (content.isEmpty()) return QString();
    // The first octet is split by /40 and %40. Later arcs gather 7 bits per octet until an octet
    // without the high bit closes the arc.
    QStringList arcs{QString::number(quint8(content[0]) / 40),
                     QString::number(quint8(content[0]) % 40)};
    quint64 arc = 0;
    for (int i = 1; i < content.size(); ++i) {
        arc = (arc << 7) | (quint8(content[i]) & 0x7F);
        if (!(quint8(content[i]) & 0x80)) {
            arcs.append(QString::number(arc));
            arc = 0;
        }
    }
    return arcs.join(QLatin1Char('.'));
}

// Message { version, community, GetRequest { id, status, index, { { oid, value } } } }.
Request parseRequest(const QByteArray& datagram) {
    Request request;
    quint8 tag = 0;
    QByteArray message, field, pdu, bindings, binding;
    int pos = 0;
    if (!readTlv(datagram, pos, tag, message) || tag != 0x30) return request;
    pos = 0;
    if (!readTlv(message, pos, tag, field) || tag != kInteger) return request;
    if (!readTlv(message, pos, tag, request.community) || tag != kOctetString) return request;
    if (!readTlv(message, pos, tag, pdu) || tag != 0xA0) return request;
    pos = 0;
    if (!readTlv(pdu, pos, tag, field) || tag != kInteger) return request;
    request.requestId = readInteger(field);
    // Error status and error index are skipped without checking their tags.
    if (!readTlv(pdu, pos, tag, field) || !readTlv(pdu, pos, tag, field)) return request;
    if (!readTlv(pdu, pos, tag, bindings) || tag != 0x30) return request;
    pos = 0;
    if (!readTlv(bindings, pos, tag, binding) || tag != 0x30) return request;
    pos = 0;
    if (!readTlv(binding, pos, tag, field) || tag != kObjectId) return request;
    request.oid = readOid(field);
    request.parsed = true;
    return request;
}

int boundSocket(const char* address, quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    inet_pton(AF_INET, address, &local.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

quint16 portOf(int fd) {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    return ntohs(local.sin_port);
}

}  // namespace

// Example: 200 is first written as eight octets ending 00 C8. The 00 before C8 is kept because C8
// has its sign bit set, giving 00 C8. The value -1 shrinks to a single FF.
QByteArray integerContent(qint64 value) {
    QByteArray content;
    // Minimal two's complement: drop leading octets that only repeat the sign.
    for (int shift = 56; shift >= 0; shift -= 8) content.append(char((value >> shift) & 0xFF));
    while (content.size() > 1 && ((quint8(content[0]) == 0 && !(quint8(content[1]) & 0x80)) ||
                                  (quint8(content[0]) == 0xFF && (quint8(content[1]) & 0x80)))) {
        content.remove(0, 1);
    }
    return content;
}

QByteArray response(const QByteArray& community, qint64 requestId, const QString& oid, quint8 tag,
                    const QByteArray& value, int errorStatus) {
    // The message holds version 0 and the request's community. Its 0xA2 PDU holds the request id,
    // the error status, an error index of 1 when the status is nonzero and 0 otherwise, and one
    // binding of the OID to the value under the given tag.
    const QByteArray binding = tlv(0x30, tlv(kObjectId, oidContent(oid)) + tlv(tag, value));
    const QByteArray pdu =
        tlv(0xA2, tlv(kInteger, integerContent(requestId)) +
                      tlv(kInteger, integerContent(errorStatus)) +
                      tlv(kInteger, integerContent(errorStatus ? 1 : 0)) + tlv(0x30, binding));
    return tlv(0x30, tlv(kInteger, integerContent(0)) + tlv(kOctetString, community) + pdu);
}

QByteArray stringResponse(const QByteArray& community, qint64 requestId, const QString& oid,
                          const QByteArray& text) {
    return response(community, requestId, oid, kOctetString, text);
}

// stop_ is set before the join, and the loop checks it after each poll of at most 20 ms. Sockets
// are closed only once the thread can no longer use them.
Agent::~Agent() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (const int fd : {agentSocket_, otherPortSocket_, otherAddressSocket_}) {
        if (fd >= 0) ::close(fd);
    }
}

bool Agent::start(QString* error) {
    // Port 0 lets the kernel choose. The second socket lets replies come from a different source
    // port on the same address.
    agentSocket_ = boundSocket("127.0.0.1", 0);
    otherPortSocket_ = boundSocket("127.0.0.1", 0);
    if (agentSocket_ < 0 || otherPortSocket_ < 0) {
        *error = QStringLiteral("cannot bind a loopback UDP socket: %1").arg(strerror(errno));
        return false;
    }
    port_ = portOf(agentSocket_);
    // The same port number on another loopback address: only the address differs.
    otherAddressSocket_ = boundSocket("127.0.0.2", port_);
    if (otherAddressSocket_ < 0) {
        *error = QStringLiteral("cannot bind 127.0.0.2:%1: %2").arg(port_).arg(strerror(errno));
        return false;
    }
    // The thread starts only after every socket is bound, since run and socketFor read the
    // descriptors without locking.
    thread_ = std::thread([this] { run(); });
    return true;
}

// Only the agent socket is bound; port_ records its port, which is the kernel's choice when port
// is 0.
bool Agent::startAt(const char* address, quint16 port, QString* error) {
    agentSocket_ = boundSocket(address, port);
    if (agentSocket_ < 0) {
        *error = QStringLiteral("cannot bind %1:%2: %3")
                     .arg(QLatin1String(address))
                     .arg(port)
                     .arg(strerror(errno));
        return false;
    }
    port_ = portOf(agentSocket_);
    thread_ = std::thread([this] { run(); });
    return true;
}

void Agent::setHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    handler_ = std::move(handler);
}

QVector<Request> Agent::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void Agent::clearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

int Agent::socketFor(From from) const {
    switch (from) {
        case From::OtherPort:
            return otherPortSocket_;
        case From::OtherAddress:
            return otherAddressSocket_;
        case From::Agent:
            break;
    }
    return agentSocket_;
}

// Delayed replies wait in pending. Each pass sends those now due, then polls for at most 20 ms, or
// less when a pending reply falls due sooner, so delays are kept even when no request arrives.
void Agent::run() {
    using Clock = std::chrono::steady_clock;
    struct Pending {
        Clock::time_point due;
        int socket;
        QByteArray bytes;
        sockaddr_in to;
    };
    std::vector<Pending> pending;
    const auto sendDue = [&pending] {
        const Clock::time_point now = Clock::now();
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->due > now) {
                ++it;
                continue;
            }
            sendto(it->socket, it->bytes.constData(), it->bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&it->to), sizeof it->to);
            it = pending.erase(it);
        }
    };
    char buffer[65536];
    while (!stop_) {
        sendDue();
        int wait = 20;
        for (const Pending& held : pending) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(held.due - Clock::now())
                    .count();
            // Clamped at zero so an overdue reply makes poll return at once; e.g. a reply due in 7
            // ms with wait 20 gives 7.
            wait = std::max(0, std::min<int>(wait, static_cast<int>(left)));
        }
        pollfd waiting{agentSocket_, POLLIN, 0};
        if (poll(&waiting, 1, wait) <= 0) continue;
        sockaddr_in asker{};
        socklen_t askerLength = sizeof asker;
        const ssize_t size = recvfrom(agentSocket_, buffer, sizeof buffer, 0,
                                      reinterpret_cast<sockaddr*>(&asker), &askerLength);
        if (size <= 0) continue;
        // A datagram that fails to parse is still recorded, with parsed false, and still handed to
        // the handler.
        Request request = parseRequest(QByteArray(buffer, int(size)));
        request.sourcePort = ntohs(asker.sin_port);
        // The handler is copied under the lock and called outside it, so a slow handler never
        // blocks setHandler or requests() on the test thread.
        Handler handler;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.append(request);
            handler = handler_;
        }
        if (!handler) continue;
        for (const Datagram& datagram : handler(request)) {
            if (datagram.delayMs > 0) {
                pending.push_back({Clock::now() + std::chrono::milliseconds(datagram.delayMs),
                                   socketFor(datagram.from), datagram.bytes, asker});
                continue;
            }
            sendto(socketFor(datagram.from), datagram.bytes.constData(), datagram.bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&asker), askerLength);
        }
    }
}

}  // namespace fakesnmp
