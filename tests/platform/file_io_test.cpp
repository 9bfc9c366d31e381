/*
 * Checks the platform file helpers against real files in temporary folders. Text streams write
 * each LF as CR LF and read CR LF back as LF. Readers open only regular files. String helpers add
 * or strip line ends. Each test goes through a platform call and compares raw bytes with
 * testsupport's readAll and writeAll, so any translation shows at the byte level. The piecewise
 * test takes its expected bytes from appendCrlf, so the stream and the string helper must
 * translate alike.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "tests/common/test_support.h"

using testsupport::readAll;
using testsupport::writeAll;

TEST(TextFile, WritesCrLfAfterEveryLine) {
    QTemporaryDir dir;
    // A non-ASCII file name checks that the path reaches the file system whole through the helper.
    const QString path = dir.filePath(QStringLiteral("out ü.txt"));
    FILE* f = platform::openTextFile(path, "w");
    ASSERT_NE(f, nullptr);
    std::fputs("G1 X1\nG1 X2\n\nend", f);
    std::fprintf(f, "%s\n", "last");
    EXPECT_EQ(std::fclose(f), 0);
    // The four LFs written by fputs and fprintf each become CR LF. "end" and "last" run together
    // because no LF stands between them.
    EXPECT_EQ(readAll(path), QByteArray("G1 X1\r\nG1 X2\r\n\r\nendlast\r\n"));
}

TEST(TextFile, LargeWriteIsTranslatedWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    std::string big;
    for (int i = 0; i < 20000; ++i) big += "line\n";
    FILE* f = platform::openTextFile(path, "w");
    ASSERT_NE(f, nullptr);
    // One fwrite of 100000 bytes must be taken in full, not in part.
    ASSERT_EQ(std::fwrite(big.data(), 1, big.size(), f), big.size());
    ASSERT_EQ(std::fclose(f), 0);
    const QByteArray bytes = readAll(path);
    // Each "line\n" becomes six bytes, so 20000 lines must give 120000 bytes with exactly 20000 CR
    // LF pairs.
    EXPECT_EQ(bytes.size(), 20000 * 6);
    EXPECT_EQ(bytes.count("\r\n"), 20000);
}

TEST(TextFile, AppendAddsToTheEnd) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    // The file already ends in CR LF; append mode must add after it and leave those bytes as they
    // are.
    ASSERT_TRUE(writeAll(path, "one\r\n"));
    FILE* f = platform::openTextFile(path, "a");
    ASSERT_NE(f, nullptr);
    std::fputs("two\n", f);
    ASSERT_EQ(std::fclose(f), 0);
    EXPECT_EQ(readAll(path), QByteArray("one\r\ntwo\r\n"));
}

TEST(TextFile, ReadingTurnsCrLfIntoLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.txt"));
    // A lone CR stays, CR LF and LF both end a line, a CR at the very end stays.
    ASSERT_TRUE(writeAll(path, "a\r\nb\nc\rd\r\n\r\nlast\r"));
    FILE* f = platform::openTextFile(path, "r");
    ASSERT_NE(f, nullptr);
    std::string all;
    char buf[3];  // small on purpose: lines straddle reads
    while (std::fgets(buf, sizeof(buf), f)) all += buf;
    EXPECT_EQ(std::fclose(f), 0);
    // A three-byte buffer lets fgets take at most two characters per call, so a CR and its LF
    // often land in separate reads. The pairs after a, d and the empty line still collapse to LF,
    // while the CR after c and the final CR survive.
    EXPECT_EQ(all, "a\nb\nc\rd\n\nlast\r");
}

TEST(TextFile, MissingFileGivesNull) {
    QTemporaryDir dir;
    // A file in a folder that does not exist cannot be created, a missing file cannot be read, and
    // an empty path gives null from openFile too.
    EXPECT_EQ(platform::openTextFile(dir.filePath(QStringLiteral("none/x.txt")), "w"), nullptr);
    EXPECT_EQ(platform::openTextFile(dir.filePath(QStringLiteral("missing.txt")), "r"), nullptr);
    EXPECT_EQ(platform::openFile(QString(), "rb"), nullptr);
}

// Readers open only regular files: a FIFO is refused at once instead of waiting for a writer,
// and a folder or a device is refused too; a link to a regular file is followed.
TEST(RegularFile, OnlyRegularFilesOpenForReading) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain ü.txt"));
    ASSERT_TRUE(writeAll(file, "bytes"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(file, link));
    for (const QString& path : {file, link}) {
        FILE* f = platform::openRegularFile(path);
        ASSERT_NE(f, nullptr);
        char buf[8] = {};
        EXPECT_EQ(std::fread(buf, 1, sizeof buf, f), 5u);
        EXPECT_STREQ(buf, "bytes");
        EXPECT_EQ(std::fclose(f), 0);
    }

    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, dir.path(), QStringLiteral("/dev/zero")}) {
        // errno is cleared first so the EINVAL check below sees only what openRegularFile set.
        errno = 0;
        // Each case must fail with EINVAL at once: a FIFO that would otherwise block for a writer,
        // the temporary folder itself, and a character device.
        EXPECT_EQ(platform::openRegularFile(path), nullptr) << path.toStdString();
        EXPECT_EQ(errno, EINVAL) << path.toStdString();
        EXPECT_EQ(platform::openTextFile(path, "r"), nullptr) << path.toStdString();
    }
    EXPECT_EQ(platform::openRegularFile(dir.filePath(QStringLiteral("missing"))), nullptr);
    EXPECT_EQ(platform::openRegularFile(QString()), nullptr);
}

TEST(TextFile, FailedFlushIsReportedAtClose) {
    // /dev/full opens but fails every write for lack of space. The text sits in the stream's
    // buffer until fclose flushes it, so fclose must return non-zero.
    FILE* f = platform::openTextFile(QStringLiteral("/dev/full"), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("does not fit\n", f);
    EXPECT_NE(std::fclose(f), 0);
}

TEST(LineEnds, EveryLineFeedGetsItsCarriageReturn) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"no line end", "no line end"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"\n\n", "\r\n\r\n"},
        // A CR already there is an ordinary byte, as a C text stream treats it.
        {"a\r\nb", "a\r\r\nb"},
        {"lone\rcr", "lone\rcr"},
        {std::string("nul\0\n", 5), std::string("nul\0\r\n", 6)},
    };
    for (const auto& [text, expected] : cases) {
        // The "kept|" prefix shows that appendCrlf appends to the string rather than replacing it.
        std::string out = "kept|";
        platform::appendCrlf(out, text.data(), text.size());
        EXPECT_EQ(out, "kept|" + expected) << text;
    }
}

TEST(TextFile, LineEndsDoNotDependOnWhereWritesEnd) {
    // The same text written whole, one byte per flushed write, and cut between a CR and its LF
    // gives the same bytes as the string helper.
    const std::string text = "G1 X1\n;flavor 3\r\nlone\r\n\nend\r";
    std::string expected;
    platform::appendCrlf(expected, text.data(), text.size());
    QTemporaryDir dir;
    // Pieces of the whole text, one byte, and sixteen bytes. With sixteen, the first piece ends on
    // the CR at index 15, and its LF opens the second piece.
    for (const std::size_t piece : {text.size(), std::size_t(1), std::size_t(16)}) {
        const QString path = dir.filePath(QStringLiteral("pieces.txt"));
        FILE* f = platform::openTextFile(path, "w");
        ASSERT_NE(f, nullptr);
        for (std::size_t at = 0; at < text.size(); at += piece) {
            const std::size_t n = std::min(piece, text.size() - at);
            ASSERT_EQ(std::fwrite(text.data() + at, 1, n, f), n);
            // The flush after each piece pushes it out on its own, so translation cannot rely on
            // seeing a later byte.
            ASSERT_EQ(std::fflush(f), 0);
        }
        ASSERT_EQ(std::fclose(f), 0);
        // Because appendCrlf gives every LF a CR, the "\r\n" in the text comes out as "\r\r\n" in
        // every piece size.
        EXPECT_EQ(readAll(path).toStdString(), expected) << "piece " << piece;
    }
}

TEST(LineEnds, Stripping) {
    std::string crlf = "key value\r\n";
    // stripLineEnd removes a trailing CR LF or LF in place, for std::string and QByteArray alike;
    // withoutLineEnd also drops a lone trailing CR.
    platform::stripLineEnd(crlf);
    EXPECT_EQ(crlf, "key value");
    std::string lf = "key\n";
    platform::stripLineEnd(lf);
    EXPECT_EQ(lf, "key");
    QByteArray bytes("x\r\n");
    platform::stripLineEnd(bytes);
    EXPECT_EQ(bytes, QByteArray("x"));
    EXPECT_EQ(platform::withoutLineEnd(QStringLiteral("name\r")), QStringLiteral("name"));
}
