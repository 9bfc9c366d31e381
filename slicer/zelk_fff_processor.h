#pragma once

// The slicing engine's driver. It keeps the engine settings of every cartridge, the G-code
// emitter, the path styles of every printed feature, the support edit layer, the two temporary
// G-code files and the result flags the window shows after a run; processSlice turns the
// scene's models into per-layer geometry that the G-code writers then consume.
//
// Threads: every member is called on the GUI thread. The stages slicing, walls and skins run
// their per-layer loops on all threads of the parallel runtime; each iteration writes only its
// own layer's records, all threads share one atomic cancel flag, and only the calling thread
// (thread 0) talks to the host and emits updateProgressValue. The G-code body works alike: the
// calling thread plans the layers in order and passes the written ones on to the file and the
// host, one thread writes the planned layers through the emitter, and the others prepare the
// fills of the layers ahead (the const prepare* members), each layer into its own slot. While
// the body runs, the emitter belongs to the writing thread and the styles to the calling one.

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/config_settings.h"
#include "engine/infill_voxel.h"
#include "engine/path_style.h"
#include "engine/support_grid.h"
#include "gcode/gcode_emitter.h"
#include "platform/private_folder.h"
#include "slicer/body_preparation.h"
#include "slicer/engine_host.h"
#include "slicer/gcode_file_check.h"
#include "slicer/slice_value_check.h"

class BodyWriting;
class LayerPathBuffer;
class SliceProfileForCommon;
struct BodyLayerWork;
struct LayerStart;
class VolumeContainer;
class zelkVolume;

// Which part of the wipe tower each cartridge prints on a layer: (cartridge, region) pairs,
// region 0 the outer ring and 1 the inner square. Built per layer by the G-code body, one pair
// per machine cartridge, and handed to the layer writers by value.
using WipeTowerRegionList = std::vector<std::pair<int, int>>;

// The point of the list nearest to point (squared distance in single precision; the first of
// equally near points wins); point itself for an empty list.
IntPoint findNearestPoint(const std::vector<IntPoint>& points, const IntPoint& point);

// True when the list holds the value (the pause test of the G-code body).
bool containsIndex(std::vector<int> list, int value);

class ZELKfffProcessor : public QObject {
    Q_OBJECT
public:
    // A (cartridge index, model index) pair of the model order.
    using ModelOrderEntry = std::pair<int, int>;

    // Reserves the two temporary G-code files (see temporaryFileNames).
    explicit ZELKfffProcessor(QObject* parent = nullptr);
    // Removes the two temporary G-code files.
    ~ZELKfffProcessor() override;
    ZELKfffProcessor(const ZELKfffProcessor&) = delete;
    ZELKfffProcessor& operator=(const ZELKfffProcessor&) = delete;

    // Makes the two temporary files when the processor has none yet (the private temporary
    // folder was refused when it was made); true when it has them.
    bool ensureTemporaryFiles();
    // Removes from the private temporary folder the temporary G-code files of instances of the
    // program that no longer run (killed, crashed); the files of running ones stay. Returns how
    // many files went.
    static int removeAbandonedTemporaryFiles();

    // Takes a copy of every cartridge's settings, rebuilds the path styles, notes whether the
    // support settings changed and configures the emitter.
    void applyConfigSettings(const std::vector<ConfigSettings>& newConfigs);
    // Runs the pipeline; true when every stage succeeded, or with supportOnly once the support
    // grid is ready. False on cancel or failure (the host has then shown any message); also
    // false without a host, a scene or settings. A stage whose work passes its budget, or
    // memory running out, ends the run with "MainMsg_SlicingOverBudget" or
    // "MainMsg_SlicingOutOfMemory" and the normal view.
    bool processSlice(bool supportOnly);
    // Pipeline stages, also callable alone.
    void positioning();
    void supporting();
    void applyingRaftThickness();
    // Removes one model (nothing for an index outside the scene) or all of them; both reset the
    // emitter and clear the layer preview.
    void removeModel(int index);
    void removeAllModels();
    // What removing models leaves to do, for a caller that takes them out of the scene itself:
    // resets the emitter and clears the layer preview.
    void modelsRemoved();

    // Layer writers: plan into the layer's buffer the support of a layer, one model's layer
    // (walls, infill, skins) and one cartridge's square of the wipe tower. Nothing is written
    // to the body here, except the tower's raft fan command.
    void writeSupportLayer(LayerPathBuffer& buffer, int layerNr, WipeTowerRegionList regions);
    void writeMeshLayer(LayerPathBuffer& buffer, int modelIndex, int layerNr,
                        WipeTowerRegionList regions);
    void writeWipeTowerLayer(LayerPathBuffer& buffer, int layerNr, int cartridge,
                             WipeTowerRegionList regions);

    // The head-independent half of the layer writers (layer_preparation.cpp): what they print
    // inside the islands of one layer, computed from the scene and the settings alone. These
    // only read the processor, so several threads may prepare different layers at once; the
    // host's values come from preparationInput, which must be called on the host's thread.
    LayerPreparationInput preparationInput() const;
    void prepareLayer(const LayerPreparationInput& input, int layerNr, PreparedLayer& out) const;
    std::vector<PreparedMeshPart> prepareMeshParts(const LayerPreparationInput& input,
                                                   int modelIndex, int layerNr) const;
    std::vector<PreparedSupportPart> prepareSupportParts(const LayerPreparationInput& input,
                                                         int layerNr) const;
    std::vector<std::array<PolygonSet, 2>> prepareTowerFills(const LayerPreparationInput& input,
                                                             int layerNr) const;

    // Writes the finished G-code file (finalTempPath): header, profile dump of every used
    // cartridge (the host's profiles with the window's common profile applied), start block,
    // Z offset line, a copy of the body file (bodyTempPath) and end block. lastUsedCartridge
    // receives the highest used cartridge. False, with the partial file removed, when a file
    // cannot be opened, read, written or closed, or when the run left no settings or profiles.
    bool writeGcodeHeader(const SliceProfileForCommon& common, int& lastUsedCartridge);
    // Where the last writeGcodeHeader put the copy of the body in the finished file: its first
    // byte and its size in bytes (0 and 0 before the first file).
    std::int64_t finishedBodyOffset = 0;
    std::int64_t finishedBodySize = 0;

    // Writes the body of the G-code to the emitter's open output: the raft layers, then every
    // layer of the models, each handed to the host's preview once written. The emitter's
    // current tool must be set (100, or the raft cartridge). True when every layer was written;
    // false after the user cancelled, with the body file closed and the busy flag cleared;
    // false in the same way, with firstLayerEmpty set and the message shown, when the first
    // layer holds no line of a model or the support (a model that touches the plate only at
    // points would start in mid-air, whatever skirt, brim, raft or tower lies beside or under
    // it); and false, writing nothing, without a host or settings.
    bool writeGcode(VolumeContainer& scene);
    // The start of the body: the layer-count comment, then the raft layers printed by the
    // adhesion cartridge, or without a raft one priming extrusion. Empties the preview first.
    void writeRaftLayers(VolumeContainer& scene);

    // Reads a G-code file (this program's or another's) into the host's layer preview, one
    // preview layer per ";LAYER:" marker, typed by its ";TYPE:" comments; sets the scene's
    // corners and size to the extent of the printed paths; and for this program's files takes
    // the header's job information into the host's G-code information (and turns the
    // replication print on for a replication file). The file is read as text whose lines end
    // in CR LF, LF or CR alike. False, with nothing changed, when the file cannot be opened or
    // there is no host; true otherwise. The window checks the file first (checkGcodePath); a
    // file that grew past a budget since then is read up to that budget. The host's G-code
    // information tells afterwards whether the file was cut short. The moves before the file
    // has placed the head in x and y are not drawn, nor is a last line without a line end.
    bool loadGcodePath(const QString& path);
    // Reads the file as loadGcodePath would, without a host and without changing anything:
    // whether it can be shown, stopping at the first budget it exceeds.
    GcodeFileCheck checkGcodePath(const QString& path);
    GcodePreviewBudgets previewBudgets;

    EngineHost* mainWindow = nullptr;       // set by the window; not owned
    int modelHeight = 0;                    // µm
    VolumeContainer* models = nullptr;      // the scene; not owned
    int maxLayerCount = 0;                  // largest layer count of the last slicing run
    std::vector<InfillVoxel> infillVoxels;  // one lattice per model, built by the G-code body
    std::vector<ConfigSettings> configs;    // own copies, one per cartridge
    bool centerIsZero = false;              // last seen machineCenterIsZero
    GcodeEmitter emitter;
    // One style per cartridge. The layer planner keeps pointers to them while it plans a
    // layer; they are resized only when the cartridge count changes.
    std::vector<PathStyle> skirtStyles;
    std::vector<PathStyle> wallOuterStyles;
    std::vector<PathStyle> wallInnerStyles;
    std::vector<PathStyle> fillStyles;
    std::vector<PathStyle> skinStyles;
    PathStyle supportStyle;
    PathStyle supportSkinStyle;
    PathStyle wipeTowerStyle;
    std::vector<ModelOrderEntry> modelOrder;
    std::vector<ModelOrderEntry> modelOrderA;
    std::vector<ModelOrderEntry> modelOrderB;
    SupportEditLayer supportEditLayer;
    std::array<double, 3> modelOffset{};  // mm; the shift positioning applied (x, y, z)
    bool supportChanged = true;           // the support settings differ from the previous ones
    bool thinRegionFound = false;
    bool overhangWithoutSupport = false;
    bool raftWarning = false;
    bool supportExtruderSwapped = false;
    bool bodyWriterFlag = false;  // the skirt is planned in the current G-code body
    // What the last loadGcodePath recognised: a file of this program (ownFile), with a
    // per-cartridge header (cartridgeFormat) or with a single-cartridge one (singleFormat).
    bool ownFile = false;
    bool cartridgeFormat = false;
    bool singleFormat = false;
    bool firstLayerEmpty = false;  // the last body was refused: nothing on the plate
    // The setting the last full run of processSlice refused because what it makes (wipe tower,
    // skirt, brim or raft) would leave the plate; empty when none was.
    RefusedSetting offThePlate;
    // Layers of the last body that were planned for another head position or cartridge than
    // the layers before them left: a self-check of planning ahead of writing, always 0.
    int plannedStartMisses = 0;
    QString finalTempPath;                 // the finished G-code file (".tempGcodeF")
    QString bodyTempPath;                  // the G-code body being written (".tempGcodeI")
    std::vector<double> cartridgeTotals;   // mm of filament per machine cartridge
    std::vector<double> cartridgeTotalsA;  // g of filament per machine cartridge
    // g per mm³: PLA, ABS, WOOD, PETG, HIPS, FLEXIBLE, PVA.
    std::array<double, 7> materialDensities{
        {0.00124, 0.00104, 0.0007, 0.00123, 0.00105, 0.00121, 0.00125}};

signals:
    void updateProgressValue(int value);

private:
    // The destructor removes the two files; the hold ends after it, with this member.
    platform::HeldFileStem temporaryStem;

    // The time-based stem with a unique suffix, held for the processor's life (see
    // platform::HeldFileStem), and both files created empty in the private temporary folder so
    // that no other run or program instance can take the names.
    void makeTemporaryFiles();

    // The stages of processSlice in order; may throw EngineBudgetExceeded or std::bad_alloc.
    bool runPipeline(bool supportOnly);
    bool slicing();
    // Stages that follow with their own parts of the engine; each keeps its place in the
    // pipeline order.
    void generateSupportAreas();
    void generatingInsetFirstLayer();
    bool generatingInset();
    bool generatingSkinAndSparse();
    void generateWipeTower();
    bool generatingSkirtRaft();

    // The header's filament lines of every used cartridge (one flag per machine cartridge),
    // with the totals and masses stored in cartridgeTotals and cartridgeTotalsA.
    std::string filamentLines(const std::vector<bool>& used,
                              const std::vector<SliceProfile>& profiles);

    // The settings record a model's layer prints with, and the support's (-1 for none; swapped
    // is set when PVA support left its cartridge on the first layer).
    int meshRecord(const zelkVolume& model, int layerNr, bool colourByLayer,
                   const std::vector<CartridgeBand>& bands) const;
    int supportRecord(int layerNr, bool colourByLayer, const std::vector<CartridgeBand>& bands,
                      bool& swapped) const;
    // The prepared layer the body is writing when it is layerNr; null otherwise (the writers
    // then prepare what they need themselves).
    const PreparedLayer* preparedLayerFor(int layerNr) const {
        return bodyLayer && bodyLayerNr == layerNr ? bodyLayer : nullptr;
    }

    // The steps of writeGcode (gcode_body.cpp). BodyRun holds what stays the same over all
    // layers of one body.
    struct BodyRun;
    // Clears the time estimate, the first-move and raft flags, the run's warnings and the
    // skirt flag.
    void resetBodyState();
    // Marks in the emitter every cartridge that no model, support or raft of the run prints
    // with, so the body never heats it.
    void markUnusedCartridges(const VolumeContainer& scene, EngineHost& host);
    void openBodyProgress(EngineHost& host);
    // One voxel lattice per model (an empty one where the cartridge fills otherwise).
    void buildInfillLattices(VolumeContainer& scene);
    BodyRun prepareBodyRun(EngineHost& host);
    enum class BodyOutcome { Written, Cancelled, Refused };
    enum class PassedOn { Nothing, Layer, Cancelled };
    // Calling thread: plans every model layer in order, hands each to the writing and passes
    // the written ones on, while the other threads write and prepare the layers ahead. Stops
    // at a cancel or at a first layer that carries nothing.
    BodyOutcome planBodyLayers(VolumeContainer& scene, BodyRun& run, BodyPreparation& preparation,
                               BodyWriting& writing);
    // Calling thread: plans one layer (its prepared fills set in bodyLayer) for a head that
    // stands at start when it begins; null when the first layer carries nothing. Touches the
    // processor's styles and the buffer, never the emitter.
    std::unique_ptr<LayerPathBuffer> planBodyLayer(VolumeContainer& scene, BodyRun& run, int layer,
                                                   const LayerStart& start);
    // Writing thread: writes one planned layer through the emitter into the work's text and
    // preview, recording the steps of its print time. Touches the emitter and the writing thread's
    // part of run only.
    void writeBodyLayer(BodyRun& run, BodyLayerWork& work);
    // Timing thread: works out the print time of one written layer and its lap-time comments.
    // Touches the timing thread's part of run only, and reads the emitter's flavor.
    void timeBodyLayer(BodyRun& run, BodyLayerWork& work);
    // Calling thread: the oldest written layer to the body file and the host's preview, then
    // the cancel test, the progress and its lap times. wait: wait until it is written.
    PassedOn passOnWrittenLayer(BodyRun& run, BodyWriting& writing, bool wait);
    // The path styles of every cartridge and of the support for the layer's width and speed.
    void updatePathStyles(const BodyRun& run, int layer);
    // Moves the emitter to the layer's height.
    void placeLayer(const BodyRun& run, int layer);
    // Chooses the model order of the whole body and plans the skirt of a print without raft.
    void startFirstLayer(VolumeContainer& scene, LayerPathBuffer& buffer, BodyRun& run,
                         bool hasSupport);
    // True when the planned first layer puts a line of a model or the support on the plate.
    bool firstLayerCarriesPrint(const LayerPathBuffer& buffer) const;
    // Stops the body whose first layer carries nothing: closes the progress and the body file,
    // clears the busy flag and tells the user.
    void refuseEmptyFirstLayer(EngineHost& host);
    // The layer's separator, number and pause line.
    void writeLayerHeader(const BodyRun& run, int layer);
    // The tool times of the layer and, with several cartridges, their comment lines.
    void writeStandbyPlanning(LayerPathBuffer& buffer, const BodyRun& run, int thickness,
                              int layer);
    // The fan commands for the layer, from its extrusion speed factor (percent).
    void writeLayerFans(const BodyRun& run, int layer, int speedFactor);
    // Closes the progress and the body file after the user cancelled.
    void cancelBody(EngineHost& host);
    // Reports the body size and records the model height and the printed Z range.
    void finishBody(VolumeContainer& scene, EngineHost& host);

    // The prepared layer being written by the body, and its number; null outside writing.
    const PreparedLayer* bodyLayer = nullptr;
    int bodyLayerNr = -1;
};
