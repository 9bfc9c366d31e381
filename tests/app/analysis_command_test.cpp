// Analysis > Thickness / Overhang on the shown main window: its refusals, one panel however
// often it is chosen, the controls it holds and gives back on each way of closing, Cancel
// during the measurement, and a screenshot of thin walls under analysis.

#include <gtest/gtest.h>
#include <omp.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QProgressDialog>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "analysis/volume_analysis_dialog.h"
#include "app/mainwindow/tavinp.h"
#include "base/parallel_guard.h"
#include "tests/analysis/analysis_models.h"
#include "tests/app/app_test_support.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"

namespace {

// Each test gets a temporary application folder holding the MK310 model, that model saved as the
// chosen one, and a shown, painted main window. Members are destroyed in reverse order, so window
// goes before folders, and the folders' destructor restores the process environment only after the
// window is gone.
class AnalysisCommand : public ::testing::Test {
protected:
    // A fatal failure here, or inside openWindow, marks SetUp as failed, and Google Test then
    // skips the test body.
    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(folders.addModel("MK310"));
        tavinP::writeSetting("model", "MK310");
        openWindow();
    }

    // Also called again after window.reset(). The window must not report startEnded(), and
    // settleAndPaint must succeed, so the tests click and grab a window that is already laid out
    // and painted.
    void openWindow() {
        window = std::make_unique<tavinP>();
        ASSERT_FALSE(window->startEnded());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(testsupport::settleAndPaint(window.get()));
    }

    // Chooses Thickness / Overhang with every message box answered OK and recorded; returns
    // what was printed.
    std::string choose() {
        // While the hook lives, each commonDialog box that opens is recorded and answered OK, so
        // the command never waits on a person. trigger() runs the whole command before it returns,
        // including its boxes and any progress box.
        commonDialog::ScopedModalHook hook([this](commonDialog& box) {
            messages << box.messageText();
            box.clickOk();
        });
        ::testing::internal::CaptureStdout();
        window->ui.actionThickness_Overhang->trigger();
        return ::testing::internal::GetCapturedStdout();
    }

    QList<VolumeAnalysisDialog*> panels() const {
        return window->findChildren<VolumeAnalysisDialog*>();
    }
    // Null when there is no panel or more than one, so ASSERT_TRUE(panel()) also proves there is
    // just one.
    VolumeAnalysisDialog* panel() const {
        const QList<VolumeAnalysisDialog*> all = panels();
        return all.size() == 1 ? all.front() : nullptr;
    }

    // The controls the panel holds, all enabled or all disabled.
    bool controlsEnabled(bool enabled) const {
        const Ui_tavinPClass& ui = window->ui;
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 window->menuBar(), ui.loadIcon, ui.settingIcon, ui.normalViewer, ui.editViewer,
                 ui.layerViewer, ui.move, ui.scale, ui.rotate, ui.print, ui.btn_coloredLayer}) {
            if (w->isEnabled() != enabled) return false;
        }
        return true;
    }

    // Selects by the last scene index, which is the volume just added. The returned reference lets
    // tests compare it with the volume the window analyses.
    zelkVolume& addAndSelect(double wall) {
        zelkVolume& model = analysismodels::addHollowBox(window->m_Scene, 80.0, 80.0, 40.0, wall);
        window->ui.viewer->selectVolume(window->m_Scene.count() - 1);
        return model;
    }

    apptest::AppFolders folders;
    std::unique_ptr<tavinP> window;
    QStringList messages;
};

}  // namespace

// Two refusals in turn: first an empty scene, then a scene with one box but the selection cleared
// with index -1. Each prints its reason and shows one message box, and neither leaves a panel or
// disabled controls behind.
TEST_F(AnalysisCommand, WithoutAModelOrASelectionItOnlySaysSo) {
    EXPECT_EQ(choose(), "no model!\n");
    EXPECT_EQ(messages, QStringList{window->tr("MainMsgQ")});
    messages.clear();
    analysismodels::addBox(window->m_Scene, 90.0, 90.0, 10.0, 10.0, 10.0);
    window->ui.viewer->selectVolume(-1);
    EXPECT_EQ(choose(), "no model selected!\n");
    EXPECT_EQ(messages, QStringList{window->tr("MainMsgF")});
    EXPECT_TRUE(panels().isEmpty());
    EXPECT_TRUE(controlsEnabled(true));
    EXPECT_FALSE(window->analysisOpen());
}

// The model is added once and reused. Each pass opens the panel twice and checks that it is one
// non-modal panel that disables the controls and analyses the selected model. It then closes the
// panel one way and checks that everything is given back.
TEST_F(AnalysisCommand, OnePanelHoldsTheControlsUntilEachWayOfClosingIt) {
    zelkVolume& model = addAndSelect(2.0);
    enum class Way { Done, CloseButton, Escape };
    for (Way way : {Way::Done, Way::CloseButton, Way::Escape}) {
        choose();
        choose();  // a second choice while the panel is open does nothing
        ASSERT_EQ(panels().size(), 1);
        VolumeAnalysisDialog* shown = panel();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(shown->isModal());
        EXPECT_TRUE(controlsEnabled(false));
        EXPECT_TRUE(window->analysisOpen());
        EXPECT_TRUE(window->isShownAnalysisDialog());
        EXPECT_EQ(window->analysedVolume(), &model);
        EXPECT_EQ(window->m_VolumeAnalyzer.model(), &model);

        // A QPointer turns null when its object is deleted, so it shows whether the panel's posted
        // deletion really ran.
        QPointer<VolumeAnalysisDialog> watched = shown;
        switch (way) {
            case Way::Done:
                QTest::mouseClick(shown->ui.pushButton_done, Qt::LeftButton);
                break;
            case Way::CloseButton:
                QTest::mouseClick(shown->ui.buttonClose, Qt::LeftButton);
                break;
            case Way::Escape:
                QTest::keyClick(shown, Qt::Key_Escape);
                break;
        }
        // Closing gives the controls back at once, but the panel object stays until its posted
        // deletion runs, which the next lines force.
        EXPECT_FALSE(window->isShownAnalysisDialog());
        EXPECT_TRUE(controlsEnabled(true));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(watched.isNull());
        EXPECT_TRUE(panels().isEmpty());
        EXPECT_FALSE(window->analysisOpen());
    }
}

// The measurement runs its layers in parallel: when the system refuses the threads, the
// command shows its out-of-memory message and opens no panel, and the program goes on; with
// threads to be had the same command opens the panel.
TEST_F(AnalysisCommand, RefusedThreadsAreItsOutOfMemoryMessage) {
    addAndSelect(2.0);
    {
        // The refusal lasts only to the end of this block, so the second choice below runs with
        // threads available again.
        const apptest::RefusedThreads refused;
        choose();
    }
    EXPECT_EQ(messages, QStringList{window->tr("MainMsg_AnalysisOutOfMemory")});
    // tr() returns its source text when no translation is found, so this confirms the message came
    // from a loaded translation.
    EXPECT_NE(window->tr("MainMsg_AnalysisOutOfMemory"), "MainMsg_AnalysisOutOfMemory");
    EXPECT_TRUE(panels().isEmpty());
    EXPECT_TRUE(controlsEnabled(true));
    EXPECT_FALSE(window->analysisOpen());
    messages.clear();
    choose();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(panel());
}

// Memory running out while the model is sliced for the analysis, or while one thread measures
// its layers (at the first layer after the progress box shows): the command shows its
// out-of-memory message, opens no panel and leaves the controls as they were; the program goes
// on, and the same command then opens the panel.
TEST_F(AnalysisCommand, AShortageInTheSlicingOrTheMeasurementIsItsOutOfMemoryMessage) {
    SKIP_WITHOUT_SHARED_MODELS();
    ASSERT_NE(analysismodels::addFile(window->m_Scene, QStringLiteral("bunny.stl"), 100.0, 100.0),
              nullptr);
    window->ui.viewer->selectVolume(0);
    // One thread keeps the progress box showing before the last layer, so the measuring pass can
    // arm the shortage while layers remain. The thread count is restored only after both passes.
    const int threadsBefore = omp_get_max_threads();
    omp_set_num_threads(1);
    // The slicing pass arms the shortage before the command starts. The measuring pass arms it
    // from a zero-interval timer, which fires only while the command processes events, the first
    // time a QProgressDialog is among the top-level windows.
    for (const bool measuring : {false, true}) {
        SCOPED_TRACE(measuring ? "measurement" : "slicing");
        messages.clear();
        // struck keeps the timer from arming the guard a second time, and the check after choose()
        // proves the shortage was armed at all in that pass.
        bool struck = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!struck && qobject_cast<QProgressDialog*>(widget)) {
                    ParallelMemoryGuard::shortageAtForTesting(1);
                    struck = true;
                }
            }
        });
        if (measuring) {
            poll.start(0);
        } else {
            ParallelMemoryGuard::shortageAtForTesting(1);
            struck = true;
        }
        choose();
        poll.stop();
        // Reset with 0 before the checks and the next pass, so the final choice below runs without
        // the armed shortage.
        ParallelMemoryGuard::shortageAtForTesting(0);
        EXPECT_TRUE(struck);
        EXPECT_EQ(messages, QStringList{window->tr("MainMsg_AnalysisOutOfMemory")});
        EXPECT_TRUE(panels().isEmpty());
        EXPECT_TRUE(controlsEnabled(true));
        EXPECT_FALSE(window->analysisOpen());
    }
    omp_set_num_threads(threadsBefore);
    messages.clear();
    choose();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(panel());
}

TEST_F(AnalysisCommand, CancelDuringTheMeasurementOpensNoPanel) {
    SKIP_WITHOUT_SHARED_MODELS();
    // One thread and a detailed model: the progress box shows before the last layer.
    ASSERT_NE(analysismodels::addFile(window->m_Scene, QStringLiteral("bunny.stl"), 100.0, 100.0),
              nullptr);
    window->ui.viewer->selectVolume(0);
    const int threadsBefore = omp_get_max_threads();
    omp_set_num_threads(1);
    QTimer poll;
    // Cancels every progress box the timer finds, each time it fires while the command processes
    // events. The command must then print "canceled!" and open nothing, with no message box.
    QObject::connect(&poll, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(widget)) progress->cancel();
        }
    });
    poll.start(0);
    const std::string out = choose();
    poll.stop();
    omp_set_num_threads(threadsBefore);
    EXPECT_NE(out.find("canceled!\n"), std::string::npos) << out;
    EXPECT_TRUE(panels().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(controlsEnabled(true));
    EXPECT_FALSE(window->analysisOpen());
}

TEST_F(AnalysisCommand, ThePanelRecoloursTheViewOfThinWalls) {
    if (!window->ui.viewer->context() || !window->ui.viewer->context()->isValid()) {
        GTEST_SKIP() << "no OpenGL context on this platform";
    }
    addAndSelect(0.2);
    choose();
    VolumeAnalysisDialog* shown = panel();
    ASSERT_TRUE(shown);
    // Each picture is also saved to the images folder for a person to look at. RGB32 gives pixel()
    // a fixed format for countIn.
    auto grab = [this](const QString& name) {
        const QImage image =
            testsupport::shownWindow(window.get()).convertToFormat(QImage::Format_RGB32);
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        image.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath(name + ".png"));
        return image;
    };
    // Counts pixels inside the viewer's rectangle, mapped into window coordinates, where the
    // chosen channel is above 150 and both green and the remaining channel are below 80. With red
    // asked, (200, 40, 30) counts, but (200, 100, 30) does not because its green is 80 or more.
    auto countIn = [this](const QImage& image, bool red) {
        const QRect view(window->ui.viewer->mapTo(window.get(), QPoint(0, 0)),
                         window->ui.viewer->size());
        int count = 0;
        for (int y = view.top(); y <= view.bottom(); ++y) {
            for (int x = view.left(); x <= view.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                const int hi = red ? qRed(p) : qBlue(p);
                const int lo = std::max(qGreen(p), red ? qBlue(p) : qRed(p));
                if (hi > 150 && lo < 80) ++count;
            }
        }
        return count;
    };
    // 0.2 mm walls at the 0.40 mm start: red; at 0.10 mm: blue.
    const QImage thin = grab(QStringLiteral("analysis_window_thin_walls"));
    EXPECT_GT(countIn(thin, true), 500);
    // The spin box reads the slider value divided by 100 (37 gives 0.37 in the next test), so 10
    // is a 0.10 mm limit. The red count must then fall below a tenth of the first picture's.
    shown->ui.horizontalSlider_minthick->setValue(10);
    const QImage passed = grab(QStringLiteral("analysis_window_threshold_010"));
    EXPECT_GT(countIn(passed, false), 500);
    EXPECT_LT(countIn(passed, true), countIn(thin, true) / 10);
    // The overhang colouring: the walls blue (the cavity's ceiling is hidden inside).
    QTest::mouseClick(shown->ui.checkBox_overhang, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, shown->ui.checkBox_overhang->height() / 2));
    ASSERT_TRUE(shown->isOverhangShown());
    const QImage overhang = grab(QStringLiteral("analysis_window_overhang"));
    EXPECT_GT(countIn(overhang, false), 1000);
    EXPECT_LT(countIn(overhang, true), countIn(thin, true) / 10);
    QTest::mouseClick(shown->ui.pushButton_done, Qt::LeftButton);
    // The panel's deferred deletion runs before the last picture, so the picture shows the view
    // once the panel is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QImage closed = grab(QStringLiteral("analysis_window_closed"));
    // Only the axis arrow stays red.
    EXPECT_LT(countIn(closed, true), countIn(thin, true) / 10);
}

// Both thickness controls and both overhang controls must follow each other, and the colours are
// read straight from the analyser rather than from pixels.
TEST_F(AnalysisCommand, ThePanelDrivesTheWindowsAnalysis) {
    // A 0.27 mm strip: its corners measure 0.382 mm, red at 0.40 and blue at 0.37.
    analysismodels::addBox(window->m_Scene, 100.0, 90.0, 0.27, 20.0, 1.0);
    window->ui.viewer->selectVolume(0);
    choose();
    VolumeAnalysisDialog* shown = panel();
    ASSERT_TRUE(shown);
    const VolumeAnalyzer& analyzer = window->m_VolumeAnalyzer;
    // True only when every colour in every polygon of every part of every layer equals the one
    // asked and at least one colour exists, so an empty colour list fails.
    auto allColoured = [&analyzer](const QColor& colour) {
        int count = 0;
        for (const auto& layer : analyzer.pointColourList())
            for (const auto& part : layer)
                for (const auto& polygon : part)
                    for (const QColor& c : polygon) {
                        if (c != colour) return false;
                        ++count;
                    }
        return count > 0;
    };
    EXPECT_TRUE(allColoured(QColor(255, 0, 0)));

    QDoubleSpinBox* thickness = shown->ui.doubleSpinBox_minthick;
    // Focus and selectAll make the typed text replace the current value. The slider follows at 100
    // steps per millimetre, so 0.37 becomes 37.
    thickness->setFocus();
    thickness->selectAll();
    QTest::keyClicks(thickness, QStringLiteral("0.37"));
    EXPECT_EQ(shown->ui.horizontalSlider_minthick->value(), 37);
    EXPECT_TRUE(allColoured(QColor(0, 0, 255)));
    shown->ui.horizontalSlider_minthick->setValue(45);
    EXPECT_DOUBLE_EQ(thickness->value(), 0.45);
    EXPECT_TRUE(allColoured(QColor(255, 0, 0)));

    // The thickness results are kept so that switching to the overhang colouring can be shown not
    // to change them.
    const auto measured = analyzer.thicknessList();
    QTest::mouseClick(shown->ui.checkBox_overhang, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, shown->ui.checkBox_overhang->height() / 2));
    EXPECT_FALSE(thickness->isEnabled());
    EXPECT_TRUE(shown->ui.spinBox_overhang->isEnabled());
    EXPECT_TRUE(measured == analyzer.thicknessList());
    shown->ui.horizontalSlider_overhang->setValue(21);
    EXPECT_EQ(shown->ui.spinBox_overhang->value(), 21);
    shown->ui.spinBox_overhang->setValue(84);
    EXPECT_EQ(shown->ui.horizontalSlider_overhang->value(), 84);
    QTest::keyClick(shown, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panels().isEmpty());
    EXPECT_TRUE(controlsEnabled(true));
}

// Two endings: the window destroyed with its panel open, and the window destroyed after Done while
// the panel's deletion is still posted. In both cases the panel is a child of the window and is
// deleted with it, which the null QPointers prove.
TEST_F(AnalysisCommand, TheWindowEndsWithItsPanelOpenOrAwaitingDeletion) {
    addAndSelect(2.0);
    choose();
    ASSERT_TRUE(panel());
    QPointer<VolumeAnalysisDialog> open = panel();
    window.reset();
    EXPECT_TRUE(open.isNull());

    // Reuses the same folders and settings, which still name MK310.
    openWindow();
    addAndSelect(2.0);
    choose();
    QPointer<VolumeAnalysisDialog> closing = panel();
    ASSERT_TRUE(closing);
    QTest::mouseClick(closing->ui.pushButton_done, Qt::LeftButton);
    ASSERT_FALSE(closing.isNull());  // its deletion is still posted
    window.reset();
    EXPECT_TRUE(closing.isNull());
}
