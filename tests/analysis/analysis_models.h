#pragma once

// Models of the analysis tests, standing on the plate of a scene: solid and hollow boxes (the
// cavity a second, inward-facing shell) and a bridge, and the shared model files.

#include <algorithm>
#include <memory>

#include "engine/volume_container.h"
#include "model/model_io.h"
#include "tests/common/test_support.h"
#include "tests/model/mesh_fixtures.h"

namespace analysismodels {

// A closed box turned inside out: the wall of a cavity.
inline void fillInwardBox(zelkVolume& model, double x0, double y0, double z0, double sx, double sy,
                          double sz) {
    zelkVolume shell;
    meshfixtures::fillBox(shell, x0, y0, z0, sx, sy, sz);
    for (MeshFace& face : shell.faces) std::swap(face.corners[1], face.corners[2]);
    shell.rebuildTopology();
    model.append(shell);
}

// Stores the model in the scene, relinks it and stands it with its lower corner at (x, y).
inline zelkVolume& place(VolumeContainer& scene, const zelkVolume& model, double x, double y) {
    scene.appendVolume(model);
    zelkVolume& stored = *scene.getVolume(scene.count() - 1);
    stored.relink();
    QVector3D low;
    QVector3D high;
    stored.placement.worldBounds(low, high);
    stored.placement.translate(x - low.x(), y - low.y(), -low.z());
    stored.placement.refreshSize();
    return stored;
}

// A solid box of sx x sy x sz millimetres.
inline zelkVolume& addBox(VolumeContainer& scene, double x, double y, double sx, double sy,
                          double sz) {
    zelkVolume model;
    meshfixtures::fillBox(model, 0, 0, 0, sx, sy, sz, QStringLiteral("box.stl"));
    return place(scene, model, x, y);
}

// A box of side size whose walls, floor and ceiling are wall millimetres thick around a cavity.
inline zelkVolume& addHollowBox(VolumeContainer& scene, double x, double y, double size,
                                double wall) {
    zelkVolume model;
    meshfixtures::fillBox(model, 0, 0, 0, size, size, size, QStringLiteral("hollow.stl"));
    fillInwardBox(model, wall, wall, wall, size - 2 * wall, size - 2 * wall, size - 2 * wall);
    model.parts.resize(1);
    model.parts[0].faceEnd = static_cast<std::int32_t>(model.faces.size());
    return place(scene, model, x, y);
}

// A bridge: two 4 mm pillars 20 mm high and 8 mm apart carrying a 3 mm deck, all 6 mm deep;
// the deck's underside between the pillars faces down.
inline zelkVolume& addBridge(VolumeContainer& scene, double x, double y) {
    zelkVolume model;
    meshfixtures::fillBox(model, 0, 0, 0, 4, 6, 20, QStringLiteral("bridge.stl"));
    zelkVolume right;
    meshfixtures::fillBox(right, 12, 0, 0, 4, 6, 20);
    zelkVolume deck;
    meshfixtures::fillBox(deck, 0, 0, 20, 16, 6, 3);
    model.append(right);
    model.append(deck);
    model.parts.resize(1);
    model.parts[0].faceEnd = static_cast<std::int32_t>(model.faces.size());
    return place(scene, model, x, y);
}

// The first model of a sample model file (testsupport::sharedModel), or none when it cannot be
// read.
inline zelkVolume* addFile(VolumeContainer& scene, const QString& name, double x, double y) {
    ModelIO io;
    ModelIO::ModelList list;
    if (!io.LoadModel(testsupport::sharedModel(name), list) || list.empty()) return nullptr;
    return &place(scene, *list.front(), x, y);
}

}  // namespace analysismodels
