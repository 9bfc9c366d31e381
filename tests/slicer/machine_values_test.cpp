// The numbers of a printer folder's machine description, edited by hand, as far as the G-code:
// held to what the printer takes when the folder is read, refused when set past it since, and
// printed as they stand anywhere inside.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/volume_container.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
#include "profiles/machine_ranges.h"
#include "profiles/profile_manager.h"
#include "slicer/headless_host.h"
#include "slicer/slicing_run.h"
#include "slicer/zelk_fff_processor.h"
#include "tests/common/test_support.h"
#include "tests/model/mesh_builders.h"
#include "tests/profiles/printer_file_damage.h"
#include "tests/slicer/headless_window.h"

namespace {

using slicertest::Window;

class MachineValuesTest : public slicertest::PrinterFolderTest {
protected:
    // A copy of a shipped printer folder whose machine file has the value of each key's line
    // replaced (the line dropped for an empty value), read as the program reads a printer
    // folder; returns what reading held of the machine file.
    AdjustedSettings loadEditedPrinter(
        const char* model, const std::vector<std::pair<QByteArray, QByteArray>>& edits) {
        const QString shipped =
            QStringLiteral(VELTA_SOURCE_DIR "/profile/") + QLatin1String(model) + QLatin1Char('/');
        const QString folder = dir.filePath(QLatin1String(model)) + QLatin1Char('/');
        QDir(folder).removeRecursively();
        EXPECT_TRUE(QDir().mkpath(folder));
        for (const QString& name : QDir(shipped).entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(shipped + name, folder + name));
        machineFile = folder + QStringLiteral("machine_setting_value.ini");
        QList<QByteArray> lines = testsupport::readAll(machineFile).split('\n');
        for (const auto& [key, value] : edits) {
            bool found = false;
            for (QByteArray& line : lines) {
                if (!line.startsWith(key + ' ') && !line.startsWith(key + "(")) continue;
                // The key word as the file writes it, unit and all.
                const QByteArray word = line.left(line.indexOf(' '));
                line = value.isEmpty() ? QByteArray() : word + ' ' + value;
                found = true;
            }
            EXPECT_TRUE(found) << key.toStdString();
        }
        EXPECT_TRUE(testsupport::writeAll(machineFile, lines.join('\n')));
        appGlobals.modelProfileFolder = folder;
        appGlobals.recentProfileFolder = dir.filePath(QStringLiteral("recent")) + QLatin1Char('/');
        return loadPrinterFolder(machineFile);
    }

    // Reads the printer folder last edited as the program reads it; returns what reading told
    // of the file.
    // of the file, each record once (a file read for several cartridges is told once).
    AdjustedSettings loadPrinterFolder(const QString& file, const char* mode = "advanced") {
        ProfileManager manager(&profiles, &common, &configs);
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(manager.loadAllProfiles(QLatin1String(mode), true));
        ::testing::internal::GetCapturedStdout();
        AdjustedSettings records;
        for (const AdjustedSetting& record : manager.adjustments()) {
            if (record.file == file && !records.contains(record)) records.append(record);
        }
        return records;
    }

    void setAdhesion(int type) {
        common.platform_adhesion.value = type;
        for (SliceProfile& p : profiles) p.platform_adhesion.value = type;
    }

    // A 20 mm cube in the middle of the plate on the first cartridge.
    static void addCube(Window& window) {
        zelkVolume model;
        meshbuild::addBox(model, 0, 0, 0, 20000, 20000, 20000);
        meshbuild::finish(model);
        model.parts.back().cartridgeIndex = 0;
        model.parts.back().name = QStringLiteral("cube.stl");
        window.scene.appendVolume(model);
        zelkVolume* stored = window.scene.getVolume(window.scene.count() - 1);
        stored->relink();
        stored->placement.translate(105.0, 100.0, 10.0);
    }

    // Runs the window's slicing run on a cube and returns the finished file ("" on failure).
    QByteArray sliceCube(Window& window) {
        addCube(window);
        window.host.profiles = profiles;
        window.host.adhesion = common.platform_adhesion.value;
        window.host.supportCartridge = common.support_cartridge_index.value;
        ::testing::internal::CaptureStdout();
        result = window.run.run(common, configs);
        std::fflush(stdout);
        printed = ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(QFile::exists(window.processor.bodyTempPath));
        if (!result.succeeded) return QByteArray();
        return testsupport::readAll(window.processor.finalTempPath);
    }

    // The first line of the file a shipped printer of the model could not take, or "": a
    // position off its real bed or above its real height, a number longer than a printer's
    // line parser reads (12 characters), a fan above full, an E move backwards past the 20 mm
    // the first use of a cartridge pushes back.
    static std::string notForThePrinter(const QByteArray& file, const char* model) {
        MachineProfile real;
        ::testing::internal::CaptureStdout();
        loadMachineProfile(QStringLiteral(VELTA_SOURCE_DIR "/profile/") + QLatin1String(model) +
                               QStringLiteral("/machine_setting_value.ini"),
                           real);
        ::testing::internal::GetCapturedStdout();
        int number = 0;
        for (QByteArray line : file.split('\n')) {
            ++number;
            const int comment = line.indexOf(';');
            if (comment >= 0) line.truncate(comment);
            line = line.trimmed();
            const QList<QByteArray> words = line.simplified().split(' ');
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
            bool bad = false;
            for (const QByteArray& w : words) bad |= w.size() > 13;
            double v = 0;
            if (command == "G0" || command == "G1" || command == "G92") {
                if (command != "G92") {
                    if (field('X', &v)) bad |= v < 0 || v > real.machine_width.value;
                    if (field('Y', &v)) bad |= v < 0 || v > real.machine_depth.value;
                    if (field('Z', &v)) bad |= v < 0 || v > real.machine_height.value;
                }
                if (field('E', &v)) bad |= v < -20;
            } else if (command == "M106") {
                bad |= field('S', &v) && (v < 0 || v > 255);
            } else if (command == "M206") {
                bad |= field('Z', &v) && std::fabs(v) > 0.5;
            }
            if (bad) return "line " + std::to_string(number) + ": " + line.toStdString();
        }
        return std::string();
    }

    static QList<QByteArray> linesStartingWith(const QByteArray& file, const QByteArray& prefix) {
        QList<QByteArray> found;
        for (QByteArray line : file.split('\n')) {
            if (line.endsWith('\r')) line.chop(1);
            if (line.startsWith(prefix)) found << line;
        }
        return found;
    }

    std::vector<SliceProfile> profiles;
    SliceProfileForCommon common;
    std::vector<ConfigSettings> configs;
    SlicingRunResult result;
    std::string printed;
    QString machineFile;
};

// Values of an edited description far past what the printer takes are held to its range when
// the folder is read, named with the file, and the file sliced from it stays inside the
// printer, with the held value where the G-code uses it.
TEST_F(MachineValuesTest, EditedValuesAreHeldOnReadingAndPrintedInsideThePrinter) {
    struct Case {
        const char* model;
        QByteArray key;
        QByteArray value;
        const char* adjusted;
        int adhesion;         // 3: with a raft
        QByteArray expected;  // a line of the file that shows the held value
    };
    const Case cases[] = {
        {"MK320", "startcode_Z_offsetFuction_value", "1e308",
         "startcode_Z_offsetFuction_value: 1e+308 -> 0.5", 0,
         "M206 X0.0 Y0.0 Z0.50\t\t;Offset z direction"},
        {"MK320", "startcode_Z_offsetFuction_value", "-1e308",
         "startcode_Z_offsetFuction_value: -1e+308 -> -0.5", 0,
         "M206 X0.0 Y0.0 Z-0.50\t\t;Offset z direction"},
        {"MK320", "startcode_Z_leveling", "1e308", "startcode_Z_leveling: 1e+308 -> 190", 0,
         "G0 F9000 Z190.00"},
        {"MK310", "startcode_Z_leveling", "-5", "startcode_Z_leveling: -5 -> 0", 0,
         "G0 F9000 Z0.00"},
        {"MK320", "raft_base_retraction_amount", "-1e308",
         "raft_base_retraction_amount: -1e+308 -> -20", 3, "G1 F2400 E-20.000000"},
        {"MK320", "raft_base_retraction_amount", "1e308",
         "raft_base_retraction_amount: 1e+308 -> 0", 0, "G1 F2400 E0.000000"},
        // The floor of the fan rule is full speed at most: every fan line is at most 255.
        {"MK320", "fan_speed_low_limit_value", "99999", "fan_speed_low_limit_value: 99999 -> 100",
         0, "M106 T0 S255"},
        // A larger bed than the printer's would let the models go past its edge.
        {"MK310", "machine_width", "1000", "machine_width(mm): 1000 -> 210", 0, ""},
        {"MK320", "machine_height", "99999", "machine_height: 99999 -> 190", 0, ""},
        {"MK320", "machine_width_offset", "50", "machine_width_offset: 50 -> 0", 0, ""},
        // A single-head printer never gets a second head's commands.
        {"MK310", "extruder_count", "2", "extruder_count: 2 -> 1", 0, ""},
        {"MK320", "machine_max_feedrate_X", "0", "machine_max_feedrate_X: 0 -> 1", 0, ""},
        // A value that is no number is the built-in one, not 0: the head is lifted after
        // homing, and the filament pulled back before the first line.
        {"MK320", "startcode_Z_leveling", "nan", "startcode_Z_leveling: nan -> 3 (no number)", 0,
         "G0 F9000 Z3.00"},
        {"MK310", "startcode_Z_leveling", "-inf", "startcode_Z_leveling: -inf -> 3 (no number)", 0,
         "G0 F9000 Z3.00"},
        {"MK320", "raft_base_retraction_amount", "nan",
         "raft_base_retraction_amount: nan -> -6 (no number)", 0, "G1 F2400 E-6.000000"},
        {"MK320", "raft_base_retraction_amount", "inf",
         "raft_base_retraction_amount: inf -> -6 (no number)", 3, "G1 F2400 E-6.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.key.toStdString() + " " +
                     c.value.toStdString());
        const AdjustedSettings adjusted = loadEditedPrinter(c.model, {{c.key, c.value}});
        EXPECT_EQ(adjustedEntries(adjusted), QStringList{QString::fromLatin1(c.adjusted)});
        for (const AdjustedSetting& record : adjusted) EXPECT_EQ(record.file, machineFile);
        setAdhesion(c.adhesion);

        Window window;
        const QByteArray file = sliceCube(window);
        ASSERT_TRUE(result.succeeded) << result.failure.toStdString() << printed;
        EXPECT_EQ(notForThePrinter(file, c.model), std::string());
        if (!c.expected.isEmpty()) {
            EXPECT_FALSE(linesStartingWith(file, c.expected).isEmpty()) << c.expected.toStdString();
        }
        if (c.key == "extruder_count") {
            EXPECT_TRUE(linesStartingWith(file, "T1").isEmpty());
            EXPECT_EQ(profiles.size(), 1u);
        }
    }
}

// A value set past its range after the folder was read (the window's record is shared by
// everything) never reaches a line: the run refuses it before the engine, naming the key, the
// value and the description's file.
TEST_F(MachineValuesTest, ValuesOutsideTheirRangeSetSinceReadingAreRefusedNamingTheKey) {
    struct Case {
        const char* key;
        std::function<void(MachineProfile&)> set;
        const char* value;
    };
    const Case cases[] = {
        {"startcode_Z_offsetFuction_value",
         [](MachineProfile& m) { m.startcode_Z_offsetFuction_value.value = 1e308; }, "1e+308"},
        {"startcode_Z_leveling", [](MachineProfile& m) { m.startcode_Z_leveling.value = 1e308; },
         "1e+308"},
        {"raft_base_retraction_amount",
         [](MachineProfile& m) { m.raft_base_retraction_amount.value = -1e308; }, "-1e+308"},
        {"fan_speed_low_limit_value",
         [](MachineProfile& m) { m.fan_speed_low_limit_value.value = 99999; }, "99999"},
        {"machine_width(mm)", [](MachineProfile& m) { m.machine_width.value = 231; }, "231"},
        {"machine_max_jerk_XY",
         [](MachineProfile& m) { m.machine_max_jerk_XY.value = std::nan(""); }, "nan"},
        {"extruder_count", [](MachineProfile& m) { m.extruder_count.value = 3; }, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(loadEditedPrinter("MK320", {}).isEmpty());
        c.set(currentMachineProfile);
        Window window;
        const QByteArray file = sliceCube(window);
        EXPECT_TRUE(file.isEmpty());
        EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
        EXPECT_EQ(result.failure, QStringLiteral("machine value of %1 refused").arg(c.key));
        ASSERT_EQ(window.host.messages,
                  std::vector<std::string>{"MainMsg_SlicingMachineValueRefused"});
        ASSERT_EQ(window.host.messageArguments.size(), 1u);
        EXPECT_EQ(window.host.messageArguments[0],
                  QStringList({QString::fromLatin1(c.key), QString::fromLatin1(c.value),
                               QDir::toNativeSeparators(machineFile)}));
        EXPECT_TRUE(window.host.openedStages.empty());
        EXPECT_NE(printed.find(std::string("machine value refused : ") + c.key), std::string::npos)
            << printed;
    }
}

// A printer folder whose machine description or start and end code file holds a line past the
// bound, a damaged file: the folder loads for the window (the built-in values, or no start and
// end code), the file is named, and the run refuses before anything else, naming the file, and
// writes no G-code: neither for a cut description nor with a start code cut short and no end
// code that switches the heaters off.
TEST_F(MachineValuesTest, ADamagedPrinterFileIsRefusedByName) {
    struct Case {
        const char* file;
        int after;  // the line the damage follows
        const char* told;
    };
    const Case cases[] = {
        {"machine_setting_value.ini", 1, "<replaced: built-in machine (long line)>"},
        {"machine_setting_value.ini", 30, "<replaced: built-in machine (long line)>"},
        {"profile_start_end_code.ini", 3, "<replaced: no start and end code (long line)>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.after));
        EXPECT_TRUE(loadEditedPrinter("MK320", {}).isEmpty());
        const QString path = QDir(appGlobals.modelProfileFolder).filePath(QLatin1String(c.file));
        QList<QByteArray> lines = testsupport::readAll(path).split('\n');
        lines.insert(c.after, QByteArray(2 << 20, '7'));
        ASSERT_TRUE(testsupport::writeAll(path, lines.join('\n')));
        EXPECT_EQ(adjustedEntries(loadPrinterFolder(path)),
                  QStringList{QString::fromLatin1(c.told)});
        EXPECT_EQ(damagedPrinterFile(currentMachineProfile), path);

        Window window;
        const QByteArray file = sliceCube(window);
        EXPECT_TRUE(file.isEmpty());
        EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
        EXPECT_EQ(result.failure, QStringLiteral("printer file %1 damaged").arg(path))
            << result.failure.toStdString();
        EXPECT_EQ(window.host.messages,
                  std::vector<std::string>{"MainMsg_SlicingPrinterFileDamaged"});
        EXPECT_EQ(window.host.messageArguments,
                  std::vector<QStringList>{{QDir::toNativeSeparators(path)}});
        EXPECT_TRUE(window.host.openedStages.empty());
    }
    // The folder read whole again slices.
    EXPECT_TRUE(loadEditedPrinter("MK320", {}).isEmpty());
    Window window;
    EXPECT_FALSE(sliceCube(window).isEmpty()) << result.failure.toStdString() << printed;
}

// Every other way a printer folder's machine description or start and end code file is found
// damaged, a row each: the folder loads for the window, the file is named with what is wrong
// with it, and the run refuses before anything else, naming the file, and writes no G-code:
// not for the built-in printer, and not without the end code that switches the heaters and the
// motors off. Read whole again, the file names nothing.
class DamagedPrinterFile : public MachineValuesTest,
                           public ::testing::WithParamInterface<printerfiles::Damage> {};

TEST_P(DamagedPrinterFile, IsRefusedByName) {
    const printerfiles::Damage& row = GetParam();
    if (!printerfiles::meaningfulFor(row)) GTEST_SKIP() << "root reads a file without permission";
    EXPECT_TRUE(loadEditedPrinter("MK320", {}).isEmpty());
    const QString path = QDir(appGlobals.modelProfileFolder).filePath(QLatin1String(row.file));
    const QByteArray shipped = testsupport::readAll(path);
    ASSERT_TRUE(printerfiles::apply(row.make, path, shipped));
    const FileReplacement by = QLatin1String(row.file) == printerfiles::kMachineFile
                                   ? FileReplacement::BuiltInMachine
                                   : FileReplacement::NoStartEndCode;
    const AdjustedSettings told = loadPrinterFolder(path);
    EXPECT_EQ(told, AdjustedSettings{replacedFile(path, by, row.damage)})
        << adjustedEntries(told).join('|').toStdString();
    EXPECT_EQ(damagedPrinterFile(currentMachineProfile).toStdString(), path.toStdString());

    Window window;
    const QByteArray file = sliceCube(window);
    EXPECT_TRUE(file.isEmpty());
    EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
    EXPECT_EQ(result.failure.toStdString(),
              QStringLiteral("printer file %1 damaged").arg(path).toStdString());
    EXPECT_EQ(window.host.messages, std::vector<std::string>{"MainMsg_SlicingPrinterFileDamaged"});
    EXPECT_EQ(window.host.messageArguments,
              std::vector<QStringList>{{QDir::toNativeSeparators(path)}});
    EXPECT_TRUE(window.host.openedStages.empty());

    ASSERT_TRUE(printerfiles::clear(path));
    ASSERT_TRUE(testsupport::writeAll(path, shipped));
    EXPECT_TRUE(loadPrinterFolder(path).isEmpty());
    EXPECT_EQ(damagedPrinterFile(currentMachineProfile).toStdString(), "");
}

using printerfiles::Damage;
using printerfiles::kMachineFile;
using printerfiles::kStartEndFile;
using printerfiles::Make;

INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedPrinterFile,
    ::testing::Values(
        Damage{"MachineFolder", kMachineFile, Make::Folder, FileDamage::NotAFile},
        Damage{"MachineFifo", kMachineFile, Make::Fifo, FileDamage::NotAFile},
        Damage{"MachineNoPermission", kMachineFile, Make::NoPermission, FileDamage::Unreadable},
        Damage{"MachineEmpty", kMachineFile, Make::Empty, FileDamage::Empty},
        Damage{"MachineUtf16", kMachineFile, Make::Utf16, FileDamage::NoKeys},
        Damage{"MachineCrOnly", kMachineFile, Make::CrOnly, FileDamage::NoKeys},
        Damage{"CodeFolder", kStartEndFile, Make::Folder, FileDamage::NotAFile},
        Damage{"CodeFifo", kStartEndFile, Make::Fifo, FileDamage::NotAFile},
        Damage{"CodeNoPermission", kStartEndFile, Make::NoPermission, FileDamage::Unreadable},
        Damage{"CodeMissing", kStartEndFile, Make::Missing, FileDamage::Missing},
        Damage{"CodeEmpty", kStartEndFile, Make::Empty, FileDamage::Empty},
        Damage{"CodeUtf16", kStartEndFile, Make::Utf16, FileDamage::NoStartTag},
        Damage{"CodeCrOnly", kStartEndFile, Make::CrOnly, FileDamage::NoStartTag},
        Damage{"CodeBlankBeforeTag", kStartEndFile, Make::BlankBeforeTag, FileDamage::NoStartTag},
        Damage{"CodeNoStartTag", kStartEndFile, Make::NoStartTag, FileDamage::NoStartTag},
        Damage{"CodeNoEndTag", kStartEndFile, Make::NoEndTag, FileDamage::NoEndTag}),
    printerfiles::rowName);

// A printer folder's slicing profile read in part, a row each for the material's values
// (advanced mode, no recent profile yet) and for its easy-mode preset (easy mode). A file that
// cannot be read whole or sets no key is named with what is wrong with it, and the run refuses
// before anything else, naming the file, and writes no G-code; a file cut at half has every key
// it lacks told by name, with the built-in value in force, and slices. Read whole again, the
// file names nothing and slices.
class DamagedSlicingProfile : public MachineValuesTest,
                              public ::testing::WithParamInterface<printerfiles::Damage> {};

TEST_P(DamagedSlicingProfile, IsRefusedByNameOrHasItsMissingKeysTold) {
    const printerfiles::Damage& row = GetParam();
    if (!printerfiles::meaningfulFor(row)) GTEST_SKIP() << "root reads a file without permission";
    const char* mode = QLatin1String(row.file) == printerfiles::kEasyFile ? "easy" : "advanced";
    EXPECT_TRUE(loadEditedPrinter("MK320", {}).isEmpty());
    const QString path = QDir(appGlobals.modelProfileFolder).filePath(QLatin1String(row.file));
    const QByteArray shipped = testsupport::readAll(path);
    ASSERT_TRUE(printerfiles::apply(row.make, path, shipped));
    const AdjustedSettings told = loadPrinterFolder(path, mode);
    const std::string entries = adjustedEntries(told).join('|').toStdString();

    Window window;
    const QByteArray file = sliceCube(window);
    if (row.damage == FileDamage::None) {
        // The key of every line after the cut.
        QStringList lacking;
        const QByteArray kept = printerfiles::changed(row.make, shipped);
        for (const QByteArray& line : shipped.mid(kept.size()).split('\n')) {
            const int legend = line.indexOf('(');
            const int colon = line.indexOf(':');
            if (colon < 0) continue;
            lacking << QString::fromLatin1(
                line.left(legend >= 0 && legend < colon ? legend : colon));
        }
        ASSERT_EQ(lacking.size(), 51);
        EXPECT_EQ(adjustedNames(told).join(QLatin1Char(' ')).toStdString(),
                  lacking.join(QLatin1Char(' ')).toStdString());
        for (const AdjustedSetting& record : told) {
            SCOPED_TRACE(record.setting.toStdString());
            EXPECT_EQ(record.problem, ValueProblem::Missing);
            EXPECT_TRUE(record.before.isEmpty());
            EXPECT_EQ(record.replacedBy, FileReplacement::None);
        }
        // The built-in values, where the shipped file has others.
        for (const char* entry :
             {"fan_speed_regular: (missing) -> 50", "brim_line_count: (missing) -> 20",
              "filament_material: (missing) -> PLA"})
            EXPECT_TRUE(adjustedEntries(told).contains(QLatin1String(entry))) << entry << "\n"
                                                                              << entries;
        EXPECT_EQ(damagedPrinterFile(currentMachineProfile).toStdString(), "");
        EXPECT_FALSE(file.isEmpty()) << result.failure.toStdString();
    } else {
        EXPECT_EQ(told,
                  AdjustedSettings{replacedFile(path, FileReplacement::BuiltInProfile, row.damage)})
            << entries;
        EXPECT_EQ(damagedPrinterFile(currentMachineProfile).toStdString(), path.toStdString());
        EXPECT_TRUE(file.isEmpty());
        EXPECT_FALSE(QFile::exists(window.processor.finalTempPath));
        EXPECT_EQ(result.failure.toStdString(),
                  QStringLiteral("printer file %1 damaged").arg(path).toStdString());
        EXPECT_EQ(window.host.messages,
                  std::vector<std::string>{"MainMsg_SlicingPrinterFileDamaged"});
        EXPECT_EQ(window.host.messageArguments,
                  std::vector<QStringList>{{QDir::toNativeSeparators(path)}});
        EXPECT_TRUE(window.host.openedStages.empty());
    }

    ASSERT_TRUE(printerfiles::clear(path));
    ASSERT_TRUE(testsupport::writeAll(path, shipped));
    EXPECT_TRUE(loadPrinterFolder(path, mode).isEmpty());
    EXPECT_EQ(damagedPrinterFile(currentMachineProfile).toStdString(), "");
    Window again;
    EXPECT_FALSE(sliceCube(again).isEmpty()) << result.failure.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedSlicingProfile,
    ::testing::Values(
        Damage{"ValueEmpty", printerfiles::kValueFile, Make::Empty, FileDamage::Empty},
        Damage{"ValueUtf16", printerfiles::kValueFile, Make::Utf16, FileDamage::NoKeys},
        Damage{"ValueCrOnly", printerfiles::kValueFile, Make::CrOnly, FileDamage::NoKeys},
        Damage{"ValueFolder", printerfiles::kValueFile, Make::Folder, FileDamage::NotAFile},
        Damage{"ValueFifo", printerfiles::kValueFile, Make::Fifo, FileDamage::NotAFile},
        Damage{"ValueNoPermission", printerfiles::kValueFile, Make::NoPermission,
               FileDamage::Unreadable},
        Damage{"ValueMissing", printerfiles::kValueFile, Make::Missing, FileDamage::Missing},
        Damage{"ValueDevice", printerfiles::kValueFile, Make::Device, FileDamage::NotAFile},
        Damage{"ValueLongLine", printerfiles::kValueFile, Make::LongLine, FileDamage::LongLine},
        Damage{"ValueCutAtHalf", printerfiles::kValueFile, Make::CutAtHalf, FileDamage::None},
        Damage{"EasyEmpty", printerfiles::kEasyFile, Make::Empty, FileDamage::Empty},
        Damage{"EasyUtf16", printerfiles::kEasyFile, Make::Utf16, FileDamage::NoKeys},
        Damage{"EasyCrOnly", printerfiles::kEasyFile, Make::CrOnly, FileDamage::NoKeys},
        Damage{"EasyFolder", printerfiles::kEasyFile, Make::Folder, FileDamage::NotAFile},
        Damage{"EasyFifo", printerfiles::kEasyFile, Make::Fifo, FileDamage::NotAFile},
        Damage{"EasyNoPermission", printerfiles::kEasyFile, Make::NoPermission,
               FileDamage::Unreadable},
        Damage{"EasyMissing", printerfiles::kEasyFile, Make::Missing, FileDamage::Missing},
        Damage{"EasyDevice", printerfiles::kEasyFile, Make::Device, FileDamage::NotAFile},
        Damage{"EasyLongLine", printerfiles::kEasyFile, Make::LongLine, FileDamage::LongLine},
        Damage{"EasyCutAtHalf", printerfiles::kEasyFile, Make::CutAtHalf, FileDamage::None}),
    printerfiles::rowName);

// A printer folder's PLA values read in part, no recent profile yet: every key the file lacks
// takes its built-in value, told by name with the value used, and those values pass every check
// a run makes before it slices, on both printer models with the wipe tower on: the ranges, and
// the rules across settings too (the built-in outer tower size, 22 mm, would stand on no base
// of 11 mm: it gives way to the base). Each file slices a cube into a file the printer takes,
// with the folder's end code. Rows: the file cut before its tower keys, and the version line
// with one key, for every key the file writes; then a custom profile that is empty, read as
// Reset reads it.
class BuiltInValuesStandingIn : public MachineValuesTest,
                                public ::testing::WithParamInterface<const char*> {
protected:
    // Reads the printer folder as the program does at its first start, into new records (a
    // record keeps the settings that have no built-in value from the file read before).
    AdjustedSettings loadAtStart(const QString& file) {
        profiles.clear();
        configs.clear();
        common = SliceProfileForCommon();
        return loadPrinterFolder(file);
    }

    // Slices a cube with the folder as read, the tower on in every cartridge; expects a file
    // that ends with the folder's end code and that the printer takes.
    void expectSlicedWithTheTower(const char* model) {
        for (SliceProfile& p : profiles) p.wipe_tower_enabled = true;
        common.wipe_tower_enabled = true;
        Window window;
        const QByteArray file = sliceCube(window);
        ASSERT_TRUE(result.succeeded) << result.failure.toStdString() << printed;
        const QByteArray endCode = currentMachineProfile.endCode;
        ASSERT_FALSE(endCode.trimmed().isEmpty());
        EXPECT_TRUE(QByteArray(file)
                        .replace("\r\n", "\n")
                        .trimmed()
                        .endsWith(QByteArray(endCode).replace("\r\n", "\n").trimmed()));
        EXPECT_EQ(notForThePrinter(file, model), std::string());
        EXPECT_FALSE(window.host.openedStages.empty());
    }
};

TEST_P(BuiltInValuesStandingIn, PassEveryCheckBeforeSlicing) {
    const char* model = GetParam();
    EXPECT_TRUE(loadEditedPrinter(model, {}).isEmpty());
    const QString path =
        QDir(appGlobals.modelProfileFolder).filePath(QLatin1String(printerfiles::kValueFile));
    const QByteArray shipped = testsupport::readAll(path);
    const QList<QByteArray> lines = shipped.split('\n');
    ASSERT_TRUE(lines[0].startsWith("profile_version:"));

    {
        SCOPED_TRACE("cut before the tower keys");
        ASSERT_TRUE(testsupport::writeAll(path, shipped.left(shipped.indexOf("wipe_tower_"))));
        const QStringList told = adjustedEntries(loadAtStart(path));
        for (const char* entry :
             {"wipe_tower_enabled: (missing) -> 1", "wipe_tower_base_size: (missing) -> 11",
              "wipe_tower_outer_size: (missing) -> 11", "wipe_tower_inner_size: (missing) -> 6"})
            EXPECT_TRUE(told.contains(QLatin1String(entry))) << entry << "\n"
                                                             << told.join('|').toStdString();
        EXPECT_EQ(damagedPrinterFile(currentMachineProfile).toStdString(), "");
        expectSlicedWithTheTower(model);
    }
    int keys = 0;
    for (const QByteArray& line : lines.mid(1)) {
        if (!line.contains(':')) continue;
        ++keys;
        SCOPED_TRACE("only " + line.trimmed().toStdString());
        ASSERT_TRUE(testsupport::writeAll(path, lines[0] + '\n' + line + '\n'));
        const AdjustedSettings told = loadAtStart(path);
        // The lines of a cut file: each key but the one read is told, none held apart.
        EXPECT_EQ(told.size(), 100) << adjustedEntries(told).join('|').toStdString();
        for (const AdjustedSetting& record : told) EXPECT_EQ(record.problem, ValueProblem::Missing);
        if (line.startsWith("wipe_tower_base_size")) {
            EXPECT_TRUE(adjustedEntries(told).contains(
                QLatin1String("wipe_tower_outer_size: (missing) -> 15")));
        }
        EXPECT_EQ(damagedPrinterFile(currentMachineProfile).toStdString(), "");
        expectSlicedWithTheTower(model);
    }
    EXPECT_EQ(keys, 101);

    // A custom profile the user emptied: no key of it is told, but a built-in value moved for a
    // rule is, like every value held to what the program takes.
    SCOPED_TRACE("empty custom profile");
    ASSERT_TRUE(testsupport::writeAll(path, shipped));
    EXPECT_TRUE(loadAtStart(path).isEmpty());
    const QString custom = dir.filePath(QStringLiteral("custom.ini"));
    ASSERT_TRUE(testsupport::writeAll(custom, QByteArray()));
    AdjustedSettings told;
    for (SliceProfile& p : profiles) {
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(ProfileManager().loadHeldFile(p, custom, false, &told));
        ::testing::internal::GetCapturedStdout();
    }
    EXPECT_TRUE(adjustedEntries(told).contains(QLatin1String("wipe_tower_outer_size: 22 -> 11")))
        << adjustedEntries(told).join('|').toStdString();
    ProfileManager::rebuildCommonProfile(profiles, common, -1, -1, -1, -1, {});
    expectSlicedWithTheTower(model);
}

INSTANTIATE_TEST_SUITE_P(Models, BuiltInValuesStandingIn, ::testing::Values("MK310", "MK320"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// A printer folder's PLA values without the tower's larger sizes, whose own smaller size is
// within its range but too large for the plate: the built-in sizes standing in for the missing
// ones move up to it to keep the tower nested, and the tower then leaves the plate. The run
// refuses it naming the file's own size and value, never a size the program moved. With every
// size in the file (nothing stands in) a base too large for the plate is named as the base, the
// outer size equal to it too.
struct OwnTowerSize {
    const char* name;
    std::vector<QByteArray> dropped;  // the keys whose lines the file lacks
    const char* key;                  // the file's own size, and its value
    const char* value;
    std::vector<QByteArray> same = {};  // other sizes the file sets to that value too
};

void PrintTo(const OwnTowerSize& row, std::ostream* out) { *out << row.name; }

class OwnTowerSizeRefused : public MachineValuesTest,
                            public ::testing::WithParamInterface<OwnTowerSize> {};

TEST_P(OwnTowerSizeRefused, NamesTheFilesOwnSize) {
    const OwnTowerSize& row = GetParam();
    EXPECT_TRUE(loadEditedPrinter("MK320", {}).isEmpty());
    const QString path =
        QDir(appGlobals.modelProfileFolder).filePath(QLatin1String(printerfiles::kValueFile));
    QByteArray text = testsupport::readAll(path);
    ASSERT_TRUE(testsupport::replaceInProfileLine(text, row.key, row.value,
                                                  testsupport::ProfileLinePart::Value));
    for (const QByteArray& key : row.same) {
        ASSERT_TRUE(testsupport::replaceInProfileLine(text, key, row.value,
                                                      testsupport::ProfileLinePart::Value));
    }
    QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& key : row.dropped) {
        const auto before = lines.size();
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const QByteArray& line) { return line.startsWith(key); }),
                    lines.end());
        ASSERT_EQ(lines.size(), before - 1) << key.toStdString();
    }
    ASSERT_TRUE(testsupport::writeAll(path, lines.join('\n')));
    profiles.clear();
    configs.clear();
    common = SliceProfileForCommon();
    loadPrinterFolder(path);
    ASSERT_DOUBLE_EQ(common.wipe_tower_base_size.value, QByteArray(row.value).toDouble());

    for (SliceProfile& p : profiles) p.wipe_tower_enabled = true;
    common.wipe_tower_enabled = true;
    Window window;
    EXPECT_TRUE(sliceCube(window).isEmpty());
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.failure.toStdString(), std::string("value of ") + row.key + " refused");
    ASSERT_EQ(window.host.messages, std::vector<std::string>{"MainMsg_SlicingSettingRefused"});
    EXPECT_EQ(window.host.messageArguments.back().join(QLatin1Char(' ')).toStdString(),
              std::string(row.key) + " 1 " + row.value);
    EXPECT_NE(printed.find(std::string("setting refused : ") + row.key + " = " + row.value +
                           " (cartridge 1)"),
              std::string::npos)
        << printed;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OwnTowerSizeRefused,
    ::testing::Values(
        OwnTowerSize{"Outer90", {"wipe_tower_base_size"}, "wipe_tower_outer_size", "90"},
        OwnTowerSize{"Outer200", {"wipe_tower_base_size"}, "wipe_tower_outer_size", "200"},
        OwnTowerSize{"Inner100",
                     {"wipe_tower_base_size", "wipe_tower_outer_size"},
                     "wipe_tower_inner_size",
                     "100"},
        OwnTowerSize{"Base90WithEverySize", {}, "wipe_tower_base_size", "90"},
        OwnTowerSize{"Base90AndOuter90WithEverySize",
                     {},
                     "wipe_tower_base_size",
                     "90",
                     {"wipe_tower_outer_size"}}),
    [](const ::testing::TestParamInfo<OwnTowerSize>& info) {
        return std::string(info.param.name);
    });

// Every number at either end of its range is taken as it stands and sliced into a file the
// printer takes: all at their lowest, then all at their highest (the build volume stays the
// printer's own, its highest; no model fits on a bed of a millimetre).
TEST_F(MachineValuesTest, ValuesAtTheEndsOfEveryRangeStillSlice) {
    for (const char* model : {"MK310", "MK320"}) {
        const std::vector<SettingRange> ranges = shippedMachineRanges(QLatin1String(model));
        for (const bool highest : {false, true}) {
            SCOPED_TRACE(std::string(model) + (highest ? " highest" : " lowest"));
            std::vector<std::pair<QByteArray, QByteArray>> edits;
            for (const SettingRange& range : ranges) {
                const QByteArray key = QByteArray(range.name).replace("(mm)", "");
                const bool buildVolume =
                    key == "machine_width" || key == "machine_depth" || key == "machine_height";
                const double value = highest || buildVolume ? range.max : range.min;
                edits.emplace_back(key, QByteArray::number(value, 'g', 17));
            }
            EXPECT_TRUE(loadEditedPrinter(model, edits).isEmpty());
            setAdhesion(highest ? 3 : 1);
            Window window;
            const QByteArray file = sliceCube(window);
            ASSERT_TRUE(result.succeeded) << result.failure.toStdString() << printed;
            EXPECT_EQ(notForThePrinter(file, model), std::string());
            const SettingRange* leveling = findSettingRange(ranges, "startcode_Z_leveling");
            ASSERT_NE(leveling, nullptr);
            EXPECT_EQ(linesStartingWith(file, "G0 F9000 Z").value(0),
                      QByteArray(highest ? "G0 F9000 Z" : "G0 F9000 Z0.00") +
                          (highest ? QByteArray::number(leveling->max, 'f', 2) : QByteArray()));
            EXPECT_FALSE(
                linesStartingWith(file, highest ? "G1 F2400 E0.000000" : "G1 F2400 E-20.000000")
                    .isEmpty());
        }
    }
}

}  // namespace
