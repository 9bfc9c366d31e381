#include "base/committed_file.h"

#include <unistd.h>

#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "base/daily_log.h"

namespace {

std::atomic<CommitFault> commitFault{CommitFault::None};

}  // namespace

void setCommitFaultForTesting(CommitFault fault) { commitFault = fault; }

CommittedFile::CommittedFile(const QString& path) : file_(path), path_(path) {}

CommittedFile::~CommittedFile() {
    if (!finished_) cancel();
}

bool CommittedFile::open() {
    // Unbuffered: QSaveFile in Qt 5 renames its file into place even when the flush of its own
    // write buffer fails on commit, so every write is handed to the system here and checked.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fail(file_.errorString());
        return false;
    }
    return true;
}

bool CommittedFile::write(const char* data, qint64 size) {
    if (!error_.isEmpty() || !file_.isOpen()) return false;
    if (commitFault == CommitFault::Write) {
        fail(QString::fromLocal8Bit(std::strerror(ENOSPC)));
        return false;
    }
    if (file_.write(data, size) != size) {
        fail(file_.errorString());
        return false;
    }
    return true;
}

bool CommittedFile::commit() {
    if (finished_) return false;
    if (!error_.isEmpty() || !file_.isOpen()) {
        cancel();
        return false;
    }
    // The data must be on the disk before the rename makes it the file: after a crash or a
    // power cut the name would otherwise point at a file of the right size but no content.
    if (commitFault == CommitFault::Flush) {
        fail(QString::fromLocal8Bit(std::strerror(EIO)));
    } else if (::fsync(file_.handle()) != 0) {
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    }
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

void CommittedFile::cancel() {
    if (finished_) return;
    finished_ = true;
    // The save file removes its temporary file when it goes; the target is never touched.
    if (file_.isOpen()) file_.cancelWriting();
}

void CommittedFile::fail(const QString& reason) {
    if (!error_.isEmpty()) return;
    error_ = reason.isEmpty() ? QStringLiteral("unknown error") : reason;
    writeLog(QStringLiteral("File writing failure : ") + QFileInfo(path_).absoluteFilePath() +
             QStringLiteral(" : ") + error_);
}

bool writeFileCommitted(const QString& path, const QByteArray& bytes) {
    CommittedFile file(path);
    return file.open() && file.write(bytes) && file.commit();
}
