/*
 * Holds the scene's models in a sequence with a separate count that every add and remove keeps in
 * step. Models are reached by index, walking from the start. Removing models or clearing the scene
 * marks it dirty and drops the support and wipe-tower data built from the old scene.
 * update_VBO_to_Volume turns a model's placed vertices into world positions and integer micrometre
 * positions, then recomputes the scene corners and size. update_VBO_to_Volume_All does this for
 * every model and then calls updateBounds, which clears the move, rotate and scale flags.
 */
#include "scene/volume_container.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>

// Returns null outside 0 to count-1. std::next walks one step at a time when the container is not
// random-access.
zelkVolume* VolumeContainer::getVolume(int index) {
    if (index < 0 || index >= count) return nullptr;
    return &*std::next(volumes.begin(), index);
}

// Appending does not set dirty or discard support data; only removal and clear do.
void VolumeContainer::appendVolume(const zelkVolume& model) {
    volumes.emplace_back(model);
    ++count;
}

void VolumeContainer::appendVolume(zelkVolume&& model) {
    volumes.emplace_back(std::move(model));
    ++count;
}

// Later models move down one index, so stored indices past this one become wrong.
bool VolumeContainer::removeVolume(int index) {
    if (index < 0 || index >= count) return false;
    volumes.erase(std::next(volumes.begin(), index));
    --count;
    dirty = true;
    discardSupport();
    return true;
}

bool VolumeContainer::clear() {
    volumes.clear();
    count = 0;
    dirty = true;
    discardSupport();
    return true;
}

// Swapping with empty vectors also frees their capacity, which clear would keep.
void VolumeContainer::discardSupport() {
    supportGrid.clear();
    std::vector<SupportLayer>().swap(supportLayers);
    std::vector<WipeTowerLayer>().swap(wipeTowerLayers);
    wipeTowerFootprint.clear();
    wipeTowerCorners.clear();
}

QString VolumeContainer::getLastMeshName() const {
    if (volumes.empty() || volumes.back().parts.empty()) return QString();
    return volumes.back().parts.back().name;
}

// Seeding from the first model keeps an older, larger corner from surviving. With no models the
// previous value is returned unchanged.
IntPoint3 VolumeContainer::getMaxCorner() {
    if (count != 0) maxCorner = volumes.front().cornerMax;
    for (const zelkVolume& model : volumes) {
        maxCorner.x = std::max(maxCorner.x, model.cornerMax.x);
        maxCorner.y = std::max(maxCorner.y, model.cornerMax.y);
        maxCorner.z = std::max(maxCorner.z, model.cornerMax.z);
    }
    return maxCorner;
}

IntPoint3 VolumeContainer::getMinCorner() {
    if (count != 0) minCorner = volumes.front().cornerMin;
    for (const zelkVolume& model : volumes) {
        minCorner.x = std::min(minCorner.x, model.cornerMin.x);
        minCorner.y = std::min(minCorner.y, model.cornerMin.y);
        minCorner.z = std::min(minCorner.z, model.cornerMin.z);
    }
    return minCorner;
}

// A moved, rotated or scaled placement marks its model changed. The scene becomes dirty, and the
// flags are cleared only after that.
void VolumeContainer::updateBounds() {
    for (zelkVolume& model : volumes) {
        VboVolume& placement = model.placement;
        if (placement.moved || placement.rotated || placement.scaled) model.changed = true;
        model.maxCorner();
        model.minCorner();
        if (model.changed) {
            dirty = true;
            model.changed = false;
            placement.moved = false;
            placement.rotated = false;
            placement.scaled = false;
        }
    }
    getMaxCorner();
    getMinCorner();
    sceneSize.x = maxCorner.x - minCorner.x;
    sceneSize.y = maxCorner.y - minCorner.y;
    sceneSize.z = maxCorner.z - minCorner.z;
}

// A missing index does nothing. Each placed vertex is stored in millimetres and, truncated, in
// micrometres: 12.3456 mm becomes 12345.
void update_VBO_to_Volume(VolumeContainer& scene, int index) {
    zelkVolume* model = scene.getVolume(index);
    if (!model) return;
    const std::vector<QVector3D> scaled = model->placement.getScaledVertices();
    model->worldVertices.assign(model->vertices.size(), Point3d());
    for (std::size_t k = 0; k < scaled.size(); ++k) {
        const qglviewer::Vec p = model->placement.placed(scaled[k]);
        model->worldVertices[k] = Point3d{p.x, p.y, p.z};
        // Truncated toward zero: -0.0004 mm is 0 um, not -1.
        IntPoint3& micrometres = model->vertices[k].ipos;
        micrometres.x = static_cast<std::int32_t>(std::trunc(p.x * 1000.0));
        micrometres.y = static_cast<std::int32_t>(std::trunc(p.y * 1000.0));
        micrometres.z = static_cast<std::int32_t>(std::trunc(p.z * 1000.0));
    }
    model->minCorner();
    model->maxCorner();
    const IntPoint3 low = scene.getMinCorner();
    const IntPoint3 high = scene.getMaxCorner();
    scene.sceneSize = IntPoint3{high.x - low.x, high.y - low.y, high.z - low.z};
}

void update_VBO_to_Volume_All(VolumeContainer& scene) {
    QElapsedTimer timer;
    timer.start();
    for (int index = 0; index < scene.count; ++index) update_VBO_to_Volume(scene, index);
    scene.updateBounds();
    // Reports the elapsed time to standard output after each full update.
    std::printf("time for update_VBO_to_Volume_All() : %d ms\n", static_cast<int>(timer.elapsed()));
    std::fflush(stdout);
}
