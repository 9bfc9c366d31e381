#pragma once

// The settings that cannot differ between cartridges because they describe the whole print
// (layer height, nozzle, bed, support, adhesion and raft, skirt and brim, wipe tower, first
// layer, combing, bed lowering at tool changes, mesh repair). Each is held once here and
// copied over every cartridge profile before it is converted, exported or printed into a
// G-code header. Units are those of the SliceProfile field of the same name.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "profiles/slice_profile.h"

class SliceProfileForCommon {
public:
    // Every setting zeroed, then the built-in defaults.
    SliceProfileForCommon();

    void setDefaults();

    // Copies every shared setting of the profile, limits included.
    void takeFrom(const SliceProfile& profile);
    // Copies every setting of this record, limits included, over the profile's.
    void applyTo(SliceProfile& profile) const;

    // Writes the common profile file (CR LF), less the lines whose file keys are in leftOut.
    // The file is replaced only by a complete write; a failure is reported and gives false.
    bool save(const QString& path, const QStringList& leftOut = QStringList()) const;
    // The settings as save writes them, one line each.
    QByteArray fileText(const QStringList& leftOut = QStringList()) const;
    // Whether the file has a line with this file key.
    static bool writesSetting(const QString& key);
    // The file keys of the settings this record writes whose texts differ from other's.
    QStringList keysDifferingFrom(const SliceProfileForCommon& other) const;
    // Reads a common profile file over the current values (no defaults are applied first).
    // False only when the file cannot be opened or read.
    bool load(const QString& path);

    // The keys of the number lines that the last load read without a value: nothing after the
    // colon, or only the two limits (the value word deleted). Their values stay as they were.
    QStringList readWithoutValue;

    RangedDouble layer_height;
    RangedDouble nozzle_size;
    RangedInt brim_line_count;
    RangedInt skirt_line_count;
    RangedDouble skirt_gap;
    RangedDouble skirt_minimal_length;
    RangedDouble toolchange_lowering_bed;
    bool wipe_tower_enabled = false;
    RangedDouble wipe_tower_outer_size;
    RangedDouble wipe_tower_base_size;
    RangedDouble wipe_tower_fill_density;
    RangedInt wipe_tower_position;
    RangedDouble wipe_tower_raft_margin;
    RangedDouble wipe_tower_inner_size;
    RangedInt wipetower_outer_cartridge_index;
    RangedInt wipetower_inner_cartridge_index;
    bool spiralize = false;
    bool simple_mode = false;
    bool fix_horrible_union_all_type_a = false;
    bool fix_horrible_union_all_type_b = false;
    bool fix_horrible_use_open_bits = false;
    bool fix_horrible_extensive_stitching = false;
    RangedInt retraction_combing;
    RangedDouble overlap_dual;
    RangedDouble object_sink;
    RangedDouble layer0_thickness;
    RangedDouble raft_airgap_all;
    RangedInt platform_adhesion;
    RangedInt adhesion_cartridge_index;
    RangedDouble raft_margin;
    RangedDouble raft_line_spacing;
    RangedDouble raft_base_thickness;
    RangedDouble raft_base_linewidth;
    RangedDouble raft_base_speed;
    RangedDouble raft_interface_thickness;
    RangedDouble raft_interface_linewidth;
    RangedDouble raft_interface_speed;
    bool raft_incline_enabled = false;
    bool raft_temperature_control = false;
    RangedDouble raft_airgap_layer0;
    RangedDouble raft_surface_layers;
    RangedDouble raft_surface_thickness;
    RangedDouble raft_surface_linewidth;
    RangedDouble raft_surface_speed;
    bool raft_inset_enabled = false;
    RangedDouble raft_inset_offset;
    RangedDouble print_bed_temperature;
    RangedDouble layer0_width_factor;
    RangedInt support_placement;
    RangedInt support_cartridge_index;
    RangedInt support_pattern;
    RangedDouble support_xy_distance;
    RangedDouble support_z_distance;
    bool support_interface_enabled = false;
    RangedDouble support_interface_count;
    RangedInt support_interface_pattern;
    RangedInt support_fill_rate;
    RangedDouble support_angle;
    RangedDouble support_horizontal_expansion;
};
