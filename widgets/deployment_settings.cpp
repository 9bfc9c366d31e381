/*
 * Reads the deployment's web addresses and security-print salt from the settings store and checks
 * their form before any caller uses them. webServiceConfig() passes each address key through
 * readAddress, which either normalises the value or drops it, and securityPrintSalt() matches its
 * value against a fixed pattern. Both read the store afresh on every call and keep no state.
 */
#include "widgets/deployment_settings.h"

#include <QRegularExpression>
#include <QUrl>

#include "base/daily_log.h"
#include "widgets/settings_store.h"

namespace {

enum class AddressKind { Site, Page };

// The stored address of key in its normal form, or empty (with a log line when something that
// is not an address was stored).
QString readAddress(const QString& key, AddressKind kind) {
    QString text = settings::read(key).toString().trimmed();
    if (text.isEmpty()) return QString();
    // A bare host gets the https scheme. A value that already names a scheme keeps it and must
    // pass the scheme check below, so one that begins with any other scheme is dropped.
    if (!text.contains(QLatin1String("://"))) text.prepend(QLatin1String("https://"));
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool ok = url.isValid() && !url.host().isEmpty() &&
                    (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
                    url.userInfo().isEmpty() &&
                    (kind == AddressKind::Page || (!url.hasQuery() && !url.hasFragment()));
    if (!ok) {
        // The value itself is not logged: a mistyped address may carry a password.
        writeLog(QStringLiteral("Setting %1 ignored: it is not a web address of the expected form")
                     .arg(key));
        return QString();
    }
    QString address = url.toString(QUrl::FullyEncoded);
    if (kind == AddressKind::Site) {
        while (address.endsWith(QLatin1Char('/'))) address.chop(1);
    }
    return address;
}

}  // namespace

WebServiceConfig webServiceConfig() {
    WebServiceConfig config;
    config.webService = readAddress(QStringLiteral("deployment/webServiceUrl"), AddressKind::Site);
    config.printerSite =
        readAddress(QStringLiteral("deployment/printerSiteUrl"), AddressKind::Site);
    config.corporateSite =
        readAddress(QStringLiteral("deployment/corporateSiteUrl"), AddressKind::Site);
    config.partnerFaq = readAddress(QStringLiteral("deployment/partnerFaqUrl"), AddressKind::Page);
    config.partnerHome =
        readAddress(QStringLiteral("deployment/partnerHomeUrl"), AddressKind::Page);
    return config;
}

QByteArray securityPrintSalt() {
    const QString key = QStringLiteral("deployment/securityPrintSalt");
    const QString text = settings::read(key).toString();
    // Unlike the addresses, the salt is not trimmed, and the anchors \A and \z must match the
    // whole string, so surrounding spaces or a trailing newline make it fail.
    if (text.isEmpty()) return QByteArray();
    static const QRegularExpression form(QStringLiteral("\\A[A-Z0-9]{15}\\z"));
    if (!form.match(text).hasMatch()) {
        writeLog(QStringLiteral("Setting %1 ignored: it is not 15 upper-case letters and digits")
                     .arg(key));
        return QByteArray();
    }
    return text.toLatin1();
}
