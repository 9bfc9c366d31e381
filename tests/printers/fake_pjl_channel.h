#pragma once

// An in-memory printer behind a Communication: it answers every INQUIRE written to it from its
// table of variables (as a printer does: echo, CR LF, value, CR LF, form feed), stays silent on
// a variable it has no entry for, and can refuse writes. The test keeps a view of its state,
// which outlives the channel (the handle that owns the channel destroys it).

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

#include "printers/usb_channel.h"

namespace fakepjl {

// A printer's reply to the inquiry of a variable.
QByteArray reply(const QString& variable, const QByteArray& value);

struct PrinterState {
    // The reply bytes per variable; a variable without an entry gets no reply.
    QMap<QString, QByteArray> replies;
    // Writes still to refuse; negative: refuse every write.
    int refuseWrites = 0;
    // Hand every pending reply over in one read instead of one reply per read.
    bool coalesceReplies = false;
    // Hand the replies over in the reverse order of the requests.
    bool reverseReplies = false;
    // What a read gives when no reply is waiting: a printer that keeps talking (status lines,
    // a byte stream). Empty: nothing.
    QByteArray chatter;

    QByteArray written;    // every accepted byte, in order
    QStringList inquired;  // the variables of the accepted requests, in order
    int writeAttempts = 0;
    int reads = 0;
    int drains = 0;            // the channel takes every write at once: a drain only counts
    QList<QByteArray> queued;  // replies not yet read
    bool destroyed = false;

    void answer(const QString& variable, const QString& value) {
        replies[variable] = reply(variable, value.toLatin1());
    }
};

class Channel : public Communication {
public:
    explicit Channel(std::shared_ptr<PrinterState> state) : state_(std::move(state)) {}
    ~Channel() override { state_->destroyed = true; }

    using Communication::write;
    bool write(const char* bytes, int length, const KeepWaiting& keepWaiting) override;
    bool drain(const KeepWaiting& keepWaiting) override;
    bool writeOverlapped(const char* bytes, int length) override;
    QByteArray readOverlapped(int requestedLength) override;

private:
    std::shared_ptr<PrinterState> state_;
};

// A handle on a new channel to the printer state.
ChannelHandle open(const std::shared_ptr<PrinterState>& state);

}  // namespace fakepjl
