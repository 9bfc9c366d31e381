// Replacing a file in one step: on a full disk or a failed flush the old file stays byte for
// byte, no temporary file is left beside it, the failure is logged and the caller gets false.

#include "base/committed_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "base/daily_log.h"
#include "base/utilities.h"
#include "tests/common/test_support.h"

using testsupport::readAll;
using testsupport::writeAll;

namespace {

struct ScopedCommitFault {
    explicit ScopedCommitFault(CommitFault fault) { setCommitFaultForTesting(fault); }
    ~ScopedCommitFault() { setCommitFaultForTesting(CommitFault::None); }
};

// Each way the program replaces a file through the one helper.
struct Writer {
    const char* name;
    std::function<bool(const QString& target, const QString& folder)> write;
};

const Writer kWriters[] = {
    {"writeFileCommitted",
     [](const QString& target, const QString&) {
         return writeFileCommitted(target, QByteArray(100000, 'n'));
     }},
    {"CommittedFile in pieces",
     [](const QString& target, const QString&) {
         CommittedFile file(target);
         if (!file.open()) return false;
         for (int i = 0; i < 10; ++i) file.write(QByteArray(4096, 'p'));
         return file.commit();
     }},
    {"copyFileBytes",
     [](const QString& target, const QString& folder) {
         const QString source = QDir(folder).filePath("source.bin");
         return writeAll(source, QByteArray(70000, 's')) && copyFileBytes(source, target);
     }},
};

}  // namespace

TEST(CommittedFile, WritesTheWholeFileAndReplacesTheOldOne) {
    QTemporaryDir dir;
    const QString target = dir.filePath("t.ini");
    ASSERT_TRUE(writeAll(target, "old"));
    EXPECT_TRUE(writeFileCommitted(target, QByteArray("new\0bytes", 9)));
    EXPECT_EQ(readAll(target), QByteArray("new\0bytes", 9));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"t.ini"});
}

TEST(CommittedFile, AFailedWriteOrFlushKeepsTheOldFileAndIsLogged) {
    for (const CommitFault fault : {CommitFault::Write, CommitFault::Flush}) {
        for (const Writer& writer : kWriters) {
            const std::string label =
                std::string(writer.name) + (fault == CommitFault::Write ? " write" : " flush");
            QTemporaryDir dir;
            const QString target = dir.filePath("keep.ini");
            ASSERT_TRUE(writeAll(target, "old content\r\n"));
            const QByteArray logBefore = readAll(logFilePath(false));
            bool written = true;
            {
                ScopedCommitFault failing(fault);
                written = writer.write(target, dir.path());
            }
            EXPECT_FALSE(written) << label;
            EXPECT_EQ(readAll(target), QByteArray("old content\r\n")) << label;
            QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            left.removeAll("source.bin");
            EXPECT_EQ(left, QStringList{"keep.ini"}) << label;
            const QByteArray logged = readAll(logFilePath(false)).mid(logBefore.size());
            EXPECT_TRUE(logged.contains(" File writing failure : " + target.toUtf8() + " : "))
                << label << ": " << logged.toStdString();

            // Without the fault the same writer replaces the file.
            EXPECT_TRUE(writer.write(target, dir.path())) << label;
            EXPECT_NE(readAll(target), QByteArray("old content\r\n")) << label;
        }
    }
}

TEST(CommittedFile, AMissingFolderFailsWithoutCreatingAnything) {
    QTemporaryDir dir;
    EXPECT_FALSE(writeFileCommitted(dir.filePath("gone/t.ini"), "x"));
    EXPECT_FALSE(QDir(dir.filePath("gone")).exists());
}
