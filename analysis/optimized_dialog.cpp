/*
 * Builds the optimiser window in code, runs a PrintDirectionOptimizer through the host and shows
 * what it measured. The constructor builds the form, ranks the all-zero starting costs and puts
 * one chart into each candidate's chart area. Analyze (optimizedStart) checks the scene and the 3D
 * view, sizes the thumbnails and runs the optimiser. It then ranks the three cost vectors and
 * fills the thumbnails, charts, Select buttons and rank labels. Select (selectButtonSend) turns
 * the model into that candidate and closes. The stored costs and ranking are replaced only once a
 * ranking succeeds, so every out-of-memory path leaves the earlier display consistent.
 */
#include "analysis/optimized_dialog.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <new>

#include "analysis/analysis_host.h"
#include "analysis/analysis_window_frame.h"
#include "base/daily_log.h"
#include "base/shortage_point.h"
#include "base/thread_start.h"
#include "engine/volume_container.h"
#include "profiles/slice_profile_for_common.h"
#include "scene/viewer.h"
#include "widgets/common_dialog.h"

namespace {

// The translation context "OptimizedDialog" holds every text of this form.
QString formText(const char* text) { return QCoreApplication::translate("OptimizedDialog", text); }

const char* const kNormalFrame = "QFrame{background-color: rgb(200, 200, 200);}";
const char* const kHighlightFrame = "QFrame{background-color: rgb(21, 44, 67);}";
const char* const kThumbnailStyle = "background-color: rgb(224,224,224);";
// The chart backgrounds use the same colours as the frame styles, so a chart blends into its
// candidate frame in both states.
const QColor kNormalChart(200, 200, 200);
const QColor kHighlightChart(21, 44, 67);

void printSlashLine() { std::printf("////////////////////////////////////////////////////////\n"); }

// The axes every chart shares: ticks 1, 2, 3 labelled A, B, C on x (0 to 4) and no grids.
void setAxes(QCustomPlot* plot, double yTop) {
    QSharedPointer<QCPAxisTickerText> ticker(new QCPAxisTickerText);
    ticker->addTick(1, QStringLiteral("A"));
    ticker->addTick(2, QStringLiteral("B"));
    ticker->addTick(3, QStringLiteral("C"));
    plot->xAxis->setTicker(ticker);
    plot->xAxis->setTickLabelRotation(0);
    plot->xAxis->setTickLength(0, 1);
    plot->xAxis->grid()->setVisible(false);
    plot->xAxis->setRange(0, 4);
    plot->yAxis->grid()->setVisible(false);
    plot->yAxis->setRange(0, yTop);
    // The chart is a narrow strip: the value labels of y would take half its width and
    // squeeze A, B and C onto each other. Every chart has the same y range, so the bars
    // compare without them; y keeps its line and ticks.
    plot->xAxis->setTickLabelFont(QFont(QStringLiteral("Arial"), 7));
    plot->xAxis->setPadding(1);
    plot->yAxis->setTickLabels(false);
    plot->yAxis->setPadding(1);
    plot->axisRect()->setMinimumMargins(QMargins(0, 4, 2, 0));
}

// Removes everything drawn before, so a new run does not stack its bars onto the previous ones.
void clearChart(QCustomPlot* plot) {
    plot->clearPlottables();
    plot->clearGraphs();
    plot->clearItems();
    plot->clearFocus();
    plot->clearMask();
}

}  // namespace

OptimizedDialog::OptimizedDialog(QWidget* parent, AnalysisHost* host)
    : QDialog(parent),
      mainWindow(host),
      thinCosts(kCandidates, 0.0),
      overhangCosts(kCandidates, 0.0),
      supportCosts(kCandidates, 0.0) {
    setupForm();
    makeFrameless(this);
    // All-zero costs normalise to zeros with weight 0, giving index 0 and rank 1 for every
    // candidate, so result has an entry per candidate before any run.
    result = rankDirections(thinCosts, overhangCosts, supportCosts);
    connect(ui.pushButton_startOptimize, &QPushButton::clicked, this,
            &OptimizedDialog::optimizedStart);
    for (int i = 0; i < kCandidates; ++i) {
        connect(ui.pushButton_select[i], &QPushButton::clicked, this,
                &OptimizedDialog::selectButtonSend);
        // The chart is parented to its area, which owns and deletes it.
        chart[i] = new QCustomPlot(ui.widget_chart_bar[i]);
        // As wide as the area that holds it: a wider chart was cut at the area's edge, with
        // its axis squeezed into the part that showed.
        chart[i]->setFixedSize(ui.widget_chart_bar[i]->minimumWidth(), 200);
        // Select stays hidden until a run has succeeded; optimizedStart shows it.
        ui.pushButton_select[i]->hide();
    }
    // Before any run each chart shows empty axes with y from 0 to 1.
    for (QCustomPlot* plot : chart) setupChart(plot);
}

// The host is called from the destructor, so it must outlive the dialog.
OptimizedDialog::~OptimizedDialog() { mainWindow->optimizedDialogDestroyed(); }

void OptimizedDialog::setupForm() {
    setObjectName(QStringLiteral("OptimizedDialog"));
    resize(882, 662);
    setStyleSheet(QStringLiteral("QPushButton { padding-right: 10px;  padding-left: 10px; }"));
    const AnalysisWindowFrame frame = buildAnalysisWindowFrame(this, "frame", "label");
    ui.frame = frame.frame;
    ui.header = frame.header;
    ui.label = frame.title;
    ui.buttonClose = frame.close;
    QVBoxLayout* frameLayout = frame.layout;
    connect(ui.buttonClose, &QPushButton::clicked, this, &QWidget::close);

    auto* body = new QVBoxLayout();
    body->setContentsMargins(9, 9, 9, 9);
    frameLayout->addLayout(body);
    auto* top = new QHBoxLayout();
    auto* legend = new QVBoxLayout();
    // The three legend labels share font and minimum width; their object names are set just below.
    for (QLabel** label : {&ui.label_f1, &ui.label_f2, &ui.label_2}) {
        *label = new QLabel(ui.frame);
        (*label)->setFont(formFont("Arial", 10, false));
        (*label)->setMinimumWidth(200);
        legend->addWidget(*label);
    }
    ui.label_f1->setObjectName(QStringLiteral("label_f1"));
    ui.label_f2->setObjectName(QStringLiteral("label_f2"));
    ui.label_2->setObjectName(QStringLiteral("label_2"));
    top->addLayout(legend);
    top->addStretch();
    ui.pushButton_startOptimize = new QPushButton(ui.frame);
    ui.pushButton_startOptimize->setObjectName(QStringLiteral("pushButton_startOptimize"));
    ui.pushButton_startOptimize->setMinimumSize(100, 50);
    ui.pushButton_startOptimize->setMaximumWidth(150);
    ui.pushButton_startOptimize->setFont(formFont("굴림", 14, true));
    top->addWidget(ui.pushButton_startOptimize);
    body->addLayout(top);

    ui.frame_21 = new QFrame(ui.frame);
    ui.frame_21->setObjectName(QStringLiteral("frame_21"));
    body->addWidget(ui.frame_21);
    ui.gridLayout_21 = new QGridLayout(ui.frame_21);
    ui.gridLayout_21->setObjectName(QStringLiteral("gridLayout_21"));
    for (int i = 0; i < kCandidates; ++i) {
        const QString n = QString::number(i);
        QFrame* direction = new QFrame(ui.frame_21);
        direction->setObjectName(QStringLiteral("direction_") + n);
        direction->setStyleSheet(QLatin1String(kNormalFrame));
        ui.direction[i] = direction;
        // Candidate i sits at row i / 3, column i % 3: with six candidates, candidate 4 is at row
        // 1, column 1.
        ui.gridLayout_21->addWidget(direction, i / 3, i % 3);
        auto* cell = new QVBoxLayout(direction);
        auto* pictures = new QHBoxLayout();
        QLabel* thumbnail = new QLabel(direction);
        thumbnail->setObjectName(QStringLiteral("thumbnailImage_") + n);
        thumbnail->setFixedSize(200, 200);
        thumbnail->setStyleSheet(QLatin1String(kThumbnailStyle));
        thumbnail->setFont(formFont("Arial", 9, false));
        ui.thumbnailImage[i] = thumbnail;
        pictures->addWidget(thumbnail);
        QWidget* chartArea = new QWidget(direction);
        chartArea->setObjectName(QStringLiteral("widget_chart_bar_") + n);
        // The constructor reads this width back through minimumWidth, so each chart is 50 by 200.
        chartArea->setFixedWidth(50);
        chartArea->setMaximumHeight(200);
        ui.widget_chart_bar[i] = chartArea;
        pictures->addWidget(chartArea);
        cell->addLayout(pictures);
        auto* bottom = new QHBoxLayout();
        QLabel* rank = new QLabel(direction);
        rank->setObjectName(QStringLiteral("label_eindex_") + n);
        rank->setFont(formFont("Arial", 14, true));
        ui.label_eindex[i] = rank;
        bottom->addWidget(rank);
        QPushButton* select = new QPushButton(direction);
        select->setObjectName(QStringLiteral("pushButton_select_") + n);
        select->setMinimumSize(100, 28);
        select->setFont(formFont("Arial", 12, false));
        ui.pushButton_select[i] = select;
        bottom->addWidget(select);
        cell->addLayout(bottom);
    }
    // Runs last because it sets texts on widgets created above.
    retranslateForm();
}

void OptimizedDialog::retranslateForm() {
    setWindowTitle(formText("Optimized Direction"));
    ui.label->setText(formText("Optimize Print Direction"));
    ui.label_f1->setText(formText("A : Thin Region"));
    ui.label_f2->setText(formText("B : Area of Overhang Surface  "));
    ui.label_2->setText(formText("C : Amount of Support    "));
    ui.pushButton_startOptimize->setText(formText("Analyze"));
    for (QPushButton* select : ui.pushButton_select) select->setText(formText("Select"));
}

void OptimizedDialog::setupChart(QCustomPlot* plot) {
    clearChart(plot);
    setAxes(plot, 1.0);
    plot->setBackground(kNormalChart);
    plot->replot();
}

void OptimizedDialog::drawChart(int candidate) {
    QCustomPlot* plot = chart[static_cast<std::size_t>(candidate)];
    clearChart(plot);
    // One colour per measure, in the order A, B, C used by bar.
    const QColor fills[3] = {QColor(181, 85, 82), QColor(222, 174, 66), QColor(132, 134, 189)};
    // Bar m stands at key m + 1; the keys before it carry 0.
    for (int m = 0; m < 3; ++m) {
        auto* bars = new QCPBars(plot->xAxis, plot->yAxis);
        bars->setPen(QPen(QColor(80, 80, 80), 0.5));
        bars->setWidth(1.0);
        bars->setBrush(fills[m]);
        QVector<double> keys;
        QVector<double> values;
        // Example: for m = 2 the keys are {1, 2, 3} and the values {0, 0, bar}; each measure gets
        // its own QCPBars so that it keeps its own colour.
        for (int k = 0; k <= m; ++k) {
            keys << k + 1;
            values << (k == m ? result.bar(m, candidate) : 0.0);
        }
        bars->setData(keys, values);
    }
    // A weight is at most 0.5 (the spread of values within a span of 1) and a normalised cost at
    // most 1.1, so no bar exceeds 0.55 and all fit under 0.7.
    setAxes(plot, 0.7);
    plot->replot();
}

void OptimizedDialog::applyStyle(int candidate, bool highlight) {
    const std::size_t i = static_cast<std::size_t>(candidate);
    ui.direction[i]->setStyleSheet(QLatin1String(highlight ? kHighlightFrame : kNormalFrame));
    ui.label_eindex[i]->setStyleSheet(highlight ? QStringLiteral("QLabel {color : #ffffff;}")
                                                : QStringLiteral("QLabel {color : #000000;}"));
    // The thumbnail keeps its light background in both states.
    ui.thumbnailImage[i]->setStyleSheet(QLatin1String(kThumbnailStyle));
    QCustomPlot* plot = chart[i];
    plot->setBackground(highlight ? kHighlightChart : kNormalChart);
    const QColor ink = highlight ? Qt::white : Qt::black;
    plot->xAxis->setTickLabelColor(ink);
    plot->xAxis->setBasePen(QPen(ink));
    plot->xAxis->setTickPen(QPen(ink));
    plot->replot();
}

// Writes to standard output the evaluation index first, then the raw costs of each measure,
// flushed at the end.
void OptimizedDialog::printCosts() const {
    for (int d = 0; d < kCandidates; ++d) {
        std::printf("Evaluation index by %d direction : %.4f\n", d,
                    result.index[static_cast<std::size_t>(d)]);
    }
    for (int d = 0; d < kCandidates; ++d) {
        std::printf("cost_thicknessRigionLength[%d] : %.4f\n", d,
                    thinCosts[static_cast<std::size_t>(d)]);
    }
    printSlashLine();
    for (int d = 0; d < kCandidates; ++d) {
        std::printf("cost_overhangLength[%d] : %.4f\n", d,
                    overhangCosts[static_cast<std::size_t>(d)]);
    }
    printSlashLine();
    for (int d = 0; d < kCandidates; ++d) {
        std::printf("cost_supportFilamentLength[%d] : %.4f\n", d,
                    supportCosts[static_cast<std::size_t>(d)]);
    }
    printSlashLine();
    std::fflush(stdout);
}

void OptimizedDialog::showRanks() {
    for (int i = 0; i < kCandidates; ++i) {
        const int rank = result.rank[static_cast<std::size_t>(i)];
        QLabel* label = ui.label_eindex[static_cast<std::size_t>(i)];
        label->setText(formText("Rank") + QLatin1Char(' ') + QString::number(rank));
        // The rank is kept on the label as a property and read back below to pick the highlighted
        // candidates.
        label->setProperty("rank", rank);
    }
    // Every frame is reset to normal first, so a previous run's highlight does not stay.
    for (int i = 0; i < kCandidates; ++i) applyStyle(i, false);
    for (int i = 0; i < kCandidates; ++i) {
        // Each candidate of rank 1 is highlighted; because equal indices share a rank, several can
        // be.
        if (ui.label_eindex[static_cast<std::size_t>(i)]->property("rank").toInt() == 1) {
            applyStyle(i, true);
        }
    }
}

void OptimizedDialog::optimizedStart() {
    // With an empty scene Analyze does nothing.
    if (mainWindow->analysisScene().count() == 0) return;
    Viewer* view = mainWindow->analysisViewer();
    if (!view) return;
    // Every thumbnail label has the same fixed size: the pictures are drawn at it, in device
    // pixels.
    const QLabel* shown = ui.thumbnailImage[0];
    const qreal ratio = shown->devicePixelRatioF();
    // Example: a 200 by 200 label at ratio 1.5 asks for 300 by 300 pictures.
    const QSize pixels(qRound(shown->width() * ratio), qRound(shown->height() * ratio));
    directions.setThumbnailSize(pixels);
    // The run slices and measures in parallel: a thread the system refuses is the
    // out-of-memory message, before the model is turned.
    try {
        ensureParallelTeam();
    } catch (const std::bad_alloc&) {
        writeLog(QStringLiteral("optimizing refused : no thread for the parallel loops"));
        commonDialog box(this, QCoreApplication::translate("tavinP", "MainMsg_AnalysisOutOfMemory"),
                         2, true, false, false, false, false, false);
        return;
    }
    // A cancelled run has put the model back where it stood; the earlier results stay. So has
    // a run that ran out of memory, which says so.
    try {
        // A false return (cancel, or no model or view) leaves the stored costs, charts and ranks
        // as they were.
        if (!directions.run(mainWindow, view->selectedIndex,
                            mainWindow->analysisCommonProfile().support_angle.value)) {
            return;
        }
    } catch (const std::bad_alloc&) {
        writeLog(QStringLiteral("optimizing ended : out of memory"));
        commonDialog box(this, QCoreApplication::translate("tavinP", "MainMsg_AnalysisOutOfMemory"),
                         2, true, false, false, false, false, false);
        return;
    }
    // The ranking is taken whole or not at all: a shortage keeps the earlier results.
    try {
        // Copies go into locals and are swapped in only after rankDirections has succeeded.
        std::vector<double> thin = directions.thinRegionCosts();
        std::vector<double> overhang = directions.overhangCosts();
        std::vector<double> support = directions.supportCosts();
        shortagepoint::reached("optimizer ranking");
        DirectionRanking ranked = rankDirections(thin, overhang, support);
        thinCosts.swap(thin);
        overhangCosts.swap(overhang);
        supportCosts.swap(support);
        result = std::move(ranked);
    } catch (const std::bad_alloc&) {
        writeLog(QStringLiteral("optimizing ended : out of memory"));
        commonDialog box(this, QCoreApplication::translate("tavinP", "MainMsg_AnalysisOutOfMemory"),
                         2, true, false, false, false, false, false);
        return;
    }
    for (int i = 0; i < kCandidates; ++i) {
        QLabel* thumbnail = ui.thumbnailImage[static_cast<std::size_t>(i)];
        const QImage& image = directions.thumbnails()[static_cast<std::size_t>(i)];
        // A missing picture clears the label rather than leaving the previous run's image.
        if (image.isNull()) {
            thumbnail->setPixmap(QPixmap());
            continue;
        }
        // Drawn at the label's size; a picture of another size (a label resized since) is
        // stretched to it with fast scaling.
        QPixmap pixmap =
            QPixmap::fromImage(image.size() == pixels ? image
                                                      : image.scaled(pixels, Qt::IgnoreAspectRatio,
                                                                     Qt::FastTransformation));
        // The ratio makes a 300-pixel picture show at 200 logical pixels on a 1.5 screen.
        pixmap.setDevicePixelRatio(ratio);
        thumbnail->setPixmap(pixmap);
    }
    // The ranks come last because showRanks restyles the charts just drawn.
    printCosts();
    for (int i = 0; i < kCandidates; ++i) drawChart(i);
    for (QPushButton* select : ui.pushButton_select) select->show();
    showRanks();
}

void OptimizedDialog::selectButtonSend() {
    if (mainWindow->analysisScene().count() == 0) return;
    // Only the first kCandidates - 1 buttons are compared; any other sender, the last button
    // included, selects the last candidate.
    int candidate = kCandidates - 1;
    for (int i = 0; i + 1 < kCandidates; ++i) {
        if (sender() == ui.pushButton_select[static_cast<std::size_t>(i)]) candidate = i;
    }
    try {
        // Without a finished run, applyDirection returns at once and the dialog still closes.
        directions.applyDirection(candidate);
    } catch (const std::bad_alloc&) {
        // The model stands as it did before the dialog; the ranking stays for another choice.
        writeLog(QStringLiteral("optimizing ended : out of memory"));
        commonDialog box(this, QCoreApplication::translate("tavinP", "MainMsg_AnalysisOutOfMemory"),
                         2, true, false, false, false, false, false);
        return;
    }
    close();
}

// Presses and moves go to drag, which lets the frameless window be dragged.
void OptimizedDialog::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void OptimizedDialog::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

void OptimizedDialog::showEvent(QShowEvent* event) {
    Q_UNUSED(event);
    const QWidget* window = parentWidget();
    if (!window) return;
    // The dialog is centred on its parent and shifted 30 pixels right: a parent at x 100, 1000
    // wide, with the dialog 882 wide, gives x = 100 + 500 - 441 + 30 = 189.
    move(window->x() + window->width() / 2 - width() / 2 + 30,
         window->y() + window->height() / 2 - height() / 2);
    keepInsideScreen(this);
}
