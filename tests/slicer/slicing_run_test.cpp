// Whole slicing runs from placed models and a printer folder's shipped profiles to the finished
// G-code file, compared with golden files, repeated for sameness, and made to fail.

#include "slicer/slicing_run.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/thread_start.h"
#include "engine/volume_container.h"
#include "gcode/gcode_emitter.h"
#include "model/model_io.h"
#include "platform/version.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_manager.h"
#include "profiles/setting_ranges.h"
#include "slicer/final_file.h"
#include "slicer/headless_host.h"
#include "slicer/slice_value_check.h"
#include "slicer/zelk_fff_processor.h"
#include "tests/common/test_support.h"
#include "tests/model/mesh_builders.h"
#include "tests/common/allocation_shortage.h"
#include "tests/slicer/headless_window.h"

namespace {

using slicertest::Window;

class SlicingRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        savedGlobals = appGlobals;
        savedMachine = currentMachineProfile;
        savedThreads = omp_get_max_threads();
    }
    void TearDown() override {
        appGlobals = savedGlobals;
        currentMachineProfile = savedMachine;
        omp_set_num_threads(savedThreads);
    }

    // The machine file and the shipped PLA profile of every cartridge of a printer folder.
    void loadPrinter(const char* folder) {
        appGlobals.modelProfileFolder =
            QStringLiteral(VELTA_SOURCE_DIR "/profile/") + QLatin1String(folder) + QLatin1Char('/');
        appGlobals.recentProfileFolder = dir.filePath(QStringLiteral("recent")) + QLatin1Char('/');
        ASSERT_TRUE(loadProfiles());
    }

    // Every profile of the current folders, loaded as the program loads them in advanced mode.
    bool loadProfiles() {
        ::testing::internal::CaptureStdout();
        const bool loaded =
            ProfileManager(&profiles, &common, &configs).loadAllProfiles("advanced", true);
        ::testing::internal::GetCapturedStdout();
        return loaded;
    }

    // The PLA profile of a printer folder as reading holds it; the read's adjustments go to
    // adjusted.
    static SliceProfile readPla(const QString& folder, QStringList& adjusted) {
        SliceProfile read;
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(read.load(folder + QStringLiteral("profile_setting_value_PLA.ini"), false));
        AdjustedSettings records;
        ProfileManager().keepWithinProgramLimits(read, &records);
        adjusted = adjustedEntries(records);
        ::testing::internal::GetCapturedStdout();
        return read;
    }

    // A copy of a printer folder whose shipped PLA profile has the words after the colon of
    // some lines (named as the file names them) replaced, made the model's default folder;
    // returns the folder path.
    QString editedPrinterFolder(const char* model,
                                std::initializer_list<std::pair<const char*, const char*>> edits) {
        const QString shipped =
            QStringLiteral(VELTA_SOURCE_DIR "/profile/") + QLatin1String(model) + QLatin1Char('/');
        const QString folder = dir.filePath(QLatin1String(model)) + QLatin1Char('/');
        QDir(folder).removeRecursively();
        EXPECT_TRUE(QDir().mkpath(folder));
        for (const QString& name : QDir(shipped).entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(shipped + name, folder + name));
        const QString pla = folder + QStringLiteral("profile_setting_value_PLA.ini");
        QByteArray text = testsupport::readAll(pla);
        for (const auto& edit : edits) {
            const QByteArray key = QByteArray("\n") + edit.first + ":";
            const int at = text.indexOf(key);
            EXPECT_GT(at, 0) << edit.first;
            const int start = at + key.size();
            text.replace(start, text.indexOf('\r', start) - start,
                         *edit.second ? QByteArray(" ") + edit.second : QByteArray());
        }
        EXPECT_TRUE(testsupport::writeAll(pla, text));
        appGlobals.modelProfileFolder = folder;
        appGlobals.recentProfileFolder = dir.filePath(QStringLiteral("recent")) + QLatin1Char('/');
        return folder;
    }

    // The first line of a G-code file that would take the current machine somewhere it cannot
    // go, or "" when there is none: a position outside the build volume, a move that
    // extrudes backwards or more filament than the path is long, a fan above full, a nozzle
    // above 260 or a bed above 110 degrees or a heater set below 0.
    static std::string outsideThePrinter(const QByteArray& file) {
        const MachineProfile& m = currentMachineProfile;
        double x = 0, y = 0, e = 0;
        int number = 0;
        for (QByteArray line : file.split('\n')) {
            ++number;
            // A line without a comment is kept whole (left() of -1 would give nothing).
            if (line.contains(';')) line.truncate(line.indexOf(';'));
            line = line.trimmed();
            const QList<QByteArray> words = line.split(' ');
            const QByteArray& command = words[0];
            const auto field = [&](char letter, double* value) {
                for (const QByteArray& w : words) {
                    if (w.size() > 1 && w[0] == letter) {
                        *value = w.mid(1).toDouble();
                        return true;
                    }
                }
                return false;
            };
            double v = 0;
            bool bad = false;
            if (command == "G0" || command == "G1") {
                const double fromX = x, fromY = y;
                if (field('X', &x)) bad |= x < 0 || x > m.machine_width.value;
                if (field('Y', &y)) bad |= y < 0 || y > m.machine_depth.value;
                if (field('Z', &v)) bad |= v < 0 || v > m.machine_height.value;
                if (field('F', &v)) bad |= v <= 0;
                const double length = std::hypot(x - fromX, y - fromY);
                if (field('E', &v)) {
                    if (length > 0) bad |= v < e || v - e > length;
                    e = v;
                }
            } else if (command == "G92") {
                if (field('E', &v)) e = v;
            } else if (command == "M106") {
                bad = field('S', &v) && (v < 0 || v > 255);
            } else if (command == "M104" || command == "M109") {
                bad = field('S', &v) && (v < 0 || v > 260);
            } else if (command == "M140" || command == "M190") {
                bad = field('S', &v) && (v < 0 || v > 110);
            }
            if (bad) return "line " + std::to_string(number) + ": " + line.toStdString();
        }
        return std::string();
    }

    // A cube of the given edge (mm) placed with its centre at (x, y) on the plate, as the
    // window places a loaded model: the mesh in its own coordinates, the frame on the bed.
    static void addCube(Window& window, double edge, double x, double y, int cartridge,
                        const QString& name) {
        zelkVolume model;
        const auto um = static_cast<std::int64_t>(edge * 1000.0);
        meshbuild::addBox(model, 0, 0, 0, um, um, um);
        meshbuild::finish(model);
        model.parts.back().cartridgeIndex = cartridge;
        model.parts.back().name = name;
        window.scene.appendVolume(model);
        zelkVolume* stored = window.scene.getVolume(window.scene.count() - 1);
        stored->relink();
        stored->placement.translate(x, y, edge / 2.0);
    }

    // A triangular slab (corners 12 mm from its axis, 5 to 8 mm high) on three spikes: under
    // each corner the slab narrows to a single vertex on the plate, so the body touches the
    // plate at three points only; its flat underside between them is an overhang. Placed with
    // its axis at (x, y).
    static void addSlabOnThreePoints(Window& window, double x, double y) {
        constexpr std::int64_t radius = 12000;
        constexpr std::int64_t underside = 5000;
        constexpr std::int64_t top = 8000;
        constexpr double spike = 3000.0;  // how far along each edge a spike reaches
        std::array<IntPoint, 3> corner;
        for (int i = 0; i < 3; ++i) {
            const double angle = (90.0 + 120.0 * i) * M_PI / 180.0;
            corner[i] = IntPoint(std::llround(radius * std::cos(angle)),
                                 std::llround(radius * std::sin(angle)));
        }
        // The point at the given distance from corner a toward corner b.
        auto toward = [&](int a, int b) {
            const double dx = static_cast<double>(corner[b].X - corner[a].X);
            const double dy = static_cast<double>(corner[b].Y - corner[a].Y);
            const double k = spike / std::hypot(dx, dy);
            return IntPoint(corner[a].X + std::llround(dx * k), corner[a].Y + std::llround(dy * k));
        };
        zelkVolume model;
        std::array<std::int32_t, 3> tip{};
        std::array<std::int32_t, 3> high{};
        std::array<std::int32_t, 3> next{};  // on the underside, toward the next corner
        std::array<std::int32_t, 3> prev{};  // on the underside, toward the previous corner
        for (int i = 0; i < 3; ++i) {
            const IntPoint n = toward(i, (i + 1) % 3);
            const IntPoint p = toward(i, (i + 2) % 3);
            tip[i] = meshbuild::addVertex(model, corner[i].X, corner[i].Y, 0);
            high[i] = meshbuild::addVertex(model, corner[i].X, corner[i].Y, top);
            next[i] = meshbuild::addVertex(model, n.X, n.Y, underside);
            prev[i] = meshbuild::addVertex(model, p.X, p.Y, underside);
        }
        const std::int32_t centre = meshbuild::addVertex(model, 0, 0, underside);
        std::vector<std::array<std::int32_t, 3>> faces = {{high[0], high[1], high[2]}};
        for (int i = 0; i < 3; ++i) {
            const int n = (i + 1) % 3;
            // The upright side from corner i to corner n, down to both tips.
            faces.push_back({tip[i], next[i], high[i]});
            faces.push_back({next[i], prev[n], high[n]});
            faces.push_back({next[i], high[n], high[i]});
            faces.push_back({prev[n], tip[n], high[n]});
            // The slanted face of spike i and the flat underside.
            faces.push_back({prev[i], tip[i], next[i]});
            faces.push_back({centre, next[i], prev[n]});
            faces.push_back({centre, prev[i], next[i]});
        }
        // Every face turned outward: away from the middle of the slab, which every face sees.
        const double mx = 0.0, my = 0.0, mz = (underside + top) / 2.0;
        for (const auto& f : faces) {
            const MeshVertex& a = model.vertices[f[0]];
            const MeshVertex& b = model.vertices[f[1]];
            const MeshVertex& c = model.vertices[f[2]];
            const double ux = b.ipos.x - a.ipos.x, uy = b.ipos.y - a.ipos.y,
                         uz = b.ipos.z - a.ipos.z;
            const double vx = c.ipos.x - a.ipos.x, vy = c.ipos.y - a.ipos.y,
                         vz = c.ipos.z - a.ipos.z;
            const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
            const double outward = nx * ((a.ipos.x + b.ipos.x + c.ipos.x) / 3.0 - mx) +
                                   ny * ((a.ipos.y + b.ipos.y + c.ipos.y) / 3.0 - my) +
                                   nz * ((a.ipos.z + b.ipos.z + c.ipos.z) / 3.0 - mz);
            if (outward >= 0)
                meshbuild::addFace(model, f[0], f[1], f[2]);
            else
                meshbuild::addFace(model, f[0], f[2], f[1]);
        }
        meshbuild::finish(model);
        model.parts.back().name = QStringLiteral("three-points.stl");
        window.scene.appendVolume(model);
        zelkVolume* stored = window.scene.getVolume(window.scene.count() - 1);
        stored->relink();
        stored->placement.translate(x, y, top / 2000.0);
    }

    // Support of the print on the common profile and on every cartridge's.
    void setSupport(int placement, int cartridge) {
        common.support_placement.value = placement;
        common.support_cartridge_index.value = cartridge;
        for (SliceProfile& p : profiles) {
            p.support_placement.value = placement;
            p.support_cartridge_index.value = cartridge;
        }
    }

    // Runs the window's slicing run and returns the finished file ("" on failure).
    QByteArray slice(Window& window) {
        window.host.profiles = profiles;
        window.host.adhesion = common.platform_adhesion.value;
        window.host.supportCartridge = common.support_cartridge_index.value;
        ::testing::internal::CaptureStdout();
        result = window.run.run(common, configs);
        std::fflush(stdout);
        printed = ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(window.host.slicing) << "the busy flag outlived the run";
        EXPECT_FALSE(QFile::exists(window.processor.bodyTempPath)) << "the body file was left";
        if (!result.succeeded) return QByteArray();
        return testsupport::readAll(window.processor.finalTempPath);
    }

    // Adhesion of the print on the common profile and on every cartridge's.
    void setAdhesion(int type, int cartridge) {
        common.platform_adhesion.value = type;
        common.adhesion_cartridge_index.value = cartridge;
        for (SliceProfile& p : profiles) {
            p.platform_adhesion.value = type;
            p.adhesion_cartridge_index.value = cartridge;
        }
    }

    static QList<QByteArray> linesOf(const QByteArray& file) {
        QList<QByteArray> lines = file.split('\n');
        for (int i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1 << " has no CR LF";
            lines[i].chop(1);
        }
        return lines;
    }
    // "line N" of the first line where two files differ, or "" when they are equal.
    static std::string firstDifference(const QByteArray& a, const QByteArray& b) {
        const QList<QByteArray> x = a.split('\n');
        const QList<QByteArray> y = b.split('\n');
        for (int i = 0; i < std::max(x.size(), y.size()); ++i) {
            if (i >= x.size() || i >= y.size() || x[i] != y[i])
                return "line " + std::to_string(i + 1) + ": \"" +
                       (i < x.size() ? x[i].toStdString() : "<end>") + "\" / \"" +
                       (i < y.size() ? y[i].toStdString() : "<end>") + "\"";
        }
        return std::string();
    }
    static int countOf(const QList<QByteArray>& lines, const QByteArray& prefix) {
        int count = 0;
        for (const QByteArray& line : lines) count += line.startsWith(prefix) ? 1 : 0;
        return count;
    }

    QTemporaryDir dir;
    AppGlobals savedGlobals;
    MachineProfile savedMachine;
    int savedThreads = 1;
    std::vector<SliceProfile> profiles;
    SliceProfileForCommon common;
    std::vector<ConfigSettings> configs;
    SlicingRunResult result;
    std::string printed;
};

TEST(SlicingRunParts, MachineLimitsReachBothEstimatorsInKeyOrder) {
    const MachineProfile saved = currentMachineProfile;
    MachineProfile& m = currentMachineProfile;
    RangedDouble* keys[] = {
        &m.machine_max_feedrate_X,     &m.machine_max_feedrate_Y,     &m.machine_max_feedrate_Z,
        &m.machine_max_feedrate_E,     &m.machine_min_feedrate,       &m.machine_acceleration,
        &m.machine_max_acceleration_X, &m.machine_max_acceleration_Y, &m.machine_max_acceleration_Z,
        &m.machine_max_acceleration_E, &m.machine_max_jerk_XY,        &m.machine_max_jerk_Z,
        &m.machine_max_jerk_E};
    for (int k = 0; k < 13; ++k) keys[k]->value = k + 1;
    GcodeEmitter emitter;
    loadMachineLimits(emitter);
    currentMachineProfile = saved;
    for (const MotionTimeEstimator* e : {&emitter.moveEstimator, &emitter.dryRunEstimator}) {
        EXPECT_EQ(e->maxFeedrate, (std::array<double, 4>{1, 2, 3, 4}));
        EXPECT_EQ(e->minimumFeedrate, 5);
        EXPECT_EQ(e->defaultAcceleration, 6);
        EXPECT_EQ(e->maxAcceleration, (std::array<double, 4>{7, 8, 9, 10}));
        EXPECT_EQ(e->maxXYJerk, 11);
        EXPECT_EQ(e->maxZJerk, 12);
        EXPECT_EQ(e->maxEJerk, 13);
    }
}

TEST(SlicingRunParts, UsedCartridgesAreThoseThatExtruded) {
    GcodeEmitter emitter;
    emitter.usedFilament[0] = 0.0;
    emitter.usedFilament[1] = 12.5;
    emitter.usedFilament[2] = 0.0;
    // Filament still counted on the current tool belongs to it.
    emitter.currentTool = 2;
    emitter.extrusionValue = 3.0;
    EXPECT_EQ(getUsedCartridgeFlags(emitter, 3), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(getUsedCartridgeFlags(emitter, 1), (std::vector<bool>{false}));
}

TEST(PrintExtents, FootprintsWidenedByRaftOrSkirt) {
    VolumeContainer scene;
    auto addModel = [&](std::vector<Point3d> world, bool outOfRange) {
        zelkVolume model;
        model.worldVertices = std::move(world);
        scene.appendVolume(model);
        scene.getVolume(scene.count() - 1)->placement.outOfRange = outOfRange;
    };
    addModel({{10.5, 20.25, 0}, {30.0, 40.0, 5}}, false);
    addModel({{50.0, 5.0, 0}, {60.0, 8.0, 1}}, false);
    addModel({{-100.0, -100.0, 0}, {900.0, 900.0, 0}}, true);  // off the bed: not counted
    scene.skirt = {Polygon{{IntPoint(8000, 18000), IntPoint(62500, 42000)}}};
    scene.raftOutline = {Polygon{{IntPoint(7000, 3000), IntPoint(65000, 45500)}}};

    struct Case {
        int adhesion;
        int skirtLines;
        ModelExtents expected;
    };
    const Case cases[] = {
        {0, 0, {10.5, 60.0, 5.0, 40.0, 0, 0}},
        {0, 2, {8.0, 62.5, 5.0, 42.0, 0, 0}},
        {3, 2, {7.0, 65.0, 3.0, 45.5, 0, 0}},
        {3, 0, {7.0, 65.0, 3.0, 45.5, 0, 0}},
    };
    for (const Case& c : cases) {
        ConfigSettings first;
        first.skirtLineCount = c.skirtLines;
        ModelExtents extents;
        extents.topZ = 12.0;
        updateModelBounds(scene, first, c.adhesion, extents);
        EXPECT_EQ(extents.minX, c.expected.minX) << c.adhesion << " " << c.skirtLines;
        EXPECT_EQ(extents.maxX, c.expected.maxX);
        EXPECT_EQ(extents.minY, c.expected.minY);
        EXPECT_EQ(extents.maxY, c.expected.maxY);
        EXPECT_EQ(extents.topZ, 12.0);  // the height range is the body's
    }

    // No model in range: the starting values stay.
    scene.getVolume(0)->placement.outOfRange = true;
    scene.getVolume(1)->placement.outOfRange = true;
    ConfigSettings none;
    none.skirtLineCount = 0;
    ModelExtents extents;
    updateModelBounds(scene, none, 0, extents);
    EXPECT_EQ(extents.minX, 999.0);
    EXPECT_EQ(extents.minY, 999.0);
    EXPECT_EQ(extents.maxX, 0.0);
    EXPECT_EQ(extents.maxY, 0.0);
}

TEST_F(SlicingRunTest, CubeOnOneCartridgeMatchesGolden) {
    loadPrinter("MK310");
    Window window;
    addCube(window, 20.0, 105.0, 100.0, 0, QStringLiteral("/models/cube-20mm.stl"));
    const QByteArray file = slice(window);
    ASSERT_TRUE(result.succeeded) << result.failure.toStdString() << "\n" << printed;

    const QList<QByteArray> lines = linesOf(file);
    EXPECT_EQ(lines[1], ";VELTA Vudodad Version : " + platform::programVersionText().toUtf8());
    EXPECT_EQ(countOf(lines, ";[Cartridge_Number]"), 1);
    EXPECT_TRUE(lines.contains(";[Cartridge_Number] : <0>"));
    EXPECT_TRUE(lines.contains(";FILENAME[1/1] " + QByteArray("cube-20mm").toBase64()));
    EXPECT_TRUE(lines.contains(";PRINTER_MODEL: [MK310]"));
    EXPECT_TRUE(lines.contains(";DIMENSION: [20:20:20]"));
    EXPECT_TRUE(lines.contains(";CARTRIDGE_COUNT_TOTAL: [1]"));
    EXPECT_TRUE(lines.contains(";USEDNOZZLE: [1]"));
    EXPECT_TRUE(lines.contains(";CARTRIDGE_USED_STATE: [T]"));
    EXPECT_TRUE(lines.contains(";MATERIAL: [PLA]"));
    EXPECT_TRUE(lines.contains(";TOTAL_RAFTLAYER: [0]"));
    EXPECT_TRUE(lines.contains("T0\t;First Cartridge No: [0]"));
    EXPECT_TRUE(lines.contains("M140 S60\t\t;Heat up the bed without waiting"));
    EXPECT_TRUE(lines.contains("M104 T0 S210\t\t;Heat up the 0th nozzle without waiting"));
    EXPECT_TRUE(lines.contains("M190 S60\t\t;Heat up the bed"));
    EXPECT_TRUE(lines.contains("M109 T0 S210\t\t;Heat up 0th nozzle nozzle"));
    const int home = lines.indexOf("G28\t;Home");
    ASSERT_GT(home, 0);
    EXPECT_EQ(lines.mid(home + 1, 4),
              (QList<QByteArray>{"G0 F9000 Z3.00", "M206 X0.0 Y0.0 Z-0.15\t\t;Offset z direction",
                                 "", ";Layer count: 100"}));
    EXPECT_EQ(countOf(lines, ";LAYER:"), 100);
    EXPECT_TRUE(file.endsWith("M84\t\t;motors off\r\n")) << file.right(200).toStdString();
    // The header's estimates are the body's.
    const int seconds = static_cast<int>(window.processor.emitter.printSeconds());
    EXPECT_TRUE(lines.contains(QByteArray(";ESTIMATION_TIME: [") +
                               QByteArray::number(seconds / 3600).rightJustified(4, '0') + ':' +
                               QByteArray::number(seconds % 3600 / 60).rightJustified(2, '0') +
                               ':' + QByteArray::number(seconds % 60).rightJustified(2, '0') +
                               ']'));
    EXPECT_EQ(window.host.used, std::vector<bool>{true});
    EXPECT_EQ(window.run.lastUsedCartridge, 0);

    const std::string difference = testsupport::compareWithGolden(
        QStringLiteral("final_file"), QStringLiteral("cube.gcode"), file);
    EXPECT_TRUE(difference.empty()) << difference;
}

TEST_F(SlicingRunTest, TwoCartridgesWithRaftMatchGolden) {
    loadPrinter("MK320");
    ASSERT_EQ(profiles.size(), 2u);
    setAdhesion(3, 1);
    Window window;
    addCube(window, 6.0, 96.0, 100.0, 0, QStringLiteral("/models/left.stl"));
    addCube(window, 6.0, 114.0, 100.0, 1, QStringLiteral("/models/right.stl"));
    const QByteArray file = slice(window);
    ASSERT_TRUE(result.succeeded) << result.failure.toStdString() << "\n" << printed;

    const QList<QByteArray> lines = linesOf(file);
    EXPECT_EQ(countOf(lines, ";[Cartridge_Number]"), 2);
    EXPECT_TRUE(lines.contains(";FILENAME[1/1] " + QByteArray("right").toBase64()));
    EXPECT_TRUE(lines.contains(";CARTRIDGE_COUNT_TOTAL: [2]"));
    EXPECT_TRUE(lines.contains(";USEDNOZZLE: [2]"));
    EXPECT_TRUE(lines.contains(";CARTRIDGE_USED_STATE: [T:T]"));
    EXPECT_EQ(countOf(lines, ";ESTIMATION_FILAMENT_CARTRIDGE_"), 2);
    EXPECT_EQ(countOf(lines, ";MASS: "), 0);
    const int surfaceLayers = configs[0].raftSurfaceLayers;
    EXPECT_TRUE(
        lines.contains(";TOTAL_RAFTLAYER: [" + QByteArray::number(surfaceLayers + 2) + "]"));
    EXPECT_TRUE(lines.contains("T1\t;Raft Cartridge No: [1]"));
    // The raft's base heats the raft cartridge itself; PLA on a raft takes no Z offset.
    EXPECT_TRUE(
        lines.contains(";Not applied M109 code to T1 by raft-temperature-control function"));
    EXPECT_TRUE(lines.contains(";Not applied Z offset function"));
    EXPECT_TRUE(lines.contains(";LAYER:-3"));
    EXPECT_EQ(window.run.lastUsedCartridge, 1);

    const std::string difference = testsupport::compareWithGolden(
        QStringLiteral("final_file"), QStringLiteral("two_cartridges_raft.gcode"), file);
    EXPECT_TRUE(difference.empty()) << difference;
}

// PLA in the first cartridge and ABS in the second, a raft by either, and the ABS bed of 100
// (past the PLA limits of 0 to 80): saved in the recent profiles and read back as the program
// starts, the print heats the bed to 100 and every cartridge's profile in the header says so.
TEST_F(SlicingRunTest, TheCommonBedOfARaftPrintIsPrintedAsReadBack) {
    const QString shipped = QStringLiteral(VELTA_SOURCE_DIR "/profile/MK320/");
    const QString recent = dir.filePath(QStringLiteral("recent")) + QLatin1Char('/');
    for (const int raftCartridge : {0, 1}) {
        SCOPED_TRACE(raftCartridge == 0 ? "raft on the PLA cartridge" : "raft on the ABS one");
        ASSERT_TRUE(QDir(recent).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(recent));
        // The first cartridge's profile carries the raft, as one saved with the common values.
        QByteArray pla = testsupport::readAll(shipped + "profile_setting_value_PLA.ini");
        ASSERT_TRUE(testsupport::replaceInProfileLine(pla, "platform_adhesion", "3",
                                                      testsupport::ProfileLinePart::Value));
        ASSERT_TRUE(testsupport::replaceInProfileLine(pla, "adhesion_cartridge_index",
                                                      QByteArray::number(raftCartridge),
                                                      testsupport::ProfileLinePart::Value));
        ASSERT_TRUE(testsupport::writeAll(recent + recentProfileFileName(1), pla));
        ASSERT_TRUE(QFile::copy(shipped + "profile_setting_value_ABS.ini",
                                recent + recentProfileFileName(2)));
        loadPrinter("MK320");
        ASSERT_EQ(profiles.size(), 2u);
        ASSERT_EQ(common.adhesion_cartridge_index.value, raftCartridge);
        common.print_bed_temperature = profiles[1].print_bed_temperature;
        common.print_bed_temperature.value = 100;
        ASSERT_TRUE(ProfileManager(&profiles, &common, &configs)
                        .saveRecentProfiles(QStringLiteral("advanced"), 2));
        common = SliceProfileForCommon();
        ASSERT_TRUE(loadProfiles());
        ASSERT_EQ(common.platform_adhesion.value, 3);

        Window window;
        addCube(window, 6.0, 96.0, 100.0, 0, QStringLiteral("/models/left.stl"));
        addCube(window, 6.0, 114.0, 100.0, 1, QStringLiteral("/models/right.stl"));
        const QList<QByteArray> lines = linesOf(slice(window));
        ASSERT_TRUE(result.succeeded) << result.failure.toStdString() << "\n" << printed;
        EXPECT_TRUE(lines.contains("T" + QByteArray::number(raftCartridge) +
                                   "\t;Raft Cartridge No: [" + QByteArray::number(raftCartridge) +
                                   "]"));
        EXPECT_TRUE(lines.contains("M140 S100\t\t;Heat up the bed without waiting"));
        EXPECT_TRUE(lines.contains("M190 S100\t\t;Heat up the bed"));
        EXPECT_EQ(countOf(lines, ";Temperature_Bed(C) : 100"), 2);
        EXPECT_EQ(countOf(lines, ";Temperature_Bed(C) : "), 2);
    }
}

// Adhesion "raft" without an interface layer prints no raft: the header, the start block and
// the layers all say so.
TEST_F(SlicingRunTest, RaftSettingWithoutRaftLayersAgreesEverywhere) {
    loadPrinter("MK310");
    setAdhesion(3, 0);
    common.raft_interface_thickness.value = 0.0;
    Window window;
    addCube(window, 6.0, 105.0, 100.0, 0, QStringLiteral("cube.stl"));
    const QList<QByteArray> lines = linesOf(slice(window));
    ASSERT_TRUE(result.succeeded) << result.failure.toStdString() << "\n" << printed;
    EXPECT_TRUE(lines.contains(";TOTAL_RAFTLAYER: [0]"));
    EXPECT_TRUE(lines.contains("T0\t;First Cartridge No: [0]"));
    EXPECT_TRUE(lines.contains("M109 T0 S210\t\t;Heat up 0th nozzle nozzle"));
    EXPECT_TRUE(lines.contains("M206 X0.0 Y0.0 Z-0.15\t\t;Offset z direction"));
    EXPECT_EQ(countOf(lines, ";LAYER:-"), 0);
}

// The same scene gives the same file on a second run in the process and on 1 and 8 threads.
TEST_F(SlicingRunTest, SameFileAgainAndOnAnyThreadCount) {
    SKIP_WITHOUT_SHARED_MODELS();
    const QString model = testsupport::sharedModel(QStringLiteral("cube-cut.stl"));
    loadPrinter("MK310");
    auto load = [&](Window& window) {
        ModelIO io;
        ModelIO::ModelList loaded;
        ::testing::internal::CaptureStdout();
        const bool ok = io.LoadModel(model, loaded);
        ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(ok);
        loaded[0]->parts.back().name = model;
        window.scene.appendVolume(*loaded[0]);
        window.scene.getVolume(0)->relink();
        window.scene.getVolume(0)->placement.translate(105.0, 100.0, 17.5);
    };

    omp_set_num_threads(8);
    Window first;
    load(first);
    const QByteArray a = slice(first);
    ASSERT_TRUE(result.succeeded) << result.failure.toStdString() << "\n" << printed;
    const QByteArray again = slice(first);
    ASSERT_TRUE(result.succeeded) << result.failure.toStdString() << "\n" << printed;

    omp_set_num_threads(1);
    Window other;
    load(other);
    const QByteArray single = slice(other);
    ASSERT_TRUE(result.succeeded) << result.failure.toStdString() << "\n" << printed;

    EXPECT_GT(a.size(), 100000);
    EXPECT_EQ(firstDifference(a, again), "");
    EXPECT_EQ(firstDifference(a, single), "");
}

TEST_F(SlicingRunTest, CancelInTheEngineOrTheBodyLeavesNoFile) {
    // A cancel that leaves a worker waiting would hang the run for good.
    const testsupport::Watchdog watchdog("cancelled slicing runs");
    loadPrinter("MK310");
    // Several threads, so that the body's first layers are written while the other threads
    // still prepare the layers ahead.
    omp_set_num_threads(8);
    Window window;
    addCube(window, 10.0, 105.0, 100.0, 0, QStringLiteral("cube.stl"));
    ASSERT_FALSE(slice(window).isEmpty());
    const int polls = window.host.polls;
    const int layers = window.processor.maxLayerCount;
    ASSERT_GT(layers, 40);
    ASSERT_GT(polls, layers + 10);

    // The first poll comes from the engine's first stage; the body polls once per written
    // layer, last: its first poll while most layers are still being prepared, then near its
    // end. slice() checks that no body file is left.
    for (int cancelAt : {1, polls - layers + 1, polls - 2}) {
        SCOPED_TRACE(cancelAt);
        window.host.polls = 0;
        window.host.cancelAtPoll = cancelAt;
        EXPECT_TRUE(slice(window).isEmpty());
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.failure, cancelAt == 1
                                      ? QStringLiteral("cancelled or failed in the engine")
                                      : QStringLiteral("cancelled while writing the layers"));
        EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
    }
    // The run after a cancel gives the whole file again.
    window.host.polls = 0;
    window.host.cancelAtPoll = 0;
    EXPECT_FALSE(slice(window).isEmpty());
    EXPECT_TRUE(result.succeeded);
}

// Memory running out while the body is written (on the writing thread, while the other threads
// prepare the layers ahead) ends the run with its message and no file; the program goes on.
TEST_F(SlicingRunTest, MemoryRunningOutInTheBodyEndsTheRunWithAMessage) {
    const testsupport::Watchdog watchdog("slicing runs that ran out of memory");
    loadPrinter("MK310");
    omp_set_num_threads(8);
    Window window;
    addCube(window, 10.0, 105.0, 100.0, 0, QStringLiteral("cube.stl"));
    const QByteArray whole = slice(window);
    ASSERT_FALSE(whole.isEmpty());
    const int polls = window.host.polls;
    const int layers = window.processor.maxLayerCount;
    ASSERT_GT(polls, layers + 10);

    // The body polls once per written layer, last.
    for (int failAt : {polls - layers + 1, polls - 2}) {
        SCOPED_TRACE(failAt);
        window.host.polls = 0;
        window.host.outOfMemoryAtPoll = failAt;
        window.host.messages.clear();
        EXPECT_TRUE(slice(window).isEmpty());
        EXPECT_EQ(result.failure, QStringLiteral("out of memory"));
        EXPECT_EQ(window.host.messages, std::vector<std::string>{"MainMsg_SlicingOutOfMemory"});
        EXPECT_FALSE(window.host.progressOpen);
        EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
    }
    window.host.polls = 0;
    window.host.outOfMemoryAtPoll = 0;
    EXPECT_EQ(firstDifference(slice(window), whole), "");
}

// A thread the system refuses (std::thread's failure, seen under a tight address-space limit):
// the body file's writer thread, or the parallel workers that the run makes sure of before its
// first parallel loop, end the run with the out-of-memory message and no file, never the
// program. The next run is whole again.
TEST_F(SlicingRunTest, ARefusedThreadEndsTheRunWithTheOutOfMemoryMessage) {
    struct ScopedThreadStartFault {
        ScopedThreadStartFault() { setThreadStartFaultForTesting(true); }
        ~ScopedThreadStartFault() { setThreadStartFaultForTesting(false); }
    };
    loadPrinter("MK310");
    omp_set_num_threads(4);
    Window window;
    addCube(window, 10.0, 105.0, 100.0, 0, QStringLiteral("cube.stl"));
    const QByteArray whole = slice(window);
    ASSERT_FALSE(whole.isEmpty());

    // The workers run already: the first thread this run starts is the body file's writer.
    window.host.messages.clear();
    {
        ScopedThreadStartFault refused;
        EXPECT_TRUE(slice(window).isEmpty());
    }
    EXPECT_EQ(result.failure, QStringLiteral("out of memory"));
    EXPECT_EQ(window.host.messages, std::vector<std::string>{"MainMsg_SlicingOutOfMemory"});
    EXPECT_NE(printed.find("generatingSkinAndSparse time"), std::string::npos) << printed;
    EXPECT_FALSE(window.host.progressOpen);
    EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));

    // More workers than have run so far: the run stops before its first parallel loop.
    omp_set_num_threads(6);
    window.host.messages.clear();
    {
        ScopedThreadStartFault refused;
        EXPECT_TRUE(slice(window).isEmpty());
    }
    EXPECT_EQ(result.failure, QStringLiteral("out of memory"));
    EXPECT_EQ(window.host.messages, std::vector<std::string>{"MainMsg_SlicingOutOfMemory"});
    EXPECT_EQ(printed.find("positioning time"), std::string::npos) << printed;
    EXPECT_FALSE(window.host.progressOpen);
    EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));

    window.host.messages.clear();
    EXPECT_EQ(firstDifference(slice(window), whole), "");
    EXPECT_TRUE(window.host.messages.empty());
}

// Memory running short once the body is written: in the check of the finished file (its first
// block, read while the body file is removed on a thread beside it) or on that removal thread.
// Either ends the run with the out-of-memory message and leaves neither file, and the thread is
// joined: the program goes on and its next run gives the whole file again. So does memory that
// stays short while the run cleans up, and the body file's writer running short before the run
// itself does while the body file is still open (closing it then raises the writer's shortage
// once more). In a child process, where a shortage that ended the program ends only the child.
TEST_F(SlicingRunTest, MemoryRunningShortOnTheRunsOwnThreadsEndsTheRunWithAMessage) {
    using allocationshortage::Where;
    loadPrinter("MK310");
    omp_set_num_threads(4);
    // The check reads the finished file 4 MiB at a time; nothing else the run does once that
    // file exists takes as much. Once the body file exists, the first other thread to allocate
    // is the body file's writer, turning the emitter's text into CR LF lines.
    const struct {
        const char* where;
        Where thread;
        std::size_t atLeast;
        bool whileTheBodyIsWritten;  // else once the finished file exists
        bool lasting;                // short until the run has removed that file
        bool runShortInTheBody;  // the run itself as well, at the poll of the last layer but one
        double edge;             // of the cube, mm
    } rows[] = {
        {"the check's block", Where::SettingThread, std::size_t{4} << 20, false, false, false, 10},
        {"the check's block, memory staying short", Where::SettingThread, std::size_t{4} << 20,
         false, true, false, 10},
        {"the thread that removes the body file", Where::OtherThread, 0, false, false, false, 10},
        {"the thread that writes the body file", Where::OtherThread, 1024, true, false, false, 10},
        {"the body file's writer, then the run itself", Where::OtherThread, 1024, true, false, true,
         50},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        allocationshortage::expectCleanEndInChild([&] {
            Window window;
            addCube(window, row.edge, 105.0, 100.0, 0, QStringLiteral("cube.stl"));
            // A solid cube: a body long enough that the writer and the run both run short while
            // it is written.
            if (row.runShortInTheBody) {
                for (SliceProfile& p : profiles) p.fill_density.value = 100;
            }
            const QByteArray whole = slice(window);
            ASSERT_FALSE(whole.isEmpty());
            if (row.runShortInTheBody) {
                // The writer runs short on the first text it is handed. The emitter hands on its
                // text 256 KiB at a time and at most four texts ahead of the writer: once a
                // sixth was handed on, the writer has run short, and a body of 2 MiB hands on
                // more than that before its last layers.
                ASSERT_GT(window.processor.finishedBodySize, std::int64_t{2} << 20);
                window.host.outOfMemoryAtPoll = window.host.polls - 1;
            }
            window.host.polls = 0;
            // Nothing fails before the run has written its own finished file.
            ASSERT_TRUE(QFile::remove(window.processor.finalTempPath));
            window.host.messages.clear();
            allocationshortage::Shortage shortage{row.thread, row.atLeast,
                                                  row.whileTheBodyIsWritten
                                                      ? window.processor.bodyTempPath
                                                      : window.processor.finalTempPath};
            shortage.lasting = row.lasting;
            allocationshortage::set(shortage);
            EXPECT_TRUE(slice(window).isEmpty());
            EXPECT_TRUE(allocationshortage::struck());
            allocationshortage::clear();
            if (row.runShortInTheBody) {
                EXPECT_EQ(window.host.polls, window.host.outOfMemoryAtPoll);
            }
            EXPECT_EQ(result.failure, QStringLiteral("out of memory"));
            EXPECT_EQ(window.host.messages, std::vector<std::string>{"MainMsg_SlicingOutOfMemory"});
            EXPECT_FALSE(window.host.progressOpen);
            EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));

            window.host.outOfMemoryAtPoll = 0;
            window.host.messages.clear();
            EXPECT_EQ(firstDifference(slice(window), whole), "");
            EXPECT_TRUE(window.host.messages.empty());
        });
    }
}

TEST_F(SlicingRunTest, FailuresAreNeverSuccess) {
    loadPrinter("MK310");
    {
        Window empty;
        EXPECT_TRUE(slice(empty).isEmpty());
        EXPECT_EQ(result.failure, QStringLiteral("no model"));
    }
    Window window;
    addCube(window, 10.0, 105.0, 100.0, 0, QStringLiteral("cube.stl"));
    const QString body = window.processor.bodyTempPath;
    window.processor.bodyTempPath = dir.filePath(QStringLiteral("missing/body.tempGcodeI"));
    EXPECT_TRUE(slice(window).isEmpty());
    EXPECT_EQ(result.failure, QStringLiteral("body file could not be opened"));
    EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));

    // A finished file from an earlier run never stands for a run that failed.
    window.processor.bodyTempPath = body;
    ASSERT_FALSE(slice(window).isEmpty());
    ASSERT_TRUE(QFile::exists(window.processor.finalTempPath));
    window.processor.bodyTempPath = dir.filePath(QStringLiteral("missing/body.tempGcodeI"));
    EXPECT_TRUE(slice(window).isEmpty());
    EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
    window.processor.bodyTempPath = body;
}

// A body that touches the plate only at three points has no line on the first layer: the run
// refuses it with the message and leaves no file, on a printer with or without the wipe tower
// (whose brim and tower alone hold nothing of the body up). A raft alone does not help: it is
// laid only under the first layer's islands and support, and the body has none. Support
// everywhere stands on the plate, with or without a raft under it, and the body slices.
TEST_F(SlicingRunTest, BodyOnThreePointsNeedsSupport) {
    struct Case {
        const char* printer;
        int support;   // placement: 0 none, 2 everywhere
        int adhesion;  // 2 brim, 3 raft
        bool slices;
    };
    for (const Case& c :
         {Case{"MK310", 0, 2, false}, Case{"MK320", 0, 2, false}, Case{"MK310", 0, 3, false},
          Case{"MK310", 2, 2, true}, Case{"MK310", 2, 3, true}}) {
        SCOPED_TRACE(std::string(c.printer) + " support " + std::to_string(c.support) +
                     " adhesion " + std::to_string(c.adhesion));
        loadPrinter(c.printer);
        setAdhesion(c.adhesion, 0);
        setSupport(c.support, 0);
        Window window;
        addSlabOnThreePoints(window, 105.0, 100.0);
        const QByteArray file = slice(window);
        if (c.slices) {
            ASSERT_TRUE(result.succeeded) << result.failure.toStdString() << "\n" << printed;
            EXPECT_TRUE(window.host.messages.empty());
            const int layer0 = file.indexOf(";LAYER:0\r\n");
            const int layer1 = file.indexOf(";LAYER:1\r\n");
            ASSERT_GT(layer0, 0);
            EXPECT_GT(file.mid(layer0, layer1 - layer0).count(";TYPE:SUPPORT\r\n"), 0);
            continue;
        }
        EXPECT_FALSE(result.succeeded);
        EXPECT_TRUE(file.isEmpty());
        EXPECT_EQ(result.failure, QStringLiteral("nothing printed on the first layer"));
        EXPECT_EQ(window.host.messages, std::vector<std::string>{"ProcessorMsg_FirstLayerEmpty"});
        EXPECT_EQ(window.host.normalViewCalls, 1);
        EXPECT_FALSE(window.host.progressOpen);
        EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
    }
}

// A two-cartridge print heats only the cartridges it uses. With every part on cartridge 0,
// cartridge 1 gets no standby line before the print, none at the first tool change and no
// preheat line on any layer; the end code still switches it off. The file is otherwise the one
// the printer got before unused cartridges were left cold (the golden file is that file without
// those lines). With both cartridges in use every heating line stays, byte for byte. The tower
// is off here, and a short preheat threshold makes every layer plan a preheat.
TEST_F(SlicingRunTest, TwoCartridgePrinterHeatsOnlyTheUsedCartridges) {
    struct Case {
        std::vector<int> cartridges;  // one 6 mm cube per entry, on that cartridge
        const char* golden;
    };
    for (const Case& c : {Case{{0}, "mk320_one_cartridge_used.gcode"},
                          Case{{0, 1}, "mk320_both_cartridges_used.gcode"}}) {
        SCOPED_TRACE(c.golden);
        loadPrinter("MK320");
        ASSERT_EQ(profiles.size(), 2u);
        common.wipe_tower_enabled = false;
        for (SliceProfile& p : profiles) {
            p.wipe_tower_enabled = false;
            p.preheat_threshold_time.value = 5;
        }
        Window window;
        for (std::size_t k = 0; k < c.cartridges.size(); ++k) {
            addCube(window, 6.0, 96.0 + 18.0 * k, 100.0, c.cartridges[k],
                    QStringLiteral("/models/cube%1.stl").arg(k));
        }
        const QByteArray file = slice(window);
        ASSERT_TRUE(result.succeeded) << result.failure.toStdString() << "\n" << printed;
        const QList<QByteArray> lines = linesOf(file);

        std::vector<bool> used(2, false);
        for (int cartridge : c.cartridges) used[cartridge] = true;
        EXPECT_EQ(window.host.used, used);
        // Every heating line of the print, by cartridge; the end code's switch-off apart.
        for (int t = 0; t < 2; ++t) {
            const QByteArray heat = "M104 T" + QByteArray::number(t) + " S";
            int heating = 0;
            for (const QByteArray& line : lines) {
                if (line.startsWith(heat) &&
                    !line.endsWith(";turn off nozzle " + QByteArray::number(t)))
                    ++heating;
            }
            if (used[t]) {
                EXPECT_GT(heating, 1) << "T" << t;
            } else {
                EXPECT_EQ(heating, 0) << "T" << t;
            }
            EXPECT_TRUE(lines.contains(heat + "0\t\t;turn off nozzle " + QByteArray::number(t)));
        }
        EXPECT_EQ(countOf(lines, "M104 T1 S210\t;------------------------> preheat code") > 0,
                  used[1]);

        const std::string difference = testsupport::compareWithGolden(
            QStringLiteral("final_file"), QString::fromLatin1(c.golden), file);
        EXPECT_TRUE(difference.empty()) << difference;
    }
}

}  // namespace

namespace {

// Models placed far from the machine, or so far that their micrometres would not fit the
// engine's integers, are refused with a message before the engine runs; no file is left and
// no header ever carries a wrapped size.
TEST_F(SlicingRunTest, ModelsOutOfReachAreRefusedBeforeTheEngine) {
    loadPrinter("MK310");
    struct Case {
        double x, y, z;
        bool refused;
    };
    // The MK310 is 210 x 200 x 195 mm; the reach is one machine size beyond its box. z moves
    // the cube from standing on the plate (a cube in the air prints nothing on its first layer
    // and is refused for that, so the cubes that are not out of reach stand on the plate).
    const Case cases[] = {
        {105.0, 100.0, 0.0, false},     // on the bed
        {200.0, 100.0, 0.0, false},     // near the bed edge
        {1000.0, 100.0, 5.0, true},     // a metre away
        {105.0, -5.0e6, 5.0, true},     // 5 km away
        {1.0e30, 100.0, 5.0, true},     // beyond every integer
        {105.0, 100.0, -1.0e12, true},  // far below the plate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x + c.y + c.z);
        Window window;
        addCube(window, 10.0, 105.0, 100.0, 0, QStringLiteral("cube.stl"));
        window.scene.getVolume(0)->placement.translate(c.x - 105.0, c.y - 100.0, c.z);
        const QByteArray file = slice(window);
        EXPECT_EQ(result.succeeded, !c.refused) << result.failure.toStdString();
        if (!c.refused) {
            EXPECT_TRUE(file.contains(";DIMENSION: [10:10:10]"));
            continue;
        }
        EXPECT_EQ(result.failure, QStringLiteral("model coordinates out of range"));
        EXPECT_EQ(window.host.messages, std::vector<std::string>{"MainMsg_SlicingOutOfRange"});
        EXPECT_NE(printed.find("model out of the printable range!\n"), std::string::npos);
        // Refused before the engine: no stage opened its progress.
        EXPECT_TRUE(window.host.openedStages.empty());
        EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
    }
}

// A model too small to give a single line prints nothing: the run fails with a message and
// writes no file that would claim otherwise. Its first layer is empty, which is found first.
TEST_F(SlicingRunTest, RunWithoutAnyExtrusionFails) {
    loadPrinter("MK310");
    Window window;
    addCube(window, 0.001, 105.0, 100.0, 0, QStringLiteral("speck.stl"));
    EXPECT_TRUE(slice(window).isEmpty());
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.failure, QStringLiteral("nothing printed on the first layer"));
    EXPECT_EQ(window.host.messages, std::vector<std::string>{"ProcessorMsg_FirstLayerEmpty"});
    EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
}

// A printer folder's shipped profile edited by hand, value and limits alike: reading holds the
// limits to the program's ranges and the value with them, and names every setting it changed
// with its old and new value; the cube then slices into a file that stays within the printer.
// A value within the ranges that cannot be printed all the same is refused by the run before
// the engine starts, naming the setting; no file is left.
TEST_F(SlicingRunTest, HandEditedShippedValuesAreHeldOnReadingOrRefused) {
    const struct {
        const char* line;  // as the file names it
        const char* words;
        const char* adjusted;  // the entry of the adjusted list, or null
        const char* refused;   // the setting the run refuses, or null
        bool offThePlate;      // the brim that the value gives does not fit on the plate
    } cases[] = {
        {"filament_diameter(mm)", "0 0 3", "filament_diameter: 0 -> 1.5", nullptr, false},
        {"filament_diameter(mm)", "0.0004 0 3", "filament_diameter: 0.0004 -> 1.5", nullptr, false},
        {"nozzle_size(mm)", "0 0 0.4", "nozzle_size: 0 -> 0.4", nullptr, false},
        {"print_temperature", "99999 180 100000", "print_temperature: 99999 -> 260", nullptr,
         false},
        {"print_temperature", "261 180 300", "print_temperature: 261 -> 260", nullptr, false},
        {"print_temperature", "-20 -50 230", "print_temperature: -20 -> 180", nullptr, false},
        {"print_temperature", "0 0 230", "print_temperature: 0 -> 180", nullptr, false},
        {"print_temperature", "", "print_temperature: \"\" -> 210", nullptr, false},
        {"initial_standby_temperature(C)", "400 100 500", "initial_standby_temperature: 400 -> 260",
         nullptr, false},
        {"print_bed_temperature(C)", "150 0 200", "print_bed_temperature: 150 -> 110", nullptr,
         false},
        {"printer_speed(mm/s)", "0 0 150", "printer_speed: 0 -> 10", nullptr, false},
        {"printer_speed(mm/s)", "1e12 10 1e12", "printer_speed: 1e+12 -> 150", nullptr, false},
        {"travel_speed(mm/s)", "0 0 300", "travel_speed: 0 -> 50", nullptr, false},
        {"bottom_layer_speed(mm/s)", "0 0 60", "bottom_layer_speed: 0 -> 5", nullptr, false},
        {"retraction_speed(mm/s)", "0 0 45", "retraction_speed: 0 -> 5", nullptr, false},
        {"filament_flow(%)", "1e308 1e308 1e308", "filament_flow: 1e+308 -> 150", nullptr, false},
        {"filament_flow(%)", "-99999 -99999 -99999", "filament_flow: -99999 -> 50", nullptr, false},
        // A word that is no number reads as 0.
        {"filament_flow(%)", "nan nan nan", "filament_flow: 0 -> 50", nullptr, false},
        {"layer0_thickness(mm)", "99999 99999 99999", "layer0_thickness: 99999 -> 0.4", nullptr,
         false},
        {"layer0_thickness(mm)", "1e-308 1e-308 1e-308", nullptr, "layer0_thickness", false},
        {"layer_height(mm)", "1e308 1e308 1e308", "layer_height: 1e+308 -> 0.4", nullptr, false},
        {"fan_speed_regular(%)", "99999 99999 99999", "fan_speed_regular: 99999 -> 100", nullptr,
         false},
        {"toolchange_lowering_bed(mm)", "-99999 -99999 -99999",
         "toolchange_lowering_bed: -99999 -> 0", nullptr, false},
        {"infill_overlap(%)", "99999 99999 99999", "infill_overlap: 99999 -> 100", nullptr, false},
        // 0 follows the print speed; a speed between 0 and 1 mm/s is none the printer is driven
        // at, and is held to the slowest one.
        {"infill_speed(mm/s)", "0.5 0 150", "infill_speed: 0.5 -> 1", nullptr, false},
        {"insetx_speed(mm/s)", "0.001 0 150", "insetx_speed: 0.001 -> 1", nullptr, false},
        // Held to the most the shipped files allow, which is still more than the plate holds
        // around the cube: the run refuses the brim that would leave the plate, naming it.
        {"brim_line_count", "99999 99999 99999", "brim_line_count: 99999 -> 999", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " " + c.words);
        const QString folder = editedPrinterFolder("MK310", {{c.line, c.words}});

        // What reading the file makes of it.
        QStringList adjusted;
        readPla(folder, adjusted);
        if (c.adjusted) {
            EXPECT_EQ(adjusted, QStringList{QString::fromLatin1(c.adjusted)});
        } else {
            EXPECT_TRUE(adjusted.isEmpty()) << adjusted.join(QStringLiteral(", ")).toStdString();
        }

        // What the run makes of the folder, read as the program reads it.
        ASSERT_TRUE(loadProfiles());
        Window window;
        addCube(window, 20.0, 105.0, 100.0, 0, QStringLiteral("cube.stl"));
        const QByteArray file = slice(window);
        if (c.offThePlate) {
            EXPECT_TRUE(file.isEmpty());
            EXPECT_EQ(window.host.messages,
                      std::vector<std::string>{"MainMsg_SlicingSettingRefused"});
            EXPECT_EQ(window.host.messageArguments,
                      (std::vector<QStringList>{{"brim_line_count", "1", "999"}}));
            EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
            continue;
        }
        if (c.adjusted) {
            ASSERT_TRUE(result.succeeded) << result.failure.toStdString();
            EXPECT_EQ(outsideThePrinter(file), std::string());
            continue;
        }
        EXPECT_TRUE(file.isEmpty());
        EXPECT_EQ(result.failure, QStringLiteral("value of %1 refused").arg(c.refused));
        ASSERT_EQ(window.host.messages, std::vector<std::string>{"MainMsg_SlicingSettingRefused"});
        ASSERT_EQ(window.host.messageArguments.size(), 1u);
        EXPECT_EQ(window.host.messageArguments[0].value(0), QString::fromLatin1(c.refused));
        EXPECT_EQ(window.host.messageArguments[0].value(1), QStringLiteral("1"));
        EXPECT_TRUE(window.host.openedStages.empty());
        EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
    }
}

// A raft base line width of 0 cannot be printed, and the program's range starts above it: a
// file that carries 0 and limits that allow it is held to the range on reading, the change is
// named, and the raft prints.
TEST_F(SlicingRunTest, ARaftBaseLineWidthOfZeroIsHeldOnReadingAndTheRaftPrints) {
    const QString folder =
        editedPrinterFolder("MK310", {{"raft_base_linewidth(mm)", "0 0 5"},
                                      {"platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft)", "3"}});
    QStringList adjusted;
    const SliceProfile read = readPla(folder, adjusted);
    EXPECT_EQ(adjusted, QStringList{QStringLiteral("raft_base_linewidth: 0 -> 0.1")});
    EXPECT_EQ(read.raft_base_linewidth.min, 0.1);
    EXPECT_EQ(read.raft_base_linewidth.max, 5.0);

    ASSERT_TRUE(loadProfiles());
    ASSERT_EQ(common.platform_adhesion.value, 3);
    Window window;
    addCube(window, 20.0, 105.0, 100.0, 0, QStringLiteral("cube.stl"));
    const QByteArray file = slice(window);
    ASSERT_TRUE(result.succeeded) << result.failure.toStdString();
    EXPECT_TRUE(file.contains(";LAYER:-3")) << "no raft base";
    EXPECT_EQ(outsideThePrinter(file), std::string());
}

// Profiles handed to the run in memory, from no file at all, are held to the same rules: the
// ranges are the program's own and not the limits a profile carries.
TEST_F(SlicingRunTest, ProfilesFromAnywhereAreCheckedAgainstTheProgramsOwnRanges) {
    loadPrinter("MK320");
    const std::vector<SliceProfile> shipped = profiles;
    const struct {
        const char* name;
        int cartridge;
        const char* value;  // as the message shows it
        std::function<void(SliceProfile&)> edit;
    } cases[] = {
        {"print_temperature", 1, "99999",
         [](SliceProfile& p) {
             p.print_temperature = RangedDouble{0, 1e6, 99999};
         }},
        {"filament_flow", 0, "inf",
         [](SliceProfile& p) { p.filament_flow.value = std::numeric_limits<double>::infinity(); }},
        {"toolchange_retraction_speed", 1, "0",
         [](SliceProfile& p) { p.toolchange_retraction_speed.value = 0; }},
        {"travel_speed", 0, "-150", [](SliceProfile& p) { p.travel_speed.value = -150; }},
        {"", 0, "", [](SliceProfile& p) { p.print_temperature.value = 260; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        profiles = shipped;
        c.edit(profiles[static_cast<std::size_t>(c.cartridge)]);
        Window window;
        addCube(window, 10.0, 100.0, 100.0, 0, QStringLiteral("cube.stl"));
        slice(window);
        if (*c.name == '\0') {
            EXPECT_TRUE(result.succeeded) << result.failure.toStdString();
            continue;
        }
        EXPECT_EQ(result.failure, QStringLiteral("value of %1 refused").arg(c.name));
        ASSERT_EQ(window.host.messageArguments.size(), 1u);
        EXPECT_EQ(window.host.messageArguments[0],
                  (QStringList{c.name, QString::number(c.cartridge + 1), c.value}));
    }
}

// The program's ranges are the widest limits of the files shipped for each printer model (a
// profile file edited by hand changes nothing of them); every number a shipped file carries
// limits for has one.
TEST_F(SlicingRunTest, TheProgramsRangesAreTheWidestOfTheShippedFiles) {
    const QStringList models = QDir(QStringLiteral(VELTA_SOURCE_DIR "/profile"))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(models.size(), kShippedSettingRangeModelCount);
    for (const QString& model : models) {
        SCOPED_TRACE(model.toStdString());
        const QDir folder(QStringLiteral(VELTA_SOURCE_DIR "/profile/") + model);
        std::vector<SettingRange> widest;
        std::vector<std::string> names;  // the storage of widest's names
        names.reserve(200);
        for (const QString& name : folder.entryList({QStringLiteral("profile_setting_*.ini")})) {
            for (const QByteArray& line : testsupport::readAll(folder.filePath(name)).split('\n')) {
                const QList<QByteArray> words = line.trimmed().split(' ');
                if (words.size() < 4) continue;  // no limits on this line
                int cut = line.size();
                for (const char end : {'(', ':'}) {
                    const int at = line.indexOf(end);
                    if (at >= 0) cut = std::min(cut, at);
                }
                const std::string k = line.left(cut).toStdString();
                const double low = words[2].toDouble();
                const double high = words[3].toDouble();
                auto known = std::find_if(widest.begin(), widest.end(),
                                          [&](const SettingRange& r) { return k == r.name; });
                if (known == widest.end()) {
                    names.push_back(k);
                    widest.push_back({names.back().c_str(), low, high});
                } else {
                    known->min = std::min(known->min, low);
                    known->max = std::max(known->max, high);
                }
            }
        }
        const std::vector<SettingRange> compiled = shippedSettingRanges(folder.path());
        EXPECT_EQ(compiled.size(), widest.size());
        for (const SettingRange& shipped : widest) {
            SCOPED_TRACE(shipped.name);
            const SettingRange* range =
                findSettingRange(compiled, QString::fromLatin1(shipped.name));
            ASSERT_NE(range, nullptr);
            EXPECT_EQ(range->min, shipped.min);
            EXPECT_EQ(range->max, shipped.max);
        }
    }
}

// Whatever the program's ranges let through is printed: every number at either end of its
// range, on a two-cartridge printer with a brim and with a raft (so that the tool-change and
// raft checks apply), passes the run's check and slices a cube per cartridge, unless it makes
// the brim or the wipe tower outgrow the plate or the tower's base, which is refused naming
// it; a number outside its range, set in memory where no reading holds it, is refused naming
// it before the engine starts.
TEST_F(SlicingRunTest, EveryValueAtTheEdgesOfTheProgramsRangesIsPrinted) {
    loadPrinter("MK320");
    const std::vector<SliceProfile> shipped = profiles;
    const std::vector<SettingRange> ranges = shippedSettingRanges(appGlobals.modelProfileFolder);
    const QString path = dir.filePath(QStringLiteral("edited.ini"));
    // The profile with the setting's value replaced, as a record read without the program's
    // limits would hold it.
    const auto withValue = [&](const SliceProfile& profile, const char* key, double value) {
        SliceProfile copy = profile;
        EXPECT_TRUE(copy.save(path));
        QByteArray text = testsupport::readAll(path);
        EXPECT_TRUE(testsupport::replaceInProfileLine(text, key, QByteArray::number(value, 'g', 17),
                                                      testsupport::ProfileLinePart::Value))
            << key;
        EXPECT_TRUE(testsupport::writeAll(path, text));
        SliceProfile edited;
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(edited.load(path, false));
        ::testing::internal::GetCapturedStdout();
        edited.isCustom = true;  // keeps the first-layer width as set
        return edited;
    };
    // Their largest values make a brim or a wipe tower wider than the plate, or a tower wider
    // than its base (6 to 15 mm in the shipped files), whatever the models.
    const QByteArray outgrowThePlate[] = {"brim_line_count", "wipe_tower_base_size",
                                          "wipe_tower_outer_size", "wipe_tower_inner_size"};
    for (const int adhesion : {2, 3}) {
        for (const SettingRange& range : ranges) {
            const double outside = range.max - range.min + 1.0;
            for (const double value :
                 {range.min, range.max, range.min - outside, range.max + outside}) {
                SCOPED_TRACE(std::string(range.name) + " = " + std::to_string(value) +
                             (adhesion == 3 ? " with a raft" : " with a brim"));
                for (std::size_t i = 0; i < profiles.size(); ++i)
                    profiles[i] = withValue(shipped[i], range.name, value);
                // The shared values as set, not as a rebuild would choose them.
                common.takeFrom(profiles[0]);
                common.platform_adhesion.value = adhesion;
                common.adhesion_cartridge_index.value = 0;
                common.support_cartridge_index.value = 0;
                Window window;
                addCube(window, 10.0, 100.0, 100.0, 0, QStringLiteral("cube.stl"));
                addCube(window, 10.0, 120.0, 100.0, 1, QStringLiteral("cube.stl"));
                slice(window);
                if (value >= range.min && value <= range.max) {
                    if (!result.succeeded &&
                        std::find(std::begin(outgrowThePlate), std::end(outgrowThePlate),
                                  QByteArray(range.name)) != std::end(outgrowThePlate)) {
                        EXPECT_EQ(value, range.max);
                        EXPECT_EQ(result.failure,
                                  QStringLiteral("value of %1 refused").arg(range.name));
                        EXPECT_EQ(window.host.messages,
                                  std::vector<std::string>{"MainMsg_SlicingSettingRefused"});
                        continue;
                    }
                    EXPECT_TRUE(result.succeeded) << result.failure.toStdString();
                    continue;
                }
                EXPECT_EQ(result.failure, QStringLiteral("value of %1 refused").arg(range.name));
                EXPECT_TRUE(window.host.openedStages.empty());
            }
        }
    }
}

// One extruding or travelling move of a finished file's body: the layer it belongs to, the
// path type it is written under and where it goes.
struct BodyMove {
    int layer = 0;
    QByteArray type;
    double z = 0.0;
    bool extrudes = false;
};

// The moves of the body of a finished file, from its first ";LAYER:" line up to the lap times
// of its last layer (the end block after it moves relatively). A move extrudes when its E is
// beyond the last E of the file (a G92 sets that).
std::vector<BodyMove> bodyMoves(const QByteArray& file) {
    std::vector<BodyMove> moves;
    const int from = file.indexOf(";LAYER:");
    const int to = file.lastIndexOf(";- print accumulated time");
    if (from < 0 || to < from) return moves;
    BodyMove state;
    double e = 0.0;
    for (QByteArray line : file.mid(from, to - from).split('\n')) {
        line = line.trimmed();
        if (line.startsWith(";LAYER:")) {
            state.layer = line.mid(7).toInt();
            continue;
        }
        if (line.startsWith(";TYPE:")) {
            state.type = line.mid(6);
            continue;
        }
        if (line.contains(';')) line.truncate(line.indexOf(';'));
        line = line.trimmed();
        const QList<QByteArray> words = line.split(' ');
        if (words[0] == "G92") {
            for (const QByteArray& w : words)
                if (w.startsWith('E')) e = w.mid(1).toDouble();
            continue;
        }
        if (words[0] != "G0" && words[0] != "G1") continue;
        bool movesXY = false;
        state.extrudes = false;
        for (const QByteArray& w : words) {
            if (w.startsWith('Z')) state.z = w.mid(1).toDouble();
            if (w.startsWith('X') || w.startsWith('Y')) movesXY = true;
            if (w.startsWith('E')) {
                const double value = w.mid(1).toDouble();
                state.extrudes = value > e + 1e-9;
                e = value;
            }
        }
        state.extrudes = state.extrudes && movesXY;
        moves.push_back(state);
    }
    return moves;
}

// The mesh of a tee: a 10 x 10 mm stem 15.1 mm high under a 30 x 10 mm bar up to 20 mm,
// whose ends overhang the stem by 10 mm.
void addTee(zelkVolume& model) {
    meshbuild::addBox(model, 10000, 0, 0, 20000, 10000, 15100);
    meshbuild::addBox(model, 0, 0, 15100, 30000, 10000, 20000);
    meshbuild::finish(model);
}

// "Spiralize Outer Contour" on both printers: above the bottom layers only the outer wall
// climbs, from its layer's height to the next one's over one turn; everything else of a layer
// (brim, support, wipe tower, the plain wall under the first turn) prints at the layer's
// height, and the print ends at the height the same print ends at without the spiral.
TEST_F(SlicingRunTest, SpiralizeClimbsWithTheOuterWallOnlyAndEndsAtTheModelsHeight) {
    const struct {
        const char* printer;
        bool tee;
        int supportCartridge;  // -1: no support
        bool tower;
    } cases[] = {
        {"MK310", false, -1, false}, {"MK310", true, -1, false}, {"MK320", false, -1, false},
        {"MK320", true, -1, false},  {"MK320", true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.printer) + (c.tee ? " tee" : " cube") +
                     (c.supportCartridge >= 0 ? " with support on cartridge 2" : "") +
                     (c.tower ? " and the tower" : ""));
        loadPrinter(c.printer);
        if (c.supportCartridge >= 0) setSupport(1, c.supportCartridge);
        common.wipe_tower_enabled = c.tower;
        for (SliceProfile& p : profiles) p.wipe_tower_enabled = c.tower;

        const auto sliceWithSpiral = [&](bool on) {
            common.spiralize = on;
            for (SliceProfile& p : profiles) p.spiralize = on;
            Window window;
            if (c.tee) {
                zelkVolume model;
                addTee(model);
                model.parts.back().name = QStringLiteral("tee.stl");
                window.scene.appendVolume(model);
                zelkVolume* stored = window.scene.getVolume(0);
                stored->relink();
                stored->placement.translate(100.0, 100.0, 10.0);
            } else {
                addCube(window, 20.0, 100.0, 100.0, 0, QStringLiteral("cube.stl"));
            }
            const QByteArray file = slice(window);
            EXPECT_TRUE(result.succeeded) << result.failure.toStdString();
            return file;
        };
        const QByteArray plain = sliceWithSpiral(false);
        const QByteArray spiral = sliceWithSpiral(true);
        ASSERT_FALSE(spiral.isEmpty());
        EXPECT_EQ(outsideThePrinter(spiral), std::string());

        const ConfigSettings& first = configs[0];
        const double thickness = first.layerThickness / 1000.0;
        const auto layerZ = [&](int layer) {
            return (first.initialLayerThickness + first.layerThickness * layer) / 1000.0;
        };
        const auto highest = [](const std::vector<BodyMove>& moves, bool extruding) {
            double z = 0.0;
            for (const BodyMove& m : moves)
                if (m.extrudes || !extruding) z = std::max(z, m.z);
            return z;
        };
        const std::vector<BodyMove> plainMoves = bodyMoves(plain);
        const std::vector<BodyMove> moves = bodyMoves(spiral);
        ASSERT_FALSE(moves.empty());
        const double top = highest(plainMoves, true);
        EXPECT_NEAR(top, 20.0, thickness);
        EXPECT_NEAR(highest(moves, true), top, 1e-9);
        EXPECT_LE(highest(moves, false), highest(plainMoves, false) + 1e-9);

        // Per layer: the highest Z of its climbing outer wall.
        std::vector<double> wallTop;
        int violations = 0;
        std::string firstViolation;
        for (const BodyMove& m : moves) {
            if (!m.extrudes || m.layer < 0) continue;
            const double z = layerZ(m.layer);
            const bool climbs = m.layer >= first.downSkinCount && m.type == "WALL-OUTER";
            const bool fine =
                climbs ? m.z >= z - 1e-9 && m.z <= z + thickness + 1e-9 : std::fabs(m.z - z) < 1e-9;
            if (!fine && violations++ == 0)
                firstViolation = "layer " + std::to_string(m.layer) + " " + m.type.toStdString() +
                                 " at Z " + std::to_string(m.z);
            if (climbs) {
                if (wallTop.size() <= static_cast<std::size_t>(m.layer))
                    wallTop.resize(static_cast<std::size_t>(m.layer) + 1, 0.0);
                wallTop[static_cast<std::size_t>(m.layer)] =
                    std::max(wallTop[static_cast<std::size_t>(m.layer)], m.z);
            }
        }
        EXPECT_EQ(violations, 0) << "first: " << firstViolation;
        // Every layer from the first spiral one on climbs the whole layer with its wall.
        ASSERT_GT(wallTop.size(), static_cast<std::size_t>(first.downSkinCount + 1));
        for (std::size_t layer = static_cast<std::size_t>(first.downSkinCount);
             layer < wallTop.size(); ++layer) {
            SCOPED_TRACE(layer);
            EXPECT_NEAR(wallTop[layer], layerZ(static_cast<int>(layer)) + thickness, 1e-9);
        }
    }
}

// A wipe tower, skirt, brim or raft that would leave the MK320's 230 x 200 mm plate, or a
// tower whose upper squares would not stand on its base, is refused before the body is
// written, naming the setting, the cartridge and the value; the largest that still fits
// slices with every move on the plate. The tee stands in the middle of the plate, its box
// from y 95 to 105 mm; the tower (position 1) stands 5 mm plus half its base behind it.
TEST_F(SlicingRunTest, TowersSkirtsBrimsAndRaftsOffThePlateAreRefusedNamingTheSetting) {
    loadPrinter("MK320");
    setSupport(1, 1);
    const std::vector<SliceProfile> shipped = profiles;
    const SliceProfileForCommon shippedCommon = common;
    const struct {
        int adhesion;
        double base, outer, inner;  // tower sizes, mm
        const char* setting;        // the setting edited, null for none
        double value;
        const char* refused;  // the setting named, null when the print fits
        const char* shown;    // the value as the message shows it
    } cases[] = {
        // The base is the widest square: a tower above it would hang in the air and, this
        // wide, stand over the tee.
        {0, 15, 150, 6, nullptr, 0, "wipe_tower_outer_size", "150"},
        {0, 15, 200, 6, nullptr, 0, "wipe_tower_outer_size", "200"},
        {0, 15, 15.1, 6, nullptr, 0, "wipe_tower_outer_size", "15.1"},
        {0, 15, 15, 6, nullptr, 0, nullptr, nullptr},
        {0, 15, 9, 9.1, nullptr, 0, "wipe_tower_inner_size", "9.1"},
        // Off the plate's far edge: 105 + 5 + base must stay half a line's diagonal (0.28 mm)
        // inside 200 mm.
        {0, 200, 9, 6, nullptr, 0, "wipe_tower_base_size", "200"},
        {0, 89.8, 9, 6, nullptr, 0, "wipe_tower_base_size", "89.8"},
        {0, 89.7, 9, 6, nullptr, 0, nullptr, nullptr},
        // The raft reaches the tower's raft margin beyond the base.
        {3, 89.7, 9, 6, nullptr, 0, "wipe_tower_raft_margin", "5"},
        {3, 15, 9, 6, "raft_margin", 20, nullptr, nullptr},
        {2, 15, 9, 6, "brim_line_count", 999, "brim_line_count", "999"},
        {1, 15, 9, 6, "skirt_gap", 999, "skirt_gap", "999"},
        {1, 15, 9, 6, "skirt_line_count", 999, "skirt_line_count", "999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("adhesion ") + std::to_string(c.adhesion) + ", tower " +
                     std::to_string(c.base) + "/" + std::to_string(c.outer) + "/" +
                     std::to_string(c.inner) + (c.setting ? std::string(", ") + c.setting : ""));
        profiles = shipped;
        common = shippedCommon;
        setAdhesion(c.adhesion, 0);
        const auto edit = [&](auto apply) {
            for (SliceProfile& p : profiles) apply(p);
            apply(common);
        };
        edit([&](auto& p) {
            p.wipe_tower_enabled = true;
            p.wipe_tower_position.value = 1;
            p.wipe_tower_base_size.value = c.base;
            p.wipe_tower_outer_size.value = c.outer;
            p.wipe_tower_inner_size.value = c.inner;
        });
        if (c.setting) {
            const QString name = QString::fromLatin1(c.setting);
            edit([&](auto& p) {
                if (name == "raft_margin") p.raft_margin.value = c.value;
                if (name == "brim_line_count") p.brim_line_count.value = static_cast<int>(c.value);
                if (name == "skirt_gap") p.skirt_gap.value = c.value;
                if (name == "skirt_line_count")
                    p.skirt_line_count.value = static_cast<int>(c.value);
            });
        }
        Window window;
        zelkVolume model;
        addTee(model);
        model.parts.back().name = QStringLiteral("tee.stl");
        window.scene.appendVolume(model);
        window.scene.getVolume(0)->relink();
        window.scene.getVolume(0)->placement.translate(100.0, 100.0, 10.0);
        const QByteArray file = slice(window);
        if (!c.refused) {
            ASSERT_TRUE(result.succeeded) << result.failure.toStdString();
            EXPECT_EQ(outsideThePrinter(file), std::string());
            continue;
        }
        EXPECT_TRUE(file.isEmpty());
        EXPECT_EQ(result.failure, QStringLiteral("value of %1 refused").arg(c.refused));
        EXPECT_EQ(window.host.messages, std::vector<std::string>{"MainMsg_SlicingSettingRefused"});
        EXPECT_EQ(window.host.messageArguments,
                  (std::vector<QStringList>{{c.refused, QStringLiteral("1"), c.shown}}));
        EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
    }
}

// With the head lift of small layers on, a small cube at the right edge of the MK310's plate
// has no room to park the head 20 mm to the right of its layers: the head parks on the left
// instead and the file slices with every position inside the printer. The same cube in the
// middle of the plate still parks on the right.
TEST_F(SlicingRunTest, TheSmallLayerLiftParksTheHeadOnThePlate) {
    loadPrinter("MK310");
    setAdhesion(0, 0);
    for (SliceProfile& p : profiles) {
        p.cool_head_lift = true;
        p.cool_min_layer_time.value = 10;
    }
    const struct {
        double x;
        double parkedFrom;  // the parking moves lie this far from the cube's centre at least
    } cases[] = {{204.0, -20.0}, {100.0, 20.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Window window;
        addCube(window, 5.0, c.x, 100.0, 0, QStringLiteral("cube.stl"));
        const QByteArray file = slice(window);
        ASSERT_TRUE(result.succeeded) << result.failure.toStdString();
        EXPECT_TRUE(window.host.messages.empty());
        EXPECT_EQ(outsideThePrinter(file), std::string());
        // The move after each lift parks the head.
        int parked = 0;
        const QList<QByteArray> lines = file.split('\n');
        for (int i = 0; i + 3 < lines.size(); ++i) {
            if (!lines[i].startsWith(";Small layer")) continue;
            const QByteArray& park = lines[i + 3];
            ASSERT_TRUE(park.startsWith("G0 X")) << park.toStdString();
            const double x = park.mid(4, park.indexOf(' ', 4) - 4).toDouble();
            if (c.parkedFrom > 0) {
                EXPECT_GE(x, c.x + c.parkedFrom - 2.5) << park.toStdString();
            } else {
                EXPECT_LE(x, c.x + c.parkedFrom + 2.5) << park.toStdString();
            }
            ++parked;
        }
        EXPECT_GT(parked, 10);
    }
}

// What the steps before the body let through is still checked in the finished file: a box
// exactly as tall as the MK310 is high gets a top layer above the printer's height. The run
// fails and names that line; no file is left.
TEST_F(SlicingRunTest, AFinishedFileThatLeavesThePrinterIsNeverReportedAsSliced) {
    loadPrinter("MK310");
    setAdhesion(0, 0);
    const double height = currentMachineProfile.machine_height.value;
    Window window;
    zelkVolume model;
    meshbuild::addBox(model, 0, 0, 0, 10000, 10000, static_cast<std::int64_t>(height * 1000.0));
    meshbuild::finish(model);
    model.parts.back().name = QStringLiteral("tall.stl");
    window.scene.appendVolume(model);
    window.scene.getVolume(0)->relink();
    window.scene.getVolume(0)->placement.translate(100.0, 100.0, height / 2.0);
    const QByteArray file = slice(window);
    EXPECT_TRUE(file.isEmpty());
    EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
    EXPECT_TRUE(result.failure.startsWith(QStringLiteral("line "))) << result.failure.toStdString();
    ASSERT_EQ(window.host.messages, std::vector<std::string>{"MainMsg_SlicingOutsideThePrinter"});
    ASSERT_EQ(window.host.messageArguments.size(), 1u);
    const QStringList& named = window.host.messageArguments[0];
    ASSERT_EQ(named.size(), 2);
    EXPECT_EQ(result.failure, QStringLiteral("line %1 leaves the printer").arg(named[0]));
    const int z = named[1].indexOf(QStringLiteral(" Z"));
    ASSERT_GT(z, 0) << named[1].toStdString();
    EXPECT_GT(named[1].mid(z + 2).toDouble(), height) << named[1].toStdString();
}

// The check reads the body part of the file only: the header and the machine's own end code
// around it may move anywhere (relative lifts, parking); within the body every X, Y and Z is
// held to the bed and the height, bounds included, and the line is counted over the whole file.
TEST(FinishedBodyCheck, NamesTheFirstBodyLineOutsideThePrinter) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MachineProfile machine;
    machine.machine_width.value = 200;
    machine.machine_depth.value = 100;
    machine.machine_height.value = 50;
    machine.machine_width_offset.value = 10;  // the bed runs from x 10 to 210
    const QByteArray header = "; header\r\nG1 Z999\r\nG0 X-50\r\n";
    const QByteArray end = "G91\r\nG1 Z5\r\nG1 X999 Y-5\r\n";
    const QString path = dir.filePath(QStringLiteral("finished.gcode"));
    const auto check = [&](const QByteArray& body) {
        EXPECT_TRUE(testsupport::writeAll(path, header + body + end));
        return firstLineOutsideThePrinter(path, header.size(), body.size(), machine);
    };
    EXPECT_FALSE(
        check("G0 X10.000 Y0.000 Z0.300\r\nG1 X210.000 Y100.000 Z50.000 E1.0\r\n").found());
    const struct {
        const char* line;
        bool outside;
    } lines[] = {
        {"G0 X9.999 Y50.000", true},
        {"G1 F1200 X210.001 Y50 E2.0", true},
        {"G0 Y-0.001", true},
        {"G0 Y100.001", true},
        {"G0 F3600 Z50.001", true},
        {"G0 Z-0.001", true},
        {"G1 X20 Y20 Z1 ;X999 Y999", false},
        {"M104 T0 S210 ;G0 X999", false},
        {"G92 E-20.00000", false},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.line);
        const LineOutsideThePrinter found =
            check(QByteArray("G0 X20.000 Y20.000 Z0.300\r\n") + l.line + "\r\nG0 X300\r\n");
        ASSERT_TRUE(found.found());
        EXPECT_FALSE(found.readFailed);
        // The header has three lines; the line checked is the body's second.
        EXPECT_EQ(found.number, l.outside ? 5 : 6);
        EXPECT_EQ(found.text, l.outside ? std::string(l.line) : std::string("G0 X300"));
    }
    EXPECT_TRUE(
        firstLineOutsideThePrinter(dir.filePath(QStringLiteral("none")), 0, 0, machine).readFailed);
}

#ifdef VELTA_SLICE_BENCH
// slice-bench runs the same slicing run: a hand-edited printer folder makes it fail with the
// setting named, not exit 0.
TEST_F(SlicingRunTest, SliceBenchFailsOnAValueThatCannotBePrinted) {
    const QString shipped = QStringLiteral(VELTA_SOURCE_DIR "/profile/MK310/");
    const QString folder = dir.filePath(QStringLiteral("MK310")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& name : QDir(shipped).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped + name, folder + name));
    const QString pla = folder + QStringLiteral("profile_setting_value_PLA.ini");
    QByteArray text = testsupport::readAll(pla);
    // A first layer within the program's range that rounds to no micrometre.
    text.replace("\nlayer0_thickness(mm): 0.3 0 0.4\r", "\nlayer0_thickness(mm): 1e-308 0 0.4\r");
    ASSERT_TRUE(text.contains("layer0_thickness(mm): 1e-308 0 0.4"));
    ASSERT_TRUE(testsupport::writeAll(pla, text));
    const QString model = dir.filePath(QStringLiteral("cube.stl"));
    ASSERT_TRUE(testsupport::writeAll(
        model,
        "solid c\nfacet normal 0 0 -1\nouter loop\nvertex 0 0 0\nvertex 10 10 0\n"
        "vertex 10 0 0\nendloop\nendfacet\nfacet normal 0 0 -1\nouter loop\n"
        "vertex 0 0 0\nvertex 0 10 0\nvertex 10 10 0\nendloop\nendfacet\n"
        "facet normal 0 -1 0\nouter loop\nvertex 0 0 0\nvertex 10 0 0\n"
        "vertex 5 5 10\nendloop\nendfacet\nfacet normal 1 0 0\nouter loop\n"
        "vertex 10 0 0\nvertex 10 10 0\nvertex 5 5 10\nendloop\nendfacet\n"
        "facet normal 0 1 0\nouter loop\nvertex 10 10 0\nvertex 0 10 0\n"
        "vertex 5 5 10\nendloop\nendfacet\nfacet normal -1 0 0\nouter loop\n"
        "vertex 0 10 0\nvertex 0 0 0\nvertex 5 5 10\nendloop\nendfacet\nendsolid c\n"));

    QProcess bench;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), dir.path());
    bench.setProcessEnvironment(environment);
    bench.start(QStringLiteral(VELTA_SLICE_BENCH),
                {QStringLiteral("--threads"), QStringLiteral("2"), QStringLiteral("--out"),
                 dir.filePath(QStringLiteral("out.gcode")), folder, model});
    ASSERT_TRUE(bench.waitForFinished(120000));
    const QByteArray errors = bench.readAllStandardError();
    EXPECT_EQ(bench.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(bench.exitCode(), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains("slicing failed: value of layer0_thickness refused"))
        << errors.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.gcode"))));
}
#endif

}  // namespace
