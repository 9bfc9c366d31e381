#include "engine/support_areas.h"

#include <cstddef>
#include <utility>

#include "base/parallel_guard.h"
#include "engine/config_settings.h"
#include "engine/engine_values.h"
#include "engine/support_grid.h"
#include "engine/volume_container.h"

namespace {

// A traced point of the region's outline.
IntPoint cellPoint(const SupportGrid& grid, std::int64_t column, std::int64_t row) {
    return IntPoint(column * grid.cellSize + grid.originX, row * grid.cellSize + grid.originY);
}

// The support of one layer: the traced regions, minus every island of the models grown by the
// clearance, opened by three line widths and split into islands.
SupportLayer supportLayerAt(const SupportGrid& grid, const std::vector<const zelkVolume*>& models,
                            int layer, int z, int xyDistance, int lineWidth) {
    SupportLayer result;
    PolygonSet area = SupportAreaBuilder(grid, z).areas;
    if (area.empty()) return result;
    for (const zelkVolume* model : models) {
        if (static_cast<std::size_t>(layer) >= model->layers.size()) continue;
        for (const MeshLayerPart& part : model->layers[layer].parts) {
            area = area.difference(part.outline.offset(xyDistance, ClipperLib::jtMiter));
        }
    }
    // Shrinking then growing by three widths removes everything narrower than about six
    // widths, which could not be printed as support anyway. The mitred growth overshoots at
    // sharp corners (Clipper mitres up to twice the distance), by more than the clearance on
    // curved models, so the result is kept inside the area it was opened from: support never
    // comes back closer to a model than the XY distance.
    const std::int64_t opening = 3 * static_cast<std::int64_t>(lineWidth);
    area = area.offset(static_cast<std::int32_t>(-opening), ClipperLib::jtMiter)
               .offset(static_cast<std::int32_t>(opening), ClipperLib::jtMiter)
               .intersection(area);
    for (PolygonSet& island : area.splitIntoIslands(false)) {
        SupportLayerPart part;
        part.boundaryBox = island.boundingBox();
        part.outline = std::move(island);
        result.parts.push_back(std::move(part));
    }
    return result;
}

}  // namespace

SupportAreaBuilder::SupportAreaBuilder(const SupportGrid& supportGrid, int height)
    : grid(&supportGrid), z(height), zDistance(supportGrid.zDistance) {
    // A grid whose tables were never built (or were cleared) has nothing to trace.
    if (grid->hasSupport == 0 || grid->columns <= 0 || grid->rows <= 0 ||
        grid->firstHit.size() != static_cast<std::size_t>(grid->cellCount()) + 1) {
        return;
    }
    visited.assign(static_cast<std::size_t>(grid->cellCount()), 0);
    for (std::int64_t row = 1; row < grid->rows - 1; ++row) {
        for (std::int64_t column = 1; column < grid->columns - 1; ++column) {
            if (needSupportAt(column, row)) traceRegion(column, row);
        }
    }
    areas = areas.offset(grid->horizontalExpansion, ClipperLib::jtMiter);
}

bool SupportAreaBuilder::needSupportAt(std::int64_t column, std::int64_t row) const {
    if (column < 1 || row < 1 || column >= grid->columns - 1 || row >= grid->rows - 1) {
        return false;
    }
    const int cell = grid->cellIndex(static_cast<int>(column), static_cast<int>(row));
    if (visited[cell] != 0) return false;
    const std::size_t begin = grid->hitBegin(cell);
    const std::size_t end = grid->hitEnd(cell);
    const std::int64_t height = z;
    const std::int64_t gap = zDistance;
    for (std::size_t i = begin; i < end; ++i) {
        const std::int64_t hitZ = grid->hits[i].z;
        bool decides;
        if (gap > 0) {
            decides = hitZ - gap >= height && (i == begin || grid->hits[i - 1].z + gap < height);
        } else {
            // Without a Z distance a surface up to half a layer below the top still counts, so
            // the layer just under it is supported.
            decides = hitZ + grid->layerHeight / 2 >= height &&
                      (i == begin || grid->hits[i - 1].z < height);
        }
        if (decides) return grid->needSupport[i] != 0;
    }
    return false;
}

void SupportAreaBuilder::markVisited(std::int64_t column, std::int64_t row) {
    visited[grid->cellIndex(static_cast<int>(column), static_cast<int>(row))] = regionCount;
}

void SupportAreaBuilder::traceRegion(std::int64_t column, std::int64_t row) {
    ++regionCount;
    Polygon& outline = areas.addPolygon();
    Polygon left;
    const std::int64_t half = grid->cellSize / 2;
    std::int64_t startColumn = column;
    std::int64_t startRow = row;
    bool firstRow = true;
    for (;;) {
        // This row's run of cells from the start cell to the right.
        markVisited(startColumn, startRow);
        std::int64_t endColumn = startColumn;
        while (needSupportAt(endColumn + 1, startRow)) {
            ++endColumn;
            markVisited(endColumn, startRow);
        }
        IntPoint leftPoint = cellPoint(*grid, startColumn, startRow);
        leftPoint.X -= half;
        IntPoint rightPoint = cellPoint(*grid, endColumn, startRow);
        if (firstRow) {
            leftPoint.Y -= half;
            rightPoint.Y -= half;
            firstRow = false;
        }
        left.push_back(leftPoint);
        outline.push_back(rightPoint);

        // The next row continues the region from its first cell below the run.
        ++startRow;
        while (startColumn <= endColumn && !needSupportAt(startColumn, startRow)) ++startColumn;
        if (startColumn > endColumn) break;
        while (startColumn > 1 && needSupportAt(startColumn - 1, startRow)) --startColumn;
    }
    outline.insert(outline.end(), left.rbegin(), left.rend());
}

void buildSupportAreas(VolumeContainer& models, const std::vector<ConfigSettings>& configs,
                       int layerCount, bool colourByLayer,
                       const std::vector<std::pair<int, int>>& cartridgeBands) {
    std::vector<SupportLayer>& store = models.supportLayers;
    store.clear();
    if (configs.empty() || layerCount <= 0) return;
    store.resize(static_cast<std::size_t>(layerCount));

    const ConfigSettings& first = configs[0];
    const SupportGrid& grid = models.supportGrid;
    const std::vector<const zelkVolume*> list = std::as_const(models).models();

    // Static schedule; each layer writes only its own slot.
    ParallelMemoryGuard memory;
#pragma omp parallel for schedule(static)
    for (int layer = 0; layer < layerCount; ++layer) {
        memory.run([&] {
            int cartridge =
                colourByLayer ? getCartridgeOfLayer(cartridgeBands, layer) : first.supportExtruder;
            // The profile conversion keeps the support cartridge inside the records; an index from
            // elsewhere (the record's unset -1 among them) falls back to the first cartridge
            // rather than reading past the list.
            if (cartridge < 0 || static_cast<std::size_t>(cartridge) >= configs.size())
                cartridge = 0;
            const int z = layer * first.layerThickness + first.initialLayerThickness;
            store[static_cast<std::size_t>(layer)] = supportLayerAt(
                grid, list, layer, z, first.supportXYDistance, configs[cartridge].extrusionWidth);
        });
    }
    memory.rethrowIfFailed();
}
