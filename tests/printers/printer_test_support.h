#pragma once

// What the printer tests share: the secrets they hand to the code (none may reach a log), the
// test enterprise arc, and the set-up of the printer peers' configuration. A global test
// environment of this program watches the logs: it captures every debug line of the printer
// code, keeps the tests away from the computer's real network interfaces and USB devices, and
// after the last
// test fails the run when the daily log or a captured line holds one of the secrets.

#include <QString>
#include <QStringList>
#include <ostream>

// Readable texts in test failure messages (found by argument lookup in QString's namespace).
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace printertest {

// Read communities: the real agent's, the fake agent's, and one no agent accepts.
extern const QString kCommunity;
extern const QString kFakeCommunity;
extern const QString kWrongCommunity;
// A security-print answer and the password digest in it.
extern const QString kSecurityPrintAnswer;
extern const QString kDigest;
// The enterprise arc the tests use for the maker's objects.
extern const QString kEnterpriseArc;

// Writes the printer peer settings and loads them, as the program does at start-up.
void configurePeers(const QString& community, const QString& enterpriseArc);

// Every captured debug line of the printer code so far, oldest first.
QStringList capturedMessages();

// Puts back the environment's guard against reading the computer's interfaces.
void guardInterfaces();

// Writes the two USB hardware-id settings and loads them, as the program does at start-up.
void configureUsbIds(const QString& first, const QString& second);

// Points the USB printer code at an empty folder instead of the computer's sysfs and devices,
// as the environment does before the first test.
void guardUsbDevices();

// Watches the window while printer questions run behind their progress box: counts the ticks of
// a 20 ms timer of the GUI thread (a window that keeps drawing gets them), and clicks the box's
// Cancel once it has seen it when cancel is set; the first box seen is saved as
// printer_progress_box.png in the working folder. Lives on the GUI thread for one command.
class ProgressWatch {
public:
    explicit ProgressWatch(bool cancel = false);
    ~ProgressWatch();
    int ticks() const { return ticks_; }
    // Ticks counted when the progress box was first seen; -1 when it never was.
    int ticksWithBox() const { return ticksWithBox_; }
    bool cancelled() const { return cancelled_; }

private:
    struct Timer;
    Timer* timer_;
    int ticks_ = 0;
    int ticksWithBox_ = -1;
    bool cancelled_ = false;
};

}  // namespace printertest
