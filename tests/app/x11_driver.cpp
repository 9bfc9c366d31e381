/*
 * Wraps Xlib calls so a test can act on another process's top-level windows. waitForWindow polls
 * the root window's children for a viewable one whose _NET_WM_PID and _NET_WM_NAME match, and the
 * window id it returns is then passed to isWindowShown, sendKey, requestClose or grabWindow. Each
 * public function opens its own display connection, which DisplayPtr closes on return, so no state
 * is kept between calls. Each also installs ignoreErrors first, so an X error about a window that
 * has gone away does not end the test process.
 */
#include "tests/app/x11_driver.h"

// Qt's headers first: Xlib defines macros (Bool, None, Status ...) that break them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <QElapsedTimer>
#include <QThread>
#include <memory>

namespace x11driver {

namespace {

// Deleter that lets unique_ptr close the display connection on every return path, the early ones
// included.
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Connects to the display named by the DISPLAY environment variable; gives a null pointer on
// failure, which every caller checks.
DisplayPtr openDisplay() { return DisplayPtr(XOpenDisplay(nullptr)); }

// Reads one 32-bit CARDINAL from a window property into value. Returns false if the atom was never
// interned, the request fails, or the property is not exactly one such item.
bool cardinalProperty(Display* display, Window window, const char* name, long& value) {
    // only_if_exists is True: if no client ever interned the name, no window can carry the
    // property, so there is nothing to read.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, atom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) != Success)
        return false;
    // Xlib hands 32-bit property items back as long, hence the long read.
    const bool ok = data && format == 32 && count == 1;
    if (ok) value = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return ok;
}

QString windowTitle(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QString title;
    // The length is counted in 32-bit units, so up to 4096 bytes of title are read; count then
    // holds the byte length passed to fromUtf8.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(count));
    }
    if (data) XFree(data);
    return title;
}

// IsViewable needs the window and all its ancestors mapped; a failed attribute query, such as for
// a destroyed window, also gives false.
bool shown(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

Window findWindow(Display* display, long long pid, const QString& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    // XQueryTree lists children bottom to top, so walking from the end tries the topmost window
    // first and stops at the first match; with count 0 the condition fails at once.
    for (unsigned int i = count; i-- > 0 && !found;) {
        long windowPid = 0;
        // The cheap pid check runs first, and the title is fetched only for viewable windows of
        // that process.
        if (cardinalProperty(display, children[i], "_NET_WM_PID", windowPid) && windowPid == pid &&
            shown(display, children[i]) && windowTitle(display, children[i]) == title)
            found = children[i];
    }
    if (children) XFree(children);
    return found;
}

// Errors about windows that vanished while the test looked at them are expected.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

unsigned long waitForWindow(long long pid, const QString& title, int timeoutMs) {
    // The handler is process-wide and replaces Xlib's default one, which would end the process on
    // such an error.
    XSetErrorHandler(ignoreErrors);
    DisplayPtr display = openDisplay();
    if (!display) return 0;
    QElapsedTimer timer;
    timer.start();
    // Polls every 20 ms until the deadline: with timeoutMs 1000 that is about 50 full scans of the
    // root's children.
    while (timer.elapsed() < timeoutMs) {
        if (const Window window = findWindow(display.get(), pid, title)) {
            // Give the program a moment to take the input focus for the new window.
            QThread::msleep(200);
            return window;
        }
        QThread::msleep(20);
    }
    return 0;
}

bool isWindowShown(unsigned long window) {
    XSetErrorHandler(ignoreErrors);
    DisplayPtr display = openDisplay();
    return display && shown(display.get(), window);
}

// Sends a press and then a release of the named key with no modifier state. Fails when there is no
// display, or the name has no keysym or no keycode on this keyboard.
bool sendKey(unsigned long window, const char* keysymName) {
    XSetErrorHandler(ignoreErrors);
    DisplayPtr display = openDisplay();
    if (!display) return false;
    const KeySym keysym = XStringToKeysym(keysymName);
    const KeyCode keycode = XKeysymToKeycode(display.get(), keysym);
    if (keysym == NoSymbol || keycode == 0) return false;
    XKeyEvent event{};
    event.display = display.get();
    event.window = window;
    event.root = DefaultRootWindow(display.get());
    event.subwindow = None;
    event.time = CurrentTime;
    event.same_screen = True;
    event.keycode = keycode;
    event.state = 0;
    event.type = KeyPress;
    bool ok = XSendEvent(display.get(), window, True, KeyPressMask,
                         reinterpret_cast<XEvent*>(&event)) != 0;
    event.type = KeyRelease;
    // The release is sent even if the press failed, and ok stays true only when both were
    // accepted.
    ok = XSendEvent(display.get(), window, True, KeyReleaseMask,
                    reinterpret_cast<XEvent*>(&event)) != 0 &&
         ok;
    XFlush(display.get());
    return ok;
}

// Sends the WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, as a window manager does for
// its close button; the window's program decides whether to close.
bool requestClose(unsigned long window) {
    XSetErrorHandler(ignoreErrors);
    DisplayPtr display = openDisplay();
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] =
        static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask and no propagation, the message goes to the client that created the
    // window.
    const bool ok = XSendEvent(display.get(), window, False, NoEventMask, &event) != 0;
    XFlush(display.get());
    return ok;
}

QImage grabWindow(unsigned long window) {
    XSetErrorHandler(ignoreErrors);
    DisplayPtr display = openDisplay();
    if (!display) return QImage();
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display.get(), window, &attributes)) return QImage();
    XImage* image =
        XGetImage(display.get(), window, 0, 0, static_cast<unsigned int>(attributes.width),
                  static_cast<unsigned int>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return QImage();
    QImage picture(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Each channel is masked and shifted down: with masks 0xFF0000, 0x00FF00 and 0x0000FF,
            // pixel 0x123456 gives red 0x12, green 0x34 and blue 0x56.
            picture.setPixel(x, y,
                             qRgb(static_cast<int>((pixel & image->red_mask) >> 16),
                                  static_cast<int>((pixel & image->green_mask) >> 8),
                                  static_cast<int>(pixel & image->blue_mask)));
        }
    }
    XDestroyImage(image);
    return picture;
}

}  // namespace x11driver
