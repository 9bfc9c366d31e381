#pragma once

// The pieces of the finished G-code file's header that the main window also shows or sends
// on its own: the version line, one cartridge's profile dump, the Base64 file-name lines and
// the used-cartridge figures. ZELKfffProcessor::writeGcodeHeader (gcode/final_file.cpp)
// assembles the whole file from them; the main window's members of the same names call
// these. Texts end lines with a single "\n"; the file writer stores each as CR LF.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "profiles/slice_profile.h"

// "\n;<product name> Version : <program version>\n\n".
std::string createVersionText();

// The profile block of cartridge index: an empty line, ";[Cartridge_Number] : <index>", a
// dash line and one "label value" line per setting. The caller passes a copy with the common
// settings applied.
std::string createProfileText(SliceProfile profile, int index);

// The file name of a model without folder and extension, as ";FILENAME[k/N] <Base64>" lines of
// its UTF-8 bytes. A name without an extension gives no line.
std::string encodeFileName(const QString& name);

// "T" or "F" per cartridge joined by ":" ("T:F": only the first of two used). Sets
// lastUsedCartridge to the highest used index, 0 when none is used.
std::string getUsedCartridgeState(std::vector<bool> usedCartridges, int& lastUsedCartridge);

// The number of used cartridges.
int getUsedNozzleCount(std::vector<bool> usedCartridges);

class MachineProfile;

// The first line of a finished G-code file that would take the head outside the printer.
struct LineOutsideThePrinter {
    std::int64_t number = 0;  // counted from 1 over the whole file; 0 when no line leaves it
    std::string text;         // the line without its line end
    bool readFailed = false;  // the file could not be read through: nothing was checked
    bool found() const { return number > 0; }
};

// Checks the body of a finished file (the bytes [bodyOffset, bodyOffset + bodySize) of the
// file at path) as the printer would run it: every X, Y and Z a G0 or G1 line moves to must
// lie on the machine's bed (its width and depth, centred on the origin when the machine says
// so, shifted by its offsets) and between 0 and its height, all in millimetres, bounds
// included. The start and end blocks around the body are the machine's own code and are not
// checked. Returns the first line that leaves the printer, or none (finished_body_check.cpp).
LineOutsideThePrinter firstLineOutsideThePrinter(const QString& path, std::int64_t bodyOffset,
                                                 std::int64_t bodySize,
                                                 const MachineProfile& machine);
