#include "slicer/zelk_fff_processor.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/utilities.h"
#include "engine/volume_container.h"
#include "engine/wipe_tower.h"
#include "model/model_io.h"
#include "profiles/machine_profile.h"
#include "slicer/headless_host.h"
#include "tests/common/test_support.h"
#include "tests/model/mesh_builders.h"

namespace {

// A bed of 1 x 1 m around the origin, large enough for every scene here: the skirt stage
// refuses a run whose skirt leaves the bed, and the record's own bed is empty.
ConfigSettings onLargeBed(ConfigSettings settings) {
    settings.machineWidth = 1000000;
    settings.machineDepth = 1000000;
    settings.machineCenterIsZero = 1;
    return settings;
}

// Layer heights in µm, without a raft (the record's default raft base is 1 mm thick, which the
// profile conversion clears when the print has no raft), on a large bed.
ConfigSettings layerHeights(int first, int others) {
    ConfigSettings settings = onLargeBed(ConfigSettings());
    settings.initialLayerThickness = first;
    settings.layerThickness = others;
    settings.raftBaseThickness = 0;
    return settings;
}

// Support settings as the profile conversion makes them: placement 0 none, 1 touching the
// build plate, 2 everywhere.
ConfigSettings withSupport(ConfigSettings settings, int placement) {
    settings.supportPlacement = placement;
    settings.supportAngle = placement == 0 ? -1 : 45;
    settings.supportEverywhere = placement == 2 ? 1 : 0;
    return settings;
}

// A 10 mm pillar on the plate under a 20 x 10 mm slab from z = 5 mm to 6 mm.
zelkVolume pillarWithOverhang() {
    zelkVolume model;
    meshbuild::addBox(model, 0, 0, 0, 10000, 10000, 5000);
    meshbuild::addBox(model, 0, 0, 5000, 20000, 10000, 6000);
    meshbuild::finish(model);
    return model;
}

zelkVolume box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
               std::int64_t height) {
    zelkVolume model;
    meshbuild::addBox(model, x0, y0, 0, x1, y1, height);
    meshbuild::finish(model);
    return model;
}

// The marks of one support grid cell, lowest hit first.
std::vector<int> marksOf(const SupportGrid& grid, int column, int row) {
    std::vector<int> marks;
    const int cell = grid.cellIndex(column, row);
    for (std::size_t i = grid.hitBegin(cell); i < grid.hitEnd(cell); ++i) {
        marks.push_back(grid.needSupport[i]);
    }
    return marks;
}

class Processor : public ::testing::Test {
protected:
    void SetUp() override {
        savedMachine = currentMachineProfile;
        currentMachineProfile.extruder_count.value = 1;
        processor.mainWindow = &host;
        processor.models = &scene;
    }
    void TearDown() override { currentMachineProfile = savedMachine; }

    zelkVolume& add(const zelkVolume& model) {
        scene.appendVolume(model);
        zelkVolume* stored = scene.getVolume(scene.count() - 1);
        stored->relink();
        return *stored;
    }
    void apply(const ConfigSettings& settings) { processor.applyConfigSettings({settings}); }
    // Refreshes the scene's corners as the window does before every run, runs the pipeline and
    // keeps what it printed.
    bool run(bool supportOnly = false) {
        scene.updateBounds();
        testing::internal::CaptureStdout();
        const bool result = processor.processSlice(supportOnly);
        std::fflush(stdout);
        output = testing::internal::GetCapturedStdout();
        return result;
    }
    bool printed(const std::string& text) const { return output.find(text) != std::string::npos; }

    MachineProfile savedMachine;
    HeadlessHost host;
    VolumeContainer scene;
    ZELKfffProcessor processor;
    std::string output;
};

TEST(ProcessorFiles, TemporaryFilesAreUniqueAndPrivate) {
    const QString folder = QDir(tempFolderPath()).canonicalPath();
    ASSERT_FALSE(folder.isEmpty());
    QString finalA;
    QString bodyA;
    {
        ZELKfffProcessor a;
        ZELKfffProcessor b;
        const QRegularExpression name(
            QStringLiteral("^\\d\\d_\\d\\d_\\d\\d_[A-Za-z0-9]{6}\\.tempGcode[FI]$"));
        for (const ZELKfffProcessor* p : {&a, &b}) {
            for (const QString& path : {p->finalTempPath, p->bodyTempPath}) {
                SCOPED_TRACE(path.toStdString());
                const QFileInfo info(path);
                EXPECT_EQ(info.canonicalPath(), folder);
                EXPECT_TRUE(name.match(info.fileName()).hasMatch());
                EXPECT_TRUE(info.exists());  // reserved at once
            }
            EXPECT_TRUE(p->finalTempPath.endsWith(QStringLiteral(".tempGcodeF")));
            EXPECT_TRUE(p->bodyTempPath.endsWith(QStringLiteral(".tempGcodeI")));
            // Both files share one stem.
            EXPECT_EQ(p->finalTempPath.chopped(1), p->bodyTempPath.chopped(1));
        }
        // Built within the same second, the two processors still never share a file.
        EXPECT_NE(a.finalTempPath, b.finalTempPath);
        EXPECT_NE(a.bodyTempPath, b.bodyTempPath);
        finalA = a.finalTempPath;
        bodyA = a.bodyTempPath;
        // The stem is held while the processor lives: a start's sweep leaves its files, even
        // while a run has removed one of them for the moment.
        EXPECT_TRUE(QFileInfo::exists(a.finalTempPath.chopped(11) + QStringLiteral(".lock")));
        QFile::remove(b.bodyTempPath);
        ZELKfffProcessor::removeAbandonedTemporaryFiles();
        for (const QString& path : {a.finalTempPath, a.bodyTempPath, b.finalTempPath})
            EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(finalA));
    EXPECT_FALSE(QFileInfo::exists(bodyA));
    EXPECT_FALSE(QFileInfo::exists(finalA.chopped(11) + QStringLiteral(".lock")));
}

TEST_F(Processor, TwentyMillimetreCubeSlicesIntoOneSquarePerLayer) {
    zelkVolume& cube = add(box(0, 0, 20000, 20000, 20000));
    apply(layerHeights(200, 200));
    ASSERT_TRUE(run());
    EXPECT_EQ(processor.maxLayerCount, 100);
    EXPECT_EQ(scene.layerCount, 100);
    ASSERT_EQ(cube.layers.size(), 100u);
    for (std::size_t i = 0; i < cube.layers.size(); ++i) {
        SCOPED_TRACE(i);
        const MeshLayer& layer = cube.layers[i];
        EXPECT_EQ(layer.sliceZ, 100 + 200 * static_cast<int>(i));
        EXPECT_EQ(layer.printZ, layer.sliceZ);  // no raft
        ASSERT_EQ(layer.parts.size(), 1u);
        ASSERT_EQ(layer.parts[0].outline.size(), 1u);
        EXPECT_EQ(ClipperLib::Area(layer.parts[0].outline[0]), 400000000.0);
    }
    for (const char* line :
         {"positioning time : ", "supporting time : ", "there isn't overhang\n",
          "slicing time : ", "applyingRaftThickness time : ", "generatingInsetFirstLayer time : ",
          "generatingInset time : ", "generatingSkinAndSparse time : "}) {
        EXPECT_TRUE(printed(line)) << line;
    }
    // The progress displays of the three parallel stages were opened and closed again.
    ASSERT_EQ(host.openedStages.size(), 3u);
    const char* labels[] = {"Generating polygons..", "Generating Inset..", "Generating Skin.."};
    const int minimums[] = {0, 1, 0};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_STREQ(host.openedStages[k].label, labels[k]);
        EXPECT_STREQ(host.openedStages[k].title, "Slicing..");
        EXPECT_STREQ(host.openedStages[k].cancelText, "Cancel");
        EXPECT_EQ(host.openedStages[k].minimum, minimums[k]);
    }
    EXPECT_EQ(host.closedStages, 3);
    // Walls, skins and sparse areas are in place: the first and last layers solid, the middle
    // sparse (record defaults: 2 walls, 6 skin layers down and up).
    EXPECT_EQ(cube.layers[50].parts[0].insets.size(), 2u);
    EXPECT_FALSE(cube.layers[0].parts[0].skinArea.empty());
    EXPECT_TRUE(cube.layers[50].parts[0].skinArea.empty());
    EXPECT_FALSE(cube.layers[50].parts[0].sparseArea.empty());
    EXPECT_FALSE(processor.thinRegionFound);

    // The record's defaults: first plane at 300 - 150, then every 300 µm.
    apply(onLargeBed(ConfigSettings()));
    ASSERT_TRUE(run());
    EXPECT_EQ(processor.maxLayerCount, 67);
    EXPECT_EQ(cube.layers.size(), 67u);
}

TEST_F(Processor, RaftLiftsEveryLayer) {
    zelkVolume& cube = add(box(0, 0, 10000, 10000, 2000));
    ConfigSettings settings = layerHeights(200, 200);
    settings.raftBaseThickness = 300;
    settings.raftInterfaceThickness = 200;
    settings.raftSurfaceLayers = 2;
    settings.raftSurfaceThickness = 100;
    settings.raftAirGapLayer0 = 250;
    settings.raftAirGapAll = 50;
    apply(settings);
    ASSERT_TRUE(run());
    ASSERT_EQ(cube.layers.size(), 10u);
    EXPECT_EQ(cube.layers[0].printZ, 100 + 700 + 250);
    for (std::size_t i = 1; i < cube.layers.size(); ++i) {
        EXPECT_EQ(cube.layers[i].printZ, cube.layers[i].sliceZ + 700 + 50);
    }
}

TEST_F(Processor, PositioningOffsets) {
    struct Case {
        const char* name;
        int autoCenter;
        int sink;
        std::array<double, 3> offset;  // mm
    };
    // A scene box from 10 to 30 mm in x and from 0 to 20 mm in y, standing on the plate.
    const Case cases[] = {
        {"auto centre", 1, 0, {-85.0, -90.0, 0.0}},
        {"auto centre with sink", 1, 300, {-85.0, -90.0, 0.3}},
        {"fixed position", 0, 300, {105.0, 100.0, 0.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VolumeContainer local;
        processor.models = &local;
        local.appendVolume(box(10000, 0, 30000, 20000, 5000));
        zelkVolume& model = *local.getVolume(0);
        model.relink();
        local.updateBounds();
        const std::vector<MeshVertex> before = model.vertices;
        ConfigSettings settings;
        settings.autoCenter = c.autoCenter;
        settings.objectPosition = ConfigPoint{105000, 100000};
        settings.objectSink = c.sink;
        apply(settings);
        processor.positioning();
        EXPECT_EQ(processor.modelOffset, c.offset);
        for (std::size_t k = 0; k < before.size(); ++k) {
            EXPECT_EQ(model.vertices[k].ipos.x, before[k].ipos.x - c.offset[0] * 1000);
            EXPECT_EQ(model.vertices[k].ipos.y, before[k].ipos.y - c.offset[1] * 1000);
            EXPECT_EQ(model.vertices[k].ipos.z, before[k].ipos.z - c.offset[2] * 1000);
            EXPECT_EQ(model.vertices[k].x, before[k].x);  // millimetres stay
        }
        EXPECT_EQ(model.cornerMin.z, -c.sink);
        processor.models = &scene;
    }
}

TEST_F(Processor, ZeroOffsetLeavesTheModelAlone) {
    zelkVolume& model = add(box(-5000, -5000, 5000, 5000, 5000));
    scene.updateBounds();
    const std::vector<MeshVertex> before = model.vertices;
    ConfigSettings settings;
    settings.autoCenter = 1;  // already centred on (0, 0) and standing on the plate
    apply(settings);
    processor.positioning();
    EXPECT_EQ(processor.modelOffset, (std::array<double, 3>{0.0, 0.0, 0.0}));
    for (std::size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(model.vertices[k].ipos, before[k].ipos);
    }
}

TEST_F(Processor, SecondRunOfAnUnchangedSceneSlicesAlike) {
    // As the window does before every run: world coordinates (the box centred on the origin),
    // then auto-centring sinks the model 1 mm into the plate. The second run keeps the support
    // grid, yet must cut the same planes.
    add(box(0, 0, 20000, 20000, 20000));
    ConfigSettings settings = layerHeights(200, 200);
    settings.autoCenter = 1;
    settings.objectSink = 1000;
    apply(settings);
    std::vector<int> counts;
    for (int runIndex = 0; runIndex < 2; ++runIndex) {
        update_VBO_to_Volume_All(scene);
        ASSERT_TRUE(run());
        EXPECT_EQ(printed("supporting time : "), runIndex == 0);
        counts.push_back(processor.maxLayerCount);
        EXPECT_EQ(scene.getVolume(0)->layers.back().sliceZ, 18900);
    }
    EXPECT_EQ(counts, (std::vector<int>{95, 95}));
}

TEST_F(Processor, SupportOnlyStopsAfterTheGrid) {
    zelkVolume& model = add(pillarWithOverhang());
    apply(withSupport(layerHeights(200, 200), 2));
    processor.overhangWithoutSupport = true;
    ASSERT_TRUE(run(true));
    EXPECT_TRUE(model.layers.empty());
    EXPECT_EQ(processor.maxLayerCount, 0);
    EXPECT_TRUE(processor.overhangWithoutSupport);  // not judged without slicing
    EXPECT_FALSE(printed("slicing time"));
    EXPECT_FALSE(scene.supportGrid.hits.empty());
    EXPECT_FALSE(scene.dirty);
    // The edit layer shows the grid at a third of the scene's height.
    EXPECT_EQ(processor.supportEditLayer.grid, &scene.supportGrid);
    EXPECT_EQ(processor.supportEditLayer.editHeight, 2000);
    EXPECT_EQ(processor.supportEditLayer.stateAt(40, 10), SupportEditLayer::kMarked);
}

TEST_F(Processor, OverhangResultsByPlacement) {
    struct Case {
        int placement;
        bool overhangWithoutSupport;
        int hasSupport;
    };
    // Touching the build plate leaves the slab's bottom above the pillar unmarked.
    const Case cases[] = {{2, false, 1}, {1, true, 1}, {0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        scene.clear();
        add(pillarWithOverhang());
        apply(withSupport(layerHeights(200, 200), c.placement));
        ASSERT_TRUE(run());
        EXPECT_EQ(processor.overhangWithoutSupport, c.overhangWithoutSupport);
        EXPECT_EQ(scene.supportGrid.hasSupport, c.hasSupport);
        EXPECT_TRUE(
            printed(c.overhangWithoutSupport ? "there is overhang\n" : "there isn't overhang\n"));
    }
}

TEST_F(Processor, SupportAreasFollowTheGridOfTheRun) {
    // Placement everywhere supports the slab beside the pillar up to the Z distance (150) below
    // its bottom at 5 mm; placement none clears the grid's flag and leaves every layer empty.
    for (const int placement : {2, 0}) {
        SCOPED_TRACE(placement);
        scene.clear();
        add(pillarWithOverhang());
        apply(withSupport(layerHeights(200, 200), placement));
        ASSERT_TRUE(run());
        ASSERT_EQ(scene.supportLayers.size(), static_cast<std::size_t>(processor.maxLayerCount));
        for (int n = 0; n < processor.maxLayerCount; ++n) {
            const bool supported = placement == 2 && 200 * (n + 1) <= 4850;
            EXPECT_EQ(!scene.supportLayers[n].parts.empty(), supported) << "layer " << n;
        }
    }
}

TEST_F(Processor, BrushEditsSurviveUntilModelsOrSupportSettingsChange) {
    zelkVolume& model = add(pillarWithOverhang());
    ConfigSettings settings = withSupport(layerHeights(200, 200), 1);
    apply(settings);
    ASSERT_TRUE(run());
    const std::vector<int> automatic = marksOf(scene.supportGrid, 40, 10);
    ASSERT_EQ(automatic, (std::vector<int>{1, 0}));

    // A brush stroke on the slab's top, which no automatic rule ever marks.
    SupportEditLayer& edit = processor.supportEditLayer;
    edit.buildAtHeight(&scene.supportGrid, 5500);
    edit.setBrushRadius(4);
    edit.addSupportAt(15.0, 5.0);
    ASSERT_EQ(marksOf(scene.supportGrid, 38, 13), (std::vector<int>{1, 1}));

    // The same settings again, as the window applies them before every run: the grid stays.
    apply(settings);
    EXPECT_FALSE(processor.supportChanged);
    ASSERT_TRUE(run());
    EXPECT_FALSE(printed("supporting time"));
    EXPECT_EQ(marksOf(scene.supportGrid, 38, 13), (std::vector<int>{1, 1}));

    // Another support Z distance discards the edits.
    settings.supportZDistance += 50;
    apply(settings);
    EXPECT_TRUE(processor.supportChanged);
    ASSERT_TRUE(run());
    EXPECT_TRUE(printed("supporting time"));
    EXPECT_EQ(marksOf(scene.supportGrid, 38, 13), (std::vector<int>{1, 0}));
    EXPECT_EQ(scene.supportGrid.zDistance, settings.supportZDistance);

    // So does moving a model.
    edit.buildAtHeight(&scene.supportGrid, 5500);
    edit.addSupportAt(15.0, 5.0);
    apply(settings);
    model.placement.moved = true;
    ASSERT_TRUE(run());
    EXPECT_TRUE(printed("supporting time"));
    EXPECT_EQ(marksOf(scene.supportGrid, 38, 13), (std::vector<int>{1, 0}));
}

TEST_F(Processor, CancelReturnsFalseAndClearsTheBusyFlag) {
    zelkVolume& cube = add(box(0, 0, 10000, 10000, 20000));
    apply(layerHeights(200, 200));
    std::vector<int> values;
    bool otherThread = false;
    const std::thread::id caller = std::this_thread::get_id();
    QObject::connect(&processor, &ZELKfffProcessor::updateProgressValue, [&](int value) {
        values.push_back(value);
        otherThread = otherThread || std::this_thread::get_id() != caller;
    });

    host.slicing = true;
    host.cancelAtPoll = 3;  // the user cancels before the third layer of thread 0
    EXPECT_FALSE(run());
    EXPECT_FALSE(host.slicing);
    EXPECT_TRUE(printed("canceled while generating polygons!\n"));
    EXPECT_TRUE(printed("slicing time : "));
    EXPECT_FALSE(printed("applyingRaftThickness time"));
    EXPECT_EQ(host.closedStages, 1);
    EXPECT_FALSE(otherThread);
    // Layers 0 and 1, then the end of the stage.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 1);
    EXPECT_EQ(values[2], host.openedStages.back().maximum);
    EXPECT_EQ(cube.layers[1].parts.size(), 1u);
    EXPECT_TRUE(cube.layers[2].parts.empty());
    EXPECT_TRUE(host.messages.empty());

    // Without a cancel the same scene slices completely.
    host.cancelAtPoll = 0;
    host.slicing = true;
    EXPECT_TRUE(run());
    EXPECT_TRUE(host.slicing);
    EXPECT_EQ(cube.layers[99].parts.size(), 1u);
}

TEST_F(Processor, WallStageReportsThinRegionsAndStopsTheRunOnCancel) {
    // Two 5 mm blocks joined by a neck 300 µm wide and 5 mm long: no wall fits the neck, so
    // the walls of the blocks leave its middle uncovered.
    zelkVolume model;
    meshbuild::addBox(model, 0, 0, 0, 5000, 5000, 2000);
    meshbuild::addBox(model, 5000, 2350, 0, 10000, 2650, 2000);
    meshbuild::addBox(model, 10000, 0, 0, 15000, 5000, 2000);
    meshbuild::finish(model);
    add(model);
    apply(layerHeights(200, 200));
    ASSERT_TRUE(run());
    EXPECT_TRUE(processor.thinRegionFound);

    // Cancelled on thread 0's second layer of the wall stage (thread 0 takes the first of the
    // equal blocks of layers, one poll per layer): the run ends there.
    const int threads = omp_get_max_threads();
    const int layers = processor.maxLayerCount;
    host.cancelAtPoll = host.polls + (layers + threads - 1) / threads + 2;
    host.slicing = true;
    const int closedBefore = host.closedStages;
    EXPECT_FALSE(run());
    EXPECT_FALSE(host.slicing);
    EXPECT_TRUE(printed("canceled while generating polygons!\n"));
    EXPECT_TRUE(printed("generatingInset time : "));
    EXPECT_FALSE(printed("generatingSkinAndSparse time"));
    EXPECT_EQ(host.closedStages, closedBefore + 2);
    EXPECT_STREQ(host.openedStages.back().label, "Generating Inset..");
}

// Settings far beyond a print, or memory running out in a stage, end the run with a message and
// the normal view at once: never an endless stage, never the end of the program.
TEST_F(Processor, WorkBeyondTheBudgetsOrMemoryEndsTheRunWithAMessage) {
    const testsupport::Watchdog watchdog("runs far beyond their budgets");
    add(box(0, 0, 10000, 10000, 2000));
    apply(layerHeights(200, 200));
    ASSERT_TRUE(run());
    const int polls = host.polls;
    ASSERT_GT(polls, 3);

    struct Case {
        const char* name;
        std::function<void(ConfigSettings&)> change;
        int outOfMemoryAtPoll;
        const char* message;
    };
    const Case cases[] = {
        // Its rings stop at the plate's edge, where the run is refused naming the setting.
        {"a skirt of 200,000 lines", [](ConfigSettings& c) { c.skirtLineCount = 200000; }, 0,
         "MainMsg_SlicingSettingRefused"},
        {"a raft of 200,000 surface layers",
         [](ConfigSettings& c) {
             c.raftBaseThickness = 300;
             c.raftInterfaceThickness = 200;
             c.raftSurfaceLayers = 200000;
             c.raftSurfaceLineSpacing = 400;
         },
         0, "MainMsg_SlicingOverBudget"},
        {"memory out in the slicing stage", [](ConfigSettings&) {}, 1,
         "MainMsg_SlicingOutOfMemory"},
        {"memory out in a later stage", [](ConfigSettings&) {}, polls / 2 + 1,
         "MainMsg_SlicingOutOfMemory"},
        {"memory out in the last stage", [](ConfigSettings&) {}, polls,
         "MainMsg_SlicingOutOfMemory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigSettings settings = layerHeights(200, 200);
        c.change(settings);
        apply(settings);
        // The support grid is built again for every run: the budget cases reach it too.
        scene.dirty = true;
        host.messages.clear();
        host.polls = 0;
        host.outOfMemoryAtPoll = c.outOfMemoryAtPoll;
        const int normalViews = host.normalViewCalls;
        EXPECT_FALSE(run());
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(host.normalViewCalls, normalViews + 1);
        EXPECT_FALSE(host.progressOpen) << "a progress display was left open";
    }
    // The next run of the same scene is whole again.
    host.outOfMemoryAtPoll = 0;
    host.messages.clear();
    apply(layerHeights(200, 200));
    EXPECT_TRUE(run());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Processor, NoRunWithoutHostSceneOrSettings) {
    add(box(0, 0, 10000, 10000, 1000));
    EXPECT_FALSE(run());  // no settings yet
    apply(onLargeBed(ConfigSettings()));
    processor.mainWindow = nullptr;
    EXPECT_FALSE(run());
    processor.mainWindow = &host;
    processor.models = nullptr;
    EXPECT_FALSE(processor.processSlice(false));
    processor.models = &scene;
    EXPECT_TRUE(run());
}

TEST_F(Processor, RemoveModelIgnoresIndicesOutsideTheScene) {
    add(box(0, 0, 10000, 10000, 1000));
    add(box(20000, 0, 30000, 10000, 3000));
    apply(withSupport(layerHeights(200, 200), 2));
    ASSERT_TRUE(run());
    ASSERT_FALSE(scene.supportGrid.hits.empty());
    processor.emitter.currentTool = 3;
    for (int index : {-1, 2}) {
        processor.removeModel(index);
        EXPECT_EQ(scene.count(), 2);
        EXPECT_EQ(host.previewClears, 0);
        EXPECT_EQ(processor.emitter.currentTool, 3);
        EXPECT_FALSE(scene.supportGrid.hits.empty());
    }

    processor.removeModel(1);
    EXPECT_EQ(scene.count(), 1);
    EXPECT_EQ(host.previewClears, 1);
    EXPECT_EQ(processor.emitter.currentTool, 0);
    EXPECT_TRUE(scene.supportGrid.hits.empty());
    EXPECT_EQ(scene.maxCorner.z, 1000);  // bounds refreshed
    EXPECT_TRUE(scene.dirty);

    processor.emitter.currentTool = 3;
    processor.removeAllModels();
    EXPECT_EQ(scene.count(), 0);
    EXPECT_EQ(host.previewClears, 2);
    EXPECT_EQ(processor.emitter.currentTool, 0);
}

// Two cartridges whose records differ in every value the styles read.
std::vector<ConfigSettings> twoCartridges() {
    std::vector<ConfigSettings> configs(2);
    for (int i = 0; i < 2; ++i) {
        ConfigSettings& c = configs[i];
        const int k = 10 * (i + 1);
        c.printSpeed = k + 1;
        c.inset0Speed = k + 2;
        c.insetXSpeed = k + 3;
        c.infillSpeed = k + 4;
        c.skinSpeed = k + 5;
        c.supportSpeed = k + 6;
        c.extrusionWidth = 400 + k;
        c.layerUpCode = "G0 Z0.2" + std::to_string(i) + "\n";
        c.layerDownCode = "down" + std::to_string(i);
    }
    configs[0].spiralizeMode = 1;
    return configs;
}

void expectStyle(const PathStyle& style, int speed, int width, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(style.speed, speed);
    EXPECT_EQ(style.lineWidth, width);
    EXPECT_STREQ(style.name, name);
    // Spiral mode in the first record marks no style: only the mesh writer marks the outer
    // wall of the layers that climb.
    EXPECT_FALSE(style.spiralize);
}

TEST_F(Processor, PathStylesPerCartridgeAndSupportCartridge) {
    host.supportCartridge = 1;
    processor.applyConfigSettings(twoCartridges());
    ASSERT_EQ(processor.configs.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const int k = 10 * (i + 1);
        expectStyle(processor.skirtStyles[i], k + 1, 400 + k, "SKIRT");
        expectStyle(processor.wallOuterStyles[i], k + 2, 400 + k, "WALL-OUTER");
        expectStyle(processor.wallInnerStyles[i], k + 3, 400 + k, "WALL-INNER");
        expectStyle(processor.fillStyles[i], k + 4, 400 + k, "FILL");
        expectStyle(processor.skinStyles[i], k + 5, 400 + k, "SKIN");
    }
    expectStyle(processor.supportStyle, 26, 420, "SUPPORT");
    expectStyle(processor.supportSkinStyle, 26, 420, "SUPPORT_SKIN");
    expectStyle(processor.wipeTowerStyle, 21, 420, "WIPE_TOWER");

    // An index past the cartridges is clamped for the styles and always counts as a change.
    host.supportCartridge = 5;
    processor.applyConfigSettings(twoCartridges());
    EXPECT_TRUE(processor.supportChanged);
    expectStyle(processor.supportStyle, 26, 420, "SUPPORT");
    processor.applyConfigSettings(twoCartridges());
    EXPECT_TRUE(processor.supportChanged);
    host.supportCartridge = -1;
    processor.applyConfigSettings(twoCartridges());
    EXPECT_TRUE(processor.supportChanged);
    expectStyle(processor.supportStyle, 16, 410, "SUPPORT");

    // Fewer cartridges: the records and the per-cartridge styles shrink with them.
    host.supportCartridge = 0;
    apply(ConfigSettings());
    EXPECT_EQ(processor.configs.size(), 1u);
    EXPECT_EQ(processor.skirtStyles.size(), 1u);
    EXPECT_EQ(processor.skinStyles.size(), 1u);
}

TEST_F(Processor, SupportChangeComparesTheSupportCartridge) {
    using Field = int ConfigSettingsValues::*;
    const Field supportFields[] = {&ConfigSettingsValues::supportEverywhere,
                                   &ConfigSettingsValues::supportAngle,
                                   &ConfigSettingsValues::supportExtruder,
                                   &ConfigSettingsValues::supportLineDistance,
                                   &ConfigSettingsValues::supportType,
                                   &ConfigSettingsValues::supportXYDistance,
                                   &ConfigSettingsValues::supportZDistance,
                                   &ConfigSettingsValues::supportHorizontalExpansion};
    host.supportCartridge = 1;
    processor.applyConfigSettings(twoCartridges());
    processor.applyConfigSettings(twoCartridges());
    EXPECT_FALSE(processor.supportChanged);
    for (const Field field : supportFields) {
        std::vector<ConfigSettings> changed = twoCartridges();
        changed[1].*field += 1;
        processor.applyConfigSettings(changed);
        EXPECT_TRUE(processor.supportChanged);
        processor.applyConfigSettings(changed);
        EXPECT_FALSE(processor.supportChanged);  // assigned, not accumulated
        processor.applyConfigSettings(twoCartridges());
        // The other cartridge's support values are not compared.
        std::vector<ConfigSettings> other = twoCartridges();
        other[0].*field += 1;
        processor.applyConfigSettings(other);
        EXPECT_FALSE(processor.supportChanged);
        processor.applyConfigSettings(twoCartridges());
    }
    std::vector<ConfigSettings> unrelated = twoCartridges();
    unrelated[1].supportPlacement = 2;
    unrelated[1].infillSpeed = 99;
    processor.applyConfigSettings(unrelated);
    EXPECT_FALSE(processor.supportChanged);
}

TEST_F(Processor, CentreFlagChangeMarksTheSceneDirty) {
    scene.dirty = false;
    ConfigSettings settings;
    apply(settings);
    EXPECT_FALSE(scene.dirty);
    settings.machineCenterIsZero = 1;
    apply(settings);
    EXPECT_TRUE(processor.centerIsZero);
    EXPECT_TRUE(scene.dirty);
    scene.dirty = false;
    apply(settings);
    EXPECT_FALSE(scene.dirty);
}

TEST_F(Processor, EmitterReceivesTheSettings) {
    std::vector<ConfigSettings> configs = twoCartridges();
    for (int i = 0; i < 2; ++i) {
        ConfigSettings& c = configs[i];
        c.standby_temperature_enabled = 1;
        c.preheatEnabled = 1;
        c.print_temperature = 210 + i;
        c.operating_standby_temperature = 150 + i;
        c.initial_standby_temperature = 170 + i;
        c.preheatThresholdTime = 30 + i;
        c.nozzleCoolingRate = 10000;
        c.nozzleHeatingRate = 400;
        c.retractionAmount = 4500 + i;
    }
    configs[0].moveSpeed = 150;
    configs[0].raftBaseLinewidth = 1000;
    configs[0].layer0extrusionWidth = 600;
    configs[0].layerThickness = 200;
    host.adhesion = 0;
    host.colourByLayerOn = true;
    GcodeEmitter& emitter = processor.emitter;
    emitter.toolSeen.fill(true);

    // Two cartridges keep standby and preheat.
    currentMachineProfile.extruder_count.value = 2;
    processor.applyConfigSettings(configs);
    EXPECT_EQ(emitter.cartridgeCount, 2);
    EXPECT_TRUE(emitter.multiCartridge);
    EXPECT_TRUE(emitter.colourByLayer);
    EXPECT_TRUE(emitter.noAdhesion);
    EXPECT_EQ(emitter.adhesionType, 0);
    EXPECT_EQ(emitter.moveSpeed, 150.0);
    EXPECT_EQ(emitter.raftBaseLinewidth, 1000.0);
    EXPECT_EQ(emitter.firstLayerLineWidth, 600.0);
    EXPECT_EQ(emitter.layerThickness, 200.0);
    EXPECT_EQ(emitter.printSpeed, 11.0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(emitter.standbyEnabled[i]);
        EXPECT_TRUE(emitter.preheatEnabled[i]);
        EXPECT_EQ(emitter.printTemperature[i], 210.0 + i);
        EXPECT_EQ(emitter.standbyTemperature[i], 150.0 + i);
        EXPECT_EQ(emitter.initialStandbyTemperature[i], 170.0 + i);
        EXPECT_EQ(emitter.preheatThresholdTime[i], 30.0 + i);
        EXPECT_DOUBLE_EQ(emitter.coolingRate[i], 10.0);
        EXPECT_DOUBLE_EQ(emitter.heatingRate[i], 0.4);
        EXPECT_FALSE(emitter.toolSeen[i]);
        EXPECT_EQ(emitter.layerUpCode[i], configs[i].layerUpCode);
        EXPECT_EQ(emitter.layerDownCode[i], configs[i].layerDownCode);
        EXPECT_DOUBLE_EQ(emitter.retractionAmount[i], 4.5 + i / 1000.0);
    }

    // A machine with one cartridge gets no standby or preheat, whatever the records say.
    currentMachineProfile.extruder_count.value = 1;
    host.adhesion = 3;
    processor.applyConfigSettings(configs);
    EXPECT_FALSE(emitter.multiCartridge);
    EXPECT_EQ(emitter.adhesionType, 3);
    EXPECT_FALSE(emitter.noAdhesion);
    for (int i = 0; i < GcodeEmitter::kMaxCartridges; ++i) {
        EXPECT_FALSE(emitter.standbyEnabled[i]);
        EXPECT_FALSE(emitter.preheatEnabled[i]);
    }
}

// A 200 x 200 mm bed from the origin with a 3 mm skirt of one line.
ConfigSettings onSmallBed() {
    ConfigSettings settings = layerHeights(200, 200);
    settings.machineWidth = 200000;
    settings.machineDepth = 200000;
    settings.machineCenterIsZero = 0;
    settings.skirtDistance = 3000;
    settings.skirtLineCount = 1;
    settings.layer0extrusionWidth = 600;
    return settings;
}

TEST_F(Processor, WipeTowerFollowsAutoCentring) {
    // The window's box holds the models where the user put them, near the bed's right edge;
    // auto-centring then moves them to the middle of the bed.
    add(box(170000, 90000, 190000, 110000, 2000));
    scene.updateBounds();
    host.box.minCorner = scene.minCorner;
    host.box.maxCorner = scene.maxCorner;
    host.box.size = scene.sceneSize;
    ConfigSettings settings = onSmallBed();
    settings.autoCenter = 1;
    settings.objectPosition = ConfigPoint{100000, 100000};
    settings.wipeTowerEnabled = 1;
    settings.wipeTowerBaseSize = 20000;
    settings.wipeTowerOuterSize = 15000;
    settings.wipeTowerInnerSize = 5000;
    settings.wipeTowerLineWidth = 1200;
    settings.wipeTowerPosition = 2;
    apply(settings);
    ASSERT_TRUE(run()) << output;
    EXPECT_TRUE(printed("generatingSkirtRaft time : "));
    EXPECT_TRUE(host.messages.empty());

    // 15 mm beyond the far right corner of the centred models (90 to 110 mm), not of the
    // window's box, which would put it at 205 mm, off the bed.
    ASSERT_EQ(scene.wipeTowerLayers.size(), 10u);
    EXPECT_EQ(scene.wipeTowerFootprint,
              PolygonSet{wipeTowerSquare(IntPoint(125000, 125000), 10000)});
    // The skirt goes around models and tower together.
    EXPECT_EQ(scene.skirt.boundingBox().max, IntPoint(135000 + 3300, 135000 + 3300));
}

TEST_F(Processor, SkirtOffTheBedEndsTheRunWithAMessage) {
    add(box(1000, 50000, 21000, 70000, 2000));
    apply(onSmallBed());
    EXPECT_FALSE(run());
    // Its first ring leaves the bed: the gap to the model is named, with the first
    // cartridge's record (where the common settings are) and the value in millimetres.
    EXPECT_EQ(host.messages, std::vector<std::string>{"MainMsg_SlicingSettingRefused"});
    EXPECT_EQ(host.messageArguments, (std::vector<QStringList>{{"skirt_gap", "1", "3"}}));
    EXPECT_EQ(processor.offThePlate.name, QStringLiteral("skirt_gap"));
    EXPECT_EQ(host.normalViewCalls, 1);
    EXPECT_FALSE(printed("generatingSkirtRaft time"));

    // 4 mm in from the edge the skirt (3.3 mm out, 0.424 mm margin) fits.
    scene.clear();
    add(box(4000, 50000, 24000, 70000, 2000));
    EXPECT_TRUE(run());
    EXPECT_TRUE(printed("generatingSkirtRaft time : "));
    EXPECT_EQ(host.messages.size(), 1u);
}

// What a run leaves for the later stages: every layer's outlines and the support grid.
struct RunResult {
    int layerCount = 0;
    std::vector<std::vector<PolygonSet>> outlines;  // per model, per layer
    std::vector<std::int32_t> hitZ;
    std::vector<std::uint8_t> marks;
    std::vector<std::uint32_t> firstHit;
};

RunResult sliceOnThreads(const QString& path, int threads) {
    RunResult result;
    ModelIO io;
    ModelIO::ModelList loaded;
    EXPECT_TRUE(io.LoadModel(path, loaded));
    VolumeContainer scene;
    for (const std::unique_ptr<zelkVolume>& model : loaded) {
        scene.appendVolume(*model);
        scene.getVolume(scene.count() - 1)->relink();
    }
    scene.updateBounds();
    HeadlessHost host;
    ZELKfffProcessor processor;
    processor.mainWindow = &host;
    processor.models = &scene;
    processor.applyConfigSettings({withSupport(layerHeights(300, 200), 2)});

    const int saved = omp_get_max_threads();
    omp_set_num_threads(threads);
    testing::internal::CaptureStdout();
    const bool ok = processor.processSlice(false);
    testing::internal::GetCapturedStdout();
    omp_set_num_threads(saved);
    EXPECT_TRUE(ok);

    result.layerCount = processor.maxLayerCount;
    for (int m = 0; zelkVolume* model = scene.getVolume(m); ++m) {
        result.outlines.emplace_back();
        for (const MeshLayer& layer : model->layers) {
            PolygonSet all = layer.openLines;
            for (const MeshLayerPart& part : layer.parts) {
                all.insert(all.end(), part.outline.begin(), part.outline.end());
            }
            result.outlines.back().push_back(std::move(all));
        }
    }
    for (const SupportHit& hit : scene.supportGrid.hits) result.hitZ.push_back(hit.z);
    result.marks = scene.supportGrid.needSupport;
    result.firstHit = scene.supportGrid.firstHit;
    return result;
}

class RealModels : public ::testing::TestWithParam<const char*> {};

TEST_P(RealModels, SameResultOnOneAndOnEightThreads) {
    SKIP_WITHOUT_SHARED_MODELS();
    const QString path = testsupport::sharedModel(QString::fromLatin1(GetParam()));
    currentMachineProfile.extruder_count.value = 1;
    const RunResult one = sliceOnThreads(path, 1);
    const RunResult eight = sliceOnThreads(path, 8);
    ASSERT_GT(one.layerCount, 10);
    EXPECT_EQ(one.layerCount, eight.layerCount);
    EXPECT_FALSE(one.hitZ.empty());
    EXPECT_EQ(one.hitZ, eight.hitZ);
    EXPECT_EQ(one.marks, eight.marks);
    EXPECT_EQ(one.firstHit, eight.firstHit);
    ASSERT_EQ(one.outlines.size(), eight.outlines.size());
    std::size_t outlines = 0;
    for (std::size_t m = 0; m < one.outlines.size(); ++m) {
        ASSERT_EQ(one.outlines[m].size(), eight.outlines[m].size());
        for (std::size_t i = 0; i < one.outlines[m].size(); ++i) {
            ASSERT_EQ(one.outlines[m][i], eight.outlines[m][i]) << "model " << m << " layer " << i;
            outlines += one.outlines[m][i].size();
        }
    }
    EXPECT_GE(outlines, static_cast<std::size_t>(one.layerCount));
}

INSTANTIATE_TEST_SUITE_P(Shared, RealModels, ::testing::Values("bunny.stl", "cube-cut.stl"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name(info.param);
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
