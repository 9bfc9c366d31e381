#pragma once

// The colour-by-layer table: a floating panel beside the main window's cartridge button in
// which the user plans, by layer number, where the print changes cartridge (two or more
// cartridges) or pauses for a filament swap by hand (one cartridge). It edits the window's
// colour-by-layer plan (SceneHost::coloredLayerList) in place: one table row per plan entry, in
// the same order, the first shown as layer 0 ("Start") and the last as the top layer ("End"),
// while the plan keeps -10 and 10000 for them. The slider moves the view's layer plane.
//
// The window creates it, runs prepareLayers (the program's own work) and then showLayers (the
// widgets' part) and shows it only when the first succeeds; it deletes itself when closed. GUI
// thread only; prepareLayers runs the engine's support stage at once.

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "engine/engine_values.h"
#include "widgets/frameless_dialog.h"

class PanelHost;
class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class SpinBoxControl;

class ColoredLayerDialog : public QDialog {
    Q_OBJECT

public:
    ColoredLayerDialog(PanelHost* host, QWidget* parent);
    // Puts the closed-panel icon back on the window's button.
    ~ColoredLayerDialog() override;

    // Runs the engine up to the support grid, takes the models' top layer, builds the support
    // layer and the view's layer plane at the middle layer and brings the plan within the
    // layers: entries that clamping to the top layer puts onto another entry's layer leave it,
    // so that table row i will be plan entry i. Touches no widget. False, with nothing to show,
    // when there is no model, the engine fails or the models are lower than one layer.
    bool prepareLayers();
    // After prepareLayers: sets the sliders to the models' layers, places the panel and fills
    // the table from the plan.
    void showLayers();
    // The plan's entries as table rows, each at its layer clamped to the top layer.
    void fillTableFromList();
    // The rows with the header are taller than the table's viewport.
    bool isTableOverflowing() const;

    int topLayer() const { return topLayer_; }

    // The form.
    QSlider* verticalSlider_layer_height = nullptr;
    QSpinBox* spinBox_current_layer = nullptr;
    QLabel* label_max_layer = nullptr;
    QTableWidget* tableWidget_layer_view = nullptr;
    QPushButton* pushButton_add = nullptr;
    QPushButton* pushButton_delete = nullptr;
    QPushButton* pushButton_reset = nullptr;
    QPushButton* pushButton_equalize = nullptr;
    SpinBoxControl* spinBox_equalize_num = nullptr;

public slots:
    void updateLayer(int value);
    void updateSlider(int value);
    // A row at pLayerNr (the slider's layer for -999) with cartridge pCartIdx; a layer that
    // has a row already changes nothing. With pInsertFlag the plan gets the entry too.
    void addLayer(int pLayerNr = -999, int pCartIdx = 0, bool pInsertFlag = true);
    void deleteLayer();
    void resetLayer();
    // Cuts the models' height into the equalize spin box's number of nearly equal bands.
    void equalize();
    void updateDate(int index);
    void layerClicked(QTableWidgetItem* item);
    void layerChanged(QTableWidgetItem* item);

protected:
    // The panel follows a drag on any free point of its surface.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setUi();
    void setConnection();
    std::vector<CartridgeBand>& plan();
    int cartridgeCount() const;
    int layerOfRow(int row) const;
    // The layer that a plan entry's row shows: Start's -10 as 0, End's 10000 as the top layer.
    int shownLayer(const CartridgeBand& entry) const;
    // The plan cut to the entries that the table shows (prepareLayers).
    void keepShownRows();
    // Removes a row other than Start and End with its plan entry; the later rows' combo boxes
    // move up by one.
    void removeRow(int row);
    void setColumnWidths();
    void repaintView();

    PanelHost* host_;
    // The window's cartridge button, which shows whether a panel is open.
    QPointer<QPushButton> button_;
    int topLayer_ = 0;
    // Set while the dialog itself fills cells: their change signals are not user edits.
    bool filling_ = false;
    QIcon filaDown_;
    QIcon filaUp_;
    FramelessDrag drag_;
};
