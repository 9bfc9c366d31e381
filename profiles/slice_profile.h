#pragma once

// The print profile of one cartridge and the value types of its settings. Lengths are in
// millimetres, speeds in mm/s, temperatures in degrees Celsius, times in seconds and
// percentages in percent; enumerations are plain integers.

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "profiles/profile_adjustments.h"

struct SettingRange;

// A setting value with the limits that the profile file carries with it and that the settings
// dialogs use as their range.
struct RangedDouble {
    double min = 0;
    double max = 0;
    double value = 0;
};

struct RangedInt {
    int min = 0;
    int max = 0;
    int value = 0;
};

// The ranges (mm) the program takes for the two numbers a profile file stores without limits:
// how far the models are sunk below the plate (never above it; deeper than this cuts away more
// of a model than a flat base needs), and how far the volumes of different cartridges overlap
// (at most a few line widths).
struct FixedRange {
    double min;
    double max;
};
constexpr FixedRange kObjectSinkRange{0.0, 10.0};
constexpr FixedRange kOverlapDualRange{0.0, 1.0};

// "Unknown Profile": the name of a profile that was never given one.
extern const QString unknownProfileName;
// The profile format version written into and compared with every profile file: "1.8".
extern const QString profileVersion;

// What reading a profile file found besides its values: what kept it from being read whole
// (FileDamage::None when nothing did), and the file keys of the written lines it lacks.
struct ProfileFileReading {
    // Missing (no file), NotAFile, Unreadable (no permission, a read error), LongLine, Empty
    // (no byte) or NoKeys (no line sets a setting: another encoding, CR-only line ends, other
    // text; the version line is no setting).
    FileDamage damage = FileDamage::None;
    // In written order, the version line left out; empty for a damaged file.
    QStringList missingKeys;
};

class SliceProfile {
public:
    // Every setting starts at 0, false or empty; the defaults come from setDefaults.
    SliceProfile() = default;

    // Sets the built-in values. Limits stay as they are (those of the last file read into the
    // record), except the fixed range of support_horizontal_expansion; the settings that have
    // no built-in value and profile_version are left alone. Every number counts as standing in
    // for a file's value (builtInValues) until a load reads it.
    void setDefaults();

    // Writes the profile file (one setting a line, CR LF) with the current profileVersion,
    // which the record keeps afterwards, less the lines whose file keys are in leftOut. The file
    // is replaced only by a complete write; a failure is reported and gives false.
    bool save(const QString& path, const QStringList& leftOut = QStringList());
    // The settings as save writes them, one line each, with the version the record holds.
    QByteArray fileText(const QStringList& leftOut = QStringList()) const;
    // Applies the defaults, then reads a profile file. False when the file cannot be read or,
    // with checkVersion, when its version line is missing or names another version. A file
    // that reads to its end is true whatever it holds; when reading is given, it tells whether
    // the file was whole and which keys it lacks, so that a caller can hold a file to more.
    bool load(const QString& path, bool checkVersion, ProfileFileReading* reading = nullptr);
    // The value of the setting with this file key as its file line writes it, texts and
    // switches included; empty for no such setting.
    QString settingText(const QString& key) const;
    // Copies the setting with this file key (its limits too) from `from`; false for no such
    // setting.
    bool takeSetting(const SliceProfile& from, const QString& key);
    // Records the values now in force of the settings with these file keys as standing in for
    // a file's (standIns); the version line is none.
    void markStandIns(const QStringList& keys);
    // Whether the setting with this file key still holds the value that stood in for a file's
    // (standIns): a value set since, by hand or by another file, is no stand-in.
    bool holdsStandIn(const QString& key) const;
    // The file keys, in written order, of the settings that still hold a stand-in.
    QStringList standInsHeld() const;
    // Drops the stand-in marks of the settings with these file keys, which the user set by hand
    // (a value typed equal to its stand-in included): they are the user's own from now on.
    void keepAsOwn(const QSet<QString>& keys);
    // The file keys, in written order, of the settings whose texts (settingText) differ from
    // other's.
    QStringList keysDifferingFrom(const SliceProfile& other) const;
    // Brings every setting that a profile file stores with limits within the limits of the
    // record `limits` (the program's own: the shipped profile of the material) and takes those
    // limits, whatever limits the file read into this record carried: a shared file cannot
    // widen them. A value outside them, or not a number, becomes the nearer limit.
    // The settings a file stores without limits are held to what the program takes for them:
    // a choice to its listed values (the cartridge indices to the machine's cartridgeCount
    // cartridges, when that is above 0), where one outside the list takes the value of
    // `limits` (or the first listed value when that is outside too); the object sink and the
    // volume overlap to their fixed ranges (kObjectSinkRange, kOverlapDualRange).
    // The numbers no settings dialog lets the user change (filament diameter, nozzle size,
    // object sink, volume overlap) take the value of `limits` instead when they lie outside.
    // A number whose line was read without a value takes the value of `limits` (the shipped
    // profile's) and counts as changed. A value that falls between 0 and the lowest value above
    // 0 of its range in `ranges` becomes that lowest value.
    // Then the numbers that stand in for a file's value (builtInValues and readWithoutValue)
    // are held to the rules across settings that a slicing run checks (the wipe tower's inner
    // size at most its outer size, the outer size at most the base size): each moves the
    // least that keeps a rule against the values the file gave; where two stand-ins break one,
    // the smaller setting moves. The file's own values are left as they are.
    // Returns the settings whose values changed, with the value before and after (no file; the
    // value before is "" for a line without one); each is also reported.
    AdjustedSettings keepWithinLimitsOf(const SliceProfile& limits, int cartridgeCount,
                                        const std::vector<SettingRange>& ranges);
    // Widens the limits of every setting that a file stores with limits to take in those of
    // `other` too (the lower of the minimums, the higher of the maximums); values stay.
    void widenLimitsTo(const SliceProfile& other);
    // Sets the limits of every setting that a file stores with limits to the ranges named
    // after it (before a file is read, so that a line without limits keeps them).
    void takeLimitsOf(const std::vector<SettingRange>& ranges);
    // Holds the limits of every such setting to its range, the value with them: a limit
    // outside the range becomes its nearer end, limits that are no range (not numbers, or the
    // maximum below the minimum) become the range, and a value outside the limits the nearer
    // limit.
    void holdLimitsTo(const std::vector<SettingRange>& ranges);
    // The file key of the first number (in written order) whose value lies outside its range,
    // the object sink and the volume overlap included (kObjectSinkRange, kOverlapDualRange);
    // empty when every one lies within.
    QString firstSettingOutside(const std::vector<SettingRange>& ranges) const;
    // The value of the setting with this file key as a file line writes it (%g for numbers);
    // empty for no such setting.
    QString valueText(const QString& key) const;
    // The file key of the first number value (in written order) that is not a finite number;
    // empty when every one is.
    QString firstNonFiniteSetting() const;

    QString profile_version;
    bool isCustom = false;
    // The keys of the number lines that the last load read without a value: nothing after the
    // colon, or only the two limits (the value word deleted).
    QStringList readWithoutValue;
    // The keys of the numbers that hold built-in values in place of a file's: every one after
    // setDefaults, less those that the last load read. keepWithinLimitsOf holds them to the
    // rules across settings, then forgets them.
    QStringList builtInValues;
    // The damaged slicing profile of the printer's folder whose place this record's built-in
    // values took (ProfileManager); empty for a record read from a file or built by the
    // program. Such values are nobody's settings: they are never kept as a recent profile.
    QString builtInForDamaged;
    // The values that stand in for a slicing profile's of the printer's folder, by file key, as
    // their file lines write them: the built-in values of the lines such a file lacks (and of
    // a line read without a value where the shipped file has none), held to the program's
    // limits (ProfileManager). They are nobody's settings: the recent profile leaves out every
    // line that still holds one (holdsStandIn), so that the next start takes the shipped
    // file's value. load forgets them; a copy of the record keeps them; a value set in the
    // settings by hand drops its mark (keepAsOwn).
    QMap<QString, QString> standIns;
    QString profile_name;
    RangedDouble layer_height;
    RangedDouble wall_thickness;
    bool retraction_enable = false;
    RangedDouble solid_layer_thickness;
    RangedDouble fill_density;
    RangedDouble nozzle_size;
    RangedDouble printer_speed;
    RangedDouble print_temperature;
    RangedDouble print_bed_temperature;
    bool standby_temperature_enabled = false;
    RangedDouble operating_standby_temperature;
    RangedDouble initial_standby_temperature;
    bool preheat_enabled = false;
    RangedDouble preheat_threshold_time;
    QString filament_material;
    RangedInt support_placement;  // 0 None, 1 Touching_buildplate, 2 Everywhere
    RangedInt platform_adhesion;  // 0 None, 1 Skirt, 2 Brim, 3 Raft
    bool wipe_tower_enabled = false;
    RangedDouble wipe_tower_outer_size;
    RangedDouble wipe_tower_base_size;
    RangedDouble wipe_tower_fill_density;
    RangedInt wipe_tower_position;
    RangedDouble wipe_tower_raft_margin;
    RangedDouble wipe_tower_inner_size;
    RangedInt wipetower_outer_cartridge_index;
    RangedInt wipetower_inner_cartridge_index;
    bool ooze_shield = false;
    RangedDouble filament_diameter;
    RangedDouble filament_flow;
    RangedDouble retraction_speed;
    RangedDouble retraction_amount;
    RangedDouble retraction_min_travel;
    RangedInt retraction_combing;  // 0 Off, 1 All, 2 No_Skin
    RangedDouble retraction_minimal_extrusion;
    RangedDouble retraction_hop;
    RangedDouble toolchange_retraction_amount;
    RangedDouble toolchange_retraction_speed;
    RangedDouble toolchange_lowering_bed;
    RangedDouble toolchange_extra_restart_amount;
    RangedDouble toolchange_extra_restart_speed;
    RangedDouble layer0_thickness;
    RangedDouble layer0_width_factor;  // percent of the line width
    RangedDouble object_sink;
    RangedDouble overlap_dual;
    RangedDouble travel_speed;
    RangedDouble bottom_layer_speed;
    RangedDouble infill_speed;
    RangedDouble solidarea_speed;
    RangedDouble inset0_speed;
    RangedDouble insetx_speed;
    RangedDouble cool_min_layer_time;
    bool fan_enabled = false;
    RangedDouble fan_full_height;
    RangedDouble fan_speed_regular;
    RangedDouble fan_speed_max;
    RangedDouble cool_min_feedrate;
    bool cool_head_lift = false;
    bool solid_top = false;
    bool solid_bottom = false;
    bool skin_outline = false;
    RangedInt skin_type;  // 0 Line, 1 Concentric
    RangedInt infill_overlap;
    // 0 Automatic, 1 Grid, 2 Lines, 3 Concentric, 4 Crystal(I), 5 Crystal(II)
    RangedInt infill_pattern;
    bool infill_before_wall = false;
    RangedInt support_cartridge_index;
    RangedInt support_pattern;  // 0 Grid, 1 Line, 2 Zigzag
    RangedDouble support_angle;
    RangedInt support_fill_rate;
    RangedDouble support_xy_distance;
    RangedDouble support_z_distance;
    RangedDouble support_horizontal_expansion;
    bool support_interface_enabled = false;
    RangedDouble support_interface_count;  // a layer count held as a double
    RangedInt support_interface_pattern;   // 0 Lines, 1 Concentric
    bool spiralize = false;
    bool simple_mode = false;
    RangedInt adhesion_cartridge_index;
    RangedInt brim_line_count;
    RangedInt skirt_line_count;
    RangedDouble skirt_gap;
    RangedDouble skirt_minimal_length;
    RangedDouble raft_margin;
    RangedDouble raft_line_spacing;
    RangedDouble raft_base_thickness;
    RangedDouble raft_base_linewidth;
    RangedDouble raft_base_speed;
    RangedDouble raft_interface_thickness;
    RangedDouble raft_interface_linewidth;
    RangedDouble raft_interface_speed;
    RangedDouble raft_airgap_all;
    RangedDouble raft_airgap_layer0;
    RangedDouble raft_surface_layers;  // a layer count held as a double
    RangedDouble raft_surface_thickness;
    RangedDouble raft_surface_linewidth;
    RangedDouble raft_surface_speed;
    bool raft_inset_enabled = false;
    RangedDouble raft_inset_offset;
    bool raft_temperature_control = false;
    bool raft_incline_enabled = false;
    bool fix_horrible_union_all_type_a = false;
    bool fix_horrible_union_all_type_b = false;
    bool fix_horrible_use_open_bits = false;
    bool fix_horrible_extensive_stitching = false;

private:
    // The file keys of every number a profile file writes, in written order.
    static const QStringList& numberKeys();
};
