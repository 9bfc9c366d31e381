/*
 * Shows the about box. The constructor builds the widgets, makes the window frameless, fills both
 * labels and then blocks in exec until the box closes. buildForm creates label for the plain about
 * text and label_2 for the rich-text home-page link, and fillText needs both to exist. aboutText
 * and homePageLink are static string builders that touch no widget. Mouse presses and moves go to
 * the drag helper, and every show recentres the box on its parent.
 */
#include "app/dialogs/information_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/dialogs/dialog_header.h"
#include "app/mainwindow/tavinp.h"
#include "platform/version.h"
#include "profiles/machine_profile.h"
#include "widgets/browser.h"
#include "widgets/web_addresses.h"

QString currentOpenGLVersionText() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // glGetString needs a current context, so with none there is nothing to ask.
    if (!context) return QString();
    const GLubyte* version = context->functions()->glGetString(GL_VERSION);
    return version ? QString::fromLatin1(reinterpret_cast<const char*>(version)) : QString();
}

InformationDialog::InformationDialog(QWidget* parent) : QDialog(parent) {
    buildForm();
    makeFrameless(this);
    fillText();
    exec();
}

InformationDialog::~InformationDialog() = default;

void InformationDialog::buildForm() {
    setObjectName(QStringLiteral("InformationDialog"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(350, 280);
    setWindowTitle(tr("Information"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setStyleSheet(
        QStringLiteral("QFrame{background-color: rgb(224,224,224);\nborder-width: 1px;\n"
                       "border-color: rgb(0, 0, 0);}"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);

    const DialogHeader header = buildDialogHeader(frame, tr("Information"));
    connect(header.closeButton, &QPushButton::clicked, this, &QDialog::close);
    frameLayout->addWidget(header.header);

    auto* body = new QFrame(frame);
    body->setObjectName(QStringLiteral("body"));
    body->setFrameShape(QFrame::NoFrame);
    frameLayout->addWidget(body);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(15, 0, 15, 0);
    bodyLayout->setSpacing(0);

    label = new QLabel(body);
    label->setObjectName(QStringLiteral("label"));
    label->setFont(QFont(QStringLiteral("Arial"), 10));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Versions reported by the driver are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    // A driver's long version text continues on the next line instead of being cut off.
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    bodyLayout->addWidget(label);

    label_2 = new QLabel(body);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFixedHeight(20);
    QFont linkFont(QStringLiteral("Arial"));
    linkFont.setBold(true);
    label_2->setFont(linkFont);
    label_2->setAlignment(Qt::AlignCenter);
    label_2->setTextFormat(Qt::RichText);
    label_2->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The link goes through the program's browser seam, not the label's own opener.
    label_2->setOpenExternalLinks(false);
    // linkActivated passes the href attribute, not the visible text, so the %27 encoding from
    // homePageLink reaches the browser as written.
    connect(label_2, &QLabel::linkActivated, this,
            [](const QString& link) { SystemBrowser::openUrl(QUrl(link)); });
    bodyLayout->addWidget(label_2);
}

// Trace: with programVersion "1.2" and openGLVersion "4.6", the text is the product name, two
// blank lines, "Version : 1.2", a blank line, "OpenGL Version : 4.6", two blank lines, then the
// developer sentence and the rights line with one blank line between them. An empty OpenGL version
// leaves "OpenGL Version : " with nothing after it.
QString InformationDialog::aboutText(const QString& programVersion, const QString& openGLVersion) {
    const QString product = platform::getProductName();
    return product + QStringLiteral("\n\n\n") + tr("Version : ") + programVersion +
           QStringLiteral("\n\n") + tr("OpenGL Version : ") + openGLVersion +
           QStringLiteral("\n\n\n") + product + QLatin1Char(' ') +
           tr("is developed by %1.").arg(platform::getCompanyName()) + QStringLiteral("\n\n") +
           tr("Copyright (c) %1. All rights reserved.").arg(platform::getCompanyName());
}

QString InformationDialog::homePageLink(const QString& address) {
    if (address.isEmpty()) return QString();
    // A quote would end the attribute early; an encoded one is the same address.
    const QString href = address.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("%27"));
    // Example: host/a'b&c gets the href host/a%27b&amp;c, while the visible text is
    // host/a'b&amp;c. toHtmlEscaped covers <, >, & and the double quote, and the replace covers
    // the single quote that delimits the attribute.
    return QStringLiteral("<a href='") + href + QStringLiteral("'>") + address.toHtmlEscaped() +
           QStringLiteral("</a>");
}

void InformationDialog::fillText() {
    // The OpenGL version comes from whatever context is current on this thread at construction
    // time, so opening the box while no context is current shows an empty version.
    label->setText(aboutText(tavinP::getFileVersion(), currentOpenGLVersionText()));
    label_2->setText(homePageLink(getHomePageUrl(currentMachineProfile.company.value)));
}

void InformationDialog::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void InformationDialog::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

void InformationDialog::showEvent(QShowEvent*) { centerOnParent(this); }
