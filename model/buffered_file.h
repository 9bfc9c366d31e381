#pragma once

// Sequential reading of a model file through a large buffer, with the byte position the
// loading progress is computed from.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class BufferedFile {
public:
    BufferedFile() = default;
    BufferedFile(const BufferedFile&) = delete;
    BufferedFile& operator=(const BufferedFile&) = delete;
    ~BufferedFile();

    // Opens the file for binary reading; false when it cannot be opened or is no regular file
    // (a folder, FIFO, device or socket).
    bool open(const QString& path);
    void close();

    // Size of the file in bytes, measured when it was opened.
    std::int64_t size() const { return size_; }
    // Bytes consumed so far.
    std::int64_t position() const { return consumed_ + static_cast<std::int64_t>(cursor_); }
    // Bytes not yet consumed (never negative).
    std::int64_t remaining() const { return size_ > position() ? size_ - position() : 0; }

    // Copies the next count bytes; false when the file ends (or fails) first.
    bool read(void* target, std::size_t count);
    // Points at the next count bytes inside the buffer and consumes them, or returns null when
    // the file ends first. count must not exceed kBufferSize. The bytes stay valid until the
    // next call.
    const unsigned char* take(std::size_t count);
    // Copies count bytes from the byte offset of the file, leaving the reading position alone;
    // false when the file ends (or fails) first. Safe to call from several threads at once.
    bool readAt(void* target, std::size_t count, std::int64_t offset) const;
    // Consumes count bytes; false when the file ends first.
    bool skip(std::uint64_t count);
    // The next byte without consuming it, or -1 at the end.
    int peek();

    enum class LineEnd {
        Ended,    // the line was followed by LF, CR LF or a lone CR
        FileEnd,  // the file ended after the text (possibly empty) in line
        TooLong,  // more than maxLength characters came without a line end
    };
    // Reads up to the next line end (which is consumed, not stored).
    LineEnd readLine(std::string& line, std::size_t maxLength);

    static constexpr std::size_t kBufferSize = 1 << 20;

private:
    bool refill();

    std::FILE* file_ = nullptr;
    std::int64_t size_ = 0;
    std::int64_t consumed_ = 0;  // bytes before buffer_[0]
    std::vector<unsigned char> buffer_;
    std::size_t cursor_ = 0;
    std::size_t filled_ = 0;
};
