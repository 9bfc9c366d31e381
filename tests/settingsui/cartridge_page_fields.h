/*
 * Pairs each widget object name on the per-cartridge page with a pointer to the member it edits,
 * in either the cartridge's SliceProfile or the shared SliceProfileForCommon. Every entry is made
 * by one of the two macros, so exactly one half holds a member pointer and the other stays
 * std::monostate. A walker tells which record to read or write by which half is not monostate. It
 * dispatches on the kind of value (RangedDouble, RangedInt or bool) by the alternative that half
 * holds, for instance with std::visit. The list is built once and handed out by const reference.
 */
#pragma once

// The 63 setting widgets of the per-cartridge page with the record field each one shows: 42 of
// the cartridge's profile and 21 of the common record, in the page's tab order. Tests walk it
// to check the wiring in both directions.

#include <variant>
#include <vector>

#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

// A field is one of three pointer-to-member kinds of Record, or std::monostate when the widget
// shows nothing of that record. A member of any other type cannot be stored, so adding a widget
// whose field has another type fails to compile until an alternative is added here.
template <class Record>
using CartridgeFieldOf =
    std::variant<std::monostate, RangedDouble Record::*, RangedInt Record::*, bool Record::*>;

struct CartridgeField {
    const char* widget;
    CartridgeFieldOf<SliceProfile> profile;          // set for the cartridge's own settings
    CartridgeFieldOf<SliceProfileForCommon> common;  // set for the shared settings
};

// The field is given by bare member name and pasted after SliceProfile::, so a misspelt or removed
// field is a compile error rather than a silent gap in the list; the common half stays empty.
#define VELTA_P(widget, field) \
    CartridgeField { widget, &SliceProfile::field, std::monostate() }
// Same as the macro above, but the member is looked up in SliceProfileForCommon and the cartridge
// half stays empty.
#define VELTA_C(widget, field) \
    CartridgeField { widget, std::monostate(), &SliceProfileForCommon::field }

// Function-local static, so it is built on the first call and shared by every later caller. It
// holds only string literals and member pointers, which stay valid for the whole run.
inline const std::vector<CartridgeField>& cartridgeFields() {
    // Widget names do not always echo their field: doubleSpinBox_print_speed holds printer_speed,
    // doubleSpinBox_bottom_thickness holds the common layer0_thickness and comboBox_fill_pattern
    // holds infill_pattern. Map a widget to its field through its entry, never by deriving the
    // field from the widget name.
    static const std::vector<CartridgeField> fields = {
        VELTA_C("doubleSpinBox_layer_height", layer_height),
        VELTA_P("doubleSpinBox_print_temperature", print_temperature),
        VELTA_C("doubleSpinBox_print_bed_temperature", print_bed_temperature),
        VELTA_P("doubleSpinBox_fill_density", fill_density),
        VELTA_P("doubleSpinBox_filament_diameter", filament_diameter),
        VELTA_P("doubleSpinBox_filament_flow", filament_flow),
        VELTA_P("doubleSpinBox_wall_thickness", wall_thickness),
        VELTA_P("doubleSpinBox_solid_layer_thickness", solid_layer_thickness),
        VELTA_C("doubleSpinBox_bottom_thickness", layer0_thickness),
        VELTA_C("doubleSpinBox_layer0_width_factor", layer0_width_factor),
        VELTA_C("comboBox_retraction_combing", retraction_combing),
        VELTA_P("comboBox_fill_pattern", infill_pattern),
        VELTA_P("spinBox_fill_overlap", infill_overlap),
        VELTA_P("checkBox_solid_top", solid_top),
        VELTA_P("checkBox_solid_bottom", solid_bottom),
        VELTA_P("checkBox_infill_before_wall", infill_before_wall),
        VELTA_P("checkBox_skin_outline", skin_outline),
        VELTA_P("comboBox_skin_type", skin_type),
        VELTA_P("doubleSpinBox_print_speed", printer_speed),
        VELTA_P("doubleSpinBox_travel_speed", travel_speed),
        VELTA_P("doubleSpinBox_bottom_layer_speed", bottom_layer_speed),
        VELTA_P("doubleSpinBox_infill_speed", infill_speed),
        VELTA_P("doubleSpinBox_solidarea_speed", solidarea_speed),
        VELTA_P("doubleSpinBox_inset0_speed", inset0_speed),
        VELTA_P("doubleSpinBox_insetx_speed", insetx_speed),
        VELTA_P("checkBox_retraction_enable", retraction_enable),
        VELTA_P("doubleSpinBox_retraction_speed", retraction_speed),
        VELTA_P("doubleSpinBox_retraction_amount", retraction_amount),
        VELTA_P("doubleSpinBox_retraction_min_travel", retraction_min_travel),
        VELTA_P("doubleSpinBox_retraction_minimal_extrusion", retraction_minimal_extrusion),
        VELTA_P("doubleSpinBox_retraction_hop", retraction_hop),
        VELTA_P("doubleSpinBox_fan_speed_regular", fan_speed_regular),
        VELTA_P("doubleSpinBox_fan_speed_max", fan_speed_max),
        VELTA_P("doubleSpinBox_fan_full_height", fan_full_height),
        VELTA_P("checkBox_fan_enabled", fan_enabled),
        VELTA_P("doubleSpinBox_cool_min_layer_time", cool_min_layer_time),
        VELTA_P("doubleSpinBox_cool_min_feedrate", cool_min_feedrate),
        VELTA_P("checkBox_cool_head_lift", cool_head_lift),
        VELTA_P("doubleSpinBox_toolchange_retraction_amount", toolchange_retraction_amount),
        VELTA_P("doubleSpinBox_toolchange_retraction_speed", toolchange_retraction_speed),
        VELTA_C("doubleSpinBox_toolchange_lowering_bed", toolchange_lowering_bed),
        VELTA_P("doubleSpinBox_toolchange_extra_restart_amount", toolchange_extra_restart_amount),
        VELTA_P("doubleSpinBox_toolchange_extra_restart_speed", toolchange_extra_restart_speed),
        VELTA_P("checkBox_standby_temperature_enabled", standby_temperature_enabled),
        VELTA_P("doubleSpinBox_operating_standby_temperature", operating_standby_temperature),
        VELTA_P("doubleSpinBox_initial_standby_temperature", initial_standby_temperature),
        VELTA_P("checkBox_preheat_enabled", preheat_enabled),
        VELTA_P("doubleSpinBox_preheat_threshold_time", preheat_threshold_time),
        VELTA_C("checkBox_wipetower_enable", wipe_tower_enabled),
        VELTA_C("comboBox_wipetower_position", wipe_tower_position),
        VELTA_C("doubleSpinBox_wipetower_fill_density", wipe_tower_fill_density),
        VELTA_C("doubleSpinBox_wipetower_raft_margin", wipe_tower_raft_margin),
        VELTA_C("comboBox_wipetower_outer_cartridge_index", wipetower_outer_cartridge_index),
        VELTA_C("doubleSpinBox_wipetower_base_size", wipe_tower_base_size),
        VELTA_C("doubleSpinBox_wipetower_outer_size", wipe_tower_outer_size),
        VELTA_C("comboBox_wipetower_inner_cartridge_index", wipetower_inner_cartridge_index),
        VELTA_C("doubleSpinBox_wipetower_inner_size", wipe_tower_inner_size),
        VELTA_C("checkBox_spiralize", spiralize),
        VELTA_C("checkBox_simple_mode", simple_mode),
        VELTA_C("checkBox_fix_horrible_union_all_type_a", fix_horrible_union_all_type_a),
        VELTA_C("checkBox_fix_horrible_union_all_type_b", fix_horrible_union_all_type_b),
        VELTA_C("checkBox_fix_horrible_use_open_bits", fix_horrible_use_open_bits),
        VELTA_C("checkBox_fix_horrible_extensive_stitching", fix_horrible_extensive_stitching),
    };
    // The macros are undefined right after this function so they do not leak into any file that
    // includes this header.
    return fields;
}

#undef VELTA_P
#undef VELTA_C
