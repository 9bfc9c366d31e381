#pragma once

// The one way the program replaces a file a user keeps (profiles, the profile list, the printer
// list, saved G-code and models, copies): the bytes go to a temporary file beside the target,
// every write is checked, the data is flushed to the disk and checked, and only then is the
// temporary file renamed over the target. Any failure (a full disk, a lost folder, a failed
// flush) removes the temporary file, leaves the old file exactly as it was, logs the path and
// the reason, and returns false; the caller tells the user.

#include <QByteArray>
#include <QSaveFile>
#include <QString>

class CommittedFile {
public:
    explicit CommittedFile(const QString& path);
    ~CommittedFile();  // a file neither committed nor cancelled is cancelled
    CommittedFile(const CommittedFile&) = delete;
    CommittedFile& operator=(const CommittedFile&) = delete;

    // Creates the temporary file. False (and logged) when it cannot be made.
    bool open();
    // Hands the bytes to the system at once; false from the first failed write on, and every
    // later write is then skipped.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Flushes the data to the disk and puts the file in place; false when anything failed
    // since open, and then the target is untouched.
    bool commit();
    // Drops the temporary file; the target is untouched.
    void cancel();

private:
    void fail(const QString& reason);

    QSaveFile file_;
    QString path_;
    QString error_;
    bool finished_ = false;
};

// Replaces the file at path with exactly these bytes through a CommittedFile.
bool writeFileCommitted(const QString& path, const QByteArray& bytes);

// Test seam: makes every CommittedFile fail at that step, as a full disk does (a write that
// stores nothing, or a flush to the disk that fails), until it is set back to None.
enum class CommitFault { None, Write, Flush };
void setCommitFaultForTesting(CommitFault fault);
