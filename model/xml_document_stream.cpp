#include "model/xml_document_stream.h"

#include <QTextCodec>
#include <algorithm>
#include <cstring>

#include "platform/file_io.h"

namespace {

// Bytes read from the file at a time.
constexpr std::size_t kRawPiece = std::size_t(1) << 16;

// A declaration takes some 50 characters; with every run of white space in it kept as one
// character, one far longer is none.
constexpr std::size_t kLongestDeclaration = 1024;

// IANA numbers of the codecs the stream tells by the document's first bytes.
constexpr int kUtf8 = 106;
constexpr int kUtf16Be = 1013;
constexpr int kUtf16Le = 1014;
constexpr int kUtf16 = 1015;
constexpr int kUtf32 = 1017;
constexpr int kUtf32Be = 1018;
constexpr int kUtf32Le = 1019;

bool isWide(int mib) {
    return mib == kUtf16Be || mib == kUtf16Le || mib == kUtf16 || mib == kUtf32 ||
           mib == kUtf32Be || mib == kUtf32Le;
}

bool isXmlSpaceUnit(std::int64_t unit) {
    return unit >= 0 && xmlSpaceCodeBit(static_cast<std::uint32_t>(unit)) != 0;
}

// White space as isspace gives it in the C locale.
bool isCSpaceUnit(std::int64_t unit) { return unit == ' ' || (unit >= '\t' && unit <= '\r'); }

}  // namespace

bool parseXmlDeclaration(std::string_view text, XmlDeclaration& declaration) {
    std::size_t i = 0;
    const auto space = [&] {
        const std::size_t start = i;
        while (i < text.size() && xmlSpaceBit(text[i])) ++i;
        return i > start;
    };
    // name S? = S? 'value' or "value"
    const auto pseudo = [&](std::string_view name, std::string& value) {
        if (text.substr(i, name.size()) != name) return false;
        i += name.size();
        space();
        if (i >= text.size() || text[i] != '=') return false;
        ++i;
        space();
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
        const char quote = text[i++];
        const std::size_t close = text.find(quote, i);
        if (close == std::string_view::npos) return false;
        value = std::string(text.substr(i, close - i));
        i = close + 1;
        return true;
    };
    declaration = XmlDeclaration();
    if (!space() || !pseudo("version", declaration.version)) return false;
    std::size_t mark = i;
    if (space() && pseudo("encoding", declaration.encoding)) {
        if (declaration.encoding.empty()) return false;
        mark = i;
    } else {
        declaration.encoding.clear();
        i = mark;
    }
    if (space() && pseudo("standalone", declaration.standalone)) {
        if (declaration.standalone.empty()) return false;
    } else {
        declaration.standalone.clear();
        i = mark;
    }
    space();
    return i == text.size();
}

XmlDocumentStream::XmlDocumentStream(const QString& path) : path_(path), raw_(kRawPiece) {}

XmlDocumentStream::~XmlDocumentStream() {
    if (file_) std::fclose(file_);
}

bool XmlDocumentStream::beginsWithDeclaration(const QString& path) {
    XmlDocumentStream stream(path);
    if (!stream.openFile()) return false;
    stream.detectForm();
    while (isCSpaceUnit(stream.unitAt(0))) stream.consumeUnits(1);
    return stream.declarationAhead(isCSpaceUnit);
}

bool XmlDocumentStream::openFile() {
    file_ = platform::openRegularFile(path_);
    return file_ != nullptr;
}

void XmlDocumentStream::detectForm() {
    ensure(4);
    const std::size_t size = std::min<std::size_t>(4, rawEnd_ - rawBegin_);
    const auto* bytes = reinterpret_cast<const unsigned char*>(raw_.data() + rawBegin_);
    const auto at = [&](std::size_t i) { return i < size ? int{bytes[i]} : -1; };
    // Without a mark a document begins with "<" or with white space.
    const auto opening = [](int c) { return c == '<' || isXmlSpaceUnit(c); };
    struct Form {
        std::size_t unitBytes;
        bool bigEndian;
        std::size_t markBytes;
    };
    Form form{1, false, 0};
    if (at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF)
        form = {4, true, 4};
    else if (at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0)
        form = {4, false, 4};
    else if (opening(at(0)) && at(1) == 0 && at(2) == 0 && at(3) == 0)
        form = {4, false, 0};
    else if (at(0) == 0 && at(1) == 0 && at(2) == 0 && opening(at(3)))
        form = {4, true, 0};
    else if (at(0) == 0xFE && at(1) == 0xFF)
        form = {2, true, 2};
    else if (at(0) == 0xFF && at(1) == 0xFE)
        form = {2, false, 2};
    else if (opening(at(0)) && at(1) == 0)
        form = {2, false, 0};
    else if (at(0) == 0 && opening(at(1)))
        form = {2, true, 0};
    else if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF)
        form = {1, false, 3};
    unitBytes_ = form.unitBytes;
    bigEndian_ = form.bigEndian;
    rawBegin_ += form.markBytes;
}

bool XmlDocumentStream::ensure(std::size_t bytes) {
    if (rawEnd_ - rawBegin_ >= bytes) return true;
    if (rawBegin_ > 0) {
        std::memmove(raw_.data(), raw_.data() + rawBegin_, rawEnd_ - rawBegin_);
        rawEnd_ -= rawBegin_;
        rawBegin_ = 0;
    }
    while (rawEnd_ < bytes && !fileEnded_) {
        const std::size_t got = std::fread(raw_.data() + rawEnd_, 1, raw_.size() - rawEnd_, file_);
        if (got == 0) {
            failed_ = std::ferror(file_) != 0;
            fileEnded_ = true;
        }
        rawEnd_ += got;
        rawRead_ += static_cast<std::int64_t>(got);
    }
    return rawEnd_ >= bytes;
}

std::int64_t XmlDocumentStream::unitAt(std::size_t index) {
    const std::size_t offset = index * unitBytes_;
    if (!ensure(offset + unitBytes_)) return -1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(raw_.data() + rawBegin_ + offset);
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < unitBytes_; ++k)
        value = (value << 8) | bytes[bigEndian_ ? k : unitBytes_ - 1 - k];
    return value;
}

bool XmlDocumentStream::declarationAhead(bool (*isSpace)(std::int64_t)) {
    static const char opening[] = "<?xml";
    for (std::size_t i = 0; i < 5; ++i)
        if (unitAt(i) != opening[i]) return false;
    const std::int64_t after = unitAt(5);
    return after < 0 || isSpace(after);
}

QTextCodec* XmlDocumentStream::declaredCodec(QTextCodec* detected,
                                             const std::string& declarationText,
                                             const std::string& encoding) const {
    QTextCodec* named = QTextCodec::codecForName(QByteArray::fromStdString(encoding));
    if (!named) return nullptr;
    const int mib = named->mibEnum();
    // A UTF-16 or UTF-32 document is decoded as its first bytes tell; the name may only agree.
    if (unitBytes_ == 2) return mib == kUtf16 || mib == detected->mibEnum() ? detected : nullptr;
    if (unitBytes_ == 4) return mib == kUtf32 || mib == detected->mibEnum() ? detected : nullptr;
    // The declaration was read as ASCII: the encoding it names must read it the same.
    if (isWide(mib)) return nullptr;
    const QByteArray ascii = QByteArray::fromStdString(declarationText);
    const std::unique_ptr<QTextEncoder> encoder(named->makeEncoder(QTextCodec::IgnoreHeader));
    return encoder->fromUnicode(QString::fromLatin1(ascii)) == ascii ? named : nullptr;
}

XmlDocumentStream::Start XmlDocumentStream::start() {
    if (!openFile()) return Start::Unreadable;
    detectForm();
    // White space in front of the declaration is passed over.
    while (isXmlSpaceUnit(unitAt(0))) consumeUnits(1);
    if (failed_) return Start::Unreadable;
    // A document begins with markup. "<" and a zero character would also tell the parser, as
    // the first bytes of what the stream hands on, that UTF-16 follows.
    if (unitAt(0) != '<' || unitAt(1) == 0) return failed_ ? Start::Unreadable : Start::Refused;

    QTextCodec* codec =
        QTextCodec::codecForMib(unitBytes_ == 1   ? kUtf8
                                : unitBytes_ == 2 ? (bigEndian_ ? kUtf16Be : kUtf16Le)
                                                  : (bigEndian_ ? kUtf32Be : kUtf32Le));
    if (declarationAhead(isXmlSpaceUnit)) {
        std::string text = "<?xml";
        consumeUnits(5);
        bool closed = false;
        while (text.size() <= kLongestDeclaration) {
            const std::int64_t unit = unitAt(0);
            if (unit <= 0 || unit > 0x7F) break;
            if (unit == '?' && unitAt(1) == '>') {
                consumeUnits(2);
                text += "?>";
                closed = true;
                break;
            }
            consumeUnits(1);
            if (!isXmlSpaceUnit(unit) || !xmlSpaceBit(text.back())) text += static_cast<char>(unit);
        }
        if (failed_) return Start::Unreadable;
        XmlDeclaration declaration;
        if (!closed ||
            !parseXmlDeclaration(std::string_view(text).substr(5, text.size() - 7), declaration))
            return Start::Refused;
        // Both values go back into a declaration of our own.
        const auto plain = [](const std::string& value, const char* allowed) {
            return value.find_first_not_of(allowed) == std::string::npos;
        };
        if (!plain(declaration.version, "0123456789.") ||
            !plain(declaration.standalone, "abcdefghijklmnopqrstuvwxyz"))
            return Start::Refused;
        if (!declaration.encoding.empty()) {
            codec = declaredCodec(codec, text, declaration.encoding);
            if (!codec) return Start::Refused;
        }
        pending_ = "<?xml version=\"" + QByteArray::fromStdString(declaration.version) + "\"";
        if (!declaration.standalone.empty())
            pending_ += " standalone=\"" + QByteArray::fromStdString(declaration.standalone) + "\"";
        pending_ += "?>";
    }
    if (codec->mibEnum() != kUtf8) {
        decoder_.reset(codec->makeDecoder(QTextCodec::IgnoreHeader));
        encoder_.reset(QTextCodec::codecForMib(kUtf8)->makeEncoder(QTextCodec::IgnoreHeader));
    }
    return open(QIODevice::ReadOnly) ? Start::Ready : Start::Unreadable;
}

bool XmlDocumentStream::produce() {
    if (rawBegin_ == rawEnd_ && !ensure(1)) return false;
    char* piece = raw_.data() + rawBegin_;
    const std::size_t size = rawEnd_ - rawBegin_;
    rawBegin_ = rawEnd_;
    if (!decoder_) {
        pending_.append(piece, static_cast<int>(byteSpaces_.cut(piece, size)));
        return true;
    }
    QString text = decoder_->toUnicode(piece, static_cast<int>(size));
    text.resize(
        static_cast<int>(decodedSpaces_.cut(text.data(), static_cast<std::size_t>(text.size()))));
    // The encoder keeps the first unit of a pair that the piece ends with until the second
    // comes with the next piece; a text's own toUtf8() would make each half a "?".
    pending_ += encoder_->fromUnicode(text);
    return true;
}

qint64 XmlDocumentStream::readData(char* data, qint64 maxSize) {
    if (maxSize <= 0) return 0;
    // A piece of white space only may shrink to nothing: read on until something is kept,
    // since nothing read means the end of the document to the parser.
    while (pendingAt_ == pending_.size()) {
        pending_.clear();
        pendingAt_ = 0;
        if (!produce()) return failed_ ? -1 : 0;
    }
    const int count = static_cast<int>(std::min<qint64>(maxSize, pending_.size() - pendingAt_));
    std::memcpy(data, pending_.constData() + pendingAt_, static_cast<std::size_t>(count));
    pendingAt_ += count;
    return count;
}
