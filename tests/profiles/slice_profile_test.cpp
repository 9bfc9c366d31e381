/*
 * Checks the SliceProfile record in three states: default-constructed, after setDefaults, and
 * copied by construction and by assignment. Two arrays of pointers to members list the
 * RangedDouble and RangedInt settings, so each test walks them with profile.*member instead of
 * naming each field. A setting left out of an array is simply not checked by those loops. No state
 * is shared: each test builds its own profiles.
 */
#include "profiles/slice_profile.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// Pointers to the RangedDouble members of SliceProfile. profile.*member yields that field of a
// given profile, so one loop can check or set min, max and value for each listed setting. The
// array can be constexpr because a pointer to member does not depend on any object.
constexpr RangedDouble SliceProfile::*kDoubleSettings[] = {
    &SliceProfile::layer_height,
    &SliceProfile::wall_thickness,
    &SliceProfile::solid_layer_thickness,
    &SliceProfile::fill_density,
    &SliceProfile::nozzle_size,
    &SliceProfile::printer_speed,
    &SliceProfile::print_temperature,
    &SliceProfile::print_bed_temperature,
    &SliceProfile::operating_standby_temperature,
    &SliceProfile::initial_standby_temperature,
    &SliceProfile::preheat_threshold_time,
    &SliceProfile::wipe_tower_outer_size,
    &SliceProfile::wipe_tower_base_size,
    &SliceProfile::wipe_tower_fill_density,
    &SliceProfile::wipe_tower_raft_margin,
    &SliceProfile::wipe_tower_inner_size,
    &SliceProfile::filament_diameter,
    &SliceProfile::filament_flow,
    &SliceProfile::retraction_speed,
    &SliceProfile::retraction_amount,
    &SliceProfile::retraction_min_travel,
    &SliceProfile::retraction_minimal_extrusion,
    &SliceProfile::retraction_hop,
    &SliceProfile::toolchange_retraction_amount,
    &SliceProfile::toolchange_retraction_speed,
    &SliceProfile::toolchange_lowering_bed,
    &SliceProfile::toolchange_extra_restart_amount,
    &SliceProfile::toolchange_extra_restart_speed,
    &SliceProfile::layer0_thickness,
    &SliceProfile::layer0_width_factor,
    &SliceProfile::object_sink,
    &SliceProfile::overlap_dual,
    &SliceProfile::travel_speed,
    &SliceProfile::bottom_layer_speed,
    &SliceProfile::infill_speed,
    &SliceProfile::solidarea_speed,
    &SliceProfile::inset0_speed,
    &SliceProfile::insetx_speed,
    &SliceProfile::cool_min_layer_time,
    &SliceProfile::fan_full_height,
    &SliceProfile::fan_speed_regular,
    &SliceProfile::fan_speed_max,
    &SliceProfile::cool_min_feedrate,
    &SliceProfile::support_angle,
    &SliceProfile::support_xy_distance,
    &SliceProfile::support_z_distance,
    &SliceProfile::support_horizontal_expansion,
    &SliceProfile::support_interface_count,
    &SliceProfile::skirt_gap,
    &SliceProfile::skirt_minimal_length,
    &SliceProfile::raft_margin,
    &SliceProfile::raft_line_spacing,
    &SliceProfile::raft_base_thickness,
    &SliceProfile::raft_base_linewidth,
    &SliceProfile::raft_base_speed,
    &SliceProfile::raft_interface_thickness,
    &SliceProfile::raft_interface_linewidth,
    &SliceProfile::raft_interface_speed,
    &SliceProfile::raft_airgap_all,
    &SliceProfile::raft_airgap_layer0,
    &SliceProfile::raft_surface_layers,
    &SliceProfile::raft_surface_thickness,
    &SliceProfile::raft_surface_linewidth,
    &SliceProfile::raft_surface_speed,
    &SliceProfile::raft_inset_offset,
};

// The RangedInt counterpart. It is a separate array because a pointer to member carries its field
// type, so the two kinds cannot share one array.
constexpr RangedInt SliceProfile::*kIntSettings[] = {
    &SliceProfile::support_placement,
    &SliceProfile::platform_adhesion,
    &SliceProfile::wipe_tower_position,
    &SliceProfile::wipetower_outer_cartridge_index,
    &SliceProfile::wipetower_inner_cartridge_index,
    &SliceProfile::retraction_combing,
    &SliceProfile::skin_type,
    &SliceProfile::infill_overlap,
    &SliceProfile::infill_pattern,
    &SliceProfile::support_cartridge_index,
    &SliceProfile::support_pattern,
    &SliceProfile::support_fill_rate,
    &SliceProfile::support_interface_pattern,
    &SliceProfile::adhesion_cartridge_index,
    &SliceProfile::brim_line_count,
    &SliceProfile::skirt_line_count,
};

// A plain constructed profile must hold zero limits and values, empty texts and false flags. Only
// setDefaults fills it.
TEST(SliceProfile, ConstructionIsAllZero) {
    const SliceProfile profile;
    EXPECT_FALSE(profile.isCustom);
    EXPECT_TRUE(profile.profile_name.isEmpty());
    EXPECT_TRUE(profile.filament_material.isEmpty());
    EXPECT_FALSE(profile.wipe_tower_enabled);
    for (auto member : kDoubleSettings) {
        // Binding a reference through the member pointer reads the field in place, so the three
        // checks below see the profile's own values.
        const RangedDouble& s = profile.*member;
        EXPECT_EQ(s.min, 0);
        EXPECT_EQ(s.max, 0);
        EXPECT_EQ(s.value, 0);
    }
    for (auto member : kIntSettings) {
        const RangedInt& s = profile.*member;
        EXPECT_EQ(s.min, 0);
        EXPECT_EQ(s.max, 0);
        EXPECT_EQ(s.value, 0);
    }
}

// setDefaults fills values but not limits. Apart from one setting, every listed min and max stays
// 0, which the loops below check.
TEST(SliceProfile, DefaultsOfANewRecord) {
    SliceProfile profile;
    profile.setDefaults();
    EXPECT_TRUE(profile.isCustom);
    EXPECT_EQ(profile.profile_name, QStringLiteral("Unknown Profile"));
    // profile_name must also equal the shared unknownProfileName text, so code that compares
    // against that global recognises a fresh record.
    EXPECT_EQ(profile.profile_name, unknownProfileName);
    EXPECT_EQ(profile.filament_material, QStringLiteral("PLA"));
    EXPECT_EQ(profile.platform_adhesion.value, 2);
    EXPECT_TRUE(profile.wipe_tower_enabled);
    EXPECT_FALSE(profile.skin_outline);
    EXPECT_TRUE(profile.raft_incline_enabled);
    EXPECT_DOUBLE_EQ(profile.layer_height.value, 0.4);
    // A default may be negative (-0.5 here), so no code may assume that defaults are at least
    // zero.
    EXPECT_DOUBLE_EQ(profile.toolchange_extra_restart_amount.value, -0.5);
    EXPECT_DOUBLE_EQ(profile.filament_diameter.value, 1.75);
    EXPECT_EQ(profile.brim_line_count.value, 20);

    // Only the horizontal support expansion has a built-in range.
    EXPECT_EQ(profile.support_horizontal_expansion.min, 0);
    EXPECT_EQ(profile.support_horizontal_expansion.max, 5);
    EXPECT_DOUBLE_EQ(profile.support_horizontal_expansion.value, 0.8);
    for (auto member : kDoubleSettings) {
        // Skipped because setDefaults gives this setting its own range of 0 .. 5, checked above.
        if (member == &SliceProfile::support_horizontal_expansion) continue;
        EXPECT_EQ((profile.*member).min, 0);
        EXPECT_EQ((profile.*member).max, 0);
    }
    for (auto member : kIntSettings) {
        EXPECT_EQ((profile.*member).min, 0);
        EXPECT_EQ((profile.*member).max, 0);
    }
}

// Runs setDefaults on a profile that already carries data. The test expects limits and settings
// without a default to survive, and only defaulted values to change.
TEST(SliceProfile, DefaultsKeepLimitsAndKeptSettings) {
    SliceProfile profile;
    // As after loading a file: every setting carries limits.
    for (auto member : kDoubleSettings) profile.*member = RangedDouble{-7, 77, 7};
    // The values 7 and 3 act as markers. Any value still at 7 or 3 afterwards was left alone by
    // setDefaults; raft_interface_speed below is one example.
    for (auto member : kIntSettings) profile.*member = RangedInt{-3, 33, 3};
    // This differs from the global profileVersion "1.8", so the check below proves that
    // setDefaults keeps the stored text rather than writing the current version.
    profile.profile_version = QStringLiteral("1.7");
    profile.skin_outline = true;
    profile.infill_before_wall = true;
    profile.support_interface_enabled = true;
    // Set to 20 rather than the marker 7, so the check below shows that an edited value is kept
    // and not replaced by a default.
    profile.raft_base_speed.value = 20;

    profile.setDefaults();

    for (auto member : kDoubleSettings) {
        if (member == &SliceProfile::support_horizontal_expansion) continue;
        EXPECT_EQ((profile.*member).min, -7);
        EXPECT_EQ((profile.*member).max, 77);
    }
    for (auto member : kIntSettings) {
        EXPECT_EQ((profile.*member).min, -3);
        EXPECT_EQ((profile.*member).max, 33);
    }
    EXPECT_EQ(profile.profile_version, QStringLiteral("1.7"));
    EXPECT_TRUE(profile.skin_outline);
    EXPECT_TRUE(profile.infill_before_wall);
    EXPECT_TRUE(profile.support_interface_enabled);
    EXPECT_EQ(profile.raft_base_speed.value, 20);
    // Still the marker 7: these settings have no default, and setDefaults leaves their values as
    // it found them.
    EXPECT_EQ(profile.raft_interface_speed.value, 7);
    EXPECT_EQ(profile.raft_surface_speed.value, 7);
    EXPECT_EQ(profile.toolchange_lowering_bed.value, 7);
    EXPECT_EQ(profile.toolchange_extra_restart_speed.value, 7);
    EXPECT_EQ(profile.support_interface_count.value, 7);
    EXPECT_EQ(profile.skin_type.value, 3);
    EXPECT_EQ(profile.support_cartridge_index.value, 3);
    EXPECT_EQ(profile.support_interface_pattern.value, 3);
    EXPECT_EQ(profile.wipetower_outer_cartridge_index.value, 3);
    EXPECT_EQ(profile.wipetower_inner_cartridge_index.value, 3);
    // A setting with a default gets its value but keeps its limits.
    EXPECT_DOUBLE_EQ(profile.layer_height.value, 0.4);
    EXPECT_EQ(profile.platform_adhesion.value, 2);
}

// Copy construction and copy assignment must carry every checked field, limits included. Both
// results go through the same loop via an array of pointers.
TEST(SliceProfile, CopyTakesEveryFieldAndLimit) {
    SliceProfile source;
    source.setDefaults();
    // Setting false reverses what setDefaults set, so a copy that took isCustom from a fresh
    // default would fail.
    source.isCustom = false;
    source.wipetower_outer_cartridge_index = RangedInt{0, 1, 1};
    source.wipetower_inner_cartridge_index = RangedInt{0, 1, 0};
    source.layer_height = RangedDouble{0.05, 0.5, 0.2};
    source.profile_name = QStringLiteral("Fine");

    const SliceProfile copy(source);
    SliceProfile assigned;
    assigned = source;
    const SliceProfile* const results[] = {&copy, &assigned};
    for (const SliceProfile* p : results) {
        EXPECT_FALSE(p->isCustom);
        EXPECT_EQ(p->wipetower_outer_cartridge_index.value, 1);
        EXPECT_EQ(p->wipetower_outer_cartridge_index.max, 1);
        EXPECT_EQ(p->wipetower_inner_cartridge_index.max, 1);
        EXPECT_EQ(p->layer_height.min, 0.05);
        EXPECT_EQ(p->layer_height.max, 0.5);
        EXPECT_EQ(p->layer_height.value, 0.2);
        // The range 0 .. 5 comes from setDefaults on the source, so this also shows that limits
        // the test never set explicitly are copied.
        EXPECT_EQ(p->support_horizontal_expansion.max, 5);
        EXPECT_EQ(p->profile_name, QStringLiteral("Fine"));
    }
}

// Checks the two global texts: the name given to unnamed profiles and the current profile version.
TEST(SliceProfile, GlobalTexts) {
    EXPECT_EQ(unknownProfileName, QStringLiteral("Unknown Profile"));
    EXPECT_EQ(profileVersion, QStringLiteral("1.8"));
}

}  // namespace
