#pragma once

// The print-direction optimiser's window: six candidate frames (thumbnail, bar chart of the
// three weighted costs, rank and a Select button), "Analyze" to measure them behind a progress
// box, and Select to turn the model into that candidate and close. The best candidates (ties
// included) are highlighted. Frameless, modal without blocking, deleted when closed; its
// destruction lets the main window accept dropped files again. GUI thread only.

#include <QDialog>
#include <array>
#include <vector>

#include "analysis/direction_ranking.h"
#include "analysis/print_direction_optimizer.h"
#include "widgets/frameless_dialog.h"

class AnalysisHost;
class QCustomPlot;
class QFrame;
class QGridLayout;
class QLabel;
class QMouseEvent;
class QPushButton;
class QShowEvent;
class QWidget;

class OptimizedDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kCandidates = PrintDirectionOptimizer::kCandidates;

    // parent is the main window; host is the same window seen through the analysis's interface.
    OptimizedDialog(QWidget* parent, AnalysisHost* host);
    ~OptimizedDialog() override;

    // The form's widgets, named as in the form "OptimizedDialog".
    struct Form {
        QFrame* frame = nullptr;
        QFrame* header = nullptr;
        QLabel* label = nullptr;
        QPushButton* buttonClose = nullptr;
        QLabel* label_f1 = nullptr;
        QLabel* label_f2 = nullptr;
        QLabel* label_2 = nullptr;
        QPushButton* pushButton_startOptimize = nullptr;
        QFrame* frame_21 = nullptr;
        QGridLayout* gridLayout_21 = nullptr;
        std::array<QFrame*, kCandidates> direction{};
        std::array<QLabel*, kCandidates> thumbnailImage{};
        std::array<QWidget*, kCandidates> widget_chart_bar{};
        std::array<QPushButton*, kCandidates> pushButton_select{};
        std::array<QLabel*, kCandidates> label_eindex{};
    };
    Form ui;

    const std::array<QCustomPlot*, kCandidates>& charts() const { return chart; }
    const DirectionRanking& ranking() const { return result; }
    const PrintDirectionOptimizer& optimizer() const { return directions; }

public slots:
    void optimizedStart();
    void selectButtonSend();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setupForm();
    void retranslateForm();
    void setupChart(QCustomPlot* plot);
    void drawChart(int candidate);
    void showRanks();
    void applyStyle(int candidate, bool highlight);
    void printCosts() const;

    AnalysisHost* mainWindow;
    PrintDirectionOptimizer directions;
    FramelessDrag drag;
    std::array<QCustomPlot*, kCandidates> chart{};
    // Raw costs per measure (thin region, overhang, support) and their ranking.
    std::vector<double> thinCosts;
    std::vector<double> overhangCosts;
    std::vector<double> supportCosts;
    DirectionRanking result;
};
