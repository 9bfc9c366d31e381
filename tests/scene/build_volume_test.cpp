// The margins, the box test and the restricted-zone tests of the build-volume check, on plain
// settings and synthetic occupancy images.

#include "scene/build_volume.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "engine/config_settings.h"

namespace {

// Checks the build-volume helpers against hand-worked numbers: the side and height margins that
// skirt, raft and support settings add, the printable size and box taken from a bed, the box test
// with its small tolerance, and the pixel tests for the rear corner zones and the front upper
// block. The settings builders stack: bare() turns skirt, raft and support off, skirt() adds a
// skirt on top of that, and raft() adds a raft on top of the skirt. Each image case draws one blue
// pixel with imageWith, so each case tests exactly one position.
ConfigSettings bare() {
    ConfigSettings settings;
    settings.skirtLineCount = 0;
    settings.raftBaseThickness = 0;
    settings.raftInterfaceThickness = 0;
    settings.supportPlacement = 0;
    settings.supportHorizontalExpansion = 0;
    return settings;
}

ConfigSettings skirt() {
    ConfigSettings settings = bare();
    settings.skirtLineCount = 2;
    settings.layer0extrusionWidth = 400;
    settings.skirtDistance = 3000;
    return settings;
}

ConfigSettings raft() {
    ConfigSettings settings = skirt();
    settings.raftBaseThickness = 300;
    settings.raftInterfaceThickness = 200;
    settings.raftBaseLinewidth = 1000;
    settings.raftMargin = 5000;
    settings.extrusionWidth = 400;
    settings.raftSurfaceLayers = 2;
    settings.raftSurfaceThickness = 150;
    settings.raftAirGapAll = 250;
    return settings;
}

// A black image with the given pixels drawn in the occupancy colour of model 0.
QImage imageWith(int width, int height, std::initializer_list<QPoint> pixels) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    for (const QPoint& pixel : pixels) image.setPixel(pixel, qRgb(0, 0, 255));
    return image;
}

}  // namespace

TEST(BuildVolumeMargins, SkirtRaftAndSupport) {
    // Support expansion counts only when the second settings turn support on. The "support switch
    // off" case carries 700 in the first settings but pairs them with bare(), and it expects no
    // 700 in the margin.
    ConfigSettings withSupport = bare();
    withSupport.supportPlacement = 2;
    ConfigSettings expansion = skirt();
    expansion.supportHorizontalExpansion = 700;
    ConfigSettings raftExpansion = raft();
    raftExpansion.supportHorizontalExpansion = 700;
    // With both raft layers the height margin is 2 × 150 + 250 + 200 + 300 + 100 = 1150, that is
    // 1.15 mm. With the interface at 0, the case falls back to the skirt's side margin and gets no
    // height margin.
    ConfigSettings onlyBase = raft();
    onlyBase.raftInterfaceThickness = 0;  // a raft needs both layers

    // Each case holds the first settings, the support settings, and the expected side and height
    // margins, written as sums scaled by 0.001.
    const struct {
        const char* name;
        ConfigSettings first;
        ConfigSettings support;
        double xy;
        double z;
    } cases[] = {
        {"nothing", bare(), bare(), 0.0, 0.0},
        {"skirt", skirt(), bare(), (std::sqrt(2.0) * 200 + 800 + 3000 + 400) * 0.001, 0.0},
        {"raft replaces the skirt", raft(), bare(), (std::sqrt(2.0) * 500 + 5000 + 400) * 0.001,
         (2 * 150 + 250 + 200 + 300 + 100) * 0.001},
        {"raft without interface is none", onlyBase, bare(),
         (std::sqrt(2.0) * 200 + 800 + 3000 + 400) * 0.001, 0.0},
        {"support switch off", expansion, bare(), (std::sqrt(2.0) * 200 + 800 + 3000 + 400) * 0.001,
         0.0},
        {"support adds to the skirt", expansion, withSupport,
         (std::sqrt(2.0) * 200 + 800 + 3000 + 400 + 700) * 0.001, 0.0},
        {"support adds to the raft", raftExpansion, withSupport,
         (std::sqrt(2.0) * 500 + 5000 + 400 + 700) * 0.001,
         (2 * 150 + 250 + 200 + 300 + 100) * 0.001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(buildvolume::xyMargin(c.first, c.support), c.xy, 1e-9);
        EXPECT_NEAR(buildvolume::zMargin(c.first), c.z, 1e-9);
    }
    // The skirt case worked out: 282.84 + 800 + 3000 + 400 = 4482.84, and times 0.001 that is
    // 4.483 to within 5e-4.
    EXPECT_NEAR(buildvolume::xyMargin(skirt(), bare()), 4.483, 5e-4);
}

TEST(BuildVolumeMargins, MaxSizeAndBox) {
    // Expected size: x is 210 + 2 × 3 − 2 × 4.5 = 207, y is 200 + 2 × 2 − 9 = 195, and z is 195 −
    // 1 = 194.
    const std::array<int, 3> bed{210, 200, 195};
    const std::array<float, 3> size =
        buildvolume::maxSizeFromMachine(bed, QVector3D(4.5f, 4.5f, 1.0f), {3, 2, 0}, false);
    EXPECT_FLOAT_EQ(size[0], 216.0f - 9.0f);
    EXPECT_FLOAT_EQ(size[1], 204.0f - 9.0f);
    EXPECT_FLOAT_EQ(size[2], 194.0f);
    // Replication halves the width in integer arithmetic: 211 / 2 = 105.
    EXPECT_FLOAT_EQ(
        buildvolume::maxSizeFromMachine({211, 200, 195}, QVector3D(), {0, 0, 0}, true)[0], 105.0f);
    // In replication the x size of 211 comes out as 107, y grows by 6 with the {2, 3} values, and
    // z stays at 195.
    EXPECT_EQ(buildvolume::printableBox({211, 200, 195}, {2, 3, 0}, true),
              (std::array<int, 3>{107, 206, 195}));
}

TEST(BuildVolumeCheck, BoxTestWithTolerance) {
    const std::array<int, 3> box{210, 200, 195};
    const double m = 5.0;  // side margin
    const double zm = 2.0;
    // low and high lie exactly on the margins: 5 in from each side, 210 − 5 = 205, 200 − 5 = 195,
    // and the top at 195 − 2 = 193.
    const QVector3D low(5.0f, 5.0f, 0.0f);
    const QVector3D high(205.0f, 195.0f, 193.0f);
    // The cases bracket the tolerance. Being 5e-5 past a side passes and 1e-3 fails; 1e-4 below
    // the bed passes and 2e-4 fails.
    const struct {
        const char* name;
        QVector3D min;
        QVector3D max;
        bool inside;
    } cases[] = {
        {"touching every margin", low, high, true},
        {"short of the left margin by less than the tolerance", QVector3D(4.99995f, 5, 0), high,
         true},
        {"past the left margin", QVector3D(4.999f, 5, 0), high, false},
        {"past the right margin by less than the tolerance", low, QVector3D(205.00005f, 195, 193),
         true},
        {"past the rear margin", low, QVector3D(205, 195.001f, 193), false},
        {"past the top less the raft", low, QVector3D(205, 195, 193.001f), false},
        {"sunk by the tolerance", QVector3D(5, 5, -1e-4f), high, true},
        {"sunk further", QVector3D(5, 5, -2e-4f), high, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buildvolume::insideBox(c.min, c.max, m, m, zm, box), c.inside);
    }
    // In replication only the left half: a model on the bed but past 105 - m is out.
    const std::array<int, 3> half = buildvolume::printableBox({210, 200, 195}, {0, 0, 0}, true);
    // The half box is 105 wide, so with the margin of 5 a model's right edge may reach 100 but not
    // 101.
    EXPECT_FALSE(
        buildvolume::insideBox(QVector3D(50, 50, 0), QVector3D(101, 60, 10), m, m, 0, half));
    EXPECT_TRUE(
        buildvolume::insideBox(QVector3D(50, 50, 0), QVector3D(100, 60, 10), m, m, 0, half));
}

TEST(BuildVolumeCheck, RearCornerZonesOnTheTopImage) {
    // Margin plus offset 5.2 mm: columns 0 .. 6 and rows 0 .. 14; 16.5 mm: 0 .. 17 both.
    EXPECT_EQ(buildvolume::rearZoneColumns(5.2), 6);
    EXPECT_EQ(buildvolume::rearZoneRows(5.2), 14);
    EXPECT_EQ(buildvolume::rearZoneColumns(16.5), 17);
    EXPECT_EQ(buildvolume::rearZoneRows(16.5), 17);
    EXPECT_EQ(buildvolume::rearZoneColumns(0.0), 4);

    // Both rear corners count, and the right zone mirrors the left. With 6 columns its first
    // column is w − 7 = 203, while w − 8 and the centre column 100 miss.
    const int w = 210;
    const struct {
        QPoint pixel;
        int columns;
        int rows;
        bool hit;
    } cases[] = {
        {{6, 14}, 6, 14, true},       {{7, 0}, 6, 14, false},     {{0, 15}, 6, 14, false},
        {{w - 7, 14}, 6, 14, true},   {{w - 8, 3}, 6, 14, false}, {{17, 17}, 17, 17, true},
        {{w - 18, 17}, 17, 17, true}, {{18, 17}, 17, 17, false},  {{17, 18}, 17, 17, false},
        {{100, 0}, 6, 14, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixel.x() << "," << c.pixel.y());
        EXPECT_EQ(buildvolume::reachesRearZone(imageWith(w, 200, {c.pixel}), c.columns, c.rows),
                  c.hit);
    }
    // Any non-zero blue is occupied; red alone (another model's index) is not.
    QImage red = imageWith(w, 200, {});
    red.setPixel(0, 0, qRgb(255, 0, 0));
    EXPECT_FALSE(buildvolume::reachesRearZone(red, 6, 14));
}

TEST(BuildVolumeCheck, FrontUpperBlockOnTheSideImage) {
    // The front block is the top-left rectangle of the side image, with x below 12 and y below 10:
    // (11, 9) hits, while (12, 0) and (0, 10) miss.
    const struct {
        QPoint pixel;
        bool hit;
    } cases[] = {
        {{11, 9}, true}, {{0, 0}, true}, {{12, 0}, false}, {{0, 10}, false}, {{150, 5}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixel.x() << "," << c.pixel.y());
        EXPECT_EQ(buildvolume::reachesFrontBlock(imageWith(200, 195, {c.pixel}), 12, 10), c.hit);
    }
    // A null image has no pixels and reports no hit.
    EXPECT_FALSE(buildvolume::reachesFrontBlock(QImage(), 12, 10));
}
