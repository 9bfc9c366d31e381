// The window's model edit commands on its real scene and view (delete, merge, copy, split), the
// view's keys and menu entries that reach them, and a multi-part model through the slice
// command: split into parts for the run, each part with its cartridge, joined again after.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "app/mainwindow/tavinp.h"
#include "base/parallel_guard.h"
#include "base/polygon.h"
#include "scene/footprint_hull.h"
#include "tests/app/app_test_support.h"
#include "tests/common/test_support.h"
#include "tests/common/window_settle.h"
#include "tests/model/mesh_fixtures.h"
#include "widgets/common_dialog.h"

namespace {

using testsupport::sharedModel;

class ModelEditCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(apptest::openWindow(folders, "MK320", window));
        view = window->ui.viewer;
    }

    // A box of the given size placed as a loaded model (its number in its part's name).
    void addBox(double sx, double sy, double sz) {
        zelkVolume model;
        meshfixtures::fillBox(model, 0, 0, 0, sx, sy, sz, QString::number(window->m_Scene.count()));
        window->m_Scene.appendVolume(model);
        window->m_Scene.getVolume(window->m_Scene.count() - 1)->relink();
        ::testing::internal::CaptureStdout();
        view->placeNewVolume(window->m_Scene.count() - 1);
        ::testing::internal::GetCapturedStdout();
    }
    // A model placed as a loaded one.
    void addModel(zelkVolume& model) {
        window->m_Scene.appendVolume(model);
        window->m_Scene.getVolume(window->m_Scene.count() - 1)->relink();
        ::testing::internal::CaptureStdout();
        view->placeNewVolume(window->m_Scene.count() - 1);
        ::testing::internal::GetCapturedStdout();
    }
    // Loads a sample model as the user does, its printout kept out of the test's log.
    void loadSharedModel(const char* name) {
        ::testing::internal::CaptureStdout();
        window->LoadModelFile(sharedModel(name));
        ::testing::internal::GetCapturedStdout();
    }
    // The area a model covers on the plate: the union of its triangles seen from above, µm.
    PolygonSet footprintOf(int index) {
        const zelkVolume& model = *window->m_Scene.getVolume(index);
        const std::vector<QVector3D> scaled = model.placement.getScaledVertices();
        PolygonSet triangles;
        for (const MeshFace& face : model.faces) {
            Polygon triangle;
            for (std::int32_t corner : face.corners) {
                const qglviewer::Vec p =
                    model.placement.placed(scaled[static_cast<std::size_t>(corner)]);
                triangle.push_back(
                    IntPoint(std::llround(p.x * 1000.0), std::llround(p.y * 1000.0)));
            }
            const double turn = areaOf(PolygonSet{triangle});
            if (turn == 0.0) continue;  // a wall seen edge-on
            if (turn < 0.0) std::reverse(triangle.begin(), triangle.end());
            triangles.push_back(triangle);
        }
        return triangles.unionWith(PolygonSet());
    }
    // Signed area in mm² (holes count negative).
    static double areaOf(const PolygonSet& polygons) {
        double twice = 0.0;
        for (const Polygon& p : polygons) {
            for (std::size_t i = 0; i < p.size(); ++i) {
                const IntPoint& a = p[i];
                const IntPoint& b = p[(i + 1) % p.size()];
                twice += static_cast<double>(a.X) * static_cast<double>(b.Y) -
                         static_cast<double>(b.X) * static_cast<double>(a.Y);
            }
        }
        return twice * 0.5 * 1e-6;
    }
    // The largest area (mm²) that two models' footprints share.
    double largestOverlap() {
        std::vector<PolygonSet> footprints;
        for (int i = 0; i < window->m_Scene.count(); ++i) footprints.push_back(footprintOf(i));
        double largest = 0.0;
        for (std::size_t a = 0; a < footprints.size(); ++a)
            for (std::size_t b = a + 1; b < footprints.size(); ++b)
                largest = std::max(largest, areaOf(footprints[a].intersection(footprints[b])));
        return largest;
    }
    QString nameOf(int index) const { return window->m_Scene.getVolume(index)->parts[0].name; }
    VboVolume& placement(int index) { return window->m_Scene.getVolume(index)->placement; }
    static QVector3D centreOf(const VboVolume& v) {
        QVector3D min;
        QVector3D max;
        v.worldBounds(min, max);
        return (min + max) * 0.5f;
    }
    // The window as the user sees it, kept under the build folder.
    void grab(const QString& name) {
        view->update();
        const QImage image = testsupport::shownWindow(window.get());
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        image.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath(name + ".png"));
    }
    void select(std::initializer_list<int> indices) {
        view->selectedIndex = *indices.begin();
        view->multiSelection = indices.size() > 1 ? QList<int>(indices) : QList<int>();
    }

    apptest::AppFolders folders;
    std::unique_ptr<tavinP> window;
    Viewer* view = nullptr;
};

}  // namespace

TEST_F(ModelEditCommands, DeleteTheSelectionTheOnlyModelAndAll) {
    for (int i = 0; i < 4; ++i) addBox(10, 10, 10);
    // Three selected: all three go, whatever index is passed.
    select({1, 3, 0});
    window->DeleteVolume(2);
    ASSERT_EQ(window->m_Scene.count(), 1);
    EXPECT_EQ(nameOf(0), "2");
    EXPECT_EQ(view->selectedIndex, -1);
    EXPECT_TRUE(view->multiSelection.isEmpty());
    // Outside the scene: nothing.
    window->DeleteVolume(5);
    window->DeleteVolume(-1);
    EXPECT_EQ(window->m_Scene.count(), 1);

    // The only model through the Delete key: the preview empties too.
    window->ui.viewer->toolpathPreview.addLayer({});
    select({0});
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(window->m_Scene.count(), 0);
    EXPECT_EQ(view->toolpathPreview.layerCount(), 0);

    for (int i = 0; i < 2; ++i) addBox(10, 10, 10);
    window->m_HideSlicingNotice = true;
    window->ui.actionDelete_All->trigger();
    EXPECT_EQ(window->m_Scene.count(), 0);
    EXPECT_FALSE(window->m_HideSlicingNotice);
    EXPECT_EQ(view->selectedIndex, -1);
}

TEST_F(ModelEditCommands, MergeKeepsTheFirstSelectedModel) {
    for (int i = 0; i < 3; ++i) addBox(10, 10, 10 + i);
    // Models 2 and 0, 2 selected first: 0 is appended into 2, which ends as index 1.
    select({2, 0});
    view->setFocus();
    QTest::keyClick(view, Qt::Key_M);
    ASSERT_EQ(window->m_Scene.count(), 2);
    EXPECT_EQ(nameOf(0), "1");
    const zelkVolume& merged = *window->m_Scene.getVolume(1);
    ASSERT_EQ(merged.parts.size(), 2u);
    EXPECT_EQ(merged.parts[0].name, "2");
    EXPECT_EQ(merged.parts[1].name, "0");
    EXPECT_EQ(merged.faces.size(), 24u);
    EXPECT_EQ(view->selectedIndex, 1);
    QVector3D min;
    QVector3D max;
    merged.placement.worldBounds(min, max);
    EXPECT_NEAR(min.z(), 0.0f, 1e-4f);
    // Both boxes were made at the file's origin: under one placement they coincide.
    EXPECT_NEAR(max.z() - min.z(), 12.0f, 1e-4f);
    EXPECT_NEAR(max.x() - min.x(), 10.0f, 1e-4f);

    // One listed model: only reselected and dropped.
    select({0});
    window->MergingSelectedObjectes();
    EXPECT_EQ(window->m_Scene.count(), 2);
}

TEST_F(ModelEditCommands, MultiplyPlacesCopiesNearTheOriginal) {
    addBox(20, 20, 10);
    addBox(15, 15, 10);
    select({0});
    const QVector3D original = centreOf(placement(0));
    window->MultiplySelectedObject(3);
    ASSERT_EQ(window->m_Scene.count(), 5);
    EXPECT_EQ(view->selectedIndex, 0);
    for (int i = 2; i < 5; ++i) {
        const VboVolume& copy = placement(i);
        EXPECT_EQ(nameOf(i), "0");
        EXPECT_FALSE(copy.outOfRange) << i;
        EXPECT_EQ(copy.referenceFrame.position(), copy.frame.position());
        QVector3D min;
        QVector3D max;
        copy.worldBounds(min, max);
        EXPECT_NEAR(min.z(), 0.0f, 1e-4f);
        // Each copy takes a free spot next to the models before it, near the original.
        EXPECT_LT((centreOf(copy) - original).length(), 60.0f) << i;
    }
    grab(QStringLiteral("edit_multiply"));
    window->MultiplySelectedObject(0);
    EXPECT_EQ(window->m_Scene.count(), 5);
}

// A wedge (right triangle of 60 mm legs, 10 mm high) and an L of two parts (60 x 15 and
// 15 x 45 mm), both with their box centre off the turning centre once turned.
zelkVolume wedge() {
    zelkVolume model;
    meshfixtures::fill(
        model, {{0, 0, 0}, {60, 0, 0}, {0, 60, 0}, {0, 0, 10}, {60, 0, 10}, {0, 60, 10}},
        {{0, 2, 1}, {3, 4, 5}, {0, 1, 4}, {0, 4, 3}, {1, 2, 5}, {1, 5, 4}, {2, 0, 3}, {2, 3, 5}},
        QStringLiteral("wedge"));
    return model;
}

zelkVolume letterL() {
    zelkVolume model;
    meshfixtures::fillBox(model, 0, 0, 0, 60, 15, 10, QStringLiteral("L"));
    zelkVolume upright;
    meshfixtures::fillBox(upright, 0, 15, 0, 15, 45, 10, QStringLiteral("L"));
    model.append(upright);
    return model;
}

TEST_F(ModelEditCommands, CopiesAndSplitPiecesOfTurnedModelsLandOnFreeGround) {
    const struct {
        const char* what;
        zelkVolume (*shape)();
        double degrees;
        bool split;  // split the model instead of copying it
    } cases[] = {
        {"wedge 45", wedge, 45, false},    {"wedge 135", wedge, 135, false},
        {"L 45", letterL, 45, false},      {"L 135", letterL, 135, false},
        {"L 45 split", letterL, 45, true}, {"L 135 split", letterL, 135, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        while (window->m_Scene.count() > 0) window->m_Scene.removeVolume(0);
        view->selectVolume(-1);
        zelkVolume model = c.shape();
        addModel(model);
        select({0});
        placement(0).rotateWorld(c.degrees, 0, 0, 1);
        view->OnPlatform();
        if (c.split) {
            addBox(20, 20, 10);  // a neighbour the pieces must keep clear of
            select({0});
        }
        ::testing::internal::CaptureStdout();
        if (c.split) {
            window->SplitSelectedObject();
            EXPECT_EQ(window->m_Scene.count(), 3);
        } else {
            window->MultiplySelectedObject(3);
            EXPECT_EQ(window->m_Scene.count(), 4);
        }
        ::testing::internal::GetCapturedStdout();
        EXPECT_LT(largestOverlap(), 0.5);
    }
    grab(QStringLiteral("edit_turned_split"));
}

TEST_F(ModelEditCommands, LayFlatAndPushApartReachTheView) {
    addBox(10, 20, 10);
    addBox(10, 10, 10);
    select({0});
    placement(0).rotateLocal(45.0, 1.0, 0.0, 0.0);
    ::testing::internal::CaptureStdout();
    view->actionLayFlat->trigger();
    ::testing::internal::GetCapturedStdout();
    QVector3D min;
    QVector3D max;
    placement(0).worldBounds(min, max);
    EXPECT_NEAR(min.z(), 0.0f, 1e-3f);
    EXPECT_NEAR(std::min(max.z() - min.z(), max.y() - min.y()), 10.0f, 1e-3f);

    // Model 1 moved onto model 0: the push from the window leaves 2 mm between them.
    const QVector3D a = centreOf(placement(0));
    const QVector3D b = centreOf(placement(1));
    placement(1).translate(a.x() - b.x() + 8.0, a.y() - b.y(), 0.0);
    window->pushOthersAway();
    QVector3D min1;
    QVector3D max1;
    placement(1).worldBounds(min1, max1);
    const float gapX = std::max(min1.x() - max.x(), min.x() - max1.x());
    const float gapY = std::max(min1.y() - max.y(), min.y() - max1.y());
    EXPECT_NEAR(std::max(gapX, gapY), 2.0f, 1e-3f);
}

TEST_F(ModelEditCommands, SplitGivesPartsAndShells) {
    // Part 0 one box, part 1 two boxes apart: three models; a one-shell model stays.
    zelkVolume model;
    meshfixtures::fillBox(model, 0, 0, 0, 10, 10, 10, "a");
    zelkVolume second;
    meshfixtures::fillBox(second, 20, 0, 0, 5, 5, 5, "b");
    zelkVolume third;
    meshfixtures::fillBox(third, 30, 0, 0, 5, 5, 5, "b");
    second.append(third);
    second.parts.resize(1);
    second.parts[0].faceEnd = 24;
    model.append(second);
    window->m_Scene.appendVolume(model);
    window->m_Scene.getVolume(0)->relink();
    ::testing::internal::CaptureStdout();
    view->placeNewVolume(0);
    ::testing::internal::GetCapturedStdout();
    addBox(10, 10, 10);

    select({1});
    window->SplitSelectedObject();
    EXPECT_EQ(window->m_Scene.count(), 2);

    select({0});
    window->checkVolumeSelection();
    ASSERT_TRUE(view->actionSplitObjects->isEnabled());
    view->setFocus();
    ::testing::internal::CaptureStdout();
    QTest::keyClick(view, Qt::Key_S);
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(window->m_Scene.count(), 4);
    grab(QStringLiteral("edit_split"));
    EXPECT_EQ(nameOf(0), "a");
    EXPECT_EQ(nameOf(2), "b");
    EXPECT_EQ(nameOf(3), "b");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(window->m_Scene.getVolume(i)->faces.size(), 12u);
        EXPECT_FALSE(placement(i).outOfRange) << i;
    }
}

// The three objects of an AMF file, one closed shell each, merged and split again: three whole
// models come back, each on a place of its own, and the next slice finds no overlap.
TEST_F(ModelEditCommands, MergeThenSplitGivesTheObjectsOfAFileBackWhole) {
    SKIP_WITHOUT_SHARED_MODELS();
    loadSharedModel("multi-volume.amf");
    ASSERT_EQ(window->m_Scene.count(), 3);
    std::vector<std::size_t> faces;
    for (int i = 0; i < 3; ++i) faces.push_back(window->m_Scene.getVolume(i)->faces.size());

    select({0, 1, 2});
    window->MergingSelectedObjectes();
    ASSERT_EQ(window->m_Scene.count(), 1);
    select({0});
    window->SplitSelectedObject();
    window->checkVolumeSelection();
    grab(QStringLiteral("edit_merge_then_split_multi_volume"));
    ASSERT_EQ(window->m_Scene.count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const zelkVolume& model = *window->m_Scene.getVolume(i);
        EXPECT_EQ(model.faces.size(), faces[static_cast<std::size_t>(i)]);
        std::vector<std::int32_t> labels;
        EXPECT_EQ(model.labelConnectedParts(labels), 1);
        for (const MeshFace& face : model.faces)
            for (std::int32_t n : face.neighbours) ASSERT_GE(n, 0) << "an open edge";
        EXPECT_FALSE(placement(i).outOfRange);
    }
    EXPECT_LT(largestOverlap(), 1e-3);

    // The slice sees three models apart.
    window->m_SliceProfiles[0].filament_material = "PLA";
    window->m_SliceProfiles[1].filament_material = "PLA";
    commonDialog::ScopedModalHook hook([](commonDialog& box) { box.clickOk(); });
    window->m_VolumeOverlapCheck = true;
    ::testing::internal::CaptureStdout();
    const bool ok = window->Slice();
    const std::string printed = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok) << printed;
    EXPECT_FALSE(window->m_VolumeOverlapCheck) << printed;
    EXPECT_EQ(window->m_Scene.count(), 3);
}

TEST_F(ModelEditCommands, OverlapBeforeSlicingIsMeasuredOnWholeModels) {
    const struct {
        const char* what;
        bool oneModel;  // the two boxes are parts of one model, else two models
        bool overlaps;
    } cases[] = {
        {"parts of one model sharing a face", true, false},
        {"two models sharing a face", false, true},
    };
    window->m_SliceProfiles[0].filament_material = "PLA";
    window->m_SliceProfiles[1].filament_material = "PLA";
    commonDialog::ScopedModalHook hook([](commonDialog& box) { box.clickOk(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        while (window->m_Scene.count() > 0) window->m_Scene.removeVolume(0);
        view->selectVolume(-1);
        zelkVolume left;
        meshfixtures::fillBox(left, 0, 0, 0, 30, 60, 2, QStringLiteral("left"));
        zelkVolume right;
        meshfixtures::fillBox(right, 30, 0, 0, 30, 60, 2, QStringLiteral("right"));
        if (c.oneModel) {
            left.append(right);
            addModel(left);
        } else {
            addModel(left);
            addModel(right);
            // Side by side as drawn: the right box's face on the left box's face.
            const QVector3D a = centreOf(placement(0));
            const QVector3D b = centreOf(placement(1));
            placement(1).translate(a.x() - b.x() + 30.0, a.y() - b.y(), 0.0);
            view->checkVolumeInRange(&placement(1));
        }
        for (int i = 0; i < window->m_Scene.count(); ++i) ASSERT_FALSE(placement(i).outOfRange);
        window->m_VolumeOverlapCheck = !c.overlaps;
        ::testing::internal::CaptureStdout();
        const bool ok = window->Slice();
        const std::string printed = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(ok) << printed;
        EXPECT_EQ(window->m_VolumeOverlapCheck, c.overlaps);
        // One model alone builds no octree at all, however large its parts' shared faces.
        EXPECT_EQ(printed.find("max depth") != std::string::npos, !c.oneModel) << printed;
    }
}

// Memory running out while the overlap before slicing is measured (its octants are filtered on
// the cores): the run ends with the slicing out-of-memory message before it starts, never the
// program; the next slice runs.
TEST_F(ModelEditCommands, AShortageInTheOverlapCheckIsTheSlicingOutOfMemoryMessage) {
    window->m_SliceProfiles[0].filament_material = "PLA";
    window->m_SliceProfiles[1].filament_material = "PLA";
    zelkVolume left;
    meshfixtures::fillBox(left, 0, 0, 0, 30, 60, 2, QStringLiteral("left"));
    zelkVolume right;
    meshfixtures::fillBox(right, 40, 0, 0, 30, 60, 2, QStringLiteral("right"));
    addModel(left);
    addModel(right);
    const QVector3D a = centreOf(placement(0));
    const QVector3D b = centreOf(placement(1));
    placement(1).translate(a.x() - b.x() + 40.0, a.y() - b.y(), 0.0);
    view->checkVolumeInRange(&placement(1));
    QStringList messages;
    commonDialog::ScopedModalHook hook([&messages](commonDialog& box) {
        messages << box.messageText();
        box.clickOk();
    });
    for (const bool shortage : {true, false}) {
        SCOPED_TRACE(shortage);
        messages.clear();
        ParallelMemoryGuard::shortageAtForTesting(shortage ? 1 : 0);
        bool ok = false;
        bool thrown = false;
        ::testing::internal::CaptureStdout();
        try {
            ok = window->Slice();
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        const std::string printed = ::testing::internal::GetCapturedStdout();
        ParallelMemoryGuard::shortageAtForTesting(0);
        EXPECT_FALSE(thrown) << "the shortage left the command";
        EXPECT_EQ(ok, !shortage) << printed;
        if (shortage) {
            EXPECT_EQ(messages, QStringList{QCoreApplication::translate(
                                    "ZELKfffProcessor", "MainMsg_SlicingOutOfMemory")});
            EXPECT_EQ(printed.find("generatingSkinAndSparse"), std::string::npos) << printed;
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_EQ(window->m_Scene.count(), 2);
    }
}

TEST_F(ModelEditCommands, MultiPartModelSlicesEachPartWithItsCartridge) {
    SKIP_WITHOUT_SHARED_MODELS();
    const QString path = sharedModel("multi-volume.amf");
    window->LoadModelFile(path);
    ASSERT_EQ(window->m_Scene.count(), 3);
    // The three objects become one model of three parts, the middle one on cartridge 1.
    select({0, 1, 2});
    window->MergingSelectedObjectes();
    ASSERT_EQ(window->m_Scene.count(), 1);
    zelkVolume* model = window->m_Scene.getVolume(0);
    ASSERT_EQ(model->parts.size(), 3u);
    model->parts[1].cartridgeIndex = 1;
    view->selectVolume(0);
    view->BedCenter();
    ASSERT_FALSE(model->placement.outOfRange);
    window->m_SliceProfiles[0].filament_material = "PLA";
    window->m_SliceProfiles[1].filament_material = "PLA";
    const std::size_t faces = model->faces.size();
    const qglviewer::Vec position = model->placement.frame.position();
    const QVector3D centre = model->placement.localCentre;
    const std::vector<QVector2D> hull = getFootprintHull(*model);
    grab(QStringLiteral("edit_merged_multi_volume"));

    commonDialog::ScopedModalHook hook([](commonDialog& box) { box.clickOk(); });
    ::testing::internal::CaptureStdout();
    const bool ok = window->Slice();
    const std::string printed = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok) << printed;
    EXPECT_NE(printed.find("split before slicing time : "), std::string::npos);
    EXPECT_NE(printed.find("merging after slicing time : "), std::string::npos);
    EXPECT_NE(printed.find("m_VolumeOverlapCheck : "), std::string::npos);
    EXPECT_EQ(window->m_UsedCartridges, (std::vector<bool>{true, true}));

    // The scene as it was: one model, its parts in order, at its place.
    ASSERT_EQ(window->m_Scene.count(), 1);
    model = window->m_Scene.getVolume(0);
    EXPECT_EQ(model->faces.size(), faces);
    ASSERT_EQ(model->parts.size(), 3u);
    EXPECT_EQ(model->parts[1].cartridgeIndex, 1);
    EXPECT_EQ(model->placement.frame.position(), position);
    EXPECT_EQ(model->placement.localCentre, centre);

    // The header's location lines follow the print extents, which hold the footprint.
    QFile file(window->m_Processor.finalTempPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QRegularExpression("\\nT1\\b"))) << "no change to cartridge 1";
    const ModelExtents& e = window->m_ModelBounds;
    EXPECT_TRUE(text.contains(QString(";LOCATION: [%1:%2]")
                                  .arg(static_cast<int>(std::floor(e.minX)))
                                  .arg(static_cast<int>(std::floor(e.minY)))));
    EXPECT_TRUE(text.contains(QString(";OPERATINGZONE: [%1:%2:")
                                  .arg(static_cast<int>(std::ceil(e.maxX - e.minX)))
                                  .arg(static_cast<int>(std::ceil(e.maxY - e.minY)))));
    for (const QVector2D& p : hull) {
        EXPECT_LE(e.minX, p.x() + 1e-3);
        EXPECT_GE(e.maxX, p.x() - 1e-3);
        EXPECT_LE(e.minY, p.y() + 1e-3);
        EXPECT_GE(e.maxY, p.y() - 1e-3);
    }
}

// Multiply through the view's context-menu command and its dialog: the copies and their names
// show on screen as soon as the dialog closes, without any input reaching the view.
TEST_F(ModelEditCommands, MultiplyShowsTheCopiesAtOnce) {
    addBox(20, 20, 10);
    select({0});
    view->update();
    const auto shown = [this] {
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // The display settles on the one box first.
    QImage before = shown();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage now = shown();
            const bool same = now == before;
            before = now;
            return same;
        },
        5000));

    apptest::ModalAnswer answer([](QWidget* modal) {
        auto* count = modal->findChild<QSpinBox*>("spinBox_num");
        ASSERT_NE(count, nullptr);
        count->setValue(2);
        QTest::mouseClick(modal->findChild<QPushButton*>("pushButton_ok"), Qt::LeftButton);
    });
    window->ShowMultiplyDialog();
    ASSERT_TRUE(answer.answered());
    ASSERT_EQ(window->m_Scene.count(), 3);

    // Three name lines in the view's corner where there was one: the third line, drawn in
    // black at baseline 60, holds text once the view has drawn the copies. Only the view's own
    // drawing can change the picture: nothing moves the mouse.
    const QPoint corner = view->mapTo(window.get(), QPoint(0, 0));
    const auto inkOfThirdLine = [&](const QImage& image) {
        int ink = 0;
        for (int y = corner.y() + 50; y <= corner.y() + 61; ++y) {
            for (int x = corner.x() + 8; x < corner.x() + 40; ++x) {
                if (qGray(image.pixel(x, y)) < 80) ++ink;
            }
        }
        return ink;
    };
    EXPECT_EQ(inkOfThirdLine(before), 0);
    QImage after;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            after = shown();
            return inkOfThirdLine(after) > 5;
        },
        5000))
        << "the copies' names did not show";
    QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
    after.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath("multiply_result.png"));
    EXPECT_NE(after, before);
}

// Split from the view's context menu: the screen shows the pieces at the view's next frame,
// which the command itself asks for. Nothing else may: the pointer stays where the menu was
// and no key is pressed.
TEST_F(ModelEditCommands, SplitFromTheContextMenuIsDrawnAtOnce) {
    SKIP_WITHOUT_SHARED_MODELS();
    loadSharedModel("multi-volume.amf");
    ASSERT_EQ(window->m_Scene.count(), 3);
    select({0, 1, 2});
    window->MergingSelectedObjectes();
    ASSERT_EQ(window->m_Scene.count(), 1);
    select({-1});
    view->TopView();
    const auto shown = [this] {
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(QRect(view->mapTo(window.get(), QPoint(0, 0)), view->size()));
    };
    const QImage merged = testsupport::shownWindow(window.get())
                              .convertToFormat(QImage::Format_RGB32)
                              .copy(QRect(view->mapTo(window.get(), QPoint(0, 0)), view->size()));

    // The right button on the merged model (the middle of one of its faces), where the pointer
    // rests.
    const zelkVolume& model = *window->m_Scene.getVolume(0);
    const std::vector<QVector3D> scaled = model.placement.getScaledVertices();
    qglviewer::Vec middle;
    for (std::int32_t corner : model.faces.front().corners)
        middle += model.placement.placed(scaled[static_cast<std::size_t>(corner)]) / 3.0;
    const qglviewer::Vec projected = view->camera()->projectedCoordinatesOf(middle);
    // Through the window system's window, as the platform's context-menu request comes.
    const QPoint at = view->mapTo(window.get(), QPoint(qRound(projected.x), qRound(projected.y)));
    QTest::mouseMove(window->windowHandle(), at);
    QSignalSpy menuShown(&view->objectMenu, &QMenu::aboutToShow);
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    ASSERT_EQ(menuShown.count(), 1);
    ASSERT_TRUE(view->actionSplitObjects->isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view->objectMenu));

    // Frames asked for before the command (the selection at the right click) are drawn now: the
    // next frame can only come from the command.
    ASSERT_TRUE(testsupport::settleAndPaint(window.get()));
    // The view draws a frame asked for well within this, also on a busy machine.
    constexpr int kFrameBoundMs = 10000;
    QSignalSpy frames(view, &QOpenGLWidget::frameSwapped);
    ::testing::internal::CaptureStdout();
    QTest::mouseClick(&view->objectMenu, Qt::LeftButton, Qt::NoModifier,
                      view->objectMenu.actionGeometry(view->actionSplitObjects).center());
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(window->m_Scene.count(), 3);
    EXPECT_TRUE(frames.count() > 0 || frames.wait(kFrameBoundMs)) << "no frame after the split";
    const QImage after = shown();
    QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
    after.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath("split_from_menu.png"));

    // What the screen shows is the view's drawing of the three pieces, not the merged model.
    const QImage drawn = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), after.size());
    const auto differing = [](const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 8) ++count;
        return count;
    };
    EXPECT_GT(differing(merged, drawn), 500);
    EXPECT_LT(differing(after, drawn), 50);
}
