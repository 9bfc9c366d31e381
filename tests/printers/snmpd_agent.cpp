#include "tests/printers/snmpd_agent.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QThread>
#include <QUdpSocket>

#include "printers/snmp_session.h"
#include "tests/common/test_support.h"

namespace {

// The standard objects the printer queries ask; the enterprise arc is passed as a whole.
const char* const kStandardObjects[] = {
    "1.3.6.1.2.1.1.1.0",          // sysDescr.0
    "1.3.6.1.2.1.1.5.0",          // sysName.0
    "1.3.6.1.2.1.25.3.2.1.3.1",   // hrDeviceDescr.1
    "1.3.6.1.2.1.25.3.5.1.1.1",   // hrPrinterStatus.1
    "1.3.6.1.2.1.43.5.1.1.16.1",  // prtGeneralPrinterName.1
};

// The object that tells the agent is up, below the enterprise arc.
const char* const kReadySuffix = ".999.0";

// Waits for the agent end only when it hangs: far beyond what a loaded machine needs.
constexpr int kHangGuardMs = testsupport::Watchdog::kDefaultSeconds * 1000;

quint16 freeUdpPort() {
    QUdpSocket probe;
    if (!probe.bind(QHostAddress(QHostAddress::LocalHost), 0)) return 0;
    return probe.localPort();
}

}  // namespace

bool SnmpdAgent::start(const QString& community, const QString& enterpriseArc, QString* error) {
    community_ = community;
    enterpriseArc_ = enterpriseArc;
    // The folder goes into snmpd.conf lines, which end at a space: keep spaces out of it.
    folder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/snmpd-XXXXXX"));
    if (!folder_->isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString root = folder_->path();
    QDir().mkpath(root + QStringLiteral("/values"));
    // snmpd rewrites "snmpd.conf" in its persistent folder: keep that apart from ours.
    QDir().mkpath(root + QStringLiteral("/persistent"));

    // A persistent pass script, since snmpd reuses what a plain "pass" script printed for a
    // while. It answers "get" with the OID, the type and the value from the OID's file, and
    // "NONE" (no such name) when there is no file. snmpd asks one script at a time, so the
    // appended log of asked OIDs keeps their order.
    // It uses shell built-ins only: a process started per answer (cat) made every answer wait
    // for the scheduler on a busy machine, longer than the queries' own time-outs.
    const QString script =
        QStringLiteral(
            "#!/bin/sh\n"
            "while read -r command; do\n"
            "  case \"$command\" in\n"
            "    PING) echo PONG ;;\n"
            "    get)\n"
            "      read -r oid\n"
            "      echo \"$oid\" >> '%1/asked'\n"
            "      f='%1/values/'\"$oid\"\n"
            "      if [ -f \"$f\" ]; then\n"
            "        printf '%s\\n' \"$oid\"\n"
            "        while IFS= read -r line; do printf '%s\\n' \"$line\"; done < \"$f\"\n"
            "      else echo NONE; fi ;;\n"
            "    getnext) read -r oid; echo NONE ;;\n"
            "    set) read -r oid; read -r value; echo not-writable ;;\n"
            "    *) exit 0 ;;\n"
            "  esac\n"
            "done\n")
            .arg(root);
    if (!testsupport::writeAll(root + QStringLiteral("/pass.sh"), script.toUtf8())) {
        *error = QStringLiteral("cannot write the pass script");
        return false;
    }
    setString(enterpriseArc + QLatin1String(kReadySuffix), QStringLiteral("ready"));

    // A port picked free may be taken by another process before snmpd binds it: try again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (launch(error)) return true;
    }
    return false;
}

bool SnmpdAgent::launch(QString* error) {
    stop();
    port_ = freeUdpPort();
    if (port_ == 0) {
        *error = QStringLiteral("no free UDP port on 127.0.0.1");
        return false;
    }
    const QString root = folder_->path();
    QString config = QStringLiteral(
                         "agentAddress udp:127.0.0.1:%1\n"
                         "rocommunity %2 127.0.0.1\n"
                         "dontLogTCPWrappersConnects yes\n")
                         .arg(port_)
                         .arg(community_);
    for (const char* object : kStandardObjects) {
        config += QStringLiteral("pass_persist .%1 /bin/sh %2/pass.sh\n").arg(object, root);
    }
    config += QStringLiteral("pass_persist .%1 /bin/sh %2/pass.sh\n").arg(enterpriseArc_, root);
    if (!testsupport::writeAll(root + QStringLiteral("/snmpd.conf"), config.toUtf8())) {
        *error = QStringLiteral("cannot write the agent's configuration");
        return false;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SNMP_PERSISTENT_DIR"), root + QStringLiteral("/persistent"));
    process_.setProcessEnvironment(environment);
    process_.setStandardOutputFile(root + QStringLiteral("/snmpd.out"), QIODevice::Append);
    process_.setStandardErrorFile(root + QStringLiteral("/snmpd.out"), QIODevice::Append);
    // -C: no other configuration, -m "": no MIB files, -I -smux: no SMUX listener on TCP 199.
    process_.start(
        QStringLiteral(VELTA_SNMPD),
        {QStringLiteral("-f"), QStringLiteral("-Lf"), root + QStringLiteral("/snmpd.log"),
         QStringLiteral("-C"), QStringLiteral("-c"), root + QStringLiteral("/snmpd.conf"),
         QStringLiteral("-m"), QString(), QStringLiteral("-I"), QStringLiteral("-smux")});
    if (!process_.waitForStarted(5000)) {
        *error = QStringLiteral("cannot start %1: %2").arg(VELTA_SNMPD, process_.errorString());
        return false;
    }

    // Ready once snmpd has bound its port and answers the ready object through the script. The
    // port is watched rather than asked: GETs sent again and again before an answer could come
    // queued up in snmpd faster than a busy machine let it answer them, and each answer then
    // came for a GET already given up. So one GET is sent, once the port is bound, and waited
    // for; its time-out only ends a hang.
    if (waitForBoundPort()) {
        SnmpSession session;
        if (session.request(QStringLiteral("127.0.0.1"),
                            enterpriseArc_ + QLatin1String(kReadySuffix), community_, kHangGuardMs,
                            port_) == QLatin1String("ready")) {
            takeAskedOids();
            return true;
        }
    }
    const QByteArray log = testsupport::readAll(root + QStringLiteral("/snmpd.log"));
    *error = QStringLiteral("snmpd did not answer on port %1: %2")
                 .arg(port_)
                 .arg(QString::fromUtf8(log.right(2000)));
    stop();
    return false;
}

bool SnmpdAgent::waitForBoundPort() {
    // /proc/net/udp lists each bound socket as "sl: local_address:port ..." in hex, the address
    // in the kernel's byte order (127.0.0.1 is 0100007F here).
    const QByteArray bound =
        QByteArray(" 0100007F:") + QByteArray::number(port_, 16).toUpper().rightJustified(4, '0');
    QElapsedTimer waited;
    waited.start();
    while (process_.state() == QProcess::Running && waited.elapsed() < kHangGuardMs) {
        if (testsupport::readAll(QStringLiteral("/proc/net/udp")).contains(bound)) return true;
        process_.waitForFinished(20);
    }
    return false;
}

void SnmpdAgent::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

QString SnmpdAgent::valueFile(const QString& oid) const {
    return folder_->path() + QStringLiteral("/values/.") + oid;
}

void SnmpdAgent::setValue(const QString& oid, const QString& type, const QString& value) {
    // Written whole and renamed into place: the script never reads half a value.
    QSaveFile file(valueFile(oid));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write((type + QLatin1Char('\n') + value + QLatin1Char('\n')).toUtf8());
    file.commit();
}

void SnmpdAgent::removeValue(const QString& oid) { QFile::remove(valueFile(oid)); }

void SnmpdAgent::clearValues() {
    QDir values(folder_->path() + QStringLiteral("/values"));
    for (const QString& name : values.entryList(QDir::Files | QDir::Hidden)) {
        if (!name.endsWith(QLatin1String(kReadySuffix))) values.remove(name);
    }
}

QStringList SnmpdAgent::takeAskedOids() {
    const QString path = folder_->path() + QStringLiteral("/asked");
    QStringList asked;
    for (const QByteArray& line : testsupport::readAll(path).split('\n')) {
        if (!line.isEmpty()) asked.append(QString::fromLatin1(line.mid(line.startsWith('.'))));
    }
    QFile::remove(path);
    return asked;
}
