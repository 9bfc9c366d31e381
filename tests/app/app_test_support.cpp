/*
 * Gives each window test its own copy of the program's surroundings. AppFolders builds a temporary
 * tree with an application folder (profile, English translation, shaders) plus data, tmp and
 * config folders. It points XDG_DATA_HOME, TMPDIR, QSettings and the window's application folder
 * there, and clears process-wide records; its destructor puts back the folder override, the
 * environment and the locale. copyFolder serves both that setup and addModel. writeBoxes writes
 * ASCII STL test models, and ModalAnswer answers a modal dialog from a polling timer.
 */
#include "tests/app/app_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "app/mainwindow/tavinp.h"
#include "app/program_entry.h"
#include "base/daily_log.h"
#include "profiles/app_globals.h"
#include "profiles/cartridge_status.h"
#include "profiles/machine_profile.h"

namespace apptest {

QString buildAppFolder() { return QStringLiteral(VELTA_APP_BUILD_DIR); }

QString shippedModelFolder(const QString& model) {
    return QStringLiteral(VELTA_SOURCE_DIR "/profile/") + model;
}

QString writeCubeStl(const QString& folder, double edge, const QString& name) {
    return writeBoxes(folder, name, {{0, 0, 0, edge, edge, edge}});
}

// c[0] is the low corner and c[1] the high one, and each face entry picks 0 or 1 per axis, so {1,
// 0, 1} is (x1, y0, z1). Each quad splits into triangles (0, 1, 2) and (0, 2, 3), which keeps its
// winding: 12 facets per box, written with zero normals. An empty box list still gives a valid
// empty solid. The result is empty when the file cannot be opened, is written short or cannot be
// flushed.
QString writeBoxes(const QString& folder, const QString& name, const std::vector<Box>& boxes) {
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    QByteArray text = "solid boxes\n";
    for (const Box& b : boxes) {
        const double c[2][3] = {{b.x0, b.y0, b.z0}, {b.x1, b.y1, b.z1}};
        // Corners counter-clockwise seen from outside.
        const int faces[6][4][3] = {
            {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
            {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
            {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
            {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}},
            {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}},
            {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},
        };
        for (const auto& face : faces) {
            const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
            for (const auto& tri : triangles) {
                text += "  facet normal 0 0 0\n    outer loop\n";
                for (int n : tri) {
                    text += "      vertex";
                    for (int axis = 0; axis < 3; ++axis)
                        text += ' ' + QByteArray::number(c[face[n][axis]][axis]);
                    text += '\n';
                }
                text += "    endloop\n  endfacet\n";
            }
        }
    }
    text += "endsolid boxes\n";
    if (file.write(text) != text.size() || !file.flush()) return QString();
    return path;
}

// Walks files and folders at any depth and maps each onto the same relative path under to.
// QFile::copy does not overwrite, so an existing target file fails the copy; the walk stops at the
// first failure and leaves what it has copied.
bool copyFolder(const QString& from, const QString& to) {
    if (!QDir().mkpath(to)) return false;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        if (QFileInfo(path).isDir()) {
            if (!QDir().mkpath(target)) return false;
        } else if (!QFile::copy(path, target)) {
            return false;
        }
    }
    return true;
}

// The timer has no parent and is deleted in the destructor. It fires only while some event loop
// runs, such as the dialog's own exec. It stops before answering, so the answer runs once. A
// dialog still visible after the answer is recorded as a failure and closed, so the test does not
// hang on it.
ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer) : timer(new QTimer) {
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [this, answer]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        timer->stop();
        done = true;
        // Input reaches a window only once the display shows it.
        if (!QTest::qWaitForWindowExposed(modal)) ADD_FAILURE() << "the dialog never showed";
        answer(modal);
        if (modal->isVisible()) {
            ADD_FAILURE() << "the answered dialog stayed open";
            modal->close();
        }
    });
    timer->start();
}

ModalAnswer::~ModalAnswer() { delete timer; }

// prepareApplication runs once per process through the static. If the temporary folder could not
// be made, nothing is redirected and isValid() stays false. The ok chain stops at the first step
// that fails, but the environment is redirected either way.
AppFolders::AppFolders() : oldData(qgetenv("XDG_DATA_HOME")), oldTemp(qgetenv("TMPDIR")) {
    // The application as the program prepares it: its images and its style.
    static const bool prepared = (prepareApplication(), true);
    Q_UNUSED(prepared);
    if (!dir.isValid()) return;
    const QString base = dir.path();
    ok = QDir().mkpath(profileFolder()) && QDir().mkpath(appFolder() + "/languages") &&
         QDir().mkpath(base + "/data") && QDir().mkpath(base + "/tmp") &&
         QDir().mkpath(base + "/config") &&
         QFile::copy(buildAppFolder() + "/languages/tavinp_en.qm",
                     appFolder() + "/languages/tavinp_en.qm") &&
         copyFolder(buildAppFolder() + "/Shader", appFolder() + "/Shader");
    qputenv("XDG_DATA_HOME", QFile::encodeName(base + "/data"));
    qputenv("TMPDIR", QFile::encodeName(base + "/tmp"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, base + "/config");
    tavinP::setApplicationFolderOverride(appFolder());
    // The window fills these process-wide records; a previous test's window left its own.
    appGlobals = AppGlobals();
    appGlobals.applicationFolder = appFolder();
    currentMachineProfile = MachineProfile();
    CartridgeStatus::setUsingCustomColor(false);
    for (int i = 0; i < CartridgeStatus::getCartridgeCount(); ++i)
        CartridgeStatus::setCustomColorString(i, QString());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The old values were taken in the constructor's initialiser list, so they are restored even when
// the constructor returned early.
AppFolders::~AppFolders() {
    tavinP::setApplicationFolderOverride(QString());
    qputenv("XDG_DATA_HOME", oldData);
    qputenv("TMPDIR", oldTemp);
    QLocale::setDefault(QLocale::system());
}

QString AppFolders::dataFolder() const {
    return dir.path() + QStringLiteral("/data/Talmer/VELTA Vudodad");
}

QString AppFolders::settingsFile() const {
    return dir.path() + QStringLiteral("/config/Talmer/VELTA Vudodad.conf");
}

// An empty as keeps the shipped folder's own name.
bool AppFolders::addModel(const QString& model, const QString& as) {
    return copyFolder(shippedModelFolder(model),
                      QDir(profileFolder()).filePath(as.isEmpty() ? model : as));
}

QString AppFolders::logText() const {
    QFile file(logFilePath(false));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// The same steps as the analysis fixture's openWindow, without waiting for the first paint.
void openWindow(AppFolders& folders, const QString& model, std::unique_ptr<tavinP>& window) {
    ASSERT_TRUE(folders.isValid());
    ASSERT_TRUE(folders.addModel(model));
    tavinP::writeSetting(QStringLiteral("model"), model);
    window = std::make_unique<tavinP>();
    ASSERT_FALSE(window->startEnded());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

}  // namespace apptest
