#pragma once

// Small model files written by the tests: a cube as triangles, binary and ASCII STL writers,
// byte helpers for binary PLY bodies and text in UTF-16 or UTF-32.

#include <QByteArray>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace modelfiles {

using Point = std::array<float, 3>;
using Triangle = std::array<Point, 3>;

// The eight corners of an axis-aligned cube of the given edge length at the origin.
inline std::array<Point, 8> cubeCorners(float edge = 10.0f) {
    std::array<Point, 8> c;
    for (int i = 0; i < 8; ++i)
        c[i] = {(i & 1) ? edge : 0.0f, (i & 2) ? edge : 0.0f, (i & 4) ? edge : 0.0f};
    return c;
}

// Outward-facing quads of the cube (corner indices, counter-clockwise seen from outside).
inline std::vector<std::array<int, 4>> cubeQuads() {
    return {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
}

// Twelve outward triangles of the cube; with inward set every triangle is reversed.
inline std::vector<Triangle> cubeTriangles(bool inward = false, float edge = 10.0f) {
    const auto c = cubeCorners(edge);
    std::vector<Triangle> out;
    for (const auto& q : cubeQuads()) {
        Triangle a = {c[q[0]], c[q[1]], c[q[2]]};
        Triangle b = {c[q[0]], c[q[2]], c[q[3]]};
        if (inward) {
            std::swap(a[1], a[2]);
            std::swap(b[1], b[2]);
        }
        out.push_back(a);
        out.push_back(b);
    }
    return out;
}

inline void appendFloat(QByteArray& bytes, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) bytes.append(static_cast<char>((bits >> (8 * i)) & 0xff));
}

inline void appendDouble(QByteArray& bytes, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) bytes.append(static_cast<char>((bits >> (8 * i)) & 0xff));
}

// Little-endian integer of size bytes.
inline void appendInt(QByteArray& bytes, std::int64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A binary STL: 80-byte header starting with headerText, the count (countOverride when not
// negative) and one 50-byte record per triangle.
inline QByteArray binaryStl(const std::vector<Triangle>& triangles,
                            const QByteArray& headerText = "binary",
                            std::int64_t countOverride = -1) {
    QByteArray bytes = headerText.left(80);
    bytes.append(QByteArray(80 - bytes.size(), ' '));
    appendInt(bytes, countOverride >= 0 ? countOverride : std::int64_t(triangles.size()), 4);
    for (const Triangle& t : triangles) {
        for (int i = 0; i < 3; ++i) appendFloat(bytes, 0.0f);
        for (const Point& p : t)
            for (float v : p) appendFloat(bytes, v);
        appendInt(bytes, 0, 2);
    }
    return bytes;
}

inline QByteArray asciiStl(const std::vector<Triangle>& triangles, const char* lineEnd = "\n") {
    QByteArray text = QByteArray("solid test") + lineEnd;
    for (const Triangle& t : triangles) {
        text += QByteArray("  facet normal 0 0 0") + lineEnd + "    outer loop" + lineEnd;
        for (const Point& p : t)
            text += QByteArray("      vertex ") + QByteArray::number(p[0], 'g', 9) + ' ' +
                    QByteArray::number(p[1], 'g', 9) + ' ' + QByteArray::number(p[2], 'g', 9) +
                    lineEnd;
        text += QByteArray("    endloop") + lineEnd + "  endfacet" + lineEnd;
    }
    text += QByteArray("endsolid test") + lineEnd;
    return text;
}

// UTF-8 text as UTF-16 (unitBytes 2) or UTF-32 (4) in either byte order, with a byte-order
// mark in front when asked.
inline QByteArray encodedText(const QByteArray& utf8, int unitBytes, bool bigEndian, bool mark) {
    const QString text = (mark ? QString(QChar(0xFEFF)) : QString()) +
                         QString::fromUtf8(utf8.constData(), utf8.size());
    QVector<uint> units;
    if (unitBytes == 2) {
        for (const QChar c : text) units.push_back(c.unicode());
    } else {
        units = text.toUcs4();
    }
    QByteArray bytes;
    bytes.reserve(units.size() * unitBytes);
    for (const uint unit : units) {
        for (int k = 0; k < unitBytes; ++k) {
            const int shift = 8 * (bigEndian ? unitBytes - 1 - k : k);
            bytes += static_cast<char>((unit >> shift) & 0xFF);
        }
    }
    return bytes;
}

}  // namespace modelfiles
