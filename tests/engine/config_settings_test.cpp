/*
 * Checks the defaults of a new ConfigSettings, its start and end g-code blocks, and the key
 * registry that maps each setting name to an int field of the same record. The registry holds
 * addresses into its own object. The copy test therefore checks that copying and assignment point
 * every entry at the new record's fields.
 */
#include "engine/config_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ConfigSettings, DefaultsOfANewRecord) {
    const ConfigSettings settings;
    EXPECT_EQ(settings.material, "PLA");
    EXPECT_EQ(settings.sparseInfillLineDistance, 2000);
    EXPECT_EQ(settings.supportLineDistance, 2000);
    EXPECT_EQ(settings.supportExtruder, -1);
    EXPECT_EQ(settings.raftBaseLinewidth, 10);
    EXPECT_EQ(settings.toolchangeRetractionAmount, 14500);
    EXPECT_EQ(settings.filamentDiameter, 2890);
    EXPECT_EQ(settings.raftInsetOffset, 500);
    EXPECT_EQ(settings.supportEverywhere, 1);
    EXPECT_EQ(settings.raftTemperatureControl, 1);
    // Fields the profile conversion always sets start at zero.
    EXPECT_EQ(settings.wipeTowerEnabled, 0);
    EXPECT_EQ(settings.machineWidth, 0);
    EXPECT_EQ(settings.nozzleHeatingRate, 0);
    for (const ConfigPoint& offset : settings.extruderOffset) {
        EXPECT_EQ(offset.X, 0);
        EXPECT_EQ(offset.Y, 0);
    }
    EXPECT_TRUE(settings.imageBlock.empty());
    EXPECT_TRUE(settings.emailBlock.empty());
    EXPECT_TRUE(settings.layerUpCode.empty());
    EXPECT_TRUE(settings.layerDownCode.empty());
}

TEST(ConfigSettings, StartAndEndBlocks) {
    const ConfigSettings settings;
    EXPECT_EQ(settings.endCodeBlock, "M2\t;g-code end code for VELTA");
    EXPECT_EQ(settings.endCodeBlock.size(), 29u);
    EXPECT_EQ(settings.startCodeBlock,
              "M107\t\t;fan off\n"
              "G21\t\t;metric values\n"
              "G90\t\t;absolute positioning\n"
              "G28\t\t;Home\n"
              ";G92 E - 8; zero the extruded length->test\n"
              ";M109 S(printer nozzle temperature); applied from dialog\n"
              ";M190 S(printer bed temperature); applied from dialog\n");
}

TEST(ConfigSettings, RegistryOrderAndSize) {
    const ConfigSettings settings;
    // The count and the indexes checked pin the layout: 98 entries, of which indexes 82 to 97 are
    // the X and Y of the eight cartridge offsets.
    ASSERT_EQ(settings.keyRegistry.size(), 98u);
    EXPECT_EQ(settings.keyRegistry.front().key, "print_temperature");
    EXPECT_EQ(settings.keyRegistry[4].key, "layerThickness");
    EXPECT_EQ(settings.keyRegistry[16].key, "bottomSpeedupLayers");
    EXPECT_EQ(settings.keyRegistry[81].key, "gcodeFlavor");
    EXPECT_EQ(settings.keyRegistry[82].key, "extruderOffset[0].X");
    EXPECT_EQ(settings.keyRegistry[85].key, "extruderOffset[1].Y");
    // Eight cartridge slots and no ninth.
    EXPECT_EQ(settings.keyRegistry.back().key, "extruderOffset[7].Y");
    EXPECT_EQ(settings.findSetting("extruderOffset[8].X"), nullptr);
    EXPECT_EQ(settings.findSetting("wipeTowerEnabled"), nullptr);  // reached by name only

    // Every key is listed once; only the two position aliases share a field.
    std::set<std::string> keys;
    std::set<const int*> fields;
    for (const ConfigSettingKey& entry : settings.keyRegistry) {
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
        fields.insert(entry.field);
    }
    // 98 keys give 96 distinct addresses, because posx and posy each reuse the field of their long
    // name.
    EXPECT_EQ(fields.size(), 96u);
}

TEST(ConfigSettings, RegistryNamesTheRecordsOwnFields) {
    ConfigSettings settings;
    // findSetting returns the field's address. The same pointer for an alias and its long name
    // shows that both write one field.
    EXPECT_EQ(settings.findSetting("posx"), &settings.objectPosition.X);
    EXPECT_EQ(settings.findSetting("objectPosition.X"), &settings.objectPosition.X);
    EXPECT_EQ(settings.findSetting("posy"), &settings.objectPosition.Y);
    EXPECT_EQ(settings.findSetting("objectPosition.Y"), &settings.objectPosition.Y);
    EXPECT_EQ(settings.findSetting("extruderOffset[5].Y"), &settings.extruderOffset[5].Y);
    EXPECT_EQ(settings.findSetting("raftInclineEnabled"), &settings.raftInclineEnabled);
    EXPECT_EQ(settings.findSetting("layerThickness"), &settings.layerThickness);

    const char* base = reinterpret_cast<const char*>(&settings);
    for (const ConfigSettingKey& entry : settings.keyRegistry) {
        const char* field = reinterpret_cast<const char*>(entry.field);
        // A pointer into another record, or into storage outside this object, would fall outside
        // these bytes.
        EXPECT_TRUE(field >= base && field < base + sizeof(settings)) << entry.key;
    }

    *settings.findSetting("posx") = 1234;
    // Writing through the returned pointer changes the record itself.
    EXPECT_EQ(settings.objectPosition.X, 1234);
}

TEST(ConfigSettings, CopyKeepsItsOwnRegistry) {
    ConfigSettings original;
    original.layerThickness = 150;
    original.material = "ABS";
    original.startCodeBlock = "G28\n";
    original.extruderOffset[3].Y = 77;

    ConfigSettings copy(original);
    EXPECT_EQ(copy.layerThickness, 150);
    EXPECT_EQ(copy.material, "ABS");
    EXPECT_EQ(copy.startCodeBlock, "G28\n");
    EXPECT_EQ(copy.extruderOffset[3].Y, 77);
    ASSERT_EQ(copy.keyRegistry.size(), original.keyRegistry.size());
    for (size_t i = 0; i < copy.keyRegistry.size(); ++i) {
        EXPECT_EQ(copy.keyRegistry[i].key, original.keyRegistry[i].key);
        // Distinct pointers show that the copy rebuilt its registry over its own fields. With the
        // original's addresses, writes through the copy would land in the original.
        EXPECT_NE(copy.keyRegistry[i].field, original.keyRegistry[i].field);
    }

    *copy.findSetting("layerThickness") = 200;
    *copy.findSetting("posy") = -5;
    EXPECT_EQ(copy.layerThickness, 200);
    EXPECT_EQ(copy.objectPosition.Y, -5);
    EXPECT_EQ(original.layerThickness, 150);
    // The original keeps its values after writes through the copy's registry.
    EXPECT_EQ(original.objectPosition.Y, 0);

    ConfigSettings assigned;
    assigned = copy;
    EXPECT_EQ(assigned.layerThickness, 200);
    *assigned.findSetting("layerThickness") = 250;
    EXPECT_EQ(assigned.layerThickness, 250);
    EXPECT_EQ(copy.layerThickness, 200);
    // Assignment likewise points the registry at the assigned object's own fields.
    EXPECT_EQ(assigned.findSetting("layerThickness"), &assigned.layerThickness);
}

}  // namespace
