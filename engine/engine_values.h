#pragma once

// Plain values that the engine's stages and its host share: progress stages, the extents the
// G-code header reports, the scene box and the colour bands by layer.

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
