/*
 * Builds the frame shared by the analysis windows into a given widget, with no caller-side layout
 * work beyond adding a body. The window gets a margin-less layout holding a styled panel. The
 * panel's layout holds a dark header strip with the title label and a flat close button. The
 * caller keeps the returned pointers, adds its body to the panel's layout after the header, sets
 * the title's text and connects the close button. Every widget is created with a parent, so Qt
 * deletes them together with the window.
 */
#include "analysis/analysis_window_frame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The light grey panel with a black border and dark grey buttons, for the panel named name.
QString frameStyle(const QString& name) {
    // Every rule is scoped by the object-name selector, so the grey panel and button colours reach
    // only widgets inside the panel carrying this name. The caller's frameName must therefore be
    // the same string used for setObjectName on the frame.
    return QStringLiteral(
               "#%1{background-color: rgb(224,224,224); border: 1px solid rgb(0,0,0);}\n"
               "#%1 QPushButton{background-color: rgb(100,100,100); color: rgb(255,255,255);"
               " border-radius: 5px;}\n"
               "#%1 QPushButton:hover{background-color: rgb(130,130,130);}\n"
               "#%1 QPushButton:pressed{background-color: rgb(85,85,85); border-style: inset;"
               " border-width: 1px;}\n"
               "#%1 QPushButton:disabled{background-color: rgb(160,160,160);"
               " color: rgb(200,200,200);}\n")
        .arg(name);
}

}  // namespace

QFont formFont(const char* family, int points, bool bold) {
    QFont font{QString::fromUtf8(family)};
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

AnalysisWindowFrame buildAnalysisWindowFrame(QWidget* window, const char* frameName,
                                             const char* titleName) {
    AnalysisWindowFrame parts;
    auto* outer = new QVBoxLayout(window);
    // With no outer margin the panel's black border lies on the window's edge.
    outer->setContentsMargins(0, 0, 0, 0);

    parts.frame = new QFrame(window);
    parts.frame->setObjectName(QString::fromLatin1(frameName));
    parts.frame->setStyleSheet(frameStyle(QString::fromLatin1(frameName)));
    outer->addWidget(parts.frame);
    parts.layout = new QVBoxLayout(parts.frame);
    // The 1-pixel margin keeps the panel's 1px border visible around the header instead of covered
    // by it.
    parts.layout->setContentsMargins(1, 1, 1, 1);
    parts.layout->setSpacing(0);

    parts.header = new QFrame(parts.frame);
    parts.header->setObjectName(QStringLiteral("header"));
    // The selector matches only the widget named "header", so the dark background does not cascade
    // into the title or the button.
    parts.header->setStyleSheet(QStringLiteral("#header{background-color: rgb(60, 60, 60);}"));
    parts.layout->addWidget(parts.header);
    auto* headerLayout = new QHBoxLayout(parts.header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    parts.title = new QLabel(parts.header);
    parts.title->setObjectName(QString::fromLatin1(titleName));
    parts.title->setFont(formFont("굴림", 10, true));
    parts.title->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    parts.title->setIndent(4);
    parts.title->setMinimumHeight(30);
    headerLayout->addWidget(parts.title);
    parts.close = new QPushButton(parts.header);
    parts.close->setObjectName(QStringLiteral("buttonClose"));
    parts.close->setMaximumSize(30, 30);
    parts.close->setFlat(true);
    parts.close->setCursor(Qt::PointingHandCursor);
    parts.close->setFocusPolicy(Qt::NoFocus);
    parts.close->setIcon(QIcon(QStringLiteral(":/tavinP/Resources/cancel_white.png")));
    parts.close->setIconSize(QSize(12, 12));
    // The button's own sheet overrides the panel's grey QPushButton rule, so the white icon sits
    // on the dark header.
    parts.close->setStyleSheet(QStringLiteral("background-color: transparent;"));
    headerLayout->addWidget(parts.close);
    return parts;
}
