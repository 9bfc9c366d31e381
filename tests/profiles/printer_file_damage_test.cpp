// A printer folder's files found damaged: each reader names the file with what is wrong with
// it, keeps nothing of it, and takes it whole again once it is mended.

#include "tests/profiles/printer_file_damage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>

#include "profiles/machine_profile.h"
#include "profiles/slice_profile.h"

namespace {

using namespace printerfiles;

QString shippedFile(const char* name) {
    return QStringLiteral(VELTA_SOURCE_DIR "/profile/MK320/") + QLatin1String(name);
}

std::string entriesOf(const AdjustedSettings& adjusted) {
    return adjustedEntries(adjusted).join(QLatin1Char('|')).toStdString();
}

// The pairs as "name"=folder, joined by '|': an empty name shows as "".
std::string pairsOf(const PrinterModelMap& map) {
    QStringList pairs;
    for (const auto& pair : map) pairs << QLatin1Char('"') + pair.first + "\"=" + pair.second;
    return pairs.join(QLatin1Char('|')).toStdString();
}

// What the work printed on standard output. Each reading is bounded: a reader that waited on
// a fifo for a writer would never return.
std::string printedBy(const std::function<void()>& work) {
    const testsupport::Watchdog bound("reading a damaged printer file");
    ::testing::internal::CaptureStdout();
    work();
    return ::testing::internal::GetCapturedStdout();
}

// A copy of the shipped MK320 folder's file of the row, damaged as the row says.
class PrinterFileDamage : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        saved_ = currentMachineProfile;
        if (!meaningfulFor(GetParam())) GTEST_SKIP() << "root reads a file without permission";
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("MK320")));
        path_ = dir_.filePath(QStringLiteral("MK320/")) + QLatin1String(GetParam().file);
        shipped_ = testsupport::readAll(shippedFile(GetParam().file));
        ASSERT_FALSE(shipped_.isEmpty());
        ASSERT_TRUE(apply(GetParam().make, path_, shipped_));
    }
    void TearDown() override {
        currentMachineProfile = saved_;
        clear(path_);
    }

    QTemporaryDir dir_;
    QString path_;
    QByteArray shipped_;
    MachineProfile saved_;
};

class MachineFileDamage : public PrinterFileDamage {};
class StartEndCodeDamage : public PrinterFileDamage {};
class PrinterNameListDamage : public PrinterFileDamage {};

// The built-in values stand, as they do for a line past the bound, and the file is named with
// what is wrong with it; read whole again, it clears that.
TEST_P(MachineFileDamage, IsNamedAndTheBuiltInValuesStand) {
    const Damage& row = GetParam();
    MachineProfile machine;
    machine.machine_width.value = 999;
    AdjustedSettings adjusted;
    bool loaded = true;
    const std::string out =
        printedBy([&] { loaded = loadMachineProfile(path_, machine, &adjusted); });
    EXPECT_FALSE(loaded);
    EXPECT_EQ(adjusted,
              AdjustedSettings{replacedFile(path_, FileReplacement::BuiltInMachine, row.damage)})
        << entriesOf(adjusted);
    EXPECT_EQ(machine.damagedMachineFile.toStdString(), path_.toStdString());
    EXPECT_EQ(damagedPrinterFile(machine).toStdString(), path_.toStdString());
    MachineProfile builtIn;
    setMachineProfileDefaults(builtIn);
    builtIn.damagedMachineFile = path_;
    EXPECT_EQ(machineProfileText(machine), machineProfileText(builtIn));
    EXPECT_NE(out.find("Machine profile damaged"), std::string::npos) << out;

    ASSERT_TRUE(clear(path_));
    ASSERT_TRUE(testsupport::writeAll(path_, shipped_));
    AdjustedSettings again;
    printedBy([&] { loaded = loadMachineProfile(path_, machine, &again); });
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(again.isEmpty()) << entriesOf(again);
    EXPECT_TRUE(machine.damagedMachineFile.isEmpty());
    EXPECT_EQ(machine.extruder_count.value, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MachineFileDamage,
    ::testing::Values(Damage{"Folder", kMachineFile, Make::Folder, FileDamage::NotAFile},
                      Damage{"Fifo", kMachineFile, Make::Fifo, FileDamage::NotAFile},
                      Damage{"Device", kMachineFile, Make::Device, FileDamage::NotAFile},
                      Damage{"NoPermission", kMachineFile, Make::NoPermission,
                             FileDamage::Unreadable},
                      Damage{"Empty", kMachineFile, Make::Empty, FileDamage::Empty},
                      Damage{"Utf16", kMachineFile, Make::Utf16, FileDamage::NoKeys},
                      Damage{"CrOnly", kMachineFile, Make::CrOnly, FileDamage::NoKeys}),
    rowName);

// Neither code is taken, the file is named with what is wrong with it, and the lines the reader
// has always printed still say how far it came; read whole again, it clears that.
TEST_P(StartEndCodeDamage, IsNamedAndGivesNoCode) {
    const Damage& row = GetParam();
    currentMachineProfile.startCode = "old start";
    currentMachineProfile.endCode = "old end";
    AdjustedSettings adjusted;
    const std::string out = printedBy([&] { loadStartEndCode(path_, &adjusted); });
    EXPECT_TRUE(currentMachineProfile.startCode.isEmpty())
        << currentMachineProfile.startCode.left(200).toStdString();
    EXPECT_TRUE(currentMachineProfile.endCode.isEmpty())
        << currentMachineProfile.endCode.left(200).toStdString();
    EXPECT_EQ(currentMachineProfile.damagedStartEndCodeFile.toStdString(), path_.toStdString());
    EXPECT_EQ(damagedPrinterFile(currentMachineProfile).toStdString(), path_.toStdString());
    EXPECT_EQ(adjusted,
              AdjustedSettings{replacedFile(path_, FileReplacement::NoStartEndCode, row.damage)})
        << entriesOf(adjusted);

    const bool opened = row.damage != FileDamage::Missing && row.damage != FileDamage::NotAFile &&
                        row.damage != FileDamage::Unreadable;
    std::string expected =
        opened ? "Start_End file loading complete!!\n\n" : "Start_End file loading failure!!\n\n";
    if (row.damage == FileDamage::Empty || row.damage == FileDamage::NoStartTag)
        expected += "check the ;[START CODE] tag!!\n";
    if (row.damage == FileDamage::NoEndTag || row.damage == FileDamage::LongLine)
        expected += "ok\n";
    EXPECT_EQ(out.substr(0, expected.size()), expected) << out.substr(0, 500);
    EXPECT_NE(out.find("Start_End file damaged", expected.size()), std::string::npos)
        << out.substr(0, 500);

    ASSERT_TRUE(clear(path_));
    ASSERT_TRUE(testsupport::writeAll(path_, shipped_));
    AdjustedSettings again;
    EXPECT_EQ(printedBy([&] { loadStartEndCode(path_, &again); }),
              "Start_End file loading complete!!\n\nok\n");
    EXPECT_TRUE(again.isEmpty()) << entriesOf(again);
    EXPECT_TRUE(currentMachineProfile.damagedStartEndCodeFile.isEmpty());
    EXPECT_TRUE(currentMachineProfile.startCode.startsWith("G21"));
    EXPECT_TRUE(currentMachineProfile.endCode.startsWith("M104 T0 S0"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StartEndCodeDamage,
    ::testing::Values(
        Damage{"Folder", kStartEndFile, Make::Folder, FileDamage::NotAFile},
        Damage{"Fifo", kStartEndFile, Make::Fifo, FileDamage::NotAFile},
        Damage{"Device", kStartEndFile, Make::Device, FileDamage::NotAFile},
        Damage{"NoPermission", kStartEndFile, Make::NoPermission, FileDamage::Unreadable},
        Damage{"Missing", kStartEndFile, Make::Missing, FileDamage::Missing},
        Damage{"Empty", kStartEndFile, Make::Empty, FileDamage::Empty},
        Damage{"Utf16", kStartEndFile, Make::Utf16, FileDamage::NoStartTag},
        Damage{"CrOnly", kStartEndFile, Make::CrOnly, FileDamage::NoStartTag},
        Damage{"BlankBeforeTag", kStartEndFile, Make::BlankBeforeTag, FileDamage::NoStartTag},
        Damage{"NoStartTag", kStartEndFile, Make::NoStartTag, FileDamage::NoStartTag},
        Damage{"NoEndTag", kStartEndFile, Make::NoEndTag, FileDamage::NoEndTag},
        Damage{"LongLine", kStartEndFile, Make::LongLine, FileDamage::LongLine}),
    rowName);

// The folder's names are not used, and the list is named with what is wrong with it; the
// other folders' lists are read as ever. A byte-order mark before the first name is no part
// of it. A blank line is no name and no end: after the names it is read as a pair of its own,
// with an empty name, and the names before it stand; blank lines alone name no printer.
TEST_P(PrinterNameListDamage, GivesNoPairsAndIsNamed) {
    const Damage& row = GetParam();
    const QDir root(dir_.path());
    ASSERT_TRUE(root.mkdir(QStringLiteral("Other")));
    ASSERT_TRUE(
        testsupport::writeAll(root.filePath(QStringLiteral("Other/list.ini")), "VELTA O1\r\n"));
    PrinterModelMap map;
    AdjustedSettings damaged;
    const std::string out = printedBy([&] { readProfileListFiles(map, root.path(), &damaged); });
    if (row.damage == FileDamage::None) {
        PrinterModelMap expected{{"VELTA MK320", "MK320"}, {"MK320", "MK320"}};
        if (row.make == Make::BlankLineAfter)
            expected.append(qMakePair(QString(), QStringLiteral("MK320")));
        expected.append(qMakePair(QStringLiteral("VELTA O1"), QStringLiteral("Other")));
        EXPECT_EQ(pairsOf(map), pairsOf(expected));
        EXPECT_TRUE(damaged.isEmpty()) << entriesOf(damaged);
        return;
    }
    EXPECT_EQ(pairsOf(map), pairsOf(PrinterModelMap{{"VELTA O1", "Other"}}));
    EXPECT_EQ(damaged,
              AdjustedSettings{replacedFile(root.absoluteFilePath(QStringLiteral("MK320/list.ini")),
                                            FileReplacement::NoPrinterNames, row.damage)})
        << entriesOf(damaged);
    EXPECT_NE(out.find("Printer name list damaged"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PrinterNameListDamage,
    ::testing::Values(
        Damage{"Folder", kListFile, Make::Folder, FileDamage::NotAFile},
        Damage{"Fifo", kListFile, Make::Fifo, FileDamage::NotAFile},
        Damage{"NoPermission", kListFile, Make::NoPermission, FileDamage::Unreadable},
        Damage{"Empty", kListFile, Make::Empty, FileDamage::Empty},
        Damage{"Utf16", kListFile, Make::Utf16, FileDamage::NoNames},
        Damage{"BlankLinesOnly", kListFile, Make::BlankLinesOnly, FileDamage::NoNames},
        Damage{"BlankLineAfterTheNames", kListFile, Make::BlankLineAfter, FileDamage::None},
        Damage{"ByteOrderMark", kListFile, Make::ByteOrderMark, FileDamage::None}),
    rowName);

// A UTF-8 byte-order mark before ";[START CODE]" is no part of the tag: the file reads whole,
// each code as written.
TEST(StartEndCodeFile, AByteOrderMarkBeforeTheTagIsSkipped) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const MachineProfile saved = currentMachineProfile;
    const QByteArray shipped = testsupport::readAll(shippedFile(kStartEndFile));
    const QString path = dir.filePath(QLatin1String(kStartEndFile));
    ASSERT_TRUE(testsupport::writeAll(path, shipped));
    printedBy([&] { loadStartEndCode(path); });
    const QByteArray startCode = currentMachineProfile.startCode;
    const QByteArray endCode = currentMachineProfile.endCode;
    ASSERT_FALSE(startCode.isEmpty());
    ASSERT_FALSE(endCode.isEmpty());

    ASSERT_TRUE(testsupport::writeAll(path, changed(Make::ByteOrderMark, shipped)));
    AdjustedSettings adjusted;
    EXPECT_EQ(printedBy([&] { loadStartEndCode(path, &adjusted); }),
              "Start_End file loading complete!!\n\nok\n");
    EXPECT_EQ(currentMachineProfile.startCode, startCode);
    EXPECT_EQ(currentMachineProfile.endCode, endCode);
    EXPECT_TRUE(currentMachineProfile.damagedStartEndCodeFile.isEmpty());
    EXPECT_TRUE(adjusted.isEmpty()) << entriesOf(adjusted);
    currentMachineProfile = saved;
}

// A UTF-8 byte-order mark before the machine file's first line is no part of its key: a first
// line "machine_width(mm) 230" after the mark sets the width, and nothing is told.
TEST(MachineFile, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("MK320")));
    const QString path = dir.filePath(QStringLiteral("MK320/")) + QLatin1String(kMachineFile);
    QList<QByteArray> lines = testsupport::readAll(shippedFile(kMachineFile)).split('\n');
    const auto width = std::find_if(lines.begin(), lines.end(), [](const QByteArray& line) {
        return line.startsWith("machine_width(mm)");
    });
    ASSERT_NE(width, lines.end());
    ASSERT_EQ(width->trimmed(), QByteArray("machine_width(mm) 230"));
    lines.erase(width);
    lines.prepend("\xEF\xBB\xBFmachine_width(mm) 230\r");
    ASSERT_TRUE(testsupport::writeAll(path, lines.join('\n')));

    MachineProfile machine;
    AdjustedSettings adjusted;
    bool loaded = false;
    printedBy([&] { loaded = loadMachineProfile(path, machine, &adjusted); });
    EXPECT_TRUE(loaded);
    EXPECT_EQ(machine.machine_width.value, 230);
    EXPECT_TRUE(adjusted.isEmpty()) << entriesOf(adjusted);
}

// A UTF-8 byte-order mark before a slicing profile's first line is no part of its key either:
// the version line after it is read, and the file reads whole.
TEST(SlicingProfileFile, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QLatin1String(kValueFile));
    const QByteArray shipped = testsupport::readAll(shippedFile(kValueFile));
    ASSERT_TRUE(shipped.startsWith("profile_version: 1.8"));
    ASSERT_TRUE(testsupport::writeAll(path, "\xEF\xBB\xBF" + shipped));

    SliceProfile profile;
    ProfileFileReading reading;
    bool loaded = false;
    printedBy([&] { loaded = profile.load(path, true, &reading); });
    EXPECT_TRUE(loaded);
    EXPECT_EQ(profile.profile_version, QStringLiteral("1.8"));
    EXPECT_EQ(reading.damage, FileDamage::None);
    EXPECT_TRUE(reading.missingKeys.isEmpty()) << reading.missingKeys.join(' ').toStdString();
}

// A machine file cut short, in the middle of a key: the keys it has are read, and every key it
// lacks, numbers and texts alike, keeps its built-in value (held to the printer's range) and is
// told by name, with no value before. The file is no damaged one: nothing is refused for it.
TEST(MachineFile, ACutFileTellsEveryKeyItLacks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("MK320")));
    const QString path = dir.filePath(QStringLiteral("MK320/")) + QLatin1String(kMachineFile);
    const QByteArray shipped = testsupport::readAll(shippedFile(kMachineFile));
    const QByteArray cut = changed(Make::CutInAKey, shipped);
    ASSERT_TRUE(cut.endsWith("extruder_"));
    ASSERT_TRUE(testsupport::writeAll(path, cut));

    MachineProfile machine;
    AdjustedSettings adjusted;
    bool loaded = false;
    const std::string out =
        printedBy([&] { loaded = loadMachineProfile(path, machine, &adjusted); });
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(machine.damagedMachineFile.isEmpty());
    EXPECT_EQ(machine.machine_width.value, 230);  // read before the cut

    // The key of every line after the cut.
    QStringList lacking;
    for (const QByteArray& line : shipped.mid(cut.size()).split('\n').mid(1)) {
        const QByteArray key = line.trimmed().split(' ').value(0);
        if (!key.isEmpty()) lacking << QString::fromLatin1(key);
    }
    lacking.prepend(QStringLiteral("extruder_count"));
    ASSERT_GE(lacking.size(), 20);
    QStringList told = adjustedNames(adjusted);
    std::sort(told.begin(), told.end());
    std::sort(lacking.begin(), lacking.end());
    EXPECT_EQ(told, lacking) << entriesOf(adjusted);
    for (const AdjustedSetting& record : adjusted) {
        SCOPED_TRACE(record.setting.toStdString());
        EXPECT_EQ(record.problem, ValueProblem::Missing);
        EXPECT_TRUE(record.before.isEmpty());
        EXPECT_EQ(record.file, path);
        EXPECT_EQ(record.replacedBy, FileReplacement::None);
    }
    // The built-in values, as the notice shows them.
    const QStringList entries = adjustedEntries(adjusted);
    for (const char* entry :
         {"extruder_count: (missing) -> 1", "machine_model: (missing) -> MK310",
          "available_materials: (missing) -> PLA_ABS", "startcode_Z_leveling: (missing) -> 3",
          "has_web_camera: (missing) -> 1"})
        EXPECT_TRUE(entries.contains(QLatin1String(entry))) << entry << "\n" << entriesOf(adjusted);
    EXPECT_EQ(machine.extruder_count.value, 1);
    EXPECT_EQ(machine.machine_model, QStringLiteral("MK310"));
    EXPECT_NE(out.find("Machine key missing, built-in value in force : extruder_count 1"),
              std::string::npos)
        << out;
}

}  // namespace
