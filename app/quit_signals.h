#pragma once

// The program's end on SIGTERM (a logout or a shutdown), SIGINT (Ctrl+C in its terminal) and
// SIGHUP (its terminal closed). The handler only writes the signal's number into a socket pair;
// a notifier on the GUI thread turns it into quitRequested, so that the quit runs in the event
// loop with every object whole and a print job is ended as its Cancel ends it, never by the
// kernel closing a connection that looks like the end of a whole job. A signal that was ignored
// when the program started (nohup) stays ignored. One object at a time, made on the GUI thread.
//
// The object needs the application object, whose making takes a good part of a second; until
// then holdSignals keeps the signals blocked, so that one sent right after the start waits for
// the handler instead of ending the program by its default action.

#include <signal.h>

#include <QObject>

class QSocketNotifier;

class QuitSignals : public QObject {
    Q_OBJECT

public:
    // Blocks the three signals on the calling thread until a QuitSignals is made there; the
    // threads it starts meanwhile keep them blocked, so the kernel delivers them to the caller
    // once it unblocks them. The block lasts across an exec: call it before the program
    // restarts itself. Needs no application object.
    static void holdSignals();

    // Catches the three signals from here on, then unblocks them on this thread: a signal held
    // by holdSignals meanwhile reaches the handler now (its default action without a socket
    // pair; nothing when it was ignored at the start).
    explicit QuitSignals(QObject* parent = nullptr);
    // Puts back the handling the signals had before.
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether quitRequested was emitted: the first signal quits, later ones add nothing.
    bool received() const { return received_; }

    // The log's name of a quit signal ("SIGTERM", "SIGINT", "SIGHUP").
    static const char* signalName(int number);

signals:
    void quitRequested(int signalNumber);

private:
    void catchSignals();
    void readSignals();

    static constexpr int kCount = 3;
    QSocketNotifier* notifier_ = nullptr;
    bool received_ = false;
    bool caught_[kCount] = {false, false, false};
    struct sigaction previous_[kCount];
};
