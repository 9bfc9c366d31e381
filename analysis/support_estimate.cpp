#include "analysis/support_estimate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/support_grid.h"
#include "model/zelk_volume.h"

namespace {

constexpr std::int64_t kCell = 400;  // µm
// Support material per micrometre of gap under one cell: 0.001 x (400 x 0.01)^2.
constexpr double kSupportPerMicrometre = 0.001 * (kCell * 0.01) * (kCell * 0.01);

// One face corner in cells (x, row) with its height in µm.
struct CellCorner {
    std::int64_t x = 0;
    std::int64_t row = 0;
    std::int64_t z = 0;
};

// Row and height where the edge from e to f crosses column x (e.x < f.x), in integers.
void edgeAt(const CellCorner& e, const CellCorner& f, std::int64_t x, std::int64_t& row,
            std::int64_t& z) {
    const std::int64_t span = f.x - e.x;
    row = (x - e.x) * (f.row - e.row) / span + e.row;
    z = (x - e.x) * (f.z - e.z) / span + e.z;
}

// Adds the face's hits to the cells it covers; the columns are half-open, and so are the rows
// between the two edges, so faces sharing an edge never hit a cell twice.
void rasteriseFace(const std::array<CellCorner, 3>& corners, double normalZ,
                   const SupportGrid& grid, std::vector<std::vector<SupportHit>>& cells) {
    std::array<CellCorner, 3> sorted = corners;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CellCorner& a, const CellCorner& b) { return a.x < b.x; });
    const CellCorner& a = sorted[0];
    const CellCorner& b = sorted[1];
    const CellCorner& c = sorted[2];
    for (std::int64_t x = a.x; x < c.x; ++x) {
        std::int64_t row1 = 0;
        std::int64_t z1 = 0;
        std::int64_t row2 = 0;
        std::int64_t z2 = 0;
        edgeAt(a, c, x, row1, z1);
        if (x < b.x) {
            edgeAt(a, b, x, row2, z2);
        } else {
            edgeAt(b, c, x, row2, z2);
        }
        if (row1 > row2) {
            std::swap(row1, row2);
            std::swap(z1, z2);
        }
        const double rows = static_cast<double>(row2 - row1);
        for (std::int64_t j = row1; j < row2; ++j) {
            if (!grid.contains(x, j)) continue;
            const double t = static_cast<double>(j - row1) / rows;
            SupportHit hit;
            hit.z = static_cast<std::int32_t>(static_cast<double>(z1) +
                                              t * static_cast<double>(z2 - z1));
            hit.nz = normalZ;
            cells[static_cast<std::size_t>(
                      grid.cellIndex(static_cast<int>(x), static_cast<int>(j)))]
                .push_back(hit);
        }
    }
}

// True when two faces of the group touch as a top and a bottom face: their normals' product,
// truncated to a whole number, is negative.
bool holdsTouchingFaces(const SupportHit* first, const SupportHit* end) {
    if (end - first < 2) return false;
    for (const SupportHit* p = first; p != end; ++p) {
        for (const SupportHit* q = p + 1; q != end; ++q) {
            if (std::trunc(p->nz * q->nz) < 0.0) return true;
        }
    }
    return false;
}

}  // namespace

double estimateSupportAndOverhang(SupportGrid& grid, const zelkVolume& model, int supportAngle,
                                  bool everywhere, int xyDistance, int zDistance,
                                  int horizontalExpansion, double& overhangCost) {
    grid.clear();
    grid.hasSupport = 1;
    grid.supportAngle = supportAngle;
    grid.everywhere = everywhere ? 1 : 0;
    grid.xyDistance = xyDistance;
    grid.zDistance = zDistance;
    grid.horizontalExpansion = horizontalExpansion;
    grid.originX = model.cornerMin.x;
    grid.originY = model.cornerMin.y;
    grid.cellSize = static_cast<int>(kCell);
    grid.columns = static_cast<int>(
        (static_cast<std::int64_t>(model.cornerMax.x) - model.cornerMin.x) / kCell + 1);
    grid.rows = static_cast<int>(
        (static_cast<std::int64_t>(model.cornerMax.y) - model.cornerMin.y) / kCell + 1);

    std::vector<std::vector<SupportHit>> cells(static_cast<std::size_t>(grid.cellCount()));
    for (const MeshFace& face : model.faces) {
        std::array<CellCorner, 3> corners;
        std::array<IntPoint3, 3> p;
        for (int k = 0; k < 3; ++k) {
            p[k] = model.vertices[static_cast<std::size_t>(face.corners[k])].ipos;
            corners[k].x = (static_cast<std::int64_t>(p[k].x) - grid.originX) / kCell;
            corners[k].row = (static_cast<std::int64_t>(p[k].y) - grid.originY) / kCell;
            corners[k].z = p[k].z;
        }
        const double ux = static_cast<double>(p[1].x) - p[0].x;
        const double uy = static_cast<double>(p[1].y) - p[0].y;
        const double uz = static_cast<double>(p[1].z) - p[0].z;
        const double vx = static_cast<double>(p[2].x) - p[0].x;
        const double vy = static_cast<double>(p[2].y) - p[0].y;
        const double vz = static_cast<double>(p[2].z) - p[0].z;
        const double nx = uy * vz - uz * vy;
        const double ny = uz * vx - ux * vz;
        const double nz = ux * vy - uy * vx;
        const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (!(length > 0.0)) continue;  // no area, no normal
        rasteriseFace(corners, nz / length, grid, cells);
    }

    // The grid keeps the hits sorted per cell, with an unset mark each.
    grid.firstHit.assign(cells.size() + 1, 0);
    std::size_t total = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::sort(cells[i].begin(), cells[i].end(),
                  [](const SupportHit& a, const SupportHit& b) { return a.z < b.z; });
        grid.firstHit[i] = static_cast<std::uint32_t>(total);
        total += cells[i].size();
    }
    grid.firstHit[cells.size()] = static_cast<std::uint32_t>(total);
    grid.hits.reserve(total);
    for (std::vector<SupportHit>& cell : cells) {
        grid.hits.insert(grid.hits.end(), cell.begin(), cell.end());
        std::vector<SupportHit>().swap(cell);
    }
    grid.needSupport.assign(total, 0);

    const double s = std::sin(supportAngle / 180.0 * 3.141592653589793);
    double support = 0.0;
    double overhang = 0.0;
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        const SupportHit* first = grid.hits.data() + grid.hitBegin(cell);
        const SupportHit* end = grid.hits.data() + grid.hitEnd(cell);
        const std::ptrdiff_t count = end - first;
        // Hits alternate between entering and leaving the solid: the even ones face down and
        // the gap below each is empty.
        for (std::ptrdiff_t k = 0; k < count; k += 2) {
            if (-first[k].nz <= s) continue;
            const std::int64_t height =
                k == 0 ? first[k].z : static_cast<std::int64_t>(first[k].z) - first[k - 1].z;
            support += static_cast<double>(height) * kSupportPerMicrometre;
        }
        // Each group of equal heights is judged when the next height starts; the last group
        // (the top) never.
        const SupportHit* group = first;
        for (const SupportHit* hit = first + (count > 0 ? 1 : 0); hit < end; ++hit) {
            if (hit->z == (hit - 1)->z) continue;
            const SupportHit& previous = *(hit - 1);
            if (!holdsTouchingFaces(group, hit) && -previous.nz > s && previous.z > 1) {
                overhang += 1.0 / -previous.nz;
            }
            group = hit;
        }
    }
    overhangCost += overhang;
    return support;
}
