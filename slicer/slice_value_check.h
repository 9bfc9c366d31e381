#pragma once

// The values a slicing run is about to write, checked before the engine starts. Profile files
// are held to the program's limits where they are imported or chosen, but a run takes whatever
// profiles it is handed, and a shipped file can be edited like any other: a filament diameter
// of 0 would write "E inf", a speed of 0 "G1 F0", a temperature of 99999 a heater command no
// printer should get. The run refuses such values, naming the setting, so that no such line is
// ever written. Every number is held to the same ranges as a profile file is when it is read.

#include <QString>
#include <vector>

#include "engine/config_settings.h"
#include "engine/skirt_raft.h"
#include "profiles/machine_profile.h"
#include "profiles/setting_ranges.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

// A setting a run refused: its file key, the cartridge (from 0) and its value as %g writes it.
struct RefusedSetting {
    QString name;
    int cartridge = 0;
    QString value;
    bool refused() const { return !name.isEmpty(); }
};

// The first value of the first cartridgeCount profiles (each with the common settings) and of
// their engine settings that the run must not write: a number that is not finite; a number
// outside its range of `ranges` (the program's own, see shippedSettingRanges), the object
// sink and the volume overlap outside theirs; a filament or nozzle diameter, a line width
// (with a raft also the raft's) or a feed rate (travel, print, first-layer, fill, skin, wall
// and retraction speeds, with more than one cartridge also the tool-change speeds) that is not
// above zero or that would not fit the written feed rate in mm/min; a raft speed past that; a
// first layer that is set (above 0) but thinner than a micrometre, the unit of the engine.
// Nothing is refused when every value passes.
RefusedSetting refusedSetting(const std::vector<SliceProfile>& profiles,
                              const SliceProfileForCommon& common,
                              const std::vector<ConfigSettings>& configs, int cartridgeCount,
                              const std::vector<SettingRange>& ranges);

// The setting that made the part of the skirt and raft stage that left the plate (see
// generatingSkirtRaft) as large as it is, with the value the engine used, read from the first
// cartridge's record (where the common settings are): the tower's base, outer or inner size,
// the brim's line count, the skirt's gap (its first ring, when it keeps a gap), line count or
// minimal length (the ring that left, counted from 0, against the line count), the tower's
// raft margin or the raft margin. adhesionType is the common profile's platform adhesion
// (1 skirt, 2 brim). Nothing is named when nothing left the plate.
RefusedSetting offThePlateSetting(const OffBed& offBed, const ConfigSettings& first,
                                  int adhesionType);

// The refusal as the file's own value behind it: a tower size that stands in for a printer
// file's (a stand-in of that size in any of the profiles, see SliceProfile::standIns) and
// equals the size nested in it was moved up to keep the tower nested, so the nested size is
// named instead, with its value, down to one that is no such stand-in. first is the first
// cartridge's engine record, where the common settings are. Any other refusal stays as it is.
RefusedSetting ownTowerSetting(RefusedSetting refused, const ConfigSettings& first,
                               const std::vector<SliceProfile>& profiles);

// A wipe tower whose squares do not stand on its base, with the tower on (the first of the
// cartridgeCount records, where the common settings are): an outer size above the base size
// would hang the upper layers in the air and, reaching over the 5 mm gap, over the models;
// an inner size above the outer size the same. Names the larger setting with its value
// (cartridge 0); nothing when the tower is off or nests.
RefusedSetting refusedTowerSetting(const std::vector<ConfigSettings>& configs);

// A number of the machine description a run refused: its key as the machine file writes it and
// its value as %g writes it.
struct RefusedMachineValue {
    QString key;
    QString value;
    bool refused() const { return !key.isEmpty(); }
};

// The first number of the machine description that the run must not write: one outside its
// range of `ranges` (the printer's own, see shippedMachineRanges). The description is held to
// these ranges when it is read; this catches a value set in memory since. Nothing is refused
// when every number passes.
RefusedMachineValue refusedMachineValue(const MachineProfileValues& machine,
                                        const std::vector<SettingRange>& ranges);
