#include "base/committed_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "base/daily_log.h"

namespace {

std::atomic<CommitFault> commitFault{CommitFault::None};

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// What a path names, its symbolic links followed, and how it is written.
struct Target {
    enum class Kind { Replace, Direct, Refused };
    Kind kind = Kind::Replace;
    bool pipe = false;
    const char* refusal = nullptr;  // for the log
    bool exists = false;            // a regular file to replace
    struct stat info {};            // the file's, when it exists
};

Target targetOf(const QString& path) {
    Target target;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        // A name not taken yet (also the missing target of a link) becomes a new file; any
        // other trouble with the path is the save file's to report.
        if (errno == ELOOP) {
            target.kind = Target::Kind::Refused;
            target.refusal = "a loop of symbolic links";
        }
        return target;
    }
    if (S_ISREG(info.st_mode)) {
        target.exists = true;
        target.info = info;
        return target;
    }
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
        target.kind = Target::Kind::Direct;
        target.pipe = S_ISFIFO(info.st_mode);
        return target;
    }
    target.kind = Target::Kind::Refused;
    if (S_ISDIR(info.st_mode)) {
        target.refusal = "a folder, not a file";
    } else if (S_ISSOCK(info.st_mode)) {
        target.refusal = "a socket, not a file";
    } else if (S_ISBLK(info.st_mode)) {
        target.refusal = "a block device, not a file";
    } else {
        target.refusal = "not a regular file";
    }
    return target;
}

}  // namespace

void setCommitFaultForTesting(CommitFault fault) { commitFault = fault; }

CommittedFile::CommittedFile(const QString& path) : file_(path), path_(path) {}

CommittedFile::~CommittedFile() {
    if (!finished_) cancel();
}

bool CommittedFile::open() {
    const Target target = targetOf(path_);
    if (target.kind == Target::Kind::Refused) {
        fail(QString::fromLatin1(target.refusal));
        return false;
    }
    if (target.kind == Target::Kind::Direct) return openDirect(target.pipe);
    // Write permission is the file's own word that it is not to be changed; root, whom the
    // system lets replace anything, keeps to it too.
    if (target.exists && (target.info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        fail(QStringLiteral("no one may write to the file"));
        return false;
    }
    if (target.exists) {
        replaced_ = true;
        replacedMode_ = target.info.st_mode;
        replacedOwner_ = target.info.st_uid;
        replacedGroup_ = target.info.st_gid;
    }
    // Unbuffered: QSaveFile in Qt 5 renames its file into place even when the flush of its own
    // write buffer fails on commit, so every write is handed to the system here and checked.
    // The save file follows symbolic links itself and renames onto the link's target.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fail(file_.errorString());
        return false;
    }
    return true;
}

bool CommittedFile::openDirect(bool pipe) {
    // Without waiting: a pipe that nobody reads from would hold the program until someone does.
    // No O_TRUNC: a device or a pipe has no content to drop, and nothing else is opened here.
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(path_).constData(),
                    O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        fail(pipe && error == ENXIO ? QStringLiteral("no program reads from the pipe")
                                    : systemError(error));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !(S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        ::close(fd);
        fail(QStringLiteral("the target changed while it was opened"));
        return false;
    }
    // From here on a write waits for the reader or the device, as on any file.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        fail(systemError(error));
        return false;
    }
    direct_ = fd;
    return true;
}

bool CommittedFile::write(const char* data, qint64 size) {
    if (!error_.isEmpty() || (!file_.isOpen() && direct_ < 0)) return false;
    if (commitFault == CommitFault::Write) {
        fail(systemError(ENOSPC));
        return false;
    }
    if (direct_ >= 0) return writeDirect(data, size);
    if (file_.write(data, size) != size) {
        fail(file_.errorString());
        return false;
    }
    return true;
}

bool CommittedFile::writeDirect(const char* data, qint64 size) {
    // A pipe whose reader has gone raises SIGPIPE, which ends the program. The signal stays
    // blocked on this thread while it writes, and one that these writes raised is taken back,
    // so that the write just fails (EPIPE). One already pending before is left for its owner.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
    int error = 0;
    while (size > 0) {
        const ssize_t written = ::write(direct_, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        if (written == 0) {
            error = EIO;
            break;
        }
        data += written;
        size -= written;
    }
    if (error == EPIPE && !alreadyPending) {
        const timespec now{0, 0};
        while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (error != 0) {
        fail(systemError(error));
        return false;
    }
    return true;
}

bool CommittedFile::commit() {
    if (finished_) return false;
    if (!error_.isEmpty() || (!file_.isOpen() && direct_ < 0)) {
        cancel();
        return false;
    }
    if (direct_ >= 0) {
        // Every byte has gone to the device or the reader already; there is no disk to flush.
        if (commitFault == CommitFault::Flush) fail(systemError(EIO));
        finished_ = true;
        const int fd = direct_;
        direct_ = -1;
        if (::close(fd) != 0) fail(systemError(errno));
        return error_.isEmpty();
    }
    // The data must be on the disk before the rename makes it the file: after a crash or a
    // power cut the name would otherwise point at a file of the right size but no content.
    if (commitFault == CommitFault::Flush) {
        fail(systemError(EIO));
    } else if (::fsync(file_.handle()) != 0) {
        fail(systemError(errno));
    }
    if (error_.isEmpty() && replaced_) keepPermissions();
    if (!error_.isEmpty()) {
        cancel();
        return false;
    }
    finished_ = true;
    if (!file_.commit()) {
        fail(file_.errorString());
        return false;
    }
    return true;
}

void CommittedFile::keepPermissions() {
    // After the last write: a write by anyone but root clears set-user-ID and set-group-ID.
    // Those two stay only where the new file has the old one's owner (group): on a file of the
    // writer's own they would run the new bytes with the rights of someone else.
    struct stat info {};
    if (::fstat(file_.handle(), &info) != 0) {
        fail(systemError(errno));
        return;
    }
    mode_t mode = replacedMode_ & (S_IRWXU | S_IRWXG | S_IRWXO);
    if ((replacedMode_ & S_ISUID) && info.st_uid == replacedOwner_) mode |= S_ISUID;
    if ((replacedMode_ & S_ISGID) && info.st_gid == replacedGroup_) mode |= S_ISGID;
    if (::fchmod(file_.handle(), mode) != 0) fail(systemError(errno));
}

void CommittedFile::cancel() {
    if (finished_) return;
    finished_ = true;
    if (direct_ >= 0) {
        ::close(direct_);
        direct_ = -1;
    }
    // The save file removes its temporary file when it goes; the target is never touched.
    if (file_.isOpen()) file_.cancelWriting();
}

void CommittedFile::fail(const QString& reason) {
    if (!error_.isEmpty()) return;
    error_ = reason.isEmpty() ? QStringLiteral("unknown error") : reason;
    writeLog(QStringLiteral("File writing failure : ") + QFileInfo(path_).absoluteFilePath() +
             QStringLiteral(" : ") + error_);
}

bool isRefusedSaveTarget(const QString& path) {
    return targetOf(path).kind == Target::Kind::Refused;
}

bool writeFileCommitted(const QString& path, const QByteArray& bytes) {
    CommittedFile file(path);
    return file.open() && file.write(bytes) && file.commit();
}
