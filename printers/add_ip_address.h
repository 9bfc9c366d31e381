#pragma once

// AddIPAddress: the dialog in which the user types one IPv4 address, field by field; Add checks
// that one of the maker's printers answers there, reads its name and model and hands it on with
// sigAddMyPrinter. Frameless, application-modal, draggable. The printer's questions (up to a
// second for the job port plus the SNMP time-outs) run behind a progress box that keeps the
// window drawing; its Cancel ends the check without a message. GUI thread only.

#include <QDialog>
#include <QList>
#include <QString>

#include "printers/cartridge_info_reader.h"
#include "profiles/machine_profile.h"
#include "widgets/frameless_dialog.h"

class QLineEdit;
class QMouseEvent;
class QPushButton;
class QShowEvent;

// One address field as a number: true with the value when the text is a whole decimal number
// (leading zeros allowed); "abc", "1.5" and "" are not.
bool parseIPField(const QString& text, int* value);
// The four numbers written in decimal and joined by ".": 192, 168, 1, 10 -> "192.168.1.10".
QString buildIPAddress(const QList<int>& numbers);

class AddIPAddress : public QDialog {
    Q_OBJECT

public:
    // ports: where the printer is asked (the real ports unless a test moves them).
    AddIPAddress(QWidget* parent, const PrinterModelMap* modelMap,
                 const PrinterPorts& ports = PrinterPorts());

    // Filled by a successful checkIPAddress.
    QString printerName() const { return m_printerName; }
    QString ip() const { return m_ip; }
    QString model() const { return m_model; }

signals:
    void sigAddMyPrinter(const QString& connectionType, const QString& printerName,
                         const QString& ip, const QString& model);

public slots:
    // Empties the fields, puts the focus on the first and shows the dialog.
    void initForm();
    // Checks the address and, when a usable printer answers, hands it on.
    void clickAdd();
    // True when the typed address is one of the maker's printers of a known model; otherwise
    // says why (the dialog is hidden when the computer is off the network).
    bool checkIPAddress();
    // Emits sigAddMyPrinter("Network", name, address, model) and closes the dialog.
    void showMyPrinters();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void alert(const QString& message);

    QString m_printerName;
    QString m_ip;
    QString m_model;
    const PrinterModelMap* modelMap;
    PrinterPorts ports;
    FramelessDrag drag;

    QList<QLineEdit*> fields;  // ip0 .. ip3
    QPushButton* buttonAdd = nullptr;
    QPushButton* buttonCancel = nullptr;
    QPushButton* buttonClose = nullptr;
};
