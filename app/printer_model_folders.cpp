/*
 * Lists the printer-model folders under the application's profile folder and decides which are
 * usable. A name is accepted only when it holds no separator, is not "." or "..", and lists as a
 * sub-folder. A folder is usable when its machine_setting_value.ini passes QFileInfo::exists. The
 * cartridge limit is the compile-time size of the engine's extruderOffset array.
 */
#include "app/printer_model_folders.h"

#include <QDir>
#include <QFileInfo>
#include <tuple>

#include "engine/config_settings.h"
#include "profiles/app_globals.h"

QString printerModelRoot() {
    return QDir(appGlobals.applicationFolder).filePath(QStringLiteral("profile"));
}

QStringList listPrinterModelFolders() {
    return QDir(printerModelRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
}

bool isPrinterModelFolder(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    // The root is listed anew on each call, so folders added or removed since are seen.
    return listPrinterModelFolders().contains(name);
}

QString machineFilePath(const QString& model) {
    return QDir(printerModelRoot()).filePath(model + QStringLiteral("/machine_setting_value.ini"));
}

namespace {

// QFileInfo follows links: a link to nothing or a loop does not exist, as for the reader.
bool hasMachineFile(const QString& model) { return QFileInfo::exists(machineFilePath(model)); }

}  // namespace

bool isUsablePrinterModel(const QString& name) {
    return isPrinterModelFolder(name) && hasMachineFile(name);
}

QStringList listUsablePrinterModelFolders() {
    QStringList usable;
    for (const QString& name : listPrinterModelFolders()) {
        // Names come straight from the listing, so the name check of isPrinterModelFolder is not
        // repeated.
        if (hasMachineFile(name)) usable << name;
    }
    return usable;
}

int maxCartridgeCount() {
    return static_cast<int>(std::tuple_size<decltype(ConfigSettingsValues::extruderOffset)>::value);
}
