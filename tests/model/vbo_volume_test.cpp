/*
 * Checks the placement record of a model without any GL context: its change flags, bounds and
 * size, absolute and per-axis scaling, world and local rotation, the remembered orientation,
 * resets and copying. BoxModel fills a 20 x 10 x 6 mm box and relinks it, so placement() returns a
 * record whose volume is that model. Most tests call clearFlags first and then see which of moved,
 * rotated and scaled a call raises, and whether it returns true only when something changed.
 */
#include "model/vbo_volume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/zelk_volume.h"
#include "tests/model/mesh_fixtures.h"

namespace {

constexpr float kTol = 1e-4f;

void expectVec(const QVector3D& actual, float x, float y, float z, float tol = kTol) {
    EXPECT_NEAR(actual.x(), x, tol);
    EXPECT_NEAR(actual.y(), y, tol);
    EXPECT_NEAR(actual.z(), z, tol);
}

// A new record starts with all three flags set, so they are cleared before the call under test.
void clearFlags(VboVolume& v) {
    v.moved = false;
    v.rotated = false;
    v.scaled = false;
}

// A 20 x 10 x 6 mm box with its corner at the origin, relinked.
class BoxModel : public ::testing::Test {
protected:
    void SetUp() override {
        meshfixtures::fillBox(model, 0.0, 0.0, 0.0, 20.0, 10.0, 6.0, "box");
        model.relink();
    }
    VboVolume& placement() { return model.placement; }
    zelkVolume model;
};

}  // namespace

TEST(VboVolume, NewRecordStartsWithChangeFlagsAndIdentity) {
    VboVolume v;
    EXPECT_EQ(v.volume, nullptr);
    EXPECT_TRUE(v.moved);
    EXPECT_TRUE(v.rotated);
    EXPECT_TRUE(v.scaled);
    EXPECT_FALSE(v.outOfRange);
    EXPECT_EQ(v.bakedScale, QVector3D(1, 1, 1));
    EXPECT_EQ(v.currentScale, QVector3D(1, 1, 1));
    EXPECT_TRUE(v.bakedScaleMatrix.isIdentity());
    EXPECT_TRUE(v.pendingScaleMatrix.isIdentity());
    EXPECT_EQ(v.display, nullptr);
    EXPECT_TRUE(v.displayStale);
    EXPECT_TRUE(v.getScaledVertices().empty());
    EXPECT_EQ(v.rememberedOrientation[3], 1.0);
}

TEST_F(BoxModel, SetMeshComputesCentreBoundsAndSize) {
    // Bounds are relative to the centre, half of each size either way. The radius is half the
    // diagonal: sqrt(10*10 + 5*5 + 3*3) = sqrt(134), about 11.58.
    expectVec(placement().localCentre, 10, 5, 3);
    expectVec(placement().worldMin, -10, -5, -3);
    expectVec(placement().worldMax, 10, 5, 3);
    expectVec(placement().size, 20, 10, 6);
    EXPECT_NEAR(placement().radius(), std::sqrt(100.0f + 25.0f + 9.0f), kTol);

    EXPECT_TRUE(placement().translate(100.0, 50.0, 3.0));
    // translate leaves the bounds to the caller.
    expectVec(placement().worldMin, -10, -5, -3);
    // refreshSize recomputes the bounds from the new position (100, 50, 3): min = (100 - 10, 50 -
    // 5, 3 - 3) = (90, 45, 0).
    expectVec(placement().refreshSize(), 20, 10, 6);
    expectVec(placement().worldMin, 90, 45, 0);
    expectVec(placement().worldMinCorner(), 90, 45, 0);
}

TEST_F(BoxModel, TransformsThatChangeNothingReturnFalseAndSetNoFlag) {
    VboVolume& v = placement();
    clearFlags(v);
    // Each call is a no-op: a zero offset, a zero angle or axis, factor 1, a size equal to the
    // current one, or a reset of something never changed.
    EXPECT_FALSE(v.translate(0, 0, 0));
    EXPECT_FALSE(v.rotateLocal(0, 0, 0, 1));
    EXPECT_FALSE(v.rotateLocal(90, 0, 0, 0));
    EXPECT_FALSE(v.rotateWorld(0, 1, 0, 0));
    EXPECT_FALSE(v.rotateWorld(45, 0, 0, 0));
    EXPECT_FALSE(v.scale(1, 1, 1));
    EXPECT_FALSE(v.scaleAxis(1, 2, true));
    EXPECT_FALSE(v.scaleAxisToSize(20, 0, false));
    EXPECT_FALSE(v.scaleToSize(20, 10, 6));
    EXPECT_FALSE(v.resetPosition());
    EXPECT_FALSE(v.resetOrientation());
    EXPECT_FALSE(v.resetScale());
    v.restoreOrientation();
    EXPECT_FALSE(v.moved || v.rotated || v.scaled);
}

TEST_F(BoxModel, ScaleAxisUniformKeepsProportions) {
    VboVolume& v = placement();
    EXPECT_TRUE(v.scale(1, 2, 1));
    // scale sets absolute factors, so repeating it changes nothing and returns false.
    EXPECT_FALSE(v.scale(1, 2, 1));
    clearFlags(v);
    // Uniform: y goes from 2 to 3, a ratio of 1.5 applied to x and z as well, giving (1.5, 3, 1.5)
    // and size (20*1.5, 10*3, 6*1.5) = (30, 30, 9).
    EXPECT_TRUE(v.scaleAxis(3, 1, true));
    expectVec(v.currentScale, 1.5f, 3.0f, 1.5f);
    EXPECT_TRUE(v.scaled);
    expectVec(v.size, 30, 30, 9);
    EXPECT_TRUE(v.scaleAxis(4, 2, false));
    expectVec(v.currentScale, 1.5f, 3.0f, 4.0f);
}

TEST_F(BoxModel, ScaleToSizes) {
    VboVolume& v = placement();
    // The factor comes from the unscaled size: 40 / 20 = 2 along x.
    EXPECT_TRUE(v.scaleAxisToSize(40, 0, false));
    expectVec(v.currentScale, 2, 1, 1);
    expectVec(v.size, 40, 10, 6);
    EXPECT_FALSE(v.scaleAxisToSize(40, 0, false));

    // Also measured against the unscaled size, not the 40 mm now shown: 30/20, 5/10 and 12/6.
    EXPECT_TRUE(v.scaleToSize(30, 5, 12));
    expectVec(v.size, 30, 5, 12);
    expectVec(v.currentScale, 1.5f, 0.5f, 2.0f);
    EXPECT_FALSE(v.scaleAxis(2, 3, false));  // no fourth axis
}

TEST(VboVolume, FlatModelIsNeverScaledToInfinity) {
    zelkVolume model;
    meshfixtures::fill(model, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {{0, 1, 2}});
    model.relink();
    VboVolume& v = model.placement;
    EXPECT_FLOAT_EQ(v.size.z(), 0.0f);
    // The triangle has zero height, so no factor can reach 5 mm along z and the call is refused.
    EXPECT_FALSE(v.scaleAxisToSize(5, 2, false));
    // The zero axis keeps factor 1, while x and y scale by 20/10 and 10/10.
    EXPECT_TRUE(v.scaleToSize(20, 10, 5));
    expectVec(v.currentScale, 2, 1, 1);
    EXPECT_TRUE(std::isfinite(v.size.z()));
}

TEST_F(BoxModel, FactorsThatAreNotPositiveAndFiniteAreRefused) {
    struct Case {
        const char* what;
        double value;
    };
    const double huge = 1e300;
    // Each value is not positive, not finite, or turns zero or infinite once narrowed to float
    // (1e-50 and 1e300).
    const Case cases[] = {
        {"zero", 0.0},
        {"negative", -2.0},
        {"below float", 1e-50},
        {"beyond float", huge},
        {"infinite", std::numeric_limits<double>::infinity()},
        {"not a number", std::nan("")},
    };
    VboVolume& v = placement();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool uniform : {false, true}) {
            EXPECT_FALSE(v.scaleAxis(c.value, 0, uniform));
            EXPECT_FALSE(v.scaleAxisToSize(c.value, 1, uniform));
        }
        EXPECT_FALSE(v.scale(c.value, 1, 1));
        EXPECT_FALSE(v.scaleToSize(20, 10, c.value));
        // A refused call leaves the scale and the size as they were.
        expectVec(v.currentScale, 1, 1, 1);
        expectVec(v.size, 20, 10, 6);
    }
    // A uniform factor whose ratio overflows another axis is refused as a whole.
    ASSERT_TRUE(v.scaleAxis(1e-30, 0, false));
    // x is at 1e-30, so setting it to 1e20 uniformly would multiply y by 1e50, beyond the float
    // range.
    EXPECT_FALSE(v.scaleAxis(1e20, 0, true));
    EXPECT_FLOAT_EQ(v.currentScale.y(), 1.0f);
}

TEST_F(BoxModel, ScaleActsAlongWorldAxesAfterRotation) {
    VboVolume& v = placement();
    clearFlags(v);
    EXPECT_TRUE(v.rotateWorld(90, 0, 0, 1));
    EXPECT_TRUE(v.rotated);
    EXPECT_FALSE(v.moved);
    // A quarter turn about z swaps the world x and y extents: (20, 10, 6) becomes (10, 20, 6).
    expectVec(v.size, 10, 20, 6);
    EXPECT_TRUE(v.scale(2, 1, 1));
    // Twice as long along the world x axis, which is the model's own y axis.
    expectVec(v.size, 20, 20, 6);

    const std::vector<QVector3D> before = v.getScaledVertices();
    // Baking moves the pending scale into the baked matrix without changing the scaled vertices.
    // The current scale stays (2, 1, 1), so the same scale call is again a no-op.
    v.bakeScale();
    EXPECT_TRUE(v.pendingScaleMatrix.isIdentity());
    EXPECT_EQ(v.bakedScale, v.currentScale);
    const std::vector<QVector3D> after = v.getScaledVertices();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        expectVec(after[i], before[i].x(), before[i].y(), before[i].z());
    EXPECT_FALSE(v.scale(2, 1, 1));
}

TEST_F(BoxModel, RotateLocalTurnsAboutTheModelsOwnAxes) {
    VboVolume& v = placement();
    v.translate(50, 50, 0);
    ASSERT_TRUE(v.rotateWorld(90, 0, 0, 1));  // world size (10, 20, 6)
    // The copy takes the placement after the quarter turn about z and is relinked, so it has its
    // own record.
    zelkVolume other(model);
    other.relink();

    // About the world x axis: y and z swap.
    ASSERT_TRUE(v.rotateWorld(90, 1, 0, 0));
    expectVec(v.size, 10, 6, 20);
    // About the model's x axis, which now lies along world y: x and z swap.
    ASSERT_TRUE(other.placement.rotateLocal(90, 1, 0, 0));
    // Turning about world y swaps the world x and z of (10, 20, 6).
    expectVec(other.placement.size, 6, 20, 10);
    // Both turn about the model's position, which stays put.
    EXPECT_DOUBLE_EQ(v.frame.position().x, 50.0);
    EXPECT_DOUBLE_EQ(other.placement.frame.position().y, 50.0);
}

TEST_F(BoxModel, OrientationMemoryAndResets) {
    VboVolume& v = placement();
    // resetPosition later returns the frame to this reference position.
    v.referenceFrame.setPosition(qglviewer::Vec(5, 6, 0));
    v.storeOrientation();
    v.rotateWorld(30, 0, 0, 1);
    clearFlags(v);
    // Restoring undoes the 30 degree turn and counts as a rotation.
    v.restoreOrientation();
    EXPECT_TRUE(v.rotated);
    expectVec(v.size, 20, 10, 6);

    v.rotateWorld(90, 0, 1, 0);
    EXPECT_TRUE(v.resetOrientation());
    expectVec(v.size, 20, 10, 6);
    EXPECT_FALSE(v.resetOrientation());

    v.translate(1, 1, 1);
    clearFlags(v);
    EXPECT_TRUE(v.resetPosition());
    EXPECT_TRUE(v.moved);
    EXPECT_DOUBLE_EQ(v.frame.position().x, 5.0);
    EXPECT_DOUBLE_EQ(v.frame.position().z, 0.0);
    EXPECT_FALSE(v.resetPosition());
}

TEST_F(BoxModel, ResetScaleUndoesMatricesButNotMeshScaling) {
    VboVolume& v = placement();
    clearFlags(v);
    EXPECT_TRUE(v.applyScaleToMesh(2, 2, 2));
    EXPECT_TRUE(v.scaled);
    // The factor goes into the mesh itself: box vertex 7 doubles its x to 40.
    EXPECT_DOUBLE_EQ(model.vertices[7].x, 40.0);
    expectVec(v.size, 40, 20, 12);
    // The matrices are still identity, so there is nothing to reset, and the mesh stays doubled.
    EXPECT_FALSE(v.resetScale());
    EXPECT_DOUBLE_EQ(model.vertices[7].x, 40.0);

    v.scale(3, 3, 3);
    v.bakeScale();
    clearFlags(v);
    // The baked factor 3 is undone, back to the 40 x 20 x 12 mesh.
    EXPECT_TRUE(v.resetScale());
    EXPECT_TRUE(v.scaled);
    EXPECT_EQ(v.currentScale, QVector3D(1, 1, 1));
    expectVec(v.size, 40, 20, 12);
}

TEST_F(BoxModel, NullMeshIsReportedAndChangesNothing) {
    testing::internal::CaptureStdout();
    // A null mesh only prints a message; the record keeps its model and size.
    placement().setMesh(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "empty model!!\n");
    EXPECT_EQ(placement().volume, &model);
    expectVec(placement().size, 20, 10, 6);
}

TEST(VboVolume, BoundsOfAnEmptyMeshAreReportedAndLeftAlone) {
    zelkVolume model;
    model.relink();
    QVector3D min(1, 2, 3);
    QVector3D max(4, 5, 6);
    testing::internal::CaptureStdout();
    // Each bounds query on an empty mesh prints once. worldBounds leaves its outputs untouched,
    // and worldMinCorner returns zero.
    model.placement.worldBounds(min, max);
    const QVector3D corner = model.placement.worldMinCorner();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "empty!!\nempty!!\n");
    EXPECT_EQ(min, QVector3D(1, 2, 3));
    EXPECT_EQ(max, QVector3D(4, 5, 6));
    EXPECT_EQ(corner, QVector3D(0, 0, 0));
    EXPECT_EQ(model.placement.radius(), 0.0f);
}

TEST(VboVolume, TriangleBuffersHoldScaledCornersAndFlatNormals) {
    zelkVolume model;
    meshfixtures::fill(model, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}}, {{0, 1, 2}, {0, 3, 1}});
    model.relink();
    EXPECT_EQ(model.placement.getTriangleIndices(), (std::vector<int>{0, 1, 2, 0, 3, 1}));
    std::vector<QVector3D> vertices;
    std::vector<QVector3D> normals;
    model.placement.buildTriangleBuffers(vertices, normals);
    ASSERT_EQ(vertices.size(), 6u);
    ASSERT_EQ(normals.size(), 6u);
    // There is one vertex per corner, offset by the centre of the 0..2 bounds: corner (2, 0, 0) of
    // face 0 and corner (0, 0, 2) of face 1.
    expectVec(vertices[1], 1, -1, -1);  // centred on (1, 1, 1)
    expectVec(vertices[4], -1, -1, 1);
    // Flat normals are shared by the three corners of a face: (2,0,0) x (0,2,0) = (0,0,4) for face
    // 0 and (0,0,2) x (2,0,0) = (0,4,0) for face 1, each normalised.
    for (int i = 0; i < 3; ++i) expectVec(normals[static_cast<std::size_t>(i)], 0, 0, 1);
    for (int i = 3; i < 6; ++i) expectVec(normals[static_cast<std::size_t>(i)], 0, 1, 0);
}

TEST_F(BoxModel, CopyStartsDetachedAndForgetsTheRememberedOrientation) {
    VboVolume& v = placement();
    v.translate(7, 8, 9);
    v.rotateWorld(90, 0, 0, 1);
    v.storeOrientation();
    v.scale(2, 2, 2);
    v.outOfRange = true;
    clearFlags(v);
    v.moved = true;

    // Copy construction keeps the frame, scale, size, centre, flags and outOfRange, but leaves
    // volume and display null and resets the remembered orientation.
    VboVolume copy(v);
    EXPECT_EQ(copy.volume, nullptr);
    EXPECT_EQ(copy.display, nullptr);
    EXPECT_EQ(copy.rememberedOrientation[3], 1.0);
    EXPECT_DOUBLE_EQ(copy.frame.position().y, 8.0);
    EXPECT_EQ(copy.currentScale, v.currentScale);
    EXPECT_EQ(copy.pendingScaleMatrix, v.pendingScaleMatrix);
    EXPECT_EQ(copy.size, v.size);
    EXPECT_EQ(copy.localCentre, v.localCentre);
    EXPECT_TRUE(copy.outOfRange);
    EXPECT_TRUE(copy.moved);
    EXPECT_FALSE(copy.rotated);

    VboVolume assigned;
    // Assignment also takes the model pointer and the remembered orientation, yet still no
    // display.
    assigned = v;
    EXPECT_EQ(assigned.volume, &model);
    EXPECT_EQ(assigned.rememberedOrientation[2], v.rememberedOrientation[2]);
    EXPECT_NE(assigned.rememberedOrientation[3], 1.0);
    EXPECT_DOUBLE_EQ(assigned.frame.position().z, 9.0);
    EXPECT_EQ(assigned.display, nullptr);

    VboVolume other;
    // copyPlacementTo takes only the frame and scale state; other keeps its zero size.
    v.copyPlacementTo(other);
    EXPECT_DOUBLE_EQ(other.frame.position().x, 7.0);
    EXPECT_EQ(other.currentScale, v.currentScale);
    EXPECT_EQ(other.bakedScaleMatrix, v.bakedScaleMatrix);
    EXPECT_EQ(other.size, QVector3D(0, 0, 0));
}
