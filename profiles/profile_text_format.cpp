#include "profiles/profile_text_format.h"

#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "base/committed_file.h"
#include "base/daily_log.h"
#include "base/shortage_point.h"
#include "base/utilities.h"
#include "platform/file_io.h"
#include "platform/numeric_locale.h"

namespace profiletext {

namespace {

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    const char* space = " \t\r\n\v\f";
    size_t pos = 0;
    for (;;) {
        const size_t begin = text.find_first_not_of(space, pos);
        if (begin == std::string::npos) break;
        const size_t end = text.find_first_of(space, begin);
        words.push_back(
            text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) break;
        pos = end;
    }
    return words;
}

// A word that is not a number, and infinities or NaN, read as 0: the conversion into engine
// units truncates to integers and has no meaning for them. A number too large for a double
// reads as the largest one of its sign, so that it is held to its limits like any other value
// past them, not taken for 0.
double toDouble(const std::string& word) {
    bool ok = false;
    const double value = fromUtf8(word).toDouble(&ok);
    if (ok && std::isfinite(value)) return value;
    if (!looksLikeNumber(word)) return 0;
    char* end = nullptr;
    const double parsed = platform::parseDoubleC(word.c_str(), &end);
    if (end != word.c_str() + word.size() || !std::isinf(parsed)) return 0;
    return std::copysign(std::numeric_limits<double>::max(), parsed);
}

// A whole number too large for an int reads as the largest (or lowest) int, held to its
// limits afterwards; any other word that is no whole number reads as 0.
int toInt(const std::string& word) {
    const QString text = fromUtf8(word);
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (ok) return value;
    const size_t digits = word.find_first_not_of("+-");
    if (digits == std::string::npos || digits > 1 ||
        word.find_first_not_of("0123456789", digits) != std::string::npos)
        return 0;
    return word[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

// The value text of a line that lost its value but kept its limits ("key:  180 230", as left
// behind when the value word is deleted from "key: 210 180 230"): it begins with a blank and
// holds exactly the two limit words.
bool onlyLimits(const std::string& text, const std::vector<std::string>& words) {
    return words.size() == 2 && !text.empty() && std::isspace(static_cast<unsigned char>(text[0]));
}

// The value word, and with three or more words the limit words too; reports a value outside
// its limits (compared as doubles) and keeps it all the same.
struct RangedWords {
    std::string value;
    std::string min;
    std::string max;
};

RangedWords splitRangedValue(const std::string& text, const RangeMessages& messages) {
    const std::vector<std::string> words = splitWords(text);
    RangedWords out;
    if (onlyLimits(text, words)) {
        out.min = words[0];
        out.max = words[1];
        return out;
    }
    if (!words.empty()) out.value = words[0];
    if (words.size() < 3) return out;
    out.min = words[1];
    out.max = words[2];
    const double value = toDouble(out.value);
    if (toDouble(out.min) > value) {
        report(QString::fromLatin1(messages.minPrefix) + fromUtf8(out.min) +
               QStringLiteral("- current value - ") + fromUtf8(out.value));
    } else if (value > toDouble(out.max)) {
        report(QString::fromLatin1(messages.maxPrefix) + fromUtf8(out.max) +
               QStringLiteral("- current value - ") + fromUtf8(out.value));
    }
    return out;
}

}  // namespace

KeyValue splitLine(const std::string& line) {
    KeyValue out;
    const size_t cut = line.find_first_of(": ");
    if (cut == std::string::npos) return out;
    out.key = line.substr(0, cut);
    if (cut + 2 <= line.size()) out.value = line.substr(cut + 2);
    return out;
}

bool looksLikeNumber(const std::string& word) {
    size_t at = 0;
    const auto skipSign = [&] {
        if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
    };
    // The count of digits read from `at` on.
    const auto digits = [&] {
        const size_t from = at;
        while (at < word.size() && word[at] >= '0' && word[at] <= '9') ++at;
        return at - from;
    };
    skipSign();
    size_t mantissa = digits();
    if (at < word.size() && word[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
        ++at;
        skipSign();
        if (digits() == 0) return false;
    }
    return at == word.size();
}

bool withoutValue(const std::string& value) {
    const std::vector<std::string> words = splitWords(value);
    return words.empty() || onlyLimits(value, words);
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool readLine(FILE* file, std::string& line, bool* tooLong) {
    line.clear();
    if (tooLong) *tooLong = false;
    // A stream in error gives no more lines: after a refused line it stands in its middle.
    if (std::ferror(file)) return false;
    // Read byte by byte so that no more than the bound (and the CR of a CR LF end) is ever held,
    // however long the line runs in the file.
    const std::size_t room = kMaxLineBytes + 1;
    bool pastBound = false;
    bool any = false;
    ::flockfile(file);
    for (;;) {
        const int c = ::getc_unlocked(file);
        if (c == EOF) break;
        any = true;
        if (c == '\n') break;
        if (line.size() == room) {
            pastBound = true;
            break;
        }
        line.push_back(static_cast<char>(c));
    }
    ::funlockfile(file);
    if (!any) return false;
    platform::stripLineEnd(line);
    if (pastBound || line.size() > kMaxLineBytes) {
        // No profile, machine, start/end code or list file has such a line: the file is damaged.
        // The readers take a read error for that, so the stream's error indicator is set, by the
        // one means the C library offers: a write, which a stream open for reading only refuses.
        line.clear();
        std::fputc('\n', file);
        if (tooLong) *tooLong = true;
        return false;
    }
    return true;
}

FileDamage openFailure(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return FileDamage::Missing;
    // Opening refuses whatever is not a regular file: a folder, a fifo, a device.
    if (!info.isFile()) return FileDamage::NotAFile;
    return FileDamage::Unreadable;
}

FileDamage readFailure(bool tooLong) {
    return tooLong ? FileDamage::LongLine : FileDamage::Unreadable;
}

void skipByteOrderMark(std::string& firstLine) {
    if (firstLine.compare(0, 3, "\xEF\xBB\xBF") == 0) firstLine.erase(0, 3);
}

void report(const QString& message) {
    const QByteArray text = message.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    writeLog(message);
}

QString lineKey(const char* text) {
    const std::string line = text;
    return QString::fromLatin1(line.substr(0, line.find_first_of("(:")).c_str());
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

void storeDouble(RangedDouble& target, const std::string& value, const RangeMessages& messages) {
    const RangedWords words = splitRangedValue(value, messages);
    if (!words.value.empty()) target.value = toDouble(words.value);
    if (!words.min.empty()) target.min = toDouble(words.min);
    if (!words.max.empty()) target.max = toDouble(words.max);
}

void storeInt(RangedInt& target, const std::string& value, const RangeMessages& messages) {
    const RangedWords words = splitRangedValue(value, messages);
    if (!words.value.empty()) target.value = toInt(words.value);
    if (!words.min.empty()) target.min = toInt(words.min);
    if (!words.max.empty()) target.max = toInt(words.max);
}

void storeBool(bool& target, const std::string& value) {
    const std::vector<std::string> words = splitWords(value);
    if (!words.empty()) target = toInt(words[0]) != 0;
}

void storeText(QString& target, const std::string& value) {
    // A shared profile is data: a CR in a material name would end a G-code comment line early
    // on firmware that ends lines at CR, and run what follows it.
    target = withoutControlCharacters(fromUtf8(value)).trimmed();
}

QByteArray doubleLine(const char* text, const RangedDouble& setting, bool withLimits) {
    const std::string line =
        withLimits ? platform::formatC("%s %g %g %g", text, setting.value, setting.min, setting.max)
                   : platform::formatC("%s %g", text, setting.value);
    return QByteArray::fromStdString(line);
}

QByteArray intLine(const char* text, const RangedInt& setting, bool withLimits) {
    const std::string line =
        withLimits ? platform::formatC("%s %d %d %d", text, setting.value, setting.min, setting.max)
                   : platform::formatC("%s %d", text, setting.value);
    return QByteArray::fromStdString(line);
}

QByteArray boolLine(const char* text, bool setting) {
    return QByteArray(text) + (setting ? " 1" : " 0");
}

QByteArray textLine(const char* text, const QString& setting) {
    return QByteArray(text) + ' ' + withoutControlCharacters(setting).toUtf8();
}

bool keepWithin(RangedDouble& setting, const RangedDouble& limits) {
    if (!std::isfinite(limits.min) || !std::isfinite(limits.max) || limits.max < limits.min)
        return false;
    setting.min = limits.min;
    setting.max = limits.max;
    const double before = setting.value;
    if (!(setting.value >= limits.min)) {
        setting.value = limits.min;
    } else if (setting.value > limits.max) {
        setting.value = limits.max;
    }
    return !(before == setting.value);
}

bool keepWithin(RangedInt& setting, const RangedInt& limits) {
    if (limits.max < limits.min) return false;
    setting.min = limits.min;
    setting.max = limits.max;
    const int before = setting.value;
    setting.value = std::min(std::max(setting.value, limits.min), limits.max);
    return before != setting.value;
}

bool writeProfileText(const QString& path, const QByteArray& text) {
    std::string bytes;
    platform::appendCrlf(bytes, text.constData(), static_cast<std::size_t>(text.size()));
    CommittedFile file(path);
    bool ok = file.open();
    if (ok) {
        shortagepoint::reached("profile write");
        ok = file.write(bytes.data(), static_cast<qint64>(bytes.size())) && file.commit();
    }
    if (!ok) {
        std::printf("Profile saving failure!!\n%s\n", path.toUtf8().constData());
        writeLog(QStringLiteral("Profile saving failure"));
        writeLog(path);
    }
    return ok;
}

}  // namespace profiletext
