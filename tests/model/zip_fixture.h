#pragma once

// Zip archives written by the tests with minizip's writing side.

#include <zip.h>
#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

namespace zipfixture {

// Writes an archive holding one deflated entry. With declaredSize not negative the entry is
// stored raw and its headers claim that uncompressed size, whatever data inflates to, as a
// hostile archive would.
inline bool writeZip(const QString& path, const char* entryName, const QByteArray& data,
                     std::int64_t declaredSize = -1) {
    const QByteArray encoded = QFile::encodeName(path);
    zipFile zip = zipOpen64(encoded.constData(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    zip_fileinfo info{};
    const bool raw = declaredSize >= 0;
    bool ok = zipOpenNewFileInZip2(zip, entryName, &info, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, Z_BEST_COMPRESSION, raw ? 1 : 0) == ZIP_OK;
    if (ok && !raw) {
        ok = zipWriteInFileInZip(zip, data.constData(), static_cast<unsigned>(data.size())) ==
                 ZIP_OK &&
             zipCloseFileInZip(zip) == ZIP_OK;
    } else if (ok) {
        // Raw deflate (no zlib header), as zip entries hold it.
        z_stream stream{};
        ok = deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                          Z_DEFAULT_STRATEGY) == Z_OK;
        QByteArray packed(static_cast<int>(deflateBound(&stream, data.size())), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        stream.avail_in = static_cast<uInt>(data.size());
        stream.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_out = static_cast<uInt>(packed.size());
        ok = ok && deflate(&stream, Z_FINISH) == Z_STREAM_END;
        packed.resize(static_cast<int>(stream.total_out));
        deflateEnd(&stream);
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(data.constData()),
                                static_cast<uInt>(data.size()));
        ok = ok &&
             zipWriteInFileInZip(zip, packed.constData(), static_cast<unsigned>(packed.size())) ==
                 ZIP_OK &&
             zipCloseFileInZipRaw64(zip, static_cast<ZPOS64_T>(declaredSize), crc) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

}  // namespace zipfixture
