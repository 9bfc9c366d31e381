// Analysis > Optimize Print Direction on the shown main window: "Analyze" on a box fills the six
// candidates (thumbnails, charts whose bars are the index terms, ranks, Select buttons, the best
// highlighted); Select applies its candidate and closes; closing without selecting leaves the
// model; a cancelled run keeps the earlier results; neither a run nor a cancelled one costs the
// scene's support marks at the next slicing; a drag jump over 500 pixels is ignored.

#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "analysis/optimized_dialog.h"
#include "app/mainwindow/tavinp.h"
#include "base/parallel_guard.h"
#include "base/shortage_point.h"
#include "tests/analysis/analysis_models.h"
#include "tests/app/app_test_support.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"

namespace {

class OptimizerCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(apptest::openWindow(folders, "MK310", window));
        ASSERT_TRUE(testsupport::settleAndPaint(window.get()));
    }

    // A 10 x 20 x 30 mm box in the middle of the plate, selected; its dialog opened.
    OptimizedDialog* openOnBox() {
        box = &analysismodels::addBox(window->m_Scene, 95.0, 90.0, 10.0, 20.0, 30.0);
        window->ui.viewer->selectVolume(window->m_Scene.count() - 1);
        window->ui.actionOptimized_Direction->trigger();
        const QList<OptimizedDialog*> all = window->findChildren<OptimizedDialog*>();
        return all.size() == 1 ? all.front() : nullptr;
    }

    std::string analyze(OptimizedDialog* dialog) {
        testing::internal::CaptureStdout();
        QTest::mouseClick(dialog->ui.pushButton_startOptimize, Qt::LeftButton);
        return testing::internal::GetCapturedStdout();
    }

    void expectSize(const QVector3D& size) {
        QVector3D low;
        QVector3D high;
        box->placement.worldBounds(low, high);
        EXPECT_NEAR(low.z(), 0.0, 1e-4);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(high[k] - low[k], size[k], 1e-3) << k;
    }

    apptest::AppFolders folders;
    std::unique_ptr<tavinP> window;
    zelkVolume* box = nullptr;
};

}  // namespace

TEST_F(OptimizerCommand, AnalyzeFillsTheSixCandidatesAndSelectAppliesOne) {
    QPointer<OptimizedDialog> dialog = openOnBox();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    EXPECT_FALSE(window->acceptDrops());
    EXPECT_EQ(dialog->objectName(), "OptimizedDialog");
    for (QPushButton* select : dialog->ui.pushButton_select) EXPECT_TRUE(select->isHidden());
    // Beside the window's centre, 30 pixels to the right.
    EXPECT_EQ(dialog->x(), window->x() + window->width() / 2 - dialog->width() / 2 + 30);
    EXPECT_EQ(dialog->y(), window->y() + window->height() / 2 - dialog->height() / 2);

    const std::string out = analyze(dialog);
    EXPECT_NE(out.find("PRINT OPTIMUM DURATION: "), std::string::npos) << out;
    EXPECT_NE(out.find("Evaluation index by 5 direction : "), std::string::npos) << out;
    EXPECT_NE(out.find("cost_supportFilamentLength[5] : "), std::string::npos) << out;
    expectSize({10, 20, 30});  // the model stands as before the run

    const DirectionRanking& ranking = dialog->ranking();
    int highlighted = 0;
    for (int i = 0; i < OptimizedDialog::kCandidates; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        const QPixmap thumbnail = dialog->ui.thumbnailImage[s]->pixmap(Qt::ReturnByValue);
        ASSERT_FALSE(thumbnail.isNull()) << i;
        EXPECT_EQ(thumbnail.size(), QSize(200, 200));
        // Drawn at the size it is shown at, not drawn larger and scaled down.
        const qreal ratio = dialog->ui.thumbnailImage[s]->devicePixelRatioF();
        EXPECT_EQ(dialog->optimizer().thumbnails()[s].size(),
                  QSize(qRound(200 * ratio), qRound(200 * ratio)))
            << i;
        EXPECT_TRUE(dialog->ui.pushButton_select[s]->isVisible()) << i;
        const int rank = ranking.rank[s];
        EXPECT_EQ(dialog->ui.label_eindex[s]->text(), QStringLiteral("Rank %1").arg(rank));
        EXPECT_EQ(dialog->ui.label_eindex[s]->property("rank").toInt(), rank);
        const bool best = rank == 1;
        highlighted += best;
        EXPECT_EQ(dialog->ui.direction[s]->styleSheet(),
                  best ? "QFrame{background-color: rgb(21, 44, 67);}"
                       : "QFrame{background-color: rgb(200, 200, 200);}");
        // Each chart's three bars are the three terms of the index.
        QCustomPlot* chart = dialog->charts()[s];
        ASSERT_EQ(chart->plottableCount(), 3);
        for (int m = 0; m < 3; ++m) {
            auto* bars = qobject_cast<QCPBars*>(chart->plottable(m));
            ASSERT_TRUE(bars);
            ASSERT_EQ(bars->data()->size(), m + 1);
            const auto last = bars->data()->end() - 1;
            EXPECT_EQ(last->key, m + 1);
            EXPECT_DOUBLE_EQ(last->value, ranking.bar(m, i));
        }
    }
    // Every best candidate is highlighted; the box's mirror-image sides tie.
    EXPECT_GE(highlighted, 1);
    ASSERT_TRUE(testsupport::settleLayout(dialog));
    const QImage shot = dialog->grab().toImage();
    QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
    shot.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath("optimizer_dialog.png"));

    // Candidate 4 (+90 degrees about Y): the box lies on its +X side.
    QTest::mouseClick(dialog->ui.pushButton_select[4], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(window->acceptDrops());
    expectSize({30, 20, 10});
    EXPECT_FALSE(box->placement.outOfRange);
}

// Before and after a run, every chart lies wholly inside its area, and its bar axis gives
// the labels A, B and C room enough not to touch: one key step is wider than a label.
TEST_F(OptimizerCommand, ChartLabelsStandApartInsideTheirArea) {
    QPointer<OptimizedDialog> dialog = openOnBox();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    for (const bool analysed : {false, true}) {
        if (analysed) analyze(dialog);
        for (int i = 0; i < 6; ++i) {
            QCustomPlot* chart = dialog->charts()[static_cast<size_t>(i)];
            chart->replot();
            EXPECT_LE(chart->width(), chart->parentWidget()->width()) << i;
            const QFontMetrics metrics(chart->xAxis->tickLabelFont());
            int widest = 0;
            for (const char* label : {"A", "B", "C"})
                widest = std::max(widest, metrics.horizontalAdvance(QLatin1String(label)));
            const double keyStep = chart->xAxis->coordToPixel(2) - chart->xAxis->coordToPixel(1);
            EXPECT_GE(keyStep, widest + 3) << i << (analysed ? " after the run" : "");
            EXPECT_LE(chart->axisRect()->outerRect().right(), chart->parentWidget()->width()) << i;
        }
    }
    dialog->grab().save(
        QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath("optimizer_charts.png"));
    dialog->close();
}

TEST_F(OptimizerCommand, ClosingWithoutSelectingLeavesTheModel) {
    QPointer<OptimizedDialog> dialog = openOnBox();
    ASSERT_TRUE(dialog);
    const qglviewer::Vec position = box->placement.frame.position();
    analyze(dialog);
    QTest::mouseClick(dialog->ui.buttonClose, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(window->acceptDrops());
    expectSize({10, 20, 30});
    const qglviewer::Vec now = box->placement.frame.position();
    EXPECT_DOUBLE_EQ(now.x, position.x);
    EXPECT_DOUBLE_EQ(now.y, position.y);
    EXPECT_DOUBLE_EQ(now.z, position.z);
}

TEST_F(OptimizerCommand, ACancelledRunKeepsTheEarlierResultsAndButtons) {
    OptimizedDialog* dialog = openOnBox();
    ASSERT_TRUE(dialog);
    analyze(dialog);
    const std::vector<int> ranks = dialog->ranking().rank;
    const QString rankText = dialog->ui.label_eindex[0]->text();
    const qint64 thumbnail = dialog->ui.thumbnailImage[0]->pixmap(Qt::ReturnByValue).cacheKey();
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QProgressDialog*>(w)) box->cancel();
        }
    });
    const std::string out = analyze(dialog);
    EXPECT_NE(out.find("canceled!\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Evaluation index"), std::string::npos) << out;
    EXPECT_EQ(dialog->ranking().rank, ranks);
    EXPECT_EQ(dialog->ui.label_eindex[0]->text(), rankText);
    EXPECT_EQ(dialog->ui.thumbnailImage[0]->pixmap(Qt::ReturnByValue).cacheKey(), thumbnail);
    for (QPushButton* select : dialog->ui.pushButton_select) EXPECT_TRUE(select->isVisible());
    expectSize({10, 20, 30});
    // Its buttons still apply their candidate from where the model stood: on the -Y side.
    QTest::mouseClick(dialog->ui.pushButton_select[2], Qt::LeftButton);
    expectSize({10, 30, 20});
}

// The run slices and measures in parallel: when the system refuses the threads, Analyze shows
// the out-of-memory message and leaves the model and the candidates as they were; with threads
// to be had it runs.
TEST_F(OptimizerCommand, RefusedThreadsAreTheOutOfMemoryMessage) {
    OptimizedDialog* dialog = openOnBox();
    ASSERT_TRUE(dialog);
    QStringList messages;
    commonDialog::ScopedModalHook hook([&messages](commonDialog& box) {
        messages << box.messageText();
        box.clickOk();
    });
    std::string out;
    {
        const apptest::RefusedThreads refused;
        out = analyze(dialog);
    }
    EXPECT_EQ(messages, QStringList{window->tr("MainMsg_AnalysisOutOfMemory")});
    EXPECT_EQ(out.find("Evaluation index"), std::string::npos) << out;
    for (QPushButton* select : dialog->ui.pushButton_select) EXPECT_FALSE(select->isVisible());
    expectSize({10, 20, 30});
    messages.clear();
    out = analyze(dialog);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_NE(out.find("Evaluation index"), std::string::npos) << out;
}

// Memory running out in a run: Analyze shows the out-of-memory message and leaves the model
// and the candidates as they were; the next run works.
TEST_F(OptimizerCommand, AShortageInARunIsTheOutOfMemoryMessage) {
    OptimizedDialog* dialog = openOnBox();
    ASSERT_TRUE(dialog);
    QStringList messages;
    commonDialog::ScopedModalHook hook([&messages](commonDialog& box) {
        messages << box.messageText();
        box.clickOk();
    });
    ParallelMemoryGuard::shortageAtForTesting(1);
    std::string out = analyze(dialog);
    ParallelMemoryGuard::shortageAtForTesting(0);
    EXPECT_EQ(messages, QStringList{window->tr("MainMsg_AnalysisOutOfMemory")});
    EXPECT_EQ(out.find("Evaluation index"), std::string::npos) << out;
    for (QPushButton* select : dialog->ui.pushButton_select) EXPECT_FALSE(select->isVisible());
    expectSize({10, 20, 30});
    messages.clear();
    out = analyze(dialog);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_NE(out.find("Evaluation index"), std::string::npos) << out;
}

TEST_F(OptimizerCommand, ADragJumpOfMoreThan500PixelsIsIgnored) {
    OptimizedDialog* dialog = openOnBox();
    ASSERT_TRUE(dialog);
    const QPoint start = dialog->pos();
    QTest::mousePress(dialog, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    auto moveTo = [dialog](const QPoint& local) {
        QMouseEvent event(QEvent::MouseMove, local, dialog->mapToGlobal(local), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dialog, &event);
    };
    moveTo(QPoint(20 + 501, 20));
    EXPECT_EQ(dialog->pos(), start);
    moveTo(QPoint(20 + 40, 20 + 30));
    EXPECT_EQ(dialog->pos(), start + QPoint(40, 30));
    QTest::mouseRelease(dialog, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    dialog->close();
}

TEST_F(OptimizerCommand, ABridgeIsBestPrintedUpsideDown) {
    box = &analysismodels::addBridge(window->m_Scene, 90.0, 90.0);
    window->ui.viewer->selectVolume(0);
    window->ui.actionOptimized_Direction->trigger();
    const QList<OptimizedDialog*> all = window->findChildren<OptimizedDialog*>();
    ASSERT_EQ(all.size(), 1);
    OptimizedDialog* dialog = all.front();
    analyze(dialog);
    // Upside down the deck lies on the plate: no support, no overhang.
    EXPECT_EQ(dialog->ranking().rank[1], 1);
    EXPECT_GT(dialog->ranking().index[1], dialog->ranking().index[0]);
    ASSERT_TRUE(testsupport::settleAndPaint(window.get()));
    const QImage screen =
        window->screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
    screen.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath("optimizer_bridge.png"));
    // The best frame is drawn dark blue, the one as it stands grey.
    const auto frameColour = [&](int i) {
        const QWidget* frame = dialog->ui.direction[static_cast<std::size_t>(i)];
        return QColor(screen.pixel(frame->mapToGlobal(QPoint(3, 3))));
    };
    EXPECT_EQ(frameColour(1), QColor(21, 44, 67));
    EXPECT_EQ(frameColour(0), QColor(200, 200, 200));
    dialog->close();
}

TEST_F(OptimizerCommand, RunsWithoutSelectKeepTheBrushMarksForTheNextSlicing) {
    box = &analysismodels::addBridge(window->m_Scene, 90.0, 90.0);
    window->ui.viewer->selectVolume(0);
    std::string printed;
    const auto slice = [this, &printed] {
        commonDialog::ScopedModalHook hook([](commonDialog& message) { message.clickOk(); });
        testing::internal::CaptureStdout();
        const bool ok = window->Slice();
        printed = testing::internal::GetCapturedStdout();
        return ok;
    };
    ASSERT_TRUE(slice()) << printed;
    // A brush mark: the first unmarked surface of the scene's grid gets one.
    SupportGrid& grid = window->m_Scene.supportGrid;
    const auto unmarked = std::find(grid.needSupport.begin(), grid.needSupport.end(), 0);
    ASSERT_NE(unmarked, grid.needSupport.end());
    *unmarked = 1;
    const std::vector<std::uint8_t> marks = grid.needSupport;

    window->ui.actionOptimized_Direction->trigger();
    QList<OptimizedDialog*> all = window->findChildren<OptimizedDialog*>();
    ASSERT_EQ(all.size(), 1);
    analyze(all.front());  // a finished run, then a cancelled one, nothing selected
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(w)) progress->cancel();
        }
    });
    EXPECT_NE(analyze(all.front()).find("canceled!"), std::string::npos);
    all.front()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(slice()) << printed;
    EXPECT_EQ(printed.find("supporting time"), std::string::npos) << printed;
    EXPECT_EQ(window->m_Scene.supportGrid.needSupport, marks);
}

// Memory running short after a run, in the ranking or while the chosen candidate turns the
// model: the out-of-memory message, the model where and as it stood before the dialog, the
// earlier candidates kept; the same steps then work.
TEST_F(OptimizerCommand, AShortageInTheRankingOrTheTurnIsTheOutOfMemoryMessage) {
    OptimizedDialog* dialog = openOnBox();
    ASSERT_TRUE(dialog);
    analyze(dialog);
    const std::vector<int> ranks = dialog->ranking().rank;
    const qglviewer::Vec position = box->placement.frame.position();
    QStringList messages;
    commonDialog::ScopedModalHook hook([&messages](commonDialog& answered) {
        messages << answered.messageText();
        answered.clickOk();
    });

    shortagepoint::armForTesting("optimizer ranking");
    std::string out = analyze(dialog);
    shortagepoint::disarmForTesting();
    EXPECT_TRUE(shortagepoint::struckForTesting());
    EXPECT_EQ(messages, QStringList{window->tr("MainMsg_AnalysisOutOfMemory")});
    EXPECT_EQ(out.find("Evaluation index"), std::string::npos) << out;
    EXPECT_EQ(dialog->ranking().rank, ranks);
    expectSize({10, 20, 30});

    // The -Y candidate would make the box 10 x 30 x 20.
    messages.clear();
    shortagepoint::armForTesting("optimizer turn");
    QTest::mouseClick(dialog->ui.pushButton_select[2], Qt::LeftButton);
    shortagepoint::disarmForTesting();
    EXPECT_TRUE(shortagepoint::struckForTesting());
    EXPECT_EQ(messages, QStringList{window->tr("MainMsg_AnalysisOutOfMemory")});
    ASSERT_TRUE(dialog->isVisible());
    expectSize({10, 20, 30});
    const qglviewer::Vec now = box->placement.frame.position();
    EXPECT_DOUBLE_EQ(now.x, position.x);
    EXPECT_DOUBLE_EQ(now.y, position.y);
    EXPECT_DOUBLE_EQ(now.z, position.z);

    messages.clear();
    QTest::mouseClick(dialog->ui.pushButton_select[2], Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty());
    expectSize({10, 30, 20});
}
