#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace platform {

FILE* openFile(const QString& path, const char* mode) {
    if (path.isEmpty()) {
        errno = ENOENT;
        return nullptr;
    }
    const QByteArray encoded = QFile::encodeName(path);
    return std::fopen(encoded.constData(), mode);
}

FILE* openRegularFile(const QString& path) {
    if (path.isEmpty()) {
        errno = ENOENT;
        return nullptr;
    }
    const QByteArray encoded = QFile::encodeName(path);
    // Without O_NONBLOCK, opening a FIFO waits until something opens its other end.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return nullptr;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    FILE* file = ::fdopen(fd, "rb");
    if (!file) ::close(fd);
    return file;
}

namespace {

// A text-mode stream on top of a binary one, built with glibc's fopencookie: the cookie owns
// the binary FILE* and translates line ends in both directions.
struct TextCookie {
    FILE* file = nullptr;
    bool pendingCr = false;  // reading: a CR ended the last buffer, its meaning is not known yet
    std::string translated;  // writing: one piece in CR LF form; its capacity is kept
};

ssize_t cookieWrite(void* c, const char* buf, size_t size) {
    auto* cookie = static_cast<TextCookie*>(c);
    // Translate in pieces so one large write does not need a second large buffer. The
    // translation keeps no state, so where a piece or a write ends does not change the bytes.
    constexpr size_t kPiece = 8192;
    for (size_t done = 0; done < size; done += kPiece) {
        cookie->translated.clear();
        appendCrlf(cookie->translated, buf + done, std::min(kPiece, size - done));
        const size_t length = cookie->translated.size();
        if (std::fwrite(cookie->translated.data(), 1, length, cookie->file) != length) return -1;
    }
    return static_cast<ssize_t>(size);
}

ssize_t cookieRead(void* c, char* buf, size_t size) {
    auto* cookie = static_cast<TextCookie*>(c);
    size_t produced = 0;
    while (produced < size) {
        int ch = std::fgetc(cookie->file);
        if (cookie->pendingCr) {
            cookie->pendingCr = false;
            if (ch == '\n') {
                buf[produced++] = '\n';
                continue;
            }
            buf[produced++] = '\r';
            if (produced == size) {
                if (ch != EOF) std::ungetc(ch, cookie->file);
                break;
            }
        }
        if (ch == EOF) break;
        if (ch == '\r') {
            cookie->pendingCr = true;
            continue;
        }
        buf[produced++] = static_cast<char>(ch);
        // Hand back what is there once a line is complete, as a terminal-style reader would.
        if (ch == '\n') break;
    }
    if (produced == 0 && std::ferror(cookie->file)) return -1;
    return static_cast<ssize_t>(produced);
}

int cookieClose(void* c) {
    std::unique_ptr<TextCookie> cookie(static_cast<TextCookie*>(c));
    const bool hadError = std::ferror(cookie->file) != 0;
    const int closed = std::fclose(cookie->file);
    return (hadError || closed != 0) ? -1 : 0;
}

}  // namespace

FILE* openTextFile(const QString& path, const char* mode) {
    char base = mode[0];
    if (base != 'r' && base != 'w' && base != 'a') {
        errno = EINVAL;
        return nullptr;
    }
    const bool plus = std::strchr(mode, '+') != nullptr;
    std::string binaryMode(1, base);
    binaryMode += 'b';
    if (plus) binaryMode += '+';
    FILE* file = base == 'r' && !plus ? openRegularFile(path) : openFile(path, binaryMode.c_str());
    if (!file) return nullptr;

    auto* cookie = new TextCookie;
    cookie->file = file;
    cookie_io_functions_t functions{};
    functions.read = cookieRead;
    functions.write = cookieWrite;
    functions.seek = nullptr;
    functions.close = cookieClose;
    std::string cookieMode(1, base);
    if (plus) cookieMode += '+';
    FILE* text = fopencookie(cookie, cookieMode.c_str(), functions);
    if (!text) {
        std::fclose(file);
        delete cookie;
        return nullptr;
    }
    return text;
}

void appendCrlf(std::string& out, const char* text, std::size_t size) {
    const char* const end = text + size;
    while (text != end) {
        const auto* lf =
            static_cast<const char*>(std::memchr(text, '\n', static_cast<std::size_t>(end - text)));
        if (!lf) {
            out.append(text, end);
            return;
        }
        out.append(text, lf);
        out.append("\r\n", 2);
        text = lf + 1;
    }
}

void stripLineEnd(std::string& line) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

void stripLineEnd(QByteArray& line) {
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
}

QString withoutLineEnd(const QString& line) {
    QString out = line;
    if (out.endsWith(QLatin1Char('\n'))) out.chop(1);
    if (out.endsWith(QLatin1Char('\r'))) out.chop(1);
    return out;
}

}  // namespace platform
