/*
 * Formats the readers' adjustment records as names and check lines, fills in their file, and keeps
 * back those the user has already been told of. untoldAdjustments groups the records by file and
 * drops repeats. It then keys each file by its path, size, modification time and records. The keys
 * sit in one static set shared by every call for the program's run, so an unchanged file giving
 * the same records is passed over on later calls.
 */
#include "profiles/profile_adjustments.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

namespace {

// One text per told file: where it is, its size and time, and what it gave.
QSet<QString>& toldFiles() {
    // Nothing here removes a key, so the set only grows during the run.
    static QSet<QString> told;
    return told;
}

// The key is the absolute path, size and modification milliseconds, then one line per record, such
// as "fan_speed_low_limit_value=150>100#0/0/0" (enums as their ints). A rewritten file or a
// different record list yields a new key and is told again.
QString fileKey(const QString& file, const AdjustedSettings& records) {
    const QFileInfo info(file);
    QString key = info.absoluteFilePath() + QLatin1Char('\n') + QString::number(info.size()) +
                  QLatin1Char('\n') + QString::number(info.lastModified().toMSecsSinceEpoch());
    for (const AdjustedSetting& record : records)
        key += QLatin1Char('\n') + record.setting + QLatin1Char('=') + record.before +
               QLatin1Char('>') + record.after + QLatin1Char('#') +
               QString::number(static_cast<int>(record.replacedBy)) + QLatin1Char('/') +
               QString::number(static_cast<int>(record.damage)) + QLatin1Char('/') +
               QString::number(static_cast<int>(record.problem));
    return key;
}

}  // namespace

QStringList adjustedNames(const AdjustedSettings& adjusted) {
    QStringList names;
    for (const AdjustedSetting& record : adjusted) names << record.setting;
    return names;
}

// None, and any value not listed, falls through to the empty string.
const char* fileDamageName(FileDamage damage) {
    switch (damage) {
        case FileDamage::None:
            break;
        case FileDamage::Missing:
            return "missing";
        case FileDamage::NotAFile:
            return "not a file";
        case FileDamage::Unreadable:
            return "unreadable";
        case FileDamage::Empty:
            return "empty";
        case FileDamage::LongLine:
            return "long line";
        case FileDamage::NoStartTag:
            return "no start tag";
        case FileDamage::NoEndTag:
            return "no end tag";
        case FileDamage::NoKeys:
            return "no keys";
        case FileDamage::NoNames:
            return "no names";
    }
    return "";
}

// The setting and values stay empty, and problem keeps its default; adjustedEntries never reads it
// for a replaced record.
AdjustedSetting replacedFile(const QString& file, FileReplacement by, FileDamage damage) {
    AdjustedSetting record;
    record.file = file;
    record.replacedBy = by;
    record.damage = damage;
    return record;
}

// Damage stays None, so the check line for this record carries no bracketed reason.
AdjustedSetting replacedRecentFile(const QString& file, FileReplacement by) {
    AdjustedSetting record;
    record.file = file;
    record.replacedBy = by;
    return record;
}

namespace {

QString replacementText(FileReplacement by) {
    switch (by) {
        case FileReplacement::None:
            break;
        case FileReplacement::ShippedProfile:
            return QStringLiteral("shipped profile");
        case FileReplacement::RebuiltCommon:
            return QStringLiteral("rebuilt common");
        case FileReplacement::BuiltInMachine:
            return QStringLiteral("built-in machine");
        case FileReplacement::NoStartEndCode:
            return QStringLiteral("no start and end code");
        case FileReplacement::BuiltInProfile:
            return QStringLiteral("built-in profile");
        case FileReplacement::NoPrinterNames:
            return QStringLiteral("no printer names");
        case FileReplacement::UnusableModel:
            return QStringLiteral("unusable model");
    }
    return QString();
}

}  // namespace

// A replaced record gives only its "<replaced: ...>" line, whatever its setting or problem holds;
// any other record gives one line for each of the three problems.
QStringList adjustedEntries(const AdjustedSettings& adjusted) {
    QStringList entries;
    for (const AdjustedSetting& record : adjusted) {
        if (record.replacedBy != FileReplacement::None) {
            QString entry = QStringLiteral("<replaced: ") + replacementText(record.replacedBy);
            if (record.damage != FileDamage::None)
                entry += QStringLiteral(" (") + QLatin1String(fileDamageName(record.damage)) +
                         QLatin1Char(')');
            entries << entry + QLatin1Char('>');
            continue;
        }
        switch (record.problem) {
            case ValueProblem::OutsideRange:
                entries << record.setting + QStringLiteral(": ") + record.before +
                               QStringLiteral(" -> ") + record.after;
                break;
            case ValueProblem::NoNumber:
                entries << record.setting + QStringLiteral(": ") + record.before +
                               QStringLiteral(" -> ") + record.after +
                               QStringLiteral(" (no number)");
                break;
            case ValueProblem::Missing:
                entries << record.setting + QStringLiteral(": (missing) -> ") + record.after;
                break;
        }
    }
    return entries;
}

// Call this before untoldAdjustments: records still without a file are grouped together under the
// empty name and keyed as one file.
void attributeToFile(AdjustedSettings& adjusted, const QString& file) {
    for (AdjustedSetting& record : adjusted) {
        if (record.file.isEmpty()) record.file = file;
    }
}

AdjustedSettings untoldAdjustments(const AdjustedSettings& adjusted) {
    // The files in the order they were first read, each with its records without repeats (a
    // file read for two cartridges gives the same records twice).
    QStringList files;
    QVector<AdjustedSettings> perFile;
    for (const AdjustedSetting& record : adjusted) {
        // Linear lookup keeps the files in first-read order.
        int at = files.indexOf(record.file);
        if (at < 0) {
            files << record.file;
            perFile.append(AdjustedSettings());
            at = files.size() - 1;
        }
        // contains compares all seven fields through operator==, so only exact repeats are
        // dropped; the same setting with another value stays.
        if (!perFile[at].contains(record)) perFile[at].append(record);
    }
    AdjustedSettings untold;
    for (int i = 0; i < files.size(); ++i) {
        const QString key = fileKey(files[i], perFile[i]);
        // The key is recorded before the records are returned, so they count as told even if the
        // caller never shows them.
        if (toldFiles().contains(key)) continue;
        toldFiles().insert(key);
        untold += perFile[i];
    }
    return untold;
}
