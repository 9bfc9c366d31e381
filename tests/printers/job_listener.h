#pragma once

// The job port of a test printer: a TCP listener on 127.0.0.1 and a free port that records
// every byte each connection sends, and can stop reading or close after a number of bytes. Its
// receive buffer is small, so a listener that stops reading holds the sender back soon. It runs
// its own thread.

#include <QByteArray>
#include <QString>
#include <QVector>
#include <atomic>
#include <mutex>
#include <ostream>
#include <thread>

class JobListener {
public:
    JobListener() = default;
    JobListener(const JobListener&) = delete;
    JobListener& operator=(const JobListener&) = delete;
    ~JobListener();

    // Binds and starts the thread; false with the reason on failure.
    bool start(QString* error);
    quint16 port() const { return port_; }

    // After this many bytes of a connection: read no more, or close the connection.
    void stopReadingAfter(qint64 bytes) { stopAfter_.store(bytes); }
    void closeAfter(qint64 bytes) { closeAfter_.store(bytes); }
    // A slow printer: at most bytes per read, with a pause of pauseMs after each.
    void readSlowly(int bytes, int pauseMs) {
        slowBytes_.store(bytes);
        slowPauseMs_.store(pauseMs);
    }

    // How the sender ended the last accepted connection, as the listener's read after the
    // last byte told it: not yet, end of stream (read gave 0: an orderly close), a reset
    // (ECONNRESET), or another error.
    enum class SenderEnd { Open, EndOfStream, Reset, OtherError };

    // The bytes of all connections so far, in order, and how many connections were accepted.
    QByteArray received() const;
    int connections() const { return connections_.load(); }
    // Waits until the last accepted connection was ended by the sender (any end but Open).
    bool waitForSenderClose(int timeoutMs) const;
    SenderEnd senderEnd() const { return senderEnd_.load(); }
    // The last connection that the sender ended was ended with a reset, not an end of stream.
    bool senderReset() const { return senderEnd() == SenderEnd::Reset; }

private:
    void run();

    int listenSocket_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<qint64> stopAfter_{-1};
    std::atomic<qint64> closeAfter_{-1};
    std::atomic<int> connections_{0};
    std::atomic<SenderEnd> senderEnd_{SenderEnd::Open};
    std::atomic<int> slowBytes_{0};
    std::atomic<int> slowPauseMs_{0};
    std::thread thread_;
    mutable std::mutex mutex_;
    QByteArray received_;
};

// "EndOfStream", "Reset", ... in test failure messages.
std::ostream& operator<<(std::ostream& stream, JobListener::SenderEnd end);

// A job port that takes no connection: a listener whose queue of connections is full, so that
// the kernel drops every further connect's SYN and a connect waits until its own time-out, as
// it does for a printer that went away. On 127.0.0.1 and a free port.
class StalledPort {
public:
    StalledPort() = default;
    StalledPort(const StalledPort&) = delete;
    StalledPort& operator=(const StalledPort&) = delete;
    ~StalledPort();

    // Starts listening and waits until the kernel reports the queue full.
    bool start(QString* error);
    quint16 port() const { return port_; }

    // Whether a connect other than the fillers' waits for the port (its SYN sent, unanswered);
    // and the same waited for up to boundMs.
    bool hasWaitingConnect() const;
    bool waitForWaitingConnect(int boundMs) const;

private:
    // How long the fillers' handshakes on loopback may take on a busy machine.
    static constexpr int kQueueFillBoundMs = 10000;

    int listenSocket_ = -1;
    int fillers_[2] = {-1, -1};
    QVector<quint16> fillerPorts_;
    quint16 port_ = 0;
};
