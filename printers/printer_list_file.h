#pragma once

// The user's printer list file, myPrinters.ini in the user data folder: five lines per printer
// (connection type, printer name, model folder, address, default mark "Y" or "N"), printers in
// the order of the list. Readers take LF, CR LF and a lone CR alike as a line end, with or
// without one after the last line; a rest of fewer than five lines after the last complete
// printer is ignored. Control characters (a NUL byte among them) are dropped from every line.

#include <QList>
#include <QString>
#include <QStringList>

#include "printers/printer_info.h"

struct PrinterListEntry {
    PrinterInfo printer;
    bool isDefault = false;  // the fifth line reads "Y"
};

// The data folder of AppGlobals followed by "/myPrinters.ini".
QString printerListPath();

struct PrinterListRead {
    QStringList lines;  // without line ends and control characters
    // False when the file exists but was not read whole: it could not be opened or read, is
    // no regular file or is far too large, or its lines make no whole number of printers.
    // Writing the list over such a file would lose what was not read.
    bool whole = true;
};

// The file's lines; a missing file gives none and counts as read whole.
PrinterListRead readPrinterList(const QString& path);
// The lines of readPrinterList.
QStringList readPrinterListLines(const QString& path);
// The complete five-line groups of those lines, in order.
QList<PrinterListEntry> printerListEntries(const QStringList& lines);

// The first printer marked "Y" among the complete groups of the file; false when there is none.
bool readDefaultPrinter(const QString& path, PrinterInfo* printer);

// Replaces the file with these lines, each followed by a line end, in one step: the old file
// stays whole unless the new one was written completely. False when it could not be written.
bool writePrinterListLines(const QString& path, const QStringList& lines);

// The text without control characters and line or paragraph separators, so that a name,
// model or address can never split its line and shift the records after it.
QString withoutLineControls(const QString& text);
