#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>

#include "platform/file_io.h"
#include "platform/numeric_locale.h"
#include "tests/common/test_support.h"

namespace {

// A locale whose decimal separator is a comma. Debian systems often have none generated, so
// one is compiled from the system's locale sources into a private folder when needed.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
            ASSERT_TRUE(dir_.isValid());
            const QString target = dir_.filePath(QStringLiteral("de_DE.UTF-8"));
            const int rc = QProcess::execute(QStringLiteral("localedef"),
                                             {QStringLiteral("-i"), QStringLiteral("de_DE"),
                                              QStringLiteral("-f"), QStringLiteral("UTF-8"), target});
            if (rc < 0) GTEST_SKIP() << "localedef is not available";
            setenv("LOCPATH", dir_.path().toLocal8Bit().constData(), 1);
            ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
                << "no comma-decimal locale could be made";
        }
        char probe[16];
        std::snprintf(probe, sizeof(probe), "%0.1f", 1.5);
        ASSERT_STREQ(probe, "1,5") << "the test locale does not use a decimal comma";
    }
    void TearDown() override {
        std::setlocale(LC_NUMERIC, previous_.c_str());
        unsetenv("LOCPATH");
    }

    std::string previous_;
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(CommaLocale, FormattingIgnoresTheUserLocale) {
    EXPECT_EQ(platform::formatC("%0.3f", 12345 / 1000.0), "12.345");
    EXPECT_EQ(platform::formatC("E%0.5f", 1.25), "E1.25000");
    EXPECT_DOUBLE_EQ(platform::parseDoubleC("0.25"), 0.25);
}

TEST_F(CommaLocale, GcodeNumberWrittenToAFileUsesAPoint) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("g.gcode"));
    FILE* f = platform::openTextFile(path, "w");
    ASSERT_NE(f, nullptr);
    platform::fprintfC(f, "G1 X%0.3f\n", 12345 / 1000.0);
    ASSERT_EQ(std::fclose(f), 0);
    EXPECT_EQ(testsupport::readAll(path), QByteArray("G1 X12.345\r\n"));
}

TEST_F(CommaLocale, ForcingTheCLocaleRestoresThePoint) {
    platform::forceCNumericLocale();
    char text[32];
    std::snprintf(text, sizeof(text), "%0.3f", 12.345);
    EXPECT_STREQ(text, "12.345");
}

TEST(FormatC, LongTextIsNotCut) {
    const std::string long_text(1000, 'x');
    EXPECT_EQ(platform::formatC("%s;%d", long_text.c_str(), 7), long_text + ";7");
}
