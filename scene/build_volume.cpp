// The margins, the box test and the zone tests of the build-volume check.

#include "scene/build_volume.h"

#include <algorithm>
#include <cmath>

#include "engine/config_settings.h"

namespace buildvolume {

namespace {

bool hasRaft(const ConfigSettings& first) {
    return first.raftBaseThickness > 0 && first.raftInterfaceThickness > 0;
}

}  // namespace

double xyMargin(const ConfigSettings& first, const ConfigSettings& support) {
    // Micrometres until the end. The first term is half a line's diagonal: the outermost line
    // of a raft or skirt may run at 45 degrees.
    double margin = 0.0;
    if (hasRaft(first)) {
        margin = std::sqrt(2.0) * first.raftBaseLinewidth / 2.0 + first.raftMargin +
                 first.extrusionWidth;
    } else if (first.skirtLineCount != 0) {
        const double width = first.layer0extrusionWidth;
        margin = std::sqrt(2.0) * width / 2.0 + width * first.skirtLineCount + first.skirtDistance +
                 width;
    }
    if (support.supportPlacement != 0) margin += first.supportHorizontalExpansion;
    return margin * 0.001;
}

double zMargin(const ConfigSettings& first) {
    if (!hasRaft(first)) return 0.0;
    const double micrometres =
        static_cast<double>(first.raftSurfaceLayers) * first.raftSurfaceThickness +
        first.raftAirGapAll + first.raftInterfaceThickness + first.raftBaseThickness + 100.0;
    return micrometres * 0.001;
}

std::array<int, 3> printableBox(const std::array<int, 3>& bed, const std::array<int, 3>& offset,
                                bool replication) {
    const int width = bed[0] + 2 * offset[0];
    return {replication ? width / 2 : width, bed[1] + 2 * offset[1], bed[2]};
}

std::array<float, 3> maxSizeFromMachine(const std::array<int, 3>& bed, const QVector3D& margin,
                                        const std::array<int, 3>& offset, bool replication) {
    const int width = bed[0] + 2 * offset[0];
    return {static_cast<float>((replication ? width / 2 : width) - 2.0f * margin.x()),
            static_cast<float>(bed[1] + 2 * offset[1] - 2.0f * margin.y()),
            static_cast<float>(bed[2] - margin.z())};
}

bool insideBox(const QVector3D& min, const QVector3D& max, double xm, double ym, double zm,
               const std::array<int, 3>& box) {
    const double t = kTolerance;
    return !(min.x() < xm - t || min.y() < ym - t || min.z() < -t || max.x() > box[0] - xm + t ||
             max.y() > box[1] - ym + t || max.z() > box[2] - zm + t);
}

bool occupied(const QImage& image, int column, int row) {
    if (column < 0 || row < 0 || column >= image.width() || row >= image.height()) return false;
    return qBlue(image.pixel(column, row)) != 0;
}

int rearZoneColumns(double xm) { return std::max(4, static_cast<int>(std::ceil(xm))); }

int rearZoneRows(double ym) { return std::max(14, static_cast<int>(std::ceil(ym))); }

bool reachesRearZone(const QImage& top, int columns, int rows) {
    for (int i = 0; i <= columns; ++i) {
        for (int j = 0; j <= rows; ++j) {
            if (occupied(top, i, j) || occupied(top, top.width() - 1 - i, j)) return true;
        }
    }
    return false;
}

bool reachesFrontBlock(const QImage& side, int columns, int rows) {
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            if (occupied(side, i, j)) return true;
        }
    }
    return false;
}

namespace {

// The width in millimetres of one pixel of an image drawn over a platform length: the images
// are sized in whole millimetres (at least one pixel) and the projection spans the full length.
// 0 for a length under a millimetre, which no test here treats as clear.
double pixelSize(float length) {
    const double millimetres = static_cast<double>(length);
    if (!(millimetres >= 1.0)) return 0.0;
    return millimetres / static_cast<double>(static_cast<int>(length));
}

}  // namespace

bool clearOfRearZone(const QVector3D& min, const QVector3D& max, const QVector3D& platform,
                     int columns, int rows) {
    // Top image: column c spans x in [c, c + 1) pixels, row r spans y below the rear edge by
    // r .. r + 1 pixels.
    const double px = pixelSize(platform.x());
    const double py = pixelSize(platform.y());
    if (px == 0.0 || py == 0.0) return false;
    const int width = static_cast<int>(platform.x());
    const bool belowRows =
        static_cast<double>(max.y()) < static_cast<double>(platform.y()) - (rows + 3) * py;
    const bool betweenColumns = static_cast<double>(min.x()) > (columns + 3) * px &&
                                static_cast<double>(max.x()) < (width - columns - 3) * px;
    return belowRows || betweenColumns;
}

bool clearOfFrontBlock(const QVector3D& min, const QVector3D& max, const QVector3D& platform,
                       int columns, int rows) {
    // Side image: column c spans y in [c, c + 1) pixels from the front edge, row r spans z
    // below the top by r .. r + 1 pixels.
    const double py = pixelSize(platform.y());
    const double pz = pixelSize(platform.z());
    if (py == 0.0 || pz == 0.0) return false;
    return static_cast<double>(min.y()) > (columns + 2) * py ||
           static_cast<double>(max.z()) < static_cast<double>(platform.z()) - (rows + 2) * pz;
}

}  // namespace buildvolume
