#pragma once

// Drives the windows of another process on the same X display, as a user would: finds a
// top-level window of that process by its title, types keys into it and asks it to close.
// Used to answer the real program's dialogs in a child process; the windows of other
// processes on the display (tests run in parallel) are told apart by their process id.

#include <QImage>
#include <QString>

namespace x11driver {

// The top-level window (0 when none) of process pid that is shown and titled title; waits up
// to timeoutMs for it to appear.
unsigned long waitForWindow(long long pid, const QString& title, int timeoutMs);

// True while the window exists and is shown.
bool isWindowShown(unsigned long window);

// Presses and releases the key (an X keysym name such as "Escape", "Tab", "space", "Return")
// in that window.
bool sendKey(unsigned long window, const char* keysymName);

// Asks the window to close as the window manager's close button does (WM_DELETE_WINDOW).
bool requestClose(unsigned long window);

// The window's picture as the X server holds it (a null image when it cannot be read).
QImage grabWindow(unsigned long window);

}  // namespace x11driver
