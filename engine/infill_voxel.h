#pragma once

// The lattice ("crystal") infill of one model. The model is turned into a frame in which a
// cube grid is axis-aligned and a body diagonal of the cubes points straight up, so every
// wall of the lattice is inclined to the build plate. Walls start on the cells the model's
// surface passes through and are extended, one planar region at a time, below every
// downward-pointing corner until none is left. Each layer cuts the walls with the horizontal
// plane at its height; the cut lines clipped to a layer part's sparse area are its infill.
//
// One object serves one model on one thread. The lattice belongs to the model set last and
// to the last generate() call: setMesh() and generate() always drop an earlier lattice first,
// so lines can never come from another model or an earlier slicing run.

#include <array>
#include <cstdint>
#include <vector>

#include "base/polygon.h"

class zelkVolume;

class InfillVoxel {
public:
    // Face and cell states. A face whose state equals the lattice type is a wall.
    static constexpr std::int8_t kOutside = -1;
    static constexpr std::int8_t kSurface = 0;
    static constexpr std::int8_t kUpwardSurface = 1;
    static constexpr std::int8_t kInterior = 2;

    // Largest lattice built, in cells. The build holds four bytes per cell (the cell state
    // and three face states), so this caps its arrays near 130 MB (about 160 MB with the
    // corner lists, measured); afterwards only the walls stay, as bits, under one byte per cell. A
    // model filling a 300 mm build volume needs about 17 million cells at a 0.8 mm line distance
    // (50 % density with a 0.4 mm line); only denser settings on very large models are coarsened.
    static constexpr std::int64_t kDefaultCellLimit = 32LL * 1024 * 1024;

    InfillVoxel();
    ~InfillVoxel();
    InfillVoxel(const InfillVoxel&) = default;
    InfillVoxel& operator=(const InfillVoxel&) = default;
    InfillVoxel(InfillVoxel&&) noexcept = default;
    InfillVoxel& operator=(InfillVoxel&&) noexcept = default;

    // 0: every surface face is a wall (pattern 4); 1: only upward-facing surface (pattern 5).
    // Any other value builds no lattice.
    void setLatticeType(int type) { latticeType_ = type; }
    int latticeType() const { return latticeType_; }

    // Stores the model (not owned) and drops any lattice built for an earlier one.
    void setMesh(zelkVolume* model);

    // Builds the wall lattice for a sparse line distance in mm. The earlier lattice is always
    // dropped first; with lineDistance <= 0, without a model or with another lattice type
    // than 0 or 1 the object is left without one. With reduceOverhang each step closes the
    // corner that lowers the cost of covering all remaining corners most.
    void generate(double lineDistance, bool reduceOverhang);

    // Appends the infill lines of one layer part as two-point open paths: the walls cut at
    // height mm, clipped to the outline grown by lineWidth * overlapPercent / 100 um.
    // Nothing without a lattice.
    void layerLines(const PolygonSet& outline, PolygonSet& result, int lineWidth,
                    int overlapPercent, double height);
    // The same lines in two steps that change nothing in the object, so several threads may
    // cut one lattice at once: the walls cut at height mm (segment end points in pairs; empty
    // without a lattice), then that cut clipped to one part as layerLines clips it.
    std::vector<IntPoint> cutAt(double height) const;
    void clipCut(const std::vector<IntPoint>& cut, const PolygonSet& outline, PolygonSet& result,
                 int lineWidth, int overlapPercent) const;

    // Drops the lattice; the model and the lattice type stay.
    void clear();
    bool hasLattice() const { return !wallBits_[0].empty(); }

    // Cube edge in mm of the last lattice (0 without one), and whether it had to be raised
    // above 2.5 times the line distance to stay within the cell limit.
    float voxelSize() const { return voxelSize_; }
    bool wasCoarsened() const { return coarsened_; }
    // Grid points per lattice axis; cells per axis are one fewer.
    std::array<int, 3> gridPoints() const { return {nx_, ny_, nz_}; }
    // Replaces kDefaultCellLimit for the following builds.
    void setCellLimit(std::int64_t cells) { cellLimit_ = cells; }

private:
    friend struct InfillVoxelTestAccess;

    struct Vec3 {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
    };
    using Matrix3 = std::array<std::array<double, 3>, 3>;

    // A downward corner at grid point (x, y, z) with the measures of its three entries
    // (direction r = 0, 1, 2), copied from its classes whenever they are brought up to date.
    struct Corner {
        int x = 0;
        int y = 0;
        int z = 0;
        int region[3] = {0, 0, 0};          // the entry's counting flood size
        double ratio[3] = {0.0, 0.0, 0.0};  // its group's size per entry of the group
    };

    // One plane flood's result: the number of faces reached and, for a write flood, the
    // in-plane box of the faces it made walls.
    struct FloodResult {
        int count = 0;
        // True when the flood started on a passable face that spreads: its region is then
        // the same from every face of it, so corners starting there can share it.
        bool shareable = false;
        int u0 = 0;
        int u1 = -1;
        int v0 = 0;
        int v1 = -1;
    };

    // The measures of one class of corner entries: one direction, one plane across it. Its
    // floods read only faces of cells in that plane, and entries join only groups of their
    // own class, so the result holds for the same corners until a wall is written into that
    // plane. Indices are positions in the class's corner list.
    struct ClassResult {
        bool valid = false;                    // false once a write touched the plane
        std::vector<std::int32_t> corners;     // cell index of each entry's corner point
        std::vector<int> regionSize;           // per entry: its counting flood's size
        std::vector<double> ratio;             // per entry: its group's size per entry of the group
        std::vector<int> head;                 // per entry: the entry heading its group
        std::vector<int> groupSize;            // per head: the size of its flood
        std::vector<std::vector<int>> listed;  // per head: the entries its flood reached
    };

    // Lattice construction (infill_voxel.cpp).
    void rotateMesh();
    void buildGrid(float voxelSize);
    void markSurfaceCells();
    void markCell(int x, int y, int z, std::int8_t mark);
    void markOutside();
    void floodOutside(std::vector<std::int32_t>& stack, int x, int y, int z);
    void collectCorners();
    void refreshCorners();
    bool cornerFacesHold(const Corner& c) const;
    void freeWorkAreas();
    void freeGrid();

    // Plane floods and the corner passes (infill_voxel_walls.cpp).
    FloodResult floodZFaces(int x, int y, int z, bool write);
    FloodResult floodXFaces(int x, int y, int z, bool write);
    FloodResult floodYFaces(int x, int y, int z, bool write);
    FloodResult floodFrom(const Corner& c, int direction, bool write);
    FloodResult floodPlane(int orientation, int cell, int u, int v, bool write);
    bool visited(int orientation, int u, int v) const;
    bool neighbourFaceVisited(const Corner& c, int direction) const;
    int startFaceCell(const Corner& c, int direction) const;
    void nextStamp();
    void restartStampsIfNearWrap();
    int cheapestDirection(const Corner& c, int& regionSize);
    static int pickDirection(int region0, int region1, int region2);
    static int pickLargest(const std::vector<int>& values);
    void invalidateAllClasses();
    void markWritten(int orientation, int plane, const FloodResult& flood);
    void sortCornersIntoClasses();
    void computeClass(int direction, const std::vector<int>& members, ClassResult& out);
    void updateClasses();
    void buildGroups();
    void restoreCorners(const std::vector<Corner>& copy);
    double remainingWork();
    std::int64_t coverCost();
    bool supportNextCorner();
    bool supportBestCorner();
    std::vector<std::int8_t>& planeFaces(int orientation);
    void savePlane(int orientation, int plane);
    void restorePlane(int orientation, int plane);

    // Cutting a layer (infill_voxel_cut.cpp).
    void keepWallsOnly();
    bool isWall(int orientation, int x, int y, int z) const;
    void cutWalls(double height, std::vector<IntPoint>& cut) const;
    double gridPointHeight(int x, int y, int z) const;
    IntPoint edgePoint(const std::array<int, 3>& from, const std::array<int, 3>& to,
                       double height) const;
    void clipSegment(const IntPoint& p0, const IntPoint& p1, const PolygonSet& grown,
                     PolygonSet& result) const;
    Vec3 latticeToMesh(const Vec3& p) const;

    std::int64_t cellIndex(int x, int y, int z) const {
        return z +
               static_cast<std::int64_t>(nz_ - 1) * (y + static_cast<std::int64_t>(ny_ - 1) * x);
    }

    int latticeType_ = 0;
    zelkVolume* mesh_ = nullptr;
    std::vector<Vec3> latticeVertices_;
    std::vector<std::int8_t> cellStates_;  // only during generate()
    int nx_ = 0;
    int ny_ = 0;
    int nz_ = 0;
    float voxelSize_ = 0.0f;
    bool coarsened_ = false;
    std::int64_t cellLimit_ = kDefaultCellLimit;
    Vec3 origin_;
    // State of the face on the low side of each cell, perpendicular to that lattice axis.
    std::vector<std::int8_t> zFaces_;
    std::vector<std::int8_t> xFaces_;
    std::vector<std::int8_t> yFaces_;
    // The finished lattice: one bit per face, set for a wall. Per orientation the faces of a
    // plane are stored by diagonal (sum of the two in-plane indices) and then by the index
    // along which a layer's cut walks, so a cut reads each plane's two diagonals in order.
    std::vector<std::uint64_t> wallBits_[3];
    std::int64_t wallRow_[3] = {0, 0, 0};    // bits per diagonal
    std::int64_t wallPlane_[3] = {0, 0, 0};  // bits per plane
    Matrix3 a_{};
    Matrix3 b_{};
    Matrix3 m_{};
    Matrix3 mInverse_{};

    // Flood work areas. Visited marks are stamps per orientation (0 z, 1 x, 2 y), so clearing
    // them before a counting flood costs nothing.
    std::vector<std::uint32_t> visited_[3];
    std::uint32_t stamp_ = 0;
    struct StackEntry {
        std::int32_t cell;
        std::int32_t u;
        std::int32_t v;
    };
    std::vector<StackEntry> floodStack_;

    std::vector<Corner> corners_;
    // Per direction and plane: the current corners of that class and its cached measures.
    std::vector<std::vector<int>> classMembers_[3];
    std::vector<ClassResult> classes_[3];
    // Write floods are counted; each class remembers the count of the last write into its
    // plane, so refreshing the corners looks only at corners in planes written since.
    std::vector<std::uint32_t> classWritten_[3];
    std::uint32_t writeCount_ = 0;
    std::uint32_t refreshedAt_ = 0;
    bool refreshAll_ = true;
    // While a trial wall stands, the class results it replaces, to put back with its plane.
    struct ReplacedClass {
        int direction;
        std::size_t plane;
        ClassResult result;
    };
    bool keepReplaced_ = false;
    std::vector<ReplacedClass> replaced_;
    // Set by the tests only: measure every class afresh, to check the kept measures.
    bool alwaysMeasureAfresh_ = false;
    // Per (corner k, direction r) entry e = 3k + r: the entry heading its group, the group's
    // size (valid on group heads), and the corners listed in each head's group.
    std::vector<int> group_;
    std::vector<int> groupSize_;
    std::vector<std::vector<int>> groupMembers_;
    std::vector<std::int8_t> planeBackup_;
    int totalArea_ = 0;
    // The remaining work measured after the last closing step; the next step starts from
    // the same faces and corners, so it is its "before".
    double lastWork_ = 0.0;
    bool lastWorkValid_ = false;

    // The last layer's cut, as segment end points in pairs, and the height it was cut at.
    std::vector<IntPoint> cutPoints_;
    double cutHeight_ = 0.0;
    bool cutValid_ = false;
};
