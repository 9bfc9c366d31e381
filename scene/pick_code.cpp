/*
 * Packs a model index and a part index into an RGB pick colour, and reads one back. The low bytes
 * go to red and green, and the high bits of both share blue, offset by one.
 */
#include "scene/pick_code.h"

PickColour pickColourFor(int model, int part) {
    if (model < 0 || part < 0 || model >= kPickableModels || part >= kPickableParts) return {};
    // Blue stays at least 1, so a coded pixel never reads as the background (blue 0).
    const int high = (model >> 8) + 16 * (part >> 8);
    return {static_cast<std::uint8_t>(model & 0xFF), static_cast<std::uint8_t>(part & 0xFF),
            static_cast<std::uint8_t>(1 + high)};
}

bool decodePickColour(const PickColour& colour, int& model, int& part) {
    if (colour.blue == 0) return false;
    const int high = colour.blue - 1;
    const int modelHigh = high % 16;
    const int partHigh = high / 16;
    // Blue above 240 gives partHigh 15 or more, which pickColourFor never writes. Blue 2 gives
    // high 1, so model = red + 256 and part = green.
    if (partHigh >= kPickableParts / 256) return false;
    model = colour.red + 256 * modelHigh;
    part = colour.green + 256 * partHigh;
    return true;
}
