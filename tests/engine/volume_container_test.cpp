/*
 * Tests how VolumeContainer stores, removes and clears models, folds their corners into scene
 * bounds, sets its dirty flag and turns placed millimetre positions into whole micrometres. The
 * helper addBox appends a box, fetches the scene's own entry as the last index and relinks that
 * entry, because later checks compare against the stored object. The ThreeModels fixture builds
 * three boxes, folds their change flags with updateBounds, then resets dirty and builds support
 * data. This way each test sees only what the call under test changes: the dirty flag, support
 * that is dropped, and positions that shift.
 */
#include "engine/volume_container.h"

#include <gtest/gtest.h>

#include "tests/model/mesh_fixtures.h"

namespace {

// Stores a named box and relinks the stored copy, as loading does.
zelkVolume* addBox(VolumeContainer& scene, const QString& name, double x0 = 0.0) {
    zelkVolume model;
    meshfixtures::fillBox(model, x0, 0.0, 0.0, 10.0, 10.0, 10.0, name);
    scene.appendVolume(model);
    // The pointer is taken after appending, so it refers to the scene's entry and not the local
    // model; relink on that entry is what makes placement.volume point back at it.
    zelkVolume* stored = scene.getVolume(scene.count() - 1);
    stored->relink();
    return stored;
}

// Whether the scene still holds the support raster and the per-layer support store.
bool holdsSupport(const VolumeContainer& scene) {
    // All three must be present for support to count as held, so removal or clearing that empties
    // any one of them makes this false.
    return scene.supportGrid.hasSupport != 0 && !scene.supportGrid.hits.empty() &&
           !scene.supportLayers.empty();
}

// A scene of three boxes whose change flags were already folded in, with its support built.
class ThreeModels : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"m0", "m1", "m2"}) models.push_back(addBox(scene, name));
        // updateBounds consumes the fresh relink flags and sets dirty, so dirty is reset
        // afterwards; otherwise BadIndicesChangeNothing could not tell that a failed removal left
        // the flag alone.
        scene.updateBounds();
        scene.dirty = false;
        generateSupportGrid(scene.supportGrid, scene, 45, true, 100, 150, 0, 200);
        // Three layers give supportLayers a non-empty state for removal and clear to discard.
        scene.supportLayers.resize(3);
    }
    VolumeContainer scene;
    std::vector<zelkVolume*> models;
};

}  // namespace

TEST(VolumeContainer, StartsEmptyAndClean) {
    VolumeContainer scene;
    EXPECT_EQ(scene.count(), 0);
    EXPECT_FALSE(scene.dirty);
    EXPECT_EQ(scene.getVolume(0), nullptr);
    EXPECT_EQ(scene.getMaxCorner(), (IntPoint3{0, 0, 0}));
    EXPECT_EQ(scene.getMinCorner(), (IntPoint3{0, 0, 0}));
    EXPECT_TRUE(scene.getLastMeshName().isEmpty());
}

TEST_F(ThreeModels, BadIndicesChangeNothing) {
    // Covers a negative index, the first index past the end and a far one; each must leave the
    // count, the flag and support untouched.
    for (int index : {-1, 3, 100}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(scene.getVolume(index), nullptr);
        EXPECT_FALSE(scene.removeVolume(index));
        EXPECT_EQ(scene.count(), 3);
        EXPECT_FALSE(scene.dirty);
        EXPECT_TRUE(holdsSupport(scene));
    }
}

TEST_F(ThreeModels, RemovingShiftsLaterModelsWithoutMovingThem) {
    // A successful removal marks the scene dirty and discards both the support raster hits and the
    // per-layer store.
    ASSERT_TRUE(scene.removeVolume(0));
    EXPECT_EQ(scene.count(), 2);
    EXPECT_TRUE(scene.dirty);
    EXPECT_FALSE(holdsSupport(scene));
    EXPECT_TRUE(scene.supportGrid.hits.empty());
    EXPECT_TRUE(scene.supportLayers.empty());
    // The survivors keep their addresses, so their placement records still point at them.
    EXPECT_EQ(scene.getVolume(0), models[1]);
    EXPECT_EQ(scene.getVolume(1), models[2]);
    EXPECT_EQ(scene.getVolume(0)->parts[0].name, "m1");
    EXPECT_EQ(scene.getVolume(0)->placement.volume, models[1]);
    EXPECT_EQ(scene.getVolume(2), nullptr);

    // After m0 is gone, index 1 is m2, so only m1 remains to give the last mesh name.
    ASSERT_TRUE(scene.removeVolume(1));
    EXPECT_EQ(scene.getLastMeshName(), "m1");
}

TEST_F(ThreeModels, ClearEmptiesAndKeepsTheLastCorners) {
    const IntPoint3 max = scene.getMaxCorner();
    // Each box spans 10 mm, stored as 10000 micrometres.
    EXPECT_EQ(max, (IntPoint3{10000, 10000, 10000}));
    EXPECT_TRUE(scene.clear());
    EXPECT_EQ(scene.count(), 0);
    EXPECT_TRUE(scene.models().empty());
    EXPECT_TRUE(scene.dirty);
    EXPECT_FALSE(holdsSupport(scene));
    EXPECT_TRUE(scene.supportGrid.hits.empty());
    EXPECT_TRUE(scene.supportLayers.empty());
    EXPECT_EQ(scene.getMaxCorner(), max);
    // Clearing an already empty scene still reports success.
    EXPECT_TRUE(scene.clear());
}

TEST(VolumeContainer, LastMeshNameComesFromTheLastPartOfTheLastModel) {
    VolumeContainer scene;
    addBox(scene, "first");
    zelkVolume bare;
    scene.appendVolume(bare);
    // A model with no parts gives an empty name even though an earlier model has one.
    EXPECT_TRUE(scene.getLastMeshName().isEmpty());

    zelkVolume* two = addBox(scene, "a");
    MeshPart b;
    b.name = "b";
    b.faceEnd = two->parts[0].faceEnd;
    // Pushing a part straight onto the stored model is enough for getLastMeshName to see it, with
    // no further update.
    two->parts.push_back(b);
    EXPECT_EQ(scene.getLastMeshName(), "b");
    EXPECT_EQ(scene.count(), 3);
}

TEST(VolumeContainer, FreshRelinkedModelMarksTheSceneDirtyOnce) {
    VolumeContainer scene;
    zelkVolume* model = addBox(scene, "box");
    // relink leaves all three placement flags set, so a fresh model counts as changed at the next
    // bounds update.
    EXPECT_TRUE(model->placement.moved && model->placement.rotated && model->placement.scaled);
    EXPECT_FALSE(scene.dirty);

    scene.updateBounds();
    EXPECT_TRUE(scene.dirty);
    EXPECT_FALSE(model->changed);
    EXPECT_FALSE(model->placement.moved || model->placement.rotated || model->placement.scaled);

    // Nothing changed since: the flag stays as it is, whichever way it is.
    scene.dirty = false;
    scene.updateBounds();
    EXPECT_FALSE(scene.dirty);
    scene.dirty = true;
    scene.updateBounds();
    EXPECT_TRUE(scene.dirty);

    scene.dirty = false;
    model->placement.translate(1, 0, 0);
    scene.updateBounds();
    EXPECT_TRUE(scene.dirty);
}

TEST(VolumeContainer, BoundsFoldEveryModelsCorners) {
    VolumeContainer scene;
    addBox(scene, "left", -5.0);
    zelkVolume* right = addBox(scene, "right", 30.0);
    // Raising one vertex to z = 25000 lifts the right box's max z, and through it the scene's.
    right->vertices[7].ipos.z = 25000;
    scene.updateBounds();
    EXPECT_EQ(scene.minCorner, (IntPoint3{-5000, 0, 0}));
    EXPECT_EQ(scene.maxCorner, (IntPoint3{40000, 10000, 25000}));
    // sceneSize is max minus min: 40000 - (-5000) = 45000 along x.
    EXPECT_EQ(scene.sceneSize, (IntPoint3{45000, 10000, 25000}));
    EXPECT_EQ(right->cornerMax, (IntPoint3{40000, 10000, 25000}));
}

TEST(VolumeContainer, WorldCoordinatesOfAMovedRotatedScaledModelTruncateTowardZero) {
    VolumeContainer scene;
    zelkVolume model;
    meshfixtures::fill(model, meshfixtures::tetraPoints(), meshfixtures::tetraFaces(), "tetra");
    scene.appendVolume(model);
    zelkVolume* stored = scene.getVolume(0);
    stored->relink();
    VboVolume& v = stored->placement;  // local centre (5, 10, 2.5)
    ASSERT_TRUE(v.rotateWorld(90, 0, 0, 1));
    ASSERT_TRUE(v.scale(2, 1, 1));
    ASSERT_TRUE(v.translate(-19.9994, 50.0007, 2.5));

    testing::internal::CaptureStdout();
    // The call prints a timing line; stdout is captured so its prefix can be checked, with rfind
    // at position 0 acting as a starts-with test.
    update_VBO_to_Volume_All(scene);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("time for update_VBO_to_Volume_All() : ", 0), 0u) << out;

    // Centred, turned (x, y) -> (-y, x), doubled along world x, then moved:
    // (0,0,0) -> (0.0006, 45.0007, 0); (10,0,0) -> (0.0006, 55.0007, 0);
    // (0,20,0) -> (-39.9994, 45.0007, 0); (0,0,5) -> (0.0006, 45.0007, 5).
    const IntPoint3 expected[] = {
        {0, 45000, 0}, {0, 55000, 0}, {-39999, 45000, 0}, {0, 45000, 5000}};
    // Tracing (0,20,0): centred gives (-5,10,-2.5), turned gives (-10,-5), doubled along x gives
    // (-20,-5), moved gives (-39.9994,45.0007,0), and truncation gives -39999, not -40000.
    ASSERT_EQ(stored->worldVertices.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const IntPoint3& p = stored->vertices[static_cast<std::size_t>(k)].ipos;
        EXPECT_EQ(p.x, expected[k].x);
        EXPECT_EQ(p.y, expected[k].y);
        EXPECT_EQ(p.z, expected[k].z);
    }
    EXPECT_NEAR(stored->worldVertices[2].x, -39.9994, 1e-5);
    EXPECT_NEAR(stored->worldVertices[1].y, 55.0007, 1e-5);
    // The millimetre positions stay in the model's own frame.
    EXPECT_DOUBLE_EQ(stored->vertices[2].y, 20.0);

    // The corners are taken from the truncated integer positions, so min x is -39999.
    EXPECT_EQ(stored->cornerMin, (IntPoint3{-39999, 45000, 0}));
    EXPECT_EQ(stored->cornerMax, (IntPoint3{0, 55000, 5000}));
    EXPECT_EQ(scene.minCorner, stored->cornerMin);
    EXPECT_EQ(scene.maxCorner, stored->cornerMax);
    // Size is max minus min per axis: 0 - (-39999), 55000 - 45000, 5000 - 0.
    EXPECT_EQ(scene.sceneSize, (IntPoint3{39999, 10000, 5000}));
    EXPECT_TRUE(scene.dirty);
}

TEST(VolumeContainer, WorldMicrometresOfSingleCoordinates) {
    // Placed millimetres -> whole micrometres, truncated toward zero.
    const struct {
        double mm;
        std::int32_t um;
    } cases[] = {{-0.0004, 0}, {1.9999, 1999}, {-1.0015, -1001}, {0.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mm);
        VolumeContainer scene;
        zelkVolume model;
        // One triangle whose local centre is the origin: placed = vertex + position.
        meshfixtures::fill(model, {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, {{0, 1, 2}});
        scene.appendVolume(model);
        zelkVolume* stored = scene.getVolume(0);
        stored->relink();
        // Vertex 0 sits at (-1,-1,0), so adding 1.0 on x and y leaves its placed x, y and z all
        // equal to c.mm.
        stored->placement.translate(c.mm + 1.0, c.mm + 1.0, c.mm);
        update_VBO_to_Volume(scene, 0);
        EXPECT_EQ(stored->vertices[0].ipos.x, c.um);
        EXPECT_EQ(stored->vertices[0].ipos.z, c.um);
    }
    VolumeContainer empty;
    // An empty container with index 0 must simply return.
    update_VBO_to_Volume(empty, 0);  // no model at that index: nothing to do
}

// Handing a loaded model over moves its mesh instead of copying it; once relinked the stored
// model shows the same mesh and the same world box as a copied one would.
TEST(VolumeContainer, AppendingByMoveTakesTheMeshOver) {
    zelkVolume loaded;
    meshfixtures::fillBox(loaded, 5.0, 0.0, 0.0, 10.0, 20.0, 30.0, QStringLiteral("moved"));
    const std::size_t vertexCount = loaded.vertices.size();
    const std::size_t faceCount = loaded.faces.size();
    VolumeContainer copied;
    copied.appendVolume(loaded);
    copied.getVolume(0)->relink();

    VolumeContainer scene;
    scene.appendVolume(std::move(loaded));
    zelkVolume* stored = scene.getVolume(0);
    ASSERT_NE(stored, nullptr);
    stored->relink();
    // After the move, the source's vertex and face vectors are empty, while the stored entry holds
    // the original counts.
    EXPECT_TRUE(loaded.vertices.empty());
    EXPECT_TRUE(loaded.faces.empty());
    EXPECT_EQ(stored->vertices.size(), vertexCount);
    EXPECT_EQ(stored->faces.size(), faceCount);
    // relink on the moved-in entry also points its placement back at the stored object.
    EXPECT_EQ(stored->placement.volume, stored);
    EXPECT_EQ(stored->parts.back().name, QStringLiteral("moved"));
    scene.updateBounds();
    copied.updateBounds();
    // Bounds after the move match those of the appended lvalue, so both ways of appending yield
    // the same world box.
    EXPECT_EQ(scene.getMinCorner(), copied.getMinCorner());
    EXPECT_EQ(scene.getMaxCorner(), copied.getMaxCorner());
    EXPECT_TRUE(scene.dirty);
}
