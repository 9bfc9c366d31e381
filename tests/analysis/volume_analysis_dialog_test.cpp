// The analysis panel driven as a user drives it: its start state, the thickness spin box and
// slider, the overhang switch and controls, and its three ways of closing.

#include "analysis/volume_analysis_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "tests/analysis/analysis_models.h"
#include "tests/analysis/fake_analysis_host.h"
#include "widgets/widget_resources.h"

namespace {

// Each test gets a host with one thin box already measured and a shown panel over an 800 x 600
// window. TearDown deletes through host.dialog rather than panel, because the closing test lets
// the panel delete itself and then sets panel to null.
class AnalysisPanel : public ::testing::Test {
protected:
    void SetUp() override {
        initWidgetResources();
        // A 0.27 mm strip: its corners measure 0.27 x sqrt 2 = 0.382 mm, red at 0.40 and blue
        // at 0.37.
        analysismodels::addBox(host.scene, 50.0, 50.0, 0.27, 20.0, 1.0);
        // The model is measured before the panel exists, so the panel can colour the outline as
        // soon as it opens, which the start-state test checks.
        ASSERT_TRUE(host.analyse(0));
        host.window.resize(800, 600);
        host.window.show();
        // The panel is parented to the window and waited on until exposed, so its centring, its
        // geometry and the mouse clicks of the tests act on a mapped window.
        panel = new VolumeAnalysisDialog(&host.window, &host);
        // The host keeps its own reference to the panel; the closing test reads the host's
        // counters and TearDown deletes through it.
        host.dialog = panel;
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    }
    void TearDown() override { delete host.dialog.data(); }

    // The colour of every outline point.
    std::vector<QColor> colours() const {
        // Flattens layer, part, polygon and point into one list, so a single check covers every
        // outline point.
        std::vector<QColor> all;
        for (const auto& layer : host.analyzer.pointColourList())
            for (const auto& part : layer)
                for (const auto& polygon : part)
                    all.insert(all.end(), polygon.begin(), polygon.end());
        return all;
    }
    bool allColoured(const QColor& colour) const {
        // An empty list gives false, so an analysis that produced no points cannot pass a colour
        // check.
        const std::vector<QColor> all = colours();
        return !all.empty() &&
               std::all_of(all.begin(), all.end(), [&](const QColor& c) { return c == colour; });
    }
    // Ends the event loop's deferred deletions.
    static void flushDeletions() {
        // Runs the pending deleteLater requests at once, without spinning a full event loop, so a
        // closed panel is really destroyed before the test looks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FakeAnalysisHost host;
    VolumeAnalysisDialog* panel = nullptr;
};

}  // namespace

TEST_F(AnalysisPanel, StartsAtFortyHundredthsAndSixtyDegrees) {
    const VolumeAnalysisDialog::Form& ui = panel->ui;
    EXPECT_EQ(panel->objectName(), "VolumAnalysisDialogClass");
    EXPECT_EQ(panel->windowTitle(), "Analysis");
    EXPECT_TRUE(panel->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(panel->isModal());
    EXPECT_EQ(ui.label_3->text(), "Analysis");
    EXPECT_EQ(ui.groupBox->title(), "Thickness");
    EXPECT_EQ(ui.label->text(), "Min Thickness");
    EXPECT_EQ(ui.groupBox_2->title(), "Overhang");
    EXPECT_EQ(ui.checkBox_overhang->text(), "Display Overhang");
    EXPECT_EQ(ui.label_2->text(), "Degree");
    EXPECT_EQ(ui.pushButton_done->text(), "Done");
    // The slider counts hundredths of a millimetre: 40 is 0.40 mm and its maximum of 500 is the
    // spin box's 5.0 mm.
    EXPECT_EQ(ui.horizontalSlider_minthick->value(), 40);
    EXPECT_DOUBLE_EQ(ui.doubleSpinBox_minthick->value(), 0.40);
    EXPECT_EQ(ui.doubleSpinBox_minthick->maximum(), 5.0);
    EXPECT_EQ(ui.doubleSpinBox_minthick->singleStep(), 0.03);
    EXPECT_EQ(ui.doubleSpinBox_minthick->decimals(), 2);
    EXPECT_EQ(ui.horizontalSlider_minthick->maximum(), 500);
    EXPECT_EQ(ui.horizontalSlider_overhang->value(), 60);
    EXPECT_EQ(ui.spinBox_overhang->value(), 60);
    EXPECT_EQ(ui.spinBox_overhang->singleStep(), 3);
    EXPECT_EQ(ui.horizontalSlider_overhang->maximum(), 90);
    EXPECT_FALSE(ui.checkBox_overhang->isChecked());
    EXPECT_TRUE(ui.horizontalSlider_minthick->isEnabled());
    EXPECT_TRUE(ui.doubleSpinBox_minthick->isEnabled());
    EXPECT_FALSE(ui.horizontalSlider_overhang->isEnabled());
    EXPECT_FALSE(ui.spinBox_overhang->isEnabled());
    EXPECT_FALSE(panel->isOverhangShown());
    // Coloured for 0.40 mm and 60 degrees, and the view redrawn.
    EXPECT_TRUE(allColoured(QColor(255, 0, 0)));
    // The overhang flags are computed even while their display is switched off.
    EXPECT_FALSE(host.analyzer.overhangList().empty());
    EXPECT_GT(host.redraws, 0);
    // Centred on the window.
    const QPoint centre = host.window.geometry().center();
    // One pixel of slack absorbs rounding when the two sizes differ by an odd number.
    EXPECT_LE(std::abs(panel->geometry().center().x() - centre.x()), 1);
    EXPECT_LE(std::abs(panel->geometry().center().y() - centre.y()), 1);
}

TEST_F(AnalysisPanel, TypingAThicknessMovesTheSliderAndRecolours) {
    QDoubleSpinBox* spin = panel->ui.doubleSpinBox_minthick;
    spin->setFocus();
    spin->selectAll();
    // With the text selected, typing replaces it; 0.37 is below the corners' 0.382, so every point
    // turns blue.
    QTest::keyClicks(spin, QStringLiteral("0.37"));
    EXPECT_DOUBLE_EQ(spin->value(), 0.37);
    EXPECT_EQ(panel->ui.horizontalSlider_minthick->value(), 37);
    EXPECT_TRUE(allColoured(QColor(0, 0, 255)));
}

TEST_F(AnalysisPanel, MovingTheSliderSetsTheSpinBoxAndRecoloursOnce) {
    const int before = host.redraws;
    panel->ui.horizontalSlider_minthick->setValue(37);
    EXPECT_DOUBLE_EQ(panel->ui.doubleSpinBox_minthick->value(), 0.37);
    // Exactly one redraw: the slider setting the spin box, and the spin box echoing back, must not
    // recolour twice.
    EXPECT_EQ(host.redraws - before, 1);
    EXPECT_TRUE(allColoured(QColor(0, 0, 255)));
    // Back up to 0.45 with the keyboard on the slider's own steps.
    panel->ui.horizontalSlider_minthick->setValue(45);
    // 0.45 is above 0.382, so the points turn red again.
    EXPECT_TRUE(allColoured(QColor(255, 0, 0)));
}

TEST_F(AnalysisPanel, DisplayOverhangSwitchesTheControlsWithoutMeasuringAgain) {
    // Copies taken before the click, compared after it, show that switching the display does not
    // measure again.
    const auto measured = host.analyzer.thicknessList();
    const std::vector<bool> flags = host.analyzer.overhangList();
    // Clicks eight pixels in from the left at mid-height, on the indicator, instead of QTest's
    // default point at the widget's centre.
    QTest::mouseClick(panel->ui.checkBox_overhang, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, panel->ui.checkBox_overhang->height() / 2));
    ASSERT_TRUE(panel->ui.checkBox_overhang->isChecked());
    EXPECT_TRUE(panel->isOverhangShown());
    EXPECT_FALSE(panel->ui.horizontalSlider_minthick->isEnabled());
    EXPECT_FALSE(panel->ui.doubleSpinBox_minthick->isEnabled());
    EXPECT_TRUE(panel->ui.horizontalSlider_overhang->isEnabled());
    EXPECT_TRUE(panel->ui.spinBox_overhang->isEnabled());
    EXPECT_TRUE(measured == host.analyzer.thicknessList());
    EXPECT_EQ(flags, host.analyzer.overhangList());

    // The overhang slider and spin box follow each other.
    panel->ui.horizontalSlider_overhang->setValue(30);
    EXPECT_EQ(panel->ui.spinBox_overhang->value(), 30);
    QSpinBox* spin = panel->ui.spinBox_overhang;
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("75"));
    EXPECT_EQ(panel->ui.horizontalSlider_overhang->value(), 75);

    // The second click turns the overhang display off and hands the controls back to thickness.
    QTest::mouseClick(panel->ui.checkBox_overhang, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, panel->ui.checkBox_overhang->height() / 2));
    EXPECT_TRUE(panel->ui.horizontalSlider_minthick->isEnabled());
    EXPECT_FALSE(panel->ui.spinBox_overhang->isEnabled());
}

TEST_F(AnalysisPanel, EachWayOfClosingDeletesThePanelOnce) {
    enum class Way { Done, CloseButton, Escape };
    // The three ways run in turn on one fixture; after the first, each way opens a fresh panel
    // because the previous one deleted itself.
    for (Way way : {Way::Done, Way::CloseButton, Way::Escape}) {
        if (!panel) {
            panel = new VolumeAnalysisDialog(&host.window, &host);
            host.dialog = panel;
            panel->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        }
        // The counters are reset so each way is counted on its own.
        host.deleteCalls = host.deletions = host.destroyed = 0;
        // A QPointer turns null when its object is destroyed, so deletion can be checked without
        // touching freed memory.
        QPointer<VolumeAnalysisDialog> watched = panel;
        switch (way) {
            case Way::Done:
                QTest::mouseClick(panel->ui.pushButton_done, Qt::LeftButton);
                break;
            case Way::CloseButton:
                QTest::mouseClick(panel->ui.buttonClose, Qt::LeftButton);
                break;
            case Way::Escape:
                QTest::keyClick(panel, Qt::Key_Escape);
                break;
        }
        // Still alive inside the signal that closed it; gone once the loop runs.
        EXPECT_GE(host.deleteCalls, 1);
        EXPECT_EQ(host.deletions, 1);
        flushDeletions();
        EXPECT_TRUE(watched.isNull());
        EXPECT_EQ(host.destroyed, 1);
        // Null tells the next pass to open a new panel.
        panel = nullptr;
    }
}
