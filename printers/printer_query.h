#pragma once

// The questions the program asks a network printer over SNMP version 1: whether it is one of
// the maker's printers, its name, model, state, free memory, security-print setting and
// cartridges. Every question is one GET or a short fixed chain of them with fall-backs; an
// unanswered question never fails loudly but gives its fixed default.
//
// Each user (a search thread, a state reading, a print job ...) creates its own PrinterQuery
// and uses it on its own thread only. The maker's objects are asked below the enterprise arc E
// of the printer peers' configuration; with no E configured they are not asked at all and give
// their defaults at once.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "printers/snmp_session.h"
#include "profiles/machine_profile.h"

class PrinterQuery {
public:
    // Takes the community and enterprise arc of the printer peers' configuration as they are
    // now (printer_peer_config.h).
    PrinterQuery();

    // Time-out of every GET of this object in milliseconds (500 unless changed).
    int timeout() const { return timeout_; }
    void setTimeout(int milliseconds) { timeout_ = milliseconds; }
    // When above 0, a GET that got no answer within the time-out is sent once more and waited
    // for this many milliseconds longer (0 unless changed: one try).
    void setRepeatTimeout(int milliseconds) { repeatTimeout_ = milliseconds; }
    // True when a GET of this object got no answer, even after its repeat, since the last
    // clearMissedAnswers(): a result built on it rests on a fall-back, not on the printer.
    bool missedAnswer() const { return missedAnswer_; }
    void clearMissedAnswers() { missedAnswer_ = false; }
    // The agent's UDP port (161 unless changed).
    quint16 agentPort() const { return agentPort_; }
    void setAgentPort(quint16 port) { agentPort_ = port; }

    // One GET; writes the answer to the debug category "velta.printers.snmp".
    QString snmpGet(const QString& address, const QString& community, const QString& oid,
                    int timeoutMs);

    // Sends sysDescr.0 (the first question of isSupportedPrinter) to address without waiting
    // for the answer, so that the waits of the addresses sent ahead overlap; each GET keeps
    // its own time-out and repeat, counted from its own send (the time-out, repeat and port
    // that the query had at its first sendSysDescr). The next getSysDescr(address)
    // takes that answer instead of asking again. Sending an address that is already out does
    // nothing.
    void sendSysDescr(const QString& address);

    // sysDescr.0; the answer of sendSysDescr when one is out for the address.
    QString getSysDescr(const QString& address);
    // hrDeviceDescr.1, or the maker's device description when that is empty.
    QString getDeviceDescription(const QString& address);
    // True when sysDescr is "TALMER" and the device description "3D Machine"; the second
    // question is asked only after the first answer matched.
    bool isSupportedPrinter(const QString& address);
    // sysName.0, or prtGeneralPrinterName.1 when that is empty or "DEFAULT_PRODUCT_STRING".
    QString getPrinterName(const QString& address);
    // The model folder of the reported product name, or "No Model".
    QString getPrinterModel(const QString& address, const PrinterModelMap& models);
    // hrPrinterStatus.1, else the maker's status, else "2" (unknown).
    QString getPrinterStatus(const QString& address);
    // Free memory in megabytes; 99999999 when unanswered. An answer that is no count (see
    // readPrinterCount) gives 0 and clears readable when given.
    int getFreeMemory(const QString& address, bool* readable = nullptr);
    // "flag,digest": flag "1" when the printer asks for the print password, then the stored
    // password digest; "0,0000" when unanswered. The answer is never logged.
    QString getSecurityPrint(const QString& address);
    // One colour text per cartridge with the printer's placeholders replaced by display
    // colours; sets the open-material flag of the cartridge state exactly when a cartridge
    // reported open material ("999,999,999").
    QStringList getCartridgeColors(const QString& address);
    // The same colours, handing whether a cartridge reported open material to the caller instead
    // of setting the flag of the cartridge state.
    QStringList getCartridgeColors(const QString& address, bool& openMaterial);
    // Filament length, use and material per cartridge (an empty or non-numeric piece is 0; a
    // material "NA" is empty). One entry when unanswered.
    QList<int> getCartridgeLengths(const QString& address);
    QList<int> getCartridgeUsed(const QString& address);
    QStringList getCartridgeMaterials(const QString& address);
    // Length minus use for every cartridge of the length list; a cartridge without a reported
    // use counts as unused. A piece that is no count (an empty or "NA" piece is 0) clears
    // readable when given.
    QList<int> getRemainingFilament(const QString& address, bool* readable = nullptr);

private:
    enum class AnswerLog { Shown, Hidden };
    QString ask(const QString& address, const QString& oid, AnswerLog log = AnswerLog::Shown);
    // An object below the enterprise arc E: suffix ".1.1.7.0" asks E.1.1.7.0. Empty at once
    // when no arc is configured.
    QString askMaker(const QString& address, const char* suffix, AnswerLog log = AnswerLog::Shown);
    QList<int> askNumberList(const QString& address, const char* suffix, bool* readable = nullptr);
    // Counts a GET without answer and writes the answer (or only whether there was one) to
    // the debug category.
    QString noteAnswer(const QString& address, const QString& oid, const SnmpAnswer& answer,
                       AnswerLog log);

    SnmpSession session_;
    // The sysDescr.0 GETs sent ahead, and their numbers in it by address.
    std::unique_ptr<SnmpGetBatch> sentSysDescr_;
    QHash<QString, int> sentSysDescrNumbers_;
    QString community_;
    QString enterpriseArc_;
    int timeout_ = 500;
    int repeatTimeout_ = 0;
    bool missedAnswer_ = false;
    quint16 agentPort_ = kSnmpAgentPort;
};

// A printer's answer that is to be a count (megabytes, a filament length or use): decimal
// digits only, within the int range. Text, a sign or a longer number is no answer a printer
// means: false, and the user is told that the printer's answer could not be read.
bool readPrinterCount(const QString& text, int& value);
// A piece of a per-cartridge count list: empty and "NA" (no cartridge) count 0, anything
// else as readPrinterCount.
bool readCartridgeCount(const QString& piece, int& value);
// Whether a state text can be a printer state: a number of one or two digits (the standard
// states 1 to 5 and the maker's own after them). Text or a longer number is an answer that
// could not be read, not a state.
bool isPrinterStateNumber(const QString& state);

// The display colour of cartridge index for one piece of a colour report: "NA", an empty piece
// and open material ("999,999,999") give the cartridge's default colour ("230,240,50" for the
// first cartridge, "255,148,53" for the others), black "0,0,0" a dark grey that stays visible
// on the panel; any other piece is kept. Sets openMaterial when the piece reports open material.
QString mapCartridgeColor(const QString& piece, int index, bool& openMaterial);

// The model folder of the first pair whose product name equals name; "No Model" when none does.
QString findModelFolder(const QString& name, const PrinterModelMap& models);
