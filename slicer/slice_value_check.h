#pragma once

// The values a slicing run is about to write, checked before the engine starts. Profile files
// are held to the program's limits where they are imported or chosen, but a run takes whatever
// profiles it is handed, and a shipped file can be edited like any other: a filament diameter
// of 0 would write "E inf", a speed of 0 "G1 F0", a temperature of 99999 a heater command no
// printer should get. The run refuses such values, naming the setting, so that no such line is
// ever written.

#include <QString>
#include <vector>

#include "engine/config_settings.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

// The highest temperatures (degrees Celsius) any shipped profile of a printer model allows: the
// largest maximum of the nozzle temperatures (print, operating and initial standby) and of the
// bed temperature in the profile files the program ships for it. They are the program's own,
// kept here rather than read from the files at run time: the files beside the program can be
// edited, limits included, and a limit a file carries cannot vouch for the file's values.
struct TemperatureCeilings {
    double nozzle = 0.0;
    double bed = 0.0;
};

// One entry per shipped printer-model folder (a test compares them with profile/<model>/).
struct ModelTemperatureCeilings {
    const char* modelFolder;
    TemperatureCeilings ceilings;
};
extern const ModelTemperatureCeilings kShippedTemperatureCeilings[];
extern const int kShippedTemperatureCeilingCount;

// The ceilings of the model whose folder is named (the last part of the model's default profile
// folder path); for a folder the program does not ship, the highest of all shipped models.
TemperatureCeilings shippedTemperatureCeilings(const QString& modelProfileFolder);

// A setting a run refused: its file key, the cartridge (from 0) and its value as %g writes it.
struct RefusedSetting {
    QString name;
    int cartridge = 0;
    QString value;
    bool refused() const { return !name.isEmpty(); }
};

// The first value of the first cartridgeCount profiles (each with the common settings) and of
// their engine settings that the run must not write: a number that is not finite; a filament
// or nozzle diameter, a line width (with a raft also the raft's) or a feed rate (travel, print,
// first-layer, fill, skin, wall and retraction speeds, with more than one cartridge also the
// tool-change speeds) that is not above zero or that would not fit the written feed rate in
// mm/min; a raft speed past that; a nozzle or bed temperature below 0 or above its ceiling.
// Nothing is refused when every value passes.
RefusedSetting refusedSetting(const std::vector<SliceProfile>& profiles,
                              const SliceProfileForCommon& common,
                              const std::vector<ConfigSettings>& configs, int cartridgeCount,
                              const TemperatureCeilings& ceilings);
