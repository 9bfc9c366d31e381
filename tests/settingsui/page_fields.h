/*
 * Pairs each setting widget of the common page, by object name, with the member it shows in
 * SliceProfileForCommon and, for values the page routes into a cartridge, the same-named member of
 * SliceProfile. Each field is a variant of member pointers, with std::monostate meaning there is
 * no such field. A group tag says where the value is written. pageFields() builds the table once,
 * and fieldValue() reads any entry from either record as a double, so one loop can compare a
 * widget against both records whatever the field's type.
 */
#pragma once

// The 35 setting widgets of the common page with the record fields they show: the common
// record's field and, for the values the page routes into a cartridge profile, that profile's
// field of the same name. Tests walk this table to check wiring in both directions.

#include <limits>
#include <variant>
#include <vector>

#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

// The alternatives are the member types the page uses: RangedDouble, RangedInt or bool. A member
// of any other type cannot be put into a PageField and fails to compile.
template <class Record>
using FieldOf =
    std::variant<std::monostate, RangedDouble Record::*, RangedInt Record::*, bool Record::*>;

// Tells which record a page value lands in, so a test knows whether to look for it in the support
// cartridge's profile, the adhesion cartridge's profile or the common record only.
enum class FieldGroup {
    Header,    // placement, adhesion type and the two cartridge choosers
    Support,   // written into the support cartridge's profile
    Adhesion,  // written into the adhesion cartridge's profile
    CommonOnly,
};

// One table row: widget is the object name to look up on the page, common is always set, and
// profile is monostate for rows made with VELTA_COMMON_FIELD.
struct PageField {
    const char* widget;
    FieldGroup group;
    FieldOf<SliceProfileForCommon> common;
    FieldOf<SliceProfile> profile;
};

// Takes one member name for both records, so a row compiles only if SliceProfileForCommon and
// SliceProfile both have that member with one of the FieldOf types.
#define VELTA_PAGE_FIELD(widget, group, field) \
    PageField { widget, group, &SliceProfileForCommon::field, &SliceProfile::field }
// For values that stay in the common record; the profile side is left empty so fieldValue gives
// NaN for it.
#define VELTA_COMMON_FIELD(widget, group, field) \
    PageField { widget, group, &SliceProfileForCommon::field, std::monostate() }

// A function-local static, so the vector is built on the first call and every later call returns
// the same object by reference.
inline const std::vector<PageField>& pageFields() {
    using G = FieldGroup;
    // All Header rows and the horizontal-expansion row use VELTA_COMMON_FIELD. The Support and
    // Adhesion rows use VELTA_PAGE_FIELD. Widget names and member names differ in places, as with
    // line_width against linewidth, so the table is the only link between them.
    static const std::vector<PageField> fields = {
        VELTA_COMMON_FIELD("comboBox_support", G::Header, support_placement),
        VELTA_COMMON_FIELD("comboBox_support_cart_index", G::Header, support_cartridge_index),
        VELTA_PAGE_FIELD("comboBox_support_type", G::Support, support_pattern),
        VELTA_PAGE_FIELD("spinBox_support_fill_rate", G::Support, support_fill_rate),
        VELTA_PAGE_FIELD("doubleSpinBox_support_angle", G::Support, support_angle),
        VELTA_COMMON_FIELD("doubleSpinBox_support_horizontal_expansion", G::CommonOnly,
                           support_horizontal_expansion),
        VELTA_PAGE_FIELD("doubleSpinBox_support_xy_distance", G::Support, support_xy_distance),
        VELTA_PAGE_FIELD("doubleSpinBox_support_z_distance", G::Support, support_z_distance),
        VELTA_PAGE_FIELD("checkBox_support_interface_enable", G::Support,
                         support_interface_enabled),
        VELTA_PAGE_FIELD("doubleSpinBox_support_interface_count", G::Support,
                         support_interface_count),
        VELTA_PAGE_FIELD("comboBox_support_interface_pattern", G::Support,
                         support_interface_pattern),
        VELTA_COMMON_FIELD("comboBox_platform_adhesion", G::Header, platform_adhesion),
        VELTA_COMMON_FIELD("comboBox_adhesion_cart_index", G::Header, adhesion_cartridge_index),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_margin", G::Adhesion, raft_margin),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_line_spacing", G::Adhesion, raft_line_spacing),
        VELTA_PAGE_FIELD("checkBox_raft_temperature_control", G::Adhesion,
                         raft_temperature_control),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_airgap_all", G::Adhesion, raft_airgap_all),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_airgap_layer0", G::Adhesion, raft_airgap_layer0),
        VELTA_PAGE_FIELD("checkBox_raft_incline_enabled", G::Adhesion, raft_incline_enabled),
        VELTA_PAGE_FIELD("checkBox_raft_inset_enabled", G::Adhesion, raft_inset_enabled),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_inset_offset", G::Adhesion, raft_inset_offset),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_base_thickness", G::Adhesion, raft_base_thickness),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_base_line_width", G::Adhesion, raft_base_linewidth),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_base_speed", G::Adhesion, raft_base_speed),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_interface_thickness", G::Adhesion,
                         raft_interface_thickness),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_interface_line_width", G::Adhesion,
                         raft_interface_linewidth),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_interface_speed", G::Adhesion, raft_interface_speed),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_surface_layers", G::Adhesion, raft_surface_layers),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_surface_thickness", G::Adhesion,
                         raft_surface_thickness),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_surface_line_width", G::Adhesion,
                         raft_surface_linewidth),
        VELTA_PAGE_FIELD("doubleSpinBox_raft_surface_speed", G::Adhesion, raft_surface_speed),
        VELTA_PAGE_FIELD("spinBox_skirt_line_count", G::Adhesion, skirt_line_count),
        VELTA_PAGE_FIELD("doubleSpinBox_skirt_gap", G::Adhesion, skirt_gap),
        VELTA_PAGE_FIELD("doubleSpinBox_skirt_minimal_length", G::Adhesion, skirt_minimal_length),
        VELTA_PAGE_FIELD("spinBox_brim_line_count", G::Adhesion, brim_line_count),
    };
    // The macros are undefined right after this, so files that include this header do not see
    // them.
    return fields;
}

#undef VELTA_PAGE_FIELD
#undef VELTA_COMMON_FIELD

// The field's value as a double (a bool as 0 or 1); NaN for no field.
template <class Record>
double fieldValue(const Record& record, const FieldOf<Record>& field) {
    // get_if gives a pointer to the stored member pointer or null. The first dereference yields
    // the member pointer, and .* applies it to record to reach the member's value.
    if (auto d = std::get_if<RangedDouble Record::*>(&field)) return (record.**d).value;
    // An int value turns into a double exactly, so a RangedInt of 3 reads as 3.0.
    if (auto i = std::get_if<RangedInt Record::*>(&field)) return (record.**i).value;
    // A bool reads as 1.0 for true and 0.0 for false, so check-box rows compare the same way as
    // numbers.
    if (auto b = std::get_if<bool Record::*>(&field)) return record.**b ? 1 : 0;
    // Only the monostate case gets here. NaN is unequal to everything, itself too, so callers must
    // test for it with std::isnan and not with ==.
    return std::numeric_limits<double>::quiet_NaN();
}
