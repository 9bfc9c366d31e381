// The build-volume check of a shown view: box codes, the rear corner zones on the image from
// above and the front upper block on the image from the side, drawn with the view's context.

#include <QDir>
#include <cmath>

#include "scene/build_volume.h"
#include "tests/scene/placement_fixture.h"

namespace {

constexpr double W = 210;
constexpr double D = 200;
constexpr double H = 195;

class VolumeCheck : public PlacedViewer {
protected:
    int checkBox(double x0, double y0, double z0, double sx, double sy, double sz) {
        host.models.clear();
        VboVolume& v = addBoxes({{x0, y0, z0, sx, sy, sz}});
        const int code = view->checkVolumeInRange(&v);
        EXPECT_EQ(v.outOfRange, code != 1);
        return code;
    }
};

}  // namespace

TEST_F(VolumeCheck, BoxCodesFlagsAndReplication) {
    EXPECT_EQ(view->checkVolumeInRange(nullptr), 0);
    VboVolume& v = addBoxes({{90, 90, 0, 20, 20, 20}});
    EXPECT_EQ(view->checkVolumeInRange(&v), 1);
    EXPECT_FALSE(v.outOfRange);
    v.translate(100, 0, 0);  // touching the right edge
    EXPECT_EQ(view->checkVolumeInRange(&v), 1);
    v.translate(0.01, 0, 0);  // past it
    EXPECT_EQ(view->checkVolumeInRange(&v), 0);
    EXPECT_TRUE(v.outOfRange);
    v.translate(-100.01, 0, 0);
    EXPECT_EQ(view->checkVolumeInRange(&v), 1);
    EXPECT_FALSE(v.outOfRange);

    // A skirt's margin counts at the edges; in replication only the left half prints.
    host.configs.front().skirtLineCount = 2;
    host.configs.front().layer0extrusionWidth = 400;
    host.configs.front().skirtDistance = 3000;
    EXPECT_EQ(checkBox(4.4, 50, 0, 10, 10, 10), 0);
    EXPECT_EQ(checkBox(4.5, 50, 0, 10, 10, 10), 1);
    host.replication = true;
    EXPECT_EQ(checkBox(90, 50, 0, 10, 10, 10), 1);
    EXPECT_EQ(checkBox(95, 50, 0, 10, 10, 10), 0);
}

TEST_F(VolumeCheck, RearCornerZonesFollowTheMargins) {
    currentMachineProfile.restrict_rearQuadRegion_enabled = true;
    setSideMargin(5200);  // columns 0 .. 6, rows 0 .. 14
    EXPECT_EQ(checkBox(5.3, D - 10, 0, 5, 4.7, 10), -1);
    EXPECT_EQ(checkBox(7.1, D - 10, 0, 5, 4.7, 10), 1);        // column 7
    EXPECT_EQ(checkBox(5.3, D - 30, 0, 5, 15.9, 10), -1);      // reaches row 14
    EXPECT_EQ(checkBox(5.3, D - 30, 0, 5, 14.9, 10), 1);       // ends in row 15
    EXPECT_EQ(checkBox(W - 10, D - 10, 0, 4.7, 4.7, 10), -1);  // the right corner
    EXPECT_EQ(checkBox(W - 13, D - 10, 0, 4.7, 4.7, 10), 1);   // ends in column W - 9

    setSideMargin(16500);  // columns and rows 0 .. 17
    EXPECT_EQ(checkBox(17.1, D - 25, 0, 5, 8.4, 10), -1);
    EXPECT_EQ(checkBox(18.1, D - 25, 0, 5, 8.4, 10), 1);

    // Seen from above: a part high over the zone counts, whatever stands below it.
    setSideMargin(5200);
    host.models.clear();
    VboVolume& overhang = addBoxes({{30, 100, 0, 10, 10, 80}, {6, D - 12, 70, 34, 6, 5}});
    EXPECT_EQ(view->checkVolumeInRange(&overhang), -1);
    EXPECT_TRUE(overhang.outOfRange);

    // The box test wins over the zones.
    EXPECT_EQ(checkBox(5.3, D - 10, 0, 5, 12, 10), 0);
}

TEST_F(VolumeCheck, FrontUpperBlockAndBothSwitchesOff) {
    currentMachineProfile.restrict_frontUpperRegion_enabled = true;
    EXPECT_EQ(checkBox(100, 0.5, 0, 10, 11.1, H - 9.4), -2);  // column 11, row 9
    EXPECT_EQ(checkBox(100, 0.5, 0, 10, 11.1, H - 10.6), 1);  // ends in row 10
    EXPECT_EQ(checkBox(100, 12.1, 0, 10, 20, H - 1), 1);      // starts in column 12
    EXPECT_EQ(checkBox(3, 0.5, 0, 10, 11.1, H - 1), -2);      // at any x

    // The images the tests read, for a person to look at.
    host.models.clear();
    VboVolume& v = addBoxes({{100, 0.5, 0, 10, 11.1, H - 9.4}, {6, D - 12, 70, 34, 6, 5}});
    const QImage side = view->renderSideOccupancyImage(&v);
    const QImage top = view->renderTopOccupancyImage(0, &v);
    ASSERT_EQ(side.size(), QSize(200, 195));
    ASSERT_EQ(top.size(), QSize(210, 200));
    QDir().mkpath(QStringLiteral(VELTA_SCENE_IMAGES_DIR));
    side.save(QDir(QStringLiteral(VELTA_SCENE_IMAGES_DIR)).filePath("occupancy_side.png"));
    top.save(QDir(QStringLiteral(VELTA_SCENE_IMAGES_DIR)).filePath("occupancy_top.png"));
    EXPECT_EQ(side.pixel(5, 9), qRgb(0, 0, 255));
    EXPECT_EQ(qBlue(side.pixel(5, 8)), 0);
    EXPECT_EQ(top.pixel(6, 6), qRgb(0, 0, 255));  // x 6, y D - 6.5

    // With both switches off only the box decides.
    currentMachineProfile.restrict_frontUpperRegion_enabled = false;
    currentMachineProfile.restrict_rearQuadRegion_enabled = false;
    EXPECT_EQ(checkBox(100, 0.5, 0, 10, 11.1, H - 1), 1);
    EXPECT_EQ(checkBox(0.5, D - 5, 0, 4, 4, 10), 1);
    EXPECT_EQ(checkBox(-1, D - 5, 0, 4, 4, 10), 0);
}

TEST_F(VolumeCheck, OccupancyImagesOfTinyModelsAndModes) {
    // A model under a millimetre wide still has a footprint of one pixel.
    addBoxes({{50.3, 50.3, 0, 0.4, 0.4, 0.4}});
    const QImage footprint = view->renderModelFootprintImage(0);
    ASSERT_EQ(footprint.size(), QSize(1, 1));
    EXPECT_NE(qBlue(footprint.pixel(0, 0)), 0);

    // Mode 1 leaves the given model out, mode 2 draws only it, any other mode every model; the
    // red channel is the model's index.
    addBoxes({{100, 100, 0, 10, 10, 10}});
    EXPECT_EQ(view->renderTopOccupancyImage(0, nullptr).pixel(105, 94), qRgb(1, 0, 255));
    EXPECT_EQ(qBlue(view->renderTopOccupancyImage(1, &placement(1)).pixel(105, 94)), 0);
    const QImage alone = view->renderTopOccupancyImage(2, &placement(1));
    EXPECT_EQ(alone.pixel(105, 94), qRgb(1, 0, 255));
    EXPECT_EQ(alone.pixel(50, 149), qRgb(0, 0, 0));
    EXPECT_EQ(view->renderTopOccupancyImage(1, &placement(1)).pixel(50, 149), qRgb(0, 0, 255));
}

TEST_F(VolumeCheck, ZoneImagesAreSkippedOnlyWhereTheyShowNothing) {
    // A box is swept towards each zone in quarter millimetres: wherever its bounds count as
    // clear (and the check draws no image), the image drawn anyway must not reach the zone, and
    // the sweep must reach a clear place and a hit.
    setSideMargin(5200);  // rear columns 0 .. 6, rows 0 .. 14
    const int rearColumns = buildvolume::rearZoneColumns(5.2 + view->bedOffset[0]);
    const int rearRows = buildvolume::rearZoneRows(5.2 + view->bedOffset[1]);
    const struct {
        double x0, y0, z0, dx, dy, dz, height;
        bool rear;
    } sweeps[] = {
        {20, D - 10, 0, -0.25, 0, 0, 10, true},     // towards the left rear corner
        {W - 25, D - 10, 0, 0.25, 0, 0, 10, true},  // towards the right one
        {3, D - 30, 0, 0, 0.25, 0, 10, true},       // towards the rear edge
        {100, 20, 0, 0, -0.25, 0, H - 5, false},    // towards the front block's depth
        {100, 3, 0, 0, 0, 0.25, 170, false},        // upwards into it
    };
    for (const auto& s : sweeps) {
        bool sawClear = false;
        bool sawHit = false;
        for (int step = 0; step < 80; ++step) {
            host.models.clear();
            VboVolume& v = addBoxes(
                {{s.x0 + step * s.dx, s.y0 + step * s.dy, s.z0 + step * s.dz, 4, 4, s.height}});
            QVector3D min;
            QVector3D max;
            v.worldBounds(min, max);
            SCOPED_TRACE(testing::Message()
                         << "bounds " << min.x() << "," << min.y() << "," << min.z() << " .. "
                         << max.x() << "," << max.y() << "," << max.z());
            bool clear = false;
            bool hit = false;
            if (s.rear) {
                clear = buildvolume::clearOfRearZone(min, max, view->platformSize, rearColumns,
                                                     rearRows);
                hit = buildvolume::reachesRearZone(view->renderTopOccupancyImage(2, &v),
                                                   rearColumns, rearRows);
            } else {
                clear = buildvolume::clearOfFrontBlock(min, max, view->platformSize, 12, 10);
                hit = buildvolume::reachesFrontBlock(view->renderSideOccupancyImage(&v), 12, 10);
            }
            EXPECT_FALSE(clear && hit);
            sawClear = sawClear || clear;
            sawHit = sawHit || hit;
        }
        EXPECT_TRUE(sawClear);
        EXPECT_TRUE(sawHit);
    }
    // Bounds that are not numbers, and a platform under a millimetre, are never clear.
    const float nan = std::nanf("");
    EXPECT_FALSE(buildvolume::clearOfRearZone(QVector3D(nan, nan, nan), QVector3D(nan, nan, nan),
                                              view->platformSize, 6, 14));
    EXPECT_FALSE(buildvolume::clearOfFrontBlock(QVector3D(nan, nan, nan), QVector3D(nan, nan, nan),
                                                view->platformSize, 12, 10));
    EXPECT_FALSE(
        buildvolume::clearOfRearZone(QVector3D(), QVector3D(), QVector3D(0.5f, 0.5f, 1), 6, 14));
}
