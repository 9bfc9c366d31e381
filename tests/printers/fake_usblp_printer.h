#pragma once

// A USB printer behind a channel that behaves as the kernel's usblp driver documents its
// non-blocking nodes: a write queues one transfer of at most 8 KiB and returns as soon as it is
// queued; while a transfer is in flight a write finds no room; the node is writable (drained)
// only when no transfer is in flight; closing the node kills a transfer still in flight. The
// pseudo-terminal printer (fake_usb_printer.h) keeps what was written after a close, so it
// cannot show what such a close loses; this one records it.
//
// The printer takes a transfer a few milliseconds after it was queued, unless it was told to
// stop taking bytes; it answers every PJL INQUIRE it took from its table (as a printer does:
// echo, CR LF, value, CR LF, form feed). Opened through setUsbChannelOpener, one channel at a
// time as the driver allows. Thread-safe: the job's thread writes, the test's thread looks.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "printers/usb_channel.h"

class FakeUsblpPrinter : public std::enable_shared_from_this<FakeUsblpPrinter> {
public:
    // The most one transfer carries.
    static constexpr int kTransferSize = 8192;

    struct Record {
        QByteArray received;        // every byte the printer took, in order
        QByteArray receivedData;    // of those, the bytes written with write (the job)
        QList<QByteArray> dropped;  // transfers killed by a close, in order
        int inFlight = 0;           // bytes of the transfer in flight now
        int closes = 0;             // channels closed so far
    };

    void setAnswer(const QString& variable, const QString& value);
    // The printer takes no transfer that would carry its job bytes (those written with write)
    // past total; negative: it takes everything.
    void stopTakingDataAfter(qint64 total);

    Record record();

    // The opener for setUsbChannelOpener: every node opens a channel to this printer; a second
    // channel while one is open is refused, as the driver refuses a busy printer.
    UsbChannelOpener opener();

private:
    class Channel;
    using Clock = std::chrono::steady_clock;

    struct Transfer {
        QByteArray bytes;
        bool data = false;
        Clock::time_point due;
    };

    // Takes the transfer in flight when it is due and the printer takes it. Needs the lock.
    void settle(Clock::time_point now);
    bool queue(const char* bytes, int length, bool data);
    // Waits up to the time for no transfer in flight; true when none is.
    bool waitIdle(std::chrono::milliseconds time);
    QByteArray takeReply(std::chrono::milliseconds wait);
    void close();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    QMap<QString, QByteArray> answers_;
    QList<QByteArray> replies_;
    bool transferInFlight_ = false;
    Transfer flight_;
    qint64 dataLimit_ = -1;
    bool open_ = false;
    Record record_;
};
