#pragma once

// The daily log: one UTF-8 text file per local calendar day, "<yyyyMMdd>.log", in the folder
// "log" of the program's temporary folder. Each line is "yyyy.MM.dd hh:mm:ss " and the
// message. Every call opens, appends one whole line and closes under a lock of its own, so the
// GUI thread and the print-job thread may both write and their lines never interleave.

#include <QString>
#include <string>

// Path of today's log file; creates the log folder when missing. With removeOtherLogs set
// (once at start-up) every other daily log file of the folder is deleted.
QString logFilePath(bool removeOtherLogs);

// The text as it is logged: line breaks, tabs and other control characters (and the Unicode
// line and paragraph separators) become a backslash followed by n, r, t or uXXXX, so a
// logged text (a file name, a printer's answer) can neither split its line nor forge one.
QString escapedForLog(const QString& text);

// Appends one line to the file, or to today's log file when file is empty; the message is
// escaped as escapedForLog does. A file that cannot be opened loses the line silently.
void writeLog(const QString& message, const QString& file = QString());
void writeLog(const std::wstring& message);
