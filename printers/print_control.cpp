#include "printers/print_control.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <chrono>

#include "base/daily_log.h"
#include "printers/network_checks.h"
#include "printers/printer_query.h"
#include "printers/printer_wait.h"
#include "printers/usb_printer_query.h"
#include "widgets/settings_store.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kConnectTimeoutMs = 5000;
constexpr int kSnmpTimeoutMs = 2000;
constexpr unsigned long kAnswerPollMs = 10;
// One socket wait as the retry log counts it, and the slices it is waited in so that a cancel
// is noticed within one slice.
constexpr std::chrono::milliseconds kWaitTry{30000};
constexpr int kWaitSliceMs = 20;
// How long a cancelled USB job waits for the transfer already queued to reach the printer.
constexpr std::chrono::milliseconds kCancelDrain{1000};

// Bytes the kernel still holds for the peer: queued or sent but not yet acknowledged.
int unacknowledgedBytes(const QTcpSocket& socket) {
    int pending = 0;
    if (ioctl(static_cast<int>(socket.socketDescriptor()), SIOCOUTQ, &pending) != 0) return -1;
    return pending;
}

// How a close of the job's socket ends the connection. Abortive (SO_LINGER on, 0 s): a reset
// that drops what the kernel still holds for the printer, which then sees an aborted
// connection, never an orderly end of a shorter job. This holds for every close, the kernel's
// too when the process dies however it dies (SIGKILL, a crash, the out-of-memory killer).
void setAbortiveClose(int descriptor, bool abortive) {
    if (descriptor < 0) return;
    const linger setting{abortive ? 1 : 0, 0};
    setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &setting, sizeof setting);
}

// Ends the connection with a reset.
void resetConnection(QTcpSocket& socket) {
    setAbortiveClose(static_cast<int>(socket.socketDescriptor()), true);
    socket.abort();
}

}  // namespace

printControl::printControl() : adminSetting(settings::read(QStringLiteral("admin")).toString()) {}

printControl::~printControl() = default;

void printControl::threadCancel() { cancelRequested.store(true); }

void printControl::cancelForProgramEnd() {
    // Set first: the job that sees the cancel knows its cause.
    programEnding.store(true);
    threadCancel();
}

void printControl::logProgramEndCut() {
    if (programEnding.load())
        writeLog(connectionType + QStringLiteral(" Print Cut by Program End."));
}

void printControl::answerSlice(bool ok, const std::vector<double>& filament) {
    sliceOk.store(ok, std::memory_order_relaxed);
    neededFilament = filament;
    answerReady.store(true, std::memory_order_release);
}

void printControl::answerQuestion(bool yes) {
    answerYes.store(yes, std::memory_order_relaxed);
    answerReady.store(true, std::memory_order_release);
}

void printControl::run() {
    // A cancel (the user's, or the window closing) also ends a connect or a printer question
    // being waited for.
    const printerwait::StopCheck stop([this] { return cancelRequested.load(); });
    writeLog(connectionType + QStringLiteral(" Print Start."));
    if (layerViewOn) emit sendDialogContents(tr("PrintMsgA"), 0, false, false, false, false, true);
    // The cancel flag is not cleared here: a cancel given between start() and this line (the
    // window closing right after Print) must end the job, not be forgotten.
    sliceOk.store(false);
    if (loadedFileJob) gcodePath = loadedGcodePath;
    if (!waitForSlice(gcodePath)) {
        logProgramEndCut();
        return;
    }
    bool sent = false;
    if (connectionType == QLatin1String("Network")) {
        sent = sendNetworkJob(gcodePath, address);
    } else if (connectionType == QLatin1String("USB")) {
        sent = sendUsbJob(gcodePath, address);
    }
    if (!sent) logProgramEndCut();
    writeLog(connectionType + QStringLiteral(" Print End."));
}

bool printControl::waitForAnswer() {
    while (!answerReady.load(std::memory_order_acquire)) {
        if (cancelRequested.load()) return false;
        QThread::msleep(kAnswerPollMs);
    }
    return true;
}

bool printControl::waitForSlice(const QString& /*path*/) {
    if (layerViewOn) {
        emit sendDialogContents(tr("PrintMsgA"), 0, false, false, false, false, true);
        return true;
    }
    answerReady.store(false);
    emit sendSliceSignal();
    // A job cancelled while the window slices (the window closing) ends without a message.
    if (!waitForAnswer()) return false;
    if (sliceOk.load(std::memory_order_relaxed)) {
        emit sendLayerViewerMode();
        emit sendDialogContents(tr("PrintMsgA"), 0, false, false, false, false, true);
        return true;
    }
    emit sendDialogContents(tr("PrintMsgB"), 3, true);
    return false;
}

bool printControl::checkPrinterState(const QString& state) {
    if (state == QLatin1String("3") || state == QLatin1String("4")) return true;
    QString message;
    if (!isPrinterStateNumber(state)) {
        message = tr("PrintMsg_UnreadableState");
    } else if (state == QLatin1String("1")) {
        message = tr("MainMsgX");
    } else if (state == QLatin1String("6")) {
        message = tr("MainMsg_bedLevelling_req");
    } else if (state == QLatin1String("7")) {
        message = tr("MainMsg_nozzleCalib_req");
    } else {
        message = tr("MainMsgL");
    }
    emit sendDialogContents(message, 2, true);
    return false;
}

bool printControl::checkFilament(QList<int> remaining, bool readable) {
    if (!readable) {
        emit sendDialogContents(tr("PrintMsg_UnreadableFilament"), 2, true);
        return false;
    }
    const int cartridges = static_cast<int>(neededFilament.size());
    while (remaining.size() > cartridges) remaining.removeLast();
    while (remaining.size() < cartridges) remaining.append(0);
    for (const int c : usedCartridges) {
        // An index the job has no need for has nothing to check.
        if (c < 0 || c >= cartridges) continue;
        if (neededFilament[c] > remaining[c] * 1000.0) {
            answerReady.store(false);
            emit sendDialogExec(tr("PrintMsgC"), 4, false, false, true, true);
            if (!waitForAnswer()) return false;
            if (answerYes.load(std::memory_order_relaxed)) return true;
            emit sendClose();
            return false;
        }
    }
    return true;
}

bool printControl::checkMemory(qint64 fileSize, int freeMegabytes, bool readable) {
    if (!readable) {
        emit sendDialogContents(tr("PrintMsg_UnreadableMemory"), 2, true);
        return false;
    }
    const qint64 megabytes = fileSize / 1000000;
    writeLog(QStringLiteral("file size = ") + QString::number(megabytes) + QStringLiteral("MB"));
    writeLog(QStringLiteral("memory size = ") + QString::number(freeMegabytes) +
             QStringLiteral("MB"));
    if (megabytes > freeMegabytes) {
        emit sendDialogContents(tr("PrintMsgI"), 2, true);
        return false;
    }
    return true;
}

void printControl::reportFileError() {
    writeLog(QStringLiteral("ERROR : G-code file cannot be read"));
    emit sendDialogContents(tr("PrintMsg_FileReadFail"), 3, true);
}

bool printControl::openJobFile(QFile& file) {
    // Opened before anything is sent: a file that cannot be read never turns into an empty
    // job that reports success.
    if (file.open(QIODevice::ReadOnly)) return true;
    reportFileError();
    return false;
}

template <typename WriteBlock>
printControl::Transfer printControl::streamFile(QFile& file, const WriteBlock& write) {
    const qint64 fileSize = file.size();
    emit sendDialogContents(tr("PrintMsgD"), 5, false, true);
    if (!passwordHash.isEmpty()) {
        const QByteArray line = (QStringLiteral(";PASSWORD:") + passwordHash).toLocal8Bit();
        const Transfer sent = write(line, Block::Password);
        if (sent != Transfer::Sent) return sent;
    }
    // One buffer for the whole file: its capacity stays while its length follows each read.
    QByteArray chunk;
    chunk.reserve(kChunkSize);
    qint64 total = 0;
    for (;;) {
        if (cancelRequested.load()) return Transfer::Cancelled;
        chunk.resize(kChunkSize);
        const qint64 length = file.read(chunk.data(), kChunkSize);
        if (length < 0) {
            reportFileError();
            return Transfer::Failed;
        }
        chunk.resize(static_cast<int>(length));
        total += length;
        writeLog(QStringLiteral("Read size : ") + QString::number(length));
        writeLog(QStringLiteral("Read total : ") + QString::number(total));
        if (length == 0) return Transfer::Sent;
        const int progress = static_cast<int>(static_cast<double>(total) / fileSize * 100.0);
        const Transfer sent = write(chunk, Block::Gcode);
        if (sent != Transfer::Sent) return sent;
        emit sendProgressValue(progress);
    }
}

bool printControl::writeToSocket(QTcpSocket* socket, const char* data, int length, Block block) {
    // The password line never reaches the log, whatever "admin" says.
    if (block == Block::Gcode && adminSetting == QLatin1String("Y")) {
        writeLog(QStringLiteral("Gcode : ") + QString::fromLocal8Bit(data, length));
    }
    while (length > 0) {
        const qint64 written = socket->write(data, length);
        if (written < 0) {
            if (cancelRequested.load()) return false;
            writeLog(QStringLiteral("ERROR : socket write fails"));
            emit sendDialogContents(tr("PrintMsgE"), 3, true);
            return false;
        }
        if (cancelRequested.load()) return false;
        writeLog(QStringLiteral("Sent Length =") + QString::number(written) +
                 QStringLiteral(" length to send = ") + QString::number(length));
        data += written;
        length -= static_cast<int>(written);
    }
    writeLog(QStringLiteral("WriteDataToSocket Success"));
    return true;
}

bool printControl::WriteDataToSocket(QTcpSocket* socket, const char* data, int length) {
    return writeToSocket(socket, data, length, Block::Gcode);
}

bool printControl::WaitForSocketWrite(QTcpSocket* socket) {
    // Progress is measured by the bytes the kernel takes: a printer that takes none for the
    // stall time fails the job, one that is only slow keeps it going.
    const std::chrono::milliseconds stallLimit(stallTimeoutMs);
    qint64 left = socket->bytesToWrite();
    Clock::time_point lastProgress = Clock::now();
    for (int attempt = 0;; ++attempt) {
        const Clock::time_point tryEnd = Clock::now() + kWaitTry;
        for (;;) {
            // A socket that failed drops its unwritten bytes: only a connected one counts.
            if (socket->state() != QAbstractSocket::ConnectedState) break;
            if (socket->bytesToWrite() == 0) {
                writeLog(QStringLiteral("WaitForSocketWrite Success"));
                return true;
            }
            if (cancelRequested.load()) return false;
            socket->waitForBytesWritten(kWaitSliceMs);
            const Clock::time_point now = Clock::now();
            if (socket->bytesToWrite() < left) {
                left = socket->bytesToWrite();
                lastProgress = now;
            }
            if (now - lastProgress >= stallLimit || now >= tryEnd) break;
        }
        if (cancelRequested.load()) return false;
        if (socket->state() != QAbstractSocket::ConnectedState ||
            Clock::now() - lastProgress >= stallLimit) {
            break;
        }
        writeLog(QStringLiteral("retrying = ") + QString::number(attempt));
    }
    writeLog(QStringLiteral("ERROR : Wait for write fails"));
    emit sendDialogContents(tr("PrintMsgE"), 3, true);
    return false;
}

bool printControl::sendNetworkJob(const QString& file, const QString& printerAddress) {
    if (!isOnNetwork()) {
        emit sendDialogContents(tr("MainMsgI"), 2, true);
        return false;
    }
    // Only an IPv4 literal is a printer address: nothing is looked up by name.
    QHostAddress printer;
    if (!printer.setAddress(printerAddress) ||
        printer.protocol() != QAbstractSocket::IPv4Protocol) {
        emit sendDialogContents(tr("PrintMsgB"), 3, true);
        return false;
    }
    // Connected in slices that see a cancel; then made and used on the job thread, which has
    // no event loop: only the blocking waits.
    const int descriptor = connectToPrinter(printer, ports.job, kConnectTimeoutMs);
    if (descriptor < 0) {
        if (cancelRequested.load()) return false;
        emit sendDialogContents(tr("PrintMsgB"), 3, true);
        return false;
    }
    // Until the printer has acknowledged the job's last byte every close is a reset, so that a
    // job cut short never looks whole to it, whatever cuts it.
    setAbortiveClose(descriptor, true);
    QTcpSocket socket;
    if (!socket.setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState,
                                    QIODevice::ReadWrite)) {
        ::close(descriptor);
        emit sendDialogContents(tr("PrintMsgB"), 3, true);
        return false;
    }
    PrinterQuery query;
    query.setTimeout(kSnmpTimeoutMs);
    query.setAgentPort(ports.agent);
    if (!checkPrinterState(query.getPrinterStatus(printerAddress))) {
        socket.abort();
        return false;
    }
    bool readable = true;
    const QList<int> remaining = query.getRemainingFilament(printerAddress, &readable);
    if (!checkFilament(remaining, readable)) {
        socket.abort();
        return false;
    }
    QFile gcode(file);
    if (!openJobFile(gcode)) {
        socket.abort();
        return false;
    }
    const int freeMegabytes = query.getFreeMemory(printerAddress, &readable);
    if (!checkMemory(gcode.size(), freeMegabytes, readable)) {
        socket.abort();
        return false;
    }
    // The two routines fail silently only on a cancel; every other failure they report.
    const auto outcome = [this](bool ok) {
        if (ok) return Transfer::Sent;
        return cancelRequested.load() ? Transfer::Cancelled : Transfer::Failed;
    };
    Transfer sent = streamFile(gcode, [&](const QByteArray& block, Block kind) {
        return outcome(writeToSocket(&socket, block.constData(), block.size(), kind) &&
                       WaitForSocketWrite(&socket));
    });
    gcode.close();
    if (sent == Transfer::Sent) sent = outcome(waitUntilDelivered(socket));
    if (sent != Transfer::Sent) {
        // A job that did not end whole must not look whole to the printer.
        resetConnection(socket);
        if (sent == Transfer::Cancelled) emit sendNewDialogContents(tr("PrintMsgF"), 2, true);
        return false;
    }
    // The printer has every byte: the close is the job's orderly end.
    setAbortiveClose(static_cast<int>(socket.socketDescriptor()), false);
    socket.disconnectFromHost();
    socket.abort();
    emit sendDialogContents(tr("PrintMsgG"), 1, true);
    return true;
}

bool printControl::waitUntilDelivered(QTcpSocket& socket) {
    // The last chunk left Qt's buffer; the job succeeds once the printer acknowledged every
    // byte, so that a printer closing on the stream's tail is not reported as a finished job.
    const std::chrono::milliseconds stallLimit(stallTimeoutMs);
    int left = unacknowledgedBytes(socket);
    Clock::time_point lastProgress = Clock::now();
    while (left != 0) {
        if (cancelRequested.load()) return false;
        socket.waitForReadyRead(kWaitSliceMs);
        const int now = unacknowledgedBytes(socket);
        if (socket.state() != QAbstractSocket::ConnectedState || now < 0 ||
            Clock::now() - lastProgress >= stallLimit) {
            writeLog(QStringLiteral("ERROR : Wait for write fails"));
            emit sendDialogContents(tr("PrintMsgE"), 3, true);
            return false;
        }
        if (now < left) lastProgress = Clock::now();
        left = now;
    }
    return true;
}

bool printControl::sendUsbJob(const QString& file, const QString& serial) {
    const UsbPrinterQuery query;
    ChannelHandle channel = query.findBySerial(serial, false);
    if (!channel) {
        emit sendDialogContents(tr("PrintMsgH"), 2, true);
        return false;
    }
    if (!checkPrinterState(query.getPrinterStatus(channel))) return false;
    bool readable = true;
    const QList<int> remaining = query.getRemainingFilament(channel, &readable);
    if (!checkFilament(remaining, readable)) return false;
    QFile gcode(file);
    if (!openJobFile(gcode)) return false;
    const int freeMegabytes = query.getFreeMemory(channel, &readable);
    if (!checkMemory(gcode.size(), freeMegabytes, readable)) return false;
    // Device nodes open exclusively: the query channel goes before the data channel opens.
    channel.release();
    ChannelHandle data = query.findBySerial(serial, true);
    if (!data) {
        emit sendDialogContents(tr("PrintMsgH"), 2, true);
        return false;
    }
    // The channel's write loops over partial writes itself and waits for a printer that takes
    // nothing in short slices: it is given up on a cancel or once no byte went out for the
    // stall time. A block that failed part-way is never sent again.
    const std::chrono::milliseconds stallLimit(stallTimeoutMs);
    Transfer sent = streamFile(gcode, [&](const QByteArray& block, Block kind) {
        int taken = 0;
        Clock::time_point lastProgress = Clock::now();
        const auto keepWaiting = [&](int written) {
            if (cancelRequested.load()) return false;
            const Clock::time_point now = Clock::now();
            if (written > taken) {
                taken = written;
                lastProgress = now;
            }
            return now - lastProgress < stallLimit;
        };
        if (!data->write(block.constData(), block.size(), keepWaiting)) {
            if (cancelRequested.load()) return Transfer::Cancelled;
            reportUsbWriteFailure();
            return Transfer::Failed;
        }
        if (kind == Block::Gcode && adminSetting == QLatin1String("Y")) {
            writeLog(QStringLiteral("Gcode : ") + QString::fromLocal8Bit(block));
        }
        return Transfer::Sent;
    });
    gcode.close();
    // The channel's last write returned once its transfer was queued, and closing the device
    // would drop a transfer still in flight: only a drained channel is a sent job.
    if (sent == Transfer::Sent) {
        const Clock::time_point start = Clock::now();
        const bool drained = data->drain(
            [&](int) { return !cancelRequested.load() && Clock::now() - start < stallLimit; });
        if (!drained) {
            if (cancelRequested.load()) {
                sent = Transfer::Cancelled;
            } else {
                reportUsbWriteFailure();
                sent = Transfer::Failed;
            }
        }
    }
    if (sent == Transfer::Cancelled) {
        // The transfer in flight goes out whole, so that the printer ends on a whole transfer;
        // a printer that takes nothing holds the cancel for a moment only.
        const Clock::time_point end = Clock::now() + kCancelDrain;
        data->drain([&](int) { return Clock::now() < end; });
    }
    data.release();
    if (sent == Transfer::Cancelled) emit sendNewDialogContents(tr("PrintMsgF"), 2, true);
    if (sent == Transfer::Sent) emit sendDialogContents(tr("PrintMsgG"), 1, true);
    return sent == Transfer::Sent;
}

void printControl::reportUsbWriteFailure() {
    writeLog(QStringLiteral("WriteDataToPrinter failure"));
    emit sendDialogContents(tr("PrintMsgE"), 3, true);
}
