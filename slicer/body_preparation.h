#pragma once

// The part of each body layer that does not depend on where the head stands, computed ahead of
// planning on worker threads of the parallel runtime, and the hand-over of those layers to the
// planning thread.
//
// Planning stays sequential in layer order: path order, combing and retraction follow the head
// from layer to layer. What the layer writers print inside each island (fill lines, skin lines,
// support patterns, tower fills) depends only on the layer's geometry and settings, so it is
// prepared for later layers while earlier ones are planned.
//
// Threads: the planning thread (the caller, thread 0 of the parallel region, which alone talks
// to the host) acquires and releases the layers in order; the worker threads call work(). Every
// layer is prepared by exactly one thread into its own slot; a slot is read only by the
// planning thread after it was handed over under the lock, and freed once planned (by a worker
// where there is one, so that the allocator that made it frees it). At most twice the
// look-ahead of slots hold fills at a time.
//
// Every wait ends however the thread waited for ends: a worker whose preparation throws
// (anything, a shortage or another exception) marks the preparation failed under the lock and
// wakes everyone, so the planning thread never waits for a layer nobody prepares any more and
// nothing leaves a worker (a thread of a parallel region, which the runtime would end the
// program for); the planning thread, done in any way, lets the workers go with stop().

#include <array>
#include <condition_variable>
#include <exception>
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

// The host's values that the preparation reads, taken on the planning thread before the worker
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
    // claimed or the planning stopped. Throws nothing: what a preparation throws stops the
    // preparation and goes to the planning thread.
    void work() noexcept;
    // Planning thread, layers in order: the layer's prepared slot, waiting while a worker still
    // prepares it, and preparing it here when no worker has claimed it yet. Once a worker's
    // preparation failed (the workers have then stopped) it throws what that preparation threw:
    // std::bad_alloc when it ran out of memory.
    const PreparedLayer& acquire(int layer);
    // Planning thread: the layer is planned; its slot is freed soon after (by a worker where
    // there is one).
    void release(int layer);
    // Planning thread: no further layer is wanted (all planned, cancelled or refused). Workers
    // finish the layer in hand and return.
    void stop();

private:
    enum class State : char { Unclaimed, Preparing, Ready, Released };

    void prepareLayers();
    // A worker ended by an exception: the first one is kept for the planning thread, every
    // thread is let go.
    void fail(std::exception_ptr thrown) noexcept;

    std::function<void(int, PreparedLayer&)> prepare_;
    std::vector<PreparedLayer> slots_;
    static constexpr int kWakeBatch = 4;

    std::mutex mutex_;
    // Workers wait for room to claim a layer, the planning thread for the layer it needs; each
    // is notified only while someone waits.
    std::condition_variable roomReady_;
    std::condition_variable layerReady_;
    int workersWaiting_ = 0;     // guarded by mutex_
    int awaited_ = -1;           // the layer the planning thread waits for; guarded by mutex_
    std::vector<State> states_;  // guarded by mutex_
    int nextClaim_ = 0;          // guarded by mutex_
    int released_ = 0;           // layers planned; guarded by mutex_
    int freed_ = 0;              // layers whose slot was emptied; guarded by mutex_
    int lookahead_;
    bool stopped_ = false;  // guarded by mutex_
    // What a worker's failed preparation threw; guarded by mutex_.
    std::exception_ptr failure_;
};
