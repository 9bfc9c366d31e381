#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

namespace platform {

// Sets LC_NUMERIC to "C" for the whole process. Qt's application object adopts the user's
// locale when it is constructed, so this is called once right after it exists; from then on
// printf-style formatting writes a point as the decimal separator.
void forceCNumericLocale();

// printf-style formatting that always uses the "C" conventions, whatever the process or
// thread locale is. Safe to call from several threads at once.
std::string formatC(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vformatC(const char* format, va_list args);

// fprintf with the "C" conventions; returns what fprintf returns.
int fprintfC(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// strtod with the "C" conventions (a point is the decimal separator).
double parseDoubleC(const char* text, char** end = nullptr);

}  // namespace platform
