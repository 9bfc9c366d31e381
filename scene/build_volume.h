#pragma once

// The arithmetic of the build-volume check that needs no OpenGL: the margins that adhesion and
// support need around and under a model, the largest box a model may fill, the box test of a
// world bounding box and the restricted-zone tests on occupancy images. Lengths in millimetres
// unless a name says otherwise; the engine settings hold micrometres.
//
// Occupancy images have one pixel per millimetre; a pixel is occupied when its blue channel is
// not 0 (the models are drawn in (index, 0, 255) on opaque black).

#include <QImage>
#include <QVector3D>
#include <array>

class ConfigSettings;

namespace buildvolume {

// Result codes of the check.
constexpr int kInRange = 1;
constexpr int kOutOfBox = 0;
constexpr int kRearZone = -1;
constexpr int kFrontBlock = -2;

// How far a bounding box may pass a limit and still count as inside, mm.
constexpr double kTolerance = 1e-4;

// The side margin (the same in x and y): a raft's, else a skirt's, else 0, plus the support's
// horizontal expansion when the support cartridge's settings place support. first supplies the
// lengths, support the support switch.
double xyMargin(const ConfigSettings& first, const ConfigSettings& support);
// The bottom margin: what a raft lifts the model by, else 0.
double zMargin(const ConfigSettings& first);

// The printable box of the scene: (W + 2 ox, D + 2 oy, H), the width halved in integer
// arithmetic in the replication mode (only the left half prints).
std::array<int, 3> printableBox(const std::array<int, 3>& bed, const std::array<int, 3>& offset,
                                bool replication);

// The largest box a model may fill for the given margins and offsets.
std::array<float, 3> maxSizeFromMachine(const std::array<int, 3>& bed, const QVector3D& margin,
                                        const std::array<int, 3>& offset, bool replication);

// True when the bounding box lies inside box less the side margins xm, ym (offsets included)
// and the bottom margin zm, within kTolerance. The floor is z = 0 whatever zm is.
bool insideBox(const QVector3D& min, const QVector3D& max, double xm, double ym, double zm,
               const std::array<int, 3>& box);

bool occupied(const QImage& image, int column, int row);

// The rear corner zones on the top image (row 0 the rear edge): columns 0 .. w and the same
// counted from the right edge, rows 0 .. d, all bounds included, with w = max(4, ceil(xm)) and
// d = max(14, ceil(ym)).
int rearZoneColumns(double xm);
int rearZoneRows(double ym);
bool reachesRearZone(const QImage& top, int columns, int rows);

// The front upper block on the side image (column 0 the front edge, row 0 the top of the box):
// columns [0, columns) and rows [0, rows).
bool reachesFrontBlock(const QImage& side, int columns, int rows);

// Whether a model inside the world bounds min..max covers no pixel that reachesRearZone /
// reachesFrontBlock read on the occupancy images of a platform (x, y, z) millimetres large:
// then the zone test is false without drawing the image. The bounds must stay two pixels clear
// of the zone, which covers the rounding of the bounds and of the rasteriser; a platform under
// a millimetre or bounds that are not numbers are never clear.
bool clearOfRearZone(const QVector3D& min, const QVector3D& max, const QVector3D& platform,
                     int columns, int rows);
bool clearOfFrontBlock(const QVector3D& min, const QVector3D& max, const QVector3D& platform,
                       int columns, int rows);

}  // namespace buildvolume
