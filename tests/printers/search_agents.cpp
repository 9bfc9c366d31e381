/*
 * Builds the loopback SNMP agents for the search tests. start opens one fake agent per device at
 * that device's 127.x.y.z address, with every agent on the port the first one got. Each agent gets
 * a handler that answers four fixed OIDs from the device's fields. The handler also stamps the
 * time of the first request, which firstRequestUs reads, and numbers the answered requests for the
 * delay function. asked and requestCount read each agent's own request log, indexed in the order
 * the devices were given to start.
 */
#include "tests/printers/search_agents.h"

#include <QNetworkAddressEntry>
#include <atomic>
#include <chrono>

#include "printers/network_checks.h"

namespace {

const QString kSysDescr = QStringLiteral("1.3.6.1.2.1.1.1.0");
const QString kSysName = QStringLiteral("1.3.6.1.2.1.1.5.0");
const QString kHrDeviceDescr = QStringLiteral("1.3.6.1.2.1.25.3.2.1.3.1");
const QString kPrtGeneralPrinterName = QStringLiteral("1.3.6.1.2.1.43.5.1.1.16.1");

}  // namespace

// steady_clock is monotonic, so request stamps and the tests' own stamps stay comparable even if
// the wall clock moves.
qint64 steadyUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void useLocalAddress(const QString& address) {
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(address));
    entry.setPrefixLength(24);
    entry.setBroadcast(
        QHostAddress(address.section(QLatin1Char('.'), 0, 2) + QStringLiteral(".255")));
    setInterfaceAddressSource([entry] { return InterfaceAddressList{{entry}}; });
}

SearchDevice searchPrinter(const QString& address, const QString& name, const QString& product) {
    return {address, QStringLiteral("TALMER"), QStringLiteral("3D Machine"), name, product};
}

SearchDevice otherDevice(const QString& address) {
    return {address, QStringLiteral("Office laser printer"), QStringLiteral("Laser Printer"),
            QStringLiteral("Office"), QStringLiteral("LP-100")};
}

bool SearchAgents::start(const std::vector<SearchDevice>& devices, const QString& community,
                         QString* error, const AnswerDelay& delay) {
    for (int index = 0; index < static_cast<int>(devices.size()); ++index) {
        const SearchDevice& device = devices[index];
        // Counts only the requests that get an answer, so the number passed to delay skips
        // unparsed, wrong-community and unknown-OID requests.
        auto asked = std::make_shared<std::atomic<int>>(0);
        auto agent = std::make_unique<fakesnmp::Agent>();
        const QByteArray address = device.address.toLatin1();
        // port_ is 0 for the first device; every later agent is started on the port that the first
        // one obtained.
        if (!agent->startAt(address.constData(), port_, error)) return false;
        port_ = agent->port();
        auto first = std::make_shared<std::atomic<qint64>>(-1);
        const QByteArray expected = community.toUtf8();
        agent->setHandler(
            [device, expected, first, delay, index, asked](const fakesnmp::Request& request) {
                QVector<fakesnmp::Datagram> out;
                qint64 none = -1;
                // Only the first call swaps -1 for the time, and it does so before the community
                // check, so even a rejected first request sets the stamp.
                first->compare_exchange_strong(none, steadyUs());
                if (!request.parsed || request.community != expected) return out;
                QString value;
                if (request.oid == kSysDescr) {
                    value = device.sysDescr;
                } else if (request.oid == kHrDeviceDescr) {
                    value = device.device;
                } else if (request.oid == kSysName) {
                    value = device.name;
                } else if (request.oid == kPrtGeneralPrinterName) {
                    value = device.product;
                } else {
                    return out;
                }
                // fetch_add returns the previous value, so a device's first answered request is
                // number 0; device 2's first answer waits delay(2, 0) ms.
                const int number = asked->fetch_add(1);
                // With no delay function given, the answer goes out at once.
                out.append({fakesnmp::From::Agent,
                            fakesnmp::stringResponse(request.community, request.requestId,
                                                     request.oid, value.toUtf8()),
                            delay ? delay(index, number) : 0});
                return out;
            });
        agents_.push_back(std::move(agent));
        firstAsked_.push_back(first);
    }
    return true;
}

QStringList SearchAgents::asked(int i) const {
    QStringList oids;
    for (const fakesnmp::Request& request : agents_[i]->requests()) oids.append(request.oid);
    return oids;
}

int SearchAgents::requestCount(int i) const { return agents_[i]->requests().size(); }

qint64 SearchAgents::firstRequestUs(int i) const { return firstAsked_[i]->load(); }
