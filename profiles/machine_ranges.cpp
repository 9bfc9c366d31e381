#include "profiles/machine_ranges.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <tuple>

#include "engine/config_settings.h"

namespace {

// What the MK3 frame, motors, heads, fan and firmware take, the same on both models. Units as
// the file lines: mm, mm/s, mm/s^2, percent, pixels.
const SettingRange kMk3CommonRanges[] = {
    // The printable area is the bed itself, with its origin at the bed's corner: an offset
    // moves or widens it past the bed's edge into the frame, so none is taken.
    {"machine_width_offset", 0, 0},
    {"machine_depth_offset", 0, 0},
    // Motion limits feed the print-time estimate, which the header reports and the nozzle
    // preheating is timed by. Above zero where the estimate divides by them; no higher than a
    // desktop printer's steppers, heads and extruders could ever reach, so that no estimate
    // comes out as no time at all.
    {"machine_max_feedrate_X", 1, 1000},
    {"machine_max_feedrate_Y", 1, 1000},
    {"machine_max_feedrate_Z", 0.1, 100},
    {"machine_max_feedrate_E", 1, 200},
    // Slower commanded moves are timed at this speed; 0 times them as written.
    {"machine_min_feedrate", 0, 10},
    {"machine_acceleration", 1, 50000},
    {"machine_max_acceleration_X", 1, 50000},
    {"machine_max_acceleration_Y", 1, 50000},
    {"machine_max_acceleration_Z", 1, 10000},
    {"machine_max_acceleration_E", 1, 100000},
    // Speed changes taken without slowing down; 0 slows down at every corner.
    {"machine_max_jerk_XY", 0, 100},
    {"machine_max_jerk_Z", 0, 10},
    {"machine_max_jerk_E", 0, 100},
    // A percentage: the fan command is this share of 255.
    {"fan_speed_low_limit_value", 0, 100},
    // The filament pulled back before the first line is printed. A retraction only (a push
    // would extrude at the home position), and no further than the 20 mm the first use of a
    // cartridge pushes back, so that the first line starts with filament in the nozzle.
    {"raft_base_retraction_amount", -20, 0},
    // The home offset corrects the Z end stop by tenths of a millimetre (shipped -0.15). Past
    // half a millimetre either way, more than the thickest first layer (0.4 mm), the first
    // layer would be pressed into the bed or laid in the air.
    {"startcode_Z_offsetFuction_value", -0.5, 0.5},
    // The picture embedded in the header for the printer's panel (shipped 300 x 360): at least
    // a pixel, and no side so large that the header grows to megabytes for the printer to read.
    {"thumbnail_image_width", 1, 1024},
    {"thumbnail_image_height", 1, 1024},
    // The emitter's dialect numbers, 0 to 5 (0 is the one these printers speak).
    {"gcode_flavor", 0, 5},
};

// The build volume is at most the printer's own (a larger one puts moves past the bed's edge
// or the top of the frame) and at least a millimetre each way (the engine places and centres
// the models on it). The Z move after homing stays inside the build height. The cartridge
// count is at most the heads the printer has.
const SettingRange kMk310Ranges[] = {
    {"machine_width(mm)", 1, 210},    {"machine_depth(mm)", 1, 200}, {"machine_height", 1, 195},
    {"startcode_Z_leveling", 0, 195}, {"extruder_count", 1, 1},
};
const SettingRange kMk320Ranges[] = {
    {"machine_width(mm)", 1, 230},    {"machine_depth(mm)", 1, 200}, {"machine_height", 1, 190},
    {"startcode_Z_leveling", 0, 190}, {"extruder_count", 1, 2},
};

struct ModelRanges {
    const char* modelFolder;
    const SettingRange* ranges;
    int count;
};

template <int N>
constexpr ModelRanges modelRanges(const char* folder, const SettingRange (&ranges)[N]) {
    return {folder, ranges, N};
}

const ModelRanges kModelRanges[] = {
    modelRanges("MK310", kMk310Ranges),
    modelRanges("MK320", kMk320Ranges),
};

// Every range of one model: the common ones, then its own.
std::vector<SettingRange> allRangesOf(const ModelRanges& model) {
    std::vector<SettingRange> ranges(std::begin(kMk3CommonRanges), std::end(kMk3CommonRanges));
    ranges.insert(ranges.end(), model.ranges, model.ranges + model.count);
    return ranges;
}

}  // namespace

std::vector<SettingRange> shippedMachineRanges(const QString& modelProfileFolder) {
    const QString model = QFileInfo(QDir::cleanPath(modelProfileFolder)).fileName();
    std::vector<SettingRange> widest;
    for (const ModelRanges& entry : kModelRanges) {
        const std::vector<SettingRange> ranges = allRangesOf(entry);
        if (model == QLatin1String(entry.modelFolder)) return ranges;
        for (const SettingRange& range : ranges) {
            auto known = std::find_if(widest.begin(), widest.end(), [&](const SettingRange& w) {
                return qstrcmp(w.name, range.name) == 0;
            });
            if (known == widest.end()) {
                widest.push_back(range);
            } else {
                known->min = std::min(known->min, range.min);
                known->max = std::max(known->max, range.max);
            }
        }
    }
    // A printer the program does not know may have more heads than the shipped ones: its
    // count is held to the cartridges the engine keeps slots for.
    for (SettingRange& range : widest) {
        if (qstrcmp(range.name, "extruder_count") == 0)
            range.max = std::tuple_size<decltype(ConfigSettingsValues::extruderOffset)>::value;
    }
    return widest;
}
