#pragma once

// What the main-window and chooser tests share: a temporary application folder with chosen
// printer-model folders, the built translations and the view's shaders, temporary settings, data
// and temporary folders, and helpers that answer the modal dialogs the window runs.

#include <omp.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "base/thread_start.h"

class QTimer;
class QWidget;
class tavinP;

// Readable texts in test failure messages (found by argument lookup in QString's namespace).
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace apptest {

// Path of the program's build folder (the executable, languages/, profile/).
QString buildAppFolder();
// Path of a shipped printer-model folder in the source tree.
QString shippedModelFolder(const QString& model);

// Writes an ASCII STL of an axis-aligned cube of the given edge (mm) with a corner at the
// origin into folder under name; returns its path, or empty text when it could not be written.
QString writeCubeStl(const QString& folder, double edge,
                     const QString& name = QStringLiteral("cube.stl"));

// An axis-aligned box in millimetres.
struct Box {
    double x0, y0, z0, x1, y1, z1;
};

// Writes an ASCII STL of axis-aligned boxes (one closed shell each) into folder under name;
// returns its path, or empty text when it could not be written.
QString writeBoxes(const QString& folder, const QString& name, const std::vector<Box>& boxes);

// Copies a whole folder; false when anything could not be copied.
bool copyFolder(const QString& from, const QString& to);

// While it lives, polls every 10 ms (from inside whatever modal loop the calling code runs):
// the first time a visible active modal widget appears, the answer runs once with it.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer);
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool answered() const { return done; }

private:
    QTimer* timer;
    bool done = false;
};

// A test's own application folder, settings, data and temporary folders. Construct it before
// the window: it points the window's application folder at the temporary one and resets the
// process-wide records a previous window left behind.
class AppFolders {
public:
    AppFolders();
    ~AppFolders();
    AppFolders(const AppFolders&) = delete;
    AppFolders& operator=(const AppFolders&) = delete;

    bool isValid() const { return ok; }
    QString root() const { return dir.path(); }
    QString appFolder() const { return dir.path() + QStringLiteral("/app"); }
    QString profileFolder() const { return appFolder() + QStringLiteral("/profile"); }
    QString dataFolder() const;
    QString settingsFile() const;

    // Copies a shipped model folder (under the name as, when given) into the profile folder.
    bool addModel(const QString& model, const QString& as = QString());
    // The daily log's text so far.
    QString logText() const;

private:
    QTemporaryDir dir;
    bool ok = false;
    QByteArray oldData;
    QByteArray oldTemp;
};

// Opens the main window on a copy of the shipped printer model, shown and exposed; a step that
// fails is a fatal failure of the calling test (ASSERT_NO_FATAL_FAILURE).
void openWindow(AppFolders& folders, const QString& model, std::unique_ptr<tavinP>& window);

// While it lives, the parallel loops ask for a team of another size than before, and the
// system refuses every thread that team would need: as on a computer out of memory or out of
// processes for this user.
class RefusedThreads {
public:
    RefusedThreads() : threads_(omp_get_max_threads()) {
        omp_set_num_threads(threads_ + 3);
        setThreadStartFaultForTesting(true);
    }
    ~RefusedThreads() {
        setThreadStartFaultForTesting(false);
        omp_set_num_threads(threads_);
    }
    RefusedThreads(const RefusedThreads&) = delete;
    RefusedThreads& operator=(const RefusedThreads&) = delete;

private:
    const int threads_;
};

}  // namespace apptest
