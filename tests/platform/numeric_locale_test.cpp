/*
 * Checks that the C-locale number helpers write and read a decimal point while the process's
 * LC_NUMERIC uses a comma. The CommaLocale fixture finds or builds a German UTF-8 locale once per
 * suite. Before each test it switches LC_NUMERIC to that locale and proves the switch by
 * formatting 1.5; after each test it restores the previous setting. The last test needs no fixture
 * and checks that formatC returns long output whole.
 */
#include "platform/numeric_locale.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>

#include "platform/file_io.h"
#include "tests/common/test_support.h"

namespace {

// A locale whose decimal separator is a comma. Debian systems often have none generated, so
// one is compiled from the system's locale sources into a private folder when needed.
class CommaLocale : public ::testing::Test {
protected:
    // Compiling a locale takes seconds: done once for the whole suite.
    static void SetUpTestSuite() {
        // setlocale returns a pointer to storage that later calls may overwrite, so the current
        // name is copied before another locale is tried.
        const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
            available_ = true;
        } else {
            dir_ = new QTemporaryDir;
            const QString target = dir_->filePath(QStringLiteral("de_DE.UTF-8"));
            // localedef compiles de_DE with UTF-8 into the folder named by target. LOCPATH then
            // makes glibc's setlocale look in that private folder.
            const int rc =
                QProcess::execute(QStringLiteral("localedef"),
                                  {QStringLiteral("-i"), QStringLiteral("de_DE"),
                                   QStringLiteral("-f"), QStringLiteral("UTF-8"), target});
            // execute gives a negative code only when the program could not run or crashed; the
            // setlocale retry then decides whether the locale is usable.
            if (rc >= 0) {
                setenv("LOCPATH", dir_->path().toLocal8Bit().constData(), 1);
                available_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
            }
        }
        // Putting the saved locale back keeps the suite setup from changing the locale seen by
        // anything run before the first test.
        std::setlocale(LC_NUMERIC, saved.c_str());
    }
    static void TearDownTestSuite() {
        unsetenv("LOCPATH");
        delete dir_;
        dir_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(available_) << "no comma-decimal locale could be made (is localedef there?)";
        previous_ = std::setlocale(LC_NUMERIC, nullptr);
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
        char probe[16];
        // 1.5 printed as "1,5" proves the comma is really in effect, so a passing test below means
        // the helpers ignored it.
        std::snprintf(probe, sizeof(probe), "%0.1f", 1.5);
        ASSERT_STREQ(probe, "1,5") << "the test locale does not use a decimal comma";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, previous_.c_str()); }

    std::string previous_;
    // Owned by the suite and kept alive until TearDownTestSuite, because LOCPATH points into it
    // while tests switch locales.
    static inline QTemporaryDir* dir_ = nullptr;
    static inline bool available_ = false;
};

}  // namespace

TEST_F(CommaLocale, FormattingIgnoresTheUserLocale) {
    // 12345 / 1000.0 is 12.345; printf under this locale would give "12,345".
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
    // The number keeps its point and the text stream still turns the LF into CR LF.
    EXPECT_EQ(testsupport::readAll(path), QByteArray("G1 X12.345\r\n"));
}

TEST_F(CommaLocale, ForcingTheCLocaleRestoresThePoint) {
    // After this call plain snprintf prints a point again; the fixture's TearDown restores the
    // previous locale.
    platform::forceCNumericLocale();
    char text[32];
    std::snprintf(text, sizeof(text), "%0.3f", 12.345);
    EXPECT_STREQ(text, "12.345");
}

TEST(FormatC, LongTextIsNotCut) {
    const std::string long_text(1000, 'x');
    // A thousand-character argument checks that formatC sizes its result to the whole text.
    EXPECT_EQ(platform::formatC("%s;%d", long_text.c_str(), 7), long_text + ";7");
}
