/*
 * Checks how ModelIO::LoadModel reads OBJ text through small files written into a temporary
 * directory: which faces it keeps or skips, how it cuts polygons into triangles, how it numbers
 * vertices and what it prints. The fixture writes a file and loads it with stdout captured, so
 * tests can match the printed reports. The helpers check rules every loaded mesh must keep:
 * vertices are numbered by first use, and each face is listed on its corner vertices. Polygon cuts
 * are compared by position, because the loader's vertex numbers follow first use and not the order
 * of the file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "model/mesh_repair.h"
#include "model/model_io.h"
#include "tests/common/test_support.h"

namespace {

class ObjReaderTest : public ::testing::Test {
protected:
    // Every call writes into the same directory, so a second write under the default name replaces
    // the first. A failed write is reported, but the path is still returned.
    QString write(const QByteArray& text, const QString& name = QStringLiteral("model.obj")) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(testsupport::writeAll(path, text));
        return path;
    }

    // Uses a fresh loader for each call and captures stdout around the load only, so printed holds
    // just this load's reports.
    bool load(const QString& path, ModelIO::ModelList& models) {
        ModelIO loader;
        ::testing::internal::CaptureStdout();
        const bool ok = loader.LoadModel(path, models);
        printed = ::testing::internal::GetCapturedStdout();
        return ok;
    }

    // Removed with its files when the fixture is destroyed after each test.
    QTemporaryDir dir;
    std::string printed;
};

using Xyz = std::array<double, 3>;

// The index is an int32 as stored in faces, and the code does not check its range.
Xyz positionOf(const zelkVolume& model, std::int32_t vertex) {
    const MeshVertex& v = model.vertices[static_cast<std::size_t>(vertex)];
    return {v.x, v.y, v.z};
}

// Vertices must appear in order of first use: walking the faces and their corners in order,
// every vertex not seen before is the next index.
void expectFirstUseOrder(const zelkVolume& model) {
    // Counts the distinct vertices met so far. For example, faces (0,1,2),(1,3,2) pass, while a
    // first face (0,2,1) fails at 2, since only 0 or 1 may come after 0.
    std::int32_t nextNew = 0;
    for (const MeshFace& face : model.faces) {
        for (std::int32_t corner : face.corners) {
            // A fatal assertion in this void helper leaves the helper, not the whole test.
            ASSERT_LE(corner, nextNew);
            if (corner == nextNew) ++nextNew;
        }
    }
    // Equal counts also mean that no vertex goes unused, so positions that no face names are left
    // out.
    EXPECT_EQ(static_cast<std::size_t>(nextNew), model.vertices.size());
}

// Every face is listed on each of its corner vertices.
void expectFaceLists(const zelkVolume& model) {
    std::size_t entries = 0;
    for (std::size_t v = 0; v < model.vertices.size(); ++v) {
        for (std::int32_t f : model.vertices[v].faces) {
            const auto& corners = model.faces[static_cast<std::size_t>(f)].corners;
            EXPECT_NE(std::find(corners.begin(), corners.end(), static_cast<std::int32_t>(v)),
                      corners.end());
        }
        entries += model.vertices[v].faces.size();
    }
    // Only the total is checked: three entries per face, a total that a face with a repeated
    // corner must also reach.
    EXPECT_EQ(entries, model.faces.size() * 3);
}

// A closed tetrahedron with outward faces, positions 1..4.
const char* const kTetrahedron =
    "v 0 0 0\n"
    "v 10 0 0\n"
    "v 0 10 0\n"
    "v 0 0 10\n"
    "f 1 3 2\n"
    "f 1 2 4\n"
    "f 2 3 4\n"
    "f 1 4 3\n";

}  // namespace

TEST_F(ObjReaderTest, QuadWithTextureAndNormalCornersTwoCornerFaceAndUnusedPositions) {
    // The four-corner face becomes two triangles, and the two-corner face adds none.
    const QString path = write(
        "# exported\n"
        "o quad\n"
        "v 9 9 9\n"  // never used
        "v 0 0 0\n"
        "v 1 0 0\n"
        "v 1 1 0\n"
        "v 0 1 0\n"
        "v 5 5 5\n"  // never used
        "vt 0 0\n"
        "vn 0 0 1\n"
        "g side\n"
        "usemtl red\n"
        "f 2/1/1 3/1/1 4/1/1 5/1/1\n"
        "f 2//1 3//1\n");
    ModelIO::ModelList models;
    ASSERT_TRUE(load(path, models));
    ASSERT_EQ(models.size(), 1u);
    const zelkVolume& model = *models[0];
    EXPECT_EQ(model.faces.size(), 2u);
    ASSERT_EQ(model.vertices.size(), 4u);
    for (const MeshVertex& v : model.vertices) {
        // An x of 9 or 5 could only come from the two unused positions, so this shows that they
        // were dropped.
        EXPECT_NE(v.x, 9.0);
        EXPECT_NE(v.x, 5.0);
        EXPECT_EQ(v.ipos, IntPoint3());  // micrometres wait for the world update
    }
    expectFirstUseOrder(model);
    expectFaceLists(model);
    // The o, g and usemtl lines start no further part: one part ends after both faces.
    ASSERT_EQ(model.parts.size(), 1u);
    EXPECT_EQ(model.parts[0].faceEnd, 2);
}

TEST_F(ObjReaderTest, CounterClockwiseSquareGivesCounterClockwiseTrianglesFromSmallestAngle) {
    // Corner angles (degrees): 1 -> 90, 2 -> 90, 3 -> 270, 4 -> 90: corner 1 goes first and
    // gives (1, 2, 4); of (2, 3, 4) corner 2 (45) and corner 4 (45) tie and 2 wins.
    const QString path = write(
        "v 0 0 0\n"
        "v 1 0 0\n"
        "v 1 1 0\n"
        "v 0 1 0\n"
        "f 1 2 3 4\n");
    ModelIO::ModelList models;
    ASSERT_TRUE(load(path, models));
    const zelkVolume& model = *models[0];
    ASSERT_EQ(model.faces.size(), 2u);
    ASSERT_EQ(model.vertices.size(), 4u);
    // First use: positions 1, 2, 4, 3.
    EXPECT_EQ(positionOf(model, 0), (Xyz{0, 0, 0}));
    EXPECT_EQ(positionOf(model, 1), (Xyz{1, 0, 0}));
    EXPECT_EQ(positionOf(model, 2), (Xyz{0, 1, 0}));
    EXPECT_EQ(positionOf(model, 3), (Xyz{1, 1, 0}));
    // In file positions, face 0 is (1, 2, 4) and face 1 is (2, 3, 4); each cut emits corner, next,
    // previous.
    EXPECT_EQ(model.faces[0].corners, (std::array<std::int32_t, 3>{0, 1, 2}));
    EXPECT_EQ(model.faces[1].corners, (std::array<std::int32_t, 3>{1, 3, 2}));
    for (const MeshFace& face : model.faces) {
        const Xyz a = positionOf(model, face.corners[0]);
        const Xyz b = positionOf(model, face.corners[1]);
        const Xyz c = positionOf(model, face.corners[2]);
        // This is the z of the 2D cross product, and it is positive when the corners turn
        // counter-clockwise as the square does.
        EXPECT_GT((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]), 0.0);
    }
    // A flat square is open: it is reported, never turned around.
    EXPECT_NE(printed.find("has hole"), std::string::npos);
}

// The cut of a long polygon must be exactly the one of the plain rule: take the corner with
// the smallest angle (the first on a tie), emit (corner, next, previous), repeat.
TEST_F(ObjReaderTest, LongPolygonIsCutLikeThePlainSmallestAngleRule) {
    // 240 corners give 238 triangles, because each cut removes one corner until two remain.
    const int n = 240;
    std::vector<Xyz> positions;
    QByteArray text;
    for (int i = 0; i < n; ++i) {
        // A star: alternating radii give concave corners, repeated radii give tied angles.
        const double radius = (i % 2 == 0) ? 20.0 : 9.0 + (i % 3);
        const double a = 2.0 * 3.141592653589793 * i / n;
        positions.push_back({radius * std::cos(a), radius * std::sin(a), 0.0});
        // Seventeen significant digits write each double so that it reads back as the same value,
        // which lets the later comparison be exact.
        text += "v " + QByteArray::number(positions.back()[0], 'g', 17) + " " +
                QByteArray::number(positions.back()[1], 'g', 17) + " 0\n";
    }
    text += "f";
    for (int i = 1; i <= n; ++i) text += " " + QByteArray::number(i);
    text += "\n";

    std::vector<std::array<int, 3>> expected;
    std::vector<int> ring(n);
    for (int i = 0; i < n; ++i) ring[i] = i;
    // The difference of the two directions is not folded into 0..180, so a reflex corner reads
    // above 180, e.g. 270 at the square's third corner. A neighbour lying on the corner gives 0.
    const auto angle = [&](int p, int c, int q) {
        const Xyz &P = positions[p], &C = positions[c], &Q = positions[q];
        if (P == C || Q == C) return 0.0;
        return std::fabs(std::atan2(P[1] - C[1], P[0] - C[0]) -
                         std::atan2(Q[1] - C[1], Q[0] - C[0])) *
               180.0 / 3.141592653589793;
    };
    while (ring.size() >= 3) {
        const int m = static_cast<int>(ring.size());
        // Starting at the largest float, any real angle is taken; the strict < keeps the first
        // corner on a tie.
        double best = std::numeric_limits<float>::max();
        int chosen = 0;
        for (int k = 0; k < m; ++k) {
            const double value = angle(ring[(k + m - 1) % m], ring[k], ring[(k + 1) % m]);
            if (value < best) {
                best = value;
                chosen = k;
            }
        }
        // Stored as file indices, since the loader's numbering differs and the check below goes by
        // position.
        expected.push_back({ring[chosen], ring[(chosen + 1) % m], ring[(chosen + m - 1) % m]});
        ring.erase(ring.begin() + chosen);
    }

    ModelIO::ModelList models;
    ASSERT_TRUE(load(write(text), models));
    const zelkVolume& model = *models[0];
    ASSERT_EQ(model.faces.size(), expected.size());
    for (std::size_t f = 0; f < expected.size(); ++f) {
        for (int k = 0; k < 3; ++k) {
            const Xyz got = positionOf(model, model.faces[f].corners[k]);
            const Xyz& want = positions[expected[f][k]];
            ASSERT_EQ(got, want) << "face " << f << " corner " << k;
        }
    }
    expectFirstUseOrder(model);
}

TEST_F(ObjReaderTest, FacesWithCornersOutsideThePositionsAreSkipped) {
    struct Case {
        const char* face;
    };
    const Case cases[] = {
        {"f 0 1 2"},                     // indices count from 1
        {"f -1 -2 -3"},                  // relative indices are not supported
        {"f 1 2 5"},                     // past the positions
        {"f 1 2 99999999999999999999"},  // does not fit
        {"f 1/1/1 2/2/2 x"},             // no number: 0
        {"f 1 2 /3"},                    // nothing before the slash: 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        ModelIO::ModelList models;
        // Each bad face is added alone after the tetrahedron; its four faces stay, and only the
        // added face is counted as skipped.
        ASSERT_TRUE(load(write(QByteArray(kTetrahedron) + c.face + "\n"), models));
        const zelkVolume& model = *models[0];
        EXPECT_EQ(model.faces.size(), 4u);
        EXPECT_EQ(model.vertices.size(), 4u);
        EXPECT_FALSE(hasHole(model));
        EXPECT_NE(printed.find("1 OBJ faces skipped"), std::string::npos);
    }
}

TEST_F(ObjReaderTest, AFaceMayOnlyUsePositionsGivenBeforeIt) {
    ModelIO::ModelList models;
    // The first face comes before any v line and is skipped, so only the second one remains.
    ASSERT_TRUE(load(write("f 1 2 3\n"
                           "v 0 0 0\nv 1 0 0\nv 0 1 0\n"
                           "f 1 2 3\n"),
                     models));
    EXPECT_EQ(models[0]->faces.size(), 1u);
}

TEST_F(ObjReaderTest, FileWithoutUsableFaceFailsAndLeavesNoModel) {
    // An empty file, positions only, a face naming a third position that does not exist, and a
    // face of two corners: none yields a triangle.
    for (const char* text : {"", "v 0 0 0\nv 1 0 0\nv 0 1 0\n", "v 0 0 0\nv 1 0 0\nf 1 2 3\n",
                             "v 0 0 0\nv 1 0 0\nf 1 2\n"}) {
        SCOPED_TRACE(text);
        ModelIO::ModelList models;
        EXPECT_FALSE(load(write(text), models));
        EXPECT_TRUE(models.empty());
    }
}

TEST_F(ObjReaderTest, LineEndsSpacesAndTheLastLineWithoutLineEnd) {
    // CR LF, runs of spaces, trailing spaces, and a last face without a line end; a tab is
    // not a separator, so the tab line is no "v" line.
    const QString path = write(
        "v  0 0 0 \r\n"
        "v 10 0 0\r\n"
        "v\t7 7 7\r\n"
        "v 0 10 0\r\n"
        "v 0 0   10\r\n"
        "f 1 3 2 \r\n"
        "f  1 2 4\r\n"
        "f 2 3 4\r\n"
        "f 1 4 3");
    ModelIO::ModelList models;
    ASSERT_TRUE(load(path, models));
    const zelkVolume& model = *models[0];
    EXPECT_EQ(model.faces.size(), 4u);
    EXPECT_EQ(model.vertices.size(), 4u);
    EXPECT_FALSE(hasHole(model));
    // A positive volume shows that the faces keep the outward turn of the file.
    EXPECT_GT(signedVolume(model), 0.0);
    // The printout is the loaded line and nothing else, so no face was skipped and no hole was
    // reported.
    EXPECT_EQ(printed, path.toLocal8Bit().toStdString() + " is loaded\n");
}

TEST_F(ObjReaderTest, MissingCoordinatesAreZeroAndCollapsedTrianglesStay) {
    const QString path = write(
        "v 0 0 0\n"
        "v 10\n"    // (10, 0, 0)
        "v 0 10\n"  // (0, 10, 0)
        "v 0 0 10 99\n"
        "f 1 3 2\n"
        "f 1 2 4\n"
        "f 2 3 4\n"
        "f 1 4 3\n"
        "f 1 1 2\n");
    ModelIO::ModelList models;
    ASSERT_TRUE(load(path, models));
    const zelkVolume& model = *models[0];
    // Five faces: the collapsed f 1 1 2 is kept, not dropped.
    ASSERT_EQ(model.faces.size(), 5u);
    std::vector<Xyz> read;
    for (std::int32_t v = 0; v < static_cast<std::int32_t>(model.vertices.size()); ++v)
        read.push_back(positionOf(model, v));
    // Searched by value, since vertex numbers follow first use and not the file.
    for (const Xyz& want : {Xyz{0, 0, 0}, Xyz{10, 0, 0}, Xyz{0, 10, 0}, Xyz{0, 0, 10}})
        EXPECT_NE(std::find(read.begin(), read.end(), want), read.end());
    const auto& collapsed = model.faces[4].corners;
    // The kept collapsed face repeats one of its vertices.
    EXPECT_TRUE(collapsed[0] == collapsed[1] || collapsed[1] == collapsed[2] ||
                collapsed[0] == collapsed[2]);
    expectFaceLists(model);
}

TEST_F(ObjReaderTest, ExtensionIsCaseInsensitive) {
    ModelIO::ModelList models;
    // The upper-case extension still selects the OBJ reader.
    ASSERT_TRUE(load(write(kTetrahedron, QStringLiteral("UPPER.OBJ")), models));
    EXPECT_EQ(models[0]->faces.size(), 4u);
}
