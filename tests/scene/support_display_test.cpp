// The support display's arrays, built on the CPU from hand-made support grids: plane
// vertices and triangles, outlines, support lines and the cell colours of the edit layer.

#include "scene/support_display.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "engine/support_grid.h"

namespace {

// A grid of columns x rows cells whose origin lies at (10 mm, 20 mm), with the given cells
// occupied (column, row) and no surface hits.
SupportGrid makeGrid(int columns, int rows, const std::vector<std::pair<int, int>>& occupied) {
    SupportGrid grid;
    grid.columns = columns;
    grid.rows = rows;
    grid.originX = 10000;
    grid.originY = 20000;
    grid.occupied.assign(static_cast<std::size_t>(columns * rows), 0);
    for (const auto& [column, row] : occupied) grid.occupied[grid.cellIndex(column, row)] = 1;
    grid.firstHit.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    Polygon outline;
    outline.push_back({0, 0});
    outline.push_back({columns - 1, 0});
    outline.push_back({columns - 1, rows - 1});
    outline.push_back({0, rows - 1});
    grid.footprint.push_back(outline);
    return grid;
}

// Gives every cell the hits (µm, ascending) with their marks.
void setHits(SupportGrid& grid, int cell, const std::vector<std::pair<int, bool>>& hits) {
    std::vector<std::vector<std::pair<int, bool>>> table(grid.cellCount());
    for (int i = 0; i < grid.cellCount(); ++i) {
        for (std::size_t j = grid.hitBegin(i); j < grid.hitEnd(i); ++j) {
            table[i].emplace_back(grid.hits[j].z, grid.needSupport[j] != 0);
        }
    }
    table[cell] = hits;
    grid.hits.clear();
    grid.needSupport.clear();
    for (int i = 0; i < grid.cellCount(); ++i) {
        grid.firstHit[i] = static_cast<std::uint32_t>(grid.hits.size());
        for (const auto& [z, marked] : table[i]) {
            SupportHit hit;
            hit.z = z;
            hit.nz = -1.0;
            grid.hits.push_back(hit);
            grid.needSupport.push_back(marked ? 1 : 0);
        }
    }
    grid.firstHit[grid.cellCount()] = static_cast<std::uint32_t>(grid.hits.size());
}

std::array<float, 4> colourOf(const SupportDisplay& display, int cell) {
    const int v = display.cellMap[cell];
    return {display.colours[4 * v], display.colours[4 * v + 1], display.colours[4 * v + 2],
            display.colours[4 * v + 3]};
}

TEST(SupportDisplay, EmptyUntilBuilt) {
    SupportDisplay display;
    EXPECT_FALSE(display.built());
    EXPECT_TRUE(display.vertices.empty());
    EXPECT_EQ(display.baseColour, (std::array<float, 3>{172.0f, 172.0f, 172.0f}));
}

TEST(SupportDisplay, OneColumnOrOneRowGivesVerticesAndOutlinesButNoTriangles) {
    for (const auto& [columns, rows] : {std::pair{1, 4}, std::pair{4, 1}}) {
        std::vector<std::pair<int, int>> all;
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) all.emplace_back(c, r);
        const SupportGrid grid = makeGrid(columns, rows, all);
        SupportEditLayer layer;
        SupportDisplay display;
        display.build(grid, layer, 1.5);
        EXPECT_EQ(display.vertices.size(), 3u * 4u) << columns << "x" << rows;
        EXPECT_TRUE(display.indices.empty());
        EXPECT_EQ(display.outlines.size(), 3u * 8u);  // four closed edges, two ends each
        EXPECT_EQ(display.colours.size(), 4u * 4u);
    }
}

TEST(SupportDisplay, SquareOfFourCellsGivesTwoTrianglesAndAnLGivesNone) {
    SupportEditLayer layer;
    SupportDisplay square;
    square.build(makeGrid(3, 3, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}), layer, 2.0);
    EXPECT_EQ(square.vertices.size() / 3, 4u);
    ASSERT_EQ(square.indices.size(), 6u);
    // Column-major vertices: (0,0) 0, (0,1) 1, (1,0) 2, (1,1) 3; counter-clockwise from above.
    EXPECT_EQ(square.indices, (std::vector<std::uint32_t>{0, 2, 3, 0, 3, 1}));
    // The cell point: origin plus column (row) times 400 µm, in millimetres, at the height.
    const int v = square.cellMap[3 * 1 + 1];
    EXPECT_FLOAT_EQ(square.vertices[3 * v], 10.4f);
    EXPECT_FLOAT_EQ(square.vertices[3 * v + 1], 20.4f);
    EXPECT_FLOAT_EQ(square.vertices[3 * v + 2], 2.0f);
    EXPECT_EQ(square.cellMap[2], -1);

    SupportDisplay ell;
    ell.build(makeGrid(3, 3, {{0, 0}, {1, 0}, {0, 1}}), layer, 2.0);
    EXPECT_EQ(ell.vertices.size() / 3, 3u);
    EXPECT_TRUE(ell.indices.empty());
}

TEST(SupportDisplay, MarkedHitsHangLinesDownToTheHitBelowAndToThePlate) {
    SupportGrid grid = makeGrid(3, 3, {{1, 1}});
    setHits(grid, grid.cellIndex(1, 1), {{2000, true}, {10000, true}});
    SupportEditLayer layer;
    SupportDisplay display;
    display.build(grid, layer, 0.0);
    ASSERT_EQ(display.supportLines.size(), 12u);
    std::set<std::pair<float, float>> lines;
    for (std::size_t i = 0; i < display.supportLines.size(); i += 6) {
        EXPECT_FLOAT_EQ(display.supportLines[i], 10.4f);
        EXPECT_FLOAT_EQ(display.supportLines[i + 4], 20.4f);
        lines.emplace(display.supportLines[i + 2], display.supportLines[i + 5]);
    }
    EXPECT_EQ(lines, (std::set<std::pair<float, float>>{{10.0f, 2.0f}, {2.0f, 0.0f}}));

    // An unmarked hit hangs nothing: only the marked upper one, down to the lower hit.
    setHits(grid, grid.cellIndex(1, 1), {{2000, false}, {10000, true}});
    display.updateColors(grid, layer);
    EXPECT_EQ(display.supportLines, (std::vector<float>{10.4f, 20.4f, 10.0f, 10.4f, 20.4f, 2.0f}));
}

TEST(SupportDisplay, CellColoursFollowTheEditLayerAtTheHeight) {
    // 4 x 3 cells, all occupied; the inner cells (1,1) and (2,1) carry surfaces.
    std::vector<std::pair<int, int>> all;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) all.emplace_back(c, r);
    SupportGrid grid = makeGrid(4, 3, all);
    setHits(grid, grid.cellIndex(1, 1), {{5000, true}});
    setHits(grid, grid.cellIndex(2, 1), {{5000, false}});
    // The border keeps state 0 whatever its surfaces.
    setHits(grid, grid.cellIndex(0, 1), {{5000, true}});
    SupportEditLayer layer;
    layer.buildAtHeight(&grid, 3000);
    SupportDisplay display;
    display.build(grid, layer, 3.0);
    ASSERT_EQ(display.colours.size(), 4u * 12u);
    const std::array<float, 4> base{172.0f, 172.0f, 172.0f, 0.5f};
    EXPECT_EQ(colourOf(display, grid.cellIndex(1, 1)), (std::array<float, 4>{255, 0, 0, 1}));
    EXPECT_EQ(colourOf(display, grid.cellIndex(2, 1)), (std::array<float, 4>{0, 0, 255, 1}));
    EXPECT_EQ(colourOf(display, grid.cellIndex(0, 1)), base);
    EXPECT_EQ(colourOf(display, grid.cellIndex(3, 2)), base);

    // Above every surface: the base colour at half opacity.
    layer.buildAtHeight(&grid, 6000);
    display.build(grid, layer, 6.0);
    EXPECT_EQ(colourOf(display, grid.cellIndex(1, 1)), base);

    // The plain plane: every vertex in the base colour, the support lines still built.
    SupportDisplay plane;
    plane.buildPlane(grid, 3.0);
    ASSERT_EQ(plane.colours.size(), 4u * 12u);
    for (int cell = 0; cell < grid.cellCount(); ++cell) EXPECT_EQ(colourOf(plane, cell), base);
    EXPECT_FALSE(plane.supportLines.empty());
}

TEST(SupportDisplay, BrushStrokeChangesColoursAndLinesButNotTheGeometry) {
    std::vector<std::pair<int, int>> all;
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) all.emplace_back(c, r);
    SupportGrid grid = makeGrid(5, 5, all);
    const int centre = grid.cellIndex(2, 2);
    setHits(grid, centre, {{4000, false}});
    SupportEditLayer layer;
    layer.setBrushRadius(0);
    layer.buildAtHeight(&grid, 2000);
    SupportDisplay display;
    display.build(grid, layer, 2.0);
    const std::vector<float> vertices = display.vertices;
    const std::vector<std::uint32_t> indices = display.indices;
    EXPECT_EQ(colourOf(display, centre), (std::array<float, 4>{0, 0, 255, 1}));
    EXPECT_TRUE(display.supportLines.empty());

    // The brush at the centre cell's point (engine millimetres).
    layer.addSupportAt(10.8, 20.8);
    display.updateColors(grid, layer);
    EXPECT_EQ(display.vertices, vertices);
    EXPECT_EQ(display.indices, indices);
    EXPECT_EQ(colourOf(display, centre), (std::array<float, 4>{255, 0, 0, 1}));
    EXPECT_EQ(display.supportLines.size(), 6u);
}

TEST(SupportDisplay, RecolouringARebuiltGridRebuildsTheGeometryFirst) {
    SupportEditLayer layer;
    SupportDisplay display;
    display.build(makeGrid(3, 3, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}), layer, 2.5);
    // The engine rebuilt the grid larger, with other cells occupied.
    SupportGrid rebuilt = makeGrid(4, 4, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}});
    display.updateColors(rebuilt, layer);
    EXPECT_EQ(display.columns, 4);
    EXPECT_EQ(display.vertices.size() / 3, 6u);
    EXPECT_EQ(display.colours.size() / 4, display.vertices.size() / 3);
    EXPECT_EQ(display.indices.size(), 12u);
    EXPECT_FLOAT_EQ(display.vertices[2], 2.5f);  // the last height

    // Same size, other occupied cells.
    SupportGrid moved = makeGrid(4, 4, {{3, 3}});
    display.fillPlainColors(moved);
    EXPECT_EQ(display.vertices.size() / 3, 1u);
    EXPECT_EQ(display.colours.size(), 4u);
}

}  // namespace
