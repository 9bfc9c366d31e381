#pragma once

// The printer-model folders: one folder per supported printer model under "profile" in the
// application folder, holding the model's machine file, start/end code and shipped profiles.

#include <QString>
#include <QStringList>

#include "profiles/profile_adjustments.h"

// applicationFolder + "/profile".
QString printerModelRoot();

// The names of the sub-folders of the root (folders only, without "." and ".."), in the order
// the file system returns them.
QStringList listPrinterModelFolders();

// True when name is one of those folders. A name that would lead out of the root (a separator,
// "." or "..") never is: the name becomes part of every profile path.
bool isPrinterModelFolder(const QString& name);

// The path of the model folder's machine description, "machine_setting_value.ini".
QString machineFilePath(const QString& model);

// What the file system alone tells of a model's machine description: Missing (nothing of that
// name, so the folder is no printer model), NotAFile (a folder, a fifo or a device in its place)
// or Unreadable (a file this user may not read), which the reader cannot open, or None for a
// file it can open, which it reads and judges itself.
FileDamage machineFileState(const QString& model);

// The largest cartridge count the engine has slots for.
int maxCartridgeCount();
