/*
 * Cuts every model into planes and then turns each plane into the islands of a layer, in two steps
 * that must run in this order. prepareMeshLayers builds each model's slicer and sizes its layer
 * list to the plane count. splitMeshLayers then fills those layers in a parallel loop and frees
 * each plane's outlines. runSlicingStage chains the two.
 */
#include "engine/slicing_stage.h"

#include <omp.h>

#include <algorithm>
#include <vector>

#include "base/parallel_guard.h"
#include "engine/config_settings.h"
#include "engine/volume_container.h"
#include "model/mesh_slicer.h"

namespace {

// Repair bits of fixHorrible.
constexpr int kFixUnionBits = 0x1 | 0x2;
constexpr int kFixExtensiveStitching = 0x4;
constexpr int kFixKeepOpen = 0x10;

}  // namespace

int prepareMeshLayers(VolumeContainer& models, const ConfigSettings& settings) {
    // Centres the first plane in the first layer: with initialLayerThickness 300 and
    // layerThickness 200 it lies at 200.
    const int firstZ = settings.initialLayerThickness - settings.layerThickness / 2;
    const bool keepOpen = (settings.fixHorrible & kFixKeepOpen) != 0;
    const bool extensiveStitching = (settings.fixHorrible & kFixExtensiveStitching) != 0;
    int maxLayerCount = 0;
    for (zelkVolume* model : models.models()) {
        // Frees the old planes before the new slicer is built, so both sets are not held at once.
        model->slicer.planes.clear();
        model->slicer =
            MeshSlicer(model, firstZ, settings.layerThickness, keepOpen, extensiveStitching);
        const int planeCount = static_cast<int>(model->slicer.planes.size());
        // Clearing before resizing leaves no parts from an earlier run in any layer.
        model->layers.clear();
        model->layers.resize(static_cast<std::size_t>(planeCount));
        maxLayerCount = std::max(maxLayerCount, planeCount);
    }
    models.layerCount = maxLayerCount;
    return maxLayerCount;
}

bool splitMeshLayers(VolumeContainer& models, const ConfigSettings& settings, int layerCount,
                     std::atomic<bool>& cancelled, const std::function<void(int)>& progress) {
    const std::vector<zelkVolume*> list = models.models();
    // Only the union bits reach the split; the keep-open and stitching bits were already used by
    // the slicer.
    const int fixFlags = settings.fixHorrible & kFixUnionBits;

    // Static schedule: each thread takes one contiguous block of layers; the calling thread
    // (number 0) takes the first block and alone reports progress.
    ParallelMemoryGuard memory;
#pragma omp parallel for schedule(static)
    for (int layer = 0; layer < layerCount; ++layer) {
        memory.run([&] {
            if (cancelled.load()) return;
            if (omp_get_thread_num() == 0 && progress) {
                progress(layer);
                // progress may set cancelled, so it is read again before doing the layer.
                if (cancelled.load()) return;
            }
            for (zelkVolume* model : list) {
                std::vector<SlicePlane>& planes = model->slicer.planes;
                // A model with fewer planes than layerCount is skipped on the layers above its
                // top.
                if (static_cast<std::size_t>(layer) >= planes.size() ||
                    static_cast<std::size_t>(layer) >= model->layers.size()) {
                    continue;
                }
                SlicePlane& plane = planes[layer];
                MeshSlicer::splitLayerIntoParts(model->layers[layer], plane, fixFlags);
                // From here on a plane keeps only its height.
                PolygonSet().swap(plane.polygons);
                PolygonSet().swap(plane.openPolylines);
            }
        });
    }
    memory.rethrowIfFailed();
    return !cancelled.load();
}

bool runSlicingStage(VolumeContainer& models, const ConfigSettings& settings,
                     std::atomic<bool>& cancelled, const std::function<void(int)>& progress,
                     int& maxLayerCount) {
    maxLayerCount = prepareMeshLayers(models, settings);
    return splitMeshLayers(models, settings, maxLayerCount, cancelled, progress);
}
