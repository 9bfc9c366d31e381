// The body file writer stores what it is handed in order with CR LF line ends, keeps going
// after the caller's buffers are reused, reports every failure at the close, and never holds
// the caller once its thread has failed.

#include "gcode/body_file_writer.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <stdexcept>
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

// The writer thread fails on the first buffer, in the way the row names, once the caller has
// filled the queue and comes to hand on more: the caller never waits for room the thread will
// not make (a watchdog ends the test that would), the close reports the failure and closes the
// file, and the next open starts afresh.
TEST(BodyFileWriter, AWriterThreadThatFailsNeverHoldsTheCaller) {
    const testsupport::Watchdog watchdog("handing text to a failed writer thread");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    enum class Close { False, OutOfMemory };
    const struct {
        const char* thrown;
        std::function<void()> raise;
        Close close;
    } rows[] = {
        {"std::bad_alloc", [] { throw std::bad_alloc(); }, Close::OutOfMemory},
        {"std::runtime_error", [] { throw std::runtime_error("disk went away"); }, Close::False},
        {"no std::exception", [] { throw 5; }, Close::False},
    };
    // Far longer than the caller takes to hand on five buffers on the slowest machine the tests
    // run on: the row fails on a wait that ran out rather than hang.
    constexpr auto kHeldBound = std::chrono::seconds(20);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.thrown);
        std::mutex mutex;
        std::condition_variable changed;
        bool queueFull = false;
        BodyFileWriter writer;
        writer.setStoreHookForTesting([&](long buffer) {
            if (buffer != 0) return;
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait_for(lock, kHeldBound, [&] { return queueFull; });
            lock.unlock();
            row.raise();
        });
        const QString path = dir.filePath(QStringLiteral("body.tempGcodeI"));
        ASSERT_TRUE(writer.open(path));
        // The thread holds the first buffer; the next four fill the queue.
        for (int n = 0; n < 5; ++n) {
            std::string text(1000, '\n');
            writer.hand(text);
        }
        {
            const std::lock_guard<std::mutex> lock(mutex);
            queueFull = true;
        }
        changed.notify_all();
        for (int n = 0; n < 64; ++n) {
            std::string text(1 << 16, '\n');
            writer.hand(text);
            EXPECT_TRUE(text.empty());
        }
        if (row.close == Close::OutOfMemory) {
            EXPECT_THROW(writer.close(), std::bad_alloc);
        } else {
            EXPECT_FALSE(writer.close());
        }
        EXPECT_FALSE(writer.isOpen());

        writer.setStoreHookForTesting(nullptr);
        ASSERT_TRUE(writer.open(path));
        std::string text = "G28\n";
        writer.hand(text);
        EXPECT_TRUE(writer.close());
        EXPECT_EQ(testsupport::readAll(path), "G28\r\n");
    }
}

}  // namespace
