#include "model/vertex_merge_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/huge_pages.h"

namespace {

// Cells are 30 µm wide; the +15 centres them on multiples of 30 µm.
constexpr std::int64_t kCellSize = 30;
constexpr std::int64_t kCellOffset = 15;

// A fresh vertex usually ends up in about six faces; reserving that at once saves most of the
// regrowth of the per-vertex face lists on large meshes.
constexpr std::size_t kTypicalValence = 6;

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

std::int32_t VertexMergeTable::first(std::uint32_t key) const {
    if (slots_.empty()) return -1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = slotOf(key);; s = (s + 1) & mask) {
        const Slot& slot = slots_[s];
        if (slot.head < 0) return -1;
        if (slot.key == key) return slot.head;
    }
}

void VertexMergeTable::insert(std::uint32_t key, std::int32_t vertexIndex) {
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
            ++count_;
            return;
        }
        if (slot.key == key) {
            next_[static_cast<std::size_t>(slot.tail)] = vertexIndex;
            slot.tail = vertexIndex;
            return;
        }
    }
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

std::int32_t findOrAddVertex(const MergeCorner& corner, zelkVolume& model,
                             VertexMergeTable& table) {
    const MeshPosition& p = corner.position;
    for (std::int32_t i = table.first(corner.key); i >= 0; i = table.next(i)) {
        const MeshVertex& v = model.vertices[static_cast<std::size_t>(i)];
        const double dx = v.x - p.x;
        const double dy = v.y - p.y;
        const double dz = v.z - p.z;
        if (dx * dx + dy * dy + dz * dz <= kMergeDistanceSquared) return i;
    }

    const auto index = static_cast<std::int32_t>(model.vertices.size());
    model.vertices.emplace_back();
    MeshVertex& v = model.vertices.back();
    v.x = p.x;
    v.y = p.y;
    v.z = p.z;
    v.ipos = corner.micrometres;
    v.faces.reserve(kTypicalValence);
    table.insert(corner.key, index);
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
