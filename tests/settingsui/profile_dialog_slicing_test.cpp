// From the advanced dialog to the printer: a value typed into the dialog and taken with OK
// reaches the sliced G-code and the recent profile files.

#include <gtest/gtest.h>

#include <QFile>

#include "engine/volume_container.h"
#include "profiles/profile_manager.h"
#include "slicer/headless_host.h"
#include "slicer/slicing_run.h"
#include "slicer/zelk_fff_processor.h"
#include "tests/model/mesh_builders.h"
#include "tests/settingsui/profile_dialog_fixture.h"

namespace {

// A value typed into the dialog's real spin box and taken with its OK button must appear at three
// stages: the host's profile record, the sliced G-code, and the saved recent profile file.
TEST_F(ProfileDialogTest, TemperatureTakenWithOkIsSlicedAndStored) {
    open();
    typeAndLeave("doubleSpinBox_print_temperature", QStringLiteral("215"));
    click("pushButton_ok");
    ASSERT_DOUBLE_EQ(profiles[0].print_temperature.value, 215);

    // The slicer runs without the main window. A headless host stands in for it, and the scene
    // holds one box mesh assigned to cartridge 0.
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
    // Moves the cube to the middle of the bed in x and y and lifts it 10 along z.
    placed->placement.translate(currentMachineProfile.machine_width.value / 2.0,
                                currentMachineProfile.machine_depth.value / 2.0, 10.0);

    // The engine reads profiles, adhesion and the support cartridge from its host. They are copied
    // in here, after OK has written them.
    engineHost.profiles = profiles;
    engineHost.adhesion = common.platform_adhesion.value;
    engineHost.supportCartridge = common.support_cartridge_index.value;
    ::testing::internal::CaptureStdout();
    // The run's console output is captured and then dropped.
    const SlicingRunResult result = run.run(common, configs);
    ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(result.succeeded) << result.failure.toStdString();
    const QByteArray file = testsupport::readAll(processor.finalTempPath);
    // Nozzle 0 is heated to the typed value, and the file header repeats it with six decimals.
    EXPECT_TRUE(file.contains("M109 T0 S215\t\t;Heat up 0th nozzle nozzle"));
    EXPECT_TRUE(file.contains(";Temperature_Nozzle(C) : 215.000000"));
    QFile::remove(processor.finalTempPath);

    ASSERT_TRUE(ProfileManager(&profiles, &common, &configs)
                    .saveRecentProfiles(QStringLiteral("advanced"), 2));
    SliceProfile recent;
    // Reading the stored file back shows that the saved profile kept the value taken with OK.
    ASSERT_TRUE(recent.load(
        appGlobals.recentProfileFolder + QStringLiteral("recent_profile_setting_value_1.ini"),
        false));
    EXPECT_DOUBLE_EQ(recent.print_temperature.value, 215);
}

}  // namespace
