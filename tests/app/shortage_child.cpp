// The real program, started through its own entry, with one more action in its main window:
// F12 (an application shortcut) runs a slot that runs short of memory, asking the system for
// more than any machine has. The shortage reaches the program through the toolkit's real
// delivery: the X key event, the shortcut map, the action's signal. Argument "direct": the slot
// runs short itself; "modal": the slot opens a message box, and a timer that fires inside the
// box's own event loop runs short there (a shortage in a nested loop, under a modal box).

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QTimer>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "app/program_entry.h"
#include "widgets/common_dialog.h"

namespace {

bool insideModalBox = false;

void runShort() {
    // More than a 64-bit machine can give: operator new throws std::bad_alloc.
    void* volatile block = ::operator new(std::size_t(1) << 62);
    ::operator delete(block);
}

// Without a window manager nobody activates the window as a desktop does on a user's click:
// the child does, and the test sends the key only once the window can take it.
void announceOnceActive(tavinP* window) {
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QTimer::singleShot(20, window, [window] { announceOnceActive(window); });
        return;
    }
    std::fputs("shortage action ready\n", stderr);
    std::fflush(stderr);
}

void addShortAction() {
    tavinP* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<tavinP*>(widget); found && found->isVisible())
            window = found;
    }
    if (!window) {
        QTimer::singleShot(20, addShortAction);
        return;
    }
    auto* action = new QAction(window);
    action->setShortcut(QKeySequence(Qt::Key_F12));
    action->setShortcutContext(Qt::ApplicationShortcut);
    window->addAction(action);
    announceOnceActive(window);
    QObject::connect(action, &QAction::triggered, window, [window] {
        if (!insideModalBox) {
            runShort();
            return;
        }
        QTimer::singleShot(0, window, runShort);
        commonDialog box(window, QStringLiteral("a question"), 4, false, false, true, true, false,
                         false);
    });
}

void scheduleAction() { QTimer::singleShot(0, addShortAction); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleAction)

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    insideModalBox = std::strcmp(argv[1], "modal") == 0;
    // The printer models beside the real program.
    tavinP::setApplicationFolderOverride(QStringLiteral(VELTA_APP_BUILD_DIR));
    std::vector<char*> arguments{argv[0]};
    for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    return programEntry(count, arguments.data());
}
