// The colour-by-layer plan: which cartridge prints a layer, and the pauses and bands that a
// slicing run takes from the plan.

#include <gtest/gtest.h>

#include "engine/engine_values.h"

namespace {

// A plan is a list of {starting layer, cartridge} rows, ordered by layer.
const std::vector<CartridgeBand> kDefaultPlan{{-10, 0}, {10000, 0}};

TEST(ColourBands, DefaultPlanPrintsEveryLayerWithCartridgeZero) {
    for (int layer : {-10, 0, 1, 500, 9999}) {
        EXPECT_EQ(getCartridgeOfLayer(kDefaultPlan, layer), 0) << layer;
    }
    EXPECT_TRUE(getPauseLayerList(kDefaultPlan).empty());
    EXPECT_EQ(getCartridgeLayerList(kDefaultPlan, {}), kDefaultPlan);
}

TEST(ColourBands, LayerFindsItsBandAndOutsideLayersFallBackToZero) {
    const std::vector<CartridgeBand> plan{{-10, 0}, {50, 1}, {120, 0}, {10000, 0}};
    struct Case {
        int layer;
        int cartridge;
    };
    // A band covers its row's layer up to one below the next row's layer: 50 and 119 give
    // cartridge 1, and 120 gives 0. Layers below the first row, and those from the last row on,
    // give 0.
    for (const Case& c : {Case{-11, 0}, Case{0, 0}, Case{49, 0}, Case{50, 1}, Case{119, 1},
                          Case{120, 0}, Case{9999, 0}, Case{10000, 0}, Case{20000, 0}}) {
        EXPECT_EQ(getCartridgeOfLayer(plan, c.layer), c.cartridge) << c.layer;
    }
    EXPECT_EQ(getCartridgeOfLayer({}, 5), 0);
    // A lone row forms no band, so layer 5 falls back to 0 even though the row starts at 0 with
    // cartridge 1.
    EXPECT_EQ(getCartridgeOfLayer({{0, 1}}, 5), 0);
}

TEST(ColourBands, PauseRowIsLeftOutOfTheBandsSoTheBandBeforeGoesOn) {
    // Cartridge -1 marks a pause row. Its layer becomes a pause and the row leaves the bands, so
    // layers 80 to 119 stay with the cartridge of the row at 50.
    const std::vector<CartridgeBand> plan{{-10, 0}, {50, 1}, {80, -1}, {120, 0}, {10000, 0}};
    const std::vector<int> pauses = getPauseLayerList(plan);
    EXPECT_EQ(pauses, std::vector<int>{80});
    const std::vector<CartridgeBand> bands = getCartridgeLayerList(plan, pauses);
    const std::vector<CartridgeBand> expected{{-10, 0}, {50, 1}, {120, 0}, {10000, 0}};
    EXPECT_EQ(bands, expected);
    for (int layer : {80, 100, 119}) EXPECT_EQ(getCartridgeOfLayer(bands, layer), 1) << layer;
    EXPECT_EQ(getCartridgeOfLayer(bands, 120), 0);
}

TEST(ColourBands, OnePausePerRowInPlanOrder) {
    // Two pause rows in a row give two pauses in plan order, and both rows leave the bands.
    const std::vector<CartridgeBand> plan{{-10, 0}, {20, -1}, {60, -1}, {10000, 0}};
    EXPECT_EQ(getPauseLayerList(plan), (std::vector<int>{20, 60}));
    const std::vector<CartridgeBand> expected{{-10, 0}, {10000, 0}};
    EXPECT_EQ(getCartridgeLayerList(plan, {20, 60}), expected);
}

}  // namespace
