// The neighbour search against the plain walk it replaces: the walk over a vertex's whole face
// list for every edge is kept here, in the test only, as the reference. Both must give the same
// face for every edge of every model, the shared real models and meshes made to stress the
// angle rule (many faces on one edge, ties, collapsed faces, faces listed twice).

#include <gtest/gtest.h>
#include <zlib.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "model/mesh_repair.h"
#include "model/model_io.h"
#include "model/vertex_merge_table.h"
#include "tests/common/test_support.h"

namespace {

struct Vec3 {
    double x, y, z;
};

Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(const Vec3& a) { return std::sqrt(dot(a, a)); }

Vec3 micrometrePosition(const zelkVolume& model, std::int32_t vertex) {
    const IntPoint3& p = model.vertices[static_cast<std::size_t>(vertex)].ipos;
    return {p.x * 0.001, p.y * 0.001, p.z * 0.001};
}

bool usesVertex(const MeshFace& face, std::int32_t vertex) {
    return face.corners[0] == vertex || face.corners[1] == vertex || face.corners[2] == vertex;
}

std::int32_t firstOtherCorner(const MeshFace& face, std::int32_t a, std::int32_t b) {
    for (std::int32_t v : face.corners)
        if (v != a && v != b) return v;
    return -1;
}

std::int32_t lastOtherCorner(const MeshFace& face, std::int32_t a, std::int32_t b) {
    for (int k = 2; k >= 0; --k)
        if (face.corners[k] != a && face.corners[k] != b) return face.corners[k];
    return -1;
}

// The reference: every candidate on the face list of a, every angle computed.
std::int32_t walkNeighbour(std::int32_t a, std::int32_t b, std::int32_t f,
                           const zelkVolume& model) {
    const std::vector<std::int32_t>& around = model.vertices[static_cast<std::size_t>(a)].faces;
    int candidates = 0;
    std::int32_t only = -1;
    for (std::int32_t g : around) {
        if (g == f) continue;
        if (usesVertex(model.faces[static_cast<std::size_t>(g)], b)) {
            if (++candidates == 1) only = g;
        }
    }
    if (candidates == 0) return -1;
    if (candidates == 1) return only;

    const std::int32_t third = lastOtherCorner(model.faces[static_cast<std::size_t>(f)], a, b);
    if (third < 0) return -1;
    const Vec3 pa = micrometrePosition(model, a);
    const Vec3 e = micrometrePosition(model, b) - pa;
    const double eLength = length(e);
    const Vec3 unitE = {e.x / eLength, e.y / eLength, e.z / eLength};
    const Vec3 p = cross(micrometrePosition(model, third) - pa, e);

    std::int32_t best = -1;
    double bestAngle = 1000.0;
    for (std::int32_t g : around) {
        if (g == f) continue;
        const MeshFace& face = model.faces[static_cast<std::size_t>(g)];
        if (!usesVertex(face, b)) continue;
        const std::int32_t other = firstOtherCorner(face, a, b);
        if (other < 0) continue;
        const Vec3 q = cross(micrometrePosition(model, other) - pa, e);
        const double y = static_cast<float>(dot(cross(p, q), unitE));
        const double x = static_cast<float>(dot(p, q));
        double angle = std::atan2(y, x);
        if (angle < 0) angle += 6.283185307179586;
        if (angle < bestAngle) {
            bestAngle = angle;
            best = g;
        }
    }
    return best;
}

// Compares the neighbours computeNeighbours gives with the walk's, face by face; returns the
// number of edges that differ (and reports the first few).
int differingEdges(const zelkVolume& model, const std::string& what) {
    zelkVolume computed(model);
    // Faces with two equal corners print their zero angles; the walk above prints nothing.
    ::testing::internal::CaptureStderr();
    computeNeighbours(computed);
    ::testing::internal::GetCapturedStderr();
    int differing = 0;
    for (std::size_t i = 0; i < model.faces.size(); ++i) {
        const MeshFace& face = model.faces[i];
        for (int k = 0; k < 3; ++k) {
            const std::int32_t expected = walkNeighbour(face.corners[k], face.corners[(k + 1) % 3],
                                                        static_cast<std::int32_t>(i), model);
            if (computed.faces[i].neighbours[k] == expected) continue;
            if (++differing <= 5)
                ADD_FAILURE() << what << ": face " << i << " edge " << k << " gives "
                              << computed.faces[i].neighbours[k] << ", the walk " << expected;
        }
    }
    return differing;
}

// The model with its micrometre positions taken from the millimetres, as the world update and
// the vertex merging give them: without them every shared edge ends with -1.
zelkVolume withMicrometres(const zelkVolume& model) {
    zelkVolume copy(model);
    for (MeshVertex& v : copy.vertices)
        v.ipos = {VertexMergeTable::toMicrometres(v.x), VertexMergeTable::toMicrometres(v.y),
                  VertexMergeTable::toMicrometres(v.z)};
    return copy;
}

// Faces given by corner indices, listed on their corners in face and corner order as the PLY,
// OBJ and AMF readers list them (a face with a repeated corner is listed twice there).
zelkVolume meshOf(const std::vector<IntPoint3>& points,
                  const std::vector<std::array<std::int32_t, 3>>& corners) {
    zelkVolume model;
    for (const IntPoint3& p : points) {
        MeshVertex v;
        v.x = p.x * 0.001;
        v.y = p.y * 0.001;
        v.z = p.z * 0.001;
        v.ipos = p;
        model.vertices.push_back(v);
    }
    for (const auto& c : corners) {
        MeshFace face;
        face.corners = c;
        model.faces.push_back(face);
    }
    for (std::size_t f = 0; f < model.faces.size(); ++f)
        for (std::int32_t v : model.faces[f].corners)
            model.vertices[static_cast<std::size_t>(v)].faces.push_back(
                static_cast<std::int32_t>(f));
    return model;
}

bool gunzip(const QString& from, const QString& to) {
    gzFile in = gzopen(QFile::encodeName(from).constData(), "rb");
    if (!in) return false;
    FILE* out = std::fopen(QFile::encodeName(to).constData(), "wb");
    bool ok = out != nullptr;
    std::vector<char> buffer(1 << 20);
    int got = 0;
    while (ok && (got = gzread(in, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
        ok = std::fwrite(buffer.data(), 1, static_cast<std::size_t>(got), out) ==
             static_cast<std::size_t>(got);
    ok = ok && got == 0;
    gzclose(in);
    if (out) ok = std::fclose(out) == 0 && ok;
    return ok;
}

}  // namespace

// Every model of the shared folder as loaded, and again with micrometre positions so that
// the angle rule has directions to work with. The million-face bunny is unpacked first.
TEST(NeighbourSearch, SameAsTheWalkOnEverySharedModel) {
    SKIP_WITHOUT_SHARED_MODELS();
    const QDir folder(testsupport::sharedModelsFolder());
    QTemporaryDir unpacked;
    ASSERT_TRUE(unpacked.isValid());
    QStringList paths;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        if (file.fileName().endsWith(QLatin1String(".gz"))) {
            const QString target = unpacked.filePath(file.completeBaseName());
            ASSERT_TRUE(gunzip(file.absoluteFilePath(), target)) << file.fileName().toStdString();
            paths << target;
        } else if (QStringList({"stl", "ply", "obj", "amf"}).contains(file.suffix())) {
            paths << file.absoluteFilePath();
        }
    }
    ASSERT_GE(paths.size(), 17);
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        ModelIO loader;
        ModelIO::ModelList models;
        ::testing::internal::CaptureStdout();
        const bool loaded = loader.LoadModel(path, models);
        ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(loaded);
        for (const auto& model : models) {
            EXPECT_EQ(differingEdges(*model, "as loaded"), 0);
            EXPECT_EQ(differingEdges(withMicrometres(*model), "micrometres"), 0);
        }
    }
}

// Shapes where vertices carry many faces: the two fans of a cone, a book of pages on one edge
// (many candidates, several at exactly equal angles), and three vertices shared by hundreds of
// faces in every orientation, some of them collapsed.
TEST(NeighbourSearch, SameAsTheWalkWhereVerticesCarryManyFaces) {
    // Cone: rim 0..n-1, apex n, centre of the base n + 1.
    const int n = 500;
    std::vector<IntPoint3> points;
    for (int i = 0; i < n; ++i) {
        const double angle = 2.0 * 3.141592653589793 * i / n;
        points.push_back({static_cast<std::int32_t>(20000 * std::cos(angle)),
                          static_cast<std::int32_t>(20000 * std::sin(angle)), 0});
    }
    points.push_back({0, 0, 30000});
    points.push_back({0, 0, 0});
    std::vector<std::array<std::int32_t, 3>> cone;
    for (int i = 0; i < n; ++i) {
        cone.push_back({i, (i + 1) % n, n});
        cone.push_back({(i + 1) % n, i, n + 1});
    }
    const zelkVolume coneModel = meshOf(points, cone);
    EXPECT_EQ(differingEdges(coneModel, "cone"), 0);
    zelkVolume closed(coneModel);
    computeNeighbours(closed);
    EXPECT_FALSE(hasHole(closed));

    // Book: 300 pages on the edge 0 -> 1 along x, their outer corners on a coarse circle so
    // that many pages stand at exactly the same angle, some pages repeated, both directions.
    std::vector<IntPoint3> bookPoints = {{0, 0, 0}, {10000, 0, 0}};
    std::vector<std::array<std::int32_t, 3>> pages;
    for (int i = 0; i < 24; ++i) {
        const double angle = 2.0 * 3.141592653589793 * i / 24;
        bookPoints.push_back({5000, static_cast<std::int32_t>(std::round(8000 * std::cos(angle))),
                              static_cast<std::int32_t>(std::round(8000 * std::sin(angle)))});
    }
    bookPoints.push_back({3000, 0, 0});  // on the edge's line: a page without a side
    std::mt19937 random(48);
    for (int i = 0; i < 300; ++i) {
        const auto outer = static_cast<std::int32_t>(2 + random() % 25);
        if (random() % 2)
            pages.push_back({0, 1, outer});
        else
            pages.push_back({1, 0, outer});
        if (i % 37 == 0) pages.push_back(pages.back());
    }
    EXPECT_EQ(differingEdges(meshOf(bookPoints, pages), "book"), 0);

    // Three vertices, hundreds of faces in all six orders, some collapsed onto two corners.
    const std::vector<IntPoint3> three = {{0, 0, 0}, {10000, 0, 0}, {0, 10000, 0}};
    std::vector<std::array<std::int32_t, 3>> piled;
    const std::array<std::int32_t, 3> orders[] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1},
                                                  {0, 2, 1}, {2, 1, 0}, {1, 0, 2}};
    for (int i = 0; i < 600; ++i) {
        std::array<std::int32_t, 3> face = orders[random() % 6];
        if (i % 11 == 0) face[random() % 3] = face[(random() % 2 + 1 + i) % 3];
        piled.push_back(face);
    }
    const zelkVolume pile = meshOf(three, piled);
    EXPECT_EQ(differingEdges(pile, "three vertices"), 0);
    // Without micrometre positions no angle exists: every edge with several candidates is open.
    zelkVolume flat(pile);
    for (MeshVertex& v : flat.vertices) v.ipos = IntPoint3();
    EXPECT_EQ(differingEdges(flat, "three vertices without positions"), 0);
}

// Random meshes on a few grid points, so that vertices carry many faces and angles tie: every
// edge, and also queries that no face makes of itself.
TEST(NeighbourSearch, SameAsTheWalkOnRandomPiles) {
    std::mt19937 random(1648);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const int pointCount = 3 + round % 6;
        std::vector<IntPoint3> points;
        for (int i = 0; i < pointCount; ++i)
            points.push_back({static_cast<std::int32_t>(random() % 3) * 1000,
                              static_cast<std::int32_t>(random() % 3) * 1000,
                              static_cast<std::int32_t>(random() % 2) * 1000});
        std::vector<std::array<std::int32_t, 3>> corners;
        for (int f = 0; f < 400; ++f) {
            std::array<std::int32_t, 3> face;
            for (std::int32_t& c : face) c = static_cast<std::int32_t>(random() % pointCount);
            corners.push_back(face);
        }
        const zelkVolume model = meshOf(points, corners);
        EXPECT_EQ(differingEdges(model, "pile"), 0);

        ::testing::internal::CaptureStderr();
        NeighbourSearch search(model);
        int differing = 0;
        for (int q = 0; q < 2000; ++q) {
            const auto a = static_cast<std::int32_t>(random() % pointCount);
            const auto b = static_cast<std::int32_t>(random() % pointCount);
            const auto f = static_cast<std::int32_t>(random() % corners.size());
            differing += search.find(a, b, f) != walkNeighbour(a, b, f, model);
        }
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(differing, 0);
    }
}
