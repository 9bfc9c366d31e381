/*
 * Stateless helpers: material rules read from a fixed table or a chain of comparisons, temperature
 * conversions, folder lookups that create missing folders, a file copy committed only at its end,
 * filters that strip line-breaking characters, and a path printer with a fallback that does not
 * allocate.
 */
#include "base/utilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <new>

#include "base/committed_file.h"
#include "platform/private_folder.h"

namespace {

// One directed pair: a is matched against the first material, b against the second, and result is
// returned on a match.
struct MaterialPair {
    const char* a;
    const char* b;
    int result;
};

// Tested in this order; the first match wins.
constexpr MaterialPair kMaterialPairs[] = {
    {"PLA", "ABS", 9}, {"PLA", "FLEXIBLE", 9}, {"ABS", "PLA", 9},      {"ABS", "FLEXIBLE", 9},
    {"ABS", "PVA", 9}, {"FLEXIBLE", "PLA", 9}, {"FLEXIBLE", "ABS", 9}, {"FLEXIBLE", "PVA", 9},
    {"PVA", "ABS", 9}, {"PVA", "FLEXIBLE", 9}, {"PVA", "PVA", 9},      {"FLEXIBLE", "FLEXIBLE", 1},
};

}  // namespace

// Order matters: ("PVA", "ABS") gives 9, but ("PLA", "PVA") matches no entry and gives 0;
// ("FLEXIBLE", "FLEXIBLE") gives 1.
int checkMaterialCombination(const QString& materialA, const QString& materialB) {
    for (const MaterialPair& pair : kMaterialPairs) {
        if (materialA == QLatin1String(pair.a) && materialB == QLatin1String(pair.b))
            return pair.result;
    }
    return 0;
}

QString materialDisplayName(const QString& material) {
    return material == QLatin1String("FLEXIBLE") ? QStringLiteral("FLEX") : material;
}

// Unlisted materials rank 0, below every listed one; ABS and PETG tie at 40, so rank alone does
// not separate them.
int materialPriority(const QString& material) {
    if (material == QLatin1String("PVA")) return 100;
    if (material == QLatin1String("PLA")) return 70;
    if (material == QLatin1String("WOOD")) return 50;
    if (material == QLatin1String("ABS")) return 40;
    if (material == QLatin1String("PETG")) return 40;
    if (material == QLatin1String("HIPS")) return 30;
    if (material == QLatin1String("FLEXIBLE")) return 20;
    return 0;
}

// 100 °C gives 100 * 9 / 5 + 32 = 212 °F, and fahrenheitToCelsius turns 212 back into (212 - 32) *
// 5 / 9 = 100.
double celsiusToFahrenheit(double celsius) { return celsius * 9 / 5 + 32; }

double fahrenheitToCelsius(double fahrenheit) { return (fahrenheit - 32) * 5 / 9; }

void makeFolderIfMissing(const QString& path) {
    if (!QDir(path).exists()) QDir().mkpath(path);
}

QString applicationFolderPath() {
    return QDir(QCoreApplication::applicationDirPath()).absolutePath();
}

QString standardFolderPath(QStandardPaths::StandardLocation kind) {
    const QString path = QDir(QStandardPaths::writableLocation(kind)).absolutePath();
    makeFolderIfMissing(path);
    return path;
}

QString dataFolderPath() { return standardFolderPath(QStandardPaths::AppDataLocation); }

QString tempFolderPath() {
    // Shared temporary folders are open to every user: the program keeps its files in a
    // folder of its own that only the user can enter, never in one with a fixed name.
    standardFolderPath(QStandardPaths::TempLocation);
    // The standard temporary location is only created here; its path is discarded and the private
    // root is returned.
    return platform::privateTempRoot();
}

bool copyFileBytes(const QString& sourcePath, const QString& targetPath) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) return false;
    CommittedFile target(targetPath);
    if (!target.open()) return false;
    // Copying in 64 KiB chunks keeps memory use fixed whatever the file size; every failure
    // returns before commit, which leaves the target as it was.
    char buffer[65536];
    for (;;) {
        const qint64 got = source.read(buffer, sizeof(buffer));
        if (got < 0) return false;
        if (got == 0) break;
        if (!target.write(buffer, got)) {
            std::printf("File copying error!!\n");
            return false;
        }
    }
    if (!target.commit()) {
        std::printf("File copying error!!\n");
        return false;
    }
    return true;
}

// Other_Control covers C0, DEL and C1, so TAB, CR and LF all go: "a\tb\r\n" becomes "ab".
// Surrogate halves are not controls and pass through.
QString withoutControlCharacters(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            continue;
        }
        clean += c;
    }
    return clean;
}

QByteArray withoutControlBytes(const QByteArray& line) {
    QByteArray clean;
    clean.reserve(line.size());
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up stay, so UTF-8 sequences survive; unlike the QString filter, TAB
        // stays: "G1\tX5\r\n" becomes "G1\tX5".
        if ((byte < 0x20 && byte != '\t') || byte == 0x7f) continue;
        clean += c;
    }
    return clean;
}

std::unique_ptr<wchar_t[]> toWideCharArray(const QString& text) {
    const std::wstring wide = text.toStdWString();
    std::unique_ptr<wchar_t[]> array(new wchar_t[wide.size() + 1]);
    std::copy(wide.begin(), wide.end(), array.get());
    array[wide.size()] = L'\0';
    return array;
}

void printPathLine(const QString& path, const char* tail) {
    // toLocal8Bit is the step that may throw, and it throws before anything is written, so the
    // fallback prints the whole path from its start.
    try {
        const QByteArray text = path.toLocal8Bit();
        std::fputs(text.constData(), stdout);
    } catch (const std::bad_alloc&) {
        // constData() reads the characters where they are; utf16() might copy them.
        const QChar* units = path.constData();
        const int size = path.size();
        for (int i = 0; i < size; ++i) {
            char32_t code = units[i].unicode();
            // A valid high-low pair becomes one code point and uses up both units; a lone
            // surrogate becomes U+FFFD, written as three bytes.
            if (units[i].isHighSurrogate() && i + 1 < size && units[i + 1].isLowSurrogate()) {
                code = QChar::surrogateToUcs4(units[i], units[i + 1]);
                ++i;
            } else if (units[i].isSurrogate()) {
                code = 0xFFFD;
            }
            if (code < 0x80) {
                std::fputc(static_cast<int>(code), stdout);
                continue;
            }
            unsigned char bytes[4];
            int count = 0;
            // For é (0xE9), below 0x800: lead byte 0xC0 | (0xE9 >> 6) = 0xC3, then the shared last
            // byte 0x80 | 0x29 = 0xA9.
            if (code < 0x800) {
                bytes[count++] = static_cast<unsigned char>(0xC0 | (code >> 6));
            } else if (code < 0x10000) {
                bytes[count++] = static_cast<unsigned char>(0xE0 | (code >> 12));
                bytes[count++] = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
            } else {
                bytes[count++] = static_cast<unsigned char>(0xF0 | (code >> 18));
                bytes[count++] = static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F));
                bytes[count++] = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
            }
            bytes[count++] = static_cast<unsigned char>(0x80 | (code & 0x3F));
            std::fwrite(bytes, 1, static_cast<std::size_t>(count), stdout);
        }
    }
    std::fputs(tail, stdout);
}
