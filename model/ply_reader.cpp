// The two PLY readers of ModelIO (ASCII and binary little-endian) and the format decision.
//
// A PLY file is untrusted input: every count and index in it is checked against the data
// actually present before anything is allocated or indexed, and a file that cannot be read
// as its header declares fails the load instead of being misread.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "model/buffered_file.h"
#include "model/model_io.h"
#include "model/parallel_mesh.h"
#include "platform/numeric_locale.h"

namespace {

// ASCII body lines; far longer than any real line, short enough that a binary blob without
// line ends cannot make one huge string.
constexpr std::size_t kMaxPlyLine = std::size_t(1) << 24;
// The whole header, "end_header" included. Real headers take a few hundred bytes; a file that
// goes on without one (a misnamed device, a blob) must not be read without end.
constexpr std::int64_t kMaxPlyHeaderBytes = std::int64_t(1) << 20;

enum class PlyType { Unknown, Int8, UInt8, Int16, UInt16, Int32, UInt32, Float32, Float64 };

PlyType plyTypeOf(const std::string& name) {
    if (name == "char" || name == "int8") return PlyType::Int8;
    if (name == "uchar" || name == "uint8") return PlyType::UInt8;
    if (name == "short" || name == "int16") return PlyType::Int16;
    if (name == "ushort" || name == "uint16") return PlyType::UInt16;
    if (name == "int" || name == "int32") return PlyType::Int32;
    if (name == "uint" || name == "uint32") return PlyType::UInt32;
    if (name == "float" || name == "float32") return PlyType::Float32;
    if (name == "double" || name == "float64") return PlyType::Float64;
    return PlyType::Unknown;
}

std::size_t sizeOf(PlyType type) {
    switch (type) {
        case PlyType::Int8:
        case PlyType::UInt8:
            return 1;
        case PlyType::Int16:
        case PlyType::UInt16:
            return 2;
        case PlyType::Int32:
        case PlyType::UInt32:
        case PlyType::Float32:
            return 4;
        case PlyType::Float64:
            return 8;
        case PlyType::Unknown:
            break;
    }
    return 0;
}

bool isIntegerType(PlyType type) {
    return type != PlyType::Unknown && type != PlyType::Float32 && type != PlyType::Float64;
}

struct PlyProperty {
    std::string name;  // the last token of the property line
    bool isList = false;
    PlyType type = PlyType::Unknown;       // scalar type, or the type of a list's items
    PlyType countType = PlyType::Unknown;  // type of a list's length
};

struct PlyElement {
    std::string name;
    std::int64_t count = 0;
    std::vector<PlyProperty> properties;
};

struct PlyHeader {
    std::string format;  // empty when the header has no format line
    std::vector<PlyElement> elements;
};

bool isSeparator(char c) { return c == ' ' || c == ':' || c == ',' || c == '\t'; }

void splitTokens(const std::string& line, std::vector<std::string>& tokens) {
    tokens.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSeparator(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isSeparator(line[i])) ++i;
        if (i > start) tokens.emplace_back(line, start, i - start);
    }
}

// A whole token as a decimal integer; false for anything else.
bool parseInteger(const std::string& token, std::int64_t& value) {
    if (token.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(token.c_str(), &end, 10);
    if (errno != 0 || end != token.c_str() + token.size()) return false;
    value = parsed;
    return true;
}

void plyError(const QString& path, const char* problem) {
    std::printf("%s : %s\n", path.toLocal8Bit().constData(), problem);
}

// Reads the header up to and including the "end_header" line. False (with a message) for a
// header that is cut off or that does not describe the elements soundly.
bool readPlyHeader(BufferedFile& file, const QString& path, PlyHeader& header) {
    std::string line;
    std::vector<std::string> tokens;
    for (;;) {
        const BufferedFile::LineEnd end =
            file.readLine(line, static_cast<std::size_t>(kMaxPlyHeaderBytes));
        if (end == BufferedFile::LineEnd::TooLong || file.position() > kMaxPlyHeaderBytes) {
            plyError(path, "PLY header longer than 1048576 bytes");
            return false;
        }
        splitTokens(line, tokens);
        if (!tokens.empty()) {
            const std::string& keyword = tokens[0];
            if (keyword == "end_header") return true;
            if (keyword == "format" && tokens.size() >= 2) {
                header.format = tokens[1];
            } else if (keyword == "element") {
                PlyElement element;
                if (tokens.size() < 3 || !parseInteger(tokens[2], element.count) ||
                    element.count < 0 || element.count > std::numeric_limits<std::int32_t>::max()) {
                    plyError(path, "bad PLY element line");
                    return false;
                }
                element.name = tokens[1];
                header.elements.push_back(element);
            } else if (keyword == "property") {
                PlyProperty property;
                property.name = tokens.back();
                if (tokens.size() >= 5 && tokens[1] == "list") {
                    property.isList = true;
                    property.countType = plyTypeOf(tokens[2]);
                    property.type = plyTypeOf(tokens[3]);
                } else if (tokens.size() >= 3 && tokens[1] != "list") {
                    property.type = plyTypeOf(tokens[1]);
                } else {
                    plyError(path, "bad PLY property line");
                    return false;
                }
                if (header.elements.empty()) {
                    plyError(path, "PLY property outside an element");
                    return false;
                }
                header.elements.back().properties.push_back(property);
            }
        }
        if (end == BufferedFile::LineEnd::FileEnd) {
            plyError(path, "PLY header without end_header");
            return false;
        }
    }
}

// The face element's corner list: its first list property, which must hold integers.
int cornerListOf(const PlyElement& face) {
    for (std::size_t i = 0; i < face.properties.size(); ++i)
        if (face.properties[i].isList) return static_cast<int>(i);
    return -1;
}

// Checks what both readers need of the header: the vertex and face counts and a readable
// corner list. Sets the counts (0 for a missing element).
bool checkPlyElements(const PlyHeader& header, const QString& path, std::int64_t& vertexCount,
                      std::int64_t& faceCount) {
    vertexCount = faceCount = 0;
    bool vertexSeen = false;
    bool faceSeen = false;
    for (const PlyElement& element : header.elements) {
        // Only the first element of each name is read; later ones are skipped like others.
        if (element.name == "vertex" && !vertexSeen) {
            vertexSeen = true;
            vertexCount = element.count;
        }
        if (element.name != "face" || faceSeen) continue;
        faceSeen = true;
        faceCount = element.count;
        const int list = cornerListOf(element);
        if (faceCount > 0 && list < 0) {
            plyError(path, "PLY face element without a corner list");
            return false;
        }
        if (list >= 0) {
            const PlyProperty& corners = element.properties[static_cast<std::size_t>(list)];
            if (!isIntegerType(corners.countType) || !isIntegerType(corners.type)) {
                plyError(path, "PLY corner list of unsupported type");
                return false;
            }
        }
    }
    return true;
}

// Opens the file and reads and checks its header for the given body format: the start that
// both PLY readers share.
bool openPly(const QString& path, const char* format, BufferedFile& file, PlyHeader& header,
             std::int64_t& vertexCount, std::int64_t& faceCount) {
    if (!file.open(path)) {
        std::printf("Wrong file path\n");
        return false;
    }
    if (!readPlyHeader(file, path, header)) return false;
    // Another encoding read as this one would give garbage.
    if (!header.format.empty() && header.format != format) return false;
    return checkPlyElements(header, path, vertexCount, faceCount);
}

// Splits a polygon of corner indices into a fan of triangles (0, i, i + 1). Indices are
// checked against the vertex count first; false for one outside the vertex list.
bool addPolygon(const std::vector<std::int64_t>& corners, std::int64_t vertexCount,
                zelkVolume& model) {
    for (std::int64_t index : corners)
        if (index < 0 || index >= vertexCount) return false;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        MeshFace face;
        face.corners = {{static_cast<std::int32_t>(corners[0]),
                         static_cast<std::int32_t>(corners[i]),
                         static_cast<std::int32_t>(corners[i + 1])}};
        model.faces.push_back(face);
    }
    return true;
}

void setCoordinate(MeshVertex& vertex, const std::string& name, double value) {
    if (name == "x")
        vertex.x = value;
    else if (name == "y")
        vertex.y = value;
    else if (name == "z")
        vertex.z = value;
}

// One binary little-endian value of the given type.
bool readBinaryValue(BufferedFile& file, PlyType type, double& number, std::int64_t& integer) {
    const std::size_t size = sizeOf(type);
    const unsigned char* p = file.take(size);
    if (!p) return false;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < size; ++i) bits |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    switch (type) {
        case PlyType::Int8:
            integer = static_cast<std::int8_t>(bits);
            break;
        case PlyType::UInt8:
            integer = static_cast<std::uint8_t>(bits);
            break;
        case PlyType::Int16:
            integer = static_cast<std::int16_t>(bits);
            break;
        case PlyType::UInt16:
            integer = static_cast<std::uint16_t>(bits);
            break;
        case PlyType::Int32:
            integer = static_cast<std::int32_t>(bits);
            break;
        case PlyType::UInt32:
            integer = static_cast<std::uint32_t>(bits);
            break;
        case PlyType::Float32: {
            const auto word = static_cast<std::uint32_t>(bits);
            float value;
            std::memcpy(&value, &word, sizeof value);
            number = value;
            return true;
        }
        case PlyType::Float64:
            std::memcpy(&number, &bits, sizeof number);
            return true;
        case PlyType::Unknown:
            return false;
    }
    number = static_cast<double>(integer);
    return true;
}

// Bytes that one entry of the element takes at least (lists counted as empty); 0 when a
// property has a type without a size.
std::size_t minimumEntrySize(const PlyElement& element) {
    std::size_t size = 0;
    for (const PlyProperty& property : element.properties) {
        const std::size_t part = sizeOf(property.isList ? property.countType : property.type);
        if (part == 0 || (property.isList && sizeOf(property.type) == 0)) return 0;
        size += part;
    }
    return size;
}

// What the body walk wants of one element: only the first "vertex" and the first "face"
// element are read into the model; every other element is passed over.
struct PlyTarget {
    bool isVertex = false;
    bool isFace = false;
    int cornerList = -1;  // the face element's corner list property, -1 for other elements
};

// Reads the entries of one body encoding. The walk over the elements, the sizing of the
// model's lists, the progress and the finishing of the model are shared by both encodings.
class PlyEntryReader {
public:
    virtual ~PlyEntryReader() = default;
    // Whether the rest of the file can hold the element's entries; checked before anything is
    // allocated for them. False (with a message) ends the load.
    virtual bool fits(const PlyElement& element) = 0;
    // Reads the next entry of the element, which is entry number `entry` of it. False ends the
    // load.
    virtual bool readEntry(const PlyElement& element, const PlyTarget& target, std::size_t entry,
                           zelkVolume& model) = 0;
};

class BinaryPlyEntries final : public PlyEntryReader {
public:
    BinaryPlyEntries(BufferedFile& file, const QString& path, std::int64_t vertexCount)
        : file_(file), path_(path), vertexCount_(vertexCount) {}

    bool fits(const PlyElement& element) override {
        const std::size_t entrySize = minimumEntrySize(element);
        if (entrySize == 0 && !element.properties.empty()) {
            plyError(path_, "PLY property of unsupported type");
            return false;
        }
        // A header may promise more entries than the file holds: refuse before allocating.
        if (element.count > 0 && static_cast<std::uint64_t>(element.count) >
                                     static_cast<std::uint64_t>(file_.remaining()) /
                                         std::max<std::size_t>(entrySize, 1)) {
            plyError(path_, "PLY file shorter than its header says");
            return false;
        }
        return true;
    }

    bool readEntry(const PlyElement& element, const PlyTarget& target, std::size_t entry,
                   zelkVolume& model) override {
        for (std::size_t k = 0; k < element.properties.size(); ++k) {
            const PlyProperty& property = element.properties[k];
            double number = 0.0;
            std::int64_t integer = 0;
            if (!property.isList) {
                if (!readBinaryValue(file_, property.type, number, integer)) return false;
                if (target.isVertex) setCoordinate(model.vertices[entry], property.name, number);
                continue;
            }
            if (!isIntegerType(property.countType)) {
                plyError(path_, "PLY list length of unsupported type");
                return false;
            }
            if (!readBinaryValue(file_, property.countType, number, integer)) return false;
            const auto length = static_cast<std::uint64_t>(integer);
            if (integer < 0 ||
                length > static_cast<std::uint64_t>(file_.remaining()) / sizeOf(property.type)) {
                plyError(path_, "PLY list longer than the file");
                return false;
            }
            if (static_cast<int>(k) != target.cornerList) {
                if (!file_.skip(length * sizeOf(property.type))) return false;
                continue;
            }
            corners_.clear();
            for (std::uint64_t i = 0; i < length; ++i) {
                if (!readBinaryValue(file_, property.type, number, integer)) return false;
                corners_.push_back(integer);
            }
            if (!addPolygon(corners_, vertexCount_, model)) {
                plyError(path_, "PLY face index outside the vertex list");
                return false;
            }
        }
        return true;
    }

private:
    BufferedFile& file_;
    const QString& path_;
    const std::int64_t vertexCount_;
    std::vector<std::int64_t> corners_;
};

class AsciiPlyEntries final : public PlyEntryReader {
public:
    AsciiPlyEntries(BufferedFile& file, const QString& path, std::int64_t vertexCount)
        : file_(file), path_(path), vertexCount_(vertexCount) {}

    bool fits(const PlyElement& element) override {
        // Every entry is a line of its own and takes at least one byte.
        if (element.count > file_.remaining()) {
            plyError(path_, "PLY file shorter than its header says");
            return false;
        }
        return true;
    }

    bool readEntry(const PlyElement& element, const PlyTarget& target, std::size_t entry,
                   zelkVolume& model) override {
        const BufferedFile::LineEnd end = file_.readLine(line_, kMaxPlyLine);
        if (end == BufferedFile::LineEnd::TooLong ||
            (end == BufferedFile::LineEnd::FileEnd && line_.empty())) {
            plyError(path_, "PLY file shorter than its header says");
            return false;
        }
        // The lines of other elements are only counted.
        if (!target.isVertex && !target.isFace) return true;
        splitTokens(line_, tokens_);
        std::size_t t = 0;  // next token
        bool faceComplete = false;
        for (std::size_t k = 0; k < element.properties.size() && t < tokens_.size(); ++k) {
            const PlyProperty& property = element.properties[k];
            if (!property.isList) {
                if (target.isVertex)
                    setCoordinate(previous_, property.name,
                                  platform::parseDoubleC(tokens_[t].c_str()));
                ++t;
                continue;
            }
            std::int64_t length = 0;
            if (!parseInteger(tokens_[t++], length) || length < 0 ||
                static_cast<std::uint64_t>(length) > tokens_.size() - t)
                break;
            if (static_cast<int>(k) != target.cornerList) {
                t += static_cast<std::size_t>(length);
                continue;
            }
            corners_.clear();
            std::int64_t index = 0;
            for (std::int64_t i = 0; i < length && parseInteger(tokens_[t], index); ++i, ++t)
                corners_.push_back(index);
            faceComplete = corners_.size() == static_cast<std::size_t>(length);
        }
        if (target.isVertex) {
            MeshVertex& vertex = model.vertices[entry];
            vertex.x = previous_.x;
            vertex.y = previous_.y;
            vertex.z = previous_.z;
        }
        // A face line that is cut short or holds fewer than three corners adds nothing.
        if (faceComplete && !addPolygon(corners_, vertexCount_, model)) {
            plyError(path_, "PLY face index outside the vertex list");
            return false;
        }
        return true;
    }

private:
    BufferedFile& file_;
    const QString& path_;
    const std::int64_t vertexCount_;
    std::string line_;
    std::vector<std::string> tokens_;
    std::vector<std::int64_t> corners_;
    // A coordinate missing from a vertex line keeps the value of the line before.
    MeshVertex previous_;
};

}  // namespace

bool plyHeaderSaysBinary(const QString& path) {
    BufferedFile file;
    if (!file.open(path)) return true;
    std::string token;
    bool afterFormat = false;
    // Only the header's bytes are looked at, so neither a token nor the search grows past it.
    const auto inHeader = [&file] { return file.position() < kMaxPlyHeaderBytes; };
    for (int c = file.peek(); c >= 0 && inHeader(); c = file.peek()) {
        token.clear();
        while (inHeader() && (c = file.peek()) >= 0 && std::isspace(c)) file.skip(1);
        while (inHeader() && (c = file.peek()) >= 0 && !std::isspace(c)) {
            token.push_back(static_cast<char>(c));
            file.skip(1);
        }
        if (token.empty()) break;
        if (afterFormat) {
            if (token == "ascii") return false;
            if (token == "binary_little_endian") return true;
        }
        if (token == "end_header") return true;
        afterFormat = token == "format";
    }
    return true;
}

bool ModelIO::readBinaryPly(const QString& path) { return readPly(path, true); }

bool ModelIO::readAsciiPly(const QString& path) { return readPly(path, false); }

bool ModelIO::readPly(const QString& path, bool binary) {
    if (cancel_) return false;
    BufferedFile file;
    PlyHeader header;
    std::int64_t vertexCount = 0;
    std::int64_t faceCount = 0;
    if (!openPly(path, binary ? "binary_little_endian" : "ascii", file, header, vertexCount,
                 faceCount))
        return false;
    std::unique_ptr<PlyEntryReader> entries;
    if (binary)
        entries = std::make_unique<BinaryPlyEntries>(file, path, vertexCount);
    else
        entries = std::make_unique<AsciiPlyEntries>(file, path, vertexCount);

    // The elements follow in header order; reading stops once the vertex and face elements
    // are read, so elements after them may hold anything.
    zelkVolume& model = *currentModel_;
    bool vertexDone = vertexCount == 0;
    bool faceDone = faceCount == 0;
    for (const PlyElement& element : header.elements) {
        if (vertexDone && faceDone) break;
        if (!entries->fits(element)) return false;
        PlyTarget target;
        target.isVertex = element.name == "vertex" && !vertexDone;
        target.isFace = element.name == "face" && !faceDone;
        target.cornerList = target.isFace ? cornerListOf(element) : -1;
        if (target.isVertex)
            model.vertices.assign(static_cast<std::size_t>(element.count), MeshVertex());
        if (target.isFace) {
            model.faces.clear();
            model.faces.reserve(static_cast<std::size_t>(element.count));
        }

        for (std::int64_t entry = 0; entry < element.count; ++entry) {
            if (!entries->readEntry(element, target, static_cast<std::size_t>(entry), model))
                return false;
            updateReadProgress(file.position());
            if (cancel_) return false;
        }
        vertexDone = vertexDone || target.isVertex;
        faceDone = faceDone || target.isFace;
    }
    if (vertexCount == 0) model.vertices.clear();
    if (faceCount == 0) model.faces.clear();
    file.close();

    linkFacesToVertices(model);
    return postProcess();
}
