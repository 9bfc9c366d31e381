#pragma once

// Turns the profiles a user edits (doubles in millimetres, seconds, mm/s, percent and degrees)
// into the engine's settings record (integer micrometres and integers). Every slicing run and
// every other user of the engine goes through buildConfigSettings.

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "engine/config_settings.h"
#include "profiles/machine_profile.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

// The line width of one wall in mm. Shared with the wipe-tower writer and the settings dialog.
double wallLineWidth(const SliceProfile& profile);
// The number of walls.
int wallLineCount(const SliceProfile& profile);

// Whether the engine prints raft layers for this profile (a cartridge profile with the common
// settings applied): raft adhesion with a base and an interface at least one micrometre thick.
// It gives the same answer as the engine's raft test on the record converted from the same
// profile, so the start block and the layers never disagree about the raft.
bool hasRaftLayers(const SliceProfile& withCommon);
// The same test on the common profile, which holds the adhesion and raft settings of all.
bool hasRaftLayers(const SliceProfileForCommon& common);

// The bytes as standard Base64 cut into lines of 80 characters, each written as
// ";<tag>[k/N] <piece>\n" with k counted from 1. No bytes give no lines. Base64 holds no line
// breaks, so whatever the bytes are (user text included) they cannot start a G-code line.
std::string numberedBase64Lines(const QByteArray& bytes, const char* tag);

// A short-lived object: construct, convert or build once, drop. It reads the current machine
// profile and owns nothing.
class ProfileConverter {
public:
    ProfileConverter();

    // Converts the profile, with the common settings copied over a copy of it, into the
    // cartridge's record. Fields that the conversion does not write (and those a branch of the
    // adhesion rule leaves alone) keep the record's previous values. The profile is not changed.
    void buildConfigSettings(const SliceProfile& profile, const SliceProfileForCommon& common,
                             ConfigSettings& config) const;

    // "G0 Z<layer height, three decimals>\n" and "G0 Z-<layer height>\n".
    static std::string zUpCode(const SliceProfile& profile);
    static std::string zDownCode(const SliceProfile& profile);

    // Zeroes the raft block, except the inset switch, the inset offset and the temperature
    // control, which keep their values.
    static void clearRaftSettings(ConfigSettings& config);

    // The text blocks around the layer body, built after the body is written. Works on copies
    // of the profiles with the common settings applied; the profiles themselves are not
    // changed. usedCartridges holds one flag per machine cartridge, firstUseList the
    // (cartridge, layer) pairs of the body's first uses. thumbnailPath is the PNG the host
    // rendered of the scene (empty or missing: an empty image block). lastUsedCartridge is
    // carried along for the callers' sake and not used.
    void buildStartBlocks(const std::vector<SliceProfile>& profiles,
                          const SliceProfileForCommon& common, std::vector<ConfigSettings>& configs,
                          int lastUsedCartridge, std::vector<bool> usedCartridges,
                          std::vector<int> firstUseList, const QString& thumbnailPath) const;
    // Sets the machine profile's two heat-up texts and gives every record the same image,
    // e-mail, start and end blocks. The e-mail recipients and their count come from the user
    // settings ("emailAddress", "emailCount").
    void buildHeaderBlocks(const std::vector<SliceProfile>& copies,
                           std::vector<ConfigSettings>& configs, int lastUsedCartridge,
                           const std::vector<bool>& usedCartridges,
                           const std::vector<int>& firstUseList,
                           const QString& thumbnailPath) const;

    // Bed heating and nozzle pre-heating written before the machine's start code.
    std::string heatUpBeforeStartBlock(const std::vector<SliceProfile>& copies,
                                       const std::vector<bool>& usedCartridges,
                                       const std::vector<int>& firstUseList) const;
    // "M104 T<i> S<t>": cartridge i's print temperature, raised for a raft it prints hot.
    std::string nozzlePreheatLine(const std::vector<SliceProfile>& copies, int i) const;
    // Waiting for the bed and the first nozzle, written after the start code; the other
    // nozzles the print uses heat to their standby temperature without waiting.
    std::string heatUpAfterStartBlock(const std::vector<SliceProfile>& copies,
                                      const std::vector<bool>& usedCartridges,
                                      const std::vector<int>& firstUseList) const;
    // "M109 T<i> S<t>", or a comment when the raft's base layer heats that nozzle instead.
    std::string nozzleWaitLine(const std::vector<SliceProfile>& copies, int i) const;

    // "\n" then the PNG file's bytes as ";IMAGE[k/N] ..." lines; "\n" alone without a file.
    static std::string thumbnailImageBlock(const QString& pngPath);
    // "\n" then the address text's UTF-8 bytes as ";EMAIL_RECIPIENTS[k/N] ..." lines.
    static std::string emailRecipientsBlock(const QString& addresses);
    // ";EMAIL_CHECKCOUNT: [<count>]\n".
    static std::string emailCheckCountLine(int count);
    // The Z offset line written after the start block, for the cartridge that prints first
    // (the raft cartridge with a raft).
    std::string zOffsetLine(const SliceProfile& profile, const SliceProfileForCommon& common) const;

private:
    // Not const: a header build stores the heat-up texts in it.
    MachineProfile& machine;
};
