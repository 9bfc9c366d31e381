#pragma once

// One scene, one headless host and one processor, wired as one main window keeps them, with
// the slicing run the window starts on them; and a test fixture that gives each test a folder
// of its own and puts back the process-wide folders and machine description it changed.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/volume_container.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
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

class PrinterFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        savedGlobals = appGlobals;
        savedMachine = currentMachineProfile;
    }
    void TearDown() override {
        appGlobals = savedGlobals;
        currentMachineProfile = savedMachine;
    }

    QTemporaryDir dir;
    AppGlobals savedGlobals;
    MachineProfile savedMachine;
};

}  // namespace slicertest
