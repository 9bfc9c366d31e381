#pragma once

// The byte channel to a printer on USB. On Linux the kernel's usblp driver makes every USB
// printer-class interface a character device: sysfs lists them as class/usbmisc/lpN, the node
// is usb/lpN below the device folder (/dev/usb/lp0), and the USB device above the interface
// carries the vendor and product ids. A device is described by a path text of the form
// "usb#vid_xxxx&pid_xxxx#lpN" so that the maker's hardware-id fragments can be looked for in it.
//
// Opening a node needs read and write access to it: on Debian the nodes belong to the group
// "lp". A channel is exclusive: the driver lets only one process open a printer (EBUSY), and an
// advisory lock keeps a second channel of this program off it as well.
//
// Channels carry no lock: a channel and the handles that share it stay on one thread.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

// Where the USB printers are looked for: the sysfs mount and the device folder.
struct UsbDeviceRoots {
    QString sysfs = QStringLiteral("/sys");
    QString devices = QStringLiteral("/dev");
};

// The roots that the USB printer code uses when none are given; the system's own unless
// replaced. Tests point them at a fake tree. Safe on any thread.
UsbDeviceRoots usbDeviceRoots();
void setUsbDeviceRoots(const UsbDeviceRoots& roots);

// One present usblp device.
struct UsbPrinterDevice {
    QString node;        // the device node to open, below the device root
    QString devicePath;  // "usb#vid_xxxx&pid_xxxx#lpN", the ids as the kernel writes them
};

// The present usblp devices in the order of their numbers. An entry whose USB ids cannot be
// read (not four hexadecimal digits each) is left out.
QList<UsbPrinterDevice> listUsbPrinterDevices(const UsbDeviceRoots& roots);

// A byte channel to one printer.
class Communication {
public:
    // Asked while a write waits for a printer that takes no byte, about every 20 ms, with the
    // bytes of this write taken so far; false gives the write up.
    using KeepWaiting = std::function<bool(int written)>;

    // Writes all bytes, waiting while keepWaiting says so (without one, as long as the printer
    // needs); true when every byte was written. A write given up or failed part-way leaves the
    // bytes already taken with the printer: they are never sent again.
    virtual bool write(const char* bytes, int length, const KeepWaiting& keepWaiting) = 0;
    bool write(const char* bytes, int length) { return write(bytes, length, KeepWaiting()); }
    // Waits until every byte written so far has gone to the printer, asking keepWaiting in the
    // same slices as write (with 0: how far a queued transfer got cannot be seen); true once
    // nothing waits to go. False when keepWaiting gave the wait up or the device failed or went
    // away. What is still queued when the channel closes may be dropped: a user that closes
    // after writing waits here first.
    virtual bool drain(const KeepWaiting& keepWaiting) = 0;
    // Writes the bytes within about 10 ms; true when every byte was written in that time.
    virtual bool writeOverlapped(const char* bytes, int length) = 0;
    // Waits up to about 10 ms for input and returns what came, at most the requested length
    // (and never more than the channel's read buffer); empty when nothing came.
    virtual QByteArray readOverlapped(int requestedLength) = 0;
    virtual ~Communication() = default;
};

// The failures of opening a channel.
class Exception {
public:
    virtual ~Exception() = default;
    virtual const char* getMessage() const = 0;
};

class USBException : public Exception {
public:
    explicit USBException(const char* message = "Error in opening File") : message_(message) {}
    const char* getMessage() const override { return message_; }

private:
    const char* message_;
};

// A channel on a usblp device node. The node is non-blocking: usblp answers a write as soon as
// its transfer (at most 8 KiB) is queued, polls the node writable only when no transfer is in
// flight, and kills a transfer still in flight when the node is closed; drain is what waits
// for the last one.
class callUSBDriver : public Communication {
public:
    // The most one read takes in.
    static constexpr int kReadBufferSize = 10240;

    // Opens the node for reading and writing; it is never created. A synchronous channel is the
    // job's data stream, written with write; the others are the queries, which wait at most
    // about 10 ms per write or read. The node stays non-blocking either way, so that a write
    // to a printer that takes nothing can still be given up. Throws USBException when the node
    // cannot be opened, is not a character device, or is already in use.
    callUSBDriver(const QString& devicePath, bool synchronous);
    ~callUSBDriver() override;
    callUSBDriver(const callUSBDriver&) = delete;
    callUSBDriver& operator=(const callUSBDriver&) = delete;

    using Communication::write;
    bool write(const char* bytes, int length, const KeepWaiting& keepWaiting) override;
    bool drain(const KeepWaiting& keepWaiting) override;
    bool writeOverlapped(const char* bytes, int length) override;
    QByteArray readOverlapped(int requestedLength) override;

private:
    int fd_ = -1;
};

// A shared owner of one open channel: copies share it, and the channel is closed when the last
// copy is released or destroyed. An empty handle has no channel. Unlike the channel itself the
// sharing is thread-safe, but a channel still serves one thread at a time.
class ChannelHandle {
public:
    ChannelHandle() = default;
    explicit ChannelHandle(std::unique_ptr<Communication> channel) : channel_(std::move(channel)) {}

    Communication* channel() const { return channel_.get(); }
    Communication* operator->() const { return channel_.get(); }
    explicit operator bool() const { return channel_ != nullptr; }
    // Lets go of this copy's share; the handle becomes empty.
    void release() { channel_.reset(); }

private:
    std::shared_ptr<Communication> channel_;
};

// Opens the channel of one device node: a callUSBDriver unless replaced. A test puts a channel
// that plays a printer in its place; an empty opener restores callUSBDriver. An opener throws
// USBException for a node it cannot open. Safe on any thread.
using UsbChannelOpener =
    std::function<std::unique_ptr<Communication>(const QString& node, bool synchronous)>;
void setUsbChannelOpener(UsbChannelOpener opener);

// Opens every present USB printer whose device path contains the fragment (case-sensitive),
// in the order of listUsbPrinterDevices(). A device that cannot be opened is left out; no
// exception leaves this function. An empty fragment matches nothing.
QList<ChannelHandle> openUsbPrinterChannels(const QString& fragment, bool synchronous,
                                            const UsbDeviceRoots& roots = usbDeviceRoots());
