#pragma once

// The steps of building a loaded mesh that run on every core. Each gives exactly what its
// one-thread form gives, whatever the number of threads: work is split into contiguous ranges,
// every thread writes only its own range's slots, and anything that depends on order (vertex
// numbers, face numbers, face lists) is put together in file order afterwards. They are called
// from the thread that loads the model (the GUI thread), which is also the parallel runtime's
// thread 0.

#include <cstddef>
#include <utility>

#include "model/zelk_volume.h"

// The contiguous share [first, second) of count items that thread `thread` of `threads` takes.
inline std::pair<std::size_t, std::size_t> threadRange(std::size_t count, int thread, int threads) {
    const auto t = static_cast<std::size_t>(thread);
    const auto n = static_cast<std::size_t>(threads);
    return {count * t / n, count * (t + 1) / n};
}

// Lists every face on its three corner vertices, in face order and within a face in corner
// order (a face that uses a vertex twice is listed twice). Every face list must be empty; each
// gets exactly the room it needs.
void linkFacesToVertices(zelkVolume& model);
