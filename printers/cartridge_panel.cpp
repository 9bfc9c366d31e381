/*
 * Builds the cartridge panel's rows inside a frame. deleteFilaInfo empties the frame and gives it
 * a fresh vertical layout, and addFilaInfo appends one row to that layout. refreshFilaInfo copies
 * the cartridge list and colours under the status lock, then clears the panel and adds every row
 * in list order.
 */
#include "printers/cartridge_panel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QSpacerItem>
#include <QStringList>
#include <QVBoxLayout>

#include "profiles/cartridge_status.h"

namespace cartridgepanel {

namespace {

// Also the bar's own background, so the gaps between cells and the unfilled cells share one
// colour.
const QString kEmptyCell = QStringLiteral("background-color: rgb(36, 78, 120);");
// Cells j < filaRemainCnt are filled: a count of 4 fills cells 0 to 3 and leaves 4 to 9 empty; a
// count of 0 or less fills none, and 10 or more fills all.
constexpr int kCells = 10;

bool isStateText(const QString& material) {
    return material == QLatin1String("No Info.") || material == QLatin1String("Finding..");
}

QFrame* makeBar(QFrame* row, int idx, int filaRemainCnt, const QString& rgb) {
    const QString number = QString::number(idx);
    auto* bar = new QFrame(row);
    bar->setObjectName(QStringLiteral("filaRemainsSub_") + number);
    bar->setMinimumHeight(20);
    bar->setFrameShape(QFrame::NoFrame);
    bar->setStyleSheet(kEmptyCell);
    auto* layout = new QHBoxLayout(bar);
    layout->setObjectName(QStringLiteral("horizontal_filaRemainsSub_") + number);
    layout->setSpacing(1);
    layout->setContentsMargins(1, 1, 1, 1);
    // rgb is the text between the parentheses, for example "255, 0, 0", so it needs no brackets of
    // its own.
    const QString filled = QStringLiteral("background-color: rgb(") + rgb + QStringLiteral(");");
    for (int j = 0; j < kCells; ++j) {
        auto* cell = new QLabel(bar);
        cell->setObjectName(QStringLiteral("fila_") + number + QString::number(j));
        cell->setMaximumWidth(4);
        cell->setStyleSheet(j < filaRemainCnt ? filled : kEmptyCell);
        layout->addWidget(cell);
    }
    return bar;
}

QLabel* makeOpenMaterialIcon(QFrame* row) {
    auto* icon = new QLabel(row);
    icon->setObjectName(QStringLiteral("label_openMaterialImg"));
    icon->setMaximumSize(25, 25);
    icon->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    icon->setAutoFillBackground(false);
    icon->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0%)"));
    icon->setPixmap(QPixmap(QStringLiteral(":/tavinP/Resources/open_material.png")));
    icon->setScaledContents(true);
    return icon;
}

QLabel* makeMaterialLabel(QFrame* row, const QString& material) {
    auto* label = new QLabel(material, row);
    label->setObjectName(QStringLiteral("filaInfo"));
    // The material is the printer's text: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    label->setStyleSheet(QStringLiteral("background-color: none;\n color: rgb(255, 255, 255);"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return label;
}

}  // namespace

void deleteFilaInfo(QFrame* frame) {
    // The layout goes first, so it is not among the children deleted next; the children are copied
    // before deletion because each delete shrinks the frame's own list.
    delete frame->layout();
    const QObjectList children = frame->children();
    for (QObject* child : children) delete child;
    // The frame is left with no layout after the deletions, and addFilaInfo finds this new one by
    // its name.
    auto* layout = new QVBoxLayout(frame);
    layout->setObjectName(QStringLiteral("vertical_filaInfo"));
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
}

void addFilaInfo(QFrame* frame, int idx, int filaRemainCnt, const QString& rgb,
                 const QString& material) {
    // Each row's own layout has a different name, so this search matches only the frame's column
    // layout. Without one, the frame is cleared and given a new column first.
    auto* rows = frame->findChild<QVBoxLayout*>(QStringLiteral("vertical_filaInfo"));
    if (!rows) {
        deleteFilaInfo(frame);
        rows = frame->findChild<QVBoxLayout*>(QStringLiteral("vertical_filaInfo"));
    }
    const QString number = QString::number(idx);
    auto* row = new QFrame(frame);
    row->setObjectName(QStringLiteral("filaRemains_") + number);
    row->setMinimumHeight(20);
    row->setFrameShape(QFrame::NoFrame);
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(QStringLiteral("horizontal_filaRemains_") + number);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // A state text gets neither a bar nor an icon, only the label.
    if (!isStateText(material)) {
        if (CartridgeStatus::isOpenMaterialDetected()) {
            layout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
            layout->addWidget(makeOpenMaterialIcon(row));
        } else {
            layout->addWidget(makeBar(row, idx, filaRemainCnt, rgb));
        }
    }
    layout->addWidget(makeMaterialLabel(row, material));
    rows->addWidget(row);
}

bool refreshFilaInfo(QFrame* frame) {
    QList<CartridgeInfo> entries;
    QStringList colours;
    {
        // The entries and their display colours of one and the same report.
        CartridgeStatusLocker lock;
        entries = CartridgeStatus::getCartridgeList();
        for (int i = 0; i < entries.size(); ++i) {
            colours << CartridgeStatus::getCartridgeColorString(i);
        }
    }
    // An empty list keeps the rows already shown instead of blanking the panel.
    if (entries.isEmpty()) return false;
    deleteFilaInfo(frame);
    for (int i = 0; i < entries.size(); ++i) {
        // colours was filled by the same loop bound as entries, so colours[i] always belongs to
        // entries[i].
        addFilaInfo(frame, i, CartridgeStatus::remainSteps(entries[i]), colours[i],
                    entries[i].material);
    }
    return true;
}

}  // namespace cartridgepanel
