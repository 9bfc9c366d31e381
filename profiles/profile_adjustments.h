#pragma once

// What reading a profile file changed so that its values lie within the program's limits. The
// readers collect these records and stay headless; the windows tell the user about them, so
// that no value is used or written back that differs from the file without the user knowing.

#include <QString>
#include <QStringList>
#include <QVector>

// What stands in for a whole file that exists but could not be read (a read error, a line past
// the bound, no profile at all): the user's settings in it are not used.
enum class FileReplacement {
    None,            // a record of one setting
    ShippedProfile,  // a recent cartridge file: the shipped profile is used in its place
    RebuiltCommon,   // the recent common file: its values are rebuilt from the cartridges
    // A printer folder's file, damaged: nothing of it is used, and no slicing run writes a file
    // until it reads whole again.
    BuiltInMachine,  // the machine description: the built-in values stand in its place
    NoStartEndCode,  // the start and end code: there is none
    // A slicing profile (a material's values, an easy-mode preset): the built-in profile
    // values stand in its place, and a material's limits come from the PLA file or the
    // program's ranges.
    BuiltInProfile,
    // A printer folder's list of the names its printers report: none of them is used, so no
    // printer reporting one is matched to the folder.
    NoPrinterNames,
    // A printer folder whose machine description is missing: the folder is no printer model
    // the program can use, and another model is used in its place (for checks "<replaced:
    // unusable model (missing)>").
    UnusableModel,
};

// What is wrong with a printer-folder file that could not be read whole (a record with
// replacedBy BuiltInMachine, NoStartEndCode, BuiltInProfile, NoPrinterNames or
// UnusableModel), so that the user is told what to mend.
enum class FileDamage {
    None,
    Missing,     // there is no such file
    NotAFile,    // a folder, a fifo or a device stands in the file's place
    Unreadable,  // it cannot be opened for reading (no permission) or a read failed
    Empty,       // it holds no byte
    LongLine,    // a line runs past the bound of the readers
    NoStartTag,  // start/end code: the first line is not ";[START CODE]" (another encoding,
                 // CR-only line ends, text before the tag)
    NoEndTag,    // start/end code: no ";[END CODE]" line after the start tag (cut short)
    NoKeys,      // machine description, slicing profile: no line sets a key the reader knows
                 // (another encoding, CR-only line ends, other text)
    NoNames,     // printer names: no line names a printer (another encoding, blank lines)
};

// Why a setting's value in force differs from the file's (records with replacedBy None).
enum class ValueProblem {
    OutsideRange,  // a number outside what the printer or the program allows, held to it
    NoNumber,      // the value word is no number: the key's built-in value stands
    Missing,       // the file has no line for the key: its built-in value stands (before empty)
};

struct AdjustedSetting {
    QString setting;  // the file key, e.g. "filament_diameter"
    QString before;   // the value as read from the file, formatted as the file writer does
    QString after;    // the value in force now
    QString file;     // the file that was read; empty where the reader does not know it
    // Set for a file that was replaced as a whole; the setting and the values are then empty.
    FileReplacement replacedBy = FileReplacement::None;
    FileDamage damage = FileDamage::None;  // with replacedBy: what is wrong with the file
    ValueProblem problem = ValueProblem::OutsideRange;  // without replacedBy

    bool operator==(const AdjustedSetting& other) const {
        return setting == other.setting && before == other.before && after == other.after &&
               file == other.file && replacedBy == other.replacedBy && damage == other.damage &&
               problem == other.problem;
    }
};
using AdjustedSettings = QVector<AdjustedSetting>;

// The setting names, in order.
QStringList adjustedNames(const AdjustedSettings& adjusted);

// What is wrong with a file in a few words ("missing", "not a file", "long line", ...), for the
// log and for checks; empty for None.
const char* fileDamageName(FileDamage damage);

// The record of a printer-folder file that could not be read whole and was replaced as a
// whole, with what is wrong with it.
AdjustedSetting replacedFile(const QString& file, FileReplacement by, FileDamage damage);

// The record of a recent file (ShippedProfile, RebuiltCommon) that could not be read and was
// replaced as a whole; its replacement's text says why.
AdjustedSetting replacedRecentFile(const QString& file, FileReplacement by);

// One line per record, for checks: "<setting>: <before> -> <after>" for a number held to its
// range, with " (no number)" after it for a value that was no number, and "<setting>: (missing)
// -> <after>" for a key the file lacks. A replaced file gives "<replaced: shipped profile>",
// "<replaced: rebuilt common>", "<replaced: built-in machine>", "<replaced: no start and end
// code>", "<replaced: built-in profile>" or "<replaced: no printer names>", its damage, when
// known, in brackets before the ">" ("<replaced: no start and end code (missing)>"): missing,
// not a file, unreadable, empty, long line, no start tag, no end tag, no keys, no names.
QStringList adjustedEntries(const AdjustedSettings& adjusted);

// Gives every record without a file the file.
void attributeToFile(AdjustedSettings& adjusted, const QString& file);

// Of the adjustments, those of the files whose adjustments have not been told yet in this run
// of the program, each repeated record once; they count as told from now on. A file read again
// unchanged (same size and modification time) that gives the same adjustments is told once: a
// file changed since, or giving other adjustments, is told again. GUI thread only.
AdjustedSettings untoldAdjustments(const AdjustedSettings& adjusted);
