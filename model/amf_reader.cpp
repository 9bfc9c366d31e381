// The AMF reader of ModelIO: plain XML or a zip archive whose first entry holds the document.
//
// The document is copied (or inflated) into the work file "result.txt", parsed with TinyXML
// and walked element by element. Every model the file describes is appended to the caller's
// list. An AMF file is untrusted input: elements that arrive where no object, volume or
// triangle is open are ignored, and a triangle whose corner names no position of its object is
// dropped, so nothing is ever looked up outside the lists read. A zipped document is never
// inflated past kMaxZippedAmfBytes, and one nesting elements deeper than the parser can safely
// descend is refused before it is parsed.

#include "model/amf_reader.h"

#include <tinyxml.h>
#include <unzip.h>

#include <QColor>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "model/model_io.h"
#include "base/utilities.h"
#include "platform/file_io.h"
#include "platform/numeric_locale.h"

namespace {

const char* const kWorkFileName = "result.txt";

// An AMF document nests about six elements deep. The XML parser descends (and later frees the
// tree) recursively, one call chain per level, so a small crafted file nesting elements a few
// hundred thousand levels deep would overflow the stack; deeper documents are refused first.
constexpr int kMaxElementDepth = 256;

// The deepest element nesting of the XML file, counted by a light scan that tells start, end
// and empty-element tags from comments, CDATA sections and other "<!" and "<?" constructs the
// way TinyXML does: a comment ends at "-->", a CDATA section at "]]>", anything else begun by
// "<!" or "<?" (declarations included) at the first ">". Where the scan could differ from the
// parser (malformed tags) it counts a level too many, never one too few. Returns -1 when the
// file cannot be read.
int elementDepth(const QString& path) {
    FILE* file = platform::openFile(path, "rb");
    if (!file) return -1;
    enum class State { Text, Open, Bang, StartTag, EndTag, Comment, CData, Other };
    State state = State::Text;
    static const char cdataOpen[] = "[CDATA[";
    int matched = 0;  // characters of "--" or "[CDATA[" seen after "<!"
    char quote = 0;   // the quote an attribute value in a start tag is waiting for
    char last = 0;    // previous character, and the one before it
    char beforeLast = 0;
    int depth = 0;
    int deepest = 0;
    std::vector<char> buffer(std::size_t(1) << 16);
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
        for (std::size_t i = 0; i < got; ++i) {
            const char c = buffer[i];
            switch (state) {
                case State::Text:
                    if (c == '<') state = State::Open;
                    break;
                case State::Open:
                    if (c == '/') {
                        // A stray end tag never lowers the count below the top level.
                        state = State::EndTag;
                        if (depth > 0) --depth;
                    } else if (c == '?') {
                        state = State::Other;
                    } else if (c == '!') {
                        state = State::Bang;
                        matched = 0;
                    } else {
                        state = State::StartTag;
                        quote = 0;
                        deepest = std::max(deepest, ++depth);
                    }
                    break;
                case State::Bang:
                    if (matched < 2 && c == '-' && (matched == 0 || last == '-')) {
                        if (++matched == 2) {
                            state = State::Comment;
                            last = beforeLast = 0;
                            continue;
                        }
                    } else if (c == cdataOpen[matched] && (matched == 0 || last != '-')) {
                        if (cdataOpen[++matched] == '\0') {
                            state = State::CData;
                            last = beforeLast = 0;
                            continue;
                        }
                    } else {
                        state = c == '>' ? State::Text : State::Other;
                    }
                    break;
                case State::StartTag:
                    if (quote != 0) {
                        if (c == quote) quote = 0;
                    } else if (c == '"' || c == '\'') {
                        quote = c;
                    } else if (c == '>') {
                        if (last == '/') --depth;
                        state = State::Text;
                    }
                    break;
                case State::EndTag:
                    if (c == '>') state = State::Text;
                    break;
                case State::Comment:
                    if (c == '>' && last == '-' && beforeLast == '-') state = State::Text;
                    break;
                case State::CData:
                    if (c == '>' && last == ']' && beforeLast == ']') state = State::Text;
                    break;
                case State::Other:
                    if (c == '>') state = State::Text;
                    break;
            }
            beforeLast = last;
            last = c;
        }
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? -1 : deepest;
}

// True when the file's first white-space separated token is exactly "<?xml": such a file is a
// plain document, anything else is taken as a zip archive.
bool startsWithXmlDeclaration(const QString& path) {
    FILE* file = platform::openFile(path, "rb");
    if (!file) return false;
    int c = std::fgetc(file);
    while (c != EOF && std::isspace(c)) c = std::fgetc(file);
    static const char declaration[] = "<?xml";
    bool matches = true;
    for (const char* expected = declaration; *expected != '\0'; ++expected) {
        if (c != *expected) {
            matches = false;
            break;
        }
        c = std::fgetc(file);
    }
    std::fclose(file);
    return matches && (c == EOF || std::isspace(c));
}

// The integer value of the element's first attribute as sscanf("%d") takes it: 0 when the
// element has no attribute or the value does not begin with an integer; clamped to 32 bits.
std::int32_t firstAttributeInteger(const TiXmlElement& element) {
    const TiXmlAttribute* attribute = element.FirstAttribute();
    if (!attribute) return 0;
    const char* text = attribute->Value();
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text) return 0;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// A triangle corner: the number truncated toward zero, or -1 when it cannot name a position.
std::int32_t cornerIndex(const char* text) {
    const double value = platform::parseDoubleC(text);
    if (!(value > -1.0 && value < 2147483648.0)) return -1;
    return static_cast<std::int32_t>(value);
}

// A colour channel given as a fraction 0..1: trunc(fraction × 255), kept inside 0..255.
int colourChannel(const char* text) {
    const double value = platform::parseDoubleC(text) * 255.0;
    if (!(value > 0.0)) return 0;
    if (value >= 255.0) return 255;
    return static_cast<int>(value);
}

const TiXmlElement* elementParent(const TiXmlNode& node) {
    const TiXmlNode* parent = node.Parent();
    return parent ? parent->ToElement() : nullptr;
}

bool isNamed(const TiXmlElement* element, const char* name) {
    return element && element->ValueStr() == name;
}

// One object of the document while it is walked.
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

// Walks the parsed document depth-first, children in document order, and collects the
// objects, their positions, volumes and triangles, the materials and the colours.
class AmfWalk {
public:
    explicit AmfWalk(ModelIO::ModelList& models) : models_(models) {}

    void run(const TiXmlDocument& document) {
        // Iterative, so the walk itself needs no stack however deep the document nests.
        const TiXmlNode* node = document.FirstChild();
        while (node) {
            const bool descend = visit(*node);
            if (descend && node->FirstChild()) {
                node = node->FirstChild();
                continue;
            }
            while (node && node != &document && !node->NextSibling()) node = node->Parent();
            if (!node || node == &document) break;
            node = node->NextSibling();
        }
    }

    std::vector<AmfObject> objects;
    std::vector<AmfMaterial> materials;
    std::vector<QColor> objectColours;

private:
    // Returns whether the node's children are walked.
    bool visit(const TiXmlNode& node) {
        if (const TiXmlElement* element = node.ToElement()) return visitElement(*element);
        if (const TiXmlText* text = node.ToText()) visitText(*text);
        return true;
    }

    bool visitElement(const TiXmlElement& element) {
        const std::string& name = element.ValueStr();
        if (name == "texture") return false;
        if (name == "amf") {
            for (AmfObject& object : objects) object.positions.clear();
        } else if (name == "object") {
            models_.push_back(std::make_unique<zelkVolume>());
            AmfObject object;
            object.model = models_.back().get();
            objects.push_back(std::move(object));
            objectColours.push_back(QColor(255, 255, 255, 0));
        } else if (name == "volume") {
            if (objects.empty()) return true;
            zelkVolume& model = *objects.back().model;
            if (!model.parts.empty())
                model.parts.back().faceEnd = static_cast<std::int32_t>(model.faces.size());
            MeshPart part;
            part.materialId = firstAttributeInteger(element);
            part.colour = QColor(255, 255, 255, 0);
            model.parts.push_back(part);
        } else if (name == "material") {
            AmfMaterial material;
            material.id = firstAttributeInteger(element);
            materials.push_back(material);
        }
        return true;
    }

    void visitText(const TiXmlText& text) {
        const TiXmlElement* holder = elementParent(text);
        if (!holder) return;
        const std::string& name = holder->ValueStr();
        const char* value = text.Value();
        if (name == "x" || name == "y" || name == "z") {
            if (objects.empty()) return;
            std::vector<MeshPosition>& positions = objects.back().positions;
            const double coordinate = platform::parseDoubleC(value);
            if (name == "x")
                positions.push_back({coordinate, 0.0, 0.0});
            else if (positions.empty())
                return;
            else if (name == "y")
                positions.back().y = coordinate;
            else
                positions.back().z = coordinate;
        } else if (name == "v1" || name == "v2" || name == "v3") {
            const TiXmlElement* triangle = elementParent(*holder);
            if (!isNamed(triangle, "triangle") || objects.empty()) return;
            zelkVolume& model = *objects.back().model;
            if (name == "v1") {
                // Triangles belong to a volume; one outside any volume has no part to join.
                if (model.parts.empty()) return;
                MeshFace face;
                face.corners[0] = cornerIndex(value);
                model.faces.push_back(face);
                openTriangle_ = triangle;
                openModel_ = &model;
                openFace_ = model.faces.size() - 1;
            } else if (triangle == openTriangle_ && &model == openModel_) {
                // v2 and v3 complete the face that v1 of the same triangle began; nothing else.
                model.faces[openFace_].corners[name == "v2" ? 1 : 2] = cornerIndex(value);
            }
        } else if (name == "r" || name == "g" || name == "b") {
            const int channel = colourChannel(value);
            if (name == "r")
                current_.setRed(channel);
            else if (name == "g")
                current_.setGreen(channel);
            else
                applyColour(*holder, channel);
        }
    }

    // After "b" the element that holds the colour element says where the colour goes.
    void applyColour(const TiXmlElement& blue, int channel) {
        current_.setBlue(channel);
        const TiXmlElement* colour = elementParent(blue);
        const TiXmlElement* owner = colour ? elementParent(*colour) : nullptr;
        if (isNamed(owner, "material")) {
            if (materials.empty()) return;
            materials.back().red = current_.red();
            materials.back().green = current_.green();
            materials.back().blue = current_.blue();
        } else if (isNamed(owner, "volume")) {
            if (objects.empty() || objects.back().model->parts.empty()) return;
            objects.back().model->parts.back().colour = current_;
        } else if (isNamed(owner, "object")) {
            if (!objectColours.empty()) objectColours.back() = current_;
        }
    }

    ModelIO::ModelList& models_;
    // The colour being assembled; opaque black until channels arrive (an "a" is not read).
    QColor current_{0, 0, 0, 255};
    const TiXmlElement* openTriangle_ = nullptr;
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
    model.vertices.resize(positions.size());
    for (std::size_t v = 0; v < positions.size(); ++v) {
        model.vertices[v].x = positions[v].x;
        model.vertices[v].y = positions[v].y;
        model.vertices[v].z = positions[v].z;
    }
    for (std::size_t f = 0; f < model.faces.size(); ++f)
        for (const std::int32_t corner : model.faces[f].corners)
            model.vertices[static_cast<std::size_t>(corner)].faces.push_back(
                static_cast<std::int32_t>(f));
}

}  // namespace

ZipExtraction extractFirstZipEntry(const QString& archivePath, const QString& targetPath,
                                   std::int64_t maxBytes) {
    const QByteArray encoded = QFile::encodeName(archivePath);
    std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen64(encoded.constData()), unzClose);
    if (!archive) return ZipExtraction::NotAnArchive;
    unzFile zip = archive.get();
    if (unzGoToFirstFile(zip) != UNZ_OK) return ZipExtraction::NotAnArchive;

    unz_file_info64 info{};
    int result = unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    if (result != UNZ_OK) {
        std::printf("error %d\n", result);
        return ZipExtraction::ReadFailed;
    }
    // The declared size bounds what the entry can give (the library stops there and checks
    // the CRC); the bytes are still counted below in case the archive lies.
    if (info.uncompressed_size > static_cast<ZPOS64_T>(maxBytes)) return ZipExtraction::TooLarge;

    result = unzOpenCurrentFile(zip);
    if (result != UNZ_OK) {
        std::printf("error %d\n", result);
        return ZipExtraction::ReadFailed;
    }
    FILE* target = platform::openFile(targetPath, "wb");
    if (!target) {
        unzCloseCurrentFile(zip);
        return ZipExtraction::WriteFailed;
    }

    ZipExtraction outcome = ZipExtraction::Done;
    std::vector<char> buffer(std::size_t(1) << 16);
    std::int64_t total = 0;
    for (;;) {
        const int got =
            unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (got < 0) {
            std::printf("error %d\n", got);
            outcome = ZipExtraction::ReadFailed;
            break;
        }
        if (got == 0) break;
        total += got;
        if (total > maxBytes) {
            outcome = ZipExtraction::TooLarge;
            break;
        }
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(got), target) !=
            static_cast<std::size_t>(got)) {
            outcome = ZipExtraction::WriteFailed;
            break;
        }
    }
    // Closing the entry after reading it whole checks its CRC.
    result = unzCloseCurrentFile(zip);
    if (outcome == ZipExtraction::Done && result != UNZ_OK) {
        std::printf("error %d\n", result);
        outcome = ZipExtraction::ReadFailed;
    }
    if (std::fclose(target) != 0 && outcome == ZipExtraction::Done)
        outcome = ZipExtraction::WriteFailed;
    return outcome;
}

bool ModelIO::readAmf(const QString& path, ModelList& models) {
    if (cancel_) return false;
    const QByteArray shownPath = path.toLocal8Bit();

    // The work file lives in a fresh folder of its own inside the private temporary folder:
    // no other load, program or user can see or replace it, and it is removed with the
    // folder when the reading ends.
    const QString tempRoot = tempFolderPath();
    if (tempRoot.isEmpty()) {
        std::printf("%s : no private temporary folder for the AMF work file\n",
                    shownPath.constData());
        return false;
    }
    QTemporaryDir workFolder(tempRoot + QStringLiteral("/amf-XXXXXX"));
    if (!workFolder.isValid()) {
        std::printf("%s : cannot make the AMF work folder\n", shownPath.constData());
        return false;
    }
    const QString workPath = workFolder.filePath(QLatin1String(kWorkFileName));

    if (startsWithXmlDeclaration(path)) {
        if (!copyFileBytes(path, workPath)) {
            std::printf("%s : cannot copy the AMF document\n", shownPath.constData());
            return false;
        }
    } else {
        switch (extractFirstZipEntry(path, workPath, kMaxZippedAmfBytes)) {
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
        }
    }

    const int depth = elementDepth(workPath);
    if (depth < 0) {
        std::printf("%s : cannot read the AMF work file\n", shownPath.constData());
        return false;
    }
    if (depth > kMaxElementDepth) {
        std::printf("%s : AMF elements nested deeper than %d levels, not loaded\n",
                    shownPath.constData(), kMaxElementDepth);
        return false;
    }

    std::vector<AmfObject> objects;
    std::vector<AmfMaterial> materials;
    std::vector<QColor> objectColours;
    {
        // The parsed tree is the largest thing a load holds; it is released before the
        // models are post-processed.
        TiXmlDocument document;
        FILE* work = platform::openFile(workPath, "rb");
        const bool parsed = work && document.LoadFile(work);
        if (work) std::fclose(work);
        if (!parsed) {
            std::printf("Failed to parse file \n");
            return false;
        }
        std::printf("\nStart Parsing \n");
        AmfWalk walk(models);
        walk.run(document);
        objects = std::move(walk.objects);
        materials = std::move(walk.materials);
        objectColours = std::move(walk.objectColours);
    }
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
