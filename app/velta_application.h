#pragma once

// The program's application object. Its one addition is the last net for a memory shortage:
// a std::bad_alloc that reaches the delivery of an event has come out of the toolkit's own
// frames (the widget's event handling, the action's signal, the menu's mouse handling), which
// clean nothing up on the way. The program cannot go on on that state: it ends at once
// (shortageend::endProgram). The commands catch a shortage in their own code and end with
// their own message long before it gets here.

#include <QApplication>

class VeltaApplication : public QApplication {
public:
    VeltaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
