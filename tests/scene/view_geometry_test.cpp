/*
 * Exercises the free functions of viewgeom, which need no window or GL context, by feeding them
 * fixed inputs and comparing the results against hand-worked answers. Each test stands alone and
 * shares no state with the others. Together they cover the grid and z-clipping numbers, the
 * wheel's distance correction, the selection outline, a drag ray against a horizontal plane,
 * unprojection through camera matrices, the fixed camera, layer band colours and the model name
 * overlay.
 */
#include "scene/view_geometry.h"

#include <gtest/gtest.h>

#include <QMatrix4x4>
#include <cmath>
#include <limits>

using qglviewer::Vec;

TEST(ViewGeometry, GridLinesAndZClipping) {
    const struct {
        int millimetres;
        int lines;
    } grids[] = {{210, 21}, {200, 20}, {300, 30}, {201, 21}, {0, 0}};
    // The expected counts round up: 201 mm at a 10 mm spacing needs 21 lines just as 210 mm does,
    // and 0 mm gives none.
    for (const auto& grid : grids)
        EXPECT_EQ(viewgeom::gridLineCount(grid.millimetres, 10.0f), grid.lines);
    // The coefficient grows with machine height: 149 mm gives 2, 195 mm gives 3 and 300 mm gives
    // 6.
    EXPECT_EQ(viewgeom::resetZClippingCoefficient(195), 3);
    EXPECT_EQ(viewgeom::resetZClippingCoefficient(300), 6);
    EXPECT_EQ(viewgeom::resetZClippingCoefficient(149), 2);
}

TEST(ViewGeometry, WheelKeepsTheCameraBetweenOneMillimetreAndTheFarLimit) {
    // The expectations read as the distance minus the limit it breaks: 700 − 630 = 70 pulls the
    // camera back in, 0.25 − 1 = −0.75 pushes it out, and a distance inside 1..630, such as 300,
    // needs no correction.
    EXPECT_FLOAT_EQ(viewgeom::wheelCorrection(700.0f, 1.0f, 630.0f), 70.0f);
    EXPECT_FLOAT_EQ(viewgeom::wheelCorrection(0.25f, 1.0f, 630.0f), -0.75f);
    EXPECT_FLOAT_EQ(viewgeom::wheelCorrection(-5.0f, 1.0f, 630.0f), -6.0f);  // past the pivot
    EXPECT_FLOAT_EQ(viewgeom::wheelCorrection(300.0f, 1.0f, 630.0f), 0.0f);
}

TEST(ViewGeometry, OutlineThicknessAndColour) {
    // A camera at the far limit (630 of 630) gets the thinner 0.7 outline, and one at 1 mm gets
    // the thicker 2.0.
    EXPECT_FLOAT_EQ(viewgeom::outlineThickness(630.0f, 630.0f, 1.0f), 0.7f);
    EXPECT_FLOAT_EQ(viewgeom::outlineThickness(1.0f, 630.0f, 1.0f), 2.0f);
    // Hue turned by 152 degrees; opaque, saturated and of middle lightness whatever the base.
    const struct {
        QColor base;
        int hue, saturation, lightness;
    } cases[] = {
        {QColor::fromHsl(100, 220, 120), 252, 220, 120},
        {QColor::fromHsl(300, 90, 100), 92, 200, 100},   // washed out
        {QColor::fromHsl(60, 255, 250), 212, 255, 140},  // nearly white
        {QColor::fromHsl(200, 255, 10), 352, 255, 80},   // nearly black
    };
    // Worked: 300 + 152 = 452 wraps to a hue of 92; a saturation of 90 is raised to 200; lightness
    // is held between 80 and 140, so 250 becomes 140 and 10 becomes 80, while 120 and 100 pass
    // unchanged.
    for (const auto& c : cases) {
        const QColor outline = viewgeom::outlineColour(c.base);
        EXPECT_EQ(outline.hslHue(), c.hue) << c.base.name().toStdString();
        EXPECT_EQ(outline.hslSaturation(), c.saturation) << c.base.name().toStdString();
        EXPECT_EQ(outline.lightness(), c.lightness) << c.base.name().toStdString();
        EXPECT_EQ(outline.alpha(), 255) << c.base.name().toStdString();
    }
    // Grey and white have no hue (QColor::hslHue gives −1 for them), so there is nothing to turn
    // and a fixed red comes back instead.
    EXPECT_EQ(viewgeom::outlineColour(QColor(120, 120, 120)), QColor(255, 50, 50));
    EXPECT_EQ(viewgeom::outlineColour(Qt::white), QColor(255, 50, 50));
}

TEST(ViewGeometry, DragRayMeetsTheGrabPlaneOnlyAheadAndNotGrazing) {
    // Worked: from z 100 down to z 20 the ray needs t = (20 − 100) / −0.8 = 100, which moves y by
    // 0.6 × 100 to 80 and leaves x at 10.
    const auto hit = viewgeom::rayHitsHorizontalPlane(Vec(10, 20, 100), Vec(0, 0.6, -0.8), 20.0);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->x, 10.0, 1e-9);
    EXPECT_NEAR(hit->y, 80.0, 1e-9);
    EXPECT_NEAR(hit->z, 20.0, 1e-9);

    // Parallel, nearly parallel, behind the camera, not finite, no direction: no move.
    EXPECT_FALSE(viewgeom::rayHitsHorizontalPlane(Vec(0, 0, 100), Vec(1, 0, 0), 20.0));
    // A z component of −1e-5 does point at the plane, but the hit would lie 8,000,000 units out,
    // so the ray counts as grazing.
    EXPECT_FALSE(viewgeom::rayHitsHorizontalPlane(Vec(0, 0, 100), Vec(1, 0, -1e-5), 20.0));
    // A positive z points away from a plane that lies below the start, so the hit would be behind
    // the camera.
    EXPECT_FALSE(viewgeom::rayHitsHorizontalPlane(Vec(0, 0, 100), Vec(0, 0.6, 0.8), 20.0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN in either the start or the direction must give no hit rather than a point made of
    // NaNs.
    EXPECT_FALSE(viewgeom::rayHitsHorizontalPlane(Vec(nan, 0, 100), Vec(0, 0, -1), 20.0));
    EXPECT_FALSE(viewgeom::rayHitsHorizontalPlane(Vec(0, 0, 100), Vec(0, nan, -1), 20.0));
    EXPECT_FALSE(viewgeom::rayHitsHorizontalPlane(Vec(0, 0, 100), Vec(0, 0, 0), 20.0));
    // Starting on the plane is a hit at the start.
    EXPECT_TRUE(viewgeom::rayHitsHorizontalPlane(Vec(1, 2, 20), Vec(0, 0, -1), 20.0));
}

TEST(ViewGeometry, UnprojectInvertsTheCameraMatrices) {
    QMatrix4x4 projection;
    projection.perspective(45.0f, 640.0f / 480.0f, 1.0f, 1000.0f);
    QMatrix4x4 modelView;
    modelView.lookAt(QVector3D(100, -300, 200), QVector3D(100, 100, 0), QVector3D(0, 0, 1));
    double mv[16];
    double pr[16];
    // QMatrix4x4 stores its floats column by column, and they are copied in that order into the
    // double arrays that unproject takes.
    for (int i = 0; i < 16; ++i) {
        mv[i] = modelView.constData()[i];
        pr[i] = projection.constData()[i];
    }
    // The camera's viewport: origin at the bottom edge, height negative (y grows downwards).
    const int viewport[4] = {0, 480, 640, -480};
    const QVector3D world(120.0f, 90.0f, 5.0f);
    const QVector3D ndc = (projection * modelView).map(world);
    // Window coordinates count y from the top: an NDC y of +1 lands on row 0 and −1 lands on row
    // 480, which matches the flipped viewport above.
    const double x = (ndc.x() + 1.0) / 2.0 * 640.0;
    const double y = (1.0 - ndc.y()) / 2.0 * 480.0;
    // The depth maps NDC z from −1..1 into the 0..1 range of a depth buffer.
    const auto back = viewgeom::unproject(x, y, (ndc.z() + 1.0) / 2.0, mv, pr, viewport);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, 120.0, 0.05);
    EXPECT_NEAR(back->y, 90.0, 0.05);
    EXPECT_NEAR(back->z, 5.0, 0.05);

    // An all-zero model-view matrix cannot be inverted, so there is no point to return.
    const double zero[16] = {};
    EXPECT_FALSE(viewgeom::unproject(x, y, 0.5, zero, pr, viewport));
}

TEST(ViewGeometry, FixedCameraLooksFromTheFrontAndAbove) {
    const viewgeom::FixedCamera camera =
        viewgeom::fixedCameraFor(QVector3D(0, 0, 0), QVector3D(20, 40, 40));
    // The centre is the middle of the box, halfway between its two corners.
    EXPECT_EQ(camera.centre, QVector3D(10, 20, 20));
    EXPECT_FLOAT_EQ(camera.distance, static_cast<float>(30.0 * 3.2));
    // The view runs along (0, 2, −1)/√5: it moves forward along +y twice as fast as it drops,
    // which means looking from the front and above, and the up vector must be perpendicular to it
    // and point upwards.
    const QVector3D view = (camera.centre - camera.eye).normalized();
    EXPECT_NEAR(view.y(), 2.0 / std::sqrt(5.0), 1e-5);
    EXPECT_NEAR(view.z(), -1.0 / std::sqrt(5.0), 1e-5);
    EXPECT_NEAR(QVector3D::dotProduct(view, camera.up), 0.0, 1e-6);
    EXPECT_GT(camera.up.z(), 0.0f);
}

TEST(ViewGeometry, LayerBandColours) {
    const auto colourOf = [](int cartridge) { return QColor(10 * cartridge, 100, 200); };
    // Each entry is {first layer, cartridge}; the bands tested stop one short of the entry count,
    // so the last entry only closes the final band.
    const std::vector<CartridgeBand> three{{-10, 0}, {50, 1}, {100, 0}, {10000, 0}};
    // One cartridge: odd bands orange, even bands cartridge 0.
    EXPECT_EQ(viewgeom::layerBandColour(three, 0, 1, colourOf), colourOf(0));
    EXPECT_EQ(viewgeom::layerBandColour(three, 1, 1, colourOf), QColor(255, 148, 53));
    EXPECT_EQ(viewgeom::layerBandColour(three, 2, 1, colourOf), colourOf(0));

    // Several cartridges: the entry's cartridge; a pause takes the closest earlier non-pause,
    // cartridge 0 when there is none; an invalid cartridge is grey.
    const std::vector<CartridgeBand> list{{-1, -1}, {10, 2},  {20, -1}, {30, -1},
                                          {40, 5},  {50, -3}, {60, 1},  {10000, 0}};
    // Band 4's cartridge 5 is beyond the count of 3 and band 5's −3 is not a pause, so both are
    // grey; only −1 borrows an earlier cartridge, so bands 2 and 3 take 2 from band 1, and band 0,
    // which has nothing before it, falls back to 0.
    const int expected[] = {0, 2, 2, 2, -1, -1, 1};
    for (int band = 0; band < 7; ++band) {
        const QColor want = expected[band] < 0 ? QColor(150, 150, 150) : colourOf(expected[band]);
        EXPECT_EQ(viewgeom::layerBandColour(list, band, 3, colourOf), want) << band;
    }
}

TEST(ViewGeometry, ModelNamesShowTheLastTenCutToTwentyCharacters) {
    QStringList names;
    // Twelve short names plus one long one, so the last ten start at part3.
    for (int i = 0; i < 12; ++i) names << QStringLiteral("/models/part%1.stl").arg(i);
    names << QStringLiteral("/a/very_long_model_name_25.stl");
    const std::vector<viewgeom::TextLine> lines = viewgeom::modelNameLines(names);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.front().text, QStringLiteral("part3.stl"));
    // Lines step down by 15 pixels, so ten lines starting at y 30 end at 30 + 9 × 15 = 165.
    EXPECT_EQ(lines.front().y, 30);
    // Only the file name is shown: its first 20 characters, "very_long_model_name", are kept and
    // "..." is added.
    EXPECT_EQ(lines.back().text, QStringLiteral("very_long_model_name..."));
    EXPECT_EQ(lines.back().y, 165);
    EXPECT_EQ(lines.back().x, 10);

    const std::vector<viewgeom::TextLine> one = viewgeom::modelNameLines({QStringLiteral("x.stl")});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].y, 30);
    EXPECT_TRUE(viewgeom::modelNameLines({}).empty());
}
