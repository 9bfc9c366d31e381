#include "model/mesh_repair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/model_io.h"
#include "model/vertex_merge_table.h"
#include "tests/model/model_file_fixtures.h"

namespace {

MeshPosition at(double x, double y, double z) { return {x, y, z}; }
MeshPosition at(const modelfiles::Point& p) { return {p[0], p[1], p[2]}; }

// Builds a model face by face through a merging table and computes the neighbours.
void build(zelkVolume& model, const std::vector<modelfiles::Triangle>& triangles) {
    VertexMergeTable table;
    for (const auto& t : triangles) addFace(at(t[0]), at(t[1]), at(t[2]), model, table);
    computeNeighbours(model);
}

}  // namespace

TEST(VertexMergeTable, MicrometresTruncateTowardZeroAndSaturate) {
    EXPECT_EQ(VertexMergeTable::toMicrometres(1.0009), 1000);
    EXPECT_EQ(VertexMergeTable::toMicrometres(-0.0019), -1);
    EXPECT_EQ(VertexMergeTable::toMicrometres(-1.9999), -1999);
    EXPECT_EQ(VertexMergeTable::toMicrometres(std::nan("")), 0);
    EXPECT_EQ(VertexMergeTable::toMicrometres(1e30), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(VertexMergeTable::toMicrometres(-1e30), std::numeric_limits<std::int32_t>::min());
}

TEST(VertexMergeTable, CellKeyCentresThirtyMicrometreCells) {
    struct Case {
        IntPoint3 position;
        std::uint32_t key;
    };
    const auto key = [](std::uint32_t cx, std::uint32_t cy, std::uint32_t cz) {
        return (((cz << 10) ^ cy) << 10) ^ cx;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0},
        {{14, 14, 14}, 0},                          // (14 + 15) / 30 = 0
        {{15, 0, 0}, 1},                            // the cell boundary lies at 15 µm
        {{-15, 0, 0}, 0},                           // 0 / 30
        {{-46, 0, 0}, 0xFFFFFFFFu},                 // -31 / 30 = -1 in every bit
        {{30, 60, 90}, key(1, 2, 3)},               // (45 / 30, 75 / 30, 105 / 30)
        {{30735, 0, 0}, key(1025, 0, 0)},           // cx past 10 bits overlaps cy
        {{0, 0, 2147483647}, key(0, 0, 71582788)},  // no overflow at the extreme
    };
    for (const Case& c : cases)
        EXPECT_EQ(VertexMergeTable::cellKey(c.position), c.key)
            << c.position.x << " " << c.position.y << " " << c.position.z;
}

TEST(VertexMergeTable, CornersMergeWithinThreeHundredthsOfAMicrometre) {
    zelkVolume model;
    VertexMergeTable table;
    const std::int32_t a = findOrAddVertex(at(1.0, 2.0, 3.0), model, table);
    // 0.02 µm apart, same cell: one vertex.
    EXPECT_EQ(findOrAddVertex(at(1.00002, 2.0, 3.0), model, table), a);
    // 0.04 µm apart, same cell: a second vertex.
    const std::int32_t b = findOrAddVertex(at(1.0, 2.0, 3.00004), model, table);
    EXPECT_NE(b, a);
    ASSERT_EQ(model.vertices.size(), 2u);
    EXPECT_EQ(model.vertices[0].ipos, (IntPoint3{1000, 2000, 3000}));
    EXPECT_TRUE(model.vertices[0].faces.empty());
    // Only the position's own cell is searched: 0.001 µm apart across a border stay two.
    const std::int32_t c = findOrAddVertex(at(0.0149999, 0.0, 0.0), model, table);
    const std::int32_t d = findOrAddVertex(at(0.015, 0.0, 0.0), model, table);
    EXPECT_NE(c, d);
    EXPECT_EQ(model.vertices.size(), 4u);
}

TEST(VertexMergeTable, SameKeyListKeepsCreationOrderAcrossManyVertices) {
    // Enough distinct vertices to grow the table several times; each position is found again.
    zelkVolume model;
    VertexMergeTable table;
    for (int i = 0; i < 5000; ++i) findOrAddVertex(at(i * 0.05, (i % 7) * 0.05, 0.0), model, table);
    ASSERT_EQ(model.vertices.size(), 5000u);
    for (int i = 0; i < 5000; i += 37)
        EXPECT_EQ(findOrAddVertex(at(i * 0.05, (i % 7) * 0.05, 0.0), model, table), i);
    EXPECT_EQ(model.vertices.size(), 5000u);
}

TEST(MeshBuilding, CollapsedFaceIsDroppedWithoutTouchingFaceLists) {
    zelkVolume model;
    VertexMergeTable table;
    EXPECT_TRUE(addFace(at(0, 0, 0), at(1, 0, 0), at(0, 1, 0), model, table));
    // Second corner within the merging distance of the first.
    EXPECT_FALSE(addFace(at(0, 0, 0), at(0.00001, 0, 0), at(0, 1, 0), model, table));
    ASSERT_EQ(model.faces.size(), 1u);
    EXPECT_EQ(model.faces[0].corners, (std::array<std::int32_t, 3>{0, 1, 2}));
    EXPECT_EQ(model.faces[0].neighbours, (std::array<std::int32_t, 3>{0, 0, 0}));
    for (const MeshVertex& v : model.vertices) EXPECT_EQ(v.faces, std::vector<std::int32_t>{0});
}

TEST(MeshBuilding, ClosedCubeHasMutualNeighboursAndVolume) {
    zelkVolume model;
    build(model, modelfiles::cubeTriangles());
    ASSERT_EQ(model.vertices.size(), 8u);
    ASSERT_EQ(model.faces.size(), 12u);
    EXPECT_FALSE(hasHole(model));
    for (std::size_t f = 0; f < model.faces.size(); ++f) {
        const MeshFace& face = model.faces[f];
        for (int k = 0; k < 3; ++k) {
            const MeshFace& other = model.faces[static_cast<std::size_t>(face.neighbours[k])];
            // The neighbour shares the edge (in reverse) and lists this face back.
            const std::int32_t a = face.corners[k];
            const std::int32_t b = face.corners[(k + 1) % 3];
            bool found = false;
            for (int j = 0; j < 3; ++j)
                if (other.corners[j] == b && other.corners[(j + 1) % 3] == a) {
                    found = true;
                    EXPECT_EQ(other.neighbours[j], static_cast<std::int32_t>(f));
                }
            EXPECT_TRUE(found) << "face " << f << " edge " << k;
        }
    }
    EXPECT_NEAR(signedVolume(model), 1000.0, 1e-9);

    zelkVolume inward;
    build(inward, modelfiles::cubeTriangles(true));
    EXPECT_NEAR(signedVolume(inward), -1000.0, 1e-9);
    EXPECT_EQ(signedVolume(zelkVolume()), 0.0);
}

TEST(MeshBuilding, OpenEdgeGivesMinusOne) {
    zelkVolume model;
    auto triangles = modelfiles::cubeTriangles();
    triangles.pop_back();
    build(model, triangles);
    EXPECT_TRUE(hasHole(model));
    int open = 0;
    for (const MeshFace& face : model.faces)
        for (std::int32_t n : face.neighbours) open += n == -1;
    EXPECT_EQ(open, 3);
}

// Four faces on one edge A -> B along x: f with its third corner at +y and three candidates
// at -y (angle π), -z (3π/2) and +z (π/2). Turning from f, +z comes first.
TEST(MeshBuilding, SeveralFacesOnAnEdgeChooseBySmallestAngle) {
    zelkVolume model;
    VertexMergeTable table;
    const MeshPosition a = at(0, 0, 0), b = at(10, 0, 0);
    addFace(a, b, at(5, 10, 0), model, table);   // f = 0
    addFace(b, a, at(5, -10, 0), model, table);  // 1: π
    addFace(b, a, at(5, 0, -10), model, table);  // 2: 3π/2
    addFace(b, a, at(5, 0, 10), model, table);   // 3: π/2
    EXPECT_EQ(findNeighbour(0, 1, 0, model), 3);
    // Seen from face 3 the edge runs the other way, so the turn goes back toward +y.
    EXPECT_EQ(findNeighbour(1, 0, 3, model), 0);

    // Without micrometre positions (as PLY models have them) no angle can be computed.
    for (MeshVertex& v : model.vertices) v.ipos = IntPoint3{0, 0, 0};
    EXPECT_EQ(findNeighbour(0, 1, 0, model), -1);
}

TEST(MeshBuilding, FlipSwapsCornersOneAndTwoKeepingNeighbourSlots) {
    zelkVolume model;
    build(model, modelfiles::cubeTriangles(true));
    const std::vector<MeshFace> before = model.faces;
    ModelIO::flipFaces(model);
    for (std::size_t f = 0; f < before.size(); ++f) {
        EXPECT_EQ(model.faces[f].corners,
                  (std::array<std::int32_t, 3>{before[f].corners[0], before[f].corners[2],
                                               before[f].corners[1]}));
        EXPECT_EQ(model.faces[f].neighbours, before[f].neighbours);
    }
    EXPECT_NEAR(signedVolume(model), 1000.0, 1e-9);
}

TEST(MeshBuilding, MergeDuplicateVerticesRebuildsSoupAndKeepsPartsInRange) {
    // A triangle soup: every face has its own three vertices, as split parts have them.
    zelkVolume model;
    const auto triangles = modelfiles::cubeTriangles();
    for (const auto& t : triangles) {
        MeshFace face;
        for (int k = 0; k < 3; ++k) {
            MeshVertex v;
            v.x = t[k][0];
            v.y = t[k][1];
            v.z = t[k][2];
            face.corners[k] = static_cast<std::int32_t>(model.vertices.size());
            v.faces.push_back(static_cast<std::int32_t>(model.faces.size()));
            model.vertices.push_back(v);
        }
        model.faces.push_back(face);
    }
    // A sliver face that collapses when its corners merge, inside the first of two parts.
    MeshFace sliver;
    const std::int32_t base = static_cast<std::int32_t>(model.vertices.size());
    sliver.corners = {{base, base + 1, base + 2}};
    for (const MeshPosition& p : {at(0, 0, 0), at(0.00001, 0, 0), at(10, 0, 0)}) {
        MeshVertex v;
        v.x = p.x;
        v.y = p.y;
        v.z = p.z;
        model.vertices.push_back(v);
    }
    model.faces.insert(model.faces.begin() + 2, sliver);
    MeshPart first;
    first.faceEnd = 6;
    MeshPart second;
    second.faceEnd = 13;
    model.parts = {first, second};

    model.mergeDuplicateVertices();
    EXPECT_EQ(model.vertices.size(), 8u);
    EXPECT_EQ(model.faces.size(), 12u);
    EXPECT_FALSE(hasHole(model));
    EXPECT_EQ(model.vertices[0].ipos, (IntPoint3{0, 0, 0}));
    EXPECT_EQ(model.vertices[1].ipos, (IntPoint3{0, 10000, 0}));
    ASSERT_EQ(model.parts.size(), 2u);
    EXPECT_EQ(model.parts[0].faceEnd, 5);
    EXPECT_EQ(model.parts[1].faceEnd, 12);
}
