#include "gcode/gcode_number_text.h"

#include <charconv>
#include <cstdlib>

namespace {

// Beyond this many micrometres the quotient by 1000.0 carries rounding errors that could show
// in the third decimal; such values (far outside any build volume) take the general path.
constexpr std::int64_t kExactMicrometres = 1000000000000LL;

}  // namespace

void appendGcodeInt(std::string& out, std::int64_t value) {
    char text[24];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    out.append(text, end.ptr);
}

void appendGcodeMillimetres(std::string& out, std::int64_t micrometres) {
    if (micrometres <= -kExactMicrometres || micrometres >= kExactMicrometres) {
        appendGcodeFixed(out, micrometres / 1000.0, 3);
        return;
    }
    // An integer quotient is never a negative zero: "-0.001" but "0.000".
    if (micrometres < 0) out += '-';
    const std::int64_t magnitude = std::llabs(micrometres);
    appendGcodeInt(out, magnitude / 1000);
    const auto fraction = static_cast<int>(magnitude % 1000);
    const char decimals[4] = {'.', static_cast<char>('0' + fraction / 100),
                              static_cast<char>('0' + fraction / 10 % 10),
                              static_cast<char>('0' + fraction % 10)};
    out.append(decimals, 4);
}

void appendGcodeFixed(std::string& out, double value, int precision) {
    // The longest fixed text of a double: sign, 309 integer digits, point and the decimals.
    char text[352];
    const std::to_chars_result end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
    out.append(text, end.ptr);
}
