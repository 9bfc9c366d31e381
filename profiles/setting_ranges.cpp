/*
 * Holds the numeric setting ranges that the two shipped models share, and answers lookups on them.
 * shippedSettingRanges picks a model's table by the last part of its folder path, or merges every
 * model's table into the widest range of each setting. findSettingRange finds one setting's entry
 * by file key, and withinRange tests a value against min, max and the gap above 0. Callers fetch
 * the vector once and pass it to the other two. A pointer that findSettingRange returns points
 * into that vector, so it lasts only while the vector lives unchanged.
 */
#include "profiles/setting_ranges.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// The two models ship the same limits. Units as the file lines: mm, mm/s, degrees Celsius,
// seconds, percent, counts.
const SettingRange kMk3Ranges[] = {
    {"layer_height", 0.05, 0.4},
    {"wall_thickness", 0.4, 3.2},
    {"solid_layer_thickness", 0.2, 4},
    {"fill_density", 0, 100},
    {"nozzle_size", 0.4, 0.4},
    {"printer_speed", 10, 150},
    {"print_temperature", 180, 260},
    {"print_bed_temperature", 0, 110},
    {"operating_standby_temperature", 100, 260},
    {"initial_standby_temperature", 100, 260},
    {"preheat_threshold_time", 0, 600},
    {"support_angle", 0, 90},
    {"support_fill_rate", 0, 100},
    {"support_xy_distance", 0, 10},
    {"support_z_distance", 0, 1},
    {"support_horizontal_expansion", 0, 5},
    {"support_interface_count", 0, 10},
    {"wipe_tower_fill_density", 10, 100},
    {"wipe_tower_raft_margin", 0, 20},
    {"wipe_tower_base_size", 9, 200},
    {"wipe_tower_outer_size", 6, 200},
    {"wipe_tower_inner_size", 3, 100},
    {"filament_diameter", 1.5, 3},
    {"filament_flow", 50, 150},
    {"retraction_speed", 5, 45},
    {"retraction_amount", 0, 10},
    {"retraction_min_travel", 0, 10},
    {"retraction_minimal_extrusion", 0, 10},
    {"retraction_hop", 0, 5},
    {"toolchange_retraction_amount", 0, 30},
    {"toolchange_retraction_speed", 5, 45},
    {"toolchange_lowering_bed", 0, 1},
    {"toolchange_extra_restart_amount", -5, 5},
    {"toolchange_extra_restart_speed", 1, 45},
    {"layer0_thickness", 0, 0.4},
    {"layer0_width_factor", 50, 300},
    {"travel_speed", 50, 300},
    {"bottom_layer_speed", 5, 60},
    // 0 is the print speed; anything else is at least 1 mm/s.
    {"infill_speed", 0, 150, 1},
    {"solidarea_speed", 0, 150, 1},
    {"inset0_speed", 0, 150, 1},
    {"insetx_speed", 0, 150, 1},
    {"cool_min_layer_time", 0, 60},
    {"skirt_line_count", 0, 999},
    {"skirt_gap", 0, 999},
    {"skirt_minimal_length", 0, 999},
    {"fan_full_height", 0, 10},
    {"fan_speed_regular", 0, 100},
    {"fan_speed_max", 0, 100},
    {"cool_min_feedrate", 0, 100},
    {"infill_overlap", 0, 100},
    {"brim_line_count", 0, 999},
    {"raft_margin", 0, 20},
    {"raft_line_spacing", 0.1, 10},
    {"raft_airgap_all", 0, 0.4},
    {"raft_airgap_layer0", 0, 0.4},
    {"raft_inset_offset", 0, 1},
    {"raft_base_thickness", 0, 0.4},
    // Not 0, which no raft base line can be printed with (its extrusion would be nothing; the
    // interface and surface widths have 0 for "the nozzle size", the base has not).
    {"raft_base_linewidth", 0.1, 5},
    {"raft_base_speed", 5, 60},
    {"raft_interface_thickness", 0, 0.4},
    {"raft_interface_linewidth", 0, 5},
    {"raft_interface_speed", 5, 100},
    {"raft_surface_layers", 0, 10},
    {"raft_surface_thickness", 0, 0.4},
    {"raft_surface_linewidth", 0, 5},
    {"raft_surface_speed", 5, 100},
};
// The count comes from the array's size, so a line added to the table needs no other edit.
constexpr int kMk3RangeCount = static_cast<int>(sizeof kMk3Ranges / sizeof kMk3Ranges[0]);

}  // namespace

// Both model folders point at the one array with its count; an entry holds a pointer, not its own
// copy of the ranges.
const ModelSettingRanges kShippedSettingRanges[] = {
    {"MK310", kMk3Ranges, kMk3RangeCount},
    {"MK320", kMk3Ranges, kMk3RangeCount},
};
// Derived from the array's size like the range count, so adding a model entry keeps it right.
const int kShippedSettingRangeModelCount =
    static_cast<int>(sizeof kShippedSettingRanges / sizeof kShippedSettingRanges[0]);

std::vector<SettingRange> shippedSettingRanges(const QString& modelProfileFolder) {
    // cleanPath drops a trailing separator, so "profile/MK310/" and "profile/MK310" both give the
    // folder name "MK310" that the entries are compared with.
    const QString model = QFileInfo(QDir::cleanPath(modelProfileFolder)).fileName();
    std::vector<SettingRange> widest;
    for (const ModelSettingRanges& entry : kShippedSettingRanges) {
        // The model's ranges are copied before the name test, so a matching model returns its own
        // table as it stands, untouched by anything merged from models before it.
        const std::vector<SettingRange> ranges(entry.ranges, entry.ranges + entry.count);
        // The first model whose folder matches returns at once, and whatever was merged from
        // earlier entries is dropped.
        if (model == QLatin1String(entry.modelFolder)) return ranges;
        for (const SettingRange& range : ranges) {
            SettingRange* known = nullptr;
            // Names in widest stay unique, because a range is pushed only when no entry of that
            // name is there yet, so at most one entry can match.
            for (SettingRange& w : widest) {
                if (qstrcmp(w.name, range.name) == 0) known = &w;
            }
            if (!known) {
                widest.push_back(range);
            } else {
                // Widening keeps the lower minimum, the higher maximum and the lower gap. For
                // example, 0..150 with a gap of 1 merged with 0..200 with no gap (0) gives 0..200
                // with no gap.
                known->min = std::min(known->min, range.min);
                known->max = std::max(known->max, range.max);
                known->lowestAboveZero = std::min(known->lowestAboveZero, range.lowestAboveZero);
            }
        }
    }
    // Reached only for a folder no entry names, an empty path included. It holds every setting in
    // first-seen order; with both models sharing one table, it equals that table.
    return widest;
}

// A linear search that compares the name as Latin-1. The first entry of that name wins, and the
// result is null when no entry has it.
const SettingRange* findSettingRange(const std::vector<SettingRange>& ranges, const QString& name) {
    for (const SettingRange& range : ranges) {
        if (name == QLatin1String(range.name)) return &range;
    }
    return nullptr;
}

bool withinRange(const SettingRange& range, double value) {
    // Written as a negation so that a NaN, which fails both comparisons, counts as outside. For
    // example, print_temperature 300 against 180..260 gives false.
    if (!(value >= range.min && value <= range.max)) return false;
    // With lowestAboveZero at 0 the gap test can never hold. For infill_speed, with a gap of 1,
    // the value 0.5 is outside while 0 and 1 are inside.
    return !(value > 0 && value < range.lowestAboveZero);
}
