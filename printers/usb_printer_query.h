#pragma once

// The questions the program asks a USB printer, in PJL: one INQUIRE request per variable
// written to the printer's channel, and the printer's reply ("@PJL INQUIRE VAR", CR LF, the
// value, CR LF, form feed) read back from it. The questions match those of the network printers
// (printer_query.h) with the same defaults when the printer does not answer; finding and
// opening the maker's USB printers lives here too.
//
// Each user creates its own UsbPrinterQuery on its own thread. Every query takes the channel
// handle by value, so the channel stays open while the query runs, and blocks the calling
// thread while it waits for the printer. Two users must not talk to one printer at once.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "printers/printer_info.h"
#include "printers/usb_channel.h"
#include "profiles/machine_profile.h"

// The answers of a list inquiry: one slot per variable asked, in the order asked. A slot is
// answered when a reply naming its variable came, even when that reply carried no value.
class PjlAnswers {
public:
    explicit PjlAnswers(int variables = 0) : values_(variables), answered_(variables, false) {}

    int size() const { return values_.size(); }
    int answeredCount() const;
    bool isAnswered(int i) const { return i >= 0 && i < size() && answered_[i]; }
    // The value of slot i; empty when it was not answered or i is not a slot.
    QString value(int i) const { return isAnswered(i) ? values_[i] : QString(); }
    void setAnswer(int i, const QString& value);

private:
    QVector<QString> values_;
    QVector<bool> answered_;
};

class UsbPrinterQuery {
public:
    // Asked between the questions of a reading and once more, under the cartridge state's lock,
    // right before the reading writes: false ends the reading with nothing written.
    using KeepReading = std::function<bool()>;

    // Takes the two hardware-id fragments of the printer peers' configuration and the USB
    // device roots as they are now.
    UsbPrinterQuery();
    explicit UsbPrinterQuery(const UsbDeviceRoots& roots);

    // The hardware-id fragments, one per printer model, in model order.
    const QStringList& hardwareIds() const { return hardwareIds_; }

    // The channels of every present supported printer, those of the first model first.
    QList<ChannelHandle> openAllChannels(bool synchronous) const;
    // The channel of the printer whose SERIAL is serial; the other printers' channels are
    // closed again. An empty handle when none answers with it; an empty serial matches no
    // printer, not even one that does not answer.
    ChannelHandle findBySerial(const QString& serial, bool synchronous) const;

    // The INQUIRE request for one variable.
    static QByteArray pjlRequest(const QString& variable);
    // The value of one reply to the inquiry of variable: the lines after the echo line joined
    // without separators (the last byte, the form feed, is not looked at). Empty when the reply
    // does not begin with the echo or carries the text "/r/n".
    static QString parsePjlReply(const QByteArray& reply, const QString& variable);

    // One variable: one write, then up to 50 reads about 1 ms apart until a reply gives a
    // value, within one second at most. Empty when the write was refused or no value came.
    QString pjlInquire(ChannelHandle channel, const QString& variable) const;
    // Several variables: every request is written first (a request refused 100 times in a row
    // ends the inquiry with no slot answered), then the replies are read until every slot is
    // answered or nothing more came in 1001 reads about 1 ms apart, within four seconds at most
    // whatever the printer keeps sending. A reply goes to the slot of the variable its echo
    // names, so a silent variable leaves only its own slot empty. Both end early when the
    // thread's stop check says stop (printer_wait.h), and keep at most 16 KB of an unfinished
    // reply. A question left without an answer drains the channel (within the same bounds)
    // before returning, so that a close right after it does not cut a request short.
    PjlAnswers pjlInquireList(ChannelHandle channel, const QStringList& variables) const;

    // SERIAL.
    QString getSerial(ChannelHandle channel) const;
    // SERIAL, MECHNAME and TLI: connection type "USB"; the serial as the address when any slot
    // was answered; with all three answered the model folder of the TLI value and as the name
    // MECHNAME, or TLI when MECHNAME is empty.
    PrinterInfo getPrinterInfo(ChannelHandle channel, const PrinterModelMap& models) const;
    // MEMSTATUS: 99999999 for "NA" or no answer. An answer that is no count
    // (readPrinterCount) gives 0 and clears readable when given.
    int getFreeMemory(ChannelHandle channel, bool* readable = nullptr) const;
    // SECURITYPRINT, "flag,digest": "0,0000" for "NA" or no answer. The answer is never logged.
    QString getSecurityPrint(ChannelHandle channel) const;
    // PRINTONLINE: "Y" is "3" (idle), "N" and no answer "2" (unknown), anything else as given.
    QString getPrinterStatus(ChannelHandle channel) const;
    // FILALENGTH and FILAUSED: length minus use for every cartridge of the use list (a missing
    // length counts as 0); empty unless both were answered. A piece that is no count (an empty
    // or "NA" piece is 0, see readCartridgeCount) clears readable when given.
    QList<int> getRemainingFilament(ChannelHandle channel, bool* readable = nullptr) const;
    // FILAMATERIAL, FILACOLOR, FILAUSED and FILALENGTH into the cartridge state, in one step
    // under its lock. False with nothing changed unless all four were answered and keepReading
    // (when given) still says yes. The colours are mapped as for network printers and decide
    // the open-material flag; then, when the printer reports more cartridges than the state
    // has, false with no entry written. "NA" and empty materials read "No Info."; a piece
    // missing from a shorter list counts as an empty one. True when the entries were written.
    bool readCartridges(ChannelHandle channel,
                        const KeepReading& keepReading = KeepReading()) const;

private:
    enum class AnswerLog { Shown, Hidden };
    QString inquire(ChannelHandle channel, const QString& variable, AnswerLog log) const;

    QStringList hardwareIds_;
    UsbDeviceRoots roots_;
};
