#include "model/mesh_repair.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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

}  // namespace

std::int32_t findNeighbour(std::int32_t a, std::int32_t b, std::int32_t f,
                           const zelkVolume& model) {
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

    const Vec3 pa = micrometrePosition(model, a);
    const Vec3 e = micrometrePosition(model, b) - pa;
    const double eLength = length(e);
    const Vec3 unitE = {e.x / eLength, e.y / eLength, e.z / eLength};
    const Vec3 p = cross(micrometrePosition(model, third) - pa, e);

    std::int32_t best = -1;
    double bestAngle = kNoAngle;
    for (std::int32_t g : around) {
        if (g == f) continue;
        const MeshFace& face = model.faces[static_cast<std::size_t>(g)];
        if (!usesVertex(face, b)) continue;
        // A collapsed candidate (no corner besides a and b) has no side to turn to.
        const std::int32_t other = firstOtherCorner(face, a, b);
        if (other < 0) continue;
        const Vec3 q = cross(micrometrePosition(model, other) - pa, e);
        const double y = static_cast<float>(dot(cross(p, q), unitE));
        const double x = static_cast<float>(dot(p, q));
        double angle = std::atan2(y, x);
        if (angle < 0) angle += kTwoPi;
        if (angle == 0.0)
            platform::fprintfC(stderr, "%f; %f;%f\n", length(unitE), length(q), length(p));
        if (angle < bestAngle) {
            bestAngle = angle;
            best = g;
        }
    }
    return best;
}

void prefetchNeighbourData(const zelkVolume& model, std::size_t i) {
    // Three steps of the chain face -> vertex record -> face list -> listed faces, each far
    // enough ahead that the step before it has arrived.
    const std::size_t count = model.faces.size();
    if (i + 24 < count)
        for (std::int32_t v : model.faces[i + 24].corners)
            __builtin_prefetch(&model.vertices[static_cast<std::size_t>(v)]);
    if (i + 12 < count)
        for (std::int32_t v : model.faces[i + 12].corners)
            __builtin_prefetch(model.vertices[static_cast<std::size_t>(v)].faces.data());
    if (i + 4 < count)
        for (std::int32_t v : model.faces[i + 4].corners)
            for (std::int32_t g : model.vertices[static_cast<std::size_t>(v)].faces)
                __builtin_prefetch(&model.faces[static_cast<std::size_t>(g)]);
}

void computeNeighbours(zelkVolume& model) {
    const auto count = static_cast<std::int32_t>(model.faces.size());
    for (std::int32_t i = 0; i < count; ++i) {
        prefetchNeighbourData(model, static_cast<std::size_t>(i));
        MeshFace& face = model.faces[static_cast<std::size_t>(i)];
        for (int k = 0; k < 3; ++k)
            face.neighbours[k] =
                findNeighbour(face.corners[k], face.corners[(k + 1) % 3], i, model);
    }
}

bool hasHole(const zelkVolume& model) {
    for (const MeshFace& face : model.faces)
        if (face.neighbours[0] == -1 || face.neighbours[1] == -1 || face.neighbours[2] == -1)
            return true;
    return false;
}

double signedVolume(const zelkVolume& model) {
    double volume = 0.0;
    const std::size_t count = model.faces.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The corners of a face lie anywhere in the vertex list: request them ahead of time.
        if (i + 16 < count)
            for (std::int32_t v : model.faces[i + 16].corners)
                __builtin_prefetch(&model.vertices[static_cast<std::size_t>(v)]);
        const MeshFace& face = model.faces[i];
        const MeshVertex& p0 = model.vertices[static_cast<std::size_t>(face.corners[0])];
        const MeshVertex& p1 = model.vertices[static_cast<std::size_t>(face.corners[1])];
        const MeshVertex& p2 = model.vertices[static_cast<std::size_t>(face.corners[2])];
        // Heron's formula on the triangle projected onto the XY plane; rounding can make the
        // product slightly negative for a sliver, which then adds nothing.
        const double a = planarDistance(p0, p1);
        const double b = planarDistance(p1, p2);
        const double c = planarDistance(p2, p0);
        const double s = (a + b + c) / 2.0;
        const double t = s * (s - a) * (s - b) * (s - c);
        if (t < 0) continue;
        const double prism = std::sqrt(t) * (p0.z + p1.z + p2.z) / 3.0;
        const double turn = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
        if (turn > 0)
            volume += prism;
        else
            volume -= prism;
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
