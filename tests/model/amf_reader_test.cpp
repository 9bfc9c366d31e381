#include "model/amf_reader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

#include "base/utilities.h"
#include "model/mesh_repair.h"
#include "model/model_io.h"
#include "model/xml_document_stream.h"
#include "tests/common/test_support.h"
#include "tests/model/model_file_fixtures.h"
#include "tests/model/zip_fixture.h"

namespace {

class AmfReaderTest : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("model.amf")) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(testsupport::writeAll(path, bytes));
        return path;
    }

    QString writeZipped(const QByteArray& document, const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(zipfixture::writeZip(path, "inner.amf", document));
        return path;
    }

    bool load(const QString& path, ModelIO::ModelList& models) {
        ModelIO loader;
        ::testing::internal::CaptureStdout();
        const bool ok = loader.LoadModel(path, models);
        printed = ::testing::internal::GetCapturedStdout();
        return ok;
    }

    QTemporaryDir dir;
    std::string printed;
};

// The four corners of a tetrahedron, as the vertices element of an object.
const char* const kVertices =
    "<vertices>"
    "<vertex><coordinates><x>0</x><y>0</y><z>0</z></coordinates></vertex>"
    "<vertex><coordinates><x>10</x><y>0</y><z>0</z></coordinates></vertex>"
    "<vertex><coordinates><x>0</x><y>10</y><z>0</z></coordinates></vertex>"
    "<vertex><coordinates><x>0</x><y>0</y><z>10</z></coordinates></vertex>"
    "</vertices>";

// The tetrahedron's outward triangles 0..3 (inward with the corners reversed).
QByteArray triangle(int i, bool inward = false) {
    static const int corners[4][3] = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {0, 3, 2}};
    const int* c = corners[i];
    const int b = inward ? c[2] : c[1];
    const int d = inward ? c[1] : c[2];
    return "<triangle><v1>" + QByteArray::number(c[0]) + "</v1><v2>" + QByteArray::number(b) +
           "</v2><v3>" + QByteArray::number(d) + "</v3></triangle>";
}

QByteArray allTriangles(bool inward = false) {
    QByteArray text;
    for (int i = 0; i < 4; ++i) text += triangle(i, inward);
    return text;
}

QByteArray colour(const char* r, const char* g, const char* b) {
    return QByteArray("<color><r>") + r + "</r><g>" + g + "</g><b>" + b + "</b></color>";
}

QByteArray document(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<amf unit=\"millimeter\">\n" + body +
           "\n</amf>\n";
}

// The one-object tetrahedron document.
QByteArray tetrahedronDocument() {
    return document("<object id=\"0\"><mesh>" + QByteArray(kVertices) + "<volume>" +
                    allTriangles() + "</volume></mesh></object>");
}

QColor rgba(int r, int g, int b, int a) { return QColor(r, g, b, a); }

void expectSameModel(const zelkVolume& a, const zelkVolume& b) {
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    ASSERT_EQ(a.faces.size(), b.faces.size());
    ASSERT_EQ(a.parts.size(), b.parts.size());
    for (std::size_t v = 0; v < a.vertices.size(); ++v) {
        EXPECT_EQ(a.vertices[v].x, b.vertices[v].x);
        EXPECT_EQ(a.vertices[v].y, b.vertices[v].y);
        EXPECT_EQ(a.vertices[v].z, b.vertices[v].z);
        EXPECT_EQ(a.vertices[v].faces, b.vertices[v].faces);
    }
    for (std::size_t f = 0; f < a.faces.size(); ++f) {
        EXPECT_EQ(a.faces[f].corners, b.faces[f].corners);
        EXPECT_EQ(a.faces[f].neighbours, b.faces[f].neighbours);
    }
    for (std::size_t p = 0; p < a.parts.size(); ++p) {
        EXPECT_EQ(a.parts[p].materialId, b.parts[p].materialId);
        EXPECT_EQ(a.parts[p].colour, b.parts[p].colour);
        EXPECT_EQ(a.parts[p].faceEnd, b.parts[p].faceEnd);
    }
}

// Every file below the folder, recursively.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
}

}  // namespace

TEST_F(AmfReaderTest, PlainTetrahedron) {
    const QString path = write(tetrahedronDocument());
    ModelIO::ModelList models;
    ASSERT_TRUE(load(path, models));
    ASSERT_EQ(models.size(), 1u);
    const zelkVolume& model = *models[0];
    EXPECT_EQ(model.vertices.size(), 4u);
    EXPECT_EQ(model.faces.size(), 4u);
    EXPECT_FALSE(hasHole(model));
    EXPECT_GT(signedVolume(model), 0.0);
    EXPECT_EQ(model.vertices[1].x, 10.0);
    EXPECT_EQ(model.vertices[1].ipos, IntPoint3());
    ASSERT_EQ(model.parts.size(), 1u);
    EXPECT_EQ(model.parts[0].faceEnd, 4);
    EXPECT_EQ(model.parts[0].materialId, 0);  // a volume without attribute reads as id 0
    EXPECT_EQ(model.parts[0].colour, rgba(255, 255, 255, 0));
    EXPECT_EQ(printed, "\nStart Parsing \n" + path.toLocal8Bit().toStdString() + " is loaded\n");
}

TEST_F(AmfReaderTest, PartColoursComeFromVolumeObjectOrMaterial) {
    const QByteArray materials = "<material id=\"1\">" + colour("1", "0", "0") + "</material>" +
                                 "<material id=\"2\"><metadata type=\"name\">blue</metadata>" +
                                 colour("0.2", "0.4", "1.0") + "</material>";
    const QByteArray volumes =
        // material 2, no colour of its own: the material's colour, made opaque
        "<volume materialid=\"2\">" + triangle(0) + "</volume>" +
        // its own colour wins; 0.5 reads as 127; an alpha element is not read
        "<volume materialid=\"2\"><color><r>0.5</r><g>0.5</g><b>0.5</b><a>0.1</a></color>" +
        triangle(1) + "</volume>" +
        // no attribute: id 0, and there is no material 0
        "<volume>" + triangle(2) + "</volume>" +
        // a material the file does not have; a colour without blue is never applied
        "<volume materialid=\"7\"><color><r>1</r><g>1</g></color>" + triangle(3) + "</volume>";
    ModelIO::ModelList models;
    ASSERT_TRUE(load(write(document("<object><mesh>" + QByteArray(kVertices) + volumes +
                                    "</mesh></object>" + materials)),
                     models));
    const zelkVolume& model = *models[0];
    ASSERT_EQ(model.parts.size(), 4u);
    const QColor expected[] = {rgba(51, 102, 255, 255), rgba(127, 127, 127, 255),
                               rgba(255, 255, 255, 0), rgba(255, 255, 255, 0)};
    const int ids[] = {2, 2, 0, 7};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(model.parts[p].colour, expected[p]);
        EXPECT_EQ(model.parts[p].materialId, ids[p]);
        EXPECT_EQ(model.parts[p].faceEnd, p + 1);
    }
}

TEST_F(AmfReaderTest, ObjectColourComesBeforeTheMaterial) {
    const QByteArray body = "<object>" + colour("0", "1", "0") + "<mesh>" + kVertices +
                            "<volume materialid=\"2\">" + allTriangles() + "</volume>" +
                            "</mesh></object>" + "<material id=\"2\">" + colour("1", "0", "0") +
                            "</material>";
    ModelIO::ModelList models;
    ASSERT_TRUE(load(write(document(body)), models));
    EXPECT_EQ(models[0]->parts[0].colour, rgba(0, 255, 0, 255));
}

TEST_F(AmfReaderTest, TwoObjectsGiveTwoModelsAndOnlyTheFirstIsChecked) {
    // The second object is inside out; only the first object is checked and turned around.
    const QByteArray body = "<object><mesh>" + QByteArray(kVertices) + "<volume>" + allTriangles() +
                            "</volume></mesh></object>" + "<object><mesh>" + kVertices +
                            "<volume>" + triangle(0, true) + triangle(1, true) +
                            "</volume><volume>" + triangle(2, true) + triangle(3, true) +
                            "</volume></mesh></object>";
    const QString path = write(document(body));
    ModelIO::ModelList models;
    ASSERT_TRUE(load(path, models));
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->parts.size(), 1u);
    ASSERT_EQ(models[1]->parts.size(), 2u);
    EXPECT_EQ(models[1]->parts[0].faceEnd, 2);
    EXPECT_EQ(models[1]->parts[1].faceEnd, 4);
    EXPECT_FALSE(hasHole(*models[1]));
    EXPECT_LT(signedVolume(*models[1]), 0.0);  // never turned around
    EXPECT_EQ(printed, "\nStart Parsing \n" + path.toLocal8Bit().toStdString() + " is loaded\n");
}

TEST_F(AmfReaderTest, ZippedDocumentLoadsTheSameModelsAsThePlainOne) {
    const QByteArray body = "<object><mesh>" + QByteArray(kVertices) + "<volume materialid=\"1\">" +
                            allTriangles() + "</volume></mesh></object>" + "<object><mesh>" +
                            kVertices + "<volume>" + allTriangles() + "</volume></mesh></object>" +
                            "<material id=\"1\">" + colour("0.25", "0.5", "0.75") + "</material>";
    ModelIO::ModelList plain;
    ModelIO::ModelList zipped;
    ASSERT_TRUE(load(write(document(body)), plain));
    ASSERT_TRUE(load(writeZipped(document(body), QStringLiteral("zipped.amf")), zipped));
    ASSERT_EQ(plain.size(), 2u);
    ASSERT_EQ(zipped.size(), 2u);
    for (std::size_t m = 0; m < plain.size(); ++m) expectSameModel(*plain[m], *zipped[m]);
    EXPECT_EQ(zipped[0]->parts[0].colour, rgba(63, 127, 191, 255));
}

// A document in UTF-16 or UTF-32, told by its byte-order mark or by the zero bytes around its
// first "<", gives the models of its UTF-8 twin, plain or zipped alike: its characters beyond
// ASCII read right, long runs of its white space are cut as characters, and its hundreds of
// tags count as the few levels they nest.
TEST_F(AmfReaderTest, DocumentsInUtf16OrUtf32LoadLikeTheirUtf8Twin) {
    QByteArray body =
        "<metadata type=\"name\">caf\xc3\xa9 \xf0\x9d\x84\x9e</metadata><object><mesh>" +
        QByteArray(kVertices) + "<volume materialid=\"2\">";
    for (int i = 0; i < 100; ++i) body += allTriangles();
    body += "</volume></mesh></object><material id=\"2\">" + colour("0.2", "0.4", "1.0") +
            "</material>";
    const QByteArray run = QByteArray(" \n\t\r").repeated(3 << 18);  // 3 MB
    body.replace("</vertices>", "</vertices>" + run).replace("<x>10</x>", "<x>" + run + "10</x>");
    const QByteArray utf8 = document(body);
    ModelIO::ModelList expected;
    ASSERT_TRUE(load(write(utf8, QStringLiteral("utf8.amf")), expected)) << printed;
    ASSERT_EQ(expected.size(), 1u);
    ASSERT_EQ(expected[0]->faces.size(), 400u);

    const struct {
        const char* name;
        int unitBytes;
        bool bigEndian;
        bool mark;
        const char* declared;  // the encoding the declaration names; null: none
    } cases[] = {
        {"UTF-16 LE with mark", 2, false, true, "UTF-16"},
        {"UTF-16 BE with mark", 2, true, true, "utf-16"},
        {"UTF-16 LE", 2, false, false, "UTF-16LE"},
        {"UTF-16 BE, no encoding declared", 2, true, false, nullptr},
        {"UTF-32 LE with mark", 4, false, true, "UTF-32"},
        {"UTF-32 BE", 4, true, false, "UTF-32BE"},
        {"UTF-8 with mark", 1, false, true, "UTF-8"},
    };
    for (const auto& c : cases) {
        QByteArray text = utf8;
        text.replace("encoding=\"UTF-8\"",
                     c.declared ? "encoding=\"" + QByteArray(c.declared) + "\"" : QByteArray());
        const QByteArray bytes =
            c.unitBytes == 1 ? "\xef\xbb\xbf" + text
                             : modelfiles::encodedText(text, c.unitBytes, c.bigEndian, c.mark);
        for (bool zipped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (zipped ? ", zipped" : ""));
            ModelIO::ModelList models;
            const QString path = zipped ? writeZipped(bytes, QStringLiteral("wide-zip.amf"))
                                        : write(bytes, QStringLiteral("wide.amf"));
            ASSERT_TRUE(load(path, models)) << printed;
            ASSERT_EQ(models.size(), 1u);
            expectSameModel(*models[0], *expected[0]);
        }
    }
}

// A character beyond the basic plane takes two UTF-16 units; where the file's pieces part
// them, the reader hands the parser the one character again, not two broken halves.
TEST_F(AmfReaderTest, APairOfUtf16UnitsSplitBetweenPiecesOfTheFileStaysOneCharacter) {
    const QByteArray clef = "\xf0\x9d\x84\x9e";  // U+1D11E
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const auto withSpaces = [&](int spaces) {
            return QByteArray(tetrahedronDocument())
                .replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\"")
                .replace("<object", QByteArray(spaces, ' ') + "<metadata type=\"name\">" + clef +
                                        "</metadata><object");
        };
        // Spaces in front move the pair until its first unit ends the first 64 KiB of the file.
        const QByteArray high = bigEndian ? QByteArray("\xd8\x34") : QByteArray("\x34\xd8");
        const int at = modelfiles::encodedText(withSpaces(0), 2, bigEndian, false).indexOf(high);
        ASSERT_GT(at, 0);
        const QByteArray bytes =
            modelfiles::encodedText(withSpaces((65534 - at) / 2), 2, bigEndian, false);
        ASSERT_EQ(bytes.indexOf(high), 65534);

        XmlDocumentStream stream(write(bytes, QStringLiteral("pair.amf")));
        ASSERT_EQ(stream.start(), XmlDocumentStream::Start::Ready);
        const QByteArray handedOn = stream.readAll();
        EXPECT_FALSE(stream.failed());
        EXPECT_TRUE(handedOn.contains("<metadata type=\"name\">" + clef + "</metadata>"));

        ModelIO::ModelList models;
        ASSERT_TRUE(load(write(bytes, QStringLiteral("pair.amf")), models)) << printed;
        EXPECT_EQ(models.size(), 1u);
    }
}

// A declaration that names an encoding its own bytes are not in is refused, whichever way
// round, and so is an encoding the reader does not know.
TEST_F(AmfReaderTest, ADeclarationThatDisagreesWithTheBytesIsRefused) {
    const QByteArray utf8 = tetrahedronDocument();
    const auto declaring = [&](const char* encoding) {
        return QByteArray(utf8).replace("encoding=\"UTF-8\"",
                                        "encoding=\"" + QByteArray(encoding) + "\"");
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"ASCII naming UTF-16", declaring("UTF-16")},
        {"ASCII naming UTF-32LE", declaring("UTF-32LE")},
        {"ASCII naming EBCDIC", declaring("IBM037")},
        {"ASCII naming no known encoding", declaring("no-such-encoding")},
        {"UTF-16 naming ISO-8859-1",
         modelfiles::encodedText(declaring("ISO-8859-1"), 2, false, true)},
        {"UTF-16 LE naming UTF-16BE",
         modelfiles::encodedText(declaring("UTF-16BE"), 2, false, false)},
        {"UTF-32 naming UTF-16", modelfiles::encodedText(declaring("UTF-16"), 4, true, true)},
    };
    for (const auto& c : cases) {
        for (bool zipped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (zipped ? ", zipped" : ""));
            ModelIO::ModelList models;
            const QString path = zipped ? writeZipped(c.bytes, QStringLiteral("clash-zip.amf"))
                                        : write(c.bytes, QStringLiteral("clash.amf"));
            EXPECT_FALSE(load(path, models));
            EXPECT_TRUE(models.empty());
            EXPECT_EQ(printed, "Failed to parse file \n");
        }
    }
}

TEST_F(AmfReaderTest, ElementsOutOfPlaceAreIgnored) {
    const QByteArray body =
        // before any object: no model, no position list, no part to join
        "<volume materialid=\"3\"/>" + triangle(0) + "<x>1</x><y>2</y><z>3</z>" +
        colour("1", "1", "1") +
        "<object>"
        // a texture's content is skipped whole
        "<texture id=\"1\"><x>5</x><y>5</y><z>5</z></texture>"
        "<mesh><y>7</y>" +  // y before any x of this object
        kVertices +
        // a triangle outside any volume
        triangle(0) +
        "<volume>"
        // corners that name no position: dropped
        "<triangle><v1>0</v1><v2>4</v2><v3>2</v3></triangle>"
        "<triangle><v1>-1</v1><v2>1</v2><v3>2</v3></triangle>" +
        triangle(0) + triangle(1) +
        "<triangle><v1>1e12</v1><v2>1</v2><v3>2</v3></triangle>"
        "<triangle><v1>nan</v1><v2>1</v2><v3>2</v3></triangle>"
        "</volume><volume>" +
        triangle(2) +
        // v2 and v3 outside a triangle that began with v1 do not touch the last face
        "<triangle><v2>0</v2><v3>0</v3></triangle>" + triangle(3) + "<v2>0</v2>" +
        "</volume></mesh></object>";
    ModelIO::ModelList models;
    ASSERT_TRUE(load(write(document(body)), models));
    ASSERT_EQ(models.size(), 1u);
    const zelkVolume& model = *models[0];
    EXPECT_EQ(model.vertices.size(), 4u);
    EXPECT_EQ(model.vertices[0].y, 0.0);
    ASSERT_EQ(model.faces.size(), 4u);
    ASSERT_EQ(model.parts.size(), 2u);
    EXPECT_EQ(model.parts[0].faceEnd, 2);
    EXPECT_EQ(model.parts[1].faceEnd, 4);
    EXPECT_FALSE(hasHole(model));
    EXPECT_GT(signedVolume(model), 0.0);
}

TEST_F(AmfReaderTest, ObjectsWithoutPositionsAfterASecondAmfElementDropTheirFaces) {
    // A nested "amf" forgets the positions collected so far: the first object keeps its
    // triangles but has nothing they could name, so it ends without faces and the load fails
    // instead of reading outside an empty list.
    const QByteArray body = "<object><mesh>" + QByteArray(kVertices) + "<volume>" + allTriangles() +
                            "</volume></mesh></object><amf/>";
    ModelIO::ModelList models;
    EXPECT_FALSE(load(write(document(body)), models));
    EXPECT_TRUE(models.empty());
}

TEST_F(AmfReaderTest, UnreadableDocumentsFailAndLeaveTheListAsItWas) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        {"neither xml nor zip", "solid cube\n", "neither an XML document nor a zip archive"},
        {"declaration glued to text", "<?xmlversion=\"1.0\"?><amf/>", "neither an XML"},
        {"empty file", "", "neither an XML"},
        {"not well formed", "<?xml version=\"1.0\"?>\n<amf><object></amf>",
         "Failed to parse file \n"},
        {"no object", document("<material id=\"1\"/>"), "Start Parsing"},
        {"object without faces",
         document("<object><mesh>" + QByteArray(kVertices) + "<volume/></mesh></object>"),
         "Start Parsing"},
        {"truncated zip", QByteArray("PK\x03\x04", 4) + QByteArray(40, 'x'), "neither an XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelIO::ModelList models;
        ASSERT_TRUE(load(write(tetrahedronDocument(), QStringLiteral("first.amf")), models));
        EXPECT_FALSE(load(write(c.bytes), models));
        EXPECT_EQ(models.size(), 1u);
        EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
    }
}

TEST_F(AmfReaderTest, ZipEntryLargerThanTheLimitIsNeverInflated) {
    const QByteArray data(10000, 'a');
    const QString zip = dir.filePath(QStringLiteral("big.zip"));
    ASSERT_TRUE(zipfixture::writeZip(zip, "big.amf", data));
    const QString target = dir.filePath(QStringLiteral("out.txt"));

    EXPECT_EQ(extractFirstZipEntry(zip, target, 4096), ZipExtraction::TooLarge);
    EXPECT_EQ(extractFirstZipEntry(zip, target, 10000), ZipExtraction::Done);
    EXPECT_EQ(testsupport::readAll(target), data);

    // An archive that claims a small entry is stopped at what it claims and fails its check.
    const QString liar = dir.filePath(QStringLiteral("liar.zip"));
    ASSERT_TRUE(zipfixture::writeZip(liar, "liar.amf", data, 100));
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(extractFirstZipEntry(liar, target, 4096), ZipExtraction::ReadFailed);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("error "), std::string::npos);
    EXPECT_LE(QFileInfo(target).size(), 100);

    EXPECT_EQ(extractFirstZipEntry(write("plain text"), target, 4096), ZipExtraction::NotAnArchive);
}

TEST_F(AmfReaderTest, ZippedAmfPastTheLimitIsRefused) {
    // The entry claims one byte more than the limit; the real data is tiny.
    const QString path = dir.filePath(QStringLiteral("bomb.amf"));
    ASSERT_TRUE(
        zipfixture::writeZip(path, "bomb.amf", tetrahedronDocument(), kMaxZippedAmfBytes + 1));
    ModelIO::ModelList models;
    EXPECT_FALSE(load(path, models));
    EXPECT_TRUE(models.empty());
    EXPECT_NE(printed.find("zipped AMF document larger than 268435456 bytes"), std::string::npos)
        << printed;
}

TEST_F(AmfReaderTest, WorkFileIsPrivateAndRemovedAfterUse) {
    const QString temp = tempFolderPath();
    ASSERT_FALSE(temp.isEmpty());
    const QStringList before = filesBelow(temp);
    const QStringList userBefore = filesBelow(dir.path());

    ModelIO::ModelList models;
    ASSERT_TRUE(load(write(tetrahedronDocument()), models));
    ASSERT_TRUE(load(writeZipped(tetrahedronDocument(), QStringLiteral("z.amf")), models));
    EXPECT_FALSE(load(write("<?xml version=\"1.0\"?><amf><object>", "broken.amf"), models));

    EXPECT_EQ(filesBelow(temp), before);
    const QStringList userAfter = filesBelow(dir.path());
    for (const QString& file : userAfter)
        EXPECT_NE(QFileInfo(file).fileName(), QStringLiteral("result.txt"));
    EXPECT_EQ(QFileInfo(temp).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

TEST_F(AmfReaderTest, CancelBeforeReadingFails) {
    ModelIO loader;
    const QString path = write(tetrahedronDocument());
    ModelIO::ModelList models;
    // The loader clears the flag when a load starts; a cancel during it makes it fail. Here
    // the cancel comes with the first progress report.
    QObject::connect(&loader, &ModelIO::fileMaxSize, &loader, &ModelIO::LoadCancel);
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(loader.LoadModel(path, models));
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(models.empty());
}

TEST_F(AmfReaderTest, DeeplyNestedDocumentsAreRefusedBeforeParsing) {
    const auto nested = [](const QByteArray& open, const QByteArray& close, int levels) {
        return open.repeated(levels) + close.repeated(levels);
    };
    struct Case {
        const char* name;
        QByteArray inside;  // placed after the tetrahedron object
        bool refused;
    };
    const Case cases[] = {
        {"deep elements", nested("<a>", "</a>", 5000), true},
        {"deep elements with attributes", nested("<a x=\"/>\">", "</a>", 5000), true},
        {"hidden after an unknown <! construct", "<![ " + nested("<a>", "</a>", 5000), true},
        {"hidden after a <? construct", "<?x > " + nested("<a>", "</a>", 5000) + "?>", true},
        {"stray end tags first", QByteArray("</a>").repeated(5000) + nested("<a>", "</a>", 300),
         true},
        {"nesting within the limit", nested("<a>", "</a>", 240), false},
        {"empty elements do not nest", QByteArray("<a/>").repeated(5000), false},
        {"tags inside a comment", "<!-- " + QByteArray("<a>").repeated(5000) + " -->", false},
        {"tags inside CDATA", "<b><![CDATA[" + QByteArray("<a>").repeated(5000) + "]]></b>", false},
    };
    const QByteArray object = "<object><mesh>" + QByteArray(kVertices) + "<volume>" +
                              allTriangles() + "</volume></mesh></object>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray text = document(object + c.inside);
        for (bool zipped : {false, true}) {
            ModelIO::ModelList models;
            const QString path =
                zipped ? writeZipped(text, QStringLiteral("nested-zip.amf")) : write(text);
            EXPECT_EQ(load(path, models), !c.refused);
            EXPECT_EQ(printed.find("nested deeper than 256 levels") != std::string::npos,
                      c.refused);
        }
    }
}

// Documents with what the fast reading leaves to the full XML parser (a document type,
// entities, CDATA, processing instructions, text outside ASCII) give the same models as their
// plain twins; character data split by a comment or a CDATA section is two texts, as before.
TEST_F(AmfReaderTest, FullParserAndFastReadingGiveTheSameModels) {
    const QByteArray materials =
        "<material id=\"2\">" + colour("0.2", "0.4", "1.0") + "</material>";
    const QByteArray plain =
        document("<object><mesh>" + QByteArray(kVertices) + "<volume materialid=\"2\">" +
                 allTriangles() + "</volume></mesh></object>" + materials);
    ModelIO::ModelList expected;
    ASSERT_TRUE(load(write(plain, QStringLiteral("plain.amf")), expected));

    QByteArray withType = plain;
    withType.replace("<amf ", "<!DOCTYPE amf>\n<amf ");
    QByteArray withEntities = plain;
    withEntities.replace("<x>10</x>", "<x>1&#48;</x>").replace("<v1>1</v1>", "<v1>&#x31;</v1>");
    QByteArray withCdata = plain;
    withCdata.replace("<y>10</y>", "<y><![CDATA[10]]></y>");
    QByteArray withInstruction = plain;
    withInstruction.replace("<object>", "<?editor note?><object>");
    QByteArray withLatin1 = plain;
    withLatin1.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"")
        .replace("<object>", "<metadata type=\"name\">caf\xe9</metadata><object>");
    for (const QByteArray& text :
         {withType, withEntities, withCdata, withInstruction, withLatin1}) {
        for (bool zipped : {false, true}) {
            ModelIO::ModelList models;
            const QString path = zipped ? writeZipped(text, QStringLiteral("full-zip.amf"))
                                        : write(text, QStringLiteral("full.amf"));
            ASSERT_TRUE(load(path, models)) << text.toStdString();
            ASSERT_EQ(models.size(), 1u);
            expectSameModel(*models[0], *expected[0]);
        }
    }

    // "1<!-- -->0" is the text "1" and then the text "0": two x elements' worth of positions,
    // the second at 0; CDATA next to text likewise.
    for (const QByteArray& split :
         {QByteArray("<x>1<!-- -->0</x>"), QByteArray("<x>1<![CDATA[0]]></x>")}) {
        QByteArray text = plain;
        text.replace("<x>10</x>", split);
        ModelIO::ModelList models;
        ASSERT_TRUE(load(write(text, QStringLiteral("split.amf")), models));
        ASSERT_EQ(models[0]->vertices.size(), 5u) << split.toStdString();
        EXPECT_EQ(models[0]->vertices[1].x, 1.0);
        EXPECT_EQ(models[0]->vertices[2].x, 0.0);
    }
}

// Long runs of white space anywhere (longer than the reading's buffer) give the model of the
// document without them, through the fast reading and the full parser alike.
TEST_F(AmfReaderTest, LongWhiteSpaceRunsChangeNoValue) {
    const QByteArray plain =
        document("<object><mesh>" + QByteArray(kVertices) + "<volume materialid=\"2\">" +
                 allTriangles() + "</volume></mesh></object><material id=\"2\">" +
                 colour("0.2", "0.4", "1.0") + "</material>");
    ModelIO::ModelList expected;
    ASSERT_TRUE(load(write(plain, QStringLiteral("plain.amf")), expected));

    const QByteArray run = QByteArray(" \n\t\r").repeated(3 << 18);  // 3 MB
    const std::pair<const char*, const char*> places[] = {
        {"</vertices>", "</vertices>@"},            // between elements
        {"<x>10</x>", "<x>@10@</x>"},               // around a number
        {"<v1>1</v1>", "<v1>@1</v1>"},              // before a corner
        {"materialid=\"2\"", "materialid=\"@2\""},  // inside an attribute value
        {"<object>", "<object@>"},                  // inside a start tag
        {"</object>", "</object><!--@-->"}          // inside a comment
    };
    for (const auto& place : places) {
        for (bool typed : {false, true}) {
            SCOPED_TRACE(std::string(place.second) + (typed ? " (full parser)" : ""));
            QByteArray text = plain;
            text.replace(place.first, QByteArray(place.second).replace("@", run));
            if (typed) text.replace("<amf ", "<!DOCTYPE amf>\n<amf ");
            ModelIO::ModelList models;
            ASSERT_TRUE(load(write(text, QStringLiteral("spaced.amf")), models)) << printed;
            ASSERT_EQ(models.size(), 1u);
            expectSameModel(*models[0], *expected[0]);
        }
    }
}

// Not well-formed in ways a lenient parser let pass: refused as a parse failure.
TEST_F(AmfReaderTest, DocumentsThatAreNotWellFormedFail) {
    const QByteArray object = "<object><mesh>" + QByteArray(kVertices) + "<volume>" +
                              allTriangles() + "</volume></mesh></object>";
    const QByteArray cases[] = {
        document(object) + "<amf/>",  // a second root element
        document(object).replace("<object>", "<object id=\"1\" id=\"2\">"),
        document(object).replace("<x>10</x>", "<x>10 & 11</x>"),
        document(object).replace("<x>10</x>", "<x>10]]>11</x>"),
        document(object).replace("</mesh>", "</meshes>"),
        document(object).replace("<?xml version=\"1.0\"", "<?xml version=\"2.0\""),
    };
    for (const QByteArray& text : cases) {
        ModelIO::ModelList models;
        EXPECT_FALSE(load(write(text), models)) << text.toStdString();
        EXPECT_TRUE(models.empty());
        EXPECT_EQ(printed, "Failed to parse file \n") << text.toStdString();
    }
}

// A large document reports its reading progress below the post-processing, and a cancel
// there stops the load before any post-processing.
TEST_F(AmfReaderTest, ReadingReportsProgressAndStopsAtCancel) {
    QByteArray triangles;
    for (int i = 0; i < 70000; ++i) triangles += triangle(i % 4);
    const QByteArray text = document("<object><mesh>" + QByteArray(kVertices) + "<volume>" +
                                     triangles + "</volume></mesh></object>");
    ASSERT_GT(text.size(), 3 << 20);
    for (bool zipped : {false, true}) {
        const QString path = zipped ? writeZipped(text, QStringLiteral("large-zip.amf"))
                                    : write(text, QStringLiteral("large.amf"));
        ModelIO loader;
        std::vector<int> values;
        QObject::connect(&loader, &ModelIO::fileCurrentLocate, &loader, [&](int value) {
            values.push_back(value);
            if (value > 0 && value < ModelIO::kReadingEnd) loader.LoadCancel();
        });
        ModelIO::ModelList models;
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(loader.LoadModel(path, models));
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(models.empty());
        ASSERT_FALSE(values.empty());
        EXPECT_LT(values.back(), ModelIO::kReadingEnd);
        EXPECT_EQ(out.find("Start Parsing"), std::string::npos) << out;
    }
}
