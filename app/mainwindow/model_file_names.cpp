#include "app/mainwindow/model_file_names.h"

#include <QFileInfo>

namespace {

// Folder and complete base name: "dir/name.ext" -> "dir/name".
QString stemOf(const QString& path) {
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + info.completeBaseName();
}

}  // namespace

QString defaultSaveName(const QString& modelPath, const QString& ending) {
    if (modelPath.isEmpty()) return QString();
    return stemOf(modelPath) + ending;
}

bool isAmfFileName(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".amf"), Qt::CaseInsensitive);
}

QStringList stlSetFileNames(const QString& fileName, int count) {
    const QString stem = stemOf(fileName);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << (i == 0 ? stem + QStringLiteral(".stl")
                         : stem + QLatin1Char('_') + QString::number(i) + QStringLiteral(".stl"));
    }
    return names;
}
