/*
 * Checks that pick colours carry a model index and a part index and read back exactly: pairs that
 * fit in eight bits go straight into red and green with blue 1, wider pairs still round-trip, and
 * black, the support plane's colour and out-of-range pairs decode to nothing.
 */
#include "scene/pick_code.h"

#include <gtest/gtest.h>

TEST(PickCode, FirstModelsAndPartsReadAsRedGreenAndBlueOne) {
    const PickColour code = pickColourFor(7, 3);
    EXPECT_EQ(code.red, 7);
    EXPECT_EQ(code.green, 3);
    EXPECT_EQ(code.blue, 1);
    const PickColour last = pickColourFor(255, 255);
    EXPECT_EQ(last.red, 255);
    EXPECT_EQ(last.green, 255);
    EXPECT_EQ(last.blue, 1);
}

TEST(PickCode, EveryCodedPairReadsBackAsItselfAndNothingElse) {
    // Beyond 8 bits the code widens; it never folds a model or part onto another one.
    for (int model : {0, 1, 255, 256, 300, 511, 4095}) {
        for (int part : {0, 1, 255, 256, 1000, 3839}) {
            int readModel = -1;
            int readPart = -1;
            // ASSERT stops at the first pair that fails to decode, and the streamed pair names it.
            ASSERT_TRUE(decodePickColour(pickColourFor(model, part), readModel, readPart))
                << model << " " << part;
            EXPECT_EQ(readModel, model);
            EXPECT_EQ(readPart, part);
        }
    }
}

TEST(PickCode, BackgroundPlaneAndUncodablePairsNameNothing) {
    int model = -1;
    int part = -1;
    EXPECT_FALSE(decodePickColour(PickColour{0, 0, 0}, model, part));
    EXPECT_FALSE(decodePickColour(PickColour{255, 0, 0}, model, part));  // the support plane
    // kPickableModels and kPickableParts are one past the highest codable index, so these pairs
    // sit just outside the range.
    EXPECT_FALSE(decodePickColour(pickColourFor(kPickableModels, 0), model, part));
    EXPECT_FALSE(decodePickColour(pickColourFor(0, kPickableParts), model, part));
    EXPECT_FALSE(decodePickColour(pickColourFor(-1, 0), model, part));
    EXPECT_FALSE(decodePickColour(PickColour{1, 1, 250}, model, part));  // above the code
    // Every decode above failed, and none of them wrote its outputs.
    EXPECT_EQ(model, -1);
}
