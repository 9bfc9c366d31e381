// Files that damaged downloads and odd tools produce, or that are no files at all: every one
// ends in a clear line and no model, or loads in reasonable time, with progress and cancel.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "model/mesh_repair.h"
#include "model/model_io.h"
#include "tests/common/test_support.h"
#include "tests/model/model_file_fixtures.h"
#include "tests/model/zip_fixture.h"

namespace {

class HostileFilesTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(testsupport::writeAll(path, bytes));
        return path;
    }

    // Loads into a list that already holds one model, which must be all it holds on failure.
    bool load(const QString& path) {
        models.clear();
        models.push_back(std::make_unique<zelkVolume>());
        ModelIO loader;
        ::testing::internal::CaptureStdout();
        const bool ok = loader.LoadModel(path, models);
        printed = ::testing::internal::GetCapturedStdout();
        if (!ok) {
            EXPECT_EQ(models.size(), 1u);
        }
        return ok;
    }

    QTemporaryDir dir;
    ModelIO::ModelList models;
    std::string printed;
};

std::string local(const QString& path) { return path.toLocal8Bit().toStdString(); }

// A tetrahedron whose corner 1 has the given x, in the text formats.
QByteArray objWithX(const char* x) {
    return QByteArray("v 0 0 0\nv ") + x + " 0 0\nv 0 10 0\nv 0 0 10\n" +
           "f 1 3 2\nf 1 2 4\nf 2 3 4\nf 1 4 3\n";
}

QByteArray asciiPlyWithX(const char* x) {
    return QByteArray(
               "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\n"
               "property float z\nelement face 4\nproperty list uchar int vertex_indices\n"
               "end_header\n0 0 0\n") +
           x + " 0 0\n0 10 0\n0 0 10\n3 0 2 1\n3 0 1 3\n3 1 2 3\n3 0 3 2\n";
}

QByteArray binaryPlyWithX(float x) {
    QByteArray bytes(
        "ply\nformat binary_little_endian 1.0\nelement vertex 4\nproperty float x\n"
        "property float y\nproperty float z\nelement face 4\n"
        "property list uchar int vertex_indices\nend_header\n");
    const float corners[4][3] = {{0, 0, 0}, {x, 0, 0}, {0, 10, 0}, {0, 0, 10}};
    for (const auto& corner : corners)
        for (float v : corner) modelfiles::appendFloat(bytes, v);
    const int faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {0, 3, 2}};
    for (const auto& face : faces) {
        modelfiles::appendInt(bytes, 3, 1);
        for (int v : face) modelfiles::appendInt(bytes, v, 4);
    }
    return bytes;
}

QByteArray amfWithX(const char* x) {
    return QByteArray("<?xml version=\"1.0\"?>\n<amf><object><mesh><vertices>") +
           "<vertex><coordinates><x>0</x><y>0</y><z>0</z></coordinates></vertex>" +
           "<vertex><coordinates><x>" + x + "</x><y>0</y><z>0</z></coordinates></vertex>" +
           "<vertex><coordinates><x>0</x><y>10</y><z>0</z></coordinates></vertex>" +
           "<vertex><coordinates><x>0</x><y>0</y><z>10</z></coordinates></vertex>" +
           "</vertices><volume>" +
           "<triangle><v1>0</v1><v2>2</v2><v3>1</v3></triangle>"
           "<triangle><v1>0</v1><v2>1</v2><v3>3</v3></triangle>"
           "<triangle><v1>1</v1><v2>2</v2><v3>3</v3></triangle>"
           "<triangle><v1>0</v1><v2>3</v2><v3>2</v3></triangle>" +
           "</volume></mesh></object></amf>\n";
}

// One polygon of `corners` corners cycling over three positions: as many triangles, all on
// three vertices.
QByteArray threeVertexObj(int corners) {
    QByteArray text = "v 0 0 0\nv 10 0 0\nv 0 10 0\nf";
    for (int i = 0; i < corners; ++i) text += ' ' + QByteArray::number(i % 3 + 1);
    return text + '\n';
}

// The same as an AMF document with `triangles` triangles on three vertices.
QByteArray threeVertexAmf(int triangles) {
    QByteArray text =
        "<?xml version=\"1.0\"?>\n<amf><object><mesh><vertices>"
        "<vertex><coordinates><x>0</x><y>0</y><z>0</z></coordinates></vertex>"
        "<vertex><coordinates><x>10</x><y>0</y><z>0</z></coordinates></vertex>"
        "<vertex><coordinates><x>0</x><y>10</y><z>0</z></coordinates></vertex>"
        "</vertices><volume>\n";
    const QByteArray triangle = "<triangle><v1>0</v1><v2>1</v2><v3>2</v3></triangle>\n";
    text += triangle.repeated(triangles);
    return text + "</volume></mesh></object></amf>\n";
}

}  // namespace

// A NaN or infinite coordinate in any format: one line naming the file, no model. A position
// that no face uses is no model coordinate (OBJ drops such positions).
TEST_F(HostileFilesTest, NonFiniteCoordinatesFailInEveryFormat) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTemporaryDir zipped;
    const QString zippedPath = zipped.filePath(QStringLiteral("huge.amf"));
    ASSERT_TRUE(zipfixture::writeZip(zippedPath, "inner.amf", amfWithX("1e999")));
    const QString paths[] = {
        write("nan.obj", objWithX("nan")),
        write("inf.obj", objWithX("-inf")),
        write("overflow.obj", objWithX("1e400")),
        write("nan.ply", asciiPlyWithX("nan")),
        write("inf-binary.ply", binaryPlyWithX(inf)),
        write("nan-binary.ply", binaryPlyWithX(nan)),
        write("nan.amf", amfWithX("nan")),
        zippedPath,
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(local(path));
        EXPECT_FALSE(load(path));
        const std::string line =
            local(path) + " : corner coordinate not a finite number, not loaded\n";
        EXPECT_NE(printed.find(line), std::string::npos) << printed;
        EXPECT_EQ(printed.find("is loaded"), std::string::npos) << printed;
    }

    QByteArray unused = objWithX("10");
    unused.prepend("v nan nan nan\n");
    unused.replace("f 1 3 2\nf 1 2 4\nf 2 3 4\nf 1 4 3\n", "f 2 4 3\nf 2 3 5\nf 3 4 5\nf 2 5 4\n");
    EXPECT_TRUE(load(write("unused.obj", unused))) << printed;
}

// A FIFO, a device or a socket named like a model file is no model file: the load says so at
// once instead of waiting for a writer or reading without end.
TEST_F(HostileFilesTest, OnlyRegularFilesAreRead) {
    const QString fifo = dir.filePath(QStringLiteral("pipe.stl"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.ply"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString socketPath = dir.filePath(QStringLiteral("socket.amf"));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(socketPath);
    ASSERT_LT(static_cast<std::size_t>(encoded.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, encoded.constData(), static_cast<std::size_t>(encoded.size()));
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    for (const QString& path : {fifo, zero, socketPath, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(local(path));
        EXPECT_FALSE(load(path));
        EXPECT_EQ(printed, "Wrong file path\n");
    }
    // The same paths under the other model extensions.
    for (const char* name : {"pipe.obj", "pipe.ply", "pipe.amf"}) {
        const QString path = dir.filePath(QLatin1String(name));
        ASSERT_TRUE(QFile::link(fifo, path));
        EXPECT_FALSE(load(path)) << name;
        EXPECT_EQ(printed, "Wrong file path\n") << name;
    }
    ::close(listener);
}

// A PLY header is read only so far: a file without line ends or without "end_header" fails
// once its first megabyte is through, whatever comes behind.
TEST_F(HostileFilesTest, PlyHeaderIsBounded) {
    const QByteArray noLineEnds(3 << 20, 'x');
    QByteArray comments = "ply\nformat ascii 1.0\n";
    while (comments.size() < (2 << 20)) comments += "comment " + QByteArray(100, 'c') + '\n';
    QByteArray longToken = "ply\nformat ";
    longToken += QByteArray(3 << 20, 'a');
    for (const QByteArray& bytes : {noLineEnds, comments, longToken}) {
        EXPECT_FALSE(load(write("header.ply", bytes)));
        EXPECT_NE(printed.find("PLY header longer than 1048576 bytes"), std::string::npos)
            << printed.substr(0, 200);
    }
}

// Vertices that carry thousands of faces: a closed cone of two fans loads whole and closed;
// faces piled on three vertices load with the progress running to the end, and a cancel in
// their post-processing still stops the load.
TEST_F(HostileFilesTest, VerticesWithThousandsOfFacesLoadAndCancel) {
    const int segments = 20000;
    std::vector<modelfiles::Triangle> cone;
    for (int i = 0; i < segments; ++i) {
        const double a = 2.0 * 3.141592653589793 * i / segments;
        const double b = 2.0 * 3.141592653589793 * (i + 1) / segments;
        const modelfiles::Point p{static_cast<float>(20 * std::cos(a)),
                                  static_cast<float>(20 * std::sin(a)), 0.0f};
        const modelfiles::Point q{static_cast<float>(20 * std::cos(b)),
                                  static_cast<float>(20 * std::sin(b)), 0.0f};
        cone.push_back({p, q, modelfiles::Point{0.0f, 0.0f, 30.0f}});
        cone.push_back({q, p, modelfiles::Point{0.0f, 0.0f, 0.0f}});
    }
    ASSERT_TRUE(load(write("cone.stl", modelfiles::binaryStl(cone))));
    EXPECT_EQ(models.back()->faces.size(), 2u * segments);
    EXPECT_FALSE(hasHole(*models.back()));

    QTemporaryDir zipped;
    const QString amf = zipped.filePath(QStringLiteral("pile.amf"));
    ASSERT_TRUE(zipfixture::writeZip(amf, "pile.amf", threeVertexAmf(30000)));
    for (const QString& path : {write("pile.obj", threeVertexObj(30000)), amf}) {
        SCOPED_TRACE(local(path));
        ModelIO loader;
        ModelIO::ModelList loaded;
        std::vector<int> values;
        QObject::connect(&loader, &ModelIO::fileCurrentLocate,
                         [&values](int value) { values.push_back(value); });
        ::testing::internal::CaptureStdout();
        ASSERT_TRUE(loader.LoadModel(path, loaded));
        ::testing::internal::GetCapturedStdout();
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded[0]->vertices.size(), 3u);
        EXPECT_GE(loaded[0]->faces.size(), 29998u);
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(values.back(), ModelIO::kProgressMaximum);

        ModelIO cancelled;
        QObject::connect(&cancelled, &ModelIO::fileCurrentLocate, &cancelled, [&cancelled](int v) {
            if (v >= 90) cancelled.LoadCancel();
        });
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(cancelled.LoadModel(path, loaded));
        EXPECT_EQ(::testing::internal::GetCapturedStdout().find("is loaded"), std::string::npos);
        EXPECT_EQ(loaded.size(), 1u);
    }
}
