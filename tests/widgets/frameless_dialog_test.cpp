// The frameless dialog behaviour: dragging by any point of the surface, with moves that jump more
// than 500 px from the press point ignored, and centring on the parent when shown.

#include "widgets/frameless_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

namespace {

// A dialog wired the way every frameless dialog of the program is.
class DraggableDialog : public QDialog {
public:
    explicit DraggableDialog(QWidget* parent) : QDialog(parent) { makeFrameless(this); }
    FramelessDrag drag;

protected:
    void mousePressEvent(QMouseEvent* event) override { drag.press(event); }
    void mouseMoveEvent(QMouseEvent* event) override { drag.move(this, event); }
    void showEvent(QShowEvent*) override { centerOnParent(this); }
};

void press(QWidget* w, QPoint local) {
    QMouseEvent event(QEvent::MouseButtonPress, local, w->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A move with the left button held whose position in the dialog is `local` and on the screen
// `global`: a real drag gives both, and after a stale press they disagree by the jump.
void dragTo(QWidget* w, QPoint local, QPoint global) {
    QMouseEvent event(QEvent::MouseMove, local, global, Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

class FramelessDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent.setGeometry(200, 150, 801, 601);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }
    QWidget parent;
};

TEST_F(FramelessDialogTest, TheFramelessHintIsAddedToTheDialogFlags) {
    DraggableDialog dialog(&parent);
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
}

TEST_F(FramelessDialogTest, ShowingCentresOnTheParentInWholePixels) {
    DraggableDialog dialog(&parent);
    dialog.resize(301, 201);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The parent's frame position plus half its size minus half the dialog's, each halved in
    // integers: 801 / 2 - 301 / 2 = 250, 601 / 2 - 201 / 2 = 200.
    EXPECT_EQ(dialog.pos(), parent.pos() + QPoint(250, 200));

    // Every show centres again, also after a drag and on a moved parent.
    dialog.hide();
    dialog.move(10, 10);
    parent.move(100, 100);
    dialog.show();
    EXPECT_EQ(dialog.pos(), parent.pos() + QPoint(250, 200));
}

TEST_F(FramelessDialogTest, ADialogWithoutParentIsCentredOnItsScreen) {
    DraggableDialog dialog(nullptr);
    dialog.resize(300, 200);
    dialog.show();
    const QRect area = dialog.screen()->availableGeometry();
    EXPECT_EQ(dialog.pos(),
              QPoint(area.x() + area.width() / 2 - 150, area.y() + area.height() / 2 - 100));
}

TEST_F(FramelessDialogTest, DragKeepsTheGrabbedPointUnderTheCursor) {
    DraggableDialog dialog(&parent);
    dialog.resize(300, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();

    press(&dialog, QPoint(40, 30));
    EXPECT_EQ(dialog.drag.pressPoint(), QPoint(40, 30));
    dragTo(&dialog, QPoint(40 + 25, 30 - 12), start + QPoint(40 + 25, 30 - 12));
    EXPECT_EQ(dialog.pos(), start + QPoint(25, -12));

    // A tracked move with no button held is no drag.
    dialog.setMouseTracking(true);
    QMouseEvent hover(QEvent::MouseMove, QPointF(60, 40), QPointF(start + QPoint(300, 300)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &hover);
    EXPECT_EQ(dialog.pos(), start + QPoint(25, -12));
}

TEST_F(FramelessDialogTest, AMoveFartherThan500PixelsFromThePressPointIsIgnored) {
    DraggableDialog dialog(&parent);
    dialog.resize(300, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    press(&dialog, QPoint(10, 10));

    struct Jump {
        QPoint delta;
        bool moves;
    };
    const Jump jumps[] = {
        {{600, 0}, false},  {{0, 600}, false},   {{-600, -600}, false}, {{501, 0}, false},
        {{0, -501}, false}, {{500, -500}, true}, {{-500, 500}, true},
    };
    for (const Jump& jump : jumps) {
        dialog.move(start);
        const QPoint global = start + QPoint(10, 10) + jump.delta;
        dragTo(&dialog, QPoint(10, 10) + jump.delta, global);
        EXPECT_EQ(dialog.pos(), jump.moves ? start + jump.delta : start)
            << jump.delta.x() << "," << jump.delta.y();
    }
}

}  // namespace
