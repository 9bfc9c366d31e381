/*
 * Runs the printer-search dialog. showAddMyPrinter clears the list and starts either a set of
 * searchIPThread workers (network) or one findUSBThread (USB), then shows the dialog. Each
 * worker's gotMachine arrives in addComp as a new row, and its stopProgress arrives in stopAni,
 * which stops the spinner once no tracked worker still runs. Add, a double click, or Add with a
 * single row hands the chosen row to showMyPrinters, which emits sigAddMyPrinter or offers the
 * download page. Every way out calls threadStop before close, and closeEvent sets closing so that
 * late rows are dropped.
 */
#include "printers/add_my_printer.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/version.h"
#include "printers/network_checks.h"
#include "printers/printer_dialog_header.h"
#include "printers/printer_search.h"
#include "widgets/browser.h"
#include "widgets/common_dialog.h"
#include "widgets/label_control.h"
#include "widgets/progress_indicator.h"
#include "widgets/web_addresses.h"

namespace {

// The connection types compared against showAddMyPrinter's argument and stored in
// m_connectionType; kNoModel is the model text that showMyPrinters treats as an unknown model.
const QString kArial = QStringLiteral("Arial");
const QString kNetwork = QStringLiteral("Network");
const QString kUsb = QStringLiteral("USB");
const QString kNoModel = QStringLiteral("No Model");

// Builds a button owned by parent, at least 75×28 with a pointing-hand cursor; the object name
// lets style sheets and lookups find it, and the caller places it in a layout.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(75, 28);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

// The message's %1 becomes the product name; yesClicked is read right after the box is built, and
// only a Yes opens the page.
void offerModelDownload(QWidget* parent, const QString& message) {
    commonDialog box(parent, message.arg(platform::getProductName()), 4, false, false, true, true,
                     false, false);
    // The download page without a language: the site picks its own.
    if (box.yesClicked) openWebPage(parent, getDownloadUrl());
}

// The widgets are built first because every connect below needs a pointer that buildForm sets.
// modelMap is kept as a pointer and dereferenced whenever a search starts, so it must stay valid
// that long.
AddMyPrinter::AddMyPrinter(QWidget* parent, const PrinterModelMap* modelMap,
                           const PrinterPorts& ports)
    : QDialog(parent), modelMap(modelMap), ports(ports) {
    buildForm();
    connect(openAddIPAddress, &labelControl::labelClicked, this, &AddMyPrinter::showAddIPAddress);
    connect(machines, &QTreeWidget::itemDoubleClicked, this, &AddMyPrinter::click_action);
    connect(buttonAdd, &QPushButton::clicked, this, &AddMyPrinter::clickAdd);
    connect(buttonCancel, &QPushButton::clicked, this, &AddMyPrinter::clickCancel);
    connect(buttonClose, &QPushButton::clicked, this, &AddMyPrinter::clickClose);
}

// Only flags the network workers whose objects still exist (a deleted one leaves a null QPointer);
// it neither waits for nor deletes them.
AddMyPrinter::~AddMyPrinter() {
    for (const Worker& worker : threads) {
        if (worker.thread) worker.thread->stopRequested = true;
    }
}

void AddMyPrinter::buildForm() {
    setObjectName(QStringLiteral("AddMyPrinter"));
    resize(368, 240);
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    makeFrameless(this);
    setWindowFlag(Qt::SubWindow);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    const PrinterDialogHeader header =
        addPrinterDialogHeader(this, outer, tr("Add My Printer"), QFont(kArial, 10, QFont::Bold));
    buttonClose = header.close;

    auto* body = new QFrame(this);
    body->setObjectName(QStringLiteral("body"));
    auto* bodyLayout = new QVBoxLayout(body);

    machines = new QTreeWidget(body);
    machines->setObjectName(QStringLiteral("machines"));
    machines->setColumnCount(3);
    machines->setIndentation(0);
    machines->setRootIsDecorated(false);
    machines->setItemsExpandable(false);
    machines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    machines->setFocusPolicy(Qt::NoFocus);
    machines->setMinimumSize(300, 130);
    machines->header()->setDefaultAlignment(Qt::AlignCenter);
    machines->setStyleSheet(
        QStringLiteral("QTreeWidget::item { border-bottom: 1px solid rgb(110, 110, 110); }\n"
                       "QTreeWidget::item:selected { color: rgb(255, 255, 255); "
                       "background-color: rgb(110, 110, 110); }"));
    // The third heading starts as IP; a USB search replaces it with Serial.
    setHeaders(tr("IP"));
    // One width per column, in the order of the Column enum: name 140, model 100, IP or serial
    // 110.
    const int widths[] = {140, 100, 110};
    for (int column = 0; column < 3; ++column) machines->setColumnWidth(column, widths[column]);
    bodyLayout->addWidget(machines);

    openAddIPAddress = new labelControl(body);
    openAddIPAddress->setObjectName(QStringLiteral("openAddIPAddress"));
    QFont linkFont(kArial, 10);
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    openAddIPAddress->setFont(linkFont);
    openAddIPAddress->setCursor(Qt::PointingHandCursor);
    openAddIPAddress->setText(tr("Find printer by IP address"));

    auto* buttons = new QHBoxLayout;
    buttonAdd = makeButton(body, "buttonAdd", tr("Add"));
    buttonCancel = makeButton(body, "buttonCancel", tr("Cancel"));
    buttons->addWidget(openAddIPAddress);
    buttons->addStretch();
    buttons->addWidget(buttonAdd);
    buttons->addWidget(buttonCancel);
    bodyLayout->addLayout(buttons);
    outer->addWidget(body);

    // Over the list, outside the layouts.
    delay = new QFrame(this);
    delay->setObjectName(QStringLiteral("delay"));
    // No layout manages this frame, so its 40×40 box at 150,130 stays put when the dialog resizes;
    // raise keeps it drawn above the list that was created earlier.
    delay->setGeometry(150, 130, 40, 40);
    auto* delayLayout = new QVBoxLayout(delay);
    delayLayout->setContentsMargins(0, 0, 0, 0);
    spinner = new ProgressIndicator(delay);
    spinner->setAnimationDelay(100);
    delayLayout->addWidget(spinner);
    delay->raise();
}

// The first two headings are fixed; only the third varies with the connection type.
void AddMyPrinter::setHeaders(const QString& thirdColumn) {
    machines->setHeaderLabels({tr("Printer Name"), tr("Model"), thirdColumn});
}

// Entries keep their order; a worker whose object was already destroyed shows as null because its
// QPointer clears itself.
QList<searchIPThread*> AddMyPrinter::searchThreads() const {
    QList<searchIPThread*> list;
    for (const Worker& worker : threads) list.append(worker.thread.data());
    return list;
}

// Resets an earlier search first: closing is cleared so addComp takes rows again, the rows are
// removed and the earlier workers are only dropped from the list.
void AddMyPrinter::showAddMyPrinter(const QString& connectionType) {
    m_connectionType = connectionType;
    closing = false;
    machines->clear();
    threads.clear();
    spinner->startAnimation();

    if (connectionType == kNetwork) {
        // Off the network no search starts: the spinner is stopped again and a message box is
        // shown over the parent instead of this dialog.
        if (!isOnNetwork()) {
            spinner->stopAnimation();
            commonDialog box(parentWidget(), tr("AddMyPrinterMsgB"), 2, true, false, false, false,
                             false, false);
            // Never shown, so never closed: an owner's delete-on-close would not reach it.
            if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
            return;
        }
        // Read once and handed to every worker.
        const QHostAddress local = getLocalIPv4Address();
        // Each worker gets its index, a copy of the model map and the agent port. It is recorded
        // with reported false, so threadIsRunning counts it until its stopProgress arrives.
        for (int index = 0; index < kSearchWorkers; ++index) {
            auto* thread = new searchIPThread(index, *modelMap, ports.agent);
            connect(thread, &searchIPThread::stopProgress, this, &AddMyPrinter::stopAni);
            threads.append({thread, false});
            thread->setLocalAddress(local);
            connect(thread, &searchIPThread::gotMachine, this, &AddMyPrinter::addComp);
            // Cleared before startSearch so the worker does not begin already told to stop.
            thread->stopRequested = false;
            thread->startSearch();
        }
    } else if (connectionType == kUsb) {
        // The USB worker is not put in threads, so threadIsRunning never counts it. Its
        // stopProgress matches no entry in stopAni, and because threads is empty the spinner then
        // stops.
        setHeaders(tr("Serial"));
        auto* thread = new findUSBThread(*modelMap);
        connect(thread, &findUSBThread::stopProgress, this, &AddMyPrinter::stopAni);
        connect(thread, &findUSBThread::gotMachine, this, &AddMyPrinter::addComp);
        thread->startSearch();
    }
    show();
}

void AddMyPrinter::showAddNetPrinter() { showAddMyPrinter(kNetwork); }

void AddMyPrinter::showAddUSBPrinter() { showAddMyPrinter(kUsb); }

// Rows appear in the order results arrive; the repaint draws the new row at once instead of at the
// next paint event.
void AddMyPrinter::addComp(const QString& name, const QString& ip, const QString& model) {
    if (closing) return;
    auto* item = new QTreeWidgetItem;
    item->setText(kPrinterName, name);
    item->setText(kModel, model);
    item->setText(kIP, ip);
    machines->addTopLevelItem(item);
    machines->viewport()->repaint();
}

// With exactly one row the user need not pick: that row becomes current. With no current row (an
// empty list, or several rows and none picked) a message box asks for one and nothing else
// happens.
void AddMyPrinter::clickAdd() {
    if (machines->topLevelItemCount() == 1) machines->setCurrentItem(machines->topLevelItem(0));
    if (machines->currentItem()) {
        threadStop();
        showMyPrinters();
        return;
    }
    commonDialog box(this, tr("AddMyPrinterMsgA"), 2, true, false, false, false, false, false);
}

// The row is taken from the current item, as clickAdd does for a click on Add.
void AddMyPrinter::click_action(QTreeWidgetItem* item, int column) {
    Q_UNUSED(item);
    Q_UNUSED(column);
    clickAdd();
}

// Cancel and the header's close button take the same path.
void AddMyPrinter::clickCancel() {
    threadStop();
    close();
}

void AddMyPrinter::clickClose() {
    threadStop();
    close();
}

// A row whose model reads "No Model" cannot be added: the download offer is shown and the dialog
// stays open. Otherwise the stored connection type and the row's name, IP (or serial) and model
// are emitted, then the dialog closes.
void AddMyPrinter::showMyPrinters() {
    QTreeWidgetItem* item = machines->currentItem();
    if (!item) return;
    const QString model = item->text(kModel);
    if (model == kNoModel) {
        offerModelDownload(this, tr("NoPrinterModelMsg"));
        return;
    }
    emit sigAddMyPrinter(m_connectionType, item->text(kPrinterName), item->text(kIP), model);
    close();
}

// The search is stopped and the dialog closed before sigShowAddIP goes out.
void AddMyPrinter::showAddIPAddress() {
    threadStop();
    close();
    emit sigShowAddIP();
}

// A worker counts as running only while three things hold: its stopProgress has not arrived, its
// object still exists, and its thread runs. A worker that has reported but whose run has not
// returned yet no longer counts.
bool AddMyPrinter::threadIsRunning() const {
    for (const Worker& worker : threads) {
        if (!worker.reported && worker.thread && worker.thread->isRunning()) return true;
    }
    return false;
}

// Setting the flags does not end the workers at once. The spinner stops here only when no worker
// still counts as running; otherwise stopAni stops it later.
void AddMyPrinter::threadStop() {
    if (m_connectionType == kNetwork) {
        for (const Worker& worker : threads) {
            if (worker.thread) worker.thread->stopRequested = true;
        }
    }
    if (!threadIsRunning()) spinner->stopAnimation();
}

// sender() is compared against each QPointer, so exactly the entry of the worker that finished is
// marked as reported.
void AddMyPrinter::stopAni() {
    for (Worker& worker : threads) {
        if (worker.thread == sender()) worker.reported = true;
    }
    if (!threadIsRunning()) spinner->stopAnimation();
}

// Escape goes the way Cancel does; every other key is swallowed, because the QDialog handler is
// never called.
void AddMyPrinter::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        threadStop();
        close();
    }
}

void AddMyPrinter::closeEvent(QCloseEvent* event) {
    // Whatever the workers still find belongs to no dialog any more.
    closing = true;
    QDialog::closeEvent(event);
}

// A press and the moves after it drag the frameless dialog through drag.
void AddMyPrinter::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void AddMyPrinter::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

// Centred over the parent each time it is shown.
void AddMyPrinter::showEvent(QShowEvent* event) {
    Q_UNUSED(event);
    centerOnParent(this);
}
