/*
 * Gives printf-style formatting and strtod that follow the "C" conventions whatever locale the
 * user picked. cLocale makes one shared "C" locale object on first use. ScopedCLocale switches
 * only the calling thread to it with uselocale and puts the previous thread locale back when it
 * goes out of scope, so formatC, vformatC and fprintfC never change the process locale.
 * parseDoubleC hands the same object straight to strtod_l.
 */
#include "platform/numeric_locale.h"

#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

locale_t cLocale() {
    // Made once on the first call (a function-local static is initialised once even with several
    // threads) and never freed; every caller shares it.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Switches the calling thread to the "C" locale for as long as it lives.
class ScopedCLocale {
public:
    ScopedCLocale() : previous_(uselocale(cLocale())) {}
    ~ScopedCLocale() { uselocale(previous_); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous_;
};

}  // namespace

void forceCNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }

std::string vformatC(const char* format, va_list args) {
    ScopedCLocale scoped;
    char small[256];
    va_list copy;
    va_copy(copy, args);
    // The first pass works on a copy because vsnprintf uses up a va_list, and args is still needed
    // for a second pass.
    const int needed = std::vsnprintf(small, sizeof(small), format, copy);
    va_end(copy);
    if (needed < 0) return std::string();
    // needed excludes the terminator: a 300-character result gives 300, which does not fit the 256
    // bytes, so a 301-byte buffer holds it and its terminator.
    if (static_cast<size_t>(needed) < sizeof(small)) return std::string(small, needed);
    std::vector<char> large(static_cast<size_t>(needed) + 1);
    std::vsnprintf(large.data(), large.size(), format, args);
    return std::string(large.data(), needed);
}

std::string formatC(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformatC(format, args);
    va_end(args);
    return text;
}

int fprintfC(FILE* stream, const char* format, ...) {
    ScopedCLocale scoped;
    va_list args;
    va_start(args, format);
    const int written = std::vfprintf(stream, format, args);
    va_end(args);
    return written;
}

double parseDoubleC(const char* text, char** end) { return strtod_l(text, end, cLocale()); }

}  // namespace platform
