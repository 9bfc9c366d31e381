// The footprint and lay-flat hulls and the push-apart geometry on given points and hulls.

#include <gtest/gtest.h>

#include <cmath>

#include "scene/footprint_hull.h"
#include "scene/lay_flat_hull.h"
#include "scene/push_apart.h"
#include "tests/model/mesh_fixtures.h"

namespace {

std::vector<QVector2D> rect(float x0, float y0, float x1, float y1) {
    return convexHullLoop({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

}  // namespace

TEST(FootprintHull, BoxLineAndNothing) {
    // A box square to the axes, with points on its edges and inside: four corners, closed.
    const std::vector<QVector2D> box =
        convexHullLoop({{0, 0}, {10, 0}, {5, 0}, {10, 4}, {3, 2}, {0, 4}, {10, 2}});
    ASSERT_EQ(box.size(), 5u);
    EXPECT_EQ(box.front(), box.back());
    // Counter-clockwise: positive signed area.
    double twiceArea = 0.0;
    for (std::size_t i = 0; i + 1 < box.size(); ++i) {
        twiceArea += box[i].x() * box[i + 1].y() - box[i + 1].x() * box[i].y();
    }
    EXPECT_NEAR(twiceArea, 80.0, 1e-6);

    // Vertices on one vertical line: one corner and the loop of two equal points.
    const std::vector<QVector2D> line = convexHullLoop({{3, 4}, {3, 4}, {3, 4}});
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0], QVector2D(3, 4));
    EXPECT_EQ(line[1], line[0]);

    EXPECT_TRUE(convexHullLoop({}).empty());
    EXPECT_TRUE(getFootprintHull(zelkVolume()).empty());
}

TEST(FootprintHull, FollowsThePlacement) {
    zelkVolume model;
    meshfixtures::fillBox(model, 0, 0, 0, 10, 20, 5);
    model.relink();
    // The mesh is centred on its own box; the frame puts its centre at (50, 60).
    model.placement.translate(50, 60, 2.5);
    const std::vector<QVector2D> hull = getFootprintHull(model);
    ASSERT_EQ(hull.size(), 5u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const QVector2D& p : hull) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    EXPECT_FLOAT_EQ(minX, 45);
    EXPECT_FLOAT_EQ(maxX, 55);
    EXPECT_FLOAT_EQ(minY, 50);
    EXPECT_FLOAT_EQ(maxY, 70);
}

TEST(LayFlatHullTest, CubeOnAFaceIsNotTurnedAndFlatModelsHaveNoTurn) {
    zelkVolume cube;
    meshfixtures::fillBox(cube, 0, 0, 0, 10, 10, 10);
    LayFlatHull hull;
    hull.modelVertices = &cube.vertices;
    testing::internal::CaptureStdout();
    const LayFlatRotation r = hull.findLayFlatRotation(QVector3D(0, 0, 1));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Make ConvexHull : "), std::string::npos);
    EXPECT_EQ(r.angle, 0.0f);
    ASSERT_FALSE(hull.facetRecords.empty());
    // The two bottom triangles face straight down: angle 180, ranked first.
    EXPECT_DOUBLE_EQ(hull.facetRecords[0].angle, 180.0);
    EXPECT_DOUBLE_EQ(hull.facetRecords[1].angle, 180.0);
    EXPECT_NEAR(hull.facetRecords[0].area, 50.0, 1e-3);
    for (const HullFacetRecord& record : hull.facetRecords) {
        EXPECT_TRUE(std::isfinite(record.angle));
        EXPECT_TRUE(std::isfinite(record.area));
    }
    hull.clear();
    EXPECT_TRUE(hull.facetRecords.empty());
    EXPECT_TRUE(hull.points.empty());
    EXPECT_EQ(hull.modelVertices, nullptr);

    // A flat square and points on one line span no solid: no facet, no turn.
    zelkVolume flat;
    meshfixtures::fill(flat, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
                       {{0, 1, 2}, {0, 2, 3}});
    zelkVolume line;
    meshfixtures::fill(line, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, 5, 5}}, {{0, 1, 2}, {1, 2, 3}});
    for (zelkVolume* model : {&flat, &line}) {
        LayFlatHull h;
        h.modelVertices = &model->vertices;
        testing::internal::CaptureStdout();
        const LayFlatRotation none = h.findLayFlatRotation(QVector3D(0, 0, 1));
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(h.facetRecords.empty());
        EXPECT_EQ(none.angle, 0.0f);
        EXPECT_EQ(none.axis, QVector3D());
    }
}

TEST(LayFlatHullTest, TurnBringsTheChosenFacetDown) {
    zelkVolume box;
    meshfixtures::fillBox(box, 0, 0, 0, 10, 40, 20);
    LayFlatHull hull;
    hull.modelVertices = &box.vertices;
    testing::internal::CaptureStdout();
    const LayFlatRotation r = hull.findLayFlatRotation(QVector3D(1, 0, 0));
    testing::internal::GetCapturedStdout();
    // With up along +x in the model's frame the -x face already faces down: no turn.
    EXPECT_EQ(r.angle, 0.0f);
    // Against a slanted up the bottom face still wins (area against a 17° turn); the turn is
    // the angle between its inward normal and up, about an axis along x.
    const QVector3D slanted = QVector3D(0.0f, 0.3f, 1.0f).normalized();
    testing::internal::CaptureStdout();
    const LayFlatRotation s = hull.findLayFlatRotation(slanted);
    testing::internal::GetCapturedStdout();
    EXPECT_NEAR(s.angle, std::acos(slanted.z()) * 180.0 / M_PI, 1e-3);
    EXPECT_NEAR(s.axis.y(), 0.0f, 1e-6f);
    EXPECT_NEAR(s.axis.z(), 0.0f, 1e-6f);
}

TEST(PushApart, GivenHulls) {
    const std::vector<QVector2D> a = rect(0, 0, 10, 10);
    // 2.5 mm apart: no crowding, no push.
    EXPECT_FALSE(crowds(a, rect(12.5f, 0, 22.5f, 10), 2.0f));
    EXPECT_EQ(leastPush(a, rect(12.5f, 0, 22.5f, 10), 2.0f), QVector2D(0, 0));
    // 1.5 mm apart along x: 0.5 mm further along x.
    const std::vector<QVector2D> near = rect(11.5f, 0, 21.5f, 10);
    EXPECT_TRUE(crowds(a, near, 2.0f));
    const QVector2D p = leastPush(a, near, 2.0f);
    EXPECT_NEAR(p.x(), 0.5f, 1e-5f);
    EXPECT_EQ(p.y(), 0.0f);
    // Overlap of 10 mm in x and 3 mm in y: along y, 3 mm plus the gap.
    const std::vector<QVector2D> low = rect(0, 7, 10, 17);
    EXPECT_TRUE(crowds(a, low, 2.0f));
    const QVector2D q = leastPush(a, low, 2.0f);
    EXPECT_EQ(q.x(), 0.0f);
    EXPECT_NEAR(q.y(), 5.0f, 1e-5f);
    // Equal lengths: along x.
    const QVector2D e = leastPush(a, rect(7, 7, 17, 17), 2.0f);
    EXPECT_NEAR(e.x(), 5.0f, 1e-5f);
    EXPECT_EQ(e.y(), 0.0f);
    // Toward -x when b stands to the left.
    EXPECT_NEAR(separationAlongAxis(QVector2D(2, 0), a, rect(-11, 0, -1, 10), 2.0f), -1.0f, 1e-5f);
    // The integer path truncates micrometres toward zero.
    const Polygon path = integerPath({QVector2D(1.0005f, -2.0009f)});
    EXPECT_EQ(path[0].X, 1000);
    EXPECT_EQ(path[0].Y, -2000);
}
