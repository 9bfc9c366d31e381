/*
 * Builds and runs the cartridge information dialog. The constructor resets the cartridge entries,
 * reads them from the current printer behind a progress box when its model matches the window's,
 * then draws one row per entry with rebuildRows. A colour button is matched to its cartridge by
 * the number in its object name. clickedColorSetting asks for a colour (from the test chooser when
 * one is set), stores it in CartridgeStatus and rebuilds the rows. Ticking the box only redraws;
 * OK writes the switch and emits customColorChanged, which makes the host refresh its panel.
 */
#include "printers/cartridge_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "printers/printer_dialog_header.h"
#include "printers/printer_host.h"
#include "printers/printer_progress.h"
#include "profiles/cartridge_status.h"

namespace {

// A function-local static, so it exists on first use. It is shared by every dialog and by
// ScopedColorChooser.
CartridgeDialog::ColorChooser& colorChooser() {
    static CartridgeDialog::ColorChooser chooser;
    return chooser;
}

const QString kArial = QStringLiteral("Arial");

// Every selector names buttonOK, so the rules reach only the button with that object name,
// including its hover, pressed and disabled looks.
const char* const kOkStyle =
    "QPushButton#buttonOK { background-color: rgb(100,100,100); color: rgb(255, 255, 255);"
    " border-radius: 5px; }\n"
    "QPushButton#buttonOK:hover { background-color: grey; }\n"
    "QPushButton#buttonOK:pressed { background-color: rgb(85,85,85); }\n"
    "QPushButton#buttonOK:disabled { background-color: rgb(160,160,160); }";

// Appended to each cell's background rule, filled or empty alike.
const QString kCellBorder =
    QStringLiteral(" border-style: solid; border-color: rgb(70,70,70); border-width: 1px;");

// The printer's colour of a cartridge as "red,green,blue" numbers; an empty or unreadable
// answer gives the default colour, as it does on the main panel.
QString printerColorText(const CartridgeInfo& entry) {
    QColor color(230, 240, 50);
    parseColorText(entry.color, color);
    // The text is rebuilt from QColor's numbers, so whatever entry.color held never goes into a
    // style sheet as it is.
    return colorToText(color);
}

// Draws the remaining filament as ten cells: the first steps cells take rgb and the rest stay
// grey. For example, steps 3 fills cells 0–2 and leaves 3–9 grey; steps 0 or less leaves every
// cell grey, and 10 or more fills them all.
QFrame* makeBar(QWidget* parent, int i, int steps, const QString& rgb) {
    const QString number = QString::number(i);
    auto* bar = new QFrame(parent);
    bar->setObjectName(QStringLiteral("filaRemainsSub_") + number);
    bar->setMinimumHeight(30);
    bar->setFrameShape(QFrame::NoFrame);
    // The #name selector keeps the grey rounded style on the bar itself; a rule without a selector
    // would cascade into every cell.
    bar->setStyleSheet(QStringLiteral("#filaRemainsSub_") + number +
                       QStringLiteral("{background-color: rgb(200, 200, 200);border-style: solid; "
                                      "border-color: rgb(150, 150, 150); border-width: 1px; "
                                      "border-radius: 3px;}"));
    auto* layout = new QHBoxLayout(bar);
    layout->setObjectName(QStringLiteral("horizontal_filaRemainsSub_") + number);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    const QString filled = QStringLiteral("background-color: rgb(") + rgb + QStringLiteral(");");
    const QString empty = QStringLiteral("background-color: rgb(200,200,200);");
    for (int j = 0; j < 10; ++j) {
        auto* cell = new QLabel(bar);
        cell->setObjectName(QStringLiteral("fila_") + number + QString::number(j));
        // Cells at most 6 px wide, so ten of them with 2 px spacing and 4 px margins stay a narrow
        // strip.
        cell->setMaximumWidth(6);
        cell->setStyleSheet((j < steps ? filled : empty) + kCellBorder);
        layout->addWidget(cell);
    }
    return bar;
}

}  // namespace

// Replaces the shared chooser for every dialog opened from now on.
void CartridgeDialog::setColorChooser(ColorChooser chooser) { colorChooser() = std::move(chooser); }

// Saves the chooser in place, then installs the new one; the destructor puts the saved one back,
// so nested scopes undo correctly when destroyed in reverse order.
CartridgeDialog::ScopedColorChooser::ScopedColorChooser(ColorChooser chooser)
    : previous(colorChooser()) {
    setColorChooser(std::move(chooser));
}

CartridgeDialog::ScopedColorChooser::~ScopedColorChooser() { setColorChooser(previous); }

CartridgeDialog::CartridgeDialog(PrinterHost& host) : QDialog(host.printerWindow()), host(host) {
    buildForm();
    // Every close, by OK or by the header's close button, destroys the dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    makeFrameless(this);
    setModal(true);

    connect(buttonOK, &QPushButton::clicked, this, &CartridgeDialog::clickedOK);
    connect(buttonClose, &QPushButton::clicked, this, &QDialog::close);
    connect(checkBox_usingCustomColor, &QCheckBox::stateChanged, this,
            &CartridgeDialog::stateChanged_usingCustomColor);
    // The lambda uses host, which must outlive the dialog; the connection goes away with the
    // dialog.
    connect(this, &CartridgeDialog::customColorChanged, this,
            [this] { this->host.refreshFilaInfo(); });

    // Must come before the reading, which writes over these entries; without a reading they stay
    // at their defaults.
    CartridgeStatus::initCartridgeInfoForMachine();
    // The cartridges of a printer of another model would not match the window's cartridges.
    const PrinterInfo printer = host.currentPrinter();
    if (printer.model == host.currentPrinterModel()) {
        // Asked off the GUI thread behind a progress box; a cancelled reading leaves the
        // defaults, as a printer that did not answer does.
        const CartridgeInfoReader reader = host.cartridgeInfoReader();
        // reader and printer are locals captured by reference, so run must not return while the
        // lambda can still use them. The reading's result is ignored.
        printerprogress::run(host.printerWindow(),
                             [&reader, &printer] { reader.readFromPrinter(printer); });
        // Refreshed whether or not the reading wrote anything.
        host.refreshFilaInfo();
    }
    // Rows are drawn while the box is still unticked, so the bars use printer colours. If the
    // stored switch is on, setChecked then emits stateChanged and the rows are rebuilt in custom
    // colours; if it is off there is no signal and the first rows already fit.
    rebuildRows();
    checkBox_usingCustomColor->setChecked(CartridgeStatus::usingCustomColor());
}

void CartridgeDialog::buildForm() {
    setObjectName(QStringLiteral("CartridgeDialog"));
    setWindowTitle(QStringLiteral("CartridgeDialog"));
    resize(279, 173);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setStyleSheet(
        QStringLiteral("#frame { background-color: rgb(224, 224, 224); border: 1px solid "
                       "rgb(0, 0, 0); }"));
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    // One-pixel margins keep the header and body inside the frame's 1 px border.
    frameLayout->setContentsMargins(1, 1, 1, 1);

    const PrinterDialogHeader header = addPrinterDialogHeader(
        frame, frameLayout, tr("Cartridge information"), QFont(kArial, 10, QFont::Bold));
    buttonClose = header.close;
    header.title->setMinimumHeight(30);

    auto* body = new QFrame(frame);
    body->setObjectName(QStringLiteral("body"));
    auto* bodyLayout = new QVBoxLayout(body);

    auto* useRow = new QHBoxLayout;
    auto* useLabel = new QLabel(tr("Use custom color"), body);
    useLabel->setObjectName(QStringLiteral("label_use_custom_color"));
    useLabel->setFont(QFont(kArial, 9, QFont::Bold));
    useLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    checkBox_usingCustomColor = new QCheckBox(body);
    checkBox_usingCustomColor->setObjectName(QStringLiteral("checkBox_usingCustomColor"));
    checkBox_usingCustomColor->setMinimumSize(18, 18);
    useRow->addWidget(useLabel, 1);
    useRow->addWidget(checkBox_usingCustomColor);
    bodyLayout->addLayout(useRow);

    auto* line = new QFrame(body);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    bodyLayout->addWidget(line);

    frame_CartridgeInfo = new QFrame(body);
    frame_CartridgeInfo->setObjectName(QStringLiteral("frame_CartridgeInfo"));
    bodyLayout->addWidget(frame_CartridgeInfo);
    // Takes the leftover height so the OK row stays at the bottom.
    bodyLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* okRow = new QHBoxLayout;
    buttonOK = new QPushButton(tr("OK"), body);
    buttonOK->setObjectName(QStringLiteral("buttonOK"));
    buttonOK->setMinimumSize(70, 28);
    buttonOK->setFont(QFont(kArial, 10, QFont::Bold));
    buttonOK->setCursor(Qt::PointingHandCursor);
    // Enter presses OK.
    buttonOK->setDefault(true);
    buttonOK->setFlat(true);
    buttonOK->setStyleSheet(QLatin1String(kOkStyle));
    okRow->addStretch();
    okRow->addWidget(buttonOK);
    okRow->addStretch();
    bodyLayout->addLayout(okRow);
    frameLayout->addWidget(body);
}

void CartridgeDialog::rebuildRows() {
    // The colour button that asked for this rebuild is still handling its click: the old rows
    // go when the event loop next runs, the old layout (which owns no widget) at once.
    delete frame_CartridgeInfo->layout();
    for (QObject* child : frame_CartridgeInfo->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            widget->hide();
            widget->deleteLater();
        }
    }
    // A frame takes only one layout, which is why the old one had to be deleted first.
    auto* rows = new QVBoxLayout(frame_CartridgeInfo);
    rows->setObjectName(QStringLiteral("vertical_CartridgeInfo"));
    rows->setSpacing(6);
    rows->setContentsMargins(2, 6, 2, 6);

    // Read once, so every bar of this rebuild takes its colour from the same source.
    const bool custom = checkBox_usingCustomColor->isChecked();
    // One row per entry; an empty list leaves the frame with no rows.
    const QList<CartridgeInfo> entries = CartridgeStatus::getCartridgeList();
    for (int i = 0; i < entries.size(); ++i) {
        const QString number = QString::number(i);
        auto* row = new QHBoxLayout;
        row->setObjectName(QStringLiteral("horizontal_filaRemains"));
        row->setSpacing(6);
        row->setContentsMargins(0, 0, 0, 0);

        // Numbered from 1 for the user: entry 0 reads Cartridge1.
        auto* category = new QLabel(tr("Cartridge") + QString::number(i + 1), frame_CartridgeInfo);
        category->setObjectName(QStringLiteral("categoryNumber_") + number);
        category->setFont(QFont(kArial, 9, QFont::Bold));
        category->setFixedWidth(90);
        row->addWidget(category);

        // An entry reading "No Info." gets no bar, only its label, material text and colour
        // button.
        if (entries[i].material != QLatin1String("No Info.")) {
            // Numbers read from the printer's answer, as the main panel draws them: the answer
            // itself never reaches a style sheet.
            const QString rgb =
                custom ? CartridgeStatus::getCustomColorString(i) : printerColorText(entries[i]);
            row->addWidget(
                makeBar(frame_CartridgeInfo, i, CartridgeStatus::remainSteps(entries[i]), rgb));
        }

        auto* material = new QLabel(entries[i].material, frame_CartridgeInfo);
        material->setObjectName(QStringLiteral("filaInfo"));
        // The printer's text: never read as markup.
        material->setTextFormat(Qt::PlainText);
        material->setFont(QFont(kArial, 9, QFont::Bold));
        material->setAlignment(Qt::AlignCenter);
        material->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        row->addWidget(material);

        // The button always shows the custom colour, even while the box is unticked. Its name
        // carries the cartridge number after the underscore for clickedColorSetting to read.
        auto* colour = new QPushButton(QStringLiteral("..."), frame_CartridgeInfo);
        colour->setObjectName(QStringLiteral("pushButtonColorSetting_") + number);
        colour->setFixedSize(20, 20);
        colour->setStyleSheet(QStringLiteral("background-color: rgb(") +
                              CartridgeStatus::getCustomColorString(i) + QStringLiteral("); "));
        connect(colour, &QPushButton::clicked, this, &CartridgeDialog::clickedColorSetting);
        row->addWidget(colour);

        rows->addLayout(row);
    }
}

// The cartridge number comes from the sender's name: "pushButtonColorSetting_2" splits at '_' and
// value(1) gives 2. A name with no number there, or a direct call with no sender, does nothing.
void CartridgeDialog::clickedColorSetting() {
    const QObject* button = sender();
    if (!button) return;
    bool ok = false;
    const int i = button->objectName().split(QLatin1Char('_')).value(1).toInt(&ok);
    if (!ok) return;
    const QColor current = CartridgeStatus::getCustomColor(i);
    // An empty chooser falls back to QColorDialog; an invalid colour from either one means the
    // choice was cancelled, and the stored colour stays.
    const QColor chosen =
        colorChooser() ? colorChooser()(current) : QColorDialog::getColor(current);
    if (!chosen.isValid()) return;
    // Stored at once, not on OK; closing without OK keeps the new colour.
    CartridgeStatus::setCustomColor(i, chosen);
    rebuildRows();
}

// The only place the switch is written: closing by the header button drops a changed tick.
void CartridgeDialog::clickedOK() {
    CartridgeStatus::setUsingCustomColor(checkBox_usingCustomColor->isChecked());
    emit customColorChanged();
    close();
}

// Only redraws; nothing is stored until OK.
void CartridgeDialog::stateChanged_usingCustomColor() { rebuildRows(); }

// A press and the moves after it drag the frameless dialog through drag.
void CartridgeDialog::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void CartridgeDialog::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

// Centred over the parent each time it is shown.
void CartridgeDialog::showEvent(QShowEvent* event) {
    Q_UNUSED(event);
    centerOnParent(this);
}
