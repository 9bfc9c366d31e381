#include "widgets/widget_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

WidgetStyle::WidgetStyle(QStyle* base) : QProxyStyle(base) {}

QRect WidgetStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl subControl, const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_GroupBox || subControl != SC_GroupBoxLabel) return rect;
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!box || box->text.isEmpty()) return rect;
    // The width QPainter::drawText lays the title out in: a room narrower than this clips it.
    const int needed = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width();
    const int grow = needed - rect.width();
    if (grow <= 0) return rect;
    // Grow away from the side the title is aligned to, within the box.
    const Qt::Alignment side =
        visualAlignment(box->direction, box->textAlignment) & Qt::AlignHorizontal_Mask;
    if (side & Qt::AlignRight) {
        rect.setLeft(rect.left() - grow);
    } else if (side & Qt::AlignHCenter) {
        rect.adjust(-grow / 2, 0, grow - grow / 2, 0);
    } else {
        rect.setRight(rect.right() + grow);
    }
    rect.setLeft(qMax(rect.left(), option->rect.left()));
    rect.setRight(qMin(rect.right(), option->rect.right()));
    return rect;
}

void installWidgetStyle() {
    if (qobject_cast<WidgetStyle*>(QApplication::style())) return;
    // QStyleFactory names the styles it makes by their keys ("fusion", "windows").
    QApplication::setStyle(
        new WidgetStyle(QStyleFactory::create(QApplication::style()->objectName())));
}

void resolveStandardIcons() {
    QStyle* style = QApplication::style();
    // isNull() makes the icon engine look the name up; the icon itself stays in Qt's cache.
    for (int pixmap = QStyle::SP_TitleBarMenuButton; pixmap <= QStyle::SP_RestoreDefaultsButton;
         ++pixmap)
        (void)style->standardIcon(static_cast<QStyle::StandardPixmap>(pixmap)).isNull();
}
