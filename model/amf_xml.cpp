// Two readers serve readXmlDocument. A fast scanner takes the plain XML that model files are
// made of (elements with attributes, character data, comments, an XML declaration, all in
// ASCII) and checks it for well-formedness as it goes; at anything outside that (entities,
// CDATA, processing instructions, a document type, other bytes, a malformed construct) it
// gives up, and the document is read again from its start by Qt's QXmlStreamReader, which
// knows all of XML. Neither builds a tree or recurses per level, so deep nesting costs no
// stack; the depth limit is still kept.
//
// Both read the document through SpaceRunLimiter: every run of white space longer than
// kKeptSpaceRun characters reaches them cut to that length. The fast scanner reads the file's
// bytes; the full parser reads it through XmlDocumentStream, which decodes a document in any
// other encoding (UTF-16 and UTF-32 among them) and cuts its white space as characters. The
// fast scanner handles a construct only once it lies whole in its buffer, and Qt's reader
// gathers a whole text node before it hands it over, so an uncut run of white space would cost
// memory of its own length (or send the document to the full parser, which gathers it).
// Cutting changes no structure: a run stays a run, every place that needs white space still
// has some and every place that forbids it still has some; only the length of long runs inside
// character data, attribute values, comments and the like changes, which no AMF value depends
// on (numbers skip white space).

#include "model/amf_xml.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/xml_document_stream.h"
#include "platform/file_io.h"

namespace {

// How often the handler hears how far the full parser got.
constexpr std::int64_t kReportBytes = std::int64_t(1) << 16;

// Character classes of the fast scanner, one table lookup per byte.
enum : unsigned char {
    kSpace = 1,      // XML white space
    kNameStart = 2,  // may begin a name (ASCII letters, "_", ":")
    kName = 4,       // may continue a name
    kText = 8,       // plain character data: ASCII, no control character but white space, no
                     // "<", "&" or ">"; everything else takes a closer look
};

struct CharClasses {
    unsigned char of[256] = {};
    constexpr CharClasses() {
        for (int c = 0x20; c < 0x7F; ++c) of[c] = kText;
        for (const char c : {'\t', '\n', '\r', ' '})
            of[static_cast<unsigned char>(c)] = kSpace | kText;
        for (const char c : {'<', '&', '>'}) of[static_cast<unsigned char>(c)] = 0;
        for (int c = 'a'; c <= 'z'; ++c) of[c] |= kNameStart | kName;
        for (int c = 'A'; c <= 'Z'; ++c) of[c] |= kNameStart | kName;
        for (const char c : {'_', ':'}) of[static_cast<unsigned char>(c)] |= kNameStart | kName;
        for (int c = '0'; c <= '9'; ++c) of[c] |= kName;
        for (const char c : {'-', '.'}) of[static_cast<unsigned char>(c)] |= kName;
    }
};
constexpr CharClasses kClasses;

bool is(char c, unsigned char classes) {
    return (kClasses.of[static_cast<unsigned char>(c)] & classes) != 0;
}

bool isXmlSpace(char c) { return is(c, kSpace); }

// A byte the fast scanner takes as character data: ASCII, no control character but white
// space. Everything else is left to the full parser.
bool isPlainChar(char c) { return is(c, kText) || c == '<' || c == '&' || c == '>'; }

// The deepest element nesting of the document, counted by a light scan that tells start, end
// and empty-element tags from comments, CDATA sections and other "<!" and "<?" constructs the
// way a lenient parser does: a comment ends at "-->", a CDATA section at "]]>", anything else
// begun by "<!" or "<?" (declarations included) at the first ">". Where the scan could differ
// from a parser (malformed tags) it counts a level too many, never one too few. It reads the
// document as the full parser does, in UTF-8. Returns -1 when the document cannot be read.
int scannedDepth(XmlDocumentStream& document) {
    std::vector<char> buffer(std::size_t(1) << 16);
    enum class State { Text, Open, Bang, StartTag, EndTag, Comment, CData, Other };
    State state = State::Text;
    static const char cdataOpen[] = "[CDATA[";
    int matched = 0;  // characters of "--" or "[CDATA[" seen after "<!"
    char quote = 0;   // the quote an attribute value in a start tag is waiting for
    char last = 0;    // previous character, and the one before it
    char beforeLast = 0;
    int depth = 0;
    int deepest = 0;
    qint64 got = 0;
    while ((got = document.read(buffer.data(), static_cast<qint64>(buffer.size()))) > 0) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(got); ++i) {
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
    return got < 0 || document.failed() ? -1 : deepest;
}

enum class Scan { Done, Stopped, TooDeep, GaveUp, Unreadable };

// The fast scanner. The file is read through a buffer; a construct (a tag, a comment, a text
// node) is handled only once it lies whole in the buffer, so one larger than the buffer makes
// the scanner give up.
class FastScanner {
public:
    FastScanner(FILE* file, XmlContentHandler& handler, int maxDepth)
        : file_(file), handler_(handler), maxDepth_(maxDepth), buffer_(kBufferSize) {}

    Scan run() {
        const Scan result = scanDocument();
        return stopped_ ? Scan::Stopped : result;
    }

private:
    static constexpr std::size_t kBufferSize = std::size_t(1) << 20;

    enum class Step { Ok, NeedMore, End, GiveUp, TooDeep };

    Scan scanDocument() {
        if (!fill()) return failed_ ? Scan::Unreadable : Scan::GaveUp;
        while (cursor_ < filled_ && isXmlSpace(buffer_[cursor_])) {
            ++cursor_;
            if (cursor_ == filled_ && !fill()) return failed_ ? Scan::Unreadable : Scan::GaveUp;
        }
        Step step = declaration();
        while (step == Step::Ok) {
            step = next();
            if (step != Step::NeedMore) continue;
            if (!handler_.keepReading(position())) return Scan::Stopped;
            step = fill() ? Step::Ok : Step::End;
        }
        if (failed_) return Scan::Unreadable;
        if (step == Step::TooDeep) return Scan::TooDeep;
        // The document is complete when the whole file was read and the root element closed.
        return step == Step::End && eofSeen_ && cursor_ == filled_ && rootClosed_ ? Scan::Done
                                                                                  : Scan::GaveUp;
    }

    // The bytes of the file read so far, less the unread tail of the buffer (which may have lost
    // white space, so the figure is close, not exact): for the progress only.
    std::int64_t position() const {
        return std::max<std::int64_t>(0, rawRead_ - static_cast<std::int64_t>(filled_ - cursor_));
    }

    // Keeps the unread bytes, moved to the front, and reads more behind them. False at the end
    // of the file, on a read error, when the buffer is full of one unfinished construct, and
    // when the handler stops the reading.
    bool fill() {
        const std::size_t tail = filled_ - cursor_;
        if (tail > 0 && cursor_ > 0) std::memmove(buffer_.data(), buffer_.data() + cursor_, tail);
        cursor_ = 0;
        filled_ = tail;
        if (filled_ == buffer_.size()) return false;
        // A piece of white space only may shrink to nothing: read on until something is kept,
        // telling the handler how far the reading got.
        for (bool first = true;; first = false) {
            if (!first && !handler_.keepReading(position())) {
                stopped_ = true;
                return false;
            }
            const std::size_t got =
                std::fread(buffer_.data() + filled_, 1, buffer_.size() - filled_, file_);
            if (got == 0) {
                if (std::ferror(file_))
                    failed_ = true;
                else
                    eofSeen_ = true;
                return false;
            }
            rawRead_ += static_cast<std::int64_t>(got);
            const std::size_t kept = spaces_.cut(buffer_.data() + filled_, got);
            filled_ += kept;
            if (kept > 0) return true;
        }
    }

    // The XML declaration, when the document begins with one: version 1.0, an optional
    // encoding that ASCII text reads the same in, an optional standalone.
    Step declaration() {
        for (;;) {
            const char* p = buffer_.data() + cursor_;
            const char* end = buffer_.data() + filled_;
            const std::size_t available = static_cast<std::size_t>(end - p);
            if (available < 6 && !eofSeen_ && !failed_) {
                fill();
                continue;
            }
            if (available < 6 || std::memcmp(p, "<?xml", 5) != 0) return Step::Ok;
            if (!isXmlSpace(p[5])) return Step::GiveUp;  // another processing instruction
            const char* close = static_cast<const char*>(memmem(p, available, "?>", 2));
            if (!close) {
                if (!eofSeen_ && fill()) continue;
                return Step::GiveUp;
            }
            if (!plainDeclaration(std::string(p + 5, close))) return Step::GiveUp;
            cursor_ = static_cast<std::size_t>(close + 2 - buffer_.data());
            return Step::Ok;
        }
    }

    static bool plainDeclaration(const std::string& text) {
        XmlDeclaration declaration;
        if (!parseXmlDeclaration(text, declaration) || declaration.version != "1.0") return false;
        std::string encoding = declaration.encoding;
        std::transform(encoding.begin(), encoding.end(), encoding.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        if (!encoding.empty() && encoding != "utf-8" && encoding != "us-ascii" &&
            encoding != "iso-8859-1")
            return false;
        const std::string& standalone = declaration.standalone;
        return standalone.empty() || standalone == "yes" || standalone == "no";
    }

    // One construct at the cursor.
    Step next() {
        if (cursor_ == filled_) return Step::NeedMore;
        const char* p = buffer_.data() + cursor_;
        const char* end = buffer_.data() + filled_;
        if (*p != '<') return inRoot() ? textNode(p, end) : spaceOutside(p, end);
        if (end - p < 4) return Step::NeedMore;
        if (p[1] == '/') return endTag(p, end);
        if (p[1] == '!') {
            if (p[2] == '-' && p[3] == '-') return comment(p, end);
            return Step::GiveUp;
        }
        if (p[1] == '?') return Step::GiveUp;
        if (rootClosed_) return Step::GiveUp;  // a second root element
        return startTag(p, end);
    }

    bool inRoot() const { return !openStarts_.empty(); }

    Step spaceOutside(const char* p, const char* end) {
        while (p != end && isXmlSpace(*p)) ++p;
        if (p != end && *p != '<') return Step::GiveUp;
        cursor_ = static_cast<std::size_t>(p - buffer_.data());
        return p == end ? Step::NeedMore : Step::Ok;
    }

    Step textNode(const char* p, const char* end) {
        const char* lt =
            static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
        if (!lt) return Step::NeedMore;
        // The classes every byte has, and those some byte lacks: one pass without branches.
        unsigned char all = kText | kSpace;
        unsigned char some = 0;
        for (const char* c = p; c != lt; ++c) {
            const unsigned char classes = kClasses.of[static_cast<unsigned char>(*c)];
            all &= classes;
            some |= static_cast<unsigned char>(~classes);
        }
        if (!(all & kText)) {
            // Of the bytes left, only ">" is plain here, and not as the end of "]]>".
            for (const char* c = p; c != lt; ++c) {
                if (is(*c, kText)) continue;
                if (*c != '>' || (c - p >= 2 && c[-1] == ']' && c[-2] == ']')) return Step::GiveUp;
            }
        }
        const bool blank = !(some & kSpace);
        if (!blank) handler_.text(std::string_view(p, static_cast<std::size_t>(lt - p)));
        cursor_ = static_cast<std::size_t>(lt - buffer_.data());
        return Step::Ok;
    }

    Step comment(const char* p, const char* end) {
        for (const char* c = p + 4; c < end; ++c) {
            if (!isPlainChar(*c)) return Step::GiveUp;
            if (*c != '-' || c + 1 == end) continue;
            if (c[1] != '-') continue;
            // "--" may only close the comment.
            if (c + 2 == end) return Step::NeedMore;
            if (c[2] != '>') return Step::GiveUp;
            cursor_ = static_cast<std::size_t>(c + 3 - buffer_.data());
            return Step::Ok;
        }
        return Step::NeedMore;
    }

    // A name at p; its end, or p when there is none.
    static const char* name(const char* p, const char* end) {
        if (p == end || !is(*p, kNameStart)) return p;
        ++p;
        while (p != end && is(*p, kName)) ++p;
        return p;
    }

    Step endTag(const char* p, const char* end) {
        if (!inRoot()) return Step::GiveUp;
        // The name must be the open element's, followed by white space or ">".
        const char* begin = p + 2;
        const std::size_t start = openStarts_.back();
        const std::size_t length = openNames_.size() - start;
        if (static_cast<std::size_t>(end - begin) <= length) return Step::NeedMore;
        for (std::size_t i = 0; i < length; ++i)
            if (openNames_[start + i] != begin[i]) return Step::GiveUp;
        const char* stop = begin + length;
        while (stop != end && isXmlSpace(*stop)) ++stop;
        if (stop == end) return Step::NeedMore;
        if (*stop != '>') return Step::GiveUp;
        openNames_.resize(start);
        openStarts_.pop_back();
        handler_.endElement();
        if (openStarts_.empty()) rootClosed_ = true;
        cursor_ = static_cast<std::size_t>(stop + 1 - buffer_.data());
        return Step::Ok;
    }

    Step startTag(const char* p, const char* end) {
        const char* begin = p + 1;
        const char* c = name(begin, end);
        if (c == end) return Step::NeedMore;
        if (c == begin) return Step::GiveUp;
        const std::string_view elementName(begin, static_cast<std::size_t>(c - begin));
        attributeNames_.clear();
        std::string_view firstValue;
        for (;;) {
            const char* afterName = c;
            while (c != end && isXmlSpace(*c)) ++c;
            if (c == end) return Step::NeedMore;
            if (*c == '>' || *c == '/') {
                if (*c == '/') {
                    if (c + 1 == end) return Step::NeedMore;
                    if (c[1] != '>') return Step::GiveUp;
                }
                const bool empty = *c == '/';
                if (openStarts_.size() >= static_cast<std::size_t>(maxDepth_)) return Step::TooDeep;
                handler_.startElement(elementName, attributeNames_.empty() ? nullptr : &firstValue);
                if (empty) {
                    handler_.endElement();
                    if (openStarts_.empty()) rootClosed_ = true;
                } else {
                    openStarts_.push_back(openNames_.size());
                    // Names are short: a plain loop beats a library call.
                    for (const char n : elementName) openNames_.push_back(n);
                }
                cursor_ = static_cast<std::size_t>(c + (empty ? 2 : 1) - buffer_.data());
                return Step::Ok;
            }
            // An attribute: white space before it, name, =, quoted value.
            if (c == afterName) return Step::GiveUp;
            const char* attributeBegin = c;
            c = name(c, end);
            if (c == end) return Step::NeedMore;
            if (c == attributeBegin) return Step::GiveUp;
            const std::string_view attributeName(attributeBegin,
                                                 static_cast<std::size_t>(c - attributeBegin));
            while (c != end && isXmlSpace(*c)) ++c;
            if (c == end) return Step::NeedMore;
            if (*c++ != '=') return Step::GiveUp;
            while (c != end && isXmlSpace(*c)) ++c;
            if (c == end) return Step::NeedMore;
            if (*c != '"' && *c != '\'') return Step::GiveUp;
            const char quote = *c++;
            const char* valueBegin = c;
            while (c != end && *c != quote) {
                if (!isPlainChar(*c) || *c == '<' || *c == '&') return Step::GiveUp;
                ++c;
            }
            if (c == end) return Step::NeedMore;
            // White space in a value other than the space itself would be turned into spaces.
            for (const char* v = valueBegin; v != c; ++v)
                if (isXmlSpace(*v) && *v != ' ') return Step::GiveUp;
            if (std::find(attributeNames_.begin(), attributeNames_.end(), attributeName) !=
                attributeNames_.end())
                return Step::GiveUp;
            if (attributeNames_.empty())
                firstValue = std::string_view(valueBegin, static_cast<std::size_t>(c - valueBegin));
            attributeNames_.push_back(attributeName);
            ++c;
        }
    }

    FILE* file_;
    XmlContentHandler& handler_;
    const int maxDepth_;
    std::vector<char> buffer_;
    std::size_t cursor_ = 0;
    std::size_t filled_ = 0;
    std::int64_t rawRead_ = 0;  // bytes read from the file
    SpaceRunLimiter<char> spaces_;
    bool eofSeen_ = false;
    bool failed_ = false;
    bool stopped_ = false;  // the handler said no while white space was read
    bool rootClosed_ = false;
    // The names of the open elements, outermost first, one after the other, and where each
    // begins.
    std::vector<char> openNames_;
    std::vector<std::size_t> openStarts_;
    std::vector<std::string_view> attributeNames_;
};

// The full parser, for documents the fast scanner gave up on.
XmlReadResult readWithQt(XmlDocumentStream& file, XmlContentHandler& handler) {
    QXmlStreamReader reader(&file);
    reader.setNamespaceProcessing(false);
    // Consecutive character data is one text node until another node comes; a CDATA section
    // is a node of its own.
    QByteArray pending;
    bool pendingBlank = true;
    const auto flush = [&] {
        if (!pending.isEmpty() && !pendingBlank)
            handler.text(
                std::string_view(pending.constData(), static_cast<std::size_t>(pending.size())));
        pending.clear();
        pendingBlank = true;
    };
    std::int64_t reported = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters && !reader.isCDATA()) {
            pending += reader.text().toUtf8();
            pendingBlank = pendingBlank && reader.isWhitespace();
            continue;
        }
        flush();
        if (token == QXmlStreamReader::StartElement) {
            const QByteArray name = reader.qualifiedName().toUtf8();
            const QXmlStreamAttributes attributes = reader.attributes();
            QByteArray first;
            std::string_view firstValue;
            if (!attributes.isEmpty()) {
                first = attributes.first().value().toUtf8();
                firstValue =
                    std::string_view(first.constData(), static_cast<std::size_t>(first.size()));
            }
            handler.startElement(
                std::string_view(name.constData(), static_cast<std::size_t>(name.size())),
                attributes.isEmpty() ? nullptr : &firstValue);
        } else if (token == QXmlStreamReader::EndElement) {
            handler.endElement();
        } else if (token == QXmlStreamReader::Characters) {
            const QByteArray text = reader.text().toUtf8();
            handler.text(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        }
        const std::int64_t position = file.rawPosition();
        if (position - reported >= kReportBytes) {
            reported = position;
            if (!handler.keepReading(position)) return XmlReadResult::Stopped;
        }
    }
    if (reader.hasError())
        return file.failed() ? XmlReadResult::Unreadable : XmlReadResult::NotWellFormed;
    return XmlReadResult::Done;
}

}  // namespace

XmlReadResult readXmlDocument(const QString& path, XmlContentHandler& handler, int maxDepth) {
    {
        std::unique_ptr<FILE, int (*)(FILE*)> file(platform::openRegularFile(path), std::fclose);
        if (!file) return XmlReadResult::Unreadable;
        switch (FastScanner(file.get(), handler, maxDepth).run()) {
            case Scan::Done:
                return XmlReadResult::Done;
            case Scan::Stopped:
                return XmlReadResult::Stopped;
            case Scan::TooDeep:
                return XmlReadResult::TooDeep;
            case Scan::Unreadable:
                return XmlReadResult::Unreadable;
            case Scan::GaveUp:
                break;
        }
    }
    handler.restart();
    // The document is read twice, by the depth scan and by the parser, each time from its start.
    XmlReadResult refusal = XmlReadResult::Done;
    const auto started = [&](XmlDocumentStream& document) {
        switch (document.start()) {
            case XmlDocumentStream::Start::Ready:
                return true;
            case XmlDocumentStream::Start::Unreadable:
                refusal = XmlReadResult::Unreadable;
                return false;
            case XmlDocumentStream::Start::Refused:
                refusal = XmlReadResult::NotWellFormed;
                return false;
        }
        return false;
    };
    {
        XmlDocumentStream document(path);
        if (!started(document)) return refusal;
        const int depth = scannedDepth(document);
        if (depth < 0) return XmlReadResult::Unreadable;
        if (depth > maxDepth) return XmlReadResult::TooDeep;
    }
    XmlDocumentStream document(path);
    if (!started(document)) return refusal;
    return readWithQt(document, handler);
}
