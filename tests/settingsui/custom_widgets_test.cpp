// The change-tracking setting widgets: value transfer with the record fields, the Fahrenheit
// boxes, marking against the original value at a box's decimals, reset, the profile-name rule,
// the read-back of values a combo cannot show, and the mouse wheel.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include "profiles/app_globals.h"
#include "profiles/slice_profile.h"
#include "settingsui/widgets/change_marking.h"
#include "settingsui/widgets/custom_check_box.h"
#include "settingsui/widgets/custom_combo_box.h"
#include "settingsui/widgets/custom_double_spin_box.h"
#include "settingsui/widgets/custom_spin_box.h"
#include "settingsui/widgets/custom_string_combo_box.h"

namespace {

// Expected style sheets written out here, so the marking constants are checked against independent
// text.
const QString kSpinMarked = QStringLiteral("background-color: rgb(255, 255, 127);");
// The trailing space counts towards the 112 characters checked below.
const QString kComboMarked = QStringLiteral(
    "background-color: rgb(255, 255, 127);\nborder-width: 1px;\nborder-style: solid;\n"
    "border-color: rgb(152, 152, 152); ");

// Keeps the temperature unit of a test from leaking into the next.
class WidgetTest : public ::testing::Test {
protected:
    // appGlobals is process-wide, so each test's unit change is undone here.
    void SetUp() override { saved_ = appGlobals.temperatureUnit; }
    void TearDown() override { appGlobals.temperatureUnit = saved_; }

private:
    QString saved_;
};

// A parent that counts the wheel events reaching it.
class WheelCatcher : public QWidget {
public:
    int wheels = 0;

protected:
    // Accepting the event stops it from travelling further and counts it.
    void wheelEvent(QWheelEvent* event) override {
        ++wheels;
        event->accept();
    }
};

// Turns the wheel over the middle of a widget as the window system does: a spontaneous event
// to the child under the pointer, which Qt passes on to the parents while it is ignored
// (sendEvent would make it a program's event, which never travels).
void turnWheel(QWidget* widget, int steps) {
    const QPoint centre = widget->rect().center();
    // Inside a spin box or combo the point is usually covered by a child, such as the line edit;
    // the wheel goes to that child.
    QWidget* target = widget->childAt(centre) ? widget->childAt(centre) : widget;
    const QPoint at = target->mapFrom(widget, centre);
    // An angle delta of 120 per step is one notch, and a negative step turns the wheel towards the
    // user.
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
}

TEST(ChangeMarkingTest, StyleSheetsAreKeptByteForByte) {
    EXPECT_EQ(changemarking::kSpinBoxMarkedStyle, kSpinMarked);
    EXPECT_EQ(changemarking::kComboBoxMarkedStyle, kComboMarked);
    // Compares the whole text and its length.
    EXPECT_EQ(changemarking::kComboBoxMarkedStyle.size(), 112);
    EXPECT_EQ(changemarking::checkBoxMarkedStyle(false),
              QStringLiteral("QCheckBox::indicator\n{\n\tbackground-color: rgb(255, 255, 127);\n\t"
                             "width: 12px; height: 12px;\n\tborder-color: rgb(0, 0, 0);\n\t"
                             "border-width: 1px;\n\tborder-style: solid;\n};"));
    // The checked form differs only by the marker image line placed before the background colour.
    EXPECT_EQ(changemarking::checkBoxMarkedStyle(true),
              QStringLiteral("QCheckBox::indicator\n{\n\timage: "
                             "url(:/tavinP/Resources/checkMarker.png);\n\tbackground-color: "
                             "rgb(255, 255, 127);\n\twidth: 12px; height: 12px;\n\tborder-color: "
                             "rgb(0, 0, 0);\n\tborder-width: 1px;\n\tborder-style: solid;\n};"));
}

// Both values are rounded at the given decimals, with halves going away from zero, and the results
// are compared. For example, 0.2049 and 0.20 at 2 decimals both give 0.20, so they are equal. At 1
// decimal, 1.05 gives 1.1, which differs from 1.0, and -0.5 at 0 decimals gives -1.
TEST(ChangeMarkingTest, ComparesAtTheDecimalsWithHalvesAwayFromZero) {
    struct Case {
        double a, b;
        int decimals;
        bool equal;
    };
    const Case cases[] = {
        {0.2049, 0.20, 2, true}, {0.2049, 0.21, 2, false}, {411.8, 412, 0, true},
        {0.5, 1.0, 0, true},     {-0.5, -1.0, 0, true},    {0.4999, 0.0, 0, true},
        {0.125, 0.13, 2, true},  {1.0, 1.04, 1, true},     {1.0, 1.05, 1, false},
        {60, 61, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(changemarking::equalAtDecimals(c.a, c.b, c.decimals), c.equal)
            << c.a << " vs " << c.b << " at " << c.decimals;
    }
    EXPECT_DOUBLE_EQ(changemarking::roundedAtDecimals(210.5555, 0), 211);
    EXPECT_DOUBLE_EQ(changemarking::roundedAtDecimals(0.205, 1), 0.2);
    // -2.5 rounds away from zero, giving -3 and not -2.
    EXPECT_DOUBLE_EQ(changemarking::roundedAtDecimals(-2.5, 0), -3);
}

// One double box per row: shown value, original value, what the box shows and holds.
TEST_F(WidgetTest, DoubleSpinBoxShowsComparesAndReadsBackAtItsDecimals) {
    struct Case {
        const char* name;
        const char* unit;
        int decimals;
        RangedDouble shown;
        double original;
        double expectShown;
        double expectOriginal;  // as held in "originalValue", in the unit shown
        bool marked;
        RangedDouble readBack;
    };
    // Third case: 211 °C shows as 412 °F, since 211 × 9/5 + 32 = 411.8 rounds to 412.
    // "originalValue" keeps the unrounded 411.8, and no mark appears because 412 and 411.8 are
    // equal at 0 decimals. Fourth case: 60 °C converts exactly to 140.
    const Case cases[] = {
        {"doubleSpinBox_raft_margin",
         "C",
         2,
         {0, 1, 0.2049},
         0.2049,
         0.20,
         0.2049,
         false,
         {0, 1, 0.20}},
        {"doubleSpinBox_raft_margin",
         "C",
         2,
         {0, 1, 0.21},
         0.2049,
         0.21,
         0.2049,
         true,
         {0, 1, 0.21}},
        {"doubleSpinBox_print_temperature",
         "F",
         0,
         {150, 260, 211},
         211,
         412,
         411.8,
         false,
         {150, 260, 211}},
        {"doubleSpinBox_print_bed_temperature",
         "F",
         0,
         {0, 80, 60},
         60,
         140,
         140,
         false,
         {0, 80, 60}},
        {"doubleSpinBox_print_temperature",
         "C",
         0,
         {150, 260, 211},
         215,
         211,
         215,
         true,
         {150, 260, 211}},
        // Only the four temperature boxes are converted.
        {"doubleSpinBox_raft_base_speed", "F", 0, {5, 60, 15}, 15, 15, 15, false, {5, 60, 15}},
        // The unit must be exactly "F".
        {"doubleSpinBox_print_temperature",
         "f",
         0,
         {150, 260, 211},
         211,
         211,
         211,
         false,
         {150, 260, 211}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.unit);
        appGlobals.temperatureUnit = QString::fromLatin1(c.unit);
        CustomDoubleSpinBox box;
        box.setObjectName(QString::fromLatin1(c.name));
        box.setDecimals(c.decimals);
        // Setting the property first opts the box into marking. A box without it is never marked.
        box.setProperty("originalValue", 0.0);
        box.setUIValue(c.shown);
        box.setOriginalValue(c.original);
        EXPECT_DOUBLE_EQ(box.value(), c.expectShown);
        EXPECT_NEAR(box.property("originalValue").toDouble(), c.expectOriginal, 1e-9);
        EXPECT_EQ(box.styleSheet(), c.marked ? kSpinMarked : QString());
        EXPECT_EQ(box.font().family(), QStringLiteral("arial"));
        EXPECT_EQ(box.font().pointSize(), 9);
        // Starting at -1 shows that getUIValue wrote each field.
        RangedDouble read{-1, -1, -1};
        box.getUIValue(&read);
        EXPECT_NEAR(read.min, c.readBack.min, 1e-9);
        EXPECT_NEAR(read.max, c.readBack.max, 1e-9);
        EXPECT_NEAR(read.value, c.readBack.value, 1e-9);
    }
}

TEST_F(WidgetTest, FahrenheitBoxStoresTheTypedValueInCelsius) {
    appGlobals.temperatureUnit = QStringLiteral("F");
    CustomDoubleSpinBox box;
    box.setObjectName(QStringLiteral("doubleSpinBox_print_temperature"));
    box.setDecimals(0);
    box.setProperty("originalValue", 0.0);
    // In Fahrenheit, 210 °C shows as 410, and the limits 150 and 260 become 302 and 500.
    box.setUIValue({150, 260, 210});
    box.setOriginalValue(210);
    EXPECT_DOUBLE_EQ(box.value(), 410);
    EXPECT_DOUBLE_EQ(box.minimum(), 302);
    EXPECT_DOUBLE_EQ(box.maximum(), 500);
    EXPECT_TRUE(box.styleSheet().isEmpty());

    box.show();
    // selectAll makes the typed "411" replace 410 instead of being appended.
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("411"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(box.value(), 411);
    EXPECT_EQ(box.styleSheet(), kSpinMarked);

    RangedDouble read;
    box.getUIValue(&read);
    EXPECT_DOUBLE_EQ(read.value, 211);  // 210.56 at 0 decimals
    EXPECT_NEAR(read.min, 150, 1e-9);
    EXPECT_NEAR(read.max, 260, 1e-9);

    // Restoring shows the original 410 again and clears the mark.
    box.restoreOriginalValue();
    EXPECT_DOUBLE_EQ(box.value(), 410);
    EXPECT_TRUE(box.styleSheet().isEmpty());
}

TEST_F(WidgetTest, EqualLimitsKeepTheFormRangeAndTheBoxClamps) {
    CustomDoubleSpinBox box;
    box.setRange(0, 5);
    // Equal limits {3, 3} leave the box's own range 0 to 5, and the value 9 is clamped to 5.
    box.setUIValue({3, 3, 9});
    EXPECT_DOUBLE_EQ(box.minimum(), 0);
    EXPECT_DOUBLE_EQ(box.maximum(), 5);
    EXPECT_DOUBLE_EQ(box.value(), 5);

    CustomSpinBox spin;
    spin.setRange(0, 99);
    spin.setUIValue({0, 0, 120});
    EXPECT_EQ(spin.maximum(), 99);
    EXPECT_EQ(spin.value(), 99);
    // With distinct limits the range is taken from the record and read back as given.
    spin.setUIValue({1, 10, 7});
    RangedInt read;
    spin.getUIValue(&read);
    EXPECT_EQ(read.min, 1);
    EXPECT_EQ(read.max, 10);
    EXPECT_EQ(read.value, 7);
}

TEST_F(WidgetTest, WidgetsWithoutOriginalValueOrDisabledAreNeverMarked) {
    CustomDoubleSpinBox bare;
    bare.setUIValue({0, 10, 1});
    bare.setOriginalValue(5);
    // setOriginalValue does not create the property. Without it there is no mark, and restore
    // leaves the 7 in place.
    EXPECT_FALSE(bare.dynamicPropertyNames().contains("originalValue"));
    EXPECT_TRUE(bare.styleSheet().isEmpty());
    bare.setValue(7);
    bare.restoreOriginalValue();
    EXPECT_DOUBLE_EQ(bare.value(), 7);
    EXPECT_TRUE(bare.styleSheet().isEmpty());

    CustomSpinBox spin;
    spin.setProperty("originalValue", 0);
    spin.setRange(0, 10);
    // A disabled box is not marked, even though 3 differs from 5.
    spin.setEnabled(false);
    spin.setValue(3);
    spin.setOriginalValue(5);
    EXPECT_TRUE(spin.styleSheet().isEmpty());

    CustomComboBox combo;
    combo.addItems({"a", "b", "c"});
    combo.setProperty("originalValue", 0);
    combo.setOriginalValue(0);
    combo.setCurrentIndex(2);
    EXPECT_EQ(combo.styleSheet(), kComboMarked);
    // A marked widget that is disabled loses its mark at its next change.
    combo.setEnabled(false);
    combo.setCurrentIndex(1);
    EXPECT_TRUE(combo.styleSheet().isEmpty());
}

TEST_F(WidgetTest, CheckBoxMarksWithTheMarkerOnlyWhileChecked) {
    CustomCheckBox box;
    box.setProperty("originalValue", false);
    box.setUIValue(false);
    box.setOriginalValue(false);
    EXPECT_TRUE(box.styleSheet().isEmpty());
    // Checked against an unchecked original shows the marker style, and unchecked against a
    // checked original shows the plain one.
    box.setChecked(true);
    EXPECT_EQ(box.styleSheet(), changemarking::checkBoxMarkedStyle(true));
    box.setOriginalValue(true);
    EXPECT_TRUE(box.styleSheet().isEmpty());
    box.setChecked(false);
    EXPECT_EQ(box.styleSheet(), changemarking::checkBoxMarkedStyle(false));
    bool read = true;
    box.getUIValue(&read);
    EXPECT_FALSE(read);
    // Restoring returns to the checked original and clears the mark.
    box.restoreOriginalValue();
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(box.styleSheet().isEmpty());
}

TEST_F(WidgetTest, DoubleSpinBoxFlagsEveryChangeWhenItCarriesTheProperty) {
    CustomDoubleSpinBox box;
    box.setRange(0, 10);
    // A box that carries the property has it set true by any value change. A box without it never
    // gets one.
    box.setProperty("isChangedValue", false);
    box.setValue(2);
    EXPECT_TRUE(box.property("isChangedValue").toBool());

    CustomDoubleSpinBox other;
    other.setValue(2);
    EXPECT_FALSE(other.dynamicPropertyNames().contains("isChangedValue"));
}

TEST_F(WidgetTest, ProfileNameComboAddsUnknownProfileOnceAndNeverReadsItBack) {
    CustomStringComboBox combo;
    combo.setObjectName(QStringLiteral("comboBox_profileNameList"));
    combo.addItems({"PLA Standard", "ABS Standard"});
    // An unknown name selects the unknownProfileName item. That item is added once, so a second
    // unknown name keeps the count at 3, with the item at index 2.
    combo.setUIValue(QStringLiteral("My Profile"));
    EXPECT_EQ(combo.currentText(), unknownProfileName);
    combo.setUIValue(QStringLiteral("Other"));
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.findText(unknownProfileName), 2);

    QString name = QStringLiteral("My Profile");
    // While the unknown item is shown, the name passed in is left as it was.
    combo.getUIValue(&name);
    EXPECT_EQ(name, QStringLiteral("My Profile"));

    combo.setUIValue(QStringLiteral("ABS Standard"));
    combo.getUIValue(&name);
    EXPECT_EQ(name, QStringLiteral("ABS Standard"));
    // Case matters.
    combo.setUIValue(QStringLiteral("abs standard"));
    EXPECT_EQ(combo.currentText(), unknownProfileName);
}

TEST_F(WidgetTest, TextComboKeepsASelectionItCannotShowAndGivesTheStoredTextBack) {
    CustomStringComboBox combo;
    combo.setObjectName(QStringLiteral("comboBox_Material"));
    combo.addItems({"PLA", "ABS"});
    combo.setProperty("originalValue", QString());
    combo.setUIValue(QStringLiteral("ABS"));
    combo.setOriginalValue(QStringLiteral("ABS"));
    EXPECT_TRUE(combo.styleSheet().isEmpty());

    // An unmatched material keeps ABS selected and adds no item, yet the stored "WOOD" is given
    // back on reading.
    combo.setUIValue(QStringLiteral("WOOD"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("ABS"));
    EXPECT_EQ(combo.count(), 2);
    QString material = QStringLiteral("WOOD");
    combo.getUIValue(&material);
    EXPECT_EQ(material, QStringLiteral("WOOD"));

    // Once the user picks an item, the pick is read back and marked.
    combo.setCurrentIndex(0);
    combo.getUIValue(&material);
    EXPECT_EQ(material, QStringLiteral("PLA"));
    EXPECT_EQ(combo.styleSheet(), kComboMarked);
    combo.restoreOriginalValue();
    EXPECT_EQ(combo.currentText(), QStringLiteral("ABS"));
    EXPECT_TRUE(combo.styleSheet().isEmpty());
}

TEST_F(WidgetTest, IndexComboGivesBackAValueItCannotShow) {
    CustomComboBox combo;
    combo.addItems({"None", "Skirt", "Brim", "Raft"});
    // The value 7 is past the four items, so nothing is selected and the 7 is read back unchanged.
    combo.setUIValue({0, 3, 7});
    EXPECT_EQ(combo.currentIndex(), -1);
    RangedInt read{0, 3, 0};
    combo.getUIValue(&read);
    EXPECT_EQ(read.value, 7);

    combo.setCurrentIndex(2);
    combo.getUIValue(&read);
    EXPECT_EQ(read.value, 2);

    // A value shown normally is read back as the item; the limits stay untouched.
    combo.setUIValue({0, 3, 1});
    // Only the value is written on reading; 5 and 6 stay as they were.
    read = {5, 6, 0};
    combo.getUIValue(&read);
    EXPECT_EQ(read.min, 5);
    EXPECT_EQ(read.max, 6);
    EXPECT_EQ(read.value, 1);
}

TEST_F(WidgetTest, WheelPassesSpinBoxesByAndTurnsCombos) {
    WheelCatcher page;
    page.resize(300, 200);
    auto* spin = new CustomSpinBox(&page);
    spin->setRange(0, 100);
    spin->setValue(50);
    auto* box = new CustomDoubleSpinBox(&page);
    box->setRange(0, 100);
    box->setValue(50);
    box->move(0, 40);
    auto* combo = new CustomComboBox(&page);
    combo->addItems({"Grid", "Line", "Zigzag"});
    combo->setProperty("originalValue", 0);
    combo->setCurrentIndex(1);
    combo->setOriginalValue(1);
    combo->move(0, 80);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    // Spin boxes ignore the wheel: their values stay at 50, and both events reach the page.
    turnWheel(spin, 1);
    turnWheel(box, -1);
    EXPECT_EQ(spin->value(), 50);
    EXPECT_DOUBLE_EQ(box->value(), 50);
    EXPECT_EQ(page.wheels, 2);

    // Turning down moves the combo from 1 to 2, which marks it against the original 1. The combo
    // consumes the event, so the page's count stays at 2.
    turnWheel(combo, -1);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(combo->styleSheet(), kComboMarked);
    EXPECT_EQ(page.wheels, 2);
}

}  // namespace
