/*
 * Implements the drag, centring and screen fitting of frameless dialogs. FramelessDrag stores the
 * press point in press(), and move() uses it to place the window. centerOnParent() positions a
 * window, attaches one ScreenFit filter that reruns keepInsideScreen() after each later resize,
 * and fits the window once straight away.
 */
#include "widgets/frameless_dialog.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void FramelessDrag::press(QMouseEvent* event) {
    pressX = event->pos().x();
    pressY = event->pos().y();
    event->accept();
}

bool FramelessDrag::move(QWidget* window, QMouseEvent* event) {
    // Only a drag moves the window, also in a dialog that tracks the mouse without a button.
    if (event->buttons() == Qt::NoButton) {
        event->ignore();
        return false;
    }
    const int dx = event->pos().x() - pressX;
    const int dy = event->pos().y() - pressY;
    if (dx < -kMaxJump || dx > kMaxJump || dy < -kMaxJump || dy > kMaxJump) {
        event->ignore();
        return false;
    }
    // The press point is in window coordinates, so subtracting it from the global cursor puts the
    // top-left corner in place: pressed at (40, 10), a cursor at (540, 310) moves the window to
    // (500, 300).
    window->move(event->globalPos() - pressPoint());
    event->accept();
    return true;
}

void makeFrameless(QWidget* window) {
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
}

namespace {

const char kScreenFitProperty[] = "veltaKeepsInsideScreen";

// Keeps its window inside the screen after every resize while the window is shown.
class ScreenFit : public QObject {
public:
    explicit ScreenFit(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Resize && window && window->isVisible())
            keepInsideScreen(window);
        // Returning false lets the resize reach the window as usual.
        return false;
    }
};

QRect availableArea(const QWidget* window) {
    // The screen that holds the frame's centre comes first, then the window's own screen, then the
    // primary one. With no screen the area is empty, and keepInsideScreen leaves the window alone.
    const QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!screen) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The start of a span of the given length moved by as little as possible to lie within
// [low, low + room); a span longer than the room starts at low.
int clampSpan(int start, int length, int low, int room) {
    // With low 0 and room 1920, a span of 400 starting at 1900 moves to min(1900, 1520) = 1520. A
    // span of 2000 gives min(1900, -80) = -80, which is raised to 0.
    return std::max(low, std::min(start, low + room - length));
}

}  // namespace

void keepInsideScreen(QWidget* window) {
    const QRect area = availableArea(window);
    if (area.isEmpty()) return;
    // The room is measured for the client area, so the area is reduced by the frame's decorations
    // before it is compared with the window's size.
    const QSize frameExtra = window->frameGeometry().size() - window->size();
    const QSize room = (area.size() - frameExtra).expandedTo(window->minimumSize());
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));
    const QRect frame = window->frameGeometry();
    const QPoint inside(clampSpan(frame.x(), frame.width(), area.x(), area.width()),
                        clampSpan(frame.y(), frame.height(), area.y(), area.height()));
    if (inside != frame.topLeft()) window->move(inside);
}

void centerOnParent(QWidget* window) {
    const QWidget* parent = window->parentWidget();
    if (parent) {
        window->move(parent->x() + parent->width() / 2 - window->width() / 2,
                     parent->y() + parent->height() / 2 - window->height() / 2);
    } else if (const QScreen* screen =
                   window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.x() + area.width() / 2 - window->width() / 2,
                     area.y() + area.height() / 2 - window->height() / 2);
    }
    // The property marks a window that already has its filter, so repeated calls add no second
    // one. The filter is a child of the window and is destroyed with it.
    if (!window->property(kScreenFitProperty).toBool()) {
        window->setProperty(kScreenFitProperty, true);
        new ScreenFit(window);
    }
    keepInsideScreen(window);
}
