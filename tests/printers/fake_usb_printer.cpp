#include "tests/printers/fake_usb_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "tests/common/test_support.h"

FakeUsbPrinter::~FakeUsbPrinter() {
    stop_ = true;
    if (stopPipe_[1] >= 0) {
        const char wake = 0;
        while (::write(stopPipe_[1], &wake, 1) < 0 && errno == EINTR) {
        }
    }
    if (thread_.joinable()) thread_.join();
    if (master_ >= 0) ::close(master_);
    for (const int end : stopPipe_) {
        if (end >= 0) ::close(end);
    }
}

bool FakeUsbPrinter::start(QString* error) {
    const auto fail = [&](const char* step) {
        *error = QStringLiteral("%1: %2").arg(QLatin1String(step),
                                              QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    };
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (master_ < 0) return fail("posix_openpt");
    if (grantpt(master_) != 0) return fail("grantpt");
    if (unlockpt(master_) != 0) return fail("unlockpt");
    char name[128];
    if (ptsname_r(master_, name, sizeof name) != 0) return fail("ptsname_r");
    nodePath_ = QString::fromLocal8Bit(name);
    // Raw mode on both directions: no echo, no line editing, no CR or LF translation. The
    // terminal settings set through the master are the slave's.
    termios settings;
    if (tcgetattr(master_, &settings) != 0) return fail("tcgetattr");
    cfmakeraw(&settings);
    if (tcsetattr(master_, TCSANOW, &settings) != 0) return fail("tcsetattr");
    if (pipe2(stopPipe_, O_CLOEXEC) != 0) return fail("pipe2");
    thread_ = std::thread([this] { run(); });
    return true;
}

void FakeUsbPrinter::setAnswer(const QString& variable, const QString& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[variable] = value.toLatin1();
}

void FakeUsbPrinter::removeAnswer(const QString& variable) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.remove(variable);
}

QByteArray FakeUsbPrinter::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

QStringList FakeUsbPrinter::inquired() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return inquired_;
}

void FakeUsbPrinter::clearReceived() {
    std::lock_guard<std::mutex> lock(mutex_);
    received_.clear();
    inquired_.clear();
}

int FakeUsbPrinter::openCount() const {
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    int count = 0;
    for (const QString& name : descriptors.entryList(QDir::AllEntries | QDir::System)) {
        if (QFile::symLinkTarget(descriptors.filePath(name)) == nodePath_) ++count;
    }
    return count;
}

bool FakeUsbPrinter::waitUntilAllRead(int boundMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty closed node seen once could have been seen before the caller's node was closed
    // (the thread may have been held between its poll and the count); the second sighting began
    // after the first was counted, so after the call.
    const qint64 target = emptyClosedSightings_ + 2;
    return sighted_.wait_for(lock, std::chrono::milliseconds(boundMs),
                             [&] { return emptyClosedSightings_ >= target; });
}

void FakeUsbPrinter::run() {
    static const QByteArray question("@PJL INQUIRE ");
    // The bytes after the last line end: only they can still become part of a question.
    QByteArray partialLine;
    while (!stop_) {
        pollfd waiting[2] = {{master_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        // No time-out: the thread wakes the moment the program writes, or when stopped.
        const int ready = poll(waiting, 2, -1);
        if (ready < 0 || (waiting[1].revents & POLLIN)) continue;
        if (!(waiting[0].revents & POLLIN)) {
            // The node is not open and holds nothing: every byte written to it has been read.
            // A closed node reports that at once on every poll, so look again a little later.
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++emptyClosedSightings_;
            }
            sighted_.notify_all();
            usleep(1000);
            continue;
        }
        char buffer[4096];
        qint64 wanted = sizeof buffer;
        const qint64 limit = readLimit_;
        if (limit >= 0) {
            std::lock_guard<std::mutex> lock(mutex_);
            wanted = std::min<qint64>(wanted, limit - received_.size());
        }
        if (wanted <= 0) {
            // Told to stop reading: the bytes stay in the node until reading resumes.
            usleep(1000);
            continue;
        }
        const ssize_t count = ::read(master_, buffer, static_cast<size_t>(wanted));
        if (count <= 0) continue;
        const QByteArray bytes(buffer, static_cast<int>(count));
        QList<QByteArray> replies;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            received_ += bytes;
            // Each complete line holding a request is one inquiry of the rest of the line. Only
            // the new bytes are looked through for line ends.
            int lineStart = 0;
            int searchFrom = partialLine.size();
            partialLine += bytes;
            for (int end = partialLine.indexOf('\n', searchFrom); end >= 0;
                 end = partialLine.indexOf('\n', lineStart)) {
                const QByteArray line = partialLine.mid(lineStart, end - lineStart);
                lineStart = end + 1;
                const int at = line.indexOf(question);
                if (at < 0) continue;
                const QString variable = QString::fromLatin1(line.mid(at + question.size()));
                inquired_.append(variable);
                if (answers_.contains(variable)) {
                    replies.append("@PJL INQUIRE " + variable.toLatin1() + "\r\n" +
                                   answers_[variable] + "\r\n\x0C");
                }
            }
            partialLine.remove(0, lineStart);
        }
        for (const QByteArray& reply : replies) {
            int done = 0;
            while (done < reply.size() && !stop_) {
                const ssize_t written = ::write(master_, reply.constData() + done,
                                                static_cast<size_t>(reply.size() - done));
                if (written > 0) {
                    done += static_cast<int>(written);
                } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
                    break;
                }
            }
        }
    }
}

UsbDeviceRoots FakeUsbTree::roots() const {
    UsbDeviceRoots roots;
    roots.sysfs = folder_.filePath(QStringLiteral("sys"));
    roots.devices = folder_.filePath(QStringLiteral("dev"));
    return roots;
}

namespace {

bool makeLink(const QString& target, const QString& link) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
           0;
}

}  // namespace

bool FakeUsbTree::addDevice(int number, const QString& vendor, const QString& product,
                            const QString& target) {
    const QString name = QStringLiteral("lp%1").arg(number);
    const QString usbDevice = folder_.filePath(QStringLiteral("sys/devices/usb1/1-%1").arg(number));
    const QString interface = usbDevice + QStringLiteral("/1-%1:1.0").arg(number);
    const QString entry = interface + QStringLiteral("/usbmisc/") + name;
    const QString classFolder = folder_.filePath(QStringLiteral("sys/class/usbmisc"));
    const QString nodeFolder = folder_.filePath(QStringLiteral("dev/usb"));
    return QDir().mkpath(entry) && QDir().mkpath(classFolder) && QDir().mkpath(nodeFolder) &&
           testsupport::writeAll(usbDevice + QStringLiteral("/idVendor"),
                                 vendor.toLatin1() + "\n") &&
           testsupport::writeAll(usbDevice + QStringLiteral("/idProduct"),
                                 product.toLatin1() + "\n") &&
           // As in sysfs: the class entry links to the device's own entry, whose "device" link
           // leads to the printer interface, the child of the USB device with the ids.
           makeLink(QStringLiteral("../.."), entry + QStringLiteral("/device")) &&
           makeLink(entry, classFolder + QLatin1Char('/') + name) &&
           makeLink(target, nodeFolder + QLatin1Char('/') + name);
}
