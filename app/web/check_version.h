#pragma once

// The version check: asks the maker's web service for the published version of the program
// and offers the download page when it is newer than the running one. The main window starts
// one silently at start-up and one with messages from Help > Update.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

// What came back from the service.
struct VersionReply {
    bool answered = false;  // the service gave an HTTP status (false: no connection, time-out)
    int status = 0;         // HTTP status code
    QByteArray body;        // at most kMaxVersionReplyBytes + 1 bytes of the body
    bool tooLong = false;   // the body was longer than kMaxVersionReplyBytes
};

// A version is at most this long: four numbers and three points fit many times over.
constexpr int kMaxVersionReplyBytes = 32;

enum class VersionCheckOutcome {
    NoAnswer,  // the request failed or the body was empty
    Silent,    // the program knows no version of its own
    Refused,   // the service refused, or answered something that is not a version
    UpToDate,
    Newer,
};

// One to four numbers of decimal digits joined by points, at most kMaxVersionReplyBytes bytes.
bool isVersionText(const QByteArray& text);
// Compares two versions part by part as numbers, over the parts both have: negative when
// program is older than published, 0 when the common parts are equal, positive when it is
// newer. A part that is not a number counts as 0.
int compareVersions(const QString& program, const QString& published);
// The verdict on a reply for the running program's version.
VersionCheckOutcome evaluateVersionReply(const VersionReply& reply, const QString& programVersion);

// One check: sends its request when constructed, handles the one reply and then deletes
// itself. It has no parent object; it also ends (and its request with it) when messageParent
// is destroyed first. GUI thread only.
class checkVersion : public QObject {
    Q_OBJECT

public:
    // A request that gets no answer ends after this long.
    static constexpr int kTimeoutMs = 10000;

    checkVersion(QWidget* messageParent, QString programVersion, bool showMessages);
    ~checkVersion() override;

    // The checks constructed and not yet deleted: one that has reported and gone is no longer
    // counted, so a caller can tell when every check it started is over.
    static int running();

    QString programVersion;
    QPointer<QWidget> messageParent;
    // Also show the up-to-date and failure messages; a newer version is always offered.
    bool showMessages = false;

public slots:
    void replyFinished(QNetworkReply* reply);
    // Sends the request. Without a configured service nothing is sent and the check ends, from
    // the event loop, as a request without an answer.
    void fetch();

private:
    // Shows what the outcome calls for, then lets the check go.
    void report(VersionCheckOutcome outcome, const QString& published);

    QNetworkAccessManager* manager = nullptr;
    bool tooLong = false;
};
