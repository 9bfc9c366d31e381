// Lay flat of the 3D view: each selected model turned so that its best convex-hull facet lies
// on the plate, then dropped onto it.

#include <cstdio>
#include <vector>

#include "engine/volume_container.h"
#include "model/zelk_volume.h"
#include "scene/lay_flat_hull.h"
#include "scene/viewer.h"

void Viewer::LayFlat() {
    if (selectedIndex < 0 || selectedIndex >= sceneCount()) return;
    if (multiSelection.size() < 2) {
        layFlatVolume(getVolumeByIndex(selectedIndex));
    } else {
        for (int index : multiSelection) layFlatVolume(getVolumeByIndex(index));
    }
    OnPlatform();
    update();
}

void Viewer::layFlatVolume(VboVolume* volume) {
    if (!volume || !volume->volume) {
        std::printf("empty\n");
        std::fflush(stdout);
        return;
    }
    // The hull of the model as it is shown: its vertices scaled (a stretch along a world axis
    // of a turned model is part of that matrix), in the frame's own coordinates.
    std::vector<MeshVertex> shown;
    const std::vector<QVector3D> scaled = volume->getScaledVertices();
    shown.reserve(scaled.size());
    for (const QVector3D& s : scaled) {
        MeshVertex vertex;
        vertex.x = s.x();
        vertex.y = s.y();
        vertex.z = s.z();
        shown.push_back(vertex);
    }
    LayFlatHull hull;
    hull.clear();
    hull.modelVertices = &shown;
    // The world's up in the model's own frame: the facet to lay down is chosen as the model
    // stands now, not as its file has it.
    const qglviewer::Vec up = volume->frame.orientation().inverseRotate(qglviewer::Vec(0, 0, 1));
    const QVector3D direction(static_cast<float>(up.x), static_cast<float>(up.y),
                              static_cast<float>(up.z));
    const LayFlatRotation rotation = hull.findLayFlatRotation(direction);
    const bool turned = volume->rotateLocal(rotation.angle, rotation.axis.x(), rotation.axis.y(),
                                            rotation.axis.z());
    const bool moved = volume->translate(0.0, 0.0, -volume->worldMinCorner().z());
    if (turned || moved) checkVolumeInRange(volume);
}
