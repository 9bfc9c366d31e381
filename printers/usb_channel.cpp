#include "printers/usb_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>

namespace {

Q_LOGGING_CATEGORY(lcUsb, "velta.printers.usb", QtInfoMsg)

using Clock = std::chrono::steady_clock;

// How long a query channel waits for the printer before a write or read is given up.
constexpr std::chrono::milliseconds kOverlappedWait{10};
// How long a write waits for room at a time before its caller is asked whether to go on.
constexpr int kWriteSliceMs = 20;

std::mutex rootsMutex;
UsbDeviceRoots currentRoots;
UsbChannelOpener currentOpener;

// A sysfs attribute of a few bytes; empty when it cannot be read.
QString readAttribute(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLatin1(file.read(64)).trimmed();
}

bool isUsbId(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    return form.match(text).hasMatch();
}

// The vendor and product ids of the USB device that a usblp entry belongs to: its "device"
// link leads to the printer interface, whose parent is the USB device with the ids.
bool readUsbIds(const QString& entry, QString& vendor, QString& product) {
    QString folder = QFileInfo(entry + QStringLiteral("/device")).canonicalFilePath();
    for (int level = 0; level < 2 && !folder.isEmpty(); ++level) {
        if (QFileInfo::exists(folder + QStringLiteral("/idVendor"))) {
            vendor = readAttribute(folder + QStringLiteral("/idVendor"));
            product = readAttribute(folder + QStringLiteral("/idProduct"));
            return isUsbId(vendor) && isUsbId(product);
        }
        folder = QFileInfo(folder).path();
    }
    return false;
}

// Waits until the descriptor is ready for events or the deadline passed; false on a time-out
// or an error of the device.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd waiting{fd, events, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        return (waiting.revents & events) != 0;
    }
}

}  // namespace

UsbDeviceRoots usbDeviceRoots() {
    std::lock_guard<std::mutex> lock(rootsMutex);
    return currentRoots;
}

void setUsbDeviceRoots(const UsbDeviceRoots& roots) {
    std::lock_guard<std::mutex> lock(rootsMutex);
    currentRoots = roots;
}

void setUsbChannelOpener(UsbChannelOpener opener) {
    std::lock_guard<std::mutex> lock(rootsMutex);
    currentOpener = std::move(opener);
}

QList<UsbPrinterDevice> listUsbPrinterDevices(const UsbDeviceRoots& roots) {
    static const QRegularExpression entryName(QStringLiteral("^lp([0-9]{1,6})$"));
    const QDir classFolder(roots.sysfs + QStringLiteral("/class/usbmisc"));
    QList<QPair<int, QString>> entries;
    for (const QString& name :
         classFolder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = entryName.match(name);
        if (match.hasMatch()) entries.append({match.captured(1).toInt(), name});
    }
    std::sort(entries.begin(), entries.end());

    QList<UsbPrinterDevice> devices;
    for (const auto& entry : entries) {
        QString vendor;
        QString product;
        if (!readUsbIds(classFolder.filePath(entry.second), vendor, product)) continue;
        UsbPrinterDevice device;
        device.node = roots.devices + QStringLiteral("/usb/") + entry.second;
        device.devicePath =
            QStringLiteral("usb#vid_%1&pid_%2#%3").arg(vendor, product, entry.second);
        devices.append(device);
    }
    return devices;
}

callUSBDriver::callUSBDriver(const QString& devicePath, bool /*synchronous*/) {
    // Non-blocking for good: neither the open nor a write can then hold the thread in the
    // kernel beyond what the caller lets it wait.
    const QByteArray path = QFile::encodeName(devicePath);
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        qCDebug(lcUsb).noquote() << "cannot open" << devicePath << ":" << std::strerror(errno);
        throw USBException();
    }
    struct stat status;
    const char* refusal = nullptr;
    if (fstat(fd, &status) != 0 || !S_ISCHR(status.st_mode)) {
        refusal = "not a character device";
    } else if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        refusal = "in use";
    }
    if (refusal) {
        qCDebug(lcUsb).noquote() << "cannot open" << devicePath << ":" << refusal;
        ::close(fd);
        throw USBException();
    }
    fd_ = fd;
}

callUSBDriver::~callUSBDriver() {
    // Closing also drops the advisory lock.
    if (fd_ >= 0) ::close(fd_);
}

bool callUSBDriver::write(const char* bytes, int length, const KeepWaiting& keepWaiting) {
    int done = 0;
    while (done < length) {
        const ssize_t written = ::write(fd_, bytes + done, static_cast<size_t>(length - done));
        if (written > 0) {
            done += static_cast<int>(written);
            continue;
        }
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The printer's buffer is full: wait for room in slices while the caller agrees.
            pollfd waiting{fd_, POLLOUT, 0};
            const int ready = poll(&waiting, 1, keepWaiting ? kWriteSliceMs : -1);
            if (ready < 0 && errno != EINTR) return false;
            if (waiting.revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
            if (keepWaiting && !keepWaiting(done)) return false;
            continue;
        }
        return false;
    }
    return length >= 0;
}

bool callUSBDriver::drain(const KeepWaiting& keepWaiting) {
    // usblp polls the node writable only once no transfer is in flight; a hang-up or an error
    // of the device ends the wait at once.
    for (;;) {
        pollfd waiting{fd_, POLLOUT, 0};
        const int ready = poll(&waiting, 1, keepWaiting ? kWriteSliceMs : -1);
        if (ready < 0 && errno != EINTR) return false;
        if (ready > 0) {
            if (waiting.revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
            if (waiting.revents & POLLOUT) return true;
        }
        if (keepWaiting && !keepWaiting(0)) return false;
    }
}

bool callUSBDriver::writeOverlapped(const char* bytes, int length) {
    const Clock::time_point deadline = Clock::now() + kOverlappedWait;
    int done = 0;
    while (done < length) {
        const ssize_t written = ::write(fd_, bytes + done, static_cast<size_t>(length - done));
        if (written > 0) {
            done += static_cast<int>(written);
            continue;
        }
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
            waitFor(fd_, POLLOUT, deadline)) {
            continue;
        }
        return false;
    }
    return length >= 0;
}

QByteArray callUSBDriver::readOverlapped(int requestedLength) {
    const int length = std::min(requestedLength, kReadBufferSize);
    if (length <= 0) return QByteArray();
    if (!waitFor(fd_, POLLIN, Clock::now() + kOverlappedWait)) return QByteArray();
    QByteArray buffer(length, Qt::Uninitialized);
    ssize_t count = -1;
    do {
        count = ::read(fd_, buffer.data(), static_cast<size_t>(length));
    } while (count < 0 && errno == EINTR);
    if (count <= 0) return QByteArray();
    buffer.resize(static_cast<int>(count));
    return buffer;
}

QList<ChannelHandle> openUsbPrinterChannels(const QString& fragment, bool synchronous,
                                            const UsbDeviceRoots& roots) {
    QList<ChannelHandle> channels;
    if (fragment.isEmpty()) return channels;
    UsbChannelOpener opener;
    {
        std::lock_guard<std::mutex> lock(rootsMutex);
        opener = currentOpener;
    }
    for (const UsbPrinterDevice& device : listUsbPrinterDevices(roots)) {
        if (!device.devicePath.contains(fragment, Qt::CaseSensitive)) continue;
        try {
            if (opener) {
                std::unique_ptr<Communication> channel = opener(device.node, synchronous);
                if (channel) channels.append(ChannelHandle(std::move(channel)));
            } else {
                channels.append(
                    ChannelHandle(std::make_unique<callUSBDriver>(device.node, synchronous)));
            }
        } catch (const Exception& failure) {
            qCDebug(lcUsb).noquote() << device.devicePath << "skipped:" << failure.getMessage();
        }
    }
    return channels;
}
