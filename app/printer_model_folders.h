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

// The machine description of a model folder.
QString machineFilePath(const QString& model);

// True when name is a model folder whose machine description is there: by its name a file, or
// something else the reader names as damaged (a folder, a fifo, a file without permission),
// with whose built-in values the window works while nothing is sliced. A folder whose machine
// description is missing (no entry, a link to nothing, a link loop: nothing answers to the
// name, which is what the reader calls missing) is no printer model the window can use.
bool isUsablePrinterModel(const QString& name);

// The model folders that are usable printer models, in the order of listPrinterModelFolders.
QStringList listUsablePrinterModelFolders();

// The largest cartridge count the engine has slots for.
int maxCartridgeCount();
