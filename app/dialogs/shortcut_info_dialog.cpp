/*
 * Builds the two-tab help dialog from two static row tables. buildForm creates the shared header
 * and a tab widget, then calls fillTable once per tab to lay out a three-column grid from that
 * tab's HelpRow vector. The strings are only marked for translation at compile time; each is
 * translated in the ShortcutInfoDialog context when its label is made. One rule counter runs
 * across both tabs, so the tabs are filled in order inside a single loop. The constructor then
 * selects the first tab and blocks in exec until the dialog closes.
 */
#include "app/dialogs/shortcut_info_dialog.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

#include "app/dialogs/dialog_header.h"

namespace {

// One row of a help table: the view's name (on a group's first row only), the key or mouse
// action and what it does. Translated in the dialog's context when shown.
struct HelpRow {
    // A null view marks the row as continuing the group above it; fillTable uses this to size the
    // view cell.
    const char* view;
    const char* key;
    const char* description;
};

// Marks a literal for translation extraction and yields it unchanged; the lookup happens later, in
// fillTable.
#define SHORTCUT_TEXT(text) QT_TRANSLATE_NOOP("ShortcutInfoDialog", text)

// Three groups of 6, 8 and 6 rows, so the mouse tab has 20 body rows.
const std::vector<HelpRow> kMouseRows = {
    {SHORTCUT_TEXT("Model"), SHORTCUT_TEXT("Wheel"), SHORTCUT_TEXT("Zooms camera")},
    {nullptr, SHORTCUT_TEXT("Left double click"), SHORTCUT_TEXT("Zooms camera to fit the model")},
    {nullptr, SHORTCUT_TEXT("Right"), SHORTCUT_TEXT("Rotates camera")},
    {nullptr, SHORTCUT_TEXT("Shift + Right"), SHORTCUT_TEXT("Translates camera")},
    {nullptr, SHORTCUT_TEXT("Middle"), SHORTCUT_TEXT("Zooms camera to fit the model")},
    {nullptr, SHORTCUT_TEXT("Shift + Middle"), SHORTCUT_TEXT("Zooms on region for camera")},
    {SHORTCUT_TEXT("Supoort Edit"), SHORTCUT_TEXT("Left"),
     SHORTCUT_TEXT("Constructs support on edit plane")},
    {nullptr, SHORTCUT_TEXT("Ctrl + Left"), SHORTCUT_TEXT("Removes support on edit plane")},
    {nullptr, SHORTCUT_TEXT("Wheel"), SHORTCUT_TEXT("Zooms camera")},
    {nullptr, SHORTCUT_TEXT("Left double click"), SHORTCUT_TEXT("Zooms camera to fit the model")},
    {nullptr, SHORTCUT_TEXT("Right"), SHORTCUT_TEXT("Rotates camera")},
    {nullptr, SHORTCUT_TEXT("Shift + Right"), SHORTCUT_TEXT("Translates camera")},
    {nullptr, SHORTCUT_TEXT("Middle"), SHORTCUT_TEXT("Zooms camera to fit the model")},
    {nullptr, SHORTCUT_TEXT("Shift + Middle"), SHORTCUT_TEXT("Zooms on region for camera")},
    {SHORTCUT_TEXT("Layer"), SHORTCUT_TEXT("Wheel"), SHORTCUT_TEXT("Zooms camera")},
    {nullptr, SHORTCUT_TEXT("Left double click"), SHORTCUT_TEXT("Zooms camera to fit the model")},
    {nullptr, SHORTCUT_TEXT("Right"), SHORTCUT_TEXT("Rotates camera")},
    {nullptr, SHORTCUT_TEXT("Shift + Right"), SHORTCUT_TEXT("Translates camera")},
    {nullptr, SHORTCUT_TEXT("Middle"), SHORTCUT_TEXT("Zooms camera to fit the model")},
    {nullptr, SHORTCUT_TEXT("Shift + Middle"), SHORTCUT_TEXT("Zooms on region for camera")},
};

// Three groups of 4, 3 and 2 rows.
const std::vector<HelpRow> kKeyRows = {
    {SHORTCUT_TEXT("Model"), SHORTCUT_TEXT("1"), SHORTCUT_TEXT("Show mesh grid")},
    {nullptr, SHORTCUT_TEXT("Delete"), SHORTCUT_TEXT("Remove the selected model")},
    {nullptr, SHORTCUT_TEXT("M"), SHORTCUT_TEXT("Merge the selected models")},
    {nullptr, SHORTCUT_TEXT("S"), SHORTCUT_TEXT("Splits the merged model")},
    {SHORTCUT_TEXT("Supoort Edit"), SHORTCUT_TEXT("1"), SHORTCUT_TEXT("Show mesh grid")},
    {nullptr, SHORTCUT_TEXT("Up"), SHORTCUT_TEXT("Moves support edit plane up")},
    {nullptr, SHORTCUT_TEXT("Down"), SHORTCUT_TEXT("Moves support edit plane down")},
    {SHORTCUT_TEXT("Layer"), SHORTCUT_TEXT("Up"), SHORTCUT_TEXT("Moves layer slide bar up")},
    {nullptr, SHORTCUT_TEXT("Down"), SHORTCUT_TEXT("Moves layer slide bar down")},
};

QFont tableFont(bool bold) {
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(bold);
    return font;
}

// Plain text shows each entry exactly as written, never as markup.
QLabel* tableLabel(const QString& text, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(tableFont(bold));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A 5-pixel horizontal line across the three columns at row.
void addRule(QGridLayout* grid, int row, const QString& name, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(5);
    // Spanning columns 0 to 2 draws the rule under the whole table, not only the view column.
    grid->addWidget(line, row, 0, 1, 3);
}

// Fills one tab's frame with its table: the bold header row, a rule, then each view's group
// (its name once, beside all of the group's rows) followed by a rule. lineNumber names the
// rules "line", "line_2", ... across both tabs.
void fillTable(QFrame* frame, QGridLayout* grid, const char* keyHeading,
               const std::vector<HelpRow>& rows, int& lineNumber) {
    // Returns the current number and then advances it. 1 gives "line" and 2 gives "line_2", so the
    // mouse tab takes line to line_4 and the key tab takes line_5 to line_8.
    auto ruleName = [&lineNumber] {
        const int n = lineNumber++;
        return n == 1 ? QStringLiteral("line") : QStringLiteral("line_%1").arg(n);
    };
    auto translate = [](const char* text) {
        return QCoreApplication::translate("ShortcutInfoDialog", text);
    };
    grid->addWidget(tableLabel(translate(SHORTCUT_TEXT("View")), true, frame), 0, 0);
    grid->addWidget(tableLabel(translate(keyHeading), true, frame), 0, 1);
    grid->addWidget(tableLabel(translate(SHORTCUT_TEXT("Description")), true, frame), 0, 2);
    addRule(grid, 1, ruleName(), frame);

    int row = 2;
    std::size_t i = 0;
    // Trace for kMouseRows: the header is at row 0 and its rule at 1. The first group fills rows 2
    // to 7 with its rule at 8, the second fills rows 9 to 16 with a rule at 17, and the last fills
    // rows 18 to 23 with its rule at 24.
    while (i < rows.size()) {
        // A group is row i plus every following row with no view, so row 0 opens the first group
        // whatever its view field holds.
        std::size_t end = i + 1;
        while (end < rows.size() && rows[end].view == nullptr) ++end;
        const int groupRows = static_cast<int>(end - i);
        QLabel* view = tableLabel(translate(rows[i].view), false, frame);
        view->setMaximumWidth(150);
        grid->addWidget(view, row, 0, groupRows, 1);
        for (std::size_t k = i; k < end; ++k, ++row) {
            grid->addWidget(tableLabel(translate(rows[k].key), false, frame), row, 1);
            grid->addWidget(tableLabel(translate(rows[k].description), false, frame), row, 2);
        }
        // row++ puts the rule on the row after the group's last row and moves row past it, so the
        // next group starts below the rule.
        addRule(grid, row++, ruleName(), frame);
        i = end;
    }
}

#undef SHORTCUT_TEXT

}  // namespace

ShortcutInfoDialog::ShortcutInfoDialog(QWidget* parent) : QDialog(parent) {
    buildForm();
    makeFrameless(this);
    // Index 0 is the mouse tab, the first one added in buildForm.
    tabWidget->setCurrentIndex(0);
    exec();
}

ShortcutInfoDialog::~ShortcutInfoDialog() = default;

void ShortcutInfoDialog::buildForm() {
    setObjectName(QStringLiteral("ShortcutInfoDialog"));
    setWindowModality(Qt::ApplicationModal);
    resize(744, 588);
    setWindowTitle(tr("Mouse Control / Shortcut Key"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFont(tableFont(false));
    // The ID selector limits the grey background and border to the object named frame. The QFrames
    // nested inside it, the table frames and the rules, keep their own look.
    frame->setStyleSheet(
        QStringLiteral("#frame{\nbackground-color: rgb(224,224,224);\nborder-width: 1px;\n"
                       "border-color: rgb(0, 0, 0);}"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);

    const DialogHeader header = buildDialogHeader(frame, tr("Mouse Control / Shortcut Key"));
    connect(header.closeButton, &QPushButton::clicked, this, &ShortcutInfoDialog::dialogClose);
    frameLayout->addWidget(header.header);

    auto* body = new QFrame(frame);
    body->setObjectName(QStringLiteral("body"));
    body->setFrameShape(QFrame::NoFrame);
    frameLayout->addWidget(body);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);

    tabWidget = new QTabWidget(body);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setFont(tableFont(true));
    tabWidget->setFocusPolicy(Qt::NoFocus);
    bodyLayout->addWidget(tabWidget);

    // Starting at 1 names the first rule "line", with no number.
    int lineNumber = 1;
    struct Tab {
        const char* tabName;
        const char* frameName;
        const char* gridName;
        const char* title;
        const char* keyHeading;
        const std::vector<HelpRow>* rows;
    };
    // Titles and key headings are marked with QT_TR_NOOP and translated where they are used: tr
    // translates the tab title, and fillTable translates the heading in the same context.
    const Tab tabs[] = {
        {"tab_2", "frame_2", "gridLayout_2", QT_TR_NOOP("Mouse Control"),
         QT_TR_NOOP("Key + Mouse Control"), &kMouseRows},
        {"tab_3", "frame_3", "gridLayout_4", QT_TR_NOOP("Shortcut Key"), QT_TR_NOOP("Key"),
         &kKeyRows},
    };
    for (const Tab& tab : tabs) {
        // The page is created without a parent; addTab makes the tab widget its parent.
        auto* page = new QWidget();
        page->setObjectName(QLatin1String(tab.tabName));
        auto* pageLayout = new QVBoxLayout(page);
        auto* tableFrame = new QFrame(page);
        tableFrame->setObjectName(QLatin1String(tab.frameName));
        tableFrame->setFont(tableFont(false));
        pageLayout->addWidget(tableFrame);
        // The stretch below the table keeps it at the top of the page when the tab is taller than
        // the table.
        pageLayout->addStretch();
        auto* grid = new QGridLayout(tableFrame);
        grid->setObjectName(QLatin1String(tab.gridName));
        fillTable(tableFrame, grid, tab.keyHeading, *tab.rows, lineNumber);
        tabWidget->addTab(page, tr(tab.title));
    }
}

void ShortcutInfoDialog::dialogClose() { close(); }

void ShortcutInfoDialog::showEvent(QShowEvent*) { centerOnParent(this); }

void ShortcutInfoDialog::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void ShortcutInfoDialog::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }
