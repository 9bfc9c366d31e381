// The 2D hull is CGAL's (Akl-Toussaint on a point range); its types stay in this file.

#include "scene/footprint_hull.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/convex_hull_2.h>

#include <iterator>

#include "model/zelk_volume.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point2 = Kernel::Point_2;

}  // namespace

std::vector<QVector2D> convexHullLoop(const std::vector<std::pair<double, double>>& points) {
    std::vector<Point2> in;
    in.reserve(points.size());
    // The CGAL points are built from the doubles, so the hull is computed at full precision; only
    // the corners are narrowed to float.
    for (const auto& [x, y] : points) in.emplace_back(x, y);
    std::vector<Point2> corners;
    CGAL::convex_hull_2(in.begin(), in.end(), std::back_inserter(corners));
    std::vector<QVector2D> loop;
    // With no input points there are no corners; returning here keeps loop.front() below from
    // reading an empty vector.
    if (corners.empty()) return loop;
    loop.reserve(corners.size() + 1);
    for (const Point2& p : corners) {
        loop.emplace_back(static_cast<float>(p.x()), static_cast<float>(p.y()));
    }
    // This closes the loop: three corners give four entries, the last equal to the first.
    loop.push_back(loop.front());
    return loop;
}

std::vector<QVector2D> getFootprintHull(const zelkVolume& model) {
    const std::vector<QVector3D> scaled = model.placement.getScaledVertices();
    std::vector<std::pair<double, double>> points;
    points.reserve(scaled.size());
    // Each scaled vertex goes through the placement's frame, and only x and y are kept, which
    // projects the model onto the bed as seen from above.
    for (const QVector3D& s : scaled) {
        const qglviewer::Vec p = model.placement.placed(s);
        points.emplace_back(p.x, p.y);
    }
    return convexHullLoop(points);
}
