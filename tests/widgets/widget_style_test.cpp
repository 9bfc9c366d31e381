// The program's style draws a group box's title whole in any common sans font. Each title is
// drawn by a box under a style sheet, as the dialogs' bodies have one, and compared in the grab's
// pixels with the same title drawn unclipped at the same place: the last letter's right edge is
// where the unclipped one has it.

#include "widgets/widget_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QIcon>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>

#include "tests/common/icon_theme_folder.h"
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

// A title too wide for the platform style's room gets room for the whole text on the side away
// from its alignment, inside the box: a left-aligned title keeps its left edge, a right-aligned
// one its right edge and a centred one its centre.
TEST(WidgetStyle, TheTitleRoomGrowsAwayFromTheAlignedSide) {
    installWidgetStyle();
    auto* style = qobject_cast<WidgetStyle*>(QApplication::style());
    ASSERT_TRUE(style);
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"));
    ASSERT_NE(id, -1);
    // Noto Sans 9 pt is the font the platform style measures short for this title.
    QGroupBox box(QStringLiteral("E-mail Transmission"));
    box.setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0), 9));
    box.resize(400, 80);
    for (const Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
        SCOPED_TRACE(int(alignment));
        box.setAlignment(alignment);
        const QStyleOptionGroupBox option = GroupBoxOption::of(box);
        const QRect base = style->baseStyle()->subControlRect(QStyle::CC_GroupBox, &option,
                                                              QStyle::SC_GroupBoxLabel, &box);
        const QRect room =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
        const int needed = option.fontMetrics.size(Qt::TextShowMnemonic, option.text).width();
        ASSERT_LT(base.width(), needed);
        EXPECT_GE(room.width(), needed);
        EXPECT_TRUE(option.rect.contains(room));
        EXPECT_EQ(room.top(), base.top());
        EXPECT_EQ(room.bottom(), base.bottom());
        if (alignment == Qt::AlignLeft) {
            EXPECT_EQ(room.left(), base.left());
        }
        if (alignment == Qt::AlignRight) {
            EXPECT_EQ(room.right(), base.right());
        }
        if (alignment == Qt::AlignHCenter) {
            EXPECT_LE(qAbs(room.center().x() - base.center().x()), 1);
        }
    }
}

// Once resolved, the standard icons no longer send the toolkit to the icon theme's files: a
// file dialog made afterwards finds its icons although the theme is gone from the disk. (Qt
// reads the theme when an icon is first asked for, and goes on with a null pointer where
// memory runs short meanwhile.)
TEST(WidgetStyle, ResolvedStandardIconsComeFromTheCacheNotTheThemeFiles) {
    installWidgetStyle();
    const struct {
        QStyle::StandardPixmap pixmap;
        const char* name;
    } rows[] = {{QStyle::SP_DialogSaveButton, "document-save"},
                {QStyle::SP_DialogCancelButton, "dialog-cancel"},
                {QStyle::SP_DirIcon, "folder"},
                {QStyle::SP_FileIcon, "text-x-generic"}};
    QStringList names;
    for (const auto& row : rows) names << QLatin1String(row.name);
    testsupport::IconThemeFolder theme(names);
    ASSERT_TRUE(theme.isValid());

    resolveStandardIcons();
    ASSERT_TRUE(theme.removeFiles());

    QFileDialog dialog(nullptr, QStringLiteral("Save"), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    for (const auto& row : rows) {
        const QIcon icon = dialog.style()->standardIcon(row.pixmap, nullptr, &dialog);
        EXPECT_EQ(icon.name(), QLatin1String(row.name)) << row.name;
        EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16))) << row.name;
    }
}

}  // namespace
