#include "platform/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

namespace platform {

FolderRefusal securePrivateFolder(const QString& path) {
    if (path.isEmpty()) return FolderRefusal::CannotCreate;
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QByteArray encoded = QFile::encodeName(clean);

    struct stat info {};
    if (lstat(encoded.constData(), &info) != 0) {
        const QString parent = QFileInfo(clean).path();
        if (parent != clean && !QDir().mkpath(parent)) return FolderRefusal::CannotCreate;
        if (mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
            return FolderRefusal::CannotCreate;
        if (lstat(encoded.constData(), &info) != 0) return FolderRefusal::CannotCreate;
    }
    if (S_ISLNK(info.st_mode)) return FolderRefusal::SymbolicLink;
    if (!S_ISDIR(info.st_mode)) return FolderRefusal::NotAFolder;
    if (info.st_uid != geteuid()) return FolderRefusal::OtherOwner;
    if ((info.st_mode & 0077) != 0 && chmod(encoded.constData(), 0700) != 0)
        return FolderRefusal::CannotRestrict;
    return FolderRefusal::None;
}

bool ensurePrivateFolder(const QString& path) {
    return securePrivateFolder(path) == FolderRefusal::None;
}

QString privateTempRootPath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return QDir(base).absoluteFilePath(QStringLiteral("VELTA Vudodad-%1").arg(geteuid()));
}

QString privateTempRoot() {
    const QString root = privateTempRootPath();
    return ensurePrivateFolder(root) ? root : QString();
}

}  // namespace platform
