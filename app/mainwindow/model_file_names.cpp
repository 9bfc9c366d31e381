/*
 * Derives save-file names from paths and filter texts using QFileInfo and a regular expression.
 * Each function works on its arguments alone and keeps no state between calls.
 */
#include "app/mainwindow/model_file_names.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Folder and complete base name: "dir/name.ext" -> "dir/name".
QString stemOf(const QString& path) {
    const QFileInfo info(path);
    // A name without a folder gets the path ".", so "x.stl" gives "./x", and "d/a.b.stl" gives
    // "d/a.b".
    return info.path() + QLatin1Char('/') + info.completeBaseName();
}

// The endings a filter text offers, in order: "Name (*.stl *.amf)" -> "stl", "amf".
QStringList filterEndings(const QString& filter) {
    // The pattern is static, so it is compiled once. A filter of "*" or "*.*" offers no ending.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    QStringList endings;
    for (auto it = pattern.globalMatch(filter); it.hasNext();) endings << it.next().captured(1);
    return endings;
}

}  // namespace

QString defaultSaveName(const QString& modelPath, const QString& ending) {
    if (modelPath.isEmpty()) return QString();
    return stemOf(modelPath) + ending;
}

QString savedModelFileName(const QString& name, const QString& filters,
                           const QString& chosenFilter) {
    if (name.isEmpty()) return name;
    const QString ending = QFileInfo(name).suffix();
    if (!ending.isEmpty() && filterEndings(filters).contains(ending, Qt::CaseInsensitive))
        return name;
    // Trace with filters "STL (*.stl);;AMF (*.amf)": "part.STL" was already returned unchanged
    // above. "part" with "AMF (*.amf)" chosen becomes "part.amf", and "part." also becomes
    // "part.amf", with no second dot.
    const QString chosen =
        chosenFilter.isEmpty() ? filters.section(QStringLiteral(";;"), 0, 0) : chosenFilter;
    const QStringList offered = filterEndings(chosen);
    // A chosen filter without a "*.x" pattern leaves the name as typed.
    if (offered.isEmpty()) return name;
    return name + (name.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) +
           offered.first();
}

bool isAmfFileName(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".amf"), Qt::CaseInsensitive);
}

QStringList stlSetFileNames(const QString& fileName, int count) {
    const QString stem = stemOf(fileName);
    // The user's own ending, as typed ("x.Stl"), is the one the save question and the log name.
    const QString typed = QFileInfo(fileName).suffix();
    const QString ending =
        QLatin1Char('.') + (typed.compare(QLatin1String("stl"), Qt::CaseInsensitive) == 0
                                ? typed
                                : QStringLiteral("stl"));
    QStringList names;
    // A count of 0 or less yields an empty list. A count of 3 for "d/x.amf" gives d/x.stl,
    // d/x_1.stl and d/x_2.stl, because the stem drops the other ending.
    for (int i = 0; i < count; ++i)
        names << (i == 0 ? stem + ending : stem + QLatin1Char('_') + QString::number(i) + ending);
    return names;
}
