#include "model/mesh_repair.h"

#include <omp.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "base/parallel_guard.h"
#include "model/parallel_mesh.h"
#include "model/vertex_merge_table.h"
#include "platform/numeric_locale.h"

namespace {

struct Vec3 {
    double x, y, z;
};

Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(const Vec3& a) { return std::sqrt(dot(a, a)); }

// The angle choice works on the whole-micrometre positions, in millimetres.
Vec3 micrometrePosition(const zelkVolume& model, std::int32_t vertex) {
    const IntPoint3& p = model.vertices[static_cast<std::size_t>(vertex)].ipos;
    return {p.x * 0.001, p.y * 0.001, p.z * 0.001};
}

bool usesVertex(const MeshFace& face, std::int32_t vertex) {
    return face.corners[0] == vertex || face.corners[1] == vertex || face.corners[2] == vertex;
}

// First (or last) corner of the face that is neither a nor b; -1 for a collapsed face.
std::int32_t firstOtherCorner(const MeshFace& face, std::int32_t a, std::int32_t b) {
    for (std::int32_t v : face.corners)
        if (v != a && v != b) return v;
    return -1;
}
std::int32_t lastOtherCorner(const MeshFace& face, std::int32_t a, std::int32_t b) {
    for (int k = 2; k >= 0; --k)
        if (face.corners[k] != a && face.corners[k] != b) return face.corners[k];
    return -1;
}

double planarDistance(const MeshVertex& a, const MeshVertex& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

constexpr double kTwoPi = 6.283185307179586;
// Larger than any angle in [0, 2π): a candidate whose angle is not a number never beats it.
constexpr double kNoAngle = 1000.0;

// A vertex with more faces than this is searched through a table instead of its list. Real
// meshes have some six faces on a vertex; the walk is faster for them.
constexpr std::size_t kHubFaceCount = 64;

// The frame of the turn around the edge a -> b, seen from face f with its third corner.
struct EdgeFrame {
    Vec3 pa;
    Vec3 e;
    Vec3 unitE;
    Vec3 p;
};

EdgeFrame edgeFrame(const zelkVolume& model, std::int32_t a, std::int32_t b, std::int32_t third) {
    EdgeFrame frame;
    frame.pa = micrometrePosition(model, a);
    frame.e = micrometrePosition(model, b) - frame.pa;
    const double eLength = length(frame.e);
    frame.unitE = {frame.e.x / eLength, frame.e.y / eLength, frame.e.z / eLength};
    frame.p = cross(micrometrePosition(model, third) - frame.pa, frame.e);
    return frame;
}

// The turn in [0, 2π) from face f's side of the edge to the side of a face whose first corner
// off the edge is other; not a number when the edge or a side has no direction. The x and y of
// the turn pass through single precision, so equal sides give exactly equal angles.
double turnAngle(const EdgeFrame& frame, const zelkVolume& model, std::int32_t other) {
    const Vec3 q = cross(micrometrePosition(model, other) - frame.pa, frame.e);
    const double y = static_cast<float>(dot(cross(frame.p, q), frame.unitE));
    const double x = static_cast<float>(dot(frame.p, q));
    double angle = std::atan2(y, x);
    if (angle < 0) angle += kTwoPi;
    if (angle == 0.0)
        platform::fprintfC(stderr, "%f; %f;%f\n", length(frame.unitE), length(q), length(frame.p));
    return angle;
}

// The walk over the face list of a: every face listed there (as often as it is listed) other
// than f that has b among its corners is a candidate.
std::int32_t findByWalk(std::int32_t a, std::int32_t b, std::int32_t f, const zelkVolume& model) {
    const std::vector<std::int32_t>& around = model.vertices[static_cast<std::size_t>(a)].faces;

    // Most edges have exactly one candidate: count first, compute angles only when needed.
    int candidates = 0;
    std::int32_t only = -1;
    for (std::int32_t g : around) {
        if (g == f) continue;
        if (usesVertex(model.faces[static_cast<std::size_t>(g)], b)) {
            if (++candidates == 1) only = g;
        }
    }
    if (candidates == 0) return -1;
    if (candidates == 1) return only;

    const std::int32_t third = lastOtherCorner(model.faces[static_cast<std::size_t>(f)], a, b);
    if (third < 0) return -1;
    const EdgeFrame frame = edgeFrame(model, a, b, third);

    // The smallest angle wins, the first candidate on a tie.
    std::int32_t best = -1;
    double bestAngle = kNoAngle;
    for (std::int32_t g : around) {
        if (g == f) continue;
        const MeshFace& face = model.faces[static_cast<std::size_t>(g)];
        if (!usesVertex(face, b)) continue;
        // A collapsed candidate (no corner besides a and b) has no side to turn to.
        const std::int32_t other = firstOtherCorner(face, a, b);
        if (other < 0) continue;
        const double angle = turnAngle(frame, model, other);
        if (angle < bestAngle) {
            bestAngle = angle;
            best = g;
        }
    }
    return best;
}

}  // namespace

// The face list of one vertex a, regrouped by edge. Every listing (place p in the list, face g)
// is filed once under each distinct corner of g, so the listings under corner b, in list order,
// are exactly the faces the walk would test for the edge a -> b, f among them as often as it is
// listed. The angle of a candidate depends only on its first corner off the edge, so the
// candidates of an edge fall into a few groups of equal angle, of which only the earliest
// listing other than f can win.
struct NeighbourSearch::HubTable {
    struct Listing {
        std::int32_t place;
        std::int32_t face;
    };
    struct Group {
        std::int32_t other;  // the first corner off the edge; -1 for collapsed faces
        Listing first;
        Listing second{-1, -1};  // the earliest listing of another face than first's, if any
    };
    struct Edge {
        std::uint32_t begin = 0;  // the edge's listings in listings[begin, end)
        std::uint32_t end = 0;
        bool grouped = false;
        std::vector<Group> groups;  // in order of their first listing; made on first need
    };
    std::unordered_map<std::int32_t, std::uint32_t> edgeOfCorner;
    std::vector<Edge> edges;
    std::vector<Listing> listings;
    std::vector<std::int32_t> sortedFaces;  // the face list sorted, to count a face's listings
};

NeighbourSearch::NeighbourSearch(const zelkVolume& model) : model_(model) {}

NeighbourSearch::~NeighbourSearch() = default;

NeighbourSearch::HubTable& NeighbourSearch::hubTable(std::int32_t a) {
    std::unique_ptr<HubTable>& slot = hubs_[a];
    if (slot) return *slot;
    slot = std::make_unique<HubTable>();
    HubTable& table = *slot;
    const std::vector<std::int32_t>& around = model_.vertices[static_cast<std::size_t>(a)].faces;

    // Distinct corners of one listed face.
    const auto cornersOf = [this](std::int32_t g, std::int32_t(&out)[3]) {
        const MeshFace& face = model_.faces[static_cast<std::size_t>(g)];
        int count = 0;
        for (std::int32_t c : face.corners) {
            if (std::find(out, out + count, c) == out + count) out[count++] = c;
        }
        return count;
    };
    // Count the listings per corner, then file them in list order (a counting sort).
    std::int32_t corners[3];
    for (std::int32_t g : around) {
        const int count = cornersOf(g, corners);
        for (int k = 0; k < count; ++k) {
            const auto inserted = table.edgeOfCorner.try_emplace(
                corners[k], static_cast<std::uint32_t>(table.edges.size()));
            if (inserted.second) table.edges.emplace_back();
            ++table.edges[inserted.first->second].end;
        }
    }
    std::uint32_t total = 0;
    for (HubTable::Edge& edge : table.edges) {
        edge.begin = total;
        total += edge.end;
        edge.end = edge.begin;
    }
    table.listings.resize(total);
    for (std::size_t place = 0; place < around.size(); ++place) {
        const std::int32_t g = around[place];
        const int count = cornersOf(g, corners);
        for (int k = 0; k < count; ++k) {
            HubTable::Edge& edge = table.edges[table.edgeOfCorner.find(corners[k])->second];
            table.listings[edge.end++] = {static_cast<std::int32_t>(place), g};
        }
    }
    table.sortedFaces = around;
    std::sort(table.sortedFaces.begin(), table.sortedFaces.end());
    return table;
}

std::int32_t NeighbourSearch::findAtHub(std::int32_t a, std::int32_t b, std::int32_t f) {
    HubTable& table = hubTable(a);
    const auto found = table.edgeOfCorner.find(b);
    if (found == table.edgeOfCorner.end()) return -1;
    HubTable::Edge& edge = table.edges[found->second];

    // When face f has b as a corner (its own edges always have), each of its listings on a
    // lies under b and is no candidate.
    std::ptrdiff_t candidates = static_cast<std::ptrdiff_t>(edge.end - edge.begin);
    if (usesVertex(model_.faces[static_cast<std::size_t>(f)], b)) {
        const auto own = std::equal_range(table.sortedFaces.begin(), table.sortedFaces.end(), f);
        candidates -= own.second - own.first;
    }
    if (candidates <= 0) return -1;
    if (candidates == 1) {
        for (std::uint32_t i = edge.begin; i < edge.end; ++i)
            if (table.listings[i].face != f) return table.listings[i].face;
        return -1;
    }

    const std::int32_t third = lastOtherCorner(model_.faces[static_cast<std::size_t>(f)], a, b);
    if (third < 0) return -1;

    if (!edge.grouped) {
        std::unordered_map<std::int32_t, std::size_t> groupOfOther;
        for (std::uint32_t i = edge.begin; i < edge.end; ++i) {
            const HubTable::Listing& listing = table.listings[i];
            const std::int32_t other =
                firstOtherCorner(model_.faces[static_cast<std::size_t>(listing.face)], a, b);
            const auto inserted = groupOfOther.try_emplace(other, edge.groups.size());
            if (inserted.second) {
                edge.groups.push_back({other, listing});
                continue;
            }
            HubTable::Group& group = edge.groups[inserted.first->second];
            if (group.second.face < 0 && listing.face != group.first.face) group.second = listing;
        }
        edge.grouped = true;
    }

    const EdgeFrame frame = edgeFrame(model_, a, b, third);
    // What the walk finds: the smallest angle, the earliest listing on a tie. Listings of one
    // group share their angle, so the earliest one other than f stands for the group.
    std::int32_t best = -1;
    std::int32_t bestPlace = 0;
    double bestAngle = kNoAngle;
    for (const HubTable::Group& group : edge.groups) {
        if (group.other < 0) continue;
        const HubTable::Listing& stand = group.first.face != f ? group.first : group.second;
        if (stand.face < 0) continue;
        const double angle = turnAngle(frame, model_, group.other);
        if (angle < bestAngle || (angle == bestAngle && stand.place < bestPlace)) {
            bestAngle = angle;
            best = stand.face;
            bestPlace = stand.place;
        }
    }
    return best;
}

std::int32_t NeighbourSearch::find(std::int32_t a, std::int32_t b, std::int32_t f) {
    if (model_.vertices[static_cast<std::size_t>(a)].faces.size() > kHubFaceCount)
        return findAtHub(a, b, f);
    return findByWalk(a, b, f, model_);
}

void NeighbourSearch::prefetch(std::size_t i) const {
    // Three steps of the chain face -> vertex record -> face list -> listed faces, each far
    // enough ahead that the step before it has arrived. The long lists of hub vertices are
    // read through their tables and not prefetched.
    const zelkVolume& model = model_;
    const std::size_t count = model.faces.size();
    if (i + 24 < count)
        for (std::int32_t v : model.faces[i + 24].corners)
            __builtin_prefetch(&model.vertices[static_cast<std::size_t>(v)]);
    if (i + 12 < count)
        for (std::int32_t v : model.faces[i + 12].corners)
            __builtin_prefetch(model.vertices[static_cast<std::size_t>(v)].faces.data());
    if (i + 4 < count)
        for (std::int32_t v : model.faces[i + 4].corners) {
            const std::vector<std::int32_t>& around =
                model.vertices[static_cast<std::size_t>(v)].faces;
            if (around.size() > kHubFaceCount) continue;
            for (std::int32_t g : around)
                __builtin_prefetch(&model.faces[static_cast<std::size_t>(g)]);
        }
}

std::int32_t findNeighbour(std::int32_t a, std::int32_t b, std::int32_t f,
                           const zelkVolume& model) {
    return NeighbourSearch(model).find(a, b, f);
}

void computeNeighbours(zelkVolume& model) {
    computeNeighbours(model, [](std::size_t) { return true; });
}

bool computeNeighbours(zelkVolume& model, const std::function<bool(std::size_t)>& report) {
    const std::size_t count = model.faces.size();
    std::atomic<bool> stop{false};
    ParallelMemoryGuard guard;
#pragma omp parallel
    {
        guard.run([&] {
            const int thread = omp_get_thread_num();
            const auto [first, last] = threadRange(count, thread, omp_get_num_threads());
            // Each face's neighbours are found from corners and face lists that nobody writes
            // meanwhile; only the face's own neighbour slots are written. The hub tables a
            // search builds are its own.
            NeighbourSearch search(model);
            const double scale =
                last > first ? static_cast<double>(count) / static_cast<double>(last - first) : 0.0;
            for (std::size_t i = first; i < last; ++i) {
                // A cancel, or another thread out of memory, ends every thread's share.
                if (stop.load(std::memory_order_relaxed) || guard.failed()) break;
                search.prefetch(i);
                MeshFace& face = model.faces[i];
                const auto f = static_cast<std::int32_t>(i);
                const auto [c0, c1, c2] = face.corners;
                face.neighbours[0] = search.find(c0, c1, f);
                face.neighbours[1] = search.find(c1, c2, f);
                face.neighbours[2] = search.find(c2, c0, f);
                // Thread 0 is the caller: its share stands for the whole pass.
                if (thread == 0 &&
                    !report(static_cast<std::size_t>(static_cast<double>(i - first) * scale)))
                    stop.store(true, std::memory_order_relaxed);
            }
        });
    }
    guard.rethrowIfFailed();
    return !stop.load();
}

bool hasHole(const zelkVolume& model) {
    for (const MeshFace& face : model.faces)
        if (face.neighbours[0] == -1 || face.neighbours[1] == -1 || face.neighbours[2] == -1)
            return true;
    return false;
}

namespace {

// Face i's prism under its triangle projected onto the XY plane, signed by the triangle's turn
// as seen from above; false when rounding leaves the triangle no area, so that it adds nothing.
bool signedPrism(const zelkVolume& model, std::size_t i, double& prism) {
    const MeshFace& face = model.faces[i];
    const MeshVertex& p0 = model.vertices[static_cast<std::size_t>(face.corners[0])];
    const MeshVertex& p1 = model.vertices[static_cast<std::size_t>(face.corners[1])];
    const MeshVertex& p2 = model.vertices[static_cast<std::size_t>(face.corners[2])];
    // Heron's formula; rounding can make the product slightly negative for a sliver.
    const double a = planarDistance(p0, p1);
    const double b = planarDistance(p1, p2);
    const double c = planarDistance(p2, p0);
    const double s = (a + b + c) / 2.0;
    const double t = s * (s - a) * (s - b) * (s - c);
    if (t < 0) return false;
    prism = std::sqrt(t) * (p0.z + p1.z + p2.z) / 3.0;
    const double turn = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (!(turn > 0)) prism = -prism;
    return true;
}

}  // namespace

double signedVolume(const zelkVolume& model) {
    // The prisms are computed on every core a batch at a time; they are added up on the calling
    // thread in face order, so the sum rounds exactly as one thread's would.
    constexpr std::size_t kBatch = std::size_t(1) << 16;
    const std::size_t count = model.faces.size();
    std::vector<double> prisms(std::min(count, kBatch));
    std::vector<char> counts(prisms.size());
    double volume = 0.0;
    for (std::size_t begin = 0; begin < count; begin += kBatch) {
        const auto size = static_cast<std::int64_t>(std::min(kBatch, count - begin));
#pragma omp parallel for schedule(static) if (size > 4096)
        for (std::int64_t k = 0; k < size; ++k) {
            const std::size_t i = begin + static_cast<std::size_t>(k);
            // The corners of a face lie anywhere in the vertex list: request them ahead of time.
            if (i + 16 < count)
                for (std::int32_t v : model.faces[i + 16].corners)
                    __builtin_prefetch(&model.vertices[static_cast<std::size_t>(v)]);
            counts[static_cast<std::size_t>(k)] =
                signedPrism(model, i, prisms[static_cast<std::size_t>(k)]) ? 1 : 0;
        }
        for (std::int64_t k = 0; k < size; ++k)
            if (counts[static_cast<std::size_t>(k)]) volume += prisms[static_cast<std::size_t>(k)];
    }
    return volume;
}

void zelkVolume::mergeDuplicateVertices() {
    std::vector<MeshPosition> corners;
    corners.reserve(faces.size() * 3);
    for (const MeshFace& face : faces) {
        for (std::int32_t v : face.corners) {
            const MeshVertex& vertex = vertices[static_cast<std::size_t>(v)];
            corners.push_back({vertex.x, vertex.y, vertex.z});
        }
    }
    const std::size_t oldFaceCount = faces.size();
    std::vector<MeshVertex>().swap(vertices);
    std::vector<MeshFace>().swap(faces);

    // Faces that collapse are dropped, so each part's end is moved to the number of faces that
    // survived in front of it; otherwise a part would reach past the face list.
    std::size_t nextPart = 0;
    VertexMergeTable table;
    table.reserve(oldFaceCount / 2 + 3);
    for (std::size_t i = 0; i < oldFaceCount; ++i) {
        while (nextPart < parts.size() &&
               static_cast<std::size_t>(std::max(parts[nextPart].faceEnd, 0)) <= i)
            parts[nextPart++].faceEnd = static_cast<std::int32_t>(faces.size());
        addFace(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2], *this, table);
    }
    for (; nextPart < parts.size(); ++nextPart)
        parts[nextPart].faceEnd = static_cast<std::int32_t>(faces.size());

    computeNeighbours(*this);
}
