#pragma once

// One scene, one headless host and one processor, wired as one main window keeps them, with
// the slicing run the window starts on them.

#include "engine/volume_container.h"
#include "slicer/headless_host.h"
#include "slicer/slicing_run.h"
#include "slicer/zelk_fff_processor.h"

namespace slicertest {

struct Window {
    Window() {
        processor.mainWindow = &host;
        processor.models = &scene;
        host.thumbnail.clear();
    }
    HeadlessHost host;
    VolumeContainer scene;
    ZELKfffProcessor processor;
    SlicingRun run{processor, host, scene};
};

}  // namespace slicertest
