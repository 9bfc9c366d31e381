#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>

#include "tests/common/test_support.h"

using testsupport::readAll;
using testsupport::writeAll;

TEST(TextFile, WritesCrLfAfterEveryLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out ü.txt"));
    FILE* f = platform::openTextFile(path, "w");
    ASSERT_NE(f, nullptr);
    std::fputs("G1 X1\nG1 X2\n\nend", f);
    std::fprintf(f, "%s\n", "last");
    EXPECT_EQ(std::fclose(f), 0);
    EXPECT_EQ(readAll(path), QByteArray("G1 X1\r\nG1 X2\r\n\r\nendlast\r\n"));
}

TEST(TextFile, LargeWriteIsTranslatedWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    std::string big;
    for (int i = 0; i < 20000; ++i) big += "line\n";
    FILE* f = platform::openTextFile(path, "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(big.data(), 1, big.size(), f), big.size());
    ASSERT_EQ(std::fclose(f), 0);
    const QByteArray bytes = readAll(path);
    EXPECT_EQ(bytes.size(), 20000 * 6);
    EXPECT_EQ(bytes.count("\r\n"), 20000);
}

TEST(TextFile, AppendAddsToTheEnd) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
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
    EXPECT_EQ(all, "a\nb\nc\rd\n\nlast\r");
}

TEST(TextFile, MissingFileGivesNull) {
    QTemporaryDir dir;
    EXPECT_EQ(platform::openTextFile(dir.filePath(QStringLiteral("none/x.txt")), "w"), nullptr);
    EXPECT_EQ(platform::openTextFile(dir.filePath(QStringLiteral("missing.txt")), "r"), nullptr);
    EXPECT_EQ(platform::openFile(QString(), "rb"), nullptr);
}

TEST(TextFile, FailedFlushIsReportedAtClose) {
    FILE* f = platform::openTextFile(QStringLiteral("/dev/full"), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("does not fit\n", f);
    EXPECT_NE(std::fclose(f), 0);
}

TEST(LineEnds, ToCrlfAndStripping) {
    EXPECT_EQ(platform::toCrlf("a\nb\r\nc"), QByteArray("a\r\nb\r\nc"));
    std::string crlf = "key value\r\n";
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
