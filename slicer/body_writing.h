#pragma once

// The hand-over of the G-code body's layers between its two serial steps. Planning a layer
// (path order, combing, retraction, the minimal layer time) follows the head from layer to
// layer, and so does writing it (extrusion values, feed rates, retraction state, time
// estimate, the G-code text); but a layer can be planned as soon as the plan of the layer
// before it shows where the head will stand, without waiting for that layer's text. So the
// calling thread plans layer after layer while a writing thread turns the planned layers into
// text through the emitter, and the calling thread passes the written layers on, in order, to
// the body file and the host.
//
// Threads: submit, take and inFlight are called by the calling thread (the only one that
// talks to the host), work by the one writing thread; stop by either. A layer belongs to the
// calling thread until it is submitted, to the writing thread until it is written, and to the
// calling thread again once taken; the hand-overs go through the lock. Without a writing thread
// (one thread in all) submit writes the layer on the spot.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "gcode/layer_path_buffer.h"
#include "gcode/preview_path.h"

// One layer on its way: planned, then written, then passed on.
struct BodyLayerWork {
    int layer = 0;
    std::unique_ptr<LayerPathBuffer> buffer;  // the planned paths; freed once written
    std::string text;                         // the layer's G-code as written
    std::string lapTimes;  // its lap-time comments, apart: a cancel after the layer drops them
    std::vector<PreviewPath> preview;    // the moves for the host's layer preview
    std::size_t firstUseCount = 0;       // entries of the first-use list once it is written
};

class BodyWriting {
public:
    // write turns one planned layer into its text, preview and lap times; it is called once
    // per layer, in layer order. capacity (at least 1) bounds the layers submitted and not yet
    // taken back, which bounds the memory of planned paths and written text.
    BodyWriting(int capacity, std::function<void(BodyLayerWork&)> write);

    // Calling thread, before the first submit: whether a writing thread runs work().
    void setWritingThread(bool present) { writingThread_ = present; }
    int capacity() const { return static_cast<int>(slots_.size()); }
    // Calling thread: layers submitted and not yet taken back.
    int inFlight();
    // Calling thread: hands the next layer over; there must be room (inFlight() < capacity).
    // Without a writing thread the layer is written here.
    void submit(BodyLayerWork work);
    // Calling thread: the oldest layer in flight, once written. With wait false it returns
    // false at once when that layer is not written yet; either way false when nothing is in
    // flight. Throws std::bad_alloc once the writing thread ran out of memory (it has then
    // stopped).
    bool take(BodyLayerWork& out, bool wait);
    // Writing thread: writes the submitted layers in order until stopped.
    void work();
    // No further layer is wanted: the writing thread finishes the layer in hand and returns.
    void stop();

private:
    std::function<void(BodyLayerWork&)> write_;
    std::vector<BodyLayerWork> slots_;  // layer n in slot n % capacity
    std::mutex mutex_;
    std::condition_variable changed_;
    long submitted_ = 0;         // guarded by mutex_
    long written_ = 0;           // guarded by mutex_
    long taken_ = 0;             // guarded by mutex_
    bool stopped_ = false;       // guarded by mutex_
    bool outOfMemory_ = false;   // guarded by mutex_
    bool writingThread_ = false; // calling thread only
};
