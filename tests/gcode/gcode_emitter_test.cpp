/*
 * Drives the G-code emitter through a real temporary body file and checks the exact stored bytes,
 * so every expected string carries CR LF line ends. Most tests reset and reopen the emitter
 * through startRun, configure retraction and flow, issue moves, retractions, tool switches or fan
 * commands, then close the file and read it back. The worked extrusion values follow from a 0.4 mm
 * width times a 0.3 mm layer over the section of 1.75 mm filament, about 0.04989 mm of filament
 * per mm of path. Other tests cover the printed reports, failures to open, write or get memory,
 * the dry run kept apart from the real state, and one emitter reused across runs.
 */
#include "gcode/gcode_emitter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <new>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/common/test_support.h"

namespace {

// Writes through a real body file, so every expectation holds the bytes as stored: CR LF.
class EmitterTest : public ::testing::Test {
protected:
    // Only the file name is set here. Opening happens in startRun, so tests that need a failing or
    // special output can open their own.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("body.tempGcodeI"));
    }

    // A fresh run: reset, open, one cartridge retracting 4.5 mm at 45 mm/s after 0.1 mm, and
    // 1.75 mm filament on 0.3 mm layers at full flow.
    void startRun(int wipeTowerFlow = 100) {
        // The reset comes before the open, so each iteration of a table-driven test starts from
        // the same state as a fresh emitter.
        emitter.resetState();
        ASSERT_TRUE(emitter.openOutput(path));
        // The arguments are a 4.5 mm pull-back at 45 mm/s (F2700), 0.1 mm of minimal extrusion, no
        // Z hop and no extra prime. Both cartridges get the same values.
        for (int c = 0; c < 2; ++c) emitter.configureRetraction(4500, 45, 100, 0, 0, c);
        // The last argument is the wipe-tower flow. At 200, wipe-tower moves extrude twice the
        // normal amount.
        emitter.configureFlow(300, 1750, {100, 100}, wipeTowerFlow);
        emitter.layerThickness = 300;
        emitter.printSpeed = 50;
    }

    // The file is closed before it is read, because the close hands over text that is still
    // gathered.
    std::string body() {
        EXPECT_TRUE(emitter.closeOutput());
        return testsupport::readAll(path).toStdString();
    }

    QTemporaryDir dir;
    QString path;
    GcodeEmitter emitter;
};

TEST_F(EmitterTest, MoveWritesOnlyChangedWords) {
    startRun();
    emitter.setZ(300);
    // From the origin to (10, 20) mm is 22.3607 mm, and 22.3607 × 0.04989 gives E1.11558. The next
    // 5 mm adds 0.24945, giving E1.36503. A speed of 30 mm/s is written as F1800.
    emitter.writeMove(IntPoint(10000, 20000), 30, 400);
    emitter.writeMove(IntPoint(15000, 20000), 30, 400);
    emitter.setZ(500);
    // A zero width makes this a G0 travel. With X and Y unchanged, only F3000 and the new Z are
    // written, and the following travel at the same speed writes no F.
    emitter.writeMove(IntPoint(15000, 20000), 50, 0);  // height only
    emitter.writeMove(IntPoint(0, 0), 50, 0);
    EXPECT_EQ(body(),
              "G1 F1800 X10.000 Y20.000 Z0.300 E1.11558\r\n"
              "G1 X15.000 Y20.000 E1.36503\r\n"
              "G0 F3000 Z0.500\r\n"
              "G0 X0.000 Y0.000\r\n");
    EXPECT_EQ(emitter.startXY(), IntPoint(0, 0));
    // No retraction or reset happened, so the filament used by cartridge 0 equals the running E
    // value.
    EXPECT_EQ(emitter.filamentLengthOf(0), emitter.extrusionValue);
}

TEST_F(EmitterTest, MoveToCurrentPositionWritesRecordsAndTimesNothing) {
    startRun();
    emitter.setZ(300);
    emitter.writeMove(IntPoint(10000, 0), 30, 400);
    // The estimator is emptied so that the check below sees only what the repeated move adds.
    emitter.moveEstimator.clearBlocks();
    const size_t points = emitter.previewPaths.back().points.size();
    const double extrusion = emitter.extrusionValue;
    // A move to the point already reached changes nothing, even at a new speed: no line, no
    // preview point, no estimator block, no extrusion, and currentFeed stays 30.
    emitter.writeMove(IntPoint(10000, 0), 60, 400);
    EXPECT_EQ(emitter.previewPaths.back().points.size(), points);
    EXPECT_TRUE(emitter.moveEstimator.blocks.empty());
    EXPECT_EQ(emitter.extrusionValue, extrusion);
    EXPECT_EQ(emitter.currentFeed, 30);
    EXPECT_EQ(body(), "G1 F1800 X10.000 Y0.000 Z0.300 E0.49890\r\n");
}

TEST_F(EmitterTest, PreviewStartsNewRecordPerPathType) {
    startRun();
    emitter.setZ(300);
    emitter.pathType = kPathTravel;
    // The travel record begins with the head's position before the move, at z 0, because setZ
    // alone moves nothing.
    emitter.writeMove(IntPoint(1000, 2000), 150, 0);
    emitter.pathType = kPathWallOuter;
    emitter.currentTool = 1;
    emitter.writeMove(IntPoint(3000, 2000), 30, 400);
    emitter.writeMove(IntPoint(3000, 4000), 30, 400);
    // A new path type opens a new preview record. The second wall move, with the same type and
    // tool, appends to the open record, so there are two records in all.
    ASSERT_EQ(emitter.previewPaths.size(), 2u);
    const PreviewPath& wall = emitter.previewPaths[1];
    EXPECT_EQ(wall.pathType, kPathWallOuter);
    EXPECT_EQ(wall.extruder, 1);
    ASSERT_EQ(wall.points.size(), 3u);  // starts where the head was
    // Preview points are in millimetres: 1000 µm becomes 1.0.
    EXPECT_EQ(wall.points[0].x, 1.0);
    EXPECT_EQ(wall.points[0].y, 2.0);
    EXPECT_EQ(wall.points[0].z, 0.3);
    EXPECT_EQ(wall.points[2].y, 4.0);
    EXPECT_EQ(emitter.previewPaths[0].points[0].z, 0.0);
}

TEST_F(EmitterTest, FanCommandsWriteChangesAndEveryFractionalPercent) {
    // Each case lists (cartridge, percent) calls and the bytes they must produce. S is the percent
    // scaled to 0..255 and truncated: 12.5 % gives 31.875, written as S31, and 50 % gives S127. A
    // fractional percent is written on every call, while a repeated whole percent, or a repeated 0
    // (M107), is written once.
    const std::vector<std::pair<std::vector<std::pair<int, double>>, std::string>> cases = {
        {{{0, 12.5}, {0, 12.5}}, "M106 T0 S31\r\nM106 T0 S31\r\n"},
        {{{0, 0}}, "M107 T0\r\n"},
        {{{1, 50}, {1, 50}}, "M106 T1 S127\r\n"},
        {{{0, 100}, {0, 0}, {0, 0}}, "M106 T0 S255\r\nM107 T0\r\n"},
    };
    for (const auto& [calls, expected] : cases) {
        startRun();
        for (const auto& [cartridge, percent] : calls) emitter.emitFan(cartridge, percent);
        EXPECT_EQ(body(), expected);
    }
}

TEST_F(EmitterTest, ExtrusionResetOnlyRightAfterUnretraction) {
    struct Case {
        int flavor;
        std::string expected;
    };
    // All four flavors share these two lines. The 10 mm move takes E from 9999.9 to 10000.39890,
    // and the 4.5 mm pull-back writes E9995.89890.
    const std::string start =
        "G1 F1800 X10.000 Y0.000 Z0.300 E10000.39890\r\n"
        "G1 F2700 E9995.89890\r\n";
    // The un-retraction adds the 0.5 mm extra prime. Flavors 0 and 1 then write G92 E0, so the
    // next 10 mm move writes E0.49890. Flavors 2 and 3 keep counting, up to E10001.39780. Flavor 1
    // un-retracts with G11 rather than an E move, although its retraction is still a G1 line.
    const std::vector<Case> cases = {
        {0, start + "G1 F2700 E10000.89890\r\nG92 E0\r\nG1 F1800 X20.000 Y0.000 E0.49890\r\n"},
        {2, start + "G1 F2700 E10000.89890\r\nG1 F1800 X20.000 Y0.000 E10001.39780\r\n"},
        {3, start + "G1 F2700 E10000.89890\r\nG1 F1800 X20.000 Y0.000 E10001.39780\r\n"},
        {1, start + "G11\r\nG92 E0\r\nG1 F1800 X20.000 Y0.000 E0.49890\r\n"},
    };
    for (const Case& c : cases) {
        startRun();
        // The fifth argument, 500, is the 0.5 mm extra prime added at un-retraction.
        for (int t = 0; t < 2; ++t) emitter.configureRetraction(4500, 45, 100, 0, 500, t);
        emitter.useFlavor(c.flavor);
        emitter.setZ(300);
        // E starts just below 10000 mm so that this move crosses the mark. The reset waits for the
        // next un-retraction instead of happening during an extrusion move.
        emitter.extrusionValue = 9999.9;
        emitter.writeMove(IntPoint(10000, 0), 30, 400);  // past 10000 mm: no reset here
        emitter.writeRetraction(false);
        emitter.writeMove(IntPoint(20000, 0), 30, 400);
        EXPECT_EQ(body(), c.expected) << "flavor " << c.flavor;
    }
}

TEST_F(EmitterTest, CommentLineEndsDependOnFlavor) {
    // Flavor 3 ends comment lines with an extra CR, which CR LF storage turns into "\r\r\n". Plain
    // text and the lone newline are stored the same way in every flavor.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, ";TYPE:FILL\r\nG28\r\n\r\n"},
        {1, ";TYPE:FILL\r\nG28\r\n\r\n"},
        {3, ";TYPE:FILL\r\r\nG28\r\n\r\n"},
    };
    for (const auto& [flavor, expected] : cases) {
        startRun();
        emitter.useFlavor(flavor);
        emitter.writeComment("TYPE:%s", "FILL");
        emitter.writeText("G28\n");
        emitter.writeNewline();
        EXPECT_EQ(body(), expected) << "flavor " << flavor;
    }
}

TEST_F(EmitterTest, RetractionFollowsMinimalExtrusionUnlessForced) {
    startRun();
    emitter.setZ(300);
    emitter.writeMove(IntPoint(1000, 0), 30, 400);
    emitter.writeRetraction(false);  // below the minimal extrusion, but the first one
    emitter.writeRetraction(false);  // already retracted
    // Before moving, the emitter un-retracts back to E0.04989 (no extra prime is configured) and
    // then extrudes 1 mm more, to E0.09978.
    emitter.writeMove(IntPoint(2000, 0), 30, 400);
    emitter.writeRetraction(false);  // only 0.05 mm since the last retraction
    // Forcing skips the minimal-extrusion check: from E0.09978 the pull-back writes E-4.40022.
    emitter.writeRetraction(true);
    EXPECT_EQ(body(),
              "G1 F1800 X1.000 Y0.000 Z0.300 E0.04989\r\n"
              "G1 F2700 E-4.45011\r\n"
              "G1 F2700 E0.04989\r\n"
              "G1 F1800 X2.000 Y0.000 E0.09978\r\n"
              "G1 F2700 E-4.40022\r\n");
    // A forced retraction still records lastRetractionE, the value from which the minimal
    // extrusion of later retractions is measured.
    EXPECT_EQ(emitter.lastRetractionE, emitter.extrusionValue);
}

TEST_F(EmitterTest, ZHopLiftsOnRetractionAndReturnsOnUnretraction) {
    startRun();
    // The fourth argument, 200, is a 0.2 mm hop. The retraction lifts Z from 0.3 to 0.5 with G1,
    // and the travel runs lifted at F9000. The next extrusion move first lowers back to 0.3, then
    // un-retracts with the 0.5 mm prime: 0.49890 + 0.5 gives E0.99890.
    emitter.configureRetraction(4500, 45, 100, 200, 500, 0);
    emitter.setZ(300);
    emitter.writeMove(IntPoint(10000, 0), 30, 400);
    emitter.writeRetraction(false);
    emitter.writeMove(IntPoint(20000, 0), 150, 0);
    emitter.writeMove(IntPoint(30000, 0), 30, 400);
    EXPECT_EQ(body(),
              "G1 F1800 X10.000 Y0.000 Z0.300 E0.49890\r\n"
              "G1 F2700 E-4.00110\r\n"
              "G1 Z0.500\r\n"
              "G0 F9000 X20.000 Y0.000\r\n"
              "G1 Z0.300\r\n"
              "G1 F2700 E0.99890\r\n"
              "G1 F1800 X30.000 Y0.000 E1.49780\r\n");
}

TEST_F(EmitterTest, FirstMoveAfterTheSwitchFromNoToolIsNotLoweredByTheHop) {
    // The print starts with the switch from no cartridge, which retracts nothing and hops
    // nothing; the first move's un-retraction then has no height to return to (the reset
    // height 0 is the plate). Once a move was written, the hop of the cartridge that lifted
    // is undone again, by cartridge 1's own value.
    for (int run = 0; run < 2; ++run) {
        // The second iteration shows that resetState brings back the no-tool start, including the
        // missing hop height.
        SCOPED_TRACE(run == 0 ? "first run" : "after a reset");
        startRun();
        emitter.configureRetraction(4500, 45, 100, 200, 0, 0);
        emitter.configureRetraction(4500, 45, 100, 600, 0, 1);
        // The tool change lifts 2 mm from the reset height 0, written as G0 F3000 Z2.000.
        emitter.toolChangeLoweringBed = 2000;
        emitter.currentTool = GcodeEmitter::kNoTool;
        emitter.switchExtruder(1);
        emitter.setZ(300);
        emitter.writeMove(IntPoint(10000, 0), 30, 400);
        emitter.writeRetraction(false);
        emitter.writeMove(IntPoint(20000, 0), 150, 0);
        emitter.writeMove(IntPoint(30000, 0), 30, 400);
        // The switch from no tool writes no pull-back. The first move's un-retraction is E0.00000
        // with no G1 Z line. Cartridge 1's 0.6 mm hop lifts to Z0.900, and the head lowers to
        // 0.300 before the next extrusion.
        EXPECT_EQ(body(),
                  "\r\nG0 F3000 Z2.000\r\nT1\r\n\r\n"
                  "G1 F2700 E0.00000\r\n"
                  "G1 F1800 X10.000 Y0.000 Z0.300 E0.49890\r\n"
                  "G1 F2700 E-4.00110\r\n"
                  "G1 Z0.900\r\n"
                  "G0 F9000 X20.000 Y0.000\r\n"
                  "G1 Z0.300\r\n"
                  "G1 F2700 E0.49890\r\n"
                  "G1 F1800 X30.000 Y0.000 E0.99780\r\n");
    }
}

TEST_F(EmitterTest, WipeTowerLiftsHeadAndUsesItsOwnFlow) {
    // A flow of 200 doubles wipe-tower extrusion, so 10 mm gives E0.99780 instead of 0.49890.
    startRun(200);
    emitter.setZ(300);
    emitter.pathType = kPathWipeTower;
    emitter.wipeTowerMode = true;
    emitter.writeMove(IntPoint(10000, 0), 30, 400);
    // In wipe-tower mode, the retraction lifts the head from 0.3 to 0.6 with G0 at F3000 and sets
    // headLifted.
    emitter.writeRetraction(false);
    EXPECT_TRUE(emitter.headLifted);
    emitter.wipeTowerMode = false;
    emitter.pathType = kPathTravel;
    // The next travel first lowers the head to 0.3 and clears headLifted, then travels at F9000.
    emitter.writeMove(IntPoint(20000, 0), 150, 0);
    EXPECT_FALSE(emitter.headLifted);

    // The measured form neither lowers the head nor uses the wipe-tower flow.
    emitter.pathType = kPathWipeTower;
    // The call returns 10.0 for the 10 mm extruding move. It un-retracts to E0.99780 with no
    // prime, then adds the normal 0.49890.
    EXPECT_EQ(emitter.writeMoveMeasured(IntPoint(30000, 0), 30, 400), 10.0);
    emitter.headLifted = true;
    // With headLifted set by hand, the zero-width measured move writes a plain G0 with no lowering
    // line and returns 0.0.
    EXPECT_EQ(emitter.writeMoveMeasured(IntPoint(40000, 0), 30, 0), 0.0);
    EXPECT_EQ(body(),
              "G1 F1800 X10.000 Y0.000 Z0.300 E0.99780\r\n"
              "G1 F2700 E-3.50220\r\n"
              "G0 F3000 Z0.600\r\n"
              "G0 F3000 Z0.300\r\n"
              "G0 F9000 X20.000 Y0.000\r\n"
              "G1 F2700 E0.99780\r\n"
              "G1 F1800 X30.000 Y0.000 E1.49671\r\n"
              "G0 X40.000 Y0.000\r\n");
}

TEST_F(EmitterTest, ToolSwitchesFromNoToolYet) {
    startRun();
    // The tool-change pull-back is 14.5 mm, at 20 mm/s (F1200) for cartridge 0 and at 25 mm/s
    // (F1500) for cartridge 1.
    emitter.configureToolChange(14500, 20, 0, 0, 0);
    emitter.configureToolChange(14500, 25, 0, 0, 1);
    emitter.toolChangeLoweringBed = 2000;
    emitter.currentTool = GcodeEmitter::kNoTool;

    emitter.switchExtruder(0);  // nothing loaded yet: nothing to pull back
    EXPECT_EQ(emitter.currentFeed, 50) << "the lift's F word is the last one written";
    emitter.setZ(300);
    emitter.writeMove(IntPoint(10000, 0), 30, 400);  // un-retracts although nothing retracted
    // The switch writes G92 E0, pulls cartridge 0 back at its own F1200, and lifts 2 mm above 0.3
    // to Z2.300 before T1.
    emitter.switchExtruder(1);  // cartridge 0 is left: pulled back like at every later switch
    // Switching back pulls cartridge 1 back at its own F1500.
    emitter.switchExtruder(0);
    const double timeAfterSwitches = emitter.printSeconds();
    emitter.switchExtruder(0);  // the current tool: nothing
    EXPECT_EQ(emitter.printSeconds(), timeAfterSwitches);
    // Three switches at 8.5 s each make 25.5 s.
    EXPECT_EQ(timeAfterSwitches, 3 * 8.5);
    // Tool-change pull-backs do not count as used filament. Cartridge 0 shows only its 10 mm move,
    // and cartridge 1 shows nothing.
    EXPECT_NEAR(emitter.filamentLengthOf(0), 0.49890, 1e-5);
    EXPECT_EQ(emitter.filamentLengthOf(1), 0.0);
    EXPECT_EQ(body(),
              "\r\nG0 F3000 Z2.000\r\nT0\r\n\r\n"
              "G1 F2700 E0.00000\r\n"
              "G1 F1800 X10.000 Y0.000 Z0.300 E0.49890\r\n"
              "G92 E0\r\n"
              "G1 F1200 E-14.50000\r\n"
              "\r\nG0 F3000 Z2.300\r\nT1\r\n\r\n"
              "G1 F1500 E-14.50000\r\n"
              "\r\nG0 F3000 Z2.300\r\nT0\r\n\r\n");
}

TEST_F(EmitterTest, ToolSwitchTimeDependsOnStandbyAndPreheat) {
    struct Case {
        bool standby;
        bool preheat;
        double seconds;
    };
    // Only the switch's own time is counted: 8.5 s without standby, 30 s with standby and preheat,
    // and 85 s with standby but no preheat.
    for (const Case& c :
         {Case{false, true, 8.5}, Case{true, true, 30.0}, Case{true, false, 85.0}}) {
        startRun();
        emitter.standbyEnabled[1] = c.standby;
        emitter.preheatEnabled[1] = c.preheat;
        emitter.switchExtruder(1);
        EXPECT_EQ(emitter.printSeconds(), c.seconds);
        // The file is closed so that the next startRun opens a clean one.
        body();
    }
}

TEST_F(EmitterTest, TotalsReportTimeAndCartridgeZeroFilament) {
    // Below an hour, the fraction is dropped and no hours are shown. From 3600 s on, hours appear:
    // 7384.2 s is 2 h 3 min 4.2 s, printed as 4 sec.
    const std::vector<std::pair<double, std::string>> cases = {
        {3599.9, "Print time: 59 mins 59 sec\n"},
        {3600.0, "Print time: 1 hours 0 mins 0 sec\n"},
        {7384.2, "Print time: 2 hours 3 mins 4 sec\n"},
    };
    for (const auto& [seconds, timeLine] : cases) {
        startRun();
        emitter.printTime = seconds;
        emitter.usedFilament[0] = 1000.0;
        emitter.usedFilament[1] = 5000.0;
        emitter.supportFilament = 2500.0;
        testing::internal::CaptureStdout();
        const bool ok = emitter.closeAndReport();
        // printf output may still be buffered, so it is flushed before the capture is read.
        std::fflush(stdout);
        const std::string report = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(ok);
        // Only cartridge 0's 1000 mm is reported as filament; cartridge 1's 5000 mm does not
        // appear. The grams match 1.25 g/cm³ over the 2.405 mm² section of 1.75 mm filament: 1 m
        // gives 3.0066 g, printed as 3.01, and 2.5 m of support gives 7.52.
        EXPECT_EQ(report, timeLine +
                              "Filament: 1.00 meter / 3.01 g\n"
                              "support Filament: 2.50 meter / 7.52 g\n");
    }
}

TEST_F(EmitterTest, FileSizeReportCountsStoredBytes) {
    struct Case {
        std::string text;
        std::string report;
    };
    // Sizes are counted after CR LF expansion. Exactly 1 MiB is still reported in kilobytes, 3 MiB
    // is reported in MB in a padded field, and 1000 bytes print nothing.
    const std::vector<Case> cases = {
        {std::string(1048576, 'x'), "Wrote 1024.0 kilobytes.\n"},
        {std::string(3 * 1048576, 'x'), "Wrote   3.0 MB.\n"},
        // Stored as CR LF: 524288 line feeds are exactly 1 MiB on disk.
        {std::string(524288, '\n'), "Wrote 1024.0 kilobytes.\n"},
        {std::string(1000, 'x'), ""},
    };
    for (const Case& c : cases) {
        startRun();
        emitter.writeText(c.text);
        testing::internal::CaptureStdout();
        emitter.reportFileSize();
        std::fflush(stdout);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.report);
        const qint64 stored = body().size();
        // Only the line-feed case checks the stored size, showing that each LF took two bytes.
        if (c.text[0] == '\n') {
            EXPECT_EQ(stored, 1048576);
        }
    }
}

TEST_F(EmitterTest, UnopenableOutputWritesNowhereAndFailsTheClose) {
    emitter.resetState();
    // The subdirectory does not exist, so the open fails. Later writes must go nowhere, not even
    // to stdout.
    EXPECT_FALSE(emitter.openOutput(dir.filePath(QStringLiteral("missing/body.tempGcodeI"))));
    testing::internal::CaptureStdout();
    emitter.writeComment("LAYER:%d", 0);
    emitter.setZ(300);
    emitter.writeMove(IntPoint(1000, 0), 30, 0);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    // The report is discarded; only the false return matters here.
    EXPECT_FALSE(emitter.closeAndReport());
    testing::internal::GetCapturedStdout();
}

TEST_F(EmitterTest, WriteErrorIsReportedAtClose) {
    // /dev/full opens normally but fails every write for lack of space. The failure surfaces only
    // when the file is closed.
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    emitter.resetState();
    ASSERT_TRUE(emitter.openOutput(QStringLiteral("/dev/full")));
    emitter.writeText("G28\n");
    EXPECT_FALSE(emitter.closeOutput());
}

TEST_F(EmitterTest, StreamIsClosedOnce) {
    startRun();
    emitter.writeText("G28\n");
    EXPECT_TRUE(emitter.closeOutput());  // the cancel path
    // A second close finds no stream and still returns true, as happens when a cancelled run has
    // already closed the file.
    EXPECT_TRUE(emitter.closeOutput());  // nothing left to close
    emitter.resetState();
    // A reset after the close must leave the stored file untouched.
    EXPECT_EQ(testsupport::readAll(path), "G28\r\n");
}

// A body file that its run never closed still gets everything written to it, whether the next
// run opens its own file, resets the emitter, or the emitter goes away.
TEST_F(EmitterTest, FileLeftOpenIsCompleted) {
    const QString second = dir.filePath(QStringLiteral("second.tempGcodeI"));
    const QString third = dir.filePath(QStringLiteral("third.tempGcodeI"));
    {
        GcodeEmitter own;
        ASSERT_TRUE(own.openOutput(path));
        own.writeText("G28\n");
        // Opening a second file while the first is open completes the first one with its G28 line.
        ASSERT_TRUE(own.openOutput(second));
        own.writeText("G29\n");
        // The reset completes the second file.
        own.resetState();
        EXPECT_EQ(testsupport::readAll(second), "G29\r\n");
        ASSERT_TRUE(own.openOutput(third));
        // The emitter's end completes the third file: 300000 bytes plus CR LF make 300002.
        own.writeText(std::string(300000, 'x') + "\n");
    }
    EXPECT_EQ(testsupport::readAll(path), "G28\r\n");
    EXPECT_EQ(testsupport::readAll(third).size(), 300002);
}

// The threads of this process, by their ids.
std::set<std::string> threadsOfThisProcess() {
    std::set<std::string> threads;
    // Each entry under /proc/self/task, on Linux, is named after a thread id.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        threads.insert(entry.path().filename().string());
    return threads;
}

// Memory running short when the last text gathered is handed over, as the body file is closed
// at the end of a run: the close raises the shortage, and the body file is closed and its
// writer thread ended all the same, not left until the next run or the emitter's end. The text
// handed over before is in the file; the next run writes its whole file.
TEST_F(EmitterTest, ShortageAtTheLastHandOverLeavesNoFileOpenAndNoThread) {
    const std::set<std::string> before = threadsOfThisProcess();
    startRun();
    std::vector<std::string> writer;
    const std::set<std::string> running = threadsOfThisProcess();
    // The only thread that appears after startRun is the writer thread started by the open.
    std::set_difference(running.begin(), running.end(), before.begin(), before.end(),
                        std::back_inserter(writer));
    ASSERT_EQ(writer.size(), 1u);
    emitter.writeText(std::string(300000, 'x') + "\n");  // handed over as it is written
    emitter.writeText("G28\n");                          // still gathered at the close
    // The file's identity is recorded with stat so that descriptorsOpenOn can look for descriptors
    // still open on it after the close.
    std::vector<struct stat> bodyFile(1);
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &bodyFile[0]), 0);

    // The fault makes the final hand-over throw bad_alloc. It is switched off right after, so
    // later runs hand over normally.
    setBodyHandOverFaultForTesting(true);
    EXPECT_THROW(emitter.closeOutput(), std::bad_alloc);
    setBodyHandOverFaultForTesting(false);
    ASSERT_EQ(testsupport::descriptorsOpenOn(bodyFile), 0) << "the body file was left open";
    {
        // The thread was joined; its id leaves the list as the system ends the thread.
        const testsupport::Watchdog bound("the body file's writer thread");
        // The Watchdog bounds this wait, so a thread that never ends fails the test instead of
        // hanging it.
        while (threadsOfThisProcess().count(writer[0]) != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Only the text handed over before the fault reached the file: 300002 bytes, without G28.
    EXPECT_EQ(testsupport::readAll(path).size(), 300002);

    startRun();
    emitter.writeText("G28\n");
    EXPECT_EQ(body(), "G28\r\n");
}

// The calls of one small print: a first tool switch from the start tool, moves, a wipe-tower
// retraction that leaves the head lifted, and a dry run.
struct RunResult {
    QByteArray bytes;
    double dryRunSeconds = 0.0;
};

// Returns empty bytes if the open fails, which the caller's isEmpty check catches.
RunResult writeRun(GcodeEmitter& emitter, const QString& path, int startTool) {
    RunResult result;
    emitter.resetState();
    if (!emitter.openOutput(path)) return result;
    const std::array<double, 13> limits{600,  600, 40,    25, 0.01, 2500, 2500,
                                        2500, 100, 10000, 25, 0.4,  5};
    emitter.moveEstimator.setLimits(limits);
    emitter.dryRunEstimator.setLimits(limits);
    for (int c = 0; c < 2; ++c) {
        emitter.configureRetraction(4500, 45, 100, 0, 0, c);
        emitter.configureToolChange(14500, 20, 0, 0, c);
    }
    emitter.configureFlow(300, 1750, {100, 100}, 100);
    emitter.printSpeed = 50;
    emitter.layerThickness = 300;
    emitter.toolChangeLoweringBed = 2000;
    // The start tool is kNoTool or 0, so the switch to 1 either skips or writes the pull-back of a
    // tool.
    emitter.currentTool = startTool;

    emitter.setZ(300);
    emitter.wipeTowerMode = false;
    emitter.pathType = kPathSkirt;
    emitter.switchExtruder(1);
    emitter.writeMove(IntPoint(10000, 0), 30, 400);
    emitter.writeMove(IntPoint(10000, 10000), 30, 400);
    emitter.pathType = kPathWipeTower;
    emitter.wipeTowerMode = true;
    emitter.writeMove(IntPoint(20000, 10000), 30, 400);
    // The forced wipe-tower retraction leaves the head lifted, which a later run must not inherit.
    emitter.writeRetraction(true);
    // The moves' estimate goes into printTime before the dry run, which uses its own estimator.
    emitter.printTime += emitter.moveEstimator.calculate();
    emitter.moveEstimator.clearBlocks();

    emitter.dryRunMove(IntPoint(5000, 5000), 150, 0);
    emitter.dryRunMove(IntPoint(15000, 5000), 30, 400);
    emitter.dryRunRetraction(false);
    emitter.dryRunMove(IntPoint(15000, 9000), 150, 0);
    result.dryRunSeconds = emitter.dryRunEstimator.calculate();
    emitter.dryRunEstimator.clearBlocks();

    // The closing comment prints the total time, so any estimator state left between runs shows up
    // in the bytes.
    emitter.writeComment("time %f", emitter.printSeconds());
    emitter.closeOutput();
    result.bytes = testsupport::readAll(path);
    return result;
}

TEST_F(EmitterTest, EveryRunWritesWhatAFreshEmitterWrites) {
    // Alternating start tools means each reused run follows a run with the other start tool, so
    // leftover state would differ from the fresh emitter's output.
    for (int startTool : {GcodeEmitter::kNoTool, 0, GcodeEmitter::kNoTool, 0}) {
        const RunResult reused = writeRun(emitter, path, startTool);
        GcodeEmitter fresh;
        const RunResult first =
            writeRun(fresh, dir.filePath(QStringLiteral("fresh.gcode")), startTool);
        ASSERT_FALSE(first.bytes.isEmpty());
        EXPECT_EQ(reused.bytes, first.bytes) << "start tool " << startTool;
        EXPECT_EQ(reused.dryRunSeconds, first.dryRunSeconds) << "start tool " << startTool;
    }
    // From "no tool yet" the switch writes no retraction of a tool.
    const QByteArray fromNone = writeRun(emitter, path, GcodeEmitter::kNoTool).bytes;
    EXPECT_TRUE(fromNone.startsWith("\r\nG0 F3000 Z2.000\r\nT1\r\n")) << fromNone.constData();
    const QByteArray fromZero = writeRun(emitter, path, 0).bytes;
    EXPECT_TRUE(fromZero.startsWith("G1 F1200 E-14.50000\r\n")) << fromZero.constData();
}

TEST_F(EmitterTest, DryRunWritesNothingAndKeepsItsOwnState) {
    startRun();
    emitter.configureRetraction(4500, 45, 100, 0, 500, 0);
    emitter.setZ(300);
    emitter.dryRunMove(IntPoint(10000, 0), 30, 400);
    emitter.dryRunRetraction(false);
    EXPECT_TRUE(emitter.dryRunRetracted);
    emitter.dryRunMove(IntPoint(20000, 0), 150, 0);
    emitter.dryRunMove(IntPoint(30000, 0), 30, 400);
    EXPECT_FALSE(emitter.dryRunRetracted);
    // This is filament per mm² of path section: the 0.3 mm layer over the filament's section. Two
    // 10 mm moves at 0.4 mm width, plus the 0.5 mm prime, give the value; the retraction and its
    // undo cancel out.
    const double perMm = 0.3 / (3.141592653589793 * 0.875 * 0.875);
    EXPECT_NEAR(emitter.dryRunExtrusionValue, 2 * 10 * 0.4 * perMm + 0.5, 1e-12);
    EXPECT_EQ(emitter.dryRunPosition.x, 30000);
    EXPECT_EQ(emitter.dryRunEstimator.blocks.size(), 5u);  // 3 moves, retraction, un-retraction

    // The real position, extrusion, retraction flag, estimator and preview all keep their reset
    // values.
    EXPECT_EQ(emitter.position.x, 0);
    EXPECT_EQ(emitter.extrusionValue, 0.0);
    EXPECT_FALSE(emitter.retracted);
    EXPECT_TRUE(emitter.moveEstimator.blocks.empty());
    EXPECT_TRUE(emitter.previewPaths.empty());

    // In the default flavor, the reset zeroes the dry-run value.
    emitter.resetDryRunExtrusionValue();
    EXPECT_EQ(emitter.dryRunExtrusionValue, 0.0);
    EXPECT_EQ(body(), "");

    // Flavor 3 has no dry-run retraction; flavor 2 keeps the dry-run extrusion value.
    startRun();
    emitter.useFlavor(3);
    emitter.setZ(300);
    emitter.dryRunMove(IntPoint(10000, 0), 30, 400);
    // Even when forced, flavor 3 writes no dry-run retraction.
    emitter.dryRunRetraction(true);
    EXPECT_FALSE(emitter.dryRunRetracted);
    emitter.useFlavor(2);
    emitter.resetDryRunExtrusionValue();
    EXPECT_GT(emitter.dryRunExtrusionValue, 0.0);
    body();
}

TEST(PathTypeForStyle, NamesMapToCodesAndUnknownNamesKeepTheCode) {
    const std::vector<std::pair<std::string, int>> table = {
        {"travel", 0},        {"SKIRT", 1},       {"SKIN", 2},       {"WALL-INNER", 3},
        {"WALL-OUTER", 4},    {"FILL", 5},        {"SUPPORT", 6},    {"PRERETRACT0", 7},
        {"OVERMOVE0", 8},     {"PRERETRACTX", 9}, {"OVERMOVEX", 10}, {"RAFT", 11},
        {"SUPPORT_SKIN", 12}, {"WIPE_TOWER", 13},
    };
    // The fallback 99 never appears, so every listed name is known. The match is exact: "Travel"
    // is not "travel", and an empty name returns the given code.
    for (const auto& [name, code] : table) EXPECT_EQ(pathTypeForStyle(name, 99), code) << name;
    EXPECT_EQ(pathTypeForStyle("Travel", 5), 5);
    EXPECT_EQ(pathTypeForStyle("", 7), 7);
}

}  // namespace

// After "G92 E0" the printer's E axis reads 0; the estimate must not count the reset as a
// retraction of the whole length extruded so far.
TEST_F(EmitterTest, ExtrusionResetAddsNoTimeToTheEstimate) {
    const std::array<double, MotionTimeEstimator::kLimitCount> limits{
        200, 200, 12, 25, 0, 1000, 1000, 100, 5000, 1000, 10, 0.4, 5};
    auto estimate = [&](bool reset) {
        startRun();
        emitter.moveEstimator.setLimits(limits);
        emitter.setZ(300);
        // Forty strokes of about 100 mm alternate between x = 0 and x = 100 mm, each 1 µm higher
        // in y. At 0.04989 per mm they build E up to about 199.6 mm.
        for (int i = 0; i < 40; ++i) emitter.writeMove(IntPoint(i % 2 ? 0 : 100000, i), 50, 400);
        // The reset drops E to 0 before the last move. If that drop were taken as a 199.6 mm
        // retraction, the two estimates would differ.
        if (reset) emitter.resetExtrusionValue();
        emitter.writeMove(IntPoint(0, 10000), 50, 400);
        const double seconds = emitter.moveEstimator.calculate();
        body();
        return seconds;
    };
    EXPECT_NEAR(estimate(true), estimate(false), 1e-6);
}

// A head lift writes its own F word; a following move at the speed used before the lift must
// write F again instead of running at the lifting speed.
TEST_F(EmitterTest, MoveAfterAHeadLiftWritesItsFeedAgain) {
    startRun();
    emitter.configureToolChange(14500, 20, 0, 0, 0);
    emitter.configureToolChange(14500, 20, 0, 0, 1);
    emitter.toolChangeLoweringBed = 2000;
    emitter.setZ(300);
    emitter.writeMove(IntPoint(1000, 0), 30, 400);
    emitter.switchExtruder(1);
    // The pull-back wrote F1200 and the lift wrote F3000, so this travel at 20 mm/s must write
    // F1200 again.
    emitter.writeMove(IntPoint(2000, 0), 20, 0);  // the tool-change retraction speed
    const std::string text = body();
    EXPECT_NE(text.find("T1\r\n\r\nG0 F1200 X2.000 Y0.000"), std::string::npos) << text;
}
