/*
 * Holds the printer-wide slice settings, mostly as ranged numbers or flags, and moves them between
 * a text file and a SliceProfile. Saving walks kWrittenLines in order and hands each member to
 * formatLines, while loading splits each line into key and value, looks the key up in kReadNames
 * and stores the value through store with kRangeMessages. takeFrom and applyTo copy the same list
 * of settings in opposite directions through forEachShared. keysDifferingFrom combines applyTo
 * with writesSetting to report changed settings by their file key. load also rebuilds
 * readWithoutValue, which lists the numeric settings whose file line gave no value.
 */
#include "profiles/slice_profile_for_common.h"

#include <cstdio>

#include "base/daily_log.h"
#include "platform/file_io.h"
#include "profiles/profile_text_format.h"

using namespace profiletext;

namespace {

// Sets the order and label of every line fileText writes; the third field goes to formatLines
// unchanged and its effect is decided there. writesSetting derives each key from this label text
// with lineKey, so editing a label also changes what writesSetting and keysDifferingFrom report. A
// setting added here also needs a kReadNames entry, or load treats its line as unknown and only
// logs it. wipetower_outer_cartridge_index and wipetower_inner_cartridge_index are copied by
// forEachShared but have no line here or in kReadNames, so this file neither saves nor loads them.
const WrittenLine<SliceProfileForCommon> kWrittenLines[] = {
    {"layer_height(mm):", field(&SliceProfileForCommon::layer_height), true},
    {"nozzle_size(mm):", field(&SliceProfileForCommon::nozzle_size), true},
    {"print_bed_temperature(C):", field(&SliceProfileForCommon::print_bed_temperature), true},
    {"support_placement(0=None,1=Touching_buildplate,2=Everywhere):",
     field(&SliceProfileForCommon::support_placement), false},
    {"support_cartridge_index:", field(&SliceProfileForCommon::support_cartridge_index), false},
    {"support_pattern(0=Grid,1=Line,2=Zigzag):", field(&SliceProfileForCommon::support_pattern),
     false},
    {"support_angle(deg):", field(&SliceProfileForCommon::support_angle), true},
    {"support_fill_rate(%):", field(&SliceProfileForCommon::support_fill_rate), true},
    {"support_xy_distance(mm):", field(&SliceProfileForCommon::support_xy_distance), true},
    {"support_z_distance(mm):", field(&SliceProfileForCommon::support_z_distance), true},
    {"support_horizontal_expansion(mm):",
     field(&SliceProfileForCommon::support_horizontal_expansion), true},
    {"support_interface_enabled(0=False,1=True):",
     field(&SliceProfileForCommon::support_interface_enabled), false},
    {"support_interface_count:", field(&SliceProfileForCommon::support_interface_count), true},
    {"support_interface_pattern(0=Lines,1=Concentric):",
     field(&SliceProfileForCommon::support_interface_pattern), false},
    {"platform_adhesion(0=None,1=Skirt,2=Brim,3=Raft):",
     field(&SliceProfileForCommon::platform_adhesion), false},
    {"wipe_tower_enabled(0=False,1=True):", field(&SliceProfileForCommon::wipe_tower_enabled),
     false},
    {"wipe_tower_position:", field(&SliceProfileForCommon::wipe_tower_position), false},
    {"wipe_tower_fill_density(%):", field(&SliceProfileForCommon::wipe_tower_fill_density), true},
    {"wipe_tower_raft_margin(mm):", field(&SliceProfileForCommon::wipe_tower_raft_margin), true},
    {"wipe_tower_base_size(mm):", field(&SliceProfileForCommon::wipe_tower_base_size), true},
    {"wipe_tower_outer_size(mm):", field(&SliceProfileForCommon::wipe_tower_outer_size), true},
    {"wipe_tower_inner_size(mm):", field(&SliceProfileForCommon::wipe_tower_inner_size), true},
    {"retraction_combing(0=Off,1=All,2=No_Skin):",
     field(&SliceProfileForCommon::retraction_combing), false},
    {"toolchange_lowering_bed(mm):", field(&SliceProfileForCommon::toolchange_lowering_bed), true},
    {"layer0_thickness(mm):", field(&SliceProfileForCommon::layer0_thickness), true},
    {"layer0_width_factor(%):", field(&SliceProfileForCommon::layer0_width_factor), true},
    {"object_sink(mm):", field(&SliceProfileForCommon::object_sink), false},
    {"overlap_dual(mm):", field(&SliceProfileForCommon::overlap_dual), false},
    {"skirt_line_count:", field(&SliceProfileForCommon::skirt_line_count), true},
    {"skirt_gap(mm):", field(&SliceProfileForCommon::skirt_gap), true},
    {"skirt_minimal_length(mm):", field(&SliceProfileForCommon::skirt_minimal_length), true},
    {"spiralize(0=False,1=True):", field(&SliceProfileForCommon::spiralize), false},
    {"simple_mode(0=False,1=True):", field(&SliceProfileForCommon::simple_mode), false},
    {"brim_line_count:", field(&SliceProfileForCommon::brim_line_count), true},
    {"adhesion_cartridge_index:", field(&SliceProfileForCommon::adhesion_cartridge_index), false},
    {"raft_margin(mm):", field(&SliceProfileForCommon::raft_margin), true},
    {"raft_line_spacing(mm):", field(&SliceProfileForCommon::raft_line_spacing), true},
    {"raft_airgap_all(mm):", field(&SliceProfileForCommon::raft_airgap_all), true},
    {"raft_airgap_layer0(mm):", field(&SliceProfileForCommon::raft_airgap_layer0), true},
    {"raft_inset_enabled(0=Disabled,1=Enabled):", field(&SliceProfileForCommon::raft_inset_enabled),
     false},
    {"raft_inset_offset(0mm~1mm):", field(&SliceProfileForCommon::raft_inset_offset), true},
    {"raft_temperature_control(0=Disabled,1=Enabled):",
     field(&SliceProfileForCommon::raft_temperature_control), false},
    {"raft_incline_enabled(0=Disabled,1=Enabled):",
     field(&SliceProfileForCommon::raft_incline_enabled), false},
    {"raft_base_thickness(mm):", field(&SliceProfileForCommon::raft_base_thickness), true},
    {"raft_base_linewidth(mm):", field(&SliceProfileForCommon::raft_base_linewidth), true},
    {"raft_base_speed(mm/s):", field(&SliceProfileForCommon::raft_base_speed), true},
    {"raft_interface_thickness(mm):", field(&SliceProfileForCommon::raft_interface_thickness),
     true},
    {"raft_interface_linewidth(mm):", field(&SliceProfileForCommon::raft_interface_linewidth),
     true},
    {"raft_interface_speed(mm/s):", field(&SliceProfileForCommon::raft_interface_speed), true},
    {"raft_surface_layers:", field(&SliceProfileForCommon::raft_surface_layers), true},
    {"raft_surface_thickness(mm):", field(&SliceProfileForCommon::raft_surface_thickness), true},
    {"raft_surface_linewidth(mm):", field(&SliceProfileForCommon::raft_surface_linewidth), true},
    {"raft_surface_speed(mm):", field(&SliceProfileForCommon::raft_surface_speed), true},
    {"fix_horrible_union_all_type_a(0=False,1=True):",
     field(&SliceProfileForCommon::fix_horrible_union_all_type_a), false},
    {"fix_horrible_union_all_type_b(0=False,1=True):",
     field(&SliceProfileForCommon::fix_horrible_union_all_type_b), false},
    {"fix_horrible_use_open_bits(0=False,1=True):",
     field(&SliceProfileForCommon::fix_horrible_use_open_bits), false},
    {"fix_horrible_extensive_stitching(0=False,1=True):",
     field(&SliceProfileForCommon::fix_horrible_extensive_stitching), false},
};

// First match wins; no name is a prefix of a later one.
const ReadName<SliceProfileForCommon> kReadNames[] = {
    {"layer_height", field(&SliceProfileForCommon::layer_height)},
    {"nozzle_size", field(&SliceProfileForCommon::nozzle_size)},
    {"print_bed_temperature", field(&SliceProfileForCommon::print_bed_temperature)},
    {"platform_adhesion", field(&SliceProfileForCommon::platform_adhesion)},
    {"wipe_tower_enabled", field(&SliceProfileForCommon::wipe_tower_enabled)},
    {"wipe_tower_position", field(&SliceProfileForCommon::wipe_tower_position)},
    {"wipe_tower_fill_density", field(&SliceProfileForCommon::wipe_tower_fill_density)},
    {"wipe_tower_raft_margin", field(&SliceProfileForCommon::wipe_tower_raft_margin)},
    {"wipe_tower_base_size", field(&SliceProfileForCommon::wipe_tower_base_size)},
    {"wipe_tower_outer_size", field(&SliceProfileForCommon::wipe_tower_outer_size)},
    {"wipe_tower_inner_size", field(&SliceProfileForCommon::wipe_tower_inner_size)},
    {"retraction_combing", field(&SliceProfileForCommon::retraction_combing)},
    {"layer0_thickness", field(&SliceProfileForCommon::layer0_thickness)},
    {"layer0_width_factor", field(&SliceProfileForCommon::layer0_width_factor)},
    {"object_sink", field(&SliceProfileForCommon::object_sink)},
    {"overlap_dual", field(&SliceProfileForCommon::overlap_dual)},
    {"toolchange_lowering_bed", field(&SliceProfileForCommon::toolchange_lowering_bed)},
    {"skirt_line_count", field(&SliceProfileForCommon::skirt_line_count)},
    {"skirt_gap", field(&SliceProfileForCommon::skirt_gap)},
    {"skirt_minimal_length", field(&SliceProfileForCommon::skirt_minimal_length)},
    {"support_placement", field(&SliceProfileForCommon::support_placement)},
    {"support_cartridge_index", field(&SliceProfileForCommon::support_cartridge_index)},
    {"support_pattern", field(&SliceProfileForCommon::support_pattern)},
    {"support_angle", field(&SliceProfileForCommon::support_angle)},
    {"support_fill_rate", field(&SliceProfileForCommon::support_fill_rate)},
    {"support_xy_distance", field(&SliceProfileForCommon::support_xy_distance)},
    {"support_z_distance", field(&SliceProfileForCommon::support_z_distance)},
    {"support_horizontal_expansion", field(&SliceProfileForCommon::support_horizontal_expansion)},
    {"support_interface_enabled", field(&SliceProfileForCommon::support_interface_enabled)},
    {"support_interface_count", field(&SliceProfileForCommon::support_interface_count)},
    {"support_interface_pattern", field(&SliceProfileForCommon::support_interface_pattern)},
    {"spiralize", field(&SliceProfileForCommon::spiralize)},
    {"simple_mode", field(&SliceProfileForCommon::simple_mode)},
    {"brim_line_count", field(&SliceProfileForCommon::brim_line_count)},
    {"adhesion_cartridge_index", field(&SliceProfileForCommon::adhesion_cartridge_index)},
    {"raft_margin", field(&SliceProfileForCommon::raft_margin)},
    {"raft_line_spacing", field(&SliceProfileForCommon::raft_line_spacing)},
    {"raft_airgap_all", field(&SliceProfileForCommon::raft_airgap_all)},
    {"raft_airgap_layer0", field(&SliceProfileForCommon::raft_airgap_layer0)},
    {"raft_inset_offset", field(&SliceProfileForCommon::raft_inset_offset)},
    {"raft_inset_enabled", field(&SliceProfileForCommon::raft_inset_enabled)},
    {"raft_temperature_control", field(&SliceProfileForCommon::raft_temperature_control)},
    {"raft_incline_enabled", field(&SliceProfileForCommon::raft_incline_enabled)},
    {"raft_base_thickness", field(&SliceProfileForCommon::raft_base_thickness)},
    {"raft_base_linewidth", field(&SliceProfileForCommon::raft_base_linewidth)},
    {"raft_base_speed", field(&SliceProfileForCommon::raft_base_speed)},
    {"raft_interface_thickness", field(&SliceProfileForCommon::raft_interface_thickness)},
    {"raft_interface_linewidth", field(&SliceProfileForCommon::raft_interface_linewidth)},
    {"raft_interface_speed", field(&SliceProfileForCommon::raft_interface_speed)},
    {"raft_surface_layers", field(&SliceProfileForCommon::raft_surface_layers)},
    {"raft_surface_thickness", field(&SliceProfileForCommon::raft_surface_thickness)},
    {"raft_surface_linewidth", field(&SliceProfileForCommon::raft_surface_linewidth)},
    {"raft_surface_speed", field(&SliceProfileForCommon::raft_surface_speed)},
    {"fix_horrible_union_all_type_a", field(&SliceProfileForCommon::fix_horrible_union_all_type_a)},
    {"fix_horrible_union_all_type_b", field(&SliceProfileForCommon::fix_horrible_union_all_type_b)},
    {"fix_horrible_use_open_bits", field(&SliceProfileForCommon::fix_horrible_use_open_bits)},
    {"fix_horrible_extensive_stitching",
     field(&SliceProfileForCommon::fix_horrible_extensive_stitching)},
};

// Message prefixes that load hands to store with every matched setting; by their text, the first
// belongs to the lower limit and the second to the upper.
const RangeMessages kRangeMessages = {
    "Profile Error : min value - ",
    "Profile Error : max value - ",
};

// Calls op(setting of a, same setting of b) for every shared setting; the one list behind
// takeFrom and applyTo, so the two directions cannot drift apart.
template <class A, class B, class Op>
void forEachShared(A& a, B& b, Op op) {
    // Each call is independent, so the order has no effect. A new shared setting needs one line
    // here, and both struct types need a member of that exact name or the template fails to
    // compile when takeFrom or applyTo instantiates it.
    op(a.layer_height, b.layer_height);
    op(a.nozzle_size, b.nozzle_size);
    op(a.brim_line_count, b.brim_line_count);
    op(a.skirt_line_count, b.skirt_line_count);
    op(a.skirt_gap, b.skirt_gap);
    op(a.skirt_minimal_length, b.skirt_minimal_length);
    op(a.toolchange_lowering_bed, b.toolchange_lowering_bed);
    op(a.wipe_tower_enabled, b.wipe_tower_enabled);
    op(a.wipe_tower_outer_size, b.wipe_tower_outer_size);
    op(a.wipe_tower_base_size, b.wipe_tower_base_size);
    op(a.wipe_tower_fill_density, b.wipe_tower_fill_density);
    op(a.wipe_tower_position, b.wipe_tower_position);
    op(a.wipe_tower_raft_margin, b.wipe_tower_raft_margin);
    op(a.wipe_tower_inner_size, b.wipe_tower_inner_size);
    op(a.wipetower_outer_cartridge_index, b.wipetower_outer_cartridge_index);
    op(a.wipetower_inner_cartridge_index, b.wipetower_inner_cartridge_index);
    op(a.spiralize, b.spiralize);
    op(a.simple_mode, b.simple_mode);
    op(a.fix_horrible_union_all_type_a, b.fix_horrible_union_all_type_a);
    op(a.fix_horrible_union_all_type_b, b.fix_horrible_union_all_type_b);
    op(a.fix_horrible_use_open_bits, b.fix_horrible_use_open_bits);
    op(a.fix_horrible_extensive_stitching, b.fix_horrible_extensive_stitching);
    op(a.retraction_combing, b.retraction_combing);
    op(a.overlap_dual, b.overlap_dual);
    op(a.object_sink, b.object_sink);
    op(a.layer0_thickness, b.layer0_thickness);
    op(a.raft_airgap_all, b.raft_airgap_all);
    op(a.platform_adhesion, b.platform_adhesion);
    op(a.adhesion_cartridge_index, b.adhesion_cartridge_index);
    op(a.raft_margin, b.raft_margin);
    op(a.raft_line_spacing, b.raft_line_spacing);
    op(a.raft_base_thickness, b.raft_base_thickness);
    op(a.raft_base_linewidth, b.raft_base_linewidth);
    op(a.raft_base_speed, b.raft_base_speed);
    op(a.raft_interface_thickness, b.raft_interface_thickness);
    op(a.raft_interface_linewidth, b.raft_interface_linewidth);
    op(a.raft_interface_speed, b.raft_interface_speed);
    op(a.raft_incline_enabled, b.raft_incline_enabled);
    op(a.raft_temperature_control, b.raft_temperature_control);
    op(a.raft_airgap_layer0, b.raft_airgap_layer0);
    op(a.raft_surface_layers, b.raft_surface_layers);
    op(a.raft_surface_thickness, b.raft_surface_thickness);
    op(a.raft_surface_linewidth, b.raft_surface_linewidth);
    op(a.raft_surface_speed, b.raft_surface_speed);
    op(a.raft_inset_enabled, b.raft_inset_enabled);
    op(a.raft_inset_offset, b.raft_inset_offset);
    op(a.print_bed_temperature, b.print_bed_temperature);
    op(a.layer0_width_factor, b.layer0_width_factor);
    op(a.support_placement, b.support_placement);
    op(a.support_cartridge_index, b.support_cartridge_index);
    op(a.support_pattern, b.support_pattern);
    op(a.support_xy_distance, b.support_xy_distance);
    op(a.support_z_distance, b.support_z_distance);
    op(a.support_interface_enabled, b.support_interface_enabled);
    op(a.support_interface_count, b.support_interface_count);
    op(a.support_interface_pattern, b.support_interface_pattern);
    op(a.support_fill_rate, b.support_fill_rate);
    op(a.support_angle, b.support_angle);
    op(a.support_horizontal_expansion, b.support_horizontal_expansion);
}

}  // namespace

// Every member gets its value here before any load, so a setting that a file never mentions keeps
// the value from setDefaults.
SliceProfileForCommon::SliceProfileForCommon() { setDefaults(); }

// Each ranged member gets three numbers in the layout that RangedDouble or RangedInt defines, for
// example layer_height gets 0.05, 0.4 and 0.2, while plain flags get only a value. These are the
// values a file overrides line by line during load, and they are also what save writes for
// anything never loaded or changed.
void SliceProfileForCommon::setDefaults() {
    layer_height = RangedDouble{0.05, 0.4, 0.2};
    nozzle_size = RangedDouble{0.4, 0.4, 0.4};
    brim_line_count = RangedInt{0, 999, 10};
    skirt_line_count = RangedInt{0, 999, 2};
    skirt_gap = RangedDouble{0, 999, 2};
    skirt_minimal_length = RangedDouble{0, 999, 150};
    toolchange_lowering_bed = RangedDouble{0, 1, 0.2};
    wipe_tower_enabled = false;
    wipe_tower_outer_size = RangedDouble{6, 200, 9};
    wipe_tower_base_size = RangedDouble{9, 200, 15};
    wipe_tower_fill_density = RangedDouble{10, 100, 50};
    wipe_tower_position = RangedInt{0, 0, 1};
    wipe_tower_raft_margin = RangedDouble{0, 999, 8};
    wipe_tower_inner_size = RangedDouble{3, 100, 6};
    wipetower_outer_cartridge_index = RangedInt{0, 0, 0};
    wipetower_inner_cartridge_index = RangedInt{0, 0, 0};
    spiralize = false;
    simple_mode = false;
    fix_horrible_union_all_type_a = true;
    fix_horrible_union_all_type_b = false;
    fix_horrible_use_open_bits = false;
    fix_horrible_extensive_stitching = false;
    retraction_combing = RangedInt{0, 0, 1};
    overlap_dual = RangedDouble{0, 0, 0.15};
    object_sink = RangedDouble{0, 0, 0};
    layer0_thickness = RangedDouble{0, 0.4, 0};
    raft_airgap_all = RangedDouble{0, 0.4, 0};
    platform_adhesion = RangedInt{0, 0, 3};
    adhesion_cartridge_index = RangedInt{0, 0, 0};
    raft_margin = RangedDouble{0, 999, 2};
    raft_line_spacing = RangedDouble{0.1, 999, 1};
    raft_base_thickness = RangedDouble{0, 0.4, 0.3};
    raft_base_linewidth = RangedDouble{0, 5, 1};
    raft_base_speed = RangedDouble{0, 0, 0};
    raft_interface_thickness = RangedDouble{0, 0.4, 0.27};
    raft_interface_linewidth = RangedDouble{0, 5, 0.4};
    raft_interface_speed = RangedDouble{0, 0, 0};
    raft_incline_enabled = false;
    raft_temperature_control = false;
    raft_airgap_layer0 = RangedDouble{0, 0.4, 0.25};
    raft_surface_layers = RangedDouble{0, 10, 2};
    raft_surface_thickness = RangedDouble{0, 0.4, 0.3};
    raft_surface_linewidth = RangedDouble{0, 5, 0.4};
    raft_surface_speed = RangedDouble{0, 0, 0};
    raft_inset_enabled = true;
    raft_inset_offset = RangedDouble{0, 1, 0.5};
    print_bed_temperature = RangedDouble{30, 110, 60};
    layer0_width_factor = RangedDouble{50, 300, 100};
    support_placement = RangedInt{0, 0, 0};
    support_cartridge_index = RangedInt{0, 0, 0};
    support_pattern = RangedInt{0, 0, 2};
    support_xy_distance = RangedDouble{0, 999, 0.8};
    support_z_distance = RangedDouble{0, 999, 0.2};
    support_interface_enabled = false;
    support_interface_count = RangedDouble{0, 0, 999};
    support_interface_pattern = RangedInt{0, 0, 0};
    support_fill_rate = RangedInt{0, 100, 20};
    support_angle = RangedDouble{0, 90, 60};
    support_horizontal_expansion = RangedDouble{0, 5, 0};
}

// Passes this object as a and profile as b, so every listed setting is overwritten from profile;
// members missing from forEachShared keep their current values.
void SliceProfileForCommon::takeFrom(const SliceProfile& profile) {
    forEachShared(*this, profile, [](auto& mine, const auto& theirs) { mine = theirs; });
}

// Swaps the argument order relative to takeFrom so profile becomes the destination; SliceProfile
// members outside the shared list are left as they were.
void SliceProfileForCommon::applyTo(SliceProfile& profile) const {
    forEachShared(profile, *this, [](auto& theirs, const auto& mine) { theirs = mine; });
}

// The result is whatever writeProfileText reports, so a failure to write shows up only in this
// bool; leftOut reaches formatLines unchanged through fileText.
bool SliceProfileForCommon::save(const QString& path, const QStringList& leftOut) const {
    return writeProfileText(path, fileText(leftOut));
}

// Produces the whole file text in kWrittenLines order without touching disk, so save and any
// caller needing only the bytes share one formatting path.
QByteArray SliceProfileForCommon::fileText(const QStringList& leftOut) const {
    return formatLines(*this, kWrittenLines, leftOut);
}

// Static linear scan over the written labels, comparing the key lineKey derives from each label to
// key; returns false for any key that SliceProfile reports but this file never writes.
bool SliceProfileForCommon::writesSetting(const QString& key) {
    for (const WrittenLine<SliceProfileForCommon>& line : kWrittenLines) {
        if (lineKey(line.text) == key) return true;
    }
    return false;
}

QStringList SliceProfileForCommon::keysDifferingFrom(const SliceProfileForCommon& other) const {
    // Laid over blank profiles, the values compare by file key as the profile writes them.
    SliceProfile mine;
    SliceProfile theirs;
    // Both blank profiles start out the same, so after the shared settings are laid over them,
    // only those shared settings can differ between mine and theirs.
    applyTo(mine);
    other.applyTo(theirs);
    QStringList keys;
    for (const QString& key : mine.keysDifferingFrom(theirs)) {
        // Keeps only keys that match a kWrittenLines label, dropping differences such as the wipe
        // tower cartridge indices, which are shared but never written by this file.
        if (writesSetting(key)) keys << key;
    }
    return keys;
}

// Returns false if the file cannot be opened or a read error occurs. Settings absent from the file
// are not reset to defaults, so loading a second file keeps any value the first one set that the
// second leaves out.
bool SliceProfileForCommon::load(const QString& path) {
    // Cleared first so names recorded by an earlier load cannot survive into this one.
    readWithoutValue.clear();
    const QByteArray pathText = path.toUtf8();
    // The success message below is printed as soon as the file opens, before any line is read, so
    // it can appear even when a later read error makes load return false.
    FILE* file = platform::openRegularFile(path);
    if (!file) {
        std::printf("Common profile loading failure!!\n%s\n", pathText.constData());
        writeLog(QStringLiteral("Common Profile loading failure"));
        writeLog(path);
        return false;
    }
    std::printf("Common profile loading complete!!\n%s\n", pathText.constData());
    writeLog(QStringLiteral("Common Profile loading complete."));
    writeLog(path);

    std::string line;
    // Lines are handled strictly in file order, so when a key appears twice, the later line's
    // value is the one left stored.
    while (readLine(file, line)) {
        const KeyValue kv = splitLine(line);
        // Keys are matched with findName against kReadNames, which holds the bare setting names.
        if (const ReadName<SliceProfileForCommon>* entry = findName(kReadNames, kv.key)) {
            store(*this, entry->ref, kv.value, kRangeMessages);
            // Only numeric members are tracked in readWithoutValue; flag settings are stored but
            // never listed. Removing the name before possibly re-adding it keeps each name at most
            // once and lets the last occurrence decide, e.g. an empty layer_height line followed
            // by one with a value leaves it unlisted.
            if (entry->ref.doubleMember || entry->ref.intMember) {
                const QString name = QString::fromLatin1(entry->name);
                readWithoutValue.removeAll(name);
                if (withoutValue(kv.value)) readWithoutValue << name;
            }
        } else {
            // An unknown key is only reported, to the log and to stdout, and reading goes on with
            // the next line, so a file with extra or renamed keys still loads its known settings.
            const QString rest = fromUtf8(kv.key) + QStringLiteral(": ") + fromUtf8(kv.value);
            writeLog(QStringLiteral("Missing common profile - ") + rest);
            const QByteArray text =
                (QStringLiteral("missing common profile - ") + rest).toUtf8() + '\n';
            std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
        }
    }
    // The error state is read before fclose because the stream cannot be queried once closed.
    // Settings read before the error stay stored even though false is returned.
    const bool readFailed = std::ferror(file) != 0;
    std::fclose(file);
    if (readFailed) {
        std::printf("Common profile loading failure!!\n%s\n", pathText.constData());
        writeLog(QStringLiteral("Common Profile loading failure"));
        writeLog(path);
        return false;
    }
    return true;
}
