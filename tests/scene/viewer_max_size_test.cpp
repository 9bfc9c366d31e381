// Fit to the build volume on a shown view of the 210 x 200 x 195 mm printer: the uniform fit
// with and without baking the factor into the mesh, the corrections for the rear corner zones
// and the front upper block, the correction table, and the give-up with its message.

#include <QDialog>
#include <QStringList>

#include "model/vbo_volume.h"
#include "scene/build_volume.h"
#include "tests/scene/placement_fixture.h"
#include "widgets/common_dialog.h"

namespace {

constexpr double W = 210;
constexpr double D = 200;
constexpr double H = 195;

class MaxSizeTest : public PlacedViewer {
protected:
    void SetUp() override {
        PlacedViewer::SetUp();
        hook = std::make_unique<commonDialog::ScopedModalHook>([this](commonDialog& box) {
            messages << box.messageText();
            box.clickOk();
        });
    }
    void TearDown() override {
        hook.reset();
        PlacedViewer::TearDown();
    }
    // A box at the bed's centre, selected.
    VboVolume& centredBox(double sx, double sy, double sz) {
        VboVolume& v = addBoxes({{W / 2 - sx / 2, D / 2 - sy / 2, 0, sx, sy, sz}});
        view->selectVolume(host.models.count() - 1);
        return v;
    }
    static QVector3D sizeOf(const VboVolume& v) { return maxOf(v) - minOf(v); }

    QStringList messages;
    std::unique_ptr<commonDialog::ScopedModalHook> hook;
};

}  // namespace

TEST_F(MaxSizeTest, FitScalesUniformlyToTheLimitingAxis) {
    VboVolume& v = centredBox(1000, 100, 100);
    testing::internal::CaptureStdout();
    view->MaxSize(&v, false);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("\nmax size start!\n" + std::string(56, '=') + "\n"), std::string::npos);
    EXPECT_NE(printed.find("before size : 1000, 100, 100\n"), std::string::npos);
    EXPECT_NE(printed.find("scale factor : 0.21\n"), std::string::npos);
    EXPECT_NE(printed.find("enable -> good\n"), std::string::npos);
    EXPECT_NEAR(sizeOf(v).x(), 210.0, 1e-3);
    EXPECT_NEAR(sizeOf(v).y(), 21.0, 1e-3);
    EXPECT_NEAR(sizeOf(v).z(), 21.0, 1e-3);
    EXPECT_NEAR(minOf(v).z(), 0.0, 1e-4);
    EXPECT_NEAR(v.currentScale.x(), 0.21, 1e-5);
    EXPECT_FALSE(v.outOfRange);
    EXPECT_GE(host.engineSettingsRefreshes, 1);  // the margins follow the current profiles
    EXPECT_TRUE(messages.isEmpty());

    // Without deforming the mesh, reset-scale undoes the fit.
    v.resetScale();
    EXPECT_NEAR(sizeOf(v).x(), 1000.0, 1e-2);
}

TEST_F(MaxSizeTest, DeformingFitIsNotUndoneByResetScale) {
    VboVolume& v = centredBox(1000, 100, 100);
    view->MaxSize(&v, true);
    EXPECT_NEAR(sizeOf(v).x(), 210.0, 1e-3);
    EXPECT_NEAR(sizeOf(v).z(), 21.0, 1e-3);
    EXPECT_EQ(v.currentScale, QVector3D(1, 1, 1));
    v.resetScale();
    EXPECT_NEAR(sizeOf(v).x(), 210.0, 1e-3);
}

TEST_F(MaxSizeTest, FactorOneChangesNothingAndNoExtentIsNotFitted) {
    VboVolume& exact = centredBox(210, 100, 50);
    const qglviewer::Vec before = exact.frame.position();
    testing::internal::CaptureStdout();
    view->MaxSize(&exact, false);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("scale factor : 1\n"), std::string::npos);
    EXPECT_EQ(printed.find("enable"), std::string::npos);  // not even a range check
    EXPECT_EQ(exact.frame.position(), before);
    EXPECT_EQ(exact.currentScale, QVector3D(1, 1, 1));

    // A flat model: its zero axis takes no part, the others fit.
    VboVolume& flat = centredBox(420, 100, 0);
    view->MaxSize(&flat, false);
    EXPECT_NEAR(sizeOf(flat).x(), 210.0, 1e-3);
    EXPECT_NEAR(sizeOf(flat).y(), 50.0, 1e-3);
    EXPECT_TRUE(std::isfinite(flat.currentScale.z()));
    EXPECT_TRUE(messages.isEmpty());

    view->MaxSize(nullptr, false);  // nothing
    view->selectVolume(-1);
    view->MaxSize(false);  // nothing selected: nothing
}

TEST_F(MaxSizeTest, RearCornerZoneShrinksOrMovesTowardTheFront) {
    // Filling the whole bed reaches into both rear corner zones: the fit shrinks it further
    // until it is in range.
    VboVolume& plate = centredBox(420, 400, 10);
    testing::internal::CaptureStdout();
    view->MaxSize(&plate, false);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("invade back corner region -> MaxSize_XYLimit()\n"), std::string::npos);
    EXPECT_NE(printed.find("scale down\n"), std::string::npos);
    EXPECT_FALSE(plate.outOfRange);
    EXPECT_LT(sizeOf(plate).x(), W - 1.0);
    EXPECT_TRUE(view->showFrontBlock);  // a limited fit without deforming shows the block
    EXPECT_TRUE(messages.isEmpty());
    host.models.removeVolume(0);

    // A model whose narrow candidate factor is exactly 1 is moved instead: its centre goes
    // 7 mm in front of the bed centre.
    VboVolume& wide = addBoxes({{0, 0, 0, 200, 200, 10}});
    view->selectVolume(0);
    testing::internal::CaptureStdout();
    view->MaxSize_XYLimit(false);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("simple translation\n"),
              std::string::npos);
    EXPECT_NEAR(centreOf(wide).x(), W / 2, 1e-3);
    EXPECT_NEAR(centreOf(wide).y(), D / 2 - 7.0, 1e-3);
    EXPECT_NEAR(sizeOf(wide).x(), 200.0, 1e-3);
}

TEST_F(MaxSizeTest, FrontUpperBlockLimitsTheHeight) {
    // Standing at the front edge, a fit to the full height reaches into the front block.
    VboVolume& tower = addBoxes({{W / 2 - 25, 5, 0, 50, 50, 190}});
    view->selectVolume(0);
    testing::internal::CaptureStdout();
    view->MaxSize(&tower, false);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("invade front upper block region -> MaxSize_ZLimit()\n"),
              std::string::npos);
    EXPECT_LE(maxOf(tower).z(), H - 10.0 + 1e-3);
    EXPECT_NEAR(maxOf(tower).z(), H - 10.0, 1e-2);
    EXPECT_FALSE(tower.outOfRange);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MaxSizeTest, CorrectionTable) {
    VboVolume& v = addBoxes({{150, 20, 5, 20, 20, 20}});
    view->selectVolume(0);
    struct Row {
        int state;
        bool done;
        const char* printed;
    };
    for (const Row& row :
         {Row{1, true, "enable -> good\n"}, Row{2, true, ""}, Row{-3, false, ""}}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(view->maxSizeSubFunction2(&v, row.state, false), row.done) << row.state;
        EXPECT_NE(testing::internal::GetCapturedStdout().find(row.printed), std::string::npos);
    }
    // Out of the box: moved to the bed centre and onto the bed.
    EXPECT_FALSE(view->maxSizeSubFunction2(&v, buildvolume::kOutOfBox, false));
    EXPECT_NEAR(centreOf(v).x(), W / 2, 1e-3);
    EXPECT_NEAR(centreOf(v).y(), D / 2, 1e-3);
    EXPECT_NEAR(minOf(v).z(), 0.0, 1e-3);
    EXPECT_EQ(sizeOf(v), QVector3D(20, 20, 20));

    // The repeated steps end once the model is in range.
    v.translate(100, 0, 0);
    view->maxSizeSubFunction(&v, view->checkVolumeInRange(&v), false);
    EXPECT_FALSE(v.outOfRange);
}

TEST_F(MaxSizeTest, ModelThatCannotBeFittedIsRestoredWithAMessage) {
    // Side margins that leave no room in y: no factor would do.
    setSideMargin(100000);
    VboVolume& v = centredBox(50, 50, 50);
    v.rotateWorld(30, 0, 0, 1);
    v.scale(2, 2, 2);
    view->MaxSize(&v, false);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), "MainMsg_cannotMaxSize");
    EXPECT_EQ(v.currentScale, QVector3D(1, 1, 1));
    EXPECT_NEAR(sizeOf(v).x(), 50.0, 1e-3);  // the reference orientation again
    EXPECT_NEAR(minOf(v).z(), 0.0, 1e-3);
    EXPECT_FALSE(view->showFrontBlock);
}

TEST_F(MaxSizeTest, ModelThatNeverSettlesGivesUpAfterTwentyOneFurtherChecks) {
    // A 15 mm margin: the fitted model touches the corner zones' edge, the translation toward
    // the front leaves the box, the move back returns it to the zone, and so on.
    setSideMargin(15000);
    VboVolume& v = centredBox(360, 340, 10);
    testing::internal::CaptureStdout();
    view->MaxSize(&v, false);
    const std::string printed = testing::internal::GetCapturedStdout();
    int steps = 0;
    for (std::size_t at = printed.find(std::string(56, '=') + "\n"); at != std::string::npos;
         at = printed.find(std::string(56, '=') + "\n", at + 1)) {
        ++steps;
    }
    ASSERT_EQ(messages, QStringList{"MainMsg_cannotMaxSize"}) << printed;
    // The opening rule and one per correction step: the first and 21 further ones.
    EXPECT_EQ(steps, 1 + 22);
    EXPECT_EQ(v.currentScale, QVector3D(1, 1, 1));
}
