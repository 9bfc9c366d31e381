// The program's style draws a group box's title whole in any common sans font. Each title is
// drawn by a box under a style sheet, as the dialogs' bodies have one, and compared in the grab's
// pixels with the same title drawn unclipped at the same place: the last letter's right edge is
// where the unclipped one has it.

#include "widgets/widget_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>

#include "tests/common/style_options.h"
#include "tests/common/window_settle.h"

namespace {

using testsupport::GroupBoxOption;

// The rightmost column of rows top..bottom holding a pixel darker than middle grey (the
// titles are dark on a light ground); -1 when there is none.
int rightmostInk(const QImage& image, int top, int bottom) {
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = qMax(top, 0); y <= qMin(bottom, image.height() - 1); ++y) {
            if (qGray(image.pixel(x, y)) < 128) return x;
        }
    }
    return -1;
}

TEST(WidgetStyle, GroupTitlesAreDrawnWholeInEveryCommonSansFont) {
    installWidgetStyle();
    installWidgetStyle();  // a second call keeps the style
    ASSERT_TRUE(qobject_cast<WidgetStyle*>(QApplication::style()));

    // The font files as Debian installs them (fonts-noto-core, fonts-dejavu-core,
    // fonts-liberation); loaded by file, so the test sees these fonts whatever set it runs with.
    const char* const fontFiles[] = {
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    };
    // Titles of the printer settings and easy-mode dialogs.
    const char* const titles[] = {
        "E-mail Transmission", "Bed Adhesion",        "Printer Control",
        "Druckersteuerung",    "E-Mail-Versand",      "Druckgröße",
        "Taille d'impression", "Tamaño de impresión", "Envío de correo electrónico",
        "Quick Print Profile", "Wipe Tower",          "Profil d'impression &rapide",
    };
    for (const char* file : fontFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        ASSERT_NE(id, -1) << file;
        const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
        for (const int points : {9, 10}) {
            for (const bool flat : {false, true}) {
                for (const char* title : titles) {
                    const QString text = QString::fromUtf8(title);
                    QFrame body;
                    body.setObjectName(QStringLiteral("body"));
                    body.setStyleSheet(
                        QStringLiteral("#body{background-color: rgb(224,224,224);}"));
                    auto* layout = new QVBoxLayout(&body);
                    auto* box = new QGroupBox(text, &body);
                    QFont font(family, points);
                    font.setBold(QString::fromLatin1(file).contains(QLatin1String("Bold")));
                    box->setFont(font);
                    box->setFlat(flat);
                    layout->addWidget(box);
                    body.resize(400, 80);
                    ASSERT_TRUE(testsupport::settleLayout(&body));

                    const QStyleOptionGroupBox option = GroupBoxOption::of(*box);
                    const QRect room = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                    QStyle::SC_GroupBoxLabel, box);
                    const QImage drawn = box->grab().toImage();
                    // The same title on the same ground in the same colour, unclipped. The
                    // ground is the grab's at the title row's far end.
                    QImage whole(drawn.size(), drawn.format());
                    whole.fill(drawn.pixelColor(drawn.width() - 1, room.top()));
                    {
                        QPainter painter(&whole);
                        painter.setFont(box->font());
                        painter.setPen(box->palette().color(QPalette::WindowText));
                        painter.drawText(
                            room, Qt::AlignLeft | Qt::TextShowMnemonic | Qt::TextDontClip, text);
                    }
                    const int wholeEdge = rightmostInk(whole, room.top(), room.bottom());
                    ASSERT_GT(wholeEdge, room.left()) << file << ": " << title;
                    EXPECT_EQ(rightmostInk(drawn, room.top(), room.bottom()), wholeEdge)
                        << family.toStdString() << " " << points << (flat ? " flat " : " ") << title
                        << ": drawn in " << room.width() << " pixels";
                }
            }
        }
    }
}

}  // namespace
