#include "profiles/machine_profile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

#include "base/utilities.h"
#include "platform/file_io.h"
#include "platform/numeric_locale.h"
#include "profiles/machine_ranges.h"
#include "profiles/profile_text_format.h"

MachineProfile currentMachineProfile;

namespace {

using Values = MachineProfileValues;

// One numeric key of the machine file. Exactly one of the three member pointers is set.
struct NumericKey {
    const char* key;
    RangedInt Values::*intMember;
    RangedDouble Values::*doubleMember;
    bool Values::*boolMember;
    bool valueOnly;  // the motion limits take no min and max from the file
};

constexpr NumericKey intKey(const char* key, RangedInt Values::*member) {
    return {key, member, nullptr, nullptr, false};
}
constexpr NumericKey rangedKey(const char* key, RangedDouble Values::*member) {
    return {key, nullptr, member, nullptr, false};
}
// The motion limits: held to their machine ranges (above zero where the print-time estimate
// divides by them) like every other number the G-code depends on.
constexpr NumericKey limitKey(const char* key, RangedDouble Values::*member) {
    return {key, nullptr, member, nullptr, true};
}
constexpr NumericKey boolKey(const char* key, bool Values::*member) {
    return {key, nullptr, nullptr, member, false};
}

// In the order of the record; the first key that begins the line's key word takes the line.
const NumericKey kNumericKeys[] = {
    intKey("machine_width(mm)", &Values::machine_width),
    intKey("machine_depth(mm)", &Values::machine_depth),
    intKey("machine_height", &Values::machine_height),
    intKey("machine_width_offset", &Values::machine_width_offset),
    intKey("machine_depth_offset", &Values::machine_depth_offset),
    intKey("machine_shape", &Values::machine_shape),
    boolKey("machine_center_is_zero", &Values::machine_center_is_zero),
    limitKey("machine_max_feedrate_X", &Values::machine_max_feedrate_X),
    limitKey("machine_max_feedrate_Y", &Values::machine_max_feedrate_Y),
    limitKey("machine_max_feedrate_Z", &Values::machine_max_feedrate_Z),
    limitKey("machine_max_feedrate_E", &Values::machine_max_feedrate_E),
    limitKey("machine_min_feedrate", &Values::machine_min_feedrate),
    limitKey("machine_acceleration", &Values::machine_acceleration),
    limitKey("machine_max_acceleration_X", &Values::machine_max_acceleration_X),
    limitKey("machine_max_acceleration_Y", &Values::machine_max_acceleration_Y),
    limitKey("machine_max_acceleration_Z", &Values::machine_max_acceleration_Z),
    limitKey("machine_max_acceleration_E", &Values::machine_max_acceleration_E),
    limitKey("machine_max_jerk_XY", &Values::machine_max_jerk_XY),
    limitKey("machine_max_jerk_Z", &Values::machine_max_jerk_Z),
    limitKey("machine_max_jerk_E", &Values::machine_max_jerk_E),
    boolKey("has_heated_bed", &Values::has_heated_bed),
    boolKey("auto_center", &Values::auto_center),
    intKey("extruder_count", &Values::extruder_count),
    boolKey("cooling_control_enabled", &Values::cooling_control_enabled),
    intKey("fan_speed_low_limit_value", &Values::fan_speed_low_limit_value),
    boolKey("material_selection_enabled", &Values::material_selection_enabled),
    boolKey("raft_base_fan_control_enabled", &Values::raft_base_fan_control_enabled),
    rangedKey("raft_base_retraction_amount", &Values::raft_base_retraction_amount),
    boolKey("raft_base_pathLengthLimit_enabled", &Values::raft_base_pathLengthLimit_enabled),
    boolKey("restrict_frontUpperRegion_enabled", &Values::restrict_frontUpperRegion_enabled),
    boolKey("restrict_rearQuadRegion_enabled", &Values::restrict_rearQuadRegion_enabled),
    rangedKey("startcode_Z_leveling", &Values::startcode_Z_leveling),
    rangedKey("startcode_Z_offsetFuction_value", &Values::startcode_Z_offsetFuction_value),
    intKey("default_cam_distance", &Values::default_cam_distance),
    intKey("thumbnail_image_width", &Values::thumbnail_image_width),
    intKey("thumbnail_image_height", &Values::thumbnail_image_height),
    intKey("company", &Values::company),
    boolKey("has_web_camera", &Values::has_web_camera),
    intKey("gcode_flavor", &Values::gcode_flavor),
};

// The text keys of the machine file, in the order of the record. The model names may be two
// words ("MK310 Plus"); the material lists are one.
struct TextKey {
    const char* key;
    QString Values::*member;
    bool twoWords;
};

const TextKey kTextKeys[] = {
    {"machine_model", &Values::machine_model, true},
    {"group_model", &Values::group_model, true},
    {"material_available_index", &Values::material_available_index, false},
    {"available_materials", &Values::available_materials, false},
};

constexpr int kTextKeyCount = static_cast<int>(sizeof kTextKeys / sizeof kTextKeys[0]);

bool startsWith(const std::string& word, const char* prefix) {
    return word.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The word as a decimal number in the "C" conventions, the whole word; false for a word that
// is no number (empty, NaN, an infinity, a unit after the digits, hexadecimal, anything else):
// a printer description is written in decimal, and "0x10" read as 16 would be a value the
// file's author never meant. Digits beyond the range of a double read as the largest double of
// their sign, so that they are held to their range like any other number past it.
bool parseNumber(const std::string& word, double* value) {
    if (!profiletext::looksLikeNumber(word)) return false;
    const double parsed = platform::parseDoubleC(word.c_str(), nullptr);
    *value =
        std::isinf(parsed) ? std::copysign(std::numeric_limits<double>::max(), parsed) : parsed;
    return true;
}

// The min and max words of a ranged line, which are stored as read and which nothing reads: a
// word that is no number reads as 0.
double limitWord(const std::string& word) {
    double value = 0;
    return parseNumber(word, &value) ? value : 0;
}

// Truncation toward zero, held inside the int range so that no conversion overflows.
int truncateToInt(double value) {
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

using profiletext::openFailure;
using profiletext::readFailure;
using profiletext::readLine;
using profiletext::skipByteOrderMark;

// Splits at whitespace into at most four words; returns how many were found.
int splitWords(const std::string& line, std::string (&words)[4]) {
    int count = 0;
    size_t pos = 0;
    const char* space = " \t\r\n\v\f";
    while (count < 4) {
        const size_t begin = line.find_first_not_of(space, pos);
        if (begin == std::string::npos) break;
        const size_t end = line.find_first_of(space, begin);
        words[count++] =
            line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (end == std::string::npos) break;
        pos = end;
    }
    return count;
}

QString wordText(const std::string& word) {
    return withoutControlCharacters(QString::fromUtf8(word.data(), static_cast<int>(word.size())));
}

bool isCommentOrBlank(const std::string& key) {
    return key.empty() || key[0] == ';' || key[0] == '#';
}

constexpr int kNumericKeyCount = static_cast<int>(sizeof kNumericKeys / sizeof kNumericKeys[0]);

// The value in force of a numeric key that is not a switch.
double numberOf(const Values& profile, const NumericKey& key) {
    if (key.intMember) return (profile.*key.intMember).value;
    return (profile.*key.doubleMember).value;
}

QString numberText(double value) { return QString::fromStdString(platform::formatC("%g", value)); }

// What the file wrote for one numeric key.
struct FileValue {
    bool set = false;     // the file has a line for the key
    bool number = false;  // whose value word is a number
    double value = 0;     // that number
    std::string word;     // the value word, when it is no number
};

// A value word that is no number as the notice shows it: "" for none, a long word cut short.
QString shownWord(const std::string& word) {
    constexpr int kShownCharacters = 24;
    if (word.empty()) return QStringLiteral("\"\"");
    const QString text = wordText(word);
    if (text.size() <= kShownCharacters) return text;
    return text.left(kShownCharacters) + QChar(0x2026);
}

// Holds every number of the record that has a range to it, and names every key whose value
// was no number or that the file lacks (it holds the built-in value, held like any other).
// fileValues gives, per key of kNumericKeys, what the file wrote, which the record names as the
// value before; the adjustments come back in the order of the keys.
AdjustedSettings holdToRanges(Values& profile, const std::vector<SettingRange>& ranges,
                              const FileValue (&fileValues)[kNumericKeyCount]) {
    AdjustedSettings held;
    for (int i = 0; i < kNumericKeyCount; ++i) {
        const NumericKey& key = kNumericKeys[i];
        const FileValue& written = fileValues[i];
        const bool noNumber = written.set && !written.number;
        const SettingRange* range =
            key.boolMember ? nullptr : findSettingRange(ranges, QLatin1String(key.key));
        const double inForce =
            key.boolMember ? (profile.*key.boolMember ? 1 : 0) : numberOf(profile, key);
        const double kept = range ? std::clamp(inForce, range->min, range->max) : inForce;
        if (written.set && !noNumber && kept == inForce) continue;
        if (key.intMember) {
            (profile.*key.intMember).value = static_cast<int>(kept);
        } else if (key.doubleMember) {
            (profile.*key.doubleMember).value = kept;
        }
        AdjustedSetting record;
        record.setting = QLatin1String(key.key);
        record.after = numberText(kept);
        if (!written.set) {
            record.problem = ValueProblem::Missing;
            std::printf("Machine key missing, built-in value in force : %s %s\n", key.key,
                        qPrintable(record.after));
        } else if (noNumber) {
            record.problem = ValueProblem::NoNumber;
            record.before = shownWord(written.word);
            std::printf("Machine value that is no number : %s %s, built-in %s\n", key.key,
                        qPrintable(record.before), qPrintable(record.after));
        } else {
            record.before = numberText(written.value);
            std::printf("Machine value outside the printer's range : %s %s held to %s\n", key.key,
                        qPrintable(record.before), qPrintable(record.after));
        }
        held.append(record);
    }
    return held;
}

// Names every text key the file lacks, which keeps its built-in text; textSet tells, per key
// of kTextKeys, whether the file has a line for it.
AdjustedSettings missingTexts(const Values& profile, const bool (&textSet)[kTextKeyCount]) {
    AdjustedSettings missing;
    for (int i = 0; i < kTextKeyCount; ++i) {
        if (textSet[i]) continue;
        AdjustedSetting record;
        record.setting = QLatin1String(kTextKeys[i].key);
        record.after = profile.*kTextKeys[i].member;
        record.problem = ValueProblem::Missing;
        std::printf("Machine key missing, built-in value in force : %s %s\n", kTextKeys[i].key,
                    qPrintable(record.after));
        missing.append(record);
    }
    return missing;
}

// Names a damaged machine file in the record, which holds the built-in values.
void machineFileDamaged(const QString& path, FileDamage damage, MachineProfile& profile,
                        AdjustedSettings* adjusted) {
    // Every key after the damage would keep its default, and every key before it would not:
    // a description of no printer. The defaults stand, and no run slices for them.
    std::printf("Machine profile damaged (%s), built-in values in force : %s\n",
                fileDamageName(damage), path.toUtf8().constData());
    profile.damagedMachineFile = path;
    if (adjusted) adjusted->append(replacedFile(path, FileReplacement::BuiltInMachine, damage));
}

}  // namespace

QByteArray machineProfileText(const MachineProfileValues& profile) {
    QByteArray text;
    for (const NumericKey& key : kNumericKeys) {
        text += key.key;
        if (key.intMember) {
            const RangedInt& setting = profile.*key.intMember;
            text += ' ' + QByteArray::number(setting.value) + ' ' +
                    QByteArray::number(setting.min) + ' ' + QByteArray::number(setting.max);
        } else if (key.doubleMember) {
            const RangedDouble& setting = profile.*key.doubleMember;
            text += ' ' + QByteArray::number(setting.value, 'g', 17) + ' ' +
                    QByteArray::number(setting.min, 'g', 17) + ' ' +
                    QByteArray::number(setting.max, 'g', 17);
        } else {
            text += profile.*key.boolMember ? " 1" : " 0";
        }
        text += '\n';
    }
    const std::pair<const char*, QString> texts[] = {
        {"machine_model", profile.machine_model},
        {"group_model", profile.group_model},
        {"material_available_index", profile.material_available_index},
        {"available_materials", profile.available_materials},
    };
    for (const auto& [key, value] : texts) text += QByteArray(key) + ' ' + value.toUtf8() + '\n';
    text += profile.replicationPrintMode ? "replication 1\n" : "replication 0\n";
    text += "damaged " + profile.damagedMachineFile.toUtf8() + '\n';
    text += "damaged " + profile.damagedStartEndCodeFile.toUtf8() + '\n';
    for (const QString& file : profile.damagedProfileFiles)
        text += "damaged profile " + file.toUtf8() + '\n';
    // Blocks of any length: each is preceded by its size, so that no block can pass for another.
    for (const QByteArray* block : {&profile.startCode, &profile.endCode}) {
        text += QByteArray::number(block->size()) + '\n' + *block + '\n';
    }
    return text;
}

void setMachineProfileDefaults(MachineProfile& profile) {
    profile.machine_width.value = 210;
    profile.machine_depth.value = 200;
    profile.machine_height.value = 195;
    profile.machine_center_is_zero = false;
    profile.machine_max_feedrate_X.value = 600.0;
    profile.machine_max_feedrate_Y.value = 600.0;
    profile.machine_max_feedrate_Z.value = 40.0;
    profile.machine_max_feedrate_E.value = 25.0;
    profile.machine_min_feedrate.value = 0.01;
    profile.machine_acceleration.value = 2500.0;
    profile.machine_max_acceleration_X.value = 2500.0;
    profile.machine_max_acceleration_Y.value = 2500.0;
    profile.machine_max_acceleration_Z.value = 100.0;
    profile.machine_max_acceleration_E.value = 10000.0;
    profile.machine_max_jerk_XY.value = 25.0;
    profile.machine_max_jerk_Z.value = 0.4;
    profile.machine_max_jerk_E.value = 5.0;
    profile.has_heated_bed = true;
    profile.auto_center = false;
    profile.extruder_count.value = 1;
    profile.machine_model = QStringLiteral("MK310");
    profile.group_model = QStringLiteral("MK310");
    profile.material_available_index = QStringLiteral("0_1");
    profile.available_materials = QStringLiteral("PLA_ABS");
    profile.cooling_control_enabled = true;
    profile.fan_speed_low_limit_value.value = 3;
    profile.material_selection_enabled = true;
    profile.raft_base_fan_control_enabled = false;
    profile.raft_base_retraction_amount.value = -6.0;
    profile.raft_base_pathLengthLimit_enabled = false;
    profile.restrict_frontUpperRegion_enabled = true;
    profile.restrict_rearQuadRegion_enabled = true;
    profile.startcode_Z_leveling.value = 3.0;
    profile.startcode_Z_offsetFuction_value.value = -0.15;
    profile.default_cam_distance.value = 420;
    profile.thumbnail_image_width.value = 300;
    profile.thumbnail_image_height.value = 360;
    profile.has_web_camera = true;
    profile.availableMaterialList = profile.available_materials.split(QLatin1Char('_'));
    profile.openMaterialDetected = false;
}

bool loadMachineProfile(const QString& path, MachineProfile& profile, AdjustedSettings* adjusted) {
    setMachineProfileDefaults(profile);
    profile.damagedMachineFile.clear();

    FILE* file = platform::openTextFile(path, "r");
    if (!file) {
        std::fputs("Default Machine profile loading failure!!\n\n", stdout);
        // A folder without the file is no printer model. Something else in the file's place,
        // or a file the user may not read, is a model whose description cannot be used.
        const FileDamage damage = openFailure(path);
        if (damage != FileDamage::Missing) machineFileDamaged(path, damage, profile, adjusted);
        return false;
    }
    std::fputs("Default Machine profile loading complete!!\n\n", stdout);

    // What a key holds when its value is no number.
    MachineProfile builtIn;
    setMachineProfileDefaults(builtIn);
    // Read into a copy: a file that ends in a read error is taken for nothing, not up to it.
    Values read = profile;
    FileValue fileValues[kNumericKeyCount];
    bool textSet[kTextKeyCount] = {};
    bool anyLine = false;
    bool anyKey = false;
    bool tooLong = false;
    std::string line;
    while (readLine(file, line, &tooLong)) {
        if (!anyLine) skipByteOrderMark(line);
        anyLine = true;
        std::string words[4];
        const int count = splitWords(line, words);
        const std::string& key = words[0];
        if (isCommentOrBlank(key)) continue;

        // Four words: value, min and max. Fewer: the value alone.
        const bool ranged = count == 4;
        const double min = ranged ? limitWord(words[2]) : 0;
        const double max = ranged ? limitWord(words[3]) : 0;

        bool used = false;
        for (int i = 0; i < kTextKeyCount && !ranged; ++i) {
            const TextKey& entry = kTextKeys[i];
            if (!startsWith(key, entry.key)) continue;
            QString& target = read.*entry.member;
            target = wordText(words[1]);
            if (entry.twoWords && !words[2].empty())
                target += QLatin1Char(' ') + wordText(words[2]);
            if (entry.member == &Values::available_materials)
                read.availableMaterialList = target.split(QLatin1Char('_'));
            textSet[i] = true;
            used = true;
            break;
        }

        for (int i = 0; i < kNumericKeyCount; ++i) {
            const NumericKey& entry = kNumericKeys[i];
            if (!startsWith(key, entry.key)) continue;
            used = true;
            FileValue& written = fileValues[i];
            written = FileValue();
            written.set = true;
            written.number = parseNumber(words[1], &written.value);
            double value = written.value;
            if (!written.number) {
                written.word = words[1];
                value = entry.boolMember ? (builtIn.*entry.boolMember ? 1 : 0)
                                         : numberOf(builtIn, entry);
            }
            if (entry.intMember) {
                RangedInt& target = read.*entry.intMember;
                target.value = truncateToInt(value);
                target.min = truncateToInt(min);
                target.max = truncateToInt(max);
            } else if (entry.boolMember) {
                read.*entry.boolMember = value != 0;
            } else {
                RangedDouble& target = read.*entry.doubleMember;
                target.value = value;
                if (!entry.valueOnly) {
                    target.min = min;
                    target.max = max;
                }
            }
            break;
        }
        if (used) {
            anyKey = true;
        } else {
            std::printf("Machine profile line ignored: %s\n", line.c_str());
        }
    }
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    // A file that sets no key (nothing in it, another encoding, line ends the reader does not
    // split at) describes no printer at all: it is named rather than taken for the built-in one.
    FileDamage damage = FileDamage::None;
    if (readError) {
        damage = readFailure(tooLong);
    } else if (!anyLine) {
        damage = FileDamage::Empty;
    } else if (!anyKey) {
        damage = FileDamage::NoKeys;
    }
    if (damage != FileDamage::None) {
        machineFileDamaged(path, damage, profile, adjusted);
        return false;
    }
    static_cast<Values&>(profile) = read;

    // The file is the printer's description, but an edited one can describe anything: every
    // number that reaches the G-code is held to what this model's printer takes. The min and
    // max words of a line are stored as read; nothing reads them. A key the file lacks (a file
    // cut short, a line deleted) keeps its built-in value, which belongs to no printer in
    // particular: it is told like a value that is no number.
    AdjustedSettings held =
        holdToRanges(profile, shippedMachineRanges(QFileInfo(path).absolutePath()), fileValues);
    held += missingTexts(profile, textSet);
    attributeToFile(held, path);
    if (adjusted) *adjusted += held;
    return true;
}

QString damagedPrinterFile(const MachineProfileValues& profile) {
    if (!profile.damagedMachineFile.isEmpty()) return profile.damagedMachineFile;
    if (!profile.damagedStartEndCodeFile.isEmpty()) return profile.damagedStartEndCodeFile;
    return profile.damagedProfileFiles.value(0);
}

QString firstMachineValueOutside(const MachineProfileValues& profile,
                                 const std::vector<SettingRange>& ranges, double* value) {
    for (const NumericKey& key : kNumericKeys) {
        if (key.boolMember) continue;
        const SettingRange* range = findSettingRange(ranges, QLatin1String(key.key));
        if (!range) continue;
        const double inForce = numberOf(profile, key);
        // A double set in memory may be anything, NaN among it: only a number inside passes.
        if (inForce >= range->min && inForce <= range->max) continue;
        if (value) *value = inForce;
        return QLatin1String(key.key);
    }
    return QString();
}

namespace {

// Reads the start and end code of an open start/end code file: the first line (after a UTF-8
// byte-order mark) is the start tag, the end tag follows the start code, the end code runs to
// the end of the file. Returns what is wrong with the file, if anything; the codes are whole
// only when nothing is.
FileDamage readStartEndCode(FILE* file, QByteArray& startCode, QByteArray& endCode) {
    std::string line;
    bool tooLong = false;
    if (!readLine(file, line, &tooLong)) {
        if (std::ferror(file)) return readFailure(tooLong);
        std::fputs("check the ;[START CODE] tag!!\n", stdout);
        return FileDamage::Empty;
    }
    skipByteOrderMark(line);
    if (line != ";[START CODE]") {
        std::fputs("check the ;[START CODE] tag!!\n", stdout);
        return FileDamage::NoStartTag;
    }
    std::fputs("ok\n", stdout);
    bool inEndCode = false;
    while (readLine(file, line, &tooLong)) {
        if (!inEndCode && line == ";[END CODE]") {
            inEndCode = true;
            continue;
        }
        QByteArray& target = inEndCode ? endCode : startCode;
        // A lone CR or another control byte inside a line would split it for the firmware.
        target.append(withoutControlBytes(QByteArray(line.data(), static_cast<int>(line.size()))));
        target.append('\n');
    }
    if (std::ferror(file)) return readFailure(tooLong);
    // A file cut in its start code: the lines that switch the heaters and the motors off are
    // the end code's, and a start code that ran on would print what the end code was meant to.
    if (!inEndCode) return FileDamage::NoEndTag;
    return FileDamage::None;
}

}  // namespace

void loadStartEndCode(const QString& path, AdjustedSettings* adjusted) {
    currentMachineProfile.startCode.clear();
    currentMachineProfile.endCode.clear();
    currentMachineProfile.damagedStartEndCodeFile.clear();

    QByteArray startCode;
    QByteArray endCode;
    FileDamage damage = FileDamage::None;
    FILE* file = platform::openTextFile(path, "r");
    if (!file) {
        std::fputs("Start_End file loading failure!!\n\n", stdout);
        damage = openFailure(path);
    } else {
        std::fputs("Start_End file loading complete!!\n\n", stdout);
        damage = readStartEndCode(file, startCode, endCode);
        std::fclose(file);
    }
    if (damage != FileDamage::None) {
        // A G-code without its start code heats and homes nothing, and one without its end code
        // leaves the heaters and the motors on: no run slices until the file reads whole. Code
        // read before the damage is not taken either: it may be cut short anywhere.
        std::printf("Start_End file damaged (%s), no start or end code : %s\n",
                    fileDamageName(damage), path.toUtf8().constData());
        currentMachineProfile.damagedStartEndCodeFile = path;
        if (adjusted) adjusted->append(replacedFile(path, FileReplacement::NoStartEndCode, damage));
        return;
    }
    currentMachineProfile.startCode = startCode;
    currentMachineProfile.endCode = endCode;
}

namespace {

// Whether a line of a list file names a printer: text that is not blank, without a control
// byte.
bool namesAPrinter(const std::string& line) {
    bool text = false;
    for (const char c : line) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
        if (byte != ' ') text = true;
    }
    return text;
}

}  // namespace

void readProfileListFiles(PrinterModelMap& map, const QString& profileFolder,
                          AdjustedSettings* damaged) {
    const QString folderPath = profileFolder.isEmpty()
                                   ? applicationFolderPath() + QStringLiteral("/profile")
                                   : profileFolder;
    const QDir folder(folderPath);
    const QStringList models =
        folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& model : models) {
        const QString listPath = folder.absoluteFilePath(model + QStringLiteral("/list.ini"));
        PrinterModelMap pairs;
        FileDamage damage = FileDamage::None;
        FILE* file = platform::openTextFile(listPath, "r");
        if (!file) {
            // A model folder need not name the printers that report it.
            damage = openFailure(listPath);
            if (damage == FileDamage::Missing) continue;
        } else {
            std::string line;
            bool tooLong = false;
            bool anyLine = false;
            bool anyName = false;
            for (; readLine(file, line, &tooLong); anyLine = true) {
                if (!anyLine) skipByteOrderMark(line);
                anyName = anyName || namesAPrinter(line);
                pairs.append(qMakePair(wordText(line), model));
            }
            if (std::ferror(file)) {
                damage = readFailure(tooLong);
            } else if (!anyLine) {
                damage = FileDamage::Empty;
            } else if (!anyName) {
                // Another encoding (UTF-16 has a zero byte beside every letter) or blank lines:
                // the folder's printers would go unrecognised without a word.
                damage = FileDamage::NoNames;
            }
            std::fclose(file);
        }
        if (damage != FileDamage::None) {
            // The names before the damage may be some of the folder's and not others: none is
            // taken, so a printer is either matched by a whole list or not at all.
            std::printf("Printer name list damaged (%s), not used : %s\n", fileDamageName(damage),
                        listPath.toUtf8().constData());
            if (damaged)
                damaged->append(replacedFile(listPath, FileReplacement::NoPrinterNames, damage));
            continue;
        }
        map += pairs;
    }
}
