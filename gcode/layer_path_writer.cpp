// Writing a planned layer through the emitter: the model layers and the raft layers.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "gcode/layer_path_buffer.h"
#include "gcode/preheat_planning.h"
#include "platform/numeric_locale.h"

namespace {

constexpr int kCartridges = GcodeEmitter::kMaxCartridges;

// The first use of a cartridge in the print starts from this E value, so the first extrusion
// move primes the freshly loaded nozzle by 20 mm.
constexpr double kFirstUsePrimeE = -20.0;
// The small-layer lift: 3 mm up, then 20 mm away in +X (in -X where +X would leave the bed)
// while the layer cools.
constexpr int kSmallLayerLift = 3000;
constexpr int kSmallLayerSideStep = 20000;
// The raft-base fan line of the print's first move: 12 % (S31 of 255).
constexpr int kFirstMoveFanValue = 31;
constexpr int kFirstMoveFanPercent = 12;

bool isCartridge(int tool) { return tool >= 0 && tool < kCartridges; }

// A per-cartridge emitter setting of a tool number; a number without a cartridge reads zero.
template <typename T>
T ofTool(const std::array<T, kCartridges>& values, int tool) {
    return isCartridge(tool) ? values[tool] : T{};
}

// F words carry mm/min; a speed held as a double is truncated to whole mm/s first.
int feedOf(double speed) { return static_cast<int>(speed) * 60; }

// Temperatures in the heat-up lines: the shortest decimal of up to six significant digits.
std::string temperatureText(double celsius) { return platform::formatC("%g", celsius); }

// Vector length with the square root truncated to whole micrometres.
std::int64_t truncatedLength(const IntPoint& a, const IntPoint& b) {
    const std::int64_t dx = a.X - b.X;
    const std::int64_t dy = a.Y - b.Y;
    return static_cast<std::int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

IntPoint minus(const IntPoint& a, const IntPoint& b) { return IntPoint(a.X - b.X, a.Y - b.Y); }

// XY distance in mm, as the spiral ramp sums it: each step in single precision.
float spiralStep(const IntPoint& a, const IntPoint& b) {
    const double dx = (b.X - a.X) / 1000.0;
    const double dy = (b.Y - a.Y) / 1000.0;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace

void LayerPathBuffer::writeLayer(bool liftHead, int layerThickness, int layerNumber,
                                 std::vector<int>& firstUseList,
                                 const std::vector<PathTimeRecord>& pathTimes,
                                 const std::vector<double>& preheatStartTimes, bool firstLayer) {
    writePaths(WriteMode::Layer, liftHead, layerThickness, layerNumber, &firstUseList, &pathTimes,
               &preheatStartTimes, firstLayer);
}

void LayerPathBuffer::writeRaftLayer(bool liftHead, int layerThickness, bool firstLayer) {
    writePaths(WriteMode::RaftLayer, liftHead, layerThickness, 0, nullptr, nullptr, nullptr,
               firstLayer);
}

double LayerPathBuffer::writeRaftBaseMeasured(bool liftHead, int layerThickness, bool firstLayer) {
    return writePaths(WriteMode::RaftBaseMeasured, liftHead, layerThickness, 0, nullptr, nullptr,
                      nullptr, firstLayer);
}

double LayerPathBuffer::writePaths(WriteMode mode, bool liftHead, int layerThickness,
                                   int layerNumber, std::vector<int>* firstUseList,
                                   const std::vector<PathTimeRecord>* times,
                                   const std::vector<double>* preheatStarts, bool firstLayer) {
    GcodeEmitter& e = emitter;
    const bool modelLayer = mode == WriteMode::Layer;
    const bool measured = mode == WriteMode::RaftBaseMeasured;

    std::array<bool, kCartridges> preheatWritten{};
    e.previewPaths.clear();
    int lastTool = e.currentTool;
    const PathStyle* lastStyle = nullptr;
    bool toolSwitched = false;
    bool firstToolChange = false;
    double measuredLength = 0.0;

    // The paths from .. end - 1, just written, for the nozzles' heat bounds, with the preheat
    // plan's estimate of them: what their records add to their cartridges' estimated times in
    // the layer. A path the plan did not time leaves the estimate unknown.
    std::array<double, kCartridges> estimatedSoFar{};
    const auto passPaths = [&](size_t from, size_t end) {
        if (!modelLayer) return;
        double estimated = 0.0;
        bool timed = true;
        for (size_t k = from; k < end; ++k) {
            const PathTimeRecord* record = k < times->size() ? &(*times)[k] : nullptr;
            if (record == nullptr || record->time < 0.0 || !isCartridge(record->cartridge)) {
                timed = false;
                continue;
            }
            double& soFar = estimatedSoFar[record->cartridge];
            estimated += record->time - soFar;
            soFar = record->time;
        }
        e.nozzleHeat.passMoves(e.feedSeconds, timed ? estimated : -1.0);
    };
    // What was written since the last layer's paths (the raft, the layer change) counts before
    // this layer sets any nozzle anew; the plan has no estimate of it.
    if (modelLayer) e.nozzleHeat.passMoves(e.feedSeconds, 0.0);

    // The very first move of the print goes at the first-layer (or raft base) speed and width.
    const int firstSpeed =
        static_cast<int>(e.adhesionType == 3 ? e.raftBaseSpeed : e.bottomLayerSpeed);
    const int firstWidth = static_cast<int>(e.firstLayerLineWidth);

    // The last path of each cartridge in this layer: with it and the cartridge's last layer,
    // whether a cartridge still prints after a given path.
    std::array<std::ptrdiff_t, kCartridges> lastPathOf{};
    lastPathOf.fill(-1);
    for (size_t k = 0; k < paths.size(); ++k) {
        if (isCartridge(paths[k].extruder))
            lastPathOf[paths[k].extruder] = static_cast<std::ptrdiff_t>(k);
    }
    const auto neededAfter = [&](int cartridge, size_t k) {
        return isCartridge(cartridge) && (e.lastUseLayer[cartridge] > layerNumber ||
                                          lastPathOf[cartridge] > static_cast<std::ptrdiff_t>(k));
    };

    // A spiralized path (the outer wall above the bottom layers) climbs from the layer's
    // height to the next layer's; every other path of the layer prints at the layer's height.
    const int layerZ = e.targetZ;

    size_t n = 0;
    while (n < paths.size()) {
        const PlannedPath& path = paths[n];
        const PathStyle& style = *path.style;
        const bool firstPoint = firstLayer && n == 0;

        if (path.extruder != lastTool) {
            const int tool = path.extruder;
            if (modelLayer) {
                if (isCartridge(tool) && !e.toolSeen[tool]) {
                    firstUseList->push_back(tool);
                    firstUseList->push_back(layerNumber);
                    e.toolSeen[tool] = true;
                    // The first selection of a cartridge, whichever it is, gets the first-use
                    // setting. The raft's cartridge is listed only when the body switches back
                    // to it: a tool change left it, and its return is no first use.
                    firstToolChange = !e.toolChangeRetracted[tool];
                }
                std::array<bool, kCartridges> needed{};
                for (int i = 0; i < kCartridges; ++i) needed[i] = neededAfter(i, n);
                writeToolSwitchTemperatures(tool, firstToolChange, *preheatStarts, needed);
            }
            const bool fromNoTool = !isCartridge(e.currentTool);
            e.switchExtruder(tool);
            lastTool = tool;
            if (modelLayer && isCartridge(tool)) {
                if (!fromNoTool) e.nozzleHeat.passToolChange(e.feedSeconds);
                waitForNozzle(tool, fromNoTool);
            }
            if (modelLayer && firstToolChange) {
                e.writeComment("first toolchange setting");
                e.writeText(platform::formatC("G92 %c%0.5f\n", e.extrusionLetter, kFirstUsePrimeE));
                e.setMotionE(kFirstUsePrimeE);
                e.writeNewline();
            }
            if (!measured) toolSwitched = true;
        } else if (path.retract) {
            e.writeRetraction(false);
        }

        if (std::strcmp(style.name, "travel") != 0 && &style != lastStyle) {
            e.writeComment("TYPE:%s", style.name);
            if (!measured) e.writeComment("EXTRUDER : %d", e.currentTool);
            lastStyle = &style;
            if (modelLayer) e.wipeTowerMode = std::strcmp(style.name, "WIPE_TOWER") == 0;
        }
        e.pathType = pathTypeForStyle(style.name, e.pathType);
        const int speed = scaledSpeed(style);

        // After a climbing wall the head comes back down where the next extrusion starts, not
        // over the wall it has just laid.
        if (style.lineWidth != 0 && e.targetZ != layerZ) {
            e.setZ(layerZ);
            e.writeMove(e.currentXY(), static_cast<int>(e.printSpeed), 0);
        }

        if (const size_t next = mergeShortSegments(n, speed)) {
            passPaths(n, next);
            n = next;  // the merged paths are consumed, without a preheat check
            continue;
        }

        if (style.spiralize && style.lineWidth != 0) {
            writeSpiral(path, speed, layerThickness, layerZ);
        } else {
            size_t k = 0;
            if (firstPoint && !path.points.empty()) {
                e.writeMove(path.points[0], firstSpeed, firstWidth);
                e.firstMovePending = false;
                k = 1;
            }
            for (; k < path.points.size(); ++k) {
                if (!measured && e.firstMovePending) {
                    e.writeMove(path.points[0], firstSpeed, firstWidth);
                    // The stored fan value is a whole percent and so never the 12.5 % of the
                    // raft base: the line is written with every first move.
                    if (e.raftBaseFanControl && isCartridge(e.currentTool)) {
                        e.writeText(
                            platform::formatC("M106 T%d S%d\n", e.currentTool, kFirstMoveFanValue));
                        e.fanPercent[e.currentTool] = kFirstMoveFanPercent;
                    }
                }
                if (measured)
                    measuredLength += e.writeMoveMeasured(path.points[k], speed, style.lineWidth);
                else
                    e.writeMove(path.points[k], speed, style.lineWidth);

                if (toolSwitched && modelLayer) {
                    if (!e.firstMovePending) writeRestartLines(firstToolChange);
                    toolSwitched = false;
                    firstToolChange = false;
                } else if (toolSwitched && mode == WriteMode::RaftLayer &&
                           e.toolSwitchLiftZ != e.position.z && !e.firstLayerOverRaft) {
                    // Lower the head back from the switch lift; the line is held back while the
                    // first layer over the raft is pending.
                    e.writeText(
                        platform::formatC("G0 F%i Z%0.3f\n", feedOf(e.printSpeed),
                                          (e.toolSwitchLiftZ - e.toolChangeLoweringBed) / 1000.0));
                    e.currentFeed = static_cast<int>(e.printSpeed);
                    toolSwitched = false;
                }
                if (!measured) e.firstMovePending = false;
                if (mode == WriteMode::RaftLayer) e.firstLayerOverRaft = false;
            }
        }
        passPaths(n, n + 1);

        if (modelLayer && e.cartridgeCount > 1 && isCartridge(lastTool)) {
            const int other = otherCartridge(lastTool);
            const double start = preheatStartOf(*preheatStarts, lastTool);
            if (start != -1.0 && n < times->size() && (*times)[n].time > start &&
                (*times)[n].cartridge == lastTool && !preheatWritten[lastTool] &&
                ofTool(e.preheatEnabled, other) && !ofTool(e.unusedCartridges, other) &&
                neededAfter(other, n)) {
                e.writeText(platform::formatC(
                    "M104 T%d S%s\t;------------------------> preheat code", other,
                    temperatureText(ofTool(e.printTemperature, other)).c_str()));
                e.writeNewline();
                preheatWritten[lastTool] = true;
                e.nozzleHeat.setTarget(other, ofTool(e.printTemperature, other));
            }
        }
        ++n;
    }

    e.addEstimatedTime();
    writeSmallLayerLift(liftHead);
    // The lift's dwell holds the head for just its length.
    if (modelLayer && liftHead && extraDelay > 0.0) e.nozzleHeat.pass(extraDelay, extraDelay);
    return measuredLength;
}

void LayerPathBuffer::writeToolSwitchTemperatures(int tool, bool firstToolChange,
                                                  const std::vector<double>& preheatStarts,
                                                  const std::array<bool, kCartridges>& needed) {
    GcodeEmitter& e = emitter;
    NozzleHeatBounds& heat = e.nozzleHeat;
    // No preheat planned for this cartridge's stint: a cartridge that preheats then stays hot
    // rather than standing by.
    const bool noPreheatPlanned = preheatStartOf(preheatStarts, tool) == -1.0;
    const char* const label = firstToolChange ? "(first tool change)" : "";
    // A nozzle that nothing after this change needs is switched off once, as the start block
    // leaves a cartridge the print never uses cold; it gets no standby line.
    const auto switchOff = [&](int i, std::string& text) {
        if (needed[i]) return false;
        if (!e.unusedCartridges[i] && !heat.switchedOff(i)) {
            text += platform::formatC(
                "M104 T%d S0\t\t;Turn off the %dth nozzle - not used any more\n", i, i);
            heat.switchOff(i);
        }
        return true;
    };
    const auto standBy = [&](int i, std::string& text) {
        text +=
            platform::formatC("M104 T%d S%s\t\t;Heat up the %dth nozzle - standby temperature%s\n",
                              i, temperatureText(e.standbyTemperature[i]).c_str(), i, label);
        heat.setTarget(i, e.standbyTemperature[i]);
    };

    const int count = std::min<int>(e.cartridgeCount, kCartridges);
    if (firstToolChange) {
        std::string text = platform::formatC(
            "M104 T%d S%s\t\t;Heat up the %dth nozzle - print temperature(first tool change)\n",
            tool, temperatureText(ofTool(e.printTemperature, tool)).c_str(), tool);
        heat.setTarget(tool, ofTool(e.printTemperature, tool));
        // Every nozzle the change leaves behind, not only the other of a pair: on a printer with
        // more cartridges the one the head leaves may be any of them.
        for (int i = 0; i < count; ++i) {
            if (i == tool || switchOff(i, text)) continue;
            if (i == otherCartridge(tool) && e.standbyEnabled[i] && !e.unusedCartridges[i] &&
                !(e.preheatEnabled[i] && noPreheatPlanned))
                standBy(i, text);
        }
        e.writeText(text);
        e.writeNewline();
        return;
    }

    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i != tool && switchOff(i, text)) continue;
        if (!e.standbyEnabled[i]) continue;
        if (i == tool) {
            text +=
                platform::formatC("M104 T%d S%s\t\t;Heat up the %dth nozzle - print temperature\n",
                                  i, temperatureText(e.printTemperature[i]).c_str(), i);
            heat.setTarget(i, e.printTemperature[i]);
        } else if (!e.unusedCartridges[i] && !(e.preheatEnabled[i] && noPreheatPlanned))
            standBy(i, text);
    }
    if (text.empty()) return;
    e.writeNewline();
    e.writeText(text);
    e.writeNewline();
}

void LayerPathBuffer::waitForNozzle(int tool, bool fromNoTool) {
    GcodeEmitter& e = emitter;
    NozzleHeatBounds& heat = e.nozzleHeat;
    const double print = e.printTemperature[tool];
    // The start block waits for the nozzle the print starts with; any other nozzle that may be
    // below its print temperature is waited for here, before its prime, so it never extrudes
    // cold: every nozzle's first use, and a return the bound cannot prove hot. One sure to be
    // hot is not waited for: the head would only stand over the part.
    if (!fromNoTool && !heat.atLeast(tool, print)) {
        e.writeText(
            platform::formatC("M109 T%d S%s\t\t;Wait for the %dth nozzle - print temperature\n",
                              tool, temperatureText(print).c_str(), tool));
        // The head stands still until the nozzle is hot: as long as its way up from the bound
        // may take (without end from a temperature not known) for the nozzles that cool
        // meanwhile, no time at all for those that heat.
        heat.pass(0.0, heat.longestWait(tool, print));
    }
    heat.settle(tool, print);
}

void LayerPathBuffer::writeRestartLines(bool firstToolChange) {
    GcodeEmitter& e = emitter;
    const int tool = e.currentTool;
    // The switch pulled the filament back by the tool-change retraction; declaring the E axis
    // there makes the next extrusion push it forward again. A first use already declared its
    // own prime, and leaving the "no tool yet" state pulled nothing back.
    if (!firstToolChange && !e.previousToolWas100) {
        const double value = -ofTool(e.toolChangeRetraction, tool);
        e.writeText(platform::formatC("G92 %c%0.5f\n", e.extrusionLetter, value));
        e.setMotionE(value);
    }
    const double extraRestart = ofTool(e.toolChangeExtraRestart, tool);
    if (extraRestart != 0.0) {
        const int speed = ofTool(e.toolChangeExtraRestartSpeed, tool);
        if (speed != 0) {
            e.writeText(
                platform::formatC("G1 F%i %c%0.5f\n", speed * 60, e.extrusionLetter, extraRestart));
            e.currentFeed = speed;
            e.addFeedTime(std::abs(extraRestart - e.plannedE()), speed);
        }
        e.writeText("G92 E0\n");
        e.setMotionE(0.0);
    }
    // The switch left the head lifted; bring it back to the layer.
    if (e.toolSwitchLiftZ != e.position.z) {
        e.writeText(
            platform::formatC("G0 F%i Z%0.3f\n", feedOf(e.printSpeed), e.position.z / 1000.0));
        e.currentFeed = static_cast<int>(e.printSpeed);
    }
}

size_t LayerPathBuffer::mergeShortSegments(size_t n, int speed) {
    GcodeEmitter& e = emitter;
    const PlannedPath& path = paths[n];
    const PathStyle* travel = &travelStyles[slotOf(extruder)];
    if (path.points.size() != 1 || path.style == travel) return 0;
    const int width = path.style->lineWidth;
    const int reach = 2 * width;
    if (!isShorterThan(minus(e.currentXY(), path.points[0]), reach)) return 0;

    IntPoint last = path.points[0];
    size_t end = n + 1;
    while (end < paths.size() && paths[end].points.size() == 1 &&
           isShorterThan(minus(last, paths[end].points[0]), reach)) {
        last = paths[end].points[0];
        ++end;
    }
    if (paths[end - 1].style == travel) --end;
    // A pair of close points is written as it is; only longer runs are merged.
    if (end <= n + 2) return 0;

    // Each pair of points becomes one move to its midpoint, with the width scaled so the
    // pair's filament is laid along the shorter merged move.
    IntPoint previous = e.currentXY();
    for (size_t x = n; x + 1 < end; x += 2) {
        const IntPoint& a = paths[x].points[0];
        const IntPoint& b = paths[x + 1].points[0];
        const std::int64_t oldLength = truncatedLength(previous, a);
        const IntPoint mid((a.X + b.X) / 2, (a.Y + b.Y) / 2);
        const std::int64_t newLength = truncatedLength(e.currentXY(), mid);
        if (newLength > 0) e.writeMove(mid, speed, static_cast<int>(width * oldLength / newLength));
        previous = b;
    }
    e.writeMove(paths[end - 1].points[0], speed, width);
    return end;
}

void LayerPathBuffer::writeSpiral(const PlannedPath& path, int speed, int layerThickness,
                                  int layerZ) {
    GcodeEmitter& e = emitter;
    // The head climbs one layer thickness along the path, in proportion to the length printed.
    float total = 0.0f;
    IntPoint previous = e.currentXY();
    for (const IntPoint& point : path.points) {
        total += spiralStep(previous, point);
        previous = point;
    }
    const float startZ = static_cast<float>(layerZ);
    const float thickness = static_cast<float>(layerThickness);
    float done = 0.0f;
    previous = e.currentXY();
    for (const IntPoint& point : path.points) {
        done += spiralStep(previous, point);
        previous = point;
        // A path of no length has nothing to climb along: it stays at its start height and
        // leaves the climb to the paths after it.
        const float z = total > 0.0f ? thickness * done / total + startZ : startZ;
        e.setZ(static_cast<int>(z));
        e.writeMove(point, speed, path.style->lineWidth);
    }
}

void LayerPathBuffer::writeSmallLayerLift(bool liftHead) {
    GcodeEmitter& e = emitter;
    if (!liftHead || !(extraDelay > 0.0)) return;
    // Lift the head off the small layer and park it beside it while the layer cools.
    e.writeComment("Small layer, adding delay of %f", extraDelay);
    e.writeRetraction(true);
    // Held under the printer's height, and never lower than the head already is: the lift is
    // there to take the nozzle off the layer.
    const std::int64_t lifted = std::max<std::int64_t>(
        e.position.z,
        std::min<std::int64_t>(std::int64_t{e.position.z} + kSmallLayerLift, headRoom.maxZ));
    const int speed = travelStyles[slotOf(extruder)].speed;
    if (lifted != e.position.z) {
        e.setZ(static_cast<int>(lifted));
        e.writeMove(e.currentXY(), speed, 0);
    }
    const std::int64_t parkX = sideStepFrom(e.position.x);
    if (parkX != e.position.x) e.writeMove(IntPoint(parkX, e.position.y), speed, 0);
    e.writeText(platform::formatC("G4 P%d\n", static_cast<int>(extraDelay * 1000)));
    e.addPrintSeconds(extraDelay);
}

LayerStart LayerPathBuffer::endAfterWriting(bool liftHead) const {
    // Every path is written through to its last point (merged runs and spirals end there too);
    // a layer without paths leaves the head and the cartridge where they were.
    LayerStart end = start;
    for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
        if (path->points.empty()) continue;
        end.position = path->points.back();
        end.lastMove = end.position;
        break;
    }
    if (!paths.empty()) end.tool = paths.back().extruder;
    if (liftHead && extraDelay > 0.0) {
        end.position = IntPoint(sideStepFrom(end.position.X), end.position.Y);
        end.lastMove = end.position;
    }
    return end;
}

std::int64_t LayerPathBuffer::sideStepFrom(std::int64_t x) const {
    if (x <= headRoom.maxX - kSmallLayerSideStep) return x + kSmallLayerSideStep;
    if (x >= headRoom.minX + kSmallLayerSideStep) return x - kSmallLayerSideStep;
    return x;
}
