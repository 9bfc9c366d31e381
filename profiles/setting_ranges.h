#pragma once

// The ranges the program holds every numeric profile setting to, whatever file it came from.
// A profile file carries limits beside each value, but a file can be edited like any other,
// limits included (a flow of 1e308 with limits of 1e308 would write an extrusion of that
// size): the limits a file carries cannot vouch for its values. The program's own are the
// widest range that any profile shipped for a printer model allows, kept here rather than read
// from the files at run time (a test recomputes them from profile/<model>/). Every value of
// such a range can be printed.

#include <QString>
#include <vector>

// The range of one setting, in the unit of its file line: the file key without its legend,
// the lowest and the highest value the program takes for it.
struct SettingRange {
    const char* name;
    double min;
    double max;
    // Above 0 for a setting whose 0 has a meaning of its own: the lowest value besides 0 that
    // the program takes. A fill, skin or wall speed of 0 follows the print speed; the engine
    // drives the printer in whole mm/s, and a speed between 0 and 1 mm/s is none a printer
    // can print at, so those values lie outside the range.
    double lowestAboveZero = 0;
};

// The ranges of one shipped printer model, named by its folder under profile/.
struct ModelSettingRanges {
    const char* modelFolder;
    const SettingRange* ranges;
    int count;
};
extern const ModelSettingRanges kShippedSettingRanges[];
extern const int kShippedSettingRangeModelCount;

// The ranges of the model whose folder is named (the last part of the model's default profile
// folder path); for a folder the program does not ship, the widest of every shipped model.
std::vector<SettingRange> shippedSettingRanges(const QString& modelProfileFolder);

// The range named, or null.
const SettingRange* findSettingRange(const std::vector<SettingRange>& ranges, const QString& name);

// Whether the value lies within the range: from min to max, and not between 0 and the lowest
// value above 0 where the range has one.
bool withinRange(const SettingRange& range, double value);
