#pragma once

// The support of one layer index, kept in the scene's support store: emptied and refilled by
// every slicing run, then read by the wall, skin, skirt and support writers of the same run.

#include <vector>

#include "model/mesh_layer.h"

struct SupportLayer {
    // Laid out like MeshLayer's heights; the support area builder leaves them unset.
    int sliceZ = 0;  // micrometres
    int printZ = 0;  // micrometres
    std::vector<SupportLayerPart> parts;
};
