#pragma once

// An icon theme of the test's own, in a temporary folder: the named icons as 16 x 16 images.
// While it lives, it is the application's icon theme and the only place Qt looks for themes;
// removing its files shows whether an icon was looked up before (Qt keeps what it found) or is
// looked up now (nothing found).

#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class IconThemeFolder {
public:
    explicit IconThemeFolder(const QStringList& iconNames);
    ~IconThemeFolder();
    IconThemeFolder(const IconThemeFolder&) = delete;
    IconThemeFolder& operator=(const IconThemeFolder&) = delete;

    bool isValid() const { return ok; }
    // Deletes the theme's folder; the theme stays the application's.
    bool removeFiles();

private:
    QTemporaryDir dir;
    QStringList oldSearchPaths;
    QString oldThemeName;
    bool ok = false;
};

}  // namespace testsupport
