#pragma once

// The program's application object. Its one addition is the last net for a memory shortage:
// a command whose own handler missed an allocation ends at the event that started it, with a
// message, and the program goes on. The commands that change the scene catch a shortage
// themselves and put the scene back first; this net only keeps the program alive.

#include <QApplication>
#include <functional>

class VeltaApplication : public QApplication {
public:
    VeltaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs deliver (an event's delivery); a std::bad_alloc out of it is logged, told to the
    // user in the message "MainMsg_CommandOutOfMemory" (one at a time: a shortage while that
    // message is shown is only logged) and gives false. GUI thread.
    static bool deliverCatchingShortage(const std::function<bool()>& deliver);
};
