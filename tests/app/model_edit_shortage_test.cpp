// Memory that runs short at each step of the window's split and merge: every model is put back
// with the very mesh it had (vertices, faces and parts, compared by content, not by count),
// where it stood, with the selection, and the message says so; the same edit then works and
// the scene slices.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <array>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "base/shortage_point.h"
#include "tests/app/app_test_support.h"
#include "tests/app/shortage_window_fixture.h"
#include "tests/common/allocation_shortage.h"
#include "tests/common/window_settle.h"
#include "tests/model/mesh_fixtures.h"
#include "widgets/common_dialog.h"

namespace {

// One model as the edit must leave it: its mesh by content and its placement.
struct ModelState {
    const zelkVolume* model = nullptr;
    std::vector<std::tuple<double, double, double, int, int, int, std::vector<std::int32_t>>>
        vertices;
    std::vector<std::array<std::int32_t, 6>> faces;
    std::vector<std::tuple<std::int32_t, QRgb, int, std::int32_t, std::int32_t, QString>> parts;
    std::array<double, 3> position{};
    std::array<double, 4> orientation{};
    std::array<float, 3> scale{};
    std::array<float, 3> centre{};
    bool outOfRange = false;
    bool operator==(const ModelState& o) const {
        return model == o.model && vertices == o.vertices && faces == o.faces && parts == o.parts &&
               position == o.position && orientation == o.orientation && scale == o.scale &&
               centre == o.centre && outOfRange == o.outOfRange;
    }
};

ModelState stateOf(const zelkVolume& model) {
    ModelState s;
    s.model = &model;
    for (const MeshVertex& v : model.vertices)
        s.vertices.emplace_back(v.x, v.y, v.z, v.ipos.x, v.ipos.y, v.ipos.z, v.faces);
    for (const MeshFace& f : model.faces)
        s.faces.push_back({f.corners[0], f.corners[1], f.corners[2], f.neighbours[0],
                           f.neighbours[1], f.neighbours[2]});
    for (const MeshPart& p : model.parts)
        s.parts.emplace_back(p.materialId, p.colour.rgba(), p.colour.alpha(), p.faceEnd,
                             p.cartridgeIndex, p.name);
    const qglviewer::Vec p = model.placement.frame.position();
    s.position = {p.x, p.y, p.z};
    const qglviewer::Quaternion q = model.placement.frame.orientation();
    s.orientation = {q[0], q[1], q[2], q[3]};
    const QVector3D scale = model.placement.currentScale;
    s.scale = {scale.x(), scale.y(), scale.z()};
    const QVector3D centre = model.placement.localCentre;
    s.centre = {centre.x(), centre.y(), centre.z()};
    s.outOfRange = model.placement.outOfRange;
    return s;
}

// count closed boxes of 1 mm side by side in rows of 20 from x0, as one model of one part: enough
// vertices that the merge's arrays are the largest allocations of the edit.
zelkVolume boxField(int count, double x0, const QString& name) {
    std::vector<std::array<double, 3>> points;
    std::vector<meshfixtures::Corners> corners;
    const meshfixtures::Corners box[12] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6},
                                           {0, 1, 4}, {1, 5, 4}, {2, 6, 3}, {3, 6, 7},
                                           {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (int b = 0; b < count; ++b) {
        const double x = x0 + 2.0 * (b % 20);
        const double y = 2.0 * (b / 20);
        const auto base = static_cast<std::int32_t>(points.size());
        for (int i = 0; i < 8; ++i)
            points.push_back(
                {x + ((i & 1) ? 1.0 : 0.0), y + ((i & 2) ? 1.0 : 0.0), (i & 4) ? 1.0 : 0.0});
        for (const meshfixtures::Corners& c : box)
            corners.push_back({base + c[0], base + c[1], base + c[2]});
    }
    zelkVolume model;
    meshfixtures::fill(model, points, corners, name);
    return model;
}

constexpr int kBoxes = 300;  // per model: 2400 vertices

class ModelEditShortage : public apptest::ShortageWindow {
protected:
    // Two fields of boxes with a model of two boxes between them, one part per cartridge,
    // turned and scaled.
    void addScene() {
        addModel(boxField(kBoxes, 0, QStringLiteral("first")));
        zelkVolume twoParts;
        meshfixtures::fillBox(twoParts, 0, 0, 0, 20, 20, 10, QStringLiteral("left"));
        zelkVolume second;
        meshfixtures::fillBox(second, 30, 0, 0, 20, 20, 10, QStringLiteral("right"));
        twoParts.append(second);
        twoParts.parts[1].cartridgeIndex = 1;
        addModel(std::move(twoParts));
        addModel(boxField(kBoxes, 0, QStringLiteral("third")));
        view->selectVolume(1);
        view->SelectedVolumeRotate(30.0, 0, 0, 1);
        view->SelectedVolumeScale(1.2, 1.0, 1.0);
    }
    std::vector<ModelState> models() const {
        std::vector<ModelState> list;
        for (const zelkVolume* model : std::as_const(window->m_Scene).models())
            list.push_back(stateOf(*model));
        return list;
    }

    // Runs the edit with the shortage armed, every message box answered OK and recorded; false
    // when the shortage left the command.
    bool runShort(const std::function<void()>& arm, const std::function<void()>& edit) {
        return runArmed(arm, edit);
    }
};

// Arms the first allocation of at least the given number of vertices' bytes on this thread.
std::function<void()> vertexArrays(std::size_t vertices) {
    return [vertices] {
        allocationshortage::set({allocationshortage::Where::SettingThread,
                                 vertices * sizeof(MeshVertex), QString(), false});
    };
}

std::function<void()> point(const char* name, int pass) {
    return [name, pass] { shortagepoint::armForTesting(name, pass); };
}

}  // namespace

// A shortage at each step of a split or a merge: before the mesh changes, while the first
// model's arrays grow, after the others left the scene, when the pieces join it, when the
// selection follows and at the range check. Every model is back with its own mesh, where it
// stood, and the selection too.
TEST_F(ModelEditShortage, EveryModelIsBackWithItsOwnMesh) {
    const std::size_t field = 8 * kBoxes;
    const auto selectTwo = [](Viewer& v) {
        v.selectedIndex = 0;
        v.multiSelection = {0, 2};
    };
    // The two boxes first, then the other field.
    const auto selectThree = [](Viewer& v) {
        v.selectedIndex = 2;
        v.multiSelection = {2, 1, 0};
    };
    const auto merge = [](tavinP& w) { w.MergingSelectedObjectes(); };
    const auto split = [](tavinP& w) { w.SplitSelectedObject(); };
    const auto selectSplit = [](Viewer& v) { v.selectVolume(1); };
    struct Row {
        const char* name;
        std::function<void()> arm;
        std::function<void(Viewer&)> select;
        std::function<void(tavinP&)> edit;
        int countAfter;  // models once the edit works
    };
    const Row rows[] = {
        {"merge of two: the first model's grown arrays", vertexArrays(2 * field), selectTwo, merge,
         2},
        {"merge of two: the selection after the join", point("selection notice", 1), selectTwo,
         merge, 2},
        {"merge of two: the range check", point("range check", 1), selectTwo, merge, 2},
        // The first model has taken the two boxes when the arrays for the field run short.
        {"merge of three: the arrays for the third model", vertexArrays(2 * field + 16),
         selectThree, merge, 1},
        {"merge of three: the range check", point("range check", 1), selectThree, merge, 1},
        // The model holds its first part when the second is appended to the scene.
        {"split: the second part into the scene", point("scene append", 1), selectSplit, split, 4},
        {"split: the selection of the second part", point("selection notice", 1), selectSplit,
         split, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->DeleteVolume_All();
        addScene();
        row.select(*view);
        const std::vector<ModelState> before = models();
        const int selected = view->selectedIndex;
        const QList<int> multiSelection = view->multiSelection;
        EXPECT_TRUE(runShort(row.arm, [&] { row.edit(*window); }))
            << "the shortage left the command";
        EXPECT_TRUE(struck);
        EXPECT_EQ(messages, QStringList{window->tr("MainMsg_EditOutOfMemory")}) << printed;
        const std::vector<ModelState> after = models();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t m = 0; m < after.size(); ++m) {
            EXPECT_TRUE(after[m] == before[m]) << "model " << m;
            EXPECT_EQ(after[m].vertices.size(), before[m].vertices.size()) << "model " << m;
            EXPECT_EQ(after[m].faces.size(), before[m].faces.size()) << "model " << m;
        }
        EXPECT_EQ(view->selectedIndex, selected);
        EXPECT_EQ(view->multiSelection, multiSelection);
        // The program goes on: the edit works, and the scene slices.
        row.select(*view);
        EXPECT_TRUE(runShort([] {}, [&] { row.edit(*window); }));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(window->m_Scene.count(), row.countAfter);
        EXPECT_TRUE(slice()) << printed;
    }
}
