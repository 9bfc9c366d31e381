// The start of the G-code body: the layer count, then either the raft under the models (base,
// interface and surface layers, printed by the adhesion cartridge) or a single priming
// extrusion when the print has no raft.

#include <QLoggingCategory>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "slicer/engine_host.h"
#include "engine/infill.h"
#include "engine/path_style.h"
#include "engine/wall_stage.h"
#include "slicer/zelk_fff_processor.h"
#include "gcode/layer_path_buffer.h"
#include "platform/numeric_locale.h"
#include "profiles/machine_profile.h"
#include "engine/volume_container.h"

// The body writer's diagnostics category (gcode_body.cpp).
Q_DECLARE_LOGGING_CATEGORY(gcodeBodyLog)

namespace {

// Raft bases shorter than this (mm of extrusion) do not hold on the bed of printers that
// measure it; the window then warns the user.
constexpr double kShortestRaftBase = 780.0;

// Material words that print the raft hotter and, on the base, wait for the nozzle.
bool hotRaftMaterial(const std::string& material) { return material == "PLA" || material == "ETC"; }

// The raft temperature: the raised value, held down by the profile's maximum print temperature
// when the profile carries a real limit. Without one (no profile, or limits never loaded) the
// raised value stands: capping at an unset maximum of 0 would switch the heater off.
int cappedTemperature(int raised, const SliceProfile* profile) {
    if (!profile) return raised;
    const RangedDouble& limit = profile->print_temperature;
    if (limit.max <= 0 || limit.max < limit.min) return raised;
    return std::min(raised, static_cast<int>(limit.max));
}

// A style's speed, or the fallback when the raft speed is unset.
int raftSpeed(int speed, int fallback) { return speed <= 0 ? fallback : speed; }

}  // namespace

void ZELKfffProcessor::writeRaftLayers(VolumeContainer& scene) {
    emitter.writeComment("Layer count: %d", maxLayerCount);
    qCDebug(gcodeBodyLog, "writeGcode 1");
    modelHeight = 0;
    emitter.previewPaths.clear();
    if (mainWindow) mainWindow->clearPreview();
    if (configs.empty()) {
        qCDebug(gcodeBodyLog, "writeGcode 4");
        return;
    }

    const MachineProfile& machine = currentMachineProfile;
    const ConfigSettings& first = configs[0];
    const bool raft = first.raftBaseThickness > 0 && first.raftInterfaceThickness > 0;
    if (!raft) {
        emitter.writeText(platform::formatC("G1 F%d E%lf", first.retractionSpeed * 60,
                                            machine.raft_base_retraction_amount.value));
        emitter.writeText("\n");
        qCDebug(gcodeBodyLog, "writeGcode 4");
        return;
    }
    qCDebug(gcodeBodyLog, "writeGcode 2");
    qCDebug(gcodeBodyLog, "writeGcode 3");

    // The raft cartridge; an index without settings falls back to the first, as the raft
    // outline stage does.
    const int a = recordOrFirst(first.adhesionExtruder, static_cast<int>(configs.size()));
    const ConfigSettings& c = configs[a];
    const std::vector<SliceProfile> noProfiles;
    const std::vector<SliceProfile>& profiles =
        mainWindow ? mainWindow->sliceProfiles() : noProfiles;
    const SliceProfile* profile =
        static_cast<std::size_t>(a) < profiles.size() ? &profiles[a] : nullptr;
    const int firstAdhesion = !profiles.empty() ? profiles[0].platform_adhesion.value
                              : mainWindow      ? mainWindow->platformAdhesion()
                                                : 0;

    const PathStyle baseStyle(raftSpeed(c.raftBaseSpeed, c.bottomLayerSpeed), c.raftBaseLinewidth,
                              "RAFT");
    const PathStyle interfaceStyle(raftSpeed(c.raftInterfaceSpeed, c.bottomLayerSpeed),
                                   c.raftInterfaceLinewidth, "RAFT");
    const PathStyle surfaceStyle(raftSpeed(c.raftSurfaceSpeed, c.printSpeed),
                                 c.raftSurfaceLinewidth, "RAFT");

    std::vector<int> flows;
    std::vector<int> travelSpeeds;
    std::vector<int> retractionDistances;
    for (const ConfigSettings& cfg : configs) {
        flows.push_back(cfg.filamentFlow);
        travelSpeeds.push_back(cfg.moveSpeed);
        retractionDistances.push_back(cfg.retractionMinimalDistance);
    }

    // With the incline on, each raft layer reaches one step further out than the one below;
    // the top surface layer covers the whole outline.
    const int step = c.raftInclineEnabled ? c.raftBaseLinewidth / 3 : 0;
    const int surfaceLayers = c.raftSurfaceLayers;
    const int temperature = c.print_temperature;
    const bool temperatureControl = c.raftTemperatureControl != 0;
    const bool spiralize = c.spiralizeMode != 0;
    const PolygonSet& outline = scene.raftOutline;

    // Hands a written raft layer to the preview.
    auto toPreview = [this] {
        if (mainWindow) mainWindow->addPreviewLayer(emitter.previewPaths);
        emitter.previewPaths.clear();
    };

    // Base.
    if (c.raftFanSpeed != 0) emitter.emitFan(a, c.raftFanSpeed);
    emitter.writeText("\n");
    emitter.writeComment("LAYER:-3");
    emitter.writeComment("RAFT BASE");
    if (machine.raft_base_fan_control_enabled) emitter.emitFan(a, 12.5);
    if (temperatureControl) {
        // The start block leaves the raft cartridge heating without waiting when the raft
        // controls its temperature, so the base always waits until the nozzle is hot: printing
        // the first lines with a cold nozzle would leave the raft without hold on the bed.
        const int raise = hotRaftMaterial(c.material) ? 30 : 20;
        emitter.writeText(
            platform::formatC("M109 T%i S%d", a, cappedTemperature(temperature + raise, profile)));
        emitter.writeText("\n");
    }
    emitter.writeText(platform::formatC("G1 F%d E%lf", c.retractionSpeed * 60,
                                        machine.raft_base_retraction_amount.value));
    emitter.writeText("\n");
    {
        LayerPathBuffer buffer(emitter, travelSpeeds, retractionDistances, spiralize);
        buffer.extruder = a;
        emitter.setZ(c.raftBaseThickness);
        emitter.writeMove(emitter.currentXY(), c.moveSpeed, 0);
        emitter.configureFlow(c.raftBaseThickness, c.filamentDiameter, flows, first.wipeTowerFlow);

        const int baseShrink = (surfaceLayers + 1) * step;
        buffer.addPolygonsInOrder(scene.skirt, baseStyle);
        buffer.addPolygonsInOrder(outline.offset(-baseShrink, ClipperLib::jtMiter), baseStyle);
        const int areaShrink = c.raftInsetEnabled ? c.raftInsetOffset + baseShrink : baseShrink;
        const PolygonSet area = outline.offset(-areaShrink, ClipperLib::jtMiter);
        if (c.raftInsetEnabled) buffer.addPolygonsInOrder(area, baseStyle);
        PolygonSet lines;
        fillRaftBaseLines(area, lines, c.raftBaseLinewidth, c.raftLineSpacing, c.infillOverlap, 0);
        buffer.addPolygonsInOrder(lines, baseStyle);

        if (machine.raft_base_pathLengthLimit_enabled && firstAdhesion == 3) {
            const double length = buffer.writeRaftBaseMeasured(false, c.raftBaseThickness, true);
            platform::fprintfC(stdout, "raftPathLength = %f\n", length);
            raftWarning = length < kShortestRaftBase;
            std::printf(raftWarning ? "raftPathLength limit (<780)\n"
                                    : "raftPathLength not limit (>=780)\n");
            std::fflush(stdout);
        } else {
            buffer.writeRaftLayer(false, c.raftBaseThickness, true);
            raftWarning = false;
        }
        toPreview();
    }

    // Interface.
    if (c.raftFanSpeed != 0) emitter.emitFan(a, c.raftFanSpeed);
    emitter.writeText("\n");
    emitter.writeComment("LAYER:-2");
    emitter.writeComment("RAFT INTERFACE");
    if (machine.raft_base_fan_control_enabled) emitter.emitFan(a, 25.0);
    if (temperatureControl) {
        int raise = 0;
        if (surfaceLayers == 1) {
            raise = 10;
        } else if (surfaceLayers >= 2) {
            raise = hotRaftMaterial(c.material) ? 13 : 10;
        }
        emitter.writeText(
            platform::formatC("M104 T%i S%d", a, cappedTemperature(temperature + raise, profile)));
        emitter.writeText("\n");
    }
    {
        LayerPathBuffer buffer(emitter, travelSpeeds, retractionDistances, spiralize);
        emitter.setZ(c.raftBaseThickness + c.raftInterfaceThickness);
        emitter.configureFlow(c.raftInterfaceThickness, c.filamentDiameter, flows,
                              first.wipeTowerFlow);
        const PolygonSet area = outline.offset(-surfaceLayers * step, ClipperLib::jtMiter);
        buffer.addPolygonsInOrder(area, interfaceStyle);
        PolygonSet lines;
        fillWithLines(area, lines, c.raftInterfaceLinewidth, c.raftInterfaceLineSpacing,
                      c.infillOverlap, surfaceLayers > 0 ? 45 : 90);
        buffer.addPolygonsInOrder(lines, interfaceStyle);
        buffer.writeRaftLayer(false, c.raftInterfaceThickness, false);
        toPreview();
    }

    // Surface layers, counted from 1.
    for (int k = 1; k <= surfaceLayers; ++k) {
        emitter.writeText("\n");
        emitter.writeComment("LAYER:-1_%d", k);
        emitter.writeComment("RAFT SURFACE_%d", k);
        if (machine.raft_base_fan_control_enabled) emitter.emitFan(a, 50.0);
        // Written on every surface layer: it also brings the nozzle back from the raised raft
        // temperatures to the print temperature.
        const int surfaceTemperature =
            temperatureControl && surfaceLayers >= 2
                ? cappedTemperature(temperature + (k == 1 ? 5 : 0), profile)
                : temperature;
        emitter.writeText(platform::formatC("M104 T%i S%d", a, surfaceTemperature));
        emitter.writeText("\n");

        LayerPathBuffer buffer(emitter, travelSpeeds, retractionDistances, spiralize);
        emitter.setZ(c.raftBaseThickness + c.raftInterfaceThickness + k * c.raftSurfaceThickness);
        emitter.configureFlow(c.raftSurfaceThickness, c.filamentDiameter, flows,
                              first.wipeTowerFlow);
        const PolygonSet area = outline.offset(-(surfaceLayers - k) * step, ClipperLib::jtMiter);
        buffer.addPolygonsInOrder(area, surfaceStyle);
        PolygonSet lines;
        fillWithLines(area, lines, c.raftSurfaceLinewidth, c.raftSurfaceLineSpacing,
                      c.infillOverlap, 90.0 * k);
        buffer.addPolygonsInOrder(lines, surfaceStyle);
        buffer.writeRaftLayer(false, c.raftSurfaceThickness, false);
        toPreview();
    }
    qCDebug(gcodeBodyLog, "writeGcode 4");
}
