// The colour-by-layer table driven as a user would under Xvfb: equal distribution, adding,
// editing and deleting rows, the Start and End rows, and a plan made on a taller model.

#include "scene/colored_layer_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest/QTest>

#include "profiles/cartridge_status.h"
#include "tests/scene/fake_panel_host.h"
#include "widgets/common_dialog.h"
#include "widgets/spin_box_control.h"

namespace {

using Plan = std::vector<CartridgeBand>;

// Drives ColoredLayerDialog through its widgets on a FakePanelWindow and checks that the layer
// table and the host's band list stay in step. SetUp makes two cartridges and turns
// colour-by-layer on. open() then adds one model, prepares and shows the layers and checks the top
// layer, so each test that calls it starts from the Start and End rows alone. The band list keeps
// Start as layer −10 and End as 10000; inner entries carry a layer and a cartridge index, or −1
// for a pause. The dialog is held in a QPointer so TearDown can delete it whether or not a test
// already did.
class ColoredLayerDialogTest : public ::testing::Test {
protected:
    // The cartridge count is set before any dialog is built, since the combo boxes offer that many
    // cartridges. The window is shown so its widgets can take clicks.
    void SetUp() override {
        CartridgeStatus::initCartridgeInfo(2);
        window.host.coloredLayer = true;
        window.show();
    }
    // Deleting through data() does nothing when a test already deleted the dialog, because the
    // QPointer is then null. One cartridge is restored so later tests do not inherit two.
    void TearDown() override {
        delete dialog.data();
        CartridgeStatus::initCartridgeInfo(1);
    }

    // A dialog prepared on one 20 mm model (top layer 100 at 0.2 mm).
    void open() {
        window.addModel(1, 90, 90, 20.0);
        dialog = new ColoredLayerDialog(&window, &window);
        // Whatever prepareLayers writes to standard output is captured and dropped.
        testing::internal::CaptureStdout();
        // This runs the window's support grid once, which PreparesSlidersAndDefaultRows checks
        // through supportRuns.
        const bool ready = dialog->prepareLayers();
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(ready);
        dialog->showLayers();
        ASSERT_EQ(dialog->topLayer(), 100);
        dialog->show();
    }

    QTableWidget* table() { return dialog->tableWidget_layer_view; }
    // Column 1 holds each row's combo box as a cell widget; qobject_cast gives null for a row
    // without one.
    QComboBox* combo(int row) { return qobject_cast<QComboBox*>(table()->cellWidget(row, 1)); }
    // Reads column 0 as integers in table order, so comparisons check the order as well as the
    // values.
    std::vector<int> rowLayers() {
        std::vector<int> layers;
        for (int row = 0; row < table()->rowCount(); ++row)
            layers.push_back(table()->item(row, 0)->text().toInt());
        return layers;
    }
    // A reference to the host's list, so a test can seed it before open() and read what the dialog
    // wrote.
    Plan& plan() { return window.host.layers; }
    // The click uses whatever band count the spin box holds at that moment.
    void equalize(int bands) {
        dialog->spinBox_equalize_num->setValue(bands);
        QTest::mouseClick(dialog->pushButton_equalize, Qt::LeftButton);
    }

    FakePanelWindow window;
    QPointer<ColoredLayerDialog> dialog;
};

TEST_F(ColoredLayerDialogTest, PreparesSlidersAndDefaultRows) {
    open();
    EXPECT_EQ(window.supportRuns, 1);
    EXPECT_EQ(dialog->verticalSlider_layer_height->maximum(), 100);
    // The slider starts halfway up: 100 / 2 = 50.
    EXPECT_EQ(dialog->verticalSlider_layer_height->value(), 50);
    EXPECT_EQ(dialog->spinBox_current_layer->value(), 50);
    EXPECT_EQ(dialog->spinBox_equalize_num->minimum(), 2);
    EXPECT_EQ(dialog->spinBox_equalize_num->maximum(), 50);
    EXPECT_EQ(rowLayers(), (std::vector<int>{0, 100}));
    EXPECT_EQ(combo(1)->currentText(), QStringLiteral("End"));
    EXPECT_FALSE(combo(1)->isEnabled());
    EXPECT_EQ(combo(0)->count(), 2);
    EXPECT_EQ(combo(0)->itemText(1), QStringLiteral("Cartridge 2"));
    EXPECT_EQ(plan(), (Plan{{-10, 0}, {10000, 0}}));
    // The plane of the colour-by-layer view stands at the slider's layer.
    EXPECT_TRUE(window.view->layerPlaneDisplay.built());
    // Layer 50 at 0.2 mm puts the plane at 50 × 0.2 = 10 mm.
    EXPECT_DOUBLE_EQ(window.view->layerPlaneDisplay.z, 10.0);
    EXPECT_EQ(window.view->currentLayer, 50);
    EXPECT_FALSE(window.button.icon().isNull());
    // The slider and the spin box follow each other and move the view's layer.
    dialog->spinBox_current_layer->setValue(70);
    EXPECT_EQ(dialog->verticalSlider_layer_height->value(), 70);
    EXPECT_EQ(window.view->currentLayer, 70);
}

// Without a model, prepareLayers fails before it runs the support grid. With a model and
// failSupport set, the grid runs once and its failure is passed on.
TEST_F(ColoredLayerDialogTest, NothingToPrepareWithoutModelOrSupport) {
    dialog = new ColoredLayerDialog(&window, &window);
    EXPECT_FALSE(dialog->prepareLayers());
    EXPECT_EQ(window.supportRuns, 0);
    delete dialog.data();
    window.addModel(1, 90, 90);
    window.failSupport = true;
    dialog = new ColoredLayerDialog(&window, &window);
    EXPECT_FALSE(dialog->prepareLayers());
    EXPECT_EQ(window.supportRuns, 1);
}

TEST_F(ColoredLayerDialogTest, EqualDistributionCyclesThroughTwoCartridges) {
    open();
    equalize(3);
    // 100 split into three bands gives 33.3 and 66.7, shown as 33 and 67. Cartridges alternate 1,
    // 0 from the first inner row.
    EXPECT_EQ(rowLayers(), (std::vector<int>{0, 33, 67, 100}));
    EXPECT_EQ(combo(1)->currentIndex(), 1);
    EXPECT_EQ(combo(2)->currentIndex(), 0);
    EXPECT_EQ(plan(), (Plan{{-10, 0}, {33, 1}, {67, 0}, {10000, 0}}));

    // A second distribution asks first; No keeps the rows, Yes starts from the reset table.
    {
        // The hook answers the confirmation box only within this scope, so the click does not wait
        // on a modal dialog.
        commonDialog::ScopedModalHook no([](commonDialog& box) { box.clickNo(); });
        equalize(4);
    }
    EXPECT_EQ(rowLayers(), (std::vector<int>{0, 33, 67, 100}));
    {
        commonDialog::ScopedModalHook yes([](commonDialog& box) { box.clickYes(); });
        equalize(4);
    }
    // Four bands give 25, 50 and 75, with cartridges 1, 0, 1.
    EXPECT_EQ(rowLayers(), (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(plan(), (Plan{{-10, 0}, {25, 1}, {50, 0}, {75, 1}, {10000, 0}}));
}

TEST_F(ColoredLayerDialogTest, OnOneCartridgeEveryAddedRowIsADisabledPause) {
    // This replaces SetUp's two cartridges with one before the dialog is built.
    CartridgeStatus::initCartridgeInfo(1);
    open();
    EXPECT_EQ(combo(0)->currentText(), QStringLiteral("Start"));
    EXPECT_FALSE(combo(0)->isEnabled());
    equalize(3);
    dialog->verticalSlider_layer_height->setValue(80);
    QTest::mouseClick(dialog->pushButton_add, Qt::LeftButton);
    EXPECT_EQ(rowLayers(), (std::vector<int>{0, 33, 67, 80, 100}));
    for (int row : {1, 2, 3}) {
        EXPECT_EQ(combo(row)->currentText(), QStringLiteral("Pause")) << row;
        EXPECT_FALSE(combo(row)->isEnabled()) << row;
    }
    // Rows shown as pauses are pauses in the plan, which the slicing run follows.
    EXPECT_EQ(plan(), (Plan{{-10, 0}, {33, -1}, {67, -1}, {80, -1}, {10000, 0}}));
    // getPauseLayerList returns the layers of the −1 entries, in order.
    EXPECT_EQ(getPauseLayerList(plan()), (std::vector<int>{33, 67, 80}));
}

TEST_F(ColoredLayerDialogTest, AddingAnExistingLayerChangesNothing) {
    open();
    dialog->verticalSlider_layer_height->setValue(40);
    QTest::mouseClick(dialog->pushButton_add, Qt::LeftButton);
    EXPECT_EQ(rowLayers(), (std::vector<int>{0, 40, 100}));
    EXPECT_EQ(plan(), (Plan{{-10, 0}, {40, 0}, {10000, 0}}));
    // The second click at layer 40, and addLayer at 0 and at 100, all land on existing rows.
    QTest::mouseClick(dialog->pushButton_add, Qt::LeftButton);
    dialog->addLayer(0, 1, true);
    dialog->addLayer(100, 1, true);
    EXPECT_EQ(rowLayers(), (std::vector<int>{0, 40, 100}));
    EXPECT_EQ(plan(), (Plan{{-10, 0}, {40, 0}, {10000, 0}}));
}

TEST_F(ColoredLayerDialogTest, StartAndEndRowsCannotBeEditedOrDeleted) {
    open();
    dialog->addLayer(30, 1, true);
    for (int row : {0, 2}) {
        EXPECT_FALSE(table()->item(row, 0)->flags() & Qt::ItemIsEditable) << row;
    }
    EXPECT_TRUE(table()->item(1, 0)->flags() & Qt::ItemIsEditable);
    // selectAll includes the Start and End rows, yet only the middle row is removed.
    table()->selectAll();
    QTest::mouseClick(dialog->pushButton_delete, Qt::LeftButton);
    EXPECT_EQ(rowLayers(), (std::vector<int>{0, 100}));
    EXPECT_EQ(plan(), (Plan{{-10, 0}, {10000, 0}}));
}

TEST_F(ColoredLayerDialogTest, CartridgeChoiceAndDeletingKeepRowsAndPlanInStep) {
    open();
    equalize(4);  // 25 (1), 50 (0), 75 (1)
    combo(2)->setCurrentIndex(1);
    EXPECT_EQ(plan()[2], (CartridgeBand{50, 1}));
    // The item text in column 1 mirrors the cartridge index chosen in the combo box.
    EXPECT_EQ(table()->item(2, 1)->text(), QStringLiteral("1"));
    table()->selectRow(1);
    QTest::mouseClick(dialog->pushButton_delete, Qt::LeftButton);
    EXPECT_EQ(rowLayers(), (std::vector<int>{0, 50, 75, 100}));
    EXPECT_EQ(plan(), (Plan{{-10, 0}, {50, 1}, {75, 1}, {10000, 0}}));
    // The later rows' combo boxes know their new rows.
    combo(2)->setCurrentIndex(0);
    EXPECT_EQ(plan()[2], (CartridgeBand{75, 0}));
    EXPECT_EQ(plan()[1], (CartridgeBand{50, 1}));
    // A click on a layer cell moves the slider there.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table()->visualItemRect(table()->item(2, 0)).center());
    EXPECT_EQ(dialog->verticalSlider_layer_height->value(), 75);
}

TEST_F(ColoredLayerDialogTest, EditedLayerMovesToItsPlaceAndBadValuesAreUndone) {
    open();
    equalize(3);  // 33 (1), 67 (0)
    // An edited layer moves to its sorted place and keeps its cartridge: 33 with cartridge 1
    // becomes 80 with cartridge 1, after 67.
    table()->item(1, 0)->setText(QStringLiteral("80"));
    // Lets any queued handling of the edit finish before the rows are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(rowLayers(), (std::vector<int>{0, 67, 80, 100}));
    EXPECT_EQ(plan(), (Plan{{-10, 0}, {67, 0}, {80, 1}, {10000, 0}}));
    EXPECT_EQ(combo(2)->currentIndex(), 1);

    // 0 is the Start layer, 101 lies above the top layer 100, and abc is not a number; each leaves
    // the rows as they were.
    for (const char* bad : {"0", "101", "abc"}) {
        table()->item(1, 0)->setText(QString::fromLatin1(bad));
        QCoreApplication::processEvents();
        EXPECT_EQ(rowLayers(), (std::vector<int>{0, 67, 80, 100})) << bad;
    }
    QStringList shown;
    {
        commonDialog::ScopedModalHook ok([&](commonDialog& box) {
            shown << box.messageText();
            box.clickOk();
        });
        // Writing 80 into row 1, which now holds 67, repeats row 2's layer. The hook records the
        // warning's text and closes the box.
        table()->item(1, 0)->setText(QStringLiteral("80"));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(shown, QStringList{ColoredLayerDialog::tr("msg_overlaped_value")});
    EXPECT_EQ(rowLayers(), (std::vector<int>{0, 67, 80, 100}));
    EXPECT_EQ(plan(), (Plan{{-10, 0}, {67, 0}, {80, 1}, {10000, 0}}));
}

TEST_F(ColoredLayerDialogTest, PlanFromATallerModelIsClampedAndKeptInStepWithTheTable) {
    // Seeds a plan made for a taller model, with entries at 150 and 300 above this model's top
    // layer of 100.
    plan() = {{-10, 0}, {50, 1}, {100, 0}, {150, 1}, {300, 0}, {10000, 0}};
    open();
    // Entries from layer 100 upward are dropped. The End row shows 100, while the list keeps
    // 10000.
    EXPECT_EQ(rowLayers(), (std::vector<int>{0, 50, 100}));
    EXPECT_EQ(plan(), (Plan{{-10, 0}, {50, 1}, {10000, 0}}));
    // Row 1 is entry 1: deleting it removes exactly that entry.
    table()->selectRow(1);
    QTest::mouseClick(dialog->pushButton_delete, Qt::LeftButton);
    EXPECT_EQ(plan(), (Plan{{-10, 0}, {10000, 0}}));
}

TEST_F(ColoredLayerDialogTest, ResetLeavesStartAndEnd) {
    open();
    equalize(4);
    // The slider is moved away from the middle so the reset can be seen to put it back at 50.
    dialog->verticalSlider_layer_height->setValue(10);
    QTest::mouseClick(dialog->pushButton_reset, Qt::LeftButton);
    EXPECT_EQ(rowLayers(), (std::vector<int>{0, 100}));
    EXPECT_EQ(plan(), (Plan{{-10, 0}, {10000, 0}}));
    EXPECT_EQ(dialog->verticalSlider_layer_height->value(), 50);
}

}  // namespace

namespace {

TEST_F(ColoredLayerDialogTest, PanelFollowsADragOfItsSurface) {
    open();
    // Waits until the window is exposed, so pos() and mapToGlobal report its real placement.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    const QPoint start = dialog->pos();
    const QPoint grip(10, 8);  // beside the title, on the panel itself
    QMouseEvent press(QEvent::MouseButtonPress, grip, dialog->mapToGlobal(grip), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.data(), &press);
    const QPoint to = dialog->mapToGlobal(grip) + QPoint(30, 20);
    // The move is sent with the left button still held, and the dialog should shift by the same 30
    // by 20 as the cursor.
    QMouseEvent move(QEvent::MouseMove, dialog->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(dialog.data(), &move);
    EXPECT_EQ(dialog->pos(), start + QPoint(30, 20));
}

}  // namespace
