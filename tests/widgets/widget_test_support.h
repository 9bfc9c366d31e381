#pragma once

// Helpers of the widget tests: new daily-log lines, widget pictures under the build folder.

#include <QImage>
#include <QString>
#include <QStringList>
#include <ostream>

class QWidget;

// Readable texts in test failure messages (found by argument lookup in QString's namespace).
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace widgettest {

// Remembers how long today's log is; lines() returns the lines written since, without their
// time stamps.
class LogWatch {
public:
    LogWatch();
    QStringList lines() const;

private:
    qint64 start = 0;
};

// Renders the widget (and its children) onto an opaque background of the given colour.
QImage render(QWidget* widget, const QColor& background);

// Saves a picture under the test build folder (widget_images/<name>.png) for a person to look at.
void saveImage(const QImage& image, const QString& name);

// 0 for white, 255 for black: how dark a pixel of a black-on-white picture is.
int darkness(const QImage& image, int x, int y);

}  // namespace widgettest
