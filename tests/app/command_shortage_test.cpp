// Memory that runs short in the window's commands at points outside their runs: the slice
// command's thumbnail and world coordinates, the model edits, and whatever a command's own
// handler misses (the application's last net). Each command ends with its message, the scene
// as it was, and the program goes on: the same command works once memory is back.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QOpenGLContext>
#include <QTest>
#include <array>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "app/velta_application.h"
#include "base/shortage_point.h"
#include "tests/app/app_test_support.h"
#include "tests/common/window_settle.h"
#include "tests/model/mesh_fixtures.h"
#include "widgets/common_dialog.h"

namespace {

// What a command must leave as it was: the models (which ones, in which order, their parts,
// faces and positions) and the selection.
struct SceneState {
    std::vector<const zelkVolume*> models;
    std::vector<std::size_t> parts;
    std::vector<std::size_t> faces;
    std::vector<std::array<double, 3>> positions;
    int selected = -1;
    QList<int> multiSelection;
    bool operator==(const SceneState& o) const {
        return models == o.models && parts == o.parts && faces == o.faces &&
               positions == o.positions && selected == o.selected &&
               multiSelection == o.multiSelection;
    }
};

class CommandShortage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(folders.addModel("MK320"));
        tavinP::writeSetting("model", "MK320");
        window = std::make_unique<tavinP>();
        ASSERT_FALSE(window->startEnded());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(testsupport::settleAndPaint(window.get()));
        view = window->ui.viewer;
        window->m_SliceProfiles[0].filament_material = "PLA";
        window->m_SliceProfiles[1].filament_material = "PLA";
    }
    void TearDown() override { shortagepoint::disarmForTesting(); }

    // A model placed as a loaded one.
    void addModel(zelkVolume& model) {
        window->m_Scene.appendVolume(model);
        window->m_Scene.getVolume(window->m_Scene.count() - 1)->relink();
        ::testing::internal::CaptureStdout();
        view->placeNewVolume(window->m_Scene.count() - 1);
        ::testing::internal::GetCapturedStdout();
    }
    // Two boxes as one model of two parts (one per cartridge), and a box beside it.
    void addScene() {
        zelkVolume twoParts;
        meshfixtures::fillBox(twoParts, 0, 0, 0, 20, 20, 10, QStringLiteral("left"));
        zelkVolume second;
        meshfixtures::fillBox(second, 30, 0, 0, 20, 20, 10, QStringLiteral("right"));
        twoParts.append(second);
        twoParts.parts[1].cartridgeIndex = 1;
        addModel(twoParts);
        zelkVolume box;
        meshfixtures::fillBox(box, 0, 0, 0, 15, 15, 15, QStringLiteral("box"));
        addModel(box);
        view->selectVolume(0);
    }
    SceneState state() const {
        SceneState s;
        for (const zelkVolume* model : std::as_const(window->m_Scene).models()) {
            s.models.push_back(model);
            s.parts.push_back(model->parts.size());
            s.faces.push_back(model->faces.size());
            const qglviewer::Vec p = model->placement.frame.position();
            s.positions.push_back({p.x, p.y, p.z});
        }
        s.selected = view->selectedIndex;
        s.multiSelection = view->multiSelection;
        return s;
    }

    // Runs a command with the point armed; every message box is answered OK and recorded.
    // False when the shortage left the command.
    bool runShort(const char* point, int pass, const std::function<void()>& command) {
        messages.clear();
        commonDialog::ScopedModalHook hook([this](commonDialog& box) {
            messages << box.messageText();
            box.clickOk();
        });
        shortagepoint::armForTesting(point, pass);
        bool left = false;
        ::testing::internal::CaptureStdout();
        try {
            command();
        } catch (const std::bad_alloc&) {
            left = true;
        }
        printed = ::testing::internal::GetCapturedStdout();
        shortagepoint::disarmForTesting();
        return !left;
    }
    bool slice() {
        commonDialog::ScopedModalHook hook([](commonDialog& box) { box.clickOk(); });
        ::testing::internal::CaptureStdout();
        const bool ok = window->Slice();
        printed = ::testing::internal::GetCapturedStdout();
        return ok;
    }

    apptest::AppFolders folders;
    std::unique_ptr<tavinP> window;
    Viewer* view = nullptr;
    QStringList messages;
    std::string printed;
};

}  // namespace

// The thumbnail's per-corner buffers and the world coordinates before it run outside the
// slicing run: a shortage there is the slicing out-of-memory message, with the parts joined
// again, no finished file, the busy flag cleared and the scene as it was; the next slice runs.
TEST_F(CommandShortage, SliceShortageOutsideTheRunIsItsMessage) {
    struct Row {
        const char* point;
        int pass;  // the world coordinates are made twice: for the overlap check, then here
        bool needsGl;
    };
    const Row rows[] = {{"corner buffers", 1, true}, {"world coordinates", 2, false}};
    addScene();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.point);
        if (row.needsGl && (!view->context() || !view->context()->isValid())) {
            ADD_FAILURE() << "no OpenGL context: the thumbnail is not drawn";
            continue;
        }
        const SceneState before = state();
        bool ok = true;
        EXPECT_TRUE(runShort(row.point, row.pass, [&] { ok = window->Slice(); }))
            << "the shortage left the command";
        EXPECT_TRUE(shortagepoint::struckForTesting());
        EXPECT_FALSE(ok);
        EXPECT_EQ(messages, QStringList{QCoreApplication::translate(
                                "ZELKfffProcessor", "MainMsg_SlicingOutOfMemory")})
            << printed;
        EXPECT_FALSE(window->slicingBusy());
        EXPECT_TRUE(state() == before);
        EXPECT_FALSE(window->finishedGcodeCurrent());
        // The program goes on: the same command slices, the parts joined again after it.
        EXPECT_TRUE(slice()) << printed;
        EXPECT_TRUE(state() == before);
        EXPECT_TRUE(window->finishedGcodeCurrent());
    }
}

// The model edits that add, replace or remove models: memory running short after the edit
// has begun changing the scene puts every model back where it was, with the selection, and
// says so; the same edit then works.
TEST_F(CommandShortage, ModelEditShortageLeavesTheSceneAsItWas) {
    struct Row {
        const char* name;
        const char* point;
        int pass;
        std::function<void(Viewer&)> select;
        std::function<void(tavinP&)> edit;
        int countAfter;  // models once the edit works
    };
    const Row rows[] = {
        {"copy", "scene append", 2, [](Viewer& v) { v.selectVolume(1); },
         [](tavinP& w) { w.MultiplySelectedObject(3); }, 5},
        // The model keeps the first shell; the second is appended beside it.
        {"split", "scene append", 1, [](Viewer& v) { v.selectVolume(0); },
         [](tavinP& w) { w.SplitSelectedObject(); }, 3},
        // The meshes are joined and the others removed before the range check.
        {"merge", "range check", 1,
         [](Viewer& v) {
             v.selectedIndex = 0;
             v.multiSelection = {0, 1};
         },
         [](tavinP& w) { w.MergingSelectedObjectes(); }, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->DeleteVolume_All();
        addScene();
        row.select(*view);
        const SceneState before = state();
        EXPECT_TRUE(runShort(row.point, row.pass, [&] { row.edit(*window); }))
            << "the shortage left the command";
        EXPECT_TRUE(shortagepoint::struckForTesting());
        EXPECT_EQ(messages, QStringList{window->tr("MainMsg_EditOutOfMemory")});
        EXPECT_NE(window->tr("MainMsg_EditOutOfMemory"), "MainMsg_EditOutOfMemory");
        const SceneState after = state();
        EXPECT_EQ(after.models.size(), before.models.size());
        EXPECT_EQ(after.parts, before.parts);
        EXPECT_EQ(after.faces, before.faces);
        EXPECT_EQ(after.positions, before.positions);
        EXPECT_EQ(after.selected, before.selected);
        EXPECT_EQ(after.multiSelection, before.multiSelection);
        // The program goes on: the edit works, and the scene slices.
        messages.clear();
        row.select(*view);
        ::testing::internal::CaptureStdout();
        row.edit(*window);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(window->m_Scene.count(), row.countAfter);
        EXPECT_TRUE(slice()) << printed;
    }
}

// The last net: an event whose handler runs short of memory ends with the command
// out-of-memory message instead of the program, and the next event is delivered as usual.
TEST_F(CommandShortage, AShortageThatNoCommandCaughtIsTheCommandMessage) {
    class Throwing : public QObject {
    public:
        bool event(QEvent* e) override {
            if (e->type() == QEvent::User) throw std::bad_alloc();
            return e->type() == QEvent::Type(QEvent::User + 1);
        }
    } receiver;
    QStringList shown;
    commonDialog::ScopedModalHook hook([&shown](commonDialog& box) {
        shown << box.messageText();
        box.clickOk();
    });
    QEvent event(QEvent::User);
    bool delivered = true;
    EXPECT_NO_THROW(delivered = VeltaApplication::deliverCatchingShortage(
                        [&] { return receiver.event(&event); }));
    EXPECT_FALSE(delivered);
    EXPECT_EQ(shown, QStringList{QCoreApplication::translate("tavinP", "MainMsg_CommandOutOfMemory")});
    EXPECT_NE(shown.value(0), "MainMsg_CommandOutOfMemory");
    shown.clear();
    QEvent other(QEvent::Type(QEvent::User + 1));
    EXPECT_TRUE(VeltaApplication::deliverCatchingShortage([&] { return receiver.event(&other); }));
    EXPECT_TRUE(shown.isEmpty());
    // And the window's commands still answer.
    addScene();
    EXPECT_TRUE(slice()) << printed;
}
