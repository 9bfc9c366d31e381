// The text blocks of the G-code file that surround the layer body: the thumbnail and e-mail
// blocks of the header, the start block (bed and nozzle heating around the machine's start
// code, homing, the levelling height) and the end block. Texts here end lines with a single
// "\n"; the final file writer turns each into CR LF.

#include <QSettings>
#include <algorithm>
#include <cstdio>

#include "platform/file_io.h"
#include "platform/numeric_locale.h"
#include "platform/version.h"
#include "profiles/profile_converter.h"

namespace {

// A nozzle is never asked to wait for more than this (degrees C).
constexpr double maxWaitTemperature = 250.0;

// The bed temperature of the job: cartridge 0's, or 0 on a machine without heated bed.
double bedTemperature(const std::vector<SliceProfile>& copies, const MachineProfile& machine) {
    if (copies.empty() || !machine.has_heated_bed) return 0.0;
    return copies[0].print_bed_temperature.value;
}

// Raft mode of the start block: the layers begin with a raft (cartridge 0's settings, which
// carry the common adhesion values).
bool raftMode(const std::vector<SliceProfile>& copies) {
    return !copies.empty() && hasRaftLayers(copies[0]);
}

// How much hotter the raft cartridge starts when its raft base is printed hot.
double raftTemperatureRaise(const QString& material) {
    if (material == QLatin1String("PLA") || material == QLatin1String("WOOD")) return 30.0;
    if (material == QLatin1String("ABS") || material == QLatin1String("PETG") ||
        material == QLatin1String("HIPS"))
        return 20.0;
    return 0.0;
}

// The whole file, or no bytes when it is missing or cannot be read completely.
QByteArray readWholeFile(const QString& path) {
    if (path.isEmpty()) return QByteArray();
    FILE* file = platform::openFile(path, "rb");
    if (!file) return QByteArray();
    QByteArray bytes;
    char chunk[65536];
    size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.append(chunk, static_cast<int>(count));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? QByteArray() : bytes;
}

bool isSet(const std::vector<bool>& flags, int index) {
    return index >= 0 && static_cast<size_t>(index) < flags.size() && flags[index];
}

bool hasProfile(const std::vector<SliceProfile>& copies, int index) {
    return index >= 0 && static_cast<size_t>(index) < copies.size();
}

// The engine converts both thicknesses to whole micrometres (truncating) and prints a raft when
// both are above zero, that is when each is at least 0.001 mm.
bool raftLayersFor(const RangedInt& adhesion, const RangedDouble& baseThickness,
                   const RangedDouble& interfaceThickness) {
    return adhesion.value == 3 && baseThickness.value * 1000.0 >= 1.0 &&
           interfaceThickness.value * 1000.0 >= 1.0;
}

}  // namespace

bool hasRaftLayers(const SliceProfile& withCommon) {
    return raftLayersFor(withCommon.platform_adhesion, withCommon.raft_base_thickness,
                         withCommon.raft_interface_thickness);
}

bool hasRaftLayers(const SliceProfileForCommon& common) {
    return raftLayersFor(common.platform_adhesion, common.raft_base_thickness,
                         common.raft_interface_thickness);
}

std::string numberedBase64Lines(const QByteArray& bytes, const char* tag) {
    const QByteArray text = bytes.toBase64();
    constexpr int pieceLength = 80;
    const int length = text.size();
    const int count = length / pieceLength + (length % pieceLength != 0 ? 1 : 0);
    std::string lines;
    for (int k = 0; k < count; ++k) {
        lines += platform::formatC(";%s[%d/%d] ", tag, k + 1, count);
        lines += text.mid(k * pieceLength, pieceLength).toStdString();
        lines += '\n';
    }
    return lines;
}

void ProfileConverter::buildStartBlocks(const std::vector<SliceProfile>& profiles,
                                        const SliceProfileForCommon& common,
                                        std::vector<ConfigSettings>& configs, int lastUsedCartridge,
                                        std::vector<bool> usedCartridges,
                                        std::vector<int> firstUseList,
                                        const QString& thumbnailPath) const {
    std::vector<SliceProfile> copies = profiles;
    for (SliceProfile& copy : copies) common.applyTo(copy);
    buildHeaderBlocks(copies, configs, lastUsedCartridge, usedCartridges, firstUseList,
                      thumbnailPath);
}

void ProfileConverter::buildHeaderBlocks(const std::vector<SliceProfile>& copies,
                                         std::vector<ConfigSettings>& configs,
                                         int /*lastUsedCartridge*/,
                                         const std::vector<bool>& usedCartridges,
                                         const std::vector<int>& firstUseList,
                                         const QString& thumbnailPath) const {
    machine.heatUpBeforeStartCode =
        QByteArray::fromStdString(heatUpBeforeStartBlock(copies, usedCartridges, firstUseList));
    machine.heatUpAfterStartCode =
        QByteArray::fromStdString(heatUpAfterStartBlock(copies, usedCartridges, firstUseList));

    QSettings settings(platform::getCompanyName(), platform::getProductName());
    const QString address = settings.value(QStringLiteral("emailAddress")).toString();
    const bool blankAddress = address.trimmed().isEmpty();
    bool countIsNumber = false;
    int emailCount = settings.value(QStringLiteral("emailCount")).toInt(&countIsNumber);
    if (!countIsNumber) emailCount = 0;

    const std::string imageBlock = thumbnailImageBlock(thumbnailPath) + "\n";
    const std::string emailBlock =
        blankAddress ? "\n" + emailCheckCountLine(0)
                     : emailRecipientsBlock(address) + emailCheckCountLine(emailCount);
    const std::string startCodeBlock =
        "\n\n" + machine.heatUpBeforeStartCode.toStdString() + machine.startCode.toStdString() +
        machine.heatUpAfterStartCode.toStdString() + "G28\t;Home\n" +
        platform::formatC("G0 F9000 Z%.2f", machine.startcode_Z_leveling.value) + "\n";
    const std::string endCodeBlock = "\n\n" + machine.endCode.toStdString();

    for (ConfigSettings& config : configs) {
        config.imageBlock = imageBlock;
        config.emailBlock = emailBlock;
        config.startCodeBlock = startCodeBlock;
        config.endCodeBlock = endCodeBlock;
    }
}

std::string ProfileConverter::heatUpBeforeStartBlock(
    const std::vector<SliceProfile>& copies, const std::vector<bool>& usedCartridges,
    const std::vector<int>& /*firstUseList*/) const {
    std::string block = platform::formatC("M140 S%.f\t\t;Heat up the bed without waiting\n",
                                          bedTemperature(copies, machine));
    // The nozzles the print uses warm while the bed does, when there are one or two of them; a
    // nozzle the print never uses is not heated at all.
    const auto usedCount = std::count(usedCartridges.begin(), usedCartridges.end(), true);
    if (usedCount == 1 || usedCount == 2) {
        for (int i = 0; i < static_cast<int>(usedCartridges.size()); ++i) {
            if (usedCartridges[i]) block += nozzlePreheatLine(copies, i);
        }
    }
    block += "\n";
    return block;
}

std::string ProfileConverter::nozzlePreheatLine(const std::vector<SliceProfile>& copies,
                                                int i) const {
    if (!hasProfile(copies, i)) return std::string();
    const SliceProfile& profile = copies[i];
    double t = profile.print_temperature.value;
    if (raftMode(copies) && profile.raft_temperature_control &&
        i == profile.adhesion_cartridge_index.value)
        t += raftTemperatureRaise(profile.filament_material);
    // A profile file without limits leaves the range at 0 .. 0; only a real range caps the
    // temperature, so such a profile never asks for a cold nozzle.
    const RangedDouble& range = profile.print_temperature;
    if (range.max > 0 && range.max >= range.min) t = std::min(t, range.max);
    return platform::formatC("M104 T%i S%.f\t\t;Heat up the %ith nozzle without waiting\n", i, t,
                             i);
}

std::string ProfileConverter::heatUpAfterStartBlock(const std::vector<SliceProfile>& copies,
                                                    const std::vector<bool>& usedCartridges,
                                                    const std::vector<int>& firstUseList) const {
    std::string block =
        platform::formatC("M190 S%.f\t\t;Heat up the bed\n", bedTemperature(copies, machine));

    // The cartridge that extrudes first, the one the header names: the raft's cartridge when
    // the layers start with a raft, else the body's first cartridge (the skirt and the brim
    // print with it too). A print that never switches cartridges leaves the list empty.
    const int cartridgeCount = machine.extruder_count.value;
    int first = -1;
    if (cartridgeCount == 1) {
        first = 0;
    } else if (cartridgeCount >= 2 && !copies.empty()) {
        if (raftMode(copies))
            first = copies[0].adhesion_cartridge_index.value;
        else
            first = firstUseList.empty() ? 0 : firstUseList[0];
    }

    if (isSet(usedCartridges, first)) {
        block += nozzleWaitLine(copies, first);
        if (!machine.replicationPrintMode) {
            // A cartridge the print never uses is not heated at all: it would only ooze.
            for (int s = 0; s < cartridgeCount; ++s) {
                if (s == first || !hasProfile(copies, s) || !isSet(usedCartridges, s)) continue;
                block +=
                    platform::formatC("M104 T%i S%.f\t\t;Heat up the %ith nozzle without waiting\n",
                                      s, copies[s].initial_standby_temperature.value, s);
            }
        }
    }
    block += "\n";
    return block;
}

std::string ProfileConverter::nozzleWaitLine(const std::vector<SliceProfile>& copies, int i) const {
    if (!hasProfile(copies, i)) return std::string();
    const SliceProfile& profile = copies[i];
    // With raft temperature control the raft's base layer heats the nozzle itself.
    if (raftMode(copies) && profile.raft_temperature_control)
        return platform::formatC(
            ";Not applied M109 code to T%i by raft-temperature-control function\n", i);
    const double t = std::min(profile.print_temperature.value, maxWaitTemperature);
    return platform::formatC("M109 T%i S%.f\t\t;Heat up %ith nozzle nozzle\n", i, t, i);
}

std::string ProfileConverter::thumbnailImageBlock(const QString& pngPath) {
    return "\n" + numberedBase64Lines(readWholeFile(pngPath), "IMAGE");
}

std::string ProfileConverter::emailRecipientsBlock(const QString& addresses) {
    const QByteArray bytes = addresses.toUtf8();
    if (bytes.isEmpty()) return "\n;EMAIL_RECIPIENTS[1/1]\n";
    // The addresses are the user's own text: Base64 keeps any line break in them from
    // becoming a line of the G-code file.
    return "\n" + numberedBase64Lines(bytes, "EMAIL_RECIPIENTS");
}

std::string ProfileConverter::emailCheckCountLine(int count) {
    return platform::formatC(";EMAIL_CHECKCOUNT: [%d]\n", count);
}

std::string ProfileConverter::zOffsetLine(const SliceProfile& profile,
                                          const SliceProfileForCommon& common) const {
    static const char* const notApplied = ";Not applied Z offset function\n\n";
    // The fixed line carries its own offset, not the machine's.
    static const char* const fixedOffset = "M206 X0.0 Y0.0 Z-0.15\t\t;Offset z direction\n\n";
    const QString& material = profile.filament_material;
    // Without raft layers the model lies on the bed, whatever the adhesion setting says.
    const bool raft = hasRaftLayers(common);
    if (material == QLatin1String("PLA") || material == QLatin1String("PVA")) {
        if (raft) return notApplied;
        return platform::formatC("M206 X0.0 Y0.0 Z%.2f\t\t;Offset z direction\n\n",
                                 machine.startcode_Z_offsetFuction_value.value);
    }
    if (material == QLatin1String("ABS") || material == QLatin1String("PETG") ||
        material == QLatin1String("HIPS"))
        return fixedOffset;
    if (material == QLatin1String("WOOD")) return raft ? notApplied : fixedOffset;
    return notApplied;
}
