#pragma once

// AddMyPrinter: the dialog that searches the local network (eight searchIPThread workers) or
// the USB ports (one findUSBThread) for the maker's printers, lists each one as it is found and
// hands the one the user picks on with sigAddMyPrinter. Frameless, application-modal,
// draggable; the owner marks it to be deleted on close. GUI thread only.
//
// The dialog never waits for its workers: it stops the network ones by their flags when it
// closes, and rows that still arrive after that are dropped.

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include "printers/cartridge_info_reader.h"
#include "profiles/machine_profile.h"
#include "widgets/frameless_dialog.h"

class QCloseEvent;
class QFrame;
class QKeyEvent;
class QMouseEvent;
class QPushButton;
class QShowEvent;
class QTreeWidget;
class QTreeWidgetItem;
class ProgressIndicator;
class labelControl;
class searchIPThread;

class AddMyPrinter : public QDialog {
    Q_OBJECT

public:
    // The model map is copied into every search worker; ports.agent is where the network
    // search asks (the real port unless a test moves it).
    AddMyPrinter(QWidget* parent, const PrinterModelMap* modelMap,
                 const PrinterPorts& ports = PrinterPorts());
    // A dialog that goes away without being closed (with its parent) stops its workers too.
    ~AddMyPrinter() override;

    enum Column { kPrinterName = 0, kModel = 1, kIP = 2 };

    QString connectionType() const { return m_connectionType; }
    // The workers of the running network search (null once a finished one was deleted).
    QList<searchIPThread*> searchThreads() const;

signals:
    void sigAddMyPrinter(const QString& connectionType, const QString& printerName,
                         const QString& ip, const QString& model);
    void sigShowAddIP();

public slots:
    // Stores the type ("Network" or "USB"), empties the list, starts the search and shows the
    // dialog; off the network it says so instead and stays hidden.
    void showAddMyPrinter(const QString& connectionType);
    void showAddNetPrinter();
    void showAddUSBPrinter();
    // Appends a result row (dropped once the dialog is closing).
    void addComp(const QString& name, const QString& ip, const QString& model);
    // Takes the current row (the only row when none is current) or asks for one.
    void clickAdd();
    void click_action(QTreeWidgetItem* item, int column);
    void clickCancel();
    void clickClose();
    // Hands the current row on, or offers the download page for a printer of an unknown model.
    void showMyPrinters();
    void showAddIPAddress();
    bool threadIsRunning() const;
    // Asks the network workers to stop (a USB scan runs to its end) and stops the spinner when
    // nothing runs any more.
    void threadStop();
    // Called on every worker's stopProgress: stops the spinner once none runs.
    void stopAni();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Worker {
        QPointer<searchIPThread> thread;
        bool reported = false;  // its stopProgress has arrived
    };

    void buildForm();
    void setHeaders(const QString& thirdColumn);

    QString m_connectionType;
    QList<Worker> threads;
    const PrinterModelMap* modelMap;
    PrinterPorts ports;
    bool closing = false;
    FramelessDrag drag;

    QTreeWidget* machines = nullptr;
    labelControl* openAddIPAddress = nullptr;
    QPushButton* buttonAdd = nullptr;
    QPushButton* buttonCancel = nullptr;
    QPushButton* buttonClose = nullptr;
    QFrame* delay = nullptr;
    ProgressIndicator* spinner = nullptr;
};

// For a printer whose model no folder knows: asks over parent with message (the translated
// "NoPrinterModelMsg", %1 becoming the application's name) whether to open the maker's
// download page, and opens it on Yes.
void offerModelDownload(QWidget* parent, const QString& message);
