/*
 * Keeps the scene's models in index order, each owned through its own pointer, with index-checked
 * access, appends, and removals that set the dirty flag. The corner getters and updateBounds fold
 * the per-model corners into the scene's corners and size. update_VBO_to_Volume turns one model's
 * scaled vertices into placed world positions and truncated micrometre positions, then refreshes
 * that model's corners and the scene's. update_VBO_to_Volume_All runs it over every model, then
 * calls updateBounds, which also clears the placement flags. removeVolume and clear drop the
 * support data as well; takeVolume leaves that to its caller.
 */
#include "engine/volume_container.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <utility>

#include "base/shortage_point.h"
#include "model/huge_pages.h"
#include "model/vertex_merge_table.h"

namespace {

// high - low per axis, computed wide and kept inside 32 bits for corners far apart.
IntPoint3 spanBetween(const IntPoint3& low, const IntPoint3& high) {
    // The difference is taken in 64 bits and then clamped: low -2,000,000,000 and high
    // 2,000,000,000 give 4,000,000,000, which saturates to 2,147,483,647 instead of wrapping to a
    // negative span.
    const auto span = [](std::int32_t a, std::int32_t b) {
        const std::int64_t wide = std::int64_t{b} - a;
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(wide, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    };
    return IntPoint3{span(low.x, high.x), span(low.y, high.y), span(low.z, high.z)};
}

}  // namespace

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
    shortagepoint::reached("scene append");
    volumes_.push_back(std::make_unique<zelkVolume>(model));
}

void VolumeContainer::appendVolume(zelkVolume&& model) {
    shortagepoint::reached("scene append");
    volumes_.push_back(std::make_unique<zelkVolume>(std::move(model)));
}

bool VolumeContainer::removeVolume(int index) {
    if (index < 0 || index >= count()) return false;
    // Erasing the owning pointer destroys the model, so any pointer to it taken earlier from
    // getVolume or models is left dangling.
    volumes_.erase(volumes_.begin() + index);
    dirty = true;
    discardSupport();
    return true;
}

std::unique_ptr<zelkVolume> VolumeContainer::takeVolume(int index) {
    if (index < 0 || index >= count()) return nullptr;
    // Ownership moves out first, so the erase below destroys only the emptied pointer and not the
    // model.
    std::unique_ptr<zelkVolume> taken = std::move(volumes_[static_cast<std::size_t>(index)]);
    volumes_.erase(volumes_.begin() + index);
    dirty = true;
    return taken;
}

bool VolumeContainer::clear() {
    volumes_.clear();
    dirty = true;
    discardSupport();
    return true;
}

void VolumeContainer::discardSupport() {
    supportGrid.clear();
    // Swapping with an empty temporary releases the vectors' storage as well; clear would keep
    // their capacity.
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
    // Seeding from the first model instead of the stored value lets the corner shrink after a
    // model moves inward or is removed. Without it the stored maximum could only grow.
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
        // A placement change counts as a model change. All four flags are cleared only after the
        // change is folded into dirty, so the next call reports nothing until the placement
        // changes again.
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
    // These calls store minCorner and maxCorner, which spanBetween reads next.
    getMaxCorner();
    getMinCorner();
    sceneSize = spanBetween(minCorner, maxCorner);
}

void update_VBO_to_Volume(VolumeContainer& scene, int index) {
    zelkVolume* model = scene.getVolume(index);
    if (!model) return;
    const std::vector<QVector3D> scaled = model->placement.getScaledVertices();
    // A fresh list of a large model would fault page by page on this thread: all threads make
    // its pages present first.
    if (model->worldVertices.capacity() < model->vertices.size()) {
        // Swapping in an empty vector frees the old, too-small block before reserve allocates the
        // new one, so the two are never held at once.
        std::vector<Point3d>().swap(model->worldVertices);
        model->worldVertices.reserve(model->vertices.size());
        populateInParallel(model->worldVertices, model->vertices.size());
    }
    // Setting the size to the vertex count lets the loop below write by index into existing
    // elements.
    model->worldVertices.assign(model->vertices.size(), Point3d());
    // Each vertex on its own: the frame is only read, and every thread writes its own slots.
    const auto count = static_cast<std::int64_t>(scaled.size());
#pragma omp parallel for schedule(static) if (count > 16384)
    for (std::int64_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const qglviewer::Vec p = model->placement.placed(scaled[k]);
        model->worldVertices[k] = Point3d{p.x, p.y, p.z};
        // Truncated toward zero: -0.0004 mm is 0 um, not -1. A position beyond the 32-bit range
        // saturates (and is refused by the slicing run before the engine sees it).
        IntPoint3& micrometres = model->vertices[k].ipos;
        micrometres.x = VertexMergeTable::toMicrometres(p.x);
        micrometres.y = VertexMergeTable::toMicrometres(p.y);
        micrometres.z = VertexMergeTable::toMicrometres(p.z);
    }
    model->minCorner();
    model->maxCorner();
    // The scene corners are recomputed over every model each time, so a full update repeats this
    // work once per model.
    const IntPoint3 low = scene.getMinCorner();
    const IntPoint3 high = scene.getMaxCorner();
    scene.sceneSize = spanBetween(low, high);
}

void update_VBO_to_Volume_All(VolumeContainer& scene) {
    QElapsedTimer timer;
    timer.start();
    shortagepoint::reached("world coordinates");
    for (int index = 0; index < scene.count(); ++index) update_VBO_to_Volume(scene, index);
    // The per-model corners and the scene size are recomputed once more here, and the placement
    // flags are cleared.
    scene.updateBounds();
    // elapsed is in milliseconds and is narrowed to int for the %d format.
    std::printf("time for update_VBO_to_Volume_All() : %d ms\n", static_cast<int>(timer.elapsed()));
    std::fflush(stdout);
}
