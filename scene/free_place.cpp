// The dilation, the free-place sweep and the drag limits of the automatic placement.

#include "scene/free_place.h"

#include <cstdint>

namespace freeplace {

namespace {

// Both the drag test and the move clamp use this reach: with a bed 200 mm wide, a position counts
// as within reach from -100 to 300, ends included.
constexpr double kDragReach = 100.0;  // mm beyond the nominal bed on every side
// Squared distance (mm²) at and beyond which a free spot is never chosen.
constexpr float kFarthest = 1000000.0f;

// Reads through pixel(), so it works on any format; dilate converts its source to RGB32 before
// calling it.
bool isOccupied(const QImage& image, int column, int row) {
    return qBlue(image.pixel(column, row)) != 0;
}

// The occupied pixels of an image, read once: the sweep tests them at every offset.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bits;
    bool at(int column, int row) const {
        return bits[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(column)] != 0;
    }
};

Mask maskOf(const QImage& image) {
    Mask mask;
    mask.width = image.width();
    mask.height = image.height();
    mask.bits.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
    // The conversion lets each scan line be read directly as QRgb values, whatever format the
    // caller passed.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < mask.height; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(row));
        for (int column = 0; column < mask.width; ++column) {
            mask.bits[static_cast<std::size_t>(row) * static_cast<std::size_t>(mask.width) +
                      static_cast<std::size_t>(column)] = qBlue(line[column]) != 0 ? 1 : 0;
        }
    }
    return mask;
}

bool withinReach(double position, double limit) {
    return position >= -kDragReach && position <= limit + kDragReach;
}

double clampAxis(double position, double move, double limit, double given) {
    if (withinReach(position + move, limit)) return move;
    // A move that would leave the reach is cut so it ends on the edge it crosses: from position
    // 50, a move of -200 becomes -150 and ends at -100.
    if (move < 0.0) return -(position + kDragReach);
    // With limit 200, position 250 and move 100, this gives 200 - 250 + 100 = 50, which ends at
    // 300.
    if (move > 0.0) return limit - position + kDragReach;
    // A zero move that is already outside the reach cannot be cut, so the caller's value is kept.
    return given;
}

}  // namespace

QImage dilate(const QImage& image) {
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    // Neighbours are read only from the unchanged source, so a pixel filled in this pass does not
    // spread further in the same call: one call grows each shape by exactly one pixel.
    QImage result = source.copy();
    const int width = source.width();
    const int height = source.height();
    const int di[4] = {0, -1, 1, 0};  // above, left, right, below
    const int dj[4] = {-1, 0, 0, 1};
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            for (int k = 0; k < 4; ++k) {
                const int ni = i + di[k];
                const int nj = j + dj[k];
                if (ni < 0 || nj < 0 || ni >= width || nj >= height) continue;
                if (isOccupied(source, ni, nj)) {
                    result.setPixel(i, j, source.pixel(ni, nj));
                    // The first occupied neighbour in the order above, left, right, below wins;
                    // this decides the colour where two shapes meet.
                    break;
                }
            }
        }
    }
    return result;
}

Placement findFreeCentre(const QImage& others, const QImage& footprint, const QPointF& target) {
    const int w = footprint.width();
    const int h = footprint.height();
    // The centre is the offset plus half the footprint, rounded down: a footprint 5 pixels wide at
    // offset 10 has its centre at column 12.
    const int halfW = static_cast<int>(w * 0.5);
    const int halfH = static_cast<int>(h * 0.5);
    // The last offsets at which the footprint still lies wholly on the others image; a negative
    // value means it never fits.
    const int dw = others.width() - w;
    const int dh = others.height() - h;
    if (dw < 0 || dh < 0) {
        return {QPointF(target.x() + 0.1 * w, target.y() + 0.1 * h), false};
    }

    const Mask bed = maskOf(others);
    const Mask model = maskOf(footprint);
    // The footprint's pixels, columns outer and rows inner.
    std::vector<std::pair<int, int>> pixels;
    // Only occupied footprint pixels are listed, so the sweep below tests just those at every
    // offset.
    for (int a = 0; a < w; ++a) {
        for (int b = 0; b < h; ++b) {
            if (model.at(a, b)) pixels.emplace_back(a, b);
        }
    }

    const auto columns = static_cast<std::size_t>(dh) + 1;
    // Each offset's overlap is stored at index i * (dh + 1) + k, so the fallback pass can reuse it
    // without counting again.
    std::vector<int> counts((static_cast<std::size_t>(dw) + 1) * columns, 0);
    const float tx = static_cast<float>(target.x());
    const float ty = static_cast<float>(target.y());
    float best = kFarthest;
    bool found = false;
    QPointF centre;
    for (int i = 0; i <= dw; ++i) {
        for (int k = 0; k <= dh; ++k) {
            int count = 0;
            for (const auto& [a, b] : pixels) {
                if (bed.at(a + i, b + k)) ++count;
            }
            counts[static_cast<std::size_t>(i) * columns + static_cast<std::size_t>(k)] = count;
            // Any overlap rules the offset out here; the count is already stored for the fallback.
            if (count != 0) continue;
            const float cx = static_cast<float>(i + halfW);
            const float cy = static_cast<float>(k + halfH);
            const float distance = (cx - tx) * (cx - tx) + (cy - ty) * (cy - ty);
            if (distance != 0.0f && distance < best) {
                best = distance;
                centre = QPointF(cx, cy);
                found = true;
            }
        }
    }
    // A free offset at or beyond kFarthest still has a count of 0, so the pass below picks the
    // first such offset and reports tooBig.
    if (found) return {centre, false};

    // Nowhere free: the first offset that overlaps least.
    int least = w * h;
    centre = QPointF(0.0, 0.0);
    for (int i = 0; i <= dw; ++i) {
        for (int k = 0; k <= dh; ++k) {
            const int count =
                counts[static_cast<std::size_t>(i) * columns + static_cast<std::size_t>(k)];
            if (count < least) {
                least = count;
                centre = QPointF(i + halfW, k + halfH);
            }
        }
    }
    return {centre, true};
}

bool moveAllowed(double px, double py, double dx, double dy, double width, double depth) {
    // The two axes are tested separately against their own limits; both must hold.
    return withinReach(px + dx, width) && withinReach(py + dy, depth);
}

bool clampMove(double px, double py, double dx, double dy, double width, double depth,
               QPointF& out) {
    // Each axis is clamped on its own and written into out, so the caller's value is consulted
    // only for an axis with no move that is outside the reach.
    out.setX(clampAxis(px, dx, width, out.x()));
    out.setY(clampAxis(py, dy, depth, out.y()));
    return out.x() != 0.0 || out.y() != 0.0;
}

}  // namespace freeplace
