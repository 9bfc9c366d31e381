/*
 * Builds a one-size icon theme in a temporary folder and makes it the application's theme. The
 * constructor saves Qt's theme search paths and name before anything else, and the destructor
 * always puts them back. A step that fails returns early with ok still false, and the theme is
 * installed only after every file exists, so isValid tells whether Qt now looks in this folder.
 */
#include "tests/common/icon_theme_folder.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>

namespace testsupport {

namespace {
const char kThemeName[] = "velta-test-icons";
}

IconThemeFolder::IconThemeFolder(const QStringList& iconNames)
    : oldSearchPaths(QIcon::themeSearchPaths()), oldThemeName(QIcon::themeName()) {
    if (!dir.isValid()) return;
    const QString theme = dir.path() + QLatin1Char('/') + QLatin1String(kThemeName);
    // Only 16x16/actions is made, the single directory that the index below lists.
    if (!QDir().mkpath(theme + QStringLiteral("/16x16/actions"))) return;
    QFile index(theme + QStringLiteral("/index.theme"));
    if (!index.open(QIODevice::WriteOnly)) return;
    index.write("[Icon Theme]\nName=velta-test-icons\nDirectories=16x16/actions\n\n"
                "[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QImage square(16, 16, QImage::Format_ARGB32);
    square.fill(Qt::red);
    for (const QString& name : iconNames) {
        // One icon that cannot be saved stops here, before Qt's settings are touched.
        if (!square.save(theme + QStringLiteral("/16x16/actions/") + name + QStringLiteral(".png")))
            return;
    }
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName(QLatin1String(kThemeName));
    ok = true;
}

IconThemeFolder::~IconThemeFolder() {
    QIcon::setThemeSearchPaths(oldSearchPaths);
    QIcon::setThemeName(oldThemeName);
}

bool IconThemeFolder::removeFiles() {
    return QDir(dir.path() + QLatin1Char('/') + QLatin1String(kThemeName)).removeRecursively();
}

}  // namespace testsupport
