/*
 * Keeps one process-wide PrinterPeerConfig behind a mutex. loadPrinterPeerConfig builds a fresh
 * configuration from the settings store, checking the enterprise arc and both USB hardware ids
 * against their forms, then replaces the shared one under the lock. printerPeerConfig returns a
 * copy under the same lock, so a query thread never sees a half-replaced configuration.
 */
#include "printers/printer_peer_config.h"

#include <QRegularExpression>
#include <mutex>

#include "base/daily_log.h"
#include "widgets/settings_store.h"

namespace {

const QString kCommunityKey = QStringLiteral("printerPeers/snmpCommunity");
const QString kEnterpriseArcKey = QStringLiteral("printerPeers/enterpriseArc");
const QString kUsbHardwareIdKeys[2] = {QStringLiteral("printerPeers/usbHardwareId1"),
                                       QStringLiteral("printerPeers/usbHardwareId2")};

// Written by the GUI thread, read by the query threads.
std::mutex configMutex;
PrinterPeerConfig currentConfig;

bool isEnterpriseArc(const QString& text) {
    // "1.3.6.1.4.1.12" passes; the capture allows ten digits, so "1.3.6.1.4.1.9999999999" matches
    // the pattern but fails the range check.
    static const QRegularExpression form(QStringLiteral("^1\\.3\\.6\\.1\\.4\\.1\\.([0-9]{1,10})$"));
    const QRegularExpressionMatch match = form.match(text);
    // An OID arc is an unsigned 32-bit number.
    return match.hasMatch() && match.captured(1).toULongLong() <= 0xFFFFFFFFull;
}

bool isUsbHardwareId(const QString& text) {
    // Case-sensitive: "VID_1A2B&PID_3C4D" fails the form and is dropped.
    static const QRegularExpression form(QStringLiteral("^vid_[0-9a-f]{4}&pid_[0-9a-f]{4}$"));
    return form.match(text).hasMatch();
}

// The stored text when it has the form, else empty (with a log line when something was there).
QString readChecked(const QString& key, bool (*hasForm)(const QString&), const char* form) {
    // Trimmed first, so surrounding spaces neither fail the form nor stay in the stored value.
    const QString text = settings::read(key).toString().trimmed();
    if (text.isEmpty() || hasForm(text)) return text;
    writeLog(QStringLiteral("Setting %1 ignored: it is not of the form %2")
                 .arg(key, QString::fromLatin1(form)));
    return QString();
}

}  // namespace

void loadPrinterPeerConfig() {
    PrinterPeerConfig config;
    config.community = settings::read(kCommunityKey, config.community).toString();
    config.enterpriseArc =
        readChecked(kEnterpriseArcKey, isEnterpriseArc, "1.3.6.1.4.1.<enterprise number>");
    for (int i = 0; i < 2; ++i) {
        config.usbHardwareIds[i] =
            readChecked(kUsbHardwareIdKeys[i], isUsbHardwareId, "vid_xxxx&pid_xxxx");
    }
    // Built in a local first, so the lock is held only for the assignment and never during
    // settings reads or logging.
    std::lock_guard<std::mutex> lock(configMutex);
    currentConfig = config;
}

PrinterPeerConfig printerPeerConfig() {
    std::lock_guard<std::mutex> lock(configMutex);
    return currentConfig;
}
