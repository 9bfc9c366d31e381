#pragma once

// MyPrinters: the dialog in which the user keeps the printer list of myPrinters.ini (network
// printers by address, USB printers by serial number, each with a name, a model and a default
// mark) and chooses the current printer. Its rows exist only in the dialog: OK (or a double
// click outside the name column) writes them to the file and chooses the selected printer;
// Cancel and the close button discard every change. At most one row is the default, and an
// address occurs at most once. Frameless and application-modal, draggable; GUI thread only.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "printers/cartridge_info_reader.h"
#include "profiles/machine_profile.h"
#include "widgets/frameless_dialog.h"

class QModelIndex;
class QMouseEvent;
class QPushButton;
class QShowEvent;
class QTreeWidget;
class QTreeWidgetItem;
class AddIPAddress;
class labelControl;

class MyPrinters : public QDialog {
    Q_OBJECT

public:
    // The model map is handed on to the add-printer dialogs; it must outlive the dialog.
    MyPrinters(QWidget* parent, const PrinterModelMap* modelMap);

    // Columns of the list.
    enum Column { kType = 0, kPrinterName = 1, kModel = 2, kIP = 3, kDefault = 4, kDel = 5 };
    // Values per printer in the file.
    static constexpr int kColumnCount = 5;

    // The address of the window's current printer; decides which row loadFile selects first.
    void setCurrentAddress(const QString& address) { currentAddress = address; }
    int rowToSelect() const { return m_rowToSelect; }
    // Where the add-printer dialogs ask network printers (the real ports unless a test or the
    // window moves them).
    void setPrinterPorts(const PrinterPorts& ports) { this->ports = ports; }

public slots:
    // Empties the list, reads the file, makes the row to select current and shows the dialog.
    void showMyPrinters();
    // The add-printer dialogs over this list; what they find arrives in addMyPrinterComp.
    void showAddNetPrinter();
    void showAddUSBPrinter();
    void showFindIPPrinter();
    // Appends a row and makes it current. Control characters are removed from the texts.
    void addComp(const QString& connectionType, const QString& printerName, const QString& ip,
                 const QString& model, const QString& defaultYN);
    // Appends a row unless the address is listed (then "MyPrintersMsgA" and that row becomes
    // current). The first printer of a list without a default becomes the default.
    void addCompWithCheck(const QString& connectionType, const QString& printerName,
                          const QString& ip, const QString& model, const QString& defaultYN);
    // Reads the file's complete five-line groups into rows (only the first default keeps its
    // mark) and computes the row to select: the current printer's row, else (without a current
    // printer) the default row, else the first.
    void loadFile();
    // Replaces the file with the rows; false (the old file kept) when it cannot be written.
    bool saveFile();
    // Five texts per row: type, name, model, address, "Y"/"N".
    QStringList getComp() const;
    // Saves, chooses the selected printer and closes; a failed save says so and keeps the
    // dialog open with its rows. When the file was not read whole, the user is asked first
    // ("MyPrintersMsgD"); No keeps the file and the dialog as they are.
    void clickedOK();
    void doubleClickAction(QTreeWidgetItem* item, int column);
    void clickAction(QTreeWidgetItem* item, int column);
    // Emits sigSelectPrinter for the selected row; without one, "MyPrintersMsgB" and four
    // empty texts (the window then has no current printer).
    void selectPrinter();
    // Keeps a single default: a row whose Default box was checked unchecks every other one.
    void itemDataChanged(const QModelIndex& first, const QModelIndex& last);
    void addMyPrinterComp(const QString& connectionType, const QString& printerName,
                          const QString& ip, const QString& model);

signals:
    void labelClicked();
    void sigSelectPrinter(const QString& connectionType, const QString& ip,
                          const QString& printerName, const QString& model);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    // True when a row holds the address (that row becomes current); notes whether any other
    // row is the default on the way.
    bool containsAddress(const QString& ip);

    QString currentAddress;
    int m_rowToSelect = 0;
    bool hasDefault = false;
    bool listReadWhole = true;     // false: OK asks before the file is written over
    bool updatingDefault = false;  // itemDataChanged is unchecking the other rows
    const PrinterModelMap* modelMap;
    PrinterPorts ports;
    AddIPAddress* addIPAddress = nullptr;  // made on first use, lives with the list
    FramelessDrag drag;

    QTreeWidget* myPrinters = nullptr;
    labelControl* openAddMyPrinter = nullptr;
    labelControl* openAddUSBPrinter = nullptr;
    QPushButton* buttonOK = nullptr;
    QPushButton* buttonCancel = nullptr;
    QPushButton* buttonClose = nullptr;
};
