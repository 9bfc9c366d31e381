// Bed geometry and camera of the 3D view: set-up from the machine profile, presets, the
// z-clipping of ResetCamera and the wheel's limits.

#include <QWheelEvent>

#include "tests/scene/viewer_fixture.h"

using qglviewer::Vec;

namespace {

// Turns the wheel by |steps| notches at the widget's centre, with 120 units of angle delta each;
// positive steps move in, as the wheel test shows. sendEvent delivers each event at once, so the
// camera has already moved when this returns.
void wheel(Viewer& view, int steps) {
    const QPoint centre(view.width() / 2, view.height() / 2);
    for (int i = 0; i < std::abs(steps); ++i) {
        QWheelEvent event(QPointF(centre), QPointF(view.mapToGlobal(centre)), QPoint(),
                          QPoint(0, steps > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }
}

double pivotDistance(const Viewer& view) {
    const qglviewer::Camera* camera = view.camera();
    // A dot product with the view direction: the distance from the camera to the pivot, measured
    // along the line of sight.
    return camera->viewDirection() * (camera->pivotPoint() - camera->position());
}

}  // namespace

TEST_F(ShownViewer, BedGeometryFollowsTheMachineProfile) {
    const struct {
        int width, depth, height, widthOffset, depthOffset;
        int linesX, linesY;
    } machines[] = {{210, 200, 195, 0, 0, 21, 20},
                    {300, 300, 300, 0, 0, 30, 30},
                    {200, 150, 150, 10, 5, 20, 15}};
    for (const auto& m : machines) {
        currentMachineProfile.machine_width.value = m.width;
        currentMachineProfile.machine_depth.value = m.depth;
        currentMachineProfile.machine_height.value = m.height;
        currentMachineProfile.machine_width_offset.value = m.widthOffset;
        currentMachineProfile.machine_depth_offset.value = m.depthOffset;
        // Called after each profile change, so the values checked below come from this machine.
        view->setMachineSize();
        EXPECT_EQ(view->gridCountX, m.linesX);
        EXPECT_EQ(view->gridCountY, m.linesY);
        EXPECT_EQ(view->bedSize, QVector3D(m.width, m.depth, m.height));
        // The centre shifts by the offset on one side while the platform grows by it on both
        // sides: 200 + 2 × 10 = 220 wide for the third machine.
        EXPECT_EQ(view->bedCentre, QVector3D(m.width / 2.0f + m.widthOffset,
                                             m.depth / 2.0f + m.depthOffset, m.height / 2.0f));
        EXPECT_EQ(view->platformSize,
                  QVector3D(m.width + 2 * m.widthOffset, m.depth + 2 * m.depthOffset, m.height));
    }
    // The plate and the front marker stretch over the offsets, the grid over the build area.
    frame(QStringLiteral("bed_with_offsets"));
}

TEST_F(ShownViewer, ResetCameraSetsZClippingByMachineHeight) {
    for (const auto& [height, coefficient] : {std::pair{195, 3}, std::pair{300, 6}}) {
        currentMachineProfile.machine_height.value = height;
        // A coefficient of 1 is set first, so each expected value must come from ResetCamera
        // itself.
        view->camera()->setZClippingCoefficient(1.0);
        view->ResetCamera();
        EXPECT_DOUBLE_EQ(view->camera()->zClippingCoefficient(), coefficient);
    }
    // ResetCamera is the isometric preset.
    const Vec direction = view->camera()->viewDirection();
    EXPECT_NEAR(direction.y, 2.0 / std::sqrt(5.0), 1e-6);
    EXPECT_NEAR(direction.z, -1.0 / std::sqrt(5.0), 1e-6);
}

TEST_F(ShownViewer, PresetsLookAlongTheirAxesFromTheMachineDistance) {
    const struct {
        void (Viewer::*preset)();
        Vec direction;
        Vec up;
        double radius;
    } presets[] = {{&Viewer::FrontView, Vec(0, 1, 0), Vec(0, 0, 1), 500.0},
                   {&Viewer::TopView, Vec(0, 0, -1), Vec(0, 1, 0), 500.0},
                   {&Viewer::LeftView, Vec(1, 0, 0), Vec(0, 0, 1), 500.0},
                   {&Viewer::RightView, Vec(-1, 0, 0), Vec(0, 0, 1), 500.0},
                   {&Viewer::IsometricCamera, Vec(0, 2, -1) / std::sqrt(5.0),
                    Vec(0, 1, 2) / std::sqrt(5.0), 160.0}};
    // Half of 210 × 200 × 195, the bed size these expectations assume for the default profile.
    const Vec centre(105, 100, 97.5);
    for (const auto& p : presets) {
        (view.get()->*p.preset)();
        const qglviewer::Camera* camera = view->camera();
        EXPECT_LT((camera->viewDirection() - p.direction).norm(), 1e-6);
        EXPECT_LT((camera->upVector() - p.up).norm(), 1e-6);
        // Every preset puts the eye 420 mm back from the bed centre, against its view direction.
        EXPECT_LT((camera->position() - (centre - p.direction * 420.0)).norm(), 1e-6);
        EXPECT_DOUBLE_EQ(camera->sceneRadius(), p.radius);
        EXPECT_FLOAT_EQ(view->maxCameraDistance, 630.0f);
    }
    // Without models the pivot is the bed centre on the plate.
    EXPECT_LT((view->camera()->pivotPoint() - Vec(105, 100, 0)).norm(), 1e-9);
}

TEST_F(ShownViewer, WheelStopsOneMillimetreFromThePivotAndAtTheFarLimit) {
    view->IsometricCamera();
    // Far more notches than needed, so the distance ends at the 1 mm clamp rather than at whatever
    // a step count would reach.
    wheel(*view, 400);
    EXPECT_NEAR(pivotDistance(*view), 1.0, 1e-3);
    wheel(*view, -400);
    EXPECT_NEAR(pivotDistance(*view), 630.0, 1e-2);
    // One notch inward then shows that the far clamp still lets the camera move again.
    wheel(*view, 1);
    EXPECT_LT(pivotDistance(*view), 630.0);
}

TEST_F(ShownViewer, FitVolumeCentresTheModel) {
    zelkVolume& model = addBox(50, 60, 20, 20, 20);
    const Vec view_direction(0, 1, 0);
    view->fitVolume(&model.placement, view_direction, Vec(0, 0, 1));
    const qglviewer::Camera* camera = view->camera();
    const Vec centre = model.placement.frame.position();
    EXPECT_LT((camera->pivotPoint() - centre).norm(), 1e-9);
    // The distance at which the model's bounding sphere spans π/8 on each side of the view axis,
    // times 1.2.
    const double distance = model.placement.radius() / std::sin(M_PI / 8.0) * 1.2;
    EXPECT_NEAR((camera->position() - centre).norm(), distance, 1e-3);
    view->fitVolume(nullptr, view_direction, Vec(0, 0, 1));  // nothing
    EXPECT_LT((camera->pivotPoint() - centre).norm(), 1e-9);
}
