#include "engine/volume_container.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>

zelkVolume* VolumeContainer::getVolume(int index) {
    if (index < 0 || index >= count()) return nullptr;
    return volumes_[static_cast<std::size_t>(index)].get();
}

const zelkVolume* VolumeContainer::getVolume(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return volumes_[static_cast<std::size_t>(index)].get();
}

std::vector<zelkVolume*> VolumeContainer::models() {
    std::vector<zelkVolume*> list;
    list.reserve(volumes_.size());
    for (const auto& model : volumes_) list.push_back(model.get());
    return list;
}

std::vector<const zelkVolume*> VolumeContainer::models() const {
    std::vector<const zelkVolume*> list;
    list.reserve(volumes_.size());
    for (const auto& model : volumes_) list.push_back(model.get());
    return list;
}

void VolumeContainer::appendVolume(const zelkVolume& model) {
    volumes_.push_back(std::make_unique<zelkVolume>(model));
}

void VolumeContainer::appendVolume(zelkVolume&& model) {
    volumes_.push_back(std::make_unique<zelkVolume>(std::move(model)));
}

bool VolumeContainer::removeVolume(int index) {
    if (index < 0 || index >= count()) return false;
    volumes_.erase(volumes_.begin() + index);
    dirty = true;
    discardSupport();
    return true;
}

bool VolumeContainer::clear() {
    volumes_.clear();
    dirty = true;
    discardSupport();
    return true;
}

void VolumeContainer::discardSupport() {
    supportGrid.clear();
    std::vector<SupportLayer>().swap(supportLayers);
    std::vector<WipeTowerLayer>().swap(wipeTowerLayers);
    wipeTowerFootprint.clear();
    wipeTowerCorners.clear();
}

QString VolumeContainer::getLastMeshName() const {
    if (volumes_.empty() || volumes_.back()->parts.empty()) return QString();
    return volumes_.back()->parts.back().name;
}

IntPoint3 VolumeContainer::getMaxCorner() {
    if (!volumes_.empty()) maxCorner = volumes_.front()->cornerMax;
    for (const auto& model : volumes_) {
        maxCorner.x = std::max(maxCorner.x, model->cornerMax.x);
        maxCorner.y = std::max(maxCorner.y, model->cornerMax.y);
        maxCorner.z = std::max(maxCorner.z, model->cornerMax.z);
    }
    return maxCorner;
}

IntPoint3 VolumeContainer::getMinCorner() {
    if (!volumes_.empty()) minCorner = volumes_.front()->cornerMin;
    for (const auto& model : volumes_) {
        minCorner.x = std::min(minCorner.x, model->cornerMin.x);
        minCorner.y = std::min(minCorner.y, model->cornerMin.y);
        minCorner.z = std::min(minCorner.z, model->cornerMin.z);
    }
    return minCorner;
}

void VolumeContainer::updateBounds() {
    for (const auto& stored : volumes_) {
        zelkVolume& model = *stored;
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
    for (int index = 0; index < scene.count(); ++index) update_VBO_to_Volume(scene, index);
    scene.updateBounds();
    std::printf("time for update_VBO_to_Volume_All() : %d ms\n", static_cast<int>(timer.elapsed()));
    std::fflush(stdout);
}
