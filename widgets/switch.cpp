/*
 * Draws an on/off switch as a rounded track with a round thumb, and toggles it on a left click.
 * toggleSwitch() flips the state, picks the thumb's brush and animates the "offset" property.
 * paintEvent() places the thumb from the offset member and colours the track from the state and
 * from whether the switch is enabled.
 */
#include "widgets/switch.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace {
const QColor kThumbOffColor(QStringLiteral("#d5d5d5"));
const QColor kOnColor(QStringLiteral("#00f0d4"));
const QColor kDisabledThumbColor(QStringLiteral("#BDBDBD"));
}  // namespace

Switch::Switch(QWidget* parent)
    : QAbstractButton(parent),
      thumbBrush(kThumbOffColor),
      onBrush(kOnColor),
      offsetAnimation(new QPropertyAnimation(this, "offset", this)) {}

Switch::~Switch() = default;

void Switch::setThumbOffset(int value) {
    offset = value;
    update();
}

void Switch::toggleSwitch() {
    // The state flips and the signal is emitted when the animation starts, not when the thumb
    // arrives.
    on = !on;
    thumbBrush = on ? onBrush : QBrush(kThumbOffColor);
    // One animation object serves every toggle; restarting it mid-run starts the thumb from its
    // rest position when turning on and from where it stands when turning off.
    offsetAnimation->stop();
    offsetAnimation->setDuration(120);
    if (on) {
        offsetAnimation->setStartValue(diameter / 2);
        offsetAnimation->setEndValue(width() - diameter);
    } else {
        offsetAnimation->setStartValue(offset);
        offsetAnimation->setEndValue(diameter / 2);
    }
    offsetAnimation->start();
    emit coloredLayerSignal();
}

void Switch::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release toggles the switch, and it does so before the button's own
    // release handling runs.
    if (event->button() == Qt::LeftButton) toggleSwitch();
    QAbstractButton::mouseReleaseEvent(event);
}

void Switch::enterEvent(QEvent* event) {
    setCursor(Qt::PointingHandCursor);
    QAbstractButton::enterEvent(event);
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::NoPen);
    const QRect track(margin, margin, width() - 2 * margin, height() - 2 * margin);
    if (isEnabled()) {
        // When enabled, the track is drawn with the on brush at half opacity or in black at 0.38.
        // When disabled, it is black at 0.12 and the thumb takes the disabled colour whatever the
        // state.
        p.setBrush(on ? onBrush : QBrush(Qt::black));
        p.setOpacity(on ? 0.5 : 0.38);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawRoundedRect(track, 8.0, 8.0);
        p.setBrush(thumbBrush);
        p.setOpacity(1.0);
    } else {
        p.setBrush(Qt::black);
        p.setOpacity(0.12);
        p.drawRoundedRect(track, 8.0, 8.0);
        p.setOpacity(1.0);
        p.setBrush(kDisabledThumbColor);
    }
    // The thumb's rectangle begins half a diameter to the left of offset and half a diameter above
    // thumbRow.
    p.drawEllipse(QRect(offset - diameter / 2, thumbRow - diameter / 2, height(), height()));
}
