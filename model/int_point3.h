#pragma once

#include <cstdint>

// A point in whole micrometres. 32 bits cover +-2 km, far beyond any build plate.
struct IntPoint3 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
};

inline bool operator==(const IntPoint3& a, const IntPoint3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool operator!=(const IntPoint3& a, const IntPoint3& b) { return !(a == b); }
