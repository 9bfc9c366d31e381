/*
 * Helpers that let widget tests read back what a test caused: the daily log's lines written after
 * a remembered offset, and pictures of widgets painted over a known ground, either saved for a
 * person to look at or measured pixel by pixel.
 */
#include "tests/widgets/widget_test_support.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QWidget>

#include "base/daily_log.h"
#include "platform/file_io.h"

namespace widgettest {

// lines() later reads from this byte offset, so only text appended after construction is returned.
LogWatch::LogWatch() { start = QFile(logFilePath(false)).size(); }

QStringList LogWatch::lines() const {
    QFile file(logFilePath(false));
    if (!file.open(QIODevice::ReadOnly)) return {};
    file.seek(start);
    QStringList out;
    for (QByteArray line : file.readAll().split('\n')) {
        // The log is written with CR LF line ends; "yyyy.MM.dd hh:mm:ss " is 20 characters.
        platform::stripLineEnd(line);
        // The empty piece after the final line end and any blank line are skipped; mid(20) then
        // cuts the time stamp off each remaining line.
        if (!line.isEmpty()) out << QString::fromUtf8(line.mid(20));
    }
    return out;
}

QImage render(QWidget* widget, const QColor& background) {
    QImage image(widget->size(), QImage::Format_ARGB32);
    // The fill comes first, so any area the widget leaves unpainted shows the given colour.
    image.fill(background);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void saveImage(const QImage& image, const QString& name) {
    const QString folder = QStringLiteral(VELTA_WIDGET_IMAGES);
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

int darkness(const QImage& image, int x, int y) { return 255 - qGray(image.pixel(x, y)); }

}  // namespace widgettest
