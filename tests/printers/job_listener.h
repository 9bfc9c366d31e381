#pragma once

// The job port of a test printer: a TCP listener on 127.0.0.1 and a free port that records
// every byte each connection sends, and can stop reading or close after a number of bytes. Its
// receive buffer is small, so a listener that stops reading holds the sender back soon. It runs
// its own thread.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>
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

    // The bytes of all connections so far, in order, and how many connections were accepted.
    QByteArray received() const;
    int connections() const { return connections_.load(); }
    // Waits until the last accepted connection was closed by the sender (end of stream seen).
    bool waitForSenderClose(int timeoutMs) const;

private:
    void run();

    int listenSocket_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<qint64> stopAfter_{-1};
    std::atomic<qint64> closeAfter_{-1};
    std::atomic<int> connections_{0};
    std::atomic<bool> senderClosed_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    QByteArray received_;
};
