// Loading runs its steps on every core; the mesh must come out exactly as one thread builds it
// and as merging the corners one by one in file order builds it.

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/parallel_guard.h"
#include "base/thread_start.h"
#include "model/mesh_repair.h"
#include "model/model_io.h"
#include "model/parallel_mesh.h"
#include "model/vertex_merge_table.h"
#include "tests/common/test_support.h"
#include "tests/model/model_file_fixtures.h"

namespace {

using modelfiles::Point;
using modelfiles::Triangle;

using testsupport::ThreadCount;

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

// The merge as its rule states it, with nothing but the rule: a corner joins the first vertex
// made before it under the same cell key whose squared distance is at most (0.03 µm)²;
// otherwise it makes a new vertex. A face whose corners fall on fewer than three vertices is
// dropped.
zelkVolume mergedByTheRule(const std::vector<Triangle>& soup) {
    zelkVolume model;
    std::vector<std::uint32_t> keys;
    const auto vertexFor = [&](const Point& p) {
        const MergeCorner corner = MergeCorner::of({p[0], p[1], p[2]});
        for (std::size_t i = 0; i < model.vertices.size(); ++i) {
            const MeshVertex& v = model.vertices[i];
            const double dx = v.x - corner.position.x;
            const double dy = v.y - corner.position.y;
            const double dz = v.z - corner.position.z;
            if (keys[i] == corner.key && dx * dx + dy * dy + dz * dz <= 0.03 * 0.03 * 1e-6)
                return static_cast<std::int32_t>(i);
        }
        MeshVertex v;
        v.x = corner.position.x;
        v.y = corner.position.y;
        v.z = corner.position.z;
        v.ipos = corner.micrometres;
        model.vertices.push_back(v);
        keys.push_back(corner.key);
        return static_cast<std::int32_t>(model.vertices.size() - 1);
    };
    for (const Triangle& t : soup) {
        const std::int32_t a = vertexFor(t[0]);
        const std::int32_t b = vertexFor(t[1]);
        const std::int32_t c = vertexFor(t[2]);
        if (a == b || b == c || a == c) continue;
        const auto f = static_cast<std::int32_t>(model.faces.size());
        MeshFace face;
        face.corners = {{a, b, c}};
        face.neighbours = {{0, 0, 0}};
        model.faces.push_back(face);
        for (const std::int32_t v : {a, b, c})
            model.vertices[static_cast<std::size_t>(v)].faces.push_back(f);
    }
    computeNeighbours(model);
    MeshPart part;
    part.faceEnd = static_cast<std::int32_t>(model.faces.size());
    model.parts.push_back(part);
    return model;
}

// Points packed into the 30 µm merging cell whose x cell number is cellX (y and z cell 1): a
// lattice of the given spacing in micrometres, in a scrambled order; triangle f joins points
// f, f + 1 and f + 2 (around the end), so that every point is a corner of three triangles.
std::vector<Triangle> trianglesInOneCell(int faces, int cellX, double spacing) {
    const double low = 0.001 * (30.0 * cellX - 14.0);  // the cell spans 30 cellX - 15 .. + 14 µm
    const int side = static_cast<int>(std::ceil(std::cbrt(static_cast<double>(faces))));
    EXPECT_LE((side - 1) * spacing, 27.0) << "the lattice leaves the cell";
    std::vector<Point> points;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j)
            for (int k = 0; k < side; ++k)
                points.push_back({static_cast<float>(low + 0.001 * spacing * i),
                                  static_cast<float>(0.016 + 0.001 * spacing * j),
                                  static_cast<float>(0.016 + 0.001 * spacing * k)});
    std::mt19937 random(7);
    std::shuffle(points.begin(), points.end(), random);
    points.resize(static_cast<std::size_t>(faces));
    std::vector<Triangle> triangles;
    const auto n = static_cast<std::size_t>(faces);
    for (std::size_t f = 0; f < n; ++f)
        triangles.push_back({points[f], points[(f + 1) % n], points[(f + 2) % n]});
    return triangles;
}

// The x number of a 30 µm cell (y and z cell 1) whose corners go to a share other than the
// calling thread's when threads merge.
int cellXOutsideShareZero(std::size_t threads) {
    for (int cellX = 1;; ++cellX) {
        const std::uint32_t key = VertexMergeTable::cellKey({30 * cellX, 30, 30});
        if (mergeShareOfKey(key, threads) != 0) return cellX;
    }
}

// Loads the file with a cancel to come from the loader's signals: the load fails, prints
// nothing and leaves no model.
void expectCancelledLoad(ModelIO& loader, const QString& path) {
    ModelIO::ModelList models;
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(loader.LoadModel(path, models));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(models.empty());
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

// Whether a triangle keeps three distinct corners is decided by every thread for its own range
// of the file; the dropped ones are then closed up. A file whose only collapsed triangle is
// of one kind must lose exactly that triangle on any thread count: each kind of collapse,
// with the corners equal or within the merging distance, inside a closed cube (so that a face
// kept by mistake shows as a hole as well).
TEST_F(ParallelLoadTest, EachKindOfCollapsedTriangleIsDroppedOnAnyThreadCount) {
    const std::vector<Triangle> cube = modelfiles::cubeTriangles(false, 10.0f);
    const Point a = cube[0][0];
    const Point b = cube[0][1];
    const Point aNear{a[0] + 0.00002f, a[1], a[2]};  // 0.02 µm away: merges with a
    ASSERT_NE(aNear[0], a[0]);
    struct Kind {
        const char* name;
        Triangle collapsed;
    };
    const Kind kinds[] = {
        {"first-second", {a, a, b}},          {"second-third", {b, a, a}},
        {"first-third", {a, b, a}},           {"first-second near", {a, aNear, b}},
        {"second-third near", {b, a, aNear}}, {"first-third near", {a, b, aNear}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::vector<Triangle> soup = cube;
        soup.insert(soup.begin() + 5, kind.collapsed);
        const QString path = write(QStringLiteral("collapsed.stl"), modelfiles::binaryStl(soup));
        const zelkVolume expected = mergedByTheRule(soup);
        ASSERT_EQ(expected.faces.size(), cube.size());
        for (const int threads : {1, 2, 4}) {
            SCOPED_TRACE(threads);
            std::string printed;
            const auto loaded = loadWith(threads, path, &printed);
            ASSERT_TRUE(loaded);
            EXPECT_EQ(printed.find("has hole"), std::string::npos) << printed;
            expectSameMesh(expected, *loaded);
        }
    }
}

// Corners crowded into one 30 µm merging cell: each is tested only against the vertices near
// it, so the work of merging grows with the corners, not with their square, and which corners
// merge is what the rule gives: the earliest vertex within reach, also where two vertices made
// apart both reach a later corner.
TEST_F(ParallelLoadTest, CornersCrowdedInOneCellMergeByTheRuleWithLinearWork) {
    std::vector<Triangle> soup = trianglesInOneCell(3000, 1, 0.9);
    // Chains along each axis at random places in the cell: p and r = p + 0.04 µm stay apart,
    // a later corner halfway between them joins whichever was made first.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> inCell(0.017, 0.042);
    for (int c = 0; c < 300; ++c) {
        const int axis = c % 3;
        Point p{static_cast<float>(inCell(random)), static_cast<float>(inCell(random)),
                static_cast<float>(inCell(random))};
        Point r = p;
        Point half = p;
        r[axis] = static_cast<float>(p[axis] + 0.00004);
        half[axis] = static_cast<float>(p[axis] + 0.00002);
        const Point other{0.02f, 0.02f + 0.0001f * static_cast<float>(c % 50), 0.04f};
        soup.insert(soup.begin() + static_cast<std::ptrdiff_t>(random() % soup.size()),
                    c % 2 ? Triangle{p, r, other} : Triangle{r, p, other});
        soup.push_back({half, other, p});
    }
    const QString path = write(QStringLiteral("crowded.stl"), modelfiles::binaryStl(soup));
    zelkVolume expected = mergedByTheRule(soup);
    ASSERT_LT(expected.vertices.size(), soup.size() * 3 / 2);  // most corners merged

    for (const int threads : {1, 2, 4}) {
        SCOPED_TRACE(threads);
        std::string printed;
        const auto loaded = loadWith(threads, path, &printed);
        ASSERT_TRUE(loaded);
        zelkVolume reference = mergedByTheRule(soup);
        if (printed.find("flip face normal") != std::string::npos) ModelIO::flipFaces(reference);
        expectSameMesh(reference, *loaded);
    }

    // Twice the corners in one cell: about twice the distance tests, and a bounded number per
    // corner.
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        std::uint64_t work[2] = {0, 0};
        const int faces[2] = {6000, 12000};
        for (int n = 0; n < 2; ++n) {
            const QString crowded =
                write(QStringLiteral("crowded%1.stl").arg(n),
                      modelfiles::binaryStl(trianglesInOneCell(faces[n], 1, n == 0 ? 0.9 : 0.7)));
            const std::uint64_t before = vertexMergeComparisons();
            const auto loaded = loadWith(threads, crowded, nullptr);
            work[n] = vertexMergeComparisons() - before;
            ASSERT_TRUE(loaded);
            EXPECT_EQ(loaded->vertices.size(), static_cast<std::size_t>(faces[n]));
            EXPECT_LE(work[n], 3u * 30u * static_cast<std::uint64_t>(faces[n]));
        }
        EXPECT_LE(work[1], work[0] * 5 / 2);
    }
}

// Bound of each wait of a thread the test holds in the merge: the event waited for comes at
// once when the loader works and never when it is broken; the bound only ends the wait then.
constexpr auto kHeldMergeBound = std::chrono::seconds(20);

// Corners crowded into one cell all go to one share of the threads; the caller's share may be
// empty and done at once. The progress must still run with the whole merge, since the dialog
// takes a cancel only while it is shown a new value, and a cancel must end the merge.
TEST_F(ParallelLoadTest, MergeOfOneCrowdedCellReportsToItsEndAndCancelsOnManyThreads) {
    const int threads = 4;
    const int cellX = cellXOutsideShareZero(threads);
    const QString path = write(QStringLiteral("crowded.stl"),
                               modelfiles::binaryStl(trianglesInOneCell(60000, cellX, 0.45)));

    // Uncancelled: the reading values go on until the merge is all but done.
    std::uint64_t whole = 0;
    {
        const ThreadCount count(threads);
        ModelIO loader;
        bool reading = true;
        std::uint64_t atLastReadingValue = 0;
        QObject::connect(&loader, &ModelIO::fileLoadingState, &loader, [&](const QString& state) {
            reading = state == ModelIO::tr("File Loading..");
        });
        QObject::connect(&loader, &ModelIO::fileCurrentLocate, &loader, [&](int) {
            if (reading) atLastReadingValue = vertexMergeComparisons();
        });
        ModelIO::ModelList models;
        const std::uint64_t before = vertexMergeComparisons();
        ::testing::internal::CaptureStdout();
        ASSERT_TRUE(loader.LoadModel(path, models));
        ::testing::internal::GetCapturedStdout();
        whole = vertexMergeComparisons() - before;
        ASSERT_GT(whole, 0u);
        // A value is shown only when it grows, so the last eightieth of the merge may pass
        // without one.
        EXPECT_GE(atLastReadingValue - before, whole / 10 * 9);
    }

    // Cancelled at the first progress value: nothing loaded, and once the cancel has reached
    // the merge, the merging thread stops within a few reads of records (a small part of the
    // whole). The first value comes only after a block of the merging thread's records, as
    // the caller's own share is empty; that thread is held after each of its blocks until the
    // cancel given at such a value has reached the merge (the caller tells its share's end or
    // a poll after it), so that how the threads were scheduled has no say in the work counted.
    const ThreadCount count(threads);
    ModelIO loader;
    const std::thread::id caller = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
    bool cancelled = false;      // at a progress value
    bool cancelReached = false;  // the caller told of its share's end or a poll after that
    bool cancelCame = true;      // the waits of the merging thread ended by it, not by the bound
    loader.setMergeHookForTesting([&](std::size_t, std::size_t corners, bool ended) {
        std::unique_lock<std::mutex> lock(mutex);
        if (std::this_thread::get_id() == caller) {
            if (!ended) return;
            cancelReached = cancelled;
            changed.notify_all();
            return;
        }
        if (corners == 0 || ended || !cancelCame) return;
        cancelCame = changed.wait_for(lock, kHeldMergeBound, [&] { return cancelReached; });
    });
    int last = 0;
    std::uint64_t atCancel = 0;
    QObject::connect(&loader, &ModelIO::fileCurrentLocate, &loader, [&](int v) {
        const std::lock_guard<std::mutex> lock(mutex);
        last = v;
        if (v > 0 && !cancelled) {
            cancelled = true;
            atCancel = vertexMergeComparisons();
            loader.LoadCancel();
        }
    });
    expectCancelledLoad(loader, path);
    EXPECT_TRUE(cancelCame) << "the cancel at the first progress value never reached the merge";
    EXPECT_LT(last, ModelIO::kReadingEnd);
    ASSERT_TRUE(cancelled);
    ASSERT_GT(atCancel, 0u);
    EXPECT_LT(vertexMergeComparisons() - atCancel, whole / 4);
}

// A cancel ends the load whenever it comes: while the threads merge, between the steps that
// report no progress (after the merge, after the face lists), during and at the end of the
// post-processing, and after the loaded report. Nothing is loaded, and the model is never
// reported loaded once the cancel was given before the report.
TEST_F(ParallelLoadTest, ACancelAtAnyMomentOfAFourThreadLoadLeavesNothingLoaded) {
    std::vector<Triangle> triangles;
    for (int i = 0; i < 3000; ++i)
        for (const Triangle& t : modelfiles::cubeTriangles(false, 1.0f + i * 0.01f))
            triangles.push_back(t);
    const QString path = write("many.stl", modelfiles::binaryStl(triangles));
    using Step = ModelIO::LoadStep;
    struct Moment {
        const char* name;
        bool reading;  // a progress value while the file is read, else after it
        int value;     // the first progress value at least this, or -1: at a step's end
        Step step;
    };
    const Moment moments[] = {
        {"first reading value", true, 1, Step::Merged},
        {"halfway through the merge", true, 40, Step::Merged},
        {"last reading value", true, ModelIO::kReadingEnd - 1, Step::Merged},
        {"merge ended", false, -1, Step::Merged},
        {"faces listed on their vertices", false, -1, Step::Linked},
        {"post-processing opens", false, ModelIO::kReadingEnd, Step::Merged},
        {"halfway through post-processing", false, 90, Step::Merged},
        {"post-processing at its end", false, ModelIO::kProgressMaximum, Step::Merged},
        {"loaded model reported", false, -1, Step::Reported},
    };
    const ThreadCount count(4);
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        ModelIO loader;
        bool reading = true;
        bool cancelled = false;
        const auto cancel = [&] {
            if (cancelled) return;
            cancelled = true;
            loader.LoadCancel();
        };
        QObject::connect(&loader, &ModelIO::fileLoadingState, &loader, [&](const QString& state) {
            reading = state == ModelIO::tr("File Loading..");
        });
        QObject::connect(&loader, &ModelIO::fileCurrentLocate, &loader, [&](int v) {
            if (moment.value >= 0 && reading == moment.reading && v >= moment.value) cancel();
        });
        loader.setStepHookForTesting([&](Step step) {
            if (moment.value < 0 && step == moment.step) cancel();
        });
        ModelIO::ModelList models;
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(loader.LoadModel(path, models));
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(cancelled);
        EXPECT_TRUE(models.empty());
        if (moment.step != Step::Reported) {
            EXPECT_EQ(printed.find("is loaded"), std::string::npos) << printed;
        }
    }
}

namespace {

// Loads each file twice: first with the system refusing the threads, which fails as out of
// memory and drops what it read, then with threads to be had, which works. Each load asks for a
// team of another size than the one before, whose workers are not all running.
void expectRefusedThreadsThenLoad(const QStringList& paths) {
    int threads = 6;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        ModelIO::ModelList models;
        models.push_back(std::make_unique<zelkVolume>());
        {
            const ThreadCount count(threads++);
            setThreadStartFaultForTesting(true);
            ModelIO loader;
            ::testing::internal::CaptureStdout();
            const bool loaded = loader.LoadModel(path, models);
            const std::string printed = ::testing::internal::GetCapturedStdout();
            setThreadStartFaultForTesting(false);
            EXPECT_FALSE(loaded);
            EXPECT_TRUE(loader.outOfMemory());
            EXPECT_NE(printed.find("not enough memory to load the model"), std::string::npos)
                << printed;
            EXPECT_EQ(models.size(), 1u);
        }
        const ThreadCount count(threads++);
        ModelIO loader;
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(loader.LoadModel(path, models));
        ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(loader.outOfMemory());
        EXPECT_GE(models.size(), 2u);
    }
}

}  // namespace

// A load whose threads the system refuses: the load fails as out of memory, drops what it read,
// and the next load (with threads to be had) works. Binary and ASCII STL here, the other
// formats on the sample models below.
TEST_F(ParallelLoadTest, ALoadWhoseThreadsCannotStartIsOutOfMemoryAndTheNextOneLoads) {
    const std::vector<Triangle> cube = modelfiles::cubeTriangles();
    expectRefusedThreadsThenLoad({write("cube.stl", modelfiles::binaryStl(cube)),
                                  write("cube.ascii.stl", modelfiles::asciiStl(cube))});
}

TEST_F(ParallelLoadTest, ASampleModelWhoseThreadsCannotStartIsOutOfMemoryInEveryFormat) {
    SKIP_WITHOUT_SHARED_MODELS();
    QStringList paths;
    for (const char* name : {"bunny.ply", "bunny.obj", "multi-volume.amf"})
        paths << testsupport::sharedModel(QString::fromLatin1(name));
    expectRefusedThreadsThenLoad(paths);
}

// All the corners crowded into one cell go to one share, merged by a thread other than the
// caller's, whose own share is empty and done at once. While that thread merges, the progress
// keeps coming (the dialog takes a cancel only while it is shown a new value), not only at the
// end; a cancel given at such a value ends the load, with nothing loaded. The merging thread is
// held past a quarter of its share until the caller has walked its own share and only waits;
// then, an eighth further on, until a progress value has come and the cancel given at it has
// reached the merge.
TEST_F(ParallelLoadTest, ProgressKeepsComingWhileAnotherThreadMergesAndACancelThenEndsTheLoad) {
    const int threads = 4;
    const QString path = write(
        QStringLiteral("crowded.stl"),
        modelfiles::binaryStl(trianglesInOneCell(60000, cellXOutsideShareZero(threads), 0.45)));
    const ThreadCount count(threads);
    ModelIO loader;
    const std::thread::id caller = std::this_thread::get_id();

    std::mutex mutex;
    std::condition_variable changed;
    bool callerWaits = false;    // the caller has walked its own share
    std::size_t corners = 0;     // of the merging thread's share
    std::size_t settled = 0;     // by the merging thread, as last told
    std::size_t heldAt = 0;      // settled when it was let go the first time
    bool letGo = false;          // ... which it was
    bool cancelled = false;      // at a progress value that came after that
    std::size_t atCancel = 0;    // settled then
    bool cancelReached = false;  // the caller polled after the cancel
    std::size_t atEnd = 0;       // settled when the share ended
    bool callerCame = true;      // the waits ended by their events, not by the bound
    bool progressCame = true;
    loader.setMergeHookForTesting([&](std::size_t done, std::size_t all, bool ended) {
        std::unique_lock<std::mutex> lock(mutex);
        if (std::this_thread::get_id() == caller) {
            if (!ended) return;
            callerWaits = true;
            cancelReached = cancelled;
            changed.notify_all();
            return;
        }
        if (all == 0) return;
        corners = all;
        settled = done;
        if (ended) {
            atEnd = done;
        } else if (!letGo && done > all / 4) {
            callerCame = changed.wait_for(lock, kHeldMergeBound, [&] { return callerWaits; });
            heldAt = done;
            letGo = true;
        } else if (letGo && progressCame && (cancelled || done >= heldAt + all / 8)) {
            progressCame = changed.wait_for(lock, kHeldMergeBound, [&] { return cancelReached; });
        }
    });
    QObject::connect(&loader, &ModelIO::fileCurrentLocate, &loader, [&](int) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!letGo || cancelled) return;
        cancelled = true;
        atCancel = settled;
        loader.LoadCancel();
    });
    expectCancelledLoad(loader, path);

    EXPECT_TRUE(callerCame) << "the calling thread never came to wait for the merging thread";
    EXPECT_TRUE(progressCame) << "no progress while the merging thread was in its share's middle";
    ASSERT_GT(corners, 0u);
    ASSERT_TRUE(cancelled);
    EXPECT_GT(atCancel, corners / 4);
    EXPECT_LT(atCancel, corners / 4 * 3);
    // After the cancel reached it the merging thread settles not a corner more; before, at most
    // the rest of the block of records it was in.
    EXPECT_GE(atEnd, atCancel);
    EXPECT_LT(atEnd - atCancel, corners / 8);
}

// Each thread of the merge settles the corners of its own share; the calling thread, done with
// its own, waits for the other shares while it reports. That wait ends however the other shares
// end. One share runs short of memory (or throws what a list too long for any list throws)
// while the calling thread already waits; the shares that come to the guard only after that
// are skipped and never settle a corner. Or the user cancels while the calling thread waits and
// other shares have not started yet: they are let go only once the guard counts the two other
// shares ended, the calling thread's own among them. Every load ends, with the result of
// how it ended.
TEST_F(ParallelLoadTest, TheWaitForTheOtherSharesEndsHoweverTheyEndAndOnCancel) {
    const QString path =
        write(QStringLiteral("soup.stl"), modelfiles::binaryStl(orderSensitiveSoup()));
    enum class Strike { OutOfMemory, TooLong, Cancel };
    struct Row {
        const char* name;
        int threads;
        Strike strike;
    };
    const Row rows[] = {
        {"out of memory in share 1 of 3, share 2 skipped", 3, Strike::OutOfMemory},
        {"out of memory in share 1 of 8, shares 2 to 7 skipped", 8, Strike::OutOfMemory},
        {"a list too long in share 1 of 3, share 2 skipped", 3, Strike::TooLong},
        {"cancel while share 2 of 3 has not started", 3, Strike::Cancel},
        {"cancel while shares 2 to 7 of 8 have not started", 8, Strike::Cancel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ThreadCount count(row.threads);
        ModelIO loader;
        const std::thread::id caller = std::this_thread::get_id();
        std::mutex mutex;
        std::condition_variable changed;
        std::map<std::thread::id, std::size_t> shareOf;
        bool callerWaits = false;  // the calling thread has ended its own share
        bool callerCame = true;    // the waits below ended by their events, not by the bound
        bool guardCame = true;
        std::set<std::size_t> walked;  // shares of other threads that walked records
        std::size_t settledLate = 0;   // corners the shares let go after the cancel settled
        loader.setMergeShareHookForTesting(
            [&](std::size_t share, const CountingParallelMemoryGuard& guard) {
                {
                    const std::lock_guard<std::mutex> lock(mutex);
                    shareOf[std::this_thread::get_id()] = share;
                }
                if (share < 2) return;
                // Held until share 1 has failed, or until the two shares not held (the calling
                // thread's and share 1) have ended.
                const auto until = std::chrono::steady_clock::now() + kHeldMergeBound;
                while (!(row.strike == Strike::Cancel ? guard.ended() >= 2 : guard.failed())) {
                    if (std::chrono::steady_clock::now() > until) {
                        const std::lock_guard<std::mutex> lock(mutex);
                        guardCame = false;
                        return;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
        loader.setMergeHookForTesting([&](std::size_t settled, std::size_t, bool ended) {
            std::unique_lock<std::mutex> lock(mutex);
            if (std::this_thread::get_id() == caller) {
                if (!ended || callerWaits) return;
                callerWaits = true;
                if (row.strike == Strike::Cancel) loader.LoadCancel();
                changed.notify_all();
                return;
            }
            const std::size_t share = shareOf.at(std::this_thread::get_id());
            walked.insert(share);
            if (share >= 2) settledLate += settled;
            if (share != 1 || ended || row.strike == Strike::Cancel) return;
            callerCame = changed.wait_for(lock, kHeldMergeBound, [&] { return callerWaits; });
            if (row.strike == Strike::OutOfMemory) throw std::bad_alloc();
            throw std::length_error("share 1");
        });
        ModelIO::ModelList models;
        bool loaded = true;
        std::string printed;
        {
            // A load that waits for ever ends the test program here, with its row named.
            const testsupport::Watchdog watchdog(
                row.name, static_cast<int>(3 * kHeldMergeBound / std::chrono::seconds(1)));
            ::testing::internal::CaptureStdout();
            loaded = loader.LoadModel(path, models);
            printed = ::testing::internal::GetCapturedStdout();
        }
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(models.empty());
        EXPECT_TRUE(callerCame) << "the calling thread never came to wait for the other shares";
        EXPECT_TRUE(guardCame) << "a held share was let go by the bound, not by the guard";
        if (row.strike == Strike::Cancel) {
            EXPECT_FALSE(loader.outOfMemory());
            EXPECT_EQ(printed, "");
            EXPECT_EQ(settledLate, 0u) << "a share let go after the cancel settled corners";
        } else {
            // Besides the calling thread's, only the share that failed walked any records.
            EXPECT_EQ(walked, (std::set<std::size_t>{1})) << "no share was skipped";
            EXPECT_TRUE(loader.outOfMemory());
            EXPECT_NE(printed.find("not enough memory to load the model"), std::string::npos)
                << printed;
        }
    }
}

// The calling thread waits for the other shares only where each share has a thread of its
// own. A team smaller than the shares runs them one after the other: a load started inside a
// parallel region (its loops then run on that thread alone), or one where the environment leaves
// no parallel level (OMP_MAX_ACTIVE_LEVELS=0). Such a load ends, with the mesh one thread makes.
// The load runs on a thread of the test's own, so that one that waits for ever fails its row
// instead of keeping the test program.
TEST_F(ParallelLoadTest, BinaryStlLoadsWhereTheTeamIsSmallerThanTheShares) {
    const QString path =
        write(QStringLiteral("soup.stl"), modelfiles::binaryStl(orderSensitiveSoup()));
    const auto serial = loadWith(1, path, nullptr);
    ASSERT_TRUE(serial);
    enum class Team { InsideARegion, NoParallelLevel };
    struct Row {
        const char* name;
        Team team;
    };
    const Row rows[] = {
        {"started inside a parallel region of two threads", Team::InsideARegion},
        {"no parallel level left to the load", Team::NoParallelLevel},
    };
    // The load takes well under a second; the bound only ends a load that waits for ever.
    constexpr auto kLoadBound = std::chrono::seconds(60);
    constexpr int kShares = 3;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Shared with the loading thread: a load that never ends keeps it.
        struct Load {
            std::mutex mutex;
            std::condition_variable changed;
            bool ended = false;
            bool loaded = false;
            int shares = 0;  // the team size the loader asks for: its shares
            int team = 0;    // the size of a team that a parallel loop of the load gets
            ModelIO::ModelList models;
        };
        const auto load = std::make_shared<Load>();
        const int savedLevels = omp_get_max_active_levels();
        ::testing::internal::CaptureStdout();
        std::thread loader([load, team = row.team, path] {
            const ThreadCount count(kShares);
            // Pinned: nested regions get one thread; no region gets more than one.
            omp_set_max_active_levels(team == Team::InsideARegion ? 1 : 0);
            const auto loadHere = [&] {
                load->shares = omp_get_max_threads();
#pragma omp parallel
                {
#pragma omp single
                    load->team = omp_get_num_threads();
                }
                ModelIO loader;
                load->loaded = loader.LoadModel(path, load->models);
            };
            if (team == Team::InsideARegion) {
#pragma omp parallel num_threads(2)
                {
                    if (omp_get_thread_num() == 0) loadHere();
                }
            } else {
                loadHere();
            }
            const std::lock_guard<std::mutex> lock(load->mutex);
            load->ended = true;
            load->changed.notify_all();
        });
        bool ended = false;
        {
            std::unique_lock<std::mutex> lock(load->mutex);
            ended = load->changed.wait_for(lock, kLoadBound, [&] { return load->ended; });
        }
        // A load that ended is joined; one that waits for ever cannot be, and is left to the
        // end of the test program with the row failed.
        if (ended) {
            loader.join();
        } else {
            loader.detach();
        }
        ::testing::internal::GetCapturedStdout();
        omp_set_max_active_levels(savedLevels);
        ASSERT_TRUE(ended) << "the load did not end within " << kLoadBound.count() << " s";
        // What the row depends on: fewer threads than shares.
        EXPECT_EQ(load->shares, kShares);
        EXPECT_EQ(load->team, 1);
        ASSERT_TRUE(load->loaded);
        ASSERT_EQ(load->models.size(), 1u);
        expectSameMesh(*serial, *load->models.front());
    }
}

namespace {

// Loads each file on one thread and again on 3 and 8: the same meshes and the same printout.
void expectSameLoadOnOneAndManyThreads(const QStringList& paths) {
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

}  // namespace

// The other formats share the face lists, the neighbours and the final check: ASCII STL here,
// PLY, AMF and OBJ on the sample models below.
TEST_F(ParallelLoadTest, EveryFormatLoadsTheSameOnOneAndManyThreads) {
    expectSameLoadOnOneAndManyThreads(
        {write("soup.ascii.stl", modelfiles::asciiStl(orderSensitiveSoup()))});
}

TEST_F(ParallelLoadTest, EverySampleModelFormatLoadsTheSameOnOneAndManyThreads) {
    SKIP_WITHOUT_SHARED_MODELS();
    QStringList paths;
    for (const char* name :
         {"bunny.ply", "bunny.amf", "bunny.obj", "pinion.ply", "multi-volume.amf"})
        paths << testsupport::sharedModel(QString::fromLatin1(name));
    expectSameLoadOnOneAndManyThreads(paths);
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
