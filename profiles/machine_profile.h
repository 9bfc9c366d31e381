#pragma once

// The description of the selected printer model: build volume, motion limits, cartridge
// count, model names, accepted materials, printer-specific switches and the start and end
// G-code. Read from the model folder's "machine_setting_value.ini" and
// "profile_start_end_code.ini", which the program never writes.

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>

#include "profiles/profile_adjustments.h"
#include "profiles/setting_ranges.h"
#include "profiles/slice_profile.h"

// The copyable values of the machine profile; MachineProfile adds the one flag that another
// thread writes.
struct MachineProfileValues {
    RangedInt machine_width;         // mm
    RangedInt machine_depth;         // mm
    RangedInt machine_height;        // mm
    RangedInt machine_width_offset;  // mm, X offset of the printable area
    RangedInt machine_depth_offset;  // mm, Y offset of the printable area
    RangedInt machine_shape;         // bed shape code, stored as read
    bool machine_center_is_zero = false;
    // Motion limits (mm/s, mm/s^2, mm/s); copied into the print-time estimator at every run.
    RangedDouble machine_max_feedrate_X;
    RangedDouble machine_max_feedrate_Y;
    RangedDouble machine_max_feedrate_Z;
    RangedDouble machine_max_feedrate_E;
    RangedDouble machine_min_feedrate;
    RangedDouble machine_acceleration;
    RangedDouble machine_max_acceleration_X;
    RangedDouble machine_max_acceleration_Y;
    RangedDouble machine_max_acceleration_Z;
    RangedDouble machine_max_acceleration_E;
    RangedDouble machine_max_jerk_XY;
    RangedDouble machine_max_jerk_Z;
    RangedDouble machine_max_jerk_E;
    bool has_heated_bed = false;
    bool auto_center = false;
    RangedInt extruder_count;  // number of cartridges
    QString machine_model;
    QString group_model;
    QString material_available_index;  // stored as read
    QString available_materials;       // materials joined by "_"
    bool cooling_control_enabled = false;
    RangedInt fan_speed_low_limit_value;  // percent
    bool material_selection_enabled = false;
    bool raft_base_fan_control_enabled = false;
    RangedDouble raft_base_retraction_amount;  // E value before the raft base
    bool raft_base_pathLengthLimit_enabled = false;
    bool restrict_frontUpperRegion_enabled = false;
    bool restrict_rearQuadRegion_enabled = false;
    RangedDouble startcode_Z_leveling;             // mm
    RangedDouble startcode_Z_offsetFuction_value;  // mm
    RangedInt default_cam_distance;                // mm
    bool replicationPrintMode = false;             // set by the main window, never by a file
    RangedInt thumbnail_image_width;               // pixels
    RangedInt thumbnail_image_height;              // pixels
    RangedInt company;
    bool has_web_camera = false;
    RangedInt gcode_flavor;
    QByteArray heatUpBeforeStartCode;
    QByteArray heatUpAfterStartCode;
    QByteArray startCode;
    QByteArray endCode;
    QStringList availableMaterialList;  // available_materials split at "_", empty parts kept
    // The path of the machine file (set and cleared by loadMachineProfile) or of the start/end
    // code file (by loadStartEndCode) when it could not be read whole: something else in its
    // place, no permission, a read error, a line past the bound, no key or no tags (see the two
    // readers). Nothing of such a file is in force, and no slicing run writes G-code while
    // either is set; only a reading of the file as a whole clears it.
    QString damagedMachineFile;
    QString damagedStartEndCodeFile;
    // The slicing profiles of the model's folder (a material's values, an easy-mode preset) read
    // since the profiles were last loaded as a whole that could not be read whole, in reading
    // order (see ProfileManager). Nothing of such a file is in force, and no slicing run writes
    // G-code while one is listed: a file leaves the list when it reads whole again, and the list
    // is emptied when every cartridge's profile is loaded anew.
    QStringList damagedProfileFiles;
};

class MachineProfile : public MachineProfileValues {
public:
    // Every number 0, every switch off, every text empty.
    MachineProfile() = default;
    MachineProfile(const MachineProfile& other)
        : MachineProfileValues(other), openMaterialDetected(other.openMaterialDetected.load()) {}
    MachineProfile& operator=(const MachineProfile& other) {
        MachineProfileValues::operator=(other);
        openMaterialDetected.store(other.openMaterialDetected.load());
        return *this;
    }
    ~MachineProfile() = default;

    // Whether the last colour report of the printer marked a cartridge as holding open
    // material. The cartridge-reading thread writes it while the GUI thread reads it.
    std::atomic<bool> openMaterialDetected{false};
};

// The current printer model's description, shared by the whole program. Only the GUI thread
// loads or changes it, except openMaterialDetected.
extern MachineProfile currentMachineProfile;

// Writes the built-in values (no limits; replicationPrintMode, the heat-up texts and the
// start and end code stay as they are).
void setMachineProfileDefaults(MachineProfile& profile);

// Sets the defaults, then reads the machine file into the record and holds every number that
// reaches the G-code to the machine ranges of the file's model folder (shippedMachineRanges),
// defaults the file leaves in force included. A value that is no number (empty, "nan", "inf",
// a word, a number with a unit, hexadecimal) takes the key's built-in value; digits beyond the
// range of a double are a number past every range. A key the file lacks, numeric or text, keeps
// its built-in value.
// Returns false when the file is missing (the folder is no printer model) or damaged: something
// else in its place (a folder, a fifo, a device), no permission, a read error, a line past the
// bound, no byte, or no line that sets a key (another encoding, CR-only line ends); a UTF-8
// byte-order mark before the first line is no part of it. The defaults
// then stay in force, as built in, and a damaged file, not a missing one, is named in
// damagedMachineFile. When adjusted is given, what the holding changed, every value that was no
// number (ValueProblem::NoNumber) and every key the file lacks (ValueProblem::Missing, no value
// before, the built-in value in force after) are appended to it, each record naming the file,
// and so is a damaged file (FileReplacement::BuiltInMachine with its FileDamage), so that the
// window can tell the user.
bool loadMachineProfile(const QString& path, MachineProfile& profile,
                        AdjustedSettings* adjusted = nullptr);

// The printer-folder file of the record that could not be read whole, the machine file first,
// then the start/end code file, then the first slicing profile; empty when none.
QString damagedPrinterFile(const MachineProfileValues& profile);

// The key of the first number of the record outside its range of `ranges` (a machine range
// list, see shippedMachineRanges), in the order of the file's keys, or an empty text; value,
// when given, receives the number. Switches and texts have no range.
QString firstMachineValueOutside(const MachineProfileValues& profile,
                                 const std::vector<SettingRange>& ranges, double* value = nullptr);

// Every value of the record as text, one "key value" line each, the start and end code
// included: two records give the same text exactly when every value agrees. The heat-up texts,
// which every slicing run writes anew, and the list split from available_materials are left
// out.
QByteArray machineProfileText(const MachineProfileValues& profile);

// Fills startCode and endCode of currentMachineProfile from a start/end code file: the first
// line ";[START CODE]" (a UTF-8 byte-order mark before it is skipped), the start code, a line
// ";[END CODE]", the end code. Anything else is a damaged file and leaves both empty: missing,
// something else in its place, no permission, a read error, no byte, a line past the bound, a
// first line that is not the tag (another encoding, CR-only line ends, a blank before it), no
// end tag (a file cut short). A damaged file is named in damagedStartEndCodeFile, so that no
// slicing run writes G-code without the end code that switches the heaters off, and, when
// adjusted is given, appended to it (FileReplacement::NoStartEndCode with its FileDamage).
void loadStartEndCode(const QString& path, AdjustedSettings* adjusted = nullptr);

// Pairs of (model name as a printer reports it, model folder name).
using PrinterModelMap = QVector<QPair<QString, QString>>;

// Appends the pairs of every model folder's "list.ini" below profileFolder (by default the
// folder "profile" beside the program); a UTF-8 byte-order mark before the first name is
// skipped. A folder without the file has no pairs. A damaged list (something else in its place,
// no permission, a read error, a line past the bound, no byte, or no line that names a printer:
// another encoding, blank lines only) gives none of its pairs; when damaged is given, it is
// appended there (FileReplacement::NoPrinterNames with its FileDamage).
void readProfileListFiles(PrinterModelMap& map, const QString& profileFolder = QString(),
                          AdjustedSettings* damaged = nullptr);
