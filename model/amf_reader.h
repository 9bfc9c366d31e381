#pragma once

// Taking the AMF document out of a zipped AMF file.

#include <QString>
#include <cstdint>

// Largest AMF document taken out of a zip archive (about two million triangles). A small
// archive can inflate to gigabytes, and the parsed XML tree costs some twenty times the
// document's size in memory, so an entry larger than this is refused instead of inflated.
constexpr std::int64_t kMaxZippedAmfBytes = std::int64_t(256) << 20;

enum class ZipExtraction {
    Done,
    NotAnArchive,  // the file cannot be opened as a zip archive or holds no entry
    TooLarge,      // the entry declares or inflates to more than the limit
    ReadFailed,    // reading the entry failed ("error %d" was printed)
    WriteFailed,   // the target could not be written completely
    OutOfMemory,   // memory ran out while the entry was opened or inflated
};

// Inflates the first entry of the zip archive into targetPath, replacing that file. At most
// maxBytes are ever inflated. On any result but Done the target may hold a partial copy; the
// caller discards it. A damaged archive is never taken for a shortage of memory, nor the other
// way round: the inflating gets its memory through functions of this reader that record a
// failed allocation, and the archive library's own allocations report theirs in errno.
ZipExtraction extractFirstZipEntry(const QString& archivePath, const QString& targetPath,
                                   std::int64_t maxBytes);

// Test seam: the n-th allocation (n >= 1) that the inflating of a zip entry asks for from now
// on, on any thread, fails; 0 fails none.
void unzipShortageAtForTesting(long n);
