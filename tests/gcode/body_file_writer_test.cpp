// The body file writer stores what it is handed in order with CR LF line ends, keeps going
// after the caller's buffers are reused, and reports every failure at the close.

#include "gcode/body_file_writer.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "tests/common/test_support.h"

namespace {

TEST(BodyFileWriter, StoresEveryBufferInOrderWithCrLf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("body.tempGcodeI"));
    BodyFileWriter writer;
    ASSERT_TRUE(writer.open(path));
    std::string expected;
    std::string text;
    // Far more buffers than the queue holds, of uneven sizes, one ending in a CR and the next
    // starting with its LF: "\r\n" is stored as CR CR LF however the text was cut.
    for (int n = 0; n < 40; ++n) {
        text += ";LAYER:" + std::to_string(n) + "\n" + std::string(20000 * (n % 7) + 1, 'x');
        text += n % 2 == 0 ? "\r" : "\n";
        for (const char c : text) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
        writer.hand(text);
        EXPECT_TRUE(text.empty());
    }
    EXPECT_TRUE(writer.close());
    EXPECT_FALSE(writer.isOpen());
    EXPECT_EQ(testsupport::readAll(path).toStdString(), expected);
    EXPECT_FALSE(writer.close());  // nothing open any more
}

TEST(BodyFileWriter, FailuresReachTheClose) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    BodyFileWriter writer;
    EXPECT_FALSE(writer.open(dir.filePath(QStringLiteral("missing/body.tempGcodeI"))));
    EXPECT_FALSE(writer.isOpen());

    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    ASSERT_TRUE(writer.open(QStringLiteral("/dev/full")));
    // Many megabytes after the first failed write: dropped, never waited for.
    for (int n = 0; n < 64; ++n) {
        std::string text(1 << 20, '\n');
        writer.hand(text);
    }
    EXPECT_FALSE(writer.close());
    // A fresh open starts without the old failure.
    const QString path = dir.filePath(QStringLiteral("again.tempGcodeI"));
    ASSERT_TRUE(writer.open(path));
    std::string text = "G28\n";
    writer.hand(text);
    EXPECT_TRUE(writer.close());
    EXPECT_EQ(testsupport::readAll(path), "G28\r\n");
}

}  // namespace
