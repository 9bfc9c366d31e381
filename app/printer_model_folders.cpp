#include "app/printer_model_folders.h"

#include <QDir>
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
    return listPrinterModelFolders().contains(name);
}

int maxCartridgeCount() {
    return static_cast<int>(std::tuple_size<decltype(ConfigSettingsValues::extruderOffset)>::value);
}
