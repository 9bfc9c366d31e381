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

// A corner prepared for merging: the position, the micrometre position a vertex made for it
// gets, and its cell key. Readers that look ahead prepare corners once and use the key for
// VertexMergeTable::prefetch.
struct MergeCorner {
    MeshPosition position;
    IntPoint3 micrometres;
    std::uint32_t key = 0;

    static MergeCorner of(const MeshPosition& position);
};

// The merging test itself: the vertex at v takes a corner at p. One expression for every
// merging road, so that all of them round alike.
inline bool withinMergeDistance(const MeshPosition& v, const MeshPosition& p) {
    const double dx = v.x - p.x;
    const double dy = v.y - p.y;
    const double dz = v.z - p.z;
    return dx * dx + dy * dy + dz * dz <= kMergeDistanceSquared;
}

// Hash map from a 30 µm cell key to the vertices created under that key, in creation order.
// It refers to the vertices of exactly one model (or of one list of made positions), inserted
// in ascending index order. Vertex indices are chained through a per-vertex "next" list, so
// filling the table allocates nothing per vertex.
//
// A corner joins the first vertex of its key's list within the merging distance. Real meshes
// have a vertex or two per key, and the list is walked. A key can also collect many vertices
// (a model made tiny, a dense scan, corners a few micrometres apart): walking its list for
// every corner would take time growing with the square of the corners. Such a key is indexed
// a second time, by cells about four times the merging distance wide, and a corner looks
// only at the few cells its merging reach touches; of the vertices found there within the
// distance the earliest made wins, as the walk along the list would find it. Vertices of one
// key are all farther apart than the merging distance (each was made because no earlier one
// took it), so a fine cell holds a handful of them at most.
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
    // call this ahead of find so the table's cache misses overlap.
    void prefetch(std::uint32_t key) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[slotOf(key)]);
    }

    // The earliest vertex listed under the corner's key within the merging distance of its
    // position, or -1. positionOf(index) gives a listed vertex's position.
    template <class PositionOf>
    std::int32_t find(const MergeCorner& corner, const PositionOf& positionOf);
    // Lists the vertex made for the corner at the end of its key's list. Every vertex is
    // inserted once, in ascending index order; positionOf as for find.
    template <class PositionOf>
    void insert(const MergeCorner& corner, std::int32_t vertexIndex, const PositionOf& positionOf);

    // Prepares room for about this many vertices without rehashing.
    void reserve(std::size_t vertexCount);
    void clear();
    std::size_t size() const { return count_; }
    // Distance tests made by find since the table was made (clear keeps the count): the work
    // of merging, for the readers' counters and the tests.
    std::uint64_t comparisons() const { return comparisons_; }

    // A key's list is indexed by fine cells from this many vertices on.
    static constexpr std::uint32_t kFineFrom = 16;

private:
    struct Slot {
        std::uint32_t key = 0;
        std::int32_t head = -1;  // -1: the slot is free
        std::int32_t tail = -1;
        std::uint32_t length = 0;  // vertices listed under the key
    };
    // A fine cell of one key: per axis the cell number (see fineCellOf in the source).
    struct FineCell {
        std::uint32_t key = 0;
        std::int64_t x = 0;
        std::int64_t y = 0;
        std::int64_t z = 0;
    };
    // A fine cell's vertices in creation order, chained through fineNext_. The cell is known
    // by a 64-bit hash of it: two cells that share a hash share one list, which costs only a
    // few distance tests, as every vertex found is tested anyway and the list stays in
    // creation order.
    struct FineSlot {
        std::uint64_t cell = 0;
        std::int32_t head = -1;  // -1: the slot is free
        std::int32_t tail = -1;
    };
    // The position of a listed vertex, through the caller's accessor.
    struct Positions {
        const void* context;
        MeshPosition (*at)(const void* context, std::int32_t index);
        MeshPosition operator()(std::int32_t index) const { return at(context, index); }
    };
    template <class PositionOf>
    static Positions positionsOf(const PositionOf& positionOf) {
        return {&positionOf, [](const void* context, std::int32_t index) {
                    return (*static_cast<const PositionOf*>(context))(index);
                }};
    }

    std::size_t slotOf(std::uint32_t key) const;
    const Slot* slotFor(std::uint32_t key) const;
    // Appends to the key's list; the slot after the insertion.
    Slot& append(std::uint32_t key, std::int32_t vertexIndex);
    void rehash(std::size_t slotCount);
    static std::uint64_t fineHash(const FineCell& cell);
    // The slot of the cell's hash, or of the free slot where it would go.
    std::size_t fineSlotOf(std::uint64_t cell) const;
    void rehashFine(std::size_t slotCount);
    std::int32_t findFine(const MergeCorner& corner, const Positions& positions);
    void indexFine(std::uint32_t key, const MeshPosition& position, std::int32_t vertexIndex);
    void indexKeyFine(const Slot& slot, const Positions& positions);

    std::vector<Slot> slots_;  // open addressing, linear probing, power-of-two size
    std::vector<std::int32_t> next_;
    std::size_t count_ = 0;  // keys in use
    int shift_ = 32;         // 32 - log2(slot count), for Fibonacci hashing
    std::uint64_t comparisons_ = 0;
    // The fine index of the keys with kFineFrom or more vertices: open addressing, linear
    // probing, power-of-two size, at most half full.
    std::vector<FineSlot> fineSlots_;
    std::size_t fineCount_ = 0;
    std::vector<std::int32_t> fineNext_;
};

template <class PositionOf>
std::int32_t VertexMergeTable::find(const MergeCorner& corner, const PositionOf& positionOf) {
    const Slot* slot = slotFor(corner.key);
    if (!slot) return -1;
    if (slot->length >= kFineFrom) return findFine(corner, positionsOf(positionOf));
    for (std::int32_t i = slot->head; i >= 0; i = next_[static_cast<std::size_t>(i)]) {
        ++comparisons_;
        if (withinMergeDistance(positionOf(i), corner.position)) return i;
    }
    return -1;
}

template <class PositionOf>
void VertexMergeTable::insert(const MergeCorner& corner, std::int32_t vertexIndex,
                              const PositionOf& positionOf) {
    const Slot& slot = append(corner.key, vertexIndex);
    if (slot.length == kFineFrom)
        indexKeyFine(slot, positionsOf(positionOf));
    else if (slot.length > kFineFrom)
        indexFine(corner.key, corner.position, vertexIndex);
}

// Distance tests made by the model readers' vertex merging in this process so far: the readers
// add their tables' counts as they go (the parallel binary STL merge after every buffer of
// records). A counter for the benchmarks and the tests; nothing depends on it.
std::uint64_t vertexMergeComparisons();
void addVertexMergeComparisons(std::uint64_t count);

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
