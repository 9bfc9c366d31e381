// The check of a finished file's body against the printer (firstLineOutsideThePrinter) against a
// plain reading of its rule: the same first line outside, with the same number and text, on a
// table of hand-made files, on generated ones and on files of many megabytes where the line
// sits where the check's blocks and threads meet.

#include <gtest/gtest.h>
#include <omp.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "platform/numeric_locale.h"
#include "profiles/machine_profile.h"
#include "slicer/final_file.h"
#include "tests/common/test_support.h"
#include "tests/common/allocation_shortage.h"

namespace {

// The rule as plainly as it can be written, on the file's bytes in memory: lines end at LF and
// lose one CR before it; the header's lines count but are not checked, nor is anything after
// the body; the body's last line without a line end is checked as it stands. A G0 or G1 line
// ("G0 " or "G1 " at its start) leaves the printer when the number after the first blank-X,
// blank-Y or blank-Z before any ";" is not within the bed and height (the C library's reading
// of it: 0 when there is none, infinity, NaN), bounds included.
LineOutsideThePrinter plainCheck(const std::string& file, std::int64_t bodyOffset,
                                 std::int64_t bodySize, const MachineProfile& machine) {
    const double width = machine.machine_width.value;
    const double depth = machine.machine_depth.value;
    double minX = 0.0, minY = 0.0, maxX = width, maxY = depth;
    if (machine.machine_center_is_zero) {
        minX = -width / 2.0;
        maxX = width / 2.0;
        minY = -depth / 2.0;
        maxY = depth / 2.0;
    }
    minX += machine.machine_width_offset.value;
    maxX += machine.machine_width_offset.value;
    minY += machine.machine_depth_offset.value;
    maxY += machine.machine_depth_offset.value;
    const double height = machine.machine_height.value;

    const auto word = [](const std::string& move, char letter, double& value) {
        for (std::size_t at = move.find(' '); at != std::string::npos;
             at = move.find(' ', at + 1)) {
            if (at + 1 < move.size() && move[at + 1] == letter) {
                value = platform::parseDoubleC(move.c_str() + at + 2);
                return true;
            }
        }
        return false;
    };
    const auto leaves = [&](const std::string& line) {
        if (line.compare(0, 3, "G0 ") != 0 && line.compare(0, 3, "G1 ") != 0) return false;
        const std::string move = line.substr(0, line.find(';'));
        double value = 0.0;
        if (word(move, 'X', value) && !(value >= minX && value <= maxX)) return true;
        if (word(move, 'Y', value) && !(value >= minY && value <= maxY)) return true;
        if (word(move, 'Z', value) && !(value >= 0.0 && value <= height)) return true;
        return false;
    };

    LineOutsideThePrinter outside;
    const std::size_t end = std::min(file.size(), static_cast<std::size_t>(std::max<std::int64_t>(
                                                      bodyOffset, bodyOffset + bodySize)));
    const std::size_t start = std::min(end, static_cast<std::size_t>(bodyOffset));
    std::int64_t number = 1 + std::count(file.begin(), file.begin() + start, '\n');
    for (std::size_t at = start; at < end; ++number) {
        const std::size_t lineEnd = file.find('\n', at);
        if (lineEnd == std::string::npos || lineEnd >= end) {
            const std::string last = file.substr(at, end - at);
            if (leaves(last)) {
                outside.number = number;
                outside.text = last;
            }
            break;
        }
        std::string line = file.substr(at, lineEnd - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (leaves(line)) {
            outside.number = number;
            outside.text = line;
            break;
        }
        at = lineEnd + 1;
    }
    return outside;
}

// The bed runs from x 10 to 210 and y 0 to 100, the height to 50.
MachineProfile cornerMachine() {
    MachineProfile machine;
    machine.machine_width.value = 200;
    machine.machine_depth.value = 100;
    machine.machine_height.value = 50;
    machine.machine_width_offset.value = 10;
    return machine;
}

// The bed runs from x -60.5 to 60.5 and y -45 to 35, the height to 80.
MachineProfile centredMachine() {
    MachineProfile machine;
    machine.machine_width.value = 121;
    machine.machine_depth.value = 80;
    machine.machine_height.value = 80;
    machine.machine_depth_offset.value = -5;
    machine.machine_center_is_zero = true;
    return machine;
}

class FinishedBodyCheckRule : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Writes header, body and end block and runs the check on the body.
    LineOutsideThePrinter check(const std::string& header, const std::string& body,
                                const std::string& end, const MachineProfile& machine) {
        const std::string file = header + body + end;
        EXPECT_TRUE(testsupport::writeAll(path, QByteArray(file.data(), int(file.size()))));
        return firstLineOutsideThePrinter(path, static_cast<std::int64_t>(header.size()),
                                          static_cast<std::int64_t>(body.size()), machine);
    }

    // The check and the plain rule agree on the file, and the check read it through.
    void expectSameAsPlain(const std::string& header, const std::string& body,
                           const std::string& end, const MachineProfile& machine) {
        const LineOutsideThePrinter found = check(header, body, end, machine);
        const LineOutsideThePrinter plain =
            plainCheck(header + body + end, static_cast<std::int64_t>(header.size()),
                       static_cast<std::int64_t>(body.size()), machine);
        EXPECT_FALSE(found.readFailed);
        EXPECT_EQ(found.number, plain.number);
        EXPECT_EQ(found.text, plain.text);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("finished.gcode"));
};

// One line in a body between two that stay inside, with CR LF and with LF line ends; the header
// and end block hold lines outside that are never named. Bed x 10..210, y 0..100, height 50.
TEST_F(FinishedBodyCheckRule, ReadsEveryMoveWordAsTheLibraryDoes) {
    const struct {
        const char* line;
        bool outside;
    } lines[] = {
        // the bounds, on each axis
        {"G0 X10 Y0 Z0", false},
        {"G1 X210.000 Y100.000 Z50.000 E1.5", false},
        {"G0 X9.999", true},
        {"G0 X210.001", true},
        {"G0 Y-0.001", true},
        {"G0 Y100.001", true},
        {"G0 Z-0.001", true},
        {"G0 F3600 Z50.001", true},
        {"G0 Z-0", false},
        // more digits than a double holds: the correctly rounded value decides
        {"G0 X210.0000000000000001", false},
        {"G0 X210.00000000000003", true},
        {"G0 X210.0000000000000142", false},
        {"G0 X210.0000000000000143", true},
        {"G0 X209.99999999999999999999", false},
        {"G0 X00000000000000000000000000050", false},
        {"G0 X12345678901234567890", true},
        {"G0 X0.000000000000000000000000010", true},
        // numbers that are no plain decimal
        {"G1 X1e999", true},
        {"G1 X1e2", false},
        {"G1 X1E3", true},
        {"G1 X50e", false},
        {"G1 X5e+", true},
        {"G1 Xnan", true},
        {"G1 XNAN(1)", true},
        {"G1 Xinf", true},
        {"G1 Y-INFINITY", true},
        {"G1 X0x10", false},
        {"G1 X0x1p-2", true},
        {"G1 X+50", false},
        {"G1 X 50", false},
        {"G1 X 5", true},
        {"G1 X\t50", false},
        {"G1 X50abc", false},
        {"G1 X5.5.5", true},
        // no number at all reads as 0: outside in x, inside in y and z
        {"G1 X- Y50", true},
        {"G1 X. Y50", true},
        {"G1 X Y50", true},
        {"G1 Y- X50", false},
        {"G1 Y. Z.", false},
        {"G1 Z", false},
        // a comment is no part of the move
        {"G1 X20 Y20 Z1 ;X999 Y999", false},
        {"G1 X20;X999", false},
        {"G1 X20 ; Y-5", false},
        {"G1 X999;", true},
        {"G1 X2;00", true},
        {"M104 T0 S210 ;G0 X999", false},
        {";G1 X999", false},
        // what makes a move line and a word
        {"G10 X999", false},
        {"G1X999", false},
        {"G01 X999", false},
        {" G1 X999", false},
        {"g1 X999", false},
        {"G2 X999", false},
        {"G1\tX999", false},
        {"G1 x999", false},
        {"G1 \tX999", false},
        {"G1  X999", true},
        {"G1 X20 X999", false},
        {"G1 Y5 X999", true},
        {"G1 E5 F999 X20", false},
        {"G1 E-5 F-5", false},
        {"G92 E-20.00000", false},
        {"G1 X20\rX999", false},
        {"G1 Y20\r X999", true},
        {"G1 X20\r Y5", false},
    };
    const MachineProfile machine = cornerMachine();
    const std::string header = "; header\r\nG1 Z999\r\nG0 X-50\r\n";
    const std::string end = "G91\r\nG1 Z5\r\nG1 X999 Y-5\r\n";
    for (const char* lineEnd : {"\r\n", "\n"}) {
        for (const auto& l : lines) {
            SCOPED_TRACE(std::string(l.line) + (lineEnd[0] == '\r' ? " (CR LF)" : " (LF)"));
            const std::string body = std::string("G0 X20.000 Y20.000 Z0.300") + lineEnd + l.line +
                                     lineEnd + "G0 X300" + lineEnd;
            const LineOutsideThePrinter found = check(header, body, end, machine);
            EXPECT_FALSE(found.readFailed);
            EXPECT_EQ(found.number, l.outside ? 5 : 6);
            EXPECT_EQ(found.text, l.outside ? std::string(l.line) : std::string("G0 X300"));
            expectSameAsPlain(header, body, end, machine);
        }
    }
}

// Where the body begins and ends, and bytes a line may carry.
TEST_F(FinishedBodyCheckRule, KeepsTheBodysBoundsAndLineEnds) {
    const struct {
        const char* what;
        std::string header, body, end;
        std::int64_t number;  // 0: no line named
        std::string text;
    } cases[] = {
        {"empty body", "G1 X999\r\n", "", "G1 X999\r\n", 0, ""},
        {"no header", "", "G1 X999\r\n", "", 1, "G1 X999"},
        {"header and end outside only", "; h\r\nG1 Z999\r\n", "G1 X20\r\n", "G1 X999\r\n", 0, ""},
        {"last body line without line end", "; h\r\n", "G1 X20\r\nG1 Y-1", "\r\nG1 X999\r\n", 3,
         "G1 Y-1"},
        {"last body line keeps its CR", "; h\r\n", "G1 X20\r\nG1 X999\r", "\nG1 X5\r\n", 3,
         "G1 X999\r"},
        {"last body line inside, end block outside", "", "G1 X20", "\r\nG1 X999\r\n", 0, ""},
        {"body starts within a header line", "; h\r\n; unfinished", "G1 X999\r\nG1 X20\r\n", "", 2,
         "G1 X999"},
        {"body ends within a line", "", "G1 X20\r\nG1 X2", "00\r\n", 2, "G1 X2"},
        {"only the last CR goes", "", "G1 X20\r\r\nG1 X999\r\r\n", "", 2, "G1 X999\r"},
        {"LF and CR LF mixed", ";a\n;b\r\n", "G1 X20\nG1 X20\r\nG0 Z51\n", "", 5, "G0 Z51"},
        {"empty lines counted", "\n\n", "\n\r\n\nG1 X999\n", "", 6, "G1 X999"},
        {"a NUL ends the number", "",
         std::string("G1 X2\0"
                     "00 Y5\r\n",
                     13),
         "", 1,
         std::string("G1 X2\0"
                     "00 Y5",
                     11)},
        {"a NUL is an ordinary byte of the line", "", std::string("G1 Y5\0 X999\r\n", 13), "", 1,
         std::string("G1 Y5\0 X999", 11)},
        {"bytes above 127", "", "G1 X20 \xff\xfe\r\nG1 \xc3\xa9 X999\r\n", "", 2,
         "G1 \xc3\xa9 X999"},
    };
    const MachineProfile machine = cornerMachine();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LineOutsideThePrinter found = check(c.header, c.body, c.end, machine);
        EXPECT_FALSE(found.readFailed);
        EXPECT_EQ(found.number, c.number);
        EXPECT_EQ(found.text, c.text);
        expectSameAsPlain(c.header, c.body, c.end, machine);
    }

    // A body that runs past the file's end is checked as far as the file goes.
    const std::string cut = "; h\r\nG1 X20\r\nG1 Z99";
    ASSERT_TRUE(testsupport::writeAll(path, QByteArray::fromStdString(cut)));
    const LineOutsideThePrinter shortFile = firstLineOutsideThePrinter(path, 5, 1000, machine);
    EXPECT_FALSE(shortFile.readFailed);
    EXPECT_EQ(shortFile.number, 3);
    EXPECT_EQ(shortFile.text, "G1 Z99");

    // A file that cannot be opened, or opened but not read, checks nothing.
    EXPECT_TRUE(firstLineOutsideThePrinter(dir.filePath(QStringLiteral("none")), 0, 10, machine)
                    .readFailed);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const LineOutsideThePrinter folder =
        firstLineOutsideThePrinter(dir.filePath(QStringLiteral("folder")), 0, 10, machine);
    EXPECT_TRUE(folder.readFailed);
    EXPECT_FALSE(folder.found());
}

// Bodies of random lines near and past the bounds of two beds, with both line ends and
// numbers in every form, from a fixed seed: the check names the line the plain rule names.
TEST_F(FinishedBodyCheckRule, NamesThePlainRulesLineOnGeneratedFiles) {
    std::mt19937 random(20240611);
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    const char* const numbers[] = {"",    "-",    ".",     "-.",   "1e999", "-1e999", "nan",
                                   "inf", "0x20", "1e1",   "+5",   " 5",    "5e",     "1.2.3",
                                   "-0",  "0",    "00.50", "1e-3", "7E1",   "1.5e+1", "0x"};
    const char* const others[] = {";LAYER:3", "M104 S210", "G92 E0",   "G10",       "G1X999",
                                  "",         "T1",        ";G1 X999", "G28 X0 Y0", "G4 P0"};
    const char letters[] = {'X', 'Y', 'Z', 'E', 'F'};
    const auto value = [&](const MachineProfile& m) {
        // Mostly within the widest bed, now and then a hair outside one of the bounds.
        if (pick(12) == 0) return std::string(numbers[pick(sizeof numbers / sizeof *numbers)]);
        const double span = std::max(m.machine_width.value, m.machine_height.value) + 80.0;
        double v = std::uniform_real_distribution<double>(-span, span)(random);
        if (pick(6) == 0) v = std::round(v);
        const char* format = pick(3) == 0 ? "%.1f" : "%.3f";
        return platform::formatC(format, v);
    };
    for (const MachineProfile& machine : {cornerMachine(), centredMachine()}) {
        for (int file = 0; file < 300; ++file) {
            SCOPED_TRACE(file);
            std::string header = ";FLAVOR\r\nG1 Z300 X-99\r\n";
            std::string body;
            const int lines = 1 + pick(60);
            for (int i = 0; i < lines; ++i) {
                if (pick(5) == 0) {
                    body += others[pick(sizeof others / sizeof *others)];
                } else {
                    body += pick(2) ? "G1" : "G0";
                    for (int w = pick(5); w >= 0; --w) {
                        body += pick(20) ? " " : "  ";
                        body += letters[pick(5)];
                        body += value(machine);
                    }
                    if (pick(8) == 0) body += pick(2) ? " ;X999" : ";Y-999 Z999";
                }
                if (i + 1 < lines || pick(3)) body += pick(2) ? "\r\n" : "\n";
            }
            expectSameAsPlain(header, body, pick(2) ? "G1 X999\r\n" : "", machine);
            if (HasFailure()) return;
        }
    }
}

// A body of many megabytes, as a slicing run writes it, with the line outside placed around
// every half megabyte (where the check's blocks and its threads' shares meet) and a second one
// further on: the first is named, with its number counted over the whole file, whatever the
// number of threads.
TEST_F(FinishedBodyCheckRule, NamesTheFirstLineOutsideAnywhereInABigFile) {
    std::mt19937 random(7);
    const std::string header = ";FLAVOR:test\r\n;header line\r\nG1 Z999\r\n";
    std::string body;
    std::vector<std::size_t> starts;  // of every body line
    while (body.size() < (std::size_t{9} << 20)) {
        starts.push_back(body.size());
        char line[96];
        const int kind = static_cast<int>(random() % 40);
        if (kind == 0) {
            std::snprintf(line, sizeof line, ";TYPE:WALL-OUTER");
        } else if (kind == 1) {
            std::snprintf(line, sizeof line, "G0 F3600 X%.3f Y%.3f Z%.3f",
                          10.0 + (random() % 200000) / 1000.0, (random() % 100000) / 1000.0,
                          (random() % 50000) / 1000.0);
        } else {
            std::snprintf(line, sizeof line, "G1 X%.3f Y%.3f E%.5f",
                          10.0 + (random() % 200000) / 1000.0, (random() % 100000) / 1000.0,
                          (random() % 10000000) / 1000.0);
        }
        body += line;
        body += random() % 50 ? "\r\n" : "\n";
    }
    const std::string end = "G1 X999\r\n";
    const MachineProfile machine = cornerMachine();
    const std::int64_t headerLines = 3;
    ASSERT_TRUE(testsupport::writeAll(path, QByteArray::fromStdString(header + body + end)));
    EXPECT_FALSE(firstLineOutsideThePrinter(path, header.size(), body.size(), machine).found());

    // Lines made to leave the bed: the first digit of their x (10 or more) becomes a minus,
    // which keeps every size and line number.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const auto signAt = [&](std::size_t line) {
        const std::size_t word = body.find(" X", starts[line]);
        return word > body.find('\n', starts[line]) ? std::string::npos : word + 2;
    };
    const auto put = [&](std::size_t at, char c) {
        ASSERT_TRUE(file.seek(static_cast<qint64>(header.size() + at)));
        ASSERT_EQ(file.write(&c, 1), 1);
        ASSERT_TRUE(file.flush());
    };
    const auto lineAt = [&](std::size_t offset) {
        return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), offset) -
                                        starts.begin() - 1);
    };

    const int threadsBefore = omp_get_max_threads();
    const std::size_t step = std::size_t{1} << 19;
    for (std::size_t offset = step; offset < header.size() + body.size(); offset += step) {
        for (int near = -2; near <= 2; ++near) {
            std::size_t line = lineAt(offset - header.size()) + near;
            while (line < starts.size() && signAt(line) == std::string::npos) ++line;
            const std::size_t later =
                lineAt(std::min(offset - header.size() + 700000, body.size() - 1));
            const std::size_t laterSign = later > line ? signAt(later) : std::string::npos;
            if (line >= starts.size()) continue;
            const std::size_t sign = signAt(line);
            const char saved = body[sign];
            put(sign, '-');
            if (laterSign != std::string::npos) put(laterSign, '-');
            std::string text =
                body.substr(starts[line], body.find('\n', starts[line]) - starts[line]);
            if (text.back() == '\r') text.pop_back();
            text[sign - starts[line]] = '-';
            for (int threads : {1, 3, 8}) {
                SCOPED_TRACE("line " + std::to_string(line) + " near byte " +
                             std::to_string(offset) + ", " + std::to_string(threads) + " threads");
                omp_set_num_threads(threads);
                const LineOutsideThePrinter found =
                    firstLineOutsideThePrinter(path, header.size(), body.size(), machine);
                EXPECT_FALSE(found.readFailed);
                EXPECT_EQ(found.number, headerLines + 1 + static_cast<std::int64_t>(line));
                EXPECT_EQ(found.text, text);
            }
            put(sign, saved);
            if (laterSign != std::string::npos) put(laterSign, body[laterSign]);
            if (HasFailure()) break;
        }
        if (HasFailure()) break;
    }
    omp_set_num_threads(threadsBefore);
}

// A line longer than any block the check reads at once is read whole, and the lines after it
// are counted on.
TEST_F(FinishedBodyCheckRule, ReadsALineLongerThanItsBlocksWhole) {
    const MachineProfile machine = cornerMachine();
    std::string longMove = "G1 Y50";
    while (longMove.size() < (std::size_t{9} << 20)) longMove += " E1.00000";
    const std::string header = "; h\r\n";
    const LineOutsideThePrinter after =
        check(header, "G0 X20\r\n" + longMove + "\r\nG1 X20\nG1 Y-1\r\n", "", machine);
    EXPECT_EQ(after.number, 5);
    EXPECT_EQ(after.text, "G1 Y-1");
    const LineOutsideThePrinter itself =
        check(header, "G0 X20\r\n" + longMove + " X999\r\nG1 Y-1\r\n", "", machine);
    EXPECT_EQ(itself.number, 3);
    EXPECT_EQ(itself.text, longMove + " X999");
}

// The files this process holds open.
int openFiles() {
    int count = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd");
         it != std::filesystem::directory_iterator(); ++it)
        ++count;
    return count;
}

// Memory running short anywhere in the check leaves it with std::bad_alloc, which the slicing
// run turns into its message: never out of the parallel scan of a block's parts (that would end
// the program) and never with the file left open. Afterwards the same check reads the file
// through. The body: lines whose x has more digits than the check reads itself (the library
// reads them, on a copy that needs memory), then a line longer than a block.
TEST_F(FinishedBodyCheckRule, MemoryRunningShortLeavesTheCheckWithBadAllocAndTheFileClosed) {
    using allocationshortage::Where;
    const MachineProfile machine = cornerMachine();
    const std::string header = "; h\r\n";
    std::string body;
    while (body.size() < (std::size_t{1} << 20)) body += "G1 X100.000000000000000000001 Y50\r\n";
    std::string longMove = "G1 Y50";
    while (longMove.size() < (std::size_t{5} << 20)) longMove += " E1.00000";
    body += longMove + "\r\nG1 X20\r\nG1 Y-1\r\n";
    ASSERT_TRUE(testsupport::writeAll(path, QByteArray::fromStdString(header + body)));
    const LineOutsideThePrinter plain =
        plainCheck(header + body, header.size(), body.size(), machine);
    ASSERT_EQ(plain.text, "G1 Y-1");

    // The check reads 4 MiB at a time and doubles its block for a longer line.
    const struct {
        const char* where;
        allocationshortage::Shortage shortage;
    } rows[] = {
        {"the block", {Where::SettingThread, std::size_t{4} << 20, QString()}},
        {"the block for a long line", {Where::SettingThread, std::size_t{8} << 20, QString()}},
        {"the parts of a block", {Where::ParallelRegion, 0, QString()}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        allocationshortage::expectCleanEndInChild([&] {
            // Threads enough that a block of a megabyte is scanned in parts, in parallel.
            omp_set_num_threads(4);
            const int open = openFiles();
            allocationshortage::set(row.shortage);
            EXPECT_THROW(firstLineOutsideThePrinter(path, header.size(), body.size(), machine),
                         std::bad_alloc);
            EXPECT_TRUE(allocationshortage::struck());
            allocationshortage::clear();
            EXPECT_EQ(openFiles(), open);
            const LineOutsideThePrinter found =
                firstLineOutsideThePrinter(path, header.size(), body.size(), machine);
            EXPECT_EQ(found.number, plain.number);
            EXPECT_EQ(found.text, plain.text);
        });
    }
}

}  // namespace
