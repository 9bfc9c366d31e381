#pragma once

// A shown view whose models are built from boxes at world coordinates (mm), for the
// build-volume, placement and transform tests.

#include <array>
#include <initializer_list>

#include "engine/volume_container.h"
#include "model/zelk_volume.h"
#include "tests/scene/viewer_fixture.h"

class PlacedViewer : public ShownViewer {
protected:
    // x0, y0, z0, sx, sy, sz of each box; the boxes form one model, one part each.
    using Box = std::array<double, 6>;

    VboVolume& addBoxes(std::initializer_list<Box> boxes) {
        zelkVolume model;
        bool first = true;
        for (const Box& b : boxes) {
            if (first) {
                meshfixtures::fillBox(model, b[0], b[1], b[2], b[3], b[4], b[5]);
                first = false;
            } else {
                zelkVolume part;
                meshfixtures::fillBox(part, b[0], b[1], b[2], b[3], b[4], b[5]);
                model.append(part);
            }
        }
        host.models.appendVolume(model);
        zelkVolume& stored = *host.models.getVolume(host.models.count() - 1);
        stored.relink();
        // The mesh is centred on its own box: the frame puts it back where the boxes were.
        const QVector3D centre = stored.placement.localCentre;
        stored.placement.translate(centre.x(), centre.y(), centre.z());
        return stored.placement;
    }

    VboVolume& placement(int index) { return host.models.getVolume(index)->placement; }

    static QVector3D minOf(const VboVolume& v) {
        QVector3D min;
        QVector3D max;
        v.worldBounds(min, max);
        return min;
    }
    static QVector3D maxOf(const VboVolume& v) {
        QVector3D min;
        QVector3D max;
        v.worldBounds(min, max);
        return max;
    }
    static QVector3D centreOf(const VboVolume& v) { return (minOf(v) + maxOf(v)) * 0.5f; }

    // Margins from the support's horizontal expansion alone (µm), with support on.
    void setSideMargin(int micrometres) {
        host.configs.front().supportPlacement = 1;
        host.configs.front().supportHorizontalExpansion = micrometres;
    }
};
