#include "app/velta_application.h"

#include <cstdio>
#include <new>

#include "base/daily_log.h"
#include "widgets/common_dialog.h"

VeltaApplication::VeltaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VeltaApplication::notify(QObject* receiver, QEvent* event) {
    return deliverCatchingShortage([&] { return QApplication::notify(receiver, event); });
}

bool VeltaApplication::deliverCatchingShortage(const std::function<bool()>& deliver) {
    // Set while the message is up: its own event loop delivers the events below this one.
    static bool telling = false;
    try {
        return deliver();
    } catch (const std::bad_alloc&) {
        // Written without allocating: the log line and the box need memory of their own, and
        // either may not get it.
        std::fputs("out of memory in a command!\n", stderr);
        if (telling) return false;
        telling = true;
        try {
            writeLog(QStringLiteral("command ended : out of memory"));
            commonDialog box(QApplication::activeWindow(),
                             QCoreApplication::translate("tavinP", "MainMsg_CommandOutOfMemory"),
                             2, true, false, false, false, false, false);
        } catch (const std::bad_alloc&) {
        }
        telling = false;
        return false;
    }
}
