// The print-direction optimiser on a shown view: six candidates measured and the model put back
// exactly (orientation, position, positions, change flags, range flag, the scene's support
// grid), thumbnails at the size they are shown at, Cancel during the first candidate, the same
// costs on 1 and 8 threads, applying a candidate; and the thin-region cost of sliced walls,
// headless.

#include "analysis/print_direction_optimizer.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <QTimer>
#include <new>

#include "base/parallel_guard.h"
#include "engine/config_settings.h"
#include "tests/analysis/analysis_models.h"
#include "tests/analysis/fake_analysis_host.h"
#include "tests/scene/viewer_fixture.h"

namespace {

// Everything a run must leave as it found it.
struct ModelState {
    explicit ModelState(const zelkVolume& model)
        : orientation(model.placement.frame.orientation()),
          position(model.placement.frame.position()),
          moved(model.placement.moved),
          rotated(model.placement.rotated),
          scaled(model.placement.scaled),
          changed(model.changed),
          outOfRange(model.placement.outOfRange),
          cornerMin(model.cornerMin),
          cornerMax(model.cornerMax),
          layerCount(model.layers.size()) {
        for (const MeshVertex& v : model.vertices) micrometres.push_back(v.ipos);
    }
    void expectSame(const zelkVolume& model) const {
        const qglviewer::Quaternion q = model.placement.frame.orientation();
        for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(q[k], orientation[k]) << k;
        const qglviewer::Vec p = model.placement.frame.position();
        EXPECT_DOUBLE_EQ(p.x, position.x);
        EXPECT_DOUBLE_EQ(p.y, position.y);
        EXPECT_DOUBLE_EQ(p.z, position.z);
        EXPECT_EQ(model.placement.moved, moved);
        EXPECT_EQ(model.placement.rotated, rotated);
        EXPECT_EQ(model.placement.scaled, scaled);
        EXPECT_EQ(model.changed, changed);
        EXPECT_EQ(model.placement.outOfRange, outOfRange);
        EXPECT_EQ(model.cornerMin, cornerMin);
        EXPECT_EQ(model.cornerMax, cornerMax);
        EXPECT_EQ(model.layers.size(), layerCount);
        std::vector<IntPoint3> now;
        for (const MeshVertex& v : model.vertices) now.push_back(v.ipos);
        EXPECT_TRUE(now == micrometres);
    }
    qglviewer::Quaternion orientation;
    qglviewer::Vec position;
    bool moved, rotated, scaled, changed, outOfRange;
    IntPoint3 cornerMin, cornerMax;
    std::size_t layerCount;
    std::vector<IntPoint3> micrometres;
};

class Optimizer : public ShownViewer {
protected:
    void SetUp() override {
        ShownViewer::SetUp();
        if (IsSkipped()) return;
        analysis.view = view.get();
        analysis.viewScene = &host.models;
        analysis.common.support_angle.value = 60.0;
    }

    // Adds the model to the view's scene, selects it and folds its change flags into the scene
    // as a slicing run would, so that the scene is clean.
    zelkVolume& settle(zelkVolume& model) {
        view->selectVolume(host.models.count() - 1);
        view->checkVolumeInRange(&model.placement);
        host.models.updateBounds();
        host.models.dirty = false;
        return model;
    }

    bool run(std::string* out = nullptr) {
        testing::internal::CaptureStdout();
        const bool finished = optimizer.run(&analysis, view->selectedIndex, 60.0);
        const std::string printed = testing::internal::GetCapturedStdout();
        if (out) *out = printed;
        return finished;
    }

    FakeAnalysisHost analysis;
    PrintDirectionOptimizer optimizer;
};

// Presses Cancel on the optimiser's progress box as soon as the run takes events.
void cancelSoon() {
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QProgressDialog*>(w)) box->cancel();
        }
    });
}

}  // namespace

TEST_F(Optimizer, ARunMeasuresSixCandidatesAndLeavesTheModelAsItStood) {
    zelkVolume& bridge = settle(analysismodels::addBridge(host.models, 80.0, 80.0));
    // The user's brush marks live in the scene's grid: the run must not touch it.
    host.models.supportGrid.columns = 2;
    host.models.supportGrid.rows = 1;
    host.models.supportGrid.needSupport = {1, 0, 1};
    const ModelState before(bridge);
    std::string out;
    ASSERT_TRUE(run(&out));
    EXPECT_NE(out.find("PRINT OPTIMUM DURATION: "), std::string::npos) << out;
    before.expectSame(bridge);
    EXPECT_EQ(host.models.supportGrid.needSupport, (std::vector<std::uint8_t>{1, 0, 1}));
    EXPECT_EQ(host.models.supportGrid.columns, 2);
    host.models.updateBounds();
    EXPECT_FALSE(host.models.dirty);  // the next slicing keeps the grid and its marks

    for (const QImage& image : optimizer.thumbnails()) EXPECT_FALSE(image.isNull());
    // As it stands the deck's underside needs support over the 8 mm gap; upside down the deck
    // lies on the plate and nothing overhangs.
    EXPECT_GT(optimizer.supportCosts()[0], 0.0);
    EXPECT_GT(optimizer.overhangCosts()[0], 0.0);
    EXPECT_EQ(optimizer.supportCosts()[1], 0.0);
    EXPECT_EQ(optimizer.overhangCosts()[1], 0.0);
    // The +X and -X sides down are mirror images.
    EXPECT_NEAR(optimizer.supportCosts()[4], optimizer.supportCosts()[5],
                1e-6 * optimizer.supportCosts()[4] + 1e-9);
}

TEST_F(Optimizer, ThumbnailsAreDrawnAtTheSizeTheyAreShownAtAndShowTheModel) {
    settle(analysismodels::addBox(host.models, 80.0, 80.0, 10.0, 20.0, 30.0));
    const QDir images(QStringLiteral(VELTA_SCENE_IMAGES_DIR));
    images.mkpath(QStringLiteral("."));
    // The dialog's 200 x 200 labels, and another size: the pictures follow the setting.
    for (const QSize size : {QSize(200, 200), QSize(120, 90)}) {
        optimizer.setThumbnailSize(size);
        ASSERT_TRUE(run());
        for (int i = 0; i < PrintDirectionOptimizer::kCandidates; ++i) {
            const QImage& image = optimizer.thumbnails()[static_cast<std::size_t>(i)];
            ASSERT_EQ(image.size(), size) << i;
            if (size == QSize(200, 200)) {
                image.save(images.filePath(QStringLiteral("optimizer_thumbnail_%1.png").arg(i)));
            }
            // The model fills the middle, lit (not black), on a transparent background.
            const QRgb middle = image.pixel(size.width() / 2, size.height() / 2);
            EXPECT_EQ(qAlpha(middle), 255) << i;
            EXPECT_GT(qRed(middle) + qGreen(middle) + qBlue(middle), 150) << i;
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                  QPoint(size.width() - 1, size.height() - 1)}) {
                EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << i;
            }
        }
    }
}

TEST_F(Optimizer, CancelDuringTheFirstCandidateKeepsModelCostsAndGrid) {
    zelkVolume& box = settle(analysismodels::addHollowBox(host.models, 80.0, 80.0, 20.0, 0.3));
    ASSERT_TRUE(run());
    const std::vector<double> support = optimizer.supportCosts();
    const std::vector<double> thin = optimizer.thinRegionCosts();
    EXPECT_GT(thin[0], 0.0);
    const ModelState before(box);
    cancelSoon();
    std::string out;
    EXPECT_FALSE(run(&out));
    EXPECT_NE(out.find("canceled!\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("PRINT OPTIMUM DURATION"), std::string::npos) << out;
    before.expectSame(box);
    EXPECT_EQ(optimizer.supportCosts(), support);
    EXPECT_EQ(optimizer.thinRegionCosts(), thin);
    host.models.updateBounds();
    EXPECT_FALSE(host.models.dirty);
}

// Memory running out in a candidate ends the run like a cancel: the model stands where it
// stood, the costs and the scene's grid are those of the run before; the run raises the
// shortage for its command to tell.
TEST_F(Optimizer, AShortageInACandidateEndsTheRunWithTheModelAsItStood) {
    zelkVolume& box = settle(analysismodels::addHollowBox(host.models, 80.0, 80.0, 20.0, 0.3));
    ASSERT_TRUE(run());
    const std::vector<double> support = optimizer.supportCosts();
    const std::vector<double> thin = optimizer.thinRegionCosts();
    const ModelState before(box);
    ParallelMemoryGuard::shortageAtForTesting(1);
    bool shortage = false;
    testing::internal::CaptureStdout();
    try {
        optimizer.run(&analysis, view->selectedIndex, 60.0);
    } catch (const std::bad_alloc&) {
        shortage = true;
    }
    testing::internal::GetCapturedStdout();
    ParallelMemoryGuard::shortageAtForTesting(0);
    EXPECT_TRUE(shortage);
    before.expectSame(box);
    EXPECT_EQ(optimizer.supportCosts(), support);
    EXPECT_EQ(optimizer.thinRegionCosts(), thin);
    host.models.updateBounds();
    EXPECT_FALSE(host.models.dirty);
    EXPECT_TRUE(run());
}

TEST_F(Optimizer, TheRangeFlagOfATurnedCandidateDoesNotStay) {
    // 180 mm long: fits the 210 mm plate lying, but not the 195 mm height standing on an end.
    zelkVolume& bar = settle(analysismodels::addBox(host.models, 15.0, 90.0, 180.0, 20.0, 10.0));
    ASSERT_FALSE(bar.placement.outOfRange);
    bar.placement.rotateWorld(90, 0, 1, 0);
    view->checkVolumeInRange(&bar.placement);
    ASSERT_TRUE(bar.placement.outOfRange);
    bar.placement.rotateWorld(-90, 0, 1, 0);
    view->checkVolumeInRange(&bar.placement);
    host.models.updateBounds();
    host.models.dirty = false;
    const ModelState before(bar);
    ASSERT_TRUE(run());
    before.expectSame(bar);
    EXPECT_FALSE(bar.placement.outOfRange);
}

TEST_F(Optimizer, OneAndEightThreadsGiveTheSameCosts) {
    settle(analysismodels::addHollowBox(host.models, 60.0, 60.0, 20.0, 0.3));
    settle(analysismodels::addBridge(host.models, 120.0, 120.0));
    for (int index : {0, 1}) {
        view->selectVolume(index);
        std::vector<std::vector<double>> costs[2];
        const int threads[2] = {1, 8};
        for (int t = 0; t < 2; ++t) {
            omp_set_num_threads(threads[t]);
            ASSERT_TRUE(run());
            costs[t] = {optimizer.supportCosts(), optimizer.overhangCosts(),
                        optimizer.thinRegionCosts()};
        }
        omp_set_num_threads(omp_get_num_procs());
        EXPECT_EQ(costs[0], costs[1]) << index;
    }
}

TEST_F(Optimizer, ApplyingACandidateTurnsTheModelFromWhereTheRunBegan) {
    zelkVolume& box = settle(analysismodels::addBox(host.models, 90.0, 90.0, 10.0, 20.0, 30.0));
    ASSERT_TRUE(run());
    struct Case {
        int candidate;
        QVector3D size;
    };
    for (const Case& c : {Case{2, {10, 30, 20}}, Case{4, {30, 20, 10}}, Case{0, {10, 20, 30}},
                          Case{1, {10, 20, 30}}}) {
        optimizer.applyDirection(c.candidate);
        QVector3D low;
        QVector3D high;
        box.placement.worldBounds(low, high);
        EXPECT_NEAR(low.z(), 0.0, 1e-4) << c.candidate;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(high[k] - low[k], c.size[k], 1e-3) << c.candidate;
        EXPECT_FALSE(box.placement.outOfRange);
        EXPECT_TRUE(box.placement.rotated || c.candidate == 0);
    }
}

TEST(ThinRegionCost, AThinWallCountsWholeOnEveryLayerAndAHalfMillimetreWallNothing) {
    ConfigSettings settings;
    settings.layerThickness = 200;
    settings.initialLayerThickness = 300;
    settings.fixHorrible = 0;
    for (double wall : {0.3, 0.5}) {
        VolumeContainer scene;
        zelkVolume& model = analysismodels::addBox(scene, 50, 50, wall, 10, 2);
        testing::internal::CaptureStdout();
        PrintDirectionOptimizer::updateWorldCoordinates(model);
        testing::internal::GetCapturedStdout();
        PrintDirectionOptimizer::sliceModel(model, settings);
        double crossSections = 0.0;
        int layers = 0;
        for (const MeshLayer& layer : model.layers) {
            if (!layer.parts.empty()) ++layers;
            for (const MeshLayerPart& part : layer.parts)
                for (const Polygon& p : part.outline) crossSections += ClipperLib::Area(p);
        }
        ASSERT_GE(layers, 9) << wall;
        const double cost = PrintDirectionOptimizer::thinRegionCost(model);
        if (wall < 0.4) {
            EXPECT_GT(crossSections, 9 * 0.29e6);
            EXPECT_DOUBLE_EQ(cost, crossSections);
        } else {
            EXPECT_EQ(cost, 0.0);
        }
    }
}
