#include "printers/usb_printer_query.h"

#include <QLoggingCategory>
#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "printers/printer_peer_config.h"
#include "printers/printer_query.h"
#include "printers/printer_wait.h"
#include "profiles/cartridge_status.h"

namespace {

Q_LOGGING_CATEGORY(lcPjl, "velta.printers.pjl", QtInfoMsg)

// One reply fits in one read of this size.
constexpr int kReplyBytes = 256;
// pjlInquire: reads after its one write.
constexpr int kInquireReads = 50;
// pjlInquireList: refused writes in a row that end the inquiry, and reads in a row without a
// byte after which the printer counts as done.
constexpr int kListWriteAttempts = 100;
constexpr int kListSilentReads = 1001;
constexpr std::chrono::microseconds kWritePause{10};
constexpr std::chrono::milliseconds kReadPause{1};
// Every exchange ends by these deadlines, however the printer behaves: a printer that keeps
// sending (status lines, a byte stream) resets no count of silent reads forever.
constexpr std::chrono::milliseconds kInquireDeadline{1000};
constexpr std::chrono::milliseconds kListDeadline{4000};
// The most bytes of an unfinished reply kept; past it the older bytes go, keeping a tail that
// may hold the start of the next reply.
constexpr int kMaxPendingBytes = 16 * 1024;
constexpr int kKeptTailBytes = 4 * kReplyBytes;

using Clock = std::chrono::steady_clock;

// Past the exchange's deadline, or its owner stops it (printer_wait.h).
bool exchangeOver(Clock::time_point deadline) {
    return Clock::now() >= deadline || printerwait::stopRequested();
}

constexpr char kFormFeed = '\x0C';
const QByteArray kEcho = QByteArrayLiteral("@PJL INQUIRE ");

// The bytes coming back from a printer, cut into replies. A reply ends with its form feed; a
// printer that leaves the form feed out still starts every reply with its echo line, so a new
// echo line ends the reply before it too. Bytes of an unfinished reply wait for the next read:
// a reply may come in more than one read, and one read may hold several replies.
class ReplyStream {
public:
    void add(const QByteArray& bytes) {
        pending_ += bytes;
        if (pending_.size() > kMaxPendingBytes)
            pending_.remove(0, pending_.size() - kKeptTailBytes);
    }

    bool takeReply(QByteArray& reply) {
        int end = pending_.indexOf(kFormFeed);
        if (end >= 0) ++end;
        const int nextEcho = pending_.indexOf("\n" + kEcho, 1);
        if (nextEcho >= 0 && (end < 0 || nextEcho + 1 < end)) end = nextEcho + 1;
        if (end < 0) return false;
        reply = pending_.left(end);
        pending_.remove(0, end);
        return true;
    }

    // What is left once the printer went quiet: one last reply without its end.
    QByteArray takeRest() {
        QByteArray rest;
        rest.swap(pending_);
        return rest;
    }

private:
    QByteArray pending_;
};

// The variable a reply's echo line names; empty when the reply does not start with an echo.
QString echoedVariable(const QByteArray& reply) {
    if (!reply.startsWith(kEcho)) return QString();
    int end = reply.size();
    for (const char lineEnd : {'\r', '\n'}) {
        const int at = reply.indexOf(lineEnd);
        if (at >= 0) end = std::min(end, at);
    }
    return QString::fromLatin1(reply.mid(kEcho.size(), end - kEcho.size())).trimmed();
}

// Lets the requests already written reach the printer before their channel may close (a
// close drops a transfer still in flight), waiting no later than the deadline.
void drainUntil(Communication& channel, Clock::time_point deadline) {
    channel.drain([deadline](int) { return !exchangeOver(deadline); });
}

// A per-cartridge answer: one piece per cartridge, split at every ':' with empty pieces kept.
QStringList splitValues(const QString& answer) { return answer.split(QLatin1Char(':')); }

QString pieceAt(const QStringList& pieces, int i) {
    return i < pieces.size() ? pieces[i] : QString();
}

// Base-10; 0 for an empty or non-numeric text.
int toNumber(const QString& text) { return text.toInt(nullptr, 10); }

}  // namespace

int PjlAnswers::answeredCount() const {
    return static_cast<int>(std::count(answered_.begin(), answered_.end(), true));
}

void PjlAnswers::setAnswer(int i, const QString& value) {
    if (i < 0 || i >= size()) return;
    values_[i] = value;
    answered_[i] = true;
}

UsbPrinterQuery::UsbPrinterQuery() : UsbPrinterQuery(usbDeviceRoots()) {}

UsbPrinterQuery::UsbPrinterQuery(const UsbDeviceRoots& roots)
    : hardwareIds_(printerPeerConfig().usbHardwareIds), roots_(roots) {}

QList<ChannelHandle> UsbPrinterQuery::openAllChannels(bool synchronous) const {
    QList<ChannelHandle> channels;
    for (const QString& fragment : hardwareIds_) {
        channels += openUsbPrinterChannels(fragment, synchronous, roots_);
    }
    return channels;
}

ChannelHandle UsbPrinterQuery::findBySerial(const QString& serial, bool synchronous) const {
    if (serial.isEmpty()) return ChannelHandle();
    // The channels not chosen are closed when the list goes.
    const QList<ChannelHandle> channels = openAllChannels(synchronous);
    for (const ChannelHandle& channel : channels) {
        if (getSerial(channel) == serial) return channel;
    }
    return ChannelHandle();
}

QByteArray UsbPrinterQuery::pjlRequest(const QString& variable) {
    return QByteArrayLiteral("\x1B%-12345X@PJL\n @PJL INQUIRE ") + variable.toLatin1() +
           QByteArrayLiteral("\n \x1B%-12345X");
}

QString UsbPrinterQuery::parsePjlReply(const QByteArray& reply, const QString& variable) {
    const QByteArray echo = kEcho + variable.toLatin1();
    const int count = reply.size();
    if (count <= 1) return QString();
    // The echo is compared without its last byte, and only as far as the reply reaches.
    const int compared = echo.size() - 1;
    if (count < compared || !reply.startsWith(echo.left(compared))) return QString();
    QByteArray value;
    bool collecting = false;
    for (int i = echo.size(); i < count - 1; ++i) {
        const char c = reply[i];
        if (collecting && c == '\r') {
            collecting = false;
        } else if (collecting) {
            value += c;
        }
        if (c == '\n' && !collecting) collecting = true;
    }
    if (value == "/r/n") return QString();
    return QString::fromLatin1(value);
}

QString UsbPrinterQuery::pjlInquire(ChannelHandle channel, const QString& variable) const {
    return inquire(std::move(channel), variable, AnswerLog::Shown);
}

QString UsbPrinterQuery::inquire(ChannelHandle channel, const QString& variable,
                                 AnswerLog log) const {
    QString result;
    if (channel) {
        const QByteArray request = pjlRequest(variable);
        if (channel->writeOverlapped(request.constData(), request.size())) {
            ReplyStream replies;
            QByteArray reply;
            const Clock::time_point deadline = Clock::now() + kInquireDeadline;
            for (int read = 0; read < kInquireReads && result.isEmpty() && !exchangeOver(deadline);
                 ++read) {
                std::this_thread::sleep_for(kReadPause);
                replies.add(channel->readOverlapped(kReplyBytes));
                while (result.isEmpty() && replies.takeReply(reply)) {
                    result = parsePjlReply(reply, variable);
                }
            }
            if (result.isEmpty()) result = parsePjlReply(replies.takeRest(), variable);
            // No answer: the request may still be on its way, and the channel may close next.
            if (result.isEmpty()) drainUntil(*channel.channel(), deadline);
        }
    }
    if (log == AnswerLog::Shown) {
        qCDebug(lcPjl).noquote() << "pjlInquire" << variable << ":" << result;
    } else {
        qCDebug(lcPjl).noquote() << "pjlInquire" << variable
                                 << (result.isEmpty() ? ": no answer" : ": answered (not shown)");
    }
    return result;
}

PjlAnswers UsbPrinterQuery::pjlInquireList(ChannelHandle channel,
                                           const QStringList& variables) const {
    PjlAnswers answers(variables.size());
    if (!channel || variables.isEmpty()) return answers;

    for (const QString& variable : variables) {
        const QByteArray request = pjlRequest(variable);
        int refused = 0;
        for (;;) {
            const bool accepted = channel->writeOverlapped(request.constData(), request.size());
            std::this_thread::sleep_for(kWritePause);
            if (accepted) break;
            if (++refused >= kListWriteAttempts) {
                drainUntil(*channel.channel(), Clock::now() + kInquireDeadline);
                return answers;
            }
        }
    }

    // Each reply goes to the first unanswered slot of the variable its echo names; a reply
    // naming no such variable (a stray or a repeated answer) is dropped.
    const auto take = [&](const QByteArray& reply) {
        const QString named = echoedVariable(reply);
        for (int i = 0; i < variables.size(); ++i) {
            if (!answers.isAnswered(i) && variables[i] == named) {
                answers.setAnswer(i, parsePjlReply(reply, variables[i]));
                return;
            }
        }
    };
    ReplyStream replies;
    QByteArray reply;
    int silentReads = 0;
    const Clock::time_point deadline = Clock::now() + kListDeadline;
    while (answers.answeredCount() < variables.size() && !exchangeOver(deadline)) {
        const QByteArray bytes = channel->readOverlapped(kReplyBytes);
        if (bytes.isEmpty()) {
            if (++silentReads >= kListSilentReads) break;
            std::this_thread::sleep_for(kReadPause);
            continue;
        }
        silentReads = 0;
        replies.add(bytes);
        while (replies.takeReply(reply)) take(reply);
    }
    const QByteArray rest = replies.takeRest();
    if (!rest.isEmpty()) take(rest);
    if (answers.answeredCount() < variables.size()) drainUntil(*channel.channel(), deadline);
    return answers;
}

QString UsbPrinterQuery::getSerial(ChannelHandle channel) const {
    return pjlInquire(std::move(channel), QStringLiteral("SERIAL"));
}

PrinterInfo UsbPrinterQuery::getPrinterInfo(ChannelHandle channel,
                                            const PrinterModelMap& models) const {
    const PjlAnswers answers = pjlInquireList(
        std::move(channel),
        {QStringLiteral("SERIAL"), QStringLiteral("MECHNAME"), QStringLiteral("TLI")});
    PrinterInfo printer;
    printer.connectionType = QStringLiteral("USB");
    if (answers.answeredCount() >= 1) printer.ip = answers.value(0);
    if (answers.answeredCount() >= 3) {
        const QString mechanism = answers.value(1);
        const QString product = answers.value(2);
        printer.model = findModelFolder(product, models);
        printer.printerName = mechanism.isEmpty() ? product : mechanism;
    }
    return printer;
}

int UsbPrinterQuery::getFreeMemory(ChannelHandle channel, bool* readable) const {
    const QString answer = pjlInquire(std::move(channel), QStringLiteral("MEMSTATUS"));
    if (answer.isEmpty() || answer == QLatin1String("NA")) return 99999999;
    int megabytes = 0;
    const bool read = readPrinterCount(answer, megabytes);
    if (readable) *readable = read;
    return read ? megabytes : 0;
}

QString UsbPrinterQuery::getSecurityPrint(ChannelHandle channel) const {
    // The answer carries the printer's password digest: it never reaches a log.
    const QString answer =
        inquire(std::move(channel), QStringLiteral("SECURITYPRINT"), AnswerLog::Hidden);
    if (answer.isEmpty() || answer == QLatin1String("NA")) return QStringLiteral("0,0000");
    return answer;
}

QString UsbPrinterQuery::getPrinterStatus(ChannelHandle channel) const {
    const QString answer = pjlInquire(std::move(channel), QStringLiteral("PRINTONLINE"));
    if (answer == QLatin1String("Y")) return QStringLiteral("3");
    if (answer.isEmpty() || answer == QLatin1String("N")) return QStringLiteral("2");
    return answer;
}

QList<int> UsbPrinterQuery::getRemainingFilament(ChannelHandle channel, bool* readable) const {
    const PjlAnswers answers = pjlInquireList(
        std::move(channel), {QStringLiteral("FILALENGTH"), QStringLiteral("FILAUSED")});
    QList<int> remaining;
    if (answers.answeredCount() < 2) return remaining;
    const QStringList lengths = splitValues(answers.value(0));
    const QStringList used = splitValues(answers.value(1));
    bool read = true;
    for (const QString& piece : lengths + used) {
        int ignored = 0;
        if (!readCartridgeCount(piece, ignored)) read = false;
    }
    if (readable) *readable = read;
    for (int i = 0; i < used.size(); ++i) {
        // The printer's numbers may be anything: keep the difference inside the int range.
        const qint64 left = qint64(toNumber(pieceAt(lengths, i))) - toNumber(used[i]);
        remaining.append(int(qBound<qint64>(std::numeric_limits<int>::min(), left,
                                            std::numeric_limits<int>::max())));
    }
    return remaining;
}

bool UsbPrinterQuery::readCartridges(ChannelHandle channel, const KeepReading& keepReading) const {
    const PjlAnswers answers = pjlInquireList(
        std::move(channel), {QStringLiteral("FILAMATERIAL"), QStringLiteral("FILACOLOR"),
                             QStringLiteral("FILAUSED"), QStringLiteral("FILALENGTH")});
    if (answers.answeredCount() != 4) return false;

    QStringList materials = splitValues(answers.value(0));
    for (QString& material : materials) {
        if (material.isEmpty() || material == QLatin1String("NA")) {
            material = QStringLiteral("No Info.");
        }
    }
    const QStringList colorPieces = splitValues(answers.value(1));
    const QStringList used = splitValues(answers.value(2));
    const QStringList lengths = splitValues(answers.value(3));
    const int n = materials.size();
    bool openMaterial = false;
    QStringList colors;
    for (int i = 0; i < std::max(n, colorPieces.size()); ++i) {
        colors.append(mapCartridgeColor(pieceAt(colorPieces, i), i, openMaterial));
    }

    CartridgeStatusLocker lock;
    if (keepReading && !keepReading()) return false;
    CartridgeStatus::setOpenMaterialDetected(openMaterial);
    if (CartridgeStatus::getCartridgeCount() < n) return false;
    for (int i = 0; i < n; ++i) {
        CartridgeInfo info;
        info.material = materials[i];
        info.color = colors[i];
        info.filaLength = toNumber(pieceAt(lengths, i));
        info.filaUsed = toNumber(pieceAt(used, i));
        CartridgeStatus::setCartridgeInfo(i, info);
    }
    return true;
}
