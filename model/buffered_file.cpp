/*
 * Reads a file front to back through one buffer of kBufferSize bytes. refill slides the unread
 * tail to the front and tops it up, and take, read, skip, peek and readLine all consume from the
 * cursor, so position() stays consumed_ plus cursor_. readAt bypasses the buffer with pread on the
 * descriptor and never moves that position. open must succeed before reading, and close resets
 * every counter, so a closed object reads as empty.
 */
#include "model/buffered_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_io.h"

BufferedFile::~BufferedFile() { close(); }

bool BufferedFile::open(const QString& path) {
    // Reopening starts from a clean state: the previous file is closed and every counter is reset.
    close();
    // Only a regular file: a folder can never be read as one, a FIFO would block the load and a
    // device could feed it without end.
    file_ = platform::openRegularFile(path);
    if (!file_) return false;
    struct stat info;
    if (fstat(fileno(file_), &info) != 0) {
        close();
        return false;
    }
    size_ = info.st_size > 0 ? static_cast<std::int64_t>(info.st_size) : 0;
    buffer_.resize(kBufferSize);
    return true;
}

void BufferedFile::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    size_ = consumed_ = 0;
    cursor_ = filled_ = 0;
}

// Moves the unread tail to the front of the buffer and fills the rest; false when nothing new
// arrived.
bool BufferedFile::refill() {
    if (!file_) return false;
    const std::size_t tail = filled_ - cursor_;
    if (tail > 0 && cursor_ > 0) std::memmove(buffer_.data(), buffer_.data() + cursor_, tail);
    // Moving the cursor's count into consumed_ while the cursor returns to zero keeps position()
    // unchanged across the refill.
    consumed_ += static_cast<std::int64_t>(cursor_);
    cursor_ = 0;
    filled_ = tail;
    const std::size_t got =
        std::fread(buffer_.data() + filled_, 1, buffer_.size() - filled_, file_);
    filled_ += got;
    return got > 0;
}

const unsigned char* BufferedFile::take(std::size_t count) {
    // Refills until count bytes sit unread; a refill that adds nothing means the file ended, and
    // null is returned.
    while (filled_ - cursor_ < count)
        if (!refill()) return nullptr;
    const unsigned char* bytes = buffer_.data() + cursor_;
    cursor_ += count;
    return bytes;
}

bool BufferedFile::read(void* target, std::size_t count) {
    auto* out = static_cast<unsigned char*>(target);
    while (count > 0) {
        // A large read with nothing buffered goes straight into the target: one copy less.
        if (cursor_ == filled_ && count >= buffer_.size() && file_) {
            // The buffer holds nothing unread here, so its bytes count as consumed and it restarts
            // at zero; position() then advances by exactly what fread delivered.
            consumed_ += static_cast<std::int64_t>(cursor_);
            cursor_ = filled_ = 0;
            const std::size_t got = std::fread(out, 1, count, file_);
            consumed_ += static_cast<std::int64_t>(got);
            return got == count;
        }
        if (cursor_ == filled_ && !refill()) return false;
        const std::size_t n = std::min(count, filled_ - cursor_);
        std::memcpy(out, buffer_.data() + cursor_, n);
        cursor_ += n;
        out += n;
        count -= n;
    }
    return true;
}

bool BufferedFile::readAt(void* target, std::size_t count, std::int64_t offset) const {
    if (!file_) return false;
    auto* out = static_cast<char*>(target);
    while (count > 0) {
        const ssize_t got = pread(fileno(file_), out, count, static_cast<off_t>(offset));
        // A read interrupted by a signal is retried; zero bytes means the file ended before count
        // bytes arrived.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        out += got;
        offset += got;
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

bool BufferedFile::skip(std::uint64_t count) {
    while (count > 0) {
        if (cursor_ == filled_ && !refill()) return false;
        const std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, filled_ - cursor_));
        cursor_ += n;
        count -= n;
    }
    return true;
}

int BufferedFile::peek() {
    if (cursor_ == filled_ && !refill()) return -1;
    return buffer_[cursor_];
}

BufferedFile::LineEnd BufferedFile::readLine(std::string& line, std::size_t maxLength) {
    line.clear();
    for (;;) {
        if (cursor_ == filled_ && !refill()) return LineEnd::FileEnd;
        const unsigned char* begin = buffer_.data() + cursor_;
        const unsigned char* end = buffer_.data() + filled_;
        const unsigned char* p = begin;
        while (p != end && *p != '\n' && *p != '\r') ++p;
        const std::size_t n = static_cast<std::size_t>(p - begin);
        // With maxLength 4 and unread "abcdef\n", n is 6, so "abcd" is kept, the cursor stops
        // before "ef", and the rest stays unread for the next call.
        if (line.size() + n > maxLength) {
            const std::size_t keep = maxLength - line.size();
            line.append(reinterpret_cast<const char*>(begin), keep);
            cursor_ += keep;
            return LineEnd::TooLong;
        }
        line.append(reinterpret_cast<const char*>(begin), n);
        cursor_ += n;
        // No line end among the buffered bytes yet: refill and keep scanning.
        if (p == end) continue;
        ++cursor_;
        // *p is read before peek may refill, so a CR LF split across two refills still counts as
        // one line end.
        if (*p == '\r' && peek() == '\n') ++cursor_;
        return LineEnd::Ended;
    }
}
