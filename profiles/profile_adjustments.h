#pragma once

// What reading a profile file changed so that its values lie within the program's limits. The
// readers collect these records and stay headless; the windows tell the user about them, so
// that no value is used or written back that differs from the file without the user knowing.

#include <QString>
#include <QStringList>
#include <QVector>

struct AdjustedSetting {
    QString setting;  // the file key, e.g. "filament_diameter"
    QString before;   // the value as read from the file, formatted as the file writer does
    QString after;    // the value in force now
    QString file;     // the file that was read; empty where the reader does not know it

    bool operator==(const AdjustedSetting& other) const {
        return setting == other.setting && before == other.before && after == other.after &&
               file == other.file;
    }
};
using AdjustedSettings = QVector<AdjustedSetting>;

// The setting names, in order.
QStringList adjustedNames(const AdjustedSettings& adjusted);

// One line per record, "<setting>: <before> -> <after>", for checks.
QStringList adjustedEntries(const AdjustedSettings& adjusted);

// Gives every record without a file the file.
void attributeToFile(AdjustedSettings& adjusted, const QString& file);

// Of the adjustments, those of the files whose adjustments have not been told yet in this run
// of the program, each repeated record once; they count as told from now on. A file read again
// unchanged (same size and modification time) that gives the same adjustments is told once: a
// file changed since, or giving other adjustments, is told again. GUI thread only.
AdjustedSettings untoldAdjustments(const AdjustedSettings& adjusted);
