// Memory that runs out at one chosen allocation of a model load: at the first buffer of the
// load (which measures the file before any reader runs) and inside the unzipping of a zipped
// AMF document. Each ends the load as out of memory, with its line, the list as it was, and the
// next load works; a damaged archive is still a file of the wrong format.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "model/amf_reader.h"
#include "model/buffered_file.h"
#include "model/model_io.h"
#include "tests/common/allocation_shortage.h"
#include "tests/common/test_support.h"
#include "tests/model/model_file_fixtures.h"
#include "tests/model/zip_fixture.h"

namespace {

const char* const kTetrahedron =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<amf unit=\"millimeter\">\n"
    "<object id=\"0\"><mesh><vertices>"
    "<vertex><coordinates><x>0</x><y>0</y><z>0</z></coordinates></vertex>"
    "<vertex><coordinates><x>10</x><y>0</y><z>0</z></coordinates></vertex>"
    "<vertex><coordinates><x>0</x><y>10</y><z>0</z></coordinates></vertex>"
    "<vertex><coordinates><x>0</x><y>0</y><z>10</z></coordinates></vertex>"
    "</vertices><volume>"
    "<triangle><v1>0</v1><v2>2</v2><v3>1</v3></triangle>"
    "<triangle><v1>0</v1><v2>1</v2><v3>3</v3></triangle>"
    "<triangle><v1>1</v1><v2>2</v2><v3>3</v3></triangle>"
    "<triangle><v1>0</v1><v2>3</v2><v3>2</v3></triangle>"
    "</volume></mesh></object>\n</amf>\n";

const char* const kTetrahedronObj =
    "v 0 0 0\nv 10 0 0\nv 0 10 0\nv 0 0 10\nf 1 3 2\nf 1 2 4\nf 2 3 4\nf 1 4 3\n";

QByteArray tetrahedronPly(const char* format) {
    QByteArray header = QByteArray("ply\nformat ") + format +
                        " 1.0\nelement vertex 4\nproperty float x\nproperty float y\n"
                        "property float z\nelement face 4\nproperty list uchar int "
                        "vertex_indices\nend_header\n";
    const float points[4][3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
    const int faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {0, 3, 2}};
    if (qstrcmp(format, "ascii") == 0) {
        for (const auto& p : points)
            header += QByteArray::number(p[0]) + " " + QByteArray::number(p[1]) + " " +
                      QByteArray::number(p[2]) + "\n";
        for (const auto& f : faces)
            header += "3 " + QByteArray::number(f[0]) + " " + QByteArray::number(f[1]) + " " +
                      QByteArray::number(f[2]) + "\n";
        return header;
    }
    for (const auto& p : points)
        for (const float c : p) modelfiles::appendFloat(header, c);
    for (const auto& f : faces) {
        header += char(3);
        for (const int c : f) modelfiles::appendInt(header, c, 4);
    }
    return header;
}

class LoadShortageTest : public ::testing::Test {
protected:
    void TearDown() override {
        allocationshortage::clear();
        unzipShortageAtForTesting(0);
    }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(testsupport::writeAll(path, bytes));
        return path;
    }

    QString zipped(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(zipfixture::writeZip(path, "inner.amf", bytes));
        return path;
    }

    // Loads the file into the list, with what the load printed; the load must not throw.
    bool load(const QString& path, ModelIO::ModelList& models, bool& outOfMemory,
              std::string& printed) {
        ModelIO loader;
        ::testing::internal::CaptureStdout();
        bool loaded = false;
        bool thrown = false;
        try {
            loaded = loader.LoadModel(path, models);
        } catch (...) {
            thrown = true;
        }
        printed = ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(thrown) << "the load threw instead of failing";
        outOfMemory = loader.outOfMemory();
        return loaded;
    }

    QTemporaryDir dir;
};

// Every format: the load's first buffer is not to be had. The load fails as out of memory
// with its line, the models loaded before stay, and the same file loads once memory is back.
TEST_F(LoadShortageTest, AShortageAtTheFirstBufferIsAnOutOfMemoryLoadOfEveryFormat) {
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"binary STL", write("b.stl", modelfiles::binaryStl(modelfiles::cubeTriangles()))},
        {"ascii STL", write("a.stl", modelfiles::asciiStl(modelfiles::cubeTriangles()))},
        {"OBJ", write("t.obj", kTetrahedronObj)},
        {"ascii PLY", write("a.ply", tetrahedronPly("ascii"))},
        {"binary PLY", write("b.ply", tetrahedronPly("binary_little_endian"))},
        {"AMF", write("t.amf", kTetrahedron)},
        {"zipped AMF", zipped("z.amf", kTetrahedron)},
    };
    const QString first = write("first.stl", modelfiles::binaryStl(modelfiles::cubeTriangles()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelIO::ModelList models;
        bool outOfMemory = false;
        std::string printed;
        ASSERT_TRUE(load(first, models, outOfMemory, printed)) << printed;
        const zelkVolume* kept = models[0].get();

        allocationshortage::set({allocationshortage::Where::SettingThread,
                                 BufferedFile::kBufferSize, QString(), false});
        EXPECT_FALSE(load(c.path, models, outOfMemory, printed));
        EXPECT_TRUE(allocationshortage::struck());
        allocationshortage::clear();
        EXPECT_TRUE(outOfMemory);
        EXPECT_NE(printed.find(c.path.toStdString() + " : not enough memory to load the model\n"),
                  std::string::npos)
            << printed;
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models[0].get(), kept);

        EXPECT_TRUE(load(c.path, models, outOfMemory, printed)) << printed;
        EXPECT_FALSE(outOfMemory);
        EXPECT_EQ(models.size(), 2u);
    }
}

// Memory that runs out inside the unzipping, in zlib's state or window (given by this reader's
// allocation functions) or in the reader's own buffers: the unzipping says so, and the load of
// the zipped document is out of memory, not of the wrong format. Damaged archives still fail as
// damaged, never as out of memory: a deflate stream broken in its middle, and an entry whose
// checksum is not its data's.
TEST_F(LoadShortageTest, AShortageInTheUnzippingIsOutOfMemoryAndADamagedArchiveIsNot) {
    const QString path = zipped("z.amf", kTetrahedron);
    const QString target = dir.filePath("out.txt");
    const struct {
        const char* name;
        long unzipAllocation;       // the n-th allocation of the inflating fails (0: none)
        std::size_t bufferAtLeast;  // else the reader's first buffer of this size fails
    } cases[] = {
        {"zlib's state", 1, 0},
        {"zlib's window", 2, 0},
        {"the reader's buffer", 0, std::size_t(1) << 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto arm = [&c] {
            if (c.unzipAllocation > 0)
                unzipShortageAtForTesting(c.unzipAllocation);
            else
                allocationshortage::set(
                    {allocationshortage::Where::SettingThread, c.bufferAtLeast, QString(), false});
        };
        arm();
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(extractFirstZipEntry(path, target, 1 << 20), ZipExtraction::OutOfMemory);
        const std::string extractPrinted = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(extractPrinted.find("error "), std::string::npos) << extractPrinted;
        unzipShortageAtForTesting(0);
        allocationshortage::clear();
        EXPECT_EQ(extractFirstZipEntry(path, target, 1 << 20), ZipExtraction::Done);
        EXPECT_EQ(testsupport::readAll(target), QByteArray(kTetrahedron));

        // The whole load; the reader's buffer is reached once the load's larger ones are made.
        if (c.unzipAllocation == 0) continue;
        ModelIO::ModelList models;
        bool outOfMemory = false;
        std::string printed;
        arm();
        EXPECT_FALSE(load(path, models, outOfMemory, printed));
        unzipShortageAtForTesting(0);
        EXPECT_TRUE(outOfMemory);
        EXPECT_NE(printed.find(path.toStdString() + " : not enough memory to load the model\n"),
                  std::string::npos)
            << printed;
        EXPECT_EQ(printed.find("error "), std::string::npos) << printed;
        EXPECT_TRUE(models.empty());
        EXPECT_TRUE(load(path, models, outOfMemory, printed)) << printed;
        EXPECT_EQ(models.size(), 1u);
    }

    const QByteArray good = [] {
        QByteArray document = kTetrahedron;
        return document.replace("</amf>", QByteArray("<!-- ") + QByteArray(4000, 'x') +
                                              QByteArray::number(12345) + " --></amf>");
    }();
    const QString archive = zipped("good.amf", good);
    const QByteArray bytes = testsupport::readAll(archive);
    // The local header is 30 bytes and the name; the deflate stream follows it.
    const int streamStart = 30 + static_cast<int>(qstrlen("inner.amf"));
    QByteArray broken = bytes;
    for (int i = streamStart + 2; i < streamStart + 12; ++i) broken[i] = char(0xFF);
    QByteArray wrongChecksum = bytes;
    wrongChecksum[14] = char(wrongChecksum[14] ^ 0x5A);  // the local header's CRC
    const int centralCrc = bytes.lastIndexOf("PK\x01\x02") + 16;
    wrongChecksum[centralCrc] = char(wrongChecksum[centralCrc] ^ 0x5A);

    const struct {
        const char* name;
        QString path;
    } damaged[] = {
        {"broken stream", write("broken.amf", broken)},
        {"wrong checksum", write("checksum.amf", wrongChecksum)},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        ModelIO::ModelList models;
        bool outOfMemory = true;
        std::string printed;
        EXPECT_FALSE(load(c.path, models, outOfMemory, printed));
        EXPECT_FALSE(outOfMemory) << printed;
        EXPECT_NE(printed.find("error "), std::string::npos) << printed;
        EXPECT_TRUE(models.empty());
    }
    ModelIO::ModelList models;
    bool outOfMemory = true;
    std::string printed;
    EXPECT_TRUE(load(archive, models, outOfMemory, printed)) << printed;
}

}  // namespace
