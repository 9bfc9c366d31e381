#pragma once

// The one place where motion commands of the G-code body are formatted. The emitter turns
// moves, retractions, cartridge ("tool") switches, fan changes and comments into lines of the
// body file and keeps the machine state those lines imply, totals filament and print time,
// records every written move for the layer preview, and offers a dry run that writes nothing
// for timing paths ahead of writing them.
//
// Units: positions and heights in micrometres (32-bit), extrusion values in mm of filament,
// speeds in whole mm/s (every F word carries speed x 60, mm/min), times in seconds.
//
// Every byte of the body goes through this class (writeText for lines built elsewhere), so the
// size report and the write-error check see all of it. The body file itself is written by the
// BodyFileWriter's own thread from the buffers handed over to it.
//
// Threads: one thread at a time uses the emitter. While the G-code body runs, its writing
// thread captures each layer's text (captureInto) and the calling thread passes the captured
// texts on in layer order (commitText); these two touch disjoint members.

#include <QString>
#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/polygon.h"
#include "gcode/body_file_writer.h"
#include "gcode/motion_time_estimator.h"
#include "gcode/motion_time_record.h"
#include "gcode/preheat_planning.h"
#include "gcode/preview_path.h"

// The code of a path style name ("travel", "SKIRT", ... "WIPE_TOWER"); a name outside the table
// gives the code passed as unchanged.
std::uint8_t pathTypeForStyle(const std::string& styleName, std::uint8_t unchanged);

// A nozzle position in micrometres.
struct NozzlePosition {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
};

class GcodeEmitter {
public:
    static constexpr int kMaxCartridges = 8;
    static_assert(NozzleHeatBounds::kNozzles == kMaxCartridges, "one heat bound per cartridge");
    // The "no cartridge selected yet" tool number of a print that starts without a raft.
    static constexpr int kNoTool = 100;

    GcodeEmitter();
    ~GcodeEmitter();
    GcodeEmitter(const GcodeEmitter&) = delete;
    GcodeEmitter& operator=(const GcodeEmitter&) = delete;

    // Configuration. Lengths in micrometres, speeds in mm/s; an index outside 0..7 is ignored.
    void configureRetraction(int amount, int speed, int minimalExtrusion, int zHopHeight, int prime,
                             int cartridge);
    void configureToolChange(int amount, int speed, int extraRestart, int extraRestartSpeed,
                             int cartridge);
    void useFlavor(int flavorNumber);
    // The two tool-switch texts of a cartridge (the engine settings' layerUpCode and
    // layerDownCode), kept for the writers of the tool switch.
    void configureToolSwitchCodes(const std::string& upCode, const std::string& downCode,
                                  int cartridge) {
        if (!isCartridge(cartridge)) return;
        layerUpCode[cartridge] = upCode;
        layerDownCode[cartridge] = downCode;
    }
    // Filament per mm of path and mm of line width for the layer thickness and filament
    // diameter (both µm), per cartridge flow (%, at most 8 values) and at the wipe-tower flow.
    void configureFlow(int layerThicknessUm, int filamentDiameterUm, const std::vector<int>& flows,
                       int wipeTowerFlow);

    // Output. openOutput discards any existing content; on failure nothing further is written
    // anywhere and the closing step reports the failure. Throws std::bad_alloc, with the same
    // state, when the system refuses the body file's writer thread.
    bool openOutput(const QString& path);
    // The start of a run: position, totals, fans, tool 0, flavor 0, standard output, and also
    // the dry run, the head lift and the last-switch memory, so every run starts alike. The
    // cartridge settings stay.
    void resetState();
    void setZ(int z);
    void writeMove(const IntPoint& target, int speed, int lineWidth);
    // As writeMove without the head lowering and with the cartridge's own flow also for the wipe
    // tower; returns the XY length (mm) of the extrusion written, 0 otherwise.
    double writeMoveMeasured(const IntPoint& target, int speed, int lineWidth);
    void writeRetraction(bool force);
    void switchExtruder(int newTool);
    void resetExtrusionValue();
    void emitFan(int cartridge, double percent);
    void writeComment(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The line writeComment would write, without writing it. Reads only the flavor, so another
    // thread may format comments while the emitter writes.
    std::string formatComment(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    void writeText(const std::string& text);
    void writeNewline();
    // Collects everything written from now on into text instead of the output (null: back to
    // the output). The thread that writes sets it.
    void captureInto(std::string* text) { capture = text; }
    // Passes captured text, holding lineFeeds "\n" characters, on to the output as it would
    // have gone there when written. Only the thread that owns the output calls it.
    void commitText(const std::string& text, std::size_t lineFeeds) {
        deliver(text.data(), text.size(), lineFeeds);
    }
    IntPoint currentXY() const;
    IntPoint startXY() const;
    void clearStartXY();
    double filamentLengthOf(int cartridge) const;
    double printSeconds() const;
    void clearTimeEstimate();
    // The print-time estimate of the moves: a block towards a position (mm, E in mm of
    // filament, speed mm/s), the estimator's E position after a reset or a declared E value,
    // the estimate of the blocks so far added to the print time, and seconds added directly.
    // With a recorder they are noted in it instead (the estimator and the print time stay as
    // they are, for the recorder's owner to work out).
    // Every planned block also adds its length over its speed to feedSeconds.
    void planMotion(double x, double y, double z, double e, double speed);
    // A move the estimator is not given (the tool change's own lines, which it counts as a
    // whole) takes at least its length over its speed all the same (mm, mm/s).
    void addFeedTime(double length, double speed) {
        if (speed > 0.0) feedSeconds += length / speed;
    }
    // The E position of the last planned block or declared E value (mm).
    double plannedE() const { return feedPosition[3]; }
    void setMotionE(double e);
    void addEstimatedTime();
    void addPrintSeconds(double seconds);
    void reportFileSize();
    // Closes the body file and prints the totals to standard output. False when the file could
    // not be opened or a write or the close failed.
    bool closeAndReport();
    // Closes the body file without the totals (the cancel path); the same result as above. The
    // stream is closed once; later calls find standard output and do nothing.
    bool closeOutput();

    // Dry run: the same rules on a separate state, writing nothing.
    void dryRunMove(const IntPoint& target, int speed, int lineWidth);
    void dryRunRetraction(bool force);
    void resetDryRunExtrusionValue();
    void clearDryRunTime();
    void clearToolTimes();

    // State read and set by the processor, the layer path buffer and the body writer.
    double supportFilament = 0.0;
    double extrusionValue = 0.0;
    double dryRunExtrusionValue = 0.0;
    std::array<double, kMaxCartridges> extrusionPerMm{};
    double fullFlowExtrusionPerMm = 0.0;
    std::array<double, kMaxCartridges> retractionAmount{};
    std::array<double, kMaxCartridges> retractionPrime{};
    std::array<std::int32_t, kMaxCartridges> zHop{};
    std::array<double, kMaxCartridges> minimalExtrusionBeforeRetraction{};
    std::array<std::int32_t, kMaxCartridges> retractionSpeed{};
    // -10000 after a reset, so the first retraction is never held back by the minimal rule.
    double lastRetractionE = -10000.0;
    double dryRunLastRetractionE = -10000.0;
    std::array<double, kMaxCartridges> toolChangeRetraction{};
    std::array<std::int32_t, kMaxCartridges> toolChangeRetractionSpeed{};
    std::array<double, kMaxCartridges> toolChangeExtraRestart{};
    std::array<std::int32_t, kMaxCartridges> toolChangeExtraRestartSpeed{};
    double toolSwitchLiftZ = 0.0;        // µm
    double toolChangeLoweringBed = 0.0;  // µm
    std::array<bool, kMaxCartridges> toolSeen{};
    // The cartridges a tool change has left, each pulled back by its tool-change retraction: a
    // switch back to one pushes that back in, while one never left starts with the first-use
    // prime.
    std::array<bool, kMaxCartridges> toolChangeRetracted{};
    std::int32_t adhesionType = 0;     // 3 = raft
    double layerThickness = 0.0;       // µm
    double printSpeed = 0.0;           // mm/s, of every head lift and lowering line
    double bottomLayerSpeed = 0.0;     // mm/s
    double firstLayerLineWidth = 0.0;  // µm
    bool multiCartridge = false;
    std::array<double, kMaxCartridges> printTemperature{};
    std::array<double, kMaxCartridges> standbyTemperature{};
    std::array<bool, kMaxCartridges> standbyEnabled{};
    std::array<bool, kMaxCartridges> preheatEnabled{};
    std::array<double, kMaxCartridges> preheatThresholdTime{};
    std::array<double, kMaxCartridges> coolingRate{};  // °C per s
    std::array<double, kMaxCartridges> heatingRate{};  // °C per s
    // Cartridges that nothing of the print uses: they get no standby, first-switch standby or
    // preheat line, so an idle nozzle is never heated. Set by the body writer for each run.
    std::array<bool, kMaxCartridges> unusedCartridges{};
    // The last body layer on which each cartridge prints (-1: the raft only); a cartridge
    // whose last layer is not known counts as printing to the end and is never switched off
    // early. Set by the body writer for each run.
    static constexpr std::int32_t kUsedToTheEnd = INT32_MAX;
    std::array<std::int32_t, kMaxCartridges> lastUseLayer{};
    // What the layer writer can be sure of about each nozzle's temperature, to tell whether a
    // tool change must wait for the nozzle it switches to.
    NozzleHeatBounds nozzleHeat;
    std::vector<double> toolEndTimes;
    std::vector<double> toolCoolHeatTimes;
    std::vector<double> preheatStartTimes;
    std::int32_t cartridgeCount = 0;
    double raftBaseSpeed = 0.0;  // mm/s
    bool raftBaseFanControl = false;
    bool firstMovePending = true;
    bool previousToolWas100 = false;
    bool firstLayerOverRaft = false;
    bool headLifted = false;
    bool wipeTowerMode = false;
    NozzlePosition position;
    NozzlePosition dryRunPosition;
    char extrusionLetter = 'E';
    std::int32_t currentFeed = 0;
    std::int32_t targetZ = 0;
    bool retracted = false;
    bool dryRunRetracted = false;
    std::int32_t currentTool = 0;
    std::array<std::int32_t, kMaxCartridges> fanPercent{};
    std::int32_t flavor = 0;
    std::vector<PreviewPath> previewPaths;
    std::uint8_t pathType = kPathTravel;
    std::array<double, kMaxCartridges> usedFilament{};
    double printTime = 0.0;
    // The least time the moves planned so far can take: each at its feed rate, as no printer
    // moves faster, without the estimator's accelerations (s); a block of no XYZ length takes
    // its E length. Kept by the writing thread as it writes, for the nozzles' heat bounds.
    double feedSeconds = 0.0;
    double dryRunTime = 0.0;
    std::vector<double> toolTimes;
    std::vector<double> toolTimesCopy;
    MotionTimeEstimator moveEstimator;
    MotionTimeEstimator dryRunEstimator;
    // Where the moves' time estimate goes instead of moveEstimator and printTime; not owned.
    // Set by the body's writing thread while it writes the layers.
    MotionTimeRecorder* timeRecorder = nullptr;
    // Settings the processor hands over with the others and the writers read; resetState
    // leaves them alone.
    std::array<std::string, kMaxCartridges> layerUpCode{};
    std::array<std::string, kMaxCartridges> layerDownCode{};
    double moveSpeed = 0.0;          // mm/s, of the first cartridge
    double raftBaseLinewidth = 0.0;  // µm, of the first cartridge
    bool colourByLayer = false;      // the window's colour-by-layer switch
    bool noAdhesion = true;          // adhesionType is 0
    std::array<double, kMaxCartridges> initialStandbyTemperature{};  // °C

private:
    static bool isCartridge(int index) { return index >= 0 && index < kMaxCartridges; }
    // A per-cartridge setting of a tool; a tool number outside 0..7 (kNoTool before the first
    // switch) has no cartridge and reads as zero.
    template <typename T>
    static T settingOf(const std::array<T, kMaxCartridges>& values, int tool) {
        return isCartridge(tool) ? values[tool] : T{};
    }

    double moveImpl(const IntPoint& target, int speed, int lineWidth, bool measured);
    void unretract(double extrusionBefore, bool& supportCounted);
    // Writes a "G0 F.. Z" head lift or lowering at the print speed.
    void emitHeadLift(double z);
    void planAtPosition(MotionTimeEstimator& estimator, const NozzlePosition& at, double e,
                        double speed);
    void emitLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
    std::string commentLine(const char* format, va_list args) const;
    void put(const std::string& text) { put(text.data(), text.size()); }
    void put(const char* text, std::size_t size) {
        if (capture)
            capture->append(text, size);
        else
            deliver(text, size, kCountLineFeeds);
    }
    // lineFeeds: the "\n" characters in the text, or kCountLineFeeds to count them here.
    static constexpr std::size_t kCountLineFeeds = static_cast<std::size_t>(-1);
    void deliver(const char* text, std::size_t size, std::size_t lineFeeds);
    // Hands the gathered text to the body file and closes it; true without a body file open.
    // Afterwards the body goes to standard output until the next openOutput. Throws
    // std::bad_alloc, with the file closed all the same, when memory ran short.
    bool finishBodyFile();

    // Where the body goes: standard output until openOutput succeeds, the body file after it,
    // nowhere after a failed open.
    enum class Sink { StandardOutput, BodyFile, Nowhere };
    // Body text gathered for the file writer; handed over once it holds this many bytes.
    static constexpr std::size_t kHandOverBytes = 256 * 1024;

    std::string* capture = nullptr;  // where the text goes while captured; not owned
    Sink sink = Sink::StandardOutput;
    BodyFileWriter bodyFile;
    std::string pending;              // body text not yet handed to bodyFile
    std::string moveLine;             // the move line being built; its capacity is kept
    bool outputFailed = false;        // the open, a write or the close failed
    std::int64_t outputBytes = 0;     // bytes stored so far, line ends as CR LF
    std::int32_t startX = INT32_MIN;  // XY of the last written move, or INT32_MIN when cleared
    std::int32_t startY = INT32_MIN;
    // A move was written since the reset, so position is where the head is. Before that it
    // holds the reset value, which no hop may lower the head to.
    bool positionWritten = false;
    // Where the last planned block of feedSeconds ended: X, Y, Z and E in mm.
    std::array<double, 4> feedPosition{};
};
