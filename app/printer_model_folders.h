#pragma once

// The printer-model folders: one folder per supported printer model under "profile" in the
// application folder, holding the model's machine file, start/end code and shipped profiles.

#include <QString>
#include <QStringList>

// applicationFolder + "/profile".
QString printerModelRoot();

// The names of the sub-folders of the root (folders only, without "." and ".."), in the order
// the file system returns them.
QStringList listPrinterModelFolders();

// True when name is one of those folders. A name that would lead out of the root (a separator,
// "." or "..") never is: the name becomes part of every profile path.
bool isPrinterModelFolder(const QString& name);

// The largest cartridge count the engine has slots for.
int maxCartridgeCount();
