#include "app/velta_application.h"

#include <new>

#include "base/shortage_end.h"

VeltaApplication::VeltaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VeltaApplication::notify(QObject* receiver, QEvent* event) {
    // Nothing is allocated here: this runs for every event.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        shortageend::endProgram();
    }
}
