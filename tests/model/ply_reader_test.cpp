// PLY reading through ModelIO::LoadModel: both encodings, the header rules, and files whose
// header and data disagree.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "model/mesh_repair.h"
#include "model/model_io.h"
#include "tests/common/test_support.h"
#include "tests/model/model_file_fixtures.h"

namespace {

using modelfiles::appendDouble;
using modelfiles::appendFloat;
using modelfiles::appendInt;

// Eight vertices with float x, y and z, shared by the cube files; the tests put it between the
// format line and the face element, so each file's vertex data must hold exactly eight points of
// three coordinates.
const char* const kVertexHeader =
    "element vertex 8\n"
    "property float x\nproperty float y\nproperty float z\n";

// Each load writes a new numbered file into one temporary directory, so files from earlier loads
// in the same test stay on disk and can be inspected again afterwards.
class PlyTest : public ::testing::Test {
protected:
    // Loads the bytes as a .ply file; the model (if any) lands in models.
    bool load(const QByteArray& bytes) {
        // The counter is raised before use, so the first load writes m1.ply and the second m2.ply;
        // FormatDecidesWhichReaderRunsAndOthersAreRefused opens those names directly.
        const QString path = dir.filePath(QStringLiteral("m%1.ply").arg(++files));
        EXPECT_TRUE(testsupport::writeAll(path, bytes));
        // Cleared before loading so that the size check below sees only what this call produced.
        models.clear();
        ModelIO loader;
        ::testing::internal::CaptureStdout();
        // Anything the loader prints goes into printed instead of the test output, and the tests
        // can inspect it.
        const bool ok = loader.LoadModel(path, models);
        printed = ::testing::internal::GetCapturedStdout();
        // A successful load must give exactly one model and a failed one none, so every failing
        // case also checks that nothing partial was left behind.
        EXPECT_EQ(models.size(), ok ? 1u : 0u);
        return ok;
    }
    // at(0) throws when the list is empty, so call this only after a load that succeeded.
    const zelkVolume& model() const { return *models.at(0); }

    QTemporaryDir dir;
    int files = 0;
    ModelIO::ModelList models;
    std::string printed;
};

// The cube's eight corners as ASCII vertex lines.
QByteArray asciiCubeVertices(const char* lineEnd = "\n") {
    QByteArray text;
    for (const auto& p : modelfiles::cubeCorners())
        text += QByteArray::number(p[0]) + ' ' + QByteArray::number(p[1]) + ' ' +
                QByteArray::number(p[2]) + lineEnd;
    return text;
}

// One line per quad in PLY list form: the corner count 4 followed by the four vertex indices.
QByteArray asciiCubeQuads() {
    QByteArray text;
    for (const auto& q : modelfiles::cubeQuads())
        text += "4 " + QByteArray::number(q[0]) + ' ' + QByteArray::number(q[1]) + ' ' +
                QByteArray::number(q[2]) + ' ' + QByteArray::number(q[3]) + '\n';
    return text;
}

// Three floats per corner; the byte offsets in BadFilesFailWithoutModel take this block to be 8 ×
// 12 = 96 bytes long.
QByteArray binaryCubeVertices() {
    QByteArray bytes;
    for (const auto& p : modelfiles::cubeCorners())
        for (float v : p) appendFloat(bytes, v);
    return bytes;
}

// The cube's faces as triangles in a binary corner list of the given sizes.
QByteArray binaryCubeTriangles(int countSize, int indexSize) {
    QByteArray bytes;
    for (const auto& q : modelfiles::cubeQuads()) {
        // Quad (a, b, c, d) becomes triangles (a, b, c) and (a, c, d), so the six quads give the
        // twelve faces the binary headers declare.
        for (const auto& t : {std::array<int, 3>{q[0], q[1], q[2]}, {q[0], q[2], q[3]}}) {
            // With sizes (1, 4) each triangle takes 1 + 3 × 4 = 13 bytes, so the twelve faces make
            // 156 bytes.
            appendInt(bytes, 3, countSize);
            for (int v : t) appendInt(bytes, v, indexSize);
        }
    }
    return bytes;
}

// The default of 12 is the six quads split in two; a signed volume of 1000 within 1e-9 also fails
// if the triangles are wound inconsistently or inside out.
void expectClosedCube(const zelkVolume& model, std::size_t faces = 12) {
    EXPECT_EQ(model.vertices.size(), 8u);
    EXPECT_EQ(model.faces.size(), faces);
    EXPECT_FALSE(hasHole(model));
    EXPECT_NEAR(signedVolume(model), 1000.0, 1e-9);
    // PLY vertices carry no micrometre positions.
    for (const MeshVertex& v : model.vertices) EXPECT_EQ(v.ipos, (IntPoint3{0, 0, 0}));
}

}  // namespace

TEST_F(PlyTest, AsciiQuadsAreSplitIntoTriangleFans) {
    // The same file is read once with LF and once with CRLF line ends, and both must give the same
    // cube.
    for (const char* lineEnd : {"\n", "\r\n"}) {
        QByteArray header = QByteArray("ply\nformat ascii 1.0\ncomment made by hand\n") +
                            kVertexHeader +
                            "element face 6\nproperty list uchar int vertex_indices\nend_header\n";
        // Every header newline is rewritten, including the one after the comment line, so CR
        // handling is tested on each header keyword.
        header.replace("\n", lineEnd);
        ASSERT_TRUE(load(header + asciiCubeVertices(lineEnd) + asciiCubeQuads()));
        expectClosedCube(model());
        // Quad (0, 2, 3, 1) becomes (0, 2, 3) and (0, 3, 1).
        EXPECT_EQ(model().faces[0].corners, (std::array<std::int32_t, 3>{0, 2, 3}));
        EXPECT_EQ(model().faces[1].corners, (std::array<std::int32_t, 3>{0, 3, 1}));
        // Vertex 0 must list six adjacent triangles, so the adjacency is built from the split
        // triangles and not from the quads.
        EXPECT_EQ(model().vertices[0].faces.size(), 6u);
    }
}

TEST_F(PlyTest, AsciiMissingCoordinateKeepsPreviousLineAndShortFacesAddNothing) {
    // The vertex line "0 20" lacks z, and the face lines include one with too few indices and one
    // with only two corners.
    const QByteArray text =
        "ply\nformat ascii 1.0\n"
        "element vertex 4\nproperty float x\nproperty float y\nproperty float z\n"
        "element face 5\nproperty list uchar int vertex_indices\nend_header\n"
        "0 0 0\n10 0 0\n0 20\n0 0 5\n"
        "3 0 2 1\n3 0 1 3\n3 1 2\n2 0 1\n3 1 2 3\n";
    // Neither short line makes the load fail.
    ASSERT_TRUE(load(text));
    // The third vertex takes z = 0 from the line before.
    EXPECT_EQ(model().vertices[2].y, 20.0);
    EXPECT_EQ(model().vertices[2].z, 0.0);
    // "3 1 2" is cut short and "2 0 1" has two corners: neither adds a face.
    ASSERT_EQ(model().faces.size(), 3u);
    EXPECT_EQ(model().faces[2].corners, (std::array<std::int32_t, 3>{1, 2, 3}));
    // Three triangles over four vertices cannot close a surface.
    EXPECT_TRUE(hasHole(model()));
}

TEST_F(PlyTest, BinaryCornerListsAreReadByTheirDeclaredTypes) {
    // The header's list declaration, followed by the byte widths that the body actually uses for
    // the count and for each index.
    struct Case {
        const char* list;
        int countSize;
        int indexSize;
    };
    // Both the short type names and the sized aliases such as uint8 and int32 are covered, as are
    // signed and unsigned types of the same width.
    const Case cases[] = {
        {"list uchar int", 1, 4},   {"list uint8 int32", 1, 4},  {"list uchar uint", 1, 4},
        {"list int int", 4, 4},     {"list ushort short", 2, 2}, {"list char uchar", 1, 1},
        {"list uint uint32", 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const QByteArray header = QByteArray("ply\nformat binary_little_endian 1.0\n") +
                                  kVertexHeader + "element face 12\nproperty " + c.list +
                                  " vertex_indices\nend_header\n";
        ASSERT_TRUE(
            load(header + binaryCubeVertices() + binaryCubeTriangles(c.countSize, c.indexSize)));
        expectClosedCube(model());
    }
}

TEST_F(PlyTest, BinaryReadsOtherPropertiesAndElementsByTheirSizes) {
    // A colour before the coordinates in double precision, a material element in front of
    // the vertices, a flag after each corner list and a trailing element that is never read.
    QByteArray bytes =
        "ply\nformat binary_little_endian 1.0\n"
        "element material 2\nproperty uchar red\nproperty list uchar float weights\n"
        "element vertex 8\nproperty ushort colour\nproperty double x\nproperty double y\n"
        "property double z\n"
        "element face 6\nproperty list uchar int vertex_indices\nproperty int flags\n"
        "element edge 1\nproperty int a\nend_header\n";
    // First material record: red = 200, then a weight list of two floats.
    appendInt(bytes, 200, 1);
    appendInt(bytes, 2, 1);
    appendFloat(bytes, 0.5f);
    appendFloat(bytes, 0.25f);
    // Second material record: red = 7 and an empty weight list, so the reader must skip a list
    // whose length is zero.
    appendInt(bytes, 7, 1);
    appendInt(bytes, 0, 1);
    for (const auto& p : modelfiles::cubeCorners()) {
        // A two-byte colour comes before each corner's doubles, so the coordinates sit at byte
        // offsets 2, 10 and 18 in each 26-byte record.
        appendInt(bytes, 0xBEEF, 2);
        for (float v : p) appendDouble(bytes, v);
    }
    for (const auto& q : modelfiles::cubeQuads()) {
        appendInt(bytes, 4, 1);
        for (int v : q) appendInt(bytes, v, 4);
        // The int flag after each list must be skipped, or the next face's count byte would be
        // read out of place.
        appendInt(bytes, -1, 4);
    }
    // The body holds no bytes for the edge element, so the load succeeds only if reading stops
    // after the faces.
    ASSERT_TRUE(load(bytes));
    expectClosedCube(model());
}

TEST_F(PlyTest, FormatDecidesWhichReaderRunsAndOthersAreRefused) {
    const QByteArray ascii =
        QByteArray("ply\nformat ascii 1.0\n") + kVertexHeader +
        "element face 6\nproperty list uchar int vertex_indices\nend_header\n" +
        asciiCubeVertices() + asciiCubeQuads();
    // A file that does not exist counts as binary.
    EXPECT_TRUE(plyHeaderSaysBinary(dir.filePath("absent.ply")));
    ASSERT_TRUE(load(ascii));
    EXPECT_FALSE(plyHeaderSaysBinary(dir.filePath("m1.ply")));

    // Without a format line the header decides binary at "end_header".
    const QByteArray bare =
        QByteArray("ply\n") + kVertexHeader +
        "element face 12\nproperty list uchar int vertex_indices\nend_header\n" +
        binaryCubeVertices() + binaryCubeTriangles(1, 4);
    // The header has no format line, yet the binary body loads into a full cube.
    ASSERT_TRUE(load(bare));
    EXPECT_TRUE(plyHeaderSaysBinary(dir.filePath("m2.ply")));
    expectClosedCube(model());

    // Big-endian data read as little-endian would be garbage: refused.
    QByteArray big = bare;
    // The format line is added right after the magic line, so the body is unchanged and only the
    // declared byte order differs.
    big.replace("ply\n", "ply\nformat binary_big_endian 1.0\n");
    EXPECT_FALSE(load(big));
}

// Each case must make load return false, and load itself checks that no model was left.
TEST_F(PlyTest, BadFilesFailWithoutModel) {
    const QByteArray asciiHead = QByteArray("ply\nformat ascii 1.0\n") + kVertexHeader +
                                 "element face 6\nproperty list uchar int vertex_indices\n";
    const QByteArray binaryHead = QByteArray("ply\nformat binary_little_endian 1.0\n") +
                                  kVertexHeader +
                                  "element face 12\nproperty list uchar int vertex_indices\n";
    const QByteArray asciiBody = asciiCubeVertices() + asciiCubeQuads();
    const QByteArray binaryBody = binaryCubeVertices() + binaryCubeTriangles(1, 4);
    QByteArray wrongIndexBinary = binaryBody;
    // Byte 96 is the first triangle's count and bytes 97 to 100 its first index; setting the low
    // byte to 8 points one past the eight vertices.
    wrongIndexBinary[8 * 12 + 1] = 8;  // first corner of the first face: one past the end
    QByteArray negativeIndexBinary = binaryBody;
    // Byte 100 is the top byte of that first index, so 0xff makes it negative as a 32-bit integer.
    negativeIndexBinary[8 * 12 + 4] = '\xff';  // top byte: a large negative index

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // "4 0 2 3 1" is the first quad line; the lying counts declare far more vertices than the body
    // holds; in the lying list case 0xff as a uchar count asks for 255 indices with only three
    // bytes left; 99999999999 does not fit in 32 bits.
    const Case cases[] = {
        {"ascii index past the vertices", asciiHead + "end_header\n" + asciiCubeVertices() +
                                              asciiCubeQuads().replace("4 0 2 3 1", "4 0 2 3 8")},
        {"ascii negative index", asciiHead + "end_header\n" + asciiCubeVertices() +
                                     asciiCubeQuads().replace("4 0 2 3 1", "4 -1 2 3 1")},
        {"binary index past the vertices", binaryHead + "end_header\n" + wrongIndexBinary},
        {"binary negative index", binaryHead + "end_header\n" + negativeIndexBinary},
        {"ascii cut short", asciiHead + "end_header\n" + asciiBody.left(asciiBody.size() - 20)},
        {"binary cut short", binaryHead + "end_header\n" + binaryBody.left(binaryBody.size() - 7)},
        {"ascii lying vertex count",
         QByteArray(asciiHead).replace("vertex 8", "vertex 1000000000") + "end_header\n" +
             asciiBody},
        {"binary lying vertex count",
         QByteArray(binaryHead).replace("vertex 8", "vertex 2000000000") + "end_header\n" +
             binaryBody},
        {"binary lying list length",
         binaryHead + "end_header\n" + binaryCubeVertices() + "\xff\xff\xff\xff"},
        {"count past 32 bits", QByteArray(binaryHead).replace("vertex 8", "vertex 99999999999") +
                                   "end_header\n" + binaryBody},
        {"negative count",
         QByteArray(asciiHead).replace("vertex 8", "vertex -8") + "end_header\n" + asciiBody},
        {"no end_header", asciiHead + asciiBody},
        {"float corner list", QByteArray(binaryHead).replace("list uchar int", "list float int") +
                                  "end_header\n" + binaryBody},
        {"unknown property type",
         QByteArray(binaryHead).replace("float z", "half z") + "end_header\n" + binaryBody},
        {"face element without list", QByteArray("ply\nformat ascii 1.0\n") + kVertexHeader +
                                          "element face 1\nproperty int a\nend_header\n" +
                                          asciiCubeVertices() + "1\n"},
        {"no faces", QByteArray("ply\nformat ascii 1.0\n") + kVertexHeader + "end_header\n" +
                         asciiCubeVertices()},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) EXPECT_FALSE(load(c.bytes)) << c.name;
}

// A uint count of 4294967295 would ask for about 16 GiB of indices when four bytes remain, so the
// length must be checked against the file size before anything is allocated or read.
TEST_F(PlyTest, ListLengthTypeWiderThanByteIsBoundedByFile) {
    // "list uint int" with a count of 2^32 - 1 in a tiny body must fail before reading.
    const QByteArray header = QByteArray("ply\nformat binary_little_endian 1.0\n") + kVertexHeader +
                              "element face 1\nproperty list uint int vertex_indices\nend_header\n";
    QByteArray body = binaryCubeVertices();
    appendInt(body, 0xFFFFFFFFll, 4);
    // A single index follows the huge count, so the body ends long before the list would.
    appendInt(body, 0, 4);
    EXPECT_FALSE(load(header + body));
}
