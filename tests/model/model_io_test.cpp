/*
 * Checks ModelIO::LoadModel against STL files that each test writes into its own temporary folder
 * with the fixture writers: binary against ASCII detection, the ASCII line rules, extension
 * handling, orientation flipping, hole reports, progress signals, cancelling, and failure on
 * empty, truncated, lying or non-finite input. Each test writes bytes through write and reads them
 * through load, which captures standard output into printed so messages can be compared exactly.
 * Models gather in the caller's list across loads, so size checks count every successful load so
 * far. The shared-model cases run only where SKIP_WITHOUT_SHARED_MODELS lets them.
 */
#include "model/model_io.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "model/mesh_repair.h"
#include "tests/common/test_support.h"
#include "tests/model/model_file_fixtures.h"

using modelfiles::Triangle;

namespace {

class ModelIOTest : public ::testing::Test {
protected:
    // Returns the path even when writing fails; the failure is only a nonfatal expectation, so the
    // load that follows shows the real error. Writing the same name again overwrites the earlier
    // file.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(testsupport::writeAll(path, bytes));
        return path;
    }

    // Loads through a fresh loader; the standard output of the load goes to printed.
    bool load(const QString& path, ModelIO::ModelList& models) {
        // A new loader per call, so a cancel or other state from an earlier load cannot carry
        // over.
        ModelIO loader;
        ::testing::internal::CaptureStdout();
        const bool ok = loader.LoadModel(path, models);
        // Replaced on every call, so printed always holds only the output of the most recent load.
        printed = ::testing::internal::GetCapturedStdout();
        return ok;
    }

    QTemporaryDir dir;
    std::string printed;
};

// Messages name the file in the local 8-bit encoding, so expected strings are built with this form
// of the path.
std::string local(const QString& path) { return path.toLocal8Bit().toStdString(); }

}  // namespace

// The header starts with the word solid, which an ASCII check alone would accept; the file is 84 +
// 50 * 12 = 684 bytes, matching its count, and isBinaryStl reports binary.
TEST_F(ModelIOTest, BinaryStlWhoseHeaderSaysSolidLoadsAsBinary) {
    const QString path =
        write("solid.stl", modelfiles::binaryStl(modelfiles::cubeTriangles(), "solid cube"));
    EXPECT_TRUE(isBinaryStl(path));
    ModelIO::ModelList models;
    ASSERT_TRUE(load(path, models));
    ASSERT_EQ(models.size(), 1u);
    const zelkVolume& model = *models[0];
    // The 36 corner positions of the twelve triangles merge into the cube's 8 shared vertices.
    EXPECT_EQ(model.vertices.size(), 8u);
    EXPECT_EQ(model.faces.size(), 12u);
    EXPECT_FALSE(hasHole(model));
    ASSERT_EQ(model.parts.size(), 1u);
    // One part covers all twelve faces, and -1 stands for no material.
    EXPECT_EQ(model.parts[0].faceEnd, 12);
    EXPECT_EQ(model.parts[0].materialId, -1);
    EXPECT_EQ(printed, local(path) + " is loaded\n");
}

// All three loads go into one list; each model is compared face by face with the binary one at
// index 2, so face order, corner indices and neighbour links must match across formats.
TEST_F(ModelIOTest, AsciiAndBinaryGiveTheSameMesh) {
    const auto cube = modelfiles::cubeTriangles();
    const QString ascii = write("ascii.stl", modelfiles::asciiStl(cube));
    const QString crlf = write("crlf.stl", modelfiles::asciiStl(cube, "\r\n"));
    const QString binary = write("binary.stl", modelfiles::binaryStl(cube));
    EXPECT_FALSE(isBinaryStl(ascii));
    EXPECT_TRUE(isBinaryStl(binary));
    ModelIO::ModelList models;
    ASSERT_TRUE(load(ascii, models));
    ASSERT_TRUE(load(crlf, models));
    ASSERT_TRUE(load(binary, models));
    ASSERT_EQ(models.size(), 3u);
    for (const auto& model : models) {
        ASSERT_EQ(model->faces.size(), 12u);
        for (std::size_t f = 0; f < 12; ++f) {
            EXPECT_EQ(model->faces[f].corners, models[2]->faces[f].corners);
            EXPECT_EQ(model->faces[f].neighbours, models[2]->faces[f].neighbours);
        }
        // A cube of edge 10 encloses 10 * 10 * 10 = 1000, positive because the fixture's faces
        // point outward.
        EXPECT_NEAR(signedVolume(*model), 1000.0, 1e-9);
    }
}

// Three extra bytes give 687, no longer 84 + 50 * 12, so the size test fails and the header word
// solid alone does not make the load fail; the cube still loads whole.
TEST_F(ModelIOTest, BinaryStlWithTrailingBytesFallsBackFromAscii) {
    QByteArray bytes = modelfiles::binaryStl(modelfiles::cubeTriangles(), "solid padded");
    bytes.append("\0\0\0", 3);
    const QString path = write("padded.stl", bytes);
    EXPECT_FALSE(isBinaryStl(path));
    ModelIO::ModelList models;
    ASSERT_TRUE(load(path, models));
    EXPECT_EQ(models[0]->faces.size(), 12u);
    EXPECT_EQ(models[0]->vertices.size(), 8u);
}

TEST_F(ModelIOTest, AsciiStlTakesEveryThirdVertexLineAndNothingElse) {
    // Seven vertex lines: two faces, the seventh position is dropped. The facet lines and the
    // odd indentation play no part; a vertex line needs the exact word.
    const QByteArray text =
        "solid x\n"
        "vertex 0 0 0\n\t vertex 1 0 0\nvertex 0 1 0\n"
        "facet normal 1 2 3\n"
        "  vertex 0 0 1\nVERTEX 9 9 9\nvertex 1 0 0\n  vertex 0 1 0\n"
        "vertex 5 5 5\n"
        "endsolid x\n";
    ModelIO::ModelList models;
    ASSERT_TRUE(load(write("seven.stl", text), models));
    // Counting only lines whose word is exactly vertex, with any leading whitespace, gives 000,
    // 100, 010, 001, 100, 010, 555: two faces from the first six, and 555 left over. VERTEX 9 9 9
    // does not count.
    EXPECT_EQ(models[0]->faces.size(), 2u);
    // The two faces share 100 and 010, so the positions 000, 100, 010 and 001 make four vertices.
    EXPECT_EQ(models[0]->vertices.size(), 4u);
    // The seventh position never became a vertex.
    for (const MeshVertex& v : models[0]->vertices) EXPECT_NE(v.x, 5.0);
}

TEST_F(ModelIOTest, AsciiStlVertexLineWithoutThreeNumbers) {
    // The cube as ASCII STL with the second corner of triangle 4 written badly. A line that
    // begins with the word "vertex" but does not hold three whole, finite numbers drops its
    // own triangle, says so, and leaves every other triangle with its own corners; text after
    // three good numbers plays no part.
    const std::vector<Triangle> cube = modelfiles::cubeTriangles();
    const std::size_t badTriangle = 4;
    const modelfiles::Point& corner = cube[badTriangle][1];
    const QByteArray x = QByteArray::number(corner[0]);
    const QByteArray y = QByteArray::number(corner[1]);
    const QByteArray z = QByteArray::number(corner[2]);
    struct Case {
        const char* name;
        QByteArray line;
        bool kept;
    };
    // kept says whether the changed line still reads as the true corner; in every other case the
    // whole triangle 4 must vanish.
    const Case cases[] = {
        {"two numbers", "vertex " + x + ' ' + y, false},
        {"a word for a number", "vertex " + x + " y " + z, false},
        {"exponent cut short", "vertex " + x + ' ' + y + ' ' + z + ".0e", false},
        {"nothing after the word", "vertex", false},
        {"only spaces after the word", "vertex   \t", false},
        {"number run into text", "vertex " + x + ' ' + y + ' ' + z + "mm", false},
        {"nan", "vertex nan " + y + ' ' + z, false},
        {"infinity", "vertex " + x + " -inf " + z, false},
        {"beyond the double range", "vertex " + x + ' ' + y + " 1e999", false},
        {"text after three numbers", "vertex " + x + ' ' + y + ' ' + z + " garbage 7", true},
        {"tabs and a fourth number", "\tvertex\t" + x + '\t' + y + '\t' + z + "\t4", true},
    };
    // The triangles a model holds, as corner positions, in a comparable order.
    const auto trianglesOf = [](const zelkVolume& model) {
        // Sorting makes the comparison independent of the order in which the loader stores faces.
        std::vector<std::array<double, 9>> out;
        for (const MeshFace& face : model.faces) {
            std::array<double, 9> t{};
            for (int k = 0; k < 3; ++k) {
                const MeshVertex& v = model.vertices[static_cast<std::size_t>(face.corners[k])];
                t[3 * k] = v.x;
                t[3 * k + 1] = v.y;
                t[3 * k + 2] = v.z;
            }
            out.push_back(t);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    // Built straight from the fixture's triangles, leaving out triangle 4 when it should have been
    // dropped.
    const auto expectedTriangles = [&](bool withBad) {
        std::vector<std::array<double, 9>> out;
        for (std::size_t i = 0; i < cube.size(); ++i) {
            if (i == badTriangle && !withBad) continue;
            std::array<double, 9> t{};
            for (int k = 0; k < 9; ++k) t[k] = cube[i][k / 3][k % 3];
            out.push_back(t);
        }
        std::sort(out.begin(), out.end());
        return out;
    };

    for (const Case& c : cases) {
        // The text is generated afresh for each case, so only one line differs from a clean cube.
        QList<QByteArray> lines = modelfiles::asciiStl(cube).split('\n');
        int vertexLine = 0;
        for (QByteArray& line : lines) {
            // Trimming lets indented lines count, and the trailing space in the prefix keeps a
            // bare vertex out of the count.
            if (!line.trimmed().startsWith("vertex ")) continue;
            if (vertexLine++ == static_cast<int>(3 * badTriangle + 1)) line = c.line;
        }
        ModelIO::ModelList models;
        ASSERT_TRUE(load(write("bad-vertex.stl", lines.join('\n')), models)) << c.name;
        const zelkVolume& model = *models[0];
        EXPECT_EQ(trianglesOf(model), expectedTriangles(c.kept)) << c.name;
        // Losing one triangle opens the cube, so hasHole follows the drop.
        EXPECT_EQ(hasHole(model), !c.kept) << c.name;
        const bool reported =
            printed.find("triangles dropped for unreadable vertex lines: 1\n") != std::string::npos;
        EXPECT_EQ(reported, !c.kept) << c.name << ": " << printed;
    }

    // A longer word is no vertex line at all, and nothing is dropped for it.
    QByteArray text = modelfiles::asciiStl(cube);
    // Inserted before every endloop; neither vertexes nor vertex_normal is the exact word, so the
    // twelve triangles stay whole.
    text.replace("endloop", "vertexes 1 2 3\n    vertex_normal 0 0 1\n    endloop");
    ModelIO::ModelList models;
    ASSERT_TRUE(load(write("longer-word.stl", text), models));
    EXPECT_EQ(trianglesOf(*models[0]), expectedTriangles(true));
    EXPECT_EQ(printed.find("dropped"), std::string::npos) << printed;

    // Nothing readable at all: no faces, and the load fails without a model.
    QByteArray broken = modelfiles::asciiStl(cube);
    // Every vertex line now reads vertex x followed by a number, so all 36 lines are bad, all 12
    // triangles are dropped, and no face remains.
    broken.replace("vertex ", "vertex x");
    models.clear();
    EXPECT_FALSE(load(write("all-bad.stl", broken), models));
    EXPECT_TRUE(models.empty());
    EXPECT_NE(printed.find("triangles dropped for unreadable vertex lines: 12\n"),
              std::string::npos)
        << printed;
}

TEST_F(ModelIOTest, AsciiStlStopsAtOverLongLineAndIgnoresUnendedLastLine) {
    const QByteArray face = "vertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n";
    const QByteArray later = "vertex 0 0 5\nvertex 5 0 5\nvertex 0 5 5\n";
    ModelIO::ModelList models;
    // 1023 characters are a line; one more without a line end ends the reading.
    ASSERT_TRUE(load(write("long-ok.stl", face + QByteArray(1023, 'x') + "\n" + later), models));
    EXPECT_EQ(models.back()->faces.size(), 2u);
    // 1024 characters with no line end inside the limit stop the reading there, so the later face
    // is never seen.
    ASSERT_TRUE(load(write("too-long.stl", face + QByteArray(1024, 'x') + "\n" + later), models));
    EXPECT_EQ(models.back()->faces.size(), 1u);
    // Without its final line end, the last vertex line is ignored, leaving the later face one
    // corner short.
    ASSERT_TRUE(load(write("unended.stl", face + later.left(later.size() - 1)), models));
    EXPECT_EQ(models.back()->faces.size(), 1u);
}

TEST_F(ModelIOTest, ExtensionIsComparedWithoutCase) {
    const QByteArray bytes = modelfiles::binaryStl(modelfiles::cubeTriangles());
    ModelIO::ModelList models;
    // Both the upper-case and the mixed-case extension load as STL.
    EXPECT_TRUE(load(write("UPPER.STL", bytes), models));
    EXPECT_TRUE(load(write("Mixed.Stl", bytes), models));
    EXPECT_EQ(models.size(), 2u);
    // The extension runs from the last dot: these are not STL files.
    EXPECT_FALSE(load(write("cube.stl.bak", bytes), models));
    EXPECT_FALSE(load(write("nodot", bytes), models));
    EXPECT_EQ(models.size(), 2u);
}

// Every triangle of the inward cube is reversed, so the loader prints a flip line before the
// loaded line and the volume comes out positive.
TEST_F(ModelIOTest, InwardCubeIsFlippedOutwardCubeIsNot) {
    ModelIO::ModelList models;
    const QString inward =
        write("inward.stl", modelfiles::binaryStl(modelfiles::cubeTriangles(true)));
    ASSERT_TRUE(load(inward, models));
    EXPECT_EQ(printed, local(inward) + " : flip face normal\n" + local(inward) + " is loaded\n");
    EXPECT_NEAR(signedVolume(*models[0]), 1000.0, 1e-9);

    const QString outward =
        write("outward.stl", modelfiles::binaryStl(modelfiles::cubeTriangles()));
    ASSERT_TRUE(load(outward, models));
    EXPECT_EQ(printed, local(outward) + " is loaded\n");
}

// With triangle 4 removed, the inward cube has a hole; no flip is printed and the volume stays
// negative.
TEST_F(ModelIOTest, CubeWithHoleIsReportedAndNotFlipped) {
    auto triangles = modelfiles::cubeTriangles(true);
    triangles.erase(triangles.begin() + 4);
    const QString path = write("hole.stl", modelfiles::binaryStl(triangles));
    ModelIO::ModelList models;
    ASSERT_TRUE(load(path, models));
    EXPECT_EQ(printed, local(path) + " has hole\n" + local(path) + " is loaded\n");
    EXPECT_LT(signedVolume(*models[0]), 0.0);
}

TEST_F(ModelIOTest, ProgressRunsUpToOneHundredWithStageTexts) {
    const QString path = write("cube.stl", modelfiles::asciiStl(modelfiles::cubeTriangles()));
    ModelIO loader;
    std::vector<int> maxima;
    std::vector<int> values;
    QStringList states;
    QObject::connect(&loader, &ModelIO::fileMaxSize, [&](int m) { maxima.push_back(m); });
    QObject::connect(&loader, &ModelIO::fileCurrentLocate, [&](int v) { values.push_back(v); });
    QObject::connect(&loader, &ModelIO::fileLoadingState,
                     [&](const QString& s) { states.push_back(s); });
    ModelIO::ModelList models;
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(loader.LoadModel(path, models));
    ::testing::internal::GetCapturedStdout();

    // The maximum is sent once, as 100, before any value.
    EXPECT_EQ(maxima, std::vector<int>{100});
    EXPECT_EQ(states, (QStringList{"File Loading..", "Post Processing.."}));
    ASSERT_GE(values.size(), 3u);
    EXPECT_GT(values.front(), 0);
    EXPECT_EQ(values.back(), 100);
    // Only growing values are sent, apart from the fixed 80 that opens post-processing.
    const auto at80 = std::find(values.begin(), values.end(), 80);
    ASSERT_NE(at80, values.end());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    for (auto it = values.begin(); it + 1 < at80; ++it) EXPECT_LT(*it, *(it + 1));
    for (auto it = at80 + 1; it + 1 < values.end(); ++it) EXPECT_LT(*it, *(it + 1));
}

// 400 cubes of edge 1 to 400 give 4800 triangles, enough for many progress values.
TEST_F(ModelIOTest, CancelFailsAndLeavesNoModel) {
    // Enough faces for many progress steps in both stages.
    std::vector<Triangle> triangles;
    for (int i = 0; i < 400; ++i)
        for (const Triangle& t : modelfiles::cubeTriangles(false, 1.0f + i)) triangles.push_back(t);
    const QString path = write("many.stl", modelfiles::binaryStl(triangles));

    // 10 cancels during file loading; 90 cancels after the 80 that opens post-processing.
    for (const int cancelAt : {10, 90}) {
        ModelIO loader;
        QObject::connect(&loader, &ModelIO::fileCurrentLocate, &loader, [&loader, cancelAt](int v) {
            if (v >= cancelAt) loader.LoadCancel();
        });
        ModelIO::ModelList models;
        // A model already in the list must survive the cancelled load as the same object.
        models.push_back(std::make_unique<zelkVolume>());
        zelkVolume* earlier = models[0].get();
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(loader.LoadModel(path, models)) << cancelAt;
        // A cancelled load prints nothing, neither hole nor loaded lines.
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models[0].get(), earlier);
    }
}

TEST_F(ModelIOTest, UnreadableOrUnknownFilesFailWithoutModel) {
    ModelIO::ModelList models;
    // A missing file and a folder with an STL name give the same message.
    EXPECT_FALSE(load(dir.filePath("missing.stl"), models));
    EXPECT_EQ(printed, "Wrong file path\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.stl"));
    EXPECT_FALSE(load(dir.filePath("folder.stl"), models));
    EXPECT_EQ(printed, "Wrong file path\n");
    // Any extension but the four model formats fails without reading.
    EXPECT_FALSE(
        load(write("cube.txt", modelfiles::binaryStl(modelfiles::cubeTriangles())), models));
    // An unknown extension fails silently, even though the bytes are a valid binary STL.
    EXPECT_EQ(printed, "");
    // An empty file and ASCII text with no vertex lines both fail because they hold no faces.
    EXPECT_FALSE(load(write("empty.stl", QByteArray()), models));
    EXPECT_FALSE(load(write("words.stl", "solid nothing\nendsolid nothing\n"), models));
    EXPECT_TRUE(models.empty());
}

TEST_F(ModelIOTest, TruncatedAndLyingBinaryStlFailCleanly) {
    const QByteArray full = modelfiles::binaryStl(modelfiles::cubeTriangles());
    ModelIO::ModelList models;
    // Cut inside the sixth record: the size no longer matches, ASCII finds nothing, and the
    // binary reader meets a short read.
    EXPECT_FALSE(load(write("cut.stl", full.left(84 + 50 * 5 + 20)), models));
    // A header that promises four billion triangles in a small file.
    EXPECT_FALSE(load(
        write("lying.stl", modelfiles::binaryStl(modelfiles::cubeTriangles(), "x", 0xFFFFFFFFll)),
        models));
    // Only the header, or not even that.
    EXPECT_FALSE(load(write("header.stl", full.left(84)), models));
    // 50 bytes are shorter than the 84-byte header and count.
    EXPECT_FALSE(load(write("short.stl", full.left(50)), models));
    EXPECT_TRUE(models.empty());
}

// A corner that is not a finite number fails the load with one line naming the file, and no
// model is added; corners far out but finite load without an undefined conversion.
TEST_F(ModelIOTest, NonFiniteCornersFailTheLoadHugeOnesLoad) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const modelfiles::Point& corner :
         {modelfiles::Point{nan, 0.0f, 0.0f}, modelfiles::Point{0.0f, -inf, 0.0f},
          modelfiles::Point{3e38f, -3e38f, inf}}) {
        auto triangles = modelfiles::cubeTriangles();
        triangles[0][0] = corner;
        ModelIO::ModelList models;
        models.push_back(std::make_unique<zelkVolume>());
        const QString path = write("hostile.stl", modelfiles::binaryStl(triangles));
        EXPECT_FALSE(load(path, models));
        // The placeholder model is still the only entry after the failed load.
        EXPECT_EQ(models.size(), 1u);
        EXPECT_EQ(printed, local(path) + " : corner coordinate not a finite number, not loaded\n");
    }

    auto triangles = modelfiles::cubeTriangles();
    // 3e38 stays within float range, so this corner is finite and the load succeeds.
    triangles[1][1] = {3e38f, -3e38f, 3e38f};
    ModelIO::ModelList models;
    ASSERT_TRUE(load(write("far.stl", modelfiles::binaryStl(triangles)), models));
    EXPECT_EQ(models[0]->faces.size(), 12u);
}

// The real models of the shared folder: counts, holes and orientation.
TEST_F(ModelIOTest, SharedModelsLoad) {
    // Returns early when the shared model folder is not available.
    SKIP_WITHOUT_SHARED_MODELS();
    struct Case {
        const char* file;
        std::size_t vertices;
        std::size_t faces;
        bool hole;
        bool flipped;
    };
    // Expected vertex and face counts, whether a hole is reported, and whether the loader flips
    // the model inward to outward.
    const Case cases[] = {
        {"cube-cut.stl", 180, 376, false, false},
        {"pinion.stl", 650, 1300, false, false},
        {"pinion.ascii.stl", 650, 1300, false, false},
        {"pinion.ply", 650, 1300, false, false},
        {"multi-volume.ascii.stl", 617, 1226, false, false},
        {"shark-holes.stl", 5246, 10192, true, false},
        {"bunny.stl", 37706, 75408, false, false},
        {"bunny.ascii.stl", 37706, 75408, false, false},
        {"bunny.ply", 37706, 75408, false, false},
        {"bunny-inside-out.stl", 37706, 75408, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = testsupport::sharedModel(QString::fromLatin1(c.file));
        ModelIO::ModelList models;
        ASSERT_TRUE(load(path, models));
        const zelkVolume& model = *models[0];
        EXPECT_EQ(model.vertices.size(), c.vertices);
        EXPECT_EQ(model.faces.size(), c.faces);
        EXPECT_EQ(hasHole(model), c.hole);
        EXPECT_EQ(printed.find("has hole") != std::string::npos, c.hole);
        EXPECT_EQ(printed.find(": flip face normal") != std::string::npos, c.flipped);
        // A model with a hole has no closed inside, so the sign of its volume is not checked.
        if (!c.hole) {
            EXPECT_GT(signedVolume(model), 0.0);
        }
    }
}
