#pragma once

// Decides which profile files fill the cartridge profiles and how the common profile is
// derived from them: loading for easy and advanced mode, reset to the shipped profiles,
// import, export, the recent profiles, and the conversion of every profile into the engine's
// settings. It owns nothing: the main window owns the three records and a manager is made on
// the stack over them for each action. GUI thread only.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

#include "engine/config_settings.h"
#include "profiles/profile_adjustments.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

// File names are built from profile contents (a material, a list entry's file location):
// such a text must name a file inside its folder, never a way out of it. It must be one path
// part (no separator of either kind, so no absolute path either), not empty, "." or "..".
// Every reader of such names and the new-custom-profile dialog use this one rule.
bool staysInFolder(const QString& name);

// The settings the user changed by hand in a settings dialog, by file key: those of each
// cartridge's own record (by cartridge index) and the common ones, which every cartridge holds.
struct UserSetKeys {
    std::vector<QSet<QString>> cartridges;
    QSet<QString> common;
};

class ProfileManager {
public:
    // Serves the operations that take their records as arguments.
    ProfileManager() = default;
    ProfileManager(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                   std::vector<ConfigSettings>* configs);

    // extruder_count of the current machine profile.
    static int cartridgeCount();

    // Optionally reads the machine file of the model's default folder, sizes the profile and
    // settings lists to the cartridge count, reads the start and end code, then loads the easy
    // profiles (mode "easy") or the advanced ones. False when the machine file cannot be opened;
    // a damaged one (see loadMachineProfile) leaves the built-in values to load the profiles
    // for. A damaged machine or start/end code file is among the adjustments.
    bool loadAllProfiles(const QString& mode, bool loadMachineFile);
    // Each cartridge's recent profile (version checked, a line it lacks taken from the shipped
    // file, see loadRecent), else the shipped PLA profile; then the
    // common profile rebuilt from them, with the recent common file read over it (a line the
    // file lacks keeps the rebuilt value) and held to the widest limits of the cartridges
    // (keepCommonWithinCartridgeLimits); then the engine settings.
    bool loadAdvancedProfiles();
    // Each cartridge's shipped easy-mode profile of its material; then a rebuild and the
    // engine settings.
    bool loadEasyProfiles();
    // Each cartridge back to the file its profile name names in the profile list, or to the
    // shipped profile of its material.
    bool resetProfiles();
    // Loads a profile file into one cartridge. False, with nothing changed, when the file
    // cannot be read, has no "profile_version:" line (it is no profile), or the printer only
    // takes PLA and the cartridge holds another material. Every value is kept within the
    // program's limits for it (keepWithinProgramLimits); adjusted is replaced by the settings
    // that had to be changed.
    bool importProfile(const QString& path, int index, AdjustedSettings* adjusted = nullptr);
    // Brings the profile's values within the limits of the shipped profile of its material
    // (of PLA when the material has none or its file is damaged, see loadHeldFile), never
    // within the limits its own file carried, and
    // its choices and unlimited numbers to what the program takes for them
    // (SliceProfile::keepWithinLimitsOf, with the machine's cartridge count). The shipped
    // file's limits are first held to the program's ranges of the printer model
    // (shippedSettingRanges), so that an edited shipped file cannot widen them either. When no
    // shipped profile can be read the ranges and the built-in values stand in for it and the
    // result is false; PLA's file of the model's folder, read for the limits and missing, is
    // then damaged like one that cannot be read (see loadHeldFile), told once while it stays
    // listed. The changed settings are added to adjusted, with the value before and
    // after, attributed to file (the file the profile was read from).
    bool keepWithinProgramLimits(SliceProfile& profile, AdjustedSettings* adjusted = nullptr,
                                 const QString& file = QString()) const;
    // What the loaders of this manager (loadAllProfiles down to importProfile) changed in the
    // files they read, in reading order; the caller tells the user.
    const AdjustedSettings& adjustments() const { return readAdjustments; }
    // Writes one cartridge's profile to path, or, with index equal to the number of profiles,
    // every cartridge's to "<base name>_<n>.ini" beside path. Each file is replaced only by a
    // complete write; false when any file could not be written.
    bool exportProfile(const QString& path, int index);
    // The files an export of every one of count cartridges writes for the chosen path:
    // "<base name>_1.ini" .. "<base name>_<count>.ini" in the chosen file's folder.
    static QStringList exportAllPaths(const QString& path, int count);

    // Rebuilds the common profile from the cartridge profiles. -1 for a cartridge means
    // cartridge 0; -1 for the adhesion type or support placement takes it from the adhesion or
    // support cartridge's profile; an empty used list means every cartridge.
    static void rebuildCommonProfile(const std::vector<SliceProfile>& profiles,
                                     SliceProfileForCommon& common, int adhesionType,
                                     int adhesionCartridge, int supportPlacement,
                                     int supportCartridge, const QVector<int>& usedCartridges);
    static void gatherAdhesionSettings(const std::vector<SliceProfile>& profiles,
                                       SliceProfileForCommon& common, int adhesionType,
                                       int adhesionCartridge);
    static void gatherSupportSettings(const std::vector<SliceProfile>& profiles,
                                      SliceProfileForCommon& common, int supportPlacement,
                                      int supportCartridge);
    static void gatherSharedSettings(const std::vector<SliceProfile>& profiles,
                                     SliceProfileForCommon& common,
                                     const QVector<int>& usedCartridges);
    // Takes the records of a settings dialog (edited, editedCommon) over as the window's
    // (profiles, common). A value the user set there by hand, whose file key is in setByUser,
    // is the user's own whatever it is (SliceProfile::keepAsOwn), in the dialog's records as in
    // the window's: a value typed equal to its stand-in included; a common key so in every
    // cartridge, since the common values are gathered from the cartridges' again. Every other
    // value keeps its stand-in mark, however it differs from the window's before (a profile
    // picked by name, Reset). Cartridge lists of different lengths leave the window's
    // cartridges as they are.
    static void takeOverSettings(std::vector<SliceProfile>& edited,
                                 const SliceProfileForCommon& editedCommon,
                                 std::vector<SliceProfile>& profiles, SliceProfileForCommon& common,
                                 const UserSetKeys& setByUser = UserSetKeys());
    // The used cartridge whose material ranks highest (the first of equal ranks); cartridge 0
    // when none ranks above 0.
    static int wipeTowerCartridge(const std::vector<SliceProfile>& profiles,
                                  const QVector<int>& usedCartridges);

    // Converts every cartridge's profile, with the common settings, into its engine settings.
    void applyToConfigs();

    // What the main window's saveRecentProfile does: nothing in easy mode; otherwise writes
    // "recent_profile_setting_value_<n>.ini" (n from 1) for the first cartridgeCount profiles
    // and "recent_profile_setting_common_value.ini" into the recent profile folder, which is
    // created when missing. A cartridge that holds the built-in values in place of a damaged
    // slicing profile of the printer's folder (SliceProfile::builtInForDamaged) is not written,
    // nor, while one does, the common file: those files stay as they were (or absent), and each
    // is logged. The other files leave out every line that still holds a value standing in for
    // a printer file's (SliceProfile::standIns; in the common file, a value gathered from one),
    // which the next start takes from the shipped file (loadAdvancedProfiles); each such file is
    // logged with its lines. False when a file could not be written (each failure is reported).
    bool saveRecentProfiles(const QString& mode, int cartridgeCount);

    // A file the user or the program may have changed by hand, read into profile and held to
    // the program's limits (keepWithinProgramLimits); false when it cannot be read (checkVersion
    // as SliceProfile::load). A slicing profile of the model's folder ("profile_setting_value_*",
    // "profile_setting_easy_*"), whoever reads it, is the printer's own and must read whole: a
    // damaged one (something else in its place, no permission, a read error, a line past the
    // bound, no byte, no line that sets a setting) is false with the built-in values in profile,
    // is told (FileReplacement::BuiltInProfile with its FileDamage) and refuses every slicing
    // run until it reads whole again or every cartridge's profile is loaded anew (the current
    // machine profile's damagedProfileFiles); a key it lacks keeps its built-in value, held, and
    // is told (ValueProblem::Missing). What is told goes to adjusted. The same holds for the
    // material's file that keepWithinProgramLimits reads for the limits, and for PLA's file
    // missing there.
    bool loadHeldFile(SliceProfile& profile, const QString& path, bool checkVersion,
                      AdjustedSettings* adjusted) const;

private:
    // How a shipped file of the model's folder was read.
    enum class FolderRead { Whole, Missing, Damaged };
    // The shipped file prefix + material + ".ini" of the model's default folder, held to the
    // program's limits. A damaged one, or a missing one of PLA (the material every other one
    // falls back to), leaves the built-in values, held, in profile; another material's missing
    // file is Missing, for the caller to fall back. What reading tells goes to told.
    FolderRead loadShipped(SliceProfile& profile, const QString& prefix, const QString& material,
                           AdjustedSettings& told);
    // loadHeldFile into the adjustments of this manager.
    bool loadHeld(SliceProfile& profile, const QString& path, bool checkVersion);
    // A cartridge's recent profile (version checked) as loadHeld reads it, except that a line
    // the file lacks takes the value of the shipped file of the cartridge's material (PLA's
    // where it has none), and stands in where that file lacks it too; what reading that file
    // tells about those lines goes to the adjustments. False when the file cannot be read.
    bool loadRecent(SliceProfile& profile, const QString& path);
    // Holds the common record, just read from file, to the widest limits of the cartridges'
    // profiles (each held to its own material's limits already), so that a value the program
    // built from any cartridge stays as it is; a number read without a value, a choice outside
    // its list and a locked number outside its range take the rebuilt record's value. The
    // changes go to the adjustments, attributed to file.
    void keepCommonWithinCartridgeLimits(const SliceProfileForCommon& rebuilt, const QString& file);

    std::vector<SliceProfile>* profiles = nullptr;
    SliceProfileForCommon* common = nullptr;
    std::vector<ConfigSettings>* configs = nullptr;
    AdjustedSettings readAdjustments;
};

// File names of the recent profiles in the recent profile folder.
QString recentProfileFileName(int cartridgeNumber);
extern const QString recentCommonProfileFileName;
