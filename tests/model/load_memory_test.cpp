// What a model load costs in memory, and what happens when memory runs out during one. Each
// load runs in a process of its own (velta_model_load_probe), which measures the peak of its
// resident set or lives under an address-space limit: white space in an AMF document costs no
// memory of its own however long it runs, the AMF reader reserves nothing from the document's
// size that its content does not need, and every reader's failure to get memory becomes a
// failed load with a line that says so.

#include <gtest/gtest.h>

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>

#include "tests/common/test_support.h"
#include "tests/model/model_file_fixtures.h"
#include "tests/model/zip_fixture.h"

namespace {

// Under AddressSanitizer the allocator keeps freed memory and maps its own, and ends the program
// when a mapping fails: neither a peak nor an address-space limit says anything about the
// program's own memory there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedAllocator = true;
#else
constexpr bool kSanitizedAllocator = false;
#endif

struct ProbeResult {
    bool finished = false;  // the probe ended normally, not by a crash or a signal
    QMap<QString, long long> figures;
    QString printed;
};

// Loads the file in the probe, with at most roomMb more megabytes of address space than the
// probe holds when the load begins (0: no limit), on the given number of threads (0: the
// default).
ProbeResult probe(
    const QString& path, int roomMb = 0, int threads = 0,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    QStringList arguments{path};
    if (roomMb > 0 || threads > 0) arguments << QString::number(roomMb);
    if (threads > 0) arguments << QString::number(threads);
    process.start(QStringLiteral(VELTA_LOAD_PROBE), arguments);
    ProbeResult result;
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.finished = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    result.printed = QString::fromLocal8Bit(process.readAllStandardOutput());
    for (const QString& line : result.printed.split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.size() == 2) result.figures[words[0]] = words[1].toLongLong();
    }
    return result;
}

// The tetrahedron document, with `filler` placed at the marked spot: between two elements,
// inside a start tag, inside a number's text, or in a document with a document type (which
// the full XML parser reads).
QByteArray tetrahedron(const char* where, const QByteArray& filler) {
    QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<amf unit=\"millimeter\">\n"
        "<object id=\"0\"><mesh><vertices>"
        "<vertex><coordinates><x>0</x><y>0</y><z>0</z></coordinates></vertex>"
        "<vertex><coordinates><x>@X@10</x><y>0</y><z>0</z></coordinates></vertex>"
        "<vertex><coordinates><x>0</x><y>10</y><z>0</z></coordinates></vertex>"
        "<vertex><coordinates><x>0</x><y>0</y><z>10</z></coordinates></vertex>"
        "</vertices>@BETWEEN@<volume@TAG@ materialid=\"1\">"
        "<triangle><v1>0</v1><v2>2</v2><v3>1</v3></triangle>"
        "<triangle><v1>0</v1><v2>1</v2><v3>3</v3></triangle>"
        "<triangle><v1>1</v1><v2>2</v2><v3>3</v3></triangle>"
        "<triangle><v1>0</v1><v2>3</v2><v3>2</v3></triangle>"
        "</volume></mesh></object>\n</amf>\n";
    if (qstrcmp(where, "typed") == 0) {
        text.replace("<amf ", "<!DOCTYPE amf>\n<amf ");
        where = "between";
    }
    for (const char* spot : {"between", "tag", "x"}) {
        const QByteArray mark = "@" + QByteArray(spot).toUpper() + "@";
        text.replace(mark, qstrcmp(spot, where) == 0 ? filler : QByteArray());
    }
    return text;
}

// White space of every kind, the given number of megabytes of it.
QByteArray whiteSpace(int megabytes) { return QByteArray(" \t\r\n").repeated(megabytes << 18); }

class LoadMemoryTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(testsupport::writeAll(path, bytes));
        return path;
    }

    void SetUp() override {
        if (kSanitizedAllocator) GTEST_SKIP() << "memory is the sanitizer's to manage here";
    }

    QTemporaryDir dir;
};

}  // namespace

// 50 MB of white space, wherever it stands and whichever XML reader takes the document, loads
// the tetrahedron with memory for the mesh and a bounded buffer only.
TEST_F(LoadMemoryTest, WhiteSpaceInAnAmfDocumentCostsNoMemory) {
    const QByteArray filler = whiteSpace(50);
    for (const char* where : {"between", "tag", "x", "typed"}) {
        SCOPED_TRACE(where);
        const QString path = write(QStringLiteral("spaces.amf"), tetrahedron(where, filler));
        const ProbeResult result = probe(path);
        ASSERT_TRUE(result.finished) << result.printed.toStdString();
        EXPECT_EQ(result.figures.value("loaded"), 1) << result.printed.toStdString();
        EXPECT_EQ(result.figures.value("faces"), 4);
        EXPECT_LT(result.figures.value("peak-growth-kb", 1 << 30), 16 << 10);
    }
}

// A zipped document is inflated to a work file first: a large one of white space in a small
// archive loads within a small peak, and within an address space half the document's size, so
// the reader reserves nothing by the document's size alone. The guess of positions from the
// size is capped: 240 MB would guess room for 3.7 M positions (89 MB), which 48 MB of address
// space does not hold.
TEST_F(LoadMemoryTest, LargeZippedDocumentOfFewVerticesLoadsInLittleAddressSpace) {
    const struct {
        int whiteSpaceMb;
        int roomMb;
    } cases[] = {{128, 64}, {240, 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.whiteSpaceMb) + " MB in " + std::to_string(c.roomMb) + " MB");
        const QString path = dir.filePath(QStringLiteral("zipped-spaces.amf"));
        ASSERT_TRUE(zipfixture::writeZip(path, "inner.amf",
                                         tetrahedron("between", whiteSpace(c.whiteSpaceMb))));
        const ProbeResult result = probe(path, c.roomMb);
        ASSERT_TRUE(result.finished) << result.printed.toStdString();
        EXPECT_EQ(result.figures.value("loaded"), 1) << result.printed.toStdString();
        EXPECT_EQ(result.figures.value("faces"), 4);
        EXPECT_LT(result.figures.value("peak-growth-kb", 1 << 30), 16 << 10);
    }
}

// The same white space in UTF-16 or UTF-32 costs no more than in UTF-8: 48 M characters of it
// (up to 192 MB) load the tetrahedron within the same small peak and address space, zipped or
// plain.
TEST_F(LoadMemoryTest, WhiteSpaceInUtf16OrUtf32CostsNoMoreThanInUtf8) {
    const QList<QByteArray> halves = tetrahedron("between", "@FILL@").split('@');
    ASSERT_EQ(halves.size(), 3);
    const QByteArray head = QByteArray(halves[0]).replace("encoding=\"UTF-8\"", "");
    const struct {
        const char* name;
        int unitBytes;
        bool bigEndian;
        bool mark;
    } cases[] = {
        {"UTF-8", 1, false, false},
        {"UTF-16 LE with mark", 2, false, true},
        {"UTF-16 BE", 2, true, false},
        {"UTF-32 LE with mark", 4, false, true},
    };
    for (const auto& c : cases) {
        const auto encoded = [&](const QByteArray& text, bool mark) {
            return c.unitBytes == 1 ? text
                                    : modelfiles::encodedText(text, c.unitBytes, c.bigEndian, mark);
        };
        const QByteArray bytes = encoded(head, c.mark) +
                                 encoded(" \t\r\n", false).repeated(12 << 20) +
                                 encoded(halves[2], false);
        for (bool zipped : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (zipped ? ", zipped" : ""));
            const QString path = dir.filePath(QStringLiteral("wide-spaces.amf"));
            ASSERT_TRUE(zipped ? zipfixture::writeZip(path, "inner.amf", bytes)
                               : testsupport::writeAll(path, bytes));
            const ProbeResult result = probe(path, 64);
            ASSERT_TRUE(result.finished) << result.printed.toStdString();
            EXPECT_EQ(result.figures.value("loaded"), 1) << result.printed.toStdString();
            EXPECT_EQ(result.figures.value("faces"), 4);
            EXPECT_LT(result.figures.value("peak-growth-kb", 1 << 30), 16 << 10);
        }
    }
}

// Documents that would make a parser read on in UTF-16 where the reading cut white space in
// another encoding: the bytes after an ASCII declaration naming UTF-16 (read as UTF-16 from
// the character where the declaration ended), and a zipped UTF-16 document beginning with "<"
// and a zero character (which, handed on as UTF-8, begins like UTF-16 again, so that every
// other character it holds is a zero that breaks its runs of spaces). Each is refused before
// its white space is read.
TEST_F(LoadMemoryTest, DocumentsThatWouldSwitchTheParserToUtf16AreRefusedWithinASmallPeak) {
    const auto utf16 = [](const QByteArray& text, bool bigEndian) {
        return modelfiles::encodedText(text, 2, bigEndian, false);
    };
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>";
    QByteArray body = tetrahedron("between", "@FILL@");
    body = body.mid(body.indexOf("<amf"));
    const QList<QByteArray> halves = body.split('@');
    ASSERT_EQ(halves.size(), 3);
    // Every character followed by a zero character.
    const auto spread = [](const QByteArray& text) {
        QByteArray spreadText;
        for (const char c : text) spreadText += QByteArray(1, c) + QByteArray(1, '\0');
        return spreadText;
    };
    const struct {
        const char* name;
        bool zipped;
        QByteArray bytes;
    } cases[] = {
        {"ASCII declaration naming UTF-16", false,
         declaration + QByteArray(declaration.size(), ' ') + utf16(halves[0], false) +
             utf16(" \t\r\n", false).repeated(12 << 20) + utf16(halves[2], false)},
        {"UTF-16 beginning with a zero character", true,
         utf16(spread("<amf>"), true) + utf16(spread(" \t\r\n"), true).repeated(12 << 20) +
             utf16(spread("</amf>"), true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("switch.amf"));
        ASSERT_TRUE(c.zipped ? zipfixture::writeZip(path, "inner.amf", c.bytes)
                             : testsupport::writeAll(path, c.bytes));
        const ProbeResult result = probe(path, 64);
        ASSERT_TRUE(result.finished) << result.printed.toStdString();
        EXPECT_EQ(result.figures.value("loaded", -1), 0);
        EXPECT_TRUE(result.printed.startsWith("Failed to parse file \n"))
            << result.printed.toStdString();
        EXPECT_LT(result.figures.value("peak-growth-kb", 1 << 30), 16 << 10);
    }
}

// Files that need more memory than the process may have, one for each reader: the load fails,
// says why, drops what it read and leaves the program running.
TEST_F(LoadMemoryTest, EveryReaderOutOfMemoryFailsTheLoadWithAMessage) {
    constexpr int kRoomMb = 32;
    constexpr int kPlyVertices = 4 << 20;  // 256 MB of vertices, named by the header alone
    const QByteArray plyHeader = "ply\nformat @ 1.0\nelement vertex " +
                                 QByteArray::number(kPlyVertices) +
                                 "\nproperty uchar x\nelement face 0\n"
                                 "property list uchar int vertex_indices\nend_header\n";

    QByteArray obj;  // 2 M positions, 48 MB as a list
    for (int i = 0; i < (2 << 20); ++i) obj += "v 1 2 3\n";
    QByteArray asciiStl = "solid s\n";  // 1 M distinct corners
    for (int i = 0; i < (1 << 20); ++i) asciiStl += "vertex " + QByteArray::number(i) + " 0 0\n";
    std::vector<modelfiles::Triangle> triangles;  // 300 k triangles of distinct corners
    for (int i = 0; i < 300000; ++i) {
        const float x = static_cast<float>(i);
        triangles.push_back({{{x, 0, 0}, {x, 1, 0}, {x, 0, 1}}});
    }
    const QByteArray amf =  // 200 k objects of a model record each
        "<?xml version=\"1.0\"?>\n<amf>" + QByteArray("<object/>").repeated(200000) + "</amf>\n";

    struct Case {
        const char* name;
        QString path;
    };
    const QString zippedAmf = dir.filePath(QStringLiteral("zipped.amf"));
    ASSERT_TRUE(zipfixture::writeZip(zippedAmf, "inner.amf", amf));
    const Case cases[] = {
        {"ascii PLY", write("a.ply", QByteArray(plyHeader).replace("@", "ascii") +
                                         QByteArray(kPlyVertices, '\n'))},
        {"binary PLY", write("b.ply", QByteArray(plyHeader).replace("@", "binary_little_endian") +
                                          QByteArray(kPlyVertices, '\0'))},
        {"OBJ", write("m.obj", obj)},
        {"ascii STL", write("a.stl", asciiStl + "endsolid s\n")},
        {"binary STL", write("b.stl", modelfiles::binaryStl(triangles))},
        {"AMF", write("m.amf", amf)},
        {"zipped AMF", zippedAmf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProbeResult result = probe(c.path, kRoomMb);
        ASSERT_TRUE(result.finished) << result.printed.toStdString();
        EXPECT_EQ(result.figures.value("loaded", -1), 0);
        EXPECT_EQ(result.figures.value("models", -1), 0);
        EXPECT_EQ(result.figures.value("out-of-memory", -1), 1) << result.printed.toStdString();
        EXPECT_TRUE(result.printed.contains(c.path + " : not enough memory to load the model\n"))
            << result.printed.toStdString();
    }
}

// A load on 64 threads where the system has room for the stacks of a few: the parallel runtime
// would print "Thread creation failed" and end the program at the first parallel step; the load
// fails as out of memory instead, and the process goes on.
TEST_F(LoadMemoryTest, ALoadWhoseThreadsTheSystemRefusesIsOutOfMemoryAndTheProcessGoesOn) {
    std::vector<modelfiles::Triangle> triangles;
    for (int i = 0; i < 200; ++i)
        for (const modelfiles::Triangle& t : modelfiles::cubeTriangles(false, 1.0f + i))
            triangles.push_back(t);
    for (const char* name : {"cube.stl", "cube.ascii.stl"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = qstrcmp(name, "cube.stl") == 0 ? modelfiles::binaryStl(triangles)
                                                                : modelfiles::asciiStl(triangles);
        const QString path = write(QString::fromLatin1(name), bytes);
        const ProbeResult result = probe(path, 32, 64);
        ASSERT_TRUE(result.finished) << result.printed.toStdString();
        EXPECT_EQ(result.figures.value("loaded", -1), 0) << result.printed.toStdString();
        EXPECT_EQ(result.figures.value("out-of-memory"), 1);
        EXPECT_EQ(result.figures.value("models", -1), 0);
        EXPECT_TRUE(result.printed.contains("not enough memory to load the model"));

        // With the room back, the same load on as many threads works.
        const ProbeResult roomy = probe(path, 0, 64);
        ASSERT_TRUE(roomy.finished) << roomy.printed.toStdString();
        EXPECT_EQ(roomy.figures.value("loaded"), 1) << roomy.printed.toStdString();
        EXPECT_EQ(roomy.figures.value("faces"), static_cast<long long>(triangles.size()));
    }
}

// Workers with stacks larger than the default (OMP_STACKSIZE) in an address space that has room
// for the default ones only: the parallel runtime, starting them with its own stack size, would
// print "Thread creation failed" and end the program; the load fails as out of memory instead,
// and the process goes on. The limit holds the whole process from its start, as "ulimit -v"
// does; no worker runs before the load. The probe is far smaller than the program, so the
// 256 MB stacks take twelve threads to overflow 2000 MB where the program's eight do.
TEST_F(LoadMemoryTest, WorkersWithLargeStacksThatDoNotFitAreOutOfMemoryAndTheProcessGoesOn) {
    const QString path =
        write(QStringLiteral("cube.stl"), modelfiles::binaryStl(modelfiles::cubeTriangles()));
    // The runtime reads OMP_STACKSIZE, else GOMP_STACKSIZE (null: not set), in kilobytes when
    // no unit follows; an invalid one counts as not set. Without either the workers have the
    // default stack, which fits.
    struct Case {
        const char* omp;
        const char* gomp;
        int limitMb;
        int threads;
        bool refused;
    };
    const Case cases[] = {{"256M", nullptr, 2000, 12, true},   {nullptr, nullptr, 2000, 12, false},
                          {" 1 g ", nullptr, 4000, 8, true},   {"1G", nullptr, 6000, 8, true},
                          {nullptr, "1048576", 6000, 8, true}, {"256MB", "1G", 6000, 8, true},
                          {"256MB", nullptr, 2000, 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("OMP_STACKSIZE=") + (c.omp ? c.omp : "(unset)") +
                     " GOMP_STACKSIZE=" + (c.gomp ? c.gomp : "(unset)") + " in " +
                     std::to_string(c.limitMb) + " MB on " + std::to_string(c.threads) +
                     " threads");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("OMP_STACKSIZE"));
        environment.remove(QStringLiteral("GOMP_STACKSIZE"));
        if (c.omp) environment.insert(QStringLiteral("OMP_STACKSIZE"), QString::fromLatin1(c.omp));
        if (c.gomp)
            environment.insert(QStringLiteral("GOMP_STACKSIZE"), QString::fromLatin1(c.gomp));
        environment.insert(QStringLiteral("OMP_NUM_THREADS"), QStringLiteral("1"));
        environment.insert(QStringLiteral("VELTA_PROBE_LIMIT_MB"), QString::number(c.limitMb));
        const ProbeResult result = probe(path, 0, c.threads, environment);
        ASSERT_TRUE(result.finished) << result.printed.toStdString();
        EXPECT_EQ(result.figures.value("loaded", -1), c.refused ? 0 : 1)
            << result.printed.toStdString();
        EXPECT_EQ(result.figures.value("out-of-memory"), c.refused ? 1 : 0);
        EXPECT_EQ(result.printed.contains("not enough memory to load the model"), c.refused);
        if (!c.refused) continue;

        // The same stacks with room for them: the load runs on as many threads.
        environment.remove(QStringLiteral("VELTA_PROBE_LIMIT_MB"));
        const ProbeResult roomy = probe(path, 0, c.threads, environment);
        ASSERT_TRUE(roomy.finished) << roomy.printed.toStdString();
        EXPECT_EQ(roomy.figures.value("loaded"), 1) << roomy.printed.toStdString();
    }
}
