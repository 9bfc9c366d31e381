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
            "      if [ -f \"$f\" ]; then echo \"$oid\"; cat \"$f\"; else echo NONE; fi ;;\n"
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

    SnmpSession session;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        if (process_.state() != QProcess::Running) break;
        if (session.request(QStringLiteral("127.0.0.1"),
                            enterpriseArc_ + QLatin1String(kReadySuffix), community_, 100,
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
