#include "model/vertex_merge_table.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/huge_pages.h"

namespace {

// Cells are 30 µm wide; the +15 centres them on multiples of 30 µm.
constexpr std::int64_t kCellSize = 30;
constexpr std::int64_t kCellOffset = 15;

// A fresh vertex usually ends up in about six faces; reserving that at once saves most of the
// regrowth of the per-vertex face lists on large meshes.
constexpr std::size_t kTypicalValence = 6;

// The fine index (see VertexMergeTable). A corner takes only vertices within the merging
// distance, about 3e-5 mm; with the rounding of the test that is still less than kFineReach
// along every axis, so a vertex that can take the corner lies in a fine cell between those of
// (position - kFineReach) and (position + kFineReach). Division and floor never reorder, so
// this holds for the rounded values too. A cell four times that reach wide is searched alone
// along an axis half the time (three to four cells a corner on average) and holds at most a
// few dozen vertices that are all farther apart than the merging distance.
constexpr double kFineReach = 3.0001e-5;  // mm
constexpr double kFineCellSize = 4.0 * kFineReach;
// From 2^39 mm on, neighbouring doubles lie farther apart than kFineReach (also across this
// bound), so only an equal coordinate can merge: there an axis is indexed by the value's bits
// alone. Below it the cell numbers stay within 2^53.
constexpr double kFineRange = 549755813888.0;

std::int64_t bitsOf(double value) {
    std::int64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::int64_t fineCellOf(double coordinate) {
    if (!(std::fabs(coordinate) < kFineRange)) return bitsOf(coordinate);
    return static_cast<std::int64_t>(std::floor(coordinate / kFineCellSize));
}

// The fine cells along one axis that a vertex within reach of the coordinate can lie in.
struct FineSpan {
    std::int64_t first;
    std::int64_t last;
};

FineSpan fineSpanOf(double coordinate) {
    if (!(std::fabs(coordinate) < kFineRange)) return {bitsOf(coordinate), bitsOf(coordinate)};
    return {static_cast<std::int64_t>(std::floor((coordinate - kFineReach) / kFineCellSize)),
            static_cast<std::int64_t>(std::floor((coordinate + kFineReach) / kFineCellSize))};
}

bool isFinite(const MeshPosition& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

std::atomic<std::uint64_t> mergeComparisons{0};

}  // namespace

std::int32_t VertexMergeTable::toMicrometres(double millimetres) {
    const double micrometres = millimetres * 1000.0;
    if (std::isnan(micrometres)) return 0;
    if (micrometres >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
    if (micrometres <= -2147483649.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(micrometres);
}

std::uint32_t VertexMergeTable::cellKey(const IntPoint3& p) {
    // The sum is taken in 64 bits so the extreme saturated values cannot overflow; the
    // quotient always fits 32 bits and truncates toward zero as the cells are defined.
    const auto cell = [](std::int32_t v) {
        return static_cast<std::uint32_t>(
            static_cast<std::int32_t>((static_cast<std::int64_t>(v) + kCellOffset) / kCellSize));
    };
    const std::uint32_t cx = cell(p.x);
    const std::uint32_t cy = cell(p.y);
    const std::uint32_t cz = cell(p.z);
    return (((cz << 10) ^ cy) << 10) ^ cx;
}

std::size_t VertexMergeTable::slotOf(std::uint32_t key) const {
    return static_cast<std::size_t>((key * 2654435769u) >> shift_);
}

const VertexMergeTable::Slot* VertexMergeTable::slotFor(std::uint32_t key) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = slotOf(key);; s = (s + 1) & mask) {
        const Slot& slot = slots_[s];
        if (slot.head < 0) return nullptr;
        if (slot.key == key) return &slot;
    }
}

std::int32_t VertexMergeTable::first(std::uint32_t key) const {
    const Slot* slot = slotFor(key);
    return slot ? slot->head : -1;
}

VertexMergeTable::Slot& VertexMergeTable::append(std::uint32_t key, std::int32_t vertexIndex) {
    if ((count_ + 1) * 4 > slots_.size() * 3) rehash(slots_.empty() ? 1024 : slots_.size() * 2);
    const std::size_t index = static_cast<std::size_t>(vertexIndex);
    if (index >= next_.size()) next_.resize(std::max(index + 1, next_.size() * 2), -1);
    next_[index] = -1;

    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = slotOf(key);; s = (s + 1) & mask) {
        Slot& slot = slots_[s];
        if (slot.head < 0) {
            slot.key = key;
            slot.head = slot.tail = vertexIndex;
            slot.length = 1;
            ++count_;
            return slot;
        }
        if (slot.key == key) {
            next_[static_cast<std::size_t>(slot.tail)] = vertexIndex;
            slot.tail = vertexIndex;
            ++slot.length;
            return slot;
        }
    }
}

std::uint64_t VertexMergeTable::fineHash(const FineCell& c) {
    std::uint64_t h = (c.key + 1) * 0x9E3779B97F4A7C15ull;
    for (const std::int64_t v : {c.x, c.y, c.z}) {
        h ^= static_cast<std::uint64_t>(v);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
    }
    return h ^ (h >> 32);
}

std::size_t VertexMergeTable::fineSlotOf(std::uint64_t cell) const {
    const std::size_t mask = fineSlots_.size() - 1;
    for (std::size_t s = static_cast<std::size_t>(cell) & mask;; s = (s + 1) & mask) {
        const FineSlot& slot = fineSlots_[s];
        if (slot.head < 0 || slot.cell == cell) return s;
    }
}

void VertexMergeTable::rehashFine(std::size_t slotCount) {
    std::vector<FineSlot> old;
    old.swap(fineSlots_);
    fineSlots_.reserve(slotCount);
    adviseHugePages(fineSlots_);
    fineSlots_.assign(slotCount, FineSlot());
    for (const FineSlot& slot : old)
        if (slot.head >= 0) fineSlots_[fineSlotOf(slot.cell)] = slot;
}

void VertexMergeTable::indexFine(std::uint32_t key, const MeshPosition& position,
                                 std::int32_t vertexIndex) {
    // A coordinate that is not a finite number never passes the distance test: such a vertex
    // can take no corner and needs no place.
    if (!isFinite(position)) return;
    const std::size_t index = static_cast<std::size_t>(vertexIndex);
    if (index >= fineNext_.size()) fineNext_.resize(std::max(index + 1, fineNext_.size() * 2), -1);
    fineNext_[index] = -1;
    if ((fineCount_ + 1) * 2 > fineSlots_.size())
        rehashFine(fineSlots_.empty() ? 1024 : fineSlots_.size() * 2);
    const std::uint64_t cell = fineHash(
        FineCell{key, fineCellOf(position.x), fineCellOf(position.y), fineCellOf(position.z)});
    FineSlot& slot = fineSlots_[fineSlotOf(cell)];
    if (slot.head < 0) {
        slot.cell = cell;
        slot.head = vertexIndex;
        ++fineCount_;
    } else {
        fineNext_[static_cast<std::size_t>(slot.tail)] = vertexIndex;
    }
    slot.tail = vertexIndex;
}

void VertexMergeTable::indexKeyFine(const Slot& slot, const Positions& positions) {
    for (std::int32_t i = slot.head; i >= 0; i = next_[static_cast<std::size_t>(i)])
        indexFine(slot.key, positions(i), i);
}

std::int32_t VertexMergeTable::findFine(const MergeCorner& corner, const Positions& positions) {
    const MeshPosition& p = corner.position;
    // Nothing indexed yet (a key of vertices that are not finite), or a corner that is not
    // finite: nothing can take it.
    if (fineSlots_.empty() || !isFinite(p)) return -1;
    const FineSpan xs = fineSpanOf(p.x);
    const FineSpan ys = fineSpanOf(p.y);
    const FineSpan zs = fineSpanOf(p.z);
    // Each fine cell lists its vertices in creation order, so its first one within the
    // distance is its earliest; the earliest over the cells wins.
    std::int32_t found = -1;
    FineCell cell;
    cell.key = corner.key;
    for (cell.x = xs.first; cell.x <= xs.last; ++cell.x)
        for (cell.y = ys.first; cell.y <= ys.last; ++cell.y)
            for (cell.z = zs.first; cell.z <= zs.last; ++cell.z) {
                const FineSlot& slot = fineSlots_[fineSlotOf(fineHash(cell))];
                for (std::int32_t i = slot.head; i >= 0;
                     i = fineNext_[static_cast<std::size_t>(i)]) {
                    if (found >= 0 && i > found) break;
                    ++comparisons_;
                    // A list shared through a hash collision may hold another key's vertex.
                    const MeshPosition v = positions(i);
                    if (withinMergeDistance(v, p) && MergeCorner::of(v).key == corner.key) {
                        found = i;
                        break;
                    }
                }
            }
    return found;
}

void VertexMergeTable::rehash(std::size_t slotCount) {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.reserve(slotCount);
    adviseHugePages(slots_);
    slots_.assign(slotCount, Slot());
    shift_ = 32;
    for (std::size_t n = slotCount; n > 1; n >>= 1) --shift_;
    const std::size_t mask = slotCount - 1;
    for (const Slot& slot : old) {
        if (slot.head < 0) continue;
        std::size_t s = slotOf(slot.key);
        while (slots_[s].head >= 0) s = (s + 1) & mask;
        slots_[s] = slot;
    }
}

void VertexMergeTable::reserve(std::size_t vertexCount) {
    std::size_t slotCount = 1024;
    while (slotCount * 2 < vertexCount * 3) slotCount *= 2;
    if (slotCount > slots_.size()) rehash(slotCount);
    if (vertexCount > next_.size()) next_.resize(vertexCount, -1);
}

void VertexMergeTable::clear() {
    std::vector<Slot>().swap(slots_);
    std::vector<std::int32_t>().swap(next_);
    std::vector<FineSlot>().swap(fineSlots_);
    fineCount_ = 0;
    std::vector<std::int32_t>().swap(fineNext_);
    count_ = 0;
    shift_ = 32;
}

MergeCorner MergeCorner::of(const MeshPosition& position) {
    MergeCorner corner;
    corner.position = position;
    corner.micrometres.x = VertexMergeTable::toMicrometres(position.x);
    corner.micrometres.y = VertexMergeTable::toMicrometres(position.y);
    corner.micrometres.z = VertexMergeTable::toMicrometres(position.z);
    corner.key = VertexMergeTable::cellKey(corner.micrometres);
    return corner;
}

std::uint64_t vertexMergeComparisons() { return mergeComparisons.load(std::memory_order_relaxed); }

void addVertexMergeComparisons(std::uint64_t count) {
    mergeComparisons.fetch_add(count, std::memory_order_relaxed);
}

std::int32_t findOrAddVertex(const MergeCorner& corner, zelkVolume& model,
                             VertexMergeTable& table) {
    const auto positionOf = [&model](std::int32_t i) {
        const MeshVertex& v = model.vertices[static_cast<std::size_t>(i)];
        return MeshPosition{v.x, v.y, v.z};
    };
    const std::int32_t found = table.find(corner, positionOf);
    if (found >= 0) return found;

    const MeshPosition& p = corner.position;
    const auto index = static_cast<std::int32_t>(model.vertices.size());
    model.vertices.emplace_back();
    MeshVertex& v = model.vertices.back();
    v.x = p.x;
    v.y = p.y;
    v.z = p.z;
    v.ipos = corner.micrometres;
    v.faces.reserve(kTypicalValence);
    table.insert(corner, index, positionOf);
    return index;
}

bool addFace(const MergeCorner& a, const MergeCorner& b, const MergeCorner& c, zelkVolume& model,
             VertexMergeTable& table) {
    const std::int32_t ia = findOrAddVertex(a, model, table);
    const std::int32_t ib = findOrAddVertex(b, model, table);
    const std::int32_t ic = findOrAddVertex(c, model, table);
    if (ia == ib || ib == ic || ia == ic) return false;

    const auto faceIndex = static_cast<std::int32_t>(model.faces.size());
    MeshFace face;
    face.corners = {{ia, ib, ic}};
    face.neighbours = {{0, 0, 0}};
    model.faces.push_back(face);
    model.vertices[static_cast<std::size_t>(ia)].faces.push_back(faceIndex);
    model.vertices[static_cast<std::size_t>(ib)].faces.push_back(faceIndex);
    model.vertices[static_cast<std::size_t>(ic)].faces.push_back(faceIndex);
    return true;
}
