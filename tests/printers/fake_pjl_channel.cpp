/*
 * Plays a printer for PJL tests. Writes are recorded in the shared PrinterState, an INQUIRE found
 * in a write queues that variable's prepared reply, and reads hand queued replies back one at a
 * time or merged, cut to the requested length. The state is shared so the test can still inspect
 * it after the channel is gone.
 */
#include "tests/printers/fake_pjl_channel.h"

#include <QRegularExpression>
#include <algorithm>

namespace fakepjl {

QByteArray reply(const QString& variable, const QByteArray& value) {
    // Example: reply("X", "1") gives "@PJL INQUIRE X", CR LF, "1", CR LF, then a form feed that
    // ends the reply.
    return "@PJL INQUIRE " + variable.toLatin1() + "\r\n" + value + "\r\n\x0C";
}

bool Channel::write(const char* bytes, int length, const KeepWaiting& /*keepWaiting*/) {
    return writeOverlapped(bytes, length);
}

bool Channel::drain(const KeepWaiting& /*keepWaiting*/) {
    ++state_->drains;
    return true;
}

bool Channel::writeOverlapped(const char* bytes, int length) {
    PrinterState& s = *state_;
    ++s.writeAttempts;
    if (s.refuseWrites != 0) {
        // A negative count is never decremented, so every write is refused; a positive count
        // refuses that many writes and then accepts.
        if (s.refuseWrites > 0) --s.refuseWrites;
        return false;
    }
    const QByteArray request(bytes, length);
    s.written += request;
    static const QRegularExpression inquiry(QStringLiteral("@PJL INQUIRE ([^\\n]*)\\n"));
    const QRegularExpressionMatch match = inquiry.match(QString::fromLatin1(request));
    if (match.hasMatch()) {
        const QString variable = match.captured(1);
        s.inquired.append(variable);
        if (s.replies.contains(variable)) {
            if (s.reverseReplies) {
                s.queued.prepend(s.replies[variable]);
            } else {
                s.queued.append(s.replies[variable]);
            }
        }
    }
    return true;
}

QByteArray Channel::readOverlapped(int requestedLength) {
    PrinterState& s = *state_;
    ++s.reads;
    if (requestedLength <= 0) return QByteArray();
    // With no reply waiting, a read returns up to requestedLength bytes of chatter. Chatter is not
    // consumed, so every such read gets the same bytes.
    if (s.queued.isEmpty()) return s.chatter.left(requestedLength);
    QByteArray bytes;
    if (s.coalesceReplies) {
        for (const QByteArray& queued : s.queued) bytes += queued;
        s.queued.clear();
    } else {
        bytes = s.queued.takeFirst();
    }
    // What does not fit stays for the next read, as in a device's buffer.
    if (bytes.size() > requestedLength) {
        s.queued.prepend(bytes.mid(requestedLength));
        bytes.truncate(requestedLength);
    }
    return bytes;
}

ChannelHandle open(const std::shared_ptr<PrinterState>& state) {
    return ChannelHandle(std::make_unique<Channel>(state));
}

}  // namespace fakepjl
