#include "analysis/support_estimate.h"

#include <omp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/parallel_guard.h"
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

// A face ready for the raster: its corners in cells with heights, in ascending cell x (ties
// in face order), and the z of its unit normal.
struct RasterFace {
    std::array<CellCorner, 3> corners;
    double normalZ = 0.0;
};

// False for a face without area: it has no normal and adds no hit.
bool prepareFace(const zelkVolume& model, const MeshFace& face, std::int64_t originX,
                 std::int64_t originY, RasterFace& out) {
    std::array<IntPoint3, 3> p;
    for (int k = 0; k < 3; ++k) {
        p[k] = model.vertices[static_cast<std::size_t>(face.corners[k])].ipos;
        out.corners[k].x = (static_cast<std::int64_t>(p[k].x) - originX) / kCell;
        out.corners[k].row = (static_cast<std::int64_t>(p[k].y) - originY) / kCell;
        out.corners[k].z = p[k].z;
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
    if (!(length > 0.0)) return false;
    out.normalZ = nz / length;
    // A stable insertion sort by cell x: corners of equal x keep the face's order.
    std::array<CellCorner, 3>& c = out.corners;
    if (c[1].x < c[0].x) std::swap(c[0], c[1]);
    if (c[2].x < c[1].x) {
        std::swap(c[1], c[2]);
        if (c[1].x < c[0].x) std::swap(c[0], c[1]);
    }
    return true;
}

// Hands the face's hits, with their cell indices, to addHit; the columns are half-open, and so
// are the rows between the two edges, so faces sharing an edge never hit a cell twice.
template <typename AddHit>
void rasteriseFace(const RasterFace& face, const SupportGrid& grid, AddHit&& addHit) {
    const CellCorner& a = face.corners[0];
    const CellCorner& b = face.corners[1];
    const CellCorner& c = face.corners[2];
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
            hit.nz = face.normalZ;
            const int cell = grid.cellIndex(static_cast<int>(x), static_cast<int>(j));
            addHit(static_cast<std::size_t>(cell), hit);
        }
    }
}

// Fills the grid's hit list: per cell its hits in face order, then sorted by z. The faces are
// rastered twice in chunks, once to count each chunk's hits per cell and once to write them at
// their places, so every cell receives its hits in face order whatever the thread count, and
// the unstable sort by z then orders equal heights the same way on every run.
void rasteriseModel(const zelkVolume& model, SupportGrid& grid) {
    const std::size_t cellCount = static_cast<std::size_t>(grid.cellCount());
    const int faceCount = static_cast<int>(model.faces.size());
    // One chunk per thread, at most 16 (each holds a count per cell); a small mesh is one chunk,
    // since waking the team would cost more than its raster.
    const int chunks = faceCount < 100000 ? 1 : std::max(1, std::min(omp_get_max_threads(), 16));
    const auto chunkBegin = [faceCount, chunks](int chunk) {
        return static_cast<int>(static_cast<std::int64_t>(faceCount) * chunk / chunks);
    };
    // counts[chunk][cell]: first the chunk's hits in the cell, then where the next one goes.
    std::vector<std::vector<std::uint32_t>> counts(static_cast<std::size_t>(chunks));
    const std::int64_t originX = grid.originX;
    const std::int64_t originY = grid.originY;
    // Each chunk's count per cell is a list of its own: memory may run out there.
    ParallelMemoryGuard memory;
#pragma omp parallel for schedule(static, 1) if (chunks > 1)
    for (int chunk = 0; chunk < chunks; ++chunk) {
        memory.run([&] {
            std::vector<std::uint32_t>& count = counts[static_cast<std::size_t>(chunk)];
            count.assign(cellCount, 0);
            RasterFace face;
            for (int f = chunkBegin(chunk); f < chunkBegin(chunk + 1); ++f) {
                if (!prepareFace(model, model.faces[static_cast<std::size_t>(f)], originX, originY,
                                 face)) {
                    continue;
                }
                rasteriseFace(face, grid,
                              [&count](std::size_t cell, const SupportHit&) { ++count[cell]; });
            }
        });
    }
    memory.rethrowIfFailed();
    grid.firstHit.assign(cellCount + 1, 0);
    std::uint32_t total = 0;
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        grid.firstHit[cell] = total;
        for (std::vector<std::uint32_t>& count : counts) {
            const std::uint32_t n = count[cell];
            count[cell] = total;
            total += n;
        }
    }
    grid.firstHit[cellCount] = total;
    grid.hits.resize(total);
    SupportHit* const hits = grid.hits.data();
#pragma omp parallel for schedule(static, 1) if (chunks > 1)
    for (int chunk = 0; chunk < chunks; ++chunk) {
        std::vector<std::uint32_t>& next = counts[static_cast<std::size_t>(chunk)];
        RasterFace face;
        for (int f = chunkBegin(chunk); f < chunkBegin(chunk + 1); ++f) {
            if (!prepareFace(model, model.faces[static_cast<std::size_t>(f)], originX, originY,
                             face)) {
                continue;
            }
            rasteriseFace(face, grid, [&next, hits](std::size_t cell, const SupportHit& hit) {
                hits[next[cell]++] = hit;
            });
        }
    }
    const int cells = static_cast<int>(cellCount);
#pragma omp parallel for schedule(dynamic, 256) if (chunks > 1)
    for (int cell = 0; cell < cells; ++cell) {
        std::sort(hits + grid.hitBegin(cell), hits + grid.hitEnd(cell),
                  [](const SupportHit& a, const SupportHit& b) { return a.z < b.z; });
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

    rasteriseModel(model, grid);
    grid.needSupport.assign(grid.hits.size(), 0);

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
