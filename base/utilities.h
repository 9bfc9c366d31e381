#pragma once

// Small shared helpers: material rules, temperature units, folders and file copy.

#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <memory>

// 9 when the two materials may not be printed together, 1 for a difficult pair, else 0.
// Materials are compared case-sensitively.
int checkMaterialCombination(const QString& materialA, const QString& materialB);
// The name shown and used in file names: "FLEXIBLE" becomes "FLEX".
QString materialDisplayName(const QString& material);
// Rank used to pick the cartridge whose values all cartridges share; highest wins.
int materialPriority(const QString& material);

double celsiusToFahrenheit(double celsius);
double fahrenheitToCelsius(double fahrenheit);

// Creates the folder with its missing parents; an existing folder is left alone.
void makeFolderIfMissing(const QString& path);
// The folder that holds the executable.
QString applicationFolderPath();
// The writable standard location of that kind, made absolute and created when missing.
QString standardFolderPath(QStandardPaths::StandardLocation kind);
// The per-user application data folder.
QString dataFolderPath();
// The program's temporary folder (temporary G-code, thumbnail, log, work files). It is a
// per-user folder only its owner can enter; an empty text when it cannot be made safe.
QString tempFolderPath();

// Copies the source's bytes exactly to the target. The target is replaced only when the whole
// copy succeeded; a source that cannot be read leaves the target untouched. Prints
// "File copying error!!" when writing fails. Returns whether the copy succeeded.
bool copyFileBytes(const QString& sourcePath, const QString& targetPath);

// The text without control characters (C0 with TAB, CR and LF, DEL, C1) and without the
// Unicode line and paragraph separators. Text values read from profile, machine and list
// files pass through it, and so does every text written into a line of G-code or of a file,
// so that a value can never end its line early or start a line of its own.
QString withoutControlCharacters(const QString& text);
// The bytes of one line of G-code text without the control bytes that could end or garble it
// (every byte below 0x20 except TAB, and DEL).
QByteArray withoutControlBytes(const QByteArray& line);

// Prints the path, then tail, on standard output: the path as its local 8-bit text, or, when
// memory is too short for that text, as UTF-8 written a character at a time, which needs none.
// A message about memory running out can thus always be printed.
void printPathLine(const QString& path, const char* tail);

// The text as a NUL-terminated wide-character array, for the wide-character file calls.
std::unique_ptr<wchar_t[]> toWideCharArray(const QString& text);
