#pragma once

// The ranges the program holds the numbers of a printer model's machine description to. The
// description ("machine_setting_value.ini") ships read-only, but it is a text file like any
// other and can be edited: a start-block Z of 1e308 would be written as a 309-digit move, a fan
// floor of 99999 % as a fan command of 254997. Every number of the file that reaches the
// G-code, directly or through the engine, the print-time estimate or the thumbnail, has a
// range here of what the printer can physically take; the file is held to it on reading and a
// slicing run refuses a value outside it. The ranges are compiled in: a description cannot
// vouch for itself.

#include <QString>
#include <vector>

#include "profiles/setting_ranges.h"

// The machine ranges of the model whose folder is named (the folder path or its last part, as
// for shippedSettingRanges); for a folder the program does not ship, the widest of every
// shipped model, with as many cartridges as the engine has slots for. The names are the keys
// of the machine file as its reader matches them.
std::vector<SettingRange> shippedMachineRanges(const QString& modelProfileFolder);
