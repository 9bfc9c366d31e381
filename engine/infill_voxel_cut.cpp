// Cutting the voxel lattice at a layer height and clipping the cut to a layer part.
//
// The mesh height of a grid point grows by one step per unit of its index sum. The plane at
// height h lies between the grid points of index sum S and S + 1, so it crosses exactly the
// faces whose low corner has index sum S or S - 1. In one lattice plane those faces follow
// each other along a straight line, each sharing an edge with the next; a run of wall faces
// along that line is one straight segment.

#include <algorithm>

#include "engine/infill_voxel.h"

InfillVoxel::Vec3 InfillVoxel::latticeToMesh(const Vec3& p) const {
    const double in[3] = {p.x, p.y, p.z};
    double q[3];
    for (int r = 0; r < 3; ++r)
        q[r] = mInverse_[r][0] * in[0] + mInverse_[r][1] * in[1] + mInverse_[r][2] * in[2];
    double out[3];
    for (int r = 0; r < 3; ++r) out[r] = b_[r][0] * q[0] + b_[r][1] * q[1] + b_[r][2] * q[2];
    return Vec3{out[0], out[1], out[2]};
}

namespace {

// Per orientation (0 z-faces, 1 x-faces, 2 y-faces): the axis across its planes, the in-plane
// axis a layer's cut walks along, and the other in-plane axis (0 x, 1 y, 2 z).
constexpr int kPlaneOf[3] = {2, 0, 1};
constexpr int kAlongOf[3] = {0, 1, 0};
constexpr int kAcrossOf[3] = {1, 2, 2};

}  // namespace

void InfillVoxel::keepWallsOnly() {
    const int points[3] = {nx_, ny_, nz_};
    const std::int8_t wall = static_cast<std::int8_t>(latticeType_);
    for (int o = 0; o < 3; ++o) {
        const std::int64_t along = points[kAlongOf[o]] - 1;
        const std::int64_t across = points[kAcrossOf[o]] - 1;
        const std::int64_t planes = points[kPlaneOf[o]] - 1;
        wallRow_[o] = along;
        wallPlane_[o] = (along + across - 1) * along;
        wallBits_[o].assign(static_cast<std::size_t>((planes * wallPlane_[o] + 63) / 64), 0);
        const std::vector<std::int8_t>& faces = planeFaces(o);
        for (int x = 0; x <= nx_ - 2; ++x) {
            for (int y = 0; y <= ny_ - 2; ++y) {
                for (int z = 0; z <= nz_ - 2; ++z) {
                    if (faces[cellIndex(x, y, z)] != wall) continue;
                    const int g[3] = {x, y, z};
                    const std::int64_t a = g[kAlongOf[o]];
                    const std::int64_t bit =
                        g[kPlaneOf[o]] * wallPlane_[o] + (a + g[kAcrossOf[o]]) * wallRow_[o] + a;
                    wallBits_[o][bit >> 6] |= std::uint64_t{1} << (bit & 63);
                }
            }
        }
    }
    // The face states are no longer needed: give their memory back.
    std::vector<std::int8_t>().swap(zFaces_);
    std::vector<std::int8_t>().swap(xFaces_);
    std::vector<std::int8_t>().swap(yFaces_);
}

bool InfillVoxel::isWall(int orientation, int x, int y, int z) const {
    const int g[3] = {x, y, z};
    const std::int64_t a = g[kAlongOf[orientation]];
    const std::int64_t bit = g[kPlaneOf[orientation]] * wallPlane_[orientation] +
                             (a + g[kAcrossOf[orientation]]) * wallRow_[orientation] + a;
    return (wallBits_[orientation][bit >> 6] >> (bit & 63)) & 1;
}

double InfillVoxel::gridPointHeight(int x, int y, int z) const {
    const double s = voxelSize_;
    return latticeToMesh(Vec3{origin_.x + s * x, origin_.y + s * y, origin_.z + s * z}).z;
}

IntPoint InfillVoxel::edgePoint(const std::array<int, 3>& from, const std::array<int, 3>& to,
                                double height) const {
    const double low = gridPointHeight(from[0], from[1], from[2]);
    const double high = gridPointHeight(to[0], to[1], to[2]);
    const double f = (height - low) / (high - low);
    const double s = voxelSize_;
    const Vec3 lattice{origin_.x + s * (from[0] + f * (to[0] - from[0])),
                       origin_.y + s * (from[1] + f * (to[1] - from[1])),
                       origin_.z + s * (from[2] + f * (to[2] - from[2]))};
    const Vec3 mesh = latticeToMesh(lattice);
    return IntPoint(static_cast<std::int64_t>(mesh.x * 1000.0),
                    static_cast<std::int64_t>(mesh.y * 1000.0));
}

void InfillVoxel::cutWalls(double height, std::vector<IntPoint>& cut) const {
    cut.clear();

    // S: walk from grid point (0, 0, 0) along x, then y, then z until the height passes h.
    int sum = -1;
    {
        int p[3] = {0, 0, 0};
        double previous = gridPointHeight(0, 0, 0);
        const int last[3] = {nx_ - 1, ny_ - 1, nz_ - 1};
        for (int axis = 0; axis < 3 && sum < 0; ++axis) {
            while (p[axis] < last[axis]) {
                ++p[axis];
                const double current = gridPointHeight(p[0], p[1], p[2]);
                if (previous <= height && height < current) {
                    sum = p[0] + p[1] + p[2] - 1;
                    break;
                }
                previous = current;
            }
        }
    }
    if (sum < 0) return;

    const int points[3] = {nx_, ny_, nz_};
    // Cutting order: x-faces, y-faces, z-faces, each plane by plane.
    for (int o : {1, 2, 0}) {
        const std::uint64_t* bits = wallBits_[o].data();
        const int planeAxis = kPlaneOf[o];
        const int alongAxis = kAlongOf[o];
        const int acrossAxis = kAcrossOf[o];
        const int lastA = points[alongAxis] - 2;
        const int lastB = points[acrossAxis] - 2;
        auto wallBit = [&](std::int64_t bit) { return (bits[bit >> 6] >> (bit & 63)) & 1; };
        for (int plane = 0; plane <= points[planeAxis] - 2; ++plane) {
            const int m = sum - plane;
            if (m < 0) break;
            auto gridPoint = [&](int a, int b) {
                std::array<int, 3> g;
                g[planeAxis] = plane;
                g[alongAxis] = a;
                g[acrossAxis] = b;
                return g;
            };
            // Walking with a rising, the line passes face (a, m - a), whose low corner has
            // sum S, then face (a, m - 1 - a), whose low corner has sum S - 1. A run enters
            // its first face through the edge from sum S to sum S + 1 on its low-a side and
            // leaves its last face through the one on its high-a side.
            auto entry = [&](int a, int b, int half) {
                return half == 0 ? edgePoint(gridPoint(a, b), gridPoint(a, b + 1), height)
                                 : edgePoint(gridPoint(a, b + 1), gridPoint(a + 1, b + 1), height);
            };
            auto exit = [&](int a, int b, int half) {
                return half == 0 ? edgePoint(gridPoint(a, b), gridPoint(a + 1, b), height)
                                 : edgePoint(gridPoint(a + 1, b), gridPoint(a + 1, b + 1), height);
            };
            const int firstA = std::max(0, m - 1 - lastB);
            const int endA = std::min(lastA, m);
            // The bits of diagonal m and of diagonal m - 1 at a = 0.
            const std::int64_t rowS =
                plane * wallPlane_[o] + static_cast<std::int64_t>(m) * wallRow_[o];
            const std::int64_t rowBelow = rowS - wallRow_[o];
            bool inRun = false;
            int lastWall[3] = {0, 0, 0};  // a, b and half of the run's latest face
            for (int a = firstA; a <= endA; ++a) {
                for (int half = 0; half < 2; ++half) {
                    const int b = m - half - a;
                    if (b < 0 || b > lastB) continue;
                    if (!wallBit((half == 0 ? rowS : rowBelow) + a)) {
                        if (inRun) {
                            cut.push_back(exit(lastWall[0], lastWall[1], lastWall[2]));
                            inRun = false;
                        }
                        continue;
                    }
                    if (!inRun) {
                        cut.push_back(entry(a, b, half));
                        inRun = true;
                    }
                    lastWall[0] = a;
                    lastWall[1] = b;
                    lastWall[2] = half;
                }
            }
            if (inRun) cut.push_back(exit(lastWall[0], lastWall[1], lastWall[2]));
        }
    }
}

void InfillVoxel::clipSegment(const IntPoint& p0, const IntPoint& p1, const PolygonSet& grown,
                              PolygonSet& result) const {
    if (grown.empty()) return;
    const std::int64_t dx = p1.X - p0.X;
    const std::int64_t dy = p1.Y - p0.Y;
    const std::int64_t minX = std::min(p0.X, p1.X);
    const std::int64_t maxX = std::max(p0.X, p1.X);
    const std::int64_t minY = std::min(p0.Y, p1.Y);
    const std::int64_t maxY = std::max(p0.Y, p1.Y);

    std::vector<double> params = {0.0, 1.0};
    for (const Polygon& polygon : grown) {
        if (polygon.size() < 2) continue;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const IntPoint& q0 = polygon[i];
            const IntPoint& q1 = polygon[(i + 1) % polygon.size()];
            // An edge wholly beside the segment's box cannot cross it.
            if (std::max(q0.X, q1.X) < minX || std::min(q0.X, q1.X) > maxX ||
                std::max(q0.Y, q1.Y) < minY || std::min(q0.Y, q1.Y) > maxY)
                continue;
            const std::int64_t ex = q1.X - q0.X;
            const std::int64_t ey = q1.Y - q0.Y;
            const __int128 denom = static_cast<__int128>(dx) * ey - static_cast<__int128>(dy) * ex;
            if (denom == 0) continue;
            const std::int64_t wx = q0.X - p0.X;
            const std::int64_t wy = q0.Y - p0.Y;
            const __int128 tNum = static_cast<__int128>(wx) * ey - static_cast<__int128>(wy) * ex;
            const __int128 uNum = static_cast<__int128>(wx) * dy - static_cast<__int128>(wy) * dx;
            const double t = static_cast<double>(tNum) / static_cast<double>(denom);
            const double u = static_cast<double>(uNum) / static_cast<double>(denom);
            if (t > 0.0 && t < 1.0 && u > 0.0 && u <= 1.0) params.push_back(t);
        }
    }
    std::sort(params.begin(), params.end());

    auto at = [&](double t) {
        return IntPoint(static_cast<std::int64_t>(p0.X + t * dx),
                        static_cast<std::int64_t>(p0.Y + t * dy));
    };
    for (std::size_t i = 0; i + 1 < params.size(); ++i) {
        const IntPoint a = at(params[i]);
        const IntPoint b = at(params[i + 1]);
        const std::int64_t midX = (a.X + b.X) / 2;
        const std::int64_t midY = (a.Y + b.Y) / 2;
        // A point on an edge of the grown outline counts as outside.
        if (grown.containsPoint(midX, midY, false)) result.push_back(Polygon{a, b});
    }
}
