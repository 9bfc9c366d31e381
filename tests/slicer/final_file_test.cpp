// The finished G-code file written around a hand-written body: header keys, profile dump,
// file-name lines, used-cartridge figures, raft and replication lines, and the failures.

#include "slicer/final_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <new>
#include <string>
#include <vector>

#include "base/daily_log.h"
#include "engine/volume_container.h"
#include "platform/version.h"
#include "profiles/machine_profile.h"
#include "profiles/slice_profile_for_common.h"
#include "slicer/headless_host.h"
#include "slicer/zelk_fff_processor.h"
#include "tests/common/test_support.h"
#include "tests/common/allocation_shortage.h"

namespace {

SliceProfile profileOf(const char* material) {
    SliceProfile p;
    p.setDefaults();
    p.filament_material = QString::fromLatin1(material);
    return p;
}

// Lines of a file with CR LF line ends; fails the test on a bare LF.
QList<QByteArray> crlfLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1 << " has no CR LF";
        lines[i].chop(1);
    }
    return lines;
}

int countOf(const QList<QByteArray>& lines, const QByteArray& prefix) {
    int count = 0;
    for (const QByteArray& line : lines) count += line.startsWith(prefix) ? 1 : 0;
    return count;
}

class FinalFile : public ::testing::Test {
protected:
    void SetUp() override {
        savedMachine = currentMachineProfile;
        currentMachineProfile.extruder_count.value = 1;
        currentMachineProfile.group_model = QStringLiteral("MK310");
        currentMachineProfile.startcode_Z_offsetFuction_value.value = -0.15;

        host.profiles = {profileOf("PLA")};
        host.used = {true};
        processor.mainWindow = &host;
        processor.models = &scene;

        zelkVolume model;
        MeshPart part;
        part.name = QStringLiteral("/models/part.final.stl");
        model.parts.push_back(part);
        scene.appendVolume(model);
        scene.sceneSize = IntPoint3{20999, 20000, 19999};

        ConfigSettings record;
        record.imageBlock = "\n\n";
        record.emailBlock = "\n;EMAIL_CHECKCOUNT: [0]\n";
        record.startCodeBlock = "\n\nSTART\n";
        record.endCodeBlock = "\n\nEND";
        record.raftSurfaceLayers = 2;
        processor.configs = {record};

        common.platform_adhesion.value = 1;
        common.adhesion_cartridge_index.value = 0;
        host.extents = ModelExtents{80.5, 120.2, 90.0, 110.0, 0.0, 19.8};
        processor.emitter.printTime = 3725.9;
        processor.emitter.usedFilament[0] = 1000.0;
        writeBody("G1 X1\r\nG1 X2\r\n;LAST");
    }
    void TearDown() override { currentMachineProfile = savedMachine; }

    void writeBody(const QByteArray& bytes) {
        ASSERT_TRUE(testsupport::writeAll(processor.bodyTempPath, bytes));
    }
    // Writes the file and returns its lines without line ends.
    QList<QByteArray> write() {
        int last = -1;
        EXPECT_TRUE(processor.writeGcodeHeader(common, last));
        lastUsed = last;
        file = testsupport::readAll(processor.finalTempPath);
        return crlfLines(file);
    }

    MachineProfile savedMachine;
    HeadlessHost host;
    VolumeContainer scene;
    ZELKfffProcessor processor;
    SliceProfileForCommon common;
    QByteArray file;
    int lastUsed = -1;
};

TEST(FinalFileParts, VersionTextCarriesProductAndVersion) {
    EXPECT_EQ(createVersionText(), "\n;VELTA Vudodad Version : " +
                                       platform::programVersionText().toStdString() + "\n\n");
}

TEST(FinalFileParts, ProfileBlockLayout) {
    SliceProfile p = profileOf("PLA");
    p.print_temperature.value = 210;
    p.infill_overlap.value = 15;
    p.simple_mode = true;
    p.support_interface_count.value = 3;
    const std::string block = createProfileText(p, 1);
    const QList<QByteArray> lines = QByteArray::fromStdString(block).split('\n');
    ASSERT_EQ(lines.size(), 1 + 2 + 99 + 1);  // leading empty line ... trailing "\n"
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], ";[Cartridge_Number] : <1>");
    EXPECT_EQ(lines[2], ";-----------------------------------------");
    EXPECT_TRUE(lines[3].startsWith(";Layer_Height(mm) : "));
    EXPECT_EQ(lines[2 + 8], ";Temperature_Nozzle(C) : 210.000000");
    EXPECT_EQ(lines[2 + 24], ";Support_Interface_Count : 3.000000");
    EXPECT_EQ(lines[2 + 35], ";Filament_Material : PLA");
    EXPECT_EQ(lines[2 + 54], ";Infill_OVerlap(%) : 15");
    EXPECT_EQ(lines[2 + 95], ";Error_Correction_Only_Follow_Mesh_Surface(0=Off,1=On) : 1");
    EXPECT_TRUE(lines[2 + 99].startsWith(";Error_Correction_Extensive_Stitching(0=Off,1=On) : "));
    EXPECT_EQ(lines.back(), "");
}

TEST(FinalFileParts, FileNameLines) {
    struct Case {
        QString name;
        std::string lines;
    };
    const QString longName = QString(70, QLatin1Char('a')) + QStringLiteral(".stl");
    const std::string longBase64 = QByteArray(70, 'a').toBase64().toStdString();  // 96 chars
    const Case cases[] = {
        {QStringLiteral("/x/y/part.final.stl"), ";FILENAME[1/1] cGFydC5maW5hbA==\n"},
        {QStringLiteral("part"), ""},
        {QStringLiteral("/dir.with.dots/noextension"), ""},
        {QStringLiteral(".stl"), ""},
        {QString(), ""},
        {QStringLiteral("W\u00fcrfel.obj"), ";FILENAME[1/1] V8O8cmZlbA==\n"},
        // A line break in a name stays inside the Base64 text.
        {QStringLiteral("a\nM104 S300.stl"), ";FILENAME[1/1] YQpNMTA0IFMzMDA=\n"},
        {longName, ";FILENAME[1/2] " + longBase64.substr(0, 80) + "\n;FILENAME[2/2] " +
                       longBase64.substr(80) + "\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(encodeFileName(c.name), c.lines) << c.name.toStdString();
}

TEST(FinalFileParts, UsedCartridgeStateAndCount) {
    struct Case {
        std::vector<bool> used;
        std::string state;
        int last;
        int count;
    };
    const Case cases[] = {
        {{true, false}, "T:F", 0, 1},
        {{false, true}, "F:T", 1, 1},
        {{true, true}, "T:T", 1, 2},
        {{false, false}, "F:F", 0, 0},
        {{true}, "T", 0, 1},
        {{}, "", 0, 0},
        {{true, false, true}, "T:F:T", 2, 2},
    };
    for (const Case& c : cases) {
        int last = -5;
        EXPECT_EQ(getUsedCartridgeState(c.used, last), c.state);
        EXPECT_EQ(last, c.last) << c.state;
        EXPECT_EQ(getUsedNozzleCount(c.used), c.count) << c.state;
    }
}

// The line sequence of a one-cartridge job without raft, replication or e-mail address.
TEST_F(FinalFile, OneCartridgeLayout) {
    const QList<QByteArray> lines = write();
    EXPECT_EQ(lastUsed, 0);
    ASSERT_GT(lines.size(), 110);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], ";VELTA Vudodad Version : " + platform::programVersionText().toUtf8());
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], ";[Cartridge_Number] : <0>");
    EXPECT_EQ(countOf(lines, ";[Cartridge_Number]"), 1);

    // Everything after the 99 key lines of the profile block.
    const QList<QByteArray> tail = lines.mid(6 + 99);
    const QList<QByteArray> expected = {
        "",  // image block: no thumbnail
        "",
        ";FILENAME[1/1] cGFydC5maW5hbA==",
        "",
        ";PRINTER_MODEL: [MK310]",
        ";EMAIL_CHECKCOUNT: [0]",
        ";ESTIMATION_TIME: [0001:02:05]",
        "",
        ";DIMENSION: [20:20:19]",
        ";LOCATION: [80:90]",
        ";OPERATINGZONE: [40:20:20]",
        "",
        ";CARTRIDGE_COUNT_TOTAL: [1]",
        ";USEDNOZZLE: [1]",
        ";CARTRIDGE_USED_STATE: [T]",
        "",
        ";ESTIMATION_FILAMENT_CARTRIDGE_0: [1000]",
        ";MASS_CARTRIDGE_0: [3.0]",
        ";MATERIAL_CARTRIDGE_0: [PLA]",
        "",
        ";ESTIMATION_FILAMENT: [1000]",
        ";MASS: [3.0]",
        ";MATERIAL: [PLA]",
        "",
        ";TOTAL_MASS: [3.0]",
        ";TOTAL_RAFTLAYER: [0]",
        "",
        "T0\t;First Cartridge No: [0]",
        "",
        "START",
        "M206 X0.0 Y0.0 Z-0.15\t\t;Offset z direction",
        "",
        "G1 X1",
        "G1 X2",
        ";LAST",  // the body's last line, without a line end of its own, is copied whole
        "",
        "END",
    };
    EXPECT_EQ(tail, expected);
    EXPECT_TRUE(file.endsWith(";LAST\r\n\r\nEND"));
    EXPECT_EQ(processor.cartridgeTotals, std::vector<double>{1000.0});
    EXPECT_NEAR(processor.cartridgeTotalsA[0], 1000 * 2.405281875404683 * 0.00124, 1e-6);
}

TEST_F(FinalFile, OnlySecondOfTwoCartridgesUsed) {
    currentMachineProfile.extruder_count.value = 2;
    host.profiles = {profileOf("PLA"), profileOf("PVA")};
    host.used = {false, true};
    host.firstUse = {1, 0};
    processor.emitter.usedFilament[0] = 0.0;
    processor.emitter.usedFilament[1] = 500.0;
    const QList<QByteArray> lines = write();
    EXPECT_EQ(lastUsed, 1);
    EXPECT_EQ(countOf(lines, ";[Cartridge_Number]"), 1);
    EXPECT_TRUE(lines.contains(";[Cartridge_Number] : <1>"));
    EXPECT_TRUE(lines.contains(";CARTRIDGE_COUNT_TOTAL: [2]"));
    EXPECT_TRUE(lines.contains(";USEDNOZZLE: [1]"));
    EXPECT_TRUE(lines.contains(";CARTRIDGE_USED_STATE: [F:T]"));
    EXPECT_EQ(countOf(lines, ";ESTIMATION_FILAMENT_CARTRIDGE_"), 1);
    EXPECT_TRUE(lines.contains(";ESTIMATION_FILAMENT_CARTRIDGE_1: [500]"));
    // PVA: 500 mm x 2.405... mm² x 0.00125 g/mm³ (through single precision) = 1.50 g.
    EXPECT_TRUE(lines.contains(";MASS_CARTRIDGE_1: [1.5]"));
    EXPECT_TRUE(lines.contains(";MATERIAL_CARTRIDGE_1: [PVA]"));
    EXPECT_EQ(countOf(lines, ";ESTIMATION_FILAMENT: "), 0);
    EXPECT_EQ(countOf(lines, ";MASS: "), 0);
    EXPECT_TRUE(lines.contains(";TOTAL_MASS: [1.5]"));
    EXPECT_TRUE(lines.contains("T1\t;First Cartridge No: [1]"));
    // The offset line follows the first cartridge's material.
    EXPECT_TRUE(lines.contains("M206 X0.0 Y0.0 Z-0.15\t\t;Offset z direction"));
    EXPECT_EQ(processor.cartridgeTotals, (std::vector<double>{0.0, 500.0}));
}

TEST_F(FinalFile, UnusedOnlyCartridgeStillWritesTheUnsuffixedKeys) {
    host.used = {false};
    processor.emitter.usedFilament[0] = 0.0;
    const QList<QByteArray> lines = write();
    EXPECT_TRUE(lines.contains(";CARTRIDGE_USED_STATE: [F]"));
    EXPECT_EQ(countOf(lines, ";[Cartridge_Number]"), 0);
    EXPECT_EQ(countOf(lines, ";ESTIMATION_FILAMENT_CARTRIDGE_"), 0);
    EXPECT_TRUE(lines.contains(";ESTIMATION_FILAMENT: [0]"));
    EXPECT_TRUE(lines.contains(";MASS: [0.0]"));
    EXPECT_TRUE(lines.contains(";MATERIAL: [PLA]"));
}

TEST_F(FinalFile, MaterialOutsideTheDensityTableWeighsNothing) {
    host.profiles = {profileOf("NYLON")};
    const QList<QByteArray> lines = write();
    EXPECT_TRUE(lines.contains(";MASS_CARTRIDGE_0: [0.0]"));
    EXPECT_TRUE(lines.contains(";MATERIAL_CARTRIDGE_0: [NYLON]"));
    EXPECT_TRUE(lines.contains(";Not applied Z offset function"));
}

TEST_F(FinalFile, RaftLinesFollowTheRaftTheLayersPrint) {
    currentMachineProfile.extruder_count.value = 2;
    host.profiles = {profileOf("PLA"), profileOf("ABS")};
    host.used = {true, true};
    host.firstUse = {0, 0, 1, 3};
    processor.emitter.usedFilament[1] = 10.0;
    common.platform_adhesion.value = 3;
    common.adhesion_cartridge_index.value = 1;
    common.raft_base_thickness.value = 0.3;
    common.raft_interface_thickness.value = 0.27;

    QList<QByteArray> lines = write();
    EXPECT_TRUE(lines.contains(";TOTAL_RAFTLAYER: [4]"));
    EXPECT_TRUE(lines.contains("T1\t;Raft Cartridge No: [1]"));
    // The raft cartridge's ABS keeps its fixed offset line with a raft.
    EXPECT_TRUE(lines.contains("M206 X0.0 Y0.0 Z-0.15\t\t;Offset z direction"));

    // Adhesion 3 without an interface prints no raft: no raft layers, the body's first
    // cartridge, and PLA's offset line as on a plain bed.
    common.raft_interface_thickness.value = 0.0;
    host.profiles[0].filament_material = QStringLiteral("PLA");
    currentMachineProfile.startcode_Z_offsetFuction_value.value = -0.3;
    lines = write();
    EXPECT_TRUE(lines.contains(";TOTAL_RAFTLAYER: [0]"));
    EXPECT_TRUE(lines.contains("T0\t;First Cartridge No: [0]"));
    EXPECT_TRUE(lines.contains("M206 X0.0 Y0.0 Z-0.30\t\t;Offset z direction"));
}

TEST_F(FinalFile, OneCartridgeRaftNamesTheRaftCartridge) {
    common.platform_adhesion.value = 3;
    common.raft_base_thickness.value = 0.3;
    common.raft_interface_thickness.value = 0.27;
    const QList<QByteArray> lines = write();
    EXPECT_TRUE(lines.contains("T0\t;Raft Cartridge No: [0]"));
    EXPECT_TRUE(lines.contains(";Not applied Z offset function"));
}

TEST_F(FinalFile, ReplicationLineSitsBetweenFirstCartridgeAndStartBlock) {
    for (bool on : {false, true}) {
        host.replicationOn = on;
        const QList<QByteArray> lines = write();
        const int first = lines.indexOf("T0\t;First Cartridge No: [0]");
        ASSERT_GE(first, 0);
        if (on) {
            EXPECT_EQ(lines.mid(first + 1, 4),
                      (QList<QByteArray>{"", "M605 S2\t;Replication Print", "", "START"}));
        } else {
            EXPECT_EQ(lines.mid(first + 1, 2), (QList<QByteArray>{"", "START"}));
            EXPECT_EQ(countOf(lines, "M605"), 0);
        }
    }
}

TEST_F(FinalFile, MissingBodyFailsAndLeavesNoFile) {
    QFile::remove(processor.bodyTempPath);
    int last = 0;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(processor.writeGcodeHeader(common, last));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(QFile::exists(processor.finalTempPath));
    EXPECT_NE(out.find("G-code file body reading failed"), std::string::npos) << out;
}

TEST_F(FinalFile, UnwritableFinalFileFails) {
    processor.finalTempPath = processor.bodyTempPath + QStringLiteral(".missing/final.gcode");
    int last = 0;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(processor.writeGcodeHeader(common, last));
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(QFile::exists(processor.finalTempPath));
}

TEST_F(FinalFile, FullDiskFailsAndRemovesThePartialFile) {
    writeBody(QByteArray(256 * 1024, 'x'));
    // A file-size limit makes the writes fail part-way, as a full disk does.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int last = 0;
    testing::internal::CaptureStdout();
    const bool written = processor.writeGcodeHeader(common, last);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(written);
    EXPECT_FALSE(QFile::exists(processor.finalTempPath));
    EXPECT_NE(out.find("G-code file writing failed"), std::string::npos) << out;
}

TEST_F(FinalFile, WriteThatFailsOnlyWhenClosedFailsTheRun) {
    // The file stream buffers its writes; with a size limit one byte short of the whole file
    // every write before the close lands, and only the flush of the last buffer at the close
    // fails. That failure must still fail the run, remove the partial file and be logged.
    writeBody(QByteArray(256 * 1024, 'x'));
    testing::internal::CaptureStdout();
    int last = 0;
    const bool whole = processor.writeGcodeHeader(common, last);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(whole);
    const qint64 size = QFileInfo(processor.finalTempPath).size();
    ASSERT_GT(size, 256 * 1024);
    ASSERT_TRUE(QFile::remove(processor.finalTempPath));

    const QString logLine =
        QStringLiteral("[Error] G-code file writing failed - ") + processor.finalTempPath;
    const int loggedBefore = testsupport::readAll(logFilePath(false)).count(logLine.toUtf8());
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    limit.rlim_cur = static_cast<rlim_t>(size - 1);
    sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    testing::internal::CaptureStdout();
    const bool written = processor.writeGcodeHeader(common, last);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_FALSE(written);
    EXPECT_FALSE(QFile::exists(processor.finalTempPath));
    EXPECT_NE(out.find("G-code file writing failed: " +
                       processor.finalTempPath.toLocal8Bit().toStdString()),
              std::string::npos)
        << out;
    EXPECT_EQ(testsupport::readAll(logFilePath(false)).count(logLine.toUtf8()), loggedBefore + 1);
}

// Once the finished file is written, neither the body file nor the finished file is open: after
// a whole write, and when memory ran short while it was written, which leaves the writer with
// std::bad_alloc that the slicing run turns into its message (a program that slices again and
// again must not pile up open files until it quits). In a child process, as a shortage is the
// whole process's.
TEST_F(FinalFile, WrittenWholeOrRunningShortLeavesNoFileOpen) {
    using allocationshortage::Where;
    const struct {
        const char* how;
        bool runsShort;
        allocationshortage::Shortage shortage;
    } rows[] = {
        {"written whole", false, {}},
        // The first allocation once the finished file exists: the header in CR LF form.
        {"short at the header's text", true, {Where::SettingThread, 0, processor.finalTempPath}},
        // Nothing else the writer allocates takes a mebibyte: the buffer of the body's copy.
        {"short at the body's copy", true, {Where::SettingThread, std::size_t{1} << 20, QString()}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        allocationshortage::expectCleanEndInChild([&] {
            // The processor made its finished file empty; this write makes it anew.
            ASSERT_TRUE(QFile::remove(processor.finalTempPath));
            int last = 0;
            if (row.runsShort) {
                allocationshortage::set(row.shortage);
                EXPECT_THROW(processor.writeGcodeHeader(common, last), std::bad_alloc);
                EXPECT_TRUE(allocationshortage::struck());
                allocationshortage::clear();
            } else {
                EXPECT_TRUE(processor.writeGcodeHeader(common, last));
            }
            std::vector<struct stat> files(2);
            ASSERT_EQ(::stat(QFile::encodeName(processor.bodyTempPath).constData(), &files[0]), 0);
            ASSERT_EQ(::stat(QFile::encodeName(processor.finalTempPath).constData(), &files[1]), 0);
            EXPECT_EQ(testsupport::descriptorsOpenOn(files), 0);
        });
    }
}

TEST_F(FinalFile, MissingProfilesOrSettingsFail) {
    int last = 0;
    testing::internal::CaptureStdout();
    currentMachineProfile.extruder_count.value = 2;  // one profile for two cartridges
    EXPECT_FALSE(processor.writeGcodeHeader(common, last));
    currentMachineProfile.extruder_count.value = 1;
    processor.configs.clear();
    EXPECT_FALSE(processor.writeGcodeHeader(common, last));
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(QFile::exists(processor.finalTempPath));
}

}  // namespace

// A shared profile's material and the machine file's model name may hold control characters;
// in the finished file each stays inside its own line, so no firmware that ends a line at a
// CR can run what follows it.
TEST_F(FinalFile, ControlCharactersInProfileTextsNeverSplitALine) {
    host.profiles[0].filament_material =
        QString::fromUtf8("PLA\rM104 S300\nM140 S150\r\n\x1b\x7f\xc2\x85\xe2\x80\xa8X");
    currentMachineProfile.group_model = QStringLiteral("MK\r310\n");
    write();
    for (int i = 0; i < file.size(); ++i) {
        if (file[i] == '\r') {
            ASSERT_TRUE(i + 1 < file.size() && file[i + 1] == '\n') << "bare CR at byte " << i;
        } else if (file[i] == '\n') {
            ASSERT_TRUE(i > 0 && file[i - 1] == '\r') << "bare LF at byte " << i;
        }
    }
    const QList<QByteArray> lines = crlfLines(file);
    EXPECT_EQ(countOf(lines, "M104"), 0);
    EXPECT_EQ(countOf(lines, "M140"), 0);
    EXPECT_TRUE(lines.contains(";Filament_Material : PLAM104 S300M140 S150X"));
    EXPECT_TRUE(lines.contains(";MATERIAL: [PLAM104 S300M140 S150X]"));
    EXPECT_TRUE(lines.contains(";PRINTER_MODEL: [MK310]"));
}
