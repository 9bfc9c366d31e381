#pragma once

// The skin-and-sparse stage of a run. For every island of every model and of the support
// store it derives, from the walls of the layers around it:
// - the skin area: the inner area (inside the innermost wall) that the innermost walls a given
//   number of layers below or above do not cover, plus thin gaps between the first two walls;
//   split into skin parts, each with a bridge direction;
// - the sparse area: the inner area minus a slightly smaller solid region, so that sparse
//   infill runs under the edges of the skin and under small skin islands.
// All lengths are micrometres; areas are compared in square millimetres.
//
// Threads: generateSkinsAndSparse runs a parallel loop over layers on all threads of the
// parallel runtime (OMP_NUM_THREADS). An iteration writes only the skin and sparse members of
// its own layer's parts and reads the walls, boxes and outlines of other layers, which no
// iteration changes, so the result is the same on any thread count.

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

#include "model/mesh_layer.h"
#include "engine/support_layer.h"

class ConfigSettings;
class VolumeContainer;
class zelkVolume;

// Skin area, skin parts and bridge angles of every part of layer n of the model. lineWidth is
// the layer's line width, downCount and upCount the look-down and look-up distances in layers,
// overlapPercent the overlap of the wall gap fill.
void generateSkins(int n, zelkVolume& model, int lineWidth, int downCount, int upCount,
                   int overlapPercent);
// Sparse area of every part of layer n of the model.
void generateSparse(int n, zelkVolume& model, int lineWidth, int downCount, int upCount);
// The same two on support layer n of the scene's support store (nothing when it has no such
// layer).
void generateSupportSkins(int n, VolumeContainer& models, int lineWidth, int downCount, int upCount,
                          int overlapPercent);
void generateSupportSparse(int n, VolumeContainer& models, int lineWidth, int downCount,
                           int upCount);

// The direction in which a skin part bridges from one island of the previous layer to
// another: degrees 0..359 from +y toward +x, pointing from the centre of the larger island it
// rests on to the centre of the second largest. -1 when it rests on fewer than two islands or
// on more than five polygons (holes counted).
int bridgeAngle(const PolygonSet& skinPart, const MeshLayer& previous);
int supportBridgeAngle(const PolygonSet& skinPart, const SupportLayer& previous);

// The whole stage over layers 0 .. layerCount - 1: per layer, skins then sparse areas of every
// model that has the layer, with its cartridge's settings (in spiral mode a model is skipped
// from its cartridge's downSkinCount up), then of the support layer with the support
// cartridge's settings. Layer 0 uses layer0extrusionWidth, every other layer extrusionWidth.
//
// The support of a layer uses the record of the cartridge that prints it: with colourByLayer
// the cartridge of the band holding the layer (bands as (first layer, cartridge), ascending;
// fewer than two bands give cartridge 0), else the first record's supportExtruder. A cartridge
// without a record falls back to the first record.
//
// cancelled is read before every layer; once set, the remaining layers are skipped. progress
// (may be empty) is called with the layer index only on the calling thread, before that
// layer's work; it is the place to poll the user's cancel button and set cancelled. Worker
// threads never call it. Returns false when the run was cancelled; the layers done so far stay.
bool generateSkinsAndSparse(VolumeContainer& models, const std::vector<ConfigSettings>& configs,
                            bool colourByLayer,
                            const std::vector<std::pair<int, int>>& cartridgeBands, int layerCount,
                            std::atomic<bool>& cancelled, const std::function<void(int)>& progress);
