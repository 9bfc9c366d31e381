/*
 * Finds where surfaces of different models come close. build sizes a root box over all world
 * vertices and gives it every face of every model. subdivide splits a cell into eight octants and
 * keeps, per child and per model, only the faces that triangleTouchesBox finds touching that
 * octant. It recurses while two or more models remain and the depth is below maxDepth. Each inner
 * node collects the leaves below it, and collectCriticalNodes marks the root's leaves that still
 * hold triangles of several models. checkVolumeOverlap calls build, subdivide and
 * collectCriticalNodes in that order. The upper levels run as OpenMP tasks, and
 * ParallelMemoryGuard carries an allocation failure back to the caller.
 */
#include "scene/overlap_octree.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "base/parallel_guard.h"

namespace {

// Levels whose octants are filtered as tasks of their own; below them a task does its whole
// subtree, which keeps the tasks few and large.
constexpr int kTaskDepth = 4;

// A plain vector for corner offsets, edges and axes.
struct V3 {
    double x, y, z;
};

V3 sub(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The triangle (corners relative to the box centre) projected on an axis against the box's
// projected radius: true when the axis separates them.
bool separates(const V3& axis, const V3& v0, const V3& v1, const V3& v2, const Point3d& h) {
    // Projections of the three corners on the axis, compared with the box radius: the sum of each
    // half size times the matching axis component. Example: axis (0, 0, 2) and half size (1, 1, 1)
    // give radius 2, so corners projecting to 3, 4 and 5 are separated. A zero axis from a
    // degenerate edge gives 0 everywhere and never separates.
    const double p0 = axis.x * v0.x + axis.y * v0.y + axis.z * v0.z;
    const double p1 = axis.x * v1.x + axis.y * v1.y + axis.z * v1.z;
    const double p2 = axis.x * v2.x + axis.y * v2.y + axis.z * v2.z;
    const float radius = std::fabs(static_cast<float>(h.x * axis.x)) +
                         std::fabs(static_cast<float>(h.y * axis.y)) +
                         std::fabs(static_cast<float>(h.z * axis.z));
    // Strict comparisons: a triangle that only touches the box face is not separated.
    return std::min({p0, p1, p2}) > radius || std::max({p0, p1, p2}) < -radius;
}

// The triangle's plane against the box: the plane misses it when the box corner nearest
// along the normal lies above the plane, or the farthest below.
bool planeTouchesBox(const V3& normal, const V3& v0, const Point3d& h) {
    const float n[3] = {static_cast<float>(normal.x), static_cast<float>(normal.y),
                        static_cast<float>(normal.z)};
    const float v[3] = {static_cast<float>(v0.x), static_cast<float>(v0.y),
                        static_cast<float>(v0.z)};
    const float half[3] = {static_cast<float>(h.x), static_cast<float>(h.y),
                           static_cast<float>(h.z)};
    float nearCorner[3];
    float farCorner[3];
    // Example: normal (0, 0, 1), v0 at (0, 0, 3), half size 1 gives a near z of -4 and a far z of
    // -2. Both dots are negative, so the plane z = 3 passes above the box and the result is false.
    // A zero normal component goes to the else branch, which adds nothing to either dot.
    for (int q = 0; q < 3; ++q) {
        if (n[q] > 0.0f) {
            nearCorner[q] = -half[q] - v[q];
            farCorner[q] = half[q] - v[q];
        } else {
            nearCorner[q] = half[q] - v[q];
            farCorner[q] = -half[q] - v[q];
        }
    }
    const float nearDot = n[0] * nearCorner[0] + n[1] * nearCorner[1] + n[2] * nearCorner[2];
    if (nearDot > 0.0f) return false;
    const float farDot = n[0] * farCorner[0] + n[1] * farCorner[1] + n[2] * farCorner[2];
    return farDot >= 0.0f;
}

// Reads worldVertices through the face's corner indices; build skips models with fewer world
// vertices than vertices.
std::array<Point3d, 3> worldTriangle(const zelkVolume& model, int face) {
    const MeshFace& f = model.faces[static_cast<std::size_t>(face)];
    return {model.worldVertices[static_cast<std::size_t>(f.corners[0])],
            model.worldVertices[static_cast<std::size_t>(f.corners[1])],
            model.worldVertices[static_cast<std::size_t>(f.corners[2])]};
}

}  // namespace

std::optional<std::pair<Point3d, Point3d>> modelWorldBounds(const zelkVolume& model) {
    if (model.worldVertices.empty()) return std::nullopt;
    // Starting from the first vertex avoids sentinel values.
    Point3d min = model.worldVertices.front();
    Point3d max = min;
    for (const Point3d& p : model.worldVertices) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    return std::make_pair(min, max);
}

// Tests 13 axes in total: the 3 box axes, the 9 edge crosses and the triangle normal. The triangle
// touches the box only when none of them separates.
bool triangleTouchesBox(const std::array<Point3d, 3>& triangle, const Point3d& centre,
                        const Point3d& halfSize) {
    const V3 v0 = sub(triangle[0], centre);
    const V3 v1 = sub(triangle[1], centre);
    const V3 v2 = sub(triangle[2], centre);
    // The box's own axes first: the triangle's extent against the half size. The result does
    // not depend on the order of the axes, and this one rejects most triangles cheapest.
    if (std::min({v0.x, v1.x, v2.x}) > halfSize.x || std::max({v0.x, v1.x, v2.x}) < -halfSize.x)
        return false;
    if (std::min({v0.y, v1.y, v2.y}) > halfSize.y || std::max({v0.y, v1.y, v2.y}) < -halfSize.y)
        return false;
    if (std::min({v0.z, v1.z, v2.z}) > halfSize.z || std::max({v0.z, v1.z, v2.z}) < -halfSize.z)
        return false;
    // The edges form a closed loop, so each side of the triangle is crossed with each box axis.
    const V3 edges[3] = {{v1.x - v0.x, v1.y - v0.y, v1.z - v0.z},
                         {v2.x - v1.x, v2.y - v1.y, v2.z - v1.z},
                         {v0.x - v2.x, v0.y - v2.y, v0.z - v2.z}};
    // The nine edge-by-box-axis crosses.
    for (const V3& e : edges) {
        // The box axes x, y and z crossed with e; for example, (1, 0, 0) × e = (0, -e.z, e.y).
        const V3 axes[3] = {{0.0, -e.z, e.y}, {e.z, 0.0, -e.x}, {-e.y, e.x, 0.0}};
        for (const V3& axis : axes) {
            if (separates(axis, v0, v1, v2, halfSize)) return false;
        }
    }
    const V3& e0 = edges[0];
    const V3& e1 = edges[1];
    // The normal is e0 × e1 and is not normalised; the plane test only uses its signs and dot
    // products.
    const V3 normal{e0.y * e1.z - e0.z * e1.y, e0.z * e1.x - e0.x * e1.z,
                    e0.x * e1.y - e0.y * e1.x};
    return planeTouchesBox(normal, v0, halfSize);
}

void OverlapOctreeNode::build(const std::vector<const zelkVolume*>& sceneModels,
                              double minimumDiagonal, bool cube) {
    // Copies the pointers only; the models must outlive the tree.
    models = sceneModels;
    std::optional<std::pair<Point3d, Point3d>> bounds;
    for (const zelkVolume* model : models) {
        const auto b = modelWorldBounds(*model);
        if (!b) continue;
        if (!bounds) {
            bounds = b;
            continue;
        }
        bounds->first = {std::min(bounds->first.x, b->first.x),
                         std::min(bounds->first.y, b->first.y),
                         std::min(bounds->first.z, b->first.z)};
        bounds->second = {std::max(bounds->second.x, b->second.x),
                          std::max(bounds->second.y, b->second.y),
                          std::max(bounds->second.z, b->second.z)};
    }
    // With no vertices in any model, the box collapses to a point at the origin, and maxDepth
    // becomes 0.
    const Point3d min = bounds ? bounds->first : Point3d{};
    const Point3d max = bounds ? bounds->second : Point3d{};
    size = {max.x - min.x, max.y - min.y, max.z - min.z};
    centre = {(max.x + min.x) / 2.0, (max.y + min.y) / 2.0, (max.z + min.z) / 2.0};
    // Cube mode widens each axis to the largest extent around the same centre, so minCorner is
    // computed from the centre afterwards.
    if (cube) {
        const double side = std::max({size.x, size.y, size.z});
        size = {side, side, side};
    }
    halfSize = {size.x / 2.0, size.y / 2.0, size.z / 2.0};
    minCorner = {centre.x - halfSize.x, centre.y - halfSize.y, centre.z - halfSize.z};

    // maxDepth counts the halvings needed before the diagonal falls below minimumDiagonal.
    // Example: a 100 mm cube has a diagonal of 173.2; halving eight times gives 0.68 < 1, so
    // maxDepth is 8. A zero diagonal stops at once with maxDepth 0.
    double diagonal = std::sqrt(size.x * size.x + size.y * size.y + size.z * size.z);
    maxDepth = 0;
    while (!(minimumDiagonal > diagonal)) {
        diagonal /= 2.0;
        ++maxDepth;
    }
    std::printf("max depth : %d\n", maxDepth);
    std::fflush(stdout);

    // Each node's triangles is indexed like models, one list per model.
    depth = 0;
    parent = nullptr;
    triangles.assign(models.size(), {});
    for (std::size_t m = 0; m < models.size(); ++m) {
        // A model without world positions has no triangles to compare.
        if (models[m]->worldVertices.size() < models[m]->vertices.size()) continue;
        const int count = static_cast<int>(models[m]->faces.size());
        triangles[m].resize(static_cast<std::size_t>(count));
        // The triangle ids are face indices, which worldTriangle uses to find the corners.
        for (int t = 0; t < count; ++t) triangles[m][static_cast<std::size_t>(t)] = t;
    }
}

// Counts models that have at least one triangle here, not triangles.
int OverlapOctreeNode::modelsHere() const {
    int count = 0;
    for (const std::vector<int>& list : triangles) {
        if (!list.empty()) ++count;
    }
    return count;
}

void OverlapOctreeNode::subdivide() {
    // The octants are independent: the upper levels filter theirs as parallel tasks. Memory may
    // run out in any of them; the others then stop, and this thread raises it.
    ParallelMemoryGuard memory;
#pragma omp parallel if (depth == 0)
#pragma omp single
    // The parallel region opens only at the root. One thread starts the recursion, and the team
    // runs the tasks it spawns.
    memory.run([&] { subdivideNode(memory); });
    // Raised after the region ends, so no exception crosses an OpenMP construct.
    memory.rethrowIfFailed();
}

void OverlapOctreeNode::subdivideNode(ParallelMemoryGuard& memory) {
    // maxDepth 0, or a root holding fewer than two models, leaves the root unsplit with an empty
    // leaves list, so no node is critical.
    if (depth == maxDepth || modelsHere() <= 1) return;
    // x, y, z offsets in half-size steps; the row order fixes the index of each child.
    static constexpr int kOctants[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                           {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (const auto& octant : kOctants) {
        auto child = std::make_unique<OverlapOctreeNode>();
        child->parent = this;
        child->models = models;
        child->maxDepth = maxDepth;
        child->depth = depth + 1;
        // Example: a parent of size 100 has children of size 50 and half size 25; octant (1, 0, 1)
        // starts 50 mm further in x and z, and its centre lies 25 mm beyond that.
        child->size = halfSize;
        child->halfSize = {size.x / 4.0, size.y / 4.0, size.z / 4.0};
        child->minCorner = {minCorner.x + octant[0] * halfSize.x,
                            minCorner.y + octant[1] * halfSize.y,
                            minCorner.z + octant[2] * halfSize.z};
        child->centre = {child->minCorner.x + child->halfSize.x,
                         child->minCorner.y + child->halfSize.y,
                         child->minCorner.z + child->halfSize.z};
        children.push_back(std::move(child));
    }
    // All eight children exist before any task starts, so the tasks' raw child pointers stay valid
    // while children is never resized.
    for (int c = 0; c < 8; ++c) {
        OverlapOctreeNode* child = children[static_cast<std::size_t>(c)].get();
#pragma omp task firstprivate(child) shared(memory) if (depth < kTaskDepth)
        // Below kTaskDepth the task is undeferred and runs at once on this thread. Every task
        // reads this node's triangles, so those are freed only after the taskwait.
        memory.run([&] {
            child->triangles.assign(models.size(), {});
            for (std::size_t m = 0; m < models.size(); ++m) {
                for (int t : triangles[m]) {
                    if (triangleTouchesBox(worldTriangle(*models[m], t), child->centre,
                                           child->halfSize)) {
                        child->triangles[m].push_back(t);
                    }
                }
            }
            // Each child waits for its own children before its task ends, so after this node's
            // taskwait the whole subtree is built.
            child->subdivideNode(memory);
        });
    }
#pragma omp taskwait
    // Swapping with an empty vector frees the capacity; clear would keep it. Inner nodes keep no
    // triangles.
    for (std::vector<int>& list : triangles) std::vector<int>().swap(list);
    leaves.clear();
    // Uses the children's leaves lists, which are complete because every subtree has already
    // finished.
    collectLeaves(leaves);
}

void OverlapOctreeNode::collectLeaves(std::vector<OverlapOctreeNode*>& out) {
    for (const auto& child : children) {
        if (child->children.empty()) {
            out.push_back(child.get());
        } else {
            out.insert(out.end(), child->leaves.begin(), child->leaves.end());
        }
    }
}

void OverlapOctreeNode::collectCriticalNodes() {
    criticalNodes.clear();
    // Only the root's leaves list is complete, so this must run on the root after subdivide.
    for (OverlapOctreeNode* leaf : leaves) {
        if (leaf->modelsHere() <= 1) continue;
        leaf->critical = true;
        criticalNodes.push_back(leaf);
        if (leaf->depth != maxDepth) std::printf("critical node is not max depth!\n");
    }
    std::printf("num critical node : %d\n", static_cast<int>(criticalNodes.size()));
    std::fflush(stdout);
}

bool checkVolumeOverlap(const std::vector<const zelkVolume*>& models) {
    // With fewer than two models, no tree is built.
    if (models.size() < 2) return false;
    const auto start = std::chrono::steady_clock::now();
    OverlapOctreeNode root;
    // The 1 mm minimum diagonal sets how close two surfaces must come to be reported.
    root.build(models, 1.0, true);
    root.subdivide();
    root.collectCriticalNodes();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("overlap checking time : %d ms\n", static_cast<int>(elapsed.count()));
    std::fflush(stdout);
    // Any leaf holding triangles of two models counts as an overlap.
    return !root.criticalNodes.empty();
}
