#pragma once

// Turns the profiles a user edits (doubles in millimetres, seconds, mm/s, percent and degrees)
// into the engine's settings record (integer micrometres and integers). Every slicing run and
// every other user of the engine goes through buildConfigSettings.

#include <string>

#include "engine/config_settings.h"
#include "profiles/machine_profile.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

// The line width of one wall in mm. Shared with the wipe-tower writer and the settings dialog.
double wallLineWidth(const SliceProfile& profile);
// The number of walls.
int wallLineCount(const SliceProfile& profile);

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

private:
    const MachineProfile& machine;
};
