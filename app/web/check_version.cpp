#include "app/web/check_version.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <exception>
#include <utility>

#include "widgets/browser.h"
#include "widgets/common_dialog.h"
#include "widgets/web_addresses.h"

namespace {

// A version part as a number for comparing: its digits without leading zeros ("" is 0); a part
// with anything but digits counts as 0.
QString numericPart(const QString& part) {
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return QString();
    }
    int first = 0;
    while (first < part.size() && part.at(first) == QLatin1Char('0')) ++first;
    return part.mid(first);
}

// Compares two digit strings without leading zeros as numbers of any length.
int compareNumbers(const QString& a, const QString& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// Errors that carry an HTTP status from the server, as opposed to failures of the connection.
bool isServerAnswer(QNetworkReply::NetworkError error) {
    return error == QNetworkReply::NoError ||
           (error >= QNetworkReply::ContentAccessDenied &&
            error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::ProtocolUnknownError &&
            error <= QNetworkReply::UnknownServerError);
}

}  // namespace

bool isVersionText(const QByteArray& text) {
    // Anchored at the very end: "$" alone would also pass a trailing line feed.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]+){0,3}")));
    return text.size() <= kMaxVersionReplyBytes && form.match(QString::fromLatin1(text)).hasMatch();
}

int compareVersions(const QString& program, const QString& published) {
    const QStringList mine = program.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList theirs = published.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const int common = std::min(mine.size(), theirs.size());
    for (int i = 0; i < common; ++i) {
        const int order = compareNumbers(numericPart(mine.at(i)), numericPart(theirs.at(i)));
        if (order != 0) return order;
    }
    return 0;
}

VersionCheckOutcome evaluateVersionReply(const VersionReply& reply, const QString& programVersion) {
    if (!reply.tooLong && (!reply.answered || reply.body.isEmpty()))
        return VersionCheckOutcome::NoAnswer;
    if (programVersion.isEmpty()) return VersionCheckOutcome::Silent;
    // The service's own refusals ("No Type", "Invalid Type", "No Result"), error pages and
    // anything else that is not a bare version.
    if (reply.tooLong || reply.status != 200 || !isVersionText(reply.body))
        return VersionCheckOutcome::Refused;
    const QString published = QString::fromLatin1(reply.body);
    if (published == programVersion) return VersionCheckOutcome::UpToDate;
    return compareVersions(programVersion, published) < 0 ? VersionCheckOutcome::Newer
                                                          : VersionCheckOutcome::UpToDate;
}

namespace {
int runningChecks = 0;  // GUI thread only
}  // namespace

int checkVersion::running() { return runningChecks; }

checkVersion::~checkVersion() { --runningChecks; }

checkVersion::checkVersion(QWidget* messageParent, QString programVersion, bool showMessages)
    : programVersion(std::move(programVersion)),
      messageParent(messageParent),
      showMessages(showMessages) {
    ++runningChecks;
    if (messageParent) {
        connect(messageParent, &QObject::destroyed, this, &QObject::deleteLater);
    }
    fetch();
}

void checkVersion::fetch() {
    const QString address = getVersionCheckUrl();
    if (address.isEmpty()) {
        // Nothing to ask: Update says that the address is missing, the start-up check is quiet.
        QTimer::singleShot(0, this, [this] {
            if (showMessages) showWebAddressNotSet(messageParent.data());
            deleteLater();
        });
        return;
    }
    manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &checkVersion::replyFinished);
    QNetworkRequest request(QUrl(address + QLatin1String("Window")));
    request.setTransferTimeout(kTimeoutMs);
    // The service answers itself; a redirection is an answer that is not a version.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager->get(request);
    // A version is a few bytes: a longer body (an error page, a download) is not read to its end.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (tooLong || reply->bytesAvailable() <= kMaxVersionReplyBytes) return;
        tooLong = true;
        // Aborting emits finished at once; the reply is left to finish from the event loop.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
}

void checkVersion::replyFinished(QNetworkReply* reply) {
    reply->deleteLater();
    VersionCheckOutcome outcome = VersionCheckOutcome::Refused;
    QString published;
    try {
        VersionReply answer;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        answer.answered = status.isValid() && isServerAnswer(reply->error());
        answer.status = status.toInt();
        answer.body = reply->read(kMaxVersionReplyBytes + 1);
        answer.tooLong = tooLong || answer.body.size() > kMaxVersionReplyBytes;
        outcome = evaluateVersionReply(answer, programVersion);
        published = QString::fromLatin1(answer.body);
    } catch (const std::exception&) {
        outcome = VersionCheckOutcome::Refused;
    }
    report(outcome, published);
}

void checkVersion::report(VersionCheckOutcome outcome, const QString& published) {
    QWidget* parent = messageParent.data();
    switch (outcome) {
        case VersionCheckOutcome::NoAnswer:
            if (showMessages) {
                commonDialog box(parent, tr("CheckVersionMsgA"), 2, true, false, false, false,
                                 false, false);
            }
            break;
        case VersionCheckOutcome::Silent:
            break;
        case VersionCheckOutcome::Refused:
            if (showMessages) {
                commonDialog box(parent, tr("CheckVersionMsgB"), 2, true, false, false, false,
                                 false, false);
            }
            break;
        case VersionCheckOutcome::UpToDate:
            if (showMessages) {
                commonDialog box(parent, tr("CheckVersionMsgD"), 1, true, false, false, false,
                                 false, false);
            }
            break;
        case VersionCheckOutcome::Newer: {
            commonDialog box(parent, tr("CheckVersionMsgC").arg(published), 4, false, false, true,
                             true, false, false);
            if (box.yesClicked) openWebPage(parent, withLanguageCode(getDownloadUrl()));
            break;
        }
    }
    deleteLater();
}
