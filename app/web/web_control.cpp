#include "app/web/web_control.h"

#include <QUrl>

#include "widgets/browser.h"
#include "widgets/web_addresses.h"

void webControl::faqOpen(int company) {
    const QString page = getFaqUrl(company);
    SystemBrowser::openUrl(QUrl(company == kPartnerCompany ? page : withLanguageCode(page)));
}
