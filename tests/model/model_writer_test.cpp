/*
 * Tests that ModelIO writes models to AMF and STL and that failed saves are reported. It checks
 * the AMF's objects, volumes and materials, compares STL text with golden files, reloads moved
 * models and colours, and forces write failures. Each test gets a fresh temporary folder from the
 * fixture, and cubes are written there as binary STL and loaded back through the same loader the
 * reload checks use. A hand-built two-part tetrahedron is the second model. The failure tests
 * lower the file-size limit or inject a commit fault, then check that the earlier file content and
 * the file count are unchanged.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <vector>

#include "base/committed_file.h"
#include "model/mesh_repair.h"
#include "model/model_io.h"
#include "tests/common/test_support.h"
#include "tests/model/model_file_fixtures.h"

namespace {

class ModelWriterTest : public ::testing::Test {
protected:
    // Names a file inside the fixture's temporary folder, which is removed with the fixture, so no
    // test sees another's files.
    QString path(const QString& name) const { return dir.filePath(name); }

    // Loads a file and relinks every model, as the main window does before showing it.
    bool load(const QString& file, ModelIO::ModelList& models) {
        ModelIO loader;
        ::testing::internal::CaptureStdout();
        const bool ok = loader.LoadModel(file, models);
        ::testing::internal::GetCapturedStdout();
        for (auto& model : models) model->relink();
        return ok;
    }

    // The edge length goes into the file name, so cubes of different sizes in one test do not
    // overwrite each other. It returns null when loading gave no model, which is why callers
    // ASSERT on the result.
    std::unique_ptr<zelkVolume> loadCube(float edge = 10.0f) {
        const QString file = path(QStringLiteral("cube-%1.stl").arg(edge));
        EXPECT_TRUE(testsupport::writeAll(
            file, modelfiles::binaryStl(modelfiles::cubeTriangles(false, edge))));
        ModelIO::ModelList models;
        EXPECT_TRUE(load(file, models));
        return models.empty() ? nullptr : std::move(models.front());
    }

    // A QTemporaryDir member: created before each test and deleted with its contents afterwards.
    QTemporaryDir dir;
};

// A tetrahedron built by hand with two parts: faces 0..1 and 2..3.
std::unique_ptr<zelkVolume> twoPartTetrahedron() {
    auto model = std::make_unique<zelkVolume>();
    const double corners[4][3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
    for (const auto& c : corners) {
        MeshVertex v;
        v.x = c[0];
        v.y = c[1];
        v.z = c[2];
        model->vertices.push_back(v);
    }
    // Face 0 runs (0,0,0), (0,10,0), (10,0,0); its cross product (0,10,0)x(10,0,0) = (0,0,-100)
    // points down, out of the solid.
    const std::int32_t faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {0, 3, 2}};
    for (const auto& f : faces) {
        MeshFace face;
        face.corners = {{f[0], f[1], f[2]}};
        model->faces.push_back(face);
    }
    MeshPart first;
    first.materialId = 4;
    first.colour = QColor(255, 0, 0, 255);
    // faceEnd is an exclusive end; the next part starts where this one ends, so the second part's
    // 4 covers faces 2 and 3.
    first.faceEnd = 2;
    MeshPart second = first;  // the same colour again: still a material of its own
    second.materialId = 9;
    second.faceEnd = 4;
    model->parts = {first, second};
    // Relinking is needed before saving: the failure test shows an unrelinked copy cannot be
    // written.
    model->relink();
    return model;
}

// Gives the world position of each vertex after scaling and placement, indexed like the model's
// vertices, which is how the moved-model test looks them up by corner index.
std::vector<qglviewer::Vec> placedPositions(const zelkVolume& model) {
    std::vector<qglviewer::Vec> placed;
    for (const QVector3D& v : model.placement.getScaledVertices())
        placed.push_back(model.placement.placed(v));
    return placed;
}

int count(const QByteArray& text, const QByteArray& what) { return text.count(what); }

}  // namespace

TEST_F(ModelWriterTest, StlModelWritesOneVolumeWithoutMaterial) {
    auto cube = loadCube();
    ASSERT_TRUE(cube);
    const QString file = path(QStringLiteral("scene.amf"));
    ASSERT_TRUE(ModelIO::SaveAMF(file, {cube.get()}));
    const QByteArray text = testsupport::readAll(file);
    EXPECT_EQ(count(text, "<object>"), 1);
    // The exact indented tag with no attribute, counted separately from any volume tag, proves the
    // one volume carries no materialid.
    EXPECT_EQ(count(text, "      <volume>\r\n"), 1);
    EXPECT_EQ(count(text, "<volume"), 1);
    EXPECT_EQ(count(text, "materialid"), 0);
    EXPECT_EQ(count(text, "<material"), 0);
    // A cube has 12 triangles; the loader merged the 36 STL corners into 8 shared vertices.
    EXPECT_EQ(count(text, "<triangle>"), 12);
    EXPECT_EQ(count(text, "<vertex>"), 8);
    // The frame uses CRLF line endings, and the object follows the amf element directly, with no
    // material block before it.
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\"?>\r\n<amf>\r\n  <object>\r\n"));
    EXPECT_TRUE(text.endsWith("  </object>\r\n</amf>\r\n"));
}

TEST_F(ModelWriterTest, TwoOpaquePartsGetMaterialsZeroAndOne) {
    auto model = twoPartTetrahedron();
    const QString file = path(QStringLiteral("parts.amf"));
    ASSERT_TRUE(ModelIO::SaveAMF(file, {model.get()}));
    const std::string diff =
        testsupport::compareWithGolden(QStringLiteral("model_writer"),
                                       QStringLiteral("two_parts.amf"), testsupport::readAll(file));
    EXPECT_EQ(diff, "");
}

TEST_F(ModelWriterTest, MaterialIdsWithoutColourAndPartsWithoutMaterial) {
    auto model = twoPartTetrahedron();
    model->parts[0].colour = QColor(0, 0, 255, 0);  // a material id but transparent
    model->parts[1].materialId = -1;                // no material, whatever the colour
    auto second = twoPartTetrahedron();             // numbering goes on over the models
    const QString file = path(QStringLiteral("mixed.amf"));
    ASSERT_TRUE(ModelIO::SaveAMF(file, {model.get(), second.get()}));
    const QByteArray text = testsupport::readAll(file);
    // The first model writes two plain volumes, one transparent and one without an id. The second
    // model's opaque parts therefore take materials 0 and 1, giving exactly two material elements.
    EXPECT_EQ(count(text, "      <volume>\r\n"), 2);
    EXPECT_EQ(count(text, "      <volume materialid = \"0\">\r\n"), 1);
    EXPECT_EQ(count(text, "      <volume materialid = \"1\">\r\n"), 1);
    EXPECT_EQ(count(text, "  <material id = \""), 2);
}

TEST_F(ModelWriterTest, EmptySceneGivesOnlyTheFrame) {
    const QString file = path(QStringLiteral("empty.amf"));
    // An empty model list still succeeds and writes the XML header and an empty amf element.
    ASSERT_TRUE(ModelIO::SaveAMF(file, {}));
    EXPECT_EQ(testsupport::readAll(file),
              QByteArray("<?xml version=\"1.0\"?>\r\n<amf>\r\n</amf>\r\n"));
}

TEST_F(ModelWriterTest, StlTextCornersNormalsAndSolidName) {
    auto model = twoPartTetrahedron();
    const QString file = path(QStringLiteral("tetra.v2.stl"));
    ASSERT_TRUE(ModelIO::SaveSTL(file, *model));
    const QByteArray text = testsupport::readAll(file);
    // The solid line names the file, not the folders it lies in.
    EXPECT_FALSE(text.contains(dir.path().toUtf8()));
    const std::string diff = testsupport::compareWithGolden(
        QStringLiteral("model_writer"), QStringLiteral("tetrahedron.stl"), text);
    EXPECT_EQ(diff, "");
}

TEST_F(ModelWriterTest, FaceWithoutAreaGetsAZeroNormal) {
    auto model = twoPartTetrahedron();
    // Corners 0, 1, 1 collapse the face to a line with zero area.
    model->faces[0].corners = {{0, 1, 1}};
    const QString file = path(QStringLiteral("flat.stl"));
    ASSERT_TRUE(ModelIO::SaveSTL(file, *model));
    const QByteArray text = testsupport::readAll(file);
    EXPECT_TRUE(text.contains("\tfacet normal 0.000000 0.000000 0.000000\r\n"));
    EXPECT_FALSE(text.contains("nan"));
}

TEST_F(ModelWriterTest, MovedModelReloadsWhereItStood) {
    auto cube = loadCube();
    ASSERT_TRUE(cube);
    VboVolume& placement = cube->placement;
    // A translation, a rotation of 0.7 about a tilted axis and an uneven positive scale together
    // test that the writers save placed positions, not the mesh's own.
    placement.frame.setPosition(qglviewer::Vec(30.5, -12.25, 4.0));
    placement.frame.setOrientation(qglviewer::Quaternion(qglviewer::Vec(0.3, 0.4, 0.87), 0.7));
    ASSERT_TRUE(placement.scale(1.5, 1.0, 0.5));
    const std::vector<qglviewer::Vec> placed = placedPositions(*cube);

    const QString stl = path(QStringLiteral("moved.stl"));
    const QString amf = path(QStringLiteral("moved.amf"));
    ASSERT_TRUE(ModelIO::SaveSTL(stl, *cube));
    ASSERT_TRUE(ModelIO::SaveAMF(amf, {cube.get()}));

    ModelIO::ModelList models;
    ASSERT_TRUE(load(stl, models));
    // LoadModel appends to the list, so after both loads it holds the STL model first and the AMF
    // model second.
    ASSERT_TRUE(load(amf, models));
    ASSERT_EQ(models.size(), 2u);
    for (const auto& reloaded : models) {
        ASSERT_EQ(reloaded->faces.size(), cube->faces.size());
        EXPECT_FALSE(hasHole(*reloaded));
        // A positive volume means the faces are still wound outward after placement.
        EXPECT_GT(signedVolume(*reloaded), 0.0);
        // Face and corner order must survive the round trip, since corners are matched by index.
        for (std::size_t f = 0; f < cube->faces.size(); ++f) {
            for (int k = 0; k < 3; ++k) {
                const qglviewer::Vec& want =
                    placed[static_cast<std::size_t>(cube->faces[f].corners[k])];
                const MeshVertex& got =
                    reloaded->vertices[static_cast<std::size_t>(reloaded->faces[f].corners[k])];
                EXPECT_NEAR(got.x, want.x, 1e-6);
                EXPECT_NEAR(got.y, want.y, 1e-6);
                EXPECT_NEAR(got.z, want.z, 1e-6);
            }
        }
    }
}

TEST_F(ModelWriterTest, EveryColourSurvivesSavingAndLoading) {
    // 256 parts, one per channel value; all but the last are empty.
    auto model = twoPartTetrahedron();
    model->parts.clear();
    for (int value = 0; value < 256; ++value) {
        MeshPart part;
        part.materialId = value;
        // Each channel takes every value 0..255 across the parts; blue is stepped by 7, so 7*37 =
        // 259 wraps to 3.
        part.colour = QColor(value, 255 - value, (value * 7) % 256, 255);
        part.faceEnd = value == 255 ? 4 : 0;
        model->parts.push_back(part);
    }
    const QString file = path(QStringLiteral("colours.amf"));
    ASSERT_TRUE(ModelIO::SaveAMF(file, {model.get()}));
    ModelIO::ModelList models;
    ASSERT_TRUE(load(file, models));
    // The empty parts are saved and reloaded too, so all 256 come back.
    ASSERT_EQ(models[0]->parts.size(), 256u);
    for (int value = 0; value < 256; ++value) {
        EXPECT_EQ(models[0]->parts[static_cast<std::size_t>(value)].colour,
                  model->parts[static_cast<std::size_t>(value)].colour)
            << value;
    }
}

TEST_F(ModelWriterTest, FailedSaveReturnsFalseAndKeepsTheEarlierFile) {
    auto model = twoPartTetrahedron();
    const QString amf = path(QStringLiteral("keep.amf"));
    const QString stl = path(QStringLiteral("keep.stl"));
    ASSERT_TRUE(testsupport::writeAll(amf, "earlier"));
    ASSERT_TRUE(testsupport::writeAll(stl, "earlier"));

    // A copy that was not relinked shows no mesh of its own: nothing can be written for it.
    const zelkVolume unlinked(*model);
    // One unwritable model fails the whole AMF save, even though the first model is fine.
    EXPECT_FALSE(ModelIO::SaveAMF(amf, {model.get(), &unlinked}));
    EXPECT_FALSE(ModelIO::SaveSTL(stl, unlinked));
    // A null entry in the list is also reported as a failure.
    EXPECT_FALSE(ModelIO::SaveAMF(amf, {nullptr}));
    EXPECT_EQ(testsupport::readAll(amf), QByteArray("earlier"));
    EXPECT_EQ(testsupport::readAll(stl), QByteArray("earlier"));

    // A folder that does not exist.
    const QString missing = path(QStringLiteral("no/such/folder/x.stl"));
    EXPECT_FALSE(ModelIO::SaveSTL(missing, *model));
    EXPECT_FALSE(ModelIO::SaveAMF(missing, {model.get()}));
    EXPECT_FALSE(QFileInfo::exists(missing));
    // Only the two earlier files remain; no temporary or partial file was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(ModelWriterTest, WriteErrorsAreNotSuccess) {
    // A big model against a small file-size limit: the writes past the limit fail.
    auto cube = loadCube();
    ASSERT_TRUE(cube);
    const QString amf = path(QStringLiteral("limited.amf"));
    const QString stl = path(QStringLiteral("limited.stl"));
    ASSERT_TRUE(testsupport::writeAll(amf, "earlier"));
    ASSERT_TRUE(testsupport::writeAll(stl, "earlier"));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past the size limit sends SIGXFSZ, which would end the process. Ignoring it makes the
    // write fail instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // At 512 bytes, both the cube's AMF and its STL text go past the limit.
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool amfSaved = ModelIO::SaveAMF(amf, {cube.get()});
    const bool stlSaved = ModelIO::SaveSTL(stl, *cube);
    // The limit and handler are restored before any check, so a failing expectation cannot leave
    // later writes limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(amfSaved);
    EXPECT_FALSE(stlSaved);
    EXPECT_EQ(testsupport::readAll(amf), QByteArray("earlier"));
    EXPECT_EQ(testsupport::readAll(stl), QByteArray("earlier"));
    // No half-written temporary file is left beside them either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);  // and the cube's STL
}

// A flush to the disk that fails after every write went through (a full disk noticed late):
// the earlier files stay, nothing is left beside them.
TEST_F(ModelWriterTest, AFailedFlushKeepsTheEarlierFile) {
    auto model = twoPartTetrahedron();
    const QString amf = path(QStringLiteral("flush.amf"));
    const QString stl = path(QStringLiteral("flush.stl"));
    ASSERT_TRUE(testsupport::writeAll(amf, "earlier"));
    ASSERT_TRUE(testsupport::writeAll(stl, "earlier"));
    // The fault makes the final flush fail after the data is written. It is cleared right after
    // both saves.
    setCommitFaultForTesting(CommitFault::Flush);
    const bool amfSaved = ModelIO::SaveAMF(amf, {model.get()});
    const bool stlSaved = ModelIO::SaveSTL(stl, *model);
    setCommitFaultForTesting(CommitFault::None);
    EXPECT_FALSE(amfSaved);
    EXPECT_FALSE(stlSaved);
    EXPECT_EQ(testsupport::readAll(amf), QByteArray("earlier"));
    EXPECT_EQ(testsupport::readAll(stl), QByteArray("earlier"));
    // Hidden files are counted too, so a leftover hidden temporary would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // Once the fault is cleared, the same path saves again, so the failed commit left nothing in
    // the way.
    EXPECT_TRUE(ModelIO::SaveSTL(stl, *model));
}
