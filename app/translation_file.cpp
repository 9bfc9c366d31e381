#include "app/translation_file.h"

#include <QSet>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/file_io.h"

namespace translationfile {

namespace {

// The header every compiled translation file begins with.
const unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                  0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// Section tags.
constexpr unsigned char kContexts = 0x2f;
constexpr unsigned char kHashes = 0x42;
constexpr unsigned char kMessages = 0x69;
constexpr unsigned char kNumerusRules = 0x88;
constexpr unsigned char kDependencies = 0x96;
constexpr unsigned char kLanguage = 0xa7;

// Field tags inside a message record, as lrelease writes them: the record's end, a translation
// (UTF-16, big-endian), a four-byte obsolete field, and the source text, context and comment
// (bytes), each of the last four led by its 32-bit length.
constexpr unsigned char kFieldEnd = 1;
constexpr unsigned char kFieldTranslation = 3;
constexpr unsigned char kFieldObsolete = 5;
constexpr unsigned char kFieldSourceText = 6;
constexpr unsigned char kFieldContext = 7;
constexpr unsigned char kFieldComment = 8;

// Operators of the plural-form rules.
constexpr unsigned char kRuleOpMask = 0x07;
constexpr unsigned char kRuleEqual = 0x01;
constexpr unsigned char kRuleBetween = 0x04;
constexpr unsigned char kRuleAnd = 0xfd;
constexpr unsigned char kRuleOr = 0xfe;
constexpr unsigned char kRuleNew = 0xff;

quint32 read32(const unsigned char* p) {
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

quint16 read16(const unsigned char* p) { return quint16((p[0] << 8) | p[1]); }

struct Section {
    const unsigned char* data = nullptr;
    quint32 length = 0;
};

// The message records one after another; the start offset of each goes to starts.
QString messagesFault(const Section& messages, std::vector<quint32>& starts) {
    const unsigned char* m = messages.data;
    const quint32 length = messages.length;
    quint32 at = 0;
    while (at < length) {
        starts.push_back(at);
        bool ended = false;
        while (!ended) {
            if (at >= length) return QStringLiteral("a message runs past its section");
            const unsigned char tag = m[at++];
            switch (tag) {
                case kFieldEnd:
                    ended = true;
                    break;
                case kFieldObsolete:
                    if (length - at < 4) return QStringLiteral("a message runs past its section");
                    at += 4;
                    break;
                case kFieldTranslation:
                case kFieldSourceText:
                case kFieldContext:
                case kFieldComment: {
                    if (length - at < 4) return QStringLiteral("a message runs past its section");
                    const quint32 size = read32(m + at);
                    at += 4;
                    // Also refuses the "null text" length 0xffffffff, which QTranslator would
                    // take as a step backwards.
                    if (size > length - at)
                        return QStringLiteral("a message field runs past its section");
                    if (tag == kFieldTranslation && size % 2 != 0)
                        return QStringLiteral("a translation of half a character");
                    at += size;
                    break;
                }
                default:
                    return QStringLiteral("unknown message field %1").arg(tag);
            }
        }
    }
    if (starts.empty()) return QStringLiteral("no messages");
    return QString();
}

QString hashesFault(const Section& hashes, const std::vector<quint32>& starts) {
    if (hashes.length % 8 != 0) return QStringLiteral("hash table of partial entries");
    quint32 previous = 0;
    for (quint32 at = 0; at < hashes.length; at += 8) {
        const quint32 hash = read32(hashes.data + at);
        const quint32 offset = read32(hashes.data + at + 4);
        // The lookup is a binary search over the hashes.
        if (at > 0 && hash < previous) return QStringLiteral("hash table out of order");
        previous = hash;
        // starts is ascending: the records were read in order.
        if (!std::binary_search(starts.begin(), starts.end(), offset))
            return QStringLiteral("hash table entry not at a message");
    }
    return QString();
}

// A table of 16-bit bucket offsets (in 2-byte units from the table's end), each bucket a list
// of length-led context names ended by a zero length.
QString contextsFault(const Section& contexts) {
    const unsigned char* c = contexts.data;
    const quint32 length = contexts.length;
    if (length < 2) return QStringLiteral("context table too short");
    const quint32 buckets = read16(c);
    if (buckets == 0) return QStringLiteral("context table without buckets");
    const quint32 names = 2 + 2 * buckets;
    if (names > length) return QStringLiteral("context table runs past its section");
    for (quint32 b = 0; b < buckets; ++b) {
        const quint32 offset = read16(c + 2 + 2 * b);
        if (offset == 0) continue;
        quint32 at = names + 2 * offset;
        for (;;) {
            if (at >= length) return QStringLiteral("context bucket runs past its section");
            const quint32 size = c[at++];
            if (size == 0) break;
            if (size > length - at) return QStringLiteral("context name runs past its section");
            at += size;
        }
    }
    return QString();
}

// The same rule grammar QTranslator accepts: operator, operand (a second one for "between"),
// joined by and, or or a new rule.
QString numerusRulesFault(const Section& rules) {
    const unsigned char* r = rules.data;
    const quint32 length = rules.length;
    quint32 at = 0;
    for (;;) {
        const unsigned char opcode = r[at];
        if (opcode & 0x80) return QStringLiteral("bad plural rule");
        const unsigned char op = opcode & kRuleOpMask;
        if (op < kRuleEqual || op > kRuleBetween) return QStringLiteral("bad plural rule");
        const quint32 operands = op == kRuleBetween ? 2 : 1;
        if (length - at - 1 < operands) return QStringLiteral("plural rule without operand");
        at += 1 + operands;
        if (at == length) return QString();
        const unsigned char join = r[at];
        if (join != kRuleAnd && join != kRuleOr && join != kRuleNew)
            return QStringLiteral("bad plural rule");
        if (++at == length) return QStringLiteral("plural rule without operand");
    }
}

}  // namespace

QString structureFault(const QByteArray& data) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const quint32 size = static_cast<quint32>(data.size());
    if (data.size() > kMaxFileBytes) return QStringLiteral("file too large");
    if (size < sizeof kMagic || std::memcmp(bytes, kMagic, sizeof kMagic) != 0)
        return QStringLiteral("not a translation file");

    Section contexts, hashes, messages, numerus;
    QSet<unsigned char> seen;
    quint32 at = sizeof kMagic;
    while (at < size) {
        if (size - at < 5) return QStringLiteral("section header cut off");
        const unsigned char tag = bytes[at];
        const quint32 length = read32(bytes + at + 1);
        at += 5;
        if (length > size - at) return QStringLiteral("section runs past the end of the file");
        if (length == 0) return QStringLiteral("empty section");
        if (seen.contains(tag)) return QStringLiteral("section %1 twice").arg(tag);
        seen.insert(tag);
        const Section section{bytes + at, length};
        switch (tag) {
            case kContexts:
                contexts = section;
                break;
            case kHashes:
                hashes = section;
                break;
            case kMessages:
                messages = section;
                break;
            case kNumerusRules:
                numerus = section;
                break;
            case kLanguage:
                break;
            case kDependencies:
                return QStringLiteral("depends on other translation files");
            default:
                return QStringLiteral("unknown section %1").arg(tag);
        }
        at += length;
    }
    // A hash table names offsets into the messages; a file without either holds no translation
    // (the translator then cannot be installed, which the caller reports).
    if (hashes.data && !messages.data) return QStringLiteral("hash table without messages");

    std::vector<quint32> starts;
    QString fault;
    if (messages.data) fault = messagesFault(messages, starts);
    if (fault.isEmpty() && hashes.data) fault = hashesFault(hashes, starts);
    if (fault.isEmpty() && contexts.data) fault = contextsFault(contexts);
    if (fault.isEmpty() && numerus.data) fault = numerusRulesFault(numerus);
    return fault;
}

bool readFile(const QString& path, QByteArray& data, QString& fault) {
    data.clear();
    FILE* file = platform::openRegularFile(path);
    if (!file) {
        fault = QStringLiteral("cannot be opened as a file");
        return false;
    }
    char chunk[65536];
    std::size_t count = 0;
    bool tooLarge = false;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        data.append(chunk, static_cast<int>(count));
        if (data.size() > kMaxFileBytes) {
            tooLarge = true;
            break;
        }
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || tooLarge) {
        data.clear();
        fault = failed ? QStringLiteral("read error") : QStringLiteral("file too large");
        return false;
    }
    return true;
}

}  // namespace translationfile
