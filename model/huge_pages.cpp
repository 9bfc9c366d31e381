/*
 * Gives the Linux kernel advice about large arrays. adviseHugePages marks the whole 2 MB pages of
 * a range for huge pages. populateInParallel makes a range's pages present, one slice per OpenMP
 * thread. Both do nothing where the macro is missing.
 */
#include "model/huge_pages.h"

#include <omp.h>

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void adviseHugePages(const void* data, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    if (!data || bytes < 2 * kHugePage) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // Rounds inward to 2 MB bounds: a range from 1 MB to 6 MB gives first 2 MB and last 6 MB, so 4
    // MB are advised.
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

void populateInParallel(const void* data, std::size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
    constexpr std::uintptr_t kPage = 4096;
    // Small ranges are not worth waking the threads for.
    if (!data || bytes < (std::size_t(1) << 22)) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(kPage - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(data) + bytes;
    const std::uintptr_t pages = (end - begin + kPage - 1) / kPage;
#pragma omp parallel
    {
        const auto thread = static_cast<std::uintptr_t>(omp_get_thread_num());
        const auto threads = static_cast<std::uintptr_t>(omp_get_num_threads());
        // With 1000 pages and 4 threads, thread 1 gets pages 250 to 500; the slices meet exactly,
        // so every page is covered once.
        const std::uintptr_t first = begin + pages * thread / threads * kPage;
        const std::uintptr_t last = begin + pages * (thread + 1) / threads * kPage;
        if (last > first)
            madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
    }
#else
    (void)data;
    (void)bytes;
#endif
}
