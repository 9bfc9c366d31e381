// The fit offers of the model loading, the reload of every model, the move, rotate and scale
// panels beside their tool buttons and the copy dialog, on the real main window.

#include <gtest/gtest.h>

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <memory>

#include "app/mainwindow/tavinp.h"
#include "model/vbo_volume.h"
#include "model/zelk_volume.h"
#include "scene/move_dialog.h"
#include "scene/multiply_dialog.h"
#include "scene/rotation_dialog.h"
#include "scene/scale_dialog.h"
#include "scene/select_cartridge_dialog.h"
#include "tests/app/app_test_support.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"

namespace {

// An ASCII STL of a box with the given sizes (mm), a corner at the origin.
QString writeBox(const QString& folder, const QString& name, double x, double y, double z) {
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    // When the file cannot be opened an empty path is returned, and load() passes it on to
    // LoadModelFile unchanged.
    if (!file.open(QIODevice::WriteOnly)) return QString();
    // Six faces of four corners each: bottom (z=0), top (z), front (y=0), back (y), left (x=0) and
    // right (x).
    const double faces[6][4][3] = {
        {{0, 0, 0}, {0, y, 0}, {x, y, 0}, {x, 0, 0}}, {{0, 0, z}, {x, 0, z}, {x, y, z}, {0, y, z}},
        {{0, 0, 0}, {x, 0, 0}, {x, 0, z}, {0, 0, z}}, {{0, y, 0}, {0, y, z}, {x, y, z}, {x, y, 0}},
        {{0, 0, 0}, {0, 0, z}, {0, y, z}, {0, y, 0}}, {{x, 0, 0}, {x, y, 0}, {x, y, z}, {x, 0, z}},
    };
    QByteArray text = "solid box\n";
    // Each four-corner face is split along its diagonal from corner 0 to corner 2, so 6 faces give
    // 12 facets.
    const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& face : faces) {
        for (const auto& tri : triangles) {
            // A zero normal is written for every facet, so only the vertices carry the shape.
            text += "  facet normal 0 0 0\n    outer loop\n";
            for (int k = 0; k < 3; ++k) {
                const double* v = face[tri[k]];
                // QByteArray::number uses its default format here, so whole sizes such as 600 are
                // written as "600".
                text += QByteArray("      vertex ") + QByteArray::number(v[0]) + ' ' +
                        QByteArray::number(v[1]) + ' ' + QByteArray::number(v[2]) + '\n';
            }
            text += "    endloop\n  endfacet\n";
        }
    }
    // The closing line is appended to the text in the same write. The write's result is not
    // checked.
    file.write(text + "endsolid box\n");
    return path;
}

// Looks the key up in the "tavinP" context, so an expected message matches the text the window
// shows in the current language.
QString windowText(const char* key) { return QCoreApplication::translate("tavinP", key); }

class TransformPanelsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT_NO_FATAL_FAILURE ends SetUp if opening the window failed, so no test body runs
        // without a window.
        ASSERT_NO_FATAL_FAILURE(apptest::openWindow(folders, "MK320", window));
        // The machine width in mm. Tests use it as the limit a fitted model must not exceed and to
        // place a model past the bed.
        W = currentMachineProfile.machine_width.value;
    }

    // Loads a box, answering the offers with Yes (or No) and OK; returns the messages shown.
    QStringList load(double x, double y, double z, bool yes = true) {
        // The counter gives each call a new file, such as box1.stl and then box2.stl, so earlier
        // files are never overwritten.
        const QString path =
            writeBox(folders.root(), QStringLiteral("box%1.stl").arg(++files), x, y, z);
        QStringList messages;
        // Every commonDialog shown while the hook lives gets the same answer. It is given Yes or
        // No and then OK, so one handler covers both questions and plain notices. Texts are
        // collected in the order they appear.
        commonDialog::ScopedModalHook hook([&messages, yes](commonDialog& box) {
            messages << box.messageText();
            if (yes) {
                box.clickYes();
            } else {
                box.clickNo();
            }
            box.clickOk();
        });
        // The offers are answered while LoadModelFile runs. The hook's scope ends when this
        // function returns.
        window->LoadModelFile(path);
        return messages;
    }

    // Indices follow load order in these tests. The first box loaded is model(0).
    VboVolume& model(int index) { return window->m_Scene.getVolume(index)->placement; }
    // Extents of the box in world space, so scaling and turning show in the result.
    static QVector3D sizeOf(const VboVolume& v) {
        QVector3D min;
        QVector3D max;
        v.worldBounds(min, max);
        return max - min;
    }

    // The whole window as the display shows it, kept as images/<name>.png.
    QImage keepImage(const QString& name) {
        // The images directory is created if it is missing, and the save result is ignored. The
        // image is returned so callers can test pixels.
        const QImage image = testsupport::shownWindow(window.get());
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        image.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath(name + ".png"));
        return image;
    }

    apptest::AppFolders folders;
    std::unique_ptr<tavinP> window;
    int files = 0;
    // Read from the machine profile in SetUp.
    double W = 0;
};

}  // namespace

TEST_F(TransformPanelsWindowTest, LoadingOffersTheInchConversionAndTheFit) {
    // A 3×2×1 box is answered Yes to the inch offer, so each side is multiplied by 25.4: 3 → 76.2,
    // 2 → 50.8, 1 → 25.4.
    EXPECT_EQ(load(3, 2, 1), QStringList{windowText("MainMsg_AutoScaling_InchToMM")});
    EXPECT_NEAR(sizeOf(model(0)).x(), 76.2, 1e-3);
    EXPECT_NEAR(sizeOf(model(0)).y(), 50.8, 1e-3);
    EXPECT_NEAR(sizeOf(model(0)).z(), 25.4, 1e-3);
    QVector3D min;
    QVector3D max;
    model(0).worldBounds(min, max);
    EXPECT_NEAR(min.z(), 0.0, 1e-3);  // still standing on the bed

    // The fit first; the fitted model is no longer a candidate for the inch conversion.
    EXPECT_EQ(load(600, 60, 30), QStringList{windowText("MainMsg_AutoScaling_TooLarge")});
    // 600 mm exceeds the width, so the box is shrunk until it fits. The ratio 600/60 = 10 must
    // survive the fit.
    EXPECT_LE(sizeOf(model(1)).x(), W + 1e-3);
    EXPECT_NEAR(sizeOf(model(1)).x() / sizeOf(model(1)).y(), 10.0, 1e-3);

    // Exactly at the limits: no offer.
    EXPECT_EQ(load(500, 10, 10), QStringList());
    EXPECT_EQ(load(5, 4, 3), QStringList());
    // No offer was shown, so the 5 mm side is kept as loaded.
    EXPECT_NEAR(sizeOf(model(3)).x(), 5.0, 1e-4);
    // A No keeps the size.
    EXPECT_EQ(load(2, 2, 2, false), QStringList{windowText("MainMsg_AutoScaling_InchToMM")});
    // With No the 2 mm box stays 2 mm and is not grown by 25.4.
    EXPECT_NEAR(sizeOf(model(4)).x(), 2.0, 1e-4);
}

TEST_F(TransformPanelsWindowTest, AModelScaledAtLoadKeepsItsGapFromTheOthers) {
    // Each grown model is placed at its final size beside those before it.
    ASSERT_TRUE(load(40, 40, 10).isEmpty());
    // The grown sizes are 76.2×50.8×25.4 and then 101.6×25.4×25.4, far larger than the files'
    // sizes.
    ASSERT_EQ(load(3, 2, 1), QStringList{windowText("MainMsg_AutoScaling_InchToMM")});
    ASSERT_EQ(load(4, 1, 1), QStringList{windowText("MainMsg_AutoScaling_InchToMM")});
    const int count = window->m_Scene.count();
    for (int a = 0; a < count; ++a) {
        for (int b = a + 1; b < count; ++b) {
            QVector3D minA, maxA, minB, maxB;
            model(a).worldBounds(minA, maxA);
            model(b).worldBounds(minB, maxB);
            // Boxes that are not turned: the footprints are their bounds.
            const float gap = std::max({minB.x() - maxA.x(), minA.x() - maxB.x(),
                                        minB.y() - maxA.y(), minA.y() - maxB.y()});
            // Three free pixels of the placement's 1 mm grid, less the footprints' rounding.
            EXPECT_GE(gap, 2.0f) << a << " and " << b;
        }
        // The reference position must equal the final placement of each model.
        EXPECT_EQ(model(a).referenceFrame.position(), model(a).frame.position()) << a;
    }
}

TEST_F(TransformPanelsWindowTest, ReloadUndoesScalingAndTurningButNotABakedFit) {
    ASSERT_TRUE(load(20, 10, 5).isEmpty());
    ASSERT_TRUE(load(30, 30, 30).isEmpty());
    // Model 0 (20×10×5) becomes 40×20×10 and is then turned 90° about z.
    model(0).scale(2, 2, 2);
    model(0).rotateWorld(90, 0, 0, 1);
    // A fit baked into the mesh.
    window->ui.viewer->MaxSize(&model(1), true);
    const QVector3D baked = sizeOf(model(1));
    ASSERT_GT(baked.x(), 100.0f);
    model(1).scale(0.5, 0.5, 0.5);

    QStringList messages;
    {
        // Any dialog the reload shows is recorded and dismissed with OK. The check below expects
        // none.
        commonDialog::ScopedModalHook hook([&messages](commonDialog& box) {
            messages << box.messageText();
            box.clickOk();
        });
        window->ui.actionReload_All->trigger();
    }
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(model(0).currentScale, QVector3D(1, 1, 1));
    // A width of 20 alone would also match the scaled and turned 40×20 box, which is 20 wide after
    // the turn. Only together with the unit scale above does it show the turn is gone.
    EXPECT_NEAR(sizeOf(model(0)).x(), 20.0, 1e-3);  // no longer turned
    // The 0.5 scale is undone, but the baked fit remains, so the size returns to the baked one.
    EXPECT_NEAR(sizeOf(model(1)).x(), baked.x(), 1e-2);
    // Laid out anew: both on the bed.
    QVector3D min0, max0, min1, max1;
    model(0).worldBounds(min0, max0);
    model(1).worldBounds(min1, max1);
    EXPECT_NEAR(min0.z(), 0.0, 1e-3);
    EXPECT_NEAR(min1.z(), 0.0, 1e-3);
    // The first model is laid out at the centre again.
    const QVector3D centre = window->ui.viewer->bedCentre;
    EXPECT_NEAR((min0.x() + max0.x()) / 2, centre.x(), 1e-3);
    EXPECT_NEAR((min0.y() + max0.y()) / 2, centre.y(), 1e-3);
}

TEST_F(TransformPanelsWindowTest, ToolButtonsOpenReplaceAndTogglePanels) {
    ASSERT_TRUE(load(20, 20, 10).isEmpty());
    // An open cartridge panel closes when a transform panel opens.
    window->m_SelectCartridgeDlg = new SelectCartridgeDialog(window.get(), window.get());
    window->m_SelectCartridgeDlg->show();

    QTest::mouseClick(window->ui.scale, Qt::LeftButton);
    // m_IconDialog holds the open transform panel. The cast shows which kind of panel it is.
    auto* scale = qobject_cast<ScaleDialog*>(window->m_IconDialog.data());
    ASSERT_NE(scale, nullptr);
    EXPECT_TRUE(scale->isVisible());
    EXPECT_EQ(scale->parentWidget(), window->ui.centralWidget);
    EXPECT_FALSE(window->m_SelectCartridgeDlg && window->m_SelectCartridgeDlg->isVisible());
    // Docked left of the tool buttons' column, level with the button.
    const QWidget* column = window->ui.scale->parentWidget();
    const QPoint columnAt = column->mapTo(window->ui.centralWidget, QPoint(0, 0));
    // QRect::right() is the last pixel column, so right = columnX − 21 leaves 20 free pixels
    // between the panel and the column.
    EXPECT_EQ(scale->geometry().right(), columnAt.x() - 21);
    EXPECT_EQ(scale->y(), columnAt.y() + window->ui.scale->y());
    // Drawn where it is placed: the dark header bar just inside its top edge, the view just
    // above it.
    const QImage shown = keepImage("transform_scale_panel");
    // Sampled 4 px below the panel's top edge, at mid-width. The second sample, 8 px higher, lies
    // 4 px above the panel, in the view.
    const QPoint top = scale->mapTo(window.get(), QPoint(scale->width() / 2, 4));
    EXPECT_LT(qGray(shown.pixel(top)), 100);
    EXPECT_GT(qGray(shown.pixel(top - QPoint(0, 8))), 150);

    // A second press on the same button closes the panel instead of reopening it.
    QTest::mouseClick(window->ui.scale, Qt::LeftButton);
    EXPECT_TRUE(window->m_IconDialog.isNull());

    QTest::mouseClick(window->ui.scale, Qt::LeftButton);
    QPointer<IconDialog> previous = window->m_IconDialog;
    QTest::mouseClick(window->ui.move, Qt::LeftButton);
    // The replaced scale panel is already gone right after the click on move.
    EXPECT_TRUE(previous.isNull());
    auto* move = qobject_cast<MoveDialog*>(window->m_IconDialog.data());
    ASSERT_NE(move, nullptr);
    keepImage("transform_move_panel");

    // The close button: the window forgets the panel and the view gets the focus.
    QPointer<MoveDialog> closing = move;
    QTest::mouseClick(move->pushButton, Qt::LeftButton);
    // The window drops its pointer at once, while the panel itself is deleted only when deferred
    // deletions run on the next line.
    EXPECT_TRUE(window->m_IconDialog.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());

    // The menu action toggles the rotation panel in the same way as the buttons do.
    window->ui.actionRotation->trigger();
    EXPECT_NE(qobject_cast<RotationDialog*>(window->m_IconDialog.data()), nullptr);
    window->ui.actionRotation->trigger();
    EXPECT_TRUE(window->m_IconDialog.isNull());
}

TEST_F(TransformPanelsWindowTest, PanelsTransformTheSelectedModel) {
    ASSERT_TRUE(load(10, 20, 30).isEmpty());
    VboVolume& v = model(0);
    v.frame.setPosition(W - 20, v.frame.position().y, v.frame.position().z);

    QTest::mouseClick(window->ui.move, Qt::LeftButton);
    auto* move = qobject_cast<MoveDialog*>(window->m_IconDialog.data());
    ASSERT_NE(move, nullptr);
    // The resulting x of W + 100 lies past the machine width, which sets outOfRange.
    move->doubleSpinBox_trans_x->setValue(150);
    QTest::mouseClick(move->pushButton_apply_trans, Qt::LeftButton);
    EXPECT_NEAR(v.frame.position().x, W + 100, 1e-3);
    EXPECT_TRUE(v.outOfRange);

    // With nothing selected, apply changes no model. The spin box keeps its 150, unlike the
    // rotation fields, which are cleared after an apply.
    window->ui.viewer->selectVolume(-1);
    move->doubleSpinBox_trans_x->setValue(150);
    QTest::mouseClick(move->pushButton_apply_trans, Qt::LeftButton);
    EXPECT_EQ(move->doubleSpinBox_trans_x->value(), 150.0);
    window->ui.viewer->selectVolume(0);
    // The bed-centre button brings the model back within range.
    QTest::mouseClick(move->pushButton_bedcenter, Qt::LeftButton);
    EXPECT_FALSE(v.outOfRange) << v.frame.position().x << " " << v.frame.position().y << " "
                               << v.frame.position().z << " " << W;

    QTest::mouseClick(window->ui.rotate, Qt::LeftButton);
    auto* rotate = qobject_cast<RotationDialog*>(window->m_IconDialog.data());
    ASSERT_NE(rotate, nullptr);
    rotate->doubleSpinBox_rot_x->setValue(90);
    rotate->doubleSpinBox_rot_z->setValue(90);
    QTest::mouseClick(rotate->pushButton_apply_rot, Qt::LeftButton);
    // 10×20×30 turned 90° about x becomes 10×30×20, and then 90° about z becomes 30×10×20. This
    // matches applying x before z.
    EXPECT_NEAR(sizeOf(v).x(), 30, 1e-3);
    EXPECT_NEAR(sizeOf(v).y(), 10, 1e-3);
    EXPECT_NEAR(sizeOf(v).z(), 20, 1e-3);
    EXPECT_EQ(rotate->doubleSpinBox_rot_x->value(), 0.0);
    EXPECT_EQ(rotate->doubleSpinBox_rot_z->value(), 0.0);
    keepImage("transform_rotate_panel");

    QTest::mouseClick(window->ui.scale, Qt::LeftButton);
    auto* scale = qobject_cast<ScaleDialog*>(window->m_IconDialog.data());
    ASSERT_NE(scale, nullptr);
    // Selecting all before typing makes "2" replace the value. With uniform scaling on, every axis
    // follows: (2,2,2).
    scale->doubleSpinBox_scale_y->selectAll();
    QTest::keyClicks(scale->doubleSpinBox_scale_y, "2");
    EXPECT_EQ(v.currentScale, QVector3D(2, 2, 2));
    scale->checkBox_uniform_scale->click();
    ASSERT_FALSE(scale->checkBox_uniform_scale->isChecked());
    scale->doubleSpinBox_scale_y->selectAll();
    QTest::keyClicks(scale->doubleSpinBox_scale_y, "3");
    // With uniform scaling off, only y changes to 3 and x and z stay at 2.
    EXPECT_EQ(v.currentScale, QVector3D(2, 3, 2));
}

TEST_F(TransformPanelsWindowTest, ScalePanelAndAMultipleSelection) {
    ASSERT_TRUE(load(20, 20, 10).isEmpty());
    ASSERT_TRUE(load(20, 20, 10).isEmpty());
    Viewer* view = window->ui.viewer;
    // The selection is set directly on the view, so the panel sees two selected models.
    view->selectedIndex = 0;
    view->multiSelection = {0, 1};
    QTest::mouseClick(window->ui.scale, Qt::LeftButton);
    auto* scale = qobject_cast<ScaleDialog*>(window->m_IconDialog.data());
    ASSERT_NE(scale, nullptr);
    // With two models selected, the max-size, reset and mm fields are disabled, while the factor
    // fields stay usable.
    EXPECT_FALSE(scale->pushButton_maxsize->isEnabled());
    EXPECT_FALSE(scale->pushButton_resetscale->isEnabled());
    EXPECT_FALSE(scale->doubleSpinBox_scale_x_mm->isEnabled());
    EXPECT_TRUE(scale->doubleSpinBox_scale_x->isEnabled());
    QTest::mouseClick(window->ui.scale, Qt::LeftButton);
    ASSERT_TRUE(window->m_IconDialog.isNull());

    // The two selected models now differ in scale.
    model(1).scale(2, 2, 2);
    view->selectedIndex = 0;
    view->multiSelection = {0, 1};
    QStringList messages;
    {
        commonDialog::ScopedModalHook hook([&messages](commonDialog& box) {
            messages << box.messageText();
            box.clickOk();
        });
        window->showScaleDialog();
    }
    EXPECT_EQ(messages, QStringList{QCoreApplication::translate(
                            "ScaleDialog", "MainMsg_MultiSelectionScaleDialog")});
    EXPECT_TRUE(window->m_IconDialog.isNull());
    EXPECT_TRUE(view->multiSelection.isEmpty());
    EXPECT_EQ(view->getSelectedVolume(), nullptr);
    // No ScaleDialog remains among the window's children, not even one waiting for deletion.
    EXPECT_TRUE(window->findChildren<ScaleDialog*>().isEmpty());

    // A later press opens the panel normally.
    view->selectVolume(1);
    window->showScaleDialog();
    EXPECT_NE(qobject_cast<ScaleDialog*>(window->m_IconDialog.data()), nullptr);
}

TEST_F(TransformPanelsWindowTest, CopyDialogRunsModallyAndMakesTheCopies) {
    ASSERT_TRUE(load(20, 20, 10).isEmpty());
    bool seen = false;
    // The answer runs for each modal widget shown. The cast skips any that is not the copy dialog.
    apptest::ModalAnswer answer([this, &seen](QWidget* modal) {
        auto* dialog = qobject_cast<MultiplyDialog*>(modal);
        if (!dialog) return;
        seen = true;
        const QPoint centre = dialog->geometry().center();
        // The dialog's centre must lie within 4 px (x plus y distance) of the window's centre.
        EXPECT_LE((centre - window->geometry().center()).manhattanLength(), 4);
        dialog->pushButton_cancel->click();
    });
    window->ui.viewer->actionMultiplyObject->trigger();
    EXPECT_TRUE(seen);
    // Cancel makes no copy.
    EXPECT_EQ(window->m_Scene.count(), 1);

    // OK with 3: three copies of the selected model, each on a place of its own on the plate.
    apptest::ModalAnswer three([](QWidget* modal) {
        auto* dialog = qobject_cast<MultiplyDialog*>(modal);
        if (!dialog) return;
        dialog->spinBox_num->setValue(3);
        dialog->pushButton_ok->click();
    });
    window->ui.viewer->selectVolume(0);
    window->ui.viewer->actionMultiplyObject->trigger();
    // One original and three copies make 4 models.
    ASSERT_EQ(window->m_Scene.count(), 4);
    QVector3D lo[4], hi[4];
    for (int i = 0; i < 4; ++i) window->m_Scene.getVolume(i)->placement.worldBounds(lo[i], hi[i]);
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(window->m_Scene.getVolume(i)->placement.outOfRange) << i;
        for (int j = 0; j < i; ++j) {
            // Footprints that only touch count as apart, because the comparisons use <=.
            const bool apart = hi[i].x() <= lo[j].x() || hi[j].x() <= lo[i].x() ||
                               hi[i].y() <= lo[j].y() || hi[j].y() <= lo[i].y();
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }

    // Enter after typing the count makes the copies, as OK does.
    apptest::ModalAnswer enter([](QWidget* modal) {
        auto* dialog = qobject_cast<MultiplyDialog*>(modal);
        if (!dialog) return;
        QTest::mouseClick(dialog->spinBox_num, Qt::LeftButton);
        dialog->spinBox_num->selectAll();
        QTest::keyClicks(dialog->spinBox_num, QStringLiteral("2"));
        QTest::keyClick(dialog->spinBox_num, Qt::Key_Return);
    });
    window->ui.viewer->selectVolume(0);
    window->ui.viewer->actionMultiplyObject->trigger();
    // answered() shows the dialog was reached. The count rising from 4 to 6 shows Enter made two
    // copies.
    EXPECT_TRUE(enter.answered());
    EXPECT_EQ(window->m_Scene.count(), 6);
}
