#include "app/quit_signals.h"

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

sigset_t quitSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int number : kQuitSignals) sigaddset(&set, number);
    return set;
}

// [0] is written by the handler, [1] read by the notifier. Both ends are non-blocking: a
// handler never waits, and a full socket already holds a quit.
int signalSockets[2] = {-1, -1};

// Runs on whatever thread the kernel picks: only async-signal-safe calls.
void onQuitSignal(int number) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    const ssize_t written = ::write(signalSockets[0], &byte, 1);
    static_cast<void>(written);
    errno = savedErrno;
}

}  // namespace

void QuitSignals::holdSignals() {
    const sigset_t set = quitSignalSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    for (struct sigaction& previous : previous_) previous = {};
    if (signalSockets[0] < 0) catchSignals();
    // Only now that the handlers are in place: a signal held since the start is taken by them.
    const sigset_t set = quitSignalSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void QuitSignals::catchSignals() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        signalSockets[0] = signalSockets[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::readSignals);
    for (int i = 0; i < kCount; ++i) {
        // Ignored at the start (nohup): left so. A held one that came meanwhile is dropped
        // when the block ends, as the kernel drops an ignored signal.
        if (sigaction(kQuitSignals[i], nullptr, &previous_[i]) != 0) continue;
        if (previous_[i].sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = onQuitSignal;
        sigemptyset(&action.sa_mask);
        // Calls the signal interrupts are taken up again: the job's reads and writes go on
        // until the quit cancels them.
        action.sa_flags = SA_RESTART;
        caught_[i] = sigaction(kQuitSignals[i], &action, nullptr) == 0;
    }
}

QuitSignals::~QuitSignals() {
    if (!notifier_) return;
    for (int i = 0; i < kCount; ++i) {
        if (caught_[i]) sigaction(kQuitSignals[i], &previous_[i], nullptr);
    }
    delete notifier_;
    notifier_ = nullptr;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

const char* QuitSignals::signalName(int number) {
    switch (number) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "signal";
    }
}

void QuitSignals::readSignals() {
    char bytes[16];
    int first = 0;
    for (;;) {
        const ssize_t count = ::read(signalSockets[1], bytes, sizeof bytes);
        if (count > 0) {
            if (first == 0) first = bytes[0];
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        break;
    }
    if (first == 0 || received_) return;
    received_ = true;
    emit quitRequested(first);
}
