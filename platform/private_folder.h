#pragma once

#include <QString>

namespace platform {

// Makes sure that path is a folder only the current user can enter: created with mode 0700
// (parents as needed), refused when it is a symbolic link, not a folder, or owned by someone
// else; an own folder with wider rights is narrowed to 0700. Returns false when refused.
bool ensurePrivateFolder(const QString& path);

// The per-user private root for the program's temporary files: the system temporary
// location followed by "VELTA Vudodad-" and the numeric user id, secured with
// ensurePrivateFolder. Returns an empty text when it cannot be made private.
QString privateTempRoot();

}  // namespace platform
