// Building the voxel lattice: the model in the lattice frame, the grid with its empty border,
// the cells the surface passes through, the outside, and the first downward corners. The
// wall passes live in infill_voxel_walls.cpp, the layer cut in infill_voxel_cut.cpp.

#include "engine/infill_voxel.h"

#include <QString>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "base/daily_log.h"
#include "model/zelk_volume.h"
#include "platform/numeric_locale.h"

namespace {

using Clock = std::chrono::steady_clock;

// Wall-clock seconds from start to now on the steady clock, used only for the timing lines that
// generate() prints.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Truncates toward zero rather than flooring. Grid coordinates are measured from an origin three
// cubes below the lowest vertex, so they are normally positive and truncation then gives the index
// of the containing cell.
int truncToInt(double value) { return static_cast<int>(value); }

// Empties a container and hands its memory back (clear() keeps the capacity).
template <typename Container>
void release(Container& container) {
    // The empty temporary takes over the old buffer and frees it at the end of the statement, so
    // the container's capacity really drops to zero.
    Container().swap(container);
}

}  // namespace

// a_ has orthonormal rows, so its transpose b_ is its inverse. m_ and mInverse_ are built as a
// matrix with l on the diagonal and m off it, together with its closed-form inverse.
InfillVoxel::InfillVoxel() {
    const double r6 = std::sqrt(6.0);
    const double r3 = std::sqrt(3.0);
    const double r2 = std::sqrt(2.0);
    // Takes the vertical axis onto the cube diagonal (1, 1, 1) / sqrt(3).
    a_ = {{{r6 / 3.0, 0.0, r3 / 3.0},
           {-r6 / 6.0, r2 / 2.0, r3 / 3.0},
           {-r6 / 6.0, -r2 / 2.0, r3 / 3.0}}};
    // b_ is the transpose of a_, which for these orthonormal rows is the inverse rotation from the
    // lattice frame back to the model frame.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) b_[i][j] = a_[j][i];
    // A shear along the diagonal; with these values it is the identity, kept so that the
    // frame change stays one place to tune the lattice shape.
    const double l = (std::sqrt(16.0) + 2.0) / 6.0;
    // l = (4 + 2) / 6 = 1 and m = (4 - 4) / 12 = 0, which gives the identity.
    const double m = (4.0 - std::sqrt(16.0)) / 12.0;
    // This is the determinant of the matrix with l on the diagonal and m off it, (l - m)^2 (l +
    // 2m). It is 1 here and would be zero for l = m or l = -2m, where no inverse exists.
    const double det = 2.0 * m * m * m + l * l * l - 3.0 * l * m * m;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            m_[i][j] = i == j ? l : m;
            // These are the inverse entries: on the diagonal (l + m) / ((l - m)(l + 2m)), off it
            // -m / ((l - m)(l + 2m)), both written over the determinant.
            mInverse_[i][j] = i == j ? (l * l - m * m) / det : (m * m - m * l) / det;
        }
    }
}

InfillVoxel::~InfillVoxel() = default;

void InfillVoxel::setMesh(zelkVolume* model) {
    // The old lattice is dropped before the new pointer is stored, so walls from one model can
    // never serve another. The object does not own the model.
    clear();
    mesh_ = model;
}

void InfillVoxel::clear() {
    // The lattice type, the cell limit and the model pointer survive a clear.
    freeGrid();
    release(latticeVertices_);
}

// Frees everything that only generate() needs. The face arrays and the finished wall bits stay.
void InfillVoxel::freeWorkAreas() {
    release(cellStates_);
    for (auto& plane : visited_) release(plane);
    release(floodStack_);
    release(corners_);
    release(group_);
    release(groupSize_);
    release(groupMembers_);
    for (int r = 0; r < 3; ++r) {
        release(classMembers_[r]);
        release(classes_[r]);
        release(classWritten_[r]);
    }
    release(replaced_);
    release(planeBackup_);
}

void InfillVoxel::freeGrid() {
    freeWorkAreas();
    release(zFaces_);
    release(xFaces_);
    release(yFaces_);
    for (auto& bits : wallBits_) release(bits);
    cutPoints_.clear();
    // A rebuilt lattice must be cut again, even at a height equal to the one cached before.
    cutValid_ = false;
    nx_ = ny_ = nz_ = 0;
    voxelSize_ = 0.0f;
    coarsened_ = false;
    stamp_ = 0;
    writeCount_ = 0;
    refreshedAt_ = 0;
    // wallBits_ is released above, so hasLattice() is false from here until a new build finishes.
    refreshAll_ = true;
    totalArea_ = 0;
    lastWorkValid_ = false;
}

void InfillVoxel::generate(double lineDistance, bool reduceOverhang) {
    const auto start = Clock::now();
    clear();
    // The negated comparison also rejects a NaN line distance. Because clear() has already run,
    // every early return leaves the object without a lattice.
    if (!(lineDistance > 0.0) || !mesh_ || mesh_->vertices.empty()) return;
    if (latticeType_ != 0 && latticeType_ != 1) return;

    rotateMesh();
    // The cube edge is 2.5 times the line distance. For example, a 0.8 mm line distance asks for a
    // 2 mm cube before the cell limit is applied.
    buildGrid(static_cast<float>(lineDistance * 3.0 / 1.2));
    // Order matters here: surface cells must be marked before the outside flood, because the flood
    // stops at them. Corners are collected only after the face states set by markOutside exist.
    markSurfaceCells();
    platform::fprintfC(stdout,
                       "(InfillVoxel Class) Time of boundary unit block detection : %lfsec\n",
                       secondsSince(start));
    const auto outsideStart = Clock::now();
    markOutside();
    platform::fprintfC(stdout, "(InfillVoxel Class) Time of outside propagation : %lfsec\n",
                       secondsSince(outsideStart));
    collectCorners();

    if (reduceOverhang) {
        for (;;) {
            // totalArea_ is zeroed before every step, and the loop ends at the first step that
            // returns false.
            totalArea_ = 0;
            if (!supportBestCorner()) break;
        }
    } else {
        // The loop body is empty: supportNextCorner does all the work and the loop stops when it
        // returns false.
        while (supportNextCorner()) {
        }
    }

    // Cutting layers needs only which faces are walls.
    keepWallsOnly();
    freeWorkAreas();
    // The vertices are released directly because clear() would also free the wall bits that were
    // just kept.
    release(latticeVertices_);
    platform::fprintfC(stdout, "Total Area : %d\n", totalArea_);
    platform::fprintfC(stdout, "(InfillVoxel Class) Total time of infill generation: %lfsec\n",
                       secondsSince(start));
}

void InfillVoxel::rotateMesh() {
    latticeVertices_.resize(mesh_->vertices.size());
    for (std::size_t i = 0; i < mesh_->vertices.size(); ++i) {
        // Vertex positions are integer micrometres; scaling by 0.001 makes the lattice frame
        // millimetres, in the same unit as the cube size.
        const IntPoint3& ipos = mesh_->vertices[i].ipos;
        // The rotation a_ is applied first and the shear m_ second. mesh_ must be non-null, which
        // generate() checks before calling this.
        const double v[3] = {ipos.x * 0.001, ipos.y * 0.001, ipos.z * 0.001};
        double rotated[3];
        for (int r = 0; r < 3; ++r)
            rotated[r] = a_[r][0] * v[0] + a_[r][1] * v[1] + a_[r][2] * v[2];
        double p[3];
        for (int r = 0; r < 3; ++r)
            p[r] = m_[r][0] * rotated[0] + m_[r][1] * rotated[1] + m_[r][2] * rotated[2];
        latticeVertices_[i] = Vec3{p[0], p[1], p[2]};
    }
}

void InfillVoxel::buildGrid(float voxelSize) {
    freeGrid();
    // front() requires at least one vertex, which generate() guarantees before calling this.
    Vec3 low = latticeVertices_.front();
    Vec3 high = low;
    for (const Vec3& p : latticeVertices_) {
        low.x = std::min(low.x, p.x);
        low.y = std::min(low.y, p.y);
        low.z = std::min(low.z, p.z);
        high.x = std::max(high.x, p.x);
        high.y = std::max(high.y, p.y);
        high.z = std::max(high.z, p.z);
    }
    const double lows[3] = {low.x, low.y, low.z};
    const double highs[3] = {high.x, high.y, high.z};
    // Grid points per axis: at least three empty cells on every side of the model.
    auto pointsAlong = [&](int axis, float s) {
        const double sd = s;
        // This counts grid points, not cells. For example, a 10 mm span with 2 mm cubes gives
        // ceil(22 / 2) = 11 points along the axis, which is 10 cells.
        return std::ceil(((highs[axis] + 3.0 * sd) - (lows[axis] - 3.0 * sd)) / sd);
    };
    auto cellsFor = [&](float s) {
        double cells = 1.0;
        for (int axis = 0; axis < 3; ++axis) cells *= pointsAlong(axis, s) - 1.0;
        return cells;
    };

    // A lattice past the cell limit would take the memory of the whole machine (or overflow
    // the cell index); the cube is enlarged until it fits, which keeps an infill in the model.
    const float requested = voxelSize;
    // A zero or negative size is replaced by a tiny cube that the loop below then enlarges.
    // Because it differs from the requested size, such a build is always reported as coarsened.
    float s = voxelSize > 0.0f ? voxelSize : 1e-6f;
    // Cell indices are 32-bit in the flood lists.
    const double limit = static_cast<double>(
        std::min<std::int64_t>(std::max<std::int64_t>(cellLimit_, 1000), INT32_MAX));
    for (double cells = cellsFor(s); !(cells <= limit); cells = cellsFor(s)) {
        // Cell count scales as 1 / s^3, so the cube root of the excess is about the factor needed.
        // For example, 64M cells against a 32M limit gives a factor of cbrt(2), about 1.26. A
        // non-finite count simply doubles the cube.
        const double factor = std::isfinite(cells) ? std::cbrt(cells / limit) : 2.0;
        // The 1.01 floor guarantees progress when ceil() leaves the count just above the limit.
        // The negated test in the loop also keeps going while the count is NaN.
        s = static_cast<float>(s * std::max(factor, 1.01));
    }
    if (s != requested) {
        coarsened_ = true;
        const std::string note = platform::formatC(
            "Voxel infill lattice limited to %lld cells: cube size raised from %lf to %lf mm",
            static_cast<long long>(cellLimit_), static_cast<double>(requested),
            static_cast<double>(s));
        platform::fprintfC(stdout, "%s\n", note.c_str());
        writeLog(QString::fromStdString(note));
    }

    voxelSize_ = s;
    const double sd = s;
    origin_ = Vec3{low.x - 3.0 * sd, low.y - 3.0 * sd, low.z - 3.0 * sd};
    nx_ = static_cast<int>(pointsAlong(0, s));
    ny_ = static_cast<int>(pointsAlong(1, s));
    nz_ = static_cast<int>(pointsAlong(2, s));
    // The product is formed in size_t so that the three int factors cannot overflow.
    const std::size_t cells = static_cast<std::size_t>(nx_ - 1) * (ny_ - 1) * (nz_ - 1);
    // Every cell and face starts as interior. Only the surface marking and the outside flood
    // change these states.
    cellStates_.assign(cells, kInterior);
    zFaces_.assign(cells, kInterior);
    xFaces_.assign(cells, kInterior);
    yFaces_.assign(cells, kInterior);
    // There is one visited plane per face orientation: z faces span x by y, x faces span y by z,
    // and y faces span x by z.
    visited_[0].assign(static_cast<std::size_t>(nx_ - 1) * (ny_ - 1), 0);
    visited_[1].assign(static_cast<std::size_t>(ny_ - 1) * (nz_ - 1), 0);
    visited_[2].assign(static_cast<std::size_t>(nx_ - 1) * (nz_ - 1), 0);
    // The visited marks were just zeroed, so stamps can restart at zero.
    stamp_ = 0;
    platform::fprintfC(stdout, "Number of voxel for infill : %d, %d, %d\n", nx_, ny_, nz_);
}

void InfillVoxel::markCell(int x, int y, int z, std::int8_t mark) {
    // Rounding can put a point a hair outside the grid; such a mark is dropped.
    if (x < 0 || y < 0 || z < 0 || x > nx_ - 2 || y > ny_ - 2 || z > nz_ - 2) return;
    std::int8_t& state = cellStates_[cellIndex(x, y, z)];
    // An upward mark always wins. A plain surface mark never downgrades a cell that is already
    // upward.
    if (mark == kUpwardSurface) {
        state = kUpwardSurface;
    } else if (state != kUpwardSurface) {
        state = kSurface;
    }
}

void InfillVoxel::markSurfaceCells() {
    const double s = voxelSize_;
    const double originAxes[3] = {origin_.x, origin_.y, origin_.z};
    // sin 45° is about 0.707, so a face counts as upward only when its unit normal points within
    // 45° of vertical in the model frame.
    const double upward = std::sin(M_PI / 4.0);
    using G = std::array<double, 3>;
    auto markAt = [&](const std::array<int, 3>& cell, std::int8_t mark) {
        markCell(cell[0], cell[1], cell[2], mark);
    };

    for (const MeshFace& face : mesh_->faces) {
        // Upward test on the model's own orientation, in mm.
        const IntPoint3& i0 = mesh_->vertices[face.corners[0]].ipos;
        const IntPoint3& i1 = mesh_->vertices[face.corners[1]].ipos;
        const IntPoint3& i2 = mesh_->vertices[face.corners[2]].ipos;
        const double e1[3] = {(i1.x - i0.x) * 0.001, (i1.y - i0.y) * 0.001, (i1.z - i0.z) * 0.001};
        const double e2[3] = {(i2.x - i0.x) * 0.001, (i2.y - i0.y) * 0.001, (i2.z - i0.z) * 0.001};
        const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                             e1[0] * e2[1] - e1[1] * e2[0]};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        // A degenerate face, whose cross product has zero length, is always marked as plain
        // surface. With lattice type 0, every face is.
        const std::int8_t mark =
            latticeType_ == 1 && length > 0.0 && n[2] / length > upward ? kUpwardSurface : kSurface;

        G g[3];
        G p[3];
        std::array<int, 3> t[3];
        for (int k = 0; k < 3; ++k) {
            const Vec3& v = latticeVertices_[face.corners[k]];
            p[k] = {v.x, v.y, v.z};
            for (int axis = 0; axis < 3; ++axis) {
                // g is the vertex in cube units from the grid origin, and t is the cell that holds
                // it. The vertex cells are marked first.
                g[k][axis] = (p[k][axis] - originAxes[axis]) / s;
                t[k][axis] = truncToInt(g[k][axis]);
            }
            markAt(t[k], mark);
        }

        // Every grid plane an edge crosses: the cells on both sides of the crossing point.
        for (int k = 0; k < 3; ++k) {
            const G& from = g[k];
            const G& to = g[(k + 1) % 3];
            for (int axis = 0; axis < 3; ++axis) {
                // When both ends share a cell along this axis, the edge crosses no grid plane of
                // that axis.
                if (truncToInt(from[axis]) == truncToInt(to[axis])) continue;
                const G& lo = from[axis] < to[axis] ? from : to;
                const G& hi = from[axis] < to[axis] ? to : from;
                for (double plane = std::ceil(lo[axis]); plane < hi[axis]; plane += 1.0) {
                    const double f = (plane - lo[axis]) / (hi[axis] - lo[axis]);
                    std::array<int, 3> cell;
                    for (int other = 0; other < 3; ++other)
                        cell[other] = truncToInt(lo[other] + f * (hi[other] - lo[other]));
                    cell[axis] = truncToInt(plane) - 1;
                    markAt(cell, mark);
                    cell[axis] = truncToInt(plane);
                    markAt(cell, mark);
                }
            }
        }

        int differingAxes = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (t[0][axis] != t[1][axis] || t[0][axis] != t[2][axis]) ++differingAxes;
        }
        // If the three vertex cells differ along at most one axis, the triangle lies in a single
        // row of cells, and the edge marks already cover every cell of that row.
        if (differingAxes < 2) continue;

        // The inside of a larger triangle: scanned across the two axes along which it is
        // flattest, sampling the third (dominant) axis at every grid line crossing.
        double ln[3];
        {
            const double a[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
            const double b[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
            ln[0] = std::fabs(a[1] * b[2] - a[2] * b[1]);
            ln[1] = std::fabs(a[2] * b[0] - a[0] * b[2]);
            // These are the absolute components of the triangle's normal. The largest one names
            // the axis the triangle faces most directly; ties go to the lower axis (on an exact
            // tie of all three, axis 0).
            ln[2] = std::fabs(a[0] * b[1] - a[1] * b[0]);
        }
        int dominant;
        if (ln[2] > ln[0] && ln[2] > ln[1]) {
            dominant = 2;
        } else if (ln[1] > ln[0]) {
            dominant = 1;
        } else {
            dominant = 0;
        }
        const int first = (dominant + 1) % 3;
        const int second = (dominant + 2) % 3;

        // The vertices are sorted along the first scan axis. The middle vertex b splits the
        // triangle into a lower section (edges a-c and a-b) and an upper section (edges a-c and
        // b-c).
        G sorted[3] = {g[0], g[1], g[2]};
        std::sort(sorted, sorted + 3,
                  [first](const G& l, const G& r) { return l[first] < r[first]; });
        const G& a = sorted[0];
        const G& b = sorted[1];
        const G& c = sorted[2];
        auto along = [first](const G& from, const G& to, double w) {
            const double f = (w - from[first]) / (to[first] - from[first]);
            G out;
            for (int axis = 0; axis < 3; ++axis)
                out[axis] = from[axis] + f * (to[axis] - from[axis]);
            return out;
        };
        // At slice w, this walks the segment between the two edges. Each integer crossing on the
        // second axis marks the 2x2 cells around grid line (w, z) at the interpolated dominant
        // index. The loop runs only when lo < hi, so its division never meets zero.
        auto scanSection = [&](double w, const G& pl, const G& ql) {
            const double lo = std::min(pl[second], ql[second]);
            const double hi = std::max(pl[second], ql[second]);
            for (double z = std::ceil(lo); z < hi; z += 1.0) {
                const double f = (z - pl[second]) / (ql[second] - pl[second]);
                const int d = truncToInt(pl[dominant] + f * (ql[dominant] - pl[dominant]));
                const int wi = truncToInt(w);
                const int zi = truncToInt(z);
                for (int dw = -1; dw <= 0; ++dw) {
                    for (int dz = -1; dz <= 0; ++dz) {
                        std::array<int, 3> cell;
                        cell[first] = wi + dw;
                        cell[second] = zi + dz;
                        cell[dominant] = d;
                        markAt(cell, mark);
                    }
                }
            }
        };
        for (double w = std::ceil(a[first]); w < b[first]; w += 1.0)
            scanSection(w, along(a, c, w), along(a, b, w));
        for (double w = std::ceil(b[first]); w < c[first]; w += 1.0)
            scanSection(w, along(a, c, w), along(b, c, w));
    }
}

void InfillVoxel::floodOutside(std::vector<std::int32_t>& stack, int x, int y, int z) {
    // Cells of the border layer are never flooded: they keep the flood inside the arrays.
    if (x < 1 || y < 1 || z < 1 || x > nx_ - 3 || y > ny_ - 3 || z > nz_ - 3) return;
    std::int8_t& state = cellStates_[cellIndex(x, y, z)];
    if (state < kInterior) return;
    // A cell is marked when it is pushed, not when it is popped, so each cell enters the lists at
    // most once.
    state = kOutside;
    stack.push_back(static_cast<std::int32_t>(cellIndex(x, y, z)));
}

void InfillVoxel::markOutside() {
    // Breadth first by generations: the frontier of a flood through the box is a surface, so
    // the work lists stay near the size of one lattice plane.
    const std::int64_t strideX = static_cast<std::int64_t>(ny_ - 1) * (nz_ - 1);
    // These strides invert cellIndex = z + (nz - 1) * (y + (ny - 1) * x).
    const std::int64_t strideY = nz_ - 1;
    std::vector<std::int32_t> current;
    std::vector<std::int32_t> next;
    // The seed (1, 1, 1) lies in the empty margin below the model's lowest corner on every axis.
    floodOutside(current, 1, 1, 1);
    while (!current.empty()) {
        for (std::int32_t cell : current) {
            const int x = static_cast<int>(cell / strideX);
            const int y = static_cast<int>((cell % strideX) / strideY);
            const int z = static_cast<int>(cell % strideY);
            floodOutside(next, x - 1, y, z);
            floodOutside(next, x + 1, y, z);
            floodOutside(next, x, y - 1, z);
            floodOutside(next, x, y + 1, z);
            floodOutside(next, x, y, z - 1);
            floodOutside(next, x, y, z + 1);
        }
        current.swap(next);
        // After the swap, next holds the old frontier. Clearing it keeps its capacity for the next
        // generation.
        next.clear();
    }

    // Each cell's six faces: its own three low faces and the low faces of the next cells up
    // each axis. Faces next to the outside first; surface faces overwrite them.
    auto setFaces = [&](std::int8_t cellState, std::int8_t faceState) {
        for (int x = 1; x <= nx_ - 3; ++x) {
            for (int y = 1; y <= ny_ - 3; ++y) {
                for (int z = 1; z <= nz_ - 3; ++z) {
                    const std::int64_t c = cellIndex(x, y, z);
                    if (cellStates_[c] != cellState) continue;
                    zFaces_[c] = faceState;
                    xFaces_[c] = faceState;
                    yFaces_[c] = faceState;
                    zFaces_[c + 1] = faceState;
                    xFaces_[c + strideX] = faceState;
                    yFaces_[c + strideY] = faceState;
                }
            }
        }
    };
    setFaces(kOutside, kOutside);
    setFaces(kSurface, kSurface);
    if (latticeType_ == 1) setFaces(kUpwardSurface, kUpwardSurface);
}

bool InfillVoxel::cornerFacesHold(const Corner& c) const {
    // The face state that counts as wall equals the lattice type: kSurface for type 0 and
    // kUpwardSurface for type 1.
    const std::int8_t wall = static_cast<std::int8_t>(latticeType_);
    // With up along (1, 1, 1), grid point (x, y, z) is the lowest point of cell (x, y, z). The
    // three low faces meeting there must be walls, and none of the six faces that continue those
    // planes past the point toward -x, -y or -z may be a wall.
    const std::int64_t here = cellIndex(c.x, c.y, c.z);
    if (zFaces_[here] != wall || xFaces_[here] != wall || yFaces_[here] != wall) return false;
    const std::int64_t below = cellIndex(c.x, c.y, c.z - 1);
    const std::int64_t left = cellIndex(c.x - 1, c.y, c.z);
    const std::int64_t front = cellIndex(c.x, c.y - 1, c.z);
    return zFaces_[front] != wall && zFaces_[left] != wall && xFaces_[below] != wall &&
           xFaces_[front] != wall && yFaces_[left] != wall && yFaces_[below] != wall;
}

void InfillVoxel::collectCorners() {
    corners_.clear();
    for (int x = 1; x <= nx_ - 3; ++x) {
        for (int y = 1; y <= ny_ - 3; ++y) {
            for (int z = 1; z <= nz_ - 3; ++z) {
                Corner c;
                c.x = x;
                c.y = y;
                c.z = z;
                if (!cornerFacesHold(c)) continue;
                // Corners whose low-side neighbour cell is outside are skipped.
                if (cellStates_[cellIndex(x - 1, y, z)] == kOutside ||
                    cellStates_[cellIndex(x, y - 1, z)] == kOutside ||
                    cellStates_[cellIndex(x, y, z - 1)] == kOutside)
                    continue;
                corners_.push_back(c);
            }
        }
    }
    // The corner list was replaced, and cached class measures refer to positions in the old list,
    // so they must all be recomputed.
    invalidateAllClasses();
}

void InfillVoxel::layerLines(const PolygonSet& outline, PolygonSet& result, int lineWidth,
                             int overlapPercent, double height) {
    if (!hasLattice()) return;
    // Every part of one layer is cut at the same height: cut once per height.
    if (!cutValid_ || cutHeight_ != height) {
        cutWalls(height, cutPoints_);
        cutHeight_ = height;
        cutValid_ = true;
    }
    clipCut(cutPoints_, outline, result, lineWidth, overlapPercent);
}

std::vector<IntPoint> InfillVoxel::cutAt(double height) const {
    std::vector<IntPoint> points;
    if (hasLattice()) cutWalls(height, points);
    return points;
}

void InfillVoxel::clipCut(const std::vector<IntPoint>& cut, const PolygonSet& outline,
                          PolygonSet& result, int lineWidth, int overlapPercent) const {
    if (!hasLattice()) return;
    const PolygonSet grown =
        outline.offset((lineWidth * overlapPercent) / 100, ClipperLib::jtMiter);
    if (grown.empty()) return;
    // Points are consumed in pairs as segment ends, and an odd last point is ignored.
    for (std::size_t i = 0; i + 1 < cut.size(); i += 2)
        clipSegment(cut[i], cut[i + 1], grown, result);
}
