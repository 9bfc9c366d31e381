/*
 * Checks how ProfileConverter turns a cartridge profile and a common-settings record into the
 * integer ConfigSettings, and checks the wallLineWidth and wallLineCount helpers. Each test edits
 * the fixture's profile_ or the global currentMachineProfile. It then converts through convert(),
 * which builds the common record from the same profile. Tests call buildConfigSettings directly
 * when an earlier record must be reused or the common record must differ. Millimetre values arrive
 * as micrometres truncated toward zero. Several branches write only some fields, so a result can
 * depend on what the record passed in already held.
 */
#include "profiles/profile_converter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class ProfileConverterTest : public ::testing::Test {
protected:
    // currentMachineProfile is a global that tests change, so it is copied here and restored in
    // TearDown; without that, one test's machine edits would leak into the next.
    void SetUp() override {
        saved_ = currentMachineProfile;
        setMachineProfileDefaults(currentMachineProfile);  // 210 x 200 mm, origin in a corner
        profile_.setDefaults();
    }
    void TearDown() override { currentMachineProfile = saved_; }

    // Converts profile_ with a common record taken from it, so that the profile's own shared
    // settings are the ones converted.
    ConfigSettings convert() {
        // Filling the common record from profile_ makes the shared settings agree with the
        // profile; a default-built record would override them, as TheProfilePassedInIsUnchanged
        // shows.
        SliceProfileForCommon common;
        common.takeFrom(profile_);
        ConfigSettings config;
        ProfileConverter().buildConfigSettings(profile_, common, config);
        return config;
    }

    // Copy of the global machine profile taken before each test.
    MachineProfile saved_;
    SliceProfile profile_;
};

// A default-built common record supplies its own shared values here: 0.2 mm layers, support
// placement 0 and adhesion 3, whatever profile_ holds.
TEST_F(ProfileConverterTest, BuiltInDefaults) {
    // The built-in cartridge profile with the built-in common profile over it.
    ConfigSettings c;
    ProfileConverter().buildConfigSettings(profile_, SliceProfileForCommon(), c);

    EXPECT_EQ(c.material, "PLA");
    EXPECT_EQ(c.print_temperature, 210);
    EXPECT_EQ(c.preheatThresholdTime, 300);
    EXPECT_EQ(c.nozzleCoolingRate, 10000);
    EXPECT_EQ(c.nozzleHeatingRate, 400);
    EXPECT_EQ(c.layerThickness, 200);         // common 0.2 mm
    EXPECT_EQ(c.initialLayerThickness, 200);  // common first layer 0: the layer height
    EXPECT_EQ(c.filamentDiameter, 1750);
    EXPECT_EQ(c.extrusionWidth, 400);  // 0.8 mm wall with a 0.4 mm nozzle
    EXPECT_EQ(c.layer0extrusionWidth, 400);
    EXPECT_EQ(c.insetCount, 2);
    EXPECT_EQ(c.downSkinCount, 3);  // ceil((0.6 - 0.0001) / 0.2)
    EXPECT_EQ(c.upSkinCount, 3);
    // 0.4 mm × 100 / 15 = 2.6667 mm, truncated to 2666 µm.
    EXPECT_EQ(c.sparseInfillLineDistance, 2666);  // 0.4 mm at 15 %
    EXPECT_EQ(c.retractionAmount, 6000);
    EXPECT_EQ(c.retractionSpeed, 120);
    EXPECT_EQ(c.retractionMinimalDistance, 1500);
    EXPECT_EQ(c.minimalExtrusionBeforeRetraction, 20);
    EXPECT_EQ(c.toolchangeRetractionAmount, 16500);
    EXPECT_EQ(c.toolchangeLoweringBed, 200);
    EXPECT_EQ(c.toolchangeExtraRestartAmount, -500);
    EXPECT_EQ(c.supportAngle, -1);  // common placement 0: no support
    EXPECT_EQ(c.supportEverywhere, 0);
    EXPECT_EQ(c.supportExtruder, 0);
    EXPECT_EQ(c.supportType, 2);
    // Same rule: 0.4 mm × 100 / 20 = 2.0 mm, so 2000 µm.
    EXPECT_EQ(c.supportLineDistance, 2000);  // 20 %
    EXPECT_EQ(c.supportXYDistance, 800);
    EXPECT_EQ(c.supportZDistance, 200);
    // Common adhesion 3: the raft block.
    EXPECT_EQ(c.skirtDistance, 0);
    EXPECT_EQ(c.skirtLineCount, 0);
    EXPECT_EQ(c.raftMargin, 2000);
    EXPECT_EQ(c.raftLineSpacing, 1000);
    EXPECT_EQ(c.raftBaseThickness, 300);
    EXPECT_EQ(c.raftBaseLinewidth, 1000);
    EXPECT_EQ(c.raftInterfaceThickness, 270);
    EXPECT_EQ(c.raftInterfaceLinewidth, 400);
    EXPECT_EQ(c.raftInterfaceLineSpacing, 800);
    EXPECT_EQ(c.raftSurfaceThickness, 300);
    EXPECT_EQ(c.raftSurfaceLinewidth, 400);
    EXPECT_EQ(c.raftSurfaceLineSpacing, 400);
    EXPECT_EQ(c.raftSurfaceLayers, 2);
    EXPECT_EQ(c.raftAirGapAll, 0);
    EXPECT_EQ(c.raftAirGapLayer0, 250);
    EXPECT_EQ(c.raftInsetOffset, 500);
    EXPECT_EQ(c.raftTemperatureControl, 0);
    EXPECT_EQ(c.raftInclineEnabled, 0);
    EXPECT_EQ(c.fanFullOnLayerNr, 2);  // (600 - 200 - 1) / 200 + 1
    EXPECT_EQ(c.fanSpeedRegular, 50);
    EXPECT_EQ(c.inset0Speed, 50);  // 0 means the print speed
    EXPECT_EQ(c.infillSpeed, 50);
    EXPECT_EQ(c.bottomLayerSpeed, 10);
    EXPECT_EQ(c.moveSpeed, 150);
    EXPECT_EQ(c.enableCombing, 1);
    EXPECT_EQ(c.multiVolumeOverlap, 150);
    EXPECT_EQ(c.fixHorrible, 0x1);
    EXPECT_EQ(c.wipeTowerEnabled, 0);
    EXPECT_EQ(c.wipeTowerOuterSize, 9000);
    EXPECT_EQ(c.wipeTowerLineWidth, 1200);
    EXPECT_EQ(c.wipeTowerLineDistance, 800);
    EXPECT_EQ(c.wipeTowerFlow, 100);
    EXPECT_EQ(c.machineWidth, 210000);
    EXPECT_EQ(c.machineDepth, 200000);
    EXPECT_EQ(c.objectPosition.X, 0);
    // Each layer change moves Z by one layer thickness in millimetres with three decimals, once up
    // and once down.
    EXPECT_EQ(c.layerUpCode, "G0 Z0.200\n");
    EXPECT_EQ(c.layerDownCode, "G0 Z-0.200\n");
}

// In every case above 1.5 nozzles without spiralize or simple mode, the width is the wall divided
// by the count: 0.8 / 2 = 0.4, 1.0 / 2 = 0.5, 0.7 / 2 = 0.35. Spiralize and simple mode give one
// line as wide as the wall. A 0.005 mm wall gives a count of 0 in every mode.
TEST_F(ProfileConverterTest, WallWidthAndCount) {
    struct Case {
        double wall, nozzle;
        bool spiralize, simple;
        double width;
        int count;
    };
    const Case cases[] = {
        {0.8, 0.4, false, false, 0.4, 2},
        {1.2, 0.4, false, false, 0.4, 3},  // 1.2 / 0.3999 gives 3 walls
        {0.6, 0.4, false, false, 0.6, 1},  // 0.6 is not above 1.5 x 0.4
        {0.7, 0.4, false, false, 0.35, 2},
        {1.0, 0.4, false, false, 0.5, 2},
        {0.3, 0.4, false, false, 0.3, 1},
        {0.005, 0.4, false, false, 0.4, 0},
        {0.005, 0.4, true, false, 0.005, 0},  // spiralize: width w, but still no wall
        {1.2, 0.4, true, false, 1.2, 1},
        {1.2, 0.4, false, true, 1.2, 1},
    };
    for (const Case& c : cases) {
        profile_.wall_thickness.value = c.wall;
        profile_.nozzle_size.value = c.nozzle;
        profile_.spiralize = c.spiralize;
        profile_.simple_mode = c.simple;
        EXPECT_NEAR(wallLineWidth(profile_), c.width, 1e-12) << c.wall << " " << c.nozzle;
        EXPECT_EQ(wallLineCount(profile_), c.count) << c.wall << " " << c.nozzle;
    }
}

// At 100 % the line distance equals the extrusion width and both skin counts are 10000, even with
// both solid flags off; at 0 % the distance is -1 and an unset solid flag gives 0 skin layers.
TEST_F(ProfileConverterTest, InfillDensityAndSkins) {
    profile_.fill_density.value = 100;
    profile_.solid_top = false;
    profile_.solid_bottom = false;
    ConfigSettings c = convert();
    EXPECT_EQ(c.sparseInfillLineDistance, c.extrusionWidth);
    EXPECT_EQ(c.downSkinCount, 10000);
    EXPECT_EQ(c.upSkinCount, 10000);

    profile_.fill_density.value = 0;
    profile_.solid_top = true;
    c = convert();
    EXPECT_EQ(c.sparseInfillLineDistance, -1);
    EXPECT_EQ(c.downSkinCount, 0);
    EXPECT_EQ(c.upSkinCount, 2);  // 0.6 / 0.4: ceil(1.49975)

    profile_.layer_height.value = 0.25;
    profile_.solid_bottom = true;
    // 0.25 mm layers: ceil((0.6 - 0.0001) / 0.25) = ceil(2.3996) = 3 bottom layers.
    c = convert();
    EXPECT_EQ(c.downSkinCount, 3);
    profile_.layer_height.value = 0.2;
    // 0.2 mm layers give ceil(2.9995) = 3 top layers as well.
    EXPECT_EQ(convert().upSkinCount, 3);
}

TEST_F(ProfileConverterTest, FanLayer) {
    profile_.fan_full_height.value = 0.6;
    profile_.layer0_thickness.value = 0.3;
    profile_.layer_height.value = 0.2;
    // Integer arithmetic in micrometres: (600 - 300 - 1) / 200 + 1 = 1 + 1 = 2.
    EXPECT_EQ(convert().fanFullOnLayerNr, 2);
    profile_.fan_full_height.value = 0;
    // A full-fan height of 0 puts the full fan at layer 0.
    EXPECT_EQ(convert().fanFullOnLayerNr, 0);
}

// A zero layer height becomes 1000 µm in layerThickness, but the layer G-code still moves by
// 0.000, so that text does not follow layerThickness. Down skin: ceil(0.5999 / 1.0) = 1.
TEST_F(ProfileConverterTest, ZeroLayerHeight) {
    profile_.layer_height.value = 0;
    profile_.layer0_thickness.value = 0;
    const ConfigSettings c = convert();
    EXPECT_EQ(c.layerThickness, 1000);
    EXPECT_EQ(c.initialLayerThickness, 0);
    EXPECT_EQ(c.downSkinCount, 1);
    EXPECT_EQ(c.fanFullOnLayerNr, 0);
    EXPECT_EQ(c.layerUpCode, "G0 Z0.000\n");
}

// Placement 0 gives angle -1 and extruder 0 even with index 1 on a two-extruder machine.
TEST_F(ProfileConverterTest, Support) {
    profile_.support_placement.value = 0;
    profile_.support_cartridge_index.value = 1;
    currentMachineProfile.extruder_count.value = 2;
    ConfigSettings c = convert();
    EXPECT_EQ(c.supportAngle, -1);
    EXPECT_EQ(c.supportEverywhere, 0);
    EXPECT_EQ(c.supportExtruder, 0);

    // Placement 2 sets everywhere, a support angle of 0 comes out as 1, and index 1 selects
    // extruder 1.
    profile_.support_placement.value = 2;
    profile_.support_angle.value = 0;
    c = convert();
    EXPECT_EQ(c.supportAngle, 1);
    EXPECT_EQ(c.supportEverywhere, 1);
    EXPECT_EQ(c.supportExtruder, 1);

    // An index of 2 or more leaves the field as it was.
    profile_.support_cartridge_index.value = 2;
    // Reusing c with a direct call shows the field is not written; convert() would start from a
    // fresh record and hide that.
    c.supportExtruder = 7;
    SliceProfileForCommon common;
    common.takeFrom(profile_);
    ProfileConverter().buildConfigSettings(profile_, common, c);
    EXPECT_EQ(c.supportExtruder, 7);

    // With one extruder, index 1 falls back to extruder 0.
    currentMachineProfile.extruder_count.value = 1;
    profile_.support_cartridge_index.value = 1;
    c = convert();
    EXPECT_EQ(c.supportEverywhere, 1);
    EXPECT_EQ(c.supportExtruder, 0);

    // A support fill rate of 0 gives line distance -1, as 0 % infill does.
    profile_.support_fill_rate.value = 0;
    EXPECT_EQ(convert().supportLineDistance, -1);
}

// Zero raft line widths fall back to the 0.4 mm nozzle, giving 400 µm. The interface spacing of
// 800 is twice that width. A zero raft line spacing comes out as 100 µm.
TEST_F(ProfileConverterTest, RaftBlock) {
    profile_.platform_adhesion.value = 3;
    profile_.nozzle_size.value = 0.4;
    profile_.raft_interface_linewidth.value = 0;
    profile_.raft_surface_linewidth.value = 0;
    profile_.raft_line_spacing.value = 0;
    profile_.raft_airgap_all.value = 0.1;
    profile_.raft_airgap_layer0.value = 0.2;
    profile_.raft_inset_enabled = true;
    profile_.raft_inset_offset.value = 0.7;
    profile_.raft_temperature_control = true;
    profile_.adhesion_cartridge_index.value = 1;
    ConfigSettings c = convert();
    EXPECT_EQ(c.adhesionExtruder, 1);
    EXPECT_EQ(c.raftInterfaceLinewidth, 400);
    EXPECT_EQ(c.raftInterfaceLineSpacing, 800);
    EXPECT_EQ(c.raftSurfaceLinewidth, 400);
    // The expected first-layer gap of 300 µm equals its own 200 plus the 100 µm gap set for all
    // layers.
    EXPECT_EQ(c.raftLineSpacing, 100);
    EXPECT_EQ(c.raftAirGapAll, 100);
    EXPECT_EQ(c.raftAirGapLayer0, 300);

    // Brim clears the raft block but keeps the inset and temperature settings of the raft.
    profile_.platform_adhesion.value = 2;
    profile_.raft_inset_enabled = false;
    profile_.raft_temperature_control = false;
    // The same c is rebuilt for brim. The profile now turns inset and temperature control off, yet
    // the fields keep the raft run's values, so the brim branch does not write them.
    SliceProfileForCommon common;
    common.takeFrom(profile_);
    ProfileConverter().buildConfigSettings(profile_, common, c);
    EXPECT_EQ(c.raftMargin, 0);
    EXPECT_EQ(c.raftAirGapLayer0, 0);
    EXPECT_EQ(c.raftInsetEnabled, 1);
    EXPECT_EQ(c.raftInsetOffset, 700);
    EXPECT_EQ(c.raftTemperatureControl, 1);
    // Brim writes its line count into the skirt fields with a distance of 0.
    EXPECT_EQ(c.skirtLineCount, 20);
    EXPECT_EQ(c.skirtDistance, 0);
}

// With adhesion 0 only skirtLineCount is zeroed. Distance, minimum length and adhesion extruder
// keep whatever the record held.
TEST_F(ProfileConverterTest, AdhesionBranchesLeaveUnnamedFieldsAlone) {
    ConfigSettings c;
    c.skirtDistance = 1234;
    c.skirtMinLength = 4321;
    c.adhesionExtruder = 5;
    profile_.platform_adhesion.value = 0;
    SliceProfileForCommon common;
    common.takeFrom(profile_);
    ProfileConverter().buildConfigSettings(profile_, common, c);
    EXPECT_EQ(c.skirtLineCount, 0);
    EXPECT_EQ(c.skirtDistance, 1234);
    EXPECT_EQ(c.skirtMinLength, 4321);
    EXPECT_EQ(c.adhesionExtruder, 5);

    // Skirt adhesion: 3 mm distance, one line, 150 mm minimum length, all in micrometres.
    profile_.platform_adhesion.value = 1;
    c = convert();
    EXPECT_EQ(c.skirtDistance, 3000);
    EXPECT_EQ(c.skirtLineCount, 1);
    EXPECT_EQ(c.skirtMinLength, 150000);
}

// A spiralized 0.005 mm wall gives a 5 µm width and no insets. Without spiralize the width is the
// 0.4 mm nozzle, still with no insets.
TEST_F(ProfileConverterTest, WallRulesInTheRecord) {
    profile_.wall_thickness.value = 0.005;
    profile_.spiralize = true;
    ConfigSettings c = convert();
    EXPECT_EQ(c.extrusionWidth, 5);
    EXPECT_EQ(c.insetCount, 0);
    profile_.spiralize = false;
    c = convert();
    EXPECT_EQ(c.extrusionWidth, 400);
    EXPECT_EQ(c.insetCount, 0);

    // In simple mode the record has one 1.2 mm line but insetCount 0, while wallLineCount returns
    // 1 for the same profile.
    profile_.simple_mode = true;
    profile_.wall_thickness.value = 1.2;
    c = convert();
    EXPECT_EQ(c.insetCount, 0);
    EXPECT_EQ(c.extrusionWidth, 1200);
}

// 1.005 mm is held as 1.00499… and truncates to 1004 µm, and -0.0019 mm gives -1.9, truncated
// toward zero to -1. 215.9 °C becomes 215. A combing value of 5 comes out as 0, and a negative
// sink as 0. 1e12 mm saturates at INT_MAX.
TEST_F(ProfileConverterTest, UnitsTruncateTowardZero) {
    profile_.retraction_amount.value = 1.005;  // 1004.9999... micrometres
    profile_.toolchange_extra_restart_amount.value = -0.0019;
    profile_.print_temperature.value = 215.9;
    profile_.retraction_combing.value = 5;
    profile_.object_sink.value = -1;
    profile_.layer_height.value = 1e12;  // a corrupt file must not overflow the conversion
    const ConfigSettings c = convert();
    EXPECT_EQ(c.retractionAmount, 1004);
    EXPECT_EQ(c.toolchangeExtraRestartAmount, -1);
    EXPECT_EQ(c.print_temperature, 215);
    EXPECT_EQ(c.enableCombing, 0);
    EXPECT_EQ(c.objectSink, 0);
    EXPECT_EQ(c.layerThickness, std::numeric_limits<int>::max());
}

// With auto-centring off, the object sits at half the machine size: 231 mm / 2 = 115.5 mm, so
// 115500 µm, and 200 / 2 gives 100000.
TEST_F(ProfileConverterTest, ObjectPositionAndMachine) {
    currentMachineProfile.machine_center_is_zero = true;
    currentMachineProfile.auto_center = false;
    currentMachineProfile.machine_width.value = 231;
    ConfigSettings c = convert();
    EXPECT_EQ(c.objectPosition.X, 115500);
    EXPECT_EQ(c.objectPosition.Y, 100000);
    EXPECT_EQ(c.machineCenterIsZero, 1);
    // Auto-centring puts the object at 0, 0.
    currentMachineProfile.auto_center = true;
    c = convert();
    EXPECT_EQ(c.objectPosition.X, 0);
    EXPECT_EQ(c.objectPosition.Y, 0);
    EXPECT_EQ(c.autoCenter, 1);
}

// The common record's 0.2 mm wins over the profile's 0.3 mm, and the profile keeps its own value.
TEST_F(ProfileConverterTest, TheProfilePassedInIsUnchanged) {
    profile_.layer_height.value = 0.3;
    SliceProfileForCommon common;  // layer height 0.2
    ConfigSettings c;
    ProfileConverter().buildConfigSettings(profile_, common, c);
    EXPECT_EQ(c.layerThickness, 200);
    EXPECT_DOUBLE_EQ(profile_.layer_height.value, 0.3);
}

TEST_F(ProfileConverterTest, ClearRaftSettingsKeepsInsetAndTemperature) {
    ConfigSettings c;
    c.raftSurfaceLayers = 3;
    c.raftAirGapLayer0 = 250;
    c.raftInsetEnabled = 1;
    c.raftInsetOffset = 600;
    c.raftTemperatureControl = 1;
    // Static, so it needs no converter: it zeroes the raft layer and gap fields but leaves inset
    // and temperature control as they were.
    ProfileConverter::clearRaftSettings(c);
    EXPECT_EQ(c.raftSurfaceLayers, 0);
    EXPECT_EQ(c.raftAirGapLayer0, 0);
    EXPECT_EQ(c.raftInsetEnabled, 1);
    EXPECT_EQ(c.raftInsetOffset, 600);
    EXPECT_EQ(c.raftTemperatureControl, 1);
}

}  // namespace
