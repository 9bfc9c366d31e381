#pragma once

// The support of every layer, derived from the marks of the support grid: for each layer the
// regions under a marked surface at that height, minus the models with a clearance, cleaned of
// slivers and split into islands. The skirt, brim and raft outline use the area builder too, so
// that they surround the support as well.
//
// Units: micrometres throughout; heights are the top of a layer.

#include <cstdint>
#include <utility>
#include <vector>

#include "base/polygon.h"

class ConfigSettings;
class SupportGrid;
class VolumeContainer;

// The raw support regions of one height, traced from the grid's cells. Lives for one call.
class SupportAreaBuilder {
public:
    // Traces every region of cells that needs support at height z, then grows the result by
    // the grid's horizontal expansion. Nothing while the grid's hasSupport is 0.
    SupportAreaBuilder(const SupportGrid& supportGrid, int z);

    // Whether the cell at (column, row) is an untraced inner cell whose first surface at least
    // the Z distance above the height is marked, with the surface below it more than the Z
    // distance under the height. With a Z distance of 0 a surface still counts up to half a
    // layer below the height. Cells of the grid's outer ring never need support.
    bool needSupportAt(std::int64_t column, std::int64_t row) const;
    // Appends the polygon of the region that starts at this cell: up its right side (on the
    // centre line of the last cells of each row), back down its left side (on the left edge of
    // the first cells). It starts on the lower edge of its first row and ends on the centre line
    // of its last row, so a region one row high has no area.
    void traceRegion(std::int64_t column, std::int64_t row);

    PolygonSet areas;  // the result
    const SupportGrid* grid;
    int z;          // µm
    int zDistance;  // µm, the grid's
    // Per grid cell: 0, or the number of the region that took the cell.
    std::vector<int> visited;
    int regionCount = 0;

private:
    void markVisited(std::int64_t column, std::int64_t row);
};

// Empties the scene's support store and fills one SupportLayer per layer index from 0 to
// layerCount - 1 (the run's largest layer count). The top of layer n lies at
// n * layerThickness + initialLayerThickness of the first cartridge; the model clearance is
// that cartridge's supportXYDistance. Areas narrower than about six line widths of the support
// cartridge are dropped: with colourByLayer that is the cartridge of the band holding the layer
// (bands as (first layer, cartridge), ascending), else the first cartridge's supportExtruder.
//
// Threads: a parallel loop over layers; each layer writes only its own slot and the grid and
// the models' layers are only read, so the result is the same on any thread count.
void buildSupportAreas(VolumeContainer& models, const std::vector<ConfigSettings>& configs,
                       int layerCount, bool colourByLayer,
                       const std::vector<std::pair<int, int>>& cartridgeBands);
