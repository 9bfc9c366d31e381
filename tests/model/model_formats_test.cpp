// The real models of the shared folder: every format variant of a model loads to the same
// triangle count as its STL twin.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/model_io.h"
#include "tests/common/test_support.h"
#include "tests/model/zip_fixture.h"

namespace {

// Faces over all models the file gives, or -1 when it does not load.
long long triangleCount(const QString& path) {
    ModelIO loader;
    ModelIO::ModelList models;
    ::testing::internal::CaptureStdout();
    const bool ok = loader.LoadModel(path, models);
    ::testing::internal::GetCapturedStdout();
    if (!ok) return -1;
    long long faces = 0;
    for (const auto& model : models) faces += static_cast<long long>(model->faces.size());
    return faces;
}

// The AMF zipped at test time into a temporary folder.
QString zippedCopy(const QTemporaryDir& dir, const QString& amf) {
    const QString path = dir.filePath(QStringLiteral("zipped.amf"));
    const QByteArray document = testsupport::readAll(amf);
    EXPECT_FALSE(document.isEmpty());
    EXPECT_TRUE(zipfixture::writeZip(path, "model.amf", document));
    return path;
}

class SharedModelFormats : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(SharedModelFormats, EveryVariantHasTheTrianglesOfTheStl) {
    SKIP_WITHOUT_SHARED_MODELS();
    const QString name = QString::fromLatin1(GetParam());
    const QString stl = testsupport::sharedModel(name + QStringLiteral(".stl"));
    const long long expected = triangleCount(stl);
    ASSERT_GT(expected, 0);

    QTemporaryDir dir;
    const QString amf = testsupport::sharedModel(name + QStringLiteral(".amf"));
    const QString variants[] = {
        testsupport::sharedModel(name + QStringLiteral(".obj")),
        testsupport::sharedModel(name + QStringLiteral(".ply")),
        amf,
        zippedCopy(dir, amf),
    };
    for (const QString& variant : variants) {
        SCOPED_TRACE(variant.toStdString());
        EXPECT_EQ(triangleCount(variant), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, SharedModelFormats, ::testing::Values("pinion", "bunny"));

TEST(SharedModelFormatsMultiVolume, ZippedAmfHasTheTrianglesOfItsAsciiStl) {
    SKIP_WITHOUT_SHARED_MODELS();
    const QString amf = testsupport::sharedModel(QStringLiteral("multi-volume.amf"));
    const QString stl = testsupport::sharedModel(QStringLiteral("multi-volume.ascii.stl"));
    const long long expected = triangleCount(stl);
    ASSERT_GT(expected, 0);
    EXPECT_EQ(triangleCount(amf), expected);
}
