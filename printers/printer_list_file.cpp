#include "printers/printer_list_file.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "base/committed_file.h"
#include "base/utilities.h"
#include "platform/file_io.h"
#include "profiles/app_globals.h"

namespace {

constexpr int kLinesPerPrinter = 5;

// Far above any list a user keeps (100,000 printers take about 5 MB); a larger file is not a
// printer list and is not read.
constexpr qint64 kMaxListBytes = qint64(64) << 20;

}  // namespace

QString printerListPath() {
    return QDir(appGlobals.dataFolder).filePath(QStringLiteral("myPrinters.ini"));
}

PrinterListRead readPrinterList(const QString& path) {
    PrinterListRead read;
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return read;
    read.whole = false;
    FILE* file = platform::openRegularFile(path);
    if (!file) return read;
    QByteArray bytes;
    char chunk[65536];
    std::size_t count = 0;
    bool tooLarge = false;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        if (bytes.size() + static_cast<qint64>(count) > kMaxListBytes) {
            tooLarge = true;
            break;
        }
        bytes.append(chunk, static_cast<int>(count));
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || tooLarge) return read;

    // CR LF, LF and a lone CR each end a line; a line end after the last line starts no line
    // of its own. The length is passed on, so a NUL byte is an ordinary character here (and
    // dropped below), never the end of the text.
    const char* const data = bytes.constData();
    const int size = bytes.size();
    int start = 0;
    for (int i = 0; i < size; ++i) {
        if (data[i] != '\r' && data[i] != '\n') continue;
        read.lines << withoutLineControls(QString::fromUtf8(data + start, i - start));
        if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < size)
        read.lines << withoutLineControls(QString::fromUtf8(data + start, size - start));
    // A rest that makes no printer would be lost by the next write.
    read.whole = read.lines.size() % kLinesPerPrinter == 0;
    return read;
}

QStringList readPrinterListLines(const QString& path) { return readPrinterList(path).lines; }

QList<PrinterListEntry> printerListEntries(const QStringList& lines) {
    QList<PrinterListEntry> entries;
    for (int i = 0; i + kLinesPerPrinter <= lines.size(); i += kLinesPerPrinter) {
        PrinterListEntry entry;
        entry.printer.connectionType = lines[i];
        entry.printer.printerName = lines[i + 1];
        entry.printer.model = lines[i + 2];
        entry.printer.ip = lines[i + 3];
        entry.isDefault = lines[i + 4] == QLatin1String("Y");
        entries.append(entry);
    }
    return entries;
}

bool readDefaultPrinter(const QString& path, PrinterInfo* printer) {
    for (const PrinterListEntry& entry : printerListEntries(readPrinterListLines(path))) {
        if (entry.isDefault) {
            *printer = entry.printer;
            return true;
        }
    }
    return false;
}

bool writePrinterListLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += withoutLineControls(line).toUtf8();
        bytes += '\n';
    }
    return writeFileCommitted(path, bytes);
}

QString withoutLineControls(const QString& text) { return withoutControlCharacters(text); }
