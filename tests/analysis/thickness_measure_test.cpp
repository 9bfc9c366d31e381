// The wall thickness along one part's outline: the inward bisector's nearest crossing.

#include "analysis/thickness_measure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Polygon polygon(std::initializer_list<IntPoint> points) {
    Polygon result;
    for (const IntPoint& p : points) result.push_back(p);
    return result;
}

PolygonSet set(std::initializer_list<Polygon> polygons) {
    PolygonSet result;
    for (const Polygon& p : polygons) result.push_back(p);
    return result;
}

}  // namespace

TEST(ThicknessMeasure, StripCornersMeasureTheDiagonalAndMidpointsTheWidth) {
    // A 0.3 x 20 mm strip, counter-clockwise, with one extra point in the middle of each long
    // side: the corners' bisectors cross the strip at 45 degrees, the middle points straight.
    const PartThickness result = measurePartThickness(
        set({polygon({{0, 0}, {300, 0}, {300, 10000}, {300, 20000}, {0, 20000}, {0, 10000}})}));
    ASSERT_EQ(result.thickness.size(), 1u);
    const std::vector<double>& t = result.thickness[0];
    ASSERT_EQ(t.size(), 6u);
    for (int corner : {0, 1, 3, 4}) EXPECT_NEAR(t[corner], 0.3 * std::sqrt(2.0), 1e-6) << corner;
    EXPECT_NEAR(t[2], 0.3, 1e-9);
    EXPECT_NEAR(t[5], 0.3, 1e-9);
    // Outward unit bisectors: the first corner points down-left, the right middle point right.
    EXPECT_NEAR(result.normals[0][0].x(), -std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(result.normals[0][0].y(), -std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(result.normals[0][2].x(), 1.0, 1e-6);
    EXPECT_NEAR(result.normals[0][2].y(), 0.0, 1e-6);
}

TEST(ThicknessMeasure, HolesBelongToThePart) {
    // A 10 mm square with a clockwise 6 mm square hole: 2 mm walls. The outer middle points
    // measure straight across the wall to the hole; the hole's corners cut the corner blocks
    // diagonally (2 mm x sqrt 2).
    const PartThickness result = measurePartThickness(set({
        polygon({{0, 0}, {5000, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}),
        polygon({{2000, 2000}, {2000, 8000}, {8000, 8000}, {8000, 2000}}),
    }));
    ASSERT_EQ(result.thickness.size(), 2u);
    EXPECT_NEAR(result.thickness[0][1], 2.0, 1e-9);
    for (double t : result.thickness[1]) EXPECT_NEAR(t, 2.0 * std::sqrt(2.0), 1e-6);
}

TEST(ThicknessMeasure, RaysThatLeaveThePartGetTheNoHitThickness) {
    // A lone clockwise square (a hole without its part): every bisector points out of it.
    const PartThickness lone =
        measurePartThickness(set({polygon({{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}})}));
    for (double t : lone.thickness[0]) EXPECT_EQ(t, kNoHitThickness);
}

TEST(ThicknessMeasure, DegenerateOutlinesGiveFiniteThicknesses) {
    // Repeated points (edges without length), a spike whose two edges cancel, and a polygon of
    // one point: nothing may turn into NaN or infinity.
    const PolygonSet cases[] = {
        set({polygon({{0, 0}, {300, 0}, {300, 0}, {300, 20000}, {0, 20000}, {0, 20000}})}),
        set({polygon({{0, 0}, {5000, 0}, {5000, 5000}, {9000, 5000}, {5000, 5000}, {0, 5000}})}),
        set({polygon({{7, 7}})}),
        set({polygon({{0, 0}, {1000, 0}})}),
    };
    for (const PolygonSet& outline : cases) {
        const PartThickness result = measurePartThickness(outline);
        for (const auto& values : result.thickness) {
            for (double t : values) {
                EXPECT_TRUE(std::isfinite(t));
                EXPECT_GT(t, 0.0);
            }
        }
        for (const auto& normals : result.normals) {
            for (const QVector2D& n : normals) {
                EXPECT_TRUE(std::isfinite(n.x()) && std::isfinite(n.y()));
            }
        }
    }
    // The strip with repeated points still measures its corners.
    const PartThickness strip = measurePartThickness(cases[0]);
    EXPECT_NEAR(strip.thickness[0][0], 0.3 * std::sqrt(2.0), 1e-6);
}
