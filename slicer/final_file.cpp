// The finished G-code file: header keys that describe the job for the printer, the profile
// dump of every used cartridge, the start block, the layer body copied from the body file and
// the end block.
//
// The body file already ends its lines with CR LF and is copied byte for byte, so the file is
// written as a binary stream and the header's texts get their CR LF here, one "\n" at a time.

#include "slicer/final_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/daily_log.h"
#include "base/utilities.h"
#include "engine/volume_container.h"
#include "platform/file_io.h"
#include "platform/numeric_locale.h"
#include "platform/version.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_converter.h"
#include "profiles/slice_profile_for_common.h"
#include "slicer/zelk_fff_processor.h"

namespace {

// mm² of 1.75 mm filament (pi as 3.14159265358979 times 0.875²). The printer's own figures use
// it whatever filament_diameter a profile names.
constexpr double kFilamentSection = 2.405281875404683;

// The materials of the processor's density table, in its order.
constexpr const char* kDensityMaterials[] = {"PLA",  "ABS",      "WOOD", "PETG",
                                             "HIPS", "FLEXIBLE", "PVA"};

std::string number(const RangedDouble& setting) { return platform::formatC("%f", setting.value); }
std::string integer(const RangedInt& setting) { return platform::formatC("%d", setting.value); }
std::string flag(bool on) { return on ? "1" : "0"; }
// A text of a profile or the machine file inside one G-code line: never a line break of its own.
std::string utf8(const QString& text) {
    return withoutControlCharacters(text).toUtf8().toStdString();
}

// The density of an exactly named material, through single precision as the printer computes
// it; 0 for a material outside the table, whose mass is then reported as 0.0 rather than
// guessed.
double densityOf(const QString& material, const std::array<double, 7>& densities) {
    for (std::size_t k = 0; k < densities.size(); ++k) {
        if (material == QLatin1String(kDensityMaterials[k]))
            return static_cast<double>(static_cast<float>(densities[k]));
    }
    return 0.0;
}

// Writes texts with every "\n" stored as CR LF, and raw bytes as they are. Remembers the first
// failed write; nothing is written after it.
class CrlfWriter {
public:
    explicit CrlfWriter(FILE* file) : file_(file) {}

    void text(const std::string& text) {
        std::string out;
        platform::appendCrlf(out, text.data(), text.size());
        raw(out.data(), out.size());
    }
    void raw(const char* bytes, std::size_t size) {
        if (failed_ || size == 0) return;
        if (std::fwrite(bytes, 1, size, file_) != size) failed_ = true;
    }
    bool failed() const { return failed_ || std::ferror(file_) != 0; }

private:
    FILE* file_;
    bool failed_ = false;
};

// A file of this writer, closed however the scope that holds it is left (std::bad_alloc from
// a CR LF text or the copy's buffer included); release() hands the closing, and its result, back.
struct CloseFile {
    void operator()(FILE* file) const { std::fclose(file); }
};
using HeldFile = std::unique_ptr<FILE, CloseFile>;

// Copies the whole body file behind the header; false when it cannot be opened or read.
bool copyBody(const QString& bodyPath, CrlfWriter& out) {
    const HeldFile body(platform::openFile(bodyPath, "rb"));
    if (!body) return false;
    std::vector<char> chunk(1 << 20);
    std::size_t count = 0;
    while ((count = std::fread(chunk.data(), 1, chunk.size(), body.get())) > 0) {
        out.raw(chunk.data(), count);
        if (out.failed()) break;
    }
    return std::ferror(body.get()) == 0;
}

void reportFailure(const char* what, const QString& path) {
    std::printf("G-code file %s failed: %s\n", what, path.toLocal8Bit().constData());
    std::fflush(stdout);
    writeLog(
        QStringLiteral("[Error] G-code file %1 failed - %2").arg(QString::fromLatin1(what), path));
}

// Writes the header, the body file and the end block into the final file; false, with the
// failure reported and a partial file removed, when any of it fails.
bool writeFinalFile(const QString& finalPath, const QString& bodyPath, const std::string& header,
                    const std::string& endBlock) {
    HeldFile file(platform::openFile(finalPath, "wb"));
    if (!file) {
        reportFailure("opening", finalPath);
        return false;
    }
    CrlfWriter out(file.get());
    out.text(header);
    const bool bodyRead = copyBody(bodyPath, out);
    qDebug("slicing 9");
    out.text(endBlock);
    qDebug("slicing 10");
    const bool writeFailed = out.failed();
    // The last buffered write lands only now: a failed close fails the file.
    const bool closeFailed = std::fclose(file.release()) != 0;
    if (!bodyRead || writeFailed || closeFailed) {
        reportFailure(!bodyRead ? "body reading" : "writing", !bodyRead ? bodyPath : finalPath);
        QFile::remove(finalPath);
        return false;
    }
    return true;
}

// The profile dump of every used cartridge, each a copy with the common settings applied.
std::string profileDumps(const std::vector<SliceProfile>& profiles, const std::vector<bool>& used,
                         const SliceProfileForCommon& common) {
    std::string dumps;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (!used[i]) continue;
        SliceProfile copy = profiles[i];
        common.applyTo(copy);
        dumps += createProfileText(copy, static_cast<int>(i));
    }
    return dumps;
}

// What the printer shows of the job: thumbnail, file name, printer model, e-mail recipients,
// print time and the size and place of the models on the bed.
std::string jobLines(const ConfigSettings& record, const VolumeContainer& models,
                     const MachineProfile& machine, double printSeconds,
                     const ModelExtents& extents) {
    std::string lines = record.imageBlock;
    lines += encodeFileName(models.getLastMeshName());
    lines += "\n;PRINTER_MODEL: [" + utf8(machine.group_model) + "]";
    lines += record.emailBlock;

    const int seconds = static_cast<int>(printSeconds);
    lines += platform::formatC(";ESTIMATION_TIME: [%04d:%02d:%02d]\n\n", seconds / 3600,
                               (seconds % 3600) / 60, seconds % 60);
    const IntPoint3& size = models.sceneSize;
    lines +=
        platform::formatC(";DIMENSION: [%d:%d:%d]\n", size.x / 1000, size.y / 1000, size.z / 1000);
    lines += platform::formatC(";LOCATION: [%d:%d]\n", static_cast<int>(std::floor(extents.minX)),
                               static_cast<int>(std::floor(extents.minY)));
    lines += platform::formatC(";OPERATINGZONE: [%d:%d:%d]\n\n",
                               static_cast<int>(std::ceil(extents.maxX - extents.minX)),
                               static_cast<int>(std::ceil(extents.maxY - extents.minY)),
                               static_cast<int>(std::ceil(extents.topZ - extents.bottomZ)));
    return lines;
}

// The machine's cartridge count and which of them the job uses.
std::string cartridgeUseLines(const std::vector<bool>& used, int& lastUsedCartridge) {
    std::string lines =
        platform::formatC(";CARTRIDGE_COUNT_TOTAL: [%d]\n", static_cast<int>(used.size()));
    lines += platform::formatC(";USEDNOZZLE: [%d]\n", getUsedNozzleCount(used));
    lines += ";CARTRIDGE_USED_STATE: [" + getUsedCartridgeState(used, lastUsedCartridge) + "]\n\n";
    return lines;
}

// The raft-layer count, the cartridge that prints first, the replication switch and the
// machine's start block.
std::string startLines(bool raft, const ConfigSettings& record, int firstCartridge,
                       bool replication) {
    std::string lines =
        platform::formatC(";TOTAL_RAFTLAYER: [%d]\n", raft ? record.raftSurfaceLayers + 2 : 0);
    lines += platform::formatC("\nT%d\t;%s Cartridge No: [%d]", firstCartridge,
                               raft ? "Raft" : "First", firstCartridge);
    if (replication) lines += "\n\nM605 S2\t;Replication Print";
    lines += record.startCodeBlock;
    return lines;
}

}  // namespace

std::string createVersionText() {
    return "\n;" + utf8(platform::getProductName()) +
           " Version : " + utf8(platform::programVersionText()) + "\n\n";
}

std::string createProfileText(SliceProfile p, int index) {
    // Labels as the printer and earlier files know them, odd spellings and units included.
    const std::pair<const char*, std::string> rows[] = {
        {";Layer_Height(mm) : ", number(p.layer_height)},
        {";Wall_Thickness(mm) : ", number(p.wall_thickness)},
        {";Retraction_Enabled(0=Off,1=On) : ", flag(p.retraction_enable)},
        {";Bottom/Top_Thickness(mm) : ", number(p.solid_layer_thickness)},
        {";Fill_Density(%) : ", number(p.fill_density)},
        {";Nozzle_Size(mm) : ", number(p.nozzle_size)},
        {";Print_Speed(mm/s) : ", number(p.printer_speed)},
        {";Temperature_Nozzle(C) : ", number(p.print_temperature)},
        {";Temperature_Bed(C) : ", number(p.print_bed_temperature)},
        {";Standby_Temperature_Enabled(0=False,1=True) : ", flag(p.standby_temperature_enabled)},
        {";Standby_Temperature_Operating(C) : ", number(p.operating_standby_temperature)},
        {";Standby_Temperature_Initial(C) : ", number(p.initial_standby_temperature)},
        {";Preheat_Enabled(0=False,1=True) : ", flag(p.preheat_enabled)},
        {";Preheat_Threshold_Time(sec) : ", number(p.preheat_threshold_time)},
        {";Support_Cartridge_Index : ", integer(p.support_cartridge_index)},
        {";Support_Placement(0=None,1=Touching_buildplate,2=Everywhere) : ",
         integer(p.support_placement)},
        {";Support_Pattern(0=Grid,1=Line,2=Zigzag) : ", integer(p.support_pattern)},
        {";Support_Overhang_Angle(deg) : ", number(p.support_angle)},
        {";Support_Fill_Amount(%) : ", integer(p.support_fill_rate)},
        {";Support_Distance_X/Y(mm) : ", number(p.support_xy_distance)},
        {";Support_Distance_Z(mm) : ", number(p.support_z_distance)},
        {";Support_Horizontal_Expansion(mm) : ", number(p.support_horizontal_expansion)},
        {";Support_Interface(0=Off,1=On) : ", flag(p.support_interface_enabled)},
        {";Support_Interface_Count : ", number(p.support_interface_count)},
        {";Support_Interface_Pattern(0=Line,1=Concentric) : ",
         integer(p.support_interface_pattern)},
        {";Wipe_Tower_Enabled(0=False,1=True) : ", flag(p.wipe_tower_enabled)},
        {";Wipe_Tower_Position : ", integer(p.wipe_tower_position)},
        {";Wipe_Tower_Fill_Density(%) : ", number(p.wipe_tower_fill_density)},
        {";Wipe_Tower_Raft_Margin(mm) : ", number(p.wipe_tower_raft_margin)},
        {";Wipe_Tower_Base_Size(mm) : ", number(p.wipe_tower_base_size)},
        {";Wipe_Tower_Outer_Cartridge_Index : ", integer(p.wipetower_outer_cartridge_index)},
        {";Wipe_Tower_Outer_Size(mm) : ", number(p.wipe_tower_outer_size)},
        {";Wipe_Tower_Inner_Cartridge_Index : ", integer(p.wipetower_inner_cartridge_index)},
        {";Wipe_Tower_Inner_Size(mm) : ", number(p.wipe_tower_inner_size)},
        {";Filament_Material : ", utf8(p.filament_material)},
        {";Filament_Diameter(mm) : ", number(p.filament_diameter)},
        {";Filament_Flow_Compensation(%) : ", number(p.filament_flow)},
        {";Bottom_Layer_Thickness(mm) : ", number(p.layer0_thickness)},
        {";Bottom_Layer_Line_Width(%) : ", number(p.layer0_width_factor)},
        {";Speed_Travel(mm/s) : ", number(p.travel_speed)},
        {";Speed_First_Layer(mm/s) : ", number(p.bottom_layer_speed)},
        {";Speed_Infill(mm/s) : ", number(p.infill_speed)},
        {";Speed_Top/Bottom(mm/s) : ", number(p.solidarea_speed)},
        {";Speed_Outer_Wall(mm/s) : ", number(p.inset0_speed)},
        {";Speed_Inner_Wall(mm/s) : ", number(p.insetx_speed)},
        {";Cooling_Minimal_Layer_Time(sec) : ", number(p.cool_min_layer_time)},
        {";Cooling_Enable_Cooling_Fan(0=Off,1=On) : ", flag(p.fan_enabled)},
        {";Cooling_Fan_Full_On_at_Height(mm) : ", number(p.fan_full_height)},
        {";Cooling_Regular_Fan_Speed(%) : ", number(p.fan_speed_regular)},
        {";Cooling_Maximum_Fan_Speed(%) : ", number(p.fan_speed_max)},
        {";Cooling_Minimum_Speed(mm/s) : ", number(p.cool_min_feedrate)},
        {";Cooling_Lowering_Bed(0=Off,1=On) : ", flag(p.cool_head_lift)},
        {";Infill_Pattern(0=Automatic,1=Grid,2=Lines,3=Concentric,4=Crystal(I),5=Crystal(II)) : ",
         integer(p.infill_pattern)},
        {";Infill_OVerlap(%) : ", integer(p.infill_overlap)},
        {";Infill_Solid_Top(0=Off,1=On) : ", flag(p.solid_top)},
        {";Infill_Solid_Bottom(0=Off,1=On) : ", flag(p.solid_bottom)},
        {";Infill_Before_Wall(0=Off,1=On) : ", flag(p.infill_before_wall)},
        {";Skin_Outline(0=Off,1=On) : ", flag(p.skin_outline)},
        {";Skin_Type(0=Line,1=Concentric) : ", integer(p.skin_type)},
        {";Bed_Adhesion_Type(0=None,1=Skirt,2=Brim,3=Raft) : ", integer(p.platform_adhesion)},
        {";Brim_Line_Amount : ", integer(p.brim_line_count)},
        {";Skirt_Line_Count : ", integer(p.skirt_line_count)},
        {";Skirt_Gap(mm) : ", number(p.skirt_gap)},
        {";Skirt_Minimal_Length(mm) : ", number(p.skirt_minimal_length)},
        {";Retraction_Speed(mm/s) : ", number(p.retraction_speed)},
        {";Retraction_Amount : ", number(p.retraction_amount)},
        {";Retraction_Minimal_Travel(mm) : ", number(p.retraction_min_travel)},
        {";Retraction_Minimal_Extrusion(mm) : ", number(p.retraction_minimal_extrusion)},
        {";Retraction_Z_Hop(mm) : ", number(p.retraction_hop)},
        {";Retraction_Combing(0=off,1=All,2=No_Skin) : ", integer(p.retraction_combing)},
        {";ToolChange_Retraction_Amount(mm) : ", number(p.toolchange_retraction_amount)},
        {";ToolChange_Retraction_Speed(mm/s) : ", number(p.toolchange_retraction_speed)},
        {";ToolChange_Lowering_Bed(mm) : ", number(p.toolchange_lowering_bed)},
        {";ToolChange_Extra_Restart_Amount(mm) : ", number(p.toolchange_extra_restart_amount)},
        {";ToolChange_Extra_Restart_Speed(mm/s) : ", number(p.toolchange_extra_restart_speed)},
        {";Adhesion_Cartridge_Index : ", integer(p.adhesion_cartridge_index)},
        {";Raft_Extra_Margin(mm) : ", number(p.raft_margin)},
        {";Raft_Line_Spacing(mm) : ", number(p.raft_line_spacing)},
        {";Raft_Airgap_All(mm) : ", number(p.raft_airgap_all)},
        {";Raft_Airgap_First_Layer(mm) : ", number(p.raft_airgap_layer0)},
        {";Raft_Outline_Inset_Enabled(0=Off,1=On) : ", flag(p.raft_inset_enabled)},
        {";Raft_Inset_Offset_Amount(mm) : ", number(p.raft_inset_offset)},
        {";Raft_Temperature_Control(0=Off,1=On) : ", flag(p.raft_temperature_control)},
        {";Raft_Incline_Enabled(0=Off,1=On) : ", flag(p.raft_incline_enabled)},
        {";Raft_Base_Thickness(mm) : ", number(p.raft_base_thickness)},
        {";Raft_Base_Linewidth(mm) : ", number(p.raft_base_linewidth)},
        {";Raft_Base_Speed(mm/s) : ", number(p.raft_base_speed)},
        {";Raft_Interface_Thickness(mm) : ", number(p.raft_interface_thickness)},
        {";Raft_Interface_Linewidth(mm) : ", number(p.raft_interface_linewidth)},
        {";Raft_Interface_Speed(mm) : ", number(p.raft_interface_speed)},
        {";Raft_Surface_Layers_Amount : ", number(p.raft_surface_layers)},
        {";Raft_Surface_Thickness(mm) : ", number(p.raft_surface_thickness)},
        {";Raft_Surface_Linewidth(mm) : ", number(p.raft_surface_linewidth)},
        {";Raft_Surface_Speed(mm) : ", number(p.raft_surface_speed)},
        {";Error_Correction_Only_Follow_Mesh_Surface(0=Off,1=On) : ", flag(p.simple_mode)},
        {";Error_Correction_Combination_Mode_A(0=Off,1=On) : ",
         flag(p.fix_horrible_union_all_type_a)},
        {";Error_Correction_Combination_Mode_B(0=Off,1=On) : ",
         flag(p.fix_horrible_union_all_type_b)},
        {";Error_Correction_Keep_Open_Face(0=Off,1=On) : ", flag(p.fix_horrible_use_open_bits)},
        {";Error_Correction_Extensive_Stitching(0=Off,1=On) : ",
         flag(p.fix_horrible_extensive_stitching)},
    };
    std::string block = platform::formatC("\n;[Cartridge_Number] : <%d>\n", index);
    block += ";" + std::string(41, '-') + "\n";
    for (const auto& row : rows) {
        block += row.first;
        block += row.second;
        block += '\n';
    }
    return block;
}

std::string encodeFileName(const QString& name) {
    QString base = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    base = dot < 0 ? QString() : base.left(dot);
    // Base64 keeps whatever the name holds (line breaks included) on its own comment lines.
    return numberedBase64Lines(base.toUtf8(), "FILENAME");
}

std::string getUsedCartridgeState(std::vector<bool> usedCartridges, int& lastUsedCartridge) {
    std::string state;
    lastUsedCartridge = 0;
    for (std::size_t i = 0; i < usedCartridges.size(); ++i) {
        if (i > 0) state += ':';
        state += usedCartridges[i] ? 'T' : 'F';
        if (usedCartridges[i]) lastUsedCartridge = static_cast<int>(i);
    }
    return state;
}

int getUsedNozzleCount(std::vector<bool> usedCartridges) {
    int count = 0;
    for (bool used : usedCartridges) count += used ? 1 : 0;
    return count;
}

bool ZELKfffProcessor::writeGcodeHeader(const SliceProfileForCommon& common,
                                        int& lastUsedCartridge) {
    const MachineProfile& machine = currentMachineProfile;
    const int cartridgeCount = machine.extruder_count.value;
    // Every used cartridge needs its profile and the header its record 0; a run that left
    // them out cannot give a file the printer may trust.
    if (!mainWindow || !models || configs.empty() || cartridgeCount < 1 ||
        mainWindow->sliceProfiles().size() < static_cast<std::size_t>(cartridgeCount)) {
        reportFailure("header", finalTempPath);
        QFile::remove(finalTempPath);
        return false;
    }
    EngineHost& host = *mainWindow;
    const std::vector<SliceProfile>& profiles = host.sliceProfiles();
    const ConfigSettings& record = configs[0];
    std::vector<bool> used = host.usedCartridges();
    used.resize(static_cast<std::size_t>(cartridgeCount), false);
    const std::vector<int>& firstUse = host.firstUseList();

    std::string header = createVersionText();
    header += profileDumps(profiles, used, common);
    header += jobLines(record, *models, machine, emitter.printSeconds(), host.modelExtents());
    header += cartridgeUseLines(used, lastUsedCartridge);
    header += filamentLines(used, profiles);

    // One raft test for the raft-layer count, the first cartridge and the offset line: the
    // same the layers and the start block use, so the header never announces a raft the
    // body does not print.
    const bool raft = hasRaftLayers(common);
    const int firstCartridge =
        raft ? common.adhesion_cartridge_index.value : (firstUse.empty() ? 0 : firstUse[0]);
    header += startLines(raft, record, firstCartridge, host.replicationPrint());

    qDebug("slicing 8");
    // An index from a profile file that names no cartridge takes the first one's profile.
    const std::size_t offsetProfile =
        firstCartridge >= 0 && firstCartridge < cartridgeCount ? firstCartridge : 0;
    header += ProfileConverter().zOffsetLine(profiles[offsetProfile], common);

    // Where the body lands in the finished file: behind the header as it is stored, with CR LF.
    std::string storedHeader;
    platform::appendCrlf(storedHeader, header.data(), header.size());
    finishedBodyOffset = static_cast<std::int64_t>(storedHeader.size());
    finishedBodySize = QFileInfo(bodyTempPath).size();
    return writeFinalFile(finalTempPath, bodyTempPath, header, record.endCodeBlock);
}

std::string ZELKfffProcessor::filamentLines(const std::vector<bool>& used,
                                            const std::vector<SliceProfile>& profiles) {
    const std::size_t cartridgeCount = used.size();
    // Unused cartridges report nothing, so no figure of an earlier run stays behind.
    cartridgeTotals.assign(cartridgeCount, 0.0);
    cartridgeTotalsA.assign(cartridgeCount, 0.0);
    std::string lines;
    double totalMass = 0.0;
    for (std::size_t i = 0; i < cartridgeCount; ++i) {
        if (!used[i]) continue;
        const int cartridge = static_cast<int>(i);
        const double length = emitter.filamentLengthOf(cartridge);
        const QString& material = profiles[i].filament_material;
        const double mass = length * kFilamentSection * densityOf(material, materialDensities);
        cartridgeTotals[i] = length;
        cartridgeTotalsA[i] = mass;
        lines += platform::formatC(";ESTIMATION_FILAMENT_CARTRIDGE_%d: [%d]\n", cartridge,
                                   static_cast<int>(length));
        lines += platform::formatC(";MASS_CARTRIDGE_%d: [%.1f]\n", cartridge, mass);
        lines += platform::formatC(";MATERIAL_CARTRIDGE_%d: [%s]\n", cartridge,
                                   withoutControlCharacters(material).toLatin1().constData());
        totalMass += mass;
    }
    lines += "\n";
    if (cartridgeCount == 1) {
        lines +=
            platform::formatC(";ESTIMATION_FILAMENT: [%d]\n", static_cast<int>(cartridgeTotals[0]));
        lines += platform::formatC(";MASS: [%.1f]\n", cartridgeTotalsA[0]);
        lines += platform::formatC(
            ";MATERIAL: [%s]\n",
            withoutControlCharacters(profiles[0].filament_material).toLatin1().constData());
    }
    lines += platform::formatC("\n;TOTAL_MASS: [%.1f]\n", totalMass);
    return lines;
}
