#pragma once

// What every frameless dialog shares: it can be dragged by any point of its surface and centres
// itself on its parent when shown. A dialog adds the frameless hint with makeFrameless(), keeps
// one FramelessDrag, forwards its mousePressEvent and mouseMoveEvent to it, and calls
// centerOnParent() from its showEvent (without running the base class's show handling).

#include <QPoint>

class QMouseEvent;
class QWidget;

// The window drag. The press point is where the last press hit, in the window's own
// coordinates; a move drags the window so that this point stays under the cursor.
class FramelessDrag {
public:
    // A move farther than this (in pixels, on either axis) from the press point is ignored: it
    // comes from a stale press (one that went to another window) and would make the window jump.
    static constexpr int kMaxJump = 500;

    // Remembers the press point and accepts the event, so it is not passed on.
    void press(QMouseEvent* event);
    // With a button held, moves the window when the pointer is within kMaxJump of the press
    // point on both axes; otherwise ignores the event. Returns whether the window was moved.
    bool move(QWidget* window, QMouseEvent* event);

    QPoint pressPoint() const { return QPoint(pressX, pressY); }

private:
    int pressX = 0;
    int pressY = 0;
};

// Adds the frameless hint to the window's flags, keeping the others.
void makeFrameless(QWidget* window);

// Moves the window so that its centre lies on its parent's centre: the parent's position (the
// frame position for a top-level parent) plus half its size, minus half the window's size,
// halved in integers. A window without a parent is centred on the available area of its screen.
// Then keeps it inside its screen (keepInsideScreen), now and whenever it changes size later
// (a form that grows when more settings appear).
void centerOnParent(QWidget* window);

// Places the window inside the available area of the screen that holds its centre (the area
// without panels and docks), so that its header and its buttons can be reached: a window larger
// than the area first shrinks to it as far as its minimum size allows; then it moves by as
// little as needed, its top-left corner kept inside when it still cannot fit.
void keepInsideScreen(QWidget* window);
