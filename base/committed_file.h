#pragma once

// The one way the program replaces a file a user keeps (profiles, the profile list, the printer
// list, saved G-code and models, copies): the bytes go to a temporary file beside the target,
// every write is checked, the data is flushed to the disk and checked, and only then is the
// temporary file renamed over the target. Any failure (a full disk, a lost folder, a failed
// flush) removes the temporary file, leaves the old file exactly as it was, logs the path and
// the reason, and returns false; the caller tells the user.
//
// The target is what the path names once symbolic links are followed, as an editor does: the
// link stays and its target gets the new content. Only a regular file (or a name not yet taken)
// is replaced. A character device or a named pipe is there to be written to: the bytes go to it
// directly, in order, and no temporary file is made (a pipe must have a reader already, else the
// open fails rather than waiting for one). A folder, a socket, a block device or a loop of links
// is refused by open(); the thing itself is never touched.
//
// The new file keeps the permission bits of the one it replaces (read, write and execute for
// owner, group and others; set-user-ID and set-group-ID only where the owner, or the group,
// stays the same). A file that no one may write to is refused, for root too.

#include <sys/types.h>

#include <QByteArray>
#include <QSaveFile>
#include <QString>

class CommittedFile {
public:
    explicit CommittedFile(const QString& path);
    ~CommittedFile();  // a file neither committed nor cancelled is cancelled
    CommittedFile(const CommittedFile&) = delete;
    CommittedFile& operator=(const CommittedFile&) = delete;

    // Creates the temporary file (opens a device or pipe target). False (and logged) when it
    // cannot be made or the target is refused.
    bool open();
    // Hands the bytes to the system at once; false from the first failed write on, and every
    // later write is then skipped.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Flushes the data to the disk and puts the file in place; false when anything failed
    // since open, and then the target is untouched. A device or pipe target is closed.
    bool commit();
    // Drops the temporary file; the target is untouched. (What went to a device or pipe target
    // has gone; it is closed.)
    void cancel();

private:
    void fail(const QString& reason);
    bool openDirect(bool pipe);
    bool writeDirect(const char* data, qint64 size);
    // Gives the new file the permission bits of the one it replaces.
    void keepPermissions();

    QSaveFile file_;
    QString path_;
    QString error_;
    int direct_ = -1;  // the device or pipe written in place, or -1
    bool finished_ = false;
    bool replaced_ = false;  // a regular file was there when opened; what follows is its
    mode_t replacedMode_ = 0;
    uid_t replacedOwner_ = 0;
    gid_t replacedGroup_ = 0;
};

// True when the path names something CommittedFile refuses to write (a folder, a socket, a block
// device, a loop of symbolic links): lets a caller that failed tell the user why.
bool isRefusedSaveTarget(const QString& path);

// Replaces the file at path with exactly these bytes through a CommittedFile.
bool writeFileCommitted(const QString& path, const QByteArray& bytes);

// Test seam: makes every CommittedFile fail at that step, as a full disk does (a write that
// stores nothing, or a flush to the disk that fails), until it is set back to None.
enum class CommitFault { None, Write, Flush };
void setCommitFaultForTesting(CommitFault fault);
