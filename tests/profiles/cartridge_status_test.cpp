#include "profiles/cartridge_status.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "profiles/machine_profile.h"

namespace {

const QColor kDefault(230, 240, 50);

// The cartridge state is one process-wide record; ctest runs every test in its own process,
// and the tests that need a fresh record run first in this file.
TEST(CartridgeStatus, BeforeTheFirstReset) {
    EXPECT_EQ(CartridgeStatus::getCartridgeCount(), 0);
    EXPECT_EQ(CartridgeStatus::getCartridgeColor(0), kDefault);
    EXPECT_EQ(CartridgeStatus::getCustomColor(0), kDefault);
    EXPECT_EQ(CartridgeStatus::getCartridgeColorString(-1), QStringLiteral("230,240,50"));
    EXPECT_FALSE(CartridgeStatus::usingCustomColor());
    const CartridgeInfo info = CartridgeStatus::getCartridgeInfo(0);
    EXPECT_EQ(info.material, QStringLiteral("No Info."));
    EXPECT_EQ(info.color, QStringLiteral("230,240,50"));
    EXPECT_EQ(info.filaLength, 100);
    EXPECT_EQ(info.filaUsed, 0);
    // Nothing to store a custom colour in yet.
    CartridgeStatus::setCustomColor(0, QColor(1, 2, 3));
    CartridgeStatus::initCartridgeInfo(1);
    EXPECT_EQ(CartridgeStatus::getCustomColorString(0), QStringLiteral("230,240,50"));
}

class CartridgeStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        CartridgeStatus::setUsingCustomColor(false);
        CartridgeStatus::initCartridgeInfo(2);
        for (int i = 0; i < 8; ++i) CartridgeStatus::setCustomColorString(i, QString());
    }
};

TEST_F(CartridgeStatusTest, ResetGivesDefaultEntries) {
    ASSERT_EQ(CartridgeStatus::getCartridgeCount(), 2);
    const QList<CartridgeInfo> list = CartridgeStatus::getCartridgeList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].material, QStringLiteral("No Info."));
    EXPECT_EQ(list[0].color, QStringLiteral("230,240,50"));
    EXPECT_EQ(list[1].material, QStringLiteral("No Info."));
    EXPECT_EQ(list[1].color, QStringLiteral("255,148,53"));
    EXPECT_EQ(list[1].filaLength, 100);
    EXPECT_EQ(list[1].filaUsed, 0);

    // The custom colours never shrink.
    CartridgeStatus::setCustomColorString(1, QStringLiteral("1,2,3"));
    CartridgeStatus::initCartridgeInfo(1);
    EXPECT_EQ(CartridgeStatus::getCartridgeCount(), 1);
    EXPECT_EQ(CartridgeStatus::getCustomColorString(1), QStringLiteral("1,2,3"));
    CartridgeStatus::initCartridgeInfo(3);
    const QList<CartridgeInfo> three = CartridgeStatus::getCartridgeList();
    EXPECT_EQ(three[1].color, QStringLiteral("255,148,53"));
    EXPECT_EQ(three[2].color, QStringLiteral("230,240,50"));
    EXPECT_EQ(CartridgeStatus::getCustomColorString(1), QStringLiteral("1,2,3"));
}

TEST_F(CartridgeStatusTest, ResetForTheMachineUsesItsCartridgeCount) {
    setMachineProfileDefaults(currentMachineProfile);
    currentMachineProfile.extruder_count.value = 3;
    CartridgeStatus::initCartridgeInfoForMachine();
    EXPECT_EQ(CartridgeStatus::getCartridgeCount(), 3);
    currentMachineProfile.extruder_count.value = 1;
    CartridgeStatus::initCartridgeInfoForMachine();
    EXPECT_EQ(CartridgeStatus::getCartridgeCount(), 1);
}

TEST_F(CartridgeStatusTest, ColourText) {
    struct Case {
        const char* text;
        bool valid;
        int r, g, b;
    };
    const Case cases[] = {
        {"10,20,30", true, 10, 20, 30},
        {"10,20,30,40", true, 10, 20, 30},  // further pieces are ignored
        {"10,20", false, 0, 0, 0},          // two pieces give no colour
        {"", false, 0, 0, 0},
        {",20,30", true, 0, 20, 30},   // an empty piece reads as 0
        {"x,20,30", true, 0, 20, 30},  // so does a piece that is not a number
    };
    for (const Case& c : cases) {
        CartridgeInfo info;
        info.color = QString::fromLatin1(c.text);
        CartridgeStatus::setCartridgeInfo(0, info);
        const QColor expected = c.valid ? QColor(c.r, c.g, c.b) : kDefault;
        EXPECT_EQ(CartridgeStatus::getCartridgeColor(0), expected) << c.text;
        EXPECT_EQ(CartridgeStatus::getCartridgeColor(0).alpha(), 255) << c.text;
    }
    // A number outside 0..255 makes an invalid colour, written back as "0,0,0".
    CartridgeInfo info;
    info.color = QStringLiteral("300,20,30");
    CartridgeStatus::setCartridgeInfo(0, info);
    EXPECT_FALSE(CartridgeStatus::getCartridgeColor(0).isValid());
    EXPECT_EQ(CartridgeStatus::getCartridgeColorString(0), QStringLiteral("0,0,0"));
}

TEST_F(CartridgeStatusTest, CustomColours) {
    CartridgeStatus::setCustomColor(0, QColor(1, 2, 3));
    EXPECT_EQ(CartridgeStatus::getCustomColorString(0), QStringLiteral("1,2,3"));
    // Beyond the custom colour list nothing is stored.
    CartridgeStatus::setCustomColor(40, QColor(4, 5, 6));
    EXPECT_EQ(CartridgeStatus::getCustomColorString(40), QStringLiteral("230,240,50"));

    // Switch off: the printer's colour.
    EXPECT_EQ(CartridgeStatus::getCartridgeColor(0), kDefault);
    // Switch on: the user's colour; without one, the printer's.
    CartridgeStatus::setUsingCustomColor(true);
    EXPECT_EQ(CartridgeStatus::getCartridgeColor(0), QColor(1, 2, 3));
    EXPECT_EQ(CartridgeStatus::getCartridgeColorString(1), QStringLiteral("255,148,53"));
    EXPECT_EQ(CartridgeStatus::getCustomColorString(1), QStringLiteral("255,148,53"));

    // A cartridge the printer gave no colour shows the default even with a colour of the user's.
    CartridgeInfo blank;
    blank.color.clear();
    CartridgeStatus::setCartridgeInfo(0, blank);
    EXPECT_EQ(CartridgeStatus::getCartridgeColor(0), kDefault);
    // The user's colour itself is still there for the chooser.
    EXPECT_EQ(CartridgeStatus::getCustomColor(0), QColor(1, 2, 3));
    // A custom colour slot with no cartridge entry and no colour falls back to the default.
    CartridgeStatus::initCartridgeInfo(1);
    EXPECT_EQ(CartridgeStatus::getCustomColor(1), kDefault);
}

TEST_F(CartridgeStatusTest, EntriesOutOfRange) {
    CartridgeInfo info;
    info.material = QStringLiteral("PLA");
    CartridgeStatus::setCartridgeInfo(2, info);
    CartridgeStatus::setCartridgeInfo(-1, info);
    EXPECT_EQ(CartridgeStatus::getCartridgeCount(), 2);
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(2).material, QStringLiteral("No Info."));
    CartridgeStatus::setCartridgeInfo(1, info);
    EXPECT_EQ(CartridgeStatus::getCartridgeInfo(1).material, QStringLiteral("PLA"));
}

TEST_F(CartridgeStatusTest, OpenMaterialFlagIsTheMachineProfiles) {
    CartridgeStatus::setOpenMaterialDetected(true);
    EXPECT_TRUE(currentMachineProfile.openMaterialDetected);
    EXPECT_TRUE(CartridgeStatus::isOpenMaterialDetected());
    // A reset of the cartridges leaves it; a reload of the machine profile clears it.
    CartridgeStatus::initCartridgeInfo(2);
    EXPECT_TRUE(CartridgeStatus::isOpenMaterialDetected());
    ::testing::internal::CaptureStdout();
    loadMachineProfile(QStringLiteral("/nonexistent/machine_setting_value.ini"),
                       currentMachineProfile);
    ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(CartridgeStatus::isOpenMaterialDetected());
    currentMachineProfile.openMaterialDetected = true;
    EXPECT_TRUE(CartridgeStatus::isOpenMaterialDetected());
}

TEST(CartridgeStatusSteps, RemainingFilamentSteps) {
    struct Case {
        int length, used, steps;
    };
    const Case cases[] = {
        {100, 0, 10},
        {100, 5, 10},
        {100, 6, 9},
        {100, 94, 1},
        {100, 95, 1},
        {100, 96, 0},
        {100, 100, 0},
        {0, 50, 0},
        {100, 120, -2},
        {100, -50, 15},
        {3, 1, 7},                    // 66.67 % rounds to 67 %, then to 7 cells
        {1, -2147483647, 214748365},  // an absurd report stays inside the int range
    };
    for (const Case& c : cases) {
        CartridgeInfo info;
        info.filaLength = c.length;
        info.filaUsed = c.used;
        EXPECT_EQ(CartridgeStatus::remainSteps(info), c.steps) << c.length << " " << c.used;
    }
}

// The printer state reading writes whole reports on its thread while the view reads colours
// and the panel reads the list. Every read sees complete entries of one report or the other.
TEST_F(CartridgeStatusTest, ReaderAndWriterThreadsStayConsistent) {
    std::atomic<bool> stop{false};
    std::atomic<int> reports{0};
    std::thread writer([&] {
        for (int round = 0; round < 20000; ++round) {
            const bool even = round % 2 == 0;
            CartridgeStatus::initCartridgeInfo(even ? 2 : 3);
            CartridgeStatusLocker lock;
            for (int i = 0; i < CartridgeStatus::getCartridgeCount(); ++i) {
                CartridgeInfo info;
                info.material = even ? QStringLiteral("PLA") : QStringLiteral("ABS");
                info.color = even ? QStringLiteral("10,20,30") : QStringLiteral("40,50,60");
                info.filaLength = even ? 200 : 300;
                info.filaUsed = even ? 20 : 30;
                CartridgeStatus::setCartridgeInfo(i, info);
            }
            CartridgeStatus::setOpenMaterialDetected(!even);
            reports.fetch_add(1);
        }
        stop = true;
    });

    int reads = 0;
    while (!stop || reads < 100) {
        const QColor color = CartridgeStatus::getCartridgeColor(0);
        EXPECT_TRUE(color == QColor(10, 20, 30) || color == QColor(40, 50, 60) ||
                    color == kDefault);

        // A list taken in one step is one report or a fresh reset, never a mixture.
        const QList<CartridgeInfo> list = CartridgeStatus::getCartridgeList();
        ASSERT_TRUE(list.size() == 2 || list.size() == 3);
        for (const CartridgeInfo& info : list) {
            const bool pla = info.material == QLatin1String("PLA") &&
                             info.color == QLatin1String("10,20,30") && info.filaLength == 200 &&
                             info.filaUsed == 20;
            const bool abs = info.material == QLatin1String("ABS") &&
                             info.color == QLatin1String("40,50,60") && info.filaLength == 300 &&
                             info.filaUsed == 30;
            const bool fresh = info.material == QLatin1String("No Info.") &&
                               info.filaLength == 100 && info.filaUsed == 0;
            EXPECT_TRUE(pla || abs || fresh);
            EXPECT_EQ(info.material, list.first().material);
        }

        // A reader holding the lock sees one report across several calls.
        {
            CartridgeStatusLocker lock;
            const int count = CartridgeStatus::getCartridgeCount();
            const QString first = CartridgeStatus::getCartridgeInfo(0).material;
            EXPECT_EQ(CartridgeStatus::getCartridgeInfo(count - 1).material, first);
        }
        ++reads;
    }
    writer.join();
    EXPECT_EQ(reports.load(), 20000);
}

}  // namespace
