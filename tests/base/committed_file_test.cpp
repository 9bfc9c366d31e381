// Replacing a file in one step: on a full disk or a failed flush the old file stays byte for
// byte, no temporary file is left beside it, the failure is logged and the caller gets false.
// What is not a regular file is never replaced: a symbolic link stays and its target gets the
// bytes, a named pipe (standing in for a device) is written in place, and a folder, a socket or
// a loop of links is refused and left as it was.

#include "base/committed_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "base/daily_log.h"
#include "base/utilities.h"
#include "tests/common/test_support.h"

using testsupport::PipeReader;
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

// The bytes each writer above writes.
QByteArray writtenBy(const Writer& writer) {
    const std::string name = writer.name;
    if (name == "writeFileCommitted") return QByteArray(100000, 'n');
    if (name == "CommittedFile in pieces") return QByteArray(10 * 4096, 'p');
    return QByteArray(70000, 's');
}

// The kind of file the path itself is, its links not followed.
mode_t kindOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return 0;
    return info.st_mode & S_IFMT;
}

QByteArray loggedSince(qint64 before) { return readAll(logFilePath(false)).mid(before); }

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

// Saving onto a link, as an editor does: the link stays a link and the file it points to gets
// the new bytes (a link to a file not made yet makes that file); no file is left beside either.
TEST(CommittedFile, ALinkStaysAndItsTargetGetsTheBytes) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        QTemporaryDir dir;
        const QString real = dir.filePath("real.gcode");
        const QString link = dir.filePath("link.gcode");
        const QString dangling = dir.filePath("dangling.gcode");
        ASSERT_TRUE(writeAll(real, "old"));
        ASSERT_TRUE(QFile::link("real.gcode", link));
        ASSERT_TRUE(QFile::link("later.gcode", dangling));

        EXPECT_TRUE(writer.write(link, dir.path()));
        EXPECT_EQ(kindOf(link), S_IFLNK);
        EXPECT_EQ(QFile::symLinkTarget(link), real);
        EXPECT_EQ(readAll(real), writtenBy(writer));

        EXPECT_TRUE(writer.write(dangling, dir.path()));
        EXPECT_EQ(kindOf(dangling), S_IFLNK);
        EXPECT_EQ(kindOf(dir.filePath("later.gcode")), S_IFREG);
        EXPECT_EQ(readAll(dir.filePath("later.gcode")), writtenBy(writer));

        QStringList left =
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        left.removeAll("source.bin");
        EXPECT_EQ(left, (QStringList{"dangling.gcode", "later.gcode", "link.gcode", "real.gcode"}));
    }
}

// A named pipe stands for what is written in place (a device such as /dev/null, a pipe to
// another program): its reader gets exactly the bytes and the pipe stays a pipe, also when a
// link leads to it.
TEST(CommittedFile, APipeIsWrittenInPlaceAndStaysAPipe) {
    const testsupport::Watchdog watchdog("writing into a named pipe");
    for (const Writer& writer : kWriters) {
        for (const bool throughLink : {false, true}) {
            SCOPED_TRACE(std::string(writer.name) + (throughLink ? " through a link" : ""));
            QTemporaryDir dir;
            const QString pipe = dir.filePath("printer.pipe");
            const QString link = dir.filePath("link.gcode");
            PipeReader reader(pipe);
            ASSERT_TRUE(reader.isValid());
            ASSERT_TRUE(QFile::link("printer.pipe", link));
            EXPECT_TRUE(writer.write(throughLink ? link : pipe, dir.path()));
            EXPECT_EQ(reader.bytes(), writtenBy(writer));
            EXPECT_EQ(kindOf(pipe), S_IFIFO);
            EXPECT_EQ(kindOf(link), S_IFLNK);
            EXPECT_FALSE(isRefusedSaveTarget(pipe));
            QStringList left = QDir(dir.path())
                                   .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                              QDir::NoDotAndDotDot);
            left.removeAll("source.bin");
            EXPECT_EQ(left, (QStringList{"link.gcode", "printer.pipe"}));
        }
    }
}

// A pipe that nobody reads from fails at once (no wait for a reader), and so does one whose
// reader goes away while it is written: the write fails, the program is not ended by the
// broken pipe, and the pipe stays.
TEST(CommittedFile, APipeWithoutReaderFailsAndStays) {
    const testsupport::Watchdog watchdog("writing into a pipe without a reader");
    QTemporaryDir dir;
    const QString pipe = dir.filePath("nobody.pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const qint64 before = readAll(logFilePath(false)).size();
    EXPECT_FALSE(writeFileCommitted(pipe, "G28\r\n"));
    EXPECT_EQ(kindOf(pipe), S_IFIFO);
    EXPECT_TRUE(loggedSince(before).contains(" File writing failure : " + pipe.toUtf8() + " : "));

    const int readEnd = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);
    CommittedFile file(pipe);
    ASSERT_TRUE(file.open());
    ::close(readEnd);
    EXPECT_FALSE(file.write(QByteArray(4096, 'x')));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(kindOf(pipe), S_IFIFO);
}

// A folder, a socket or a loop of links under the name is refused with the reason in the log,
// and left exactly as it was; nothing is made beside it.
TEST(CommittedFile, AFolderASocketOrALoopOfLinksIsRefusedAndLeftAlone) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        QTemporaryDir dir;
        const QString folder = dir.filePath("folder.gcode");
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_TRUE(writeAll(folder + "/inside.txt", "kept"));
        const QString socket = dir.filePath("s.gcode");
        const int listening = testsupport::bindUnixSocket(socket);
        ASSERT_GE(listening, 0);
        const QString loop = dir.filePath("loop.gcode");
        ASSERT_TRUE(QFile::link("loop2.gcode", loop));
        ASSERT_TRUE(QFile::link("loop.gcode", dir.filePath("loop2.gcode")));
        const QString linkToFolder = dir.filePath("to-folder.gcode");
        ASSERT_TRUE(QFile::link("folder.gcode", linkToFolder));

        const struct {
            QString path;
            mode_t kind;
            const char* reason;
        } cases[] = {
            {folder, S_IFDIR, "a folder, not a file"},
            {socket, S_IFSOCK, "a socket, not a file"},
            {loop, S_IFLNK, "a loop of symbolic links"},
            {linkToFolder, S_IFLNK, "a folder, not a file"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.path.toStdString());
            EXPECT_TRUE(isRefusedSaveTarget(c.path));
            const qint64 before = readAll(logFilePath(false)).size();
            EXPECT_FALSE(writer.write(c.path, dir.path()));
            EXPECT_EQ(kindOf(c.path), c.kind);
            EXPECT_TRUE(loggedSince(before).contains(" File writing failure : " + c.path.toUtf8() +
                                                     " : " + c.reason));
        }
        ::close(listening);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"inside.txt"});
        EXPECT_EQ(readAll(folder + "/inside.txt"), QByteArray("kept"));
        EXPECT_EQ(QFile::symLinkTarget(linkToFolder), folder);
        QStringList left =
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        left.removeAll("source.bin");
        EXPECT_EQ(left, (QStringList{"folder.gcode", "loop.gcode", "loop2.gcode", "s.gcode",
                                     "to-folder.gcode"}));
    }
    // A file, a name not taken yet and a pipe are what the helper writes.
    QTemporaryDir dir;
    ASSERT_TRUE(writeAll(dir.filePath("file.gcode"), "x"));
    EXPECT_FALSE(isRefusedSaveTarget(dir.filePath("file.gcode")));
    EXPECT_FALSE(isRefusedSaveTarget(dir.filePath("new.gcode")));
}

namespace {

struct FileMode {
    mode_t mode = 0;  // permission bits with set-user-ID, set-group-ID and sticky
    uid_t owner = 0;
};

FileMode modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return {info.st_mode & 07777, info.st_uid};
}

std::string octal(mode_t mode) { return QByteArray::number(mode, 8).prepend('0').toStdString(); }

bool setMode(const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

}  // namespace

// A replaced file keeps its permission bits: a private file stays private, a program stays a
// program. Set-user-ID and set-group-ID stay only on a file the writer already owned; a new
// file of the writer's would otherwise run the new bytes as someone else.
TEST(CommittedFile, AReplacedFileKeepsItsPermissionBits) {
    const bool root = ::geteuid() == 0;
    const struct {
        mode_t mode;
        bool othersFile;  // owned by another user (only root can make one)
        mode_t kept;
    } cases[] = {
        {0640, false, 0640},   {0755, false, 0755}, {0600, false, 0600},
        {0604, false, 0604},   {0664, false, 0664}, {04755, false, 04755},
        {02750, false, 02750}, {04755, true, 0755}, {02775, true, 0775},
    };
    for (const Writer& writer : kWriters) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + " mode " + octal(c.mode) +
                         (c.othersFile ? " of another user" : ""));
            if (c.othersFile && !root) {
                std::printf("skipped: only root can make a file of another user\n");
                continue;
            }
            QTemporaryDir dir;
            const QString target = dir.filePath("kept.bin");
            ASSERT_TRUE(writeAll(target, "old"));
            if (c.othersFile) {
                ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
            }
            ASSERT_TRUE(setMode(target, c.mode));
            EXPECT_TRUE(writer.write(target, dir.path()));
            EXPECT_EQ(readAll(target), writtenBy(writer));
            EXPECT_EQ(octal(modeOf(target).mode), octal(c.kept));
        }
    }
}

// A file no one may write to is left as it is, for root too (who could otherwise replace it):
// the failure is logged with the file's name, and nothing is made beside it.
TEST(CommittedFile, AFileNoOneMayWriteToIsKept) {
    for (const Writer& writer : kWriters) {
        for (const mode_t mode : {mode_t(0444), mode_t(0555), mode_t(0400), mode_t(04555)}) {
            SCOPED_TRACE(std::string(writer.name) + " mode " + octal(mode));
            QTemporaryDir dir;
            const QString target = dir.filePath("readonly.gcode");
            ASSERT_TRUE(writeAll(target, "kept bytes"));
            ASSERT_TRUE(setMode(target, mode));
            const FileMode before = modeOf(target);
            const qint64 logged = readAll(logFilePath(false)).size();
            EXPECT_FALSE(writer.write(target, dir.path()));
            EXPECT_EQ(readAll(target), QByteArray("kept bytes"));
            EXPECT_EQ(octal(modeOf(target).mode), octal(mode));
            EXPECT_EQ(modeOf(target).owner, before.owner);
            EXPECT_FALSE(isRefusedSaveTarget(target));  // a file, only not writable
            EXPECT_TRUE(
                loggedSince(logged).contains(" File writing failure : " + target.toUtf8() + " : "));
            QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            left.removeAll("source.bin");
            EXPECT_EQ(left, QStringList{"readonly.gcode"});
        }
    }
}
