// The model overlap check on boxes at world coordinates.

#include "scene/overlap_octree.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <new>
#include <utility>

#include "base/parallel_guard.h"
#include "engine/volume_container.h"
#include "tests/model/mesh_fixtures.h"

namespace {

class Overlap : public ::testing::Test {
protected:
    // A box whose file coordinates are its world coordinates (frame at its own centre).
    void addBox(double x0, double y0, double z0, double sx, double sy, double sz) {
        zelkVolume model;
        meshfixtures::fillBox(model, x0, y0, z0, sx, sy, sz);
        scene.appendVolume(model);
        zelkVolume& stored = *scene.getVolume(scene.count() - 1);
        stored.relink();
        const QVector3D c = stored.placement.localCentre;
        stored.placement.translate(c.x(), c.y(), c.z());
    }
    bool check() {
        update_VBO_to_Volume_All(scene);
        testing::internal::CaptureStdout();
        const bool result = checkVolumeOverlap(std::as_const(scene).models());
        output = testing::internal::GetCapturedStdout();
        return result;
    }
    VolumeContainer scene;
    std::string output;
};

}  // namespace

TEST_F(Overlap, OneModelBuildsNothing) {
    addBox(0, 0, 0, 10, 10, 10);
    EXPECT_FALSE(check());
    EXPECT_EQ(output.find("max depth"), std::string::npos);
}

TEST_F(Overlap, TableOfScenes) {
    struct Case {
        const char* name;
        std::vector<std::array<double, 6>> boxes;
        bool overlaps;
    };
    const std::vector<Case> cases = {
        {"centimetres apart", {{0, 0, 0, 10, 10, 10}, {40, 0, 0, 10, 10, 10}}, false},
        {"surfaces cross", {{0, 0, 0, 10, 10, 10}, {5, 5, 5, 10, 10, 10}}, true},
        {"faces touch", {{0, 0, 0, 10, 10, 10}, {10, 0, 0, 10, 10, 10}}, true},
        {"one inside the other", {{0, 0, 0, 30, 30, 30}, {10, 10, 10, 5, 5, 5}}, false},
        {"scene under 1 mm", {{0, 0, 0, 0.3, 0.3, 0.3}, {0.2, 0.2, 0.2, 0.3, 0.3, 0.3}}, false},
        {"three, last two touch",
         {{0, 0, 0, 10, 10, 10}, {50, 0, 0, 10, 10, 10}, {60, 0, 0, 5, 5, 5}},
         true},
    };
    for (const Case& c : cases) {
        scene.clear();
        for (const auto& b : c.boxes) addBox(b[0], b[1], b[2], b[3], b[4], b[5]);
        EXPECT_EQ(check(), c.overlaps) << c.name;
        EXPECT_NE(output.find("overlap checking time : "), std::string::npos) << c.name;
        EXPECT_NE(output.find("num critical node : "), std::string::npos) << c.name;
    }
    // The scene under 1 mm has depth 0 and the root is no leaf of itself.
    scene.clear();
    addBox(0, 0, 0, 0.3, 0.3, 0.3);
    addBox(0.2, 0.2, 0.2, 0.3, 0.3, 0.3);
    check();
    EXPECT_NE(output.find("max depth : 0"), std::string::npos);
}

TEST_F(Overlap, TreeShapeAndBounds) {
    addBox(0, 0, 0, 10, 10, 10);
    addBox(5, 5, 5, 10, 10, 20);
    update_VBO_to_Volume_All(scene);
    const auto bounds = modelWorldBounds(*scene.getVolume(1));
    ASSERT_TRUE(bounds.has_value());
    EXPECT_DOUBLE_EQ(bounds->first.x, 5);
    EXPECT_DOUBLE_EQ(bounds->second.z, 25);
    EXPECT_FALSE(modelWorldBounds(zelkVolume()).has_value());

    testing::internal::CaptureStdout();
    OverlapOctreeNode root;
    root.build(std::as_const(scene).models(), 1.0, true);
    // A 25 mm cube: diagonal 43.3 mm, halved six times below 1 mm.
    EXPECT_EQ(root.maxDepth, 6);
    EXPECT_DOUBLE_EQ(root.size.x, 25);
    EXPECT_DOUBLE_EQ(root.size.y, 25);
    EXPECT_DOUBLE_EQ(root.minCorner.x, -5);
    EXPECT_EQ(root.triangles[0].size(), 12u);
    root.subdivide();
    root.collectCriticalNodes();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(root.children.size(), 8u);
    EXPECT_DOUBLE_EQ(root.children[6]->minCorner.z, 12.5);
    EXPECT_FALSE(root.criticalNodes.empty());
    for (const OverlapOctreeNode* node : root.criticalNodes) {
        EXPECT_EQ(node->depth, root.maxDepth);
        EXPECT_TRUE(node->critical);
    }
}

// Memory running out in the octree's parallel tasks: at the root, in an octant filtered as a
// task of the first level, and in one of a deeper level. The check throws std::bad_alloc on
// the calling thread (the tasks must not end the program), and the next check runs whole.
TEST_F(Overlap, AShortageInAnOctantEndsTheCheckOnTheCallingThread) {
    addBox(0, 0, 0, 10, 10, 10);
    addBox(5, 5, 5, 10, 10, 10);
    update_VBO_to_Volume_All(scene);
    for (const long at : {1L, 2L, 12L}) {
        SCOPED_TRACE(at);
        ParallelMemoryGuard::shortageAtForTesting(at);
        bool shortage = false;
        testing::internal::CaptureStdout();
        try {
            checkVolumeOverlap(std::as_const(scene).models());
        } catch (const std::bad_alloc&) {
            shortage = true;
        }
        testing::internal::GetCapturedStdout();
        ParallelMemoryGuard::shortageAtForTesting(0);
        EXPECT_TRUE(shortage);
    }
    EXPECT_TRUE(check());
}

TEST(TriangleBox, SeparatingAxes) {
    const Point3d centre{0, 0, 0};
    const Point3d half{1, 1, 1};
    // Through the box, touching a face, beside it, and a plane that misses only by its slant.
    EXPECT_TRUE(triangleTouchesBox({{{-5, 0, 0}, {5, 0, 0}, {0, 5, 0}}}, centre, half));
    EXPECT_TRUE(triangleTouchesBox({{{1, -5, -5}, {1, 5, -5}, {1, 0, 5}}}, centre, half));
    EXPECT_FALSE(triangleTouchesBox({{{1.5, -5, -5}, {1.5, 5, -5}, {1.5, 0, 5}}}, centre, half));
    EXPECT_FALSE(triangleTouchesBox({{{3.5, 0, 0}, {0, 3.5, 0}, {0, 0, 3.5}}}, centre, half));
    EXPECT_TRUE(triangleTouchesBox({{{1.5, 0, 0}, {0, 1.5, 0}, {0, 0, 1.5}}}, centre, half));
}
