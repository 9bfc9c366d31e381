#pragma once

// Large mesh arrays are filled in random order (vertex merging, neighbour search). With 4 kB
// pages each first touch is a page fault and most accesses miss the TLB; asking the kernel for
// transparent huge pages on such arrays roughly halves the loading time of big models.

#include <cstddef>
#include <vector>

// Advises the kernel to back the whole 2 MB pages inside the range with huge pages. Only a
// hint: nothing happens for small ranges or where the kernel does not support it.
void adviseHugePages(const void* data, std::size_t bytes);

template <typename T>
void adviseHugePages(const std::vector<T>& storage) {
    adviseHugePages(storage.data(), storage.capacity() * sizeof(T));
}
