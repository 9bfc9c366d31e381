// The wall passes of the voxel lattice: plane floods, the measures that rank the downward
// corners, and the two passes that close one corner region per step.
//
// A plane flood spreads over the faces of one orientation inside one lattice plane. Its
// result depends only on the face states, and the set of faces it reaches does not depend on
// the visiting order, so it runs on an explicit stack. A flood started on a passable face
// that may spread reaches the same region from every face of that region; corners starting
// inside a region already flooded in the same plane take its size without flooding again.
//
// Both measures work class by class (one direction, one plane): a class's floods read only
// the faces of cells in its plane, and entries group only within their class. Each class
// keeps its result while no write flood touches its plane and its corners stay the same, so
// a closing step re-floods only the planes it changed.

#include <algorithm>
#include <cstdio>

#include "engine/infill_voxel.h"
#include "platform/numeric_locale.h"

namespace {

// Orientation o (0 z-faces, 1 x-faces, 2 y-faces) is also the corner direction that floods
// it. The in-plane axes of each orientation, first and second (0 x, 1 y, 2 z), and the axis
// across its planes.
constexpr int kFirstAxis[3] = {0, 1, 2};
constexpr int kSecondAxis[3] = {1, 2, 0};
constexpr int kPlaneAxis[3] = {2, 0, 1};

}  // namespace

std::vector<std::int8_t>& InfillVoxel::planeFaces(int orientation) {
    return orientation == 0 ? zFaces_ : orientation == 1 ? xFaces_ : yFaces_;
}

void InfillVoxel::nextStamp() {
    if (++stamp_ == 0) {
        // After four billion floods the stamps wrap: start the marks afresh.
        for (auto& plane : visited_) std::fill(plane.begin(), plane.end(), 0);
        stamp_ = 1;
    }
}

void InfillVoxel::restartStampsIfNearWrap() {
    // Stamps of one class must not wrap while the class shares its floods.
    if (stamp_ < 0xF0000000u) return;
    for (auto& plane : visited_) std::fill(plane.begin(), plane.end(), 0);
    stamp_ = 0;
}

InfillVoxel::FloodResult InfillVoxel::floodPlane(int orientation, int cell, int u, int v,
                                                 bool write) {
    const std::int8_t wall = static_cast<std::int8_t>(latticeType_);
    // Passable: an interior face, or (with lattice type 1) a plain surface face.
    auto passable = [wall](std::int8_t state) {
        return (state == kInterior || state == kSurface) && state != wall;
    };
    const int points[3] = {nx_, ny_, nz_};
    const std::int64_t strides[3] = {static_cast<std::int64_t>(ny_ - 1) * (nz_ - 1), nz_ - 1, 1};
    const int axis1 = kFirstAxis[orientation];
    const int axis2 = kSecondAxis[orientation];
    const int n1 = points[axis1];
    const int n2 = points[axis2];
    const std::int64_t stride1 = strides[axis1];
    const std::int64_t stride2 = strides[axis2];
    std::int8_t* faces = planeFaces(orientation).data();
    // Stepping along an axis crosses the face perpendicular to that axis on the higher cell
    // (axis x: x-faces, y: y-faces, z: z-faces, that is orientation (axis + 1) % 3).
    const std::int8_t* cross1 = planeFaces((axis1 + 1) % 3).data();
    const std::int8_t* cross2 = planeFaces((axis2 + 1) % 3).data();
    std::uint32_t* marks = visited_[orientation].data();
    const int rowLength = n2 - 1;

    FloodResult result;
    result.shareable =
        !write && passable(faces[cell]) && u >= 1 && u <= n1 - 3 && v >= 1 && v <= n2 - 3;
    if (!write) nextStamp();
    const std::uint32_t stamp = stamp_;

    floodStack_.clear();
    auto take = [&](std::int64_t face, int fu, int fv) {
        if (write) {
            faces[face] = wall;
            result.u0 = std::min(result.u0, fu);
            result.u1 = std::max(result.u1, fu);
            result.v0 = std::min(result.v0, fv);
            result.v1 = std::max(result.v1, fv);
        } else {
            marks[fu * rowLength + fv] = stamp;
        }
        ++result.count;
        floodStack_.push_back(StackEntry{static_cast<std::int32_t>(face), fu, fv});
    };
    auto tryStep = [&](std::int64_t next, int nu, int nv, std::int8_t crossing) {
        if (!write && marks[nu * rowLength + nv] == stamp) return;
        if (!passable(faces[next]) || crossing == wall) return;
        take(next, nu, nv);
    };

    result.u0 = u;
    result.u1 = u;
    result.v0 = v;
    result.v1 = v;
    take(cell, u, v);
    while (!floodStack_.empty()) {
        const StackEntry e = floodStack_.back();
        floodStack_.pop_back();
        // Faces in the border rows are reached but do not spread.
        if (e.u < 1 || e.u > n1 - 3 || e.v < 1 || e.v > n2 - 3) continue;
        const std::int64_t c = e.cell;
        tryStep(c - stride1, e.u - 1, e.v, cross1[c]);
        tryStep(c + stride1, e.u + 1, e.v, cross1[c + stride1]);
        tryStep(c - stride2, e.u, e.v - 1, cross2[c]);
        tryStep(c + stride2, e.u, e.v + 1, cross2[c + stride2]);
    }
    return result;
}

InfillVoxel::FloodResult InfillVoxel::floodZFaces(int x, int y, int z, bool write) {
    const FloodResult result = floodPlane(0, static_cast<int>(cellIndex(x, y, z)), x, y, write);
    if (write) markWritten(0, z, result);
    return result;
}

InfillVoxel::FloodResult InfillVoxel::floodXFaces(int x, int y, int z, bool write) {
    const FloodResult result = floodPlane(1, static_cast<int>(cellIndex(x, y, z)), y, z, write);
    if (write) markWritten(1, x, result);
    return result;
}

InfillVoxel::FloodResult InfillVoxel::floodYFaces(int x, int y, int z, bool write) {
    const FloodResult result = floodPlane(2, static_cast<int>(cellIndex(x, y, z)), z, x, write);
    if (write) markWritten(2, y, result);
    return result;
}

InfillVoxel::FloodResult InfillVoxel::floodFrom(const Corner& c, int direction, bool write) {
    switch (direction) {
        case 0:
            return floodZFaces(c.x - 1, c.y, c.z, write);
        case 1:
            return floodXFaces(c.x, c.y - 1, c.z, write);
        default:
            return floodYFaces(c.x, c.y, c.z - 1, write);
    }
}

int InfillVoxel::startFaceCell(const Corner& c, int direction) const {
    return static_cast<int>(direction == 0   ? cellIndex(c.x - 1, c.y, c.z)
                            : direction == 1 ? cellIndex(c.x, c.y - 1, c.z)
                                             : cellIndex(c.x, c.y, c.z - 1));
}

bool InfillVoxel::visited(int orientation, int u, int v) const {
    const int points[3] = {nx_, ny_, nz_};
    const int rowLength = points[kSecondAxis[orientation]] - 1;
    return visited_[orientation][static_cast<std::size_t>(u) * rowLength + v] == stamp_;
}

bool InfillVoxel::neighbourFaceVisited(const Corner& c, int direction) const {
    // The corner's two in-plane neighbouring faces, as (first, second) in-plane indices:
    // z-faces of (x - 1, y, z) and (x, y - 1, z); x-faces of (x, y - 1, z) and (x, y, z - 1);
    // y-faces of (x - 1, y, z) and (x, y, z - 1).
    switch (direction) {
        case 0:
            return visited(0, c.x - 1, c.y) || visited(0, c.x, c.y - 1);
        case 1:
            return visited(1, c.y - 1, c.z) || visited(1, c.y, c.z - 1);
        default:
            return visited(2, c.z, c.x - 1) || visited(2, c.z - 1, c.x);
    }
}

int InfillVoxel::pickDirection(int region0, int region1, int region2) {
    // Ties go to the later direction.
    if (region0 < region1) return region0 < region2 ? 0 : 2;
    return region1 < region2 ? 1 : 2;
}

int InfillVoxel::pickLargest(const std::vector<int>& values) {
    int best = -1;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (best < 0 || values[i] > values[best]) best = static_cast<int>(i);
    }
    return best;
}

int InfillVoxel::cheapestDirection(const Corner& c, int& regionSize) {
    int regions[3];
    for (int r = 0; r < 3; ++r) regions[r] = floodFrom(c, r, false).count;
    const int direction = pickDirection(regions[0], regions[1], regions[2]);
    regionSize = regions[direction];
    return direction;
}

void InfillVoxel::invalidateAllClasses() {
    const int points[3] = {nx_, ny_, nz_};
    for (int r = 0; r < 3; ++r) {
        const std::size_t planes = static_cast<std::size_t>(points[kPlaneAxis[r]]);
        classes_[r].resize(planes);
        for (ClassResult& result : classes_[r]) result.valid = false;
        classWritten_[r].assign(planes, 0);
    }
    refreshAll_ = true;
}

void InfillVoxel::markWritten(int orientation, int plane, const FloodResult& flood) {
    // The written faces lie in cells whose coordinate across this orientation's planes is
    // plane and whose in-plane coordinates are inside the flood's box: the classes of this
    // plane and of every crossing plane through the box must measure again. The class whose
    // planes run across axis a is direction (a + 1) % 3.
    ++writeCount_;
    auto invalidate = [this](int direction, int from, int to) {
        std::vector<ClassResult>& planes = classes_[direction];
        for (int p = std::max(from, 0); p <= to && p < static_cast<int>(planes.size()); ++p) {
            if (keepReplaced_ && planes[p].valid) {
                replaced_.push_back(
                    ReplacedClass{direction, static_cast<std::size_t>(p), std::move(planes[p])});
            }
            planes[p].valid = false;
            classWritten_[direction][p] = writeCount_;
        }
    };
    invalidate(orientation, plane, plane);
    invalidate((kFirstAxis[orientation] + 1) % 3, flood.u0, flood.u1);
    invalidate((kSecondAxis[orientation] + 1) % 3, flood.v0, flood.v1);
}

void InfillVoxel::refreshCorners() {
    // A corner's nine faces lie in its z-plane, x-plane and y-plane; a corner none of whose
    // planes was written since the last refresh still holds.
    if (!refreshAll_ && refreshedAt_ == writeCount_) return;
    const std::uint32_t since = refreshedAt_;
    const bool all = refreshAll_ || classWritten_[0].empty();
    corners_.erase(std::remove_if(corners_.begin(), corners_.end(),
                                  [&](const Corner& c) {
                                      if (!all && classWritten_[0][c.z] <= since &&
                                          classWritten_[1][c.x] <= since &&
                                          classWritten_[2][c.y] <= since)
                                          return false;
                                      return !cornerFacesHold(c);
                                  }),
                   corners_.end());
    refreshedAt_ = writeCount_;
    refreshAll_ = false;
}

void InfillVoxel::restoreCorners(const std::vector<Corner>& copy) {
    // Corners of the copy may no longer hold after the walls written since: check them all.
    // Their measures are copied again from the classes before anyone reads them.
    corners_ = copy;
    refreshAll_ = true;
}

void InfillVoxel::sortCornersIntoClasses() {
    const int points[3] = {nx_, ny_, nz_};
    for (int r = 0; r < 3; ++r) {
        const int planes = points[kPlaneAxis[r]];
        classMembers_[r].resize(planes);
        for (auto& members : classMembers_[r]) members.clear();
        if (classes_[r].size() != static_cast<std::size_t>(planes)) invalidateAllClasses();
    }
    for (std::size_t k = 0; k < corners_.size(); ++k) {
        const Corner& c = corners_[k];
        classMembers_[0][c.z].push_back(static_cast<int>(k));
        classMembers_[1][c.x].push_back(static_cast<int>(k));
        classMembers_[2][c.y].push_back(static_cast<int>(k));
    }
}

void InfillVoxel::computeClass(int direction, const std::vector<int>& members, ClassResult& out) {
    const int points[3] = {nx_, ny_, nz_};
    const int n1 = points[kFirstAxis[direction]];
    const int n2 = points[kSecondAxis[direction]];
    const std::size_t count = members.size();
    out.corners.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Corner& c = corners_[members[i]];
        out.corners[i] = static_cast<std::int32_t>(cellIndex(c.x, c.y, c.z));
    }
    out.regionSize.assign(count, 0);
    out.head.resize(count);
    out.groupSize.assign(count, 0);
    out.listed.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        out.head[i] = static_cast<int>(i);
        out.listed[i].clear();
    }

    // Region sizes: the counting flood of every entry, shared within one region.
    restartStampsIfNearWrap();
    const std::uint32_t firstStamp = stamp_ + 1;
    std::vector<int> sharedSize;  // per stamp of this class; 0 for a flood not to share
    const std::int8_t* faces = planeFaces(direction).data();
    const std::int8_t wall = static_cast<std::int8_t>(latticeType_);
    for (std::size_t i = 0; i < count; ++i) {
        const Corner& c = corners_[members[i]];
        // The start face's in-plane indices (see floodFrom).
        const int u = direction == 0 ? c.x - 1 : direction == 1 ? c.y - 1 : c.z - 1;
        const int v = direction == 0 ? c.y : direction == 1 ? c.z : c.x;
        const std::int8_t state = faces[startFaceCell(c, direction)];
        const bool passable = (state == kInterior || state == kSurface) && state != wall;
        const bool spreads = u >= 1 && u <= n1 - 3 && v >= 1 && v <= n2 - 3;
        if (passable && spreads && stamp_ >= firstStamp) {
            const std::uint32_t mark =
                visited_[direction][static_cast<std::size_t>(u) * (n2 - 1) + v];
            if (mark >= firstStamp && mark <= stamp_ && sharedSize[mark - firstStamp] > 0) {
                out.regionSize[i] = sharedSize[mark - firstStamp];
                continue;
            }
        }
        const FloodResult flood = floodFrom(c, direction, false);
        out.regionSize[i] = flood.count;
        sharedSize.resize(stamp_ - firstStamp + 1, 0);
        sharedSize.back() = flood.shareable ? flood.count : 0;
    }

    // Groups, in entry order: a head takes every later entry of the class with a neighbouring
    // face in its region; an entry reached by several heads ends with the last of them.
    for (std::size_t i = 0; i < count; ++i) {
        if (out.head[i] != static_cast<int>(i)) continue;
        out.groupSize[i] = floodFrom(corners_[members[i]], direction, false).count;
        out.listed[i].push_back(static_cast<int>(i));
        for (std::size_t j = i + 1; j < count; ++j) {
            if (!neighbourFaceVisited(corners_[members[j]], direction)) continue;
            out.head[j] = static_cast<int>(i);
            out.listed[i].push_back(static_cast<int>(j));
        }
    }

    // Each entry's share of its group, for the remaining-work measure.
    std::vector<int> entriesOfHead(count, 0);
    for (std::size_t i = 0; i < count; ++i) ++entriesOfHead[out.head[i]];
    out.ratio.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int head = out.head[i];
        out.ratio[i] = static_cast<double>(out.groupSize[head]) / entriesOfHead[head];
    }
    out.valid = true;
}

void InfillVoxel::updateClasses() {
    sortCornersIntoClasses();
    for (int r = 0; r < 3; ++r) {
        for (std::size_t p = 0; p < classMembers_[r].size(); ++p) {
            const std::vector<int>& members = classMembers_[r][p];
            ClassResult& result = classes_[r][p];
            if (members.empty()) {
                if (keepReplaced_ && result.valid) {
                    replaced_.push_back(ReplacedClass{r, p, std::move(result)});
                }
                result = ClassResult();
                continue;
            }
            bool same =
                result.valid && !alwaysMeasureAfresh_ && result.corners.size() == members.size();
            for (std::size_t i = 0; same && i < members.size(); ++i) {
                const Corner& c = corners_[members[i]];
                same = result.corners[i] == cellIndex(c.x, c.y, c.z);
            }
            if (!same) {
                if (keepReplaced_) {
                    replaced_.push_back(ReplacedClass{r, p, std::move(result)});
                    result = ClassResult();
                }
                computeClass(r, members, result);
            }
            for (std::size_t i = 0; i < members.size(); ++i) {
                Corner& c = corners_[members[i]];
                c.region[r] = result.regionSize[i];
                c.ratio[r] = result.ratio[i];
            }
        }
    }
}

void InfillVoxel::buildGroups() {
    refreshCorners();
    updateClasses();
    const std::size_t entries = corners_.size() * 3;
    group_.resize(entries);
    groupSize_.assign(entries, 0);
    if (groupMembers_.size() < entries) groupMembers_.resize(entries);
    for (std::size_t e = 0; e < entries; ++e) groupMembers_[e].clear();
    for (int r = 0; r < 3; ++r) {
        for (std::size_t p = 0; p < classMembers_[r].size(); ++p) {
            const std::vector<int>& members = classMembers_[r][p];
            const ClassResult& result = classes_[r][p];
            for (std::size_t i = 0; i < members.size(); ++i) {
                const int e = 3 * members[i] + r;
                group_[e] = 3 * members[result.head[i]] + r;
                if (result.head[i] != static_cast<int>(i)) continue;
                groupSize_[e] = result.groupSize[i];
                for (int j : result.listed[i]) groupMembers_[e].push_back(members[j]);
            }
        }
    }
}

double InfillVoxel::remainingWork() {
    refreshCorners();
    updateClasses();
    double total = 0.0;
    for (const Corner& c : corners_) total += std::min({c.ratio[0], c.ratio[1], c.ratio[2]});
    return total;
}

std::int64_t InfillVoxel::coverCost() {
    buildGroups();
    const std::size_t n = corners_.size();
    std::vector<int> chosen(n);
    for (std::size_t k = 0; k < n; ++k) {
        const int g0 = group_[3 * k];
        const int g1 = group_[3 * k + 1];
        const int g2 = group_[3 * k + 2];
        const int r = pickDirection(groupSize_[g0], groupSize_[g1], groupSize_[g2]);
        chosen[k] = group_[3 * k + r];
    }
    // Taking the uncovered corner with the largest chosen group each time, the first of
    // equals, is walking the corners by falling group size in a stable order.
    std::vector<int> order(n);
    for (std::size_t k = 0; k < n; ++k) order[k] = static_cast<int>(k);
    std::stable_sort(order.begin(), order.end(),
                     [&](int l, int r) { return groupSize_[chosen[l]] > groupSize_[chosen[r]]; });
    std::vector<char> covered(n, 0);
    std::int64_t cost = 0;
    for (int k : order) {
        if (covered[k]) continue;
        const int head = chosen[k];
        cost += groupSize_[head];
        for (int member : groupMembers_[head]) covered[member] = 1;
    }
    return cost;
}

bool InfillVoxel::supportNextCorner() {
    refreshCorners();
    if (corners_.empty()) return false;

    updateClasses();
    std::vector<int> cheapest(corners_.size());
    std::vector<int> directions(corners_.size());
    for (std::size_t k = 0; k < corners_.size(); ++k) {
        const int* region = corners_[k].region;
        directions[k] = pickDirection(region[0], region[1], region[2]);
        cheapest[k] = region[directions[k]];
    }
    const int chosen = pickLargest(cheapest);
    const Corner corner = corners_[chosen];

    const double before = lastWorkValid_ ? lastWork_ : remainingWork();
    floodFrom(corner, directions[chosen], true);
    const double after = remainingWork();
    lastWork_ = after;
    lastWorkValid_ = true;
    platform::fprintfC(stdout, "before : %lf, after : %lf\n", before,
                       after + static_cast<double>(cheapest[chosen]));
    return true;
}

void InfillVoxel::savePlane(int orientation, int plane) {
    const int points[3] = {nx_, ny_, nz_};
    const std::int64_t strides[3] = {static_cast<std::int64_t>(ny_ - 1) * (nz_ - 1), nz_ - 1, 1};
    const int axis1 = kFirstAxis[orientation];
    const int axis2 = kSecondAxis[orientation];
    const std::int64_t base = plane * strides[kPlaneAxis[orientation]];
    const std::int8_t* faces = planeFaces(orientation).data();
    planeBackup_.resize(static_cast<std::size_t>(points[axis1] - 1) * (points[axis2] - 1));
    std::size_t i = 0;
    for (int u = 0; u < points[axis1] - 1; ++u)
        for (int v = 0; v < points[axis2] - 1; ++v)
            planeBackup_[i++] = faces[base + u * strides[axis1] + v * strides[axis2]];
}

void InfillVoxel::restorePlane(int orientation, int plane) {
    const int points[3] = {nx_, ny_, nz_};
    const std::int64_t strides[3] = {static_cast<std::int64_t>(ny_ - 1) * (nz_ - 1), nz_ - 1, 1};
    const int axis1 = kFirstAxis[orientation];
    const int axis2 = kSecondAxis[orientation];
    const std::int64_t base = plane * strides[kPlaneAxis[orientation]];
    std::int8_t* faces = planeFaces(orientation).data();
    std::size_t i = 0;
    for (int u = 0; u < points[axis1] - 1; ++u)
        for (int v = 0; v < points[axis2] - 1; ++v)
            faces[base + u * strides[axis1] + v * strides[axis2]] = planeBackup_[i++];
}

bool InfillVoxel::supportBestCorner() {
    const std::int64_t before = coverCost();
    if (corners_.empty()) return false;
    const std::vector<Corner> cornersCopy = corners_;
    const std::vector<int> groupCopy = group_;
    const std::vector<int> groupSizeCopy = groupSize_;

    auto planeOf = [](const Corner& c, int direction) {
        return direction == 0 ? c.z : direction == 1 ? c.x : c.y;
    };
    double bestScore = 2147483647.0;
    int best = -1;
    for (std::size_t e = 0; e < groupCopy.size(); ++e) {
        if (groupCopy[e] != static_cast<int>(e)) continue;
        const Corner& c = cornersCopy[e / 3];
        const int direction = static_cast<int>(e % 3);
        savePlane(direction, planeOf(c, direction));
        keepReplaced_ = true;
        floodFrom(c, direction, true);
        restoreCorners(cornersCopy);
        const std::int64_t cost = coverCost();
        const double score = static_cast<double>(cost - before + groupSizeCopy[e]);
        // With the trial wall gone the faces and corners are those of the measures before
        // it, so the classes measured for the trial get their earlier results back.
        restorePlane(direction, planeOf(c, direction));
        keepReplaced_ = false;
        for (auto it = replaced_.rbegin(); it != replaced_.rend(); ++it)
            classes_[it->direction][it->plane] = std::move(it->result);
        replaced_.clear();
        if (score < bestScore ||
            (best >= 0 && score == bestScore && groupSizeCopy[e] < groupSizeCopy[best])) {
            bestScore = score;
            best = static_cast<int>(e);
        }
    }
    if (best < 0) return false;

    floodFrom(cornersCopy[best / 3], best % 3, true);
    restoreCorners(cornersCopy);
    const std::int64_t after = coverCost();
    refreshCorners();
    totalArea_ += groupSizeCopy[best];
    platform::fprintfC(stdout, "before : %lf, after : %lf, num of overhang : %d\n",
                       static_cast<double>(totalArea_ + before),
                       static_cast<double>(totalArea_ + after), static_cast<int>(corners_.size()));
    return true;
}
