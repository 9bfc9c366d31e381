/*
 * Checks the daily log. logFilePath(false) names today's file in the log folder under
 * tempFolderPath() and creates that folder, writeLog appends timestamped CRLF-ended UTF-8 lines,
 * and logFilePath(true) also deletes only other dated logs. Control characters in a message are
 * written as escapes. Several tests write to the shared daily log, so they only look for their own
 * lines in it.
 */
#include "base/daily_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "base/utilities.h"
#include "tests/common/test_support.h"

using testsupport::readAll;
using testsupport::writeAll;

namespace {
// Today's log name: the date as eight digits, yyyyMMdd, then .log.
QString todayName() { return QDate::currentDate().toString("yyyyMMdd") + ".log"; }
}  // namespace

TEST(DailyLog, PathIsTodaysFileInTheLogFolder) {
    const QString path = logFilePath(false);
    EXPECT_EQ(path, tempFolderPath() + "/log/" + todayName());
    EXPECT_TRUE(QDir(tempFolderPath() + "/log").exists());
}

TEST(DailyLog, LinesAppendInOrderWithTimestamp) {
    QTemporaryDir dir;
    const QString file = dir.filePath("log.txt");
    writeLog(QStringLiteral("Message Box : OK Clicked"), file);
    writeLog(QStringLiteral("zweite Zeile äö"), file);
    const QString text = QString::fromUtf8(readAll(file));
    // The anchors require exactly these two lines in the order they were written, each with a
    // yyyy.MM.dd HH:mm:ss stamp, one space and a CRLF ending.
    const QRegularExpression line(
        "^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2} Message Box : OK Clicked\r\n"
        "\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2} zweite Zeile äö\r\n$");
    EXPECT_TRUE(line.match(text).hasMatch()) << text.toStdString();
    // The file is UTF-8 with no byte order mark, even though the second line holds non-ASCII
    // letters.
    EXPECT_FALSE(readAll(file).startsWith("\xEF\xBB\xBF"));
}

TEST(DailyLog, DefaultFileIsTodaysLog) {
    writeLog(QStringLiteral("to the daily log"));
    writeLog(std::wstring(L"wide message"));
    const QByteArray text = readAll(logFilePath(false));
    EXPECT_TRUE(text.contains(" to the daily log\r\n"));
    EXPECT_TRUE(text.contains(" wide message\r\n"));
}

// The folder holds one of each case the start-up cleanup must tell apart: an old dated log,
// today's log, a non-log file, a folder named like a log, and a link named like a log that points
// at a file outside the folder.
TEST(DailyLog, StartUpRemovesOnlyOtherDailyLogs) {
    const QString folder = tempFolderPath() + "/log";
    QDir().mkpath(folder);
    QTemporaryDir outside;
    const QString victim = outside.filePath("20000101.log");
    ASSERT_TRUE(writeAll(victim, "must survive"));
    ASSERT_TRUE(writeAll(folder + "/20200101.log", "old"));
    ASSERT_TRUE(writeAll(folder + "/" + todayName(), "today\r\n"));
    ASSERT_TRUE(writeAll(folder + "/notes.txt", "user file"));
    ASSERT_TRUE(QDir().mkpath(folder + "/20200102.log"));  // a folder is not touched
    ASSERT_EQ(symlink(QFile::encodeName(victim).constData(),
                      QFile::encodeName(folder + "/19990101.log").constData()),
              0);

    const QString path = logFilePath(true);
    EXPECT_FALSE(QFile::exists(folder + "/20200101.log"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(readAll(path), QByteArray("today\r\n"));
    EXPECT_TRUE(QFile::exists(folder + "/notes.txt"));
    EXPECT_TRUE(QDir(folder + "/20200102.log").exists());
    // The file behind the link keeps its bytes, so the cleanup never reaches outside the log
    // folder through a link.
    EXPECT_EQ(readAll(victim), QByteArray("must survive"));
    // The test removes the link itself so it does not stay in the shared log folder.
    QFile::remove(folder + "/19990101.log");
}

TEST(DailyLog, UnopenableFileLosesTheLineSilently) {
    QTemporaryDir dir;
    // The line is dropped and none of the missing folders are made.
    writeLog(QStringLiteral("lost"), dir.filePath("no/such/folder/x.log"));
    EXPECT_FALSE(QFile::exists(dir.filePath("no/such/folder/x.log")));
}

// Whatever a logged text holds (a model path with a line break, a printer's answer), it stays
// on its own line and cannot start one that looks like the program's.
TEST(DailyLog, ControlCharactersCannotSplitOrForgeALine) {
    QTemporaryDir dir;
    const QString file = dir.filePath("log.txt");
    const struct {
        QString message;
        QString logged;
    } cases[] = {
        {"Load : /m/a\n2026.01.01 00:00:00 Print OK.stl",
         "Load : /m/a\\n2026.01.01 00:00:00 Print OK.stl"},
        {"cr\rlf", "cr\\rlf"},
        {"tab\tbell\a", "tab\\tbell\\u0007"},
        {QString("nul") + QChar(0) + "esc\x1b", "nul\\u0000esc\\u001b"},
        {QString("sep") + QChar(0x2028) + QChar(0x2029) + QChar(0x85), "sep\\u2028\\u2029\\u0085"},
        {"plain äö \\n stays", "plain äö \\n stays"},
    };
    for (const auto& c : cases) {
        // Each case starts with no file, so the counts below see only its one line.
        QFile::remove(file);
        writeLog(c.message, file);
        const QByteArray bytes = readAll(file);
        // One \n and one \r mean only the closing CRLF is left; every line break in the message
        // became an escape.
        EXPECT_EQ(bytes.count('\n'), 1) << c.logged.toStdString();
        EXPECT_EQ(bytes.count('\r'), 1) << c.logged.toStdString();
        // The escaped text follows the stamp's space; the last case shows that a backslash already
        // in the message is kept as it is, not doubled.
        EXPECT_TRUE(bytes.endsWith((' ' + c.logged).toUtf8() + "\r\n")) << bytes.toStdString();
    }
}
