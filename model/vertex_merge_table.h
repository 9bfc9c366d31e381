#pragma once

// Vertex merging while a mesh is built face by face: corners closer than 0.03 µm become one
// vertex, faces whose corners collapse are dropped.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/zelk_volume.h"

// Corners closer than this (squared, in mm²: (0.03 µm)², computed exactly as 0.03 * 0.03 *
// 1e-6 so that the boundary case compares the same everywhere) become one vertex.
constexpr double kMergeDistanceSquared = 0.03 * 0.03 * 1e-6;

// A corner position as a model file gives it, in millimetres.
struct MeshPosition {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Hash map from a 30 µm cell key to the vertices created under that key, in creation order.
// It refers to the vertices of exactly one model. Vertex indices are chained through a
// per-vertex "next" list, so filling the table allocates nothing per vertex.
class VertexMergeTable {
public:
    // Millimetres to whole micrometres, truncated toward zero. Values outside the 32-bit range
    // saturate and a NaN gives 0, so hostile files cannot trigger an undefined conversion.
    static std::int32_t toMicrometres(double millimetres);
    // The key of the 30 µm cell holding the micrometre position; different cells may share a
    // key, which only lengthens that key's list.
    static std::uint32_t cellKey(const IntPoint3& micrometres);

    // Index of the first vertex listed under the key, or -1.
    std::int32_t first(std::uint32_t key) const;
    // Index of the vertex listed after this one under the same key, or -1.
    std::int32_t next(std::int32_t vertexIndex) const {
        return static_cast<std::size_t>(vertexIndex) < next_.size() ? next_[vertexIndex] : -1;
    }
    // Hints the processor to fetch the key's first slot: readers that know the next corners
    // call this ahead of findOrAddVertex so the table's cache misses overlap.
    void prefetch(std::uint32_t key) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[slotOf(key)]);
    }
    // Lists the vertex at the end of the key's list. Every vertex is inserted at most once.
    void insert(std::uint32_t key, std::int32_t vertexIndex);

    // Prepares room for about this many vertices without rehashing.
    void reserve(std::size_t vertexCount);
    void clear();
    std::size_t size() const { return count_; }

private:
    struct Slot {
        std::uint32_t key = 0;
        std::int32_t head = -1;  // -1: the slot is free
        std::int32_t tail = -1;
    };

    std::size_t slotOf(std::uint32_t key) const;
    void rehash(std::size_t slotCount);

    std::vector<Slot> slots_;  // open addressing, linear probing, power-of-two size
    std::vector<std::int32_t> next_;
    std::size_t count_ = 0;  // keys in use
    int shift_ = 32;         // 32 - log2(slot count), for Fibonacci hashing
};

// A corner prepared for merging: the position, the micrometre position a vertex made for it
// gets, and its cell key. Readers that look ahead prepare corners once and use the key for
// VertexMergeTable::prefetch.
struct MergeCorner {
    MeshPosition position;
    IntPoint3 micrometres;
    std::uint32_t key = 0;

    static MergeCorner of(const MeshPosition& position);
};

// The index of an existing vertex of the model within the merging distance of the position
// in the same cell, or of a vertex created for it (micrometre position truncated from the
// millimetres, empty face list).
std::int32_t findOrAddVertex(const MergeCorner& corner, zelkVolume& model, VertexMergeTable& table);
inline std::int32_t findOrAddVertex(const MeshPosition& position, zelkVolume& model,
                                    VertexMergeTable& table) {
    return findOrAddVertex(MergeCorner::of(position), model, table);
}

// Merges the three corners and appends the face (neighbours 0 until they are computed) unless
// two corners fall on the same vertex. Returns whether the face was added.
bool addFace(const MergeCorner& a, const MergeCorner& b, const MergeCorner& c, zelkVolume& model,
             VertexMergeTable& table);
inline bool addFace(const MeshPosition& a, const MeshPosition& b, const MeshPosition& c,
                    zelkVolume& model, VertexMergeTable& table) {
    return addFace(MergeCorner::of(a), MergeCorner::of(b), MergeCorner::of(c), model, table);
}
