#pragma once

// The engine settings of one cartridge: a flat record of integers in the engine's units
// (micrometres, mm/s, percent, degrees, degrees Celsius, seconds, counts and 0/1 flags), so
// that the geometry code never works in floating-point millimetres. The profile conversion
// fills one record per cartridge; the slicing processor works on copies.

#include <array>
#include <string>
#include <vector>

// A point of the settings record: two signed 32-bit micrometre values, so that each
// coordinate is reachable through the key registry as a plain int.
struct ConfigPoint {
    int X = 0;
    int Y = 0;
};

// The values of the record. Kept apart from the key registry so that copying is member-wise
// here and the registry of every ConfigSettings keeps naming its own fields.
struct ConfigSettingsValues {
    std::string material = "PLA";  // upper-case material word: "PLA", "ABS", "PVA" ...
    int print_temperature = 200;
    int standby_temperature_enabled = 0;
    int operating_standby_temperature = 200;
    int initial_standby_temperature = 200;
    // The fields without a built-in value below start at 0: the profile conversion sets every
    // one of them before a record reaches the processor.
    int preheatEnabled = 0;
    int preheatThresholdTime = 0;  // s
    int nozzleCoolingRate = 0;     // 1/1000 degrees C per second
    int nozzleHeatingRate = 0;     // 1/1000 degrees C per second
    int layerThickness = 300;
    int initialLayerThickness = 300;
    int filamentDiameter = 2890;
    int filamentFlow = 100;
    int layer0extrusionWidth = 600;
    int extrusionWidth = 400;
    int insetCount = 2;
    int downSkinCount = 6;
    int upSkinCount = 6;
    int skirtDistance = 6000;
    int skirtLineCount = 1;
    int skirtMinLength = 0;
    int retractionAmount = 4500;
    int retractionAmountPrime = 0;
    int retractionSpeed = 45;
    int retractionMinimalDistance = 1500;
    int minimalExtrusionBeforeRetraction = 100;
    int retractionZHop = 0;
    int toolchangeRetractionAmount = 14500;
    int toolchangeRetractionSpeed = 0;
    int toolchangeLoweringBed = 0;
    int toolchangeExtraRestartAmount = 0;
    int toolchangeExtraRestartSpeed = 0;
    int enableCombing = 1;  // 0 off, 1 everywhere, 2 not over skin
    int enableOozeShield = 0;
    int wipeTowerEnabled = 0;
    int wipeTowerOuterSize = 0;
    int wipeTowerBaseSize = 0;
    int wipeTowerInnerSize = 0;
    int wipeTowerLineWidth = 0;
    int wipeTowerLineDistance = 0;  // -1: no fill inside the tower
    int wipeTowerPosition = 0;      // 0..7
    int wipeTowerRaftMargin = 0;
    int wipeTowerFlow = 0;
    int wipeTowerOuterExtruder = 0;
    int wipeTowerInnerExtruder = 0;
    int multiVolumeOverlap = 0;
    int bottomSpeedupLayers = 4;
    int bottomLayerSpeed = 20;
    int printSpeed = 50;
    int inset0Speed = 50;
    int insetXSpeed = 50;
    int moveSpeed = 150;
    int supportSpeed = 0;
    int fanFullOnLayerNr = 2;
    int sparseInfillLineDistance = 400 * 100 / 20;  // from the default extrusionWidth; -1: none
    int infillOverlap = 15;
    int infillSpeed = 50;
    int infillPattern = 0;  // 0 automatic, 1 grid, 2 lines, 3 concentric, 4/5 voxel crystals
    int skinSpeed = 50;
    int skinOutline = 0;
    int skinType = 0;  // 0 lines, 1 concentric
    int infillBeforeWall = 0;
    int supportPlacement = 0;  // 0 none, 1 touching the build plate, 2 everywhere
    int supportType = 0;       // 0 grid, 1 lines, 2 zigzag
    int supportAngle = 45;     // degrees; -1: no support
    int supportEverywhere = 1;
    int supportLineDistance = 400 * 100 / 20;  // equal to sparseInfillLineDistance; -1: none
    int supportXYDistance = 100;
    int supportZDistance = 150;
    int supportHorizontalExpansion = 0;
    int supportExtruder = -1;  // -1: unset
    int supportInterfaceEnabled = 0;
    int supportUpSkinCount = 0;
    int supportDownSkinCount = 0;
    int supportInterfacePattern = 0;  // 0 lines, 1 concentric
    int supportInfillOverlap = 0;
    int minimalLayerTime = 5;
    int minimalFeedrate = 10;
    int coolHeadLift = 0;
    int fanSpeedRegular = 100;
    int fanSpeedMax = 100;
    int adhesionExtruder = 0;
    int raftMargin = 4000;
    int raftLineSpacing = 1000;
    int raftBaseThickness = 1000;
    int raftBaseLinewidth = 10;
    int raftBaseSpeed = 0;
    int raftInterfaceThickness = 0;
    int raftInterfaceLinewidth = 0;
    int raftInterfaceLineSpacing = 0;
    int raftInterfaceSpeed = 0;
    int raftFanSpeed = 0;
    int raftSurfaceThickness = 0;
    int raftSurfaceLinewidth = 0;
    int raftSurfaceLineSpacing = 0;
    int raftSurfaceLayers = 0;
    int raftSurfaceSpeed = 0;
    int raftAirGapAll = 0;
    int raftAirGapLayer0 = 0;  // already includes raftAirGapAll
    int raftInsetEnabled = 1;
    int raftInsetOffset = 500;
    int raftTemperatureControl = 1;
    int raftInclineEnabled = 0;
    int retractionWithComb = 0;
    ConfigPoint objectPosition;
    int objectSink = 0;
    int autoCenter = 0;
    // Mesh repair bits: 0x1 union all (type a), 0x2 union all (type b), 0x4 extensive
    // stitching, 0x10 keep open polylines.
    int fixHorrible = 0;
    int spiralizeMode = 0;
    int simpleMode = 0;
    int gcodeFlavor = 0;
    std::array<ConfigPoint, 8> extruderOffset{};  // one per cartridge slot; always 0
    std::string imageBlock;
    std::string emailBlock;
    std::string startCodeBlock = defaultStartCodeBlock();
    std::string endCodeBlock = defaultEndCodeBlock();
    std::string layerUpCode;
    std::string layerDownCode;
    int machineWidth = 0;  // micrometres
    int machineDepth = 0;  // micrometres
    int machineCenterIsZero = 0;

    static std::string defaultStartCodeBlock();
    static std::string defaultEndCodeBlock();
};

// One entry of the key registry: a key text and the field of the owning record it names.
struct ConfigSettingKey {
    std::string key;
    int* field;
};

class ConfigSettings : public ConfigSettingsValues {
public:
    ConfigSettings();
    ConfigSettings(const ConfigSettings& other);
    ConfigSettings& operator=(const ConfigSettings& other);
    ~ConfigSettings() = default;

    // The field the key names in this record, or null for an unknown key.
    int* findSetting(const std::string& key);
    const int* findSetting(const std::string& key) const;

    // Ordered (key, field) pairs; every field named is a field of this record. Built by the
    // constructors and never changed afterwards (assignment copies values only).
    std::vector<ConfigSettingKey> keyRegistry;

private:
    void buildKeyRegistry();
};
