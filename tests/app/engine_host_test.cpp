// The main window as the slicing engine's host: the progress box with its cancel button, the
// engine's messages, and the window's values a run reads.

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include "app/mainwindow/tavinp.h"
#include "tests/app/app_test_support.h"
#include "widgets/common_dialog.h"

namespace {

// Fixture whose SetUp builds a fresh main window over temporary app folders that hold one printer
// model; each test gets its own window.
class EngineHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(folders.addModel("MK320"));
        window = std::make_unique<tavinP>();
        // The test stops at once if the window reports its start as ended, since every check below
        // needs a window that finished starting.
        ASSERT_FALSE(window->startEnded());
    }

    QProgressDialog* progressBox() const {
        // Only a progress dialog parented directly to the window counts; the result is null when
        // there is none, which the close check relies on.
        return window->findChild<QProgressDialog*>(QString(), Qt::FindDirectChildrenOnly);
    }

    apptest::AppFolders folders;
    std::unique_ptr<tavinP> window;
};

TEST_F(EngineHostTest, ProgressShowsTheStageFollowsTheEngineAndCancels) {
    ProgressStage stage;
    stage.label = "Generating polygons..";
    stage.title = "Slicing..";
    stage.cancelText = "Cancel";
    stage.minimum = 0;
    stage.maximum = 40;
    window->openProgress(stage);
    QProgressDialog* box = progressBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), "Slicing..");
    EXPECT_EQ(box->labelText(), "Generating polygons..");
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    // The box has no close button, so its cancel button is the only way out that this test uses.
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);

    // The processor's progress signal is emitted directly, with no slice running, so the box's
    // value must follow that signal alone.
    emit window->m_Processor.updateProgressValue(12);
    EXPECT_EQ(box->value(), 12);
    EXPECT_FALSE(window->progressCanceled());
    // The first push button child of the box is its cancel button, and clicking it must set the
    // window's cancel flag.
    QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_TRUE(window->progressCanceled());

    // Closing both removes the box and clears the cancel flag, so a later progress box does not
    // start already canceled.
    window->closeProgress();
    EXPECT_EQ(progressBox(), nullptr);
    EXPECT_FALSE(window->progressCanceled());
}

TEST_F(EngineHostTest, EngineMessageIsAnAlertWithOk) {
    QString text;
    bool okOnly = false;
    // The hook runs for each modal common dialog: it reads the text and which buttons show, then
    // presses OK so showMessage returns without a user.
    commonDialog::ScopedModalHook hook([&](commonDialog& box) {
        text = box.messageText();
        okOnly = box.findChild<QPushButton*>("buttonOK")->isVisible() &&
                 !box.findChild<QPushButton*>("buttonYes")->isVisible();
        box.clickOk();
    });
    // The message is passed as a translation key; only the start of the text it becomes is
    // checked.
    window->showMessage("ProcessorMsgA");
    EXPECT_TRUE(text.startsWith("The skirt, brim or raft does not fit")) << text.toStdString();
    EXPECT_TRUE(okOnly);
}

TEST_F(EngineHostTest, RunReadsTheWindowsValues) {
    window->m_CommonProfile.support_cartridge_index.value = 1;
    window->m_CommonProfile.platform_adhesion.value = 3;
    // Bands with out-of-range layers show that the host returns the list exactly as stored,
    // without clamping it.
    window->m_CartridgeLayerList = {{-10, 1}, {10000, 1}};
    window->m_PauseLayerList = {7};
    // Going through the EngineHost reference tests the interface the engine calls, not tavinP's
    // own members.
    EngineHost& host = *window;
    EXPECT_EQ(host.supportCartridgeIndex(), 1);
    EXPECT_EQ(host.platformAdhesion(), 3);
    // Comparing addresses proves that profiles, used cartridges and the first-use list are handed
    // out by reference to the window's members.
    EXPECT_EQ(&host.sliceProfiles(), &window->m_SliceProfiles);
    EXPECT_EQ(host.cartridgeBands(), window->m_CartridgeLayerList);
    EXPECT_EQ(host.pauseLayers(), std::vector<int>{7});
    EXPECT_FALSE(host.colourByLayer());
    EXPECT_EQ(&host.usedCartridges(), &window->m_UsedCartridges);
    EXPECT_EQ(&host.firstUseList(), &window->m_HeaderCartridgeList);
    EXPECT_TRUE(host.thumbnailPath().endsWith("/thumbnail_image.png"));
    host.setSlicingBusy(true);
    EXPECT_TRUE(window->m_IsSlicing);
    host.setSlicingBusy(false);
    EXPECT_FALSE(host.slicingBusy());
}

TEST_F(EngineHostTest, ModeTextNamesTheEasyQuality) {
    struct Case {
        const char* mode;
        const char* quality;
        const char* text;
    };
    // Only easy mode names a speed and quality; an unknown quality leaves empty parentheses, and
    // advanced mode ignores the quality.
    const Case cases[] = {
        {"easy", "fine", "Easy Mode (Slow Speed - High Quality print)"},
        {"easy", "fast", "Easy Mode (Fast Speed - Low Quality print)"},
        {"easy", "silent", "Easy Mode (Silent Speed - Normal Quality print)"},
        {"easy", "normal", "Easy Mode (Normal Speed - Normal Quality print)"},
        {"easy", "other", "Easy Mode ()"},
        {"advanced", "fine", "Advanced Mode"},
    };
    for (const Case& c : cases) {
        window->m_Mode = c.mode;
        window->m_EasyQuality = c.quality;
        // The mode and quality are streamed into the failure so a failing row can be told apart.
        EXPECT_EQ(window->getCurrentMode(), c.text) << c.mode << " " << c.quality;
    }
}

}  // namespace
