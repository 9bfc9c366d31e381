#pragma once

// Numbers of the body's move lines, written without the locale-aware printf family: each
// function appends exactly the bytes its printf conversion gives in the "C" locale, at a
// fraction of the cost (no format parsing, no locale switch, no temporary string). The move
// writer calls them for every word of every line, so they matter for the speed of the body.

#include <cstdint>
#include <string>

// "%i" / "%d" of value.
void appendGcodeInt(std::string& out, std::int64_t value);

// "%0.3f" of micrometres / 1000.0: millimetres with three decimals. Integer micrometres divide
// into a value whose three-decimal rounding is the exact quotient, so digits are taken from the
// integer itself; values too large for that go through appendGcodeFixed.
void appendGcodeMillimetres(std::string& out, std::int64_t micrometres);

// "%0.<precision>f" of value (precision 0 to 17), including "-0.000", "inf" and "nan".
void appendGcodeFixed(std::string& out, double value, int precision);
