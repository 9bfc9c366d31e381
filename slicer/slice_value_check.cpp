#include "slicer/slice_value_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/numeric_locale.h"
#include "profiles/profile_converter.h"

namespace {

// Speeds are written as mm/min: the speed in mm/s times 60 must fit the written integer.
constexpr int kMaxSpeed = std::numeric_limits<int>::max() / 60;

QString numberText(double value) { return QString::fromStdString(platform::formatC("%g", value)); }

}  // namespace

RefusedSetting refusedSetting(const std::vector<SliceProfile>& profiles,
                              const SliceProfileForCommon& common,
                              const std::vector<ConfigSettings>& configs, int cartridgeCount,
                              const std::vector<SettingRange>& ranges) {
    const int count = std::min(
        {cartridgeCount, static_cast<int>(profiles.size()), static_cast<int>(configs.size())});
    const bool raft = hasRaftLayers(common);
    for (int i = 0; i < count; ++i) {
        SliceProfile p = profiles[static_cast<std::size_t>(i)];
        common.applyTo(p);
        const ConfigSettings& c = configs[static_cast<std::size_t>(i)];
        RefusedSetting refused;
        refused.cartridge = i;
        const auto refuse = [&](const char* name, double value) {
            refused.name = QString::fromLatin1(name);
            refused.value = numberText(value);
            return refused;
        };

        const QString nonFinite = p.firstNonFiniteSetting();
        if (!nonFinite.isEmpty()) {
            refused.name = nonFinite;
            // The value as the profile file would write it ("inf", "-inf" or "nan").
            refused.value = p.valueText(nonFinite);
            return refused;
        }

        // Whatever way a value came, the program's ranges hold: an edited file is held to them
        // on reading, a value set in memory is refused here.
        const QString outside = p.firstSettingOutside(ranges);
        if (!outside.isEmpty()) {
            refused.name = outside;
            refused.value = p.valueText(outside);
            return refused;
        }

        // Diameters and widths: the extrusion of every move divides by the filament's
        // cross-section and multiplies by the line width, both in whole micrometres.
        if (c.filamentDiameter <= 0) return refuse("filament_diameter", p.filament_diameter.value);
        if (!(p.nozzle_size.value * 1000.0 >= 1.0))
            return refuse("nozzle_size", p.nozzle_size.value);
        if (c.extrusionWidth <= 0) return refuse("wall_thickness", p.wall_thickness.value);
        if (c.layer0extrusionWidth <= 0)
            return refuse("layer0_width_factor", p.layer0_width_factor.value);
        if (raft) {
            if (c.raftBaseLinewidth <= 0)
                return refuse("raft_base_linewidth", p.raft_base_linewidth.value);
            if (c.raftInterfaceLinewidth <= 0)
                return refuse("raft_interface_linewidth", p.raft_interface_linewidth.value);
            if (c.raftSurfaceLinewidth <= 0)
                return refuse("raft_surface_linewidth", p.raft_surface_linewidth.value);
        }

        // Feed rates as the engine will use them (a fill, skin or wall speed of 0 has already
        // become the print speed).
        const struct {
            const char* name;
            int speed;
            double value;
        } speeds[] = {
            {"printer_speed", c.printSpeed, p.printer_speed.value},
            {"travel_speed", c.moveSpeed, p.travel_speed.value},
            {"bottom_layer_speed", c.bottomLayerSpeed, p.bottom_layer_speed.value},
            {"infill_speed", c.infillSpeed, p.infill_speed.value},
            {"solidarea_speed", c.skinSpeed, p.solidarea_speed.value},
            {"inset0_speed", c.inset0Speed, p.inset0_speed.value},
            {"insetx_speed", c.insetXSpeed, p.insetx_speed.value},
            {"retraction_speed", c.retractionSpeed, p.retraction_speed.value},
        };
        for (const auto& s : speeds) {
            if (s.speed <= 0 || s.speed > kMaxSpeed) return refuse(s.name, s.value);
        }
        // Tool changes happen only with more than one cartridge.
        if (cartridgeCount > 1) {
            if (c.toolchangeRetractionSpeed <= 0 || c.toolchangeRetractionSpeed > kMaxSpeed)
                return refuse("toolchange_retraction_speed", p.toolchange_retraction_speed.value);
            if (c.toolchangeExtraRestartSpeed <= 0 || c.toolchangeExtraRestartSpeed > kMaxSpeed)
                return refuse("toolchange_extra_restart_speed",
                              p.toolchange_extra_restart_speed.value);
        }
        // A raft speed of 0 or less means the first-layer or print speed.
        if (raft) {
            if (c.raftBaseSpeed > kMaxSpeed)
                return refuse("raft_base_speed", p.raft_base_speed.value);
            if (c.raftInterfaceSpeed > kMaxSpeed)
                return refuse("raft_interface_speed", p.raft_interface_speed.value);
            if (c.raftSurfaceSpeed > kMaxSpeed)
                return refuse("raft_surface_speed", p.raft_surface_speed.value);
        }

        // A first layer above 0 mm is taken as it stands (0 means the layer height): one that
        // rounds to no micrometre would print nothing.
        if (p.layer0_thickness.value > 0 && c.initialLayerThickness <= 0)
            return refuse("layer0_thickness", p.layer0_thickness.value);
    }
    return RefusedSetting();
}

RefusedSetting offThePlateSetting(const OffBed& offBed, const ConfigSettings& first,
                                  int adhesionType) {
    RefusedSetting refused;
    // The common settings reach the engine through the first cartridge's record.
    refused.cartridge = 0;
    const auto name = [&](const char* setting, double value) {
        refused.name = QString::fromLatin1(setting);
        refused.value = numberText(value);
        return refused;
    };
    // Lengths are held in micrometres.
    const auto mm = [](int micrometres) { return micrometres / 1000.0; };
    switch (offBed.part) {
        case OffBed::Part::None:
            return RefusedSetting();
        case OffBed::Part::TowerBase:
            return name("wipe_tower_base_size", mm(first.wipeTowerBaseSize));
        case OffBed::Part::TowerOuter:
            return name("wipe_tower_outer_size", mm(first.wipeTowerOuterSize));
        case OffBed::Part::TowerInner:
            return name("wipe_tower_inner_size", mm(first.wipeTowerInnerSize));
        case OffBed::Part::Skirt:
            if (adhesionType == 2) return name("brim_line_count", first.skirtLineCount);
            if (offBed.ring == 0 && first.skirtDistance > 0)
                return name("skirt_gap", mm(first.skirtDistance));
            if (offBed.ring < first.skirtLineCount)
                return name("skirt_line_count", first.skirtLineCount);
            return name("skirt_minimal_length", mm(first.skirtMinLength));
        case OffBed::Part::RaftTower:
            return name("wipe_tower_raft_margin", mm(first.wipeTowerRaftMargin));
        case OffBed::Part::Raft:
            return name("raft_margin", mm(first.raftMargin));
    }
    return RefusedSetting();
}

RefusedSetting ownTowerSetting(RefusedSetting refused, const ConfigSettings& first,
                               const std::vector<SliceProfile>& profiles) {
    // Innermost first, as each size must stand on the next.
    const struct {
        const char* key;
        RangedDouble SliceProfile::*setting;
        int micrometres;
    } tower[] = {
        {"wipe_tower_inner_size", &SliceProfile::wipe_tower_inner_size, first.wipeTowerInnerSize},
        {"wipe_tower_outer_size", &SliceProfile::wipe_tower_outer_size, first.wipeTowerOuterSize},
        {"wipe_tower_base_size", &SliceProfile::wipe_tower_base_size, first.wipeTowerBaseSize},
    };
    int named = -1;
    for (int i = 0; i < 3; ++i) {
        if (refused.name == QLatin1String(tower[i].key)) named = i;
    }
    if (named < 0) return refused;
    // A size in use stands in when a profile's stand-in of that key is the size the engine
    // took (the common settings come from one cartridge's profile).
    const auto standsIn = [&](int i) {
        const QString key = QLatin1String(tower[i].key);
        return std::any_of(profiles.begin(), profiles.end(), [&](const SliceProfile& p) {
            return p.holdsStandIn(key) &&
                   static_cast<int>((p.*tower[i].setting).value * 1000.0) == tower[i].micrometres;
        });
    };
    const int before = named;
    while (named > 0 && tower[named].micrometres == tower[named - 1].micrometres && standsIn(named))
        --named;
    if (named == before) return refused;
    refused.name = QLatin1String(tower[named].key);
    refused.value = numberText(tower[named].micrometres / 1000.0);
    return refused;
}

RefusedSetting refusedTowerSetting(const std::vector<ConfigSettings>& configs) {
    if (configs.empty() || configs.front().wipeTowerEnabled == 0) return RefusedSetting();
    const ConfigSettings& first = configs.front();
    RefusedSetting refused;
    const auto name = [&](const char* setting, int micrometres) {
        refused.name = QString::fromLatin1(setting);
        refused.value = numberText(micrometres / 1000.0);
        return refused;
    };
    if (first.wipeTowerOuterSize > first.wipeTowerBaseSize)
        return name("wipe_tower_outer_size", first.wipeTowerOuterSize);
    if (first.wipeTowerInnerSize > first.wipeTowerOuterSize)
        return name("wipe_tower_inner_size", first.wipeTowerInnerSize);
    return RefusedSetting();
}

RefusedMachineValue refusedMachineValue(const MachineProfileValues& machine,
                                        const std::vector<SettingRange>& ranges) {
    RefusedMachineValue refused;
    double value = 0;
    refused.key = firstMachineValueOutside(machine, ranges, &value);
    if (refused.refused()) refused.value = numberText(value);
    return refused;
}
