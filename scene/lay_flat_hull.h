#pragma once

// The lay-flat hull of one model: the 3D convex hull of its vertices in the model's own frame,
// whose facets are ranked by area against the turn they need to face down. Lives for one lay
// flat of one model; GUI thread.

#include <QVector3D>
#include <array>
#include <memory>
#include <vector>

#include "model/zelk_volume.h"

// One hull facet as ranked: its corners A (target of the facet's halfedge), B (target of the
// next) and C (source of the facet's halfedge), model millimetres, which run counter-clockwise
// seen from outside; its area (mm²) and the angle (degrees, 0 to 180) between its outward
// normal and the direction it was ranked against.
struct HullFacetRecord {
    std::array<Point3d, 3> facet;
    double area = 0.0;
    double angle = 0.0;
};

// The turn that lays the best facet down: degrees about an axis in the model's own frame. A
// zero angle or a zero axis is no turn.
struct LayFlatRotation {
    float angle = 0.0f;
    QVector3D axis;
};

class LayFlatHull {
public:
    LayFlatHull();
    ~LayFlatHull();
    LayFlatHull(const LayFlatHull&) = delete;
    LayFlatHull& operator=(const LayFlatHull&) = delete;

    // Empties the records, the points and the hull and forgets the model's vertices.
    void clear();

    // Builds the hull of the model's vertices and ranks its facets against direction (unit
    // length, model frame); returns the turn that brings the best facet's outward normal onto
    // -direction. Facets without area or without a normal are not ranked; without any ranked
    // facet (fewer than four points off one plane) there is no turn. modelVertices must be set.
    LayFlatRotation findLayFlatRotation(const QVector3D& direction);

    // Ranked best first: by area / (180 - angle), a facet facing straight against the direction
    // first of all.
    std::vector<HullFacetRecord> facetRecords;
    std::vector<Point3d> points;
    const std::vector<MeshVertex>* modelVertices = nullptr;  // not owned

private:
    struct Hull;
    std::unique_ptr<Hull> hull;
};
