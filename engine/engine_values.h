#pragma once

// Plain values that the engine's stages and its host share: progress stages, the extents the
// G-code header reports, the scene box and the colour bands by layer.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "model/int_point3.h"

// The progress display of one parallel stage. The texts are translation source texts; the host
// shows them translated in a modal dialog that appears at once. While it is open the host shows
// the processor's updateProgressValue signal as the dialog's value.
struct ProgressStage {
    const char* label = "";
    const char* title = "";
    const char* cancelText = "";
    int minimum = 0;
    int maximum = 0;
};

// The XY extents of all model footprints (mm) and the height range of the job (mm), written
// into the G-code file's location lines.
struct ModelExtents {
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    double bottomZ = 0.0;
    double topZ = 0.0;
};

// The scene's box in micrometres as the host last computed it with the world coordinates.
struct SceneBox {
    IntPoint3 size;
    IntPoint3 minCorner;
    IntPoint3 maxCorner;
};

// One colour band: from this layer on (up to the next band) the given cartridge prints.
using CartridgeBand = std::pair<int, int>;

// The cartridge of the band holding the layer: the first band whose first layer is at or below
// it while the next band's is above. 0 for a list of fewer than two bands, or when no band
// holds the layer.
inline int getCartridgeOfLayer(const std::vector<CartridgeBand>& bands, int layer) {
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        if (bands[i].first <= layer && layer < bands[i + 1].first) return bands[i].second;
    }
    return 0;
}

// The first layers of the pause rows (cartridge -1) of a colour-by-layer plan, in plan order.
inline std::vector<int> getPauseLayerList(const std::vector<CartridgeBand>& plan) {
    std::vector<int> pauses;
    for (const CartridgeBand& row : plan) {
        if (row.second == -1) pauses.push_back(row.first);
    }
    return pauses;
}

// The plan without the rows that start at a pause layer: the band before a pause goes on
// through it, since a pause changes no cartridge.
inline std::vector<CartridgeBand> getCartridgeLayerList(const std::vector<CartridgeBand>& plan,
                                                        const std::vector<int>& pauses) {
    if (pauses.empty()) return plan;
    std::vector<CartridgeBand> bands;
    for (const CartridgeBand& row : plan) {
        if (std::find(pauses.begin(), pauses.end(), row.first) == pauses.end()) {
            bands.push_back(row);
        }
    }
    return bands;
}
