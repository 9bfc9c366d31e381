// The AMF reader of ModelIO: plain XML or a zip archive whose first entry holds the document.
//
// A file whose first token, in the encoding its first bytes tell (UTF-8, UTF-16 or UTF-32), is
// "<?xml" is a plain document; anything else is taken as a zip archive. A plain document is read
// where it is, the document of a zip archive from the work file
// "result.txt" it is inflated into; either is read as a stream: elements and text reach AmfContent
// in document order, which collects the objects, their positions, volumes and triangles, the
// materials and the colours. No tree of the document is built, so a load needs memory for the mesh
// only. An AMF file is untrusted input: elements that arrive where no object, volume or triangle is
// open are ignored, and a triangle whose corner names no position of its object is dropped, so
// nothing is ever looked up outside the lists read. A zipped document is never inflated past
// kMaxZippedAmfBytes, and one nesting elements deeper than kMaxElementDepth is refused.

#include "model/amf_reader.h"

#include <unzip.h>
#include <zlib.h>

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "base/utilities.h"
#include "model/amf_xml.h"
#include "model/huge_pages.h"
#include "model/model_io.h"
#include "model/parallel_mesh.h"
#include "model/xml_document_stream.h"
#include "platform/file_io.h"
#include "platform/numeric_locale.h"

namespace {

const char* const kWorkFileName = "result.txt";

// An AMF document nests about six elements deep; a document nesting far deeper is no model.
constexpr int kMaxElementDepth = 256;

// White space as isspace gives it in the C locale.
bool isCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number as strtod reads it in the C locale: leading white space, then the longest
// prefix that is a number; 0 when there is none. Plain decimal numbers, nearly all of an AMF
// document, take faster roads to the same, correctly rounded value.
double numberOf(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isCSpace(text[i])) ++i;
    const char* begin = text.data() + i;
    const char* end = text.data() + text.size();
    const bool negative = begin != end && *begin == '-';
    const char* digits = negative ? begin + 1 : begin;

    // At most 15 significant digits and no exponent: the digits as a whole number and the
    // power of ten are both exact doubles, and one division rounds correctly.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t mantissa = 0;
    int count = 0;
    int fraction = 0;
    const char* c = digits;
    for (; c != end && isDigit(*c); ++c, ++count) mantissa = mantissa * 10 + (*c - '0');
    if (c != end && *c == '.')
        for (++c; c != end && isDigit(*c); ++c, ++count, ++fraction)
            mantissa = mantissa * 10 + (*c - '0');
    const char next = c == end ? ' ' : *c;
    if (count > 0 && count <= 15 && next != 'e' && next != 'E' && next != 'x' && next != 'X') {
        const double value = static_cast<double>(mantissa) / kPowersOfTen[fraction];
        return negative ? -value : value;
    }

    const bool decimal =
        digits != end &&
        (isDigit(*digits) || (*digits == '.' && digits + 1 != end && isDigit(digits[1]))) &&
        !(*digits == '0' && digits + 1 != end && (digits[1] == 'x' || digits[1] == 'X'));
    if (decimal) {
        double value = 0.0;
        if (std::from_chars(begin, end, value).ec == std::errc()) return value;
    }
    // Signs, hexadecimal numbers, infinities and values outside the double range.
    return platform::parseDoubleC(std::string(text).c_str());
}

// The integer value of an attribute as sscanf("%d") takes it: 0 when the value does not begin
// with an integer; clamped to 32 bits.
std::int32_t attributeInteger(std::string_view value) {
    const std::string text(value);
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str()) return 0;
    if (parsed > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (parsed < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(parsed);
}

// A triangle corner: the number truncated toward zero, or -1 when it cannot name a position.
std::int32_t cornerIndex(std::string_view text) {
    // Nearly every corner is a plain run of digits.
    std::size_t i = 0;
    while (i < text.size() && isCSpace(text[i])) ++i;
    std::size_t digits = 0;
    std::int32_t value = 0;
    while (i + digits < text.size() && isDigit(text[i + digits]) && digits < 9)
        value = value * 10 + (text[i + digits++] - '0');
    const std::size_t after = i + digits;
    if (digits > 0) {
        // Digits that a fraction, an exponent or more digits follow are read as a number.
        const char next = after == text.size() ? ' ' : text[after];
        if (!isDigit(next) && next != '.' && next != 'e' && next != 'E' && next != 'x' &&
            next != 'X')
            return value;
    }
    const double number = numberOf(text);
    if (!(number > -1.0 && number < 2147483648.0)) return -1;
    return static_cast<std::int32_t>(number);
}

// A colour channel given as a fraction 0..1: trunc(fraction × 255), kept inside 0..255.
int colourChannel(std::string_view text) {
    const double value = numberOf(text) * 255.0;
    if (!(value > 0.0)) return 0;
    if (value >= 255.0) return 255;
    return static_cast<int>(value);
}

// One object of the document while it is read.
struct AmfObject {
    zelkVolume* model = nullptr;
    std::vector<MeshPosition> positions;  // indexed from 0 by the triangles
};

// A material: its id (the reader keeps the whole integer, not only 0..255) and its colour.
struct AmfMaterial {
    std::int32_t id = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The elements whose names the rules look at.
enum class Tag { Other, Amf, Object, Volume, Material, Triangle, X, Y, Z, V1, V2, V3, R, G, B };

Tag tagOf(std::string_view name) {
    switch (name.size()) {
        case 1:
            switch (name[0]) {
                case 'x':
                    return Tag::X;
                case 'y':
                    return Tag::Y;
                case 'z':
                    return Tag::Z;
                case 'r':
                    return Tag::R;
                case 'g':
                    return Tag::G;
                case 'b':
                    return Tag::B;
                default:
                    return Tag::Other;
            }
        case 2:
            if (name[0] != 'v') return Tag::Other;
            if (name[1] == '1') return Tag::V1;
            if (name[1] == '2') return Tag::V2;
            if (name[1] == '3') return Tag::V3;
            return Tag::Other;
        case 3:
            return name == "amf" ? Tag::Amf : Tag::Other;
        case 6:
            if (name == "object") return Tag::Object;
            return name == "volume" ? Tag::Volume : Tag::Other;
        case 8:
            if (name == "material") return Tag::Material;
            return name == "triangle" ? Tag::Triangle : Tag::Other;
        default:
            return Tag::Other;
    }
}

// The rules of the AMF document, applied element by element and text by text as the reading
// delivers them. Each text applies to the element that holds it; what it does may depend on
// that element's parent and grandparent, so the open elements are kept as a stack.
class AmfContent final : public XmlContentHandler {
public:
    AmfContent(ModelIO::ModelList& models, std::int64_t documentSize,
               std::function<bool(std::int64_t)> progress)
        : models_(models),
          modelsBefore_(models.size()),
          documentSize_(documentSize),
          progress_(std::move(progress)) {}

    void startElement(std::string_view name, const std::string_view* firstAttribute) override {
        // A texture's content is passed over whole.
        if (skipped_ > 0 || name == "texture") {
            ++skipped_;
            return;
        }
        const Tag tag = tagOf(name);
        open_.push_back({tag, tag == Tag::Triangle ? ++triangleSerial_ : 0});
        switch (tag) {
            case Tag::Amf:
                for (AmfObject& object : objects) object.positions.clear();
                break;
            case Tag::Object: {
                models_.push_back(std::make_unique<zelkVolume>());
                AmfObject object;
                object.model = models_.back().get();
                if (objects.empty()) reservePositions(object);
                objects.push_back(std::move(object));
                objectColours.push_back(QColor(255, 255, 255, 0));
                break;
            }
            case Tag::Volume: {
                if (objects.empty()) break;
                zelkVolume& model = *objects.back().model;
                if (!model.parts.empty())
                    model.parts.back().faceEnd = static_cast<std::int32_t>(model.faces.size());
                MeshPart part;
                part.materialId = firstAttribute ? attributeInteger(*firstAttribute) : 0;
                part.colour = QColor(255, 255, 255, 0);
                model.parts.push_back(part);
                break;
            }
            case Tag::Material: {
                AmfMaterial material;
                material.id = firstAttribute ? attributeInteger(*firstAttribute) : 0;
                materials.push_back(material);
                break;
            }
            default:
                break;
        }
    }

    void endElement() override {
        if (skipped_ > 0)
            --skipped_;
        else
            open_.pop_back();
    }

    void text(std::string_view value) override {
        if (skipped_ > 0 || open_.empty()) return;
        const Tag holder = open_.back().tag;
        switch (holder) {
            case Tag::X:
            case Tag::Y:
            case Tag::Z: {
                if (objects.empty()) return;
                std::vector<MeshPosition>& positions = objects.back().positions;
                const double coordinate = numberOf(value);
                if (holder == Tag::X)
                    positions.push_back({coordinate, 0.0, 0.0});
                else if (positions.empty())
                    return;
                else if (holder == Tag::Y)
                    positions.back().y = coordinate;
                else
                    positions.back().z = coordinate;
                break;
            }
            case Tag::V1:
            case Tag::V2:
            case Tag::V3: {
                const Open* triangle = parentOf(1);
                if (!triangle || triangle->tag != Tag::Triangle || objects.empty()) return;
                zelkVolume& model = *objects.back().model;
                if (holder == Tag::V1) {
                    // Triangles belong to a volume; one outside any volume has no part to join.
                    if (model.parts.empty()) return;
                    if (model.faces.empty()) reserveFaces(model, objects.back().positions.size());
                    MeshFace face;
                    face.corners[0] = cornerIndex(value);
                    model.faces.push_back(face);
                    openTriangle_ = triangle->serial;
                    openModel_ = &model;
                    openFace_ = model.faces.size() - 1;
                } else if (triangle->serial == openTriangle_ && &model == openModel_) {
                    // v2 and v3 complete the face that v1 of the same triangle began.
                    model.faces[openFace_].corners[holder == Tag::V2 ? 1 : 2] = cornerIndex(value);
                }
                break;
            }
            case Tag::R:
                current_.setRed(colourChannel(value));
                break;
            case Tag::G:
                current_.setGreen(colourChannel(value));
                break;
            case Tag::B:
                applyColour(colourChannel(value));
                break;
            default:
                break;
        }
    }

    bool keepReading(std::int64_t position) override { return progress_(position); }

    void restart() override {
        models_.resize(modelsBefore_);
        objects.clear();
        materials.clear();
        objectColours.clear();
        current_ = QColor(0, 0, 0, 255);
        open_.clear();
        skipped_ = 0;
        triangleSerial_ = 0;
        openTriangle_ = 0;
        openModel_ = nullptr;
        openFace_ = 0;
    }

    std::vector<AmfObject> objects;
    std::vector<AmfMaterial> materials;
    std::vector<QColor> objectColours;

private:
    struct Open {
        Tag tag;
        std::uint64_t serial;  // numbers the triangle elements from 1; 0 for others
    };

    // Room for the first object's positions, guessed from the document's size at the least bytes
    // a position takes, so that the list of a large object does not regrow on the way (a regrowth
    // copies the list and touches fresh pages). Only address space: pages never written cost no
    // memory. The guess is capped, so a large document of few positions (or of much else)
    // reserves no more than the cap; a list past it grows as any list does.
    void reservePositions(AmfObject& object) const {
        constexpr std::int64_t kLeastPositionBytes = 68;  // <vertex><coordinates><x>0</x>...
        constexpr std::int64_t kMostGuessedPositions = std::int64_t(1) << 20;  // 24 MiB
        if (documentSize_ <= 0) return;
        object.positions.reserve(static_cast<std::size_t>(
            std::min(documentSize_ / kLeastPositionBytes, kMostGuessedPositions)));
        adviseHugePages(object.positions);
    }

    // Room for an object's triangles when its first one arrives, from the positions read before
    // it (an AMF mesh lists its vertices before its volumes): a closed surface of V corners has
    // 2V - 4 triangles, more only where it has handles, and then the list grows on.
    static void reserveFaces(zelkVolume& model, std::size_t positionCount) {
        model.faces.reserve(2 * positionCount + 4);
        adviseHugePages(model.faces);
    }

    // The element `levels` above the one that holds the text, or null.
    const Open* parentOf(std::size_t levels) const {
        return open_.size() > levels ? &open_[open_.size() - 1 - levels] : nullptr;
    }

    // After "b" the element that holds the colour element says where the colour goes.
    void applyColour(int channel) {
        current_.setBlue(channel);
        const Open* owner = parentOf(2);
        const Tag tag = owner ? owner->tag : Tag::Other;
        if (tag == Tag::Material) {
            if (materials.empty()) return;
            materials.back().red = current_.red();
            materials.back().green = current_.green();
            materials.back().blue = current_.blue();
        } else if (tag == Tag::Volume) {
            if (objects.empty() || objects.back().model->parts.empty()) return;
            objects.back().model->parts.back().colour = current_;
        } else if (tag == Tag::Object) {
            if (!objectColours.empty()) objectColours.back() = current_;
        }
    }

    ModelIO::ModelList& models_;
    const std::size_t modelsBefore_;
    const std::int64_t documentSize_;
    std::function<bool(std::int64_t)> progress_;
    // The colour being assembled; opaque black until channels arrive (an "a" is not read).
    QColor current_{0, 0, 0, 255};
    std::vector<Open> open_;
    int skipped_ = 0;  // open elements inside a texture, the texture included
    std::uint64_t triangleSerial_ = 0;
    std::uint64_t openTriangle_ = 0;  // the triangle whose v1 made the newest face; 0: none
    const zelkVolume* openModel_ = nullptr;
    std::size_t openFace_ = 0;
};

// Drops every face with a corner outside the object's positions and moves the parts' face
// ends to match, so the parts still cover exactly their own remaining faces.
void dropUnusableFaces(zelkVolume& model, std::size_t positionCount) {
    std::size_t kept = 0;
    std::size_t part = 0;
    for (std::size_t f = 0; f < model.faces.size(); ++f) {
        while (part < model.parts.size() &&
               static_cast<std::size_t>(model.parts[part].faceEnd) <= f) {
            model.parts[part++].faceEnd = static_cast<std::int32_t>(kept);
        }
        bool usable = true;
        for (const std::int32_t corner : model.faces[f].corners)
            if (corner < 0 || static_cast<std::size_t>(corner) >= positionCount) usable = false;
        if (usable) model.faces[kept++] = model.faces[f];
    }
    for (; part < model.parts.size(); ++part)
        model.parts[part].faceEnd = static_cast<std::int32_t>(kept);
    model.faces.resize(kept);
}

// A part's colour comes from its volume, else its object, else its material (made opaque),
// else it stays white with alpha 0.
void resolvePartColours(zelkVolume& model, const QColor& objectColour,
                        const std::vector<AmfMaterial>& materials) {
    for (MeshPart& part : model.parts)
        if (part.colour.alpha() == 0) part.colour = objectColour;
    for (const AmfMaterial& material : materials) {
        for (MeshPart& part : model.parts) {
            if (part.materialId == material.id && part.colour.alpha() == 0)
                part.colour = QColor(material.red, material.green, material.blue, 255);
        }
    }
}

// One vertex per position of the object (micrometre positions stay 0 until the scene
// computes world positions); every face is listed on its three corners.
void buildVertices(zelkVolume& model, const std::vector<MeshPosition>& positions) {
    model.vertices.clear();
    model.vertices.reserve(positions.size());
    adviseHugePages(model.vertices);
    model.vertices.resize(positions.size());
    const auto count = static_cast<std::int64_t>(positions.size());
#pragma omp parallel for schedule(static)
    for (std::int64_t v = 0; v < count; ++v) {
        const MeshPosition& p = positions[static_cast<std::size_t>(v)];
        MeshVertex& vertex = model.vertices[static_cast<std::size_t>(v)];
        vertex.x = p.x;
        vertex.y = p.y;
        vertex.z = p.z;
    }
    linkFacesToVertices(model);
}

voidpf openRegularForUnzip(voidpf, const void* name, int mode) {
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
    // Called from inside the archive library: nothing may be thrown through it. A name that
    // finds no memory is an open that failed for want of memory, as errno tells the caller.
    try {
        return platform::openRegularFile(QFile::decodeName(static_cast<const char*>(name)));
    } catch (const std::bad_alloc&) {
        errno = ENOMEM;
        return nullptr;
    }
}

std::atomic<long> unzipShortageCountdown{0};

bool unzipShortageStrikes() {
    long left = unzipShortageCountdown.load(std::memory_order_relaxed);
    while (left > 0 && !unzipShortageCountdown.compare_exchange_weak(left, left - 1)) {
    }
    return left == 1;
}

// The inflating of one zip entry. zlib gets every block of memory from this object, which
// records a request that failed: a shortage is known as such, never guessed from an error code
// that a damaged stream could give as well.
class EntryInflater {
public:
    EntryInflater() = default;
    EntryInflater(const EntryInflater&) = delete;
    EntryInflater& operator=(const EntryInflater&) = delete;
    ~EntryInflater() {
        if (started_) inflateEnd(&stream_);
    }

    // zlib's result of starting a raw deflate stream.
    int start() {
        stream_.zalloc = &EntryInflater::allocate;
        stream_.zfree = &EntryInflater::release;
        stream_.opaque = this;
        stream_.next_in = Z_NULL;
        stream_.avail_in = 0;
        const int result = inflateInit2(&stream_, -MAX_WBITS);
        started_ = result == Z_OK;
        return result;
    }

    bool outOfMemory() const { return outOfMemory_; }
    z_stream& stream() { return stream_; }

private:
    static voidpf allocate(voidpf opaque, uInt items, uInt size) {
        auto& self = *static_cast<EntryInflater*>(opaque);
        void* block = nullptr;
        if (!unzipShortageStrikes() &&
            (size == 0 || items <= std::numeric_limits<std::size_t>::max() / size))
            block = ::operator new(static_cast<std::size_t>(items) * size, std::nothrow);
        if (!block) self.outOfMemory_ = true;
        return block;
    }
    static void release(voidpf, voidpf block) { ::operator delete(block); }

    z_stream stream_{};
    bool started_ = false;
    bool outOfMemory_ = false;
};

ZipExtraction extractOpenedEntry(unzFile zip, const unz_file_info64& info, FILE* target,
                                 std::vector<unsigned char>& packed,
                                 std::vector<unsigned char>& plain, EntryInflater* inflater) {
    // The entry gives at most the bytes it declares (they were checked against the limit); a
    // stream that would give more is cut there and fails the check below unless those bytes
    // are the entry.
    const std::int64_t declared = static_cast<std::int64_t>(info.uncompressed_size);
    std::int64_t total = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto deliver = [&](const unsigned char* bytes, std::size_t count) {
        count = static_cast<std::size_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(count), declared - total));
        total += static_cast<std::int64_t>(count);
        crc = crc32(crc, bytes, static_cast<uInt>(count));
        return std::fwrite(bytes, 1, count, target) == count;
    };

    bool streamEnded = inflater == nullptr;
    while (total < declared || inflater) {
        const int got =
            unzReadCurrentFile(zip, packed.data(), static_cast<unsigned>(packed.size()));
        if (got < 0) {
            std::printf("error %d\n", got);
            return ZipExtraction::ReadFailed;
        }
        if (got == 0) break;
        if (!inflater) {
            if (!deliver(packed.data(), static_cast<std::size_t>(got)))
                return ZipExtraction::WriteFailed;
            continue;
        }
        z_stream& stream = inflater->stream();
        stream.next_in = packed.data();
        stream.avail_in = static_cast<uInt>(got);
        do {
            stream.next_out = plain.data();
            stream.avail_out = static_cast<uInt>(plain.size());
            const int result = inflate(&stream, Z_NO_FLUSH);
            if (inflater->outOfMemory()) return ZipExtraction::OutOfMemory;
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
                std::printf("error %d\n", result);
                return ZipExtraction::ReadFailed;
            }
            if (!deliver(plain.data(), plain.size() - stream.avail_out))
                return ZipExtraction::WriteFailed;
            streamEnded = result == Z_STREAM_END;
        } while (!streamEnded && total < declared &&
                 (stream.avail_in > 0 || stream.avail_out == 0));
        if (streamEnded || total == declared) break;
    }
    // What was read must be the whole entry: its declared size and its checksum.
    if (total != declared || crc != info.crc) {
        std::printf("error %d\n", UNZ_CRCERROR);
        return ZipExtraction::ReadFailed;
    }
    return ZipExtraction::Done;
}

ZipExtraction extractFirstEntry(const QString& archivePath, const QString& targetPath,
                                std::int64_t maxBytes) {
    const QByteArray encoded = QFile::encodeName(archivePath);
    // The archive is opened as a regular file only, like every model file.
    zlib_filefunc64_def functions;
    fill_fopen64_filefunc(&functions);
    functions.zopen64_file = openRegularForUnzip;
    // The archive library takes its memory from the C library, which records a failed request
    // in errno: an open that fails with that record failed for want of memory.
    errno = 0;
    std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen2_64(encoded.constData(), &functions),
                                                    unzClose);
    if (!archive) return errno == ENOMEM ? ZipExtraction::OutOfMemory : ZipExtraction::NotAnArchive;
    unzFile zip = archive.get();
    if (unzGoToFirstFile(zip) != UNZ_OK) return ZipExtraction::NotAnArchive;

    unz_file_info64 info{};
    int result = unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    if (result != UNZ_OK) {
        std::printf("error %d\n", result);
        return ZipExtraction::ReadFailed;
    }
    // The declared size bounds what the entry can give: no more is ever inflated.
    if (info.uncompressed_size > static_cast<ZPOS64_T>(maxBytes)) return ZipExtraction::TooLarge;
    // Only stored and deflated entries without encryption hold a document.
    const bool deflated = info.compression_method == Z_DEFLATED;
    if ((info.flag & 1) != 0 || (!deflated && info.compression_method != 0)) {
        std::printf("error %d\n", UNZ_BADZIPFILE);
        return ZipExtraction::ReadFailed;
    }

    // The buffers and the inflating's state are made before the entry and the target are
    // opened, so that running out of memory leaves neither open.
    std::vector<unsigned char> packed(std::size_t(1) << 16);
    std::vector<unsigned char> plain(std::size_t(1) << 16);
    EntryInflater inflater;
    if (deflated) {
        result = inflater.start();
        if (inflater.outOfMemory()) return ZipExtraction::OutOfMemory;
        if (result != Z_OK) {
            std::printf("error %d\n", result);
            return ZipExtraction::ReadFailed;
        }
    }
    // The entry's bytes as they are stored; this reader inflates them itself.
    int method = 0;
    int level = 0;
    errno = 0;
    result = unzOpenCurrentFile2(zip, &method, &level, 1);
    if (result != UNZ_OK) {
        if (errno == ENOMEM) return ZipExtraction::OutOfMemory;
        std::printf("error %d\n", result);
        return ZipExtraction::ReadFailed;
    }
    const std::unique_ptr<void, int (*)(unzFile)> entry(zip, unzCloseCurrentFile);
    FILE* target = platform::openFile(targetPath, "wb");
    if (!target) return ZipExtraction::WriteFailed;
    ZipExtraction outcome =
        extractOpenedEntry(zip, info, target, packed, plain, deflated ? &inflater : nullptr);
    if (std::fclose(target) != 0 && outcome == ZipExtraction::Done)
        outcome = ZipExtraction::WriteFailed;
    return outcome;
}

}  // namespace

void unzipShortageAtForTesting(long n) { unzipShortageCountdown.store(n); }

ZipExtraction extractFirstZipEntry(const QString& archivePath, const QString& targetPath,
                                   std::int64_t maxBytes) {
    // Every buffer of this reader is made before the target is opened: a shortage in one of
    // them leaves nothing open.
    try {
        return extractFirstEntry(archivePath, targetPath, maxBytes);
    } catch (const std::bad_alloc&) {
        return ZipExtraction::OutOfMemory;
    }
}

bool ModelIO::readAmf(const QString& path, ModelList& models) {
    if (cancel_) return false;
    const QByteArray shownPath = path.toLocal8Bit();

    // A plain document is read where it is. The document of a zip archive is inflated into the
    // work file first, which lives in a fresh folder of its own inside the private temporary
    // folder: no other load, program or user can see or replace it, and it is removed with the
    // folder when the reading ends.
    QString documentPath = path;
    std::unique_ptr<QTemporaryDir> workFolder;
    if (!XmlDocumentStream::beginsWithDeclaration(path)) {
        const QString tempRoot = tempFolderPath();
        if (tempRoot.isEmpty()) {
            std::printf("%s : no private temporary folder for the AMF work file\n",
                        shownPath.constData());
            return false;
        }
        workFolder = std::make_unique<QTemporaryDir>(tempRoot + QStringLiteral("/amf-XXXXXX"));
        if (!workFolder->isValid()) {
            std::printf("%s : cannot make the AMF work folder\n", shownPath.constData());
            return false;
        }
        documentPath = workFolder->filePath(QLatin1String(kWorkFileName));
        switch (extractFirstZipEntry(path, documentPath, kMaxZippedAmfBytes)) {
            case ZipExtraction::Done:
                break;
            case ZipExtraction::NotAnArchive:
                std::printf("%s : neither an XML document nor a zip archive\n",
                            shownPath.constData());
                return false;
            case ZipExtraction::TooLarge:
                std::printf("%s : zipped AMF document larger than %lld bytes, not loaded\n",
                            shownPath.constData(), static_cast<long long>(kMaxZippedAmfBytes));
                return false;
            case ZipExtraction::ReadFailed:
                return false;
            case ZipExtraction::WriteFailed:
                std::printf("%s : cannot write the AMF work file\n", shownPath.constData());
                return false;
            case ZipExtraction::OutOfMemory:
                // The load ends as out of memory; the work folder goes with the unwinding.
                throw std::bad_alloc();
        }
    }

    // The reading covers the progress up to kReadingEnd by the bytes of the document read,
    // and stops at the user's cancel.
    const std::int64_t documentSize = QFileInfo(documentPath).size();
    const double documentReciprocal =
        documentSize > 0 ? 1.0 / static_cast<double>(documentSize) : 0.0;
    AmfContent content(models, documentSize, [&](std::int64_t position) {
        updateReadProgress(position, documentReciprocal);
        return !cancel_;
    });
    switch (readXmlDocument(documentPath, content, kMaxElementDepth)) {
        case XmlReadResult::Done:
            break;
        case XmlReadResult::Stopped:
            return false;
        case XmlReadResult::Unreadable:
            std::printf("%s : cannot read the AMF document\n", shownPath.constData());
            return false;
        case XmlReadResult::TooDeep:
            std::printf("%s : AMF elements nested deeper than %d levels, not loaded\n",
                        shownPath.constData(), kMaxElementDepth);
            return false;
        case XmlReadResult::NotWellFormed:
            std::printf("Failed to parse file \n");
            return false;
    }
    std::printf("\nStart Parsing \n");
    std::vector<AmfObject> objects = std::move(content.objects);
    const std::vector<AmfMaterial> materials = std::move(content.materials);
    const std::vector<QColor> objectColours = std::move(content.objectColours);
    if (objects.empty()) return false;

    for (std::size_t i = objects.size(); i-- > 0;) {
        zelkVolume& model = *objects[i].model;
        dropUnusableFaces(model, objects[i].positions.size());
        if (!model.parts.empty())
            model.parts.back().faceEnd = static_cast<std::int32_t>(model.faces.size());
        resolvePartColours(model, objectColours[i], materials);
        buildVertices(model, objects[i].positions);
        objects[i].positions = std::vector<MeshPosition>();
        currentModel_ = &model;
        if (!postProcess()) return false;
    }
    currentModel_ = objects.front().model;
    return true;
}
