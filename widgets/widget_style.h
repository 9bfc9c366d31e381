#pragma once

#include <QProxyStyle>

// The program's style: the platform's own, except that a group box's title gets the room its
// text takes when drawn. The platform style (Fusion) sizes the title by the ink of its glyphs
// (QFontMetrics::boundingRect) plus two pixels, but draws the title as laid-out text, which
// is clipped to that room as soon as the text's advance is wider. With fonts whose advance runs
// past the ink by more than those two pixels (Noto Sans at 9 points: "E-mail Transmission"
// takes 121 pixels, its room was 118), the last letter lost its right edge.
class WidgetStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes ownership of base; a null base means the platform's default style.
    explicit WidgetStyle(QStyle* base = nullptr);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
};

// Makes the application's style a WidgetStyle over the style it has (the platform's, or the one
// chosen with -style). Call after the application object exists; later calls do nothing.
void installWidgetStyle();

// Looks up, once, every standard icon of the application's style in the desktop's icon theme,
// so that a dialog opened later takes its icons from the toolkit's icon cache. Qt reads the
// theme's index and directories on first use and writes through a null pointer where memory
// runs short meanwhile: a file dialog opened first when memory is short would end the program
// by a signal. Call after installWidgetStyle(); a change of icon theme makes Qt look again.
void resolveStandardIcons();
