#include "engine/support_grid.h"

#include <omp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <utility>

#include "engine/volume_container.h"

namespace {

constexpr double kPi = 3.141592653589793;

// A hit collected before the per-cell table is laid out.
struct RawHit {
    std::uint32_t cell;
    std::int32_t z;
    double nz;
};

// A face corner in cell units across the plan and micrometres up.
struct CellVertex {
    std::int64_t cx;
    std::int64_t cy;
    std::int64_t z;
};

// Collects the crossings of a run of faces, either only counting them (hits == nullptr) or
// writing them from the given slot on. The budget bounds this collector's own count, so that a
// hostile mesh cannot keep a counting pass busy for long either.
class HitCollector {
public:
    HitCollector(const SupportGrid& grid, RawHit* hits, std::int64_t budget)
        : grid_(grid), hits_(hits), budget_(budget) {}

    // The crossings of one column between two edge points (row, z). Rows are half-open: a span
    // that stays within one row adds nothing.
    void addColumnSpan(std::int64_t column, std::int64_t rowA, std::int64_t zA, std::int64_t rowB,
                       std::int64_t zB, double nz) {
        if (rowA > rowB) {
            std::swap(rowA, rowB);
            std::swap(zA, zB);
        }
        for (std::int64_t row = rowA; row < rowB; ++row) {
            // The corners come from the scene's current bounds, so every cell lies inside the
            // grid; a model outside those bounds must not write past the tables.
            if (!grid_.contains(column, row)) continue;
            // Overlapping faces over a wide plan (a fan of slivers from one corner) can ask for
            // more crossings than memory holds.
            if (count_ >= budget_) throw EngineBudgetExceeded("support grid");
            if (hits_) {
                const std::int64_t z = zA + (zB - zA) * (row - rowA) / (rowB - rowA);
                hits_[count_] = RawHit{static_cast<std::uint32_t>(grid_.cellIndex(
                                           static_cast<int>(column), static_cast<int>(row))),
                                       static_cast<std::int32_t>(z), nz};
            }
            ++count_;
        }
    }

    std::int64_t count() const { return count_; }

private:
    const SupportGrid& grid_;
    RawHit* hits_;
    std::int64_t budget_;
    std::int64_t count_ = 0;
};

// The z of the unit normal of a face; NaN for a face of no area, whose comparisons are all
// false, so it is never marked.
double normalZ(const IntPoint3& p0, const IntPoint3& p1, const IntPoint3& p2) {
    // Differences of 32-bit values and their products stay exact in double precision.
    const double ux = static_cast<double>(p1.x) - p0.x;
    const double uy = static_cast<double>(p1.y) - p0.y;
    const double uz = static_cast<double>(p1.z) - p0.z;
    const double vx = static_cast<double>(p2.x) - p0.x;
    const double vy = static_cast<double>(p2.y) - p0.y;
    const double vz = static_cast<double>(p2.z) - p0.z;
    const double nx = uy * vz - uz * vy;
    const double ny = uz * vx - ux * vz;
    const double nz = ux * vy - uy * vx;
    return nz / std::sqrt(nx * nx + ny * ny + nz * nz);
}

// Scan-converts one face into column crossings: the columns from the leftmost corner to the
// middle one span edge 0-1 against edge 0-2, the rest edge 1-2 against edge 0-2. Columns are
// half-open like rows, so a face within one column adds nothing.
void addFaceHits(const SupportGrid& grid, const std::array<IntPoint3, 3>& corners,
                 HitCollector& collector) {
    const double nz = normalZ(corners[0], corners[1], corners[2]);
    std::array<CellVertex, 3> v;
    for (int k = 0; k < 3; ++k) {
        v[k].cx = (corners[k].x - grid.originX) / SupportGrid::kCellSize;
        v[k].cy = (corners[k].y - grid.originY) / SupportGrid::kCellSize;
        v[k].z = corners[k].z;
    }
    // Three compare-and-swaps, exchanging only on a strictly larger column.
    auto order = [](CellVertex& a, CellVertex& b) {
        if (a.cx > b.cx) std::swap(a, b);
    };
    order(v[0], v[1]);
    order(v[1], v[2]);
    order(v[0], v[1]);

    for (std::int64_t c = v[0].cx; c < v[1].cx; ++c) {
        const std::int64_t t = c - v[0].cx;
        const std::int64_t yA = v[0].cy + (v[1].cy - v[0].cy) * t / (v[1].cx - v[0].cx);
        const std::int64_t zA = v[0].z + (v[1].z - v[0].z) * t / (v[1].cx - v[0].cx);
        const std::int64_t yB = v[0].cy + (v[2].cy - v[0].cy) * t / (v[2].cx - v[0].cx);
        const std::int64_t zB = v[0].z + (v[2].z - v[0].z) * t / (v[2].cx - v[0].cx);
        collector.addColumnSpan(c, yA, zA, yB, zB, nz);
    }
    for (std::int64_t c = v[1].cx; c < v[2].cx; ++c) {
        const std::int64_t t = c - v[1].cx;
        const std::int64_t yA = v[1].cy + (v[2].cy - v[1].cy) * t / (v[2].cx - v[1].cx);
        const std::int64_t zA = v[1].z + (v[2].z - v[1].z) * t / (v[2].cx - v[1].cx);
        const std::int64_t s = c - v[0].cx;
        const std::int64_t yB = v[0].cy + (v[2].cy - v[0].cy) * s / (v[2].cx - v[0].cx);
        const std::int64_t zB = v[0].z + (v[2].z - v[0].z) * s / (v[2].cx - v[0].cx);
        collector.addColumnSpan(c, yA, zA, yB, zB, nz);
    }
}

// Appends the crossings of every face of a model to raw, in face order. The faces are cut into
// one contiguous block per thread and collected twice: first counted, then written to slots
// found by adding up the counts in block order, so raw comes out the same on any thread count.
// Throws EngineBudgetExceeded when raw would grow past budget crossings.
void collectModelHits(const SupportGrid& grid, const zelkVolume& model, std::vector<RawHit>& raw,
                      std::int64_t budget) {
    const std::int64_t faceCount = static_cast<std::int64_t>(model.faces.size());
    const std::int64_t already = static_cast<std::int64_t>(raw.size());
    const std::int64_t room = std::max<std::int64_t>(0, budget - already);
    // Small meshes are not worth the threads.
    const std::int64_t blockCount =
        faceCount < 65536 ? 1 : std::max<std::int64_t>(1, omp_get_max_threads());
    auto blockBegin = [&](std::int64_t block) { return faceCount * block / blockCount; };
    auto collect = [&](std::int64_t block, HitCollector& collector) {
        for (std::int64_t f = blockBegin(block); f < blockBegin(block + 1); ++f) {
            const MeshFace& face = model.faces[static_cast<std::size_t>(f)];
            const std::array<IntPoint3, 3> corners{{model.vertices[face.corners[0]].ipos,
                                                    model.vertices[face.corners[1]].ipos,
                                                    model.vertices[face.corners[2]].ipos}};
            addFaceHits(grid, corners, collector);
        }
    };

    // Pass 1: the count of every block. A block alone past the room ends the count at once.
    std::vector<std::int64_t> counts(static_cast<std::size_t>(blockCount), 0);
    std::atomic<bool> overBudget{false};
#pragma omp parallel for schedule(static) if (blockCount > 1)
    for (std::int64_t block = 0; block < blockCount; ++block) {
        HitCollector counter(grid, nullptr, room);
        try {
            collect(block, counter);
            counts[static_cast<std::size_t>(block)] = counter.count();
        } catch (const EngineBudgetExceeded&) {
            overBudget = true;
        }
    }
    std::int64_t total = 0;
    for (const std::int64_t count : counts) total += count;
    if (overBudget || total > room) throw EngineBudgetExceeded("support grid");

    // Pass 2: every block writes its own slots.
    raw.resize(static_cast<std::size_t>(already + total));
    std::vector<std::int64_t> first(static_cast<std::size_t>(blockCount), already);
    for (std::int64_t block = 1; block < blockCount; ++block)
        first[block] = first[block - 1] + counts[block - 1];
#pragma omp parallel for schedule(static) if (blockCount > 1)
    for (std::int64_t block = 0; block < blockCount; ++block) {
        // The same faces and budget as in the count: nothing can throw here.
        HitCollector writer(grid, raw.data() + first[block], room);
        collect(block, writer);
    }
}

// Lays the collected hits out per cell (in collection order) and sorts each cell by height.
void buildHitTable(SupportGrid& grid, const std::vector<RawHit>& raw) {
    const int cells = grid.cellCount();
    grid.firstHit.assign(static_cast<std::size_t>(cells) + 1, 0);
    for (const RawHit& hit : raw) ++grid.firstHit[hit.cell + 1];
    for (int cell = 0; cell < cells; ++cell) grid.firstHit[cell + 1] += grid.firstHit[cell];
    grid.hits.resize(raw.size());
    std::vector<std::uint32_t> next(grid.firstHit.begin(), grid.firstHit.end() - 1);
    for (const RawHit& hit : raw) grid.hits[next[hit.cell]++] = SupportHit{hit.z, hit.nz};
    // Each cell sorts only its own range.
#pragma omp parallel for schedule(dynamic, 1024) if (raw.size() > 65536)
    for (int cell = 0; cell < cells; ++cell) {
        std::stable_sort(grid.hits.begin() + grid.hitBegin(cell),
                         grid.hits.begin() + grid.hitEnd(cell),
                         [](const SupportHit& a, const SupportHit& b) { return a.z < b.z; });
    }
}

bool insideFootprint(const PolygonSet& footprint, std::int64_t column, std::int64_t row) {
    for (const Polygon& polygon : footprint) {
        if (polygon.containsPoint(column, row, false)) return true;
    }
    return false;
}

// Marks of one cell by the angle rule: every overhanging hit, or only the lowest one.
void markCell(SupportGrid& grid, int cell, bool everyHit, double threshold) {
    const std::size_t begin = grid.hitBegin(cell);
    const std::size_t end = grid.hitEnd(cell);
    if (begin == end) return;
    if (!everyHit) {
        if (-grid.hits[begin].nz > threshold) grid.needSupport[begin] = 1;
        return;
    }
    for (std::size_t i = begin; i < end; ++i) {
        if (-grid.hits[i].nz > threshold) grid.needSupport[i] = 1;
    }
}

}  // namespace

void SupportGrid::clear() {
    std::vector<std::uint32_t>().swap(firstHit);
    std::vector<SupportHit>().swap(hits);
    std::vector<std::uint8_t>().swap(needSupport);
    std::vector<std::uint8_t>().swap(occupied);
    hasSupport = 0;
}

double SupportGrid::overhangThreshold(int supportAngle) {
    return std::sin(supportAngle / 180.0 * kPi);
}

std::size_t SupportGrid::lowestHitAtOrAbove(int cell, std::int32_t z) const {
    const auto begin = hits.begin() + hitBegin(cell);
    const auto end = hits.begin() + hitEnd(cell);
    const auto found = std::lower_bound(
        begin, end, z, [](const SupportHit& hit, std::int32_t height) { return hit.z < height; });
    return static_cast<std::size_t>(found - hits.begin());
}

bool SupportGrid::hasUnsupportedOverhang() const {
    const double threshold = overhangThreshold(supportAngle);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (-hits[i].nz > threshold && needSupport[i] == 0 && hits[i].z >= 1) return true;
    }
    return false;
}

void SupportGrid::updateHasSupport() {
    hasSupport = 0;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (needSupport[i] != 0 && hits[i].z != 0) {
            hasSupport = 1;
            return;
        }
    }
}

void generateSupportGrid(SupportGrid& grid, VolumeContainer& models, int supportAngle,
                         bool everywhere, int xyDistance, int zDistance, int horizontalExpansion,
                         int layerHeight, std::int64_t hitBudget) {
    constexpr std::int64_t kCell = SupportGrid::kCellSize;
    grid.clear();
    grid.hasSupport = 1;
    grid.cellSize = SupportGrid::kCellSize;
    grid.supportAngle = supportAngle;
    grid.everywhere = everywhere ? 1 : 0;
    grid.xyDistance = xyDistance;
    grid.zDistance = zDistance;
    grid.horizontalExpansion = horizontalExpansion;
    grid.layerHeight = layerHeight;

    // One empty cell of margin on every side, so the outer ring never holds a surface.
    grid.originX = models.minCorner.x - kCell;
    grid.originY = models.minCorner.y - kCell;
    grid.columns = static_cast<int>((models.maxCorner.x + kCell - grid.originX) / kCell + 1);
    grid.rows = static_cast<int>((models.maxCorner.y + kCell - grid.originY) / kCell + 1);
    grid.footprint.clear();

    std::vector<RawHit> raw;
    for (int m = 0; zelkVolume* model = models.getVolume(m); ++m) {
        const std::int64_t x0 = (model->cornerMin.x - kCell - grid.originX) / kCell;
        const std::int64_t x1 = (model->cornerMax.x + kCell - grid.originX) / kCell;
        const std::int64_t y0 = (model->cornerMin.y - kCell - grid.originY) / kCell;
        const std::int64_t y1 = (model->cornerMax.y + kCell - grid.originY) / kCell;
        const PolygonSet rectangle{
            Polygon{IntPoint(x0, y0), IntPoint(x1, y0), IntPoint(x1, y1), IntPoint(x0, y1)}};
        grid.footprint = grid.footprint.unionWith(rectangle);

        try {
            collectModelHits(grid, *model, raw, hitBudget);
        } catch (...) {
            // A half-built grid must not survive: the next run starts it again.
            grid.clear();
            throw;
        }
    }
    buildHitTable(grid, raw);
    std::vector<RawHit>().swap(raw);

    const double threshold = SupportGrid::overhangThreshold(supportAngle);
    const int cells = grid.cellCount();
    grid.needSupport.assign(grid.hits.size(), 0);
    grid.occupied.assign(static_cast<std::size_t>(cells), 0);
    // Each cell marks only its own hits and its own occupancy.
#pragma omp parallel for schedule(static) if (grid.hits.size() > 65536)
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const int cell = grid.cellIndex(column, row);
            if (everywhere) {
                markCell(grid, cell, true, threshold);
            } else if (supportAngle > 0) {
                markCell(grid, cell, false, threshold);
            }
            const bool hasHits = grid.hitBegin(cell) != grid.hitEnd(cell);
            grid.occupied[cell] = hasHits || insideFootprint(grid.footprint, column, row);
        }
    }

    // From here on the origin is the centre of cell (0, 0).
    grid.originX += kCell / 2;
    grid.originY += kCell / 2;
}

void SupportEditLayer::buildAtHeight(SupportGrid* supportGrid, int z) {
    grid = supportGrid;
    editHeight = z;
    cellState.clear();
    if (!grid || grid->firstHit.empty()) return;
    cellState.assign(static_cast<std::size_t>(grid->cellCount()), kNoSurface);
    for (int row = 1; row + 1 < grid->rows; ++row) {
        for (int column = 1; column + 1 < grid->columns; ++column) {
            const int cell = grid->cellIndex(column, row);
            const std::size_t hit = grid->lowestHitAtOrAbove(cell, z);
            if (hit == grid->hitEnd(cell)) continue;
            cellState[cell] = grid->needSupport[hit] != 0 ? kMarked : kUnmarked;
        }
    }
}

int SupportEditLayer::stateAt(int column, int row) const {
    if (!grid || !grid->contains(column, row)) return kNoSurface;
    const std::size_t cell = static_cast<std::size_t>(grid->cellIndex(column, row));
    return cell < cellState.size() ? cellState[cell] : kNoSurface;
}

void SupportEditLayer::addSupportAt(double x, double y) { brush(x, y, true); }

void SupportEditLayer::removeSupportAt(double x, double y) { brush(x, y, false); }

void SupportEditLayer::brush(double x, double y, bool add) {
    if (!grid || grid->firstHit.empty()) return;
    constexpr std::int64_t kCell = SupportGrid::kCellSize;
    const std::int64_t px = static_cast<std::int64_t>(x * 1000.0);
    const std::int64_t py = static_cast<std::int64_t>(y * 1000.0);
    const std::int64_t cx = (px - grid->originX) / kCell;
    const std::int64_t cy = (py - grid->originY) / kCell;
    const std::int64_t radius = brushRadius;
    const std::int64_t firstColumn = std::max<std::int64_t>(cx - radius, 0);
    const std::int64_t lastColumn = std::min<std::int64_t>(cx + radius, grid->columns - 1);
    const std::int64_t firstRow = std::max<std::int64_t>(cy - radius, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(cy + radius, grid->rows - 1);
    const bool stateBuilt = cellState.size() == static_cast<std::size_t>(grid->cellCount());
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
        for (std::int64_t column = firstColumn; column <= lastColumn; ++column) {
            const std::int64_t dx = cx - column;
            const std::int64_t dy = cy - row;
            if (dx * dx + dy * dy > radius * radius) continue;
            const int cell = grid->cellIndex(static_cast<int>(column), static_cast<int>(row));
            const std::size_t hit = grid->lowestHitAtOrAbove(cell, editHeight);
            if (hit == grid->hitEnd(cell)) continue;
            grid->needSupport[hit] = add ? 1 : 0;
            if (stateBuilt && cellState[cell] != kNoSurface) {
                cellState[cell] = add ? kMarked : kUnmarked;
            }
        }
    }
}

void SupportEditLayer::clearSupportMarks() {
    if (!grid) return;
    std::fill(grid->needSupport.begin(), grid->needSupport.end(), 0);
}

void SupportEditLayer::markSupportByAngle(int placement) {
    if (!grid) return;
    clearSupportMarks();
    if (placement != 1 && placement != 2) return;
    const double threshold = SupportGrid::overhangThreshold(grid->supportAngle);
    for (int cell = 0; cell + 1 < static_cast<int>(grid->firstHit.size()); ++cell) {
        markCell(*grid, cell, placement == 2, threshold);
    }
}

int SupportEditLayer::setBrushRadius(int cells) {
    brushRadius = cells;
    return brushRadius;
}
