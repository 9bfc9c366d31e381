// The analyser on models in a scene: preparing the model, the thickness and its colours, the
// face normals and the overhang flags, cancel, and the same results on any thread count.

#include "analysis/volume_analyzer.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <cmath>

#include "tests/analysis/analysis_models.h"
#include "tests/analysis/fake_analysis_host.h"

namespace {

// Blue marks points at or above the minimum thickness, and red those below it, as the colour tests
// show.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Every point colour of the analysis.
std::vector<QColor> allColours(const VolumeAnalyzer& analyzer) {
    // Walks layer, part, polygon and point in the same order as allThicknesses, so the two lists
    // line up point for point.
    std::vector<QColor> colours;
    for (const auto& layer : analyzer.pointColourList())
        for (const auto& part : layer)
            for (const auto& polygon : part)
                colours.insert(colours.end(), polygon.begin(), polygon.end());
    return colours;
}

std::vector<double> allThicknesses(const VolumeAnalyzer& analyzer) {
    std::vector<double> values;
    for (const auto& layer : analyzer.thicknessList())
        for (const auto& part : layer)
            for (const auto& polygon : part)
                values.insert(values.end(), polygon.begin(), polygon.end());
    return values;
}

}  // namespace

TEST(VolumeAnalyzer, PreparingPutsTheModelOnThePlateAndSlicesIt) {
    FakeAnalysisHost host;
    // The box sits at (30, 40) mm and measures 10 x 8 x 5 mm; the scene works in thousandths of a
    // millimetre, so 30 mm is stored as 30000.
    zelkVolume& model = analysismodels::addBox(host.scene, 30.0, 40.0, 10.0, 8.0, 5.0);
    // Half a millimetre above the plate: lowered onto it, with the line that says so.
    model.placement.translate(0.0, 0.0, 0.5);
    host.analyzer.setHost(&host);
    host.analyzer.setModel(&model);
    // Captures stdout to catch the line prepareModel prints when it lowers the model.
    testing::internal::CaptureStdout();
    host.analyzer.prepareModel();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "auto On Platform\n");
    // Lowered by 0.5 mm, the bottom is at z 0 and the top at 5 mm.
    EXPECT_EQ(model.cornerMin.x, 30000);
    EXPECT_EQ(model.cornerMin.y, 40000);
    EXPECT_EQ(model.cornerMin.z, 0);
    EXPECT_EQ(model.cornerMax.z, 5000);
    EXPECT_EQ(host.scene.minCorner.x, 30000);
    EXPECT_EQ(host.scene.maxCorner.x, 40000);
    EXPECT_EQ(host.scene.sceneSize.y, 8000);
    // First plane at 0.3 - 0.2 / 2 = 0.2 mm, then every 0.2 mm up to the top.
    ASSERT_EQ(model.layers.size(), 25u);
    EXPECT_EQ(model.layers[0].sliceZ, 200);
    EXPECT_EQ(model.layers[24].sliceZ, 5000);
    ASSERT_EQ(model.layers[0].parts.size(), 1u);

    // Standing on the plate: no line.
    model.placement.translate(0.0, 0.0, -0.5);
    testing::internal::CaptureStdout();
    host.analyzer.prepareModel();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(VolumeAnalyzer, StripCornersAreBlueAtFortyHundredthsAndRedAtFortyFive) {
    FakeAnalysisHost host;
    // A strip 0.3 mm wide and 20 mm long, 2 mm high, placed at (50, 50) mm.
    analysismodels::addBox(host.scene, 50.0, 50.0, 0.3, 20.0, 2.0);
    ASSERT_TRUE(host.analyse(0));
    const std::vector<double> values = allThicknesses(host.analyzer);
    ASSERT_FALSE(values.empty());
    // 0.3 x sqrt 2 = 0.424 mm; the 0.002 slack allows for slicing to integer coordinates.
    for (double t : values) EXPECT_NEAR(t, 0.3 * std::sqrt(2.0), 0.002);

    // 0.424 is at least 0.40, so every point is blue; at 0.45 every point is red.
    host.analyzer.updateThicknessColours(0.40);
    for (const QColor& c : allColours(host.analyzer)) EXPECT_EQ(c, kBlue);
    host.analyzer.updateThicknessColours(0.45);
    for (const QColor& c : allColours(host.analyzer)) EXPECT_EQ(c, kRed);

    // One colour triple per outline point, in the order of the vertex data, which lies on the
    // slices in world millimetres.
    const std::vector<float>& vertices = host.analyzer.outlineVertexData();
    const std::vector<float>& colours = host.analyzer.outlineColourData();
    // Three floats per point (x, y, z), and one RGB triple for each.
    ASSERT_EQ(vertices.size(), values.size() * 3);
    ASSERT_EQ(colours.size(), vertices.size());
    // The first colour is red, written as floats from 0 to 1, after the 0.45 update.
    EXPECT_FLOAT_EQ(colours[0], 1.0f);
    EXPECT_FLOAT_EQ(colours[2], 0.0f);
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        // 50.15 ± 0.16 covers x from 50 to 50.3, the strip's width; 60 ± 10.01 covers y from 50 to
        // 70, its length.
        EXPECT_NEAR(vertices[i], 50.15, 0.16);
        EXPECT_NEAR(vertices[i + 1], 60.0, 10.01);
    }
    // The first point lies on the first plane, at 0.2 mm.
    EXPECT_NEAR(vertices[2], 0.2, 1e-6);
}

TEST(VolumeAnalyzer, HollowBoxWallsColourByTheirThickness) {
    struct Case {
        double wall;
        QColor expected;
    };
    // A 0.2 mm wall measured straight across is below 0.40, so red; a 2 mm wall stays above it
    // even at the hole's diagonal 2 x sqrt 2, so blue.
    for (const Case& c : {Case{0.2, kRed}, Case{2.0, kBlue}}) {
        FakeAnalysisHost host;
        analysismodels::addHollowBox(host.scene, 20.0, 20.0, 12.0, c.wall);
        ASSERT_TRUE(host.analyse(0));
        host.analyzer.updateThicknessColours(0.40);
        // The layers through the cavity have the outer square and the hole.
        const auto& layers = host.analyzer.thicknessList();
        // The middle layer cuts through the cavity, so it holds the outer square and the hole as
        // two polygons of one part.
        const std::size_t middle = layers.size() / 2;
        ASSERT_EQ(layers[middle].size(), 1u) << c.wall;
        ASSERT_EQ(layers[middle][0].size(), 2u) << c.wall;
        for (const auto& polygon : host.analyzer.pointColourList()[middle][0]) {
            for (const QColor& colour : polygon) EXPECT_EQ(colour, c.expected) << c.wall;
        }
    }
}

TEST(VolumeAnalyzer, BoxOnThePlateHasNoOverhangAndACavityCeilingAlways) {
    FakeAnalysisHost host;
    analysismodels::addBox(host.scene, 10.0, 10.0, 10.0, 10.0, 10.0);
    analysismodels::addHollowBox(host.scene, 40.0, 10.0, 12.0, 2.0);
    ASSERT_TRUE(host.analyse(0));
    // A copy, because analysing the second model replaces the list.
    const std::vector<QVector3D> boxNormals = host.analyzer.faceNormalList();
    // Six faces of two triangles each.
    ASSERT_EQ(boxNormals.size(), 12u);
    // The two bottom triangles lie on the plate.
    EXPECT_EQ(boxNormals[0], QVector3D(0, 0, 1));
    EXPECT_EQ(boxNormals[1], QVector3D(0, 0, 1));
    EXPECT_EQ(boxNormals[2], QVector3D(0, 0, 1));  // the top
    // No face of the solid box is flagged at any angle from 0 to 90 degrees.
    for (double angle : {0.0, 30.0, 60.0, 89.0, 90.0}) {
        host.analyzer.updateOverhang(angle);
        for (bool flag : host.analyzer.overhangList()) EXPECT_FALSE(flag) << angle;
    }

    ASSERT_TRUE(host.analyse(1));
    const std::vector<QVector3D>& normals = host.analyzer.faceNormalList();
    // The outer shell's 12 triangles come first, then the cavity's 12.
    ASSERT_EQ(normals.size(), 24u);
    // The cavity is the second shell; its ceiling (the inward box's top) faces down.
    const std::vector<int> ceiling = {12 + 2, 12 + 3};
    for (int f : ceiling) EXPECT_NEAR(normals[f].z(), -1.0f, 1e-6f);
    struct Case {
        double angle;
        int overhanging;  // faces
    };
    // The downward-facing ceiling is flagged at every angle below 90, even 89.9, and at exactly 90
    // nothing is flagged.
    for (const Case& c : {Case{0.0, 2}, Case{45.0, 2}, Case{89.9, 2}, Case{90.0, 0}}) {
        host.analyzer.updateOverhang(c.angle);
        const std::vector<bool>& flags = host.analyzer.overhangList();
        EXPECT_EQ(std::count(flags.begin(), flags.end(), true), c.overhanging) << c.angle;
        for (int f : ceiling) EXPECT_EQ(flags[f], c.overhanging > 0) << c.angle;
        const std::vector<float>& colours = host.analyzer.overhangColourData();
        // Nine floats per face: three vertices, each with an RGB triple.
        ASSERT_EQ(colours.size(), normals.size() * 9);
        // The first vertex's red channel is 1 when the face is flagged; its blue channel is 1 when
        // it is not.
        EXPECT_EQ(colours[ceiling[0] * 9], c.overhanging > 0 ? 1.0f : 0.0f);
        EXPECT_EQ(colours[ceiling[0] * 9 + 2], c.overhanging > 0 ? 0.0f : 1.0f);
    }
}

TEST(VolumeAnalyzer, DegenerateFacesGetTheZeroNormal) {
    FakeAnalysisHost host;
    zelkVolume model;
    // The first triangle's points all lie on the x axis at z 1, so its cross product is zero and
    // it has no direction.
    meshfixtures::fill(model, {{0, 0, 1}, {5, 0, 1}, {10, 0, 1}, {0, 0, 0}, {0, 5, 0}, {5, 5, 2}},
                       {{0, 1, 2}, {3, 4, 5}});
    zelkVolume& stored = analysismodels::place(host.scene, model, 0.0, 0.0);
    host.analyzer.setHost(&host);
    host.analyzer.setModel(&stored);
    host.analyzer.prepareModel();
    // Only the face normals are computed, without the thickness pass that analyse runs.
    host.analyzer.calculateFaceNormals();
    ASSERT_EQ(host.analyzer.faceNormalList().size(), 2u);
    EXPECT_EQ(host.analyzer.faceNormalList()[0], QVector3D());
    host.analyzer.updateOverhang(0.0);
    // A zero normal is not flagged, even at 0 degrees.
    EXPECT_FALSE(host.analyzer.overhangList()[0]);
}

TEST(VolumeAnalyzer, CancelStopsTheMeasurement) {
    SKIP_WITHOUT_SHARED_MODELS();
    FakeAnalysisHost host;
    // A gear: enough points per layer that the progress box shows before the last layer.
    ASSERT_NE(analysismodels::addFile(host.scene, QStringLiteral("pinion.stl"), 50.0, 50.0),
              nullptr);
    host.analyzer.setHost(&host);
    host.analyzer.setModel(host.scene.getVolume(0));
    host.analyzer.prepareModel();
    // Cancel as soon as the progress box exists: the first progress step sees it.
    QTimer poll;
    bool pressed = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(widget)) {
                EXPECT_EQ(progress->labelText(), "Calculating Thickness..");
                EXPECT_EQ(progress->windowTitle(), "Calculating..");
                EXPECT_EQ(progress->maximum(),
                          static_cast<int>(host.scene.getVolume(0)->layers.size()));
                progress->cancel();
                pressed = true;
            }
        }
    });
    poll.start(0);
    const int threadsBefore = omp_get_max_threads();
    // The previous thread count is saved and restored afterwards, so later tests keep their
    // default.
    omp_set_num_threads(1);
    testing::internal::CaptureStdout();
    const bool finished = host.analyzer.calculateThickness();
    const std::string out = testing::internal::GetCapturedStdout();
    omp_set_num_threads(threadsBefore);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(finished);
    EXPECT_EQ(out, "canceled!\n");
    // Nothing to draw from a cancelled measurement.
    EXPECT_TRUE(host.analyzer.outlineVertexData().empty());
}

TEST(VolumeAnalyzer, SameResultsOnOneAndEightThreads) {
    SKIP_WITHOUT_SHARED_MODELS();
    FakeAnalysisHost host;
    ASSERT_NE(analysismodels::addFile(host.scene, QStringLiteral("pinion.stl"), 50.0, 50.0),
              nullptr);
    const int threadsBefore = omp_get_max_threads();
    omp_set_num_threads(1);
    ASSERT_TRUE(host.analyse(0));
    // Copies taken before the eight-thread run overwrites the lists.
    const auto single = host.analyzer.thicknessList();
    const auto singleNormals = host.analyzer.pointNormalList();
    omp_set_num_threads(8);
    ASSERT_TRUE(host.analyse(0));
    omp_set_num_threads(threadsBefore);
    EXPECT_FALSE(single.empty());
    // Exact equality: the thread count may change neither a thickness nor a normal.
    EXPECT_TRUE(single == host.analyzer.thicknessList());
    EXPECT_TRUE(singleNormals == host.analyzer.pointNormalList());
}

TEST(VolumeAnalyzer, ClearForgetsTheAnalysis) {
    FakeAnalysisHost host;
    analysismodels::addBox(host.scene, 10.0, 10.0, 5.0, 5.0, 2.0);
    ASSERT_TRUE(host.analyse(0));
    host.analyzer.updateThicknessColours(0.4);
    host.analyzer.updateOverhang(60.0);
    // Clearing drops the model as well as every list and every buffer for drawing.
    host.analyzer.clear();
    EXPECT_EQ(host.analyzer.model(), nullptr);
    EXPECT_TRUE(host.analyzer.thicknessList().empty());
    EXPECT_TRUE(host.analyzer.pointNormalList().empty());
    EXPECT_TRUE(host.analyzer.outlineVertexData().empty());
    EXPECT_TRUE(host.analyzer.outlineColourData().empty());
    EXPECT_TRUE(host.analyzer.overhangColourData().empty());
}
