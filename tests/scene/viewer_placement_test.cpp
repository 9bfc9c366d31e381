// Automatic placement and the transform commands of a shown view: new models at the centre
// or on the nearest free spot, arranging, the drag limits, and every transform slot's common
// frame (primary first, the multiple selection, the range check, the pivot, showFrontBlock).

#include <QAction>
#include <cmath>

#include "tests/scene/placement_fixture.h"

namespace {

constexpr double W = 210;
constexpr double D = 200;

// The gap between two models' footprints: the larger of the x and y gaps (negative when they
// overlap).
double gapBetween(const QVector3D& minA, const QVector3D& maxA, const QVector3D& minB,
                  const QVector3D& maxB) {
    const double gx = std::max(minB.x() - maxA.x(), minA.x() - maxB.x());
    const double gy = std::max(minB.y() - maxA.y(), minA.y() - maxB.y());
    return std::max(gx, gy);
}

class Placement : public PlacedViewer {
protected:
    // Appends a box at the file's coordinates and places it as a loaded model; returns what
    // was printed.
    std::string load(double sx, double sy, double sz) {
        addBoxes({{300, 300, 20, sx, sy, sz}});
        testing::internal::CaptureStdout();
        view->placeNewVolume(host.models.count() - 1);
        return testing::internal::GetCapturedStdout();
    }
    void select(std::initializer_list<int> indices) {
        view->selectedIndex = *indices.begin();
        view->multiSelection = QList<int>(indices);
    }
};

}  // namespace

TEST_F(Placement, NewModelsGoToTheCentreThenToTheNearestFreeSpot) {
    EXPECT_EQ(load(20, 20, 10), "move to center\n");
    const VboVolume& first = placement(0);
    EXPECT_NEAR(centreOf(first).x(), W / 2, 1e-4);
    EXPECT_NEAR(centreOf(first).y(), D / 2, 1e-4);
    EXPECT_NEAR(minOf(first).z(), 0.0, 1e-4);
    EXPECT_EQ(first.referenceFrame.position(), first.frame.position());
    EXPECT_EQ(view->selectedIndex, 0);
    EXPECT_FALSE(first.outOfRange);

    EXPECT_EQ(load(20, 20, 10), "");
    const VboVolume& second = placement(1);
    const double gap = gapBetween(minOf(first), maxOf(first), minOf(second), maxOf(second));
    EXPECT_GE(gap, 2.9);  // three dilations keep 3 mm
    EXPECT_LE(gap, 5.0);  // and it is the nearest such spot
    EXPECT_NEAR(minOf(second).z(), 0.0, 1e-4);
    EXPECT_EQ(second.referenceFrame.position(), second.frame.position());
    EXPECT_EQ(view->selectedIndex, 1);
    EXPECT_FALSE(second.outOfRange);

    // The context menu's "Move to center" centres the selected model.
    view->actionMoveToCenter->trigger();
    EXPECT_NEAR(centreOf(second).x(), W / 2, 1e-4);
    EXPECT_NEAR(centreOf(second).y(), D / 2, 1e-4);
}

TEST_F(Placement, ReplicationTargetsTheLeftHalf) {
    host.replication = true;
    load(20, 20, 10);
    EXPECT_NEAR(centreOf(placement(0)).x(), W / 4, 1e-4);
    EXPECT_NEAR(centreOf(placement(0)).y(), D / 2, 1e-4);
    load(20, 20, 10);
    EXPECT_LT(centreOf(placement(1)).x(), W / 2);
    EXPECT_FALSE(placement(1).outOfRange);
}

TEST_F(Placement, ModelLargerThanTheBedAndAFullBed) {
    load(20, 20, 10);
    // Wider than the bed: at the target shifted by a tenth of its size to +x and -y.
    load(250, 50, 10);
    EXPECT_NEAR(centreOf(placement(1)).x(), W / 2 + 25, 0.5);
    EXPECT_NEAR(centreOf(placement(1)).y(), D / 2 - 5, 0.5);
    EXPECT_TRUE(placement(1).outOfRange);

    host.models.clear();
    load(206, 196, 10);
    EXPECT_EQ(load(20, 20, 10), "too big\n");
}

TEST_F(Placement, ArrangeAllRenewsEveryReferencePosition) {
    addBoxes({{-50, 10, 5, 20, 20, 10}});
    addBoxes({{150, 150, 0, 30, 10, 10}});
    addBoxes({{10, 10, 40, 15, 15, 15}});
    view->arrangeAll();
    EXPECT_EQ(view->selectedIndex, 2);
    EXPECT_NEAR(centreOf(placement(0)).x(), W / 2, 1e-4);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const VboVolume& v = placement(i);
        EXPECT_EQ(v.referenceFrame.position(), v.frame.position());
        EXPECT_NEAR(minOf(v).z(), 0.0, 1e-4);
        EXPECT_FALSE(v.outOfRange);
        // An odd footprint's centre is a whole pixel: it may stand half a millimetre nearer.
        for (int j = 0; j < i; ++j) {
            EXPECT_GE(gapBetween(minOf(placement(j)), maxOf(placement(j)), minOf(v), maxOf(v)),
                      2.4);
        }
    }
    // Resetting the position now leaves every model where it is.
    const qglviewer::Vec before = placement(2).frame.position();
    view->ResetPosition();
    EXPECT_EQ(placement(2).frame.position(), before);
}

TEST_F(Placement, DropAndDragLimits) {
    addBoxes({{50, 50, 30, 10, 10, 10}});
    addBoxes({{80, 50, -5, 10, 10, 10}});
    select({0, 1});
    view->OnPlatform();
    EXPECT_NEAR(minOf(placement(0)).z(), 0.0, 1e-4);
    EXPECT_NEAR(minOf(placement(1)).z(), 0.0, 1e-4);
    EXPECT_NEAR(view->camera()->pivotPoint().z, placement(0).frame.position().z, 1e-9);

    select({0});
    placement(0).frame.setPosition(qglviewer::Vec(W + 50, 100, 5));
    QPointF out(0, 0);
    EXPECT_TRUE(view->checkAvailableMove(100, 0, 0, out));  // 50 mm past the limit
    EXPECT_DOUBLE_EQ(W + 50 + out.x(), W + 100);
    EXPECT_FALSE(view->checkAvailableMove(51, 0, 0));
    EXPECT_TRUE(view->checkAvailableMove(50, 0, 1000));  // z is not limited
    view->selectedIndex = -1;
    EXPECT_FALSE(view->checkAvailableMove(1, 0, 0));
}

TEST_F(Placement, TransformCommands) {
    addBoxes({{20, 20, 0, 20, 50, 10}});
    addBoxes({{60, 20, 0, 20, 50, 10}});
    addBoxes({{100, 20, 0, 20, 50, 10}});

    // Translation: the primary's target decides; all selected move; the pivot follows the
    // primary only.
    select({0});
    placement(0).frame.setPosition(qglviewer::Vec(W + 97, 100, 5));
    view->SelectedVolumeTranslate(5, 0, 0);
    EXPECT_EQ(placement(0).frame.position().x, W + 97);
    view->SelectedVolumeTranslate(-3, 0, 0);
    EXPECT_EQ(placement(0).frame.position().x, W + 94);
    EXPECT_TRUE(placement(0).outOfRange);
    placement(0).frame.setPosition(qglviewer::Vec(30, 45, 5));
    select({0, 1, 2});
    const qglviewer::Vec p1 = placement(1).frame.position();
    const qglviewer::Vec p2 = placement(2).frame.position();
    view->SelectedVolumeTranslate(10, 5, 0);
    EXPECT_EQ(placement(0).frame.position(), qglviewer::Vec(40, 50, 5));
    EXPECT_EQ(placement(1).frame.position(), p1 + qglviewer::Vec(10, 5, 0));
    EXPECT_EQ(placement(2).frame.position(), p2 + qglviewer::Vec(10, 5, 0));
    EXPECT_EQ(view->camera()->pivotPoint(), placement(0).frame.position());
    EXPECT_FALSE(placement(0).outOfRange);

    // Rotation: zero angle or axis changes nothing and checks nothing; a turn turns each
    // selected model about its own centre.
    placement(1).outOfRange = true;  // left alone by a command that changes nothing
    view->SelectedVolumeRotate(0, 1, 0, 0);
    view->SelectedVolumeRotate(45, 0, 0, 0);
    EXPECT_TRUE(placement(1).outOfRange);
    EXPECT_NEAR(placement(0).size.y(), 50.0, 1e-3);
    view->SelectedVolumeRotate_Z(90);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(placement(i).size.x(), 50.0, 1e-3);
        EXPECT_NEAR(minOf(placement(i)).z(), 0.0, 1e-3);  // not dropped, not lifted
    }
    EXPECT_EQ(placement(1).frame.position(), p1 + qglviewer::Vec(10, 5, 0));
    EXPECT_FALSE(placement(1).outOfRange);  // checked again
    view->ResetOrientation();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(placement(i).size.y(), 50.0, 1e-3);

    // Scaling by factors: uniform keeps proportions; showFrontBlock is cleared by a change.
    select({0});
    view->SelectedVolumeScale(1, 1.5, 1);
    view->showFrontBlock = true;
    view->SelectedVolumeTranslate(1, 0, 0);
    view->SelectedVolumeRotate_X(10);
    view->ResetOrientation();
    EXPECT_TRUE(view->showFrontBlock);
    view->SelectedVolumeScale2(2, 0, true);
    EXPECT_EQ(placement(0).currentScale, QVector3D(2, 3, 2));
    EXPECT_FALSE(view->showFrontBlock);
    view->SelectedVolumeScale(1, 1.5, 1);
    view->SelectedVolumeScale2(2, 0);
    EXPECT_EQ(placement(0).currentScale, QVector3D(2, 1.5, 1));
    view->showFrontBlock = true;
    view->SelectedVolumeScale2(2, 0);  // the same factor: nothing changes
    EXPECT_TRUE(view->showFrontBlock);

    // Sizes act on the primary model only.
    view->ResetScale();
    select({1, 2});
    view->SelectedVolumeScale2_mm(100, 1);
    EXPECT_EQ(placement(1).currentScale, QVector3D(1, 2, 1));
    EXPECT_EQ(placement(2).currentScale, QVector3D(1, 1, 1));
    EXPECT_NEAR(placement(1).size.y(), 100.0, 1e-3);
    view->SelectedVolumeScale2(3, 2);  // factors act on every selected model
    EXPECT_EQ(placement(1).currentScale, QVector3D(1, 2, 3));
    EXPECT_EQ(placement(2).currentScale, QVector3D(1, 1, 3));
    view->SelectedVolumeScale_mm(40, 50, 10);
    EXPECT_NEAR(placement(1).size.x(), 40.0, 1e-3);
    EXPECT_EQ(placement(2).currentScale, QVector3D(1, 1, 3));

    // ResetScale restores factors and orientation of the primary; ResetPosition the primary.
    view->SelectedVolumeRotate_Z(30);
    view->ResetScale();
    EXPECT_EQ(placement(1).currentScale, QVector3D(1, 1, 1));
    EXPECT_NEAR(placement(1).size.x(), 20.0, 1e-3);
    EXPECT_NEAR(placement(1).size.y(), 50.0, 1e-3);
    EXPECT_EQ(placement(2).currentScale, QVector3D(1, 1, 3));
    view->ResetPosition();
    EXPECT_EQ(placement(1).frame.position(), placement(1).referenceFrame.position());
    EXPECT_EQ(view->camera()->pivotPoint(), placement(1).frame.position());
    EXPECT_EQ(placement(2).frame.position(), p2 + qglviewer::Vec(10, 5, 0));

    // No selection: nothing at all.
    view->selectedIndex = -1;
    view->SelectedVolumeScale(5, 5, 5);
    EXPECT_EQ(placement(2).currentScale, QVector3D(1, 1, 3));
}

TEST_F(Placement, SizeScalingOfAFlatModelChangesNothing) {
    addBoxes({{50, 50, 0, 20, 20, 0}});
    select({0});
    view->SelectedVolumeScale2_mm(5, 2);
    view->SelectedVolumeScale_mm(40, 40, 5);
    const QVector3D factors = placement(0).currentScale;
    EXPECT_TRUE(std::isfinite(factors.z()));
    EXPECT_EQ(factors.z(), 1.0f);
    EXPECT_NEAR(placement(0).size.x(), 40.0, 1e-3);
}
