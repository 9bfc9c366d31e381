#include "printers/snmp_session.h"

#include <arpa/inet.h>
#include <poll.h>

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "base/daily_log.h"
#include "base/utilities.h"
#include "printers/printer_wait.h"

// Last: net-snmp's headers define FREE, TRUE, READ, WRITE ... as macros.
#include <net-snmp/library/large_fd_set.h>
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

namespace {

Q_LOGGING_CATEGORY(lcNetSnmp, "velta.printers.netsnmp", QtInfoMsg)

using Clock = std::chrono::steady_clock;

// Debian builds net-snmp without its own locking, so no two threads may be inside the library
// at once. A GET holds this lock only while it calls the library, never while it waits for
// the answer: parallel queries still wait in parallel.
std::mutex& libraryMutex() {
    static std::mutex mutex;
    return mutex;
}

// The library's own messages (set-up notes, parse errors) go to a debug category, never to the
// daily log or the terminal.
int forwardLibraryMessage(int, int, void* message, void*) {
    const auto* logged = static_cast<const snmp_log_message*>(message);
    if (logged && logged->msg) qCDebug(lcNetSnmp, "%s", QByteArray(logged->msg).trimmed().data());
    return 0;
}

void initLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        std::lock_guard<std::mutex> lock(libraryMutex());
        snmp_register_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_LOGGING, forwardLibraryMessage,
                               nullptr);
        snmp_enable_calllog();
        // No configuration files, no persistent state, no MIB files: every GET is numeric and
        // everything it needs is set here.
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
        // The library still creates a folder for its certificate indexes at start-up; keep it
        // in the program's private temporary folder rather than a system folder.
        const QString temp = tempFolderPath();
        if (!temp.isEmpty()) {
            const QByteArray folder = QFile::encodeName(temp + QStringLiteral("/snmp"));
            netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR,
                                  folder.constData());
            netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR,
                                  folder.constData());
        }
        netsnmp_set_mib_directory("");
        init_snmp("velta");
    });
}

// Dotted decimal text to OID arcs: at least two arcs, each an unsigned 32-bit number.
bool parseOid(const QString& text, std::vector<oid>& arcs) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 2 || parts.size() > MAX_OID_LEN) return false;
    arcs.clear();
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 10) return false;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        }
        const qulonglong value = part.toULongLong();
        if (value > 0xFFFFFFFFull) return false;
        arcs.push_back(static_cast<oid>(value));
    }
    return true;
}

// One GET in flight: what an answer must match, and the answer once it came.
struct Exchange {
    quint32 address = 0;  // host order
    quint16 port = 0;
    std::vector<oid> name;
    // Every request id this GET was sent with: a late answer to the first send still counts
    // while the repeat is waited for.
    std::vector<long> requestIds;
    bool finished = false;
    QString answer;
};

bool cameFromAgent(const netsnmp_pdu* pdu, const Exchange& exchange) {
    // The UDP transport hands over the addresses of the datagram; both of its address-pair
    // records begin with the sender's address.
    if (!pdu->transport_data ||
        pdu->transport_data_length < static_cast<int>(sizeof(netsnmp_sockaddr_storage))) {
        return false;
    }
    const auto* from = static_cast<const netsnmp_sockaddr_storage*>(pdu->transport_data);
    return from->sa.sa_family == AF_INET && ntohl(from->sin.sin_addr.s_addr) == exchange.address &&
           ntohs(from->sin.sin_port) == exchange.port;
}

QString valueText(const netsnmp_variable_list* value) {
    switch (value->type) {
        case ASN_INTEGER:
            return value->val.integer ? QString::number(static_cast<qlonglong>(*value->val.integer))
                                      : QString();
        case ASN_OCTET_STR:
            // One character per byte, the byte value being the character code.
            return QString::fromLatin1(reinterpret_cast<const char*>(value->val.string),
                                       static_cast<int>(value->val_len));
        default:
            return QString();
    }
}

// Runs inside snmp_sess_read on the requesting thread, for every parsed datagram that the
// library matched to the outstanding request. Returning 0 keeps the request open.
int receive(int operation, netsnmp_session*, int requestId, netsnmp_pdu* pdu, void* data) {
    auto* exchange = static_cast<Exchange*>(data);
    if (operation != NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE || !pdu) return 1;
    // The library already drops other versions and request ids; checked here as well so that
    // the rule does not rest on that.
    const auto sentWith = [exchange](long id) {
        return std::find(exchange->requestIds.begin(), exchange->requestIds.end(), id) !=
               exchange->requestIds.end();
    };
    if (pdu->command != SNMP_MSG_RESPONSE || pdu->version != SNMP_VERSION_1 ||
        !sentWith(requestId) || pdu->reqid != requestId || !cameFromAgent(pdu, *exchange)) {
        return 0;
    }
    if (pdu->errstat != SNMP_ERR_NOERROR) {
        // The agent's own answer, saying it has no value: the same as no answer.
        exchange->finished = true;
        return 1;
    }
    const netsnmp_variable_list* value = pdu->variables;
    if (!value || snmp_oid_compare(value->name, value->name_length, exchange->name.data(),
                                   exchange->name.size()) != 0) {
        return 0;
    }
    exchange->answer = valueText(value);
    exchange->finished = true;
    return 1;
}

// Sends the GET once more on the open session; false when it could not be sent (logged).
bool sendRequest(void* session, Exchange& exchange) {
    std::lock_guard<std::mutex> lock(libraryMutex());
    netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_GET);
    if (!pdu) {
        writeLog(QStringLiteral("SnmpCreatePdu failure"));
        return false;
    }
    if (!snmp_add_null_var(pdu, exchange.name.data(), exchange.name.size())) {
        writeLog(QStringLiteral("SnmpCreateVbl failure"));
        snmp_free_pdu(pdu);
        return false;
    }
    // The library gives every request a fresh, non-zero request id.
    const long requestId = snmp_sess_async_send(session, pdu, receive, &exchange);
    if (requestId == 0) {
        int systemError = 0;
        int libraryError = 0;
        char* detail = nullptr;
        snmp_sess_error(session, &systemError, &libraryError, &detail);
        std::free(detail);
        writeLog(QStringLiteral("SnmpSendMsg failure"));
        writeLog(QString::number(systemError ? systemError : libraryError));
        snmp_free_pdu(pdu);
        return false;
    }
    exchange.requestIds.push_back(requestId);
    return true;
}

// Opens a session to the agent and sends the GET; null when that failed (logged).
void* sendGet(const QHostAddress& agent, quint16 port, const QString& community,
              Exchange& exchange) {
    void* session = nullptr;
    {
        std::lock_guard<std::mutex> lock(libraryMutex());
        netsnmp_session settings;
        snmp_sess_init(&settings);
        settings.version = SNMP_VERSION_1;
        QByteArray peer = "udp:" + agent.toString().toLatin1() + ':' + QByteArray::number(port);
        settings.peername = peer.data();
        QByteArray communityBytes = community.toUtf8();
        settings.community = reinterpret_cast<u_char*>(communityBytes.data());
        settings.community_len = static_cast<size_t>(communityBytes.size());
        // The waits are ours (SnmpGetBatch); the library neither retries nor times out by itself.
        settings.retries = 0;
        session = snmp_sess_open(&settings);
        if (!session) {
            writeLog(QStringLiteral("Could not create WinSNMP session"));
            return nullptr;
        }
    }
    if (!sendRequest(session, exchange)) {
        std::lock_guard<std::mutex> lock(libraryMutex());
        snmp_sess_close(session);
        return nullptr;
    }
    return session;
}

}  // namespace

// One GET of a batch. Its session stays open (and its socket read) until the GET is settled:
// answered, or its waits are over; then the session is closed, so a later answer is dropped.
struct SnmpGetBatch::Get {
    Exchange exchange;
    void* session = nullptr;
    int fd = -1;
    Clock::time_point deadline;
    bool repeated = false;  // the second send is out, or none will be made
    bool settled = false;

    void settle() {
        settled = true;
        if (!session) return;
        std::lock_guard<std::mutex> lock(libraryMutex());
        snmp_sess_close(session);
        session = nullptr;
    }
};

SnmpGetBatch::SnmpGetBatch(const QString& oid, const QString& community, int timeoutMs,
                           int repeatTimeoutMs, quint16 port)
    : oid_(oid),
      community_(community),
      timeoutMs_(std::max(timeoutMs, 10)),
      repeatTimeoutMs_(repeatTimeoutMs),
      port_(port) {
    initLibrary();
}

SnmpGetBatch::~SnmpGetBatch() {
    for (auto& entry : gets_) entry.second->settle();
}

int SnmpGetBatch::send(const QString& address) {
    const int number = nextNumber_++;
    auto created = std::make_unique<Get>();
    Get& get = *created;
    gets_.emplace(number, std::move(created));
    get.deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
    get.repeated = repeatTimeoutMs_ <= 0;
    get.settled = true;  // until it is out
    // Only a literal address: a name would mean a lookup and traffic to a name server.
    QHostAddress agent;
    if (!agent.setAddress(address) || agent.protocol() != QAbstractSocket::IPv4Protocol) {
        return number;
    }
    if (!parseOid(oid_, get.exchange.name)) {
        writeLog(QStringLiteral("SnmpStrToOid failure"));
        return number;
    }
    get.exchange.address = agent.toIPv4Address();
    get.exchange.port = port_;
    get.session = sendGet(agent, port_, community_, get.exchange);
    if (!get.session) return number;
    get.settled = false;
    std::lock_guard<std::mutex> lock(libraryMutex());
    get.fd = snmp_sess_transport(get.session)->sock;
    return number;
}

bool SnmpGetBatch::readAnswers(int waitMs) {
    // The open GETs and their sockets, in the same order. poll, not select: a descriptor may be
    // numbered past FD_SETSIZE in a program with many files open.
    std::vector<Get*> open;
    std::vector<pollfd> sockets;
    for (auto& entry : gets_) {
        Get* get = entry.second.get();
        if (get->settled) continue;
        open.push_back(get);
        sockets.push_back(pollfd{get->fd, POLLIN, 0});
    }
    if (open.empty()) return true;
    const int ready = poll(sockets.data(), sockets.size(), waitMs);
    if (ready < 0 && errno != EINTR) {
        for (Get* get : open) get->settle();
        return false;
    }
    for (std::size_t i = 0; ready > 0 && i < open.size(); ++i) {
        Get& get = *open[i];
        const short events = sockets[i].revents;
        if (events == 0) continue;
        if (events & POLLNVAL) {
            get.settle();
            continue;
        }
        {
            std::lock_guard<std::mutex> lock(libraryMutex());
            // The library's own descriptor set grows with the descriptor's number.
            netsnmp_large_fd_set readable;
            netsnmp_large_fd_set_init(&readable, get.fd + 1);
            NETSNMP_LARGE_FD_SET(get.fd, &readable);
            snmp_sess_read2(get.session, &readable);
            netsnmp_large_fd_set_cleanup(&readable);
        }
        if (get.exchange.finished) get.settle();
    }
    return true;
}

void SnmpGetBatch::passDeadlines() {
    for (auto& entry : gets_) {
        Get& get = *entry.second;
        if (get.settled || Clock::now() < get.deadline) continue;
        if (get.repeated) {
            get.settle();
            continue;
        }
        // No answer within the first wait: once more, and the longer wait from now on.
        get.repeated = true;
        if (!sendRequest(get.session, get.exchange)) {
            get.settle();
            continue;
        }
        get.deadline = Clock::now() + std::chrono::milliseconds(repeatTimeoutMs_);
    }
}

SnmpAnswer SnmpGetBatch::take(int number) {
    const auto found = gets_.find(number);
    if (found == gets_.end()) return {};
    Get& get = *found->second;
    bool stopped = false;
    while (!get.settled) {
        // What reached the sockets while the caller was busy elsewhere is read before a wait
        // is counted as over.
        if (!readAnswers(0) || get.settled) break;
        passDeadlines();
        if (get.settled) break;
        if (printerwait::stopRequested()) {
            stopped = true;
            break;
        }
        // Sleep until the next deadline of any GET in flight, at most one slice.
        Clock::time_point next = Clock::now() + std::chrono::milliseconds(printerwait::kSliceMs);
        for (const auto& entry : gets_) {
            if (!entry.second->settled) next = std::min(next, entry.second->deadline);
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
        if (left > 0 && !readAnswers(static_cast<int>(left))) break;
    }
    // This GET ends here, stopped or not; the others stay in flight.
    get.settle();
    const SnmpAnswer answer =
        stopped ? SnmpAnswer{} : SnmpAnswer{get.exchange.finished, get.exchange.answer};
    gets_.erase(found);
    return answer;
}

SnmpSession::SnmpSession() { initLibrary(); }

QString SnmpSession::request(const QString& address, const QString& oid, const QString& community,
                             int timeoutMs, quint16 port) {
    return ask(address, oid, community, timeoutMs, 0, port).value;
}

SnmpAnswer SnmpSession::ask(const QString& address, const QString& oid, const QString& community,
                            int timeoutMs, int repeatTimeoutMs, quint16 port) {
    SnmpGetBatch single(oid, community, timeoutMs, repeatTimeoutMs, port);
    return single.take(single.send(address));
}
