#pragma once

// The hand-over of the G-code body's layers between its serial steps. Planning a layer (path
// order, combing, retraction, the minimal layer time) follows the head from layer to layer, and
// so does writing it (extrusion values, feed rates, retraction state, the G-code text) and
// summing its print time; but a layer can be planned as soon as the plan of the layer before
// it shows where the head will stand, written as soon as that layer is written, and timed from
// the steps its writing recorded. So the calling thread plans layer after layer, a writing
// thread turns the planned layers into text through the emitter, a timing thread works out
// their print times and lap-time comments, and the calling thread passes the finished layers
// on, in order, to the body file and the host.
//
// Threads: submit, take and inFlight are called by the calling thread (the only one that
// talks to the host), work by the writing and the timing thread; stop by any. A layer belongs
// to the calling thread until it is submitted, then to the writing thread, then to the timing
// thread, and to the calling thread again once taken; every hand-over goes through the lock.
// With fewer helper threads the steps without a thread of their own run on the thread of the
// step before (with none, submit does everything on the spot). Each thread knows its own steps:
// a helper is told them when it starts (work's step), the calling thread how many helpers run
// (setHelpers); no thread reads what another one was told, so the helpers may start before or
// after the calling thread learns the count.
//
// Every wait ends however the thread waited for ends: a helper whose step throws (anything, a
// shortage or another exception) marks the writing failed under the lock and wakes everyone,
// so the calling thread never waits for a layer nobody writes or times any more and nothing
// leaves a helper (a thread of a parallel region, which the runtime would end the program for);
// the calling thread, done in any way, lets the helpers go with stop().

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "gcode/layer_path_buffer.h"
#include "gcode/motion_time_record.h"
#include "gcode/preview_path.h"

// One layer on its way: planned, written, timed, passed on.
struct BodyLayerWork {
    int layer = 0;
    std::unique_ptr<LayerPathBuffer> buffer;  // the planned paths; written, then freed
    std::string text;                         // the layer's G-code as written
    std::size_t textLineFeeds = 0;            // its "\n" characters, counted by the timing
    MotionTimeRecord time;                    // the steps of its print-time estimate
    std::string lapTimes;  // its lap-time comments, apart: a cancel after the layer drops them
    std::size_t lapTimeLineFeeds = 0;
    std::vector<PreviewPath> preview;  // the moves for the host's layer preview
    // An earlier layer's preview, already handed to the host, for the writing thread to free.
    std::vector<PreviewPath> spentPreview;
    std::size_t firstUseCount = 0;  // entries of the first-use list once it is written
};

class BodyWriting {
public:
    // A helper's steps: writing (with a timing thread beside it), writing and timing (alone),
    // or timing.
    enum class Step { Write, WriteAndTime, Time };

    // write and time are called once per layer each, in layer order (time after write).
    // capacity (at least 1) bounds the layers submitted and not yet taken back, which bounds
    // the memory of planned paths and written text.
    BodyWriting(int capacity, std::function<void(BodyLayerWork&)> write,
                std::function<void(BodyLayerWork&)> time);

    // Calling thread, before its first submit: how many helper threads run work() (0, 1 for
    // a writing thread that also times, 2 for a writing and a timing thread). Read by the
    // calling thread only.
    void setHelpers(int helpers) { helpers_ = helpers; }
    int capacity() const { return static_cast<int>(slots_.size()); }
    // Calling thread: layers submitted and not yet taken back.
    int inFlight();
    // Calling thread: hands the next layer over; there must be room (inFlight() < capacity).
    void submit(BodyLayerWork work);
    // Calling thread: the oldest layer in flight, once timed. With wait false it returns false
    // at once when that layer is not ready; either way false when nothing is in flight. Once a
    // helper's step failed (the helpers have then stopped) it throws what that step threw:
    // std::bad_alloc when it ran out of memory.
    bool take(BodyLayerWork& out, bool wait);
    // Helper threads: do the step for the layers in order until stopped. With one helper it
    // runs WriteAndTime, with two one runs Write and the other Time. Throws nothing: what a
    // step throws stops the helpers and goes to the calling thread.
    void work(Step step) noexcept;
    // No further layer is wanted: the helpers finish the layer in hand and return.
    void stop();

private:
    BodyLayerWork& slot(long index) {
        return slots_[static_cast<std::size_t>(index) % slots_.size()];
    }

    std::function<void(BodyLayerWork&)> write_;
    std::function<void(BodyLayerWork&)> time_;
    std::vector<BodyLayerWork> slots_;  // layer n in slot n % capacity
    void doStep(Step step);
    // A helper ended by an exception: the first one is kept for the calling thread, every
    // thread is let go.
    void fail(std::exception_ptr thrown) noexcept;
    void wakeAll();

    // A sleeping helper is woken once this many layers wait for it (or the calling thread
    // waits for it): every wake-up costs a switch of threads, and may take the processor from
    // the calling thread, whose planning sets the pace.
    static constexpr long kWakeBatch = 3;

    std::mutex mutex_;
    // One condition per waiting thread, each notified only while that thread sleeps.
    std::condition_variable writerReady_;  // a layer was submitted, or stop
    std::condition_variable timerReady_;   // a layer was written, or stop
    std::condition_variable takerReady_;   // a layer was timed, or a helper failed
    bool writerWaiting_ = false;           // guarded by mutex_
    bool timerWaiting_ = false;            // guarded by mutex_
    bool takerWaiting_ = false;            // guarded by mutex_
    long submitted_ = 0;                   // guarded by mutex_
    long written_ = 0;                     // guarded by mutex_
    long timed_ = 0;                       // guarded by mutex_
    long taken_ = 0;                       // guarded by mutex_
    bool stopped_ = false;                 // guarded by mutex_
    std::exception_ptr failure_;           // what a failed step threw; guarded by mutex_
    int helpers_ = 0;                      // the calling thread's, set before its first submit
};
