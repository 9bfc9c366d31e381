/*
 * Builds and drives the print confirmation dialog. buildForm lays out the widgets once.
 * loadPrinterPage then decides the one http address the embedded page view may reach, and
 * setInformation fills in the notes, shows the password field and the page as asked, and resets
 * the answer flags. PrinterPage and PrinterPageAccess read that address through a pointer at every
 * navigation and request, so anything off it is refused. clickYes checks a typed password against
 * the printer's digest with passwordDigest and sameDigest before it sets the accepted flag and
 * closes the dialog.
 */
#include "printers/print_confirm.h"

#include <QCryptographicHash>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

#include "base/daily_log.h"
#include "platform/version.h"
#include "widgets/common_dialog.h"
#include "widgets/deployment_settings.h"

namespace {

// Font family of the title label and the two answer buttons.
const QString kTitleFont = QStringLiteral("굴림");
const QString kPagePath = QStringLiteral("/index_slicer.html");
// Dialog widths set by setInformation: the wider one leaves room for the 200-pixel page view.
constexpr int kWidthWithPage = 528;
constexpr int kWidthWithoutPage = 450;

// The one origin the page view may reach: the printer's page, its images and scripts.
bool sameOrigin(const QUrl& url, const QUrl& allowed) {
    return allowed.isValid() && url.scheme() == QLatin1String("http") &&
           url.host() == allowed.host() && url.port(80) == allowed.port(80) &&
           url.userInfo().isEmpty();
}

// Refuses every request of the page view that leaves the printer's origin: a link, a redirect,
// a script or an image of another host never goes out.
class PrinterPageAccess : public QNetworkAccessManager {
public:
    // allowed points at the dialog's pageUrl and is read at every request, so a later
    // loadPrinterPage takes effect without a new manager.
    PrinterPageAccess(const QUrl* allowed, QObject* parent)
        : QNetworkAccessManager(parent), allowed_(allowed) {}

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override {
        // The outgoing data is passed on only for an allowed request; a refused one sends no body.
        if (sameOrigin(request.url(), *allowed_)) {
            return QNetworkAccessManager::createRequest(op, request, outgoingData);
        }
        // An address without a scheme fails at once without any traffic.
        return QNetworkAccessManager::createRequest(op, QNetworkRequest(QUrl()), nullptr);
    }

private:
    const QUrl* allowed_;
};

// Frame navigation stays on the printer's origin too (about:blank is the empty view).
class PrinterPage : public QWebPage {
public:
    PrinterPage(const QUrl* allowed, QObject* parent) : QWebPage(parent), allowed_(allowed) {
        // The access manager is parented to the page. Link clicks are not handed to the view, so
        // each one passes acceptNavigationRequest.
        setNetworkAccessManager(new PrinterPageAccess(allowed, this));
        setLinkDelegationPolicy(QWebPage::DontDelegateLinks);
    }

protected:
    bool acceptNavigationRequest(QWebFrame*, const QNetworkRequest& request,
                                 NavigationType) override {
        const QUrl url = request.url();
        // about:blank is let through because buildForm loads it as the view's first, empty page.
        return url == QUrl(QStringLiteral("about:blank")) || sameOrigin(url, *allowed_);
    }
    // No new window is ever made, so a link or script that asks for one opens nothing.
    QWebPage* createWindow(WebWindowType) override { return nullptr; }

private:
    const QUrl* allowed_;
};

QPushButton* makeAnswerButton(const QString& name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setMinimumSize(70, 28);
    button->setFont(QFont(kTitleFont, 10, QFont::Bold));
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    // autoDefault is off, so focus alone never makes a button the default; buildForm makes Yes the
    // default itself.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

printConfirm::printConfirm(QWidget* parent) : QDialog(parent) {
    buildForm();
    // The two connections of buttonNo run in the order they were made: clickNo sets declinedFlag
    // before close ends the dialog, so the flag is already set when the caller reads it.
    connect(buttonYes, &QPushButton::clicked, this, &printConfirm::clickYes);
    connect(buttonNo, &QPushButton::clicked, this, &printConfirm::clickNo);
    connect(buttonNo, &QPushButton::clicked, this, &QDialog::close);
    setModal(true);
    makeFrameless(this);
    label->setText(platform::getProductName());
    // The password field stays hidden until setInformation is told that security print is on.
    frame_securityPrint->hide();
    pw->setEchoMode(QLineEdit::Password);
}

printConfirm::~printConfirm() = default;

void printConfirm::buildForm() {
    setObjectName(QStringLiteral("printConfirm"));
    setWindowModality(Qt::ApplicationModal);
    resize(545, 310);
    setWindowTitle(QStringLiteral("printConfirm"));
    setStyleSheet(QStringLiteral("QPushButton { padding-right: 10px;  padding-left: 10px; }"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    main = new QFrame(this);
    main->setObjectName(QStringLiteral("main"));
    main->setFrameShape(QFrame::StyledPanel);
    main->setFrameShadow(QFrame::Plain);
    main->setLineWidth(0);
    // These rules pick the answer buttons by object name, so the names given to makeAnswerButton
    // must stay buttonYes and buttonNo.
    main->setStyleSheet(QStringLiteral(
        "QFrame { background-color: rgb(224, 224, 224); border-width: 1px; border-color: rgb(0, 0, "
        "0); }\n"
        "QPushButton#buttonYes, QPushButton#buttonNo { background-color: rgb(100, 100, 100); "
        "color: white; border-radius: 5px; }\n"
        "QPushButton#buttonYes:hover, QPushButton#buttonNo:hover { background-color: grey; }\n"
        "QPushButton#buttonYes:disabled, QPushButton#buttonNo:disabled { background-color: "
        "rgb(160, 160, 160); color: rgb(200, 200, 200); border-radius: 5px; }\n"
        "QPushButton#buttonYes:pressed, QPushButton#buttonNo:pressed { background-color: "
        "rgb(85, 85, 85); color: rgb(200, 200, 200); border: 1px inset rgb(70, 70, 70); }"));
    verticalLayout->addWidget(main);
    auto* verticalLayout_2 = new QVBoxLayout(main);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    auto* header = new QFrame(main);
    header->setObjectName(QStringLiteral("header"));
    header->setFrameShape(QFrame::Box);
    header->setFrameShadow(QFrame::Plain);
    header->setLineWidth(0);
    header->setStyleSheet(QStringLiteral("background-color: rgb(60, 60, 60);"));
    auto* horizontalLayout_3 = new QHBoxLayout(header);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(header);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumHeight(30);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setFont(QFont(kTitleFont, 10, QFont::Bold));
    label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    label->setIndent(4);
    horizontalLayout_3->addWidget(label);
    verticalLayout_2->addWidget(header);

    auto* frame = new QFrame(main);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    verticalLayout_2->addWidget(frame);
    auto* gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    webView = new QWebView(frame);
    webView->setObjectName(QStringLiteral("webView"));
    webView->setFixedSize(200, 260);
    webView->setFocusPolicy(Qt::NoFocus);
    // The page is set before the first URL, so even that load goes through PrinterPage and its
    // origin checks.
    webView->setPage(new PrinterPage(&pageUrl, webView));
    QWebSettings* web = webView->settings();
    web->setAttribute(QWebSettings::PluginsEnabled, false);
    web->setAttribute(QWebSettings::JavaEnabled, false);
    web->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
    web->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    webView->setUrl(QUrl(QStringLiteral("about:blank")));
    // A page that cannot be loaded leaves the view empty rather than showing an error page.
    connect(webView, &QWebView::loadFinished, this, [this](bool ok) {
        if (!ok) webView->setHtml(QString());
    });
    // The page view spans both grid rows of column 0; the message column and the button row share
    // column 1.
    gridLayout->addWidget(webView, 0, 0, 2, 1);

    auto* horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    auto* verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(6);
    img_alert = new QPushButton(frame);
    img_alert->setObjectName(QStringLiteral("img_alert"));
    img_alert->setMaximumSize(40, 40);
    img_alert->setFocusPolicy(Qt::NoFocus);
    img_alert->setFlat(true);
    img_alert->setAutoDefault(false);
    img_alert->setIcon(QIcon(QStringLiteral(":/tavinP/Resources/msg_alert.png")));
    img_alert->setIconSize(QSize(40, 40));
    verticalLayout_3->addWidget(img_alert);
    verticalLayout_3->addItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_2->addLayout(verticalLayout_3);

    auto* verticalLayout_4 = new QVBoxLayout();
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(6);
    msgHeader = new QLabel(frame);
    msgHeader->setObjectName(QStringLiteral("msgHeader"));
    msgHeader->setMinimumHeight(40);
    msgHeader->setMaximumSize(1000, 1000);
    msgHeader->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    msgHeader->setTextFormat(Qt::PlainText);
    msgHeader->setWordWrap(true);
    verticalLayout_4->addWidget(msgHeader);
    Message = new QLabel(frame);
    Message->setObjectName(QStringLiteral("Message"));
    Message->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Message->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text: the notes of the print command are shown as they are and are never read as
    // markup.
    Message->setTextFormat(Qt::PlainText);
    Message->setWordWrap(true);
    verticalLayout_4->addWidget(Message);

    frame_securityPrint = new QFrame(frame);
    frame_securityPrint->setObjectName(QStringLiteral("frame_securityPrint"));
    frame_securityPrint->setMinimumHeight(50);
    frame_securityPrint->setFrameShape(QFrame::Box);
    frame_securityPrint->setFrameShadow(QFrame::Plain);
    frame_securityPrint->setLineWidth(1);
    frame_securityPrint->setStyleSheet(QStringLiteral("background-color: rgb(154, 154, 154);"));
    auto* verticalLayout_5 = new QVBoxLayout(frame_securityPrint);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setSpacing(6);
    verticalLayout_5->setContentsMargins(0, 6, 0, 6);
    lab_enterPw = new QLabel(frame_securityPrint);
    lab_enterPw->setObjectName(QStringLiteral("lab_enterPw"));
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    lab_enterPw->setFont(bold);
    lab_enterPw->setAlignment(Qt::AlignCenter);
    verticalLayout_5->addWidget(lab_enterPw);
    auto* horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(12);
    horizontalLayout_4->setContentsMargins(-1, -1, 0, -1);
    horizontalLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding));
    pw = new QLineEdit(frame_securityPrint);
    pw->setObjectName(QStringLiteral("pw"));
    pw->setMinimumSize(36, 36);
    pw->setMaximumSize(200, 38);
    pw->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    // At most 20 characters can be typed, and the digest is taken of what the field holds.
    pw->setMaxLength(20);
    pw->setAlignment(Qt::AlignCenter);
    horizontalLayout_4->addWidget(pw);
    horizontalLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding));
    verticalLayout_5->addLayout(horizontalLayout_4);
    verticalLayout_4->addWidget(frame_securityPrint);
    horizontalLayout_2->addLayout(verticalLayout_4);
    gridLayout->addLayout(horizontalLayout_2, 0, 1);

    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(15);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding));
    buttonYes = makeAnswerButton(QStringLiteral("buttonYes"), frame);
    buttonYes->setDefault(true);
    horizontalLayout->addWidget(buttonYes);
    buttonNo = makeAnswerButton(QStringLiteral("buttonNo"), frame);
    horizontalLayout->addWidget(buttonNo);
    gridLayout->addLayout(horizontalLayout, 1, 1);

    buttonYes->setText(tr("Yes"));
    buttonNo->setText(tr("No"));
    lab_enterPw->setText(tr("Please enter your password."));
}

void printConfirm::loadPrinterPage(const QString& address, quint16 port) {
    // Cleared first, so an address that is refused leaves no page rather than the one from an
    // earlier call.
    pageUrl.clear();
    // Four decimal numbers of at most three digits: no host name is looked up and no short or
    // octal form reaches the view.
    static const QRegularExpression dotted(
        QStringLiteral("\\A\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\z"));
    QHostAddress host;
    if (!dotted.match(address).hasMatch() || !host.setAddress(address) ||
        host.protocol() != QAbstractSocket::IPv4Protocol || host.toString() != address) {
        return;
    }
    pageUrl.setScheme(QStringLiteral("http"));
    pageUrl.setHost(host.toString());
    if (port != 80) pageUrl.setPort(port);
    pageUrl.setPath(kPagePath);
}

void printConfirm::setInformation(const QStringList& messages, const QString& connectionType,
                                  bool securityPrintOn, const QString& digest, bool hasCamera) {
    // Kept for clickYes, which checks the typed password against printerDigest only when
    // securityPrint is set.
    securityPrint = securityPrintOn;
    printerDigest = digest;
    if (securityPrint) frame_securityPrint->show();
    if (connectionType == QLatin1String("Network") && hasCamera) {
        webView->show();
        // With no valid pageUrl the view is shown but left on its empty page.
        if (pageUrl.isValid()) webView->load(pageUrl);
        // Only the width changes; the current height is kept.
        resize(kWidthWithPage, height());
    } else {
        webView->hide();
        resize(kWidthWithoutPage, height());
    }
    // Reset on each fill, so answers given to an earlier showing of the dialog do not carry over.
    acceptedFlag = false;
    declinedFlag = false;
    msgHeader->setText(tr("PrintConfirmMsgA"));
    const QString bullet = QString(QChar(0x221A)) + QLatin1Char(' ');
    QString text;
    for (const QString& message : messages) {
        // Each note is framed by newlines. Two notes A and B give a newline, the bullet and A,
        // then a blank line, then the bullet and B, and a final newline.
        text += QLatin1Char('\n') + bullet + message + QLatin1Char('\n');
    }
    Message->setText(text);
}

QString printConfirm::passwordDigest(const QByteArray& salt, const QString& password) {
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(salt);
    // The password is turned into bytes by the local 8-bit encoding, so a password with non-ASCII
    // characters gives a digest that depends on that encoding.
    hash.addData(password.toLocal8Bit());
    // toHex writes lower-case digits: the 16 MD5 bytes become 32 characters.
    return QString::fromLatin1(hash.result().toHex());
}

bool printConfirm::sameDigest(const QString& a, const QString& b) {
    const QByteArray x = a.toLatin1();
    const QByteArray y = b.toLatin1();
    // The length of a digest is no secret; the position of the first difference is.
    if (x.size() != y.size()) return false;
    unsigned char difference = 0;
    // Every byte is visited and the XORs are OR-ed together with no early exit. For "ab" and "ac",
    // 'b' XOR 'c' is 1, so difference ends as 1 and the digests differ.
    for (int i = 0; i < x.size(); ++i) {
        difference |= static_cast<unsigned char>(x[i] ^ y[i]);
    }
    return difference == 0;
}

void printConfirm::clickYes() {
    if (securityPrint) {
        const QByteArray salt = securityPrintSalt();
        // Cleared before any check, so a Yes that fails leaves getPasswordHash empty.
        typedDigest.clear();
        // An empty field only raises a message: the dialog stays open and neither flag changes.
        if (pw->text().isEmpty()) {
            commonDialog box(this, tr("PrintConfirmMsg_enterPassword"), 2, true, false, false,
                             false, false, false);
            return;
        }
        // Without the printers' salt no password can be checked: none is accepted.
        if (salt.isEmpty()) {
            writeLog(QStringLiteral("Security print: deployment/securityPrintSalt is not set"));
        } else {
            typedDigest = passwordDigest(salt, pw->text());
        }
        // On a mismatch the field and the digest are cleared and the dialog stays open for another
        // try.
        if (salt.isEmpty() || !sameDigest(typedDigest, printerDigest)) {
            commonDialog box(this, tr("PrintConfirmMsg_checkAgain"), 2, true, false, false, false,
                             false, false);
            typedDigest.clear();
            pw->clear();
            return;
        }
    }
    // Reached with security print off, or after a matching password, with typedDigest kept for
    // getPasswordHash.
    acceptedFlag = true;
    close();
}

// Only the flag is set here; the dialog is closed by the separate connection made in the
// constructor.
void printConfirm::clickNo() { declinedFlag = true; }

// Together with mouseMoveEvent, this lets the frameless dialog be moved by dragging it.
void printConfirm::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void printConfirm::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

// Centered over the parent each time it is shown, not only the first time.
void printConfirm::showEvent(QShowEvent*) { centerOnParent(this); }
