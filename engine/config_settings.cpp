/*
 * Supplies the default start and end G-code texts and the key registry that maps setting names to
 * the int fields of one ConfigSettings record. Each constructor builds the registry from the
 * record's own fields, so findSetting hands back a pointer into that very object, while assignment
 * copies only the values. Lookups walk the registry in order, and the two aliases for each
 * position coordinate lead to the same field.
 */
#include "engine/config_settings.h"

#include <cstdio>

// Only the first four lines are commands; the rest begin with ';' and go out as G-code comments.
std::string ConfigSettingsValues::defaultStartCodeBlock() {
    return "M107\t\t;fan off\n"
           "G21\t\t;metric values\n"
           "G90\t\t;absolute positioning\n"
           "G28\t\t;Home\n"
           ";G92 E - 8; zero the extruded length->test\n"
           ";M109 S(printer nozzle temperature); applied from dialog\n"
           ";M190 S(printer bed temperature); applied from dialog\n";
}

std::string ConfigSettingsValues::defaultEndCodeBlock() { return "M2\t;g-code end code for VELTA"; }

ConfigSettings::ConfigSettings() { buildKeyRegistry(); }

// The registry is rebuilt rather than copied because the entries of other point into other, so
// copied entries would read and write the source record instead of this one.
ConfigSettings::ConfigSettings(const ConfigSettings& other) : ConfigSettingsValues(other) {
    buildKeyRegistry();
}

ConfigSettings& ConfigSettings::operator=(const ConfigSettings& other) {
    // Values only: this record's registry already names this record's fields.
    ConfigSettingsValues::operator=(other);
    return *this;
}

// A linear scan with whole-string compares over the entries; the first matching key wins, so a key
// entered twice would always give its earlier field.
int* ConfigSettings::findSetting(const std::string& key) {
    for (ConfigSettingKey& entry : keyRegistry) {
        if (entry.key == key) return entry.field;
    }
    return nullptr;
}

// Reuses the non-const scan; it writes nothing, and its result is returned as a pointer to const.
const int* ConfigSettings::findSetting(const std::string& key) const {
    return const_cast<ConfigSettings*>(this)->findSetting(key);
}

void ConfigSettings::buildKeyRegistry() {
    // Clearing first keeps the entries from doubling if the registry is built again on a record
    // that already has one.
    keyRegistry.clear();
    // 98 is 82 named entries plus two per slot over the eight offset slots, so the vector does not
    // reallocate while it fills.
    keyRegistry.reserve(98);
    // Storing the member's address is what ties each registry to the one object that built it.
    auto add = [this](const char* key, int& field) { keyRegistry.push_back({key, &field}); };
    // Only the int fields added here can be found by key; fields such as preheatEnabled,
    // supportSpeed, the machine dimensions and every string field are absent, so findSetting
    // returns null for their names.
    add("print_temperature", print_temperature);
    add("standby_temperature_enabled", standby_temperature_enabled);
    add("operating_standby_temperature", operating_standby_temperature);
    add("initial_standby_temperature", initial_standby_temperature);
    add("layerThickness", layerThickness);
    add("initialLayerThickness", initialLayerThickness);
    add("filamentDiameter", filamentDiameter);
    add("filamentFlow", filamentFlow);
    add("layer0extrusionWidth", layer0extrusionWidth);
    add("extrusionWidth", extrusionWidth);
    add("insetCount", insetCount);
    add("downSkinCount", downSkinCount);
    add("upSkinCount", upSkinCount);
    add("skirtDistance", skirtDistance);
    add("skirtLineCount", skirtLineCount);
    add("skirtMinLength", skirtMinLength);
    add("bottomSpeedupLayers", bottomSpeedupLayers);
    add("bottomLayerSpeed", bottomLayerSpeed);
    add("printSpeed", printSpeed);
    add("inset0Speed", inset0Speed);
    add("insetXSpeed", insetXSpeed);
    add("moveSpeed", moveSpeed);
    add("fanFullOnLayerNr", fanFullOnLayerNr);
    add("sparseInfillLineDistance", sparseInfillLineDistance);
    add("infillOverlap", infillOverlap);
    add("infillSpeed", infillSpeed);
    add("infillPattern", infillPattern);
    add("skinSpeed", skinSpeed);
    add("supportType", supportType);
    add("supportAngle", supportAngle);
    add("supportEverywhere", supportEverywhere);
    add("supportLineDistance", supportLineDistance);
    add("supportXYDistance", supportXYDistance);
    add("supportZDistance", supportZDistance);
    add("supportExtruder", supportExtruder);
    add("retractionAmount", retractionAmount);
    add("retractionAmountPrime", retractionAmountPrime);
    add("retractionSpeed", retractionSpeed);
    add("retractionMinimalDistance", retractionMinimalDistance);
    add("minimalExtrusionBeforeRetraction", minimalExtrusionBeforeRetraction);
    add("retractionZHop", retractionZHop);
    add("toolchangeRetractionAmount", toolchangeRetractionAmount);
    add("enableCombing", enableCombing);
    add("enableOozeShield", enableOozeShield);
    add("wipeTowerOuterSize", wipeTowerOuterSize);
    add("multiVolumeOverlap", multiVolumeOverlap);
    // Two names for each coordinate of the model position.
    add("objectPosition.X", objectPosition.X);
    add("posx", objectPosition.X);
    add("objectPosition.Y", objectPosition.Y);
    add("posy", objectPosition.Y);
    add("objectSink", objectSink);
    add("autoCenter", autoCenter);
    add("raftMargin", raftMargin);
    add("raftLineSpacing", raftLineSpacing);
    add("raftBaseThickness", raftBaseThickness);
    add("raftBaseLinewidth", raftBaseLinewidth);
    add("raftInterfaceThickness", raftInterfaceThickness);
    add("raftInterfaceLinewidth", raftInterfaceLinewidth);
    add("raftInterfaceLineSpacing", raftInterfaceLineSpacing);
    add("raftAirGapAll", raftAirGapAll);
    add("raftAirGapLayer0", raftAirGapLayer0);
    add("raftBaseSpeed", raftBaseSpeed);
    add("raftFanSpeed", raftFanSpeed);
    add("raftSurfaceThickness", raftSurfaceThickness);
    add("raftSurfaceLinewidth", raftSurfaceLinewidth);
    add("raftSurfaceLineSpacing", raftSurfaceLineSpacing);
    add("raftSurfaceLayers", raftSurfaceLayers);
    add("raftSurfaceSpeed", raftSurfaceSpeed);
    add("raftInsetEnabled", raftInsetEnabled);
    add("raftInsetOffset", raftInsetOffset);
    add("raftTemperatureControl", raftTemperatureControl);
    add("raftInclineEnabled", raftInclineEnabled);
    add("retractionWithComb", retractionWithComb);
    add("minimalLayerTime", minimalLayerTime);
    add("minimalFeedrate", minimalFeedrate);
    add("coolHeadLift", coolHeadLift);
    add("fanSpeedRegular", fanSpeedRegular);
    add("fanSpeedMax", fanSpeedMax);
    add("fixHorrible", fixHorrible);
    add("spiralizeMode", spiralizeMode);
    add("simpleMode", simpleMode);
    add("gcodeFlavor", gcodeFlavor);
    // Eight cartridge slots, no more.
    for (int slot = 0; slot < static_cast<int>(extruderOffset.size()); ++slot) {
        // "extruderOffset[7].Y" needs 20 bytes with its terminator, well inside 32; the buffer is
        // reused because each entry copies its key into a std::string when it is added.
        char key[32];
        std::snprintf(key, sizeof(key), "extruderOffset[%d].X", slot);
        add(key, extruderOffset[slot].X);
        std::snprintf(key, sizeof(key), "extruderOffset[%d].Y", slot);
        add(key, extruderOffset[slot].Y);
    }
}
