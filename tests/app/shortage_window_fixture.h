#pragma once

// The main window that the memory-shortage tests run their commands in: MK320 with PLA in both
// cartridges, shown and painted. A command runs with a shortage armed (a named point of the
// program's code, or an allocation of the test's choice); its message boxes are answered and
// recorded, and what it printed is kept.

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "app/mainwindow/tavinp.h"
#include "tests/app/app_test_support.h"

namespace apptest {

class ShortageWindow : public ::testing::Test {
protected:
    void SetUp() override;
    // Disarms both kinds of shortage.
    void TearDown() override;

    // A model placed as a loaded one.
    void addModel(zelkVolume model);

    // Runs command with the shortage that arm sets. Every message box is answered OK and its
    // text recorded in messages; with answerQuestions, the saving and profile questions
    // ("MainMsgW", "MainMsgM") are answered Yes instead, and not recorded. Afterwards both kinds
    // of shortage are disarmed, struck tells whether one struck, and printed holds the command's
    // standard output. False when the shortage left the command.
    bool runArmed(const std::function<void()>& arm, const std::function<void()>& command,
                  bool answerQuestions = false);
    // runArmed with the named point armed for its pass-th reach.
    bool runAtPoint(const char* point, int pass, const std::function<void()>& command,
                    bool answerQuestions = false);

    // The slice command with every box answered OK; its output in printed.
    bool slice();

    AppFolders folders;
    std::unique_ptr<tavinP> window;
    Viewer* view = nullptr;
    QStringList messages;
    std::string printed;
    bool struck = false;
};

}  // namespace apptest
