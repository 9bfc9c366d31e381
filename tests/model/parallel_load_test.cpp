// Loading runs its steps on every core; the mesh must come out exactly as one thread builds it
// and as merging the corners one by one in file order builds it.

#include <gtest/gtest.h>
#include <omp.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/mesh_repair.h"
#include "model/model_io.h"
#include "model/vertex_merge_table.h"
#include "tests/common/test_support.h"
#include "tests/model/model_file_fixtures.h"

namespace {

using modelfiles::Point;
using modelfiles::Triangle;

// Runs with the given number of threads and restores the count the test program had.
class ThreadCount {
public:
    explicit ThreadCount(int threads) : saved_(omp_get_max_threads()) {
        omp_set_num_threads(threads);
    }
    ~ThreadCount() { omp_set_num_threads(saved_); }

private:
    int saved_;
};

std::unique_ptr<zelkVolume> loadWith(int threads, const QString& path, std::string* printed) {
    const ThreadCount count(threads);
    ModelIO loader;
    ModelIO::ModelList models;
    ::testing::internal::CaptureStdout();
    const bool loaded = loader.LoadModel(path, models);
    const std::string out = ::testing::internal::GetCapturedStdout();
    if (printed) *printed = out;
    if (!loaded || models.size() != 1) return nullptr;
    return std::move(models.front());
}

// Every field the loaded mesh carries, compared exactly (positions bit for bit).
void expectSameMesh(const zelkVolume& expected, const zelkVolume& actual) {
    ASSERT_EQ(expected.vertices.size(), actual.vertices.size());
    ASSERT_EQ(expected.faces.size(), actual.faces.size());
    for (std::size_t v = 0; v < expected.vertices.size(); ++v) {
        const MeshVertex& a = expected.vertices[v];
        const MeshVertex& b = actual.vertices[v];
        ASSERT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << "vertex " << v;
        ASSERT_TRUE(a.ipos.x == b.ipos.x && a.ipos.y == b.ipos.y && a.ipos.z == b.ipos.z)
            << "vertex " << v;
        ASSERT_EQ(a.faces, b.faces) << "faces of vertex " << v;
    }
    for (std::size_t f = 0; f < expected.faces.size(); ++f) {
        ASSERT_EQ(expected.faces[f].corners, actual.faces[f].corners) << "face " << f;
        ASSERT_EQ(expected.faces[f].neighbours, actual.faces[f].neighbours) << "face " << f;
    }
    ASSERT_EQ(expected.parts.size(), actual.parts.size());
    for (std::size_t p = 0; p < expected.parts.size(); ++p)
        EXPECT_EQ(expected.parts[p].faceEnd, actual.parts[p].faceEnd);
}

// A triangle soup whose merging depends on order in every way the loader must keep:
// - a grid surface whose triangles are spread over the whole file in a scrambled order, so
//   that the corners of one vertex lie in every range of the file and every share of keys;
// - chains of corners 0.02 µm apart, where the second joins the first but the third, 0.04 µm
//   from the first, makes a vertex of its own (joining is not transitive);
// - corners on both sides of a 30 µm cell boundary, closer than the merging distance;
// - triangles whose corners collapse onto one vertex (dropped) and exact repeats of a triangle
//   (an edge shared by more than two faces);
// - a fan of many triangles on one vertex (searched through its own table).
std::vector<Triangle> orderSensitiveSoup() {
    std::vector<Triangle> grid;
    const int n = 60;
    const auto at = [](int i, int j) {
        return Point{static_cast<float>(i) * 0.5f, static_cast<float>(j) * 0.5f,
                     static_cast<float>(std::sin(i * 0.3) + std::cos(j * 0.2))};
    };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            grid.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            grid.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    std::vector<Triangle> soup;
    // A fixed scramble: stride through the grid with a step prime to its size.
    const std::size_t step = 7919;
    for (std::size_t k = 0, i = 0; k < grid.size(); ++k, i = (i + step) % grid.size())
        soup.push_back(grid[i]);

    // Chains along x at 50 mm: 2e-5 mm apart (inside 3e-5), 4e-5 from the first (outside).
    for (int c = 0; c < 200; ++c) {
        const float y = 40.0f + static_cast<float>(c) * 0.25f;
        const Point a{50.0f, y, 1.0f};
        const Point b{50.00002f, y, 1.0f};
        const Point d{50.00004f, y, 1.0f};
        const Point far{51.0f, y, 2.0f};
        const Point other{50.5f, y + 0.1f, 3.0f};
        // Spread the three members of a chain over the file, in varying order.
        const std::size_t slot = static_cast<std::size_t>(c) * 97 % soup.size();
        soup.insert(soup.begin() + static_cast<std::ptrdiff_t>(slot),
                    c % 2 ? Triangle{a, far, other} : Triangle{d, far, other});
        soup.push_back({b, other, far});
        soup.push_back(c % 2 ? Triangle{d, other, far} : Triangle{a, other, far});
    }
    // Cell boundary at x = 59.985 mm (cells are centred on multiples of 30 µm).
    for (int c = 0; c < 50; ++c) {
        const float y = 10.0f + static_cast<float>(c);
        soup.push_back(Triangle{Point{59.98499f, y, 0.0f}, Point{60.5f, y, 1.0f},
                                Point{60.0f, y + 0.5f, 2.0f}});
        soup.push_back(
            Triangle{Point{59.985f, y, 0.0f}, Point{60.0f, y + 0.5f, 2.0f}, Point{60.5f, y, 1.0f}});
    }
    // Collapsed triangles and repeats.
    for (int c = 0; c < 30; ++c) {
        const float x = 80.0f + static_cast<float>(c);
        soup.push_back(Triangle{Point{x, 0.0f, 0.0f}, Point{x, 0.0f, 0.0f}, Point{x, 1.0f, 0.0f}});
        soup.push_back(
            Triangle{Point{x, 0.0f, 0.0f}, Point{x + 0.00001f, 0.0f, 0.0f}, Point{x, 1.0f, 0.0f}});
        const Triangle repeated{Point{x, 5.0f, 0.0f}, Point{x + 1.0f, 5.0f, 0.0f},
                                Point{x, 6.0f, 0.0f}};
        soup.insert(soup.begin() + c * 131, repeated);
        soup.push_back(repeated);
        soup.push_back(repeated);
    }
    // A fan of 300 triangles around one centre.
    const Point centre{120.0f, 120.0f, 5.0f};
    for (int k = 0; k < 300; ++k) {
        const double a = 2.0 * 3.141592653589793 * k / 300;
        const double b = 2.0 * 3.141592653589793 * (k + 1) / 300;
        soup.push_back(Triangle{centre,
                                Point{120.0f + static_cast<float>(10 * std::cos(a)),
                                      120.0f + static_cast<float>(10 * std::sin(a)), 0.0f},
                                Point{120.0f + static_cast<float>(10 * std::cos(b)),
                                      120.0f + static_cast<float>(10 * std::sin(b)), 0.0f}});
    }
    return soup;
}

// What merging the corners one by one in file order gives.
zelkVolume mergedOneByOne(const std::vector<Triangle>& soup) {
    zelkVolume model;
    VertexMergeTable table;
    for (const Triangle& t : soup) {
        MeshPosition corners[3];
        for (int k = 0; k < 3; ++k) corners[k] = {t[k][0], t[k][1], t[k][2]};
        addFace(corners[0], corners[1], corners[2], model, table);
    }
    computeNeighbours(model);
    MeshPart part;
    part.faceEnd = static_cast<std::int32_t>(model.faces.size());
    model.parts.push_back(part);
    return model;
}

double volumeOneByOne(const zelkVolume& model) {
    double volume = 0.0;
    for (const MeshFace& face : model.faces) {
        const MeshVertex& p0 = model.vertices[static_cast<std::size_t>(face.corners[0])];
        const MeshVertex& p1 = model.vertices[static_cast<std::size_t>(face.corners[1])];
        const MeshVertex& p2 = model.vertices[static_cast<std::size_t>(face.corners[2])];
        const double a = std::hypot(p1.x - p0.x, p1.y - p0.y);
        const double b = std::hypot(p2.x - p1.x, p2.y - p1.y);
        const double c = std::hypot(p0.x - p2.x, p0.y - p2.y);
        const double s = (a + b + c) / 2.0;
        const double t = s * (s - a) * (s - b) * (s - c);
        if (t < 0) continue;
        const double prism = std::sqrt(t) * (p0.z + p1.z + p2.z) / 3.0;
        const double turn = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
        volume += turn > 0 ? prism : -prism;
    }
    return volume;
}

class ParallelLoadTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(testsupport::writeAll(path, bytes));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(ParallelLoadTest, BinaryStlMergesAsOneByOneOnAnyThreadCount) {
    const std::vector<Triangle> soup = orderSensitiveSoup();
    const QString path = write("soup.stl", modelfiles::binaryStl(soup));
    zelkVolume expected = mergedOneByOne(soup);
    // The soup exercises what it should: dropped faces, chains that split, a fan.
    ASSERT_LT(expected.faces.size(), soup.size());
    ASSERT_GT(expected.vertices.size(), 0u);

    std::string serialPrinted;
    const auto serial = loadWith(1, path, &serialPrinted);
    ASSERT_TRUE(serial);
    // The load may turn the mesh around; compare before that with the same flip applied.
    if (serialPrinted.find("flip face normal") != std::string::npos) ModelIO::flipFaces(expected);
    expectSameMesh(expected, *serial);
    EXPECT_EQ(signedVolume(*serial), volumeOneByOne(*serial));

    for (const int threads : {2, 3, 5, 8}) {
        SCOPED_TRACE(threads);
        std::string printed;
        const auto parallel = loadWith(threads, path, &printed);
        ASSERT_TRUE(parallel);
        EXPECT_EQ(printed, serialPrinted);
        expectSameMesh(*serial, *parallel);
        EXPECT_EQ(signedVolume(*parallel), signedVolume(*serial));
    }
}

// The other formats share the face lists, the neighbours and the final check.
TEST_F(ParallelLoadTest, EveryFormatLoadsTheSameOnOneAndManyThreads) {
    const std::vector<Triangle> soup = orderSensitiveSoup();
    QStringList paths{write("soup.ascii.stl", modelfiles::asciiStl(soup))};
    for (const char* name :
         {"bunny.ply", "bunny.amf", "bunny.obj", "pinion.ply", "multi-volume.amf"}) {
        const QString shared = QDir(QStringLiteral(VELTA_MODELS_DIR)).absoluteFilePath(name);
        if (QFileInfo::exists(shared)) paths << shared;
    }
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        std::string serialPrinted;
        const ThreadCount one(1);
        ModelIO serialLoader;
        ModelIO::ModelList serial;
        ::testing::internal::CaptureStdout();
        ASSERT_TRUE(serialLoader.LoadModel(path, serial));
        serialPrinted = ::testing::internal::GetCapturedStdout();
        for (const int threads : {3, 8}) {
            const ThreadCount many(threads);
            ModelIO loader;
            ModelIO::ModelList parallel;
            ::testing::internal::CaptureStdout();
            ASSERT_TRUE(loader.LoadModel(path, parallel));
            EXPECT_EQ(::testing::internal::GetCapturedStdout(), serialPrinted);
            ASSERT_EQ(parallel.size(), serial.size());
            for (std::size_t m = 0; m < serial.size(); ++m)
                expectSameMesh(*serial[m], *parallel[m]);
        }
    }
}

// A cancel from the progress dialog stops every thread of the reading and of the neighbour
// search, and a file that does not hold what its count says is refused, on many threads as on
// one.
TEST_F(ParallelLoadTest, CancelAndShortFilesFailOnManyThreads) {
    std::vector<Triangle> triangles;
    for (int i = 0; i < 3000; ++i)
        for (const Triangle& t : modelfiles::cubeTriangles(false, 1.0f + i * 0.01f))
            triangles.push_back(t);
    const QString path = write("many.stl", modelfiles::binaryStl(triangles));
    QByteArray shortFile = modelfiles::binaryStl(triangles);
    shortFile.chop(50 * 10 + 7);
    const QString shortPath = write("short.stl", shortFile);

    for (const int threads : {1, 4}) {
        const ThreadCount count(threads);
        for (const int cancelAt : {5, 85, 95}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, cancel at " << cancelAt);
            ModelIO loader;
            int last = 0;
            QObject::connect(&loader, &ModelIO::fileCurrentLocate, &loader,
                             [&loader, &last, cancelAt](int v) {
                                 last = v;
                                 if (v >= cancelAt) loader.LoadCancel();
                             });
            ModelIO::ModelList models;
            ::testing::internal::CaptureStdout();
            EXPECT_FALSE(loader.LoadModel(path, models));
            EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
            EXPECT_TRUE(models.empty());
            EXPECT_LT(last, ModelIO::kProgressMaximum);
        }
        ModelIO loader;
        ModelIO::ModelList models;
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(loader.LoadModel(shortPath, models));
        ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(models.empty());
    }
}

}  // namespace
