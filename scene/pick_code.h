#pragma once

// Colour identifiers of the pick buffer. Every mesh part is drawn in a colour that names its
// model and part; one pixel read back tells what lies under the mouse. The first 256 models
// and parts read as red = model, green = part, blue = 1. Larger indices keep their low byte in
// red and green and carry their high bits in blue, so a pixel never names another model or
// part than the one drawn there; pairs beyond that are drawn in a colour that decodes to
// nothing (unpickable, but still hiding what lies behind them).

#include <cstdint>

struct PickColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// Largest model and part counts that can be told apart.
constexpr int kPickableModels = 16 * 256;
constexpr int kPickableParts = 15 * 256;

// The colour of part `part` of model `model`; (0, 0, 0) when the pair cannot be coded.
PickColour pickColourFor(int model, int part);
// True, with the model and part, when the colour names one; false for the background, the
// support plane and pairs beyond the code.
bool decodePickColour(const PickColour& colour, int& model, int& part);
