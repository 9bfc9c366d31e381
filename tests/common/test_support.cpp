#include "tests/common/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace testsupport {

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (file.write(bytes) != bytes.size()) return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

QString sharedModel(const QString& name) {
#ifdef VELTA_MODELS_DIR
    const QString path = QDir(QStringLiteral(VELTA_MODELS_DIR)).absoluteFilePath(name);
    return QFileInfo::exists(path) ? path : QString();
#else
    Q_UNUSED(name);
    return QString();
#endif
}

QString testData(const QString& name) {
#ifdef VELTA_SOURCE_DIR
    return QDir(QStringLiteral(VELTA_SOURCE_DIR "/tests/data")).absoluteFilePath(name);
#else
    return name;
#endif
}

std::string compareWithGolden(const QString& caseName, const QString& file,
                              const QByteArray& actual) {
#ifdef VELTA_SOURCE_DIR
    const QString dir = QStringLiteral(VELTA_SOURCE_DIR "/tests/golden/") + caseName;
#else
    const QString dir = QStringLiteral("tests/golden/") + caseName;
#endif
    const QString path = dir + QLatin1Char('/') + file;
    if (qEnvironmentVariable("UPDATE_GOLDEN") == QLatin1String("1")) {
        QDir().mkpath(dir);
        return writeAll(path, actual) ? std::string() : "cannot write " + path.toStdString();
    }
    QFile golden(path);
    if (!golden.open(QIODevice::ReadOnly)) return "missing golden file " + path.toStdString();
    const QByteArray expected = golden.readAll();
    if (expected == actual) return std::string();
    const QList<QByteArray> e = expected.split('\n');
    const QList<QByteArray> a = actual.split('\n');
    for (int i = 0; i < qMax(e.size(), a.size()); ++i) {
        const QByteArray el = i < e.size() ? e[i] : QByteArray("<end of file>");
        const QByteArray al = i < a.size() ? a[i] : QByteArray("<end of file>");
        if (el != al) {
            return "line " + std::to_string(i + 1) + ": expected \"" + el.toStdString() +
                   "\" got \"" + al.toStdString() + "\"";
        }
    }
    return "files differ";
}

}  // namespace testsupport
