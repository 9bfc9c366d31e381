/*
 * Simulates the printer side of the usblp channel with one transfer slot guarded by a mutex. Each
 * Channel call queues a transfer, waits for the slot to empty, or waits for a reply, and every
 * such call first runs settle, which completes the transfer in flight once its due time has
 * passed. No thread drives the printer, so the state only moves on when some call looks at it. The
 * condition variable wakes waiters when a transfer completes or the channel closes. The opener
 * hands out one Channel at a time, and destroying that Channel closes it.
 */
#include "tests/printers/fake_usblp_printer.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// How long the printer takes to take one transfer.
constexpr std::chrono::milliseconds kTransferTime{2};
// The slices a waiting write or drain asks its caller in, as the real channel does.
constexpr std::chrono::milliseconds kSlice{20};
// How long a query's write or read waits, as the real channel does.
constexpr std::chrono::milliseconds kOverlappedWait{10};

}  // namespace

class FakeUsblpPrinter::Channel : public Communication {
public:
    explicit Channel(std::shared_ptr<FakeUsblpPrinter> printer) : printer_(std::move(printer)) {}
    ~Channel() override { printer_->close(); }

    using Communication::write;
    // Splits the job into transfers of at most kTransferSize bytes, so 20000 bytes go as 8192,
    // 8192 and 3616. When the slot is busy it waits one slice for it to empty. Only when a whole
    // slice passes with the transfer still in flight does it ask keepWaiting, passing the bytes
    // queued so far; false from keepWaiting abandons the write.
    bool write(const char* bytes, int length, const KeepWaiting& keepWaiting) override {
        int done = 0;
        while (done < length) {
            const int n = std::min(kTransferSize, length - done);
            if (printer_->queue(bytes + done, n, true)) {
                done += n;
                continue;
            }
            if (printer_->waitIdle(kSlice)) continue;
            if (keepWaiting && !keepWaiting(done)) return false;
        }
        return true;
    }

    // Done once no transfer is in flight. A transfer held back by stopTakingDataAfter never leaves
    // the slot, so in that case only keepWaiting can end the loop.
    bool drain(const KeepWaiting& keepWaiting) override {
        for (;;) {
            if (printer_->waitIdle(kSlice)) return true;
            if (keepWaiting && !keepWaiting(0)) return false;
        }
    }

    // Query bytes share the slot with the job but are queued as non-data, so they do not count
    // toward the data limit and are searched for inquiries when taken. The whole query must be
    // queued within one kOverlappedWait measured from the start, or the call returns false.
    bool writeOverlapped(const char* bytes, int length) override {
        const Clock::time_point deadline = Clock::now() + kOverlappedWait;
        int done = 0;
        while (done < length) {
            const int n = std::min(kTransferSize, length - done);
            if (printer_->queue(bytes + done, n, false)) {
                done += n;
                continue;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || !printer_->waitIdle(left)) return false;
        }
        return true;
    }

    // Returns the oldest waiting reply, or the first one to arrive within kOverlappedWait. A reply
    // longer than requestedLength is cut, and its remainder is lost rather than kept for the next
    // read.
    QByteArray readOverlapped(int requestedLength) override {
        if (requestedLength <= 0) return QByteArray();
        return printer_->takeReply(kOverlappedWait).left(requestedLength);
    }

private:
    std::shared_ptr<FakeUsblpPrinter> printer_;
};

void FakeUsblpPrinter::setAnswer(const QString& variable, const QString& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[variable] =
        "@PJL INQUIRE " + variable.toLatin1() + "\r\n" + value.toLatin1() + "\r\n\x0C";
}

void FakeUsblpPrinter::stopTakingDataAfter(qint64 total) {
    std::lock_guard<std::mutex> lock(mutex_);
    dataLimit_ = total;
}

// Settles first, so a transfer whose due time has passed shows as received rather than in flight
// even if no channel call ran since.
FakeUsblpPrinter::Record FakeUsblpPrinter::record() {
    std::lock_guard<std::mutex> lock(mutex_);
    settle(Clock::now());
    Record now = record_;
    now.inFlight = transferInFlight_ ? flight_.bytes.size() : 0;
    return now;
}

UsbChannelOpener FakeUsblpPrinter::opener() {
    const std::shared_ptr<FakeUsblpPrinter> printer = shared_from_this();
    // The lambda holds a shared pointer, so the printer lives as long as the opener and its
    // channels do. The path and flag are ignored, and an open while a channel is still open
    // throws.
    return [printer](const QString&, bool) -> std::unique_ptr<Communication> {
        {
            std::lock_guard<std::mutex> lock(printer->mutex_);
            if (printer->open_) throw USBException();
            printer->open_ = true;
        }
        return std::make_unique<Channel>(printer);
    };
}

void FakeUsblpPrinter::settle(Clock::time_point now) {
    if (!transferInFlight_ || now < flight_.due) return;
    // A data transfer that would carry the job past the limit stays in flight, untaken, at every
    // later settle. For example, with a limit of 10000 the first 8192-byte transfer is taken and
    // the second is held, so later writes and drains only time out.
    if (flight_.data && dataLimit_ >= 0 &&
        record_.receivedData.size() + flight_.bytes.size() > dataLimit_) {
        return;
    }
    record_.received += flight_.bytes;
    if (flight_.data) {
        record_.receivedData += flight_.bytes;
    } else {
        // Only the first inquiry in a transfer is answered, and only one ended by a line feed; an
        // inquiry split across two transfers never matches.
        static const QRegularExpression inquiry(QStringLiteral("@PJL INQUIRE ([^\\n]*)\\n"));
        const QRegularExpressionMatch match = inquiry.match(QString::fromLatin1(flight_.bytes));
        if (match.hasMatch() && answers_.contains(match.captured(1))) {
            replies_.append(answers_.value(match.captured(1)));
        }
    }
    transferInFlight_ = false;
    flight_ = Transfer();
    changed_.notify_all();
}

// Fails at once when the slot is busy. Settling first frees a slot whose transfer is already due,
// so back-to-back writes move on every kTransferTime.
bool FakeUsblpPrinter::queue(const char* bytes, int length, bool data) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Clock::time_point now = Clock::now();
    settle(now);
    if (transferInFlight_) return false;
    flight_ = Transfer{QByteArray(bytes, length), data, now + kTransferTime};
    transferInFlight_ = true;
    return true;
}

bool FakeUsblpPrinter::waitIdle(std::chrono::milliseconds time) {
    std::unique_lock<std::mutex> lock(mutex_);
    const Clock::time_point deadline = Clock::now() + time;
    for (;;) {
        const Clock::time_point now = Clock::now();
        settle(now);
        if (!transferInFlight_) return true;
        if (now >= deadline) return false;
        // A transfer the printer does not take is over only when the wait is.
        const Clock::time_point wake =
            now < flight_.due ? std::min(flight_.due, deadline) : deadline;
        changed_.wait_until(lock, wake);
    }
}

QByteArray FakeUsblpPrinter::takeReply(std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    const Clock::time_point deadline = Clock::now() + wait;
    for (;;) {
        const Clock::time_point now = Clock::now();
        settle(now);
        if (!replies_.isEmpty()) return replies_.takeFirst();
        if (now >= deadline) return QByteArray();
        const Clock::time_point wake =
            transferInFlight_ && now < flight_.due ? std::min(flight_.due, deadline) : deadline;
        changed_.wait_until(lock, wake);
    }
}

// Settles first, so a transfer already due counts as received, not dropped. Pending replies are
// discarded so that a later channel cannot read the answer to an earlier query.
void FakeUsblpPrinter::close() {
    std::lock_guard<std::mutex> lock(mutex_);
    settle(Clock::now());
    // The driver kills the transfer still in flight.
    if (transferInFlight_) record_.dropped.append(flight_.bytes);
    transferInFlight_ = false;
    flight_ = Transfer();
    replies_.clear();
    ++record_.closes;
    open_ = false;
    changed_.notify_all();
}
