/*
 * Implements the fixture. SetUp opens the MK320 window, lets it settle and paint, then sets PLA in
 * both slice profiles. runArmed arms a shortage and runs the command while a modal hook answers
 * every box. It catches a std::bad_alloc that escapes the command, notes whether either kind of
 * shortage struck, and then disarms both. runAtPoint and slice are narrower forms of the same
 * run-and-capture. TearDown disarms both kinds once more, so nothing armed outlives a test.
 */
#include "tests/app/shortage_window_fixture.h"

#include <QTest>
#include <new>
#include <utility>

#include "base/shortage_point.h"
#include "tests/common/allocation_shortage.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"

namespace apptest {

void ShortageWindow::SetUp() {
    ASSERT_NO_FATAL_FAILURE(apptest::openWindow(folders, "MK320", window));
    ASSERT_TRUE(testsupport::settleAndPaint(window.get()));
    view = window->ui.viewer;
    window->m_SliceProfiles[0].filament_material = "PLA";
    window->m_SliceProfiles[1].filament_material = "PLA";
}

void ShortageWindow::TearDown() {
    shortagepoint::disarmForTesting();
    allocationshortage::clear();
}

void ShortageWindow::addModel(zelkVolume model) {
    window->m_Scene.appendVolume(std::move(model));
    window->m_Scene.getVolume(window->m_Scene.count() - 1)->relink();
    ::testing::internal::CaptureStdout();
    // Placing the volume prints to standard output. The capture keeps that out of the test's log,
    // and the captured text is dropped.
    view->placeNewVolume(window->m_Scene.count() - 1);
    ::testing::internal::GetCapturedStdout();
}

bool ShortageWindow::runArmed(const std::function<void()>& arm,
                              const std::function<void()>& command, bool answerQuestions) {
    messages.clear();
    commonDialog::ScopedModalHook hook([this, answerQuestions](commonDialog& box) {
        if (answerQuestions && (box.messageText() == window->tr("MainMsgW") ||
                                box.messageText() == window->tr("MainMsgM"))) {
            box.clickYes();
            return;
        }
        messages << box.messageText();
        box.clickOk();
    });
    bool left = false;
    ::testing::internal::CaptureStdout();
    arm();
    // A shortage that escapes the command is caught here. The return value reports it, so the test
    // reads false instead of ending.
    try {
        command();
    } catch (const std::bad_alloc&) {
        left = true;
    }
    // Disarmed before anything else asks for memory.
    struck = shortagepoint::struckForTesting() || allocationshortage::struck();
    // These disarm calls come after struck is read, because disarming may clear what the two
    // queries report.
    shortagepoint::disarmForTesting();
    allocationshortage::clear();
    printed = ::testing::internal::GetCapturedStdout();
    return !left;
}

bool ShortageWindow::runAtPoint(const char* point, int pass, const std::function<void()>& command,
                                bool answerQuestions) {
    return runArmed([point, pass] { shortagepoint::armForTesting(point, pass); }, command,
                    answerQuestions);
}

bool ShortageWindow::slice() {
    commonDialog::ScopedModalHook hook([](commonDialog& box) { box.clickOk(); });
    ::testing::internal::CaptureStdout();
    const bool ok = window->Slice();
    printed = ::testing::internal::GetCapturedStdout();
    return ok;
}

}  // namespace apptest
