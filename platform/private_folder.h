#pragma once

#include <QString>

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

}  // namespace platform
