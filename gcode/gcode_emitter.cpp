#include "gcode/gcode_emitter.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <new>

#include "gcode/gcode_number_text.h"
#include "platform/numeric_locale.h"

namespace {

// Filament cross-section (mm²) of 1.75 mm filament with pi taken as 3.141592, and the density
// (g/mm³) as the single-precision 0.00125, as the totals have always been reported.
constexpr double kReportCrossSection = 2.4052813750000004;
constexpr double kReportDensity = 0.0012499999720603228;

constexpr double kPi = 3.141592653589793;

// The extrusion value is brought back to 0 once it passes this many mm of filament, so the
// printer's E coordinate never grows beyond its float precision.
constexpr double kExtrusionResetLimit = 10000.0;

// Flavors 1 and 5 un-retract with the firmware's own "G11".
bool usesFirmwareUnretract(int flavor) { return flavor == 1 || flavor == 5; }

// Flavors 2 and 3 never reset the extrusion value.
bool keepsExtrusionValue(int flavor) { return flavor == 2 || flavor == 3; }

// F words carry mm/min; a speed held as a double is truncated to whole mm/s first.
int feedOf(double speed) { return static_cast<int>(speed) * 60; }

struct StyleCode {
    const char* name;
    std::uint8_t code;
};

constexpr StyleCode kStyleCodes[] = {
    {"travel", kPathTravel},
    {"SKIRT", kPathSkirt},
    {"SKIN", kPathSkin},
    {"WALL-INNER", kPathWallInner},
    {"WALL-OUTER", kPathWallOuter},
    {"FILL", kPathFill},
    {"SUPPORT", kPathSupport},
    {"PRERETRACT0", kPathPreRetract0},
    {"OVERMOVE0", kPathOverMove0},
    {"PRERETRACTX", kPathPreRetractX},
    {"OVERMOVEX", kPathOverMoveX},
    {"RAFT", kPathRaft},
    {"SUPPORT_SKIN", kPathSupportSkin},
    {"WIPE_TOWER", kPathWipeTower},
};

}  // namespace

std::uint8_t pathTypeForStyle(const std::string& styleName, std::uint8_t unchanged) {
    for (const StyleCode& entry : kStyleCodes) {
        if (styleName == entry.name) return entry.code;
    }
    return unchanged;
}

GcodeEmitter::GcodeEmitter() { resetState(); }

GcodeEmitter::~GcodeEmitter() {
    try {
        finishBodyFile();
    } catch (const std::bad_alloc&) {
        // The writer ran out of memory; the file is closed all the same, and no one asks.
    }
}

void GcodeEmitter::configureRetraction(int amount, int speed, int minimalExtrusion, int zHopHeight,
                                       int prime, int cartridge) {
    if (!isCartridge(cartridge)) return;
    retractionAmount[cartridge] = amount / 1000.0;
    retractionSpeed[cartridge] = speed;
    minimalExtrusionBeforeRetraction[cartridge] = minimalExtrusion / 1000.0;
    zHop[cartridge] = zHopHeight;
    retractionPrime[cartridge] = prime / 1000.0;
}

void GcodeEmitter::configureToolChange(int amount, int speed, int extraRestart,
                                       int extraRestartSpeed, int cartridge) {
    if (!isCartridge(cartridge)) return;
    toolChangeRetraction[cartridge] = amount / 1000.0;
    toolChangeRetractionSpeed[cartridge] = speed;
    toolChangeExtraRestart[cartridge] = extraRestart / 1000.0;
    toolChangeExtraRestartSpeed[cartridge] = extraRestartSpeed;
}

void GcodeEmitter::useFlavor(int flavorNumber) {
    flavor = flavorNumber;
    extrusionLetter = 'E';
}

void GcodeEmitter::configureFlow(int layerThicknessUm, int filamentDiameterUm,
                                 const std::vector<int>& flows, int wipeTowerFlow) {
    const double radius = filamentDiameterUm / 1000.0 * 0.5;
    const double area = kPi * radius * radius;
    const size_t count = std::min(flows.size(), static_cast<size_t>(kMaxCartridges));
    for (size_t i = 0; i < count; ++i)
        extrusionPerMm[i] = (layerThicknessUm / 1000.0) / area * flows[i] / 100.0;
    fullFlowExtrusionPerMm = (layerThicknessUm / 1000.0) / area * wipeTowerFlow / 100.0;
}

bool GcodeEmitter::openOutput(const QString& path) {
    finishBodyFile();
    outputBytes = 0;
    // Nothing of the body may end up anywhere else; the closing step reports the failure.
    sink = Sink::Nowhere;
    outputFailed = true;
    if (!bodyFile.open(path)) return false;
    sink = Sink::BodyFile;
    outputFailed = false;
    return true;
}

void GcodeEmitter::resetState() {
    // A file still open here was never closed by its run; close it rather than leak it.
    finishBodyFile();
    capture = nullptr;
    timeRecorder = nullptr;
    sink = Sink::StandardOutput;
    outputFailed = false;
    outputBytes = 0;

    position = NozzlePosition{};
    positionWritten = false;
    clearStartXY();
    supportFilament = 0.0;
    extrusionValue = 0.0;
    lastRetractionE = -10000.0;
    currentTool = 0;
    printTime = 0.0;
    feedSeconds = 0.0;
    feedPosition = {};
    fanPercent.fill(-1);
    extrusionPerMm.fill(0.0);
    usedFilament.fill(0.0);
    currentFeed = 0;
    retracted = false;
    flavor = 0;
    extrusionLetter = 'E';
    previewPaths.clear();
    moveEstimator.reset();

    // Everything else a run leaves behind starts afresh too, so that the same scene sliced
    // twice in one session gives the same bytes and the same standby planning.
    previousToolWas100 = false;
    headLifted = false;
    wipeTowerMode = false;
    pathType = kPathTravel;
    targetZ = 0;
    toolSwitchLiftZ = 0.0;
    dryRunPosition = NozzlePosition{};
    dryRunExtrusionValue = 0.0;
    dryRunLastRetractionE = -10000.0;
    dryRunRetracted = false;
    dryRunTime = 0.0;
    dryRunEstimator.reset();
    // Until the body writer knows better, every nozzle may be cold and prints to the end, and
    // no cartridge has been left at a tool change.
    nozzleHeat.reset(feedSeconds);
    toolChangeRetracted.fill(false);
    lastUseLayer.fill(kUsedToTheEnd);
}

void GcodeEmitter::setZ(int z) { targetZ = z; }

void GcodeEmitter::writeMove(const IntPoint& target, int speed, int lineWidth) {
    moveImpl(target, speed, lineWidth, false);
}

double GcodeEmitter::writeMoveMeasured(const IntPoint& target, int speed, int lineWidth) {
    return moveImpl(target, speed, lineWidth, true);
}

double GcodeEmitter::moveImpl(const IntPoint& target, int speed, int lineWidth, bool measured) {
    if (target.X == position.x && target.Y == position.y && position.z == targetZ) return 0.0;

    const double extrusionBefore = extrusionValue;
    if (previewPaths.empty() || previewPaths.back().pathType != pathType) {
        PreviewPath path;
        path.pathType = pathType;
        path.extruder = currentTool;
        path.points.push_back({position.x / 1000.0, position.y / 1000.0, position.z / 1000.0});
        previewPaths.push_back(std::move(path));
    }
    previewPaths.back().points.push_back({target.X / 1000.0, target.Y / 1000.0, targetZ / 1000.0});

    // A retraction on the wipe tower lifted the head by a layer when no cartridge hops; the
    // first move away from the tower lowers it again.
    if (!measured && headLifted && !wipeTowerMode && zHop[0] == 0 && zHop[1] == 0) {
        emitHeadLift(position.z);
        headLifted = false;
    }

    bool supportCounted = false;
    double length = 0.0;
    if (lineWidth != 0) {
        if (retracted) unretract(extrusionBefore, supportCounted);
        const double dx = (target.X - position.x) / 1000.0;
        const double dy = (target.Y - position.y) / 1000.0;
        length = std::sqrt(dx * dx + dy * dy);
        const double perMm = (!measured && pathType == kPathWipeTower)
                                 ? fullFlowExtrusionPerMm
                                 : settingOf(extrusionPerMm, currentTool);
        extrusionValue += length * (lineWidth / 1000.0) * perMm;
    }

    // The same bytes as " F%i", " X%0.3f Y%0.3f", " Z%0.3f" and " %c%0.5f" would give.
    std::string& line = moveLine;
    line.assign(lineWidth != 0 ? "G1" : "G0");
    if (speed != currentFeed) {
        line += " F";
        appendGcodeInt(line, speed * 60);
        currentFeed = speed;
    }
    if (target.X != position.x || target.Y != position.y) {
        line += " X";
        appendGcodeMillimetres(line, target.X);
        line += " Y";
        appendGcodeMillimetres(line, target.Y);
    }
    if (lineWidth != 0 && pathType == kPathSupport && !supportCounted)
        supportFilament += extrusionValue - extrusionBefore;
    if (targetZ != position.z) {
        line += " Z";
        appendGcodeMillimetres(line, targetZ);
    }
    if (lineWidth != 0) {
        line += ' ';
        line += extrusionLetter;
        appendGcodeFixed(line, extrusionValue, 5);
    }
    line += '\n';
    put(line);

    position = {static_cast<std::int32_t>(target.X), static_cast<std::int32_t>(target.Y), targetZ};
    positionWritten = true;
    startX = position.x;
    startY = position.y;
    planMotion(target.X / 1000.0, target.Y / 1000.0, targetZ / 1000.0, extrusionValue, speed);
    return lineWidth != 0 ? length : 0.0;
}

void GcodeEmitter::unretract(double extrusionBefore, bool& supportCounted) {
    // The hop returns the head to the height of the last move. The first move of a print
    // un-retracts after the switch from no cartridge, which lifted nothing by a hop, and no
    // move has set a height yet: lowering to the reset height 0 would drive the nozzle into
    // the plate.
    if (positionWritten && settingOf(zHop, currentTool) > 0)
        emitLine("G1 Z%0.3f\n", static_cast<float>(position.z) / 1000.0f);
    if (usesFirmwareUnretract(flavor)) {
        emitLine("G11\n");
    } else {
        extrusionValue += settingOf(retractionPrime, currentTool);
        const int speed = settingOf(retractionSpeed, currentTool);
        emitLine("G1 F%i %c%0.5f\n", speed * 60, extrusionLetter, extrusionValue);
        currentFeed = speed;
        planMotion(position.x / 1000.0, position.y / 1000.0, position.z / 1000.0, extrusionValue,
                   speed);
    }
    // The reset happens only here, right after an un-retraction, never within plain extrusion.
    if (extrusionValue > kExtrusionResetLimit) {
        if (pathType == kPathSupport) {
            supportFilament += extrusionValue - extrusionBefore;
            supportCounted = true;
        }
        resetExtrusionValue();
    }
    retracted = false;
}

void GcodeEmitter::writeRetraction(bool force) {
    const double amount = settingOf(retractionAmount, currentTool);
    if (!(amount > 0.0) || retracted) return;
    if (!(extrusionValue >
          settingOf(minimalExtrusionBeforeRetraction, currentTool) + lastRetractionE) &&
        !force)
        return;

    // The extrusion value itself stays: the un-retraction returns to it plus the prime.
    const int speed = settingOf(retractionSpeed, currentTool);
    emitLine("G1 F%i %c%0.5f\n", speed * 60, extrusionLetter, extrusionValue - amount);
    currentFeed = speed;
    planMotion(position.x / 1000.0, position.y / 1000.0, position.z / 1000.0,
               extrusionValue - amount, speed);
    if (wipeTowerMode && zHop[0] == 0 && zHop[1] == 0) {
        emitHeadLift(static_cast<double>(position.z) + layerThickness);
        headLifted = true;
    }
    const int hop = settingOf(zHop, currentTool);
    if (hop > 0) emitLine("G1 Z%0.3f\n", (position.z + hop) / 1000.0);
    lastRetractionE = extrusionValue;
    retracted = true;
}

void GcodeEmitter::emitHeadLift(double z) {
    emitLine("G0 F%i Z%0.3f\n", feedOf(printSpeed), z / 1000.0);
    // The F word of this line is now the printer's feed rate: a following move at another
    // speed must write its own F, or it would run at the lifting speed.
    currentFeed = static_cast<std::int32_t>(printSpeed);
}

void GcodeEmitter::switchExtruder(int newTool) {
    if (newTool == currentTool) return;
    resetExtrusionValue();

    // Leaving the "no cartridge yet" state there is no filament to pull back, and the old tool
    // number indexes no cartridge. Every real cartridge the head leaves is pulled back by its
    // tool-change retraction, the first one too: its return pushes that much back in.
    if (!isCartridge(currentTool)) {
        currentFeed = toolChangeRetractionSpeed[0];
    } else {
        const int speed = toolChangeRetractionSpeed[currentTool];
        emitLine("G1 F%i %c%0.5f\n", speed * 60, extrusionLetter,
                 extrusionValue - toolChangeRetraction[currentTool]);
        toolChangeRetracted[currentTool] = true;
        addFeedTime(toolChangeRetraction[currentTool], speed);
        if (zHop[currentTool] > 0)
            emitLine("G1 Z%0.3f\n", (position.z + zHop[currentTool]) / 1000.0);
        currentFeed = speed;
    }
    previousToolWas100 = currentTool == kNoTool;
    currentTool = newTool;
    retracted = true;

    // The head stays lifted; the layer path buffer lowers it after the new tool's first move.
    emitLine("\n");
    toolSwitchLiftZ = position.z + toolChangeLoweringBed;
    emitHeadLift(toolSwitchLiftZ);
    emitLine("T%i\n", newTool);
    emitLine("\n");

    if (!settingOf(standbyEnabled, newTool))
        addPrintSeconds(8.5);
    else if (settingOf(preheatEnabled, newTool))
        addPrintSeconds(30.0);
    else
        addPrintSeconds(85.0);
}

void GcodeEmitter::resetExtrusionValue() {
    if (extrusionValue == 0.0 || keepsExtrusionValue(flavor)) return;
    emitLine("G92 %c0\n", extrusionLetter);
    if (isCartridge(currentTool)) usedFilament[currentTool] += extrusionValue;
    // The distance to the last retraction stays the same.
    lastRetractionE -= extrusionValue;
    extrusionValue = 0.0;
    // The printer's E axis now reads 0: the estimator must not take the reset for a move.
    setMotionE(0.0);
}

void GcodeEmitter::emitFan(int cartridge, double percent) {
    if (!isCartridge(cartridge)) return;
    // The stored value is truncated, so a fractional percent is written again on every call.
    if (percent == static_cast<double>(fanPercent[cartridge])) return;
    if (percent > 0)
        emitLine("M106 T%d S%d\n", cartridge, static_cast<int>(percent * 255 / 100));
    else
        emitLine("M107 T%d\n", cartridge);
    fanPercent[cartridge] = static_cast<std::int32_t>(percent);
}

void GcodeEmitter::writeComment(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = commentLine(format, args);
    va_end(args);
    put(line);
}

std::string GcodeEmitter::formatComment(const char* format, ...) const {
    va_list args;
    va_start(args, format);
    std::string line = commentLine(format, args);
    va_end(args);
    return line;
}

std::string GcodeEmitter::commentLine(const char* format, va_list args) const {
    std::string line = ";" + platform::vformatC(format, args);
    // Flavor 3 ends comments with its own CR before the line feed; the text stream still turns
    // that line feed into CR LF, so such a comment ends in CR CR LF.
    line += flavor == 3 ? "\r\n" : "\n";
    return line;
}

void GcodeEmitter::writeText(const std::string& text) { put(text); }

void GcodeEmitter::writeNewline() { put("\n"); }

IntPoint GcodeEmitter::currentXY() const { return IntPoint(position.x, position.y); }

IntPoint GcodeEmitter::startXY() const { return IntPoint(startX, startY); }

void GcodeEmitter::clearStartXY() {
    startX = INT32_MIN;
    startY = INT32_MIN;
}

double GcodeEmitter::filamentLengthOf(int cartridge) const {
    if (!isCartridge(cartridge)) return 0.0;
    double length = usedFilament[cartridge];
    if (cartridge == currentTool) length += extrusionValue;
    return length;
}

double GcodeEmitter::printSeconds() const { return printTime; }

void GcodeEmitter::clearTimeEstimate() { moveEstimator.clearBlocks(); }

void GcodeEmitter::planMotion(double x, double y, double z, double e, double speed) {
    const double dx = x - feedPosition[0];
    const double dy = y - feedPosition[1];
    const double dz = z - feedPosition[2];
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (speed > 0.0) feedSeconds += (length > 0.0 ? length : std::abs(e - feedPosition[3])) / speed;
    feedPosition = {x, y, z, e};
    if (timeRecorder)
        timeRecorder->plan(x, y, z, e, speed);
    else
        moveEstimator.plan(x, y, z, e, speed);
}

void GcodeEmitter::setMotionE(double e) {
    feedPosition[3] = e;
    if (timeRecorder)
        timeRecorder->setE(e);
    else
        moveEstimator.position[MotionTimeEstimator::E] = e;
}

void GcodeEmitter::addEstimatedTime() {
    if (timeRecorder) {
        timeRecorder->calculate();
        return;
    }
    printTime += moveEstimator.calculate();
    moveEstimator.clearBlocks();
}

void GcodeEmitter::addPrintSeconds(double seconds) {
    if (timeRecorder)
        timeRecorder->addSeconds(seconds);
    else
        printTime += seconds;
}

void GcodeEmitter::reportFileSize() {
    float size = static_cast<float>(outputBytes);
    if (size > 1048576) {
        size /= 1048576;
        platform::fprintfC(stdout, "Wrote %5.1f MB.\n", size);
    }
    if (size > 1024) {
        size /= 1024;
        platform::fprintfC(stdout, "Wrote %5.1f kilobytes.\n", size);
    }
}

bool GcodeEmitter::closeOutput() {
    bool ok = !outputFailed;
    if (!finishBodyFile()) ok = false;
    sink = Sink::StandardOutput;
    outputFailed = false;
    return ok;
}

bool GcodeEmitter::closeAndReport() {
    const bool ok = closeOutput();

    const int seconds = static_cast<int>(printTime);
    if (static_cast<int>(printTime / 3600) > 0)
        platform::fprintfC(stdout, "Print time: %d hours %d mins %d sec\n", seconds / 3600,
                           (seconds % 3600) / 60, seconds % 60);
    else
        platform::fprintfC(stdout, "Print time: %d mins %d sec\n", (seconds % 3600) / 60,
                           seconds % 60);

    // Only cartridge 0 is reported here; the file header carries every cartridge.
    const double filament = filamentLengthOf(0);
    platform::fprintfC(
        stdout, "Filament: %.2f meter / %.2f g\n", filament / 1000,
        static_cast<double>(static_cast<float>(filament * kReportCrossSection * kReportDensity)));
    platform::fprintfC(stdout, "support Filament: %.2f meter / %.2f g\n", supportFilament / 1000,
                       static_cast<double>(static_cast<float>(
                           supportFilament * kReportCrossSection * kReportDensity)));
    return ok;
}

void GcodeEmitter::dryRunMove(const IntPoint& target, int speed, int lineWidth) {
    if (target.X == dryRunPosition.x && target.Y == dryRunPosition.y && dryRunPosition.z == targetZ)
        return;
    if (lineWidth != 0) {
        if (dryRunRetracted) {
            // The dry run primes with the cartridge's own move for every flavor.
            dryRunExtrusionValue += settingOf(retractionPrime, currentTool);
            planAtPosition(dryRunEstimator, dryRunPosition, dryRunExtrusionValue,
                           settingOf(retractionSpeed, currentTool));
            if (dryRunExtrusionValue > kExtrusionResetLimit && !keepsExtrusionValue(flavor)) {
                dryRunLastRetractionE -= dryRunExtrusionValue;
                dryRunExtrusionValue = 0.0;
                dryRunEstimator.position[3] = 0.0;
            }
            dryRunRetracted = false;
        }
        const double dx = (target.X - dryRunPosition.x) / 1000.0;
        const double dy = (target.Y - dryRunPosition.y) / 1000.0;
        dryRunExtrusionValue += std::sqrt(dx * dx + dy * dy) * (lineWidth / 1000.0) *
                                settingOf(extrusionPerMm, currentTool);
    }
    dryRunPosition = {static_cast<std::int32_t>(target.X), static_cast<std::int32_t>(target.Y),
                      targetZ};
    dryRunEstimator.plan(target.X / 1000.0, target.Y / 1000.0, targetZ / 1000.0,
                         dryRunExtrusionValue, speed);
}

void GcodeEmitter::dryRunRetraction(bool force) {
    if (flavor == 3) return;
    const double amount = settingOf(retractionAmount, currentTool);
    if (!(amount > 0.0) || dryRunRetracted) return;
    if (!(dryRunExtrusionValue >
          settingOf(minimalExtrusionBeforeRetraction, currentTool) + dryRunLastRetractionE) &&
        !force)
        return;
    planAtPosition(dryRunEstimator, dryRunPosition, dryRunExtrusionValue - amount,
                   settingOf(retractionSpeed, currentTool));
    dryRunLastRetractionE = dryRunExtrusionValue;
    dryRunRetracted = true;
}

void GcodeEmitter::resetDryRunExtrusionValue() {
    if (dryRunExtrusionValue == 0.0 || keepsExtrusionValue(flavor)) return;
    dryRunLastRetractionE -= dryRunExtrusionValue;
    dryRunExtrusionValue = 0.0;
    dryRunEstimator.position[3] = 0.0;
}

void GcodeEmitter::clearDryRunTime() { dryRunTime = 0.0; }

void GcodeEmitter::clearToolTimes() {
    std::fill(toolTimes.begin(), toolTimes.end(), 0.0);
    std::fill(toolTimesCopy.begin(), toolTimesCopy.end(), 0.0);
}

void GcodeEmitter::planAtPosition(MotionTimeEstimator& estimator, const NozzlePosition& at,
                                  double e, double speed) {
    estimator.plan(at.x / 1000.0, at.y / 1000.0, at.z / 1000.0, e, speed);
}

void GcodeEmitter::emitLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = platform::vformatC(format, args);
    va_end(args);
    put(line);
}

bool GcodeEmitter::finishBodyFile() {
    if (sink != Sink::BodyFile) return true;
    sink = Sink::StandardOutput;
    if (!pending.empty()) {
        try {
            bodyFile.hand(pending);
        } catch (const std::bad_alloc&) {
            // No room to queue the last text: the run ends on the shortage, and the file is
            // closed without that text rather than left open.
            pending.clear();
            bodyFile.close();
            throw;
        }
    }
    return bodyFile.close();
}

void GcodeEmitter::deliver(const char* text, std::size_t size, std::size_t lineFeeds) {
    switch (sink) {
        case Sink::Nowhere:
            return;  // the body file failed to open: write nothing anywhere
        case Sink::StandardOutput:
            if (std::fwrite(text, 1, size, stdout) != size) outputFailed = true;
            outputBytes += static_cast<std::int64_t>(size);
            return;
        case Sink::BodyFile:
            pending.append(text, size);
            // The file stores every line feed as CR LF.
            if (lineFeeds == kCountLineFeeds)
                lineFeeds = static_cast<std::size_t>(std::count(text, text + size, '\n'));
            outputBytes += static_cast<std::int64_t>(size + lineFeeds);
            if (pending.size() >= kHandOverBytes) bodyFile.hand(pending);
            return;
    }
}
