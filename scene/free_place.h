#pragma once

// The arithmetic of the automatic placement that needs no OpenGL: the dilation of an occupancy
// image, the search for the free spot nearest a target and the limits of a drag. Images have
// one pixel per millimetre, column i is world x = i and row 0 the rear edge of the box; a pixel
// is occupied when its blue channel is not 0.

#include <QImage>
#include <QPointF>
#include <vector>

namespace freeplace {

// One dilation step: every free pixel with an occupied neighbour (looked at above, left,
// right, below, in that order) takes that neighbour's colour.
QImage dilate(const QImage& image);

// What the search decided, in image coordinates (column, row) of the model's centre.
struct Placement {
    QPointF centre;
    // No offset leaves the footprint free: the model goes where it overlaps least.
    bool tooBig = false;
};

// The free spot nearest target (image coordinates) for a footprint image on the others image
// (already dilated). Every whole-pixel offset is tried; ties keep the first found (smallest x
// offset, then the row nearest the rear), and a candidate exactly at the target is skipped. A
// footprint wider or deeper than the bed lands at the target shifted by a tenth of its size.
Placement findFreeCentre(const QImage& others, const QImage& footprint, const QPointF& target);

// Whether a move of a model at (px, py) by (dx, dy) keeps it within 100 mm of the nominal bed
// (width, depth): the drag's test.
bool moveAllowed(double px, double py, double dx, double dy, double width, double depth);

// The move dialog's clamp: per axis the move as given when it stays within the limits, else the
// move that ends exactly on the limit it would pass; an axis that does not move and is already
// beyond the limits keeps what the caller put in out. True when out is not zero.
bool clampMove(double px, double py, double dx, double dy, double width, double depth,
               QPointF& out);

}  // namespace freeplace
