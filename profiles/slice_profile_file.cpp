// Reading and writing the per-cartridge profile file.

#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/daily_log.h"
#include "platform/file_io.h"
#include "platform/numeric_locale.h"
#include "profiles/profile_list_file.h"
#include "profiles/profile_text_format.h"
#include "profiles/setting_ranges.h"
#include "profiles/slice_profile.h"

using namespace profiletext;

namespace {

// The lines of a profile file in written order.
const WrittenLine<SliceProfile> kWrittenLines[] = {
    {"profile_version:", field(&SliceProfile::profile_version), false},
    {"layer_height(mm):", field(&SliceProfile::layer_height), true},
    {"wall_thickness(mm):", field(&SliceProfile::wall_thickness), true},
    {"retraction_enable(0=Disable,1=Enable):", field(&SliceProfile::retraction_enable), false},
    {"solid_layer_thickness(mm):", field(&SliceProfile::solid_layer_thickness), true},
    {"fill_density(%):", field(&SliceProfile::fill_density), true},
    {"nozzle_size(mm):", field(&SliceProfile::nozzle_size), true},
    {"printer_speed(mm/s):", field(&SliceProfile::printer_speed), true},
    {"print_temperature:", field(&SliceProfile::print_temperature), true},
    {"print_bed_temperature(C):", field(&SliceProfile::print_bed_temperature), true},
    {"standby_temperature_enabled:", field(&SliceProfile::standby_temperature_enabled), false},
    {"operating_standby_temperature(C):", field(&SliceProfile::operating_standby_temperature),
     true},
    {"initial_standby_temperature(C):", field(&SliceProfile::initial_standby_temperature), true},
    {"preheat_enabled(0=Disable,1=Enable):", field(&SliceProfile::preheat_enabled), false},
    {"preheat_threshold_time(sec):", field(&SliceProfile::preheat_threshold_time), true},
    {"support_placement(0=None,1=Touching_buildplate,2=Everywhere):",
     field(&SliceProfile::support_placement), false},
    {"support_cartridge_index:", field(&SliceProfile::support_cartridge_index), false},
    {"support_pattern(0=Grid,1=Line,2=Zigzag):", field(&SliceProfile::support_pattern), false},
    {"support_angle(deg):", field(&SliceProfile::support_angle), true},
    {"support_fill_rate(%):", field(&SliceProfile::support_fill_rate), true},
    {"support_xy_distance(mm):", field(&SliceProfile::support_xy_distance), true},
    {"support_z_distance(mm):", field(&SliceProfile::support_z_distance), true},
    {"support_horizontal_expansion(mm):", field(&SliceProfile::support_horizontal_expansion), true},
    {"support_interface_enabled(0=False,1=True):", field(&SliceProfile::support_interface_enabled),
     false},
    {"support_interface_count:", field(&SliceProfile::support_interface_count), true},
    {"support_interface_pattern(0=Lines,1=Concentric):",
     field(&SliceProfile::support_interface_pattern), false},
    {"platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft):", field(&SliceProfile::platform_adhesion),
     false},
    {"wipe_tower_enabled(0=False,1=True):", field(&SliceProfile::wipe_tower_enabled), false},
    {"wipe_tower_position:", field(&SliceProfile::wipe_tower_position), false},
    {"wipe_tower_fill_density(%):", field(&SliceProfile::wipe_tower_fill_density), true},
    {"wipe_tower_raft_margin(mm):", field(&SliceProfile::wipe_tower_raft_margin), true},
    {"wipe_tower_base_size(mm):", field(&SliceProfile::wipe_tower_base_size), true},
    {"wipe_tower_outer_size(mm):", field(&SliceProfile::wipe_tower_outer_size), true},
    {"wipe_tower_inner_size(mm):", field(&SliceProfile::wipe_tower_inner_size), true},
    {"filament_diameter(mm):", field(&SliceProfile::filament_diameter), true},
    {"filament_flow(%):", field(&SliceProfile::filament_flow), true},
    {"retraction_speed(mm/s):", field(&SliceProfile::retraction_speed), true},
    {"retraction_amount(mm):", field(&SliceProfile::retraction_amount), true},
    {"retraction_min_travel(mm):", field(&SliceProfile::retraction_min_travel), true},
    {"retraction_combing(0=Off,1=All,2=No_Skin):", field(&SliceProfile::retraction_combing), false},
    {"retraction_minimal_extrusion(mm):", field(&SliceProfile::retraction_minimal_extrusion), true},
    {"retraction_hop(mm):", field(&SliceProfile::retraction_hop), true},
    {"toolchange_retraction_amount(mm):", field(&SliceProfile::toolchange_retraction_amount), true},
    {"toolchange_retraction_speed(mm/s):", field(&SliceProfile::toolchange_retraction_speed), true},
    {"toolchange_lowering_bed(mm):", field(&SliceProfile::toolchange_lowering_bed), true},
    {"toolchange_extra_restart_amount(mm):", field(&SliceProfile::toolchange_extra_restart_amount),
     true},
    {"toolchange_extra_restart_speed(mm/s):", field(&SliceProfile::toolchange_extra_restart_speed),
     true},
    {"layer0_thickness(mm):", field(&SliceProfile::layer0_thickness), true},
    {"layer0_width_factor(%):", field(&SliceProfile::layer0_width_factor), true},
    {"object_sink(mm):", field(&SliceProfile::object_sink), false},
    {"overlap_dual(mm):", field(&SliceProfile::overlap_dual), false},
    {"travel_speed(mm/s):", field(&SliceProfile::travel_speed), true},
    {"bottom_layer_speed(mm/s):", field(&SliceProfile::bottom_layer_speed), true},
    {"infill_speed(mm/s):", field(&SliceProfile::infill_speed), true},
    {"solidarea_speed(mm/s):", field(&SliceProfile::solidarea_speed), true},
    {"inset0_speed(mm/s):", field(&SliceProfile::inset0_speed), true},
    {"insetx_speed(mm/s):", field(&SliceProfile::insetx_speed), true},
    {"cool_min_layer_time(sec):", field(&SliceProfile::cool_min_layer_time), true},
    {"fan_enabled(0=False,1=True):", field(&SliceProfile::fan_enabled), false},
    {"skirt_line_count:", field(&SliceProfile::skirt_line_count), true},
    {"skirt_gap(mm):", field(&SliceProfile::skirt_gap), true},
    {"skirt_minimal_length(mm):", field(&SliceProfile::skirt_minimal_length), true},
    {"fan_full_height(mm):", field(&SliceProfile::fan_full_height), true},
    {"fan_speed_regular(%):", field(&SliceProfile::fan_speed_regular), true},
    {"fan_speed_max(%):", field(&SliceProfile::fan_speed_max), true},
    {"cool_min_feedrate(%):", field(&SliceProfile::cool_min_feedrate), true},
    {"cool_head_lift(0=False,1=True):", field(&SliceProfile::cool_head_lift), false},
    {"solid_top(0=False,1=True):", field(&SliceProfile::solid_top), false},
    {"solid_bottom(0=False,1=True):", field(&SliceProfile::solid_bottom), false},
    {"skin_outline(0=False,1=True):", field(&SliceProfile::skin_outline), false},
    {"skin_type(0=Line,1=Concentric):", field(&SliceProfile::skin_type), false},
    {"infill_before_wall(0=False,1=True):", field(&SliceProfile::infill_before_wall), false},
    {"infill_overlap(%):", field(&SliceProfile::infill_overlap), true},
    {"infill_pattern(0=Automatic,1=Grid,2=Lines,3=Concentric,4=Crystal(I),5=Crystal(II)):",
     field(&SliceProfile::infill_pattern), false},
    {"spiralize(0=False,1=True):", field(&SliceProfile::spiralize), false},
    {"simple_mode(0=False,1=True):", field(&SliceProfile::simple_mode), false},
    {"brim_line_count:", field(&SliceProfile::brim_line_count), true},
    {"adhesion_cartridge_index:", field(&SliceProfile::adhesion_cartridge_index), false},
    {"raft_margin(mm):", field(&SliceProfile::raft_margin), true},
    {"raft_line_spacing(mm):", field(&SliceProfile::raft_line_spacing), true},
    {"raft_airgap_all(mm):", field(&SliceProfile::raft_airgap_all), true},
    {"raft_airgap_layer0(mm):", field(&SliceProfile::raft_airgap_layer0), true},
    {"raft_inset_enabled(0=Disabled,1=Enabled):", field(&SliceProfile::raft_inset_enabled), false},
    {"raft_inset_offset(0mm~1mm):", field(&SliceProfile::raft_inset_offset), true},
    {"raft_temperature_control(0=Disabled,1=Enabled):",
     field(&SliceProfile::raft_temperature_control), false},
    {"raft_incline_enabled(0=Disabled,1=Enabled):", field(&SliceProfile::raft_incline_enabled),
     false},
    {"raft_base_thickness(mm):", field(&SliceProfile::raft_base_thickness), true},
    {"raft_base_linewidth(mm):", field(&SliceProfile::raft_base_linewidth), true},
    {"raft_base_speed(mm/s):", field(&SliceProfile::raft_base_speed), true},
    {"raft_interface_thickness(mm):", field(&SliceProfile::raft_interface_thickness), true},
    {"raft_interface_linewidth(mm):", field(&SliceProfile::raft_interface_linewidth), true},
    {"raft_interface_speed(mm/s):", field(&SliceProfile::raft_interface_speed), true},
    {"raft_surface_layers:", field(&SliceProfile::raft_surface_layers), true},
    {"raft_surface_thickness(mm):", field(&SliceProfile::raft_surface_thickness), true},
    {"raft_surface_linewidth(mm):", field(&SliceProfile::raft_surface_linewidth), true},
    {"raft_surface_speed(mm):", field(&SliceProfile::raft_surface_speed), true},
    {"fix_horrible_union_all_type_a(0=False,1=True):",
     field(&SliceProfile::fix_horrible_union_all_type_a), false},
    {"fix_horrible_union_all_type_b(0=False,1=True):",
     field(&SliceProfile::fix_horrible_union_all_type_b), false},
    {"fix_horrible_use_open_bits(0=False,1=True):",
     field(&SliceProfile::fix_horrible_use_open_bits), false},
    {"fix_horrible_extensive_stitching(0=False,1=True):",
     field(&SliceProfile::fix_horrible_extensive_stitching), false},
    {"filament_material:", field(&SliceProfile::filament_material), false},
    {"profile_name:", field(&SliceProfile::profile_name), false},
};

// The names a line's key is matched against, first match wins. The version line is handled
// before this list because of its check. No name is a prefix of a later one, so every written
// line reaches its own setting; "raft_incline" stands for raft_incline_enabled.
const ReadName<SliceProfile> kReadNames[] = {
    {"filament_material", field(&SliceProfile::filament_material)},
    {"profile_name", field(&SliceProfile::profile_name)},
    {"layer_height", field(&SliceProfile::layer_height)},
    {"wall_thickness", field(&SliceProfile::wall_thickness)},
    {"retraction_enable", field(&SliceProfile::retraction_enable)},
    {"solid_layer_thickness", field(&SliceProfile::solid_layer_thickness)},
    {"fill_density", field(&SliceProfile::fill_density)},
    {"nozzle_size", field(&SliceProfile::nozzle_size)},
    {"printer_speed", field(&SliceProfile::printer_speed)},
    {"print_temperature", field(&SliceProfile::print_temperature)},
    {"print_bed_temperature", field(&SliceProfile::print_bed_temperature)},
    {"standby_temperature_enabled", field(&SliceProfile::standby_temperature_enabled)},
    {"operating_standby_temperature", field(&SliceProfile::operating_standby_temperature)},
    {"initial_standby_temperature", field(&SliceProfile::initial_standby_temperature)},
    {"preheat_enabled", field(&SliceProfile::preheat_enabled)},
    {"preheat_threshold_time", field(&SliceProfile::preheat_threshold_time)},
    {"platform_adhesion", field(&SliceProfile::platform_adhesion)},
    {"wipe_tower_enabled", field(&SliceProfile::wipe_tower_enabled)},
    {"wipe_tower_position", field(&SliceProfile::wipe_tower_position)},
    {"wipe_tower_fill_density", field(&SliceProfile::wipe_tower_fill_density)},
    {"wipe_tower_raft_margin", field(&SliceProfile::wipe_tower_raft_margin)},
    {"wipe_tower_base_size", field(&SliceProfile::wipe_tower_base_size)},
    {"wipe_tower_outer_size", field(&SliceProfile::wipe_tower_outer_size)},
    {"wipe_tower_inner_size", field(&SliceProfile::wipe_tower_inner_size)},
    {"ooze_shield", field(&SliceProfile::ooze_shield)},
    {"filament_diameter", field(&SliceProfile::filament_diameter)},
    {"filament_flow", field(&SliceProfile::filament_flow)},
    {"retraction_speed", field(&SliceProfile::retraction_speed)},
    {"retraction_amount", field(&SliceProfile::retraction_amount)},
    {"retraction_min_travel", field(&SliceProfile::retraction_min_travel)},
    {"retraction_combing", field(&SliceProfile::retraction_combing)},
    {"retraction_minimal_extrusion", field(&SliceProfile::retraction_minimal_extrusion)},
    {"retraction_hop", field(&SliceProfile::retraction_hop)},
    {"layer0_thickness", field(&SliceProfile::layer0_thickness)},
    {"layer0_width_factor", field(&SliceProfile::layer0_width_factor)},
    {"object_sink", field(&SliceProfile::object_sink)},
    {"overlap_dual", field(&SliceProfile::overlap_dual)},
    {"toolchange_retraction_amount", field(&SliceProfile::toolchange_retraction_amount)},
    {"toolchange_retraction_speed", field(&SliceProfile::toolchange_retraction_speed)},
    {"toolchange_lowering_bed", field(&SliceProfile::toolchange_lowering_bed)},
    {"toolchange_extra_restart_amount", field(&SliceProfile::toolchange_extra_restart_amount)},
    {"toolchange_extra_restart_speed", field(&SliceProfile::toolchange_extra_restart_speed)},
    {"travel_speed", field(&SliceProfile::travel_speed)},
    {"bottom_layer_speed", field(&SliceProfile::bottom_layer_speed)},
    {"infill_speed", field(&SliceProfile::infill_speed)},
    {"solidarea_speed", field(&SliceProfile::solidarea_speed)},
    {"inset0_speed", field(&SliceProfile::inset0_speed)},
    {"insetx_speed", field(&SliceProfile::insetx_speed)},
    {"cool_min_layer_time", field(&SliceProfile::cool_min_layer_time)},
    {"fan_enabled", field(&SliceProfile::fan_enabled)},
    {"skirt_line_count", field(&SliceProfile::skirt_line_count)},
    {"skirt_gap", field(&SliceProfile::skirt_gap)},
    {"skirt_minimal_length", field(&SliceProfile::skirt_minimal_length)},
    {"fan_full_height", field(&SliceProfile::fan_full_height)},
    {"fan_speed_regular", field(&SliceProfile::fan_speed_regular)},
    {"fan_speed_max", field(&SliceProfile::fan_speed_max)},
    {"cool_min_feedrate", field(&SliceProfile::cool_min_feedrate)},
    {"cool_head_lift", field(&SliceProfile::cool_head_lift)},
    {"solid_top", field(&SliceProfile::solid_top)},
    {"solid_bottom", field(&SliceProfile::solid_bottom)},
    {"skin_outline", field(&SliceProfile::skin_outline)},
    {"skin_type", field(&SliceProfile::skin_type)},
    {"infill_before_wall", field(&SliceProfile::infill_before_wall)},
    {"infill_overlap", field(&SliceProfile::infill_overlap)},
    {"infill_pattern", field(&SliceProfile::infill_pattern)},
    {"support_placement", field(&SliceProfile::support_placement)},
    {"support_cartridge_index", field(&SliceProfile::support_cartridge_index)},
    {"support_pattern", field(&SliceProfile::support_pattern)},
    {"support_angle", field(&SliceProfile::support_angle)},
    {"support_fill_rate", field(&SliceProfile::support_fill_rate)},
    {"support_xy_distance", field(&SliceProfile::support_xy_distance)},
    {"support_z_distance", field(&SliceProfile::support_z_distance)},
    {"support_horizontal_expansion", field(&SliceProfile::support_horizontal_expansion)},
    {"support_interface_enabled", field(&SliceProfile::support_interface_enabled)},
    {"support_interface_count", field(&SliceProfile::support_interface_count)},
    {"support_interface_pattern", field(&SliceProfile::support_interface_pattern)},
    {"spiralize", field(&SliceProfile::spiralize)},
    {"simple_mode", field(&SliceProfile::simple_mode)},
    {"brim_line_count", field(&SliceProfile::brim_line_count)},
    {"adhesion_cartridge_index", field(&SliceProfile::adhesion_cartridge_index)},
    {"raft_margin", field(&SliceProfile::raft_margin)},
    {"raft_line_spacing", field(&SliceProfile::raft_line_spacing)},
    {"raft_airgap_all", field(&SliceProfile::raft_airgap_all)},
    {"raft_airgap_layer0", field(&SliceProfile::raft_airgap_layer0)},
    {"raft_inset_offset", field(&SliceProfile::raft_inset_offset)},
    {"raft_inset_enabled", field(&SliceProfile::raft_inset_enabled)},
    {"raft_temperature_control", field(&SliceProfile::raft_temperature_control)},
    {"raft_incline", field(&SliceProfile::raft_incline_enabled)},
    {"raft_base_thickness", field(&SliceProfile::raft_base_thickness)},
    {"raft_base_linewidth", field(&SliceProfile::raft_base_linewidth)},
    {"raft_base_speed", field(&SliceProfile::raft_base_speed)},
    {"raft_interface_thickness", field(&SliceProfile::raft_interface_thickness)},
    {"raft_interface_linewidth", field(&SliceProfile::raft_interface_linewidth)},
    {"raft_interface_speed", field(&SliceProfile::raft_interface_speed)},
    {"raft_surface_layers", field(&SliceProfile::raft_surface_layers)},
    {"raft_surface_thickness", field(&SliceProfile::raft_surface_thickness)},
    {"raft_surface_linewidth", field(&SliceProfile::raft_surface_linewidth)},
    {"raft_surface_speed", field(&SliceProfile::raft_surface_speed)},
    {"fix_horrible_union_all_type_a", field(&SliceProfile::fix_horrible_union_all_type_a)},
    {"fix_horrible_union_all_type_b", field(&SliceProfile::fix_horrible_union_all_type_b)},
    {"fix_horrible_use_open_bits", field(&SliceProfile::fix_horrible_use_open_bits)},
    {"fix_horrible_extensive_stitching", field(&SliceProfile::fix_horrible_extensive_stitching)},
};

// The choices a file stores without limits, with their last listed value (the first is 0).
struct ChoiceList {
    // The choice setting this entry describes; keepWithinLimitsOf finds the entry by comparing
    // this pointer with a written line's int member.
    RangedInt SliceProfile::*member;
    // The highest valid value, so the setting is valid from 0 to last inclusive.
    int last;
};
// Only int settings that a file stores without limits belong here. The cartridge indices depend on
// the machine and are handled apart, and int settings with limits go through keepWithin instead.
const ChoiceList kChoiceLists[] = {
    {&SliceProfile::support_placement, 2},          // None, Touching_buildplate, Everywhere
    {&SliceProfile::support_pattern, 2},            // Grid, Line, Zigzag
    {&SliceProfile::support_interface_pattern, 1},  // Lines, Concentric
    {&SliceProfile::platform_adhesion, 3},          // None, Skirt, Brim, Raft
    {&SliceProfile::wipe_tower_position, 7},        // rear left .. front right around the models
    {&SliceProfile::retraction_combing, 2},         // Off, All, No_Skin
    {&SliceProfile::skin_type, 1},                  // Line, Concentric
    {&SliceProfile::infill_pattern, 5},             // Automatic .. Crystal(II)
};

// The cartridge indices a file stores: their list is the machine's cartridges.
RangedInt SliceProfile::*const kCartridgeChoices[] = {&SliceProfile::support_cartridge_index,
                                                      &SliceProfile::adhesion_cartridge_index};

// A choice outside 0..last takes the fallback value, or 0 when that is outside too; true when
// the value changed.
bool keepChoice(RangedInt& setting, int last, int fallback) {
    // A value already within the list is left alone and reported as unchanged.
    if (setting.value >= 0 && setting.value <= last) return false;
    // For example, platform_adhesion 7 with a shipped value of 2 becomes 2, and with a shipped 9
    // it becomes 0. For the cartridge indices the fallback passed is 0.
    setting.value = fallback >= 0 && fallback <= last ? fallback : 0;
    return true;
}

// A number outside its range, or not a number, becomes the nearer end; true when it changed.
bool keepInRange(RangedDouble& setting, const FixedRange& range) {
    // The value before is kept so the result can tell whether anything moved.
    const double before = setting.value;
    // Negated so that a NaN fails the test and takes the minimum. For example, object_sink -1
    // becomes 0 and 12 becomes 10.
    if (!(setting.value >= range.min)) {
        setting.value = range.min;
    } else if (setting.value > range.max) {
        setting.value = range.max;
    }
    // Compared through == so that a NaN replaced by the minimum counts as changed.
    return !(before == setting.value);
}

// The numbers no settings dialog lets the user change: the filament diameter follows the
// cartridge (its field is shown locked), the nozzle is the machine's, and the object sink and
// the volume overlap have no field. One of them outside its limits takes the shipped value:
// held to the nearer limit it would stay wrong where no dialog can mend it (a diameter of 0
// held to 1.5 mm over-extrudes 1.75 mm filament by a third).
RangedDouble SliceProfile::*const kLockedNumbers[] = {
    &SliceProfile::filament_diameter, &SliceProfile::nozzle_size, &SliceProfile::object_sink,
    &SliceProfile::overlap_dual};

// Only a double member can match; for an int setting, doubleMember equals none of the four
// entries.
bool isLocked(const FieldRef<SliceProfile>& ref) {
    for (RangedDouble SliceProfile::*member : kLockedNumbers) {
        if (ref.doubleMember == member) return true;
    }
    return false;
}

// A locked number outside [low, high] (or not a number) takes the shipped value; true when it
// did.
bool takeShippedWhenOutside(RangedDouble& setting, double low, double high, double shipped) {
    // A NaN fails both comparisons and also takes the shipped value. That value is not checked
    // here: keepWithin or keepInRange, which run after it, still hold it.
    if (setting.value >= low && setting.value <= high) return false;
    setting.value = shipped;
    return true;
}

// A value between 0 and the range's lowest value above 0 becomes that value (the slowest
// speed the range takes, nearer the intent than the print speed that 0 stands for); true when
// it did.
bool keepOutOfGap(RangedDouble& setting, const SettingRange* range) {
    // No action when the setting has no entry in ranges or its lowestAboveZero is 0. For example,
    // infill_speed 0.4 with a gap of 1 becomes 1, while 0 stays 0.
    if (!range || !(setting.value > 0 && setting.value < range->lowestAboveZero)) return false;
    setting.value = range->lowestAboveZero;
    return true;
}

// Compares every member pointer of both references. Read names and written lines are separate
// tables with their own spellings ("raft_incline" against raft_incline_enabled), so load matches
// them by member and not by text.
bool sameField(const FieldRef<SliceProfile>& a, const FieldRef<SliceProfile>& b) {
    return a.doubleMember == b.doubleMember && a.intMember == b.intMember &&
           a.boolMember == b.boolMember && a.textMember == b.textMember;
}

// valueText is called with "wipe_tower_inner_size" for the line "wipe_tower_inner_size(mm):", so
// every key passed to the methods below must match what lineKey gives here.
QString keyOf(const WrittenLine<SliceProfile>& line) { return lineKey(line.text); }

// A number as its file line writes it.
QString numberText(const SliceProfile& profile, const FieldRef<SliceProfile>& ref) {
    return fromUtf8(ref.doubleMember ? platform::formatC("%g", (profile.*ref.doubleMember).value)
                                     : platform::formatC("%d", (profile.*ref.intMember).value));
}

// The fixed range of a number stored without limits, or null.
const FixedRange* fixedRangeOf(const FieldRef<SliceProfile>& ref) {
    // Only these two numbers have fixed ranges; every other number stored without limits is an int
    // choice handled through the lists above.
    if (ref.doubleMember == &SliceProfile::object_sink) return &kObjectSinkRange;
    if (ref.doubleMember == &SliceProfile::overlap_dual) return &kOverlapDualRange;
    return nullptr;
}

// Numbers that must not exceed the next one, smallest first: a slicing run refuses a wipe
// tower whose inner square does not stand inside its outer one, or whose outer square does not
// stand on its base.
struct NestedSetting {
    // Must equal the file key of the member's written line, because valueText looks the value up
    // by this key.
    const char* key;
    // The tower size this step of the chain reads and writes.
    RangedDouble SliceProfile::*member;
};
// The order is the rule: each size must not exceed the one after it, and keptAscending relies on
// index order alone.
const NestedSetting kTowerNesting[] = {
    {"wipe_tower_inner_size", &SliceProfile::wipe_tower_inner_size},
    {"wipe_tower_outer_size", &SliceProfile::wipe_tower_outer_size},
    {"wipe_tower_base_size", &SliceProfile::wipe_tower_base_size},
};
// The chain's length, used to size the record of the values before any move.
constexpr std::size_t kTowerNestingCount = sizeof kTowerNesting / sizeof kTowerNesting[0];

// The values of an ascending chain with its stand-ins (standIn) moved the least that keeps it:
// each first to the nearest value between the file's values below and above it, then, from the
// top down, one stand-in above the next down to that one. Of two stand-ins that break a rule
// the smaller setting moves, which keeps the larger one's place on the plate (the tower's
// base). Where the file's own values break the chain, no stand-in can mend it: they stay
// between the file's values as far as those allow, and the run names the file's.
std::vector<double> keptAscending(std::vector<double> values, const std::vector<bool>& standIn) {
    // The chain is as long as the two vectors it is given, which are always the same length here.
    const std::size_t n = values.size();
    const std::vector<double> given = values;
    for (std::size_t i = 0; i < n; ++i) {
        if (!standIn[i]) continue;
        for (std::size_t below = 0; below < i; ++below) {
            if (!standIn[below]) values[i] = std::max(values[i], given[below]);
        }
        for (std::size_t above = i + 1; above < n; ++above) {
            if (!standIn[above]) values[i] = std::min(values[i], given[above]);
        }
    }
    for (std::size_t i = n - 1; i-- > 0;) {
        // A file value above its neighbour is never lowered, so a break between two file values
        // stays for the run to name.
        if (standIn[i] && values[i] > values[i + 1]) values[i] = values[i + 1];
    }
    return values;
}

// The texts handed to store for each line it reads, naming a min or a max value error.
const RangeMessages kRangeMessages = {
    "[Error] Profile min/max value error : min value - ",
    "[Error] Profile min/max value error : max value - ",
};

}  // namespace

// The version is set before writing, so the text carries the current one. The record keeps it even
// when the write fails.
bool SliceProfile::save(const QString& path, const QStringList& leftOut) {
    profile_version = profileVersion;
    // writeProfileText gets the whole text at once; per the class's contract, the file is replaced
    // only by a complete write.
    return writeProfileText(path, fileText(leftOut));
}

// Lines come out in kWrittenLines order, less those in leftOut, the version line included unless
// it is left out.
QByteArray SliceProfile::fileText(const QStringList& leftOut) const {
    return formatLines(*this, kWrittenLines, leftOut);
}

bool SliceProfile::holdsStandIn(const QString& key) const {
    const auto standIn = standIns.constFind(key);
    return standIn != standIns.constEnd() && *standIn == settingText(key);
}

// Walks the written lines rather than the map, so the keys come in file order and not in the map's
// sorted order.
QStringList SliceProfile::standInsHeld() const {
    QStringList held;
    for (const WrittenLine<SliceProfile>& line : kWrittenLines) {
        const QString key = keyOf(line);
        if (holdsStandIn(key)) held << key;
    }
    return held;
}

// Keys without a mark are skipped quietly, so passing every key the user touched is harmless.
void SliceProfile::keepAsOwn(const QSet<QString>& keys) {
    for (const QString& key : keys) standIns.remove(key);
}

QStringList SliceProfile::keysDifferingFrom(const SliceProfile& other) const {
    // One pass over the lines: the settings dialogs compare whole pages on every edit.
    const auto text = [](const SliceProfile& profile, const FieldRef<SliceProfile>& ref) {
        // The same text forms as settingText, so this method and holdsStandIn agree on what counts
        // as a different value.
        if (ref.doubleMember || ref.intMember) return numberText(profile, ref);
        if (ref.boolMember)
            return (profile.*ref.boolMember) ? QStringLiteral("1") : QStringLiteral("0");
        // Texts are compared exactly, case and spaces included.
        return profile.*ref.textMember;
    };
    QStringList keys;
    // Both profiles are read through the same member pointer, so the comparison is per setting,
    // whatever the limits are.
    for (const WrittenLine<SliceProfile>& line : kWrittenLines) {
        if (text(*this, line.ref) != text(other, line.ref)) keys << keyOf(line);
    }
    return keys;
}

void SliceProfile::markStandIns(const QStringList& keys) {
    for (const QString& key : keys) {
        // The version line is no setting, and holding it would make the recent profile leave out
        // its version.
        if (key != QLatin1String("profile_version")) standIns.insert(key, settingText(key));
    }
}

bool SliceProfile::takeSetting(const SliceProfile& from, const QString& key) {
    for (const WrittenLine<SliceProfile>& line : kWrittenLines) {
        if (keyOf(line) != key) continue;
        const FieldRef<SliceProfile>& ref = line.ref;
        // Exactly one of the four members is set for a line, so only one assignment runs.
        if (ref.doubleMember) this->*ref.doubleMember = from.*ref.doubleMember;
        if (ref.intMember) this->*ref.intMember = from.*ref.intMember;
        if (ref.boolMember) this->*ref.boolMember = from.*ref.boolMember;
        if (ref.textMember) this->*ref.textMember = from.*ref.textMember;
        return true;
    }
    return false;
}

// Built once on first use from the written table, ints included.
const QStringList& SliceProfile::numberKeys() {
    // A function-local static: C++ builds it once even under concurrent first calls.
    static const QStringList keys = [] {
        QStringList all;
        for (const WrittenLine<SliceProfile>& line : kWrittenLines) {
            if (line.ref.doubleMember || line.ref.intMember) all << keyOf(line);
        }
        return all;
    }();
    return keys;
}

AdjustedSettings SliceProfile::keepWithinLimitsOf(const SliceProfile& limits, int cartridgeCount,
                                                  const std::vector<SettingRange>& ranges) {
    // One record per setting that moved, in written order, plus any tower sizes the nesting moved.
    AdjustedSettings changed;
    // The tower's sizes before anything moves, for a rule's record.
    QString nestingBefore[kTowerNestingCount];
    // The tower sizes as read, taken before either pass moves them, so a size moved only by the
    // nesting gets its true value before.
    for (std::size_t i = 0; i < kTowerNestingCount; ++i)
        nestingBefore[i] = valueText(QLatin1String(kTowerNesting[i].key));
    // First pass: each number line is held, on its own, to `limits` and to the program's rules.
    for (const WrittenLine<SliceProfile>& line : kWrittenLines) {
        const FieldRef<SliceProfile>& ref = line.ref;
        // Switch and text lines have no range, so they are skipped.
        if (!ref.doubleMember && !ref.intMember) continue;
        const QString key = keyOf(line);
        // Taken before a line without a value takes the shipped one, so that value is not what
        // gets recorded as the value before.
        const QString before = numberText(*this, ref);
        // A line without a value stands for the shipped one, which then goes through the same
        // checks as any other.
        bool moved = readWithoutValue.contains(key);
        // The shipped value replaces the empty one and the setting is marked moved, so it is
        // recorded even when no check below moves it. Limits are left for keepWithin.
        if (moved) {
            if (ref.doubleMember)
                (this->*ref.doubleMember).value = (limits.*ref.doubleMember).value;
            if (ref.intMember) (this->*ref.intMember).value = (limits.*ref.intMember).value;
        }
        // Lines that a file stores with limits: held to `limits`' range, not to the limits the
        // file carried.
        if (line.withLimits) {
            if (ref.doubleMember) {
                RangedDouble& setting = this->*ref.doubleMember;
                const RangedDouble& limit = limits.*ref.doubleMember;
                // Runs before keepWithin, so a locked number outside takes the shipped value
                // rather than the nearer limit. With 1.5..3, a diameter of 0 gets the shipped
                // value, not 1.5.
                if (isLocked(ref))
                    moved |= takeShippedWhenOutside(setting, limit.min, limit.max, limit.value);
                // A shipped value that lies outside its own limits is still held here.
                moved |= keepWithin(setting, limit);
                // Runs after the clamp, so a minimum inside the gap is also lifted. For example,
                // infill_speed 0.5 within 0..150 becomes 1.
                moved |= keepOutOfGap(setting, findSettingRange(ranges, key));
            } else {
                // Int settings with limits have no gap entries, so only the clamp applies.
                moved |= keepWithin(this->*ref.intMember, limits.*ref.intMember);
            }
        } else if (ref.intMember) {
            // A choice outside its list falls back to the shipped profile's value, or to 0 when
            // that is outside too.
            for (const ChoiceList& choice : kChoiceLists) {
                if (choice.member == ref.intMember)
                    moved |= keepChoice(this->*ref.intMember, choice.last,
                                        (limits.*ref.intMember).value);
            }
            // With cartridgeCount 2 the valid indices are 0 and 1, and 3 becomes 0. With a count
            // of 0 or less the index is not checked at both.
            for (RangedInt SliceProfile::*cartridge : kCartridgeChoices) {
                if (cartridge == ref.intMember && cartridgeCount > 0)
                    moved |= keepChoice(this->*ref.intMember, cartridgeCount - 1, 0);
            }
        } else if (const FixedRange* range = fixedRangeOf(ref)) {
            if (isLocked(ref))
                moved |= takeShippedWhenOutside(this->*ref.doubleMember, range->min, range->max,
                                                (limits.*ref.doubleMember).value);
            moved |= keepInRange(this->*ref.doubleMember, *range);
        }
        // Settings that stayed put get no record and no message.
        if (!moved) continue;
        AdjustedSetting record;
        record.setting = key;
        // A line read without a value records the two characters "" as its value before, telling
        // it apart from a value that was really read.
        record.before = readWithoutValue.contains(key) ? QStringLiteral("\"\"") : before;
        record.after = numberText(*this, ref);
        changed.append(record);
        // Each record is reported as well as returned.
        report(QStringLiteral("[Warning] Profile value outside the program's limits - ") + key +
               QStringLiteral(" set to ") + record.after);
    }

    // A value standing in for the file's, the built-in one or the shipped one of a line without
    // a value, is no choice of the user's: it gives way to the rules a run checks across
    // settings, told like any other value held.
    std::vector<double> values;
    // Second pass: only values standing in for the file's may move to keep the tower nesting.
    std::vector<bool> standIn;
    for (const NestedSetting& nested : kTowerNesting) {
        const QString key = QLatin1String(nested.key);
        values.push_back((this->*nested.member).value);
        standIn.push_back(builtInValues.contains(key) || readWithoutValue.contains(key));
    }
    // The first pass's results are the starting point, so a value held there can be moved again.
    const std::vector<double> kept = keptAscending(values, standIn);
    for (std::size_t i = 0; i < kTowerNestingCount; ++i) {
        // Exact comparison: only sizes that keptAscending really moved are written and recorded.
        if (kept[i] == values[i]) continue;
        const QString key = QLatin1String(kTowerNesting[i].key);
        (this->*kTowerNesting[i].member).value = kept[i];
        const QString after = valueText(key);
        // Reuses the first pass's record, so a setting keeps one entry whose value before is the
        // file's.
        auto record = std::find_if(changed.begin(), changed.end(),
                                   [&](const AdjustedSetting& r) { return r.setting == key; });
        if (record == changed.end()) {
            AdjustedSetting moved;
            moved.setting = key;
            moved.before = nestingBefore[i];
            changed.append(moved);
            // Points at the record just appended; no other insertion happens before it is used.
            record = changed.end() - 1;
        }
        record->after = after;
        // Held to a limit and back to where it was: nothing changed.
        if (record->after == record->before) {
            // The first pass already reported its earlier move; only the record is dropped here.
            // continue skips the erased iterator.
            changed.erase(record);
            continue;
        }
        // Reported apart from the first pass's message, naming the nesting as the cause.
        report(QStringLiteral("[Warning] Profile value in place of the file's held to the wipe "
                              "tower's nesting - ") +
               key + QStringLiteral(" set to ") + after);
    }
    // Cleared so that a later call treats every number as the file's own and neither refills
    // shipped values nor moves them for the nesting.
    builtInValues.clear();
    readWithoutValue.clear();
    return changed;
}

// Sets only the limits of lines stored with limits that have a range entry; values and all other
// lines are untouched.
void SliceProfile::takeLimitsOf(const std::vector<SettingRange>& ranges) {
    for (const WrittenLine<SliceProfile>& line : kWrittenLines) {
        const SettingRange* range =
            line.withLimits ? findSettingRange(ranges, keyOf(line)) : nullptr;
        if (!range) continue;
        if (line.ref.doubleMember) {
            RangedDouble& setting = this->*line.ref.doubleMember;
            setting.min = range->min;
            setting.max = range->max;
        } else if (line.ref.intMember) {
            RangedInt& setting = this->*line.ref.intMember;
            // The ranges of int settings are whole numbers, so the casts lose nothing.
            setting.min = static_cast<int>(range->min);
            setting.max = static_cast<int>(range->max);
        }
    }
}

void SliceProfile::holdLimitsTo(const std::vector<SettingRange>& ranges) {
    for (const WrittenLine<SliceProfile>& line : kWrittenLines) {
        const SettingRange* range =
            line.withLimits ? findSettingRange(ranges, keyOf(line)) : nullptr;
        if (!range) continue;
        // The range as a FixedRange, so keepInRange can hold the limits and the value to it.
        const FixedRange within{range->min, range->max};
        // A working copy; an int setting is widened to double so that one path serves both types.
        RangedDouble held;
        if (line.ref.doubleMember) {
            held = this->*line.ref.doubleMember;
        } else if (line.ref.intMember) {
            const RangedInt& setting = this->*line.ref.intMember;
            held = RangedDouble{double(setting.min), double(setting.max), double(setting.value)};
        } else {
            continue;
        }
        // A NaN or infinite limit cannot be clamped into anything meaningful, so both limits
        // become the range.
        if (!std::isfinite(held.min) || !std::isfinite(held.max)) {
            held.min = within.min;
            held.max = within.max;
        }
        // Each limit is held through a scratch setting's value field. For example, 0..500 for
        // print_temperature within 180..260 becomes 180..260.
        RangedDouble low{0, 0, held.min};
        RangedDouble high{0, 0, held.max};
        keepInRange(low, within);
        keepInRange(high, within);
        held.min = low.value;
        held.max = high.value;
        // Catches reversed limits after the clamp. For example, 300..250 becomes 260..250, which
        // is no range, so it becomes 180..260.
        if (!(held.min <= held.max)) {
            held.min = within.min;
            held.max = within.max;
        }
        // The value is held to the limits as they now stand, and a NaN value takes the minimum.
        keepInRange(held, FixedRange{held.min, held.max});
        if (line.ref.doubleMember) {
            // The whole RangedDouble is written back, limits and value together.
            this->*line.ref.doubleMember = held;
        } else {
            // Whole numbers at both ends of every range of a count, so nothing is rounded.
            this->*line.ref.intMember =
                RangedInt{static_cast<int>(held.min), static_cast<int>(held.max),
                          static_cast<int>(held.value)};
        }
    }
}

QString SliceProfile::firstSettingOutside(const std::vector<SettingRange>& ranges) const {
    for (const WrittenLine<SliceProfile>& line : kWrittenLines) {
        const FieldRef<SliceProfile>& ref = line.ref;
        const QString key = keyOf(line);
        // Has no name, and its gap of 0 means a fixed range checks only the two ends.
        SettingRange within{nullptr, 0, 0};
        // Only lines stored with limits are looked up in ranges, and a line without a range entry
        // falls through to the fixed ranges.
        if (const SettingRange* range = line.withLimits ? findSettingRange(ranges, key) : nullptr) {
            within = *range;
        } else if (const FixedRange* fixed = fixedRangeOf(ref)) {
            within = SettingRange{nullptr, fixed->min, fixed->max};
        } else {
            // Choices, cartridge indices, switches and texts are not checked here.
            continue;
        }
        // Every line that reaches this point is a double or an int; none of the ranged or fixed
        // lines is a switch or text.
        const double value = ref.doubleMember ? (this->*ref.doubleMember).value
                                              : double((this->*ref.intMember).value);
        // Uses the gap too, so a speed of 0.5 with a gap of 1 is reported, and a NaN counts as
        // outside.
        if (!withinRange(within, value)) return key;
    }
    return QString();
}

// Only the limits change, so a value that was within them stays within.
void SliceProfile::widenLimitsTo(const SliceProfile& other) {
    for (const WrittenLine<SliceProfile>& line : kWrittenLines) {
        if (!line.withLimits) continue;
        if (line.ref.doubleMember) {
            RangedDouble& mine = this->*line.ref.doubleMember;
            const RangedDouble& theirs = other.*line.ref.doubleMember;
            mine.min = std::min(mine.min, theirs.min);
            mine.max = std::max(mine.max, theirs.max);
        } else if (line.ref.intMember) {
            RangedInt& mine = this->*line.ref.intMember;
            const RangedInt& theirs = other.*line.ref.intMember;
            mine.min = std::min(mine.min, theirs.min);
            mine.max = std::max(mine.max, theirs.max);
        }
    }
}

// Only numbers give text; the key of a switch or text line matches no number line and gives an
// empty string.
QString SliceProfile::valueText(const QString& key) const {
    for (const WrittenLine<SliceProfile>& line : kWrittenLines) {
        if (keyOf(line) != key) continue;
        if (line.ref.doubleMember || line.ref.intMember) return numberText(*this, line.ref);
    }
    return QString();
}

// Only double values can be NaN or infinite; int values are always finite, so they are skipped.
QString SliceProfile::firstNonFiniteSetting() const {
    for (const WrittenLine<SliceProfile>& line : kWrittenLines) {
        if (!line.ref.doubleMember) continue;
        if (std::isfinite((this->*line.ref.doubleMember).value)) continue;
        return keyOf(line);
    }
    return QString();
}

// The same text that keysDifferingFrom compares and that holdsStandIn and markStandIns use.
QString SliceProfile::settingText(const QString& key) const {
    for (const WrittenLine<SliceProfile>& line : kWrittenLines) {
        if (keyOf(line) != key) continue;
        const FieldRef<SliceProfile>& ref = line.ref;
        if (ref.doubleMember || ref.intMember) return numberText(*this, ref);
        if (ref.boolMember)
            return (this->*ref.boolMember) ? QStringLiteral("1") : QStringLiteral("0");
        return this->*ref.textMember;
    }
    return QString();
}

bool SliceProfile::load(const QString& path, bool checkVersion, ProfileFileReading* reading) {
    // Starts from the built-in values, which also fills builtInValues with every number; each
    // number the file sets is then removed from it.
    setDefaults();
    // Marks from a previous load must not carry over into this file's reading.
    readWithoutValue.clear();
    builtInForDamaged.clear();
    standIns.clear();
    // What was found so far; Tell copies it out at every return below.
    ProfileFileReading found;
    // Whatever way out is taken, the caller learns what was found.
    struct Tell {
        ProfileFileReading* to;
        const ProfileFileReading& what;
        ~Tell() {
            if (to) *to = what;
        }
    } tell{reading, found};

    // Kept as UTF-8 bytes for printf's %s.
    const QByteArray pathText = path.toUtf8();
    FILE* file = platform::openRegularFile(path);
    if (!file) {
        // No line was read, so the record holds only the built-in values.
        found.damage = openFailure(path);
        std::printf("Default profile loading failure!!\n%s\n", pathText.constData());
        writeLog(QStringLiteral("Profile loading failure"));
        writeLog(path);
        return false;
    }
    std::printf("Default profile loading complete!!\n%s\n", pathText.constData());
    writeLog(QStringLiteral("Profile loading complete."));
    writeLog(path);

    // True while a version line must still be found and checked; false from the start when
    // checkVersion is false.
    bool versionPending = checkVersion;
    bool anyLine = false;
    // Set by readLine when a line is too long; picks the damage kind if reading fails.
    bool tooLong = false;
    // Every setting a line set, repeats included, for finding which written lines the file lacks.
    std::vector<FieldRef<SliceProfile>> settingsRead;
    std::string line;
    // Stops at the end of the file or at a read error; ferror below tells the two apart.
    while (readLine(file, line, &tooLong)) {
        // A byte-order mark is no part of the first key, as in every file of a printer folder.
        if (!anyLine) skipByteOrderMark(line);
        anyLine = true;
        const KeyValue kv = splitLine(line);
        // Tested before the name list, which has no version entry.
        if (startsWith(kv.key, "profile_version")) {
            // Stored even without a check, so the record always holds the file's version text.
            storeText(profile_version, kv.value);
            // Later version lines, or any when checking is off, are stored without a check.
            if (!versionPending) continue;
            // The settings read so far stay in the record, on top of the built-in values, when it
            // returns false here.
            if (profile_version != profileVersion) {
                report(
                    QStringLiteral("[Warning] Missmatch profile version - old profile version [ ") +
                    profile_version + QStringLiteral(" ] : current profile version [ ") +
                    profileVersion + QStringLiteral(" ]"));
                std::fclose(file);
                return false;
            }
            report(QStringLiteral("[OK] current profile version [ ") + profileVersion +
                   QStringLiteral(" ]"));
            // A later version line is no longer checked.
            versionPending = false;
            continue;
        }
        // Keys are matched against the name list in order, and the first match wins.
        if (const ReadName<SliceProfile>* entry = findName(kReadNames, kv.key)) {
            store(*this, entry->ref, kv.value, kRangeMessages);
            // Recorded whatever store made of the value, so even a bad value counts as a line
            // read.
            settingsRead.push_back(entry->ref);
            if (entry->ref.doubleMember || entry->ref.intMember) {
                const QString name = QString::fromLatin1(entry->name);
                // A number read from the file is the file's own, no longer a built-in value.
                builtInValues.removeAll(name);
                // Removed then added again, so when a key appears twice the last line decides
                // whether it was read without a value.
                readWithoutValue.removeAll(name);
                if (withoutValue(kv.value)) readWithoutValue << name;
            }
        } else {
            // An unknown key is reported but does not stop the load, and it does not count as a
            // setting read.
            report(QStringLiteral("[Warning] Missing slice profile - ") + fromUtf8(kv.key) +
                   QStringLiteral(": ") + fromUtf8(kv.value));
        }
    }
    // A read error is not the end of the file: the record would hold only part of it.
    const bool readFailed = std::ferror(file) != 0;
    // Closed before the result is decided, so no return path below leaves the file open.
    std::fclose(file);
    if (readFailed) {
        // Whatever the loop stored stays in the record, but the load returns false.
        found.damage = readFailure(tooLong);
        std::printf("Default profile loading failure!!\n%s\n", pathText.constData());
        writeLog(QStringLiteral("Profile loading failure"));
        writeLog(path);
        return false;
    }

    // No line at all, not even a version line.
    if (!anyLine) {
        found.damage = FileDamage::Empty;
    } else if (settingsRead.empty()) {
        found.damage = FileDamage::NoKeys;
    } else if (reading) {
        for (const WrittenLine<SliceProfile>& written : kWrittenLines) {
            // The version line is matched by member, since it is read apart and never enters
            // settingsRead.
            if (written.ref.textMember == &SliceProfile::profile_version) continue;
            // Matched by member, so a line read as "raft_incline" counts for the
            // raft_incline_enabled line.
            const bool read = std::any_of(
                settingsRead.begin(), settingsRead.end(),
                [&](const FieldRef<SliceProfile>& ref) { return sameField(ref, written.ref); });
            if (!read) found.missingKeys << keyOf(written);
        }
    }

    // Still pending after the last line means checkVersion was set and no version line came. The
    // reading is told all the same.
    if (versionPending) {
        report(QStringLiteral("[Warning] no profile version : current profile version [ ") +
               profileVersion + QStringLiteral(" ]"));
        return false;
    }

    // isCustom comes from the profile list entry of the same name. With an empty name or no entry
    // of that name, isCustom keeps the value it had.
    if (!profile_name.isEmpty()) {
        const QVector<ProfileListEntry> entries = loadProfileList(true, true);
        for (const ProfileListEntry& entry : entries) {
            if (entry.name == profile_name) {
                // The first entry with the name decides.
                isCustom = entry.isCustom;
                break;
            }
        }
    }
    return true;
}
