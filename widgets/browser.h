#pragma once

// The desktop's default web browser behind one seam. Every page the program opens (help,
// download, home and printer pages) goes through SystemBrowser, so tests capture the address
// instead of starting a browser; when the program runs it is QDesktopServices::openUrl.
// GUI thread only.

#include <QUrl>
#include <functional>

class QWidget;

class SystemBrowser {
public:
    // Opens a web address (http or https with a host) and waits for nothing; false when the
    // desktop has no way to open it. Anything else, an empty address above all (a web service
    // whose host is not configured), opens nothing and returns false.
    static bool openUrl(const QUrl& url);

    // True for the addresses openUrl passes on.
    static bool isWebAddress(const QUrl& url);

    // Test seam. While a hook is set, every address that openUrl passes on goes to the hook in
    // place of the desktop's browser, and counts as opened. An empty hook restores the real
    // browser.
    using Hook = std::function<void(const QUrl& url)>;
    static void setHook(Hook hook);

    // Test seam for a desktop without a browser: while set, the opener's answer (true: opened)
    // replaces the desktop's. Takes precedence over a Hook. Restores the previous at its end.
    using Opener = std::function<bool(const QUrl& url)>;
    class ScopedOpener {
    public:
        explicit ScopedOpener(Opener opener);
        ~ScopedOpener();
        ScopedOpener(const ScopedOpener&) = delete;
        ScopedOpener& operator=(const ScopedOpener&) = delete;

    private:
        Opener previous;
    };

    // Sets a hook for the lifetime of the scope and restores the previous one at its end.
    class ScopedHook {
    public:
        explicit ScopedHook(Hook hook);
        ~ScopedHook();
        ScopedHook(const ScopedHook&) = delete;
        ScopedHook& operator=(const ScopedHook&) = delete;

    private:
        Hook previous;
    };

private:
    static Hook& hook();
    static Opener& opener();
};

// Opens one of the maker's pages for a command the user picked (Online FAQ, a download offer).
// An empty address means the deployment has not set that site: the user is told so in an
// alert parented to parent, and nothing opens. Returns whether the page was passed on.
bool openWebPage(QWidget* parent, const QString& address);

// The alert that a web page's address is not set.
void showWebAddressNotSet(QWidget* parent);
