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
        // The waits are ours (request()); the library neither retries nor times out by itself.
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

// Waits for the answer until the deadline; false when the thread's stop check ended the wait
// or the socket failed.
bool waitForAnswer(void* session, int fd, Exchange& exchange, Clock::time_point deadline) {
    while (!exchange.finished) {
        if (printerwait::stopRequested()) return false;
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return true;
        // poll, not select: the descriptor may be numbered past FD_SETSIZE in a program with
        // many files open.
        pollfd waiting{fd, POLLIN, 0};
        const int ready =
            poll(&waiting, 1, static_cast<int>(std::min<qint64>(left, printerwait::kSliceMs)));
        if ((ready < 0 && errno != EINTR) || (ready > 0 && (waiting.revents & POLLNVAL))) {
            return false;
        }
        if (ready <= 0) continue;
        std::lock_guard<std::mutex> lock(libraryMutex());
        // The library's own descriptor set grows with the descriptor's number.
        netsnmp_large_fd_set readable;
        netsnmp_large_fd_set_init(&readable, fd + 1);
        NETSNMP_LARGE_FD_SET(fd, &readable);
        snmp_sess_read2(session, &readable);
        netsnmp_large_fd_set_cleanup(&readable);
    }
    return true;
}

}  // namespace

SnmpSession::SnmpSession() { initLibrary(); }

QString SnmpSession::request(const QString& address, const QString& oid, const QString& community,
                             int timeoutMs, quint16 port) {
    return ask(address, oid, community, timeoutMs, 0, port).value;
}

SnmpAnswer SnmpSession::ask(const QString& address, const QString& oid, const QString& community,
                            int timeoutMs, int repeatTimeoutMs, quint16 port) {
    // Only a literal address: a name would mean a lookup and traffic to a name server.
    QHostAddress agent;
    if (!agent.setAddress(address) || agent.protocol() != QAbstractSocket::IPv4Protocol) {
        return {};
    }
    Exchange exchange;
    if (!parseOid(oid, exchange.name)) {
        writeLog(QStringLiteral("SnmpStrToOid failure"));
        return {};
    }
    exchange.address = agent.toIPv4Address();
    exchange.port = port;

    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 10));
    void* session = sendGet(agent, port, community, exchange);
    if (!session) return {};
    int fd = -1;
    {
        std::lock_guard<std::mutex> lock(libraryMutex());
        fd = snmp_sess_transport(session)->sock;
    }
    if (waitForAnswer(session, fd, exchange, deadline) && !exchange.finished &&
        repeatTimeoutMs > 0 && sendRequest(session, exchange)) {
        deadline = Clock::now() + std::chrono::milliseconds(repeatTimeoutMs);
        waitForAnswer(session, fd, exchange, deadline);
    }
    std::lock_guard<std::mutex> lock(libraryMutex());
    snmp_sess_close(session);
    return {exchange.finished, exchange.answer};
}
