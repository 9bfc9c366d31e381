// Lay flat and push-apart of a shown view, on boxes at world coordinates.

#include <cmath>

#include "tests/scene/placement_fixture.h"

namespace {

class LayFlatPush : public PlacedViewer {
protected:
    void select(std::initializer_list<int> indices) {
        view->selectedIndex = *indices.begin();
        view->multiSelection = indices.size() > 1 ? QList<int>(indices) : QList<int>();
    }
    std::string layFlat() {
        testing::internal::CaptureStdout();
        view->LayFlat();
        return testing::internal::GetCapturedStdout();
    }
    static QVector3D sizeOf(const VboVolume& v) { return maxOf(v) - minOf(v); }
    static void expectNear(const QVector3D& a, const QVector3D& b, float tolerance = 1e-3f) {
        EXPECT_NEAR(a.x(), b.x(), tolerance);
        EXPECT_NEAR(a.y(), b.y(), tolerance);
        EXPECT_NEAR(a.z(), b.z(), tolerance);
    }
};

}  // namespace

TEST_F(LayFlatPush, CubeOnAFaceStaysAndTurnedCubeEndsOnAFace) {
    VboVolume& cube = addBoxes({{50, 50, 0, 20, 20, 20}});
    view->checkVolumeInRange(&cube);
    select({0});
    const qglviewer::Vec position = cube.frame.position();
    const qglviewer::Quaternion orientation = cube.frame.orientation();
    EXPECT_NE(layFlat().find("Make ConvexHull : "), std::string::npos);
    EXPECT_EQ(cube.frame.position(), position);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cube.frame.orientation()[i], orientation[i]);
    EXPECT_FALSE(cube.outOfRange);

    // On an edge after 45° about X: it ends on a face, standing on the plate.
    cube.rotateLocal(45.0, 1.0, 0.0, 0.0);
    cube.translate(0.0, 0.0, 10.0);
    EXPECT_GT(sizeOf(cube).z(), 25.0f);
    layFlat();
    expectNear(sizeOf(cube), QVector3D(20, 20, 20));
    EXPECT_NEAR(minOf(cube).z(), 0.0f, 1e-3f);
    EXPECT_FALSE(cube.outOfRange);
}

TEST_F(LayFlatPush, AStretchedTurnedBoxLiesOnAFaceAsShown) {
    // A stretch along a world axis after a turn shears the box: its faces are those of the
    // scaled mesh, not of the file's.
    const struct {
        const char* what;
        double degrees;
        QVector3D axis;
        QVector3D factors;
    } cases[] = {
        {"30 about X, x3 in Z", 30, {1, 0, 0}, {1, 1, 3}},
        {"30 about Y, x3 in X", 30, {0, 1, 0}, {3, 1, 1}},
        {"135 about X, x0.4 in Y", 135, {1, 0, 0}, {1, 0.4f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.models.clear();
        VboVolume& box = addBoxes({{50, 50, 0, 20, 20, 20}});
        box.rotateWorld(c.degrees, c.axis.x(), c.axis.y(), c.axis.z());
        box.scale(c.factors.x(), c.factors.y(), c.factors.z());
        box.bakeScale();
        select({0});
        layFlat();
        int onPlate = 0;
        for (const QVector3D& s : box.getScaledVertices()) {
            if (std::abs(box.placed(s).z) < 1e-2) ++onPlate;
        }
        EXPECT_GE(onPlate, 3);
        EXPECT_NEAR(minOf(box).z(), 0.0f, 1e-3f);
    }
}

TEST_F(LayFlatPush, TheWorldsDownDecidesAndFlatModelsAreOnlyDropped) {
    // 10 x 40 x 20 turned 90° about X: it stands on a 10 x 20 face. Ranked in the file's frame
    // it would fall onto its large face; ranked in its own frame against the world's up, the
    // face on the plate faces straight down and wins.
    VboVolume& tall = addBoxes({{50, 50, 0, 10, 40, 20}});
    tall.rotateLocal(90.0, 1.0, 0.0, 0.0);
    tall.translate(0.0, 0.0, -minOf(tall).z());
    expectNear(sizeOf(tall), QVector3D(10, 20, 40));
    select({0});
    layFlat();
    expectNear(sizeOf(tall), QVector3D(10, 20, 40));
    EXPECT_NEAR(minOf(tall).z(), 0.0f, 1e-3f);

    // A flat square floating at 5 mm and a second, selected together: each dropped, none
    // turned, nothing undefined reaches the frames.
    zelkVolume flat;
    meshfixtures::fill(flat, {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}},
                       {{0, 1, 2}, {0, 2, 3}});
    host.models.appendVolume(flat);
    zelkVolume& stored = *host.models.getVolume(1);
    stored.relink();
    stored.placement.translate(120, 100, 5);
    select({1, 0});
    layFlat();
    EXPECT_NEAR(minOf(stored.placement).z(), 0.0f, 1e-4f);
    expectNear(sizeOf(stored.placement), QVector3D(10, 10, 0));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(stored.placement.frame.orientation()[i]));
    expectNear(sizeOf(tall), QVector3D(10, 20, 40));

    // No selection: nothing.
    view->selectedIndex = -1;
    EXPECT_EQ(layFlat(), "");
}

TEST_F(LayFlatPush, PushesLikeDominoesAndTheSelectedModelStays) {
    addBoxes({{50, 50, 0, 10, 10, 10}});
    addBoxes({{60, 50, 0, 10, 10, 10}});
    addBoxes({{70, 50, 0, 10, 10, 10}});
    addBoxes({{150, 150, 0, 10, 10, 10}});
    for (int i = 0; i < 4; ++i) view->checkVolumeInRange(&placement(i));
    select({0});
    view->pushOthersAway();
    EXPECT_NEAR(minOf(placement(0)).x(), 50.0f, 1e-4f);
    EXPECT_NEAR(minOf(placement(1)).x(), 62.0f, 1e-3f);
    EXPECT_NEAR(minOf(placement(2)).x(), 74.0f, 1e-3f);
    EXPECT_NEAR(minOf(placement(3)).x(), 150.0f, 1e-4f);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(minOf(placement(i)).y(), 50.0f, 1e-4f);

    // 2.5 mm apart: nothing moves; 1.5 mm: half a millimetre further.
    placement(1).translate(0.5, 0.0, 0.0);
    placement(2).translate(10.0, 0.0, 0.0);
    view->pushOthersAway();
    EXPECT_NEAR(minOf(placement(1)).x(), 62.5f, 1e-3f);
    placement(1).translate(-1.0, 0.0, 0.0);
    view->pushOthersAway();
    EXPECT_NEAR(minOf(placement(1)).x(), 62.0f, 1e-3f);
}

TEST_F(LayFlatPush, AGroupKeepsItsMembersDistancesAndPushesOnlyOutsiders) {
    // Three members closer than the gap to one another, and one outsider touching the last.
    addBoxes({{50, 50, 0, 10, 10, 10}});
    addBoxes({{61, 50, 0, 10, 10, 10}});
    addBoxes({{50, 61, 0, 10, 10, 10}});
    addBoxes({{50, 71, 0, 10, 10, 10}});
    for (int i = 0; i < 4; ++i) view->checkVolumeInRange(&placement(i));
    const struct {
        const char* what;
        std::initializer_list<int> group;  // the selected model first
    } groups[] = {{"first selected", {0, 1, 2}}, {"last selected", {2, 0, 1}}};
    for (const auto& group : groups) {
        SCOPED_TRACE(group.what);
        std::vector<QVector3D> members;
        for (int i : group.group) members.push_back(minOf(placement(i)));
        select(group.group);
        view->pushOthersAway();
        std::size_t k = 0;
        for (int i : group.group) expectNear(minOf(placement(i)), members[k++]);
        // The outsider ends the gap away from the member it touched.
        EXPECT_NEAR(minOf(placement(3)).y(), 73.0f, 1e-3f);
        EXPECT_NEAR(minOf(placement(3)).x(), 50.0f, 1e-3f);
    }
}

TEST_F(LayFlatPush, AModelPushedOffTheBoxIsPushedNoFurther) {
    addBoxes({{190, 100, 0, 10, 10, 10}});
    VboVolume& edge = addBoxes({{200, 100, 0, 9, 10, 10}});
    for (int i = 0; i < 2; ++i) view->checkVolumeInRange(&placement(i));
    ASSERT_FALSE(edge.outOfRange);
    select({0});
    view->pushOthersAway();
    EXPECT_NEAR(minOf(edge).x(), 202.0f, 1e-3f);
    EXPECT_TRUE(edge.outOfRange);
    // Moved into it again: a flagged model is neither tested nor pushed.
    placement(0).translate(5.0, 0.0, 0.0);
    view->pushOthersAway();
    EXPECT_NEAR(minOf(edge).x(), 202.0f, 1e-3f);
}

TEST_F(LayFlatPush, PackedModelsEnd) {
    // Eight models on one spot around the selected one: every push crowds others, the pushes
    // are capped and the call returns with the selection on the plate.
    for (int i = 0; i < 9; ++i) addBoxes({{100, 95, 0, 12, 12, 10}});
    for (int i = 0; i < 9; ++i) view->checkVolumeInRange(&placement(i));
    select({0});
    view->pushOthersAway();
    EXPECT_NEAR(minOf(placement(0)).x(), 100.0f, 1e-4f);
    for (int i = 1; i < 9; ++i) {
        EXPECT_TRUE(std::isfinite(minOf(placement(i)).x()));
        EXPECT_TRUE(std::isfinite(minOf(placement(i)).y()));
    }
}
