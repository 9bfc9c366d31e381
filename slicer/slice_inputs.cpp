#include "slicer/slice_inputs.h"

#include <QCryptographicHash>

#include "engine/volume_container.h"

namespace {

void addNumber(QCryptographicHash& hash, double value) {
    hash.addData(reinterpret_cast<const char*>(&value), sizeof value);
}

void addInt(QCryptographicHash& hash, qint64 value) {
    hash.addData(reinterpret_cast<const char*>(&value), sizeof value);
}

// A block of any length, preceded by its size so that no two blocks can run into each other.
void addBlock(QCryptographicHash& hash, const QByteArray& block) {
    addInt(hash, block.size());
    hash.addData(block);
}

void addMatrix(QCryptographicHash& hash, const QMatrix4x4& matrix) {
    for (int i = 0; i < 16; ++i) addNumber(hash, matrix.constData()[i]);
}

// What the world positions of a run are made of: the mesh in its own frame, the scaling and
// the frame on the plate; and the part table with each part's cartridge.
void addModel(QCryptographicHash& hash, const zelkVolume& model) {
    addInt(hash, static_cast<qint64>(model.vertices.size()));
    for (const MeshVertex& vertex : model.vertices) {
        addNumber(hash, vertex.x);
        addNumber(hash, vertex.y);
        addNumber(hash, vertex.z);
    }
    addInt(hash, static_cast<qint64>(model.faces.size()));
    for (const MeshFace& face : model.faces) {
        for (const std::int32_t corner : face.corners) addInt(hash, corner);
    }
    addInt(hash, static_cast<qint64>(model.parts.size()));
    for (const MeshPart& part : model.parts) {
        addInt(hash, part.faceEnd);
        addInt(hash, part.cartridgeIndex);
        addBlock(hash, part.name.toUtf8());
    }
    const VboVolume& placement = model.placement;
    const qglviewer::Vec position = placement.frame.position();
    const qglviewer::Quaternion orientation = placement.frame.orientation();
    for (int i = 0; i < 3; ++i) addNumber(hash, position[i]);
    for (int i = 0; i < 4; ++i) addNumber(hash, orientation[i]);
    addMatrix(hash, placement.bakedScaleMatrix);
    addMatrix(hash, placement.pendingScaleMatrix);
    for (int i = 0; i < 3; ++i) addNumber(hash, placement.localCentre[i]);
}

}  // namespace

QByteArray sliceInputsDigest(const SliceInputs& inputs) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (inputs.scene) {
        const VolumeContainer& scene = *inputs.scene;
        addInt(hash, scene.count());
        for (const zelkVolume* model : scene.models()) addModel(hash, *model);
        // The user's support brush edits live in the grid's marks.
        const SupportGrid& grid = scene.supportGrid;
        addInt(hash, static_cast<qint64>(grid.needSupport.size()));
        if (!grid.needSupport.empty()) {
            hash.addData(reinterpret_cast<const char*>(grid.needSupport.data()),
                         static_cast<int>(grid.needSupport.size()));
        }
    }
    if (inputs.profiles) {
        addInt(hash, static_cast<qint64>(inputs.profiles->size()));
        for (const SliceProfile& profile : *inputs.profiles) addBlock(hash, profile.fileText());
    }
    if (inputs.common) addBlock(hash, inputs.common->fileText());
    if (inputs.machine) addBlock(hash, machineProfileText(*inputs.machine));
    // The engine reads the plan only while colour by layer is on.
    addInt(hash, inputs.colourByLayer ? 1 : 0);
    if (inputs.colourByLayer) {
        addInt(hash, static_cast<qint64>(inputs.colourPlan.size()));
        for (const CartridgeBand& band : inputs.colourPlan) {
            addInt(hash, band.first);
            addInt(hash, band.second);
        }
    }
    addInt(hash, inputs.replication ? 1 : 0);
    addInt(hash, inputs.headerSettings.size());
    for (const QString& setting : inputs.headerSettings) addBlock(hash, setting.toUtf8());
    return hash.result();
}
