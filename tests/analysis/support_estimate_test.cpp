// The optimiser's support estimate and drop, headless: a bridge's gap, stacked boxes, a flat
// bottom, the angle rule, faces of zero area, the whole-micrometre drop onto the plate, and the
// same grid and costs on any thread count.

#include "analysis/support_estimate.h"

#include <gtest/gtest.h>
#include <omp.h>

#include "analysis/print_direction_optimizer.h"
#include "engine/support_grid.h"
#include "engine/volume_container.h"
#include "tests/analysis/analysis_models.h"
#include "tests/model/mesh_fixtures.h"

namespace {

// Corners in micrometres straight from the millimetre fixture (its vertices carry them).
void finish(zelkVolume& model) {
    model.minCorner();
    model.maxCorner();
}

struct Costs {
    double support = 0.0;
    double overhang = 0.0;
};

Costs estimate(const zelkVolume& model, int angle = 60) {
    SupportGrid grid;
    Costs costs;
    costs.overhang = 0.0;
    costs.support =
        estimateSupportAndOverhang(grid, model, angle, true, 100, 150, 0, costs.overhang);
    return costs;
}

// Adds one triangle with the given corners (µm) as new vertices.
void addTriangle(zelkVolume& model, const std::array<std::array<double, 3>, 3>& corners) {
    MeshFace face;
    for (int k = 0; k < 3; ++k) {
        face.corners[k] = static_cast<std::int32_t>(model.vertices.size());
        model.vertices.push_back(meshfixtures::vertexAt(
            corners[k][0] / 1000.0, corners[k][1] / 1000.0, corners[k][2] / 1000.0));
    }
    model.faces.push_back(face);
}

}  // namespace

TEST(SupportEstimate, ABridgeGapAdds160SupportAndOneOverhangPerCell) {
    // Pillars 2 mm wide at x 0..2 and 6..8 mm, 10 mm high; the deck 8 x 2 x 2 mm on them. The
    // gap is 10 columns by 5 rows of 400 µm cells.
    zelkVolume model;
    meshfixtures::fillBox(model, 0, 0, 0, 2, 2, 10);
    zelkVolume right;
    meshfixtures::fillBox(right, 6, 0, 0, 2, 2, 10);
    zelkVolume deck;
    meshfixtures::fillBox(deck, 0, 0, 10, 8, 2, 2);
    model.append(right);
    model.append(deck);
    finish(model);
    SupportGrid grid;
    double overhang = 0.5;  // the estimate adds to what is there
    const double support =
        estimateSupportAndOverhang(grid, model, 60, true, 100, 150, 70, overhang);
    EXPECT_DOUBLE_EQ(support, 50 * 160.0);
    EXPECT_DOUBLE_EQ(overhang, 0.5 + 50.0);
    // Per cell: under the gap the deck's underside at 10 mm, under a pillar nothing.
    ASSERT_EQ(grid.columns, 21);
    ASSERT_EQ(grid.rows, 6);
    const int gapCell = grid.cellIndex(7, 2);
    ASSERT_EQ(grid.hitEnd(gapCell) - grid.hitBegin(gapCell), 2u);
    EXPECT_EQ(grid.hits[grid.hitBegin(gapCell)].z, 10000);
    EXPECT_DOUBLE_EQ(grid.hits[grid.hitBegin(gapCell)].nz, -1.0);
    EXPECT_EQ(grid.hitEnd(grid.cellIndex(2, 2)) - grid.hitBegin(grid.cellIndex(2, 2)), 4u);
    EXPECT_EQ(grid.supportAngle, 60);
    EXPECT_EQ(grid.horizontalExpansion, 70);
    EXPECT_EQ(grid.hasSupport, 1);
}

TEST(SupportEstimate, StackedBoxesAndAFlatBottomAddNothing) {
    zelkVolume single;
    meshfixtures::fillBox(single, 0, 0, 0, 4, 4, 4);
    finish(single);
    zelkVolume stacked;
    meshfixtures::fillBox(stacked, 0, 0, 0, 4, 4, 4);
    zelkVolume upper;
    meshfixtures::fillBox(upper, 0, 0, 4, 4, 4, 4);
    stacked.append(upper);
    finish(stacked);
    for (const zelkVolume* model : {&single, &stacked}) {
        const Costs costs = estimate(*model);
        EXPECT_EQ(costs.support, 0.0);
        EXPECT_EQ(costs.overhang, 0.0);
    }
    // The same upper box floating 1 mm higher overhangs on every one of its 100 cells.
    zelkVolume floating;
    meshfixtures::fillBox(floating, 0, 0, 0, 4, 4, 4);
    zelkVolume high;
    meshfixtures::fillBox(high, 0, 0, 5, 4, 4, 4);
    floating.append(high);
    finish(floating);
    const Costs costs = estimate(floating);
    EXPECT_DOUBLE_EQ(costs.overhang, 100.0);
    EXPECT_DOUBLE_EQ(costs.support, 100 * 1000 * 0.001 * 16);
}

TEST(SupportEstimate, AnAngleOfZeroActsAsOneDegree) {
    // A downward face sloping 100 µm up per µm: -nz is about 0.01, below sin(1°) = 0.0175;
    // a flat top above it closes each cell's column.
    zelkVolume model;
    addTriangle(model, {{{0, 0, 10000}, {0, 4000, 410000}, {4000, 0, 10000}}});
    addTriangle(model, {{{0, 0, 600000}, {4000, 0, 600000}, {0, 4000, 600000}}});
    finish(model);
    EXPECT_GT(estimate(model, 0).overhang, 0.0);
    EXPECT_GT(estimate(model, 0).support, 0.0);
    EXPECT_EQ(estimate(model, 1).overhang, 0.0);
    EXPECT_EQ(estimate(model, 1).support, 0.0);
    EXPECT_EQ(PrintDirectionOptimizer::effectiveSupportAngle(0.0), 1.0);
    EXPECT_EQ(PrintDirectionOptimizer::effectiveSupportAngle(0.5), 0.5);
    EXPECT_EQ(PrintDirectionOptimizer::effectiveSupportAngle(45.0), 45.0);
}

TEST(SupportEstimate, FacesOfZeroAreaCountForNeither) {
    // Three points on one line whose rows round apart: without the area rule this face would
    // add hits with an undefined normal to cells above the floating box.
    zelkVolume base;
    meshfixtures::fillBox(base, 0, 0, 0, 4, 8, 4);
    zelkVolume floating;
    meshfixtures::fillBox(floating, 0, 0, 6, 4, 8, 2);
    base.append(floating);
    finish(base);
    const Costs clean = estimate(base);
    zelkVolume withSliver(base);
    withSliver.relink();
    addTriangle(withSliver, {{{0, 0, 3000}, {500, 900, 3000}, {4000, 7200, 3000}}});
    finish(withSliver);
    SupportGrid grid;
    double overhang = 0.0;
    const double support =
        estimateSupportAndOverhang(grid, withSliver, 60, true, 0, 0, 0, overhang);
    EXPECT_EQ(support, clean.support);
    EXPECT_EQ(overhang, clean.overhang);
    EXPECT_GT(clean.overhang, 0.0);
    for (const SupportHit& hit : grid.hits) EXPECT_FALSE(std::isnan(hit.nz));
}

TEST(SupportEstimate, TheDropPutsTheLowestPointExactlyOnThePlate) {
    struct Case {
        double liftMm;
        int lowestUm;
        bool printed;
    };
    for (const Case& c : {Case{0.0, 0, false}, Case{0.001, 0, true}, Case{0.5, 0, true},
                          Case{0.999, 0, true}, Case{5.0, 4001, true}}) {
        VolumeContainer scene;
        zelkVolume& model = analysismodels::addBox(scene, 50, 50, 10, 10, 10);
        model.placement.translate(0, 0, c.liftMm);
        testing::internal::CaptureStdout();
        PrintDirectionOptimizer::updateWorldCoordinates(model);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(model.cornerMin.z, c.lowestUm) << c.liftMm;
        EXPECT_EQ(model.cornerMax.z - model.cornerMin.z, 10000) << c.liftMm;
        EXPECT_EQ(out, c.printed ? "auto On Platform\n" : "") << c.liftMm;
        EXPECT_EQ(model.cornerMin.x, 50000);
    }
}

TEST(SupportEstimate, AnyThreadCountFillsTheSameGridAndCosts) {
    SKIP_WITHOUT_SHARED_MODELS();
    // A real mesh large enough to be rastered in parallel: many faces per cell, and the many
    // equal heights of its flat bottom, whose order in a cell decides which hit counts at an
    // even place.
    VolumeContainer scene;
    zelkVolume* bunny = analysismodels::addFile(scene, QStringLiteral("bunny-300k.stl"), 50, 50);
    ASSERT_TRUE(bunny);
    PrintDirectionOptimizer::updateWorldCoordinates(*bunny);
    SupportGrid grids[3];
    Costs costs[3];
    const int threads[3] = {1, 3, 8};
    for (int t = 0; t < 3; ++t) {
        omp_set_num_threads(threads[t]);
        costs[t].support =
            estimateSupportAndOverhang(grids[t], *bunny, 60, true, 100, 150, 0, costs[t].overhang);
    }
    omp_set_num_threads(omp_get_num_procs());
    ASSERT_GT(grids[0].hits.size(), 10000u);
    EXPECT_GT(costs[0].support, 0.0);
    for (int t = 1; t < 3; ++t) {
        EXPECT_EQ(grids[t].firstHit, grids[0].firstHit) << threads[t];
        ASSERT_EQ(grids[t].hits.size(), grids[0].hits.size()) << threads[t];
        std::size_t differing = 0;
        for (std::size_t k = 0; k < grids[0].hits.size(); ++k) {
            differing += grids[t].hits[k].z != grids[0].hits[k].z ||
                         grids[t].hits[k].nz != grids[0].hits[k].nz;
        }
        EXPECT_EQ(differing, 0u) << threads[t];
        EXPECT_EQ(costs[t].support, costs[0].support) << threads[t];
        EXPECT_EQ(costs[t].overhang, costs[0].overhang) << threads[t];
    }
}
