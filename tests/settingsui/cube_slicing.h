#pragma once

// Slices a 20 mm cube on cartridge 1, placed in the middle of the current machine's bed, with
// the given profiles through a SlicingRun as the main window's Slice command runs it, and
// returns the finished G-code file (empty when the run failed).

#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "engine/volume_container.h"
#include "profiles/machine_profile.h"
#include "slicer/headless_host.h"
#include "slicer/slicing_run.h"
#include "slicer/zelk_fff_processor.h"
#include "tests/common/test_support.h"
#include "tests/model/mesh_builders.h"

inline QByteArray sliceCube(const std::vector<SliceProfile>& profiles,
                            const SliceProfileForCommon& common,
                            std::vector<ConfigSettings>& configs) {
    HeadlessHost engineHost;
    engineHost.thumbnail.clear();
    VolumeContainer scene;
    ZELKfffProcessor processor;
    processor.mainWindow = &engineHost;
    processor.models = &scene;
    SlicingRun run(processor, engineHost, scene);
    zelkVolume cube;
    meshbuild::addBox(cube, 0, 0, 0, 20000, 20000, 20000);
    meshbuild::finish(cube);
    cube.parts.back().cartridgeIndex = 0;
    cube.parts.back().name = QStringLiteral("cube");
    scene.appendVolume(cube);
    zelkVolume* placed = scene.getVolume(scene.count() - 1);
    placed->relink();
    placed->placement.translate(currentMachineProfile.machine_width.value / 2.0,
                                currentMachineProfile.machine_depth.value / 2.0, 10.0);

    engineHost.profiles = profiles;
    engineHost.adhesion = common.platform_adhesion.value;
    engineHost.supportCartridge = common.support_cartridge_index.value;
    ::testing::internal::CaptureStdout();
    const SlicingRunResult result = run.run(common, configs);
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(result.succeeded) << result.failure.toStdString();
    if (!result.succeeded) return QByteArray();
    const QByteArray file = testsupport::readAll(processor.finalTempPath);
    QFile::remove(processor.finalTempPath);
    return file;
}
