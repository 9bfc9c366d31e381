// The start of the G-code body: the layer count, then either the raft under the models (base,
// interface and surface layers, printed by the adhesion cartridge) or a single priming
// extrusion when the print has no raft.

#include <QLoggingCategory>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/infill.h"
#include "engine/path_style.h"
#include "engine/volume_container.h"
#include "engine/wall_stage.h"
#include "gcode/layer_path_buffer.h"
#include "platform/numeric_locale.h"
#include "profiles/machine_profile.h"
#include "slicer/engine_host.h"
#include "slicer/zelk_fff_processor.h"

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

// How much hotter than the print temperature the interface is printed: the surface layers
// above it bring the nozzle back down.
int interfaceRaise(int surfaceLayers, const std::string& material) {
    if (surfaceLayers == 1) return 10;
    if (surfaceLayers >= 2) return hotRaftMaterial(material) ? 13 : 10;
    return 0;
}

// The extrusion that primes the nozzle before the first printed line.
void writePrimingExtrusion(GcodeEmitter& emitter, int retractionSpeed,
                           const MachineProfile& machine) {
    emitter.writeText(platform::formatC("G1 F%d E%lf", retractionSpeed * 60,
                                        machine.raft_base_retraction_amount.value));
    emitter.writeText("\n");
}

// Writes the raft layers of one run. Everything the base, interface and surface layers share
// (the raft cartridge, its profile limit, styles and per-cartridge figures) is taken once.
class RaftWriter {
public:
    RaftWriter(GcodeEmitter& emitter, EngineHost* host, const std::vector<ConfigSettings>& configs,
               const PolygonSet& outline)
        : emitter_(emitter),
          host_(host),
          machine_(currentMachineProfile),
          first_(configs[0]),
          // The raft cartridge; an index without settings falls back to the first, as the raft
          // outline stage does.
          cartridge_(recordOrFirst(first_.adhesionExtruder, static_cast<int>(configs.size()))),
          settings_(configs[cartridge_]),
          baseStyle_(raftSpeed(settings_.raftBaseSpeed, settings_.bottomLayerSpeed),
                     settings_.raftBaseLinewidth, "RAFT"),
          interfaceStyle_(raftSpeed(settings_.raftInterfaceSpeed, settings_.bottomLayerSpeed),
                          settings_.raftInterfaceLinewidth, "RAFT"),
          surfaceStyle_(raftSpeed(settings_.raftSurfaceSpeed, settings_.printSpeed),
                        settings_.raftSurfaceLinewidth, "RAFT"),
          // With the incline on, each raft layer reaches one step further out than the one
          // below; the top surface layer covers the whole outline.
          step_(settings_.raftInclineEnabled ? settings_.raftBaseLinewidth / 3 : 0),
          temperatureControl_(settings_.raftTemperatureControl != 0),
          spiralize_(settings_.spiralizeMode != 0),
          outline_(outline) {
        const std::vector<SliceProfile> noProfiles;
        const std::vector<SliceProfile>& profiles = host_ ? host_->sliceProfiles() : noProfiles;
        profile_ = static_cast<std::size_t>(cartridge_) < profiles.size() ? &profiles[cartridge_]
                                                                          : nullptr;
        firstAdhesion_ = !profiles.empty() ? profiles[0].platform_adhesion.value
                         : host_           ? host_->platformAdhesion()
                                           : 0;
        for (const ConfigSettings& cfg : configs) {
            flows_.push_back(cfg.filamentFlow);
            travelSpeeds_.push_back(cfg.moveSpeed);
            retractionDistances_.push_back(cfg.retractionMinimalDistance);
        }
    }

    int surfaceLayers() const { return settings_.raftSurfaceLayers; }

    // The base, with the skirt; true when the printer measures the base and it is too short
    // to hold on the bed.
    bool writeBase(const PolygonSet& skirt) {
        if (settings_.raftFanSpeed != 0) emitter_.emitFan(cartridge_, settings_.raftFanSpeed);
        openLayer("LAYER:-3", "RAFT BASE", 12.5);
        if (temperatureControl_) {
            // The start block leaves the raft cartridge heating without waiting when the raft
            // controls its temperature, so the base always waits until the nozzle is hot:
            // printing the first lines with a cold nozzle would leave the raft without hold on
            // the bed.
            writeTemperature("M109", raised(hotRaftMaterial(settings_.material) ? 30 : 20));
        }
        writePrimingExtrusion(emitter_, settings_.retractionSpeed, machine_);

        LayerPathBuffer buffer(emitter_, travelSpeeds_, retractionDistances_, spiralize_);
        buffer.extruder = cartridge_;
        emitter_.setZ(settings_.raftBaseThickness);
        emitter_.writeMove(emitter_.currentXY(), settings_.moveSpeed, 0);
        emitter_.configureFlow(settings_.raftBaseThickness, settings_.filamentDiameter, flows_,
                               first_.wipeTowerFlow);
        planBase(buffer, skirt);
        const bool tooShort = writeBasePaths(buffer);
        toPreview();
        return tooShort;
    }

    void writeInterface() {
        if (settings_.raftFanSpeed != 0) emitter_.emitFan(cartridge_, settings_.raftFanSpeed);
        openLayer("LAYER:-2", "RAFT INTERFACE", 25.0);
        if (temperatureControl_) {
            writeTemperature("M104", raised(interfaceRaise(surfaceLayers(), settings_.material)));
        }

        LayerPathBuffer buffer(emitter_, travelSpeeds_, retractionDistances_, spiralize_);
        emitter_.setZ(settings_.raftBaseThickness + settings_.raftInterfaceThickness);
        emitter_.configureFlow(settings_.raftInterfaceThickness, settings_.filamentDiameter, flows_,
                               first_.wipeTowerFlow);
        const PolygonSet area = outline_.offset(-surfaceLayers() * step_, ClipperLib::jtMiter);
        buffer.addPolygonsInOrder(area, interfaceStyle_);
        PolygonSet lines;
        fillWithLines(area, lines, settings_.raftInterfaceLinewidth,
                      settings_.raftInterfaceLineSpacing, settings_.infillOverlap,
                      surfaceLayers() > 0 ? 45 : 90);
        buffer.addPolygonsInOrder(lines, interfaceStyle_);
        buffer.writeRaftLayer(false, settings_.raftInterfaceThickness, false);
        toPreview();
    }

    // Surface layer k, counted from 1.
    void writeSurface(int k) {
        openLayer(platform::formatC("LAYER:-1_%d", k), platform::formatC("RAFT SURFACE_%d", k),
                  50.0);
        // Written on every surface layer: it also brings the nozzle back from the raised raft
        // temperatures to the print temperature.
        writeTemperature("M104", temperatureControl_ && surfaceLayers() >= 2
                                     ? raised(k == 1 ? 5 : 0)
                                     : settings_.print_temperature);

        LayerPathBuffer buffer(emitter_, travelSpeeds_, retractionDistances_, spiralize_);
        emitter_.setZ(settings_.raftBaseThickness + settings_.raftInterfaceThickness +
                      k * settings_.raftSurfaceThickness);
        emitter_.configureFlow(settings_.raftSurfaceThickness, settings_.filamentDiameter, flows_,
                               first_.wipeTowerFlow);
        const PolygonSet area =
            outline_.offset(-(surfaceLayers() - k) * step_, ClipperLib::jtMiter);
        buffer.addPolygonsInOrder(area, surfaceStyle_);
        PolygonSet lines;
        fillWithLines(area, lines, settings_.raftSurfaceLinewidth, settings_.raftSurfaceLineSpacing,
                      settings_.infillOverlap, 90.0 * k);
        buffer.addPolygonsInOrder(lines, surfaceStyle_);
        buffer.writeRaftLayer(false, settings_.raftSurfaceThickness, false);
        toPreview();
    }

private:
    // A blank line, the layer's number and name, and the adhesion fan (percent) of printers
    // that control it.
    void openLayer(const std::string& number, const std::string& name, double adhesionFan) {
        emitter_.writeText("\n");
        emitter_.writeComment("%s", number.c_str());
        emitter_.writeComment("%s", name.c_str());
        if (machine_.raft_base_fan_control_enabled) emitter_.emitFan(cartridge_, adhesionFan);
    }

    // "M104" or "M109" for the raft cartridge.
    void writeTemperature(const char* command, int temperature) {
        emitter_.writeText(platform::formatC("%s T%i S%d", command, cartridge_, temperature));
        emitter_.writeText("\n");
    }

    // The print temperature raised for the raft, within the profile's limit.
    int raised(int raise) const {
        return cappedTemperature(settings_.print_temperature + raise, profile_);
    }

    // The skirt, the base outline (and its inset) and the base lines.
    void planBase(LayerPathBuffer& buffer, const PolygonSet& skirt) const {
        const int baseShrink = (surfaceLayers() + 1) * step_;
        buffer.addPolygonsInOrder(skirt, baseStyle_);
        buffer.addPolygonsInOrder(outline_.offset(-baseShrink, ClipperLib::jtMiter), baseStyle_);
        const int areaShrink =
            settings_.raftInsetEnabled ? settings_.raftInsetOffset + baseShrink : baseShrink;
        const PolygonSet area = outline_.offset(-areaShrink, ClipperLib::jtMiter);
        if (settings_.raftInsetEnabled) buffer.addPolygonsInOrder(area, baseStyle_);
        PolygonSet lines;
        fillRaftBaseLines(area, lines, settings_.raftBaseLinewidth, settings_.raftLineSpacing,
                          settings_.infillOverlap, 0);
        buffer.addPolygonsInOrder(lines, baseStyle_);
    }

    // Writes the base, measuring its length on printers that limit it; true when too short.
    bool writeBasePaths(LayerPathBuffer& buffer) const {
        if (!machine_.raft_base_pathLengthLimit_enabled || firstAdhesion_ != 3) {
            buffer.writeRaftLayer(false, settings_.raftBaseThickness, true);
            return false;
        }
        const double length =
            buffer.writeRaftBaseMeasured(false, settings_.raftBaseThickness, true);
        platform::fprintfC(stdout, "raftPathLength = %f\n", length);
        const bool tooShort = length < kShortestRaftBase;
        std::printf(tooShort ? "raftPathLength limit (<780)\n"
                             : "raftPathLength not limit (>=780)\n");
        std::fflush(stdout);
        return tooShort;
    }

    // Hands a written raft layer to the preview.
    void toPreview() {
        if (host_) host_->addPreviewLayer(emitter_.previewPaths);
        emitter_.previewPaths.clear();
    }

    GcodeEmitter& emitter_;
    EngineHost* host_;  // may be null: no preview, no profiles
    const MachineProfile& machine_;
    const ConfigSettings& first_;
    const int cartridge_;             // prints the raft
    const ConfigSettings& settings_;  // the raft cartridge's
    const PathStyle baseStyle_;
    const PathStyle interfaceStyle_;
    const PathStyle surfaceStyle_;
    const int step_;
    const bool temperatureControl_;
    const bool spiralize_;
    const PolygonSet& outline_;
    const SliceProfile* profile_ = nullptr;  // the raft cartridge's, for its temperature limit
    int firstAdhesion_ = 0;
    std::vector<int> flows_;
    std::vector<int> travelSpeeds_;
    std::vector<int> retractionDistances_;
};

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

    const ConfigSettings& first = configs[0];
    const bool raft = first.raftBaseThickness > 0 && first.raftInterfaceThickness > 0;
    if (!raft) {
        writePrimingExtrusion(emitter, first.retractionSpeed, currentMachineProfile);
        qCDebug(gcodeBodyLog, "writeGcode 4");
        return;
    }
    qCDebug(gcodeBodyLog, "writeGcode 2");
    qCDebug(gcodeBodyLog, "writeGcode 3");

    RaftWriter writer(emitter, mainWindow, configs, scene.raftOutline);
    raftWarning = writer.writeBase(scene.skirt);
    writer.writeInterface();
    for (int k = 1; k <= writer.surfaceLayers(); ++k) writer.writeSurface(k);
    qCDebug(gcodeBodyLog, "writeGcode 4");
}
