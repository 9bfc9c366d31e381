#pragma once

// The model overlap check: an octree over the scene's world triangles, refined only where
// triangles of two or more models share a cell, down to cells whose diagonal is below the
// minimum. A bottom cell that still holds triangles of several models is critical: those
// models' surfaces come within about a cell of each other there. Reads the models' world
// vertices (update_VBO_to_Volume_All); lives for one check; GUI thread.

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/zelk_volume.h"

class ParallelMemoryGuard;

// The bounding box of the model's world vertices; none without vertices.
std::optional<std::pair<Point3d, Point3d>> modelWorldBounds(const zelkVolume& model);

// Whether the triangle touches the axis-aligned box (separating-axis test; touching counts).
bool triangleTouchesBox(const std::array<Point3d, 3>& triangle, const Point3d& centre,
                        const Point3d& halfSize);

class OverlapOctreeNode {
public:
    OverlapOctreeNode() = default;
    OverlapOctreeNode(const OverlapOctreeNode&) = delete;
    OverlapOctreeNode& operator=(const OverlapOctreeNode&) = delete;

    // Sets up the root over all models' world bounds (a cube on the largest side with cube):
    // every triangle of every model, and the depth at which a cell's diagonal drops below
    // minimumDiagonal (mm). Prints the maximum depth.
    void build(const std::vector<const zelkVolume*>& models, double minimumDiagonal, bool cube);
    // Splits into octants while the node holds triangles of two or more models and is above
    // the maximum depth; afterwards an inner node lists every leaf below it. The root's call
    // filters the upper levels' octants on the cores in parallel. Throws std::bad_alloc when
    // memory runs out.
    void subdivide();
    // Root: lists the leaves holding triangles of two or more models. Prints their number.
    void collectCriticalNodes();

    std::vector<std::vector<int>> triangles;  // per model: its triangles touching this cell
    OverlapOctreeNode* parent = nullptr;
    std::vector<std::unique_ptr<OverlapOctreeNode>> children;  // none, or octants 0..7
    std::vector<OverlapOctreeNode*> leaves;
    std::vector<OverlapOctreeNode*> criticalNodes;  // root only
    std::vector<const zelkVolume*> models;
    Point3d size;
    Point3d halfSize;
    Point3d minCorner;
    Point3d centre;
    int maxDepth = 0;
    int depth = 0;
    bool critical = false;

private:
    int modelsHere() const;
    void subdivideNode(ParallelMemoryGuard& memory);
    void collectLeaves(std::vector<OverlapOctreeNode*>& out);
};

// True when two of the models' surfaces share a bottom cell of 1 mm diagonal; false with fewer
// than two models. Prints the time the check took. Throws std::bad_alloc when memory runs out.
bool checkVolumeOverlap(const std::vector<const zelkVolume*>& models);
