/*
 * Checks the mesh model: its empty state, the micrometre bounding corners, vertex scaling,
 * topology rebuilding (each vertex's face list and each face's neighbour across each edge),
 * appending, labelling connected pieces, extracting faces into another model, and copying. Meshes
 * come from meshfixtures::fill, and tests read neighbour links straight after it, so a filled
 * model already has its topology. An edge links two faces only when exactly two faces meet on the
 * same pair of positions; open and overused edges keep -1.
 */
#include "model/zelk_volume.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/model/mesh_fixtures.h"

using meshfixtures::Corners;

namespace {

std::vector<std::int32_t> facesOf(const zelkVolume& m, int vertex) {
    return m.vertices[static_cast<std::size_t>(vertex)].faces;
}

using Neighbours = std::array<std::int32_t, 3>;

}  // namespace

TEST(ZelkVolume, NewModelIsEmptyAndDetached) {
    zelkVolume model;
    EXPECT_TRUE(model.vertices.empty());
    EXPECT_TRUE(model.faces.empty());
    EXPECT_TRUE(model.parts.empty());
    EXPECT_TRUE(model.worldVertices.empty());
    EXPECT_EQ(model.placement.volume, nullptr);
    EXPECT_FALSE(model.changed);

    // Part defaults: no material, fully transparent black, and an empty face range.
    MeshPart part;
    EXPECT_EQ(part.materialId, -1);
    EXPECT_EQ(part.colour, QColor(0, 0, 0, 0));
    EXPECT_EQ(part.faceEnd, 0);
    EXPECT_EQ(part.cartridgeIndex, 0);
    EXPECT_TRUE(part.name.isEmpty());
}

TEST(ZelkVolume, CornersOfEmptyModelAreZeroAndStored) {
    zelkVolume model;
    model.cornerMin = IntPoint3{5, 5, 5};
    model.cornerMax = IntPoint3{7, 7, 7};
    // On an empty model the corners are zero and are written back, replacing the values set just
    // before.
    EXPECT_EQ(model.minCorner(), (IntPoint3{0, 0, 0}));
    EXPECT_EQ(model.maxCorner(), (IntPoint3{0, 0, 0}));
    EXPECT_EQ(model.cornerMin, (IntPoint3{0, 0, 0}));
    EXPECT_EQ(model.cornerMax, (IntPoint3{0, 0, 0}));
}

TEST(ZelkVolume, CornersTakeEachAxisSeparatelyFromMicrometres) {
    zelkVolume model;
    meshfixtures::fill(model, {{-1.0, 5.0, 2.0}, {3.0, -4.0, 1.0}, {2.0, 1.0, -7.5}}, {{0, 1, 2}});
    // The millimetre values do not count: only the micrometre positions do.
    model.vertices[0].x = 1000.0;
    // Each axis takes its own extreme: the minimum x from vertex 0, y from vertex 1 and z from
    // vertex 2.
    EXPECT_EQ(model.minCorner(), (IntPoint3{-1000, -4000, -7500}));
    EXPECT_EQ(model.maxCorner(), (IntPoint3{3000, 5000, 2000}));
    EXPECT_EQ(model.cornerMin, (IntPoint3{-1000, -4000, -7500}));
}

TEST(ZelkVolume, ScaleVerticesKeepsMicrometresAndCorners) {
    zelkVolume model;
    meshfixtures::fill(model, meshfixtures::tetraPoints(), meshfixtures::tetraFaces());
    // The corners are computed before scaling, so the test can see that scaling does not update
    // them.
    model.minCorner();
    model.maxCorner();
    model.scaleVertices(2.0, 3.0, 0.5);
    // The millimetres scale (10 to 20, 20 to 60, 5 to 2.5), but the micrometre position and the
    // stored corner keep their unscaled values.
    EXPECT_DOUBLE_EQ(model.vertices[1].x, 20.0);
    EXPECT_DOUBLE_EQ(model.vertices[2].y, 60.0);
    EXPECT_DOUBLE_EQ(model.vertices[3].z, 2.5);
    EXPECT_EQ(model.vertices[1].ipos, (IntPoint3{10000, 0, 0}));
    EXPECT_EQ(model.cornerMax, (IntPoint3{10000, 20000, 5000}));
}

TEST(ZelkVolume, RebuildTopologyLinksAClosedTetrahedron) {
    zelkVolume model;
    meshfixtures::fill(model, meshfixtures::tetraPoints(), meshfixtures::tetraFaces());
    for (std::size_t i = 0; i < model.faces.size(); ++i) {
        const MeshFace& face = model.faces[i];
        // Edge k runs from corner k to corner k + 1, wrapping at 3.
        for (int k = 0; k < 3; ++k) {
            const std::int32_t n = face.neighbours[k];
            ASSERT_GE(n, 0);
            ASSERT_NE(n, static_cast<std::int32_t>(i));
            // The neighbour holds both vertices of edge k.
            const auto& other = model.faces[static_cast<std::size_t>(n)].corners;
            for (std::int32_t v : {face.corners[k], face.corners[(k + 1) % 3]})
                EXPECT_NE(std::find(other.begin(), other.end(), v), other.end());
        }
    }
    // Face lists in increasing face order, one entry per corner.
    EXPECT_EQ(facesOf(model, 0), (std::vector<std::int32_t>{0, 1, 3}));
    EXPECT_EQ(facesOf(model, 3), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(ZelkVolume, RebuildTopologyLeavesOpenAndOverusedEdgesWithoutNeighbour) {
    zelkVolume model;
    // Three fins on the edge 0-1; face 3 hangs off face 0 by the edge 1-2.
    meshfixtures::fill(model, {{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {5, -5, 0}, {5, 0, 5}, {10, 5, 0}},
                       {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}, {2, 1, 5}});
    // Edge 0 (0-1) of face 0 is one of three fins and gets no link. Its edge 1 (1-2) meets edge 0
    // (2-1) of face 3, and its edge 2 (2-0) is open.
    EXPECT_EQ(model.faces[0].neighbours, (Neighbours{-1, 3, -1}));
    // Faces 1 and 2 touch the others only on the overused edge 0-1.
    EXPECT_EQ(model.faces[1].neighbours, (Neighbours{-1, -1, -1}));
    EXPECT_EQ(model.faces[2].neighbours, (Neighbours{-1, -1, -1}));
    EXPECT_EQ(model.faces[3].neighbours, (Neighbours{0, -1, -1}));
}

TEST(ZelkVolume, RebuildTopologyReplacesStaleLinksAndFaceLists) {
    zelkVolume model;
    meshfixtures::fill(model, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{0, 1, 2}, {2, 1, 3}});
    // These stale entries must be replaced by the rebuild, not extended.
    model.vertices[0].faces = {7, 7, 7};
    model.faces[0].neighbours = {5, 5, 5};
    model.rebuildTopology();
    EXPECT_EQ(facesOf(model, 0), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(facesOf(model, 1), (std::vector<std::int32_t>{0, 1}));
    // The two faces share edge 1-2: edge 1 of face 0 and edge 0 of face 1.
    EXPECT_EQ(model.faces[0].neighbours, (Neighbours{-1, 1, -1}));
    EXPECT_EQ(model.faces[1].neighbours, (Neighbours{0, -1, -1}));
}

// A file may list a position under several vertices (AMF objects repeat them per face group):
// faces whose corners meet at the same two positions still share that edge.
TEST(ZelkVolume, RebuildTopologyLinksFacesThatMeetAtTheSamePositions) {
    zelkVolume shared;
    meshfixtures::fill(shared, meshfixtures::tetraPoints(), meshfixtures::tetraFaces());
    // The same tetrahedron with three vertices of its own on every face.
    std::vector<std::array<double, 3>> points;
    std::vector<Corners> corners;
    for (const Corners& face : meshfixtures::tetraFaces()) {
        Corners own{};
        for (int k = 0; k < 3; ++k) {
            own[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(points.size());
            points.push_back(meshfixtures::tetraPoints()[static_cast<std::size_t>(face[k])]);
        }
        corners.push_back(own);
    }
    zelkVolume separate;
    meshfixtures::fill(separate, points, corners);
    ASSERT_EQ(separate.vertices.size(), 12u);
    for (std::size_t f = 0; f < 4; ++f)
        EXPECT_EQ(separate.faces[f].neighbours, shared.faces[f].neighbours) << "face " << f;
    // Each vertex still lists only the faces that use it.
    for (std::int32_t v = 0; v < 12; ++v)
        EXPECT_EQ(facesOf(separate, v), (std::vector<std::int32_t>{v / 3})) << "vertex " << v;
    std::vector<std::int32_t> labels;
    // Links made by position join all four faces into one piece.
    EXPECT_EQ(separate.labelConnectedParts(labels), 1);

    // Three faces on one edge stay unlinked there, however their corners are listed.
    zelkVolume fan;
    meshfixtures::fill(fan,
                       {{0, 0, 0},
                        {1, 0, 0},
                        {0, 1, 0},
                        {1, 0, 0},
                        {0, 0, 0},
                        {0, -1, 0},
                        {0, 0, 0},
                        {1, 0, 0},
                        {0, 0, 1}},
                       {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}});
    // Three faces meet on positions (0,0,0) and (1,0,0) through separate vertices, so none gets a
    // link there; their other edges are open.
    for (const MeshFace& face : fan.faces) EXPECT_EQ(face.neighbours, (Neighbours{-1, -1, -1}));
}

TEST(ZelkVolume, AppendShiftsIndicesAndKeepsOpenEdgesOpen) {
    zelkVolume first;
    meshfixtures::fill(first, meshfixtures::tetraPoints(), meshfixtures::tetraFaces(), "first");
    zelkVolume second;
    // Two triangles sharing one edge: four open edges.
    meshfixtures::fill(second, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{0, 1, 2}, {2, 1, 3}},
                       "second");
    MeshPart extra;
    extra.faceEnd = 2;
    extra.name = "extra";
    second.parts.push_back(extra);

    // The second model's vertices are shifted by the first model's 4 vertices and its faces by its
    // 4 faces, so (0, 1, 2) becomes (4, 5, 6) and the link across 1-2 becomes face 5.
    first.append(second);

    ASSERT_EQ(first.vertices.size(), 8u);
    ASSERT_EQ(first.faces.size(), 6u);
    EXPECT_EQ(first.faces[4].corners, (Corners{4, 5, 6}));
    EXPECT_EQ(first.faces[5].corners, (Corners{6, 5, 7}));
    EXPECT_EQ(first.faces[4].neighbours, (Neighbours{-1, 5, -1}));
    EXPECT_EQ(first.faces[5].neighbours, (Neighbours{4, -1, -1}));
    EXPECT_EQ(facesOf(first, 5), (std::vector<std::int32_t>{4, 5}));
    // The first model's own records are untouched.
    EXPECT_EQ(first.faces[0].corners, (Corners{0, 2, 1}));
    EXPECT_EQ(facesOf(first, 0), (std::vector<std::int32_t>{0, 1, 3}));

    // Parts keep their order; the second model's face ends grow by the first model's 4 faces, so 2
    // becomes 6 for both.
    ASSERT_EQ(first.parts.size(), 3u);
    EXPECT_EQ(first.parts[0].faceEnd, 4);
    EXPECT_EQ(first.parts[1].faceEnd, 6);
    EXPECT_EQ(first.parts[1].name, "second");
    EXPECT_EQ(first.parts[2].faceEnd, 6);
    // Appending relinks.
    EXPECT_TRUE(first.changed);
    EXPECT_EQ(first.placement.volume, &first);
}

TEST(ZelkVolume, AppendToItselfDoublesTheMesh) {
    zelkVolume model;
    meshfixtures::fill(model, meshfixtures::tetraPoints(), meshfixtures::tetraFaces());
    // The model's original 4 faces are copied once: face 0 (0, 2, 1) reappears shifted by 4 as (4,
    // 6, 5).
    model.append(model);
    ASSERT_EQ(model.faces.size(), 8u);
    EXPECT_EQ(model.faces[4].corners, (Corners{4, 6, 5}));
    EXPECT_EQ(model.parts.back().faceEnd, 8);
}

// Each case gives a neighbour triple per face (the faces have no corners) and the labels expected.
struct LabelCase {
    const char* name;
    std::vector<Neighbours> neighbours;
    std::vector<std::int32_t> labels;
};

// Labels start at 1, and each new piece starts at the lowest unlabelled face. A link joins both
// faces even if only one side lists it.
TEST(ZelkVolume, LabelConnectedPartsFollowsLinksBothWays) {
    // In the chain case face 0 lists nothing, yet it joins faces 1, 2 and 3 through face 3's
    // links. In the last case faces 0 and 3 form piece 1, and faces 1 and 2 form piece 2.
    const std::vector<LabelCase> cases = {
        {"no shared edges: one piece per face, in face order",
         {{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}},
         {1, 2, 3}},
        {"link listed by one side only", {{-1, -1, -1}, {-1, -1, -1}, {0, -1, -1}}, {1, 2, 1}},
        {"chain closing onto a lower face",
         {{-1, -1, -1}, {3, -1, -1}, {-1, -1, -1}, {2, -1, 0}},
         {1, 1, 1, 1}},
        {"pieces numbered by their smallest face",
         {{3, -1, -1}, {2, -1, -1}, {1, -1, -1}, {0, -1, -1}},
         {1, 2, 2, 1}},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        zelkVolume model;
        for (const Neighbours& n : c.neighbours) {
            MeshFace face;
            face.neighbours = n;
            model.faces.push_back(face);
        }
        std::vector<std::int32_t> labels;
        const int pieces = model.labelConnectedParts(labels);
        EXPECT_EQ(labels, c.labels);
        // The returned count equals the highest label.
        EXPECT_EQ(pieces, *std::max_element(c.labels.begin(), c.labels.end()));
    }
}

TEST(ZelkVolume, LabelConnectedPartsOfTwoClosedBodies) {
    // The second body's faces come first and interleave with the first body's.
    zelkVolume model;
    std::vector<std::array<double, 3>> points = meshfixtures::tetraPoints(0.0);
    for (const auto& p : meshfixtures::tetraPoints(50.0)) points.push_back(p);
    const std::vector<Corners> a = meshfixtures::tetraFaces(0);
    const std::vector<Corners> b = meshfixtures::tetraFaces(4);
    // Body b (vertices 4 to 7) owns face 0, so it is labelled 1 and body a is labelled 2.
    meshfixtures::fill(model, points, {b[0], a[0], a[1], b[1], b[2], a[2], a[3], b[3]});

    std::vector<std::int32_t> labels;
    EXPECT_EQ(model.labelConnectedParts(labels), 2);
    EXPECT_EQ(labels, (std::vector<std::int32_t>{1, 2, 2, 1, 1, 2, 2, 1}));

    zelkVolume empty;
    // An empty model has no pieces, and the previous eight labels are cleared.
    EXPECT_EQ(empty.labelConnectedParts(labels), 0);
    EXPECT_TRUE(labels.empty());
}

TEST(ZelkVolume, ExtractFacesKeepsUsedVerticesInOrderOfFirstUse) {
    zelkVolume source;
    std::vector<std::array<double, 3>> points = meshfixtures::tetraPoints(0.0);
    for (const auto& p : meshfixtures::tetraPoints(50.0)) points.push_back(p);
    std::vector<Corners> corners = meshfixtures::tetraFaces(0);
    for (const Corners& c : meshfixtures::tetraFaces(4)) corners.push_back(c);
    meshfixtures::fill(source, points, corners);
    source.parts[0].faceEnd = 4;
    source.parts[0].name = "left";
    MeshPart right;
    right.faceEnd = 8;
    right.name = "right";
    right.cartridgeIndex = 1;
    right.colour = QColor(1, 2, 3, 255);
    source.parts.push_back(right);
    source.relink();
    source.placement.translate(100.0, 0.0, 0.0);

    zelkVolume target;
    meshfixtures::fill(target, meshfixtures::tetraPoints(), meshfixtures::tetraFaces(), "old");
    // Stale world vertices, which extraction must clear.
    target.worldVertices.resize(4);

    const std::vector<std::int32_t> wanted = {7, 4, 6};  // faces (6,4,7), (4,6,5), (5,6,7)
    // Faces come in the order asked, and vertices are renumbered by first use. Face 7 (6, 4, 7)
    // gives 0, 1, 2, and face 4 (4, 6, 5) adds 5 as 3, so it becomes (1, 0, 3).
    zelkVolume& result = source.extractFaces(target, wanted, 1);
    EXPECT_EQ(&result, &target);

    ASSERT_EQ(target.vertices.size(), 4u);
    EXPECT_DOUBLE_EQ(target.vertices[0].y, 20.0);  // source vertex 6 first
    EXPECT_DOUBLE_EQ(target.vertices[1].x, 50.0);  // then 4
    EXPECT_DOUBLE_EQ(target.vertices[2].z, 5.0);   // then 7
    EXPECT_DOUBLE_EQ(target.vertices[3].x, 60.0);  // then 5
    ASSERT_EQ(target.faces.size(), 3u);
    EXPECT_EQ(target.faces[0].corners, (Corners{0, 1, 2}));
    EXPECT_EQ(target.faces[1].corners, (Corners{1, 0, 3}));
    EXPECT_EQ(target.faces[2].corners, (Corners{3, 0, 2}));
    // Topology rebuilt on the target: face lists in face order, shared edges linked.
    EXPECT_EQ(facesOf(target, 0), (std::vector<std::int32_t>{0, 1, 2}));
    // Edge 0 (0-1) meets face 1 and edge 2 (2-0) meets face 2. Edge 1 (source 4-7) was shared with
    // source face 5, which was not taken, so it is open.
    EXPECT_EQ(target.faces[0].neighbours, (Neighbours{1, -1, 2}));
    EXPECT_TRUE(target.worldVertices.empty());

    // Only part 1 comes across, with its name, cartridge and colour, and it ends at the three
    // extracted faces.
    ASSERT_EQ(target.parts.size(), 1u);
    EXPECT_EQ(target.parts[0].faceEnd, 3);
    EXPECT_EQ(target.parts[0].name, "right");
    EXPECT_EQ(target.parts[0].cartridgeIndex, 1);
    EXPECT_EQ(target.parts[0].colour, QColor(1, 2, 3, 255));

    // The target takes the source's placement and is relinked onto itself.
    EXPECT_EQ(target.placement.volume, &target);
    EXPECT_TRUE(target.changed);
    // The source's translation of 100 along x comes with the placement.
    EXPECT_DOUBLE_EQ(target.placement.frame.position().x, 100.0);
    EXPECT_EQ(source.placement.volume, &source);
}

TEST(ZelkVolume, CopyIsDeepAndNeedsRelink) {
    zelkVolume source;
    meshfixtures::fill(source, meshfixtures::tetraPoints(), meshfixtures::tetraFaces(), "body");
    source.relink();
    source.placement.translate(1.0, 2.0, 3.0);
    source.worldVertices.resize(4);

    zelkVolume copy(source);
    // The copy's placement points nowhere until relink, and the copy is marked changed.
    EXPECT_EQ(copy.placement.volume, nullptr);
    EXPECT_TRUE(copy.changed);
    EXPECT_DOUBLE_EQ(copy.placement.frame.position().y, 2.0);
    EXPECT_EQ(copy.worldVertices.size(), 4u);
    // Changing the copy's face lists and parts must leave the source's as they were.
    copy.vertices[0].faces.push_back(99);
    copy.parts[0].name = "changed";
    EXPECT_EQ(facesOf(source, 0), (std::vector<std::int32_t>{0, 1, 3}));
    EXPECT_EQ(source.parts[0].name, "body");

    // Relinking binds the copy's placement to the copy, while the source keeps its own.
    copy.relink();
    EXPECT_EQ(copy.placement.volume, &copy);
    EXPECT_EQ(source.placement.volume, &source);
}
