#pragma once

// Standby and preheat planning for printers with two cartridges. While one cartridge prints,
// the other can cool to its standby temperature and must start heating back in time for its
// next use. The layer's paths are timed by the emitter's dry run before the layer is written
// (LayerPathBuffer::computeToolEndTimes); from those times come, per cartridge, the moment at
// which the other cartridge starts heating (LayerPathBuffer::computePreheatStarts).
//
// Times in seconds, counted from the start of the cartridge's paths in the layer; temperatures
// in degrees Celsius, rates in degrees Celsius per second.

#include <array>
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

// The preheat start of a cartridge in a list of preheat starts; -1 (no preheat) when the list
// holds no entry for it.
double preheatStartOf(const std::vector<double>& preheatStarts, int cartridge);

// What the layer writer can be sure of about each nozzle's temperature along the body it writes:
// a lower bound, worked out from the set-points of the lines it writes, the time of the moves
// in between and the waits it writes. A tool change waits (M109) for the nozzle it switches to
// only while the bound lies below that nozzle's print temperature: the head then never stands
// over the part for a nozzle that is hot already, and never extrudes with one that may not be.
// Where the bound cannot tell, the change waits.
//
// A nozzle's temperature is known only from a wait for it (the start block's, the raft's or a
// tool change's); from there it is followed through the lines after it. A nozzle that nothing
// has waited for yet may be anywhere from the room's temperature up, and its heater may be
// bringing it up from cold while the bed and another nozzle draw power, far slower than near
// its own temperature: its bound stays at the room's temperature however long it has been
// heating, so its first use always waits. A wait for such a nozzle may hold the head for any
// time, and the nozzles that cool meanwhile reach their set-points.
//
// Each stretch of time is taken as the shortest and the longest it may last on the printer. A
// known nozzle whose bound lies below its set-point heats for the shortest, one above it cools
// for the longest, and neither passes its set-point. Whatever the stretch really lasts in
// between, the nozzle stays at least as warm as its bound: one below its set-point heats at
// least that far, one above it cools at most that far, and the heater keeps either from
// passing it.
//
// Which way the time of a stretch of moves may be wrong decides what is counted. A nozzle that
// heats must not be given time the printer may not take: it gets the moves' length over their
// feed rates, the least any printer takes (none moves faster than it is told; the estimator's
// figure is longer by the profile's accelerations, and a printer with quicker ones, or the
// shipped walls and tower played without any, takes as little as 3/4 of it). A nozzle that cools
// must not be given less time than the printer may take: it gets the preheat plan's estimate of
// the paths (never less than their feed-rate time) and a quarter more, for a printer that plans
// its corners more slowly than the estimator, or that the host feeds late. A tool change's own
// lines (the pull-back, the return's push) count at their feed rates, a quarter more for a
// nozzle that cools. The change of cartridge itself is taken to be no slower than its lines:
// nothing tells the program how long a printer takes for it (the print-time estimate's fixed
// seconds per change stand for the whole change with its waits). A wait for another known
// nozzle lasts as long as its way up from its bound takes at the heating rate, and gives a
// heating nozzle nothing.
class NozzleHeatBounds {
public:
    static constexpr int kNozzles = 8;
    // The nozzles' heaters: about 1 degree C a second down to a lower set-point, 2 up. Fair
    // figures for a nozzle near its own temperature (a return from standby), not for one heated
    // up from cold, which the bound never counts on.
    static constexpr double kCoolingRate = 1.0;  // degrees C per s
    static constexpr double kHeatingRate = 2.0;  // degrees C per s
    // A nozzle that nothing has been waited for yet may be as cold as the room: the start
    // block's heating lines run while the bed and the first nozzle heat, and on a printer still
    // warm from the print before that takes no time at all.
    static constexpr double kRoomTemperature = 20.0;  // degrees C

    // The start of a body, with the moves' feed-rate clock (GcodeEmitter::feedSeconds) at
    // feedClock: nothing has waited for any nozzle; each may be at room temperature, at a
    // set-point not known.
    void reset(double feedClock);
    // Nozzle n set to celsius: an M104 line.
    void setTarget(int n, double celsius);
    // Nozzle n switched off for good ("M104 Tn S0"), until it is waited for again.
    void switchOff(int n);
    bool switchedOff(int n) const;
    // Nozzle n at celsius and held there: an M109 (the start block's too) has just reached it.
    // From here on its temperature is known.
    void settle(int n, double celsius);
    // A stretch of at least shortest and at most longest seconds.
    void pass(double shortest, double longest);
    // The moves written since the last stretch, with the feed-rate clock now at feedClock and
    // the preheat plan's estimate of them (s); a negative estimate: the plan has none, and a
    // nozzle that cools may reach its set-point.
    void passMoves(double feedClock, double estimated);
    // A tool change, with the feed-rate clock now at feedClock: the moves since the last
    // stretch, and the change's own lines, which no estimate holds.
    void passToolChange(double feedClock);
    // Longest time an M109 up to celsius may hold the printer for nozzle n (s); without end for
    // a nozzle whose temperature is not known.
    double longestWait(int n, double celsius) const;
    // Whether nozzle n is sure to be at celsius or warmer; never for a nozzle whose temperature
    // is not known.
    bool atLeast(int n, double celsius) const;
    double lowerBound(int n) const;

private:
    struct Nozzle {
        double setPoint = kRoomTemperature;  // the set-point not known: held where the bound is
        double bound = kRoomTemperature;
        bool off = false;
        // Waited for since the body's start; until then the bound gains nothing from heating.
        bool known = false;
    };
    static bool isNozzle(int n) { return n >= 0 && n < kNozzles; }
    // The feed-rate time of the moves since the last stretch; marks them counted.
    double movesSince(double feedClock);

    std::array<Nozzle, kNozzles> nozzles{};
    double countedFeedClock = 0.0;  // the feed-rate clock at the end of the last stretch
};
