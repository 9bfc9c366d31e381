#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <string>

namespace platform {

// Opens a file named by a Qt path with a C stdio mode ("rb", "wb", "ab" ...). The path is
// encoded with the file-system encoding, so any name a user can pick opens. No line-end
// translation happens: this is the binary stream. Returns null on failure.
FILE* openFile(const QString& path, const char* mode);

// Opens a file in text mode as the program's files are written on every platform: each "\n"
// written becomes CR LF, and on reading every CR LF comes back as a single "\n" (a CR not
// followed by LF is passed through). Mode is "r", "w" or "a" (a "b" is ignored). The stream
// is an ordinary FILE*: fprintf, fputs, fgets, ferror and fclose work on it. fclose reports
// a failed flush of the underlying file. Returns null on failure.
FILE* openTextFile(const QString& path, const char* mode);

// Every "\n" not already preceded by "\r" becomes "\r\n".
QByteArray toCrlf(const QByteArray& text);

// Removes one trailing "\n" and then one trailing "\r", so readers accept both line ends.
void stripLineEnd(std::string& line);
void stripLineEnd(QByteArray& line);
QString withoutLineEnd(const QString& line);

}  // namespace platform
