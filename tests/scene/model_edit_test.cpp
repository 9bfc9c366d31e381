// Splitting models into parts and shells, and the split and merge around a slicing run.

#include "scene/model_edit.h"

#include <gtest/gtest.h>

#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>

#include "engine/volume_container.h"
#include "model/model_io.h"
#include "tests/common/allocation_shortage.h"
#include "tests/common/test_support.h"
#include "tests/model/mesh_fixtures.h"

namespace {

// Part 0: one box; part 1 (cartridge 1): two boxes apart, one shell each.
zelkVolume twoPartModel() {
    zelkVolume model;
    meshfixtures::fillBox(model, 0, 0, 0, 10, 10, 10, QStringLiteral("a"));
    zelkVolume second;
    meshfixtures::fillBox(second, 20, 0, 0, 5, 5, 5, QStringLiteral("b"));
    zelkVolume third;
    meshfixtures::fillBox(third, 30, 0, 0, 5, 5, 8, QStringLiteral("b"));
    second.append(third);
    second.parts.resize(1);
    second.parts[0].faceEnd = static_cast<std::int32_t>(second.faces.size());
    second.parts[0].cartridgeIndex = 1;
    model.append(second);
    return model;
}

// A closed box whose every face has corners of its own, as model files list them when each
// face group repeats its positions; the links across its edges are left open, as a reader that
// joins only shared vertices leaves them.
zelkVolume boxWithCornersPerFace(double x0, double sx, const QString& name) {
    zelkVolume box;
    meshfixtures::fillBox(box, x0, 0, 0, sx, 10, 10, name);
    zelkVolume model;
    for (const MeshFace& face : box.faces) {
        MeshFace own;
        for (int k = 0; k < 3; ++k) {
            own.corners[k] = static_cast<std::int32_t>(model.vertices.size());
            own.neighbours[k] = -1;
            MeshVertex corner = box.vertices[static_cast<std::size_t>(face.corners[k])];
            corner.faces = {static_cast<std::int32_t>(model.faces.size())};
            model.vertices.push_back(corner);
        }
        model.faces.push_back(own);
    }
    model.parts = box.parts;
    return model;
}

std::vector<QVector3D> worldPositions(const zelkVolume& model) {
    std::vector<QVector3D> out;
    for (const QVector3D& s : model.placement.getScaledVertices()) {
        const qglviewer::Vec p = model.placement.placed(s);
        out.emplace_back(p.x, p.y, p.z);
    }
    return out;
}

// Sorted world corners of every face, so that vertex order does not matter.
std::vector<std::array<float, 9>> worldFaces(const zelkVolume& model) {
    const std::vector<QVector3D> p = worldPositions(model);
    std::vector<std::array<float, 9>> faces;
    for (const MeshFace& f : model.faces) {
        std::array<float, 9> corners{};
        for (int k = 0; k < 3; ++k) {
            const QVector3D& v = p[static_cast<std::size_t>(f.corners[k])];
            corners[3 * k] = std::round(v.x() * 1000.0f);
            corners[3 * k + 1] = std::round(v.y() * 1000.0f);
            corners[3 * k + 2] = std::round(v.z() * 1000.0f);
        }
        faces.push_back(corners);
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

}  // namespace

TEST(ModelEdit, SplitIntoShellsAndParts) {
    zelkVolume model = twoPartModel();
    model.relink();
    ASSERT_EQ(model.parts.size(), 2u);

    const std::vector<zelkVolume> shells = splitIntoShells(model);
    ASSERT_EQ(shells.size(), 3u);
    for (const zelkVolume& piece : shells) {
        EXPECT_EQ(piece.faces.size(), 12u);
        ASSERT_EQ(piece.parts.size(), 1u);
        EXPECT_EQ(piece.parts[0].faceEnd, 12);
        EXPECT_EQ(piece.placement.volume, &piece);
    }
    EXPECT_EQ(shells[0].parts[0].cartridgeIndex, 0);
    EXPECT_EQ(shells[1].parts[0].cartridgeIndex, 1);
    EXPECT_EQ(shells[2].parts[0].cartridgeIndex, 1);

    const std::vector<zelkVolume> parts = splitIntoParts(model);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].faces.size(), 24u);
    EXPECT_EQ(parts[1].parts[0].faceEnd, 24);

    // One part of one shell: one piece, the model itself.
    zelkVolume box;
    meshfixtures::fillBox(box, 0, 0, 0, 10, 10, 10);
    box.relink();
    const std::vector<zelkVolume> one = splitIntoShells(box);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].faces.size(), 12u);
    EXPECT_EQ(splitIntoParts(box).size(), 1u);
}

TEST(ModelEdit, SplitBeforeAndMergeAfterSlicingKeepTheScene) {
    VolumeContainer scene;
    scene.appendVolume(twoPartModel());
    zelkVolume box;
    meshfixtures::fillBox(box, 0, 0, 0, 10, 10, 10);
    scene.appendVolume(box);
    zelkVolume three = twoPartModel();
    zelkVolume extra;
    meshfixtures::fillBox(extra, 50, 0, 0, 4, 4, 4);
    three.append(extra);
    scene.appendVolume(three);
    for (int i = 0; i < scene.count(); ++i) {
        zelkVolume& m = *scene.getVolume(i);
        m.relink();
        m.placement.translate(40.0 * i + 20, 30, 10);
        m.placement.rotateLocal(30.0 * i, 0, 0, 1);
        m.placement.scale(1.0 + 0.5 * i, 1.0, 1.0);
    }
    scene.updateBounds();
    scene.dirty = false;
    // The last model changed since the engine saw it: its parts say so, and the joined model.
    scene.getVolume(2)->changed = true;
    std::vector<std::vector<std::array<float, 9>>> before;
    for (int i = 0; i < scene.count(); ++i) before.push_back(worldFaces(*scene.getVolume(i)));
    const zelkVolume* single = scene.getVolume(1);

    SplitGroups groups;
    testing::internal::CaptureStdout();
    splitVolumesBeforeSlicing(scene, groups);
    const std::string splitOutput = testing::internal::GetCapturedStdout();
    EXPECT_NE(splitOutput.find("split before slicing time : "), std::string::npos);
    ASSERT_EQ(scene.count(), 2 + 1 + 3);
    EXPECT_EQ(groups.starts, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(groups.sizes, (std::vector<int>{2, 1, 3}));
    EXPECT_FALSE(scene.dirty);
    // Every part is a model of its own with its cartridge, exactly where it was.
    EXPECT_EQ(scene.getVolume(1)->parts[0].cartridgeIndex, 1);
    std::vector<std::array<float, 9>> firstGroup = worldFaces(*scene.getVolume(0));
    const auto secondPart = worldFaces(*scene.getVolume(1));
    firstGroup.insert(firstGroup.end(), secondPart.begin(), secondPart.end());
    std::sort(firstGroup.begin(), firstGroup.end());
    EXPECT_EQ(firstGroup, before[0]);
    EXPECT_EQ(scene.getVolume(2), single);
    for (int i = 0; i < scene.count(); ++i) EXPECT_EQ(scene.getVolume(i)->changed, i >= 3) << i;

    testing::internal::CaptureStdout();
    mergeVolumesAfterSlicing(scene, groups);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("merging after slicing time : "),
              std::string::npos);
    ASSERT_EQ(scene.count(), 3);
    EXPECT_EQ(scene.getVolume(1), single);
    for (int i = 0; i < scene.count(); ++i) {
        EXPECT_EQ(worldFaces(*scene.getVolume(i)), before[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(scene.getVolume(i)->changed, i == 2) << i;
    }
    EXPECT_EQ(scene.getVolume(0)->parts.size(), 2u);
    EXPECT_EQ(scene.getVolume(2)->parts.size(), 3u);
    EXPECT_FALSE(scene.dirty);
}

namespace {

// Every face's corners in model coordinates (µm), sorted, so that vertex order and the pieces'
// own centres do not matter.
std::vector<std::array<long, 9>> modelFaces(const zelkVolume& model) {
    std::vector<std::array<long, 9>> faces;
    for (const MeshFace& f : model.faces) {
        std::array<long, 9> corners{};
        for (int k = 0; k < 3; ++k) {
            const MeshVertex& v = model.vertices[static_cast<std::size_t>(f.corners[k])];
            corners[3 * k] = std::lround(v.x * 1000.0);
            corners[3 * k + 1] = std::lround(v.y * 1000.0);
            corners[3 * k + 2] = std::lround(v.z * 1000.0);
        }
        faces.push_back(corners);
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

struct MergeSplitCase {
    const char* name;
    std::vector<zelkVolume> models;  // merged in this order
    std::vector<std::size_t> pieceFaces;
};

// Merges each case's models in order and splits the result: one piece per part and shell, each
// closed, with the faces the case names, together the faces of the merged model.
void expectMergeThenSplitGivesEveryModelBack(const std::vector<MergeSplitCase>& cases) {
    for (const MergeSplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        zelkVolume merged(c.models.front());
        merged.relink();
        for (std::size_t i = 1; i < c.models.size(); ++i) merged.append(c.models[i]);
        merged.relink();

        const std::vector<zelkVolume> pieces = splitIntoShells(merged);
        ASSERT_EQ(pieces.size(), c.pieceFaces.size());
        std::vector<std::array<long, 9>> together;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const zelkVolume& piece = pieces[i];
            EXPECT_EQ(piece.faces.size(), c.pieceFaces[i]) << "piece " << i;
            ASSERT_EQ(piece.parts.size(), 1u);
            EXPECT_EQ(piece.parts[0].faceEnd, static_cast<std::int32_t>(piece.faces.size()));
            EXPECT_EQ(piece.placement.volume, &piece);
            if (pieces.size() > 1) {
                // Whole: one shell, linked across every edge.
                std::vector<std::int32_t> labels;
                EXPECT_EQ(piece.labelConnectedParts(labels), 1) << "piece " << i;
                int open = 0;
                for (const MeshFace& face : piece.faces)
                    for (std::int32_t n : face.neighbours) open += n < 0 ? 1 : 0;
                EXPECT_EQ(open, 0) << "piece " << i;
            }
            const std::vector<std::array<long, 9>> faces = modelFaces(piece);
            together.insert(together.end(), faces.begin(), faces.end());
        }
        std::sort(together.begin(), together.end());
        EXPECT_EQ(together, modelFaces(merged));
    }
}

}  // namespace

// Merging models and splitting the result gives every model back whole: one piece per part
// and shell, each closed, whatever vertices the file listed its corners under.
TEST(ModelEdit, MergeThenSplitGivesEveryModelBackWhole) {
    const auto box = [](double x0, double sx, double sz) {
        zelkVolume model;
        meshfixtures::fillBox(model, x0, 0, 0, sx, 10, sz, QStringLiteral("box"));
        return model;
    };
    const auto twoShells = [&box]() {
        zelkVolume model = box(0, 5, 5);
        model.append(box(20, 5, 8));
        model.parts.resize(1);
        model.parts[0].faceEnd = static_cast<std::int32_t>(model.faces.size());
        return model;
    };
    std::vector<MergeSplitCase> cases;
    cases.push_back({"single-shell models", {}, {12, 12}});
    cases.back().models.push_back(box(0, 10, 10));
    cases.back().models.push_back(box(30, 5, 8));
    cases.push_back({"a multi-shell model and a box", {}, {12, 12, 12}});
    cases.back().models.push_back(twoShells());
    cases.back().models.push_back(box(60, 4, 4));
    cases.push_back({"a multi-part model and a box", {}, {12, 12, 12, 12}});
    cases.back().models.push_back(twoPartModel());
    cases.back().models.push_back(box(60, 4, 4));
    cases.push_back({"corners listed once per face", {}, {12, 12}});
    cases.back().models.push_back(boxWithCornersPerFace(0, 10, QStringLiteral("left")));
    cases.back().models.push_back(boxWithCornersPerFace(40, 6, QStringLiteral("right")));
    cases.push_back({"one model, corners listed once per face, alone", {}, {12}});
    cases.back().models.push_back(boxWithCornersPerFace(0, 10, QStringLiteral("alone")));
    expectMergeThenSplitGivesEveryModelBack(cases);
}

// The three objects of a sample AMF file, one volume and one closed shell each.
TEST(ModelEdit, MergeThenSplitGivesTheObjectsOfASampleFileBackWhole) {
    SKIP_WITHOUT_SHARED_MODELS();
    ModelIO loader;
    ModelIO::ModelList loaded;
    testing::internal::CaptureStdout();
    const bool ok =
        loader.LoadModel(testsupport::sharedModel(QStringLiteral("multi-volume.amf")), loaded);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok);
    ASSERT_EQ(loaded.size(), 3u);
    std::vector<MergeSplitCase> cases{{"the three objects of multi-volume.amf", {}, {}}};
    for (const std::unique_ptr<zelkVolume>& model : loaded) {
        cases.back().models.emplace_back(*model);
        cases.back().pieceFaces.push_back(model->faces.size());
    }
    expectMergeThenSplitGivesEveryModelBack(cases);
}

// Records that no longer match the split scene (a model of it gone, one more, records shifted
// or longer than the scene) join what they can, and never lose a model: every whole model the
// split set aside is in the scene again, as it was, and so is every model of the split scene
// that no group took.
TEST(ModelEdit, JoinKeepsEveryWholeModelWhenTheRecordsDoNotMatch) {
    struct Row {
        const char* name;
        std::function<void(VolumeContainer&, SplitGroups&)> change;  // after the split
        int count;                                                   // models after the join
    };
    const auto box = [](double x0) {
        zelkVolume model;
        meshfixtures::fillBox(model, x0, 0, 0, 4, 4, 4, QStringLiteral("added"));
        return model;
    };
    const Row rows[] = {
        // The second model's last part is gone: its record runs past the scene. Both whole
        // models, and the second one's first part, which no group took.
        {"a part gone at the end",
         [](VolumeContainer& scene, SplitGroups&) { scene.removeVolume(scene.count() - 1); }, 4},
        // A model behind the split scene that no record names.
        {"a model added behind",
         [&box](VolumeContainer& scene, SplitGroups&) { scene.appendVolume(box(90)); }, 4},
        // The records start one model late: no group matches, every part stays beside the
        // whole models.
        {"records shifted",
         [](VolumeContainer&, SplitGroups& groups) {
             for (int& first : groups.starts) ++first;
         },
         2 + 5},
        // A record of a model the scene never had, past the others.
        {"one record more",
         [](VolumeContainer&, SplitGroups& groups) {
             groups.starts.push_back(5);
             groups.sizes.push_back(1);
         },
         3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VolumeContainer scene;
        scene.appendVolume(twoPartModel());
        zelkVolume box1;
        meshfixtures::fillBox(box1, 40, 0, 0, 6, 6, 6, QStringLiteral("single"));
        scene.appendVolume(box1);
        scene.appendVolume(twoPartModel());
        std::vector<const zelkVolume*> whole;
        std::vector<std::size_t> faces;
        for (int i = 0; i < scene.count(); ++i) {
            scene.getVolume(i)->relink();
            whole.push_back(scene.getVolume(i));
            faces.push_back(scene.getVolume(i)->faces.size());
        }
        SplitGroups groups;
        testing::internal::CaptureStdout();
        splitVolumesBeforeSlicing(scene, groups);
        ASSERT_EQ(scene.count(), 5);
        row.change(scene, groups);
        mergeVolumesAfterSlicing(scene, groups);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(scene.count(), row.count);
        const std::vector<const zelkVolume*> after = std::as_const(scene).models();
        for (std::size_t m = 0; m < whole.size(); ++m) {
            const auto found = std::find(after.begin(), after.end(), whole[m]);
            ASSERT_NE(found, after.end()) << "model " << m << " lost";
            EXPECT_EQ((*found)->faces.size(), faces[m]) << "model " << m;
        }
        EXPECT_TRUE(groups.starts.empty());
        EXPECT_TRUE(groups.wholeModels.empty());
    }
}

// The join asks for the room of its list while the scene is still whole: memory running short
// at its first allocation leaves the split scene and the records as they were, and a join
// afterwards gives the whole models back.
TEST(ModelEdit, AShortageBeforeTheJoinLeavesTheSceneWhole) {
    VolumeContainer scene;
    scene.appendVolume(twoPartModel());
    zelkVolume box;
    meshfixtures::fillBox(box, 40, 0, 0, 6, 6, 6, QStringLiteral("single"));
    scene.appendVolume(box);
    std::vector<const zelkVolume*> whole;
    for (int i = 0; i < scene.count(); ++i) {
        scene.getVolume(i)->relink();
        whole.push_back(scene.getVolume(i));
    }
    SplitGroups groups;
    testing::internal::CaptureStdout();
    splitVolumesBeforeSlicing(scene, groups);
    const std::vector<const zelkVolume*> split = std::as_const(scene).models();
    ASSERT_EQ(split.size(), 3u);
    const SplitGroups records{groups.starts, groups.sizes, {}};
    // Room that the join must ask for again, and its first allocation fails.
    groups.wholeModels.shrink_to_fit();
    allocationshortage::set({});
    EXPECT_THROW(mergeVolumesAfterSlicing(scene, groups), std::bad_alloc);
    EXPECT_TRUE(allocationshortage::struck());
    allocationshortage::clear();
    EXPECT_EQ(std::as_const(scene).models(), split);
    EXPECT_EQ(groups.starts, records.starts);
    EXPECT_EQ(groups.sizes, records.sizes);
    ASSERT_EQ(groups.wholeModels.size(), 2u);
    EXPECT_EQ(groups.wholeModels[0].get(), whole[0]);

    mergeVolumesAfterSlicing(scene, groups);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::as_const(scene).models(), whole);
}
