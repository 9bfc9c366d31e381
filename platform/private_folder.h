#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Why a folder was not accepted as private (None: it is private now).
enum class FolderRefusal {
    None,
    CannotCreate,    // missing, and it or a parent could not be made
    SymbolicLink,    // a symbolic link stands at its path
    NotAFolder,      // a file or another kind of node stands at its path
    OtherOwner,      // it belongs to another user
    CannotRestrict,  // an own folder whose wider rights could not be narrowed to 0700
};

// Makes sure that path is a folder only the current user can enter: created with mode 0700
// (parents as needed), refused when it is a symbolic link, not a folder, or owned by someone
// else; an own folder with wider rights is narrowed to 0700. Says why it was refused.
FolderRefusal securePrivateFolder(const QString& path);

// securePrivateFolder, as a yes or no.
bool ensurePrivateFolder(const QString& path);

// The path of the per-user private root for the program's temporary files, whether or not it
// is private: the system temporary location followed by "VELTA Vudodad-" and the numeric
// user id.
QString privateTempRootPath();

// privateTempRootPath secured with ensurePrivateFolder. Returns an empty text when it cannot be
// made private.
QString privateTempRoot();

// A name stem in a private folder that this process holds for as long as the object lives, so
// that a later start of the program can tell the files of an instance that ended without
// removing them (killed, crashed) from those another running instance still uses. The hold is
// the lock file "<stem>.lock", created new and kept open with an exclusive flock(2); the kernel
// drops the lock whenever the process ends, however it ends, so no process id is trusted (ids
// are reused). Files of the stem are made by the holder after create() and removed by it before
// release(). Not copyable; one object holds one stem.
class HeldFileStem {
public:
    HeldFileStem() = default;
    ~HeldFileStem();
    HeldFileStem(const HeldFileStem&) = delete;
    HeldFileStem& operator=(const HeldFileStem&) = delete;

    // Lets go of a stem held before, then makes and holds a new one: the folder's path, prefix
    // and six random letters or digits. False when no lock file could be made and held there.
    bool create(const QString& folder, const QString& prefix);
    // The held stem as a full path without an ending; empty while none is held.
    QString path() const { return path_; }
    // Removes the lock file and ends the hold.
    void release();

private:
    int fd_ = -1;
    QString path_;
};

// The ending of a HeldFileStem's lock file.
extern const char* const kStemLockEnding;

// In folder, removes the files "<stem><ending>" for each of endings, and then the lock file, of
// every stem whose lock file stands there and is held by no process. Files of a held stem,
// files without a lock file of their stem, and links are left alone. Returns the number of
// files removed (lock files not counted).
int removeAbandonedStemFiles(const QString& folder, const QStringList& endings);

}  // namespace platform
