/*
 * Tests the utility helpers: the material combination, name and priority tables, temperature
 * conversion, and the standard folders, with the temporary one open to its owner only. It also
 * covers creating nested folders, copying file bytes exactly with failures that leave the target
 * intact, and wide-character conversion.
 */
#include "base/utilities.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "tests/common/test_support.h"

using testsupport::readAll;
using testsupport::writeAll;

TEST(Materials, CombinationTable) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    const Case cases[] = {
        {"PLA", "ABS", 9},      {"ABS", "PLA", 9},      {"PLA", "FLEXIBLE", 9},
        {"FLEXIBLE", "PLA", 9}, {"ABS", "FLEXIBLE", 9}, {"FLEXIBLE", "ABS", 9},
        {"ABS", "PVA", 9},      {"PVA", "ABS", 9},      {"FLEXIBLE", "PVA", 9},
        {"PVA", "FLEXIBLE", 9}, {"PVA", "PVA", 9},      {"FLEXIBLE", "FLEXIBLE", 1},
        {"PLA", "PVA", 0},      {"PVA", "PLA", 0},      {"pla", "abs", 0},
        {"PLA", "PLA", 0},      {"PETG", "ABS", 0},     {"", "", 0},
    };
    // Each pair is checked in both orders; lower-case names, unknown materials and empty names
    // give 0.
    for (const Case& c : cases)
        EXPECT_EQ(checkMaterialCombination(c.a, c.b), c.result) << c.a << " + " << c.b;
}

TEST(Materials, DisplayNameAndPriority) {
    // Only the exact upper-case "FLEXIBLE" is shortened; other spellings come back unchanged.
    EXPECT_EQ(materialDisplayName("FLEXIBLE"), "FLEX");
    EXPECT_EQ(materialDisplayName("FLEX"), "FLEX");
    EXPECT_EQ(materialDisplayName("flexible"), "flexible");
    EXPECT_EQ(materialDisplayName("PLA"), "PLA");
    // Lookup is case-sensitive: "pla" and unknown names rank 0.
    const std::pair<const char*, int> ranks[] = {{"PVA", 100},     {"PLA", 70},  {"WOOD", 50},
                                                 {"ABS", 40},      {"PETG", 40}, {"HIPS", 30},
                                                 {"FLEXIBLE", 20}, {"pla", 0},   {"NYLON", 0}};
    for (const auto& r : ranks) EXPECT_EQ(materialPriority(r.first), r.second) << r.first;
}

TEST(Temperatures, CelsiusAndFahrenheit) {
    EXPECT_DOUBLE_EQ(celsiusToFahrenheit(100), 212);
    // -40 is the temperature where both scales agree.
    EXPECT_DOUBLE_EQ(celsiusToFahrenheit(-40), -40);
    EXPECT_DOUBLE_EQ(fahrenheitToCelsius(32), 0);
    EXPECT_DOUBLE_EQ(fahrenheitToCelsius(212), 100);
    EXPECT_DOUBLE_EQ(fahrenheitToCelsius(celsiusToFahrenheit(215.5)), 215.5);
}

TEST(Folders, StandardAndTemporaryFolders) {
    const QString data = dataFolderPath();
    EXPECT_TRUE(QDir(data).exists());
    EXPECT_TRUE(QDir::isAbsolutePath(data));
    const QString temp = tempFolderPath();
    ASSERT_FALSE(temp.isEmpty());
    EXPECT_TRUE(temp.contains("VELTA Vudodad"));
    struct stat info {};
    // lstat checks the folder itself rather than anything a link points to; mode 0700 means only
    // the owner may enter.
    ASSERT_EQ(lstat(QFile::encodeName(temp).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(QDir::isAbsolutePath(applicationFolderPath()));

    QTemporaryDir dir;
    const QString nested = dir.filePath("x/y/z");
    // Missing parents x and y are created along the way.
    makeFolderIfMissing(nested);
    EXPECT_TRUE(QDir(nested).exists());
    makeFolderIfMissing(nested);  // an existing folder is left alone
    EXPECT_TRUE(QDir(nested).exists());
}

TEST(CopyFile, CopiesBinaryBytesExactly) {
    QTemporaryDir dir;
    // The length 9 is given explicitly so the embedded NUL does not end the array early.
    QByteArray bytes("a\r\nb\n\0c\x1a\xff", 9);
    const QString source = dir.filePath("s.ini");
    const QString target = dir.filePath("t.ini");
    ASSERT_TRUE(writeAll(source, bytes));
    // The target is longer than the source, so the copy must also cut off the old tail.
    ASSERT_TRUE(writeAll(target, "old content that is longer"));
    EXPECT_TRUE(copyFileBytes(source, target));
    EXPECT_EQ(readAll(target), bytes);
}

TEST(CopyFile, MissingSourceLeavesTargetUntouched) {
    QTemporaryDir dir;
    const QString target = dir.filePath("t.ini");
    ASSERT_TRUE(writeAll(target, "keep me"));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(copyFileBytes(dir.filePath("missing.ini"), target));
    // A missing source fails without printing anything.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(readAll(target), QByteArray("keep me"));
    EXPECT_FALSE(QFile::exists(dir.filePath("never.ini")));
    // A failed copy does not create a target that did not exist.
    EXPECT_FALSE(copyFileBytes(dir.filePath("missing.ini"), dir.filePath("never.ini")));
    EXPECT_FALSE(QFile::exists(dir.filePath("never.ini")));
}

TEST(CopyFile, UnwritableTargetFails) {
    QTemporaryDir dir;
    const QString source = dir.filePath("s.ini");
    ASSERT_TRUE(writeAll(source, "x"));
    // The target's folder does not exist, so opening the target fails.
    EXPECT_FALSE(copyFileBytes(source, dir.filePath("no/such/folder/t.ini")));
}

TEST(WideChars, RoundTrip) {
    const QString text = QStringLiteral("C:/Modelle/Würfel.stl");
    auto wide = toWideCharArray(text);
    EXPECT_EQ(QString::fromWCharArray(wide.get()), text);
    // The array ends with a terminator right after the last character.
    EXPECT_EQ(wide[text.size()], L'\0');
}

// A disk that fills up during the copy (here: a file-size limit) fails the copy and leaves the
// old target whole instead of a truncated copy under its name.
TEST(CopyFile, FullDiskFailsAndKeepsTheOldTarget) {
    QTemporaryDir dir;
    const QString source = dir.filePath("big.ini");
    const QString target = dir.filePath("t.ini");
    // 6000 bytes exceed the 4096-byte size limit set below.
    ASSERT_TRUE(writeAll(source, QByteArray(6000, 'x')));  // fits the write buffer, not the disk
    ASSERT_TRUE(writeAll(target, "old"));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, writing past the limit fails the write instead of killing the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    testing::internal::CaptureStdout();
    const bool copied = copyFileBytes(source, target);
    const std::string printed = testing::internal::GetCapturedStdout();
    // The limit and handler are restored before any expectation, so a failure does not leave them
    // in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(copied);
    // The copy reports its failure on standard output with this exact line.
    EXPECT_EQ(printed, "File copying error!!\n");
    EXPECT_EQ(readAll(target), QByteArray("old"));
}
