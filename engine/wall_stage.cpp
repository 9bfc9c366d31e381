#include "engine/wall_stage.h"

#include <omp.h>

#include <algorithm>

#include "base/parallel_guard.h"
#include "engine/config_settings.h"
#include "engine/volume_container.h"

namespace {

// Spiral mode prints the odd bottom layers with this many walls more, so that the solid
// bottom is built of walls too.
constexpr int kSpiralExtraWalls = 5;

// The walls of one island, shared by model and support islands: the k-th wall lies
// (2k + 1) * lineWidth / 2 inside the outline; the half width truncates toward zero, so a
// width of 401 puts the first wall 200 µm in.
void buildInsets(const PolygonSet& outline, std::vector<PolygonSet>& insets, int lineWidth,
                 int wallCount) {
    insets.clear();
    if (wallCount == 0) {
        insets.push_back(outline);
        return;
    }
    int distance = -(lineWidth / 2);
    for (int k = 0; k < wallCount; ++k) {
        PolygonSet wall = outline.offset(distance, ClipperLib::jtMiter);
        wall.simplify();
        if (wall.empty()) break;
        insets.push_back(std::move(wall));
        distance -= lineWidth;
    }
}

template <class Part>
void dropPartsWithoutWalls(std::vector<Part>& parts) {
    parts.erase(std::remove_if(parts.begin(), parts.end(),
                               [](const Part& part) { return part.insets.empty(); }),
                parts.end());
}

// Whether the first wall, grown by 1.5 line widths, leaves part of an island's outline
// uncovered: a neck or fin too thin for the walls. An island kept without walls has nothing
// to test.
bool hasThinRegion(const MeshLayer& layer, int lineWidth) {
    const int reach = static_cast<int>(1.5 * lineWidth);
    for (const MeshLayerPart& part : layer.parts) {
        if (part.insets.empty()) continue;
        const PolygonSet grown = part.insets.front().offset(reach, ClipperLib::jtMiter);
        if (!part.outline.difference(grown).empty()) return true;
    }
    return false;
}

}  // namespace

void generatePartInsets(MeshLayerPart& part, int lineWidth, int wallCount) {
    part.combBoundary = part.outline.offset(-lineWidth, ClipperLib::jtMiter);
    buildInsets(part.outline, part.insets, lineWidth, wallCount);
}

void generateSupportPartInsets(SupportLayerPart& part, int lineWidth, int wallCount) {
    buildInsets(part.outline, part.insets, lineWidth, wallCount);
}

void generateInsets(MeshLayer& layer, int lineWidth, int wallCount, bool keepEmptyParts) {
    for (MeshLayerPart& part : layer.parts) generatePartInsets(part, lineWidth, wallCount);
    if (!keepEmptyParts) dropPartsWithoutWalls(layer.parts);
}

void generateSupportInsets(SupportLayer& layer, int lineWidth, int wallCount) {
    for (SupportLayerPart& part : layer.parts) {
        generateSupportPartInsets(part, lineWidth, wallCount);
    }
    dropPartsWithoutWalls(layer.parts);
}

int recordOrFirst(int index, int recordCount) {
    return index >= 0 && index < recordCount ? index : 0;
}

int modelCartridge(const zelkVolume& model, int recordCount) {
    if (model.parts.empty()) return 0;
    return recordOrFirst(model.parts.front().cartridgeIndex, recordCount);
}

void generateFirstLayerInsets(VolumeContainer& models, const std::vector<ConfigSettings>& configs,
                              int supportCartridge) {
    if (configs.empty()) return;
    const int records = static_cast<int>(configs.size());
    const ConfigSettings& support = configs[recordOrFirst(supportCartridge, records)];
    bool anyLayer = false;
    for (zelkVolume* model : models.models()) {
        if (model->layers.empty()) continue;
        anyLayer = true;
        const ConfigSettings& own = configs[modelCartridge(*model, records)];
        generateInsets(model->layers[0], own.layer0extrusionWidth, own.insetCount, false);
    }
    // The support layer is walled once for every model with a layer; each pass replaces the
    // walls of the one before with the same ones, so one pass does it.
    if (anyLayer && !models.supportLayers.empty()) {
        generateSupportInsets(models.supportLayers[0], support.extrusionWidth, support.insetCount);
    }
}

bool generateLayerInsets(VolumeContainer& models, const std::vector<ConfigSettings>& configs,
                         int supportCartridge, int layerCount, bool checkThin,
                         std::atomic<bool>& cancelled, const std::function<void(int)>& progress,
                         bool& thinRegionFound) {
    thinRegionFound = false;
    if (configs.empty()) return !cancelled.load();
    const int records = static_cast<int>(configs.size());
    const ConfigSettings& first = configs[0];
    const ConfigSettings& support = configs[recordOrFirst(supportCartridge, records)];
    const bool spiralize = first.spiralizeMode != 0;
    const bool keepEmptyParts = first.simpleMode != 0;
    const std::vector<zelkVolume*> list = models.models();
    std::vector<const ConfigSettings*> own;
    for (zelkVolume* model : list) own.push_back(&configs[modelCartridge(*model, records)]);
    std::vector<SupportLayer>& supportLayers = models.supportLayers;
    // Any worker may raise it; it only goes from false to true.
    std::atomic<bool> thinFound{false};

    // Static schedule over layers 1 .. layerCount - 1: each thread takes one contiguous block;
    // the calling thread (number 0) takes the first block and alone reports progress.
    ParallelMemoryGuard memory;
#pragma omp parallel for schedule(static)
    for (int layer = 1; layer < layerCount; ++layer) {
        memory.run([&] {
            if (cancelled.load()) return;
            if (omp_get_thread_num() == 0 && progress) {
                progress(layer);
                if (cancelled.load()) return;
            }
            for (std::size_t m = 0; m < list.size(); ++m) {
                std::vector<MeshLayer>& layers = list[m]->layers;
                if (static_cast<std::size_t>(layer) >= layers.size()) continue;
                const ConfigSettings& settings = *own[m];
                int wallCount = settings.insetCount;
                if (spiralize && layer < settings.downSkinCount && layer % 2 == 1) {
                    wallCount += kSpiralExtraWalls;
                }
                generateInsets(layers[layer], settings.extrusionWidth, wallCount, keepEmptyParts);
            }
            if (static_cast<std::size_t>(layer) < supportLayers.size()) {
                generateSupportInsets(supportLayers[layer], support.extrusionWidth, 0);
            }
            if (!checkThin || thinFound.load()) return;
            for (std::size_t m = 0; m < list.size(); ++m) {
                const std::vector<MeshLayer>& layers = list[m]->layers;
                if (static_cast<std::size_t>(layer) >= layers.size()) continue;
                if (hasThinRegion(layers[layer], own[m]->extrusionWidth)) {
                    thinFound.store(true);
                    break;
                }
            }
        });
    }
    memory.rethrowIfFailed();
    thinRegionFound = thinFound.load();
    return !cancelled.load();
}
