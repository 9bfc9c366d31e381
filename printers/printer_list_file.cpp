#include "printers/printer_list_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "profiles/app_globals.h"

namespace {

constexpr int kLinesPerPrinter = 5;

}  // namespace

QString printerListPath() {
    return QDir(appGlobals.dataFolder).filePath(QStringLiteral("myPrinters.ini"));
}

QStringList readPrinterListLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(file.readAll());
    if (text.isEmpty()) return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    // A line end after the last line starts no line of its own.
    if (lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    }
    return lines;
}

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += withoutLineControls(line).toUtf8();
        bytes += '\n';
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString withoutLineControls(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            continue;
        }
        clean += c;
    }
    return clean;
}
