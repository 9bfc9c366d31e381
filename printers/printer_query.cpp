/*
 * Turns the program's printer questions into SNMP GETs through the object's SnmpSession and maps
 * their answers to what callers use. ask is the common path: one GET with the object's community,
 * time-out, repeat and port, after which noteAnswer records a missed answer and logs the value or
 * only whether there was one. askMaker puts the configured enterprise arc in front of a suffix.
 * sendSysDescr and getSysDescr share a batch and a per-address table of numbers, so sysDescr
 * answers sent ahead are collected later. The free functions at the end read counts, check state
 * numbers, map cartridge colours and look up model folders.
 */
#include "printers/printer_query.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <limits>

#include "printers/printer_peer_config.h"
#include "profiles/cartridge_status.h"

namespace {

// The category's default level is info, so the qCDebug lines below stay silent unless logging
// rules enable debug for it.
Q_LOGGING_CATEGORY(lcSnmp, "velta.printers.snmp", QtInfoMsg)

const QString kSysDescr = QStringLiteral("1.3.6.1.2.1.1.1.0");
const QString kSysName = QStringLiteral("1.3.6.1.2.1.1.5.0");
const QString kHrDeviceDescr = QStringLiteral("1.3.6.1.2.1.25.3.2.1.3.1");
const QString kHrPrinterStatus = QStringLiteral("1.3.6.1.2.1.25.3.5.1.1.1");
const QString kPrtGeneralPrinterName = QStringLiteral("1.3.6.1.2.1.43.5.1.1.16.1");

// Suffixes of the maker's objects below its enterprise arc.
constexpr const char* kFreeMemory = ".1.1.7.0";
constexpr const char* kDeviceDescription = ".1.1.8.0";
constexpr const char* kStatus = ".1.1.9.0";
constexpr const char* kSecurityPrint = ".10.1.0";
constexpr const char* kCartridgeColors = ".3.1.0";
constexpr const char* kCartridgeLengths = ".3.2.0";
constexpr const char* kCartridgeUsed = ".3.3.0";
constexpr const char* kCartridgeMaterials = ".3.4.0";

// Compared exactly and case-sensitively in isSupportedPrinter: "talmer" or "TALMER " does not
// match.
const QString kSupportedSysDescr = QStringLiteral("TALMER");
const QString kSupportedDevice = QStringLiteral("3D Machine");

const QString kFirstDefaultColor = QStringLiteral("230,240,50");
const QString kOtherDefaultColor = QStringLiteral("255,148,53");
const QString kOpenMaterialColor = QStringLiteral("999,999,999");

// A per-cartridge answer: one piece per cartridge, split at every ':' with empty pieces kept,
// so that an empty answer gives one empty piece.
QStringList splitValues(const QString& answer) { return answer.split(QLatin1Char(':')); }

// Base-10; 0 for an empty or non-numeric text.
int toNumber(const QString& text) { return text.toInt(nullptr, 10); }

}  // namespace

// The configuration is copied once, so a later change reaches only queries created after it.
PrinterQuery::PrinterQuery() {
    const PrinterPeerConfig config = printerPeerConfig();
    community_ = config.community;
    enterpriseArc_ = config.enterpriseArc;
}

QString PrinterQuery::snmpGet(const QString& address, const QString& community, const QString& oid,
                              int timeoutMs) {
    return noteAnswer(address, oid,
                      session_.ask(address, oid, community, timeoutMs, repeatTimeout_, agentPort_),
                      AnswerLog::Shown);
}

QString PrinterQuery::noteAnswer(const QString& address, const QString& oid,
                                 const SnmpAnswer& answer, AnswerLog log) {
    // Set here and cleared only by clearMissedAnswers, so the flag collects across a chain of
    // questions such as getPrinterName's two GETs.
    if (!answer.answered) missedAnswer_ = true;
    if (log == AnswerLog::Shown) {
        qCDebug(lcSnmp).noquote() << "snmpGet" << address << oid << ":" << answer.value;
    } else {
        qCDebug(lcSnmp).noquote() << "snmpGet" << address << oid
                                  << (answer.value.isEmpty() ? ": no answer"
                                                             : ": answered (not shown)");
    }
    return answer.value;
}

QString PrinterQuery::ask(const QString& address, const QString& oid, AnswerLog log) {
    // Shown answers go through snmpGet and the others straight to the session; both send the same
    // GET and differ only in what is logged.
    if (log == AnswerLog::Shown) return snmpGet(address, community_, oid, timeout_);
    return noteAnswer(address, oid,
                      session_.ask(address, oid, community_, timeout_, repeatTimeout_, agentPort_),
                      log);
}

QString PrinterQuery::askMaker(const QString& address, const char* suffix, AnswerLog log) {
    // Nothing is sent, so noteAnswer is not called and missedAnswer_ keeps its value.
    if (enterpriseArc_.isEmpty()) return QString();
    return ask(address, enterpriseArc_ + QLatin1String(suffix), log);
}

void PrinterQuery::sendSysDescr(const QString& address) {
    if (sentSysDescrNumbers_.contains(address)) return;
    // Created on the first send with the time-out, repeat and port of that moment; later setters
    // do not change it.
    if (!sentSysDescr_) {
        sentSysDescr_ = std::make_unique<SnmpGetBatch>(kSysDescr, community_, timeout_,
                                                       repeatTimeout_, agentPort_);
    }
    sentSysDescrNumbers_.insert(address, sentSysDescr_->send(address));
}

QString PrinterQuery::getSysDescr(const QString& address) {
    const auto sent = sentSysDescrNumbers_.constFind(address);
    // No GET is out for this address, so it is asked now and waited for.
    if (sent == sentSysDescrNumbers_.constEnd()) return ask(address, kSysDescr);
    const int number = sent.value();
    // Removed before take, so a second getSysDescr for the same address asks afresh instead of
    // using a number the batch has already dropped.
    sentSysDescrNumbers_.erase(sent);
    return noteAnswer(address, kSysDescr, sentSysDescr_->take(number), AnswerLog::Shown);
}

QString PrinterQuery::getDeviceDescription(const QString& address) {
    const QString description = ask(address, kHrDeviceDescr);
    if (!description.isEmpty()) return description;
    return askMaker(address, kDeviceDescription);
}

bool PrinterQuery::isSupportedPrinter(const QString& address) {
    if (getSysDescr(address) != kSupportedSysDescr) return false;
    return getDeviceDescription(address) == kSupportedDevice;
}

QString PrinterQuery::getPrinterName(const QString& address) {
    const QString name = ask(address, kSysName);
    // The placeholder text counts as no name: an answer "DEFAULT_PRODUCT_STRING" leads to the
    // second question.
    if (!name.isEmpty() && name != QLatin1String("DEFAULT_PRODUCT_STRING")) return name;
    return ask(address, kPrtGeneralPrinterName);
}

QString PrinterQuery::getPrinterModel(const QString& address, const PrinterModelMap& models) {
    return findModelFolder(ask(address, kPrtGeneralPrinterName), models);
}

QString PrinterQuery::getPrinterStatus(const QString& address) {
    QString status = ask(address, kHrPrinterStatus);
    if (status.isEmpty()) status = askMaker(address, kStatus);
    // Both questions empty, whether unanswered or answered with empty text, give "2".
    return status.isEmpty() ? QStringLiteral("2") : status;
}

int PrinterQuery::getFreeMemory(const QString& address, bool* readable) {
    const QString answer = askMaker(address, kFreeMemory);
    // An empty answer, with no arc or no reply, returns at once and leaves readable untouched.
    if (answer.isEmpty()) return 99999999;
    int megabytes = 0;
    // On failure megabytes stays 0, which is what the caller gets.
    const bool read = readPrinterCount(answer, megabytes);
    if (readable) *readable = read;
    return read ? megabytes : 0;
}

QString PrinterQuery::getSecurityPrint(const QString& address) {
    // The answer carries the printer's password digest: it never reaches a log.
    const QString answer = askMaker(address, kSecurityPrint, AnswerLog::Hidden);
    // Only an empty answer takes the default; any other text is handed back as the printer sent
    // it.
    return answer.isEmpty() ? QStringLiteral("0,0000") : answer;
}

QStringList PrinterQuery::getCartridgeColors(const QString& address) {
    bool openMaterial = false;
    const QStringList colors = getCartridgeColors(address, openMaterial);
    // Every colour report decides the flag anew: set by this one's open material, else cleared.
    CartridgeStatus::setOpenMaterialDetected(openMaterial);
    return colors;
}

QStringList PrinterQuery::getCartridgeColors(const QString& address, bool& openMaterial) {
    QStringList colors = splitValues(askMaker(address, kCartridgeColors));
    // Reset first so that an earlier true held by the caller does not survive into this report.
    openMaterial = false;
    for (int i = 0; i < colors.size(); ++i)
        colors[i] = mapCartridgeColor(colors[i], i, openMaterial);
    return colors;
}

QList<int> PrinterQuery::askNumberList(const QString& address, const char* suffix, bool* readable) {
    QList<int> numbers;
    for (const QString& piece : splitValues(askMaker(address, suffix))) {
        int ignored = 0;
        // readable is only ever cleared here, so the caller must start it at true;
        // getRemainingFilament does.
        if (readable && !readCartridgeCount(piece, ignored)) *readable = false;
        // toNumber stays lenient, so "NA" or "12x" still adds a 0 and each position keeps matching
        // its cartridge.
        numbers.append(toNumber(piece));
    }
    return numbers;
}

QList<int> PrinterQuery::getCartridgeLengths(const QString& address) {
    return askNumberList(address, kCartridgeLengths);
}

QList<int> PrinterQuery::getCartridgeUsed(const QString& address) {
    return askNumberList(address, kCartridgeUsed);
}

QStringList PrinterQuery::getCartridgeMaterials(const QString& address) {
    QStringList materials = splitValues(askMaker(address, kCartridgeMaterials));
    for (QString& material : materials) {
        if (material == QLatin1String("NA")) material.clear();
    }
    return materials;
}

QList<int> PrinterQuery::getRemainingFilament(const QString& address, bool* readable) {
    // One flag for both lists: an unreadable piece in either clears it.
    bool read = true;
    const QList<int> lengths = askNumberList(address, kCartridgeLengths, &read);
    const QList<int> used = askNumberList(address, kCartridgeUsed, &read);
    if (readable) *readable = read;
    QList<int> remaining;
    // Example: lengths "1000:800" and used "300" give {1000, 800} and {300}, so the result is
    // {700, 800}.
    for (int i = 0; i < lengths.size(); ++i) {
        // A printer that reports fewer uses than lengths has used nothing of the others.
        const qint64 left = qint64(lengths[i]) - (i < used.size() ? used[i] : 0);
        // The difference is taken in 64 bits and clamped: length -2147483648 with use 1 gives
        // -2147483649, which becomes -2147483648.
        remaining.append(int(qBound<qint64>(std::numeric_limits<int>::min(), left,
                                            std::numeric_limits<int>::max())));
    }
    return remaining;
}

bool readPrinterCount(const QString& text, int& value) {
    // \A and \z make the whole text match, so " 12" or "12\n" fail; ten digits still pass, and
    // toInt then rejects values above the int range such as "9999999999" by leaving ok false.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{1,10}\\z"));
    bool ok = false;
    const int number = digits.match(text).hasMatch() ? text.toInt(&ok, 10) : 0;
    if (!ok) return false;
    value = number;
    return true;
}

bool readCartridgeCount(const QString& piece, int& value) {
    // Both no-cartridge forms are readable and count 0 without going through the digit check.
    if (piece.isEmpty() || piece == QLatin1String("NA")) {
        value = 0;
        return true;
    }
    return readPrinterCount(piece, value);
}

bool isPrinterStateNumber(const QString& state) {
    // "3" and "10" pass; "100", "-1" and "" fail.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{1,2}\\z"));
    return digits.match(state).hasMatch();
}

QString mapCartridgeColor(const QString& piece, int index, bool& openMaterial) {
    // The flag is only set here, never cleared; getCartridgeColors clears it before the loop.
    if (piece == kOpenMaterialColor) openMaterial = true;
    if (piece.isEmpty() || piece == QLatin1String("NA") || piece == kOpenMaterialColor) {
        return index == 0 ? kFirstDefaultColor : kOtherDefaultColor;
    }
    if (piece == QLatin1String("0,0,0")) return QStringLiteral("30,30,30");
    return piece;
}

QString findModelFolder(const QString& name, const PrinterModelMap& models) {
    // The first matching pair wins when a product name appears twice.
    for (const auto& pair : models) {
        if (pair.first == name) return pair.second;
    }
    return QStringLiteral("No Model");
}
