#pragma once

// The part of each body layer that does not depend on where the head stands, computed ahead of
// writing on the worker threads of the parallel runtime, and the hand-over of those layers to
// the writing thread.
//
// Writing stays sequential in layer order: path order, combing, retraction and the G-code text
// follow the head from layer to layer. What the layer writers print inside each island (fill
// lines, skin lines, support patterns, tower fills) depends only on the layer's geometry and
// settings, so it is prepared for later layers while earlier ones are written.
//
// Threads: the writing thread (the caller, thread 0 of the parallel region, which alone talks to
// the host) acquires and releases the layers in order; the other threads call work(). Every
// layer is prepared by exactly one thread into its own slot; a slot is read only by the writing
// thread after it was handed over under the lock, and freed once written.

#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "base/polygon.h"
#include "engine/engine_values.h"

class SliceProfile;

// One island of a model layer: its sparse fill (lines or rings), its skin fill, and the outline
// of its skin area half a line width inward that the walls print when the skin outline is on.
struct PreparedMeshPart {
    PolygonSet infill;
    PolygonSet skin;
    PolygonSet skinOutline;
};

// One support island: its pattern lines and, with the support interface on, its interface.
struct PreparedSupportPart {
    PolygonSet lines;
    PolygonSet interface;
};

struct PreparedLayer {
    // Per model of the scene, per island of its layer (empty beyond the model's layers).
    std::vector<std::vector<PreparedMeshPart>> models;
    // Per island of the support layer, in the support layer's order.
    std::vector<PreparedSupportPart> support;
    // The fill lines of the tower squares: per settings record, for region 0 (the outer ring)
    // and region 1 (the inner square). Empty without a tower on this layer.
    std::vector<std::array<PolygonSet, 2>> tower;
};

// The host's values that the preparation reads, taken on the writing thread before the worker
// threads start: the host is never called from them.
struct LayerPreparationInput {
    bool colourByLayer = false;
    std::vector<CartridgeBand> bands;
    const SliceProfile* firstProfile = nullptr;  // not owned; sets the tower's fill ramp
};

class BodyPreparation {
public:
    // prepare fills the slot of one layer; it is called on any thread, one layer at a time per
    // thread. lookahead (at least 1) bounds how many layers stand prepared or in preparation
    // beyond the last released one, which keeps the memory of the prepared layers small.
    BodyPreparation(int layerCount, int lookahead,
                    std::function<void(int layer, PreparedLayer& slot)> prepare);

    // Worker threads: prepare the next unclaimed layer, in layer order, until every layer is
    // claimed or the writing stopped.
    void work();
    // Writing thread, layers in order: the layer's prepared slot, waiting while a worker still
    // prepares it, and preparing it here when no worker has claimed it yet. Throws
    // std::bad_alloc once a worker ran out of memory (the workers have then stopped).
    const PreparedLayer& acquire(int layer);
    // Writing thread: the layer is written; its slot is freed.
    void release(int layer);
    // Writing thread: no further layer is wanted (all written, cancelled or refused). Workers
    // finish the layer in hand and return.
    void stop();

private:
    enum class State : char { Unclaimed, Preparing, Ready, Released };

    std::function<void(int, PreparedLayer&)> prepare_;
    std::vector<PreparedLayer> slots_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<State> states_;  // guarded by mutex_
    int nextClaim_ = 0;          // guarded by mutex_
    int released_ = 0;           // layers written and freed; guarded by mutex_
    int lookahead_;
    bool stopped_ = false;      // guarded by mutex_
    bool outOfMemory_ = false;  // a worker's preparation failed; guarded by mutex_
};
