// The 3D hull is CGAL's convex_hull_3 into a Polyhedron_3; its types stay in this file.

#include "scene/lay_flat_hull.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polyhedron_3.h>
#include <CGAL/convex_hull_3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point3 = Kernel::Point_3;
using Polyhedron = CGAL::Polyhedron_3<Kernel>;

constexpr double kPi = 3.141592653589793;

struct Vec3 {
    double x, y, z;
};

Vec3 minus(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Lengths are taken in single precision, sum and root alike.
double lengthOf(const Vec3& v) {
    const auto sum = static_cast<float>(v.x * v.x + v.y * v.y + v.z * v.z);
    return static_cast<double>(static_cast<float>(std::sqrt(sum)));
}

Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The outward unit normal of a facet; false when it has no direction.
bool unitNormal(const std::array<Point3d, 3>& f, Vec3& normal) {
    // The edges f1 - f0 and f2 - f1 are taken in corner order; with the corners running
    // counter-clockwise from outside, their cross product points outward.
    const Vec3 n = cross(minus(f[1], f[0]), minus(f[2], f[1]));
    const double length = lengthOf(n);
    // The negated comparison also rejects a NaN length, so a zero, NaN or infinite length all give
    // no normal.
    if (!(length > 0.0) || !std::isfinite(length)) return false;
    normal = {n.x / length, n.y / length, n.z / length};
    return std::isfinite(normal.x) && std::isfinite(normal.y) && std::isfinite(normal.z);
}

// Degrees between two unit vectors; rounding can push their dot product past ±1.
double angleOf(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / kPi; }

double score(const HullFacetRecord& r) {
    const double turn = 180.0 - r.angle;
    // A facet at 180 degrees needs no turn and gets infinity, so it ranks first. For example, area
    // 10 mm² at 170 degrees scores 10 / 10 = 1, the same as area 90 at 90 degrees.
    return turn > 0.0 ? r.area / turn : std::numeric_limits<double>::infinity();
}

// Whether the points span a solid: four of them not on one plane. convex_hull_3 gives a flat
// or empty polyhedron otherwise, whose facets have no outside.
bool spansSolid(const std::vector<Point3>& p) {
    if (p.size() < 4) return false;
    // b skips copies of p[0], c skips points on the line through p[0] and p[b], and d skips points
    // on their plane with p[c]; a d left inside the range is a point off that plane.
    std::size_t b = 1;
    while (b < p.size() && p[b] == p[0]) ++b;
    std::size_t c = b + 1;
    while (c < p.size() && CGAL::collinear(p[0], p[b], p[c])) ++c;
    std::size_t d = c + 1;
    while (d < p.size() && CGAL::coplanar(p[0], p[b], p[c], p[d])) ++d;
    return d < p.size();
}

Point3d toPoint(const Point3& p) { return {p.x(), p.y(), p.z()}; }

}  // namespace

struct LayFlatHull::Hull {
    Polyhedron polyhedron;
};

LayFlatHull::LayFlatHull() : hull(std::make_unique<Hull>()) {}

LayFlatHull::~LayFlatHull() = default;

void LayFlatHull::clear() {
    facetRecords.clear();
    points.clear();
    hull->polyhedron.clear();
    // Only the pointer is dropped; the vertices stay with the model that owns them.
    modelVertices = nullptr;
}

LayFlatRotation LayFlatHull::findLayFlatRotation(const QVector3D& direction) {
    LayFlatRotation rotation;
    // Without vertices, the default rotation (angle 0) is returned and the records, points and
    // hull are left as they were.
    if (!modelVertices) return rotation;
    points.clear();
    points.reserve(modelVertices->size());
    std::vector<Point3> input;
    input.reserve(modelVertices->size());
    for (const MeshVertex& v : *modelVertices) {
        points.push_back({v.x, v.y, v.z});
        input.emplace_back(v.x, v.y, v.z);
    }

    const auto start = std::chrono::steady_clock::now();
    hull->polyhedron.clear();
    // A flat or degenerate set leaves the polyhedron empty, so the facet loop below ranks nothing
    // and no turn results.
    if (spansSolid(input)) CGAL::convex_hull_3(input.begin(), input.end(), hull->polyhedron);
    std::printf("Make ConvexHull : %lf sec\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::fflush(stdout);

    const Vec3 d{direction.x(), direction.y(), direction.z()};
    facetRecords.clear();
    for (auto facet = hull->polyhedron.facets_begin(); facet != hull->polyhedron.facets_end();
         ++facet) {
        const auto h = facet->halfedge();
        HullFacetRecord record;
        record.facet = {toPoint(h->vertex()->point()), toPoint(h->next()->vertex()->point()),
                        toPoint(h->opposite()->vertex()->point())};
        const std::array<Point3d, 3>& f = record.facet;
        const double l1 = lengthOf(minus(f[0], f[1]));
        const double l2 = lengthOf(minus(f[1], f[2]));
        const double l3 = lengthOf(minus(f[2], f[0]));
        const double s = (l1 + l2 + l3) * 0.5;
        // Heron's formula on the edge lengths: edges 3, 4 and 5 give s = 6 and area sqrt(3·6·2·1)
        // = 6. The max keeps a slightly negative product, from rounding on a sliver facet, out of
        // the root.
        record.area = std::sqrt(std::max(0.0, (s - l1) * s * (s - l2) * (s - l3)));
        Vec3 n;
        if (!(record.area > 0.0) || !unitNormal(f, n)) continue;
        // Both vectors have unit length, so their dot product is the cosine of the angle between
        // them.
        record.angle = angleOf(d.x * n.x + d.y * n.y + d.z * n.z);
        facetRecords.push_back(record);
    }
    // Stable: among equal scores the hull's facet order decides, the same on every run.
    std::stable_sort(
        facetRecords.begin(), facetRecords.end(),
        [](const HullFacetRecord& a, const HullFacetRecord& b) { return score(a) > score(b); });
    if (facetRecords.empty()) return rotation;

    Vec3 n;
    // Recomputing from the same corners gives the same normal that let this facet be ranked.
    unitNormal(facetRecords.front().facet, n);
    // Turning n onto -d is the same as turning m = -n onto d; a facet already facing down has m =
    // d, so both the angle and the axis are zero.
    const Vec3 m{-n.x, -n.y, -n.z};
    rotation.angle = static_cast<float>(angleOf(d.x * m.x + d.y * m.y + d.z * m.z));
    // The axis is not normalised: its length is the sine of the angle between m and d.
    const Vec3 axis = cross(m, d);
    rotation.axis = QVector3D(static_cast<float>(axis.x), static_cast<float>(axis.y),
                              static_cast<float>(axis.z));
    return rotation;
}
