#include "platform/private_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>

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

const char* const kStemLockEnding = ".lock";

namespace {

// Whether the lock file at path is still the one open as fd: a lock file removed (by a sweep
// that found it free) or replaced holds nothing any more.
bool isStillLinked(int fd, const QByteArray& path) {
    struct stat held {};
    struct stat named {};
    return fstat(fd, &held) == 0 && held.st_nlink > 0 && lstat(path.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

HeldFileStem::~HeldFileStem() { release(); }

bool HeldFileStem::create(const QString& folder, const QString& prefix) {
    release();
    if (folder.isEmpty()) return false;
    const QByteArray ending(kStemLockEnding);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name =
            QFile::encodeName(QDir(folder).filePath(prefix + QStringLiteral("XXXXXX"))) + ending;
        // Made new (O_EXCL) with owner-only rights; not handed to programs this one starts.
        const int fd = mkostemps(name.data(), ending.size(), O_CLOEXEC);
        if (fd < 0) return false;
        // A sweep of another start may have found the file before it was locked and removed
        // it: such a hold is on a name nobody sees, so a new stem is made.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && isStillLinked(fd, name)) {
            fd_ = fd;
            name.chop(ending.size());
            path_ = QFile::decodeName(name);
            return true;
        }
        ::close(fd);
    }
    return false;
}

void HeldFileStem::release() {
    if (fd_ < 0) return;
    // Removed while still locked, so a sweep never sees it free before it is gone.
    unlink(QFile::encodeName(path_ + QLatin1String(kStemLockEnding)).constData());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

int removeAbandonedStemFiles(const QString& folder, const QStringList& endings) {
    if (folder.isEmpty()) return 0;
    const QDir dir(folder);
    const QString lockEnding = QLatin1String(kStemLockEnding);
    const QStringList locks = dir.entryList({QLatin1Char('*') + lockEnding},
                                            QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    int removed = 0;
    for (const QString& lockName : locks) {
        const QByteArray lockPath = QFile::encodeName(dir.filePath(lockName));
        const int fd = open(lockPath.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat info {};
        // A lock held by a running instance is left with its files; so is anything that is
        // not a plain file of this user.
        if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid() ||
            flock(fd, LOCK_EX | LOCK_NB) != 0 || !isStillLinked(fd, lockPath)) {
            ::close(fd);
            continue;
        }
        // Held by this sweep now, the stem is nobody else's: a new instance makes its files
        // only after it holds a lock file it made itself.
        const QString stem = lockName.left(lockName.size() - lockEnding.size());
        for (const QString& ending : endings) {
            const QString path = dir.filePath(stem + ending);
            struct stat file {};
            if (lstat(QFile::encodeName(path).constData(), &file) != 0 || !S_ISREG(file.st_mode))
                continue;
            if (QFile::remove(path)) ++removed;
        }
        unlink(lockPath.constData());
        ::close(fd);
    }
    return removed;
}

}  // namespace platform
