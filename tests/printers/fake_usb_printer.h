#pragma once

// A USB printer for the tests without any USB: a raw-mode pseudo-terminal whose slave side is
// the printer's device node and whose master side a thread plays the printer on. The thread
// waits in poll() on the master side, so it records every byte written to the node and answers
// each PJL INQUIRE from its table the moment the request arrives (echo, CR LF, value, CR LF,
// form feed); a variable without an entry gets no answer.
//
// FakeUsbTree is the rest of what the kernel would show: a temporary sysfs with
// class/usbmisc/lpN entries leading to USB devices with their ids, and a device folder whose
// usb/lpN nodes lead to the printers' pseudo-terminals.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "printers/usb_channel.h"

class FakeUsbPrinter {
public:
    FakeUsbPrinter() = default;
    FakeUsbPrinter(const FakeUsbPrinter&) = delete;
    FakeUsbPrinter& operator=(const FakeUsbPrinter&) = delete;
    ~FakeUsbPrinter();

    // Creates the pseudo-terminal and starts the printer; false with the reason on failure.
    bool start(QString* error);
    // The node the program opens (the slave side).
    QString nodePath() const { return nodePath_; }

    void setAnswer(const QString& variable, const QString& value);
    void removeAnswer(const QString& variable);

    // Every byte written to the node so far, and the variables inquired, in order.
    QByteArray received() const;
    QStringList inquired() const;
    void clearReceived();

    // Waits until every byte written to the node before the call has been read, which the
    // printer knows once no descriptor has the node open and it holds nothing more; false when
    // that did not happen within boundMs.
    bool waitUntilAllRead(int boundMs) const;

    // How many descriptors of this process have the node open.
    int openCount() const;

    // A printer that stops reading once it got this many bytes in all (counted since the last
    // clearReceived), so that the node's buffer fills and its writes find no room; and one that
    // reads again.
    void stopReadingAfter(qint64 total) { readLimit_ = total; }
    void resumeReading() { readLimit_ = -1; }

private:
    void run();

    int master_ = -1;
    int stopPipe_[2] = {-1, -1};  // a byte in it ends the thread's wait
    QString nodePath_;
    std::atomic<bool> stop_{false};
    std::atomic<qint64> readLimit_{-1};  // negative: no limit
    std::thread thread_;
    mutable std::mutex mutex_;
    QMap<QString, QByteArray> answers_;
    QByteArray received_;
    QStringList inquired_;
    qint64 emptyClosedSightings_ = 0;
    mutable std::condition_variable sighted_;
};

class FakeUsbTree {
public:
    FakeUsbTree() = default;

    bool isValid() const { return folder_.isValid(); }
    UsbDeviceRoots roots() const;

    // Adds usblp device lpN of a USB device with these ids (written as given) whose node leads
    // to target (a symbolic link in the device folder); false when a file could not be made.
    bool addDevice(int number, const QString& vendor, const QString& product,
                   const QString& target);

private:
    QTemporaryDir folder_;
};
