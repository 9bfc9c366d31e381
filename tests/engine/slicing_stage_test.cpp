/*
 * Tests for runSlicingStage. Each test builds a scene from box meshes or loaded model files and
 * slices it with chosen first and later layer heights. The checks cover layer counts, slice
 * heights, island outlines, cancellation, copying and thread independence. Models enter the scene
 * through addToScene, and the tests keep references to the stored models rather than the local
 * meshes, because slicing fills the stored ones. Each slicing run replaces the layer lists left by
 * the one before, so snapshots are taken between runs.
 */
#include "engine/slicing_stage.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <QString>
#include <atomic>
#include <cctype>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/config_settings.h"
#include "engine/volume_container.h"
#include "model/mesh_slicer.h"
#include "model/model_io.h"
#include "tests/common/test_support.h"
#include "tests/model/mesh_builders.h"

namespace {

// Stores a model in the scene as loading does, and returns the stored copy.
zelkVolume& addToScene(VolumeContainer& scene, const zelkVolume& model) {
    scene.appendVolume(model);
    zelkVolume* stored = scene.getVolume(scene.count() - 1);
    // A copied model's slicer still points at its source until relink, as the copy test below
    // shows, so the stored model must be relinked before it is sliced.
    stored->relink();
    return *stored;
}

// Default settings with only the two layer thicknesses changed, in the same µm units as the mesh
// coordinates.
ConfigSettings layerHeights(int first, int others) {
    ConfigSettings settings;
    settings.initialLayerThickness = first;
    settings.layerThickness = others;
    return settings;
}

// Runs the stage with a flag that is never set and no progress callback. layerCount receives the
// scene's layer total.
bool slice(VolumeContainer& scene, const ConfigSettings& settings, int& layerCount) {
    std::atomic<bool> cancelled{false};
    return runSlicingStage(scene, settings, cancelled, {}, layerCount);
}

TEST(SlicingStage, TwentyMillimetreCubeGivesOneSquareIslandPerLayer) {
    zelkVolume cube;
    meshbuild::makeBox(cube, 20000, 20000, 20000);
    VolumeContainer scene;
    zelkVolume& model = addToScene(scene, cube);

    int layerCount = 0;
    ASSERT_TRUE(slice(scene, layerHeights(200, 200), layerCount));
    // A 20000 µm cube with 200 µm layers puts its first plane at 100 and its last at 100 + 200 ×
    // 99 = 19900, the highest below the top, which gives 100 layers.
    EXPECT_EQ(layerCount, 100);
    EXPECT_EQ(scene.layerCount, 100);
    ASSERT_EQ(model.layers.size(), 100u);
    ASSERT_EQ(model.slicer.planes.size(), 100u);
    for (std::size_t i = 0; i < model.layers.size(); ++i) {
        SCOPED_TRACE(i);
        const MeshLayer& layer = model.layers[i];
        // The first plane cuts the middle of the first layer.
        EXPECT_EQ(layer.sliceZ, 100 + 200 * static_cast<int>(i));
        EXPECT_EQ(layer.printZ, layer.sliceZ);
        EXPECT_TRUE(layer.openLines.empty());
        ASSERT_EQ(layer.parts.size(), 1u);
        const MeshLayerPart& part = layer.parts[0];
        ASSERT_EQ(part.outline.size(), 1u);
        // The area is 20000 × 20000 = 400000000 exactly, because the outline coordinates are
        // integers.
        EXPECT_EQ(ClipperLib::Area(part.outline[0]), 400000000.0);
        EXPECT_EQ(part.boundaryBox.min, IntPoint(0, 0));
        EXPECT_EQ(part.boundaryBox.max, IntPoint(20000, 20000));
        // A plane keeps only its height once its layer is built.
        const SlicePlane& plane = model.slicer.planes[i];
        EXPECT_EQ(plane.z, layer.sliceZ);
        EXPECT_TRUE(plane.polygons.empty());
        EXPECT_TRUE(plane.openPolylines.empty());
    }
}

TEST(SlicingStage, RecordDefaultsAndModelsOfDifferentHeights) {
    // Defaults: first plane at 300 - 150 = 150, then every 300 µm: (20000 - 150) / 300 + 1.
    zelkVolume tall;
    meshbuild::makeBox(tall, 20000, 20000, 20000);
    zelkVolume low;
    // A 100 µm thin slab beside the cube, lying wholly below the default first plane at 150.
    meshbuild::addBox(low, 30000, 0, 0, 40000, 10000, 100);
    meshbuild::finish(low);
    VolumeContainer scene;
    zelkVolume& first = addToScene(scene, tall);
    zelkVolume& second = addToScene(scene, low);

    int layerCount = 0;
    ASSERT_TRUE(slice(scene, ConfigSettings(), layerCount));
    // With integer division, (20000 - 150) / 300 = 66, plus 1 gives 67.
    EXPECT_EQ(layerCount, 67);
    EXPECT_EQ(scene.layerCount, 67);
    EXPECT_EQ(first.layers.size(), 67u);
    // Lower than the first plane: one plane at its top.
    ASSERT_EQ(second.layers.size(), 1u);
    // The single plane sits at the slab's top, z = 100.
    EXPECT_EQ(second.layers[0].sliceZ, 100);

    // A second run replaces every layer list.
    ASSERT_TRUE(slice(scene, layerHeights(200, 200), layerCount));
    EXPECT_EQ(layerCount, 100);
    EXPECT_EQ(first.layers.size(), 100u);
    EXPECT_EQ(first.layers[99].parts.size(), 1u);
}

TEST(SlicingStage, CancelStopsTheLoopAndReportsFalse) {
    zelkVolume cube;
    meshbuild::makeBox(cube, 10000, 10000, 20000);
    VolumeContainer scene;
    zelkVolume& model = addToScene(scene, cube);
    const ConfigSettings settings = layerHeights(200, 200);

    {
        // Already cancelled: no layer is built.
        std::atomic<bool> cancelled{true};
        int layerCount = 0;
        EXPECT_FALSE(runSlicingStage(scene, settings, cancelled, {}, layerCount));
        // The layer count and the empty layer list are set up even when nothing is built.
        EXPECT_EQ(layerCount, 100);
        ASSERT_EQ(model.layers.size(), 100u);
        for (const MeshLayer& layer : model.layers) EXPECT_TRUE(layer.parts.empty());
    }
    {
        // Cancelled from the progress callback, which runs on the calling thread only and is
        // not called again once the flag is set.
        std::atomic<bool> cancelled{false};
        const std::thread::id caller = std::this_thread::get_id();
        std::vector<int> reported;
        bool otherThread = false;
        auto progress = [&](int layer) {
            otherThread = otherThread || std::this_thread::get_id() != caller;
            reported.push_back(layer);
            // The callback for a layer runs before that layer is built. Cancelling inside the call
            // for layer 3 leaves layer 2 with its island and layer 3 empty, and no layer 4 is
            // reported.
            if (layer == 3) cancelled = true;
        };
        int layerCount = 0;
        EXPECT_FALSE(runSlicingStage(scene, settings, cancelled, progress, layerCount));
        EXPECT_FALSE(otherThread);
        EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(model.layers[2].parts.size(), 1u);
        EXPECT_TRUE(model.layers[3].parts.empty());
    }
}

TEST(SlicingStage, CopiedModelKeepsItsLayersAndRelinkRepointsTheSlicer) {
    zelkVolume cube;
    meshbuild::makeBox(cube, 10000, 10000, 2000);
    VolumeContainer scene;
    zelkVolume& model = addToScene(scene, cube);
    EXPECT_EQ(model.slicer.mesh, &model);
    int layerCount = 0;
    ASSERT_TRUE(slice(scene, layerHeights(200, 200), layerCount));

    zelkVolume copy(model);
    // The copy constructor keeps the source's slicer pointer, so both models refer to the same
    // mesh until relink.
    EXPECT_EQ(copy.slicer.mesh, &model);
    copy.relink();
    EXPECT_EQ(copy.slicer.mesh, &copy);
    EXPECT_EQ(model.slicer.mesh, &model);
    ASSERT_EQ(copy.layers.size(), model.layers.size());
    ASSERT_EQ(copy.slicer.planes.size(), model.slicer.planes.size());
    for (std::size_t i = 0; i < copy.layers.size(); ++i) {
        EXPECT_EQ(copy.slicer.planes[i].z, model.slicer.planes[i].z);
        EXPECT_EQ(copy.layers[i].sliceZ, model.layers[i].sliceZ);
        ASSERT_EQ(copy.layers[i].parts.size(), 1u);
        EXPECT_EQ(copy.layers[i].parts[0].outline, model.layers[i].parts[0].outline);
    }

    // A model made from some faces of another starts without layers or planes.
    zelkVolume extracted;
    model.extractFaces(extracted, {0, 1, 2}, 0);
    EXPECT_TRUE(extracted.layers.empty());
    EXPECT_TRUE(extracted.slicer.planes.empty());
    EXPECT_EQ(extracted.slicer.mesh, &extracted);
    // Extracting into a model that already has layers and planes clears both of them.
    model.extractFaces(copy, {0, 1, 2}, 0);
    EXPECT_TRUE(copy.layers.empty());
    EXPECT_TRUE(copy.slicer.planes.empty());
}

// Every outline and open line of every layer of every model.
std::vector<std::vector<PolygonSet>> snapshot(VolumeContainer& scene) {
    std::vector<std::vector<PolygonSet>> result;
    // The loop ends when getVolume returns null past the last model.
    for (int i = 0; zelkVolume* model = scene.getVolume(i); ++i) {
        result.emplace_back();
        for (const MeshLayer& layer : model->layers) {
            // The open lines come first and then each part's outlines in order, so the two runs
            // must agree on order as well as shape.
            PolygonSet all = layer.openLines;
            for (const MeshLayerPart& part : layer.parts) {
                all.insert(all.end(), part.outline.begin(), part.outline.end());
            }
            result.back().push_back(std::move(all));
        }
    }
    return result;
}

// A shared model file and the fixHorrible value to slice it with, passed to the settings
// unchanged.
struct RealModelCase {
    const char* file;
    int fixHorrible;
};

class RealModels : public ::testing::TestWithParam<RealModelCase> {};

TEST_P(RealModels, SameLayersOnOneAndOnEightThreads) {
    SKIP_WITHOUT_SHARED_MODELS();
    const RealModelCase& c = GetParam();
    const QString path = testsupport::sharedModel(QString::fromLatin1(c.file));
    ModelIO io;
    ModelIO::ModelList loaded;
    ASSERT_TRUE(io.LoadModel(path, loaded));
    VolumeContainer scene;
    for (const std::unique_ptr<zelkVolume>& model : loaded) {
        zelkVolume& stored = addToScene(scene, *model);
        stored.minCorner();
        stored.maxCorner();
    }
    ConfigSettings settings = layerHeights(300, 200);
    settings.fixHorrible = c.fixHorrible;

    // The thread limit is saved here and restored after both runs, so later tests keep the normal
    // OpenMP setting.
    const int threads = omp_get_max_threads();
    int layerCount = 0;
    omp_set_num_threads(1);
    const bool single = slice(scene, settings, layerCount);
    const std::vector<std::vector<PolygonSet>> one = snapshot(scene);
    omp_set_num_threads(8);
    // The second run reslices the same scene and replaces the first run's layers, which is why the
    // first snapshot is taken before it.
    const bool eight = slice(scene, settings, layerCount);
    const std::vector<std::vector<PolygonSet>> many = snapshot(scene);
    omp_set_num_threads(threads);

    ASSERT_TRUE(single && eight);
    ASSERT_GT(layerCount, 10);
    std::size_t outlines = 0;
    for (const auto& model : one) {
        for (const PolygonSet& layer : model) outlines += layer.size();
    }
    // On average there must be at least one outline or open line per layer, so a run that produced
    // nothing cannot pass.
    EXPECT_GE(outlines, static_cast<std::size_t>(layerCount));
    ASSERT_EQ(one.size(), many.size());
    for (std::size_t m = 0; m < one.size(); ++m) {
        ASSERT_EQ(one[m].size(), many[m].size());
        for (std::size_t i = 0; i < one[m].size(); ++i) {
            // Polygons are compared point for point, so the eight-thread run must give the same
            // outlines in the same order as the one-thread run.
            ASSERT_EQ(one[m][i], many[m][i]) << "model " << m << " layer " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shared, RealModels,
                         ::testing::Values(RealModelCase{"cube-cut.stl", 0},
                                           RealModelCase{"pinion.stl", 0},
                                           RealModelCase{"bunny.stl", 0},
                                           RealModelCase{"shark-holes.stl", 0},
                                           RealModelCase{"shark-holes.stl", 0x1 | 0x4},
                                           RealModelCase{"shark-holes.stl", 0x2 | 0x10},
                                           RealModelCase{"multi-volume.ascii.stl", 0}),
                         [](const ::testing::TestParamInfo<RealModelCase>& info) {
                             // Test names may hold only letters, digits and underscores, and
                             // shark-holes.stl appears three times. Replacing other characters and
                             // adding the fix value keeps each name valid and distinct:
                             // shark-holes.stl with 0x1 | 0x4 gives shark_holes_stl_fix5.
                             std::string name = info.param.file;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name + "_fix" + std::to_string(info.param.fixHorrible);
                         });

}  // namespace
