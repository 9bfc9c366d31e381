#pragma once

// The wall stage of a run: every island of every layer gets its walls ("insets"), nested
// copies of its outline shrunk by whole line widths, whose centre lines the layer writer prints
// as outer and inner walls. It also sets each island's combing boundary, gives the support
// islands their walls, drops islands too thin for a single wall and tells whether a wall left
// part of an outline uncovered. All lengths are micrometres.
//
// Threads: generateLayerInsets runs a parallel loop over layers on all threads of the parallel
// runtime (OMP_NUM_THREADS); each iteration writes only its own layer of every model and its
// own support layer, so the result is the same on any thread count.

#include <atomic>
#include <functional>
#include <vector>

#include "model/mesh_layer.h"
#include "engine/support_layer.h"

class ConfigSettings;
class VolumeContainer;
class zelkVolume;

// Walls of one island at lineWidth / 2, 3 lineWidth / 2 ... inside its outline, at most
// wallCount of them; stops at the first wall that would be empty. With wallCount 0 the outline
// itself is the island's only entry. The combing boundary lies one line width inside.
void generatePartInsets(MeshLayerPart& part, int lineWidth, int wallCount);
// The same for a support island, which has no combing boundary.
void generateSupportPartInsets(SupportLayerPart& part, int lineWidth, int wallCount);

// Walls of every island of a layer; islands left without a wall are removed (the others keep
// their order) unless keepEmptyParts.
void generateInsets(MeshLayer& layer, int lineWidth, int wallCount, bool keepEmptyParts);
// Walls of every support island of a layer; support islands without a wall are always removed.
void generateSupportInsets(SupportLayer& layer, int lineWidth, int wallCount);

// The settings record a model prints with: the cartridge of its first part. A model without
// parts, or whose cartridge has no record, uses the first record. recordCount must be > 0.
int modelCartridge(const zelkVolume& model, int recordCount);
// index when it names a record, else 0 (the first record). recordCount must be > 0.
int recordOrFirst(int index, int recordCount);

// Walls of layer 0 of every model with the first-layer line width of its cartridge, then of
// support layer 0 with the support cartridge's line width and wall count. supportCartridge is
// the common profile's support cartridge index. Nothing happens without settings records.
void generateFirstLayerInsets(VolumeContainer& models, const std::vector<ConfigSettings>& configs,
                              int supportCartridge);

// Walls of layers 1 .. layerCount - 1 of every model, and of the support layers (which keep
// their outline as their only wall entry). In spiral mode the odd layers below the model
// cartridge's downSkinCount get five walls more. With checkThin, thinRegionFound is set when
// some island's outline is not covered by its first wall grown by 1.5 line widths; it is
// cleared first either way.
//
// cancelled is read before every layer; once set, the remaining layers are skipped. progress
// (may be empty) is called with the layer index only on the calling thread, before that
// layer's work; it is the place to poll the user's cancel button and set cancelled. Worker
// threads never call it. Returns false when the run was cancelled; the layers done so far stay.
bool generateLayerInsets(VolumeContainer& models, const std::vector<ConfigSettings>& configs,
                         int supportCartridge, int layerCount, bool checkThin,
                         std::atomic<bool>& cancelled, const std::function<void(int)>& progress,
                         bool& thinRegionFound);
