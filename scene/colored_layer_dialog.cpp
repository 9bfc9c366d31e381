/*
 * Builds the colour-by-layer panel and keeps its table and the window's plan vector in step, so
 * that table row i is always plan entry i. prepareLayers works out topLayer_ from the models'
 * height and the first config's layer thickness, and trims the plan; showLayers then sets up the
 * widgets and rebuilds the rows through addLayer. addLayer and removeRow insert and erase rows and
 * plan entries at the same index, and renumber the row property of each later combo box. The
 * filling_ flag is set around every cell write the dialog makes itself, so that layerChanged only
 * acts on user edits.
 */
#include "scene/colored_layer_dialog.h"

#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/volume_container.h"
#include "profiles/cartridge_status.h"
#include "scene/panel_host.h"
#include "scene/scene_host.h"
#include "scene/viewer.h"
#include "slicer/zelk_fff_processor.h"
#include "widgets/common_dialog.h"
#include "widgets/spin_box_control.h"

namespace {

// A dynamic property on each combo box that holds its table row. updateDate reads it to find the
// row and plan entry that changed, and addLayer and removeRow renumber it when rows shift.
const char kRowProperty[] = "row";

QFont comboFont() { return QFont(QStringLiteral("arial"), 9); }

}  // namespace

ColoredLayerDialog::ColoredLayerDialog(PanelHost* host, QWidget* parent)
    : QDialog(parent),
      host_(host),
      button_(host->selectCartridgeButton()),
      filaDown_(QStringLiteral(":/tavinP/Resources/FilaDown.png")),
      filaUp_(QStringLiteral(":/tavinP/Resources/FilaUp.png")) {
    makeFrameless(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setUi();
    setConnection();
    // Shows the open-panel icon while the dialog exists; the destructor puts filaDown_ back.
    button_->setIcon(filaUp_);
}

ColoredLayerDialog::~ColoredLayerDialog() {
    // button_ is a QPointer, so if the window's button has already been destroyed, the icon reset
    // is skipped.
    if (button_) button_->setIcon(filaDown_);
}

void ColoredLayerDialog::mousePressEvent(QMouseEvent* event) { drag_.press(event); }

void ColoredLayerDialog::mouseMoveEvent(QMouseEvent* event) { drag_.move(this, event); }

void ColoredLayerDialog::setUi() {
    setObjectName(QStringLiteral("ColoredLayerDialog"));
    resize(275, 590);
    setMaximumWidth(280);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setStyleSheet(
        QStringLiteral("#frame { background-color: rgba(120, 120, 120, 120); }\n"
                       "QPushButton:hover { background-color: rgb(160, 160, 160); }"));
    outer->addWidget(frame);
    auto* columns = new QHBoxLayout(frame);

    auto* left = new QVBoxLayout;
    auto* title = new QLabel(tr("Colored Layer "), frame);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    left->addWidget(title);
    verticalSlider_layer_height = new QSlider(Qt::Vertical, frame);
    verticalSlider_layer_height->setObjectName(QStringLiteral("verticalSlider_layer_height"));
    verticalSlider_layer_height->setFixedWidth(30);
    left->addWidget(verticalSlider_layer_height, 1, Qt::AlignHCenter);
    spinBox_current_layer = new QSpinBox(frame);
    spinBox_current_layer->setObjectName(QStringLiteral("spinBox_current_layer"));
    // A placeholder bound; showLayers replaces it with the range 0 .. topLayer_.
    spinBox_current_layer->setMaximum(999);
    left->addWidget(spinBox_current_layer);
    label_max_layer = new QLabel(frame);
    label_max_layer->setObjectName(QStringLiteral("label_max_layer"));
    left->addWidget(label_max_layer);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    tableWidget_layer_view = new QTableWidget(0, 2, frame);
    tableWidget_layer_view->setObjectName(QStringLiteral("tableWidget_layer_view"));
    tableWidget_layer_view->setHorizontalHeaderLabels({tr("Layer"), tr("Cartridge")});
    tableWidget_layer_view->verticalHeader()->setVisible(false);
    tableWidget_layer_view->setFixedWidth(200);
    // 60 + 138 fills the 200-pixel table; addLayer and setColumnWidths narrow column 1 to 120
    // while the rows overflow the viewport.
    tableWidget_layer_view->setColumnWidth(0, 60);
    tableWidget_layer_view->setColumnWidth(1, 138);
    right->addWidget(tableWidget_layer_view, 1);
    pushButton_add = new QPushButton(tr("Add"), frame);
    pushButton_add->setObjectName(QStringLiteral("pushButton_add"));
    pushButton_add->setDefault(true);
    pushButton_add->setMinimumHeight(24);
    right->addWidget(pushButton_add);
    pushButton_delete = new QPushButton(tr("Delete"), frame);
    pushButton_delete->setObjectName(QStringLiteral("pushButton_delete"));
    right->addWidget(pushButton_delete);
    pushButton_reset = new QPushButton(tr("Reset"), frame);
    pushButton_reset->setObjectName(QStringLiteral("pushButton_reset"));
    right->addWidget(pushButton_reset);
    auto* equalRow = new QHBoxLayout;
    pushButton_equalize = new QPushButton(tr("Equal Distribution"), frame);
    pushButton_equalize->setObjectName(QStringLiteral("pushButton_equalize"));
    equalRow->addWidget(pushButton_equalize, 1);
    spinBox_equalize_num = new SpinBoxControl(frame);
    spinBox_equalize_num->setObjectName(QStringLiteral("spinBox_equalize_num"));
    equalRow->addWidget(spinBox_equalize_num);
    right->addLayout(equalRow);
    columns->addLayout(right);
}

void ColoredLayerDialog::setConnection() {
    qDebug() << "setConnection called!!";
    // The slider drives both the spin box and the viewer's layer. The spin box reaches the viewer
    // only through updateSlider setting the slider, and both slots compare values first, so the
    // pair never loops.
    connect(verticalSlider_layer_height, &QSlider::valueChanged, this,
            &ColoredLayerDialog::updateLayer);
    connect(verticalSlider_layer_height, &QSlider::valueChanged, host_->panelView(),
            &Viewer::SetLayer);
    connect(spinBox_current_layer, qOverload<int>(&QSpinBox::valueChanged), this,
            &ColoredLayerDialog::updateSlider);
    // The lambda calls addLayer with its defaults, so the row goes at the slider's layer and into
    // the plan, and clicked's checked argument never reaches pLayerNr.
    connect(pushButton_add, &QPushButton::clicked, this, [this]() { addLayer(); });
    connect(pushButton_delete, &QPushButton::clicked, this, &ColoredLayerDialog::deleteLayer);
    connect(pushButton_reset, &QPushButton::clicked, this, &ColoredLayerDialog::resetLayer);
    connect(pushButton_equalize, &QPushButton::clicked, this, &ColoredLayerDialog::equalize);
    connect(tableWidget_layer_view, &QTableWidget::itemClicked, this,
            &ColoredLayerDialog::layerClicked);
    connect(tableWidget_layer_view, &QTableWidget::itemChanged, this,
            &ColoredLayerDialog::layerChanged);
    connect(spinBox_equalize_num, &SpinBoxControl::enterPressed, this,
            &ColoredLayerDialog::equalize);
}

std::vector<CartridgeBand>& ColoredLayerDialog::plan() {
    // A reference to the window's own list: every change here edits the plan in place.
    return host_->panelView()->mainWindow->coloredLayerList();
}

int ColoredLayerDialog::cartridgeCount() const {
    // Never below 1, so the index checks and the i % count in equalize always have a non-zero
    // divisor.
    return std::max(1, CartridgeStatus::getCartridgeCount());
}

int ColoredLayerDialog::layerOfRow(int row) const {
    const QTableWidgetItem* item = tableWidget_layer_view->item(row, 0);
    // A row without a layer item reads as layer 0.
    return item ? item->text().toInt() : 0;
}

void ColoredLayerDialog::repaintView() { host_->panelView()->update(); }

bool ColoredLayerDialog::prepareLayers() {
    Viewer* view = host_->panelView();
    VolumeContainer* models = view->scene();
    if (!models || models->count() == 0) return false;
    if (!host_->prepareSupportGrid()) return false;
    ZELKfffProcessor* processor = view->mainWindow->processor();
    if (!processor || processor->configs.empty() || processor->configs[0].layerThickness <= 0)
        return false;
    const int thickness = processor->configs[0].layerThickness;  // µm
    // Integer layers, truncated: a 10000 µm tall scene with 150 µm layers gives topLayer_ 66, not
    // 67.
    topLayer_ = models->maxCorner.z / thickness;
    // A model lower than one layer leaves no layer between Start and End to plan.
    if (topLayer_ < 1) return false;

    const int middle = topLayer_ / 2;
    SupportEditLayer& editLayer = processor->supportEditLayer;
    // The support layer is built at the middle layer's height in µm, and the display gets the same
    // height in mm. For example, topLayer_ 50 and 200 µm layers give middle 25, so 5000 µm and 5.0
    // mm.
    editLayer.buildAtHeight(&models->supportGrid, thickness * middle);
    view->editSupportDisplay.build(models->supportGrid, editLayer, thickness * middle / 1000.0);
    // The layer plane of the colour-by-layer view, also when the slider stood at middle.
    view->buildLayer(middle);
    // Done last, so that the plan already matches the rows that showLayers will create.
    keepShownRows();
    return true;
}

void ColoredLayerDialog::showLayers() {
    const int middle = topLayer_ / 2;
    verticalSlider_layer_height->setRange(0, topLayer_);
    spinBox_current_layer->setRange(0, topLayer_);
    verticalSlider_layer_height->setValue(middle);
    // For example, topLayer_ 50 allows 2 .. 25 bands; a top layer under 4 still allows 2.
    spinBox_equalize_num->setRange(2, std::max(2, topLayer_ / 2));
    spinBox_equalize_num->setValue(2);
    label_max_layer->setText(QString::number(topLayer_));
    host_->panelView()->update();

    QPushButton* button = host_->selectCartridgeButton();
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    // Right-aligns the panel with the button and places its top on the button's last pixel row.
    move(corner.x() + button->width() - width(), corner.y() + button->height() - 1);
    resize(width(), host_->panelParent()->height() - 70);

    fillTableFromList();
}

int ColoredLayerDialog::shownLayer(const CartridgeBand& entry) const {
    // Negative layers show as 0, and anything above the top, 10000 included, shows as topLayer_.
    return entry.first < 0 ? 0 : std::min(entry.first, topLayer_);
}

void ColoredLayerDialog::keepShownRows() {
    std::vector<CartridgeBand>& list = plan();
    const int count = cartridgeCount();
    std::vector<CartridgeBand> kept;
    std::vector<int> shown;
    for (std::size_t i = 0; i < list.size(); ++i) {
        CartridgeBand entry = list[i];
        const int f = shownLayer(entry);
        // The first and last entries are always kept as Start and End. A middle entry is dropped
        // when it shows at 0 or at the top layer, or repeats an earlier entry's layer. For
        // example, with top 40, the entries (25,1), (25,2), (60,1) keep only the first.
        const bool sentinel = i == 0 || i + 1 == list.size();
        if (!sentinel &&
            (f <= 0 || f >= topLayer_ || std::find(shown.begin(), shown.end(), f) != shown.end())) {
            continue;
        }
        if (count >= 2) {
            // With several cartridges, an unknown index becomes cartridge 0. With one cartridge,
            // middle rows become pauses (-1) and the ends become 0.
            if (entry.second < 0 || entry.second >= count) entry.second = 0;
        } else {
            entry.second = (f > 0 && f < topLayer_) ? -1 : 0;
        }
        kept.push_back(entry);
        shown.push_back(f);
    }
    list.swap(kept);
}

void ColoredLayerDialog::fillTableFromList() {
    for (std::size_t i = 0; i < plan().size(); ++i) {
        const CartridgeBand entry = plan()[i];
        // A pause's -1 is passed as combo index 0. pInsertFlag is false because the entries are
        // already in the plan.
        addLayer(shownLayer(entry), std::max(0, entry.second), false);
    }
}

bool ColoredLayerDialog::isTableOverflowing() const {
    int height = tableWidget_layer_view->horizontalHeader()->height();
    for (int row = 0; row < tableWidget_layer_view->rowCount(); ++row) {
        height += tableWidget_layer_view->rowHeight(row);
    }
    return height > tableWidget_layer_view->viewport()->height();
}

void ColoredLayerDialog::setColumnWidths() {
    tableWidget_layer_view->setColumnWidth(0, 60);
    tableWidget_layer_view->setColumnWidth(1, isTableOverflowing() ? 120 : 138);
}

void ColoredLayerDialog::addLayer(int pLayerNr, int pCartIdx, bool pInsertFlag) {
    // -999 is the default that means "the slider's current layer".
    if (pLayerNr == -999) pLayerNr = verticalSlider_layer_height->value();
    const int count = cartridgeCount();
    if (pCartIdx >= count || pCartIdx < 0) pCartIdx = 0;

    QTableWidget* table = tableWidget_layer_view;
    int position = 0;
    // Assumes the rows are sorted by layer. The new row goes after the last smaller layer: with
    // rows 0, 20 and 40, layer 30 gets position 2. A layer that is already present returns before
    // anything changes.
    for (int row = 0; row < table->rowCount(); ++row) {
        const int layer = layerOfRow(row);
        if (layer == pLayerNr) return;
        if (layer < pLayerNr) position = row + 1;
    }
    // Combo boxes from position down move one row lower, so their row property must grow by one.
    for (int row = position; row < table->rowCount(); ++row) {
        if (auto* combo = qobject_cast<QComboBox*>(table->cellWidget(row, 1))) {
            combo->setProperty(kRowProperty, row + 1);
            combo->setFont(comboFont());
        }
    }

    // setItem fires itemChanged; filling_ keeps layerChanged from treating it as an edit.
    filling_ = true;
    table->insertRow(position);
    auto* layerItem = new QTableWidgetItem(QString::number(pLayerNr));
    // The Start and End layers cannot be edited in the table.
    if (pLayerNr == 0 || pLayerNr == topLayer_) {
        layerItem->setFlags(layerItem->flags() & ~Qt::ItemIsEditable);
    }
    table->setItem(position, 0, layerItem);
    // The cell under the combo keeps the cartridge index as text; updateDate rewrites it.
    table->setItem(position, 1, new QTableWidgetItem(QString::number(pCartIdx)));

    auto* combo = new QComboBox;
    combo->setProperty(kRowProperty, position);
    combo->setFont(comboFont());
    // On one cartridge every row between Start and End is a pause, and the plan says so too:
    // a row shown as "Pause" must make the print pause.
    int cartridge = pCartIdx;
    // End is tested first, so the top row shows End even with several cartridges; Start appears
    // only with one cartridge.
    if (pLayerNr == topLayer_) {
        combo->addItem(tr("End"));
        combo->setEnabled(false);
    } else if (count >= 2) {
        for (int k = 0; k < count; ++k) {
            combo->addItem(tr("Cartridge") + QLatin1Char(' ') + QString::number(k + 1));
        }
        combo->setCurrentIndex(pCartIdx);
    } else if (pLayerNr == 0) {
        combo->addItem(tr("Start"));
        combo->setEnabled(false);
        cartridge = 0;
    } else {
        combo->addItem(tr("Pause"));
        combo->setEnabled(false);
        cartridge = -1;
    }
    table->setCellWidget(position, 1, combo);
    // Connected after setCurrentIndex, so the initial selection does not reach updateDate.
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ColoredLayerDialog::updateDate);
    filling_ = false;

    if (pInsertFlag) {
        std::vector<CartridgeBand>& list = plan();
        // The plan entry goes in at the row's index; it is clamped to the plan's end if the plan
        // is shorter than the table.
        const std::size_t at = std::min(static_cast<std::size_t>(position), list.size());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at),
                    CartridgeBand{pLayerNr, cartridge});
    }
    repaintView();
    // Only narrows the column; deleteLayer widens it again.
    if (isTableOverflowing()) {
        tableWidget_layer_view->setColumnWidth(0, 60);
        tableWidget_layer_view->setColumnWidth(1, 120);
    }
}

void ColoredLayerDialog::removeRow(int row) {
    QTableWidget* table = tableWidget_layer_view;
    const int layer = layerOfRow(row);
    // Start and End rows are never removed.
    if (layer == 0 || layer == topLayer_) return;
    for (int later = row + 1; later < table->rowCount(); ++later) {
        if (auto* combo = qobject_cast<QComboBox*>(table->cellWidget(later, 1))) {
            combo->setProperty(kRowProperty, later - 1);
        }
    }
    table->removeRow(row);
    std::vector<CartridgeBand>& list = plan();
    // Erases the plan entry at the same index as the row.
    if (row < static_cast<int>(list.size())) list.erase(list.begin() + row);
}

void ColoredLayerDialog::deleteLayer() {
    // One removal per selected row, from the bottom up, so the rows above keep their places.
    std::vector<int> rows;
    // selectedItems lists cells, so a row whose two cells are both selected appears twice; the
    // sort and unique below remove the repeat.
    for (const QTableWidgetItem* item : tableWidget_layer_view->selectedItems()) {
        rows.push_back(item->row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) removeRow(*it);
    repaintView();
    // Restores the 138-pixel column once the rows fit again.
    if (!isTableOverflowing()) setColumnWidths();
}

void ColoredLayerDialog::resetLayer() {
    tableWidget_layer_view->setRowCount(0);
    std::vector<CartridgeBand>& list = plan();
    list.clear();
    // Rebuilds only the Start and End rows. The plan is then set directly to the -10 and 10000
    // entries, because addLayer with false leaves it alone.
    addLayer(0, 0, false);
    addLayer(topLayer_, 0, false);
    list = {{-10, 0}, {10000, 0}};
    verticalSlider_layer_height->setValue(topLayer_ / 2);
    repaintView();
}

void ColoredLayerDialog::equalize() {
    const int bands = spinBox_equalize_num->value();
    if (bands <= 1) return;
    // A plan holding more than Start and End is reset only after the user confirms; a refusal
    // leaves everything as it was.
    if (plan().size() > 2) {
        commonDialog box(this, tr("ColoredLayer_resetMessage"), 4, false, false, true, true, false,
                         false);
        if (!box.yesClicked) return;
        resetLayer();
    }
    const int count = cartridgeCount();
    int remaining = topLayer_;
    int at = 0;
    for (int i = 1; i < bands; ++i) {
        // Rounds each remaining share to the nearest layer. For example, with top 50 and 3 bands:
        // 50/3 gives 17, then 33/2 gives 17, so rows go in at 17 and 34.
        const int height = static_cast<int>(static_cast<double>(remaining) / (bands - i + 1) + 0.5);
        at += height;
        remaining -= height;
        // Cartridges cycle as i % count: with two cartridges the rows get 1 and then 0. With one
        // cartridge, addLayer turns them into pauses.
        addLayer(at, i % count, true);
    }
}

void ColoredLayerDialog::updateDate(int index) {
    auto* combo = qobject_cast<QComboBox*>(sender());
    if (!combo) return;
    const int row = combo->property(kRowProperty).toInt();
    filling_ = true;
    // filling_ stops the write to the hidden index cell from reaching layerChanged.
    if (QTableWidgetItem* item = tableWidget_layer_view->item(row, 1)) {
        item->setText(QString::number(index));
    }
    filling_ = false;
    std::vector<CartridgeBand>& list = plan();
    if (row >= 0 && row < static_cast<int>(list.size())) {
        // With one cartridge, rows after the first stay pauses (-1) whatever the combo says.
        list[row].second = (row != 0 && cartridgeCount() < 2) ? -1 : index;
    }
    repaintView();
}

void ColoredLayerDialog::layerClicked(QTableWidgetItem* item) {
    if (item && item->column() == 0) verticalSlider_layer_height->setValue(item->text().toInt());
}

void ColoredLayerDialog::layerChanged(QTableWidgetItem* item) {
    QTableWidget* table = tableWidget_layer_view;
    std::vector<CartridgeBand>& list = plan();
    // Acts only on a user edit of a layer cell while the plan and table have the same length,
    // because the plan is indexed by row.
    if (filling_ || !item || item->column() != 0 ||
        static_cast<int>(list.size()) != table->rowCount()) {
        return;
    }
    const int row = item->row();
    if (row == 0 || row == table->rowCount() - 1) return;
    const int old = list[row].first;
    bool isNumber = false;
    const int layer = item->text().toInt(&isNumber);
    const auto restore = [&]() {
        filling_ = true;
        item->setText(QString::number(old));
        filling_ = false;
    };
    // The only accepted value is a whole number from 1 to topLayer_. topLayer_ itself then fails
    // the duplicate test against the End row, so in effect 1 .. topLayer_ - 1 are accepted.
    // Anything else restores the layer held in the plan.
    if (!isNumber || layer > topLayer_ || layer < 1) {
        restore();
        return;
    }
    for (int other = 0; other < table->rowCount(); ++other) {
        if (other != row && layerOfRow(other) == layer) {
            commonDialog box(this, tr("msg_overlaped_value"), 2, true, false, false, false, false,
                             false);
            restore();
            return;
        }
    }
    qDebug() << "preLayerNr : " << old << " : layerNr : " << layer;
    const auto* combo = qobject_cast<QComboBox*>(table->cellWidget(row, 1));
    const int cartridge = combo ? combo->currentIndex() : 0;
    // The edited cell is still being committed: change the rows once the edit has ended.
    QMetaObject::invokeMethod(
        this,
        [this, row, layer, cartridge]() {
            // The table may have shrunk before this runs, so the row is checked again. The row is
            // then moved by removing it and adding it again at its sorted place with the same
            // cartridge.
            if (row >= tableWidget_layer_view->rowCount()) return;
            removeRow(row);
            addLayer(layer, cartridge, true);
        },
        Qt::QueuedConnection);
}

void ColoredLayerDialog::updateLayer(int value) {
    // Comparing first ends the slider–spin-box echo after one round.
    if (spinBox_current_layer->value() != value) spinBox_current_layer->setValue(value);
}

void ColoredLayerDialog::updateSlider(int value) {
    if (verticalSlider_layer_height->value() != value) verticalSlider_layer_height->setValue(value);
}
