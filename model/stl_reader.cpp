// The two STL readers of ModelIO and the binary/ASCII decision.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/buffered_file.h"
#include "model/huge_pages.h"
#include "model/model_io.h"
#include "platform/numeric_locale.h"

namespace {

constexpr std::size_t kHeaderSize = 80;
constexpr std::size_t kRecordSize = 50;
constexpr std::uint32_t kBlockRecords = 64;
// Longest ASCII line read; a longer run without a line end ends the reading.
constexpr std::size_t kMaxAsciiLine = 1023;

std::uint32_t littleEndian32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

double littleEndianFloat(const unsigned char* p) {
    const std::uint32_t bits = littleEndian32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

MeshPosition cornerAt(const unsigned char* p) {
    return {littleEndianFloat(p), littleEndianFloat(p + 4), littleEndianFloat(p + 8)};
}

enum class VertexLine {
    None,        // not a vertex line
    Position,    // a vertex line with its position
    Unreadable,  // a vertex line without three whole, finite numbers
};

// A vertex line is white space, the exact word "vertex" and three numbers in the C format;
// text after the third number plays no part. A line that begins with the word but whose
// numbers are missing, cut short ("1.0e"), run into other text, or not finite (nan, inf, a
// value out of the double range) is unreadable: it still takes its place among the corners,
// so that the triangles after it keep their own corners.
VertexLine parseVertexLine(const std::string& line, MeshPosition& position) {
    const char* p = line.c_str();
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    // "vertexes" or "vertex_normal" is another word.
    if (std::strncmp(p, "vertex", 6) != 0 || std::isalpha(static_cast<unsigned char>(p[6])) ||
        p[6] == '_')
        return VertexLine::None;
    p += 6;
    double values[3];
    for (double& value : values) {
        char* end = nullptr;
        value = platform::parseDoubleC(p, &end);
        if (end == p || !std::isfinite(value) ||
            (*end != '\0' && !std::isspace(static_cast<unsigned char>(*end))))
            return VertexLine::Unreadable;
        p = end;
    }
    position = {values[0], values[1], values[2]};
    return VertexLine::Position;
}

}  // namespace

bool isBinaryStl(const QString& path) {
    BufferedFile file;
    if (!file.open(path)) return false;
    unsigned char head[kHeaderSize + 4];
    if (!file.read(head, sizeof head)) return false;
    const std::uint64_t count = littleEndian32(head + kHeaderSize);
    return static_cast<std::uint64_t>(file.size()) == kHeaderSize + 4 + kRecordSize * count;
}

bool ModelIO::readBinaryStl(const QString& path) {
    if (cancel_) return false;
    BufferedFile file;
    if (!file.open(path)) return false;
    unsigned char head[kHeaderSize + 4];
    if (!file.read(head, sizeof head)) return false;
    const std::uint32_t count = littleEndian32(head + kHeaderSize);

    // The count comes from the file: never reserve more than the file can actually hold.
    const auto fits = static_cast<std::uint64_t>(file.remaining()) / kRecordSize;
    const auto expected = static_cast<std::size_t>(std::min<std::uint64_t>(count, fits));
    zelkVolume& model = *currentModel_;
    model.faces.reserve(model.faces.size() + expected);
    model.vertices.reserve(model.vertices.size() + expected);
    mergeTable_.reserve(expected / 2);
    adviseHugePages(model.faces);
    adviseHugePages(model.vertices);

    // Records are taken a block at a time so that the table slots and vertices of a whole
    // block are requested from memory before the first corner is merged; the faces are still
    // added one by one in file order.
    MergeCorner corners[kBlockRecords * 3];
    for (std::uint32_t first = 0; first < count; first += kBlockRecords) {
        const std::uint32_t records = std::min(kBlockRecords, count - first);
        const unsigned char* block = file.take(std::size_t(records) * kRecordSize);
        if (!block) return false;
        const std::uint32_t cornerCount = records * 3;
        for (std::uint32_t c = 0; c < cornerCount; ++c) {
            // Bytes 0..11 of a record hold the normal and 48..49 the attribute; neither is
            // used. The corners follow the normal.
            corners[c] =
                MergeCorner::of(cornerAt(block + (c / 3) * kRecordSize + 12 + (c % 3) * 12));
            mergeTable_.prefetch(corners[c].key);
        }
        for (std::uint32_t c = 0; c < cornerCount; ++c) {
            const std::int32_t head = mergeTable_.first(corners[c].key);
            if (head >= 0) __builtin_prefetch(&model.vertices[static_cast<std::size_t>(head)]);
        }
        for (std::uint32_t r = 0; r < records; ++r) {
            addFace(corners[3 * r], corners[3 * r + 1], corners[3 * r + 2], model, mergeTable_);
            updateReadProgress(std::int64_t(kHeaderSize + 4) +
                               std::int64_t(first + r + 1) * std::int64_t(kRecordSize));
            if (cancel_) return false;
        }
    }
    file.close();
    return postProcess();
}

bool ModelIO::readAsciiStl(const QString& path) {
    if (cancel_) return false;
    BufferedFile file;
    if (!file.open(path)) return false;

    // Only the vertex lines count: every third one completes a face, whatever the facet
    // structure around them says. A face with an unreadable corner is dropped.
    MeshPosition corners[3];
    int kept = 0;
    bool unreadable = false;
    int dropped = 0;
    std::string line;
    while (file.readLine(line, kMaxAsciiLine) == BufferedFile::LineEnd::Ended) {
        const VertexLine vertex = parseVertexLine(line, corners[kept]);
        if (vertex == VertexLine::None) continue;
        unreadable = unreadable || vertex == VertexLine::Unreadable;
        if (++kept == 3) {
            if (unreadable)
                ++dropped;
            else
                addFace(corners[0], corners[1], corners[2], *currentModel_, mergeTable_);
            kept = 0;
            unreadable = false;
        }
        updateReadProgress(file.position());
        if (cancel_) return false;
    }
    if (dropped > 0)
        std::printf("%s : triangles dropped for unreadable vertex lines: %d\n",
                    path.toLocal8Bit().constData(), dropped);
    file.close();
    return postProcess();
}
