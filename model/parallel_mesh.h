#pragma once

// The steps of building a loaded mesh that run on every core. Each gives exactly what its
// one-thread form gives, whatever the number of threads: work is split into contiguous ranges,
// every thread writes only its own range's slots, and anything that depends on order (vertex
// numbers, face numbers, face lists) is put together in file order afterwards. They are called
// from the thread that loads the model (the GUI thread), which is also the parallel runtime's
// thread 0.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "model/zelk_volume.h"

// The contiguous share [first, second) of count items that thread `thread` of `threads` takes.
inline std::pair<std::size_t, std::size_t> threadRange(std::size_t count, int thread, int threads) {
    const auto t = static_cast<std::size_t>(thread);
    const auto n = static_cast<std::size_t>(threads);
    return {count * t / n, count * (t + 1) / n};
}

// Which of `shares` shares (1..255) the corners under a 30 µm cell key belong to when the
// corners of a binary STL file are merged on several threads, each share on its own. A hash
// other than the merging table's own, so that each share still spreads over its table.
inline std::uint8_t mergeShareOfKey(std::uint32_t key, std::size_t shares) {
    std::uint32_t h = key;
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return static_cast<std::uint8_t>((static_cast<std::uint64_t>(h) * shares) >> 32);
}

// Lists every face on its three corner vertices, in face order and within a face in corner
// order (a face that uses a vertex twice is listed twice). Every face list must be empty; each
// gets exactly the room it needs.
void linkFacesToVertices(zelkVolume& model);
