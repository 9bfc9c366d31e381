// The Printer menu's three ways to add a printer: the network search, the USB search and the
// check of one address. The dialogs live in printers/; these members open them over the window
// and take what the user chose into the printer list.

#include "app/mainwindow/tavinp.h"
#include "printers/add_ip_address.h"
#include "printers/add_my_printer.h"

AddMyPrinter* tavinP::showAddNetPrinter() {
    auto* dialog = new AddMyPrinter(this, &m_PrinterModelMap, printerPorts());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->showAddMyPrinter(QStringLiteral("Network"));
    connect(dialog, &AddMyPrinter::sigAddMyPrinter, this, &tavinP::addMyPrinterComp);
    connect(dialog, &AddMyPrinter::sigShowAddIP, this, &tavinP::showFindIPPrinter);
    return dialog;
}

AddMyPrinter* tavinP::showAddUSBPrinter() {
    auto* dialog = new AddMyPrinter(this, &m_PrinterModelMap, printerPorts());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->showAddMyPrinter(QStringLiteral("USB"));
    connect(dialog, &AddMyPrinter::sigAddMyPrinter, this, &tavinP::addMyPrinterComp);
    connect(dialog, &AddMyPrinter::sigShowAddIP, this, &tavinP::showFindIPPrinter);
    return dialog;
}

AddIPAddress* tavinP::showFindIPPrinter() {
    auto* dialog = new AddIPAddress(this, &m_PrinterModelMap, printerPorts());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->initForm();
    connect(dialog, &AddIPAddress::sigAddMyPrinter, this, &tavinP::addMyPrinterComp);
    return dialog;
}

void tavinP::addMyPrinterComp(const QString& connectionType, const QString& printerName,
                              const QString& ip, const QString& model) {
    MyPrinters* list = showMyPrinters();
    list->addCompWithCheck(connectionType, printerName, ip, model, QStringLiteral("N"));
}
