// Reading a G-code file back into the layer preview: the recognition of this program's files,
// the job information of their header, and the moves of the body, layer by layer.
//
// The reader is lenient about content: a key line with missing or malformed values takes what
// is there (0 or "NONE" for the rest), numbers that are not finite are ignored, and lines and
// words longer than its buffer are taken in pieces. It is strict about size: the same reading
// runs first as a check that changes nothing (checkGcodePath), so that a file without printed
// layers or beyond the preview's budgets is refused before the window gives up its scene.

#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/shortage_point.h"
#include "engine/volume_container.h"
#include "gcode/gcode_emitter.h"
#include "gcode/preview_path.h"
#include "platform/numeric_locale.h"
#include "platform/version.h"
#include "slicer/gcode_file_check.h"
#include "slicer/gcode_information.h"
#include "slicer/zelk_fff_processor.h"

namespace {

// Header lines and body words longer than this are taken in pieces of this length.
constexpr std::size_t kMaxText = 9999;
// The scene corners before the first printed point (µm): a file without typed moves leaves
// them so, and its scene size becomes -9999999 on each axis.
constexpr std::int32_t kStartMinCorner = 9999999;

constexpr std::string_view kPrinterModelKey = ";PRINTER_MODEL:";
constexpr std::string_view kTimeKey = ";ESTIMATION_TIME:";
constexpr std::string_view kFilamentKey = ";ESTIMATION_FILAMENT:";
constexpr std::string_view kMassKey = ";MASS:";
constexpr std::string_view kMaterialKey = ";MATERIAL:";
constexpr std::string_view kCountKey = ";CARTRIDGE_COUNT_TOTAL:";
constexpr std::string_view kUsedNozzleKey = ";USEDNOZZLE:";
constexpr std::string_view kUsedStateKey = ";CARTRIDGE_USED_STATE:";
constexpr std::string_view kCartridgeFilamentKey = ";ESTIMATION_FILAMENT_CARTRIDGE_";
constexpr std::string_view kCartridgeMassKey = ";MASS_CARTRIDGE_";
constexpr std::string_view kCartridgeMaterialKey = ";MATERIAL_CARTRIDGE_";
constexpr std::string_view kReplicationLine = "M605 S2";
constexpr std::string_view kLayerMarker = ";LAYER:";
constexpr std::string_view kTypeComment = ";TYPE:";
constexpr std::string_view kCartridgeNumberLine = ";[Cartridge_Number]";
constexpr std::string_view kImageLine = ";IMAGE";
// Written by the body writer before the first layer: the layer count of the model layers; the
// raft layers are counted by the header's raft key.
constexpr std::string_view kLayerCountKey = ";Layer count:";
constexpr std::string_view kRaftLayersKey = ";TOTAL_RAFTLAYER:";
// The last comment the body writer puts after every finished layer, cut into words.
constexpr std::string_view kLayerEndWords[] = {";-", "print", "accumulated"};

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A G-code file read as text: lines for the recognition and the header, words separated by
// white space for the body, each at most kMaxText characters. CR LF, LF and a lone CR each end
// a line, so files written with any of the three read alike. A read error counts as the end of
// the file. It also measures the line being read, for the line budget, and knows where a last
// line that no line end closes begins (a file cut short while it was written or copied).
class GcodeText {
public:
    bool open(const QString& path) {
        file_.setFileName(path);
        if (!file_.open(QIODevice::ReadOnly)) return false;
        findUnendedLine();
        return true;
    }

    // The next line without its line end; a longer line comes in pieces of kMaxText
    // characters. False at the end of the file.
    bool readLine(std::string& line) {
        line.clear();
        while (line.size() < kMaxText) {
            if (pos_ == end_ && !fill()) return !line.empty();
            const char c = buffer_[pos_];
            if (c == '\n' && afterCr_) {
                // The second byte of a CR LF: the line ended at the CR.
                afterCr_ = false;
                ++pos_;
                lineStart_ = offset();
                continue;
            }
            afterCr_ = false;
            if (c == '\n' || c == '\r') {
                endLine();
                ++pos_;
                afterCr_ = c == '\r';
                return true;
            }
            line.push_back(c);
            ++pos_;
        }
        return true;
    }

    // The next word; a longer one comes in pieces of kMaxText characters. False at the end of
    // the file.
    bool readWord(std::string& word) {
        word.clear();
        afterCr_ = false;
        for (;;) {
            if (pos_ == end_ && !fill()) return false;
            if (!isSpace(buffer_[pos_])) break;
            if (buffer_[pos_] == '\n' || buffer_[pos_] == '\r') endLine();
            ++pos_;
        }
        wordStart_ = offset();
        while (word.size() < kMaxText) {
            if (pos_ == end_ && !fill()) break;
            const std::size_t start = pos_;
            const std::size_t limit = std::min(end_, pos_ + (kMaxText - word.size()));
            while (pos_ < limit && !isSpace(buffer_[pos_])) ++pos_;
            word.append(buffer_.data() + start, pos_ - start);
            if (pos_ < limit) break;  // at white space
        }
        return true;
    }

    // Bytes of the longest line so far, the one being read included, and where the line being
    // read starts in the file.
    std::int64_t longestLine() const { return std::max(longest_, offset() - lineStart_); }
    std::int64_t lineStart() const { return lineStart_; }
    // The last word read belongs to a last line without a line end.
    bool wordOnUnendedLine() const { return wordStart_ >= unendedLine_; }

private:
    static bool isSpace(char c) {
        return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f';
    }

    std::int64_t offset() const { return base_ + static_cast<std::int64_t>(pos_); }

    // At the line end at pos_. The LF of a CR LF ends an empty line here, which changes no
    // length.
    void endLine() {
        longest_ = std::max(longest_, offset() - lineStart_);
        lineStart_ = offset() + 1;
    }

    // Where the last line starts when no line end follows it, read from the end of the file
    // backwards; the file's size when it ends with a line end. A file that cannot be read so
    // (a device, a read error) is taken as ending with one.
    void findUnendedLine() {
        unendedLine_ = std::numeric_limits<std::int64_t>::max();
        const qint64 size = file_.size();
        if (file_.isSequential() || size <= 0) return;
        std::vector<char> block(1 << 16);
        qint64 end = size;
        while (end > 0) {
            const qint64 start = std::max<qint64>(0, end - static_cast<qint64>(block.size()));
            if (!file_.seek(start) || file_.read(block.data(), end - start) != end - start) break;
            std::size_t i = static_cast<std::size_t>(end - start);
            while (i > 0 && block[i - 1] != '\n' && block[i - 1] != '\r') --i;
            if (i > 0) {
                unendedLine_ = start + static_cast<qint64>(i);
                break;
            }
            end = start;
        }
        if (end == 0) unendedLine_ = 0;  // not one line end in the file
        if (!file_.seek(0)) unendedLine_ = std::numeric_limits<std::int64_t>::max();
    }

    bool fill() {
        if (buffer_.empty()) buffer_.resize(1 << 16);
        base_ += static_cast<std::int64_t>(end_);
        const qint64 count = file_.read(buffer_.data(), static_cast<qint64>(buffer_.size()));
        pos_ = 0;
        end_ = count > 0 ? static_cast<std::size_t>(count) : 0;
        return end_ > 0;
    }

    QFile file_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::int64_t base_ = 0;       // file offset of buffer_[0]
    std::int64_t lineStart_ = 0;  // file offset of the current line's first byte
    std::int64_t longest_ = 0;    // bytes of the longest finished line, without its line end
    std::int64_t wordStart_ = 0;  // file offset of the last word's first byte
    // File offset where a last line without a line end starts; beyond the file when it has
    // none.
    std::int64_t unendedLine_ = std::numeric_limits<std::int64_t>::max();
    bool afterCr_ = false;  // readLine ended the last line at a CR
};

// The decimal at the start of text as strtod reads it in the "C" locale (0 when there is
// none). The plain form the G-code writers use ("-12.345") is read directly: its digits as a
// whole number divided by a power of ten, both exact doubles, which rounds exactly as strtod
// does; every other form goes to strtod.
double leadingDecimal(const char* text) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = text;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (;; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (++count > 15) return platform::parseDoubleC(text, nullptr);
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
            if (point) ++decimals;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // Exponents, "inf", "nan", hexadecimal numbers and the like.
    if (count == 0 || *p == 'e' || *p == 'E' || *p == 'x' || *p == 'X')
        return platform::parseDoubleC(text, nullptr);
    const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
    return negative ? -value : value;
}

// The values of a header key line: the words after the key, cut at every blank, "[", ":" and
// "]" (empty words are skipped).
std::vector<std::string_view> keyValues(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    const auto isCut = [](char c) { return c == ' ' || c == '[' || c == ':' || c == ']'; };
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || isCut(line[i])) {
            if (i > start) words.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    if (!words.empty()) words.erase(words.begin());  // the key itself
    return words;
}

// Whole numbers and decimals are read from the start of a word; a word that does not start
// with a number, a missing word and a value that is not finite read as 0, and whole numbers
// beyond the range saturate.
long long wholeValue(const std::vector<std::string_view>& values, std::size_t index) {
    if (index >= values.size()) return 0;
    const std::string word(values[index]);
    return std::strtoll(word.c_str(), nullptr, 10);
}

int intValue(const std::vector<std::string_view>& values, std::size_t index) {
    const long long value = wholeValue(values, index);
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

double decimalValue(const std::vector<std::string_view>& values, std::size_t index) {
    if (index >= values.size()) return 0.0;
    const std::string word(values[index]);
    const double value = platform::parseDoubleC(word.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

QString wordValue(const std::vector<std::string_view>& values, std::size_t index) {
    if (index >= values.size()) return QStringLiteral("NONE");
    return QString::fromUtf8(values[index].data(), static_cast<int>(values[index].size()));
}

// The cartridge index of a per-cartridge key line (prefix, decimal index, ":"), or -1.
int cartridgeOfKey(std::string_view line, std::string_view prefix) {
    if (!startsWith(line, prefix)) return -1;
    std::size_t i = prefix.size();
    long long index = 0;
    const std::size_t first = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && i - first < 9) {
        index = index * 10 + (line[i] - '0');
        ++i;
    }
    const std::size_t digits = i - first;
    // The writer prints the index without leading zeros.
    if (digits == 0 || (digits > 1 && line[first] == '0')) return -1;
    if (i >= line.size() || line[i] != ':') return -1;
    return static_cast<int>(index);
}

// Micrometres of a coordinate in millimetres, truncated and saturated at the 32-bit range.
std::int32_t micrometres(double mm) {
    const double um = std::trunc(mm * 1000.0);
    if (um >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (um <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(um);
}

std::int32_t saturatedDifference(std::int32_t a, std::int32_t b) {
    const std::int64_t d = static_cast<std::int64_t>(a) - b;
    if (d > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (d < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(d);
}

// One read of one file. Moves are recorded one step late: a "G0" or "G1" word first records
// the move that the previous one began (from the previous to the current position, under the
// type current now), so coordinates and a ";TYPE:" comment between two commands all belong to
// the earlier command's move.
//
// Without a host the read is a check: it walks the file the same way and counts what the
// preview would receive, but stores no point and changes nothing outside itself.
class PreviewReader {
public:
    PreviewReader(GcodeText& text, ZELKfffProcessor& processor, EngineHost* host)
        : text_(text),
          processor_(processor),
          host_(host),
          budgets_(processor.previewBudgets),
          info_(host ? host->gcodeInformation() : scratchInfo_),
          paths_(processor.emitter.previewPaths) {}

    GcodeFileCheck run() {
        if (host_) {
            processor_.emitter.resetState();
            host_->clearPreview();
            processor_.ownFile = false;
            processor_.cartridgeFormat = false;
            processor_.singleFormat = false;
        }
        info_.printerModel = QStringLiteral("NONE");
        info_.usedNozzleCount = 0;
        const NozzlePosition& origin = processor_.emitter.position;
        current_ = {origin.x / 1000.0, origin.y / 1000.0, origin.z / 1000.0};
        previous_ = current_;
        minCorner_ = {kStartMinCorner, kStartMinCorner, kStartMinCorner};
        maxCorner_ = {0, 0, 0};

        recognise();
        if (host_) {
            processor_.ownFile = ownFile_;
            processor_.cartridgeFormat = cartridgeFormat_;
            processor_.singleFormat = singleFormat_;
        }
        if (ownFile_ && withinBudgets()) readHeader();
        if (!materialFound_) {
            for (QString& material : info_.material) material = QStringLiteral("NONE");
        }
        if (withinBudgets()) readBody();
        if (withinBudgets()) finish();
        return result();
    }

private:
    using Verdict = GcodeFileCheck::Verdict;

    bool withinBudgets() const { return verdict_ == Verdict::Readable; }

    void checkLine() {
        if (text_.longestLine() > budgets_.lineBytes) verdict_ = Verdict::LineTooLong;
    }

    // At most ten lines, which are not read again.
    void recognise() {
        const std::string ownLine = ';' + platform::getProductName().toStdString();
        std::string line;
        int count = 0;
        while (count < 10 && text_.readLine(line)) {
            checkLine();
            if (!withinBudgets()) return;
            ++count;
            if (startsWith(line, kImageLine) || startsWith(line, ownLine)) {
                ownFile_ = true;
            } else if (ownFile_ && startsWith(line, kCartridgeNumberLine)) {
                cartridgeFormat_ = true;
                return;
            }
        }
        if (count == 10 && ownFile_) singleFormat_ = true;
    }

    // Up to and including the first ";LAYER:" line, which starts the first layer.
    void readHeader() {
        info_.filament.clear();
        info_.mass.clear();
        info_.material.clear();
        info_.cartridgeUsed.clear();
        std::string line;
        while (text_.readLine(line)) {
            checkLine();
            if (!withinBudgets() || readHeaderLine(line)) break;
        }
    }

    // True at the line that ends the header.
    bool readHeaderLine(std::string_view line) {
        if (startsWith(line, kPrinterModelKey)) {
            const std::vector<std::string_view> values = keyValues(line);
            if (values.empty()) {
                info_.printerModel = QStringLiteral("NONE");
            } else {
                info_.printerModel = wordValue(values, 0);
                if (values.size() > 1) info_.printerModel += ' ' + wordValue(values, 1);
            }
        } else if (startsWith(line, kTimeKey)) {
            const std::vector<std::string_view> values = keyValues(line);
            info_.estimatedTime = static_cast<double>(wholeValue(values, 0)) * 3600.0 +
                                  static_cast<double>(wholeValue(values, 1)) * 60.0 +
                                  static_cast<double>(wholeValue(values, 2));
        } else if (startsWith(line, kLayerCountKey)) {
            const std::string count(line.substr(kLayerCountKey.size()));
            declaredLayers_ = std::max(0LL, std::strtoll(count.c_str(), nullptr, 10));
        } else if (startsWith(line, kRaftLayersKey)) {
            raftLayers_ = std::max(0LL, wholeValue(keyValues(line), 0));
        } else if (singleFormat_) {
            readSingleFormatKey(line);
        } else if (cartridgeFormat_) {
            readCartridgeFormatKey(line);
        }
        if (!startsWith(line, kLayerMarker)) return false;
        if (singleFormat_) {
            // A single-format file is a one-cartridge job.
            info_.cartridgeCount = 1;
            info_.usedNozzleCount = 1;
            info_.cartridgeUsed.push_back(true);
        }
        firstMarker_ = false;
        ++markers_;
        return true;
    }

    void readSingleFormatKey(std::string_view line) {
        if (startsWith(line, kFilamentKey)) {
            info_.filament.push_back(static_cast<double>(wholeValue(keyValues(line), 0)));
        } else if (startsWith(line, kMassKey)) {
            info_.mass.push_back(decimalValue(keyValues(line), 0));
        } else if (startsWith(line, kMaterialKey)) {
            info_.material.push_back(wordValue(keyValues(line), 0));
            materialFound_ = true;
        }
    }

    void readCartridgeFormatKey(std::string_view line) {
        if (startsWith(line, kCountKey)) {
            info_.cartridgeCount = intValue(keyValues(line), 0);
        } else if (startsWith(line, kUsedNozzleKey)) {
            info_.usedNozzleCount = intValue(keyValues(line), 0);
        } else if (startsWith(line, kUsedStateKey)) {
            readUsedState(line);
        } else if (startsWith(line, kReplicationLine)) {
            if (host_) host_->setReplicationPrint(true);
            info_.replication = true;
        } else {
            readCartridgeKey(line);
        }
    }

    // One flag per value, at most as many as the total cartridge count; the per-cartridge
    // lists follow the flags: an unused cartridge has no filament, no mass and no material.
    void readUsedState(std::string_view line) {
        const std::vector<std::string_view> values = keyValues(line);
        std::vector<bool>& used = info_.cartridgeUsed;
        used.clear();
        for (std::size_t i = 0;
             i < values.size() && static_cast<long long>(i) < info_.cartridgeCount; ++i) {
            if (values[i] == "T") {
                used.push_back(true);
            } else if (values[i] == "F") {
                used.push_back(false);
            }
        }
        if (used.empty()) return;
        info_.filament.resize(used.size(), 0.0);
        info_.mass.resize(used.size(), 0.0);
        while (static_cast<std::size_t>(info_.material.size()) > used.size())
            info_.material.removeLast();
        while (static_cast<std::size_t>(info_.material.size()) < used.size())
            info_.material.append(QStringLiteral("NONE"));
        for (std::size_t i = 0; i < used.size(); ++i) {
            if (used[i]) continue;
            info_.filament[i] = 0.0;
            info_.mass[i] = 0.0;
            info_.material[static_cast<int>(i)] = QStringLiteral("NONE");
        }
    }

    // The filament, mass and material lines of a used cartridge.
    void readCartridgeKey(std::string_view line) {
        const std::vector<bool>& used = info_.cartridgeUsed;
        const auto usedCartridge = [&](int index) {
            return index >= 0 && static_cast<std::size_t>(index) < used.size() && used[index];
        };
        int index = cartridgeOfKey(line, kCartridgeFilamentKey);
        if (usedCartridge(index)) {
            info_.filament[index] = static_cast<double>(wholeValue(keyValues(line), 0));
            return;
        }
        index = cartridgeOfKey(line, kCartridgeMassKey);
        if (usedCartridge(index)) {
            info_.mass[index] = decimalValue(keyValues(line), 0);
            return;
        }
        index = cartridgeOfKey(line, kCartridgeMaterialKey);
        if (usedCartridge(index)) {
            info_.material[index] = wordValue(keyValues(line), 0);
            materialFound_ = true;
        }
    }

    void readBody() {
        std::string word;
        while (withinBudgets() && text_.readWord(word)) {
            checkLine();
            if (word[0] == ';') commentLine_ = text_.lineStart();
            followLayerEnd(word);
            // The last line of a file cut short may be cut itself ("X1" of "X143.5"): it
            // counts for what the file holds, but none of its words moves the head.
            if (text_.wordOnUnendedLine()) {
                if (word == "G0" || word == "G1") commandFound_ = true;
                continue;
            }
            switch (word[0]) {
                case 'X':
                    readCoordinate(word, current_.x, xRead_);
                    break;
                case 'Y':
                    readCoordinate(word, current_.y, yRead_);
                    break;
                case 'Z': {
                    bool read = false;
                    readCoordinate(word, current_.z, read);
                    break;
                }
                case 'G':
                    if (word == "G0") {
                        commandFound_ = true;
                        commitPendingMove();
                        // The head's moves after a retraction's over-move stay in that section.
                        if (type_ != kPathOverMove0 && type_ != kPathOverMoveX)
                            pendingTravel_ = true;
                    } else if (word == "G1") {
                        commandFound_ = true;
                        commitPendingMove();
                        pendingTravel_ = false;
                    }
                    break;
                case ';':
                    if (startsWith(word, kTypeComment)) {
                        readTypeComment(std::string_view(word).substr(kTypeComment.size()));
                    } else if (startsWith(word, kLayerMarker)) {
                        commandFound_ = true;
                        layerMarker();
                    }
                    break;
                default:
                    break;
            }
        }
    }

    // The words of the comment that closes a written layer, in a row, and a command after it.
    void followLayerEnd(const std::string& word) {
        if (layerClosed_ && text_.lineStart() != commentLine_) endCodeFound_ = true;
        if (word == kLayerEndWords[layerEndWord_]) {
            if (++layerEndWord_ == std::size(kLayerEndWords)) {
                layerClosed_ = true;
                layerEndWord_ = 0;
            }
        } else {
            layerEndWord_ = word == kLayerEndWords[0] ? 1 : 0;
        }
    }

    // The number after the letter; a value that is not finite leaves the coordinate as it was.
    static void readCoordinate(const std::string& word, double& coordinate, bool& read) {
        const double value = leadingDecimal(word.c_str() + 1);
        if (!std::isfinite(value)) return;
        coordinate = value;
        read = true;
    }

    // Only the printed types name a section; "travel" and unknown names change nothing.
    void readTypeComment(std::string_view name) {
        const std::uint8_t code = pathTypeForStyle(std::string(name), kPathTravel);
        if (code != kPathTravel) type_ = code;
    }

    // Until the file has placed the head in x and y, where it is comes from outside the file
    // (a home command, the end of the previous print): the moves up to there are not drawn,
    // or the first path would start at the bed corner. In a file of this program the moves
    // after a layer's closing comment belong to the end code (relative lifts, the head parked
    // at the bed corner): the first command there still ends the layer's last move, later
    // ones are not drawn.
    void commitPendingMove() {
        if (ownFile_ && layerClosed_) {
            if (endCodeMoves_) {
                previous_ = current_;
                return;
            }
            endCodeMoves_ = true;
        }
        if (!startKnown_) {
            previous_ = current_;
            startKnown_ = xRead_ && yRead_;
            return;
        }
        if (pendingTravel_) {
            record(kPathTravel);
        } else if (type_ != -1) {
            record(static_cast<std::uint8_t>(type_));
        }
    }

    void record(std::uint8_t code) {
        const bool newPath = lastCode_ != code;
        lastCode_ = code;
        countVertices(code, newPath);
        if (host_) {
            if (newPath) {
                PreviewPath path;
                path.pathType = code;
                path.points.push_back(previous_);
                paths_.push_back(std::move(path));
            }
            paths_.back().points.push_back(current_);
        }
        layerHasPaths_ = true;
        previous_ = current_;
    }

    // What the preview uploads: two vertices per segment of a segment type, one per point of
    // a strip type, none for the over-move and pre-retraction types.
    void countVertices(std::uint8_t code, bool newPath) {
        std::int64_t added = 0;
        switch (code) {
            case kPathSkirt:
            case kPathWallInner:
            case kPathWallOuter:
                added = newPath ? 2 : 1;
                break;
            case kPathTravel:
            case kPathSkin:
            case kPathFill:
            case kPathSupport:
            case kPathRaft:
            case kPathSupportSkin:
            case kPathWipeTower:
                added = 2;
                break;
            default:
                break;
        }
        if (code != kPathTravel && added > 0) printed_ = true;
        vertices_ += added;
        layerVertices_ += added;
        if (vertices_ > budgets_.vertices || layerVertices_ > budgets_.layerVertices)
            verdict_ = Verdict::TooManyVertices;
    }

    // A marker ends the layer before it; the first one only starts the first layer, so that
    // the moves of a foreign file's start code join it. The pending move stays pending.
    void layerMarker() {
        ++markers_;
        layerClosed_ = false;
        endCodeFound_ = false;
        endCodeMoves_ = false;
        if (firstMarker_) {
            firstMarker_ = false;
            return;
        }
        handOverLayer();
    }

    void handOverLayer() {
        if (++layers_ > budgets_.layers) {
            verdict_ = Verdict::TooManyLayers;
            return;
        }
        if (host_) {
            shortagepoint::reached("preview layer");
            host_->addPreviewLayer(paths_);
            extendCorners();
            paths_.clear();
        }
        lastCode_ = -1;
        layerHasPaths_ = false;
        layerVertices_ = 0;
    }

    // Every point of the printed and the other typed paths; travel does not count.
    void extendCorners() {
        for (const PreviewPath& path : paths_) {
            if (path.pathType == kPathTravel) continue;
            for (const PreviewPoint& point : path.points) {
                const std::int32_t p[3] = {micrometres(point.x), micrometres(point.y),
                                           micrometres(point.z)};
                std::int32_t* low[3] = {&minCorner_.x, &minCorner_.y, &minCorner_.z};
                std::int32_t* high[3] = {&maxCorner_.x, &maxCorner_.y, &maxCorner_.z};
                for (int axis = 0; axis < 3; ++axis) {
                    if (p[axis] > *high[axis]) *high[axis] = p[axis];
                    if (p[axis] < *low[axis]) *low[axis] = p[axis];
                }
            }
        }
    }

    // The last move is recorded under the current type whether G0 or G1 began it.
    void finish() {
        if (type_ != -1 && startKnown_ && !endCodeMoves_) record(static_cast<std::uint8_t>(type_));
        if (!withinBudgets()) return;
        if (host_) {
            extendCorners();
            if (VolumeContainer* scene = processor_.models) {
                scene->minCorner = minCorner_;
                scene->maxCorner = maxCorner_;
                scene->sceneSize = {saturatedDifference(maxCorner_.x, minCorner_.x),
                                    saturatedDifference(maxCorner_.y, minCorner_.y),
                                    saturatedDifference(maxCorner_.z, minCorner_.z)};
            }
        }
        if (layerHasPaths_) handOverLayer();
    }

    GcodeFileCheck result() const {
        GcodeFileCheck check;
        check.layers = layers_;
        check.verdict = verdict_;
        if (withinBudgets()) {
            if (!commandFound_) {
                check.verdict = Verdict::NoGcode;
            } else if (!printed_) {
                check.verdict = Verdict::NoLayer;
            }
        }
        // A written file closes each layer with its time comments, and the header counts the
        // model layers and the raft layers apart; the end code's commands follow the last layer.
        const bool shortOfLayers = declaredLayers_ >= 0 && markers_ < declaredLayers_ + raftLayers_;
        check.incomplete =
            ownFile_ && markers_ > 0 && (!layerClosed_ || !endCodeFound_ || shortOfLayers);
        return check;
    }

    GcodeText& text_;
    ZELKfffProcessor& processor_;
    EngineHost* host_;  // null while checking
    const GcodePreviewBudgets& budgets_;
    GcodeInformation scratchInfo_;  // the header's values while checking
    GcodeInformation& info_;
    std::vector<PreviewPath>& paths_;  // the layer being read: the emitter's preview list

    bool ownFile_ = false;
    bool cartridgeFormat_ = false;
    bool singleFormat_ = false;
    int type_ = -1;  // the current type code; -1 before the first ";TYPE:" comment
    bool pendingTravel_ = true;
    bool firstMarker_ = true;
    bool materialFound_ = false;
    bool xRead_ = false;  // the file has set the head's x
    bool yRead_ = false;
    bool startKnown_ = false;  // previous_ is a position the file set in x and y
    PreviewPoint previous_;    // mm
    PreviewPoint current_;
    IntPoint3 minCorner_;  // µm
    IntPoint3 maxCorner_;

    int lastCode_ = -1;  // code of the last path of the layer being read; -1 while it has none
    bool layerHasPaths_ = false;
    bool commandFound_ = false;
    bool printed_ = false;
    std::int64_t vertices_ = 0;
    std::int64_t layerVertices_ = 0;
    std::int64_t layers_ = 0;   // layers handed to the preview
    std::int64_t markers_ = 0;  // ";LAYER:" markers, the one that ends the header included
    long long declaredLayers_ = -1;
    long long raftLayers_ = 0;
    std::size_t layerEndWord_ = 0;   // words of the layer's closing comment matched in a row
    bool layerClosed_ = false;       // that comment came after the last marker
    bool endCodeFound_ = false;      // and a command after it
    bool endCodeMoves_ = false;      // the layer's last move has been recorded after it
    std::int64_t commentLine_ = -1;  // start of the last line that holds a comment
    Verdict verdict_ = Verdict::Readable;
};

}  // namespace

GcodeFileCheck ZELKfffProcessor::checkGcodePath(const QString& path) {
    GcodeText text;
    if (!text.open(path)) return GcodeFileCheck();
    return PreviewReader(text, *this, nullptr).run();
}

bool ZELKfffProcessor::loadGcodePath(const QString& path) {
    if (!mainWindow) return false;
    GcodeText text;
    if (!text.open(path)) return false;
    const GcodeFileCheck check = PreviewReader(text, *this, mainWindow).run();
    mainWindow->gcodeInformation().incomplete = check.incomplete;
    return true;
}
