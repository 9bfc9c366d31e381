#include "model/zelk_volume.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

zelkVolume::zelkVolume() = default;

zelkVolume::zelkVolume(const zelkVolume& other)
    : vertices(other.vertices),
      faces(other.faces),
      cornerMin(other.cornerMin),
      cornerMax(other.cornerMax),
      layers(other.layers),
      slicer(other.slicer),
      placement(other.placement),
      parts(other.parts),
      worldVertices(other.worldVertices),
      changed(other.changed) {}

zelkVolume::zelkVolume(zelkVolume&& other) noexcept
    : vertices(std::move(other.vertices)),
      faces(std::move(other.faces)),
      cornerMin(other.cornerMin),
      cornerMax(other.cornerMax),
      layers(std::move(other.layers)),
      slicer(std::move(other.slicer)),
      placement(other.placement),
      parts(std::move(other.parts)),
      worldVertices(std::move(other.worldVertices)),
      changed(other.changed) {}

zelkVolume::~zelkVolume() = default;

namespace {

// The smallest (or largest) micrometre position per axis over all vertices; whole numbers, so
// the threads' partial results combine to the same corner in any order.
template <bool kLargest>
IntPoint3 extremeCorner(const std::vector<MeshVertex>& vertices) {
    IntPoint3 result;
    if (vertices.empty()) return result;
    std::int32_t x = vertices.front().ipos.x;
    std::int32_t y = vertices.front().ipos.y;
    std::int32_t z = vertices.front().ipos.z;
    const auto count = static_cast<std::int64_t>(vertices.size());
    if (kLargest) {
#pragma omp parallel for schedule(static) reduction(max : x, y, z) if (count > 65536)
        for (std::int64_t i = 0; i < count; ++i) {
            const IntPoint3& p = vertices[static_cast<std::size_t>(i)].ipos;
            x = std::max(x, p.x);
            y = std::max(y, p.y);
            z = std::max(z, p.z);
        }
    } else {
#pragma omp parallel for schedule(static) reduction(min : x, y, z) if (count > 65536)
        for (std::int64_t i = 0; i < count; ++i) {
            const IntPoint3& p = vertices[static_cast<std::size_t>(i)].ipos;
            x = std::min(x, p.x);
            y = std::min(y, p.y);
            z = std::min(z, p.z);
        }
    }
    result.x = x;
    result.y = y;
    result.z = z;
    return result;
}

}  // namespace

IntPoint3 zelkVolume::minCorner() {
    cornerMin = extremeCorner<false>(vertices);
    return cornerMin;
}

IntPoint3 zelkVolume::maxCorner() {
    cornerMax = extremeCorner<true>(vertices);
    return cornerMax;
}

void zelkVolume::relink() {
    changed = true;
    slicer.mesh = this;
    placement.setMesh(this);
}

void zelkVolume::append(const zelkVolume& other) {
    if (&other == this) {
        const zelkVolume copy(other);
        append(copy);
        return;
    }
    const auto vertexShift = static_cast<std::int32_t>(vertices.size());
    const auto faceShift = static_cast<std::int32_t>(faces.size());

    vertices.reserve(vertices.size() + other.vertices.size());
    for (const MeshVertex& source : other.vertices) {
        vertices.push_back(source);
        for (std::int32_t& face : vertices.back().faces) face += faceShift;
    }
    faces.reserve(faces.size() + other.faces.size());
    for (const MeshFace& source : other.faces) {
        MeshFace face = source;
        for (int k = 0; k < 3; ++k) {
            face.corners[k] += vertexShift;
            if (face.neighbours[k] != -1) face.neighbours[k] += faceShift;
        }
        faces.push_back(face);
    }
    for (const MeshPart& source : other.parts) {
        parts.push_back(source);
        parts.back().faceEnd += faceShift;
    }
    relink();
}

zelkVolume& zelkVolume::extractFaces(zelkVolume& target,
                                     const std::vector<std::int32_t>& faceIndices,
                                     int partIndex) const {
    target.vertices.clear();
    target.faces.clear();
    target.parts.clear();
    target.worldVertices.clear();
    target.cornerMin = IntPoint3();
    target.cornerMax = IntPoint3();
    target.layers.clear();
    target.slicer.planes.clear();

    // Source vertex index -> target vertex index, -1 until the vertex is first used.
    std::vector<std::int32_t> targetIndex(vertices.size(), -1);
    target.faces.resize(faceIndices.size());
    for (std::size_t a = 0; a < faceIndices.size(); ++a) {
        const MeshFace& source = faces[static_cast<std::size_t>(faceIndices[a])];
        for (int j = 0; j < 3; ++j) {
            const auto v = static_cast<std::size_t>(source.corners[j]);
            if (targetIndex[v] < 0) {
                targetIndex[v] = static_cast<std::int32_t>(target.vertices.size());
                target.vertices.push_back(vertices[v]);
            }
            target.faces[a].corners[j] = targetIndex[v];
        }
    }
    target.rebuildTopology();

    MeshPart part = parts[static_cast<std::size_t>(partIndex)];
    part.faceEnd = static_cast<std::int32_t>(faceIndices.size());
    target.parts.push_back(part);

    target.placement = placement;
    target.relink();
    return target;
}

void zelkVolume::scaleVertices(double sx, double sy, double sz) {
    for (MeshVertex& v : vertices) {
        v.x *= sx;
        v.y *= sy;
        v.z *= sz;
    }
}

void zelkVolume::rebuildTopology() {
    for (MeshVertex& v : vertices) v.faces.clear();

    // Vertices at one position are one corner for the links: a file may list a position once
    // per face group (AMF objects often do), and its faces still meet along their edges there.
    // Each vertex is keyed by the smallest index of its position.
    std::vector<std::int32_t> byPosition(vertices.size());
    std::iota(byPosition.begin(), byPosition.end(), 0);
    const auto positionOf = [this](std::int32_t v) {
        const MeshVertex& p = vertices[static_cast<std::size_t>(v)];
        return std::make_tuple(p.x, p.y, p.z);
    };
    std::sort(byPosition.begin(), byPosition.end(), [&](std::int32_t a, std::int32_t b) {
        const auto pa = positionOf(a);
        const auto pb = positionOf(b);
        return pa < pb || (pa == pb && a < b);
    });
    std::vector<std::int32_t> corner(vertices.size());
    for (std::size_t i = 0; i < byPosition.size(); ++i) {
        const std::int32_t v = byPosition[i];
        const bool same = i > 0 && positionOf(byPosition[i - 1]) == positionOf(v);
        corner[static_cast<std::size_t>(v)] =
            same ? corner[static_cast<std::size_t>(byPosition[i - 1])] : v;
    }

    // One entry per face edge: the unordered corner pair, then the face and the edge number.
    // Sorting groups the faces of each edge together, in face order.
    using EdgeUse = std::tuple<std::int32_t, std::int32_t, std::int32_t, int>;
    std::vector<EdgeUse> uses;
    uses.reserve(faces.size() * 3);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        MeshFace& face = faces[i];
        const auto fi = static_cast<std::int32_t>(i);
        for (int k = 0; k < 3; ++k) {
            face.neighbours[k] = -1;
            const std::int32_t a = face.corners[k];
            vertices[static_cast<std::size_t>(a)].faces.push_back(fi);
            const std::int32_t ca = corner[static_cast<std::size_t>(a)];
            const std::int32_t cb = corner[static_cast<std::size_t>(face.corners[(k + 1) % 3])];
            uses.emplace_back(std::min(ca, cb), std::max(ca, cb), fi, k);
        }
    }
    std::sort(uses.begin(), uses.end());

    std::size_t begin = 0;
    while (begin < uses.size()) {
        std::size_t end = begin + 1;
        while (end < uses.size() && std::get<0>(uses[end]) == std::get<0>(uses[begin]) &&
               std::get<1>(uses[end]) == std::get<1>(uses[begin]))
            ++end;
        // Only an edge shared by exactly two face sides is a link; an edge on one face is open
        // and an edge on three or more faces is ambiguous, so both stay -1.
        if (end - begin == 2) {
            const EdgeUse& first = uses[begin];
            const EdgeUse& second = uses[begin + 1];
            faces[static_cast<std::size_t>(std::get<2>(first))].neighbours[std::get<3>(first)] =
                std::get<2>(second);
            faces[static_cast<std::size_t>(std::get<2>(second))].neighbours[std::get<3>(second)] =
                std::get<2>(first);
        }
        begin = end;
    }
}

int zelkVolume::labelConnectedParts(std::vector<std::int32_t>& labels) const {
    const auto faceCount = static_cast<std::int32_t>(faces.size());
    // Union-find whose roots are always the smallest face index of their piece, which is what
    // repeated min-label passes settle on. Links count in both directions.
    std::vector<std::int32_t> parent(faces.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&parent](std::int32_t i) {
        while (parent[static_cast<std::size_t>(i)] != i) {
            auto& p = parent[static_cast<std::size_t>(i)];
            p = parent[static_cast<std::size_t>(p)];
            i = p;
        }
        return i;
    };
    for (std::int32_t i = 0; i < faceCount; ++i) {
        for (std::int32_t e : faces[static_cast<std::size_t>(i)].neighbours) {
            if (e < 0 || e >= faceCount) continue;
            const std::int32_t a = root(i);
            const std::int32_t b = root(e);
            if (a != b) parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
        }
    }

    // Roots ascend with face order, so numbering them on first sight numbers the pieces by
    // their smallest face index.
    labels.assign(faces.size(), 0);
    std::vector<std::int32_t> pieceOfRoot(faces.size(), 0);
    int pieces = 0;
    for (std::int32_t i = 0; i < faceCount; ++i) {
        const std::int32_t r = root(i);
        auto& piece = pieceOfRoot[static_cast<std::size_t>(r)];
        if (piece == 0) piece = ++pieces;
        labels[static_cast<std::size_t>(i)] = piece;
    }
    return pieces;
}
