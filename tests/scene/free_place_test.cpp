// The dilation, the free-place sweep and the drag limits of the automatic placement, on
// synthetic occupancy images.

#include "scene/free_place.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QImage blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    return image;
}

QImage filled(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    return image;
}

void fillRect(QImage& image, const QRect& rect, QRgb colour = qRgb(0, 0, 255)) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) image.setPixel(x, y, colour);
    }
}

int occupiedCount(const QImage& image) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) count += qBlue(image.pixel(x, y)) != 0;
    }
    return count;
}

}  // namespace

TEST(FreePlace, ThreeDilationsGrowADiamondAndKeepColours) {
    QImage image = blank(21, 21);
    image.setPixel(10, 10, qRgb(7, 0, 255));
    for (int i = 0; i < 3; ++i) image = freeplace::dilate(image);
    // Four-neighbour distance at most 3: 1 + 4 + 8 + 12 pixels.
    EXPECT_EQ(occupiedCount(image), 25);
    EXPECT_EQ(image.pixel(13, 10), qRgb(7, 0, 255));
    EXPECT_EQ(image.pixel(11, 12), qRgb(7, 0, 255));
    EXPECT_EQ(qBlue(image.pixel(12, 12)), 0);

    // The neighbour above wins over the left, right and lower ones.
    QImage two = blank(3, 3);
    two.setPixel(1, 0, qRgb(1, 0, 255));
    two.setPixel(0, 1, qRgb(2, 0, 255));
    two = freeplace::dilate(two);
    EXPECT_EQ(two.pixel(1, 1), qRgb(1, 0, 255));
    EXPECT_EQ(two.pixel(0, 0), qRgb(1, 0, 255));  // the right neighbour before the lower one
    EXPECT_EQ(two.pixel(0, 2), qRgb(2, 0, 255));
}

TEST(FreePlace, NearestFreeSpotWithTieAndSkipRules) {
    const QImage footprint = filled(10, 10);
    // An empty bed and a target on the whole-millimetre grid: the exact spot is skipped; of the
    // four spots one millimetre away the smallest x wins.
    freeplace::Placement p = freeplace::findFreeCentre(blank(100, 80), footprint, QPointF(50, 40));
    EXPECT_FALSE(p.tooBig);
    EXPECT_EQ(p.centre, QPointF(49, 40));

    // Equally near spots left and right of a block: the smaller x wins; above and below it:
    // the row nearest the rear (smaller row).
    QImage bed = blank(100, 80);
    fillRect(bed, QRect(40, 0, 21, 80));  // columns 40 .. 60 taken
    p = freeplace::findFreeCentre(bed, footprint, QPointF(50.5, 40.5));
    EXPECT_EQ(p.centre, QPointF(35, 40));
    QImage rows = blank(100, 80);
    fillRect(rows, QRect(0, 30, 100, 21));  // rows 30 .. 50 taken
    p = freeplace::findFreeCentre(rows, footprint, QPointF(50.5, 40.5));
    EXPECT_EQ(p.centre, QPointF(50, 25));

    // A model exactly as wide as the bed has one column offset.
    p = freeplace::findFreeCentre(blank(10, 80), footprint, QPointF(5.5, 40.5));
    EXPECT_EQ(p.centre.x(), 5);
}

TEST(FreePlace, FullBedAndTooLargeModel) {
    // Every spot overlaps: "too big", the first offset overlapping least.
    QImage bed = filled(60, 60);
    fillRect(bed, QRect(30, 40, 2, 2), qRgb(0, 0, 0));
    const freeplace::Placement full = freeplace::findFreeCentre(bed, filled(4, 4), QPointF(30, 30));
    EXPECT_TRUE(full.tooBig);
    // Offset (28, 38) is the first that covers the whole hole (12 of 16 pixels).
    EXPECT_EQ(full.centre, QPointF(28 + 2, 38 + 2));

    // Covered everywhere as fully as the footprint has pixels: the rear-left corner.
    const freeplace::Placement covered =
        freeplace::findFreeCentre(filled(20, 20), filled(4, 4), QPointF(10, 10));
    EXPECT_TRUE(covered.tooBig);
    EXPECT_EQ(covered.centre, QPointF(0, 0));

    // Wider than the bed: the target shifted by a tenth of the footprint.
    const freeplace::Placement large =
        freeplace::findFreeCentre(blank(100, 80), filled(120, 30), QPointF(50, 40));
    EXPECT_FALSE(large.tooBig);
    EXPECT_NEAR(large.centre.x(), 62.0, 1e-9);
    EXPECT_NEAR(large.centre.y(), 43.0, 1e-9);
}

TEST(FreePlace, DragLimitsAndClamp) {
    const double W = 210;
    const double D = 200;
    EXPECT_FALSE(freeplace::moveAllowed(W + 97, 100, 5, 0, W, D));
    EXPECT_TRUE(freeplace::moveAllowed(W + 97, 100, -3, 0, W, D));
    EXPECT_TRUE(freeplace::moveAllowed(W + 97, 100, 3, 0, W, D));  // exactly on the limit
    EXPECT_FALSE(freeplace::moveAllowed(100, -95, 0, -6, W, D));

    QPointF out(0, 0);
    // 50 mm past the right limit: the move ends at W + 100.
    EXPECT_TRUE(freeplace::clampMove(W + 90, 100, 60, 0, W, D, out));
    EXPECT_DOUBLE_EQ(W + 90 + out.x(), W + 100);
    EXPECT_EQ(out.y(), 0.0);
    // Below the lower limit: ends at -100.
    out = QPointF(0, 0);
    EXPECT_TRUE(freeplace::clampMove(-50, 100, -80, 0, W, D, out));
    EXPECT_DOUBLE_EQ(-50 + out.x(), -100);
    // No x move while already outside keeps what the caller put in.
    out = QPointF(7, 0);
    EXPECT_TRUE(freeplace::clampMove(W + 150, 100, 0, 5, W, D, out));
    EXPECT_EQ(out, QPointF(7, 5));
    out = QPointF(0, 0);
    EXPECT_FALSE(freeplace::clampMove(W + 150, 100, 0, 0, W, D, out));
}
