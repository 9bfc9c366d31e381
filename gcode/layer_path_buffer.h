#pragma once

// The paths of one layer, collected before anything of the layer is written. The layer writers
// add polygons, lines and travels; the buffer decides where travels comb around the printed
// areas and where they retract, slows the layer down to its minimal layer time, times the paths
// for the standby and preheat planning of two-cartridge printing, and finally writes the layer
// through the G-code emitter: cartridge switches with their heat-up, standby and restart lines,
// retractions, path-type comments, merged short segments, the spiral height ramp, the first
// move of the print, preheat lines and the small-layer lift and dwell.
//
// Positions are micrometres, speeds whole mm/s, speed factors whole percent. One buffer lives
// for one layer. The path styles handed in are kept by pointer: they must stay in place until
// the layer is written, or be adopted by the buffer (adoptStyles).
//
// Threads: a buffer made from the emitter plans and writes on the emitter's thread. A buffer
// planned ahead (made from a LayerStart) never touches the emitter while it is planned, so one
// thread may plan it while another writes earlier layers through the emitter; it is then
// handed over and written on the emitter's thread.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "base/polygon.h"
#include "engine/path_style.h"
#include "engine/travel_combing.h"
#include "gcode/gcode_emitter.h"

// The dry-run timing of one path for the preheat planning.
struct PathTimeRecord {
    std::int32_t pathIndex = -1;  // -1 when the path was not timed
    double time = -1.0;           // s of its cartridge's paths up to its end; -1 when not timed
    std::int32_t cartridge = 0;
};

// A run of points printed with one style: a travel or an extrusion path.
struct PlannedPath {
    const PathStyle* style = nullptr;
    bool retract = false;  // retract before this path
    std::int32_t extruder = 0;
    std::vector<IntPoint> points;
    bool done = false;  // the next move starts a new path even with the same style
};

// Where the head stands when a layer starts, as the emitter will have it: the nozzle XY, the
// XY of the last written move (INT32_MIN for both once cleared) and the cartridge selected.
struct LayerStart {
    IntPoint position;
    IntPoint lastMove;
    std::int32_t tool = 0;
};

// Where the head may go, in the emitter's coordinates (µm): the bed's X extent and the
// printer's height. The default holds nothing back.
struct HeadRoom {
    std::int64_t minX = INT64_MIN;
    std::int64_t maxX = INT64_MAX;
    std::int64_t maxZ = INT64_MAX;
};

class LayerPathBuffer {
public:
    // One travel speed (mm/s) and one shortest retracting travel (µm) per cartridge; the
    // spiralize flag is the first cartridge's and marks the travel styles. The layer starts
    // where the emitter stands now.
    LayerPathBuffer(GcodeEmitter& emitter, const std::vector<int>& travelSpeeds,
                    const std::vector<int>& retractionMinimalDistances, bool spiralize);
    // A layer planned ahead of its writing: it starts where start says the emitter will stand
    // once the layers before it are written. Fan commands asked for while planning wait in
    // plannedFans until writePlannedFans.
    LayerPathBuffer(GcodeEmitter& emitter, const LayerStart& start,
                    const std::vector<int>& travelSpeeds,
                    const std::vector<int>& retractionMinimalDistances, bool spiralize);
    ~LayerPathBuffer();
    LayerPathBuffer(const LayerPathBuffer&) = delete;
    LayerPathBuffer& operator=(const LayerPathBuffer&) = delete;

    // Travels comb inside this boundary from now on; none switches combing off. The set is not
    // copied: it must stay unchanged until it is replaced or removed.
    void setCombBoundary(const PolygonSet* boundary);
    void addTravel(const IntPoint& target);
    void addExtrusionMove(const IntPoint& target, const PathStyle& style);
    // A travel to the start vertex, then every vertex in turn; a closed polygon (three points
    // or more) ends back at its start vertex, a line (two points) at its other end.
    void addPolygon(const Polygon& polygon, int startIndex, const PathStyle& style);
    // Every polygon of the set, in the order and from the vertices the path order chooses from
    // the current position.
    void addPolygonsInOrder(const PolygonSet& set, const PathStyle& style);
    void forceNewPathStart();
    // Brings the head back inside the combing boundary when it ended outside it.
    void moveInsideBoundary(int distance);
    // A fan command the planning asks for (the emitter's emitFan): written at once, or kept for
    // writePlannedFans by a buffer planned ahead.
    void emitFan(int cartridge, double percent);
    // Emitter thread: writes the fan commands kept while planning, in the order asked.
    void writePlannedFans();
    // True for a buffer planned ahead of its writing, whose planning must leave the emitter
    // alone.
    bool plannedAheadOfWriting() const { return plannedAhead; }
    // Copies every style the paths point to (other than the buffer's own travel styles) into
    // the buffer and points the paths at the copies, one copy per style, so the layer can be
    // written after the planner went on to change its styles for the next layer.
    void adoptStyles();
    // Where writing this buffer's layer leaves the head: the last point planned (the small-layer
    // lift steps aside from it, as sideStepFrom says) and the cartridge of the last path.
    LayerStart endAfterWriting(bool liftHead) const;

    // Slows the extrusion paths down (never below the cartridge's minimal speed) so the layer
    // takes the cartridge's minimal layer time; what is still missing becomes extraDelay.
    // One value per cartridge: times in s, speeds in mm/s.
    void forceMinimalLayerTime(const std::vector<double>& minimalLayerTimes,
                               const std::vector<int>& minimalFeedrates);

    // Writes the layer. The first-use list gets the cartridge and the layer number whenever a
    // cartridge is switched to for the first time in the print. Path times and preheat starts
    // are those of computeToolEndTimes and computePreheatStarts for a multi-cartridge machine
    // (missing entries count as "not timed" and "no preheat").
    void writeLayer(bool liftHead, int layerThickness, int layerNumber,
                    std::vector<int>& firstUseList, const std::vector<PathTimeRecord>& pathTimes,
                    const std::vector<double>& preheatStartTimes, bool firstLayer);
    // The raft layers: plain switches, no standby or preheat lines.
    void writeRaftLayer(bool liftHead, int layerThickness, bool firstLayer);
    // As writeRaftLayer with the bare switch and type comment of the raft base; returns the XY
    // length (mm) of the extrusion written by its point moves.
    double writeRaftBaseMeasured(bool liftHead, int layerThickness, bool firstLayer);

    // Standby and preheat planning (two-cartridge printing): the dry-run time (s) of one path.
    double timePath(const PlannedPath& path, bool liftHead, int layerThickness, int layerNumber,
                    bool skipFirstPoint);
    // Times every path whose other cartridge stands by and preheats into pathTimes and the
    // emitter's per-cartridge tool times.
    void computeToolEndTimes(bool liftHead, int layerThickness, int layerNumber);
    // Fills the emitter's toolEndTimes, toolCoolHeatTimes and preheatStartTimes from the tool
    // times; returns a copy of the preheat starts.
    std::vector<double> computePreheatStarts();

    GcodeEmitter& emitter;  // not owned
    // Where the head stands before the layer's first path.
    LayerStart start;
    IntPoint currentPosition;
    // With a combing boundary every travel retracts, combed or not.
    bool alwaysRetract = false;
    // One per cartridge; the layer writers adjust the speeds. Never resized: paths point here.
    std::vector<PathStyle> travelStyles;
    std::vector<std::int32_t> retractionMinimalDistance;  // µm, per cartridge
    std::vector<PathTimeRecord> pathTimes;
    std::vector<PlannedPath> paths;
    std::unique_ptr<TravelCombing> combing;
    std::int32_t extrusionSpeedFactor = 100;  // %
    std::int32_t travelSpeedFactor = 100;     // %
    std::int32_t extruder = 0;
    // The next travel retracts when it is not shorter than the minimal distance.
    bool forceRetraction = false;
    // Without a combing boundary, travels retract when not shorter than the minimal distance.
    bool retractWithoutCombing = false;
    double extraDelay = 0.0;  // s the layer still needs after the slowdown
    // The small-layer lift stays within it: the head steps aside in +X where that stays on the
    // bed, else in -X, else not at all, and never rises above the height.
    HeadRoom headRoom;
    // The wipe-tower regions already planned into this layer: each is printed at most once a
    // layer, however many writers prime on it, so the nozzle never lays a second solid layer
    // into the same square at the same height.
    std::vector<int> plannedTowerRegions;
    // Fan commands (cartridge, percent) of a buffer planned ahead, not yet written.
    std::vector<std::pair<int, double>> plannedFans;

private:
    enum class WriteMode { Layer, RaftLayer, RaftBaseMeasured };

    double writePaths(WriteMode mode, bool liftHead, int layerThickness, int layerNumber,
                      std::vector<int>* firstUseList, const std::vector<PathTimeRecord>* times,
                      const std::vector<double>* preheatStarts, bool firstLayer);
    // needed[i]: cartridge i prints again after this tool change, in this layer or a later one.
    void writeToolSwitchTemperatures(int tool, bool firstToolChange,
                                     const std::vector<double>& preheatStarts,
                                     const std::array<bool, GcodeEmitter::kMaxCartridges>& needed);
    // After the switch to tool: waits for its nozzle unless it is known to be hot. fromNoTool:
    // the print's first selection, whose nozzle the start block waits for.
    void waitForNozzle(int tool, bool fromNoTool);
    void writeRestartLines(bool firstToolChange);
    // Writes paths n, n + 1, ... of one close point each as a few merged moves; returns the
    // index of the first path after them, or 0 when path n starts no such run.
    size_t mergeShortSegments(size_t n, int speed);
    // Writes a spiralized extrusion path climbing from layerZ to layerZ + layerThickness.
    void writeSpiral(const PlannedPath& path, int speed, int layerThickness, int layerZ);
    void writeSmallLayerLift(bool liftHead);
    // The X the small-layer lift parks the head at, from x: a side step that stays on the bed.
    std::int64_t sideStepFrom(std::int64_t x) const;

    PlannedPath& latestPath(const PathStyle& style);
    // The cartridge slot of the per-cartridge lists for a tool number; a number without a
    // cartridge (the "no tool yet" 100) uses the first cartridge's entries.
    size_t slotOf(int tool) const;
    int scaledSpeed(const PathStyle& style) const;

    // Route of the travel being planned, kept to reuse its storage.
    std::vector<IntPoint> route;
    // Planned ahead of its writing: the emitter is not touched until the layer is written.
    bool plannedAhead = false;
    // The styles adopted from the planner; a deque, so the paths' pointers stay valid.
    std::deque<PathStyle> adoptedStyles;
};
