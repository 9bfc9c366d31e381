#include "app/web/web_control.h"

#include <QApplication>

#include "widgets/browser.h"
#include "widgets/web_addresses.h"

void webControl::faqOpen(int company) {
    const QString page = getFaqUrl(company);
    // The object has no window of its own: the message belongs to the window the user is in.
    openWebPage(QApplication::activeWindow(),
                company == kPartnerCompany ? page : withLanguageCode(page));
}
