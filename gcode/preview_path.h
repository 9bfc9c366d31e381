#pragma once

// The moves of one layer as the layer preview draws them: runs of points by path type and
// cartridge. The G-code writer records them while it writes; the preview's G-code reader makes
// them from a file.

#include <cstdint>
#include <vector>

// Path type codes of the preview and of the emitter's pathType, named after the path styles.
enum PathTypeCode : std::uint8_t {
    kPathTravel = 0,
    kPathSkirt = 1,
    kPathSkin = 2,
    kPathWallInner = 3,
    kPathWallOuter = 4,
    kPathFill = 5,
    kPathSupport = 6,
    kPathPreRetract0 = 7,
    kPathOverMove0 = 8,
    kPathPreRetractX = 9,
    kPathOverMoveX = 10,
    kPathRaft = 11,
    kPathSupportSkin = 12,
    kPathWipeTower = 13,
};

struct PreviewPoint {
    double x = 0.0;  // mm
    double y = 0.0;
    double z = 0.0;
};

// One run of moves of one path type within a layer, starting where the head was before it.
struct PreviewPath {
    std::vector<PreviewPoint> points;
    std::uint8_t pathType = kPathTravel;
    std::int32_t extruder = 0;
};
