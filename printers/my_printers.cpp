#include "printers/my_printers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "printers/add_ip_address.h"
#include "printers/add_my_printer.h"
#include "printers/printer_dialog_header.h"
#include "printers/printer_list_file.h"
#include "widgets/common_dialog.h"
#include "widgets/label_control.h"

namespace {

const QString kArial = QStringLiteral("Arial");

// Only the printer's name is the user's to edit in place: the type, model and address describe
// the printer itself, and a changed one would lose it.
class NameOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.column() != MyPrinters::kPrinterName) return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        QStyledItemDelegate::setModelData(editor, model, index);
        // A pasted line break would split the name's line in the file.
        const QString text = index.data(Qt::EditRole).toString();
        const QString clean = withoutLineControls(text);
        if (clean != text) model->setData(index, clean, Qt::EditRole);
    }
};

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(90, 28);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

labelControl* makeLink(QWidget* parent, const char* name, const QString& text) {
    auto* link = new labelControl(parent);
    link->setObjectName(QLatin1String(name));
    link->setText(text);
    link->setCursor(Qt::PointingHandCursor);
    // Drawn as a link (link colour, underlined), so that it does not read as plain text.
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    link->setStyleSheet(QStringLiteral("color: rgb(0, 90, 190);"));
    return link;
}

}  // namespace

MyPrinters::MyPrinters(QWidget* parent, const PrinterModelMap* modelMap)
    : QDialog(parent), modelMap(modelMap) {
    buildForm();
    connect(openAddMyPrinter, &labelControl::labelClicked, this, &MyPrinters::showAddNetPrinter);
    connect(openAddUSBPrinter, &labelControl::labelClicked, this, &MyPrinters::showAddUSBPrinter);
    connect(buttonOK, &QPushButton::clicked, this, &MyPrinters::clickedOK);
    connect(myPrinters, &QTreeWidget::itemDoubleClicked, this, &MyPrinters::doubleClickAction);
    connect(myPrinters, &QTreeWidget::itemClicked, this, &MyPrinters::clickAction);
    connect(myPrinters->model(), &QAbstractItemModel::dataChanged, this,
            &MyPrinters::itemDataChanged);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(buttonClose, &QPushButton::clicked, this, &QDialog::close);
}

void MyPrinters::buildForm() {
    setObjectName(QStringLiteral("MyPrinters"));
    setWindowTitle(QStringLiteral("MyPrinters"));
    resize(579, 376);
    makeFrameless(this);
    setWindowModality(Qt::ApplicationModal);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    const PrinterDialogHeader header =
        addPrinterDialogHeader(this, outer, tr("My Printers"), QFont(kArial, 10));
    buttonClose = header.close;

    auto* body = new QFrame(this);
    body->setObjectName(QStringLiteral("body"));
    auto* bodyLayout = new QVBoxLayout(body);

    myPrinters = new QTreeWidget(body);
    myPrinters->setObjectName(QStringLiteral("myPrinters"));
    myPrinters->setFont(QFont(kArial, 9));
    myPrinters->setMinimumSize(420, 260);
    myPrinters->setColumnCount(6);
    myPrinters->setIndentation(0);
    myPrinters->setItemsExpandable(false);
    myPrinters->setRootIsDecorated(false);
    myPrinters->setIconSize(QSize(10, 10));
    myPrinters->header()->setDefaultSectionSize(85);
    myPrinters->header()->setSectionsMovable(false);
    myPrinters->setHeaderLabels(
        {tr("Type"), tr("Printer Name"), tr("Model"), tr("IP"), tr("Default"), tr("Del")});
    const int widths[] = {70, 140, 100, 110, 80, 60};
    // A column is never narrower than its title needs in the font that stands in for Arial: the
    // header's size hint (which measures the title bold), or the plain title as the header draws
    // it between its margins with a letter's width to spare, so that a title never runs into the
    // next one. Noto Sans draws some plain titles wider than bold ones.
    QHeaderView* titles = myPrinters->header();
    const int margin = titles->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles);
    const auto titleRoom = [titles, margin](int column) {
        const QString title = titles->model()->headerData(column, Qt::Horizontal).toString();
        const QFontMetrics metrics = titles->fontMetrics();
        return qMax(titles->sectionSizeHint(column),
                    metrics.horizontalAdvance(title) + 2 * margin + metrics.averageCharWidth());
    };
    for (int column = 0; column < 5; ++column)
        myPrinters->setColumnWidth(column, qMax(widths[column], titleRoom(column)));
    // A network printer's address is shown whole, however wide the font draws its digits: the
    // widest address between the cell's text margins, with a letter to spare.
    const int cellMargin =
        myPrinters->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, myPrinters) + 1;
    const QFontMetrics cellText = myPrinters->fontMetrics();
    myPrinters->setColumnWidth(
        kIP, qMax(myPrinters->columnWidth(kIP),
                  cellText.horizontalAdvance(QStringLiteral("255.255.255.255")) + 2 * cellMargin +
                      cellText.averageCharWidth()));
    // The six widths add up to a few pixels more than the list shows at the dialog's size,
    // which put a horizontal scroll bar under every list, even an empty one. "Del" fills the
    // rest of the row instead, from a narrower least width; the header never makes a section
    // narrower than its least section size.
    titles->setStretchLastSection(true);
    myPrinters->setColumnWidth(5, qMax(qMax(40, titleRoom(5)), titles->minimumSectionSize()));
    // Titles wider than Arial's (a stand-in font, a longer language) widen their columns past
    // what the list shows at the dialog's size; the list then scrolls sideways and "Del" is cut
    // at its right edge. The list is at least as wide as its columns, its frame and the
    // vertical scroll bar a long list shows (as wide as the bar's own size hint, which is what
    // the list gives it), so the dialog grows with it instead.
    int columns = 0;
    for (int column = 0; column < 6; ++column) columns += myPrinters->columnWidth(column);
    const int scrollBar = myPrinters->verticalScrollBar()->sizeHint().width();
    myPrinters->setMinimumWidth(
        qMax(myPrinters->minimumWidth(), columns + 2 * myPrinters->frameWidth() + scrollBar));
    myPrinters->setItemDelegate(new NameOnlyDelegate(myPrinters));
    bodyLayout->addWidget(myPrinters);

    auto* links = new QHBoxLayout;
    openAddMyPrinter = makeLink(body, "openAddMyPrinter", tr("Add network printer"));
    openAddUSBPrinter = makeLink(body, "openAddUSBPrinter", tr("Add local printer"));
    links->addWidget(openAddMyPrinter);
    links->addWidget(openAddUSBPrinter);
    links->addStretch();
    bodyLayout->addLayout(links);

    auto* buttons = new QHBoxLayout;
    buttonOK = makeButton(body, "buttonOK", tr("OK"));
    buttonCancel = makeButton(body, "buttonCancel", tr("Cancel"));
    buttons->addStretch();
    buttons->addWidget(buttonOK);
    buttons->addWidget(buttonCancel);
    bodyLayout->addLayout(buttons);
    outer->addWidget(body);
}

void MyPrinters::showMyPrinters() {
    myPrinters->clear();
    loadFile();
    if (QTreeWidgetItem* item = myPrinters->topLevelItem(m_rowToSelect)) {
        myPrinters->setCurrentItem(item);
    }
    show();
}

void MyPrinters::showAddNetPrinter() {
    auto* dialog = new AddMyPrinter(this, modelMap, ports);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &AddMyPrinter::sigAddMyPrinter, this, &MyPrinters::addMyPrinterComp);
    connect(dialog, &AddMyPrinter::sigShowAddIP, this, &MyPrinters::showFindIPPrinter);
    dialog->showAddMyPrinter(QStringLiteral("Network"));
}

void MyPrinters::showAddUSBPrinter() {
    auto* dialog = new AddMyPrinter(this, modelMap, ports);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &AddMyPrinter::sigAddMyPrinter, this, &MyPrinters::addMyPrinterComp);
    connect(dialog, &AddMyPrinter::sigShowAddIP, this, &MyPrinters::showFindIPPrinter);
    dialog->showAddMyPrinter(QStringLiteral("USB"));
}

void MyPrinters::showFindIPPrinter() {
    if (!addIPAddress) {
        addIPAddress = new AddIPAddress(this, modelMap, ports);
        connect(addIPAddress, &AddIPAddress::sigAddMyPrinter, this, &MyPrinters::addMyPrinterComp);
    }
    addIPAddress->initForm();
}

void MyPrinters::addComp(const QString& connectionType, const QString& printerName,
                         const QString& ip, const QString& model, const QString& defaultYN) {
    auto* item = new QTreeWidgetItem;
    item->setText(kType, withoutLineControls(connectionType));
    item->setText(kPrinterName, withoutLineControls(printerName));
    item->setText(kModel, withoutLineControls(model));
    item->setText(kIP, withoutLineControls(ip));
    item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    item->setTextAlignment(kModel, Qt::AlignCenter);
    item->setCheckState(kDefault, defaultYN == QLatin1String("Y") ? Qt::Checked : Qt::Unchecked);
    item->setIcon(kDel, QIcon(QStringLiteral(":/tavinP/Resources/cancel.png")));
    myPrinters->addTopLevelItem(item);
    myPrinters->setCurrentItem(item);
    myPrinters->viewport()->update();
}

bool MyPrinters::containsAddress(const QString& ip) {
    hasDefault = false;
    for (int row = 0; row < myPrinters->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = myPrinters->topLevelItem(row);
        if (item->text(kIP) == ip) {
            myPrinters->setCurrentItem(item);
            return true;
        }
        if (item->checkState(kDefault) == Qt::Checked) hasDefault = true;
    }
    return false;
}

void MyPrinters::addCompWithCheck(const QString& connectionType, const QString& printerName,
                                  const QString& ip, const QString& model,
                                  const QString& defaultYN) {
    if (containsAddress(withoutLineControls(ip))) {
        commonDialog box(this, tr("MyPrintersMsgA"), 2, true, false, false, false, false, false);
        return;
    }
    addComp(connectionType, printerName, ip, model, hasDefault ? defaultYN : QStringLiteral("Y"));
}

void MyPrinters::addMyPrinterComp(const QString& connectionType, const QString& printerName,
                                  const QString& ip, const QString& model) {
    addCompWithCheck(connectionType, printerName, ip, model, QStringLiteral("N"));
}

void MyPrinters::loadFile() {
    m_rowToSelect = 0;
    // Only complete printers are shown, the same ones the start-up reads. A file that was not
    // read whole is written over only when the user agrees (clickedOK).
    const PrinterListRead read = readPrinterList(printerListPath());
    listReadWhole = read.whole;
    const QList<PrinterListEntry> entries = printerListEntries(read.lines);
    // The first default of the file is the one the start-up takes; a damaged file may mark more.
    bool defaultShown = false;
    for (int i = 0; i < entries.size(); ++i) {
        const bool isDefault = entries[i].isDefault && !defaultShown;
        defaultShown = defaultShown || isDefault;
        const PrinterInfo& printer = entries[i].printer;
        if (m_rowToSelect == 0 && isDefault && currentAddress.isEmpty()) {
            m_rowToSelect = i;
        } else if (m_rowToSelect == 0 && currentAddress == printer.ip) {
            m_rowToSelect = i;
        }
        addComp(printer.connectionType, printer.printerName, printer.ip, printer.model,
                isDefault ? QStringLiteral("Y") : QStringLiteral("N"));
    }
}

QStringList MyPrinters::getComp() const {
    QStringList texts;
    for (int row = 0; row < myPrinters->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = myPrinters->topLevelItem(row);
        for (int column = 0; column < kColumnCount; ++column) {
            if (column == kDefault) {
                texts << (item->checkState(kDefault) == Qt::Checked ? QStringLiteral("Y")
                                                                    : QStringLiteral("N"));
            } else {
                texts << withoutLineControls(item->text(column));
            }
        }
    }
    return texts;
}

bool MyPrinters::saveFile() { return writePrinterListLines(printerListPath(), getComp()); }

void MyPrinters::clickedOK() {
    if (!listReadWhole) {
        commonDialog ask(this, tr("MyPrintersMsgD"), 4, false, false, true, true, false, false);
        if (!ask.yesClicked) return;
    }
    if (!saveFile()) {
        commonDialog box(this, tr("MyPrintersMsgC"), 3, true, false, false, false, false, false);
        return;
    }
    listReadWhole = true;
    selectPrinter();
    close();
}

void MyPrinters::doubleClickAction(QTreeWidgetItem* item, int column) {
    Q_UNUSED(item);
    // A double click on the name edits it in place.
    if (column == kPrinterName) return;
    clickedOK();
}

void MyPrinters::clickAction(QTreeWidgetItem* item, int column) {
    if (column != kDel) return;
    delete myPrinters->takeTopLevelItem(myPrinters->indexOfTopLevelItem(item));
}

void MyPrinters::selectPrinter() {
    QTreeWidgetItem* item = myPrinters->currentItem();
    if (!item || !item->isSelected()) {
        commonDialog box(this, tr("MyPrintersMsgB"), 2, true, false, false, false, false, false);
        emit sigSelectPrinter(QString(), QString(), QString(), QString());
        return;
    }
    emit sigSelectPrinter(item->text(kType), item->text(kIP), item->text(kPrinterName),
                          item->text(kModel));
}

void MyPrinters::itemDataChanged(const QModelIndex& first, const QModelIndex& last) {
    Q_UNUSED(last);
    // The boxes this slot unchecks report their change here again: nothing more to do then.
    if (updatingDefault) return;
    QTreeWidgetItem* changed = myPrinters->topLevelItem(first.row());
    if (!changed) return;
    if (changed->checkState(kDefault) == Qt::Checked) {
        // One pass over the rows, and the current row set once at the end: making each
        // unchecked row current on the way costs the tree a search per row.
        updatingDefault = true;
        for (int row = 0; row < myPrinters->topLevelItemCount(); ++row) {
            QTreeWidgetItem* other = myPrinters->topLevelItem(row);
            if (other != changed && other->checkState(kDefault) == Qt::Checked)
                other->setCheckState(kDefault, Qt::Unchecked);
        }
        updatingDefault = false;
    }
    myPrinters->setCurrentItem(changed);
}

void MyPrinters::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void MyPrinters::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

void MyPrinters::showEvent(QShowEvent* event) {
    Q_UNUSED(event);
    centerOnParent(this);
}
