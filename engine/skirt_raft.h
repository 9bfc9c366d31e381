#pragma once

// The skirt or brim rings and the raft outline around the first layer of the models, and the
// check that they (and the wipe tower) stay on the bed. They run on the GUI thread after the
// walls, skins, support and wipe tower of the run exist, and leave their results in the
// scene's stores for the layer writers. All geometry is in micrometres with miter joins.

#include <cstdint>
#include <functional>
#include <vector>

#include "base/polygon.h"

class ConfigSettings;
class VolumeContainer;

// The printable area of the bed in the engine's frame, micrometres (bounds included).
struct BedRectangle {
    std::int64_t minX = 0;
    std::int64_t minY = 0;
    std::int64_t maxX = 0;
    std::int64_t maxY = 0;
};

// Rebuilds the scene's skirt: lineCount rings around everything printed on the first layer
// (the islands of every model's layer 0, the support at supportHeight with features narrower
// than two lines removed, the wipe tower's footprint), the first at distance + lineWidth / 2
// and each further one lineWidth outside the previous. Holes in a ring smaller than
// 100 line widths squared are filled. While the rings together stay shorter than minLength,
// one more ring follows. A distance of 0 gives a brim touching the models. No ring at all
// when lineCount is 0 or less. With a bed, no ring follows one that reaches closer than
// margin to the bed's edge: such a skirt cannot be printed, and further rings only grow.
// Returns the number of rings made (with a bed, the last of them is the one that left it).
// Throws EngineBudgetExceeded when the rings pass kSkirtRingBudget or kSkirtPointBudget.
int generateSkirt(VolumeContainer& models, int distance, int lineWidth, int lineCount,
                  int minLength, int supportHeight, const BedRectangle* bed = nullptr,
                  std::int64_t margin = 0);

// Rebuilds the scene's raft outline: the islands of every model's layer 0 and the support on
// the plate (with features narrower than six lineWidth removed) grown by margin, and the wipe
// tower's outer ring on layer 0 grown by towerMargin.
void generateRaftOutline(VolumeContainer& models, int margin, int lineWidth, int towerMargin);

// The machine's shift of its printable area, whole millimetres (the machine file's
// machine_width_offset and machine_depth_offset), handed in by the slicing run.
struct BedOffsets {
    int x = 0;
    int y = 0;
};

// The bed of the first cartridge's settings (machineWidth by machineDepth, centred on the
// origin when machineCenterIsZero) shifted by the machine's offsets.
BedRectangle bedRectangle(const ConfigSettings& first, const BedOffsets& offsets);

// How far a line of this width must keep its centre from the bed edge: half its diagonal,
// trunc(width * sqrt(2) / 2), so that a corner of the line stays on the bed.
std::int64_t bedMargin(int lineWidth);

// True when every point of the set lies at least margin inside the bed.
bool insideBed(const PolygonSet& set, const BedRectangle& bed, std::int64_t margin);

// Lines of every raft layer (base, interface and each surface layer) across the extent of the
// scene's raft outline, at the line spacings and surface layer count of the settings the raft
// prints with; 0 without a raft outline.
double estimatedRaftLines(const VolumeContainer& models, const ConfigSettings& raft);

// The first part of the stage's geometry found off the bed, checked in this order: the wipe
// tower's base (its outer square on layers 0-4), its outer square on the later layers, its
// inner square on any layer, the skirt or brim (ring: the ring that left, counted from 0), the
// wipe tower's share of the raft (its outer ring grown by the tower's raft margin) and the
// rest of the raft outline.
struct OffBed {
    enum class Part { None, TowerBase, TowerOuter, TowerInner, Skirt, RaftTower, Raft };
    Part part = Part::None;
    int ring = 0;
};

// The stage: skirt or brim (with a raft: the skirt beyond the raft and the raft outline),
// then the host's model extents are refreshed through updateModelBounds (3 with a raft, else
// 0; may be empty), then the bed check. configs are the processor's records, one per
// cartridge (at least one); adhesionCartridge picks the record of the cartridge that prints
// skirt, brim or raft (an index without a record falls back to the first); offsets shift the
// bed. Returns false, without the timing line, when a point of the skirt, the raft outline
// or any layer's square of the wipe tower lies off the bed, and then tells offBed (when given)
// which part left it first; the caller refuses the print naming the setting. Throws
// EngineBudgetExceeded when the skirt or the raft passes its budget (see engine_budget.h).
bool generatingSkirtRaft(VolumeContainer& models, const std::vector<ConfigSettings>& configs,
                         int adhesionCartridge, const BedOffsets& offsets,
                         const std::function<void(int)>& updateModelBounds,
                         OffBed* offBed = nullptr);
