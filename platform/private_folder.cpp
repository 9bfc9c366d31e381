#include "platform/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

namespace platform {

bool ensurePrivateFolder(const QString& path) {
    if (path.isEmpty()) return false;
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QByteArray encoded = QFile::encodeName(clean);

    struct stat info {};
    if (lstat(encoded.constData(), &info) != 0) {
        const QString parent = QFileInfo(clean).path();
        if (parent != clean && !QDir().mkpath(parent)) return false;
        if (mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST) return false;
        if (lstat(encoded.constData(), &info) != 0) return false;
    }
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) return false;
    if (info.st_uid != geteuid()) return false;
    if ((info.st_mode & 0077) != 0 && chmod(encoded.constData(), 0700) != 0) return false;
    return true;
}

QString privateTempRoot() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QString root =
        QDir(base).absoluteFilePath(QStringLiteral("VELTA Vudodad-%1").arg(geteuid()));
    return ensurePrivateFolder(root) ? root : QString();
}

}  // namespace platform
