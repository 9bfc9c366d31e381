#include "profiles/profile_manager.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <tuple>

#include "base/shortage_point.h"
#include "base/utilities.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_converter.h"
#include "profiles/profile_list_file.h"
#include "profiles/profile_text_format.h"
#include "profiles/setting_ranges.h"

const QString recentCommonProfileFileName =
    QStringLiteral("recent_profile_setting_common_value.ini");

QString recentProfileFileName(int cartridgeNumber) {
    return QStringLiteral("recent_profile_setting_value_%1.ini").arg(cartridgeNumber);
}

bool staysInFolder(const QString& name) {
    // Judged by path parts, so that a name may hold dots anywhere ("a..b.ini", "x..ini"):
    // exactly one part (no separator of either kind), and not one that names the folder
    // itself or its parent.
    const bool onePart = !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
    return onePart && !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
}

namespace {

// The engine keeps per-cartridge data in fixed slots of this many.
constexpr int kMaxCartridges =
    static_cast<int>(std::tuple_size<decltype(ConfigSettingsValues::extruderOffset)>::value);

const QString kShippedPrefix = QStringLiteral("profile_setting_value_");
const QString kEasyNormalPrefix = QStringLiteral("profile_setting_easy_normal_");
const QString kFallbackMaterial = QStringLiteral("PLA");

QString inFolder(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

// A cartridge index from a profile: -1 means cartridge 0, and so does an index that names no
// profile of the list (a profile file may hold any number there).
int resolveCartridge(int index, const std::vector<SliceProfile>& profiles) {
    return index >= 0 && index < static_cast<int>(profiles.size()) ? index : 0;
}

QVector<int> allCartridgesIfEmpty(const QVector<int>& used,
                                  const std::vector<SliceProfile>& profiles) {
    if (!used.isEmpty()) return used;
    QVector<int> all;
    for (int i = 0; i < static_cast<int>(profiles.size()); ++i) all.append(i);
    return all;
}

}  // namespace

ProfileManager::ProfileManager(std::vector<SliceProfile>* profiles, SliceProfileForCommon* common,
                               std::vector<ConfigSettings>* configs)
    : profiles(profiles), common(common), configs(configs) {}

int ProfileManager::cartridgeCount() { return currentMachineProfile.extruder_count.value; }

namespace {

// The shipped file prefix + material + ".ini" of the model's default folder; empty, with the
// name reported, when the material would lead out of the folder.
QString shippedPath(const QString& prefix, const QString& material) {
    if (!staysInFolder(material)) {
        profiletext::report(QStringLiteral("[Warning] Refused profile file name - ") + prefix +
                            material);
        return QString();
    }
    return inFolder(appGlobals.modelProfileFolder,
                    prefix + materialDisplayName(material) + QStringLiteral(".ini"));
}

}  // namespace

namespace {

// Whether the file is a slicing profile of the model's folder, the printer's own: a material's
// values ("profile_setting_value_<material>.ini") or an easy-mode preset
// ("profile_setting_easy_<quality>_<material>.ini"), whoever reads it.
bool isPrinterFolderProfile(const QString& path) {
    if (appGlobals.modelProfileFolder.isEmpty()) return false;
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!name.startsWith(QLatin1String("profile_setting_value_")) &&
        !name.startsWith(QLatin1String("profile_setting_easy_")))
        return false;
    return QDir::cleanPath(info.absolutePath()) ==
           QDir::cleanPath(QFileInfo(appGlobals.modelProfileFolder).absoluteFilePath());
}

// Lists a slicing profile of the model's folder as damaged in the current machine profile, so
// that no run slices until it reads whole again, and tells it: nothing of it is used, the
// built-in values stand in its place.
void listDamaged(const QString& path, FileDamage damage, AdjustedSettings* adjusted) {
    profiletext::report(QStringLiteral("[Error] Slicing profile damaged (") +
                        QLatin1String(fileDamageName(damage)) +
                        QStringLiteral("), built-in values in its place - ") + path);
    QStringList& damaged = currentMachineProfile.damagedProfileFiles;
    const QString listed = QDir::cleanPath(path);
    if (!damaged.contains(listed)) damaged.append(listed);
    if (adjusted) adjusted->append(replacedFile(path, FileReplacement::BuiltInProfile, damage));
}

// Reads a profile file into profile (SliceProfile::load). A slicing profile of the model's
// folder is read whole or not at all: one that cannot be (something else in its place, no
// permission, a read error, a line past the bound, no byte, no line that sets a setting) is
// damaged. It leaves the built-in values, is told with what is wrong with it
// (FileReplacement::BuiltInProfile) and is listed in damagedProfileFiles of the current
// machine profile, so that no run slices until it reads whole again; the result is false.
// Read whole, it leaves that list, and the keys it lacks go to missing. A missing file is
// false, as any file's, and told by nobody: a material need not have a file of its own.
bool readProfileFile(SliceProfile& profile, const QString& path, bool checkVersion,
                     AdjustedSettings* adjusted, QStringList* missing) {
    if (missing) missing->clear();
    if (!isPrinterFolderProfile(path)) return profile.load(path, checkVersion);
    ProfileFileReading reading;
    const bool loaded = profile.load(path, checkVersion, &reading);
    if (reading.damage == FileDamage::None) {
        currentMachineProfile.damagedProfileFiles.removeAll(QDir::cleanPath(path));
        if (missing) *missing = reading.missingKeys;
        return loaded;
    }
    profile.setDefaults();
    if (reading.damage != FileDamage::Missing) listDamaged(path, reading.damage, adjusted);
    return false;
}

// Tells the keys a file lacked (ValueProblem::Missing, no value before, the value in force
// after). A key that was also held to its limits on the way is told as missing alone: the file
// gave no value to hold.
void tellMissing(const SliceProfile& profile, const QStringList& missing, const QString& path,
                 AdjustedSettings& adjusted) {
    for (const QString& key : missing) {
        adjusted.erase(std::remove_if(adjusted.begin(), adjusted.end(),
                                      [&](const AdjustedSetting& record) {
                                          return record.file == path && record.setting == key &&
                                                 record.replacedBy == FileReplacement::None;
                                      }),
                       adjusted.end());
        AdjustedSetting record;
        record.setting = key;
        record.after = profile.settingText(key);
        record.file = path;
        record.problem = ValueProblem::Missing;
        adjusted.append(record);
        profiletext::report(QStringLiteral("[Warning] Slicing profile key missing, built-in value "
                                           "in force - ") +
                            key + QLatin1Char(' ') + record.after + QStringLiteral(" : ") + path);
    }
}

}  // namespace

bool ProfileManager::loadHeldFile(SliceProfile& profile, const QString& path, bool checkVersion,
                                  AdjustedSettings* adjusted) const {
    QStringList missing;
    if (!readProfileFile(profile, path, checkVersion, adjusted, &missing)) return false;
    AdjustedSettings changed;
    keepWithinProgramLimits(profile, &changed, path);
    tellMissing(profile, missing, path, changed);
    if (adjusted) *adjusted += changed;
    // The built-in values of the lines the printer's file lacks, held, are nobody's settings.
    profile.markStandIns(missing);
    return true;
}

bool ProfileManager::loadHeld(SliceProfile& profile, const QString& path, bool checkVersion) {
    return loadHeldFile(profile, path, checkVersion, &readAdjustments);
}

bool ProfileManager::loadRecent(SliceProfile& profile, const QString& path) {
    ProfileFileReading reading;
    if (!profile.load(path, true, &reading)) return false;
    const QStringList& lacked = reading.missingKeys;
    QStringList standingIn;
    if (!lacked.isEmpty()) {
        // The lines were left out while they held a stand-in (saveRecentProfiles), or lost by
        // hand: the shipped file of the cartridge's material (else PLA's) gives them, as it
        // reads now. What reading it tells is told for these lines only.
        SliceProfile shipped;
        AdjustedSettings told;
        if (loadShipped(shipped, kShippedPrefix, profile.filament_material, told) ==
            FolderRead::Missing)
            loadShipped(shipped, kShippedPrefix, kFallbackMaterial, told);
        for (const AdjustedSetting& record : told) {
            if (record.replacedBy != FileReplacement::None || lacked.contains(record.setting))
                readAdjustments.append(record);
        }
        const bool allBuiltIn = !shipped.builtInForDamaged.isEmpty();
        for (const QString& key : lacked) {
            profile.takeSetting(shipped, key);
            if (allBuiltIn || shipped.holdsStandIn(key)) {
                standingIn << key;
            } else {
                profile.builtInValues.removeAll(key);
            }
        }
        if (lacked.contains(QLatin1String("profile_name"))) profile.isCustom = shipped.isCustom;
    }
    AdjustedSettings changed;
    keepWithinProgramLimits(profile, &changed, path);
    readAdjustments += changed;
    profile.markStandIns(standingIn);
    return true;
}

ProfileManager::FolderRead ProfileManager::loadShipped(SliceProfile& profile, const QString& prefix,
                                                       const QString& material,
                                                       AdjustedSettings& told) {
    const QString path = shippedPath(prefix, material);
    if (path.isEmpty()) {
        profile.setDefaults();
        return FolderRead::Missing;
    }
    // The shipped files can be edited by hand like any other: the choices and the numbers
    // without limits are held to what the program takes, the rest to the value file's limits
    // as far as the program's ranges reach.
    if (loadHeldFile(profile, path, false, &told)) return FolderRead::Whole;
    if (!currentMachineProfile.damagedProfileFiles.contains(QDir::cleanPath(path))) {
        // A material may lack a file of its own and take PLA's; PLA's is the last one there is,
        // and without it the cartridge would slice on the built-in values unasked: it is
        // damaged like one that cannot be read.
        if (material != kFallbackMaterial) return FolderRead::Missing;
        listDamaged(path, FileDamage::Missing, &told);
    }
    // The cartridge works on the built-in values, which the file's record has told, while no
    // run slices: held like any other, so that the window shows values the program takes. It
    // keeps its material, so that the file of that material is read again at the next load.
    profile.filament_material = material;
    keepWithinProgramLimits(profile);
    profile.builtInForDamaged = path;
    return FolderRead::Damaged;
}

bool ProfileManager::loadAllProfiles(const QString& mode, bool loadMachineFile) {
    if (!profiles || !common || !configs) return false;
    // A damaged machine file leaves the built-in values in force and is told; the profiles are
    // loaded for them all the same, so that the window works while no run slices.
    if (loadMachineFile &&
        !loadMachineProfile(
            inFolder(appGlobals.modelProfileFolder, QStringLiteral("machine_setting_value.ini")),
            currentMachineProfile, &readAdjustments) &&
        currentMachineProfile.damagedMachineFile.isEmpty()) {
        return false;
    }
    const int count = cartridgeCount();
    if (count < 1 || count > kMaxCartridges) {
        profiletext::report(QStringLiteral("[Error] Unsupported cartridge count - ") +
                            QString::number(count));
        return false;
    }
    profiles->resize(static_cast<size_t>(count));
    configs->resize(static_cast<size_t>(count));
    loadStartEndCode(
        inFolder(appGlobals.modelProfileFolder, QStringLiteral("profile_start_end_code.ini")),
        &readAdjustments);
    return mode == QLatin1String("easy") ? loadEasyProfiles() : loadAdvancedProfiles();
}

bool ProfileManager::loadAdvancedProfiles() {
    if (!profiles || !common || !configs || profiles->empty()) return false;
    // Every file in force is read anew: one that was damaged and is no longer read refuses no
    // run.
    currentMachineProfile.damagedProfileFiles.clear();
    const int count = std::min(cartridgeCount(), static_cast<int>(profiles->size()));
    for (int i = 0; i < count; ++i) {
        SliceProfile& profile = (*profiles)[static_cast<size_t>(i)];
        // The recent files are the user's edits, which may have been changed by hand.
        const QString path = inFolder(appGlobals.recentProfileFolder, recentProfileFileName(i + 1));
        // The reader leaves the version as it was until it meets the file's version line.
        profile.profile_version.clear();
        if (loadRecent(profile, path)) continue;
        // The first start has no recent file, and a file of another profile version is left
        // behind on purpose. A file that is there but cannot be read (a read error, a line past
        // the bound, no profile at all) holds the user's settings: the user hears that they are
        // not used, before the recent files are saved over it.
        const bool otherVersion =
            !profile.profile_version.isEmpty() && profile.profile_version != profileVersion;
        if (QFileInfo::exists(path) && !otherVersion)
            readAdjustments.append(replacedRecentFile(path, FileReplacement::ShippedProfile));
        // PLA's file, whole, or the built-in values told and refused where it is not.
        loadShipped(profile, kShippedPrefix, kFallbackMaterial, readAdjustments);
    }
    // The common record as the cartridges give it: what stands when there is no recent common
    // file, and what a line that the file lacks, or that has no value, falls back to.
    const SliceProfile& first = profiles->front();
    rebuildCommonProfile(*profiles, *common, first.platform_adhesion.value,
                         first.adhesion_cartridge_index.value, first.support_placement.value,
                         first.support_cartridge_index.value, {});
    const SliceProfileForCommon rebuilt = *common;
    const QString commonPath =
        inFolder(appGlobals.recentProfileFolder, recentCommonProfileFileName);
    if (common->load(commonPath)) {
        keepCommonWithinCartridgeLimits(rebuilt, commonPath);
    } else {
        // A file cut short by a read error is not taken in part. Only a file that is missing
        // (the first start) is rebuilt without telling the user.
        *common = rebuilt;
        if (QFileInfo::exists(commonPath))
            readAdjustments.append(replacedRecentFile(commonPath, FileReplacement::RebuiltCommon));
    }
    applyToConfigs();
    return true;
}

void ProfileManager::keepCommonWithinCartridgeLimits(const SliceProfileForCommon& rebuilt,
                                                     const QString& file) {
    // A common value serves every cartridge: the bed of a PLA and an ABS cartridge is built from
    // the ABS (90 of its 0 to 110), which the PLA limits (0 to 80) would lower. So the limits
    // are the widest of all cartridges, each already held to its material's shipped file (or
    // to the program's ranges where none could be read); the values a line lacks, or that lie
    // outside a list or a locked setting's range, are the rebuilt ones.
    SliceProfile limits = profiles->front();
    rebuilt.applyTo(limits);
    for (const SliceProfile& profile : *profiles) limits.widenLimitsTo(profile);
    SliceProfile probe = profiles->front();
    common->applyTo(probe);
    probe.readWithoutValue = common->readWithoutValue;
    // A line the common file lacks keeps the rebuilt value, which is no built-in one.
    probe.builtInValues.clear();
    AdjustedSettings changed = probe.keepWithinLimitsOf(
        limits, cartridgeCount(), shippedSettingRanges(appGlobals.modelProfileFolder));
    attributeToFile(changed, file);
    readAdjustments += changed;
    common->takeFrom(probe);
    common->readWithoutValue.clear();
}

bool ProfileManager::loadEasyProfiles() {
    if (!profiles || !common || !configs || profiles->empty()) return false;
    currentMachineProfile.damagedProfileFiles.clear();
    const int count = std::min(cartridgeCount(), static_cast<int>(profiles->size()));
    for (int i = 0; i < count; ++i) {
        SliceProfile& profile = (*profiles)[static_cast<size_t>(i)];
        QString material = profile.filament_material;
        if (material.isEmpty() || material == QLatin1String("ETC")) material = kFallbackMaterial;
        const FolderRead read = loadShipped(profile, kEasyNormalPrefix, material, readAdjustments);
        if (read == FolderRead::Missing) {
            loadShipped(profile, kEasyNormalPrefix, kFallbackMaterial, readAdjustments);
            return false;
        }
    }
    rebuildCommonProfile(*profiles, *common, -1, -1, -1, -1, {});
    applyToConfigs();
    return true;
}

bool ProfileManager::resetProfiles() {
    if (!profiles || !common || !configs || profiles->empty()) return false;
    currentMachineProfile.damagedProfileFiles.clear();
    const QVector<ProfileListEntry> entries = loadProfileList(true, false);
    const int count = std::min(cartridgeCount(), static_cast<int>(profiles->size()));
    for (int i = 0; i < count; ++i) {
        shortagepoint::reached("profile reset cartridge");
        SliceProfile& profile = (*profiles)[static_cast<size_t>(i)];
        const QString name = profile.profile_name;
        const QString material = profile.filament_material;
        if (name.isEmpty() || name == unknownProfileName) {
            if (loadShipped(profile, kShippedPrefix, material, readAdjustments) ==
                FolderRead::Missing)
                return false;
        }
        const auto entry =
            std::find_if(entries.begin(), entries.end(),
                         [&](const ProfileListEntry& e) { return e.name == profile.profile_name; });
        if (entry != entries.end()) {
            const QString& folder =
                entry->isCustom ? appGlobals.recentProfileFolder : appGlobals.modelProfileFolder;
            // The entry's file location is profile content: it must name a file inside the
            // folder. A custom profile is a file the user may have changed by hand, and so is a
            // shipped one.
            const QString& name = entry->fileLocation;
            if (name.isEmpty() || !staysInFolder(name)) {
                profiletext::report(QStringLiteral("[Warning] Refused profile file name - ") +
                                    name);
                profile.setDefaults();
            } else if (loadHeld(profile, inFolder(folder, name), false)) {
                // The list names the profile: a file copied from another (and not yet saved
                // under its own name) still carries the name it was copied from.
                profile.profile_name = entry->name;
                continue;
            }
        }
        if (loadShipped(profile, kShippedPrefix, material, readAdjustments) == FolderRead::Missing)
            return false;
    }
    rebuildCommonProfile(*profiles, *common, -1, 0, -1, 0, {});
    applyToConfigs();
    return true;
}

bool ProfileManager::keepWithinProgramLimits(SliceProfile& profile, AdjustedSettings* adjusted,
                                             const QString& file) const {
    // The shipped file can be edited like any other: its limits count only as far as the
    // program's own ranges reach, and a line without limits has the ranges themselves.
    const std::vector<SettingRange> ranges = shippedSettingRanges(appGlobals.modelProfileFolder);
    SliceProfile limits;
    AdjustedSettings limitsTold;
    bool shipped = false;
    QStringList missing;
    for (const QString& material : {profile.filament_material, kFallbackMaterial}) {
        // A file read in part, or damaged, gives no limits: each try starts from the ranges.
        limits = SliceProfile();
        limits.takeLimitsOf(ranges);
        const QString path = shippedPath(kShippedPrefix, material);
        if (path.isEmpty()) {
            limits.setDefaults();
        } else if (readProfileFile(limits, path, false, &limitsTold, &missing)) {
            limits.holdLimitsTo(ranges);
            // A key the material's file lacks has the program's range for its limits.
            tellMissing(limits, missing, path, limitsTold);
            shipped = true;
            break;
        }
        if (material == kFallbackMaterial) {
            // PLA's file is the last one there is: without it the limits are the ranges alone,
            // which the printer's folder should not leave to chance. Missing, it is damaged
            // like one that cannot be read, whoever reads it (told once while it stays listed).
            if (!path.isEmpty() && isPrinterFolderProfile(path) &&
                !currentMachineProfile.damagedProfileFiles.contains(QDir::cleanPath(path)))
                listDamaged(path, FileDamage::Missing, &limitsTold);
            break;
        }
    }
    if (!shipped) limits.holdLimitsTo(ranges);
    // A line read without a value takes the shipped file's value; where that file has none
    // either, the built-in one stands in for it.
    QStringList standingIn;
    for (const QString& key : profile.readWithoutValue) {
        if (!shipped || missing.contains(key) || limits.readWithoutValue.contains(key))
            standingIn << key;
    }
    AdjustedSettings changed = profile.keepWithinLimitsOf(limits, cartridgeCount(), ranges);
    profile.markStandIns(standingIn);
    attributeToFile(changed, file);
    if (adjusted) *adjusted += limitsTold + changed;
    return shipped;
}

bool ProfileManager::importProfile(const QString& path, int index, AdjustedSettings* adjusted) {
    if (!profiles || !common || !configs) return false;
    if (index < 0 || index >= static_cast<int>(profiles->size())) return false;
    const bool oneCartridge = cartridgeCount() == 1;
    const int supportCartridge = oneCartridge ? 0 : common->support_cartridge_index.value;
    const int adhesionCartridge = oneCartridge ? 0 : common->adhesion_cartridge_index.value;

    if (adjusted) adjusted->clear();
    SliceProfile loaded;
    if (!loaded.load(path, false)) return false;
    // Any readable file loads (unknown lines are skipped), so a file without the version line
    // every profile file starts with would replace the cartridge with built-in defaults.
    if (loaded.profile_version.isEmpty()) return false;
    // A shared file brings its own limits: the program's own decide.
    AdjustedSettings changed;
    if (!keepWithinProgramLimits(loaded, &changed, path)) return false;
    SliceProfile& target = (*profiles)[static_cast<size_t>(index)];
    // A printer without material selection only takes PLA cartridges.
    if (!currentMachineProfile.material_selection_enabled &&
        target.filament_material != QLatin1String("PLA"))
        return false;
    target = loaded;
    shortagepoint::reached("profile import taken");
    readAdjustments += changed;
    if (adjusted) *adjusted = changed;

    if (profiles->size() == 1) {
        common->takeFrom(profiles->front());
    } else {
        rebuildCommonProfile(*profiles, *common, -1, -1, -1, -1, {});
    }
    common->support_cartridge_index.value = supportCartridge;
    common->adhesion_cartridge_index.value = adhesionCartridge;
    applyToConfigs();
    return true;
}

bool ProfileManager::exportProfile(const QString& path, int index) {
    if (!profiles || !common) return false;
    const int count = static_cast<int>(profiles->size());
    if (count == 0) return false;

    // The only cartridge carries the common values with it, so the file stands on its own.
    if (count == 1) {
        SliceProfile withCommon = profiles->front();
        common->applyTo(withCommon);
        return withCommon.save(path);
    }
    if (index == count) {
        const QStringList paths = exportAllPaths(path, count);
        bool ok = true;
        for (int i = 0; i < count; ++i) {
            if (!(*profiles)[static_cast<size_t>(i)].save(paths[i])) ok = false;
        }
        return ok;
    }
    if (index < 0 || index > count) return false;
    return (*profiles)[static_cast<size_t>(index)].save(path);
}

QStringList ProfileManager::exportAllPaths(const QString& path, int count) {
    const QFileInfo chosen(path);
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << chosen.dir().filePath(chosen.completeBaseName() +
                                       QStringLiteral("_%1.ini").arg(i));
    return paths;
}

void ProfileManager::takeOverSettings(std::vector<SliceProfile>& edited,
                                      const SliceProfileForCommon& editedCommon,
                                      std::vector<SliceProfile>& profiles,
                                      SliceProfileForCommon& common, const UserSetKeys& setByUser) {
    for (size_t i = 0; i < edited.size(); ++i) {
        SliceProfile& profile = edited[i];
        if (i < setByUser.cartridges.size()) profile.keepAsOwn(setByUser.cartridges[i]);
        // The common values are gathered from every cartridge again: one the user set is the
        // user's in each.
        profile.keepAsOwn(setByUser.common);
    }
    common = editedCommon;
    if (edited.size() == profiles.size()) profiles = edited;
}

void ProfileManager::rebuildCommonProfile(const std::vector<SliceProfile>& profiles,
                                          SliceProfileForCommon& common, int adhesionType,
                                          int adhesionCartridge, int supportPlacement,
                                          int supportCartridge,
                                          const QVector<int>& usedCartridges) {
    if (profiles.empty()) return;
    const int a = resolveCartridge(adhesionCartridge, profiles);
    const int s = resolveCartridge(supportCartridge, profiles);
    if (adhesionType == -1) adhesionType = profiles[static_cast<size_t>(a)].platform_adhesion.value;
    if (supportPlacement == -1)
        supportPlacement = profiles[static_cast<size_t>(s)].support_placement.value;

    // Every shared setting starts from cartridge 0; the groups below overwrite theirs.
    common.takeFrom(profiles.front());
    gatherAdhesionSettings(profiles, common, adhesionType, a);
    gatherSupportSettings(profiles, common, supportPlacement, s);
    gatherSharedSettings(profiles, common, allCartridgesIfEmpty(usedCartridges, profiles));
}

void ProfileManager::gatherAdhesionSettings(const std::vector<SliceProfile>& profiles,
                                            SliceProfileForCommon& common, int adhesionType,
                                            int adhesionCartridge) {
    if (profiles.empty()) return;
    const int a = resolveCartridge(adhesionCartridge, profiles);
    const SliceProfile& source = profiles[static_cast<size_t>(a)];
    const SliceProfile& first = profiles.front();
    const int type = adhesionType == -1 ? source.platform_adhesion.value : adhesionType;

    common.platform_adhesion.value = type;
    common.adhesion_cartridge_index.value = a;

    common.raft_margin = source.raft_margin;
    common.raft_line_spacing = source.raft_line_spacing;
    common.raft_incline_enabled = source.raft_incline_enabled;
    common.raft_temperature_control = source.raft_temperature_control;
    common.raft_airgap_layer0 = source.raft_airgap_layer0;
    common.raft_base_thickness = source.raft_base_thickness;
    common.raft_base_linewidth = source.raft_base_linewidth;
    common.raft_base_speed = source.raft_base_speed;
    common.raft_interface_thickness = source.raft_interface_thickness;
    common.raft_interface_linewidth = source.raft_interface_linewidth;
    common.raft_interface_speed = source.raft_interface_speed;
    common.raft_surface_layers = source.raft_surface_layers;
    common.raft_surface_thickness = source.raft_surface_thickness;
    common.raft_surface_linewidth = source.raft_surface_linewidth;
    common.raft_surface_speed = source.raft_surface_speed;
    common.raft_inset_enabled = source.raft_inset_enabled;
    common.raft_inset_offset = source.raft_inset_offset;

    common.brim_line_count = first.brim_line_count;
    common.skirt_line_count = first.skirt_line_count;
    common.skirt_gap = first.skirt_gap;
    common.skirt_minimal_length = first.skirt_minimal_length;

    common.print_bed_temperature = source.print_bed_temperature;
    common.layer0_width_factor = source.layer0_width_factor;

    const bool heatedBed = currentMachineProfile.has_heated_bed;
    if (!heatedBed) {
        common.raft_temperature_control = false;
        common.print_bed_temperature.value = 0;
    } else if (type != 3) {
        // Without a raft the bed must suit the hottest-bed material of any cartridge; the first
        // of equal highest values wins.
        RangedDouble hottest;
        for (const SliceProfile& profile : profiles) {
            if (profile.print_bed_temperature.value > hottest.value)
                hottest = profile.print_bed_temperature;
        }
        common.print_bed_temperature = hottest;
    }

    // The first-layer width follows the adhesion type unless the user's own profile sets it.
    if (!first.isCustom) {
        if (type == 2 || type == 3) {
            common.layer0_width_factor.value = heatedBed ? 100 : 120;
        } else {
            common.layer0_width_factor.value = 200;
        }
    }
}

void ProfileManager::gatherSupportSettings(const std::vector<SliceProfile>& profiles,
                                           SliceProfileForCommon& common, int supportPlacement,
                                           int supportCartridge) {
    if (profiles.empty()) return;
    const int s = resolveCartridge(supportCartridge, profiles);
    const SliceProfile& source = profiles[static_cast<size_t>(s)];
    common.support_placement.value =
        supportPlacement == -1 ? source.support_placement.value : supportPlacement;
    common.support_cartridge_index.value = s;

    common.support_pattern = source.support_pattern;
    common.support_xy_distance = source.support_xy_distance;
    common.support_z_distance = source.support_z_distance;
    common.support_interface_enabled = source.support_interface_enabled;
    common.support_interface_count = source.support_interface_count;
    common.support_interface_pattern = source.support_interface_pattern;
    common.support_fill_rate = source.support_fill_rate;
    common.support_angle = source.support_angle;
    common.support_horizontal_expansion = source.support_horizontal_expansion;
}

void ProfileManager::gatherSharedSettings(const std::vector<SliceProfile>& profiles,
                                          SliceProfileForCommon& common,
                                          const QVector<int>& usedCartridges) {
    if (profiles.empty()) return;
    const QVector<int> used = allCartridgesIfEmpty(usedCartridges, profiles);
    const SliceProfile& first = profiles.front();

    common.layer_height = first.layer_height;
    common.nozzle_size = first.nozzle_size;
    common.brim_line_count = first.brim_line_count;
    common.skirt_line_count = first.skirt_line_count;
    common.skirt_gap = first.skirt_gap;
    common.skirt_minimal_length = first.skirt_minimal_length;
    common.toolchange_lowering_bed = first.toolchange_lowering_bed;
    common.spiralize = first.spiralize;
    common.simple_mode = first.simple_mode;
    common.fix_horrible_union_all_type_a = first.fix_horrible_union_all_type_a;
    common.fix_horrible_union_all_type_b = first.fix_horrible_union_all_type_b;
    common.fix_horrible_use_open_bits = first.fix_horrible_use_open_bits;
    common.fix_horrible_extensive_stitching = first.fix_horrible_extensive_stitching;
    common.retraction_combing = first.retraction_combing;
    common.overlap_dual = first.overlap_dual;
    common.object_sink = first.object_sink;

    // The wipe tower and the first layer follow the material that must not be printed badly:
    // the used cartridge whose material ranks highest.
    const SliceProfile& tower = profiles[static_cast<size_t>(wipeTowerCartridge(profiles, used))];
    common.wipe_tower_enabled = tower.wipe_tower_enabled;
    common.wipe_tower_position = tower.wipe_tower_position;
    common.wipe_tower_fill_density = tower.wipe_tower_fill_density;
    common.wipe_tower_raft_margin = tower.wipe_tower_raft_margin;
    common.wipetower_outer_cartridge_index = tower.wipetower_outer_cartridge_index;
    common.wipe_tower_base_size = tower.wipe_tower_base_size;
    common.wipe_tower_outer_size = tower.wipe_tower_outer_size;
    common.wipetower_inner_cartridge_index = tower.wipetower_inner_cartridge_index;
    common.wipe_tower_inner_size = tower.wipe_tower_inner_size;
    common.layer0_thickness = tower.layer0_thickness;
    common.raft_airgap_all = tower.raft_airgap_all;
}

int ProfileManager::wipeTowerCartridge(const std::vector<SliceProfile>& profiles,
                                       const QVector<int>& usedCartridges) {
    int bestRank = 0;
    int result = 0;
    for (int index : usedCartridges) {
        if (index < 0 || index >= static_cast<int>(profiles.size())) continue;
        const int rank = materialPriority(profiles[static_cast<size_t>(index)].filament_material);
        if (rank > bestRank) {
            bestRank = rank;
            result = index;
        }
    }
    return result;
}

void ProfileManager::applyToConfigs() {
    if (!profiles || !common || !configs) return;
    const int count = std::min(
        {cartridgeCount(), static_cast<int>(profiles->size()), static_cast<int>(configs->size())});
    const ProfileConverter converter;
    for (int i = 0; i < count; ++i) {
        converter.buildConfigSettings((*profiles)[static_cast<size_t>(i)], *common,
                                      (*configs)[static_cast<size_t>(i)]);
    }
}

bool ProfileManager::saveRecentProfiles(const QString& mode, int cartridgeCount) {
    // Easy mode always starts from the shipped presets: nothing of it is kept.
    if (mode == QLatin1String("easy")) return true;
    if (!profiles || !common) return false;
    // A cartridge that holds the built-in values of a damaged slicing profile of the printer's
    // folder would keep them as the user's own, read whole at the next start without a word and
    // with nothing refused: its recent file stays as it was (or absent), so that the next start
    // reads its earlier one, or the shipped file again. The other cartridges are the user's.
    const int count = std::min(cartridgeCount, static_cast<int>(profiles->size()));
    QVector<int> kept;
    QString builtIn;
    for (int n = 0; n < count; ++n) {
        const QString& damaged = (*profiles)[static_cast<size_t>(n)].builtInForDamaged;
        if (damaged.isEmpty()) {
            kept.append(n);
            continue;
        }
        if (builtIn.isEmpty()) builtIn = damaged;
        profiletext::report(QStringLiteral("Recent profile of cartridge ") +
                            QString::number(n + 1) +
                            QStringLiteral(" not saved : built-in values in place of ") + damaged);
    }
    // The common values are gathered from the cartridges (most from the first, the raft and the
    // support settings from their cartridges, the bed from the hottest, the tower from the
    // highest-ranked material), at the load and again in the settings dialogs, and nothing tells
    // which of them came from the built-in ones: while a cartridge holds them, the recent common
    // file stays as it was too.
    if (!builtIn.isEmpty()) {
        profiletext::report(
            QStringLiteral("Recent common profile not saved : built-in values in place of ") +
            builtIn);
    }
    if (kept.isEmpty() && !builtIn.isEmpty()) return true;
    const QString folder = appGlobals.recentProfileFolder;
    if (folder.isEmpty()) {
        profiletext::report(QStringLiteral("Profile saving failure : no recent profile folder"));
        return false;
    }
    makeFolderIfMissing(folder);
    bool ok = true;
    // A line that still holds a value standing in for a printer file's (SliceProfile::standIns)
    // is left out, so that the next start takes it from the shipped file as that reads then
    // (loadRecent); the user's own values of the cartridge are kept.
    for (int n : kept) {
        SliceProfile& profile = (*profiles)[static_cast<size_t>(n)];
        const QStringList leftOut = profile.standInsHeld();
        if (!leftOut.isEmpty()) {
            profiletext::report(QStringLiteral("Recent profile of cartridge ") +
                                QString::number(n + 1) +
                                QStringLiteral(" saved without built-in values : ") +
                                leftOut.join(QLatin1Char(' ')));
        }
        if (!profile.save(inFolder(folder, recentProfileFileName(n + 1)), leftOut)) ok = false;
    }
    if (!builtIn.isEmpty()) return ok;
    // A common value gathered from a cartridge's stand-in still holds it: the file leaves it
    // out, and the next start rebuilds it from the cartridges.
    SliceProfile shared = profiles->front();
    common->applyTo(shared);
    QStringList commonLeftOut;
    for (int n : kept) {
        const SliceProfile& profile = (*profiles)[static_cast<size_t>(n)];
        for (auto standIn = profile.standIns.constBegin(); standIn != profile.standIns.constEnd();
             ++standIn) {
            const QString& key = standIn.key();
            if (SliceProfileForCommon::writesSetting(key) && !commonLeftOut.contains(key) &&
                shared.settingText(key) == standIn.value())
                commonLeftOut << key;
        }
    }
    if (!commonLeftOut.isEmpty()) {
        profiletext::report(
            QStringLiteral("Recent common profile saved without built-in values : ") +
            commonLeftOut.join(QLatin1Char(' ')));
    }
    if (!common->save(inFolder(folder, recentCommonProfileFileName), commonLeftOut)) ok = false;
    return ok;
}
