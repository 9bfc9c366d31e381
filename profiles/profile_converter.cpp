#include "profiles/profile_converter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/numeric_locale.h"

namespace {

// Truncation toward zero. A value past the int range (a corrupt profile value) is held at the
// range's end and NaN gives 0, so the conversion never overflows.
int truncToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Millimetres to micrometres, truncated: 1.005 mm gives 1004 because 1.005 * 1000 lies just
// below 1005 in double arithmetic.
int micrometres(double millimetres) { return truncToInt(millimetres * 1000.0); }

int micrometres(const RangedDouble& millimetres) { return micrometres(millimetres.value); }

int toInt(const RangedDouble& setting) { return truncToInt(setting.value); }

// A speed of 0 means "the print speed".
int speedOr(const RangedDouble& speed, const RangedDouble& printSpeed) {
    return speed.value > 0 ? toInt(speed) : toInt(printSpeed);
}

// Solid layers for a skin of the given thickness; a zero layer height counts as one layer
// rather than dividing by zero.
int skinLayerCount(bool enabled, const SliceProfile& p) {
    if (!enabled) return 0;
    if (p.layer_height.value == 0) return 1;
    return truncToInt(std::ceil((p.solid_layer_thickness.value - 0.0001) / p.layer_height.value));
}

// Line spacing in micrometres for a fill of the given density in percent of solid.
int lineSpacing(double lineWidth, double density) {
    return truncToInt(lineWidth * 100 * 1000 / density);
}

// The steps of ProfileConverter::buildConfigSettings. Each writes its own fields of the record;
// where a step reads a field another one wrote, the caller's order says so.

void convertLayersAndWidths(const SliceProfile& p, double wallWidth, ConfigSettings& c) {
    c.layerThickness = micrometres(p.layer_height);
    c.initialLayerThickness = p.layer0_thickness.value > 0 ? micrometres(p.layer0_thickness)
                                                           : micrometres(p.layer_height);
    c.filamentDiameter = micrometres(p.filament_diameter);
    c.filamentFlow = toInt(p.filament_flow);
    c.extrusionWidth = micrometres(wallWidth);
    c.layer0extrusionWidth = truncToInt(wallWidth * p.layer0_width_factor.value / 100 * 1000);
    c.insetCount = p.simple_mode ? 0 : wallLineCount(p);
    c.downSkinCount = skinLayerCount(p.solid_bottom, p);
    c.upSkinCount = skinLayerCount(p.solid_top, p);
    c.skinOutline = p.skin_outline ? 1 : 0;
    c.skinType = p.skin_type.value;
}

void convertTemperatures(const SliceProfile& p, ConfigSettings& c) {
    c.material = p.filament_material.toLatin1().toStdString();
    c.print_temperature = toInt(p.print_temperature);
    c.standby_temperature_enabled = p.standby_temperature_enabled ? 1 : 0;
    c.operating_standby_temperature = toInt(p.operating_standby_temperature);
    c.initial_standby_temperature = toInt(p.initial_standby_temperature);
    c.preheatEnabled = p.preheat_enabled ? 1 : 0;
    c.preheatThresholdTime = toInt(p.preheat_threshold_time);
    c.nozzleCoolingRate = 10000;  // 10 degrees C per second, in thousandths
    c.nozzleHeatingRate = 400;    // 0.4 degrees C per second, in thousandths
}

void convertSpeeds(const SliceProfile& p, ConfigSettings& c) {
    c.skinSpeed = speedOr(p.solidarea_speed, p.printer_speed);
    c.infillSpeed = speedOr(p.infill_speed, p.printer_speed);
    c.bottomSpeedupLayers = 4;
    c.bottomLayerSpeed = toInt(p.bottom_layer_speed);
    c.printSpeed = toInt(p.printer_speed);
    c.inset0Speed = speedOr(p.inset0_speed, p.printer_speed);
    c.insetXSpeed = speedOr(p.insetx_speed, p.printer_speed);
    c.moveSpeed = toInt(p.travel_speed);
    c.supportSpeed = toInt(p.printer_speed);
}

// Reads the converted layer heights.
void convertCooling(const SliceProfile& p, ConfigSettings& c) {
    c.fanSpeedRegular = p.fan_enabled ? toInt(p.fan_speed_regular) : 0;
    c.fanSpeedMax = p.fan_enabled ? toInt(p.fan_speed_max) : 0;
    c.minimalLayerTime = toInt(p.cool_min_layer_time);
    c.minimalFeedrate = toInt(p.cool_min_feedrate);
    c.coolHeadLift = p.cool_head_lift ? 1 : 0;
    // The layer at which the fan reaches full speed, from the converted layer heights before
    // the caller's fallback for a zero layer height; that gives layer 0 rather than a division
    // by zero.
    if (c.layerThickness == 0) {
        c.fanFullOnLayerNr = 0;
    } else {
        const double layer =
            (p.fan_full_height.value * 1000 - c.initialLayerThickness - 1) / c.layerThickness + 1;
        c.fanFullOnLayerNr = std::max(0, truncToInt(layer));
    }
}

// A solid fill makes every layer a skin layer: runs after the skin counts are set.
void convertInfill(const SliceProfile& p, double wallWidth, ConfigSettings& c) {
    c.infillOverlap = p.infill_overlap.value;
    c.infillBeforeWall = p.infill_before_wall ? 1 : 0;
    c.infillPattern = p.infill_pattern.value;
    const double density = p.fill_density.value;
    if (density == 0) {
        c.sparseInfillLineDistance = -1;
    } else if (density == 100) {
        c.sparseInfillLineDistance = micrometres(wallWidth);
        c.downSkinCount = 10000;
        c.upSkinCount = 10000;
    } else {
        c.sparseInfillLineDistance = lineSpacing(wallWidth, density);
    }
}

void convertSupport(const SliceProfile& p, double wallWidth, int extruderCount, ConfigSettings& c) {
    c.supportType = p.support_pattern.value;
    c.supportPlacement = p.support_placement.value;
    c.supportAngle = p.support_placement.value == 0
                         ? -1
                         : (p.support_angle.value == 0 ? 1 : toInt(p.support_angle));
    c.supportEverywhere = p.support_placement.value == 2 ? 1 : 0;
    c.supportLineDistance =
        p.support_fill_rate.value < 1 ? -1 : lineSpacing(wallWidth, p.support_fill_rate.value);
    c.supportXYDistance = micrometres(p.support_xy_distance);
    c.supportZDistance = micrometres(p.support_z_distance);
    c.supportHorizontalExpansion = micrometres(p.support_horizontal_expansion);
    // Cartridge 2 and above keep whatever the record held: no rule names them.
    if (p.support_placement.value == 0 || extruderCount < 2 ||
        p.support_cartridge_index.value == 0) {
        c.supportExtruder = 0;
    } else if (p.support_cartridge_index.value == 1) {
        c.supportExtruder = 1;
    }
    c.supportInterfaceEnabled = p.support_interface_enabled ? 1 : 0;
    c.supportUpSkinCount = toInt(p.support_interface_count);
    c.supportDownSkinCount = toInt(p.support_interface_count);
    c.supportInterfacePattern = p.support_interface_pattern.value;
    c.supportInfillOverlap = p.infill_overlap.value;
}

void convertRetraction(const SliceProfile& p, ConfigSettings& c) {
    c.retractionAmount = p.retraction_enable ? micrometres(p.retraction_amount) : 0;
    c.retractionSpeed = toInt(p.retraction_speed);
    c.retractionMinimalDistance = micrometres(p.retraction_min_travel);
    c.minimalExtrusionBeforeRetraction = micrometres(p.retraction_minimal_extrusion);
    c.retractionZHop = micrometres(p.retraction_hop);
    c.retractionWithComb = 0;
    const int combing = p.retraction_combing.value;
    c.enableCombing = combing == 1 || combing == 2 ? combing : 0;
    c.toolchangeRetractionAmount = micrometres(p.toolchange_retraction_amount);
    c.toolchangeRetractionSpeed = toInt(p.toolchange_retraction_speed);
    c.toolchangeLoweringBed = micrometres(p.toolchange_lowering_bed);
    c.toolchangeExtraRestartAmount = micrometres(p.toolchange_extra_restart_amount);
    c.toolchangeExtraRestartSpeed = toInt(p.toolchange_extra_restart_speed);
}

void convertRaft(const SliceProfile& p, ConfigSettings& c) {
    c.raftMargin = micrometres(p.raft_margin);
    // 100 um, not a value derived from the nozzle: that is what a zero spacing meant.
    c.raftLineSpacing = p.raft_line_spacing.value == 0 ? 100 : micrometres(p.raft_line_spacing);
    c.raftBaseThickness = micrometres(p.raft_base_thickness);
    c.raftBaseLinewidth = micrometres(p.raft_base_linewidth);
    c.raftBaseSpeed = toInt(p.raft_base_speed);
    c.raftInterfaceThickness = micrometres(p.raft_interface_thickness);
    const double interfaceWidth = p.raft_interface_linewidth.value == 0
                                      ? p.nozzle_size.value
                                      : p.raft_interface_linewidth.value;
    c.raftInterfaceLinewidth = micrometres(interfaceWidth);
    c.raftInterfaceLineSpacing = truncToInt(interfaceWidth * 1000 * 2.0);
    c.raftInterfaceSpeed = toInt(p.raft_interface_speed);
    c.raftAirGapAll = micrometres(p.raft_airgap_all);
    // The first layer's gap includes the gap of every layer.
    c.raftAirGapLayer0 =
        truncToInt(p.raft_airgap_layer0.value * 1000 + p.raft_airgap_all.value * 1000);
    c.raftFanSpeed = 0;
    c.raftSurfaceThickness = micrometres(p.raft_surface_thickness);
    const double surfaceWidth =
        p.raft_surface_linewidth.value == 0 ? p.nozzle_size.value : p.raft_surface_linewidth.value;
    c.raftSurfaceLinewidth = micrometres(surfaceWidth);
    c.raftSurfaceLineSpacing = micrometres(surfaceWidth);
    c.raftSurfaceLayers = toInt(p.raft_surface_layers);
    c.raftSurfaceSpeed = toInt(p.raft_surface_speed);
    c.raftInsetEnabled = p.raft_inset_enabled ? 1 : 0;
    c.raftInsetOffset = micrometres(p.raft_inset_offset);
    c.raftTemperatureControl = p.raft_temperature_control ? 1 : 0;
}

// Platform adhesion: 0 none, 1 skirt, 2 brim, 3 raft; other values change nothing here but the
// raft incline.
void convertAdhesion(const SliceProfile& p, ConfigSettings& c) {
    const int adhesion = p.platform_adhesion.value;
    if (adhesion == 0) {
        c.skirtLineCount = 0;
        ProfileConverter::clearRaftSettings(c);
    } else if (adhesion == 1) {
        c.adhesionExtruder = p.adhesion_cartridge_index.value;
        c.skirtDistance = micrometres(p.skirt_gap);
        c.skirtLineCount = p.skirt_line_count.value;
        c.skirtMinLength = micrometres(p.skirt_minimal_length);
        ProfileConverter::clearRaftSettings(c);
    } else if (adhesion == 2) {
        c.adhesionExtruder = p.adhesion_cartridge_index.value;
        c.skirtDistance = 0;
        c.skirtLineCount = p.brim_line_count.value;
        ProfileConverter::clearRaftSettings(c);
    } else if (adhesion == 3) {
        c.adhesionExtruder = p.adhesion_cartridge_index.value;
        c.skirtDistance = 0;
        c.skirtLineCount = 0;
        convertRaft(p, c);
    }
    c.raftInclineEnabled = p.raft_incline_enabled ? 1 : 0;
}

// The print modes, the error corrections of the mesh and the machine's G-code dialect.
void convertModes(const SliceProfile& p, const MachineProfile& machine, ConfigSettings& c) {
    c.fixHorrible =
        (p.fix_horrible_union_all_type_a ? 0x1 : 0) | (p.fix_horrible_union_all_type_b ? 0x2 : 0) |
        (p.fix_horrible_use_open_bits ? 0x10 : 0) | (p.fix_horrible_extensive_stitching ? 0x4 : 0);
    c.gcodeFlavor = machine.gcode_flavor.value;
    c.spiralizeMode = p.spiralize ? 1 : 0;
    c.simpleMode = p.simple_mode ? 1 : 0;
    c.multiVolumeOverlap = micrometres(p.overlap_dual);
    c.enableOozeShield = p.ooze_shield ? 1 : 0;
}

// Reads the converted extrusion width.
void convertWipeTower(const SliceProfile& p, double wallWidth, ConfigSettings& c) {
    c.wipeTowerEnabled = p.wipe_tower_enabled ? 1 : 0;
    c.wipeTowerOuterSize = micrometres(p.wipe_tower_outer_size);
    c.wipeTowerBaseSize = micrometres(p.wipe_tower_base_size);
    c.wipeTowerInnerSize = micrometres(p.wipe_tower_inner_size);
    c.wipeTowerLineWidth = truncToInt(3.0 * c.extrusionWidth);
    const double towerDensity = p.wipe_tower_fill_density.value;
    if (towerDensity == 0) {
        c.wipeTowerLineDistance = -1;
    } else if (towerDensity == 100) {
        c.wipeTowerLineDistance = c.extrusionWidth;
    } else {
        c.wipeTowerLineDistance = lineSpacing(wallWidth, towerDensity);
    }
    c.wipeTowerPosition = p.wipe_tower_position.value;
    c.wipeTowerRaftMargin = micrometres(p.wipe_tower_raft_margin);
    c.wipeTowerFlow = 100;
    c.wipeTowerOuterExtruder = p.wipetower_outer_cartridge_index.value;
    c.wipeTowerInnerExtruder = p.wipetower_inner_cartridge_index.value;
}

// The bed size, where the object goes on it and how far it sinks into it.
void placeOnBed(const SliceProfile& p, const MachineProfile& machine, ConfigSettings& c) {
    const double sink = p.object_sink.value * 1000.0;
    c.objectSink = sink > 0 ? truncToInt(sink) : 0;
    c.autoCenter = machine.auto_center ? 1 : 0;
    const int bedWidth = truncToInt(machine.machine_width.value * 1000.0);
    const int bedDepth = truncToInt(machine.machine_depth.value * 1000.0);
    // The object goes to the bed centre when exactly one of the two flags moves the origin.
    if (machine.auto_center != machine.machine_center_is_zero) {
        c.objectPosition.X = bedWidth / 2;
        c.objectPosition.Y = bedDepth / 2;
    } else {
        c.objectPosition.X = 0;
        c.objectPosition.Y = 0;
    }
    c.machineWidth = bedWidth;
    c.machineDepth = bedDepth;
    c.machineCenterIsZero = machine.machine_center_is_zero ? 1 : 0;
}

}  // namespace

double wallLineWidth(const SliceProfile& profile) {
    const double w = profile.wall_thickness.value;
    const double n = profile.nozzle_size.value;
    if (profile.spiralize || profile.simple_mode) return w;
    if (w < 0.01) return n;
    if (w < n) return w;
    const int k = truncToInt(w / (n - 0.0001));
    if (k == 0) return n;
    if (w / k > 1.5 * n) return w / (k + 1);
    return w / k;
}

int wallLineCount(const SliceProfile& profile) {
    const double w = profile.wall_thickness.value;
    const double n = profile.nozzle_size.value;
    if (w < 0.01) return 0;
    if (n > w || profile.spiralize || profile.simple_mode) return 1;
    int k = truncToInt(w / (n - 0.0001));
    if (k < 1) k = 1;
    if (w / k > 1.5 * n) return k + 1;
    return k;
}

ProfileConverter::ProfileConverter() : machine(currentMachineProfile) {}

std::string ProfileConverter::zUpCode(const SliceProfile& profile) {
    return platform::formatC("G0 Z%.3f\n", profile.layer_height.value);
}

std::string ProfileConverter::zDownCode(const SliceProfile& profile) {
    return platform::formatC("G0 Z-%.3f\n", profile.layer_height.value);
}

void ProfileConverter::clearRaftSettings(ConfigSettings& config) {
    config.raftMargin = 0;
    config.raftLineSpacing = 0;
    config.raftBaseThickness = 0;
    config.raftBaseLinewidth = 0;
    config.raftBaseSpeed = 0;
    config.raftInterfaceThickness = 0;
    config.raftInterfaceLinewidth = 0;
    config.raftInterfaceLineSpacing = 0;
    config.raftInterfaceSpeed = 0;
    config.raftFanSpeed = 0;
    config.raftSurfaceThickness = 0;
    config.raftSurfaceLinewidth = 0;
    config.raftSurfaceLineSpacing = 0;
    config.raftSurfaceLayers = 0;
    config.raftSurfaceSpeed = 0;
    config.raftAirGapAll = 0;
    config.raftAirGapLayer0 = 0;
}

void ProfileConverter::buildConfigSettings(const SliceProfile& profile,
                                           const SliceProfileForCommon& common,
                                           ConfigSettings& config) const {
    SliceProfile p = profile;
    common.applyTo(p);
    const double wallWidth = wallLineWidth(p);

    // Layer heights, widths and skin counts first: cooling, infill and the wipe tower read them.
    convertLayersAndWidths(p, wallWidth, config);
    convertTemperatures(p, config);
    convertSpeeds(p, config);
    convertCooling(p, config);
    convertInfill(p, wallWidth, config);
    convertSupport(p, wallWidth, machine.extruder_count.value, config);
    convertRetraction(p, config);
    convertAdhesion(p, config);
    convertModes(p, machine, config);
    convertWipeTower(p, wallWidth, config);
    placeOnBed(p, machine, config);
    config.layerUpCode = zUpCode(p);
    config.layerDownCode = zDownCode(p);
    // The engine divides by the layer thickness.
    if (config.layerThickness <= 0) config.layerThickness = 1000;
}
