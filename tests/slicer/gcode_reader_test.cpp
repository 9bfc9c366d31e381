// Reading G-code files back into the layer preview: small hand-written files under
// tests/data/gcode_reader, each showing one rule of the reader.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engine/volume_container.h"
#include "gcode/preview_path.h"
#include "platform/numeric_locale.h"
#include "slicer/headless_host.h"
#include "slicer/zelk_fff_processor.h"
#include "tests/common/test_support.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// One window's scene, host and processor.
struct Reader {
    Reader() {
        processor.mainWindow = &host;
        processor.models = &scene;
    }
    bool read(const QString& name) {
        return processor.loadGcodePath(
            testsupport::testData(QStringLiteral("gcode_reader/") + name));
    }
    HeadlessHost host;
    VolumeContainer scene;
    ZELKfffProcessor processor;
};

// A layer's paths as "code:(x,y,z)(x,y,z) code:..." with coordinates in %g.
std::string describe(const std::vector<PreviewPath>& paths) {
    std::string text;
    for (const PreviewPath& path : paths) {
        if (!text.empty()) text += ' ';
        text += std::to_string(path.pathType) + ':';
        for (const PreviewPoint& p : path.points) {
            char point[96];
            std::snprintf(point, sizeof point, "(%g,%g,%g)", p.x, p.y, p.z);
            text += point;
        }
    }
    return text;
}

std::vector<std::string> describeLayers(const HeadlessHost& host) {
    std::vector<std::string> layers;
    for (const std::vector<PreviewPath>& layer : host.previewLayers)
        layers.push_back(describe(layer));
    return layers;
}

void expectCorners(const VolumeContainer& scene, IntPoint3 min, IntPoint3 max, IntPoint3 size) {
    EXPECT_EQ(scene.minCorner, min);
    EXPECT_EQ(scene.maxCorner, max);
    EXPECT_EQ(scene.sceneSize, size);
}

// Information that a file of other origin must leave alone.
GcodeInformation earlierInformation() {
    GcodeInformation info;
    info.printerModel = QStringLiteral("MK320");
    info.estimatedTime = 100.0;
    info.filament = {10.0, 20.0};
    info.mass = {1.0, 2.0};
    info.material = QStringList{QStringLiteral("PLA"), QStringLiteral("ABS")};
    info.cartridgeCount = 2;
    info.usedNozzleCount = 2;
    info.cartridgeUsed = {true, true};
    return info;
}

}  // namespace

// The moves of the body: which command records what, under which type, in which layer.
TEST(GcodeReader, BodyMovesByTable) {
    struct Case {
        const char* file;
        std::vector<std::string> layers;
    };
    const Case cases[] = {
        // G00, g1 and G1X10 are no commands; their coordinates still move the head.
        // The first recognised command after the head was placed starts the first path.
        {"unrecognised_commands.gcode", {"4:(30,0,0)(50,0,0)"}},
        // The G1 before ";TYPE:FILL" is a fill move, the G1 before ";TYPE:SKIN" a skin move,
        // and the last move, begun by G0, is recorded under the type at the end.
        // The move to the first position (from wherever the head was) is not drawn.
        {"g1_before_type.gcode", {"5:(5,5,0)(10,5,0) 2:(10,5,0)(10,10,0)(0,0,0)"}},
        // Within OVERMOVE0 a G0 after a G1 stays an over-move; after it G0 is travel again.
        {"overmove.gcode", {"8:(1,0,0)(2,0,0) 3:(2,0,0)(3,0,0) 0:(3,0,0)(4,0,0) 3:(4,0,0)(5,0,0)"}},
        // Both kinds of over-move, section by section: every G0 after the section's G1 stays
        // in the section; the G0 after the section ends is travel again.
        {"overmove_0.gcode",
         {"8:(0,0,0)(1,0,0)(2,0,0)(3,0,0) 3:(3,0,0)(4,0,0) 0:(4,0,0)(5,0,0) 3:(5,0,0)(6,0,0)"}},
        {"overmove_x.gcode",
         {"10:(0,0,0)(1,0,0)(2,0,0)(3,0,0) 3:(3,0,0)(4,0,0) 0:(4,0,0)(5,0,0) "
          "3:(5,0,0)(6,0,0)"}},
        // Without ";TYPE:" only travel is recorded; the pending move crosses the marker. The
        // untyped G1 moves record nothing, so the travel starts where the last recorded move
        // ended.
        {"no_type.gcode", {"", "0:(10,10,0.2)(30,30,0.2)"}},
        // A foreign file: ten lines skipped (";LAYER:7" and the move to 99 among them), the
        // start code's moves join layer 0, "travel" names no section. The skirt starts where
        // the start code placed the head, not at the bed corner.
        {"foreign.gcode",
         {"1:(40,40,5)(60,40,5)(60,60,5)", "0:(60,60,5)(50,50,5) 3:(50,50,5)(40,60,0.4)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Reader reader;
        ASSERT_TRUE(reader.read(QString::fromLatin1(c.file)));
        EXPECT_EQ(describeLayers(reader.host), c.layers);
        EXPECT_TRUE(reader.processor.emitter.previewPaths.empty());
        EXPECT_EQ(reader.host.previewClears, 1);
    }
}

TEST(GcodeReader, OwnFileWithCartridgeHeaderAndRaft) {
    Reader reader;
    ASSERT_TRUE(reader.read(QStringLiteral("own_cartridges_raft.gcode")));
    EXPECT_TRUE(reader.processor.ownFile);
    EXPECT_TRUE(reader.processor.cartridgeFormat);
    EXPECT_FALSE(reader.processor.singleFormat);

    // One preview layer per ";LAYER:" line, the two raft layers first; header moves (G28,
    // the move to 50, 50) are not read; CR LF line ends read as LF.
    const std::vector<std::string> layers = {
        "11:(10,10,0.3)(30,10,0.3)", "11:(30,10,0.3)(30,30,0.3) 0:(30,30,0.3)(30,30,0.6)",
        "11:(30,30,0.6)(10,30,0.6) 0:(10,30,0.6)(12,12,0.9) "
        "4:(12,12,0.9)(28,12,0.9)(28,28,0.9)(12,28,0.9)",
        "4:(12,28,0.9)(12,12,0.9) 0:(12,12,0.9)(12,12,1.2) 4:(12,12,1.2)(28,12,1.2) "
        "5:(28,12,1.2)(28,28,1.2)(12,28,1.2)(20,20,1.2)"};
    EXPECT_EQ(describeLayers(reader.host), layers);
    expectCorners(reader.scene, {10000, 10000, 300}, {30000, 30000, 1200}, {20000, 20000, 900});

    const GcodeInformation& info = reader.host.gcodeInfo;
    EXPECT_EQ(info.printerModel, QStringLiteral("A B"));
    EXPECT_EQ(info.estimatedTime, 3723.0);
    EXPECT_EQ(info.cartridgeCount, 3);
    EXPECT_EQ(info.usedNozzleCount, 2);
    EXPECT_EQ(info.cartridgeUsed, (std::vector<bool>{true, false, true}));
    // The unused cartridge's lines are not read: no filament, no mass, no material.
    EXPECT_EQ(info.filament, (std::vector<double>{1331.0, 0.0, 2500.0}));
    EXPECT_EQ(info.mass, (std::vector<double>{4.0, 0.0, 7.5}));
    EXPECT_EQ(info.material, (QStringList{"PLA", "NONE", "PETG"}));
    EXPECT_TRUE(info.replication);
    EXPECT_TRUE(reader.host.replicationOn);
    EXPECT_EQ(reader.host.replicationSwitches, 1);
}

TEST(GcodeReader, SingleCartridgeHeaders) {
    struct Case {
        const char* file;
        QString model;
        double time;
        double filament;
        double mass;
        QString material;
    };
    const Case cases[] = {
        // Keys of the per-cartridge header and the replication line mean nothing here.
        {"own_single.gcode", "MK310", 1153.0, 1331.0, 4.0, "ABS"},
        // ";[Cartridge_Number]" on the eleventh line comes too late.
        {"cartridge_number_late.gcode", "MK320", 7200.0, 800.0, 2.5, "PETG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Reader reader;
        reader.host.gcodeInfo = earlierInformation();
        ASSERT_TRUE(reader.read(QString::fromLatin1(c.file)));
        EXPECT_TRUE(reader.processor.ownFile);
        EXPECT_TRUE(reader.processor.singleFormat);
        EXPECT_FALSE(reader.processor.cartridgeFormat);
        const GcodeInformation& info = reader.host.gcodeInfo;
        EXPECT_EQ(info.printerModel, c.model);
        EXPECT_EQ(info.estimatedTime, c.time);
        EXPECT_EQ(info.filament, std::vector<double>{c.filament});
        EXPECT_EQ(info.mass, std::vector<double>{c.mass});
        EXPECT_EQ(info.material, QStringList{c.material});
        // A one-cartridge job.
        EXPECT_EQ(info.cartridgeCount, 1);
        EXPECT_EQ(info.usedNozzleCount, 1);
        EXPECT_EQ(info.cartridgeUsed, std::vector<bool>{true});
        EXPECT_FALSE(info.replication);
        EXPECT_FALSE(reader.host.replicationOn);
        EXPECT_EQ(reader.host.previewLayers.size(), 1u);
    }
}

// Fewer than ten lines and no ";[Cartridge_Number]": neither header format, and the lines
// the recognition read are not read again.
TEST(GcodeReader, ShortOwnFileHasNeitherFormat) {
    Reader reader;
    reader.host.gcodeInfo = earlierInformation();
    ASSERT_TRUE(reader.read(QStringLiteral("own_short.gcode")));
    EXPECT_TRUE(reader.processor.ownFile);
    EXPECT_FALSE(reader.processor.singleFormat);
    EXPECT_FALSE(reader.processor.cartridgeFormat);
    const GcodeInformation& info = reader.host.gcodeInfo;
    EXPECT_EQ(info.printerModel, QStringLiteral("NONE"));
    EXPECT_EQ(info.estimatedTime, 100.0);
    EXPECT_TRUE(info.filament.empty());
    EXPECT_TRUE(info.mass.empty());
    EXPECT_TRUE(info.material.isEmpty());
    EXPECT_TRUE(info.cartridgeUsed.empty());
    EXPECT_EQ(info.usedNozzleCount, 0);
    EXPECT_EQ(info.cartridgeCount, 2);
    EXPECT_TRUE(reader.host.previewLayers.empty());
    expectCorners(reader.scene, {9999999, 9999999, 9999999}, {0, 0, 0},
                  {-9999999, -9999999, -9999999});
}

TEST(GcodeReader, ForeignFileTouchesOnlyMaterialsModelAndNozzleCount) {
    Reader reader;
    reader.host.gcodeInfo = earlierInformation();
    ASSERT_TRUE(reader.read(QStringLiteral("foreign.gcode")));
    EXPECT_FALSE(reader.processor.ownFile);
    EXPECT_FALSE(reader.processor.singleFormat);
    EXPECT_FALSE(reader.processor.cartridgeFormat);
    GcodeInformation expected = earlierInformation();
    const GcodeInformation& info = reader.host.gcodeInfo;
    EXPECT_EQ(info.printerModel, QStringLiteral("NONE"));
    EXPECT_EQ(info.material, (QStringList{"NONE", "NONE"}));
    EXPECT_EQ(info.usedNozzleCount, 0);
    EXPECT_EQ(info.estimatedTime, expected.estimatedTime);
    EXPECT_EQ(info.filament, expected.filament);
    EXPECT_EQ(info.mass, expected.mass);
    EXPECT_EQ(info.cartridgeCount, expected.cartridgeCount);
    EXPECT_EQ(info.cartridgeUsed, expected.cartridgeUsed);
    // Travel does not count for the extent, nor does the bed corner before the start code
    // placed the head.
    expectCorners(reader.scene, {40000, 40000, 400}, {60000, 60000, 5000}, {20000, 20000, 4600});
}

TEST(GcodeReader, FileWithoutTypesKeepsTheStartCorners) {
    Reader reader;
    ASSERT_TRUE(reader.read(QStringLiteral("no_type.gcode")));
    expectCorners(reader.scene, {9999999, 9999999, 9999999}, {0, 0, 0},
                  {-9999999, -9999999, -9999999});
}

// Missing values read as 0 or "NONE"; a used-state line with fewer values than cartridges
// takes what it has; a key at the end of the file without a value or line end reads as 0.
TEST(GcodeReader, MalformedKeyLinesTakeWhatIsThere) {
    Reader reader;
    ASSERT_TRUE(reader.read(QStringLiteral("malformed_header.gcode")));
    EXPECT_TRUE(reader.processor.cartridgeFormat);
    const GcodeInformation& info = reader.host.gcodeInfo;
    EXPECT_EQ(info.printerModel, QStringLiteral("NONE"));
    EXPECT_EQ(info.estimatedTime, 12.0 * 3600.0);
    EXPECT_EQ(info.cartridgeCount, 3);
    EXPECT_EQ(info.usedNozzleCount, 0);
    EXPECT_EQ(info.cartridgeUsed, std::vector<bool>{true});
    // "_00" is not cartridge 0.
    EXPECT_EQ(info.filament, std::vector<double>{250.0});
    EXPECT_EQ(info.mass, std::vector<double>{0.0});
    EXPECT_EQ(info.material, QStringList{"NONE"});
    EXPECT_TRUE(reader.host.previewLayers.empty());
}

// Coordinates that are not finite are ignored; corners beyond the 32-bit range saturate and so
// does the size.
TEST(GcodeReader, ExtremeNumbersSaturateOrAreIgnored) {
    Reader reader;
    ASSERT_TRUE(reader.read(QStringLiteral("extreme_numbers.gcode")));
    ASSERT_EQ(reader.host.previewLayers.size(), 1u);
    EXPECT_EQ(describe(reader.host.previewLayers[0]),
              "5:(1,2,0.2)(1e+300,-1e+300,3)(1e+300,-1e+300,3)(1,1,3)");
    expectCorners(reader.scene, {1000, kMin, 200}, {kMax, 2000, 3000}, {kMax - 1000, kMax, 2800});
}

// Header lines and body words longer than 9,999 characters are taken in pieces of that length.
TEST(GcodeReader, OverLongLinesAndWordsComeInPieces) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray longModel(9990, 'A');
    const QByteArray file =
        "\n;VELTA Vudodad Version : 1.0.0.0\n;[Cartridge_Number] : <0>\n"
        ";PRINTER_MODEL: [" +
        longModel + " B]\n;LAYER:0\n;TYPE:FILL\nG1 X1 Y1\n;" + QByteArray(25000, 'c') + "\nG1 X" +
        QByteArray(10005, '1') + " Y2\nG1 X3 Y3\n;LAYER:1\nG0 X4 Y4\n";
    const QString path = dir.filePath(QStringLiteral("long.gcode"));
    ASSERT_TRUE(testsupport::writeAll(path, file));

    Reader reader;
    ASSERT_TRUE(reader.processor.loadGcodePath(path));
    // The first 9,999 characters of the line hold the key and 9,982 letters of the model.
    EXPECT_EQ(reader.host.gcodeInfo.printerModel, QString(9999 - 17, QLatin1Char('A')));
    // The over-long number is infinite and ignored: x stays 1 while y becomes 2.
    EXPECT_EQ(describeLayers(reader.host),
              (std::vector<std::string>{"5:(1,1,0)(1,2,0)", "5:(1,2,0)(3,3,0)(4,4,0)"}));
}

TEST(GcodeReader, PathThatCannotBeOpenedChangesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& path : {dir.filePath(QStringLiteral("missing.gcode")), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        Reader reader;
        reader.host.gcodeInfo = earlierInformation();
        reader.host.previewLayers.resize(2);
        reader.processor.ownFile = true;
        reader.processor.singleFormat = true;
        reader.processor.emitter.previewPaths.resize(1);
        reader.scene.minCorner = {1, 2, 3};
        reader.scene.maxCorner = {4, 5, 6};
        reader.scene.sceneSize = {3, 3, 3};

        EXPECT_FALSE(reader.processor.loadGcodePath(path));
        const GcodeInformation expected = earlierInformation();
        EXPECT_EQ(reader.host.gcodeInfo.printerModel, expected.printerModel);
        EXPECT_EQ(reader.host.gcodeInfo.material, expected.material);
        EXPECT_EQ(reader.host.gcodeInfo.usedNozzleCount, expected.usedNozzleCount);
        EXPECT_EQ(reader.host.previewLayers.size(), 2u);
        EXPECT_EQ(reader.host.previewClears, 0);
        EXPECT_TRUE(reader.processor.ownFile);
        EXPECT_TRUE(reader.processor.singleFormat);
        EXPECT_EQ(reader.processor.emitter.previewPaths.size(), 1u);
        expectCorners(reader.scene, {1, 2, 3}, {4, 5, 6}, {3, 3, 3});
    }
    // Without a host there is nowhere to read into.
    ZELKfffProcessor alone;
    EXPECT_FALSE(alone.loadGcodePath(testsupport::testData("gcode_reader/own_single.gcode")));
}

// A second read starts afresh: the flags, the preview, the path list and the position.
TEST(GcodeReader, EachReadStartsAfresh) {
    Reader reader;
    ASSERT_TRUE(reader.read(QStringLiteral("own_cartridges_raft.gcode")));
    ASSERT_TRUE(reader.read(QStringLiteral("g1_before_type.gcode")));
    EXPECT_FALSE(reader.processor.ownFile);
    EXPECT_FALSE(reader.processor.cartridgeFormat);
    EXPECT_EQ(reader.host.previewClears, 2);
    EXPECT_EQ(describeLayers(reader.host),
              std::vector<std::string>{"5:(5,5,0)(10,5,0) 2:(10,5,0)(10,10,0)(0,0,0)"});
    // The replication flag is the window's to clear before a read.
    EXPECT_TRUE(reader.host.gcodeInfo.replication);
    EXPECT_EQ(reader.host.gcodeInfo.material, (QStringList{"NONE", "NONE", "NONE"}));
}

// Coordinates read exactly as strtod reads them in the "C" locale, in every written form.
TEST(GcodeReader, CoordinatesReadAsStrtodDoes) {
    std::vector<std::string> numbers = {"114.259",
                                        "-0.5",
                                        "+2.",
                                        ".25",
                                        "-.75",
                                        "0.000001",
                                        "-0",
                                        "00012.5000",
                                        "7.5.3",
                                        "12abc",
                                        "1e3",
                                        "1.5E-2",
                                        "0x10",
                                        "-",
                                        "abc",
                                        "123456789012345",
                                        "1234567890123456",
                                        "9007199254740993",
                                        "0.1234567890123456789",
                                        "999999999999999.9"};
    std::uint64_t seed = 12345;
    const auto next = [&seed]() {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 33;
    };
    for (int i = 0; i < 2000; ++i) {
        std::string digits =
            std::to_string(next() % 1000000000ULL) + std::to_string(next() % 1000000);
        const std::size_t point = next() % (digits.size() + 1);
        std::string number = (next() % 2 ? "-" : "") + digits.substr(0, point);
        if (point < digits.size()) number += '.' + digits.substr(point);
        numbers.push_back(number);
    }
    QByteArray file;
    for (int i = 0; i < 10; ++i) file += ";\n";
    file += ";LAYER:0\n;TYPE:FILL\nG1 X0 Y0\n";
    for (const std::string& number : numbers)
        file += "G1 X" + QByteArray::fromStdString(number) + "\n";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("numbers.gcode"));
    ASSERT_TRUE(testsupport::writeAll(path, file));

    Reader reader;
    ASSERT_TRUE(reader.processor.loadGcodePath(path));
    ASSERT_EQ(reader.host.previewLayers.size(), 1u);
    const std::vector<PreviewPath>& layer = reader.host.previewLayers[0];
    ASSERT_EQ(layer.size(), 1u);
    const std::vector<PreviewPoint>& points = layer[0].points;
    ASSERT_EQ(points.size(), numbers.size() + 1);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const double expected = platform::parseDoubleC(numbers[i].c_str(), nullptr);
        EXPECT_EQ(points[i + 1].x, expected) << numbers[i];
        EXPECT_EQ(std::signbit(points[i + 1].x), std::signbit(expected)) << numbers[i];
    }
}

namespace {

using Verdict = GcodeFileCheck::Verdict;

// A file of this program in miniature: the header's layer count and raft layers, then layers
// closed by the body writer's time comments, then the end code.
QByteArray ownFile(int declaredLayers, int raftLayers, int layers, bool endCode) {
    QByteArray text = "\n;VELTA Vudodad Version : 1.0.0.0\n;[Cartridge_Number] : <0>\n";
    text += ";TOTAL_RAFTLAYER: [" + QByteArray::number(raftLayers) + "]\n";
    text += ";Layer count: " + QByteArray::number(declaredLayers) + "\n";
    for (int layer = 0; layer < layers; ++layer) {
        text += ";LAYER:" + QByteArray::number(layer) + "\n;TYPE:FILL\nG0 X0 Y0\nG1 X10 Y" +
                QByteArray::number(layer) + " E1\n";
        text += ";- print lap time : 1.000000\n;- print accumulated time : " +
                QByteArray::number(layer + 1) + ".000000\n";
    }
    if (endCode) {
        text += "\n\nM104 T0 S0\nM140 S0\nG91\nG1 E-2 F1800\nG1 Z5 F600\nG90\nG28 X0 Y0\nM84\n";
    }
    return text;
}

QByteArray tenLines() {
    QByteArray text;
    for (int i = 0; i < 10; ++i) text += ";start code\n";
    return text;
}

}  // namespace

// What a file holds for the preview, and what would make the preview stop part-way.
TEST(GcodeReader, CheckFindsWhatTheFileHolds) {
    struct Case {
        const char* name;
        QByteArray text;
        Verdict verdict;
        std::int64_t layers;
        bool incomplete;
    };
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) & 0xff);
    const QByteArray complete = ownFile(3, 0, 3, true);
    const Case cases[] = {
        {"empty", "", Verdict::NoGcode, 0, false},
        {"plain text", "Dear printer,\nplease print a cube.\n", Verdict::NoGcode, 0, false},
        {"binary", binary, Verdict::NoGcode, 0, false},
        // Moves, but no section any type names: travel only.
        {"travel only", tenLines() + ";LAYER:0\nG0 X1 Y1\nG1 X2 Y2 E1\n;LAYER:1\nG1 X3 Y3 E2\n",
         Verdict::NoLayer, 1, false},
        // Another program's names for its sections.
        {"foreign names",
         tenLines() + ";LAYER_CHANGE\n;TYPE:External perimeter\nG1 X1 Y1\nG1 X2 Y2 E1\n",
         Verdict::NoLayer, 0, false},
        {"over-moves only", tenLines() + ";LAYER:0\nG0 X1 Y1\n;TYPE:OVERMOVE0\nG1 X2 Y2\n",
         Verdict::NoLayer, 1, false},
        {"foreign with layers", tenLines() + ";LAYER:0\nG0 X1 Y1\n;TYPE:FILL\nG1 X2 Y2\n",
         Verdict::Readable, 1, false},
        {"own, complete", complete, Verdict::Readable, 3, false},
        {"own, without its end code", ownFile(3, 0, 3, false), Verdict::Readable, 3, true},
        {"own, cut in the last layer", complete.left(complete.lastIndexOf(";- print lap")),
         Verdict::Readable, 3, true},
        {"own, fewer layers than the header", ownFile(4, 0, 3, true), Verdict::Readable, 3, true},
        {"own, raft layers missing", ownFile(3, 2, 4, true), Verdict::Readable, 4, true},
        {"own, layers and raft layers", ownFile(3, 2, 5, true), Verdict::Readable, 5, false},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("check.gcode"));
        ASSERT_TRUE(testsupport::writeAll(path, c.text));
        ZELKfffProcessor processor;
        const GcodeFileCheck check = processor.checkGcodePath(path);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.layers, c.layers);
        EXPECT_EQ(check.incomplete, c.incomplete);

        // The read itself finds the same and tells the window.
        Reader reader;
        ASSERT_TRUE(reader.processor.loadGcodePath(path));
        EXPECT_EQ(static_cast<std::int64_t>(reader.host.previewLayers.size()), c.layers);
        EXPECT_EQ(reader.host.gcodeInfo.incomplete, c.incomplete);
    }
    ZELKfffProcessor processor;
    EXPECT_EQ(processor.checkGcodePath(dir.filePath(QStringLiteral("missing.gcode"))).verdict,
              Verdict::CannotOpen);
}

// Each budget stops the check at the first line, layer or vertex beyond it.
TEST(GcodeReader, CheckStopsAtEachBudget) {
    struct Case {
        const char* name;
        GcodePreviewBudgets budgets;
        QByteArray text;
        Verdict verdict;
    };
    GcodePreviewBudgets lines;
    lines.lineBytes = 100;
    GcodePreviewBudgets layers;
    layers.layers = 2;
    GcodePreviewBudgets vertices;
    vertices.vertices = 6;
    GcodePreviewBudgets layerVertices;
    layerVertices.layerVertices = 4;
    const QByteArray start = tenLines() + ";LAYER:0\nG0 X0 Y0\n;TYPE:FILL\n";
    const Case cases[] = {
        {"a body line", lines, start + "G1 X1 Y1 " + QByteArray(200, ' ') + "G1 X2 Y2\n",
         Verdict::LineTooLong},
        {"a long word", lines, start + "G1 X" + QByteArray(200, '1') + "\n", Verdict::LineTooLong},
        {"a start line", lines, ";" + QByteArray(150, 'c') + "\n" + start + "G1 X1 Y1\n",
         Verdict::LineTooLong},
        {"a header line", lines,
         "\n;VELTA Vudodad Version : 1.0.0.0\n;[Cartridge_Number] : <0>\n;PRINTER_MODEL: [" +
             QByteArray(150, 'A') + "]\n;LAYER:0\nG0 X0 Y0\n;TYPE:FILL\nG1 X1 Y1\n",
         Verdict::LineTooLong},
        {"within the line budget", lines, start + "G1 X1 Y1\nG1 X2 Y2\n", Verdict::Readable},
        {"layers", layers, start + "G1 X1 Y1\n;LAYER:1\nG1 X2 Y2\n;LAYER:2\nG1 X3 Y3\n",
         Verdict::TooManyLayers},
        {"empty layers count", layers, start + "G1 X1 Y1\n;LAYER:1\n;LAYER:2\n;LAYER:3\n",
         Verdict::TooManyLayers},
        {"within the layer budget", layers, start + "G1 X1 Y1\n;LAYER:1\nG1 X2 Y2\n",
         Verdict::Readable},
        // Fill segments: two vertices each, three layers of one move.
        {"vertices", vertices,
         start + "G1 X1 Y1\n;LAYER:1\nG1 X2 Y2\n;LAYER:2\nG1 X3 Y3\n;LAYER:3\nG1 X4 Y4\n",
         Verdict::TooManyVertices},
        {"vertices of one layer", layerVertices, start + "G1 X1 Y1\nG1 X2 Y2\nG1 X3 Y3\n",
         Verdict::TooManyVertices},
        // Four vertices in each layer: the move begun in layer 0 is recorded in layer 1.
        {"within the vertex budgets", layerVertices,
         start + "G1 X1 Y1\nG1 X2 Y2\n;LAYER:1\nG1 X3 Y3\n", Verdict::Readable},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("budget.gcode"));
        ASSERT_TRUE(testsupport::writeAll(path, c.text));
        ZELKfffProcessor processor;
        processor.previewBudgets = c.budgets;
        EXPECT_EQ(processor.checkGcodePath(path).verdict, c.verdict);
    }
}

// The check reads a file of this program whole, replication line included, and leaves the
// host, the scene and the processor's flags as they were.
TEST(GcodeReader, CheckChangesNothing) {
    Reader reader;
    reader.host.gcodeInfo = earlierInformation();
    reader.host.previewLayers.resize(2);
    reader.processor.singleFormat = true;
    reader.processor.emitter.previewPaths.resize(1);
    reader.scene.minCorner = {1, 2, 3};
    reader.scene.maxCorner = {4, 5, 6};
    reader.scene.sceneSize = {3, 3, 3};
    const GcodeFileCheck check = reader.processor.checkGcodePath(
        testsupport::testData(QStringLiteral("gcode_reader/own_cartridges_raft.gcode")));
    EXPECT_EQ(check.verdict, Verdict::Readable);
    EXPECT_EQ(check.layers, 4);
    const GcodeInformation expected = earlierInformation();
    const GcodeInformation& info = reader.host.gcodeInfo;
    EXPECT_EQ(info.printerModel, expected.printerModel);
    EXPECT_EQ(info.estimatedTime, expected.estimatedTime);
    EXPECT_EQ(info.filament, expected.filament);
    EXPECT_EQ(info.material, expected.material);
    EXPECT_EQ(info.usedNozzleCount, expected.usedNozzleCount);
    EXPECT_FALSE(info.replication);
    EXPECT_FALSE(reader.host.replicationOn);
    EXPECT_EQ(reader.host.replicationSwitches, 0);
    EXPECT_EQ(reader.host.previewClears, 0);
    EXPECT_EQ(reader.host.previewLayers.size(), 2u);
    EXPECT_FALSE(reader.processor.ownFile);
    EXPECT_TRUE(reader.processor.singleFormat);
    EXPECT_EQ(reader.processor.emitter.previewPaths.size(), 1u);
    expectCorners(reader.scene, {1, 2, 3}, {4, 5, 6}, {3, 3, 3});
}

// The end code of a file of this program lifts the head relatively and parks it at the bed
// corner: the layer's last move ends where the layer ends, and nothing after it is drawn.
TEST(GcodeReader, EndCodeMovesOfOwnFilesAreNotDrawn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("own.gcode"));
    ASSERT_TRUE(testsupport::writeAll(path, ownFile(1, 0, 1, true)));
    Reader reader;
    ASSERT_TRUE(reader.processor.loadGcodePath(path));
    EXPECT_EQ(describeLayers(reader.host), std::vector<std::string>{"5:(0,0,0)(10,0,0)"});
    expectCorners(reader.scene, {0, 0, 0}, {10000, 0, 0}, {10000, 0, 0});
    EXPECT_FALSE(reader.host.gcodeInfo.incomplete);
}

namespace {

// The text with every line end (CR LF, LF or a lone CR) written as end instead.
QByteArray withLineEnds(const QByteArray& text, const QByteArray& end) {
    QByteArray out;
    out.reserve(text.size() * 2);
    for (int i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += end;
    }
    return out;
}

// A file of this program of more than a MiB: many short moves in each of 200 layers.
QByteArray largeOwnFile() {
    QByteArray text =
        "\n;VELTA Vudodad Version : 1.0.0.0\n;[Cartridge_Number] : <0>\n"
        ";PRINTER_MODEL: [MK310]\n;ESTIMATION_TIME: [0001:02:03]\n"
        ";CARTRIDGE_COUNT_TOTAL: [1]\n;USEDNOZZLE: [1]\n"
        ";CARTRIDGE_USED_STATE: [T]\n;ESTIMATION_FILAMENT_CARTRIDGE_0: [5000]\n"
        ";MASS_CARTRIDGE_0: [14.9]\n;MATERIAL_CARTRIDGE_0: [PLA]\n"
        ";TOTAL_RAFTLAYER: [0]\n;Layer count: 200\n";
    for (int layer = 0; layer < 200; ++layer) {
        text += ";LAYER:" + QByteArray::number(layer) + "\n;TYPE:WALL-OUTER\nG0 X90 Y90 Z" +
                QByteArray::number(0.2 * (layer + 1), 'f', 2) + "\n";
        for (int k = 0; k < 300; ++k) {
            text += "G1 X" + QByteArray::number(90.0 + (k % 100) * 0.2, 'f', 3) + " Y" +
                    QByteArray::number(90.0 + (k / 100) * 5.0, 'f', 3) + " E" +
                    QByteArray::number(layer * 300 + k) + ".12345\n";
        }
        text += ";- print lap time : 1.000000\n;- print accumulated time : " +
                QByteArray::number(layer + 1) + ".000000\n";
    }
    text += "\n\nM104 T0 S0\nM140 S0\nG91\nG1 E-2 F1800\nG1 Z5 F600\nG90\nG28 X0 Y0\nM84\n";
    return text;
}

// What one read leaves for the window, as text to compare.
std::string readOut(const QString& path) {
    Reader reader;
    if (!reader.processor.loadGcodePath(path)) return "not read";
    const GcodeInformation& info = reader.host.gcodeInfo;
    std::string text =
        info.printerModel.toStdString() + " " + std::to_string(info.estimatedTime) + " " +
        info.material.join(',').toStdString() + " " + std::to_string(info.cartridgeCount) + " " +
        std::to_string(info.usedNozzleCount) + " " + std::to_string(info.cartridgeUsed.size()) +
        " " + std::to_string(info.replication) + " " + std::to_string(info.incomplete);
    for (const double value : info.filament) text += " f" + std::to_string(value);
    for (const double value : info.mass) text += " m" + std::to_string(value);
    text += " own" + std::to_string(reader.processor.ownFile) +
            std::to_string(reader.processor.cartridgeFormat) +
            std::to_string(reader.processor.singleFormat);
    const VolumeContainer& scene = reader.scene;
    for (const IntPoint3& p : {scene.minCorner, scene.maxCorner, scene.sceneSize})
        text += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) +
                ")";
    for (const std::string& layer : describeLayers(reader.host)) text += "\n" + layer;
    return text;
}

}  // namespace

// Lines ending in CR LF, LF or a lone CR read alike: the check and the read find the same in
// the three forms of a file, small or larger than the line budget.
TEST(GcodeReader, CrLfLfAndCrLineEndsReadAlike) {
    struct Case {
        const char* name;
        QByteArray text;
        bool large;
    };
    const auto fixture = [](const char* name) {
        QFile file(testsupport::testData(QStringLiteral("gcode_reader/") + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QFile golden(
        QStringLiteral(VELTA_SOURCE_DIR "/tests/golden/final_file/two_cartridges_raft.gcode"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const Case cases[] = {
        {"own, cartridge header and raft", fixture("own_cartridges_raft.gcode"), false},
        {"own, single header", fixture("own_single.gcode"), false},
        {"foreign", fixture("foreign.gcode"), false},
        {"a sliced file with a raft", golden.readAll(), false},
        {"larger than the line budget", largeOwnFile(), true},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const GcodePreviewBudgets budgets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.text.size(), 100);
        // A file of one line this long is refused by the line budget.
        if (c.large) {
            ASSERT_GT(c.text.size(), budgets.lineBytes);
        }
        const QString lfPath = dir.filePath(QStringLiteral("lf.gcode"));
        ASSERT_TRUE(testsupport::writeAll(lfPath, withLineEnds(c.text, "\n")));
        ZELKfffProcessor checker;
        const GcodeFileCheck lfCheck = checker.checkGcodePath(lfPath);
        EXPECT_EQ(lfCheck.verdict, Verdict::Readable);
        const std::string lfRead = readOut(lfPath);
        for (const QByteArray& end : {QByteArray("\r\n"), QByteArray("\r")}) {
            SCOPED_TRACE(end == "\r" ? "CR" : "CR LF");
            const QByteArray text = withLineEnds(c.text, end);
            const QString path = dir.filePath(QStringLiteral("other.gcode"));
            ASSERT_TRUE(testsupport::writeAll(path, text));
            const GcodeFileCheck check = checker.checkGcodePath(path);
            EXPECT_EQ(check.verdict, lfCheck.verdict);
            EXPECT_EQ(check.layers, lfCheck.layers);
            EXPECT_EQ(check.incomplete, lfCheck.incomplete);
            EXPECT_EQ(readOut(path), lfRead);
        }
    }
}

// A file cut short ends in the middle of a line: that unfinished line ("G1 X1" of
// "G1 X10 Y2 E1") is not drawn, whatever the line ends, while the same line with its line end
// is.
TEST(GcodeReader, UnfinishedLastLineIsNotDrawn) {
    const QByteArray whole = ownFile(3, 0, 3, true);
    const int lastMove = whole.lastIndexOf("G1 X10 Y2");
    ASSERT_GT(lastMove, 0);
    const QByteArray before = whole.left(lastMove);   // up to the line end before the cut line
    const QByteArray cut = whole.left(lastMove + 5);  // "...\nG1 X1"
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cut.gcode"));
    for (const QByteArray& end : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        SCOPED_TRACE(end == "\r" ? "CR" : end == "\n" ? "LF" : "CR LF");
        ASSERT_TRUE(testsupport::writeAll(path, withLineEnds(before, end)));
        const std::string expected = readOut(path);
        ASSERT_TRUE(testsupport::writeAll(path, withLineEnds(cut, end)));
        EXPECT_EQ(readOut(path), expected);
        Reader reader;
        ASSERT_TRUE(reader.processor.loadGcodePath(path));
        EXPECT_TRUE(reader.host.gcodeInfo.incomplete);
        ASSERT_EQ(reader.host.previewLayers.size(), 3u);
        for (const PreviewPath& drawn : reader.host.previewLayers.back()) {
            for (const PreviewPoint& p : drawn.points) EXPECT_NE(p.x, 1.0);
        }

        // With its line end the line is a move to x 1.
        ASSERT_TRUE(testsupport::writeAll(path, withLineEnds(cut, end) + end));
        EXPECT_NE(readOut(path), expected);
    }

    // The printed moves of a file that stand only on its unfinished last line draw nothing.
    ASSERT_TRUE(testsupport::writeAll(path, tenLines() + ";LAYER:0 ;TYPE:FILL G1 X1 Y1 G1 X2 Y2"));
    ZELKfffProcessor processor;
    EXPECT_EQ(processor.checkGcodePath(path).verdict, Verdict::NoLayer);
    Reader reader;
    ASSERT_TRUE(reader.processor.loadGcodePath(path));
    EXPECT_TRUE(reader.host.previewLayers.empty());
}
