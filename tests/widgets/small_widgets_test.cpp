// The busy indicator, the on/off switch, the spin box that reports Return and the clickable label,
// driven as a user drives them; drawings are rendered and probed, and saved under the build folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

#include "tests/widgets/widget_test_support.h"
#include "widgets/label_control.h"
#include "widgets/progress_indicator.h"
#include "widgets/spin_box_control.h"
#include "widgets/switch.h"

using widgettest::darkness;
using widgettest::render;
using widgettest::saveImage;

namespace {

// Darkness of the pixel at `radius` from the indicator's centre in the direction `degrees`
// (clockwise from straight up, as the painter rotates).
int darknessAt(const QImage& image, int degrees, double radius) {
    const QPoint centre = QRect(QPoint(0, 0), image.size()).center();
    const double a = qDegreesToRadians(static_cast<double>(degrees));
    return darkness(image, qRound(centre.x() + radius * std::sin(a)),
                    qRound(centre.y() - radius * std::cos(a)));
}

// Width in whole pixels of the upright spoke: the dark run across the row through its middle.
int uprightSpokeWidth(ProgressIndicator& indicator) {
    const QImage image = render(&indicator, Qt::white);
    const int w = std::min(image.width(), image.height());
    const int outer = static_cast<int>((w - 1) * 0.5);
    const int inner = static_cast<int>((w - 1) * 0.5 * 0.38);
    const QPoint centre = QRect(QPoint(0, 0), image.size()).center();
    const int row = centre.y() - (outer + inner) / 2;
    // Only near the centre column: the spokes beside it cross the same row farther out.
    int dark = 0;
    for (int x = centre.x() - 3; x <= centre.x() + 3; ++x) {
        if (darkness(image, x, row) > 127) ++dark;
    }
    return dark;
}

TEST(ProgressIndicator, StartsStoppedSquareAndUnfocusable) {
    ProgressIndicator indicator(nullptr);
    EXPECT_FALSE(indicator.isAnimated());
    EXPECT_FALSE(indicator.isDisplayedWhenStopped());
    EXPECT_EQ(indicator.property("delay").toInt(), 40);
    EXPECT_EQ(indicator.property("color").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(indicator.sizeHint(), QSize(20, 20));
    EXPECT_EQ(indicator.heightForWidth(37), 37);
    EXPECT_EQ(indicator.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(indicator.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(indicator.focusPolicy(), Qt::NoFocus);
}

TEST(ProgressIndicator, TurnsOneSpokePerTickAndKeepsItsStateAcrossDelayChanges) {
    ProgressIndicator indicator(nullptr);
    // A stopped indicator only stores the delay.
    indicator.setAnimationDelay(5);
    EXPECT_FALSE(indicator.isAnimated());
    EXPECT_EQ(indicator.property("delay").toInt(), 5);

    indicator.startAnimation();
    EXPECT_TRUE(indicator.isAnimated());
    EXPECT_EQ(indicator.currentAngle(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return indicator.currentAngle() != 0; }, 2000));
    EXPECT_EQ(indicator.currentAngle() % 30, 0);

    // A running one goes on at the new pace.
    indicator.setAnimationDelay(7);
    EXPECT_TRUE(indicator.isAnimated());
    const int before = indicator.currentAngle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator.currentAngle() != before; }, 2000));

    indicator.stopAnimation();
    EXPECT_FALSE(indicator.isAnimated());
    const int stoppedAt = indicator.currentAngle();
    QTest::qWait(30);
    EXPECT_EQ(indicator.currentAngle(), stoppedAt);

    // Starting again begins from the upright spoke.
    indicator.startAnimation();
    EXPECT_EQ(indicator.currentAngle(), 0);
}

TEST(ProgressIndicator, PaintsNothingWhenStoppedUnlessAskedAndThenAtTheLastAngle) {
    // Large enough for spokes 7 px wide, so that a probe on a spoke's axis is not an edge pixel.
    ProgressIndicator indicator(nullptr);
    indicator.resize(100, 100);
    indicator.setAnimationDelay(5);

    const QImage blank = render(&indicator, Qt::white);
    saveImage(blank, QStringLiteral("indicator_stopped_hidden"));
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            ASSERT_EQ(darkness(blank, x, y), 0) << x << "," << y;

    indicator.startAnimation();
    ASSERT_TRUE(QTest::qWaitFor([&] { return indicator.currentAngle() >= 60; }, 2000));
    indicator.stopAnimation();
    const int angle = indicator.currentAngle();
    indicator.setDisplayedWhenStopped(true);
    const QImage shown = render(&indicator, Qt::white);
    saveImage(shown, QStringLiteral("indicator_stopped_shown"));

    // The brightest (opaque) spoke points at the last angle, the one after it is nearly clear,
    // and the spoke behind the brightest fades by one twelfth.
    // Spokes run from radius 18 to 49.
    const double mid = 33;
    EXPECT_GT(darknessAt(shown, angle, mid), 220);
    EXPECT_LT(darknessAt(shown, angle + 30, mid), 60);
    EXPECT_GT(darknessAt(shown, angle - 30, mid), 180);
    EXPECT_LT(darknessAt(shown, angle - 30, mid), darknessAt(shown, angle, mid));
    // The centre stays clear.
    EXPECT_EQ(darknessAt(shown, 0, 0), 0);
}

TEST(ProgressIndicator, FromThirtyThreePixelsTheSpokesAreRelativelyThinner) {
    ProgressIndicator small(nullptr);
    small.resize(32, 32);
    small.setDisplayedWhenStopped(true);
    ProgressIndicator large(nullptr);
    large.resize(33, 33);
    large.setDisplayedWhenStopped(true);
    saveImage(render(&small, Qt::white), QStringLiteral("indicator_32"));
    saveImage(render(&large, Qt::white), QStringLiteral("indicator_33"));

    // 32 px: spokes 10 long and 3 wide (factor 0.35); 33 px: 10 long and 2 wide (factor 0.23).
    EXPECT_EQ(uprightSpokeWidth(small), 3);
    EXPECT_EQ(uprightSpokeWidth(large), 2);

    // A wide, short widget uses its smaller side.
    ProgressIndicator flat(nullptr);
    flat.resize(80, 32);
    flat.setDisplayedWhenStopped(true);
    EXPECT_EQ(uprightSpokeWidth(flat), 3);
}

TEST(ProgressIndicator, DrawsInItsColour) {
    ProgressIndicator indicator(nullptr);
    indicator.resize(100, 100);
    indicator.setDisplayedWhenStopped(true);
    indicator.setColor(QColor(255, 0, 0));
    const QImage image = render(&indicator, Qt::white);
    saveImage(image, QStringLiteral("indicator_red"));
    const QPoint centre = QRect(0, 0, 100, 100).center();
    EXPECT_EQ(image.pixelColor(centre.x(), centre.y() - 33), QColor(255, 0, 0));
}

class SwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(60, 30);
        sw = new Switch(&window);
        sw->setGeometry(10, 8, 30, 14);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Waits until the 120 ms thumb animation has ended at the given offset.
    bool thumbSettlesAt(int offset) {
        return QTest::qWaitFor([&] { return sw->thumbOffset() == offset; }, 2000);
    }

    QWidget window;
    Switch* sw = nullptr;
};

TEST_F(SwitchTest, LeftClicksToggleAndSignalAndSlideTheThumbToEitherEnd) {
    QSignalSpy toggled(sw, &Switch::coloredLayerSignal);
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(sw->thumbOffset(), 5);

    QTest::mouseClick(sw, Qt::LeftButton);
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(toggled.count(), 1);
    ASSERT_TRUE(thumbSettlesAt(30 - 10));
    QImage on = render(sw, Qt::white);
    saveImage(on, QStringLiteral("switch_on"));
    // The thumb (a 14 px circle) sits at the right end in the on colour.
    EXPECT_EQ(on.pixelColor(22, 7), QColor(QStringLiteral("#00f0d4")));

    QTest::mouseClick(sw, Qt::LeftButton);
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(toggled.count(), 2);
    ASSERT_TRUE(thumbSettlesAt(5));
    const QImage off = render(sw, Qt::white);
    saveImage(off, QStringLiteral("switch_off"));
    EXPECT_EQ(off.pixelColor(7, 7), QColor(QStringLiteral("#d5d5d5")));
}

TEST_F(SwitchTest, RightClicksNeitherToggleNorSignal) {
    QSignalSpy toggled(sw, &Switch::coloredLayerSignal);
    QTest::mouseClick(sw, Qt::RightButton);
    QTest::mouseClick(sw, Qt::MiddleButton);
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(toggled.count(), 0);
    QTest::qWait(150);
    EXPECT_EQ(sw->thumbOffset(), 5);
}

TEST_F(SwitchTest, ToggleSwitchActsAsALeftClick) {
    QSignalSpy toggled(sw, &Switch::coloredLayerSignal);
    sw->toggleSwitch();
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_TRUE(thumbSettlesAt(20));
    sw->toggleSwitch();
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(toggled.count(), 2);
    EXPECT_TRUE(thumbSettlesAt(5));
}

TEST_F(SwitchTest, ADisabledSwitchIsFaintWithAGreyThumbInEitherState) {
    sw->toggleSwitch();
    ASSERT_TRUE(thumbSettlesAt(20));
    sw->setEnabled(false);
    const QImage onImage = render(sw, Qt::white);
    saveImage(onImage, QStringLiteral("switch_disabled_on"));
    EXPECT_EQ(onImage.pixelColor(22, 7), QColor(QStringLiteral("#BDBDBD")));
    // The track: black at 12 % over white.
    EXPECT_NEAR(qGray(onImage.pixel(8, 7)), 224, 3);

    sw->setEnabled(true);
    sw->toggleSwitch();
    ASSERT_TRUE(thumbSettlesAt(5));
    sw->setEnabled(false);
    const QImage offImage = render(sw, Qt::white);
    EXPECT_EQ(offImage.pixelColor(7, 7), QColor(QStringLiteral("#BDBDBD")));
    EXPECT_NEAR(qGray(offImage.pixel(22, 7)), 224, 3);
}

TEST_F(SwitchTest, EnteringShowsThePointingHand) {
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(sw, &enter);
    EXPECT_EQ(sw->cursor().shape(), Qt::PointingHandCursor);
}

TEST(SpinBoxControl, ReturnAndEnterAreReportedAndNotHandledOtherKeysAre) {
    QWidget window;
    auto* spin = new SpinBoxControl(&window);
    spin->setRange(0, 99);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    spin->setFocus();
    QSignalSpy entered(spin, &SpinBoxControl::enterPressed);
    QSignalSpy finished(spin, &QAbstractSpinBox::editingFinished);

    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 1);
    QTest::keyClick(spin, Qt::Key_Return);
    QTest::keyClick(spin, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(entered.count(), 2);
    // The spin box's own Return handling (which ends the edit) never ran.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(spin->value(), 1);
}

TEST(LabelControl, EveryReleaseReportsAClick) {
    QWidget window;
    auto* label = new labelControl(&window);
    label->setText(QStringLiteral("Find printer by IP address"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(label, &labelControl::labelClicked);
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(label, Qt::RightButton);
    EXPECT_EQ(clicked.count(), 2);
}

}  // namespace
