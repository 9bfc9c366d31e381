#pragma once

// An XML document as the full parser and the depth scan of amf_xml read it: always UTF-8,
// whatever encoding the file is in, and with every long run of white space cut short.
//
// A document is stored in UTF-8 (or another encoding whose white space is the ASCII bytes),
// in UTF-16 or in UTF-32; its first bytes tell which, as an XML parser tells them (a
// byte-order mark, or the zero bytes around the first "<" or white space). An encoding named
// by the declaration must agree with that: a UTF-16 document may name UTF-16, an ASCII-based
// one any encoding that reads the declaration the same as ASCII does. The stream decodes the
// document itself and hands it on as UTF-8 behind a declaration without an encoding, so the
// parser never switches to an encoding whose white space the cutting would not see.

#include <QChar>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QTextCodec;
class QTextDecoder;
class QTextEncoder;

// The longest run of white space the XML readers see: far more than any indentation, far less
// than the fast scanner's buffer.
constexpr std::size_t kKeptSpaceRun = 4096;

// 1 for XML white space (space, tab, line feed, carriage return), else 0: of a code point, a
// byte and a UTF-16 unit.
inline unsigned xmlSpaceCodeBit(std::uint32_t code) {
    return code <= 0x20 ? static_cast<unsigned>((0x100002600ull >> code) & 1u) : 0u;
}
inline unsigned xmlSpaceBit(char c) { return xmlSpaceCodeBit(static_cast<unsigned char>(c)); }
inline unsigned xmlSpaceBit(QChar c) { return xmlSpaceCodeBit(c.unicode()); }

// Cuts every run of XML white space in a stream of characters (bytes of an ASCII-based
// encoding, or decoded UTF-16 units) to its first kKeptSpaceRun characters. The characters
// arrive piece by piece; a run may go on from one piece into the next.
template <typename Char>
class SpaceRunLimiter {
public:
    // Cuts the piece in place; returns its new length.
    std::size_t cut(Char* data, std::size_t size) {
        // Until the first character to drop nothing moves: only the run is counted, without a
        // branch per character.
        std::size_t i = 0;
        for (; i < size; ++i) {
            run_ = (run_ + 1) * xmlSpaceBit(data[i]);
            if (run_ > kKeptSpaceRun) break;
        }
        if (i == size) return size;
        run_ = kKeptSpaceRun;
        std::size_t kept = i;
        for (++i; i < size; ++i) {
            const Char c = data[i];
            if (xmlSpaceBit(c)) {
                if (run_ == kKeptSpaceRun) continue;
                ++run_;
            } else {
                run_ = 0;
            }
            data[kept++] = c;
        }
        return kept;
    }

private:
    std::size_t run_ = 0;  // white-space characters kept since the last other character
};

// The pseudo-attributes of an XML declaration.
struct XmlDeclaration {
    std::string version;
    std::string encoding;    // empty when not given
    std::string standalone;  // empty when not given
};

// Reads the text between "<?xml" and "?>": white space and the version, then optionally the
// encoding and the standalone flag, each after white space, then optional white space; each
// value in single or double quotes. False when the text is not of that form; the values are
// not checked.
bool parseXmlDeclaration(std::string_view text, XmlDeclaration& declaration);

class XmlDocumentStream final : public QIODevice {
public:
    enum class Start { Ready, Unreadable, Refused };

    explicit XmlDocumentStream(const QString& path);
    ~XmlDocumentStream() override;

    // Whether the file's first token after white space, read in the encoding its first bytes
    // tell, is exactly "<?xml" (followed by white space or the end): a plain XML document.
    static bool beginsWithDeclaration(const QString& path);

    // Opens the file, tells its encoding and reads its declaration. Refused: the declaration
    // is malformed, or names an encoding that is unknown or disagrees with the document's
    // bytes. When Ready the stream is open for reading.
    Start start();

    bool isSequential() const override { return true; }
    // A read of the file failed.
    bool failed() const { return failed_; }
    // The bytes of the file read so far.
    std::int64_t rawPosition() const { return rawRead_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool openFile();
    // Reads the byte-order mark or the zero bytes of the first character, and passes the mark.
    void detectForm();
    // Makes at least `bytes` unread bytes available; false at the end of the file or on error.
    bool ensure(std::size_t bytes);
    // The code unit `index` units past the next unread one; -1 when the file ends before it.
    std::int64_t unitAt(std::size_t index);
    void consumeUnits(std::size_t count) { rawBegin_ += count * unitBytes_; }
    bool declarationAhead(bool (*isSpace)(std::int64_t));
    // The codec for the rest of the document when its declaration names `encoding`; null when
    // the name is unknown or disagrees with the document's bytes.
    QTextCodec* declaredCodec(QTextCodec* detected, const std::string& declarationText,
                              const std::string& encoding) const;
    // Reads the next piece of the file into pending_; false at the end or on error.
    bool produce();

    QString path_;
    FILE* file_ = nullptr;
    std::vector<char> raw_;
    std::size_t rawBegin_ = 0;  // unread bytes of raw_: [rawBegin_, rawEnd_)
    std::size_t rawEnd_ = 0;
    std::size_t unitBytes_ = 1;  // 1: an ASCII-based encoding; 2: UTF-16; 4: UTF-32
    bool bigEndian_ = false;
    bool fileEnded_ = false;
    bool failed_ = false;
    std::int64_t rawRead_ = 0;
    // Null while the document passes as the UTF-8 it is.
    std::unique_ptr<QTextDecoder> decoder_;
    std::unique_ptr<QTextEncoder> encoder_;  // to UTF-8, with the decoder
    SpaceRunLimiter<char> byteSpaces_;
    SpaceRunLimiter<QChar> decodedSpaces_;
    QByteArray pending_;  // UTF-8 not yet handed out, from pendingAt_ on
    int pendingAt_ = 0;
};
