#pragma once

// A digest of everything a slicing run turns into the finished G-code file: the models with
// their meshes, placements, cartridges and support marks, every profile, the machine
// description with its start and end code, the colour-by-layer plan, replication and the
// settings the header copies. The window keeps the digest of its last finished file and
// compares it before the file is saved or printed, so that no file is handed on that was made
// for other models, profiles or materials. GUI thread only.

#include <QByteArray>
#include <QStringList>
#include <vector>

#include "engine/engine_values.h"
#include "profiles/machine_profile.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

class VolumeContainer;

struct SliceInputs {
    const VolumeContainer* scene = nullptr;
    const std::vector<SliceProfile>* profiles = nullptr;
    const SliceProfileForCommon* common = nullptr;
    const MachineProfileValues* machine = nullptr;
    bool colourByLayer = false;
    std::vector<CartridgeBand> colourPlan;
    bool replication = false;
    // Stored user settings that the header copies (the e-mail recipients and their count).
    QStringList headerSettings;
};

// Equal digests mean equal inputs; nothing of the view (camera, selection, shown layer) and
// nothing a run writes back into the models (world positions, layers) takes part.
QByteArray sliceInputsDigest(const SliceInputs& inputs);
