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

// Makes the pages of the range present and writable now, the threads each taking a part, so
// that the first writes to a large fresh array do not fault page by page on one thread (a fault
// costs far more than the write). Only a hint: nothing happens where the kernel cannot do it.
void populateInParallel(const void* data, std::size_t bytes);

// The first count elements' worth of the vector's storage (which must have room for them).
template <typename T>
void populateInParallel(const std::vector<T>& storage, std::size_t count) {
    populateInParallel(storage.data(), count * sizeof(T));
}
