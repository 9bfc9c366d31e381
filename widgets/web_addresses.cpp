/*
 * Builds the maker's page addresses from the deployment settings' hosts and the user's "lang"
 * setting. onSite joins a host and a path and passes an unconfigured host on as empty text. The
 * partner edition's pages are returned as configured, without a path. The language code is checked
 * against a letter pattern before it reaches any address.
 */
#include "widgets/web_addresses.h"

#include <QRegularExpression>
#include <QUrl>

#include "widgets/deployment_settings.h"
#include "widgets/settings_store.h"

namespace {

// The site address followed by path, or empty when the site is not configured.
QString onSite(const QString& site, const char* path) {
    return site.isEmpty() ? QString() : site + QLatin1String(path);
}

QString languageSetting() { return settings::read(QStringLiteral("lang")).toString(); }

}  // namespace

QString getVersionCheckUrl() {
    return onSite(webServiceConfig().webService, "/checkVudodadVersion?type=");
}

QString getDownloadUrl() {
    return onSite(webServiceConfig().printerSite, "/Downloads?tavin_lang=");
}

QString getFaqUrl(int company) {
    const WebServiceConfig config = webServiceConfig();
    if (company == kPartnerCompany) return config.partnerFaq;
    return onSite(config.printerSite, "/FAQs?tavin_lang=");
}

QString getHomePageUrl(int company) {
    const WebServiceConfig config = webServiceConfig();
    if (company == kPartnerCompany) return config.partnerHome;
    // A "ko" setting with no corporate site configured gives empty text, even when the printer
    // site is configured.
    if (languageSetting() == QLatin1String("ko")) return onSite(config.corporateSite, "/");
    return onSite(config.printerSite, "/");
}

QString languageCodeForUrl() {
    // The language menu stores two-letter codes; anything else is not passed to a web site.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z]{2,3}")));
    const QString code = languageSetting();
    if (!form.match(code).hasMatch()) return QString();
    // Letters pass through percent-encoding unchanged: "en" stays "en".
    return QString::fromLatin1(QUrl::toPercentEncoding(code));
}

QString withLanguageCode(const QString& address) {
    // Example: "<site>/Downloads?tavin_lang=" followed by "en".
    return address.isEmpty() ? QString() : address + languageCodeForUrl();
}
