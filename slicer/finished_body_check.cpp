// The check of a finished file's body against the printer's bed and height
// (firstLineOutsideThePrinter, declared in final_file.h).
//
// It reads back every file a slicing run writes, right after the run: tens of megabytes for a
// large model. So it reads the file in large blocks, splits each block at line ends among the
// parallel threads and reads the numbers of the move words itself. A number that reader cannot
// decide exactly goes to the C library's parse, which is the rule for every number.

#include <omp.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/parallel_guard.h"
#include "platform/file_io.h"
#include "platform/numeric_locale.h"
#include "profiles/machine_profile.h"
#include "slicer/final_file.h"

namespace {

// Bytes read at a time. A line longer than this grows the buffer to hold it whole.
constexpr std::size_t kBlockBytes = std::size_t{4} << 20;
// A block is scanned in parts of at least this size, a few for each thread.
constexpr std::size_t kPartBytes = std::size_t{128} << 10;
constexpr std::size_t kPartsPerThread = 4;

// Where the head may go, in millimetres, bounds included.
struct Room {
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0, height = 0.0;
};

// The bed as the engine places the prints on it (bedRectangle) and the machine's height.
Room roomOf(const MachineProfile& machine) {
    const double width = machine.machine_width.value;
    const double depth = machine.machine_depth.value;
    Room room;
    room.maxX = width;
    room.maxY = depth;
    if (machine.machine_center_is_zero) {
        room.minX = -width / 2.0;
        room.maxX = width / 2.0;
        room.minY = -depth / 2.0;
        room.maxY = depth / 2.0;
    }
    room.minX += machine.machine_width_offset.value;
    room.maxX += machine.machine_width_offset.value;
    room.minY += machine.machine_depth_offset.value;
    room.maxY += machine.machine_depth_offset.value;
    room.height = machine.machine_height.value;
    return room;
}

// A number that is no number (NaN) never lies inside.
bool within(double value, double low, double high) { return value >= low && value <= high; }

bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Every power of ten up to 10^22 is a double exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxDecimals = 22;
constexpr int kMaxDigits = 19;  // below 10^19 the digits fit 64 bits
constexpr std::uint64_t kExactDigits = std::uint64_t{1} << 53;

// The value of the number at the start of [text, end) as platform::parseDoubleC reads it
// (0 when none is there, infinity beyond the range, NaN for "nan"), and where a plain decimal
// ends. A plain decimal, an optional sign and digits with an optional point, whose digits
// without the point stay within 2^53 and that has at most 22 decimals, is one division of two
// exact doubles, which rounds correctly as the library does: these are read here. Everything
// else (an exponent, a hexadecimal number, blanks before it, "inf", no digit at all, too many
// digits) goes to the library, on the text up to the next ";" as the move holds it; read is then
// left at text.
double numberAt(const char* text, const char* end, const char*& read, std::string& scratch) {
    const char* at = text;
    const bool negative = at < end && *at == '-';
    if (at < end && (*at == '-' || *at == '+')) ++at;
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    for (; at < end && isDigit(*at) && count < kMaxDigits; ++at, ++count)
        digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
    if (at < end && *at == '.') {
        for (++at; at < end && isDigit(*at) && count < kMaxDigits; ++at, ++count, ++decimals)
            digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
    }
    // What the library would read on: more digits, an exponent or a hexadecimal prefix.
    const bool goesOn =
        at < end && (isDigit(*at) || *at == 'e' || *at == 'E' || *at == 'x' || *at == 'X');
    if (count > 0 && !goesOn && digits <= kExactDigits && decimals <= kMaxDecimals) {
        read = at;
        const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
        return negative ? -value : value;
    }
    read = text;
    const void* comment = std::memchr(text, ';', static_cast<std::size_t>(end - text));
    scratch.assign(text, comment ? static_cast<const char*>(comment) : end);
    return platform::parseDoubleC(scratch.c_str());
}

// Whether a line (without its line end) is a G0 or G1 move to an X, Y or Z outside the room. A
// word is a blank followed by its letter, the first word of a letter counts, and a comment
// (";" onwards) is no part of the move.
bool leaves(const char* line, std::size_t size, const Room& room, std::string& scratch) {
    if (size < 3 || line[0] != 'G' || (line[1] != '0' && line[1] != '1') || line[2] != ' ')
        return false;
    const char* const end = line + size;
    bool x = false, y = false, z = false;
    for (const char* at = line + 2; at + 1 < end;) {
        if (*at == ';') break;
        if (*at != ' ') {
            ++at;
            continue;
        }
        double low = 0.0, high = 0.0;
        const char letter = at[1];
        if (letter == 'X' && !x) {
            x = true;
            low = room.minX;
            high = room.maxX;
        } else if (letter == 'Y' && !y) {
            y = true;
            low = room.minY;
            high = room.maxY;
        } else if (letter == 'Z' && !z) {
            z = true;
            high = room.height;
        } else {
            ++at;
            continue;
        }
        // A plain decimal holds no blank and no ";": the search goes on behind it.
        if (!within(numberAt(at + 2, end, at, scratch), low, high)) return true;
    }
    return false;
}

// The first line outside among whole lines, and how many lines come before it (all of them
// when none is outside).
struct Scan {
    std::int64_t lines = 0;
    const char* found = nullptr;  // the line, without its line end
    std::size_t size = 0;
};

// Scans the lines of [from, to), which ends with a line end. A CR before the LF is no part of
// the line.
Scan scanLines(const char* from, const char* to, const Room& room) {
    Scan scan;
    std::string scratch;
    while (from < to) {
        const char* lineEnd = static_cast<const char*>(std::memchr(from, '\n', to - from));
        std::size_t size = static_cast<std::size_t>(lineEnd - from);
        if (size > 0 && from[size - 1] == '\r') --size;
        if (leaves(from, size, room, scratch)) {
            scan.found = from;
            scan.size = size;
            return scan;
        }
        ++scan.lines;
        from = lineEnd + 1;
    }
    return scan;
}

// scanLines over [data, data + size), split at line ends into parts that the threads take one
// after the other, so that a thread the machine holds back slows the block by one part only.
// Each part stops at its own first line outside; the first part that has one names the line,
// after the lines of every part before it.
Scan scanBlock(const char* data, std::size_t size, const Room& room) {
    const std::size_t threads = static_cast<std::size_t>(std::max(1, omp_get_max_threads()));
    const std::size_t parts =
        threads == 1 ? 1 : std::min(threads * kPartsPerThread, size / kPartBytes);
    if (parts <= 1) return scanLines(data, data + size, room);
    const char* const end = data + size;
    std::vector<const char*> starts(parts + 1, end);
    starts[0] = data;
    for (std::size_t k = 1; k < parts; ++k) {
        const char* from = std::max(starts[k - 1], data + size / parts * k);
        const void* lineEnd = from < end ? std::memchr(from, '\n', end - from) : nullptr;
        starts[k] = lineEnd ? static_cast<const char*>(lineEnd) + 1 : end;
    }
    std::vector<Scan> scans(parts);
    const int count = static_cast<int>(parts);
    // The default team, even for fewer parts than threads: a smaller team would let the runtime
    // end workers that a later region of the run then has to start again, which it cannot
    // refuse without ending the program. A number the library reads takes memory: running short
    // of it stops the parts and leaves the check with std::bad_alloc after the region.
    ParallelMemoryGuard memory;
#pragma omp parallel for schedule(dynamic, 1)
    for (int k = 0; k < count; ++k)
        memory.run([&] { scans[k] = scanLines(starts[k], starts[k + 1], room); });
    memory.rethrowIfFailed();
    Scan block;
    for (const Scan& scan : scans) {
        block.lines += scan.lines;
        if (scan.found) {
            block.found = scan.found;
            block.size = scan.size;
            break;
        }
    }
    return block;
}

struct CloseFile {
    void operator()(FILE* file) const { std::fclose(file); }
};

}  // namespace

LineOutsideThePrinter firstLineOutsideThePrinter(const QString& path, std::int64_t bodyOffset,
                                                 std::int64_t bodySize,
                                                 const MachineProfile& machine) {
    LineOutsideThePrinter outside;
    // Closed on every way out, std::bad_alloc included.
    const std::unique_ptr<FILE, CloseFile> opened(platform::openFile(path, "rb"));
    FILE* const file = opened.get();
    if (!file) {
        outside.readFailed = true;
        return outside;
    }
    const Room room = roomOf(machine);
    const std::int64_t end = bodyOffset + bodySize;
    std::vector<char> buffer(kBlockBytes);
    std::size_t kept = 0;     // bytes of an unfinished body line at the buffer's start
    std::int64_t at = 0;      // file offset of the next byte read
    std::int64_t number = 1;  // of the line that the next byte belongs to
    bool reachedEnd = false;  // every byte before the end of the body was read
    while (!reachedEnd) {
        if (kept == buffer.size()) buffer.resize(buffer.size() * 2);
        char* const data = buffer.data() + kept;
        const std::size_t count = std::fread(data, 1, buffer.size() - kept, file);
        if (count == 0) break;
        // What lies past the body (the end block) is not checked.
        std::size_t usable = count;
        if (at + static_cast<std::int64_t>(count) >= end) {
            usable = static_cast<std::size_t>(std::max<std::int64_t>(0, end - at));
            reachedEnd = true;
        }
        // Lines of the header before the body are counted, not checked. A body line is never
        // kept while header bytes still come in, so the body's bytes start right after them.
        const std::size_t header = at < bodyOffset
                                       ? static_cast<std::size_t>(std::min<std::int64_t>(
                                             static_cast<std::int64_t>(usable), bodyOffset - at))
                                       : 0;
        number += std::count(data, data + header, '\n');
        at += static_cast<std::int64_t>(count);
        const char* const from = buffer.data() + header;
        const char* const to = data + usable;
        const void* lastEnd = from < to ? memrchr(from, '\n', to - from) : nullptr;
        const char* rest = from;
        if (lastEnd) {
            rest = static_cast<const char*>(lastEnd) + 1;
            const Scan scan = scanBlock(from, static_cast<std::size_t>(rest - from), room);
            if (scan.found) {
                outside.number = number + scan.lines;
                outside.text.assign(scan.found, scan.size);
                return outside;
            }
            number += scan.lines;
        }
        kept = static_cast<std::size_t>(to - rest);
        std::memmove(buffer.data(), rest, kept);
    }
    if (!reachedEnd && std::ferror(file) != 0) {
        outside.readFailed = true;
    } else if (kept > 0) {
        // The body's last line, when the end block does not start on a line of its own: taken
        // as it stands, a CR at its end included.
        std::string scratch;
        if (leaves(buffer.data(), kept, room, scratch)) {
            outside.number = number;
            outside.text.assign(buffer.data(), kept);
        }
    }
    return outside;
}
