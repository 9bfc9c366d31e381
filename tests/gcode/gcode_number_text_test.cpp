// The move line's number writers give byte for byte what the printf conversions they replace
// give in the "C" locale, on values where a formatter is most likely to slip.

#include "gcode/gcode_number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/numeric_locale.h"

namespace {

// Each value is appended after a prefix, which checks that existing text is kept, and is compared
// with "%0.*f" at precisions 0, 3, 5 and 6. The list covers signed zero, values just around 5e-6,
// huge and subnormal magnitudes, and infinities and NaN of both signs.
TEST(GcodeNumberText, FixedMatchesPrintf) {
    const double values[] = {
        0.0, -0.0, 1e-7, -1e-7, 5e-6, -5e-6, 4.999999e-6, 0.5, -0.5, 1.5, 2.5,
        // Exact binary halves at the third and fifth decimal (printf rounds these to even).
        0.0625, 0.1875, 0.015625, 0.046875, 1.000005, 2.0000050000000001, 0.00015, 0.0005, 0.0015,
        0.0025, 123.4565, 1234.56785, 9999.999995, 10000.000005, -0.000004, -0.000005, -0.000006,
        1e6, -1e6, 123456789.123456789, 4503599627370496.5, 1e15 + 0.3, 1e300, -1e300,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::nan(""), -std::nan("")};
    for (const double value : values) {
        for (const int precision : {0, 3, 5, 6}) {
            // Seventeen significant digits are enough to name the exact double in a failure
            // message.
            SCOPED_TRACE(platform::formatC("%.17g at %d", value, precision));
            std::string text = "G1 E";
            appendGcodeFixed(text, value, precision);
            EXPECT_EQ(text, "G1 E" + platform::formatC("%0.*f", precision, value));
        }
    }
}

TEST(GcodeNumberText, MillimetresMatchPrintfOfTheQuotient) {
    // The list pairs each sign around the decimal carries (999, 1000, 1001), the 32-bit limits,
    // and 64-bit values such as 9007199254740993, which the double quotient cannot hold exactly.
    // The expected text therefore follows the quotient's rounding.
    const std::int64_t values[] = {0,
                                   1,
                                   -1,
                                   5,
                                   -5,
                                   999,
                                   -999,
                                   1000,
                                   -1000,
                                   1001,
                                   -1001,
                                   12345,
                                   -12345,
                                   150000,
                                   -150000,
                                   2147483647,
                                   -2147483647 - 1,
                                   999999999999LL,
                                   -999999999999LL,
                                   1000000000000LL,
                                   -1000000000000LL,
                                   1234567890123456LL,
                                   -1234567890123456LL,
                                   9007199254740993LL,
                                   std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min()};
    for (const std::int64_t value : values) {
        SCOPED_TRACE(value);
        std::string text;
        appendGcodeMillimetres(text, value);
        EXPECT_EQ(text, platform::formatC("%0.3f", value / 1000.0));
    }
    // Every micrometre of a stretch of plate coordinates, around zero and far out.
    for (std::int64_t start : {-3000LL, 299000LL, 999999990000LL}) {
        for (std::int64_t value = start; value < start + 6000; ++value) {
            std::string text;
            appendGcodeMillimetres(text, value);
            ASSERT_EQ(text, platform::formatC("%0.3f", value / 1000.0)) << value;
        }
    }
}

TEST(GcodeNumberText, IntegersMatchPrintfAndAppend) {
    std::string text = "G0 F";
    appendGcodeInt(text, 9000);
    appendGcodeInt(text, -42);
    appendGcodeInt(text, 0);
    appendGcodeInt(text, std::numeric_limits<std::int64_t>::min());
    // The calls append with no separator, so 9000, -42 and 0 run together. The int64 minimum,
    // whose magnitude has no positive int64, is checked against "%lld".
    EXPECT_EQ(text, "G0 F9000-420" +
                        platform::formatC("%lld", static_cast<long long>(
                                                      std::numeric_limits<std::int64_t>::min())));
}

}  // namespace
