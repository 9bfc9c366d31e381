#pragma once

// Support is decided on a raster of the scene's plan, not on the sliced layers. Every cell of
// 400 µm keeps the heights at which model surfaces cross its column, each with the vertical
// component of that surface's normal and one mark saying whether the surface there is to be
// supported. The marks are set from the overhang angle when the grid is built and can be
// edited with a brush afterwards; the support areas of every layer follow the marks.
//
// The grid lives in the scene and is rebuilt only when the models or the support settings
// change, so brush edits survive further slicing runs. Everything here runs on the GUI thread.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/polygon.h"
#include "engine/engine_budget.h"

class VolumeContainer;

// Where one model surface crosses a cell's column.
struct SupportHit {
    std::int32_t z = 0;  // micrometres
    double nz = 0.0;     // z of the face's unit normal; negative when the face looks down
};

class SupportGrid {
public:
    static constexpr int kCellSize = 400;  // micrometres

    // Frees the per-cell tables and clears hasSupport; the settings stay.
    void clear();

    // A surface above the plate (z >= 1 µm) overhangs by the grid's angle but carries no mark.
    bool hasUnsupportedOverhang() const;
    // hasSupport := some mark lies above the plate.
    void updateHasSupport();

    int cellCount() const { return columns * rows; }
    // The table index of cell (column, row); the caller keeps both inside the grid.
    int cellIndex(int column, int row) const { return column + row * columns; }
    bool contains(std::int64_t column, std::int64_t row) const {
        return column >= 0 && row >= 0 && column < columns && row < rows;
    }
    // The cell's hits are hits[firstHit[cell]] .. hits[firstHit[cell + 1] - 1], sorted by z,
    // and needSupport holds one mark per hit at the same index.
    std::size_t hitBegin(int cell) const { return firstHit[cell]; }
    std::size_t hitEnd(int cell) const { return firstHit[cell + 1]; }
    // The first hit of the cell at or above z, or hitEnd(cell) when there is none.
    std::size_t lowestHitAtOrAbove(int cell, std::int32_t z) const;

    // Overhang threshold: a hit needs support when -nz exceeds it (the sine of the angle).
    static double overhangThreshold(int supportAngle);

    std::uint8_t hasSupport = 0;  // the scene's support flag; the support areas need it set
    int supportAngle = 0;         // degrees; -1 when support placement is none
    std::uint8_t everywhere = 0;  // support everywhere, or only on the build plate
    int xyDistance = 0;           // µm, kept with the grid only
    int zDistance = 0;            // µm
    int horizontalExpansion = 0;  // µm, growth of every support area
    int layerHeight = 0;          // µm
    // After a build: the centre of cell (0, 0), so (x - originX) / kCellSize is the index of
    // the cell whose centre lies at or below x.
    std::int64_t originX = 0;
    std::int64_t originY = 0;
    int cellSize = kCellSize;
    int columns = 0;
    int rows = 0;
    // Every model's bounding rectangle grown by one cell, united, in cell units.
    PolygonSet footprint;
    std::vector<std::uint32_t> firstHit;  // cellCount() + 1 entries once built
    std::vector<SupportHit> hits;
    std::vector<std::uint8_t> needSupport;  // 0 or 1, one per hit
    std::vector<std::uint8_t> occupied;     // per cell: shown by the support display
};

// Rebuilds the grid from every model of the scene; the scene's corners must be current
// (VolumeContainer::updateBounds). Angles in degrees, distances in µm. Throws
// EngineBudgetExceeded, leaving the grid cleared, when the faces cross the cells' columns more
// than hitBudget times.
void generateSupportGrid(SupportGrid& grid, VolumeContainer& models, int supportAngle,
                         bool everywhere, int xyDistance, int zDistance, int horizontalExpansion,
                         int layerHeight, std::int64_t hitBudget = kSupportHitBudget);

// The editing view of the grid at one height: which cells show support there, and the brush
// that adds or removes marks on the lowest surface at or above that height.
class SupportEditLayer {
public:
    enum CellState { kNoSurface = 0, kUnmarked = 1, kMarked = 2 };

    // Rebuilds cellState for the grid at height z (µm). The brush then works at this height.
    void buildAtHeight(SupportGrid* supportGrid, int z);
    // The state of a cell; kNoSurface outside the grid or before the first build.
    int stateAt(int column, int row) const;
    // The brush at a point on the plate in the engine's frame (mm): every cell within
    // brushRadius cells of the point's cell gets (or loses) the mark of its lowest surface at
    // or above the edit height.
    void addSupportAt(double x, double y);
    void removeSupportAt(double x, double y);
    // Clears every mark of the grid.
    void clearSupportMarks();
    // Clears every mark, then marks by the angle: placement 1 the lowest hit of each cell,
    // placement 2 every hit; other values leave the grid unmarked. cellState is not rebuilt.
    void markSupportByAngle(int placement);
    int setBrushRadius(int cells);

    SupportGrid* grid = nullptr;  // not owned
    int editHeight = 0;           // µm
    std::vector<int> cellState;   // one CellState per grid cell
    int brushRadius = 0;          // cells

private:
    void brush(double x, double y, bool add);
};
