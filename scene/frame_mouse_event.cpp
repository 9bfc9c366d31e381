/*
 * When the mouse enters, splits the frame's object name on underscores, stores the second and
 * third pieces as model and part indices, and emits them; leaving emits the stored pair again.
 */
#include "scene/frame_mouse_event.h"

#include <QStringList>

frameMouseEvent::frameMouseEvent(QWidget* parent) : QFrame(parent) {}

void frameMouseEvent::enterEvent(QEvent* event) {
    const QStringList pieces = objectName().split(QLatin1Char('_'));
    if (pieces.size() >= 3) {
        modelIndex = pieces[1].toInt();
        meshIndex = pieces[2].toInt();
    }
    emit frameMouseEnter(modelIndex, meshIndex);
    QFrame::enterEvent(event);
}

void frameMouseEvent::leaveEvent(QEvent* event) {
    emit frameMouseLeave(modelIndex, meshIndex);
    QFrame::leaveEvent(event);
}
