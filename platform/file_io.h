#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdio>
#include <string>

namespace platform {

// Opens a file named by a Qt path with a C stdio mode ("rb", "wb", "ab" ...). The path is
// encoded with the file-system encoding, so any name a user can pick opens. No line-end
// translation happens: this is the binary stream. Returns null on failure.
FILE* openFile(const QString& path, const char* mode);

// Opens a file for binary reading only when the path names a regular file (symbolic links are
// followed). A FIFO, device, socket or folder is refused with errno EINVAL, and opening never
// waits for the other end of a FIFO. Readers of files that a user names use this, so that a
// misnamed device can neither block the program nor feed it without end. Returns null on
// failure.
FILE* openRegularFile(const QString& path);

// Opens a file in text mode as the program's files are written on every platform: each "\n"
// written becomes CR LF, and on reading every CR LF comes back as a single "\n" (a CR not
// followed by LF is passed through). Mode is "r", "w" or "a" (a "b" is ignored). The stream
// is an ordinary FILE*: fprintf, fputs, fgets, ferror and fclose work on it. fclose reports
// a failed flush of the underlying file. For reading, only a regular file is opened (as by
// openRegularFile). Returns null on failure.
FILE* openTextFile(const QString& path, const char* mode);

// Appends size bytes of text to out with every "\n" stored as CR LF: the one line-end rule of
// every file the program writes as text (G-code, profiles, model files). A CR already in the
// text is an ordinary byte, so "\r\n" is stored as "\r\r\n" as a C text stream stores it;
// the G-code comments of flavor 3, which end in their own "\r\n", rely on that. No state is
// kept between calls, so text cut anywhere (a CR at the end of one piece, its LF at the start
// of the next) gives the same bytes as the whole text at once.
void appendCrlf(std::string& out, const char* text, std::size_t size);

// Removes one trailing "\n" and then one trailing "\r", so readers accept both line ends.
void stripLineEnd(std::string& line);
void stripLineEnd(QByteArray& line);
QString withoutLineEnd(const QString& line);

}  // namespace platform
