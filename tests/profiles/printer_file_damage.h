#pragma once

// The ways a printer folder's file (machine description, start and end code, printer names) is
// found damaged, each as a change to the shipped file in a copied folder: one table that the
// readers' tests and the slicing run's refusal test share.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <ostream>
#include <string>

#include "profiles/profile_adjustments.h"
#include "tests/common/test_support.h"

namespace printerfiles {

enum class Make {
    Folder,          // a folder in the file's place
    Fifo,            // a named pipe with no writer
    Device,          // a link to /dev/zero
    NoPermission,    // the shipped text, but nobody may read it
    Missing,         // no file
    Empty,           // no byte
    Utf16,           // the shipped text in UTF-16 with its byte-order mark
    CrOnly,          // the shipped text with CR alone as line end
    BlankBeforeTag,  // a blank before the first line
    NoStartTag,      // the first line left out
    NoEndTag,        // cut short in the start code, before ";[END CODE]"
    LongLine,        // a line of 2 MiB after the third
    CutInAKey,       // cut in the middle of the key of "extruder_count"
    ByteOrderMark,   // a UTF-8 byte-order mark before the first line
    CutAtHalf,       // the first half of the lines alone (51 of a slicing profile's 102)
    BlankLineAfter,  // the shipped text and an empty line after it
    BlankLinesOnly,  // an empty line, a line of spaces and another empty line, nothing else
};

struct Damage {
    const char* name;  // the row's name, a test name part
    const char* file;  // the file of the printer folder
    Make make;
    FileDamage damage;  // what the reader names; None for a file that is read
};

inline const char* const kMachineFile = "machine_setting_value.ini";
inline const char* const kStartEndFile = "profile_start_end_code.ini";
inline const char* const kListFile = "list.ini";
// The slicing profiles the program reads first: a material's values and its easy-mode preset.
inline const char* const kValueFile = "profile_setting_value_PLA.ini";
inline const char* const kEasyFile = "profile_setting_easy_normal_PLA.ini";

// Whether the row can show anything to this user: root reads a file whatever its permission.
inline bool meaningfulFor(const Damage& row) {
    return row.make != Make::NoPermission || ::geteuid() != 0;
}

// Removes what stands at the path, a folder, a fifo or a file alike.
inline bool clear(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) return QDir(path).removeRecursively();
    if (!info.exists() && !info.isSymLink()) return true;
    return QFile::remove(path);
}

// The shipped text of the file with the change of `make`.
inline QByteArray changed(Make make, const QByteArray& shipped) {
    switch (make) {
        case Make::Empty:
            return QByteArray();
        case Make::Utf16: {
            const QString text = QString::fromUtf8(shipped);
            return QByteArray("\xFF\xFE") +
                   QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        }
        case Make::CrOnly:
            return QByteArray(shipped).replace("\r\n", "\r").replace('\n', '\r');
        case Make::BlankBeforeTag:
            return ' ' + shipped;
        case Make::NoStartTag:
            return shipped.mid(shipped.indexOf('\n') + 1);
        case Make::NoEndTag:
            return shipped.left(shipped.indexOf(";[END CODE]"));
        case Make::LongLine: {
            QList<QByteArray> lines = shipped.split('\n');
            lines.insert(3, QByteArray(2 << 20, '7'));
            return lines.join('\n');
        }
        case Make::CutInAKey:
            return shipped.left(shipped.indexOf("extruder_count") + 9);
        case Make::ByteOrderMark:
            return "\xEF\xBB\xBF" + shipped;
        case Make::CutAtHalf: {
            const QList<QByteArray> lines = shipped.split('\n');
            return lines.mid(0, lines.size() / 2).join('\n') + '\n';
        }
        case Make::BlankLineAfter:
            return shipped + "\r\n";
        case Make::BlankLinesOnly:
            return "\r\n  \r\n\r\n";
        default:
            return shipped;
    }
}

// Puts the damaged file in the place of the file at path, whose shipped text is given.
inline bool apply(Make make, const QString& path, const QByteArray& shipped) {
    if (!clear(path)) return false;
    const QByteArray encoded = QFile::encodeName(path);
    switch (make) {
        case Make::Folder:
            return QDir().mkdir(path);
        case Make::Fifo:
            return ::mkfifo(encoded.constData(), 0600) == 0;
        case Make::Device:
            return QFile::link(QStringLiteral("/dev/zero"), path);
        case Make::NoPermission:
            return testsupport::writeAll(path, shipped) && ::chmod(encoded.constData(), 0) == 0;
        case Make::Missing:
            return true;
        default:
            return testsupport::writeAll(path, changed(make, shipped));
    }
}

// A row as a failed check names it.
inline void PrintTo(const Damage& row, std::ostream* out) { *out << row.name; }

// The row's name for a parameterized test.
inline std::string rowName(const ::testing::TestParamInfo<Damage>& info) { return info.param.name; }

}  // namespace printerfiles
