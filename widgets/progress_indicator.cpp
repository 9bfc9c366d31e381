/*
 * Draws and animates the spinner. A timer started by startAnimation() advances the angle on each
 * tick and asks for a repaint, and paintEvent() draws the twelve spokes around that angle.
 * Stopping kills the timer and repaints, which blanks the widget unless it is displayed when
 * stopped.
 */
#include "widgets/progress_indicator.h"

#include <QPainter>
#include <QTimerEvent>
#include <algorithm>

ProgressIndicator::ProgressIndicator(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

// The timer belongs to this object and ends with it.
ProgressIndicator::~ProgressIndicator() = default;

QSize ProgressIndicator::sizeHint() const { return QSize(20, 20); }

// Height follows width, which keeps the indicator square.
int ProgressIndicator::heightForWidth(int w) const { return w; }

void ProgressIndicator::startAnimation() {
    angle = 0;
    if (timerId == -1) timerId = startTimer(delay, Qt::CoarseTimer);
}

void ProgressIndicator::stopAnimation() {
    if (timerId != -1) killTimer(timerId);
    timerId = -1;
    update();
}

void ProgressIndicator::setAnimationDelay(int newDelay) {
    const bool running = timerId != -1;
    if (running) killTimer(timerId);
    delay = newDelay;
    if (running) timerId = startTimer(delay, Qt::CoarseTimer);
}

void ProgressIndicator::setDisplayedWhenStopped(bool state) {
    displayedWhenStopped = state;
    update();
}

void ProgressIndicator::setColor(QColor newColor) {
    color = newColor;
    update();
}

void ProgressIndicator::timerEvent(QTimerEvent* event) {
    // Timers this widget did not start through timerId go to the base class.
    if (event->timerId() != timerId) {
        QWidget::timerEvent(event);
        return;
    }
    angle = (angle + 30) % 360;
    update();
}

void ProgressIndicator::paintEvent(QPaintEvent*) {
    if (!displayedWhenStopped && !isAnimated()) return;

    const int w = std::min(width(), height());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // Whole pixels throughout, so that the spokes keep their shape from frame to frame. Large
    // indicators get relatively thinner spokes.
    const int outerRadius = static_cast<int>((w - 1) * 0.5);
    // For w = 20: the outer radius is int(9.5) = 9, the inner radius int(3.61) = 3, the spoke
    // length 6, the width int(2.1) = 2 and the corner radius 1.
    const int innerRadius = static_cast<int>((w - 1) * 0.5 * 0.38);
    const int spokeLength = outerRadius - innerRadius;
    const int spokeWidth = static_cast<int>(spokeLength * (w > 32 ? 0.23 : 0.35));
    const int cornerRadius = spokeWidth / 2;

    for (int i = 0; i < 12; ++i) {
        QColor spoke = color;
        // Spoke 0 is opaque and sits at the current angle. Each following spoke lies 30 degrees
        // behind the one before, with its alpha lower by one twelfth, so the fade trails behind
        // the brightest spoke.
        spoke.setAlphaF(1.0 - i / 12.0);
        p.setPen(Qt::NoPen);
        p.setBrush(spoke);
        p.save();
        p.translate(rect().center());
        p.rotate(angle - 30 * i);
        p.drawRoundedRect(static_cast<int>(-spokeWidth * 0.5), -outerRadius, spokeWidth,
                          spokeLength, cornerRadius, cornerRadius);
        p.restore();
    }
}
