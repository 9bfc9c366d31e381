#pragma once

// A real net-snmp agent (Debian's snmpd) playing a printer on 127.0.0.1 and a free UDP port,
// run from a generated private configuration in a temporary folder: nothing of the system's
// configuration is read and nothing outside that folder is written. It answers the standard
// objects the printer queries ask and everything below the test's enterprise arc through a
// persistent pass script that serves values from files, so a test can change any value between GETs
// and read back which OIDs were asked, in order. Each test process starts its own agent, so
// suites run in parallel without sharing one.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class SnmpdAgent {
public:
    SnmpdAgent() = default;
    SnmpdAgent(const SnmpdAgent&) = delete;
    SnmpdAgent& operator=(const SnmpdAgent&) = delete;
    ~SnmpdAgent() { stop(); }

    // Starts snmpd with the read community and the enterprise arc and waits until it answers;
    // false with the reason when it does not.
    bool start(const QString& community, const QString& enterpriseArc, QString* error);
    void stop();
    quint16 port() const { return port_; }

    // The value of an OID (dotted, no leading dot): type "string" or "integer" and its text.
    void setValue(const QString& oid, const QString& type, const QString& value);
    void setString(const QString& oid, const QString& text) { setValue(oid, "string", text); }
    void setInteger(const QString& oid, int value) {
        setValue(oid, "integer", QString::number(value));
    }
    void removeValue(const QString& oid);
    // Removes every value.
    void clearValues();
    // The OIDs asked since the last call, oldest first.
    QStringList takeAskedOids();

private:
    bool launch(QString* error);
    // True once the started snmpd has bound its UDP port, false when it ended first.
    bool waitForBoundPort();
    QString valueFile(const QString& oid) const;

    std::unique_ptr<QTemporaryDir> folder_;
    QProcess process_;
    QString community_;
    QString enterpriseArc_;
    quint16 port_ = 0;
};
