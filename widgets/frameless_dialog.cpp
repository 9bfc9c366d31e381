#include "widgets/frameless_dialog.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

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
    window->move(event->globalPos() - pressPoint());
    event->accept();
    return true;
}

void makeFrameless(QWidget* window) {
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
}

void centerOnParent(QWidget* window) {
    const QWidget* parent = window->parentWidget();
    if (parent) {
        window->move(parent->x() + parent->width() / 2 - window->width() / 2,
                     parent->y() + parent->height() / 2 - window->height() / 2);
        return;
    }
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    window->move(area.x() + area.width() / 2 - window->width() / 2,
                 area.y() + area.height() / 2 - window->height() / 2);
}
