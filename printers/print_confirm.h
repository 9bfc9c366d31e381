#pragma once

// The last question before a print job is sent: a frameless modal dialog with the notes the
// print command collected, optionally the network printer's own page, Yes and No. When the
// printer asks for the security-print password the dialog also shows a password field and
// accepts Yes only when the salted MD5 digest of the typed password equals the digest the
// printer reported. The salt, the typed password and both digests never reach a log. GUI
// thread only.

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "widgets/frameless_dialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWebView;

class printConfirm : public QDialog {
    Q_OBJECT

public:
    explicit printConfirm(QWidget* parent);
    ~printConfirm() override;

    // The printer's page for this program, http://<address>:<port>/index_slicer.html. Only an
    // IPv4 address in dotted decimal is taken; anything else (a USB serial number, a host name)
    // leaves no page. The page is loaded only when setInformation shows the web view.
    void loadPrinterPage(const QString& address, quint16 port = 80);
    // Fills the dialog: the notes as bullet lines, the password field when securityPrint is set,
    // and the printer's page (528 wide) for a "Network" printer with a camera, else 450 wide.
    void setInformation(const QStringList& messages, const QString& connectionType,
                        bool securityPrint, const QString& printerDigest, bool hasCamera);
    // The digest of the typed password (32 lower-case hex digits); empty unless Yes was pressed
    // with security print on.
    QString getPasswordHash() const { return typedDigest; }

    // Yes was pressed and accepted; No was pressed. Both false after any other way of closing.
    bool accepted() const { return acceptedFlag; }
    bool declined() const { return declinedFlag; }

    // The address the page view may show (empty when there is none).
    QUrl printerPage() const { return pageUrl; }

    // The lower-case hex MD5 digest of salt followed by the password's bytes.
    static QString passwordDigest(const QByteArray& salt, const QString& password);
    // Compares two digests in a time that does not depend on where they differ.
    static bool sameDigest(const QString& a, const QString& b);

public slots:
    void clickYes();
    void clickNo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();

    FramelessDrag drag;
    QFrame* main = nullptr;
    QLabel* label = nullptr;
    QWebView* webView = nullptr;
    QPushButton* img_alert = nullptr;
    QLabel* msgHeader = nullptr;
    QLabel* Message = nullptr;
    QFrame* frame_securityPrint = nullptr;
    QLabel* lab_enterPw = nullptr;
    QLineEdit* pw = nullptr;
    QPushButton* buttonYes = nullptr;
    QPushButton* buttonNo = nullptr;

    bool acceptedFlag = false;
    bool declinedFlag = false;
    bool securityPrint = false;
    QString printerDigest;
    QString typedDigest;
    QUrl pageUrl;
};
