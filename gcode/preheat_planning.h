#pragma once

// Standby and preheat planning for printers with two cartridges. While one cartridge prints,
// the other can cool to its standby temperature and must start heating back in time for its
// next use. The layer's paths are timed by the emitter's dry run before the layer is written
// (LayerPathBuffer::computeToolEndTimes); from those times come, per cartridge, the moment at
// which the other cartridge starts heating (LayerPathBuffer::computePreheatStarts).
//
// Times in seconds, counted from the start of the cartridge's paths in the layer; temperatures
// in degrees Celsius, rates in degrees Celsius per second.

#include <cstdlib>
#include <vector>

class GcodeEmitter;

// The cartridge that waits while cartridge c prints: 1 for 0 and 0 for 1.
inline int otherCartridge(int cartridge) { return std::abs(cartridge - 1); }

// The planning of one cartridge's stint in a layer.
struct PreheatPlan {
    double endTime = 0.0;        // when the cartridge's paths of the layer end
    double coolHeatTime = 0.0;   // how long the other cartridge takes to cool to standby and back
    double preheatStart = -1.0;  // when the other cartridge starts heating; -1 for no preheat
};

// The plan for cartridge c whose paths of the layer take endTime, from the emitter's standby
// settings of both cartridges.
PreheatPlan planPreheat(const GcodeEmitter& emitter, int cartridge, double endTime);

// Whether the emitter's plan for cartridge c's stint in the layer heats the waiting cartridge
// all the way from its standby temperature: a stint long enough for it to cool to standby and
// heat back. A shorter stint's plan counts on it having cooled only from the stint's start.
bool reheatsFromStandby(const GcodeEmitter& emitter, int cartridge);

// The preheat start of a cartridge in a list of preheat starts; -1 (no preheat) when the list
// holds no entry for it.
double preheatStartOf(const std::vector<double>& preheatStarts, int cartridge);
