// The move, rotate and scale panels and the copy dialog on a shown view of a fake window:
// typed values reach the view's transform commands, the panels follow the selection, and the
// copy dialog hands the count to the copy command.

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTimer>
#include <cmath>
#include <vector>

#include "model/vbo_volume.h"
#include "scene/move_dialog.h"
#include "scene/multiply_dialog.h"
#include "scene/rotation_dialog.h"
#include "scene/scale_dialog.h"
#include "tests/scene/placement_fixture.h"
#include "widgets/common_dialog.h"

namespace {

constexpr double W = 210;

class TransformPanels : public PlacedViewer {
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
    static QVector3D sizeOf(const VboVolume& v) { return maxOf(v) - minOf(v); }
    // Types text into a field as a user would: select all, then the keys.
    static void type(QDoubleSpinBox* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    QStringList messages;
    std::unique_ptr<commonDialog::ScopedModalHook> hook;
};

}  // namespace

TEST_F(TransformPanels, MoveApplyUsesTheClampedOffsets) {
    VboVolume& v = addBoxes({{W - 30, 90, 0, 20, 20, 10}});  // centre x at W - 20
    view->selectVolume(0);
    MoveDialog dialog(view.get());
    EXPECT_EQ(dialog.size(), QSize(200, 226));
    EXPECT_EQ(dialog.doubleSpinBox_trans_x->decimals(), 1);
    EXPECT_EQ(dialog.doubleSpinBox_trans_x->minimum(), -200.0);
    EXPECT_EQ(dialog.doubleSpinBox_trans_x->maximum(), 200.0);
    EXPECT_TRUE(dialog.pushButton_apply_trans->isDefault());

    dialog.doubleSpinBox_trans_x->setValue(150);
    QTest::mouseClick(dialog.pushButton_apply_trans, Qt::LeftButton);
    EXPECT_NEAR(v.frame.position().x, W + 100, 1e-4);  // stopped 100 mm beyond the edge
    EXPECT_EQ(dialog.doubleSpinBox_trans_x->value(), 0.0);
    EXPECT_EQ(host.calls.count("pushOthersAway"), 1);

    // X has no room left, Y has: only Y moves, and the fields are cleared.
    v.frame.setPosition(-100, 100, v.frame.position().z);
    dialog.doubleSpinBox_trans_x->setValue(-5);
    dialog.doubleSpinBox_trans_y->setValue(10);
    dialog.pushButton_apply_trans->click();
    EXPECT_NEAR(v.frame.position().x, -100, 1e-4);
    EXPECT_NEAR(v.frame.position().y, 110, 1e-4);
    EXPECT_EQ(dialog.doubleSpinBox_trans_x->value(), 0.0);
    EXPECT_EQ(dialog.doubleSpinBox_trans_y->value(), 0.0);

    // Nothing selected: nothing moves and the fields keep their values.
    view->selectVolume(-1);
    dialog.doubleSpinBox_trans_x->setValue(150);
    dialog.pushButton_apply_trans->click();
    EXPECT_EQ(dialog.doubleSpinBox_trans_x->value(), 150.0);
    EXPECT_NEAR(v.frame.position().x, -100, 1e-4);
}

TEST_F(TransformPanels, MoveCentreAndResetAreForOneModelOnly) {
    addBoxes({{10, 10, 0, 20, 20, 10}});
    addBoxes({{60, 10, 0, 20, 20, 10}});
    view->selectVolume(0);
    MoveDialog dialog(view.get());
    EXPECT_TRUE(dialog.pushButton_bedcenter->isEnabled());
    view->multiSelection = {0, 1};
    emit view->VolumeSelected();
    EXPECT_FALSE(dialog.pushButton_bedcenter->isEnabled());
    EXPECT_FALSE(dialog.pushButton_resetpos->isEnabled());
    view->multiSelection.clear();
    view->selectVolume(0);
    EXPECT_TRUE(dialog.pushButton_resetpos->isEnabled());

    dialog.pushButton_bedcenter->click();
    EXPECT_NEAR(centreOf(placement(0)).x(), W / 2, 1e-3);
    EXPECT_EQ(host.calls.count("pushOthersAway"), 1);
}

TEST_F(TransformPanels, RotateApplyTurnsAboutXThenZAndClearsTheFields) {
    VboVolume& v = addBoxes({{50, 50, 0, 10, 20, 30}});
    addBoxes({{120, 50, 0, 10, 10, 10}});
    view->selectVolume(0);
    RotationDialog dialog(view.get());
    EXPECT_EQ(dialog.size(), QSize(258, 255));
    EXPECT_EQ(dialog.doubleSpinBox_rot_z->decimals(), 0);
    EXPECT_EQ(dialog.doubleSpinBox_rot_z->singleStep(), 10.0);
    EXPECT_FALSE(dialog.doubleSpinBox_rot_z->wrapping());
    const QVector3D otherAt = centreOf(placement(1));

    dialog.doubleSpinBox_rot_x->setValue(90);
    dialog.doubleSpinBox_rot_z->setValue(90);
    dialog.pushButton_apply_rot->click();
    // About X: 10 x 30 x 20; then about Z: 30 x 10 x 20. The other order would give 20 x 10 x 30.
    EXPECT_NEAR(sizeOf(v).x(), 30, 1e-3);
    EXPECT_NEAR(sizeOf(v).y(), 10, 1e-3);
    EXPECT_NEAR(sizeOf(v).z(), 20, 1e-3);
    EXPECT_NEAR(minOf(v).z(), 0, 1e-3);  // dropped onto the bed
    for (QDoubleSpinBox* field :
         {dialog.doubleSpinBox_rot_x, dialog.doubleSpinBox_rot_y, dialog.doubleSpinBox_rot_z})
        EXPECT_EQ(field->value(), 0.0);
    EXPECT_EQ(centreOf(placement(1)), otherAt);
    EXPECT_EQ(host.calls.count("pushOthersAway"), 0);  // a turn pushes nothing aside

    dialog.pushButton_axisYminus90->click();  // 20 x 10 x 30
    EXPECT_NEAR(sizeOf(v).z(), 30, 1e-3);
    EXPECT_NEAR(minOf(v).z(), 0, 1e-3);
    dialog.pushButton_layFlat->click();
    EXPECT_EQ(host.calls.count("LayFlat"), 1);
    dialog.pushButton_resetori->click();
    EXPECT_NEAR(sizeOf(v).z(), 30, 1e-3);
    EXPECT_NEAR(sizeOf(v).x(), 10, 1e-3);
}

TEST_F(TransformPanels, ScaleFieldsScaleAtOnceUniformOrOneAxis) {
    VboVolume& v = addBoxes({{50, 50, 0, 10, 20, 30}});
    view->selectVolume(0);
    ScaleDialog dialog(view.get());
    EXPECT_FALSE(dialog.discarded());
    EXPECT_EQ(dialog.size(), QSize(255, 346));
    EXPECT_TRUE(dialog.checkBox_uniform_scale->isChecked());
    EXPECT_EQ(dialog.doubleSpinBox_scale_y_mm->value(), 20.0);
    // The size ranges follow the model's size at factor 1.
    EXPECT_NEAR(dialog.doubleSpinBox_scale_y_mm->minimum(), 0.2, 1e-6);
    EXPECT_NEAR(dialog.doubleSpinBox_scale_y_mm->maximum(), 20000, 1e-3);
    dialog.show();

    type(dialog.doubleSpinBox_scale_y, "2");
    EXPECT_EQ(v.currentScale, QVector3D(2, 2, 2));
    EXPECT_NEAR(sizeOf(v).z(), 60, 1e-3);
    EXPECT_NEAR(minOf(v).z(), 0, 1e-3);
    EXPECT_EQ(dialog.doubleSpinBox_scale_x->value(), 2.0);  // the fields follow the model
    EXPECT_EQ(dialog.doubleSpinBox_scale_z_mm->value(), 60.0);

    dialog.pushButton_resetscale->click();
    EXPECT_EQ(v.currentScale, QVector3D(1, 1, 1));
    EXPECT_EQ(dialog.doubleSpinBox_scale_x->value(), 1.0);

    dialog.checkBox_uniform_scale->setChecked(false);
    type(dialog.doubleSpinBox_scale_y, "2");
    EXPECT_EQ(v.currentScale, QVector3D(1, 2, 1));

    // Sizes: with the lock off only that axis.
    type(dialog.doubleSpinBox_scale_x_mm, "25");
    EXPECT_NEAR(sizeOf(v).x(), 25, 1e-3);
    EXPECT_NEAR(sizeOf(v).y(), 40, 1e-3);

    // Max Size fits the 25 x 40 x 30 model to the volume along y.
    dialog.pushButton_maxsize->click();
    EXPECT_NEAR(sizeOf(v).y(), 200, 1e-2);
    EXPECT_NEAR(sizeOf(v).z(), 150, 1e-2);
    EXPECT_NEAR(dialog.doubleSpinBox_scale_y_mm->value(), 200, 1e-2);
    EXPECT_NEAR(dialog.doubleSpinBox_scale_z_mm->value(), 150, 1e-2);
}

TEST_F(TransformPanels, ScaleFieldIsRewrittenOnlyWhenItDiffersAtTheSecondDecimal) {
    VboVolume& v = addBoxes({{50, 50, 0, 10, 10, 10}});
    v.scale(1.2345, 1.2345, 1.2345);
    view->selectVolume(0);
    ScaleDialog dialog(view.get());
    EXPECT_EQ(dialog.doubleSpinBox_scale_x->text(), "1.23");
    EXPECT_NEAR(v.currentScale.x(), 1.2345, 1e-6);  // showing it did not scale the model
    // A factor that rounds to the shown value leaves the field alone.
    v.scale(1.2349, 1.2349, 1.2349);
    emit view->VolumeSelected();
    EXPECT_EQ(dialog.doubleSpinBox_scale_x->text(), "1.23");
    EXPECT_NEAR(v.currentScale.x(), 1.2349, 1e-6);

    // A size beyond the fields' first range of 1000 mm shows in full.
    addBoxes({{-500, 50, 0, 1200, 10, 10}});
    view->selectVolume(1);
    ScaleDialog wide(view.get());
    EXPECT_EQ(wide.doubleSpinBox_scale_x_mm->value(), 1200.0);
    EXPECT_NEAR(sizeOf(placement(1)).x(), 1200.0, 1e-3);
}

TEST_F(TransformPanels, ScaleRangesFollowTheSelectionAndNoTypedValueLeavesABadFactor) {
    addBoxes({{20, 20, 0, 10, 10, 10}});
    addBoxes({{80, 20, 0, 40, 100, 20}});
    // Opened with nothing selected, then a model is picked.
    ScaleDialog dialog(view.get());
    dialog.show();
    view->selectVolume(1);
    EXPECT_NEAR(dialog.doubleSpinBox_scale_x_mm->minimum(), 0.4, 1e-6);
    EXPECT_NEAR(dialog.doubleSpinBox_scale_y_mm->maximum(), 100000, 1e-3);
    view->selectVolume(0);
    EXPECT_NEAR(dialog.doubleSpinBox_scale_y_mm->minimum(), 0.1, 1e-6);
    EXPECT_NEAR(dialog.doubleSpinBox_scale_y_mm->maximum(), 10000, 1e-3);

    struct Case {
        const char* text;  // typed key by key over the whole field
        bool uniform;
    };
    const Case cases[] = {
        {"0", true},     {"0.5", true}, {"0.5", false},     {"-3", true},
        {"0.00", false}, {"1e9", true}, {"99999999", true}, {"000.01", false},
    };
    for (int index : {0, 1}) {
        view->selectVolume(index);
        VboVolume& v = placement(index);
        for (QDoubleSpinBox* field :
             {dialog.doubleSpinBox_scale_x, dialog.doubleSpinBox_scale_y_mm,
              dialog.doubleSpinBox_scale_z_mm, dialog.doubleSpinBox_scale_x_mm}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(field->objectName().toStdString() + " <- " + c.text);
                dialog.checkBox_uniform_scale->setChecked(c.uniform);
                type(field, QString::fromLatin1(c.text));
                QTest::keyClick(field, Qt::Key_Return);
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_TRUE(std::isfinite(v.currentScale[axis]) && v.currentScale[axis] > 0);
                    EXPECT_TRUE(std::isfinite(sizeOf(v)[axis]) && sizeOf(v)[axis] > 0);
                }
            }
            dialog.pushButton_resetscale->click();
        }
    }
}

TEST_F(TransformPanels, ScaleMultipleSelectionRules) {
    addBoxes({{20, 20, 0, 10, 10, 10}});
    addBoxes({{80, 20, 0, 10, 10, 10}});
    view->selectVolume(0);
    view->multiSelection = {0, 1};
    {
        // Equal factors: the panel opens with the one-model controls off.
        ScaleDialog dialog(view.get());
        EXPECT_FALSE(dialog.discarded());
        for (QWidget* w : std::vector<QWidget*>{
                 dialog.pushButton_maxsize, dialog.pushButton_resetscale, dialog.label_11,
                 dialog.label_10, dialog.label_12, dialog.doubleSpinBox_scale_x_mm,
                 dialog.doubleSpinBox_scale_y_mm, dialog.doubleSpinBox_scale_z_mm})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(dialog.doubleSpinBox_scale_x->isEnabled());
        dialog.doubleSpinBox_scale_x->setValue(2);  // every selected model
        EXPECT_EQ(placement(1).currentScale, QVector3D(2, 2, 2));
        EXPECT_TRUE(messages.isEmpty());
    }

    // Differing factors while being built: discarded, message, nothing selected.
    placement(1).scale(3, 3, 3);
    {
        ScaleDialog dialog(view.get());
        EXPECT_TRUE(dialog.discarded());
        EXPECT_EQ(messages, QStringList{"MainMsg_MultiSelectionScaleDialog"});
        EXPECT_TRUE(view->multiSelection.isEmpty());
        EXPECT_EQ(view->getSelectedVolume(), nullptr);
    }

    // Differing factors reached while open (a Ctrl-added model): the panel closes itself.
    messages.clear();
    view->selectVolume(0);
    QPointer<ScaleDialog> open = new ScaleDialog(view.get());
    open->show();
    int finished = -1;
    QObject::connect(open.data(), &QDialog::finished, [&finished](int r) { finished = r; });
    view->multiSelection = {0, 1};
    emit view->VolumeSelected();
    EXPECT_EQ(messages, QStringList{"MainMsg_MultiSelectionScaleDialog"});
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(view->getSelectedVolume(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());  // it deleted itself
}

TEST_F(TransformPanels, CopyDialogHandsTheCountToTheCopyCommand) {
    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    const struct {
        const char* button;
        int count;
        std::vector<int> expected;
    } cases[] = {
        {"pushButton_ok", 0, {0}},  // the copy command makes no copy for 0
        {"pushButton_ok", 3, {3}},
        {"pushButton_cancel", 3, {}},
        {"buttonClose", 3, {}},
    };
    for (const auto& c : cases) {
        std::vector<int> counts;
        bool hiddenWhileCopying = false;
        MultiplyDialog* dialog = nullptr;
        MultiplyDialog box(&parent, [&](int n) {
            counts.push_back(n);
            hiddenWhileCopying = !dialog->isVisible();
        });
        dialog = &box;
        EXPECT_EQ(box.objectName(), "MultiplyDialogClass");
        EXPECT_EQ(box.spinBox_num->value(), 1);
        EXPECT_EQ(box.spinBox_num->maximum(), 99);
        QTimer::singleShot(0, &box, [&] {
            box.spinBox_num->setValue(c.count);
            box.findChild<QPushButton*>(c.button)->click();
        });
        box.exec();
        EXPECT_EQ(counts, c.expected) << c.button;
        EXPECT_FALSE(box.isVisible());
        if (!c.expected.empty()) {
            EXPECT_TRUE(hiddenWhileCopying);
        }
    }
}

// The dark header reaches the dialog's top edge: no light strip above it, on any column.
TEST_F(TransformPanels, CopyDialogHeaderStartsAtTheTopEdge) {
    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    MultiplyDialog box(&parent, [](int) {});
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QImage image = box.grab().toImage();
    QDir().mkpath(QStringLiteral(VELTA_SCENE_IMAGES_DIR));
    image.save(QDir(QStringLiteral(VELTA_SCENE_IMAGES_DIR)).filePath("multiply_dialog.png"));
    auto* header = box.findChild<QFrame*>(QStringLiteral("header"));
    ASSERT_NE(header, nullptr);
    const int headerBottom = header->mapTo(&box, QPoint(0, header->height() - 1)).y();
    ASSERT_GT(headerBottom, 10);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < image.width(); x += 7) {
            EXPECT_LT(QColor(image.pixel(x, y)).lightness(), 140)
                << "light pixel at " << x << "," << y;
        }
    }
}

TEST_F(TransformPanels, CopyDialogIgnoresDragJumpsOver500Pixels) {
    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    MultiplyDialog box(&parent, [](int) {});
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QPoint start = box.pos();
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QMouseEvent far(QEvent::MouseMove, QPointF(630, 30), box.mapToGlobal(QPoint(630, 30)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &far);
    EXPECT_EQ(box.pos(), start);
    QMouseEvent near(QEvent::MouseMove, QPointF(50, 30), box.mapToGlobal(QPoint(50, 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &near);
    EXPECT_EQ(box.pos(), start + QPoint(20, 0));
}

// Enter in a value field confirms the value as the dialog's own button does: the copy dialog
// makes the copies (Return or keypad Enter, right after it opens or after a typed count), the
// move and rotate panels apply, and the scale panel, which scales as the value is typed,
// keeps the typed scale (no other button of the panel is pressed).
TEST_F(TransformPanels, EnterInAValueFieldConfirmsAsTheDialogsButtonDoes) {
    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    const struct {
        const char* what;
        const char* typed;  // empty: Enter at once, in the field that has the focus
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> expected;
    } copies[] = {
        {"Return at once", "", Qt::Key_Return, Qt::NoModifier, {1}},
        {"typed 3, Return", "3", Qt::Key_Return, Qt::NoModifier, {3}},
        {"typed 4, keypad Enter", "4", Qt::Key_Enter, Qt::KeypadModifier, {4}},
    };
    for (const auto& c : copies) {
        SCOPED_TRACE(c.what);
        std::vector<int> counts;
        MultiplyDialog box(&parent, [&](int n) { counts.push_back(n); });
        QWidget* keyTarget = nullptr;
        QTimer::singleShot(0, &box, [&] {
            box.activateWindow();
            if (!QTest::qWaitForWindowActive(&box)) {
                ADD_FAILURE() << "the copy dialog never became active";
                box.reject();
                return;
            }
            keyTarget = QApplication::focusWidget();
            if (*c.typed) {
                QTest::mouseClick(box.spinBox_num, Qt::LeftButton);
                box.spinBox_num->selectAll();
                QTest::keyClicks(box.spinBox_num, QString::fromLatin1(c.typed));
                keyTarget = box.spinBox_num;
            }
            QTest::keyClick(keyTarget ? keyTarget : &box, c.key, c.modifiers);
            // A dialog that stayed open is closed here, so the test goes on.
            if (box.isVisible()) box.reject();
        });
        box.exec();
        EXPECT_EQ(counts, c.expected);
        // The count field has the focus when the dialog opens, so the keys reach it at once.
        EXPECT_EQ(keyTarget, static_cast<QWidget*>(box.spinBox_num));
    }

    VboVolume& v = addBoxes({{50, 50, 0, 10, 20, 30}});
    view->selectVolume(0);
    {
        SCOPED_TRACE("move panel");
        MoveDialog dialog(view.get());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const double x = v.frame.position().x;
        type(dialog.doubleSpinBox_trans_x, "5");
        QTest::keyClick(dialog.doubleSpinBox_trans_x, Qt::Key_Return);
        EXPECT_NEAR(v.frame.position().x, x + 5.0, 1e-4);
        EXPECT_EQ(dialog.doubleSpinBox_trans_x->value(), 0.0);  // cleared as Apply clears it
    }
    {
        SCOPED_TRACE("rotate panel");
        RotationDialog dialog(view.get());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        type(dialog.doubleSpinBox_rot_z, "90");
        QTest::keyClick(dialog.doubleSpinBox_rot_z, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_NEAR(sizeOf(v).x(), 20, 1e-3);
        EXPECT_NEAR(sizeOf(v).y(), 10, 1e-3);
        EXPECT_EQ(dialog.doubleSpinBox_rot_z->value(), 0.0);
    }
    {
        SCOPED_TRACE("scale panel");
        ScaleDialog dialog(view.get());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        type(dialog.doubleSpinBox_scale_x, "2");
        QTest::keyClick(dialog.doubleSpinBox_scale_x, Qt::Key_Return);
        EXPECT_EQ(v.currentScale, QVector3D(2, 2, 2));
        EXPECT_NEAR(sizeOf(v).z(), 60, 1e-3);
        EXPECT_EQ(dialog.doubleSpinBox_scale_x->value(), 2.0);
    }
}
