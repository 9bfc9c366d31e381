#pragma once

// The line format shared by the per-cartridge and the common profile files: "key(legend): value"
// with an optional minimum and maximum after the value, one setting a line, CR LF on writing
// and CR LF or LF on reading. Keys are matched by prefix, so the legend is free text.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdio>
#include <string>

#include "profiles/slice_profile.h"

namespace profiletext {

// One setting of a record R as the file stores it. Exactly one member pointer is set.
template <class R>
struct FieldRef {
    RangedDouble R::*doubleMember = nullptr;
    RangedInt R::*intMember = nullptr;
    bool R::*boolMember = nullptr;
    QString R::*textMember = nullptr;
};

template <class R>
constexpr FieldRef<R> field(RangedDouble R::*member) {
    return {member, nullptr, nullptr, nullptr};
}
template <class R>
constexpr FieldRef<R> field(RangedInt R::*member) {
    return {nullptr, member, nullptr, nullptr};
}
template <class R>
constexpr FieldRef<R> field(bool R::*member) {
    return {nullptr, nullptr, member, nullptr};
}
template <class R>
constexpr FieldRef<R> field(QString R::*member) {
    return {nullptr, nullptr, nullptr, member};
}

// A line as written: the key with its legend and colon, the setting, and whether the limits
// follow the value.
template <class R>
struct WrittenLine {
    const char* text;
    FieldRef<R> ref;
    bool withLimits;
};

// A name that a line's key is matched against (by prefix), and the setting it fills.
template <class R>
struct ReadName {
    const char* name;
    FieldRef<R> ref;
};

// The two texts that open a range message; the limit word, "- current value - " and the
// value word follow.
struct RangeMessages {
    const char* minPrefix;
    const char* maxPrefix;
};

// Key and value of one line: the key ends at the first colon or blank, the value starts two
// characters later (after ": ").
struct KeyValue {
    std::string key;
    std::string value;
};
KeyValue splitLine(const std::string& line);

// True when a number line's value text holds no value: nothing but blanks, or only the two
// limits after a blank (the value word deleted, "key:  180 230"). Such a line stores its
// limits, if any, but leaves the value as it was.
bool withoutValue(const std::string& value);

bool startsWith(const std::string& text, const char* prefix);

// A word written whole as a decimal number: an optional sign, digits with at most one point
// among them (one digit at least), and an optional exponent ("e" or "E", an optional sign,
// digits). Tells digits too many for a double (which read as an infinity) from the words "inf"
// and "nan", and refuses what the C library reads besides: hexadecimal ("0x10", "0X1p4").
bool looksLikeNumber(const std::string& word);

// The longest line the readers take, in bytes without the line end: far beyond any value the
// program writes (a name typed into a field included), far below what would strain memory.
constexpr std::size_t kMaxLineBytes = std::size_t(1) << 20;

// Reads one line without its line end from a stream open for reading only; false at the end of
// the file or on a read error (ferror tells which). A line longer than kMaxLineBytes is a read
// error: false, with the stream's error indicator set, and no more than the bound read of it.
// When tooLong is given, it tells whether a false came from such a line, so that a reader can
// name what is wrong with the file.
bool readLine(FILE* file, std::string& line, bool* tooLong = nullptr);

// What keeps a file from being opened, once platform::openRegularFile or openTextFile refused
// it: missing, something else in its place (a folder, a fifo, a device), or no permission.
FileDamage openFailure(const QString& path);

// What a read that ended in the stream's error indicator means (see readLine).
FileDamage readFailure(bool tooLong);

// A UTF-8 byte-order mark, which some editors put before the first line of a text file; it is
// no part of the text.
void skipByteOrderMark(std::string& firstLine);

// Writes the message and a newline to standard output and appends it to the daily log.
void report(const QString& message);

QString fromUtf8(const std::string& text);

// Stores a value of the file into a setting, checking a ranged number against the limits that
// come with it; see the definitions for the exact rules.
void storeDouble(RangedDouble& target, const std::string& value, const RangeMessages& messages);
void storeInt(RangedInt& target, const std::string& value, const RangeMessages& messages);
void storeBool(bool& target, const std::string& value);
void storeText(QString& target, const std::string& value);

template <class R>
void store(R& record, const FieldRef<R>& ref, const std::string& value,
           const RangeMessages& messages) {
    if (ref.doubleMember) {
        storeDouble(record.*ref.doubleMember, value, messages);
    } else if (ref.intMember) {
        storeInt(record.*ref.intMember, value, messages);
    } else if (ref.boolMember) {
        storeBool(record.*ref.boolMember, value);
    } else if (ref.textMember) {
        storeText(record.*ref.textMember, value);
    }
}

// The first entry whose name begins the key, or null.
template <class R, size_t N>
const ReadName<R>* findName(const ReadName<R> (&names)[N], const std::string& key) {
    for (const ReadName<R>& entry : names) {
        if (startsWith(key, entry.name)) return &entry;
    }
    return nullptr;
}

// Takes the limits of `limits` and brings the value within them (a value that is not a number
// becomes the lower limit); true when the value changed. Limits that are not a range (the
// maximum below the minimum, or not numbers) change nothing.
bool keepWithin(RangedDouble& setting, const RangedDouble& limits);
bool keepWithin(RangedInt& setting, const RangedInt& limits);

// One written line without its line end: doubles in %g, integers in decimal, switches as 0
// or 1, texts as UTF-8.
QByteArray doubleLine(const char* text, const RangedDouble& setting, bool withLimits);
QByteArray intLine(const char* text, const RangedInt& setting, bool withLimits);
QByteArray boolLine(const char* text, bool setting);
QByteArray textLine(const char* text, const QString& setting);

// The file key of a written line: its text up to the legend or the colon.
QString lineKey(const char* text);

// The lines of the record in written order, less those whose file key is in leftOut.
template <class R, size_t N>
QByteArray formatLines(const R& record, const WrittenLine<R> (&lines)[N],
                       const QStringList& leftOut = QStringList()) {
    QByteArray out;
    for (const WrittenLine<R>& line : lines) {
        if (!leftOut.isEmpty() && leftOut.contains(lineKey(line.text))) continue;
        const FieldRef<R>& ref = line.ref;
        if (ref.doubleMember) {
            out += doubleLine(line.text, record.*ref.doubleMember, line.withLimits);
        } else if (ref.intMember) {
            out += intLine(line.text, record.*ref.intMember, line.withLimits);
        } else if (ref.boolMember) {
            out += boolLine(line.text, record.*ref.boolMember);
        } else {
            out += textLine(line.text, record.*ref.textMember);
        }
        out += '\n';
    }
    return out;
}

// Replaces the file with the text, each "\n" written as CR LF. The file changes only when the
// whole text reached the disk; otherwise "Profile saving failure" and the path are reported
// and the result is false.
bool writeProfileText(const QString& path, const QByteArray& text);

}  // namespace profiletext
