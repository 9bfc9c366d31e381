/*
 * Every page opening goes through openUrl, which admits only http or https addresses with a host.
 * It then hands them to a scoped opener if one is set, else to a hook, else to the desktop's
 * handler. The hook and the opener live in function-local statics, so the scoped guards can swap
 * them and put back whatever was set before. Nested guards therefore unwind last in, first out.
 */
#include "widgets/browser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <utility>

#include "widgets/common_dialog.h"

SystemBrowser::Hook& SystemBrowser::hook() {
    static Hook current;
    return current;
}

SystemBrowser::Opener& SystemBrowser::opener() {
    static Opener current;
    return current;
}

// The current opener is moved out before the new one is installed, so the destructor puts back
// exactly what was there.
SystemBrowser::ScopedOpener::ScopedOpener(Opener newOpener) : previous(std::move(opener())) {
    opener() = std::move(newOpener);
}

SystemBrowser::ScopedOpener::~ScopedOpener() { opener() = std::move(previous); }

void SystemBrowser::setHook(Hook newHook) { hook() = std::move(newHook); }

SystemBrowser::ScopedHook::ScopedHook(Hook newHook) : previous(std::move(hook())) {
    setHook(std::move(newHook));
}

SystemBrowser::ScopedHook::~ScopedHook() { setHook(std::move(previous)); }

bool SystemBrowser::isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool SystemBrowser::openUrl(const QUrl& url) {
    // The desktop opener would also run local files and other schemes' handlers.
    if (!isWebAddress(url)) return false;
    if (opener()) return opener()(url);
    if (hook()) {
        hook()(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void showWebAddressNotSet(QWidget* parent) {
    commonDialog box(parent, QCoreApplication::translate("SystemBrowser", "MSG_webAddressNotSet"),
                     2, true, false, false, false, false, false);
}

bool openWebPage(QWidget* parent, const QString& address) {
    if (address.isEmpty()) {
        showWebAddressNotSet(parent);
        return false;
    }
    // A non-empty address that does not parse as http or https with a host is refused by openUrl
    // without any alert.
    return SystemBrowser::openUrl(QUrl(address));
}
